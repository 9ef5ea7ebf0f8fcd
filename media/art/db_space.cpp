// Pictures of the bodies and sights of space in the installed database: the planet library's
// photos (Sondas), the camera views (ImagensCamera), the cosmos findings (InfoCosmo) and the
// frames of the orbital view (Orbital1).
#include "media/art/db_art.h"
#include "media/art/Drawings.h"

#include <cmath>

namespace art {

namespace {

// Each size serves twice, as the size registered for a picture and as the canvas its painter draws
// on. Many scenes below place things by fixed pixel offsets, for example beams 70 px long on a 160
// by 120 finding, so changing a size here means going through those offsets too.
const QSize kLibrary(160, 160), kCamera(320, 240), kFinding(160, 120), kOrbital(120, 90);

// ---- the bodies, with what tells each apart -------------------------------------------------

PlanetStyle styleOf(const QString& body)
{
    // The planet styles are looked up by capitalised Portuguese names, while this database uses
    // upper case. TARSA has no style of that name here and borrows that of Marte.
    if (body == QLatin1String("TARSA")) return solarPlanet(QStringLiteral("Marte"));
    // Keeps the first letter and lowers the rest: "JUPITER" becomes "Jupiter" and "PLUTÃO" becomes
    // "Plutão", since toLower also handles accented letters.
    return solarPlanet(body.left(1) + body.mid(1).toLower());
}

// Clips to the disc so surface marks stay on the sphere.
void onDisc(QPainter& p, QPointF c, double r, const std::function<void()>& draw)
{
    // The save and restore pair undoes the clip and also any pen or brush that draw sets, so
    // callers must choose their own pen and brush again afterwards.
    p.save();
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    // Intersecting narrows a clip that is already active instead of replacing it, so nested use
    // cannot paint outside the outer shape.
    p.setClipPath(disc, Qt::IntersectClip);
    draw();
    p.restore();
}

// A shadow over the far side, for marks drawn after the sphere was lit.
void nightSide(QPainter& p, QPointF c, double r, double lightAngle)
{
    onDisc(p, c, r, [&] {
        const double la = qDegreesToRadians(lightAngle);
        // The light falls at a point 0.9 r from the centre. Screen y grows downwards, so a
        // positive angle turns clockwise from the right.
        const QPointF lit = c + QPointF(std::cos(la), std::sin(la)) * r * 0.9;
        QRadialGradient g(lit, r * 2.1);
        g.setColorAt(0, QColor(0, 0, 0, 0));
        // The shadow stays clear up to 0.55 * 2.1 r, about 1.16 r from the lit point, so the
        // centre of the disc at 0.9 r is untouched. The far limb, 1.9 r away, sits at 0.905 of the
        // gradient and gets an alpha of about 158.
        g.setColorAt(0.55, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    });
}

// Draws a body of the library at centre c, radius r, with its own marks.
void body(QPainter& p, const QString& name, QPointF c, double r)
{
    // The sun takes its own path and returns before styleOf is reached. Its disc has 0.8 of the
    // radius asked for, which leaves room inside r for the prominence.
    if (name == QLatin1String("SOL")) {
        sun(p, c, r * 0.8, QColor(255, 190, 60));
        onDisc(p, c, r * 0.8, [&] {
            // granulation and spots
            Rng rng(5);
            for (int i = 0; i < 140; ++i) {
                // The square root spreads the grains evenly over the area; a plain uniform
                // distance would crowd them in the middle. A draw of 0.25 gives half the disc
                // radius, 0.4 r, and a quarter of the disc's area does lie within that distance.
                const double t = rng.uniform() * 2 * M_PI, d = std::sqrt(rng.uniform()) * r * 0.8;
                glow(p, c + QPointF(std::cos(t), std::sin(t)) * d, r * 0.06, QColor(255, 240, 170, 70));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 50, 10, 220));
            p.drawEllipse(c + QPointF(-r * 0.25, r * 0.12), r * 0.06, r * 0.045);
            p.drawEllipse(c + QPointF(-r * 0.16, r * 0.16), r * 0.035, r * 0.03);
            p.drawEllipse(c + QPointF(r * 0.3, -r * 0.2), r * 0.045, r * 0.035);
        });
        // a prominence on the limb
        p.setPen(QPen(QColor(255, 110, 40, 200), r * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at the bottom and sweeping 200 degrees makes the loop bulge to the right. It is
        // drawn outside onDisc because it reaches 0.96 r, beyond the 0.8 r disc.
        p.drawArc(QRectF(c.x() + r * 0.62, c.y() - r * 0.5, r * 0.34, r * 0.42), 270 * 16, 200 * 16);
        return;
    }
    PlanetStyle s = styleOf(name);
    // The sphere must come first, since the marks are painted over it. Names without a branch
    // below, such as VENUS or SATURNO, keep just what planet draws.
    planet(p, c, r, s);
    if (name == QLatin1String("JUPITER")) {
        onDisc(p, c, r, [&] {
            // the Great Red Spot in the southern belt
            const QPointF spot = c + QPointF(r * 0.22, r * 0.36);
            // The gradient is round but the ellipse is flatter, so the colour fades out fully at
            // the left and right tips alone. At the top and bottom, 0.55 of the way out, alpha is
            // still about 209 and the edge stays crisp.
            QRadialGradient g(spot, r * 0.2);
            g.setColorAt(0, QColor(200, 80, 50, 240));
            g.setColorAt(0.7, QColor(190, 100, 70, 200));
            g.setColorAt(1, QColor(190, 120, 90, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(spot, r * 0.2, r * 0.11);
        });
        // The marks were painted at full brightness, so they need a shadow of their own. Passing
        // the angle from the same style puts it on the side that planet was told to leave dark;
        // the other marked planets and the moon repeat this step.
        nightSide(p, c, r, s.lightAngle);
    } else if (name == QLatin1String("NEPTUNO")) {
        onDisc(p, c, r, [&] {
            // the Great Dark Spot with its bright companion cloud
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(15, 30, 90, 200));
            p.drawEllipse(c + QPointF(r * 0.15, r * 0.3), r * 0.2, r * 0.1);
            p.setBrush(QColor(240, 245, 255, 200));
            p.drawEllipse(c + QPointF(r * 0.2, r * 0.45), r * 0.12, r * 0.03);
            p.drawEllipse(c + QPointF(r * 0.35, -r * 0.2), r * 0.16, r * 0.025);
        });
        nightSide(p, c, r, s.lightAngle);
    } else if (name == QStringLiteral("PLUTÃO")) {
        onDisc(p, c, r, [&] {
            // Tombaugh Regio, the pale heart
            const QPointF h = c + QPointF(r * 0.18, r * 0.12);
            QPainterPath heart;
            const double k = r * 0.42;
            // The outline starts at the bottom tip, climbs the left lobe to the notch and returns
            // down the right lobe with mirrored control points. With k at 0.42 r the tip lies
            // about 0.38 r below h and the notch about 0.15 r above it.
            heart.moveTo(h + QPointF(0, k * 0.9));
            heart.cubicTo(h + QPointF(-k * 1.2, k * 0.1), h + QPointF(-k * 0.7, -k * 0.9), h + QPointF(0, -k * 0.35));
            heart.cubicTo(h + QPointF(k * 0.7, -k * 0.9), h + QPointF(k * 1.2, k * 0.1), h + QPointF(0, k * 0.9));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 228, 210, 150));
            p.drawPath(heart);
            // the dark equatorial belt
            p.setBrush(QColor(110, 60, 40, 150));
            // This ellipse reaches 1.05 r to the left of the centre, so the disc clip is what
            // keeps it off the sky.
            p.drawEllipse(c + QPointF(-r * 0.55, r * 0.35), r * 0.5, r * 0.22);
        });
        nightSide(p, c, r, s.lightAngle);
    } else if (name == QLatin1String("TARSA")) {
        onDisc(p, c, r, [&] {
            // the great canyon across the middle
            p.setPen(QPen(QColor(90, 35, 20, 170), r * 0.05, Qt::SolidLine, Qt::RoundCap));
            QPainterPath canyon;
            canyon.moveTo(c + QPointF(-r * 0.5, -r * 0.02));
            canyon.cubicTo(c + QPointF(-r * 0.2, r * 0.08), c + QPointF(r * 0.1, -r * 0.05), c + QPointF(r * 0.45, r * 0.05));
            p.setBrush(Qt::NoBrush);
            p.drawPath(canyon);
            // Olympus Mons
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 70, 40, 200));
            p.drawEllipse(c + QPointF(-r * 0.45, -r * 0.32), r * 0.12, r * 0.1);
        });
        nightSide(p, c, r, s.lightAngle);
    } else if (name == QLatin1String("LUA")) {
        onDisc(p, c, r, [&] {
            // the dark maria of the near side
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(80, 80, 82, 150));
            p.drawEllipse(c + QPointF(-r * 0.2, -r * 0.25), r * 0.3, r * 0.22);
            p.drawEllipse(c + QPointF(r * 0.25, -r * 0.1), r * 0.22, r * 0.2);
            p.drawEllipse(c + QPointF(-r * 0.05, r * 0.2), r * 0.2, r * 0.16);
            p.drawEllipse(c + QPointF(-r * 0.5, r * 0.05), r * 0.18, r * 0.3);
        });
        nightSide(p, c, r, s.lightAngle);
    }
}

