// The crew screen and the resignation window: the console backdrops by energy level, the
// pictures of the places aboard where a crew member can be, the decorative animations, the
// on-board computer's icon and portrait, and the button and tab faces.
//
// Bitmaps (ID: size in pixels):
//   1012       800x640  crew console, lit (energy 75 or more)
//   1013       800x640  the same console dimmed, red emergency lighting
//   1182..1226 200x150  places aboard (not 1197, 1206); 1182 is the default corridor
// Window pictures (name: size in pixels):
//   GereTripulantes/Background             800x640  the console as designed (same image as 1012)
//   GereTripulantes/ImgVisual2..5           81x42   vital-signs trace, four frames
//   GereTripulantes/Img2Visual2..5          45x45   crew locator sweep, four frames
//   GereTripulantes/Img3Visual2..5          46x48   turning double helix, four frames; Img3Visual1 = frame 1
//   GereTripulantes/IDarea3b, IDareaVes     48x48   the on-board computer's eye, at rest and lit
//   GereTripulantes/BotaoVerificaTripulantes 66x20  three crew heads (the call)
//   GereTripulantes/BotArea4                66x20   a wrench on a hull plate (repairs)
//   GereTripulantes/BotaoDespede            66x20   a figure leaving through a hatch
//   GereTripulantes/BotNovaProf             66x20   a graduate's cap (training)
//   GereTripulantes/BotBiblioteca           66x20   a shelf of books
//   GereTripulantes/BotFichaCmd, BotDispDados 35x20 the commander's card; a crate
//   GereTripulantes/DesactivaArea3          60x30   back arrow to the helm
//   GereTripulantes/BotFechaBibli           66x30   a closing book
//   GereTripulantes/SSTab1(<heading>)       16x16   helm, gear, wrench, person, flask
//   DispDesistencias/Background            794x570  a dim briefing room in red alert
//   DispDesistencias/FotoVessa             120x144  the on-board computer as a face
//   DispDesistencias/BotIniciar, BotPagar, BotRegeitar, BotSair 120x35  summons, coins, refusal, way out
//
// The console is drawn around the crew screen's controls (pixels = twips / 15): the member's
// card at the upper left (name 24,80; photo 24,128 102x102; states 140,128..250), the health
// strip 257..552 at 102, the place monitor 293,125 204x154, the commander's plate 570,60, the
// profession panel 510,130, the post strip 154,304, the buttons at 376, the navigator and
// names 295,451, the tabs 403,401 209x95, the help strip 216,504 and the notice panel 637,452.
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// ============================================================================ places aboard

const QSizeF kCena(200, 150);

// A room seen from its doorway: one-point perspective onto a back wall.
struct Sala {
    // Scenes fill these fields by position in a braced list, so their order is part of the
    // interface: wall, floor, ceiling, light, back wall, grid. A shorter list keeps the defaults
    // for the rest; supervisaoEnergia(), for example, gives just a wall colour.
    QColor parede{86, 96, 112};
    QColor chao{52, 56, 64};
    QColor tecto{70, 78, 92};
    QColor luz{210, 230, 255};
    // The back wall in canvas pixels. By default it covers x 50..150 and y 34..96 of the 200x150
    // picture. A smaller rectangle makes the room look deeper, as the 60x56 one of corredor()
    // does.
    QRectF fundo{50, 34, 100, 62};
    // When false, sala() leaves out the floor lines; the seams on the walls are drawn either way.
    bool grelha = true;
};

// A point of the room: u across (0 left wall, 1 right wall), h up from the floor (0 floor,
// 1 ceiling), d deep (0 at the doorway, 1 at the back wall).
struct Espaco {
    Sala s;
    // Slides the four edges of the picture towards those of the back wall by the fraction d, then
    // places u and h between the edges found. In the default room, at(0, 0.5, 0.5) has its left
    // edge at 25, floor at 123 and ceiling at 17, which gives (25, 70). Depth is linear on the
    // screen, so equal steps of d look equally long. Values outside 0..1 are not clamped and land
    // outside the room.
    QPointF at(double u, double h, double d) const {
        const QRectF frente(0, 0, kCena.width(), kCena.height());
        const QRectF& b = s.fundo;
        const double l = frente.left() + (b.left() - frente.left()) * d;
        const double r = frente.right() + (b.right() - frente.right()) * d;
        const double bot = frente.bottom() + (b.bottom() - frente.bottom()) * d;
        const double top = frente.top() + (b.top() - frente.top()) * d;
        return QPointF(l + (r - l) * u, bot - (bot - top) * h);
    }
    // How much smaller things get at depth d: 1 at the doorway, and at the back wall the ratio of
    // its width to the picture's. The default room gives 0.5 there and 0.75 halfway; corredor()
    // goes down to 0.3.
    double escala(double d) const { return 1.0 - d * (1.0 - s.fundo.width() / kCena.width()); }
};

// Covers the whole canvas, so a scene has to call it before it draws furniture or people. The seed
// affects nothing but the status lamps. Pen and brush are not restored afterwards, so the code
// that follows a call sets its own.
void sala(QPainter& p, const Espaco& e, uint32_t seed)
{
    const Sala& s = e.s;
    const QRectF& b = s.fundo;
    const QPointF tl(0, 0), tr(kCena.width(), 0), bl(0, kCena.height()), br(kCena.width(), kCena.height());
    // Fills one trapezoid with a gradient from the middle of its near edge (a, bb) to the middle
    // of its far edge (c, d). The corners must go round the outline in order; swapping c and d
    // would make the shape cross itself.
    auto quad = [&](QPointF a, QPointF bb, QPointF c, QPointF d, QColor near, QColor far) {
        QLinearGradient g((a + bb) / 2, (c + d) / 2);
        g.setColorAt(0, near);
        g.setColorAt(1, far);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(QPolygonF{a, bb, c, d});
    };
    quad(tl, tr, b.topRight(), b.topLeft(), shade(s.tecto, 0.7), shade(s.tecto, 1.1));
    quad(bl, br, b.bottomRight(), b.bottomLeft(), shade(s.chao, 1.15), shade(s.chao, 0.75));
    quad(tl, bl, b.bottomLeft(), b.topLeft(), shade(s.parede, 0.7), shade(s.parede, 0.95));
    quad(tr, br, b.bottomRight(), b.topRight(), shade(s.parede, 0.62), shade(s.parede, 0.9));
    // The back wall gets a vertical gradient, unlike the four sides, whose gradients run into the
    // depth.
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, shade(s.parede, 1.15));
    g.setColorAt(1, shade(s.parede, 0.85));
    p.fillRect(b, g);

    // panel seams on the walls, a floor grid that runs to the back wall
    p.setPen(QPen(withAlpha(shade(s.parede, 0.45), 140), 0.8));
    // The seams go through at(), so they bend to whatever back wall the scene has chosen. The same
    // holds for the rail at 0.35 of the height and for the floor grid.
    for (double d : {0.3, 0.55, 0.8}) {
        p.drawLine(e.at(0, 0, d), e.at(0, 1, d));
        p.drawLine(e.at(1, 0, d), e.at(1, 1, d));
    }
    p.drawLine(e.at(0, 0.35, 0), e.at(0, 0.35, 1));
    p.drawLine(e.at(1, 0.35, 0), e.at(1, 0.35, 1));
    if (s.grelha) {
        p.setPen(QPen(withAlpha(shade(s.chao, 0.4), 150), 0.7));
        // Seven lines, at 0.125 to 0.875. The step is an exact binary fraction, so the sum reaches
        // exactly 1 and the loop stops without a stray line along the right wall.
        for (double u = 0.125; u < 1; u += 0.125) p.drawLine(e.at(u, 0, 0), e.at(u, 0, 1));
        for (double d : {0.15, 0.35, 0.6, 0.85}) p.drawLine(e.at(0, 0, d), e.at(1, 0, d));
    }
    // the ceiling lights
    for (double d : {0.2, 0.5, 0.8}) {
        // Both ends share height and depth, so they have the same y and a plain rectangle can
        // serve as the lamp. Its thickness shrinks with the distance: in the default room 2.7 px
        // at depth 0.2 and 1.8 px at 0.8.
        const QPointF a = e.at(0.35, 1, d), c = e.at(0.65, 1, d);
        const double w = 3 * e.escala(d);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(s.luz, 230));
        p.drawRect(QRectF(a.x(), a.y() + 1, c.x() - a.x(), w));
        glow(p, QPointF((a.x() + c.x()) / 2, a.y() + 2), 16 * e.escala(d), withAlpha(s.luz, 50));
    }
    Rng rng(seed);
    // a few status lamps along the walls
    for (int i = 0; i < 4; ++i) {
        const double d = rng.range(0.2, 0.9);
        // A coin toss picks the left or the right wall, and the lamp is centred on the point found
        // there.
        const QPointF q = e.at(rng.chance(0.5) ? 0.0 : 1.0, rng.range(0.45, 0.7), d);
        led(p, QRectF(q.x() - 1.5, q.y() - 1.5, 3, 3) , rng.chance(0.5) ? QColor(80, 255, 120) : QColor(255, 170, 40), 1);
    }
}

// Lights over the whole scene: a colour wash, for emergencies, night and hazards.
void banho(QPainter& p, QColor c, int alpha)
{
    // Tints what has been painted so far; whatever is drawn afterwards keeps its own colours. That
    // makes the place of the call matter: morgue() calls it last to chill the whole room, while
    // apontamentos() calls it before the figure so that he stands out from the dark.
    p.fillRect(QRectF(QPointF(0, 0), kCena), withAlpha(c, alpha));
}

// Selects the joint positions in pessoa(). DePe and BracosAcima share legs and trunk and differ in
// the arms; Deitado and Caido share a lying body that points in opposite directions, and Caido
// alone gets an arm. Sentado and Agachado each have a layout of their own.
enum class Pose { DePe, Sentado, Deitado, Agachado, BracosAcima, Caido };

// A crew member in overalls; `pes` is where the feet touch the floor, `alt` the standing height.
void pessoa(QPainter& p, QPointF pes, double alt, QColor roupa, Pose pose = Pose::DePe,
            QColor pele = QColor(225, 185, 150), bool deCostas = false)
{
    // The painter's state is put back at the end, and some scenes depend on it: navegacao() goes
    // on drawing the seat with the pen it set before the pilot.
    p.save();
    // Body measures are multiples of a tenth of the standing height. Upright, the hips are at 4.6,
    // the shoulders at 7.6 and the centre of the head at 9.0 units, so a figure of 50 has its head
    // centred 45 px above the feet. Other poses use the same unit, which keeps a seated person in
    // proportion to a standing one.
    const double u = alt / 10.0;
    const QColor sombra = shade(roupa, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::black, 70));
    // The contact shadow is drawn first so that the body covers it. It lies around the feet in
    // every pose.
    p.drawEllipse(QPointF(pes.x(), pes.y()), u * 2.4, u * 0.6);
    // A limb is one thick line. The round caps close the gap at a knee where two lines meet at an
    // angle.
    auto membro = [&](QPointF a, QPointF b, double w, QColor c) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    auto cabeca = [&](QPointF c) {
        p.setPen(QPen(shade(pele, 0.6), 0.5));
        p.setBrush(pele);
        p.drawEllipse(c, u * 0.95, u * 1.1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 40, 30));
        // Seen from behind, the hair ellipse covers nearly the entire head. Otherwise just its
        // upper half is filled: Qt counts arc angles in sixteenths of a degree, anticlockwise from
        // three o'clock, so 0 to 180 * 16 is the top half.
        if (deCostas)
            p.drawEllipse(c + QPointF(0, -u * 0.1), u, u * 1.05);
        else
            p.drawChord(QRectF(c.x() - u, c.y() - u * 1.15, u * 2, u * 1.4), 0, 180 * 16);
    };
    // Draws the trunk as a quadrilateral around the line from shoulder to hip, so the same code
    // serves upright, leaning and lying bodies. It is 1.3 units wide on either side at the
    // shoulders and 0.8 of that at the hips.
    auto tronco = [&](QPointF ombro, QPointF anca) {
        QPainterPath t;
        // The shoulder-to-hip vector turned by a quarter. For an upright body, (0, 3u) becomes
        // (-3u, 0), which is then scaled to the half width, giving (-1.3u, 0).
        const QPointF n = QPointF(-(anca - ombro).y(), (anca - ombro).x());
        const double len = std::hypot(n.x(), n.y());
        // If shoulder and hip coincide there is no direction to normalise; a horizontal offset is
        // used and the division by zero is avoided.
        const QPointF off = len > 0 ? n / len * u * 1.3 : QPointF(u * 1.3, 0);
        t.moveTo(ombro + off);
        t.lineTo(ombro - off);
        t.lineTo(anca - off * 0.8);
        t.lineTo(anca + off * 0.8);
        t.closeSubpath();
        QLinearGradient g(ombro + off, ombro - off);
        g.setColorAt(0, shade(roupa, 1.2));
        g.setColorAt(1, shade(roupa, 0.75));
        p.setPen(QPen(shade(roupa, 0.4), 0.5));
        p.setBrush(g);
        p.drawPath(t);
    };
    // Within a pose the order is legs, trunk, arm, head, so that the later parts overlap the
    // joints of the earlier ones.
    switch (pose) {
    case Pose::DePe:
    case Pose::BracosAcima: {
        const QPointF anca = pes + QPointF(0, -u * 4.6), ombro = pes + QPointF(0, -u * 7.6);
        membro(pes + QPointF(-u * 0.7, 0), anca + QPointF(-u * 0.5, 0), u * 1.1, sombra);
        membro(pes + QPointF(u * 0.7, 0), anca + QPointF(u * 0.5, 0), u * 1.1, sombra);
        tronco(ombro, anca);
        // Raised arms start at the shoulder and go up 3 units; otherwise they hang to just above
        // hip height, a little away from the body.
        if (pose == Pose::BracosAcima) {
            membro(ombro + QPointF(-u * 1.2, 0), ombro + QPointF(-u * 1.8, -u * 3), u * 0.8, roupa);
            membro(ombro + QPointF(u * 1.2, 0), ombro + QPointF(u * 1.8, -u * 3), u * 0.8, roupa);
        } else {
            membro(ombro + QPointF(-u * 1.3, u * 0.2), anca + QPointF(-u * 1.7, -u * 0.3), u * 0.8, roupa);
            membro(ombro + QPointF(u * 1.3, u * 0.2), anca + QPointF(u * 1.7, -u * 0.3), u * 0.8, roupa);
        }
        cabeca(ombro + QPointF(0, -u * 1.4));
        break;
    }
    case Pose::Sentado: {
        // The feet are the anchor here too: the knee is 2.4 units straight above them and the hips
        // 2.2 units to the left, so the figure faces right. The head ends up 7 units above the
        // floor, which is 28 px for a height of 40.
        const QPointF anca = pes + QPointF(-u * 2.2, -u * 2.6), ombro = anca + QPointF(u * 0.3, -u * 3.0);
        membro(pes, pes + QPointF(0, -u * 2.4), u * 1.0, sombra);
        membro(pes + QPointF(0, -u * 2.4), anca, u * 1.1, sombra);
        tronco(ombro, anca);
        membro(ombro + QPointF(u * 0.8, u * 0.3), ombro + QPointF(u * 2.6, u * 1.6), u * 0.8, roupa);
        cabeca(ombro + QPointF(u * 0.2, -u * 1.4));
        break;
    }
    case Pose::Deitado:
    case Pose::Caido: {
        // Gives the side on which the body extends from the feet. With 1 the head is to the right,
        // with -1 to the left, in both cases 8.2 units away from them.
        const double dir = pose == Pose::Caido ? -1 : 1;
        const QPointF anca = pes + QPointF(dir * u * 3.6, -u * 0.8), ombro = anca + QPointF(dir * u * 3.0, -u * 0.2);
        membro(pes + QPointF(0, -u * 0.7), anca, u * 1.1, sombra);
        tronco(ombro, anca);
        if (pose == Pose::Caido) membro(ombro, ombro + QPointF(dir * u * 1.5, u * 1.0), u * 0.8, roupa);
        cabeca(ombro + QPointF(dir * u * 1.6, -u * 0.3));
        break;
    }
    case Pose::Agachado: {
        // The hips are behind the feet and the shoulders 1.6 units ahead of the hips, so the
        // figure leans to the right over its knee with its head 6 units up.
        const QPointF anca = pes + QPointF(-u * 1.2, -u * 2.4), ombro = anca + QPointF(u * 1.6, -u * 2.4);
        membro(pes, pes + QPointF(u * 0.6, -u * 1.8), u * 1.0, sombra);
        membro(pes + QPointF(u * 0.6, -u * 1.8), anca, u * 1.1, sombra);
        tronco(ombro, anca);
        membro(ombro + QPointF(u * 0.5, u * 0.5), ombro + QPointF(u * 2.4, u * 0.8), u * 0.8, roupa);
        cabeca(ombro + QPointF(u * 0.9, -u * 1.2));
        break;
    }
    }
    p.restore();
}

