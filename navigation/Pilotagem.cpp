// Steering: the ship's four move timers and three slow drift timers, the limits and the edge
// crossing, the background's place and drift, the arrows, the keypad and the brake.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

namespace {

using Heading = Navigation::Heading;
using nav::Place;

// The form measures in centimetres; the footer's design is in twips.
constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

// The ship moves while this holds of its place before the step.
bool withinLimits(Heading h, Place p) {
    // Each heading checks only its own side, so a ship held at the right limit can still go left,
    // forward or back. The comparison is strict: standing exactly at 17.78 no longer counts as
    // within the limits for Right.
    switch (h) {
    case Heading::Forward: return p.top > nav::thousandths(0.423);
    case Heading::Back: return p.top < nav::thousandths(8.678);
    case Heading::Right: return p.left < nav::thousandths(17.78);
    case Heading::Left: return p.left > nav::thousandths(0.212);
    }
    return false;
}

// Forward lowers top because the screen's vertical axis grows downwards. The caller tests the
// limit on the place before the step, so the result may lie up to one kStep past it.
Place stepped(Heading h, Place p) {
    switch (h) {
    case Heading::Forward: return {p.left, p.top - nav::kStep};
    case Heading::Back: return {p.left, p.top + nav::kStep};
    case Heading::Right: return {p.left + nav::kStep, p.top};
    case Heading::Left: return {p.left - nav::kStep, p.top};
    }
    return p;
}

// The background's drift code after a step: it slides the opposite way.
int16_t backgroundDrift(Heading h) {
    // These codes are read back by the switch in MovimentoGrelha(), and the two must change
    // together. Forward gives 3, which raises the background's top, so the picture slides down
    // while the ship goes up.
    switch (h) {
    case Heading::Forward: return 3;
    case Heading::Back: return 4;
    case Heading::Right: return 1;
    case Heading::Left: return 2;
    }
    return 0;
}

constexpr Place kShipAfterEdge = nav::at(9.155, 4.63);
constexpr Place kSmallBackground = nav::at(6.853, 2.725);
constexpr Place kLargeBackground = nav::at(0.026, 0.026);
constexpr Place kBackgroundForAnimations = nav::at(7.382, 3.413);

// The control's name doubles as its picture's name, so renaming a control in the tables of
// buildFooter() also changes the picture that is looked up.
QPixmap janela(const char* controlo) {
    return media::namedPicture(QStringLiteral("RotasNavegacao/") + QLatin1String(controlo));
}

}  // namespace

int Navigation::headingIcon(Heading h) {
    switch (h) {
    case Heading::Forward: return 853;
    case Heading::Back: return 854;
    case Heading::Right: return 852;
    case Heading::Left: return 851;
    }
    return 853;
}

// steer() uses the result without testing it, so every heading needs its own case here and its
// timer must exist before the first steering command.
ui::Timer* Navigation::moveTimer(Heading h) const {
    switch (h) {
    case Heading::Forward: return MoveNaveFrente;
    case Heading::Back: return MoveNaveTraz;
    case Heading::Right: return MoveNaveDir;
    case Heading::Left: return MoveNaveEsq;
    }
    return nullptr;
}

// ---- The footer's steering controls -------------------------------------------------------------

