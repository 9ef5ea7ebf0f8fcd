// The credits panel of the start menu (title card, the authors' plates and photos, the
// companion book's pages, the dedication) and the farewell window's picture.
//
// Bitmaps: the authors' photos, 100x120 each, in the order of the plates:
//   1425 plate 1 Tavin Kastell   1427 plate 2 Lirena Kastell   1426 plate 3 Sorel Kastell
//   84   plate 4 Dovan Kastell
// Window pictures (name: size in pixels):
//   MenuInicial/ImagePainelEquipa    360x270  title card "Equipa Lumora"
//   MenuInicial/Image2PainelEquipa   300x330  the four name plates, one under the other; plate i
//                                             (1..4) spans x 30..270, y 62+64(i-1) .. +50, i.e. in
//                                             twips left 450, top 930+960(i-1), 3600 x 750
//   MenuInicial/Image1               300x400  companion book, page 1: the cover
//   MenuInicial/Image2               300x400  companion book, page 2: the first page of text
//   MenuInicial/ImageDedicadoaQRT    360x270  the dedication
//   Despedida/Picture                480x400  the ship leaving into a sunrise over the planet
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>

namespace {

using namespace art;
using media::PictureKind;

// Index i belongs to plate i + 1, the number authorFace() takes. The photo IDs registered at the
// end of the file follow the same order, so reordering one of the three without the others puts a
// name with the wrong face.
const char* const kAuthors[4] = {"Tavin Kastell", "Lirena Kastell", "Sorel Kastell", "Dovan Kastell"};

// Starts from the defaults of FaceParams and overrides the fields that make up one author's look.
// A field that a case leaves out, such as the glasses for plate 2, keeps its default, so a change
// to those defaults can alter these portraits too.
FaceParams authorFace(int plate)
{
    FaceParams f;
    switch (plate) {
    case 1:   // Tavin: production, graphics, programming
        f.skin = QColor(230, 190, 160); f.hair = QColor(50, 35, 25); f.eyes = QColor(70, 50, 35);
        f.age = 0.5; f.hairStyle = 7; f.beard = 2; f.glasses = true; f.jaw = 0.8; f.smile = 0.5;
        f.clothes = QColor(40, 50, 70); f.uniform = 0; f.background = QColor(60, 80, 110);
        break;
    case 2:   // Lirena: the writer
        f.female = true; f.skin = QColor(240, 205, 180); f.hair = QColor(150, 60, 30); f.eyes = QColor(60, 110, 70);
        f.age = 0.4; f.hairStyle = 2; f.jaw = 0.2; f.smile = 0.8; f.clothes = QColor(120, 40, 80);
        f.background = QColor(100, 80, 70);
        break;
    case 3:   // Sorel: research, the voice of Vessa
        f.female = true; f.skin = QColor(200, 150, 115); f.hair = QColor(25, 20, 18); f.eyes = QColor(50, 40, 30);
        f.age = 0.2; f.hairStyle = 5; f.jaw = 0.3; f.smile = 0.6; f.clothes = QColor(30, 100, 120);
        f.background = QColor(70, 70, 100);
        break;
    // Plate 4 lands here, and so would 0 or 5: an unexpected number still yields a complete face.
    default:   // Dovan: development of the Vitabox
        f.skin = QColor(250, 220, 195); f.hair = QColor(215, 180, 110); f.eyes = QColor(40, 90, 140);
        f.age = 0.15; f.hairStyle = 1; f.beard = 0; f.jaw = 0.6; f.smile = 0.9; f.clothes = QColor(150, 110, 40);
        f.uniform = 0; f.background = QColor(60, 90, 80); f.headTurn = 0.3;
        break;
    }
    return f;
}

// Painted back to front: star field, galaxy, lettering, then the gold frame. The galaxy's centre
// at y 118 lies midway between the upper text band, which ends at 42, and the lower one, which
// starts at 192.
QImage titleCard()
{
    // The painting lambda holds a reference to this local, so it has to run before the function
    // returns. The same size is repeated in the registration at the end of the file and must be
    // changed there too.
    const QSize size(360, 270);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        deepSpace(p, r, 109);
        galaxy(p, QPointF(180, 118), 70, 0.45, -15, QColor(255, 230, 180), QColor(130, 160, 255), 1091);
        outlinedText(p, QRectF(0, 12, size.width(), 30), Qt::AlignCenter, QStringLiteral("ORX Via-Tarsa"), serif(26, true),
                     QColor(220, 230, 255), QColor(20, 30, 80), 2);
        outlinedText(p, QRectF(0, 192, size.width(), 36), Qt::AlignCenter, QStringLiteral("Equipa Lumora"), serif(32, true, true),
                     QColor(255, 214, 80), QColor(80, 30, 0), 2);
        p.setFont(sans(11));
        p.setPen(QColor(170, 200, 230));
        p.drawText(QRectF(0, 236, size.width(), 20), Qt::AlignCenter, QStringLiteral("Créditos do jogo"));
        p.setPen(QPen(QColor(255, 214, 80, 160), 1));
        // Without this the frame's rectangle would be filled with whatever brush the earlier
        // drawing left behind and would hide the card.
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(4, 4, -4, -4));
    });
}

