// Pictures of the ship's 22 modules (Nave.Imagem), shown by the station's shipyard and the repair
// screen: each module drawn as the equipment it is, on a workshop backdrop with its name below.
#include "media/art/ArtKit.h"
#include "media/art/Drawings.h"
#include "media/art/db_art.h"

#include <cmath>
#include <vector>

namespace art {

namespace {

// Draws the ship's modules, either as framed cards or bare into a rectangle the caller chooses.
// The table in modules() ties a key to a caption, an accent colour and a drawing function;
// registration turns each row into a picture whose function runs moduleCard, while
// shipModuleAccent and drawShipModule look the row up by key. Drawing functions get a painter and
// an area and may leave pen, brush and font changed, so both callers wrap them in save and
// restore. Shared parts such as metalBox and solarWing also leave their pen and brush behind.
const QSize kModule(146, 142);
using Draw = std::function<void(QPainter&, const QRectF&)>;

// The common card: bench backdrop, the module drawn in `area`, a caption strip with its name.
QImage moduleCard(const QString& caption, QColor accent, const Draw& draw)
{
    // Works in layers: backdrop, grid, light, module, caption strip, frame. The strip comes after
    // the module on purpose, since it covers whatever a drawing lets run below y = 120. The
    // callback refers to the parameters of moduleCard and must not outlive the call.
    return paint(kModule, Qt::black, [&](QPainter& p) {
        const QRectF all(0, 0, kModule.width(), kModule.height());
        QLinearGradient bg(0, 0, 0, all.height());
        bg.setColorAt(0, QColor(34, 40, 52));
        bg.setColorAt(1, QColor(12, 14, 20));
        p.fillRect(all, bg);
        p.setPen(QPen(QColor(70, 90, 120, 60), 1));
        // Grid lines stop 22 above the bottom, where the caption strip begins. Starting at 6 with
        // steps of 14 gives ten vertical lines (6 to 132) and nine horizontal ones (6 to 118).
        for (int x = 6; x < all.width(); x += 14) p.drawLine(QPointF(x, 0), QPointF(x, all.height() - 22));
        for (int y = 6; y < all.height() - 22; y += 14) p.drawLine(QPointF(0, y), QPointF(all.width(), y));
        // A faint light in the module's own colour, centred at 42% of the height because the strip
        // takes the lowest part of the card. It goes under the module, so it tints only the
        // backdrop.
        glow(p, QPointF(all.center().x(), all.height() * 0.42), all.width() * 0.5, withAlpha(accent, 50), 0.2);
        // Measures 130 by 108 and ends at y = 114, six units above the strip. The drawings mix
        // fractions of this size with fixed pixel offsets, so a very different area changes their
        // proportions.
        const QRectF area(8, 6, all.width() - 16, all.height() - 34);
        p.save();
        // Some drawings rotate, clip or change the font. The save before and the restore after
        // keep this away from the strip and the frame.
        draw(p, area);
        p.restore();
        const QRectF strip(0, all.height() - 22, all.width(), 22);
        QLinearGradient sg(strip.topLeft(), strip.bottomLeft());
        sg.setColorAt(0, shade(accent, 0.7));
        sg.setColorAt(1, shade(accent, 0.35));
        p.fillRect(strip, sg);
        p.setPen(QPen(shade(accent, 1.3), 1));
        p.drawLine(strip.topLeft(), strip.topRight());
        // The font is fitted to a box of 140 by 20, slightly lower than the box in which the text
        // is drawn. That leaves room for the dark outline around letters of a long caption such as
        // "CPU1 - Processador Central".
        outlinedText(p, strip.adjusted(3, 0, -3, 0), Qt::AlignCenter, caption,
                     fitFont(narrow(13, true), caption, strip.adjusted(3, 1, -3, -1), 13), QColor(245, 245, 235),
                     QColor(0, 0, 0, 200), 2);
        p.setPen(QPen(QColor(110, 120, 140), 1));
        p.setBrush(Qt::NoBrush);
        // The half-unit inset puts the one-unit pen on pixel centres, so the line is sharp and
        // lies wholly inside the image. Being last, it also runs over the ends of the strip.
        p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

// The common body of most equipment here: a rounded box lit from the upper left. It sets pen and
// brush and does not put them back, so code after it has to choose its own before drawing more
// shapes. fillRect with a colour is not affected.
void metalBox(QPainter& p, const QRectF& r, QColor c, double radius = 4)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, shade(c, 1.35));
    g.setColorAt(0.5, c);
    g.setColorAt(1, shade(c, 0.5));
    p.setPen(QPen(shade(c, 0.35), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// A processor chip: package, pins, die with a symbol of its job.
void chip(QPainter& p, const QRectF& area, QColor die, const QString& label, const Draw& symbol)
{
    // The package is a square on the shorter side of the area: 108 * 0.78 = 84.2 on a card. The
    // rest is room for pins of a fixed 6 units, which stay inside the area only while its shorter
    // side is at least about 55.
    const double s = std::min(area.width(), area.height()) * 0.78;
    const QRectF body(area.center().x() - s / 2, area.center().y() - s / 2, s, s);
    p.setPen(QPen(QColor(200, 170, 90), 2));
    for (int i = 0; i < 7; ++i) {
        // Seven pins at 14%, 26%, ... 86% of the side, so the middle one sits at 50% and the
        // margins are equal. t places the pins of the top and bottom rows, u those of the left and
        // right ones.
        const double t = body.left() + s * (0.14 + i * 0.12);
        const double u = body.top() + s * (0.14 + i * 0.12);
        p.drawLine(QPointF(t, body.top() - 6), QPointF(t, body.top()));
        p.drawLine(QPointF(t, body.bottom()), QPointF(t, body.bottom() + 6));
        p.drawLine(QPointF(body.left() - 6, u), QPointF(body.left(), u));
        p.drawLine(QPointF(body.right(), u), QPointF(body.right() + 6, u));
    }
    // Painted after the pins, so the box covers their inner ends and they seem to come out of the
    // package.
    metalBox(p, body, QColor(50, 54, 60), 5);
    // The die takes 64% of the width but only 52% of the height. Its lower inset is 30% instead of
    // 18% to leave space for the label.
    const QRectF core = body.adjusted(s * 0.18, s * 0.18, -s * 0.18, -s * 0.3);
    QLinearGradient dg(core.topLeft(), core.bottomRight());
    dg.setColorAt(0, shade(die, 1.4));
    dg.setColorAt(1, shade(die, 0.6));
    p.setPen(QPen(shade(die, 1.6), 1));
    p.setBrush(dg);
    p.drawRect(core);
    p.save();
    // The symbol is told only the die rectangle (about 54 by 44 on a card) and draws relative to
    // it. Save and restore around it keep its pens and brushes from reaching the label.
    symbol(p, core);
    p.restore();
    p.setPen(QColor(230, 230, 230));
    p.setFont(sans(s * 0.13, true));
    // The label's box is exactly the free strip between the lower edge of the die and that of the
    // package, so it follows if the inset of the die is changed.
    p.drawText(QRectF(body.left(), core.bottom(), s, body.bottom() - core.bottom()), Qt::AlignCenter, label);
}

void tank(QPainter& p, const QRectF& r, QColor c, const QString& formula, QColor fluid, double level)
{
    // A corner radius of 45% of the width, close to the possible half, turns the box into a vessel
    // with almost round ends: 25.2 on a tank 56 wide.
    metalBox(p, r, c, r.width() * 0.45);
    const QRectF glass(r.center().x() - r.width() * 0.12, r.top() + r.height() * 0.14, r.width() * 0.24, r.height() * 0.72);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(20, 24, 30));
    p.drawRoundedRect(glass, 3, 3);
    // level is a share from 0 to 1 and is not clamped. The column is measured up from the bottom
    // with a margin of 2 on each side: with a glass 74.9 high, level 0.8 gives 56.7 of the usable
    // 70.9. A value above 1 would rise out of the glass.
    const QRectF fill(glass.left() + 2, glass.bottom() - (glass.height() - 4) * level - 2, glass.width() - 4,
                      (glass.height() - 4) * level);
    p.setPen(Qt::NoPen);
    p.setBrush(fluid);
    p.drawRoundedRect(fill, 2, 2);
    p.setPen(QPen(shade(c, 0.4), 1.5));
    // Two straps at 22% and 78% of the height. They come after the gauge and so pass in front of
    // it, like bands around the whole tank.
    for (double f : {0.22, 0.78}) p.drawLine(QPointF(r.left() + 2, r.top() + r.height() * f), QPointF(r.right() - 2, r.top() + r.height() * f));
    // The box ends at 38% of the width, which is where the gauge begins (50% less 12%), so formula
    // and glass share an edge without overlapping. The font grows with the tank's width.
    outlinedText(p, QRectF(r.left(), r.top() + r.height() * 0.35, r.width() * 0.38, r.height() * 0.3), Qt::AlignCenter, formula,
                 sans(r.width() * 0.17, true), QColor(250, 250, 250), QColor(0, 0, 0, 180), 1.5);
}

void solarWing(QPainter& p, const QRectF& r, int cols, int rows)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(60, 100, 200));
    g.setColorAt(1, QColor(16, 30, 90));
    p.setPen(QPen(QColor(170, 180, 200), 1));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 180, 240, 150), 0.8));
    // Starts at 1 because the border already draws the outer edges: 4 columns need 3 inner lines.
    // The product with the width is a double before the division, so no fraction is lost.
    for (int i = 1; i < cols; ++i) p.drawLine(QPointF(r.left() + r.width() * i / cols, r.top()), QPointF(r.left() + r.width() * i / cols, r.bottom()));
    for (int j = 1; j < rows; ++j) p.drawLine(QPointF(r.left(), r.top() + r.height() * j / rows), QPointF(r.right(), r.top() + r.height() * j / rows));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 50));
    // A triangle of pale, mostly transparent white in the upper left corner, drawn over the cell
    // lines so that it reads as a reflection on the glass.
    QPolygonF shine{r.topLeft(), QPointF(r.left() + r.width() * 0.4, r.top()), QPointF(r.left(), r.top() + r.height() * 0.5)};
    p.drawPolygon(shine);
}

