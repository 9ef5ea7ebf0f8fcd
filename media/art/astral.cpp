// The bridge's astral pictures: 44 square space scenes, drawn n = 1..44 as bitmap 1313 + n.
//
// Bitmaps: 1314-1357, 144x144 each (the panel's thin dark-red frame is the panel's own).
//   1 spiral galaxy          12 solar eclipse        23 the Pleiades           34 comet nucleus
//   2 Saturn and moons       13 asteroid belt        24 storm on a gas giant   35 deep field
//   3 emission nebula        14 pulsar               25 Earthrise              36 quasar jets
//   4 comet                  15 Mars and Phobos      26 red giant              37 violet nebula
//   5 binary star            16 edge-on galaxy       27 white dwarf            38 ORX over a planet
//   6 Earth and Moon         17 dark nebula          28 elliptical galaxy      39 meteor shower
//   7 Jupiter and moons      18 Neptune              29 pillars of gas         40 wormhole
//   8 black hole             19 ice moon             30 rings edge-on          41 triple star
//   9 supernova remnant      20 volcanic moon        31 Venus                  42 Pluto and Charon
//  10 globular cluster       21 sunrise on a limb    32 Mercury by the Sun     43 the Milky Way
//  11 ring nebula            22 colliding galaxies   33 Uranus                 44 solar prominences
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// The side of each scene in pixels. Many positions below are plain numbers laid out for 144, so
// changing this alone would not rescale the scenes.
constexpr int S = 144;

// The backdrop shared by most scenes, to be painted first because it covers the whole square.
// Callers pass the picture's own number as the seed. Scenes 25, 35, 40 and 43 build their backdrop
// themselves.
void base(QPainter& p, const QRectF& r, uint32_t seed, double stars = 8)
{
    spaceBackground(p, r);
    starfield(p, r, seed, stars);
}

// Paints a glowing shell with a single radial gradient. The light is weakest at the centre, peaks
// at three quarters of the radius and fades to nothing at the full radius: with r = 44 the peak
// lies 33 pixels out. It is added to what is already there, so stars behind it stay visible.
void ringNebula(QPainter& p, QPointF c, double r, QColor outer, QColor inner)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    QRadialGradient g(c, r);
    g.setColorAt(0, withAlpha(inner, 80));
    g.setColorAt(0.55, withAlpha(inner, 140));
    g.setColorAt(0.75, withAlpha(outer, 210));
    g.setColorAt(1, withAlpha(outer, 0));
    p.setBrush(g);
    p.drawEllipse(c, r, r * 0.8);
    p.restore();
}

// Builds the eclipse from back to front: streamers, a soft halo, the black disc, then the bright
// bead. The disc must come after the streamers, which all start at its centre, and the bead must
// come last because it sits on the disc's rim.
void eclipse(QPainter& p, QPointF c, double r)
{
    // corona streamers round a black disc
    Rng rng(12);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 40; ++i) {
        // The shortest streamer is 1.3 radii long, so each one reaches past the disc. With r = 26
        // they run from about 34 to 62 pixels.
        double a = rng.range(0, 2 * M_PI), len = r * rng.range(1.3, 2.4);
        QLinearGradient g(c, c + QPointF(std::cos(a), std::sin(a)) * len);
        g.setColorAt(0, QColor(255, 250, 230, 120));
        g.setColorAt(1, QColor(255, 250, 230, 0));
        p.setPen(QPen(QBrush(g), rng.range(2, 6)));
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * len);
    }
    // Back to normal painting before the disc: in additive mode its near-black colour would change
    // almost nothing and the streamers would show through.
    p.restore();
    glow(p, c, r * 1.5, QColor(255, 250, 235, 230), 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(2, 2, 4));
    p.drawEllipse(c, r, r);
    glow(p, c + QPointF(r * 0.7, -r * 0.7), r * 0.25, QColor(255, 255, 255, 255));   // diamond ring
}