QImage platesPicture()
{
    const QSize size(300, 330);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        deepSpace(p, r, 209);
        outlinedText(p, QRectF(0, 14, size.width(), 32), Qt::AlignCenter, QStringLiteral("A Equipa"), serif(24, true),
                     QColor(255, 214, 80), QColor(60, 20, 0), 1.5);
        for (int i = 0; i < 4; ++i) {
            // The plates start at y 62, 126, 190 and 254, which leaves 14 px between them, and the
            // last one ends at 304 of 330. At 15 twips to the pixel, 62 becomes the 930 and 64 the
            // 960 quoted in the file header, so moving a plate makes those figures wrong.
            QRectF plate(30, 62 + 64 * i, 240, 50);
            QLinearGradient g = ramp(plate.topLeft(), plate.bottomLeft(), QColor(235, 210, 140), QColor(190, 150, 70), QColor(130, 95, 40));
            p.setPen(QPen(QColor(70, 50, 20), 1.5));
            p.setBrush(g);
            p.drawRoundedRect(plate, 6, 6);
            p.setPen(QPen(QColor(255, 240, 200, 150), 1));
            // The brush is switched off so that the inner highlight is a bare outline and the
            // metal gradient under it stays visible.
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(plate.adjusted(3, 3, -3, -3), 4, 4);
            // One screw sits 9 px in from either end, at x 39 and 261. The offset of 25 is half
            // the plate's height and has to follow it.
            for (QPointF sc : {plate.topLeft() + QPointF(9, 25), plate.topRight() + QPointF(-9, 25)}) {
                p.setPen(QPen(QColor(90, 70, 30), 1));
                p.setBrush(QColor(220, 200, 150));
                p.drawEllipse(sc, 3, 3);
            }
            outlinedText(p, plate, Qt::AlignCenter, QString::fromUtf8(kAuthors[i]), serif(20, true), QColor(50, 30, 10),
                         QColor(250, 235, 190), 0.8);
        }
    });
}

// Sets lines at a fixed pitch of `gap` pixels from the top of `area`. It neither wraps text nor
// looks at the area's height, so the caller must break the lines and make sure that they fit. An
// empty string draws nothing but still moves down one pitch, which makes a paragraph break.
void textLines(QPainter& p, const QRectF& area, const QStringList& lines, const QFont& f, QColor colour, double gap)
{
    p.setFont(f);
    p.setPen(colour);
    double y = area.top();
    for (const QString& l : lines) {
        p.drawText(QRectF(area.left(), y, area.width(), gap), Qt::AlignLeft | Qt::AlignVCenter, l);
        y += gap;
    }
}

