#include "data/NewGame.h"

#include "data/Database.h"
#include "data/SaveGame.h"
#include "data/View.h"
#include "state/GameVariables.h"
#include "ui/GameContext.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace data {

namespace {

// ---- The starting content --------------------------------------------------------------

struct ModuloNave {
    const char* chave;
    int quantUnid, estado;
    const char* activo;
    const char* pesquisa;  // null: left as it is
};
const ModuloNave kNave[] = {
    {"CPU1", 1, 100, "N", nullptr},         {"CPU2", 1, 100, "N", nullptr},
    {"CPU3", 1, 100, "N", nullptr},         {"DSM", 0, 0, "N", nullptr},
    {"EPS", 0, 0, "N", nullptr},            {"IA", 1, 100, "S", "N"},
    {"LPExtractores", 1, 100, "S", "N"},    {"Laser", 0, 0, "N", nullptr},
    {"ModMedicina", 0, 0, "N", nullptr},    {"ModNatureza", 0, 0, "N", nullptr},
    {"ModRecriativo", 0, 0, "N", nullptr},  {"ModTreino", 0, 0, "N", nullptr},
    {"ModHP", 0, 0, "N", nullptr},          {"Laboratorio", 0, 0, "N", nullptr},
    {"PS", 10, 100, "N", nullptr},          {"Reactores", 2, 100, "N", nullptr},
    {"Sondas", 0, 0, "N", nullptr},         {"SRM", 1, 100, "N", nullptr},
    {"SV1", 1, 100, "N", nullptr},          {"SV2", 1, 100, "N", nullptr},
    {"SV3", 1, 100, "N", nullptr},          {"IP", 0, 0, "N", nullptr},
};

struct ModuloEstacao {
    const char* chave;
    int qtMinStk;
    const char* estado;
    const char* premioAtr;
    int partesStk;
};
const ModuloEstacao kModulosORX[] = {
    {"Experimental", 0, "OFF", "N", 0},       {"Geradores Energia", 0, "OFF", "N", 0},
    {"Habitat", 100, "ON", "S", 1},           {"Laboratorio", 0, "OFF", "N", 0},
    {"Medico", 0, "OFF", "N", 0},             {"Paineis Solares", 0, "OFF", "N", 0},
    {"Plataformas Termicas", 0, "OFF", "N", 0}, {"Reciclagem", 0, "OFF", "N", 0},
    {"Robotica", 0, "OFF", "N", 0},           {"Suporte Alimentar", 800, "ON", "S", 1},
    {"Suporte Geral", 1000, "ON", "S", 1},
};

struct Carga {
    const char* chave;
    int stock;
};
const Carga kCarga[] = {
    {"BMinerais", 100}, {"BVitaminas", 100}, {"DECosmica", 100}, {"RAgua", 100}, {"ROxigenio", 100},
    {"DVDs", 0}, {"Jogos", 0}, {"CDs Audio", 5}, {"Eq. Digital", 5}, {"Eq. Audio", 2}, {"Livros", 10},
    {"Revistas", 10}, {"Medicamentos", 5}, {"Mobiliario", 0}, {"Decorativas", 0}, {"Vestuario", 0},
    {"Cosmeticos", 0}, {"Robots Engenheiros", 0}, {"Robots Reparadores", 0}, {"Robots Cientistas", 0},
    {"Software", 0}, {"Hardware", 0}, {"Modulos", 0}, {"Componentes", 0}, {"Ferramentas", 0},
    {"ModGer", 0}, {"ModEsc", 0}, {"ModDep", 0}, {"ModEng", 0}, {"ModRob", 0}, {"ModHab", 0},
    {"Aerogel", 0}, {"Upgrades", 500},
};

const char* const kPlataformas[] = {"TARSA", "JUPITER", "SATURNO", "NEPTUNO", "PLUTÃO", "PIRATA"};

// The 44 fields in the order they are written, each with its value on the six platforms.
struct CampoPlataforma {
    const char* campo;
    std::array<int, 6> valor;
};
const CampoPlataforma kCamposPC[] = {
    {"Astronautas", {5, 2, 1, 4, 3, 10}},
    {"Negociantes", {0, 0, 0, 0, 0, 0}},
    {"Engenheiros", {12, 5, 12, 12, 10, 10}},
    {"Cientistas", {3, 3, 2, 0, 2, 2}},
    {"Reparadores", {6, 6, 5, 5, 5, 5}},
    {"Agua", {75, 5, 50, 25, 50, 150}},
    {"Oxigenio", {75, 5, 50, 35, 50, 150}},
    {"Energia", {75, 5, 50, 55, 50, 150}},
    {"Alimentos", {75, 5, 50, 2, 50, 150}},
    {"Minerais", {75, 5, 50, 75, 50, 150}},
    {"Software", {26, 2, 0, 22, 65, 10}},
    {"Hardware", {5, 12, 5, 16, 12, 10}},
    {"Modulos", {10, 5, 2, 8, 14, 10}},
    {"Componentes", {4, 0, 4, 0, 10, 100}},
    {"Ferramentas", {100, 75, 0, 0, 15, 100}},
    {"Geradores", {20, 1, 0, 1, 0, 2}},
    {"Escudos", {50, 0, 0, 0, 0, 2}},
    {"Depositos", {150, 0, 1, 1, 1, 2}},
    {"Engenharia", {10, 0, 0, 0, 0, 2}},
    {"Robotica", {100, 0, 0, 0, 0, 2}},
    {"Habitat", {200, 1, 1, 2, 1, 2}},
    {"Aerogel", {5, 0, 8, 4, 6, 100}},
    {"Livros", {250, 30, 0, 130, 0, 100}},
    {"Revistas", {400, 40, 0, 140, 0, 100}},
    {"CdsAudio", {1000, 100, 0, 100, 0, 100}},
    {"EqAudio", {50, 5, 0, 2, 0, 100}},
    {"EqDigital", {45, 4, 0, 3, 0, 100}},
    {"Dvds", {80, 8, 0, 50, 0, 100}},
    {"Jogos", {120, 10, 0, 100, 0, 100}},
    {"Medicamentos", {56, 6, 0, 60, 0, 100}},
    {"Mobiliario", {35, 5, 0, 15, 0, 100}},
    {"Decorativas", {68, 8, 0, 18, 0, 100}},
    {"Vestuario", {452, 52, 0, 552, 0, 100}},
    {"Cosmeticos", {136, 36, 0, 336, 0, 100}},
    {"ModInst_G", {1, 1, 1, 1, 1, 1}},
    {"ModInst_E2", {1, 1, 1, 1, 1, 1}},
    {"ModInst_D", {1, 1, 1, 1, 1, 1}},
    {"ModInst_E", {1, 1, 1, 1, 1, 1}},
    {"ModInst_R", {1, 1, 1, 1, 1, 1}},
    {"ModInst_H", {1, 1, 1, 1, 1, 1}},
    {"Extructura", {75, 75, 75, 75, 75, 75}},
    {"Defesa", {75, 75, 75, 75, 75, 75}},
    {"Actividade", {75, 50, 75, 50, 75, 75}},
    {"MoralBas", {75, 75, 75, 75, 75, 75}},
};

// ---- Writing ---------------------------------------------------------------------------

using Campos = std::initializer_list<std::pair<const char*, QVariant>>;

// Edits the view's current row with the fields in their order and commits it.
bool grava(View& v, Campos campos) {
    if (!v.Edit()) return false;
    for (const auto& [campo, valor] : campos)
        if (!valor.isNull() && !v.set(campo, valor)) {
            v.CancelUpdate();
            return false;
        }
    if (v.Update()) return true;
    v.CancelUpdate();
    return false;
}

// The row with that key; the rewrites rely on every installed row being there.
bool procura(View& v, const QString& chave) { return v.Seek("=", chave) && !v.NoMatch(); }

QVariant txt(const char* s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); }

