// Button faces of the start menu, the credits and records, the bridge, the flight screen,
// the artefacts window and the satellite puzzle.
//
// Window pictures registered here (name: size in pixels):
//   MenuInicial/SSCommandNovoJogo     144x34  "INICIAR"      yellow letters on red
//   MenuInicial/SSCommandAbreJogo     144x34  "CONTINUAR"
//   MenuInicial/SSCommandVideo        144x34  "DADOS Cmd"
//   MenuInicial/SSCommandAjuda        144x34  "AJUDA"
//   MenuInicial/SSCommandEquipa       144x34  "ACERCA"
//   MenuInicial/SSCommandArgumento    144x34  "ARGUMENTO"
//   MenuInicial/SSCommandRecord       144x34  "RECORDES"
//   MenuInicial/SSCommandSaida        144x34  "SAIR"
//   MenuInicial/SSCommandSubmeter      96x28  "Validar"
//   MenuInicial/FechaSubmeter          96x28  "Fecha"
//   MenuInicial/AcercaEquipa          110x30  "EQUIPA"
//   MenuInicial/AcercaColaboradores   110x30  "COLABOROU"
//   MenuInicial/Dedicatoria           110x30  "DEDICADO"
//   MenuInicial/SSCommandFechaEquipa  110x30  "Fecha"
//   TabRecordes/FechaRecordes          96x28  "Fecha"
//   PonteComando/BotListaPC            35x20  platforms' price list
//   PonteComando/BotDiario             35x20  the log book
//   RotasNavegacao/BotaoPComando       96x44  the command bridge (helm)
//   RotasNavegacao/BotCmdFicha         96x16  commander's card
//   RotasNavegacao/Reservas            96x16  ship stocks (crates and gauges)
//   RotasNavegacao/BotDiario           64x24  the log book
//   RotasNavegacao/FechaSSPanelChaves  24x24  close cross
//   RotasNavegacao/BotAbandona         48x32  ship left behind
//   RotasNavegacao/BotInfoEntrega      48x32  the quarantined member's card
//   RotasNavegacao/BotEntrega          48x32  hand-over to the station
//   DispArtefactos/BotUsaArt           64x40  a hand over a glowing artefact
//   ReparaSatelitePuzzle1/SSCommand2   40x40  tools: start the repair
//   ReparaSatelitePuzzle1/SSCommand1   38x38  power switch: activate the satellite
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>

namespace {

using namespace art;
using media::PictureKind;

const QColor kMenuRed(176, 18, 16);
const QColor kMenuYellow(255, 226, 40);
const QColor kConsole(58, 72, 96);

void addWords(const QString& name, QSize size, const QString& words)
{
    art::addNamedPicture(name, PictureKind::Window, size,
                           [size, words] { return wordFace(size, words, kMenuYellow, kMenuRed, sans(16, true)); });
}

void addGlyph(const QString& name, QSize size, QColor face, std::function<void(QPainter&, const QRectF&)> glyph)
{
    art::addNamedPicture(name, PictureKind::Window, size, [size, face, glyph] { return glyphFace(size, face, glyph); });
}

// The helm of the bridge: a ship's wheel before a console screen.
void helm(QPainter& p, const QRectF& r)
{
    QRectF screen(r.left(), r.top() + r.height() * 0.05, r.width() * 0.42, r.height() * 0.9);
    p.setPen(QPen(QColor(20, 30, 40), 1));
    p.setBrush(QColor(10, 30, 50));
    p.drawRoundedRect(screen, 2, 2);
    starfield(p, screen.adjusted(1, 1, -1, -1), 9, 60, 1.0);
    ship(p, screen.center(), screen.width() * 0.7, -20, QColor(210, 215, 225), false);
    QPointF c(r.left() + r.width() * 0.72, r.center().y());
    double rad = std::min(r.height() * 0.45, r.width() * 0.25);
    wheel(p, c, rad, QColor(230, 190, 90));
}

}  // namespace

