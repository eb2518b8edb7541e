#include "ReportFont.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace ketro {

namespace {

// Text is measured as on a 1200 dpi device (the PDF writer's resolution), where glyph
// advances are effectively unhinted; results are converted to points.
constexpr int kMeasureDpi = 1200;
constexpr double kToPoints = 72.0 / kMeasureDpi;

class MeasureDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return kMeasureDpi;
            case PdmWidth:
            case PdmHeight:
                return 100000;
            case PdmWidthMM:
            case PdmHeightMM:
                return 100000 * 254 / (10 * kMeasureDpi);
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }
};

const QPaintDevice& Device() {
    static MeasureDevice device;
    return device;
}

QFontMetricsF Metrics(const FontSpec& fontSpec) {
    return QFontMetricsF(MakeFont(fontSpec), &Device());
}

}  // namespace

FontSpec Font(double pointSize, bool bold, bool italic, bool underline) {
    FontSpec fontSpec;
    fontSpec.pointSize = pointSize;
    fontSpec.bold = bold;
    fontSpec.italic = italic;
    fontSpec.underline = underline;
    return fontSpec;
}

QFont MakeFont(const FontSpec& fontSpec, double deviceDpi) {
    QFont font(fontSpec.family);
    font.setPointSizeF(fontSpec.pointSize * 72.0 / deviceDpi);
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

double TextWidth(const FontSpec& font, const QString& text) {
    return Metrics(font).horizontalAdvance(text) * kToPoints;
}

double LineHeight(const FontSpec& font) {
    return Metrics(font).lineSpacing() * kToPoints;
}

double FontAscent(const FontSpec& font) {
    return Metrics(font).ascent() * kToPoints;
}

QStringList WrapText(const FontSpec& font, const QString& text, double width) {
    QStringList lines;
    const QFontMetricsF metrics = Metrics(font);
    const double limit = width / kToPoints + 0.01;
    auto fits = [&](const QString& line) {
        QString trimmed = line;
        while (trimmed.endsWith(QLatin1Char(' '))) trimmed.chop(1);
        return metrics.horizontalAdvance(trimmed) <= limit;
    };
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        const QStringList words = paragraph.split(QLatin1Char(' '));
        QString line = words.front();
        for (qsizetype i = 1; i < words.size(); ++i) {
            QString candidate = line + QLatin1Char(' ') + words[i];
            if (fits(candidate) || line.trimmed().isEmpty()) {
                line = candidate;
            } else {
                while (line.endsWith(QLatin1Char(' '))) line.chop(1);
                lines << line;
                line = words[i];
            }
        }
        lines << line;
    }
    return lines;
}

double WrappedHeight(const FontSpec& font, const QString& text, double width) {
    return LineHeight(font) * WrapText(font, text, width).size();
}

void DrawTextLine(QPainter& painter, const FontSpec& fontSpec, QPointF baseline, const QString& text,
                  const QColor& color) {
    if (text.isEmpty() || painter.device() == nullptr)
        return;
    const QTransform transform = painter.transform();
    const double scale = std::hypot(transform.m21(), transform.m22());
    if (scale <= 0.0)
        return;
    const QPointF at = transform.map(baseline);
    painter.save();
    // Draw in device units with a font of the final pixel size: glyph advances then come
    // from the device resolution instead of a tiny font scaled up.
    painter.resetTransform();
    const QFont font = MakeFont(fontSpec, painter.device()->logicalDpiY() / scale);
    painter.setFont(font);
    painter.setPen(color);
    // At screen sizes glyph advances snap to whole pixels, so a line can come out wider than
    // the layout measured it and run over its box. Stretch it to the measured width, so the
    // preview shows what prints.
    const double measured = TextWidth(fontSpec, text) * scale;
    const double actual = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    const double ratio = actual > 0.0 ? measured / actual : 1.0;
    if (std::abs(ratio - 1.0) > 0.002) {
        painter.translate(at);
        painter.scale(ratio, 1.0);
        painter.drawText(QPointF(0, 0), text);
    } else {
        painter.drawText(at, text);
    }
    painter.restore();
}

}  // namespace ketro
