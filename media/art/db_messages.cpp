// Pictures of the station's messages (Contactos.Imagem), shown in the flight screen's station panel,
// and of the ten artefacts (Artefactos.Imagem), shown by the artefacts window.
#include "media/art/db_art.h"
#include "media/art/db_people.h"
#include "media/art/Drawings.h"

#include <cmath>

namespace art {

namespace {

// These sizes are used twice for a picture: in the registration call and for the canvas it is
// painted on. Scenes and artefacts place much of their drawing with fixed pixel offsets, so a new
// size means checking those offsets too.
const QSize kMessage(200, 150), kArtefact(128, 128);
using Draw = std::function<void(QPainter&, const QRectF&)>;

// Order gives a blue header band, Success a green one and Failure a red one. An Order may still
// carry a stamp, as the module construction message does, and its ink is then green, because the
// stamp only tests for Failure.
enum class Outcome { Order, Success, Failure };

// A station transmission: header strip with the order, the scene, and a stamp for the outcome.
QImage transmission(const QString& header, Outcome outcome, const QString& stamp, uint32_t seed, const Draw& scene)
{
    return paint(kMessage, Qt::black, [&](QPainter& p) {
        const QRectF all(0, 0, kMessage.width(), kMessage.height());
        spaceBackground(p, all);
        starfield(p, all, seed, 7);
        // The scene gets the area below the 18 pixel strip, 200 x 132, in image coordinates: its
        // top is 18, not 0, and its bottom is 150. Scenes must therefore measure from the
        // rectangle they receive.
        const QRectF body(0, 18, all.width(), all.height() - 18);
        // The clip keeps oversized bodies from running up behind the header. The save and restore
        // also throw away the clip and whatever pen, brush or transform a scene leaves behind, so
        // scenes need not tidy up.
        p.save();
        p.setClipRect(body);
        scene(p, body);
        p.restore();
        const QColor band = outcome == Outcome::Success ? QColor(30, 120, 60)
                            : outcome == Outcome::Failure ? QColor(150, 30, 30)
                                                          : QColor(30, 60, 130);
        QLinearGradient hg(0, 0, 0, 18);
        hg.setColorAt(0, shade(band, 1.3));
        hg.setColorAt(1, shade(band, 0.7));
        p.fillRect(QRectF(0, 0, all.width(), 18), hg);
        p.setPen(QColor(255, 255, 255));
        p.setFont(narrow(11, true));
        p.drawText(QRectF(6, 0, all.width() - 12, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("ORX ▸ ") + header);
        if (!stamp.isEmpty()) {
            p.save();
            // The origin moves to the middle of the stamp, (148, 124), so that the box, laid out
            // around zero, turns about its own centre. Tilted by 12 degrees, the 92 x 26 box spans
            // about x 100 to 196 and y 102 to 146, which stays inside the picture. Scenes with a
            // stamp should keep their details left of x 100 at that height.
            p.translate(all.right() - 52, all.bottom() - 26);
            p.rotate(-12);
            const QColor ink = outcome == Outcome::Failure ? QColor(255, 70, 60) : QColor(90, 255, 120);
            p.setPen(QPen(ink, 2));
            p.setBrush(QColor(0, 0, 0, 140));
            const QRectF box(-46, -13, 92, 26);
            p.drawRoundedRect(box, 4, 4);
            p.setFont(fitFont(sans(13, true), stamp, box.adjusted(4, 2, -4, -2), 13));
            p.drawText(box, Qt::AlignCenter, stamp);
            p.restore();
        }
        // The frame comes last so that neither the scene nor the strip covers it. The half pixel
        // inset puts the one pixel pen on pixel centres, wholly inside the image.
        p.setPen(QPen(QColor(110, 130, 170), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

// A specialist's photo pinned in a corner of the message.
void inset(QPainter& p, const QRectF& body, const QString& name)
{
    // The photo covers 6 to 58 pixels from the left of the body and 6 to 64 from its top. The
    // scenes with notes, coins or a camera start those beyond 70 pixels from the left to stay
    // clear of it.
    const QRectF r(body.left() + 6, body.top() + 6, 52, 58);
    p.setPen(QPen(QColor(230, 230, 235), 2));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn after the portrait so that its edge lies over the photo. It uses the pen
    // and brush set before this call, so the portrait has to leave both as it found them.
    portrait(p, r, specialistFace(name));
    p.drawRect(r);
}

// A gold coin seen at a slant.
void coin(QPainter& p, QPointF c)
{
    // Gradient points are in painter coordinates, so the gradient is rebuilt around each coin's
    // centre. Its bright point sits up and to the left, and the unequal radii of 7 and 5 give the
    // slant.
    QRadialGradient g(c - QPointF(2, 2), 8);
    g.setColorAt(0, QColor(255, 245, 180));
    g.setColorAt(1, QColor(200, 150, 30));
    p.setPen(QPen(QColor(130, 90, 10), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 7, 5);
}

// The three cargo hold messages share this ship, with one tilt and one hull colour, so that they
// read as the same vessel before and after the order.
void cargoShip(QPainter& p, QPointF c, double size) { ship(p, c, size, -8, QColor(200, 205, 215), true); }

// Draws `from` as a share of `to`, with both numbers written across the bar. `to` must not be zero
// and `from` should lie between 0 and `to`, since nothing here clamps the bar to its box.
void holdGauge(QPainter& p, const QRectF& r, int from, int to, QColor colour)
{
    p.setPen(QPen(QColor(200, 200, 210), 1));
    p.setBrush(QColor(20, 24, 34, 220));
    p.drawRoundedRect(r, 4, 4);
    // The cast keeps the division from being done in integers, where 500 / 600 would be 0. With a
    // gauge 120 wide the inner width is 114, so 500 of 600 gives 95 pixels of solid colour and 19
    // of the pale remainder. At 600 of 600 the remainder has no width.
    const double fill = double(from) / to;
    p.fillRect(QRectF(r.left() + 3, r.top() + 3, (r.width() - 6) * fill, r.height() - 6), shade(colour, 0.7));
    p.fillRect(QRectF(r.left() + 3 + (r.width() - 6) * fill, r.top() + 3, (r.width() - 6) * (1 - fill), r.height() - 6),
               withAlpha(colour, 90));
    p.setPen(QColor(255, 255, 255));
    p.setFont(sans(10, true));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("%1 ▸ %2").arg(from).arg(to));
}

// Shared by the order and both of its outcomes; the order and the failure both pass false. The
// planet goes first because the platform and its mark belong in front of it.
void jupiterPlatform(QPainter& p, const QRectF& body, bool active)
{
    libraryBody(p, QStringLiteral("JUPITER"), QPointF(body.right() - 30, body.center().y() + 16), 62);
    platform(p, QPointF(body.left() + 64, body.center().y() + 4), 56, active ? QColor(80, 230, 120) : QColor(90, 70, 60));
    if (!active) {
        // The cross is centred on the same point as the platform, so the two positions must be
        // changed together. The active state has a green glow here instead, centred 14 pixels
        // higher.
        p.setPen(QPen(QColor(255, 70, 60, 230), 3));
        const QPointF c(body.left() + 64, body.center().y() + 4);
        p.drawLine(c + QPointF(-16, -16), c + QPointF(16, 16));
        p.drawLine(c + QPointF(16, -16), c + QPointF(-16, 16));
    } else {
        glow(p, QPointF(body.left() + 64, body.center().y() - 10), 30, QColor(120, 255, 160, 90));
    }
}

// ---- artefacts -----------------------------------------------------------------------------

QImage showcase(const Draw& draw, QColor light)
{
    // Paints from back to front: background, plinth, halo in the artefact's light, then the
    // artefact. The halo has to come before the artefact, or it would wash over it.
    return paint(kArtefact, Qt::black, [&](QPainter& p) {
        const QRectF all(0, 0, kArtefact.width(), kArtefact.height());
        QRadialGradient bg(all.center() + QPointF(0, -10), all.width() * 0.75);
        bg.setColorAt(0, QColor(60, 30, 50));
        bg.setColorAt(1, QColor(10, 6, 12));
        p.fillRect(all, bg);
        // the plinth
        QLinearGradient pl(0, all.height() * 0.78, 0, all.height());
        pl.setColorAt(0, QColor(120, 110, 100));
        pl.setColorAt(1, QColor(40, 36, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(pl);
        p.drawEllipse(QRectF(all.width() * 0.18, all.height() * 0.76, all.width() * 0.64, all.height() * 0.14));
        glow(p, all.center() + QPointF(0, -6), all.width() * 0.42, withAlpha(light, 70), 0.2);
        // The artefact's area is 100 x 88 pixels, from (14, 10) to (114, 98). Its lower edge meets
        // the top of the plinth at about y 97, so a shape that reaches the bottom of the area
        // appears to stand on it. Nothing is painted afterwards, so the painter's state needs no
        // saving here.
        draw(p, all.adjusted(14, 10, -14, -30));
    });
}

void chalice(QPainter& p, const QRectF& a)
{
    // The cup is drawn with fixed offsets from this point, which lies at y 36.4 in the showcase
    // area. The foot, 62 lower, comes to 98.4 and so rests on the plinth; a change of the area's
    // height would break that.
    const QPointF c(a.center().x(), a.top() + a.height() * 0.3);
    QPainterPath cup;
    // The outline runs from the left rim down to the foot and back up the right side with mirrored
    // offsets, so an edit on one side needs its twin on the other. Closing it draws a straight
    // line across the rim, which the ellipse painted afterwards covers.
    cup.moveTo(c + QPointF(-30, -14));
    cup.cubicTo(c + QPointF(-30, 20), c + QPointF(-8, 26), c + QPointF(-4, 30));
    cup.lineTo(c + QPointF(-4, 52));
    cup.lineTo(c + QPointF(-22, 62));
    cup.lineTo(c + QPointF(22, 62));
    cup.lineTo(c + QPointF(4, 52));
    cup.lineTo(c + QPointF(4, 30));
    cup.cubicTo(c + QPointF(8, 26), c + QPointF(30, 20), c + QPointF(30, -14));
    cup.closeSubpath();
    QLinearGradient g(c + QPointF(-30, 0), c + QPointF(30, 0));
    g.setColorAt(0, QColor(120, 200, 255, 200));
    g.setColorAt(0.5, QColor(230, 250, 255, 230));
    g.setColorAt(1, QColor(80, 140, 220, 200));
    p.setPen(QPen(QColor(220, 240, 255), 1.2));
    p.setBrush(g);
    p.drawPath(cup);
    p.setBrush(QColor(160, 230, 255, 160));
    p.drawEllipse(QRectF(c.x() - 30, c.y() - 20, 60, 12));
    glow(p, c + QPointF(0, -12), 26, QColor(200, 240, 255, 200));
    sparkle(p, c + QPointF(10, -18), 20, QColor(255, 255, 255));
}

void logicSphere(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center() + QPointF(0, 2);
    const double r = a.width() * 0.36;
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, QColor(200, 255, 240));
    g.setColorAt(0.5, QColor(40, 170, 160));
    g.setColorAt(1, QColor(5, 50, 60));
    p.setPen(QPen(QColor(120, 255, 230), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(220, 255, 250, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    // The fixed seed makes the traces come out alike each time the picture is painted. Adding or
    // removing a draw from the generator changes all the traces that follow it.
    Rng rng(222);
    for (int i = 0; i < 9; ++i) {
        QPointF q = c + QPointF((rng.uniform() - 0.5) * r * 1.2, (rng.uniform() - 0.5) * r * 1.2);
        QPainterPath trace;
        trace.moveTo(q);
        for (int k = 0; k < 3; ++k) {
            // Even steps move sideways and the odd one moves up or down, so a trace has three legs
            // that meet at right angles. The small circle after the loop marks the end of the last
            // leg.
            q += k % 2 ? QPointF(0, (rng.uniform() - 0.5) * r * 0.8) : QPointF((rng.uniform() - 0.5) * r * 0.8, 0);
            trace.lineTo(q);
        }
        p.drawPath(trace);
        p.drawEllipse(q, 1.5, 1.5);
    }
    sparkle(p, c - QPointF(r * 0.4, r * 0.45), 14, QColor(255, 255, 255));
}

void astrolabe(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center() + QPointF(0, 4);
    const double r = a.width() * 0.38;
    const QColor bronze(200, 140, 60);
    p.setPen(QPen(shade(bronze, 0.5), 1));
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, shade(bronze, 1.5));
    g.setColorAt(1, shade(bronze, 0.6));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Without this the two inner circles would be filled with the disc's gradient. The brush is
    // set again further down for the hanging ring and the pivot, which are solid.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(bronze, 0.45), 1.4));
    p.drawEllipse(c, r * 0.82, r * 0.82);
    p.drawEllipse(c + QPointF(0, -r * 0.2), r * 0.5, r * 0.5);
    // The 24 marks are 15 degrees apart. Even ones reach 0.97 of the radius and odd ones 0.92, so
    // there is a longer mark at each 30 degrees.
    for (int i = 0; i < 24; ++i) {
        const double t = M_PI * i / 12;
        p.drawLine(c + QPointF(std::cos(t), std::sin(t)) * r * 0.82, c + QPointF(std::cos(t), std::sin(t)) * r * (i % 2 ? 0.92 : 0.97));
    }
    p.setPen(QPen(QColor(60, 30, 10), 2.5));
    p.drawLine(c + QPointF(-r * 0.7, r * 0.4), c + QPointF(r * 0.7, -r * 0.4));
    p.setPen(QPen(shade(bronze, 0.5), 1));
    p.setBrush(bronze);
    // The ring is 12 across and starts 10 above the disc, so it overlaps the disc's edge by 2
    // pixels and looks attached. In the showcase its top lies at y 10, exactly the top of the
    // area, which leaves no room for a larger disc.
    p.drawEllipse(QRectF(c.x() - 6, c.y() - r - 10, 12, 12));
    p.drawEllipse(c, 3, 3);
    glow(p, c + QPointF(r * 0.3, -r * 0.5), 4, QColor(255, 80, 60));
}

void medallion(QPainter& p, const QRectF& a)
{
    const QPointF c(a.center().x(), a.center().y() + 10);
    // ribbon
    p.setPen(Qt::NoPen);
    // The ribbon is painted before the disc, which hides its lower ends: they lie 14 to 18 pixels
    // above the centre, well inside the radius of 30. The red half follows the blue one and so
    // crosses over it.
    p.setBrush(QColor(30, 50, 150));
    p.drawPolygon(QPolygonF{QPointF(c.x() - 26, a.top()), QPointF(c.x() - 8, a.top()), QPointF(c.x() + 4, c.y() - 18), QPointF(c.x() - 10, c.y() - 14)});
    p.setBrush(QColor(190, 30, 40));
    p.drawPolygon(QPolygonF{QPointF(c.x() + 26, a.top()), QPointF(c.x() + 8, a.top()), QPointF(c.x() - 4, c.y() - 18), QPointF(c.x() + 10, c.y() - 14)});
    const double r = a.width() * 0.3;
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(255, 245, 190));
    g.setColorAt(0.6, QColor(220, 170, 50));
    g.setColorAt(1, QColor(120, 80, 10));
    p.setPen(QPen(QColor(110, 70, 10), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    QPolygonF star;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius and make a
    // five-pointed star. The angle starts at -90 degrees, which points up because y grows
    // downwards.
    for (int i = 0; i < 10; ++i) {
        const double t = -M_PI / 2 + M_PI * i / 5, rr = i % 2 ? r * 0.32 : r * 0.72;
        star << c + QPointF(std::cos(t), std::sin(t)) * rr;
    }
    p.setBrush(QColor(250, 230, 140));
    p.drawPolygon(star);
    sparkle(p, c + QPointF(-r * 0.5, -r * 0.5), 12, QColor(255, 255, 255));
}

void vitalCore(QPainter& p, const QRectF& a)
{
    // a glass capsule holding the five reserves as bands of light
    const QRectF glass(a.left() + 4, a.center().y() - a.height() * 0.2, a.width() - 8, a.height() * 0.4);
    const QColor bands[] = {QColor(170, 120, 70), QColor(90, 210, 70), QColor(255, 220, 60), QColor(60, 150, 255),
                            QColor(190, 240, 255)};
    // Eight pixels are kept free at either end and the rest is split in five, which must match the
    // number of colours. In the showcase the glass is 92 wide, so a band takes 15.2 pixels, of
    // which 13.2 are painted and 2 left as a gap.
    const double w = (glass.width() - 16) / 5;
    for (int i = 0; i < 5; ++i) {
        const QRectF b(glass.left() + 8 + i * w, glass.top() + 5, w - 2, glass.height() - 10);
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, shade(bands[i], 1.4));
        g.setColorAt(0.5, bands[i]);
        g.setColorAt(1, shade(bands[i], 0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(b, 3, 3);
        glow(p, b.center(), w * 0.9, withAlpha(bands[i], 120));
    }
    // The glass goes over the bands with a nearly clear fill, so they show through. The metal ends
    // follow last and hide its round ends, along with the first 2 pixels of the first band.
    p.setPen(QPen(QColor(220, 235, 255), 1.5));
    p.setBrush(QColor(200, 230, 255, 40));
    p.drawRoundedRect(glass, glass.height() / 2, glass.height() / 2);
    for (double x : {glass.left(), glass.right() - 10}) {
        QLinearGradient cap(x, 0, x + 10, 0);
        cap.setColorAt(0, QColor(220, 224, 230));
        cap.setColorAt(1, QColor(110, 116, 126));
        p.setPen(QPen(QColor(70, 74, 80), 1));
        p.setBrush(cap);
        p.drawRoundedRect(QRectF(x, glass.top() - 3, 10, glass.height() + 6), 3, 3);
    }
    sparkle(p, QPointF(glass.left() + 24, glass.top() + 6), 12, QColor(255, 255, 255));
}

void geode(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center() + QPointF(0, 6);
    asteroid(p, c, a.width() * 0.4, 606, QColor(110, 100, 90));
    p.setPen(QPen(QColor(60, 50, 70), 1));
    p.setBrush(QColor(40, 20, 60));
    p.drawEllipse(c, a.width() * 0.26, a.height() * 0.2);
    Rng rng(607);
    for (int i = 0; i < 14; ++i) {
        // The angle places a crystal on an ellipse slightly smaller than the cavity, so its base
        // sits just inside the rim.
        const double t = rng.uniform() * 2 * M_PI;
        const QPointF b = c + QPointF(std::cos(t) * a.width() * 0.24, std::sin(t) * a.height() * 0.18);
        p.save();
        p.translate(b);
        // The crystal is drawn pointing up, and this turn makes it point inwards. At angle 0 it
        // sits on the right of the cavity, and a turn of 270 degrees swings its tip to the left,
        // towards the centre. The save and restore around it keep the turns from adding up.
        p.rotate(qRadiansToDegrees(t) + 90 + 180);
        QPolygonF cr{QPointF(-3, 0), QPointF(0, -12 - rng.uniform() * 6), QPointF(3, 0)};
        p.setPen(QPen(QColor(230, 200, 255), 0.6));
        p.setBrush(QColor(150 + rng.below(90), 90, 220));
        p.drawPolygon(cr);
        p.restore();
    }
    glow(p, c, a.width() * 0.18, QColor(200, 150, 255, 150));
}

// Draws the chip shared by three artefacts; `symbol` adds what tells them apart. The pins come
// before the body, and the 8 of them divide the width into 7 steps, so the first and the last sit
// 6 pixels from the edges.
void memoryChip(QPainter& p, const QRectF& a, QColor light, const QString& code, const Draw& symbol)
{
    const QRectF body(a.center().x() - a.width() * 0.38, a.center().y() - a.height() * 0.3, a.width() * 0.76, a.height() * 0.6);
    p.setPen(QPen(QColor(220, 190, 90), 2));
    for (int i = 0; i < 8; ++i) {
        const double x = body.left() + 6 + i * (body.width() - 12) / 7;
        p.drawLine(QPointF(x, body.bottom()), QPointF(x, body.bottom() + 7));
    }
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, QColor(70, 74, 84));
    g.setColorAt(1, QColor(20, 22, 28));
    p.setPen(QPen(QColor(150, 155, 170), 1));
    p.setBrush(g);
    p.drawRoundedRect(body, 4, 4);
    glow(p, QPointF(body.right() - 10, body.top() + 10), 8, light);
    p.setPen(light);
    p.setFont(sans(11, true));
    p.drawText(QRectF(body.left(), body.bottom() - 18, body.width(), 16), Qt::AlignCenter, code);
    p.save();
    // The symbol's area stops 20 pixels short of the right edge, which leaves room for the light,
    // and 20 short of the bottom, which leaves room for the code. The surrounding save and restore
    // contain the pens and brushes it sets.
    symbol(p, QRectF(body.left() + 10, body.top() + 6, body.width() - 30, body.height() - 26));
    p.restore();
}

// Sized from the height alone and centred across the area, so a wider area leaves more room beside
// the head rather than stretching it.
void androidHead(QPainter& p, const QRectF& r, QColor visor)
{
    p.setPen(QPen(QColor(200, 205, 215), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(r.center().x() - r.height() * 0.35, r.top(), r.height() * 0.7, r.height()), 6, 6);
    p.fillRect(QRectF(r.center().x() - r.height() * 0.28, r.top() + r.height() * 0.35, r.height() * 0.56, r.height() * 0.16), visor);
}

// Two boxes sharing an edge make the open pages. The right page ends exactly at the area's right
// edge, and the missing fill lets the head drawn before it show through.
void bookSymbol(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(220, 230, 255), 1.2));
    p.setBrush(Qt::NoBrush);
    const QPointF c(r.right() - 10, r.center().y());
    p.drawRect(QRectF(c.x() - 10, c.y() - 7, 10, 14));
    p.drawRect(QRectF(c.x(), c.y() - 7, 10, 14));
}

void flaskSymbol(QPainter& p, const QRectF& r)
{
    const QPointF c(r.right() - 8, r.center().y() + 6);
    p.setPen(QPen(QColor(220, 255, 230), 1.2));
    p.setBrush(QColor(90, 230, 120, 160));
    p.drawPolygon(QPolygonF{c + QPointF(-2, -14), c + QPointF(2, -14), c + QPointF(2, -7), c + QPointF(8, 4), c + QPointF(-8, 4), c + QPointF(-2, -7)});
}

void strongbox(QPainter& p, const QRectF& a)
{
    const QRectF box(a.left() + 6, a.top() + a.height() * 0.3, a.width() - 12, a.height() * 0.62);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, QColor(130, 90, 50));
    g.setColorAt(1, QColor(60, 36, 20));
    p.setPen(QPen(QColor(40, 24, 10), 1));
    p.setBrush(g);
    p.drawRoundedRect(box, 4, 4);
    p.fillRect(QRectF(box.left(), box.top() + box.height() * 0.3, box.width(), 6), QColor(200, 170, 60));
    p.fillRect(QRectF(box.center().x() - 7, box.top() + box.height() * 0.3 - 4, 14, 16), QColor(230, 200, 80));
    // coins spilling over the lid
    for (int i = 0; i < 9; ++i) {
        // Nine coins spread evenly across the lid, lifted by 0, 5 and 10 pixels in turn. The
        // lowest ones dip 1 pixel below the lid's edge, so the pile appears to rest on it. The pen
        // for the text is set after this loop because each coin changes it.
        coin(p, QPointF(box.left() + 10 + i * (box.width() - 20) / 8, box.top() - 4 - (i % 3) * 5));
    }
    p.setPen(QColor(90, 60, 10));
    p.setFont(sans(12, true));
    p.drawText(QRectF(box.left(), box.top() + box.height() * 0.45, box.width(), box.height() * 0.5), Qt::AlignCenter, QStringLiteral("€"));
    sparkle(p, QPointF(box.right() - 10, box.top() - 10), 14, QColor(255, 255, 220));
}

}  // namespace

}  // namespace art

ORX_PICTURES(db_messages)
{
    using namespace art;
    // The key completes the picture's name, so its spelling, accents and capitals are part of the
    // lookup; the header is only text to show. Both are held as UTF-8 bytes and decoded at
    // registration, and an empty stamp means that none is drawn.
    struct Message {
        const char* key;
        const char* header;
        Outcome outcome;
        const char* stamp;
        Draw scene;
    };
    const Message messages[] = {
        {"Satelite Z5", "Relatório do Satélite Z5", Outcome::Order, "", [](QPainter& p, const QRectF& b) {
             libraryBody(p, QStringLiteral("NEPTUNO"), QPointF(b.right() - 30, b.bottom() - 20), 70);
             satelliteZ5(p, QPointF(b.left() + 74, b.center().y() - 4), 40, -20, true);
             // The ring shares its centre with the satellite, so both must move together.
             p.setPen(QPen(QColor(255, 220, 90, 220), 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(b.left() + 74, b.center().y() - 4), 48, 34);
         }},
        {"Construção de Módulos", "Ordem de Missão", Outcome::Order, "+100.000 €", [](QPainter& p, const QRectF& b) {
             station(p, QPointF(b.center().x() - 16, b.center().y() - 6), 36, 10);
             // The crates are 16 wide at steps of 18, and every second one stands 6 pixels higher.
             for (int i = 0; i < 4; ++i)
                 crate(p, QRectF(b.left() + 8 + i * 18, b.bottom() - 26 - (i % 2) * 6, 16, 16), QColor(150, 110, 60));
             p.setPen(QPen(QColor(240, 190, 40), 2));
             p.drawLine(QPointF(b.right() - 20, b.top() + 8), QPointF(b.right() - 20, b.top() + 60));
             p.drawLine(QPointF(b.right() - 60, b.top() + 8), QPointF(b.right() - 14, b.top() + 8));
         }},
        {"Melhoramentos", "Ordem de Serviço 001b/05", Outcome::Order, "", [](QPainter& p, const QRectF& b) {
             cargoShip(p, QPointF(b.center().x(), b.center().y() - 14), 120);
             holdGauge(p, QRectF(b.left() + 40, b.bottom() - 34, b.width() - 80, 22), 500, 600, QColor(90, 200, 255));
         }},
        {"Melhoramentos - Missão mal sucedida", "001b/05 - Não cumprida", Outcome::Failure, "-150.000 €", [](QPainter& p, const QRectF& b) {
             cargoShip(p, QPointF(b.center().x(), b.center().y() - 14), 120);
             // The outcome pictures use a gauge 80 wide that ends at x 90, because the stamp
             // begins near x 100 and is painted over the scene. The order has no stamp, so its
             // gauge can be 120 wide and centred.
             holdGauge(p, QRectF(b.left() + 10, b.bottom() - 34, 80, 22), 500, 600, QColor(255, 90, 80));
         }},
        {"Melhoramentos - Missão bem sucedida", "001b/05 - Cumprida", Outcome::Success, "+100.000 €", [](QPainter& p, const QRectF& b) {
             cargoShip(p, QPointF(b.center().x(), b.center().y() - 14), 120);
             holdGauge(p, QRectF(b.left() + 10, b.bottom() - 34, 80, 22), 600, 600, QColor(90, 255, 130));
         }},
        {"Via Jupiter", "Ordem de Serviço 002/05", Outcome::Order, "", [](QPainter& p, const QRectF& b) {
             jupiterPlatform(p, b, false);
             p.setPen(QPen(QColor(255, 230, 120), 2));
             p.setFont(sans(10, true));
             p.drawText(QRectF(b.left() + 8, b.bottom() - 22, 110, 18), Qt::AlignLeft, QStringLiteral("Inactiva"));
         }},
        {"Via Jupiter - Missão bem sucedida", "002/05 - Cumprida", Outcome::Success, "+150.000 €", [](QPainter& p, const QRectF& b) {
             jupiterPlatform(p, b, true);
             p.setPen(QPen(QColor(200, 180, 255), 3));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(b.left() + 26, b.top() + 26), 14, 12);
             glow(p, QPointF(b.left() + 26, b.top() + 26), 9, QColor(230, 220, 255));
         }},
        {"Via Jupiter - Missão mal sucedida", "002/05 - Não cumprida", Outcome::Failure, "-500.000 €", [](QPainter& p, const QRectF& b) {
             // The same view as the order, with the platform still crossed out; the red band and
             // the stamp tell the two apart.
             jupiterPlatform(p, b, false);
         }},
        {"Reforço na Defesa", "Ordem de Serviço 006/05", Outcome::Order, "", [](QPainter& p, const QRectF& b) {
             ship(p, QPointF(b.center().x() + 4, b.center().y() + 20), 80, -30, QColor(200, 205, 215), true);
             p.setPen(QPen(QColor(255, 60, 60, 230), 2));
             p.drawLine(QPointF(b.center().x() + 36, b.center().y()), QPointF(b.right() - 26, b.top() + 24));
             asteroid(p, QPointF(b.right() - 22, b.top() + 20), 12, 66);
             // The flash is centred on the end of the beam and painted after the asteroid, so it
             // lies on top at the point of impact.
             glow(p, QPointF(b.right() - 26, b.top() + 24), 12, QColor(255, 170, 80));
             inset(p, b, QStringLiteral("Marisa Ferraz"));
         }},
        {"Projecto Musical", "Ordem de Serviço 005/05", Outcome::Order, "", [](QPainter& p, const QRectF& b) {
             platform(p, QPointF(b.right() - 50, b.center().y() + 16), 60, QColor(240, 170, 40));
             p.setPen(QPen(QColor(255, 230, 140), 2));
             p.setBrush(QColor(255, 230, 140));
             for (int i = 0; i < 3; ++i) {
                 // The notes climb to the right, with heads at (76, 72), (98, 62) and (120, 52). A
                 // stem starts 4.5 from the middle of a head 5 wide to each side, so it joins
                 // without a gap.
                 const QPointF n(b.left() + 76 + i * 22, b.top() + 54 - i * 10);
                 p.drawEllipse(n, 5, 4);
                 p.drawLine(n + QPointF(4.5, 0), n + QPointF(4.5, -20));
             }
             inset(p, b, QStringLiteral("Sofia Arrais"));
         }},
        {"Financiamento em Plutão", "Ordem de Serviço 004/05", Outcome::Order, "", [](QPainter& p, const QRectF& b) {
             libraryBody(p, QStringLiteral("PLUTÃO"), QPointF(b.right() - 40, b.center().y() + 10), 42);
             platform(p, QPointF(b.center().x() + 6, b.bottom() - 30), 40, QColor(120, 200, 255));
             // The coins are 14 wide at steps of 12, so a later one covers 2 pixels of the one
             // before.
             for (int i = 0; i < 4; ++i) coin(p, QPointF(b.left() + 80 + i * 12, b.top() + 30 - i * 3));
             inset(p, b, QStringLiteral("Beatriz Moura"));
         }},
        {"Reportagem", "Ordem de Serviço 007/05", Outcome::Order, "", [](QPainter& p, const QRectF& b) {
             station(p, QPointF(b.right() - 50, b.center().y() + 6), 26, 30);
             // the reporter's camera
             const QRectF cam(b.left() + 74, b.center().y() - 6, 44, 28);
             p.setPen(QPen(QColor(30, 30, 30), 1));
             p.setBrush(QColor(60, 62, 70));
             p.drawRoundedRect(cam, 4, 4);
             p.setBrush(QColor(20, 30, 50));
             p.drawEllipse(QPointF(cam.right() + 2, cam.center().y()), 9, 9);
             glow(p, QPointF(cam.left() + 8, cam.top() + 7), 4, QColor(255, 50, 50));
             p.setPen(QColor(255, 255, 255));
             p.setFont(sans(9, true));
             p.drawText(QRectF(cam.left(), cam.bottom() + 2, 80, 14), Qt::AlignLeft, QStringLiteral("● REC"));
             inset(p, b, QStringLiteral("Greta Nunes"));
         }},
    };
    uint32_t seed = 700;
    for (const Message& m : messages) {
        const QString header = QString::fromUtf8(m.header), stamp = QString::fromUtf8(m.stamp);
        const Outcome outcome = m.outcome;
        const Draw scene = m.scene;
        // Seeds run from 701 in table order and shape the starfields. A message inserted in the
        // middle changes the stars of those after it, so new ones are best added at the end.
        const uint32_t s = ++seed;
        // The lambda captures copies because the table and the loop variable are gone once this
        // body ends, while the lambda is handed over to paint the picture. Capturing the message
        // by reference would leave it dangling.
        art::addNamedPicture(QStringLiteral("db/Contactos/") + QString::fromUtf8(m.key), media::PictureKind::Database,
                               kMessage, [header, outcome, stamp, s, scene] { return transmission(header, outcome, stamp, s, scene); });
    }

    // The position in this table gives the artefact its number, from 1 to 10, so reordering would
    // put pictures under other names. The colour is the halo behind the object and is separate
    // from the light on a memory chip.
    const std::pair<Draw, QColor> artefacts[] = {
        {chalice, QColor(150, 220, 255)},
        {logicSphere, QColor(80, 255, 220)},
        {astrolabe, QColor(255, 190, 90)},
        {medallion, QColor(255, 220, 120)},
        {vitalCore, QColor(120, 220, 255)},
        {geode, QColor(200, 140, 255)},
        {[](QPainter& p, const QRectF& a) {
             memoryChip(p, a, QColor(255, 120, 60), QStringLiteral("S.K101"),
                        [](QPainter& q, const QRectF& r) { androidHead(q, r, QColor(255, 120, 60)); });
         }, QColor(255, 130, 70)},
        {[](QPainter& p, const QRectF& a) {
             memoryChip(p, a, QColor(90, 200, 255), QStringLiteral("S.K102-P"), [](QPainter& q, const QRectF& r) {
                 androidHead(q, r, QColor(90, 200, 255));
                 bookSymbol(q, r);
             });
         }, QColor(90, 200, 255)},
        {[](QPainter& p, const QRectF& a) {
             // The chip itself has the same blue light as the one before; the flask, the code and
             // the green halo set it apart.
             memoryChip(p, a, QColor(90, 200, 255), QStringLiteral("S.K102-Q"), [](QPainter& q, const QRectF& r) {
                 androidHead(q, r, QColor(90, 200, 255));
                 flaskSymbol(q, r);
             });
         }, QColor(120, 255, 160)},
        {strongbox, QColor(255, 220, 100)},
    };
    int n = 0;
    for (const auto& [draw, light] : artefacts) {
        // Plain copies are made because a lambda cannot capture structured bindings before C++20,
        // and because the table does not outlive this body.
        const Draw d = draw;
        const QColor l = light;
        // The number is raised before it is used, so the first name ends in 1 and not 0.
        art::addNamedPicture(QStringLiteral("db/Artefactos/Artefacto%1").arg(++n), media::PictureKind::Database, kArtefact,
                               [d, l] { return showcase(d, l); });
    }
}
