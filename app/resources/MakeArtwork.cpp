// Renders the program's pictures into a folder: the splash picture (384 x 131), the program
// icon (256 x 256 and 32 x 32) and the small arrow beside "Start Here". The PNGs are
// committed; run this again only to change them.

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

QFont Font(int pixelSize, int weight, bool italic = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    return font;
}

// A falling stair of bars: the debts getting smaller month by month.
void DrawBars(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom) {
    const int bars = 6;
    const qreal gap = area.width() * 0.05;
    const qreal barWidth = (area.width() - gap * (bars - 1)) / bars;
    for (int i = 0; i < bars; ++i) {
        const qreal h = area.height() * (1.0 - i * 0.15);
        QRectF bar(area.left() + i * (barWidth + gap), area.bottom() - h, barWidth, h);
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(bar, barWidth * 0.15, barWidth * 0.15);
    }
}

QImage Splash() {
    QImage image(384, 131, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 131);
    sky.setColorAt(0, QColor(12, 58, 92));
    sky.setColorAt(1, QColor(6, 28, 48));
    p.fillRect(image.rect(), sky);
    // A soft glow behind the bars.
    QRadialGradient glow(310, 70, 110);
    glow.setColorAt(0, QColor(80, 170, 200, 110));
    glow.setColorAt(1, QColor(80, 170, 200, 0));
    p.fillRect(image.rect(), glow);

    DrawBars(p, QRectF(262, 28, 100, 78), QColor(120, 210, 235), QColor(30, 110, 150));
    // The path out of debt: a line sloping down across the bars, ending in an arrow.
    QPainterPath path;
    path.moveTo(254, 30);
    path.cubicTo(290, 40, 320, 70, 360, 100);
    p.setPen(QPen(QColor(255, 214, 90), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QPolygonF head;
    head << QPointF(368, 106) << QPointF(352, 103) << QPointF(362, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 90));
    p.drawPolygon(head);

    p.setPen(QColor(255, 255, 255));
    p.setFont(Font(34, QFont::Bold));
    p.drawText(QRect(18, 14, 240, 44), Qt::AlignLeft | Qt::AlignVCenter, "Ketro");
    p.setFont(Font(20, QFont::Normal, true));
    p.setPen(QColor(170, 220, 240));
    p.drawText(QRect(20, 54, 240, 28), Qt::AlignLeft | Qt::AlignVCenter, "Professional");
    p.setFont(Font(12, QFont::Normal));
    p.setPen(QColor(210, 225, 235));
    p.drawText(QRect(20, 88, 240, 18), Qt::AlignLeft | Qt::AlignVCenter, "Debt reduction planning");
    p.setFont(Font(10, QFont::Normal));
    p.setPen(QColor(150, 175, 195));
    p.drawText(QRect(20, 106, 240, 16), Qt::AlignLeft | Qt::AlignVCenter,
               "Version 4.0  -  loading...");
    // A thin frame so the borderless window has an edge.
    p.setPen(QColor(120, 190, 220));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(0, 0, 383, 130);
    return image;
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QRectF frame(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QLinearGradient g(frame.topLeft(), frame.bottomLeft());
    g.setColorAt(0, QColor(20, 90, 135));
    g.setColorAt(1, QColor(8, 40, 68));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(frame, s * 0.18, s * 0.18);
    DrawBars(p, QRectF(s * 0.2, s * 0.22, s * 0.6, s * 0.56), QColor(140, 220, 240),
             QColor(40, 130, 170));
    // The path out of debt runs above the falling bars and ends in an arrow head.
    const QPointF from(s * 0.12, s * 0.1);
    const QPointF to(s * 0.76, s * 0.54);
    p.setPen(QPen(QColor(255, 214, 90), qMax<qreal>(1.5, s * 0.05), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    QPolygonF head;
    head << QPointF(s * 0.9, s * 0.64) << QPointF(s * 0.68, s * 0.62)
         << QPointF(s * 0.82, s * 0.44);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 90));
    p.drawPolygon(head);
    return image;
}

QImage Arrow() {
    QImage image(16, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow;
    arrow << QPointF(5, 1) << QPointF(11, 1) << QPointF(11, 11) << QPointF(15, 11) << QPointF(8, 21)
          << QPointF(1, 11) << QPointF(5, 11);
    p.setPen(QPen(QColor(90, 40, 0), 1));
    p.setBrush(QColor(240, 150, 20));
    p.drawPolygon(arrow);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    bool ok = Splash().save(folder + "/splash.png");
    ok = Icon(256).save(folder + "/ketro.png") && ok;
    ok = Icon(32).save(folder + "/ketro32.png") && ok;
    ok = Arrow().save(folder + "/arrow.png") && ok;
    if (!ok)
        std::fprintf(stderr, "could not write the pictures into %s\n", argv[1]);
    return ok ? 0 : 1;
}
