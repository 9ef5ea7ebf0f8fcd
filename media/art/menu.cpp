// The start menu's own pictures: the title, the enrolment card and the default portrait.
//
// Window pictures registered here (name: size in pixels):
//   MenuInicial/ImageLogoORX            352x260  title: the station over a blue planet, "ORX Via-Tarsa"
//   MenuInicial/SSPanelDadosComandante  504x400  enrolment card background (pale, for dark text)
//   MenuInicial/CmdFoto2                 96x96   default commander portrait (stored as the photo)
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QFontMetricsF>

namespace {

using namespace art;
using media::PictureKind;

QImage titlePicture()
{
    const QSize size(352, 260);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        deepSpace(p, r, 31, QColor(90, 30, 140), QColor(20, 60, 160), 0.3, 14);
        // a blue planet rising at the bottom
        PlanetStyle earth = solarPlanet("Terra");
        earth.lightAngle = -70;
        earth.iceCaps = false;
        planet(p, QPointF(size.width() * 0.5, size.height() * 1.55), size.height() * 0.95, earth);
        sun(p, QPointF(size.width() * 0.9, size.height() * 0.16), 9);
        station(p, QPointF(size.width() * 0.8, size.height() * 0.74), 26, 12);
        ship(p, QPointF(size.width() * 0.26, size.height() * 0.66), 70, -14);
        // title lettering: brushed metal with a glow
        QFont big = serif(96, true);
        QRectF title(0, 14, size.width(), 104);
        QPainterPath path;
        QFontMetricsF fm(big);
        QString word = QStringLiteral("ORX");
        double w = fm.horizontalAdvance(word);
        path.addText(QPointF((size.width() - w) / 2, title.top() + fm.ascent() - 6), big, word);
        p.save();
        for (int i = 6; i >= 1; --i) {
            p.setPen(QPen(QColor(80, 160, 255, 24), i * 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        }
        QLinearGradient metal(0, title.top() + 10, 0, title.bottom());
        metal.setColorAt(0, QColor(255, 255, 255));
        metal.setColorAt(0.45, QColor(170, 190, 215));
        metal.setColorAt(0.5, QColor(90, 110, 140));
        metal.setColorAt(1, QColor(210, 225, 245));
        p.setPen(QPen(QColor(20, 30, 60), 2));
        p.setBrush(metal);
        p.drawPath(path);
        p.restore();
        outlinedText(p, QRectF(0, 118, size.width(), 30), Qt::AlignCenter, QStringLiteral("V I A  -  T A R S A"),
                     sans(20, true), QColor(255, 214, 60), QColor(80, 20, 0), 1.5);
    });
}

QImage enrolmentCard()
{
    const QSize size(504, 400);
    return paint(size, Qt::white, [&](QPainter& p) {
        QRectF r(0, 0, size.width(), size.height());
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(214, 224, 236));
        g.setColorAt(1, QColor(184, 198, 216));
        p.fillRect(r, g);
        // faint ruling like an official form
        p.setPen(QPen(QColor(150, 170, 200, 70), 1));
        for (int y = 40; y < size.height(); y += 16) p.drawLine(QPointF(12, y), QPointF(size.width() - 12, y));
        // watermark: the station ring
        p.setOpacity(0.12);
        station(p, QPointF(size.width() * 0.72, size.height() * 0.55), 110, 0);
        p.setOpacity(1);
        // a band along the top for the card's title and a double frame
        QLinearGradient band(0, 0, 0, 30);
        band.setColorAt(0, QColor(30, 50, 100));
        band.setColorAt(1, QColor(15, 30, 70));
        p.fillRect(QRectF(0, 0, size.width(), 30), band);
        p.setPen(QPen(QColor(20, 40, 90), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(QPen(QColor(20, 40, 90, 120), 1));
        p.drawRect(r.adjusted(6, 34, -6, -6));
        // a stamp in the corner
        p.save();
        p.translate(size.width() - 70, size.height() - 58);
        p.rotate(-14);
        p.setPen(QPen(QColor(170, 30, 30, 150), 2.5));
        p.drawEllipse(QPointF(0, 0), 40, 28);
        p.setFont(sans(15, true));
        p.drawText(QRectF(-40, -14, 80, 28), Qt::AlignCenter, QStringLiteral("ORX"));
        p.restore();
    });
}

}  // namespace

ORX_PICTURES(menu)
{
    art::addNamedPicture("MenuInicial/ImageLogoORX", PictureKind::Window, {352, 260}, titlePicture);
    art::addNamedPicture("MenuInicial/SSPanelDadosComandante", PictureKind::Window, {504, 400}, enrolmentCard);
    art::alsoShownAt("MenuInicial/SSPanelDadosComandante", {364, 554});  // stretched over the enrolment panel
    art::addNamedPicture("MenuInicial/CmdFoto2", PictureKind::Window, {96, 96}, [] {
        FaceParams f;
        f.skin = QColor(226, 182, 148);
        f.hair = QColor(70, 50, 35);
        f.eyes = QColor(60, 90, 120);
        f.age = 0.45;
        f.hairStyle = 7;
        f.jaw = 0.75;
        f.smile = 0.25;
        f.uniform = 1;
        f.clothes = QColor(25, 40, 85);
        f.background = QColor(60, 75, 110);
        return portraitImage({96, 96}, f);
    });
    // the photo chooser's preview, and the card's photo once the default is taken
    art::alsoShownAt("MenuInicial/CmdFoto2", {88, 88});
    art::alsoShownAt("MenuInicial/CmdFoto2", {92, 92});
}
