#pragma once
// The ship steered by the keypad as a player does, for the tests that follow the player across
// the sector: the way cleared of the objects not on the leg, a key press and a step of the ship
// at a time toward a target, and the frames of a portal's jump.
#include "TestGame.h"
#include "flight/RotasNavegacao.h"
#include "navigation/Navigation.h"
#include "navigation/SectorPlace.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include <functional>
#include <initializer_list>

namespace testing_support {

struct Voyage {
    TestGame& g;
    RotasNavegacao& flight;
    Navigation& nav;

    Voyage(TestGame& game, RotasNavegacao& f) : g(game), flight(f), nav(static_cast<Navigation&>(f.navigation())) {}

    // A draw value that makes Int(k * Rnd + 1) give n.
    static double pick(int n, int k) { return (n - 0.5) / k; }

    // The objects that are not on this leg's way go to a far corner, where the ship never flies;
    // the two conductors too when asked. The cosmic portal keeps its spot: its jumps place it.
    void clearTheWay(bool conductorsToo = false) {
        if (conductorsToo)
            for (ui::Control* o : {nav.Portal, nav.Portal2}) nav::putAt(*o, nav::at(17.5, 0.5));
        for (ui::Control* o : std::initializer_list<ui::Control*>{
                 nav.Asteroide1,  nav.Asteroide2, nav.Asteroide3,  nav.Asteroide4, nav.VentoSolar1,    nav.VentoSolar2,
                 nav.VentoSolar3, nav.Poeira1,    nav.Poeira2,     nav.ImgCapsula, nav.ImgEqSobrevive, nav.ImgMedKit,
                 nav.ImgNavCmd2,  nav.ImgCampMag, nav.ImageHPon,   nav.ObjSos,     nav.NavSOS,         nav.Satelite,
                 nav.ZonaX,       nav.Buraco1,    nav.ImgCondutor, flight.ORX})
            nav::putAt(*o, nav::at(17.5, 0.5));
    }

    // The keypad key that brings the ship's cell nearer the target's: across first, then up or down.
    int keyTowards(const ui::Control* target) const {
        const nav::Place s = nav::placeOf(*nav.Nave), t = nav::placeOf(*target);
        if (nav::wholeCm(s.left) < nav::wholeCm(t.left)) return 102;
        if (nav::wholeCm(s.left) > nav::wholeCm(t.left)) return 100;
        return nav::wholeCm(s.top) < nav::wholeCm(t.top) ? 98 : 104;
    }
    ui::Timer* timerOf(int key) const {
        switch (key) {
        case 102: return nav.MoveNaveDir;
        case 100: return nav.MoveNaveEsq;
        case 98: return nav.MoveNaveTraz;
        default: return nav.MoveNaveFrente;
        }
    }
    // Steers toward the object, a key press and a step at a time, until done() holds.
    bool flyTo(const ui::Control* target, const std::function<bool()>& done) {
        for (int steps = 0; steps < 400; ++steps) {
            if (done()) return true;
            int key = keyTowards(target);
            nav.ActivaTeclado->KeyDown(key, 0);
            g.timers.fire(timerOf(key));
        }
        return done();
    }
    // The 26 frames of a portal's jump.
    void jump() {
        for (int i = 0; i < 26; ++i) g.timers.fire(nav.AnimaMovPortais);
    }
};

}  // namespace testing_support
