// Hazards: the cosmic dust, the solar winds, the four asteroids and the black hole. Each is met
// again on every step the ship spends in its cell, and its outcome comes again with it, unless
// that outcome stops the ship. The reserves are plain numbers here: a hazard may take one
// below 0, only the winds and the mineral asteroid stop at 100.
#include "flight/RotasNavegacao.h"
#include "media/Routines.h"
#include "navigation/Navigation.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include <algorithm>
#include <iterator>

using state::Reserve;

namespace {

// A reserve takes a change only while it is 0 or more (so it may end below 0); oxygen, a
// 16-bit variable, is held at its range.
void lowerIfNotNegative(state::GameVariables& v, Reserve r, double amount) {
    if (v.reserve(r) >= 0) v.setReserve(r, v.reserve(r) - amount);
}

}  // namespace

// ---- The black hole ---------------------------------------------------------------------------

// Shown or not, it swallows the ship once; met again afterwards it only rewrites the console.
// The sector goes on moving and no other screen is hidden: the countdown ends the program.
void Navigation::DescobreBNegro() {
    if (!metShip(Buraco1)) return;
    RotasNavegacao& f = form();
    auto& v = vars();
    Buraco1->setVisible(true);
    f.InfoBordo->setCaption(QStringLiteral("BURACO NEGRO - FIM de CONTACTO..."));
    f.InfoBordo2->setCaption(QStringLiteral("NAVE PERDIDA - SISTEMA DE VIDA INEXISTENTE - FIM de CONTACTO..."));
    if (v.BuracoNegro != QStringLiteral("N")) return;
    v.BuracoNegro = QStringLiteral("S");
    for (ui::Image* seta : {MoveFrente, MoveTraz, MoveDir, MoveEsq}) seta->setVisible(false);
    for (ui::Timer* t : {MoveNaveFrente, MoveNaveTraz, MoveNaveDir, MoveNaveEsq, Move2NaveEsq, Move2NaveDir, Move2NaveTraz})
        t->setEnabled(false);
    media::playSound(ctx(), 5);
    Nave->setVisible(false);
    f.showLostPanel(QStringLiteral(" Nave Desaparecida - Fim de contacto! BURACO NEGRO"));
}

// ---- Cosmic dust --------------------------------------------------------------------------------

void Navigation::DescobrePoeira1() { cosmicDust(Poeira1); }
void Navigation::DescobrePoeira2() { cosmicDust(Poeira2); }

// A little of every reserve; while there is energy left, a crew member and a module suffer.
void Navigation::cosmicDust(ui::Image* dust) {
    if (!metShip(dust)) return;
    RotasNavegacao& f = form();
    auto& v = vars();
    f.MostraValoresNave();
    f.crewLife().ActivaPreRuptura();
    dust->setVisible(true);
    media::playSound(ctx(), 4);
    f.InfoBordo2->setCaption(QStringLiteral("Bacterias Cósmicas [-1(e)/-1(o)/-1(v)/-1(a)]"));
    if (v.NivelEnergia >= 0) {
        v.NivelEnergia = v.NivelEnergia - 1;
        f.crewLife().RetiraSaudePC();
        f.crewLife().AvariaNave();
    }
    for (Reserve r : {Reserve::Oxigenio, Reserve::Vitaminas, Reserve::Agua}) lowerIfNotNegative(v, r, 1);
}

// ---- Solar winds ------------------------------------------------------------------------------

void Navigation::DescobreVentoSolar1() { solarWind(VentoSolar1); }
void Navigation::DescobreVentoSolar2() { solarWind(VentoSolar2); }
void Navigation::DescobreVentoSolar3() { solarWind(VentoSolar3); }

// Energy up to 100; each gain below it costs a crew member some health. With the solar panels
// damaged the warning comes on every step, near a wind or not.
void Navigation::solarWind(ui::Image* wind) {
    RotasNavegacao& f = form();
    if (f.PSOperacionais != 1) {
        f.InfoBordo->setCaption(QStringLiteral("PS Danificados - Recolha de energia impossivel"));
        return;
    }
    if (!metShip(wind)) return;
    auto& v = vars();
    f.changeFooterStrip(1432, 450);
    f.MostraValoresNave();
    f.crewLife().ActivaPreRuptura();
    media::playSound(ctx(), 1035);
    wind->setVisible(true);
    f.InfoBordo2->setCaption(QStringLiteral("Ventos Solares [+2(e)]"));
    if (v.NivelEnergia + 2 < 100) {
        v.NivelEnergia = v.NivelEnergia + 2;
        f.crewLife().RetiraSaudeVS();
    } else {
        v.NivelEnergia = 100;
    }
}

