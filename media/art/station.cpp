// The station dock: the station over its planet, the dock view animation, the thumbnails of
// the built station modules and the lettered button faces of the dock window.
//
// Bitmaps registered here (ID: size in pixels):
//   1044..1056, 1161..1166  445x415  AnimaDocaORX: the dock seen close, 19 frames (cargo crane,
//                                    beacons and traffic move from frame to frame)
// Window pictures registered here (name: size in pixels):
//   ConstrucaoORX/ImageConstrucao    626x457  the station in orbit above a planet, dark column left
//   ConstrucaoORX/PainelModular      519x117  strip with eleven empty thumbnail frames
//   ConstrucaoORX/ImgFundoModORX     153x353  cover over the construction list
//   ConstrucaoORX/ImgMovORX          445x415  the dock view before the first frame
//   ConstrucaoORX/ImageDoca<Mod>      57x54   thumbnail of each built station module (11)
//   ConstrucaoORX/Icone               32x32   window icon
//   ConstrucaoORX/SaiDocaORX          96x15   "SAI - ORX"
//   ConstrucaoORX/BotaoEquipa         29x14   "A3"         (and BotaoRepara "A4", BotDispDados "Stk",
//                                                          BotCmd "Cmd")
//   ConstrucaoORX/LabelModulos       158x18   "CONSTRUÇÃO DE MODULOS"
//   ConstrucaoORX/LabelContracta     158x18   "SELECÇÃO DE PESSOAL"
//   ConstrucaoORX/BotaoCompra         60x14   "Estaleiro"  (and BotaoContracto "Contrate")
//   ConstrucaoORX/BotConfirma         60x14   "Confirma"   (and the three BotConf*)
//   ConstrucaoORX/FechaIConstroiMod   60x14   "Fecha"      (and BotFechaCompras, BotFechaReabastece)
//   ConstrucaoORX/BotDesc<Res>        60x14   "Descarga"   (BotDescOxigenio, BotDescAgua, BotDescVitaminas)
//   ConstrucaoORX/BotCompra<Item>     38x12   "Compra"     (the 22 buy buttons)
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <array>

namespace {

using namespace art;
using media::PictureKind;

const QColor kFace(28, 52, 86);          // station steel blue
const QColor kLetters(170, 235, 255);    // pale cyan lettering
const QColor kWarm(255, 214, 90);

// Where each module sits on the background picture (image pixels), in the order of the
// construction list numbers 1..11; the dock window puts its numbered markers there.
struct ModulePlace { const char* key; QPointF at; };
const std::array<ModulePlace, 11> kPlaces{{
    {"Experimental", {388, 258}},  {"Geradores Energia", {413, 314}}, {"Laboratorio", {361, 247}},
    {"Reciclagem", {410, 280}},    {"Habitat", {431, 309}},           {"Medico", {418, 294}},
    {"Plataformas Termicas", {347, 293}}, {"Suporte Geral", {445, 283}}, {"Robotica", {345, 253}},
    {"Paineis Solares", {328, 373}}, {"Suporte Alimentar", {400, 258}},
}};

// A short cylinder module seen from the side, with a band and windows.
void pod(QPainter& p, QPointF c, double w, double h, double angle, QColor body, QColor band, bool windows = true)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    QRectF r(-w / 2, -h / 2, w, h);
    QLinearGradient g(0, -h / 2, 0, h / 2);
    g.setColorAt(0, shade(body, 1.35));
    g.setColorAt(0.4, body);
    g.setColorAt(1, shade(body, 0.45));
    p.setPen(QPen(shade(body, 0.35), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, h * 0.35, h * 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(-w * 0.08, -h / 2 + 0.5, w * 0.16, h - 1));
    if (windows) {
        p.setBrush(QColor(255, 232, 150));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(-w * 0.32 + i * w * 0.12, -h * 0.08), std::max(0.6, h * 0.08), std::max(0.6, h * 0.08));
    }
    p.restore();
}

