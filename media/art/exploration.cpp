// Exploration from the flight screen: the destinations of a hyperspace jump, the ship mining, the
// extractor and its transporter, the delivery point's effect picture, and the faces of the
// laboratory, production, probe and jump buttons.
//
// Bitmaps registered here (ID: size in pixels):
//   50, 52-61  800x480  ImagensPlaneta: the jump's destinations as seen on arrival: TERRA (50),
//                       JUPITER (52), LUA (53), TARSA (54), MERCURIO (55), NEPTUNO (56),
//                       PLUTÃO (57), SATURNO (58), SOL (59), URANO (60), VENUS (61)
//   1261       85x86    effect picture: Zona X, the station's delivery point for the rescued
// Icons (32x32):
//   857-862    the ship mining: its beam pulsing down onto the rock, ore rising in six frames
// Window pictures (RotasNavegacao/<control>):
//   Extractor 16x16 (a drill capsule, flame below), Extractor2 16x16 (a transporter with its claw)
//   Pesquisa, Producao, EnviaExtractor, RecolheExtractor, InfoSondas  37x18  footer faces:
//       a flask, a gear, an extractor going up, one coming down, a probe with its signal
//   ActivaPesquisaIA, ActivaPesquisaLPExtractores, PExtractor1  48x32  a thruster flame, a drill
//       in a gear, an extractor with a plus
//   FechaPainelPesquisa, FechaSSPanelProducao  24x24  the flight screen's close cross
//   SSCommandPesquisaSondas  104x40  the hyperspace jump: star streaks into a bright point
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// The painters and the registrations share these sizes, so the size announced for a picture and
// the size painted stay equal.
const QSize kFundo(800, 480);
const QSize kIcon(32, 32);
const QSize kEffect(85, 86);
const QSize kRodape(37, 18);
const QSize kPainel(48, 32);

// ---- the jump's destinations ---------------------------------------------------------------

struct Chegada {
    // Key under which the finished picture is registered; it plays no part in the drawing.
    int id;
    // Read with fromLatin1 and looked up by solarPlanet, so it must match the art kit's own
    // unaccented spelling, as in "Plutao".
    const char* corpo;  // the body's style, as the art kit names it
    // Pixels on the 800x480 picture. The disc may run past the edge: Terra at y 330 with radius
    // 230 reaches 560, so its lower part is cut off at 480.
    QPointF centro;     // where the body stands, and how big it looms
    double raio;
    // Drives the star background, shifts the body's own seed and seeds the grey moons, so changing
    // it alters all of these in that row's picture.
    uint32_t semente;
    QColor gasA, gasB;
    // When null, centroLua and raioLua are never read, so such rows leave them empty and zero.
    const char* lua;  // a companion in the sky, or null
    QPointF centroLua;
    double raioLua;
};

// The registration callbacks keep references to these rows, so the table has to stay at namespace
// scope and outlive them. Id 59 has no row because the Sun is painted by chegadaSol.
const Chegada kChegadas[] = {
    {50, "Terra", {560, 330}, 230, 5001, QColor(30, 50, 120), QColor(40, 30, 90), "Lua", {150, 110}, 34},
    {52, "Jupiter", {520, 300}, 260, 5002, QColor(90, 60, 40), QColor(50, 30, 70), "Io", {140, 150}, 16},
    {53, "Lua", {470, 330}, 210, 5003, QColor(40, 40, 60), QColor(20, 30, 70), "Terra", {130, 100}, 46},
    {54, "Marte", {540, 320}, 220, 5004, QColor(110, 40, 30), QColor(60, 25, 40), "Phobos", {170, 120}, 12},
    {55, "Mercurio", {520, 320}, 200, 5005, QColor(90, 70, 40), QColor(50, 40, 30), nullptr, {}, 0},
    {56, "Neptuno", {520, 300}, 220, 5006, QColor(20, 40, 120), QColor(20, 20, 80), "Tritao", {150, 130}, 14},
    {57, "Plutao", {500, 320}, 170, 5007, QColor(40, 40, 55), QColor(25, 25, 45), "Caronte", {210, 140}, 40},
    {58, "Saturno", {500, 290}, 200, 5008, QColor(80, 70, 40), QColor(40, 30, 60), "Titan", {140, 140}, 14},
    {60, "Urano", {520, 300}, 210, 5010, QColor(30, 80, 100), QColor(20, 40, 80), nullptr, {}, 0},
    {61, "Venus", {520, 320}, 220, 5011, QColor(110, 80, 40), QColor(60, 40, 40), nullptr, {}, 0},
};

