#pragma once
// The interest rate dialog: the yearly rate used for the wealth building part of the
// financial profile report (the WealthInterestRate preference). Created at start-up and
// reused; each opening shows the stored rate afresh.

#include <QDialog>
#include <filesystem>
#include <optional>

#include "KglobalsPro.h"

class QLineEdit;
class QPushButton;

namespace ketro {

class Prompts;

class TSetInterest : public QDialog {
    Q_OBJECT
public:
    // `preferences` is the program's record in memory; an accepted rate is stored there and
    // the preference file in `programFolder` is written.
    TSetInterest(Prompts& prompts, ProgramPreferences& preferences,
                 std::filesystem::path programFolder, QWidget* parent = nullptr);

    // Shows the stored rate and opens the dialog modally. True when a new rate was stored.
    bool Execute();

    // Puts the stored rate into the field ("7.90"); what opening and Reset do.
    void ShowStoredRate();
    // The Ok button: checks the field, stores and writes the rate, closes. False (dialog
    // open, warning shown) when the field is not a number between 0.01 and 99.99.
    bool ConfirmOk();

private:
    Prompts& prompts_;
    ProgramPreferences& preferences_;
    std::filesystem::path programFolder_;
    QLineEdit* editInterestRate = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Opens `dialog` (the one made at start-up). True when a new rate was stored.
bool EditInterestRate(TSetInterest& dialog);

// The rate the field holds, rounded to two decimals, or nothing when the text is not a
// number or lies outside 0.01..99.99 (compared in the 6-byte real's precision).
std::optional<double> ReadInterestRate(const QString& text);

}  // namespace ketro
