// The laboratory's vaccine research window.
//
// Window pictures (name: size in pixels):
//   VacinasDescobertas/Background       509x91   a dark laboratory bench: flasks, a rack of test
//                                                tubes and a faint double helix
//   VacinasDescobertas/BotPesqVacinas   129x40   a microscope over a culture dish (start research)
//   VacinasDescobertas/BotVacinar       129x40   a syringe with a green drop (vaccinate)
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// Both buttons share this face colour, so a change here recolours the microscope and the syringe
// together.
const QColor kFace(46, 60, 70);

// Base is the middle of the flask's bottom edge and the glass rises h above it. With h = 30 at
// (400, 78) the bottom is 21 wide, the neck is 5.4 wide, and the mouth lies at y = 48.
void flask(QPainter& p, QPointF base, double h, QColor liquid) {
    const double w = h * 0.7;
    QPainterPath glass;
    glass.moveTo(base.x() - h * 0.09, base.y() - h);
    glass.lineTo(base.x() - h * 0.09, base.y() - h * 0.6);
    glass.lineTo(base.x() - w / 2, base.y());
    glass.lineTo(base.x() + w / 2, base.y());
    glass.lineTo(base.x() + h * 0.09, base.y() - h * 0.6);
    glass.lineTo(base.x() + h * 0.09, base.y() - h);
    // The liquid fills the lowest fifth. Its top half-width, 0.33 w = 0.231 h, stays inside the
    // glass, whose half-width is about 0.263 h at that height.
    QPainterPath fill;
    fill.moveTo(base.x() - w * 0.33, base.y() - h * 0.2);
    fill.lineTo(base.x() - w / 2, base.y());
    fill.lineTo(base.x() + w / 2, base.y());
    fill.lineTo(base.x() + w * 0.33, base.y() - h * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(liquid, 170));
    p.drawPath(fill);
    // The glass must be stroked without a brush, or it would fill with the liquid's colour. Its
    // path is left open, so no line is drawn across the mouth.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 200, 215, 150), 1.2));
    p.drawPath(glass);
}

QImage background() {
    const QSize size(509, 91);
    return paint(size, Qt::black, [&](QPainter& p) {
        const QRectF r(0, 0, size.width(), size.height());
        p.fillRect(r, ramp(r.topLeft(), r.bottomLeft(), QColor(6, 14, 20), QColor(10, 24, 30), QColor(3, 8, 12)));
        // a double helix along the window, very faint
        for (int strand = 0; strand < 2; ++strand) {
            QPainterPath h;
            for (int x = 0; x <= size.width(); x += 3) {
                // The strands swing between y = 19 and 71. A full wave takes 34 * 2 pi, about 214
                // pixels, and the shift of pi makes the second strand the mirror of the first.
                const double y = 45 + 26 * std::sin(x / 34.0 + strand * M_PI);
                if (x == 0)
                    h.moveTo(x, y);
                else
                    h.lineTo(x, y);
            }
            p.setPen(QPen(QColor(40, 120, 130, 60), 2));
            p.drawPath(h);
        }
        // Rungs stand 17 pixels apart, half a radian of the wave. They repeat the strands'
        // formula, so centre, swing and wavelength must change in both places or the rungs will
        // miss the strands.
        for (int x = 8; x < size.width(); x += 17) {
            const double a = 45 + 26 * std::sin(x / 34.0), b = 45 + 26 * std::sin(x / 34.0 + M_PI);
            p.setPen(QPen(QColor(60, 150, 120, 40), 1));
            p.drawLine(QPointF(x, a), QPointF(x, b));
        }
        // the bench with its glassware at the right end, dim under the scientist's comments
        p.setOpacity(0.45);
        // The bench ends exactly at the right and lower edges: 380 + 129 = 509 and 78 + 13 = 91.
        // Its top, y = 78, is the base line for the flasks and the tubes.
        p.fillRect(QRectF(380, 78, 129, 13), QColor(30, 36, 40));
        flask(p, QPointF(400, 78), 30, QColor(60, 200, 120));
        flask(p, QPointF(430, 78), 22, QColor(200, 80, 160));
        for (int i = 0; i < 4; ++i) {
            // The tubes start at x = 452, 464, 476 and 488, and end on the bench at 50 + 28 = 78.
            const QRectF tubo(452 + i * 12, 50, 6, 28);
            p.setPen(QPen(QColor(170, 200, 215, 140), 1));
            p.setBrush(withAlpha(QColor::fromHsv(40 + i * 60, 200, 220), 140));
            // The liquid's top drops by 12, 9, 6 and 3 pixels, so the tubes get fuller from left
            // to right. The empty outline goes over it afterwards.
            p.drawRoundedRect(tubo.adjusted(0, 12 - i * 3, 0, 0), 3, 3);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(tubo, 3, 3);
        }
        // The rack's bar is painted after the tubes so that it passes in front of them.
        p.fillRect(QRectF(446, 64, 60, 3), QColor(90, 96, 104));
        // Opacity must be back at 1 before the stars, which would otherwise be dimmed like the
        // glassware. Their area ends at x = 370, short of the bench.
        p.setOpacity(1);
        starfield(p, QRectF(0, 0, 370, 91), 107, 1.5, 0.4);
    });
}

