// The places the ship flies through: the numbered sectors, deep space, the planet zones with
// their moons, stations and asteroids, the jump's and the sector exit's animation frames, and
// the solar chart with its marker.
//
// Bitmaps (opaque, drawn behind the sector's objects):
//   62-79, 150-166  FundosSector: the 35 numbered sectors; 78, 154, 158, 160, 161, 166 are
//                   800x480 (they fill the picture), the others 320x272 (centred, drifting)
//   1141-1160       FundosEspaco: deep space; 1142-1145, 1147, 1149-1151 800x480, the others
//                   256x256
//   400-408         ImagensZona, the Earth's sub-zones: TERRA, LUA, APOLLO13, STATION V,
//                   DISCOVERY, BACCHUS, VESTA, IDA, GASPRA (400, 402, 404 800x480)
//   450, 500        MERCURIO, VENUS
//   550-556         TARSA, PHOBOS, DEIMOS (the pirates' platform), CASTALIA, GEOGRAPHOS,
//                   TOUTALIS, KY
//   600-605         JUPITER, AMALTHEA, IO, EUROPA, CANYMEDE, CALISTO
//   650-655         SATURNO, PROMETHEUS, EPIMETHEUS, JANUS, TETHYS, DIONE
//   700, 750, 800   URANO (800x480), NEPTUNO, PLUTÃO; the small zones are 320x288
//   1057-1078       AnimaPortal: the jump, 232x208: a tunnel opens (1057-1070), flickers
//                   (1071-1074), closes (1075-1077) and flashes out (1078)
//   1267-1276       AnimaSaidaSector: leaving a sector, 232x208: the stars stream past
//   1080            MapaSolar, 322x322: the Sun and the nine zones on their orbits, named
// Window pictures (RotasNavegacao/<control>):
//   ImageMapaSolar   322x322  the chart as it first shows: the orbits unlit, waiting for a click
//   Rota             33x33    the marker: a ring and cross-hairs, open in the middle
//   FechaMapa        55x29    close button face
//   SSPanelMapaSolar 332x366  the chart's panel: dark metal round the chart's well
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

const QSize kLarge(800, 480);
const QSize kSmallSector(320, 272);
const QSize kSmallDeep(256, 256);
const QSize kSmallZone(320, 288);
const QSize kFrame(232, 208);

// Backgrounds are opaque, so that what moves over them repaints by copying.
QImage opaque(QSize size, const std::function<void(QPainter&, const QRectF&)>& draw) {
    return paint(size, Qt::black, [&](QPainter& p) { draw(p, QRectF(QPointF(0, 0), size)); })
        .convertToFormat(QImage::Format_RGB32);
}

// ---- Numbered sectors ------------------------------------------------------------------------

// The gas of a sector, by its number.
struct Palette {
    QColor a, b;
};
const Palette kPalettes[] = {
    {{120, 40, 150}, {30, 90, 180}}, {{180, 60, 40}, {90, 30, 120}},   {{30, 130, 150}, {20, 60, 140}},
    {{160, 120, 40}, {120, 40, 60}}, {{40, 150, 90}, {30, 60, 130}},   {{190, 70, 120}, {60, 40, 160}},
    {{70, 90, 200}, {140, 60, 170}}, {{200, 140, 60}, {60, 100, 180}},
};