void crystal(QPainter& p, QPointF base, double h, double angle, QColor c)
{
    p.save();
    // With the origin moved to the base, the shape can be written as if it stood upright, and the
    // turn is about its foot. Up is negative y. A positive angle leans the crystal to the right.
    p.translate(base);
    p.rotate(angle);
    QPolygonF poly{QPointF(-h * 0.16, 0), QPointF(-h * 0.18, -h * 0.7), QPointF(0, -h), QPointF(h * 0.18, -h * 0.7),
                   QPointF(h * 0.16, 0)};
    // The gradient is given in the turned coordinates, from side to side, so the bright edge stays
    // on the crystal's left face at any angle.
    QLinearGradient g(-h * 0.2, 0, h * 0.2, 0);
    g.setColorAt(0, shade(c, 1.5));
    g.setColorAt(0.5, c);
    g.setColorAt(1, shade(c, 0.5));
    p.setPen(QPen(shade(c, 1.7), 0.8));
    p.setBrush(g);
    p.drawPolygon(poly);
    p.restore();
}

void flask(QPainter& p, QPointF bottom, double h, QColor liquid)
{
    QPainterPath f;
    const double w = h * 0.8;
    // The outline is left open at the neck: the pen then draws no line across the mouth, while the
    // fill closes the shape by itself. The base is as wide as 80% of the height.
    f.moveTo(bottom.x() - h * 0.08, bottom.y() - h);
    f.lineTo(bottom.x() - h * 0.08, bottom.y() - h * 0.62);
    f.lineTo(bottom.x() - w / 2, bottom.y());
    f.lineTo(bottom.x() + w / 2, bottom.y());
    f.lineTo(bottom.x() + h * 0.08, bottom.y() - h * 0.62);
    f.lineTo(bottom.x() + h * 0.08, bottom.y() - h);
    QPainterPath liquidPath;
    // The liquid narrows upwards with the glass. At 22% of the height the wall is about 0.287 h
    // from the middle and the liquid 0.272 h, so for a flask 40 high it stays half a unit inside.
    // Changing the neck or the width means checking this again.
    liquidPath.moveTo(bottom.x() - w * 0.34, bottom.y() - h * 0.22);
    liquidPath.lineTo(bottom.x() - w / 2 + 1, bottom.y() - 1);
    liquidPath.lineTo(bottom.x() + w / 2 - 1, bottom.y() - 1);
    liquidPath.lineTo(bottom.x() + w * 0.34, bottom.y() - h * 0.22);
    liquidPath.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(liquid);
    p.drawPath(liquidPath);
    p.setPen(QPen(QColor(220, 235, 245), 1.4));
    p.setBrush(QColor(200, 230, 255, 40));
    // Glass over liquid: the brush is nearly transparent, so the liquid keeps its colour and only
    // gains a slight tint.
    p.drawPath(f);
    glow(p, QPointF(bottom.x(), bottom.y() - h * 0.12), h * 0.35, withAlpha(liquid, 120));
}

void drawCpu1(QPainter& p, const QRectF& a)
{
    chip(p, a, QColor(40, 120, 200), QStringLiteral("CPU1"), [](QPainter& q, const QRectF& d) {
        // the central processor: a star of buses from the core to every system
        q.setPen(QPen(QColor(190, 240, 255), 1.2));
        const QPointF c = d.center();
        for (int i = 0; i < 8; ++i) {
            // i / 4 of pi gives steps of 45 degrees, eight spokes in all. i has to be multiplied
            // by M_PI first, as written, because i / 4 alone would be an integer division.
            const double ang = M_PI * i / 4;
            // Separate factors for width and height put the ends on an ellipse that fits the die,
            // which is wider than it is high.
            const QPointF e = c + QPointF(std::cos(ang) * d.width() * 0.42, std::sin(ang) * d.height() * 0.42);
            q.drawLine(c, e);
            q.setBrush(QColor(190, 240, 255));
            q.drawEllipse(e, 1.6, 1.6);
        }
        // The light is painted last and hides the point where the eight lines meet.
        glow(q, c, d.width() * 0.22, QColor(210, 250, 255));
    });
}

