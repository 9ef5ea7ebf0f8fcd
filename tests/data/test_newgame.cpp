// The new game's rewrite of the tables: every written value against the starting content,
// the rows and fields it must leave alone, the dead who stay dead, and all-or-nothing.
#include "DbFixture.h"
#include "data/NewGame.h"
#include "data/SaveGame.h"
#include "data/SqlValue.h"
#include "data/View.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <sqlite3.h>

using namespace testing_support;

namespace {

// ---- The starting content, as the game's design gives it -------------------------------

struct NaveRow { const char* key; int quant, estado; const char* activo; const char* pesquisa; };
// A null pesquisa marks a row whose Pesquisa the new game leaves alone: playAGame sets the field
// to S everywhere, so DSM must still read S afterwards, while IA and LPExtractores must read N.
const NaveRow kNave[] = {
    {"CPU1", 1, 100, "N", nullptr}, {"CPU2", 1, 100, "N", nullptr}, {"CPU3", 1, 100, "N", nullptr},
    {"DSM", 0, 0, "N", nullptr}, {"EPS", 0, 0, "N", nullptr}, {"IA", 1, 100, "S", "N"},
    {"LPExtractores", 1, 100, "S", "N"}, {"Laser", 0, 0, "N", nullptr}, {"ModMedicina", 0, 0, "N", nullptr},
    {"ModNatureza", 0, 0, "N", nullptr}, {"ModRecriativo", 0, 0, "N", nullptr}, {"ModTreino", 0, 0, "N", nullptr},
    {"ModHP", 0, 0, "N", nullptr}, {"Laboratorio", 0, 0, "N", nullptr}, {"PS", 10, 100, "N", nullptr},
    {"Reactores", 2, 100, "N", nullptr}, {"Sondas", 0, 0, "N", nullptr}, {"SRM", 1, 100, "N", nullptr},
    {"SV1", 1, 100, "N", nullptr}, {"SV2", 1, 100, "N", nullptr}, {"SV3", 1, 100, "N", nullptr},
    {"IP", 0, 0, "N", nullptr},
};

// Holds the fields the new game rewrites in ModulosORX. PremioVal and QtMinTot are absent because
// they must survive, and are checked against the played values 45000 and 900.
struct OrxRow { const char* key; int qtMinStk; const char* estado; const char* premio; int partes; };
const OrxRow kOrx[] = {
    {"Experimental", 0, "OFF", "N", 0}, {"Geradores Energia", 0, "OFF", "N", 0}, {"Habitat", 100, "ON", "S", 1},
    {"Laboratorio", 0, "OFF", "N", 0}, {"Medico", 0, "OFF", "N", 0}, {"Paineis Solares", 0, "OFF", "N", 0},
    {"Plataformas Termicas", 0, "OFF", "N", 0}, {"Reciclagem", 0, "OFF", "N", 0}, {"Robotica", 0, "OFF", "N", 0},
    {"Suporte Alimentar", 800, "ON", "S", 1}, {"Suporte Geral", 1000, "ON", "S", 1},
};

// Rows are sought by key, so their order here does not matter. No row expects 777, the stock
// playAGame writes, so a row the rewrite skips cannot pass.
const std::pair<const char*, int> kStocks[] = {
    {"BMinerais", 100}, {"BVitaminas", 100}, {"DECosmica", 100}, {"RAgua", 100}, {"ROxigenio", 100},
    {"DVDs", 0}, {"Jogos", 0}, {"CDs Audio", 5}, {"Eq. Digital", 5}, {"Eq. Audio", 2}, {"Livros", 10},
    {"Revistas", 10}, {"Medicamentos", 5}, {"Mobiliario", 0}, {"Decorativas", 0}, {"Vestuario", 0},
    {"Cosmeticos", 0}, {"Robots Engenheiros", 0}, {"Robots Reparadores", 0}, {"Robots Cientistas", 0},
    {"Software", 0}, {"Hardware", 0}, {"Modulos", 0}, {"Componentes", 0}, {"Ferramentas", 0}, {"ModGer", 0},
    {"ModEsc", 0}, {"ModDep", 0}, {"ModEng", 0}, {"ModRob", 0}, {"ModHab", 0}, {"Aerogel", 0}, {"Upgrades", 500},
};

// The order is tied to PcField: position p here is position p in each v array. Reordering one
// without the other puts the expected values on the wrong platform.
const char* const kBases[] = {"TARSA", "JUPITER", "SATURNO", "NEPTUNO", "PLUTÃO", "PIRATA"};
// v[p] is the expected value for kBases[p]. For Astronautas, v[0] = 5 belongs to TARSA and v[3] =
// 4 to NEPTUNO.
struct PcField { const char* field; int v[6]; };
// Lists 44 fields, which is every column of Plataformas besides its key. playAGame walks the same
// table to overwrite them, so a field added here is both disturbed and checked.
const PcField kPc[] = {
    {"Astronautas", {5, 2, 1, 4, 3, 10}}, {"Negociantes", {0, 0, 0, 0, 0, 0}},
    {"Engenheiros", {12, 5, 12, 12, 10, 10}}, {"Cientistas", {3, 3, 2, 0, 2, 2}},
    {"Reparadores", {6, 6, 5, 5, 5, 5}}, {"Agua", {75, 5, 50, 25, 50, 150}}, {"Oxigenio", {75, 5, 50, 35, 50, 150}},
    {"Energia", {75, 5, 50, 55, 50, 150}}, {"Alimentos", {75, 5, 50, 2, 50, 150}},
    {"Minerais", {75, 5, 50, 75, 50, 150}}, {"Software", {26, 2, 0, 22, 65, 10}},
    {"Hardware", {5, 12, 5, 16, 12, 10}}, {"Modulos", {10, 5, 2, 8, 14, 10}},
    {"Componentes", {4, 0, 4, 0, 10, 100}}, {"Ferramentas", {100, 75, 0, 0, 15, 100}},
    {"Geradores", {20, 1, 0, 1, 0, 2}}, {"Escudos", {50, 0, 0, 0, 0, 2}}, {"Depositos", {150, 0, 1, 1, 1, 2}},
    {"Engenharia", {10, 0, 0, 0, 0, 2}}, {"Robotica", {100, 0, 0, 0, 0, 2}}, {"Habitat", {200, 1, 1, 2, 1, 2}},
    {"Aerogel", {5, 0, 8, 4, 6, 100}}, {"Livros", {250, 30, 0, 130, 0, 100}},
    {"Revistas", {400, 40, 0, 140, 0, 100}}, {"CdsAudio", {1000, 100, 0, 100, 0, 100}},
    {"EqAudio", {50, 5, 0, 2, 0, 100}}, {"EqDigital", {45, 4, 0, 3, 0, 100}}, {"Dvds", {80, 8, 0, 50, 0, 100}},
    {"Jogos", {120, 10, 0, 100, 0, 100}}, {"Medicamentos", {56, 6, 0, 60, 0, 100}},
    {"Mobiliario", {35, 5, 0, 15, 0, 100}}, {"Decorativas", {68, 8, 0, 18, 0, 100}},
    {"Vestuario", {452, 52, 0, 552, 0, 100}}, {"Cosmeticos", {136, 36, 0, 336, 0, 100}},
    {"ModInst_G", {1, 1, 1, 1, 1, 1}}, {"ModInst_E2", {1, 1, 1, 1, 1, 1}}, {"ModInst_D", {1, 1, 1, 1, 1, 1}},
    {"ModInst_E", {1, 1, 1, 1, 1, 1}}, {"ModInst_R", {1, 1, 1, 1, 1, 1}}, {"ModInst_H", {1, 1, 1, 1, 1, 1}},
    {"Extructura", {75, 75, 75, 75, 75, 75}}, {"Defesa", {75, 75, 75, 75, 75, 75}},
    {"Actividade", {75, 50, 75, 50, 75, 75}}, {"MoralBas", {75, 75, 75, 75, 75, 75}},
};

// The 18 saved variables of a new game: key, number or text.
struct VarRow { const char* key; double num; const char* text; };
// When text is set, only ValorChar is compared and num is ignored: ExtractorPousado must hold N,
// whatever its number. When text is null, ValorNum is compared, as with ano and 2005.
const VarRow kVariaveis[] = {
    {"dia", 1, nullptr}, {"mes", 1, nullptr}, {"ano", 2005, nullptr}, {"AlertaDE", 0, nullptr},
    {"AlertaRO", 0, nullptr}, {"AlertaBV", 0, nullptr}, {"AlertaRA", 0, nullptr}, {"diaDE", 0, nullptr},
    {"diaRO", 0, nullptr}, {"diaBV", 0, nullptr}, {"diaRA", 0, nullptr}, {"ExtractorPousado", 0, "N"},
    {"Virus", 0, "N"}, {"IA", 0, "N"}, {"LPE", 0, "N"}, {"PE", 0, "N"}, {"TotalSaude", 0, nullptr},
    {"MediaSaude", 0, nullptr},
};

// ---- Helpers ------------------------------------------------------------------------------

// Every row of every table, as text, in stored order: a snapshot to compare whole states.
QStringList snapshot(sqlite3* db) {
    QStringList out;
    for (const data::Table& t : data::schema()) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "SELECT * FROM " + data::quoted(t.name) + " ORDER BY " + data::kRowColumn;
        // A table that cannot be read becomes a line of its own instead of being passed over, so
        // the list differs from one taken where the table was readable. No statement exists on
        // this path, so there is nothing to finalize.
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            out << QStringLiteral("cannot read ") + t.name;
            continue;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            // The table name leads each line, so equal rows of two tables stay distinguishable and
            // a failed comparison shows where the difference lies.
            QStringList cells{t.name};
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // The type is asked before the value is read as text, since reading may convert
                // it. A blob is noted by its length only, as in blob:512, so two pictures of the
                // same size compare equal. A NULL ends up as an empty cell.
                if (sqlite3_column_type(st, i) == SQLITE_BLOB)
                    cells << QStringLiteral("blob:%1").arg(sqlite3_column_bytes(st, i));
                else
                    cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
            }
            out << cells.join(QLatin1Char('|'));
        }
        // Each statement must be finalized here, because sqlite3_close in snapshotOfFile refuses
        // to close a connection that still has open statements.
        sqlite3_finalize(st);
    }
    return out;
}