// The records of crew members who died aboard: the morgue keeps them from game to game.
bool falecido(const View& v) {
    return v.getText("StatusA") == QLatin1String("Falecido") || v.getText("Area") == QLatin1String("ORX - Morgue");
}

bool tabelas(Database& db) {
    View comandante(db, "Comandante");
    if (!comandante.hasRow() ||
        !grava(comandante, {{"Verba", 200000}, {"TotElementos", 0}, {"Experiencia", 0}, {"Conhecimentos", 0}}))
        return false;

    View stocksORX(db, "StocksORX");
    if (!stocksORX.hasRow() || !grava(stocksORX, {{"Oxigenio", 0}, {"Agua", 0}, {"Vitaminas", 0}})) return false;

    View disponiveis(db, "Disponiveis");
    if (!disponiveis.MoveFirst()) return false;
    while (!disponiveis.Eof()) {
        if (!falecido(disponiveis) &&
            !grava(disponiveis, {{"StatusA", txt("Disponivel")}, {"StatusB", txt("Inactivo")}, {"Area", txt("ORX")}}))
            return false;
        if (!disponiveis.MoveNext()) return false;
    }
    disponiveis.MoveFirst();

    View nave(db, "Nave");
    for (const ModuloNave& m : kNave) {
        const QString ChaveModulo = QString::fromUtf8(m.chave);
        if (!nave.Index("IndPesquisa") || !procura(nave, ChaveModulo) ||
            !grava(nave, {{"QuantUnid", m.quantUnid}, {"Estado", m.estado}, {"Activo", txt(m.activo)},
                          {"Pesquisa", txt(m.pesquisa)}}))
            return false;
    }

    View modulosORX(db, "ModulosORX");
    for (const ModuloEstacao& m : kModulosORX) {
        if (!modulosORX.Index("IndMods") || !procura(modulosORX, QString::fromUtf8(m.chave)) ||
            !grava(modulosORX, {{"QtMinStk", m.qtMinStk}, {"Estado", txt(m.estado)}, {"PremioAtr", txt(m.premioAtr)},
                                {"PartesStk", m.partesStk}}))
            return false;
    }

    View artefactos(db, "Artefactos");
    for (int i = 1; i <= 10; ++i) {
        if (!artefactos.Index("IndArt") || !procura(artefactos, QStringLiteral("Artefacto%1").arg(i)) ||
            !grava(artefactos, {{"NumArt", 0}}))
            return false;
    }
    return true;
}

