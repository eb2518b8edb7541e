/*
 * Builds the Verify Large Payment dialog: an explanation, four read-only fields for the creditor's
 * name, APR, balance and payment, and three buttons. Each button stores its LargePaymentChoice
 * through Choose and accepts the dialog. Ask wraps construction, two beeps and the modal run, then
 * returns whatever Choice holds; that stays ChangePayment when the dialog is rejected without a
 * button.
 */
#include "Largepmt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Prompts.h"
#include "Strstuff.h"

namespace ketro {

namespace {

// The grid text without its margin: two decimals and commas up to ten million.
QString GridText(double value) {
    // TrimBlanks removes the blanks around FormatGridAmount's text, so the "$" and "%" added by
    // the callers sit directly against the number.
    return QString::fromStdString(TrimBlanks(FormatGridAmount(value)));
}

}  // namespace

QString TLargePayment::AprText(double apr) {
    return " " + GridText(apr) + "%";
}

// The dollar sign is part of this dialog's fixed texts, whatever the currency preference.
QString TLargePayment::MoneyText(double amount) {
    return "$" + GridText(amount);
}

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the usual system
// buttons.
TLargePayment::TLargePayment(const LargePaymentFigures& figures, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TLargePayment");
    setWindowTitle("Verify Large Payment");

    auto* text = new QLabel(
        "The payment you entered is larger than the balance.  Please verify that this is "
        "correct by clicking on one of the buttons below.",
        this);
    text->setObjectName("lblExplanation");
    text->setWordWrap(true);
    text->setMinimumWidth(380);

    auto* values = new QGridLayout;
    const struct {
        const char* caption;
        const char* name;
        QString value;
    } rows[] = {
        {"Current Creditor", "edtCreditor", figures.name},
        {"Current APR", "edtAPR", AprText(figures.apr)},
        {"Current Balance", "edtBalance", MoneyText(figures.balance)},
        {"Current Payment", "edtPayment", MoneyText(figures.payment)},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* caption = new QLabel(r.caption, this);
        // r.name + 3 skips the first three characters of the value name, so "edtBalance" gives the
        // caption name "lblBalance"; every name in rows needs that three-letter prefix.
        caption->setObjectName(QString("lbl") + (r.name + 3));
        // Read-only value fields: a screen reader reads them with their caption.
        auto* value = new QLabel(r.value, this);
        value->setObjectName(r.name);
        value->setFrameShape(QFrame::StyledPanel);
        value->setFrameShadow(QFrame::Sunken);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        value->setAccessibleName(r.caption);
        value->setMinimumWidth(140);
        caption->setBuddy(value);
        values->addWidget(caption, row, 0, Qt::AlignRight);
        values->addWidget(value, row, 1);
        ++row;
    }

    btnCorrect = new QPushButton("This is Correct", this);
    btnCorrect->setObjectName("btnCorrect");
    btnChangeBalance = new QPushButton("Change Balance", this);
    btnChangeBalance->setObjectName("btnChangeBalance");
    btnChangePayment = new QPushButton("Change Payment", this);
    btnChangePayment->setObjectName("btnChangePayment");
    connect(btnCorrect, &QPushButton::clicked, this,
            [this] { Choose(LargePaymentChoice::Correct); });
    connect(btnChangeBalance, &QPushButton::clicked, this,
            [this] { Choose(LargePaymentChoice::ChangeBalance); });
    connect(btnChangePayment, &QPushButton::clicked, this,
            [this] { Choose(LargePaymentChoice::ChangePayment); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCorrect);
    buttons->addWidget(btnChangeBalance);
    buttons->addWidget(btnChangePayment);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(values);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes exactly the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus starts on This is Correct, so Enter confirms the payment as it stands.
    btnCorrect->setFocus();
}

// choice_ is set before accept() ends exec(), so Ask reads the pressed button; Escape rejects
// without calling Choose and leaves the default.
void TLargePayment::Choose(LargePaymentChoice choice) {
    choice_ = choice;
    accept();
}

LargePaymentChoice TLargePayment::Ask(Prompts& prompts, const LargePaymentFigures& figures,
                                      QWidget* parent) {
    TLargePayment dialog(figures, parent);
    prompts.Beep();
    prompts.Beep();
    dialog.exec();
    return dialog.Choice();
}

}  // namespace ketro