// Paints from back to front: space, sunlight, companion, then the main body, which therefore
// covers the companion wherever the two discs meet.
QImage chegada(const Chegada& c) {
    return paint(kFundo, Qt::black, [&](QPainter& p) {
        const QRectF r(0, 0, kFundo.width(), kFundo.height());
        deepSpace(p, r, c.semente, c.gasA, c.gasB, 0.22, 8);
        glow(p, QPointF(-60, -60), 300, QColor(255, 230, 170, 50));  // the Sun's light, off the top left
        if (c.lua) {
            PlanetStyle s = solarPlanet(QString::fromLatin1(c.lua));
            // Terra and Lua keep their own look. Any other companion borrows Lua's style with a
            // seed from the row, so Io gets 5002 + 7 = 5009 and differs from the other grey moons.
            // The text is compared as QString because == on two char pointers would compare
            // addresses.
            if (QString::fromLatin1(c.lua) != QLatin1String("Terra") &&
                QString::fromLatin1(c.lua) != QLatin1String("Lua")) {
                s = solarPlanet(QStringLiteral("Lua"));  // small moons: grey rock
                s.seed = c.semente + 7;
            }
            planet(p, c.centroLua, c.raioLua, s);
        }
        PlanetStyle s = solarPlanet(QString::fromLatin1(c.corpo));
        // The remainder is taken before the sum. Seeds 5001 to 5011 give offsets 54 to 64, so each
        // destination shifts its body's seed by a different small amount. Only the local copy of
        // the style changes.
        s.seed = s.seed + c.semente % 97;
        planet(p, c.centro, c.raio, s);
    });
}

// The Sun needs its own painter because it is drawn with sun() and flares, not with planet() and a
// style. The centre (500, 260) is repeated in the halo, the disc and the flares, so these must
// move together.
QImage chegadaSol() {
    return paint(kFundo, Qt::black, [](QPainter& p) {
        const QRectF r(0, 0, kFundo.width(), kFundo.height());
        deepSpace(p, r, 5009, QColor(120, 60, 20), QColor(90, 30, 20), 0.18, 6);
        // The halo goes down before the disc so that it shows only around it.
        glow(p, QPointF(500, 260), 420, QColor(255, 170, 60, 120), 0.25);
        sun(p, QPointF(500, 260), 190, QColor(255, 200, 80));
        // a few prominences on the rim
        p.setPen(Qt::NoPen);
        // Flares stand at 40, 87, 134 and so on up to 322 degrees, clockwise because y grows
        // downwards. Their radii cycle through 26, 35 and 44. They sit 188 from the centre, just
        // inside the disc's radius of 190, so they seem to grow out of the rim.
        for (int i = 0; i < 7; ++i) {
            const double a = qDegreesToRadians(40.0 + i * 47.0);
            const QPointF at(500 + std::cos(a) * 188, 260 + std::sin(a) * 188);
            glow(p, at, 26 + (i % 3) * 9, QColor(255, 120, 40, 170), 0.4);
        }
    });
}

// ---- the ship mining ---------------------------------------------------------------------------

