// The creditor entry dialog and the large payment dialog: key filters, leaving a field, the
// OK checks in their order with their texts, and what an accepted dialog returns.

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "Getinfo1.h"
#include "Largepmt.h"
#include "Prompts.h"
#include "dialogs_support.h"

using namespace ketro;

namespace {

// Notes whether the dialog's buttons were off while a box was open.
class ProbePrompts : public ScriptedPrompts {
public:
    // Set by init to the dialog under test. ButtonsEnabled looks up the buttons through it by
    // object name, so it must be set before any box opens.
    QWidget* dialog = nullptr;
    // One entry per message or input box, appended in the order the boxes open; okChecks expects
    // every entry to be false.
    QList<bool> buttonsEnabledDuringBox;

    // True only when OK, Cancel and Help are all enabled; any one of them disabled makes the
    // result false.
    bool ButtonsEnabled() const {
        bool enabled = true;
        for (const char* name : {"btnOK", "btnCancel", "btnHelp"}) {
            enabled &= dialog->findChild<QPushButton*>(name)->isEnabled();
        }
        return enabled;
    }
    // Records the button state at the moment the box opens, then answers exactly as the scripted
    // base class does.
    PromptButton Message(QWidget* parent, const QString& title, const QString& text,
                         PromptIcon icon, int buttons) override {
        buttonsEnabledDuringBox << ButtonsEnabled();
        return ScriptedPrompts::Message(parent, title, text, icon, buttons);
    }
    bool InputText(QWidget* parent, const QString& title, const QString& prompt,
                   QString& text) override {
        buttonsEnabledDuringBox << ButtonsEnabled();
        return ScriptedPrompts::InputText(parent, title, prompt, text);
    }
};

// The titles of the input boxes and messages, in order.
QStringList BoxTitles(const ScriptedPrompts& prompts) {
    // Beep records are skipped, so the list holds only box titles and can be compared with a row's
    // expected titles even though a beep comes before each box.
    QStringList titles;
    for (const auto& r : prompts.records) {
        if (r.kind != ScriptedPrompts::Record::kBeep)
            titles << r.title;
    }
    return titles;
}

}  // namespace

// Tests for the creditor entry dialog. init builds a fresh dialog in Add mode for each test and
// cleanup destroys it, so no field text, focus or prompt record carries over from one test to the
// next.
class CreditorDialogTest : public QObject {
    Q_OBJECT

private:
    // Reused across tests; init replaces it with a fresh probe each time.
    ProbePrompts prompts;
    QWidget mainWindow;  // the window that is active between two openings of the dialog
    std::unique_ptr<TCreditorInfo> dialog;
    // Figures passed to the large payment question, one entry each time the dialog asks.
    QList<LargePaymentFigures> askedLarge;
    // Scripted answers, taken first to last; when the list is empty the stub answers
    // ChangePayment.
    QList<LargePaymentChoice> largeAnswers;

    // Widgets are found by object name, so a renamed widget in the dialog makes this return null.
    QLineEdit* Edit(const char* name) { return dialog->findChild<QLineEdit*>(name); }
    QPushButton* Button(const char* name) { return dialog->findChild<QPushButton*>(name); }
    QLineEdit* Name() { return Edit("editCreditorName"); }
    QLineEdit* Apr() { return Edit("editAPR"); }
    QLineEdit* Balance() { return Edit("editBalance"); }
    QLineEdit* Payment() { return Edit("editPayment"); }

    // Focuses a field as a user does, by clicking its caption (which selects its text).
    void Enter(QLineEdit* edit, const QString& keys) {
        // Clicks every label whose buddy is the field; opensWithCaptionsHintsAndTabOrder checks
        // that each field has such a label.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->buddy() == edit)
                QTest::mouseClick(label, Qt::LeftButton);
        }
        // On failure the message names the focused widget and the active window (or none), to show
        // where focus went instead.
        QVERIFY2(
            edit->hasFocus(),
            qPrintable(
                QString("focus on %1, active %2")
                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                     : "none",
                         QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                      : "none")));
        // The keys are typed after the click, so with the text selected they replace what the
        // field held.
        QTest::keyClicks(edit, keys);
    }
    void Fill(bool loan, const QString& name, const QString& apr, const QString& balance,
              const QString& payment) {
        // Fields are filled in tab order, and each Enter leaves the previous field, which
        // normalises that field the way leaving does.
        Enter(Name(), name);
        Enter(Apr(), apr);
        Enter(Balance(), balance);
        Enter(Payment(), payment);
        // The radio button is clicked last so that it takes focus off the payment field. Every
        // number field has then been left and shows its normalised text before OK is pressed.
        QTest::mouseClick(
            dialog->findChild<QRadioButton*>(loan ? "rbLoanMortgage" : "rbCreditCard"),
            Qt::LeftButton);
    }
    // OK as a user presses it (leaving the focused field first).
    void PressOk() { QTest::mouseClick(Button("btnOK"), Qt::LeftButton); }
    // Back in the main window, as between two uses of the dialog.
    void ActivateMainWindow() {
        // Waits until the main window is really active, so a modal dialog opened next starts from
        // it and the caption clicks in Enter can give focus.
        mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    }