// A slanted desk console with a glowing screen.
void consola(QPainter& p, const QRectF& r, QColor ecra, uint32_t seed, int tipo = 0)
{
    // The sizes below are fractions of `r`, so one routine serves both the 60 px desks of the
    // bridge and the 208 px console of the pilot.
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(120, 128, 140));
    g.setColorAt(1, QColor(50, 54, 62));
    p.setPen(QPen(QColor(30, 32, 38), 0.8));
    p.setBrush(g);
    // The body narrows by 8 percent of the width on either side at the top, which makes the desk
    // seem to slope away.
    QPolygonF corpo{QPointF(r.left() + r.width() * 0.08, r.top()), QPointF(r.right() - r.width() * 0.08, r.top()),
                    r.bottomRight(), r.bottomLeft()};
    p.drawPolygon(corpo);
    const QRectF s(r.left() + r.width() * 0.16, r.top() + r.height() * 0.1, r.width() * 0.68, r.height() * 0.5);
    p.setBrush(shade(ecra, 0.25));
    p.drawRect(s);
    // One generator serves the screen and then the keys. The screen types take different amounts
    // of numbers from it, so changing `tipo` also changes the key colours although the seed stays
    // the same.
    Rng rng(seed);
    p.setPen(QPen(ecra, std::max(0.6, r.height() * 0.03)));
    // Type 0 shows four lines of text, type 1 a wave, and any other value five bars.
    if (tipo == 0) {
        for (int i = 0; i < 4; ++i) {
            const double y = s.top() + s.height() * (0.2 + i * 0.2);
            p.drawLine(QPointF(s.left() + 2, y), QPointF(s.left() + 2 + (s.width() - 4) * rng.range(0.3, 1.0), y));
        }
    } else if (tipo == 1) {
        QPainterPath onda;
        for (int i = 0; i <= 20; ++i) {
            const double x = s.left() + s.width() * i / 20.0;
            // The seed serves as the phase of the wave, so consoles with different seeds show
            // different curves. The swing is 0.3 of the screen's height to either side, which
            // keeps the curve on the screen.
            const double y = s.center().y() + std::sin(i * 0.9 + seed) * s.height() * 0.3;
            // The first point opens the path and the other twenty extend it.
            i == 0 ? onda.moveTo(x, y) : onda.lineTo(x, y);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(onda);
    } else {
        for (int i = 0; i < 5; ++i) {
            const double h = s.height() * rng.range(0.2, 0.85);
            p.fillRect(QRectF(s.left() + 2 + i * (s.width() - 4) / 5, s.bottom() - h, (s.width() - 4) / 5 - 1, h), ecra);
        }
    }
    // The glow is laid over the finished screen, so it brightens the contents too and spills onto
    // the desk.
    glow(p, s.center(), s.width() * 0.6, withAlpha(ecra, 40));
    // keys
    for (int i = 0; i < 6; ++i) {
        // Six keys at a pitch of 0.12 of the width. The last ends at 0.81, inside the sloping
        // edge.
        const QColor k = rng.chance(0.4) ? QColor(255, 190, 60) : QColor(90, 200, 255);
        p.fillRect(QRectF(r.left() + r.width() * (0.14 + i * 0.12), r.top() + r.height() * 0.72, r.width() * 0.07,
                          r.height() * 0.08),
                   k);
    }
    p.restore();
}

// A window onto space on the back wall; `dentro` draws what is seen through it.
void vigia(QPainter& p, const QRectF& r, uint32_t seed, const std::function<void(QPainter&, const QRectF&)>& dentro = {},
           bool redonda = false)
{
    p.save();
    // One outline serves twice: first as the clip for the view, then as the path of the frame.
    // That keeps the two matched for round and rectangular windows alike.
    QPainterPath forma;
    if (redonda)
        forma.addEllipse(r);
    else
        forma.addRoundedRect(r, r.height() * 0.12, r.height() * 0.12);
    // Holds the star field and whatever `dentro` paints inside the window, so a scene may place a
    // planet half outside `r` and have it cut off at the edge.
    p.setClipPath(forma);
    deepSpace(p, r, seed, QColor(60, 30, 120), QColor(20, 60, 140), 0.35, 14);
    // An empty function means a view of bare space. Scenes pass {} here when they need to reach
    // the last parameter and ask for a round window.
    if (dentro) dentro(p, r);
    // The clip has to go before the frame is drawn: a 2.5 px pen is centred on the outline, and
    // its outer half would be cut away.
    p.setClipping(false);
    p.setPen(QPen(QColor(150, 158, 170), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);
    // A thin dark line along the middle of the wide light one gives the frame a groove.
    p.setPen(QPen(QColor(40, 44, 52), 1));
    p.drawPath(forma);
    p.restore();
}

// Builds the bunk from the bottom up: the base fills the lower 55 percent of `r`, with the sheet
// and then the pillow at the left end above it. The layers overlap, so their order matters.
void cama(QPainter& p, const QRectF& r, QColor lencol, bool ocupada, QColor roupa = QColor(60, 90, 150))
{
    p.save();
    p.setPen(QPen(QColor(40, 44, 50), 0.8));
    p.setBrush(QColor(110, 116, 126));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.45, r.width(), r.height() * 0.55));
    p.setBrush(lencol);
    p.drawRoundedRect(QRectF(r.left() + 1, r.top() + r.height() * 0.2, r.width() - 2, r.height() * 0.4), 2, 2);
    p.setBrush(QColor(245, 245, 240));
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + r.height() * 0.1, r.width() * 0.22, r.height() * 0.3), 2, 2);
    // The sleeper is a head on the pillow and a cover from a quarter of the width to near the foot
    // end. The cover comes last, and its darker tone sets it off from the sheet.
    if (ocupada) {
        p.setBrush(QColor(225, 185, 150));
        p.drawEllipse(QPointF(r.left() + r.width() * 0.13, r.top() + r.height() * 0.18), r.height() * 0.14,
                      r.height() * 0.13);
        p.setBrush(shade(lencol, 0.85));
        p.drawRoundedRect(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.15, r.width() * 0.72,
                                 r.height() * 0.35),
                          3, 3);
        (void)roupa;
    }
    p.restore();
}

// `r` bounds the whole table: the top takes the upper quarter and the legs the rest, so r.bottom()
// is the floor line. The legs are drawn first and meet the lower edge of the top.
void mesa(QPainter& p, const QRectF& r, QColor tampo = QColor(150, 156, 168))
{
    p.save();
    p.setPen(QPen(QColor(40, 42, 48), 0.8));
    p.setBrush(QColor(70, 74, 82));
    p.drawRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.25, r.width() * 0.08, r.height() * 0.75));
    p.drawRect(QRectF(r.right() - r.width() * 0.18, r.top() + r.height() * 0.25, r.width() * 0.08, r.height() * 0.75));
    p.setBrush(tampo);
    p.drawPolygon(QPolygonF{QPointF(r.left() + r.width() * 0.1, r.top()), QPointF(r.right() - r.width() * 0.1, r.top()),
                            QPointF(r.right(), r.top() + r.height() * 0.25), QPointF(r.left(), r.top() + r.height() * 0.25)});
    p.restore();
}

// Shelves of boxes, bottles or books.
enum class Carga { Caixas, Garrafas, Livros, Amostras };
// Fills each row from left to right with items of random size until the space runs out, so the
// number of items depends on the seed and the width. Different seeds keep neighbouring shelves
// from looking alike.
void estante(QPainter& p, const QRectF& r, Carga carga, uint32_t seed, int prateleiras = 4)
{
    p.save();
    p.setPen(QPen(QColor(40, 40, 46), 0.8));
    p.setBrush(QColor(90, 82, 74));
    p.drawRect(r);
    Rng rng(seed);
    const double h = r.height() / prateleiras;
    for (int i = 0; i < prateleiras; ++i) {
        // The y on which the row's items stand, leaving 1.5 px for the board. The back shelf in
        // biblioteca() is 58 high with 4 rows, so a row takes 14.5 and the first board lies at 36
        // + 14.5 - 1.5 = 49.
        const double base = r.top() + h * (i + 1) - 1.5;
        p.fillRect(QRectF(r.left(), base, r.width(), 1.5), QColor(150, 140, 120));
        double x = r.left() + 1;
        // A new item is begun when more than 3 px are left. Together with the clamp further down
        // this leaves it a width of more than 2 px, so x always advances and the loop ends.
        while (x < r.right() - 3) {
            double w = 0, a = 0;
            QColor c;
            // A case sets the width, height and colour of one item. Qt wants hues below 360 and
            // saturation and value below 256, so an offset and its random span must be raised with
            // those limits in mind.
            switch (carga) {
            case Carga::Caixas:
                w = rng.range(5, 10); a = h * rng.range(0.45, 0.85);
                c = QColor::fromHsv(rng.below(60) + 20, 120 + rng.below(80), 130 + rng.below(80));
                break;
            case Carga::Garrafas:
                w = rng.range(2.5, 4); a = h * rng.range(0.5, 0.85);
                c = QColor::fromHsv(rng.chance(0.5) ? 200 : 120 + rng.below(40), 160, 200);
                break;
            case Carga::Livros:
                w = rng.range(1.8, 3.4); a = h * rng.range(0.55, 0.9);
                c = QColor::fromHsv(rng.below(360), 130 + rng.below(100), 90 + rng.below(120));
                break;
            case Carga::Amostras:
                w = rng.range(4, 7); a = h * rng.range(0.3, 0.55);
                c = QColor::fromHsv(rng.below(50) + 10, 60 + rng.below(100), 110 + rng.below(100));
                break;
            }
            // Trims the last item so that it stops 1 px inside the right edge of the shelf.
            w = std::min(w, r.right() - 1 - x);
            p.setBrush(c);
            p.setPen(QPen(shade(c, 0.5), 0.4));
            // Rock samples become ellipses, bottles get rounded corners, and boxes and books are
            // plain rectangles. They share a lower edge at `base`.
            if (carga == Carga::Amostras)
                p.drawEllipse(QRectF(x, base - a, w, a));
            else if (carga == Carga::Garrafas)
                p.drawRoundedRect(QRectF(x, base - a, w, a), w * 0.4, w * 0.4);
            else
                p.drawRect(QRectF(x, base - a, w, a));
            // Books stand almost touching; the other goods get a clearer gap.
            x += w + (carga == Carga::Livros ? 0.3 : 1.2);
        }
    }
    p.restore();
}

// An upright tank with a level window.
void tanque(QPainter& p, const QRectF& r, QColor conteudo, double nivel, bool bolhas = false, uint32_t seed = 1)
{
    // `nivel` is the filled share of the window, from 0 to 1. It is not clamped, so a larger value
    // would push the liquid out over the top of the glass.
    p.save();
    p.setPen(QPen(QColor(40, 44, 52), 0.8));
    p.setBrush(ramp(r.topLeft(), r.topRight(), QColor(120, 128, 140), QColor(210, 215, 225), QColor(80, 86, 96), 0.35));
    p.drawRoundedRect(r, r.width() * 0.3, r.width() * 0.2);
    const QRectF janela(r.left() + r.width() * 0.3, r.top() + r.height() * 0.12, r.width() * 0.4, r.height() * 0.76);
    p.setBrush(QColor(20, 24, 30));
    p.drawRect(janela);
    // Measured up from the bottom of the window. For the first tank of supervisaoSuportes() the
    // window is 41 px high and ends at y 87.5; a level of 0.8 fills 32.8 px and puts the surface
    // near 54.7.
    const QRectF liquido(janela.left(), janela.bottom() - janela.height() * nivel, janela.width(), janela.height() * nivel);
    p.fillRect(liquido, ramp(liquido.topLeft(), liquido.topRight(), shade(conteudo, 0.8), shade(conteudo, 1.3), conteudo));
    // Bubbles are spread over the liquid and not the window, so they stay below the surface at low
    // levels too.
    if (bolhas) {
        Rng rng(seed);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Qt::white, 170));
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(QPointF(liquido.left() + liquido.width() * rng.uniform(), liquido.top() + liquido.height() * rng.uniform()),
                          0.8, 0.8);
    }
    p.restore();
}

// Grows upwards from `base`, with every part scaled by `alt`; the stem alone has a minimum width,
// so that it does not vanish on the 16 px seedlings of minicultura().
void planta(QPainter& p, QPointF base, double alt, uint32_t seed, QColor folha = QColor(60, 160, 70))
{
    p.save();
    Rng rng(seed);
    p.setPen(QPen(QColor(90, 70, 40), std::max(0.8, alt * 0.06)));
    p.drawLine(base, base + QPointF(0, -alt * 0.6));
    for (int i = 0; i < 9; ++i) {
        // Screen y points down, so angles between -160 and -20 degrees spread the leaves upwards
        // and to both sides.
        const double a = rng.range(-160, -20) * M_PI / 180;
        const QPointF c = base + QPointF(0, -alt * rng.range(0.35, 0.8));
        const QPointF f = c + QPointF(std::cos(a), std::sin(a)) * alt * rng.range(0.25, 0.45);
        p.setPen(Qt::NoPen);
        p.setBrush(shade(folha, rng.range(0.7, 1.3)));
        p.drawEllipse(f, alt * 0.16, alt * 0.09);
    }
    // The pot is drawn last to hide the foot of the stem. It reaches slightly below `base`, which
    // is where it stands.
    p.setBrush(QColor(150, 90, 50));
    p.drawRect(QRectF(base.x() - alt * 0.15, base.y() - alt * 0.12, alt * 0.3, alt * 0.14));
    p.restore();
}

// A rack of processors with blinking lamps.
void bastidor(QPainter& p, const QRectF& r, QColor luz, uint32_t seed)
{
    p.save();
    p.setPen(QPen(QColor(20, 22, 26), 0.8));
    p.setBrush(ramp(r.topLeft(), r.topRight(), QColor(40, 44, 52), QColor(78, 84, 96), QColor(30, 32, 38), 0.4));
    p.drawRect(r);
    Rng rng(seed);
    // About one row for every 5 px of height, but at least three, so that a low rack still reads
    // as one. An 80 px rack has 16 rows at a pitch of 4.75 px.
    const int filas = std::max(3, int(r.height() / 5));
    for (int i = 0; i < filas; ++i) {
        const double y = r.top() + 2 + i * (r.height() - 4) / filas;
        p.fillRect(QRectF(r.left() + 1.5, y, r.width() - 3, (r.height() - 4) / filas - 1.2), QColor(24, 26, 30));
        // Possible lamp places lie 3 px apart and a little under half of them are lit, which
        // leaves the irregular gaps of a busy machine.
        for (double x = r.left() + 3; x < r.right() - 3; x += 3)
            if (rng.chance(0.45))
                p.fillRect(QRectF(x, y + 0.8, 1.4, 1.4), rng.chance(0.8) ? luz : QColor(255, 120, 40));
    }
    p.restore();
}

