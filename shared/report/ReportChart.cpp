#include "ReportChart.h"

#include <QPainter>
#include <cmath>

namespace ketro {

QString FormatChartNumber(double value, const QString& picture) {
    return QString::number(value, 'f', picture.contains(QLatin1Char('.')) ? 3 : 0);
}

std::vector<double> ChartTicks(double minimum, double maximum, int) { return {minimum, maximum}; }

ChartGeometry ComputeChartGeometry(const Chart&, const QRectF& rect) {
    ChartGeometry geometry;
    geometry.bounds = rect;
    geometry.plotRect = rect;
    return geometry;
}

void PaintChart(QPainter& painter, const Chart& chart, const QRectF& rect) {
    painter.fillRect(rect, chart.background);
}

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {}

void ChartWidget::SetChart(const Chart& chart) {
    chart_ = chart;
    update();
}

QRectF ChartWidget::PointRect() const {
    return QRectF(0, 0, width() * 72.0 / logicalDpiX(), height() * 72.0 / logicalDpiY());
}

ChartGeometry ChartWidget::Geometry() const { return ComputeChartGeometry(chart_, PointRect()); }

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(logicalDpiX() / 72.0, logicalDpiY() / 72.0);
    PaintChart(painter, chart_, PointRect());
}

}  // namespace ketro
