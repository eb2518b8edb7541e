// The 10-20-70 budget sheet as laid out: its fixed texts, boxes, colours and footer.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <variant>

#include "ProRptGlobs.h"
#include "budget.h"

namespace ketro {
namespace {

// Looks up an item by name and returns it only when the item holds a RectItem; a text item or a
// missing name gives null.
const RectItem* FindRect(const ReportPage& page, const QString& name) {
    const PageItem* item = page.FindItem(name);
    return item != nullptr ? std::get_if<RectItem>(item) : nullptr;
}

// Footer items are recognised by name prefix alone, so Bottom0Rule counts as footer along with
// Bottom0 and every LBottom and RBottom item.
bool IsFooterItem(const QString& name) {
    return name.startsWith(QStringLiteral("Bottom0")) ||
           name.startsWith(QStringLiteral("LBottom")) || name.startsWith(QStringLiteral("RBottom"));
}

// The texts of everything but the footer.
QStringList BodyTexts(const ReportPage& page) {
    QStringList texts;
    // Keeps page order, so BodyTexts of two pages compare as ordered lists.
    for (const TextItem* t : page.TextItems()) {
        if (!IsFooterItem(t->name))
            texts << t->text;
    }
    return texts;
}

double FooterTop(const ReportPage& page) {
    // Starts at the page height, so a page without footer items gives the full height, 792 here.
    // Otherwise the result is the smallest top of any footer item's bounds.
    double top = page.Size().height();
    for (const PageItem& item : page.items) {
        if (IsFooterItem(ItemName(item)))
            top = std::min(top, ItemBounds(item).top());
    }
    return top;
}

class BudgetSheet : public ::testing::Test {
protected:
    // Each test builds its own document from the default settings. page() uses at(), so it throws
    // rather than reading past an empty page list.
    ReportDocument doc = BuildBudgetReport(DefaultReportSettings());
    const ReportPage& page() const { return doc.pages.at(0); }
};

TEST_F(BudgetSheet, IsOneLetterPortraitPageTitledForThePreview) {
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.title, QStringLiteral("10-20-70 Budget"));
    EXPECT_EQ(page().orientation, QPageLayout::Portrait);
    // 612 by 792 points is the portrait letter size.
    EXPECT_EQ(page().Size(), QSizeF(612, 792));
    // No page header block: the sheet holds no plan or client data.
    for (const QString& text : page().Texts()) {
        EXPECT_FALSE(text.startsWith(QStringLiteral("Date Prepared:"))) << text.toStdString();
        EXPECT_NE(text, QStringLiteral("Prepared for:"));
    }
}

TEST_F(BudgetSheet, FixedTextsWithTheirFonts) {
    struct Case {
        const char* text;
        double pointSize;
        bool bold;
    };
    const std::vector<Case> cases = {
        {"Setting Up A 10-20-70 Budget", 28, true},
        {"10% SAVINGS", 12, true},
        {"20% SPENDING", 12, true},
        {"70% LIVING EXPENSES", 12, true},
        {"Fixed expenses include:", 9, true},
        {"Mortgage", 9, false},
        {"Insurance", 9, false},
        {"Car Loans, etc.", 9, false},
        {"Variable expenses are contollable and include:", 9, true},
        {"Phone", 9, false},
        {"Cable Television", 9, false},
        {"Groceries", 9, false},
        {"Magazine Subscriptions", 9, false},
        {"Credit Cards, etc.", 9, false},
        {"Start Now!", 9, true},
        {"Track Expenses!", 9, true},
        {"Review!", 9, true},
        {"Adjust Priorities!", 9, true},
        {"If you are having difficulties with the 10-20-70 budget, adjust the numbers.  Perhaps "
         "your situation requires a 10-15-75 budget or a 5-15-80 budget.",
         10, true},
    };
    // If a text occurs more than once, the last matching item is the one checked.
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const TextItem* found = nullptr;
        for (const TextItem* t : page().TextItems()) {
            if (t->text == text)
                found = t;
        }
        ASSERT_NE(found, nullptr) << "missing: " << c.text;
        EXPECT_EQ(found->font.pointSize, c.pointSize) << c.text;
        EXPECT_EQ(found->font.bold, c.bold) << c.text;
    }
    // The closing sentence is found here by item name, separately from the text search above, and
    // must be centred.
    const TextItem* closing = page().FindText(QStringLiteral("QRLabelClosing"));
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->align, HAlign::Center);
}

