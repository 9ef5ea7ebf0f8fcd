// The 32 goods of the ship's cargo and the platforms, and the effect pictures of the flight
// screen's info image.
//
// Bitmaps, goods (64x64 each):
//   85 Engenharia kit   86 Robotica kit    87 Geradores kit    88 Habitat kit
//   89 Escudos kit      90 Depositos kit   91 Aerogel
//   1227 Agua  1228 Alimentos  1229 Oxigenio  1230 Minerais  1231 CDs Audio  1232 Medicamentos
//   1233 Revistas  1234 Livros  1248 Eq. Audio  1252 Energia  1299 Eq. Digital  1300 DVDs
//   1301 Jogos  1302 Software  1303 Hardware  1304 Robots Engenheiros  1305 Robots Cientistas
//   1306 Robots Reparadores  1307 Modulos  1308 Componentes  1309 Ferramentas  1310 Mobiliario
//   1311 Peças Decorativas  1312 Vestuario  1313 Cosmeticos
// Bitmaps, effect pictures (85x86 each):
//   83 trading platform detected   1242 radioactive container   1262 glowing artefact
//   1264 euro note
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// Side of the square canvas used for goods. The tile and the registration at the end read it, but
// the drawings themselves use literal coordinates made for 64, so changing G alone would resize
// the canvas without scaling what is drawn on it.
constexpr int G = 64;

// Covers the whole 64x64 canvas, so it has to run before any other drawing of a good. It leaves
// the painter with a thin pen and no brush, and callers set their own before they draw shapes. The
// default tint serves the kits, the aerogel, the modules and unknown ids.
void tile(QPainter& p, QColor tint = QColor(30, 44, 70))
{
    // The light sits up and left of the middle, at (25.6, 22.4). The radius of 57.6 just passes
    // the farthest corner, (64, 64), which is about 56.6 away, so the darkening runs on right into
    // that corner.
    QRadialGradient g(QPointF(G * 0.4, G * 0.35), G * 0.9);
    g.setColorAt(0, shade(tint, 1.6));
    g.setColorAt(1, shade(tint, 0.45));
    p.fillRect(QRectF(0, 0, G, G), g);
    p.setPen(QPen(shade(tint, 2.0), 1));
    // Without this a brush left on the painter would fill the frame's rectangle and hide the
    // gradient.
    p.setBrush(Qt::NoBrush);
    // A pen one pixel wide is centred on the line it follows. The inset of half a pixel puts the
    // frame at 0.5 to 63.5, so the stroke covers exactly the outermost pixels and none of it is
    // cut off.
    p.drawRect(QRectF(0.5, 0.5, G - 1, G - 1));
}

void gear(QPainter& p, QPointF c, double r, QColor col)
{
    QPainterPath g;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Step i sits at i * 22.5 degrees: i = 0 is a tooth at full radius, i = 1 a gap at 22.5
        // degrees and 0.75 r. The two points 0.15 radians either side of that angle give the step
        // its flat edge, and the line to the next step makes the tooth's flank.
        double a0 = M_PI * i / teeth, rr = (i % 2 ? 0.75 : 1.0) * r;
        QPointF q1 = c + QPointF(std::cos(a0 - 0.15), std::sin(a0 - 0.15)) * rr;
        QPointF q2 = c + QPointF(std::cos(a0 + 0.15), std::sin(a0 + 0.15)) * rr;
        // The path has to start with a move. A line as the first element would begin at the path's
        // default origin, (0, 0), and drag a spike across the picture.
        if (i == 0) g.moveTo(q1);
        else g.lineTo(q1);
        g.lineTo(q2);
    }
    g.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, r * 0.32, r * 0.32);
    p.setPen(QPen(shade(col, 0.4), 1));
    p.setBrush(col);
    // The hole is subtracted instead of painted over, so whatever lies behind the gear shows
    // through it.
    p.drawPath(g.subtracted(hole));
}

// The six corners are fractions of r, so the same zigzag fits both the generator kit's emblem and
// the energy cell, whatever their proportions.
void bolt(QPainter& p, const QRectF& r, QColor col)
{
    QPolygonF b{QPointF(r.left() + r.width() * 0.6, r.top()), QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.56),
                QPointF(r.left() + r.width() * 0.45, r.top() + r.height() * 0.56), QPointF(r.left() + r.width() * 0.3, r.bottom()),
                QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.4), QPointF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.4)};
    p.setPen(QPen(shade(col, 0.4), 1));
    p.setBrush(col);
    p.drawPolygon(b);
}

// Common frame of the six module kits: tile first, crate on top, with the emblem left to the
// caller. An emblem should place itself by the rectangle it is given and not by canvas
// coordinates, because crate() decides where that rectangle lies.
void kit(QPainter& p, QColor colour, const std::function<void(QPainter&, const QRectF&)>& emblem)
{
    tile(p);
    crate(p, QRectF(6, 8, 52, 50), colour, emblem);
}

// Paints three circles from the outside in, so the order matters: the shimmering disc, the dark
// hub at 0.3 r and the light hole at 0.12 r. For r = 22 these inner radii are 6.6 and 2.64. The
// one pen outlines all three.
void disc(QPainter& p, QPointF c, double r, QColor tint)
{
    QConicalGradient g(c, 30);
    g.setColorAt(0, QColor(230, 230, 240));
    g.setColorAt(0.2, shade(tint, 1.4));
    g.setColorAt(0.4, QColor(200, 230, 255));
    g.setColorAt(0.6, shade(tint, 1.2));
    g.setColorAt(0.8, QColor(255, 230, 200));
    // The last stop repeats the colour of the first. A conical gradient meets itself at its start
    // angle, here 30 degrees, and two different colours would show a hard seam there.
    g.setColorAt(1, QColor(230, 230, 240));
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(40, 44, 54));
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.setBrush(QColor(200, 205, 215));
    p.drawEllipse(c, r * 0.12, r * 0.12);
}

