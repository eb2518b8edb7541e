#pragma once
// Fonts of report items and text measuring. Measuring happens at a fixed resolution with
// hinting off, so a layout is the same whatever the screen or printer.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

namespace ketro {

// Every text names its font; nothing falls back on the application font.
struct FontSpec {
    QString family = QStringLiteral("Liberation Sans");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    FontSpec& Size(double pt) {
        pointSize = pt;
        return *this;
    }
    FontSpec& Bold(bool on = true) {
        bold = on;
        return *this;
    }
    FontSpec& Italic(bool on = true) {
        italic = on;
        return *this;
    }
    FontSpec& Underline(bool on = true) {
        underline = on;
        return *this;
    }
};
FontSpec Font(double pointSize, bool bold = false, bool italic = false, bool underline = false);

// The QFont for `fontSpec` whose size is right for a painter whose user unit is one point on a
// device of `deviceDpi` (the painter scales by deviceDpi / 72 itself).
QFont MakeFont(const FontSpec& fontSpec, double deviceDpi = 72.0);

// Text measuring at a fixed resolution, so layout never depends on the screen or printer.
// All results in points.
double TextWidth(const FontSpec& font, const QString& text);
double LineHeight(const FontSpec& font);  // distance between two baselines
double FontAscent(const FontSpec& font);  // from the top of a line to its baseline
// Lines of `text` broken at blanks to fit `width` (a word longer than the width is kept
// whole on its own line). An empty text gives one empty line.
QStringList WrapText(const FontSpec& font, const QString& text, double width);
// Height needed by `text` in `width` when wrapped (LineHeight times the line count).
double WrappedHeight(const FontSpec& font, const QString& text, double width);

// Draws one line of text with its baseline starting at `baseline` (user units, which must be
// points under the painter's current transform, scaled but not rotated). Glyphs are laid out at the
// device's resolution, so the text keeps the measured width on a printer or PDF.
void DrawTextLine(QPainter& painter, const FontSpec& font, QPointF baseline, const QString& text,
                  const QColor& color);

}  // namespace ketro
