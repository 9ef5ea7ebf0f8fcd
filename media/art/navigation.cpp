// The sector picture's objects and the navigation's footer: the ship's headings, the moving
// objects and their animation frames, the asteroid explosion, the info image's pictures of the
// objects, and the faces of the steering, reactor and speed controls.
//
// Icons registered here (ID: 32x32 each):
//   851-854  IconesRumoNave: the ship nose left, right, forward (up), back (down)
//   856      the ship at rest: nose up, engines dark
//   864-867  IconesObjectos: solar wind, four frames of its swirl
//   868-871  mineral-rich asteroid (gold veins), four turns
//   872-875  extractable asteroid (blue crystals), four turns
//   876-879  dangerous asteroid in its magnetic field, four turns
//   880-883  ship in distress heading down-right, down-left, up-left, up-right, red beacon
//   884-887  the other commander's ship, four liveries
//   888-891  black hole: its accretion disc in four turns
//   892-893  cosmic dust, two frames
// Bitmaps (85x86, shown stretched in the footer's info image):
//   1000-1009  AnimaExplosao: an asteroid bursting, flash to embers
//   1028-1031  the dangerous, barren, mineral-rich and extractable asteroids
//   1236-1241  cosmic portal, conductors, black hole, solar winds, dust, hyperspace field
//   1243-1246  capsule, medical kit, commercial ship, ship in distress
//   1249-1250  the player's ship, the survival kit
// Window pictures (RotasNavegacao/<control>):
//   Nave, Asteroide1-4, VentoSolar1-3, Poeira1-2, Buraco1, NavSOS   32x32 (the icons' first frame;
//                                                  Asteroide3, barren, has no other)
//   ImgNavCmd2, Portal, Portal2, Portal3, ImgCondutor, ImageHPon,
//   ImgCampMag, ObjSos                              32x32
//   Satelite 17x16, ZonaX 25x27, ImgEqSobrevive 24x24, ImgMedKit 13x15 (stretched in their images)
//   VazioCideral   32x32  empty space: fully transparent, so the background shows through
//   MoveFrente, MoveTraz, MoveDir, MoveEsq          24x24  steering arrows (green)
//   Reactiva, ReactivaTraz, ReactivaEsq, ReactivaDir 24x24  reactor nozzles (amber), same places
//   Trava 28x28 brake; ActivaTeclado 40x30 keypad; BotVelNave 40x30 speed gauge
//   BotActiveP1234 40x30 ignition; BofFechaPanelVelP 40x30 close
//   SSPanelGuardaEnigmas 164x104  the steering bay: a compass rose under the cross of controls
//   SSPanelVelP 140x196           the speed panel: a dark bay with a gauge's arc beside the list
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// Changing the icon size also means changing kC, the centre written out by hand as half of it. The
// explosion likewise holds its own centre, (42.5, 43), half of kEffect.
const QSize kIcon(32, 32);
const QSize kEffect(85, 86);
const QPointF kC(16, 16);

// Turns a painting function into one that returns a finished icon on a transparent ground. The
// lambda holds its own copy of draw, so it does not depend on the parameter outliving this call.
void addIcon(int id, std::function<void(QPainter&)> draw) {
    art::addPicture(id, PictureKind::Icon, kIcon, [draw] { return paint(kIcon, Qt::transparent, draw); });
}
// Unlike addIcon, this expects draw to return the whole image, so draw must paint at the same size
// that is passed here. The control name gets the common prefix in front.
void addWindow(const char* control, QSize size, std::function<QImage()> draw) {
    art::addNamedPicture(QStringLiteral("RotasNavegacao/") + QLatin1String(control), PictureKind::Window, size,
                           std::move(draw));
}
// A window picture that is one of the icons.
void addWindowIcon(const char* control, int icon) {
    // The icon is looked up by its number when the lambda runs, not while registering, so the
    // window picture follows any change to the icon's drawing.
    addWindow(control, kIcon, [icon] { return art::drawnPicture(icon); });
}

// ---- the ship ------------------------------------------------------------------------------

void playerShip(QPainter& p, double angle, bool thrust) {
    // Thrust doubles the halo's opacity from 25 to 50 besides being handed on to the ship.
    glow(p, kC, 15, QColor(120, 180, 255, thrust ? 50 : 25));
    ship(p, kC, 27, angle, QColor(205, 212, 224), thrust);
}

// The ship in distress: a hull with a dark scorch, a red beacon and a trail of smoke.
void shipInDistress(QPainter& p, double angle) {
    // This draws around kC rather than a point passed in, so a caller that wants it elsewhere or
    // larger must transform the painter first, as picture 1246 does.
    p.save();
    p.translate(kC);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    // In the turned frame negative x lies behind the ship. The puffs sit 12, 15, 18 and 21 pixels
    // back, growing while their opacity falls through 70, 56, 42 and 28.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(150, 150, 160, 70 - i * 14));
        p.drawEllipse(QPointF(-12 - i * 3.0, (i % 2 ? 2 : -2)), 3.0 + i, 2.5 + i * 0.8);
    }
    // The turn has to be undone here because otherShip receives the angle itself; otherwise the
    // hull would be turned twice.
    p.restore();
    otherShip(p, kC, 24, angle, QColor(150, 145, 135));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 15, 170));
    // The scorch and the beacon use unturned offsets, so they keep the same place in the icon
    // whichever way the ship heads. They come after the hull to lie on top of it.
    p.drawEllipse(kC + QPointF(2, 1), 3.5, 2.5);
    glow(p, kC + QPointF(0, -1), 7, QColor(255, 40, 30, 230), 0.3);
}