// Draws a round badge and lets `d` paint on it in units of its own: the origin is the centre and
// the rim is at 10 units whatever `r` is. Pen widths scale as well, so the default pen of 2 comes
// out as 1.6 px on a badge with a radius of 8.
void simbolo(QPainter& p, QPointF c, double r, QColor fundo, QColor frente, const std::function<void(QPainter&)>& d)
{
    p.save();
    p.setPen(QPen(shade(fundo, 0.5), 0.8));
    p.setBrush(fundo);
    p.drawEllipse(c, r, r);
    p.translate(c);
    p.scale(r / 10.0, r / 10.0);
    p.setPen(QPen(frente, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(frente);
    d(p);
    p.restore();
}

// Diagonal warning stripes over a filled strip. A stripe is 0.6 of the height wide and they repeat
// every 1.2, so both colours take equal shares. The height must be above zero: it sets the step of
// the loop, and a step of zero would never reach the right edge.
void riscas(QPainter& p, const QRectF& r, QColor a = QColor(250, 200, 0), QColor b = QColor(20, 20, 20))
{
    p.save();
    // The slanted stripes begin left of the strip and run past its right end; the clip cuts them
    // flush.
    p.setClipRect(r);
    p.fillRect(r, b);
    p.setPen(Qt::NoPen);
    p.setBrush(a);
    for (double x = r.left() - r.height(); x < r.right(); x += r.height() * 1.2)
        p.drawPolygon(QPolygonF{QPointF(x, r.bottom()), QPointF(x + r.height() * 0.6, r.bottom()),
                                QPointF(x + r.height() * 1.2, r.top()), QPointF(x + r.height() * 0.6, r.top())});
    p.restore();
}

// An ECG-like trace across a rectangle.
void batimento(QPainter& p, const QRectF& r, QColor c, double fase, double largura = 1.2)
{
    QPainterPath t;
    // The curve is made of 61 points joined by straight lines.
    const int n = 60;
    for (int i = 0; i <= n; ++i) {
        const double x = r.left() + r.width() * i / n;
        // The place within one beat, from 0 to 1. The factor 2 puts two beats across the width,
        // and `fase` shifts them in fractions of a beat. Samples are 1/30 of a beat apart, so the
        // main spike, 0.04 wide, catches at least one at whatever phase.
        const double k = std::fmod(i / double(n) * 2.0 + fase, 1.0);
        double y = 0;
        // Offsets from the centre line, with negative values pointing up: a small bump, a dip, the
        // tall spike, another dip and a low wave. The rest of the beat stays flat.
        if (k > 0.30 && k < 0.34) y = -0.15;
        else if (k >= 0.40 && k < 0.43) y = 0.25;
        else if (k >= 0.43 && k < 0.47) y = -0.9;
        else if (k >= 0.47 && k < 0.50) y = 0.45;
        else if (k > 0.62 && k < 0.70) y = -0.2;
        // An offset of -0.9 rises 0.405 of the height above the middle, so even the spike stays
        // inside `r`.
        const QPointF q(x, r.center().y() + y * r.height() * 0.45);
        i == 0 ? t.moveTo(q) : t.lineTo(q);
    }
    p.save();
    p.setBrush(Qt::NoBrush);
    // A wide translucent stroke goes under the sharp one and makes the trace look lit.
    p.setPen(QPen(withAlpha(c, 70), largura * 3));
    p.drawPath(t);
    p.setPen(QPen(c, largura));
    p.drawPath(t);
    p.restore();
}

using Cena = std::function<void(QPainter&)>;

// Turns one scene function into a finished 200x150 image. The scenes place things in absolute
// pixels of this canvas, so its size cannot change without redrawing them.
QImage cena(const Cena& desenho) { return paint(kCena.toSize(), Qt::black, desenho); }

// ---- the places, one drawing each -----------------------------------------------------

void corredor(QPainter& p)   // 1182: a plain corridor, a hatch at its end
{
    // The narrow back wall makes this room the longest-looking one. The hatch ends at y 96, which
    // is the foot of that wall, 40 + 56; the two must move together.
    Espaco e{{QColor(96, 102, 112), QColor(58, 60, 66), QColor(80, 86, 96), QColor(220, 235, 255), {70, 40, 60, 56}}};
    sala(p, e, 1182);
    const QRectF porta(82, 48, 36, 48);
    p.setPen(QPen(QColor(40, 44, 50), 1));
    p.setBrush(QColor(120, 126, 136));
    p.drawRoundedRect(porta, 6, 6);
    p.setBrush(QColor(70, 76, 86));
    p.drawRoundedRect(porta.adjusted(4, 4, -4, -4), 4, 4);
    riscas(p, QRectF(82, 92, 36, 4));
    led(p, QRectF(120, 60, 4, 4), QColor(80, 255, 120), 1);
    // Two lengths of pipe low on the left wall, with thinner strokes further back to match the
    // perspective.
    for (double d : {0.25, 0.6}) {
        const QPointF a = e.at(0, 0.1, d), b = e.at(0, 0.1, d + 0.2);
        p.setPen(QPen(QColor(160, 120, 40), 1.5 * e.escala(d)));
        p.drawLine(a, b);
    }
}

void supervisaoEnergia(QPainter& p)   // 1183
{
    Espaco e{{QColor(70, 80, 98)}};
    sala(p, e, 1183);
    // The callback receives the window's rectangle, but the painter still works in canvas
    // coordinates, so the drawing starts from r.left() and not from 0.
    vigia(p, QRectF(54, 38, 92, 40), 83, [](QPainter& q, const QRectF& r) {
        sun(q, QPointF(r.right() - 8, r.top() + 6), 8);
        for (int i = 0; i < 4; ++i) {
            // The state is saved for one solar panel at a time; otherwise the shift and the 12
            // degree tilt would add up from panel to panel.
            q.save();
            q.translate(r.left() + 14 + i * 20, r.center().y() + 4);
            q.rotate(-12);
            q.setPen(QPen(QColor(20, 30, 70), 0.6));
            q.setBrush(QColor(50, 80, 190));
            q.drawRect(QRectF(-8, -5, 16, 10));
            q.setPen(QPen(QColor(120, 150, 230), 0.4));
            q.drawLine(QPointF(-8, 0), QPointF(8, 0));
            q.drawLine(QPointF(0, -5), QPointF(0, 5));
            q.restore();
        }
    });
    consola(p, QRectF(40, 104, 120, 40), QColor(255, 210, 60), 3, 2);
    pessoa(p, QPointF(150, 146), 46, QColor(200, 140, 40), Pose::DePe, QColor(225, 185, 150), true);
}

void supervisaoSistemas(QPainter& p)   // 1184
{
    Espaco e{{QColor(60, 70, 90), QColor(40, 44, 54)}};
    sala(p, e, 1184);
    for (int i = 0; i < 3; ++i) {
        const QRectF s(56 + i * 30, 40, 26, 20);
        monitorBezel(p, s, 2);
        p.setPen(QPen(QColor(80, 255, 140), 0.8));
        // The remainder gives line ends between 4 and 23 px, uneven without a random generator and
        // still inside the 26 px screen.
        for (int k = 0; k < 5; ++k) p.drawLine(QPointF(s.left() + 2, s.top() + 3 + k * 3.5), QPointF(s.left() + 4 + (k * 7 + i * 5) % 20, s.top() + 3 + k * 3.5));
    }
    consola(p, QRectF(30, 100, 140, 44), QColor(80, 255, 140), 4, 0);
    pessoa(p, QPointF(100, 148), 40, QColor(60, 110, 170), Pose::Sentado, QColor(200, 160, 120), true);
}

void detencao(QPainter& p)   // 1185
{
    Espaco e{{QColor(80, 80, 84), QColor(50, 50, 52), QColor(70, 70, 74), QColor(255, 240, 200), {60, 36, 80, 60}}};
    sala(p, e, 1185);
    cama(p, QRectF(66, 78, 34, 18), QColor(120, 110, 100), false);
    pessoa(p, QPointF(118, 96), 34, QColor(230, 120, 30));
    // The bars come after the bunk and the prisoner because the viewer stands outside the cell.
    // Twelve uprights, from x 8 to 184, are tied by two rails.
    p.setPen(QPen(QColor(170, 176, 186), 3));
    for (double x = 8; x < 200; x += 16) p.drawLine(QPointF(x, 0), QPointF(x, 150));
    p.setPen(QPen(QColor(110, 116, 126), 4));
    p.drawLine(QPointF(0, 20), QPointF(200, 20));
    p.drawLine(QPointF(0, 130), QPointF(200, 130));
    led(p, QRectF(186, 8, 8, 8), QColor(255, 40, 30), 1);
}

void supervisaoMinerios(QPainter& p)   // 1186
{
    Espaco e{{QColor(92, 84, 72), QColor(58, 52, 46)}};
    sala(p, e, 1186);
    vigia(p, QRectF(56, 40, 60, 38), 86, [](QPainter& q, const QRectF& r) {
        asteroid(q, r.center() + QPointF(4, 2), 13, 7, QColor(150, 120, 90), 20);
        asteroid(q, r.topLeft() + QPointF(10, 10), 4, 8);
    });
    for (int i = 0; i < 3; ++i)
        crate(p, QRectF(122 + (i % 2) * 12, 62 + i * 8, 18, 16), QColor(170, 120, 60), [](QPainter& q, const QRectF& f) {
            q.setBrush(QColor(250, 220, 120));
            q.setPen(Qt::NoPen);
            q.drawEllipse(f.center(), f.width() * 0.22, f.height() * 0.22);
        });
    riscas(p, QRectF(20, 120, 160, 6), QColor(255, 150, 0));
    consola(p, QRectF(30, 96, 70, 26), QColor(255, 170, 60), 6, 2);
    pessoa(p, QPointF(110, 146), 42, QColor(180, 90, 40));
}

void navegacao(QPainter& p)   // 1187: the pilot's seat facing the big viewport
{
    // The viewport is larger than the canvas at the left, the right and the top, so its frame
    // falls outside there and the stars run to the edge. The console drawn next covers the frame
    // along the lower edge.
    vigia(p, QRectF(-10, -10, 220, 110), 187, [](QPainter& q, const QRectF& r) {
        planet(q, QPointF(r.right() - 40, r.bottom() - 10), 36, solarPlanet("Jupiter"));
        q.setPen(QPen(QColor(90, 255, 180, 160), 0.8));
        q.setBrush(Qt::NoBrush);
        q.drawEllipse(QPointF(100, 50), 18, 18);
        q.drawLine(QPointF(76, 50), QPointF(124, 50));
        q.drawLine(QPointF(100, 26), QPointF(100, 74));
    });
    consola(p, QRectF(-4, 96, 208, 56), QColor(90, 255, 180), 9, 1);
    // the seat
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(QColor(60, 64, 74));
    p.drawRoundedRect(QRectF(82, 84, 36, 40), 6, 6);
    pessoa(p, QPointF(100, 130), 44, QColor(50, 80, 150), Pose::DePe, QColor(225, 185, 150), true);
    // The front of the seat goes over the pilot. He is drawn standing, with his hips near y 110,
    // and this cushion from y 112 hides the legs so that he seems to sit.
    p.setBrush(QColor(50, 54, 62));
    p.drawRoundedRect(QRectF(78, 112, 44, 20), 5, 5);
}

void supervisaoSuportes(QPainter& p)   // 1188
{
    Espaco e{{QColor(84, 98, 104), QColor(50, 58, 62)}};
    sala(p, e, 1188);
    tanque(p, QRectF(56, 40, 20, 54), QColor(200, 240, 255), 0.8, true, 1);
    tanque(p, QRectF(86, 40, 20, 54), QColor(60, 130, 230), 0.6, true, 2);
    tanque(p, QRectF(116, 40, 20, 54), QColor(110, 200, 90), 0.5, false);
    // The pipes start at the tanks' middles: x 66 is the centre of the first tank and x 96 that of
    // the second. They have to follow if a tank is moved.
    p.setPen(QPen(QColor(150, 150, 160), 2.5));
    p.drawLine(QPointF(66, 40), QPointF(66, 30));
    p.drawLine(QPointF(66, 30), QPointF(200, 30));
    p.setPen(QPen(QColor(60, 130, 230), 2.5));
    p.drawLine(QPointF(96, 94), QPointF(96, 104));
    p.drawLine(QPointF(96, 104), QPointF(0, 128));
    pessoa(p, QPointF(160, 146), 48, QColor(40, 140, 120));
}

void laboratorio(QPainter& p)   // 1189
{
    Espaco e{{QColor(200, 206, 214), QColor(150, 156, 164), QColor(220, 226, 232), QColor(255, 255, 255)}};
    sala(p, e, 1189);
    mesa(p, QRectF(30, 92, 140, 40), QColor(230, 234, 240));
    const QColor liquidos[] = {QColor(60, 200, 90), QColor(230, 60, 80), QColor(60, 120, 240), QColor(240, 200, 40)};
    // A flask widens from 2 px on either side at the neck to 7 at the base. The liquid fills the
    // lowest 5 px, and its upper half width of 5 stays just inside the glass, which is about 5.4
    // wide there.
    for (int i = 0; i < 4; ++i) {
        const QPointF b(50 + i * 22, 94);
        p.setPen(QPen(QColor(90, 100, 110), 0.6));
        p.setBrush(withAlpha(QColor(230, 240, 250), 160));
        QPainterPath f;
        f.moveTo(b + QPointF(-2, -16));
        f.lineTo(b + QPointF(2, -16));
        f.lineTo(b + QPointF(7, 0));
        f.lineTo(b + QPointF(-7, 0));
        f.closeSubpath();
        p.drawPath(f);
        p.setBrush(liquidos[i]);
        p.drawPolygon(QPolygonF{b + QPointF(-5, -5), b + QPointF(5, -5), b + QPointF(7, 0), b + QPointF(-7, 0)});
    }
    // microscope
    p.setPen(QPen(QColor(40, 40, 46), 2.5));
    p.drawLine(QPointF(145, 92), QPointF(145, 72));
    p.drawLine(QPointF(145, 72), QPointF(152, 64));
    p.setBrush(QColor(40, 40, 46));
    p.drawRect(QRectF(138, 90, 16, 3));
    pessoa(p, QPointF(114, 146), 46, QColor(245, 245, 245), Pose::DePe, QColor(160, 110, 80), true);
    medicalCross(p, QRectF(90, 44, 12, 12), QColor(40, 150, 80));
}

void supervisaoIA(QPainter& p)   // 1190: the glowing core
{
    Espaco e{{QColor(40, 46, 70), QColor(24, 26, 40), QColor(34, 38, 60), QColor(150, 180, 255)}};
    sala(p, e, 1190);
    const QPointF c(100, 66);
    glow(p, c, 44, QColor(90, 160, 255, 120));
    // Three flat rings, 12, 20 and 28 px in half width, fade outwards with alpha 200, 150 and 100.
    // The bright centre is laid over them afterwards.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(120, 200, 255, 200 - i * 50), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 12 + i * 8, 5 + i * 4);
    }
    glow(p, c, 10, QColor(230, 250, 255));
    bastidor(p, QRectF(8, 40, 24, 80), QColor(120, 200, 255), 90);
    bastidor(p, QRectF(168, 40, 24, 80), QColor(120, 200, 255), 91);
    pessoa(p, QPointF(70, 146), 44, QColor(60, 70, 120), Pose::DePe, QColor(225, 185, 150), true);
}

void moduloMedico(QPainter& p)   // 1191
{
    Espaco e{{QColor(210, 222, 226), QColor(170, 186, 190), QColor(226, 236, 238), QColor(255, 255, 255)}};
    sala(p, e, 1191);
    cama(p, QRectF(46, 88, 84, 30), QColor(150, 210, 220), true);
    monitorBezel(p, QRectF(140, 52, 34, 24), 2);
    // One pixel narrower than the screen on either side, so the trace does not run onto the bezel.
    batimento(p, QRectF(141, 54, 32, 20), QColor(60, 255, 120), 0.1, 0.8);
    medicalCross(p, QRectF(92, 40, 16, 16));
    // drip stand
    p.setPen(QPen(QColor(120, 126, 136), 1.2));
    p.drawLine(QPointF(36, 118), QPointF(36, 56));
    p.setBrush(withAlpha(QColor(200, 230, 255), 200));
    p.drawRoundedRect(QRectF(31, 56, 10, 12), 2, 2);
    pessoa(p, QPointF(160, 146), 48, QColor(240, 240, 240), Pose::DePe, QColor(200, 150, 110));
}

void processadorNavegacao(QPainter& p)   // 1192
{
    Espaco e{{QColor(50, 56, 70), QColor(30, 32, 40)}};
    sala(p, e, 1192);
    bastidor(p, QRectF(14, 36, 28, 96), QColor(90, 255, 160), 92);
    bastidor(p, QRectF(158, 36, 28, 96), QColor(90, 255, 160), 93);
    const QRectF carta(62, 40, 76, 44);
    monitorBezel(p, carta, 3);
    // The star chart fills the same rectangle that was given to the bezel and therefore has to be
    // painted after it.
    deepSpace(p, carta, 192, QColor(20, 40, 90), QColor(10, 60, 90), 0.3, 8);
    p.setPen(QPen(QColor(90, 255, 160), 0.8, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath rota;
    rota.moveTo(carta.left() + 6, carta.bottom() - 8);
    // The two control points lie on opposite sides of the centre and bend the route into an S. It
    // ends at the same point as the glow that marks the destination, 8 px in from the upper right
    // corner.
    rota.cubicTo(carta.center() + QPointF(-10, 20), carta.center() + QPointF(10, -20), carta.topRight() + QPointF(-8, 8));
    p.drawPath(rota);
    glow(p, carta.topRight() + QPointF(-8, 8), 3, QColor(255, 220, 90));
    pessoa(p, QPointF(96, 146), 42, QColor(70, 90, 140), Pose::DePe, QColor(190, 140, 100), true);
}

void comunicacoes(QPainter& p)   // 1193
{
    Espaco e{{QColor(66, 76, 96), QColor(40, 44, 56)}};
    sala(p, e, 1193);
    vigia(p, QRectF(56, 38, 50, 36), 193, [](QPainter& q, const QRectF& r) {
        q.setPen(QPen(QColor(200, 205, 215), 1.2));
        q.setBrush(QColor(170, 176, 188));
        // Angles run anticlockwise from three o'clock, so 200 to 340 degrees cuts out the lower
        // part of the ellipse: a dish that opens upwards.
        q.drawChord(QRectF(r.center().x() - 12, r.center().y() - 8, 24, 20), 200 * 16, 140 * 16);
        q.drawLine(r.center() + QPointF(0, 3), r.center() + QPointF(0, 12));
    });
    const QRectF onda(112, 40, 34, 30);
    monitorBezel(p, onda, 2);
    // The largest wave has a radius of 24 px on a screen 30 px high. The clip trims it, and the
    // restore lifts the clip again before the console and the operator are drawn.
    p.save();
    p.setClipRect(onda);
    for (int k = 1; k <= 3; ++k) {
        p.setPen(QPen(QColor(255, 200, 80, 230 - k * 50), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(onda.left() + 4, onda.center().y()), k * 8.0, k * 8.0);
    }
    p.restore();
    consola(p, QRectF(30, 100, 140, 44), QColor(255, 200, 80), 13, 1);
    pessoa(p, QPointF(100, 148), 40, QColor(120, 60, 140), Pose::Sentado, QColor(225, 185, 150), true);
    // headset
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(91, 104, 10, 8), 0, 180 * 16);
}

void treino(QPainter& p)   // 1194: the training module, a holographic lesson
{
    Espaco e{{QColor(80, 90, 120), QColor(50, 54, 72), QColor(70, 80, 110), QColor(200, 220, 255)}};
    sala(p, e, 1194);
    const QRectF quadro(58, 38, 84, 44);
    p.fillRect(quadro, QColor(20, 60, 90));
    p.setPen(QPen(QColor(120, 220, 255), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(quadro);
    ship(p, quadro.center(), 40, -10, QColor(140, 230, 255), false);
    // The desks stand 54 px apart, and each pupil is drawn after his desk. The hue goes up by 90
    // degrees, so the three differ clearly in colour.
    for (int i = 0; i < 3; ++i) {
        mesa(p, QRectF(26 + i * 54, 108, 40, 24));
        pessoa(p, QPointF(46 + i * 54, 140), 34, QColor::fromHsv(30 + i * 90, 120, 170), Pose::Sentado,
               QColor(225, 185, 150), true);
    }
}

void natureza(QPainter& p)   // 1195: trees under a dome
{
    p.fillRect(QRectF(QPointF(0, 0), kCena), QColor(150, 200, 230));
    // Much larger than the canvas, the round window shows just the lower part of its rim and reads
    // as a dome. There is no room drawing under this scene; sky and grass cover the whole canvas.
    vigia(p, QRectF(-30, -80, 260, 170), 195, {}, true);
    p.setPen(QPen(QColor(200, 210, 220, 140), 1));
    // The ribs start from one point at the top of the dome, 80 px above the picture, and fan out
    // by 43 px from one to the next.
    for (int i = 1; i < 6; ++i) p.drawLine(QPointF(100, -80), QPointF(-30 + i * 43, 60));
    QLinearGradient relva(0, 90, 0, 150);
    relva.setColorAt(0, QColor(90, 160, 70));
    relva.setColorAt(1, QColor(40, 100, 40));
    p.fillRect(QRectF(0, 90, 200, 60), relva);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 160, 220));
    p.drawEllipse(QRectF(110, 112, 70, 18));
    // Height and foot of the trees vary with remainders of i: the sizes are 42, 50, 58, 42 and 50,
    // and every second tree stands 10 px lower.
    for (int i = 0; i < 5; ++i) planta(p, QPointF(20 + i * 38, 104 + (i % 2) * 10), 42 + (i % 3) * 8, 50 + i);
    pessoa(p, QPointF(86, 140), 40, QColor(230, 230, 210), Pose::Sentado);
}

void recreio(QPainter& p)   // 1196: games and a big screen
{
    Espaco e{{QColor(120, 70, 110), QColor(70, 44, 70), QColor(100, 60, 96), QColor(255, 210, 240)}};
    sala(p, e, 1196);
    const QRectF tela(60, 40, 80, 44);
    monitorBezel(p, tela, 3);
    QLinearGradient g(tela.topLeft(), tela.bottomRight());
    g.setColorAt(0, QColor(255, 90, 160));
    g.setColorAt(1, QColor(60, 120, 255));
    p.fillRect(tela, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 90));
    p.drawEllipse(QPointF(90, 62), 6, 6);
    p.drawRect(QRectF(112, 56, 14, 12));
    // a billiard table
    p.setPen(QPen(QColor(70, 40, 20), 2));
    p.setBrush(QColor(30, 130, 70));
    p.drawPolygon(QPolygonF{QPointF(50, 104), QPointF(150, 104), QPointF(170, 128), QPointF(30, 128)});
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor::fromHsv(i * 70, 200, 230));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(80 + i * 9, 114 + (i % 2) * 4), 2.2, 2.2);
    }
    pessoa(p, QPointF(176, 146), 48, QColor(200, 60, 60));
}

