// The flight screen's event pictures of the ship's own life: the day's random events, the
// areas in danger for want of supervision, the saboteur's work and the hacker.
//
// Bitmaps, effect pictures (85x86 each, shown stretched in ImgEfeitos):
//   1235 virus detected                      1251 digital systems attacked by a virus
//   1253 solar panels in danger              1254 life supports in danger
//   1255 mineral collector (SRM) in danger   1256 laboratory in danger
//   1257 medical module in danger            1258 navigation (CPU2) in danger
//   1259 a module sabotaged                  1265 hacker attack
//   1266 new data from the cosmos            1428 force field detected
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// Paints the event pictures of the flight screen, all on one small canvas whose size is set here.
// The registration loop at the end ties each id to effect(id), and the switch in effect picks the
// scene. A scene is built from back to front: a backdrop, the subject put together from the
// helpers above, a warning triangle where it has one, and the caption last. Scene coordinates are
// plain pixels of this canvas, so a change of size means moving the drawings too. Random details
// come from constant seeds, often the picture's own id.
constexpr int EW = 85, EH = 86;

// The radius of 62 is just over the 60.5 pixels from the centre of the canvas to a corner, so the
// corners come out almost in the edge colour.
void darkRoom(QPainter& p, const QRectF& r, QColor centre, QColor edge) {
    QRadialGradient bg(r.center(), 62);
    bg.setColorAt(0, centre);
    bg.setColorAt(1, edge);
    p.fillRect(r, bg);
}

// The word along the bottom edge, lit from within.
void caption(QPainter& p, const QString& word, QColor colour) {
    // The band covers y = 71 to 84. The same rectangle goes to fitFont and to the drawing, so the
    // font is chosen for the space the word gets.
    const QRectF r(2, EH - 15, EW - 4, 13);
    outlinedText(p, r, Qt::AlignCenter, word, fitFont(sans(9, true), word, r, 9), colour, QColor(0, 0, 0, 220), 2.5);
}

// The yellow warning triangle of the areas left without supervision.
void warning(QPainter& p, QPointF c, double s) {
    p.save();
    // s is the height of the tip above c; the base lies 0.7 s below. With s = 9 the triangle is
    // about 17 pixels wide and 15 high.
    QPolygonF t{c + QPointF(0, -s), c + QPointF(s * 0.95, s * 0.7), c + QPointF(-s * 0.95, s * 0.7)};
    p.setPen(QPen(QColor(40, 20, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 200, 20));
    p.drawPolygon(t);
    p.setPen(QPen(QColor(30, 10, 0), s * 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -s * 0.5), c + QPointF(0, s * 0.12));
    // A point takes its size and shape from the pen: the round cap and a width of 0.22 s give a
    // dot of about 2 pixels for s = 9.
    p.drawPoint(c + QPointF(0, s * 0.42));
    p.restore();
}

// A jagged crack across a part that broke.
void crack(QPainter& p, QPointF from, QPointF to, uint32_t seed) {
    Rng rng(seed);
    QPainterPath path(from);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        // The cast keeps the fraction; an integer i / steps would be 0 until the last step.
        QPointF q = from + (to - from) * (double(i) / steps);
        // Only the inner points are shifted, so the crack starts and ends where the caller asked.
        // From (20, 20) to (56, 58), the third point is (38, 39) moved by up to 3 pixels each way.
        if (i < steps) q += QPointF(rng.range(-3, 3), rng.range(-3, 3));
        path.lineTo(q);
    }
    p.save();
    p.setBrush(Qt::NoBrush);
    // The path is stroked twice: a wide dark line first, then a thin orange one that leaves a dark
    // rim on both sides.
    p.setPen(QPen(QColor(20, 10, 10), 2.2));
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 120, 60, 200), 0.8));
    p.drawPath(path);
    p.restore();
}