// Reads through a separate read-only SQLite connection instead of data::Database, so the killed
// program's file is judged as SQLite itself recovers it, without the game's own opening code
// running first.
QStringList snapshotOfFile(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QStringList s = snapshot(db);
    sqlite3_close(db);
    return s;
}

// Gives a row of a keyed table the values of a played game.
void edit(data::Database& db, const char* table, const char* index, const QString& key,
          std::initializer_list<std::pair<const char*, QVariant>> fields) {
    // A null index is for tables used as a single row, such as Comandante: the view edits the row
    // it stands on after opening. With an index, the row is sought by key first.
    data::View v(db, table);
    if (index) {
        QVERIFY(v.Index(index));
        QVERIFY(v.Seek("=", key));
        // Stops a misspelt key from editing some other row. A failed check returns from this
        // helper only: the test is marked as failed, but playAGame carries on with its next line.
        QVERIFY2(!v.NoMatch(), qPrintable(key));
    }
    // The fields are set between Edit and Update, so all the values of one call reach the row in a
    // single update.
    QVERIFY(v.Edit());
    for (const auto& [f, val] : fields) QVERIFY2(v.set(f, val), f);
    QVERIFY2(v.Update(), qPrintable(v.error()));
}

// A game that has been played: every row the rewrite owns holds other values, and the fields
// it must not touch hold values of their own.
void playAGame(TestGameWithDb& g) {
    data::Database& db = g.d();
    // Nome, Idade and NomeNave are here to be found unchanged later. Verba, TotElementos,
    // Experiencia and Conhecimentos are here to be replaced, Verba going from -7300 to 200000.
    edit(db, "Comandante", nullptr, {}, {{"Nome", "Rui Sardinha"}, {"Idade", 41}, {"NomeNave", "Gaivota"},
                                         {"Companhia", "Astra"}, {"Verba", -7300}, {"TotElementos", 9},
                                         {"Experiencia", 812}, {"Conhecimentos", 33}});
    edit(db, "StocksORX", nullptr, {}, {{"Oxigenio", 48}, {"Agua", 91}, {"Vitaminas", 12}});
    // QuantUnid 7, Estado 13 and Activo X occur in no row of kNave, so any that remain show a
    // missed write. TipoID and UnidRequeridas must keep the values given here.
    for (const NaveRow& n : kNave)
        edit(db, "Nave", "IndPesquisa", n.key, {{"QuantUnid", 7}, {"Estado", 13}, {"Activo", "X"},
                                                {"Pesquisa", "S"}, {"TipoID", "Modulos"}, {"UnidRequeridas", 4}});
    for (const OrxRow& m : kOrx)
        edit(db, "ModulosORX", "IndMods", m.key, {{"QtMinStk", 321}, {"Estado", "ON"}, {"PremioAtr", "S"},
                                                  {"PartesStk", 1}, {"PremioVal", 45000}, {"QtMinTot", 900}});
    // NumArt must return to 0 on all ten rows, while Descreve must keep its text, including the
    // accented letter.
    for (int i = 1; i <= 10; ++i)
        edit(db, "Artefactos", "IndArt", QStringLiteral("Artefacto%1").arg(i), {{"NumArt", i}, {"Descreve", "peça"}});
    for (const auto& [key, stock] : kStocks) edit(db, "NaveStocks", "IndStock", key, {{"Stock", 777}});
    for (const char* base : kBases) {
        data::View v(db, "Plataformas");
        QVERIFY(v.Index("IndPC"));
        QVERIFY(v.Seek("=", QString::fromUtf8(base)));
        QVERIFY(!v.NoMatch());
        QVERIFY(v.Edit());
        for (const PcField& f : kPc) QVERIFY(v.set(f.field, 3));
        QVERIFY(v.Update());
    }
    // Moves the whole existing pool aboard. Saude 61 serves as a mark that the new game must not
    // erase. The people inserted further down come after this loop and so keep their own values.
    data::View disp(db, "Disponiveis");
    QVERIFY(disp.MoveFirst());
    while (!disp.Eof()) {
        QVERIFY(disp.Edit());
        QVERIFY(disp.set("StatusA", "Contratado"));
        QVERIFY(disp.set("Area", "a Bordo"));
        QVERIFY(disp.set("Saude", 61));
        QVERIFY(disp.Update());
        QVERIFY(disp.MoveNext());
    }
    // a member hired from the pool who died aboard: his own row says so, and stays "a Bordo"
    edit(db, "Disponiveis", "IndNomDisp", "Karim Haddad", {{"StatusA", "Falecido"}});
    // the people the last game added to the pool: a rescued man, two dead crew members
    g.insert("Disponiveis", {{"Nome", "Tomas Resgatado"}, {"StatusA", "Disponivel"}, {"StatusB", "Resgatado"},
                             {"Area", "ORX"}, {"Saude", 40}, {"Valor", 1200}});
    // Unlike Karim Haddad, who only has StatusA Falecido, these two also carry the profession
    // Confidencial and the area ORX - Morgue. He must become available again; they must stay
    // exactly as they are.
    g.insert("Disponiveis", {{"Nome", "Ana Falecida"}, {"Profissao", "Confidencial"}, {"StatusA", "Falecido"},
                             {"StatusB", "Inactivo"}, {"Area", "ORX - Morgue"}, {"Saude", 0}});
    g.insert("Disponiveis", {{"Nome", "Luis Morto"}, {"Profissao", "Confidencial"}, {"StatusA", "Falecido"},
                             {"StatusB", "Inactivo"}, {"Area", "ORX - Morgue"}, {"Saude", 0}});
    // These two crew rows and the record below belong to tables the new game must not touch; the
    // test later expects two crew members and 999 points.
    g.insert("Contratados", crewRow("Rui Sardinha", "Comandante", "Ponte Comando"));
    g.insert("Contratados", crewRow("Vera Piloto", "Piloto", "Ponte de Comando [Navegação]", 37));
    g.insert("Recordes", {{"Lugar", "4ª Posição"}, {"Nome", "Outro"}, {"TotPontos", 999}});
    QVERIFY(data::GravaTabVariaveis(*g.ctx));
}

}  // namespace