void sectorScene(QPainter& p, const QRectF& r, int n) {
    Rng rng(uint32_t(7000 + n * 31));
    const Palette& pal = kPalettes[n % 8];
    const double s = std::min(r.width(), r.height());
    deepSpace(p, r, uint32_t(9100 + n), pal.a, pal.b, 0.18 + 0.04 * (n % 3), 8 + n % 5);
    // two motifs of eight, so that no two sectors look alike
    auto motif = [&](int m, QPointF c) {
        switch (m) {
        case 0:
            nebula(p, QRectF(c - QPointF(s * 0.4, s * 0.3), QSizeF(s * 0.8, s * 0.6)), uint32_t(n * 13), pal.a, pal.b,
                   36, 0.45);
            break;
        case 1:
            galaxy(p, c, s * 0.18, 0.35 + 0.5 * rng.uniform(), rng.range(-60, 60), QColor(255, 235, 190),
                   shade(pal.b, 1.6), uint32_t(n * 17), 2 + n % 2);
            break;
        case 2:  // an open cluster
            for (int i = 0; i < 40; ++i) {
                const double a = rng.range(0, 2 * M_PI), d = s * 0.14 * std::sqrt(rng.uniform());
                glow(p, c + QPointF(std::cos(a) * d, std::sin(a) * d), rng.range(1.5, 4),
                     mix(QColor(200, 220, 255), QColor(255, 230, 190), rng.uniform()), 0.4);
            }
            break;
        case 3: {  // the rim of a far planet
            PlanetStyle st = solarPlanet(QStringLiteral("x%1").arg(n));
            st.base = QColor::fromHsv((n * 47) % 360, 110 + (n * 13) % 80, 170);
            st.dark = shade(st.base, 0.35);
            st.light = shade(st.base, 1.5);
            st.bands = n % 4;
            st.craters = n % 2 == 1;
            st.atmosphere = withAlpha(shade(pal.b, 1.5), 160);
            planet(p, c, s * 0.32, st);
            break;
        }
        case 4:  // a stretch of asteroids
            for (int i = 0; i < 14; ++i)
                asteroid(p, QPointF(c.x() + rng.range(-s * 0.4, s * 0.4), c.y() + rng.range(-s * 0.12, s * 0.12)),
                         rng.range(2, 7), uint32_t(n * 100 + i), QColor(120, 110, 100), rng.range(0, 360));
            break;
        case 5: comet(p, c, s * 0.05, rng.range(150, 210)); break;
        case 6:  // a pair of stars
            glow(p, c, s * 0.05, QColor(255, 200, 120), 0.3);
            glow(p, c + QPointF(s * 0.09, -s * 0.04), s * 0.03, QColor(150, 190, 255), 0.3);
            break;
        default:  // a dark lane across the gas
            p.save();
            p.setOpacity(0.7);
            nebula(p, QRectF(c - QPointF(s * 0.45, s * 0.08), QSizeF(s * 0.9, s * 0.16)), uint32_t(n * 19),
                   QColor(4, 4, 10), QColor(10, 6, 16), 30, 0.8);
            p.restore();
        }
    };
    const QPointF c1(r.width() * rng.range(0.2, 0.45), r.height() * rng.range(0.25, 0.7));
    const QPointF c2(r.width() * rng.range(0.55, 0.85), r.height() * rng.range(0.3, 0.75));
    motif(n % 8, c1);
    motif((n * 3 + 5) % 8, c2);
    starfield(p, r, uint32_t(8100 + n), 3, 1.2);
    for (int i = 0; i < 3; ++i)
        sparkle(p, QPointF(rng.range(0, r.width()), rng.range(0, r.height())), rng.range(4, 8), QColor(230, 240, 255));
}

// ---- Deep space --------------------------------------------------------------------------------

void deepSpaceScene(QPainter& p, const QRectF& r, int k) {
    Rng rng(uint32_t(1140 + k));
    spaceBackground(p, r, QColor(1, 1, 6), QColor(4, 3, 12));
    p.save();
    p.setOpacity(0.5);
    nebula(p, r, uint32_t(k * 7), QColor(40, 30, 80), QColor(15, 40, 70), 20, 0.2);
    p.restore();
    starfield(p, r, uint32_t(4400 + k), 7 + k % 4, 1.0);
    const double s = std::min(r.width(), r.height());
    // a far galaxy, or a star close by
    const QPointF c(r.width() * rng.range(0.2, 0.8), r.height() * rng.range(0.2, 0.8));
    if (k % 3 == 0)
        galaxy(p, c, s * 0.08, rng.range(0.2, 0.9), rng.range(0, 180), QColor(240, 225, 200), QColor(120, 140, 220),
               uint32_t(k));
    else if (k % 3 == 1)
        glow(p, c, s * 0.06, QColor(255, 220, 180), 0.25);
}

// ---- Planet zones --------------------------------------------------------------------------------

PlanetStyle moonStyle(QColor base, uint32_t seed, bool craters = true) {
    return rockyStyle(base, 0.45, 1.35, seed, craters);
}

// The planet in the distance behind a moon or an asteroid.
void farPlanet(QPainter& p, const QRectF& r, const char* name, double scale = 0.3) {
    const double s = std::min(r.width(), r.height());
    planet(p, QPointF(r.width() * 0.78, r.height() * 0.28), s * scale, solarPlanet(QLatin1String(name)));
}

