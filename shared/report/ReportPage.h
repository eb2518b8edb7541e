#pragma once
// The page model: a laid-out report is a list of pages, each a list of drawing items in
// points (1/72 inch), measured from the top-left corner of the paper. One routine, PaintPage,
// draws a page on any QPainter (preview, printer, PDF), so what the preview shows is what
// prints. Items keep their texts and names so tests can read the pages back.

#include "ReportChart.h"
#include "ReportFont.h"

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

class QPainter;

namespace ketro {

// US Letter in points.
inline constexpr double kLetterWidth = 612.0;
inline constexpr double kLetterHeight = 792.0;
inline constexpr double kPointsPerMm = 72.0 / 25.4;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextItem {
    QString name;  // control name such as "LBottom1"; may be empty
    QRectF rect;   // points
    QString text;
    FontSpec font;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wordWrap = false;  // break lines at blanks to fit rect.width()
    QColor color = Qt::black;
    QColor background = Qt::transparent;  // filled over rect before the text when opaque
};

struct RectItem {
    QString name;
    QRectF rect;
    QColor fill = Qt::transparent;    // transparent: no fill
    QColor border = Qt::transparent;  // transparent: no frame
    double borderWidth = 0.5;         // points
    double shadowOffset = 0.0;        // > 0: a copy offset right and down, drawn first
    QColor shadowColor = Qt::black;
};

struct LineItem {
    QString name;
    QPointF from;
    QPointF to;
    double width = 0.5;  // points
    QColor color = Qt::black;
};

struct PictureItem {
    QString name;
    QRectF rect;
    QImage image;  // scaled into rect
};

struct ChartItem {
    QString name;
    QRectF rect;
    Chart chart;
};

using PageItem = std::variant<TextItem, RectItem, LineItem, PictureItem, ChartItem>;

const QString& ItemName(const PageItem& item);
QRectF ItemBounds(const PageItem& item);
// Moves an item by (dx, dy) points.
void TranslateItem(PageItem& item, double dx, double dy);

struct ReportPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<PageItem> items;  // in painting order (later items on top)

    QSizeF Size() const;  // points: 612 x 792 portrait, 792 x 612 landscape

    // Reading the page back (tests, the command-line tool).
    std::vector<const TextItem*> TextItems() const;       // painting order
    QStringList Texts() const;                            // texts of TextItems(), same order
    const TextItem* FindText(const QString& name) const;  // first text with that name
    bool HasText(const QString& text) const;              // a text item with exactly this text
    const PageItem* FindItem(const QString& name) const;
    // The colour seen behind `point`: the topmost opaque text background or rectangle fill
    // under it (white when none).
    QColor FillAt(QPointF point) const;
    // FillAt at the centre of the named text (the shading of its row); white when not found.
    QColor FillBehind(const TextItem& text) const;
};

struct ReportDocument {
    QString title;  // the preview caption and the PDF title
    std::vector<ReportPage> pages;

    int PageCount() const { return static_cast<int>(pages.size()); }
    // All texts of all pages in order, one page after another.
    QStringList AllTexts() const;
};

// Draws `page` on `painter`, scaled so the paper fills `target` (device coordinates). The
// painter's state is saved and restored. Text sizes are exact on any device resolution.
void PaintPage(QPainter& painter, const ReportPage& page, const QRectF& target);
// Convenience: the paper at the painter's device resolution from its top-left corner
// (printers, PDF writers).
void PaintPageOnDevice(QPainter& painter, const ReportPage& page);

}  // namespace ketro