// ---- asteroids, winds, dust, black hole ------------------------------------------------------

enum class AsteroidKind { Dangerous, Barren, Mineral, Extractable };

// The number passed to asteroid is fixed for each kind, so between the frames of one kind only
// turn varies. Decorations are placed relative to c and r, which lets the same code serve the
// small icons and the larger info pictures.
void asteroidOf(QPainter& p, QPointF c, double r, AsteroidKind kind, double turn) {
    switch (kind) {
    case AsteroidKind::Dangerous: {
        // the field around it pulses as it turns
        p.setBrush(Qt::NoBrush);
        // Two flattened ellipses at right angles form the field. They are drawn before the rock,
        // which then covers the middle where they cross.
        for (int i = 0; i < 2; ++i) {
            p.setPen(QPen(QColor(255, 80, 160, 150 - i * 50), 1.1));
            p.save();
            p.translate(c);
            p.rotate(turn * 2 + i * 90);
            // For turns of 0, 22.5, 45 and 67.5 degrees the sine gives 0, 1, 0 and -1, so the long
            // radius goes 1.35 r, 1.43 r, 1.35 r and 1.27 r.
            p.drawEllipse(QPointF(0, 0), r * (1.35 + 0.08 * std::sin(qDegreesToRadians(turn * 4))), r * 0.55);
            p.restore();
        }
        asteroid(p, c, r, 876, QColor(120, 62, 54), turn);
        glow(p, c, r * 0.5, QColor(255, 60, 120, 60));
        break;
    }
    case AsteroidKind::Barren: asteroid(p, c, r, 877, QColor(118, 114, 108), turn); break;
    case AsteroidKind::Mineral: {
        asteroid(p, c, r, 868, QColor(132, 104, 70), turn);
        // The generator restarts from the same number on every call, so the veins keep their
        // random offsets from frame to frame and simply move round with turn.
        Rng rng(868);
        for (int i = 0; i < 5; ++i) {
            // Veins are spread 72 degrees apart with up to 20 degrees of jitter either way, so
            // neighbours stay at least 32 degrees apart and never swap places.
            const double a = qDegreesToRadians(turn + i * 72.0 + rng.range(-20, 20));
            sparkle(p, c + QPointF(std::cos(a), std::sin(a) * 0.85) * r * rng.range(0.2, 0.6), r * 0.28,
                    QColor(255, 215, 90));
        }
        break;
    }
    case AsteroidKind::Extractable: {
        asteroid(p, c, r, 872, QColor(96, 104, 118), turn);
        p.setPen(QPen(QColor(30, 60, 110), 0.6));
        for (int i = 0; i < 3; ++i) {
            const double a = qDegreesToRadians(turn + i * 120.0);
            // Crystals sit 120 degrees apart at 0.45 r, squashed vertically by 0.85. Turn moves
            // their positions only; the corner offsets are not rotated, so the crystals stay
            // upright.
            const QPointF q = c + QPointF(std::cos(a), std::sin(a) * 0.85) * r * 0.45;
            QPolygonF cristal;
            cristal << q + QPointF(0, -r * 0.3) << q + QPointF(r * 0.14, 0) << q + QPointF(0, r * 0.22)
                    << q + QPointF(-r * 0.14, 0);
            p.setBrush(QColor(110, 200, 255, 230));
            p.drawPolygon(cristal);
        }
        break;
    }
    }
}

