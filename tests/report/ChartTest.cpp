// The chart painter: number pictures, axis ticks, bar, area and pie geometry, and that the
// painting follows the geometry.

#include "ReportChart.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ketro {
namespace {

// Each case pairs a value with a number picture and the exact text expected. The cases cover
// thousands grouping, optional decimals, and rounding half away from zero (0.0005 becomes 0.001,
// 2.5 becomes 3). They also cover a negative that rounds to zero and must print as "0" rather than
// "-0", a fixed "0.00" tail, and 999.9996 carrying into the next group as "1,000".
TEST(ReportChart, FormatChartNumber) {
    struct Case {
        double value;
        const char* picture;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0, "#,###0.###", "0"},
        {419395.9, "#,###0.###", "419,395.9"},
        {100000, "#,###0.###", "100,000"},
        {1234567, "#,###0.###", "1,234,567"},
        {0.1234, "#,###0.###", "0.123"},
        {0.0005, "#,###0.###", "0.001"},  // half away from zero
        {-1234.5, "#,###0.###", "-1,234.5"},
        {15083, "#,##0", "15,083"},
        {2.5, "#,##0", "3"},
        {-0.4, "#,##0", "0"},
        {7.5, "0.00", "7.50"},
        {999.9996, "#,##0.###", "1,000"},
    };
    // The value and picture go into the failure message so a broken case can be told apart from
    // the others in the list.
    for (const Case& c : cases)
        EXPECT_EQ(FormatChartNumber(c.value, QString::fromLatin1(c.picture)).toStdString(),
                  c.expected)
            << c.value << " with " << c.picture;
}

TEST(ReportChart, Ticks) {
    struct Case {
        double minimum, maximum;
        int wanted;
        std::vector<double> expected;
    };
    // With 0..419395.9 and 8 wanted, the step is 100000 and there are five ticks, none beyond the
    // maximum. With 0..1 and 4 wanted, the step is 0.5. A range crossing zero keeps zero as a
    // tick, and an empty range (0..0) yields no ticks at all.
    const std::vector<Case> cases = {
        {0, 419395.9, 8, {0, 100000, 200000, 300000, 400000}},
        {0, 10, 5, {0, 2, 4, 6, 8, 10}},
        {0, 1, 4, {0, 0.5, 1}},
        {-50, 50, 4, {-50, 0, 50}},
        {0, 0, 4, {}},
    };
    for (const Case& c : cases) {
        const std::vector<double> ticks = ChartTicks(c.minimum, c.maximum, c.wanted);
        // The size is asserted first so the element loop below never reads past either vector.
        ASSERT_EQ(ticks.size(), c.expected.size()) << c.minimum << ".." << c.maximum;
        // A tolerance is used because steps such as 0.5 come out of arithmetic rather than
        // literals.
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.expected[i], 1e-9);
    }
}

// Builds a two-bar gradient chart with "Norm" first and "Accel" second; the tests below index
// bars, labels and marks in that order.
Chart BarChart(double norm, double accel) {
    Chart chart;
    chart.kind = ChartKind::Bar;
    chart.title = QStringLiteral("Interest Cost");
    chart.gradient = true;
    chart.points = {{QStringLiteral("Norm"), norm, QColor(0x68, 0x79, 0x84)},
                    {QStringLiteral("Accel"), accel, QColor(0x87, 0xB9, 0xC9)}};
    return chart;
}

