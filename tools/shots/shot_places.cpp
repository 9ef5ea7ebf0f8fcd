// The places of the sector picture: a numbered sector with the other commander's ship, deep
// space after an edge, a planet zone's sub-zone with its platform and the solar chart open, and
// a jump between two frames.
#include "SectorScene.h"
#include "navigation/SectorPlace.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

namespace {

// A draw value that makes Int(k * Rnd + 1) give n.
double pick(int n, int k) { return (n - 0.5) / k; }

// The sector under way with the console's channels 2 and 4 on, where the gateways write.
struct PlaceScene : shots::SectorScene {
    explicit PlaceScene(shots::ShotEnv& e) : SectorScene(e) {
        if (voo)
            for (ui::Label* sw : {voo->LabelSC2, voo->LabelSC4}) sw->click();
    }
    // The ship meets the gateway on its next step to the right.
    void meet(ui::Image* gateway) {
        nav::putAt(*nav().Nave, nav::at(6.0, 5.5));
        nav::putAt(*gateway, nav::at(6.5, 5.5));
        nav().MoveNaveDir->onTimer();
    }
    void jump() {
        for (int i = 0; i < 26; ++i) nav().AnimaMovPortais->onTimer();
    }
};

}  // namespace

ORX_SHOT(places_sector) {
    PlaceScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    env.random.push({pick(1, 4), pick(1, 4), pick(10, 10)});
    s.meet(n.ImgCondutor);
    env.random.push({pick(34, 35), pick(3, 5)});
    s.jump();
    s.corre(1200);
    n.ImgNavCmd2->MouseMove(0, 0, 0, 0);
    env.save(*s.voo, "places_sector");
}

ORX_SHOT(places_deep_space) {
    PlaceScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    nav::putAt(*n.Nave, nav::at(17.7, 4.2));
    n.MoveNaveDir->setEnabled(true);
    env.random.push({pick(2, 4), pick(4, 20)});  // a layout, then the background 1144
    s.corre(1500);
    n.MoveNaveDir->setEnabled(false);
    s.corre(300);
    env.save(*s.voo, "places_deep_space");
}

ORX_SHOT(places_zone) {
    PlaceScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    n.ZonaCosmica = 4;
    env.random.push({pick(1, 4), pick(1, 4), pick(10, 10)});
    s.meet(n.Portal3);
    env.random.push({pick(3, 7)});  // DEIMOS
    s.jump();
    n.LabelMapa->click();
    n.ImageMapaSolar->click();
    s.corre(600);
    env.save(*s.voo, "places_zone");
    if (ui::Form* prompt = env.c().forms().created(screens::OpenPc)) env.save(*prompt, "places_zone_prompt");
}

ORX_SHOT(places_jump) {
    PlaceScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    nav::putAt(*n.Portal, nav::at(6.5, 5.5));
    s.meet(n.Portal);
    s.meet(n.Portal3);
    for (int i = 0; i < 12; ++i) n.AnimaMovPortais->onTimer();
    env.save(*s.voo, "places_jump");
}