// Each test builds its own TestGameWithDb, fills it through playAGame and then calls startNewGame,
// so no test depends on another's file. The first checks field by field against the tables above;
// the others compare whole states through snapshot, which also catches changes nobody thought to
// list.
class TestNewGame : public QObject {
    Q_OBJECT

private slots:
    // Every value the three rewrites write, against the starting content, and the fields and
    // tables they must leave alone.
    void writesTheStartingContent() {
        TestGameWithDb g;
        playAGame(g);
        // Set after playAGame and then saved, so the game in memory is also away from its starting
        // values: the two levels must go from 3 and -4 to 100.
        g.vars.DiaJogo = 17;
        g.vars.NivelEnergia = 3;
        g.vars.NivelOxigenio = -4;
        QVERIFY(data::saveGame(*g.ctx));
        // Counted before the new game and including the three people playAGame added, so that any
        // row added or removed by the rewrite shows.
        const int dispRows = data::View(g.d(), "Disponiveis").RecordCount();

        QVERIFY(data::startNewGame(*g.ctx));
        // A new game that succeeds must not show the player any message.
        QVERIFY(g.messages.shown.empty());
        data::Database& db = g.d();

        data::View cmd(db, "Comandante");
        QCOMPARE(cmd.getInt("Verba"), 200000);
        QCOMPARE(cmd.getInt("TotElementos"), 0);
        QCOMPARE(cmd.getInt("Experiencia"), 0);
        QCOMPARE(cmd.getInt("Conhecimentos"), 0);
        QCOMPARE(cmd.getText("Nome"), QStringLiteral("Rui Sardinha"));  // the enrolment's, untouched
        QCOMPARE(cmd.getInt("Idade"), 41);
        QCOMPARE(cmd.getText("NomeNave"), QStringLiteral("Gaivota"));

        data::View orx(db, "StocksORX");
        QCOMPARE(orx.getInt("Oxigenio") + orx.getInt("Agua") + orx.getInt("Vitaminas"), 0);

        data::View nave(db, "Nave");
        QVERIFY(nave.Index("IndPesquisa"));
        for (const NaveRow& n : kNave) {
            QVERIFY(nave.Seek("=", n.key));
            QVERIFY(!nave.NoMatch());
            QCOMPARE(nave.getInt("QuantUnid"), n.quant);
            QCOMPARE(nave.getInt("Estado"), n.estado);
            QCOMPARE(nave.getText("Activo"), QString(n.activo));
            // A null in the table stands for the S that playAGame wrote, so this line checks both
            // the rewritten rows and the untouched ones.
            QCOMPARE(nave.getText("Pesquisa"), QString(n.pesquisa ? n.pesquisa : "S"));
            QCOMPARE(nave.getText("TipoID"), QStringLiteral("Modulos"));
            QCOMPARE(nave.getInt("UnidRequeridas"), 4);
        }

        data::View mods(db, "ModulosORX");
        QVERIFY(mods.Index("IndMods"));
        for (const OrxRow& m : kOrx) {
            QVERIFY(mods.Seek("=", m.key));
            QCOMPARE(mods.getInt("QtMinStk"), m.qtMinStk);
            QCOMPARE(mods.getText("Estado"), QString(m.estado));
            QCOMPARE(mods.getText("PremioAtr"), QString(m.premio));
            QCOMPARE(mods.getInt("PartesStk"), m.partes);
            QCOMPARE(mods.getInt("PremioVal"), 45000);
            QCOMPARE(mods.getInt("QtMinTot"), 900);
        }

        data::View art(db, "Artefactos");
        QVERIFY(art.Index("IndArt"));
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(art.Seek("=", QStringLiteral("Artefacto%1").arg(i)));
            QCOMPARE(art.getInt("NumArt"), 0);
            QCOMPARE(art.getText("Descreve"), QStringLiteral("peça"));
        }

