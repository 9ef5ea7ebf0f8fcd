/*
 * Prepares game databases for tests, either built from the schema or copied from the installed
 * file. A fresh one is written through a plain SQLite handle, closed, and then opened again as a
 * data::Database. The context receives only a raw pointer to that object, so its owner must
 * outlive the context's use of it. The file builders report failure by returning false, while the
 * fixture and the row helpers throw, which stops a test whose data is incomplete. Rows added to an
 * open database bypass its views and are followed by wrote().
 */
#include "DbFixture.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <stdexcept>

namespace testing_support {

QString gameDatabasePath(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(data::kDatabaseFile));
}

// Refuses an existing file rather than adding to it, so the rows are exactly those inserted here.
// error may be null.
bool makeGameDatabase(const QString& folder, bool fixedRows, QString* error) {
    const QString path = gameDatabasePath(folder);
    if (QFileInfo::exists(path)) {
        if (error) *error = QStringLiteral("already there: ") + path;
        return false;
    }
    sqlite3* db = nullptr;
    // SQLite normally hands back a handle even when opening fails. The message is read from it
    // before it is closed, and closing is still required.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        if (error) *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    bool ok = data::createTables(db, error);
    if (ok && fixedRows) {
        // One transaction for all the rows spares a commit per insert and lets a failure undo them
        // together. The tables were created before it began, so a rollback leaves them in place
        // but empty.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const data::Table& t : data::schema()) {
            // A table with fixed keys gets one row per key, holding only that key. Any other gets
            // minRows rows with no values: 2 gives two blank rows, 0 leaves the table empty.
            const data::Index* key = t.keyIndex();
            if (key && !t.keys.isEmpty()) {
                // Once ok is false the && skips the remaining inserts, so error keeps the reason
                // of the first failure.
                for (const QString& k : t.keys) ok = ok && data::insertRow(db, t, {{key->column, k}}, error);
            } else {
                for (int i = 0; i < t.minRows; ++i) ok = ok && data::insertRow(db, t, {}, error);
            }
        }
        sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return ok;
}

QString installedDatabasePath() {
    return QDir(QStringLiteral(ORX_GAMEFILES_DIR)).filePath(QString::fromLatin1(data::kDatabaseFile));
}

bool installedDatabaseExists() { return QFileInfo(installedDatabasePath()).isFile(); }

bool copyInstalledDatabase(const QString& folder) {
    if (!installedDatabaseExists()) return false;
    const QString to = gameDatabasePath(folder);
    // QFile::copy does not overwrite, so an earlier copy has to go first. The result is ignored
    // because having no file to remove is the usual case.
    QFile::remove(to);
    if (!QFile::copy(installedDatabasePath(), to)) return false;
    // The copy takes over the permissions of its source; a read-only installed file would
    // otherwise give a database that tests cannot write.
    return QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The caller owns db and must keep it alive while g's context uses it. If the copy fails, both are
// left as they were; if opening fails, both become null.
bool openInstalledDatabase(TestGame& g, std::unique_ptr<data::Database>& db) {
    if (!copyInstalledDatabase(g.folder.path())) return false;
    db = data::Database::open(gameDatabasePath(g.folder.path()));
    g.ctx->db = db.get();
    return db != nullptr;
}

// The base TestGame is built first, so folder and ctx already exist here. A throw means the
// destructor body does not run, but the members and the base are still cleaned up.
TestGameWithDb::TestGameWithDb(bool fixedRows) {
    QString why;
    if (!makeGameDatabase(folder.path(), fixedRows, &why)) throw std::runtime_error(why.toStdString());
    db = data::Database::open(gameDatabasePath(folder.path()), &why);
    if (!db) throw std::runtime_error(why.toStdString());
    ctx->db = db.get();
}

// The order is spelled out because C++ would destroy db, a member of this struct, before ctx,
// which belongs to the base.
TestGameWithDb::~TestGameWithDb() {
    // Forms go first: their unload may still use the database.
    ctx.reset();
    // Runs before db.reset(), so whatever it destroys can still reach an open database.
    flushDeletes();
    db.reset();
}

// The result of findTable is dereferenced at once, so table must be a name in the schema.
void TestGameWithDb::insert(const QString& table, const RowValues& values) {
    QString why;
    if (!data::insertRow(db->handle(), *data::findTable(table), values, &why))
        throw std::runtime_error(why.toStdString());
    db->wrote();
}

RowValues crewRow(const QString& nome, const QString& profissao, const QString& area, int saude) {
    return {{QStringLiteral("Nome"), nome},
            {QStringLiteral("Profissao"), profissao},
            {QStringLiteral("Area"), area},
            {QStringLiteral("StatusA"), QStringLiteral("Contratado")},
            {QStringLiteral("StatusB"), QStringLiteral("Activo")},
            {QStringLiteral("Saude"), saude}};
}

// Starts from crewRow with health 90 instead of its default 100 and appends five columns that
// crewRow does not set, so no column appears twice.
void addCrewMember(data::Database& db, const QString& name, const QString& profession, const QString& post) {
    RowValues row = crewRow(name, profession, post, 90);
    row.insert(row.end(), {{QStringLiteral("Stress"), 10},
                           {QStringLiteral("Fadiga"), 10},
                           {QStringLiteral("QI"), 100},
                           {QStringLiteral("ExpTrip"), 20},
                           {QStringLiteral("Valor"), 15000}});
    QString why;
    if (!data::insertRow(db.handle(), *data::findTable(u"Contratados"), row, &why))
        throw std::runtime_error(why.toStdString());
    db.wrote();
}

// The length is fixed here and in the header's declaration, so both change together. Two entries
// share the trade "Eng. Naval" and differ by post, so a profession does not identify one entry.
const CrewPost kFullCrew[15] = {
    {"Karim Haddad", "Piloto", "Ponte de Comando [Navegação]"},
    {"Edgar Vlahos", "Co-Piloto", "Supervisão da Navegação"},
    {"Gaspar Meireles", "Eng. Sistemas", "Supervisão de Sistemas"},
    {"Daniela Rebelo", "Medicina", "Serviço Medico"},
    {"Marta Quintela", "Eng. Naval", "Supervisão dos Suportes de Vida"},
    {"Teodoro Salgado", "Eng. Naval", "Supervisão do Sist.Recolha/Gestão de Energia"},
    {"Helga Strand", "AstroFisica", "[Activar Sonar]-para detecção B.Negros"},
    {"Wei Haotian", "Eng. Sis. Comunicação", "Supervisão do CPU3"},
    {"Elias Monforte", "Geologo", "Estudo - Geologia [obtenção Minerios preciosos]"},
    {"Teresa Godinho", "Cientista", "Supervisão do Laboratorio"},
    {"Nadine Carrel", "Bacteriologista", "A Bordo"},
    {"Artur Cabral", "Eng. Quimico", "Areas Contaminadas [Descontaminação]"},
    {"Rosana Fonseca", "Fisioterapeuta", "Estudo - Fisioterapia [incremento da Saude]"},
    {"Lupita Ocampo", "Fisiopsicologista", "Estudo - Fisiopsicologia [redução do Stress]"},
    {"Paloma Echeverri", "Arqueologa", "Estudo - Arqueologia [Descoberta de Artefactos]"},
};

}  // namespace testing_support
