// The content of the database file the build installs: every row the game seeks without a test,
// the values a new game starts from, messages that say what their order asks, a crew that can be
// hired for every post, and pictures on every row. The expected keys and figures are written out
// here as the game's rules give them, so a slip in the content files shows up as a difference.
#include "DbFixture.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <sqlite3.h>

namespace {

using Row = QVariantMap;

// A read-only look at the copied file with plain SQLite, independent of the game's views.
class File {
public:
    // SQLite usually hands back a handle even when opening fails, so that handle is closed and
    // cleared here and isOpen() can report the failure by a null test. The read-only flag also
    // means that a missing file is an error and is not created empty.
    explicit File(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    // After a failed open db_ is null, which sqlite3_close accepts as a no-op. The close needs
    // every statement to be finalized first, and rows() sees to that before it returns.
    ~File() { sqlite3_close(db_); }
    bool isOpen() const { return db_ != nullptr; }

    // Every row of a table in stored order, columns by name.
    QList<Row> rows(const QString& table) const
    {
        // The list stays empty if the query can't be prepared, for example when the table doesn't
        // exist, so callers notice a misspelt table through their row counts or key lookups.
        QList<Row> out;
        sqlite3_stmt* st = nullptr;
        // SQL can't bind a table name as a parameter, so it is joined into the text inside double
        // quotes. The names passed in are literals from this test. Sorting by _row gives the
        // stored order that everyFixedKeyIsThere compares.
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY _row";
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr) != SQLITE_OK) return out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Row r;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const QString name = QString::fromUtf8(sqlite3_column_name(st, i));
                // SQLite types belong to each value and not to the column, so the switch asks for
                // every cell again. The resulting QVariant type keeps that knowledge: a LongLong
                // can only come from a cell stored as an integer, which some tests below check
                // with typeId().
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: r[name] = qlonglong(sqlite3_column_int64(st, i)); break;
                case SQLITE_TEXT: r[name] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))); break;
                case SQLITE_BLOB:
                    // The pointer from SQLite is valid only until the next step, so QByteArray
                    // takes its own copy. The explicit length keeps zero bytes inside a picture
                    // from cutting it short.
                    r[name] = QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
                    break;
                // NULL and floating-point cells both end up here as an invalid QVariant, which
                // later reads as 0 or as an empty string.
                default: r[name] = QVariant(); break;
                }
            }
            out << r;
        }
        sqlite3_finalize(st);
        return out;
    }

    // Rows keyed by one column.
    std::map<QString, Row> byKey(const QString& table, const QString& key) const
    {
        // The map is sorted by key, so the stored order is lost; use rows() where order matters.
        // Tests look keys up with at(), which throws std::out_of_range for a missing key instead
        // of returning an empty row.
        std::map<QString, Row> out;
        // If two rows share a key the later one replaces the earlier, so a duplicate can't be seen
        // through this map. everyFixedKeyIsThere counts the keys on the plain row list for that
        // reason.
        for (const Row& r : rows(table)) out[r.value(key).toString()] = r;
        return out;
    }

private:
    // Owned by this object and closed in the destructor; null when the open failed.
    sqlite3* db_ = nullptr;
};

// Decodes the literals as UTF-8, so that keys with accents such as "PLUTÃO" equal the text that
// rows() decodes from the database in the same way.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items) out << QString::fromUtf8(s);
    return out;
}

// The fixed keys of each table, in the order the game writes or lists them.
struct Keys {
    const char* table;
    // The column whose text is searched for the keys.
    const char* column;
    // For four of the tables the order of this list is checked too, so sorting or regrouping it
    // can break everyFixedKeyIsThere.
    QStringList keys;
    int exactRows;  // -1: at least the keys
};

// These 32 names must be the first 32 rows of Disponiveis, in this order. The tests on posts and
// on hiring costs look only at these names, so any further row in the table doesn't count towards
// them.
const QStringList kCandidates = list({
    "Karim Haddad", "Gaspar Meireles", "Daniela Rebelo", "Marta Quintela", "Helga Strand", "Teodoro Salgado",
    "Edgar Vlahos", "Wei Haotian", "Brent Holloway", "Elias Monforte", "Teresa Godinho", "Nadine Carrel",
    "Artur Cabral", "Silvio Brandao", "Rosana Fonseca", "Kenji Arakawa", "Yolanda Tomaz", "Tiago Pacheco",
    "Judite Montemor", "Dmitri Volkan", "Amadeu Falcao", "Kiara Lindqvist", "Megan Whitlock", "Hao Mingyu",
    "Leopoldo Antunes", "Paloma Echeverri", "Dieter Haussmann", "Lupita Ocampo", "Ignacio Belmonte", "Vasco Barreto",
    "Sabrina Mourao", "Ettore Rinaldi"});

// Expected in GenteSos after its three fixed entries, in any order. Four of these names also have
// to appear in the messages checked by messagesSayWhatTheirOrderAsks, so a renamed specialist must
// be changed there as well.
const QStringList kSpecialists = list({
    "Duarte Lemos", "Olinda Ribas", "Heitor Caldas", "Marisa Ferraz", "Sofia Arrais", "Beatriz Moura",
    "Rodrigo Sampaio", "Telma Rosado", "Bruno Maltez", "Natan Queiroga", "Ursula Mendes", "Vanda Pimentel",
    "Otavio Barcelos", "Greta Nunes", "Henrik Wolter", "Odette Fabre", "Iracema Quental", "Ramiro Ibarra"});

