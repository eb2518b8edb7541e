// PDF and printer output: a real file checked with pdfinfo and pdftotext (poppler-utils).

#include "ReportFrame.h"
#include "ReportOutput.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ketro {
namespace {

// Runs a tool and returns its standard output. A start failure, a run longer than 30 seconds or a
// non-zero exit all yield an empty string, which callers then see as no pages or no words.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Both tools are needed, and the tests that read the written PDF skip themselves when either is
// absent.
bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Page sizes as pdfinfo reports them, e.g. "612 x 792".
QStringList PageSizes(const QString& pdf) {
    // Pages 1 to 99 are requested so pdfinfo prints a size line for each page rather than only the
    // first.
    const QString info =
        RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QStringLiteral("99"), pdf});
    QStringList sizes;
    static const QRegularExpression line(
        QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    for (auto it = line.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes << QStringLiteral("%1 x %2")
                     .arg(m.captured(1).toDouble())
                     .arg(m.captured(2).toDouble());
    }
    return sizes;
}

// The words of a page with their boxes, from pdftotext -bbox.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};
std::vector<std::vector<Word>> Words(const QString& pdf) {
    const QString html =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<std::vector<Word>> pages;
    // The pattern matches either the start of a page element or a word with its four coordinates.
    // A page match opens a new inner list, and each word is added to the latest page.
    static const QRegularExpression word(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.emplace_back();
            continue;
        }
        pages.back().push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return pages;
}

// Returns the first word with exactly this text, or null. pdftotext splits text into words, so
// multi-word texts are looked up one word at a time.
const Word* Find(const std::vector<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

ReportDocument SampleReport() {
    ReportLayout portrait(PageSetup::Letter(QPageLayout::Portrait, 36, 36, 36, 36));
    FooterContent footer;
    footer.bottomLineText = QStringLiteral("This report prepared by:");
    footer.leftLines = {QStringLiteral("Ketro Professional 4.0"), {}, {}, {}};
    footer.rightLines = {QStringLiteral("Phone: 555-0100"), {}, {}, {}};
    // The footer is built for the content width, 612 - 72 = 540 points.
    portrait.SetPageFooter(MakePageFooter(footer, portrait.Setup().ContentWidth()));
    Band title;
    title.height = 40;
    title.AddText(QRectF(0, 0, 540, 20), QStringLiteral("Payoff Summary Report"), Font(14, true),
                  HAlign::Center);
    // The right-aligned box ends 464 points into the content area, so the word's right edge should
    // land at 36 + 464 = 500 on the page.
    title.AddText(QRectF(0, 20, 464, 14), QStringLiteral("RightEdge"), Font(10), HAlign::Right);
    portrait.Add(title);
    Band row;
    row.height = 14;
    row.background = QColor(0xD4, 0xFF, 0xD4);
    row.AddText(QRectF(4, 0, 200, 14), QStringLiteral("Alpha"), Font(9));
    portrait.Add(row);
    // The document's title comes from this call; the landscape page appended below keeps it.
    ReportDocument doc = portrait.Finish(QStringLiteral("Sample"));

    ReportLayout landscape(PageSetup::Letter(QPageLayout::Landscape, 36, 36, 36, 36));
    Band wide;
    wide.height = 20;
    wide.AddText(QRectF(0, 0, 720, 20), QStringLiteral("Landscape"), Font(12));
    landscape.Add(wide);
    // Only the landscape layout's first page is taken, giving a two-page document whose pages
    // differ in orientation.
    doc.pages.push_back(landscape.Finish({}).pages.front());
    return doc;
}

TEST(ReportPdf, WritesEveryPageWithItsOrientationAndTexts) {
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    ASSERT_TRUE(WriteReportPdf(SampleReport(), path, &error)) << error.toStdString();

    EXPECT_EQ(PageSizes(path),
              (QStringList{QStringLiteral("612 x 792"), QStringLiteral("792 x 612")}));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Sample"))))
        << info.toStdString();

    const auto pages = Words(path);
    ASSERT_EQ(pages.size(), 2u);
    // Text lands where the layout put it: the engine measures at a fixed resolution and the
    // PDF draws at its own, so the edges agree to a fraction of a point.
    const Word* right = Find(pages[0], QStringLiteral("RightEdge"));
    ASSERT_NE(right, nullptr);
    EXPECT_NEAR(right->xMax, 36 + 464, 0.6);
    const Word* alpha = Find(pages[0], QStringLiteral("Alpha"));
    ASSERT_NE(alpha, nullptr);
    EXPECT_NEAR(alpha->xMin, 36 + 4, 0.6);
    const Word* payoff = Find(pages[0], QStringLiteral("Payoff"));
    const Word* report = Find(pages[0], QStringLiteral("Report"));
    ASSERT_TRUE(payoff && report);
    // Averaging the left edge of the first word and the right edge of the last finds the centred
    // title's midpoint, which should sit at half the 612-point paper width.
    EXPECT_NEAR((payoff->xMin + report->xMax) / 2.0, 306.0, 0.6);  // centred on the paper
    EXPECT_NE(Find(pages[0], QStringLiteral("555-0100")), nullptr);
    const Word* phone = Find(pages[0], QStringLiteral("555-0100"));
    EXPECT_NEAR(phone->xMax, 612 - 36, 0.6);
    // pdftotext measures y from the top, so a value above 700 of 792 places the phone number in
    // the footer.
    EXPECT_GT(phone->yMin, 700);
    EXPECT_NE(Find(pages[1], QStringLiteral("Landscape")), nullptr);
}

TEST(ReportPdf, FailuresAreReportedAndKeepTheOldFile) {
    QTemporaryDir dir;
    QString error;
    const QString missingDir = dir.filePath(QStringLiteral("no/such/folder/report.pdf"));
    // The folder does not exist, so writing fails and the message names the file.
    EXPECT_FALSE(WriteReportPdf(SampleReport(), missingDir, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("report.pdf"))) << error.toStdString();

    const QString existing = dir.filePath(QStringLiteral("old.pdf"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    error.clear();
    // A document with no pages is refused, and the read below shows the existing file still holds
    // its old contents.
    EXPECT_FALSE(WriteReportPdf(ReportDocument{}, existing, &error));  // no pages
    EXPECT_FALSE(error.isEmpty());
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old contents"));
}

TEST(ReportPdf, PrinterGetsThePageRangeAndCopies) {
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    ReportDocument doc = SampleReport();
    // Copying the first page makes pages 1 and 3 portrait and page 2 landscape, so each range
    // yields a distinct list of sizes.
    doc.pages.push_back(doc.pages.front());  // 3 pages: portrait, landscape, portrait
    struct Case {
        int from, to, copies;
        QStringList sizes;
    };
    const QString p = QStringLiteral("612 x 792");
    const QString l = QStringLiteral("792 x 612");
    // A range of 0 to 0 prints every page. Pages count from 1, so 2..3 gives landscape then
    // portrait, and two copies of page 2 give it twice.
    for (const Case& c : {Case{0, 0, 1, {p, l, p}}, Case{2, 3, 1, {l, p}}, Case{2, 2, 2, {l, l}}}) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to << " x" << c.copies);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
        printer.setFromTo(c.from, c.to);
        printer.setCopyCount(c.copies);
        QString error;
        ASSERT_TRUE(PrintReport(printer, doc, &error)) << error.toStdString();
        EXPECT_EQ(PageSizes(printer.outputFileName()), c.sizes);
    }
}

}  // namespace
}  // namespace ketro
