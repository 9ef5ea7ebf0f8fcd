// The command bridge: its backgrounds by energy level, the cover, the area pictures, the
// station pictures, the orbit animation and the frames of the four decorative animations.
//
// Bitmaps:
//   1010  796x583  lit bridge (energy 75 or more)
//   1011  796x583  bridge with insufficient energy: lights down, red emergency lighting
//   80    79x82    area: the laboratory          81  79x82  area: central processor CPU1
//   82    79x82    area: the medical block
//   900-909 234x170 orbit animation: the ship once round a blue planet, ten frames
//
// Window pictures (name: size in pixels):
//   PonteComando/Background     796x583  the form's own picture (same image as 1010)
//   PonteComando/FundoPonte     800x600  cover: bridge dark, main screen asks for the system
//   PonteComando/ImageORXOffOn   79x82   a ship corridor opening on space
//   PonteComando/ImageORXOnOff   79x82   the station with the ship docked
//   PonteComando/ImageORXglobo   76x76   the station globe (a hologram, transparent corners)
//   PonteComando/ImgVisual2..5   56x56   effect 1: radar sweep, four frames
//   PonteComando/Img2Visual2..5  20x44   effect 2: level meter, four frames
//   PonteComando/Img3Visual2..5  90x36   effect 3: oscilloscope trace, four frames
//   PonteComando/Img4Visual2..5  36x36   effect 4: turning dial, four frames
//   PonteComando/TeclaAcesa       32x32   a command key lit from within (dark lettering on it)
//   PonteComando/TeclaApagada     32x32   a command key unlit (light lettering on it)
//   The two key faces are drawn under each command label at its own size, their 4-pixel rims
//   kept whole; every lettering colour of the bridge reads on one of them at 3:1 or more.
//
// The backgrounds are drawn around the controls of the form (pixels = twips / 15): light key
// pads under the labels "Sistema", "STK", "CMD", "ART", "ORX", "Medicina", "Laboratorio." and
// the access keys " 2" "3" "4", which read with black or white lettering; dark pads under
// "CPU1" (yellow), "CPUs" and "Saida"; a dark glass column under the twenty module labels;
// a pale display strip under LabelMensagens (use dark lettering). Housings for the animations
// (twips, left/top; the pictures are the sizes above):
//   ImgVisual1 3795,2250   Img2Visual1(0..2) 6750,3780 / 7110,3780 / 7470,3780
//   Img3Visual1 5175,3840  Img4Visual1(0..1) 8025,3840 / 8655,3840
//   Img5Visual1 5445,750 (the main screen, 234x170)   PainelAstral 645,1275 (150x150 frame)
// The station globe stands on a projector at 780,5490; identity labels fit the dark strip
// from 2100,7530 to 7230,7980.
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

enum class Power { Lit, Low, Off };

const QRectF kAreas(242, 40, 79, 82);
const QRectF kRadar(253, 150, 56, 56);
const QRectF kMainScreen(350, 42, 260, 186);
const QRectF kOrbit(363, 50, 234, 170);
const QRectF kScope(345, 256, 90, 36);
const QRectF kBars[3] = {{450, 252, 20, 44}, {474, 252, 20, 44}, {498, 252, 20, 44}};
const QRectF kDials[2] = {{535, 256, 36, 36}, {577, 256, 36, 36}};
const QRectF kReport(633, 24, 152, 110);
const QRectF kModules(646, 165, 144, 285);
const QRectF kAstral(43, 85, 150, 150);
const QRectF kGlobe(52, 366, 76, 76);
const QRectF kStatus(42, 538, 723, 41);

// Key pads under the form's labels.
struct Pad {
    QRectF r;
    bool dark;
};
const Pad kPads[] = {
    {{356, 338, 47, 38}, false},   // Sistema
    {{423, 339, 47, 38}, false},   // STK
    {{289, 346, 47, 38}, false},   // CMD
    {{237, 356, 47, 26}, false},   // ART
    {{497, 348, 31, 31}, false},   // ORX
    {{498, 368, 130, 40}, false},  // Medicina
    {{194, 376, 104, 34}, false},  // Laboratorio.
    {{372, 378, 70, 26}, false},   // access keys 2 3 4
    {{406, 442, 41, 23}, true},    // CPU1
    {{395, 477, 63, 23}, true},    // CPUs
    {{700, 510, 49, 33}, true},    // Saida
};

void pad(QPainter& p, const QRectF& r, bool dark, double light)
{
    QColor face = dark ? QColor(34, 38, 48) : QColor(150, 166, 188);
    face = shade(face, 0.55 + 0.45 * light);
    p.save();
    p.setPen(QPen(QColor(10, 12, 16), 1));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, shade(face, 1.18));
    g.setColorAt(1, shade(face, 0.85));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(withAlpha(QColor(255, 255, 255), int(60 * light)), 1));
    p.drawLine(QPointF(r.left() + 4, r.top() + 1.5), QPointF(r.right() - 4, r.top() + 1.5));
    p.restore();
}