void libraryPhoto(QPainter& p, const QString& name)
{
    const QRectF all(0, 0, kLibrary.width(), kLibrary.height());
    spaceBackground(p, all);
    // Seeding the stars from the name gives the same body the same sky within a run, while
    // different names normally get different ones.
    starfield(p, all, qHash(name), 8);
    // The largest radius just fits above the label: the centre is at 80, so 58 reaches down to 138
    // and the text box starts at 140. SATURNO and URANO are drawn smaller; they are also the two
    // whose ring tilt the camera views adjust.
    const double r = name == QLatin1String("SATURNO") ? 38 : name == QLatin1String("URANO") ? 48 : 58;
    body(p, name, all.center(), r);
    outlinedText(p, QRectF(0, all.height() - 20, all.width(), 18), Qt::AlignCenter, name, sans(12, true),
                 QColor(235, 235, 240), QColor(0, 0, 0), 2);
}

// ---- camera views --------------------------------------------------------------------------

// The camera's overlay: corner marks, the centre reticle, the target and a time code.
void cameraOverlay(QPainter& p, const QString& target, int frameNo)
{
    const double W = kCamera.width(), H = kCamera.height();
    const QColor hud(120, 255, 160, 220);
    p.setPen(QPen(hud, 1.5));
    p.setBrush(Qt::NoBrush);
    const double m = 10, L = 22;
    for (int i = 0; i < 4; ++i) {
        // The two bits of i choose the corner: i % 2 picks left or right, i / 2 top or bottom. The
        // signs sx and sy turn the arms inwards, so i = 2 gives the corner (10, 230) with one arm
        // going right and the other up.
        const double x = i % 2 ? W - m : m, y = i / 2 ? H - m : m;
        const double sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
        p.drawLine(QPointF(x, y), QPointF(x + sx * L, y));
        p.drawLine(QPointF(x, y), QPointF(x, y + sy * L));
    }
    const QPointF c(W / 2, H / 2);
    p.setPen(QPen(withAlpha(hud, 140), 1));
    p.drawLine(c + QPointF(-14, 0), c + QPointF(-5, 0));
    p.drawLine(c + QPointF(5, 0), c + QPointF(14, 0));
    p.drawLine(c + QPointF(0, -14), c + QPointF(0, -5));
    p.drawLine(c + QPointF(0, 5), c + QPointF(0, 14));
    p.setFont(narrow(11, true));
    p.setPen(hud);
    p.drawText(QRectF(m + 6, m + 2, W / 2, 14), Qt::AlignLeft, QStringLiteral("CAM ● ") + target);
    // The digits are worked out from the frame number and follow no clock. The first part runs
    // from 12 to 18 and the second from 10 to 59, so frame 1 shows 13:17 and frame 11 shows 16:37.
    p.drawText(QRectF(W / 2, H - m - 16, W / 2 - m - 6, 14), Qt::AlignRight,
               QStringLiteral("CPU3  %1:%2").arg(12 + frameNo % 7).arg(10 + (frameNo * 7) % 50, 2, 10, QLatin1Char('0')));
    // faint scan lines
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    // One dark row in three, drawn last so that the lines run over the overlay as well as the
    // scene.
    for (int y = 0; y < H; y += 3) p.drawLine(QPointF(0, y), QPointF(W, y));
}