QImage minerando(int fase) {
    // The beam and ore are painted before the ship, so the hull hides where they start. The
    // background stays transparent because this is an icon.
    return paint(kIcon, Qt::transparent, [fase](QPainter& p) {
        const QPointF nave(16, 11);
        // the beam from the ship's belly to the rock below, brighter on alternate frames
        const int brilho = 120 + (fase % 2) * 90;
        // The opacity falls from brilho (120 or 210) at the ship to 20 at the rock, so the pulse
        // shows mostly near the hull.
        QLinearGradient g(QPointF(16, 14), QPointF(16, 31));
        g.setColorAt(0, QColor(120, 255, 200, brilho));
        g.setColorAt(1, QColor(120, 255, 200, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        QPolygonF feixe;
        // The beam widens from 3 pixels under the hull to 10 at the bottom of the icon.
        feixe << QPointF(14.5, 15) << QPointF(17.5, 15) << QPointF(21, 31) << QPointF(11, 31);
        p.drawPolygon(feixe);
        // ore rising up the beam, one step higher each frame
        for (int k = 0; k < 3; ++k) {
            // Each frame lifts a grain by 2.6 pixels and wraps it after 15, keeping y above 15 and
            // at most 30. Six frames climb 15.6, almost one full wrap, so the jump from the last
            // frame to the first is hardly seen. For example, fase 5 with k 2 gives 23.4, wrapped
            // to 8.4, so y is 21.6.
            const double y = 30 - std::fmod(fase * 2.6 + k * 5.2, 15.0);
            // Grain k is two frames ahead of grain k - 1 in both height (5.2 = 2 x 2.6) and sway,
            // so all three follow one winding path. Changing one step without the other breaks
            // that.
            const double x = 16 + std::sin((fase + k * 2) * 1.3) * 2.2;
            p.setBrush(QColor(255, 210, 90, 230));
            p.drawEllipse(QPointF(x, y), 1.3, 1.3);
        }
        ship(p, nave, 20, -90, QColor(200, 205, 215), false);
        glow(p, QPointF(16, 15), 3.5, QColor(160, 255, 220, 200), 0.5);
    });
}

// ---- the extractor and its transporter ---------------------------------------------------------

void extractor(QPainter& p, const QRectF& r) {
    // Nearly all measures are fractions of the width, so r should be square, as every caller here
    // makes it; otherwise the flame, tied to the bottom edge, parts from the body.
    const QPointF c = r.center();
    const double w = r.width();
    // the flame under it
    glow(p, QPointF(c.x(), r.bottom() - w * 0.12), w * 0.22, QColor(255, 160, 60, 220), 0.4);
    // the body, a capsule
    p.setPen(QPen(QColor(50, 55, 65), 0.7));
    p.setBrush(QColor(190, 195, 205));
    // In a 16 pixel square the capsule spans x 4.8 to 11.2 and y 4.48 to 12.48, covering the upper
    // part of the flame.
    p.drawRoundedRect(QRectF(c.x() - w * 0.2, r.top() + w * 0.28, w * 0.4, w * 0.5), w * 0.12, w * 0.12);
    // the drill at its nose
    p.setBrush(QColor(240, 190, 60));
    QPolygonF broca;
    // The base sits at 0.30 of the width, just below the capsule's top at 0.28, so no gap opens
    // between drill and body.
    broca << QPointF(c.x() - w * 0.16, r.top() + w * 0.3) << QPointF(c.x() + w * 0.16, r.top() + w * 0.3)
          << QPointF(c.x(), r.top() + w * 0.02);
    p.drawPolygon(broca);
    p.setBrush(QColor(60, 140, 230));
    p.drawEllipse(QPointF(c.x(), r.top() + w * 0.5), w * 0.08, w * 0.08);
}

// Expects a square like extractor does: the hull and the claw's stem scale with the width, while
// the two feet hang from the bottom edge.
void transportador(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    const double w = r.width();
    p.setPen(QPen(QColor(40, 45, 55), 0.7));
    p.setBrush(QColor(120, 170, 130));
    p.drawRect(QRectF(c.x() - w * 0.38, r.top() + w * 0.12, w * 0.76, w * 0.38));
    p.setBrush(QColor(210, 220, 120));
    p.drawRect(QRectF(c.x() - w * 0.3, r.top() + w * 0.18, w * 0.18, w * 0.12));
    // the claw below
    p.setPen(QPen(QColor(220, 225, 235), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), r.top() + w * 0.5), QPointF(c.x(), r.top() + w * 0.7));
    p.drawLine(QPointF(c.x(), r.top() + w * 0.7), QPointF(c.x() - w * 0.22, r.bottom() - w * 0.06));
    p.drawLine(QPointF(c.x(), r.top() + w * 0.7), QPointF(c.x() + w * 0.22, r.bottom() - w * 0.06));
}

// ---- the delivery point ------------------------------------------------------------------------

QImage zonaX() {
    return paint(kEffect, Qt::black, [](QPainter& p) {
        const QRectF r(0, 0, kEffect.width(), kEffect.height());
        spaceBackground(p, r);
        starfield(p, r, 1261, 5.0);
        const QPointF c(42, 44);
        glow(p, c, 38, QColor(80, 255, 140, 80), 0.3);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            // Rings of radius 16, 25 and 34 fade through alpha 220, 160 and 100. The largest spans
            // x 8 to 76 and y 10 to 78, so it still fits in the picture.
            p.setPen(QPen(QColor(120, 255, 170, 220 - i * 60), 1.4, i == 0 ? Qt::SolidLine : Qt::DashLine));
            p.drawEllipse(c, 16.0 + i * 9, 16.0 + i * 9);
        }
        p.setPen(QPen(QColor(230, 255, 235), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-9, -9), c + QPointF(9, 9));
        p.drawLine(c + QPointF(9, -9), c + QPointF(-9, 9));
        station(p, QPointF(68, 18), 9, 25);
        // Runs from the station's side towards the cross, linking the two.
        arrow(p, QPointF(56, 28), QPointF(50, 34), QColor(255, 240, 140), 1.6);
        // Painted last because its box, from y 70, overlaps the outer ring.
        outlinedText(p, QRectF(0, 70, 85, 14), Qt::AlignCenter, QStringLiteral("ZONA X"), sans(10, true),
                     QColor(170, 255, 200), QColor(0, 40, 20), 1.2);
    });
}

