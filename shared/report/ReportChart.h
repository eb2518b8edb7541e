#pragma once
// The chart painter: bar, area and pie charts with titles, value marks, legends, axes with
// tick labels and gradient backgrounds. ComputeChartGeometry works out where everything goes;
// PaintChart draws exactly that geometry on any QPainter whose user unit is one point (the
// page painter, ChartWidget and the printers all set that up). Tests read the geometry.

#include "ReportFont.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace ketro {

enum class ChartKind { Bar, Area, Pie };

struct ChartPoint {
    QString label;  // bottom-axis label (bar, area) or legend text (pie)
    double value = 0.0;
    QColor color = QColor(0x68, 0x79, 0x84);
};

struct Chart {
    ChartKind kind = ChartKind::Bar;
    QString title;
    FontSpec titleFont = Font(10.0, true);
    FontSpec labelFont = Font(8.0);  // axis labels, tick labels, value marks, legend
    std::vector<ChartPoint> points;

    // Background: a plain colour, or a vertical gradient from gradientTop to gradientBottom.
    QColor background = Qt::white;
    bool gradient = false;
    QColor gradientTop = Qt::white;
    QColor gradientBottom = QColor(0xD8, 0xD8, 0xD8);
    bool frame = true;          // thin grey frame around the whole chart
    double shadowOffset = 0.0;  // > 0: a black rectangle offset right and down behind it

    bool showMarks = true;  // value marks above bars / beside slices
    QString markFormat = QStringLiteral("#,##0.###");
    bool showLegend = false;  // pie: legend at the bottom
    bool showGrid = false;    // horizontal grid lines at the left-axis ticks
    bool showAxes = true;     // bar and area: left and bottom axes with labels

    // Left axis range; when unset it runs from min(0, smallest) to the largest value.
    std::optional<double> axisMinimum;
    std::optional<double> axisMaximum;
    QString axisFormat = QStringLiteral("#,###0.###");
    QString bottomAxisTitle;
};

struct ChartGeometry {
    QRectF bounds;     // the whole chart
    QRectF titleRect;  // empty when there is no title
    QRectF plotRect;   // bar and area: the inside of the axes; pie: the circle's square

    // Bar: one rectangle per point (height proportional to value within the axis range).
    std::vector<QRectF> bars;
    // Area: the top of the area at each point, left to right.
    std::vector<QPointF> areaPoints;
    // Pie: start and span in degrees (counter-clockwise from 3 o'clock) per point.
    struct Slice {
        double startDegrees = 0.0;
        double spanDegrees = 0.0;
    };
    std::vector<Slice> slices;

    double axisMinimum = 0.0;
    double axisMaximum = 0.0;
    std::vector<double> tickValues;        // left axis, bottom to top
    QStringList tickLabels;                // formatted with axisFormat
    std::vector<double> tickY;             // y of each tick
    QStringList categoryLabels;            // bottom axis labels, left to right
    std::vector<QPointF> categoryAnchors;  // top-centre of each bottom label
    QStringList markTexts;                 // value marks (empty when hidden)
    std::vector<QRectF> markRects;
    std::vector<QRectF> legendSwatches;  // pie legend colour boxes
    std::vector<QRectF> legendTextRects;
    QRectF bottomTitleRect;  // empty when there is no bottom-axis title
};

// Geometry of `chart` drawn in `rect` (points).
ChartGeometry ComputeChartGeometry(const Chart& chart, const QRectF& rect);
// Draws `chart` into `rect`; the painter's user unit must be one point.
void PaintChart(QPainter& painter, const Chart& chart, const QRectF& rect);

// Formats a number with a picture such as "#,###0.###" or "#,##0": a ',' anywhere in the
// integer part groups thousands, '0' digits are always shown, '#' decimals only when not zero.
// Rounds half away from zero.
QString FormatChartNumber(double value, const QString& picture);

// "Nice" left-axis ticks (1, 2, 5 times a power of ten) from minimum to maximum, about
// `wanted` of them.
std::vector<double> ChartTicks(double minimum, double maximum, int wanted);

// A small window control that shows a chart, painted by the same routine.
class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);
    // Also names the control after the chart's title for screen readers, unless the window
    // gave it a name of its own.
    void SetChart(const Chart& chart);
    const Chart& GetChart() const { return chart_; }
    // Geometry for the widget's current size (in points: one pixel is 72/logicalDpi points).
    ChartGeometry Geometry() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF PointRect() const;
    Chart chart_;
    QString nameFromTitle_;  // the accessible name SetChart gave, while nobody changed it
};

}  // namespace ketro
