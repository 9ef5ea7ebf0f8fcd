// Pictures of the station's 11 modules (ModulosORX.FotoMods), shown in the dock's construction
// panel: each module drawn in orbit above the Earth, with what it does made visible.
#include "media/art/db_art.h"
#include "media/art/Drawings.h"

#include <cmath>

namespace art {

namespace {

// Drawing functions place their shapes with fixed pixel offsets from the centre of the rectangle
// they get, so changing this size moves the modules but does not scale them; the offsets would
// have to be reworked too.
const QSize kStationModule(160, 120);
using Draw = std::function<void(QPainter&, const QRectF&)>;

// Paints back to front on one shared painter: sky, stars, planet, module, caption. No save or
// restore surrounds the draw call, so a clip or transform left behind by a module would also
// affect the caption.
QImage inOrbit(const QString& name, uint32_t seed, const Draw& draw)
{
    return paint(kStationModule, Qt::black, [&](QPainter& p) {
        const QRectF all(0, 0, kStationModule.width(), kStationModule.height());
        spaceBackground(p, all);
        starfield(p, all, seed, 7);
        // The planet's centre is at (48, 270), 150 pixels below the bottom edge of the canvas, so
        // only its upper cap can rise into view.
        planet(p, QPointF(all.width() * 0.3, all.height() + 150), 175, solarPlanet(QStringLiteral("Terra")));
        // The module gets x 6 to 154 and y 6 to 98, which puts its centre at (80, 52) with 74
        // pixels to either side and 46 above and below. Nothing clips it to that area; the offsets
        // alone keep it off the caption, which starts at y 101.
        draw(p, all.adjusted(6, 6, -6, -22));
        outlinedText(p, QRectF(0, all.height() - 19, all.width(), 17), Qt::AlignCenter, name,
                     fitFont(sans(12, true), name, QRectF(0, 0, all.width() - 8, 17), 12), QColor(240, 240, 235),
                     QColor(0, 0, 0), 2);
    });
}

// A pressurised cylinder seen from the side, with a row of windows.
void cylinder(QPainter& p, const QRectF& r, QColor hull, int windows, QColor light = QColor(255, 230, 150))
{
    // The gradient runs top to bottom, bright to dark, which makes the flat rectangle read as a
    // round hull lit from above.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, shade(hull, 1.35));
    g.setColorAt(0.45, hull);
    g.setColorAt(1, shade(hull, 0.4));
    p.setPen(QPen(shade(hull, 0.35), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() * 0.3, r.height() * 0.3);
    p.setPen(QPen(shade(hull, 0.6), 1));
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(r.left() + r.width() * i / 4, r.top() + 1), QPointF(r.left() + r.width() * i / 4, r.bottom() - 1));
    p.setPen(Qt::NoPen);
    // Each window sits in the middle of an equal share of the length: 3 windows on a 70 pixel hull
    // fall at about 11.7, 35 and 58.3. Passing 0 is valid, because the loop that divides by the
    // count never runs; callers use it to place their own details.
    for (int i = 0; i < windows; ++i) {
        const QPointF w(r.left() + r.width() * (i + 0.5) / windows, r.center().y() - r.height() * 0.08);
        p.setBrush(light);
        p.drawEllipse(w, r.height() * 0.08, r.height() * 0.08);
    }
}

// The dark inner disc over the lighter one reads as a ring with an open hatch.
void dockingPort(QPainter& p, QPointF c, double r)
{
    p.setPen(QPen(QColor(60, 64, 70), 1));
    p.setBrush(QColor(170, 175, 185));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(40, 44, 50));
    p.drawEllipse(c, r * 0.55, r * 0.55);
}

// Draws cols - 1 upright lines and one across the middle, so 3 columns give 6 cells. With cols of
// 1 or less there are no upright lines and no division takes place.
void panelArray(QPainter& p, const QRectF& r, int cols)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(70, 110, 210));
    g.setColorAt(1, QColor(16, 28, 90));
    p.setPen(QPen(QColor(200, 205, 215), 1));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(QColor(160, 190, 250, 140), 0.7));
    for (int i = 1; i < cols; ++i) p.drawLine(QPointF(r.left() + r.width() * i / cols, r.top()), QPointF(r.left() + r.width() * i / cols, r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void experimental(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    cylinder(p, QRectF(c.x() - 48, c.y() - 12, 70, 24), QColor(190, 190, 196), 3);
    // the test rig at its end: a prototype pod held in a frame, sparks of a trial
    p.setPen(QPen(QColor(230, 190, 40), 2));
    p.setBrush(Qt::NoBrush);
    // The frame starts at +22, exactly where the hull ends, and is 34 wide, so its centre is at
    // +39. The pod and its glow use that same 39, and all three must move together.
    p.drawRect(QRectF(c.x() + 22, c.y() - 26, 34, 52));
    p.save();
    // Translating before rotating makes the pod turn about its own centre in the frame. The
    // gradient and ellipse below are in these local coordinates, so the shading tilts with the
    // pod.
    p.translate(c + QPointF(39, 0));
    p.rotate(35);
    QLinearGradient g(-12, 0, 12, 0);
    g.setColorAt(0, QColor(250, 250, 255));
    g.setColorAt(1, QColor(120, 130, 160));
    p.setPen(QPen(QColor(60, 60, 80), 1));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 9, 18);
    p.restore();
    glow(p, c + QPointF(39, 0), 16, QColor(140, 220, 255, 160));
    // hazard stripes
    p.setPen(QPen(QColor(20, 20, 20), 3));
    // Each stripe climbs 6 pixels to the right from the hull's lower edge at +12, and starts 12
    // after the previous one; the last ends at +10, still on the hull.
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(c.x() - 44 + i * 12, c.y() + 12), QPointF(c.x() - 38 + i * 12, c.y() + 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 30));
    sparkle(p, c + QPointF(56, -24), 10, QColor(255, 255, 200));
}

