/*
 * Builds the parts that every report shares: the "Date Prepared:" text, Windows-1252 conversion by
 * way of UTF-8, the page footer band and the "Prepared for:" block. Each builder appends named
 * items to a Band, which ReportLayout later places on pages, so names such as "Bottom0" or
 * "Client1" can be looked up on a laid-out page.
 */
#include "ReportFrame.h"

#include "Win1252.h"

namespace ketro {

QString DatePreparedText(const QDate& date) {
    // The year is zero-padded to four digits but month and day are not, so month 3, day 7, year
    // 987 gives "3/7/0987".
    return QStringLiteral("Date Prepared:  %1/%2/%3")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString FromWin1252(const std::string& text) {
    // The length is passed explicitly, so bytes after an embedded NUL are kept.
    const std::string utf8 = Win1252ToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToWin1252(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToWin1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

Band MakePageFooter(const FooterContent& footer, double width) {
    Band band;
    band.kind = BandKind::PageFooter;
    band.height = kPageFooterHeight;
    // With the bottom line hidden, neither its text nor its rule is added. The band height stays
    // kPageFooterHeight, so rows 1 to 4 keep their place.
    if (footer.bottomLineVisible) {
        TextItem& bottom0 = band.AddText(
            QRectF(0, 0, width, kFooterBottomLineHeight),
            footer.bottomLineTextVisible ? footer.bottomLineText : QString(),
            Font(footer.bottomLinePointSize, false, true), HAlign::Left, QStringLiteral("Bottom0"));
        // Bottom alignment puts the text right on the rule drawn at the row's lower edge.
        bottom0.valign = VAlign::Bottom;
        band.AddLine(QPointF(0, kFooterBottomLineHeight), QPointF(width, kFooterBottomLineHeight),
                     0.5, QStringLiteral("Bottom0Rule"));
    }
    const FontSpec rowFont = Font(8.0);
    for (int k = 0; k < 4; ++k) {
        // Row k starts at 11 + 2 + k * 10, so row 1 is at 13 and row 4 at 43, ending at the band
        // height of 53.
        const QRectF row(0, kFooterBottomLineHeight + kFooterGap + k * kFooterRowHeight, width,
                         kFooterRowHeight);
        // Left and right lines share one rectangle and differ only by alignment. A hidden line
        // adds no item, but its row stays empty.
        if (footer.leftVisible[k])
            band.AddText(row, footer.leftLines[k], rowFont, HAlign::Left,
                         QStringLiteral("LBottom%1").arg(k + 1));
        if (footer.rightVisible[k])
            band.AddText(row, footer.rightLines[k], rowFont, HAlign::Right,
                         QStringLiteral("RBottom%1").arg(k + 1));
    }
    return band;
}

double AddPreparedForBlock(Band& band, const ClientLines& client, QPointF topLeft, double width,
                           const HeaderBlockStyle& style) {
    if (!client[0].isEmpty())
        band.AddText(QRectF(topLeft, QSizeF(width, style.lineHeight)),
                     QStringLiteral("Prepared for:"), style.preparedForFont, HAlign::Left,
                     QStringLiteral("lblPreparedFor"));
    for (int k = 0; k < 4; ++k)
        band.AddText(QRectF(topLeft + QPointF(0, (k + 1) * style.lineHeight),
                            QSizeF(width, style.lineHeight)),
                     client[k], style.clientFont, HAlign::Left,
                     QStringLiteral("Client%1").arg(k + 1));
    return PreparedForBlockHeight(style);
}

TextItem& AddDatePrepared(Band& band, const QString& text, const QRectF& rect, HAlign align,
                          const FontSpec& font) {
    return band.AddText(rect, text, font, align, QStringLiteral("LblDatePrepared"));
}

}  // namespace ketro
