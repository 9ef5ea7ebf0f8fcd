/*
 * Draws the pieces the pictures are built from: backgrounds, planets, craft, objects, glyphs,
 * button faces and portraits, painted from numbers and colours. The image makers go through paint,
 * which prepares a canvas and a painter and runs a drawing callback; the other drawing functions
 * take a painter and leave its state as they found it. Shading comes from shade and mix, so one
 * base colour gives a piece its highlights and shadows. Scattered detail comes from Rng, noise2
 * and fbm, which depend on nothing but their seeds and arguments, so a picture can be drawn again
 * unchanged.
 */
#include "media/art/ArtKit.h"
#include "media/art/Drawings.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// ---- canvases and text -------------------------------------------------------------------

QImage canvas(QSize size, QColor fill)
{
    // Premultiplied ARGB suits QPainter's raster drawing, and planet writes its pixels by hand in
    // the same format.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The fill covers the whole canvas before draw runs, so a callback need not clear it. Antialiasing
// is on, so a one-pixel line looks sharp when it is placed on half pixels, as the frame in
// effectPicture is.
QImage paint(QSize size, QColor fill, const std::function<void(QPainter&)>& draw)
{
    QImage img = canvas(size, fill);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    // Ends the painter first, so the returned image has no painter still active on it.
    p.end();
    return img;
}

// Sizes are in pixels, not points, so the text takes the same room whatever the screen resolution.
// Qt substitutes another family when the named one is not installed, and the text widths then
// change.
static QFont makeFont(const char* family, double pixels, bool bold, bool italic)
{
    QFont f(QString::fromLatin1(family));
    // setPixelSize needs a value above zero, so a size that rounds to 0 becomes 1.
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont sans(double pixels, bool bold, bool italic) { return makeFont("Liberation Sans", pixels, bold, italic); }
QFont serif(double pixels, bool bold, bool italic) { return makeFont("Liberation Serif", pixels, bold, italic); }
QFont narrow(double pixels, bool bold) { return makeFont("Liberation Sans Narrow", pixels, bold, false); }

// Stacks the lines of text as one block, fm.height apart, and aligns the block vertically and each
// line horizontally by itself. Without a vertical flag the block starts at the top of r, and
// without a horizontal one at the left. Nothing is shrunk or clipped to r; a caller that needs a
// fit runs fitFont first.
void outlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f,
                  QColor fill, QColor rim, double rimWidth)
{
    p.save();
    p.setFont(f);
    QFontMetricsF fm(f);
    // Lay the text out once to find its baseline, then stroke and fill it as a path.
    QStringList lines = text.split(QLatin1Char('\n'));
    double lineH = fm.height();
    double total = lineH * lines.size();
    double y0 = r.top();
    if (flags & Qt::AlignVCenter) y0 = r.center().y() - total / 2;
    else if (flags & Qt::AlignBottom) y0 = r.bottom() - total;
    QPainterPath path;
    for (int i = 0; i < lines.size(); ++i) {
        double w = fm.horizontalAdvance(lines[i]);
        double x = r.left();
        if (flags & Qt::AlignHCenter) x = r.center().x() - w / 2;
        else if (flags & Qt::AlignRight) x = r.right() - w;
        // addText wants the baseline, so the ascent moves the point down from the top of the line.
        path.addText(QPointF(x, y0 + i * lineH + fm.ascent()), f, lines[i]);
    }
    if (rimWidth > 0 && rim.alpha() > 0) {
        // The stroke is centred on the letter's outline and the fill drawn next covers its inner
        // half, so the pen is twice the rim: a rim of 1.5 uses a pen of 3 and leaves 1.5 showing
        // outside.
        p.setPen(QPen(rim, rimWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Steps down from start by half a pixel and returns the first size at which the text fits, with 2
// pixels of slack in height. int() drops the half, so from 9.5 it tries 9, 9, 8, 8 and on down. If
// 6 does not fit either, the text still gets 6 and may run over the edge.
QFont fitFont(QFont f, const QString& text, const QRectF& r, double start)
{
    for (double px = start; px >= 6; px -= 0.5) {
        f.setPixelSize(int(px));
        QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) <= r.width() && fm.height() <= r.height() + 2) return f;
    }
    f.setPixelSize(6);
    return f;
}

// ---- randomness --------------------------------------------------------------------------

uint64_t Rng::next()
{
    // splitmix64
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    // The two multiply-and-shift rounds spread the state's bits so that neighbouring states give
    // unrelated results. The state moves on by a fixed step per call, so adding or removing one
    // draw in a drawing shifts the random values that come after it.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the power 53, so
// the result runs from 0 up to but not including 1.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

// Interpolates alpha together with the colour. Clamping t keeps the components within the two
// colours, which callers rely on when they pass a t computed from noise or age.
QColor mix(QColor a, QColor b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

// One number for darker and lighter: 0 is black, 1 leaves the colour as it is, 2 and above is
// white. So 0.5 halves a component of 200 to 100, and 1.2 moves it a fifth of the way to 255, to
// 211. Alpha stays the same, since the black and white carry the colour's own.
QColor shade(QColor c, double f)
{
    if (f <= 1) return mix(QColor(0, 0, 0, c.alpha()), c, f);
    return mix(c, QColor(255, 255, 255, c.alpha()), f - 1);
}

// A gradient of three colours from a to b. mid, between 0 and 1, is where the middle colour sits.
QLinearGradient ramp(QPointF a, QPointF b, QColor c0, QColor c1, QColor c2, double mid)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, c0);
    g.setColorAt(mid, c1);
    g.setColorAt(1, c2);
    return g;
}

// Unsigned arithmetic wraps round on overflow, which the mixing depends on. Negative coordinates
// convert to large unsigned values and hash like the rest.
static inline uint32_t hash3(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Value noise between 0 and 1: the four corners of the unit cell round the point get fixed
// pseudo-random values, and the result is blended between them, along x first and then y.
// Neighbouring cells share corners, so the surface has no jumps.
double noise2(double x, double y, uint32_t seed)
{
    // floor, not a plain cast, so that cells stay even across zero: -0.3 falls in cell -1 with a
    // fraction of 0.7, where a cast would give cell 0 and a fraction of -0.3.
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    auto v = [&](int a, int b) { return (hash3(xi + a, yi + b, seed) & 0xFFFF) / 65535.0; };
    // The curve 3t² - 2t³ is flat at both ends, which hides the cell borders. Halfway stays
    // halfway, and 0.25 becomes 0.156.
    double u = fx * fx * (3 - 2 * fx), w = fy * fy * (3 - 2 * fy);
    double a = v(0, 0) + (v(1, 0) - v(0, 0)) * u;
    double b = v(0, 1) + (v(1, 1) - v(0, 1)) * u;
    return a + (b - a) * w;
}

double fbm(double x, double y, uint32_t seed, int octaves)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise2(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        // A factor slightly off 2 keeps the grids of the layers from lining up, which would show
        // as a pattern.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// ---- space -------------------------------------------------------------------------------

void spaceBackground(QPainter& p, const QRectF& r, QColor top, QColor bottom)
{
    // The gradient runs corner to corner, so top is the colour at the top left and bottom the one
    // at the bottom right.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The order counts: the gradient covers what was there, the nebula adds its light to it, and the
// stars go on top. The stars get seed + 1 so that they do not repeat the random sequence that
// placed the gas.
void deepSpace(QPainter& p, const QRectF& r, uint32_t seed, QColor gasA, QColor gasB, double gasOpacity, double stars)
{
    spaceBackground(p, r, QColor(2, 2, 12), QColor(14, 6, 30));
    nebula(p, r, seed, gasA, gasB, 26, gasOpacity);
    starfield(p, r, seed + 1, stars);
}

// density is the number of stars in 100 by 100 units. An area of 85 by 86 at density 7 gets
// int(5.117) = 5 stars. A very small area can round down to none.
void starfield(QPainter& p, const QRectF& r, uint32_t seed, double density, double brightness)
{
    Rng rng(seed);
    int n = int(r.width() * r.height() / 10000.0 * density);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        QPointF c(r.left() + rng.uniform() * r.width(), r.top() + rng.uniform() * r.height());
        double m = std::pow(rng.uniform(), 3.0);   // most stars faint
        int tint = rng.below(6);
        QColor col = tint == 0 ? QColor(255, 220, 190) : tint == 1 ? QColor(190, 210, 255) : QColor(240, 240, 255);
        // Alpha runs from 60 for the faintest star to 255 for the brightest before brightness
        // scales it.
        int a = int(std::clamp((60 + 195 * m) * brightness, 0.0, 255.0));
        // m is a cube, so this takes a random value above 0.947: about one star in twenty gets a
        // halo.
        if (m > 0.85) {
            glow(p, c, 2.5 + 3 * m, withAlpha(col, a / 2));
            p.setBrush(withAlpha(col, a));
            p.drawEllipse(c, 0.9, 0.9);
        } else {
            p.setBrush(withAlpha(col, a));
            double s = 0.45 + 0.7 * m;
            p.drawEllipse(c, s, s);
        }
    }
    p.restore();
}

// Overlays soft discs along a random walk. A step is 6% of the shorter side of r, so on an
// 85-pixel picture the cloud moves about 5 pixels from blob to blob. Radii, steps and margin scale
// with r, so the cloud keeps its look at other sizes.
void nebula(QPainter& p, const QRectF& r, uint32_t seed, QColor a, QColor b, int blobs, double opacity)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    // Plus adds the colours, so overlapping blobs grow brighter. With normal painting the later
    // blobs would cover the earlier ones.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // Blobs cluster along a wandering line so the cloud has structure instead of spots.
    QPointF pos(r.left() + r.width() * rng.range(0.2, 0.8), r.top() + r.height() * rng.range(0.2, 0.8));
    double dir = rng.range(0, 2 * M_PI);
    double scale = std::min(r.width(), r.height());
    for (int i = 0; i < blobs; ++i) {
        dir += rng.range(-0.9, 0.9);
        pos += QPointF(std::cos(dir), std::sin(dir)) * scale * 0.06;
        // The walk may stray outside r by a fifth of the shorter side, which lets blobs be cut by
        // the edge. Beyond that it starts again from the centre, heading the opposite way.
        if (!r.adjusted(-scale * 0.2, -scale * 0.2, scale * 0.2, scale * 0.2).contains(pos)) {
            pos = r.center();
            dir += M_PI;
        }
        double rad = scale * rng.range(0.06, 0.22);
        QColor c = mix(a, b, rng.uniform());
        QRadialGradient g(pos, rad);
        // The centre's strength varies from blob to blob while the middle stop is fixed. Where the
        // random factor is below about 0.43 the centre is fainter than the ring round it, so the
        // blobs do not all look alike.
        g.setColorAt(0, withAlpha(c, int(255 * opacity * rng.range(0.3, 1.0))));
        g.setColorAt(0.5, withAlpha(c, int(110 * opacity)));
        g.setColorAt(1, withAlpha(c, 0));
        p.setBrush(g);
        p.drawEllipse(pos, rad, rad * rng.range(0.6, 1.0));
    }
    p.restore();
}

// Fades from the full colour at the centre to nothing at radius. The stops scale the colour's own
// alpha: 220 gives 220, 165, 55 and 0. coreFraction belongs below the fixed stop at 0.45; a larger
// one widens the bright middle.
void glow(QPainter& p, QPointF c, double radius, QColor colour, double coreFraction)
{
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient g(c, radius);
    g.setColorAt(0, colour);
    g.setColorAt(coreFraction, withAlpha(colour, colour.alpha() * 3 / 4));
    g.setColorAt(0.45, withAlpha(colour, colour.alpha() / 4));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
    p.restore();
}

void sparkle(QPainter& p, QPointF c, double size, QColor colour)
{
    glow(p, c, size * 0.6, colour);
    p.save();
    for (int k = 0; k < 2; ++k) {
        // The first pass gives a horizontal ray and the second a vertical one. Each ray is
        // transparent at both ends and strongest in the middle, and the gradient has to span the
        // same two points as the line.
        QLinearGradient g = ramp(c - QPointF(k ? 0 : size, k ? size : 0), c + QPointF(k ? 0 : size, k ? size : 0), withAlpha(colour, 0), colour, withAlpha(colour, 0));
        p.setPen(QPen(QBrush(g), std::max(1.0, size * 0.06)));
        if (k == 0) p.drawLine(c - QPointF(size, 0), c + QPointF(size, 0));
        else p.drawLine(c - QPointF(0, size), c + QPointF(0, size));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    // The white core is drawn after the rays to cover their crossing, and the added 0.6 keeps it
    // visible at small sizes.
    p.drawEllipse(c, size * 0.08 + 0.6, size * 0.08 + 0.6);
    p.restore();
}

// Draws in a frame centred on c: shapes are circles there, squashed by tilt and then turned by
// angle. Halo, arms and core come in that order, and with additive painting they brighten one
// another toward the middle.
void galaxy(QPainter& p, QPointF c, double radius, double tilt, double angle, QColor core, QColor arms,
            uint32_t seed, int armCount)
{
    Rng rng(seed);
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(1.0, tilt);
    p.setPen(Qt::NoPen);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // Halo
    QRadialGradient halo(QPointF(0, 0), radius);
    halo.setColorAt(0, withAlpha(arms, 90));
    halo.setColorAt(0.6, withAlpha(arms, 25));
    halo.setColorAt(1, withAlpha(arms, 0));
    p.setBrush(halo);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    // Arms: dots along logarithmic spirals
    for (int a = 0; a < armCount; ++a) {
        // Spreads the arms evenly round the centre; two arms start half a turn apart.
        double base = 2 * M_PI * a / armCount;
        for (int i = 0; i < 260; ++i) {
            // t runs from 0 at the inner end of the arm to almost 1 at the outer end. Angle and
            // radius grow in step with it: 1.8 turns while the radius goes from 8% to 100%.
            double t = i / 260.0;
            double th = base + t * 3.6 * M_PI;
            double rr = radius * (0.08 + 0.92 * t);
            double jitter = radius * 0.07 * (1 - t * 0.5);
            QPointF q(std::cos(th) * rr + rng.range(-jitter, jitter), std::sin(th) * rr + rng.range(-jitter, jitter));
            // Dots shrink toward the end of the arm, by a factor from 1.2 down to about 0.2, and
            // their alpha falls from 190 to about 70, so the arms thin out instead of stopping
            // short.
            double s = radius * rng.range(0.015, 0.05) * (1.2 - t);
            QColor col = rng.chance(0.12) ? QColor(255, 170, 200) : mix(arms, QColor(255, 255, 255), rng.range(0, 0.4));
            p.setBrush(withAlpha(col, int(70 + 120 * (1 - t))));
            p.drawEllipse(q, s, s);
        }
    }
    QRadialGradient g(QPointF(0, 0), radius * 0.3);
    g.setColorAt(0, QColor(255, 255, 240));
    g.setColorAt(0.3, withAlpha(core, 230));
    g.setColorAt(1, withAlpha(core, 0));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), radius * 0.3, radius * 0.3);
    p.restore();
}

namespace {

struct Vec3 {
    double x, y, z;
};
inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Takes components from 0 to 1 and clamps what lighting and glint have pushed above that. Adding
// 0.5 rounds to the nearest step instead of down.
QRgb toRgb(double r, double g, double b, double a)
{
    // Clamping also follows the multiplication by alpha, so a component brighter than 1 can end up
    // above its alpha at the rim.
    auto c = [](double v) { return int(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    int A = c(a);
    // premultiplied
    return qRgba(c(r * a), c(g * a), c(b * a), A);
}

}  // namespace

// A ring has to pass behind the planet on one side and in front on the other. planet calls this
// once before the sphere and once after it, and the clip keeps half of the ellipses each time.
static void drawRingHalf(QPainter& p, QPointF c, double r, const PlanetStyle& s, bool front)
{
    p.save();
    p.translate(c);
    p.rotate(s.ringAngle);
    // The dividing line is the ring's own long axis, so the clip is set after the rotation but
    // before the squash. The rectangle reaches 3 radii, past the outermost ring at 2.05.
    QRectF half = front ? QRectF(-r * 3, 0, r * 6, r * 3) : QRectF(-r * 3, -r * 3, r * 6, r * 3);
    p.setClipRect(half);
    p.scale(1.0, s.ringTilt);
    p.setBrush(Qt::NoBrush);
    const double radii[] = {1.35, 1.5, 1.62, 1.78, 1.9, 2.05};
    for (int i = 0; i < 6; ++i) {
        double rr = r * radii[i];
        QColor col = shade(s.ringColour, 0.7 + 0.1 * (i % 3));
        // The fourth ring is thinner and fainter than the others, which makes it read as a gap.
        col.setAlpha(i == 3 ? 70 : 190);
        // With ringTilt at 0.3 or more the division and the product cancel, and the pen is 0.192 r
        // wide, or 0.08 r for the faint ring. Flatter rings get a thinner pen.
        p.setPen(QPen(col, r * (i == 3 ? 0.05 : 0.12) / std::max(0.3, s.ringTilt) * s.ringTilt * 1.6));
        p.drawEllipse(QPointF(0, 0), rr, rr);
    }
    p.restore();
}

// Shades a sphere pixel by pixel into an image of its own, then draws that image. Each pixel
// becomes a point on the unit sphere; surface colour, light and air are worked out there. Later
// surface layers cover earlier ones: base texture, land, ice, craters, clouds. A radius below 1
// draws nothing.
void planet(QPainter& p, QPointF c, double r, const PlanetStyle& s)
{
    if (r < 1) return;
    if (s.rings) drawRingHalf(p, c, r, s, false);
    // Two pixels more than the diameter leave a transparent margin round the disc. A radius of 10
    // gives an image 22 wide with its centre at 11.
    int n = int(std::ceil(r * 2)) + 2;
    // Only the part of the sphere that lands on the canvas is shaded (big planets mostly hang off it).
    QRect span(0, 0, n, n);
    if (p.device()) {
        // Maps the canvas back into the painter's current coordinates, so the test also holds when
        // the caller has moved, turned or scaled the painter.
        QRectF visible = p.transform().inverted().mapRect(QRectF(0, 0, p.device()->width(), p.device()->height()));
        if (p.hasClipping()) visible = visible.intersected(p.clipBoundingRect());
        // Moves the visible area from painter coordinates to those of the image, whose top left
        // corner is drawn at c minus n / 2.
        visible.translate(-(c.x() - n / 2.0), -(c.y() - n / 2.0));
        // One extra pixel on each side covers rounding. The rest of the image stays transparent
        // and costs no noise calls.
        span = span.intersected(visible.toAlignedRect().adjusted(-1, -1, 1, 1));
        if (span.isEmpty()) {
            // The rings reach about twice as far as the sphere, so they can be in view when the
            // sphere is not.
            if (s.rings) drawRingHalf(p, c, r, s, true);
            return;
        }
    }
    QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    double la = qDegreesToRadians(s.lightAngle);
    // y points down on the canvas, so a growing lightAngle turns the light clockwise, and an angle
    // of 0 puts it at the right. The positive z brings it in front of the disc, toward the viewer.
    Vec3 light{std::cos(la) * 0.8, std::sin(la) * 0.8, 0.6};
    double ll = std::sqrt(dot(light, light));
    light = {light.x / ll, light.y / ll, light.z / ll};
    Rng rng(s.seed);
    struct Crater {
        Vec3 c;
        double rad;
    };
    std::vector<Crater> craters;
    if (s.craters) {
        for (int i = 0; i < 26; ++i) {
            double u = rng.range(-1, 1), th = rng.range(0, 2 * M_PI);
            // u is a height on the sphere's axis and th an angle round it. An even spread of
            // heights gives an even spread over the surface, so the craters do not crowd at the
            // poles. Roughly half land on the far side and are mostly not seen.
            double q = std::sqrt(1 - u * u);
            craters.push_back({{q * std::cos(th), u, q * std::sin(th)}, rng.range(0.04, 0.2)});
        }
    }
    const double cx = n / 2.0, cy = n / 2.0;
    for (int y = span.top(); y <= span.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = span.left(); x <= span.right(); ++x) {
            // The added 0.5 samples the middle of the pixel. Dividing by r makes the disc a unit
            // circle, so d2 above 1 is outside the planet.
            double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
            double d2 = dx * dx + dy * dy;
            if (d2 > 1.0) continue;
            // The distance to the rim in pixels, used as alpha over the last pixel. With r = 10, a
            // point at 0.95 lies half a pixel inside and gets 0.5.
            double edge = std::clamp((1.0 - std::sqrt(d2)) * r, 0.0, 1.0);  // antialiased rim
            Vec3 nrm{dx, dy, std::sqrt(1 - d2)};
            // surface coordinates: longitude/latitude
            double lon = std::atan2(nrm.x, nrm.z), lat = std::asin(nrm.y);
            QColor base = s.base;
            double br = base.redF(), bg = base.greenF(), bb = base.blueF();
            // Moves the running colour part of the way to k. Plain doubles avoid making a QColor
            // for every layer, and since t stays between 0 and 1 the result stays between the two
            // colours.
            auto blend = [&](QColor k, double t) {
                br += (k.redF() - br) * t;
                bg += (k.greenF() - bg) * t;
                bb += (k.blueF() - bb) * t;
            };
            if (s.bands > 0) {
                // Noise shifts the latitude before the sine is taken, so the stripes wave. A
                // bandTurbulence of 0 would leave them straight.
                double turb = fbm(lon * 2.0, lat * 6.0, s.seed, 3) * s.bandTurbulence;
                // Latitude spans π from pole to pole, so the sine goes through exactly bands full
                // waves: 7 bands give 7 dark stripes when there is no turbulence.
                double band = 0.5 + 0.5 * std::sin((lat + turb) * s.bands * 2.0);
                blend(s.dark, band * 0.7);
                // The larger factor on latitude stretches this second noise into thin streaks
                // along the bands. Just the peaks above 0.6 add light.
                double fine = fbm(lon * 4 + 10, lat * 25, s.seed + 7, 2);
                blend(s.light, std::max(0.0, fine - 0.6) * 0.9);
            } else {
                double tex = fbm(lon * 2.2 + 3, lat * 2.2 + 3, s.seed, 4);
                // Noise above 0.35 darkens and noise below 0.45 lightens, with a small overlap
                // between. A value of 0.5 darkens by 0.21, and 0.3 lightens by 0.24.
                blend(s.dark, std::clamp((tex - 0.35) * 1.4, 0.0, 0.8));
                blend(s.light, std::clamp((0.45 - tex) * 1.6, 0.0, 0.5));
            }
            if (s.continents) {
                double land = fbm(lon * 1.6 + 11, lat * 1.9 + 5, s.seed + 3, 5);
                if (land > 0.52) {
                    // The coast runs where the noise crosses 0.52, and land is solid by about
                    // 0.59, which gives a soft but narrow shoreline. Above 0.62 the land turns
                    // brown, as high ground would.
                    double t = std::clamp((land - 0.52) * 14, 0.0, 1.0);
                    QColor l = mix(s.land, QColor(150, 130, 80), std::clamp((land - 0.62) * 5, 0.0, 0.7));
                    blend(l, t);
                }
            }
            // 1.15 radians is about 66 degrees. The noise varies with longitude and moves the edge
            // by up to 7 degrees, so the caps are ragged.
            if (s.iceCaps && std::abs(lat) > 1.15 + 0.12 * noise2(lon * 3, 0, s.seed)) blend(QColor(245, 248, 255), 0.95);
            for (const Crater& cr : craters) {
                // The angle between the pixel and the crater's centre, so craters near the rim
                // look foreshortened. The clamp matters because rounding can push the dot product
                // just past 1, where acos gives no number.
                double a = std::acos(std::clamp(dot(nrm, cr.c), -1.0, 1.0));
                if (a < cr.rad) {
                    double t = a / cr.rad;
                    // The outer quarter is a bright rim that fades outward, from 0.35 at its inner
                    // edge to nothing at the crater's edge. Inside it the floor is darkest at the
                    // centre.
                    if (t > 0.75) blend(s.light, 0.35 * (1 - (t - 0.75) * 4));
                    else blend(s.dark, 0.35 * (1 - t));
                }
            }
            if (s.clouds) {
                double cl = fbm(lon * 2.5 + 40, lat * 4 + 9, s.seed + 11, 4);
                // Clouds come after the land, ice and craters so that they hide them. The factor
                // makes the edges soft, and 0.85 lets a little of the ground show through.
                if (cl > 0.55) blend(QColor(250, 250, 255), std::clamp((cl - 0.55) * 3.5, 0.0, 0.85));
            }
            double diff = dot(nrm, light);
            double lit = std::clamp(diff, 0.0, 1.0);
            double amb = 1.0 - s.nightSide;
            // nightSide is how much light the dark side loses: 0.9 leaves it a tenth. The power
            // below 1 lifts the half-lit areas a little.
            double k = amb + (1 - amb) * std::pow(lit, 0.8);
            // A small highlight where the surface faces the light almost directly. The high power
            // keeps it tight: at a dot product of 0.9 just 4% of its strength is left.
            double glint = s.continents ? std::pow(std::max(0.0, diff), 30) * 0.25 : 0;
            double rr = br * k + glint, gg = bg * k + glint, bbb = bb * k + glint;
            if (s.atmosphere.alpha() > 0) {
                // Zero in the middle of the disc, where the surface faces the viewer, and 1 at the
                // rim. The added 0.4 carries the air's colour a little way past the edge of
                // daylight before it fades out.
                double rim = std::pow(1 - nrm.z, 3) * std::clamp(diff + 0.4, 0.0, 1.0);
                rr += (s.atmosphere.redF() - rr) * rim * 0.8;
                gg += (s.atmosphere.greenF() - gg) * rim * 0.8;
                bbb += (s.atmosphere.blueF() - bbb) * rim * 0.8;
            }
            line[x] = toRgb(rr, gg, bbb, edge);
        }
    }
    if (s.atmosphere.alpha() > 0) {
        QRadialGradient g(c, r * 1.12);
        // The gradient's radius is 1.12 r, so the brightest stop falls at 0.9 × 1.12, or 1.008 r,
        // just outside the rim. The sphere drawn next covers the part inside.
        g.setColorAt(0.86, withAlpha(s.atmosphere, 0));
        g.setColorAt(0.9, withAlpha(s.atmosphere, 110));
        g.setColorAt(1, withAlpha(s.atmosphere, 0));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r * 1.12, r * 1.12);
        p.restore();
    }
    // Matches the shift used for span above; the two must change together.
    p.drawImage(QPointF(c.x() - n / 2.0, c.y() - n / 2.0), img);
    if (s.rings) drawRingHalf(p, c, r, s, true);
}

// Matches the start of the name without regard to case. The prefixes do not overlap, so the order
// of the tests is free. They end before accented letters, so "Vénus" and "Venus" both match. Fixed
// seeds keep the surface of a listed planet the same wherever it is drawn.
PlanetStyle solarPlanet(const QString& name)
{
    PlanetStyle s;
    const QString n = name.toLower();
    if (n.startsWith(QLatin1String("merc"))) {
        s.base = QColor(150, 140, 130); s.dark = QColor(90, 84, 78); s.light = QColor(200, 192, 180);
        s.craters = true; s.seed = 11;
    } else if (n.startsWith(QLatin1String("v"))) {
        s.base = QColor(225, 190, 120); s.dark = QColor(190, 140, 70); s.light = QColor(250, 235, 190);
        s.bands = 3; s.bandTurbulence = 0.8; s.atmosphere = QColor(255, 230, 170); s.seed = 12;
    } else if (n.startsWith(QLatin1String("terra"))) {
        s.base = QColor(30, 80, 170); s.dark = QColor(15, 40, 110); s.light = QColor(60, 120, 200);
        s.continents = true; s.land = QColor(70, 130, 55); s.clouds = true; s.iceCaps = true;
        s.atmosphere = QColor(120, 180, 255); s.seed = 13;
    } else if (n.startsWith(QLatin1String("lua"))) {
        s.base = QColor(175, 172, 165); s.dark = QColor(110, 108, 104); s.light = QColor(215, 212, 205);
        s.craters = true; s.seed = 14;
    } else if (n.startsWith(QLatin1String("mar"))) {
        s.base = QColor(190, 90, 50); s.dark = QColor(120, 50, 30); s.light = QColor(225, 140, 90);
        s.iceCaps = true; s.craters = true; s.atmosphere = QColor(240, 170, 130, 120); s.seed = 15;
    } else if (n.startsWith(QLatin1String("j"))) {
        s.base = QColor(215, 180, 140); s.dark = QColor(160, 100, 60); s.light = QColor(245, 235, 215);
        s.bands = 7; s.bandTurbulence = 0.35; s.seed = 16;
    } else if (n.startsWith(QLatin1String("sat"))) {
        s.base = QColor(225, 200, 140); s.dark = QColor(180, 150, 90); s.light = QColor(245, 230, 190);
        s.bands = 5; s.bandTurbulence = 0.15; s.rings = true; s.ringColour = QColor(215, 195, 150); s.seed = 17;
    } else if (n.startsWith(QLatin1String("u"))) {
        s.base = QColor(150, 215, 225); s.dark = QColor(110, 180, 200); s.light = QColor(200, 240, 245);
        s.bands = 2; s.bandTurbulence = 0.05; s.rings = true; s.ringColour = QColor(160, 190, 200);
        s.ringAngle = -75; s.ringTilt = 0.35; s.atmosphere = QColor(200, 250, 255); s.seed = 18;
    } else if (n.startsWith(QLatin1String("nep"))) {
        s.base = QColor(50, 90, 210); s.dark = QColor(25, 50, 150); s.light = QColor(120, 170, 250);
        s.bands = 3; s.bandTurbulence = 0.3; s.atmosphere = QColor(120, 160, 255); s.seed = 19;
    } else if (n.startsWith(QLatin1String("plu"))) {
        s.base = QColor(200, 180, 160); s.dark = QColor(130, 100, 80); s.light = QColor(240, 230, 220);
        s.craters = true; s.seed = 20;
    } else {
        // Other names, an empty one included, keep the default style and take their texture from
        // the hash. The hash uses the name as given, so a different case can give a different
        // surface.
        s.seed = qHash(name);
    }
    return s;
}

void sun(QPainter& p, QPointF c, double r, QColor colour)
{
    // The wide faint halo goes first, the tighter one over it and the disc last, so that the
    // brightness rises toward the middle. Light reaches 3.2 times r, which a caller has to leave
    // room for.
    glow(p, c, r * 3.2, withAlpha(colour, 90), 0.1);
    glow(p, c, r * 1.7, withAlpha(shade(colour, 1.2), 200), 0.3);
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 255, 235));
    g.setColorAt(0.7, shade(colour, 1.15));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

// Lays 14 points round c at random distances and rounds them into a lump. Shape and craters come
// from the one seed, while rotation turns the outline alone: the highlight stays at the upper left
// and the craters keep their places.
void asteroid(QPainter& p, QPointF c, double r, uint32_t seed, QColor colour, double rotation)
{
    Rng rng(seed);
    QPainterPath path;
    const int pts = 14;
    std::vector<QPointF> ring;
    for (int i = 0; i < pts; ++i) {
        double a = 2 * M_PI * i / pts + qDegreesToRadians(rotation);
        double rr = r * rng.range(0.72, 1.0);
        ring.emplace_back(c.x() + std::cos(a) * rr, c.y() + std::sin(a) * rr * 0.85);
    }
    // The points serve as control points and the curve runs through the midpoints between them, so
    // there are no corners. The last step, with i = 14, bends round point 0 and ends at the
    // midpoint where the path began.
    path.moveTo((ring[0] + ring[1]) / 2);
    for (int i = 1; i <= pts; ++i) path.quadTo(ring[i % pts], (ring[i % pts] + ring[(i + 1) % pts]) / 2);
    p.save();
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.6);
    g.setColorAt(0, shade(colour, 1.35));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, shade(colour, 0.25));
    p.setPen(QPen(shade(colour, 0.3), std::max(0.6, r * 0.03)));
    p.setBrush(g);
    p.drawPath(path);
    // Set after the outline is drawn, so the stroke keeps its full width and the craters alone are
    // cut at the edge.
    p.setClipPath(path);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        QPointF q = c + QPointF(rng.range(-0.6, 0.6) * r, rng.range(-0.55, 0.55) * r);
        double cr = r * rng.range(0.08, 0.22);
        p.setBrush(withAlpha(shade(colour, 0.45), 170));
        p.drawEllipse(q, cr, cr * 0.8);
        // The lighter ellipse sits toward the lower right and the dark one after it toward the
        // upper left. What stays visible of the light one is the crater's far wall, facing the
        // light.
        p.setBrush(withAlpha(shade(colour, 1.4), 110));
        p.drawEllipse(q + QPointF(cr * 0.25, cr * 0.25), cr * 0.7, cr * 0.55);
        p.setBrush(withAlpha(shade(colour, 0.5), 150));
        p.drawEllipse(q - QPointF(cr * 0.1, cr * 0.1), cr * 0.65, cr * 0.5);
    }
    p.restore();
}

