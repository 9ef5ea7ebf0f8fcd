// How fast the ship moves and whether its reactors run: the speed panel, the four reactor
// images, the nine lamps, the force field, and the uncontrolled drift of a faulty navigation
// computer or a lost pilot (TimerMovNavDoida, nothing to do with the slow Move2Nave* drifts).
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

namespace {

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

// The rows of Listwarp, as the panel shows them, and the move timers' interval of each.
constexpr struct {
    const char* texto;
    int ms;
} kVelocidades[] = {
    {"       1 ", 240}, {"       2", 235},  {"       3 ", 230}, {"       4 ", 225},
    {"       5 ", 200}, {"       6 ", 150}, {"       7 ", 125}, {"       8", 100},
};

constexpr int kCampoForcas[] = {250, 400, 600, 800, 1000, 1200};  // levels 1 to 6

const QColor kLampada = ui::bgr(0xC0FFFF);

}  // namespace

std::array<ui::Label*, 9> Navigation::lamps() const {
    return {LabelR, LabelE, LabelA, LabelC, LabelT, LabelO, LabelR2, LabelE2, LabelS};
}

void Navigation::buildSpeedPanel() {
    RotasNavegacao& f = form();
    make(SSPanelVelP, QStringLiteral("SSPanelVelP"))->Move(cm(120), cm(450), cm(2100), cm(2940));
    SSPanelVelP->setBevels(2, 1, 1, 2);
    SSPanelVelP->setBackColor(ui::colors::black());
    SSPanelVelP->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/SSPanelVelP")));
    QWidget* p = SSPanelVelP;
    make(Listwarp, QStringLiteral("Listwarp"), p)->Move(150, 390, 1050, 2370);
    Listwarp->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    Listwarp->setColors(ui::bgr(0xC0FFFF), ui::colors::black());
    for (const auto& v : kVelocidades) Listwarp->AddItem(QString::fromLatin1(v.texto));
    Listwarp->Click = [this] { Listwarp_Click(); };
    f.helpOnHover(Listwarp, QStringLiteral("Redefine a Vel. nos Propulsores"));
    make(BotActiveP1234, QStringLiteral("BotActiveP1234"), p)->Move(1350, 900, 600, 450);
    make(BofFechaPanelVelP, QStringLiteral("BofFechaPanelVelP"), p)->Move(1350, 2310, 600, 450);
    for (ui::SSCommand* b : {BotActiveP1234, BofFechaPanelVelP}) {
        b->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/") + b->Name));
        b->BevelWidth = 1;
    }
    BotActiveP1234->setVisible(false);
    BotActiveP1234->Click = [this] { BotActiveP1234_Click(); };
    BofFechaPanelVelP->Click = [this] { BofFechaPanelVelP_Click(); };
    f.helpOnHover(BotActiveP1234, QStringLiteral("Activa os Propulsores da Nave"));
    SSPanelVelP->setVisible(false);
}

// ---- Speed panel ----------------------------------------------------------------------------------

void Navigation::BotVelNave_Click() {
    media::playSound(ctx(), 133);  // SomPainelNave
    SSPanelVelP->setVisible(true);
}

// A pick alone changes no timer: only its confirmation does.
void Navigation::Listwarp_Click() {
    IntervaloNave = 0;
    const int linha = Listwarp->ListIndex();
    if (linha < 0 || linha >= int(std::size(kVelocidades))) return;
    IntervaloNave = kVelocidades[linha].ms;
    BotActiveP1234->setVisible(true);
}

void Navigation::BotActiveP1234_Click() {
    if (IntervaloNave == 0) {
        form().Legenda->setCaption(QStringLiteral("Não seleccionou devidamente a velocidade."));
        return;
    }
    ActivaPropulsores();
    media::playSound(ctx(), 15);  // SomPropulsores
    SSPanelVelP->setVisible(false);
}

void Navigation::BofFechaPanelVelP_Click() {
    media::playSound(ctx(), 7);  // SomFechaPainel
    SSPanelVelP->setVisible(false);
}

void Navigation::ActivaPropulsores() {
    for (ui::Timer* t : {MoveNaveFrente, MoveNaveTraz, MoveNaveDir, MoveNaveEsq}) t->setInterval(IntervaloNave);
}

// Lasts until a speed is confirmed, another field strikes or a jump sets the pace.
void Navigation::CampoBloqueio() {
    NivelCampoForcas = int16_t(ctx().draw(6, 1));
    if (NivelCampoForcas < 1 || NivelCampoForcas > 6) return;
    form().InfoBordo2->setCaption(QStringLiteral("Passagem por Campo de Forças NIVEL %1").arg(NivelCampoForcas));
    for (ui::Timer* t : {MoveNaveFrente, MoveNaveTraz, MoveNaveDir, MoveNaveEsq})
        t->setInterval(kCampoForcas[NivelCampoForcas - 1]);
}

