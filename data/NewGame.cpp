/*
 * Puts fixed starting values back into rows that already exist; it adds and removes no rows. The
 * constant tables at the top hold the values, and tabelas, ship and plataformas turn them into
 * updates of single rows. Each of these steps expects a transaction around it: a false result
 * stops the chain, and the Transaction undoes what was already written. The reserves in ctx.vars
 * lie outside that protection, so the callers of ship put them back themselves. startNewGame
 * chains the three steps and the saved variables in one transaction and shows its boxes only
 * afterwards.
 */
#include "data/NewGame.h"

#include "data/Database.h"
#include "data/SaveGame.h"
#include "data/Schema.h"
#include "state/GameVariables.h"
#include "context/GameContext.h"

#include <sqlite3.h>

#include <array>
#include <vector>

namespace data {

namespace {

// ---- The starting content --------------------------------------------------------------

struct ModuloNave {
    const char* chave;
    int quantUnid, estado;
    const char* activo;
    const char* pesquisa;  // null: left as it is
};
// The keys must match rows of Nave, as a key without a row fails the whole step. Only IA and
// LPExtractores give a Pesquisa; the other rows keep the value the last game left.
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
// Three modules start ON with a QtMinStk above 0: Habitat 100, Suporte Alimentar 800 and Suporte
// Geral 1000. Columns not named here, such as PremioVal, keep what they hold.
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
// In a row whose key belongs to a reserve, ship writes the variable's value instead of the stock
// given here, so changing such a number in this list has no effect.
const Carga kCarga[] = {
    {"BMinerais", 100}, {"BVitaminas", 100}, {"DECosmica", 100}, {"RAgua", 100}, {"ROxigenio", 100},
    {"DVDs", 0}, {"Jogos", 0}, {"CDs Audio", 5}, {"Eq. Digital", 5}, {"Eq. Audio", 2}, {"Livros", 10},
    {"Revistas", 10}, {"Medicamentos", 5}, {"Mobiliario", 0}, {"Decorativas", 0}, {"Vestuario", 0},
    {"Cosmeticos", 0}, {"Robots Engenheiros", 0}, {"Robots Reparadores", 0}, {"Robots Cientistas", 0},
    {"Software", 0}, {"Hardware", 0}, {"Modulos", 0}, {"Componentes", 0}, {"Ferramentas", 0},
    {"ModGer", 0}, {"ModEsc", 0}, {"ModDep", 0}, {"ModEng", 0}, {"ModRob", 0}, {"ModHab", 0},
    {"Aerogel", 0}, {"Upgrades", 500},
};

// The position here is also the position in each valor array: with Energia {75, 5, 50, 55, 50,
// 150}, TARSA gets 75 and NEPTUNO 55. Reordering one without the other would move values between
// platforms.
const char* const kPlataformas[] = {"TARSA", "JUPITER", "SATURNO", "NEPTUNO", "PLUTÃO", "PIRATA"};

// The 44 fields in the order they are written, each with its value on the six platforms.
struct CampoPlataforma {
    const char* campo;
    // A list with fewer than six numbers still compiles and fills the rest with 0, so a value left
    // out goes unnoticed.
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

QVariant txt(const char* s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); }
QString chave(const char* s) { return QString::fromUtf8(s); }

// The row of that key gets the fields; every row the rewrites name is in the installed file, so
// a missing one is a damaged file and fails the new game.
bool grava(Database& db, const char* tabela, const QVariant& chave, const ColumnValues& campos) {
    return writeRow(db, tabela, chave, campos) == RowWrite::Done;
}

// The station's pool, walked in stored order: every person available at the station again, a
// member hired from the pool who died aboard included; only the morgue's own records stay there
// from game to game.
bool pool(Database& db) {
    const Table& t = *findTable(u"Disponiveis");
    // The row numbers are gathered first and the rows written later: the updates change Area in
    // the very table being walked, and the inner block resets the read before the first of them.
    std::vector<qint64> linhas;
    {
        StatementUse st(db, "SELECT " + QByteArray(kRowColumn) + ", \"Area\" FROM \"Disponiveis\" ORDER BY " + kRowColumn);
        if (!st) return false;
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            // A null Area gives a null QString, which differs from the morgue's name, so that
            // person is reset too. The comparison is exact, case included, unlike the folded key
            // searches.
            const QString area = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
            if (area != QLatin1String("ORX - Morgue")) linhas.push_back(sqlite3_column_int64(st.get(), 0));
        }
        // A walk that ended early would leave some people as the last game had them, so it fails
        // the step.
        if (rc != SQLITE_DONE) return false;
    }
    const ColumnValues campos{{QStringLiteral("StatusA"), txt("Disponivel")},
                        {QStringLiteral("StatusB"), txt("Inactivo")},
                        {QStringLiteral("Area"), txt("ORX")}};
    // Rows are addressed by their place, so no name has to be read or folded. An empty list writes
    // nothing and succeeds.
    for (qint64 linha : linhas)
        if (writeRowAt(db, t, linha, campos) != RowWrite::Done) return false;
    return true;
}

// Comandante and StocksORX are written with a null key, which updates every row of the table; that
// is right only because each holds a single row.
bool tabelas(Database& db) {
    if (!grava(db, "Comandante", {}, {{"Verba", 200000}, {"TotElementos", 0}, {"Experiencia", 0}, {"Conhecimentos", 0}}))
        return false;
    if (!grava(db, "StocksORX", {}, {{"Oxigenio", 0}, {"Agua", 0}, {"Vitaminas", 0}})) return false;
    if (!pool(db)) return false;
    for (const ModuloNave& m : kNave) {
        const QString ChaveModulo = chave(m.chave);
        ColumnValues campos{{"QuantUnid", m.quantUnid}, {"Estado", m.estado}, {"Activo", txt(m.activo)}};
        // Adding the column only when there is a value leaves the stored Pesquisa alone; a null
        // value in the list would overwrite it.
        if (m.pesquisa) campos.emplace_back("Pesquisa", txt(m.pesquisa));
        if (!grava(db, "Nave", ChaveModulo, campos)) return false;
    }
    for (const ModuloEstacao& m : kModulosORX)
        if (!grava(db, "ModulosORX", chave(m.chave),
                   {{"QtMinStk", m.qtMinStk}, {"Estado", txt(m.estado)}, {"PremioAtr", txt(m.premioAtr)},
                    {"PartesStk", m.partesStk}}))
            return false;
    for (int i = 1; i <= 10; ++i)
        if (!grava(db, "Artefactos", QStringLiteral("Artefacto%1").arg(i), {{"NumArt", 0}})) return false;
    return true;
}

// Changes vars as well as the rows. After a false result some reserves may already be 100, so the
// caller has to restore them.
bool ship(Database& db, state::GameVariables& vars) {
    for (const Carga& c : kCarga) {
        QVariant valor = c.stock;
        for (state::Reserve r : state::kReserves)
            if (qstrcmp(state::stockKey(r), c.chave) == 0) {
                vars.setReserve(r, 100);
                // The value is read back from the variable so that the row stores exactly what the
                // variable took.
                valor = vars.reserve(r);
            }
        if (!grava(db, "NaveStocks", chave(c.chave), {{"Stock", valor}})) return false;
    }
    return true;
}

bool plataformas(Database& db) {
    for (size_t p = 0; p < std::size(kPlataformas); ++p) {
        ColumnValues campos;
        // All 44 fields of a platform go into one UPDATE. The statement names its columns, so
        // their order here need not be the schema's.
        for (const CampoPlataforma& c : kCamposPC) campos.emplace_back(c.campo, c.valor[p]);
        if (!grava(db, "Plataformas", chave(kPlataformas[p]), campos)) return false;
    }
    return true;
}

// Runs one step all or nothing (inside the caller's transaction, when there is one).
template <class Passo>
bool inteiro(ui::GameContext& ctx, Passo passo) {
    if (!ctx.db) return false;
    Transaction t(*ctx.db);
    // The order of the tests matters: a transaction that did not begin runs no step, and a failed
    // step never reaches commit, so the destructor of t rolls back.
    return t.ok() && passo(*ctx.db) && t.commit();
}

}  // namespace

