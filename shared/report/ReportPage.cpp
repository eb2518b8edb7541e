/*
 * Answers queries about page items and paints pages. Items are a std::variant visited with an
 * Overloaded set of lambdas: lines are handled by their endpoints, and every other item by its
 * rectangle. The query helpers (texts by name or value, the fill colour at a point) let a page be
 * inspected without painting it. PaintPage scales the page's points onto a target rectangle, and
 * PaintPageOnDevice chooses that rectangle from the device's DPI so one point is 1/72 inch.
 */
#include "ReportPage.h"

#include <QPaintDevice>
#include <QPainter>

namespace ketro {

namespace {

// Merges several lambdas into one visitor. The deduction guide below lets Overloaded{...} be
// written without template arguments.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Painting and FillAt share this test, so a query reports a colour exactly when one is painted.
bool Opaque(const QColor& color) {
    return color.isValid() && color.alpha() > 0;
}

void PaintRect(QPainter& painter, const RectItem& item) {
    // Crisp edges: anti-aliased fills of adjacent rows leave hairline seams on screen.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The shadow is drawn first, offset down and to the right, so the fill covers the part where
    // they overlap.
    if (item.shadowOffset > 0.0 && Opaque(item.shadowColor))
        painter.fillRect(item.rect.translated(item.shadowOffset, item.shadowOffset),
                         item.shadowColor);
    if (Opaque(item.fill))
        painter.fillRect(item.rect, item.fill);
    // The border pen is centred on the rectangle's edge, so half its width lies outside the
    // rectangle.
    if (Opaque(item.border) && item.borderWidth > 0.0) {
        painter.setPen(
            QPen(item.border, item.borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
    }
}

void PaintText(QPainter& painter, const TextItem& item) {
    if (Opaque(item.background)) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(item.rect, item.background);
    }
    // Only word-wrapped text is broken to fit the width. Other text splits at explicit newlines
    // only, and long lines run past the rectangle.
    const QStringList lines = item.wordWrap ? WrapText(item.font, item.text, item.rect.width())
                                            : item.text.split(QLatin1Char('\n'));
    const double lineHeight = LineHeight(item.font);
    const double total = lineHeight * lines.size();
    // Any alignment other than Center or Bottom starts at the top. For a rectangle 30 high holding
    // two 12-point lines (24 in total), Center starts 3 below the top and Bottom starts 24 above
    // the bottom.
    double y = item.rect.top();
    if (item.valign == VAlign::Center)
        y += (item.rect.height() - total) / 2.0;
    if (item.valign == VAlign::Bottom)
        y = item.rect.bottom() - total;
    // DrawTextLine expects a baseline, so each line's top is moved down by the ascent.
    const double ascent = FontAscent(item.font);
    for (const QString& line : lines) {
        double x = item.rect.left();
        // Left-aligned lines skip measuring. Centred text 40 wide in a rectangle at left 0 and 100
        // wide starts at x 30.
        if (item.align != HAlign::Left) {
            const double width = TextWidth(item.font, line);
            x = item.align == HAlign::Right ? item.rect.right() - width
                                            : item.rect.left() + (item.rect.width() - width) / 2.0;
        }
        DrawTextLine(painter, item.font, QPointF(x, y + ascent), line, item.color);
        y += lineHeight;
    }
}

}  // namespace

const QString& ItemName(const PageItem& item) {
    // Every alternative has a `name` member, so one generic lambda serves them all.
    return std::visit([](const auto& i) -> const QString& { return i.name; }, item);
}

QRectF ItemBounds(const PageItem& item) {
    return std::visit(
        Overloaded{
            [](const LineItem& i) { return QRectF(i.from, i.to).normalized(); },
            [](const RectItem& i) {
                // The bounds include the shadow. An offset of 0 leaves the rectangle unchanged.
                return i.rect.united(i.rect.translated(i.shadowOffset, i.shadowOffset));
            },
            [](const auto& i) { return i.rect; },
        },
        item);
}

void TranslateItem(PageItem& item, double dx, double dy) {
    std::visit(Overloaded{
                   [&](LineItem& i) {
                       // A line has no rectangle, so both endpoints are moved.
                       i.from += QPointF(dx, dy);
                       i.to += QPointF(dx, dy);
                   },
                   [&](auto& i) { i.rect.translate(dx, dy); },
               },
               item);
}

QSizeF ReportPage::Size() const {
    return orientation == QPageLayout::Landscape ? QSizeF(kLetterHeight, kLetterWidth)
                                                 : QSizeF(kLetterWidth, kLetterHeight);
}

// The pointers point into `items` and stay valid only while the page's item list is unchanged.
std::vector<const TextItem*> ReportPage::TextItems() const {
    std::vector<const TextItem*> texts;
    for (const PageItem& item : items)
        if (const auto* text = std::get_if<TextItem>(&item))
            texts.push_back(text);
    return texts;
}

QStringList ReportPage::Texts() const {
    QStringList texts;
    for (const TextItem* text : TextItems()) texts << text->text;
    return texts;
}

// With duplicate names, the first match in item order wins. Null is returned when no name matches.
const TextItem* ReportPage::FindText(const QString& name) const {
    for (const TextItem* text : TextItems())
        if (text->name == name)
            return text;
    return nullptr;
}

bool ReportPage::HasText(const QString& wanted) const {
    for (const TextItem* text : TextItems())
        if (text->text == wanted)
            return true;
    return false;
}

const PageItem* ReportPage::FindItem(const QString& name) const {
    for (const PageItem& item : items)
        if (ItemName(item) == name)
            return &item;
    return nullptr;
}

QColor ReportPage::FillAt(QPointF point) const {
    // Items are scanned from last to first, because later items paint over earlier ones. Within
    // one rectangle, the fill is checked before its shadow, matching the paint order. Lines,
    // pictures and charts are ignored, and white is the page background painted by PaintPage.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (const auto* rect = std::get_if<RectItem>(&*it)) {
            if (Opaque(rect->fill) && rect->rect.contains(point))
                return rect->fill;
            if (rect->shadowOffset > 0 && Opaque(rect->shadowColor) &&
                rect->rect.translated(rect->shadowOffset, rect->shadowOffset).contains(point))
                return rect->shadowColor;
        } else if (const auto* text = std::get_if<TextItem>(&*it)) {
            if (Opaque(text->background) && text->rect.contains(point))
                return text->background;
        }
    }
    return Qt::white;
}

