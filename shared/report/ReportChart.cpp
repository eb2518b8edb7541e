/*
 * Lays out and paints bar, area and pie charts in point units. ComputeChartGeometry reserves room
 * for the shadow, padding and title, then hands the rest to ComputeCartesian or ComputePie, which
 * fill a ChartGeometry with every rectangle, point, slice and label. PaintChart recomputes that
 * same geometry and draws from it, so what tests read is what gets painted. FormatChartNumber
 * formats tick labels and value marks from a picture, and ChartTicks picks the tick values.
 * ChartWidget keeps its Chart, scales its painter so one unit is one point, and repaints from
 * scratch on each paint event.
 */
#include "ReportChart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ketro {

namespace {

constexpr double kPad = 4.0;       // inner margin of the chart, points
constexpr double kBarShare = 0.6;  // a bar's share of its slot
constexpr double kMarkGap = 2.0;   // between a bar and its value mark
constexpr double kTickLength = 3.0;

// Maps a value to a y inside plotRect, clamping values outside the axis to its edges. Example:
// axis 0..100, plot top 10 and bottom 110, value 25 gives share 0.25 and y = 110 - 25 = 85. A zero
// span puts every value on the bottom edge.
double AxisY(const ChartGeometry& g, double value) {
    const double span = g.axisMaximum - g.axisMinimum;
    const double share = span > 0 ? (value - g.axisMinimum) / span : 0.0;
    return g.plotRect.bottom() - std::clamp(share, 0.0, 1.0) * g.plotRect.height();
}

// Returns a one-line box as wide as the text, horizontally centred on topCentre, with its top at
// topCentre.y().
QRectF CenteredText(const FontSpec& font, const QString& text, QPointF topCentre) {
    const double w = TextWidth(font, text);
    return QRectF(topCentre.x() - w / 2.0, topCentre.y(), w, LineHeight(font));
}

// Centres a single line in rect both ways; the baseline is the top of the vertically centred line
// plus the ascent.
void DrawCentred(QPainter& painter, const FontSpec& font, const QRectF& rect, const QString& text,
                 const QColor& color = Qt::black) {
    const double w = TextWidth(font, text);
    const double x = rect.left() + (rect.width() - w) / 2.0;
    const double y = rect.top() + (rect.height() - LineHeight(font)) / 2.0 + FontAscent(font);
    DrawTextLine(painter, font, QPointF(x, y), text, color);
}

// low and high start at 0, so a computed axis always includes zero. Points 5 and 12 give 0..12;
// points -3 and -8 give -8..0. When the maximum is not above the minimum (no points, equal or
// inverted overrides, NaN), the range becomes min..min+1.
void AxisRange(const Chart& chart, ChartGeometry& g) {
    double low = 0.0;
    double high = 0.0;
    for (const ChartPoint& p : chart.points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    g.axisMinimum = chart.axisMinimum.value_or(low);
    g.axisMaximum = chart.axisMaximum.value_or(high);
    if (!(g.axisMaximum > g.axisMinimum))
        g.axisMaximum = g.axisMinimum + 1.0;
}

// Order matters: the axis range, then the vertical room, then the ticks (which need the plot
// height), then the left margin (which needs the tick labels), then the plot rect, then bars or
// points, then the bottom labels (which need the x positions).
void ComputeCartesian(const Chart& chart, const QRectF& area, ChartGeometry& g) {
    AxisRange(chart, g);
    const double labelHeight = LineHeight(chart.labelFont);
    const size_t n = chart.points.size();

    double top = area.top();
    // Bar marks sit above the bars, so a full label plus gap and border is reserved at the top.
    // Otherwise half a line is enough for the top tick label, which is centred on its tick.
    if (chart.kind == ChartKind::Bar && chart.showMarks)
        top += labelHeight + kMarkGap + 2.0;
    else
        top += labelHeight / 2.0;  // room for the top tick label
    double bottom = area.bottom();
    if (!chart.bottomAxisTitle.isEmpty()) {
        g.bottomTitleRect = QRectF(area.left(), bottom - labelHeight, area.width(), labelHeight);
        bottom -= labelHeight;
    }
    if (chart.showAxes)
        bottom -= labelHeight + kTickLength;

    // Ticks need the plot height, the tick labels' width needs the ticks: estimate the height
    // without the width (it does not depend on it).
    double left = area.left();
    if (chart.showAxes) {
        // About one tick per two label heights, at least 2. Example: 100 points of height and a
        // 10-point line ask for 5 ticks.
        const int wanted = std::max(2, static_cast<int>((bottom - top) / (labelHeight * 2.0)));
        g.tickValues = ChartTicks(g.axisMinimum, g.axisMaximum, wanted);
        double widest = 0.0;
        for (double v : g.tickValues) {
            g.tickLabels << FormatChartNumber(v, chart.axisFormat);
            widest = std::max(widest, TextWidth(chart.labelFont, g.tickLabels.back()));
        }
        // The margin holds the widest tick label, the tick and a 2-point gap, matching where
        // PaintChart right-aligns the labels.
        left += widest + kTickLength + 2.0;
    }
    double right = area.right();
    if (chart.kind == ChartKind::Area && chart.showAxes && n > 0) {
        // Half of the last bottom label may stick out to the right.
        right -= TextWidth(chart.labelFont, chart.points.back().label) / 2.0;
    }
    // The max calls keep plotRect at least one point wide and tall when the area is too small.
    g.plotRect = QRectF(QPointF(left, top),
                        QPointF(std::max(left + 1.0, right), std::max(top + 1.0, bottom)));
    for (double v : g.tickValues) g.tickY.push_back(AxisY(g, v));

    // Bars grow from zero when zero is inside the axis, else from the nearer axis end. For an axis
    // of 10..50 they rise from the bottom line.
    const double baseValue = std::clamp(0.0, g.axisMinimum, g.axisMaximum);
    const double baseY = AxisY(g, baseValue);
    std::vector<double> xs;
    if (chart.kind == ChartKind::Bar) {
        // Each point gets an equal slot and its bar is centred in it. Example: width 300 and 3
        // points give slots of 100, centres at 50, 150 and 250 from the left, and bars 60 wide.
        const double slot = n ? g.plotRect.width() / n : 0.0;
        for (size_t i = 0; i < n; ++i) {
            const double cx = g.plotRect.left() + (i + 0.5) * slot;
            xs.push_back(cx);
            const double y = AxisY(g, chart.points[i].value);
            const double w = slot * kBarShare;
            // min and max let a negative value's bar hang below the base line.
            g.bars.push_back(QRectF(QPointF(cx - w / 2.0, std::min(y, baseY)),
                                    QPointF(cx + w / 2.0, std::max(y, baseY))));
            if (chart.showMarks) {
                const QString text = FormatChartNumber(chart.points[i].value, chart.markFormat);
                const double mw = TextWidth(chart.labelFont, text) + 4.0;
                g.markTexts << text;
                // The mark sits above the upper edge of the bar, so for a negative bar it is above
                // the base line, not below the bar.
                g.markRects.push_back(QRectF(cx - mw / 2.0,
                                             std::min(y, baseY) - kMarkGap - labelHeight - 2.0, mw,
                                             labelHeight + 2.0));
            }
        }
    } else {
        for (size_t i = 0; i < n; ++i) {
            // Points run from the left edge to the right edge; a single point sits in the centre.
            // Example: n = 3 and width 200 put them at offsets 0, 100 and 200.
            const double x = n > 1 ? g.plotRect.left() + i * g.plotRect.width() / (n - 1)
                                   : g.plotRect.center().x();
            xs.push_back(x);
            g.areaPoints.push_back(QPointF(x, AxisY(g, chart.points[i].value)));
            if (chart.showMarks) {
                const QString text = FormatChartNumber(chart.points[i].value, chart.markFormat);
                const double mw = TextWidth(chart.labelFont, text) + 4.0;
                g.markTexts << text;
                g.markRects.push_back(QRectF(x - mw / 2.0,
                                             g.areaPoints.back().y() - labelHeight - kMarkGap, mw,
                                             labelHeight));
            }
        }
    }
    if (chart.showAxes && n > 0) {
        // Skip labels that would overlap their neighbours (every k-th is shown).
        double widest = 0.0;
        for (const ChartPoint& p : chart.points)
            widest = std::max(widest, TextWidth(chart.labelFont, p.label));
        // Labels are shown every k-th point, starting with the first, where k = ceil((widest + 4)
        // / spacing). Example: widest 36 and spacing 20 give k = 2.
        const double spacing = n > 1 ? std::abs(xs[1] - xs[0]) : g.plotRect.width();
        const size_t every =
            spacing > 0
                ? std::max<size_t>(1, static_cast<size_t>(std::ceil((widest + 4.0) / spacing)))
                : 1;
        for (size_t i = 0; i < n; i += every) {
            g.categoryLabels << chart.points[i].label;
            g.categoryAnchors.push_back(QPointF(xs[i], g.plotRect.bottom() + kTickLength));
        }
    }
}

// Reserves the legend at the bottom first, then sizes the circle to leave room for marks on each
// side, then assigns slice angles.
void ComputePie(const Chart& chart, const QRectF& area, ChartGeometry& g) {
    const double labelHeight = LineHeight(chart.labelFont);
    QRectF pieArea = area;
    if (chart.showLegend && !chart.points.empty()) {
        // One row when it fits, else one entry per row.
        const double swatch = labelHeight * 0.8;
        double rowWidth = 0.0;
        for (const ChartPoint& p : chart.points)
            rowWidth += swatch + 3.0 + TextWidth(chart.labelFont, p.label) + 10.0;
        // Drops the 10-point gap counted after the last entry.
        rowWidth -= 10.0;
        const bool oneRow = rowWidth <= area.width();
        const int rows = oneRow ? 1 : static_cast<int>(chart.points.size());
        // The legend rows stack up from the bottom of the area. One row is centred as a whole;
        // with several rows, each entry is centred on its own.
        const double legendTop = area.bottom() - rows * labelHeight;
        double x = area.left() + (area.width() - rowWidth) / 2.0;
        for (size_t i = 0; i < chart.points.size(); ++i) {
            const double w = TextWidth(chart.labelFont, chart.points[i].label);
            const double y = oneRow ? legendTop : legendTop + i * labelHeight;
            if (!oneRow)
                x = area.left() + (area.width() - (swatch + 3.0 + w)) / 2.0;
            g.legendSwatches.push_back(QRectF(x, y + (labelHeight - swatch) / 2.0, swatch, swatch));
            g.legendTextRects.push_back(QRectF(x + swatch + 3.0, y, w, labelHeight));
            x += swatch + 3.0 + w + 10.0;
        }
        pieArea.setBottom(legendTop - kPad);
    }
    double total = 0.0;
    double widestMark = 0.0;
    for (const ChartPoint& p : chart.points) {
        // Only positive values count toward the total. Zero and negative points get a zero-span
        // slice but still have a legend entry and a mark.
        if (p.value > 0)
            total += p.value;
        if (chart.showMarks) {
            g.markTexts << FormatChartNumber(p.value, chart.markFormat);
            widestMark = std::max(widestMark, TextWidth(chart.labelFont, g.markTexts.back()) + 4.0);
        }
    }
    const double sideRoom = chart.showMarks ? widestMark + 8.0 : 0.0;
    const double vertRoom = chart.showMarks ? labelHeight + 8.0 : 0.0;
    // The diameter is the smaller of the width and height left after mark room on both sides, at
    // least 1.
    const double diameter =
        std::max(1.0, std::min(pieArea.width() - 2 * sideRoom, pieArea.height() - 2 * vertRoom));
    g.plotRect = QRectF(pieArea.center().x() - diameter / 2.0,
                        pieArea.center().y() - diameter / 2.0, diameter, diameter);
    // Angles run counter-clockwise from 3 o'clock, as Qt's drawPie expects. Example: values 1 and
    // 3 give spans 90 and 270, so the first slice covers 90..180 and the second 180..450.
    double start = 90.0;  // the first slice begins at 12 o'clock
    for (size_t i = 0; i < chart.points.size(); ++i) {
        const double value = std::max(0.0, chart.points[i].value);
        const double span = total > 0 ? 360.0 * value / total : 0.0;
        g.slices.push_back({start, span});
        if (chart.showMarks) {
            // The anchor lies 6 points outside the circle at the slice's mid-angle. Shifting y by
            // sin(mid) puts a mark at the top wholly above its anchor, one at the bottom wholly
            // below, and one at the sides centred on it.
            const double mid = (start + span / 2.0) * std::numbers::pi / 180.0;
            const double radius = diameter / 2.0 + 6.0;
            const QPointF at(g.plotRect.center().x() + radius * std::cos(mid),
                             g.plotRect.center().y() - radius * std::sin(mid));
            const double w = TextWidth(chart.labelFont, g.markTexts[i]) + 4.0;
            // Marks stand outside the circle: to the right of points on the right half, to
            // the left on the left half.
            const double x = std::cos(mid) >= 0 ? at.x() : at.x() - w;
            const double y = at.y() - labelHeight / 2.0 - std::sin(mid) * labelHeight / 2.0;
            g.markRects.push_back(QRectF(x, y, w, labelHeight));
        }
        start += span;
    }
}

}  // namespace

// A '0' in the integer part adds one required integer digit. In the fraction, leading '0's are
// required decimals and every '0' or '#' allows one more. Example: "#,##0.###" gives grouping,
// minInt 1, minDec 0 and maxDec 3, so 1234.5 scales to "1234500", splits into "1234" and "500",
// trims to "5" and becomes "1,234.5".
QString FormatChartNumber(double value, const QString& picture) {
    const qsizetype dot = picture.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? picture : picture.left(dot);
    const QString fracPart = dot < 0 ? QString() : picture.mid(dot + 1);
    const bool group = intPart.contains(QLatin1Char(','));
    const int minInt = static_cast<int>(intPart.count(QLatin1Char('0')));
    int maxDec = 0;
    int minDec = 0;
    for (QChar c : fracPart) {
        if (c == QLatin1Char('0')) {
            if (minDec == maxDec)
                ++minDec;
            ++maxDec;
        } else if (c == QLatin1Char('#')) {
            ++maxDec;
        }
    }
    // NaN and infinities skip the picture and use QString::number's plain text.
    if (!std::isfinite(value))
        return QString::number(value);
    // Half away from zero; the scaling is done in extended precision.
    const long double scaled =
        std::round(std::abs(static_cast<long double>(value)) * std::pow(10.0L, maxDec));
    QString digits = QString::number(static_cast<double>(scaled), 'f', 0);
    // The sign is kept only when a non-zero digit survives rounding, so -0.0001 with three
    // decimals prints "0", not "-0".
    const bool negative = value < 0 && digits.count(QLatin1Char('0')) != digits.size();
    while (digits.size() <= maxDec) digits.prepend(QLatin1Char('0'));
    QString whole = digits.left(digits.size() - maxDec);
    QString fraction = digits.right(maxDec);
    while (fraction.size() > minDec && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    // A picture with no '0' before the point, such as "#.##", prints 0.5 as ".5". If nothing is
    // left at all, as for 0 with "#", the result falls back to "0".
    if (whole == QLatin1String("0") && minInt == 0)
        whole.clear();
    while (whole.size() < minInt) whole.prepend(QLatin1Char('0'));
    if (group)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
    QString text = whole;
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    if (text.isEmpty())
        text = QStringLiteral("0");
    return negative ? QLatin1Char('-') + text : text;
}

// The raw step is the range divided by wanted, rounded up to 1, 2, 5 or 10 times a power of ten.
// Example: 0..12 with 5 wanted gives raw 2.4 and step 5, so the ticks are 0, 5 and 10. An empty or
// non-finite range gives no ticks.
std::vector<double> ChartTicks(double minimum, double maximum, int wanted) {
    std::vector<double> ticks;
    if (!(maximum > minimum) || !std::isfinite(minimum) || !std::isfinite(maximum))
        return ticks;
    const double raw = (maximum - minimum) / std::max(1, wanted);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normalized = raw / magnitude;
    const double step = (normalized <= 1.0   ? 1.0
                         : normalized <= 2.0 ? 2.0
                         : normalized <= 5.0 ? 5.0
                                             : 10.0) *
                        magnitude;
    // The small tolerances keep a tick that lies on the minimum or maximum but misses it by
    // rounding error.
    const double first = std::ceil(minimum / step - 1e-9);
    for (int i = 0;; ++i) {
        double v = (first + i) * step;
        if (v > maximum + step * 1e-9)
            break;
        // Snaps the tiny residue that (first + i) * step can leave near zero to exactly 0.
        if (std::abs(v) < step * 1e-9)
            v = 0.0;
        ticks.push_back(v);
    }
    return ticks;
}

// A shadow takes its offset from the right and bottom. The padding comes next, then a title line
// with a further gap, and the rest goes to the chart kind.
ChartGeometry ComputeChartGeometry(const Chart& chart, const QRectF& rect) {
    ChartGeometry g;
    g.bounds = rect;
    QRectF content = rect;
    if (chart.shadowOffset > 0)
        content.adjust(0, 0, -chart.shadowOffset, -chart.shadowOffset);
    QRectF area = content.adjusted(kPad, kPad, -kPad, -kPad);
    if (!chart.title.isEmpty()) {
        g.titleRect = QRectF(area.left(), area.top(), area.width(), LineHeight(chart.titleFont));
        area.setTop(g.titleRect.bottom() + kPad);
    }
    if (chart.kind == ChartKind::Pie)
        ComputePie(chart, area, g);
    else
        ComputeCartesian(chart, area, g);
    return g;
}

void PaintChart(QPainter& painter, const Chart& chart, const QRectF& rect) {
    // The geometry is recomputed here, and save and restore leave the caller's painter state as it
    // was. The shadow is filled first, so the background covers all of it but the offset strip.
    const ChartGeometry g = ComputeChartGeometry(chart, rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRectF content = rect;
    if (chart.shadowOffset > 0) {
        content.adjust(0, 0, -chart.shadowOffset, -chart.shadowOffset);
        painter.fillRect(content.translated(chart.shadowOffset, chart.shadowOffset), Qt::black);
    }
    if (chart.gradient) {
        QLinearGradient gradient(content.topLeft(), content.bottomLeft());
        gradient.setColorAt(0.0, chart.gradientTop);
        gradient.setColorAt(1.0, chart.gradientBottom);
        painter.fillRect(content, gradient);
    } else {
        painter.fillRect(content, chart.background);
    }
    if (chart.frame) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(content);
    }
    if (!chart.title.isEmpty())
        DrawCentred(painter, chart.titleFont, g.titleRect, chart.title);

    const QPen axisPen(Qt::black, 0.5);
    const double labelHeight = LineHeight(chart.labelFont);
    if (chart.kind != ChartKind::Pie) {
        if (chart.showGrid) {
            painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0.5, Qt::DotLine));
            for (double y : g.tickY)
                painter.drawLine(QPointF(g.plotRect.left(), y), QPointF(g.plotRect.right(), y));
        }
        if (chart.kind == ChartKind::Bar) {
            for (size_t i = 0; i < g.bars.size(); ++i) {
                // Each bar uses its point's colour, with a darker outline.
                painter.setPen(QPen(chart.points[i].color.darker(140), 0.5));
                painter.setBrush(chart.points[i].color);
                painter.drawRect(g.bars[i]);
            }
        } else if (!g.areaPoints.empty()) {
            // The area is closed down to the plot's bottom edge at the first and last x, not to
            // the zero line, and takes its colour from the first point only.
            QPainterPath path;
            path.moveTo(g.areaPoints.front().x(), g.plotRect.bottom());
            for (QPointF p : g.areaPoints) path.lineTo(p);
            path.lineTo(g.areaPoints.back().x(), g.plotRect.bottom());
            path.closeSubpath();
            const QColor color = chart.points.front().color;
            painter.setPen(QPen(color.darker(140), 0.5));
            painter.setBrush(color);
            painter.drawPath(path);
        }
        if (chart.showAxes) {
            painter.setPen(axisPen);
            painter.drawLine(g.plotRect.bottomLeft(), g.plotRect.topLeft());
            painter.drawLine(g.plotRect.bottomLeft(), g.plotRect.bottomRight());
            for (size_t i = 0; i < g.tickY.size(); ++i) {
                const double y = g.tickY[i];
                painter.setPen(axisPen);
                painter.drawLine(QPointF(g.plotRect.left() - kTickLength, y),
                                 QPointF(g.plotRect.left(), y));
                const double w = TextWidth(chart.labelFont, g.tickLabels[i]);
                // Tick labels are right-aligned 2 points left of the tick mark and vertically
                // centred on its y.
                DrawTextLine(painter, chart.labelFont,
                             QPointF(g.plotRect.left() - kTickLength - 2.0 - w,
                                     y - labelHeight / 2.0 + FontAscent(chart.labelFont)),
                             g.tickLabels[i], Qt::black);
            }
            for (qsizetype i = 0; i < g.categoryLabels.size(); ++i) {
                const QRectF r =
                    CenteredText(chart.labelFont, g.categoryLabels[i], g.categoryAnchors[i]);
                DrawTextLine(painter, chart.labelFont,
                             QPointF(r.left(), r.top() + FontAscent(chart.labelFont)),
                             g.categoryLabels[i], Qt::black);
            }
        }
        if (!chart.bottomAxisTitle.isEmpty())
            DrawCentred(painter, chart.labelFont, g.bottomTitleRect, chart.bottomAxisTitle);
    } else {
        // With no positive slice, meaning no points or only values of zero or less, just an empty
        // circle outline is drawn.
        const bool anyValue = std::any_of(g.slices.begin(), g.slices.end(),
                                          [](const auto& s) { return s.spanDegrees > 0; });
        painter.setPen(QPen(Qt::black, 0.5));
        if (!anyValue) {
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(g.plotRect);
        }
        for (size_t i = 0; i < g.slices.size(); ++i) {
            if (g.slices[i].spanDegrees <= 0)
                continue;
            painter.setBrush(chart.points[i].color);
            // drawPie takes angles in sixteenths of a degree.
            painter.drawPie(g.plotRect,
                            static_cast<int>(std::lround(g.slices[i].startDegrees * 16)),
                            static_cast<int>(std::lround(g.slices[i].spanDegrees * 16)));
        }
        for (size_t i = 0; i < g.legendSwatches.size(); ++i) {
            painter.setPen(QPen(Qt::black, 0.5));
            painter.setBrush(chart.points[i].color);
            painter.drawRect(g.legendSwatches[i]);
            DrawTextLine(painter, chart.labelFont,
                         QPointF(g.legendTextRects[i].left(),
                                 g.legendTextRects[i].top() + FontAscent(chart.labelFont)),
                         chart.points[i].label, Qt::black);
        }
    }
    // Value marks: a small light-yellow box with the value, as in the program's windows.
    for (qsizetype i = 0; i < g.markTexts.size(); ++i) {
        // markTexts and markRects are filled together in the layout, so the same index selects a
        // text and its box.
        const QRectF r = g.markRects[i];
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
        painter.setBrush(QColor(0xFF, 0xFF, 0xE1));
        painter.drawRect(r);
        DrawCentred(painter, chart.labelFont, r, g.markTexts[i]);
    }
    painter.restore();
}

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {}

void ChartWidget::SetChart(const Chart& chart) {
    chart_ = chart;
    // The name follows the title only while it is empty or still the one set here; a name the
    // window gave is left alone.
    if (accessibleName().isEmpty() || accessibleName() == nameFromTitle_) {
        nameFromTitle_ = chart.title.trimmed();
        setAccessibleName(nameFromTitle_);
    }
    // update() schedules a repaint, which recomputes the geometry for the new chart.
    update();
}

QRectF ChartWidget::PointRect() const {
    // Widget size in points. Example: 400 pixels at 96 dpi is 300 points.
    return QRectF(0, 0, width() * 72.0 / logicalDpiX(), height() * 72.0 / logicalDpiY());
}

ChartGeometry ChartWidget::Geometry() const {
    return ComputeChartGeometry(chart_, PointRect());
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // After this scaling one user unit is one point, matching the rect from PointRect that
    // PaintChart requires.
    painter.scale(logicalDpiX() / 72.0, logicalDpiY() / 72.0);
    PaintChart(painter, chart_, PointRect());
}

}  // namespace ketro
