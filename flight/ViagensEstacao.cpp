// The station's travelling candidates: each day one of them, if waiting at the station or away
// on a mission, comes back in a new condition and a new situation, at a new price.
#include "flight/RotasNavegacao.h"
#include "state/GameVariables.h"

namespace {

constexpr const char* kCandidatos[] = {
    "Karim Haddad",     "Gaspar Meireles",  "Daniela Rebelo",  "Marta Quintela",   "Helga Strand",
    "Teodoro Salgado",  "Edgar Vlahos",     "Wei Haotian",     "Brent Holloway",   "Elias Monforte",
    "Teresa Godinho",   "Nadine Carrel",    "Artur Cabral",    "Silvio Brandao",   "Rosana Fonseca",
    "Kenji Arakawa",    "Yolanda Tomaz",    "Tiago Pacheco",   "Judite Montemor",  "Dmitri Volkan",
    "Amadeu Falcao",    "Kiara Lindqvist",  "Megan Whitlock",  "Hao Mingyu",       "Leopoldo Antunes",
    "Paloma Echeverri", "Dieter Haussmann", "Lupita Ocampo",   "Ignacio Belmonte", "Vasco Barreto",
    "Sabrina Mourao",   "Ettore Rinaldi",
};
static_assert(std::size(kCandidatos) == 32);

struct Perfil {
    int16_t saude, stress, fadiga;
};
constexpr Perfil kPerfis[] = {{20, 50, 10}, {100, 0, 0}, {80, 10, 5}, {60, 25, 18}, {50, 15, 30}, {90, 5, 5}};

struct Situacao {
    const char* statusA;
    const char* statusB;
    const char16_t* area;
    int32_t valor;
};
constexpr Situacao kSituacoes[] = {
    {"Disponivel", "Inactivo", u"ORX", 12400},
    {"Operacional", "Activo", u"em Missão na Terra", 5800},
    {"Operacional", "Activo", u"em Missão - Zona Lua", 30000},
    {"Operacional", "Activo", u"em Missão - Zona Tarsa", 60000},
    {"Contratado", "Activo", u"em Missão - Zona Jupiter", 80000},
    {"Disponivel", "Inactivo", u"ORX", 12600},
    {"Disponivel", "Inactivo", u"ORX", 59500},
    {"Disponivel", "Inactivo", u"ORX", 15000},
    {"Disponivel", "Inactivo", u"ORX", 69900},
    {"Disponivel", "Inactivo", u"ORX", 25000},
    {"Disponivel", "Activo", u"Missão anterior em Neptuno", 10000},
    {"Operacional", "Activo", u"em Missão - Zona Plutão", 45000},
    {"Operacional", "Activo", u"em Missão - Zona Secreta", 9500},
    {"Disponivel", "Activo", u"Missão anterior na Terra", 61000},
    {"Operacional", "Activo", u"em Missão - Zona Saturno", 92900},
    {"Operacional", "Activo", u"em Missão de Resgate", 22700},
    {"Disponivel", "Activo", u"Missão anterior na Lua", 8250},
    {"Operacional", "Activo", u"em Missão Secreta", 18100},
    {"Disponivel", "Activo", u"Missão anterior em Venus", 88000},
    {"Operacional", "Activo", u"em Missão de Resgate", 19900},
};
static_assert(std::size(kSituacoes) == 20);

}  // namespace

void RotasNavegacao::ViagensDispOrx() {
    auto& v = ctx().vars;
    // the three draws are spent on every call, whether a row is written or not
    const int c = ctx().draw(32, 1);
    v.SorteioCandidato = c;
    NomeViajante = QString::fromUtf8(kCandidatos[c - 1]);
    const int p = ctx().draw(6, 1);
    v.SorteioPerfil = int16_t(p);
    SaudeViajante = kPerfis[p - 1].saude;
    StressViajante = kPerfis[p - 1].stress;
    FadigaViajante = kPerfis[p - 1].fadiga;
    const int s = ctx().draw(20, 1);
    v.SorteioSituacao = s;
    const Situacao& sit = kSituacoes[s - 1];
    StatusAViajante = QString::fromUtf8(sit.statusA);
    StatusBViajante = QString::fromUtf8(sit.statusB);
    AreaViajante = QString::fromUtf16(sit.area);
    ValorViajante = sit.valor;

    TripulanteMorto.Index("IndNomDisp");
    TripulanteMorto.Seek("=", NomeViajante);
    if (TripulanteMorto.NoMatch()) return;
    AreaActualViajante = TripulanteMorto.getText("Area");
    StatusActualViajante = TripulanteMorto.getText("StatusA");

    // Only a candidate waiting at the station or away on a mission moves on; one taken by
    // someone else, one back from a mission and one hired by the commander stay as they are.
    if (StatusActualViajante != QLatin1String("Operacional") && AreaActualViajante != QLatin1String("ORX")) return;
    TripulanteMorto.Edit();
    TripulanteMorto.set("Saude", int(SaudeViajante));
    TripulanteMorto.set("Stress", int(StressViajante));
    TripulanteMorto.set("Fadiga", int(FadigaViajante));
    TripulanteMorto.set("StatusA", StatusAViajante);
    TripulanteMorto.set("StatusB", StatusBViajante);
    TripulanteMorto.set("Area", AreaViajante);
    TripulanteMorto.set("Valor", int(ValorViajante));
    TripulanteMorto.Update();
    TripulanteMorto.Refresh();
}