void comet(QPainter& p, QPointF head, double size, double tailAngle, QColor colour)
{
    p.save();
    p.translate(head);
    // From here the tail points along the x axis, so tailAngle is the direction the tail streams,
    // clockwise from the right.
    p.rotate(tailAngle);
    p.setPen(Qt::NoPen);
    QPainterPath tail;
    tail.moveTo(0, -size * 0.12);
    tail.quadTo(size * 1.5, -size * 0.4, size * 3.2, -size * 0.55);
    tail.quadTo(size * 2.0, 0, size * 3.2, size * 0.55);
    tail.quadTo(size * 1.5, size * 0.4, 0, size * 0.12);
    tail.closeSubpath();
    // The gradient ends at 3.2 sizes, where the tail's shape ends, so the tail fades out instead
    // of being cut off.
    QLinearGradient g = ramp(QPointF(0, 0), QPointF(size * 3.2, 0), withAlpha(colour, 220), withAlpha(colour, 90), withAlpha(colour, 0), 0.4);
    p.setBrush(g);
    p.drawPath(tail);
    QPainterPath ion;
    ion.moveTo(0, -size * 0.05);
    // The thin second tail is longer than the broad one and leans to one side of it.
    ion.lineTo(size * 4, -size * 0.25);
    ion.lineTo(size * 4, -size * 0.15);
    ion.lineTo(0, size * 0.05);
    QLinearGradient gi(0, 0, size * 4, 0);
    gi.setColorAt(0, QColor(140, 180, 255, 180));
    gi.setColorAt(1, QColor(140, 180, 255, 0));
    p.setBrush(gi);
    p.drawPath(ion);
    p.restore();
    // Drawn after restore in the caller's coordinates, over the roots of both tails.
    glow(p, head, size * 0.45, QColor(255, 255, 255, 240), 0.2);
}

