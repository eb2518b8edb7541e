#include "Largepmt.h"

#include "Prompts.h"

namespace ketro {

TLargePayment::TLargePayment(const LargePaymentFigures&, QWidget* parent) : QDialog(parent) {}
LargePaymentChoice TLargePayment::Ask(Prompts&, const LargePaymentFigures&, QWidget*) {
    return LargePaymentChoice::ChangePayment;
}
QString TLargePayment::AprText(double) { return {}; }
QString TLargePayment::MoneyText(double) { return {}; }
void TLargePayment::Choose(LargePaymentChoice choice) { choice_ = choice; }

}  // namespace ketro