// Every name in kCandidates must have one of these professions. "Navegador" is not among them
// although two posts below accept it, so those posts have to be covered through another profession
// they take.
const QStringList kTrainingProfessions = list({
    "Piloto", "Co-Piloto", "Eng. Sistemas", "Eng. Naval", "Cientista", "Medicina", "Eng. Sis. Comunicação",
    "Bacteriologista", "AstroFisica", "Eng. Quimico", "Geologo", "Fisiopsicologista", "Fisioterapeuta", "Eng. Agronomo",
    "Arqueologa", "Professor"});

// Builds the whole table anew on each call and returns it by value. A caller that loops over the
// result directly keeps it alive for the length of the loop.
QList<Keys> fixedKeys()
{
    // The references "1" to "20" are kept as text because the stored key is turned into text
    // before the comparison, so it makes no difference whether the column holds integers or
    // strings.
    QStringList refs;
    for (int i = 1; i <= 20; ++i) refs << QString::number(i);
    QStringList artefacts;
    // Counted upwards, so Artefacto10 comes last. An alphabetical sort would put it right after
    // Artefacto1 and fail the check of the stored order.
    for (int i = 1; i <= 10; ++i) artefacts << QStringLiteral("Artefacto%1").arg(i);
    return {
        {"Nave", "Nome", list({"CPU1", "CPU2", "CPU3", "DSM", "EPS", "IA", "LPExtractores", "Laser", "ModMedicina",
                               "ModNatureza", "ModRecriativo", "ModTreino", "ModHP", "Laboratorio", "PS", "Reactores",
                               "Sondas", "SRM", "SV1", "SV2", "SV3", "IP"}), 22},
        {"NaveStocks", "Nome", list({"BMinerais", "BVitaminas", "DECosmica", "RAgua", "ROxigenio", "DVDs", "Jogos",
                                     "CDs Audio", "Eq. Digital", "Eq. Audio", "Livros", "Revistas", "Medicamentos",
                                     "Mobiliario", "Decorativas", "Vestuario", "Cosmeticos", "Robots Engenheiros",
                                     "Robots Reparadores", "Robots Cientistas", "Software", "Hardware", "Modulos",
                                     "Componentes", "Ferramentas", "ModGer", "ModEsc", "ModDep", "ModEng", "ModRob",
                                     "ModHab", "Aerogel", "Upgrades"}), 33},
        {"Plataformas", "Base", list({"TARSA", "JUPITER", "SATURNO", "NEPTUNO", "PLUTÃO", "PIRATA"}), 6},
        {"ModulosORX", "Nome", list({"Experimental", "Geradores Energia", "Habitat", "Laboratorio", "Medico",
                                     "Paineis Solares", "Plataformas Termicas", "Reciclagem", "Robotica",
                                     "Suporte Alimentar", "Suporte Geral"}), 11},
        {"Artefactos", "Nome", artefacts, 10},
        {"Variaveis", "Nome", list({"dia", "mes", "ano", "AlertaDE", "AlertaRO", "AlertaBV", "AlertaRA", "diaDE", "diaRO",
                                    "diaBV", "diaRA", "ExtractorPousado", "Virus", "IA", "LPE", "PE", "TotalSaude",
                                    "MediaSaude"}), 18},
        {"Recordes", "Lugar", list({"1ª Posição", "2ª Posição", "3ª Posição"}), 3},
        {"GenteSos", "Nome", list({"Androide", "Androide2", "LugardoMorto"}) + kSpecialists, -1},
        {"Sondas", "Nome", list({"SOL", "TERRA", "LUA", "JUPITER", "SATURNO", "TARSA", "VENUS", "URANO", "PLUTÃO",
                                 "NEPTUNO", "MERCURIO"}), -1},
        {"InfoCosmo", "Ref", refs, -1},
        {"Contactos", "Nome", list({"Satelite Z5", "Melhoramentos", "Melhoramentos - Missão mal sucedida",
                                    "Melhoramentos - Missão bem sucedida", "Reforço na Defesa", "Projecto Musical",
                                    "Financiamento em Plutão", "Reportagem", "Construção de Módulos", "Via Jupiter",
                                    "Via Jupiter - Missão bem sucedida", "Via Jupiter - Missão mal sucedida"}), -1},
        {"ImagensCamera", "Nome", list({"CameraORX", "CameraORX2", "CameraSatelite", "CameraJupiter", "CameraTarsa",
                                        "CameraMercurio", "CameraNeptuno", "CameraPlutao", "CameraSaturno", "CameraSol",
                                        "CameraTerra", "CameraUrano", "CameraVenus"}), -1},
        {"Disponiveis", "Nome", kCandidates, -1},
    };
}

// Gives back "ok" only if the shell ran and printed just that. Every other outcome gives a text
// that differs, so the caller's single comparison fails and shows the reason.
QString shellIntegrity(const QString& path)
{
    // A machine without the sqlite3 program on its path fails the test with this text; the test is
    // not skipped.
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) return QStringLiteral("no sqlite3 shell");
    QProcess p;
    p.start(shell, {path, QStringLiteral("PRAGMA integrity_check")});
    // This is false after 30 seconds and also when the process could not be started at all.
    if (!p.waitForFinished(30000)) return QStringLiteral("shell did not finish");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError()).trimmed();
}

// The newline after each column keeps a searched word from matching across the end of one column
// and the start of the next.
QString textOf(const Row& r, std::initializer_list<const char*> columns)
{
    QString all;
    for (const char* c : columns) all += r.value(QString::fromLatin1(c)).toString() + QLatin1Char('\n');
    return all;
}

}  // namespace

