// Which objects are shown and moving: the presence draw of every clock tick, the freeze before
// every hand-over and the thaw after, the layouts of a new sector, the asteroids' kinds and the
// other commander's ship's picture.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

// Each second one common object, or none, is hidden and stopped, or shown and started; it keeps
// its place meanwhile. It runs under every screen, frozen or not.
void Navigation::EleAleatorio() {
    const int n = ctx().draw(18, 1);
    vars().SorteioElemento = int16_t(n);
    if (n < 1 || n > 18) return;
    const CommonObject o = commonObjects()[size_t((n - 1) % 9)];
    const bool mostra = n >= 10;
    o.image->setVisible(mostra);
    o.timer->setEnabled(mostra);
}

// The thaw's own pattern: one asteroid and one wind shown, whatever was shown before; every
// common object and the hyperspace field moving again. The ship stays where it is.
void Navigation::ActivaElementos() {
    Asteroide1->setVisible(false);
    Asteroide2->setVisible(true);
    Asteroide3->setVisible(false);
    Asteroide4->setVisible(false);
    VentoSolar1->setVisible(true);
    for (ui::Image* i : {VentoSolar2, VentoSolar3, Poeira1, Poeira2}) i->setVisible(false);
    for (ui::Timer* t :
         {TimerMovimentoHP, TimerMovimentoVentoSolar1, TimerMovimentoVentoSolar2, TimerMovimentoVentoSolar3,
          TimerMovimentoPoeira1, TimerMovimentoPoeira2, TimerMovimentoAsteroide1, TimerMovimentoAsteroide2,
          TimerMovimentoAsteroide3, TimerMovimentoAsteroide4, TimerOrbital})
        t->setEnabled(true);
}

// The freeze: the ship at rest and still, the common objects and the ship in distress hidden,
// the common objects and the hyperspace field stopped. Everything else keeps going.
void Navigation::DesactivaElementos() {
    Nave->setPicture(media::picture(856));
    for (ui::Image* i : {NavSOS, Asteroide1, Asteroide2, Asteroide3, Asteroide4, VentoSolar1, VentoSolar2, VentoSolar3,
                         Poeira1, Poeira2})
        i->setVisible(false);
    for (ui::Timer* t :
         {TimerMovimentoHP, TimerMovimentoVentoSolar1, TimerMovimentoVentoSolar2, TimerMovimentoVentoSolar3,
          TimerMovimentoPoeira1, TimerMovimentoPoeira2, TimerMovimentoAsteroide1, TimerMovimentoAsteroide2,
          TimerMovimentoAsteroide3, TimerMovimentoAsteroide4, MoveNaveFrente, MoveNaveTraz, MoveNaveDir, MoveNaveEsq,
          TimerOrbital, Move2NaveTraz, Move2NaveDir, Move2NaveEsq})
        t->setEnabled(false);
}

void Navigation::EscondeObj() {
    for (ui::Image* i : {Asteroide1, Asteroide2, Asteroide3, Asteroide4, VentoSolar1, VentoSolar2, VentoSolar3, Poeira1,
                         Poeira2, ImgCapsula, NavSOS, ImgEqSobrevive, ImgMedKit, form().ImagePC})
        i->setVisible(false);
    // Four layouts of ten objects, (Left, Top) in centimetres; some share a place at first and
    // part once their timers run.
    struct Layout {
        nav::Place a1, a2, a3, a4, v1, v2, v3, p1, p2, capsula;
    };
    static constexpr Layout layouts[] = {
        {nav::at(9.737, 1.27), nav::at(9.155, 1.376), nav::at(6.562, 6.191), nav::at(10.848, 7.779),
         nav::at(16.722, 5.503), nav::at(10.954, 4.128), nav::at(10.213, 7.117), nav::at(5.159, 8.096),
         nav::at(9.737, 7.408), nav::at(9.737, 6.408)},
        {nav::at(9.737, 7.408), nav::at(9.737, 7.408), nav::at(9.737, 1.27), nav::at(10.848, 7.779),
         nav::at(16.722, 5.503), nav::at(10.213, 7.117), nav::at(6.562, 6.191), nav::at(9.737, 1.27),
         nav::at(16.722, 5.503), nav::at(10.213, 6.408)},
        {nav::at(16.722, 5.503), nav::at(9.737, 7.408), nav::at(10.213, 7.117), nav::at(10.848, 7.779),
         nav::at(9.737, 1.27), nav::at(10.954, 4.128), nav::at(6.562, 6.191), nav::at(5.159, 8.096),
         nav::at(9.155, 1.376), nav::at(10.213, 7.408)},
        {nav::at(10.848, 7.779), nav::at(9.737, 7.408), nav::at(10.213, 7.117), nav::at(16.722, 5.503),
         nav::at(5.159, 8.096), nav::at(10.954, 4.128), nav::at(9.737, 1.27), nav::at(6.562, 6.191),
         nav::at(9.155, 1.376), nav::at(10.213, 4.128)},
    };
    const int n = ctx().draw(4, 1);
    if (n < 1 || n > 4) return;
    const Layout& l = layouts[n - 1];
    const std::pair<ui::Image*, nav::Place> lugares[] = {
        {Asteroide1, l.a1},  {Asteroide2, l.a2},  {Asteroide3, l.a3}, {Asteroide4, l.a4}, {VentoSolar1, l.v1},
        {VentoSolar2, l.v2}, {VentoSolar3, l.v3}, {Poeira1, l.p1},    {Poeira2, l.p2},    {ImgCapsula, l.capsula},
    };
    for (auto [img, lugar] : lugares) nav::putAt(*img, lugar);
}

// The asteroids' kinds: an absent one keeps its image and its shown state but shows empty
// space. One made present again gets its own picture back at once: with none of its own
// animation to bring it back (the asteroid without minerals has none), it would block and
// damage the ship unseen.
void Navigation::ElementosOnOff() {
    const int n = ctx().draw(10, 1);
    // -1: the flag keeps its value
    static constexpr int flags[10][4] = {
        {-1, 0, -1, 0}, {-1, 0, -1, 1}, {-1, 1, -1, 0}, {-1, 1, -1, 1}, {-1, 0, -1, 1},
        {0, 1, 0, 1},   {0, 0, 0, 1},   {0, 1, 0, 0},   {0, 0, 0, 0},   {1, 1, 1, 1},
    };
    if (n < 1 || n > 10) return;
    struct Kind {
        ui::Image* image;
        const char* name;
        int& flag;
    };
    int flag4 = Asteroide4Activo;
    Kind kinds[] = {{Asteroide1, "Asteroide1", Asteroide1Activo},
                    {Asteroide2, "Asteroide2", Asteroide2Activo},
                    {Asteroide3, "Asteroide3", Asteroide3Activo},
                    {Asteroide4, "Asteroide4", flag4}};
    for (int k = 0; k < 4; ++k) {
        const int f = flags[n - 1][k];
        if (f < 0) continue;
        Kind& a = kinds[k];
        const bool estavaAusente = a.flag == 0 || a.image->Picture().cacheKey() == VazioCideral->Picture().cacheKey();
        a.flag = f;
        if (f == 0)
            a.image->setPicture(VazioCideral->Picture());
        else if (estavaAusente)
            a.image->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/") + QLatin1String(a.name)));
    }
    Asteroide4Activo = int16_t(flag4);
}

void Navigation::MudaNaveCmd2() {
    const int n = ctx().draw(5, 1);
    if (n >= 1 && n <= 4) ImgNavCmd2->setPicture(media::picture(883 + n));
}