// ---- button faces ------------------------------------------------------------------------------

void addGlyph(const char* control, QSize size, QColor face, std::function<void(QPainter&, const QRectF&)> glyph) {
    // Size, face and glyph are captured by value, so the callback does not depend on this call's
    // parameters still existing. The size is used for both the registration and the face.
    art::addNamedPicture(QStringLiteral("RotasNavegacao/") + QLatin1String(control), PictureKind::Window, size,
                           [size, face, glyph] { return glyphFace(size, face, glyph); });
}

// Built from the height alone: the base is as wide as r is high, so r must be at least that wide.
// The bubbles keep a fixed pixel size.
void flask(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    const double h = r.height();
    QPainterPath frasco;
    frasco.moveTo(c.x() - h * 0.14, r.top());
    frasco.lineTo(c.x() + h * 0.14, r.top());
    frasco.lineTo(c.x() + h * 0.14, r.top() + h * 0.35);
    frasco.lineTo(c.x() + h * 0.5, r.bottom());
    frasco.lineTo(c.x() - h * 0.5, r.bottom());
    frasco.lineTo(c.x() - h * 0.14, r.top() + h * 0.35);
    frasco.closeSubpath();
    p.setPen(QPen(QColor(230, 240, 250), 1));
    p.setBrush(QColor(90, 230, 160, 200));
    p.drawPath(frasco);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(c.x() - h * 0.1, r.bottom() - h * 0.25), 1.1, 1.1);
    p.drawEllipse(QPointF(c.x() + h * 0.12, r.bottom() - h * 0.4), 0.9, 0.9);
}

