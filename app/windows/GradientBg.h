#pragma once
// The selectable backgrounds of the main window (also used by the debt analysis and debt
// reduction windows) and the shaded panels of those two windows.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace ketro {

// Centre value and fall-off (0..255) of each colour channel of a background choice.
struct BackgroundPaletteValues {
    int redCentre = 0;
    int redFalloff = 0;
    int greenCentre = 0;
    int greenFalloff = 0;
    int blueCentre = 0;
    int blueFalloff = 0;
};

// The palette of background value 1..7; all zero for None (0) and any other value.
BackgroundPaletteValues BackgroundPalette(int value);
// The menu caption of a background value ("Denim" ... "Plum", "None" for 0 and unknown).
QString BackgroundCaption(int value);
// True for the values 1..7 that are painted.
bool IsPaintedBackground(int value);

// The stored choice as the main window applies it: 1..7 kept, 99 (automatic) becomes Denim
// on a screen of 16 bits per pixel or more and None below, anything else None.
std::uint8_t ResolveBackground(std::uint8_t stored, int colourDepth);

// Paints `image` with horizontal lines symmetric about its middle, brightest in the middle
// and darker by each channel's full fall-off towards the top and bottom edge. With H odd the
// bottom row is left as it was. Does nothing for a value that is not painted (None).
void PaintBackground(QImage& image, int value);
// The colour PaintBackground gives row `row` of a picture `height` rows high (invalid for a
// row it leaves alone or a value it does not paint).
QColor BackgroundRowColour(int value, int height, int row);

// Fills `image` with a vertical shade derived from `base`: from trunc(channel x 1.35)
// (scaled down so no channel exceeds 255) to trunc(channel x 0.4), light at the top or at the
// bottom.
void PaintPanelShade(QImage& image, const QColor& base, bool lightAtBottom);

// The picture behind the middle area of a window: painted with a background choice and
// stretched with the window; hidden for None, which leaves the parent's plain colour (the
// desktop colour of the palette) showing.
class TBackgroundPicture : public QWidget {
    Q_OBJECT
public:
    explicit TBackgroundPicture(QWidget* parent = nullptr);

    void SetBackground(int value);
    int Background() const { return value_; }
    // The picture as last painted (null while hidden).
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Repaint();

    int value_ = 0;
    QImage picture_;
};

// A panel that shows PaintPanelShade of a base colour behind its children.
class TShadedPanel : public QWidget {
    Q_OBJECT
public:
    explicit TShadedPanel(const QColor& base, bool lightAtBottom, QWidget* parent = nullptr);
    void SetShade(const QColor& base, bool lightAtBottom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor base_;
    bool lightAtBottom_ = false;
    QImage shade_;
};

}  // namespace ketro