void quarto(QPainter& p)   // 1198: a cabin with bunk and porthole
{
    Espaco e{{QColor(120, 110, 96), QColor(80, 70, 60), QColor(110, 100, 88), QColor(255, 230, 190), {54, 36, 92, 62}}};
    sala(p, e, 1198);
    vigia(p, QRectF(118, 44, 22, 22), 198, {}, true);
    // The lower bunk has a sleeper; the upper one, with its own shelf under it, is empty.
    cama(p, QRectF(40, 84, 70, 24), QColor(80, 110, 170), true);
    p.setPen(QPen(QColor(60, 50, 40), 1));
    p.setBrush(QColor(110, 90, 70));
    p.drawRect(QRectF(40, 54, 70, 4));
    cama(p, QRectF(40, 40, 70, 18), QColor(170, 80, 80), false);
    mesa(p, QRectF(124, 96, 40, 28), QColor(150, 120, 90));
    glow(p, QPointF(150, 90), 8, QColor(255, 220, 140, 160));
}

void biblioteca(QPainter& p)   // 1199
{
    Espaco e{{QColor(110, 84, 60), QColor(70, 52, 40), QColor(96, 76, 58), QColor(255, 220, 160)}};
    sala(p, e, 1199);
    estante(p, QRectF(52, 36, 96, 58), Carga::Livros, 199, 4);
    // The side shelves are nearer than the back one, so their rows are taller: 120 px over 6 rows
    // gives 20, against 14.5 at the back.
    estante(p, QRectF(4, 20, 34, 120), Carga::Livros, 200, 6);
    estante(p, QRectF(162, 20, 34, 120), Carga::Livros, 201, 6);
    mesa(p, QRectF(60, 108, 80, 26), QColor(130, 90, 60));
    logBook(p, QRectF(88, 104, 16, 8), QColor(160, 40, 40));
    pessoa(p, QPointF(116, 140), 36, QColor(70, 100, 150), Pose::Sentado);
}

void ginasio(QPainter& p)   // 1200
{
    Espaco e{{QColor(96, 110, 120), QColor(70, 80, 90)}};
    sala(p, e, 1200);
    // treadmill
    p.setPen(QPen(QColor(30, 30, 34), 1));
    p.setBrush(QColor(40, 42, 48));
    p.drawPolygon(QPolygonF{QPointF(40, 124), QPointF(96, 124), QPointF(92, 132), QPointF(36, 132)});
    p.setPen(QPen(QColor(150, 156, 166), 2));
    p.drawLine(QPointF(92, 124), QPointF(98, 96));
    // The raised arms stand in for running, as there is no pose of its own for that. The feet at y
    // 126 lie within the belt, which spans 124 to 132.
    pessoa(p, QPointF(68, 126), 46, QColor(220, 70, 50), Pose::BracosAcima);
    // weights
    p.setPen(QPen(QColor(160, 166, 176), 2));
    p.drawLine(QPointF(120, 100), QPointF(170, 100));
    p.setBrush(QColor(40, 40, 44));
    for (double x : {122.0, 168.0}) p.drawRect(QRectF(x - 4, 92, 8, 16));
    p.setPen(QPen(QColor(110, 116, 126), 1.5));
    p.drawLine(QPointF(126, 100), QPointF(126, 130));
    p.drawLine(QPointF(164, 100), QPointF(164, 130));
}

void refeitorio(QPainter& p)   // 1201
{
    Espaco e{{QColor(150, 140, 120), QColor(100, 90, 76), QColor(140, 130, 112), QColor(255, 240, 210)}};
    sala(p, e, 1201);
    // the food dispenser on the back wall
    p.setPen(QPen(QColor(50, 50, 54), 1));
    p.setBrush(QColor(170, 176, 186));
    p.drawRect(QRectF(64, 40, 72, 40));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(40, 44, 50));
        p.drawRect(QRectF(70 + i * 22, 50, 16, 16));
        p.setBrush(QColor::fromHsv(20 + i * 40, 180, 230));
        p.drawEllipse(QPointF(78 + i * 22, 60), 5, 3);
    }
    for (int i = 0; i < 2; ++i) {
        // Both tables and their plates use the same offset of 96 px, so a change to that step
        // moves a complete place setting.
        mesa(p, QRectF(20 + i * 96, 100, 64, 24), QColor(200, 190, 170));
        p.setBrush(QColor(245, 245, 240));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(40 + i * 96, 101), 5, 2);
        p.drawEllipse(QPointF(62 + i * 96, 101), 5, 2);
    }
    pessoa(p, QPointF(60, 140), 38, QColor(60, 100, 160), Pose::Sentado);
    pessoa(p, QPointF(150, 142), 40, QColor(150, 70, 70), Pose::Sentado, QColor(180, 130, 90));
}

void oficina(QPainter& p)   // 1202: a hull panel open for repair, sparks
{
    Espaco e{{QColor(90, 90, 86), QColor(56, 56, 52)}};
    sala(p, e, 1202);
    const QRectF painel(60, 40, 80, 50);
    p.fillRect(painel, QColor(30, 30, 34));
    p.setPen(QPen(QColor(220, 70, 40), 1.2));
    // The cables are 15 px apart at the top and 14 at the bottom, so they are not quite parallel
    // and look hand-laid.
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(painel.left() + 6 + i * 15, painel.top()), QPointF(painel.left() + 10 + i * 14, painel.bottom()));
    p.setPen(QPen(QColor(60, 160, 255), 1.2));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(painel.left(), painel.top() + 10 + i * 14), QPointF(painel.right(), painel.top() + 14 + i * 12));
    bastidor(p, QRectF(70, 48, 24, 34), QColor(255, 160, 60), 202);
    Rng rng(202);
    const QPointF faisca(112, 70);
    // Short strokes of random length leave one point in random directions. The glow that follows
    // covers the place where they meet.
    for (int i = 0; i < 14; ++i) {
        const double a = rng.range(0, 2 * M_PI);
        p.setPen(QPen(QColor(255, 230, 120), 0.9));
        p.drawLine(faisca, faisca + QPointF(std::cos(a), std::sin(a)) * rng.range(4, 14));
    }
    glow(p, faisca, 10, QColor(255, 240, 180));
    pessoa(p, QPointF(130, 146), 50, QColor(230, 150, 30), Pose::DePe, QColor(225, 185, 150), true);
    wrench(p, QRectF(20, 116, 30, 14), QColor(200, 205, 215));
    riscas(p, QRectF(0, 142, 200, 8));
}

void descontaminacao(QPainter& p)   // 1203: hazard suit and a green haze; a virus alarm
{
    Espaco e{{QColor(70, 96, 70), QColor(40, 60, 40), QColor(60, 86, 60), QColor(200, 255, 170)}};
    sala(p, e, 1203);
    Rng rng(203);
    p.setPen(Qt::NoPen);
    // Thirty faint blobs overlap, and their low alpha adds up to an uneven haze. They come before
    // the figure, which therefore stands clear in front of it.
    for (int i = 0; i < 30; ++i) {
        p.setBrush(QColor(150, 255, 100, 30));
        p.drawEllipse(QPointF(rng.range(20, 180), rng.range(40, 130)), rng.range(6, 16), rng.range(4, 10));
    }
    pessoa(p, QPointF(96, 144), 56, QColor(250, 210, 30), Pose::DePe, QColor(250, 220, 60));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(30, 40, 50, 200));
    // The visor is placed by hand over the face: with feet at y 144 and a height of 56 the head is
    // centred near (96, 93.6). Changing the figure means moving the visor.
    p.drawEllipse(QRectF(91, 89, 10, 7));
    p.setPen(QPen(QColor(200, 200, 210), 2));
    p.drawLine(QPointF(104, 112), QPointF(124, 104));
    p.setPen(QPen(QColor(190, 255, 200, 150), 5, Qt::DotLine));
    p.drawLine(QPointF(126, 103), QPointF(160, 96));
    monitorBezel(p, QRectF(140, 40, 30, 22), 2);
    p.fillRect(QRectF(140, 40, 30, 22), QColor(120, 20, 20));
    simbolo(p, QPointF(155, 51), 8, QColor(255, 60, 40), QColor(255, 255, 255), [](QPainter& q) {
        q.drawLine(QPointF(0, -6), QPointF(0, 2));
        q.drawPoint(QPointF(0, 6));
    });
}