private slots:
    void initTestCase() {
        // Paired with RestoreMessages in cleanupTestCase.
        dialogs_test::QuietOffscreenNotes();
        mainWindow.setObjectName("mainWindow");
        mainWindow.resize(300, 200);
        // Shown once for the whole test case and kept open; ActivateMainWindow returns to it
        // between modal runs.
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    }
    void cleanupTestCase() { dialogs_test::RestoreMessages(); }
    void init() {
        // Assigning a fresh probe drops the previous test's records, scripted inputs and recorded
        // button states.
        prompts = ProbePrompts();
        askedLarge.clear();
        largeAnswers.clear();
        // Built with the probe, so the dialog's beeps, messages and input boxes all land in
        // prompts.
        dialog = std::make_unique<TCreditorInfo>(prompts);
        prompts.dialog = dialog.get();
        // Replaces the large payment dialog with a stub. The stub records the figures and answers
        // from largeAnswers, or ChangePayment when nothing is scripted, so the question opens no
        // box.
        dialog->SetLargePaymentAsker([this](const LargePaymentFigures& figures) {
            askedLarge << figures;
            return largeAnswers.isEmpty() ? LargePaymentChoice::ChangePayment
                                          : largeAnswers.takeFirst();
        });
        dialog->Prepare(EntryMode::Add, "Add Creditor Information");
        dialog->show();
        // Each test starts with the dialog shown non-modally and active, with focus where Prepare
        // put it.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    void cleanup() { dialog.reset(); }

    void opensWithCaptionsHintsAndTabOrder() {
        QCOMPARE(dialog->windowTitle(), QString("Add Creditor Information"));
        QCOMPARE(dialog->findChild<QLabel*>("lblTitle")->text(),
                 QString("Add Creditor Information"));
        QVERIFY(Name()->hasFocus());
        const QStringList captions = {"Creditor Name", "Annual Percentage Rate", "Current Balance",
                                      "Monthly Payment"};
        const QStringList hints = {"Enter the creditor name", "Enter the annual percentage rate",
                                   "Enter the balance owed", "Enter the amount due"};
        const QList<QLineEdit*> edits = {Name(), Apr(), Balance(), Payment()};
        // Each of the four fields must have the expected tool tip and a label whose buddy is that
        // field with the expected caption; if several labels point at the field, the last one
        // found is checked.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(edits[i]->toolTip(), hints[i]);
            QLabel* caption = nullptr;
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->buddy() == edits[i])
                    caption = label;
            }
            QVERIFY(caption);
            QCOMPARE(caption->text(), captions[i]);
        }
        // The name field takes at most 12 characters, which nameKeys relies on.
        QCOMPARE(Name()->maxLength(), 12);
        QCOMPARE(Button("btnOK")->text(), QString("OK"));
        QCOMPARE(Button("btnCancel")->text(), QString("Cancel"));
        QCOMPARE(Button("btnHelp")->text(), QString("Help"));
        QVERIFY(dialog->findChild<QRadioButton*>("rbCreditCard")->isChecked());
        QCOMPARE(dialog->findChild<QRadioButton*>("rbLoanMortgage")->text(),
                 QString("Loan/Mortgage"));
        // Fails if the helper reports any input widget without an object name; those widgets are
        // printed first.
        QVERIFY(dialog_test_unnamed());

        // Tab goes name, APR, balance, payment, the choice, and round again; never a button.
        QStringList visited;
        // Six presses visit five widgets and come back to the name, which proves the chain wraps.
        // The radio pair appears once, as the checked rbCreditCard.
        for (int i = 0; i < 6; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, QStringList({"editCreditorName", "editAPR", "editBalance", "editPayment",
                                       "rbCreditCard", "editCreditorName"}));
    }

    void editModeShowsTheEntry() {
        CreditorEntry entry;
        entry.name = "Home Loan";
        entry.apr = 6.5;
        entry.balance = 98765.4;
        entry.payment = 700;
        entry.kind = kLoanMortgage;
        dialog->Prepare(EntryMode::Edit, "Edit Creditor Information", entry);
        QCOMPARE(dialog->windowTitle(), QString("Edit Creditor Information"));
        QCOMPARE(Name()->text(), QString("Home Loan"));
        // Numbers are shown with two decimals after Prepare: 6.5 becomes 6.50, 98765.4 becomes
        // 98765.40 and 700 becomes 700.00.
        QCOMPARE(Apr()->text(), QString("6.50"));
        QCOMPARE(Balance()->text(), QString("98765.40"));
        QCOMPARE(Payment()->text(), QString("700.00"));
        QVERIFY(dialog->findChild<QRadioButton*>("rbLoanMortgage")->isChecked());
        QVERIFY(Name()->hasFocus());
        // The name starts focused with its whole text selected.
        QCOMPARE(Name()->selectedText(), QString("Home Loan"));

        // Add empties every field again and picks the credit card.
        dialog->Prepare(EntryMode::Add, "Add Creditor Information");
        for (QLineEdit* edit : {Name(), Apr(), Balance(), Payment()}) {
            QVERIFY(edit->text().isEmpty());
        }
        QVERIFY(dialog->findChild<QRadioButton*>("rbCreditCard")->isChecked());
    }

    // whileTyping is the field text right after the keys, beeps is how many keys were refused, and
    // afterLeaving is the text once Tab has left the field.
    void numberKeys_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("afterLeaving");
        // In 150 the third digit before a point is refused with a beep, so 15 stays and leaving
        // gives 15.00.
        QTest::newRow("APR third digit") << "editAPR"
                                         << "150"
                                         << "15" << 1 << "15.00";
        // 5.125 is kept whole while typing and rounded to two decimals only on leaving.
        QTest::newRow("APR with point") << "editAPR"
                                        << "5.125"
                                        << "5.125" << 0 << "5.12";
        QTest::newRow("APR 99.99") << "editAPR"
                                   << "99.99"
                                   << "99.99" << 0 << "99.99";
        // A sixth character is dropped without a beep, unlike the refused third digit in the first
        // row.
        QTest::newRow("APR sixth char") << "editAPR"
                                        << "12.345"
                                        << "12.34" << 0 << "12.34";
        // 0.375 and 2.125 are exact in binary, so both are true ties. 0.375 rounds up to 0.38
        // because 7 is odd; 2.125 stays at 2.12 because 2 is even.
        QTest::newRow("APR tie to even upwards") << "editAPR"
                                                 << "0.375"
                                                 << "0.375" << 0 << "0.38";
        // In 1x8%, the x and the % are each refused with a beep, giving 18 and 2 beeps.
        QTest::newRow("APR letters") << "editAPR"
                                     << "1x8%"
                                     << "18" << 2 << "18.00";
        // The second point is refused with one beep; the 3 after it goes in, giving 1.23.
        QTest::newRow("balance second point") << "editBalance"
                                              << "1.2.3"
                                              << "1.23" << 1 << "1.23";
        // In -12a,50, the sign, the letter and the comma each beep, leaving the digits 1250.
        QTest::newRow("balance letters and sign") << "editBalance"
                                                  << "-12a,50"
                                                  << "1250" << 3 << "1250.00";
        QTest::newRow("balance half cent to even") << "editBalance"
                                                   << "2.125"
                                                   << "2.125" << 0 << "2.12";
        // 0.004 shows 0.00 after leaving; okChecks treats such a balance as zero.
        QTest::newRow("balance tiny") << "editBalance"
                                      << "0.004"
                                      << "0.004" << 0 << "0.00";
        QTest::newRow("payment large") << "editPayment"
                                       << "21474836.48"
                                       << "21474836.48" << 0 << "21474836.48";
        // A blank is refused like any other key that is not part of a number.
        QTest::newRow("payment blank key") << "editPayment"
                                           << "1 5"
                                           << "15" << 1 << "15.00";
    }
    void numberKeys() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, whileTyping);
        QFETCH(int, beeps);
        QFETCH(QString, afterLeaving);
        // The row holds the object name as text, and it is turned into the char pointer that
        // findChild takes.
        QLineEdit* edit = Edit(field.toLatin1().constData());
        Enter(edit, keys);
        QCOMPARE(edit->text(), whileTyping);
        QCOMPARE(prompts.BeepCount(), beeps);
        // Tab leaves the field, which is when the text is normalised; the focus check proves the
        // field really was left.
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), afterLeaving);
    }

    void emptyNumberFieldShowsZeroOnLeaving() {
        // Focusing the field and typing nothing still counts as a visit, and on leaving the empty
        // field shows 0.00.
        Enter(Balance(), "");
        QTest::keyClick(Balance(), Qt::Key_Tab);
        QCOMPARE(Balance()->text(), QString("0.00"));
    }

    // The Delete key as X11 sends it (with the text DEL) removes a character in every number
    // field, without a beep: it types nothing.
    void deleteKeyEditsNumberFields() {
        for (QLineEdit* edit : {Apr(), Balance(), Payment()}) {
            Enter(edit, "18");
            // With the cursor at the start, Delete removes the 1 of 18 and leaves 8.
            edit->setCursorPosition(0);
            // Sent as a hand-built event rather than with keyClick, so that the event text is
            // exactly the DEL character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
            QApplication::sendEvent(edit, &press);
            QCOMPARE(edit->text(), QString("8"));
        }
        QCOMPARE(prompts.BeepCount(), 0);
    }

    void nameKeys() {
        // The leading space is refused with a beep, while the two trailing spaces go in; leaving
        // then trims them, giving Visa.
        Enter(Name(), " Visa  ");
        QCOMPARE(Name()->text(), QString("Visa  "));
        QCOMPARE(prompts.BeepCount(), 1);
        QTest::keyClick(Name(), Qt::Key_Tab);
        QCOMPARE(Name()->text(), QString("Visa"));
        // Every other key goes in, up to 12 characters.
        Enter(Name(), "A&B #1.5%-x/yz");
        QCOMPARE(Name()->text(), QString("A&B #1.5%-x/"));
        QCOMPARE(prompts.BeepCount(), 1);
    }

    void enterMovesOnAndEscapeRestores() {
        Enter(Name(), "Visa");
        // Return moves focus to the next field instead of pressing OK, and the dialog stays open.
        QTest::keyClick(Name(), Qt::Key_Return);
        QVERIFY(Apr()->hasFocus());
        QVERIFY(dialog->isVisible());
        QTest::keyClicks(Apr(), "18");
        // The keypad Enter key acts like Return, and leaving the APR field normalises 18 to 18.00.
        QTest::keyClick(Apr(), Qt::Key_Enter);
        QVERIFY(Balance()->hasFocus());
        QCOMPARE(Apr()->text(), QString("18.00"));
        QTest::keyClicks(Balance(), "500");
        QTest::keyClick(Balance(), Qt::Key_Return);
        QTest::keyClicks(Payment(), "25");
        QTest::keyClick(Payment(), Qt::Key_Return);
        // Return in the payment field wraps focus back to the name.
        QVERIFY(Name()->hasFocus());
        QCOMPARE(Payment()->text(), QString("25.00"));

        // Escape brings back the text remembered on leaving, selected; the dialog stays.
        Enter(Balance(), "777");
        // Escape restores 500.00, the text the balance had when Return left it, and does not
        // reject the dialog: its result stays 0.
        QTest::keyClick(Balance(), Qt::Key_Escape);
        QCOMPARE(Balance()->text(), QString("500.00"));
        QCOMPARE(Balance()->selectedText(), QString("500.00"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
        // In a field never left, the text it had when the dialog opened.
        dialog->Prepare(EntryMode::Add, "Add Creditor Information");
        // No Enter is needed here because Prepare has already focused the name.
        QTest::keyClicks(Name(), "Store");
        QTest::keyClick(Name(), Qt::Key_Escape);
        QCOMPARE(Name()->text(), QString());
        QCOMPARE(prompts.BeepCount(), 0);
    }

    void movingToCancelDoesNotNormalise() {
        Enter(Apr(), "5.125");
        // Moving focus to Cancel skips the normalising that leaving a field does: the APR keeps
        // 5.125 and the dialog closes rejected.
        QTest::mouseClick(Button("btnCancel"), Qt::LeftButton);
        QCOMPARE(Apr()->text(), QString("5.125"));
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->isVisible());
    }

    // The OK checks. Each row fills the dialog, presses OK once and looks at what happened.
    void okChecks_data() {
        QTest::addColumn<bool>("loan");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("apr");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QStringList>("inputs");     // answers to input boxes
        QTest::addColumn<int>("largeAnswer");        // -1: no large payment question expected
        QTest::addColumn<QStringList>("boxTitles");  // input boxes and messages, in order
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("fieldsAfter");  // name, APR, balance, payment

        // Titles of the three input boxes; the minimum payment message is titled Error.
        const QString nameTitle = "The Creditor Name can not be blank";
        const QString balanceTitle = "The Balance must be greater than $0.00.";
        const QString paymentTitle = "The Payment must be greater than $0.00.";
        // Every field is empty, but only the name box appears; in each row one OK press shows at
        // most one box. The answer is trimmed and cut to its first ten characters, giving Visa
        // Plati.
        QTest::newRow("empty name comes first")
            << false << ""
            << ""
            << ""
            << "" << QStringList{"  Visa Platinum Card "} << -1 << QStringList{nameTitle} << false
            << "editCreditorName" << QStringList{"Visa Plati", "0.00", "0.00", "0.00"};
        // With no scripted answer the box is cancelled. The name stays empty and the other fields
        // keep their normalised text.
        QTest::newRow("name box cancelled")
            << false << ""
            << "18"
            << "100"
            << "20" << QStringList{} << -1 << QStringList{nameTitle} << false << "editCreditorName"
            << QStringList{"", "18.00", "100.00", "20.00"};
        // 0.004 shows as 0.00 and fails the balance check. The answer 1,234.567 loses its comma
        // and rounds to 1234.57.
        QTest::newRow("zero balance")
            << false << "Visa"
            << "18"
            << "0.004"
            << "20" << QStringList{"1,234.567"} << -1 << QStringList{balanceTitle} << false
            << "editBalance" << QStringList{"Visa", "18.00", "1234.57", "20.00"};
        QTest::newRow("zero payment")
            << false << "Visa"
            << "18"
            << "300"
            << "" << QStringList{"25"} << -1 << QStringList{paymentTitle} << false << "editPayment"
            << QStringList{"Visa", "18.00", "300.00", "25.00"};
        // The answer -25 is shown as 0.00, and the dialog stays open on the payment.
        QTest::newRow("negative answer reads as zero")
            << false << "Visa"
            << "18"
            << "300"
            << "0" << QStringList{"-25"} << -1 << QStringList{paymentTitle} << false
            << "editPayment" << QStringList{"Visa", "18.00", "300.00", "0.00"};
        // 60 on a 4321 balance at 18% is raised to 70 with the Error message, and the dialog stays
        // open on the payment.
        QTest::newRow("card minimum 4321 at 18")
            << false << "Visa"
            << "18"
            << "4321"
            << "60" << QStringList{} << -1 << QStringList{"Error"} << false << "editPayment"
            << QStringList{"Visa", "18.00", "4321.00", "70.00"};
        // 98765 at 6% has a monthly interest of 493.825 (98765 × 0.06 / 12), and 490 is raised to
        // 498.
        QTest::newRow("loan minimum 98765 at 6")
            << true << "Mortgage"
            << "6"
            << "98765"
            << "490" << QStringList{} << -1 << QStringList{"Error"} << false << "editPayment"
            << QStringList{"Mortgage", "6.00", "98765.00", "498.00"};
        // At 0% a card payment of 14.99 is raised to 15.00.
        QTest::newRow("card at 0 below 15")
            << false << "Store"
            << "0"
            << "300"
            << "14.99" << QStringList{} << -1 << QStringList{"Error"} << false << "editPayment"
            << QStringList{"Store", "0.00", "300.00", "15.00"};
        // 15.50 at 0% meets the 15 floor, so the dialog closes accepted with no box and the texts
        // unchanged.
        QTest::newRow("card at 0 with 15.50")
            << false << "Store"
            << "0"
            << "300"
            << "15.50" << QStringList{} << -1 << QStringList{} << true << ""
            << QStringList{"Store", "0.00", "300.00", "15.50"};
        // An empty APR reads as 0, and a loan at 0% also needs 15.
        QTest::newRow("loan at 0 needs 15")
            << true << "Car"
            << ""
            << "1000"
            << "14" << QStringList{} << -1 << QStringList{"Error"} << false << "editPayment"
            << QStringList{"Car", "0.00", "1000.00", "15.00"};
        // 600 on a 500 balance is larger than the balance, so the stub is asked once; Correct
        // closes the dialog accepted.
        QTest::newRow("large payment correct")
            << false << "Visa"
            << "0"
            << "500"
            << "600" << QStringList{} << int(LargePaymentChoice::Correct) << QStringList{} << true
            << "" << QStringList{"Visa", "0.00", "500.00", "600.00"};
        // ChangeBalance keeps the dialog open with focus on the balance; the stubbed question adds
        // no box title.
        QTest::newRow("large payment change balance")
            << false << "Visa"
            << "0"
            << "500"
            << "600" << QStringList{} << int(LargePaymentChoice::ChangeBalance) << QStringList{}
            << false << "editBalance" << QStringList{"Visa", "0.00", "500.00", "600.00"};
        QTest::newRow("large payment change payment")
            << false << "Visa"
            << "0"
            << "500"
            << "600" << QStringList{} << int(LargePaymentChoice::ChangePayment) << QStringList{}
            << false << "editPayment" << QStringList{"Visa", "0.00", "500.00", "600.00"};
        // The large payment question comes before the minimum check: 10.50 on a balance of 10 is
        // asked about, then still raised to 15 with the Error message.
        QTest::newRow("large payment correct then minimum")
            << false << "Visa"
            << "18"
            << "10"
            << "10.50" << QStringList{} << int(LargePaymentChoice::Correct) << QStringList{"Error"}
            << false << "editPayment" << QStringList{"Visa", "18.00", "10.00", "15.00"};
        // A payment equal to the balance is not asked about.
        QTest::newRow("payment equal to balance is not large")
            << true << "Loan"
            << "5"
            << "800"
            << "800" << QStringList{} << -1 << QStringList{} << true << ""
            << QStringList{"Loan", "5.00", "800.00", "800.00"};
    }
    void okChecks() {
        QFETCH(bool, loan);
        QFETCH(QString, name);
        QFETCH(QString, apr);
        QFETCH(QString, balance);
        QFETCH(QString, payment);
        QFETCH(QStringList, inputs);
        QFETCH(int, largeAnswer);
        QFETCH(QStringList, boxTitles);
        QFETCH(bool, accepted);
        QFETCH(QString, focused);
        QFETCH(QStringList, fieldsAfter);

        // Scripted answers are queued before Fill, and a large payment answer is queued only for
        // rows that expect the question.
        for (const QString& input : inputs) prompts.inputs.push_back(input);
        if (largeAnswer >= 0)
            largeAnswers << LargePaymentChoice(largeAnswer);
        Fill(loan, name, apr, balance, payment);
        // Records made while filling are dropped, so only what OK produced is compared.
        prompts.Clear();
        PressOk();

        QCOMPARE(BoxTitles(prompts), boxTitles);
        // The stub must be asked once when the row gives an answer, and never otherwise.
        QCOMPARE(askedLarge.size(), largeAnswer >= 0 ? 1 : 0);
        QCOMPARE(dialog->result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog->isVisible(), !accepted);
        if (!accepted)
            QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(QStringList({Name()->text(), Apr()->text(), Balance()->text(), Payment()->text()}),
                 fieldsAfter);
        // A beep before each box; the buttons are off while it is open and on again after.
        QCOMPARE(prompts.BeepCount(), boxTitles.size());
        // Every box opened while OK, Cancel and Help were all disabled, and afterwards all three
        // are enabled again.
        for (bool enabled : prompts.buttonsEnabledDuringBox) QVERIFY(!enabled);
        QVERIFY(prompts.ButtonsEnabled());
    }

    void boxPromptsAndMinimumMessage() {
        // Three empty answers, one for each input box that the next three OK presses open.
        prompts.inputs = {"", "", ""};
        PressOk();  // empty name
        Enter(Name(), "Visa");
        Enter(Apr(), "18");
        PressOk();  // zero balance
        Enter(Balance(), "4321");
        PressOk();  // zero payment
        Enter(Payment(), "60");
        PressOk();  // too low
        // Eight records: three input boxes and one message, each with a beep before it.
        QCOMPARE(prompts.records.size(), size_t(8));
        const QStringList prompts_ = {"Please enter a Creditor Name.",
                                      "Please enter a new balance.", "Please enter a new Payment."};
        int input = 0;
        // The prompts are matched in the order the boxes opened: name, balance, payment.
        for (const auto& r : prompts.records) {
            if (r.kind == ScriptedPrompts::Record::kInput)
                QCOMPARE(r.text, prompts_[input++]);
        }
        const auto& message = prompts.records.back();
        QCOMPARE(message.kind, ScriptedPrompts::Record::kMessage);
        QCOMPARE(message.icon, PromptIcon::Error);
        QCOMPARE(message.buttons, int(kButtonOk));
        QCOMPARE(message.text,
                 QString("There's a problem with the payment you entered.\n\n$60.00 is too low "
                         "and will never pay off this debt.  It will automatically be adjusted "
                         "to $70.00."));
        // After the message, the adjusted payment is left selected.
        QCOMPARE(Payment()->selectedText(), QString("70.00"));

        // The adjusted payment is accepted as it stands.
        prompts.Clear();
        // A second OK with the payment already at its minimum opens nothing and accepts.
        PressOk();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(prompts.records.size(), size_t(0));
        const CreditorEntry entry = dialog->Entry();
        QCOMPARE(entry.name, std::string("Visa"));
        QCOMPARE(entry.apr, 18.0);
        QCOMPARE(entry.balance, 4321.0);
        QCOMPARE(entry.payment, 70.0);
        // For this card the minimum in the entry is 15, while the payment is the adjusted 70.
        QCOMPARE(entry.minPayment, 15.0);
        QCOMPARE(entry.kind, kCreditCard);
    }

    void loanIsAcceptedAfterAdjustment() {
        Fill(true, "Mortgage", "6", "98765", "490");
        PressOk();
        // The first OK raises 490 to 498, and the second OK takes it as it stands.
        QCOMPARE(Payment()->text(), QString("498.00"));
        PressOk();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const CreditorEntry entry = dialog->Entry();
        QCOMPARE(entry.payment, 498.0);
        // For this loan the minimum equals the accepted payment, 498.
        QCOMPARE(entry.minPayment, 498.0);
        QCOMPARE(entry.kind, kLoanMortgage);
    }

    void largePaymentShowsRawValues() {
        largeAnswers << LargePaymentChoice::Correct;
        // Leaving the payment field rounds 1300.256 to 1300.26 before OK. APR and balance reach
        // the stub as numbers, not as their two-decimal texts.
        Fill(false, "Visa", "19.8", "1234.5", "1300.256");
        PressOk();
        QCOMPARE(askedLarge.size(), 1);
        QCOMPARE(askedLarge[0].name, QString("Visa"));
        QCOMPARE(askedLarge[0].apr, 19.8);
        QCOMPARE(askedLarge[0].balance, 1234.5);
        QCOMPARE(askedLarge[0].payment, 1300.26);
    }

    // kind is passed as RequiredPayment's first argument; the row names call 1 a card and 2 a
    // loan.
    void requiredPayment_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("payment");
        QTest::addColumn<double>("apr");
        QTest::addColumn<double>("required");
        QTest::newRow("card 4321 at 18") << 1 << 4321.0 << 60.0 << 18.0 << 70.0;
        // A payment above the required amount is returned unchanged.
        QTest::newRow("card never below payment") << 1 << 4321.0 << 90.0 << 18.0 << 90.0;
        QTest::newRow("card at 0 is the payment") << 1 << 300.0 << 40.0 << 0.0 << 40.0;
        QTest::newRow("card at 0 at least 15") << 1 << 300.0 << 14.0 << 0.0 << 15.0;
        QTest::newRow("loan 98765 at 6") << 2 << 98765.0 << 490.0 << 6.0 << 498.0;
        // A loan at 0% gives 15 even though the 490 payment is higher.
        QTest::newRow("loan at 0") << 2 << 98765.0 << 490.0 << 0.0 << 15.0;
        QTest::newRow("loan small") << 2 << 1000.0 << 10.0 << 12.0 << 15.0;
        // 1200 at 12% has a monthly interest of exactly 12.00 (1200 × 0.12 / 12), and 17 is
        // required.
        QTest::newRow("loan 1200 at 12 exact interest") << 2 << 1200.0 << 10.0 << 12.0 << 17.0;
        // A negative APR gives the same 15 as the loan at 0%.
        QTest::newRow("negative APR counts as 0") << 2 << 1000.0 << 10.0 << -3.0 << 15.0;
    }
    void requiredPayment() {
        QFETCH(int, kind);
        QFETCH(double, balance);
        QFETCH(double, payment);
        QFETCH(double, apr);
        QFETCH(double, required);
        QCOMPARE(double(RequiredPayment(std::uint8_t(kind), balance, payment, apr)), required);
    }

    void executeReturnsTheEntryThroughTheRealLargePaymentDialog() {
        // The dialog from init is hidden and the main window is activated, so Execute can show the
        // dialog modally from there.
        dialog->hide();
        ActivateMainWindow();
        dialog->SetLargePaymentAsker({});  // the real dialog
        CreditorEntry entry;
        entry.paymentRatio = 0.5;  // left alone
        // Runs once the entry dialog goes modal. 650 on a 500 balance then opens the large payment
        // dialog, whose own callback presses This is Correct.
        auto filled = dialogs_test::WhenModal("TCreditorInfo", [this](QWidget*) {
            Fill(true, "Car Loan", "7.5", "500", "650");
            PressOk();
        });
        auto verified = dialogs_test::WhenModal("TLargePayment", [](QWidget* large) {
            QTest::mouseClick(large->findChild<QPushButton*>("btnCorrect"), Qt::LeftButton);
        });
        // Execute returns true on acceptance and writes the entered figures into entry.
        QVERIFY(dialog->Execute(EntryMode::Add, "Add Creditor Information", entry));
        QVERIFY(*filled);
        QVERIFY(*verified);
        QCOMPARE(entry.name, std::string("Car Loan"));
        QCOMPARE(entry.apr, 7.5);
        QCOMPARE(entry.balance, 500.0);
        QCOMPARE(entry.payment, 650.0);
        QCOMPARE(entry.minPayment, 650.0);
        QCOMPARE(entry.kind, kLoanMortgage);
        QCOMPARE(entry.paymentRatio, 0.5);
        QCOMPARE(prompts.BeepCount(), 2);  // the large payment dialog beeps twice

        // Reused for an edit that is cancelled: the entry stays as it was.
        const CreditorEntry before = entry;
        // The main window must be active again before the second modal run.
        ActivateMainWindow();
        auto cancelled = dialogs_test::WhenModal("TCreditorInfo", [this](QWidget*) {
            Enter(Balance(), "1");
            QTest::mouseClick(Button("btnCancel"), Qt::LeftButton);
        });
        // A cancelled Execute returns false and leaves entry as it was, even though a balance of 1
        // was typed.
        QVERIFY(!dialog->Execute(EntryMode::Edit, "Edit Creditor Information", entry));
        QVERIFY(*cancelled);
        QCOMPARE(entry.balance, before.balance);
        QCOMPARE(entry.name, before.name);
    }

    void helpButtonAsksForTheTopic() {
        // The spy catches HelpRequested, whose first argument is the topic name.
        QSignalSpy spy(dialog.get(), &TCreditorInfo::HelpRequested);
        QTest::mouseClick(Button("btnHelp"), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("CreditorInfo"));
        // Any top-level widget named HelpWindow is closed, so none stays open into later tests.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "HelpWindow")
                w->close();
        }
    }

