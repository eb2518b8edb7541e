/*
 * Asks for one whole number in a small modal dialog. AskWholeNumber builds a TGetIntDlg on the
 * stack with the current number as its text, runs it, and copies Number() back only when the
 * dialog was accepted. The event filter beeps at and drops any typed character other than a digit
 * or backspace. ConfirmOk does the final parse through ReadWhole and keeps the dialog open with an
 * error message while the text is empty or not a number.
 */
#include "Getint.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>

#include "Prompts.h"

namespace ketro {

namespace {

// The field's text as a 32-bit whole number; nothing when empty, not a number or too large.
std::optional<std::int32_t> ReadWhole(const QString& text) {
    // Surrounding blanks are dropped first, so " 42 " reads as 42.
    const std::string s = text.trimmed().toStdString();
    if (s.empty())
        return std::nullopt;
    std::int32_t value = 0;
    // from_chars takes an optional leading minus and digits only. "12a" stops early and fails the
    // end check below, and "99999999999" fails with result_out_of_range instead of wrapping.
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size())
        return std::nullopt;
    return value;
}

}  // namespace

bool AskWholeNumber(QWidget* parent, Prompts& prompts, const QString& title, const QString& prompt,
                    int maxChars, std::int32_t& number) {
    TGetIntDlg dialog(prompts, title, prompt, maxChars, number, parent);
    // A dialog closed any way but OK leaves number untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    number = dialog.Number();
    return true;
}

TGetIntDlg::TGetIntDlg(Prompts& prompts, const QString& title, const QString& prompt, int maxChars,
                       std::int32_t number, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      prompts_(prompts),
      number_(number) {
    setObjectName("TGetIntDlg");
    setWindowTitle(title);

    lblPrompt = new QLabel(prompt, this);
    lblPrompt->setObjectName("lblPrompt");
    lblPrompt->setWordWrap(true);
    lblPrompt->setMinimumWidth(240);
    editNumber = new QLineEdit(QString::number(number), this);
    editNumber->setObjectName("editNumber");
    // A maxChars of zero or less still allows one character.
    editNumber->setMaxLength(std::max(1, maxChars));
    editNumber->setAccessibleName(prompt);
    editNumber->installEventFilter(this);
    lblPrompt->setBuddy(editNumber);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    cancel->setObjectName("btnCancel");
    // OK goes through ConfirmOk, not accept, so an unreadable field never closes the dialog.
    connect(ok, &QPushButton::clicked, this, [this] { ConfirmOk(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addWidget(editNumber);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    editNumber->selectAll();
    editNumber->setFocus();
}

bool TGetIntDlg::ConfirmOk() {
    const std::optional<std::int32_t> value = ReadWhole(editNumber->text());
    if (!value) {
        const QString text = editNumber->text().trimmed();
        prompts_.Message(this, "Error",
                         text.isEmpty() ? QString("Please enter a whole number.")
                                        : QString("'%1' is not a valid whole number.").arg(text),
                         PromptIcon::Error, kButtonOk);
        // Focus and selection go back to the field so the next keystroke replaces the bad text.
        editNumber->setFocus();
        editNumber->selectAll();
        return false;
    }
    number_ = *value;
    accept();
    return true;
}

bool TGetIntDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editNumber && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            // Delete types nothing, although X11 gives it the text DEL.
            case Qt::Key_Delete:
                // These keys reach the line edit and the dialog unfiltered, so Return and Enter
                // still press the default OK button and Escape still cancels.
                return QDialog::eventFilter(watched, event);  // OK, Cancel, next control, delete
            default:
                break;
        }
        const QString typed = key->text();
        // Keys held with Control, Alt or Meta pass the filter, so text pasted this way is only
        // checked when ConfirmOk reads it.
        const bool shortcut =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Keys with no text, such as arrows or Home, pass; any other text must be exactly one
        // digit or a backspace, or the key is swallowed with a beep.
        if (!shortcut && !typed.isEmpty()) {
            const QChar c = typed.at(0);
            if (typed.size() != 1 || !((c >= '0' && c <= '9') || c == '\b')) {
                prompts_.Beep();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ketro
