// The File menu of the main window: New, Open, Save, Save As, Delete and exit with the save
// question and each of its answers, refused files and write errors.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PlanFile.h"
#include "mainwindow_support.h"

using namespace ketro;
using namespace ketro::testing;

namespace {

// Question shown while the plan has no file name yet; once the plan is saved, the question names
// the file instead, as in "Save changes to plan.KPF?".
const QString kQuestionNoFile = "Changes have been made.  Do you wish to save these changes?";

// A plan file of two debts written by the engine, as another session would have left it.
QString WriteOtherPlan(MainWindowFixture& f, const QString& name = "other.KPF") {
    // The plan starts in March 2020 with a pledge of 75. The opening test reads these back as
    // "Mar", "2020" and "$75", with a total balance of 150000 + 310.40 = $150,310.40.
    Plan other = NewPlan(3, 2020);
    CreditorEntry a;
    a.name = "Mortgage";
    a.apr = 5.25;
    a.balance = 150000;
    a.payment = 900;
    a.minPayment = 900;
    a.kind = kLoanMortgage;
    CreditorEntry b;
    b.name = "Gas Card";
    b.apr = 19.99;
    b.balance = 310.4;
    b.payment = 25;
    b.minPayment = 15;
    AddEntry(other.list, a);
    AddEntry(other.list, b);
    other.settings.pledge = 75;
    const QString path = f.PathOf(name);
    // qFatal ends the whole test run, because every test that uses this file would be meaningless
    // without it.
    if (!ketro::SavePlan(other, path.toStdString()))
        qFatal("cannot write the fixture plan");
    return path;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, which then fails the size and content comparisons
    // instead of crashing the test.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure, so a test never runs against a half-written fixture file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

class MainWindowFileTest : public QObject {
    Q_OBJECT
private slots:
    void newAnswersTheSaveQuestion();
    void newAsksByFileNameOnceSaved();
    void newWithoutChangesAsksNothing();
    void newKeepsReservedAreaOfLastFileOpened();
    void openAnswersTheSaveQuestion();
    void exitAnswersTheSaveQuestion();
    void saveAsAppliesTheExtensionRule();
    void saveAsConfirmsReplacingTheRenamedFile();
    void saveRefusesAnEmptyPlan();
    void foreignFileIsRefusedAndPlanKept();
    void writeErrorIsShownAndPlanStaysModified();
    void deleteAsksAndKeepsThePlan();
    void savedPlanOpensUnchanged();
};

void MainWindowFileTest::newAnswersTheSaveQuestion() {
    struct Case {
        const char* label;
        PromptButton answer;
        // A name without extension, such as "kept", must be written as kept.KPF; the fileWritten
        // check relies on that rule.
        QString saveAs;  // the save dialog's answer; empty = Cancel
        int countAfter;
        bool modifiedAfter;
        bool fileWritten;
    };
    const Case cases[] = {
        {"Cancel", kButtonCancel, {}, 1, true, false},
        {"No", kButtonNo, {}, 0, false, false},
        {"Yes, saved", kButtonYes, "kept", 0, false, true},
        {"Yes, save dialog cancelled", kButtonYes, {}, 1, true, false},
    };
    for (const Case& c : cases) {
        MainWindowFixture f;
        f.Add({"Visa", "18", "1000", "50"});
        f.prompts.Clear();
        // Only one prompt answer is queued, so the save question must be the only question New
        // asks.
        f.prompts.answers = {c.answer};
        // For "Yes, save dialog cancelled" no file dialog answer is queued, which the fixture
        // treats as Cancel, so the plan keeps its entry and stays modified.
        if (!c.saveAs.isEmpty())
            f.fileDialogs.answers = {f.PathOf(c.saveAs)};
        const bool done = f.Window().NewPlan();
        // New reports success exactly when the plan was cleared, which happens after No and after
        // a successful save.
        QVERIFY2(done == (c.countAfter == 0), c.label);
        // The question is preceded by a beep, and it must offer Yes, No and Cancel with the
        // information icon.
        QCOMPARE(PromptSequence(f.prompts), QStringList({"beep", "message:" + kQuestionNoFile}));
        QCOMPARE(f.prompts.records.back().icon, PromptIcon::Information);
        QCOMPARE(f.prompts.records.back().buttons, kButtonYes | kButtonNo | kButtonCancel);
        QVERIFY2(f.CurrentPlan().list.count == c.countAfter, c.label);
        QVERIFY2(f.CurrentPlan().modified == c.modifiedAfter, c.label);
        QVERIFY2(QFileInfo::exists(f.PathOf("kept.KPF")) == c.fileWritten, c.label);
        if (c.countAfter == 0) {
            // A cleared plan shows zero totals and an empty file name, and Save is disabled until
            // there is something to save.
            QCOMPARE(f.Text("lblTotalCount"), QString("0"));
            QCOMPARE(f.Text("lblTotalBalance"), QString("$0.00 "));
            QCOMPARE(f.Text("pnlFileName"), QString(" File:  "));
            QCOMPARE(f.Modified(), QString());
            QVERIFY(!f.Action("mnuSave")->isEnabled());
        }
    }
}

void MainWindowFileTest::newAsksByFileNameOnceSaved() {
    MainWindowFixture f;
    f.Add({"Visa", "18", "1000", "50"});
    f.Save();
    f.Add({"Amex", "15", "2000", "80"});
    f.prompts.Clear();
    f.prompts.answers = {kButtonYes};
    QVERIFY(f.Window().NewPlan());
    // The plan was saved once as plan.KPF, so the question names that file. Yes then saves to it
    // directly, which is why only the first Save As asked for a name.
    QCOMPARE(f.prompts.MessageTexts(), QStringList({"Save changes to plan.KPF?"}));
    QVERIFY(f.fileDialogs.requests.size() == 1);  // only the first Save As asked for a name
    Plan reread = NewPlan();
    QVERIFY(ketro::OpenPlan(reread, f.PathOf("plan.KPF").toStdString()).ok());
    // Reading two entries back proves the second entry was written before New cleared the window.
    QCOMPARE(reread.list.count, 2);
}

void MainWindowFileTest::newWithoutChangesAsksNothing() {
    MainWindowFixture f;
    f.Add({"Visa", "18", "1000", "50"});
    f.Save();
    f.prompts.Clear();
    QVERIFY(f.Window().NewPlan());
    QVERIFY(f.prompts.records.empty());
    QCOMPARE(f.CurrentPlan().list.count, 0);
}

void MainWindowFileTest::newKeepsReservedAreaOfLastFileOpened() {
    MainWindowFixture f;
    QByteArray bytes = ReadAll(WriteOtherPlan(f));
    // The 2000 bytes from offset 1907 get a varying pattern, so a match below cannot come from a
    // zeroed area. Byte 3907 is set to 99 separately.
    for (int i = 0; i < 2000; ++i) bytes[1907 + i] = char(i % 251);
    bytes[3907] = char(99);  // a trailer of its own
    WriteBytes(f.PathOf("reserved.KPF"), bytes);
    f.fileDialogs.answers = {f.PathOf("reserved.KPF")};
    // Opening the altered file must be accepted, and its bytes from offset 1907 must survive New
    // and the following Save As.
    QVERIFY(f.Window().OpenPlanFile());
    QVERIFY(f.Window().NewPlan());
    f.Add({"Visa", "18", "1000", "50"});
    f.fileDialogs.answers = {f.PathOf("after-new")};
    QVERIFY(f.Window().SavePlanAs());
    const QByteArray written = ReadAll(f.PathOf("after-new.KPF"));
    QCOMPARE(written.mid(1907, 2000), bytes.mid(1907, 2000));
    // After New, the four bytes at 3907 are 21 in little-endian order, not the 99 of the opened
    // file, while the bytes before them are carried over unchanged.
    QCOMPARE(written.mid(3907, 4), QByteArray("\x15\0\0\0", 4));  // trailer 21 after New
}

void MainWindowFileTest::openAnswersTheSaveQuestion() {
    struct Case {
        const char* label;
        PromptButton answer;
        QString saveAs;
        bool openDialogShown;
        bool savedFirst;
    };
    const Case cases[] = {
        {"Cancel", kButtonCancel, {}, false, false},
        {"No", kButtonNo, {}, true, false},
        {"Yes, saved", kButtonYes, "mine", true, true},
        // Open goes on to its dialog even when the save dialog was cancelled.
        {"Yes, save dialog cancelled", kButtonYes, {}, true, false},
    };
    for (const Case& c : cases) {
        MainWindowFixture f;
        const QString other = WriteOtherPlan(f);
        f.Add({"Visa", "18", "1000", "50"});
        f.prompts.Clear();
        f.prompts.answers = {c.answer};
        // The file dialog answers are consumed in order. The save dialog's answer comes first, and
        // an empty string stands for a cancelled save dialog, so that `other` always reaches the
        // open dialog.
        if (!c.saveAs.isEmpty())
            f.fileDialogs.answers.push_back(f.PathOf(c.saveAs));
        else if (c.answer == kButtonYes)
            f.fileDialogs.answers.push_back(QString());
        f.fileDialogs.answers.push_back(other);
        // Clearing the requests leaves only the dialogs shown by this Open call, so the last
        // request tells whether the open dialog appeared.
        f.fileDialogs.requests.clear();
        f.Window().OpenPlanFile();

        QCOMPARE(PromptSequence(f.prompts), QStringList({"beep", "message:" + kQuestionNoFile}));
        const auto& requests = f.fileDialogs.requests;
        const bool openShown =
            !requests.empty() && requests.back().kind == FileDialogRequest::kOpen;
        QVERIFY2(openShown == c.openDialogShown, c.label);
        QVERIFY2(QFileInfo::exists(f.PathOf("mine.KPF")) == c.savedFirst, c.label);
        if (!c.openDialogShown) {
            // After Cancel the plan on screen is untouched: the first row is still Visa and the
            // plan is still marked modified.
            QCOMPARE(f.Cell(0, 1), QString("Visa"));
            QCOMPARE(f.Modified(), QString("Modified"));
            continue;
        }
        const FileDialogRequest& open = requests.back();
        QCOMPARE(open.title, QString("Open File"));
        // The open filter differs from the Save As filter checked further down: it has a leading
        // space and no bracketed pattern.
        QCOMPARE(open.filter, QString(" Ketro Files (*.kpf)"));
        QCOMPARE(open.folder, f.Folder());
        QCOMPARE(f.Cell(0, 1), QString("Mortgage"));
        QCOMPARE(f.Cell(1, 1), QString("Gas Card"));
        // An empty third row shows that the opened plan replaced the old one instead of being
        // added to it.
        QCOMPARE(f.Cell(2, 1), QString());
        QCOMPARE(f.Pledge(), QString("$75"));
        QCOMPARE(f.Find<QComboBox>("cboxStartMonth")->currentText(), QString("Mar"));
        QCOMPARE(f.Find<QComboBox>("cboxStartYear")->currentText(), QString("2020"));
        QCOMPARE(f.Text("lblTotalBalance"), QString("$150,310.40 "));
        // The file name panel shows the base name without the .KPF extension.
        QCOMPARE(f.Text("pnlFileName"), QString(" File: other "));
        QCOMPARE(f.Modified(), QString());
        QVERIFY(f.Action("mnuSave")->isEnabled());
    }
}

void MainWindowFileTest::exitAnswersTheSaveQuestion() {
    struct Case {
        const char* label;
        PromptButton answer;
        QString saveAs;
        bool closes;
    };
    const Case cases[] = {
        {"Cancel", kButtonCancel, {}, false},
        {"No", kButtonNo, {}, true},
        {"Yes, saved", kButtonYes, "onexit", true},
        // Unlike No, a cancelled save dialog keeps the program open: the changes the user
        // asked to keep are not thrown away.
        {"Yes, save dialog cancelled", kButtonYes, {}, false},
    };
    for (const Case& c : cases) {
        MainWindowFixture f;
        f.Add({"Visa", "18", "1000", "50"});
        f.prompts.Clear();
        f.prompts.answers = {c.answer};
        if (!c.saveAs.isEmpty())
            f.fileDialogs.answers = {f.PathOf(c.saveAs)};
        // close() returns false when closing is refused, and the window then stays visible.
        const bool closed = f.Window().close();
        QVERIFY2(closed == c.closes, c.label);
        QVERIFY2(f.Window().isVisible() == !c.closes, c.label);
        // No beep before the exit question.
        QCOMPARE(PromptSequence(f.prompts), QStringList({"message:" + kQuestionNoFile}));
        // A file is written only in the "Yes, saved" case, because that is the only case with a
        // save dialog answer.
        QVERIFY2(QFileInfo::exists(f.PathOf("onexit.KPF")) == !c.saveAs.isEmpty(), c.label);
    }
    // Nothing to save: the window closes at once.
    MainWindowFixture f;
    // A fresh window has nothing to save, so it must close with no prompt records at all.
    QVERIFY(f.Window().close());
    QVERIFY(f.prompts.records.empty());
}

void MainWindowFileTest::saveAsAppliesTheExtensionRule() {
    struct Case {
        QString typed;
        QString written;
        QString planName;
    };
    const Case cases[] = {
        {"budget", "budget.KPF", " File: budget "},
        {"budget.kpf", "budget.KPF", " File: budget "},
        {"plan.txt", "plan.KPF", " File: plan "},
        {"family.2024.Kpf", "family.2024.KPF", " File: family.2024 "},
        {"ready.KPF", "ready.KPF", " File: ready "},
        // Names are the file system's UTF-8, shown as such.
        {"pl\u00e4n \u00a3", "pl\u00e4n \u00a3.KPF", " File: pl\u00e4n \u00a3 "},
    };
    for (const Case& c : cases) {
        MainWindowFixture f;
        f.Add({"Visa", "18", "1000", "50"});
        f.fileDialogs.answers = {f.PathOf(c.typed)};
        QVERIFY(f.Window().SavePlanAs());
        const FileDialogRequest& request = f.fileDialogs.requests.back();
        QCOMPARE(request.kind, FileDialogRequest::kSave);
        QCOMPARE(request.title, QString("Save File As"));
        QCOMPARE(request.filter, QString("Ketro Files [*.kpf] (*.kpf)"));
        // Unlike the open dialog, Save As passes an empty folder and a default suffix of KPF.
        QCOMPARE(request.defaultSuffix, QString("KPF"));
        QCOMPARE(request.folder, QString());
        QStringList files = QDir(f.Folder()).entryList(QDir::Files);
        // ketropgm.prf is dropped from the listing, so exactly one plan file, under the rewritten
        // name, must remain in the folder.
        files.removeAll("ketropgm.prf");
        QCOMPARE(files, QStringList({c.written}));
        // Every saved plan in these tests has this same size of 3911 bytes, whatever its entries.
        QCOMPARE(ReadAll(f.PathOf(c.written)).size(), 3911);
        // The plan adopts the rewritten path, not the name that was typed.
        QCOMPARE(QString::fromStdString(f.CurrentPlan().fileName), f.PathOf(c.written));
        QCOMPARE(f.Text("pnlFileName"), c.planName);
        QCOMPARE(f.Modified(), QString());
        // The save question names the file written.
        f.Add({"Amex", "15", "2000", "80"});
        f.prompts.Clear();
        f.prompts.answers = {kButtonCancel};
        QVERIFY(!f.Window().NewPlan());
        QCOMPARE(f.prompts.MessageTexts(), QStringList({"Save changes to " + c.written + "?"}));
    }
}

void MainWindowFileTest::saveAsConfirmsReplacingTheRenamedFile() {
    MainWindowFixture f;
    f.Add({"Visa", "18", "1000", "50"});
    WriteBytes(f.PathOf("budget.KPF"), QByteArray("keep me"));
    // The dialog only knew the name typed (budget.kpf); the renamed file exists already.
    f.fileDialogs.answers = {f.PathOf("budget.kpf")};
    f.prompts.answers = {kButtonNo};
    // The dialog could only confirm replacing the typed name, so the program asks again about
    // budget.KPF. The answer No cancels the save, leaves the old contents in place and keeps the
    // plan modified.
    QVERIFY(!f.Window().SavePlanAs());
    QCOMPARE(ReadAll(f.PathOf("budget.KPF")), QByteArray("keep me"));
    QCOMPARE(f.prompts.MessageTexts(),
             QStringList({"budget.KPF already exists.\nDo you want to replace it?"}));
    QCOMPARE(f.Modified(), QString("Modified"));

    f.fileDialogs.answers = {f.PathOf("budget.kpf")};
    f.prompts.answers = {kButtonYes};
    QVERIFY(f.Window().SavePlanAs());
    // With Yes the existing file is replaced by a full plan file.
    QCOMPARE(ReadAll(f.PathOf("budget.KPF")).size(), 3911);
}

void MainWindowFileTest::saveRefusesAnEmptyPlan() {
    MainWindowFixture f;
    // An empty plan is refused by both Save and Save As, each with its own message and beep,
    // before any file dialog opens.
    QVERIFY(!f.Window().SavePlan());
    QVERIFY(!f.Window().SavePlanAs());
    QCOMPARE(PromptSequence(f.prompts),
             QStringList({"beep", "message:There are no records to save at this time.", "beep",
                          "message:There are no records to save."}));
    QVERIFY(f.fileDialogs.requests.empty());
}

void MainWindowFileTest::foreignFileIsRefusedAndPlanKept() {
    MainWindowFixture f;
    const QByteArray valid = ReadAll(WriteOtherPlan(f));
    // A valid file is exactly 3911 bytes, so one byte fewer or one byte more must already be
    // refused.
    QCOMPARE(valid.size(), 3911);
    QByteArray upperMarker = valid;
    // Replaces the three bytes at offset 17 with upper-case "KPF", leaving the size valid so that
    // only the content differs.
    upperMarker.replace(17, 3, "KPF");
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"3910 bytes", valid.left(3910)},
        {"3912 bytes", valid + QByteArray(1, '\0')},
        {"marker in upper case", upperMarker},
        {"a text file", QByteArray("Creditor,APR,Balance\r\nVisa,18,1000\r\n")},
        {"empty", QByteArray()},
    };
    f.Add({"Visa", "18", "1000", "50"});
    f.Save();
    f.Add({"Amex", "15", "2000", "80"});
    const std::string fileBefore = f.CurrentPlan().fileName;
    for (const auto& c : cases) {
        const QString path = f.PathOf("foreign.KPF");
        WriteBytes(path, c.bytes);
        f.prompts.Clear();
        // No is queued so the save question does not write the open plan, which keeps the checks
        // on the refused open independent of saving.
        f.prompts.answers = {kButtonNo};  // do not save the open plan first
        f.fileDialogs.answers = {path};
        QVERIFY2(!f.Window().OpenPlanFile(), c.label);
        const QStringList messages = f.prompts.MessageTexts();
        // Exactly two messages appear: the save question and then the refusal, which says the plan
        // has not been changed.
        QVERIFY2(messages.size() == 2, c.label);
        QVERIFY2(messages[1].contains("is not a plan file"), qPrintable(messages[1]));
        QVERIFY2(messages[1].contains("has not been changed"), c.label);
        // After each refusal the open plan keeps its two entries, its file name, its modified mark
        // and its displayed name "plan".
        QVERIFY2(f.CurrentPlan().list.count == 2, c.label);
        QCOMPARE(f.Cell(1, 1), QString("Amex"));
        QVERIFY2(f.CurrentPlan().fileName == fileBefore, c.label);
        QCOMPARE(f.Modified(), QString("Modified"));
        QCOMPARE(f.Text("pnlFileName"), QString(" File: plan "));
    }
}