// A small station of another design than the ORX: a wheel with two docks, or a cross of tanks.
void otherStation(QPainter& p, QPointF c, double size, int kind) {
    p.save();
    p.translate(c);
    p.setPen(QPen(QColor(40, 44, 52), 1.2));
    if (kind == 0) {
        p.setBrush(QColor(205, 208, 215));
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.rotate(i * 90 + 20);
            p.drawRect(QRectF(-size * 0.04, 0, size * 0.08, size * 0.4));
            p.restore();
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(215, 218, 225), size * 0.08));
        p.drawEllipse(QPointF(0, 0), size * 0.44, size * 0.44);
        p.setPen(QPen(QColor(40, 44, 52), 1.2));
        p.setBrush(QColor(180, 185, 195));
        p.drawEllipse(QPointF(0, 0), size * 0.1, size * 0.1);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            glow(p, QPointF(std::cos(a), std::sin(a)) * size * 0.44, 2, QColor(255, 230, 150), 0.5);
        }
    } else {
        p.rotate(-25);
        p.setBrush(ramp(QPointF(0, -size * 0.08), QPointF(0, size * 0.08), QColor(220, 222, 228), QColor(170, 175, 185),
                        QColor(110, 115, 125)));
        p.drawRoundedRect(QRectF(-size * 0.5, -size * 0.07, size, size * 0.14), 4, 4);
        p.drawRoundedRect(QRectF(-size * 0.07, -size * 0.35, size * 0.14, size * 0.7), 4, 4);
        p.setBrush(QColor(40, 70, 140));
        for (int side : {-1, 1})
            p.drawRect(QRectF(side * size * 0.15 - size * 0.12, -size * 0.25, size * 0.24, size * 0.12));
        glow(p, QPointF(size * 0.5, 0), 3, QColor(255, 80, 60), 0.5);
    }
    p.restore();
}

// A small crewed capsule with its service module, drifting.
void capsule(QPainter& p, QPointF c, double size, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(ramp(QPointF(0, -size * 0.2), QPointF(0, size * 0.2), QColor(235, 235, 238), QColor(190, 192, 198),
                    QColor(120, 122, 130)));
    p.drawRect(QRectF(-size * 0.5, -size * 0.18, size * 0.55, size * 0.36));
    QPolygonF cone{{size * 0.05, -size * 0.18},
                   {size * 0.45, -size * 0.06},
                   {size * 0.45, size * 0.06},
                   {size * 0.05, size * 0.18}};
    p.setBrush(QColor(200, 160, 90));
    p.drawPolygon(cone);
    p.setBrush(QColor(60, 60, 66));
    p.drawPolygon(QPolygonF{{-size * 0.5, -size * 0.1},
                            {-size * 0.62, -size * 0.16},
                            {-size * 0.62, size * 0.16},
                            {-size * 0.5, size * 0.1}});
    p.restore();
}

// A long ship of great voyages: a sphere at the head, a spine, engines at the tail.
void longShip(QPainter& p, QPointF c, double size, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(QColor(50, 52, 58), 1));
    p.setBrush(QColor(210, 212, 218));
    p.drawEllipse(QPointF(size * 0.42, 0), size * 0.08, size * 0.08);
    p.drawRect(QRectF(-size * 0.4, -size * 0.015, size * 0.76, size * 0.03));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(-size * 0.3 + i * size * 0.12, -size * 0.03, size * 0.06, size * 0.06));
    p.setBrush(QColor(170, 172, 180));
    p.drawRect(QRectF(-size * 0.5, -size * 0.05, size * 0.1, size * 0.1));
    glow(p, QPointF(-size * 0.52, 0), size * 0.04, QColor(120, 180, 255), 0.4);
    p.restore();
}

// An asteroid close by, lit from the upper left, with the named planet behind it.
void asteroidZone(QPainter& p, const QRectF& r, uint32_t seed, QColor colour, const char* behind) {
    deepSpace(p, r, seed, QColor(40, 40, 90), QColor(20, 50, 90), 0.15, 9);
    if (behind) farPlanet(p, r, behind, 0.18);
    Rng rng(seed);
    const double s = std::min(r.width(), r.height());
    asteroid(p, QPointF(r.width() * 0.42, r.height() * 0.58), s * 0.26, seed, colour, rng.range(0, 360));
    for (int i = 0; i < 5; ++i)
        asteroid(p, QPointF(rng.range(0, r.width()), rng.range(0, r.height())), rng.range(2, 6),
                 seed + 10 + uint32_t(i), shade(colour, 0.8), rng.range(0, 360));
}

