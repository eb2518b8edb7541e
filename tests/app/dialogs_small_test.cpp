// The small dialogs: client information, interest rate, whole number, about box, and the
// pledge amount dialog.

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "About.h"
#include "ClientInfo.h"
#include "Getint.h"
#include "KglobalsPro.h"
#include "PledgeDialog.h"
#include "Prompts.h"
#include "SetInt.h"
#include "Strstuff.h"
#include "dialogs_support.h"

using namespace ketro;

// Registers ClientInfo with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH in okRule.
Q_DECLARE_METATYPE(ClientInfo)

namespace {

// Builds a ClientInfo whose seven texts are given in dialog order; every other member keeps its
// default from ClientInfo().
ClientInfo Client(const std::array<std::string, 7>& texts) {
    ClientInfo client;
    client.texts = texts;
    return client;
}

// Quotes each text so blanks and empty fields stay visible in a failure message, since QVERIFY2
// cannot print a ClientInfo by itself.
QString Describe(const ClientInfo& client) {
    QStringList parts;
    for (const auto& t : client.texts) parts << "\"" + QString::fromStdString(t) + "\"";
    return parts.join(", ");
}

// An input box whose initial text is noted, to see what the box showed.
class NotingPrompts : public ScriptedPrompts {
public:
    // One entry per input box, in the order the boxes were opened, holding the text the box
    // started with before the script answered.
    QStringList initialTexts;
    // Notes the incoming text first and then delegates, so the scripted answer and the records
    // kept by ScriptedPrompts are the same as with a plain ScriptedPrompts.
    bool InputText(QWidget* parent, const QString& title, const QString& prompt,
                   QString& text) override {
        initialTexts << text;
        return ScriptedPrompts::InputText(parent, title, prompt, text);
    }
};

}  // namespace

class ClientInfoDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dialogs_test::QuietOffscreenNotes(); }
    void cleanupTestCase() { dialogs_test::RestoreMessages(); }

    // Rows feed ApplyClientFields directly: `before` and `changedBefore` are the starting state,
    // `fields` the raw texts, and `after` and `changedAfter` what must result.
    void okRule_data() {
        QTest::addColumn<ClientInfo>("before");
        QTest::addColumn<ClientInfo>("fields");
        QTest::addColumn<bool>("changedBefore");
        QTest::addColumn<ClientInfo>("after");
        QTest::addColumn<bool>("changedAfter");
        const ClientInfo smith = Client({"Mr.", "John", "Q", "Smith", "1 Main St", "Town", ""});
        QTest::newRow("unchanged") << smith << smith << false << smith << false;
        // Leading and trailing blanks are dropped before comparing, so these fields equal smith
        // and the flag stays false.
        QTest::newRow("blanks around are dropped, nothing differs")
            << smith << Client({" Mr.", "  John  ", "Q ", "Smith", "1 Main St  ", " Town", "  "})
            << false << smith << false;
        QTest::newRow("letter case counts")
            << smith << Client({"Mr.", "John", "Q", "smith", "1 Main St", "Town", ""}) << false
            << Client({"Mr.", "John", "Q", "smith", "1 Main St", "Town", ""}) << true;
        // The flag is only ever raised: an unchanged client with the flag already set keeps it
        // set.
        QTest::newRow("a set flag stays set") << smith << smith << true << smith << true;
        QTest::newRow("new client")
            << ClientInfo() << Client({"Ms.", " Ann ", "", "Lee", "", "", "Line four"}) << false
            << Client({"Ms.", "Ann", "", "Lee", "", "", "Line four"}) << true;
        // Two blanks plus 85 letters trim to 85 letters, which are then cut to 80, so the trimming
        // comes before the cut.
        QTest::newRow("cut to 80 after trimming")
            << ClientInfo() << Client({"", "  " + std::string(85, 'a'), "", "", "", "", ""})
            << false << Client({"", std::string(80, 'a'), "", "", "", "", ""}) << true;
        // Only spaces count as blanks: a leading tab survives, and the field therefore differs
        // from the empty default.
        QTest::newRow("only blanks are trimmed, not tabs")
            << ClientInfo() << Client({"", "\tJo", "", "", "", "", ""}) << false
            << Client({"", "\tJo", "", "", "", "", ""}) << true;
    }
    // Tests the rule on OK without a dialog, so trimming and change detection can be checked row
    // by row.
    void okRule() {
        QFETCH(ClientInfo, before);
        QFETCH(ClientInfo, fields);
        QFETCH(bool, changedBefore);
        QFETCH(ClientInfo, after);
        QFETCH(bool, changedAfter);
        ClientInfo client = before;
        bool changed = changedBefore;
        ApplyClientFields(fields.texts, client, changed);
        QVERIFY2(client == after,
                 qPrintable("got " + Describe(client) + "; expected " + Describe(after)));
        QCOMPARE(changed, changedAfter);
    }

    void dialogLayout() {
        TDlgClientInfo dialog;
        QCOMPARE(dialog.windowTitle(), QString("Client Information"));
        QCOMPARE(dialog.findChild<QLabel*>("lblExplanation")->text(),
                 QString("Enter client's information as it should appear on the reports"));
        auto* title = dialog.findChild<QComboBox*>("cboxTitle");
        QVERIFY(title->isEditable());
        QStringList items;
        for (int i = 0; i < title->count(); ++i) items << title->itemText(i);
        QCOMPARE(items, QStringList({"", "Mr.", "Ms.", "Mrs.", "Mr. & Mrs."}));
        // Every line edit and combo box needs a buddy label or an accessible name.
        QVERIFY(dialogs_test::UnnamedInputs(&dialog).isEmpty());

        // Captions and tab order: title, first name, M.I., last name, lines 2 to 4, OK, Cancel.
        QStringList order;
        QStringList captions;
        // The walk starts at the title combo box and follows the focus chain.
        QWidget* w = title;
        // Nine stops: seven inputs, then OK and Cancel.
        for (int i = 0; i < 9; ++i) {
            order << w->objectName();
            // A widget's caption is whichever label names it as buddy; widgets without one, such
            // as the buttons, add no caption.
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->buddy() == w)
                    captions << label->text();
            }
            // Skips widgets that take no tab focus and the line edit inside the editable combo
            // box, whose parent is the combo box.
            do {
                w = w->nextInFocusChain();
            } while (!(w->focusPolicy() & Qt::TabFocus) || w->parentWidget() == title);
        }
        QCOMPARE(order, QStringList({"cboxTitle", "editFirstName", "editMI", "editLastName",
                                     "editLine2", "editLine3", "editLine4", "btnOK", "btnCancel"}));
        QCOMPARE(captions, QStringList({"Title", "First Name", "M.I.", "Last Name", "Line 2",
                                        "Line 3", "Line 4"}));
        // Spot-checks the first and last text fields; 80 is the same limit as the cut in the "cut
        // to 80 after trimming" row.
        for (const char* name : {"editFirstName", "editLine4"}) {
            QCOMPARE(dialog.findChild<QLineEdit*>(name)->maxLength(), 80);
        }
        // Being the default button is what lets Return in a line edit accept the dialog, as the
        // second run below relies on.
        QVERIFY(dialog.findChild<QPushButton*>("btnOK")->isDefault());
    }

    void editThroughTheDialog() {
        Plan plan;
        plan.client = Client({"Mr.", "José", "", "Smith", "", "", ""});
        // Stores the first name as the single byte 0xE9 instead of the text written above, so the
        // conversion to and from the dialog is exercised.
        plan.client.texts[kFirstName] = "Jos\xE9";  // Windows-1252
        const ClientInfo opened = plan.client;

        // Escape cancels: nothing changes.
        auto cancelled = dialogs_test::WhenModal("TDlgClientInfo", [](QWidget* dialog) {
            // Runs while EditClientInfo waits in the dialog's exec(); the watcher must be armed
            // before the call on the next statement.
            QTest::keyClicks(dialog->findChild<QLineEdit*>("editLastName"), "xyz");
            QTest::keyClick(dialog->findChild<QLineEdit*>("editLastName"), Qt::Key_Escape);
        });
        // Cancel makes EditClientInfo return false and leaves both the client and the change flag
        // as they were.
        QVERIFY(!EditClientInfo(nullptr, plan));
        QVERIFY(*cancelled);
        QVERIFY(plan.client == opened);
        QVERIFY(!plan.clientInfoChanged);

        // OK without a change leaves the flag alone.
        auto unchanged = dialogs_test::WhenModal("TDlgClientInfo", [](QWidget* dialog) {
            // The single stored byte reaches the field as the é of "José", encoded here as UTF-8.
            QCOMPARE(dialog->findChild<QLineEdit*>("editFirstName")->text(),
                     QString::fromUtf8("Jos\xC3\xA9"));
            QCOMPARE(dialog->findChild<QComboBox*>("cboxTitle")->currentText(), QString("Mr."));
            // Return in a line edit presses the default OK button.
            QTest::keyClick(dialog->findChild<QLineEdit*>("editLine2"), Qt::Key_Return);
        });
        QVERIFY(EditClientInfo(nullptr, plan));
        QVERIFY(*unchanged);
        QVERIFY(plan.client == opened);
        QVERIFY(!plan.clientInfoChanged);

        // Typed text with blanks around is stored without them.
        auto typed = dialogs_test::WhenModal("TDlgClientInfo", [](QWidget* dialog) {
            auto* title = dialog->findChild<QComboBox*>("cboxTitle");
            // Index 4 is "Mr. & Mrs.", per the item list checked in dialogLayout.
            title->setCurrentIndex(4);
            auto* line2 = dialog->findChild<QLineEdit*>("editLine2");
            QTest::keyClicks(line2, "  12 Oak Road  ");
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        QVERIFY(EditClientInfo(nullptr, plan));
        QVERIFY(*typed);
        QCOMPARE(plan.client.texts[kTitle], std::string("Mr. & Mrs."));
        QCOMPARE(plan.client.texts[kLine2], std::string("12 Oak Road"));
        // The untouched first name goes back out in its single-byte form, unchanged from what was
        // opened.
        QCOMPARE(plan.client.texts[kFirstName], std::string("Jos\xE9"));
        QVERIFY(plan.clientInfoChanged);
    }
};

class InterestRateDialogTest : public QObject {
    Q_OBJECT

private:
    // Each test run gets a fresh folder for the preferences file, removed when the test object is
    // destroyed.
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    ProgramPreferences preferences;
    // Held by pointer so that init can build a new dialog for each test and cleanup can destroy
    // it.
    std::unique_ptr<TSetInterest> dialog;

    QLineEdit* Field() { return dialog->findChild<QLineEdit*>("editInterestRate"); }
    std::filesystem::path PreferencesFile() {
        return std::filesystem::path(folder.path().toStdString()) / kPreferencesFileName;
    }

private slots:
    void initTestCase() { dialogs_test::QuietOffscreenNotes(); }
    void cleanupTestCase() { dialogs_test::RestoreMessages(); }
    // Removes any preferences file a previous test wrote, so checks that no file exists start
    // clean and each dialog starts from the default rate.
    void init() {
        std::filesystem::remove(PreferencesFile());
        prompts = ScriptedPrompts();
        preferences = ProgramPreferences();
        dialog = std::make_unique<TSetInterest>(prompts, preferences, folder.path().toStdString());
        // Fills the field from the preferences; with the defaults it shows "7.90".
        dialog->ShowStoredRate();
    }
    void cleanup() { dialog.reset(); }

    // The range is checked on the value as typed and rounding to two decimals comes after: 0.014
    // passes and becomes 0.01, while 0.0099 and 99.991 are refused although they would round into
    // range.
    void readRate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("rate");
        QTest::newRow("lowest") << "0.01" << true << 0.01;
        QTest::newRow("highest") << "99.99" << true << 99.99;
        QTest::newRow("zero") << "0" << false << 0.0;
        QTest::newRow("hundred") << "100" << false << 0.0;
        QTest::newRow("rounded up") << "12.346" << true << 12.35;
        // The half case is expected to round up, to 12.35.
        QTest::newRow("12.345 rounds up") << "12.345" << true << 12.35;
        QTest::newRow("just above highest") << "99.991" << false << 0.0;
        QTest::newRow("just below lowest") << "0.0099" << false << 0.0;
        QTest::newRow("rounds to lowest") << "0.014" << true << 0.01;
        QTest::newRow("blanks around") << " 7.9 " << true << 7.9;
        // Exponent notation is accepted, while a comma decimal, a percent sign, nan and inf are
        // all refused.
        QTest::newRow("exponent") << "1e1" << true << 10.0;
        QTest::newRow("negative") << "-5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "7.9%" << false << 0.0;
        QTest::newRow("comma decimal") << "7,9" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
    }
    // The expected rate is compared only for accepted rows; refused rows carry a placeholder 0.0.
    void readRate() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, rate);
        const std::optional<double> got = ReadInterestRate(text);
        QCOMPARE(got.has_value(), accepted);
        if (accepted)
            QCOMPARE(*got, rate);
    }

    void layoutAndStoredRate() {
        QCOMPARE(dialog->windowTitle(), QString("Set Wealth Building Interest Rate"));
        QCOMPARE(dialog->findChild<QLabel*>("lblExplanation")->text(),
                 QString("Enter the Interest Rate value you want to use when calculating the "
                         "Wealth Building portion of the Financial Profile report. This value "
                         "must be between 0.01 and 99.99."));
        QCOMPARE(dialog->findChild<QLabel*>("lblInterestRate")->text(), QString("Interest Rate:"));
        QVERIFY(dialogs_test::UnnamedInputs(dialog.get()).isEmpty());
        QCOMPARE(Field()->text(), QString("7.90"));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto* ok = dialog->findChild<QPushButton*>("btnOk");
        auto* reset = dialog->findChild<QPushButton*>("btnReset");
        auto* cancel = dialog->findChild<QPushButton*>("btnCancel");
        QCOMPARE(ok->text(), QString("Ok"));
        QCOMPARE(reset->text(), QString("Reset"));
        QCOMPARE(cancel->text(), QString("Cancel"));
        // Buttons read Ok, Reset, Cancel from left to right.
        QVERIFY(ok->x() < reset->x());
        QVERIFY(reset->x() < cancel->x());

        // Reset puts the stored rate back and the dialog stays open.
        Field()->setText("55");
        // Reset discards the typed "55", shows the stored rate again, and does not close the
        // dialog.
        QTest::mouseClick(reset, Qt::LeftButton);
        QCOMPARE(Field()->text(), QString("7.90"));
        QVERIFY(dialog->isVisible());
    }

    // Calls ConfirmOk directly, so no modal loop is needed.
    void okStoresAndWrites() {
        Field()->setText("12.346");
        QVERIFY(dialog->ConfirmOk());
        // The expected value goes through the same Real48 round trip, so the exact comparison
        // holds only for a rate stored in that form.
        QCOMPARE(preferences.WealthInterestRate(), Real48ToDouble(DoubleToReal48(12.35)));
        // A successful save shows no prompt and gives no beep.
        QCOMPARE(prompts.records.size(), size_t(0));
        const LoadedPreferences stored = LoadPreferences(folder.path().toStdString());
        QCOMPARE(stored.preferences.WealthInterestRate(), preferences.WealthInterestRate());
        // Pins the written file at 11 bytes, so any change in what is written shows up here.
        QCOMPARE(std::filesystem::file_size(PreferencesFile()), std::uintmax_t(11));
        dialog->ShowStoredRate();
        // Reopening shows the saved rate with two decimals.
        QCOMPARE(Field()->text(), QString("12.35"));
    }

    void outOfRangeWarnsAndKeepsTheDialog_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0";
        QTest::newRow("hundred") << "100";
        QTest::newRow("letters") << "abc";
    }
    // A refused entry gives exactly one beep and one warning, keeps the dialog open, leaves the
    // default rate in the preferences, and writes no file.
    void outOfRangeWarnsAndKeepsTheDialog() {
        QFETCH(QString, text);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        Field()->setText(text);
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(prompts.BeepCount(), 1);
        // The message ends in a blank, and the comparison is exact.
        QCOMPARE(prompts.MessageTexts(),
                 QStringList{"Please enter a number between 0.01 and 99.99 "});
        QCOMPARE(prompts.records.back().icon, PromptIcon::Warning);
        QCOMPARE(preferences.WealthInterestRate(), Real48ToDouble(DoubleToReal48(7.9)));
        QVERIFY(!std::filesystem::exists(PreferencesFile()));
    }

    void aFailedWriteIsReported() {
        // A folder that cannot exist makes the write fail.
        TSetInterest broken(prompts, preferences, "/nonexistent/folder/for/ketro");
        broken.findChild<QLineEdit*>("editInterestRate")->setText("5");
        // A failed write still returns true and still sets the rate in memory; only an Error
        // message reports the failure.
        QVERIFY(broken.ConfirmOk());
        QCOMPARE(prompts.MessageTexts().size(), 1);
        QCOMPARE(prompts.records.back().icon, PromptIcon::Error);
        QCOMPARE(preferences.WealthInterestRate(), Real48ToDouble(DoubleToReal48(5.0)));
    }

    void executeAndCancel() {
        // This text is never confirmed; the opening check inside the callback shows that exec
        // replaces it with the stored rate.
        Field()->setText("33");
        auto cancelled = dialogs_test::WhenModal("TSetInterest", [](QWidget* shown) {
            // Each opening shows the stored rate afresh.
            QCOMPARE(shown->findChild<QLineEdit*>("editInterestRate")->text(), QString("7.90"));
            // The typed text is thrown away by Cancel, so the stored rate stays 7.9.
            QTest::keyClicks(shown->findChild<QLineEdit*>("editInterestRate"), "44");
            QTest::mouseClick(shown->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        });
        QVERIFY(!EditInterestRate(*dialog));
        QVERIFY(*cancelled);
        QCOMPARE(preferences.WealthInterestRate(), Real48ToDouble(DoubleToReal48(7.9)));

        auto accepted = dialogs_test::WhenModal("TSetInterest", [](QWidget* shown) {
            // The result is 6.5 only if typing replaces the "7.90" shown on opening instead of
            // adding to it.
            QTest::keyClicks(shown->findChild<QLineEdit*>("editInterestRate"), "6.5");
            QTest::keyClick(shown->findChild<QLineEdit*>("editInterestRate"), Qt::Key_Return);
        });
        QVERIFY(EditInterestRate(*dialog));
        QVERIFY(*accepted);
        QCOMPARE(preferences.WealthInterestRate(), Real48ToDouble(DoubleToReal48(6.5)));
    }
};

class WholeNumberDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dialogs_test::QuietOffscreenNotes(); }
    void cleanupTestCase() { dialogs_test::RestoreMessages(); }

    void keysAndLength() {
        ScriptedPrompts prompts;
        // The field takes at most 4 characters and starts at 250.
        TGetIntDlg dialog(prompts, "Plus Amount", "Enter the amount to add", 4, 250);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* edit = dialog.findChild<QLineEdit*>("editNumber");
        QCOMPARE(dialog.windowTitle(), QString("Plus Amount"));
        QCOMPARE(dialog.findChild<QLabel*>("lblPrompt")->text(),
                 QString("Enter the amount to add"));
        QVERIFY(dialogs_test::UnnamedInputs(&dialog).isEmpty());
        QVERIFY(edit->hasFocus());
        // The starting value is selected, so the first key typed replaces it.
        QCOMPARE(edit->selectedText(), QString("250"));
        // Trace: 1 and 2 are taken, "a" beeps, "-" beeps, 3 is taken, "." beeps, 4 is taken, and 5
        // is dropped silently because the field is full, leaving 1234 and three beeps.
        QTest::keyClicks(edit, "12a-3.45");
        QCOMPARE(edit->text(), QString("1234"));  // the fifth digit does not fit
        QCOMPARE(prompts.BeepCount(), 3);         // a, -, .
        // Delete, with the text DEL that X11 gives it, edits without a beep.
        edit->setCursorPosition(0);
        // Sends the DEL character together with Key_Delete; it must count as an edit key, remove
        // the leading 1, and not beep.
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
        QApplication::sendEvent(edit, &del);
        QCOMPARE(edit->text(), QString("234"));
        QCOMPARE(prompts.BeepCount(), 3);
        QTest::keyClicks(edit, "1");
        QCOMPARE(edit->text(), QString("1234"));
        // Number() is read only after ConfirmOk has accepted the text.
        QVERIFY(dialog.ConfirmOk());
        QCOMPARE(dialog.Number(), 1234);
    }

    // Each row types into the field and presses Enter (or Escape); when OK is refused the
    // dialog stays open with a message and is then left with Escape.
    void askWholeNumber_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("finishKey");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("messages");
        // "007" gives 7; the refused rows leave `value` at its starting 250.
        QTest::newRow("ok") << "75" << int(Qt::Key_Return) << true << 75 << QStringList{};
        QTest::newRow("leading zeros")
            << "007" << int(Qt::Key_Return) << true << 7 << QStringList{};
        QTest::newRow("escape") << "75" << int(Qt::Key_Escape) << false << 250 << QStringList{};
        QTest::newRow("empty") << "" << int(Qt::Key_Return) << false << 250
                               << QStringList{"Please enter a whole number."};
        // Ten digits fit the field's limit of 10, but the value exceeds the 32-bit range, so it is
        // refused with the typed text quoted.
        QTest::newRow("too large") << "9999999999" << int(Qt::Key_Return) << false << 250
                                   << QStringList{"'9999999999' is not a valid whole number."};
    }
    void askWholeNumber() {
        QFETCH(QString, keys);
        QFETCH(int, finishKey);
        QFETCH(bool, accepted);
        QFETCH(int, number);
        QFETCH(QStringList, messages);
        ScriptedPrompts prompts;
        // The caller's variable is written only on acceptance; otherwise it keeps 250.
        std::int32_t value = 250;
        auto answered = dialogs_test::WhenModal("TGetIntDlg", [&](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("editNumber");
            // The initial text is selected on opening, so one Backspace clears it before the row's
            // keys are typed.
            QTest::keyClick(edit, Qt::Key_Backspace);  // the selected initial text goes
            QTest::keyClicks(edit, keys);
            QTest::keyClick(edit, Qt::Key(finishKey));
            // A refused OK leaves the dialog open; Escape then closes it so that AskWholeNumber
            // returns false instead of waiting.
            if (dialog->isVisible())
                QTest::keyClick(edit, Qt::Key_Escape);
        });
        QCOMPARE(AskWholeNumber(nullptr, prompts, "Plus Amount", "Amount", 10, value), accepted);
        QVERIFY(*answered);
        QCOMPARE(int(value), number);
        QCOMPARE(prompts.MessageTexts(), messages);
    }
};

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dialogs_test::QuietOffscreenNotes(); }
    void cleanupTestCase() { dialogs_test::RestoreMessages(); }

    void textsAndFocus() {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QString("About"));
        QCOMPARE(box.findChild<QLabel*>("lblProductName")->text(), QString("Ketro Professional"));
        QCOMPARE(box.findChild<QLabel*>("lblVersion")->text(), QString("Version 4.0"));
        QCOMPARE(box.findChild<QLabel*>("lblRom")->text(), QString("Rom: 3:23"));
        auto* ok = box.findChild<QPushButton*>("btnOk");
        QCOMPARE(ok->text(), QString("Ok"));
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // On opening, no push button holds the focus.
        QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget()));
        // "Rom" sits at the bottom right.
        const QRect rom = box.findChild<QLabel*>("lblRom")->geometry();
        // The right edge of "Rom" is at or past OK's right edge, and its bottom lies below OK's
        // vertical centre.
        QVERIFY(rom.right() >= ok->geometry().right());
        QVERIFY(rom.bottom() >= ok->geometry().center().y());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!box.isVisible());
        // Clicking Ok hides the box and accepts it.
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void showAboutCloses() {
        auto closed = dialogs_test::WhenModal(
            "TAboutBox", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        // Blocks in the box's exec() until the watcher presses Return.
        ShowAbout(nullptr);
        QVERIFY(*closed);
    }
};

class PledgeDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Rows change the global currency symbol, so it is put back to the dollar after each row.
    void cleanup() { SetCurrencySymbol(kDollar); }

    // Each row: the answers to the input boxes (a null string cancels) and to the Yes/No
    // questions, and what comes back.
    void askPledgeAmount_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<char>("currency");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("beeps");
        // `boxes` is how many input boxes are opened; `beeps` and `messages` cover the
        // confirmation questions and the errors.
        QTest::addColumn<int>("boxes");
        const QString large =
            " is a large amount.\n\nAre you sure you want to pledge this much "
            "extra money each and every month?";
        QTest::newRow("250 needs no question")
            << 100 << QStringList{"250"} << QList<int>{} << '$' << 250 << QStringList{} << 0 << 1;
        // Amounts above 250 ask for confirmation, and the fraction is dropped: 250.01 becomes 250
        // after Yes.
        QTest::newRow("250.01 confirmed gives 250")
            << 100 << QStringList{"250.01"} << QList<int>{kButtonYes} << '$' << 250
            << QStringList{"$250" + large} << 1 << 1;
        // Truncation, not rounding: 99.99 gives 99, which is under the limit and asks nothing.
        QTest::newRow("99.99 gives 99")
            << 0 << QStringList{"99.99"} << QList<int>{} << '$' << 99 << QStringList{} << 0 << 1;
        // A null string cancels the input box, and the starting amount comes back.
        QTest::newRow("cancel keeps") << 120 << QStringList{QString()} << QList<int>{} << '$' << 120
                                      << QStringList{} << 0 << 1;
        // No reopens the input box; cancelling that second box returns the starting 120.
        QTest::newRow("no asks again, then cancel keeps")
            << 120 << QStringList{"5000", QString()} << QList<int>{kButtonNo} << '$' << 120
            << QStringList{"$5,000" + large} << 1 << 2;
        QTest::newRow("no asks again, then a smaller amount")
            << 120 << QStringList{"5000", "200"} << QList<int>{kButtonNo} << '$' << 200
            << QStringList{"$5,000" + large} << 1 << 2;
        // Blanks and thousands commas are removed before reading, giving 1000, which then needs
        // confirmation.
        QTest::newRow("commas and blanks ignored")
            << 0 << QStringList{" 1,000 "} << QList<int>{kButtonYes} << '$' << 1000
            << QStringList{"$1,000" + large} << 1 << 1;
        // The question uses the current currency symbol, here R.
        QTest::newRow("the rand in the question")
            << 0 << QStringList{"300"} << QList<int>{kButtonYes} << 'R' << 300
            << QStringList{"R300" + large} << 1 << 1;
        // Zero is a valid pledge and replaces the starting 50.
        QTest::newRow("zero") << 50 << QStringList{"0"} << QList<int>{} << '$' << 0 << QStringList{}
                              << 0 << 1;
    }
    void askPledgeAmount() {
        QFETCH(int, start);
        QFETCH(QStringList, inputs);
        QFETCH(QList<int>, answers);
        QFETCH(char, currency);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        QFETCH(int, beeps);
        QFETCH(int, boxes);
        SetCurrencySymbol(currency);
        NotingPrompts prompts;
        for (const QString& input : inputs) prompts.inputs.push_back(input);
        for (int answer : answers) prompts.answers.push_back(PromptButton(answer));
        // Inputs and answers are used up in order, so a row with too few entries would run the
        // script dry.
        QCOMPARE(int(AskPledgeAmount(nullptr, prompts, start)), result);
        QCOMPARE(prompts.MessageTexts(), messages);
        QCOMPARE(prompts.BeepCount(), beeps);
        // Every box is titled and worded alike and starts from the amount given.
        QCOMPARE(prompts.initialTexts, QStringList(boxes, QString::number(start)));
        for (const auto& r : prompts.records) {
            if (r.kind == ScriptedPrompts::Record::kInput) {
                QCOMPARE(r.title, QString("New Pledge Money"));
                QCOMPARE(r.text, QString("Enter Pledge Money Amount"));
            } else if (r.kind == ScriptedPrompts::Record::kMessage) {
                // Every question offers exactly Yes and No.
                QCOMPARE(r.buttons, kButtonYes | kButtonNo);
            }
        }
    }

    void refusedTextAsksAgain_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "lots";
        QTest::newRow("negative") << "-20";
        // The value exceeds the 32-bit range, so it is refused like letters or a negative number.
        QTest::newRow("too large") << "3000000000";
    }
    void refusedTextAsksAgain() {
        QFETCH(QString, text);
        ScriptedPrompts prompts;
        prompts.inputs = {text, "75"};
        // Each refusal gives one message and one beep, then the box opens again and takes 75.
        QCOMPARE(int(AskPledgeAmount(nullptr, prompts, 10)), 75);
        QCOMPARE(prompts.MessageTexts().size(), 1);
        QVERIFY(!prompts.MessageTexts().front().isEmpty());
        QCOMPARE(prompts.BeepCount(), 1);
    }
};