QImage microscope() {
    return glyphFace({129, 40}, kFace, [](QPainter& p, const QRectF& in) {
        const QPointF c = in.center();
        // Measures are fractions of the inner height s, taken from the centre, so the microscope
        // scales with the area that glyphFace passes in.
        const double s = in.height();
        const QColor metal(200, 210, 220);
        p.setPen(Qt::NoPen);
        p.setBrush(shade(metal, 0.7));
        p.drawRoundedRect(QRectF(c.x() - s * 0.55, c.y() + s * 0.36, s * 1.1, s * 0.14), 2, 2);  // foot
        p.setBrush(metal);
        // The arm ends at 0.38 s, slightly below the foot's top at 0.36 s, so no gap shows between
        // them.
        p.drawRect(QRectF(c.x() + s * 0.12, c.y() - s * 0.2, s * 0.12, s * 0.58));  // arm
        p.save();
        p.translate(c.x() - s * 0.05, c.y() - s * 0.12);
        // A negative angle turns counter-clockwise in Qt, which leans the top of the tube to the
        // left. The eyepiece is drawn in the same turned frame and so stays on the tube's end.
        p.rotate(-28);
        p.drawRoundedRect(QRectF(-s * 0.09, -s * 0.38, s * 0.18, s * 0.62), 2, 2);  // tube
        p.setBrush(QColor(60, 70, 80));
        p.drawRect(QRectF(-s * 0.12, -s * 0.44, s * 0.24, s * 0.08));  // eyepiece
        p.restore();
        // The restore above also brought back the earlier brush, so the stage sets its own colour
        // after it.
        p.setBrush(shade(metal, 0.85));
        p.drawRect(QRectF(c.x() - s * 0.35, c.y() + s * 0.18, s * 0.6, s * 0.06));  // stage
        // the culture dish beside it, with a few colonies
        const QRectF prato(c.x() + s * 0.55, c.y() + s * 0.1, s * 0.7, s * 0.3);
        p.setBrush(QColor(190, 220, 210, 120));
        p.setPen(QPen(QColor(220, 240, 240), 1));
        p.drawEllipse(prato);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 220, 90));
        // Colonies sit at 0.25, 0.42, 0.59 and 0.76 of the dish's width, alternately 2 pixels
        // above and below its middle.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(
                QPointF(prato.left() + prato.width() * (0.25 + 0.17 * i), prato.center().y() + (i % 2 ? 2 : -2)), 2.2,
                1.6);
        glow(p, QPointF(c.x() - s * 0.95, c.y()), s * 0.35, QColor(90, 200, 255, 90));
    });
}

QImage syringe() {
    return glyphFace({129, 40}, kFace, [](QPainter& p, const QRectF& in) {
        const QPointF c = in.center();
        const double s = in.height();
        p.save();
        p.translate(c);
        // The syringe is laid out along the x axis around the origin, and this turn raises its
        // needle end on the right.
        p.rotate(-12);
        const QRectF corpo(-s * 0.9, -s * 0.16, s * 1.3, s * 0.32);
        p.setPen(QPen(QColor(220, 235, 240), 1.2));
        p.setBrush(QColor(200, 230, 240, 70));
        p.drawRoundedRect(corpo, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 220, 120, 200));
        // The left side is drawn in by 0.35 s to leave the barrel empty towards the plunger; the 2
        // pixel insets keep the barrel's outline visible.
        p.drawRect(corpo.adjusted(s * 0.35, 2, -2, -2));  // the vaccine
        p.setBrush(QColor(180, 190, 200));
        // The rod runs from -1.25 s to -0.85 s and so reaches 0.05 s into the barrel, which starts
        // at -0.9 s.
        p.drawRect(QRectF(-s * 1.25, -s * 0.04, s * 0.4, s * 0.08));  // plunger
        p.drawRect(QRectF(-s * 1.3, -s * 0.2, s * 0.06, s * 0.4));
        p.drawRect(QRectF(corpo.right(), -s * 0.07, s * 0.12, s * 0.14));  // hub
        p.setPen(QPen(QColor(230, 235, 240), 1.4));
        p.drawLine(QPointF(corpo.right() + s * 0.12, 0), QPointF(corpo.right() + s * 0.62, 0));  // needle
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        // Marks 1 to 4 divide the barrel into fifths; 0 and 5 are left out because they would fall
        // on its ends.
        for (int i = 1; i < 5; ++i) {
            const double x = corpo.left() + corpo.width() * i / 5;
            p.drawLine(QPointF(x, corpo.top() + 1), QPointF(x, corpo.top() + s * 0.1));
        }
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 240, 140));
        // The drop is placed after the restore, so it hangs upright instead of tilting. The turned
        // needle tip lies about 1.00 s right of and 0.21 s above the centre, and the drop's top
        // starts just below it at 0.18 s.
        const QPointF gota(c.x() + s * 1.05, c.y() - s * 0.02);
        QPainterPath d;
        d.moveTo(gota + QPointF(0, -s * 0.16));
        // Two curves mirrored about the vertical meet at the bottom and return to the starting
        // point, which closes the drop.
        d.quadTo(gota + QPointF(s * 0.1, 0), gota + QPointF(0, s * 0.06));
        d.quadTo(gota + QPointF(-s * 0.1, 0), gota + QPointF(0, -s * 0.16));
        p.drawPath(d);
    });
}

}  // namespace

// The sizes given here repeat those inside the painting functions, so a resize has to be made in
// both.
ORX_PICTURES(laboratory) {
    art::addNamedPicture("VacinasDescobertas/Background", PictureKind::Window, {509, 91}, background);
    art::addNamedPicture("VacinasDescobertas/BotPesqVacinas", PictureKind::Window, {129, 40}, microscope);
    art::addNamedPicture("VacinasDescobertas/BotVacinar", PictureKind::Window, {129, 40}, syringe);
}