// Layers the disc of gas around the hole: the full tilted rings first, then the arch, then the
// black circle over both, and last the lower half of the rings again. That final pass makes the
// disc seem to run behind the hole and in front of it.
void blackHole(QPainter& p, QPointF c, double r)
{
    p.save();
    p.translate(c);
    p.rotate(-15);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 12; ++i) {
        // Twelve rings go from 1.4 to 3.38 radii, which is about 25 to 61 pixels for r = 18, while
        // their opacity falls from 120 to 32.
        double rr = r * (1.4 + i * 0.18);
        QColor col = mix(QColor(255, 240, 200), QColor(200, 60, 20), i / 11.0);
        p.setPen(QPen(withAlpha(col, 120 - i * 8), r * 0.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), rr, rr * 0.28);
    }
    // the lensed far side of the disc arching over the hole
    p.setPen(QPen(QColor(255, 200, 120, 120), r * 0.25));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this covers 20 to 160 degrees, over the top of the hole.
    p.drawArc(QRectF(-r * 1.25, -r * 1.25, r * 2.5, r * 2.5), 20 * 16, 140 * 16);
    p.restore();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 230, 180, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 1.03, r * 1.03);
    // the near side of the disc in front
    p.translate(c);
    p.rotate(-15);
    // The clip is set after the rotation, so it follows the tilt and keeps just the half of each
    // ring below the disc's long axis. The box is roomy enough for the widest ring, 2.65 radii
    // across and 0.74 down. The brush is still off from the rim above, so the rings stay outlines.
    p.setClipRect(QRectF(-r * 4, 0, r * 8, r * 2));
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(255, 200, 120, 90 - i * 12), r * 0.22));
        p.drawEllipse(QPointF(0, 0), r * (1.4 + i * 0.25), r * (1.4 + i * 0.25) * 0.28);
    }
    p.restore();
}

// Paints its own nebula and then three columns of gas over it. The fixed seeds and the order of
// the random draws decide the shapes, so an extra draw in the loop would alter the columns that
// follow.
void pillars(QPainter& p, const QRectF& r)
{
    nebula(p, r, 291, QColor(60, 180, 140), QColor(230, 140, 60), 50, 0.5);
    p.save();
    p.setPen(Qt::NoPen);
    Rng rng(292);
    for (int k = 0; k < 3; ++k) {
        // The columns stand at 0.2, 0.5 and 0.8 of the width, so at about x = 29, 72 and 115. Here
        // w is half the width of the foot, 14 to 23 pixels.
        double x = r.left() + r.width() * (0.2 + 0.3 * k), w = r.width() * rng.range(0.1, 0.16);
        double top = r.top() + r.height() * rng.range(0.2, 0.5);
        QPainterPath col;
        col.moveTo(x - w, r.bottom());
        // The fixed offsets of 10 and 40 pixels round the head. The lowest possible top is y = 72,
        // which puts the control point at 112, still above the foot at 144.
        col.cubicTo(x - w * 0.8, top + 40, x - w * 0.6, top + 10, x, top);
        col.cubicTo(x + w * 0.7, top + 10, x + w * 0.8, top + 40, x + w, r.bottom());
        col.closeSubpath();
        QLinearGradient g = ramp(QPointF(x, top), QPointF(x, r.bottom()), QColor(240, 170, 90), QColor(110, 60, 35), QColor(40, 24, 18), 0.08);
        p.setBrush(g);
        p.drawPath(col);
    }
    p.restore();
}