void MainWindowFileTest::writeErrorIsShownAndPlanStaysModified() {
    MainWindowFixture f;
    f.Add({"Visa", "18", "1000", "50"});
    f.fileDialogs.answers = {f.PathOf("no-such-folder/plan")};
    // Saving into a folder that does not exist fails with a single error message.
    QVERIFY(!f.Window().SavePlanAs());
    QCOMPARE(f.prompts.MessageTexts().size(), 1);
    QCOMPARE(f.prompts.records.back().icon, PromptIcon::Error);
    QCOMPARE(f.Modified(), QString("Modified"));
    // A failed Save As must not adopt the new name, so the plan still has no file name.
    QVERIFY(f.CurrentPlan().fileName.empty());

    // A failed save answering the exit question keeps the program open.
    f.prompts.Clear();
    // Yes to the exit question opens a save dialog that fails again, so the window must stay open
    // instead of losing the changes.
    f.prompts.answers = {kButtonYes};
    f.fileDialogs.answers = {f.PathOf("no-such-folder/plan")};
    QVERIFY(!f.Window().close());
    QVERIFY(f.Window().isVisible());

    // Save to the known file name once its folder has gone.
    QDir(f.Folder()).mkdir("sub");
    f.fileDialogs.answers = {f.PathOf("sub/plan")};
    QVERIFY(f.Window().SavePlanAs());
    f.Add({"Amex", "15", "2000", "80"});
    // The folder is removed after a successful save, so the next Save writes to the remembered
    // path and fails there.
    QDir(f.PathOf("sub")).removeRecursively();
    f.prompts.Clear();
    QVERIFY(!f.Window().SavePlan());
    QCOMPARE(f.prompts.MessageTexts().size(), 1);
    QCOMPARE(f.Modified(), QString("Modified"));
    // After this failure the remembered path is kept, including the .KPF extension.
    QCOMPARE(QString::fromStdString(f.CurrentPlan().fileName), f.PathOf("sub/plan.KPF"));
}

