/*
 * Builds the one-page 10-20-70 budget sheet as a report document: a title band and one detail band
 * that are kept together, under a page footer taken from the report settings. The fixed wording
 * lives in function-local static tables of columns and tips. Each text helper, given a null band,
 * only measures, so BodyBand measures everything first and then draws at the sizes found. The body
 * places three framed columns of equal height, then four tip boxes alternating left and right,
 * then a centred closing line, and spreads the page height left over into the gaps around the
 * tips. ApplyReportSettings must run before Generate for the footer to appear, as
 * BuildBudgetReport does.
 */
#include "budget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ReportLayout.h"
#include "RptSettings.h"

namespace ketro {

namespace {

constexpr double kMargin = 36.0;  // half an inch all round
constexpr double kShadow = 4.0;   // black offset rectangle behind each box
// Horizontal space between neighbouring columns; the three columns share what remains after two of
// these gaps and one shadow offset.
constexpr double kColumnGap = 14.0;
constexpr double kPadding = 6.0;  // inside each box
constexpr double kHeadingBarHeight = 22.0;
constexpr double kParagraphGap = 5.0;
constexpr double kBoxBorder = 1.0;
// Also subtracted from the page space in Generate, so the body band is told how much height it has
// below the title.
constexpr double kTitleBandHeight = 46.0;
// With a 540-wide content area a tip box is floor(540 * 0.62) = 334 wide.
constexpr double kTipWidthShare = 0.62;  // zigzag boxes: share of the content width
constexpr double kTipGap = 9.0;

const FontSpec kBodyFont = Font(9.0);
const FontSpec kBodyBold = Font(9.0, true);
const FontSpec kHeadingFont = Font(12.0, true);

// One framed column of the body: coloured heading bar, wrapped paragraphs, then up to two bulleted
// lists; a null caption means that list is not drawn.
struct Column {
    const char* name;
    const char* heading;
    ColorRef bar;
    std::vector<const char*> paragraphs;
    // The living-expenses column adds two lists after its paragraphs.
    const char* fixedCaption = nullptr;
    std::vector<const char*> fixedItems = {};
    const char* variableCaption = nullptr;
    std::vector<const char*> variableItems = {};
};

// Built once on first call and returned by reference; the vector's order is the left-to-right
// order of the boxes.
const std::vector<Column>& Columns() {
    static const std::vector<Column> columns = {
        {"Savings",
         "10% SAVINGS",
         0x00D6DCDE,
         {"The first rule of any budget: put 10% of your take-home pay into savings before "
          "you spend anything else.",
          "Once your emergency fund is in place, the same 10% can go into another investment, "
          "such as a retirement account.",
          "Your emergency fund should equal three months of income. Whenever you draw on it, "
          "rebuild it from your 10% savings before investing anywhere else."}},
        {"Spending",
         "20% SPENDING",
         0x00F3E9C0,
         {"This is your fun money. A budget should not feel like a strait jacket.",
          "With 20% of your take-home pay set aside for yourself, there is always something "
          "to look forward to each payday.",
          "Spend all of it. It is meant to be enjoyed, without guilt.",
          "Typical uses are spur-of-the-moment ideas, recreation, dining out, hobbies, gifts "
          "and the like."}},
        {"Living",
         "70% LIVING EXPENSES",
         0x00CFDDCE,
         {"This is the core of your budget: all of the expenses you need to live from day to "
          "day.",
          "Split them into fixed expenses, which stay the same from month to month, and "
          "variable expenses, which change with your choices."},
         "Fixed expenses include:",
         {"Mortgage", "Insurance", "Car Loans, etc."},
         "Variable expenses are contollable and include:",
         {"Phone", "Cable Television", "Groceries", "Magazine Subscriptions",
          "Credit Cards, etc."}},
    };
    return columns;
}

// One tip box; the idea and the text become two runs of a single rich paragraph.
struct Tip {
    const char* idea;  // printed in bold as the paragraph's first words
    const char* text;
};

// Order matters: tips at even positions go on the left, odd ones on the right.
const std::vector<Tip>& Tips() {
    static const std::vector<Tip> tips = {
        {"Start Now!",
         "Don't wait for a better month. Take charge of your money today, build your emergency "
         "fund first, and involve the whole family so that everyone knows the plan and does "
         "their part."},
        {"Track Expenses!",
         "Write down where your income goes, category by category. Three months of figures "
         "give you a good picture of where the money really goes."},
        {"Review!",
         "Review your budget every three months. Question each expense: is it still needed, "
         "and is it worth what it costs?"},
        {"Adjust Priorities!",
         "Cut back on excessive expenses and set spending limits by need rather than want. "
         "For example, if eating out costs more than planned, cook at home a few more nights "
         "each month and put the difference toward your goals."},
    };
    return tips;
}

constexpr const char* kClosing =
    "If you are having difficulties with the 10-20-70 budget, adjust the numbers.  Perhaps "
    "your situation requires a 10-15-75 budget or a 5-15-80 budget.";

// A wrapped paragraph at (x, y), `width` wide; returns its height.
double AddParagraph(Band* band, const QString& text, const FontSpec& font, double x, double y,
                    double width, const QString& name = {}, HAlign align = HAlign::Left) {
    // Measuring and placing use the same font, text and width, and the item wraps, so the placed
    // text fits the height returned.
    const double height = WrappedHeight(font, text, width);
    if (band != nullptr) {
        TextItem& item = band->AddText(QRectF(x, y, width, height), text, font, align, name);
        item.wordWrap = true;
    }
    return height;
}

// A paragraph whose first words are bold: broken into lines by measuring word by word; each
// line holds one text item per stretch of the same font, so the words stay readable as text.
struct Run {
    // A stretch of text in one font; several runs make one rich paragraph.
    QString text;
    FontSpec font;
};

// Runs are split on blanks, so repeated blanks collapse to one and the run boundaries fall between
// words. Words and pieces hold pointers to the fonts inside `runs`, so `runs` must outlive the
// call. With no words at all one empty line remains and one line height is returned.
double AddRichParagraph(Band* band, const std::vector<Run>& runs, double x, double y, double width,
                        const QString& name) {
    struct Word {
        QString text;
        const FontSpec* font;
    };
    std::vector<Word> words;
    for (const Run& run : runs) {
        for (const QString& w : run.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            words.push_back({w, &run.font});
        }
    }
    // Every line uses the tallest run's line height, so a bold first line and a plain second line
    // are spaced the same.
    double lineHeight = 0.0;
    for (const Run& run : runs) lineHeight = std::max(lineHeight, LineHeight(run.font));

    struct Piece {
        QString text;
        const FontSpec* font;
        double x;
    };
    // Starts with one empty line so lines.back() is always valid.
    std::vector<std::vector<Piece>> lines(1);
    double cursor = 0.0;
    for (const Word& word : words) {
        const double wordWidth = TextWidth(*word.font, word.text);
        std::vector<Piece>& line = lines.back();
        // The blank is measured in the incoming word's font; the first word on a line gets none.
        const double space = line.empty() ? 0.0 : TextWidth(*word.font, QStringLiteral(" "));
        // A word goes to a new line only if the current line already holds something, so a word
        // wider than `width` still sits alone on its own line and runs past the edge.
        if (!line.empty() && cursor + space + wordWidth > width) {
            lines.push_back({{word.text, word.font, 0.0}});
            cursor = wordWidth;
            continue;
        }
        // Fonts are compared by address, so consecutive words from the same run merge into one
        // piece; two runs with equal fonts still give separate pieces.
        if (!line.empty() && line.back().font == word.font) {
            line.back().text += QLatin1Char(' ') + word.text;
        } else {
            // A new stretch starts after the blank that separates it from the previous one.
            line.push_back({word.text, word.font, cursor + space});
        }
        cursor += space + wordWidth;
    }

    if (band != nullptr) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (const Piece& piece : lines[i]) {
                // Two points of slack keep the measured text from being clipped, but a piece never
                // reaches past the paragraph's right edge.
                const double pieceWidth =
                    std::min(width - piece.x, TextWidth(*piece.font, piece.text) + 2.0);
                // For a tip, the bold "Start Now!" piece sits at x 0 and the plain text piece of
                // the same line starts one blank's width after it.
                band->AddText(QRectF(x + piece.x, y + lineHeight * static_cast<double>(i),
                                     pieceWidth, lineHeight),
                              piece.text, *piece.font, HAlign::Left,
                              i == 0 && &piece == &lines[i].front() ? name : QString());
            }
        }
    }
    // Height is line count times the common line height.
    return lineHeight * static_cast<double>(lines.size());
}

