// The satellite repair puzzle: the circuit board, its socket and fixed parts, the spare
// components of the tray, the signal lamps and the satellite itself.
//
// Window pictures registered here (name: size in pixels):
//   ReparaSatelitePuzzle1/Picture1    284x284  the satellite's circuit board (tracks are the
//                                              form's white lines, not part of the picture)
//   ReparaSatelitePuzzle1/Resistor     33x32   the empty socket
//   ReparaSatelitePuzzle1/Led2         15x15   signal lamp, weak: dim red
//   ReparaSatelitePuzzle1/Led3         15x15   signal lamp, medium: amber
//   ReparaSatelitePuzzle1/Led4         15x15   signal lamp, strong: bright green
//   ReparaSatelitePuzzle1/Image3       15x15   legend "Sinal fraco" (as Led2)
//   ReparaSatelitePuzzle1/Image2       15x15   legend "Sinal medio" (as Led3)
//   ReparaSatelitePuzzle1/Image1       15x15   legend "Sinal forte" (as Led4)
//   ReparaSatelitePuzzle1/Led          15x15   the board's power LED (fixed)
//   ReparaSatelitePuzzle1/Image4       48x30   fixed part: a processor chip
//   ReparaSatelitePuzzle1/Image5       20x30   fixed part: an electrolytic capacitor
//   ReparaSatelitePuzzle1/Image7       30x16   fixed part: a crystal oscillator
//   ReparaSatelitePuzzle1/Image8       30x30   fixed part: a toroidal coil
//   ReparaSatelitePuzzle1/Componente1  32x32   spare, type 1: blue chip
//   ReparaSatelitePuzzle1/Componente2  32x32   spare, type 2: resistor
//   ReparaSatelitePuzzle1/Picture3     32x32   spare, type 2: ceramic capacitor
//   ReparaSatelitePuzzle1/Picture6     32x32   spare, type 2: diode
//   ReparaSatelitePuzzle1/Picture7     32x32   spare, type 2: small chip
//   ReparaSatelitePuzzle1/Componente3  32x32   spare, type 3: transistor
//   ReparaSatelitePuzzle1/Picture4     32x32   spare, type 3: electrolytic capacitor
//   ReparaSatelitePuzzle1/Picture5     32x32   spare, type 3: trimmer
//   ReparaSatelitePuzzle1/Picture2    304x184  the satellite over the planet
// (The two button faces, SSCommand1 and SSCommand2, are in buttons.cpp.)
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

const QString kForm = QStringLiteral("ReparaSatelitePuzzle1/");
const QColor kTray(40, 44, 52);

void add(const QString& control, QSize size, QColor fill, std::function<void(QPainter&, const QRectF&)> draw)
{
    art::addNamedPicture(kForm + control, PictureKind::Window, size, [size, fill, draw] {
        return paint(size, fill, [&](QPainter& p) { draw(p, QRectF(0, 0, size.width(), size.height())); });
    });
}

void pins(QPainter& p, double x0, double y, int n, double step, double len, bool down)
{
    p.setPen(QPen(QColor(215, 215, 220), 1.6, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < n; ++i) p.drawLine(QPointF(x0 + i * step, y), QPointF(x0 + i * step, y + (down ? len : -len)));
}

void chip(QPainter& p, const QRectF& body, QColor colour, int pinCount, const QString& mark)
{
    double step = body.width() / (pinCount + 1);
    pins(p, body.left() + step, body.top(), pinCount, step, 4, false);
    pins(p, body.left() + step, body.bottom(), pinCount, step, 4, true);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, shade(colour, 1.3));
    g.setColorAt(1, shade(colour, 0.7));
    p.setPen(QPen(shade(colour, 0.4), 1));
    p.setBrush(g);
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setBrush(shade(colour, 0.55));
    p.drawEllipse(QPointF(body.left() + 3.5, body.center().y()), 1.5, 1.5);
    p.setFont(sans(std::max(6.0, body.height() * 0.42), true));
    p.setPen(QColor(230, 230, 235));
    p.drawText(body, Qt::AlignCenter, mark);
}