QImage cameraView(const QString& target, int frameNo, const std::function<void(QPainter&, const QRectF&)>& scene)
{
    // The order builds the layers: sky, stars, the caller's scene, then the overlay on top. The
    // scene gets the whole canvas and may run over its edges. The lambda borrows this function's
    // arguments, so it relies on paint calling it before returning.
    return paint(kCamera, Qt::black, [&](QPainter& p) {
        const QRectF all(0, 0, kCamera.width(), kCamera.height());
        spaceBackground(p, all);
        starfield(p, all, qHash(target), 7);
        scene(p, all);
        cameraOverlay(p, target, frameNo);
    });
}

void moon(QPainter& p, QPointF c, double r, QColor colour, uint32_t seed)
{
    // Moons share the same surface settings and differ in colour and seed; the calls below pass a
    // different seed for each one.
    planet(p, c, r, rockyStyle(colour, 0.6, 1.2, seed));
}

// The lost satellite Z5: a box with a dish, one panel torn.
void satellite(QPainter& p, QPointF c, double size, double angle, bool damaged)
{
    p.save();
    // From here on the coordinates are relative to the satellite's centre and scale with s, so the
    // whole craft moves, turns and grows together. Its wings span from -s to s.
    p.translate(c);
    p.rotate(angle);
    const double s = size;
    auto wing = [&](const QRectF& r, bool torn) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(70, 110, 200));
        g.setColorAt(1, QColor(20, 30, 90));
        p.setPen(QPen(QColor(180, 185, 200), 1));
        p.setBrush(g);
        if (torn) {
            // The torn outline follows the rectangle but bites into its right edge: the top corner
            // is cut back by 30 percent of the width, the bottom one by 20, and a notch just past
            // half height goes in by 45.
            QPolygonF poly{r.topLeft(), QPointF(r.right() - r.width() * 0.3, r.top()), QPointF(r.right(), r.top() + r.height() * 0.4),
                           QPointF(r.right() - r.width() * 0.45, r.top() + r.height() * 0.55), QPointF(r.right() - r.width() * 0.2, r.bottom()),
                           r.bottomLeft()};
            p.drawPolygon(poly);
        } else {
            p.drawRect(r);
        }
        p.setPen(QPen(QColor(150, 180, 240, 120), 0.8));
        for (int i = 1; i < 4; ++i) p.drawLine(QPointF(r.left() + r.width() * i / 4, r.top()), QPointF(r.left() + r.width() * i / 4, r.bottom()));
    };
    p.setPen(QPen(QColor(170, 170, 180), 2));
    // The boom goes first so that the wings and box cover most of it. It stays visible in the gaps
    // between 0.25 s and 0.38 s on both sides.
    p.drawLine(QPointF(-s * 0.9, 0), QPointF(s * 0.9, 0));
    wing(QRectF(-s * 1.0, -s * 0.22, s * 0.62, s * 0.44), false);
    wing(QRectF(s * 0.38, -s * 0.22, s * 0.62, s * 0.44), damaged);
    QLinearGradient bodyG(-s * 0.25, -s * 0.3, s * 0.25, s * 0.3);
    bodyG.setColorAt(0, QColor(240, 210, 110));
    bodyG.setColorAt(1, QColor(150, 110, 30));
    p.setPen(QPen(QColor(80, 60, 20), 1));
    p.setBrush(bodyG);
    p.drawRect(QRectF(-s * 0.25, -s * 0.3, s * 0.5, s * 0.6));
    p.setBrush(QColor(230, 232, 236));
    // The chord sweeps from 200 to 340 degrees through the bottom of its ellipse, leaving a bowl
    // with the flat side up. Its lowest point, at -0.25 s, overlaps the top of the box at -0.3 s,
    // so the dish appears attached.
    p.drawChord(QRectF(-s * 0.3, -s * 0.75, s * 0.6, s * 0.5), 200 * 16, 140 * 16);
    p.drawLine(QPointF(0, -s * 0.3), QPointF(0, -s * 0.55));
    p.setPen(QColor(40, 30, 10));
    p.setFont(sans(s * 0.2, true));
    p.drawText(QRectF(-s * 0.25, -s * 0.2, s * 0.5, s * 0.4), Qt::AlignCenter, QStringLiteral("Z5"));
    if (damaged) {
        glow(p, QPointF(s * 0.55, s * 0.05), s * 0.16, QColor(255, 150, 60, 200));
        p.setPen(QPen(QColor(255, 220, 120, 200), 1));
        // Steps of 1.3 radians, about 74 degrees, spread the five sparks almost evenly round the
        // glow without any random numbers.
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(s * 0.55, s * 0.05), QPointF(s * (0.55 + 0.08 * std::cos(i * 1.3)), s * (0.05 + 0.08 * std::sin(i * 1.3))));
    }
    p.restore();
}

