// The library's entry points as the program calls them: settings files, the preview window
// and its Save, and the reports not built yet.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>

#include "ProRptGlobs.h"
#include "ReportTestSupport.h"
#include "RptFrame.h"
#include "budget.h"
#include "ketrorpp.h"
#include "prev1_32.h"

namespace ketro {
namespace {

using test::FindPreview;
using test::ProgramFolderScope;
using test::Watch;

// Each field is filled only once the preview's title ends with FINISHED. If that never happens,
// the defaults stay (empty caption, no Save button, zero pages), and the test's checks fail on
// them.
struct PreviewSeen {
    QString caption;
    bool hasSave = false;
    int pages = 0;
    // Stays empty when the report has no pages or its first page has no text item named LBottom1.
    QString lbottom1;
};

// Waits for the preview to finish generating, notes what it shows and closes it.
void CloseBudgetPreviewWhenFinished(PreviewSeen& seen) {
    Watch([&seen] {
        // Returning false keeps the watch going, so nothing is read until a preview exists and its
        // title carries the FINISHED suffix.
        QWidget* w = FindPreview();
        if (w == nullptr || !w->windowTitle().endsWith(QStringLiteral("FINISHED")))
            return false;
        seen.caption = w->windowTitle();
        seen.hasSave = w->findChild<QAbstractButton*>(QStringLiteral("sbSave")) != nullptr;
        // The window's class comes from the same header in the library and here.
        auto* preview = static_cast<TfrmPreview*>(w);
        seen.pages = preview->AvailablePages();
        // The report's own page count guards the pages[0] lookup; AvailablePages is the window's
        // count and is read separately.
        if (preview->Report().PageCount() > 0) {
            if (const TextItem* t = preview->Report().pages[0].FindText(QStringLiteral("LBottom1")))
                seen.lbottom1 = t->text;
        }
        // Closing here is why the first test can expect no preview to be left once PrintBudget has
        // returned.
        w->close();
        return true;
    });
}

// Starts from an empty program folder. The budget preview must show one page with a Save button
// and the default footer text, and it must leave the folder empty.
TEST(PrintBudgetEntry, WithoutSettingsFilesShowsDefaultsAndCreatesNoFile) {
    ProgramFolderScope folder;
    PreviewSeen seen;
    // The watcher is set up before the call because the preview is answered while PrintBudget is
    // still running.
    CloseBudgetPreviewWhenFinished(seen);
    PrintBudget();
    EXPECT_EQ(seen.caption, QStringLiteral("10-20-70 Budget - 1 page*** FINISHED"));
    EXPECT_TRUE(seen.hasSave);
    EXPECT_EQ(seen.pages, 1);
    EXPECT_EQ(seen.lbottom1, QStringLiteral("Ketro Professional 4.0"));
    EXPECT_TRUE(folder.Empty()) << "a report must not create the settings files";
    EXPECT_EQ(FindPreview(), nullptr);
}

// A saved first left footer line must reach LBottom1. The message file "abc\r\ndef\r\n" comes back
// as "abcdef\r\n": its lines are joined and one CRLF ends it.
TEST(PrintBudgetEntry, PresentSettingsFileIsPrintedAndBothFilesAreRewritten) {
    ProgramFolderScope folder;
    ReportSettings settings = DefaultReportSettings();
    settings.leftLines[0] = "Footer line saved by the builder";
    // The same string is compared after the run, so the rewritten settings file must match it byte
    // for byte.
    const std::string record =
        ReportSettingsRecord(settings, 0, std::array<std::uint8_t, kRecordReserveSize>{});
    folder.Write(kReportSettingsFileName, record);
    folder.Write(kMessageFileName, "abc\r\ndef\r\n");

    PreviewSeen seen;
    CloseBudgetPreviewWhenFinished(seen);
    PrintBudget();
    EXPECT_EQ(seen.lbottom1, QStringLiteral("Footer line saved by the builder"));
    EXPECT_EQ(folder.Read(kMessageFileName), "abcdef\r\n");
    EXPECT_EQ(folder.Read(kReportSettingsFileName), record);
}

TEST(PrintBudgetEntry, SavedPdfHoldsThePreviewsPagesAndTexts) {
    if (!test::HavePoppler())
        GTEST_SKIP() << "pdfinfo/pdftotext not installed";
    ProgramFolderScope folder;
    const QString pdf = folder.qpath() + QStringLiteral("/out/budget.pdf");
    QDir().mkpath(folder.qpath() + QStringLiteral("/out"));

    // Stage 0 waits for the finished preview and presses Save. Stage 1 fills in and accepts the
    // file dialog. Stage 2 waits for the PDF to exist and then closes the preview.
    int stage = 0;
    int previewPages = 0;
    QString proposed = QStringLiteral("(not seen)");
    ReportDocument shown;
    Watch([&] {
        QWidget* w = FindPreview();
        if (stage == 0) {
            if (w == nullptr || !w->windowTitle().endsWith(QStringLiteral("FINISHED")))
                return false;
            auto* preview = static_cast<TfrmPreview*>(w);
            previewPages = preview->AvailablePages();
            // The report is copied while the window is open, so its texts can still be compared
            // after the window has closed.
            shown = preview->Report();
            auto* save = w->findChild<QAbstractButton*>(QStringLiteral("sbSave"));
            if (save == nullptr) {
                ADD_FAILURE() << "no Save button";
                w->close();
                return true;
            }
            // The click is queued, so it and the modal dialog it opens run after this callback
            // returns rather than inside it.
            QMetaObject::invokeMethod(save, &QAbstractButton::click, Qt::QueuedConnection);
            stage = 1;
            return false;
        }
        if (stage == 1) {
            // This stays null until the Save dialog has been shown, so the check repeats until it
            // appears.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return false;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save Report"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "no file name field in the save dialog";
                dialog->reject();
                if (w != nullptr)
                    w->close();
                return true;
            }
            proposed = name->text();
            // Typed into the name field as a user would. selectFile() would leave the field
            // alone once the dialog is active (the field then has the focus), and whether
            // the platform has activated it by this tick depends on event timing.
            name->setText(pdf);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept is protected
            // If the dialog is still visible after accept, it refused the name. The failure
            // message shows both the field and the selected files so the cause can be seen.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the save dialog stayed open; name field \""
                              << name->text().toStdString() << "\", selected \""
                              << dialog->selectedFiles().join('|').toStdString() << '"';
                dialog->reject();
                if (w != nullptr)
                    w->close();
                return true;
            }
            stage = 2;
            return false;
        }
        // The dialog has closed; the preview writes the file before its loop runs again.
        if (!QFileInfo::exists(pdf) || w == nullptr)
            return false;
        // The preview is closed only after the file exists, so PrintBudget returns with the PDF
        // already written.
        w->close();
        return true;
    });
    PrintBudget();