void board(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(30, 110, 55));
    g.setColorAt(1, QColor(14, 70, 34));
    p.fillRect(r, g);
    // copper pour in a fine hatch, under the solder mask
    p.setPen(QPen(QColor(60, 150, 80, 60), 1));
    for (double x = -r.height(); x < r.width(); x += 6) p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    // edge connector and mounting holes
    for (int i = 0; i < 14; ++i) p.fillRect(QRectF(20 + i * 17.5, r.bottom() - 10, 11, 10), QColor(220, 180, 80));
    for (QPointF h : {QPointF(12, 12), QPointF(r.width() - 12, 12), QPointF(12, r.height() - 24), QPointF(r.width() - 12, r.height() - 24)}) {
        p.setPen(QPen(QColor(200, 170, 80), 2));
        p.setBrush(QColor(10, 10, 10));
        p.drawEllipse(h, 5, 5);
    }
    // vias and silkscreen outlines
    Rng rng(3111);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        QPointF q(rng.range(20, r.width() - 20), rng.range(20, r.height() - 30));
        p.setBrush(QColor(200, 170, 80));
        p.drawEllipse(q, 1.8, 1.8);
        p.setBrush(QColor(20, 40, 20));
        p.drawEllipse(q, 0.7, 0.7);
    }
    p.setPen(QPen(QColor(235, 240, 230, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(194, 50, 45, 44));   // round the socket
    p.drawRect(QRectF(26, 40, 60, 42));
    p.drawRect(QRectF(36, 150, 40, 50));
    p.drawRect(QRectF(120, 190, 50, 30));
    p.setFont(sans(9, true));
    p.drawText(QRectF(194, 96, 60, 12), Qt::AlignLeft, QStringLiteral("U7 - COMP"));
    p.drawText(QRectF(16, 230, 160, 12), Qt::AlignLeft, QStringLiteral("SAT-COM  REV.2  ORX"));
}

QImage satellitePicture()
{
    const QSize size(304, 184);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        spaceBackground(p, r);
        starfield(p, r, 3112, 10);
        PlanetStyle earth = solarPlanet("Terra");
        earth.lightAngle = -60;
        planet(p, QPointF(250, 300), 190, earth);
        QPointF c(140, 80);
        // solar wings on a boom
        p.setPen(QPen(QColor(150, 150, 160), 2));
        p.drawLine(c - QPointF(110, 0), c + QPointF(110, 0));
        for (int side = -1; side <= 1; side += 2) {
            QRectF wing(side < 0 ? c.x() - 112 : c.x() + 30, c.y() - 20, 82, 40);
            QLinearGradient g(wing.topLeft(), wing.bottomRight());
            g.setColorAt(0, QColor(60, 90, 180));
            g.setColorAt(1, QColor(15, 30, 100));
            p.setPen(QPen(QColor(170, 180, 200), 1));
            p.setBrush(g);
            p.drawRect(wing);
            for (int i = 1; i < 6; ++i) p.drawLine(QPointF(wing.left() + wing.width() * i / 6, wing.top()), QPointF(wing.left() + wing.width() * i / 6, wing.bottom()));
            p.drawLine(QPointF(wing.left(), wing.center().y()), QPointF(wing.right(), wing.center().y()));
        }
        // the body wrapped in gold foil
        QRectF body(c.x() - 26, c.y() - 30, 52, 60);
        QLinearGradient foil(body.topLeft(), body.bottomRight());
        foil.setColorAt(0, QColor(255, 230, 130));
        foil.setColorAt(0.4, QColor(200, 150, 40));
        foil.setColorAt(0.7, QColor(250, 210, 100));
        foil.setColorAt(1, QColor(150, 100, 20));
        p.setPen(QPen(QColor(90, 60, 10), 1));
        p.setBrush(foil);
        p.drawRect(body);
        p.setPen(QPen(QColor(120, 80, 10, 150), 1));
        for (int i = 1; i < 4; ++i) p.drawLine(QPointF(body.left(), body.top() + i * 15), QPointF(body.right(), body.top() + i * 15 + 3));
        // the dish and an antenna
        p.setPen(QPen(QColor(80, 80, 90), 1));
        p.setBrush(QColor(230, 232, 238));
        p.drawChord(QRectF(c.x() - 24, c.y() + 22, 48, 30), 180 * 16, 180 * 16);
        p.drawLine(QPointF(c.x(), c.y() + 37), QPointF(c.x(), c.y() + 52));
        p.setPen(QPen(QColor(200, 200, 210), 1.5));
        p.drawLine(QPointF(c.x() + 16, c.y() - 30), QPointF(c.x() + 30, c.y() - 58));
        led(p, QRectF(c.x() + 27, c.y() - 62, 6, 6), QColor(255, 60, 40), 0.3);
    });
}

}  // namespace