        data::View stk(db, "NaveStocks");
        QVERIFY(stk.Index("IndStock"));
        for (const auto& [key, stock] : kStocks) {
            QVERIFY(stk.Seek("=", key));
            // Uses QVERIFY2 with the key so that a failure names the stock row, which a plain
            // comparison inside the loop would not.
            QVERIFY2(stk.getInt("Stock") == stock, key);
        }
        // The levels in memory must match the refilled cargo without a reload. NivelOxigenio is
        // compared as int16_t because QCOMPARE wants both sides of the same type.
        QCOMPARE(g.vars.NivelMinerais, 100.0);
        QCOMPARE(g.vars.NivelVitaminas, 100.0);
        QCOMPARE(g.vars.NivelEnergia, 100.0);
        QCOMPARE(g.vars.NivelAgua, 100.0);
        QCOMPARE(g.vars.NivelOxigenio, int16_t(100));

        data::View pc(db, "Plataformas");
        QVERIFY(pc.Index("IndPC"));
        for (int p = 0; p < 6; ++p) {
            // The name goes through fromUtf8 because PLUTÃO is not plain ASCII and must match the
            // stored key.
            QVERIFY(pc.Seek("=", QString::fromUtf8(kBases[p])));
            QVERIFY(!pc.NoMatch());
            for (const PcField& f : kPc)
                QVERIFY2(pc.getInt(f.field) == f.v[p], qPrintable(QString("%1 %2").arg(kBases[p], f.field)));
        }