ORX_PICTURES(buttons)
{
    addWords("MenuInicial/SSCommandNovoJogo", {144, 34}, "INICIAR");
    addWords("MenuInicial/SSCommandAbreJogo", {144, 34}, "CONTINUAR");
    addWords("MenuInicial/SSCommandVideo", {144, 34}, "DADOS Cmd");
    addWords("MenuInicial/SSCommandAjuda", {144, 34}, "AJUDA");
    addWords("MenuInicial/SSCommandEquipa", {144, 34}, "ACERCA");
    addWords("MenuInicial/SSCommandArgumento", {144, 34}, "ARGUMENTO");
    addWords("MenuInicial/SSCommandRecord", {144, 34}, "RECORDES");
    addWords("MenuInicial/SSCommandSaida", {144, 34}, "SAIR");
    addWords("MenuInicial/SSCommandSubmeter", {96, 28}, "Validar");
    addWords("MenuInicial/FechaSubmeter", {96, 28}, "Fecha");
    addWords("MenuInicial/AcercaEquipa", {110, 30}, "EQUIPA");
    addWords("MenuInicial/AcercaColaboradores", {110, 30}, "COLABOROU");
    addWords("MenuInicial/Dedicatoria", {110, 30}, "DEDICADO");
    addWords("MenuInicial/SSCommandFechaEquipa", {110, 30}, "Fecha");
    addWords("TabRecordes/FechaRecordes", {96, 28}, "Fecha");

    addGlyph("PonteComando/BotListaPC", {35, 20}, kConsole, [](QPainter& p, const QRectF& r) { priceList(p, r); });
    addGlyph("PonteComando/BotDiario", {35, 20}, kConsole, [](QPainter& p, const QRectF& r) { logBook(p, r); });

    addGlyph("RotasNavegacao/BotaoPComando", {96, 44}, kConsole, helm);
    addGlyph("RotasNavegacao/BotCmdFicha", {96, 16}, kConsole, [](QPainter& p, const QRectF& r) {
        idCard(p, QRectF(r.center().x() - r.height() * 0.8, r.top(), r.height() * 1.6, r.height()), QColor(230, 200, 90));
        p.setPen(QPen(QColor(230, 200, 90, 160), 1));
        p.drawLine(QPointF(r.left() + 2, r.center().y()), QPointF(r.center().x() - r.height(), r.center().y()));
        p.drawLine(QPointF(r.center().x() + r.height(), r.center().y()), QPointF(r.right() - 2, r.center().y()));
    });
    addGlyph("RotasNavegacao/Reservas", {96, 16}, kConsole, [](QPainter& p, const QRectF& r) {
        // five small gauges, one per reserve, in their colours
        const QColor c[] = {QColor(250, 220, 60), QColor(120, 200, 255), QColor(120, 220, 120), QColor(80, 140, 255),
                            QColor(200, 150, 100)};
        const double lv[] = {0.8, 0.6, 0.9, 0.5, 0.7};
        double w = r.width() / 5;
        for (int i = 0; i < 5; ++i) {
            QRectF g(r.left() + i * w + w * 0.15, r.top(), w * 0.7, r.height());
            p.setPen(QPen(QColor(10, 15, 20), 1));
            p.setBrush(QColor(15, 20, 30));
            p.drawRect(g);
            p.setPen(Qt::NoPen);
            p.setBrush(c[i]);
            p.drawRect(QRectF(g.left() + 1, g.top() + 1, (g.width() - 2) * lv[i], g.height() - 2));
        }
    });
    addGlyph("RotasNavegacao/BotDiario", {64, 24}, kConsole, [](QPainter& p, const QRectF& r) { logBook(p, r); });
    addGlyph("RotasNavegacao/FechaSSPanelChaves", {24, 24}, QColor(130, 30, 30), [](QPainter& p, const QRectF& r) {
        p.setPen(QPen(QColor(255, 230, 200), std::max(2.0, r.width() * 0.18), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft() + QPointF(2, 2), r.bottomRight() - QPointF(2, 2));
        p.drawLine(r.topRight() + QPointF(-2, 2), r.bottomLeft() + QPointF(2, -2));
    });
    addGlyph("RotasNavegacao/BotAbandona", {48, 32}, QColor(110, 40, 36), [](QPainter& p, const QRectF& r) {
        ship(p, QPointF(r.left() + r.width() * 0.35, r.center().y()), r.width() * 0.55, 200, QColor(150, 150, 160), false);
        p.setPen(QPen(QColor(255, 80, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
        QPointF c(r.left() + r.width() * 0.35, r.center().y());
        p.drawLine(c + QPointF(-8, -8), c + QPointF(8, 8));
        p.drawLine(c + QPointF(8, -8), c + QPointF(-8, 8));
        arrow(p, QPointF(r.left() + r.width() * 0.62, r.center().y()), QPointF(r.right() - 1, r.center().y()), QColor(255, 220, 120), 2);
    });
    addGlyph("RotasNavegacao/BotInfoEntrega", {48, 32}, QColor(40, 80, 110), [](QPainter& p, const QRectF& r) {
        idCard(p, r.adjusted(r.width() * 0.12, 0, -r.width() * 0.12, 0), QColor(235, 235, 225));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 120, 220));
        QPointF c(r.right() - r.width() * 0.16, r.top() + r.height() * 0.25);
        p.drawEllipse(c, 6, 6);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(c + QPointF(0, -1), c + QPointF(0, 3.5));
        p.drawPoint(c + QPointF(0, -3.5));
    });
    addGlyph("RotasNavegacao/BotEntrega", {48, 32}, QColor(40, 100, 60), [](QPainter& p, const QRectF& r) {
        station(p, QPointF(r.right() - r.height() * 0.45, r.center().y()), r.height() * 0.38, 20);
        arrow(p, QPointF(r.left() + 1, r.center().y()), QPointF(r.right() - r.height() * 0.85, r.center().y()),
              QColor(255, 240, 140), 2.5);
    });

    addGlyph("DispArtefactos/BotUsaArt", {64, 40}, QColor(70, 40, 100), [](QPainter& p, const QRectF& r) {
        QPointF c = r.center() + QPointF(0, -r.height() * 0.05);
        artefactGem(p, c, r.height() * 0.42, QColor(120, 255, 220));
        hand(p, QRectF(r.left(), r.top() + r.height() * 0.45, r.width(), r.height() * 0.55), QColor(230, 190, 160));
    });

    addGlyph("ReparaSatelitePuzzle1/SSCommand2", {40, 40}, QColor(90, 90, 100), [](QPainter& p, const QRectF& r) {
        wrench(p, r, QColor(220, 225, 235));
    });
    addGlyph("ReparaSatelitePuzzle1/SSCommand1", {38, 38}, QColor(40, 90, 50), [](QPainter& p, const QRectF& r) {
        powerSymbol(p, r.center(), std::min(r.width(), r.height()) * 0.42, QColor(140, 255, 140));
    });
}
