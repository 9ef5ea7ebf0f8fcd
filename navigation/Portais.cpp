// The gateways: the two conductors that step the cosmic zone up and down, the cosmic portal that
// jumps to the zone (or, out of the zones, to a random sector with a windfall), the time
// conductor that jumps to a random sector, and the jump's animation.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

namespace {

using Spot = Navigation::Spot;

// Each gateway's own order of the four spots for the draws 1 to 4.
constexpr std::array<Spot, 4> kPortal1Spots{Spot::Right, Spot::Bottom, Spot::Top, Spot::Left};
constexpr std::array<Spot, 4> kPortal2Spots{Spot::Bottom, Spot::Right, Spot::Left, Spot::Top};
constexpr std::array<Spot, 4> kPortal3Spots{Spot::Top, Spot::Right, Spot::Left, Spot::Bottom};
constexpr std::array<Spot, 4> kCondutorSpots{Spot::Right, Spot::Bottom, Spot::Top, Spot::Left};

nav::Place placeOfSpot(Spot s) {
    switch (s) {
    case Spot::Right: return nav::at(16.722, 5.503);
    case Spot::Bottom: return nav::at(9.737, 7.408);
    case Spot::Top: return nav::at(9.737, 1.27);
    case Spot::Left: return nav::at(1.482, 5.503);
    }
    return {};
}

// The jump's pictures, frame 1 to 26: the tunnel opens, flickers over four frames twice, and
// closes.
constexpr int kJumpFrames[26] = {1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069,
                                 1070, 1071, 1072, 1073, 1074, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078};

enum Destino : int16_t { kRandomSector = 1, kPlanetZone = 2 };

constexpr int kSomComunicacao = 17;
constexpr int kSomCondutor = 38;
constexpr int kSomSector = 1097;
constexpr int kSomViaORX = 1112;

}  // namespace

int Navigation::moveToSpot(ui::Image* image, const std::array<Spot, 4>& order) {
    const int d = ctx().draw(4, 1);
    if (d >= 1 && d <= 4) nav::putAt(*image, placeOfSpot(order[size_t(d - 1)]));
    return d;
}

void Navigation::buildPortals() {
    makeTimer(AnimaMovPortais, QStringLiteral("AnimaMovPortais"), 100, true)->onTimer = [this] {
        AnimaPortais();
        AnimaSisSolar();
    };
    // A conductor double-clicked hums when the zone beyond it is unknown.
    for (ui::Image* condutor : {Portal, Portal2}) {
        condutor->DblClick = [this] {
            if (ProximaZona >= 1 && ProximaZona <= 9) return;
            media::playSound(ctx(), kSomSector);
        };
    }
    ImgCondutor->DblClick = [this] {
        if (form().AcessoDirectoORX == 1) media::playSound(ctx(), kSomViaORX);
    };
}

// ---- Meetings ---------------------------------------------------------------------------------

namespace {

QString zoneMessage(int zona) {
    return QStringLiteral("Portal de transição nas Zonas Cósmicas. [Zona: ") + QString::number(zona) +
           QStringLiteral("]");
}

}  // namespace

// Either conductor met: the zone it leads to is told, it gives way to the cosmic portal.
void Navigation::gatewayMet(ui::Image* conductor) {
    RotasNavegacao& f = form();
    f.changeFooterStrip(1436, 150);
    showEffect(1237);
    media::playSound(ctx(), kSomComunicacao);
    f.InfoBordo2->setCaption(zoneMessage(ZonaCosmica));
    conductor->setVisible(false);
    Portal3->setVisible(true);
}

void Navigation::DescobrePortal1() {
    if (!metShip(Portal)) return;
    RotasNavegacao& f = form();
    gatewayMet(Portal);
    if (moveToSpot(Portal, kPortal1Spots) == 3) f.AcessoDirectoORX = 1;
    ZonaCosmica = ZonaCosmica + 1;
}