void planetCamera(QPainter& p, const QRectF& all, const QString& name)
{
    // Positions are set by hand for the 320 by 240 frame, whose centre is (160, 120). A name that
    // matches no branch adds nothing, and the view then shows just sky, stars and overlay.
    const QPointF c = all.center();
    if (name == QLatin1String("SOL")) {
        // The radius of 150 gives a disc of 120, because body draws the sun at 0.8 of what it is
        // asked for.
        body(p, name, c + QPointF(40, 30), 150);
        glow(p, c + QPointF(40, 30), 200, QColor(255, 200, 100, 80));
    } else if (name == QLatin1String("MERCURIO")) {
        // The centre lies beyond the top right corner, at (340, -10), so just part of the sun's 70
        // px disc enters the frame.
        sun(p, QPointF(all.right() + 20, all.top() - 10), 70);
        body(p, name, c + QPointF(-30, 20), 80);
    } else if (name == QLatin1String("VENUS")) {
        sun(p, QPointF(all.right() - 30, all.top() + 20), 16);
        body(p, name, c + QPointF(-20, 30), 100);
    } else if (name == QLatin1String("TERRA")) {
        // With its centre at y = 350 and a radius of 230, the globe's top edge comes to y = 120,
        // halfway up the frame, and the rest forms a curved horizon below.
        body(p, name, QPointF(c.x() - 30, all.bottom() + 110), 230);
        body(p, QStringLiteral("LUA"), QPointF(all.right() - 60, all.top() + 56), 26);
        station(p, QPointF(c.x() + 40, c.y() - 10), 14, 20);
    } else if (name == QLatin1String("TARSA")) {
        body(p, name, c + QPointF(-30, 20), 90);
        moon(p, QPointF(all.right() - 70, all.top() + 60), 9, QColor(120, 100, 90), 81);
        moon(p, QPointF(all.right() - 30, c.y() + 40), 6, QColor(140, 120, 100), 82);
        platform(p, QPointF(c.x() + 90, c.y() - 40), 28);
    } else if (name == QLatin1String("JUPITER")) {
        body(p, name, c + QPointF(-50, 10), 130);
        moon(p, QPointF(all.right() - 50, all.top() + 60), 8, QColor(230, 200, 90), 91);
        moon(p, QPointF(all.right() - 80, all.bottom() - 50), 7, QColor(210, 200, 180), 92);
        moon(p, QPointF(all.right() - 28, c.y() + 10), 10, QColor(150, 140, 130), 93);
    } else if (name == QLatin1String("SATURNO")) {
        // This calls planet directly, because body builds its own style and would ignore the
        // changed ring tilt. Nothing is lost, as body has no extra marks for SATURNO or URANO.
        PlanetStyle s = styleOf(name);
        s.ringTilt = 0.3;
        planet(p, c + QPointF(0, 10), 72, s);
        moon(p, QPointF(all.left() + 40, all.top() + 60), 8, QColor(210, 160, 80), 94);
    } else if (name == QLatin1String("URANO")) {
        PlanetStyle s = styleOf(name);
        s.ringTilt = 0.5;
        planet(p, c, 70, s);
        moon(p, QPointF(all.left() + 50, all.bottom() - 50), 6, QColor(170, 170, 170), 95);
    } else if (name == QLatin1String("NEPTUNO")) {
        body(p, name, c + QPointF(-20, 10), 90);
        moon(p, QPointF(all.right() - 50, all.top() + 70), 9, QColor(220, 200, 200), 96);
    } else if (name == QStringLiteral("PLUTÃO")) {
        body(p, name, c + QPointF(-40, 20), 70);
        moon(p, QPointF(all.right() - 70, all.top() + 70), 34, QColor(160, 155, 150), 97);
    }
}

// ---- cosmos findings -------------------------------------------------------------------------

using Scene = std::function<void(QPainter&, const QRectF&)>;