// ---- craft -------------------------------------------------------------------------------

void ship(QPainter& p, QPointF c, double size, double angle, QColor hull, bool thrust)
{
    // The ship lies along the x axis with its nose to the right, from about -0.54 to 0.52 of size,
    // and angle turns it clockwise. Line widths scale with the size but have a floor, so small
    // ships keep their outlines.
    p.save();
    p.translate(c);
    p.rotate(angle);
    const double L = size, H = size * 0.32;
    QColor dark = shade(hull, 0.55), mid = shade(hull, 0.8);
    p.setPen(QPen(shade(hull, 0.35), std::max(0.5, L * 0.012)));
    if (thrust) {
        // Comes before the hull so that the engine block and nozzles cover the inner part of the
        // glow.
        glow(p, QPointF(-L * 0.52, -H * 0.22), L * 0.16, QColor(120, 190, 255, 220));
        glow(p, QPointF(-L * 0.52, H * 0.22), L * 0.16, QColor(120, 190, 255, 220));
    }
    // engine block
    QLinearGradient ge = ramp(QPointF(0, -H), QPointF(0, H), shade(hull, 1.1), mid, dark);
    p.setBrush(ge);
    p.drawRoundedRect(QRectF(-L * 0.5, -H * 0.5, L * 0.2, H), L * 0.03, L * 0.03);
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(-L * 0.54, -H * 0.34, L * 0.05, H * 0.22));
    p.drawRect(QRectF(-L * 0.54, H * 0.12, L * 0.05, H * 0.22));
    // spine and cargo pods
    p.setBrush(dark);
    p.drawRect(QRectF(-L * 0.32, -H * 0.1, L * 0.55, H * 0.2));
    const QColor pods[] = {QColor(210, 120, 40), QColor(170, 175, 185), QColor(60, 120, 170)};
    for (int i = 0; i < 3; ++i) {
        // Three pods in steps of 0.17 L, each 0.15 L wide, leave a gap of 0.02 L in which the
        // spine shows.
        QRectF pod(-L * 0.29 + i * L * 0.17, -H * 0.48, L * 0.15, H * 0.96);
        QLinearGradient gp = ramp(pod.topLeft(), pod.bottomLeft(), shade(pods[i], 1.25), pods[i], shade(pods[i], 0.5));
        p.setBrush(gp);
        p.drawRoundedRect(pod, L * 0.015, L * 0.015);
        p.setPen(QPen(shade(pods[i], 0.45), std::max(0.4, L * 0.006)));
        p.drawLine(QLineF(pod.left() + pod.width() * 0.5, pod.top() + 1, pod.left() + pod.width() * 0.5, pod.bottom() - 1));
        // Goes back to the hull's outline, since the next pod and the parts after the loop are
        // drawn with it.
        p.setPen(QPen(shade(hull, 0.35), std::max(0.5, L * 0.012)));
    }
    // command module with cockpit
    QPainterPath nose;
    nose.moveTo(L * 0.22, -H * 0.36);
    nose.lineTo(L * 0.38, -H * 0.3);
    nose.quadTo(L * 0.52, -H * 0.12, L * 0.52, 0);
    nose.quadTo(L * 0.52, H * 0.12, L * 0.38, H * 0.3);
    nose.lineTo(L * 0.22, H * 0.36);
    nose.closeSubpath();
    // The same gradient as the engine block. It depends on height alone, so the light on nose and
    // stern agrees.
    p.setBrush(ge);
    p.drawPath(nose);
    QPainterPath glass;
    glass.moveTo(L * 0.36, -H * 0.2);
    glass.quadTo(L * 0.47, -H * 0.1, L * 0.48, 0);
    glass.lineTo(L * 0.36, 0);
    glass.closeSubpath();
    QLinearGradient gg(L * 0.36, -H * 0.2, L * 0.48, 0);
    gg.setColorAt(0, QColor(190, 235, 255));
    gg.setColorAt(1, QColor(30, 80, 140));
    p.setBrush(gg);
    p.drawPath(glass);
    // antenna and fins
    p.drawLine(QLineF(L * 0.1, -H * 0.1, L * 0.05, -H * 0.75));
    p.setBrush(QColor(230, 60, 50));
    p.drawEllipse(QPointF(L * 0.05, -H * 0.75), L * 0.012 + 0.5, L * 0.012 + 0.5);
    p.setBrush(mid);
    QPolygonF fin1{QPointF(-L * 0.46, -H * 0.5), QPointF(-L * 0.36, -H * 0.5), QPointF(-L * 0.46, -H * 0.85)};
    QPolygonF fin2{QPointF(-L * 0.46, H * 0.5), QPointF(-L * 0.36, H * 0.5), QPointF(-L * 0.46, H * 0.85)};
    p.drawPolygon(fin1);
    p.drawPolygon(fin2);
    p.restore();
}

