// The moving objects of the sector picture: their design, their timers and their movers. Every
// mover is the one diagonal step with its bounce; the asteroids' add an edge correction, the
// ship in distress turns its picture to its heading.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

namespace {

using nav::Place;

// The movers' play area: they turn at these bounds.
constexpr int kAreaRight = nav::thousandths(18.212);
// The bounds are compared with an object's left and top, not its far edge, so a picture 0.847 wide
// can reach to about 19.059 before it turns.
constexpr int kAreaBottom = nav::thousandths(8.678);

// Reads the heading, steps a copy of the place, writes the place back and stores a heading that
// changed. D is deduced from the direction variable, so the variables need not share one numeric
// type.
template <class D>
void move(ui::Image* object, D& direction) {
    const int d = Navigation::directionValue(direction);
    // With no image or no valid heading nothing is touched, so an object can be held still by a
    // direction outside 1 to 4 while its timer keeps ticking.
    if (!object || !d) return;
    Place p = nav::placeOf(*object);
    // bounceStep moves p itself and returns the heading for the next tick; d stays the heading of
    // this step.
    const int next = Navigation::bounceStep(p, d);
    nav::putAt(*object, p);
    if (next != d) direction = D(next);
}

// The name given here is both the object's name and its picture's name under RotasNavegacao, so
// renaming a row of the table in buildObjects also changes the picture it asks for.
QPixmap design(const char* name) {
    return media::namedPicture(QStringLiteral("RotasNavegacao/") + QLatin1String(name));
}

}  // namespace

// A direction holds 1 to 4; anything else (the satellite's before its first contact) is none.
int Navigation::directionValue(double d) {
    // The match is exact: 3.0 gives 3, while 0, 5 or 2.5 find no match and give 0.
    for (int k = 1; k <= 4; ++k)
        if (d == k) return k;
    return 0;
}

// Headings run clockwise: 1 up-left, 2 up-right, 3 down-right, 4 down-left. The step is taken
// first and the edge tested after it, without clamping, so an object may lie past the bound for
// one tick and comes back on the next. A side edge flips only the horizontal half of the heading
// (1 becomes 2), top or bottom only the vertical half (1 becomes 4).
int Navigation::bounceStep(Place& p, int direction) {
    switch (direction) {
    case 1:
        p = {p.left - nav::kStep, p.top - nav::kStep};
        // The side is tested before the top, so a corner takes two ticks: heading 1 past both
        // edges returns 2, the next step still goes up and past the top, and that one returns 3.
        if (p.left <= 0) return 2;
        if (p.top <= 0) return 4;
        return 1;
    case 2:
        p = {p.left + nav::kStep, p.top - nav::kStep};
        if (p.left >= kAreaRight) return 1;
        if (p.top <= 0) return 3;
        return 2;
    case 3:
        p = {p.left + nav::kStep, p.top + nav::kStep};
        if (p.left >= kAreaRight) return 4;
        if (p.top >= kAreaBottom) return 2;
        return 3;
    case 4:
        p = {p.left - nav::kStep, p.top + nav::kStep};
        if (p.left <= 0) return 3;
        if (p.top >= kAreaBottom) return 1;
        return 4;
    // An unknown heading leaves the place alone and is handed back unchanged; move() has already
    // filtered these out.
    default: return direction;
    }
}

