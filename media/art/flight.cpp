// The flight screen's frame: the design sector background, the footer under the console, the
// frame of the footer display and its design strip, the icons on the sector picture, the alarm
// LEDs, the picture behind the lost-game caption and the lost capsule.
//
// Window pictures registered here (name: size in pixels):
//   RotasNavegacao/ImageGrelha   800x480  design sector "TERRA": Earth and Moon, faint cell grid
//   RotasNavegacao/Rodape        798x179  console footer; dark recesses under Legenda (40,8 local),
//                                         the channel switches (row at 144 local), the "ORX",
//                                         "ART" and "INF" labels (row at 160 local); the form
//                                         places it at 0,6000 twips
//   RotasNavegacao/PicBaseTab    256x196  frame of the footer display: screen well at 17,20
//                                         (182x149, PicTab) and a name plate along the bottom
//   RotasNavegacao/PictureClip1  582x420  design strip: nine starfield views, 3x3 cells of 194x140
//   RotasNavegacao/ImagePC        32x32   trading-platform icon (transparent round it)
//   RotasNavegacao/ORX            40x40   station icon (transparent round it)
//   RotasNavegacao/LedCPU         15x15   alert LED steady: green
//   RotasNavegacao/LedCPU2        15x15   alert LED blink frame 1: bright red
//   RotasNavegacao/LedCPU3        15x15   alert LED blink frame 2: dark red
//   RotasNavegacao/SSPanelJogoPerdido 420x180  a dead, drifting ship in red dusk; calm middle
//                                         band for the caption
//   RotasNavegacao/ImgCapsula     21x23   lost capsule (transparent round it)
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

constexpr double kCm = 567.0 / 15.0;   // pixels in a flight-screen centimetre

QImage sectorTerra()
{
    const QSize size(800, 480);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        deepSpace(p, r, 3101, QColor(30, 40, 110), QColor(70, 30, 90), 0.22, 9);
        glow(p, QPointF(-40, -40), 260, QColor(255, 220, 150, 60));
        planet(p, QPointF(640, 300), 120, solarPlanet("Terra"));
        planet(p, QPointF(470, 150), 22, solarPlanet("Lua"));
        // the sector's cell grid, faint enough to fly over
        p.setPen(QPen(QColor(60, 120, 200, 38), 1));
        for (double x = kCm; x < size.width(); x += kCm) p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
        for (double y = kCm; y < size.height(); y += kCm) p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    });
}

void recess(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(90, 100, 118), 1));
    p.setBrush(QColor(6, 8, 12));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawLine(r.topLeft() + QPointF(3, 1), r.topRight() + QPointF(-3, 1));
}

QImage footer()
{
    const QSize size(798, 179);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        metalPanel(p, r, QColor(62, 70, 86), true);
        // lit trim along the top edge
        QLinearGradient trim = ramp(QPointF(0, 0), QPointF(size.width(), 0), QColor(40, 160, 255, 0), QColor(80, 200, 255, 220), QColor(40, 160, 255, 0));
        p.fillRect(QRectF(0, 0, size.width(), 3), trim);
        // left block: status line, buttons' bay, switches and labels
        recess(p, QRectF(36, 6, 289, 23));
        p.setPen(QPen(QColor(30, 34, 44), 2));
        p.setBrush(QColor(40, 46, 58));
        p.drawRoundedRect(QRectF(186, 34, 108, 94), 5, 5);
        recess(p, QRectF(26, 140, 160, 20));
        recess(p, QRectF(84, 157, 240, 20));
        // indicator lamps and a grille on the left
        for (int i = 0; i < 6; ++i)
            led(p, QRectF(20 + i * 22, 44, 9, 9), i % 3 == 0 ? QColor(255, 170, 40) : QColor(80, 220, 120), 0.8);
        p.setPen(QPen(QColor(24, 28, 36), 2));
        for (int i = 0; i < 7; ++i) p.drawLine(QPointF(20, 68 + i * 9), QPointF(170, 68 + i * 9));
        // right block under the display: its lower shelf and the diary button's recess
        p.setPen(QPen(QColor(30, 34, 44), 2));
        p.setBrush(QColor(40, 46, 58));
        p.drawRoundedRect(QRectF(572, 136, 226, 40), 4, 4);
        for (int i = 0; i < 5; ++i) led(p, QRectF(680 + i * 20, 152, 8, 8), QColor(80, 200, 255), 0.7);
        // the slot where the systems panel stands
        p.setPen(QPen(QColor(20, 22, 28), 2));
        p.setBrush(QColor(24, 28, 36));
        p.drawRect(QRectF(300, 4, 281, 174));
    });
}

