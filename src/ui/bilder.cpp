/*
 * Draws the program's pictures with QPainter onto transparent pixmaps of the requested size, so no
 * image files are needed. Each picture is laid out in a fixed design box, 186 x 121 for the
 * decoration and 100 x 100 for the faces. The painter is scaled so that box fills the pixmap,
 * stretching unevenly when the requested aspect differs. Both faces start from the shaded yellow
 * disc drawn by Gesicht and paint their own eyes, mouth and extras over it. Later shapes cover
 * earlier ones, so the drawing order is also the layering.
 */
#include "ui/bilder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kl::ui {

namespace {

QPixmap Leer(QSize g) {
    // A new QPixmap's pixels are uninitialised; the transparent fill keeps everything outside the
    // drawn shapes see-through.
    QPixmap bild(g);
    bild.fill(Qt::transparent);
    return bild;
}

// Face in a 100 x 100 box; callers scale the painter.
void Gesicht(QPainter& m) {
    // The gradient's centre sits up and left of the disc's centre (50, 50), which gives a
    // highlight. A radius of 60 reaches past the far rim, so the whole disc is shaded. The disc
    // spans 8 to 92, leaving room for the 2.5-wide outline.
    QRadialGradient verlauf(QPointF(40, 35), 60);
    verlauf.setColorAt(0, QColor(255, 245, 120));
    verlauf.setColorAt(1, QColor(240, 190, 20));
    m.setBrush(verlauf);
    m.setPen(QPen(QColor(150, 100, 0), 2.5));
    m.drawEllipse(QRectF(8, 8, 84, 84));
}

}  // namespace

QPixmap DekoBild(QSize g) {
    QPixmap bild = Leer(g);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    // Example: a 372 x 242 pixmap gives factors 2 and 2. A 186 x 60 pixmap keeps the width and
    // squeezes the height to about half.
    m.scale(g.width() / 186.0, g.height() / 121.0);
    // Sea, a lighthouse and a small boat: the pilot who shows the way.
    QLinearGradient himmel(0, 0, 0, 121);
    himmel.setColorAt(0, QColor(166, 202, 240));
    himmel.setColorAt(1, QColor(230, 240, 250));
    m.fillRect(QRectF(0, 0, 186, 121), himmel);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(30, 90, 160));
    QPainterPath see;
    see.moveTo(0, 92);
    for (int x = 0; x <= 186; x += 31) see.quadTo(x + 8, 86, x + 15.5, 92), see.quadTo(x + 23, 98, x + 31, 92);
    see.lineTo(186, 121);
    see.lineTo(0, 121);
    see.closeSubpath();
    m.drawPath(see);
    // lighthouse
    m.setBrush(QColor(90, 90, 90));
    m.drawRect(QRectF(128, 84, 34, 10));
    // The tower narrows from 22 units at its foot (y 84) to 12 under the lantern (y 30).
    QPolygonF turm({QPointF(134, 84), QPointF(156, 84), QPointF(151, 30), QPointF(139, 30)});
    m.setBrush(Qt::white);
    m.drawPolygon(turm);
    m.setBrush(QColor(220, 30, 30));
    m.drawPolygon(QPolygonF({QPointF(136.5, 66), QPointF(153.5, 66), QPointF(152.6, 56), QPointF(137.4, 56)}));
    m.drawPolygon(QPolygonF({QPointF(138.3, 44), QPointF(151.7, 44), QPointF(151, 36), QPointF(139, 36)}));
    m.setBrush(QColor(255, 220, 60));
    m.drawRect(QRectF(140, 22, 10, 8));
    m.setBrush(QColor(220, 30, 30));
    m.drawPolygon(QPolygonF({QPointF(137, 22), QPointF(153, 22), QPointF(145, 14)}));
    // light beams
    m.setBrush(QColor(255, 240, 120, 150));
    m.drawPolygon(QPolygonF({QPointF(140, 26), QPointF(60, 8), QPointF(64, 30)}));
    // boat
    m.setBrush(QColor(120, 60, 20));
    m.drawPolygon(QPolygonF({QPointF(30, 88), QPointF(76, 88), QPointF(68, 98), QPointF(38, 98)}));
    m.setBrush(Qt::white);
    // Two sails without outline, because the pen is still NoPen. The mast comes last with a real
    // pen so it lies over both sails.
    m.drawPolygon(QPolygonF({QPointF(52, 86), QPointF(52, 48), QPointF(74, 84)}));
    m.drawPolygon(QPolygonF({QPointF(50, 86), QPointF(50, 56), QPointF(34, 84)}));
    m.setPen(QPen(QColor(60, 40, 20), 1.5));
    m.drawLine(QPointF(51, 88), QPointF(51, 44));
    return bild;
}

