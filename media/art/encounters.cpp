// The sector's hazards and finds as the info image and the ship show them, and the lasers'
// sights over the asteroids.
//
// Icons (32x32):
//   855   the ship with a capsule held in its scanning beam, being analysed
// Bitmaps (85x86, shown stretched in the footer's info image):
//   1247  the lost satellite found: its panels and dish, its signal coming back
//   1260  the ORX station at first contact, its ring lit, a hailing signal
//   1263  a magnetic field: lines of force between two poles
// Cursors (RotasNavegacao/<asteroid>.MouseIcon, 32x32, hot spot in the middle):
//   Asteroide1  red sight      (the dangerous asteroid, the one that pays a prize)
//   Asteroide2  gold sight     (the mineral-rich one)
//   Asteroide3  grey sight     (the barren one)
//   Asteroide4  blue sight     (the extractable one)
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

const QSize kIcon(32, 32);

// Arcs spreading from a point along `angle` degrees, fading outwards.
void signalArcs(QPainter& p, QPointF from, double angle, double reach, QColor colour) {
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        const double r = reach * i / 3.0;
        p.setPen(QPen(withAlpha(colour, 240 - i * 55), 1.6));
        p.drawArc(QRectF(from.x() - r, from.y() - r, 2 * r, 2 * r), int((-angle - 35) * 16), 70 * 16);
    }
}

// The lost satellite: a gold body, two blue panels with their cells, a dish and a mast.
void lostSatellite(QPainter& p, QPointF c, double size) {
    p.save();
    p.translate(c);
    p.rotate(-18);
    const double w = size * 0.34, h = size * 0.2, corpo = size * 0.2;
    for (double lado : {-1.0, 1.0}) {
        const QRectF painel(lado < 0 ? -corpo / 2 - w - 2 : corpo / 2 + 2, -h / 2, w, h);
        p.setPen(QPen(QColor(150, 160, 180), 1));
        p.drawLine(QPointF(lado * corpo / 2, 0), QPointF(lado * (corpo / 2 + 2), 0));
        p.setPen(QPen(QColor(30, 40, 70), 0.8));
        p.setBrush(ramp(painel.topLeft(), painel.bottomRight(), QColor(70, 110, 210), QColor(40, 70, 160),
                        QColor(20, 40, 110)));
        p.drawRect(painel);
        p.setPen(QPen(QColor(120, 160, 240, 160), 0.5));
        for (int k = 1; k < 4; ++k)
            p.drawLine(QPointF(painel.left() + painel.width() * k / 4, painel.top()),
                       QPointF(painel.left() + painel.width() * k / 4, painel.bottom()));
        p.drawLine(QPointF(painel.left(), painel.center().y()), QPointF(painel.right(), painel.center().y()));
    }
    const QRectF caixa(-corpo / 2, -corpo * 0.65, corpo, corpo * 1.3);
    p.setPen(QPen(QColor(90, 70, 30), 0.8));
    p.setBrush(ramp(caixa.topLeft(), caixa.bottomRight(), QColor(255, 225, 140), QColor(210, 170, 70),
                    QColor(140, 100, 40)));
    p.drawRect(caixa);
    // the dish on top, turned towards the upper right
    p.setPen(QPen(QColor(200, 205, 215), 1));
    p.drawLine(QPointF(0, caixa.top()), QPointF(0, caixa.top() - size * 0.08));
    p.setBrush(QColor(225, 228, 235));
    p.drawChord(QRectF(-size * 0.12, caixa.top() - size * 0.2, size * 0.24, size * 0.16), 0, 180 * 16);
    p.setPen(QPen(QColor(220, 220, 230), 0.8));
    p.drawLine(QPointF(caixa.right() - 2, caixa.bottom()), QPointF(caixa.right() + size * 0.05, caixa.bottom() + size * 0.14));
    p.restore();
}