void quarentena(QPainter& p)   // 1204: a glass chamber behind warning stripes
{
    Espaco e{{QColor(200, 200, 190), QColor(150, 150, 140), QColor(210, 210, 200), QColor(255, 255, 230)}};
    sala(p, e, 1204);
    const QRectF camara(50, 30, 100, 96);
    p.setPen(QPen(QColor(90, 96, 106), 2));
    p.setBrush(QColor(180, 230, 240, 90));
    p.drawRoundedRect(camara, 8, 8);
    cama(p, QRectF(66, 90, 60, 22), QColor(240, 240, 230), true);
    riscas(p, QRectF(40, 126, 120, 7));
    simbolo(p, QPointF(100, 22), 9, QColor(250, 210, 0), QColor(20, 20, 20), [](QPainter& q) {
        // simbolo() hands over a filled brush; it is cleared here because the sign consists of
        // open rings.
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(QColor(20, 20, 20), 1.6));
        // Three rings at 120 degree steps, beginning at the top. Their distance from the centre
        // equals their radius, so they all pass through the middle of the badge.
        for (int k = 0; k < 3; ++k) {
            const double a = (k * 120 - 90) * M_PI / 180;
            q.drawEllipse(QPointF(std::cos(a), std::sin(a)) * 3.6, 3.6, 3.6);
        }
        q.drawEllipse(QPointF(0, 0), 1.8, 1.8);
    });
    // The reflection comes after the patient, so the glass seems to be in front of the bunk.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
    p.drawLine(QPointF(60, 40), QPointF(74, 70));
}

void arqueologia(QPainter& p)   // 1205: an artefact on a lit pedestal
{
    Espaco e{{QColor(100, 84, 70), QColor(64, 52, 44), QColor(90, 76, 64), QColor(255, 220, 170)}};
    sala(p, e, 1205);
    p.setPen(QPen(QColor(40, 34, 30), 1));
    p.setBrush(ramp(QPointF(84, 0), QPointF(116, 0), QColor(120, 110, 100), QColor(190, 180, 170), QColor(90, 84, 78)));
    p.drawRect(QRectF(84, 80, 32, 40));
    // The glow goes down before the gem; the other way round it would wash out the stone.
    glow(p, QPointF(100, 66), 22, QColor(255, 220, 120, 120));
    artefactGem(p, QPointF(100, 68), 10, QColor(60, 220, 200));
    estante(p, QRectF(8, 44, 40, 70), Carga::Amostras, 205, 3);
    pessoa(p, QPointF(150, 144), 46, QColor(180, 150, 100), Pose::Agachado);
}

void geologia(QPainter& p)   // 1207: rock samples and crystals under a lamp
{
    Espaco e{{QColor(96, 90, 84), QColor(60, 56, 52)}};
    sala(p, e, 1207);
    mesa(p, QRectF(34, 96, 132, 36), QColor(170, 164, 156));
    const QColor cristais[] = {QColor(170, 90, 230), QColor(90, 200, 255), QColor(255, 200, 60)};
    // A group has three crystals 5 px apart. The middle one is 12 px tall and its neighbours 8,
    // since |k| * 4 is taken off.
    for (int i = 0; i < 3; ++i) {
        const QPointF c(64 + i * 34, 96);
        p.setPen(QPen(shade(cristais[i], 0.5), 0.6));
        p.setBrush(cristais[i]);
        for (int k = -1; k <= 1; ++k)
            p.drawPolygon(QPolygonF{c + QPointF(k * 5 - 3, 0), c + QPointF(k * 5, -12 + std::abs(k) * 4),
                                    c + QPointF(k * 5 + 3, 0)});
    }
    asteroid(p, QPointF(150, 90), 7, 207, QColor(120, 110, 100));
    estante(p, QRectF(56, 38, 88, 40), Carga::Amostras, 207, 2);
    p.setPen(QPen(QColor(50, 50, 54), 1.5));
    p.drawLine(QPointF(40, 20), QPointF(60, 60));
    glow(p, QPointF(60, 62), 18, QColor(255, 250, 220, 120));
    pessoa(p, QPointF(30, 148), 46, QColor(120, 90, 60));
}

void processadorCentral(QPainter& p)   // 1208: the CPU1 tower
{
    Espaco e{{QColor(46, 52, 66), QColor(28, 30, 38), QColor(40, 44, 56), QColor(140, 220, 255)}};
    sala(p, e, 1208);
    const QRectF torre(78, 22, 44, 96);
    bastidor(p, torre, QColor(90, 220, 255), 208);
    p.setPen(QPen(QColor(90, 220, 255), 1));
    p.setBrush(Qt::NoBrush);
    // The frame is the tower's own rectangle grown by 3 px, so it follows if the tower is resized.
    p.drawRect(torre.adjusted(-3, -3, 3, 3));
    glow(p, torre.center(), 40, QColor(90, 200, 255, 50));
    QFont f = sans(9, true);
    outlinedText(p, QRectF(78, 8, 44, 12), Qt::AlignCenter, QStringLiteral("CPU1"), f, QColor(140, 230, 255), QColor(10, 20, 30), 1.2);
    consola(p, QRectF(10, 104, 60, 36), QColor(90, 220, 255), 18, 0);
    pessoa(p, QPointF(150, 146), 46, QColor(60, 110, 170));
}

void ponteComando(QPainter& p)   // 1209: the bridge, seats facing the stars
{
    vigia(p, QRectF(20, 8, 160, 70), 209, [](QPainter& q, const QRectF& r) {
        station(q, QPointF(r.left() + 30, r.center().y()), 14, 20);
        planet(q, QPointF(r.right() - 20, r.bottom() + 6), 30, solarPlanet("Terra"));
    });
    // The side walls and the deck are painted after the window and cover the outer half of its
    // frame on three sides, which sets the glass into the hull.
    p.fillRect(QRectF(0, 0, 20, 150), QColor(60, 66, 78));
    p.fillRect(QRectF(180, 0, 20, 150), QColor(60, 66, 78));
    p.fillRect(QRectF(0, 78, 200, 72), ramp(QPointF(0, 78), QPointF(0, 150), QColor(70, 76, 88), QColor(50, 54, 62), QColor(36, 38, 44)));
    consola(p, QRectF(10, 80, 60, 30), QColor(90, 255, 180), 29, 0);
    consola(p, QRectF(130, 80, 60, 30), QColor(255, 190, 80), 30, 2);
    p.setPen(QPen(QColor(20, 22, 26), 1));
    p.setBrush(QColor(110, 40, 40));
    p.drawRoundedRect(QRectF(84, 96, 32, 34), 6, 6);
    p.setBrush(QColor(80, 30, 30));
    p.drawRoundedRect(QRectF(78, 118, 44, 14), 4, 4);
    pessoa(p, QPointF(40, 148), 38, QColor(50, 80, 150), Pose::DePe, QColor(225, 185, 150), true);
    pessoa(p, QPointF(160, 148), 38, QColor(50, 80, 150), Pose::DePe, QColor(190, 140, 100), true);
}

void salaEstudo(QPainter& p)   // 1210: desks with terminals and a chalkboard of formulas
{
    Espaco e{{QColor(120, 126, 110), QColor(80, 84, 72), QColor(110, 116, 100), QColor(250, 250, 220)}};
    sala(p, e, 1210);
    p.fillRect(QRectF(56, 38, 88, 40), QColor(30, 60, 40));
    p.setPen(QPen(QColor(230, 240, 230), 0.8));
    QFont f = serif(7, false, true);
    p.setFont(f);
    p.drawText(QRectF(58, 40, 84, 12), Qt::AlignCenter, QStringLiteral("E = m·c²"));
    p.drawText(QRectF(58, 52, 84, 12), Qt::AlignCenter, QStringLiteral("F = G·m₁m₂/r²"));
    p.drawText(QRectF(58, 64, 84, 12), Qt::AlignCenter, QStringLiteral("∫ v dt = s"));
    for (int i = 0; i < 2; ++i) {
        mesa(p, QRectF(24 + i * 90, 104, 62, 26));
        monitorBezel(p, QRectF(44 + i * 90, 92, 20, 12), 1.5);
        p.fillRect(QRectF(44 + i * 90, 92, 20, 12), QColor(60, 140, 220));
    }
    pessoa(p, QPointF(70, 140), 36, QColor(150, 100, 60), Pose::Sentado, QColor(225, 185, 150), true);
}

void minicultura(QPainter& p)   // 1211: racks of green under violet growing light
{
    Espaco e{{QColor(70, 60, 96), QColor(40, 36, 56), QColor(60, 50, 86), QColor(230, 150, 255)}};
    sala(p, e, 1211);
    for (int fila = 0; fila < 3; ++fila) {
        const double y = 50 + fila * 28;
        p.fillRect(QRectF(20, y + 12, 160, 3), QColor(180, 180, 190));
        // Ten seeds are reserved for a shelf and eight are used, so no two plants share one and
        // the rows do not repeat. The pots stand at y + 12, the top of the shelf.
        for (int i = 0; i < 8; ++i) planta(p, QPointF(30 + i * 20, y + 12), 16, 211 + fila * 10 + i, QColor(70, 200, 80));
        p.fillRect(QRectF(20, y - 4, 160, 2), QColor(240, 170, 255));
        glow(p, QPointF(100, y), 60, QColor(210, 120, 255, 30));
    }
    pessoa(p, QPointF(180, 148), 44, QColor(60, 140, 80));
}

void dispensario(QPainter& p)   // 1212: the pantry
{
    Espaco e{{QColor(130, 120, 100), QColor(86, 78, 66)}};
    sala(p, e, 1212);
    estante(p, QRectF(8, 24, 40, 110), Carga::Caixas, 212, 5);
    estante(p, QRectF(152, 24, 40, 110), Carga::Garrafas, 213, 5);
    estante(p, QRectF(54, 38, 92, 54), Carga::Caixas, 214, 3);
    crate(p, QRectF(70, 104, 26, 22), QColor(160, 120, 70));
    crate(p, QRectF(102, 110, 22, 18), QColor(90, 140, 90));
    pessoa(p, QPointF(134, 144), 44, QColor(90, 90, 140), Pose::Agachado);
}

void fisiologia(QPainter& p)   // 1213: a body and mind chart beside a therapy couch
{
    Espaco e{{QColor(180, 196, 200), QColor(130, 146, 150), QColor(196, 210, 214), QColor(255, 255, 255)}};
    sala(p, e, 1213);
    const QRectF ecra(58, 36, 84, 48);
    monitorBezel(p, ecra, 3);
    p.fillRect(ecra, QColor(16, 40, 60));
    // The body on the chart is the ordinary figure in a single bright colour. With feet at y 80
    // and a height of 40 it fits the screen, which spans 36 to 84.
    pessoa(p, QPointF(80, 80), 40, QColor(80, 220, 255, 170), Pose::DePe, QColor(80, 220, 255));
    p.setPen(QPen(QColor(255, 160, 220), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(118, 56), 11, 9);
    p.drawLine(QPointF(112, 52), QPointF(124, 60));
    p.drawLine(QPointF(112, 60), QPointF(124, 52));
    p.setPen(QPen(QColor(40, 44, 50), 1));
    p.setBrush(QColor(90, 150, 170));
    p.drawRoundedRect(QRectF(36, 106, 96, 14), 4, 4);
    p.setBrush(QColor(120, 126, 136));
    p.drawRect(QRectF(44, 120, 6, 16));
    p.drawRect(QRectF(118, 120, 6, 16));
    pessoa(p, QPointF(160, 146), 48, QColor(240, 240, 240), Pose::DePe, QColor(160, 110, 80));
}

void morgue(QPainter& p)   // 1214: cold drawers in the wall
{
    Espaco e{{QColor(120, 140, 160), QColor(70, 84, 96), QColor(110, 130, 150), QColor(200, 230, 255)}};
    sala(p, e, 1214);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const QRectF g(54 + c * 32, 38 + r * 20, 28, 16);
            p.setPen(QPen(QColor(60, 70, 80), 0.8));
            p.setBrush(ramp(g.topLeft(), g.bottomLeft(), QColor(200, 210, 220), QColor(160, 170, 180), QColor(120, 130, 140)));
            p.drawRect(g);
            p.fillRect(QRectF(g.center().x() - 4, g.center().y() - 1, 8, 2), QColor(70, 80, 90));
        }
    p.setPen(QPen(QColor(60, 70, 80), 1));
    p.setBrush(QColor(170, 180, 190));
    p.drawRect(QRectF(50, 108, 100, 10));
    p.setBrush(QColor(230, 235, 240));
    p.drawRoundedRect(QRectF(56, 100, 88, 10), 4, 4);
    // Called last so that the drawers, the table and the sheet take on the cold tint together.
    banho(p, QColor(100, 160, 255), 40);
}

void bar(QPainter& p)   // 1215: a bar counter with stools and bottles
{
    Espaco e{{QColor(100, 60, 50), QColor(60, 36, 30), QColor(80, 50, 44), QColor(255, 190, 120)}};
    sala(p, e, 1215);
    estante(p, QRectF(56, 38, 88, 36), Carga::Garrafas, 215, 2);
    p.setPen(QPen(QColor(40, 20, 14), 1));
    p.setBrush(ramp(QPointF(0, 84), QPointF(0, 112), QColor(160, 100, 60), QColor(120, 70, 40), QColor(70, 40, 24)));
    p.drawRect(QRectF(30, 84, 140, 28));
    p.setBrush(QColor(200, 160, 110));
    p.drawRect(QRectF(26, 80, 148, 5));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(170, 40, 40));
        p.drawEllipse(QRectF(40 + i * 36, 118, 16, 6));
        p.setPen(QPen(QColor(150, 156, 166), 2));
        p.drawLine(QPointF(48 + i * 36, 124), QPointF(48 + i * 36, 142));
        // The leg has just changed the pen to grey; the brown one is set again for the seat of the
        // next stool.
        p.setPen(QPen(QColor(40, 20, 14), 1));
    }
    pessoa(p, QPointF(120, 142), 40, QColor(60, 120, 160), Pose::Sentado, QColor(225, 185, 150), true);
    glow(p, QPointF(100, 30), 40, QColor(255, 150, 80, 60));
}

void banheiro(QPainter& p)   // 1216: shower, basin and mirror
{
    Espaco e{{QColor(190, 210, 220), QColor(150, 170, 180), QColor(210, 225, 232), QColor(255, 255, 255)}};
    sala(p, e, 1216);
    p.setPen(QPen(QColor(150, 170, 180), 0.5));
    for (double y = 40; y < 96; y += 6) p.drawLine(QPointF(50, y), QPointF(150, y));
    for (double x = 56; x < 150; x += 6) p.drawLine(QPointF(x, 34), QPointF(x, 96));
    p.setPen(QPen(QColor(120, 130, 140), 1.5));
    p.setBrush(QColor(200, 230, 250, 110));
    p.drawRect(QRectF(100, 36, 40, 60));
    p.drawLine(QPointF(120, 36), QPointF(120, 44));
    p.setPen(QPen(QColor(160, 210, 255, 170), 0.8, Qt::DashLine));
    // The jets are 3 px apart at the top and 3.5 at the bottom, so the water spreads slightly as
    // it falls.
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(112 + i * 3, 46), QPointF(110 + i * 3.5, 94));
    p.setPen(QPen(QColor(110, 120, 130), 1));
    p.setBrush(QColor(240, 245, 250));
    p.drawRoundedRect(QRectF(58, 70, 30, 10), 4, 4);
    p.setBrush(QColor(180, 210, 230));
    p.drawRect(QRectF(62, 42, 22, 22));
    pessoa(p, QPointF(40, 146), 48, QColor(240, 240, 240), Pose::DePe, QColor(225, 185, 150), true);
}

// The saboteur's places: dim light, a hooded figure and a red cast.
void sabotador(QPainter& p, QPointF pes, double alt, Pose pose = Pose::DePe)
{
    // The saboteur is an ordinary figure in near-black clothes, so the poses of pessoa() work here
    // as well.
    pessoa(p, pes, alt, QColor(40, 40, 46), pose, QColor(150, 120, 100));
    // For a standing figure the head is centred at 0.9 of the height; 0.86 puts the red light just
    // below that, on the face.
    glow(p, pes + QPointF(0, -alt * 0.86), alt * 0.12, QColor(255, 40, 40, 160));
}

