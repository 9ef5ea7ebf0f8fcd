// The trading platforms: the six platforms seen from a docked ship (the trading screen's
// backgrounds), the merchant ships at the dock, the arrival prompt, and the trading screen's
// own pieces.
//
// Bitmaps registered here (ID: size in pixels):
//   1460..1465  791x572  platform TARSA (over Mars), JUPITER, SATURNO, NEPTUNO, PLUTÃO, PIRATA
//                        (a dark hulk by Deimos); darkened top band for the platform's figures,
//                        a console frame where the trade panel stands (480,188 303x252)
//   1466..1470  295x72   the dock with 1, 2, 6, 8 and 10 merchant ships
// Window pictures registered here (name: size in pixels):
//   OpenPc/ImageOpBase              300x180  a platform ahead, lit; calm band along the bottom
//   BasesEspaciais/PictureClip1     909x756  3x3 cells of 303x252: the platform turning its
//                                            beacons while a merchant ship docks
//   BasesEspaciais/Pic2Base         376x378  the lower panel: brushed steel, a recess for the lists
//   BasesEspaciais/ImagePcShips     295x72   the empty dock (until a count has its picture)
//   BasesEspaciais/Compra, Vender    72x30   lettered faces "Compra", "Vender"
//   BasesEspaciais/VerStkNave, BotCmd 44x30  "Stk", "Cmd";  BasesEspaciais/Sair 47x30 "Sair"
//   BasesEspaciais/<module>          64x64   module icons Geradores, Escudos, Depositos,
//                                            Engenharia, Robotica, Habitat (the kit on a plinth)
//   BasesEspaciais/FotoGestor        86x86   the platform's manager
//   BasesEspaciais/SSTab1/<tab>      20x20   tab headers, the same as the ship's stock window's
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

const QSize kScreen(791, 572);
const QRectF kTradePanel(480, 188, 303, 252);

struct PlatformLook {
    const char* planet;       // solarPlanet name; empty for none
    QPointF planetAt;
    double planetRadius;
    QColor gasA, gasB;
    QColor accent;            // the deck's ring
    uint32_t seed;
};

const PlatformLook kLooks[6] = {
    {"Marte", {140, 470}, 230, QColor(120, 50, 40), QColor(60, 40, 110), QColor(240, 170, 40), 5101},
    {"Jupiter", {680, 430}, 300, QColor(110, 80, 50), QColor(40, 50, 100), QColor(90, 200, 255), 5102},
    {"Saturno", {150, 420}, 170, QColor(120, 100, 60), QColor(50, 40, 90), QColor(255, 220, 120), 5103},
    {"Neptuno", {660, 440}, 210, QColor(30, 60, 150), QColor(20, 100, 140), QColor(120, 255, 200), 5104},
    {"Plutao", {170, 440}, 120, QColor(80, 70, 90), QColor(30, 30, 60), QColor(255, 120, 220), 5105},
    {"", {}, 0, QColor(110, 20, 20), QColor(40, 10, 30), QColor(220, 40, 30), 5106},
};

// Darkens a band so that the figures written over it read clearly.
void calmBand(QPainter& p, const QRectF& r, int alpha)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0, 0, 0, alpha));
    g.setColorAt(0.85, QColor(0, 0, 0, alpha));
    g.setColorAt(1, QColor(0, 0, 0, alpha / 3));
    p.fillRect(r, g);
}

void consoleFrame(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(90, 140, 190, 200), 1.5));
    p.setBrush(QColor(4, 10, 22, 215));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    p.setPen(QPen(QColor(60, 100, 150, 120), 1));
    for (double y = r.top() + 24; y < r.bottom() - 8; y += 22) p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
}

// The dark hulk of the pirates: a platform without lights, patched with plates.
void pirateHulk(QPainter& p, QPointF c, double s)
{
    platform(p, c, s, QColor(120, 20, 16));
    p.save();
    p.translate(c);
    p.setPen(QPen(QColor(30, 20, 20), 1));
    Rng rng(66);
    for (int i = 0; i < 9; ++i) {
        p.setBrush(QColor(70 + rng.below(40), 55, 50));
        p.drawRect(QRectF(rng.range(-s * 0.4, s * 0.3), rng.range(-s * 0.2, -s * 0.05), s * 0.08, s * 0.04));
    }
    // a skull-and-bones flag on a mast
    p.setPen(QPen(QColor(160, 160, 160), 1.5));
    p.drawLine(QPointF(s * 0.1, -s * 0.3), QPointF(s * 0.1, -s * 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 15));
    p.drawRect(QRectF(s * 0.1, -s * 0.55, s * 0.16, s * 0.1));
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(QPointF(s * 0.18, -s * 0.51), s * 0.022, s * 0.022);
    p.restore();
}