QImage bookCover()
{
    const QSize size(300, 400);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        deepSpace(p, r, 301);
        // The planet's centre is 70 px below the bottom edge of the 400 px cover, so it can show
        // no more than its upper part, as a horizon under the ship and station.
        planet(p, QPointF(150, 470), 190, solarPlanet("Terra"));
        station(p, QPointF(200, 220), 40, 10);
        ship(p, QPointF(96, 260), 90, -25);
        // The strip is translucent and comes after the scene, so the stars are dimmed under it and
        // not erased. The titles below start at x 16 for this reason: they are centred on the
        // front board, at x 158, and not on the whole picture.
        p.fillRect(QRectF(0, 0, 16, size.height()), QColor(20, 20, 40, 200));   // the spine
        outlinedText(p, QRectF(16, 30, size.width() - 16, 50), Qt::AlignCenter, QStringLiteral("ORX"), serif(48, true),
                     QColor(230, 235, 255), QColor(20, 30, 80), 2);
        outlinedText(p, QRectF(16, 82, size.width() - 16, 24), Qt::AlignCenter, QStringLiteral("Via Tarsa"), serif(22, true, true),
                     QColor(255, 214, 80), QColor(60, 20, 0), 1.5);
        outlinedText(p, QRectF(16, 120, size.width() - 16, 20), Qt::AlignCenter, QStringLiteral("Lirena Kastell"), sans(14, true),
                     QColor(220, 230, 240), QColor(0, 0, 0), 1);
        outlinedText(p, QRectF(16, 368, size.width() - 16, 20), Qt::AlignCenter, QStringLiteral("eBook - QVL"), sans(12, true),
                     QColor(200, 220, 255), QColor(0, 0, 0), 1);
    });
}

QImage bookPage()
{
    const QSize size(300, 400);
    return paint(size, QColor(250, 246, 232), [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        QLinearGradient g = ramp(QPointF(0, 0), QPointF(size.width(), 0), QColor(225, 218, 196), QColor(250, 246, 232), QColor(244, 238, 220), 0.06);
        p.fillRect(r, g);
        p.setFont(serif(18, true));
        p.setPen(QColor(60, 40, 30));
        p.drawText(QRectF(24, 22, 252, 26), Qt::AlignLeft, QStringLiteral("Capítulo 1"));
        p.setFont(serif(14, false, true));
        p.drawText(QRectF(24, 48, 252, 20), Qt::AlignLeft, QStringLiteral("A partida da Endeavour"));
        // The text is broken by hand to suit the 252 px column, because textLines() does not wrap.
        // Fifteen entries at 19 px take 285 px, from y 80 to 365, which stays clear of the page
        // number at 376.
        const QStringList lines = {
            QStringLiteral("A ORX girava em silêncio sobre o"),
            QStringLiteral("planeta azul, e no cais da estação a"),
            QStringLiteral("nave de carga aguardava o seu novo"),
            QStringLiteral("Comandante. Nos porões, os recursos"),
            QStringLiteral("para dois meses de viagem: água,"),
            QStringLiteral("oxigénio, alimentos e energia."),
            QString(),
            QStringLiteral("— Vessa, estado dos sistemas?"),
            QStringLiteral("— Todos os módulos em espera,"),
            QStringLiteral("Comandante. Aguardo a activação do"),
            QStringLiteral("Processador Central."),
            QString(),
            QStringLiteral("Lá fora, as estrelas pareciam mais"),
            QStringLiteral("próximas do que nunca. A viagem"),
            QStringLiteral("pelas rotas de Tarsa ia começar."),
        };
        textLines(p, QRectF(24, 80, 252, 300), lines, serif(13), QColor(40, 30, 25), 19);
        p.setFont(serif(11));
        p.setPen(QColor(120, 100, 80));
        p.drawText(QRectF(0, 376, size.width(), 16), Qt::AlignCenter, QStringLiteral("- 1 -"));
    });
}