void drawCpu2(QPainter& p, const QRectF& a)
{
    chip(p, a, QColor(30, 140, 90), QStringLiteral("CPU2"), [](QPainter& q, const QRectF& d) {
        // navigation: a compass rose
        const QPointF c = d.center();
        // The shorter side decides the radius, so the rose stays round on the oblong die: about
        // 18.4 on a card.
        const double r = std::min(d.width(), d.height()) * 0.42;
        q.setPen(QPen(QColor(200, 255, 210), 1));
        q.setBrush(Qt::NoBrush);
        q.drawEllipse(c, r, r);
        QPolygonF needle{c + QPointF(0, -r), c + QPointF(r * 0.22, 0), c + QPointF(0, r), c + QPointF(-r * 0.22, 0)};
        q.setBrush(QColor(230, 255, 230));
        q.drawPolygon(needle);
        QPolygonF cross{c + QPointF(-r, 0), c + QPointF(0, -r * 0.22), c + QPointF(r, 0), c + QPointF(0, r * 0.22)};
        q.setBrush(QColor(120, 200, 140));
        q.drawPolygon(cross);
        q.setBrush(QColor(240, 80, 60));
        // The red north half has to follow the crosswise diamond, which would otherwise cover its
        // base. The southern half of the needle keeps the pale colour from before.
        q.drawPolygon(QPolygonF{c + QPointF(0, -r), c + QPointF(r * 0.22, 0), c + QPointF(-r * 0.22, 0)});
    });
}

void drawCpu3(QPainter& p, const QRectF& a)
{
    chip(p, a, QColor(130, 60, 170), QStringLiteral("CPU3"), [](QPainter& q, const QRectF& d) {
        // communication: a mast sending waves
        const QPointF base(d.center().x(), d.bottom() - 3);
        q.setPen(QPen(QColor(250, 220, 255), 1.6));
        q.drawLine(base, base + QPointF(0, -d.height() * 0.55));
        // Both legs end at the top of the mast, at 55% of the die's height, which makes a narrow
        // tripod. The waves start a little higher, at 60%, so they stand clear of it.
        q.drawLine(base + QPointF(-d.width() * 0.16, 0), base + QPointF(0, -d.height() * 0.55));
        q.drawLine(base + QPointF(d.width() * 0.16, 0), base + QPointF(0, -d.height() * 0.55));
        const QPointF tip = base + QPointF(0, -d.height() * 0.6);
        q.setBrush(Qt::NoBrush);
        for (int i = 1; i <= 3; ++i) {
            const double r = d.width() * 0.12 * i;
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. From
            // 30 through 120 degrees ends at 150, so the waves are centred on straight up. Their
            // radii are 12%, 24% and 36% of the die's width.
            q.drawArc(QRectF(tip.x() - r, tip.y() - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
        }
        glow(q, tip, 4, QColor(255, 200, 255));
    });
}

void drawDsm(QPainter& p, const QRectF& a)
{
    // supplementary mineral store: an open bin heaped with ore and crystals
    const QRectF bin(a.left() + a.width() * 0.12, a.top() + a.height() * 0.42, a.width() * 0.76, a.height() * 0.52);
    // The nine rocks are spread from 12% to 92% of the bin's width, every second one 4 lower for
    // an uneven heap. Their centres lie near the rim, and the bin painted later covers their lower
    // halves.
    for (int i = 0; i < 9; ++i)
        asteroid(p, QPointF(bin.left() + bin.width() * (0.12 + 0.1 * i), bin.top() + (i % 2) * 4), bin.width() * 0.08, 40 + i,
                 QColor(120 + 10 * (i % 3), 100, 80), i * 30);
    // The three crystals lean outwards from the middle: -14, 6 and 24 degrees. Their feet are 4 to
    // 6 below the rim, so they too have to be drawn before the bin that hides them.
    crystal(p, QPointF(bin.center().x() - 12, bin.top() + 4), a.height() * 0.36, -14, QColor(90, 200, 230));
    crystal(p, QPointF(bin.center().x() + 4, bin.top() + 6), a.height() * 0.44, 6, QColor(170, 110, 230));
    crystal(p, QPointF(bin.center().x() + 22, bin.top() + 5), a.height() * 0.3, 24, QColor(240, 190, 70));
    metalBox(p, bin, QColor(120, 110, 90), 3);
    p.setPen(QPen(QColor(240, 200, 40), 3));
    for (int i = 0; i < 6; ++i) {
        // Steps of a sixth of the bin's width, 16.5 on a card, starting 6 from the left. The last
        // stripe ends at about 96 of 98.8 and so stays on the bin.
        const double x = bin.left() + 6 + i * bin.width() / 6;
        p.drawLine(QPointF(x, bin.bottom() - 12), QPointF(x + 8, bin.bottom() - 4));
    }
    p.setPen(QColor(20, 20, 20));
    p.setFont(sans(12, true));
    p.drawText(bin.adjusted(0, 4, 0, -14), Qt::AlignCenter, QStringLiteral("DSM"));
}

void drawEps(QPainter& p, const QRectF& a)
{
    // solar-energy store: a bank of cells charged by the sun
    sun(p, QPointF(a.right() - 18, a.top() + 16), 11);
    for (int i = 0; i < 3; ++i) {
        // Each cell is 22% of the width and the next starts after 27%, which leaves a gap of 6.5
        // on a card. The cells begin at 36% of the height to keep the sun and the bolt above them.
        const QRectF cell(a.left() + 10 + i * a.width() * 0.27, a.top() + a.height() * 0.36, a.width() * 0.22, a.height() * 0.58);
        metalBox(p, cell, QColor(60, 70, 80), 3);
        p.fillRect(QRectF(cell.center().x() - 4, cell.top() - 4, 8, 4), QColor(190, 190, 190));
        for (int k = 0; k < 4; ++k) {
            // Counted from the bottom: k = 0 is the lowest bar. A quarter of the inner height is
            // the step, and the bar is 3 shorter, which makes the gap between bars.
            const QRectF bar(cell.left() + 4, cell.bottom() - 6 - (k + 1) * (cell.height() - 12) / 4.0 + 2, cell.width() - 8,
                             (cell.height() - 12) / 4.0 - 3);
            // The comparison i == 2 counts as 1 when true, so the first two cells light 3 of 4
            // bars and the last one only 2. The subtraction is done before the less-than.
            p.fillRect(bar, k < 3 - (i == 2) ? QColor(90, 230, 90) : QColor(40, 60, 40));
        }
    }
    // Given in fixed offsets from the upper left corner, so the bolt does not grow with the area.
    // On a card its point reaches a few units into the first cell, and it is drawn last to lie in
    // front.
    QPolygonF bolt{QPointF(a.left() + 26, a.top() + 2), QPointF(a.left() + 14, a.top() + 24), QPointF(a.left() + 24, a.top() + 24),
                   QPointF(a.left() + 16, a.top() + 44), QPointF(a.left() + 36, a.top() + 16), QPointF(a.left() + 26, a.top() + 16)};
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(255, 220, 40));
    p.drawPolygon(bolt);
}

void drawIa(QPainter& p, const QRectF& a)
{
    // artificial intelligence: a luminous net of neurons in the shape of a brain
    const QPointF c = a.center() + QPointF(0, 2);
    const double rx = a.width() * 0.4, ry = a.height() * 0.4;
    QPainterPath brain;
    brain.addEllipse(c, rx, ry);
    QRadialGradient g(c, rx);
    g.setColorAt(0, QColor(60, 40, 120));
    g.setColorAt(1, QColor(20, 10, 50));
    p.setPen(QPen(QColor(160, 120, 255), 1.5));
    p.setBrush(g);
    p.drawPath(brain);
    p.drawLine(QPointF(c.x(), c.y() - ry), QPointF(c.x(), c.y() + ry));
    // The fixed seed makes the net the same on each call. The result also depends on the order in
    // which numbers are drawn, so one more call to rng in the loop would move the nodes that
    // follow.
    Rng rng(77);
    std::vector<QPointF> nodes;
    for (int i = 0; i < 22; ++i) {
        // The square root spreads the nodes evenly over the surface; without it they would crowd
        // at the centre. The factor 0.85 keeps them off the outline.
        const double t = rng.uniform() * 2 * M_PI, r = std::sqrt(rng.uniform()) * 0.85;
        nodes.push_back(c + QPointF(std::cos(t) * rx * r, std::sin(t) * ry * r));
    }
    p.setPen(QPen(QColor(140, 220, 255, 170), 0.9));
    // j starts after i, so each pair is tested once: 231 pairs for 22 nodes. Only those closer
    // than 0.45 rx, about 23 on a card, are joined. The lines come before the glows, which then
    // cover their ends.
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j)
            if (QLineF(nodes[i], nodes[j]).length() < rx * 0.45) p.drawLine(nodes[i], nodes[j]);
    for (const QPointF& n : nodes) glow(p, n, 3.2, QColor(190, 240, 255));
    p.setPen(QColor(240, 230, 255));
    p.setFont(sans(13, true));
    p.drawText(QRectF(c.x() - rx, c.y() + ry * 0.25, 2 * rx, ry * 0.6), Qt::AlignCenter, QStringLiteral("IA"));
}