// A flat array of cells (solar or radiator panels).
void panelArray(QPainter& p, QPointF c, double w, double h, double angle, QColor a, QColor b, int cols)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    QRectF r(-w / 2, -h / 2, w, h);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.setPen(QPen(shade(b, 0.5), 0.7));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(withAlpha(shade(a, 1.5), 120), 0.5));
    for (int i = 1; i < cols; ++i) p.drawLine(QLineF(r.left() + w * i / cols, r.top(), r.left() + w * i / cols, r.bottom()));
    p.drawLine(QLineF(r.left(), 0, r.right(), 0));
    p.restore();
}

void truss(QPainter& p, QPointF a, QPointF b, double width, QColor metal = QColor(150, 155, 165))
{
    p.save();
    QLineF l(a, b);
    QLineF n = l.normalVector();
    n.setLength(width / 2);
    QPointF off = n.p2() - n.p1();
    p.setPen(QPen(metal, 1.0));
    p.drawLine(QLineF(a + off, b + off));
    p.drawLine(QLineF(a - off, b - off));
    p.setPen(QPen(shade(metal, 0.7), 0.6));
    const int steps = std::max(2, int(l.length() / (width * 1.2)));
    for (int i = 0; i < steps; ++i) {
        QPointF p0 = l.pointAt(double(i) / steps), p1 = l.pointAt(double(i + 1) / steps);
        p.drawLine(QLineF(p0 + off, p1 - off));
    }
    p.restore();
}

// The station ORX as built: a spine, the base modules and the eight that are built in turn.
// Each module's shape is drawn where its numbered marker sits.
void orxStation(QPainter& p, double scale = 1.3)
{
    auto at = [&](int n) { return kPlaces[size_t(n - 1)].at; };
    const QPointF hub(395, 283);
    // spine and arms first, modules on top
    p.save();
    p.setPen(QPen(QColor(60, 64, 74), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QLineF(QPointF(322, 372), QPointF(452, 262)));
    p.setPen(QPen(QColor(170, 176, 188), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QLineF(QPointF(322, 372), QPointF(452, 262)));
    p.restore();
    truss(p, QPointF(322, 372), QPointF(452, 262), 9 * scale);
    for (int n : {3, 9, 7, 2, 5, 1, 11, 8}) truss(p, at(n), hub, 4 * scale);
    // 10 solar panels: two wings at the lower end of the spine
    panelArray(p, at(10) + QPointF(-20, -6), 34, 12, -40, QColor(70, 110, 200), QColor(20, 40, 110), 6);
    panelArray(p, at(10) + QPointF(14, 10), 34, 12, -40, QColor(70, 110, 200), QColor(20, 40, 110), 6);
    // 7 thermal platforms: glowing radiators
    panelArray(p, at(7) + QPointF(-8, 4), 22, 10, 50, QColor(255, 150, 60), QColor(150, 40, 20), 4);
    // 9 robotics: a dark arm
    p.save();
    p.setPen(QPen(QColor(90, 80, 70), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(9) + QPointF(-10, 6), at(9) + QPointF(-2, -4));
    p.drawLine(at(9) + QPointF(-2, -4), at(9) + QPointF(8, -1));
    p.restore();
    pod(p, at(9), 16 * scale, 10 * scale, -35, QColor(95, 90, 80), QColor(200, 120, 30), false);
    // 3 laboratory: a dark blue pod with a dome
    pod(p, at(3), 20 * scale, 11 * scale, -35, QColor(60, 70, 110), QColor(120, 200, 255));
    // 1 experimental and 11 food support, side by side at the top of the hub
    pod(p, at(1), 14 * scale, 12 * scale, 90, QColor(70, 60, 90), QColor(200, 90, 230), false);
    pod(p, at(11), 14 * scale, 12 * scale, 90, QColor(80, 100, 70), QColor(120, 220, 90), false);
    // 4 recycling: a tank pair
    pod(p, at(4), 18 * scale, 12 * scale, -35, QColor(60, 90, 80), QColor(90, 220, 200), false);
    // 6 medical, 5 habitat and 8 general support: light hulls
    pod(p, at(6), 18 * scale, 12 * scale, -35, QColor(228, 230, 235), QColor(210, 30, 40), false);
    p.save();
    p.setPen(QPen(QColor(120, 125, 135), 1));
    p.setBrush(QColor(236, 238, 242));
    p.drawEllipse(at(5), 12, 9);
    p.setBrush(QColor(40, 50, 70));
    p.drawEllipse(at(5), 4, 3);
    p.restore();
    pod(p, at(8), 20 * scale, 13 * scale, -35, QColor(220, 222, 226), QColor(120, 130, 150));
    // 2 energy generators: two cylinders with a glow
    glow(p, at(2), 12, QColor(255, 230, 120, 120));
    pod(p, at(2), 16 * scale, 11 * scale, -35, QColor(110, 115, 125), QColor(255, 220, 80), false);
    // hub and docking lights
    glow(p, hub, 6, QColor(255, 240, 200, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 50));
    p.drawEllipse(QPointF(452, 262), 1.5, 1.5);
    p.setBrush(QColor(60, 255, 90));
    p.drawEllipse(QPointF(322, 372), 1.5, 1.5);
}

QImage background()
{
    const QSize size(626, 457);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        spaceBackground(p, r, QColor(0, 0, 6), QColor(5, 4, 18));
        nebula(p, QRectF(180, 0, 446, 300), 71, QColor(60, 30, 110), QColor(20, 50, 120), 26, 0.22);
        starfield(p, r, 72, 9);
        sun(p, QPointF(590, 40), 10, QColor(255, 236, 170));
        // the planet below, its lit limb under the station
        PlanetStyle world = solarPlanet("Terra");
        world.lightAngle = -60;
        world.seed = 77;
        planet(p, QPointF(470, 700), 360, world);
        PlanetStyle moon = solarPlanet("Lua");
        moon.lightAngle = -50;
        planet(p, QPointF(560, 150), 16, moon);
        orxStation(p);
        // the dark column on the left, behind the construction list
        QLinearGradient col(0, 0, 200, 0);
        col.setColorAt(0, QColor(0, 0, 0));
        col.setColorAt(0.82, QColor(0, 0, 0, 235));
        col.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 0, 200, size.height()), col);
    });
}

