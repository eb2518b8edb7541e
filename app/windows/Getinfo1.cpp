/*
 * Runs the dialog that adds or edits one creditor: a name field, three amount fields (APR, balance
 * and payment), a choice between credit card and loan or mortgage, and OK, Cancel and Help.
 * Execute calls Prepare to fill the fields and runs the dialog; OK goes through ConfirmOk, which
 * either closes the dialog or points at the field to fix. An event filter on every field and
 * caption restricts the keys typed into amount fields, handles Enter and Escape, and normalises a
 * field when it is left. remembered_ holds each field's last settled text, which is what Escape
 * restores.
 */
#include "Getinfo1.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

#include "HelpWindow.h"
#include "Prompts.h"
#include "Strstuff.h"
#include "Win1252.h"

namespace ketro {

namespace {

// This topic is both emitted with HelpRequested and passed to ShowHelpTopic.
constexpr const char* kHelpTopic = "CreditorInfo";

QString ToQt(const std::string& bytes) {
    return QString::fromStdString(Win1252ToUtf8(bytes));
}
std::string ToBytes(const QString& text) {
    return Utf8ToWin1252(text.toStdString());
}

// A field's text read as an amount: commas and blanks ignored; an empty or unreadable text,
// a negative value or one too large to hold reads as 0.
long double FieldValue(const QString& text) {
    // ParseAmount returns a double, so the long double result carries no more precision than a
    // double.
    const double value = ParseAmount(ToBytes(text));
    if (!std::isfinite(value) || value < 0)
        return 0;
    return value;
}

QString TwoDecimals(long double value) {
    return QString::fromStdString(TwoDecimalText(static_cast<double>(value)));
}

// The APR to four decimals, as a "%1.4f" text read back would give it.
long double FourDecimals(long double value) {
    // For example, 7.12345 becomes 71234.5, which rounds to 71235 and gives 7.1235.
    return std::round(value * 10000.0L) / 10000.0L;
}

}  // namespace

TCreditorInfo::TCreditorInfo(Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), prompts_(prompts) {
    setObjectName("TCreditorInfo");
    setWindowTitle("Add Creditor Information");

    lblTitle = new QLabel(this);
    lblTitle->setObjectName("lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignCenter);

    const struct {
        const char* caption;
        const char* labelName;
        const char* editName;
        const char* hint;
    } fields[kFieldCount] = {
        {"Creditor Name", "lblCreditorName", "editCreditorName", "Enter the creditor name"},
        {"Annual Percentage Rate", "lblAPR", "editAPR", "Enter the annual percentage rate"},
        {"Current Balance", "lblBalance", "editBalance", "Enter the balance owed"},
        {"Monthly Payment", "lblPayment", "editPayment", "Enter the amount due"},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    for (int f = 0; f < kFieldCount; ++f) {
        auto* caption = new QLabel(fields[f].caption, this);
        caption->setObjectName(fields[f].labelName);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(fields[f].editName);
        edit->setToolTip(fields[f].hint);
        edit->setAccessibleName(fields[f].caption);
        edit->setAccessibleDescription(fields[f].hint);
        // The dialog filters each edit's key and focus events; see eventFilter.
        edit->installEventFilter(this);
        caption->setBuddy(edit);
        caption->installEventFilter(this);  // a click on a caption selects its field
        captions_[f] = caption;
        edits_[f] = edit;
        grid->addWidget(caption, f, 0, Qt::AlignRight);
        grid->addWidget(edit, f, 1);
    }
    edits_[kName]->setMaxLength(static_cast<int>(kNameLength));
    // Up to two digits before a point, "99.99" at most (the rest is checked while typing).
    edits_[kApr]->setMaxLength(5);
    // All four fields get the same width, about twelve M characters.
    for (QLineEdit* edit : edits_) {
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance('M') * 12);
    }
    connect(edits_[kName], &QLineEdit::textEdited, this, &TCreditorInfo::NameEdited);
    connect(edits_[kApr], &QLineEdit::textEdited, this, &TCreditorInfo::AprEdited);

    auto* kindBox = new QGroupBox(this);
    kindBox->setObjectName("rgrpKind");
    kindBox->setAccessibleName("Kind of debt");
    rbCreditCard = new QRadioButton("Credit Card", kindBox);
    rbCreditCard->setObjectName("rbCreditCard");
    rbLoanMortgage = new QRadioButton("Loan/Mortgage", kindBox);
    rbLoanMortgage->setObjectName("rbLoanMortgage");
    auto* kindLayout = new QVBoxLayout(kindBox);
    kindLayout->addWidget(rbCreditCard);
    kindLayout->addWidget(rbLoanMortgage);
    // Credit card is the default, both here and in Add mode.
    rbCreditCard->setChecked(true);

    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnHelp = new QPushButton("Help", this);
    btnHelp->setObjectName("btnHelp");
    // The Tab key goes round the fields and the choice only. Enter on the choice answers OK
    // and F1 answers Help, so the dialog still works without a mouse.
    for (QPushButton* button : {btnOK, btnCancel, btnHelp}) {
        // With click-only focus the buttons are skipped by Tab. With auto-default off, only OK is
        // the default button, so Enter outside the edits answers OK.
        button->setFocusPolicy(Qt::ClickFocus);
        button->setAutoDefault(false);
    }
    btnOK->setDefault(true);
    // The lambda discards ConfirmOk's result; a false result just leaves the dialog open.
    connect(btnOK, &QPushButton::clicked, this, [this] { ConfirmOk(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TCreditorInfo::ShowHelp);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &TCreditorInfo::ShowHelp);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    buttons->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addWidget(kindBox);
    lower->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addSpacing(6);
    left->addLayout(lower);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addSpacing(12);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addSpacing(4);
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(edits_[kName], edits_[kApr]);
    setTabOrder(edits_[kApr], edits_[kBalance]);
    setTabOrder(edits_[kBalance], edits_[kPayment]);
    setTabOrder(edits_[kPayment], rbCreditCard);
    setTabOrder(rbCreditCard, rbLoanMortgage);

    // Sets the dialog to the empty Add state, so it is usable even when Prepare is never called
    // again.
    Prepare(EntryMode::Add, "Add Creditor Information");
}

// When an asker is set, ConfirmOk uses it in place of TLargePayment::Ask, for example to answer
// the question without a window.
void TCreditorInfo::SetLargePaymentAsker(LargePaymentAsker asker) {
    askLargePayment_ = std::move(asker);
}

// In Add mode `entry` is ignored and the fields are cleared. In any other mode the amounts are
// shown through TwoDecimals, so an APR held to four decimals is shown to two.
void TCreditorInfo::Prepare(EntryMode mode, const QString& title, const CreditorEntry& entry) {
    setWindowTitle(title);
    lblTitle->setText(title);
    if (mode == EntryMode::Add) {
        for (QLineEdit* edit : edits_) edit->clear();
        rbCreditCard->setChecked(true);
    } else {
        edits_[kName]->setText(ToQt(entry.name));
        edits_[kApr]->setText(TwoDecimals(entry.apr));
        edits_[kBalance]->setText(TwoDecimals(entry.balance));
        edits_[kPayment]->setText(TwoDecimals(entry.payment));
        (entry.kind == kCreditCard ? rbCreditCard : rbLoanMortgage)->setChecked(true);
    }
    // The texts just loaded are what Escape returns to until a field is settled again.
    for (int f = 0; f < kFieldCount; ++f) remembered_[f] = edits_[f]->text();
    // The buttons are switched on again in case they were left off.
    SetButtonsEnabled(true);
    FocusField(kName);
}

bool TCreditorInfo::Execute(EntryMode mode, const QString& title, CreditorEntry& entry) {
    Prepare(mode, title, entry);
    if (exec() != QDialog::Accepted)
        return false;
    // Only the six fields the dialog edits are copied, so any other member of `entry` keeps its
    // value.
    const CreditorEntry accepted = Entry();
    entry.name = accepted.name;
    entry.apr = accepted.apr;
    entry.balance = accepted.balance;
    entry.payment = accepted.payment;
    entry.minPayment = accepted.minPayment;
    entry.kind = accepted.kind;
    return true;
}

CreditorEntry TCreditorInfo::Entry() const {
    CreditorEntry entry;
    // The name is cut to kNameLength bytes after conversion, so it may be shorter in bytes than it
    // looks on screen.
    entry.name = ToBytes(edits_[kName]->text()).substr(0, kNameLength);
    entry.apr = static_cast<double>(FieldValue(edits_[kApr]->text()));
    entry.balance = static_cast<double>(FieldValue(edits_[kBalance]->text()));
    entry.payment = static_cast<double>(FieldValue(edits_[kPayment]->text()));
    if (rbLoanMortgage->isChecked()) {
        entry.kind = kLoanMortgage;
        // A loan's minimum is its own payment; a credit card's minimum is fixed at 15.00 whatever
        // the balance.
        entry.minPayment = entry.payment;
    } else {
        entry.kind = kCreditCard;
        entry.minPayment = 15.00;
    }
    return entry;
}

// Selecting all makes the next typed text replace the field.
void TCreditorInfo::FocusField(Field field) {
    edits_[field]->setFocus(Qt::OtherFocusReason);
    edits_[field]->selectAll();
}

void TCreditorInfo::SetButtonsEnabled(bool enabled) {
    btnOK->setEnabled(enabled);
    btnCancel->setEnabled(enabled);
    btnHelp->setEnabled(enabled);
}

void TCreditorInfo::ShowHelp() {
    emit HelpRequested(kHelpTopic);
    ShowHelpTopic(this, kHelpTopic);
}

// An input box while the dialog's buttons are off; a cancelled box answers an empty text.
QString TCreditorInfo::AskAgain(const QString& title, const QString& prompt) {
    // The buttons stay off while the input box is open, so OK or Cancel cannot be pressed under
    // it.
    SetButtonsEnabled(false);
    prompts_.Beep();
    QString answer;
    if (!prompts_.InputText(this, title, prompt, answer))
        answer.clear();
    SetButtonsEnabled(true);
    return answer;
}

// Each failed check focuses the field to fix and returns false, leaving the dialog open; OK has to
// be pressed again after the fix. The checks run in a fixed order: name, balance, payment, a
// payment larger than the balance, then the minimum payment.
bool TCreditorInfo::ConfirmOk() {
    // Whole amounts and the payment the debt needs at least.
    const long double balance = FieldValue(edits_[kBalance]->text());
    const long double payment = FieldValue(edits_[kPayment]->text());
    // The required payment is worked from whole amounts: for example, 1234.56 counts as 1234.
    const long double wholeBalance = std::trunc(CentRound(balance));
    const long double wholePayment = std::trunc(CentRound(payment));
    const long double apr = FourDecimals(FieldValue(edits_[kApr]->text()));
    const std::uint8_t kind = rbLoanMortgage->isChecked() ? kLoanMortgage : kCreditCard;
    // RequiredPayment receives the kind, whole balance, whole payment and four-decimal APR; its
    // result is compared with the whole payment near the end.
    const long double required = RequiredPayment(kind, wholeBalance, wholePayment, apr);

    for (int f = kApr; f < kFieldCount; ++f) {
        if (edits_[f]->text().isEmpty())
            edits_[f]->setText("0.00");
    }

    // The name is cut first and then tested for blanks, so a name made only of blanks counts as
    // empty.
    const std::string name = ToBytes(edits_[kName]->text()).substr(0, kNameLength);
    if (TrimBlanks(name).empty()) {
        const QString answer =
            AskAgain("The Creditor Name can not be blank", "Please enter a Creditor Name.");
        // The answer is put into the field trimmed and cut; a cancelled input box puts back an
        // empty name.
        edits_[kName]->setText(ToQt(TrimBlanks(ToBytes(answer).substr(0, kNameLength))));
        FocusField(kName);
        return false;
    }

    const struct {
        Field field;
        const char* title;
        const char* prompt;
    } amounts[] = {
        {kBalance, "The Balance must be greater than $0.00.", "Please enter a new balance."},
        {kPayment, "The Payment must be greater than $0.00.", "Please enter a new Payment."},
    };
    for (const auto& check : amounts) {
        // An amount that CentRound makes zero fails the same way as an empty field.
        if (CentRound(FieldValue(edits_[check.field]->text())) == 0) {
            const QString answer = AskAgain(check.title, check.prompt);
            // A cancelled box reads as 0, so the field shows the zero amount again.
            edits_[check.field]->setText(TwoDecimals(CentRound(FieldValue(answer))));
            FocusField(check.field);
            return false;
        }
    }

    // This compares the amounts as typed, not the whole amounts used for the required payment.
    if (FieldValue(edits_[kPayment]->text()) > FieldValue(edits_[kBalance]->text())) {
        LargePaymentFigures figures;
        figures.name = edits_[kName]->text();
        figures.apr = static_cast<double>(FieldValue(edits_[kApr]->text()));
        figures.balance = static_cast<double>(FieldValue(edits_[kBalance]->text()));
        figures.payment = static_cast<double>(FieldValue(edits_[kPayment]->text()));
        const LargePaymentChoice choice = askLargePayment_
                                              ? askLargePayment_(figures)
                                              : TLargePayment::Ask(prompts_, figures, this);
        // Any choice other than Correct returns to a field; Correct goes on to the minimum-payment
        // check.
        if (choice == LargePaymentChoice::ChangeBalance) {
            FocusField(kBalance);
            return false;
        }
        if (choice != LargePaymentChoice::Correct) {
            FocusField(kPayment);
            return false;
        }
    }

    // The comparison uses the truncated payment. For example, a payment of 49.99 counts as 49 and
    // fails when the required payment is 49.50.
    if (wholePayment < required) {
        // The "$" signs of this message are fixed, whatever the currency preference.
        const QString text = "There's a problem with the payment you entered.\n\n$" +
                             edits_[kPayment]->text() +
                             " is too low and will never pay off this debt.  It will "
                             "automatically be adjusted to $" +
                             TwoDecimals(required) + ".";
        prompts_.Beep();
        SetButtonsEnabled(false);
        prompts_.Message(this, "Error", text, PromptIcon::Error, kButtonOk);
        SetButtonsEnabled(true);
        // The payment is replaced with the required amount, and the user confirms it with a
        // further OK.
        edits_[kPayment]->setText(TwoDecimals(required));
        FocusField(kPayment);
        return false;
    }

    // done is used rather than accept, so the result is set directly.
    done(QDialog::Accepted);
    return true;
}

bool TCreditorInfo::eventFilter(QObject* watched, QEvent* event) {
    for (int f = 0; f < kFieldCount; ++f) {
        const Field field = static_cast<Field>(f);
        // A press on a caption is consumed, so the label does nothing else with it.
        if (watched == captions_[f] && event->type() == QEvent::MouseButtonPress) {
            FocusField(field);
            return true;
        }
        if (watched != edits_[f])
            continue;
        if (event->type() == QEvent::KeyPress) {
            // The key filter's answer decides whether the edit ever sees the key.
            return FilterKey(field, static_cast<QKeyEvent*>(event));
        }
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Only a real move to another control of this dialog counts as leaving: not a
            // message box or another window taking the focus, nor a context menu.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                LeaveField(field);
            }
        }
        // Each watched object matches at most one field, so the search stops at the first match.
        break;
    }
    // Focus-out events are never consumed; they go on to the edit after LeaveField.
    return QDialog::eventFilter(watched, event);
}

bool TCreditorInfo::FilterKey(Field field, QKeyEvent* key) {
    QLineEdit* edit = edits_[field];
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // The typed text is remembered first; the focus move then triggers LeaveField, which
            // replaces it with the normalised text.
            remembered_[field] = edit->text();
            // Leaving the field normalises it and remembers the result.
            FocusField(static_cast<Field>((field + 1) % kFieldCount));
            return true;
        }
        case Qt::Key_Escape:
            // Escape brings back the last settled text rather than closing the dialog, because the
            // edit consumes the key.
            edit->setText(remembered_[field]);
            edit->selectAll();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        // Delete removes text and types nothing, although X11 gives it the text DEL.
        case Qt::Key_Delete:
            return false;
        default:
            break;
    }
    // The name field takes any character; only leading blanks are removed, in NameEdited.
    if (field == kName)
        return false;
    // Shortcuts (copy, paste, undo, select all) and keys that type nothing (arrows, Delete,
    // Home, End) pass; the filter is on typed characters.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString typed = key->text();
    if (typed.isEmpty())
        return false;
    // Text of more than one character, such as from an input method, is refused along with every
    // other character that is not a digit.
    if (typed.size() == 1) {
        const QChar c = typed.at(0);
        if ((c >= '0' && c <= '9') || c == '\b')
            return false;
        // For example, in "12.5" with ".5" selected, typing a point leaves "12" outside the
        // selection, which has no point, so the point is let in.
        if (c == '.') {
            // One point: a point inside the selection is replaced, so it does not count.
            QString rest = edit->text();
            if (edit->hasSelectedText())
                rest.remove(edit->selectionStart(), edit->selectedText().size());
            if (!rest.contains('.'))
                return false;
        }
    }
    // A refused character beeps, and the edit never sees the key.
    prompts_.Beep();
    return true;
}