void solarWind(QPainter& p, QPointF c, double r, int frame) {
    glow(p, c, r, QColor(255, 190, 60, 120), 0.25);
    p.setBrush(Qt::NoBrush);
    for (int arm = 0; arm < 3; ++arm) {
        QPainterPath path;
        // Arms are 120 degrees apart and each frame advances 30, so a fifth frame would put every
        // arm where the next one began. The four frames therefore loop without a jump in shape.
        const double start = frame * 30.0 + arm * 120.0;
        // Seventeen points trace each arm through 200 degrees while its radius grows from 0.15 r
        // to 0.95 r.
        for (int i = 0; i <= 16; ++i) {
            const double t = i / 16.0;
            const double a = qDegreesToRadians(start + t * 200.0);
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * r * (0.15 + 0.8 * t);
            i == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        p.setPen(QPen(QColor(255, 230 - arm * 30, 120, 220), 2.0 - arm * 0.3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
    // The bright core comes last to cover the inner ends of the arms, which start within its
    // radius.
    glow(p, c, r * 0.35, QColor(255, 250, 210, 240), 0.4);
}

void cosmicDust(QPainter& p, QPointF c, double r, int frame) {
    // Each frame starts from a different number and gets its own scatter, so alternating the two
    // makes the dust twinkle rather than drift.
    Rng rng(892 + frame);
    glow(p, c, r, QColor(150, 100, 170, 70), 0.5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // The square root spreads grains evenly over the disc; a plain uniform distance would
        // crowd them at the centre. For example, 0.25 gives half the radius, and that inner circle
        // holds a quarter of the area.
        const double a = rng.range(0, 2 * M_PI), d = r * std::sqrt(rng.uniform());
        const QPointF q = c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8);
        // Every third grain, starting with the first, takes the warm colour: 24 of the 70.
        p.setBrush(i % 3 ? QColor(190, 150, 200, 170) : QColor(230, 200, 150, 200));
        const double s = rng.range(0.5, 1.4);
        p.drawEllipse(q, s, s);
    }
}

void blackHole(QPainter& p, QPointF c, double r, int frame) {
    glow(p, c, r, QColor(255, 140, 50, 90), 0.3);
    p.save();
    p.translate(c);
    p.rotate(-20);
    // The disc keeps its tilt and only the gradient's start moves, a quarter turn per frame, so
    // four frames close the circle. The colours at 0 and 1 are equal to avoid a seam.
    QConicalGradient disco(QPointF(0, 0), frame * 90.0);
    disco.setColorAt(0, QColor(255, 240, 190));
    disco.setColorAt(0.25, QColor(230, 110, 30));
    disco.setColorAt(0.5, QColor(120, 40, 20));
    disco.setColorAt(0.75, QColor(230, 110, 30));
    disco.setColorAt(1, QColor(255, 240, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(disco);
    // Both ellipses go into one path because its default odd-even fill leaves the inner one empty,
    // which makes a ring.
    QPainterPath anel;
    anel.addEllipse(QPointF(0, 0), r * 0.95, r * 0.38);
    anel.addEllipse(QPointF(0, 0), r * 0.45, r * 0.16);
    p.drawPath(anel);
    p.restore();
    // The hole is drawn after the restore, in the icon's own coordinates, and lies over the ring's
    // near and far edges.
    p.setBrush(Qt::black);
    p.setPen(QPen(QColor(255, 200, 120, 160), 0.8));
    p.drawEllipse(c, r * 0.34, r * 0.34);
}

// ---- portals and finds -----------------------------------------------------------------------

void portalRing(QPainter& p, QPointF c, double r, QColor a, QColor b, int turns) {
    glow(p, c, r, withAlpha(a, 110), 0.3);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < turns; ++i) {
        // The max keeps the division valid when turns is 1, where the single arc takes colour a.
        // With three turns the mix is 0, 0.5 and 1.
        p.setPen(QPen(mix(a, b, double(i) / std::max(1, turns - 1)), 1.6));
        // Radii shrink to 1, 0.78 and 0.56 of r. The factor stays positive up to five turns; a
        // sixth would make it negative.
        const double k = 1.0 - i * 0.22;
        // Qt measures arc angles in sixteenths of a degree, hence the 16. Each arc leaves a 90
        // degree gap, and the 70 degree shift keeps the gaps from lining up.
        p.drawArc(QRectF(c.x() - r * k, c.y() - r * k, 2 * r * k, 2 * r * k), (i * 70) * 16, 270 * 16);
    }
    glow(p, c, r * 0.3, QColor(255, 255, 255, 220), 0.3);
}

void conductor(QPainter& p, QPointF c, double r) {
    // the conductor of cosmic time: an hourglass of light in a ring
    portalRing(p, c, r, QColor(120, 255, 200), QColor(40, 160, 255), 2);
    p.setPen(QPen(QColor(220, 255, 240), 1.4));
    p.setBrush(withAlpha(QColor(140, 255, 210), 110));
    QPolygonF ampulheta;
    // The corners are listed top left, top right, bottom left, bottom right, so two sides cross in
    // the middle and form the hourglass. Going round the corners in order would give a rectangle.
    ampulheta << c + QPointF(-r * 0.4, -r * 0.55) << c + QPointF(r * 0.4, -r * 0.55) << c + QPointF(-r * 0.4, r * 0.55)
              << c + QPointF(r * 0.4, r * 0.55);
    p.drawPolygon(ampulheta);
}

void hyperField(QPainter& p, QPointF c, double r) {
    glow(p, c, r, QColor(170, 80, 255, 120), 0.35);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(220, 170, 255, 200), 1.1));
        const double a = qDegreesToRadians(i * 60.0);
        QPainterPath raio;
        raio.moveTo(c);
        // The control point is half a radian ahead of the ray's end, so the six rays bend the same
        // way and suggest a swirl.
        raio.quadTo(c + QPointF(std::cos(a + 0.5), std::sin(a + 0.5)) * r * 0.6,
                    c + QPointF(std::cos(a), std::sin(a)) * r * 0.95);
        p.drawPath(raio);
    }
    glow(p, c, r * 0.3, QColor(255, 240, 255, 240), 0.4);
}

void magneticField(QPainter& p, QPointF c, double r) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(110, 200, 255, 170 - i * 40), 1.2));
        // Left and right loops grow together from 0.3 r to 0.7 r in half-width. With their centres
        // 0.3 r off the middle, the widest reaches exactly r, so r = 14 fits the icon.
        p.drawEllipse(c + QPointF(-r * 0.3, 0), r * (0.3 + 0.2 * i), r * (0.5 + 0.15 * i));
        p.drawEllipse(c + QPointF(r * 0.3, 0), r * (0.3 + 0.2 * i), r * (0.5 + 0.15 * i));
    }
}