QPixmap FreudeBild(QSize g) {
    QPixmap bild = Leer(g);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    m.scale(g.width() / 100.0, g.height() / 100.0);
    Gesicht(m);
    m.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    m.setBrush(Qt::black);
    m.drawEllipse(QRectF(30, 32, 9, 12));  // open eye
    m.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, counterclockwise from 3 o'clock. 200° to 340°
    // passes 270°, the bottom, so the arc curves like a closed, smiling eye.
    m.drawArc(QRectF(55, 34, 16, 10), 200 * 16, 140 * 16);  // winking eye
    m.setBrush(QColor(180, 40, 40));
    QPainterPath mund;
    mund.moveTo(28, 58);
    // The curve dips to its control point at y 86 and the subpath closes with a straight line back
    // to (28, 58). The result is a filled half-moon mouth.
    mund.quadTo(50, 86, 74, 58);
    mund.closeSubpath();
    m.drawPath(mund);
    // raised thumb at the lower right
    m.setPen(QPen(QColor(150, 100, 0), 2));
    m.setBrush(QColor(255, 215, 80));
    m.drawRoundedRect(QRectF(72, 66, 22, 24), 5, 5);
    m.drawRoundedRect(QRectF(77, 46, 9, 24), 4, 4);
    m.setPen(QPen(QColor(150, 100, 0), 1.2));
    m.drawLine(QPointF(72, 74), QPointF(90, 74));
    m.drawLine(QPointF(72, 82), QPointF(90, 82));
    return bild;
}

QPixmap TrauerBild(QSize g) {
    QPixmap bild = Leer(g);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    m.scale(g.width() / 100.0, g.height() / 100.0);
    Gesicht(m);
    m.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    m.setBrush(Qt::NoBrush);
    // 20° to 160° passes 90°, the top, so these arcs bulge upward. The mouth arc below (30° to
    // 150°) does the same and reads as a frown.
    m.drawArc(QRectF(27, 36, 16, 10), 20 * 16, 140 * 16);  // closed, sad eyes
    m.drawArc(QRectF(57, 36, 16, 10), 20 * 16, 140 * 16);
    m.drawLine(QPointF(26, 30), QPointF(40, 26));  // eyebrows
    m.drawLine(QPointF(60, 26), QPointF(74, 30));
    m.drawArc(QRectF(32, 62, 36, 22), 30 * 16, 120 * 16);  // downturned mouth
    // tears
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(70, 150, 240));
    // Each tear hangs from a point under an eye. Two curves run down to a rounded bottom 18 units
    // lower and back to the start, forming a drop.
    for (const QPointF& o : {QPointF(31, 48), QPointF(69, 48)}) {
        QPainterPath traene;
        traene.moveTo(o);
        traene.cubicTo(o + QPointF(-6, 12), o + QPointF(-4, 18), o + QPointF(0, 18));
        traene.cubicTo(o + QPointF(4, 18), o + QPointF(6, 12), o);
        m.drawPath(traene);
    }
    return bild;
}

}  // namespace kl::ui