private:
    // Lists the input widgets that the helper finds without an object name; returns true only when
    // there are none.
    bool dialog_test_unnamed() {
        const QStringList unnamed = dialogs_test::UnnamedInputs(dialog.get());
        if (!unnamed.isEmpty())
            qWarning() << "unnamed inputs:" << unnamed;
        return unnamed.isEmpty();
    }
};

// Tests TLargePayment directly, both built from figures and run through its static Ask.
class LargePaymentDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dialogs_test::QuietOffscreenNotes(); }
    void cleanupTestCase() { dialogs_test::RestoreMessages(); }
    void showsTheFiguresAndTexts_data() {
        QTest::addColumn<double>("apr");
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("payment");
        QTest::addColumn<QString>("aprText");
        QTest::addColumn<QString>("balanceText");
        QTest::addColumn<QString>("paymentText");
        // APR shows with a leading space, two decimals and a percent sign; money shows with a
        // dollar sign and two decimals.
        QTest::newRow("small") << 18.0 << 500.0 << 600.0 << " 18.00%"
                               << "$500.00"
                               << "$600.00";
        // This label shows 5.125 as 5.13, while the entry field turns 5.125 into 5.12; the larger
        // amounts are grouped with commas.
        QTest::newRow("grouped") << 5.125 << 1234.5 << 1234567.891 << " 5.13%"
                                 << "$1,234.50"
                                 << "$1,234,567.89";
        // At 12345678.9 no separators appear.
        QTest::newRow("ten million has no commas") << 0.0 << 9.99 << 12345678.9 << " 0.00%"
                                                   << "$9.99"
                                                   << "$12345678.90";
    }
    void showsTheFiguresAndTexts() {
        QFETCH(double, apr);
        QFETCH(double, balance);
        QFETCH(double, payment);
        QFETCH(QString, aprText);
        QFETCH(QString, balanceText);
        QFETCH(QString, paymentText);
        // The figures are given in the order name, APR, balance, payment.
        TLargePayment dialog({"Visa", apr, balance, payment});
        QCOMPARE(dialog.windowTitle(), QString("Verify Large Payment"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog.findChild<QLabel*>("lblExplanation")->text(),
                 QString("The payment you entered is larger than the balance.  Please verify "
                         "that this is correct by clicking on one of the buttons below."));
        QCOMPARE(dialog.findChild<QLabel*>("edtCreditor")->text(), QString("Visa"));
        QCOMPARE(dialog.findChild<QLabel*>("edtAPR")->text(), aprText);
        QCOMPARE(dialog.findChild<QLabel*>("edtBalance")->text(), balanceText);
        QCOMPARE(dialog.findChild<QLabel*>("edtPayment")->text(), paymentText);
        QStringList captions;
        // Each figure label carries its caption as its accessible name.
        for (const char* name : {"edtCreditor", "edtAPR", "edtBalance", "edtPayment"}) {
            captions << dialog.findChild<QLabel*>(name)->accessibleName();
        }
        QCOMPARE(captions, QStringList({"Current Creditor", "Current APR", "Current Balance",
                                        "Current Payment"}));
    }

    void buttonsGiveTheirChoice_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("choice");
        QTest::newRow("correct") << "btnCorrect"
                                 << "This is Correct" << int(LargePaymentChoice::Correct);
        QTest::newRow("balance") << "btnChangeBalance"
                                 << "Change Balance" << int(LargePaymentChoice::ChangeBalance);
        QTest::newRow("payment") << "btnChangePayment"
                                 << "Change Payment" << int(LargePaymentChoice::ChangePayment);
        // An empty button name means Escape, which answers ChangePayment.
        QTest::newRow("escape") << ""
                                << "" << int(LargePaymentChoice::ChangePayment);
    }
    void buttonsGiveTheirChoice() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(int, choice);
        ScriptedPrompts prompts;
        // Runs when the dialog goes modal, and checks the caption before clicking.
        auto answered = dialogs_test::WhenModal("TLargePayment", [&](QWidget* dialog) {
            if (button.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            auto* pushed = dialog->findChild<QPushButton*>(button);
            QCOMPARE(pushed->text(), caption);
            QTest::mouseClick(pushed, Qt::LeftButton);
        });
        // Ask runs the dialog modally with no parent and returns the choice; each call beeps twice
        // through the prompts it is given.
        const LargePaymentChoice got = TLargePayment::Ask(prompts, {"Visa", 18, 500, 600}, nullptr);
        QVERIFY(*answered);
        QCOMPARE(int(got), choice);
        QCOMPARE(prompts.BeepCount(), 2);
    }
};

