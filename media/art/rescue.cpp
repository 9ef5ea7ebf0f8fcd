// The rescue panel of the flight screen: the survivors' photos, the panel's own picture of
// Vessa, and the faces of the two rescue buttons and the close button.
//
// Bitmaps registered here (ID: size in pixels):
//   300-314, 316-318  102x102  FotosResgatados: the survivors, the same faces as their GenteSos rows
//   315               102x102  FotosResgatados: Vessa, the on-board computer
// Window pictures:
//   RotasNavegacao/BotInfoResg            48x32  who is aboard the ship in distress
//   RotasNavegacao/BotResgate             48x32  take the survivor aboard
//   RotasNavegacao/BotFechaPainelResgate  24x24  close cross
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"
#include "media/art/db_people.h"

#include <QtMath>

namespace {

using namespace art;
using media::PictureKind;

const QSize kFoto(102, 102);

// The survivors by photo ID; the IDs run back from 318 after 313, and 315 is Vessa's.
const struct { int id; const char* nome; } kSobreviventes[] = {
    {300, "Duarte Lemos"},   {301, "Olinda Ribas"},    {302, "Heitor Caldas"},   {303, "Marisa Ferraz"},
    {304, "Sofia Arrais"},   {305, "Beatriz Moura"},   {306, "Rodrigo Sampaio"}, {307, "Telma Rosado"},
    {308, "Bruno Maltez"},   {309, "Natan Queiroga"},  {310, "Ursula Mendes"},   {311, "Vanda Pimentel"},
    {312, "Otavio Barcelos"}, {313, "Greta Nunes"},    {318, "Henrik Wolter"},   {317, "Odette Fabre"},
    {316, "Iracema Quental"}, {314, "Ramiro Ibarra"},
};

// Vessa: a face of light lines on a console screen, under her name.
QImage vessa()
{
    return paint(kFoto, Qt::black, [](QPainter& p) {
        const QRectF r(0, 0, kFoto.width(), kFoto.height());
        monitorBezel(p, r.adjusted(6, 6, -6, -18), 4);
        QRectF ecra = r.adjusted(6, 6, -6, -18);
        QLinearGradient g(ecra.topLeft(), ecra.bottomLeft());
        g.setColorAt(0, QColor(6, 30, 44));
        g.setColorAt(1, QColor(2, 12, 22));
        p.fillRect(ecra, g);
        // scan lines
        p.setPen(QPen(QColor(40, 120, 150, 70), 1));
        for (double y = ecra.top() + 2; y < ecra.bottom(); y += 3) p.drawLine(QPointF(ecra.left(), y), QPointF(ecra.right(), y));
        // the face: an oval outline, eyes and a voice wave for a mouth
        const QPointF c = ecra.center() + QPointF(0, -2);
        const QColor luz(120, 230, 255);
        glow(p, c, ecra.width() * 0.42, withAlpha(luz, 60));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(luz, 1.6));
        p.drawEllipse(c, ecra.width() * 0.26, ecra.height() * 0.36);
        p.setBrush(luz);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c + QPointF(-ecra.width() * 0.1, -ecra.height() * 0.08), 3.2, 2.2);
        p.drawEllipse(c + QPointF(ecra.width() * 0.1, -ecra.height() * 0.08), 3.2, 2.2);
        QPainterPath onda;
        const double y0 = c.y() + ecra.height() * 0.16, x0 = c.x() - ecra.width() * 0.14, w = ecra.width() * 0.28;
        onda.moveTo(x0, y0);
        for (int i = 1; i <= 24; ++i) {
            const double t = i / 24.0;
            onda.lineTo(x0 + w * t, y0 + std::sin(t * M_PI * 4) * 3.5 * std::sin(t * M_PI));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 250, 255), 1.4));
        p.drawPath(onda);
        outlinedText(p, QRectF(0, r.bottom() - 17, r.width(), 16), Qt::AlignCenter, QStringLiteral("VESSA"),
                     sans(11, true), QColor(160, 240, 255), QColor(0, 30, 50), 1.5);
    });
}

void addGlyph(const QString& name, QSize size, QColor face, std::function<void(QPainter&, const QRectF&)> glyph)
{
    art::addNamedPicture(name, PictureKind::Window, size, [size, face, glyph] { return glyphFace(size, face, glyph); });
}

}  // namespace

ORX_PICTURES(rescue)
{
    for (const auto& s : kSobreviventes) {
        const FaceParams f = specialistFace(QString::fromUtf8(s.nome));
        art::addPicture(s.id, PictureKind::Bitmap, kFoto, [f] { return portraitImage(kFoto, f); });
        art::alsoShownAt(s.id, {90, 90});  // the rescue panel's FotoResgatado
    }
    art::addPicture(315, PictureKind::Bitmap, kFoto, [] { return vessa(); });
    art::alsoShownAt(315, {90, 90});

    addGlyph(QStringLiteral("RotasNavegacao/BotInfoResg"), {48, 32}, QColor(110, 80, 30), [](QPainter& p, const QRectF& r) {
        otherShip(p, QPointF(r.left() + r.width() * 0.4, r.center().y()), r.width() * 0.6, 180, QColor(170, 160, 150));
        p.setPen(QPen(QColor(255, 235, 120), 2.2));
        p.setFont(sans(15, true));
        p.drawText(QRectF(r.right() - r.width() * 0.36, r.top(), r.width() * 0.36, r.height()), Qt::AlignCenter,
                   QStringLiteral("?"));
    });
    addGlyph(QStringLiteral("RotasNavegacao/BotResgate"), {48, 32}, QColor(40, 90, 110), [](QPainter& p, const QRectF& r) {
        otherShip(p, QPointF(r.left() + r.width() * 0.22, r.center().y()), r.width() * 0.4, 0, QColor(170, 160, 150));
        arrow(p, QPointF(r.left() + r.width() * 0.42, r.center().y()), QPointF(r.right() - r.width() * 0.3, r.center().y()),
              QColor(255, 240, 140), 2.5);
        ship(p, QPointF(r.right() - r.width() * 0.15, r.center().y()), r.width() * 0.3, 180, QColor(200, 205, 215), false);
    });
    // the same close cross as the station-messages panel's
    art::addNamedPicture(QStringLiteral("RotasNavegacao/BotFechaPainelResgate"), PictureKind::Window, {24, 24},
                           [] { return art::drawnNamedPicture(QStringLiteral("RotasNavegacao/FechaSSPanelChaves")); });
}
