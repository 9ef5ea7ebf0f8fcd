#pragma once
// The flight screen loaded on a new game with its sector under way, for the navigation's scenes:
// the commander named, the clock at a fixed hour, and time run in steps of 100 ms.
#include "Shots.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "navigation/Navigation.h"

namespace shots {

struct SectorScene {
    shots::ShotEnv& env;
    RotasNavegacao* voo = nullptr;

    explicit SectorScene(shots::ShotEnv& e) : env(e) {
        data::Database* db = env.openDatabase("navigation shots");
        if (!db) return;
        env.vars.newGame();
        data::InicializaTabelas(env.c());
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        cmd.set("NomeNave", QStringLiteral("Boreal"));
        cmd.Update();
        env.clock.set(14, 20, 30);
        voo = env.c().forms().get<RotasNavegacao>(QStringLiteral("RotasNavegacao"));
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
