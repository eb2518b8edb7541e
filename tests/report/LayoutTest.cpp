// The layout engine: page breaks, keep-together groups, header and footer on every page, the
// order of the texts and the fills behind them.

#include "ReportLayout.h"

#include <gtest/gtest.h>

namespace ketro {
namespace {

// Portrait Letter with 36 pt margins, a 50 pt header and a 40 pt footer: 630 pt for the flow.
constexpr double kHeader = 50.0;
// Together with kHeader these give kFlow = 792 - 72 - 50 - 40 = 630 points of height for body
// bands on each page.
constexpr double kFooter = 40.0;
constexpr double kFlow = 792.0 - 72.0 - kHeader - kFooter;

// One text item fills the band's full height from its top-left, so each band contributes exactly
// one text.
Band TextBand(const QString& text, double height, BandKind kind = BandKind::Detail) {
    Band band;
    band.kind = kind;
    band.height = height;
    band.AddText(QRectF(0, 0, 200, height), text, Font(9));
    return band;
}

ReportLayout MakeLayout() {
    ReportLayout layout(PageSetup::Letter(QPageLayout::Portrait, 36, 36, 36, 36));
    // The header is built per page by a callback given the page number and total count, so "Page 1
    // of 2" is filled in only once the count is known.
    layout.SetPageHeader([](int page, int count) {
        Band band;
        band.kind = BandKind::PageHeader;
        band.height = kHeader;
        band.AddText(QRectF(0, 0, 300, 20), QStringLiteral("Page %1 of %2").arg(page).arg(count),
                     Font(9), HAlign::Right, QStringLiteral("PageNumber"));
        return band;
    });
    // The footer is one fixed band, the same on every page.
    layout.SetPageFooter(TextBand(QStringLiteral("footer"), kFooter, BandKind::PageFooter));
    return layout;
}

// The texts of a page without its header and footer.
QStringList Body(const ReportPage& page) {
    QStringList texts = page.Texts();
    // Each page lists header, body and footer texts in that order, so dropping the first and last
    // leaves the body.
    texts.removeFirst();
    texts.removeLast();
    return texts;
}

QStringList Rows(int from, int to) {
    QStringList rows;
    for (int i = from; i <= to; ++i) rows << QStringLiteral("Row %1").arg(i);
    return rows;
}

TEST(ReportLayout, DetailRowsBreakPagesWithHeaderAndFooterOnEveryPage) {
    ReportLayout layout = MakeLayout();
    EXPECT_DOUBLE_EQ(layout.PageSpace(), kFlow);
    // Thirty rows of 25 points: 25 rows use 625 of the 630 points, and a 26th would need 650, so
    // it goes to page 2.
    for (int i = 1; i <= 30; ++i) layout.Add(TextBand(QStringLiteral("Row %1").arg(i), 25));
    const ReportDocument doc = layout.Finish(QStringLiteral("Rows"));

    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.title, QStringLiteral("Rows"));
    EXPECT_EQ(Body(doc.pages[0]), Rows(1, 25));  // 25 x 25 pt = 625 <= 630
    EXPECT_EQ(Body(doc.pages[1]), Rows(26, 30));
    for (int p = 0; p < 2; ++p) {
        const ReportPage& page = doc.pages[p];
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(page.Texts().front(), QStringLiteral("Page %1 of 2").arg(p + 1));
        EXPECT_EQ(page.Texts().back(), QStringLiteral("footer"));
        // The header starts on the 36-point top margin.
        EXPECT_DOUBLE_EQ(page.FindText(QStringLiteral("PageNumber"))->rect.top(), 36.0);
        // The footer sits on the bottom margin, also on the last, short page.
        EXPECT_DOUBLE_EQ(page.TextItems().back()->rect.bottom(), 792.0 - 36.0);
        // Rows run top to bottom, right under the header, on the left margin.
        const auto texts = page.TextItems();
        EXPECT_DOUBLE_EQ(texts[1]->rect.top(), 36.0 + kHeader);
        EXPECT_DOUBLE_EQ(texts[1]->rect.left(), 36.0);
        // The loop stops before the last text, the footer, which is not spaced 25 below the last
        // row.
        for (size_t i = 2; i + 1 < texts.size(); ++i)
            EXPECT_DOUBLE_EQ(texts[i]->rect.top(), texts[i - 1]->rect.top() + 25.0);
    }
}

TEST(ReportLayout, BandThatFillsTheRestExactlyStaysOnThePage) {
    ReportLayout layout = MakeLayout();
    // Seven bands of 630/7 = 90 points fill the flow exactly. The seventh must stay on page 1, so
    // the fit check allows equality, and the half-point band after it starts page 2.
    for (int i = 1; i <= 7; ++i) layout.Add(TextBand(QStringLiteral("Row %1").arg(i), kFlow / 7));
    layout.Add(TextBand(QStringLiteral("Next"), 0.5));
    const ReportDocument doc = layout.Finish({});
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(Body(doc.pages[0]), Rows(1, 7));
    EXPECT_EQ(Body(doc.pages[1]), QStringList{QStringLiteral("Next")});
}

struct KeepCase {
    const char* name;
    double usedBefore;          // height of a band placed before the group
    std::vector<double> group;  // heights; the first band is the group's header
    int repeat;                 // header bands repeated on continuation pages
    std::vector<QStringList> expectedBodies;
};

TEST(ReportLayout, KeepTogetherGroups) {
    const QString h = QStringLiteral("H");
    auto r = [](int i) { return QStringLiteral("R%1").arg(i); };
    const QString before = QStringLiteral("Before");
    // With 630 points per page, 300 used leaves 330 for a 220 group, which fits. 400 used leaves
    // 230 for a 240 group, so the group moves whole. A 920 group is taller than any page: it
    // starts a new page, fits H, R1 and R2 (620), and carries R3 with a repeated H (320) to the
    // next page.
    const std::vector<KeepCase> cases = {
        {"fits in the space left", 300, {20, 100, 100}, 1, {{before, h, r(1), r(2)}}},
        {"too tall for the space left moves whole",
         400,
         {20, 100, 100, 20},
         1,
         {{before}, {h, r(1), r(2), r(3)}}},
        {"taller than a page starts on a new page and repeats its header",
         100,
         {20, 300, 300, 300},
         1,
         {{before}, {h, r(1), r(2)}, {h, r(3)}}},
        {"taller than a page without repeating",
         100,
         {20, 300, 300, 300},
         0,
         {{before}, {h, r(1), r(2)}, {r(3)}}},
        {"taller than a page at the top of an empty page leaves no blank page",
         0,
         {20, 300, 300, 300},
         1,
         {{h, r(1), r(2)}, {h, r(3)}}},
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReportLayout layout = MakeLayout();
        // A zero usedBefore adds no band, so the group starts on an empty first page.
        if (c.usedBefore > 0)
            layout.Add(TextBand(before, c.usedBefore));
        std::vector<Band> group;
        for (size_t i = 0; i < c.group.size(); ++i)
            group.push_back(TextBand(i == 0 ? h : r(static_cast<int>(i)), c.group[i]));
        layout.AddKeepTogether(group, c.repeat);
        const ReportDocument doc = layout.Finish({});
        ASSERT_EQ(doc.PageCount(), static_cast<int>(c.expectedBodies.size()));
        for (size_t p = 0; p < c.expectedBodies.size(); ++p)
            EXPECT_EQ(Body(doc.pages[p]), c.expectedBodies[p]) << "page " << p + 1;
    }
}

TEST(ReportLayout, SpaceLeftAndForcedBreaks) {
    ReportLayout layout = MakeLayout();
    EXPECT_TRUE(layout.AtTopOfPage());
    EXPECT_DOUBLE_EQ(layout.SpaceLeft(), kFlow);
    layout.NewPage();  // at the top already: no blank page
    layout.Add(TextBand(QStringLiteral("A"), 100));
    EXPECT_DOUBLE_EQ(layout.SpaceLeft(), kFlow - 100);
    EXPECT_FALSE(layout.AtTopOfPage());
    Band forced = TextBand(QStringLiteral("B"), 10);
    forced.newPageBefore = true;
    // newPageBefore makes the band start a new page even though its 10 points would fit on the
    // first.
    layout.Add(forced);
    EXPECT_EQ(layout.CurrentPageNumber(), 2);
    // B sits on page 2, so this call is not at the top of a page and opens page 3 for C.
    layout.NewPage();
    layout.Add(TextBand(QStringLiteral("C"), 10));
    const ReportDocument doc = layout.Finish({});
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(Body(doc.pages[2]), QStringList{QStringLiteral("C")});
}

TEST(ReportLayout, BandBackgroundIsOneRectangleBehindItsTexts) {
    // Landscape Letter with margins in millimetres; the third and fourth margins are the left and
    // right ones, as the fill checks below show.
    ReportLayout layout(PageSetup::LetterMm(QPageLayout::Landscape, 12.7, 12.7, 22.55, 17.53));
    const QColor shade(0xD4, 0xFF, 0xD4);
    for (int i = 1; i <= 4; ++i) {
        Band band = TextBand(QStringLiteral("Row %1").arg(i), 14);
        // Odd rows, which are texts 0 and 2, get the shade; the others have no background and show
        // white.
        if (i % 2 == 1)
            band.background = shade;
        layout.Add(band);
    }
    const ReportDocument doc = layout.Finish({});
    ASSERT_EQ(doc.PageCount(), 1);
    const ReportPage& page = doc.pages[0];
    EXPECT_EQ(page.Size(), QSizeF(792, 612));
    const auto texts = page.TextItems();
    ASSERT_EQ(texts.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(page.FillBehind(*texts[i]), i % 2 == 0 ? shade : QColor(Qt::white)) << i;
    // The fill spans the content width in one rectangle.
    const auto* fill = std::get_if<RectItem>(&page.items.front());
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->rect.left(), 22.55 * kPointsPerMm, 1e-9);
    EXPECT_NEAR(fill->rect.right(), 792 - 17.53 * kPointsPerMm, 1e-9);
}

TEST(ReportLayout, EmptyReport) {
    ReportLayout none = MakeLayout();
    // With the second argument true, an empty layout yields no pages; without it, an empty layout
    // yields one page with only header and footer.
    EXPECT_EQ(none.Finish({}, true).PageCount(), 0);
    ReportLayout one = MakeLayout();
    const ReportDocument doc = one.Finish({});
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.pages[0].Texts(),
              (QStringList{QStringLiteral("Page 1 of 1"), QStringLiteral("footer")}));
}

