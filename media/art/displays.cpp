// Backgrounds of the bridge's display windows and the stock window's tab headers.
//
// Window pictures registered here (name: size in pixels):
//   DispDadosGerais/Background                   520x380  dark cargo hold in blue line-work
//   DispDadosGerais/SSTabStocks/Operacionais      20x20   tab header: a robot's head
//   DispDadosGerais/SSTabStocks/Recursos          20x20   tab header: a water drop and a leaf
//   DispDadosGerais/SSTabStocks/Suporte Tecnico   20x20   tab header: a spanner
//   DispDadosGerais/SSTabStocks/Lazer             20x20   tab header: a music note
//   DispDadosGerais/SSTabStocks/Diversos          20x20   tab header: a parcel
//   DispArtefactos/FundoArt                      440x320  alien glyph rings on deep violet
//   Diario/Background                            600x450  white page, faint compass rose and ship
//   DispFichaCmd/Background                      440x300  dark card with the station's crest
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// Paints window backgrounds and small tab headers in code, and registers each under a name with
// its size and the function that paints it. The registration block at the end hands over
// functions, not finished images: a background has a function of its own, while a tab header is a
// short lambda that addTab wraps in a 20x20 transparent canvas. Each background states its size in
// its function and again at registration, so the two change together. Pen, brush and opacity carry
// on from one step to the next, so the drawing order matters.
QImage stocksBackground()
{
    const QSize size(520, 380);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        p.fillRect(r, QColor(4, 6, 12));
        // the hold in perspective: floor lines running to a vanishing point
        QPointF v(260, 150);
        p.setPen(QPen(QColor(30, 70, 130, 90), 1));
        // The end points run from x = -300 to x = 820, far past both sides of the 520 wide
        // picture, so that the outer parts of the floor get lines too.
        for (int i = -8; i <= 8; ++i) p.drawLine(v, QPointF(260 + i * 70, size.height()));
        for (int i = 1; i < 8; ++i) {
            // The power 1.6 spreads the rows towards the viewer: y is about 158 for i = 1, 226 for
            // i = 4 and 336 for i = 7. The horizon (i = 0) and the bottom edge (i = 8) get no
            // line.
            double y = 150 + (size.height() - 150) * std::pow(i / 8.0, 1.6);
            p.drawLine(QPointF(0, y), QPointF(size.width(), y));
        }
        // crates stacked at the sides, dimmed
        p.setOpacity(0.35);
        const QColor cc[] = {QColor(220, 130, 40), QColor(60, 120, 200), QColor(120, 130, 140), QColor(70, 160, 80)};
        // Two columns by two rows a side: i % 2 picks the column and the integer division i / 2
        // the row, so i = 3 on the left stands at (56, 198). The right side takes the colours in
        // reverse.
        for (int i = 0; i < 4; ++i) {
            crate(p, QRectF(6 + (i % 2) * 50, 250 - (i / 2) * 52, 52, 50), cc[i]);
            crate(p, QRectF(size.width() - 110 + (i % 2) * 50, 250 - (i / 2) * 52, 52, 50), cc[3 - i]);
        }
        // Opacity is painter state; left at 0.35 it would dim the frame as well.
        p.setOpacity(1);
        p.setPen(QPen(QColor(40, 90, 160), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    });
}

// The glyph is captured by copy, since the registered function must not refer to a parameter that
// is gone once addTab returns. The tab text becomes part of the picture's name as it stands,
// spaces included.
void addTab(const QString& tab, std::function<void(QPainter&)> glyph)
{
    art::addNamedPicture("DispDadosGerais/SSTabStocks/" + tab, PictureKind::Window, {20, 20},
                           [glyph] { return paint({20, 20}, Qt::transparent, glyph); });
}