void drawLpe(QPainter& p, const QRectF& a)
{
    // extractor production line: a conveyor carrying drill-nosed extractors out of a press
    const double beltY = a.top() + a.height() * 0.72;
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(70, 70, 76));
    p.drawRoundedRect(QRectF(a.left(), beltY, a.width(), 12), 6, 6);
    for (int i = 0; i < 8; ++i) {
        p.setBrush(QColor(150, 150, 156));
        // Dividing by 7 for eight rollers puts the first 6 from the left end and the last 6 from
        // the right, where the rounded ends of the belt have their centres.
        p.drawEllipse(QPointF(a.left() + 6 + i * (a.width() - 12) / 7, beltY + 6), 4, 4);
    }
    metalBox(p, QRectF(a.left() + 2, a.top() + 8, a.width() * 0.32, beltY - a.top() - 8), QColor(150, 120, 50), 2);
    // The dark opening is drawn on top of the press and ends on the belt, with the glow inside it,
    // so the extractors seem to come out of a hot interior.
    p.fillRect(QRectF(a.left() + 8, beltY - 18, a.width() * 0.2, 18), QColor(20, 20, 20));
    glow(p, QPointF(a.left() + 8 + a.width() * 0.1, beltY - 8), 8, QColor(255, 140, 40));
    for (int i = 0; i < 3; ++i) {
        const double x = a.left() + a.width() * (0.46 + i * 0.19);
        QPolygonF drone{QPointF(x - 8, beltY), QPointF(x - 8, beltY - 14), QPointF(x, beltY - 26), QPointF(x + 8, beltY - 14),
                        QPointF(x + 8, beltY)};
        p.setPen(QPen(QColor(40, 40, 40), 1));
        // Gradients use the painter's coordinates, not those of the shape, so it is built anew at
        // each extractor's x. A single one outside the loop would shade only one of them properly.
        QLinearGradient g(x - 8, 0, x + 8, 0);
        g.setColorAt(0, QColor(230, 230, 235));
        g.setColorAt(1, QColor(120, 125, 135));
        p.setBrush(g);
        p.drawPolygon(drone);
        p.setBrush(QColor(230, 120, 30));
        p.drawRect(QRectF(x - 8, beltY - 10, 16, 3));
    }
    p.setPen(QPen(QColor(240, 200, 60), 2));
    // The arrow shows the direction of travel, away from the press. Its two short strokes end at
    // the same point as the shaft.
    p.drawLine(QPointF(a.left() + a.width() * 0.36, a.top() + 14), QPointF(a.right() - 4, a.top() + 14));
    p.drawLine(QPointF(a.right() - 10, a.top() + 8), QPointF(a.right() - 4, a.top() + 14));
    p.drawLine(QPointF(a.right() - 10, a.top() + 20), QPointF(a.right() - 4, a.top() + 14));
}

void drawLaser(QPainter& p, const QRectF& a)
{
    // the four laser cannons on a turret ring, two of them firing
    const QPointF c(a.left() + a.width() * 0.36, a.bottom() - 16);
    for (int i = 0; i < 4; ++i) {
        const double ang = -70 + i * 22;
        p.save();
        // Every barrel has its own pivot, 12 further right than the one before, and turns there.
        // The angles are -70, -48, -26 and -4 degrees; negative turns raise the muzzle because y
        // grows downwards.
        p.translate(c + QPointF(-18 + i * 12, 0));
        p.rotate(ang);
        metalBox(p, QRectF(0, -3.5, a.width() * 0.5, 7), QColor(150, 155, 165), 2);
        p.fillRect(QRectF(a.width() * 0.5, -2, 5, 4), QColor(200, 40, 40));
        // The first and third barrels fire. The beam is drawn twice, wide red and then thin and
        // pale, for a hot core.
        if (i % 2 == 0) {
            p.setPen(QPen(QColor(255, 60, 60, 220), 2.5));
            // At 1.6 times the width the beam ends 208 from its pivot on a card, longer than the
            // card's diagonal of 204, so its end never shows there. It leaves the area, and a
            // caller that needs it kept inside has to clip.
            p.drawLine(QPointF(a.width() * 0.5 + 5, 0), QPointF(a.width() * 1.6, 0));
            p.setPen(QPen(QColor(255, 230, 230), 0.8));
            p.drawLine(QPointF(a.width() * 0.5 + 5, 0), QPointF(a.width() * 1.6, 0));
        }
        p.restore();
    }
    // Covers the roots of the four barrels, so it has to come after the loop.
    metalBox(p, QRectF(c.x() - 30, c.y() - 6, 60, 20), QColor(90, 95, 105), 6);
    asteroid(p, QPointF(a.right() - 14, a.top() + 14), 10, 5, QColor(120, 100, 90));
    glow(p, QPointF(a.right() - 18, a.top() + 18), 10, QColor(255, 170, 80));
}

void drawMedicina(QPainter& p, const QRectF& a)
{
    // medical module: a bed under a scanner arch, the red cross above
    const QRectF bed(a.left() + 10, a.bottom() - 30, a.width() - 20, 12);
    metalBox(p, bed, QColor(220, 226, 232), 3);
    p.fillRect(QRectF(bed.left() + 4, bed.top() - 5, 22, 6), QColor(240, 240, 250));
    p.setPen(QPen(QColor(90, 100, 110), 3));
    p.drawLine(QPointF(bed.left() + 10, bed.bottom()), QPointF(bed.left() + 10, a.bottom() - 4));
    p.drawLine(QPointF(bed.right() - 10, bed.bottom()), QPointF(bed.right() - 10, a.bottom() - 4));
    QPainterPath arch;
    arch.moveTo(bed.left() + 30, bed.top());
    // Starts at the left end of the ellipse, where moveTo already stands, so no joining line
    // appears. The sweep is negative, clockwise, and so goes over the top; a positive one would
    // pass under the bed.
    arch.arcTo(QRectF(bed.left() + 30, bed.top() - 50, bed.width() - 50, 100), 180, -180);
    p.setPen(QPen(QColor(180, 190, 205), 7));
    // Without this the half ellipse would be filled with the brush left by metalBox, hiding the
    // backdrop under the arch.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    p.setPen(QPen(QColor(90, 220, 255, 160), 1.5));
    for (int i = 0; i < 5; ++i) {
        // On a card the five rays lie at x = 60 to 96, evenly about the arch's middle at 78. At
        // the outer ones the arch is 40 high, which leaves room for rays of 36.
        const double x = bed.left() + 42 + i * 9;
        p.drawLine(QPointF(x, bed.top() - 36), QPointF(x, bed.top() - 2));
    }
    medicalCross(p, QRectF(a.center().x() - 15, a.top() + 2, 30, 30));
}