// A moon close by with its planet large behind it.
void moonZone(QPainter& p, const QRectF& r, uint32_t seed, const PlanetStyle& moon, const char* behind,
              double behindScale = 0.34) {
    deepSpace(p, r, seed, QColor(40, 30, 80), QColor(20, 40, 90), 0.14, 9);
    farPlanet(p, r, behind, behindScale);
    const double s = std::min(r.width(), r.height());
    planet(p, QPointF(r.width() * 0.38, r.height() * 0.62), s * 0.2, moon);
}

void zoneScene(QPainter& p, const QRectF& r, int id) {
    const double s = std::min(r.width(), r.height());
    const QPointF mid(r.width() * 0.5, r.height() * 0.52);
    PlanetStyle tarsa = solarPlanet(QStringLiteral("Marte"));
    tarsa.base = QColor(180, 100, 60);
    tarsa.seed = 551;
    auto tarsaBehind = [&] { planet(p, QPointF(r.width() * 0.78, r.height() * 0.28), s * 0.24, tarsa); };
    switch (id) {
    case 400:  // the Earth large, the Moon beyond
        deepSpace(p, r, 400, QColor(30, 40, 110), QColor(60, 30, 90), 0.2, 9);
        planet(p, QPointF(r.width() * 0.72, r.height() * 0.62), s * 0.3, solarPlanet(QStringLiteral("Terra")));
        planet(p, QPointF(r.width() * 0.3, r.height() * 0.3), s * 0.05, solarPlanet(QStringLiteral("Lua")));
        break;
    case 401:  // the Moon close, the Earth small over its limb
        deepSpace(p, r, 401, QColor(30, 40, 100), QColor(40, 30, 70), 0.12, 9);
        planet(p, QPointF(r.width() * 0.5, r.height() * 1.05), s * 0.7, solarPlanet(QStringLiteral("Lua")));
        planet(p, QPointF(r.width() * 0.7, r.height() * 0.22), s * 0.08, solarPlanet(QStringLiteral("Terra")));
        break;
    case 402:  // a capsule drifting between the Earth and the Moon
        deepSpace(p, r, 402, QColor(30, 40, 110), QColor(40, 30, 80), 0.16, 9);
        planet(p, QPointF(r.width() * 0.85, r.height() * 0.75), s * 0.22, solarPlanet(QStringLiteral("Terra")));
        planet(p, QPointF(r.width() * 0.18, r.height() * 0.25), s * 0.09, solarPlanet(QStringLiteral("Lua")));
        capsule(p, QPointF(r.width() * 0.45, r.height() * 0.45), s * 0.16, -18);
        break;
    case 403:  // a wheel station over the Earth
        deepSpace(p, r, 403, QColor(30, 40, 110), QColor(50, 30, 90), 0.16, 9);
        planet(p, QPointF(r.width() * 0.5, r.height() * 1.15), s * 0.6, solarPlanet(QStringLiteral("Terra")));
        otherStation(p, QPointF(r.width() * 0.45, r.height() * 0.35), s * 0.3, 0);
        break;
    case 404:  // a long voyager over the Earth's limb
        deepSpace(p, r, 404, QColor(30, 40, 110), QColor(70, 30, 90), 0.18, 9);
        planet(p, QPointF(r.width() * 0.2, r.height() * 1.2), s * 0.75, solarPlanet(QStringLiteral("Terra")));
        longShip(p, QPointF(r.width() * 0.62, r.height() * 0.32), s * 0.5, -8);
        break;
    case 405: asteroidZone(p, r, 405, QColor(140, 120, 100), "Terra"); break;
    case 406: {  // VESTA: a large round asteroid with a crater at its pole
        deepSpace(p, r, 406, QColor(40, 40, 90), QColor(20, 50, 90), 0.14, 9);
        farPlanet(p, r, "Terra", 0.14);
        planet(p, mid, s * 0.3, moonStyle(QColor(150, 140, 125), 406));
        break;
    }
    case 407: asteroidZone(p, r, 407, QColor(150, 130, 105), "Terra"); break;
    case 408: asteroidZone(p, r, 408, QColor(125, 115, 105), "Terra"); break;
    case 450:  // MERCURIO by the Sun
        deepSpace(p, r, 450, QColor(90, 50, 30), QColor(60, 30, 20), 0.15, 7);
        sun(p, QPointF(r.width() * 0.05, r.height() * 0.1), s * 0.25);
        planet(p, QPointF(r.width() * 0.6, r.height() * 0.6), s * 0.24, solarPlanet(QStringLiteral("Mercurio")));
        break;
    case 500:
        deepSpace(p, r, 500, QColor(90, 60, 30), QColor(50, 30, 60), 0.15, 8);
        glow(p, QPointF(0, 0), s * 0.5, QColor(255, 220, 150, 80));
        planet(p, mid, s * 0.32, solarPlanet(QStringLiteral("Venus")));
        break;
    case 550:  // TARSA, the red world of the platform
        deepSpace(p, r, 550, QColor(110, 40, 30), QColor(40, 30, 80), 0.16, 9);
        planet(p, mid, s * 0.33, tarsa);
        break;
    case 551:
        deepSpace(p, r, 551, QColor(110, 40, 30), QColor(40, 30, 80), 0.12, 9);
        tarsaBehind();
        asteroid(p, QPointF(r.width() * 0.4, r.height() * 0.6), s * 0.22, 551, QColor(120, 105, 90), 20);
        break;
    case 552:  // DEIMOS: a small moon with the lights of a hidden platform
        deepSpace(p, r, 552, QColor(110, 40, 30), QColor(40, 30, 80), 0.12, 9);
        tarsaBehind();
        asteroid(p, QPointF(r.width() * 0.4, r.height() * 0.6), s * 0.2, 552, QColor(130, 118, 100), -30);
        platform(p, QPointF(r.width() * 0.42, r.height() * 0.47), s * 0.16, QColor(220, 40, 40));
        for (int i = 0; i < 4; ++i)
            glow(p, QPointF(r.width() * 0.33 + i * 11, r.height() * 0.6 + (i % 2) * 7), 3, QColor(255, 60, 40), 0.5);
        break;
    case 553: asteroidZone(p, r, 553, QColor(135, 115, 95), nullptr); break;
    case 554: asteroidZone(p, r, 554, QColor(150, 120, 90), nullptr); break;
    case 555: asteroidZone(p, r, 555, QColor(120, 110, 105), nullptr); break;
    case 556: asteroidZone(p, r, 556, QColor(145, 125, 110), nullptr); break;
    case 600:
        deepSpace(p, r, 600, QColor(90, 60, 40), QColor(40, 30, 80), 0.15, 9);
        planet(p, mid, s * 0.36, solarPlanet(QStringLiteral("Jupiter")));
        break;
    case 601: {  // AMALTHEA: a small red moon, elongated
        deepSpace(p, r, 601, QColor(90, 60, 40), QColor(40, 30, 80), 0.12, 9);
        farPlanet(p, r, "Jupiter", 0.36);
        asteroid(p, QPointF(r.width() * 0.38, r.height() * 0.62), s * 0.16, 601, QColor(170, 90, 60), 40);
        break;
    }
    case 602: {  // IO: yellow, sulphurous
        PlanetStyle io = moonStyle(QColor(220, 190, 80), 602);
        io.dark = QColor(150, 90, 30);
        moonZone(p, r, 602, io, "Jupiter");
        break;
    }
    case 603: {  // EUROPA: ice with dark cracks
        PlanetStyle eu = moonStyle(QColor(225, 215, 200), 603, false);
        eu.bands = 2;
        eu.bandTurbulence = 0.9;
        eu.dark = QColor(150, 110, 80);
        moonZone(p, r, 603, eu, "Jupiter");
        break;
    }
    case 604: moonZone(p, r, 604, moonStyle(QColor(150, 140, 125), 604), "Jupiter"); break;
    case 605: moonZone(p, r, 605, moonStyle(QColor(105, 95, 85), 605), "Jupiter"); break;
    case 650:
        deepSpace(p, r, 650, QColor(80, 70, 40), QColor(40, 30, 80), 0.15, 9);
        planet(p, mid, s * 0.26, solarPlanet(QStringLiteral("Saturno")));
        break;
    case 651: asteroidZone(p, r, 651, QColor(175, 165, 150), "Saturno"); break;
    case 652: asteroidZone(p, r, 652, QColor(165, 160, 150), "Saturno"); break;
    case 653: asteroidZone(p, r, 653, QColor(170, 165, 155), "Saturno"); break;
    case 654: moonZone(p, r, 654, moonStyle(QColor(215, 215, 210), 654), "Saturno", 0.26); break;
    case 655: moonZone(p, r, 655, moonStyle(QColor(195, 192, 188), 655), "Saturno", 0.26); break;
    case 700:
        deepSpace(p, r, 700, QColor(30, 80, 100), QColor(30, 40, 90), 0.18, 9);
        planet(p, QPointF(r.width() * 0.6, r.height() * 0.5), s * 0.3, solarPlanet(QStringLiteral("Urano")));
        break;
    case 750:
        deepSpace(p, r, 750, QColor(20, 40, 120), QColor(30, 30, 80), 0.16, 9);
        planet(p, mid, s * 0.3, solarPlanet(QStringLiteral("Neptuno")));
        break;
    case 800:  // PLUTÃO, far and cold, its moon beside it
        deepSpace(p, r, 800, QColor(40, 40, 60), QColor(20, 20, 40), 0.1, 11);
        planet(p, mid, s * 0.2, solarPlanet(QStringLiteral("Plutao")));
        planet(p, mid + QPointF(s * 0.32, -s * 0.18), s * 0.09, moonStyle(QColor(150, 145, 140), 801));
        break;
    default: deepSpace(p, r, uint32_t(id)); break;
    }
}