        data::View vars(db, "Variaveis");
        QVERIFY(vars.Index("IndVar"));
        for (const VarRow& v : kVariaveis) {
            QVERIFY(vars.Seek("=", v.key));
            if (v.text) QCOMPARE(vars.getText("ValorChar"), QString(v.text));
            else QVERIFY2(vars.getNumber("ValorNum") == v.num, v.key);
        }

        // the pool: same rows; everyone available at the station again, the hired member who
        // died aboard too; only the morgue's own records stay there
        data::View disp(db, "Disponiveis");
        QCOMPARE(disp.RecordCount(), dispRows);
        QVERIFY(disp.Index("IndNomDisp"));
        for (QString dead : {"Ana Falecida", "Luis Morto"}) {
            QVERIFY(disp.Seek("=", dead));
            QCOMPARE(disp.getText("StatusA"), QStringLiteral("Falecido"));
            QCOMPARE(disp.getText("StatusB"), QStringLiteral("Inactivo"));
            QCOMPARE(disp.getText("Area"), QStringLiteral("ORX - Morgue"));
        }
        QVERIFY(disp.Seek("=", QStringLiteral("Karim Haddad")));
        QCOMPARE(disp.getText("StatusA"), QStringLiteral("Disponivel"));
        QCOMPARE(disp.getText("Area"), QStringLiteral("ORX"));
        // The seek above left the view on one person. The loop below has no MoveFirst and relies
        // on this call to put the view back on the first row; the count at the end guards against
        // rows passed over.
        QVERIFY(disp.Refresh());
        int living = 0;
        for (; !disp.Eof(); disp.MoveNext()) {
            if (disp.getText("Profissao") == QLatin1String("Confidencial")) continue;
            ++living;
            QCOMPARE(disp.getText("StatusA"), QStringLiteral("Disponivel"));
            QCOMPARE(disp.getText("StatusB"), QStringLiteral("Inactivo"));
            QCOMPARE(disp.getText("Area"), QStringLiteral("ORX"));
            // Health is not reset: those in the pool when the game was played keep 61. Tomas
            // Resgatado is excepted because he was inserted with 40.
            QVERIFY(disp.getInt("Saude") == 61 || disp.getText("Nome") == QLatin1String("Tomas Resgatado"));
        }
        // The two subtracted are Ana Falecida and Luis Morto, the only Confidencial records. This
        // also proves that the loop saw the whole pool.
        QCOMPARE(living, dispRows - 2);