void drawNatureza(QPainter& p, const QRectF& a)
{
    // nature module: a glass dome over grass, trees and a pond
    const QRectF dome(a.left() + 6, a.top() + 6, a.width() - 12, (a.height() - 10) * 1.6);
    p.save();
    QPainterPath clip;
    clip.addEllipse(dome);
    // Holds sky, grass and trees within the glass. It replaces any clip the caller had set, and
    // the restore further down brings that one back, so the block between must stay paired.
    p.setClipPath(clip);
    QLinearGradient sky(0, dome.top(), 0, a.bottom());
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(210, 235, 250));
    p.fillRect(dome, sky);
    p.fillRect(QRectF(dome.left(), a.bottom() - 30, dome.width(), 40), QColor(70, 150, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 200));
    p.drawEllipse(QRectF(a.center().x() + 6, a.bottom() - 22, 36, 10));
    for (int i = 0; i < 3; ++i) {
        // Three trees 26 apart, the middle one 4 higher to look further back. The crowns have no
        // outline because the pen was switched off before the pond.
        const double x = a.left() + 26 + i * 26, y = a.bottom() - 26 - (i % 2) * 4;
        p.fillRect(QRectF(x - 2, y - 14, 4, 16), QColor(100, 70, 40));
        p.setBrush(QColor(40 + i * 20, 120 + i * 10, 50));
        p.drawEllipse(QPointF(x, y - 22), 12, 14);
    }
    p.restore();
    p.setPen(QPen(QColor(220, 240, 255, 200), 2));
    p.setBrush(QColor(255, 255, 255, 20));
    // Drawn after the clip is gone, or the outer half of the line would be cut off. The angles
    // from 0 to 180 degrees take the upper half of the same ellipse.
    p.drawChord(dome, 0, 180 * 16);
    p.setPen(QPen(QColor(200, 220, 240, 120), 1));
    // Each rib keeps the dome's height and loses a quarter of its width in turn (three quarters,
    // half, one quarter), which looks like ribs running round a sphere.
    for (int i = 1; i < 4; ++i) p.drawArc(dome.adjusted(dome.width() * i / 8, 0, -dome.width() * i / 8, 0), 0, 180 * 16);
    metalBox(p, QRectF(a.left() + 2, a.bottom() - 6, a.width() - 4, 6), QColor(130, 135, 145), 2);
}

void drawRecreativo(QPainter& p, const QRectF& a)
{
    // recreation module: a screen with a game, a ball and music
    const QRectF screen(a.left() + 14, a.top() + 6, a.width() * 0.62, a.height() * 0.5);
    monitorBezel(p, screen, 5);
    QLinearGradient sg(screen.topLeft(), screen.bottomLeft());
    sg.setColorAt(0, QColor(20, 20, 60));
    sg.setColorAt(1, QColor(60, 20, 80));
    // The picture goes over the bezel drawn before it, so the two must not be swapped. Ship,
    // asteroid and score then go on top.
    p.fillRect(screen, sg);
    ship(p, screen.center() + QPointF(-10, 4), screen.width() * 0.35, -20, QColor(220, 220, 230), true);
    asteroid(p, screen.topRight() + QPointF(-12, 12), 6, 9);
    p.setPen(QColor(255, 240, 120));
    p.setFont(sans(8, true));
    p.drawText(screen.adjusted(3, 1, -3, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("1UP 2450"));
    // ball
    const QPointF ball(a.left() + 28, a.bottom() - 18);
    // The centre of the gradient is 4 up and left of the ball's, which gives the highlight. The
    // radius of 16 is larger than the ball's 14, so the darkest tone appears only at the far edge.
    QRadialGradient bg(ball - QPointF(4, 4), 16);
    bg.setColorAt(0, QColor(255, 240, 200));
    bg.setColorAt(1, QColor(220, 100, 30));
    p.setPen(QPen(QColor(90, 40, 10), 1));
    p.setBrush(bg);
    p.drawEllipse(ball, 14, 14);
    p.drawArc(QRectF(ball.x() - 14, ball.y() - 6, 28, 12), 0, 180 * 16);
    // notes
    p.setPen(QPen(QColor(120, 230, 160), 2));
    p.setBrush(QColor(120, 230, 160));
    const QPointF n1(a.right() - 30, a.bottom() - 10), n2(a.right() - 12, a.bottom() - 16);
    p.drawEllipse(n1, 5, 4);
    p.drawEllipse(n2, 5, 4);
    // The stem stands 4.5 from the middle of a note 5 wide on that side, so it touches the rim
    // from inside. Both stems are 26 long and n2 is 6 higher, which makes the beam between them
    // slant.
    p.drawLine(n1 + QPointF(4.5, 0), n1 + QPointF(4.5, -26));
    p.drawLine(n2 + QPointF(4.5, 0), n2 + QPointF(4.5, -26));
    p.setPen(QPen(QColor(120, 230, 160), 4));
    p.drawLine(n1 + QPointF(4.5, -26), n2 + QPointF(4.5, -26));
    // controller
    metalBox(p, QRectF(a.right() - 44, a.top() + a.height() * 0.5, 40, 18), QColor(60, 60, 70), 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 60));
    p.drawEllipse(QPointF(a.right() - 12, a.top() + a.height() * 0.5 + 9), 3, 3);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPointF(a.right() - 19, a.top() + a.height() * 0.5 + 6), 3, 3);
}

void drawTreino(QPainter& p, const QRectF& a)
{
    // training module: a lecture holo-board and a graduate's cap on a stack of books
    const QRectF board(a.left() + 4, a.top() + 4, a.width() * 0.6, a.height() * 0.58);
    p.setPen(QPen(QColor(80, 200, 255), 1.5));
    p.setBrush(QColor(20, 60, 90, 200));
    p.drawRect(board);
    p.setPen(QPen(QColor(170, 240, 255), 1));
    p.setFont(sans(9));
    // The line breaks in the string make three rows, as drawText keeps them with these flags. The
    // rising line drawn next begins 34 below the board's top on its right side, to stay clear of
    // the text.
    p.drawText(board.adjusted(4, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("E = mc²\nv = d / t\nF = m·a"));
    p.drawLine(QPointF(board.left() + 6, board.bottom() - 10), QPointF(board.right() - 6, board.top() + 34));
    const QColor books[] = {QColor(160, 40, 40), QColor(40, 90, 160), QColor(50, 130, 60)};
    for (int i = 0; i < 3; ++i)
        metalBox(p, QRectF(a.right() - 58 + i * 2, a.bottom() - 14 - i * 11, 52, 10), books[i], 2);
    const QPointF cap(a.right() - 32, a.bottom() - 46);
    QPolygonF top{cap + QPointF(-26, 0), cap + QPointF(0, -10), cap + QPointF(26, 0), cap + QPointF(0, 10)};
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(30, 30, 36));
    // The band of the cap reaches down to 34 above the bottom, so it rests on the upper book. It
    // is drawn before the flat top, which then covers its upper edge.
    p.drawRect(QRectF(cap.x() - 12, cap.y() + 2, 24, 10));
    p.drawPolygon(top);
    p.setPen(QPen(QColor(240, 200, 60), 1.5));
    p.drawLine(cap, cap + QPointF(18, 6));
    p.drawLine(cap + QPointF(18, 6), cap + QPointF(18, 20));
}

