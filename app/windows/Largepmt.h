#pragma once
// The large payment dialog: asks the user to confirm a monthly payment that is larger than
// the balance. Created for each use and destroyed after it.

#include <QDialog>
#include <QString>

class QPushButton;

namespace ketro {

class Prompts;

// What the creditor entry dialog does next.
enum class LargePaymentChoice { Correct, ChangeBalance, ChangePayment };

// The raw values of the entry dialog's fields.
struct LargePaymentFigures {
    QString name;
    double apr = 0;
    double balance = 0;
    double payment = 0;
};

class TLargePayment : public QDialog {
    Q_OBJECT
public:
    TLargePayment(const LargePaymentFigures& figures, QWidget* parent = nullptr);

    // The button pressed; ChangePayment when the dialog was closed any other way (Escape).
    LargePaymentChoice Choice() const { return choice_; }

    // Beeps twice, shows the dialog modally and returns the choice.
    static LargePaymentChoice Ask(Prompts& prompts, const LargePaymentFigures& figures,
                                  QWidget* parent);

    // The texts shown in the four value fields.
    static QString AprText(double apr);       // " 18.00%"
    static QString MoneyText(double amount);  // "$4,321.00" (always "$")

private:
    void Choose(LargePaymentChoice choice);

    LargePaymentChoice choice_ = LargePaymentChoice::ChangePayment;
    QPushButton* btnCorrect = nullptr;
    QPushButton* btnChangeBalance = nullptr;
    QPushButton* btnChangePayment = nullptr;
};

}  // namespace ketro