TEST_F(BudgetSheet, ThreeFramedColumnsWithColouredBarsAndShadows) {
    struct Case {
        const char* name;
        const char* heading;
        QColor bar;  // stored as 0x00BBGGRR
    };
    // The name in each case is the suffix shared by the Box and Heading items of one column, such
    // as BoxSavings and HeadingSavings.
    const std::vector<Case> cases = {
        {"Savings", "10% SAVINGS", QColor(0xDE, 0xDC, 0xD6)},
        {"Spending", "20% SPENDING", QColor(0xC0, 0xE9, 0xF3)},
        {"Living", "70% LIVING EXPENSES", QColor(0xCE, 0xDD, 0xCF)},
    };
    std::vector<QRectF> boxes;
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const RectItem* box = FindRect(page(), QStringLiteral("Box") + name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_GT(box->shadowOffset, 0.0) << c.name;
        EXPECT_EQ(box->shadowColor, QColor(Qt::black)) << c.name;
        EXPECT_EQ(box->border, QColor(Qt::black)) << c.name;
        const TextItem* heading = page().FindText(QStringLiteral("Heading") + name);
        ASSERT_NE(heading, nullptr) << c.name;
        EXPECT_EQ(heading->text, QString::fromLatin1(c.heading));
        // FillBehind gives the colour painted under the heading, which must be that column's bar
        // colour. The heading's centre must also lie inside its box.
        EXPECT_EQ(page().FillBehind(*heading), c.bar) << c.name;
        EXPECT_TRUE(box->rect.contains(heading->rect.center())) << c.name;
        boxes.push_back(box->rect);
    }
    // Equal widths and heights, side by side from left to right, not overlapping.
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_DOUBLE_EQ(boxes[i].width(), boxes[0].width());
        EXPECT_DOUBLE_EQ(boxes[i].height(), boxes[0].height());
        EXPECT_DOUBLE_EQ(boxes[i].top(), boxes[0].top());
        // Each box must start more than 4 points to the right of the previous box's right edge.
        EXPECT_GT(boxes[i].left(), boxes[i - 1].right() + 4.0);  // room for the shadow
    }
    // The body text under each bar is on white.
    for (const char* item : {"Mortgage", "Groceries"}) {
        for (const TextItem* t : page().TextItems()) {
            if (t->text == QString::fromLatin1(item)) {
                EXPECT_EQ(page().FillBehind(*t), QColor(Qt::white)) << item;
            }
        }
    }
}