// A virus particle: a sphere with knobbed spikes.
void virus(QPainter& p, QPointF c, double r, QColor body) {
    p.save();
    p.setPen(QPen(shade(body, 0.6), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + 0.2;
        const QPointF dir(std::cos(a), std::sin(a));
        // The spikes start at 0.9 r, inside the sphere, which is painted later and hides their
        // roots. With the knobs the particle reaches 1.66 r, about 21.6 pixels for r = 13, so
        // leave that much room around c.
        p.drawLine(c + dir * r * 0.9, c + dir * r * 1.45);
        p.setBrush(shade(body, 1.3));
        p.drawEllipse(c + dir * r * 1.5, r * 0.16, r * 0.16);
    }
    // The bright centre is shifted to the upper left. The far rim lies about 1.5 r from it, past
    // the gradient's 1.2 r, and so takes the darkest colour.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.2);
    g.setColorAt(0, shade(body, 1.7));
    g.setColorAt(0.6, body);
    g.setColorAt(1, shade(body, 0.4));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(withAlpha(shade(body, 0.5), 160));
    p.drawEllipse(c + QPointF(r * 0.3, r * 0.1), r * 0.22, r * 0.18);
    p.drawEllipse(c + QPointF(-r * 0.25, r * 0.35), r * 0.15, r * 0.13);
    p.restore();
}

// A chip with its pins, seen from above.
void chip(QPainter& p, const QRectF& r, QColor body) {
    p.save();
    p.setPen(QPen(QColor(190, 190, 170), 1.6));
    for (int i = 0; i < 6; ++i) {
        // The half step centres six pins on each side: for a width of 41 the first is 3.4 pixels
        // in and the rest follow 6.8 apart. Pins stand 5 pixels outside r.
        const double x = r.left() + r.width() * (i + 0.5) / 6;
        const double y = r.top() + r.height() * (i + 0.5) / 6;
        p.drawLine(QPointF(x, r.top() - 5), QPointF(x, r.top()));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + 5));
        p.drawLine(QPointF(r.left() - 5, y), QPointF(r.left(), y));
        p.drawLine(QPointF(r.right(), y), QPointF(r.right() + 5, y));
    }
    p.setPen(QPen(shade(body, 0.5), 1));
    p.setBrush(ramp(r.topLeft(), r.bottomRight(), shade(body, 1.4), body, shade(body, 0.6)));
    p.drawRoundedRect(r, 2, 2);
    p.restore();
}

