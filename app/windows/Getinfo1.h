#pragma once
// The creditor entry dialog: the only way a debt enters the plan or is changed. It filters
// every keystroke, normalises a field when the user leaves it and, on OK, runs the checks
// (name, balance, payment, large payment, minimum payment) before it closes.
//
// Created once by the main window and reused:
//     CreditorEntry entry = list.entries[row];          // edit: the highlighted entry
//     if (creditorInfo->Execute(EntryMode::Edit, "Edit Creditor Information", entry)) ...
// On acceptance `entry` holds name, APR, balance, payment, minimum payment (15.00 for a
// card, the payment for a loan) and kind; its payment ratio is left untouched.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "CreditorRules.h"
#include "Largepmt.h"
#include "Plan.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ketro {

class Prompts;

enum class EntryMode { Add, Edit };

class TCreditorInfo : public QDialog {
    Q_OBJECT
public:
    explicit TCreditorInfo(Prompts& prompts, QWidget* parent = nullptr);

    // Prepare, then shows the dialog modally. True when it closed with OK; `entry` is then
    // filled as described above. On Cancel `entry` is unchanged.
    bool Execute(EntryMode mode, const QString& title, CreditorEntry& entry);

    // Sets the title and every field afresh (add: empty fields, credit card; edit: the
    // name unchanged, the numbers as two-decimal texts, the kind), focuses the name field.
    void Prepare(EntryMode mode, const QString& title, const CreditorEntry& entry = {});

    // Runs the OK checks once, as the OK button does. Returns true and closes the dialog
    // with OK when every check passes; otherwise the dialog stays open with the offending
    // field focused.
    bool ConfirmOk();

    // The entry as the fields read now (what an accepted dialog returns).
    CreditorEntry Entry() const;

    // Replaces how the large payment question is asked (default: TLargePayment::Ask).
    using LargePaymentAsker = std::function<LargePaymentChoice(const LargePaymentFigures&)>;
    void SetLargePaymentAsker(LargePaymentAsker asker);

signals:
    // The Help button (topic "CreditorInfo"); the help window is shown as well.
    void HelpRequested(const QString& topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Field { kName = 0, kApr, kBalance, kPayment, kFieldCount };

    bool FilterKey(Field field, QKeyEvent* key);
    void NameEdited(const QString& text);
    void AprEdited(const QString& text);
    void LeaveField(Field field);
    void NormaliseField(Field field);
    void SetButtonsEnabled(bool enabled);
    QString AskAgain(const QString& title, const QString& prompt);
    void FocusField(Field field);  // focused with its whole text selected
    void ShowHelp();

    Prompts& prompts_;
    LargePaymentAsker askLargePayment_;
    QLabel* lblTitle = nullptr;
    QLabel* captions_[kFieldCount] = {};
    QLineEdit* edits_[kFieldCount] = {};
    QString remembered_[kFieldCount];
    QRadioButton* rbCreditCard = nullptr;
    QRadioButton* rbLoanMortgage = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
};

}  // namespace ketro