// The strip at the foot of the window. Frames sit where the dock window puts its thumbnails.
QImage moduleStrip()
{
    const QSize size(519, 117);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        metalPanel(p, r, QColor(52, 60, 74), true);
        const double xs[] = {9, 92, 182, 269, 358, 447};
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 6; ++col) {
                if (row == 0 && col == 1) continue;   // the upper row has no second frame
                QRectF f(xs[col] - 1, (row == 0 ? 0 : 60) - 1, 59, 56);
                p.setPen(QPen(QColor(20, 24, 30), 1));
                p.setBrush(QColor(6, 8, 14));
                p.drawRect(f);
                bevel(p, f.adjusted(-2, -2, 2, 2), QColor(70, 80, 96), 2, true);
            }
        }
        // a lettered plate in the gap of the upper row
        QRectF plate(xs[1] + 4, 8, 48, 38);
        p.setPen(QPen(QColor(20, 24, 30), 1));
        p.setBrush(QColor(30, 36, 48));
        p.drawRoundedRect(plate, 3, 3);
        outlinedText(p, plate, Qt::AlignCenter, QStringLiteral("ORX"), sans(14, true), kLetters, QColor(0, 20, 40), 1.2);
    });
}

QImage listCover()
{
    const QSize size(153, 353);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        metalPanel(p, r, QColor(40, 48, 64), true);
        QRectF screen = r.adjusted(12, 36, -12, -60);
        monitorBezel(p, screen, 4, QColor(60, 66, 80));
        spaceBackground(p, screen, QColor(0, 6, 16), QColor(0, 14, 30));
        // a schematic of the station on the screen: a green wireframe
        p.save();
        p.setClipRect(screen);
        p.setPen(QPen(QColor(80, 220, 140, 200), 1));
        p.setBrush(Qt::NoBrush);
        QPointF c = screen.center();
        p.drawLine(QLineF(c + QPointF(-40, 80), c + QPointF(40, -80)));
        for (int i = -3; i <= 3; ++i) {
            QPointF m = c + QPointF(i * 11, -i * 22);
            p.drawRect(QRectF(m.x() - 12, m.y() - 6, 24, 12));
            if (i % 2) p.drawLine(QLineF(m, m + QPointF(22, 6)));
        }
        p.setPen(QPen(QColor(80, 220, 140, 50), 1));
        for (double y = screen.top(); y < screen.bottom(); y += 3) p.drawLine(QLineF(screen.left(), y, screen.right(), y));
        p.restore();
        outlinedText(p, QRectF(0, 6, size.width(), 26), Qt::AlignCenter, QStringLiteral("ORX"), serif(22, true),
                     kLetters, QColor(0, 20, 40), 1.5);
        for (int i = 0; i < 4; ++i)
            led(p, QRectF(22 + i * 30, size.height() - 44, 12, 12),
                i == 1 ? QColor(255, 80, 60) : QColor(90, 255, 120), i == 3 ? 0.2 : 1.0);
        p.setPen(QPen(QColor(20, 24, 30), 1));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QLineF(20, size.height() - 24 + i * 3, size.width() - 20, size.height() - 24 + i * 3));
    });
}