// A small robot: box body, round head with eyes, arms; `hat` and `tool` tell the trades apart.
void robot(QPainter& p, QColor body, int trade)
{
    tile(p, QColor(34, 40, 56));
    // Kept in a variable because the arms and the antenna switch to other pens, and this outline
    // is put back after them.
    QPen edge(shade(body, 0.35), 1);
    p.setPen(edge);
    // legs and body
    p.setBrush(shade(body, 0.7));
    p.drawRect(QRectF(22, 48, 7, 12));
    p.drawRect(QRectF(35, 48, 7, 12));
    // The gradient is fixed to canvas coordinates and not to a shape, and the head reuses it. The
    // head's centre (32, 20) falls at about 0.17 along it and its upper left before the start,
    // where Qt holds the first colour, so the head comes out lighter than the body.
    QLinearGradient g(18, 28, 46, 50);
    g.setColorAt(0, shade(body, 1.3));
    g.setColorAt(1, shade(body, 0.7));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(18, 28, 28, 22), 4, 4);
    led(p, QRectF(23, 33, 6, 6), trade == 1 ? QColor(80, 200, 255) : QColor(120, 255, 120), 1);
    p.setBrush(QColor(30, 30, 36));
    p.drawRect(QRectF(31, 34, 11, 3));
    p.drawRect(QRectF(31, 40, 11, 3));
    // head
    p.setBrush(g);
    p.drawRoundedRect(QRectF(21, 12, 22, 16), 6, 6);
    p.setBrush(QColor(20, 24, 30));
    p.drawRoundedRect(QRectF(24, 16, 16, 8), 3, 3);
    glow(p, QPointF(28, 20), 3, QColor(120, 230, 255));
    glow(p, QPointF(36, 20), 3, QColor(120, 230, 255));
    // arms
    p.setPen(QPen(shade(body, 0.5), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 32), QPointF(10, 44));
    p.drawLine(QPointF(46, 32), QPointF(54, 40));
    p.setPen(edge);
    // Only 0 and 1 are tested; any other value ends in the repairer's branch. A new trade
    // therefore needs its own branch, or it will be drawn as a repairer.
    if (trade == 0) {   // engineer: hard hat and a wrench
        p.setBrush(QColor(250, 200, 30));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0
        // to 180 * 16 is the upper half of the ellipse. Its flat side lies at y = 14, where the
        // brim drawn next, from 13 to 15, covers it.
        p.drawChord(QRectF(19, 6, 26, 16), 0, 180 * 16);
        p.drawRect(QRectF(17, 13, 30, 2));
        p.save();
        // Moves the origin next to the right hand, whose arm ends at (54, 40), so the wrench can
        // be drawn upright around (0, 0) and tilted as a whole. The restore below undoes both the
        // shift and the rotation.
        p.translate(55, 38);
        p.rotate(-30);
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(-1.5, -10, 3, 12));
        p.drawEllipse(QPointF(0, -11), 3.5, 3.5);
        p.restore();
    } else if (trade == 1) {   // scientist: antenna and a flask
        p.setPen(QPen(QColor(200, 200, 210), 1));
        p.drawLine(QPointF(32, 12), QPointF(32, 4));
        glow(p, QPointF(32, 4), 3, QColor(255, 80, 80));
        p.setPen(edge);
        p.setBrush(QColor(220, 240, 250, 220));
        p.drawPolygon(QPolygonF{QPointF(52, 32), QPointF(56, 32), QPointF(56, 36), QPointF(60, 44), QPointF(48, 44), QPointF(52, 36)});
        p.setBrush(QColor(200, 60, 220));
        // The liquid's upper corners lie on the slanted walls of the flask. The right wall runs
        // from (56, 36) to (60, 44), so at y = 40 it is at x = 58, and the left wall mirrors it at
        // 50. Move the flask and these points have to follow.
        p.drawPolygon(QPolygonF{QPointF(50, 40), QPointF(58, 40), QPointF(60, 44), QPointF(48, 44)});
        p.setBrush(QColor(250, 250, 255));
        p.drawRect(QRectF(27, 44, 10, 3));
    } else {   // repairer: welding torch with sparks, tool belt
        p.setBrush(QColor(110, 70, 40));
        p.drawRect(QRectF(18, 45, 28, 4));
        p.setBrush(QColor(90, 90, 100));
        p.drawRect(QRectF(6, 44, 8, 4));
        // Placed at the lower left corner of the torch, which itself starts where the left arm
        // ends, at (10, 44).
        sparkle(p, QPointF(6, 48), 6, QColor(255, 220, 120));
        p.setBrush(QColor(230, 120, 40));
        p.drawEllipse(QPointF(32, 8), 3, 3);
    }
}

