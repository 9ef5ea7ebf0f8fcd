// A new game's rewrite of the tables and a full save of the game, through the game's routines,
// next to the same row writes done with bare SQLite in one transaction on the same file.
// Prints the ratios at the end; the routines should stay within 3x.
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/SaveGame.h"
#include "data/Schema.h"
#include "data/View.h"
#include "state/GameVariables.h"
#include "DbFixture.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "BenchRatios.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

// The installed database in a folder of its own, with a game context on it.
struct Fixture : testing_support::TestGame {
    // Owned here. The context gets only the raw pointer, so this must stay open for as long as ctx
    // is used.
    std::unique_ptr<data::Database> db;
    // The file has to be copied before it can be opened. Without an installed database the process
    // ends here with code 1, before anything is measured.
    Fixture() {
        if (!testing_support::copyInstalledDatabase(folder.path())) {
            std::fprintf(stderr, "no installed database: build orx_gamefiles first\n");
            std::exit(1);
        }
        db = data::Database::open(testing_support::gameDatabasePath(folder.path()));
        ctx->db = db.get();
        vars.newGame();
    }
};

// Built on the first call and then shared by all four benchmarks, so the rows and variables one of
// them changes are what the next one starts from.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// ---- bare SQLite: the same rows written the same way -------------------------------------

struct Bare {
    // Borrowed, not owned. The destructor finalizes the statements, so a Bare must go before the
    // connection closes; the benchmarks keep it as a local while the fixture is static.
    sqlite3* db;
    // Keyed by the SQL text, so each distinct text is prepared once and reused by every later call
    // on the same Bare.
    std::map<std::string, sqlite3_stmt*> st;
    explicit Bare(sqlite3* d) : db(d) {}
    ~Bare() {
        for (auto& [sql, s] : st) sqlite3_finalize(s);
    }
    // A statement that does not prepare would measure nothing: the run stops there.
    sqlite3_stmt* get(const std::string& sql) {
        // A new text inserts a null entry, and the reference lets the prepare below fill that
        // entry in place.
        auto& s = st[sql];
        if (!s && sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "bare SQLite: %s\n  in %s\n", sqlite3_errmsg(db), sql.c_str());
            std::exit(1);
        }
        return s;
    }
    // UPDATE table SET the fields WHERE the key is key (or every row when key is null).
    void update(const std::string& sql, std::initializer_list<QVariant> values) {
        sqlite3_stmt* s = get(sql);
        // SQLite numbers parameters from 1, hence the increment before each bind. The values must
        // come in the order of ?1, ?2 and so on, which puts the key last.
        int i = 0;
        for (const QVariant& v : values) {
            ++i;
            if (v.typeId() == QMetaType::QString) {
                const QByteArray u = v.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes at once, because u is destroyed at
                // the end of this branch, before the step reads them.
                sqlite3_bind_text(s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(s, i, v.toDouble());
            } else {
                sqlite3_bind_int64(s, i, v.toLongLong());
            }
        }
        sqlite3_step(s);
        // A stepped statement refuses new bindings until it is reset, so without this the next
        // call with the same SQL could not bind its values.
        sqlite3_reset(s);
    }
};

// The __key columns are matched against the folded form of a name, so the names below go through
// here first. They are read as UTF-8 because PLUTÃO is not plain ASCII.
QString key(const char* s) { return data::foldKey(QString::fromUtf8(s)); }

const char* const kNave[] = {"CPU1", "CPU2", "CPU3", "DSM", "EPS", "IA", "LPExtractores", "Laser",
                             "ModMedicina", "ModNatureza", "ModRecriativo", "ModTreino", "ModHP", "Laboratorio",
                             "PS", "Reactores", "Sondas", "SRM", "SV1", "SV2", "SV3", "IP"};
const char* const kOrx[] = {"Experimental", "Geradores Energia", "Habitat", "Laboratorio", "Medico",
                            "Paineis Solares", "Plataformas Termicas", "Reciclagem", "Robotica",
                            "Suporte Alimentar", "Suporte Geral"};