void Navigation::buildFooter() {
    // Nave and PanelAvisoRuptura must exist before this runs: a handler is hung on the first and
    // the coordinate labels are placed inside the second.
    RotasNavegacao& f = form();
    // The panel of the arrows and the reactor images, over the footer's left bay: the cross of
    // four places with the brake in its middle, and the keyboard and speed buttons beside it.
    make(SSPanelGuardaEnigmas, QStringLiteral("SSPanelGuardaEnigmas"))->Move(cm(270), cm(6480), cm(2460), cm(1560));
    SSPanelGuardaEnigmas->setBevels(1, 0, 1, 1);
    SSPanelGuardaEnigmas->setBackColor(ui::colors::black());
    SSPanelGuardaEnigmas->setPicture(janela("SSPanelGuardaEnigmas"));
    QWidget* p = SSPanelGuardaEnigmas;
    // The rows hold references to the pointer members, so make() fills in the members themselves.
    // Places inside the panel stay in twips; only the panel's own place on the form goes through
    // cm().
    const struct {
        ui::Image*& seta;
        const char* nomeSeta;
        ui::Image*& reactor;
        const char* nomeReactor;
        double left, top;
    } cruz[] = {
        {MoveFrente, "MoveFrente", Reactiva, "Reactiva", 690, 90},
        {MoveTraz, "MoveTraz", ReactivaTraz, "ReactivaTraz", 690, 1110},
        {MoveEsq, "MoveEsq", ReactivaEsq, "ReactivaEsq", 180, 600},
        {MoveDir, "MoveDir", ReactivaDir, "ReactivaDir", 1200, 600},
    };
    for (const auto& c : cruz) {
        // Arrow and reactor image share the same square, so just one of the two should show at a
        // time; at the start it is the reactor image.
        for (auto [img, nome, visivel] :
             {std::tuple{&c.seta, c.nomeSeta, false}, std::tuple{&c.reactor, c.nomeReactor, true}}) {
            make(*img, QString::fromLatin1(nome), p)->Move(c.left, c.top, 360, 360);
            (*img)->setStretch(true);
            (*img)->setPicture(janela(nome));
            (*img)->setVisible(visivel);
        }
    }
    // This table copies the pointers, so it can only be built after the loop above has made the
    // images.
    const std::pair<ui::Image*, Heading> setas[] = {
        {MoveFrente, Heading::Forward}, {MoveTraz, Heading::Back}, {MoveDir, Heading::Right}, {MoveEsq, Heading::Left}};
    for (auto [seta, rumo] : setas) {
        // Pressing only turns the ship's picture to the new heading; the timers change on the
        // click that follows.
        seta->MouseDown = [this, rumo](int, int, double, double) {
            Nave->setPicture(media::picture(headingIcon(rumo)));
        };
        seta->Click = [this, rumo] { steer(rumo); };
        f.helpOnHover(seta, QStringLiteral("Leme."));
    }
    for (ui::Image* r : {Reactiva, ReactivaTraz, ReactivaEsq, ReactivaDir}) r->Click = [this, r] { reactorClick(r); };
    f.helpOnHover(Reactiva, QStringLiteral("Reactor"));
    f.helpOnHover(ReactivaTraz, QStringLiteral("Reactor Tras"));
    f.helpOnHover(ReactivaEsq, QStringLiteral("Reactor Esq."));
    f.helpOnHover(ReactivaDir, QStringLiteral("Reactor Dir."));

    // The brake's centre is 660 + 210 = 870 across and 570 + 210 = 780 down, the same point on
    // which the four arrows are centred (690 + 180 and 600 + 180).
    const struct {
        ui::SSCommand*& b;
        const char* nome;
        double left, top, w, h;
        bool visivel;
        const char* legenda;
    } botoes[] = {
        {Trava, "Trava", 660, 570, 420, 420, false, "Para a Nave - Modo contenção de recursos"},
        {ActivaTeclado, "ActivaTeclado", 1770, 210, 600, 450, true, "Activa Cursores"},
        {BotVelNave, "BotVelNave", 1770, 870, 600, 450, false, "Activa Gestão de Velocidade da Nave"},
    };
    for (const auto& b : botoes) {
        make(b.b, QString::fromLatin1(b.nome), p)->Move(b.left, b.top, b.w, b.h);
        b.b->setPicture(janela(b.nome));
        b.b->BevelWidth = 1;
        b.b->setVisible(b.visivel);
        // The help texts hold accented letters and need fromUtf8; the control names are plain
        // ASCII.
        f.helpOnHover(b.b, QString::fromUtf8(b.legenda));
        f.forwardKeys(b.b);
    }
    // The brake stops the four move timers and the orbital timer. It leaves the three Move2 drift
    // timers as they are; steer() is what switches those off.
    Trava->Click = [this] {
        media::playSound(ctx(), 139);  // SomTrava
        for (ui::Image* seta : {MoveFrente, MoveTraz, MoveDir, MoveEsq}) seta->setVisible(false);
        for (ui::Timer* t : {MoveNaveFrente, MoveNaveTraz, MoveNaveDir, MoveNaveEsq, TimerOrbital})
            t->setEnabled(false);
        vars().ReactoresActivos = 0;
        ActivaReactores();
    };
    ActivaTeclado->Click = [this] {
        ActivaTeclado->setFocus();
        media::playSound(ctx(), 133);  // SomPainelNave
    };
    BotVelNave->Click = [this] { BotVelNave_Click(); };

    // The reactor column at the footer's left edge: nine lamps, top to bottom.
    make(SSPanelReactores, QStringLiteral("SSPanelReactores"))->Move(cm(30), cm(6480), cm(225), cm(2040));
    SSPanelReactores->setBevels(1, 0, 1, 1);
    SSPanelReactores->setBackColor(ui::colors::black());
    const std::pair<ui::Label**, const char*> lampadas[] = {
        {&LabelR, "LabelR"}, {&LabelE, "LabelE"},   {&LabelA, "LabelA"},   {&LabelC, "LabelC"}, {&LabelT, "LabelT"},
        {&LabelO, "LabelO"}, {&LabelR2, "LabelR2"}, {&LabelE2, "LabelE2"}, {&LabelS, "LabelS"},
    };
    // Each lamp is 200 high and the next starts 220 lower, leaving a gap of 20. The ninth starts
    // at 30 + 8 * 220 = 1790 and ends at 1990, inside the panel's 2040.
    double top = 30;
    for (auto [l, nome] : lampadas) {
        make(*l, QString::fromLatin1(nome), SSPanelReactores)->Move(30, top, 165, 200);
        (*l)->setCaption(QStringLiteral("."));
        (*l)->setAlignment(ui::vbCenter);
        (*l)->setFontSpec(QStringLiteral("MS Sans Serif"), 7, true);
        (*l)->setForeColor(ui::colors::black());
        (*l)->setBackColor(ui::bgr(0xC0FFFF));
        top += 220;
    }
    SSPanelReactores->setVisible(false);

    // The ship's cell, under the date in the reserves panel.
    for (auto [l, nome, left] : {std::tuple{&LabelCordenadaX, "LabelCordenadaX", 1740.0},
                                 std::tuple{&LabelCordenadaY, "LabelCordenadaY", 2460.0}}) {
        make(*l, QString::fromLatin1(nome), f.PanelAvisoRuptura)->Move(left, 1530, 690, 225);
        (*l)->setForeColor(ui::bgr(0xC0FFC0));
    }

    Nave->MouseMove = [this](int, int, double, double) {
        // The record is refreshed before the name is read, so a changed ship name shows the next
        // time the mouse passes over the ship.
        form().DataCmd.Refresh();
        NomeDaNave = form().DataCmd.getText("NomeNave");
        form().Legenda->setCaption(QStringLiteral("Nave: ") + NomeDaNave);
        showEffect(1249);
    };
}