// Paints one good on a new canvas, chosen by its bitmap id. Every case begins with the tile,
// directly or through kit() or robot(), and later shapes cover earlier ones, so the order of the
// calls inside a case is part of the picture. The pen and brush carry over from one shape to the
// next until they are set again.
QImage good(int id)
{
    return paint({G, G}, Qt::black, [id](QPainter& p) {
        switch (id) {
        case 85:
            kit(p, QColor(220, 130, 40), [](QPainter& q, const QRectF& f) { gear(q, f.center(), f.width() * 0.45, QColor(60, 60, 70)); });
            break;
        case 86:
            kit(p, QColor(60, 120, 200), [](QPainter& q, const QRectF& f) {
                q.setPen(QPen(QColor(230, 235, 245), 3, Qt::SolidLine, Qt::RoundCap));
                // A jointed arm in three points: a is the foot, b the elbow, marked with a dot,
                // and c the wrist. The two short strokes from c, three to the right and four up or
                // down, form the open gripper.
                QPointF a(f.left() + 3, f.bottom() - 2), b(f.center().x(), f.top() + 6), c(f.right() - 3, f.center().y());
                q.drawLine(a, b);
                q.drawLine(b, c);
                q.setBrush(QColor(230, 235, 245));
                q.drawEllipse(b, 2.5, 2.5);
                q.drawLine(c, c + QPointF(3, -4));
                q.drawLine(c, c + QPointF(3, 4));
            });
            break;
        case 87:
            kit(p, QColor(230, 200, 40), [](QPainter& q, const QRectF& f) { bolt(q, f, QColor(60, 50, 20)); });
            break;
        case 88:
            kit(p, QColor(70, 160, 80), [](QPainter& q, const QRectF& f) {
                q.setPen(QPen(QColor(20, 50, 25), 1));
                q.setBrush(QColor(230, 245, 235));
                // The upper half of an ellipse 1.2 times as tall as the emblem box makes the dome.
                // Its flat base therefore lies at 0.6 of the box's height plus 4 below the top.
                q.drawChord(QRectF(f.left(), f.top() + 4, f.width(), f.height() * 1.2), 0, 180 * 16);
                q.setBrush(QColor(60, 110, 70));
                q.drawRect(QRectF(f.center().x() - 3, f.bottom() - 9, 6, 9));
            });
            break;
        case 89:
            kit(p, QColor(130, 80, 180), [](QPainter& q, const QRectF& f) {
                QPainterPath sh;
                sh.moveTo(f.center().x(), f.top());
                sh.lineTo(f.right(), f.top() + f.height() * 0.2);
                // The two curves mirror each other. Their control points sit at the lower corners,
                // 4 above the bottom, which keeps the sides full before they run together into the
                // point at the bottom centre.
                sh.quadTo(f.right(), f.bottom() - 4, f.center().x(), f.bottom());
                sh.quadTo(f.left(), f.bottom() - 4, f.left(), f.top() + f.height() * 0.2);
                sh.closeSubpath();
                q.setPen(QPen(QColor(40, 20, 60), 1));
                q.setBrush(QColor(200, 220, 255));
                q.drawPath(sh);
                q.setBrush(QColor(80, 120, 220));
                q.drawRect(QRectF(f.center().x() - 2, f.top() + 4, 4, f.height() - 10));
            });
            break;
        case 90:
            kit(p, QColor(140, 145, 155), [](QPainter& q, const QRectF& f) {
                q.setPen(QPen(QColor(30, 30, 40), 1));
                // The colours go dark, light, dark across the width, which makes a flat rounded
                // rectangle read as a cylinder. The oxygen tank, the energy cell, the vase and the
                // barrel use the same trick.
                QLinearGradient g = ramp(f.topLeft(), f.topRight(), QColor(60, 70, 90), QColor(150, 160, 180), QColor(50, 60, 80));
                q.setBrush(g);
                q.drawRoundedRect(f.adjusted(4, 0, -4, 0), 5, 5);
                q.setBrush(QColor(230, 200, 60));
                q.drawRect(QRectF(f.left() + 4, f.center().y() - 2, f.width() - 8, 4));
            });
            break;
        case 91: {
            tile(p);
            // This box only places the glow and the gradient and is never drawn. The visible block
            // is made of the three faces below, which meet at (42, 26), so moving the block means
            // changing their points as well.
            QRectF blk(14, 18, 36, 36);
            glow(p, blk.center(), 34, QColor(120, 180, 255, 120));
            QLinearGradient g(blk.topLeft(), blk.bottomRight());
            // The alpha values of 150 and 110 leave the faces translucent, so the glow painted
            // before them shines through the block.
            g.setColorAt(0, QColor(200, 230, 255, 150));
            g.setColorAt(1, QColor(90, 140, 230, 110));
            p.setPen(QPen(QColor(220, 240, 255, 200), 1));
            p.setBrush(g);
            p.drawPolygon(QPolygonF{QPointF(14, 26), QPointF(24, 18), QPointF(52, 18), QPointF(42, 26)});
            p.drawRect(QRectF(14, 26, 28, 28));
            p.drawPolygon(QPolygonF{QPointF(42, 26), QPointF(52, 18), QPointF(52, 46), QPointF(42, 54)});
            // a flower resting on the block, the classic picture of its lightness
            p.setPen(QPen(QColor(60, 140, 60), 1.5));
            p.drawLine(QPointF(32, 20), QPointF(34, 10));
            // Five petals at steps of 72 degrees on a circle of radius 3. Neighbouring centres are
            // about 3.5 apart and a petal is 4.4 wide, so they overlap into one blossom, and the
            // yellow middle has to come last to stay visible.
            for (int i = 0; i < 5; ++i) {
                double a = 2 * M_PI * i / 5;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(250, 120, 170));
                p.drawEllipse(QPointF(34, 9) + QPointF(std::cos(a), std::sin(a)) * 3, 2.2, 2.2);
            }
            p.setBrush(QColor(255, 220, 60));
            p.drawEllipse(QPointF(34, 9), 1.6, 1.6);
            break;
        }
        case 1227: {
            tile(p, QColor(20, 50, 90));
            QPainterPath drop;
            // Runs clockwise from the tip and mirrors itself about x = 32. The last curve ends at
            // the starting point (32, 6), so the outline is closed without an explicit closing
            // call.
            drop.moveTo(32, 6);
            drop.cubicTo(40, 22, 52, 30, 52, 42);
            drop.cubicTo(52, 54, 42, 60, 32, 60);
            drop.cubicTo(22, 60, 12, 54, 12, 42);
            drop.cubicTo(12, 30, 24, 22, 32, 6);
            QLinearGradient g(12, 10, 52, 60);
            g.setColorAt(0, QColor(170, 230, 255));
            g.setColorAt(1, QColor(20, 100, 220));
            p.setPen(QPen(QColor(10, 60, 140), 1));
            p.setBrush(g);
            p.drawPath(drop);
            // The highlight must have no outline; the dark blue pen of the drop would draw a ring
            // around it.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(QPointF(23, 38), 4, 7);
            break;
        }
        case 1228: {
            tile(p, QColor(60, 44, 24));
            // a ration pack and an apple
            p.setPen(QPen(QColor(60, 60, 70), 1));
            p.setBrush(QColor(200, 205, 215));
            p.drawRoundedRect(QRectF(8, 18, 30, 38), 3, 3);
            p.setBrush(QColor(220, 120, 40));
            p.drawRect(QRectF(8, 28, 30, 10));
            // Text takes its colour from the pen and not from the brush, so the pen is set again
            // here after the outline colour.
            p.setPen(QColor(255, 255, 255));
            p.setFont(sans(7, true));
            // The rectangle is the same as the orange band's, so the centred text stays on it if
            // both are moved together. The accented letters sit directly in the literal, so the
            // compiler must read this file in the encoding it is saved in.
            p.drawText(QRectF(8, 28, 30, 10), Qt::AlignCenter, QStringLiteral("RAÇÃO"));
            // The gradient's centre, (44, 38), lies up and left of the apple's own centre, (46,
            // 42), which puts the light on that side and makes the fruit look round.
            QRadialGradient ag(QPointF(44, 38), 16);
            ag.setColorAt(0, QColor(255, 120, 100));
            ag.setColorAt(1, QColor(160, 10, 20));
            p.setPen(QPen(QColor(90, 10, 10), 1));
            p.setBrush(ag);
            p.drawEllipse(QPointF(46, 42), 13, 12);
            p.setPen(QPen(QColor(90, 60, 30), 2));
            p.drawLine(QPointF(46, 31), QPointF(48, 24));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(80, 170, 60));
            p.drawEllipse(QPointF(53, 26), 5, 2.5);
            break;
        }
        case 1229: {
            tile(p, QColor(30, 60, 70));
            QRectF tank(20, 10, 24, 48);
            QLinearGradient g = ramp(tank.topLeft(), tank.topRight(), QColor(40, 110, 70), QColor(140, 230, 170), QColor(20, 70, 40), 0.35);
            p.setPen(QPen(QColor(10, 40, 20), 1));
            p.setBrush(g);
            p.drawRoundedRect(tank, 10, 10);
            p.setBrush(QColor(170, 175, 185));
            p.drawRect(QRectF(28, 4, 8, 7));
            p.drawRect(QRectF(24, 2, 16, 3));
            p.setPen(QColor(255, 255, 255));
            p.setFont(sans(14, true));
            p.drawText(QRectF(20, 24, 24, 20), Qt::AlignCenter, QStringLiteral("O₂"));
            break;
        }
        case 1230: {
            tile(p, QColor(50, 40, 40));
            asteroid(p, QPointF(24, 44), 14, 1230, QColor(120, 100, 85));
            asteroid(p, QPointF(46, 48), 10, 1231, QColor(150, 120, 90));
            const QColor cr[] = {QColor(150, 90, 230), QColor(80, 200, 230), QColor(230, 80, 150)};
            for (int i = 0; i < 3; ++i) {
                // b is the middle of a crystal's foot. The three feet are at (22, 36), (32, 28)
                // and (42, 36), and since the tip is 24 above the foot, the middle crystal reaches
                // up to y = 4 and its neighbours to y = 12.
                QPointF b(22 + i * 10, 36 - (i == 1 ? 8 : 0));
                QPolygonF crystal{b + QPointF(-4, 0), b + QPointF(-2, -18), b + QPointF(0, -24), b + QPointF(2, -18), b + QPointF(4, 0)};
                // Built anew for each crystal because it is tied to b and to that crystal's
                // colour; one shared gradient would shade the three as a single wide shape.
                QLinearGradient g(b + QPointF(-4, 0), b + QPointF(4, 0));
                g.setColorAt(0, shade(cr[i], 1.4));
                g.setColorAt(1, shade(cr[i], 0.6));
                p.setPen(QPen(shade(cr[i], 0.4), 1));
                p.setBrush(g);
                p.drawPolygon(crystal);
            }
            sparkle(p, QPointF(33, 14), 6, QColor(255, 255, 255));
            break;
        }
        case 1231: {
            tile(p, QColor(50, 30, 70));
            disc(p, QPointF(36, 36), 22, QColor(200, 120, 255));
            p.setPen(QPen(QColor(255, 230, 80), 2.5));
            // The musical note has to follow the disc because its lower part lies on it: the stem
            // ends at (16, 30), about 20.9 from the disc's centre, inside the radius of 22.
            p.drawLine(QPointF(16, 12), QPointF(16, 30));
            p.drawLine(QPointF(16, 12), QPointF(24, 10));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 230, 80));
            p.drawEllipse(QPointF(13, 31), 4, 3);
            break;
        }
        case 1232: {
            tile(p, QColor(60, 60, 70));
            QRectF bottle(12, 16, 24, 38);
            p.setPen(QPen(QColor(80, 50, 20), 1));
            p.setBrush(QColor(220, 140, 40, 230));
            p.drawRoundedRect(bottle, 4, 4);
            p.setBrush(QColor(250, 250, 250));
            p.drawRect(QRectF(10, 8, 28, 9));
            p.drawRect(QRectF(14, 26, 20, 18));
            medicalCross(p, QRectF(18, 29, 12, 12));
            // capsules
            for (int i = 0; i < 3; ++i) {
                p.save();
                // The capsules land at (46, 30), (53, 39) and (46, 48), turned by 30, 70 and 110
                // degrees. The save and restore around each one keep these shifts and turns from
                // adding up from one pass to the next.
                p.translate(46 + (i % 2) * 7, 30 + i * 9);
                p.rotate(30 + i * 40);
                p.setPen(QPen(QColor(60, 60, 70), 0.8));
                p.setBrush(QColor(230, 50, 50));
                // Starting at 90 degrees and spanning 180 gives the left half of the capsule, and
                // the second chord, starting at -90, gives the right half. Both use the same
                // ellipse, so the halves meet without a gap.
                p.drawChord(QRectF(-6, -3, 12, 6), 90 * 16, 180 * 16);
                p.setBrush(QColor(250, 250, 250));
                p.drawChord(QRectF(-6, -3, 12, 6), -90 * 16, 180 * 16);
                p.restore();
            }
            break;
        }
        case 1233: {
            tile(p, QColor(50, 50, 60));
            const QColor covers[] = {QColor(230, 60, 60), QColor(60, 150, 230), QColor(250, 200, 40)};
            for (int i = 0; i < 3; ++i) {
                p.save();
                // Fans the magazines out: they are centred at x = 30, 35 and 40 and turned by -20,
                // -2 and 16 degrees. The last one drawn, the yellow, lies on top. The shapes
                // inside the loop are placed relative to this moved origin.
                p.translate(30 + i * 5, 34);
                p.rotate(-20 + i * 18);
                QRectF m(-14, -20, 28, 38);
                p.setPen(QPen(QColor(30, 30, 30), 1));
                p.setBrush(covers[i]);
                p.drawRect(m);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255));
                p.drawRect(QRectF(-12, -18, 24, 6));
                p.setBrush(shade(covers[i], 0.6));
                p.drawEllipse(QPointF(0, 4), 7, 8);
                p.restore();
            }
            break;
        }
        case 1234: {
            tile(p, QColor(60, 45, 30));
            const QColor spines[] = {QColor(140, 30, 30), QColor(30, 80, 140), QColor(40, 110, 50), QColor(160, 120, 40)};
            for (int i = 0; i < 4; ++i) {
                // Stacks the books from the bottom up, at y = 44, 34, 24 and 14. A height of 9
                // with a step of 10 leaves one pixel between them. The left edges alternate
                // between 10 and 13 and the widths are 44, 40, 36 and 44, so the pile looks
                // uneven.
                QRectF b(10 + (i % 2) * 3, 44 - i * 10, 44 - (i % 3) * 4, 9);
                p.setPen(QPen(QColor(20, 15, 10), 1));
                p.setBrush(spines[i]);
                p.drawRoundedRect(b, 2, 2);
                p.setBrush(QColor(245, 240, 220));
                p.drawRect(QRectF(b.right() - 4, b.top() + 1.5, 3, b.height() - 3));
                p.setPen(QPen(QColor(230, 200, 90), 1));
                p.drawLine(QPointF(b.left() + 6, b.center().y()), QPointF(b.left() + 20, b.center().y()));
            }
            break;
        }
        case 1248: {
            tile(p, QColor(40, 40, 50));
            QRectF box(12, 8, 40, 50);
            p.setPen(QPen(QColor(10, 10, 12), 1));
            p.setBrush(QColor(60, 60, 68));
            p.drawRoundedRect(box, 4, 4);
            // Each pair is a loudspeaker's height and radius: the small one spans y = 13 to 31 and
            // the large one 34 to 56, which keeps them apart and inside the box, whose lower edge
            // is at 58.
            for (auto [y, rr] : {std::pair{22.0, 9.0}, std::pair{45.0, 11.0}}) {
                QRadialGradient g(QPointF(32, y), rr);
                g.setColorAt(0, QColor(120, 120, 130));
                g.setColorAt(0.35, QColor(30, 30, 34));
                g.setColorAt(0.9, QColor(90, 90, 100));
                g.setColorAt(1, QColor(20, 20, 22));
                p.setBrush(g);
                p.drawEllipse(QPointF(32, y), rr, rr);
            }
            led(p, QRectF(44, 11, 5, 5), QColor(80, 255, 120), 1);
            break;
        }
        case 1252: {
            tile(p, QColor(60, 60, 20));
            QRectF cell(16, 12, 32, 46);
            QLinearGradient g = ramp(cell.topLeft(), cell.topRight(), QColor(40, 40, 50), QColor(120, 125, 140), QColor(30, 30, 40), 0.4);
            p.setPen(QPen(QColor(10, 10, 12), 1));
            p.setBrush(g);
            p.drawRoundedRect(cell, 4, 4);
            p.setBrush(QColor(180, 185, 195));
            p.drawRect(QRectF(26, 7, 12, 6));
            glow(p, cell.center(), 20, QColor(255, 230, 60, 140));
            // The inset leaves x = 23 to 41 and y = 20 to 50, so the bolt's top point lands at
            // (33.8, 20) and its bottom point at (28.4, 50). It is drawn after the glow, which
            // would otherwise tint it.
            bolt(p, cell.adjusted(7, 8, -7, -8), QColor(255, 225, 40));
            break;
        }
        case 1299: {
            tile(p, QColor(30, 40, 60));
            QRectF cam(8, 20, 48, 32);
            p.setPen(QPen(QColor(10, 10, 14), 1));
            p.setBrush(QColor(45, 48, 56));
            p.drawRoundedRect(cam, 5, 5);
            p.drawRect(QRectF(14, 15, 12, 6));
            QRadialGradient lens(QPointF(34, 36), 12);
            lens.setColorAt(0, QColor(120, 180, 255));
            lens.setColorAt(0.4, QColor(20, 40, 80));
            // The gradient has the same radius as the lens, so this light stop forms a metal ring
            // about 10.8 from the centre, with the last stop darkening the rim outside it.
            lens.setColorAt(0.9, QColor(150, 150, 160));
            lens.setColorAt(1, QColor(40, 40, 44));
            p.setBrush(lens);
            p.drawEllipse(QPointF(34, 36), 12, 12);
            p.setBrush(QColor(255, 255, 255, 180));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(30, 32), 3, 2);
            led(p, QRectF(48, 24, 5, 5), QColor(255, 60, 60), 1);
            p.setFont(sans(7, true));
            p.setPen(QColor(120, 220, 255));
            p.drawText(QRectF(8, 53, 48, 10), Qt::AlignCenter, QStringLiteral("DIGITAL"));
            break;
        }
        case 1300: {
            tile(p, QColor(30, 30, 50));
            p.setPen(QPen(QColor(10, 10, 14), 1));
            p.setBrush(QColor(20, 40, 120));
            p.drawRect(QRectF(6, 8, 34, 48));
            p.setPen(QColor(255, 255, 255));
            p.setFont(sans(11, true));
            p.drawText(QRectF(6, 40, 34, 14), Qt::AlignCenter, QStringLiteral("DVD"));
            // Comes after the case and its label, so the disc lies over the case's right side and
            // stands out beyond it, reaching x = 59 where the case ends at 40.
            disc(p, QPointF(40, 32), 19, QColor(120, 200, 255));
            break;
        }
        case 1301: {
            tile(p, QColor(40, 30, 60));
            QPainterPath pad;
            // The outline mirrors itself about x = 32: the point (54, 52) of the right grip
            // answers to (10, 52) on the left. A change to one side needs the mirrored change on
            // the other.
            pad.moveTo(14, 26);
            pad.cubicTo(24, 20, 40, 20, 50, 26);
            pad.cubicTo(60, 32, 62, 52, 54, 52);
            pad.cubicTo(48, 52, 46, 42, 40, 42);
            pad.lineTo(24, 42);
            pad.cubicTo(18, 42, 16, 52, 10, 52);
            pad.cubicTo(2, 52, 4, 32, 14, 26);
            QLinearGradient g(0, 20, 0, 52);
            g.setColorAt(0, QColor(90, 90, 104));
            g.setColorAt(1, QColor(30, 30, 36));
            p.setPen(QPen(QColor(10, 10, 12), 1));
            p.setBrush(g);
            p.drawPath(pad);
            p.setBrush(QColor(200, 200, 210));
            // The two bars cross at a common centre, (18, 31.5), and together form the direction
            // pad.
            p.drawRect(QRectF(13, 30, 10, 3));
            p.drawRect(QRectF(16.5, 26.5, 3, 10));
            const QColor bt[] = {QColor(240, 60, 60), QColor(60, 200, 80), QColor(60, 120, 240), QColor(250, 210, 40)};
            // Runs parallel to the colours above, one position per colour. The four buttons sit 4
            // away from (46, 32), on its top, right, left and bottom.
            const QPointF pos[] = {{46, 28}, {50, 32}, {42, 32}, {46, 36}};
            for (int i = 0; i < 4; ++i) {
                p.setBrush(bt[i]);
                p.drawEllipse(pos[i], 2.4, 2.4);
            }
            break;
        }
        case 1302: {
            tile(p, QColor(20, 40, 40));
            p.setPen(QPen(QColor(10, 10, 14), 1));
            p.setBrush(QColor(30, 90, 160));
            p.drawRect(QRectF(10, 8, 44, 48));
            p.setBrush(QColor(10, 20, 30));
            p.drawRect(QRectF(14, 12, 36, 26));
            p.setFont(QFont(QStringLiteral("Liberation Mono"), 8));
            QFont mono(QStringLiteral("Liberation Mono"));
            // A size in pixels does not depend on the resolution of the paint device, so the text
            // keeps fitting the fixed 36x26 screen. If the font family is not installed, Qt picks
            // a substitute, and the glyph widths may differ.
            mono.setPixelSize(11);
            mono.setBold(true);
            p.setFont(mono);
            p.setPen(QColor(90, 255, 130));
            p.drawText(QRectF(14, 12, 36, 26), Qt::AlignCenter, QStringLiteral("</>"));
            disc(p, QPointF(32, 46), 8, QColor(200, 220, 255));
            break;
        }
        case 1303: {
            tile(p, QColor(20, 50, 30));
            QRectF board(6, 10, 52, 44);
            p.setPen(QPen(QColor(10, 40, 10), 1));
            p.setBrush(QColor(30, 120, 50));
            p.drawRect(board);
            p.setPen(QPen(QColor(220, 190, 90), 1));
            // Lines start 8 apart and end 4 lower for odd i and 2 higher for even i: the first
            // goes from y = 16 to 14, the second from 24 to 28. The chips are drawn afterwards, so
            // the tracks seem to run beneath them.
            for (int i = 0; i < 5; ++i) p.drawLine(QPointF(8, 16 + i * 8), QPointF(56, 16 + i * 8 + (i % 2 ? 4 : -2)));
            p.setPen(QPen(QColor(10, 10, 12), 1));
            p.setBrush(QColor(30, 30, 36));
            p.drawRect(QRectF(18, 20, 18, 16));
            p.drawRect(QRectF(40, 40, 12, 8));
            p.setBrush(QColor(200, 200, 210));
            p.drawRect(QRectF(10, 42, 20, 6));
            break;
        }
        // The last argument selects the branch in robot(): 0 for the engineer, 1 for the
        // scientist, 2 for the repairer.
        case 1304: robot(p, QColor(230, 150, 50), 0); break;
        case 1305: robot(p, QColor(200, 205, 220), 1); break;
        case 1306: robot(p, QColor(90, 170, 110), 2); break;
        case 1307: {
            tile(p);
            QRectF mod(8, 22, 48, 22);
            // Both points have x = 0 because only the vertical direction counts here. The heights
            // 22 and 44 are the hull's upper and lower edges, so the shading spans it exactly.
            QLinearGradient g = ramp(QPointF(0, 22), QPointF(0, 44), QColor(230, 232, 240), QColor(160, 165, 178), QColor(80, 84, 96));
            p.setPen(QPen(QColor(30, 30, 36), 1));
            p.setBrush(g);
            p.drawRoundedRect(mod, 8, 8);
            p.setBrush(QColor(60, 90, 170));
            p.drawRect(QRectF(18, 8, 12, 14));
            p.drawRect(QRectF(34, 44, 12, 14));
            p.setBrush(QColor(200, 90, 40));
            p.drawRect(QRectF(26, 22, 6, 22));
            for (int i = 0; i < 3; ++i) {
                p.setBrush(QColor(255, 230, 140));
                p.drawEllipse(QPointF(40 + i * 5, 30), 1.5, 1.5);
            }
            break;
        }
        case 1308: {
            tile(p, QColor(40, 50, 40));
            // a resistor, a capacitor, a chip and a transistor
            p.setPen(QPen(QColor(200, 200, 200), 1.5));
            // One lead goes right through, and the resistor's body then covers its middle part, so
            // no second wire is needed. The capacitor's legs work the same way: they begin at y =
            // 26, under a body that reaches to 27.
            p.drawLine(QPointF(6, 18), QPointF(34, 18));
            p.setPen(QPen(QColor(60, 40, 20), 1));
            p.setBrush(QColor(220, 190, 140));
            p.drawRoundedRect(QRectF(12, 14, 16, 8), 3, 3);
            const QColor bands[] = {QColor(160, 40, 40), QColor(30, 30, 30), QColor(230, 150, 40)};
            // fillRect uses neither the pen nor the brush, so the bands at x = 15, 19 and 23 get
            // no outline and leave the painter's state as it was.
            for (int i = 0; i < 3; ++i) p.fillRect(QRectF(15 + i * 4, 14, 2, 8), bands[i]);
            p.setPen(QPen(QColor(200, 200, 200), 1.5));
            p.drawLine(QPointF(46, 26), QPointF(46, 34));
            p.drawLine(QPointF(52, 26), QPointF(52, 34));
            p.setPen(QPen(QColor(20, 30, 60), 1));
            p.setBrush(QColor(60, 100, 200));
            p.drawRoundedRect(QRectF(42, 8, 14, 19), 4, 4);
            p.setBrush(QColor(30, 30, 36));
            p.drawRect(QRectF(8, 34, 24, 16));
            p.setPen(QPen(QColor(200, 200, 210), 1.5));
            for (int i = 0; i < 5; ++i) {
                // Pins at x = 10, 15, 20, 25 and 30, the same on both long sides, each starting at
                // the chip's edge and standing out by 4.
                p.drawLine(QPointF(10 + i * 5, 34), QPointF(10 + i * 5, 30));
                p.drawLine(QPointF(10 + i * 5, 50), QPointF(10 + i * 5, 54));
            }
            p.setPen(QPen(QColor(20, 20, 24), 1));
            p.setBrush(QColor(40, 40, 46));
            // The half ellipse ends flat at y = 45, exactly where the rectangle drawn next begins,
            // so the two read as one transistor housing.
            p.drawChord(QRectF(40, 38, 16, 14), 0, 180 * 16);
            p.drawRect(QRectF(40, 45, 16, 3));
            p.setPen(QPen(QColor(200, 200, 210), 1.5));
            for (int i = 0; i < 3; ++i) p.drawLine(QPointF(43 + i * 5, 48), QPointF(43 + i * 5, 58));
            break;
        }
        case 1309: {
            tile(p, QColor(50, 40, 30));
            wrench(p, QRectF(8, 8, 48, 48), QColor(210, 215, 225));
            break;
        }
        case 1310: {
            tile(p, QColor(50, 40, 30));
            QColor wood(150, 95, 50);
            p.setPen(QPen(shade(wood, 0.4), 1));
            p.setBrush(wood);
            // table
            p.drawRect(QRectF(26, 30, 32, 5));
            p.drawRect(QRectF(28, 35, 4, 22));
            p.drawRect(QRectF(52, 35, 4, 22));
            // chair
            p.setBrush(shade(wood, 1.15));
            p.drawRect(QRectF(6, 14, 4, 42));
            p.drawRect(QRectF(6, 36, 18, 4));
            p.drawRect(QRectF(20, 40, 4, 16));
            p.setBrush(QColor(170, 40, 40));
            p.drawRect(QRectF(10, 18, 4, 16));
            // a lamp on the table
            p.setBrush(QColor(250, 220, 120));
            p.drawPolygon(QPolygonF{QPointF(36, 14), QPointF(48, 14), QPointF(52, 24), QPointF(32, 24)});
            // A line ignores the brush, so the lamp's stand gets the dark wood colour of the pen
            // set at the top of this case. It links the shade's lower edge at y = 24 to the table
            // top at 30.
            p.drawLine(QPointF(42, 24), QPointF(42, 30));
            break;
        }
        case 1311: {
            tile(p, QColor(40, 30, 50));
            QPainterPath vase;
            vase.moveTo(24, 30);
            vase.cubicTo(12, 38, 14, 56, 24, 58);
            vase.lineTo(40, 58);
            vase.cubicTo(50, 56, 52, 38, 40, 30);
            vase.lineTo(38, 24);
            vase.lineTo(26, 24);
            vase.closeSubpath();
            QLinearGradient g = ramp(QPointF(14, 0), QPointF(50, 0), QColor(20, 60, 140), QColor(110, 170, 250), QColor(20, 40, 110), 0.4);
            p.setPen(QPen(QColor(10, 20, 50), 1));
            p.setBrush(g);
            p.drawPath(vase);
            p.setPen(QPen(QColor(250, 210, 80), 1.5));
            p.drawLine(QPointF(18, 42), QPointF(46, 42));
            const QColor fl[] = {QColor(250, 80, 120), QColor(255, 200, 50), QColor(240, 120, 250)};
            for (int i = 0; i < 3; ++i) {
                // The blossoms stand at (24, 12), (32, 6) and (40, 12). The middle one leaves only
                // about one pixel to the canvas's upper edge once its petals are added, so it
                // cannot go any higher without being cut.
                QPointF b(24 + i * 8, 10 + (i == 1 ? -4 : 2));
                p.setPen(QPen(QColor(60, 150, 60), 1.2));
                // The stems share one root at (32, 26), just below the vase's rim at 24, and
                // spread from there. The stem is drawn before its petals so that they cover its
                // end.
                p.drawLine(QPointF(32, 26), b);
                p.setPen(Qt::NoPen);
                p.setBrush(fl[i]);
                for (int k = 0; k < 5; ++k) {
                    double a = 2 * M_PI * k / 5;
                    p.drawEllipse(b + QPointF(std::cos(a), std::sin(a)) * 3, 2.2, 2.2);
                }
            }
            break;
        }
        case 1312: {
            tile(p, QColor(40, 40, 50));
            p.setPen(QPen(QColor(190, 190, 200), 1.5));
            p.setBrush(Qt::NoBrush);
            // The arc starts at the right, (36, 8), and runs 270 degrees anticlockwise over the
            // top and the left side to the bottom at (32, 12). That is where the hanger's two arms
            // begin, so the hook joins them.
            p.drawArc(QRectF(28, 4, 8, 8), 0, 270 * 16);
            p.drawLine(QPointF(32, 12), QPointF(12, 20));
            p.drawLine(QPointF(32, 12), QPointF(52, 20));
            QPainterPath suit;   // a jumpsuit with the company's stripe
            suit.moveTo(20, 18);
            suit.lineTo(44, 18);
            suit.lineTo(56, 32);
            suit.lineTo(50, 36);
            suit.lineTo(44, 30);
            suit.lineTo(44, 60);
            suit.lineTo(34, 60);
            suit.lineTo(32, 44);
            suit.lineTo(30, 60);
            suit.lineTo(20, 60);
            suit.lineTo(20, 30);
            suit.lineTo(14, 36);
            suit.lineTo(8, 32);
            suit.closeSubpath();
            p.setPen(QPen(QColor(20, 30, 60), 1));
            p.setBrush(QColor(40, 80, 170));
            p.drawPath(suit);
            p.setBrush(QColor(240, 150, 30));
            // Exactly as wide as the torso, from x = 20 to 44, so the stripe does not spill onto
            // the sleeves.
            p.drawRect(QRectF(20, 30, 24, 4));
            p.setPen(QPen(QColor(200, 200, 210), 1));
            p.drawLine(QPointF(32, 18), QPointF(32, 44));
            break;
        }
        case 1313: {
            tile(p, QColor(60, 30, 50));
            // a perfume bottle and a lipstick
            QRectF b(10, 24, 28, 32);
            // The colours are slightly transparent, so the tile shows faintly through and the
            // bottle looks like glass.
            QLinearGradient g = ramp(b.topLeft(), b.topRight(), QColor(250, 180, 210, 220), QColor(255, 230, 240, 230), QColor(200, 100, 150, 220));
            p.setPen(QPen(QColor(120, 40, 80), 1));
            p.setBrush(g);
            p.drawRoundedRect(b, 6, 6);
            p.setBrush(QColor(230, 190, 80));
            p.drawRect(QRectF(18, 16, 12, 8));
            p.drawEllipse(QPointF(24, 12), 5, 4);
            p.setBrush(QColor(40, 30, 40));
            p.drawRoundedRect(QRectF(44, 30, 12, 26), 2, 2);
            p.setBrush(QColor(230, 190, 80));
            p.drawRect(QRectF(45, 24, 10, 7));
            p.setBrush(QColor(210, 20, 60));
            // The upper edge slopes from y = 12 on the left to 16 on the right, the slanted cut of
            // a lipstick. The foot rests on the gold ring's upper edge at y = 24.
            QPolygonF tip{QPointF(46, 24), QPointF(54, 24), QPointF(54, 16), QPointF(46, 12)};
            p.drawPolygon(tip);
            break;
        }
        // An unknown id gives an empty tile and no error. An id added to the registration list
        // without a case here will therefore show up as a blank square.
        default: tile(p);
        }
    });
}