QImage footerFrame()
{
    const QSize size(256, 196);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        metalPanel(p, r, QColor(84, 92, 108), true);
        QRectF well(17, 20, 182, 149);
        monitorBezel(p, well, 6, QColor(60, 66, 78));
        p.fillRect(well, Qt::black);
        // a side column of status lamps beside the screen
        for (int i = 0; i < 6; ++i)
            led(p, QRectF(214, 28 + i * 22, 14, 14), i < 2 ? QColor(80, 230, 120) : i < 4 ? QColor(255, 190, 40) : QColor(255, 70, 50), 0.85);
        // name plate along the bottom for the sector's name
        recess(p, QRectF(17, 174, 222, 19));
        p.setFont(sans(9, true));
        p.setPen(QColor(190, 200, 215));
        p.drawText(QRectF(17, 2, 222, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TAB-GRÁFICO"));
    });
}

QImage designStrip()
{
    return strip3x3({194, 140}, [](QPainter& p, const QRectF& c, int k) {
        // nine views of the stars as the ship turns: the field slides and a nebula drifts by
        spaceBackground(p, c);
        p.save();
        p.translate(c.topLeft());
        p.translate(-k * 12.0, -k * 3.0);
        QRectF wide(0, 0, c.width() + 120, c.height() + 40);
        nebula(p, wide, 582, QColor(40, 70, 170), QColor(120, 40, 140), 24, 0.3);
        starfield(p, wide, 420, 14);
        p.restore();
        p.setPen(QPen(QColor(60, 200, 255, 120), 1));
        p.setBrush(Qt::NoBrush);
        QPointF m = c.center();
        p.drawEllipse(m, 10, 10);
        p.drawLine(m - QPointF(18, 0), m - QPointF(12, 0));
        p.drawLine(m + QPointF(12, 0), m + QPointF(18, 0));
    });
}

QImage lostPanel()
{
    const QSize size(420, 180);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        QLinearGradient g = ramp(QPointF(0, 0), QPointF(0, size.height()), QColor(40, 4, 6), QColor(10, 2, 4), QColor(50, 10, 6));
        p.fillRect(r, g);
        starfield(p, r, 3102, 6, 0.6);
        sun(p, QPointF(380, 160), 16, QColor(200, 60, 30));
        // the ship drifting dark, tilted, its lights out
        p.setOpacity(0.8);
        ship(p, QPointF(90, 140), 110, 28, QColor(90, 70, 70), false);
        p.setOpacity(1);
        glow(p, QPointF(70, 134), 10, QColor(255, 120, 40, 200));   // a last fire
        // a calm band for the caption
        QLinearGradient band = ramp(QPointF(0, 50), QPointF(0, 130), QColor(0, 0, 0, 0), QColor(0, 0, 0, 150), QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 50, size.width(), 80), band);
        p.setPen(QPen(QColor(160, 30, 20), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    });
}

}  // namespace

ORX_PICTURES(flight)
{
    art::addNamedPicture("RotasNavegacao/ImageGrelha", PictureKind::Window, {800, 480}, sectorTerra);
    art::addNamedPicture("RotasNavegacao/Rodape", PictureKind::Window, {798, 179}, footer);
    art::addNamedPicture("RotasNavegacao/PicBaseTab", PictureKind::Window, {256, 196}, footerFrame);
    art::addNamedPicture("RotasNavegacao/PictureClip1", PictureKind::Window, {582, 420}, designStrip);
    art::addNamedPicture("RotasNavegacao/ImagePC", PictureKind::Window, {32, 32}, [] {
        return paint({32, 32}, Qt::transparent, [](QPainter& p) {
            glow(p, QPointF(16, 16), 16, QColor(255, 200, 80, 90));
            platform(p, QPointF(16, 17), 30);
        });
    });
    art::addNamedPicture("RotasNavegacao/ORX", PictureKind::Window, {40, 40}, [] {
        return paint({40, 40}, Qt::transparent, [](QPainter& p) { station(p, QPointF(20, 20), 12, 10); });
    });
    const struct {
        const char* name;
        QColor colour;
        double level;
    } leds[] = {{"RotasNavegacao/LedCPU", QColor(60, 230, 90), 1.0},
                {"RotasNavegacao/LedCPU2", QColor(255, 40, 30), 1.0},
                {"RotasNavegacao/LedCPU3", QColor(255, 40, 30), 0.15}};
    for (const auto& l : leds) {
        QColor c = l.colour;
        double lv = l.level;
        art::addNamedPicture(l.name, PictureKind::Window, {15, 15},
                               [c, lv] { return paint({15, 15}, Qt::black, [&](QPainter& p) { led(p, QRectF(0, 0, 15, 15), c, lv); }); });
    }
    art::addNamedPicture("RotasNavegacao/SSPanelJogoPerdido", PictureKind::Window, {420, 180}, lostPanel);
    art::addNamedPicture("RotasNavegacao/ImgCapsula", PictureKind::Window, {21, 23}, [] {
        return paint({21, 23}, Qt::transparent, [](QPainter& p) {
            glow(p, QPointF(10.5, 11.5), 11, QColor(255, 200, 90, 110));
            canister(p, QPointF(10.5, 11.5), 18, -60, 30);
        });
    });
}
