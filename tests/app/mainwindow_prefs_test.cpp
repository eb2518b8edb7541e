// The preference commands of the main window: background, currency and the client
// information flag, applied at creation, written at once, and surviving a new window.

#include <QDir>
#include <QFile>
#include <QMenu>

#include "GradientBg.h"
#include "mainwindow_support.h"

using namespace ketro;
using namespace ketro::testing;

namespace {

// Reads the whole preference file from the scratch folder, or returns an empty array when the file
// cannot be opened.
QByteArray PreferenceBytes(MainWindowFixture& f) {
    QFile file(f.PathOf("ketropgm.prf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Collects the texts of the checked actions in menu order. A single-item result proves that
// exactly one choice is checked.
QStringList CheckedIn(MainWindowFixture& f, const char* menu) {
    QStringList checked;
    for (QAction* action : f.Find<QMenu>(menu)->actions())
        if (action->isChecked())
            checked << action->text();
    return checked;
}

// A one-character string holding U+00A3, the pound sign.
const QString kPoundText = QString(QChar(0x00A3));

}  // namespace

// Each slot builds its own fixture, and therefore its own scratch folder and preference file.
class MainWindowPrefsTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesDefaults();
    void currencySwitchRenamesCaptionsAtOnce();
    void preferencesSurviveANewWindow();
    void automaticBackgroundByColourDepth();
    void backgroundMenuChecksOneChoice();
    void clientInfoPreferenceToggles();
    void preferenceWriteErrorIsShown();
};

// Creating the window writes an 11-byte preference file. Byte 2 (currency) is 0, byte 3 (client
// info) is 1, and byte 10 is 26, while byte 0 is 0 here and becomes 26 after a later write. The
// fixture's default colour depth of 24 resolves the background to Denim.
void MainWindowPrefsTest::firstStartWritesDefaults() {
    MainWindowFixture f;
    const QByteArray bytes = PreferenceBytes(f);
    QCOMPARE(bytes.size(), 11);
    QCOMPARE(int(uchar(bytes[0])), 0);
    QCOMPARE(int(uchar(bytes[1])), 99);  // resolved in memory only
    QCOMPARE(int(uchar(bytes[2])), 0);
    QCOMPARE(int(uchar(bytes[3])), 1);
    QCOMPARE(int(uchar(bytes[10])), 26);
    QCOMPARE(f.Window().Background(), int(kBackgroundDenim));
    QCOMPARE(int(f.Window().Preferences().background), int(kBackgroundDenim));
    QCOMPARE(int(f.Window().Preferences().byte0), 26);
    QCOMPARE(CheckedIn(f, "mnuChooseBackground"), QStringList({"Denim"}));
    QCOMPARE(CheckedIn(f, "mnuCurrencySymbol"), QStringList({"$  Dollar Sign"}));
    QVERIFY(f.Action("mnuAlwaysViewClientInfo")->isChecked());
}

void MainWindowPrefsTest::currencySwitchRenamesCaptionsAtOnce() {
    const struct {
        const char* item;
        int value;
        QString symbol;
        char passed;  // what the report builder is given
    } cases[] = {
        {"mnuRand", 2, "R", 'R'}, {"mnuPound", 1, kPoundText, '\xA3'}, {"mnuDollar", 0, "$", '$'}};
    std::string builderCalls;
    MainFormServices services;
    services.reportBuilder = [&builderCalls](char symbol) { builderCalls += symbol; };
    MainWindowFixture f(services);
    for (const auto& c : cases) {
        f.Action(c.item)->trigger();
        // Clears the record after the currency switch, so only the report builder's trigger is
        // seen.
        builderCalls.clear();
        QVERIFY(f.Action("mnuReportBuilder")->isEnabled());
        f.Action("mnuReportBuilder")->trigger();
        QCOMPARE(builderCalls, std::string(1, c.passed));
        QCOMPARE(f.Text("lblTotalBalance"), c.symbol + "0.00 ");
        QCOMPARE(f.Text("lblTotalPayment"), c.symbol + "0.00 ");
        QCOMPARE(f.Pledge(), c.symbol + "0");
        QCOMPARE(f.Text("lblTotalCount"), QString("0"));
        // Byte 2 of the file already holds the new value, so the choice is written as soon as it
        // is made.
        QCOMPARE(int(uchar(PreferenceBytes(f)[2])), c.value);
        QCOMPARE(CheckedIn(f, "mnuCurrencySymbol").size(), 1);
        QVERIFY(f.Action(c.item)->isChecked());
    }
    // Later texts use the new symbol too, and the plan is not marked modified.
    f.Action("mnuRand")->trigger();
    f.prompts.inputs = {"1250"};
    f.prompts.answers = {kButtonYes};
    f.Find<QPushButton>("btnPledgeMoney")->click();
    QCOMPARE(f.Pledge(), QString("R1,250"));
    f.Add({"Visa", "18", "1000", "50"});
    QCOMPARE(f.Text("lblTotalBalance"), QString("R1,000.00 "));
    f.Save();
    f.Action("mnuPound")->trigger();
    QCOMPARE(f.Text("lblTotalPayment"), kPoundText + "50.00 ");
    QCOMPARE(f.Modified(), QString());
}

// Plum, the pound and switching client info off from its default of on all reach the file. The
// reopened window reads them back into its menus and labels and into the global CurrencySymbol().
void MainWindowPrefsTest::preferencesSurviveANewWindow() {
    MainWindowFixture f;
    f.Action("mnuBackgroundPlum")->trigger();
    f.Action("mnuPound")->trigger();
    f.Action("mnuAlwaysViewClientInfo")->trigger();
    const QByteArray bytes = PreferenceBytes(f);
    QCOMPARE(bytes.size(), 11);
    QCOMPARE(int(uchar(bytes[0])), 26);
    QCOMPARE(int(uchar(bytes[1])), int(kBackgroundPlum));
    QCOMPARE(int(uchar(bytes[2])), 1);
    QCOMPARE(int(uchar(bytes[3])), 0);

    f.Reopen();
    QCOMPARE(f.Window().Background(), int(kBackgroundPlum));
    QCOMPARE(CheckedIn(f, "mnuChooseBackground"), QStringList({"Plum"}));
    QCOMPARE(CheckedIn(f, "mnuCurrencySymbol"), QStringList({kPoundText + "  Pound Sign"}));
    QVERIFY(!f.Action("mnuAlwaysViewClientInfo")->isChecked());
    QVERIFY(!f.Window().Preferences().AlwaysViewClientInfo());
    QCOMPARE(f.Pledge(), kPoundText + "0");
    QCOMPARE(f.Text("lblTotalBalance"), kPoundText + "0.00 ");
    QCOMPARE(CurrencySymbol(), kPound);
}

// Depths of 15 or less resolve to no background, while 16 and 24 resolve to Denim. The picture
// widget is visible only when a background is shown, and the first later preference write, here
// the Rand switch, stores the resolved value.
void MainWindowPrefsTest::automaticBackgroundByColourDepth() {
    const struct {
        int depth;
        int shown;
    } cases[] = {{8, kBackgroundNone},
                 {15, kBackgroundNone},
                 {16, kBackgroundDenim},
                 {24, kBackgroundDenim}};
    for (const auto& c : cases) {
        MainFormServices services;
        services.colourDepth = c.depth;
        MainWindowFixture f(services);
        QCOMPARE(f.Window().Background(), c.shown);
        // Resolved in memory; the file keeps 99 until the next preference is written.
        QCOMPARE(int(f.Window().Preferences().background), c.shown);
        QCOMPARE(int(uchar(PreferenceBytes(f)[1])), 99);
        QCOMPARE(f.Find<TBackgroundPicture>("imgBackground")->isVisible(),
                 c.shown != kBackgroundNone);
        f.Action("mnuRand")->trigger();
        QCOMPARE(int(uchar(PreferenceBytes(f)[1])), c.shown);
    }
}

// Goes through each background item in turn. Only that item ends up checked, its value is written
// to byte 1 and the picture is hidden for None (0); for the others, the picture matches the
// widget's size and one middle-row pixel equals BackgroundRowColour for that row.
void MainWindowPrefsTest::backgroundMenuChecksOneChoice() {
    MainWindowFixture f;
    auto* picture = f.Find<TBackgroundPicture>("imgBackground");
    const struct {
        const char* item;
        int value;
    } cases[] = {{"mnuBackgroundMint", 2}, {"mnuBackgroundSlate", 3},  {"mnuBackgroundCoffee", 4},
                 {"mnuBackgroundDusk", 5}, {"mnuBackgroundForest", 6}, {"mnuBackgroundPlum", 7},
                 {"mnuBackgroundNone", 0}, {"mnuBackgroundDenim", 1}};
    for (const auto& c : cases) {
        f.Action(c.item)->trigger();
        QCOMPARE(f.Window().Background(), c.value);
        QCOMPARE(CheckedIn(f, "mnuChooseBackground"), QStringList({BackgroundCaption(c.value)}));
        QCOMPARE(int(uchar(PreferenceBytes(f)[1])), c.value);
        QCOMPARE(picture->isVisible(), c.value != 0);
        if (c.value != 0) {
            const QImage& image = picture->Picture();
            QCOMPARE(image.size(), picture->size());
            const int middle = image.height() / 2;
            QCOMPARE(image.pixelColor(5, middle).rgb(),
                     BackgroundRowColour(c.value, image.height(), middle).rgb());
        }
    }
    // Background changes never mark the plan modified.
    QCOMPARE(f.Modified(), QString());
}

// The item starts checked because the default is on, so the three triggers give off, on, off. Each
// toggle is written to byte 3 and reflected in memory.
void MainWindowPrefsTest::clientInfoPreferenceToggles() {
    MainWindowFixture f;
    QAction* item = f.Action("mnuAlwaysViewClientInfo");
    for (int expected : {0, 1, 0}) {
        item->trigger();
        QCOMPARE(item->isChecked(), expected == 1);
        QCOMPARE(int(uchar(PreferenceBytes(f)[3])), expected);
        QCOMPARE(f.Window().Preferences().AlwaysViewClientInfo(), expected == 1);
    }
}

// With a directory in its place, the preference file cannot be written, which produces exactly one
// error message. The Rand choice still applies in memory, so the pledge reads "R0".
void MainWindowPrefsTest::preferenceWriteErrorIsShown() {
    MainWindowFixture f;
    // A folder in the place of the file: the file cannot be replaced.
    QFile::remove(f.PathOf("ketropgm.prf"));
    QVERIFY(QDir(f.Folder()).mkdir("ketropgm.prf"));
    f.Action("mnuRand")->trigger();
    QCOMPARE(f.prompts.MessageTexts().size(), 1);
    QCOMPARE(f.prompts.records.back().icon, PromptIcon::Error);
    // The choice still holds for this run.
    QCOMPARE(f.Pledge(), QString("R0"));
}

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(MainWindowPrefsTest)
#include "mainwindow_prefs_test.moc"