// For example, "  Visa" with the cursor at 6 becomes "Visa" with the cursor at 4. The max(0, ...)
// keeps the cursor from going negative when it was inside the blanks.
void TCreditorInfo::NameEdited(const QString& text) {
    // A name never starts with a blank.
    int blanks = 0;
    while (blanks < text.size() && text.at(blanks) == ' ') ++blanks;
    if (blanks == 0)
        return;
    QLineEdit* edit = edits_[kName];
    const int cursor = edit->cursorPosition();
    edit->setText(text.mid(blanks));
    edit->setCursorPosition(std::max(0, cursor - blanks));
    prompts_.Beep();
}

// This runs after the text has changed, so a third digit already typed or pasted is cut back here.
void TCreditorInfo::AprEdited(const QString& text) {
    // Without a point at most two digits, so that the largest rate is 99.99; a third
    // character is let in only when it is the point.
    if (text.contains('.') || text.size() <= 2)
        return;
    QLineEdit* edit = edits_[kApr];
    // For example, "123" becomes "12" with the cursor at the end.
    edit->setText(text.left(2));
    edit->setCursorPosition(2);
    prompts_.Beep();
}

void TCreditorInfo::LeaveField(Field field) {
    QLineEdit* edit = edits_[field];
    if (field == kName) {
        edit->setText(ToQt(StripTrailingBlanks(ToBytes(edit->text()))));
    } else if (QApplication::focusWidget() != btnCancel) {
        NormaliseField(field);
    } else {
        return;
    }
    // The settled text becomes what Escape restores from now on.
    remembered_[field] = edit->text();
}

void TCreditorInfo::NormaliseField(Field field) {
    QLineEdit* edit = edits_[field];
    if (field == kApr) {
        // The APR is read from its first five characters only, and the formatted result is cut to
        // five characters. For example, "7.5" reads 7.5 and is shown as "7.50".
        const QString text = TwoDecimals(CentRound(FieldValue(edit->text().left(5))));
        edit->setText(text.left(5));
    } else {
        edit->setText(TwoDecimals(CentRound(FieldValue(edit->text()))));
    }
}

}  // namespace ketro
