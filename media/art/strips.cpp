// The footer display's picture strips (TirasGrafico): nine animation cells each, 3 x 3, played
// cell by cell in the flight screen's PicTab.
//
// Strips, 582x420 each (cells of 194x140, left to right, top to bottom):
//   1429 mineral asteroid collected by a tractor beam    1430 extractor drilling an asteroid
//   1431 blocking asteroid closing in, red warning       1432 solar wind streaming onto panels
//   1434 survival kit with a blinking beacon             1435 capsule tumbling
//   1436 conductor portal swirling                       1437 ship in distress sending SOS
//   1438 another ship on the radar, coming closer        1439 medical kit turning
//   1440 hyperspace energy field crackling               1441 default: scanner sweep of the sector
//   1443 cosmic portal jump: the warp tunnel             1446 a galaxy being born
//   1448 the five reserve gauges rising and falling      1451 the clock creeping towards lunch
//   1452 a canister turning
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// Size of one cell in pixels. The registration below multiplies it by three each way for the sheet
// size (582 x 420) and also hands it to strip3x3. The drawing cases use fixed pixel offsets fitted
// to 194 x 140, so changing this means revisiting them.
const QSize kCell(194, 140);

// Writes the label in a 14 px band that ends 2 px above the cell's bottom edge. Cases call it last
// so the text lies over the artwork. It leaves its font and pen set on the painter, so code that
// draws afterwards has to set its own.
void caption(QPainter& p, const QRectF& c, const QString& text, QColor colour = QColor(120, 230, 255))
{
    p.setFont(sans(10, true));
    p.setPen(colour);
    p.drawText(QRectF(c.left(), c.bottom() - 16, c.width(), 14), Qt::AlignCenter, text);
}

// Paints the backdrop, so it has to come before anything else in a cell. Callers pass the picture
// id as seed and never the cell number, which keeps the star layer independent of the animation.
void space(QPainter& p, const QRectF& c, uint32_t seed)
{
    spaceBackground(p, c);
    starfield(p, c, seed, 10);
}

