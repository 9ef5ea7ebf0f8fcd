// The repair screen: the repair bay with the ship in its cradle, the faces of its buttons, and a
// perspective drawing of each of the 22 ship modules with its name.
//
// Bitmaps registered here (ID: size in pixels):
//   1403..1424  266x207  ImagensModulo: one module each, drawn as a crate-like unit in perspective on the
//                        workshop floor, its name across the top (IA, CPU1, CPU2, CPU3, PS, SV1, SV2, SV3,
//                        ModHP, ModMedicina, ModNatureza, ModRecriativo, ModTreino, Laboratorio, DSM, EPS,
//                        SRM, IP, LPExtractores, Sondas, Reactores, Laser)
// Window pictures registered here (name: size in pixels):
//   ReparaNave/Background      794x574  the repair bay: module rack left, ship in its cradle, viewers right
//   ReparaNave/Chekagem         66x20   scanner sweep        ReparaNave/BotArea3   66x20  technicians
//   ReparaNave/BotUpgrade       66x20   cargo hold, arrow up ReparaNave/BotDispDados 35x20 crate
//   ReparaNave/DesactivaArea4   84x19   back to the bridge
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"
#include "media/art/db_art.h"

#include <QTransform>
#include <array>

namespace {

using namespace art;
using media::PictureKind;

const QSize kBay(794, 574);
const QSize kModulePicture(266, 207);
const QColor kSteel(40, 58, 78);
const QColor kCyan(150, 220, 255);
const QColor kAmber(255, 190, 90);
const QColor kFace(34, 56, 74);

// A dark recessed plate with a thin lit rim: where the screen's texts are read.
void plate(QPainter& p, const QRectF& r, QColor rim = QColor(70, 110, 140))
{
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(4, 10, 18, 230));
    g.setColorAt(1, QColor(10, 20, 32, 230));
    p.setPen(QPen(rim, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(withAlpha(shade(rim, 1.6), 90), 1));
    p.drawLine(QPointF(r.left() + 3, r.top() + 1), QPointF(r.right() - 3, r.top() + 1));
    p.restore();
}

// Corner brackets of a viewer.
void brackets(QPainter& p, const QRectF& r, QColor c, double len = 10)
{
    p.save();
    p.setPen(QPen(c, 2));
    const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
    p.drawPolyline(QPolygonF{tl + QPointF(0, len), tl, tl + QPointF(len, 0)});
    p.drawPolyline(QPolygonF{tr + QPointF(-len, 0), tr, tr + QPointF(0, len)});
    p.drawPolyline(QPolygonF{bl + QPointF(0, -len), bl, bl + QPointF(len, 0)});
    p.drawPolyline(QPolygonF{br + QPointF(-len, 0), br, br + QPointF(0, -len)});
    p.restore();
}

// The ship lying in its cradle, seen from above, with gantries and scan lines over it.
void cradle(QPainter& p, const QRectF& r)
{
    p.save();
    // the dock floor: a blueprint grid
    QLinearGradient floor(r.topLeft(), r.bottomLeft());
    floor.setColorAt(0, QColor(6, 18, 34));
    floor.setColorAt(1, QColor(3, 10, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(QColor(40, 90, 140, 70), 1));
    for (double x = r.left() + 10; x < r.right(); x += 18) p.drawLine(QPointF(x, r.top() + 2), QPointF(x, r.bottom() - 2));
    for (double y = r.top() + 10; y < r.bottom(); y += 18) p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    p.setPen(QPen(QColor(80, 150, 210, 140), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);

    const QPointF c(r.center().x() + 8, r.center().y() - 6);
    const double len = r.width() * 0.72;
    // cradle arms under the hull
    for (int i = -2; i <= 2; ++i) {
        const double x = c.x() + i * len * 0.16;
        p.setPen(QPen(QColor(120, 100, 60), 3));
        p.drawLine(QPointF(x, c.y() - len * 0.2), QPointF(x, c.y() + len * 0.2));
        p.setPen(QPen(QColor(210, 170, 80), 1));
        p.drawLine(QPointF(x - 1, c.y() - len * 0.2), QPointF(x - 1, c.y() + len * 0.2));
    }
    ship(p, c, len, 0, QColor(190, 196, 206), false);
    // gantries across the dock
    for (double gx : {r.left() + r.width() * 0.27, r.left() + r.width() * 0.7}) {
        p.setPen(QPen(QColor(230, 150, 40), 4));
        p.drawLine(QPointF(gx, r.top() + 6), QPointF(gx, r.bottom() - 6));
        p.setPen(QPen(QColor(60, 40, 10), 1));
        for (double y = r.top() + 8; y < r.bottom() - 6; y += 7) p.drawLine(QPointF(gx - 2, y), QPointF(gx + 2, y + 4));
        glow(p, QPointF(gx, r.top() + 10), 6, QColor(255, 120, 40, 200));
    }
    // the scanner's sweep
    QLinearGradient scan(QPointF(r.left(), 0), QPointF(r.right(), 0));
    scan.setColorAt(0.0, QColor(120, 255, 200, 0));
    scan.setColorAt(0.56, QColor(120, 255, 200, 0));
    scan.setColorAt(0.6, QColor(120, 255, 200, 70));
    scan.setColorAt(0.61, QColor(190, 255, 230, 130));
    scan.setColorAt(0.62, QColor(120, 255, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(scan);
    p.drawRect(r.adjusted(2, 2, -2, -2));
    p.restore();
}

QImage bay()
{
    return paint(kBay, Qt::black, [](QPainter& p) {
        const QRectF all(0, 0, kBay.width(), kBay.height());
        deepSpace(p, all, 9101, QColor(30, 50, 110), QColor(20, 90, 120), 0.22, 5);
        // bulkhead frame
        metalPanel(p, QRectF(0, 0, 168, 470), kSteel);
        metalPanel(p, QRectF(168, 0, 296, 146), shade(kSteel, 0.9));
        metalPanel(p, QRectF(464, 0, 330, 470), kSteel);

        // bridge button and the orbit viewer
        plate(p, QRectF(34, 18, 96, 30));
        monitorBezel(p, QRectF(16, 61, 129, 93), 4, QColor(60, 70, 84));
        // the module rack: two columns of slots
        const QRectF rack(36, 158, 120, 290);
        plate(p, rack, QColor(90, 140, 170));
        p.setPen(QPen(QColor(80, 130, 170, 60), 1));
        for (double y = rack.top() + 20; y < rack.bottom(); y += 20)
            p.drawLine(QPointF(rack.left() + 4, y - 2), QPointF(rack.right() - 4, y - 2));
        p.drawLine(QPointF(rack.left() + 50, rack.top() + 4), QPointF(rack.left() + 50, rack.top() + 150));
        for (int i = 0; i < 14; ++i) led(p, QRectF(rack.left() + 3, rack.top() + 6 + i * 20, 5, 5), QColor(90, 255, 140), 0.5);
        for (int i = 0; i < 8; ++i) led(p, QRectF(rack.left() + 53, rack.top() + 6 + i * 20, 5, 5), QColor(90, 200, 255), 0.5);

        // title, name and the two orders
        plate(p, QRectF(212, 10, 202, 46));
        plate(p, QRectF(188, 54, 260, 50), QColor(120, 120, 90));
        // the button row
        plate(p, QRectF(170, 107, 296, 30));

        // the ship in its cradle, with its readouts
        cradle(p, QRectF(150, 146, 362, 326));
        plate(p, QRectF(150, 250, 96, 46));
        plate(p, QRectF(250, 398, 100, 46));
        plate(p, QRectF(358, 398, 100, 46));
        plate(p, QRectF(384, 318, 132, 22), QColor(140, 140, 80));

        // the module picture, the costs and the perspective viewer
        monitorBezel(p, QRectF(469, 0, 146, 140), 3, QColor(60, 70, 84));
        plate(p, QRectF(594, 14, 192, 76));
        plate(p, QRectF(526, 146, 248, 20));
        p.fillRect(QRectF(522, 182, 266, 207), QColor(4, 8, 14));
        brackets(p, QRectF(518, 178, 274, 215), kCyan);
        // the legend
        plate(p, QRectF(488, 370, 30, 94));

        // the help box and the warnings line
        p.fillRect(QRectF(0, 470, kBay.width(), kBay.height() - 470), QColor(6, 8, 12));
        p.setPen(QPen(QColor(70, 110, 140), 1));
        p.drawLine(QPointF(0, 478.5), QPointF(kBay.width(), 478.5));
        p.setPen(QPen(withAlpha(kAmber, 120), 1));
        p.drawLine(QPointF(0, 545.5), QPointF(kBay.width(), 545.5));
    });
}

// ---- button faces

void sweep(QPainter& p, const QRectF& r)
{
    const QPointF c(r.center().x(), r.bottom());
    const double s = r.height() * 1.05;
    p.setPen(QPen(QColor(120, 255, 200), 1.2));
    p.setBrush(QColor(120, 255, 200, 60));
    p.drawPie(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), 40 * 16, 100 * 16);
    p.setPen(QPen(QColor(200, 255, 230), 1));
    p.drawArc(QRectF(c.x() - s * 0.6, c.y() - s * 0.6, 1.2 * s, 1.2 * s), 40 * 16, 100 * 16);
    glow(p, QPointF(c.x() + s * 0.25, c.y() - s * 0.7), 2.5, QColor(255, 255, 180));
}

void technicians(QPainter& p, const QRectF& r)
{
    for (int i = 0; i < 2; ++i) {
        const double x = r.center().x() - r.height() * 0.9 + i * r.height() * 0.9;
        p.setPen(Qt::NoPen);
        p.setBrush(i ? QColor(255, 200, 120) : QColor(150, 220, 255));
        p.drawEllipse(QPointF(x, r.top() + r.height() * 0.28), r.height() * 0.2, r.height() * 0.2);
        p.drawChord(QRectF(x - r.height() * 0.4, r.top() + r.height() * 0.52, r.height() * 0.8, r.height() * 0.9), 0,
                    180 * 16);
    }
    wrench(p, QRectF(r.center().x() + r.height() * 0.5, r.top(), r.height(), r.height()), QColor(210, 215, 225));
}

void cargoUp(QPainter& p, const QRectF& r)
{
    crate(p, QRectF(r.center().x() - r.height() * 1.2, r.top() + r.height() * 0.15, r.height() * 0.9, r.height() * 0.85),
          QColor(170, 130, 70));
    arrow(p, QPointF(r.center().x() + r.height() * 0.5, r.bottom()), QPointF(r.center().x() + r.height() * 0.5, r.top()),
          QColor(140, 255, 160), 2);
}

void backToBridge(QPainter& p, const QRectF& r)
{
    wheel(p, QPointF(r.left() + r.height() * 0.6, r.center().y()), r.height() * 0.45, QColor(150, 220, 255));
    arrow(p, QPointF(r.right() - 2, r.center().y()), QPointF(r.left() + r.height() * 1.4, r.center().y()),
          QColor(255, 200, 120), 2);
}

// ---- module pictures

struct ModulePicture {
    int id;
    const char* key;
    const char* name;
};
const std::array<ModulePicture, 22> kModules{{
    {1403, "IA", "Inteligência Artificial"},
    {1404, "CPU1", "CPU1 - Processador Central"},
    {1405, "CPU2", "CPU2 - Processador de Navegação"},
    {1406, "CPU3", "CPU3 - Processador de Comunicação"},
    {1407, "PS", "Paineis Solares"},
    {1408, "SV1", "SV1 - Depósito de Oxigénio"},
    {1409, "SV2", "SV2 - Depósito de Água"},
    {1410, "SV3", "SV3 - Depósito de Alimentos"},
    {1411, "ModHP", "Mod. Hiper-Espaço"},
    {1412, "ModMedicina", "Mod. Medicina"},
    {1413, "ModNatureza", "Mod. Natureza"},
    {1414, "ModRecriativo", "Mod. Recreativo"},
    {1415, "ModTreino", "Mod. Treino"},
    {1416, "Laboratorio", "Laboratório"},
    {1417, "DSM", "Deposito Suplementar de Minerais"},
    {1418, "EPS", "Energética Provisão Solar"},
    {1419, "SRM", "Sistema de Recolha de Minerios"},
    {1420, "IP", "Implemento Propulsor"},
    {1421, "LPExtractores", "Linha de Produção de Extractores"},
    {1422, "Sondas", "Sondas"},
    {1423, "Reactores", "Reactores"},
    {1424, "Laser", "4 Lasers de Alta Precisão"},
}};

// The module as a unit standing on the workshop floor: its equipment on the front face, lit top,
// shaded side, the floor grid running to one vanishing point.
QImage modulePicture(const ModulePicture& m)
{
    const QString key = QString::fromUtf8(m.key);
    const QColor accent = shipModuleAccent(key);
    return paint(kModulePicture, Qt::black, [&](QPainter& p) {
        const QRectF all(0, 0, kModulePicture.width(), kModulePicture.height());
        QLinearGradient wall(0, 0, 0, 140);
        wall.setColorAt(0, QColor(10, 14, 22));
        wall.setColorAt(1, QColor(26, 34, 48));
        p.fillRect(QRectF(0, 0, all.width(), 140), wall);
        QLinearGradient floor(0, 140, 0, all.height());
        floor.setColorAt(0, QColor(40, 46, 56));
        floor.setColorAt(1, QColor(14, 16, 22));
        p.fillRect(QRectF(0, 140, all.width(), all.height() - 140), floor);
        const QPointF vanish(300, 96);
        p.setPen(QPen(QColor(90, 110, 140, 70), 1));
        for (int i = -6; i <= 12; ++i) p.drawLine(QPointF(i * 30.0, all.height()), vanish);
        for (double y = 146; y < all.height(); y += (y - 130) * 0.35) p.drawLine(QPointF(0, y), QPointF(all.width(), y));
        glow(p, QPointF(120, 110), 110, withAlpha(accent, 45), 0.25);

        // the unit: front face, top and side
        const QPolygonF front{QPointF(40, 66), QPointF(168, 74), QPointF(168, 178), QPointF(40, 190)};
        const QPolygonF top{QPointF(40, 66), QPointF(82, 50), QPointF(206, 56), QPointF(168, 74)};
        const QPolygonF side{QPointF(168, 74), QPointF(206, 56), QPointF(206, 160), QPointF(168, 178)};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawPolygon(QPolygonF{QPointF(40, 190), QPointF(168, 178), QPointF(232, 166), QPointF(120, 196)});
        p.setPen(QPen(shade(accent, 0.4), 1));
        p.setBrush(ramp(top[0], top[2], shade(accent, 1.5), shade(accent, 1.1), shade(accent, 0.8)));
        p.drawPolygon(top);
        p.setBrush(ramp(side[0], side[1], shade(accent, 0.55), shade(accent, 0.4), shade(accent, 0.3)));
        p.drawPolygon(side);
        p.setPen(QPen(withAlpha(shade(accent, 1.6), 120), 1));
        for (int i = 1; i < 4; ++i) {
            const double t = i / 4.0;
            p.drawLine(QLineF(side[0] + (side[3] - side[0]) * t, side[1] + (side[2] - side[1]) * t));
        }

        // the equipment drawn flat, then laid on the front face
        QImage face = canvas(QSize(146, 124), QColor(18, 22, 30));
        {
            QPainter fp(&face);
            fp.setRenderHint(QPainter::Antialiasing);
            QLinearGradient bg(0, 0, 0, face.height());
            bg.setColorAt(0, QColor(40, 46, 60));
            bg.setColorAt(1, QColor(14, 16, 24));
            fp.fillRect(face.rect(), bg);
            drawShipModule(fp, key, QRectF(8, 8, 130, 108));
            fp.setPen(QPen(shade(accent, 1.2), 2));
            fp.setBrush(Qt::NoBrush);
            fp.drawRect(QRectF(1, 1, face.width() - 2, face.height() - 2));
        }
        QTransform onto;
        const QPolygonF flat{QPointF(0, 0), QPointF(face.width(), 0), QPointF(face.width(), face.height()),
                             QPointF(0, face.height())};
        if (QTransform::quadToQuad(flat, front, onto)) {
            p.save();
            p.setTransform(onto);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QPointF(0, 0), face);
            p.restore();
        }
        p.setPen(QPen(shade(accent, 0.35), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(front);

        // the name across the top
        const QString name = QString::fromUtf8(m.name);
        const QRectF strip(0, 0, all.width(), 30);
        QLinearGradient sg(strip.topLeft(), strip.bottomLeft());
        sg.setColorAt(0, QColor(0, 0, 0, 210));
        sg.setColorAt(1, QColor(0, 0, 0, 60));
        p.fillRect(strip, sg);
        const QRectF text = strip.adjusted(8, 2, -8, -2);
        outlinedText(p, text, Qt::AlignCenter, name, fitFont(sans(17, true), name, text, 17), QColor(235, 245, 255),
                     QColor(0, 0, 0, 220), 2);
        p.setPen(QPen(accent, 2));
        p.drawLine(QPointF(8, 30), QPointF(all.width() - 8, 30));
        p.setPen(QPen(QColor(90, 100, 120), 1));
        p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

}  // namespace

ORX_PICTURES(repair)
{
    art::addNamedPicture(QStringLiteral("ReparaNave/Background"), PictureKind::Window, kBay, bay);
    const auto face = [](const char* name, QSize s, std::function<void(QPainter&, const QRectF&)> glyph) {
        art::addNamedPicture(QStringLiteral("ReparaNave/") + QLatin1String(name), PictureKind::Window, s,
                               [s, glyph] { return glyphFace(s, kFace, glyph); });
    };
    face("Chekagem", {66, 20}, sweep);
    face("BotArea3", {66, 20}, technicians);
    face("BotUpgrade", {66, 20}, cargoUp);
    face("BotDispDados", {35, 20}, [](QPainter& p, const QRectF& r) {
        crate(p, QRectF(r.center().x() - r.height() * 0.7, r.top(), r.height() * 1.4, r.height()), QColor(170, 130, 70));
    });
    face("DesactivaArea4", {84, 19}, backToBridge);
    for (const ModulePicture& m : kModules)
        art::addPicture(m.id, PictureKind::Bitmap, kModulePicture, [m] { return modulePicture(m); });
}
