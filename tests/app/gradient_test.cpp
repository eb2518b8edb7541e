// Background painting and panel shading: rows of small pictures checked against the formulas,
// the palettes of the eight choices and the automatic choice by colour depth.

#include <QTest>

#include "GradientBg.h"
#include "KglobalsPro.h"

using namespace ketro;

namespace {

// Expected colour of one row as three plain channel values, so the tables below can list rows
// compactly; RowIs turns it into a QColor.
struct Rgb {
    int r, g, b;
};

// Formats a colour as "(r,g,b)" for failure messages, leaving out alpha because the checks never
// depend on it.
QString Describe(const QColor& c) {
    return QString("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Compares one row of `image` (every pixel) with `expected`.
bool RowIs(const QImage& image, int row, Rgb expected, QString* why) {
    // The comparison uses rgb(), which includes alpha: pixels of a Format_RGB32 image and
    // QColor(r,g,b) both have alpha 255, so only the three channels decide. The loop stops at the
    // first mismatching pixel, and `why` is written only then.
    const QColor want(expected.r, expected.g, expected.b);
    for (int x = 0; x < image.width(); ++x) {
        const QColor got = image.pixelColor(x, row);
        if (got.rgb() != want.rgb()) {
            *why = QString("row %1 pixel %2: expected %3, got %4")
                       .arg(row)
                       .arg(x)
                       .arg(Describe(want), Describe(got));
            return false;
        }
    }
    return true;
}

// Fill colour set before painting, so a row the painter must leave alone still reads (1,2,3)
// afterwards.
const QColor kSentinel(1, 2, 3);

}  // namespace

class GradientTest : public QObject {
    Q_OBJECT
private slots:
    void palettesAreThoseOfTheMenu();
    void backgroundRowsFollowTheFormula();
    void backgroundRowsOfDenimAndCoffee();
    void oddHeightLeavesBottomRow();
    void noneAndUnknownValuesPaintNothing();
    void panelShadeRows();
    void automaticChoiceByColourDepth();
    void backgroundPictureHidesForNone();
};

void GradientTest::palettesAreThoseOfTheMenu() {
    // Values 8 and 99 lie outside 1..7 and must behave like 0: an all-zero palette and the caption
    // "None".
    const struct {
        int value;
        const char* caption;
        BackgroundPaletteValues p;
    } cases[] = {
        {0, "None", {0, 0, 0, 0, 0, 0}},
        {1, "Denim", {0, 0, 144, 128, 176, 128}},
        {2, "Mint", {151, 130, 200, 163, 170, 150}},
        {3, "Slate", {160, 153, 181, 170, 190, 178}},
        {4, "Coffee", {252, 199, 214, 199, 167, 165}},
        {5, "Dusk", {156, 134, 205, 181, 205, 181}},
        {6, "Forest", {0, 0, 176, 128, 144, 128}},
        {7, "Plum", {209, 148, 122, 110, 179, 153}},
        {8, "None", {0, 0, 0, 0, 0, 0}},
        {99, "None", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const BackgroundPaletteValues got = BackgroundPalette(c.value);
        // Both palettes are flattened in the same order, so a failure message names the channel by
        // index: 0 and 1 are red centre and fall-off, 2 and 3 green, 4 and 5 blue.
        const int expected[6] = {c.p.redCentre,    c.p.redFalloff, c.p.greenCentre,
                                 c.p.greenFalloff, c.p.blueCentre, c.p.blueFalloff};
        const int actual[6] = {got.redCentre,    got.redFalloff, got.greenCentre,
                               got.greenFalloff, got.blueCentre, got.blueFalloff};
        for (int i = 0; i < 6; ++i)
            QVERIFY2(expected[i] == actual[i],
                     qPrintable(QString("value %1 number %2").arg(c.value).arg(i)));
        QCOMPARE(BackgroundCaption(c.value), QString(c.caption));
    }
}

void GradientTest::backgroundRowsFollowTheFormula() {
    // Every choice on pictures of several heights: rows h-1-i and h+i carry
    // centre - trunc(i * fall-off / h) for i = 0 .. h-1, h = H div 2.
    for (int value = 1; value <= 7; ++value) {
        // Height 2 gives h = 1, so only the two centre rows exist. The odd heights 3, 13 and 257
        // also leave a bottom row, which this loop never checks.
        for (int height : {2, 3, 8, 13, 100, 257}) {
            QImage image(5, height, QImage::Format_RGB32);
            image.fill(kSentinel);
            PaintBackground(image, value);
            const BackgroundPaletteValues p = BackgroundPalette(value);
            // Example for Denim (green centre 144, fall-off 128) at height 8: h = 4, and i = 1
            // gives 144 - trunc(128 / 4) = 112 on rows 2 and 5.
            const int h = height / 2;
            for (int i = 0; i < h; ++i) {
                const Rgb expected = {
                    p.redCentre - static_cast<int>(1.0 * i * p.redFalloff / h),
                    p.greenCentre - static_cast<int>(1.0 * i * p.greenFalloff / h),
                    p.blueCentre - static_cast<int>(1.0 * i * p.blueFalloff / h)};
                QString why;
                QVERIFY2(
                    RowIs(image, h - 1 - i, expected, &why),
                    qPrintable(QString("value %1 height %2 %3").arg(value).arg(height).arg(why)));
                QVERIFY2(
                    RowIs(image, h + i, expected, &why),
                    qPrintable(QString("value %1 height %2 %3").arg(value).arg(height).arg(why)));
                // The row query must agree with the painted pixels for every lower-half row, not
                // only with the formula.
                QCOMPARE(BackgroundRowColour(value, height, h + i).rgb(),
                         QColor(expected.r, expected.g, expected.b).rgb());
            }
        }
    }
}

void GradientTest::backgroundRowsOfDenimAndCoffee() {
    // Worked by hand for a picture 8 rows high (h = 4): brightest in the middle two rows.
    const struct {
        int value;
        Rgb rows[8];
    } cases[] = {
        {kBackgroundDenim,
         {{0, 48, 80},
          {0, 80, 112},
          {0, 112, 144},
          {0, 144, 176},
          {0, 144, 176},
          {0, 112, 144},
          {0, 80, 112},
          {0, 48, 80}}},
        // 199 / 4 = 49.75, 99.5, 149.25 and 165 / 4 = 41.25, 82.5, 123.75, cut towards zero.
        {kBackgroundCoffee,
         {{103, 65, 44},
          {153, 115, 85},
          {203, 165, 126},
          {252, 214, 167},
          {252, 214, 167},
          {203, 165, 126},
          {153, 115, 85},
          {103, 65, 44}}},
    };
    for (const auto& c : cases) {
        // No sentinel fill is needed because a height of 8 is even, so every row is painted and
        // compared.
        QImage image(3, 8, QImage::Format_RGB32);
        PaintBackground(image, c.value);
        for (int row = 0; row < 8; ++row) {
            QString why;
            QVERIFY2(RowIs(image, row, c.rows[row], &why), qPrintable(why));
        }
    }
}

void GradientTest::oddHeightLeavesBottomRow() {
    // Height 7 gives h = 3, so rows 0..5 are painted in pairs around rows 2 and 3, and row 6 must
    // keep the sentinel.
    QImage image(4, 7, QImage::Format_RGB32);
    image.fill(kSentinel);
    PaintBackground(image, kBackgroundPlum);
    QString why;
    QVERIFY2(RowIs(image, 6, {1, 2, 3}, &why), qPrintable(why));
    QVERIFY2(RowIs(image, 2, {209, 122, 179}, &why), qPrintable(why));  // i = 0
    QVERIFY2(RowIs(image, 3, {209, 122, 179}, &why), qPrintable(why));
    // For the unpainted bottom row the query returns an invalid QColor instead of a colour.
    QVERIFY(!BackgroundRowColour(kBackgroundPlum, 7, 6).isValid());
}

void GradientTest::noneAndUnknownValuesPaintNothing() {
    // Covers None (0), the first value above the seven choices (8), and larger values up to the
    // top of a byte.
    for (int value : {0, 8, 42, 99, 255}) {
        QImage image(4, 6, QImage::Format_RGB32);
        image.fill(kSentinel);
        // copy() gives an independent image, so the pixel-by-pixel == below compares against the
        // state before painting.
        const QImage before = image.copy();
        PaintBackground(image, value);
        QVERIFY2(image == before, qPrintable(QString::number(value)));
    }
}

void GradientTest::panelShadeRows() {
    // Each case gives the shade's rows from top to bottom. The first row is the light colour, and
    // the rows step towards the dark colour without reaching it: in the 3-row case the last row is
    // (15,29,86), not the dark (8,16,48).
    const struct {
        const char* label;
        QColor base;
        bool lightAtBottom;
        int height;
        std::vector<Rgb> rows;
    } cases[] = {
        // light (270, 135, 67) is scaled by 255 / 270 to (255, 127, 63); dark (80, 40, 20).
        {"scaled, light at top",
         QColor(200, 100, 50),
         false,
         4,
         {{255, 127, 63}, {212, 106, 53}, {168, 84, 42}, {124, 62, 31}}},
        {"scaled, light at bottom",
         QColor(200, 100, 50),
         true,
         4,
         {{124, 62, 31}, {168, 84, 42}, {212, 106, 53}, {255, 127, 63}}},
        // light (27, 54, 162) needs no scaling; dark (8, 16, 48).
        {"unscaled", QColor(20, 40, 120), false, 3, {{27, 54, 162}, {21, 42, 124}, {15, 29, 86}}},
        // light (0, 172, 344) scaled by 255 / 344 to (0, 127, 255): a channel of 0 stays 0;
        // dark (0, 51, 102).
        {"zero channel", QColor(0, 128, 255), false, 2, {{0, 127, 255}, {0, 89, 179}}},
    };
    // The second case is the first one with its rows reversed, so lightAtBottom only flips the
    // order of the same rows.
    for (const auto& c : cases) {
        QImage image(6, c.height, QImage::Format_RGB32);
        PaintPanelShade(image, c.base, c.lightAtBottom);
        for (int row = 0; row < c.height; ++row) {
            QString why;
            QVERIFY2(RowIs(image, row, c.rows[static_cast<std::size_t>(row)], &why),
                     qPrintable(QString(c.label) + ": " + why));
        }
    }
}

void GradientTest::automaticChoiceByColourDepth() {
    const struct {
        // With stored 99 the result depends on colour depth: None below 16 bits, Denim at 16 and
        // above. A valid stored choice such as 5 is kept even at 8 bits, while 0, 12 and 255 all
        // resolve to None.
        int stored, depth, resolved;
    } cases[] = {
        {99, 8, kBackgroundNone},   {99, 15, kBackgroundNone},  {99, 16, kBackgroundDenim},
        {99, 24, kBackgroundDenim}, {99, 32, kBackgroundDenim}, {5, 8, kBackgroundDusk},
        {0, 32, kBackgroundNone},   {12, 32, kBackgroundNone},  {255, 32, kBackgroundNone},
    };
    for (const auto& c : cases) {
        // The stored value is a single byte, so the test values stay within 0..255 before the
        // cast.
        QVERIFY2(ResolveBackground(static_cast<std::uint8_t>(c.stored), c.depth) == c.resolved,
                 qPrintable(QString("stored %1 depth %2").arg(c.stored).arg(c.depth)));
    }
}

void GradientTest::backgroundPictureHidesForNone() {
    // The parent is shown so that isVisible() on the child can become true; Qt reports a widget
    // visible only when its ancestors are shown too.
    QWidget parent;
    parent.resize(200, 100);
    TBackgroundPicture picture(&parent);
    picture.setGeometry(0, 0, 200, 100);
    parent.show();
    picture.SetBackground(kBackgroundForest);
    QVERIFY(picture.isVisible());
    QCOMPARE(picture.Picture().size(), QSize(200, 100));
    // At height 100, h = 50, so row 50 is h + 0 and carries Forest's centre values (0, 176, 144).
    QCOMPARE(picture.Picture().pixelColor(0, 50).rgb(), QColor(0, 176, 144).rgb());
    picture.resize(200, 40);  // the picture stretches with the window
    QCOMPARE(picture.Picture().size(), QSize(200, 40));
    // After the resize, h = 20 and row 0 is h - 1 - 19; for green this gives 176 - trunc(19 * 128
    // / 20) = 176 - 121 = 55.
    QCOMPARE(picture.Picture().pixelColor(10, 0).rgb(),
             BackgroundRowColour(kBackgroundForest, 40, 0).rgb());
    picture.SetBackground(kBackgroundNone);
    // Choosing None hides the picture instead of painting an empty image.
    QVERIFY(!picture.isVisible());
}

QTEST_MAIN(GradientTest)
#include "gradient_test.moc"