QImage finding(uint32_t seed, const Scene& scene, bool stars = true)
{
    return paint(kFinding, Qt::black, [&](QPainter& p) {
        const QRectF all(0, 0, kFinding.width(), kFinding.height());
        spaceBackground(p, all);
        // The scene paints over the stars, and the thin border follows last so that shapes running
        // off the edge cannot cover it.
        if (stars) starfield(p, all, seed, 9);
        scene(p, all);
        p.setPen(QPen(QColor(90, 100, 130), 1));
        p.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1 px pen on the centres of the outermost pixels; on the
        // exact edge, half of the line would fall outside the image.
        p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

void orion(QPainter& p, const QRectF& a)
{
    nebula(p, a, 11, QColor(230, 80, 140), QColor(90, 140, 255), 70, 0.4);
    // The second cloud is inset by 30 and 20 px a side, so its warm colours fill the inner 100 by
    // 80 area and the first cloud shows around it.
    nebula(p, a.adjusted(30, 20, -30, -20), 12, QColor(255, 150, 120), QColor(255, 230, 200), 30, 0.35);
    const QPointF c = a.center();
    for (const QPointF& d : {QPointF(-5, -3), QPointF(4, -4), QPointF(-2, 4), QPointF(6, 3)}) sparkle(p, c + d, 7, QColor(220, 235, 255));
}

void asteroidBelt(QPainter& p, const QRectF& a)
{
    sun(p, QPointF(a.left() - 20, a.center().y()), 26);
    Rng rng(21);
    for (int i = 0; i < 60; ++i) {
        const double x = a.left() + 20 + rng.uniform() * (a.width() - 10);
        // Rocks scatter up to 20 px about a line that drops 0.15 px for every px to the right, so
        // at the right edge, 80 px from the centre, the belt runs 12 px lower. Some x values reach
        // 170, which lets the belt leave the frame.
        const double y = a.center().y() + (rng.uniform() - 0.5) * 40 + (x - a.center().x()) * 0.15;
        // The first four rocks may grow to about 11 px and the others to about 4. The random draws
        // are taken in a fixed order, so adding one inside the loop would move every later rock.
        asteroid(p, QPointF(x, y), 1.2 + rng.uniform() * (i < 4 ? 10 : 3), 100 + i);
    }
}

void halley(QPainter& p, const QRectF& a)
{
    art::comet(p, QPointF(a.left() + a.width() * 0.3, a.top() + a.height() * 0.62), 14, -24, QColor(190, 230, 255));
    sun(p, QPointF(a.left() - 10, a.bottom() + 10), 20);
}

void siriusB(QPainter& p, const QRectF& a)
{
    glow(p, a.center() + QPointF(-18, 0), 60, QColor(190, 220, 255, 170));
    sparkle(p, a.center() + QPointF(-18, 0), 50, QColor(240, 248, 255));
    glow(p, a.center() + QPointF(38, 18), 10, QColor(255, 255, 255));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(a.center() + QPointF(-10, 4), 52, 22);
}

void blackHole(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    p.save();
    p.translate(c);
    // Squashing y turns the circles below into a disc seen almost edge-on, and it thins the pen in
    // the same proportion.
    p.scale(1, 0.32);
    for (int i = 0; i < 14; ++i) {
        // The radii go from 64 down to 25 in steps equal to the pen width, so the rings join into
        // one surface. The colour brightens inwards; dividing by 13.0 makes the last ring reach
        // the full inner colour and avoids integer division.
        const double r = 64 - i * 3;
        p.setPen(QPen(mix(QColor(255, 120, 30, 60), QColor(255, 240, 200, 230), i / 13.0), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), r, r);
    }
    p.restore();
    // the far side of the disc bent over the top by the hole's gravity
    p.setPen(QPen(QColor(255, 200, 120, 200), 3));
    p.drawArc(QRectF(c.x() - 28, c.y() - 28, 56, 56), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The black circle must come after the rings and the arc, since it hides whatever crosses the
    // inner 20 px. The thin bright ring then goes just outside it.
    p.drawEllipse(c, 20, 20);
    p.setPen(QPen(QColor(255, 230, 180, 220), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 21, 21);
}

void milkyWay(QPainter& p, const QRectF& a)
{
    p.save();
    p.translate(a.center());
    p.rotate(-28);
    QLinearGradient band(0, -30, 0, 30);
    band.setColorAt(0, QColor(120, 120, 170, 0));
    band.setColorAt(0.5, QColor(230, 220, 200, 130));
    band.setColorAt(1, QColor(120, 120, 170, 0));
    // The band extends a full frame width each way from the centre. The frame's corners are just
    // 100 px from there, so the turned band still runs past the edges.
    p.fillRect(QRectF(-a.width(), -30, 2 * a.width(), 60), band);
    Rng rng(61);
    for (int i = 0; i < 400; ++i) {
        // Adding two draws and subtracting 1 favours values near zero, so the stars crowd towards
        // the middle line. They stay within 26 px of it, inside the band's 30.
        const double x = (rng.uniform() - 0.5) * 2 * a.width(), y = (rng.uniform() + rng.uniform() - 1) * 26;
        p.setPen(QColor(255, 250, 235, 80 + rng.below(170)));
        p.drawPoint(QPointF(x, y));
    }
    p.setPen(QPen(QColor(30, 20, 20, 160), 4));
    p.drawLine(QPointF(-a.width(), 2), QPointF(a.width(), -4));
    p.restore();
    // the ground seen from Earth
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 8, 10));
    QPainterPath hills;
    hills.moveTo(a.bottomLeft());
    hills.lineTo(a.left(), a.bottom() - 14);
    hills.quadTo(a.left() + 40, a.bottom() - 26, a.left() + 80, a.bottom() - 16);
    hills.quadTo(a.left() + 120, a.bottom() - 8, a.right(), a.bottom() - 20);
    hills.lineTo(a.bottomRight());
    // The hills use frame coordinates again, after the restore. Filling closes the path along the
    // bottom edge.
    p.drawPath(hills);
}

void andromeda(QPainter& p, const QRectF& a)
{
    galaxy(p, a.center(), 70, 0.33, -35, QColor(255, 240, 210), QColor(170, 180, 255), 7, 2);
    glow(p, a.center() + QPointF(-30, 22), 6, QColor(255, 240, 220, 200));
    glow(p, a.center() + QPointF(22, -18), 5, QColor(255, 240, 220, 180));
}

// Two opposite beams of light from c, fading out over 70 px, turned by `angle` degrees.
void twinBeams(QPainter& p, QPointF c, double angle, double rootHalf, double endHalf, QColor root, QColor end)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    // The sign s flips the gradient and the outline together, so both beams start with the root
    // colour at c. A rootHalf of 0 gives a pointed beam, as for the pulsar, and 3 gives the
    // quasar's blunt one.
    for (int s = -1; s <= 1; s += 2) {
        QLinearGradient g(0, 0, 0, s * 70);
        g.setColorAt(0, root);
        g.setColorAt(1, end);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(QPolygonF{QPointF(-rootHalf, 0), QPointF(-endHalf, s * 70.0), QPointF(endHalf, s * 70.0),
                                QPointF(rootHalf, 0)});
    }
    p.restore();
}

void pulsar(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    nebula(p, a, 81, QColor(80, 60, 200), QColor(200, 80, 200), 30, 0.25);
    twinBeams(p, c, -30, 0, 14, QColor(200, 230, 255, 230), QColor(120, 160, 255, 0));
    p.save();
    p.translate(c);
    p.rotate(-30);
    p.setPen(QPen(QColor(160, 200, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    // The same -30 degree turn as the beams lays these ellipses across them, with the short axis
    // along the beam. The radii go from 18 by 7 to 34 by 13.
    for (int i = 1; i <= 3; ++i) p.drawEllipse(QPointF(0, 0), 10.0 + i * 8, 4.0 + i * 3);
    p.restore();
    glow(p, c, 12, QColor(230, 240, 255));
}

void kuiper(QPainter& p, const QRectF& a)
{
    glow(p, QPointF(a.left() + 18, a.top() + 20), 6, QColor(255, 240, 200));
    Rng rng(91);
    for (int i = 0; i < 40; ++i) {
        const double x = a.left() + rng.uniform() * a.width(), y = a.top() + 50 + rng.uniform() * 60;
        asteroid(p, QPointF(x, y), 1 + rng.uniform() * 3, 300 + i, QColor(200, 200, 215));
    }
    // Arrokoth, two lobes stuck together
    p.setPen(QPen(QColor(90, 50, 40), 1));
    p.setBrush(QColor(170, 100, 80));
    // The two lobes overlap slightly: the first reaches 24 px right of the centre and the second
    // begins at 20, so they read as one body.
    p.drawEllipse(QPointF(a.center().x() + 10, a.center().y() - 6), 14, 10);
    p.drawEllipse(QPointF(a.center().x() + 30, a.center().y() - 2), 10, 8);
}

void oort(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    glow(p, c, 5, QColor(255, 240, 200));
    p.setPen(QPen(QColor(160, 200, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 10, 10);
    p.drawEllipse(c, 18, 18);
    Rng rng(101);
    for (int i = 0; i < 260; ++i) {
        // The shell keeps inside the frame after stretching: the largest r of 58 becomes about 75
        // px across, under the half width of 80, and 52 px down, under 60. The smallest leaves a
        // clear gap round the two inner circles.
        const double t = rng.uniform() * 2 * M_PI, r = 38 + rng.uniform() * 20;
        p.setPen(QColor(190, 220, 255, 60 + rng.below(150)));
        p.drawPoint(c + QPointF(std::cos(t) * r * 1.3, std::sin(t) * r * 0.9));
    }
}

void supernova(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    glow(p, c, 70, QColor(255, 140, 60, 120));
    Rng rng(111);
    for (int i = 0; i < 60; ++i) {
        const double t = rng.uniform() * 2 * M_PI, r = 20 + rng.uniform() * 40;
        p.setPen(QPen(QColor(255, 200 - rng.below(120), 80, 180), 1.2));
        // Streaks start at 0.4 r, which is 24 px at most, so the 26 px glow drawn afterwards hides
        // their inner ends.
        p.drawLine(c + QPointF(std::cos(t), std::sin(t)) * r * 0.4, c + QPointF(std::cos(t), std::sin(t)) * r);
    }
    glow(p, c, 26, QColor(255, 255, 230));
    sparkle(p, c, 60, QColor(255, 255, 255));
}

void solarWind(QPainter& p, const QRectF& a)
{
    sun(p, QPointF(a.left() - 10, a.center().y()), 34);
    PlanetStyle earth = solarPlanet(QStringLiteral("Terra"));
    const QPointF e(a.right() - 30, a.center().y());
    p.setPen(QPen(QColor(150, 200, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    // The sweep from 90 to 270 degrees draws just the left halves, which face the sun. The
    // rectangles grow more to the right than to the left, so the fronts stand 18, 26 and 34 px
    // ahead of the planet's centre while opening wider.
    for (int i = 1; i <= 3; ++i) p.drawArc(QRectF(e.x() - 10 - i * 8, e.y() - 12 - i * 9, 20 + i * 30, 24 + i * 18), 90 * 16, 180 * 16);
    p.setPen(QPen(QColor(255, 220, 140, 160), 1));
    for (int i = 0; i < 9; ++i) {
        const double y = a.top() + 14 + i * 11;
        // Lines stop short of the outermost front, and sooner the farther they are from the
        // planet's height. The top one, 46 px above it, ends about 45 px before the planet's
        // centre; one level with it would end at 36.
        p.drawLine(QPointF(a.left() + 30, y), QPointF(e.x() - 36 - std::abs(y - e.y()) * 0.2, y));
    }
    planet(p, e, 12, earth);
}

void aurora(QPainter& p, const QRectF& a)
{
    for (int i = 0; i < 5; ++i) {
        QPainterPath curtain;
        const double x0 = a.left() + i * 30 - 10;
        curtain.moveTo(x0, a.bottom() - 30);
        curtain.cubicTo(x0 + 20, a.top() + 30 - i * 3, x0 + 40, a.top() + 60, x0 + 60, a.top() + 10 + i * 4);
        QLinearGradient g(0, a.top(), 0, a.bottom());
        g.setColorAt(0, QColor(200, 60, 200, 0));
        g.setColorAt(0.4, QColor(120, 255, 140, 140));
        g.setColorAt(1, QColor(60, 255, 120, 0));
        // The gradient colours the stroke itself. It runs in frame coordinates, so the five
        // curtains are brightest at the same height, 48 px down, and fade out towards the top and
        // bottom edges.
        p.setPen(QPen(QBrush(g), 9));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curtain);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 230, 240));
    QPainterPath snow;
    snow.moveTo(a.bottomLeft());
    snow.lineTo(a.left(), a.bottom() - 18);
    snow.lineTo(a.left() + 50, a.bottom() - 34);
    snow.lineTo(a.left() + 80, a.bottom() - 22);
    snow.lineTo(a.left() + 120, a.bottom() - 38);
    snow.lineTo(a.right(), a.bottom() - 20);
    snow.lineTo(a.bottomRight());
    // The snow goes last to cover the faint feet of the curtains, which start 30 px above the
    // bottom.
    p.drawPath(snow);
}

void meteorite(QPainter& p, const QRectF& a)
{
    p.setPen(QPen(QColor(255, 220, 160, 200), 2));
    p.drawLine(QPointF(a.left() + 10, a.top() + 10), QPointF(a.left() + 70, a.top() + 44));
    glow(p, QPointF(a.left() + 70, a.top() + 44), 6, QColor(255, 230, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 70, 50));
    p.drawRect(QRectF(a.left(), a.bottom() - 24, a.width(), 24));
    asteroid(p, QPointF(a.right() - 44, a.bottom() - 26), 20, 41, QColor(90, 85, 80));
    p.setPen(QPen(QColor(190, 190, 200, 200), 1));
    p.drawLine(QPointF(a.right() - 56, a.bottom() - 34), QPointF(a.right() - 40, a.bottom() - 30));
}

void exoplanet(QPainter& p, const QRectF& a)
{
    const QPointF star(a.center().x(), a.top() + 44);
    sun(p, star, 28, QColor(255, 170, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 20));
    p.drawEllipse(star + QPointF(8, 4), 6, 6);
    // the light curve with its transit dip
    p.setPen(QPen(QColor(120, 255, 160), 1.5));
    QPainterPath curve;
    const double y = a.bottom() - 22;
    curve.moveTo(a.left() + 10, y);
    curve.lineTo(a.center().x() - 16, y);
    // Screen y grows downwards, so adding 10 lowers the curve and shows the loss of light. The
    // slopes take 6 px on either side of a flat floor 20 px wide.
    curve.lineTo(a.center().x() - 10, y + 10);
    curve.lineTo(a.center().x() + 10, y + 10);
    curve.lineTo(a.center().x() + 16, y);
    curve.lineTo(a.right() - 10, y);
    // Without this the open curve would be filled with the dark brush left over from the planet's
    // disc.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

void quasar(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    galaxy(p, c, 40, 0.6, 20, QColor(255, 240, 220), QColor(150, 150, 255), 5, 2);
    twinBeams(p, c, -60, 3, 6, QColor(160, 220, 255, 240), QColor(120, 120, 255, 0));
    // The glow and sparkle come after the beams so that the bright core covers the place where the
    // two blunt roots meet.
    glow(p, c, 14, QColor(255, 255, 255));
    sparkle(p, c, 40, QColor(255, 255, 255));
}

void darkMatter(QPainter& p, const QRectF& a)
{
    const QPointF c = a.center();
    QRadialGradient halo(c, 60);
    halo.setColorAt(0, QColor(120, 60, 200, 110));
    halo.setColorAt(1, QColor(60, 20, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    // The ellipse is 50 px high but the gradient reaches 60, so the halo ends at the top and
    // bottom with a faint alpha of about 18 and fades to nothing at the sides.
    p.drawEllipse(c, 60, 50);
    Rng rng(171);
    for (int i = 0; i < 9; ++i)
        glow(p, c + QPointF((rng.uniform() - 0.5) * 50, (rng.uniform() - 0.5) * 40), 4 + rng.uniform() * 4, QColor(255, 230, 190));
    p.setPen(QPen(QColor(160, 200, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 44, c.y() - 36, 88, 72), 30 * 16, 60 * 16);
    p.drawArc(QRectF(c.x() - 40, c.y() - 34, 80, 68), 200 * 16, 50 * 16);
}

void backgroundRadiation(QPainter& p, const QRectF& a)
{
    const QRectF oval = a.adjusted(8, 14, -8, -14);
    // The noise map matches the inset oval exactly, 144 by 92 pixels for the 160 by 120 frame, so
    // it is drawn without scaling.
    QImage map(int(oval.width()), int(oval.height()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const double v = fbm(x / 9.0, y / 9.0, 181, 4);
            // The stretch increases contrast: noise of 0.3 or less is pure blue, about 0.75 and
            // above is pure orange, and 0.5 lies 44 percent of the way. The clamp keeps the mixing
            // factor between 0 and 1.
            map.setPixelColor(x, y, mix(QColor(30, 60, 200), QColor(255, 160, 40), std::clamp((v - 0.3) * 2.2, 0.0, 1.0)));
        }
    p.save();
    QPainterPath clip;
    clip.addEllipse(oval);
    p.setClipPath(clip);
    p.drawImage(oval.topLeft(), map);
    // Restoring drops the clip before the outline is drawn; otherwise the outer half of its line
    // would be cut away.
    p.restore();
    p.setPen(QPen(QColor(200, 200, 220), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval);
}

void redGiant(QPainter& p, const QRectF& a)
{
    sun(p, QPointF(a.center().x() + 20, a.center().y() + 10), 46, QColor(230, 80, 40));
    glow(p, QPointF(a.left() + 24, a.top() + 24), 4, QColor(255, 255, 220));
    p.setPen(QPen(QColor(255, 255, 255, 80), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(a.left() + 24, a.top() + 24), 12, 12);
}

void crab(QPainter& p, const QRectF& a)
{
    nebula(p, a.adjusted(20, 16, -20, -16), 201, QColor(120, 160, 255), QColor(200, 220, 255), 40, 0.35);
    Rng rng(202);
    const QPointF c = a.center();
    for (int i = 0; i < 40; ++i) {
        const double t = rng.uniform() * 2 * M_PI, r = 14 + rng.uniform() * 38;
        QPainterPath f;
        f.moveTo(c + QPointF(std::cos(t), std::sin(t) * 0.7) * r * 0.4);
        // The control point is turned 0.3 radians ahead of the two ends, so the filaments all bend
        // the same way. Scaling y by 0.7 flattens the whole remnant.
        f.quadTo(c + QPointF(std::cos(t + 0.3), std::sin(t + 0.3) * 0.7) * r * 0.8, c + QPointF(std::cos(t), std::sin(t) * 0.7) * r);
        p.setPen(QPen(QColor(255, 120 + rng.below(80), 60, 170), 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(f);
    }
    glow(p, c, 5, QColor(230, 240, 255));
}

// ---- the orbital view --------------------------------------------------------------------

QImage orbitalFrame(int frame, int frames)
{
    return paint(kOrbital, Qt::black, [&](QPainter& p) {
        const QRectF all(0, 0, kOrbital.width(), kOrbital.height());
        spaceBackground(p, all);
        starfield(p, all, 303, 8);
        const QPointF earth(all.center().x(), all.center().y() + 8);
        // One turn is split evenly over the frames, and the step after the last would land on
        // frame 0 again, so the station's path loops without a jump.
        const double t = 2 * M_PI * frame / frames;
        // The centre and radii match the dashed ellipse drawn below, so the station stays on its
        // line. With 8 frames, frame 2 is at the lowest point, in front, and frame 6 at the
        // highest.
        const QPointF orx = earth + QPointF(std::cos(t) * 50, std::sin(t) * 16 - 4);
        const bool behind = std::sin(t) < 0;
        p.setPen(QPen(QColor(120, 200, 255, 70), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(earth + QPointF(0, -4), 50, 16);
        // Draw order gives the depth. On the upper half of the path the station goes in before the
        // planet, which can then hide it: in frame 6 it is 20 px above the planet's centre, inside
        // the 26 px radius. It is also drawn slightly smaller there.
        if (behind) station(p, orx, 5, frame * 20, true);
        planet(p, earth, 26, solarPlanet(QStringLiteral("Terra")));
        if (!behind) station(p, orx, 6, frame * 20, true);
    });
}

}  // namespace

// Opens the file-local painter to other code. The key must match the database spelling exactly, in
// upper case and with accents, for the body's own marks to be drawn.
void libraryBody(QPainter& p, const QString& key, QPointF c, double r) { body(p, key, c, r); }
void satelliteZ5(QPainter& p, QPointF c, double size, double angle, bool damaged) { satellite(p, c, size, angle, damaged); }

}  // namespace art

ORX_PICTURES(db_space)
{
    using namespace art;
    using media::PictureKind;
    for (const char* b : {"SOL", "TERRA", "LUA", "JUPITER", "SATURNO", "TARSA", "VENUS", "URANO", "PLUTÃO", "NEPTUNO", "MERCURIO"}) {
        // The list holds UTF-8 bytes, so PLUTÃO must be decoded this way to equal the literal that
        // body compares it with. Reading it as Latin-1 would turn the accented letter into two
        // characters.
        const QString name = QString::fromUtf8(b);
        // The painter holds its own copy of the name, so it does not depend on the loop variable
        // when it is called later.
        art::addNamedPicture(QStringLiteral("db/Sondas/") + name, PictureKind::Database, kLibrary,
                               [name] { return paint(kLibrary, Qt::black, [&](QPainter& p) { libraryPhoto(p, name); }); });
    }

    const std::pair<const char*, const char*> cameras[] = {
        {"CameraSol", "SOL"}, {"CameraMercurio", "MERCURIO"}, {"CameraVenus", "VENUS"}, {"CameraTerra", "TERRA"},
        {"CameraTarsa", "TARSA"}, {"CameraJupiter", "JUPITER"}, {"CameraSaturno", "SATURNO"}, {"CameraUrano", "URANO"},
        {"CameraNeptuno", "NEPTUNO"}, {"CameraPlutao", "PLUTÃO"}};
    // The ten planet cameras take numbers 1 to 10, and the three single views below continue by
    // hand with 11 to 13, so their time codes differ.
    int frameNo = 0;
    for (const auto& [key, target] : cameras) {
        const QString name = QString::fromUtf8(target);
        // The lambda needs this copy, because frameNo goes on counting after the picture is
        // registered.
        const int n = ++frameNo;
        art::addNamedPicture(QStringLiteral("db/ImagensCamera/") + QString::fromUtf8(key), PictureKind::Database, kCamera,
                               [name, n] { return cameraView(name, n, [&](QPainter& p, const QRectF& a) { planetCamera(p, a, name); }); });
    }
    art::addNamedPicture(QStringLiteral("db/ImagensCamera/CameraORX"), PictureKind::Database, kCamera, [] {
        return cameraView(QStringLiteral("ORX"), 11, [](QPainter& p, const QRectF& a) {
            // The globe's centre lies 160 px below the frame and its radius is 240, so its top
            // edge rises to y = 160 and the station hangs above the horizon.
            planet(p, QPointF(a.center().x() + 60, a.bottom() + 160), 240, solarPlanet(QStringLiteral("Terra")));
            station(p, a.center() + QPointF(-10, -14), 54, 15);
        });
    });
    art::addNamedPicture(QStringLiteral("db/ImagensCamera/CameraORX2"), PictureKind::Database, kCamera, [] {
        return cameraView(QStringLiteral("ORX - DOCA"), 12, [](QPainter& p, const QRectF& a) {
            planet(p, QPointF(a.left() - 40, a.bottom() + 120), 200, solarPlanet(QStringLiteral("Terra")));
            station(p, a.center() + QPointF(20, -6), 70, 40);
            ship(p, a.center() + QPointF(-96, 52), 54, -18, QColor(200, 205, 215), true);
            p.setPen(QPen(QColor(255, 210, 90, 200), 1, Qt::DashLine));
            p.drawLine(a.center() + QPointF(-70, 44), a.center() + QPointF(0, 10));
        });
    });
    art::addNamedPicture(QStringLiteral("db/ImagensCamera/CameraSatelite"), PictureKind::Database, kCamera, [] {
        return cameraView(QStringLiteral("SATELITE Z5"), 13, [](QPainter& p, const QRectF& a) {
            planet(p, QPointF(a.right() - 40, a.bottom() - 30), 90, solarPlanet(QStringLiteral("Neptuno")));
            satellite(p, a.center() + QPointF(-20, -10), 70, -24, true);
        });
    });

    // The number becomes the last part of the picture's key and also feeds its star seed. Rows may
    // change places freely, but renumbering one changes the key under which its scene is found.
    const std::pair<int, Scene> findings[] = {
        {1, orion},       {2, asteroidBelt}, {3, halley},      {4, siriusB},     {5, blackHole},
        {6, milkyWay},    {7, andromeda},    {8, pulsar},     {9, kuiper},      {10, oort},
        {11, supernova},  {12, solarWind},   {13, aurora},    {14, meteorite},  {15, exoplanet},
        {16, quasar},     {17, darkMatter},  {18, backgroundRadiation},         {19, redGiant},
        {20, crab}};
    for (const auto& [ref, scene] : findings) {
        // A structured binding cannot be captured directly before C++20, hence the named copy. It
        // also lets the painter outlive the local table.
        const Scene s = scene;
        // Number 18, the background radiation, is a map of the whole sky and goes without the star
        // field.
        const bool stars = ref != 18;
        const uint32_t seed = 900 + ref;
        art::addNamedPicture(QStringLiteral("db/InfoCosmo/%1").arg(ref), PictureKind::Database, kFinding,
                               [s, stars, seed] { return finding(seed, s, stars); });
    }

    constexpr int kFrames = 8;
    // Keys count from 1 and frames from 0, so "db/Orbital1/1" holds frame 0 and "db/Orbital1/8"
    // holds frame 7.
    for (int f = 0; f < kFrames; ++f)
        art::addNamedPicture(QStringLiteral("db/Orbital1/%1").arg(f + 1), PictureKind::Database, kOrbital,
                               [f] { return orbitalFrame(f, kFrames); });
}