        // the crew and the records are not the new game's
        QCOMPARE(data::View(db, "Contratados").RecordCount(), 2);
        data::View rec(db, "Recordes");
        QVERIFY(rec.Index("IndLugar"));
        QVERIFY(rec.Seek("=", QStringLiteral("4ª Posição")));
        QCOMPARE(rec.getInt("TotPontos"), 999);
    }

    // A second new game gives the very same state, and a continue after a new game that was
    // never saved finds the new game's calendar, not the last game's.
    void repeatsAndContinuesClean() {
        TestGameWithDb g;
        playAGame(g);
        // Every value set here differs from the one expected at the end, so anything left over
        // from the last game would be visible: day 22 against 1, for instance, or PrazoBV 31
        // against 0.
        g.vars.DiaJogo = 22;
        g.vars.MesJogo = 7;
        g.vars.AnoJogo = 2007;
        g.vars.AlertaBV = 1;
        g.vars.PrazoBV = 31;
        g.vars.PesquisaIA = "S";
        QVERIFY(data::saveGame(*g.ctx));

        QVERIFY(data::startNewGame(*g.ctx));
        const QStringList once = snapshot(g.d().handle());
        QVERIFY(data::startNewGame(*g.ctx));
        // Compares rows in stored order across every table, so a second run may neither add rows
        // nor build on the results of the first.
        QCOMPARE(snapshot(g.d().handle()), once);

        // Fresh variables replace those in memory, so nothing of the played game can reach the
        // checks below that way. No saveGame is called after the new game, which means the tables
        // must already hold its calendar.
        state::GameVariables later;  // a later run of the program
        g.ctx->vars = later;
        g.vars.continueGame();
        QVERIFY(data::ConsultaTabVariaveis(*g.ctx));
        QVERIFY(data::ConsultaTabACNave(*g.ctx));
        QCOMPARE(g.vars.DiaJogo, 1.0);
        QCOMPARE(g.vars.MesJogo, 1.0);
        QCOMPARE(g.vars.AnoJogo, int16_t(2005));
        QCOMPARE(g.vars.AlertaBV, 0.0);
        QCOMPARE(g.vars.PrazoBV, 0.0);
        QCOMPARE(g.vars.PesquisaIA, QStringLiteral("N"));
        QCOMPARE(g.vars.NivelAgua, 100.0);
    }

    // A row the rewrite relies on is missing: the new game is refused and nothing changes,
    // the reserve variables included.
    void failsWhole() {
        TestGameWithDb g;
        playAGame(g);
        // Differs from the 100 that a successful new game sets, so a level changed before the
        // refusal would show.
        g.vars.NivelAgua = 12;
        // By the step names in killedMidway_data, the platforms come after the game tables and the
        // cargo. The refusal therefore has to undo writes already made, not just decline to start.
        QVERIFY(g.d().exec("DELETE FROM Plataformas WHERE Base = 'PIRATA'"));
        g.d().wrote();
        // Taken after the deletion, so the missing platform is part of the state that must be
        // preserved.
        const QStringList before = snapshot(g.d().handle());
        QVERIFY(!data::startNewGame(*g.ctx));
        QCOMPARE(snapshot(g.d().handle()), before);
        QCOMPARE(g.vars.NivelAgua, 12.0);
    }

    // A program killed in the middle of a new game leaves the previous game whole; killed
    // right after, the new one whole.
    void killedMidway_data() {
        // Steps 1 to 4 are the numbers startNewGame hands to its callback; novoJogoParado itself
        // reports step 5 once the call has returned. The number travels to the child on its
        // command line.
        QTest::addColumn<int>("step");
        QTest::newRow("after the game tables") << 1;
        QTest::newRow("after the cargo") << 2;
        QTest::newRow("after the platforms") << 3;
        QTest::newRow("after the saved variables") << 4;
        QTest::newRow("after the commit") << 5;
    }
    void killedMidway() {
        QFETCH(int, step);
        // This game runs to its end and supplies both expected states, old and fresh. The second
        // game, h, is the one whose file the child is killed on.
        TestGameWithDb g;
        playAGame(g);
        const QStringList old = snapshot(g.d().handle());
        QVERIFY(data::startNewGame(*g.ctx));
        const QStringList fresh = snapshot(g.d().handle());
        // If the two states were equal, the final comparison could not tell a kept game from a new
        // one.
        QVERIFY(old != fresh);
        // back to the played game, for the killed run
        TestGameWithDb h;
        playAGame(h);
        // playAGame must be repeatable for this test: the states recorded from g are used to judge
        // the file of h.
        QCOMPARE(snapshot(h.d().handle()), old);
        const QString path = gameDatabasePath(h.folder.path());
        const QString marker = QDir(h.folder.path()).filePath("parou");
        // Closes the parent's connection so that the child works on the file alone, then clears
        // the context's pointer, which would otherwise point to a destroyed database.
        h.db.reset();
        h.ctx->db = nullptr;

        QProcess child;
        // The test program starts itself again; main recognises the option and runs novoJogoParado
        // instead of the tests.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--novo-jogo-parado"), path, QString::number(step), marker});
        QVERIFY(child.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // Looks for the marker every 5 ms and gives up after 20 seconds. The kill must not come
        // before the marker exists, or the child might not have reached the step under test.
        while (!QFile::exists(marker) && waited.elapsed() < 20000 && child.state() == QProcess::Running)
            QThread::msleep(5);
        QVERIFY2(QFile::exists(marker), child.readAllStandardError().constData());
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        // CrashExit confirms that the signal ended the child. SIGKILL cannot be caught, so no
        // destructor or rollback of the child ran and SQLite has to recover from the files alone.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QStringList after = snapshotOfFile(path);
        // Only a kill after the commit may leave the new game. At step 3, for example, three
        // groups of tables have been written, yet the file must read exactly as the played game.
        QCOMPARE(after, step == 5 ? fresh : old);
    }
};