QImage platformScene(int index)
{
    const PlatformLook& look = kLooks[index];
    return paint(kScreen, Qt::black, [&](QPainter& p) {
        QRectF r(QPointF(0, 0), QSizeF(kScreen));
        deepSpace(p, r, look.seed, look.gasA, look.gasB, 0.3, 10);
        if (look.planet[0]) {
            PlanetStyle st = solarPlanet(QString::fromLatin1(look.planet));
            st.seed = look.seed;
            planet(p, look.planetAt, look.planetRadius, st);
        } else {
            // Deimos close by, Mars's red rim far below
            PlanetStyle mars = solarPlanet(QStringLiteral("Marte"));
            planet(p, QPointF(395, 1150), 700, mars);
            asteroid(p, QPointF(160, 420), 70, 612, QColor(120, 105, 95), 20);
        }
        const QPointF at(395, 175);
        if (index == 5) pirateHulk(p, at, 420);
        else {
            glow(p, at + QPointF(0, -40), 200, withAlpha(look.accent, 50));
            platform(p, at, 420, look.accent);
        }
        calmBand(p, QRectF(0, 0, kScreen.width(), 186), 170);
        calmBand(p, QRectF(0, 0, 84, kScreen.height()), 120);
        consoleFrame(p, kTradePanel);
    });
}

void dock(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(6, 8, 14));
    starfield(p, r, 1466, 6, 0.6);
    const double y = r.bottom() - 14;
    p.setPen(QPen(QColor(40, 44, 52), 1));
    p.setBrush(ramp(QPointF(0, y), QPointF(0, r.bottom()), QColor(150, 156, 168), QColor(90, 96, 108),
                    QColor(40, 44, 52)));
    p.drawRect(QRectF(r.left(), y, r.width(), 14));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const double x = r.left() + 15 + i * (r.width() - 30) / 9.0;
        p.setBrush(QColor(90, 96, 108));
        p.drawRect(QRectF(x - 1.5, y - 10, 3, 10));   // mooring post
        p.setBrush(i % 2 ? QColor(255, 90, 60) : QColor(120, 255, 140));
        p.drawEllipse(QPointF(x, y + 6), 1.6, 1.6);
    }
}

// The dock with its merchant ships moored along it.
QImage merchants(int ships)
{
    const QSize size(295, 72);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        dock(p, r);
        Rng rng(1466 + ships);
        const double step = (size.width() - 30) / std::max(1, ships);
        const double length = std::min(60.0, step * 0.9);
        for (int i = 0; i < ships; ++i) {
            const double x = 15 + step * (i + 0.5);
            const QColor hull = QColor::fromHsv(rng.below(360), 80 + rng.below(80), 150 + rng.below(80));
            otherShip(p, QPointF(x, 34 - (i % 2) * 6), length, -90 + rng.range(-8, 8), hull);
        }
    });
}

QImage emptyDock()
{
    const QSize size(295, 72);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        dock(p, r);
        outlinedText(p, QRectF(0, 8, size.width(), 30), Qt::AlignCenter, QStringLiteral("DOCA"), sans(16, true),
                     QColor(90, 130, 170), QColor(0, 0, 0), 1.5);
    });
}

QImage promptPicture()
{
    const QSize size(300, 180);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        deepSpace(p, r, 5201, QColor(40, 60, 140), QColor(90, 40, 110), 0.28, 12);
        glow(p, QPointF(150, 60), 90, QColor(255, 200, 90, 70));
        platform(p, QPointF(150, 70), 150);
        calmBand(p, QRectF(0, 112, size.width(), 68), 190);
        p.setPen(QPen(QColor(120, 200, 255, 160), 1));
        p.drawLine(QPointF(10, 113), QPointF(size.width() - 10, 113));
    });
}

// One cell of the docking view: the deck's beacons go round, a merchant ship comes in.
void dockingCell(QPainter& p, const QRectF& r, int frame)
{
    deepSpace(p, r, 5301, QColor(40, 60, 120), QColor(70, 30, 90), 0.25, 10);
    PlanetStyle st = solarPlanet(QStringLiteral("Jupiter"));
    st.seed = 5302;
    planet(p, r.topLeft() + QPointF(250, 230), 90, st);
    const QPointF c = r.topLeft() + QPointF(150, 120);
    platform(p, c, 170, QColor(240, 170, 40));
    // the beacon that goes round the deck
    const double a = frame * 40.0 * M_PI / 180.0;
    const QPointF beacon = c + QPointF(std::cos(a) * 70, -20 + std::sin(a) * 18);
    glow(p, beacon, 12, QColor(255, 240, 160));
    // the merchant ship, from far left to the left arm
    const double t = frame / 8.0;
    const QPointF shipAt = r.topLeft() + QPointF(10 + t * 45, 60 + t * 55);
    otherShip(p, shipAt, 22 + t * 20, 20, QColor(170, 120, 80));
    if (frame % 2 == 0) glow(p, shipAt + QPointF(-12, -4), 5, QColor(120, 200, 255));
}