// Creates each image with its timer from one table. It has to run before anything that uses these
// members, such as the movers or commonObjects(), because they are filled in here.
void Navigation::buildObjects() {
    // The design of each object: size and place in centimetres, whether its picture is
    // stretched to that size, whether it shows at first, its timer and what the tick runs.
    struct Objecto {
        // Images, timers and movers are pointers to members, so the static table names no
        // particular Navigation; the loop below applies each row to this one.
        ui::Image* Navigation::*image;
        const char* name;
        double width, height, left, top;
        bool stretch, visible;
        // A null timer marks an object that no mover drives, as in the Buraco1 row.
        ui::Timer* Navigation::*timer;
        const char* timerName;
        // The tick interval in milliseconds, then whether the timer starts enabled. This is
        // independent of visible: Portal3 starts hidden with its timer running, so its mover is
        // called even while it can't be seen.
        int ms;
        bool on;
        void (Navigation::*mover)();
        void (Navigation::*then)();  // the animator that follows on the same tick, if any
    };
    // Back to front: the black hole under everything, the finds, the hazards.
    static const Objecto objectos[] = {
        {&Navigation::Buraco1, "Buraco1", 0.847, 0.847, 0, 0, false, false, nullptr, nullptr, 0, false, nullptr,
         nullptr},
        {&Navigation::ZonaX, "ZonaX", 0.661, 0.714, 5.741, 3.81, true, false, &Navigation::TimerMovimentoZonaX,
         "TimerMovimentoZonaX", 650, false, &Navigation::MovZonaXorx, nullptr},
        {&Navigation::ImgCampMag, "ImgCampMag", 0.847, 0.847, 1.376, 4.948, false, false,
         &Navigation::TimerMovimentoCampMag, "TimerMovimentoCampMag", 550, true, &Navigation::MovCampMag, nullptr},
        {&Navigation::ObjSos, "ObjSos", 0.847, 0.847, 2.09, 3.016, false, false, &Navigation::TimerMovimentoSOSobj,
         "TimerMovimentoSOSobj", 500, true, &Navigation::MovObjSOS, nullptr},
        {&Navigation::Satelite, "Satelite", 0.45, 0.423, 13.679, 6.773, true, false,
         &Navigation::TimerMovimentoSatelite, "TimerMovimentoSatelite", 2500, false, &Navigation::MovimentoSatelite,
         nullptr},
        {&Navigation::Portal, "Portal", 0.847, 0.847, 3.731, 4.233, false, false, &Navigation::TimerMovimentoPortal1,
         "TimerMovimentoPortal1", 3500, true, &Navigation::MovePortal1, nullptr},
        {&Navigation::Portal2, "Portal2", 0.847, 0.847, 11.509, 8.043, false, false, &Navigation::TimerMovimentoPortal2,
         "TimerMovimentoPortal2", 2500, true, &Navigation::MovePortal2, nullptr},
        {&Navigation::Portal3, "Portal3", 0.847, 0.847, 4.445, 7.408, false, false, &Navigation::TimerMovimentoPortal3,
         "TimerMovimentoPortal3", 900, true, &Navigation::MovePortal3, nullptr},
        {&Navigation::ImgCondutor, "ImgCondutor", 0.847, 0.847, 5.08, 1.349, false, true,
         &Navigation::TimerMovimentoCondutor, "TimerMovimentoCondutor", 350, true, &Navigation::MovCondutor, nullptr},
        {&Navigation::ImageHPon, "ImageHPon", 0.847, 0.847, 13.123, 1.905, false, false, &Navigation::TimerMovimentoHP,
         "TimerMovimentoHP", 500, true, &Navigation::MovimentoHP, nullptr},
        {&Navigation::ImgCapsula, "ImgCapsula", 0.556, 0.609, 1.905, 1.111, true, false,
         &Navigation::TimerMovimentoCapsula, "TimerMovimentoCapsula", 600, true, &Navigation::MovCapsula, nullptr},
        {&Navigation::ImgEqSobrevive, "ImgEqSobrevive", 0.635, 0.635, 9.34, 2.566, true, false,
         &Navigation::TimerMovEqSobrevive, "TimerMovEqSobrevive", 1200, true, &Navigation::MovEqSobrevive, nullptr},
        {&Navigation::ImgMedKit, "ImgMedKit", 0.344, 0.397, 10.054, 6.191, true, false, &Navigation::TimerImgMedKit,
         "TimerImgMedKit", 1200, true, &Navigation::MovMedKit, nullptr},
        {&Navigation::ImgNavCmd2, "ImgNavCmd2", 0.847, 0.847, 6.773, 2.117, false, false,
         &Navigation::TimerMovimentoNavCmd2, "TimerMovimentoNavCmd2", 450, true, &Navigation::MovNavCmd2, nullptr},
        {&Navigation::NavSOS, "NavSOS", 0.847, 0.847, 2.011, 3.863, false, false, &Navigation::TimerMovimentoNavSos,
         "TimerMovimentoNavSos", 350, false, &Navigation::MovimentoNavSOS, nullptr},
        {&Navigation::Poeira1, "Poeira1", 0.847, 0.847, 11.112, 4.313, false, true, &Navigation::TimerMovimentoPoeira1,
         "TimerMovimentoPoeira1", 400, true, &Navigation::MovimentoPoeira1, &Navigation::AnimaPCosmicas},
        {&Navigation::Poeira2, "Poeira2", 0.847, 0.847, 3.016, 5.741, false, true, &Navigation::TimerMovimentoPoeira2,
         "TimerMovimentoPoeira2", 300, true, &Navigation::MovimentoPoeira2, nullptr},
        {&Navigation::VentoSolar1, "VentoSolar1", 0.847, 0.847, 10.239, 7.064, false, true,
         &Navigation::TimerMovimentoVentoSolar1, "TimerMovimentoVentoSolar1", 400, true,
         &Navigation::MovimentoVentoSolar1, &Navigation::AnimaVSolares},
        {&Navigation::VentoSolar2, "VentoSolar2", 0.847, 0.847, 8.572, 4.154, false, true,
         &Navigation::TimerMovimentoVentoSolar2, "TimerMovimentoVentoSolar2", 200, true,
         &Navigation::MovimentoVentoSolar2, nullptr},
        {&Navigation::VentoSolar3, "VentoSolar3", 0.847, 0.847, 5.98, 4.683, false, true,
         &Navigation::TimerMovimentoVentoSolar3, "TimerMovimentoVentoSolar3", 300, true,
         &Navigation::MovimentoVentoSolar3, nullptr},
        {&Navigation::Asteroide1, "Asteroide1", 0.847, 0.847, 3.625, 1.561, false, true,
         &Navigation::TimerMovimentoAsteroide1, "TimerMovimentoAsteroide1", 400, true, &Navigation::MovimentoAsteroide1,
         &Navigation::AnimaAstDang},
        {&Navigation::Asteroide2, "Asteroide2", 0.847, 0.847, 11.033, 1.984, false, true,
         &Navigation::TimerMovimentoAsteroide2, "TimerMovimentoAsteroide2", 550, true, &Navigation::MovimentoAsteroide2,
         &Navigation::AnimaAstMin},
        {&Navigation::Asteroide3, "Asteroide3", 0.847, 0.847, 7.62, 6.8, false, true,
         &Navigation::TimerMovimentoAsteroide3, "TimerMovimentoAsteroide3", 300, true, &Navigation::MovimentoAsteroide3,
         nullptr},
        {&Navigation::Asteroide4, "Asteroide4", 0.847, 0.847, 4.948, 5.556, false, true,
         &Navigation::TimerMovimentoAsteroide4, "TimerMovimentoAsteroide4", 600, true, &Navigation::MovimentoAsteroide4,
         &Navigation::AnimaAstExt},
    };
    // The row order is the creation order and so the stacking order; moving a row changes what
    // covers what.
    for (const Objecto& o : objectos) {
        ui::Image* img = make(this->*o.image, QString::fromLatin1(o.name));
        img->setStretch(o.stretch);
        img->Move(o.left, o.top, o.width, o.height);
        img->setPicture(design(o.name));
        img->setVisible(o.visible);
        // Has to come before makeTimer: applying a null member pointer to this would be undefined
        // behaviour.
        if (!o.timer) continue;
        // The two pointers are copied so that the closure holds them by value and doesn't depend
        // on the loop's reference.
        auto mover = o.mover;
        auto then = o.then;
        // One timer drives both step and animation, so an object's animator keeps the pace of its
        // mover: Poeira1 steps every 400 ms and AnimaPCosmicas follows each step.
        makeTimer(this->*o.timer, QString::fromLatin1(o.timerName), o.ms, o.on)->onTimer = [this, mover, then] {
            (this->*mover)();
            if (then) (this->*then)();
        };
    }
    // Made outside the table, after the last row, because it has no timer and gets no size or
    // place here; it stays hidden until something shows it.
    make(VazioCideral, QStringLiteral("VazioCideral"))->setPicture(design("VazioCideral"));
    VazioCideral->setVisible(false);
}