// Pictures of the dialogs for a look by eye: KETRO_DIALOG_SHOTS=<folder> dialogs_small_test
// (under xvfb-run for the real X11 style and fonts).
static int GrabDialogs(const QString& folder) {
    ScriptedPrompts prompts;
    ProgramPreferences preferences;
    TDlgClientInfo client;
    client.Load(Client({"Mr. & Mrs.", "John", "Q", "Smith", "12 Oak Road", "Springfield", ""}));
    // The folder is never written to, because only ShowStoredRate runs and nothing is confirmed.
    TSetInterest rate(prompts, preferences, "/nonexistent");
    rate.ShowStoredRate();
    TGetIntDlg whole(prompts, "Plus Amount", "Enter the extra amount to pay each month", 6, 25);
    TAboutBox about;
    bool ok = true;
    const std::pair<QWidget*, const char*> shots[] = {{&client, "client_info"},
                                                      {&rate, "interest_rate"},
                                                      {&whole, "whole_number"},
                                                      {&about, "about"}};
    // Shows each dialog modelessly and saves a grab of it into the given folder.
    for (const auto& [widget, name] : shots) {
        widget->show();
        // Any window that is not exposed or any image that is not saved turns the result into 1,
        // while the rest are still attempted.
        ok &= QTest::qWaitForWindowExposed(widget);
        ok &= widget->grab().save(folder + "/" + name + ".png");
    }
    return ok ? 0 : 1;
}

// One binary runs five test objects in turn, with a screenshot mode as an alternative.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // If the variable is set, the tests are skipped and only the pictures are written.
    if (qEnvironmentVariableIsSet("KETRO_DIALOG_SHOTS")) {
        return GrabDialogs(qEnvironmentVariable("KETRO_DIALOG_SHOTS"));
    }
    // qExec results are combined with OR, so the exit status is nonzero if any test object failed.
    int status = 0;
    {
        // Each object lives in its own block, so it is destroyed before the next one starts; for
        // the interest rate test this also removes its temporary folder.
        ClientInfoDialogTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        InterestRateDialogTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        WholeNumberDialogTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        AboutBoxTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        PledgeDialogTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "dialogs_small_test.moc"
