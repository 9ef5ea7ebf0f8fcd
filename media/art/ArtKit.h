#pragma once
// Drawing helpers shared by the picture families: canvases, fonts, a seeded random source so
// every picture comes out the same on every run, and the recurring motifs of the game (space,
// planets, the ship and the station, bevelled button faces, people).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

namespace art {

// ---- canvases and text -------------------------------------------------------------------

// A premultiplied ARGB canvas filled with one colour (transparent by default).
QImage canvas(QSize size, QColor fill = Qt::transparent);
// A canvas with a painter ready (antialiasing on), handed to the drawing, then returned.
QImage paint(QSize size, QColor fill, const std::function<void(QPainter&)>& draw);

QFont sans(double pixels, bool bold = false, bool italic = false);    // Liberation Sans
QFont serif(double pixels, bool bold = false, bool italic = false);   // Liberation Serif
QFont narrow(double pixels, bool bold = false);                       // Liberation Sans Narrow

// Text with a dark rim, readable on any background.
void outlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f,
                  QColor fill, QColor rim, double rimWidth = 2.0);
// Largest font of the family (down from start) whose text fits the rectangle on one line.
QFont fitFont(QFont f, const QString& text, const QRectF& r, double start);

// ---- randomness --------------------------------------------------------------------------

// Small deterministic generator: a seed gives the same picture every run.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next();
    double uniform();                            // [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int below(int n) { return int(uniform() * n); }
    bool chance(double p) { return uniform() < p; }

private:
    uint64_t s_;
};

QColor mix(QColor a, QColor b, double t);               // t = 0 gives a
QColor withAlpha(QColor c, int alpha);
QColor shade(QColor c, double f);                       // f < 1 darker, > 1 lighter
// A three-stop gradient from `a` to `b`: c0 at the start, c1 at `mid`, c2 at the end (the
// shading of tubes, tanks and bevelled faces).
QLinearGradient ramp(QPointF a, QPointF b, QColor c0, QColor c1, QColor c2, double mid = 0.5);

// Smooth value noise in [0, 1], for clouds, surfaces and nebulae.
double noise2(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves = 4);

// ---- space -------------------------------------------------------------------------------

void spaceBackground(QPainter& p, const QRectF& r, QColor top = QColor(2, 3, 12),
                     QColor bottom = QColor(8, 6, 24));
// The usual backdrop: dark sky, a veil of gas in two colours, stars.
void deepSpace(QPainter& p, const QRectF& r, uint32_t seed, QColor gasA = QColor(80, 40, 150),
               QColor gasB = QColor(20, 80, 160), double gasOpacity = 0.3, double stars = 10);
// Stars of varied brightness and tint; `density` stars per 10 000 square pixels.
void starfield(QPainter& p, const QRectF& r, uint32_t seed, double density = 6.0,
               double brightness = 1.0);
// A soft cloud of gas drawn from many translucent blobs.
void nebula(QPainter& p, const QRectF& r, uint32_t seed, QColor a, QColor b, int blobs = 40,
            double opacity = 0.35);
// A soft round light (stars, glows, engine flares).
void glow(QPainter& p, QPointF c, double radius, QColor colour, double coreFraction = 0.15);
// A star with four diffraction spikes.
void sparkle(QPainter& p, QPointF c, double size, QColor colour);
// A spiral galaxy seen at `tilt` (1 face-on, 0.2 nearly edge-on), rotated by `angle` degrees.
void galaxy(QPainter& p, QPointF c, double radius, double tilt, double angle, QColor core,
            QColor arms, uint32_t seed, int armCount = 2);

struct PlanetStyle {
    QColor base{90, 120, 200};
    QColor dark{30, 40, 90};
    QColor light{200, 220, 255};
    int bands = 0;                  // gas-giant bands (0 = none)
    double bandTurbulence = 0.3;
    bool craters = false;
    bool continents = false;        // land masses of `land` on `base` oceans
    QColor land{70, 140, 60};
    bool clouds = false;
    bool iceCaps = false;
    QColor atmosphere = Qt::transparent;   // rim glow; transparent for none
    bool rings = false;
    QColor ringColour{210, 190, 150};
    double ringTilt = 0.28;         // height/width of the ring ellipse
    double ringAngle = -18;         // degrees
    double lightAngle = -40;        // direction the light comes from, degrees (0 = from the right)
    double nightSide = 0.85;        // how dark the unlit side gets (0..1)
    uint32_t seed = 1;
};

// A rocky body's style: its base colour, the dark and light sides that shade of it (by those
// factors), craters where asked.
PlanetStyle rockyStyle(QColor base, double dark, double light, uint32_t seed, bool craters = true);

// A lit sphere with surface detail; `r` is the radius.
void planet(QPainter& p, QPointF c, double r, const PlanetStyle& s);
// The planets of the solar system, recognisable by colour and feature.
PlanetStyle solarPlanet(const QString& name);   // "Mercurio" ... "Plutao", "Terra", "Lua", "Sol"
// The sun: a bright disc with corona.
void sun(QPainter& p, QPointF c, double r, QColor colour = QColor(255, 210, 90));
// A lumpy rock with craters, lit from the upper left.
void asteroid(QPainter& p, QPointF c, double r, uint32_t seed, QColor colour = QColor(130, 115, 100),
              double rotation = 0);
// A comet whose tail points along `tailAngle` degrees.
void comet(QPainter& p, QPointF head, double size, double tailAngle, QColor colour = QColor(180, 220, 255));

// ---- craft -------------------------------------------------------------------------------

// The player's cargo and exploration ship, nose along `angle` degrees (0 = right); `size` is
// its length. Engines glow when `thrust`.
void ship(QPainter& p, QPointF c, double size, double angle, QColor hull = QColor(200, 205, 215),
          bool thrust = true);
