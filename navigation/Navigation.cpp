// The navigation's controls and timers, and its variables' load values.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

ORX_REGISTER_FORM_PART(NavigationOwner, Navigation)

Navigation::Navigation(RotasNavegacao& form) : NavigationOwner(form) {}

// The const covers this object only: the reference leads to the shared game variables, and the
// movers write their headings through it.
state::GameVariables& Navigation::vars() const { return ctx().vars; }

// buildObjects() comes first because later images lie over earlier ones; made before it, the ship
// would be hidden by what it meets.
void Navigation::buildOnSector() {
    buildObjects();
    // The ship over the objects.
    make(Nave, QStringLiteral("Nave"))->Move(9.155, 4.736, 0.847, 0.847);
    Nave->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/Nave")));

    // The rows hold references to the timer members, so makeTimer fills the members themselves
    // through m.t.
    const struct {
        ui::Timer*& t;
        const char* nome;
        Heading rumo;
    } movimento[] = {
        {MoveNaveFrente, "MoveNaveFrente", Heading::Forward},
        {MoveNaveTraz, "MoveNaveTraz", Heading::Back},
        {MoveNaveDir, "MoveNaveDir", Heading::Right},
        {MoveNaveEsq, "MoveNaveEsq", Heading::Left},
    };
    // The heading is copied into the closure, since the local table is gone by the time a timer
    // ticks. The timers start off; enabling one repeats moveStep in its heading every 260 ms.
    for (const auto& m : movimento)
        makeTimer(m.t, QString::fromLatin1(m.nome), 260, false)->onTimer = [this, h = m.rumo] { moveStep(h); };
    // The drift is slower, one driftStep every 1500 ms, and has no forward timer.
    const struct {
        ui::Timer*& t;
        const char* nome;
        Heading rumo;
    } deriva[] = {
        {Move2NaveTraz, "Move2NaveTraz", Heading::Back},
        {Move2NaveDir, "Move2NaveDir", Heading::Right},
        {Move2NaveEsq, "Move2NaveEsq", Heading::Left},
    };
    for (const auto& d : deriva)
        makeTimer(d.t, QString::fromLatin1(d.nome), 1500, false)->onTimer = [this, h = d.rumo] { driftStep(h); };
    makeTimer(TimerMovNavDoida, QStringLiteral("TimerMovNavDoida"), 200, false)->onTimer = [this] {
        MovNavDescontrolada();
    };
    // The grid, the black hole and the star effect run from the start; the other timers made
    // directly here wait to be enabled.
    makeTimer(TimerMovGrelha, QStringLiteral("TimerMovGrelha"), 3800, true)->onTimer = [this] { MovimentoGrelha(); };
    makeTimer(TimerOrbital, QStringLiteral("TimerOrbital"), 300, false)->onTimer = [this] { TimerOrbital_Timer(); };

    makeTimer(TimerAnimaBNegro, QStringLiteral("TimerAnimaBNegro"), 300, true)->onTimer = [this] { AnimaBNegro(); };
    makeTimer(Timer1ExplodAstro, QStringLiteral("Timer1ExplodAstro"), 250, false)->onTimer = [this] {
        AnimaExplodAstros();
    };
    makeTimer(TimerEfeitoEstrelas2, QStringLiteral("TimerEfeitoEstrelas2"), 2500, true)->onTimer = [this] {
        EfeitoEstrelas2();
    };
    makeTimer(TimerAnimaLabelsReactor, QStringLiteral("TimerAnimaLabelsReactor"), 100, false)->onTimer = [this] {
        AnimaLabelsReactor();
    };
    buildExtractors();
    buildPortals();
}

void Navigation::buildOnConsole() {
    buildFooter();
    buildSpeedPanel();
    wireHoverHelp();
    buildRescue();
    buildResearch();
    buildCameras();
    buildFinds();
    buildOrbitalView();
    buildPlaces();
}

// Puts the navigation's own variables at their start values, with bindViews() last, after they are
// all set.
void Navigation::load() {
    ZonaCosmica = 3;
    ProximaZona = 0;
    SubZonaPendente = 0;
    NomeZona = QString();
    ZonaSOS = QStringLiteral(" ");
    // No target: DisparoMissil does nothing until an asteroid is clicked.
    AlvoMissil = 0;
    FaseExplosao = 0;
    Asteroide1Activo = Asteroide2Activo = Asteroide3Activo = 1;
    Asteroide4Activo = 1;
    FasePortal = 0;
    DestinoSalto = 0;
    FaseSaidaSector = 0;
    FaseBNegro = FasePoeira = 0;
    // The same 260 ms that buildOnSector gives the ship's movement timers; keep the two in step.
    IntervaloNave = 260;
    AlturaGrelha = LarguraGrelha = 0;
    TamanhoGrelha = 0;
    DireccaoGrelha = 0;
    NivelCampoForcas = 0;
    loadResearch();
    bindViews();
}

// The effect image belongs to the form and is shared, so a new effect replaces the one on show.
// Nothing here hides it again.
void Navigation::showEffect(int bitmap) {
    form().ImgEfeitos->setPicture(media::picture(bitmap));
    form().ImgEfeitos->setVisible(true);
}