// ---- The asteroids ------------------------------------------------------------------------------

// The mineral asteroid is mined by the ship itself: minerals up to 100, with the mining
// animation on the ship while they grow; every other step stops that animation.
void Navigation::DescobreAsteroide2() {
    RotasNavegacao& f = form();
    if (f.SRMOperacional != 1) {
        f.InfoBordo->setCaption(QStringLiteral("SRM Danificado - Recolha minérios impossivel"));
        return;
    }
    if (metShip(Asteroide2)) {
        f.changeFooterStrip(1429, 850);
        if (Asteroide2Activo == 1) {
            auto& v = vars();
            f.MostraValoresNave();
            f.crewLife().ActivaPreRuptura();
            media::playSound(ctx(), 14);
            Asteroide2->setVisible(true);
            f.InfoBordo->setCaption(QStringLiteral("Não existe Campo Magnético - Bom para recolha directa de minérios..."));
            f.InfoBordo2->setCaption(QStringLiteral("Extracção de Minerio"));
            if (v.NivelMinerais + 2 < 100) {
                v.NivelMinerais = v.NivelMinerais + 2;
                if (AnimaMovExtrai) AnimaMovExtrai->setEnabled(true);
            } else {
                v.NivelMinerais = 100;
            }
            return;
        }
    }
    if (AnimaMovExtrai) AnimaMovExtrai->setEnabled(false);
}

void Navigation::DescobreAsteroide1() { blockingAsteroid(Asteroide1, Asteroide1Activo); }
void Navigation::DescobreAsteroide3() { blockingAsteroid(Asteroide3, Asteroide3Activo); }
void Navigation::DescobreAsteroide4() { blockingAsteroid(Asteroide4, Asteroide4Activo); }

// The other three hit the ship: reserves, a crew member and a module suffer, and the ship
// stops until the player sets it going again. An absent one only changes the footer strip.
void Navigation::blockingAsteroid(ui::Image* asteroid, int presence) {
    // each one's footer strip, sound and report, and the two reserves it costs
    static constexpr struct {
        ui::Image* Navigation::*image;
        int strip, sound;
        const char16_t* report;
        Reserve first;
        int firstCost;
        Reserve second;
        int secondCost;
    } bloqueios[] = {
        {&Navigation::Asteroide1, 1431, 13, u"Sem Minerios [-10(e)/-10(o)]", Reserve::Energia, 10, Reserve::Oxigenio, 10},
        {&Navigation::Asteroide3, 1431, 13, u"Sem Minerios [-20(m)/-10(a)]", Reserve::Minerais, 20, Reserve::Agua, 10},
        {&Navigation::Asteroide4, 1430, 23, u"Minerios Abundantes [-1(e)/-1(0)]", Reserve::Energia, 1, Reserve::Oxigenio,
         1},
    };
    if (!metShip(asteroid)) return;
    const auto* it = std::find_if(std::begin(bloqueios), std::end(bloqueios),
                                  [&](const auto& b) { return this->*b.image == asteroid; });
    if (it == std::end(bloqueios)) return;
    const auto& b = *it;
    RotasNavegacao& f = form();
    f.changeFooterStrip(b.strip, 850);
    if (presence != 1) return;
    auto& v = vars();
    f.MostraValoresNave();
    f.crewLife().ActivaPreRuptura();
    media::playSound(ctx(), b.sound);
    ActivaReactores();
    asteroid->setVisible(true);
    f.InfoBordo->setCaption(QStringLiteral("Existência de Campo Magnético - Nave Bloqueada"));
    f.InfoBordo2->setCaption(QString::fromUtf16(b.report));
    f.crewLife().RetiraSaudeMet();
    f.crewLife().AvariaNave();
    lowerIfNotNegative(v, b.first, b.firstCost);
    lowerIfNotNegative(v, b.second, b.secondCost);
    for (ui::Control* c : std::initializer_list<ui::Control*>{MoveFrente, MoveTraz, MoveDir, MoveEsq, Trava})
        c->setVisible(false);
    for (ui::Timer* t : {MoveNaveFrente, MoveNaveTraz, MoveNaveDir, MoveNaveEsq, Move2NaveEsq, Move2NaveDir,
                         Move2NaveTraz, TimerOrbital})
        t->setEnabled(false);
}
