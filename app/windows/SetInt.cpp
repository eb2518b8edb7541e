#include "SetInt.h"

#include "Prompts.h"

namespace ketro {

TSetInterest::TSetInterest(Prompts& prompts, ProgramPreferences& preferences,
                           std::filesystem::path programFolder, QWidget* parent)
    : QDialog(parent),
      prompts_(prompts),
      preferences_(preferences),
      programFolder_(std::move(programFolder)) {}
bool TSetInterest::Execute() { return false; }
void TSetInterest::ShowStoredRate() {}
bool TSetInterest::ConfirmOk() { return false; }
bool EditInterestRate(TSetInterest& dialog) { return dialog.Execute(); }
std::optional<double> ReadInterestRate(const QString&) { return std::nullopt; }

}  // namespace ketro