void apontamentos(QPainter& p)   // 1217
{
    Espaco e{{QColor(60, 62, 70), QColor(36, 38, 42), QColor(52, 54, 60), QColor(160, 170, 190), {74, 40, 52, 50}}};
    sala(p, e, 1217);
    // The darkness is laid over the corridor before the figure and his notes are drawn, which
    // keeps the paper bright and readable.
    banho(p, QColor(10, 10, 30), 110);
    sabotador(p, QPointF(120, 140), 56);
    p.setPen(QPen(QColor(40, 30, 20), 0.8));
    p.setBrush(QColor(240, 230, 190));
    p.drawRect(QRectF(126, 104, 12, 14));
    p.setPen(QPen(QColor(60, 60, 60), 0.5));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(128, 107 + i * 3), QPointF(136, 107 + i * 3));
    glow(p, QPointF(40, 60), 20, QColor(255, 60, 40, 60));
}

void suporteAlimentar(QPainter& p)   // 1218: SV3, the food synthesiser
{
    Espaco e{{QColor(90, 104, 80), QColor(56, 64, 50)}};
    sala(p, e, 1218);
    // The levels rise from tank to tank: 0.4, 0.55 and 0.7.
    for (int i = 0; i < 3; ++i) tanque(p, QRectF(56 + i * 30, 40, 22, 56), QColor(130, 200, 70), 0.4 + i * 0.15);
    QFont f = sans(8, true);
    outlinedText(p, QRectF(56, 26, 88, 12), Qt::AlignCenter, QStringLiteral("SV3"), f, QColor(200, 255, 150), QColor(20, 30, 10), 1.2);
    crate(p, QRectF(20, 104, 30, 26), QColor(190, 150, 70));
    consola(p, QRectF(120, 104, 60, 34), QColor(160, 255, 90), 218, 2);
    pessoa(p, QPointF(96, 146), 44, QColor(100, 140, 60), Pose::DePe, QColor(225, 185, 150), true);
}

void suporteAgua(QPainter& p)   // 1219: SV2, water
{
    Espaco e{{QColor(70, 96, 116), QColor(44, 60, 74)}};
    sala(p, e, 1219);
    tanque(p, QRectF(60, 34, 36, 64), QColor(50, 140, 240), 0.7, true, 219);
    tanque(p, QRectF(104, 34, 36, 64), QColor(50, 140, 240), 0.45, true, 220);
    QFont f = sans(8, true);
    outlinedText(p, QRectF(60, 22, 80, 12), Qt::AlignCenter, QStringLiteral("SV2"), f, QColor(160, 220, 255), QColor(10, 20, 40), 1.2);
    p.setPen(QPen(QColor(60, 140, 230), 3));
    p.drawLine(QPointF(78, 98), QPointF(78, 110));
    p.drawLine(QPointF(78, 110), QPointF(200, 120));
    pessoa(p, QPointF(40, 146), 46, QColor(40, 90, 140));
}

void suporteOxigenio(QPainter& p)   // 1220: SV1, oxygen
{
    Espaco e{{QColor(100, 110, 118), QColor(64, 70, 76)}};
    sala(p, e, 1220);
    // Every tank has its own seed; with a shared one the bubbles would sit in the same places four
    // times.
    for (int i = 0; i < 4; ++i) tanque(p, QRectF(54 + i * 24, 42, 18, 52), QColor(210, 240, 255), 0.85, true, 221 + i);
    QFont f = sans(8, true);
    outlinedText(p, QRectF(54, 28, 92, 12), Qt::AlignCenter, QStringLiteral("SV1  O₂"), f, QColor(230, 250, 255), QColor(10, 20, 30), 1.2);
    consola(p, QRectF(20, 104, 70, 36), QColor(200, 240, 255), 220, 1);
    pessoa(p, QPointF(150, 146), 48, QColor(90, 110, 130));
}

void projectoPrivado(QPainter& p)   // 1221: the saboteur at a desk in a dark cabin
{
    Espaco e{{QColor(70, 60, 56), QColor(40, 34, 30), QColor(60, 50, 46), QColor(200, 170, 130), {54, 36, 92, 62}}};
    sala(p, e, 1221);
    // Darkens the cabin first. The desk, the lamp's glow and the device come afterwards and look
    // like the one lit spot in the room.
    banho(p, QColor(10, 5, 5), 130);
    mesa(p, QRectF(56, 94, 90, 30), QColor(110, 90, 70));
    glow(p, QPointF(96, 86), 26, QColor(255, 200, 120, 110));
    // the device on the desk: wires and a blinking red light
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(QColor(70, 80, 70));
    p.drawRect(QRectF(86, 86, 18, 9));
    p.setPen(QPen(QColor(255, 60, 40), 0.8));
    p.drawLine(QPointF(104, 90), QPointF(118, 94));
    p.setPen(QPen(QColor(60, 160, 255), 0.8));
    p.drawLine(QPointF(86, 92), QPointF(74, 96));
    led(p, QRectF(92, 82, 4, 4), QColor(255, 40, 30), 1);
    sabotador(p, QPointF(130, 140), 40, Pose::Sentado);
}

void planosNavegacao(QPainter& p)   // 1222: the saboteur over a glowing chart on a dark bridge
{
    vigia(p, QRectF(20, 8, 160, 60), 222);
    p.fillRect(QRectF(0, 68, 200, 82), QColor(30, 30, 36));
    p.fillRect(QRectF(0, 0, 20, 150), QColor(36, 38, 46));
    p.fillRect(QRectF(180, 0, 20, 150), QColor(36, 38, 46));
    const QRectF carta(40, 96, 120, 30);
    p.setPen(QPen(QColor(255, 80, 60), 0.8));
    p.setBrush(QColor(60, 10, 10, 200));
    p.drawRect(carta);
    p.setPen(QPen(QColor(255, 120, 90), 0.6, Qt::DashLine));
    p.drawLine(carta.topLeft() + QPointF(6, 22), carta.topRight() + QPointF(-10, 6));
    // Five marks, 22 px apart, step through three heights, so they look scattered without random
    // numbers.
    for (int i = 0; i < 5; ++i) glow(p, carta.topLeft() + QPointF(14 + i * 22, 8 + (i % 3) * 6), 2, QColor(255, 200, 120));
    glow(p, carta.center(), 50, QColor(255, 40, 30, 50));
    sabotador(p, QPointF(100, 98), 40);
    // A weak red wash over the finished picture, the figure included, ties the scene to the
    // glowing chart.
    banho(p, QColor(60, 0, 0), 40);
}

void escuta(QPainter& p)   // 1223: the saboteur peeking from behind a bulkhead
{
    Espaco e{{QColor(80, 76, 70), QColor(46, 44, 40), QColor(70, 66, 60), QColor(220, 200, 170)}};
    sala(p, e, 1223);
    pessoa(p, QPointF(82, 96), 26, QColor(60, 100, 160), Pose::Sentado);
    pessoa(p, QPointF(118, 96), 26, QColor(160, 80, 60), Pose::Sentado, QColor(190, 140, 100));
    // Dims the two people in the background but not the bulkhead and the listener, which are drawn
    // after it and so come forward.
    banho(p, QColor(20, 0, 0), 70);
    p.fillRect(QRectF(0, 0, 46, 150), ramp(QPointF(0, 0), QPointF(46, 0), QColor(40, 40, 44), QColor(90, 90, 96), QColor(30, 30, 34), 0.7));
    sabotador(p, QPointF(52, 146), 60);
    // The near face of the bulkhead is painted again over the listener. Whatever part of him lies
    // left of x 40 disappears behind it, so he seems to look round the edge.
    p.fillRect(QRectF(0, 0, 40, 150), QColor(50, 50, 56));
    p.setPen(QPen(QColor(255, 70, 50, 140), 1, Qt::DotLine));
    // From -40 to +40 degrees is the right-hand side of the ellipse, so the dotted arc opens from
    // the listener towards the two people.
    p.drawArc(QRectF(46, 70, 40, 30), -40 * 16, 80 * 16);
}

void convalescenca(QPainter& p)   // 1224: a patient resting, soft light, a drip
{
    Espaco e{{QColor(170, 170, 196), QColor(120, 120, 146), QColor(186, 186, 210), QColor(255, 250, 230), {54, 36, 92, 62}}};
    sala(p, e, 1224);
    cama(p, QRectF(30, 88, 110, 34), QColor(240, 220, 230), true);
    p.setPen(QPen(QColor(120, 126, 136), 1.2));
    p.drawLine(QPointF(150, 124), QPointF(150, 56));
    p.setBrush(withAlpha(QColor(255, 230, 200), 210));
    p.drawRoundedRect(QRectF(144, 56, 12, 14), 2, 2);
    p.setPen(QPen(QColor(200, 200, 210), 0.6));
    // The tube runs from the lower end of the bag at (150, 70) to the patient's cover.
    p.drawLine(QPointF(150, 70), QPointF(60, 98));
    planta(p, QPointF(176, 120), 22, 224);
    glow(p, QPointF(100, 50), 60, QColor(255, 240, 200, 50));
    vigia(p, QRectF(110, 44, 20, 20), 225, {}, true);
}

