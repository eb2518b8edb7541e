/*
 * Lays out the blank worksheet as one detail band, as high as the free space of a Letter page with
 * kMargin on every side. A running y moves down the band section by section: the heading and date
 * box, the name row, three address lines, phone and fax, the plan row of month boxes, tick boxes
 * and pledge box, and finally the thirty-row debt table. Every box goes through AddBox, which
 * frames it and optionally adds a small caption in its corner. Each item gets a unique name built
 * from its caption or its row number.
 */
#include "Worksheet.h"

#include <array>

#include "ReportLayout.h"

namespace ketro {

namespace {

constexpr double kMargin = 30.0;
constexpr double kGap = 4.0;
constexpr double kFieldHeight = 24.0;
constexpr int kDebtRows = 30;
// Rows are 16.5 apart but their boxes are 14.5 high, leaving 2.0 between rows; thirty rows take 29
// * 16.5 + 14.5 = 493 of band height.
constexpr double kRowPitch = 16.5;
constexpr double kRowBoxHeight = 14.5;

const FontSpec kCaptionFont = Font(5.0);  // the captions in the boxes' corners
const FontSpec kPlanCaptionFont = Font(10.0);
const FontSpec kColumnCaptionFont = Font(8.0, true);

// An empty framed box with its caption in the top-left corner.
void AddBox(Band& band, const QRectF& rect, const QString& caption, const QString& name) {
    // Transparent fill with a black border, which is then thinned to 0.75.
    RectItem& box = band.AddRect(rect, Qt::transparent, Qt::black, name);
    box.borderWidth = 0.75;
    if (!caption.isEmpty()) {
        // The caption sits 1.0 in from the left and 0.8 down, one caption-font line high; an empty
        // caption adds no text item, so tick boxes get only a frame.
        band.AddText(QRectF(rect.left() + 1.0, rect.top() + 0.8, rect.width() - 2.0,
                            LineHeight(kCaptionFont)),
                     caption, kCaptionFont, HAlign::Left, name + QStringLiteral("Caption"));
    }
}

// Boxes side by side across `width`, separated by kGap; the last one takes what is left.
void AddBoxRow(Band& band, double y, double width, double height,
               const std::vector<std::pair<QString, double>>& boxes) {
    double x = 0.0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const bool last = i + 1 == boxes.size();
        // The last box's given width is ignored. For example, with width 500 and Title 70, First
        // Name 190 and M.I. 40, Last Name starts at 70 + 4 + 190 + 4 + 40 + 4 = 312 and is 188
        // wide.
        const double w = last ? width - x : boxes[i].second;
        // Spaces and points are stripped for the item name, so " M.I." becomes BoxMI.
        const QString name =
            QString(boxes[i].first).remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
        AddBox(band, QRectF(x, y, w, height), boxes[i].first, QStringLiteral("Box") + name);
        x += w + kGap;
    }
}

Band WorkSheetBand(double width, double height) {
    Band band;
    band.kind = BandKind::Detail;
    band.height = height;

    // Heading and date.
    band.AddText(QRectF(0, 2.0, 300.0, 18.0), QStringLiteral("Client Worksheet"), Font(12.0, true),
                 HAlign::Left, QStringLiteral("QRLabelHeading"));
    // The date box is 150 wide and right-aligned to the band's width.
    AddBox(band, QRectF(width - 150.0, 0, 150.0, kFieldHeight), QStringLiteral(" Date"),
           QStringLiteral("BoxDate"));
    double y = kFieldHeight + kGap + 4.0;

    // Identity, address, phone and fax.
    AddBoxRow(band, y, width, kFieldHeight,
              {{QStringLiteral(" Title"), 70.0},
               {QStringLiteral(" First Name"), 190.0},
               {QStringLiteral(" M.I."), 40.0},
               {QStringLiteral(" Last Name"), 0.0}});
    y += kFieldHeight + kGap;
    for (int i = 1; i <= 3; ++i) {
        AddBox(band, QRectF(0, y, width, kFieldHeight), QStringLiteral(" Address"),
               QStringLiteral("BoxAddress%1").arg(i));
        y += kFieldHeight + kGap;
    }
    // Phone gets exactly half of what is left after one gap, so Phone and Fax come out equal;
    // width 500 gives 248 each.
    const double half = (width - kGap) / 2.0;
    AddBoxRow(band, y, width, kFieldHeight,
              {{QStringLiteral(" Phone"), half}, {QStringLiteral(" Fax"), 0.0}});
    y += kFieldHeight + 10.0;

    // Plan row: start month, repayment plan, pledge money.
    const double captionHeight = LineHeight(kPlanCaptionFont);
    band.AddText(QRectF(0, y, 120.0, captionHeight), QStringLiteral("Start Month"),
                 kPlanCaptionFont, HAlign::Left, QStringLiteral("QRLabelStartMonth"));
    const double planBoxTop = y + captionHeight + 2.0;
    const double monthBox = 18.0;
    for (int m = 1; m <= 12; ++m) {
        // Twelve 18-wide boxes 3 apart span 12 * 21 - 3 = 249; the plan caption then starts at 12
        // * 21 + 18 = 270.
        const double x = (m - 1) * (monthBox + 3.0);
        AddBox(band, QRectF(x, planBoxTop, monthBox, monthBox), QString::number(m),
               QStringLiteral("BoxMonth%1").arg(m));
    }
    const double planX = 12 * (monthBox + 3.0) + 18.0;
    band.AddText(QRectF(planX, y, 130.0, captionHeight), QStringLiteral("Repayment Plan"),
                 kPlanCaptionFont, HAlign::Left, QStringLiteral("QRLabelRepaymentPlan"));
    const double tick = 10.0;
    // Centres the 10-high tick box against the 18-high month boxes, with a top offset of (18 - 10)
    // / 2 = 4.
    const double tickTop = planBoxTop + (monthBox - tick) / 2.0;
    const FontSpec& tickFont = kPlanCaptionFont;  // the tick boxes' captions belong to the row
    double tickX = planX;
    for (const QString& choice : {QStringLiteral("Immediate"), QStringLiteral("Deferred")}) {
        AddBox(band, QRectF(tickX, tickTop, tick, tick), {}, QStringLiteral("Box") + choice);
        // Each label's width is its measured text plus 2, so the next choice starts 12 after the
        // measured label ends.
        const double labelWidth = TextWidth(tickFont, choice) + 2.0;
        band.AddText(QRectF(tickX + tick + 3.0, tickTop + (tick - LineHeight(tickFont)) / 2.0,
                            labelWidth, LineHeight(tickFont)),
                     choice, tickFont, HAlign::Left, QStringLiteral("QRLabel") + choice);
        tickX += tick + 3.0 + labelWidth + 12.0;
    }
    // The pledge field starts 140 from the right edge, unless the tick labels reach past that
    // point; it then starts 6 after them and is narrower.
    const double pledgeX = std::max(tickX + 6.0, width - 140.0);
    band.AddText(QRectF(pledgeX, y, width - pledgeX, captionHeight), QStringLiteral("Pledge Money"),
                 kPlanCaptionFont, HAlign::Left, QStringLiteral("QRLabelPledgeMoney"));
    AddBox(band, QRectF(pledgeX, planBoxTop, width - pledgeX, monthBox), {},
           QStringLiteral("BoxPledgeMoney"));
    y = planBoxTop + monthBox + 12.0;

    // Debt table: captions, then thirty numbered rows.
    struct TableColumn {
        QString caption;
        double width;
    };
    const double loanWidth = 64.0;
    const std::array<TableColumn, 4> columns = {{
        {QStringLiteral("Creditor Name"), 0.0},  // takes what the others leave
        {QStringLiteral("APR"), 62.0},
        {QStringLiteral("Starting Balance"), 105.0},
        {QStringLiteral("Monthly Payment"), 105.0},
    }};
    std::array<double, 4> columnX{};
    std::array<double, 4> columnW{};
    // The name column gets whatever the fixed columns, the loan column and four gaps leave; for
    // example, width 552 gives 552 - 64 - 62 - 105 - 105 - 16 = 200.
    columnW[0] = width - loanWidth - 62.0 - 105.0 - 105.0 - 4 * kGap;
    for (std::size_t c = 1; c < 4; ++c) columnW[c] = columns[c].width;
    // Each column starts one gap after the previous one ends; columnX[0] stays 0.
    for (std::size_t c = 1; c < 4; ++c) columnX[c] = columnX[c - 1] + columnW[c - 1] + kGap;
    // With the name width computed above, the 64-wide loan column ends exactly at the band's
    // width.
    const double loanX = columnX[3] + columnW[3] + kGap;

    const double columnCaptionHeight = LineHeight(kColumnCaptionFont);
    for (std::size_t c = 0; c < 4; ++c) {
        band.AddText(QRectF(columnX[c], y, columnW[c], columnCaptionHeight), columns[c].caption,
                     kColumnCaptionFont, HAlign::Center,
                     QStringLiteral("QRLabelColumn%1").arg(c + 1));
    }
    band.AddText(QRectF(loanX, y, loanWidth, columnCaptionHeight), QStringLiteral("Loan"),
                 kColumnCaptionFont, HAlign::Center, QStringLiteral("QRLabelColumnLoan"));
    y += columnCaptionHeight + 3.0;

    const std::array<QString, 4> rowBoxNames = {QStringLiteral("Name"), QStringLiteral("Apr"),
                                                QStringLiteral("Balance"),
                                                QStringLiteral("Payment")};
    const double yesNo = 12.0;
    for (int row = 1; row <= kDebtRows; ++row) {
        // Row tops advance by kRowPitch from the first row, just under the column captions.
        const double top = y + (row - 1) * kRowPitch;
        // Every box in a row carries the row number as its caption, with the same leading space as
        // the other captions.
        const QString number = QStringLiteral(" %1").arg(row);
        for (std::size_t c = 0; c < 4; ++c) {
            AddBox(band, QRectF(columnX[c], top, columnW[c], kRowBoxHeight), number,
                   QStringLiteral("Row%1").arg(row) + rowBoxNames[c]);
        }
        const double boxTop = top + (kRowBoxHeight - yesNo) / 2.0;
        // The 12-wide Y and N boxes, with 10 between them, are centred in the 64-wide loan column
        // at an offset of (64 - 24 - 10) / 2 = 15.
        const double firstX = loanX + (loanWidth - 2 * yesNo - 10.0) / 2.0;
        AddBox(band, QRectF(firstX, boxTop, yesNo, yesNo), QStringLiteral("Y"),
               QStringLiteral("Row%1LoanYes").arg(row));
        AddBox(band, QRectF(firstX + yesNo + 10.0, boxTop, yesNo, yesNo), QStringLiteral("N"),
               QStringLiteral("Row%1LoanNo").arg(row));
    }
    return band;
}

}  // namespace

ReportDocument TfrmWorkSheet::Generate() const {
    ReportLayout layout(
        PageSetup::Letter(QPageLayout::Portrait, kMargin, kMargin, kMargin, kMargin));
    // The band's height is the page's free space, so the single band takes up the whole page.
    layout.Add(WorkSheetBand(layout.Setup().ContentWidth(), layout.PageSpace()));
    return layout.Finish(QString());  // the worksheet has no report title
}

ReportDocument BuildWorkSheetReport() {
    // A temporary TfrmWorkSheet is enough, because it holds no state.
    return TfrmWorkSheet().Generate();
}

}  // namespace ketro