TEST_F(BudgetSheet, FourHabitBoxesZigzagBelowTheColumnsAndTheSentenceCloses) {
    const RectItem* column = FindRect(page(), QStringLiteral("BoxSavings"));
    ASSERT_NE(column, nullptr);
    std::vector<QRectF> tips;
    for (int i = 1; i <= 4; ++i) {
        const RectItem* tip = FindRect(page(), QStringLiteral("Tip%1").arg(i));
        ASSERT_NE(tip, nullptr) << i;
        EXPECT_GT(tip->shadowOffset, 0.0) << i;
        EXPECT_EQ(tip->border, QColor(Qt::black)) << i;
        tips.push_back(tip->rect);
    }
    EXPECT_GT(tips[0].top(), column->rect.bottom());
    // Each tip box starts below the one before. Tips 1 and 3 share a left edge, as do tips 2 and
    // 4, which sit further right; this gives the zigzag.
    for (std::size_t i = 1; i < tips.size(); ++i) EXPECT_GT(tips[i].top(), tips[i - 1].bottom());
    EXPECT_DOUBLE_EQ(tips[0].left(), tips[2].left());
    EXPECT_DOUBLE_EQ(tips[1].left(), tips[3].left());
    EXPECT_LT(tips[0].left(), tips[1].left());
    EXPECT_GT(tips[1].right(), tips[0].right());

    // Each box opens with its bold idea, on the box's first line, at its left.
    const char* ideas[] = {"Start Now!", "Track Expenses!", "Review!", "Adjust Priorities!"};
    // The bold idea, TipText1 to TipText4, must start inside its box, and no text centred in that
    // box may start above it.
    for (int i = 0; i < 4; ++i) {
        const TextItem* first = page().FindText(QStringLiteral("TipText%1").arg(i + 1));
        ASSERT_NE(first, nullptr) << i;
        EXPECT_EQ(first->text, QString::fromLatin1(ideas[i]));
        EXPECT_TRUE(first->font.bold);
        EXPECT_TRUE(tips[static_cast<std::size_t>(i)].contains(first->rect.topLeft()));
        for (const TextItem* t : page().TextItems()) {
            if (tips[static_cast<std::size_t>(i)].contains(t->rect.center())) {
                EXPECT_GE(t->rect.top(), first->rect.top()) << t->text.toStdString();
            }
        }
    }
    const TextItem* closing = page().FindText(QStringLiteral("QRLabelClosing"));
    ASSERT_NE(closing, nullptr);
    EXPECT_GT(closing->rect.top(), tips[3].bottom());
}

TEST_F(BudgetSheet, EverythingFitsItsBoxAndStaysAboveTheFooter) {
    const double footerTop = FooterTop(page());
    // Requires at least one footer item, since FooterTop returns exactly 792 when there is none.
    ASSERT_LT(footerTop, 792.0);
    std::vector<QRectF> boxes;
    for (const PageItem& item : page().items) {
        const QString name = ItemName(item);
        const QRectF bounds = ItemBounds(item);
        // Every item, footer included, must lie within the 612 by 792 page.
        EXPECT_TRUE(bounds.left() >= 0 && bounds.top() >= 0 && bounds.right() <= 612 &&
                    bounds.bottom() <= 792)
            << name.toStdString();
        if (IsFooterItem(name))
            continue;
        EXPECT_LE(bounds.bottom(), footerTop) << name.toStdString();
        // Names starting with Tip but not TipText are the four tip boxes; with the three Box
        // columns that makes seven. std::get requires each of them to be a RectItem.
        const bool tip =
            name.startsWith(QStringLiteral("Tip")) && !name.startsWith(QStringLiteral("TipText"));
        if (name.startsWith(QStringLiteral("Box")) || tip) {
            boxes.push_back(std::get<RectItem>(item).rect);
        }
    }
    ASSERT_EQ(boxes.size(), 7u);
    // Wrapped text must not run out of the box it starts in.
    for (const TextItem* t : page().TextItems()) {
        for (const QRectF& box : boxes) {
            if (!box.contains(t->rect.topLeft()))
                continue;
            EXPECT_LE(t->rect.bottom(), box.bottom()) << t->text.toStdString();
            EXPECT_LE(t->rect.right(), box.right()) << t->text.toStdString();
            double needed = WrappedHeight(t->font, t->text, t->rect.width());
            EXPECT_LE(needed, t->rect.height() + 0.01) << t->text.toStdString();
        }
    }
}