QColor ReportPage::FillBehind(const TextItem& text) const {
    return FillAt(text.rect.center());
}

QStringList ReportDocument::AllTexts() const {
    QStringList texts;
    for (const ReportPage& page : pages) texts << page.Texts();
    return texts;
}

void PaintPage(QPainter& painter, const ReportPage& page, const QRectF& target) {
    const QSizeF size = page.Size();
    painter.save();
    painter.translate(target.topLeft());
    // Separate scales map the page onto the target: a 612 x 792 page drawn into 306 x 396 gets 0.5
    // on both axes.
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    for (const PageItem& item : page.items) {
        // Each item is wrapped in save/restore so its render hints, pen and brush do not carry
        // over to the next item.
        painter.save();
        std::visit(Overloaded{
                       [&](const TextItem& i) { PaintText(painter, i); },
                       [&](const RectItem& i) { PaintRect(painter, i); },
                       [&](const LineItem& i) {
                           painter.setRenderHint(QPainter::Antialiasing, true);
                           painter.setPen(QPen(i.color, i.width, Qt::SolidLine, Qt::FlatCap));
                           painter.drawLine(i.from, i.to);
                       },
                       [&](const PictureItem& i) {
                           painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
                           if (!i.image.isNull())
                               painter.drawImage(i.rect, i.image);
                       },
                       [&](const ChartItem& i) { PaintChart(painter, i.chart, i.rect); },
                   },
                   item);
        painter.restore();
    }
    painter.restore();
}

void PaintPageOnDevice(QPainter& painter, const ReportPage& page) {
    const QPaintDevice* device = painter.device();
    const QSizeF size = page.Size();
    // At a logical DPI of 300, the scale is 300 / 72, about 4.17, so a 612-point-wide page spans
    // 2550 device units. Without a device, the scale is 1.
    const double sx = device ? device->logicalDpiX() / 72.0 : 1.0;
    const double sy = device ? device->logicalDpiY() / 72.0 : 1.0;
    PaintPage(painter, page, QRectF(0, 0, size.width() * sx, size.height() * sy));
}

}  // namespace ketro