QImage artefactsBackground()
{
    const QSize size(440, 320);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        QRadialGradient g(QPointF(220, 150), 300);
        g.setColorAt(0, QColor(50, 20, 80));
        g.setColorAt(1, QColor(4, 2, 10));
        p.fillRect(r, g);
        starfield(p, r, 2107, 5, 0.7);
        // rings of unknown script, as if carved round the artefact's place
        Rng rng(2108);
        QPointF c(220, 150);
        for (int ring = 0; ring < 3; ++ring) {
            double rr = 70 + ring * 36;
            p.setPen(QPen(QColor(170, 120, 255, 90 - ring * 20), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, rr, rr * 0.8);
            // 18, 26 and 34 marks on radii of 70, 106 and 142 keep the spacing near 25 pixels from
            // ring to ring, measured before the rings are flattened.
            int marks = 18 + ring * 8;
            for (int i = 0; i < marks; ++i) {
                double a = 2 * M_PI * i / marks;
                // The same 0.8 as in the ellipse above, so that the marks sit on the line.
                QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.8);
                p.save();
                p.translate(q);
                // Turns the mark's top outwards: at a = 0, the right end of the ring, the 90
                // degrees swing local up to the right. The save and restore around it stop the
                // moves from adding up.
                p.rotate(qRadiansToDegrees(a) + 90);
                p.setPen(QPen(QColor(200, 160, 255, 110 - ring * 25), 1.2));
                // One generator with a fixed seed serves all three rings, so one more draw here
                // would change every mark after it.
                int k = rng.below(4);
                if (k == 0) p.drawLine(QPointF(0, -4), QPointF(0, 4));
                else if (k == 1) p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
                else if (k == 2) p.drawPolyline(QPolygonF{QPointF(-3, 3), QPointF(0, -3), QPointF(3, 3)});
                else {
                    p.drawLine(QPointF(-3, -2), QPointF(3, -2));
                    p.drawLine(QPointF(0, -2), QPointF(0, 4));
                }
                p.restore();
            }
        }
        glow(p, c, 60, QColor(120, 255, 220, 40));
    });
}

QImage diaryBackground()
{
    const QSize size(600, 450);
    return paint(size, Qt::white, [&](QPainter& p) {
        // a compass rose and the ship's outline, barely there, in the corner
        p.setOpacity(0.1);
        QPointF c(500, 360);
        p.setPen(QPen(QColor(20, 40, 80), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 70, 70);
        p.drawEllipse(c, 56, 56);
        for (int i = 0; i < 8; ++i) {
            double a = M_PI * i / 4;
            // Even points lie on the axes and reach 80, past the outer circle of 70; the diagonal
            // ones stop at 50, inside the inner circle of 56.
            double len = i % 2 ? 50 : 80;
            QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * len;
            QPointF l = c + QPointF(std::cos(a + 0.3), std::sin(a + 0.3)) * 12;
            QPointF rr = c + QPointF(std::cos(a - 0.3), std::sin(a - 0.3)) * 12;
            p.setBrush(QColor(20, 40, 80));
            // The two side points lie 12 pixels from the centre, 0.3 radians either side of the
            // tip's direction. Going back through c between them makes a narrow blade with a
            // notched foot.
            p.drawPolygon(QPolygonF{tip, l, c, rr});
        }
        ship(p, QPointF(120, 400), 160, -12, QColor(40, 60, 110), false);
        // Rose and ship were both drawn at a tenth of their strength; the page's border is not.
        p.setOpacity(1);
        p.setPen(QPen(QColor(190, 200, 220), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, size.width() - 6, size.height() - 6));
    });
}

QImage cardBackground()
{
    const QSize size(440, 300);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        // The gradient runs in picture pixels from the top edge to the bottom one, so it depends
        // on size.
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(10, 16, 34));
        g.setColorAt(1, QColor(2, 4, 12));
        p.fillRect(r, g);
        // the station's crest, faint, on the right
        p.setOpacity(0.22);
        station(p, QPointF(350, 160), 60, 0);
        p.setOpacity(1);
        p.setPen(QPen(QColor(200, 170, 80), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 10, 10);
        p.setPen(QPen(QColor(200, 170, 80, 120), 1));
        // Five pixels inside the first frame, with a smaller corner radius so that the two curves
        // stay nearly parallel.
        p.drawRoundedRect(r.adjusted(9, 9, -9, -9), 7, 7);
        p.setFont(serif(12, true));
        p.setPen(QColor(200, 170, 80));
        // The text box ends at x = 424 and y = 288, which keeps it inside the inner frame at 431
        // and 291.
        p.drawText(QRectF(0, size.height() - 28, size.width() - 16, 16), Qt::AlignRight, QStringLiteral("ORX - Comando"));
    });
}

}  // namespace