void sosBeacon(QPainter& p, QPointF c, double r) {
    glow(p, c, r, QColor(255, 60, 40, 120), 0.3);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(QColor(255, 120, 90, 230 - i * 50), 1.2));
        // The arcs run from 30 to 150 degrees, centred on straight up, at one third, two thirds
        // and the whole of r. Their opacity drops through 180, 130 and 80 as they widen.
        p.drawArc(QRectF(c.x() - r * i / 3, c.y() - r * i / 3, 2 * r * i / 3, 2 * r * i / 3), 30 * 16, 120 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(c.x() - 1.5, c.y() - r * 0.1, 3, r * 0.6));
    glow(p, c + QPointF(0, -r * 0.15), r * 0.28, QColor(255, 50, 40, 255), 0.5);
}

void satellite(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    // Parts are sized by the shorter side, while the panels hold to the left and right edges. At
    // 17x16 the panels are 5.76 wide and the body 4.8, which nearly fills the gap between them.
    const double s = std::min(r.width(), r.height());
    p.setPen(QPen(QColor(40, 50, 70), 0.6));
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(r.left(), c.y() - s * 0.18, s * 0.36, s * 0.36));
    p.drawRect(QRectF(r.right() - s * 0.36, c.y() - s * 0.18, s * 0.36, s * 0.36));
    p.setBrush(QColor(210, 200, 150));
    p.drawRect(QRectF(c.x() - s * 0.15, c.y() - s * 0.22, s * 0.3, s * 0.44));
    p.setPen(QPen(QColor(220, 220, 230), 0.8));
    p.drawLine(c + QPointF(0, -s * 0.22), c + QPointF(s * 0.2, -s * 0.45));
}

void rescueZone(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    // Here s is half the shorter side, a radius: 12.5 for the 25x27 picture, giving a dashed
    // circle of about 10.6.
    const double s = std::min(r.width(), r.height()) / 2;
    glow(p, c, s, QColor(80, 255, 140, 90), 0.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 255, 170), 1.3, Qt::DashLine));
    p.drawEllipse(c, s * 0.85, s * 0.85);
    p.setPen(QPen(QColor(220, 255, 230), 1.8));
    p.drawLine(c + QPointF(-s * 0.4, -s * 0.4), c + QPointF(s * 0.4, s * 0.4));
    p.drawLine(c + QPointF(s * 0.4, -s * 0.4), c + QPointF(-s * 0.4, s * 0.4));
}

void survivalKit(QPainter& p, const QRectF& r) {
    crate(p, r.adjusted(r.width() * 0.08, r.height() * 0.12, -r.width() * 0.08, -r.height() * 0.04),
          QColor(230, 130, 30), [](QPainter& q, const QRectF& front) {
              // The cross is laid out on the front face that crate passes back, not on r. The
              // lower limit of 1 keeps its lines visible on a small box.
              q.setPen(QPen(QColor(255, 250, 230), std::max(1.0, front.width() * 0.1)));
              q.drawLine(QPointF(front.center().x(), front.top() + 2), QPointF(front.center().x(), front.bottom() - 2));
              q.drawLine(QPointF(front.left() + 2, front.center().y()), QPointF(front.right() - 2, front.center().y()));
          });
}

void medKit(QPainter& p, const QRectF& r) {
    // The limit matters at the 13 pixel size, where 4 percent would be 0.52 and is raised to 0.6;
    // at 40 pixels the outline is 1.6.
    p.setPen(QPen(QColor(120, 120, 130), std::max(0.6, r.width() * 0.04)));
    p.setBrush(QColor(245, 245, 248));
    p.drawRoundedRect(r.adjusted(0.5, r.height() * 0.1, -0.5, -0.5), r.width() * 0.12, r.width() * 0.12);
    // The top inset is larger than the bottom one because the case itself starts a tenth of the
    // height down, so the cross sits lower to look centred on it.
    medicalCross(p, r.adjusted(r.width() * 0.2, r.height() * 0.28, -r.width() * 0.2, -r.height() * 0.12));
}

// ---- the info image's pictures -----------------------------------------------------------

// The burst: a white flash, a swelling orange ball, then fragments and embers drifting out.
QImage explosion(int frame) {
    return paint(kEffect, Qt::black, [frame](QPainter& p) {
        const QRectF r(0, 0, kEffect.width(), kEffect.height());
        spaceBackground(p, r);
        starfield(p, r, 1000, 5, 0.6);
        const QPointF c(42.5, 43);
        // Frames 0 to 9 map to t from 0 to 1; the radii, the fading and the drift below are built
        // on that range.
        const double t = frame / 9.0;
        // The first frame shows the rock still whole beneath the flash and returns before any fire
        // or fragment is drawn.
        if (frame == 0) {
            asteroid(p, c, 16, 1000, QColor(120, 110, 100));
            glow(p, c, 30, QColor(255, 255, 240, 230), 0.2);
            return;
        }
        // The square root makes the fireball swell fast and then slow down: radius 10 would be its
        // start, frame 1 already has about 18.7, and frame 9 has 36.
        const double fogo = 10 + 26 * std::sqrt(t);
        // Opacity falls almost linearly to 38 at the last frame, so a trace of the fire remains
        // behind the embers.
        const int alfa = int(255 * (1.0 - t * 0.85));
        glow(p, c, fogo * 1.3, QColor(255, 110, 30, alfa / 2), 0.2);
        glow(p, c, fogo, QColor(255, 200, 80, alfa), 0.3);
        if (frame < 4) glow(p, c, fogo * 0.5, QColor(255, 255, 230, 240), 0.4);
        // Every frame replays the same random sequence, so a fragment keeps its direction and
        // speed and only t carries it outwards. A number that varied with the frame would make the
        // pieces jump about.
        Rng rng(1001);
        for (int i = 0; i < 9; ++i) {
            const double a = rng.range(0, 2 * M_PI), v = rng.range(0.6, 1.0);
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * (6 + 34 * t * v);
            // Fragments shrink to 60 percent by the last frame and faster ones spin faster. The
            // number 1010 + i depends on the piece and not on the frame, so each keeps its own
            // identity.
            asteroid(p, q, rng.range(2, 4.5) * (1.0 - t * 0.4), 1010 + i, QColor(110, 95, 85), frame * 25.0 * v);
        }
        p.setPen(Qt::NoPen);
        // Embers continue the sequence used by the fragments, so altering how many values the loop
        // above draws would move all of them.
        for (int i = 0; i < 24; ++i) {
            const double a = rng.range(0, 2 * M_PI), v = rng.range(0.3, 1.0);
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * (4 + 38 * t * v);
            p.setBrush(QColor(255, int(rng.range(120, 220)), 60, int(230 * (1.0 - t * 0.7))));
            p.drawEllipse(q, 1.1, 1.1);
        }
    });
}