// Qt Test runs initTestCase first and then the other slots in the order they are declared. They
// share one copied database, opened read-only through file_, so no slot can change through it what
// a later one sees.
class TestInstalledContent : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    // Declared after folder_ so that it is destroyed first: the database is closed before the
    // temporary folder that holds it is removed.
    std::unique_ptr<File> file_;
    // Valid only once initTestCase has created file_. When that slot fails, Qt Test skips the
    // remaining test functions, so they never reach a null pointer here.
    const File& f() const { return *file_; }

private slots:
    void initTestCase();
    void stockShellFindsTheFileSound();
    void everyFixedKeyIsThere();
    void newGameValuesAreInstalled();
    void messagesSayWhatTheirOrderAsks();
    void planetLibraryHoldsTheSatelliteClues();
    void candidatesCoverEveryPost();
    void firstCrewIsAffordable();
    void shipAndStationFigures();
    void cosmosThemesAreFileNames();
    void recordsCanBeBeaten();
    void everyRowHasADrawnPicture();
    void peopleLookDifferent();
};

// Works on a copy in a temporary folder, which leaves the installed file untouched. The order
// matters: the installed file must exist before it is copied, and the copy must exist before File
// opens it, since a read-only open doesn't create one.
void TestInstalledContent::initTestCase()
{
    QVERIFY2(testing_support::installedDatabaseExists(), "the build writes the installed file before the tests");
    QVERIFY(testing_support::copyInstalledDatabase(folder_.path()));
    file_ = std::make_unique<File>(testing_support::gameDatabasePath(folder_.path()));
    QVERIFY(file_->isOpen());
}

// The shell is a second process on the same copy that file_ holds open. Both only read, so neither
// locks the other out.
void TestInstalledContent::stockShellFindsTheFileSound()
{
    QCOMPARE(shellIntegrity(testing_support::gameDatabasePath(folder_.path())), QStringLiteral("ok"));
}

// Goes over the key table twice: first for presence, uniqueness and row counts in every table,
// then for the stored order in the four tables where it matters.
void TestInstalledContent::everyFixedKeyIsThere()
{
    for (const Keys& k : fixedKeys()) {
        const QString table = QString::fromLatin1(k.table), column = QString::fromLatin1(k.column);
        const QList<Row> rows = f().rows(table);
        QStringList have;
        for (const Row& r : rows) have << r.value(column).toString();
        // Exactly one match is required, so a duplicated key fails just as a missing one does.
        for (const QString& key : k.keys) QVERIFY2(have.count(key) == 1, qPrintable(table + ": " + key));
        // Where the count is fixed, all keys present once and an equal number of rows together
        // mean that the table has no other row.
        if (k.exactRows >= 0) QCOMPARE(int(rows.size()), k.exactRows);
    }
    // The tables the game writes in a given order hold their rows in that order.
    for (const Keys& k : fixedKeys()) {
        const QString table = QString::fromLatin1(k.table);
        // Only these four tables have their order checked; the order in the other key lists is
        // free.
        if (table != QLatin1String("NaveStocks") && table != QLatin1String("Variaveis") &&
            table != QLatin1String("Artefactos") && table != QLatin1String("Disponiveis"))
            continue;
        QStringList have;
        for (const Row& r : f().rows(table)) have << r.value(QString::fromLatin1(k.column)).toString();
        // Only the leading rows are compared, so Disponiveis may hold more people after the 32
        // listed. A table with fewer rows than keys yields a shorter list and fails.
        QCOMPARE(have.mid(0, k.keys.size()), k.keys);
    }
    QCOMPARE(f().rows(QStringLiteral("Comandante")).size(), 1);
    QCOMPARE(f().rows(QStringLiteral("StocksORX")).size(), 1);
    // A new game starts without a crew, so the table of hired people must be installed empty.
    QCOMPARE(f().rows(QStringLiteral("Contratados")).size(), 0);
    // Two frames are the least that everyRowHasADrawnPicture needs, as it compares the first with
    // the second.
    QVERIFY(f().rows(QStringLiteral("Orbital1")).size() >= 2);
}