void screenGrid(QPainter& p, const QRectF& r, QColor c, double step)
{
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(4, 14, 20));
    p.setPen(QPen(c, 1));
    for (double x = r.left() + step; x < r.right(); x += step) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double y = r.top() + step; y < r.bottom(); y += step) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
}

void drawBridge(QPainter& p, QSize size, Power power)
{
    const double light = power == Power::Lit ? 1.0 : power == Power::Low ? 0.55 : 0.3;
    const bool screensOn = power == Power::Lit;
    QRectF all(0, 0, size.width(), size.height());

    // walls and ceiling
    QLinearGradient wall = ramp(QPointF(0, 0), QPointF(0, size.height()), QColor(34, 40, 52), QColor(52, 60, 74), QColor(22, 24, 30));
    p.fillRect(all, wall);
    // wall panelling
    p.setPen(QPen(QColor(20, 24, 32), 1));
    for (int x = 0; x < size.width(); x += 66) p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
    // ceiling light strips
    for (int i = 0; i < 3; ++i) {
        QRectF strip(250 + i * 150, 4, 110, 6);
        QColor lc = power == Power::Lit ? QColor(210, 240, 255) : power == Power::Low ? QColor(200, 40, 30) : QColor(40, 50, 70);
        p.fillRect(strip, lc);
        if (power != Power::Off) glow(p, strip.center(), 60, withAlpha(lc, 60));
    }

    // left viewport onto space
    QPolygonF window{QPointF(12, 20), QPointF(226, 32), QPointF(226, 290), QPointF(12, 306)};
    p.save();
    QPainterPath wp;
    wp.addPolygon(window);
    p.setClipPath(wp);
    spaceBackground(p, window.boundingRect(), QColor(1, 2, 10), QColor(10, 6, 26));
    nebula(p, window.boundingRect(), 77, QColor(60, 30, 120), QColor(20, 70, 140), 18, 0.35);
    starfield(p, window.boundingRect(), 78, 12);
    PlanetStyle gas = solarPlanet("Neptuno");
    gas.lightAngle = -120;
    planet(p, QPointF(40, 300), 90, gas);
    p.restore();
    p.setPen(QPen(QColor(90, 98, 112), 7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(window);
    p.setPen(QPen(QColor(70, 76, 90), 4));
    p.drawLine(QPointF(119, 26), QPointF(119, 298));
    p.drawLine(QPointF(12, 163), QPointF(226, 161));

    // area monitor, radar housing
    monitorBezel(p, kAreas, 6);
    screenGrid(p, kAreas, QColor(20, 90, 110, screensOn ? 160 : 40), 10);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 76, 88));
    p.drawEllipse(kRadar.adjusted(-7, -7, 7, 7));
    p.setBrush(QColor(5, 20, 10));
    p.drawEllipse(kRadar);
    p.setPen(QPen(QColor(40, 160, 60, screensOn ? 150 : 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kRadar.adjusted(10, 10, -10, -10));
    p.drawLine(QPointF(kRadar.center().x(), kRadar.top()), QPointF(kRadar.center().x(), kRadar.bottom()));
    p.drawLine(QPointF(kRadar.left(), kRadar.center().y()), QPointF(kRadar.right(), kRadar.center().y()));
    p.restore();

    // main screen: a chart of the course until the orbit animation runs
    metalPanel(p, QRectF(338, 30, 284, 210), QColor(80, 88, 102));
    monitorBezel(p, kMainScreen, 4);
    if (screensOn) {
        screenGrid(p, kMainScreen, QColor(30, 110, 140, 110), 20);
        p.save();
        p.setClipRect(kMainScreen);
        starfield(p, kMainScreen, 91, 4, 0.6);
        p.setPen(QPen(QColor(90, 220, 255, 200), 1.5, Qt::DashLine));
        QPainterPath course;
        course.moveTo(kMainScreen.left() + 20, kMainScreen.bottom() - 30);
        course.cubicTo(kMainScreen.left() + 90, kMainScreen.top() + 20, kMainScreen.right() - 100, kMainScreen.bottom() - 20,
                       kMainScreen.right() - 30, kMainScreen.top() + 40);
        p.drawPath(course);
        planet(p, QPointF(kMainScreen.right() - 30, kMainScreen.top() + 40), 14, solarPlanet("Terra"));
        station(p, QPointF(kMainScreen.left() + 20, kMainScreen.bottom() - 30), 10, 0);
        p.restore();
    } else {
        p.fillRect(kMainScreen, QColor(3, 5, 8));
    }

    // the strip of small displays under the main screen
    metalPanel(p, QRectF(338, 244, 284, 62), QColor(74, 80, 94), false);
    monitorBezel(p, kScope, 3);
    screenGrid(p, kScope, QColor(30, 120, 60, screensOn ? 120 : 30), 9);
    for (const QRectF& b : kBars) {
        monitorBezel(p, b, 2);
        p.fillRect(b, QColor(8, 10, 12));
    }
    for (const QRectF& d : kDials) {
        p.setPen(QPen(QColor(30, 30, 36), 1));
        p.setBrush(QColor(90, 96, 110));
        p.drawEllipse(d.adjusted(-3, -3, 3, 3));
        p.setBrush(QColor(16, 18, 22));
        p.drawEllipse(d);
    }

    // report screen and the two little buttons' shelf
    monitorBezel(p, kReport, 6);
    p.fillRect(kReport, Qt::black);
    metalPanel(p, QRectF(672, 138, 100, 32), QColor(80, 86, 100), false);
    // module column: dark glass with a row line per module
    p.save();
    p.setPen(QPen(QColor(60, 66, 80), 3));
    QLinearGradient glass(kModules.topLeft(), kModules.topRight());
    glass.setColorAt(0, QColor(6, 14, 24));
    glass.setColorAt(1, QColor(12, 24, 40));
    p.setBrush(glass);
    p.drawRoundedRect(kModules, 5, 5);
    p.setPen(QPen(QColor(40, 80, 110, screensOn ? 110 : 40), 1));
    const int tops[] = {2595, 2820, 3030, 3240, 3435, 3630, 3840, 4035, 4230, 4410, 4620, 4800, 4995, 5190, 5385, 5580, 5790, 5985, 6180, 6375};
    for (int t : tops) {
        double y = t / 15.0 + 15;
        p.drawLine(QPointF(kModules.left() + 6, y), QPointF(kModules.right() - 6, y));
    }
    p.restore();

    // the console desk in perspective
    QPolygonF desk{QPointF(150, 312), QPointF(636, 312), QPointF(644, 470), QPointF(114, 470)};
    QLinearGradient dg(0, 312, 0, 470);
    dg.setColorAt(0, QColor(70, 78, 92));
    dg.setColorAt(1, QColor(104, 112, 128));
    p.setPen(QPen(QColor(20, 22, 28), 2));
    p.setBrush(dg);
    p.drawPolygon(desk);
    QPolygonF front{QPointF(114, 470), QPointF(644, 470), QPointF(640, 500), QPointF(120, 500)};
    p.setBrush(QColor(38, 42, 52));
    p.drawPolygon(front);
    // strip lights along the desk edge
    for (int i = 0; i < 22; ++i) {
        QColor lc = (i % 5 == 0) ? QColor(255, 80, 60) : QColor(80, 220, 255);
        led(p, QRectF(150 + i * 23, 484, 6, 6), lc, power == Power::Lit ? 0.9 : power == Power::Low ? (i % 5 == 0 ? 0.9 : 0.1) : 0.05);
    }
    // small switches and indicator rows on the free parts of the desk
    Rng rng(1010);
    for (const QRectF& area : {QRectF(166, 322, 64, 26), QRectF(540, 318, 92, 30), QRectF(462, 416, 120, 40),
                               QRectF(150, 420, 240, 40)}) {
        for (double y = area.top() + 3; y < area.bottom() - 6; y += 11)
            for (double x = area.left() + 3; x < area.right() - 8; x += 12) {
                int kind = rng.below(4);
                if (kind == 0) led(p, QRectF(x, y, 7, 7), rng.chance(0.5) ? QColor(90, 230, 120) : QColor(255, 170, 40),
                                   power == Power::Lit ? rng.range(0.5, 1.0) : 0.1);
                else if (kind == 1) {
                    p.setPen(QPen(QColor(20, 22, 28), 1));
                    p.setBrush(shade(QColor(150, 160, 175), 0.6 + 0.4 * light));
                    p.drawRoundedRect(QRectF(x, y, 9, 7), 1.5, 1.5);
                } else if (kind == 2) {
                    p.setPen(QPen(QColor(20, 22, 28), 1));
                    p.setBrush(QColor(40, 44, 54));
                    p.drawRect(QRectF(x + 2, y, 4, 8));
                    p.setBrush(QColor(200, 200, 210));
                    p.drawRect(QRectF(x + 1, y + (rng.chance(0.5) ? 0 : 4), 6, 3));
                }
            }
    }


    // left console with the globe projector
    metalPanel(p, QRectF(10, 314, 132, 210), QColor(70, 76, 90));
    p.save();
    QRadialGradient beam(QPointF(kGlobe.center().x(), kGlobe.bottom() + 10), 60);
    beam.setColorAt(0, QColor(80, 200, 255, power == Power::Lit ? 90 : 20));
    beam.setColorAt(1, QColor(80, 200, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawEllipse(QPointF(kGlobe.center().x(), kGlobe.bottom() + 4), 56, 50);
    p.setBrush(QColor(40, 44, 54));
    p.setPen(QPen(QColor(15, 16, 20), 1));
    p.drawEllipse(QPointF(kGlobe.center().x(), kGlobe.bottom() + 14), 40, 9);
    p.setBrush(QColor(120, 220, 255, power == Power::Lit ? 200 : 40));
    p.drawEllipse(QPointF(kGlobe.center().x(), kGlobe.bottom() + 12), 24, 4);
    p.restore();

    // right lower panel, identity strip and status strip
    metalPanel(p, QRectF(648, 456, 142, 76), QColor(70, 76, 90));
    p.fillRect(QRectF(140, 502, 342, 30), QColor(14, 16, 22));
    p.setPen(QPen(QColor(60, 66, 80), 2));
    p.setBrush(QColor(150, 180, 150));
    p.drawRoundedRect(kStatus.adjusted(-2, -2, 2, 2), 4, 4);
    QLinearGradient lcd(kStatus.topLeft(), kStatus.bottomLeft());
    lcd.setColorAt(0, QColor(178, 204, 170));
    lcd.setColorAt(1, QColor(150, 180, 140));
    p.fillRect(kStatus, lcd);

    for (const Pad& k : kPads) pad(p, k.r, k.dark, light);
    // the three access keys on their pad
    for (double x : {376.0, 396.0, 418.0}) {
        p.setPen(QPen(QColor(40, 48, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(x - 1, 380, 20, 22), 3, 3);
    }

    // light level of the whole room
    if (power != Power::Lit) {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillRect(all, power == Power::Low ? QColor(200, 120, 120) : QColor(90, 100, 140));
        p.restore();
    }
    if (power == Power::Low) {
        glow(p, QPointF(size.width() / 2.0, 0), 260, QColor(255, 30, 20, 50), 0.2);
        p.setFont(sans(22, true));
        p.setPen(QColor(255, 90, 60));
        p.drawText(kMainScreen, Qt::AlignCenter, QStringLiteral("ENERGIA\nINSUFICIENTE"));
    }
}

QImage bridgeImage(Power power, QSize size) { return paint(size, Qt::black, [&](QPainter& p) { drawBridge(p, size, power); }); }

QImage cover()
{
    const QSize size(800, 600);
    return paint(size, Qt::black, [&](QPainter& p) {
        drawBridge(p, size, Power::Off);
        // the main screen asks for the ship's system; the "Sistema" key glows
        QRectF s = kMainScreen.adjusted(8, 8, -8, -8);
        p.setFont(sans(22, true));
        p.setPen(QColor(120, 255, 140));
        p.drawText(QRectF(s.left(), s.top() + 12, s.width(), 30), Qt::AlignCenter, QStringLiteral("SISTEMA DA NAVE"));
        p.drawText(QRectF(s.left(), s.top() + 42, s.width(), 30), Qt::AlignCenter, QStringLiteral("DESLIGADO"));
        p.setFont(sans(15, true));
        p.setPen(QColor(170, 255, 180));
        p.drawText(QRectF(s.left(), s.top() + 86, s.width(), 22), Qt::AlignCenter, QStringLiteral("Active o Sistema"));
        p.drawText(QRectF(s.left(), s.top() + 108, s.width(), 22), Qt::AlignCenter, QStringLiteral("da Ponte de Comando"));
        p.fillRect(QRectF(s.center().x() - 6, s.top() + 142, 12, 4), QColor(120, 255, 140));
        const QRectF key = kPads[0].r;
        glow(p, key.center(), 48, QColor(255, 200, 80, 120));
        pad(p, key, false, 1.3);
        arrow(p, QPointF(key.center().x(), kMainScreen.bottom() + 20), QPointF(key.center().x(), key.top() - 4),
              QColor(255, 210, 90), 3);
    });
}

QImage areaLaboratory()
{
    return paint({79, 82}, Qt::black, [](QPainter& p) {
        QLinearGradient bg(0, 0, 0, 82);
        bg.setColorAt(0, QColor(200, 220, 230));
        bg.setColorAt(1, QColor(130, 160, 175));
        p.fillRect(QRectF(0, 0, 79, 82), bg);
        // shelf with bottles
        p.fillRect(QRectF(0, 26, 79, 3), QColor(90, 100, 110));
        const QColor liquids[] = {QColor(60, 200, 90), QColor(220, 60, 140), QColor(60, 140, 240), QColor(240, 190, 40)};
        for (int i = 0; i < 4; ++i) {
            QRectF b(6 + i * 18, 8, 10, 18);
            p.setPen(QPen(QColor(60, 70, 80), 1));
            p.setBrush(QColor(230, 240, 245, 200));
            p.drawRoundedRect(b, 2, 2);
            p.setPen(Qt::NoPen);
            p.setBrush(liquids[i]);
            p.drawRect(QRectF(b.left() + 1, b.top() + 8, b.width() - 2, b.height() - 9));
        }
        // bench
        p.fillRect(QRectF(0, 62, 79, 20), QColor(70, 80, 95));
        p.fillRect(QRectF(0, 60, 79, 3), QColor(170, 180, 190));
        // conical flask bubbling
        QPolygonF flask{QPointF(14, 36), QPointF(20, 36), QPointF(20, 44), QPointF(30, 60), QPointF(4, 60), QPointF(14, 44)};
        p.setPen(QPen(QColor(50, 60, 70), 1));
        p.setBrush(QColor(235, 245, 250, 200));
        p.drawPolygon(flask);
        p.setBrush(QColor(60, 220, 120));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{QPointF(9, 51), QPointF(25, 51), QPointF(30, 60), QPointF(4, 60)});
        p.setBrush(QColor(200, 255, 220));
        p.drawEllipse(QPointF(16, 55), 1.5, 1.5);
        p.drawEllipse(QPointF(20, 47), 1.2, 1.2);
        // microscope
        p.setPen(QPen(QColor(30, 30, 40), 1));
        p.setBrush(QColor(240, 240, 245));
        p.drawRect(QRectF(44, 57, 26, 4));
        p.drawRect(QRectF(62, 36, 5, 22));
        p.save();
        p.translate(55, 40);
        p.rotate(-25);
        p.setBrush(QColor(50, 55, 70));
        p.drawRoundedRect(QRectF(-4, -12, 8, 24), 2, 2);
        p.restore();
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(47, 50, 16, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 220, 255));
        p.drawEllipse(QPointF(55, 49), 3, 1.5);
    });
}

QImage areaProcessor()
{
    return paint({79, 82}, Qt::black, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 79, 82), QColor(6, 30, 20));
        p.setPen(QPen(QColor(60, 200, 120, 180), 1));
        Rng rng(81);
        for (int i = 0; i < 18; ++i) {   // circuit traces running to the chip
            double y = 6 + i * 4.2;
            double x = rng.range(2, 10);
            p.drawLine(QPointF(x, y), QPointF(20, y));
            p.drawLine(QPointF(59, y), QPointF(79 - x, y));
            p.setBrush(QColor(120, 255, 160));
            p.drawEllipse(QPointF(x, y), 1, 1);
        }
        QRectF chip(20, 20, 39, 39);
        for (int i = 0; i < 8; ++i) {
            p.fillRect(QRectF(chip.left() + 3 + i * 4.5, chip.top() - 4, 2, 4), QColor(210, 190, 120));
            p.fillRect(QRectF(chip.left() + 3 + i * 4.5, chip.bottom(), 2, 4), QColor(210, 190, 120));
        }
        QLinearGradient g(chip.topLeft(), chip.bottomRight());
        g.setColorAt(0, QColor(70, 74, 84));
        g.setColorAt(1, QColor(25, 27, 32));
        p.setPen(QPen(QColor(10, 10, 12), 1));
        p.setBrush(g);
        p.drawRoundedRect(chip, 2, 2);
        glow(p, chip.center(), 16, QColor(90, 220, 255, 160));
        p.setFont(sans(11, true));
        p.setPen(QColor(230, 240, 255));
        p.drawText(chip, Qt::AlignCenter, QStringLiteral("CPU1"));
        p.setFont(narrow(9, true));
        p.setPen(QPen(QColor(255, 190, 60), 1));
        p.drawText(QRectF(0, 64, 79, 16), Qt::AlignCenter, QStringLiteral("PROCESSADOR"));
    });
}

QImage areaMedical()
{
    return paint({79, 82}, Qt::black, [](QPainter& p) {
        QLinearGradient bg(0, 0, 0, 82);
        bg.setColorAt(0, QColor(235, 240, 245));
        bg.setColorAt(1, QColor(180, 195, 205));
        p.fillRect(QRectF(0, 0, 79, 82), bg);
        medicalCross(p, QRectF(4, 4, 24, 24));
        // heart monitor
        QRectF mon(36, 5, 38, 24);
        p.setPen(QPen(QColor(40, 40, 50), 1));
        p.setBrush(QColor(10, 20, 15));
        p.drawRect(mon);
        p.setPen(QPen(QColor(80, 255, 120), 1.2));
        QPolygonF ecg{QPointF(37, 18), QPointF(46, 18), QPointF(49, 12), QPointF(52, 25), QPointF(55, 9), QPointF(58, 18), QPointF(73, 18)};
        p.drawPolyline(ecg);
        // bed with a patient
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.setBrush(QColor(150, 160, 175));
        p.drawRect(QRectF(6, 60, 68, 6));
        p.drawRect(QRectF(8, 66, 3, 12));
        p.drawRect(QRectF(69, 66, 3, 12));
        p.setBrush(QColor(250, 250, 255));
        p.drawRoundedRect(QRectF(6, 52, 68, 9), 3, 3);
        p.setBrush(QColor(110, 170, 220));
        p.drawRoundedRect(QRectF(24, 47, 50, 9), 4, 4);
        p.setBrush(QColor(230, 190, 160));
        p.drawEllipse(QPointF(16, 49), 6, 5);
        // drip stand
        p.setPen(QPen(QColor(120, 120, 130), 1.5));
        p.drawLine(QPointF(70, 30), QPointF(70, 60));
        p.setBrush(QColor(200, 230, 255, 220));
        p.setPen(QPen(QColor(90, 110, 130), 1));
        p.drawRoundedRect(QRectF(64, 31, 8, 11), 2, 2);
    });
}

QImage corridor()
{
    return paint({79, 82}, Qt::black, [](QPainter& p) {
        QRectF end(27, 26, 25, 28);
        spaceBackground(p, end, QColor(0, 0, 10), QColor(10, 5, 30));
        starfield(p, end, 5, 60);
        planet(p, QPointF(46, 48), 7, solarPlanet("Marte"));
        // four walls converging on the opening
        auto wall = [&](QPolygonF poly, QColor c) {
            p.setPen(QPen(QColor(20, 22, 28), 1));
            p.setBrush(c);
            p.drawPolygon(poly);
        };
        wall({QPointF(0, 0), QPointF(79, 0), end.topRight(), end.topLeft()}, QColor(90, 96, 110));
        wall({QPointF(0, 82), QPointF(79, 82), end.bottomRight(), end.bottomLeft()}, QColor(60, 64, 74));
        wall({QPointF(0, 0), end.topLeft(), end.bottomLeft(), QPointF(0, 82)}, QColor(110, 116, 130));
        wall({QPointF(79, 0), end.topRight(), end.bottomRight(), QPointF(79, 82)}, QColor(76, 82, 96));
        // ribs and lights along the corridor
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i <= 3; ++i) {
            double t = i / 4.0;
            QRectF rib(end.left() * t, end.top() * t, 79 - (79 - end.right()) * t - end.left() * t,
                       82 - (82 - end.bottom()) * t - end.top() * t);
            p.setPen(QPen(QColor(40, 44, 54), 2.5 - t));
            p.drawRect(rib);
            led(p, QRectF(rib.center().x() - 2, rib.top() - 1, 4, 3), QColor(180, 240, 255), 1);
        }
        p.setPen(QPen(QColor(150, 200, 255), 1));
        p.drawRect(end);
    });
}