// The killed program: a new game on the file that stops for good at the given step.
static int novoJogoParado(const QString& path, int step, const QString& marker) {
    // Exit codes tell the failures apart: 2 when the file does not open, 3 when the new game is
    // refused. The reason for a failed opening goes to the error stream, which the parent prints
    // if no marker appears.
    QString why;
    auto db = data::Database::open(path, &why);
    if (!db) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 2;
    }
    TestGame g;
    // The context only borrows the database. db is declared before g and is therefore destroyed
    // after it.
    g.ctx->db = db.get();
    // Runs inside startNewGame at each step and returns at once unless the step is the wanted one.
    // There it creates the marker and sleeps without end, so for steps 1 to 4 the new game stays
    // unfinished until the kill.
    auto stop = [&](int n) {
        if (n != step) return;
        QFile f(marker);
        f.open(QIODevice::WriteOnly);
        f.close();
        for (;;) QThread::sleep(60);
    };
    if (!data::startNewGame(*g.ctx, stop)) return 3;
    // Reached only after startNewGame has reported success, which makes this the case after the
    // commit.
    stop(5);
    return 0;
}

// Written out instead of using QTEST_MAIN because the program has two roles. The child's option
// must be handled before qExec, which would take the arguments as its own.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--novo-jogo-parado")
        return novoJogoParado(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]));
    TestNewGame t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_newgame.moc"
