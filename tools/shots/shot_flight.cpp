// The flight screen: its console with every channel switched on and a reserve alert, the
// station's message panel, and the lost game.
#include "Shots.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/Schema.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include <QDir>
#include <cstdio>

namespace {

// A new game some days out from the station, the flight screen open and its clock ticking.
struct FlightScene {
    shots::ShotEnv& env;
    data::Database* db = nullptr;
    RotasNavegacao* voo = nullptr;

    explicit FlightScene(shots::ShotEnv& e) : env(e) {
        db = env.openDatabase("flight shots");
        if (!db) return;
        env.vars.newGame();
        data::InicializaTabelas(env.c());
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        cmd.set("Conhecimentos", 4);
        cmd.Update();
        env.clock.set(14, 20, 30);
        voo = env.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
        voo->Show();
        env.vars.DiaJogo = 12;
        env.vars.MesJogo = 3;
        env.vars.ContactoEstacao = QStringLiteral("N");
    }
    ~FlightScene() {
        env.c().forms().unloadAll();
        env.c().db = nullptr;
    }
    bool ok() const { return voo != nullptr; }

    // Runs the screen's timers for ms milliseconds of play, the wall clock moving with them.
    void corre(int ms) {
        for (int t = 0; t < ms; t += 100) {
            env.clock.now = env.clock.now.addMSecs(100);
            env.timers.advance(100);
        }
    }
};

}  // namespace

ORX_SHOT(flight_console) {
    FlightScene s(env);
    if (!s.ok()) return;
    auto& f = *s.voo;
    for (ui::Label* sw : {f.LabelSC1, f.LabelSC2, f.LabelSC3, f.LabelSC4, f.LabelSC5}) sw->click();
    env.vars.NivelEnergia = 22;
    env.vars.NivelAgua = 64;
    env.vars.NivelVitaminas = 48;
    env.vars.NivelMinerais = 91;
    env.vars.NivelOxigenio = 83;
    s.corre(1500);
    f.MostraValoresNave();
    f.MsgRelatorio->setCaption(QStringLiteral("Plataforma Comercial detectada"));
    f.MsgTripulantes->setCaption(QStringLiteral("Tripulante: Nunca mais chega a hora do almoço..."));
    f.MsgStatus->setCaption(QStringLiteral("Premio Mensal da ORX atribuido ao Comandante: Rui Tavares de: € 25.000 mais 100 Pontos. Verba: 125000 Pontos Exp.: 100"));
    f.LabelConselhoRuptura->setCaption(QStringLiteral("Reabasteça a Nave nos Ventos Solares."));
    f.Legenda->setCaption(QStringLiteral("Sistema de Comunicação[5] on/off"));
    env.save(f, "flight_console");
}

ORX_SHOT(flight_messages) {
    FlightScene s(env);
    if (!s.ok()) return;
    auto& f = *s.voo;
    f.MostraValoresNave();
    f.showStationMessage(QStringLiteral("Construção de Módulos"));
    s.corre(600);
    env.save(f, "flight_messages");
}

ORX_SHOT(flight_lost) {
    FlightScene s(env);
    if (!s.ok()) return;
    auto& f = *s.voo;
    env.vars.NivelEnergia = 8;
    env.vars.AlertaDE = 1;
    env.vars.PrazoDE = 12;
    s.corre(1200);
    f.MostraValoresNave();
    env.save(f, "flight_lost");
}