QImage dockedStation()
{
    return paint({79, 82}, Qt::black, [](QPainter& p) {
        QRectF r(0, 0, 79, 82);
        spaceBackground(p, r);
        starfield(p, r, 7, 25);
        PlanetStyle earth = solarPlanet("Terra");
        planet(p, QPointF(70, 90), 40, earth);
        station(p, QPointF(38, 36), 24, 8);
        // the ship berthed at the hub's docking arm
        ship(p, QPointF(38, 62), 30, -90, QColor(215, 220, 230), false);
        p.setPen(QPen(QColor(200, 205, 215), 2));
        p.drawLine(QPointF(38, 42), QPointF(38, 47));
    });
}

QImage stationGlobe()
{
    return paint({76, 76}, Qt::transparent, [](QPainter& p) {
        QPointF c(38, 38);
        glow(p, c, 38, QColor(80, 200, 255, 90));
        PlanetStyle globe;
        globe.base = QColor(40, 120, 170);
        globe.dark = QColor(10, 50, 90);
        globe.light = QColor(120, 210, 240);
        globe.continents = true;
        globe.land = QColor(90, 190, 200);
        globe.atmosphere = QColor(140, 230, 255);
        globe.seed = 44;
        planet(p, c, 24, globe);
        // the hologram's grid
        p.setPen(QPen(QColor(150, 240, 255, 150), 0.8));
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i < 4; ++i) p.drawEllipse(c, 24 * std::sin(M_PI * i / 4), 24);
        for (int i = 1; i < 4; ++i) {
            double y = 24 * std::cos(M_PI * i / 4);
            double w = 24 * std::sin(M_PI * i / 4);
            p.drawLine(QPointF(c.x() - w, c.y() - y), QPointF(c.x() + w, c.y() - y));
        }
        // the station's orbit round the globe, the station on it
        p.save();
        p.translate(c);
        p.rotate(-20);
        p.setPen(QPen(QColor(255, 230, 120, 200), 1.2));
        p.drawEllipse(QPointF(0, 0), 34, 10);
        p.restore();
        station(p, QPointF(c.x() + 30, c.y() - 11), 7, 0);
    });
}

