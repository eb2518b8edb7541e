#pragma once
// What every report carries: the "Prepared for:" block with the client lines, the
// "Date Prepared:" label and the page footer (bottom line with its rule, four left and four
// right footer lines). The reports decide where the header block goes; the footer is a band
// of fixed height so a hidden line keeps its row.

#include "ReportLayout.h"

#include <QDate>
#include <array>
#include <string>

namespace ketro {

// "Date Prepared:  " + M/D/YYYY without leading zeros (two blanks after the colon).
QString DatePreparedText(const QDate& date);

// Windows-1252 bytes <-> QString at the report boundary.
QString FromWin1252(const std::string& text);
std::string ToWin1252(const QString& text);

// What the page footer prints. Plain data: the report settings map onto it field by field.
struct FooterContent {
    bool bottomLineVisible = true;      // Bottom0 and its rule
    bool bottomLineTextVisible = true;  // Bottom0's text (the rule stays)
    QString bottomLineText;
    std::array<bool, 4> leftVisible{true, true, true, true};
    std::array<QString, 4> leftLines;
    std::array<bool, 4> rightVisible{true, true, true, true};
    std::array<QString, 4> rightLines;
    double bottomLinePointSize = 7.0;  // the landscape sample uses 5
};

// Footer geometry in points.
inline constexpr double kFooterBottomLineHeight = 11.0;  // Bottom0 row, rule on its lower edge
inline constexpr double kFooterRowHeight = 10.0;         // each LBottom/RBottom row
inline constexpr double kFooterGap = 2.0;                // between the rule and row 1
inline constexpr double kPageFooterHeight =
    kFooterBottomLineHeight + kFooterGap + 4 * kFooterRowHeight;

// The page footer band across `width` points: Bottom0 (italic, with its rule) when
// bottomLineVisible, then rows 1 to 4 with LBottom<k> left-aligned and RBottom<k>
// right-aligned (8 point) for each visible flag. Height kPageFooterHeight whatever is shown.
Band MakePageFooter(const FooterContent& footer, double width);

// The client lines of the "Prepared for:" block (full name, then three address lines).
using ClientLines = std::array<QString, 4>;

struct HeaderBlockStyle {
    FontSpec preparedForFont = Font(9.0, true);
    FontSpec clientFont = Font(10.0);
    double lineHeight = 12.0;  // points per line
};

// Adds lblPreparedFor ("Prepared for:", only when line 1 is not empty) and Client1..Client4
// to `band`, one under another starting at `topLeft`, `width` points wide. Returns the height
// used (five lines).
double AddPreparedForBlock(Band& band, const ClientLines& client, QPointF topLeft, double width,
                           const HeaderBlockStyle& style = {});
inline constexpr double PreparedForBlockHeight(const HeaderBlockStyle& style = {}) {
    return 5 * style.lineHeight;
}

// Adds LblDatePrepared with `text` (normally DatePreparedText(today)) in `rect`.
TextItem& AddDatePrepared(Band& band, const QString& text, const QRectF& rect,
                          HAlign align = HAlign::Right, const FontSpec& font = Font(9.0));

}  // namespace ketro