void MainWindowFileTest::deleteAsksAndKeepsThePlan() {
    MainWindowFixture f;
    f.Add({"Visa", "18", "1000", "50"});
    f.Save();
    const QString path = f.PathOf("plan.KPF");
    // Cancel comes first so the file still exists when Yes is tried; in the reverse order Cancel
    // would find nothing to delete.
    for (PromptButton answer : {kButtonCancel, kButtonYes}) {
        f.prompts.Clear();
        f.prompts.answers = {answer};
        f.fileDialogs.answers = {path};
        QCOMPARE(f.Window().DeletePlanFile(), answer == kButtonYes);
        const FileDialogRequest& request = f.fileDialogs.requests.back();
        QCOMPARE(request.kind, FileDialogRequest::kDelete);
        QCOMPARE(request.title, QString("Delete File"));
        // The delete dialog's filter has a leading space, like the open filter, and a bracketed
        // pattern, like the Save As filter.
        QCOMPARE(request.filter, QString(" Ketro Files [*.kpf] (*.kpf)"));
        QCOMPARE(PromptSequence(f.prompts),
                 QStringList({"beep", "message:Are you sure you want to delete plan.KPF"}));
        QCOMPARE(f.prompts.records.back().icon, PromptIcon::Warning);
        QCOMPARE(f.prompts.records.back().buttons, kButtonYes | kButtonCancel);
        QCOMPARE(QFileInfo::exists(path), answer != kButtonYes);
    }
    // The open plan keeps its file name; Save writes the file again.
    QCOMPARE(QString::fromStdString(f.CurrentPlan().fileName), path);
    QCOMPARE(f.CurrentPlan().list.count, 1);
    // Save writes to the remembered name even though the file was deleted, which creates it again.
    QVERIFY(f.Window().SavePlan());
    QVERIFY(QFileInfo::exists(path));
}