bool ship(Database& db, state::GameVariables& vars) {
    View stocks(db, "NaveStocks");
    if (!stocks.Index("IndStock")) return false;
    for (const Carga& c : kCarga) {
        if (!procura(stocks, QString::fromUtf8(c.chave))) return false;
        QVariant valor = c.stock;
        for (state::Reserve r : state::kReserves)
            if (qstrcmp(state::stockKey(r), c.chave) == 0) {
                vars.setReserve(r, 100);
                valor = vars.reserve(r);
            }
        if (!grava(stocks, {{"Stock", valor}})) return false;
    }
    return true;
}

bool plataformas(Database& db) {
    View pc(db, "Plataformas");
    if (!pc.Index("IndPC")) return false;
    for (size_t p = 0; p < std::size(kPlataformas); ++p) {
        if (!procura(pc, QString::fromUtf8(kPlataformas[p])) || !pc.Edit()) return false;
        for (const CampoPlataforma& c : kCamposPC)
            if (!pc.set(c.campo, c.valor[p])) {
                pc.CancelUpdate();
                return false;
            }
        if (!pc.Update()) {
            pc.CancelUpdate();
            return false;
        }
    }
    return true;
}

// Runs one step all or nothing (inside the caller's transaction, when there is one).
template <class Passo>
bool inteiro(ui::GameContext& ctx, Passo passo) {
    if (!ctx.db) return false;
    Transaction t(*ctx.db);
    return t.ok() && passo(*ctx.db) && t.commit();
}

}  // namespace

bool InicializaTabelas(ui::GameContext& ctx) { return inteiro(ctx, tabelas); }

bool InicializaTabShip(ui::GameContext& ctx) {
    // the variables change only together with their rows
    state::GameVariables antes = ctx.vars;
    if (inteiro(ctx, [&](Database& db) { return ship(db, ctx.vars); })) return true;
    for (state::Reserve r : state::kReserves) ctx.vars.setReserve(r, antes.reserve(r));
    return false;
}

bool InicializaTabPC(ui::GameContext& ctx) { return inteiro(ctx, plataformas); }

bool NovoJogo(ui::GameContext& ctx, const std::function<void(int passo)>& depoisDoPasso) {
    if (!ctx.db) return false;
    auto passo = [&](int n) {
        if (depoisDoPasso) depoisDoPasso(n);
        return true;
    };
    state::GameVariables inicio;
    inicio.newGame();
    const double reservas[] = {ctx.vars.NivelMinerais, ctx.vars.NivelVitaminas, ctx.vars.NivelEnergia,
                               ctx.vars.NivelAgua, double(ctx.vars.NivelOxigenio)};
    Faltas faltas;
    bool ok = false;
    {
        Transaction t(*ctx.db);
        ok = t.ok() && tabelas(*ctx.db) && passo(1) && ship(*ctx.db, ctx.vars) && passo(2) &&
             plataformas(*ctx.db) && passo(3) && escreveVariaveis(*ctx.db, inicio, faltas) && passo(4) && t.commit();
    }
    if (!ok) {
        size_t i = 0;
        for (state::Reserve r : state::kReserves) ctx.vars.setReserve(r, reservas[i++]);
        return false;
    }
    mostraFaltas(ctx, faltas);
    return true;
}

}  // namespace data