void sonar(QPainter& p)   // 1225: the sonar screen and a black hole's echo
{
    Espaco e{{QColor(30, 50, 46), QColor(18, 28, 26), QColor(26, 42, 40), QColor(120, 255, 200)}};
    sala(p, e, 1225);
    const QPointF c(100, 76);
    p.setPen(QPen(QColor(60, 70, 70), 3));
    p.setBrush(QColor(6, 24, 16));
    p.drawEllipse(c, 42, 42);
    p.setPen(QPen(QColor(60, 255, 150, 140), 0.7));
    p.setBrush(Qt::NoBrush);
    // Rings at 13, 26 and 39 px, evenly spaced inside the dish of 42.
    for (int k = 1; k <= 3; ++k) p.drawEllipse(c, k * 13.0, k * 13.0);
    p.drawLine(c - QPointF(42, 0), c + QPointF(42, 0));
    p.drawLine(c - QPointF(0, 42), c + QPointF(0, 42));
    // The sweep is brightest at 40 degrees and fades out over the next 0.15 of a turn, or 54
    // degrees, anticlockwise. The transparent stop at 1 keeps the rest of the circle clear up to
    // the bright edge.
    QConicalGradient varrimento(c, 40);
    varrimento.setColorAt(0, QColor(80, 255, 160, 170));
    varrimento.setColorAt(0.15, QColor(80, 255, 160, 0));
    varrimento.setColorAt(1, QColor(80, 255, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(varrimento);
    p.drawEllipse(c, 41, 41);
    // the echo: a dark core with a bright rim
    const QPointF eco = c + QPointF(20, -16);
    glow(p, eco, 8, QColor(255, 120, 60, 200));
    p.setBrush(Qt::black);
    p.drawEllipse(eco, 3, 3);
    consola(p, QRectF(20, 120, 160, 28), QColor(80, 255, 160), 225, 1);
}

void contaminada(QPainter& p)   // 1226: a radioactive area
{
    Espaco e{{QColor(90, 96, 60), QColor(56, 60, 36), QColor(80, 86, 54), QColor(230, 255, 120)}};
    sala(p, e, 1226);
    // Tints the room before the sign is drawn, so that the sign and the warning stripes keep their
    // full contrast.
    banho(p, QColor(200, 255, 40), 45);
    radiationSign(p, QPointF(100, 64), 22);
    riscas(p, QRectF(20, 118, 160, 8));
    Rng rng(1226);
    for (int i = 0; i < 40; ++i) glow(p, QPointF(rng.range(10, 190), rng.range(20, 140)), rng.range(1, 3), QColor(220, 255, 90, 180));
    led(p, QRectF(170, 20, 10, 10), QColor(255, 60, 30), 1);
    led(p, QRectF(20, 20, 10, 10), QColor(255, 60, 30), 1);
}

// Ties a bitmap ID to the function that paints it. A plain function pointer is enough because the
// scenes keep no state; cena() supplies the canvas.
struct Lugar {
    int id;
    void (*desenho)(QPainter&);
};
// The registration at the end of the file walks this table, so a new place needs a scene function
// and one row here. There are 43 rows for 1182 to 1226, with none for 1197 and 1206. The order of
// the rows carries no meaning.
const Lugar kLugares[] = {
    {1182, corredor},          {1183, supervisaoEnergia}, {1184, supervisaoSistemas}, {1185, detencao},
    {1186, supervisaoMinerios}, {1187, navegacao},        {1188, supervisaoSuportes}, {1189, laboratorio},
    {1190, supervisaoIA},       {1191, moduloMedico},      {1192, processadorNavegacao}, {1193, comunicacoes},
    {1194, treino},             {1195, natureza},          {1196, recreio},           {1198, quarto},
    {1199, biblioteca},         {1200, ginasio},           {1201, refeitorio},        {1202, oficina},
    {1203, descontaminacao},    {1204, quarentena},        {1205, arqueologia},       {1207, geologia},
    {1208, processadorCentral}, {1209, ponteComando},      {1210, salaEstudo},        {1211, minicultura},
    {1212, dispensario},        {1213, fisiologia},        {1214, morgue},            {1215, bar},
    {1216, banheiro},           {1217, apontamentos},      {1218, suporteAlimentar},  {1219, suporteAgua},
    {1220, suporteOxigenio},    {1221, projectoPrivado},   {1222, planosNavegacao},   {1223, escuta},
    {1224, convalescenca},      {1225, sonar},             {1226, contaminada},
};

// ============================================================================ the console

const QSize kConsola(800, 640);

// A raised panel with a soft outer rim. The rim lies 2 px outside `r` with a 3 px pen and so
// reaches 3.5 px beyond it; panels placed closer than that touch each other's glow.
void caixaPainel(QPainter& p, const QRectF& r, QColor tom, QColor aro, double raio = 6)
{
    p.save();
    p.setPen(QPen(aro, 1.2));
    p.setBrush(ramp(r.topLeft(), r.bottomLeft(), shade(tom, 1.25), tom, shade(tom, 0.7)));
    p.drawRoundedRect(r, raio, raio);
    p.setPen(QPen(withAlpha(aro, 90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), raio + 2, raio + 2);
    p.restore();
}

// The dark bed of a control. The caller gives the control's own rectangle, and the bed is 2 px
// larger all round, so a thin border stays visible once the control covers the middle.
void recesso(QPainter& p, const QRectF& r)
{
    p.fillRect(r.adjusted(-2, -2, 2, 2), QColor(8, 10, 14));
    p.setPen(QPen(QColor(90, 100, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-2, -2, 2, 2));
}

// Draws both states of the console from a single layout, so that the housings stay in the same
// places when one image replaces the other. The flag changes colours, lamp strength and crew
// marks, and adds the red light at the end.
QImage consolaImagem(bool acesa)
{
    return paint(kConsola, Qt::black, [acesa](QPainter& p) {
        // These three tones carry the change of mood: the base for the hull, the rim for outlines
        // and the panel for the boxes. Most of the drawing below takes its colour from them.
        const QColor base = acesa ? QColor(22, 30, 46) : QColor(16, 14, 18);
        const QColor aro = acesa ? QColor(80, 170, 230) : QColor(170, 50, 40);
        const QColor painel = acesa ? QColor(34, 46, 66) : QColor(28, 24, 28);
        QLinearGradient g(0, 0, 0, 640);
        g.setColorAt(0, shade(base, 1.3));
        g.setColorAt(1, shade(base, 0.6));
        p.fillRect(QRect(QPoint(0, 0), kConsola), g);
        // hull ribs and rivets behind everything
        p.setPen(QPen(withAlpha(acesa ? QColor(60, 80, 110) : QColor(60, 40, 40), 120), 1));
        for (int x = 0; x < 800; x += 40) p.drawLine(x, 0, x, 640);
        for (int y = 0; y < 640; y += 40) p.drawLine(0, y, 800, y);

        // top bar: the exit housing, the two trace housings, the computer's eye, the locator
        caixaPainel(p, QRectF(4, 4, 780, 52), painel, aro, 8);
        recesso(p, QRectF(10, 10, 60, 30));
        // The housing has the same size, 81x42, as the vital-signs frames from traco(); the 45x45
        // and 46x48 housings further down fit localizador() and helice() in the same way.
        recesso(p, QRectF(199, 10, 81, 42));
        recesso(p, QRectF(468, 8, 81, 42));
        glow(p, QPointF(380, 30), 34, acesa ? QColor(80, 200, 255, 70) : QColor(255, 60, 40, 60));
        recesso(p, QRectF(705, 13, 45, 45));
        p.setPen(QPen(withAlpha(aro, 160), 1));
        for (int i = 0; i < 6; ++i) {
            p.drawLine(QPointF(290 + i * 10, 16), QPointF(296 + i * 10, 44));
            p.drawLine(QPointF(420 + i * 8, 16), QPointF(414 + i * 8, 44));
        }
        const QColor luz = acesa ? QColor(80, 255, 160) : QColor(255, 70, 40);
        // Lamps 0, 3 and 6 are amber and the others follow the state of the console, at reduced
        // strength when it is dimmed.
        for (int i = 0; i < 8; ++i) led(p, QRectF(568 + i * 14, 26, 7, 7), i % 3 == 0 ? QColor(255, 190, 60) : luz, acesa ? 1 : 0.6);

        // the member's card
        caixaPainel(p, QRectF(14, 60, 276, 196), painel, aro);
        recesso(p, QRectF(24, 80, 220, 20));
        monitorBezel(p, QRectF(24, 128, 102, 102), 5, acesa ? QColor(80, 96, 120) : QColor(80, 60, 60));
        for (const QRectF& r : {QRectF(140, 143, 140, 19), QRectF(140, 185, 140, 19), QRectF(140, 227, 60, 19),
                                QRectF(206, 227, 74, 19)})
            recesso(p, r);

        // the health strip
        caixaPainel(p, QRectF(252, 80, 306, 44), painel, aro, 5);
        for (const QRectF& r : {QRectF(306, 102, 46, 19), QRectF(405, 103, 46, 19), QRectF(506, 101, 46, 19)}) recesso(p, r);

        // the place monitor: a big screen set in the console
        monitorBezel(p, QRectF(293, 125, 204, 154), 8, acesa ? QColor(90, 110, 140) : QColor(90, 60, 60));
        led(p, QRectF(486, 283, 8, 8), luz, 1);

        // the commander's plate and the profession panel
        caixaPainel(p, QRectF(562, 56, 224, 54), painel, aro, 5);
        caixaPainel(p, QRectF(506, 126, 280, 126), painel, aro);
        recesso(p, QRectF(510, 145, 270, 34));
        recesso(p, QRectF(510, 205, 120, 19));

        // the post strip
        caixaPainel(p, QRectF(146, 300, 498, 56), painel, aro, 5);
        recesso(p, QRectF(154, 319, 480, 30));

        // the button rail
        p.fillRect(QRectF(160, 370, 440, 32), acesa ? QColor(12, 18, 30) : QColor(14, 8, 8));
        p.setPen(QPen(aro, 1));
        p.drawLine(QPointF(160, 370), QPointF(600, 370));
        p.drawLine(QPointF(160, 402), QPointF(600, 402));

        // the lower deck: names and navigator, the helix housing, the order tabs
        caixaPainel(p, QRectF(286, 398, 104, 102), painel, aro, 5);
        recesso(p, QRectF(331, 403, 46, 48));
        caixaPainel(p, QRectF(396, 396, 222, 104), painel, aro, 5);

        // the ship's deck plan at the lower left, crew marks aboard
        caixaPainel(p, QRectF(14, 404, 264, 150), painel, aro);
        p.save();
        // Moves the origin to the middle of the panel, so the hull can be drawn with coordinates
        // around zero. The restore after the crew marks brings back canvas coordinates for the
        // library shelf.
        p.translate(146, 478);
        QPainterPath casco;
        casco.moveTo(-110, 0);
        // The upper side runs from stern to bow and the next curve returns along the lower side,
        // so the outline closes by itself and can be filled.
        casco.cubicTo(-100, -44, 40, -50, 112, 0);
        casco.cubicTo(40, 50, -100, 44, -110, 0);
        p.setPen(QPen(withAlpha(aro, 200), 1.4));
        p.setBrush(withAlpha(aro, 30));
        p.drawPath(casco);
        p.setPen(QPen(withAlpha(aro, 110), 0.8));
        for (int x = -80; x <= 80; x += 32) p.drawLine(QPointF(x, -30), QPointF(x, 30));
        p.drawLine(QPointF(-100, 0), QPointF(104, 0));
        // Different seeds put the crew marks in different places on the two images.
        Rng rng(acesa ? 12 : 13);
        for (int i = 0; i < 9; ++i)
            glow(p, QPointF(rng.range(-90, 90), rng.range(-24, 24)), 3, acesa ? QColor(120, 255, 180) : QColor(255, 120, 80));
        p.restore();

        // the library shelf at the right
        caixaPainel(p, QRectF(632, 256, 152, 190), painel, aro);
        p.setPen(QPen(withAlpha(aro, 100), 0.8));
        for (int y = 276; y < 440; y += 20) p.drawLine(QPointF(640, y), QPointF(776, y));

        // the help strip and the notice panel
        caixaPainel(p, QRectF(210, 502, 414, 54), painel, aro, 5);
        caixaPainel(p, QRectF(632, 450, 154, 110), painel, aro, 5);
        // Has to stay at the end: the washes are meant to redden the finished console, panels
        // included. They spread 420 px from two opposite corners that are about 1024 px apart, so
        // the middle of the screen stays free of them.
        if (!acesa) {
            // emergency lighting: red washes from the corners
            QRadialGradient r1(QPointF(0, 0), 420);
            r1.setColorAt(0, QColor(160, 20, 10, 80));
            // The last stop is fully transparent and Qt extends it beyond the radius, which is why
            // the whole canvas can be filled without tinting the rest.
            r1.setColorAt(1, QColor(160, 20, 10, 0));
            p.fillRect(QRect(QPoint(0, 0), kConsola), r1);
            QRadialGradient r2(QPointF(800, 640), 420);
            r2.setColorAt(0, QColor(160, 20, 10, 70));
            r2.setColorAt(1, QColor(160, 20, 10, 0));
            p.fillRect(QRect(QPoint(0, 0), kConsola), r2);
        }
    });
}

// ============================================================================ animations

QImage traco(int k)   // ImgVisual: vital signs on a green screen
{
    return paint({81, 42}, QColor(4, 20, 10), [k](QPainter& p) {
        p.setPen(QPen(QColor(20, 80, 40), 0.5));
        for (int x = 0; x < 81; x += 9) p.drawLine(x, 0, x, 42);
        for (int y = 0; y < 42; y += 7) p.drawLine(0, y, 81, y);
        batimento(p, QRectF(2, 4, 77, 34), QColor(90, 255, 140), k * 0.25);
        p.setPen(QPen(QColor(90, 255, 140), 0.5));
        p.setFont(sans(7, true));
        // The reading goes 62, 65, 68, 71 over the four frames.
        p.drawText(QRectF(2, 30, 40, 10), Qt::AlignLeft, QString::number(62 + k * 3));
    });
}

QImage localizador(int k)   // Img2Visual: the crew locator sweeping the deck
{
    return paint({45, 45}, QColor(0, 10, 20), [k](QPainter& p) {
        const QPointF c(22.5, 22.5);
        p.setPen(QPen(QColor(60, 140, 255), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 20, 20);
        p.drawEllipse(c, 12, 12);
        // Qt's angles grow anticlockwise, so the minus sign turns the beam clockwise by a quarter
        // per frame. The fade lies on the anticlockwise side, over a fifth of a turn, and so
        // trails behind the motion.
        QConicalGradient g(c, -k * 90);
        g.setColorAt(0, QColor(100, 200, 255, 200));
        g.setColorAt(0.2, QColor(100, 200, 255, 0));
        g.setColorAt(1, QColor(100, 200, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 19, 19);
        for (int i = 0; i < 4; ++i) {
            // The steps of 97 degrees scatter the four marks, and 12 degrees per frame let them
            // drift. Their distances of 8, 11, 14 and 17 px keep them inside the beam's radius of
            // 19.
            const double a = (i * 97 + k * 12) * M_PI / 180;
            glow(p, c + QPointF(std::cos(a), std::sin(a)) * (8 + i * 3), 2.2, QColor(160, 255, 200));
        }
    });
}

QImage helice(int k)   // Img3Visual: a turning double helix
{
    return paint({46, 48}, QColor(6, 6, 20), [k](QPainter& p) {
        // A quarter turn per frame, so four frames make one full turn and lead back to the first.
        const double fase = k * M_PI / 2;
        for (int i = 0; i < 14; ++i) {
            const double y = 4 + i * 3.0;
            const double a = i * 0.55 + fase;
            // The strands are mirror images about x 23, swinging 14 px to either side. Over the 14
            // rungs the angle grows by 7.15 radians, a little more than one full twist.
            const QPointF l(23 + std::sin(a) * 14, y), r(23 - std::sin(a) * 14, y);
            p.setPen(QPen(QColor(120, 120, 180, 160), 0.8));
            p.drawLine(l, r);
            // The cosine tells which strand is nearer. The near one gets the larger dot, and the
            // far one the smaller, which makes the flat drawing appear to turn.
            const bool frente = std::cos(a) > 0;
            glow(p, l, frente ? 2.6 : 1.8, frente ? QColor(255, 120, 200) : QColor(160, 80, 140));
            glow(p, r, frente ? 1.8 : 2.6, frente ? QColor(80, 160, 255) : QColor(120, 200, 255));
        }
    });
}

// The background stays transparent, so whatever lies behind the icon shows around the hexagon. The
// two states share their geometry, so swapping them does not make the eye jump.
QImage olhoVessa(bool aceso)
{
    return paint({48, 48}, Qt::transparent, [aceso](QPainter& p) {
        const QPointF c(24, 24);
        QPolygonF hexa;
        // Corners at 60 degree steps, starting straight up, at 22 px from the centre of the 48 px
        // icon.
        for (int i = 0; i < 6; ++i) hexa << c + QPointF(std::cos((i * 60 - 90) * M_PI / 180), std::sin((i * 60 - 90) * M_PI / 180)) * 22;
        p.setPen(QPen(aceso ? QColor(150, 230, 255) : QColor(80, 110, 140), 1.5));
        p.setBrush(ramp(QPointF(0, 0), QPointF(0, 48), QColor(60, 70, 90), QColor(30, 36, 48), QColor(14, 16, 22)));
        p.drawPolygon(hexa);
        glow(p, c, aceso ? 20 : 12, aceso ? QColor(90, 220, 255, 200) : QColor(60, 120, 180, 140));
        p.setPen(QPen(aceso ? QColor(200, 250, 255) : QColor(100, 170, 220), 1.2));
        p.setBrush(aceso ? QColor(20, 120, 200) : QColor(14, 60, 100));
        p.drawEllipse(c, 10, 10);
        p.setBrush(aceso ? QColor(230, 255, 255) : QColor(120, 200, 240));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 4, 4);
        // The lit eye gets an extra ring between the iris and the edge, besides its brighter
        // colours.
        if (aceso) {
            p.setPen(QPen(QColor(150, 240, 255, 180), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 15, 15);
        }
    });
}

// ============================================================================ faces

const QColor kFace(30, 52, 84);
// Shared by the glyphs below, so the button symbols of the crew screen change colour together.
const QColor kGlifo(170, 230, 255);

// The glyphs are sized by the height of `r` and placed from its centre, because the buttons are
// much wider than they are high.
void cabecas(QPainter& p, const QRectF& r)
{
    for (int i = 0; i < 3; ++i) {
        const double x = r.center().x() + (i - 1) * r.height() * 0.95;
        // The middle head is larger than its neighbours, which puts that figure in front.
        const double s = r.height() * (i == 1 ? 0.5 : 0.42);
        p.setPen(Qt::NoPen);
        p.setBrush(kGlifo);
        p.drawEllipse(QPointF(x, r.top() + s * 0.55), s * 0.42, s * 0.45);
        p.drawChord(QRectF(x - s * 0.8, r.top() + s * 1.05, s * 1.6, s * 1.4), 0, 180 * 16);
    }
}

// Serves two buttons of different size, 66x20 on the crew screen and 120x35 in the resignation
// window, so its measures are fractions of `r`.
void saida(QPainter& p, const QRectF& r)
{
    const QRectF porta(r.right() - r.height() * 0.8, r.top(), r.height() * 0.7, r.height());
    p.setPen(QPen(kGlifo, 1));
    p.setBrush(QColor(10, 20, 30));
    p.drawRoundedRect(porta, 2, 2);
    // Drawn after the hatch, so that the arrow's tip is seen inside the opening.
    arrow(p, QPointF(r.left() + r.width() * 0.2, r.center().y()), QPointF(porta.center().x(), r.center().y()),
          QColor(255, 140, 110), 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlifo);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.22), r.height() * 0.18, r.height() * 0.18);
}

void barrete(QPainter& p, const QRectF& r)
{
    const QPointF c = r.center();
    const double s = r.height() * 0.5;
    p.setPen(QPen(shade(kGlifo, 0.6), 0.6));
    p.setBrush(kGlifo);
    // The flat board of the cap as a wide rhombus; the rectangle that follows is the part that
    // fits the head, and the gold line is the tassel.
    p.drawPolygon(QPolygonF{c + QPointF(-s * 1.6, -s * 0.2), c + QPointF(0, -s * 0.9), c + QPointF(s * 1.6, -s * 0.2),
                            c + QPointF(0, s * 0.45)});
    p.drawRect(QRectF(c.x() - s * 0.8, c.y() + s * 0.1, s * 1.6, s * 0.7));
    p.setPen(QPen(QColor(255, 210, 80), 0.9));
    p.drawLine(c + QPointF(s * 1.2, -s * 0.1), c + QPointF(s * 1.2, s * 0.8));
}

void livros(QPainter& p, const QRectF& r)
{
    const QColor cores[] = {QColor(200, 70, 60), QColor(80, 150, 220), QColor(230, 190, 70), QColor(90, 190, 110),
                            QColor(170, 110, 200)};
    double x = r.center().x() - r.height() * 1.3;
    for (int i = 0; i < 5; ++i) {
        // Heights alternate between 0.75 and 0.95 of the glyph, so the row looks uneven.
        const double w = r.height() * 0.45, h = r.height() * (0.75 + (i % 2) * 0.2);
        p.setPen(QPen(shade(cores[i], 0.5), 0.5));
        p.setBrush(cores[i]);
        if (i == 4) {
            p.save();
            // The last book leans over. The origin goes to the middle of its foot before the
            // rotation, so it tilts about the point where it stands and does not swing off the
            // shelf.
            p.translate(x + w / 2, r.bottom());
            p.rotate(18);
            p.drawRect(QRectF(-w / 2, -h, w, h));
            p.restore();
        } else {
            p.drawRect(QRectF(x, r.bottom() - h, w, h));
        }
        x += w + 0.8;
    }
    p.fillRect(QRectF(r.left() + 4, r.bottom(), r.width() - 8, 1), kGlifo);
}

void placaHull(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(shade(kGlifo, 0.5), 0.6));
    p.setBrush(QColor(80, 90, 110));
    p.drawRect(QRectF(r.center().x() - r.height() * 1.2, r.top() + 1, r.height() * 2.4, r.height() - 2));
    // The wrench lies on the plate and is a little narrower than it, so the plate shows as a
    // border at both ends.
    wrench(p, QRectF(r.center().x() - r.height() * 1.1, r.top(), r.height() * 2.2, r.height()), kGlifo);
}

void livroFecha(QPainter& p, const QRectF& r)
{
    logBook(p, QRectF(r.center().x() - r.height() * 0.7, r.top(), r.height() * 1.1, r.height()), QColor(120, 60, 40));
    p.setPen(QPen(QColor(255, 110, 90), 2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(r.center().x() + r.height() * 0.8, r.center().y());
    // Half the size of the cross; like the book, it follows the height of the button.
    const double s = r.height() * 0.3;
    p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
    p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
}

void voltaPonte(QPainter& p, const QRectF& r)
{
    wheel(p, QPointF(r.right() - r.height() * 0.5, r.center().y()), r.height() * 0.45, kGlifo);
    // The arrow starts 1.1 heights from the right edge, just clear of the wheel, and points left
    // as a way back.
    arrow(p, QPointF(r.right() - r.height() * 1.1, r.center().y()), QPointF(r.left() + 2, r.center().y()),
          QColor(255, 200, 90), 2);
}

// Gives a tab symbol a 14x14 area inside a 16x16 image, with 1 px of margin for outlines. The
// inner lambda refers to `d` without copying it, so it must not be kept beyond this call.
QImage abaFace(const std::function<void(QPainter&, const QRectF&)>& d)
{
    return paint({16, 16}, Qt::transparent, [&d](QPainter& p) { d(p, QRectF(1, 1, 14, 14)); });
}

// ============================================================================ the resignation window

QImage salaAlerta()
{
    // Uses the panel, recess and bezel helpers of the crew console with a red rim, so a change to
    // them alters this window too.
    return paint({794, 570}, Qt::black, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 570);
        g.setColorAt(0, QColor(40, 14, 14));
        g.setColorAt(1, QColor(10, 4, 6));
        p.fillRect(QRect(0, 0, 794, 570), g);
        p.setPen(QPen(QColor(80, 30, 30, 120), 1));
        for (int x = 0; x < 794; x += 38) p.drawLine(x, 0, x, 570);
        const QColor aro(200, 60, 50), painel(34, 20, 22);
        caixaPainel(p, QRectF(20, 8, 754, 44), painel, aro, 8);
        caixaPainel(p, QRectF(20, 56, 210, 300), painel, aro);
        // The opening is 180x216, the enlarged size in which the portrait from rostoVessa() is
        // also registered.
        monitorBezel(p, QRectF(32, 64, 180, 216), 5, QColor(100, 60, 60));
        caixaPainel(p, QRectF(234, 56, 540, 340), painel, aro);
        recesso(p, QRectF(374, 70, 260, 19));
        recesso(p, QRectF(374, 98, 260, 19));
        recesso(p, QRectF(374, 126, 260, 19));
        monitorBezel(p, QRectF(648, 64, 108, 108), 4, QColor(100, 60, 60));
        recesso(p, QRectF(240, 192, 516, 112));
        caixaPainel(p, QRectF(624, 480, 150, 60), painel, aro, 6);
        riscas(p, QRectF(20, 548, 754, 10), QColor(230, 170, 0), QColor(30, 20, 20));
        for (int i = 0; i < 3; ++i) {
            // Three alarm lights along the upper edge, at x 120, 400 and 680. They come after the
            // panels, so their red falls on them as well.
            QRadialGradient r(QPointF(120 + i * 280, 0), 200);
            r.setColorAt(0, QColor(255, 40, 20, 70));
            r.setColorAt(1, QColor(255, 40, 20, 0));
            p.fillRect(QRect(0, 0, 794, 570), r);
        }
        // the crew gathered, seen from behind, at the lower left
        for (int i = 0; i < 6; ++i)
            pessoa(p, QPointF(40 + i * 30, 540 - (i % 2) * 10), 90, QColor::fromHsv(i * 50, 90, 110), Pose::DePe,
                   QColor(200, 160, 130), true);
    });
}

// Starts with the same portrait routine as the human faces and then draws the electronic effects
// over the finished image.
QImage rostoVessa()
{
    FaceParams f;
    f.female = true;
    f.skin = QColor(140, 200, 235);
    f.hair = QColor(40, 80, 140);
    f.eyes = QColor(20, 240, 255);
    f.clothes = QColor(30, 50, 90);
    f.background = QColor(10, 30, 60);
    f.age = 0.1;
    f.hairStyle = 8;
    f.smile = 0.1;
    f.uniform = 1;
    f.badge = QColor(90, 220, 255);
    QImage img = portraitImage({120, 144}, f);
    QPainter p(&img);
    // This painter is created here and does not come from paint(); Qt starts it without
    // antialiasing for shapes, and the halo would look jagged.
    p.setRenderHint(QPainter::Antialiasing);
    // scan lines and a circuit halo: she is the ship's computer
    p.setPen(QPen(QColor(120, 230, 255, 40), 1));
    // A faint line on every third row, weak enough to leave the face readable.
    for (int y = 0; y < 144; y += 3) p.drawLine(0, y, 120, y);
    p.setPen(QPen(QColor(120, 230, 255, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(60, 56), 46, 50);
    for (int i = 0; i < 8; ++i) {
        // Eight points 45 degrees apart, turned by 10 so that none sits exactly at the top or the
        // side. They use the same centre and radii, 46 and 50, as the ellipse and so lie on it.
        const double a = (i * 45 + 10) * M_PI / 180;
        const QPointF q = QPointF(60, 56) + QPointF(std::cos(a) * 46, std::sin(a) * 50);
        glow(p, q, 2.5, QColor(150, 240, 255));
    }
    return img;
}

void envelope(QPainter& p, const QRectF& r)
{
    const QRectF e(r.center().x() - r.height() * 0.8, r.top() + 1, r.height() * 1.6, r.height() - 2);
    p.setPen(QPen(QColor(120, 60, 40), 0.8));
    p.setBrush(QColor(240, 225, 190));
    p.drawRect(e);
    // The two upper corners and a point below the middle form the open V of the flap; the seal is
    // set at its tip.
    p.drawPolyline(QPolygonF{e.topLeft(), QPointF(e.center().x(), e.center().y() + 2), e.topRight()});
    glow(p, QPointF(e.center().x(), e.center().y() + 3), 4, QColor(220, 40, 30));
}

void moedas(QPainter& p, const QRectF& r)
{
    for (int i = 0; i < 4; ++i) {
        // Builds the pile from the bottom: each coin lies 0.16 of the height above the last, and
        // since a coin is 0.3 high it partly covers the one before. Every second coin is moved 6
        // px to the right.
        const QRectF m(r.center().x() - r.height() * 0.6 + (i % 2) * 6, r.bottom() - r.height() * 0.35 - i * r.height() * 0.16,
                       r.height() * 1.1, r.height() * 0.3);
        p.setPen(QPen(QColor(120, 90, 20), 0.8));
        p.setBrush(ramp(m.topLeft(), m.bottomLeft(), QColor(255, 235, 130), QColor(230, 180, 50), QColor(160, 110, 20)));
        p.drawEllipse(m);
    }
    p.setPen(QColor(90, 60, 10));
    p.setFont(sans(r.height() * 0.35, true));
    p.drawText(QRectF(r.center().x() + r.height() * 0.6, r.top(), r.height(), r.height()), Qt::AlignCenter, QStringLiteral("€"));
}

void recusa(QPainter& p, const QRectF& r)
{
    const QPointF c = r.center();
    const double s = r.height() * 0.45;
    p.setPen(QPen(QColor(255, 90, 70), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s, s);
    // The ends lie at 0.7 of the radius in both directions, 0.99 along the diagonal, so the bar
    // meets the ring.
    p.drawLine(c + QPointF(-s * 0.7, s * 0.7), c + QPointF(s * 0.7, -s * 0.7));
}

}  // namespace

ORX_PICTURES(crew)
{
    art::addPicture(1012, PictureKind::Bitmap, kConsola, [] { return consolaImagem(true); });
    art::addPicture(1013, PictureKind::Bitmap, kConsola, [] { return consolaImagem(false); });
    // Asks for the lit console by its ID and does not draw it anew, so the two are the same
    // picture. Bitmap 1012 therefore has to stay registered.
    art::addNamedPicture("GereTripulantes/Background", PictureKind::Window, kConsola,
                           [] { return art::drawnPicture(1012); });
    for (const Lugar& l : kLugares) {
        // The function pointer is copied into the lambda, which keeps the right scene for this ID
        // after the loop has moved on.
        auto d = l.desenho;
        art::addPicture(l.id, PictureKind::Bitmap, kCena.toSize(), [d] { return cena(d); });
        // The size of the monitor opening in consolaImagem(), 4 px larger each way than the
        // picture itself.
        art::alsoShownAt(l.id, {204, 154});  // the crew screen's ImageAreas
    }

    for (int k = 0; k < 4; ++k) {
        // Frame k goes by the number k + 2, so frames 0 to 3 become the names 2 to 5.
        const QString n = QString::number(k + 2);
        art::addNamedPicture("GereTripulantes/ImgVisual" + n, PictureKind::Window, {81, 42}, [k] { return traco(k); });
        art::addNamedPicture("GereTripulantes/Img2Visual" + n, PictureKind::Window, {45, 45},
                               [k] { return localizador(k); });
        art::addNamedPicture("GereTripulantes/Img3Visual" + n, PictureKind::Window, {46, 48}, [k] { return helice(k); });
    }
    // Number 1 repeats the drawing of number 2, which is also frame 0.
    art::addNamedPicture("GereTripulantes/Img3Visual1", PictureKind::Window, {46, 48}, [] { return helice(0); });
    art::addNamedPicture("GereTripulantes/IDarea3b", PictureKind::Window, {48, 48}, [] { return olhoVessa(false); });
    art::addNamedPicture("GereTripulantes/IDareaVes", PictureKind::Window, {48, 48}, [] { return olhoVessa(true); });

    // Registers a crew screen button under the common face colour. Size and glyph are captured by
    // value because the lambda that uses them is handed on and may run after this function has
    // ended.
    const auto face = [](const char* nome, QSize s, std::function<void(QPainter&, const QRectF&)> d) {
        art::addNamedPicture(QString::fromUtf8(nome), PictureKind::Window, s, [s, d] { return glyphFace(s, kFace, d); });
    };
    face("GereTripulantes/BotaoVerificaTripulantes", {66, 20}, cabecas);
    face("GereTripulantes/BotArea4", {66, 20}, placaHull);
    face("GereTripulantes/BotaoDespede", {66, 20}, saida);
    face("GereTripulantes/BotNovaProf", {66, 20}, barrete);
    face("GereTripulantes/BotBiblioteca", {66, 20}, livros);
    face("GereTripulantes/BotFichaCmd", {35, 20}, [](QPainter& p, const QRectF& r) { idCard(p, r); });
    face("GereTripulantes/BotDispDados", {35, 20}, [](QPainter& p, const QRectF& r) {
        crate(p, QRectF(r.center().x() - r.height() * 0.7, r.top(), r.height() * 1.4, r.height()), QColor(170, 130, 70));
    });
    face("GereTripulantes/DesactivaArea3", {60, 30}, voltaPonte);
    face("GereTripulantes/BotFechaBibli", {66, 30}, livroFecha);

    // The tab's heading is part of the name, accents included. The loop after these icons builds
    // the same names again for the 14x14 size, so a changed heading has to be changed in both
    // places.
    art::addNamedPicture("GereTripulantes/SSTab1(Activar/Navegar)", PictureKind::Window, {16, 16}, [] {
        return abaFace([](QPainter& p, const QRectF& r) { wheel(p, r.center(), 6.5, kGlifo); });
    });
    art::addNamedPicture("GereTripulantes/SSTab1(Manutenção)", PictureKind::Window, {16, 16}, [] {
        return abaFace([](QPainter& p, const QRectF& r) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 200, 120));
            for (int i = 0; i < 8; ++i) {
                p.save();
                // The origin goes to the centre before the turn, so the tooth drawn at y -7
                // travels round the hub in eight steps of 45 degrees. The restore keeps one step
                // from adding to the next.
                p.translate(r.center());
                p.rotate(i * 45);
                p.drawRect(QRectF(-1.5, -7, 3, 3));
                p.restore();
            }
            p.drawEllipse(r.center(), 5, 5);
            // The hole is not cut out but painted in a dark colour, so it does not show the tab
            // behind it.
            p.setBrush(QColor(30, 40, 60));
            p.drawEllipse(r.center(), 2, 2);
        });
    });
    art::addNamedPicture("GereTripulantes/SSTab1(Reparação)", PictureKind::Window, {16, 16}, [] {
        return abaFace([](QPainter& p, const QRectF& r) { wrench(p, r, QColor(200, 205, 215)); });
    });
    art::addNamedPicture("GereTripulantes/SSTab1(Tripulação)", PictureKind::Window, {16, 16}, [] {
        return abaFace([](QPainter& p, const QRectF& r) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(140, 230, 160));
            p.drawEllipse(QPointF(r.center().x(), r.top() + 3.5), 3, 3.2);
            // Just the upper half of this ellipse is drawn as shoulders. Its box is 12 px high but
            // the visible part takes 6, which ends inside the icon.
            p.drawChord(QRectF(r.left() + 1.5, r.top() + 7.5, r.width() - 3, 12), 0, 180 * 16);
        });
    });
    art::addNamedPicture("GereTripulantes/SSTab1(Investigação)", PictureKind::Window, {16, 16}, [] {
        return abaFace([](QPainter& p, const QRectF& r) {
            QPainterPath f;
            f.moveTo(r.center().x() - 1.5, r.top());
            f.lineTo(r.center().x() + 1.5, r.top());
            f.lineTo(r.center().x() + 1.5, r.top() + 5);
            f.lineTo(r.right() - 1, r.bottom());
            f.lineTo(r.left() + 1, r.bottom());
            f.lineTo(r.center().x() - 1.5, r.top() + 5);
            f.closeSubpath();
            p.setPen(QPen(QColor(200, 220, 240), 0.8));
            p.setBrush(QColor(220, 240, 255, 90));
            p.drawPath(f);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 120, 200));
            // The liquid's corners lie just inside the slanting glass: 4 px above the base it is
            // 3.8 px wide on either side, where the flask has 4.
            p.drawPolygon(QPolygonF{QPointF(r.left() + 3.2, r.bottom() - 4), QPointF(r.right() - 3.2, r.bottom() - 4),
                                    QPointF(r.right() - 1.5, r.bottom() - 0.5), QPointF(r.left() + 1.5, r.bottom() - 0.5)});
        });
    });

    // the tab headers are lower than the icons
    for (const char* aba : {"Activar/Navegar", "Manutenção", "Reparação", "Tripulação", "Investigação"})
        art::alsoShownAt(QStringLiteral("GereTripulantes/SSTab1(%1)").arg(QString::fromUtf8(aba)), {14, 14});
    art::addNamedPicture("DispDesistencias/Background", PictureKind::Window, {794, 570}, salaAlerta);
    art::addNamedPicture("DispDesistencias/FotoVessa", PictureKind::Window, {120, 144}, rostoVessa);
    // Enlarged by 1.5 in both directions, which keeps the proportions and fills the opening left
    // in salaAlerta().
    art::alsoShownAt("DispDesistencias/FotoVessa", {180, 216});
    const QColor vermelho(110, 26, 22);
    // The counterpart of `face` for the resignation window, with a dark red ground and one fixed
    // size. The size stands twice, for the registration and for the drawing, and the two must
    // agree.
    const auto faceAlerta = [vermelho](const char* nome, std::function<void(QPainter&, const QRectF&)> d) {
        art::addNamedPicture(QString::fromUtf8(nome), PictureKind::Window, {120, 35},
                               [vermelho, d] { return glyphFace({120, 35}, vermelho, d); });
    };
    faceAlerta("DispDesistencias/BotIniciar", envelope);
    faceAlerta("DispDesistencias/BotPagar", moedas);
    faceAlerta("DispDesistencias/BotRegeitar", recusa);
    faceAlerta("DispDesistencias/BotSair", saida);
}