void TestInstalledContent::newGameValuesAreInstalled()
{
    // value(0) gives an empty row if the table is empty, instead of failing on the index. The
    // funds would then read 0 and the comparison with 200000 would fail.
    const Row cmd = f().rows(QStringLiteral("Comandante")).value(0);
    QCOMPARE(cmd.value("Verba").toLongLong(), 200000);
    for (const char* c : {"Experiencia", "Conhecimentos", "TotElementos"}) QCOMPARE(cmd.value(c).toLongLong(), 0);
    // An empty row would read 0 in all three columns, just like the expected values. That the
    // table really has its one row is settled in everyFixedKeyIsThere.
    const Row orx = f().rows(QStringLiteral("StocksORX")).value(0);
    for (const char* c : {"Oxigenio", "Agua", "Vitaminas"}) QCOMPARE(orx.value(c).toLongLong(), 0);

    // The starting ship: units, condition, switched on.
    const std::map<QString, Row> nave = f().byKey(QStringLiteral("Nave"), QStringLiteral("Nome"));
    struct ModuleStart { const char* key; int units, estado; const char* activo; };
    // All 22 keys of Nave are listed. A module with no units has condition 0 and is off, and one
    // with units has condition 100. Only IA and LPExtractores start switched on.
    const ModuleStart ship[] = {
        {"CPU1", 1, 100, "N"}, {"CPU2", 1, 100, "N"}, {"CPU3", 1, 100, "N"}, {"DSM", 0, 0, "N"}, {"EPS", 0, 0, "N"},
        {"IA", 1, 100, "S"}, {"LPExtractores", 1, 100, "S"}, {"Laser", 0, 0, "N"}, {"ModMedicina", 0, 0, "N"},
        {"ModNatureza", 0, 0, "N"}, {"ModRecriativo", 0, 0, "N"}, {"ModTreino", 0, 0, "N"}, {"ModHP", 0, 0, "N"},
        {"Laboratorio", 0, 0, "N"}, {"PS", 10, 100, "N"}, {"Reactores", 2, 100, "N"}, {"Sondas", 0, 0, "N"},
        {"SRM", 1, 100, "N"}, {"SV1", 1, 100, "N"}, {"SV2", 1, 100, "N"}, {"SV3", 1, 100, "N"}, {"IP", 0, 0, "N"}};
    for (const ModuleStart& m : ship) {
        const Row& r = nave.at(QString::fromLatin1(m.key));
        QCOMPARE(r.value("QuantUnid").toInt(), m.units);
        QCOMPARE(r.value("Estado").toInt(), m.estado);
        QCOMPARE(r.value("Activo").toString(), QString::fromLatin1(m.activo));
    }

    // The cargo: 100 of each reserve, 37 goods, a hold of 500.
    const std::map<QString, Row> stocks = f().byKey(QStringLiteral("NaveStocks"), QStringLiteral("Nome"));
    // These twelve rows are checked one by one. The other 21 rows of the table are covered only by
    // the total below.
    const std::pair<const char*, int> cargo[] = {{"BMinerais", 100}, {"BVitaminas", 100}, {"DECosmica", 100}, {"RAgua", 100},
                                                 {"ROxigenio", 100}, {"CDs Audio", 5}, {"Eq. Digital", 5}, {"Eq. Audio", 2},
                                                 {"Livros", 10}, {"Revistas", 10}, {"Medicamentos", 5}, {"Upgrades", 500}};
    int total = 0;
    // Sums every row of the table and not just the listed ones, so that stock in an unexpected
    // place changes the total.
    for (const auto& [k, r] : stocks) total += r.value("Stock").toInt();
    for (const auto& [key, stock] : cargo) QCOMPARE(stocks.at(QString::fromUtf8(key)).value("Stock").toInt(), stock);
    // 500 of reserves, 37 goods (5 + 5 + 2 + 10 + 10 + 5) and 500 Upgrades make 1037. The listed
    // rows already add up to that, so the unlisted ones must add up to 0. Changing a starting
    // stock means changing both the list and this sum.
    QCOMPARE(total, 5 * 100 + 37 + 500);

    // Platforms: JUPITER and NEPTUNO start inactive; the order 002/05 is judged on JUPITER.
    const std::map<QString, Row> pcs = f().byKey(QStringLiteral("Plataformas"), QStringLiteral("Base"));
    const std::pair<const char*, int> activity[] = {{"TARSA", 75}, {"JUPITER", 50}, {"SATURNO", 75},
                                                    {"NEPTUNO", 50}, {"PLUTÃO", 75}, {"PIRATA", 75}};
    for (const auto& [base, a] : activity) {
        const Row& r = pcs.at(QString::fromUtf8(base));
        QCOMPARE(r.value("Actividade").toInt(), a);
        QCOMPARE(r.value("Negociantes").toInt(), 0);
        // Each platform starts with one of every kind of module, so all six columns must read 1.
        for (const char* c : {"ModInst_G", "ModInst_E2", "ModInst_D", "ModInst_E", "ModInst_R", "ModInst_H"})
            QCOMPARE(r.value(c).toInt(), 1);
    }
    // One distinctive figure each for four of the platforms, taken as samples of their stocks.
    QCOMPARE(pcs.at("TARSA").value("CdsAudio").toInt(), 1000);
    QCOMPARE(pcs.at("JUPITER").value("Engenheiros").toInt(), 5);
    QCOMPARE(pcs.at("NEPTUNO").value("Alimentos").toInt(), 2);
    QCOMPARE(pcs.at("PIRATA").value("Minerais").toInt(), 150);

    // Station modules: three built, eight waiting.
    const std::map<QString, Row> mods = f().byKey(QStringLiteral("ModulosORX"), QStringLiteral("Nome"));
    // The figure is the amount of minerals in stock at the start, compared with QtMinStk.
    // shipAndStationFigures sets the 800 and 1000 of the two Suporte modules against the amount
    // they need in total.
    const std::pair<const char*, int> built[] = {{"Habitat", 100}, {"Suporte Alimentar", 800}, {"Suporte Geral", 1000}};
    for (const auto& [key, minerals] : built) {
        const Row& r = mods.at(QString::fromLatin1(key));
        QCOMPARE(r.value("QtMinStk").toInt(), minerals);
        QCOMPARE(r.value("Estado").toString(), QStringLiteral("ON"));
        QCOMPARE(r.value("PremioAtr").toString(), QStringLiteral("S"));
        QCOMPARE(r.value("PartesStk").toInt(), 1);
    }
    // The unbuilt modules are found by their state and not by name, so the final count is what
    // ties them to the list of built ones.
    int waiting = 0;
    for (const auto& [key, r] : mods)
        if (r.value("Estado").toString() == QLatin1String("OFF")) {
            ++waiting;
            QCOMPARE(r.value("QtMinStk").toInt(), 0);
            QCOMPARE(r.value("PremioAtr").toString(), QStringLiteral("N"));
            QCOMPARE(r.value("PartesStk").toInt(), 0);
        }
    // The table has 11 modules and three are "ON", so eight "OFF" rows leave no room for a module
    // in any other state.
    QCOMPARE(waiting, 8);

    for (const Row& r : f().rows(QStringLiteral("Artefactos"))) QCOMPARE(r.value("NumArt").toInt(), 0);
    // This covers every row of Disponiveis, including people who are not in kCandidates.
    for (const Row& r : f().rows(QStringLiteral("Disponiveis"))) {
        QCOMPARE(r.value("StatusA").toString(), QStringLiteral("Disponivel"));
        QCOMPARE(r.value("StatusB").toString(), QStringLiteral("Inactivo"));
        QCOMPARE(r.value("Area").toString(), QStringLiteral("ORX"));
    }

    // Saved variables of a new game, each in its own column.
    const std::map<QString, Row> vars = f().byKey(QStringLiteral("Variaveis"), QStringLiteral("Nome"));
    // These 13 numeric variables and the five "N" flags below make up all 18 rows of Variaveis.
    const std::pair<const char*, int> numbers[] = {{"dia", 1}, {"mes", 1}, {"ano", 2005}, {"AlertaDE", 0}, {"AlertaRO", 0},
                                                   {"AlertaBV", 0}, {"AlertaRA", 0}, {"diaDE", 0}, {"diaRO", 0},
                                                   {"diaBV", 0}, {"diaRA", 0}, {"TotalSaude", 0}, {"MediaSaude", 0}};
    for (const auto& [key, v] : numbers) {
        const Row& r = vars.at(QString::fromLatin1(key));
        // The type is tested before the value because toInt() turns an empty cell, or one holding
        // the text "0", into 0 as well. Without this line most of the expected zeros would pass
        // even if the number were missing from ValorNum.
        QVERIFY2(r.value("ValorNum").typeId() == QMetaType::LongLong, key);
        QCOMPARE(r.value("ValorNum").toInt(), v);
    }
    // The flags are read from ValorChar, the text column, where the numbers above are read from
    // ValorNum.
    for (const char* key : {"ExtractorPousado", "Virus", "IA", "LPE", "PE"})
        QCOMPARE(vars.at(QString::fromLatin1(key)).value("ValorChar").toString(), QStringLiteral("N"));
}