// ---- The jump and the sector exit ----------------------------------------------------------------

// The tunnel of the jump: coloured rings falling into a bright core, swept by the arms of a
// swirl; open in 0..1, the swirl's turn in degrees, flicker the light (1 full).
void tunnel(QPainter& p, const QRectF& r, double open, double turn, double flicker) {
    spaceBackground(p, r, QColor(2, 2, 12), QColor(8, 4, 24));
    starfield(p, r, 1057, 7, 1.0 - open * 0.7);
    const QPointF c = r.center();
    const double R = std::hypot(r.width(), r.height()) * 0.5 * open;
    const double t0 = qDegreesToRadians(turn);
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 14; i >= 1; --i) {
        const double f = std::pow(i / 14.0, 1.6);
        // the tunnel bends a little as it turns
        const QPointF centre = c + QPointF(std::sin(t0 + f * 3) * R * 0.06 * f, std::cos(t0 + f * 2) * R * 0.04 * f);
        const int hue = int(std::fmod(190 + 22 * i + turn * 0.6, 360));
        p.setPen(QPen(QColor::fromHsv(hue, 170, 255, int((50 + 170 * (1 - f)) * flicker)), 1 + 6 * f));
        p.drawEllipse(centre, R * f, R * f * 0.78);
    }
    for (int j = 0; j < 6; ++j) {
        QPainterPath arm;
        for (int k = 0; k <= 40; ++k) {
            const double t = k / 40.0;
            const double a = t0 + j * M_PI / 3 + t * 3.2;
            const QPointF pt = c + QPointF(std::cos(a), std::sin(a) * 0.78) * (R * (0.06 + 0.94 * t * t));
            if (k == 0)
                arm.moveTo(pt);
            else
                arm.lineTo(pt);
        }
        p.setPen(QPen(QColor(220, 235, 255, int(130 * flicker)), 1.6));
        p.drawPath(arm);
    }
    p.restore();
    glow(p, c, 10 + R * 0.25, QColor(235, 245, 255, int(110 + 140 * flicker)), 0.35);
}