bool InicializaTabelas(ui::GameContext& ctx) { return inteiro(ctx, tabelas); }

bool InicializaTabShip(ui::GameContext& ctx) {
    // the variables change only together with their rows
    state::GameVariables antes = ctx.vars;
    // A rollback restores only the database. The copy taken before the step gives the five
    // reserves their old values back when the step or its commit fails.
    if (inteiro(ctx, [&](Database& db) { return ship(db, ctx.vars); })) return true;
    for (state::Reserve r : state::kReserves) ctx.vars.setReserve(r, antes.reserve(r));
    return false;
}

bool InicializaTabPC(ui::GameContext& ctx) { return inteiro(ctx, plataformas); }

bool startNewGame(ui::GameContext& ctx, const std::function<void(int passo)>& depoisDoPasso) {
    if (!ctx.db) return false;
    // It returns true so that it can stand in the && chain below, where it is reached only when
    // the step before it succeeded.
    auto passo = [&](int n) {
        if (depoisDoPasso) depoisDoPasso(n);
        return true;
    };
    // The new-game values are written from a separate object; of ctx.vars, only the reserves
    // change here.
    state::GameVariables inicio;
    inicio.newGame();
    // The values are restored by position, so their order must be that of state::kReserves.
    const double reservas[] = {ctx.vars.NivelMinerais, ctx.vars.NivelVitaminas, ctx.vars.NivelEnergia,
                               ctx.vars.NivelAgua, double(ctx.vars.NivelOxigenio)};
    // Unlike a missing row in the three rewrites, a missing row of Variaveis does not fail the new
    // game; its title is collected here for a box.
    Missing missing;
    bool ok = false;
    {
        // The block ends the transaction, by commit or rollback, before the reserves are restored
        // or a box waits for the player.
        Transaction t(*ctx.db);
        ok = t.ok() && tabelas(*ctx.db) && passo(1) && ship(*ctx.db, ctx.vars) && passo(2) &&
             plataformas(*ctx.db) && passo(3) && writeVariables(*ctx.db, inicio, missing) && passo(4) && t.commit();
    }
    if (!ok) {
        size_t i = 0;
        for (state::Reserve r : state::kReserves) ctx.vars.setReserve(r, reservas[i++]);
        return false;
    }
    showMissing(ctx, missing);
    return true;
}

}  // namespace data
