// The page header block, the "Date Prepared:" text and the page footer.

#include "ReportFrame.h"

#include <gtest/gtest.h>

namespace ketro {
namespace {

// Month and day are printed without padding, and the label is followed by two spaces. The cases
// mix one- and two-digit months and days, so any padding would show.
TEST(ReportFrame, DatePreparedTextHasNoLeadingZeros) {
    struct Case {
        QDate date;
        const char* expected;
    };
    for (const Case& c : {Case{QDate(2004, 3, 7), "Date Prepared:  3/7/2004"},
                          Case{QDate(2004, 12, 1), "Date Prepared:  12/1/2004"},
                          Case{QDate(2010, 1, 31), "Date Prepared:  1/31/2010"},
                          Case{QDate(2025, 11, 22), "Date Prepared:  11/22/2025"}})
        EXPECT_EQ(DatePreparedText(c.date).toStdString(), c.expected)
            << c.date.toString().toStdString();
}

TEST(ReportFrame, Win1252RoundTrip) {
    const std::string bytes = "\xA3 Wealth Building \xA3 \x93quoted\x94";
    // The bytes go through FromWin1252 and back through ToWin1252; equality with the starting
    // bytes checks that every character in the sample survives both directions.
    const QString text = FromWin1252(bytes);
    EXPECT_EQ(text, QStringLiteral(u"£ Wealth Building £ “quoted”"));
    EXPECT_EQ(ToWin1252(text), bytes);
}

// Four lines per side, the fourth empty. Item names in later tests follow the 1-based position, so
// leftLines[0] becomes LBottom1.
FooterContent SampleFooter() {
    FooterContent footer;
    footer.bottomLineText = QStringLiteral("This report prepared by:");
    footer.leftLines = {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
                        QString()};
    footer.rightLines = {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"),
                         QString()};
    return footer;
}

TEST(ReportFrame, BottomLineVisibility) {
    struct Case {
        bool lineVisible;
        bool textVisible;
        bool expectBottom0;
        const char* expectedText;
    };
    // Covers all four combinations of the two flags. Bottom0 and its rule Bottom0Rule exist only
    // when the line is visible; the text flag then only chooses between the caption and an empty
    // string.
    for (const Case& c : {Case{true, true, true, "This report prepared by:"},
                          Case{true, false, true, ""},  // the rule alone
                          Case{false, true, false, ""}, Case{false, false, false, ""}}) {
        SCOPED_TRACE(testing::Message() << c.lineVisible << c.textVisible);
        FooterContent footer = SampleFooter();
        footer.bottomLineVisible = c.lineVisible;
        footer.bottomLineTextVisible = c.textVisible;
        ReportPage page;
        // The band is placed at the page origin, 500 points wide, so item coordinates equal band
        // coordinates.
        PlaceBand(page, MakePageFooter(footer, 500), 0, 0, 500);
        const TextItem* bottom0 = page.FindText(QStringLiteral("Bottom0"));
        EXPECT_EQ(bottom0 != nullptr, c.expectBottom0);
        EXPECT_EQ(page.FindItem(QStringLiteral("Bottom0Rule")) != nullptr, c.expectBottom0);
        if (bottom0) {
            EXPECT_EQ(bottom0->text.toStdString(), c.expectedText);
            EXPECT_TRUE(bottom0->font.italic);
            EXPECT_DOUBLE_EQ(bottom0->font.pointSize, 7.0);
            EXPECT_DOUBLE_EQ(bottom0->rect.width(), 500.0);
            const auto* rule = std::get_if<LineItem>(page.FindItem(QStringLiteral("Bottom0Rule")));
            // The rule runs along the bottom edge of the caption and across the full 500-point
            // width.
            EXPECT_DOUBLE_EQ(rule->from.y(), bottom0->rect.bottom());
            EXPECT_DOUBLE_EQ(rule->to.x() - rule->from.x(), 500.0);
        }
    }
}

TEST(ReportFrame, FooterLinesFollowTheirFlagsAndKeepTheirRows) {
    FooterContent footer = SampleFooter();
    footer.leftVisible = {true, false, true, true};
    footer.rightVisible = {false, true, true, false};
    // The band height stays kPageFooterHeight whichever lines are hidden.
    const Band band = MakePageFooter(footer, 540);
    EXPECT_DOUBLE_EQ(band.height, kPageFooterHeight);
    ReportPage page;
    PlaceBand(page, band, 0, 0, 540);
    // Texts come row by row, left before right. Row 1 shows L1 only, row 2 R2 only, row 3 both,
    // and row 4 the visible but empty left line.
    EXPECT_EQ(page.Texts(), (QStringList{QStringLiteral("This report prepared by:"),
                                         QStringLiteral("L1"), QStringLiteral("R2"),
                                         QStringLiteral("L3"), QStringLiteral("R3"), QString()}));
    EXPECT_EQ(page.FindText(QStringLiteral("LBottom2")), nullptr);
    EXPECT_EQ(page.FindText(QStringLiteral("RBottom1")), nullptr);
    // Row k stands at the same place whatever is hidden above it; a visible empty line is
    // printed (empty) and keeps its row.
    const TextItem* l1 = page.FindText(QStringLiteral("LBottom1"));
    const TextItem* r2 = page.FindText(QStringLiteral("RBottom2"));
    const TextItem* l4 = page.FindText(QStringLiteral("LBottom4"));
    ASSERT_TRUE(l1 && r2 && l4);
    // R2 in row 2 stands one row height below L1 in row 1, even though the left line of row 2 is
    // hidden.
    EXPECT_DOUBLE_EQ(r2->rect.top() - l1->rect.top(), kFooterRowHeight);
    EXPECT_DOUBLE_EQ(l4->rect.top() - l1->rect.top(), 3 * kFooterRowHeight);
    EXPECT_EQ(r2->align, HAlign::Right);
    EXPECT_EQ(l1->align, HAlign::Left);
    EXPECT_DOUBLE_EQ(l1->font.pointSize, 8.0);
    EXPECT_LE(l4->rect.bottom(), kPageFooterHeight);
}

TEST(ReportFrame, PreparedForOnlyWithAClientName) {
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named);
        Band band;
        // When not named, the first client line is an empty string, yet Client1 is still placed
        // and the block reserves the same height.
        const ClientLines client{named ? QStringLiteral("Pat Smith") : QString(),
                                 QStringLiteral("1 Main St"), QStringLiteral("Springfield"),
                                 QString()};
        // The returned height is the block's fixed height and does not shrink when the "Prepared
        // for:" caption is left out.
        const double used = AddPreparedForBlock(band, client, QPointF(0, 10), 250);
        AddDatePrepared(band, DatePreparedText(QDate(2004, 3, 7)), QRectF(300, 10, 200, 12));
        // The height is set by hand because the helpers used here only add items to the band.
        band.height = 80;
        ReportPage page;
        PlaceBand(page, band, 0, 0, 500);
        EXPECT_EQ(page.FindText(QStringLiteral("lblPreparedFor")) != nullptr, named);
        if (named) {
            EXPECT_EQ(page.FindText(QStringLiteral("lblPreparedFor"))->text,
                      QStringLiteral("Prepared for:"));
        }
        EXPECT_EQ(page.FindText(QStringLiteral("Client2"))->text, QStringLiteral("1 Main St"));
        EXPECT_EQ(page.FindText(QStringLiteral("Client3"))->text, QStringLiteral("Springfield"));
        EXPECT_GT(page.FindText(QStringLiteral("Client4"))->rect.top(),
                  page.FindText(QStringLiteral("Client1"))->rect.top());
        EXPECT_DOUBLE_EQ(used, PreparedForBlockHeight());
        const TextItem* date = page.FindText(QStringLiteral("LblDatePrepared"));
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->text, QStringLiteral("Date Prepared:  3/7/2004"));
        // The date is right-aligned inside its 200-point box.
        EXPECT_EQ(date->align, HAlign::Right);
    }
}

}  // namespace
}  // namespace ketro