void drawHp(QPainter& p, const QRectF& a)
{
    // hyperspace module: a ring generator opening a tunnel of light
    const QPointF c = a.center();
    // Runs from the largest ring, radius 53.5, to the smallest, 4, so the brighter inner rings lie
    // over the outer ones.
    for (int i = 9; i >= 0; --i) {
        const double r = 4 + i * 5.5;
        // The divisor has to be 9.0: with an integer 9 the share would be 0 for all rings but the
        // outermost, and there would be no change of colour.
        QColor col = mix(QColor(255, 255, 255), QColor(90, 40, 200), i / 9.0);
        p.setPen(QPen(withAlpha(col, 200), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r * 0.82);
    }
    glow(p, c, 18, QColor(230, 220, 255));
    Rng rng(31);
    p.setPen(QPen(QColor(220, 220, 255, 200), 1));
    for (int i = 0; i < 24; ++i) {
        const double t = rng.uniform() * 2 * M_PI, r0 = 12 + rng.uniform() * 20;
        // Squashed by the same 0.82 as the rings, so the streaks follow the tunnel's perspective.
        // They start 12 to 32 from the middle and are 10 to 22 long.
        const QPointF d(std::cos(t), std::sin(t) * 0.82);
        p.drawLine(c + d * r0, c + d * (r0 + 10 + rng.uniform() * 12));
    }
    p.setPen(QPen(QColor(170, 175, 190), 7));
    p.setBrush(Qt::NoBrush);
    // The frame comes after the tunnel and covers the ends of the longest streaks. On a card its
    // inner edge is about 53.7 by 44, just around the largest ring of 53.5 by 43.9.
    p.drawEllipse(c, a.width() * 0.44, a.height() * 0.44);
    p.setPen(QPen(QColor(90, 95, 105), 2));
    for (int i = 0; i < 8; ++i) {
        const double t = M_PI * i / 4;
        const QPointF e = c + QPointF(std::cos(t) * a.width() * 0.44, std::sin(t) * a.height() * 0.44);
        p.setBrush(QColor(255, 200, 80));
        p.drawEllipse(e, 3, 3);
    }
}

void drawLaboratorio(QPainter& p, const QRectF& a)
{
    // laboratory: flasks on a bench and a microscope
    const double benchY = a.bottom() - 10;
    metalBox(p, QRectF(a.left(), benchY, a.width(), 8), QColor(150, 150, 160), 2);
    // Both flasks stand on the bench line. A flask is 0.8 times as wide as it is high, so these
    // take 32 and 24, and with centres 30 apart they leave a gap of 2.
    flask(p, QPointF(a.left() + 22, benchY), 40, QColor(80, 230, 120, 220));
    flask(p, QPointF(a.left() + 52, benchY), 30, QColor(240, 80, 160, 220));
    // microscope
    const double mx = a.right() - 34;
    p.setPen(QPen(QColor(30, 30, 30), 1));
    metalBox(p, QRectF(mx - 18, benchY - 8, 36, 8), QColor(70, 70, 80), 2);
    p.save();
    p.translate(mx, benchY - 8);
    // The origin is moved to the top of the foot first, so the tube leans to the left about that
    // point. The eyepiece overlaps the tube by 2, which hides the joint.
    p.rotate(-25);
    metalBox(p, QRectF(-4, -56, 9, 50), QColor(230, 232, 236), 3);
    metalBox(p, QRectF(-6, -64, 13, 10), QColor(60, 60, 70), 2);
    p.restore();
    p.setPen(QPen(QColor(60, 60, 70), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at the bottom and goes 160 degrees anticlockwise, up the right side almost to the
    // top. This is the curved arm behind the tube.
    p.drawArc(QRectF(mx - 4, benchY - 56, 30, 50), -90 * 16, 160 * 16);
    p.fillRect(QRectF(mx - 16, benchY - 22, 26, 3), QColor(80, 80, 90));
    // bubbles
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(180, 255, 200, 180), 1));
        // Above the tall flask: the bubbles begin 46 over the bench, 6 higher than its mouth, and
        // grow from 2 to 3.5. They are hollow because the brush was switched off for the arm.
        p.drawEllipse(QPointF(a.left() + 20 + i * 3, benchY - 46 - i * 7), 2 + i * 0.5, 2 + i * 0.5);
    }
}

void drawPs(QPainter& p, const QRectF& a)
{
    // solar panels: two wings of cells on a boom, the sun beyond
    sun(p, QPointF(a.right() - 14, a.top() + 12), 9);
    p.save();
    // From here the drawing is centred on the hub and tilted by 12 degrees, right side up. Wings
    // and boom are therefore written as plain horizontal shapes.
    p.translate(a.center() + QPointF(-4, 8));
    p.rotate(-12);
    p.setPen(QPen(QColor(160, 165, 175), 3));
    p.drawLine(QPointF(-a.width() * 0.48, 0), QPointF(a.width() * 0.48, 0));
    // The left wing runs from -48% to -8% of the width and the right one from 8% to 48%, mirrored
    // about the hub. If one changes, change the other in step.
    solarWing(p, QRectF(-a.width() * 0.48, -26, a.width() * 0.4, 52), 4, 5);
    solarWing(p, QRectF(a.width() * 0.08, -26, a.width() * 0.4, 52), 4, 5);
    metalBox(p, QRectF(-7, -9, 14, 18), QColor(200, 180, 100), 2);
    p.restore();
}