// Pairs each asteroid, solar wind and dust cloud with the timer that moves it, so a caller can
// treat picture and movement together. Call it after buildObjects().
std::array<Navigation::CommonObject, 9> Navigation::commonObjects() const {
    return {{{Asteroide1, TimerMovimentoAsteroide1},
             {Asteroide2, TimerMovimentoAsteroide2},
             {Asteroide3, TimerMovimentoAsteroide3},
             {Asteroide4, TimerMovimentoAsteroide4},
             {VentoSolar1, TimerMovimentoVentoSolar1},
             {VentoSolar2, TimerMovimentoVentoSolar2},
             {VentoSolar3, TimerMovimentoVentoSolar3},
             {Poeira1, TimerMovimentoPoeira1},
             {Poeira2, TimerMovimentoPoeira2}}};
}

// ---- The movers ---------------------------------------------------------------------------------

void Navigation::MovEqSobrevive() { move(ImgEqSobrevive, vars().DirEqSobrevive); }
// The headings live in the game variables, not in the images, so code that writes one redirects
// the object from its next tick.
void Navigation::MovMedKit() { move(ImgMedKit, vars().DirMedKit); }
void Navigation::MovePortal1() { move(Portal, vars().DirPortal); }
void Navigation::MovePortal2() { move(Portal2, vars().DirPortal2); }
void Navigation::MovePortal3() { move(Portal3, vars().DirPortal3); }
void Navigation::MovNavCmd2() { move(ImgNavCmd2, vars().DirNavCmd2); }
void Navigation::MovCampMag() { move(ImgCampMag, vars().DirCampMag); }
void Navigation::MovObjSOS() { move(ObjSos, vars().DirObjSos); }
void Navigation::MovimentoHP() { move(ImageHPon, vars().DirHP); }
void Navigation::MovCapsula() { move(ImgCapsula, vars().DirCapsula); }
void Navigation::MovimentoPoeira1() { move(Poeira1, vars().DirPoeira1); }
void Navigation::MovimentoPoeira2() { move(Poeira2, vars().DirPoeira2); }
void Navigation::MovZonaXorx() { move(ZonaX, vars().DirZonaX); }
void Navigation::MovimentoVentoSolar1() { move(VentoSolar1, vars().DirVentoSolar1); }
void Navigation::MovimentoVentoSolar2() { move(VentoSolar2, vars().DirVentoSolar2); }
void Navigation::MovimentoVentoSolar3() { move(VentoSolar3, vars().DirVentoSolar3); }
void Navigation::MovCondutor() { move(ImgCondutor, vars().DirCondutor); }
// Its timer is created off, so the satellite moves only once that is enabled and DirSatelite holds
// a valid heading; DescobreSatelite draws a new one at each meeting.
void Navigation::MovimentoSatelite() { move(Satelite, vars().DirSatelite); }