// Canvas size of the effect pictures. Their contents are laid out with literal coordinates around
// a centre near (42, 44), so these two values cannot be changed on their own.
constexpr int EW = 85, EH = 86;

// Works like good(), but with no shared tile: each case first fills the whole canvas with a
// background of its own, and an unknown id stays black.
QImage effect(int id)
{
    return paint({EW, EH}, Qt::black, [id](QPainter& p) {
        QRectF r(0, 0, EW, EH);
        switch (id) {
        case 83: {
            spaceBackground(p, r);
            starfield(p, r, 83, 8);
            QPointF c(42, 46);
            // The rings must stay hollow; with a brush set, each larger ellipse would be painted
            // over the ones inside it.
            p.setBrush(Qt::NoBrush);
            for (int i = 1; i <= 3; ++i) {
                // The rings fade outwards: radii 14x10, 28x20 and 42x30 get alpha 150, 100 and 50.
                // The largest spans x = 0 to 84 and so just fits the width of 85, while a fourth
                // would have alpha 0.
                p.setPen(QPen(QColor(90, 255, 140, 200 - i * 50), 1.5));
                p.drawEllipse(c, 14.0 * i, 10.0 * i);
            }
            platform(p, c, 44);
            p.setFont(sans(9, true));
            p.setPen(QColor(120, 255, 150));
            p.drawText(QRectF(0, 2, EW, 12), Qt::AlignCenter, QStringLiteral("PLATAFORMA"));
            p.drawText(QRectF(0, EH - 14, EW, 12), Qt::AlignCenter, QStringLiteral("DETECTADA"));
            break;
        }
        case 1242: {
            // The distance from the centre to a corner is about 60.5, so a radius of 60 lets the
            // background reach its darkest colour right at the corners.
            QRadialGradient bg(r.center(), 60);
            bg.setColorAt(0, QColor(60, 90, 30));
            bg.setColorAt(1, QColor(10, 16, 6));
            p.fillRect(r, bg);
            // Drawn before the barrel, so the green light only shows around it.
            glow(p, QPointF(42, 44), 42, QColor(140, 255, 60, 120));
            QRectF barrel(20, 16, 45, 60);
            QLinearGradient g = ramp(barrel.topLeft(), barrel.topRight(), QColor(120, 90, 10), QColor(250, 210, 40), QColor(110, 80, 10), 0.35);
            p.setPen(QPen(QColor(50, 40, 5), 1));
            p.setBrush(g);
            p.drawRoundedRect(barrel, 6, 6);
            p.setBrush(QColor(60, 50, 20));
            p.drawRect(QRectF(20, 26, 45, 3));
            p.drawRect(QRectF(20, 64, 45, 3));
            radiationSign(p, QPointF(42.5, 46), 13);
            // leaking green ooze
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 255, 40, 220));
            // The puddle covers y = 74 to 82 and so overlaps the barrel's foot at 76. It has to
            // come after the barrel to look as if it runs out in front of it.
            p.drawEllipse(QPointF(30, 78), 12, 4);
            p.drawEllipse(QPointF(28, 22), 3, 6);
            break;
        }
        case 1262: {
            QRadialGradient bg(r.center(), 60);
            bg.setColorAt(0, QColor(40, 20, 70));
            bg.setColorAt(1, QColor(4, 2, 10));
            p.fillRect(r, bg);
            starfield(p, r, 1262, 6);
            // rings of strange script around the gem
            p.setPen(QPen(QColor(200, 160, 255, 150), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(42, 44), 34, 34);
            p.drawEllipse(QPointF(42, 44), 28, 28);
            artefactGem(p, QPointF(42, 44), 20, QColor(110, 255, 220));
            break;
        }
        case 1264: {
            p.fillRect(r, QColor(20, 30, 24));
            for (int k = 0; k < 2; ++k) {
                p.save();
                p.translate(42, 44);
                // The first note is turned by 12 degrees and the second by -8, and the second
                // covers most of the first. At 12 degrees a 72x38 note reaches about 39 to either
                // side of the centre, so it still fits the width of 85.
                p.rotate(k ? -8 : 12);
                QRectF note(-36, -19, 72, 38);
                QLinearGradient g(note.topLeft(), note.bottomRight());
                g.setColorAt(0, QColor(150, 200, 150));
                g.setColorAt(1, QColor(70, 140, 110));
                p.setPen(QPen(QColor(30, 70, 50), 1));
                p.setBrush(g);
                p.drawRect(note);
                p.setPen(QPen(QColor(40, 100, 70), 1));
                p.drawRect(note.adjusted(3, 3, -3, -3));
                p.setBrush(QColor(200, 230, 200));
                p.drawEllipse(QPointF(16, 0), 12, 12);
                p.setFont(sans(16, true));
                p.setPen(QColor(20, 70, 40));
                // The euro sign is given by its code point, which does not depend on the encoding
                // of this file. The text box is centred on (16, 0), the middle of the pale circle.
                p.drawText(QRectF(4, -12, 24, 24), Qt::AlignCenter, QString(QChar(0x20AC)));
                p.setFont(sans(13, true));
                p.drawText(QRectF(-34, -16, 40, 16), Qt::AlignLeft, QStringLiteral("100"));
                p.drawText(QRectF(-34, 1, 40, 16), Qt::AlignLeft, QStringLiteral("EURO"));
                p.restore();
            }
            break;
        }
        default: p.fillRect(r, Qt::black);
        }
    });
}

}  // namespace

ORX_PICTURES(goods)
{
    // Has to be kept in step with the switch in good(): a case whose id is not listed here is not
    // registered by this function, and a listed id without a case yields the blank tile.
    const int goodsIds[] = {85, 86, 87, 88, 89, 90, 91, 1227, 1228, 1229, 1230, 1231, 1232, 1233, 1234, 1248,
                            1252, 1299, 1300, 1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308, 1309, 1310, 1311, 1312, 1313};
    for (int id : goodsIds) {
        // The id is captured by value because the loop variable ends with its pass; a reference
        // would dangle if the function is called later. The size given here repeats the one good()
        // passes to paint(), and the two have to agree.
        art::addPicture(id, PictureKind::Bitmap, {G, G}, [id] { return good(id); });
        art::alsoShownAt(id, {68, 68});  // the stock display's photo of the good under the pointer
    }
    // the module kits, in the installation's box
    for (int id = 85; id <= 90; ++id) art::alsoShownAt(id, {48, 48});
    // The effect pictures are registered at their own size only, with no further display sizes.
    for (int id : {83, 1242, 1262, 1264}) art::addPicture(id, PictureKind::Bitmap, {EW, EH}, [id] { return effect(id); });
}