// The outline is 16 points, 22.5 degrees apart, alternating between r and 0.74 r, which gives
// eight pointed teeth.
void gear(QPainter& p, QPointF c, double r, QColor colour) {
    QPainterPath roda;
    const int dentes = 8;
    for (int i = 0; i < dentes * 2; ++i) {
        const double a = M_PI * i / dentes;
        const double rr = i % 2 == 0 ? r : r * 0.74;
        const QPointF pt(c.x() + std::cos(a) * rr, c.y() + std::sin(a) * rr);
        // The first point must be a moveTo; a new path starts at (0, 0), and a lineTo would drag a
        // stray edge from there.
        if (i == 0)
            roda.moveTo(pt);
        else
            roda.lineTo(pt);
    }
    roda.closeSubpath();
    p.setPen(QPen(shade(colour, 0.5), 0.8));
    p.setBrush(colour);
    p.drawPath(roda);
    // The hub is painted dark, not cut out, so the button's face does not show through it.
    p.setBrush(QColor(30, 30, 36));
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

// The body stands at the left and the signal spreads right, up to 1.85 times the height from the
// left edge, so r must be about twice as wide as high.
void probe(QPainter& p, const QRectF& r) {
    const QPointF c(r.left() + r.height() * 0.6, r.center().y());
    const double s = r.height();
    p.setPen(QPen(QColor(40, 45, 60), 0.6));
    p.setBrush(QColor(60, 100, 190));
    p.drawRect(QRectF(c.x() - s * 0.55, c.y() - s * 0.18, s * 0.3, s * 0.36));
    p.drawRect(QRectF(c.x() + s * 0.25, c.y() - s * 0.18, s * 0.3, s * 0.36));
    p.setBrush(QColor(225, 205, 140));
    p.drawEllipse(c, s * 0.24, s * 0.24);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(QColor(150, 255, 200, 255 - i * 55), 1));
        const double rr = s * 0.35 * i;
        // Qt counts arc angles in sixteenths of a degree, hence the factor 16: from -40 over 80
        // degrees, an arc opening to the right.
        p.drawArc(QRectF(c.x() + s * 0.2 - rr, c.y() - rr, 2 * rr, 2 * rr), -40 * 16, 80 * 16);
    }
}

void closeCross(QPainter& p, const QRectF& r) {
    // The stroke is 18% of the width but never under 2 pixels, a floor that applies below about 11
    // pixels of width.
    p.setPen(QPen(QColor(255, 230, 200), std::max(2.0, r.width() * 0.18), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft() + QPointF(2, 2), r.bottomRight() - QPointF(2, 2));
    p.drawLine(r.topRight() + QPointF(-2, 2), r.bottomLeft() + QPointF(2, -2));
}

void hyperJump(QPainter& p, const QRectF& r) {
    const QPointF c(r.right() - r.height() * 0.5, r.center().y());
    // The clip set below must not leak into whatever is drawn later with the same painter.
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(4, 6, 20));
    for (int i = 0; i < 26; ++i) {
        // Stepping by 7.3 and 13.7 and wrapping scatters the streaks without random numbers, so
        // the picture comes out the same each time. In a 30 pixel high area, streak 5 lands at
        // 36.5 - 30 = 6.5. Starts stay in the left half.
        const double y = r.top() + std::fmod(i * 7.3, r.height());
        const double x0 = r.left() + std::fmod(i * 13.7, r.width() * 0.5);
        QLinearGradient g(QPointF(x0, y), c);
        g.setColorAt(0, QColor(120, 180, 255, 0));
        g.setColorAt(1, QColor(200, 230, 255, 220));
        p.setPen(QPen(QBrush(g), i % 3 == 0 ? 1.4 : 0.8));
        // Each streak stops with 8% of its way left, leaving the middle to the glow painted next.
        p.drawLine(QPointF(x0, y), c + (QPointF(x0, y) - c) * 0.08);
    }
    glow(p, c, r.height() * 0.45, QColor(220, 240, 255, 255), 0.3);
    p.restore();
}

const QColor kConsola(48, 56, 70);

}  // namespace