// ---- Move and drift steps -------------------------------------------------------------------

void Navigation::measureBackground() {
    ui::Image* grelha = form().ImageGrelha;
    // Each side is rounded down before the sum, which matters near the threshold of 30: 14.9 by
    // 15.9 gives 14 + 15 = 29 and counts as small, though the true sum is 30.8.
    AlturaGrelha = int(std::floor(grelha->Height()));
    LarguraGrelha = int(std::floor(grelha->Width()));
    TamanhoGrelha = int16_t(AlturaGrelha + LarguraGrelha);
}

// One tick of a move timer: measure the background, step or cross the edge, then show the
// coordinates and look for contacts. Those last two come after the move, so they work on the
// ship's new place, also when it has just been put back at the centre.
void Navigation::moveStep(Heading h) {
    form().MostraValoresNave();
    measureBackground();
    const Place antes = nav::placeOf(*Nave);
    if (withinLimits(h, antes)) {
        nav::putAt(*Nave, stepped(h, antes));
        // Only a small background drifts. A large one stays where it was placed, so its drift code
        // is left alone.
        if (TamanhoGrelha < 30) DireccaoGrelha = backgroundDrift(h);
    } else {
        crossEdge();
    }
    if (h == Heading::Forward) TimerOrbital->setEnabled(true);
    Cordenadas();
    contactChain();
}