TEST(ReportChart, BarHeightsAreProportionalToValues) {
    struct Case {
        double norm, accel;
        const char* normMark;
        const char* accelMark;
    };
    // The cases give a large ratio, a small one, and equal values, where both bars must fill the
    // plot height.
    for (const Case& c : {Case{15083, 3394, "15,083", "3,394"}, Case{304, 37, "304", "37"},
                          Case{10, 10, "10", "10"}}) {
        SCOPED_TRACE(c.norm);
        const QRectF rect(100, 50, 180, 150);
        const ChartGeometry g = ComputeChartGeometry(BarChart(c.norm, c.accel), rect);
        ASSERT_EQ(g.bars.size(), 2u);
        EXPECT_TRUE(rect.contains(g.plotRect));
        EXPECT_TRUE(g.titleRect.isValid());
        // The title lies wholly above the plot area, so its bottom edge must be less than the
        // plot's top edge.
        EXPECT_LT(g.titleRect.bottom(), g.plotRect.top());
        // Default range 0..largest: the largest bar fills the plot's height.
        EXPECT_NEAR(g.bars[0].height(), g.plotRect.height(), 1e-9);
        // Heights scale linearly from a zero base: for 15083 and 3394 the second bar is
        // 3394/15083, about 0.225, of the first.
        EXPECT_NEAR(g.bars[1].height() / g.bars[0].height(), c.accel / c.norm, 1e-9);
        for (const QRectF& bar : g.bars) {
            EXPECT_NEAR(bar.bottom(), g.plotRect.bottom(), 1e-9);
            // The plot rectangle is widened by 1e-9 on each side so floating-point rounding on the
            // shared bottom edge does not fail the containment check.
            EXPECT_TRUE(g.plotRect.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(bar));
        }
        // Bars run left to right in point order without overlapping.
        EXPECT_LT(g.bars[0].right(), g.bars[1].left());
        EXPECT_EQ(g.categoryLabels, (QStringList{QStringLiteral("Norm"), QStringLiteral("Accel")}));
        EXPECT_EQ(g.markTexts,
                  (QStringList{QString::fromLatin1(c.normMark), QString::fromLatin1(c.accelMark)}));
        // Each value mark sits above its bar, centred on it horizontally, and never climbs above
        // the top of the chart rectangle.
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_LE(g.markRects[i].bottom(), g.bars[i].top());
            EXPECT_NEAR(g.markRects[i].center().x(), g.bars[i].center().x(), 1e-9);
            EXPECT_GE(g.markRects[i].top(), rect.top());
        }
    }
}

// Twenty-two increasing values, one per year; the last, 381269, sets the axis maximum used by the
// area test.
std::vector<double> WealthValues() {
    return {5026,   10579,  16712,  23489,  30974,  39244,  48380,  58472,  69621,  81937,  95544,
            110575, 127180, 145523, 165788, 188174, 212905, 240225, 270406, 303747, 340580, 381269};
}