// The correction reads the place after the step, when the bounce has already chosen the next
// heading. It changes the place only, so an asteroid that is moved elsewhere continues on that
// heading.
void Navigation::MovimentoAsteroide1() {
    move(Asteroide1, vars().DirAsteroide1);
    MovControlAst1();
}
void Navigation::MovimentoAsteroide2() {
    move(Asteroide2, vars().DirAsteroide2);
    MovControlAst2();
}
void Navigation::MovimentoAsteroide3() {
    move(Asteroide3, vars().DirAsteroide3);
    MovControlAst3();
}
void Navigation::MovimentoAsteroide4() {
    move(Asteroide4, vars().DirAsteroide4);
    MovControlAst4();
}

// The heading picture first, on every tick, then the common step.
void Navigation::MovimentoNavSOS() {
    static constexpr int icones[] = {882, 883, 880, 881};  // up-left, up-right, down-right, down-left
    // Heading 3 picks icones[2], picture 880. A bounce during the step below therefore shows in
    // the picture one tick later.
    const int d = directionValue(vars().DirNavSOS);
    // Without this return a heading of 0 would index icones at -1.
    if (!d) return;
    NavSOS->setPicture(media::picture(icones[d - 1]));
    move(NavSOS, vars().DirNavSOS);
}

// ---- The asteroids' edge correction ----------------------------------------------------------------
// The first of four tests that holds decides: Left <= 0.212, Left >= 17.78, Top > 8.678,
// Top < 0.423. Where the table leaves a case alone the asteroid stays; its bounce brings it
// back into the area anyway. The places written are those of the four re-entry spots, some
// of them one coordinate only.

