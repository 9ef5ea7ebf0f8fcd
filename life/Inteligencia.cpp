// The crew grows: clever members in poor health look after themselves, members study once a
// month, portal discoveries bring experience, an experienced pilot or co-pilot makes the jumps
// faster, and the commander learns while he studies in the library.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "state/GameVariables.h"

namespace {

const char* const kLugaresTratamento[] = {
    "Em tratamento",
    "Em recuperação fisica",
    "No Quarto em convalescensa",
    "A automedicar-se",
    "Em repouso por indicação médica",
    "A dormir por indicação médica",
    "No Bar por indicação médica",
};
constexpr int kGanhoSaude[] = {4, 2, 1, 8, 6, 10};

const char* const kLugaresEstudo[] = {
    "Biblioteca",
    "Sala de estudo e aperfeiçoamento técnologico",
    "A ler a Biblia no Quarto",
    "A ler as Vinte mil Leguas Submarinas no Bar",
    "A estudar Quimica na biblioteca",
    "A estudar Fisica na biblioteca",
    "A estudar Matemática na biblioteca",
};
struct Estudo {
    int qi, fadiga;  // intelligence gained, fatigue lost
};
constexpr Estudo kEstudos[] = {{2, 10}, {3, 12}, {4, 5}, {1, 8}, {6, 2}, {5, 6}};

constexpr int kPontosExp[] = {2, 3, 4, 1, 1, 1};

// The value of entry n (from 1) of a table of numbers, or the default past its ends.
template <class T, size_t N>
T valueAt(const T (&table)[N], int n, T otherwise = T{}) {
    return n >= 1 && n <= int(N) ? table[n - 1] : otherwise;
}

// The jump interval an experience gives, from its lower bound up.
struct Patamar {
    int desde;
    int16_t intervalo;
};
constexpr Patamar kPiloto[] = {{100, 100}, {75, 150}, {50, 175}, {25, 200}};
constexpr Patamar kCoPiloto[] = {{75, 0}, {50, 225}, {25, 235}};  // 0: leaves it as it is

}  // namespace

void CrewLife::ActivoQI() {
    const int profissao = drawProfession(6);
    const QString lugar = life::entry(kLugaresTratamento, ctx().draw(7, 1));
    const int ganho = valueAt(kGanhoSaude, ctx().draw(6, 1));
    if (!seekProfession(profissao)) return;
    const data::View& t = form().SaudeTripulantes;
    if (t.getInt("QI") > 74 && t.getInt("Saude") <= 35 && !isDead()) {
        allOrNothing([&] {
            editCrew({{"Saude", qlonglong(t.getInt("Saude") + ganho)},
                      {"Area", lugar},
                      {"StatusB", QStringLiteral("Activo")}});
        });
    }
}

void CrewLife::AumentaQI() {
    const int profissao = drawProfession(6);
    const QString lugar = life::entry(kLugaresEstudo, ctx().draw(7, 1));
    const Estudo estudo = valueAt(kEstudos, ctx().draw(6, 1));
    if (!seekProfession(profissao)) return;
    const data::View& t = form().SaudeTripulantes;
    if (isDead() || t.getInt("QI") > 150) return;
    allOrNothing([&] {
        editCrew({{"QI", qlonglong(t.getInt("QI") + estudo.qi)},
                  {"Fadiga", qlonglong(t.getInt("Fadiga") - estudo.fadiga)},
                  {"Area", lugar},
                  {"StatusB", QStringLiteral("Activo[+]")}});
    });
}

// A body takes no part in a discovery.
void CrewLife::AtribuiExp() {
    const int profissao = drawProfession(6);
    const int pontos = valueAt(kPontosExp, ctx().draw(6, 1));
    if (!seekProfession(profissao) || isDead()) return;
    allOrNothing([&] { editCrew({{"ExpTrip", qlonglong(form().SaudeTripulantes.getInt("ExpTrip") + pontos)}}); });
}

// The co-pilot's line comes second and has the last word, slower or not. A dead pilot or
// co-pilot flies nothing: his experience counts for nothing.
void CrewLife::analisaExp() {
    RotasNavegacao& f = form();
    auto aplica = [&](const auto& patamares, const QString& quem) {
        const int64_t e = f.SaudeTripulantes.getInt("ExpTrip");
        for (const Patamar& p : patamares) {
            if (e < p.desde) continue;
            if (p.intervalo == 0) return;
            f.IntervaloOptimizado = p.intervalo;
            if (e == p.desde)
                f.MsgStatus->setCaption(QStringLiteral("O ") + quem + QStringLiteral(" atingio ") +
                                        QString::number(p.desde) + QStringLiteral(" P.Exp Navegação Optimizada"));
            return;
        }
    };
    if (seekFirst("IndProf", QStringLiteral("Piloto")) && !isDead()) aplica(kPiloto, QStringLiteral("Piloto"));
    if (seekFirst("IndProf", QStringLiteral("Co-Piloto")) && !isDead()) aplica(kCoPiloto, QStringLiteral("Co-Piloto"));
}

void CrewLife::NivelCultural() {
    auto& v = ctx().vars;
    if (v.EstudoBiblioteca != 1) return;
    data::View& cmd = form().DataCmd;
    cmd.Refresh();
    v.ConhecimentosCmd = state::toInt16(double(cmd.getInt("Conhecimentos") + 1));
    allOrNothing([&] {
        cmd.Edit();
        cmd.set("Conhecimentos", int(v.ConhecimentosCmd));
        cmd.Update();
    });
}
