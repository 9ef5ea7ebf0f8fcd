// The flight screen: its console with every channel switched on and a reserve alert, the
// station's message panel, and the lost game.
#include "SectorScene.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/Schema.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include <QDir>
#include <cstdio>

namespace {

// A new game some days out from the station, the flight screen open and its clock ticking.
struct FlightScene : shots::SectorScene {
    explicit FlightScene(shots::ShotEnv& e)
        : SectorScene(e, "flight shots", [](data::View& cmd) { cmd.set("Conhecimentos", 4); }) {
        if (ok()) env.vars.ContactoEstacao = QStringLiteral("N");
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