const char* const kBases[] = {"TARSA", "JUPITER", "SATURNO", "NEPTUNO", "PLUTÃO", "PIRATA"};
// The 44 columns set on each base's row. Their order fixes the parameter numbers, since the SQL
// text and the binding loop in bareNewGame both walk this array.
const char* const kPcFields[] = {
    "Astronautas", "Negociantes", "Engenheiros", "Cientistas", "Reparadores", "Agua", "Oxigenio", "Energia",
    "Alimentos", "Minerais", "Software", "Hardware", "Modulos", "Componentes", "Ferramentas", "Geradores",
    "Escudos", "Depositos", "Engenharia", "Robotica", "Habitat", "Aerogel", "Livros", "Revistas", "CdsAudio",
    "EqAudio", "EqDigital", "Dvds", "Jogos", "Medicamentos", "Mobiliario", "Decorativas", "Vestuario",
    "Cosmeticos", "ModInst_G", "ModInst_E2", "ModInst_D", "ModInst_E", "ModInst_R", "ModInst_H", "Extructura",
    "Defesa", "Actividade", "MoralBas"};

// Eighteen single-row updates: 11 numbers, 5 texts and the 2 health figures. They need only two
// prepared statements, one for ValorNum and one for ValorChar. Both the bare new game and the bare
// save run it, and the caller opens the transaction.
void bareSaveRows(Bare& b) {
    const state::GameVariables& v = fixture().vars;
    const std::pair<const char*, double> nums[] = {
        {"dia", v.DiaJogo}, {"mes", v.MesJogo}, {"ano", double(v.AnoJogo)}, {"AlertaDE", v.AlertaDE},
        {"AlertaRO", v.AlertaRO}, {"AlertaBV", v.AlertaBV}, {"AlertaRA", double(v.AlertaRA)},
        {"diaDE", v.PrazoDE}, {"diaRO", v.PrazoRO}, {"diaBV", v.PrazoBV}, {"diaRA", double(v.PrazoRA)}};
    // The numbers are held as double and cut to whole ones here, so they are bound as integers.
    for (const auto& [k, n] : nums)
        b.update("UPDATE Variaveis SET ValorNum = ?1 WHERE Nome__key = ?2", {qlonglong(n), key(k)});
    const std::pair<const char*, QString> texts[] = {{"ExtractorPousado", v.ExtractorPousado}, {"Virus", v.EstadoVirus},
                                                     {"IA", v.PesquisaIA}, {"LPE", v.PesquisaLPE},
                                                     {"PE", v.ExtractorProduzido}};
    for (const auto& [k, t] : texts) b.update("UPDATE Variaveis SET ValorChar = ?1 WHERE Nome__key = ?2", {t, key(k)});
    b.update("UPDATE Variaveis SET ValorNum = ?1 WHERE Nome__key = ?2", {qlonglong(v.TotalSaude), key("TotalSaude")});
    b.update("UPDATE Variaveis SET ValorNum = ?1 WHERE Nome__key = ?2", {qlonglong(v.MediaSaude), key("MediaSaude")});
}

// Part of the save only. It writes the reserves as they stand in the variables, whereas the new
// game sets every stock to 100.
void bareReserveRows(Bare& b) {
    for (state::Reserve r : state::kReserves)
        b.update("UPDATE NaveStocks SET Stock = ?1 WHERE Nome__key = ?2",
                 {qlonglong(fixture().vars.reserve(r)), key(state::stockKey(r))});
}