// The ship leaves the sector: back to the centre, going on the same way; the exit animation
// starts on its own timer's next tick and brings the new sector. The station is left behind
// with the place, as at every other change of place: the bridge must not dock in deep space.
void Navigation::crossEdge() {
    vars().NaEstacao = 0;
    FaseSaidaSector = 1;
    Portal->setVisible(true);
    Portal2->setVisible(true);
    nav::putAt(*Nave, kShipAfterEdge);
    // This relies on the size that moveStep() measured just before the call; nothing is measured
    // here.
    if (TamanhoGrelha < 30) nav::putAt(*form().ImageGrelha, kSmallBackground);
}

// The slow drift differs from moveStep() at the limit: the ship simply stays there instead of
// leaving the sector. It also looks for one contact only, not the whole chain.
void Navigation::driftStep(Heading h) {
    const Place antes = nav::placeOf(*Nave);
    if (withinLimits(h, antes)) nav::putAt(*Nave, stepped(h, antes));
    Cordenadas();
    runContact({"DescobreBNegro", &Navigation::DescobreBNegro});
}

void Navigation::Cordenadas() {
    const Place p = nav::placeOf(*Nave);
    LabelCordenadaX->setCaption(QStringLiteral("X: ") + QString::number(nav::wholeCm(p.left)));
    LabelCordenadaY->setCaption(QStringLiteral("Y: ") + QString::number(nav::wholeCm(p.top)));
}

// A large background is pinned near the corner with its drift timer off, a small one gets its
// start place and the timer on. DireccaoGrelha is not reset, so a small background goes on
// drifting the way it last did.
void Navigation::Centrar() {
    measureBackground();
    if (TamanhoGrelha >= 30) {
        nav::putAt(*form().ImageGrelha, kLargeBackground);
        TimerMovGrelha->setEnabled(false);
    } else {
        nav::putAt(*form().ImageGrelha, kSmallBackground);
        TimerMovGrelha->setEnabled(true);
    }
    form().changeFooterStrip(1441, 999);
}

// AnimaPortais() calls this after each frame, which undoes any drift the background made between
// two ticks.
void Navigation::CentrarPortal() { nav::putAt(*form().ImageGrelha, kBackgroundForAnimations); }

// The drift of a small background has no bounds; only a new placement stops it.
void Navigation::MovimentoGrelha() {
    ui::Image& grelha = *form().ImageGrelha;
    const Place p = nav::placeOf(grelha);
    // A code outside 1 to 4 leaves the background where it is.
    switch (DireccaoGrelha) {
    case 1: nav::putAt(grelha, {p.left - nav::kStep, p.top}); break;
    case 2: nav::putAt(grelha, {p.left + nav::kStep, p.top}); break;
    case 3: nav::putAt(grelha, {p.left, p.top + nav::kStep}); break;
    case 4: nav::putAt(grelha, {p.left, p.top - nav::kStep}); break;
    default: break;
    }
}

// ---- Steering commands ----------------------------------------------------------------------

void Navigation::steer(Heading h) {
    DesligaReactores();
    form().MostraValoresNave();
    form().crewLife().ActivaPreRuptura();
    // One pass starts the chosen timer and stops the other three, so a turn from Right to Forward
    // does not leave the ship moving both ways at once.
    for (Heading outro : {Heading::Forward, Heading::Back, Heading::Right, Heading::Left})
        moveTimer(outro)->setEnabled(outro == h);
    for (ui::Timer* t : {Move2NaveTraz, Move2NaveDir, Move2NaveEsq}) t->setEnabled(false);
    Trava->setVisible(true);
}

void Navigation::Cursores() {
    auto& v = vars();
    v.ReactoresActivos = 1;
    Heading h;
    // A key that is not one of the four returns with the course unchanged, but ReactoresActivos
    // has already been set to 1 by then.
    switch (int(v.TeclaPremida)) {
    case 104: h = Heading::Forward; break;  // keypad 8
    case 98: h = Heading::Back; break;      // keypad 2
    case 100: h = Heading::Left; break;     // keypad 4
    case 102: h = Heading::Right; break;    // keypad 6
    default: return;
    }
    if (h == Heading::Forward) TimerOrbital->setEnabled(true);
    steer(h);
    // steer() does not touch the ship's picture. The arrows set it when pressed, so the keypad has
    // to set it here.
    Nave->setPicture(media::picture(headingIcon(h)));
}