// Lines of force looping between a red and a blue pole, with filings along them.
void fieldLines(QPainter& p, QPointF c, double r) {
    const QPointF norte = c + QPointF(-r * 0.42, 0), sul = c + QPointF(r * 0.42, 0);
    glow(p, c, r * 1.1, QColor(90, 170, 255, 50), 0.2);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 4; ++i) {
        const double alto = r * 0.22 * i;
        for (double lado : {-1.0, 1.0}) {
            QPainterPath linha(norte);
            linha.cubicTo(norte + QPointF(r * 0.1, lado * alto * 1.6), sul + QPointF(-r * 0.1, lado * alto * 1.6), sul);
            p.setPen(QPen(QColor(120, 200, 255, 220 - i * 35), 1.3));
            p.drawPath(linha);
            for (int k = 1; k < 6; ++k) {
                const QPointF q = linha.pointAtPercent(k / 6.0);
                const double a = linha.angleAtPercent(k / 6.0);
                p.save();
                p.translate(q);
                p.rotate(-a);
                p.setPen(QPen(QColor(210, 235, 255, 200), 1.1));
                p.drawLine(QPointF(-1.6, 0), QPointF(1.6, 0));
                p.restore();
            }
        }
    }
    // the poles
    p.setPen(Qt::NoPen);
    glow(p, norte, r * 0.28, QColor(255, 90, 70, 220), 0.4);
    glow(p, sul, r * 0.28, QColor(80, 140, 255, 220), 0.4);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(sul + QPointF(-2.5, 0), sul + QPointF(2.5, 0));
    p.drawLine(norte + QPointF(-2.5, 0), norte + QPointF(2.5, 0));
    p.drawLine(norte + QPointF(0, -2.5), norte + QPointF(0, 2.5));
}

// A lasers' sight: a broken ring, four ticks and a dot in the middle.
QImage sight(QColor colour) {
    return paint(kIcon, Qt::transparent, [colour](QPainter& p) {
        const QPointF c(15.5, 15.5);
        for (const auto& [cor, largura] : {std::pair{QColor(0, 0, 0, 200), 3.2}, std::pair{colour, 1.5}}) {
            p.setPen(QPen(cor, largura, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            for (int q = 0; q < 4; ++q) p.drawArc(QRectF(c.x() - 10, c.y() - 10, 20, 20), (q * 90 + 15) * 16, 60 * 16);
            p.drawLine(QPointF(c.x(), 1), QPointF(c.x(), 8));
            p.drawLine(QPointF(c.x(), 23), QPointF(c.x(), 30));
            p.drawLine(QPointF(1, c.y()), QPointF(8, c.y()));
            p.drawLine(QPointF(23, c.y()), QPointF(30, c.y()));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(c, 1.5, 1.5);
    });
}

}  // namespace

ORX_PICTURES(encounters) {
    art::addPicture(855, PictureKind::Icon, kIcon, [] {
        return paint(kIcon, Qt::transparent, [](QPainter& p) {
            // the beam under the ship, the capsule turning in it
            QPainterPath feixe;
            feixe.moveTo(13, 17);
            feixe.lineTo(19, 17);
            feixe.lineTo(26, 31);
            feixe.lineTo(6, 31);
            feixe.closeSubpath();
            QLinearGradient g(QPointF(16, 17), QPointF(16, 31));
            g.setColorAt(0, QColor(120, 255, 230, 170));
            g.setColorAt(1, QColor(120, 255, 230, 30));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPath(feixe);
            canister(p, QPointF(16, 26), 11, -25, 60);
            glow(p, QPointF(16, 10), 12, QColor(120, 255, 230, 45));
            ship(p, QPointF(16, 10), 17, -90, QColor(205, 212, 224), false);
        });
    });

    const EffectPicture efeitos[] = {
        {1247, QColor(255, 215, 110), "SATÉLITE",
         [](QPainter& p, QPointF c) {
             lostSatellite(p, c + QPointF(-4, 4), 56);
             signalArcs(p, c + QPointF(8, -12), -45, 26, QColor(150, 255, 170));
         }},
        {1260, QColor(140, 230, 160), "ORX",
         [](QPainter& p, QPointF c) {
             glow(p, c, 34, QColor(140, 220, 255, 60), 0.2);
             station(p, c + QPointF(0, -2), 25, 20, true);
             signalArcs(p, c + QPointF(22, -20), -40, 18, QColor(180, 255, 190));
         }},
        {1263, QColor(110, 190, 255), "CAMPO MAGNÉTICO", [](QPainter& p, QPointF c) { fieldLines(p, c + QPointF(0, -3), 34); }},
    };
    addEffectPictures(efeitos);

    const std::pair<const char*, QColor> miras[] = {
        {"Asteroide1", QColor(255, 70, 70)},
        {"Asteroide2", QColor(255, 210, 80)},
        {"Asteroide3", QColor(200, 200, 200)},
        {"Asteroide4", QColor(100, 190, 255)},
    };
    for (const auto& [asteroide, cor] : miras)
        art::addNamedPicture(QStringLiteral("RotasNavegacao/%1.MouseIcon").arg(QLatin1String(asteroide)),
                               PictureKind::Icon, kIcon, [c = cor] { return sight(c); });
}