    // The stage in the message shows where the sequence stalled when no file appeared.
    ASSERT_TRUE(QFileInfo::exists(pdf)) << "stopped at stage " << stage;
    EXPECT_EQ(proposed, QString()) << "only the financial profile sets a proposed name";
    ASSERT_EQ(previewPages, 1);
    // The PDF must have exactly the one page the preview offered.
    EXPECT_EQ(test::PdfPageCount(pdf), previewPages);
    const QString text = test::Normalised(test::PdfText(pdf));
    ASSERT_FALSE(shown.pages.empty());
    // Every nonblank text of the shown report must appear in the extracted PDF text, with the same
    // normalisation applied to both sides.
    for (const QString& t : shown.AllTexts()) {
        if (t.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(text.contains(test::Normalised(t))) << "not in the PDF: " << t.toStdString();
    }
}

// A directory stands where the message file should be, which makes it unreadable. The run must
// still show its one page, show no message, and leave the directory in place.
TEST(PrintBudgetEntry, UnreadableMessageFileIsLeftAloneAndNothingIsShown) {
    ProgramFolderScope folder;
    folder.Write(kReportSettingsFileName,
                 ReportSettingsRecord(DefaultReportSettings(), 0,
                                      std::array<std::uint8_t, kRecordReserveSize>{}));
    // A message file that cannot be read is never replaced by the default message.
    std::filesystem::create_directory(folder.path() / kMessageFileName);
    ScriptedPrompts prompts;
    PreviewSeen seen;
    CloseBudgetPreviewWhenFinished(seen);
    // This entry takes the folder and the prompts explicitly, so any message shown is captured in
    // prompts instead of opening a box.
    RunPrintBudget(folder.path(), prompts);
    EXPECT_EQ(seen.pages, 1);
    EXPECT_TRUE(prompts.MessageTexts().isEmpty()) << prompts.MessageTexts().join('|').toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / kMessageFileName));
}

// Each of these calls must show a message box that names the report and says "not yet available".
// It must open no preview and write nothing to the folder.
TEST(ReportEntryPoints, ReportsNotYetBuiltSayso) {
    struct Case {
        const char* title;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"Monthly Payment Schedule", [] { PmtBalReport(0); }},
        {"Monthly Balance Report", [] { PmtBalReport(1); }},
        {"Payoff Summary I", [] { SummaryReport(); }},
        {"Payoff Summary II", [] { SummaryReport2(); }},
        {"Personal Financial Profile", [] { WealthBuilder('$', " Plan ", 7.9); }},
        {"Debt Analysis Report", [] { DebtAnalysisReport(); }},
        {"Calculator Report", [] { CalcManagerReport(1); }},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case lets folder.Empty() judge each call on its own.
        ProgramFolderScope folder;
        QString text;
        bool previewSeen = false;
        Watch([&] {
            // The OR keeps the flag true once any poll has seen a preview, even if that preview
            // has gone by the time the box appears.
            previewSeen = previewSeen || FindPreview() != nullptr;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return false;
            text = box->text();
            // Accepting the box ends the modal wait, so c.call() can return.
            box->accept();
            return true;
        });
        c.call();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.title)))
            << c.title << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("not yet available"))) << text.toStdString();
        EXPECT_FALSE(previewSeen) << c.title;
        EXPECT_TRUE(folder.Empty()) << c.title;
    }
}

}  // namespace
}  // namespace ketro