// One frame of the ship going round the planet; the far half of the orbit passes behind it.
QImage orbitFrame(int k)
{
    return paint({234, 170}, Qt::black, [k](QPainter& p) {
        QRectF r(0, 0, 234, 170);
        spaceBackground(p, r, QColor(0, 4, 14), QColor(4, 10, 30));
        starfield(p, r, 900, 10);
        const QPointF c(117, 86);
        const double rx = 100, ry = 30, tilt = -12;
        const double a = 2 * M_PI * k / 10.0 + 0.3;
        auto onOrbit = [&](double t) {
            QTransform tr;
            tr.translate(c.x(), c.y());
            tr.rotate(tilt);
            return tr.map(QPointF(std::cos(t) * rx, std::sin(t) * ry));
        };
        QPointF pos = onOrbit(a);
        QPointF ahead = onOrbit(a + 0.05);
        double heading = qRadiansToDegrees(std::atan2(ahead.y() - pos.y(), ahead.x() - pos.x()));
        bool behind = std::sin(a) < 0;
        // orbit line, far half first
        p.setPen(QPen(QColor(90, 200, 255, 110), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.save();
        p.translate(c);
        p.rotate(tilt);
        p.drawArc(QRectF(-rx, -ry, 2 * rx, 2 * ry), 0, 180 * 16);
        p.restore();
        double scale = behind ? 0.8 : 1.0;
        if (behind) ship(p, pos, 24 * scale, heading, QColor(180, 185, 195));
        PlanetStyle world = solarPlanet("Terra");
        world.lightAngle = -150;
        planet(p, c, 46, world);
        p.save();
        p.setPen(QPen(QColor(90, 200, 255, 160), 1, Qt::DashLine));
        p.translate(c);
        p.rotate(tilt);
        p.drawArc(QRectF(-rx, -ry, 2 * rx, 2 * ry), 180 * 16, 180 * 16);
        p.restore();
        if (!behind) ship(p, pos, 28, heading);
        // read-out in the corner
        p.setFont(sans(9, true));
        p.setPen(QColor(120, 230, 255));
        p.drawText(QRectF(6, 4, 120, 12), Qt::AlignLeft, QStringLiteral("ÓRBITA %1/10").arg(k + 1));
    });
}

QImage radarFrame(int k)
{
    return paint({56, 56}, Qt::transparent, [k](QPainter& p) {
        QPointF c(28, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(4, 24, 10));
        p.drawEllipse(c, 28, 28);
        double sweep = -90 + k * 90;
        // the fading wedge behind the beam
        for (int i = 0; i < 30; ++i) {
            p.setBrush(QColor(60, 255, 100, 120 - i * 4));
            p.drawPie(QRectF(0, 0, 56, 56), int(-(sweep - i * 2) * 16), 2 * 16 + 4);
        }
        p.setPen(QPen(QColor(40, 160, 70), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 18, 18);
        p.drawEllipse(c, 9, 9);
        p.drawLine(QPointF(28, 0), QPointF(28, 56));
        p.drawLine(QPointF(0, 28), QPointF(56, 28));
        double a = qDegreesToRadians(sweep);
        p.setPen(QPen(QColor(160, 255, 170), 1.5));
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * 27);
        // blips light up as the beam passes them
        const QPointF blips[] = {{40, 14}, {14, 38}, {42, 42}, {18, 16}};
        for (int i = 0; i < 4; ++i) {
            int age = (k - i + 4) % 4;
            glow(p, blips[i], 4, QColor(180, 255, 160, 255 - age * 60));
        }
    });
}

QImage meterFrame(int k)
{
    return paint({20, 44}, QColor(8, 10, 12), [k](QPainter& p) {
        const int lit = 2 + 2 * k;   // 2, 4, 6, 8 of eight segments
        for (int i = 0; i < 8; ++i) {
            QColor c = i < 5 ? QColor(60, 230, 90) : i < 7 ? QColor(250, 210, 40) : QColor(255, 60, 40);
            QRectF seg(3, 39 - i * 5, 14, 3.5);
            p.fillRect(seg, i < lit ? c : shade(c, 0.2));
        }
    });
}

QImage scopeFrame(int k)
{
    return paint({90, 36}, QColor(4, 16, 8), [k](QPainter& p) {
        p.setPen(QPen(QColor(20, 80, 40), 1));
        for (int x = 9; x < 90; x += 9) p.drawLine(QPointF(x, 0), QPointF(x, 36));
        for (int y = 9; y < 36; y += 9) p.drawLine(QPointF(0, y), QPointF(90, y));
        QPolygonF wave;
        for (int x = 0; x <= 90; ++x) {
            double t = x / 90.0 * 4 * M_PI + k * M_PI / 2;
            wave << QPointF(x, 18 - 11 * std::sin(t) * (0.6 + 0.4 * std::sin(t * 0.25 + k)));
        }
        p.setPen(QPen(QColor(80, 255, 120, 90), 3));
        p.drawPolyline(wave);
        p.setPen(QPen(QColor(180, 255, 190), 1.2));
        p.drawPolyline(wave);
    });
}

QImage dialFrame(int k)
{
    return paint({36, 36}, Qt::transparent, [k](QPainter& p) {
        QPointF c(18, 18);
        p.setPen(QPen(QColor(20, 20, 24), 1));
        QRadialGradient g(c - QPointF(4, 4), 20);
        g.setColorAt(0, QColor(40, 44, 52));
        g.setColorAt(1, QColor(12, 14, 18));
        p.setBrush(g);
        p.drawEllipse(c, 17.5, 17.5);
        p.setPen(QPen(QColor(200, 210, 220), 1));
        for (int i = 0; i < 12; ++i) {
            double a = 2 * M_PI * i / 12;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 13, c + QPointF(std::cos(a), std::sin(a)) * 16);
        }
        // the lit arc and the needle turn a quarter each frame
        double start = -90 + k * 90;
        p.setPen(QPen(QColor(255, 170, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(6, 6, 24, 24), int(-start * 16), int(-70 * 16));
        double a = qDegreesToRadians(start + 70);
        p.setPen(QPen(QColor(255, 80, 60), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 180, 190));
        p.drawEllipse(c, 2.5, 2.5);
    });
}

// A command key's face: lit, a warm white that carries black and red lettering; unlit, a dark
// slate under white, yellow, orange and light-blue lettering.
QImage keyFace(bool lit)
{
    return paint({32, 32}, Qt::transparent, [lit](QPainter& p) {
        const QRectF r(0.5, 0.5, 31, 31);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, lit ? QColor(252, 252, 246) : QColor(58, 64, 78));
        g.setColorAt(1, lit ? QColor(232, 236, 226) : QColor(36, 40, 50));
        p.setPen(QPen(lit ? QColor(120, 128, 140) : QColor(14, 16, 22), 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 4, 4);
        // the rim's light, in the border that stays clear of the lettering
        p.setPen(QPen(lit ? QColor(255, 255, 255) : QColor(92, 100, 116), 1));
        p.drawLine(QPointF(4, 1.5), QPointF(28, 1.5));
        if (lit) {
            p.setPen(QPen(QColor(255, 214, 140, 110), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
        }
    });
}

}  // namespace

ORX_PICTURES(bridge)
{
    const QSize bridgeSize(796, 583);
    art::addPicture(1010, PictureKind::Bitmap, bridgeSize, [bridgeSize] { return bridgeImage(Power::Lit, bridgeSize); });
    art::addPicture(1011, PictureKind::Bitmap, bridgeSize, [bridgeSize] { return bridgeImage(Power::Low, bridgeSize); });
    art::addNamedPicture("PonteComando/Background", PictureKind::Window, bridgeSize, [] { return art::drawnPicture(1010); });
    art::addNamedPicture("PonteComando/FundoPonte", PictureKind::Window, {800, 600}, cover);
    art::addPicture(80, PictureKind::Bitmap, {79, 82}, areaLaboratory);
    art::addPicture(81, PictureKind::Bitmap, {79, 82}, areaProcessor);
    art::addPicture(82, PictureKind::Bitmap, {79, 82}, areaMedical);
    art::addNamedPicture("PonteComando/ImageORXOffOn", PictureKind::Window, {79, 82}, corridor);
    art::addNamedPicture("PonteComando/ImageORXOnOff", PictureKind::Window, {79, 82}, dockedStation);
    art::addNamedPicture("PonteComando/ImageORXglobo", PictureKind::Window, {76, 76}, stationGlobe);
    art::addNamedPicture("PonteComando/TeclaAcesa", PictureKind::Window, {32, 32}, [] { return keyFace(true); });
    art::addNamedPicture("PonteComando/TeclaApagada", PictureKind::Window, {32, 32}, [] { return keyFace(false); });
    for (int k = 0; k < 10; ++k) {
        art::addPicture(900 + k, PictureKind::Bitmap, {234, 170}, [k] { return orbitFrame(k); });
        art::alsoShownAt(900 + k, {129, 93});  // the repair screen's ImgOrb
    }
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::number(k + 2);
        art::addNamedPicture("PonteComando/ImgVisual" + n, PictureKind::Window, {56, 56}, [k] { return radarFrame(k); });
        art::addNamedPicture("PonteComando/Img2Visual" + n, PictureKind::Window, {20, 44}, [k] { return meterFrame(k); });
        art::addNamedPicture("PonteComando/Img3Visual" + n, PictureKind::Window, {90, 36}, [k] { return scopeFrame(k); });
        art::addNamedPicture("PonteComando/Img4Visual" + n, PictureKind::Window, {36, 36}, [k] { return dialFrame(k); });
    }
}
