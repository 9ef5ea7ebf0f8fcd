#pragma once
// The flight screen loaded on a new game with its sector under way, for the scenes of the flight
// screen: the commander named, the clock at a fixed hour, and time run in steps of 100 ms.
#include "Shots.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "navigation/Navigation.h"
#include "ui/Screens.h"
#include <functional>

namespace shots {

struct SectorScene {
    shots::ShotEnv& env;
    data::Database* db = nullptr;
    RotasNavegacao* voo = nullptr;

    // The navigation's scenes: the ship named Boreal.
    explicit SectorScene(shots::ShotEnv& e)
        : SectorScene(e, "navigation shots",
                      [](data::View& cmd) { cmd.set("NomeNave", QStringLiteral("Boreal")); }) {}

    // commander fills the commander's row past the name; aboard writes the rest of the game
    // before the screen opens.
    SectorScene(shots::ShotEnv& e, const char* scene, const std::function<void(data::View&)>& commander,
                const std::function<void(data::Database&)>& aboard = {})
        : env(e) {
        db = env.openDatabase(scene);
        if (!db) return;
        env.vars.newGame();
        data::InicializaTabelas(env.c());
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        if (commander) commander(cmd);
        cmd.Update();
        if (aboard) aboard(*db);
        env.clock.set(14, 20, 30);
        voo = env.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
        voo->Show();
        env.vars.DiaJogo = 12;
        env.vars.MesJogo = 3;
    }
    ~SectorScene() {
        env.c().forms().unloadAll();
        env.c().db = nullptr;
    }
    bool ok() const { return voo != nullptr; }
    Navigation& nav() { return static_cast<Navigation&>(voo->navigation()); }

    void corre(int ms) {
        for (int t = 0; t < ms; t += 100) {
            env.clock.now = env.clock.now.addMSecs(100);
            env.timers.advance(100);
        }
    }
};

}  // namespace shots