// Paints cell k of picture id inside c. Positions are taken from c or its centre m, so the same
// code works wherever the cell lies in the sheet. Later shapes cover earlier ones, and pen and
// brush carry over from one step to the next, which is why most steps set both before drawing.
void drawCell(QPainter& p, int id, const QRectF& c, int k)
{
    const QPointF m = c.center();
    // Runs from 0 to 8/9 and never reaches 1. A motion with period 1 in t therefore steps evenly
    // from the last cell back to the first, without showing the same pose twice.
    const double t = k / 9.0;   // phase through the strip
    switch (id) {
    case 1429: {
        space(p, c, 1429);
        asteroid(p, m + QPointF(28, -8), 34, 14290, QColor(140, 110, 90), k * 40);
        for (int i = 0; i < 4; ++i) {
            // Nine steps of 0.7 make 6.3 radians, almost exactly a full circle, so the sparkles
            // circle the rock once per strip. Their size cycles through 5, 7 and 9.
            double a = k * 0.7 + i * 1.6;
            sparkle(p, m + QPointF(28 + std::cos(a) * 22, -8 + std::sin(a) * 16), 5 + (k + i) % 3 * 2, QColor(180, 140, 255));
        }
        ship(p, c.topLeft() + QPointF(34, 110), 44, -20, QColor(200, 205, 215), false);
        // the tractor beam pulses between ship and rock
        QPolygonF beam{c.topLeft() + QPointF(50, 104), m + QPointF(16, 10), m + QPointF(26, -20), c.topLeft() + QPointF(54, 96)};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 255, 200, 40 + 20 * (k % 3)));
        p.drawPolygon(beam);
        caption(p, c, QStringLiteral("RECOLHA DE MINERAIS"));
        break;
    }
    case 1430: {
        space(p, c, 1430);
        asteroid(p, m + QPointF(-10, -8), 42, 14300, QColor(120, 105, 95), 10);
        // extractor clamped on the rock, its drill turning
        QPointF d = m + QPointF(34, -30);
        p.setPen(QPen(QColor(40, 40, 50), 1));
        p.setBrush(QColor(230, 160, 40));
        p.drawRect(QRectF(d.x() - 8, d.y() - 8, 16, 16));
        // The drill is drawn around its own origin so that it turns about its mounting point.
        // Without the restore, the sparks and progress bar below would be shifted and rotated too.
        p.save();
        p.translate(d + QPointF(-10, 10));
        p.rotate(45 + k * 20);
        p.setBrush(QColor(200, 205, 215));
        p.drawPolygon(QPolygonF{QPointF(-4, 0), QPointF(4, 0), QPointF(0, 14)});
        p.restore();
        for (int i = 0; i < 5; ++i) {
            // Scatters the sparks by integer degrees instead of a random generator, so a given
            // cell always looks the same. For k = 8 and i = 4 this is 580 % 360 = 220 degrees, at
            // radius 6 + 4 * 2 = 14.
            double a = (k * 37 + i * 71) % 360;
            sparkle(p, d + QPointF(-14, 14) + QPointF(std::cos(qDegreesToRadians(a)), std::sin(qDegreesToRadians(a))) * (6 + i * 2), 3, QColor(255, 220, 120));
        }
        // progress of the extraction
        QRectF bar(c.left() + 20, c.bottom() - 30, c.width() - 40, 8);
        p.setPen(QPen(QColor(120, 230, 255), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bar);
        // Uses k + 1 so the first cell already shows some progress and the last one is full: the
        // 152 px interior is filled by about 17 px at k = 0 and completely at k = 8.
        p.fillRect(QRectF(bar.left() + 1, bar.top() + 1, (bar.width() - 2) * (k + 1) / 9.0, bar.height() - 2), QColor(90, 220, 120));
        caption(p, c, QStringLiteral("EXTRACÇÃO"));
        break;
    }
    case 1431: {
        space(p, c, 1431);
        // Grows from 18 to 66, just under half the cell height of 70.
        double r = 18 + k * 6;
        asteroid(p, m, r, 14310, QColor(100, 90, 85), k * 8);
        if (k % 2 == 0) {
            p.setPen(QPen(QColor(255, 40, 30), 4));
            p.setBrush(Qt::NoBrush);
            // The 4 px pen is centred on the outline, so an inset of 3 keeps the stroke between 1
            // and 5 px inside the cell.
            p.drawRect(c.adjusted(3, 3, -3, -3));
        }
        caption(p, c, QStringLiteral("PERIGO - ASTERÓIDE"), QColor(255, 90, 70));
        break;
    }
    case 1432: {
        space(p, c, 1432);
        sun(p, c.topLeft() + QPointF(10, 30), 26);
        for (int w = 0; w < 5; ++w) {
            QPainterPath wave;
            double y0 = c.top() + 22 + w * 18;
            wave.moveTo(c.left() + 30, y0);
            for (int x = 30; x <= int(c.width()); x += 4) {
                // Subtracting the phase moves the crests to the right, away from the sun, by 0.7 /
                // 0.08 = 8.75 px per cell. Nine steps come to about one period, so the flow
                // repeats smoothly. Adding w staggers the five waves.
                double yy = y0 + 6 * std::sin(x * 0.08 - k * 0.7 + w);
                wave.lineTo(c.left() + x, yy);
            }
            p.setPen(QPen(QColor(255, 220, 120, 170), 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
        }
        // the ship's solar panels catching it
        QRectF panel(c.right() - 60, c.top() + 40, 40, 50);
        p.setPen(QPen(QColor(150, 160, 180), 1));
        p.setBrush(QColor(30, 60, 150));
        p.drawRect(panel);
        for (int i = 1; i < 4; ++i) p.drawLine(QPointF(panel.left(), panel.top() + i * 12.5), QPointF(panel.right(), panel.top() + i * 12.5));
        glow(p, panel.center(), 20 + 3 * (k % 3), QColor(255, 240, 150, 90));
        caption(p, c, QStringLiteral("VENTO SOLAR - ENERGIA"), QColor(255, 220, 120));
        break;
    }
    case 1434: {
        space(p, c, 1434);
        p.save();
        p.translate(m + QPointF(0, -6));
        // Rocks around -10 degrees, not around upright: about +9.7 at k = 2 and -29.7 at k = 7.
        p.rotate(-10 + 20 * std::sin(t * 2 * M_PI));
        crate(p, QRectF(-30, -26, 60, 52), QColor(230, 120, 30), [](QPainter& q, const QRectF& f) {
            q.setPen(QPen(QColor(255, 255, 255), 2));
            q.drawLine(QPointF(f.left(), f.center().y()), QPointF(f.right(), f.center().y()));
            q.drawLine(QPointF(f.center().x(), f.top()), QPointF(f.center().x(), f.bottom()));
        });
        p.restore();
        // Drawn after the restore, so the beacon stays in place while the crate rocks beneath it.
        // It is lit in even cells.
        if (k % 2 == 0) glow(p, m + QPointF(20, -34), 12, QColor(255, 60, 40, 230));
        caption(p, c, QStringLiteral("KIT DE SOBREVIVÊNCIA"));
        break;
    }
    case 1435: {
        space(p, c, 1435);
        // Both turning values advance by 40 per cell, completing 360 over the nine cells. Picture
        // 1452 holds the first of them at -12 and changes just the second.
        canister(p, m + QPointF(0, -8), 90, k * 40, k * 40, QColor(200, 200, 210), QColor(60, 140, 230));
        caption(p, c, QStringLiteral("CÁPSULA ENCONTRADA"));
        break;
    }
    case 1436:
    // The two portal pictures share the plain background and then branch on id. Only 1436 adds a
    // starfield, since the streaks of 1443 take its place.
    case 1443: {
        spaceBackground(p, c);
        if (id == 1436) {
            starfield(p, c, 1436, 8);
            // a swirling ring: the portal's arms turn a ninth each cell
            for (int arm = 0; arm < 4; ++arm) {
                QPainterPath s;
                for (int i = 0; i <= 40; ++i) {
                    // The three terms are the arm's quarter turn, the 40 degree step per cell, and
                    // the winding along the arm. Each arm winds 4.8 radians while its radius grows
                    // from 8 to 56, flattened vertically by 0.7.
                    double a = arm * M_PI / 2 + k * 2 * M_PI / 9 + i * 0.12;
                    double rr = 8 + i * 1.2;
                    QPointF q = m + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.7);
                    if (i == 0) s.moveTo(q);
                    else s.lineTo(q);
                }
                p.setPen(QPen(QColor(140, 100, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                p.drawPath(s);
            }
            glow(p, m, 24, QColor(200, 180, 255, 200));
            caption(p, c, QStringLiteral("PORTAL CONDUTOR"), QColor(200, 170, 255));
        } else {
            // streaks rushing outwards from the centre: the jump through the portal
            Rng rng(1443);
            for (int i = 0; i < 70; ++i) {
                double a = rng.range(0, 2 * M_PI), d0 = rng.range(0, 1);
                // Wraps a streak back to the centre once it has gone the full distance. With d0 =
                // 0.5 and k = 5 the sum 1.056 becomes 0.056, so its inner end restarts about 16 px
                // from the middle. Length, width and opacity all grow with d.
                double d = std::fmod(d0 + t, 1.0);
                QPointF dir(std::cos(a), std::sin(a));
                QPointF p0 = m + dir * (10 + d * 110), p1 = m + dir * (10 + d * 110 + 8 + d * 40);
                p.setPen(QPen(QColor(180, 220, 255, int(80 + 170 * d)), 1 + d * 2));
                p.drawLine(p0, p1);
            }
            glow(p, m, 20 + k * 3, QColor(255, 255, 255, 200));
            caption(p, c, QStringLiteral("SALTO CÓSMICO"), QColor(200, 230, 255));
        }
        break;
    }
    case 1437: {
        space(p, c, 1437);
        ship(p, m + QPointF(-20, 0), 80, 15 + k * 3, QColor(170, 160, 150), false);
        if (k % 2 == 0) glow(p, m + QPointF(-4, -14), 8, QColor(255, 40, 30, 240));
        for (int i = 0; i < 3; ++i) {
            // Three signal rings run 24 px apart and wrap from radius 84 back to 20. At k = 4 the
            // radii are 52, 76 and 28. The fade below depends on this range: alpha goes from 180
            // down to 52 and so stays valid.
            double rr = 20 + ((k + i * 3) % 9) * 8;
            p.setPen(QPen(QColor(255, 90, 70, 220 - int(rr) * 2), 2));
            p.setBrush(Qt::NoBrush);
            // Qt measures arc angles in sixteenths of a degree, so this is an 80 degree arc
            // centred on the right-hand side.
            p.drawArc(QRectF(m.x() + 10 - rr, m.y() - 14 - rr, rr * 2, rr * 2), -40 * 16, 80 * 16);
        }
        p.setFont(sans(18, true));
        p.setPen(k % 2 ? QColor(255, 80, 60) : QColor(255, 200, 180));
        p.drawText(QRectF(c.right() - 62, c.top() + 8, 56, 24), Qt::AlignCenter, QStringLiteral("SOS"));
        caption(p, c, QStringLiteral("NAVE EM PERIGO"), QColor(255, 120, 100));
        break;
    }
    case 1438: {
        p.fillRect(c, QColor(2, 12, 6));
        QPointF rc = m + QPointF(-40, -6);
        double R = 52;
        p.setPen(QPen(QColor(40, 160, 70), 1));
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i <= 3; ++i) p.drawEllipse(rc, R * i / 3, R * i / 3);
        p.drawLine(rc - QPointF(R, 0), rc + QPointF(R, 0));
        p.drawLine(rc - QPointF(0, R), rc + QPointF(0, R));
        // Subtracting 90 starts the sweep at the top. Since y grows downwards, larger angles turn
        // it clockwise, 40 degrees per cell.
        double a = qDegreesToRadians(k * 40.0 - 90);
        p.setPen(QPen(QColor(160, 255, 170), 2));
        p.drawLine(rc, rc + QPointF(std::cos(a), std::sin(a)) * R);
        // The offset equals (10 - k) * (4, -3), so the blip keeps its bearing while its distance
        // falls from 50, just inside the 52 px dial, to 10.
        QPointF blip = rc + QPointF(40 - k * 4, -30 + k * 3);
        glow(p, blip, 6, QColor(255, 200, 80, 240));
        otherShip(p, m + QPointF(52, -8), 40 + k * 2, 180);
        caption(p, c, QStringLiteral("NAVE DETECTADA"), QColor(255, 200, 100));
        break;
    }
    case 1439: {
        space(p, c, 1439);
        // the kit turns: its front narrows and widens as it spins
        double w = 70 * std::abs(std::cos(t * M_PI * 2)) + 14;
        QRectF box(m.x() - w / 2, m.y() - 34, w, 56);
        p.setPen(QPen(QColor(120, 120, 130), 1));
        p.setBrush(QColor(245, 245, 245));
        p.drawRoundedRect(box, 5, 5);
        p.setBrush(QColor(200, 200, 205));
        p.drawRect(QRectF(m.x() - 10, box.top() - 6, 20, 6));
        if (w > 30) medicalCross(p, QRectF(m.x() - w * 0.3, m.y() - 24, w * 0.6, 36));
        // heartbeat line along the bottom
        p.setPen(QPen(QColor(90, 255, 120), 1.5));
        QPolygonF ecg;
        for (int x = 0; x <= int(c.width()); x += 2) {
            double ph = std::fmod(x / 60.0 + t, 1.0);
            // Each 60 px beat has a 3 px spike up followed by a 3 px dip; negative y points up.
            // The x step of 2 is small enough to hit both, while a coarser step could miss them.
            // Adding t shifts the trace left by 60 / 9 px per cell.
            double y = ph > 0.45 && ph < 0.5 ? -10 : ph > 0.5 && ph < 0.55 ? 8 : 0;
            ecg << QPointF(c.left() + x, c.bottom() - 26 + y);
        }
        p.drawPolyline(ecg);
        caption(p, c, QStringLiteral("KIT MÉDICO"), QColor(255, 120, 120));
        break;
    }
    case 1440: {
        p.fillRect(c, QColor(8, 4, 20));
        starfield(p, c, 1440, 6);
        glow(p, m, 60, QColor(140, 80, 255, 90));
        // Here the seed does include k, unlike the jump streaks, so each cell gets new bolts and
        // the field flickers, yet redrawing a cell gives the same picture.
        Rng rng(14400 + k);
        for (int b = 0; b < 5; ++b) {
            QPainterPath bolt;
            QPointF q = m;
            bolt.moveTo(q);
            double a = rng.range(0, 2 * M_PI);
            for (int i = 0; i < 7; ++i) {
                // The heading changes by at most 0.7 radians from the previous segment, which
                // gives a jagged bolt that still travels outwards. Seven segments of 8 to 14 px
                // take it at most 98 px from the centre.
                a += rng.range(-0.7, 0.7);
                q += QPointF(std::cos(a), std::sin(a)) * rng.range(8, 14);
                bolt.lineTo(q);
            }
            // The same path is stroked twice: a wide translucent halo first, then a thin bright
            // core, which has to come second to stay visible.
            p.setPen(QPen(QColor(170, 130, 255, 120), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(bolt);
            p.setPen(QPen(QColor(240, 230, 255), 1.5));
            p.drawPath(bolt);
        }
        glow(p, m, 12, QColor(255, 255, 255, 230));
        caption(p, c, QStringLiteral("CAMPO HIPER-ESPAÇO"), QColor(200, 170, 255));
        break;
    }
    case 1441: {
        p.fillRect(c, QColor(2, 10, 16));
        p.setPen(QPen(QColor(30, 100, 140, 120), 1));
        for (double x = c.left() + 16; x < c.right(); x += 16) p.drawLine(QPointF(x, c.top()), QPointF(x, c.bottom()));
        for (double y = c.top() + 16; y < c.bottom(); y += 16) p.drawLine(QPointF(c.left(), y), QPointF(c.right(), y));
        starfield(p, c, 1441, 5, 0.7);
        // the scan line sweeps the sector from left to right
        double x = c.left() + c.width() * (k + 0.5) / 9.0;
        // Gradient points are in painter coordinates, not relative to the filled rectangle, so
        // they must follow x. The trail fades in over 40 px up to the line.
        QLinearGradient g(x - 40, 0, x, 0);
        g.setColorAt(0, QColor(80, 220, 255, 0));
        g.setColorAt(1, QColor(80, 220, 255, 110));
        p.fillRect(QRectF(x - 40, c.top(), 40, c.height()), g);
        p.setPen(QPen(QColor(160, 240, 255), 1.5));
        p.drawLine(QPointF(x, c.top()), QPointF(x, c.bottom()));
        caption(p, c, QStringLiteral("VARRIMENTO DO SECTOR"));
        break;
    }
    case 1446: {
        spaceBackground(p, c);
        starfield(p, c, 1446, 6);
        // Ends at exactly 1 in the last cell, so the galaxy's size argument goes from about 25 to
        // 60. This is one-way growth, not a loop.
        double grow = 0.35 + 0.65 * (k + 1) / 9.0;
        galaxy(p, m + QPointF(0, -6), 60 * grow, 0.55, k * 12.0, QColor(255, 230, 180), QColor(140, 170, 255), 1446, 3);
        // The first cell has no sparkles and each later cell adds one. Positions depend on i
        // alone, so those already shown stay where they are.
        for (int i = 0; i < k; ++i) sparkle(p, c.topLeft() + QPointF(20 + i * 19, 20 + (i * 37) % 80), 5, QColor(255, 240, 200));
        caption(p, c, QStringLiteral("O UNIVERSO"), QColor(255, 230, 160));
        break;
    }
    case 1448: {
        p.fillRect(c, QColor(6, 10, 18));
        const QColor colours[] = {QColor(250, 220, 60), QColor(200, 150, 100), QColor(120, 200, 255), QColor(80, 140, 255),
                                  QColor(120, 220, 120)};
        const char* names[] = {"PS", "SRM", "SV1", "SV2", "SV3"};
        for (int i = 0; i < 5; ++i) {
            // Levels are fractions of the tube's inner height and swing between 0.1 and 0.9; the
            // 1.3 offset keeps the gauges out of step. The low one replaces this with 0.05 to 0.25
            // and turns red in odd cells.
            double level = 0.5 + 0.4 * std::sin(t * 2 * M_PI + i * 1.3);
            if (i == 2) level = 0.15 + 0.1 * std::sin(t * 2 * M_PI);   // one reserve runs low
            QRectF col(c.left() + 18 + i * 34, c.top() + 14, 22, 92);
            p.setPen(QPen(QColor(80, 90, 110), 1));
            p.setBrush(QColor(14, 18, 26));
            p.drawRect(col);
            QColor lc = i == 2 && k % 2 ? QColor(255, 60, 40) : colours[i];
            // Filled from the bottom up, so the top edge is derived from the level. The interior
            // is 88 px high, so a level of 0.5 gives a 44 px bar.
            p.fillRect(QRectF(col.left() + 2, col.bottom() - 2 - (col.height() - 4) * level, col.width() - 4, (col.height() - 4) * level), lc);
            p.setFont(sans(8, true));
            p.setPen(QColor(200, 210, 225));
            p.drawText(QRectF(col.left() - 6, col.bottom() + 1, col.width() + 12, 12), Qt::AlignCenter, QString::fromLatin1(names[i]));
        }
        caption(p, c, QStringLiteral("STOCKS DA NAVE"), QColor(255, 210, 90));
        break;
    }
    case 1451: {
        p.fillRect(c, QColor(30, 24, 18));
        QPointF cc = m + QPointF(-36, -8);
        p.setPen(QPen(QColor(60, 50, 40), 2));
        p.setBrush(QColor(245, 240, 225));
        p.drawEllipse(cc, 40, 40);
        p.setPen(QPen(QColor(60, 50, 40), 1.5));
        for (int i = 0; i < 12; ++i) {
            double a = 2 * M_PI * i / 12;
            p.drawLine(cc + QPointF(std::cos(a), std::sin(a)) * 33, cc + QPointF(std::cos(a), std::sin(a)) * 38);
        }
        // the minute hand creeps, the hour hand sits just before twelve
        double minute = qDegreesToRadians(-90 + 270 + k * 8.0);
        double hour = qDegreesToRadians(-90 - 15 + k * 0.7);
        p.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(cc, cc + QPointF(std::cos(hour), std::sin(hour)) * 20);
        p.setPen(QPen(QColor(200, 40, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(cc, cc + QPointF(std::cos(minute), std::sin(minute)) * 32);
        // an empty plate with knife and fork waiting
        QPointF pl = m + QPointF(50, 4);
        p.setPen(QPen(QColor(150, 150, 160), 1));
        p.setBrush(QColor(250, 250, 255));
        p.drawEllipse(pl, 30, 22);
        p.setBrush(QColor(230, 230, 240));
        p.drawEllipse(pl, 20, 14);
        p.setPen(QPen(QColor(190, 190, 200), 3, Qt::SolidLine, Qt::RoundCap));
        // The cutlery stands 38 px either side of the centre, clear of the plate's 30 px rim.
        p.drawLine(pl + QPointF(-38, -16), pl + QPointF(-38, 18));
        p.drawLine(pl + QPointF(38, -16), pl + QPointF(38, 18));
        caption(p, c, QStringLiteral("HORA DO ALMOÇO?"), QColor(255, 210, 150));
        break;
    }
    case 1452: {
        space(p, c, 1452);
        canister(p, m + QPointF(0, -8), 96, -12, k * 40, QColor(185, 190, 200), QColor(230, 120, 30));
        caption(p, c, QStringLiteral("RECURSOS DO SECTOR"));
        break;
    }
    // Every id registered below has its own case, so this serves an id added to the list without
    // one: it shows plain stars with no caption.
    default: space(p, c, uint32_t(id));
    }
}

}  // namespace

// Registers each strip with its size and a callback that paints it. A new strip needs both an
// entry in ids and a case in drawCell.
ORX_PICTURES(strips)
{
    const int ids[] = {1429, 1430, 1431, 1432, 1434, 1435, 1436, 1437, 1438, 1439, 1440, 1441, 1443, 1446, 1448, 1451, 1452};
    for (int id : ids)
        art::addPicture(id, PictureKind::Strip, {kCell.width() * 3, kCell.height() * 3}, [id] {
            // The id is captured by value at both levels, so neither callback refers to the loop
            // variable. The inner one adapts drawCell to the painter, rectangle and cell number
            // that strip3x3 supplies.
            return strip3x3(kCell, [id](QPainter& p, const QRectF& c, int k) { drawCell(p, id, c, k); });
        });
}