// ---- the footer's faces ------------------------------------------------------------------------

QImage arrowFace(QSize size, double angle, QColor colour, QColor face) {
    return glyphFace(size, face, [angle, colour](QPainter& p, const QRectF& r) {
        p.save();
        p.translate(r.center());
        p.rotate(angle);
        const double s = std::min(r.width(), r.height()) * 0.42;
        QPolygonF seta;
        // The arrow is drawn pointing along positive x, so angle 0 means right and 90 means down.
        // The points start at the tip and go round by the upper barb, the shaft and the lower
        // barb.
        seta << QPointF(s, 0) << QPointF(-s * 0.2, -s * 0.8) << QPointF(-s * 0.2, -s * 0.32) << QPointF(-s, -s * 0.32)
             << QPointF(-s, s * 0.32) << QPointF(-s * 0.2, s * 0.32) << QPointF(-s * 0.2, s * 0.8);
        p.setPen(QPen(shade(colour, 0.4), 1));
        p.setBrush(colour);
        p.drawPolygon(seta);
        p.restore();
    });
}

// A reactor nozzle, its mouth towards where the ship will go, a flame ready behind it.
QImage reactorFace(QSize size, double angle) {
    return glyphFace(size, QColor(70, 52, 30), [angle](QPainter& p, const QRectF& r) {
        p.save();
        p.translate(r.center());
        p.rotate(angle);
        const double s = std::min(r.width(), r.height()) * 0.45;
        // The flame is painted before the nozzle, so the metal covers its front part and the glow
        // shows behind the wide end.
        glow(p, QPointF(-s * 0.55, 0), s * 0.6, QColor(255, 160, 40, 200), 0.3);
        QPolygonF bocal;
        // The narrow end, at 0.8 s, faces the direction given by angle, and the wide end, at -0.3
        // s, faces the flame.
        bocal << QPointF(s * 0.8, -s * 0.3) << QPointF(s * 0.8, s * 0.3) << QPointF(-s * 0.3, s * 0.6)
              << QPointF(-s * 0.3, -s * 0.6);
        p.setPen(QPen(QColor(40, 30, 20), 1));
        p.setBrush(
            ramp(QPointF(0, -s), QPointF(0, s), QColor(230, 200, 150), QColor(160, 120, 70), QColor(80, 60, 40)));
        p.drawPolygon(bocal);
        p.restore();
    });
}

QImage steeringBay() {
    const QSize size(164, 104);
    return paint(size, Qt::black, [size](QPainter& p) {
        const QRectF r(0, 0, size.width(), size.height());
        p.fillRect(r, QColor(22, 26, 34));
        // a compass rose under the cross of controls
        const QPointF c(58, 52);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 110, 150, 150), 1));
        p.drawEllipse(c, 44, 44);
        p.drawEllipse(c, 30, 30);
        p.setPen(QPen(QColor(60, 110, 150, 90), 1, Qt::DotLine));
        // The dotted line ends at x = 108, 4 pixels short of the button column that begins at 112.
        p.drawLine(QPointF(c.x() - 50, c.y()), QPointF(c.x() + 50, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 50), QPointF(c.x(), c.y() + 50));
        // the column of the two buttons at the right
        p.setPen(QPen(QColor(14, 16, 22), 2));
        p.setBrush(QColor(34, 40, 52));
        p.drawRoundedRect(QRectF(112, 6, 50, 92), 4, 4);
    });
}