// Paints scene n from back to front, so the order of calls within a case decides what covers what.
// Cases may leave the pen and brush changed, because each picture is painted through its own paint
// call.
void draw(QPainter& p, int n)
{
    const QRectF r(0, 0, S, S);
    const QPointF c = r.center();
    switch (n) {
    case 1:
        base(p, r, 1);
        galaxy(p, c, 62, 0.9, 20, QColor(255, 230, 170), QColor(110, 160, 255), 101);
        break;
    case 2: {
        base(p, r, 2);
        planet(p, c, 34, solarPlanet("Saturno"));
        PlanetStyle moon = solarPlanet("Lua");
        planet(p, QPointF(26, 112), 6, moon);
        // Changed between the two calls, so just the second, smaller moon gets this seed.
        moon.seed = 3;
        planet(p, QPointF(120, 30), 4, moon);
        break;
    }
    case 3:
        base(p, r, 3, 5);
        nebula(p, r, 303, QColor(220, 40, 70), QColor(255, 140, 90), 60, 0.5);
        // A second, sparser field painted after the nebula puts some stars in front of the cloud.
        starfield(p, r, 304, 4, 1.2);
        break;
    case 4:
        base(p, r, 4);
        comet(p, QPointF(44, 100), 22, -35);
        break;
    case 5:
        base(p, r, 5);
        glow(p, QPointF(60, 72), 34, QColor(255, 200, 120, 200));
        glow(p, QPointF(92, 64), 22, QColor(140, 180, 255, 220));
        // The two discs come after both glows, so neither star is veiled by the other's halo.
        sun(p, QPointF(60, 72), 13, QColor(255, 190, 90));
        sun(p, QPointF(92, 64), 7, QColor(170, 200, 255));
        break;
    case 6: {
        base(p, r, 6);
        planet(p, QPointF(60, 78), 44, solarPlanet("Terra"));
        planet(p, QPointF(118, 34), 11, solarPlanet("Lua"));
        break;
    }
    case 7: {
        base(p, r, 7);
        PlanetStyle j = solarPlanet("Jupiter");
        planet(p, QPointF(84, 76), 52, j);
        // the great red spot
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 80, 50, 200));
        // The spot is painted over the finished planet. Its centre is about 24 pixels from the
        // planet's, so even with its half width of 9 it stays well inside the radius of 52.
        p.drawEllipse(QPointF(70, 96), 9, 5);
        const QColor moons[] = {QColor(230, 200, 90), QColor(200, 190, 180), QColor(160, 140, 120), QColor(120, 110, 100)};
        // The moons step down and to the right from (12, 30) to (36, 60), with radii 3, 4, 3, 4.
        // The last one is centred about 51 pixels from the planet's centre, so it lies across the
        // limb and must be painted after the planet.
        for (int i = 0; i < 4; ++i) {
            PlanetStyle m;
            m.base = moons[i];
            m.dark = shade(moons[i], 0.6);
            m.light = shade(moons[i], 1.2);
            m.seed = 70 + i;
            planet(p, QPointF(12 + i * 8, 30 + i * 10), 3 + (i % 2), m);
        }
        break;
    }
    case 8:
        base(p, r, 8);
        blackHole(p, c, 18);
        break;
    case 9:
        base(p, r, 9, 5);
        ringNebula(p, c, 58, QColor(255, 90, 60), QColor(90, 160, 255));
        // The inset of 20 pixels on each side keeps this cloud to the middle 104 pixels, within
        // the shell painted just before.
        nebula(p, r.adjusted(20, 20, -20, -20), 909, QColor(255, 120, 60), QColor(60, 200, 255), 40, 0.35);
        glow(p, c, 6, QColor(200, 230, 255));
        break;
    case 10: {
        base(p, r, 10, 4);
        Rng rng(1010);
        glow(p, c, 45, QColor(255, 230, 180, 120));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 900; ++i) {
            // Multiplying two random numbers favours small results, which crowds the stars towards
            // the centre: 0.5 and 0.4 give 0.2, or 11 pixels out. The limit is 55.
            double rad = std::abs(rng.range(-1, 1) * rng.range(0, 1)) * 55, a = rng.range(0, 2 * M_PI);
            p.setBrush(QColor(255, 240, 210, int(rng.range(80, 255))));
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * rad, 0.7, 0.7);
        }
        break;
    }
    case 11:
        base(p, r, 11);
        ringNebula(p, c, 44, QColor(255, 110, 80), QColor(80, 220, 200));
        glow(p, c, 4, QColor(220, 240, 255));
        break;
    case 12:
        base(p, r, 12, 4);
        eclipse(p, c, 26);
        break;
    case 13: {
        base(p, r, 13);
        sun(p, QPointF(130, 16), 8);
        Rng rng(1313);
        for (int i = 0; i < 26; ++i) {
            // The belt follows a line falling 0.35 pixel in y for each pixel to the right, from y
            // = 95 at the left edge to 45 at the right, with up to 18 pixels of scatter. The x
            // range goes 10 pixels beyond both edges so that rocks can be cut off by the frame.
            double x = rng.range(-10, 154), y = 70 + (x - 72) * -0.35 + rng.range(-18, 18);
            asteroid(p, QPointF(x, y), rng.range(2, 11), 1300 + i, QColor(int(rng.range(100, 150)), 110, 95), rng.range(0, 360));
        }
        break;
    }
    case 14: {
        base(p, r, 14);
        nebula(p, r, 1414, QColor(40, 60, 180), QColor(140, 60, 200), 25, 0.3);
        p.save();
        p.translate(c);
        p.rotate(30);
        // One pass for each beam, with s flipping it to the other side of the star. The gradient
        // reaches zero at 70 pixels, just before the triangle ends at 72, so the blunt end does
        // not show.
        for (int s = -1; s <= 1; s += 2) {
            QLinearGradient g(0, 0, 0, s * 70);
            g.setColorAt(0, QColor(200, 230, 255, 230));
            g.setColorAt(1, QColor(120, 170, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPolygon(QPolygonF{QPointF(0, 0), QPointF(-10, s * 72), QPointF(10, s * 72)});
        }
        // The sparkle is placed by c in picture coordinates, so the shift and rotation must be
        // undone first.
        p.restore();
        sparkle(p, c, 18, QColor(230, 240, 255));
        break;
    }
    case 15: {
        base(p, r, 15);
        planet(p, QPointF(66, 78), 46, solarPlanet("Marte"));
        asteroid(p, QPointF(122, 34), 7, 15, QColor(140, 120, 100));
        break;
    }
    case 16:
        base(p, r, 16);
        galaxy(p, c, 66, 0.18, -22, QColor(255, 230, 180), QColor(200, 190, 255), 161);
        p.save();
        p.translate(c);
        // The same angle as the one given to galaxy above; the dust lane lies along the disc only
        // while the two agree.
        p.rotate(-22);
        p.setPen(QPen(QColor(30, 15, 10, 200), 3));
        p.drawLine(QPointF(-60, 1), QPointF(60, 1));   // the dust lane
        p.restore();
        break;
    case 17: {
        base(p, r, 17, 5);
        nebula(p, r, 1717, QColor(230, 60, 90), QColor(255, 120, 140), 55, 0.55);
        QPainterPath head;   // a dark horse-head cloud rising from a dark bank
        // The outline starts and ends at the bottom corners, so the fill covers the whole bank
        // under the head. It goes over the bright nebula, which makes it read as a silhouette.
        head.moveTo(0, S);
        head.lineTo(0, 110);
        head.cubicTo(40, 105, 52, 100, 60, 90);
        head.cubicTo(58, 70, 62, 52, 76, 44);
        head.cubicTo(90, 38, 100, 50, 96, 60);
        head.cubicTo(88, 64, 84, 70, 90, 80);
        head.cubicTo(100, 96, 120, 104, 144, 106);
        head.lineTo(S, S);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(14, 6, 10));
        p.drawPath(head);
        sun(p, QPointF(110, 30), 3, QColor(200, 220, 255));
        break;
    }
    case 18:
        base(p, r, 18);
        planet(p, c, 50, solarPlanet("Neptuno"));
        break;
    case 19: {
        base(p, r, 19);
        PlanetStyle ice;
        ice.base = QColor(225, 220, 205);
        ice.dark = QColor(170, 140, 110);
        ice.light = QColor(250, 250, 250);
        ice.seed = 191;
        planet(p, c, 52, ice);
        // the cracks of the ice
        Rng rng(192);
        p.setPen(QPen(QColor(150, 90, 60, 150), 1));
        for (int i = 0; i < 14; ++i) {
            QPointF a = c + QPointF(rng.range(-40, 40), rng.range(-40, 40));
            QPainterPath crack;
            crack.moveTo(a);
            crack.quadTo(a + QPointF(rng.range(-20, 20), rng.range(-20, 20)), a + QPointF(rng.range(-30, 30), rng.range(-30, 30)));
            p.drawPath(crack);
        }
        break;
    }
    case 20: {
        base(p, r, 20);
        PlanetStyle io;
        io.base = QColor(230, 210, 90);
        io.dark = QColor(170, 100, 40);
        io.light = QColor(255, 250, 200);
        io.craters = true;
        io.seed = 201;
        // The plume comes after the moon. Its centre is 36 pixels left and 36 up, about 51 from
        // the middle, just outside the radius of 50, so its glow spills to both sides of the limb.
        planet(p, c, 50, io);
        // a volcanic plume on the limb
        glow(p, QPointF(c.x() - 36, c.y() - 36), 12, QColor(180, 200, 255, 160));
        break;
    }
    case 21: {
        base(p, r, 21);
        PlanetStyle earth = solarPlanet("Terra");
        earth.lightAngle = -90;
        // With its centre far below the frame, just the cap of this large disc shows: the limb
        // peaks at 250 - 170 = y 80. The sun is centred 2 pixels lower and painted afterwards, so
        // it sits on the horizon.
        planet(p, QPointF(72, 250), 170, earth);
        sun(p, QPointF(72, 82), 9);
        glow(p, QPointF(72, 84), 60, QColor(255, 220, 160, 120));
        break;
    }
    case 22:
        base(p, r, 22);
        galaxy(p, QPointF(54, 64), 40, 0.7, 10, QColor(255, 230, 180), QColor(120, 170, 255), 221);
        galaxy(p, QPointF(96, 86), 32, 0.5, 70, QColor(255, 220, 180), QColor(255, 150, 190), 222);
        // The box takes in the centres of both galaxies, so the coloured gas lies across the gap
        // between them.
        nebula(p, QRectF(50, 50, 60, 50), 223, QColor(255, 120, 200), QColor(120, 160, 255), 16, 0.3);
        break;
    case 23: {
        base(p, r, 23, 6);
        nebula(p, r, 2323, QColor(60, 110, 230), QColor(120, 170, 255), 35, 0.35);
        const QPointF st[] = {{40, 50}, {62, 40}, {78, 58}, {96, 48}, {70, 80}, {104, 84}, {54, 96}};
        for (QPointF q : st) sparkle(p, q, 10, QColor(200, 220, 255));
        break;
    }
    case 24: {
        base(p, r, 24);
        PlanetStyle g = solarPlanet("Jupiter");
        g.base = QColor(200, 150, 110);
        g.bandTurbulence = 0.9;
        g.seed = 241;
        // The top of the disc is at y = 30, so the planet fills most of the frame and the storm at
        // (84, 70) falls inside it.
        planet(p, QPointF(72, 150), 120, g);
        // a great swirling storm
        p.save();
        p.translate(84, 70);
        // Six arcs share one centre and shrink from 36 by 16 to 16 by 6 pixels. Each covers 250
        // degrees and starts 40 degrees after the one before, so the gaps wind round and give the
        // swirl.
        for (int i = 0; i < 6; ++i) {
            p.setPen(QPen(QColor(250, 230, 200, 150 - i * 20), 2));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(-18 + i * 2, -8 + i, 36 - i * 4, 16 - i * 2), i * 40 * 16, 250 * 16);
        }
        p.restore();
        break;
    }
    case 25: {
        spaceBackground(p, r);
        // Stars are kept to the top 90 rows, because the edge of the ground painted below starts
        // no higher than y = 92.
        starfield(p, QRectF(0, 0, S, 90), 25, 8);
        planet(p, QPointF(96, 48), 20, solarPlanet("Terra"));
        // the lunar ground in the foreground
        QPainterPath ground;
        ground.moveTo(0, 96);
        ground.cubicTo(40, 88, 90, 102, 144, 92);
        ground.lineTo(144, 144);
        // The path is left open here; Qt closes it when filling, and with no pen the missing edge
        // does not matter.
        ground.lineTo(0, 144);
        QLinearGradient gg(0, 90, 0, 144);
        gg.setColorAt(0, QColor(190, 188, 180));
        gg.setColorAt(1, QColor(70, 68, 66));
        p.setPen(Qt::NoPen);
        p.setBrush(gg);
        p.drawPath(ground);
        // Wide, flat ellipses make the craters look seen from a low angle.
        p.setBrush(QColor(90, 88, 84));
        p.drawEllipse(QPointF(40, 118), 16, 4);
        p.drawEllipse(QPointF(110, 128), 10, 3);
        break;
    }
    case 26:
        base(p, r, 26);
        sun(p, c, 40, QColor(230, 70, 30));
        break;
    case 27:
        base(p, r, 27);
        ringNebula(p, c, 60, QColor(120, 60, 220), QColor(90, 200, 255));
        sparkle(p, c, 14, QColor(255, 255, 255));
        break;
    case 28: {
        base(p, r, 28);
        p.save();
        p.translate(c);
        p.rotate(30);
        QRadialGradient g(QPointF(0, 0), 60);
        g.setColorAt(0, QColor(255, 245, 220, 255));
        g.setColorAt(0.2, QColor(255, 220, 170, 180));
        g.setColorAt(1, QColor(200, 150, 110, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The brush is scaled together with the shape, so the gradient becomes an oval of 60 by 36
        // and fades out evenly at the edge. Because the rotation was set earlier, the squashed
        // oval as a whole is tilted by 30 degrees.
        p.scale(1, 0.6);
        p.drawEllipse(QPointF(0, 0), 60, 60);
        p.restore();
        break;
    }
    case 29:
        base(p, r, 29, 5);
        pillars(p, r);
        break;
    case 30: {
        base(p, r, 30);
        PlanetStyle s = solarPlanet("Saturno");
        s.ringTilt = 0.06;
        s.ringAngle = 8;
        // Matches the sun painted on the left of the frame, as in scene 32; move the sun and this
        // angle together.
        s.lightAngle = 180;
        planet(p, QPointF(84, 76), 30, s);
        sun(p, QPointF(18, 40), 6);
        break;
    }
    case 31:
        base(p, r, 31);
        planet(p, c, 50, solarPlanet("Venus"));
        break;
    case 32: {
        base(p, r, 32, 4);
        sun(p, QPointF(-10, 70), 60);
        PlanetStyle m = solarPlanet("Mercurio");
        m.lightAngle = 180;
        planet(p, QPointF(104, 74), 24, m);
        break;
    }
    case 33:
        base(p, r, 33);
        planet(p, c, 42, solarPlanet("Urano"));
        break;
    case 34: {
        base(p, r, 34, 5);
        comet(p, QPointF(52, 84), 40, -20, QColor(200, 240, 255));
        // Uses the same centre as the comet and is painted after it, so the solid nucleus shows in
        // front of the glow.
        asteroid(p, QPointF(52, 84), 8, 34, QColor(90, 80, 70));
        break;
    }
    case 35: {
        spaceBackground(p, r, QColor(0, 0, 4), QColor(2, 2, 10));
        Rng rng(3535);
        for (int i = 0; i < 40; ++i) {
            QPointF q(rng.range(0, S), rng.range(0, S));
            double rad = rng.range(2, 9);
            QColor col = rng.chance(0.5) ? QColor(255, 210, 160) : QColor(160, 190, 255);
            // About half of the forty objects become small galaxies and the rest plain glows. A
            // galaxy takes two more random numbers than a glow, so changing the odds also moves
            // the objects that come later.
            if (rng.chance(0.5)) galaxy(p, q, rad * 1.4, rng.range(0.3, 1), rng.range(0, 180), col, col, 3500 + i, 2);
            else glow(p, q, rad, withAlpha(col, 200), 0.2);
        }
        break;
    }
    case 36: {
        base(p, r, 36);
        p.save();
        p.translate(c);
        p.rotate(-35);
        // One jet for each value of s, widening from 4 to 12 pixels. The glow at 60 pixels marks
        // its far end, where the jet itself has faded to about 40 of its starting 240.
        for (int s = -1; s <= 1; s += 2) {
            QLinearGradient g(0, 0, s * 72, 0);
            g.setColorAt(0, QColor(160, 200, 255, 240));
            g.setColorAt(1, QColor(90, 120, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPolygon(QPolygonF{QPointF(0, -2), QPointF(s * 72, -6), QPointF(s * 72, 6), QPointF(0, 2)});
            glow(p, QPointF(s * 60, 0), 10, QColor(200, 120, 255, 150));
        }
        p.restore();
        // Painted after the jets and without their rotation, so the core hides the point where
        // they meet.
        glow(p, c, 22, QColor(255, 220, 170, 220), 0.25);
        sparkle(p, c, 12, QColor(255, 255, 255));
        break;
    }
    case 37:
        base(p, r, 37, 5);
        nebula(p, r, 3737, QColor(140, 40, 200), QColor(60, 80, 220), 60, 0.5);
        starfield(p, r, 3738, 3, 1.2);
        break;
    case 38: {
        base(p, r, 38);
        PlanetStyle earth = solarPlanet("Terra");
        // The limb peaks at y = 140 - 80 = 60, leaving the upper part of the frame free for the
        // station and the ship.
        planet(p, QPointF(40, 140), 80, earth);
        station(p, QPointF(96, 48), 26, 15);
        ship(p, QPointF(56, 36), 26, 10);
        break;
    }
    case 39: {
        base(p, r, 39);
        PlanetStyle mars = solarPlanet("Marte");
        planet(p, QPointF(72, 200), 110, mars);
        Rng rng(3939);
        for (int i = 0; i < 12; ++i) {
            QPointF a(rng.range(10, 150), rng.range(0, 70));
            // The head at a is bright and the tail fades out 24 pixels to the left and 18 down.
            // The lowest tail ends at y = 88, just above the top of the planet at 90.
            QLinearGradient g(a, a + QPointF(-24, 18));
            g.setColorAt(0, QColor(255, 240, 200, 230));
            g.setColorAt(1, QColor(255, 180, 120, 0));
            p.setPen(QPen(QBrush(g), 1.5));
            p.drawLine(a, a + QPointF(-24, 18));
        }
        break;
    }
    case 40: {
        spaceBackground(p, r);
        starfield(p, r, 40, 8);
        // a tunnel seen end-on: rings shrink and brighten towards the far mouth
        QPointF far = c + QPointF(10, -6);
        for (int i = 0; i < 18; ++i) {
            // As t goes from 0 to 1, the centre slides from the middle of the picture to the far
            // mouth at (82, 66), while the radius falls from 74 to 8.
            double t = i / 17.0;
            QPointF q = c + (far - c) * t;
            double rr = 66 * (1 - t) + 8;
            QRadialGradient g(q, rr);
            QColor col = mix(QColor(70, 30, 180), QColor(140, 240, 255), t);
            // Inside the first stop the gradient keeps that stop's colour, here fully transparent,
            // so the middle of each ring stays open and the rings painted before it remain
            // visible.
            g.setColorAt(0.82, withAlpha(col, 0));
            g.setColorAt(0.94, withAlpha(col, 150));
            g.setColorAt(1, withAlpha(col, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(q, rr, rr * 0.82);
        }
        // A small patch of stars, 16 by 14 pixels round the far mouth, painted after the rings so
        // that it shows through the end of the tunnel.
        starfield(p, QRectF(far.x() - 8, far.y() - 7, 16, 14), 4040, 300, 1.3);
        glow(p, far, 9, QColor(255, 255, 255, 220));
        break;
    }
    case 41:
        base(p, r, 41);
        sun(p, QPointF(52, 60), 12, QColor(255, 220, 130));
        sun(p, QPointF(96, 52), 8, QColor(255, 140, 80));
        sun(p, QPointF(80, 100), 6, QColor(170, 200, 255));
        break;
    case 42: {
        base(p, r, 42);
        planet(p, QPointF(60, 80), 36, solarPlanet("Plutao"));
        PlanetStyle charon = solarPlanet("Lua");
        charon.base = QColor(150, 145, 140);
        charon.seed = 421;
        planet(p, QPointF(114, 40), 17, charon);
        break;
    }
    case 43: {
        spaceBackground(p, r);
        starfield(p, r, 43, 10);
        // the band of the galaxy: a diagonal river of faint light and dense stars, split by dust
        Rng rng(4343);
        p.save();
        p.setPen(Qt::NoPen);
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        for (int i = 0; i < 70; ++i) {
            double t = rng.uniform();
            // The line runs from the bottom left corner to the top right, with y falling as x
            // grows; the random part spreads the blobs up to 14 pixels above or below it. Each
            // adds little light, so the band brightens where they overlap.
            QPointF q(t * S, S - t * S + rng.range(-14, 14));
            double rad = rng.range(10, 26);
            QRadialGradient g(q, rad);
            QColor col = rng.chance(0.3) ? QColor(255, 200, 170) : QColor(210, 210, 240);
            g.setColorAt(0, withAlpha(col, 40));
            g.setColorAt(1, withAlpha(col, 0));
            p.setBrush(g);
            p.drawEllipse(q, rad, rad);
        }
        for (int i = 0; i < 600; ++i) {
            double t = rng.uniform();
            // The product of two random numbers keeps most stars near the line and lets a few
            // stray up to 22 pixels.
            QPointF q(t * S, S - t * S + rng.range(-1, 1) * rng.range(0, 22));
            p.setBrush(QColor(255, 250, 240, int(rng.range(60, 220))));
            p.drawEllipse(q, 0.6, 0.6);
        }
        // Ends the additive mode, in which the dark dust lane below could not darken the band.
        p.restore();
        p.setPen(QPen(QColor(6, 3, 5, 230), 3.5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath lane;
        lane.moveTo(0, S + 3);
        // Along the curve's points x + y stays between 147 and 148, against 144 on the band's
        // centre line, so the lane runs slightly below the middle.
        lane.cubicTo(50, S - 46, 90, 58, S, 3);
        p.drawPath(lane);
        break;
    }
    case 44: {
        base(p, r, 44, 4);
        sun(p, QPointF(72, 150), 80, QColor(255, 170, 50));
        // arcs of glowing gas looping off the limb
        for (int i = 0; i < 3; ++i) {
            // The sun's top is at 150 - 80 = y 70. The loops start at (30, 80), (70, 70) and (110,
            // 80), which follows the curve of its edge.
            QPointF a(30 + i * 40, 76 + (i == 1 ? -6 : 4));
            QPainterPath loop;
            loop.moveTo(a);
            // The control points rise by 8 more pixels for each loop, so the arches peak at
            // roughly 28, 34 and 40 pixels above their starting point.
            loop.cubicTo(a + QPointF(-6, -38 - i * 8), a + QPointF(26, -38 - i * 8), a + QPointF(22, 2));
            p.setPen(QPen(QColor(255, 110, 40, 200), 4, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(loop);
            // The same path again with a thinner, brighter pen gives the loop a hot core inside
            // the darker orange.
            p.setPen(QPen(QColor(255, 210, 120, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(loop);
        }
        break;
    }
    default:
        // A number without a scene gets plain stars; the registration below asks just for 1 to 44.
        base(p, r, uint32_t(n));
    }
}

}  // namespace

ORX_PICTURES(astral)
{
    // Gives the numbers 1314 to 1357. The drawing functions are stored and run later, so they must
    // capture n by value; a reference would outlive the loop variable.
    for (int n = 1; n <= 44; ++n)
        art::addPicture(1313 + n, PictureKind::Bitmap, {S, S}, [n] { return paint({S, S}, Qt::black, [n](QPainter& p) { draw(p, n); }); });
}