QImage lowerPanel()
{
    const QSize size(376, 378);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        metalPanel(p, r, QColor(70, 80, 96));
        p.setPen(QPen(QColor(20, 24, 30), 1));
        p.setBrush(QColor(10, 14, 22));
        p.drawRoundedRect(QRectF(4, 3, 368, 19), 3, 3);          // the market's title
        p.drawRoundedRect(QRectF(4, 66, 268, 308), 4, 4);        // the tabbed lists
        p.drawRoundedRect(QRectF(280, 100, 88, 88), 4, 4);       // the good's picture
        p.drawRoundedRect(QRectF(4, 24, 368, 40), 3, 3);         // the message line
    });
}

// A module kit on a lit plinth: the installation's icon.
QImage moduleIcon(int kit)
{
    return paint({64, 64}, QColor(8, 12, 20), [kit](QPainter& p) {
        QRectF r(0, 0, 64, 64);
        QRadialGradient g(QPointF(32, 50), 40);
        g.setColorAt(0, QColor(60, 110, 170));
        g.setColorAt(1, QColor(8, 12, 20));
        p.fillRect(r, g);
        p.setPen(QPen(QColor(40, 50, 60), 1));
        p.setBrush(ramp(QPointF(0, 52), QPointF(0, 62), QColor(170, 176, 186), QColor(110, 116, 128), QColor(50, 54, 62)));
        p.drawEllipse(QRectF(8, 50, 48, 12));
        p.drawImage(QRectF(12, 4, 40, 40), art::drawnPicture(kit));
        p.setPen(QPen(QColor(120, 200, 255), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    });
}

QImage manager()
{
    FaceParams f;
    f.skin = QColor(196, 150, 118);
    f.hair = QColor(40, 34, 30);
    f.eyes = QColor(60, 40, 30);
    f.clothes = QColor(70, 40, 90);
    f.background = QColor(30, 50, 80);
    f.age = 0.55;
    f.hairStyle = 7;
    f.beard = 1;
    f.glasses = true;
    f.smile = 0.5;
    f.uniform = 3;
    f.badge = QColor(240, 170, 40);
    return portraitImage({86, 86}, f);
}

void face(const char* control, QSize size, const QString& words, QColor colour)
{
    art::addNamedPicture(QStringLiteral("BasesEspaciais/") + QLatin1String(control), PictureKind::Window, size,
                           [size, words, colour] {
                               return wordFace(size, words, QColor(255, 240, 190), colour, sans(12, true));
                           });
}

}  // namespace

ORX_PICTURES(trade)
{
    for (int i = 0; i < 6; ++i)
        art::addPicture(1460 + i, PictureKind::Bitmap, kScreen, [i] { return platformScene(i); });
    const int counts[] = {1, 2, 6, 8, 10};
    for (int i = 0; i < 5; ++i)
        art::addPicture(1466 + i, PictureKind::Bitmap, {295, 72}, [n = counts[i]] { return merchants(n); });

    art::addNamedPicture("OpenPc/ImageOpBase", PictureKind::Window, {300, 180}, promptPicture);
    art::addNamedPicture("BasesEspaciais/PictureClip1", PictureKind::Window, {909, 756},
                           [] { return strip3x3({303, 252}, dockingCell); });
    art::addNamedPicture("BasesEspaciais/Pic2Base", PictureKind::Window, {376, 378}, lowerPanel);
    art::addNamedPicture("BasesEspaciais/ImagePcShips", PictureKind::Window, {295, 72}, emptyDock);
    art::addNamedPicture("BasesEspaciais/FotoGestor", PictureKind::Window, {86, 86}, manager);

    face("Compra", {72, 30}, QStringLiteral("Compra"), QColor(30, 100, 50));
    face("Vender", {72, 30}, QStringLiteral("Vender"), QColor(120, 70, 20));
    face("VerStkNave", {44, 30}, QStringLiteral("Stk"), QColor(28, 52, 86));
    face("BotCmd", {44, 30}, QStringLiteral("Cmd"), QColor(28, 52, 86));
    face("Sair", {47, 30}, QStringLiteral("Sair"), QColor(120, 30, 28));

    const struct { const char* name; int kit; } modules[] = {
        {"Geradores", 87}, {"Escudos", 89}, {"Depositos", 90}, {"Engenharia", 85}, {"Robotica", 86}, {"Habitat", 88},
    };
    for (const auto& m : modules)
        art::addNamedPicture(QStringLiteral("BasesEspaciais/") + QLatin1String(m.name), PictureKind::Window, {64, 64},
                               [kit = m.kit] { return moduleIcon(kit); });

    for (const char* tab : {"Operacionais", "Recursos", "Suporte Tecnico", "Lazer", "Diversos"})
        art::addNamedPicture(QStringLiteral("BasesEspaciais/SSTab1/") + QLatin1String(tab), PictureKind::Window,
                               {20, 20}, [t = QString::fromLatin1(tab)] {
                                   return art::drawnNamedPicture(QStringLiteral("DispDadosGerais/SSTabStocks/") + t);
                               });
}