void otherShip(QPainter& p, QPointF c, double size, double angle, QColor hull)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    const double L = size;
    // The glow lies behind the notched stern and the hull then covers its front part.
    glow(p, QPointF(-L * 0.45, 0), L * 0.18, QColor(255, 160, 80, 220));
    // The outline runs from the nose along the upper side to the stern and back along the lower
    // one. The two halves mirror each other, so a change to one point needs the same change on the
    // other side.
    QPolygonF body{QPointF(L * 0.5, 0), QPointF(L * 0.1, -L * 0.12), QPointF(-L * 0.2, -L * 0.38),
                   QPointF(-L * 0.42, -L * 0.38), QPointF(-L * 0.32, -L * 0.1), QPointF(-L * 0.42, 0),
                   QPointF(-L * 0.32, L * 0.1), QPointF(-L * 0.42, L * 0.38), QPointF(-L * 0.2, L * 0.38),
                   QPointF(L * 0.1, L * 0.12)};
    QLinearGradient g = ramp(QPointF(0, -L * 0.4), QPointF(0, L * 0.4), shade(hull, 1.3), hull, shade(hull, 0.45));
    p.setPen(QPen(shade(hull, 0.3), std::max(0.5, L * 0.012)));
    p.setBrush(g);
    p.drawPolygon(body);
    p.setBrush(QColor(255, 220, 120));
    p.drawEllipse(QPointF(L * 0.18, 0), L * 0.06, L * 0.035);
    p.setPen(QPen(shade(hull, 0.5), std::max(0.4, L * 0.01)));
    p.drawLine(QLineF(-L * 0.3, -L * 0.3, L * 0.05, -L * 0.08));
    p.drawLine(QLineF(-L * 0.3, L * 0.3, L * 0.05, L * 0.08));
    p.restore();
}

// Drawn from back to front: truss and wings, spindle and dish, ring, hub, lights. angle turns just
// the ring with its joints, spokes and windows. The wings reach about 1.78 times radius to either
// side, so the station is much wider than radius suggests. Without lit the colours are dim and the
// lights stay off.
void station(QPainter& p, QPointF c, double radius, double angle, bool lit)
{
    p.save();
    p.translate(c);
    const double R = radius;
    QColor metal = lit ? QColor(200, 205, 215) : QColor(90, 92, 100);
    QPen edge(shade(metal, 0.35), std::max(0.5, R * 0.025));
    // the truss with its solar wings, behind everything
    p.setPen(edge);
    p.setBrush(shade(metal, 0.7));
    p.drawRect(QRectF(-R * 1.75, -R * 0.05, R * 3.5, R * 0.1));
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 2; ++k) {
            // The left wings take the outer edge as their start, which mirrors the right ones:
            // 1.10 to 1.42 and 1.46 to 1.78 on either side.
            QRectF wing(side > 0 ? R * (1.1 + k * 0.36) : -R * (1.42 + k * 0.36), -R * 0.5, R * 0.32, R * 1.0);
            QLinearGradient g(wing.topLeft(), wing.bottomRight());
            g.setColorAt(0, lit ? QColor(70, 110, 200) : QColor(30, 40, 70));
            g.setColorAt(1, lit ? QColor(20, 40, 120) : QColor(15, 20, 40));
            p.setBrush(g);
            p.drawRect(wing);
            p.setPen(QPen(lit ? QColor(150, 180, 240, 160) : QColor(60, 70, 90), std::max(0.4, R * 0.012)));
            for (int j = 1; j < 4; ++j) p.drawLine(QPointF(wing.left(), wing.top() + wing.height() * j / 4), QPointF(wing.right(), wing.top() + wing.height() * j / 4));
            // The panel lines changed the pen, and the next wing needs the outline again.
            p.setPen(edge);
        }
    }
    // the central spindle through the hub, with a dish on top
    QLinearGradient sg(-R * 0.12, 0, R * 0.12, 0);
    sg.setColorAt(0, shade(metal, 1.2));
    sg.setColorAt(1, shade(metal, 0.5));
    p.setBrush(sg);
    p.drawRect(QRectF(-R * 0.1, -R * 1.25, R * 0.2, R * 2.4));
    p.setBrush(shade(metal, 1.1));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. This takes the
    // lower half of the ellipse, a bowl with its flat side up.
    p.drawChord(QRectF(-R * 0.3, -R * 1.45, R * 0.6, R * 0.4), 180 * 16, 180 * 16);
    p.save();
    p.rotate(angle);
    // the habitat ring: a squashed torus made of segments
    const double rx = R, ry = R * 0.62, th = R * 0.2;
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), rx, ry);
    // A second ellipse in the same path becomes a hole, because a painter path fills by the
    // odd-even rule. The ring is thinner at top and bottom to match the squash.
    ring.addEllipse(QPointF(0, 0), rx - th, ry - th * 0.7);
    QRadialGradient g(QPointF(-R * 0.3, -R * 0.35), R * 1.5);
    g.setColorAt(0, shade(metal, 1.25));
    g.setColorAt(0.6, metal);
    g.setColorAt(1, shade(metal, 0.45));
    p.setBrush(g);
    p.setPen(edge);
    p.drawPath(ring);
    for (int i = 0; i < 12; ++i) {   // segment joints
        double a = 2 * M_PI * i / 12;
        p.drawLine(QPointF(std::cos(a) * (rx - th), std::sin(a) * (ry - th * 0.7)), QPointF(std::cos(a) * rx, std::sin(a) * ry));
    }
    // three spokes to the hub
    p.setPen(QPen(shade(metal, 0.6), std::max(0.8, R * 0.06)));
    for (int i = 0; i < 3; ++i) {
        double a = M_PI / 6 + 2 * M_PI * i / 3;
        // Spokes start inside the area of the hub, which is drawn later and hides their inner
        // ends.
        p.drawLine(QPointF(std::cos(a) * R * 0.2, std::sin(a) * R * 0.14), QPointF(std::cos(a) * (rx - th), std::sin(a) * (ry - th * 0.7)));
    }
    // windows along the ring
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(255, 225, 130) : QColor(60, 60, 50));
    for (int i = 0; i < 24; ++i) {
        // The half step puts the windows between the segment joints, two to a segment, along the
        // middle of the ring's band.
        double a = 2 * M_PI * (i + 0.5) / 24;
        p.drawEllipse(QPointF(std::cos(a) * (rx - th * 0.5), std::sin(a) * (ry - th * 0.35)), R * 0.025 + 0.3, R * 0.025 + 0.3);
    }
    p.restore();
    // hub
    QRadialGradient h(QPointF(-R * 0.06, -R * 0.06), R * 0.28);
    h.setColorAt(0, shade(metal, 1.3));
    h.setColorAt(1, shade(metal, 0.5));
    p.setBrush(h);
    p.setPen(edge);
    p.drawEllipse(QPointF(0, 0), R * 0.22, R * 0.18);
    if (lit) {
        glow(p, QPointF(0, 0), R * 0.1, QColor(120, 220, 255, 220));
        glow(p, QPointF(-R * 1.75, 0), R * 0.08 + 1, QColor(255, 60, 50, 230));
        glow(p, QPointF(R * 1.75, 0), R * 0.08 + 1, QColor(60, 255, 90, 230));
    }
    p.restore();
}

// Column and foot come first, then the deck over the column's top, then arms and dome. size is the
// full width, since the deck and arms reach half of it to each side.
void platform(QPainter& p, QPointF c, double size, QColor accent)
{
    p.save();
    p.translate(c);
    const double s = size;
    QColor metal(185, 190, 200);
    p.setPen(QPen(shade(metal, 0.35), std::max(0.5, s * 0.015)));
    // column
    QLinearGradient gc(-s * 0.08, 0, s * 0.08, 0);
    gc.setColorAt(0, shade(metal, 1.2));
    gc.setColorAt(1, shade(metal, 0.5));
    p.setBrush(gc);
    p.drawRect(QRectF(-s * 0.07, -s * 0.1, s * 0.14, s * 0.5));
    p.setBrush(shade(metal, 0.7));
    p.drawEllipse(QPointF(0, s * 0.42), s * 0.16, s * 0.06);
    // deck
    QLinearGradient gd(0, -s * 0.2, 0, 0);
    gd.setColorAt(0, shade(metal, 1.15));
    gd.setColorAt(1, shade(metal, 0.6));
    p.setBrush(gd);
    p.drawEllipse(QPointF(0, -s * 0.12), s * 0.48, s * 0.13);
    p.setBrush(accent);
    p.drawEllipse(QPointF(0, -s * 0.15), s * 0.3, s * 0.07);
    // docking arms
    p.setBrush(metal);
    p.drawRect(QRectF(-s * 0.5, -s * 0.03, s * 0.18, s * 0.05));
    p.drawRect(QRectF(s * 0.32, -s * 0.03, s * 0.18, s * 0.05));
    // dome and lights
    QRadialGradient gdome(QPointF(-s * 0.04, -s * 0.3), s * 0.18);
    gdome.setColorAt(0, QColor(220, 245, 255));
    gdome.setColorAt(1, QColor(60, 120, 170));
    p.setBrush(gdome);
    p.drawChord(QRectF(-s * 0.15, -s * 0.36, s * 0.3, s * 0.3), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    for (int i = -2; i <= 2; ++i) {
        // i % 2 is -1 for -1, which also counts as true, so the lamps run green, red, green, red,
        // green.
        p.setBrush(i % 2 ? QColor(255, 80, 60) : QColor(120, 255, 120));
        p.drawEllipse(QPointF(i * s * 0.16, -s * 0.07), s * 0.018 + 0.4, s * 0.018 + 0.4);
    }
    p.restore();
}

void canister(QPainter& p, QPointF c, double length, double tilt, double spin, QColor body, QColor band)
{
    // A cylinder seen from the side, tilted; `spin` moves the band and the label round it.
    p.save();
    p.translate(c);
    p.rotate(tilt);
    const double L = length, R = length * 0.22;
    double ph = qDegreesToRadians(spin);
    QLinearGradient g(0, -R, 0, R);
    // The bright line across the body moves between 0.15 and 0.45 of its height as the spin goes
    // round, which gives the impression of turning.
    double hl = 0.3 + 0.15 * std::sin(ph);
    g.setColorAt(0, shade(body, 0.55));
    g.setColorAt(std::clamp(hl, 0.05, 0.9), shade(body, 1.35));
    g.setColorAt(1, shade(body, 0.35));
    p.setPen(QPen(shade(body, 0.3), std::max(0.5, L * 0.015)));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(-L / 2, -R, L, 2 * R), R * 0.35, R * 0.35);
    // bands wrap round: their apparent position follows the spin
    for (int k = 0; k < 2; ++k) {
        // The two bands keep their places at 0.28 L from the middle. The spin reaches them through
        // the highlight, which has to sit at the same height as the body's.
        double x = (k ? 0.28 : -0.28) * L;
        QLinearGradient gb(0, -R, 0, R);
        gb.setColorAt(0, shade(band, 0.5));
        gb.setColorAt(std::clamp(hl, 0.05, 0.9), shade(band, 1.3));
        gb.setColorAt(1, shade(band, 0.4));
        p.setBrush(gb);
        p.drawRect(QRectF(x - L * 0.05, -R, L * 0.1, 2 * R));
    }
    // a hazard label that comes round to the front and disappears behind
    double front = std::cos(ph);
    // front is 1 when the label faces the viewer and 0 at the edge. Letting it go a little below 0
    // keeps a thin strip for a moment as the label turns away; it is gone between about 102 and
    // 258 degrees.
    if (front > -0.2) {
        double y = std::sin(ph) * R * 0.75;
        // The label flattens as it nears the edge. At spin 0 it is 0.6 R high in the middle, and
        // at 90 degrees it is 0.09 R high and 0.75 R off centre.
        double h = R * 0.6 * std::max(0.15, front);
        p.setBrush(QColor(250, 220, 40));
        p.setPen(QPen(QColor(40, 40, 40), std::max(0.4, L * 0.01)));
        p.drawRect(QRectF(-L * 0.12, y - h / 2, L * 0.24, h));
    }
    p.setBrush(shade(body, 0.7));
    p.setPen(QPen(shade(body, 0.3), std::max(0.5, L * 0.015)));
    // The end cap is drawn last because it closes the body's right end.
    p.drawEllipse(QPointF(L / 2, 0), R * 0.2, R * 0.9);
    p.restore();
}

// ---- things ------------------------------------------------------------------------------