// Makes 69 fixed updates, plus one for each pool row outside the morgue and one for each
// NaveStocks key. It opens no transaction itself.
void bareNewGame(Bare& b) {
    b.update("UPDATE Comandante SET Verba = ?1, TotElementos = ?2, Experiencia = ?3, Conhecimentos = ?4",
             {200000, 0, 0, 0});
    b.update("UPDATE StocksORX SET Oxigenio = ?1, Agua = ?2, Vitaminas = ?3", {0, 0, 0});
    // the pool, walked row by row, the morgue's records left alone
    std::vector<qlonglong> rows;
    // The row numbers are collected first and updated after the walk has ended, so the table does
    // not change under a running SELECT.
    sqlite3_stmt* walk = b.get("SELECT _row, Area FROM Disponiveis ORDER BY _row");
    while (sqlite3_step(walk) == SQLITE_ROW) {
        const QString area = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(walk, 1)));
        // A NULL Area reads as an empty string, which differs from the morgue's name, so that row
        // is rewritten too.
        if (area != QLatin1String("ORX - Morgue")) rows.push_back(sqlite3_column_int64(walk, 0));
    }
    sqlite3_reset(walk);
    for (qlonglong row : rows)
        b.update("UPDATE Disponiveis SET StatusA = ?1, StatusB = ?2, Area = ?3 WHERE _row = ?4",
                 {QStringLiteral("Disponivel"), QStringLiteral("Inactivo"), QStringLiteral("ORX"), row});
    for (const char* k : kNave)
        b.update("UPDATE Nave SET QuantUnid = ?1, Estado = ?2, Activo = ?3 WHERE Nome__key = ?4",
                 {1, 100, QStringLiteral("N"), key(k)});
    for (const char* k : kOrx)
        b.update("UPDATE ModulosORX SET QtMinStk = ?1, Estado = ?2, PremioAtr = ?3, PartesStk = ?4 WHERE Nome__key = ?5",
                 {0, QStringLiteral("OFF"), QStringLiteral("N"), 0, key(k)});
    for (int i = 1; i <= 10; ++i)
        b.update("UPDATE Artefactos SET NumArt = ?1 WHERE Nome__key = ?2",
                 {0, data::foldKey(QStringLiteral("Artefacto%1").arg(i))});
    // The names come from the schema's own key list, so a stock added there is written here
    // without a change.
    const data::Table& stocks = *data::findTable(u"NaveStocks");
    for (const QString& k : stocks.keys)
        b.update("UPDATE NaveStocks SET Stock = ?1 WHERE Nome__key = ?2", {100, data::foldKey(k)});
    // Builds "Astronautas = ?1, Negociantes = ?2" and so on up to ?44, which leaves ?45 for the
    // base's key. The text is the same on every pass, so get finds it already prepared.
    std::string pc = "UPDATE Plataformas SET ";
    int n = 0;
    for (const char* f : kPcFields) {
        if (n > 0) pc += ", ";
        pc += f;
        pc += " = ?" + std::to_string(++n);
    }
    pc += " WHERE Base__key = ?" + std::to_string(n + 1);
    for (const char* base : kBases) {
        // Bound by hand because update takes an initializer list, whose values must be spelled out
        // at the call, while these come from a loop over the array.
        sqlite3_stmt* s = b.get(pc);
        int i = 0;
        // Each column gets the length of its own name, 11 for Astronautas and 4 for Dvds, so all
        // six bases receive the same numbers. The loop leaves i at 44, and the key below takes 45.
        for (const char* f : kPcFields) sqlite3_bind_int(s, ++i, int(qstrlen(f)));
        const QByteArray k = key(base).toUtf8();
        sqlite3_bind_text(s, ++i, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    bareSaveRows(b);
}

// ---- the benchmarks ----------------------------------------------------------------------

void NewGame_Routines(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        if (!data::startNewGame(*f.ctx)) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("the new game failed");
            break;
        }
}

void NewGame_Bare(benchmark::State& state) {
    Fixture& f = fixture();
    // Made outside the timed loop, so the statements are prepared in the first pass only and later
    // passes just bind and step.
    Bare b(f.db->handle());
    for (auto _ : state) {
        // Without an open transaction SQLite would commit each update on its own, and the time
        // would be mostly commits.
        sqlite3_exec(f.db->handle(), "BEGIN", nullptr, nullptr, nullptr);
        bareNewGame(b);
        sqlite3_exec(f.db->handle(), "COMMIT", nullptr, nullptr, nullptr);
    }
}

void Save_Routines(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Moves the day on within 1 to 29, so 28 gives 29 and 29 gives 1. Each save therefore has
        // a changed day to write.
        f.vars.DiaJogo = double(int(f.vars.DiaJogo) % 29 + 1);
        if (!data::saveGame(*f.ctx)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

void Save_Bare(benchmark::State& state) {
    Fixture& f = fixture();
    Bare b(f.db->handle());
    for (auto _ : state) {
        // The same step as in Save_Routines, so both sides write a changed day.
        f.vars.DiaJogo = double(int(f.vars.DiaJogo) % 29 + 1);
        sqlite3_exec(f.db->handle(), "BEGIN", nullptr, nullptr, nullptr);
        bareSaveRows(b);
        bareReserveRows(b);
        sqlite3_exec(f.db->handle(), "COMMIT", nullptr, nullptr, nullptr);
    }
}

// The benchmarks run in this order on the one shared fixture, so each bare run works on the rows
// and variables its routine left.
BENCHMARK(NewGame_Routines)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewGame_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save_Routines)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save_Bare)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The prefixes and suffixes together spell the benchmark function names, such as NewGame and
    // _Routines, so renaming a function means changing them here too.
    return bench::runAndPrintRatios(argc, argv, {"NewGame", "Save"}, "_Routines", "_Bare", "game routines / bare SQLite in one transaction", 3.0);
}