// The inside of a column below its heading bar; with a null band only measures.
double AddColumnText(Band* band, const Column& column, double x, double y, double width) {
    double cursor = y;
    bool first = true;
    // Puts kParagraphGap before every block except the first one, whether paragraph or list
    // caption.
    auto gap = [&] {
        if (!first)
            cursor += kParagraphGap;
        first = false;
    };
    for (const char* paragraph : column.paragraphs) {
        gap();
        cursor += AddParagraph(band, QString::fromLatin1(paragraph), kBodyFont, x, cursor, width);
    }
    // List items are drawn this far right of the captions, with the bullet inside the indent.
    const double bulletIndent = 10.0;
    auto list = [&](const char* caption, const std::vector<const char*>& items) {
        if (caption == nullptr)
            return;
        gap();
        cursor += AddParagraph(band, QString::fromLatin1(caption), kBodyBold, x, cursor, width);
        for (const char* item : items) {
            const double lineHeight = LineHeight(kBodyFont);
            if (band != nullptr) {
                const double dot = 2.6;
                // The dot is a 2.6-wide filled square, centred on the first line of the item.
                band->AddRect(QRectF(x + 3.0, cursor + lineHeight / 2.0 - dot / 2.0, dot, dot),
                              Qt::black);
            }
            cursor += AddParagraph(band, QString::fromLatin1(item), kBodyFont, x + bulletIndent,
                                   cursor, width - bulletIndent);
        }
    };
    // Fixed list first, then variable; a column with null captions gets paragraphs only.
    list(column.fixedCaption, column.fixedItems);
    list(column.variableCaption, column.variableItems);
    return cursor - y;
}