void crate(QPainter& p, const QRectF& r, QColor colour, const std::function<void(QPainter&, const QRectF&)>& emblem)
{
    p.save();
    // The front face gives up this much in width and height to the top and right faces. A crate
    // 100 wide has a front 78 wide, set 22 down from the top.
    double d = r.width() * 0.22;   // depth offset
    QRectF front(r.left(), r.top() + d, r.width() - d, r.height() - d);
    // Top and side share their corners with the front face, so the three meet without gaps.
    QPolygonF top{front.topLeft(), QPointF(front.left() + d, r.top()), QPointF(r.right(), r.top()), front.topRight()};
    QPolygonF side{front.topRight(), QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom() - d), front.bottomRight()};
    QPen edge(shade(colour, 0.3), std::max(0.7, r.width() * 0.02));
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(shade(colour, 1.3));
    p.drawPolygon(top);
    p.setBrush(shade(colour, 0.6));
    p.drawPolygon(side);
    QLinearGradient g(front.topLeft(), front.bottomRight());
    g.setColorAt(0, shade(colour, 1.1));
    g.setColorAt(1, shade(colour, 0.8));
    p.setBrush(g);
    p.drawRect(front);
    // reinforced edges
    p.setPen(QPen(shade(colour, 0.5), std::max(0.6, r.width() * 0.035)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(front.adjusted(front.width() * 0.05, front.height() * 0.05, -front.width() * 0.05, -front.height() * 0.05));
    // The callback may be empty. It gets the middle 70% of the front face, and restore undoes
    // painter state it changes but does not restore.
    if (emblem) emblem(p, front.adjusted(front.width() * 0.15, front.height() * 0.15, -front.width() * 0.15, -front.height() * 0.15));
    p.restore();
}

void led(QPainter& p, const QRectF& r, QColor colour, double level)
{
    p.save();
    QPointF c = r.center();
    double rad = std::min(r.width(), r.height()) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(c, rad, rad);
    // An unlit lamp keeps a quarter of its colour, so red and green can still be told apart when
    // off.
    QColor on = mix(shade(colour, 0.25), colour, level);
    QRadialGradient g(c - QPointF(rad * 0.3, rad * 0.3), rad);
    g.setColorAt(0, mix(on, QColor(255, 255, 255), 0.2 + 0.6 * level));
    g.setColorAt(0.6, on);
    g.setColorAt(1, shade(on, 0.5));
    p.setBrush(g);
    p.drawEllipse(c, rad * 0.8, rad * 0.8);
    // The reflection brightens with the lamp: its alpha goes from 90 at level 0 to 210 at level 1.
    p.setBrush(QColor(255, 255, 255, int(90 + 120 * level)));
    p.drawEllipse(c - QPointF(rad * 0.28, rad * 0.3), rad * 0.22, rad * 0.16);
    p.restore();
}

void radiationSign(QPainter& p, QPointF c, double r, QColor fg, QColor bg)
{
    p.save();
    p.setPen(QPen(fg, std::max(0.8, r * 0.08)));
    p.setBrush(bg);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    QRectF outer(c.x() - r * 0.82, c.y() - r * 0.82, r * 1.64, r * 1.64);
    for (int i = 0; i < 3; ++i) {
        QPainterPath blade;
        blade.moveTo(c);
        // Here arc angles are whole degrees, anticlockwise from the right. Each blade spans 60
        // degrees, and the first runs from 60 to 120, so it points straight up.
        blade.arcTo(outer, 90 + 120 * i - 30, 60);
        blade.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(c, r * 0.26, r * 0.26);
        // Cutting a hole of 0.26 r out of the blades leaves a ring of background round the centre
        // dot of 0.16 r.
        p.drawPath(blade.subtracted(hole));
    }
    p.drawEllipse(c, r * 0.16, r * 0.16);
    p.restore();
}

void medicalCross(QPainter& p, const QRectF& r, QColor cross)
{
    p.save();
    // Both bars are one third of the shorter side thick and three thirds long, so the cross stays
    // square in a rectangle that is not.
    double t = std::min(r.width(), r.height()) / 3;
    QPointF c = r.center();
    p.setPen(Qt::NoPen);
    p.setBrush(cross);
    p.drawRect(QRectF(c.x() - t / 2, c.y() - t * 1.5, t, t * 3));
    p.drawRect(QRectF(c.x() - t * 1.5, c.y() - t / 2, t * 3, t));
    p.restore();
}

// ---- glyphs ------------------------------------------------------------------------------

void arrow(QPainter& p, QPointF from, QPointF to, QColor colour, double width)
{
    p.save();
    QLineF l(from, to);
    double head = std::max(4.0, width * 3);
    // The shaft stops where the head begins, so that its round end does not show past the tip.
    // With a length of 30 and a width of 2 the head is 6 and the shaft ends at 0.8, or 24. An
    // arrow shorter than its head keeps just a dot at from. The inner max avoids dividing by zero
    // when both points are the same.
    QLineF shaft(from, l.pointAt(std::max(0.0, 1 - head / std::max(1.0, l.length()))));
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shaft);
    double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    // The edges of the head lean 0.45 radians, about 26 degrees, to either side of the line.
    QPolygonF tip{to, to - QPointF(std::cos(a - 0.45), std::sin(a - 0.45)) * head,
                  to - QPointF(std::cos(a + 0.45), std::sin(a + 0.45)) * head};
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(tip);
    p.restore();
}

void logBook(QPainter& p, const QRectF& r, QColor cover)
{
    p.save();
    // The book is at most 1.6 times as wide as it is high and sits centred in a wider area.
    double h = r.height(), w = std::min(r.width(), h * 1.6);
    QRectF b(r.center().x() - w / 2, r.top(), w, h);
    // an open book: two pages on a cover
    p.setPen(QPen(shade(cover, 0.4), 1));
    p.setBrush(cover);
    p.drawRoundedRect(b, 1.5, 1.5);
    QRectF lp(b.left() + 1.5, b.top() + 1.5, b.width() / 2 - 2, b.height() - 3);
    QRectF rp(b.center().x() + 0.5, b.top() + 1.5, b.width() / 2 - 2, b.height() - 3);
    p.setBrush(QColor(245, 238, 215));
    p.setPen(Qt::NoPen);
    p.drawRect(lp);
    p.drawRect(rp);
    p.setPen(QPen(QColor(90, 90, 120), std::max(0.6, h * 0.05)));
    for (int i = 1; i <= 3; ++i) {
        double y = lp.top() + lp.height() * i / 4.5 + 1;
        p.drawLine(QPointF(lp.left() + 1.5, y), QPointF(lp.right() - 1.5, y));
        // The last line on the right page stops short, like the end of a paragraph.
        p.drawLine(QPointF(rp.left() + 1.5, y), QPointF(rp.right() - 1.5 - (i == 3 ? rp.width() * 0.4 : 0), y));
    }
    p.setPen(QPen(shade(cover, 0.5), 1));
    p.drawLine(QPointF(b.center().x(), b.top() + 1), QPointF(b.center().x(), b.bottom() - 1));
    p.restore();
}

void priceList(QPainter& p, const QRectF& r)
{
    p.save();
    double h = r.height();
    // The sheet's width comes from the height of r, and the symbol and the platform share what is
    // left on both sides. With r at 60 by 20 the sheet is 18 wide and each side has 21. r has to
    // be clearly wider than it is high, or there is no room for them.
    QRectF sheet(r.center().x() - h * 0.45, r.top(), h * 0.9, h);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(240, 240, 230));
    p.drawRect(sheet);
    p.setPen(QPen(QColor(60, 60, 90), std::max(0.6, h * 0.06)));
    for (int i = 0; i < 4; ++i) {
        double y = sheet.top() + sheet.height() * (i + 1) / 5.0;
        p.drawLine(QPointF(sheet.left() + 2, y), QPointF(sheet.left() + sheet.width() * 0.55, y));
        p.drawPoint(QPointF(sheet.right() - 2.5, y));
    }
    // a euro sign beside the sheet
    QFont f = sans(h * 0.8, true);
    p.setFont(f);
    p.setPen(QColor(255, 215, 70));
    p.drawText(QRectF(sheet.right() + 1, r.top(), r.right() - sheet.right(), h), Qt::AlignCenter, QString(QChar(0x20AC)));
    // The size is held to the free space at the left, so the platform does not run into the sheet.
    platform(p, QPointF(r.left() + (sheet.left() - r.left()) / 2, r.center().y()), std::min(h * 0.9, sheet.left() - r.left()));
    p.restore();
}

void idCard(QPainter& p, const QRectF& r, QColor card)
{
    p.save();
    p.setPen(QPen(shade(card, 0.4), 1));
    p.setBrush(card);
    p.drawRoundedRect(r, r.height() * 0.12, r.height() * 0.12);
    QRectF photo(r.left() + r.width() * 0.08, r.top() + r.height() * 0.15, r.width() * 0.32, r.height() * 0.7);
    p.setBrush(QColor(110, 140, 180));
    p.setPen(Qt::NoPen);
    p.drawRect(photo);
    p.setBrush(QColor(230, 190, 160));
    p.drawEllipse(QPointF(photo.center().x(), photo.top() + photo.height() * 0.38), photo.width() * 0.24, photo.height() * 0.22);
    p.setBrush(QColor(50, 60, 100));
    // The upper half of an ellipse serves as the shoulders. It ends at 0.97 of the photo's height,
    // so it stays inside the photo without a clip.
    p.drawChord(QRectF(photo.left() + photo.width() * 0.1, photo.top() + photo.height() * 0.62, photo.width() * 0.8,
                       photo.height() * 0.7), 0, 180 * 16);
    p.setPen(QPen(shade(card, 0.45), std::max(0.6, r.height() * 0.07)));
    for (int i = 0; i < 3; ++i) {
        double y = r.top() + r.height() * (0.3 + i * 0.2);
        // Each line ends 12% of the card's width before the one above, which looks like text of
        // different lengths.
        p.drawLine(QPointF(photo.right() + r.width() * 0.08, y), QPointF(r.right() - r.width() * (0.1 + 0.12 * i), y));
    }
    p.restore();
}

void wheel(QPainter& p, QPointF c, double r, QColor colour)
{
    p.save();
    p.setPen(QPen(shade(colour, 0.5), std::max(1.0, r * 0.08), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        double a = M_PI * i / 4;
        // The spokes run from the centre past the rim to 1.15 r and form the handles. Rim and hub
        // are drawn over them.
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * r * 1.15);
    }
    p.setPen(QPen(colour, std::max(1.5, r * 0.16)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.8, r * 0.8);
    p.setPen(QPen(shade(colour, 0.5), 1));
    p.setBrush(colour);
    p.drawEllipse(c, r * 0.22, r * 0.22);
    p.restore();
}

void artefactGem(QPainter& p, QPointF c, double r, QColor colour)
{
    // The glow reaches 1.6 times r, so the gem needs that much space round it.
    glow(p, c, r * 1.6, withAlpha(colour, 150));
    p.save();
    QPolygonF gem{c + QPointF(0, -r), c + QPointF(r * 0.62, -r * 0.25), c + QPointF(r * 0.42, r * 0.75),
                  c + QPointF(-r * 0.42, r * 0.75), c + QPointF(-r * 0.62, -r * 0.25)};
    QLinearGradient g = ramp(c + QPointF(-r, -r), c + QPointF(r, r), shade(colour, 1.5), colour, shade(colour, 0.45));
    p.setPen(QPen(shade(colour, 1.6), std::max(0.6, r * 0.05)));
    p.setBrush(g);
    p.drawPolygon(gem);
    p.setPen(QPen(withAlpha(shade(colour, 1.7), 200), std::max(0.5, r * 0.04)));
    // The two facet lines join corners of the outline: the top point to the middle of the base,
    // and the left shoulder to the right one. They have to follow if the outline changes.
    p.drawLine(c + QPointF(0, -r), c + QPointF(0, r * 0.75));
    p.drawLine(c + QPointF(-r * 0.62, -r * 0.25), c + QPointF(r * 0.62, -r * 0.25));
    p.restore();
    sparkle(p, c + QPointF(-r * 0.3, -r * 0.5), r * 0.5, QColor(255, 255, 255, 230));
}

void hand(QPainter& p, const QRectF& r, QColor skin)
{
    // an open palm from below, fingers up
    p.save();
    p.setPen(QPen(shade(skin, 0.5), std::max(0.7, r.height() * 0.04)));
    p.setBrush(skin);
    // Width follows the height of r, not its width, so the hand keeps its proportions in a wide
    // area.
    double w = r.height() * 1.3;
    QRectF palm(r.center().x() - w / 2, r.top() + r.height() * 0.35, w, r.height() * 0.75);
    p.drawRoundedRect(palm, w * 0.2, w * 0.2);
    for (int i = 0; i < 4; ++i) {
        double fx = palm.left() + palm.width() * (0.12 + i * 0.22);
        double fh = r.height() * (i == 1 || i == 2 ? 0.5 : 0.4);
        // The two middle fingers are longer. Each one starts above the palm and reaches 30% of its
        // length into it, so no gap shows at the joint.
        p.drawRoundedRect(QRectF(fx, palm.top() - fh * 0.7, palm.width() * 0.18, fh), w * 0.08, w * 0.08);
    }
    p.drawRoundedRect(QRectF(palm.left() - w * 0.22, palm.top() + palm.height() * 0.1, w * 0.3, palm.height() * 0.3), w * 0.1, w * 0.1);
    p.restore();
}

void wrench(QPainter& p, const QRectF& r, QColor metal)
{
    p.save();
    p.translate(r.center());
    p.rotate(-45);
    double L = std::min(r.width(), r.height()) * 1.2;
    p.setPen(QPen(shade(metal, 0.4), std::max(0.7, L * 0.03)));
    QLinearGradient g(0, -L * 0.1, 0, L * 0.1);
    g.setColorAt(0, shade(metal, 1.2));
    g.setColorAt(1, shade(metal, 0.6));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(-L * 0.35, -L * 0.06, L * 0.62, L * 0.12), L * 0.05, L * 0.05);
    QPainterPath head;
    head.addEllipse(QPointF(L * 0.33, 0), L * 0.15, L * 0.15);
    QPainterPath jaw;
    // This rectangle starts at the middle of the head and runs past its edge, so subtracting it
    // leaves an open jaw.
    jaw.addRect(QRectF(L * 0.33, -L * 0.06, L * 0.2, L * 0.12));
    p.drawPath(head.subtracted(jaw));
    // a screwdriver crossing it
    p.rotate(90);
    p.setBrush(QColor(220, 60, 40));
    p.drawRoundedRect(QRectF(-L * 0.45, -L * 0.07, L * 0.3, L * 0.14), L * 0.05, L * 0.05);
    p.setBrush(shade(metal, 0.9));
    p.drawRect(QRectF(-L * 0.15, -L * 0.025, L * 0.55, L * 0.05));
    p.restore();
}