// A solar-panel wing: a frame of dark blue cells.
void solarWing(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(QPen(QColor(170, 175, 190), 1.2));
    p.setBrush(QColor(20, 40, 110));
    p.drawRect(r);
    p.setPen(QPen(QColor(90, 120, 200, 200), 0.7));
    // Three upright and two level lines make 4 by 3 cells. Counting starts at 1 because the frame
    // already draws the outer edges.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(r.left() + r.width() * i / 4, r.top()), QPointF(r.left() + r.width() * i / 4, r.bottom()));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 3), QPointF(r.right(), r.top() + r.height() * i / 3));
    QLinearGradient sheen(r.topLeft(), r.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    // The white is gone halfway along the diagonal, and this last stop holds for the rest, so only
    // the upper left half shines.
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillRect(r, sheen);
    p.restore();
}

// A tank with its label and a level of fluid.
void tank(QPainter& p, const QRectF& r, QColor fluid, double level, const QString& label) {
    p.save();
    p.setPen(QPen(QColor(40, 44, 52), 1));
    p.setBrush(ramp(r.topLeft(), r.topRight(), QColor(90, 96, 110), QColor(210, 215, 225), QColor(80, 86, 100), 0.35));
    p.drawRoundedRect(r, r.width() / 2.5, r.width() / 3);
    // level is a share from 0 to 1 of the inner height, which is 8 less than the tank's. A tank 48
    // high with its top at 16 and a level of 0.35 holds 14 pixels of fluid, from y = 47 to 61.
    const QRectF f(r.left() + 3, r.bottom() - 3 - (r.height() - 8) * level, r.width() - 6, (r.height() - 8) * level);
    p.setPen(Qt::NoPen);
    p.setBrush(ramp(f.topLeft(), f.topRight(), shade(fluid, 0.6), fluid, shade(fluid, 0.5), 0.4));
    p.drawRoundedRect(f, 3, 3);
    p.setFont(sans(7, true));
    p.setPen(QColor(20, 20, 30));
    p.drawText(QRectF(r.left(), r.top() + 4, r.width(), 10), Qt::AlignCenter, label);
    p.restore();
}

// Sets 18 corners, 20 degrees apart, alternately at 1.22 r and r, which gives nine pointed teeth.
// turn is in radians.
void gearWheel(QPainter& p, QPointF c, double r, QColor col, double turn) {
    QPainterPath g;
    const int teeth = 9;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a = turn + i * M_PI / teeth;
        const double rr = i % 2 ? r : r * 1.22;
        const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * rr;
        i ? g.lineTo(q) : g.moveTo(q);
    }
    g.closeSubpath();
    // Under the path's default odd-even fill, a circle inside the outline becomes a hole, so the
    // backdrop shows through the hub.
    g.addEllipse(c, r * 0.35, r * 0.35);
    p.save();
    p.setPen(QPen(shade(col, 0.5), 1));
    p.setBrush(ramp(c - QPointF(r, r), c + QPointF(r, r), shade(col, 1.4), col, shade(col, 0.6)));
    p.drawPath(g);
    p.restore();
}

void sparks(QPainter& p, QPointF c, uint32_t seed, int n, double reach) {
    Rng rng(seed);
    p.save();
    for (int i = 0; i < n; ++i) {
        const double a = rng.range(0, 2 * M_PI);
        const double l = rng.range(reach * 0.4, reach);
        p.setPen(QPen(QColor(255, int(rng.range(160, 240)), 60, 230), rng.chance(0.3) ? 1.6 : 1.0, Qt::SolidLine,
                      Qt::RoundCap));
        // Each ray leaves out its inner 30 percent. With a reach of 10, rays end 4 to 10 pixels
        // out, and the glow painted afterwards fills the middle.
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * l * 0.3, c + QPointF(std::cos(a), std::sin(a)) * l);
    }
    glow(p, c, reach * 0.45, QColor(255, 220, 120, 200));
    p.restore();
}

void screen(QPainter& p, const QRectF& r, QColor glowColour) {
    p.save();
    p.setPen(QPen(QColor(90, 96, 110), 3));
    p.setBrush(QColor(6, 10, 8));
    p.drawRoundedRect(r, 3, 3);
    QRadialGradient g(r.center(), r.width() * 0.7);
    g.setColorAt(0, withAlpha(glowColour, 60));
    g.setColorAt(1, Qt::transparent);
    // Inset by 2 because the frame's 3 pixel pen covers 1.5 pixels inside r; the light would
    // otherwise tint the frame.
    p.fillRect(r.adjusted(2, 2, -2, -2), g);
    p.restore();
}