// Fixed-height band with a 40-high centred title; the text item's name is kept as given.
Band TitleBand(double width) {
    Band band;
    band.kind = BandKind::Title;
    band.height = kTitleBandHeight;
    band.AddText(QRectF(0, 0, width, 40.0), QStringLiteral("Setting Up A 10-20-70 Budget"),
                 Font(28.0, true), HAlign::Center, QStringLiteral("QRLabelTitle"));
    return band;
}

// `height` is the space available below the title; the band grows past it when the content needs
// more, because spare height is never negative.
Band BodyBand(double width, double height) {
    Band band;
    band.kind = BandKind::Detail;

    // Three equal framed columns; every box is as tall as the tallest one.
    const std::vector<Column>& columns = Columns();
    // Room for the last box's shadow is kept at the right edge: with width 540, each column is
    // (540 - 28 - 4) / 3 ≈ 169.33 and the third ends at 536, its shadow at 540.
    const double columnWidth = (width - 2.0 * kColumnGap - kShadow) / 3.0;
    const double textWidth = columnWidth - 2.0 * kPadding;
    double textHeight = 0.0;
    // Measured at the origin with a null band because only the height counts here.
    for (const Column& column : columns) {
        textHeight = std::max(textHeight, AddColumnText(nullptr, column, 0, 0, textWidth));
    }
    // All three boxes take this height so their bottoms line up.
    const double boxHeight = kHeadingBarHeight + kPadding + textHeight + kPadding;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        const double x = static_cast<double>(i) * (columnWidth + kColumnGap);
        const QString name = QString::fromLatin1(column.name);
        RectItem& box = band.AddRect(QRectF(x, 0, columnWidth, boxHeight), Qt::white, Qt::black,
                                     QStringLiteral("Box") + name);
        box.borderWidth = kBoxBorder;
        box.shadowOffset = kShadow;
        RectItem& bar =
            band.AddRect(QRectF(x, 0, columnWidth, kHeadingBarHeight), ColorFromRef(column.bar),
                         Qt::black, QStringLiteral("Bar") + name);
        bar.borderWidth = kBoxBorder;
        TextItem& heading = band.AddText(QRectF(x, 0, columnWidth, kHeadingBarHeight),
                                         QString::fromLatin1(column.heading), kHeadingFont,
                                         HAlign::Center, QStringLiteral("Heading") + name);
        heading.valign = VAlign::Center;
        // Same text width as the measuring pass, so the text fits the box height found above.
        AddColumnText(&band, column, x + kPadding, kHeadingBarHeight + kPadding, textWidth);
    }
    // Four habits in a zigzag: left, right, left, right. The height the page leaves spare
    // goes evenly into the gaps around them so the sheet fills its page.
    const double tipWidth = std::floor(width * kTipWidthShare);
    // Text is inset by the padding plus two on each side, matching the offset used when drawing.
    const double tipTextWidth = tipWidth - 2.0 * (kPadding + 2.0);
    std::vector<std::vector<Run>> tipRuns;
    std::vector<double> tipHeights;
    double tipsHeight = 0.0;
    for (const Tip& tip : Tips()) {
        tipRuns.push_back({{QString::fromLatin1(tip.idea), kBodyBold},
                           {QString::fromLatin1(tip.text), kBodyFont}});
        // Box height is the text height plus padding plus one above and below, 14 in all.
        tipHeights.push_back(AddRichParagraph(nullptr, tipRuns.back(), 0, 0, tipTextWidth, {}) +
                             2.0 * (kPadding + 1.0));
        // Each tip also reserves its shadow offset below it.
        tipsHeight += tipHeights.back() + kShadow;
    }
    const QString closing = QString::fromLatin1(kClosing);
    const FontSpec closingFont = Font(10.0, true);
    const double closingHeight = WrappedHeight(closingFont, closing, width);
    // With four tips this counts six gaps in the natural height.
    const int gapCount = static_cast<int>(Tips().size()) + 2;  // above, between, below, end
    const double natural =
        boxHeight + kShadow + tipsHeight + closingHeight + kTipGap * static_cast<double>(gapCount);
    // When the content is taller than the space, spare is zero and every gap stays at kTipGap.
    const double spare = std::max(0.0, height - natural);
    // Spare height is shared equally but capped at 24 per gap: a spare of 60 gives gaps of 9 + 10
    // = 19, a spare of 300 gives 9 + 24 = 33.
    const double gap = kTipGap + std::min(spare / static_cast<double>(gapCount), 24.0);

    double cursor = boxHeight + kShadow + gap;
    for (std::size_t i = 0; i < Tips().size(); ++i) {
        // Odd tips sit flush right, leaving room for their shadow inside the content width.
        const double x = (i % 2 == 0) ? 0.0 : width - kShadow - tipWidth;
        RectItem& box = band.AddRect(QRectF(x, cursor, tipWidth, tipHeights[i]), Qt::white,
                                     Qt::black, QStringLiteral("Tip%1").arg(i + 1));
        box.borderWidth = kBoxBorder;
        box.shadowOffset = kShadow;
        // Offsets match the measuring pass: padding plus two across, padding plus one down.
        AddRichParagraph(&band, tipRuns[i], x + kPadding + 2.0, cursor + kPadding + 1.0,
                         tipTextWidth, QStringLiteral("TipText%1").arg(i + 1));
        cursor += tipHeights[i] + kShadow + gap;
    }
    // The closing line spans the full width, centred, after the last tip's gap.
    cursor += AddParagraph(&band, closing, closingFont, 0, cursor, width,
                           QStringLiteral("QRLabelClosing"), HAlign::Center);
    // The band is exactly as tall as what was placed.
    band.height = cursor;
    return band;
}

}  // namespace

// Only the footer is taken from the settings; nothing else on the sheet changes.
void TfrmBudget::ApplyReportSettings(const ReportSettings& settings) {
    footer_ = FooterFromSettings(settings);
}

// Uses the footer stored by ApplyReportSettings; without that call footer_ keeps its default.
ReportDocument TfrmBudget::Generate() const {
    ReportLayout layout(
        PageSetup::Letter(QPageLayout::Portrait, kMargin, kMargin, kMargin, kMargin));
    const double width = layout.Setup().ContentWidth();
    layout.SetPageFooter(MakePageFooter(footer_, width));
    // Title and body stay together: the sheet is one page.
    layout.AddKeepTogether(
        {TitleBand(width), BodyBand(width, layout.PageSpace() - kTitleBandHeight)});
    // Finishes the layout under the class's fixed report title.
    return layout.Finish(QString::fromLatin1(kReportTitle));
}

// Settings are applied before Generate so the footer is in place when the page footer is built.
ReportDocument BuildBudgetReport(const ReportSettings& settings) {
    TfrmBudget report;
    report.ApplyReportSettings(settings);
    return report.Generate();
}

}  // namespace ketro