ORX_PICTURES(exploration) {
    // The loop variable must remain a reference: the callback captures c by reference, which then
    // means the table row. Looping over copies would leave it pointing at a dead local.
    for (const Chegada& c : kChegadas)
        art::addPicture(c.id, PictureKind::Bitmap, kFundo, [&c] { return chegada(c); });
    art::addPicture(59, PictureKind::Bitmap, kFundo, chegadaSol);
    art::addPicture(1261, PictureKind::Bitmap, kEffect, zonaX);
    // Capturing f by value fixes one frame per icon, from 857 for frame 0 to 862 for frame 5.
    for (int f = 0; f < 6; ++f) art::addPicture(857 + f, PictureKind::Icon, kIcon, [f] { return minerando(f); });

    // This and the transporter go straight through paint, not addGlyph, so they stay transparent
    // with no button face behind them.
    art::addNamedPicture(QStringLiteral("RotasNavegacao/Extractor"), PictureKind::Window, {16, 16}, [] {
        return paint({16, 16}, Qt::transparent, [](QPainter& p) { extractor(p, QRectF(0, 0, 16, 16)); });
    });
    art::addNamedPicture(QStringLiteral("RotasNavegacao/Extractor2"), PictureKind::Window, {16, 16}, [] {
        return paint({16, 16}, Qt::transparent, [](QPainter& p) { transportador(p, QRectF(0, 0, 16, 16)); });
    });

    addGlyph("Pesquisa", kRodape, kConsola, flask);
    addGlyph("Producao", kRodape, kConsola,
             [](QPainter& p, const QRectF& r) { gear(p, r.center(), r.height() * 0.5, QColor(210, 180, 90)); });
    addGlyph("EnviaExtractor", kRodape, kConsola, [](QPainter& p, const QRectF& r) {
        extractor(p, QRectF(r.left() + 2, r.top(), r.height(), r.height()));
        arrow(p, QPointF(r.right() - 5, r.bottom()), QPointF(r.right() - 5, r.top()), QColor(140, 255, 170), 1.6);
    });
    // The mirror of EnviaExtractor: same layout, with the arrow's ends swapped to point down.
    addGlyph("RecolheExtractor", kRodape, kConsola, [](QPainter& p, const QRectF& r) {
        transportador(p, QRectF(r.left() + 2, r.top(), r.height(), r.height()));
        arrow(p, QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.bottom()), QColor(255, 220, 120), 1.6);
    });
    addGlyph("InfoSondas", kRodape, kConsola, probe);

    addGlyph("ActivaPesquisaIA", kPainel, QColor(70, 50, 100), [](QPainter& p, const QRectF& r) {
        // a thruster and its flame: the propulsion research
        const QPointF c(r.left() + r.width() * 0.3, r.center().y());
        p.setPen(QPen(QColor(40, 40, 50), 0.8));
        p.setBrush(QColor(190, 195, 210));
        QPolygonF bocal;
        bocal << QPointF(c.x() - 6, c.y() - 5) << QPointF(c.x() + 3, c.y() - 8) << QPointF(c.x() + 3, c.y() + 8)
              << QPointF(c.x() - 6, c.y() + 5);
        p.drawPolygon(bocal);
        // Both ends share y 0, so the colour varies only along x; it reaches full transparency at
        // the flame's tip on the right edge.
        QLinearGradient g(QPointF(c.x() + 3, 0), QPointF(r.right(), 0));
        g.setColorAt(0, QColor(255, 255, 220));
        g.setColorAt(0.4, QColor(255, 170, 60));
        g.setColorAt(1, QColor(255, 60, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        QPolygonF chama;
        chama << QPointF(c.x() + 3, c.y() - 7) << QPointF(r.right(), c.y()) << QPointF(c.x() + 3, c.y() + 7);
        p.drawPolygon(chama);
    });
    addGlyph("ActivaPesquisaLPExtractores", kPainel, QColor(90, 64, 30), [](QPainter& p, const QRectF& r) {
        gear(p, QPointF(r.left() + r.height() * 0.55, r.center().y()), r.height() * 0.5, QColor(200, 170, 90));
        // Drawn after the gear so that it lies on top where the two meet.
        extractor(p, QRectF(r.right() - r.height() - 2, r.top(), r.height(), r.height()));
    });
    addGlyph("PExtractor1", kPainel, QColor(40, 80, 60), [](QPainter& p, const QRectF& r) {
        extractor(p, QRectF(r.left() + 4, r.top(), r.height(), r.height()));
        // With arms of 6 pixels and round caps of a 3 pixel pen, the plus measures 15 pixels
        // across whatever the size of r.
        p.setPen(QPen(QColor(170, 255, 190), 3, Qt::SolidLine, Qt::RoundCap));
        const QPointF c(r.right() - r.height() * 0.45, r.center().y());
        p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
        p.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
    });
    addGlyph("FechaPainelPesquisa", {24, 24}, QColor(130, 30, 30), closeCross);
    addGlyph("FechaSSPanelProducao", {24, 24}, QColor(130, 30, 30), closeCross);
    addGlyph("SSCommandPesquisaSondas", {104, 40}, QColor(30, 40, 90), hyperJump);
}