void Navigation::DescobrePortal2() {
    if (!metShip(Portal2)) return;
    RotasNavegacao& f = form();
    gatewayMet(Portal2);
    if (moveToSpot(Portal2, kPortal2Spots) == 2)
        if (ui::Label* des = f.crewLife().LabelDescontamina) des->setEnabled(true);
    ZonaCosmica = ZonaCosmica - 1;
}

// The sector is cleared and frozen, the ship stops where it met the gateway, and the animation
// starts (or starts over) on the next tick of its timer.
void Navigation::startJump() {
    RotasNavegacao& f = form();
    ImgMedKit->setVisible(false);
    ImgEqSobrevive->setVisible(false);
    f.NavCmd2Presente = 0;
    ImgNavCmd2->setVisible(false);
    EscondeObj();
    DesactivaElementos();
    FasePortal = 1;
    ElementosOnOff();
    f.PesquisaArtefactos = 0;
}

void Navigation::DescobrePortal3() {
    if (!metShip(Portal3)) return;
    RotasNavegacao& f = form();
    f.changeFooterStrip(1443, 150);
    showEffect(1237);
    media::playSound(ctx(), kSomComunicacao);
    f.InfoBordo2->setCaption(QStringLiteral("Portal de transição nos Sectores Cósmicos."));
    moveToSpot(Portal3, kPortal3Spots);
    if (ZonaCosmica > 0 && ZonaCosmica <= 9) {
        startJump();
        DestinoSalto = kPlanetZone;
    } else {
        startJump();
        // The jump's first frame hides the black hole; a find that showed it must outlast it.
        if (f.OfertaDoSector()) showBlackHoleAfterJump = true;
        DestinoSalto = kRandomSector;
        ZonaCosmica = 3;
    }
    f.crewLife().AtribuiExp();
}

void Navigation::DescobreCondutor() {
    if (!metShip(ImgCondutor)) return;
    RotasNavegacao& f = form();
    media::playSound(ctx(), kSomCondutor);
    showEffect(1236);
    f.changeFooterStrip(1443, 150);
    f.InfoBordo2->setCaption(QStringLiteral("Passagem no Condutor de Tempo Cósmico."));
    ImgCondutor->setVisible(true);
    if (f.AcessoDirectoORX == 1) f.LabelActivaPaineOrx->setForeColor(ui::bgr(0x0000FF));
    startJump();
    DestinoSalto = kRandomSector;
    moveToSpot(ImgCondutor, kCondutorSpots);
}

// ---- The jump's animation -----------------------------------------------------------------------

// One frame a tick while FasePortal is 1 to 26; the last one draws the destination.
void Navigation::AnimaPortais() {
    if (FasePortal < 1 || FasePortal > 26) return;
    ui::Image& grelha = *form().ImageGrelha;
    if (FasePortal == 1) {
        // The speed the pilots reached holds from the jump on, until a speed is chosen again.
        for (ui::Timer* t : {MoveNaveFrente, MoveNaveTraz, MoveNaveDir, MoveNaveEsq})
            t->setInterval(form().IntervaloOptimizado);
        for (ui::Image* i : {Nave,       Portal,     Portal2,    Portal3,        ImgCondutor, ImageHPon,   Asteroide1,
                             Asteroide2, Asteroide3, Asteroide4, VentoSolar1,    VentoSolar2, VentoSolar3, Poeira1,
                             Poeira2,    ImgCapsula, NavSOS,     ImgEqSobrevive, ImgMedKit,   Buraco1})
            i->setVisible(false);
    }
    grelha.setPicture(media::picture(kJumpFrames[FasePortal - 1]));
    if (FasePortal < 26) {
        ++FasePortal;
        CentrarPortal();
        return;
    }
    FasePortal = 0;
    CentrarPortal();
    if (DestinoSalto == kRandomSector)
        GeraSectores();
    else if (DestinoSalto == kPlanetZone)
        ZonaSolar();
    Nave->setVisible(true);
    ImgCondutor->setVisible(true);
    if (showBlackHoleAfterJump) {
        Buraco1->setVisible(true);
        showBlackHoleAfterJump = false;
    }
}