void TestInstalledContent::messagesSayWhatTheirOrderAsks()
{
    // What each order asks (its target, deadline, reward or fine, or the specialist to hire) must be
    // in the message the panel shows.
    struct Asks { const char* key; QStringList words; };
    // Reward and fine recur across the messages of one order and must agree. For 001b/05 the
    // opening message needs both 100.000 and 150.000, the success message 100.000 and the failure
    // message 150.000. Amounts are matched as text, dot included.
    const Asks asks[] = {
        {"Melhoramentos", list({"001b/05", "capacidade", "600", "mês 2", "100.000", "150.000"})},
        {"Melhoramentos - Missão mal sucedida", list({"001b/05", "150.000"})},
        {"Melhoramentos - Missão bem sucedida", list({"001b/05", "100.000"})},
        {"Via Jupiter", list({"002/05", "JUPITER", "Robots Engenheiros", "mês 4", "150.000", "500.000", "Hiper Espaço"})},
        {"Via Jupiter - Missão bem sucedida", list({"002/05", "150.000", "Hiper Espaço"})},
        {"Via Jupiter - Missão mal sucedida", list({"002/05", "500.000"})},
        {"Reforço na Defesa", list({"006/05", "Marisa Ferraz", "contrat", "dia 8"})},
        {"Projecto Musical", list({"005/05", "Sofia Arrais", "contrat", "dia 3"})},
        {"Financiamento em Plutão", list({"004/05", "Beatriz Moura", "contrat", "dia 5", "PLUTÃO"})},
        {"Reportagem", list({"007/05", "Greta Nunes", "contrat", "dia 4"})},
        {"Construção de Módulos", list({"100.000", "Minerais", "Módulo", "Satélite"})},
        {"Satelite Z5", list({"Satélite", "Sondas", "Hiper Espaço", "Eng. Sis. Comunicação", "SAT", "49.500", "165 anos",
                              "oito luas"})},
    };
    const std::map<QString, Row> contacts = f().byKey(QStringLiteral("Contactos"), QStringLiteral("Nome"));
    for (const Asks& a : asks) {
        const Row& r = contacts.at(QString::fromUtf8(a.key));
        // The two columns are searched as one text, so a required word may stand in either of
        // them.
        const QString text = textOf(r, {"DescreveAccao", "Info"});
        // Case is ignored and parts of words count: "contrat" is a stem that several forms of the
        // Portuguese word contain, and "Módulo" is also found in "módulos".
        for (const QString& w : a.words)
            QVERIFY2(text.contains(w, Qt::CaseInsensitive), qPrintable(QString::fromUtf8(a.key) + " lacks " + w));
        // The length is counted in UTF-16 units and not in bytes, so an accented letter such as
        // "ã" counts once. Exactly 5000 still passes.
        QVERIFY2(r.value("Info").toString().size() <= 5000, a.key);
        // Checked by itself because the joined text above could find all its words in Info and
        // hide an empty DescreveAccao.
        QVERIFY2(!r.value("DescreveAccao").toString().isEmpty(), a.key);
    }
}

