// PDF output of the budget sheet, directly and through `ketro pdf budget`.

#include <gtest/gtest.h>

#include <QDir>

#include "ProRptGlobs.h"
#include "ReportOutput.h"
#include "ReportTestSupport.h"
#include "budget.h"

namespace ketro {
namespace {

using test::ProgramFolderScope;

// Passes when the PDF has as many pages as doc and contains each of doc's nonblank texts, compared
// after normalising both sides.
void ExpectPdfHolds(const QString& pdf, const ReportDocument& doc) {
    EXPECT_EQ(test::PdfPageCount(pdf), doc.PageCount());
    const QString text = test::Normalised(test::PdfText(pdf));
    for (const QString& t : doc.AllTexts()) {
        if (t.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(text.contains(test::Normalised(t))) << "not in the PDF: " << t.toStdString();
    }
}

TEST(BudgetPdf, WrittenFileHoldsTheLaidOutPage) {
    if (!test::HavePoppler())
        GTEST_SKIP() << "pdfinfo/pdftotext not installed";
    ProgramFolderScope folder;
    // This builds the report from default settings and writes it directly, without the preview or
    // the program folder's files.
    const ReportDocument doc = BuildBudgetReport(DefaultReportSettings());
    const QString pdf = folder.qpath() + QStringLiteral("/budget.pdf");
    QString error;
    // On failure, error holds the reason, and it is printed with the assertion.
    ASSERT_TRUE(WriteReportPdf(doc, pdf, &error)) << error.toStdString();
    ExpectPdfHolds(pdf, doc);
}

// Runs the command-line tool against a folder holding a settings record with a custom right footer
// line. The PDF must carry that line, and both files must stay byte for byte as written, unlike
// the preview run, which rewrites the message file.
TEST(BudgetPdf, CommandLineUsesTheSavedFooterAndWritesNoSettingsFile) {
    if (!test::HavePoppler())
        GTEST_SKIP() << "pdfinfo/pdftotext not installed";
    ProgramFolderScope folder;
    ReportSettings settings = DefaultReportSettings();
    settings.rightLines[3] = "Footer text from the settings file";
    const std::string record =
        ReportSettingsRecord(settings, 0, std::array<std::uint8_t, kRecordReserveSize>{});
    folder.Write(kReportSettingsFileName, record);
    folder.Write(kMessageFileName, "two\r\nlines\r\n");

    // The space in the name checks that a path with a space reaches the tool as one argument.
    const QString pdf = folder.qpath() + QStringLiteral("/cli budget.pdf");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This points the tool at the test folder so it reads the settings record written above.
    env.insert(QStringLiteral("KETRO_PROGRAM_FOLDER"), folder.qpath());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the tool must manage headless by itself
    const test::ToolResult r = test::RunTool(
        QStringLiteral(KETRO_CLI),
        {QStringLiteral("pdf"), QStringLiteral("budget"), QStringLiteral("-o"), pdf}, env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The expected document is built from the same settings, so the PDF must match the saved
    // footer and not the defaults.
    ExpectPdfHolds(pdf, BuildBudgetReport(settings));
    EXPECT_TRUE(test::PdfText(pdf).contains(QStringLiteral("Footer text from the settings file")));
    EXPECT_EQ(folder.Read(kReportSettingsFileName), record);
    EXPECT_EQ(folder.Read(kMessageFileName), "two\r\nlines\r\n");
}

// Usage errors (a missing report name or output, an unknown report, an extra word) must exit with
// 2. A folder that cannot be written to must exit with 1. Every case must print an error starting
// with "ketro: ".
TEST(BudgetPdf, CommandLineErrors) {
    ProgramFolderScope folder;
    struct Case {
        QStringList args;
        int exitCode;
    };
    const QString missingFolder = folder.qpath() + QStringLiteral("/no/such/folder/x.pdf");
    const std::vector<Case> cases = {
        {{QStringLiteral("pdf")}, 2},
        {{QStringLiteral("pdf"), QStringLiteral("budget")}, 2},
        {{QStringLiteral("pdf"), QStringLiteral("budget"), QStringLiteral("-o")}, 2},
        {{QStringLiteral("pdf"), QStringLiteral("payments"), QStringLiteral("-o"),
          QStringLiteral("x.pdf")},
         2},
        {{QStringLiteral("pdf"), QStringLiteral("budget"), QStringLiteral("worksheet"),
          QStringLiteral("-o"), QStringLiteral("x.pdf")},
         2},
        {{QStringLiteral("pdf"), QStringLiteral("budget"), QStringLiteral("-o"), missingFolder}, 1},
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KETRO_PROGRAM_FOLDER"), folder.qpath());
    for (const Case& c : cases) {
        const test::ToolResult r = test::RunTool(QStringLiteral(KETRO_CLI), c.args, env);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("ketro: "))) << r.err.toStdString();
    }
    // Neither the path in the missing folder nor x.pdf in the program folder may exist after these
    // failures.
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    EXPECT_FALSE(QFileInfo::exists(folder.qpath() + QStringLiteral("/x.pdf")));
}

}  // namespace
}  // namespace ketro