// The dock seen close: the station's docking arm holds the ship; a crane carries a container
// along the arm, the beacons blink and a shuttle crosses far away. `frame` 0..18; -1 is the
// design picture (the ship still approaching).
QImage dockView(int frame)
{
    const QSize size(445, 415);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        const double t = frame < 0 ? 0.0 : frame / 19.0;
        spaceBackground(p, r, QColor(0, 0, 8), QColor(4, 4, 20));
        starfield(p, r, 91, 8);
        // the planet turns slowly under the dock
        PlanetStyle world = solarPlanet("Terra");
        world.lightAngle = -120;
        world.seed = 93 + uint32_t(frame < 0 ? 0 : frame / 5);
        planet(p, QPointF(330 - t * 40, 520), 260, world);
        // far traffic: a shuttle crossing
        if (frame >= 0) {
            QPointF s(40 + t * 360, 70 + std::sin(t * M_PI) * 20);
            ship(p, s, 18, 8, QColor(190, 190, 200), true);
        }
        // the station's hull across the top, with its windows
        QRectF hull(-20, -40, size.width() + 40, 150);
        QLinearGradient hg(0, hull.top(), 0, hull.bottom());
        hg.setColorAt(0, QColor(70, 75, 88));
        hg.setColorAt(0.7, QColor(150, 156, 170));
        hg.setColorAt(1, QColor(90, 94, 106));
        p.setPen(QPen(QColor(40, 44, 52), 1.5));
        p.setBrush(hg);
        p.drawRoundedRect(hull, 40, 40);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            bool on = ((i * 7 + (frame < 0 ? 0 : frame)) % 5) != 0;
            p.setBrush(on ? QColor(255, 226, 140) : QColor(70, 66, 50));
            p.drawRect(QRectF(14 + i * 31, 72, 14, 9));
        }
        outlinedText(p, QRectF(10, 30, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ORX - DOCA 1"),
                     sans(18, true), kWarm, QColor(30, 20, 0), 1.3);
        // the docking arm going down to the ship
        QRectF arm(200, 105, 46, 150);
        QLinearGradient ag(arm.topLeft(), arm.topRight());
        ag.setColorAt(0, QColor(90, 96, 110));
        ag.setColorAt(0.5, QColor(170, 176, 190));
        ag.setColorAt(1, QColor(80, 84, 96));
        p.setPen(QPen(QColor(40, 44, 52), 1));
        p.setBrush(ag);
        p.drawRect(arm);
        for (double y = arm.top() + 12; y < arm.bottom(); y += 18) {
            p.setPen(QPen(QColor(60, 64, 74), 1));
            p.drawLine(QLineF(arm.left(), y, arm.right(), y));
        }
        // the ship docked at the end of the arm (or approaching in the design picture)
        const QPointF shipAt = frame < 0 ? QPointF(300, 320) : QPointF(223, 300);
        ship(p, shipAt, 210, frame < 0 ? -25 : 0, QColor(205, 210, 220), frame < 0);
        // the crane rail along the hull, and its container
        p.setPen(QPen(QColor(200, 170, 60), 3));
        p.drawLine(QLineF(20, 118, 425, 118));
        if (frame >= 0) {
            // out to the ship and back: 0 .. 1 .. 0 over the cycle
            const double k = frame <= 9 ? frame / 9.0 : (18 - frame) / 9.0;
            const double x = 40 + k * 160;
            p.setPen(QPen(QColor(60, 60, 60), 1.5));
            p.drawLine(QLineF(x, 118, x, 140 + k * 60));
            crate(p, QRectF(x - 14, 140 + k * 60, 30, 26), frame < 10 ? QColor(200, 120, 40) : QColor(70, 120, 190));
        }
        // beacons on the arm, blinking in turn
        const bool phase = frame >= 0 && frame % 2 == 1;
        glow(p, QPointF(204, 110), phase ? 9 : 4, QColor(255, 60, 40, 220));
        glow(p, QPointF(242, 110), phase ? 4 : 9, QColor(60, 255, 90, 220));
        // floodlight on the ship
        QRadialGradient flood(QPointF(223, 250), 140);
        flood.setColorAt(0, QColor(255, 250, 220, 50));
        flood.setColorAt(1, QColor(255, 250, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(flood);
        p.drawEllipse(QPointF(223, 250), 140, 140);
        // frame counter on a small panel (the dock's own display)
        QRectF disp(360, 380, 76, 24);
        p.setPen(QPen(QColor(20, 30, 30), 1));
        p.setBrush(QColor(0, 24, 16));
        p.drawRect(disp);
        const QString text = frame < 0 ? QStringLiteral("APROX.") : QStringLiteral("CARGA %1").arg(frame + 1);
        p.setPen(QColor(90, 255, 140));
        p.setFont(sans(11, true));
        p.drawText(disp, Qt::AlignCenter, text);
    });
}