void TestInstalledContent::planetLibraryHoldsTheSatelliteClues()
{
    // The probes relay three figures of the planet that hides the satellite; the library must let
    // the player match them to Neptune and to no other body.
    const std::map<QString, Row> bodies = f().byKey(QStringLiteral("Sondas"), QStringLiteral("Nome"));
    const QString neptune = bodies.at("NEPTUNO").value("InfoPlaneta").toString();
    // The "Satelite Z5" message must contain 49.500, 165 anos and oito luas. The library gives the
    // diameter more exactly, as 49.528 km, so the player matches that clue by rounding; changing a
    // clue on one side means changing the other.
    QVERIFY(neptune.contains(QStringLiteral("49.528 km")));
    QVERIFY(neptune.contains(QStringLiteral("165 anos")));
    QVERIFY(neptune.contains(QStringLiteral("oito"), Qt::CaseInsensitive));
    // Runs over every row of the table, including any body beyond the eleven fixed keys. A text
    // needs at least 401 characters and may have up to 50000.
    for (const auto& [name, r] : bodies) {
        const QString text = r.value("InfoPlaneta").toString();
        QVERIFY2(text.size() > 400 && text.size() <= 50000, qPrintable(name));
        // Of the three clues this is the one that must be found nowhere else. Without it another
        // body's text could fit as well and the puzzle would have two answers.
        if (name != QLatin1String("NEPTUNO")) QVERIFY2(!text.contains(QStringLiteral("165 anos")), qPrintable(name));
    }
    // True figures a player can check against any atlas.
    QVERIFY(bodies.at("TERRA").value("InfoPlaneta").toString().contains(QStringLiteral("365,26 dias")));
    // Figures are compared as text in Portuguese notation, with a dot for thousands and a comma
    // for decimals, so the same number written another way does not match.
    QVERIFY(bodies.at("JUPITER").value("InfoPlaneta").toString().contains(QStringLiteral("142.984 km")));
    QVERIFY(bodies.at("PLUTÃO").value("InfoPlaneta").toString().contains(QStringLiteral("248 anos")));
    QVERIFY(bodies.at("LUA").value("InfoPlaneta").toString().contains(QStringLiteral("384.400 km")));
}

// Checks the installed people against the conditions of every post, so that no post is left
// without at least one candidate who could fill it on the first day.
void TestInstalledContent::candidatesCoverEveryPost()
{
    // The posting orders' professions and fitness limits (health above, stress and fatigue below).
    struct Accepts { const char* profession; int saude, stress, fadiga; };
    // A post lists alternatives, and a candidate who meets any one entry in full is enough.
    struct Post { const char* post; std::vector<Accepts> accepts; };
    // The limits themselves are excluded. {"Piloto", 49, 74, 79} takes health from 50 up, stress
    // up to 73 and fatigue up to 78. The hardest entry on health is the "Eng. Naval" one with 89,
    // 28 and 25, which needs health of at least 90, stress of at most 27 and fatigue of at most
    // 24.
    const Post posts[] = {
        {"Ponte de Comando [Navegação]", {{"Piloto", 49, 74, 79}, {"Navegador", 49, 74, 79}, {"Co-Piloto", 59, 44, 22}}},
        {"Control do CPU1", {{"Eng. Sistemas", 49, 74, 79}}},
        {"Serviço Medico", {{"Medicina", 49, 74, 79}}},
        {"Sistema Comunicação [Contactos]", {{"Eng. Sis. Comunicação", 49, 74, 79}}},
        {"Reprogramação da IA", {{"Eng. Sistemas", 49, 74, 79}}},
        {"Reparação Processadores", {{"Eng. Sistemas", 49, 74, 79}, {"Navegador", 49, 74, 79}}},
        {"Reparação de Modulos", {{"Eng. Naval", 49, 74, 79}}},
        {"Reparação de Componentes", {{"Eng. Naval", 49, 74, 79}}},
        {"Supervisão de Sistemas", {{"Eng. Sistemas", 59, 24, 19}}},
        {"Supervisão da Navegação", {{"Co-Piloto", 59, 18, 29}}},
        {"Supervisão dos Suportes de Vida", {{"Eng. Naval", 89, 28, 25}}},
        {"Supervisão do Laboratorio", {{"Cientista", 59, 26, 19}}},
        {"Supervisão do Mod. Medicina", {{"Medicina", 79, 44, 20}}},
        {"Supervisão do CPU3", {{"Eng. Sis. Comunicação", 79, 44, 20}}},
        {"Em Missão [Investigação]", {{"Cientista", 49, 74, 79}, {"Bacteriologista", 40, 80, 90}}},
        {"Areas Contaminadas [Descontaminação]", {{"Eng. Quimico", 49, 74, 79}}},
        {"Estudo - Geologia [obtenção Minerios preciosos]", {{"Geologo", 49, 74, 79}}},
        {"Estudo - Fisiopsicologia [redução do Stress]", {{"Fisiopsicologista", 49, 74, 79}}},
        {"Estudo - Fisioterapia [incremento da Saude]", {{"Fisioterapeuta", 49, 74, 79}}},
        {"Estudo - Arqueologia [Descoberta de Artefactos]", {{"Arqueologa", 49, 74, 79}}},
        {"Estudo - Professiologia [Aumenta o QI/tripulação]", {{"Professor", 49, 74, 79}}},
        {"[Activar Sonar]-para detecção B.Negros", {{"AstroFisica", 49, 74, 79}}},
        {"Area de Minicultura [Produção de alimentos]", {{"Eng. Agronomo", 49, 74, 79}}},
    };
    const std::map<QString, Row> pool = f().byKey(QStringLiteral("Disponiveis"), QStringLiteral("Nome"));
    for (const QString& name : kCandidates)
        QVERIFY2(kTrainingProfessions.contains(pool.at(name).value("Profissao").toString()), qPrintable(name));
    for (const Post& post : posts) {
        // Starts again for each post, so one person may cover several posts. The test asks whether
        // each post can be filled, not whether all can be filled at the same time.
        bool covered = false;
        for (const QString& name : kCandidates) {
            // A candidate missing from the table makes at() throw here, before any limit is
            // compared.
            const Row& r = pool.at(name);
            for (const Accepts& a : post.accepts)
                covered = covered || (r.value("Profissao").toString() == QString::fromUtf8(a.profession) &&
                                      r.value("Saude").toInt() > a.saude && r.value("Stress").toInt() < a.stress &&
                                      r.value("Fadiga").toInt() < a.fadiga);
        }
        QVERIFY2(covered, post.post);
    }
}