QImage speedBay() {
    const QSize size(140, 196);
    return paint(size, Qt::black, [size](QPainter& p) {
        const QRectF r(0, 0, size.width(), size.height());
        p.fillRect(r, ramp(QPointF(0, 0), QPointF(0, size.height()), QColor(30, 36, 48), QColor(16, 20, 28),
                           QColor(26, 30, 40)));
        // a gauge's arc and needle at the top, above the confirm button
        const QPointF c(106, 44);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 8; ++i) {
            // Eight marks run from 200 down to -17 degrees, passing over the top. These angles
            // count counter-clockwise, so the sine is negated for the screen's downward y.
            const double a = qDegreesToRadians(200.0 - i * 31.0);
            p.setPen(QPen(mix(QColor(80, 220, 120), QColor(255, 80, 40), i / 7.0), 2));
            p.drawLine(c + QPointF(std::cos(a), -std::sin(a)) * 17, c + QPointF(std::cos(a), -std::sin(a)) * 23);
        }
        p.setPen(QPen(QColor(255, 230, 140), 1.6));
        // At 60 degrees the needle points between the fifth and sixth marks, which stand at 76 and
        // 45 degrees.
        p.drawLine(c, c + QPointF(std::cos(qDegreesToRadians(60.0)), -std::sin(qDegreesToRadians(60.0))) * 18);
        glow(p, c, 3, QColor(255, 230, 140, 255), 0.5);
    });
}

}  // namespace