namespace {

// The result of bordaDe: at most one edge, even in a corner.
enum class Borda { Nenhuma, Esquerda, Direita, Fundo, Topo };

// The sides win over top and bottom: left 17.9 with top 0.3 is Direita, not Topo. Three of the
// limits lie inside the bounce bounds, so a correction can act before the bounce; the bottom
// shares its bound, but at exactly 8.678 only the bounce acts.
Borda bordaDe(const ui::Image& a) {
    const Place p = nav::placeOf(a);
    if (p.left <= nav::thousandths(0.212)) return Borda::Esquerda;
    if (p.left >= nav::thousandths(17.78)) return Borda::Direita;
    if (p.top > nav::thousandths(8.678)) return Borda::Fundo;
    if (p.top < nav::thousandths(0.423)) return Borda::Topo;
    return Borda::Nenhuma;
}

// These two change one coordinate and read the other back from the image, so the asteroid keeps
// its height or its column.
void poeLeft(ui::Image& a, double left) { nav::putAt(a, {nav::thousandths(left), nav::placeOf(a).top}); }
void poeTop(ui::Image& a, double top) { nav::putAt(a, {nav::placeOf(a).left, nav::thousandths(top)}); }

}  // namespace

// Both cases move it to a full spot. Climbing at top 0.3 it hasn't bounced yet, so it reappears at
// (9.737, 7.408) still climbing.
void Navigation::MovControlAst1() {
    switch (bordaDe(*Asteroide1)) {
    case Borda::Direita: nav::putAt(*Asteroide1, nav::at(1.482, 5.503)); break;
    case Borda::Topo: nav::putAt(*Asteroide1, nav::at(9.737, 7.408)); break;
    default: break;
    }
}

// At the right edge only the top is rewritten. The left stays beyond 17.78, so the top is put back
// to 5.503 on each tick until the bounce at 18.212 has brought the asteroid back inside. At the
// left edge it jumps to 16.722 instead and keeps its height.
void Navigation::MovControlAst2() {
    switch (bordaDe(*Asteroide2)) {
    case Borda::Esquerda: poeLeft(*Asteroide2, 16.722); break;
    case Borda::Direita: poeTop(*Asteroide2, 5.503); break;
    case Borda::Fundo: poeLeft(*Asteroide2, 9.737); break;
    case Borda::Topo: poeTop(*Asteroide2, 7.408); break;
    default: break;
    }
}

// Left and top have no case here, so there the bounce at 0 alone turns it.
void Navigation::MovControlAst3() {
    switch (bordaDe(*Asteroide3)) {
    case Borda::Direita: poeTop(*Asteroide3, 5.503); break;
    case Borda::Fundo: poeLeft(*Asteroide3, 9.737); break;
    default: break;
    }
}

// A downward step that ends here has already been turned upwards by the bounce, so the asteroid
// climbs from 1.27 and soon turns again at the top.
void Navigation::MovControlAst4() {
    if (bordaDe(*Asteroide4) == Borda::Fundo) nav::putAt(*Asteroide4, nav::at(9.737, 1.27));
}