// ---- Reactors ------------------------------------------------------------------------------------

// The forward reactor starts the ship forward at the chosen pace, the other three a slow
// drift; each costs 5 energy, however little is left.
void Navigation::reactorClick(ui::Image* reactor) {
    auto& v = vars();
    v.ReactoresActivos = 1;
    form().crewLife().VerificaNavMods();
    v.NivelEnergia = v.NivelEnergia - 5;
    form().MostraValoresNave();
    form().crewLife().ActivaPreRuptura();
    media::playSound(ctx(), 15);  // SomPropulsores
    for (ui::Image* seta : {MoveFrente, MoveTraz, MoveDir, MoveEsq}) seta->setVisible(true);
    if (reactor == Reactiva) {
        MoveNaveFrente->setEnabled(true);
        for (ui::Timer* t : {Move2NaveTraz, Move2NaveDir, Move2NaveEsq}) t->setEnabled(false);
    } else {
        ui::Timer* deriva = reactor == ReactivaTraz  ? Move2NaveTraz
                            : reactor == ReactivaEsq ? Move2NaveEsq
                                                     : Move2NaveDir;
        for (ui::Timer* t :
             {Move2NaveTraz, Move2NaveDir, Move2NaveEsq, MoveNaveFrente, MoveNaveTraz, MoveNaveDir, MoveNaveEsq})
            t->setEnabled(t == deriva);
    }
    TimerOrbital->setEnabled(true);
    DesligaReactores();
}

// Under way: the lamp column shows, lit in turn or dark when energy is low.
void Navigation::DesligaReactores() {
    SSPanelReactores->setVisible(true);
    if (vars().NivelEnergia > 40) {
        TimerAnimaLabelsReactor->setEnabled(true);
    } else {
        media::playSound(ctx(), 139);  // SomTrava
        TimerAnimaLabelsReactor->setEnabled(false);
        for (ui::Label* l : lamps()) l->setBackColor(ui::colors::black());
    }
    for (ui::Image* r : {Reactiva, ReactivaTraz, ReactivaEsq, ReactivaDir}) r->setVisible(false);
}

// Stopped: the reactor images back, or, with no energy to restart, the lamps spell INACTIVOS
// for good (nothing writes their dots back).
void Navigation::ActivaReactores() {
    if (vars().NivelEnergia > 20) {
        SSPanelReactores->setVisible(false);
        TimerAnimaLabelsReactor->setEnabled(false);
        for (ui::Image* r : {Reactiva, ReactivaTraz, ReactivaEsq, ReactivaDir}) r->setVisible(true);
        return;
    }
    for (ui::Image* r : {Reactiva, ReactivaTraz, ReactivaEsq, ReactivaDir}) r->setVisible(false);
    const QString letras = QStringLiteral("INACTIVOS");
    const auto l = lamps();
    for (int i = 0; i < 9; ++i) {
        l[size_t(i)]->setBackColor(ui::bgr(0xC0C0C0));
        l[size_t(i)]->setCaption(letras.mid(i, 1));
    }
}

// Red from top to bottom, then back to light yellow from top to bottom: 18 ticks a cycle.
void Navigation::AnimaLabelsReactor() {
    auto& fase = vars().FaseReactor;
    const auto l = lamps();
    if (fase >= 0 && fase <= 8) {
        l[size_t(fase)]->setBackColor(ui::bgr(0x0000FF));
        ++fase;
    } else if (fase >= 9 && fase <= 17) {
        l[size_t(fase - 9)]->setBackColor(kLampada);
        fase = int16_t(fase == 17 ? 0 : fase + 1);
    }
}

// ---- The uncontrolled drift -------------------------------------------------------------------------

// Diagonal, bouncing off the movers' area, past the steering limits; no coordinates, no
// contacts. It adds to whatever steering runs beside it.
void Navigation::MovNavDescontrolada() {
    static constexpr int icones[] = {853, 854, 851, 852};  // up-left, up-right, down-right, down-left
    auto& dir = vars().DirNaveDescontrolada;
    const int d = directionValue(dir);
    if (!d) return;
    Nave->setPicture(media::picture(icones[d - 1]));
    nav::Place p = nav::placeOf(*Nave);
    const int next = bounceStep(p, d);
    nav::putAt(*Nave, p);
    dir = float(next);
}