void MainWindowFileTest::savedPlanOpensUnchanged() {
    MainWindowFixture f;
    f.AddThree();
    auto* strategy = f.Find<QComboBox>("cboxStrategy");
    strategy->setCurrentIndex(3);
    // setCurrentIndex alone does not emit QComboBox::activated, so the signal is emitted by hand
    // as if the user had chosen the entry.
    emit strategy->activated(3);
    auto* plan = f.Find<QComboBox>("cboxRepaymentPlan");
    plan->setCurrentIndex(1);
    emit plan->activated(1);
    // The queued input answers the pledge amount prompt opened by btnPledgeMoney.
    f.prompts.inputs = {"200"};
    f.Find<QPushButton>("btnPledgeMoney")->click();
    f.fileDialogs.answers = {f.PathOf("family")};
    QVERIFY(f.Window().SavePlanAs());
    const QByteArray saved = ReadAll(f.PathOf("family.KPF"));

    // Reopen gives a fresh window, so everything checked below must come from the file.
    f.Reopen();
    f.fileDialogs.answers = {f.PathOf("family.KPF")};
    QVERIFY(f.Window().OpenPlanFile());
    // Rows come back in lowest-balance order, matching the strategy chosen before saving.
    QCOMPARE(f.Cell(0, 1), QString("Store Card"));
    QCOMPARE(f.Cell(1, 1), QString("Visa"));
    QCOMPARE(f.Cell(2, 1), QString("Car Loan"));
    QCOMPARE(f.Find<QComboBox>("cboxStrategy")->currentText(), QString("Lowest Balance First"));
    QCOMPARE(f.Find<QComboBox>("cboxStrategy")->toolTip(),
             QString("Entries sorted from lowest to highest balance"));
    QCOMPARE(f.Find<QComboBox>("cboxRepaymentPlan")->currentText(), QString("Deferred"));
    QCOMPARE(f.Find<QComboBox>("cboxRepaymentPlan")->toolTip(),
             QString("Pledge Money use deferred by one month"));
    QCOMPARE(f.Pledge(), QString("$200"));
    QCOMPARE(f.Text("lblTotalBalance"), QString("$17,171.50 "));
    QCOMPARE(f.Text("pnlFileName"), QString(" File: family "));
    QCOMPARE(f.Modified(), QString());
    // Saving again without a change writes the same bytes.
    QVERIFY(f.Window().SavePlan());
    // Saving without a change must write the same bytes, so opening and saving lose nothing.
    QCOMPARE(ReadAll(f.PathOf("family.KPF")), saved);
}

QTEST_MAIN(MainWindowFileTest)
#include "mainwindow_file_test.moc"