ORX_PICTURES(satellite)
{
    add("Picture1", {284, 284}, Qt::black, board);
    add("Resistor", {33, 32}, QColor(20, 70, 34), [](QPainter& p, const QRectF& r) {
        p.setPen(QPen(QColor(10, 10, 12), 1));
        p.setBrush(QColor(30, 30, 34));
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 2, 2);
        p.setBrush(QColor(10, 10, 10));
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(8 + i * 5.7, row ? 24 : 8), 1.6, 1.6);
        p.setPen(QPen(QColor(255, 200, 60, 200), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(6, 12, -6, -12));
    });
    const struct {
        const char* lamp;
        const char* legend;
        QColor colour;
        double level;
    } lamps[] = {{"Led2", "Image3", QColor(255, 60, 40), 0.55},
                 {"Led3", "Image2", QColor(255, 190, 30), 0.9},
                 {"Led4", "Image1", QColor(60, 255, 90), 1.0}};
    for (const auto& l : lamps) {
        QColor c = l.colour;
        double lv = l.level;
        for (const char* name : {l.lamp, l.legend})
            add(QString::fromLatin1(name), {15, 15}, Qt::black, [c, lv](QPainter& p, const QRectF& r) { led(p, r, c, lv); });
    }
    add("Led", {15, 15}, Qt::black, [](QPainter& p, const QRectF& r) { led(p, r, QColor(255, 40, 40), 1.0); });
    add("Image4", {48, 30}, Qt::transparent, [](QPainter& p, const QRectF&) { chip(p, QRectF(2, 5, 44, 20), QColor(40, 42, 48), 8, QStringLiteral("CPU")); });
    add("Image5", {20, 30}, Qt::transparent, [](QPainter& p, const QRectF&) {
        QRectF can(3, 2, 14, 22);
        QLinearGradient g = ramp(can.topLeft(), can.topRight(), QColor(20, 40, 110), QColor(80, 120, 220), QColor(15, 30, 90), 0.4);
        p.setPen(QPen(QColor(10, 20, 60), 1));
        p.setBrush(g);
        p.drawRoundedRect(can, 3, 3);
        p.fillRect(QRectF(12, 3, 3, 20), QColor(220, 220, 230));
        pins(p, 7, 24, 2, 6, 5, true);
    });
    add("Image7", {30, 16}, Qt::transparent, [](QPainter& p, const QRectF&) {
        QLinearGradient g(0, 2, 0, 12);
        g.setColorAt(0, QColor(240, 240, 245));
        g.setColorAt(1, QColor(140, 140, 150));
        p.setPen(QPen(QColor(80, 80, 90), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(3, 2, 24, 10), 5, 5);
        pins(p, 9, 12, 2, 12, 3, true);
    });
    add("Image8", {30, 30}, Qt::transparent, [](QPainter& p, const QRectF&) {
        QPainterPath ring;
        ring.addEllipse(QPointF(15, 15), 13, 13);
        ring.addEllipse(QPointF(15, 15), 6, 6);
        p.setPen(QPen(QColor(40, 30, 20), 1));
        p.setBrush(QColor(60, 60, 66));
        p.drawPath(ring);
        p.setPen(QPen(QColor(210, 120, 50), 1.4));
        for (int i = 0; i < 20; ++i) {
            double a = 2 * M_PI * i / 20;
            p.drawLine(QPointF(15, 15) + QPointF(std::cos(a), std::sin(a)) * 6, QPointF(15, 15) + QPointF(std::cos(a), std::sin(a)) * 13);
        }
    });
    // the tray's spare pieces; those of one type need not look alike
    add("Componente1", {32, 32}, kTray, [](QPainter& p, const QRectF&) { chip(p, QRectF(4, 9, 24, 14), QColor(30, 70, 160), 4, QStringLiteral("T1")); });
    add("Componente2", {32, 32}, kTray, [](QPainter& p, const QRectF&) {
        p.setPen(QPen(QColor(215, 215, 220), 1.6));
        p.drawLine(QPointF(2, 16), QPointF(30, 16));
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.setBrush(QColor(225, 195, 145));
        p.drawRoundedRect(QRectF(8, 11, 16, 10), 4, 4);
        const QColor bands[] = {QColor(150, 40, 30), QColor(20, 20, 20), QColor(230, 140, 30), QColor(220, 180, 60)};
        for (int i = 0; i < 4; ++i) p.fillRect(QRectF(10.5 + i * 3.2, 11, 1.8, 10), bands[i]);
    });
    add("Picture3", {32, 32}, kTray, [](QPainter& p, const QRectF&) {
        pins(p, 12, 20, 2, 8, 10, true);
        QRadialGradient g(QPointF(14, 12), 10);
        g.setColorAt(0, QColor(255, 180, 90));
        g.setColorAt(1, QColor(190, 90, 20));
        p.setPen(QPen(QColor(120, 60, 10), 1));
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 14), 9, 8);
    });
    add("Picture6", {32, 32}, kTray, [](QPainter& p, const QRectF&) {
        p.setPen(QPen(QColor(215, 215, 220), 1.6));
        p.drawLine(QPointF(2, 16), QPointF(30, 16));
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(QColor(30, 30, 34));
        p.drawRoundedRect(QRectF(9, 12, 14, 8), 2, 2);
        p.fillRect(QRectF(19, 12, 2.5, 8), QColor(220, 220, 225));
    });
    add("Picture7", {32, 32}, kTray, [](QPainter& p, const QRectF&) { chip(p, QRectF(8, 10, 16, 12), QColor(44, 44, 50), 3, QString()); });
    add("Componente3", {32, 32}, kTray, [](QPainter& p, const QRectF&) {
        pins(p, 11, 18, 3, 5, 11, true);
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(QColor(34, 34, 38));
        p.drawChord(QRectF(8, 4, 16, 20), 0, 180 * 16);
        p.drawRect(QRectF(8, 13, 16, 6));
    });
    add("Picture4", {32, 32}, kTray, [](QPainter& p, const QRectF&) {
        pins(p, 13, 24, 2, 6, 6, true);
        QRectF can(9, 4, 14, 20);
        QLinearGradient g = ramp(can.topLeft(), can.topRight(), QColor(20, 20, 24), QColor(90, 90, 100), QColor(15, 15, 18), 0.4);
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(g);
        p.drawRoundedRect(can, 3, 3);
        p.fillRect(QRectF(18, 5, 3, 18), QColor(200, 200, 210));
    });
    add("Picture5", {32, 32}, kTray, [](QPainter& p, const QRectF&) {
        pins(p, 10, 24, 3, 6, 6, true);
        p.setPen(QPen(QColor(20, 30, 80), 1));
        p.setBrush(QColor(40, 80, 200));
        p.drawRect(QRectF(7, 7, 18, 17));
        p.setBrush(QColor(230, 230, 235));
        p.drawEllipse(QPointF(16, 15.5), 5.5, 5.5);
        p.setPen(QPen(QColor(40, 40, 50), 1.5));
        p.drawLine(QPointF(13, 13), QPointF(19, 18));
    });
    art::addNamedPicture(kForm + "Picture2", PictureKind::Window, {304, 184}, satellitePicture);
}
