#include "Getinfo1.h"

#include "Prompts.h"

namespace ketro {

TCreditorInfo::TCreditorInfo(Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {}
bool TCreditorInfo::Execute(EntryMode, const QString&, CreditorEntry&) { return false; }
void TCreditorInfo::Prepare(EntryMode, const QString&, const CreditorEntry&) {}
bool TCreditorInfo::ConfirmOk() { return false; }
CreditorEntry TCreditorInfo::Entry() const { return {}; }
void TCreditorInfo::SetLargePaymentAsker(LargePaymentAsker asker) {
    askLargePayment_ = std::move(asker);
}
bool TCreditorInfo::eventFilter(QObject* watched, QEvent* event) {
    return QDialog::eventFilter(watched, event);
}
long double RequiredPayment(std::uint8_t, long double, long double, long double) { return 15; }

}  // namespace ketro