void TestInstalledContent::firstCrewIsAffordable()
{
    // With the 200000 of a new game the commander can hire a pilot, a systems engineer and a doctor.
    const std::map<QString, Row> pool = f().byKey(QStringLiteral("Disponiveis"), QStringLiteral("Nome"));
    // Returns the lowest price among the kCandidates of one profession, or -1 if nobody has it.
    auto cheapest = [&](const char* profession) {
        qlonglong best = -1;
        for (const QString& name : kCandidates) {
            const Row& r = pool.at(name);
            if (r.value("Profissao").toString() != QString::fromUtf8(profession)) continue;
            const qlonglong v = r.value("Valor").toLongLong();
            // The negative start value marks that no price has been seen yet, so the first match
            // is taken whatever it costs.
            if (best < 0 || v < best) best = v;
        }
        return best;
    };
    const qlonglong pilot = cheapest("Piloto"), engineer = cheapest("Eng. Sistemas"), doctor = cheapest("Medicina");
    // Must come before the sum: a missing profession gives -1, which would make the total smaller
    // and let the next check pass.
    QVERIFY(pilot > 0 && engineer > 0 && doctor > 0);
    // The three professions differ, so no person is counted twice. 200000 is the same starting sum
    // that newGameValuesAreInstalled expects in Verba; if that changes, this limit has to follow.
    QVERIFY(pilot + engineer + doctor < 200000);
    for (const QString& name : kCandidates) QVERIFY2(pool.at(name).value("Valor").toLongLong() > 0, qPrintable(name));
}

void TestInstalledContent::shipAndStationFigures()
{
    const std::map<QString, Row> nave = f().byKey(QStringLiteral("Nave"), QStringLiteral("Nome"));
    const QStringList kinds = list({"Processadores", "IA", "Modulos", "Componentes"});
    // Collects the kinds that really occur, for the count after the loop.
    QSet<QString> used;
    for (const auto& [key, r] : nave) {
        QVERIFY2(kinds.contains(r.value("TipoID").toString()), qPrintable(key));
        used.insert(r.value("TipoID").toString());
        // A requirement of 0 would count as complete with no unit aboard, so every module needs at
        // least one.
        QVERIFY2(r.value("UnidRequeridas").toInt() >= 1, qPrintable(key));
    }
    // Each value was already found among the four allowed kinds, so four distinct ones mean that
    // every kind occurs.
    QCOMPARE(used.size(), 4);  // a technician of every repair post has work
    // The shipyard sells these as sets; the full set is what the module requires.
    const std::pair<const char*, int> sets[] = {{"Reactores", 2}, {"PS", 10}, {"Sondas", 7}, {"Laser", 4}};
    // The starting ship has 10 PS and 2 Reactores and so begins with those two sets full, while
    // Sondas and Laser begin at 0 of 7 and 0 of 4.
    for (const auto& [key, units] : sets) QCOMPARE(nave.at(QString::fromLatin1(key)).value("UnidRequeridas").toInt(), units);

    const std::map<QString, Row> mods = f().byKey(QStringLiteral("ModulosORX"), QStringLiteral("Nome"));
    for (const auto& [key, r] : mods) {
        QVERIFY2(r.value("QtMinTot").toInt() > 0 && r.value("PartesReq").toInt() > 0, qPrintable(key));
        QVERIFY2(r.value("PremioVal").toInt() > 0, qPrintable(key));
        QVERIFY2(!r.value("DescreveMods").toString().isEmpty() && !r.value("ModMsg").toString().isEmpty(), qPrintable(key));
        // unbuilt modules must need minerals; the two base modules count as built from the start
        if (r.value("Estado").toString() == QLatin1String("OFF")) QVERIFY(r.value("QtMinTot").toInt() > 0);
    }
    // A built module must already hold all the minerals it needs. With the 800 and 1000 expected
    // at the start, the total needed can be at most 800 here and 1000 for the next module. Habitat
    // is not held to this.
    QVERIFY(mods.at("Suporte Alimentar").value("QtMinStk").toInt() >= mods.at("Suporte Alimentar").value("QtMinTot").toInt());
    QVERIFY(mods.at("Suporte Geral").value("QtMinStk").toInt() >= mods.at("Suporte Geral").value("QtMinTot").toInt());
    // More than 20 characters, so a bare name or a single word is not accepted as a description.
    for (const Row& r : f().rows(QStringLiteral("Artefactos")))
        QVERIFY2(r.value("Descreve").toString().size() > 20, qPrintable(r.value("Nome").toString()));
}