// Pictures of the dialogs for a look by eye: KETRO_DIALOG_SHOTS=<folder> dialogs_creditor_test
// (under xvfb-run for the real X11 style and fonts).
static int GrabDialogs(const QString& folder) {
    ScriptedPrompts prompts;
    TCreditorInfo entry(prompts);
    CreditorEntry visa;
    visa.name = "Visa Gold";
    visa.apr = 18.9;
    visa.balance = 4321.5;
    visa.payment = 120;
    // Shown in Edit mode with a filled entry, so the picture has content.
    entry.Prepare(EntryMode::Edit, "Edit Creditor Information", visa);
    entry.show();
    bool ok = QTest::qWaitForWindowExposed(&entry);
    ok &= entry.grab().save(folder + "/creditor_entry.png");
    // 5000 on a 4321.5 balance, as the large payment question would show it.
    TLargePayment large({"Visa Gold", 18.9, 4321.5, 5000});
    large.show();
    ok &= QTest::qWaitForWindowExposed(&large);
    ok &= large.grab().save(folder + "/large_payment.png");
    // Returns 0 only if both windows were exposed and both pictures were saved; any failure gives
    // 1.
    return ok ? 0 : 1;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With the variable set, only the pictures are taken and no test runs.
    if (qEnvironmentVariableIsSet("KETRO_DIALOG_SHOTS")) {
        return GrabDialogs(qEnvironmentVariable("KETRO_DIALOG_SHOTS"));
    }
    int status = 0;
    {
        // Each test object lives in its own block, so it and its widgets are destroyed before the
        // next runs and before the application is.
        CreditorDialogTest test;
        // Both runs get the same arguments; OR-ing their results gives a nonzero status if either
        // run reported failures.
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        LargePaymentDialogTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "dialogs_creditor_test.moc"
