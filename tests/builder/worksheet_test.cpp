// The blank client worksheet: its boxes, captions and thirty rows on one page, its entry
// point and its PDF.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <map>
#include <variant>

#include "ProRptGlobs.h"
#include "ReportTestSupport.h"
#include "Worksheet.h"
#include "ketropro.h"
#include "prev1_32.h"

namespace ketro {
namespace {

using test::FindPreview;
using test::ProgramFolderScope;
using test::Watch;

// Returns the item only when the name exists and the variant holds a RectItem; a missing name and
// a name used by text or another kind of item both give null, so callers catch either with one
// check.
const RectItem* FindRect(const ReportPage& page, const QString& name) {
    const PageItem* item = page.FindItem(name);
    return item != nullptr ? std::get_if<RectItem>(item) : nullptr;
}

// Keys are exact texts, leading spaces included, so " 1" (a row number) and "1" (a month) are
// counted apart.
std::map<QString, int> TextCounts(const ReportPage& page) {
    std::map<QString, int> counts;
    for (const QString& t : page.Texts()) ++counts[t];
    return counts;
}

// Each test gets a freshly built worksheet, so no test sees another's changes; page() uses at(0),
// which throws rather than reads past an empty page list.
class WorkSheet : public ::testing::Test {
protected:
    ReportDocument doc = BuildWorkSheetReport();
    const ReportPage& page() const { return doc.pages.at(0); }
    // An empty framed box with its caption in its top-left corner in 5 point type.
    void ExpectCaptionInCorner(const QString& boxName) const {
        // ASSERT_NE in this void helper ends only the helper, not the calling test, so one missing
        // box still lets the other names in the loop be checked.
        const RectItem* box = FindRect(page(), boxName);
        ASSERT_NE(box, nullptr) << boxName.toStdString();
        // An alpha of zero means a transparent fill, which is what makes the box read as empty.
        EXPECT_EQ(box->fill.alpha(), 0) << boxName.toStdString() << " must be empty";
        EXPECT_EQ(box->border, QColor(Qt::black)) << boxName.toStdString();
        // Captions are looked up by the box name plus "Caption", e.g. "BoxDate" gives
        // "BoxDateCaption".
        const TextItem* caption = page().FindText(boxName + QStringLiteral("Caption"));
        ASSERT_NE(caption, nullptr) << boxName.toStdString();
        EXPECT_EQ(caption->font.pointSize, 5.0) << boxName.toStdString();
        EXPECT_EQ(caption->align, HAlign::Left);
        // The caption must start less than 3 points right of and below the box's top-left corner,
        // and the next check keeps it from sitting above the box's top edge.
        EXPECT_LT(caption->rect.left() - box->rect.left(), 3.0) << boxName.toStdString();
        EXPECT_LT(caption->rect.top() - box->rect.top(), 3.0) << boxName.toStdString();
        EXPECT_GE(caption->rect.top(), box->rect.top());
    }
};

TEST_F(WorkSheet, OnePortraitPageWithoutTitleFooterOrSettings) {
    // Checked first so the later page() calls, which read page 0, have a page to read.
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(doc.title.isEmpty());
    EXPECT_EQ(page().orientation, QPageLayout::Portrait);
    for (const PageItem& item : page().items) {
        const QString name = ItemName(item);
        // Item names with these prefixes belong to the footer, which this page must not carry.
        EXPECT_FALSE(name.startsWith(QStringLiteral("Bottom0")) ||
                     name.startsWith(QStringLiteral("LBottom")) ||
                     name.startsWith(QStringLiteral("RBottom")))
            << name.toStdString();
        const QRectF b = ItemBounds(item);
        // Every item's bounds must fit within 0..612 wide and 0..792 high, the portrait page in
        // points.
        EXPECT_TRUE(b.left() >= 0 && b.top() >= 0 && b.right() <= 612 && b.bottom() <= 792)
            << name.toStdString();
    }
    for (const QString& t : page().Texts()) {
        EXPECT_FALSE(t.startsWith(QStringLiteral("Date Prepared:"))) << t.toStdString();
        EXPECT_NE(t, QStringLiteral("Prepared for:"));
    }
}

TEST_F(WorkSheet, FieldsWithTheirCaptions) {
    // Texts missing from the map count as 0, so a missing caption fails as a wrong count rather
    // than a crash.
    const std::map<QString, int> counts = TextCounts(page());
    struct Case {
        const char* text;
        int count;
    };
    const std::vector<Case> cases = {
        {"Client Worksheet", 1},
        {" Date", 1},
        {" Title", 1},
        {" First Name", 1},
        {" M.I.", 1},
        {" Last Name", 1},
        {" Address", 3},
        {" Phone", 1},
        {" Fax", 1},
        {"Start Month", 1},
        {"Repayment Plan", 1},
        {"Immediate", 1},
        {"Deferred", 1},
        {"Pledge Money", 1},
        {"Creditor Name", 1},
        {"APR", 1},
        {"Starting Balance", 1},
        {"Monthly Payment", 1},
        {"Loan", 1},
        {"Y", 30},
        {"N", 30},
        {" 1", 4},
        {" 9", 4},
        {" 10", 4},
        {" 30", 4},
        {"1", 1},
        {"12", 1},
    };
    for (const Case& c : cases) {
        // " Address" appears three times, once per address box; "Y" and "N" appear thirty times,
        // once per row's loan ticks.
        const auto it = counts.find(QString::fromLatin1(c.text));
        EXPECT_EQ(it == counts.end() ? 0 : it->second, c.count) << "'" << c.text << "'";
    }
    // A " 31" would mean a row past the thirtieth.
    EXPECT_EQ(counts.count(QStringLiteral(" 31")), 0u);

    const TextItem* heading = page().FindText(QStringLiteral("QRLabelHeading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font.pointSize, 12.0);
    EXPECT_TRUE(heading->font.bold);
    // Every caption of the plan row is 10 point, the tick boxes' captions included.
    for (const char* name : {"QRLabelStartMonth", "QRLabelRepaymentPlan", "QRLabelImmediate",
                             "QRLabelDeferred", "QRLabelPledgeMoney"}) {
        const TextItem* caption = page().FindText(QString::fromLatin1(name));
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_EQ(caption->font.pointSize, 10.0) << name;
    }
    // Boxes from the first and last rows and from every group above them are sampled rather than
    // all of them.
    for (const char* box : {"BoxDate", "BoxTitle", "BoxFirstName", "BoxMI", "BoxLastName",
                            "BoxAddress1", "BoxAddress3", "BoxPhone", "BoxFax", "BoxMonth1",
                            "BoxMonth12", "Row1Name", "Row1Apr", "Row1Balance", "Row1Payment",
                            "Row30Name", "Row30Payment", "Row30LoanYes", "Row30LoanNo"}) {
        ExpectCaptionInCorner(QString::fromLatin1(box));
    }
}

TEST_F(WorkSheet, FieldsInOrderDownThePage) {
    // The heading and the date box share the top; then identity, addresses, phone and fax,
    // the plan row and the thirty debt rows, each below the one before.
    const std::vector<const char*> order = {"BoxDate",     "BoxTitle",    "BoxAddress1",
                                            "BoxAddress2", "BoxAddress3", "BoxPhone",
                                            "BoxMonth1",   "Row1Name",    "Row2Name"};
    // EXPECT_LE lets a box touch the one before it: its top may equal the previous bottom.
    for (std::size_t i = 1; i < order.size(); ++i) {
        const RectItem* above = FindRect(page(), QString::fromLatin1(order[i - 1]));
        const RectItem* below = FindRect(page(), QString::fromLatin1(order[i]));
        ASSERT_TRUE(above != nullptr && below != nullptr) << order[i];
        EXPECT_LE(above->rect.bottom(), below->rect.top()) << order[i - 1] << " / " << order[i];
    }
    // Identity boxes left to right; phone and fax halves; the date box at the right.
    const char* identity[] = {"BoxTitle", "BoxFirstName", "BoxMI", "BoxLastName"};
    // The strict EXPECT_LT requires a gap between neighbouring identity boxes.
    for (int i = 1; i < 4; ++i) {
        EXPECT_LT(FindRect(page(), QString::fromLatin1(identity[i - 1]))->rect.right(),
                  FindRect(page(), QString::fromLatin1(identity[i]))->rect.left());
    }
    const QRectF phone = FindRect(page(), QStringLiteral("BoxPhone"))->rect;
    const QRectF fax = FindRect(page(), QStringLiteral("BoxFax"))->rect;
    // Equal widths within 0.01 points, and the fax and date boxes end at the same right edge as
    // the first address box.
    EXPECT_NEAR(phone.width(), fax.width(), 0.01);
    const QRectF address = FindRect(page(), QStringLiteral("BoxAddress1"))->rect;
    EXPECT_NEAR(fax.right(), address.right(), 0.01);
    EXPECT_NEAR(FindRect(page(), QStringLiteral("BoxDate"))->rect.right(), address.right(), 0.01);

    // Small square month boxes; two small tick boxes; thirty rows down to the last.
    const QRectF month = FindRect(page(), QStringLiteral("BoxMonth5"))->rect;
    // Width equal to height within 0.01 points makes the month box square.
    EXPECT_NEAR(month.width(), month.height(), 0.01);
    for (const char* tick : {"BoxImmediate", "BoxDeferred"}) {
        const RectItem* box = FindRect(page(), QString::fromLatin1(tick));
        ASSERT_NE(box, nullptr) << tick;
        EXPECT_LE(box->rect.width(), 12.0) << tick;
    }
    // Starting at 0 means row 1 must begin below the paper's top; each later row's top must be
    // strictly below the previous row's bottom, so rows may not touch.
    double previous = 0;
    for (int row = 1; row <= 30; ++row) {
        const RectItem* name = FindRect(page(), QStringLiteral("Row%1Name").arg(row));
        ASSERT_NE(name, nullptr) << row;
        EXPECT_GT(name->rect.top(), previous) << row;
        previous = name->rect.bottom();
        const RectItem* yes = FindRect(page(), QStringLiteral("Row%1LoanYes").arg(row));
        const RectItem* no = FindRect(page(), QStringLiteral("Row%1LoanNo").arg(row));
        ASSERT_TRUE(yes != nullptr && no != nullptr) << row;
        EXPECT_LT(yes->rect.right(), no->rect.left()) << row;
    }
    // The last row's bottom must stay above 774 points (792 minus 18).
    EXPECT_LT(previous, 792.0 - 18.0);  // the last row stays clear of the paper's edge
}

// Both settings files are written first so the test can later prove their bytes were left exactly
// as they were.
TEST(PrintWorkSheetEntry, PreviewWithoutSaveAndSettingsFilesUntouched) {
    ProgramFolderScope folder;
    const std::string record = ReportSettingsRecord(DefaultReportSettings(), 0,
                                                    std::array<std::uint8_t, kRecordReserveSize>{});
    folder.Write(kReportSettingsFileName, record);
    folder.Write(kMessageFileName, "two\r\nlines\r\n");

    QString caption;
    // Starting values are the opposite of the expected ones, so if the callback never runs both
    // checks fail.
    bool hasSave = true;
    bool hasPrint = false;
    int pages = 0;
    // The callback returns false until a window found by FindPreview has a title ending in
    // "FINISHED"; then it records the title, buttons and page count and closes that window.
    Watch([&] {
        QWidget* w = FindPreview();
        if (w == nullptr || !w->windowTitle().endsWith(QStringLiteral("FINISHED")))
            return false;
        caption = w->windowTitle();
        hasSave = w->findChild<QAbstractButton*>(QStringLiteral("sbSave")) != nullptr;
        hasPrint = w->findChild<QAbstractButton*>(QStringLiteral("Print")) != nullptr;
        // The cast takes the found widget to be a TfrmPreview; AvailablePages gives the page count
        // shown.
        pages = static_cast<TfrmPreview*>(w)->AvailablePages();
        w->close();
        return true;
    });
    PrintWorkSheet();
    EXPECT_EQ(caption, QStringLiteral(" - 1 page*** FINISHED"));
    EXPECT_FALSE(hasSave);
    EXPECT_TRUE(hasPrint);
    EXPECT_EQ(pages, 1);
    // No settings are loaded, so nothing is rewritten.
    EXPECT_EQ(folder.Read(kMessageFileName), "two\r\nlines\r\n");
    EXPECT_EQ(folder.Read(kReportSettingsFileName), record);
}

// The callback accepts the active modal message box once it appears, after keeping its text.
TEST(ReportBuilderEntry, NotYetAvailableMessage) {
    ProgramFolderScope folder;
    QString text;
    Watch([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return false;
        text = box->text();
        box->accept();
        return true;
    });
    ReportBuilder('$');
    EXPECT_TRUE(text.contains(QStringLiteral("Report Builder"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("not yet available"))) << text.toStdString();
    // The entry point must leave the program folder with no files in it.
    EXPECT_TRUE(folder.Empty());
}

TEST(WorkSheetPdf, CommandLineWritesTheSamePage) {
    // pdfinfo and pdftotext read the PDF back, so the test is skipped without them.
    if (!test::HavePoppler())
        GTEST_SKIP() << "pdfinfo/pdftotext not installed";
    ProgramFolderScope folder;
    const QString pdf = folder.qpath() + QStringLiteral("/worksheet.pdf");
    // The tool runs with the scratch folder as its program folder and with every display variable
    // removed, so it must write the PDF without a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KETRO_PROGRAM_FOLDER"), folder.qpath());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const test::ToolResult r = test::RunTool(
        QStringLiteral(KETRO_CLI),
        {QStringLiteral("pdf"), QStringLiteral("worksheet"), QStringLiteral("-o"), pdf}, env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const ReportDocument doc = BuildWorkSheetReport();
    // The PDF must have as many pages as the document built in-process, which the other tests
    // require to be one.
    EXPECT_EQ(test::PdfPageCount(pdf), doc.PageCount());
    const QString text = test::PdfText(pdf);
    for (const char* t : {"Client Worksheet", "Date", "Last Name", "Start Month", "Repayment Plan",
                          "Immediate", "Deferred", "Pledge Money", "Creditor Name",
                          "Starting Balance", "Monthly Payment", "Loan", "30"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(t))) << t;
    }
    // The worksheet uses no settings: the PDF is the only file in the program folder.
    EXPECT_EQ(QDir(folder.qpath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("worksheet.pdf")});
}

}  // namespace
}  // namespace ketro