void generators(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    // a fusion torus with a blazing core, power lines out to the station
    p.setPen(QPen(QColor(150, 155, 165), 12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 38, 20);
    p.setPen(QPen(QColor(80, 85, 95), 2));
    // The 12 pixel pen above spreads 6 to each side of the 38 by 20 ellipse, so these two
    // outlines, 6 larger and 6 smaller, trace the rims of the tube. A different pen width needs
    // different radii here.
    p.drawEllipse(c, 44, 26);
    p.drawEllipse(c, 32, 14);
    // Eight lamps at steps of 45 degrees, using the ring's own radii 38 and 20 so that they sit on
    // the middle of the tube.
    for (int i = 0; i < 8; ++i) {
        const double t = M_PI * i / 4;
        p.setBrush(QColor(255, 200, 80));
        p.drawEllipse(c + QPointF(std::cos(t) * 38, std::sin(t) * 20), 2.5, 2.5);
    }
    glow(p, c, 22, QColor(170, 220, 255));
    glow(p, c, 9, QColor(255, 255, 255));
    p.setPen(QPen(QColor(255, 230, 90, 220), 2));
    // The sign s mirrors one zigzag to both sides. It starts at 46, just outside the rim at 44,
    // and ends at 68, inside the 74 available.
    for (int s = -1; s <= 1; s += 2) {
        QPainterPath bolt;
        bolt.moveTo(c + QPointF(s * 46, 0));
        bolt.lineTo(c + QPointF(s * 54, -6));
        bolt.lineTo(c + QPointF(s * 58, 4));
        bolt.lineTo(c + QPointF(s * 68, -4));
        p.drawPath(bolt);
    }
}

void habitat(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    cylinder(p, QRectF(c.x() - 60, c.y() - 16, 84, 32), QColor(215, 210, 196), 6);
    dockingPort(p, QPointF(c.x() - 62, c.y()), 8);
    // the new section under construction: bare frames with a crane
    p.setPen(QPen(QColor(230, 170, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    // Three adjoining bays run from +26 to +62 at the height of the finished hull, which ends at
    // +24, so they read as its continuation.
    for (int i = 0; i < 3; ++i) {
        const QRectF f(c.x() + 26 + i * 12, c.y() - 16, 12, 32);
        p.drawRect(f);
        p.drawLine(f.topLeft(), f.bottomRight());
    }
    p.setPen(QPen(QColor(200, 200, 210), 2));
    p.drawLine(QPointF(c.x() + 50, c.y() - 16), QPointF(c.x() + 50, c.y() - 36));
    p.drawLine(QPointF(c.x() + 30, c.y() - 36), QPointF(c.x() + 66, c.y() - 36));
    p.setPen(QPen(QColor(160, 160, 170), 1));
    p.drawLine(QPointF(c.x() + 64, c.y() - 36), QPointF(c.x() + 64, c.y() - 24));
    // The load is 8 wide from +60, centred under the cable at +64.
    p.fillRect(QRectF(c.x() + 60, c.y() - 24, 8, 6), QColor(190, 110, 40));
}

void laboratory(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    cylinder(p, QRectF(c.x() - 54, c.y() - 12, 108, 28), QColor(200, 206, 214), 5, QColor(150, 255, 190));
    // observation dome and telescope
    QRadialGradient dome(c + QPointF(-4, -22), 22);
    dome.setColorAt(0, QColor(220, 250, 255, 220));
    dome.setColorAt(1, QColor(60, 140, 170, 200));
    p.setPen(QPen(QColor(120, 140, 150), 1));
    p.setBrush(dome);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so this is the
    // upper half of the ellipse. Its flat side falls at -32 + 20 = -12, the top edge of the hull,
    // and the dome rests on it.
    p.drawChord(QRectF(c.x() - 22, c.y() - 32, 44, 40), 0, 180 * 16);
    p.save();
    p.translate(c + QPointF(10, -14));
    // With y pointing down, a negative angle turns the tube up to the right. Its rectangle starts
    // at x 0 and is centred on y 0, so it pivots on the middle of its lower end.
    p.rotate(-40);
    p.setBrush(QColor(90, 95, 110));
    p.drawRect(QRectF(0, -4, 30, 8));
    p.restore();
    // an emblem flask on the hull
    p.setPen(QPen(QColor(30, 80, 50), 1));
    p.setBrush(QColor(90, 230, 130));
    QPolygonF flaskShape{c + QPointF(30, -8), c + QPointF(34, -8), c + QPointF(34, -2), c + QPointF(40, 10), c + QPointF(24, 10), c + QPointF(30, -2)};
    p.drawPolygon(flaskShape);
}

void medical(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    // No windows from the helper: the cross takes the middle of the hull, and the loop below
    // places three lights on either side of it.
    cylinder(p, QRectF(c.x() - 56, c.y() - 16, 112, 32), QColor(236, 238, 242), 0);
    medicalCross(p, QRectF(c.x() - 14, c.y() - 14, 28, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 160));
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(c.x() - 44 + i * 10, c.y() - 2), 2.5, 2.5);
        p.drawEllipse(QPointF(c.x() + 24 + i * 10, c.y() - 2), 2.5, 2.5);
    }
    dockingPort(p, QPointF(c.x() + 58, c.y()), 7);
    // a red stripe along the hull
    p.fillRect(QRectF(c.x() - 54, c.y() + 8, 108, 3), QColor(200, 30, 40));
}

void solarPanels(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    p.setPen(QPen(QColor(180, 185, 195), 3));
    p.drawLine(c + QPointF(-70, 0), c + QPointF(70, 0));
    for (int i = 0; i < 2; ++i)
        for (int s = -1; s <= 1; s += 2) {
            // The left edges come out at +10 and +40 on the right, -38 and -68 on the left. With
            // 28 wide panels this is symmetrical, leaving 2 between neighbours and 20 in the
            // middle for the body.
            const double x = s > 0 ? c.x() + 10 + i * 30 : c.x() - 38 - i * 30;
            panelArray(p, QRectF(x, c.y() - 34, 28, 30), 3);
            panelArray(p, QRectF(x, c.y() + 4, 28, 30), 3);
        }
    p.setPen(QPen(QColor(60, 64, 70), 1));
    p.setBrush(QColor(220, 200, 120));
    // Drawn after the boom so that the body covers its middle.
    p.drawRect(QRectF(c.x() - 7, c.y() - 8, 14, 16));
    sun(p, QPointF(a.right() - 6, a.top() + 6), 8);
}

void thermal(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    cylinder(p, QRectF(c.x() - 30, c.y() - 10, 60, 20), QColor(180, 182, 190), 2);
    // white radiator fins glowing red with the heat they shed
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 4; ++i) {
            // Together with the shift when drawn, the fins start at -28, -14, 0 and 14, each 12
            // wide with gaps of 2. They reach from the hull's edge at 10 to 46, the limit of the
            // drawing area.
            const QRectF fin(c.x() - 6 + i * 4 - 2, s < 0 ? c.y() - 46 : c.y() + 10, 12, 36);
            QLinearGradient g(fin.topLeft(), fin.bottomLeft());
            // The stops swap with the side so that the hot colour is always at the outer end,
            // where the glows are added. The gradient is purely vertical, so shifting the fin
            // sideways does not disturb it.
            g.setColorAt(s < 0 ? 0 : 1, QColor(255, 120, 60));
            g.setColorAt(s < 0 ? 1 : 0, QColor(245, 245, 250));
            p.setPen(QPen(QColor(120, 120, 130), 0.8));
            p.setBrush(g);
            p.drawRect(fin.translated(i * 10 - 20, 0));
        }
    glow(p, c + QPointF(0, -46), 20, QColor(255, 110, 50, 90));
    glow(p, c + QPointF(0, 46), 20, QColor(255, 110, 50, 90));
}

void recycling(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    cylinder(p, QRectF(c.x() - 56, c.y() - 12, 112, 24), QColor(150, 180, 150), 0);
    // tanks and pipes
    for (int i = 0; i < 3; ++i) {
        // Tank bottoms land at -38 + 26 = -12, the hull's top edge.
        const QRectF t(c.x() - 46 + i * 34, c.y() - 38, 18, 26);
        QLinearGradient g(t.topLeft(), t.topRight());
        g.setColorAt(0, QColor(200, 205, 215));
        g.setColorAt(1, QColor(90, 96, 110));
        p.setPen(QPen(QColor(50, 55, 60), 1));
        p.setBrush(g);
        p.drawRoundedRect(t, 6, 6);
        p.fillRect(QRectF(t.left(), t.top() + 9, t.width(), 3), QColor(60, 170, 80));
        p.setPen(QPen(QColor(120, 125, 130), 3));
        p.drawLine(QPointF(t.center().x(), t.bottom()), QPointF(t.center().x(), c.y() - 12));
    }
    // the recycling arrows on a green disc
    const QPointF m = c + QPointF(0, 1);
    p.setPen(QPen(QColor(20, 60, 20), 1));
    p.setBrush(QColor(40, 140, 60));
    p.drawEllipse(m, 15, 15);
    for (int i = 0; i < 3; ++i) {
        // Each arrow covers 80 of its 120 degrees, from 20 to 100 for the first, and the remaining
        // 40 leave room for the head.
        const double a0 = qDegreesToRadians(i * 120.0 + 20), a1 = qDegreesToRadians(i * 120.0 + 100);
        const double r = 9;
        p.setPen(QPen(QColor(255, 255, 255), 2.6, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles grow anticlockwise, while the sine and cosine used for the head run
        // clockwise on a y-down canvas. The start and span are therefore negated; otherwise shaft
        // and head would separate.
        p.drawArc(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), int(-qRadiansToDegrees(a0) * 16), int(-80 * 16));
        const QPointF tip = m + QPointF(std::cos(a1), std::sin(a1)) * r;
        // The unit vectors point along the direction of travel and away from the centre. The head
        // reaches 5 ahead of the shaft's end, 1 behind it and 4 to each side, staying within the
        // disc of radius 15.
        const QPointF along(-std::sin(a1), std::cos(a1)), out(std::cos(a1), std::sin(a1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawPolygon(QPolygonF{tip + along * 5, tip - out * 4 - along * 1, tip + out * 4 - along * 1});
    }
}

void robotics(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    cylinder(p, QRectF(c.x() - 60, c.y() - 6, 70, 24), QColor(200, 180, 140), 3);
    // a long manipulator arm holding a robot
    const QPointF base(c.x() + 4, c.y() - 4), elbow(c.x() + 24, c.y() - 34), wrist(c.x() + 54, c.y() - 18);
    // Both segments are drawn wide and dark first, then narrower and light, leaving a 1.5 pixel
    // rim. Finishing one segment before the other would put a dark edge across the elbow.
    p.setPen(QPen(QColor(60, 60, 66), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, elbow);
    p.drawLine(elbow, wrist);
    p.setPen(QPen(QColor(240, 240, 245), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, elbow);
    p.drawLine(elbow, wrist);
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(QColor(230, 130, 40));
    p.drawEllipse(elbow, 4, 4);
    // the robot: box body, head, two eyes
    const QRectF bodyR(wrist.x() - 8, wrist.y() + 4, 16, 18);
    p.setBrush(QColor(170, 180, 195));
    p.drawRoundedRect(bodyR, 3, 3);
    p.drawRoundedRect(QRectF(wrist.x() - 6, wrist.y() - 8, 12, 11), 3, 3);
    p.setBrush(QColor(90, 220, 255));
    p.drawEllipse(QPointF(wrist.x() - 2.5, wrist.y() - 3), 1.6, 1.6);
    p.drawEllipse(QPointF(wrist.x() + 2.5, wrist.y() - 3), 1.6, 1.6);
    p.setPen(QPen(QColor(120, 130, 140), 2));
    p.drawLine(bodyR.bottomLeft() + QPointF(4, 0), bodyR.bottomLeft() + QPointF(2, 6));
    p.drawLine(bodyR.bottomRight() + QPointF(-4, 0), bodyR.bottomRight() + QPointF(-2, 6));
}

void foodSupport(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    // a long greenhouse of glass over rows of plants
    const QRectF house(c.x() - 60, c.y() - 20, 120, 36);
    p.setPen(QPen(QColor(180, 200, 210), 1));
    p.setBrush(QColor(170, 220, 240, 90));
    p.drawRoundedRect(house, 16, 16);
    p.save();
    // Keeps plants and soil inside the glass outline. The restore after the soil is essential: the
    // ribs, the lamp glow above the roof and the caption use the same painter and would be cut
    // off.
    p.setClipRect(house.adjusted(2, 2, -2, -2));
    for (int i = 0; i < 12; ++i) {
        const double x = house.left() + 8 + i * 9.5;
        p.setPen(QPen(QColor(40, 120, 40), 1));
        // Red cycles through 60, 85 and 110 and green through 160 and 190, so the shade repeats
        // only after six plants.
        p.setBrush(QColor(60 + (i % 3) * 25, 160 + (i % 2) * 30, 60));
        p.drawEllipse(QPointF(x, house.bottom() - 12), 5, 7);
        if (i % 3 == 0) {
            p.setBrush(QColor(230, 60, 40));
            p.drawEllipse(QPointF(x + 2, house.bottom() - 14), 2, 2);
        }
    }
    // Painted after the plants, whose lower ends reach 1 pixel below the soil line, so that they
    // appear rooted.
    p.fillRect(QRectF(house.left(), house.bottom() - 6, house.width(), 6), QColor(110, 80, 50));
    p.restore();
    p.setPen(QPen(QColor(220, 230, 240, 160), 1));
    for (int i = 1; i < 6; ++i) p.drawLine(QPointF(house.left() + house.width() * i / 6, house.top()), QPointF(house.left() + house.width() * i / 6, house.bottom()));
    glow(p, QPointF(house.center().x(), house.top() - 6), 10, QColor(255, 240, 180, 160));
}

void generalSupport(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    // the central hub: the truss, the docking ring and the oxygen and water tanks
    p.setPen(QPen(QColor(170, 175, 185), 2));
    // Six crossed bays of 22 make 132, matching the rails drawn from -66 to +66.
    for (int i = 0; i < 6; ++i) {
        const double x = c.x() - 66 + i * 22;
        p.drawLine(QPointF(x, c.y() - 6), QPointF(x + 22, c.y() + 6));
        p.drawLine(QPointF(x, c.y() + 6), QPointF(x + 22, c.y() - 6));
    }
    p.drawLine(c + QPointF(-66, -6), c + QPointF(66, -6));
    p.drawLine(c + QPointF(-66, 6), c + QPointF(66, 6));
    // One colour for each pass of the loop below, which indexes this array directly; the two must
    // keep the same length.
    const QColor tanks[] = {QColor(90, 150, 230), QColor(60, 180, 200), QColor(90, 150, 230), QColor(60, 180, 200)};
    for (int i = 0; i < 4; ++i) {
        const QPointF t(c.x() - 48 + i * 32 + (i > 1 ? 32 : 0) - (i > 1 ? 32 : 0), c.y() + (i % 2 ? 20 : -20));
        QRadialGradient g(t - QPointF(3, 3), 10);
        g.setColorAt(0, shade(tanks[i], 1.4));
        g.setColorAt(1, shade(tanks[i], 0.6));
        p.setPen(QPen(QColor(40, 50, 60), 1));
        p.setBrush(g);
        p.drawEllipse(t, 9, 9);
    }
    // Comes after the truss and tanks so that the hub lies in front of them.
    station(p, c, 16, 25);
    p.setPen(QPen(QColor(255, 255, 255, 180), 1));
    p.setFont(sans(7, true));
    p.drawText(QRectF(c.x() - 40, c.y() + 30, 80, 10), Qt::AlignCenter, QStringLiteral("O₂   H₂O"));
}

}  // namespace

}  // namespace art

ORX_PICTURES(db_station)
{
    using namespace art;
    // Each key serves both as the end of the picture's path and as the caption painted on it, so
    // renaming one changes both.
    const std::pair<const char*, Draw> modules[] = {
        {"Experimental", experimental},       {"Geradores Energia", generators}, {"Habitat", habitat},
        {"Laboratorio", laboratory},          {"Medico", medical},               {"Paineis Solares", solarPanels},
        {"Plataformas Termicas", thermal},    {"Reciclagem", recycling},         {"Robotica", robotics},
        {"Suporte Alimentar", foodSupport},   {"Suporte Geral", generalSupport}};
    // Incremented before use, so modules get 501 to 511 in table order. Inserting an entry in the
    // middle changes the star seed of those after it.
    uint32_t seed = 500;
    for (const auto& [key, draw] : modules) {
        const QString name = QString::fromUtf8(key);
        // Plain copies, because C++17 does not let a lambda capture structured bindings. Capturing
        // by value also frees the lambda from the table and counter, which end with this function.
        const Draw d = draw;
        const uint32_t s = ++seed;
        art::addNamedPicture(QStringLiteral("db/ModulosORX/") + name, media::PictureKind::Database, kStationModule,
                               [name, d, s] { return inOrbit(name, s, d); });
    }
}