TEST(BudgetSheetFooter, FollowsTheReportSettingsAndNeverTheBody) {
    // The body texts under default settings are the reference that no footer setting may change.
    const QStringList body = BodyTexts(BuildBudgetReport(DefaultReportSettings()).pages.at(0));
    struct Case {
        const char* what;
        std::function<void(ReportSettings&)> change;
        bool bottom0;           // Bottom0 printed
        QString bottom0Text;    // its text when printed
        std::vector<int> left;  // LBottom numbers printed
        QString lbottom1;       // expected text of LBottom1 when printed
    };
    // Each case changes some settings. Its fields give whether Bottom0 and its rule appear,
    // Bottom0's text, which LBottom lines appear and LBottom1's text. Turning the bottom line off
    // removes both text and rule even with the text flag on, while "rule without text" keeps
    // Bottom0 with an empty text.
    const std::vector<Case> cases = {
        {"defaults",
         [](ReportSettings&) {},
         true,
         QStringLiteral("This report prepared by:"),
         {1, 2, 3, 4},
         QStringLiteral("Ketro Professional 4.0")},
        {"no bottom line, text flag still on",
         [](ReportSettings& s) { s.bottomLineVisible = false; },
         false,
         {},
         {1, 2, 3, 4},
         QStringLiteral("Ketro Professional 4.0")},
        {"rule without text",
         [](ReportSettings& s) { s.bottomLineTextVisible = false; },
         true,
         QString(),
         {1, 2, 3, 4},
         QStringLiteral("Ketro Professional 4.0")},
        {"left line 2 hidden",
         [](ReportSettings& s) { s.leftLineVisible[1] = false; },
         true,
         QStringLiteral("This report prepared by:"),
         {1, 3, 4},
         QStringLiteral("Ketro Professional 4.0")},
        {"changed texts in Windows-1252",
         [](ReportSettings& s) {
             s.bottomLineText = "Prepared by your adviser";
             // The setting holds a narrow string, and the expected LBottom1 text requires its
             // non-ASCII byte to come out as one Unicode character.
             s.leftLines[0] = "\xA3 Sample Advisers";
         },
         true,
         QStringLiteral("Prepared by your adviser"),
         {1, 2, 3, 4},
         QStringLiteral(u"\u00A3 Sample Advisers")},
        {"every line hidden",
         [](ReportSettings& s) {
             // Hiding every left and right line removes all LBottom items and RBottom1, while
             // Bottom0 stays.
             s.leftLineVisible = {false, false, false, false};
             s.rightLineVisible = {false, false, false, false};
         },
         true,
         QStringLiteral("This report prepared by:"),
         {},
         {}},
    };
    for (const Case& c : cases) {
        ReportSettings settings = DefaultReportSettings();
        c.change(settings);
        const ReportDocument doc = BuildBudgetReport(settings);
        ASSERT_EQ(doc.PageCount(), 1) << c.what;
        const ReportPage& page = doc.pages[0];
        EXPECT_EQ(BodyTexts(page), body) << c.what;
        const TextItem* bottom0 = page.FindText(QStringLiteral("Bottom0"));
        EXPECT_EQ(bottom0 != nullptr, c.bottom0) << c.what;
        EXPECT_EQ(page.FindItem(QStringLiteral("Bottom0Rule")) != nullptr, c.bottom0) << c.what;
        if (bottom0 != nullptr) {
            EXPECT_EQ(bottom0->text, c.bottom0Text) << c.what;
            EXPECT_TRUE(bottom0->font.italic) << c.what;
            EXPECT_EQ(bottom0->font.pointSize, 7.0) << c.what;
        }
        for (int k = 1; k <= 4; ++k) {
            // LBottom k is expected exactly when k appears in the case's left list.
            const bool expected = std::find(c.left.begin(), c.left.end(), k) != c.left.end();
            const TextItem* left = page.FindText(QStringLiteral("LBottom%1").arg(k));
            EXPECT_EQ(left != nullptr, expected) << c.what << " LBottom" << k;
            if (k == 1 && left != nullptr) {
                EXPECT_EQ(left->text, c.lbottom1) << c.what;
            }
        }
        EXPECT_EQ(page.FindText(QStringLiteral("RBottom1")) != nullptr, !c.left.empty()) << c.what;
    }
}

}  // namespace
}  // namespace ketro