// The thumbnails of the built modules: each module alone against space, in its frame.
QImage thumbnail(int n)
{
    const QSize size(57, 54);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        spaceBackground(p, r, QColor(0, 0, 10), QColor(8, 8, 26));
        starfield(p, r, 300 + n, 20, 0.8);
        const QPointF c = r.center();
        switch (n) {
        case 1:  // experimental: a violet pod with an antenna dish
            pod(p, c, 38, 18, -20, QColor(90, 70, 120), QColor(210, 110, 250), true);
            p.setPen(QPen(QColor(200, 200, 210), 1.2));
            p.drawLine(c + QPointF(8, -6), c + QPointF(16, -18));
            p.setBrush(QColor(210, 210, 220));
            p.drawChord(QRectF(c.x() + 10, c.y() - 24, 14, 10), 0, 180 * 16);
            break;
        case 2:  // energy generators: cylinders under a glow
            glow(p, c, 24, QColor(255, 230, 120, 150));
            pod(p, c + QPointF(0, -8), 40, 12, 0, QColor(120, 125, 135), QColor(255, 220, 80), false);
            pod(p, c + QPointF(0, 8), 40, 12, 0, QColor(120, 125, 135), QColor(255, 220, 80), false);
            p.setPen(QPen(QColor(255, 250, 160), 1.5));
            p.drawPolyline(QPolygonF{c + QPointF(-4, -20), c + QPointF(2, -2), c + QPointF(-3, 0), c + QPointF(4, 20)});
            break;
        case 3:  // laboratory: a glass dome over a module
            pod(p, c + QPointF(0, 8), 42, 16, 0, QColor(60, 70, 110), QColor(120, 200, 255));
            p.setPen(QPen(QColor(160, 220, 255), 1));
            p.setBrush(QColor(120, 200, 255, 90));
            p.drawChord(QRectF(c.x() - 12, c.y() - 16, 24, 32), 0, 180 * 16);
            break;
        case 4: {  // recycling: two tanks and the cycle arrows
            pod(p, c + QPointF(-9, 0), 14, 34, 0, QColor(60, 100, 90), QColor(90, 220, 200), false);
            pod(p, c + QPointF(9, 0), 14, 34, 0, QColor(60, 100, 90), QColor(90, 220, 200), false);
            p.setPen(QPen(QColor(120, 255, 160), 2));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(c.x() - 12, c.y() - 12, 24, 24), 30 * 16, 280 * 16);
            arrow(p, c + QPointF(8, -10), c + QPointF(11, -4), QColor(120, 255, 160), 2);
            outlinedText(p, QRectF(0, size.height() - 13, size.width(), 12), Qt::AlignCenter, QStringLiteral("H2O"),
                         sans(9, true), QColor(200, 255, 240), QColor(0, 30, 30), 1);
            break;
        }
        case 5:  // habitat: the lit ring
            station(p, c, 18, 15, true);
            break;
        case 6:  // medical: a white module with the red cross
            pod(p, c, 44, 22, 0, QColor(230, 232, 236), QColor(200, 200, 205), false);
            medicalCross(p, QRectF(c.x() - 8, c.y() - 8, 16, 16));
            break;
        case 7:  // thermal platforms: glowing radiators on a truss
            truss(p, c + QPointF(-24, 0), c + QPointF(24, 0), 4);
            panelArray(p, c + QPointF(-12, -10), 20, 14, 0, QColor(255, 160, 70), QColor(160, 40, 20), 4);
            panelArray(p, c + QPointF(12, 10), 20, 14, 0, QColor(255, 160, 70), QColor(160, 40, 20), 4);
            break;
        case 8:  // general support: a truss with containers
            truss(p, c + QPointF(-24, 10), c + QPointF(24, 10), 5);
            crate(p, QRectF(c.x() - 22, c.y() - 14, 16, 18), QColor(180, 180, 190));
            crate(p, QRectF(c.x() - 4, c.y() - 16, 16, 20), QColor(200, 140, 60));
            crate(p, QRectF(c.x() + 12, c.y() - 12, 12, 16), QColor(90, 130, 190));
            break;
        case 9:  // robotics: a robot arm holding a part
            p.setPen(QPen(QColor(230, 160, 40), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-20, 18), c + QPointF(-6, -6));
            p.drawLine(c + QPointF(-6, -6), c + QPointF(14, -2));
            p.setPen(QPen(QColor(60, 60, 70), 1.5));
            p.setBrush(QColor(80, 80, 90));
            p.drawEllipse(c + QPointF(-6, -6), 4, 4);
            p.drawRect(QRectF(c.x() - 26, c.y() + 16, 14, 6));
            p.setPen(QPen(QColor(200, 200, 210), 2));
            p.drawLine(c + QPointF(14, -2), c + QPointF(20, -8));
            p.drawLine(c + QPointF(14, -2), c + QPointF(20, 4));
            break;
        case 10:  // solar panels: two blue wings
            truss(p, c + QPointF(0, -22), c + QPointF(0, 22), 4);
            panelArray(p, c + QPointF(-13, 0), 22, 34, 0, QColor(80, 120, 220), QColor(20, 40, 110), 3);
            panelArray(p, c + QPointF(13, 0), 22, 34, 0, QColor(80, 120, 220), QColor(20, 40, 110), 3);
            break;
        default: {  // 11 food support: a greenhouse dome with plants
            p.setPen(QPen(QColor(160, 230, 170), 1));
            p.setBrush(QColor(40, 90, 50));
            QRectF dome(c.x() - 20, c.y() - 16, 40, 36);
            p.drawChord(dome, 0, 180 * 16);
            p.setPen(Qt::NoPen);
            Rng rng(11);
            for (int i = 0; i < 7; ++i) {
                p.setBrush(QColor(70 + rng.below(60), 180 + rng.below(60), 70));
                p.drawEllipse(QPointF(c.x() - 14 + i * 4.7, c.y() - rng.range(0, 8)), 3, 4);
            }
            p.setBrush(QColor(150, 155, 165));
            p.drawRect(QRectF(c.x() - 24, c.y() + 2, 48, 6));
            p.setPen(QPen(QColor(200, 240, 210, 140), 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawChord(dome, 0, 180 * 16);
            break;
        }
        }
        p.setPen(QPen(QColor(120, 140, 170), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

void words(const QString& control, QSize size, const QString& text, QColor face = kFace, bool condensed = false)
{
    art::addNamedPicture(QStringLiteral("ConstrucaoORX/") + control, PictureKind::Window, size,
                           [size, text, face, condensed] {
                               return wordFace(size, text, kLetters, face, condensed ? narrow(13, true) : sans(11, true));
                           });
}

}  // namespace

ORX_PICTURES(station)
{
    for (int f = 0; f < 19; ++f) {
        const int id = f <= 12 ? 1044 + f : 1148 + f;   // 1044..1056, then 1161..1166
        art::addPicture(id, PictureKind::Bitmap, {445, 415}, [f] { return dockView(f); });
    }
    art::addNamedPicture("ConstrucaoORX/ImgMovORX", PictureKind::Window, {445, 415}, [] { return dockView(-1); });
    art::addNamedPicture("ConstrucaoORX/ImageConstrucao", PictureKind::Window, {626, 457}, background);
    art::addNamedPicture("ConstrucaoORX/PainelModular", PictureKind::Window, {519, 117}, moduleStrip);
    art::addNamedPicture("ConstrucaoORX/ImgFundoModORX", PictureKind::Window, {153, 353}, listCover);

    const char* thumbs[] = {"ImageDocaExp", "ImageDocaGE", "ImageDocaLab", "ImageDocaRecicla", "ImageDocaHabitat",
                            "ImageDocaMed", "ImageDocaPT", "ImageDocaSG", "ImageDocaRob", "ImageDocaPS", "ImageDocaSA"};
    for (int n = 1; n <= 11; ++n)
        art::addNamedPicture(QStringLiteral("ConstrucaoORX/") + thumbs[n - 1], PictureKind::Window, {57, 54},
                               [n] { return thumbnail(n); });

    art::addNamedPicture("ConstrucaoORX/Icone", PictureKind::Icon, {32, 32}, [] {
        return paint({32, 32}, Qt::transparent, [](QPainter& p) { station(p, QPointF(16, 16), 10, 20, true); });
    });

    words("SaiDocaORX", {96, 15}, QStringLiteral("SAI - ORX"), QColor(120, 30, 28));
    words("BotaoEquipa", {29, 14}, QStringLiteral("A3"));
    words("BotaoRepara", {29, 14}, QStringLiteral("A4"));
    words("BotDispDados", {29, 14}, QStringLiteral("Stk"));
    words("BotCmd", {29, 14}, QStringLiteral("Cmd"));
    words("LabelModulos", {158, 18}, QStringLiteral("CONSTRUÇÃO DE MODULOS"), kFace, true);
    words("LabelContracta", {158, 18}, QStringLiteral("SELECÇÃO DE PESSOAL"), kFace, true);
    words("BotaoCompra", {60, 14}, QStringLiteral("Estaleiro"));
    words("BotaoContracto", {60, 14}, QStringLiteral("Contrate"), QColor(30, 80, 50));
    for (const char* c : {"BotConfirma", "BotConfOxigenio", "BotConfAgua", "BotConfVitaminas"})
        words(c, {60, 14}, QStringLiteral("Confirma"), QColor(30, 80, 50));
    for (const char* c : {"FechaIConstroiMod", "BotFechaCompras", "BotFechaReabastece"})
        words(c, {60, 14}, QStringLiteral("Fecha"), QColor(100, 34, 30));
    for (const char* c : {"BotDescOxigenio", "BotDescAgua", "BotDescVitaminas"})
        words(c, {60, 14}, QStringLiteral("Descarga"));
    for (const char* c : {"BotCompraModHP", "BotCompraModMedicina", "BotCompraModNatureza", "BotCompraModRecriativo",
                          "BotCompraModTreino", "BotCompraLab", "BotCompraCPU1", "BotCompraCPU2", "BotCompraCPU3",
                          "BotCompraSV1", "BotCompraSV2", "BotCompraSV3", "BotCompraDSM", "BotCompraEPS", "BotCompraIA",
                          "BotCompraLPE", "BotCompraSRM", "BotCompraReactores", "BotCompraPS", "BotCompraSondas",
                          "BotCompraMisseis", "BotCompraIP"})
        words(c, {38, 12}, QStringLiteral("Compra"), QColor(30, 80, 50));
}
