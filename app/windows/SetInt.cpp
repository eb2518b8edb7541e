/*
 * Implements the interest rate dialog and its number rule. ReadInterestRate parses the field,
 * checks it against 0.01..99.99 after a round trip through the 6-byte real format, and rounds it
 * to cents. ConfirmOk uses it to store the rate in the shared preference record and write the
 * preference file, while ShowStoredRate refills the field on opening and on Reset. The dialog
 * keeps references to the caller's Prompts and preferences.
 */
#include "SetInt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>

#include "Prompts.h"
#include "Real48.h"
#include "Strstuff.h"

namespace ketro {

namespace {

constexpr double kLowestRate = 0.01;
constexpr double kHighestRate = 99.99;

// As the preference file holds it.
double InRealPrecision(double value) {
    // The round trip through the 6-byte real drops what that format cannot hold, so comparisons
    // see the value as it would be read back from the file.
    return Real48ToDouble(DoubleToReal48(value));
}

// A plain decimal number ("7.9", "12.346", "-1", "1e1"), blanks around it allowed.
std::optional<double> ReadNumber(const QString& text) {
    const std::string s = text.trimmed().toStdString();
    if (s.empty())
        return std::nullopt;
    const char* first = s.data();
    const char* last = first + s.size();
    // from_chars accepts a leading minus but not a plus, so one plus sign is skipped here: "+7.5"
    // reads as 7.5, while "++7" fails.
    if (*first == '+')
        ++first;
    double value = 0;
    // from_chars ignores the locale and takes only a point as the decimal mark, so "7,9" stops at
    // the comma and fails the check below.
    const auto result = std::from_chars(first, last, value);
    // Refused: text left over after the number, out-of-range values, and "inf" or "nan", which
    // from_chars does parse.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<double> ReadInterestRate(const QString& text) {
    const std::optional<double> value = ReadNumber(text);
    if (!value)
        return std::nullopt;
    // Both sides in the file's precision, so that 0.01 and 99.99 themselves are accepted.
    const double rate = InRealPrecision(*value);
    if (rate < InRealPrecision(kLowestRate) || rate > InRealPrecision(kHighestRate)) {
        return std::nullopt;
    }
    // The typed value, not its converted form, is rounded and returned: "12.346" gives 12.35.
    return RoundToCents(*value);
}

TSetInterest::TSetInterest(Prompts& prompts, ProgramPreferences& preferences,
                           std::filesystem::path programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      prompts_(prompts),
      preferences_(preferences),
      programFolder_(std::move(programFolder)) {
    setObjectName("TSetInterest");
    setWindowTitle("Set Wealth Building Interest Rate");

    auto* text = new QLabel(
        "Enter the Interest Rate value you want to use when calculating the Wealth Building "
        "portion of the Financial Profile report. This value must be between 0.01 and 99.99.",
        this);
    text->setObjectName("lblExplanation");
    text->setWordWrap(true);
    text->setMinimumWidth(340);

    auto* caption = new QLabel("Interest Rate:", this);
    caption->setObjectName("lblInterestRate");
    editInterestRate = new QLineEdit(this);
    editInterestRate->setObjectName("editInterestRate");
    editInterestRate->setAccessibleName("Interest Rate:");
    editInterestRate->setMaxLength(12);
    // The width is ten widths of the digit 0 in the field's own font, so it follows the font size.
    editInterestRate->setFixedWidth(editInterestRate->fontMetrics().horizontalAdvance('0') * 10);
    caption->setBuddy(editInterestRate);
    auto* field = new QHBoxLayout;
    field->addStretch();
    field->addWidget(caption);
    field->addWidget(editInterestRate);
    field->addStretch();

    btnOk = new QPushButton("Ok", this);
    btnOk->setObjectName("btnOk");
    // Reset and Cancel are not auto-default, so Enter in the field presses Ok.
    btnOk->setDefault(true);
    btnReset = new QPushButton("Reset", this);
    btnReset->setObjectName("btnReset");
    btnReset->setAutoDefault(false);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { ConfirmOk(); });
    // Reset rereads the stored preference, throwing away the typed text without closing the
    // dialog.
    connect(btnReset, &QPushButton::clicked, this, &TSetInterest::ShowStoredRate);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnReset);
    buttons->addWidget(btnCancel);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addSpacing(6);
    layout->addLayout(field);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(editInterestRate, btnOk);
    setTabOrder(btnOk, btnReset);
    setTabOrder(btnReset, btnCancel);
}

void TSetInterest::ShowStoredRate() {
    editInterestRate->setText(
        QString::fromStdString(TwoDecimalText(preferences_.WealthInterestRate())));
    editInterestRate->setFocus();
    editInterestRate->selectAll();
}

bool TSetInterest::ConfirmOk() {
    const std::optional<double> rate = ReadInterestRate(editInterestRate->text());
    if (!rate) {
        prompts_.Beep();
        prompts_.Message(this, "Warning", "Please enter a number between 0.01 and 99.99 ",
                         PromptIcon::Warning, kButtonOk);
        editInterestRate->setFocus();
        editInterestRate->selectAll();
        return false;
    }
    // The shared record changes first; SavePreferences then writes that whole record, so the new
    // rate is in memory whether or not the write succeeds.
    preferences_.wealthInterestRate = DoubleToReal48(*rate);
    const Status saved = SavePreferences(programFolder_, preferences_);
    if (!saved) {
        // The new rate stays in use for this run; the user learns that it was not kept.
        prompts_.Message(this, "Error", QString::fromStdString(saved.message()), PromptIcon::Error,
                         kButtonOk);
    }
    // The dialog is accepted even after a failed write, so Execute reports a stored rate in both
    // cases.
    accept();
    return true;
}

bool TSetInterest::Execute() {
    // The field is refilled before each run, so text left by a cancelled earlier opening never
    // shows again.
    ShowStoredRate();
    return exec() == QDialog::Accepted;
}

bool EditInterestRate(TSetInterest& dialog) {
    return dialog.Execute();
}

}  // namespace ketro
