// The ship's modules at work: every tick the controls of a missing, switched-off or failing
// module leave the flight screen; once a day the AI is judged, the core modules at 60 or
// below cost reserves or switch functions off, and a capable engineer maintains one module.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "life/Reservas.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <iterator>

void life::perde(state::GameVariables& v, const Perdas& p) {
    v.NivelMinerais -= p.minerais;
    v.NivelVitaminas -= p.vitaminas;
    v.NivelEnergia -= p.energia;
    v.NivelAgua -= p.agua;
    v.NivelOxigenio = state::toInt16(double(v.NivelOxigenio) - p.oxigenio);
}

namespace {

using life::Perdas;

void show(ui::Control* c, bool on) {
    if (c) c->setVisible(on);
}

// The five processors and supports: at 60 or below each warns with sound 26 and its message.
struct Fulcral {
    const char* modulo;
    const char* mensagem;
    Perdas perdas;
    bool deriva;  // the ship drifts out of control
};

const Fulcral kFulcrais[] = {
    {"CPU1", "Problemas a nivel do CPU1 - Perda de Recursos detectada. ", {1, 1, 1, 1, 1}, false},
    {"CPU2", "Problemas a nivel do CPU2 - Nave Descontrolada. ", {}, true},
    {"SV1",
     "Problemas a nivel do SV1 - Gestão e control dos niveis de Oxigénio da Nave em risco. ",
     {0, 0, 0, 0, 1},
     false},
    {"SV2",
     "Problemas a nivel do SV2 - Gestão e control dos niveis de Agua da Nave em risco. ",
     {0, 0, 0, 1, 0},
     false},
    {"SV3", "Problemas a nivel do SV3 - Gestão e control dos Alimentos na Nave em risco. ", {0, 2, 0, 0, 0}, false},
};

// The solar panels and the mineral collector: a fault from 65 to 70 costs a reserve, below 65
// the function goes off, above 80 it comes back; between 71 and 80 nothing changes.
struct Funcao {
    const char* modulo;
    const char* falha;
    Perdas perdas;
    const char* danificado;
};

const Funcao kPS{"PS",
                 "Problemas a nivel dos PS - Suporte energético da Nave em risco. ",
                 {0, 0, 1, 0, 0},
                 "PS danificados - Impossivel recolha de energia."};
const Funcao kSRM{"SRM",
                  "Problemas a nivel do SRM - Falha no Mod. recolha e deposito de minerios da Nave. ",
                  {5, 0, 0, 0, 0},
                  "SRM danificado - Impossivel recolha de minerios."};

// The modules the engineer can maintain, by the draw, and the post he takes meanwhile.
struct Manutencao {
    const char* modulo;
    const char* area;
};

const Manutencao kManutencao[] = {
    {"CPU1", "a dar manutenção ao [CPU1]"},
    {"IA", "[IA] em manutenção"},
    {"Laboratorio", "em manutenção do [Laboratório]"},
    {"ModHP", "em manutenção do [Mod.H.P.]"},
    {"ModMedicina", "[Mod. Medicina] em manutenção"},
    {"CPU3", "Assistencia ao [CPU3] em manutenção"},
    {"CPU2", "Assistencia ao [CPU2] em manutenção"},
    {"SRM", "Assistencia ao [SRM] em manutenção"},
    {"SV1", "Assistencia ao [SV1] em manutenção"},
    {"SV2", "Assistencia ao [SV2] em manutenção"},
    {"SV3", "Assistencia ao [SV3] em manutenção"},
};

}  // namespace

void CrewLife::seekModule(const char* key) {
    data::View& nave = form().DataNaveStatus;
    nave.Index("IndPesquisa");
    nave.Seek("=", QString::fromLatin1(key));
}

// Runs every second and from the reactor buttons: it only reads the modules.
void CrewLife::VerificaNavMods() {
    RotasNavegacao& f = form();
    NavigationOwner& nav = f.navigation();
    const data::View& nave = f.DataNaveStatus;

    seekModule("ModHP");
    const bool hpLigado = nave.getText("Activo") != QLatin1String("N");
    show(nav.LabelCam, hpLigado);
    if (hpLigado && nave.getInt("Estado") <= 60) {
        show(nav.LabelCam, false);
        f.MsgRelatorio->setCaption(QStringLiteral("Sistema HP Desactivado. Detectadas falhas no sistema."));
    }
    seekModule("Laboratorio");
    show(nav.Pesquisa, nave.getText("Activo") != QLatin1String("N"));
    seekModule("Sondas");
    show(nav.InfoSondas, nave.getInt("QuantUnid") > 0);
    seekModule("IP");
    show(nav.BotVelNave, nave.getInt("QuantUnid") > 0);
}

// An AI at exactly 75 does not work.
void CrewLife::analisaIA() {
    seekModule("IA");
    const data::View& nave = form().DataNaveStatus;
    IAOperacional = nave.getText("Activo") != QLatin1String("N") && nave.getInt("Estado") > 75;
}

// Only ever switches the drift on: the clock switches it off at the start of each day.
void CrewLife::TesteModsFulcrais() {
    RotasNavegacao& f = form();
    auto& v = ctx().vars;
    data::View& nave = f.DataNaveStatus;
    nave.Refresh();
    auto estado = [&](const char* modulo) {
        seekModule(modulo);
        return nave.getInt("Estado");
    };

    for (const Fulcral& m : kFulcrais) {
        if (estado(m.modulo) > 60) continue;
        media::playSound(ctx(), 26);
        f.MsgRelatorio->setCaption(QString::fromUtf8(m.mensagem));
        life::perde(v, m.perdas);
        if (m.deriva && f.navigation().TimerMovNavDoida) f.navigation().TimerMovNavDoida->setEnabled(true);
    }

    const auto funcao = [&](const Funcao& m, auto& operacional) {
        const int64_t e = estado(m.modulo);
        if (e >= 65 && e <= 70) {
            f.MsgRelatorio->setCaption(QString::fromUtf8(m.falha));
            life::perde(v, m.perdas);
        } else if (e < 65) {
            f.MsgRelatorio->setCaption(QString::fromUtf8(m.danificado));
            operacional = 0;
        } else if (e > 80) {
            operacional = 1;
        }
    };
    funcao(kPS, f.PSOperacionais);
    funcao(kSRM, f.SRMOperacional);
}

void CrewLife::AutoManutencao() {
    RotasNavegacao& f = form();
    const data::View& crew = f.SaudeTripulantes;
    const QString engenheiro = ctx().draw(2, 1) == 1 ? QStringLiteral("Eng. Sistemas") : QStringLiteral("Eng. Naval");
    if (!seekFirst("IndProf", engenheiro)) return;
    if (crew.getInt("QI") < 95 || crew.getInt("Saude") < 50 || isDead()) return;

    const int n = ctx().draw(11, 1);
    if (n < 1 || n > int(std::size(kManutencao))) return;
    const Manutencao& m = kManutencao[n - 1];
    seekModule(m.modulo);
    data::View& nave = f.DataNaveStatus;
    if (nave.getInt("QuantUnid") <= 0 || nave.getInt("Estado") >= 90) return;
    allOrNothing([&] {
        nave.Edit();
        nave.set("Estado", qlonglong(nave.getInt("Estado") + 10));
        nave.Update();
        if (seekFirst("IndProf", engenheiro))
            editCrew({{"Area", QString::fromUtf8(m.area)}, {"StatusB", QStringLiteral("Activo[+]")}});
    });
}