void drawReactores(QPainter& p, const QRectF& a)
{
    // the two reactors: glowing cores in shielded cylinders
    for (int i = 0; i < 2; ++i) {
        // The second cylinder starts 48% of the width further on and each is 38% wide, which
        // leaves 13 between them on a card.
        const QRectF cyl(a.left() + 10 + i * a.width() * 0.48, a.top() + 8, a.width() * 0.38, a.height() - 14);
        metalBox(p, cyl, QColor(110, 116, 128), 10);
        const QRectF core = cyl.adjusted(cyl.width() * 0.24, cyl.height() * 0.16, -cyl.width() * 0.24, -cyl.height() * 0.16);
        // Runs across the core, blue at the sides and nearly white in the middle, so the flat
        // rectangle looks like a round glowing column.
        QLinearGradient g(core.topLeft(), core.topRight());
        g.setColorAt(0, QColor(40, 120, 255));
        g.setColorAt(0.5, QColor(200, 250, 255));
        g.setColorAt(1, QColor(40, 120, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(core, 6, 6);
        glow(p, core.center(), core.width() * 1.1, QColor(120, 200, 255, 160));
        p.setPen(QPen(QColor(60, 64, 72), 3));
        // The pipes end at the left side of the core, so they never cross the light, at 30%, 50%
        // and 70% of the cylinder's height.
        for (double f : {0.3, 0.5, 0.7}) p.drawLine(QPointF(cyl.left(), cyl.top() + cyl.height() * f), QPointF(core.left(), cyl.top() + cyl.height() * f));
        radiationSign(p, QPointF(cyl.right() - 8, cyl.top() + 10), 6);
    }
}

void drawSondas(QPainter& p, const QRectF& a)
{
    // probe: a small craft with a dish, leaving for a planet
    planet(p, QPointF(a.right() - 16, a.bottom() - 18), 22, solarPlanet(QStringLiteral("Neptuno")));
    const QPointF c(a.left() + a.width() * 0.4, a.top() + a.height() * 0.44);
    p.setPen(QPen(QColor(200, 200, 210), 1.5));
    // The boom passes through the middle of the craft with opposite offsets. The two wings are
    // centred near its continued line, at (-36, 11) and (36, -11), and the body drawn after it
    // hides the crossing.
    p.drawLine(c + QPointF(-30, 10), c + QPointF(30, -10));
    solarWing(p, QRectF(c.x() - 46, c.y() + 4, 20, 14), 2, 2);
    solarWing(p, QRectF(c.x() + 26, c.y() - 18, 20, 14), 2, 2);
    metalBox(p, QRectF(c.x() - 10, c.y() - 10, 20, 20), QColor(220, 180, 60), 2);
    p.setPen(QPen(QColor(90, 90, 100), 1));
    QRadialGradient dg(c + QPointF(-4, -22), 16);
    dg.setColorAt(0, QColor(250, 250, 250));
    dg.setColorAt(1, QColor(150, 155, 165));
    p.setBrush(dg);
    // From 200 over 140 degrees takes the lower part of the ellipse and closes it with a straight
    // line on top, so the dish is a bowl open to the sky.
    p.drawChord(QRectF(c.x() - 16, c.y() - 34, 32, 26), 200 * 16, 140 * 16);
    p.drawLine(c + QPointF(0, -10), c + QPointF(0, -22));
    glow(p, c + QPointF(0, -23), 3, QColor(255, 80, 80));
    p.setPen(QPen(QColor(255, 210, 120, 160), 1, Qt::DashLine));
    // The dashes start clear of the body and end at the planet's upper left. The pen is dashed
    // from the line before, so any further line would need a new pen.
    p.drawLine(c + QPointF(14, 12), QPointF(a.right() - 26, a.bottom() - 30));
}

void drawSrm(QPainter& p, const QRectF& a)
{
    // mineral collection system: a robot arm lifting ore into a hopper
    const QRectF hopper(a.right() - 52, a.bottom() - 44, 48, 40);
    QPolygonF h{hopper.topLeft(), hopper.topRight(), QPointF(hopper.right() - 12, hopper.bottom()), QPointF(hopper.left() + 12, hopper.bottom())};
    p.setPen(QPen(QColor(60, 50, 20), 1));
    p.setBrush(QColor(220, 170, 40));
    p.drawPolygon(h);
    // These lie 2 below the rim and are drawn over the hopper, so the ore looks heaped above its
    // edge.
    for (int i = 0; i < 4; ++i) asteroid(p, QPointF(hopper.left() + 10 + i * 10, hopper.top() + 2), 5, 60 + i, QColor(140, 120, 100));
    const QPointF base(a.left() + 22, a.bottom() - 6), elbow(a.left() + 40, a.top() + 22), hand(a.left() + 84, a.top() + 18);
    metalBox(p, QRectF(base.x() - 16, base.y() - 10, 32, 10), QColor(90, 95, 105), 2);
    p.setPen(QPen(QColor(60, 64, 70), 9, Qt::SolidLine, Qt::RoundCap));
    // The arm is drawn twice: both parts 9 wide in dark, then both 6 wide in orange, which leaves
    // an edge of 1.5. Finishing one part before the other would put a dark line across the elbow.
    p.drawLine(base, elbow);
    p.drawLine(elbow, hand);
    p.setPen(QPen(QColor(230, 140, 40), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, elbow);
    p.drawLine(elbow, hand);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(170, 170, 180));
    p.drawEllipse(elbow, 5, 5);
    p.drawEllipse(base + QPointF(0, -4), 6, 6);
    p.setPen(QPen(QColor(150, 150, 160), 3));
    p.drawLine(hand, hand + QPointF(8, 10));
    p.drawLine(hand, hand + QPointF(-2, 12));
    // The rock is centred 16 below the hand with radius 8, so it covers the tips of the two
    // fingers and looks gripped. On a card it hangs above the left part of the hopper.
    asteroid(p, hand + QPointF(4, 16), 8, 3, QColor(160, 130, 100));
}

// Only 1 and 2 are tested: oxygen and water. Any other number draws the food store, so the wrapper
// for SV3 could pass any of them. Draw takes two arguments, hence the small lambdas in the table.
void drawSv(QPainter& p, const QRectF& a, int which)
{
    if (which == 1) {
        // oxygen tank
        tank(p, QRectF(a.center().x() - 28, a.top() + 2, 56, a.height() - 4), QColor(70, 120, 200), QStringLiteral("O₂"),
             QColor(150, 220, 255), 0.8);
        for (int i = 0; i < 5; ++i) {
            p.setPen(QPen(QColor(200, 240, 255, 200), 1));
            p.setBrush(Qt::NoBrush);
            // Bubbles rise in steps of 16, swinging 6 to the side and back, with radii 3, 4, 5, 3,
            // 4.
            p.drawEllipse(QPointF(a.right() - 20 + (i % 2) * 6, a.bottom() - 16 - i * 16), 3 + i % 3, 3 + i % 3);
        }
    } else if (which == 2) {
        // water tank
        tank(p, QRectF(a.center().x() - 28, a.top() + 2, 56, a.height() - 4), QColor(40, 150, 170), QStringLiteral("H₂O"),
             QColor(60, 140, 255), 0.65);
        for (int i = 0; i < 3; ++i) {
            const QPointF d(a.left() + 16 + i * 4, a.top() + 22 + i * 26);
            QPainterPath drop;
            // Two curves, right side and then left, meet at the starting point, so the drop is
            // closed without closeSubpath.
            drop.moveTo(d + QPointF(0, -9));
            drop.cubicTo(d + QPointF(7, 0), d + QPointF(6, 7), d + QPointF(0, 7));
            drop.cubicTo(d + QPointF(-6, 7), d + QPointF(-7, 0), d + QPointF(0, -9));
            p.setPen(QPen(QColor(200, 230, 255), 1));
            p.setBrush(QColor(80, 160, 255));
            p.drawPath(drop);
        }
    } else {
        // food store: a cold-store with crates of fruit and vitamins
        const QRectF fridge(a.left() + 14, a.top() + 2, a.width() - 28, a.height() - 4);
        metalBox(p, fridge, QColor(200, 206, 214), 5);
        p.fillRect(fridge.adjusted(6, 6, -6, -6), QColor(180, 220, 240));
        for (int s = 0; s < 3; ++s) {
            // The usable height less 16, divided by 3, is the step of the shelves: 29.3 on a card.
            // Board and fruit are both placed from the lower end of each step.
            const double y = fridge.top() + 10 + s * (fridge.height() - 16) / 3;
            p.fillRect(QRectF(fridge.left() + 6, y + (fridge.height() - 16) / 3 - 4, fridge.width() - 12, 2), QColor(140, 150, 160));
            for (int k = 0; k < 4; ++k) {
                // The centre is 7 above the board and the radius 6, so a gap of 1 remains. On a
                // card the four fruits are 24 apart and the last one just reaches the inner wall.
                const QPointF f(fridge.left() + 18 + k * (fridge.width() - 30) / 3, y + (fridge.height() - 16) / 3 - 11);
                const QColor fruit[] = {QColor(220, 40, 40), QColor(250, 160, 30), QColor(120, 200, 60), QColor(240, 220, 60)};
                p.setPen(QPen(shade(fruit[(k + s) % 4], 0.5), 1));
                // Adding the shelf number shifts the colours by one per row: the first starts red,
                // orange, the second orange, green. The remainder keeps the index within the four
                // entries.
                p.setBrush(fruit[(k + s) % 4]);
                p.drawEllipse(f, 6, 6);
            }
        }
        p.setPen(QPen(QColor(150, 150, 160), 3));
        p.drawLine(QPointF(fridge.right() - 4, fridge.top() + 20), QPointF(fridge.right() - 4, fridge.top() + 44));
    }
}

void drawIp(QPainter& p, const QRectF& a)
{
    // propulsion implement: an engine bell with its exhaust plume
    const QPointF throat(a.left() + a.width() * 0.38, a.center().y());
    QRadialGradient plume(throat + QPointF(40, 0), 60);
    plume.setColorAt(0, QColor(255, 255, 230, 240));
    plume.setColorAt(0.3, QColor(120, 200, 255, 200));
    // Fully transparent at the outer stop, so the plume fades away instead of ending in an edge.
    // The centre lies 40 behind the throat, inside the flame.
    plume.setColorAt(1, QColor(40, 60, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(plume);
    QPainterPath flame;
    flame.moveTo(throat + QPointF(14, -16));
    // The tip is 4 beyond the right side at half the area's height. The throat is at the same
    // height, so the two curves mirror each other.
    flame.cubicTo(throat + QPointF(50, -22), throat + QPointF(90, -6), a.topRight() + QPointF(4, a.height() / 2));
    flame.cubicTo(throat + QPointF(90, 6), throat + QPointF(50, 22), throat + QPointF(14, 16));
    flame.closeSubpath();
    p.drawPath(flame);
    // Narrowest at x = -6 with 8 on each side, then opening to 22 at the mouth. It covers the
    // start of the flame, which begins 2 inside the mouth, so it must be drawn later.
    QPolygonF bell{throat + QPointF(-40, -10), throat + QPointF(-6, -8), throat + QPointF(16, -22), throat + QPointF(16, 22),
                   throat + QPointF(-6, 8), throat + QPointF(-40, 10)};
    QLinearGradient g(0, throat.y() - 22, 0, throat.y() + 22);
    g.setColorAt(0, QColor(230, 200, 150));
    g.setColorAt(0.5, QColor(170, 120, 70));
    g.setColorAt(1, QColor(80, 50, 30));
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(g);
    p.drawPolygon(bell);
    metalBox(p, QRectF(throat.x() - 60, throat.y() - 16, 24, 32), QColor(120, 125, 135), 3);
    p.setPen(QPen(QColor(200, 80, 40), 2));
    for (int i = 0; i < 3; ++i) p.drawLine(throat + QPointF(-34 + i * 8, -9), throat + QPointF(-34 + i * 8, 9));
}

// One row of the table: all that is known about a module here. The drawing function has to accept
// any area and must not rely on the card around it, since drawShipModule calls it without one.
struct Module {
    // Part of the picture key and the word the two lookups compare. It is not the short name in
    // the caption: "LPExtractores" has the caption "LPE - ...".
    const char* key;
    const char* caption;
    QColor accent;
    Draw draw;
};

const std::vector<Module>& modules()
{
    // Built on the first call and kept for the rest of the run, so the table is ready whenever it
    // is asked for, whatever the order in which other globals are initialised. Being const, it
    // never moves its rows, and pointers to them stay valid.
    static const std::vector<Module> m{
        {"CPU1", "CPU1 - Processador Central", QColor(40, 110, 190), drawCpu1},
        {"CPU2", "CPU2 - Navegação", QColor(30, 130, 80), drawCpu2},
        {"CPU3", "CPU3 - Comunicação", QColor(120, 60, 160), drawCpu3},
        {"DSM", "DSM - Depósito de Minerais", QColor(150, 110, 50), drawDsm},
        {"EPS", "EPS - Provisão Solar", QColor(180, 150, 30), drawEps},
        {"IA", "IA - Inteligência Artificial", QColor(100, 70, 190), drawIa},
        {"LPExtractores", "LPE - Produção de Extractores", QColor(160, 100, 40), drawLpe},
        {"Laser", "Laser - 4 Canhões", QColor(170, 40, 40), drawLaser},
        {"ModMedicina", "Modulo de Medicina", QColor(180, 40, 50), drawMedicina},
        {"ModNatureza", "Modulo de Natureza", QColor(50, 140, 60), drawNatureza},
        {"ModRecriativo", "Modulo Recriativo", QColor(170, 60, 140), drawRecreativo},
        {"ModTreino", "Modulo de Treino", QColor(40, 120, 160), drawTreino},
        {"ModHP", "HP - Hiper Espaço", QColor(90, 50, 180), drawHp},
        {"Laboratorio", "Laboratório", QColor(40, 150, 110), drawLaboratorio},
        {"PS", "PS - Paineis Solares", QColor(40, 70, 170), drawPs},
        {"Reactores", "Reactores", QColor(50, 110, 200), drawReactores},
        {"Sondas", "Sondas", QColor(170, 140, 40), drawSondas},
        {"SRM", "SRM - Recolha de Minérios", QColor(190, 110, 30), drawSrm},
        {"SV1", "SV1 - Oxigénio", QColor(60, 110, 190), [](QPainter& p, const QRectF& a) { drawSv(p, a, 1); }},
        {"SV2", "SV2 - Água", QColor(30, 140, 160), [](QPainter& p, const QRectF& a) { drawSv(p, a, 2); }},
        {"SV3", "SV3 - Alimentos", QColor(90, 150, 50), [](QPainter& p, const QRectF& a) { drawSv(p, a, 3); }},
        {"IP", "IP - Implemento Propulsor", QColor(190, 90, 30), drawIp},
    };
    return m;
}

const Module* moduleOf(const QString& key)
{
    // Compares exactly, case included, from the first row on; "ModHP" is found, "HP" is not. With
    // two equal keys the later row would never be returned.
    for (const Module& m : modules())
        if (key == QString::fromUtf8(m.key)) return &m;
    return nullptr;
}

}  // namespace

QColor shipModuleAccent(const QString& key)
{
    const Module* m = moduleOf(key);
    // An unknown key gives a neutral grey instead of an error, so the result can be used at once
    // but does not tell whether the module exists.
    return m ? m->accent : QColor(120, 128, 140);
}

bool drawShipModule(QPainter& p, const QString& key, const QRectF& area)
{
    const Module* m = moduleOf(key);
    // Nothing has been painted or changed on the painter at this point, so a caller can test the
    // result and draw something else in the same place.
    if (!m) return false;
    p.save();
    // No backdrop, caption or clip is added. Some drawings go past area, the laser beams above
    // all, so a caller with neighbours to protect sets its own clip first.
    m->draw(p, area);
    p.restore();
    return true;
}

}  // namespace art

ORX_PICTURES(db_ship)
{
    using namespace art;
    // Each row becomes db/Nave/ plus its key, for example db/Nave/CPU1. Registering from the same
    // table as the lookups means a new row needs no second entry elsewhere in these functions.
    for (const Module& m : modules()) {
        const QString caption = QString::fromUtf8(m.caption);
        const QColor accent = m.accent;
        const Draw draw = m.draw;
        // The function owns copies of caption, accent and drawing, so it does not depend on the
        // loop variables when it runs. The size announced here is the one moduleCard paints, and
        // the two have to agree.
        art::addNamedPicture(QStringLiteral("db/Nave/") + QString::fromUtf8(m.key), media::PictureKind::Database, kModule,
                               [caption, accent, draw] { return moduleCard(caption, accent, draw); });
    }
}