TEST(ReportChart, AreaChartAxisAndLabels) {
    Chart chart;
    chart.kind = ChartKind::Area;
    chart.showMarks = false;
    chart.bottomAxisTitle = QStringLiteral("Length in Years");
    const std::vector<double> values = WealthValues();
    for (size_t i = 0; i < values.size(); ++i)
        chart.points.push_back({QString::number(i + 1), values[i], QColor(0xB9, 0xCA, 0xC1)});
    chart.axisMinimum = 0;
    // An explicit range overrides the default 0..largest; 1.1 times 381269 is 419395.9, the value
    // the geometry must report back.
    chart.axisMaximum = 1.1 * 381269;
    const QRectF rect(40, 400, 530, 200);
    const ChartGeometry g = ComputeChartGeometry(chart, rect);

    EXPECT_DOUBLE_EQ(g.axisMaximum, 419395.9);
    // Round ticks from 0 up to the top of the axis, labelled with the axis picture.
    ASSERT_GE(g.tickValues.size(), 3u);
    ASSERT_EQ(g.tickY.size(), g.tickValues.size());
    ASSERT_EQ(g.tickLabels.size(), static_cast<qsizetype>(g.tickValues.size()));
    // The step is read from the first two ticks and every tick is then checked against it, so
    // either accepted step passes.
    const double step = g.tickValues[1] - g.tickValues[0];
    EXPECT_TRUE(step == 50000 || step == 100000) << step;
    // One more step must pass the axis top, meaning the ticks stop at the last round value that
    // still fits.
    EXPECT_GT(g.tickValues.back() + step, 419395.9);
    for (size_t i = 0; i < g.tickValues.size(); ++i) {
        EXPECT_DOUBLE_EQ(g.tickValues[i], i * step);
        EXPECT_EQ(g.tickLabels[i], FormatChartNumber(i * step, QStringLiteral("#,###0.###")));
        // Tick positions are linear in value from the plot bottom: the 100000 tick stands
        // 100000/419395.9, about 0.238, of the plot height above it.
        EXPECT_NEAR(g.plotRect.bottom() - g.tickY[i], i * step / 419395.9 * g.plotRect.height(),
                    1e-6);
    }
    EXPECT_TRUE(g.tickLabels.contains(QStringLiteral("100,000")));
    ASSERT_EQ(g.areaPoints.size(), values.size());
    // The first and last points touch the plot's left and right edges, so the 22 points span its
    // whole width.
    EXPECT_NEAR(g.areaPoints.front().x(), g.plotRect.left(), 1e-9);
    EXPECT_NEAR(g.areaPoints.back().x(), g.plotRect.right(), 1e-9);
    EXPECT_NEAR(g.plotRect.bottom() - g.areaPoints.back().y(),
                381269 / 419395.9 * g.plotRect.height(), 1e-6);
    // Every year is labelled on a wide chart, 1 to 22, under its point.
    ASSERT_EQ(g.categoryLabels.size(), 22);
    EXPECT_EQ(g.categoryLabels.front(), QStringLiteral("1"));
    EXPECT_EQ(g.categoryLabels.back(), QStringLiteral("22"));
    // Category labels are anchored at the x of their own data point.
    EXPECT_NEAR(g.categoryAnchors[5].x(), g.areaPoints[5].x(), 1e-9);
    EXPECT_TRUE(g.markTexts.isEmpty());
    EXPECT_GT(g.bottomTitleRect.top(), g.plotRect.bottom());
    EXPECT_TRUE(rect.contains(g.bottomTitleRect));

    // A narrow chart drops labels rather than overlapping them, keeping the first.
    const ChartGeometry narrow = ComputeChartGeometry(chart, QRectF(0, 0, 150, 100));
    // At 150 points wide, not all 22 labels fit. The loop below requires each pair of kept anchors
    // to be further apart than the width of the label "22".
    ASSERT_LT(narrow.categoryLabels.size(), 22);
    EXPECT_EQ(narrow.categoryLabels.front(), QStringLiteral("1"));
    for (size_t i = 1; i < narrow.categoryAnchors.size(); ++i)
        EXPECT_GT(narrow.categoryAnchors[i].x() - narrow.categoryAnchors[i - 1].x(),
                  TextWidth(chart.labelFont, QStringLiteral("22")));
}

// The values 9000 and 3000 sum to 12000, giving slices of 270 and 90 degrees.
TEST(ReportChart, PieSlicesMarksAndLegend) {
    Chart chart;
    chart.kind = ChartKind::Pie;
    chart.title = QStringLiteral("Total Money Paid $12,000.00");
    chart.showLegend = true;
    chart.shadowOffset = 5;
    chart.points = {{QStringLiteral("Principal  "), 9000, QColor(0xFF, 0xFF, 0x80)},
                    {QStringLiteral("Interest"), 3000, QColor(0x80, 0x00, 0x80)}};
    const QRectF rect(0, 0, 300, 220);
    const ChartGeometry g = ComputeChartGeometry(chart, rect);
    ASSERT_EQ(g.slices.size(), 2u);
    EXPECT_NEAR(g.slices[0].spanDegrees, 270.0, 1e-9);
    EXPECT_NEAR(g.slices[1].spanDegrees, 90.0, 1e-9);
    // The second slice starts where the first ends, so the slices run on round the circle without
    // a gap.
    EXPECT_NEAR(g.slices[1].startDegrees, g.slices[0].startDegrees + 270.0, 1e-9);
    EXPECT_EQ(g.markTexts, (QStringList{QStringLiteral("9,000"), QStringLiteral("3,000")}));
    // The pie gets a square plot area so the circle is not stretched into an ellipse.
    EXPECT_NEAR(g.plotRect.width(), g.plotRect.height(), 1e-9);
    ASSERT_EQ(g.legendSwatches.size(), 2u);
    for (const QRectF& swatch : g.legendSwatches) {
        EXPECT_GT(swatch.top(), g.plotRect.bottom());
        // Legend swatches lie below the circle and stay clear of the shadow band along the chart's
        // bottom edge.
        EXPECT_LE(swatch.bottom(), rect.bottom() - chart.shadowOffset);
    }
    // Marks stand outside the circle and inside the chart.
    const QPointF centre = g.plotRect.center();
    for (const QRectF& mark : g.markRects) {
        // Clamping the centre into each mark rectangle finds the mark's point nearest the centre.
        // If even that point lies beyond the radius, the whole mark is outside the circle.
        const QPointF nearest(std::clamp(centre.x(), mark.left(), mark.right()),
                              std::clamp(centre.y(), mark.top(), mark.bottom()));
        EXPECT_GT(std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()),
                  g.plotRect.width() / 2.0);
        EXPECT_TRUE(rect.contains(mark));
    }

    // A value that could not be read (-1) gets no slice.
    chart.points[1].value = -1;
    // With the second value at -1, the first point takes the full 360 degrees and the second keeps
    // a zero-width slice.
    const ChartGeometry one = ComputeChartGeometry(chart, rect);
    EXPECT_NEAR(one.slices[0].spanDegrees, 360.0, 1e-9);
    EXPECT_NEAR(one.slices[1].spanDegrees, 0.0, 1e-9);
}