void powerSymbol(QPainter& p, QPointF c, double r, QColor colour)
{
    glow(p, c, r * 1.3, withAlpha(colour, 90));
    p.save();
    p.setPen(QPen(colour, std::max(1.5, r * 0.2), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 120 degrees and goes 300 anticlockwise to 60, which leaves a gap of 60
    // degrees at the top for the bar.
    p.drawArc(QRectF(c.x() - r * 0.75, c.y() - r * 0.7, r * 1.5, r * 1.5), 120 * 16, 300 * 16);
    p.drawLine(c + QPointF(0, -r * 0.9), c + QPointF(0, -r * 0.1));
    p.restore();
}

// ---- frames and faces --------------------------------------------------------------------

void bevel(QPainter& p, const QRectF& r, QColor face, double width, bool pressed)
{
    p.save();
    p.setPen(Qt::NoPen);
    QColor hi = shade(face, 1.55), lo = shade(face, 0.45);
    // Light falls from the upper left, so a raised face has bright top and left edges. Swapping
    // the two colours makes the same shape look pushed in.
    if (pressed) std::swap(hi, lo);
    // Each polygon covers two sides as an L, with a slanting cut at the corners where light meets
    // dark. The face itself is not painted here; width must be less than half the shorter side.
    QPolygonF top{r.topLeft(), r.topRight(), QPointF(r.right() - width, r.top() + width),
                  QPointF(r.left() + width, r.top() + width), QPointF(r.left() + width, r.bottom() - width),
                  r.bottomLeft()};
    QPolygonF bot{r.bottomRight(), r.bottomLeft(), QPointF(r.left() + width, r.bottom() - width),
                  QPointF(r.right() - width, r.bottom() - width), QPointF(r.right() - width, r.top() + width),
                  r.topRight()};
    p.setBrush(hi);
    p.drawPolygon(top);
    p.setBrush(lo);
    p.drawPolygon(bot);
    p.restore();
}

void metalPanel(QPainter& p, const QRectF& r, QColor tint, bool screws)
{
    p.save();
    QLinearGradient g = ramp(r.topLeft(), r.bottomLeft(), shade(tint, 1.25), tint, shade(tint, 0.7));
    p.setPen(QPen(shade(tint, 0.4), 1));
    p.setBrush(g);
    p.drawRect(r);
    // brushed lines
    Rng rng(uint32_t(r.width() * 7 + r.height()));
    for (double y = r.top() + 2; y < r.bottom() - 1; y += 2) {
        // The low alpha of 40 keeps the streaks as a faint texture over the gradient.
        p.setPen(QPen(withAlpha(rng.chance(0.5) ? shade(tint, 1.3) : shade(tint, 0.8), 40), 1));
        p.drawLine(QLineF(r.left() + 1, y, r.right() - 1, y));
    }
    if (screws && r.width() > 24 && r.height() > 24) {
        // Screws are 4% of the shorter side in radius, held between 1.5 and 4, and their centres
        // lie two radii in from the corners. Panels of 24 or less in either direction get none, as
        // they would crowd the face.
        double s = std::clamp(std::min(r.width(), r.height()) * 0.04, 1.5, 4.0);
        for (QPointF q : {r.topLeft() + QPointF(s * 2, s * 2), r.topRight() + QPointF(-s * 2, s * 2),
                          r.bottomLeft() + QPointF(s * 2, -s * 2), r.bottomRight() + QPointF(-s * 2, -s * 2)}) {
            QRadialGradient sg(q - QPointF(s * 0.3, s * 0.3), s);
            sg.setColorAt(0, shade(tint, 1.5));
            sg.setColorAt(1, shade(tint, 0.5));
            p.setPen(QPen(shade(tint, 0.35), 0.6));
            p.setBrush(sg);
            p.drawEllipse(q, s, s);
            p.drawLine(QLineF(q - QPointF(s * 0.6, -s * 0.6), q + QPointF(s * 0.6, -s * 0.6)));
        }
    }
    p.restore();
}

// bezel is the frame's thickness outside screen, so the caller leaves that much room round it. The
// screen area itself is filled with near-black, so its content has to be drawn after this call.
void monitorBezel(QPainter& p, const QRectF& screen, double bezel, QColor tint)
{
    p.save();
    QRectF outer = screen.adjusted(-bezel, -bezel, bezel, bezel);
    QLinearGradient g(outer.topLeft(), outer.bottomRight());
    g.setColorAt(0, shade(tint, 1.4));
    g.setColorAt(1, shade(tint, 0.6));
    p.setPen(QPen(shade(tint, 0.3), 1));
    p.setBrush(g);
    p.drawRoundedRect(outer, bezel * 0.8, bezel * 0.8);
    p.setBrush(QColor(5, 8, 12));
    p.setPen(QPen(shade(tint, 0.25), 1));
    p.drawRect(screen.adjusted(-1, -1, 1, 1));
    p.restore();
}

// Builds a button face with words: gradient, sheen, bevel, then the text at the largest size that
// fits between the edges.
QImage wordFace(QSize size, const QString& words, QColor letters, QColor face, const QFont& font)
{
    return paint(size, face, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, shade(face, 1.2));
        g.setColorAt(0.45, face);
        // The two close stops at 0.45 and 0.55 make a quick step across the middle, which reads as
        // a shiny surface.
        g.setColorAt(0.55, shade(face, 0.85));
        g.setColorAt(1, shade(face, 0.6));
        p.fillRect(r, g);
        // a soft sheen across the upper half
        QLinearGradient sheen(0, 0, 0, size.height() * 0.5);
        sheen.setColorAt(0, QColor(255, 255, 255, 40));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(2, 2, size.width() - 4, size.height() * 0.45), sheen);
        double bw = std::clamp(size.height() * 0.08, 1.5, 3.0);
        bevel(p, r, face, bw);
        QRectF inner = r.adjusted(bw + 3, bw + 1, -bw - 3, -bw - 1);
        // A font with no family, or with the application's default one, counts as not chosen and
        // is replaced by the bold sans. Passing QFont() is therefore enough to get the usual
        // lettering.
        QFont f = font.family().isEmpty() || font.family() == QFont().family() ? sans(10, true) : font;
        // A face 24 high has a bevel of 1.92 and an inner height of 18.16, so the search starts at
        // about 14.2 pixels. 22 is the upper limit on tall faces.
        f = fitFont(f, words, inner, std::min(inner.height() * 0.78, 22.0));
        outlinedText(p, inner, Qt::AlignCenter, words, f, letters, shade(face, 0.3), 1.3);
    });
}

// The same kind of face for a drawn symbol. glyph gets the area inside the bevel with 2 pixels to
// spare; it is not clipped, so it should keep within that rectangle.
QImage glyphFace(QSize size, QColor face, const std::function<void(QPainter&, const QRectF&)>& glyph)
{
    return paint(size, face, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        QLinearGradient g = ramp(QPointF(0, 0), QPointF(0, size.height()), shade(face, 1.3), face, shade(face, 0.65));
        p.fillRect(r, g);
        double bw = std::clamp(std::min(size.width(), size.height()) * 0.08, 1.5, 3.0);
        bevel(p, r, face, bw);
        glyph(p, r.adjusted(bw + 2, bw + 2, -bw - 2, -bw - 2));
    });
}

// ---- people ------------------------------------------------------------------------------