QImage dedication()
{
    const QSize size(360, 270);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        deepSpace(p, r, 401);
        sparkle(p, QPointF(180, 92), 40, QColor(255, 240, 200));
        comet(p, QPointF(70, 60), 10, 200, QColor(200, 230, 255));
        outlinedText(p, QRectF(0, 150, size.width(), 34), Qt::AlignCenter, QStringLiteral("Dedicado a QRT"), serif(28, true, true),
                     QColor(255, 225, 140), QColor(60, 20, 0), 1.5);
        p.setFont(serif(13, false, true));
        p.setPen(QColor(200, 215, 240));
        // The line break inside the string is honoured by drawText(), since no single-line flag is
        // given, and both lines are centred together in the 40 px box.
        p.drawText(QRectF(0, 192, size.width(), 40), Qt::AlignCenter,
                   QStringLiteral("que nos ensinou a olhar para as estrelas\ne a nunca desistir da viagem."));
    });
}

QImage farewell()
{
    const QSize size(480, 400);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        deepSpace(p, r, 501);
        // A local copy of the style is changed, so the light from above and the missing ice caps
        // apply to this picture alone.
        PlanetStyle earth = solarPlanet("Terra");
        earth.lightAngle = -95;
        earth.iceCaps = false;
        // With a radius of 430 around y 720 the planet's edge peaks at y 290. The sun, drawn next
        // at (300, 292), therefore sits on the horizon, and its glow falls over both.
        planet(p, QPointF(240, 720), 430, earth);
        sun(p, QPointF(300, 292), 16);
        glow(p, QPointF(300, 296), 160, QColor(255, 200, 140, 90));
        station(p, QPointF(96, 250), 34, 12);
        ship(p, QPointF(330, 130), 60, -28);
        p.setPen(QPen(QColor(160, 210, 255, 90), 1, Qt::DashLine));
        // The dashed course begins beside the station at (96, 250) and bends up to just behind the
        // ship at (330, 130). If either of them moves, these points have to move with it.
        QPainterPath trail;
        trail.moveTo(110, 240);
        trail.quadTo(200, 200, 300, 146);
        p.drawPath(trail);
    });
}

}  // namespace

ORX_PICTURES(credits)
{
    // Listed by plate and not by number, which is why 1427 comes before 1426.
    const int photos[4] = {1425, 1427, 1426, 84};
    for (int i = 0; i < 4; ++i) {
        const int plate = i + 1;
        // The plate number is captured by value because the drawing function is handed over here
        // and may run after the loop variable is gone.
        art::addPicture(photos[i], PictureKind::Bitmap, {100, 120}, [plate] { return portraitImage({100, 120}, authorFace(plate)); });
    }
    art::addNamedPicture("MenuInicial/ImagePainelEquipa", PictureKind::Window, {360, 270}, titleCard);
    art::addNamedPicture("MenuInicial/Image2PainelEquipa", PictureKind::Window, {300, 330}, platesPicture);
    art::addNamedPicture("MenuInicial/Image1", PictureKind::Window, {300, 400}, bookCover);
    // The second size keeps the 3:4 proportions of the 300x400 page, so the book is not distorted
    // when shown smaller.
    art::alsoShownAt("MenuInicial/Image1", {180, 240});
    art::alsoShownAt("MenuInicial/Image2", {180, 240});
    art::addNamedPicture("MenuInicial/Image2", PictureKind::Window, {300, 400}, bookPage);
    art::addNamedPicture("MenuInicial/ImageDedicadoaQRT", PictureKind::Window, {360, 270}, dedication);
    art::alsoShownAt("MenuInicial/ImageDedicadoaQRT", {320, 240});
    art::addNamedPicture("Despedida/Picture", PictureKind::Window, {480, 400}, farewell);
}