void jumpFrame(QPainter& p, const QRectF& r, int id) {
    const int k = id - 1057;  // 0..21
    if (k <= 13) {
        tunnel(p, r, 0.1 + 0.9 * k / 13.0, k * 14.0, 0.6 + 0.4 * k / 13.0);
    } else if (k <= 17) {
        const double flick[] = {1.0, 0.55, 0.85, 0.4};
        tunnel(p, r, 1.0, k * 14.0, flick[k - 14]);
    } else if (k <= 20) {
        tunnel(p, r, 1.0 - 0.3 * (k - 17), k * 14.0, 0.8);
    } else {
        // the way out: a white flash over the stars of the place ahead
        spaceBackground(p, r);
        starfield(p, r, 1078, 10);
        QRadialGradient flash(r.center(), std::max(r.width(), r.height()) * 0.6);
        flash.setColorAt(0, QColor(255, 255, 255, 240));
        flash.setColorAt(0.35, QColor(220, 235, 255, 170));
        flash.setColorAt(1, QColor(160, 190, 255, 0));
        p.fillRect(r, flash);
    }
}

// Leaving a sector: the stars stream from the centre, faster and longer at each frame.
void exitFrame(QPainter& p, const QRectF& r, int id) {
    const int k = id - 1267;  // 0..9
    spaceBackground(p, r, QColor(2, 3, 12), QColor(6, 6, 22));
    Rng rng(1267);
    const QPointF c = r.center();
    const double R = std::hypot(r.width(), r.height()) * 0.5;
    for (int i = 0; i < 120; ++i) {
        const double a = rng.range(0, 2 * M_PI);
        const double d0 = rng.range(0.05, 1.0);
        const double d = std::fmod(d0 + k * 0.06, 1.0) * R;
        const double len = (4 + k * 5) * (0.3 + d / R);
        QColor col = mix(QColor(200, 220, 255), QColor(255, 235, 200), rng.uniform());
        col.setAlpha(int(100 + 150 * d / R));
        p.setPen(QPen(col, 1 + d / R));
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(c + dir * d, c + dir * (d + len));
    }
    glow(p, c, 10 + k * 2, QColor(200, 220, 255, 150), 0.4);
}

