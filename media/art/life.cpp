// The crew life's pictures on the flight screen: the systems panel's background and close
// button, and the design picture of the medical check-up card.
//
// Window pictures registered here (name: size in pixels):
//   RotasNavegacao/ImageElectro            273x169  systems panel background: a dark circuit
//                                                   board, faint enough to read the panel over it
//   RotasNavegacao/FechaPanelAvisoRuptura   16x16   close cross
//   RotasNavegacao/FotoTripulante           57x57   check-up card before a report: a crew
//                                                   silhouette under the medical cross
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

namespace {

using namespace art;
using media::PictureKind;

QImage circuitBoard() {
    const QSize size(273, 169);
    return paint(size, QColor(4, 8, 14), [&](QPainter& p) {
        Rng rng(6104);
        // traces run in straight runs with one bend, ending in a pad
        for (int i = 0; i < 46; ++i) {
            QPointF a(rng.range(0, size.width()), rng.range(0, size.height()));
            const bool across = rng.chance(0.5);
            const double run = rng.range(14, 60), bend = rng.range(-18, 18);
            QPointF b = across ? a + QPointF(run, 0) : a + QPointF(0, run);
            QPointF c = b + QPointF(across ? std::abs(bend) * 0.6 : bend, across ? bend : std::abs(bend) * 0.6);
            const QColor trace = withAlpha(QColor(40, 150, 140), rng.below(30) + 35);
            p.setPen(QPen(trace, rng.chance(0.3) ? 1.6 : 1.0));
            p.drawLine(a, b);
            p.drawLine(b, c);
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(QColor(70, 190, 170), 70));
            p.drawEllipse(c, 1.6, 1.6);
        }
        // a few chips
        for (int i = 0; i < 5; ++i) {
            QRectF chip(rng.range(10, size.width() - 40), rng.range(8, size.height() - 24), rng.range(16, 30),
                        rng.range(8, 14));
            p.setPen(QPen(QColor(30, 60, 70, 120), 1));
            p.setBrush(QColor(10, 16, 24, 200));
            p.drawRect(chip);
            p.setPen(QPen(QColor(60, 120, 120, 70), 1));
            for (double x = chip.left() + 2; x < chip.right() - 1; x += 3) {
                p.drawLine(QPointF(x, chip.top() - 2), QPointF(x, chip.top()));
                p.drawLine(QPointF(x, chip.bottom()), QPointF(x, chip.bottom() + 2));
            }
        }
        // a dark wash keeps the counters and the advice readable
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), QColor(0, 0, 0, 90));
    });
}

QImage checkUpPlaceholder() {
    const QSize size(57, 57);
    return paint(size, QColor(10, 30, 40), [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(20, 60, 70));
        g.setColorAt(1, QColor(6, 18, 24));
        p.fillRect(r, g);
        // a head and shoulders in shadow
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 150, 160));
        p.drawEllipse(QPointF(28.5, 24), 10, 11.5);
        QPainterPath ombros;
        ombros.moveTo(8, 57);
        ombros.cubicTo(9, 40, 20, 37, 28.5, 37);
        ombros.cubicTo(37, 37, 48, 40, 49, 57);
        ombros.closeSubpath();
        p.drawPath(ombros);
        medicalCross(p, QRectF(40, 3, 14, 14), QColor(210, 20, 30));
        p.setPen(QPen(QColor(120, 220, 230), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

}  // namespace

ORX_PICTURES(life) {
    art::addNamedPicture("RotasNavegacao/ImageElectro", PictureKind::Window, {273, 169}, circuitBoard);
    art::addNamedPicture("RotasNavegacao/FechaPanelAvisoRuptura", PictureKind::Window, {16, 16}, [] {
        return glyphFace({16, 16}, QColor(130, 30, 30), [](QPainter& p, const QRectF& r) {
            p.setPen(QPen(QColor(255, 230, 200), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(r.topLeft() + QPointF(1, 1), r.bottomRight() - QPointF(1, 1));
            p.drawLine(r.topRight() + QPointF(-1, 1), r.bottomLeft() + QPointF(1, -1));
        });
    });
    art::addNamedPicture("RotasNavegacao/FotoTripulante", PictureKind::Window, {57, 57}, checkUpPlaceholder);
}