TEST(ReportLayout, ItemsKeepTheirKindsNamesAndOffsets) {
    // Margins of 20, 20, 30, 30 shift every item 30 across and 20 down, as the offsets below show.
    ReportLayout layout(PageSetup::Letter(QPageLayout::Portrait, 20, 20, 30, 30));
    Band band;
    band.height = 100;
    band.AddRect(QRectF(10, 10, 50, 20), Qt::yellow, Qt::black, QStringLiteral("Box"))
        .shadowOffset = 3;
    band.AddLine(QPointF(0, 50), QPointF(100, 50), 1.0, QStringLiteral("Rule"));
    band.AddPicture(QRectF(0, 60, 10, 10), QImage(4, 4, QImage::Format_ARGB32),
                    QStringLiteral("Pic"));
    Chart chart;
    chart.points = {{QStringLiteral("Norm"), 3, Qt::red}};
    band.AddChart(QRectF(100, 0, 100, 100), chart, QStringLiteral("Chart"));
    layout.Add(band);
    const ReportPage page = layout.Finish({}).pages.at(0);
    ASSERT_EQ(page.items.size(), 4u);
    // Box (10,10,50,20) moves to (40,30); its 3-point shadow widens the bounds to 53 by 23.
    EXPECT_EQ(ItemBounds(*page.FindItem(QStringLiteral("Box"))), QRectF(40, 30, 53, 23));
    const auto* rule = std::get_if<LineItem>(page.FindItem(QStringLiteral("Rule")));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->from, QPointF(30, 70));
    EXPECT_EQ(ItemBounds(*page.FindItem(QStringLiteral("Pic"))), QRectF(30, 80, 10, 10));
    EXPECT_EQ(ItemBounds(*page.FindItem(QStringLiteral("Chart"))), QRectF(130, 20, 100, 100));
    EXPECT_EQ(page.FillAt(QPointF(50, 40)), QColor(Qt::yellow));
    // (92,52) is outside the box, which ends at 90 across and 50 down, but inside its shadow,
    // which ends at 93 and 53.
    EXPECT_EQ(page.FillAt(QPointF(92, 52)), QColor(Qt::black));  // the shadow
    // Where no item is painted, the page reads as white.
    EXPECT_EQ(page.FillAt(QPointF(300, 300)), QColor(Qt::white));
}

}  // namespace
}  // namespace ketro