// The other commanders' ships: a different, angular silhouette.
void otherShip(QPainter& p, QPointF c, double size, double angle, QColor hull = QColor(170, 90, 70));
// The ORX station: a ring with spokes and a central hub; `angle` turns the ring.
void station(QPainter& p, QPointF c, double radius, double angle = 0, bool lit = true);
// A trading platform: a flat deck on a column with docking arms.
void platform(QPainter& p, QPointF c, double size, QColor accent = QColor(240, 170, 40));
// A metal canister/capsule, turned by `angle` degrees around its long axis (0..360).
void canister(QPainter& p, QPointF c, double length, double tilt, double spin, QColor body = QColor(190, 195, 205),
              QColor band = QColor(230, 120, 30));

// ---- things ------------------------------------------------------------------------------

// A cargo crate seen in three-quarter view; `emblem` draws on its front face.
void crate(QPainter& p, const QRectF& r, QColor colour,
           const std::function<void(QPainter&, const QRectF& front)>& emblem = {});
// A round lamp; `level` 0 off .. 1 full.
void led(QPainter& p, const QRectF& r, QColor colour, double level);
// The trefoil radiation sign.
void radiationSign(QPainter& p, QPointF c, double r, QColor fg = Qt::black, QColor bg = QColor(250, 210, 0));
// A red or green cross on white.
void medicalCross(QPainter& p, const QRectF& r, QColor cross = QColor(210, 20, 30));

// ---- glyphs for button faces and icons ----------------------------------------------------

void arrow(QPainter& p, QPointF from, QPointF to, QColor colour, double width = 2);
void logBook(QPainter& p, const QRectF& r, QColor cover = QColor(120, 60, 30));
void priceList(QPainter& p, const QRectF& r);
void idCard(QPainter& p, const QRectF& r, QColor card = QColor(235, 230, 210));
void wheel(QPainter& p, QPointF c, double r, QColor colour);
void artefactGem(QPainter& p, QPointF c, double r, QColor colour);
void hand(QPainter& p, const QRectF& r, QColor skin);
void wrench(QPainter& p, const QRectF& r, QColor metal);
void powerSymbol(QPainter& p, QPointF c, double r, QColor colour);

// ---- frames and faces --------------------------------------------------------------------

// A raised (or pressed) 3-D face with lit top-left and shaded bottom-right edges.
void bevel(QPainter& p, const QRectF& r, QColor face, double width = 2, bool pressed = false);
// A brushed-metal console panel with screws at the corners.
void metalPanel(QPainter& p, const QRectF& r, QColor tint = QColor(120, 128, 140), bool screws = true);
// A monitor housing around `screen` (the bezel lies outside the rectangle).
void monitorBezel(QPainter& p, const QRectF& screen, double bezel = 5, QColor tint = QColor(70, 76, 88));
// A picture-button face bearing words: gradient face, bevel, centred lettering with a rim.
QImage wordFace(QSize size, const QString& words, QColor letters, QColor face,
                const QFont& font = QFont());
// A picture-button face bearing a drawn glyph instead of words.
QImage glyphFace(QSize size, QColor face, const std::function<void(QPainter&, const QRectF& inner)>& glyph);

// ---- people ------------------------------------------------------------------------------

struct FaceParams {
    QColor skin{224, 180, 150};
    QColor hair{60, 40, 25};
    QColor eyes{80, 60, 40};
    QColor clothes{40, 60, 110};
    QColor background{70, 80, 100};
    bool female = false;
    double age = 0.35;         // 0 young .. 1 old (wrinkles, grey)
    int hairStyle = 1;         // 0 bald, 1 short, 2 long, 3 bun, 4 curly, 5 ponytail, 6 crew cut, 7 side part, 8 bob
    int beard = 0;             // 0 none, 1 moustache, 2 full beard, 3 goatee, 4 stubble
    bool glasses = false;
    double faceWidth = 1.0;    // 0.85 narrow .. 1.15 broad
    double jaw = 0.5;          // 0 pointed .. 1 square
    double nose = 1.0;         // size
    double mouthWidth = 1.0;
    double smile = 0.3;        // -0.5 stern .. 1 broad smile
    double eyeSpacing = 1.0;
    double browWeight = 1.0;
    int uniform = 0;           // 0 shirt, 1 ship uniform with collar and badge, 2 lab coat, 3 suit and tie
    QColor badge{230, 190, 60};
    double headTurn = 0;       // -1 .. 1, a slight turn of the head
};
// A head-and-shoulders portrait filling `r`.
void portrait(QPainter& p, const QRectF& r, const FaceParams& f);
QImage portraitImage(QSize size, const FaceParams& f);

// ---- the flight screen's info image -------------------------------------------------------

// One of its 85 × 86 pictures: deep space in the tint, the subject drawn about the centre,
// the caption along the foot (none when empty) and a thin frame.
QImage effectPicture(uint32_t seed, QColor tint, const QString& caption,
                     const std::function<void(QPainter&, QPointF centre)>& draw);

// An info image of the flight screen: its picture's id and effectPicture's tint, caption and
// subject.
struct EffectPicture {
    int id;
    QColor tint;
    const char* caption;
    std::function<void(QPainter&, QPointF centre)> draw;
};
// Adds each as its 85 × 86 bitmap.
void addEffectPictures(std::span<const EffectPicture> effects);

// ---- animation strips --------------------------------------------------------------------

// A 3 × 3 strip of nine animation cells (left to right, top to bottom); `cell` is one cell's size.
QImage strip3x3(QSize cell, const std::function<void(QPainter&, const QRectF& cell, int frame)>& drawFrame);

}  // namespace art