TEST(ReportChart, PaintingFollowsTheGeometry) {
    const Chart chart = BarChart(300, 100);
    QImage image(400, 300, QImage::Format_ARGB32);
    image.setDotsPerMeterX(2835);  // 72 dpi: one pixel is one point
    image.setDotsPerMeterY(2835);
    // The white fill makes any pixel the painter leaves untouched distinguishable from a bar
    // colour.
    image.fill(Qt::white);
    const QRectF rect(0, 0, 400, 300);
    {
        QPainter painter(&image);
        // The painter lives in its own scope so it ends before the image is read.
        PaintChart(painter, chart, rect);
    }
    // Geometry is recomputed from the same chart and rectangle; the test relies on PaintChart and
    // ComputeChartGeometry agreeing.
    const ChartGeometry g = ComputeChartGeometry(chart, rect);
    for (size_t i = 0; i < 2; ++i) {
        const QPoint inside = g.bars[i].center().toPoint();
        EXPECT_EQ(image.pixelColor(inside), chart.points[i].color) << i;
        // The probe lies 2 points, one label line and 4 more points above the bar top, which is
        // above both the bar and its mark, so it must not show the bar colour.
        const QPoint above(inside.x(),
                           static_cast<int>(g.bars[i].top() - 2 - LineHeight(chart.labelFont) - 4));
        EXPECT_NE(image.pixelColor(above), chart.points[i].color) << i;
    }
}

TEST(ReportChart, WidgetShowsTheChartAtItsSize) {
    ChartWidget widget;
    widget.resize(300, 200);
    widget.SetChart(BarChart(50, 25));
    const ChartGeometry g = widget.Geometry();
    // Geometry is in points: at 96 logical dpi, a 300-pixel-wide widget gives 300 * 72 / 96 = 225
    // points.
    EXPECT_NEAR(g.bounds.width(), 300 * 72.0 / widget.logicalDpiX(), 1e-9);
    const QImage shot = widget.grab().toImage();
    const double px = widget.logicalDpiX() / 72.0;
    // Bar coordinates in points are multiplied by dpi/72 to find the matching pixel in the grabbed
    // image.
    const QPoint centre((g.bars[1].center() * px).toPoint());
    EXPECT_EQ(shot.pixelColor(centre), widget.GetChart().points[1].color);
    // With no name set by the caller, the widget takes the chart title as its accessible name.
    EXPECT_EQ(widget.accessibleName(), QStringLiteral("Interest Cost"));
    widget.setAccessibleName(QStringLiteral("Debt chart"));  // the window's own name stays
    // A name set explicitly survives a later SetChart, so the new chart's title does not overwrite
    // it.
    widget.SetChart(BarChart(1, 2));
    EXPECT_EQ(widget.accessibleName(), QStringLiteral("Debt chart"));
}

}  // namespace
}  // namespace ketro