// The lambda takes id by value and draws one scene. Cases that declare locals need their braces,
// since C++ does not let a jump to a later label skip an initialisation.
QImage effect(int id) {
    return paint({EW, EH}, Qt::black, [id](QPainter& p) {
        const QRectF r(0, 0, EW, EH);
        switch (id) {
        case 1235: {  // virus detected
            darkRoom(p, r, QColor(70, 10, 20), QColor(8, 0, 2));
            virus(p, QPointF(30, 34), 9, QColor(90, 200, 70));
            // The largest one goes over the first: their centres are 28.6 pixels apart, while
            // their spikes reach 21.6 and 14.9, so they tangle.
            virus(p, QPointF(56, 46), 13, QColor(130, 220, 60));
            virus(p, QPointF(26, 60), 5, QColor(80, 180, 90));
            caption(p, QStringLiteral("VIRUS"), QColor(150, 255, 120));
            break;
        }
        case 1251: {  // digital systems attacked by a virus
            darkRoom(p, r, QColor(20, 40, 30), QColor(0, 4, 2));
            chip(p, QRectF(22, 20, 41, 41), QColor(60, 70, 80));
            p.setFont(narrow(8, true));
            p.setPen(QColor(140, 255, 160));
            p.drawText(QRectF(22, 22, 41, 14), Qt::AlignCenter, QStringLiteral("CPU"));
            virus(p, QPointF(48, 46), 8, QColor(220, 40, 60));
            Rng rng(1251);
            for (int i = 0; i < 7; ++i) {  // glitch lines
                const double y = rng.range(8, 70);
                // The bars are drawn over both chip and virus. They start at x = 40 at the latest
                // and are at most 40 wide, so they end by x = 80.
                p.fillRect(QRectF(rng.range(0, 40), y, rng.range(10, 40), 1.5), QColor(255, 40, 80, 150));
            }
            caption(p, QStringLiteral("VIRUS DIGITAL"), QColor(255, 120, 140));
            break;
        }
        case 1253: {  // solar panels in danger
            spaceBackground(p, r);
            starfield(p, r, 1253, 7);
            p.setPen(QPen(QColor(170, 175, 190), 2));
            // The beam goes first; the hub and the two wings, placed evenly about x = 42.5, then
            // cover parts of it.
            p.drawLine(QPointF(10, 40), QPointF(75, 40));
            p.setBrush(QColor(150, 155, 170));
            p.drawEllipse(QPointF(42.5, 40), 5, 5);
            solarWing(p, QRectF(6, 26, 30, 28));
            solarWing(p, QRectF(49, 26, 30, 28));
            crack(p, QPointF(52, 27), QPointF(74, 53), 1253);
            // A seed other than the first crack's, so that the two do not bend alike.
            crack(p, QPointF(10, 50), QPointF(30, 30), 3253);
            warning(p, QPointF(42.5, 62), 9);
            caption(p, QStringLiteral("PS"), QColor(255, 210, 80));
            break;
        }
        case 1254: {  // life supports in danger
            darkRoom(p, r, QColor(30, 34, 44), QColor(4, 4, 8));
            // The three tanks are 24 pixels apart and 20 wide. Their levels come to 14, 8 and 6
            // pixels of fluid out of 40.
            tank(p, QRectF(8, 16, 20, 48), QColor(120, 190, 255), 0.35, QStringLiteral("O2"));
            tank(p, QRectF(32, 16, 20, 48), QColor(40, 110, 230), 0.2, QStringLiteral("H2O"));
            tank(p, QRectF(56, 16, 20, 48), QColor(150, 190, 60), 0.15, QStringLiteral("SV3"));
            crack(p, QPointF(36, 30), QPointF(48, 52), 1254);
            warning(p, QPointF(66, 14), 8);
            caption(p, QStringLiteral("SUPORTES VIDA"), QColor(255, 210, 80));
            break;
        }
        case 1255: {  // mineral collector in danger
            darkRoom(p, r, QColor(44, 36, 28), QColor(6, 4, 2));
            starfield(p, r, 1255, 4);
            asteroid(p, QPointF(24, 52), 11, 1255, QColor(150, 120, 90));
            asteroid(p, QPointF(14, 30), 6, 2255, QColor(120, 160, 110));
            // the collector's arm and its open claw
            p.setPen(QPen(QColor(70, 74, 84), 1));
            p.setBrush(ramp(QPointF(50, 10), QPointF(80, 10), QColor(120, 126, 140), QColor(210, 215, 225),
                            QColor(100, 106, 120)));
            p.drawRect(QRectF(52, 8, 22, 16));
            p.save();
            p.translate(63, 24);
            // The arm hangs from the middle of the housing's lower edge. Turned by 28 degrees, its
            // far end lands near (49, 50), which is where the claw's two fingers start; change
            // angle or length and the claw must move too.
            p.rotate(28);
            p.drawRect(QRectF(-3, 0, 6, 30));
            p.restore();
            p.setPen(QPen(QColor(200, 205, 215), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(49, 50), QPointF(42, 58));
            p.drawLine(QPointF(49, 50), QPointF(52, 61));
            sparks(p, QPointF(50, 50), 1255, 8, 10);
            warning(p, QPointF(66, 58), 9);
            caption(p, QStringLiteral("SRM"), QColor(255, 210, 80));
            break;
        }
        case 1256: {  // laboratory in danger
            darkRoom(p, r, QColor(30, 40, 60), QColor(2, 4, 10));
            QPainterPath flask;
            flask.moveTo(36, 14);
            flask.lineTo(36, 32);
            flask.lineTo(20, 62);
            flask.quadTo(18, 68, 26, 68);
            flask.lineTo(58, 68);
            flask.quadTo(66, 68, 64, 62);
            flask.lineTo(48, 32);
            flask.lineTo(48, 14);
            flask.closeSubpath();
            p.setPen(QPen(QColor(210, 230, 240), 1.4));
            p.setBrush(QColor(200, 230, 255, 50));
            p.drawPath(flask);
            p.save();
            // The fluid is a plain rectangle across the whole canvas; the clip gives it the
            // flask's shape. The restore lifts the clip before the crack, which must not be cut by
            // it.
            p.setClipPath(flask);
            p.fillRect(QRectF(0, 48, EW, 30), QColor(140, 60, 220, 200));
            p.restore();
            crack(p, QPointF(44, 36), QPointF(56, 62), 1256);
            // Four puffs climb to the right from (38, 10) to (56, 4), above the flask's mouth at y
            // = 14.
            for (int i = 0; i < 4; ++i) glow(p, QPointF(38 + i * 6, 10 - i * 2), 4, QColor(190, 120, 255, 150));
            warning(p, QPointF(66, 20), 9);
            caption(p, QStringLiteral("LABORATORIO"), QColor(255, 210, 80));
            break;
        }
        case 1257: {  // medical module in danger
            darkRoom(p, r, QColor(50, 50, 56), QColor(6, 6, 8));
            const QRectF plate(16, 14, 48, 48);
            p.setPen(QPen(QColor(150, 150, 160), 1));
            p.setBrush(ramp(plate.topLeft(), plate.bottomRight(), QColor(250, 250, 250), QColor(220, 222, 228),
                            QColor(170, 172, 180)));
            p.drawRoundedRect(plate, 6, 6);
            medicalCross(p, plate.adjusted(6, 6, -6, -6));
            crack(p, QPointF(20, 20), QPointF(56, 58), 1257);
            warning(p, QPointF(64, 56), 9);
            caption(p, QStringLiteral("MOD. MEDICINA"), QColor(255, 210, 80));
            break;
        }
        case 1258: {  // navigation in danger
            darkRoom(p, r, QColor(10, 30, 50), QColor(0, 2, 6));
            const QPointF c(40, 38);
            p.setPen(QPen(QColor(80, 200, 255, 180), 1));
            p.setBrush(Qt::NoBrush);
            for (int i = 1; i <= 3; ++i) p.drawEllipse(c, 9.0 * i, 9.0 * i);
            // The cross lines reach 30 pixels, 3 past the outermost ring of 27.
            p.drawLine(c - QPointF(30, 0), c + QPointF(30, 0));
            p.drawLine(c - QPointF(0, 30), c + QPointF(0, 30));
            // the ship's heading spins away from its course
            arrow(p, c, c + QPointF(18, -20), QColor(255, 80, 60), 2.2);
            p.setPen(QPen(QColor(255, 80, 60, 160), 1, Qt::DashLine));
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock:
            // this one runs from 30 to 230 degrees at radius 22, between the second and third
            // rings.
            p.drawArc(QRectF(c.x() - 22, c.y() - 22, 44, 44), 30 * 16, 200 * 16);
            ship(p, c + QPointF(-16, 14), 14, 200, QColor(200, 205, 215), false);
            warning(p, QPointF(66, 60), 9);
            caption(p, QStringLiteral("NAVEGAÇÃO"), QColor(255, 210, 80));
            break;
        }
        case 1259: {  // a module sabotaged
            darkRoom(p, r, QColor(50, 20, 10), QColor(6, 2, 0));
            gearWheel(p, QPointF(30, 34), 14, QColor(150, 156, 170), 0.1);
            // The centres are 28.8 pixels apart, more than the two radii of 14 and 11 but less
            // than the 30.5 of the tooth tips, so only the teeth overlap.
            gearWheel(p, QPointF(54, 50), 11, QColor(130, 136, 150), 0.4);
            wrench(p, QRectF(30, 30, 26, 26), QColor(200, 200, 210));
            sparks(p, QPointF(43, 42), 1259, 12, 16);
            caption(p, QStringLiteral("SABOTAGEM"), QColor(255, 120, 80));
            break;
        }
        case 1265: {  // hacker attack
            darkRoom(p, r, QColor(10, 20, 10), QColor(0, 0, 0));
            const QRectF sr(10, 10, 65, 52);
            screen(p, sr, QColor(60, 255, 90));
            p.save();
            // Keeps the digits off the screen's frame. The clip ends at y = 59 and the ninth row's
            // baseline is at 61, so that row is cut at the foot.
            p.setClipRect(sr.adjusted(3, 3, -3, -3));
            p.setFont(QFont(QStringLiteral("Liberation Mono"), 5));
            Rng rng(1265);
            for (int row = 0; row < 9; ++row) {
                QString s;
                for (int i = 0; i < 16; ++i) s += QChar(rng.chance(0.5) ? u'0' : u'1');
                p.setPen(QColor(60, 200, 90, 120));
                p.drawText(QPointF(13, 17 + row * 5.5), s);
            }
            p.restore();
            // the skull on the screen
            const QPointF c(42.5, 34);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(230, 240, 230));
            p.drawEllipse(c, 11, 10);
            p.drawRoundedRect(QRectF(c.x() - 6, c.y() + 5, 12, 9), 2, 2);
            // From here the screen's dark colour is painted over the light skull, so that eyes,
            // nose and tooth gaps look like holes.
            p.setBrush(QColor(10, 20, 10));
            p.drawEllipse(c + QPointF(-4.5, 0), 3.2, 3.6);
            p.drawEllipse(c + QPointF(4.5, 0), 3.2, 3.6);
            p.drawPolygon(QPolygonF{c + QPointF(0, 4), c + QPointF(-1.8, 7.5), c + QPointF(1.8, 7.5)});
            // Three gaps 3.5 pixels apart; the 0.6 is half their width and centres them. They end
            // at c.y() + 14, level with the jaw's lower edge.
            for (int i = -1; i <= 1; ++i) p.drawRect(QRectF(c.x() + i * 3.5 - 0.6, c.y() + 10, 1.2, 4));
            outlinedText(p, QRectF(0, 62, EW, 10), Qt::AlignCenter, QStringLiteral("€ - € - €"), sans(7, true),
                         QColor(255, 90, 90), Qt::black, 2);
            caption(p, QStringLiteral("HACKER"), QColor(120, 255, 140));
            break;
        }
        case 1266: {  // new data from the cosmos
            deepSpace(p, r, 1266, QColor(60, 40, 140), QColor(20, 90, 160), 0.35, 9);
            // incoming waves onto the dish
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 4; ++i) {
                p.setPen(QPen(QColor(120, 220, 255, 220 - i * 45), 1.4));
                // Position and size change together, so all four arcs share the centre (64, 24)
                // with radii of 20, 28, 36 and 44. The span from 190 to 260 degrees is the lower
                // left, towards the dish.
                p.drawArc(QRectF(44 - i * 8, 4 - i * 8, 40 + i * 16, 40 + i * 16), 190 * 16, 70 * 16);
            }
            p.setPen(QPen(QColor(60, 64, 76), 1));
            p.setBrush(ramp(QPointF(14, 30), QPointF(50, 66), QColor(230, 232, 238), QColor(180, 184, 194),
                            QColor(110, 114, 126)));
            QPainterPath dish;
            dish.moveTo(14, 34);
            dish.quadTo(20, 66, 52, 62);
            // Closing draws the straight edge from (52, 62) back to (14, 34), the dish's open
            // side, which faces the upper right.
            dish.closeSubpath();
            p.drawPath(dish);
            p.setPen(QPen(QColor(150, 154, 166), 2));
            // The arm ends at (46, 36), where the glow below is centred; move both together.
            p.drawLine(QPointF(32, 50), QPointF(46, 36));
            p.drawLine(QPointF(30, 54), QPointF(26, 70));
            glow(p, QPointF(46, 36), 5, QColor(140, 230, 255));
            p.setFont(QFont(QStringLiteral("Liberation Mono"), 6, QFont::Bold));
            p.setPen(QColor(160, 240, 255));
            p.drawText(QPointF(56, 56), QStringLiteral("010"));
            p.drawText(QPointF(60, 64), QStringLiteral("11"));
            caption(p, QStringLiteral("DADOS"), QColor(160, 240, 255));
            break;
        }
        case 1428: {  // force field detected
            spaceBackground(p, r, QColor(0, 4, 20), QColor(4, 10, 40));
            starfield(p, r, 1428, 6);
            // a hexagonal mesh that bends round the ship
            p.setBrush(Qt::NoBrush);
            const double s = 7;
            for (int row = -1; row < 9; ++row)
                for (int col = -1; col < 8; ++col) {
                    // Hexagons standing on a point: rows are 1.5 s apart, and every other row
                    // shifts by about half a column. In C++ -1 % 2 is -1, which counts as true, so
                    // the row above the canvas is shifted as well. Starting both loops at -1
                    // covers the top and left edges.
                    const QPointF c(col * s * 1.75 + (row % 2 ? s * 0.87 : 0), row * s * 1.5);
                    const double d = QLineF(c, QPointF(42.5, 43)).length();
                    // Cells fade with distance from the ship: 230 at the centre, 70 at 50 pixels,
                    // and never under 40, a floor reached near 59 pixels.
                    const int a = int(std::clamp(230 - d * 3.2, 40.0, 230.0));
                    p.setPen(QPen(QColor(90, 180, 255, a), 0.9));
                    QPolygonF hex;
                    for (int k = 0; k < 6; ++k)
                        hex << c + QPointF(std::cos(M_PI / 6 + k * M_PI / 3), std::sin(M_PI / 6 + k * M_PI / 3)) * s;
                    p.drawPolygon(hex);
                }
            glow(p, QPointF(42.5, 43), 26, QColor(80, 160, 255, 110));
            // Drawn after the mesh and its glow, so the ship hides the cells behind it.
            ship(p, QPointF(42.5, 43), 34, -30);
            caption(p, QStringLiteral("CAMPO DE FORÇAS"), QColor(150, 210, 255));
            break;
        }
        // An id without a case draws nothing on the black canvas.
        default: break;
        }
    });
}

}  // namespace

ORX_PICTURES(events) {
    // Each id here needs its case in effect, and a new scene must be added in both places. The
    // lambda copies id because the loop variable is gone after its turn.
    for (int id : {1235, 1251, 1253, 1254, 1255, 1256, 1257, 1258, 1259, 1265, 1266, 1428})
        art::addPicture(id, PictureKind::Bitmap, {EW, EH}, [id] { return effect(id); });
}