// ---- The solar chart ---------------------------------------------------------------------------------

struct ChartPlanet {
    const char* label;
    const char* style;
    QPointF at;  // pixels on the 322-pixel chart: the markers' places
    double r;
};
// Each where the chart's marker goes for that zone (the marker's place, 15 twips a pixel, less
// the chart's own place in its panel, plus half the marker).
const ChartPlanet kChart[] = {
    {"MERCURIO", "Mercurio", {182.5, 178.5}, 3}, {"VENUS", "Venus", {129.5, 129.5}, 4},
    {"TERRA", "Terra", {218.5, 151.5}, 4.5},     {"TARSA", "Marte", {226.5, 199.5}, 4},
    {"JUPITER", "Jupiter", {155.5, 73.5}, 8},    {"SATURNO", "Saturno", {198.5, 63.5}, 7},
    {"URANO", "Urano", {258.5, 236.5}, 6},       {"NEPTUNO", "Neptuno", {243.5, 271.5}, 6},
    {"PLUTÃO", "Plutao", {123.5, 307.5}, 3},
};
const QPointF kSun(158.5, 164.5);

QImage chart(bool lit) {
    return paint({322, 322}, Qt::black, [&](QPainter& p) {
        const QRectF r(0, 0, 322, 322);
        spaceBackground(p, r, QColor(2, 4, 14), QColor(4, 6, 20));
        starfield(p, r, 1080, 4, lit ? 0.8 : 0.4);
        // a faint grid, as on a navigator's screen
        p.setPen(QPen(QColor(60, 120, 200, lit ? 40 : 25), 1));
        for (int x = 0; x <= 322; x += 23) p.drawLine(QPointF(x, 0), QPointF(x, 322));
        for (int y = 0; y <= 322; y += 23) p.drawLine(QPointF(0, y), QPointF(322, y));
        for (const ChartPlanet& c : kChart) {
            const double d = std::hypot(c.at.x() - kSun.x(), c.at.y() - kSun.y());
            p.setPen(QPen(lit ? QColor(90, 170, 255, 120) : QColor(90, 110, 140, 70), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(kSun, d, d);
        }
        if (lit)
            sun(p, kSun, 7);
        else
            glow(p, kSun, 8, QColor(200, 170, 110, 160), 0.4);
        // the Moon and the asteroids near the Earth share one place on the chart
        const QPointF lua(192.5, 142.5);
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? QColor(200, 200, 195) : QColor(100, 100, 100));
        p.drawEllipse(lua, 1.8, 1.8);
        for (const ChartPlanet& c : kChart) {
            if (lit) {
                PlanetStyle st = solarPlanet(QString::fromLatin1(c.style));
                st.rings = false;
                planet(p, c.at, c.r, st);
            } else {
                p.setBrush(QColor(110, 120, 140));
                p.drawEllipse(c.at, c.r * 0.7, c.r * 0.7);
            }
            if (!lit) continue;
            p.setFont(narrow(8.5, true));
            QRectF label(c.at.x() - 40, c.at.y() + c.r + 1, 80, 11);
            if (label.bottom() > 321) label.moveBottom(c.at.y() - c.r - 1);
            outlinedText(p, label, Qt::AlignCenter, QString::fromUtf8(c.label), narrow(8.5, true),
                         QColor(190, 230, 255), QColor(0, 0, 0), 1.5);
        }
        if (lit)
            outlinedText(p, QRectF(6, 4, 200, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MAPA SOLAR"),
                         sans(10, true), QColor(255, 220, 120), QColor(0, 0, 0), 1.5);
        p.setPen(QPen(lit ? QColor(80, 180, 255) : QColor(70, 80, 100), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    });
}

QImage marker() {
    return paint({33, 33}, Qt::transparent, [](QPainter& p) {
        const QPointF c(16.5, 16.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 160), 4));
        p.drawEllipse(c, 11, 11);
        p.setPen(QPen(QColor(255, 70, 60), 2));
        p.drawEllipse(c, 11, 11);
        for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
            p.drawLine(c + d * 7, c + d * 15);
    });
}

QImage chartPanel() {
    return paint({332, 366}, Qt::black, [](QPainter& p) {
        const QRectF r(0, 0, 332, 366);
        metalPanel(p, r, QColor(70, 78, 94), true);
        p.fillRect(QRectF(4, 3, 324, 324), QColor(4, 6, 12));
        p.setFont(sans(9, true));
        p.setPen(QColor(190, 205, 220));
        p.drawText(QRectF(10, 333, 200, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("NAV - SIST. SOLAR"));
    });
}

}  // namespace

ORX_PICTURES(places) {
    // the numbered sectors, in the order their numbers draw them
    int n = 0;
    for (int id = 62; id <= 79; ++id) {
        const int sector = ++n;
        const bool large = id == 78;
        art::addPicture(id, PictureKind::Bitmap, large ? kLarge : kSmallSector, [sector, large] {
            return opaque(large ? kLarge : kSmallSector,
                          [sector](QPainter& p, const QRectF& r) { sectorScene(p, r, sector); });
        });
    }
    for (int id = 150; id <= 166; ++id) {
        const int sector = ++n;
        const bool large = id == 154 || id == 158 || id == 160 || id == 161 || id == 166;
        art::addPicture(id, PictureKind::Bitmap, large ? kLarge : kSmallSector, [sector, large] {
            return opaque(large ? kLarge : kSmallSector,
                          [sector](QPainter& p, const QRectF& r) { sectorScene(p, r, sector); });
        });
    }
    for (int id = 1141; id <= 1160; ++id) {
        const bool large = (id >= 1142 && id <= 1145) || id == 1147 || (id >= 1149 && id <= 1151);
        const QSize size = large ? kLarge : kSmallDeep;
        art::addPicture(id, PictureKind::Bitmap, size, [id, size] {
            return opaque(size, [id](QPainter& p, const QRectF& r) { deepSpaceScene(p, r, id - 1140); });
        });
    }
    const int zones[] = {400, 401, 402, 403, 404, 405, 406, 407, 408, 450, 500, 550, 551, 552, 553, 554, 555,
                         556, 600, 601, 602, 603, 604, 605, 650, 651, 652, 653, 654, 655, 700, 750, 800};
    for (int id : zones) {
        const bool large = id == 400 || id == 402 || id == 404 || id == 700;
        const QSize size = large ? kLarge : kSmallZone;
        art::addPicture(id, PictureKind::Bitmap, size, [id, size] {
            return opaque(size, [id](QPainter& p, const QRectF& r) { zoneScene(p, r, id); });
        });
    }
    for (int id = 1057; id <= 1078; ++id)
        art::addPicture(id, PictureKind::Bitmap, kFrame,
                        [id] { return opaque(kFrame, [id](QPainter& p, const QRectF& r) { jumpFrame(p, r, id); }); });
    for (int id = 1267; id <= 1276; ++id)
        art::addPicture(id, PictureKind::Bitmap, kFrame,
                        [id] { return opaque(kFrame, [id](QPainter& p, const QRectF& r) { exitFrame(p, r, id); }); });
    art::addPicture(1080, PictureKind::Bitmap, {322, 322}, [] { return chart(true); });
    art::addNamedPicture("RotasNavegacao/ImageMapaSolar", PictureKind::Window, {322, 322}, [] { return chart(false); });
    art::addNamedPicture("RotasNavegacao/Rota", PictureKind::Window, {33, 33}, marker);
    art::addNamedPicture("RotasNavegacao/FechaMapa", PictureKind::Window, {55, 29}, [] {
        return glyphFace({55, 29}, QColor(70, 78, 94), [](QPainter& p, const QRectF& in) {
            const QPointF c = in.center();
            p.setPen(QPen(QColor(255, 120, 100), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
            p.drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
        });
    });
    art::addNamedPicture("RotasNavegacao/SSPanelMapaSolar", PictureKind::Window, {332, 366}, chartPanel);
}