void TestInstalledContent::cosmosThemesAreFileNames()
{
    // The theme becomes "<Tema>.cos" in the game folder.
    const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9 -]*[A-Za-z0-9]$"));
    // Themes are kept in lower case: two that differ only in case would name the same file on a
    // file system that ignores case.
    QSet<QString> themes;
    int sellable = 0;
    for (const Row& r : f().rows(QStringLiteral("InfoCosmo"))) {
        const QString tema = r.value("Tema").toString();
        // The pattern needs at least two characters, with a letter or digit at both ends and only
        // letters, digits, spaces and hyphens between. Accents, dots and slashes are refused, so a
        // theme can't point into another folder.
        QVERIFY2(safe.match(tema).hasMatch(), qPrintable(tema));
        QVERIFY2(!themes.contains(tema.toLower()), qPrintable(tema));
        themes.insert(tema.toLower());
        const QString valida = r.value("Valida").toString();
        QVERIFY2(valida == QLatin1String("S") || valida == QLatin1String("N"), qPrintable(tema));
        // The comparison adds 1 for "S" and 0 for "N".
        sellable += valida == QLatin1String("S");
        QVERIFY2(r.value("Assunto").toString().size() > 100, qPrintable(tema));
    }
    // At least 11 themes must be marked "S".
    QVERIFY(sellable > 10);
}

void TestInstalledContent::recordsCanBeBeaten()
{
    // The score is knowledge plus experience; the monthly prize alone gives 100 experience a month
    // and the mission needs 10 knowledge, so three months' play must reach the third place.
    const std::map<QString, Row> places = f().byKey(QStringLiteral("Recordes"), QStringLiteral("Lugar"));
    // Holds the score of the place before. Starting at the largest value lets the first place pass
    // whatever its score is.
    qlonglong above = std::numeric_limits<qlonglong>::max();
    for (const char* place : {"1ª Posição", "2ª Posição", "3ª Posição"}) {
        const Row& r = places.at(QString::fromUtf8(place));
        // A score stored as text would still convert to a number below, so the stored type is
        // checked on its own.
        QVERIFY2(r.value("TotPontos").typeId() == QMetaType::LongLong, place);
        const qlonglong score = r.value("TotPontos").toLongLong();
        QCOMPARE(score, r.value("Conhecimentos").toLongLong() + r.value("Experiencia").toLongLong());
        // Equal scores in neighbouring places are allowed; only a rising one fails.
        QVERIFY(score <= above);
        above = score;
        QVERIFY(!r.value("Nome").toString().isEmpty());
    }
    // After the loop this is the score of the third place. Three months at 100 and 10 for the
    // mission make 310, so it may be at most 309 for such a game to beat it.
    QVERIFY(above < 3 * 100 + 10);
}

void TestInstalledContent::everyRowHasADrawnPicture()
{
    // Pairs each table with the column that holds its picture, as the column name differs from
    // table to table.
    const std::pair<const char*, const char*> pictures[] = {
        {"Disponiveis", "Foto"}, {"Nave", "Imagem"}, {"ModulosORX", "FotoMods"}, {"Artefactos", "Imagem"},
        {"GenteSos", "Foto"}, {"Sondas", "FotoPlaneta"}, {"InfoCosmo", "Foto"}, {"Contactos", "Imagem"},
        {"ImagensCamera", "Imagem"}, {"Orbital1", "Imagem"}};
    for (const auto& [table, column] : pictures) {
        int n = 0;
        for (const Row& r : f().rows(QString::fromLatin1(table))) {
            // The number counts from 1 in stored order, so a failure message leads straight to the
            // row in the content.
            const QString where = QStringLiteral("%1 row %2").arg(QString::fromLatin1(table)).arg(++n);
            const QByteArray bytes = r.value(QString::fromLatin1(column)).toByteArray();
            // These are the first four bytes of the PNG signature. The escape ends before the P,
            // since P is not a hexadecimal digit. A missing column or an empty cell gives an empty
            // array and fails here.
            QVERIFY2(bytes.startsWith("\x89PNG"), qPrintable(where));
            QImage img;
            // The signature alone doesn't prove a whole picture, so the bytes are decoded as well.
            // Naming the format stops Qt from trying others.
            QVERIFY2(img.loadFromData(bytes, "PNG"), qPrintable(where));
            QVERIFY2(img.width() >= 64 && img.height() >= 64, qPrintable(where));
            // a drawing, not a flat fill: many distinct colours
            QSet<QRgb> colours;
            // Every third pixel in both directions is enough and keeps the test quick: the
            // smallest picture allowed, 64 by 64, still gives 22 times 22, or 484 samples, of
            // which at least 51 must differ in colour.
            for (int y = 0; y < img.height(); y += 3)
                for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
            QVERIFY2(colours.size() > 50, qPrintable(where));
        }
    }
    // The orbital view moves: its frames differ.
    const QList<Row> frames = f().rows(QStringLiteral("Orbital1"));
    // Compares the stored bytes of the first two frames only. Both indexes need the two rows that
    // everyFixedKeyIsThere asks for.
    QVERIFY(frames[0].value("Imagem") != frames[1].value("Imagem"));
}

// Puts the photos of both tables into one set, so a specialist may not share a picture with a
// candidate either.
void TestInstalledContent::peopleLookDifferent()
{
    QSet<QByteArray> photos;
    int people = 0;
    for (const char* table : {"Disponiveis", "GenteSos"})
        for (const Row& r : f().rows(QString::fromLatin1(table))) {
            photos.insert(r.value("Foto").toByteArray());
            ++people;
        }
    // A set keeps equal pictures once, so the sizes match only if no two are the same byte for
    // byte: 50 people with one shared photo would give 49.
    QCOMPARE(int(photos.size()), people);
}

// Supplies main() with the Qt application object and runs the slots. The class is defined in this
// source file and not in a header, so the moc output has to be included after it for Q_OBJECT to
// link.
QTEST_MAIN(TestInstalledContent)
#include "test_installed_content.moc"