// The sizes given here repeat those in the painting functions; a change to one needs the other.
ORX_PICTURES(displays)
{
    art::addNamedPicture("DispDadosGerais/Background", PictureKind::Window, {520, 380}, stocksBackground);
    addTab("Operacionais", [](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 50), 1));
        p.setBrush(QColor(190, 200, 215));
        p.drawRoundedRect(QRectF(3, 5, 14, 12), 3, 3);
        p.setBrush(QColor(20, 24, 30));
        p.drawRect(QRectF(5, 8, 10, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 230, 255));
        p.drawEllipse(QPointF(7.5, 10), 1.3, 1.3);
        p.drawEllipse(QPointF(12.5, 10), 1.3, 1.3);
        p.setPen(QPen(QColor(190, 200, 215), 1));
        p.drawLine(QPointF(10, 5), QPointF(10, 2));
    });
    addTab("Recursos", [](QPainter& p) {
        QPainterPath drop;
        drop.moveTo(7, 2);
        // From the tip down the right side, round the base and back up. The base's control points
        // at y = 17 pull the curve only to y = 16, three quarters of the way from 13.
        drop.cubicTo(10, 8, 12, 10, 12, 13);
        drop.cubicTo(12, 17, 2, 17, 2, 13);
        drop.cubicTo(2, 10, 4, 8, 7, 2);
        p.setPen(QPen(QColor(10, 50, 120), 1));
        p.setBrush(QColor(60, 150, 255));
        p.drawPath(drop);
        p.setBrush(QColor(80, 190, 70));
        p.setPen(QPen(QColor(30, 90, 30), 1));
        // The leaf starts at x = 10.5 and the drop ends at 12, so it covers the drop's edge by
        // being drawn later.
        p.drawEllipse(QPointF(14.5, 12), 4, 6);
    });
    addTab("Suporte Tecnico", [](QPainter& p) { wrench(p, QRectF(2, 2, 16, 16), QColor(210, 215, 225)); });
    addTab("Lazer", [](QPainter& p) {
        p.setPen(QPen(QColor(255, 220, 80), 2));
        p.drawLine(QPointF(8, 4), QPointF(8, 14));
        p.drawLine(QPointF(8, 4), QPointF(15, 3));
        p.drawLine(QPointF(15, 3), QPointF(15, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 80));
        // The head reaches x = 9 and so joins the stem at 8; the second one meets its stem at 15
        // in the same way.
        p.drawEllipse(QPointF(6, 15), 3, 2.2);
        p.drawEllipse(QPointF(13, 13), 3, 2.2);
    });
    addTab("Diversos", [](QPainter& p) { crate(p, QRectF(2, 3, 16, 15), QColor(200, 150, 90)); });
    art::addNamedPicture("DispArtefactos/FundoArt", PictureKind::Window, {440, 320}, artefactsBackground);
    // This second size is six pixels taller than the picture artefactsBackground paints.
    art::alsoShownAt("DispArtefactos/FundoArt", {440, 326});
    art::addNamedPicture("Diario/Background", PictureKind::Window, {600, 450}, diaryBackground);
    art::addNamedPicture("DispFichaCmd/Background", PictureKind::Window, {440, 300}, cardBackground);
}