void portrait(QPainter& p, const QRectF& r, const FaceParams& f)
{
    // Paints the face from back to front, since later parts hide the joins of earlier ones: long
    // hair, clothes, neck, ears, head, beard, features, front hair, glasses. The measures below
    // are shared by all of these steps, so changing one moves everything that hangs on it.
    p.save();
    p.setClipRect(r);
    // backdrop
    QRadialGradient bg(r.center() - QPointF(0, r.height() * 0.15), r.width() * 0.9);
    bg.setColorAt(0, shade(f.background, 1.35));
    bg.setColorAt(1, shade(f.background, 0.55));
    p.fillRect(r, bg);

    // From here on coordinates start at the top left of r. The clip set above stays where it was.
    p.translate(r.topLeft());
    const double W = r.width(), H = r.height();
    // The smaller of the width and 86% of the height, so that the head fits in both wide and tall
    // frames. A frame of 100 by 100 gives 86.
    const double u = std::min(W, H * 0.86);   // face scale
    const double cx = W / 2 + f.headTurn * u * 0.04;
    // headW is half the width of the head. In a 100 by 100 frame with faceWidth 1 it is 25.8 and
    // headH is 34.4, the head starts at 14, the eyes sit at about 46.7 and the chin ends near
    // 76.6.
    const double headW = u * 0.30 * f.faceWidth, headH = u * 0.40;
    const double headTop = H * 0.14, headCY = headTop + headH;
    const double eyeY = headCY - headH * 0.05;
    QColor skin = f.skin, skinDark = shade(f.skin, 0.72), skinLight = shade(f.skin, 1.12);
    // Grey sets in above an age of 0.55 and reaches its limit of 85% at 0.975, so some of the
    // original colour remains.
    QColor hair = mix(f.hair, QColor(200, 200, 205), std::clamp((f.age - 0.55) * 2.0, 0.0, 0.85));
    QPen outline(shade(skin, 0.45), std::max(0.7, u * 0.006));

    // hair behind the head (long styles)
    p.setPen(Qt::NoPen);
    if (f.hairStyle == 2 || f.hairStyle == 8 || f.hairStyle == 4) {
        QPainterPath back;
        // Where the hair ends: style 2 falls to 82% of the picture's height, 8 stops a little
        // below the jaw's widest part and 4 higher still. Style 4 is also wider, to carry the
        // curls added at the end.
        double len = f.hairStyle == 2 ? H * 0.82 : f.hairStyle == 8 ? headCY + headH * 0.55 : headCY + headH * 0.35;
        double wide = f.hairStyle == 4 ? 1.5 : 1.22;
        back.moveTo(cx - headW * wide, headCY - headH * 0.3);
        back.quadTo(cx - headW * (wide + 0.1), len, cx - headW * 0.7, len);
        back.lineTo(cx + headW * 0.7, len);
        back.quadTo(cx + headW * (wide + 0.1), len, cx + headW * wide, headCY - headH * 0.3);
        back.quadTo(cx + headW * wide, headTop - headH * 0.25, cx, headTop - headH * (f.hairStyle == 4 ? 0.35 : 0.12));
        back.quadTo(cx - headW * wide, headTop - headH * 0.25, cx - headW * wide, headCY - headH * 0.3);
        QLinearGradient hg(0, headTop, 0, len);
        hg.setColorAt(0, shade(hair, 1.1));
        hg.setColorAt(1, shade(hair, 0.6));
        p.setBrush(hg);
        p.drawPath(back);
    }

    // shoulders and clothes
    const double shY = headCY + headH * 0.95;
    QPainterPath body;
    // The path begins and ends outside the frame, so that the outline along the bottom and the
    // sides is clipped away.
    body.moveTo(-W * 0.05, H + 2);
    body.cubicTo(0, shY + H * 0.05, cx - u * 0.48, shY - H * 0.02, cx - u * 0.12, shY - H * 0.04);
    body.lineTo(cx + u * 0.12, shY - H * 0.04);
    body.cubicTo(cx + u * 0.48, shY - H * 0.02, W, shY + H * 0.05, W * 1.05, H + 2);
    body.closeSubpath();
    // Uniform 2 is a white coat. The clothes colour then appears further down, as a strip between
    // the lapels.
    QColor cloth = f.uniform == 2 ? QColor(235, 238, 240) : f.clothes;
    QLinearGradient cg(0, shY, 0, H);
    cg.setColorAt(0, shade(cloth, 1.15));
    cg.setColorAt(1, shade(cloth, 0.6));
    p.setBrush(cg);
    p.setPen(QPen(shade(cloth, 0.4), std::max(0.7, u * 0.006)));
    p.drawPath(body);

    // neck
    QPainterPath neck;
    neck.moveTo(cx - headW * 0.42, headCY + headH * 0.5);
    // The neck runs from inside the head to below the shoulder line. The head, drawn later, covers
    // its upper end.
    neck.lineTo(cx - headW * 0.46, shY + H * 0.02);
    neck.quadTo(cx, shY + H * 0.09, cx + headW * 0.46, shY + H * 0.02);
    neck.lineTo(cx + headW * 0.42, headCY + headH * 0.5);
    neck.closeSubpath();
    QLinearGradient ng = ramp(QPointF(cx - headW * 0.5, 0), QPointF(cx + headW * 0.5, 0), skinDark, skin, shade(skin, 0.8));
    p.setBrush(ng);
    p.setPen(outline);
    p.drawPath(neck);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(shade(skin, 0.55), 120));
    // The shadow the chin throws on the neck; the head then hides its upper part.
    p.drawEllipse(QPointF(cx, headCY + headH * 0.72), headW * 0.45, headH * 0.12);

    // collar and uniform details
    p.setPen(QPen(shade(cloth, 0.4), std::max(0.7, u * 0.006)));
    if (f.uniform == 1) {
        p.setBrush(shade(cloth, 0.75));
        QPolygonF l{QPointF(cx - headW * 0.5, shY - H * 0.01), QPointF(cx, shY + H * 0.1), QPointF(cx - headW * 0.2, shY + H * 0.14),
                    QPointF(cx - headW * 0.85, shY + H * 0.03)};
        QPolygonF rr{QPointF(cx + headW * 0.5, shY - H * 0.01), QPointF(cx, shY + H * 0.1), QPointF(cx + headW * 0.2, shY + H * 0.14),
                     QPointF(cx + headW * 0.85, shY + H * 0.03)};
        p.drawPolygon(l);
        p.drawPolygon(rr);
        p.setBrush(f.badge);
        p.setPen(QPen(shade(f.badge, 0.5), std::max(0.5, u * 0.005)));
        QPointF b(cx + u * 0.26, shY + H * 0.12);
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points at steps of 36 degrees, alternately at full and 0.4 radius, make a
            // five-pointed star. Starting at -π/2 puts one point at the top.
            double a = -M_PI / 2 + i * M_PI / 5, rr2 = (i % 2 ? 0.4 : 1.0) * u * 0.035;
            star << b + QPointF(std::cos(a) * rr2, std::sin(a) * rr2);
        }
        p.drawPolygon(star);
        p.setBrush(shade(cloth, 1.4));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(cx - u * 0.34, shY + H * 0.11, u * 0.1, u * 0.015));
        p.drawRect(QRectF(cx - u * 0.34, shY + H * 0.125, u * 0.1, u * 0.015));
    } else if (f.uniform == 2) {
        p.setBrush(QColor(200, 205, 210));
        QPolygonF l{QPointF(cx - headW * 0.5, shY - H * 0.01), QPointF(cx - headW * 0.05, H), QPointF(cx - headW * 0.4, H),
                    QPointF(cx - headW * 1.0, shY + H * 0.05)};
        QPolygonF rr{QPointF(cx + headW * 0.5, shY - H * 0.01), QPointF(cx + headW * 0.05, H), QPointF(cx + headW * 0.4, H),
                     QPointF(cx + headW * 1.0, shY + H * 0.05)};
        p.drawPolygon(l);
        p.drawPolygon(rr);
        p.setBrush(f.clothes);
        // Longer than the frame on purpose; the clip cuts it at the bottom edge.
        p.drawRect(QRectF(cx - headW * 0.05, shY + H * 0.06, headW * 0.1, H));
    } else if (f.uniform == 3) {
        p.setBrush(QColor(240, 240, 240));
        QPolygonF shirt{QPointF(cx - headW * 0.45, shY), QPointF(cx + headW * 0.45, shY), QPointF(cx, H)};
        p.drawPolygon(shirt);
        p.setBrush(f.badge);
        QPolygonF tie{QPointF(cx - u * 0.02, shY + H * 0.04), QPointF(cx + u * 0.02, shY + H * 0.04),
                      QPointF(cx + u * 0.035, H), QPointF(cx - u * 0.035, H)};
        p.drawPolygon(tie);
    } else {
        p.setBrush(shade(cloth, 0.8));
        // Any other uniform value gets a plain round neckline, the lower half of an ellipse.
        p.drawChord(QRectF(cx - headW * 0.6, shY - H * 0.05, headW * 1.2, H * 0.13), 180 * 16, 180 * 16);
    }

    // ears
    p.setPen(outline);
    p.setBrush(shade(skin, 0.92));
    // Centred almost on the edge of the head, which is drawn afterwards and hides the inner half.
    p.drawEllipse(QPointF(cx - headW * 0.98, eyeY + headH * 0.12), headW * 0.13, headH * 0.17);
    p.drawEllipse(QPointF(cx + headW * 0.98, eyeY + headH * 0.12), headW * 0.13, headH * 0.17);

    // head
    QPainterPath head;
    // jaw moves the control points beside the chin: 0 gives a narrow chin at 0.45 of headW and 1 a
    // broad one at 0.8. The beard shapes use the same value so that they follow the jaw.
    double jawW = headW * (0.45 + 0.35 * f.jaw);
    head.moveTo(cx, headTop);
    head.cubicTo(cx + headW * 1.05, headTop, cx + headW * 1.05, headCY - headH * 0.1, cx + headW, headCY + headH * 0.05);
    head.cubicTo(cx + headW * 0.95, headCY + headH * 0.45, cx + jawW, headCY + headH * 0.75, cx, headCY + headH * 0.82);
    head.cubicTo(cx - jawW, headCY + headH * 0.75, cx - headW * 0.95, headCY + headH * 0.45, cx - headW, headCY + headH * 0.05);
    head.cubicTo(cx - headW * 1.05, headCY - headH * 0.1, cx - headW * 1.05, headTop, cx, headTop);
    QRadialGradient hg(QPointF(cx - headW * 0.25, eyeY - headH * 0.05), headW * 1.5);
    hg.setColorAt(0, skinLight);
    hg.setColorAt(0.55, skin);
    hg.setColorAt(1, skinDark);
    p.setBrush(hg);
    p.drawPath(head);

    // cheeks
    p.setPen(Qt::NoPen);
    QColor blush = withAlpha(QColor(220, 90, 90), f.female ? 55 : 25);
    for (int s = -1; s <= 1; s += 2) {
        QRadialGradient bl(QPointF(cx + s * headW * 0.55, eyeY + headH * 0.35), headW * 0.3);
        bl.setColorAt(0, blush);
        bl.setColorAt(1, withAlpha(blush, 0));
        p.setBrush(bl);
        p.drawEllipse(QPointF(cx + s * headW * 0.55, eyeY + headH * 0.35), headW * 0.3, headW * 0.3);
    }

    // stubble or beard under the features
    if (f.beard == 4 || f.beard == 2) {
        QPainterPath chin;
        chin.moveTo(cx - headW * 0.95, headCY + headH * 0.05);
        // This lower edge repeats the curve of the head, so stubble ends exactly at the jaw. If
        // the head's shape changes, this has to change with it.
        chin.cubicTo(cx - headW * 0.95, headCY + headH * 0.45, cx - jawW, headCY + headH * 0.75, cx, headCY + headH * 0.82);
        chin.cubicTo(cx + jawW, headCY + headH * 0.75, cx + headW * 0.95, headCY + headH * 0.45, cx + headW * 0.95, headCY + headH * 0.05);
        chin.quadTo(cx + headW * 0.6, headCY + headH * 0.5, cx, headCY + headH * 0.42);
        chin.quadTo(cx - headW * 0.6, headCY + headH * 0.5, cx - headW * 0.95, headCY + headH * 0.05);
        if (f.beard == 2) {
            // A full beard replaces the stubble shape with a larger one. It reaches 1.02 headH
            // below the centre, past the chin at 0.82.
            chin = QPainterPath();
            chin.moveTo(cx - headW * 1.0, headCY - headH * 0.05);
            chin.cubicTo(cx - headW * 1.0, headCY + headH * 0.6, cx - jawW * 1.1, headCY + headH * 0.98, cx, headCY + headH * 1.02);
            chin.cubicTo(cx + jawW * 1.1, headCY + headH * 0.98, cx + headW * 1.0, headCY + headH * 0.6, cx + headW * 1.0, headCY - headH * 0.05);
            chin.quadTo(cx + headW * 0.7, headCY + headH * 0.35, cx, headCY + headH * 0.3);
            chin.quadTo(cx - headW * 0.7, headCY + headH * 0.35, cx - headW * 1.0, headCY - headH * 0.05);
        }
        // Stubble is a thin tint that lets the skin through, while a beard is nearly the plain
        // hair colour.
        p.setBrush(f.beard == 4 ? withAlpha(hair, 70) : shade(hair, 0.95));
        p.drawPath(chin);
    }

    // eyes
    const double eyeDX = headW * 0.42 * f.eyeSpacing;
    const double eyeW = headW * 0.2, eyeH = headH * 0.075;
    for (int s = -1; s <= 1; s += 2) {
        // Turning the head moves the eyes a little, the nose tip more and the irises further
        // within the eyes. The different amounts give the impression of depth.
        QPointF e(cx + s * eyeDX + f.headTurn * headW * 0.05, eyeY);
        // socket shadow
        QRadialGradient sg(e, eyeW * 1.6);
        sg.setColorAt(0, withAlpha(shade(skin, 0.6), 70));
        sg.setColorAt(1, withAlpha(shade(skin, 0.6), 0));
        p.setBrush(sg);
        p.drawEllipse(e, eyeW * 1.6, eyeH * 2.6);
        QPainterPath almond;
        almond.moveTo(e.x() - eyeW, e.y());
        // A curve rises half as far as its control point, so the eye opens 0.95 eyeH upward and
        // 0.65 downward.
        almond.quadTo(e.x(), e.y() - eyeH * 1.9, e.x() + eyeW, e.y());
        almond.quadTo(e.x(), e.y() + eyeH * 1.3, e.x() - eyeW, e.y());
        p.setBrush(QColor(245, 243, 238));
        p.drawPath(almond);
        p.save();
        // The iris is taller than the opening of the eye. Clipping to the eye's shape lets the
        // lids cut it off at top and bottom.
        p.setClipPath(almond);
        QRadialGradient ig(e, eyeH * 1.3);
        ig.setColorAt(0, shade(f.eyes, 0.7));
        ig.setColorAt(0.6, f.eyes);
        ig.setColorAt(1, shade(f.eyes, 0.5));
        p.setBrush(ig);
        QPointF iris = e + QPointF(f.headTurn * eyeW * 0.25, -eyeH * 0.1);
        p.drawEllipse(iris, eyeH * 1.25, eyeH * 1.25);
        p.setBrush(QColor(15, 12, 10));
        p.drawEllipse(iris, eyeH * 0.55, eyeH * 0.55);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(iris + QPointF(-eyeH * 0.4, -eyeH * 0.45), eyeH * 0.28, eyeH * 0.28);
        // Drops the clip, or the lid, lashes and brow that follow would be cut to the inside of
        // the eye.
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(35, 25, 20), std::max(0.8, u * 0.008), Qt::SolidLine, Qt::RoundCap));
        QPainterPath lid;
        lid.moveTo(e.x() - eyeW * 1.05, e.y() + eyeH * 0.1);
        lid.quadTo(e.x(), e.y() - eyeH * 1.95, e.x() + eyeW * 1.05, e.y() - eyeH * 0.1);
        p.drawPath(lid);
        if (f.female) {   // lashes
            for (int k = 0; k < 3; ++k) {
                double t = 0.55 + k * 0.2;
                // s points away from the nose, so the lashes fan outward on both sides, and the
                // outer ones start lower to follow the lid.
                QPointF a(e.x() + s * eyeW * t, e.y() - eyeH * (1.2 - t * 0.9));
                p.drawLine(a, a + QPointF(s * eyeW * 0.22, -eyeH * 0.5));
            }
        }
        if (f.age > 0.5) {   // crow's feet and bags
            // The lines fade in with age: alpha is 16 just above 0.5 and 96 at 1.
            p.setPen(QPen(withAlpha(shade(skin, 0.5), int(160 * (f.age - 0.4))), std::max(0.5, u * 0.004)));
            p.drawLine(QPointF(e.x() + s * eyeW * 1.2, e.y()), QPointF(e.x() + s * eyeW * 1.6, e.y() - eyeH * 0.5));
            p.drawLine(QPointF(e.x() + s * eyeW * 1.2, e.y() + eyeH * 0.4), QPointF(e.x() + s * eyeW * 1.6, e.y() + eyeH * 0.9));
            p.drawArc(QRectF(e.x() - eyeW * 0.8, e.y() + eyeH * 0.6, eyeW * 1.6, eyeH * 1.6), 200 * 16, 140 * 16);
        }
        // eyebrow
        p.setPen(Qt::NoPen);
        p.setBrush(shade(hair, 0.85));
        QPainterPath brow;
        double bw = eyeH * 0.55 * f.browWeight * (f.female ? 0.7 : 1.0);
        double by = e.y() - eyeH * 2.6;
        // s mirrors the brow, which starts at the nose side and tapers outward. browWeight scales
        // the thickness alone.
        brow.moveTo(e.x() - s * eyeW * 1.1, by + eyeH * 0.5);
        brow.quadTo(e.x(), by - eyeH * 0.8, e.x() + s * eyeW * 1.2, by + eyeH * 0.3);
        brow.lineTo(e.x() + s * eyeW * 1.2, by + eyeH * 0.3 + bw * 0.6);
        brow.quadTo(e.x(), by - eyeH * 0.8 + bw * 1.6, e.x() - s * eyeW * 1.1, by + eyeH * 0.5 + bw * 1.4);
        brow.closeSubpath();
        p.drawPath(brow);
    }

    // nose
    {
        double nl = headH * 0.28 * f.nose, nw = headW * 0.16 * f.nose;
        QPointF tip(cx + f.headTurn * headW * 0.08, eyeY + nl);
        p.setPen(QPen(withAlpha(shade(skin, 0.55), 170), std::max(0.7, u * 0.006), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath bridge;
        bridge.moveTo(cx - headW * 0.08, eyeY - eyeH);
        bridge.quadTo(cx - headW * 0.1, tip.y() - nl * 0.4, tip.x() - nw * 0.9, tip.y());
        p.drawPath(bridge);
        // From 200 degrees over 140 is the lower side of the ellipse, the underside of the nose.
        p.drawArc(QRectF(tip.x() - nw, tip.y() - nw * 0.6, nw * 2, nw * 1.2), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(shade(skin, 0.4), 150));
        p.drawEllipse(QPointF(tip.x() - nw * 0.45, tip.y() + nw * 0.15), nw * 0.22, nw * 0.14);
        p.drawEllipse(QPointF(tip.x() + nw * 0.45, tip.y() + nw * 0.15), nw * 0.22, nw * 0.14);
        p.setBrush(withAlpha(skinLight, 120));
        p.drawEllipse(QPointF(tip.x(), tip.y() - nw * 0.2), nw * 0.35, nw * 0.25);
    }

    // moustache / goatee / full beard over the mouth area
    if (f.beard == 1 || f.beard == 2 || f.beard == 3) {
        p.setPen(Qt::NoPen);
        // Code 1 is a moustache alone, 2 adds it to the full beard and 3 to a goatee. The lips are
        // drawn after this and stay visible.
        p.setBrush(shade(hair, 0.9));
        double my = eyeY + headH * 0.43;
        QPainterPath m;
        m.moveTo(cx - headW * 0.32, my + headH * 0.05);
        m.quadTo(cx - headW * 0.2, my - headH * 0.07, cx, my - headH * 0.04);
        m.quadTo(cx + headW * 0.2, my - headH * 0.07, cx + headW * 0.32, my + headH * 0.05);
        m.quadTo(cx, my + headH * 0.01, cx - headW * 0.32, my + headH * 0.05);
        p.drawPath(m);
        if (f.beard == 3) {
            // The goatee is a crescent on the chin, hanging from 0.55 headH below the head's
            // centre.
            QPainterPath g;
            g.moveTo(cx - headW * 0.2, headCY + headH * 0.55);
            g.quadTo(cx, headCY + headH * 0.95, cx + headW * 0.2, headCY + headH * 0.55);
            g.quadTo(cx, headCY + headH * 0.62, cx - headW * 0.2, headCY + headH * 0.55);
            p.drawPath(g);
        }
    }

    // mouth
    {
        double my = eyeY + headH * 0.5;
        double mw = headW * 0.3 * f.mouthWidth;
        // Raises the corners of the mouth and lowers its middle. At 0 the line is straight, and a
        // negative value turns the corners down.
        double sm = f.smile * headH * 0.05;
        QColor lip = f.female ? QColor(185, 60, 75) : mix(shade(skin, 0.7), QColor(160, 80, 80), 0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(lip);
        QPainterPath lips;
        lips.moveTo(cx - mw, my - sm);
        lips.quadTo(cx - mw * 0.4, my - headH * 0.045, cx, my - headH * 0.025);
        lips.quadTo(cx + mw * 0.4, my - headH * 0.045, cx + mw, my - sm);
        lips.quadTo(cx, my + headH * 0.065 + sm * 0.5, cx - mw, my - sm);
        p.drawPath(lips);
        p.setPen(QPen(shade(lip, 0.45), std::max(0.7, u * 0.006), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath line;
        line.moveTo(cx - mw * 1.02, my - sm * 1.1);
        line.quadTo(cx, my + sm * 1.3, cx + mw * 1.02, my - sm * 1.1);
        p.drawPath(line);
        if (f.smile > 0.55) {   // teeth
            // Teeth need an open smile. They follow the line of the mouth but stop at 0.75 of its
            // width, inside the corners.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 250, 245));
            QPainterPath teeth;
            teeth.moveTo(cx - mw * 0.75, my - sm * 0.6);
            teeth.quadTo(cx, my + sm * 1.1, cx + mw * 0.75, my - sm * 0.6);
            teeth.quadTo(cx, my + sm * 0.1, cx - mw * 0.75, my - sm * 0.6);
            p.drawPath(teeth);
        }
        if (f.age > 0.45) {   // smile lines
            p.setPen(QPen(withAlpha(shade(skin, 0.55), int(150 * (f.age - 0.3))), std::max(0.6, u * 0.005)));
            // The two arcs mirror each other: 100 to 210 degrees on the left side, -30 to 80 on
            // the right.
            p.drawArc(QRectF(cx - mw * 1.9, my - headH * 0.25, mw * 1.0, headH * 0.35), 100 * 16, 110 * 16);
            p.drawArc(QRectF(cx + mw * 0.9, my - headH * 0.25, mw * 1.0, headH * 0.35), -30 * 16, 110 * 16);
        }
    }

    // hair in front
    p.setPen(Qt::NoPen);
    QLinearGradient hfg(0, headTop - headH * 0.2, 0, eyeY);
    hfg.setColorAt(0, shade(hair, 1.2));
    hfg.setColorAt(1, shade(hair, 0.8));
    p.setBrush(hfg);
    // Builds the hair on top of the head. depth is how far the hairline comes down the forehead,
    // in parts of headH. sideDown is how far above eye level the sides end, so a negative value
    // carries them below the eyes. volume pushes the outline away from the skull.
    auto cap = [&](double depth, double sideDown, double volume) {
        QPainterPath h;
        h.moveTo(cx - headW * 1.02, eyeY - headH * sideDown);
        h.cubicTo(cx - headW * (1.1 + volume), headTop - headH * (0.15 + volume * 0.5), cx - headW * 0.3, headTop - headH * (0.22 + volume * 0.6),
                  cx + headW * 0.1, headTop - headH * (0.18 + volume * 0.6));
        h.cubicTo(cx + headW * (1.1 + volume), headTop - headH * (0.15 + volume * 0.5), cx + headW * (1.1 + volume * 0.5), eyeY - headH * sideDown - headH * 0.1,
                  cx + headW * 1.02, eyeY - headH * sideDown);
        // The hairline is deeper at the right than at the left, which gives the hair a slight
        // sweep to one side.
        h.quadTo(cx + headW * 0.7, headTop + headH * depth, cx + headW * 0.1, headTop + headH * depth * 1.1);
        h.quadTo(cx - headW * 0.6, headTop + headH * depth * 0.7, cx - headW * 1.02, eyeY - headH * sideDown);
        return h;
    };
    switch (f.hairStyle) {
    case 0: {   // bald: a fringe of hair at the sides
        p.setBrush(withAlpha(hair, 220));
        // A bald head gets no cap, just two patches above the ears and a soft highlight on the
        // scalp.
        p.drawEllipse(QPointF(cx - headW * 0.95, eyeY - headH * 0.05), headW * 0.14, headH * 0.2);
        p.drawEllipse(QPointF(cx + headW * 0.95, eyeY - headH * 0.05), headW * 0.14, headH * 0.2);
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawEllipse(QPointF(cx - headW * 0.25, headTop + headH * 0.2), headW * 0.3, headH * 0.12);
        break;
    }
    case 1: p.drawPath(cap(0.32, 0.25, 0.08)); break;
    case 6: p.drawPath(cap(0.22, 0.3, 0.0)); break;
    case 7: {
        QPainterPath h = cap(0.3, 0.22, 0.1);
        p.drawPath(h);
        p.setPen(QPen(shade(hair, 0.6), std::max(0.7, u * 0.006)));
        // The parting is a darker line over the finished cap.
        p.drawLine(QPointF(cx - headW * 0.35, headTop - headH * 0.1), QPointF(cx - headW * 0.45, headTop + headH * 0.25));
        break;
    }
    case 2:
    case 8: {
        // The sides come down past the eyes here and join the curtains drawn next. Style 2 carries
        // these further down than 8.
        QPainterPath h = cap(0.35, -0.2, 0.15);
        p.drawPath(h);
        // side curtains that frame the face
        QPainterPath l;
        l.moveTo(cx - headW * 1.05, eyeY - headH * 0.3);
        l.quadTo(cx - headW * 1.15, eyeY + headH * 0.6, cx - headW * 0.9, headCY + headH * (f.hairStyle == 2 ? 1.0 : 0.6));
        l.lineTo(cx - headW * 0.78, eyeY);
        l.closeSubpath();
        // Reflects about the middle of the face: x becomes 2 × cx - x, so with cx at 50 a point at
        // 30 goes to 70.
        QTransform mirror(-1, 0, 0, 1, 2 * cx, 0);
        p.drawPath(l);
        p.drawPath(mirror.map(l));
        break;
    }
    case 3: {
        p.drawPath(cap(0.26, 0.2, 0.1));
        // The bun sits centred above the top of the head.
        p.drawEllipse(QPointF(cx, headTop - headH * 0.22), headW * 0.38, headH * 0.2);
        break;
    }
    case 4: {
        // Seeded from the two colours, so the curls of a given face come out the same each time.
        Rng rng(uint32_t(hair.rgb()) ^ uint32_t(skin.rgb()));
        p.drawPath(cap(0.28, 0.1, 0.35));
        for (int i = 0; i < 28; ++i) {
            // Goes from π to 2π, which is the upper half of the circle because y points down. The
            // 28 curls overlap into a rim from ear to ear.
            double a = M_PI + M_PI * i / 27.0;
            QPointF q(cx + std::cos(a) * headW * 1.25, headTop + headH * 0.35 + std::sin(a) * headH * 0.75);
            p.setBrush(shade(hair, rng.range(0.75, 1.25)));
            p.drawEllipse(q, headW * 0.2, headW * 0.2);
        }
        break;
    }
    case 5: {
        p.drawPath(cap(0.28, 0.15, 0.08));
        // The tail starts at the back of the head on the right and tapers to a point near the jaw.
        QPainterPath tail;
        tail.moveTo(cx + headW * 0.8, headTop + headH * 0.2);
        tail.quadTo(cx + headW * 1.6, headCY, cx + headW * 1.2, headCY + headH * 0.9);
        tail.quadTo(cx + headW * 1.25, headCY, cx + headW * 0.7, headTop + headH * 0.4);
        p.drawPath(tail);
        break;
    }
    // A style number without a case of its own still gets short hair.
    default: p.drawPath(cap(0.3, 0.25, 0.05)); break;
    }

    if (f.glasses) {
        p.setPen(QPen(QColor(30, 30, 35), std::max(1.0, u * 0.012)));
        p.setBrush(QColor(200, 230, 255, 40));
        for (int s = -1; s <= 1; s += 2) {
            // Works out the eye's centre just as the eyes do. The two lines must change together,
            // or the lenses slip off the eyes.
            QPointF e(cx + s * eyeDX + f.headTurn * headW * 0.05, eyeY);
            p.drawRoundedRect(QRectF(e.x() - eyeW * 1.35, e.y() - eyeH * 2.0, eyeW * 2.7, eyeH * 3.6), eyeH, eyeH);
        }
        p.drawLine(QPointF(cx - eyeDX + eyeW * 1.35, eyeY - eyeH * 0.6), QPointF(cx + eyeDX - eyeW * 1.35, eyeY - eyeH * 0.6));
        p.drawLine(QPointF(cx - eyeDX - eyeW * 1.35, eyeY - eyeH * 0.8), QPointF(cx - headW * 0.98, eyeY - eyeH * 0.4));
        p.drawLine(QPointF(cx + eyeDX + eyeW * 1.35, eyeY - eyeH * 0.8), QPointF(cx + headW * 0.98, eyeY - eyeH * 0.4));
    }
    if (f.age > 0.6) {   // forehead lines
        // Drawn after the hair. The lines start faintly at 0.6, with an alpha of 13, and reach 65
        // at age 1.
        p.setPen(QPen(withAlpha(shade(skin, 0.55), int(130 * (f.age - 0.5))), std::max(0.5, u * 0.004)));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 2; ++k)
            p.drawArc(QRectF(cx - headW * 0.45, eyeY - headH * (0.55 - k * 0.07), headW * 0.9, headH * 0.2), 30 * 16, 120 * 16);
    }
    p.restore();
}

QImage portraitImage(QSize size, const FaceParams& f)
{
    // The portrait fills the whole frame with its backdrop, so the black is covered.
    return paint(size, Qt::black, [&](QPainter& p) { portrait(p, QRectF(0, 0, size.width(), size.height()), f); });
}

// ---- the flight screen's info image -------------------------------------------------------

QImage effectPicture(uint32_t seed, QColor tint, const QString& caption,
                     const std::function<void(QPainter&, QPointF)>& draw)
{
    const QSize size(85, 86);
    // The seed places the stars and gas, so effects with different seeds differ even before draw
    // adds its part.
    return paint(size, Qt::black, [&](QPainter& p) {
        const QRectF r(0, 0, size.width(), size.height());
        deepSpace(p, r, seed, shade(tint, 0.5), QColor(20, 30, 70), 0.3, 7);
        // draw gets a point near the middle, one pixel below centre. It runs before the caption
        // and the frame, which stay on top of whatever it paints.
        draw(p, QPointF(42.5, 44));
        if (!caption.isEmpty())
            outlinedText(p, QRectF(0, r.bottom() - 15, r.width(), 14), Qt::AlignCenter, caption, sans(9, true),
                         mix(tint, Qt::white, 0.5), Qt::black, 1.5);
        p.setPen(QPen(withAlpha(tint, 160), 1));
        p.setBrush(Qt::NoBrush);
        // Half a pixel inward puts the one-pixel line right on the outermost row and column.
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

PlanetStyle rockyStyle(QColor base, double dark, double light, uint32_t seed, bool craters) {
    PlanetStyle s;
    s.base = base;
    // dark and light are factors for shade, so dark belongs below 1 and light above it.
    s.dark = shade(base, dark);
    s.light = shade(base, light);
    s.craters = craters;
    s.seed = seed;
    return s;
}

void addEffectPictures(std::span<const EffectPicture> effects) {
    // The size given here has to match the one effectPicture paints. The lambda takes its own copy
    // of e, so it does not depend on the span once this returns. The id doubles as the seed, which
    // gives each effect its own sky.
    for (const EffectPicture& e : effects)
        addPicture(e.id, media::PictureKind::Bitmap, QSize(85, 86), [e] {
            return effectPicture(uint32_t(e.id), e.tint, QString::fromUtf8(e.caption), e.draw);
        });
}

// ---- animation strips --------------------------------------------------------------------

QImage strip3x3(QSize cell, const std::function<void(QPainter&, const QRectF&, int)>& drawFrame)
{
    return paint(QSize(cell.width() * 3, cell.height() * 3), Qt::black, [&](QPainter& p) {
        for (int i = 0; i < 9; ++i) {
            // Frames run left to right and then down: frame 5 is column 2, row 1, so with cells of
            // 40 by 30 it starts at (80, 30). drawFrame works in coordinates of the whole strip
            // and has to use r's position.
            QRectF r((i % 3) * cell.width(), (i / 3) * cell.height(), cell.width(), cell.height());
            p.save();
            // Keeps a frame from painting over its neighbours. The save and restore round it also
            // keep one frame's painter settings from reaching the next.
            p.setClipRect(r);
            drawFrame(p, r, i);
            p.restore();
        }
    });
}

}  // namespace art
