/*
 * Computes and paints the selectable window backgrounds and the shaded panels. A background value
 * indexes kChoices, whose palette gives each channel a centre and a fall-off; Channel turns a
 * row's distance from the picture's middle into a channel value, mirrored above and below the
 * middle. TBackgroundPicture rebuilds a QImage of its own size on every resize, while TShadedPanel
 * builds its shade lazily in paintEvent and drops it when its size or colours change. FillRow is
 * shared by both painters.
 */
#include "GradientBg.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "KglobalsPro.h"

namespace ketro {

namespace {

struct Choice {
    const char* caption;
    BackgroundPaletteValues palette;
};

// Index = background value; 0 is None.
const std::array<Choice, 8> kChoices = {{
    {"None", {0, 0, 0, 0, 0, 0}},
    {"Denim", {0, 0, 144, 128, 176, 128}},
    {"Mint", {151, 130, 200, 163, 170, 150}},
    {"Slate", {160, 153, 181, 170, 190, 178}},
    {"Coffee", {252, 199, 214, 199, 167, 165}},
    {"Dusk", {156, 134, 205, 181, 205, 181}},
    {"Forest", {0, 0, 176, 128, 144, 128}},
    {"Plum", {209, 148, 122, 110, 179, 153}},
}};

// centre - trunc(i * falloff / h); every term is a whole number of zero or more, so integer
// division is the truncation.
int Channel(int centre, int falloff, int i, int h) {
    // Callers pass i below h, so i * falloff / h stays below falloff; centre 200, falloff 100, i
    // 30, h 60 gives 200 - 3000 / 60 = 150. The clamp covers a centre smaller than its fall-off.
    return std::clamp(centre - i * falloff / h, 0, 255);
}

QColor RowColour(const BackgroundPaletteValues& p, int i, int h) {
    return QColor(Channel(p.redCentre, p.redFalloff, i, h),
                  Channel(p.greenCentre, p.greenFalloff, i, h),
                  Channel(p.blueCentre, p.blueFalloff, i, h));
}

void FillRow(QImage& image, int row, const QColor& colour) {
    const QRgb rgb = colour.rgb();
    // For 32-bit images, the format both widgets create, the row is written straight into the scan
    // line; other depths go through setPixel.
    if (image.depth() == 32) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line, line + image.width(), rgb);
    } else {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, row, rgb);
    }
}

}  // namespace

bool IsPaintedBackground(int value) {
    // The range matches indexes 1..7 of kChoices, so lookups guarded by it stay inside the table.
    return value >= 1 && value <= 7;
}

BackgroundPaletteValues BackgroundPalette(int value) {
    return IsPaintedBackground(value) ? kChoices[value].palette : BackgroundPaletteValues{};
}

QString BackgroundCaption(int value) {
    return QString::fromLatin1(IsPaintedBackground(value) ? kChoices[value].caption : "None");
}

std::uint8_t ResolveBackground(std::uint8_t stored, int colourDepth) {
    if (IsPaintedBackground(stored))
        return stored;
    if (stored == kBackgroundAutomatic)
        return colourDepth >= 16 ? kBackgroundDenim : kBackgroundNone;
    return kBackgroundNone;
}

QColor BackgroundRowColour(int value, int height, int row) {
    // For height 7, h is 3 and rows 0..5 are painted: row 0 maps to i 2 at the edge, rows 2 and 3
    // to i 0 in the middle, row 5 to i 2, and row 6 returns an invalid colour.
    const int h = height / 2;
    if (!IsPaintedBackground(value) || h == 0 || row < 0 || row >= 2 * h)
        return QColor();
    const int i = row < h ? h - 1 - row : row - h;
    return RowColour(BackgroundPalette(value), i, h);
}

void PaintBackground(QImage& image, int value) {
    if (!IsPaintedBackground(value) || image.isNull())
        return;
    const BackgroundPaletteValues palette = BackgroundPalette(value);
    const int h = image.height() / 2;
    // Each step paints the pair of rows at distance i from the middle, which makes the picture
    // mirror-symmetric.
    for (int i = 0; i < h; ++i) {
        const QColor colour = RowColour(palette, i, h);
        FillRow(image, h - 1 - i, colour);
        FillRow(image, h + i, colour);
    }
}

void PaintPanelShade(QImage& image, const QColor& base, bool lightAtBottom) {
    if (image.isNull())
        return;
    const std::array<int, 3> channels = {base.red(), base.green(), base.blue()};
    std::array<int, 3> light{};
    std::array<int, 3> dark{};
    for (int c = 0; c < 3; ++c) {
        // The factors are applied in extended precision, as the shading always was.
        light[c] = static_cast<int>(std::trunc(channels[c] * 1.35L));
        dark[c] = static_cast<int>(std::trunc(channels[c] * 0.4L));
    }
    // An out-of-range light colour has all channels scaled by the same ratio; base (200, 100, 50)
    // gives light (270, 135, 67), scaled to (255, 127, 63), and dark (80, 40, 20).
    const int largest = *std::max_element(light.begin(), light.end());
    if (largest > 255) {
        for (int& value : light)
            if (value > 0)
                value = value * 255 / largest;
    }
    const int height = image.height();
    // k runs from 0 at the light end to height - 1, so the far row stops one step short of dark:
    // with height 10 it gets light - 9 * (light - dark) / 10.
    for (int row = 0; row < height; ++row) {
        const int k = lightAtBottom ? height - 1 - row : row;
        int rgb[3];
        for (int c = 0; c < 3; ++c)
            rgb[c] = std::clamp(light[c] - k * (light[c] - dark[c]) / height, 0, 255);
        FillRow(image, row, QColor(rgb[0], rgb[1], rgb[2]));
    }
}

TBackgroundPicture::TBackgroundPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("imgBackground");
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void TBackgroundPicture::SetBackground(int value) {
    // Any value outside 1..7 is treated as None, which hides the widget so the parent's colour
    // shows.
    value_ = IsPaintedBackground(value) ? value : kBackgroundNone;
    setVisible(value_ != kBackgroundNone);
    Repaint();
    update();
}

void TBackgroundPicture::Repaint() {
    if (value_ == kBackgroundNone || width() <= 0 || height() <= 0) {
        picture_ = QImage();
        return;
    }
    picture_ = QImage(size(), QImage::Format_RGB32);
    // The odd bottom row is left unpainted; give it the edge colour so it does not show.
    picture_.fill(BackgroundRowColour(value_, height(), 0));
    PaintBackground(picture_, value_);
}

void TBackgroundPicture::resizeEvent(QResizeEvent*) {
    Repaint();
}

void TBackgroundPicture::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

TShadedPanel::TShadedPanel(const QColor& base, bool lightAtBottom, QWidget* parent)
    : QWidget(parent), base_(base), lightAtBottom_(lightAtBottom) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShadedPanel::SetShade(const QColor& base, bool lightAtBottom) {
    base_ = base;
    lightAtBottom_ = lightAtBottom;
    // Dropping the cached shade makes the next paintEvent rebuild it with the new colours.
    shade_ = QImage();
    update();
}

void TShadedPanel::resizeEvent(QResizeEvent*) {
    shade_ = QImage();
}

void TShadedPanel::paintEvent(QPaintEvent*) {
    // The shade is built only when a paint finds it missing or of another size.
    if (shade_.size() != size()) {
        shade_ = QImage(size(), QImage::Format_RGB32);
        PaintPanelShade(shade_, base_, lightAtBottom_);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shade_);
}

}  // namespace ketro