// Frames of one animation take consecutive numbers from a base, so the loops add k to it. Lambdas
// copy the loop variables and table entries they use, because those locals end with this function.
ORX_PICTURES(navigation) {
    // The ship's headings and its rest.
    const struct {
        int id;
        // Degrees for the painter's turn, clockwise on screen: 0 is right, 90 down, 180 left and
        // -90 up.
        double angle;
    } rumos[] = {{851, 180}, {852, 0}, {853, -90}, {854, 90}};
    for (auto [id, angle] : rumos) addIcon(id, [angle](QPainter& p) { playerShip(p, angle, true); });
    addIcon(856, [](QPainter& p) { playerShip(p, -90, false); });

    for (int k = 0; k < 4; ++k) {
        addIcon(864 + k, [k](QPainter& p) { solarWind(p, kC, 15, k); });
        // Each frame turns the rock by 22.5 degrees, so the four show 0, 22.5, 45 and 67.5.
        addIcon(868 + k, [k](QPainter& p) { asteroidOf(p, kC, 12.5, AsteroidKind::Mineral, k * 22.5); });
        addIcon(872 + k, [k](QPainter& p) { asteroidOf(p, kC, 13, AsteroidKind::Extractable, k * 22.5); });
        // The radius is smaller than for the other rocks because the field reaches 1.43 r: at 11
        // that is about 15.7, just inside the icon's half-width of 16.
        addIcon(876 + k, [k](QPainter& p) { asteroidOf(p, kC, 11, AsteroidKind::Dangerous, k * 22.5); });
        addIcon(888 + k, [k](QPainter& p) { blackHole(p, kC, 15, k); });
    }
    const double socorro[] = {45, 135, -135, -45};  // down-right, down-left, up-left, up-right
    // The init-capture copies the angle itself, so the lambda does not refer to the local table.
    for (int k = 0; k < 4; ++k) addIcon(880 + k, [a = socorro[k]](QPainter& p) { shipInDistress(p, a); });
    const QColor libres[] = {QColor(170, 90, 70), QColor(80, 130, 180), QColor(160, 150, 80), QColor(130, 90, 170)};
    for (int k = 0; k < 4; ++k)
        addIcon(884 + k, [c = libres[k], k](QPainter& p) {
            glow(p, kC, 15, withAlpha(c, 50));
            // The four liveries also differ in heading: up, right, down and left for k from 0 to
            // 3.
            otherShip(p, kC, 26, -90 + k * 90, c);
        });
    for (int k = 0; k < 2; ++k) addIcon(892 + k, [k](QPainter& p) { cosmicDust(p, kC, 14, k); });

    // Ten frames match the division by 9 in explosion; with another count that divisor has to
    // change too.
    for (int k = 0; k < 10; ++k)
        art::addPicture(1000 + k, PictureKind::Bitmap, kEffect, [k] { return explosion(k); });

    const struct {
        int id;
        AsteroidKind kind;
        // Captions hold accented letters and are decoded as UTF-8 below, so the source must stay
        // in that encoding.
        const char* legenda;
        QColor tint;
    } rochas[] = {
        {1028, AsteroidKind::Dangerous, "PERIGO", QColor(255, 90, 140)},
        {1029, AsteroidKind::Barren, "SEM MINÉRIOS", QColor(170, 170, 170)},
        {1030, AsteroidKind::Mineral, "MINÉRIOS", QColor(255, 210, 90)},
        {1031, AsteroidKind::Extractable, "EXTRACÇÃO", QColor(110, 200, 255)},
    };
    for (const auto& a : rochas)
        art::addPicture(a.id, PictureKind::Bitmap, kEffect, [a] {
            // The row is copied into both lambdas. Its number also goes to effectPicture, and the
            // rock is shown at a fixed turn of 10 degrees.
            return effectPicture(uint32_t(a.id), a.tint, QString::fromUtf8(a.legenda),
                                 [a](QPainter& p, QPointF c) { asteroidOf(p, c, 26, a.kind, 10); });
        });
    const EffectPicture efeitos[] = {
        {1236, QColor(120, 255, 200), "PORTAL", [](QPainter& p, QPointF c) { conductor(p, c, 30); }},
        {1237, QColor(90, 170, 255), "CONDUTOR",
         [](QPainter& p, QPointF c) { portalRing(p, c, 30, QColor(90, 170, 255), QColor(200, 120, 255), 3); }},
        {1238, QColor(255, 150, 60), "BURACO NEGRO", [](QPainter& p, QPointF c) { blackHole(p, c, 34, 0); }},
        {1239, QColor(255, 200, 80), "VENTOS SOLARES", [](QPainter& p, QPointF c) { solarWind(p, c, 32, 1); }},
        {1240, QColor(190, 150, 210), "POEIRAS", [](QPainter& p, QPointF c) { cosmicDust(p, c, 32, 0); }},
        {1241, QColor(190, 110, 255), "HIPER ESPAÇO", [](QPainter& p, QPointF c) { hyperField(p, c, 32); }},
        {1243, QColor(255, 190, 90), "CÁPSULA",
         [](QPainter& p, QPointF c) {
             glow(p, c, 26, QColor(255, 200, 90, 90));
             canister(p, c, 46, -30, 40);
         }},
        {1244, QColor(255, 90, 90), "KIT MÉDICO",
         [](QPainter& p, QPointF c) { medKit(p, QRectF(c.x() - 20, c.y() - 20, 40, 40)); }},
        {1245, QColor(230, 140, 100), "NAVE COMERCIAL",
         [](QPainter& p, QPointF c) { otherShip(p, c, 56, -20, QColor(170, 90, 70)); }},
        {1246, QColor(255, 80, 60), "SOS",
         [](QPainter& p, QPointF c) {
             p.save();
             // The ship draws itself around kC, so doubling the scale moves its centre to kC * 2.
             // Subtracting that from c first brings the enlarged ship back onto c.
             p.translate(c - kC * 2);
             p.scale(2, 2);
             shipInDistress(p, -30);
             p.restore();
         }},
        {1249, QColor(140, 190, 255), "NAVE",
         [](QPainter& p, QPointF c) {
             glow(p, c, 30, QColor(120, 180, 255, 60));
             ship(p, c, 60, -35, QColor(205, 212, 224), true);
         }},
        {1250, QColor(255, 160, 60), "KIT SOBREVIVÊNCIA",
         [](QPainter& p, QPointF c) { survivalKit(p, QRectF(c.x() - 22, c.y() - 20, 44, 40)); }},
    };
    // The table's painters capture nothing and take the centre as an argument, leaving the placing
    // within the picture to the caller.
    addEffectPictures(efeitos);

    // The objects' own pictures.
    const std::pair<const char*, int> primeiros[] = {
        {"Nave", 853},        {"Asteroide1", 876},  {"Asteroide2", 868},  {"Asteroide4", 872},
        {"VentoSolar1", 864}, {"VentoSolar2", 864}, {"VentoSolar3", 864}, {"Poeira1", 892},
        {"Poeira2", 892},     {"Buraco1", 888},     {"NavSOS", 880},
    };
    // Several controls share one icon: the three VentoSolar names show 864 and both Poeira names
    // show 892.
    for (auto [nome, id] : primeiros) addWindowIcon(nome, id);
    // Adapts a painting function to what addWindow wants, a function returning an image, at icon
    // size on a transparent ground.
    const auto icone = [](std::function<void(QPainter&)> draw) {
        return [draw] { return paint(kIcon, Qt::transparent, draw); };
    };
    addWindow("Asteroide3", kIcon, icone([](QPainter& p) { asteroidOf(p, kC, 12, AsteroidKind::Barren, 0); }));
    addWindow("ImgNavCmd2", kIcon, icone([](QPainter& p) {
                  glow(p, kC, 15, QColor(255, 200, 120, 50));
                  otherShip(p, kC, 26, -60, QColor(190, 180, 160));
              }));
    addWindow("Portal", kIcon,
              icone([](QPainter& p) { portalRing(p, kC, 14, QColor(90, 170, 255), QColor(200, 120, 255), 3); }));
    addWindow("Portal2", kIcon,
              icone([](QPainter& p) { portalRing(p, kC, 14, QColor(255, 150, 90), QColor(255, 90, 170), 3); }));
    addWindow("Portal3", kIcon, icone([](QPainter& p) {
                  // The spiral goes first so that the single ring, drawn with turns set to 1,
                  // closes over its rim.
                  galaxy(p, kC, 14, 0.8, 30, QColor(255, 250, 220), QColor(150, 120, 255), 1237);
                  portalRing(p, kC, 15, QColor(180, 140, 255), QColor(90, 220, 255), 1);
              }));
    addWindow("ImgCondutor", kIcon, icone([](QPainter& p) { conductor(p, kC, 14); }));
    addWindow("ImageHPon", kIcon, icone([](QPainter& p) { hyperField(p, kC, 15); }));
    addWindow("ImgCampMag", kIcon, icone([](QPainter& p) { magneticField(p, kC, 14); }));
    addWindow("ObjSos", kIcon, icone([](QPainter& p) { sosBeacon(p, kC, 14); }));
    // The canvas is returned with nothing painted on it.
    addWindow("VazioCideral", kIcon, [] { return canvas(kIcon); });
    const struct {
        const char* nome;
        QSize size;
        // A plain function pointer is enough here, since the four finds are free functions with
        // one signature that fit themselves to the rectangle given.
        void (*draw)(QPainter&, const QRectF&);
    } achados[] = {
        {"Satelite", {17, 16}, satellite},
        {"ZonaX", {25, 27}, rescueZone},
        {"ImgEqSobrevive", {24, 24}, survivalKit},
        {"ImgMedKit", {13, 15}, medKit},
    };
    for (const auto& a : achados)
        addWindow(a.nome, a.size, [a] {
            // The rectangle starts at the origin and covers the whole picture, so the size in the
            // table alone decides the drawing's scale.
            return paint(a.size, Qt::transparent, [a](QPainter& p) { a.draw(p, QRectF(QPointF(0, 0), a.size)); });
        });

    // The footer's controls.
    const QSize seta(24, 24);
    const struct {
        const char* seta;
        const char* reactor;
        // An arrow and its nozzle share one angle, so the two controls for a direction cannot
        // point different ways.
        double angle;
    } cruz[] = {{"MoveFrente", "Reactiva", -90},
                {"MoveTraz", "ReactivaTraz", 90},
                {"MoveDir", "ReactivaDir", 0},
                {"MoveEsq", "ReactivaEsq", 180}};
    for (const auto& c : cruz) {
        // In the lambda, seta is the picture size declared above, while c.seta is the control's
        // name.
        addWindow(c.seta, seta,
                  [seta, a = c.angle] { return arrowFace(seta, a, QColor(120, 255, 150), QColor(30, 60, 44)); });
        addWindow(c.reactor, seta, [seta, a = c.angle] { return reactorFace(seta, a); });
    }
    addWindow("Trava", {28, 28}, [] {
        return glyphFace({28, 28}, QColor(110, 30, 30), [](QPainter& p, const QRectF& r) {
            const QPointF c = r.center();
            const double s = std::min(r.width(), r.height()) * 0.42;
            QPolygonF octogono;
            for (int i = 0; i < 8; ++i) {
                // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right;
                // starting at 0 would stand the octagon on a corner.
                const double a = qDegreesToRadians(22.5 + i * 45.0);
                octogono << c + QPointF(std::cos(a), std::sin(a)) * s;
            }
            p.setPen(QPen(QColor(255, 230, 230), 1));
            p.setBrush(QColor(220, 40, 40));
            p.drawPolygon(octogono);
            p.setPen(QPen(Qt::white, 2));
            p.drawLine(c + QPointF(-s * 0.45, 0), c + QPointF(s * 0.45, 0));
        });
    });
    addWindow("ActivaTeclado", {40, 30}, [] {
        return glyphFace({40, 30}, QColor(40, 60, 90), [](QPainter& p, const QRectF& r) {
            // the keypad's cross of 8, 4, 6, 2
            const double k = std::min(r.width(), r.height()) / 3.4;
            const QPointF c = r.center();
            // Offsets in units of k for up, left, right and down; the middle is left free for the
            // green dot.
            const QPointF teclas[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
            for (const QPointF& t : teclas) {
                const QRectF tecla(c + t * k - QPointF(k * 0.42, k * 0.42), QSizeF(k * 0.84, k * 0.84));
                p.setPen(QPen(QColor(20, 30, 45), 1));
                p.setBrush(QColor(200, 215, 235));
                p.drawRoundedRect(tecla, 1.5, 1.5);
            }
            p.setBrush(QColor(120, 255, 150));
            p.setPen(Qt::NoPen);
            p.drawEllipse(c, k * 0.22, k * 0.22);
        });
    });
    // Returns a function that addWindow can keep, with both colours copied into it, so another
    // gauge needs only two colours.
    const auto gauge = [](QColor face, QColor needle) {
        return [face, needle] {
            return glyphFace({40, 30}, face, [needle](QPainter& p, const QRectF& r) {
                // The pivot sits 3 pixels above the lower edge rather than in the centre, which
                // leaves the height for the half dial.
                const QPointF c(r.center().x(), r.bottom() - 3);
                const double s = r.height() * 0.8;
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(230, 235, 240), 1.4));
                // The arc runs from 20 to 160 degrees, evenly about the vertical, in Qt's
                // sixteenths of a degree.
                p.drawArc(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), 20 * 16, 140 * 16);
                p.setPen(QPen(needle, 2));
                // The needle stands at 50 degrees, right of upright, and stops at 0.9 of the
                // radius so it does not cross the arc.
                p.drawLine(
                    c, c + QPointF(std::cos(qDegreesToRadians(50.0)), -std::sin(qDegreesToRadians(50.0))) * s * 0.9);
            });
        };
    };
    addWindow("BotVelNave", {40, 30}, gauge(QColor(40, 70, 60), QColor(255, 220, 80)));
    addWindow("BotActiveP1234", {40, 30}, [] {
        return glyphFace({40, 30}, QColor(40, 90, 40), [](QPainter& p, const QRectF& r) {
            powerSymbol(p, r.center(), std::min(r.width(), r.height()) * 0.36, QColor(140, 255, 150));
        });
    });
    addWindow("BofFechaPanelVelP", {40, 30}, [] {
        return glyphFace({40, 30}, QColor(90, 40, 40), [](QPainter& p, const QRectF& r) {
            const QPointF c = r.center();
            const double s = std::min(r.width(), r.height()) * 0.28;
            // Round caps soften the ends of the two strokes, which reach s either way from the
            // centre and cross there.
            p.setPen(QPen(QColor(255, 220, 220), 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
            p.drawLine(c + QPointF(s, -s), c + QPointF(-s, s));
        });
    });
    // Both bays fix their size inside their own functions, so the sizes here must be kept equal to
    // those.
    addWindow("SSPanelGuardaEnigmas", {164, 104}, steeringBay);
    addWindow("SSPanelVelP", {140, 196}, speedBay);
}
