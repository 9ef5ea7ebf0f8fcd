// The ship's modules wear and are attacked: a monthly breakdown (and one at every space hazard),
// the daily look at who holds the eight supervision posts, and the saboteur at work.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <iterator>

namespace {

// The breakdown draws among all fifteen, the saboteur among the first eleven.
const char* const kModulos[] = {
    "CPU1", "IA",  "Laboratorio", "ModHP", "ModMedicina", "CPU3",          "CPU2",      "SRM",
    "SV1",  "SV2", "SV3",         "Laser", "ModNatureza", "ModRecriativo", "ModTreino",
};
constexpr int kModulosSabotaveis = 11;

// Damage by the draw 1 to 6.
constexpr int kDanoAvaria[] = {2, 6, 4, 8, 12, 5};
constexpr int kDanoSabotagem[] = {2, 16, 4, 32, 8, 25};

template <size_t N>
int amount(const int (&table)[N], int n) {
    return n >= 1 && n <= int(N) ? table[n - 1] : 0;
}

struct Supervisao {
    const char* area;
    int16_t state::GameVariables::*flag;
};

using GV = state::GameVariables;
const Supervisao kSupervisoes[] = {
    {"Supervisão de Sistemas", &GV::SupervisaoSistemas},
    {"Supervisão da Navegação", &GV::SupervisaoNavegacao},
    {"Supervisão do Sist.Recolha/Gestão de Minérios", &GV::SupervisaoMinerios},
    {"Supervisão do Sist.Recolha/Gestão de Energia", &GV::SupervisaoEnergia},
    {"Supervisão do Laboratorio", &GV::SupervisaoLaboratorio},
    {"Supervisão do Mod. Medicina", &GV::SupervisaoMedicina},
    {"Supervisão dos Suportes de Vida", &GV::SupervisaoSuportesVida},
    {"Supervisão do CPU3", &GV::SupervisaoCPU3},
};

const char* const kSabotadores[] = {"Eng. Sistemas", "Medicina", "Cientista", "Co-Piloto", "Piloto", "Eng. Naval"};

const char* const kEspionagem[] = {
    "CPU1 - a recolher informações no processador",
    "SV1 - em analise de Stocks",
    "SRM - em contagem de Stocks",
    "Corredores - a tirar apontamentos",
    "Quarto - a desenvolver um projecto privado",
    "Ponte Comando - a estudar planos de navegação",
    "Refeitorio - a escutar conversas alheias",
};

}  // namespace

bool CrewLife::damageModule(const QString& key, int damage, int64_t* before) {
    data::View& nave = form().DataNaveStatus;
    nave.Index("IndPesquisa");
    nave.Seek("=", key);
    if (nave.NoMatch() || nave.getInt("QuantUnid") <= 0) return false;
    const int64_t estado = nave.getInt("Estado");
    if (before) *before = estado;
    nave.Edit();
    nave.set("Estado", qlonglong(estado - damage));
    return nave.Update();
}

// A module already at 0 or below is damaged further.
void CrewLife::AvariaNave() {
    auto& v = ctx().vars;
    v.SorteioModulo = int16_t(ctx().draw(15, 1));
    v.SorteioDano = int16_t(ctx().draw(6, 1));
    damageModule(life::entry(kModulos, v.SorteioModulo), amount(kDanoAvaria, v.SorteioDano));
}

// Who holds a post, and in what state, is not looked at.
void CrewLife::AreaSupervisao() {
    auto& v = ctx().vars;
    data::View& crew = form().SaudeTripulantes;
    crew.Index("IndArea");
    for (const Supervisao& s : kSupervisoes) {
        crew.Seek("=", QString::fromUtf8(s.area));
        v.*s.flag = crew.NoMatch() ? 0 : 1;
    }
}

// Each day may mark another member. The dead are passed over: the crew screen would detain a body.
void CrewLife::Sabotagens() {
    auto& v = ctx().vars;
    v.SorteioSabotador = int16_t(ctx().draw(6, 1));
    const int lugar = ctx().draw(7, 1);
    if (!seekLivingOf(life::entry(kSabotadores, v.SorteioSabotador))) return;

    const qlonglong stress = form().SaudeTripulantes.getInt("Stress") + 1;
    bool danificado = false;
    int64_t antes = 0;
    const bool gravado = allOrNothing([&] {
        editCrew(
            {{"Stress", stress}, {"Area", life::entry(kEspionagem, lugar)}, {"StatusB", QStringLiteral("Activo[++]")}});
        v.SorteioModulo = int16_t(ctx().draw(kModulosSabotaveis, 1));
        v.SorteioDano = int16_t(ctx().draw(6, 1));
        danificado =
            damageModule(life::entry(kModulos, v.SorteioModulo), amount(kDanoSabotagem, v.SorteioDano), &antes);
    });
    if (!gravado || !danificado) return;
    form().showEffect(1259);
    if (antes <= 40) media::playSound(ctx(), 16);
}
