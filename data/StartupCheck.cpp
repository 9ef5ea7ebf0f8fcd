/*
 * Decides whether the game's database file can be used, and hands over an open connection if it
 * can. The checks go from the outside in: folder and file permissions, the file header, opening,
 * the application id, SQLite's own check, the schema text and finally the rows. The first failure
 * ends the run with a FileProblem and often a detail text, which fileProblemMessage turns into the
 * player's message. Write-ahead logging is switched on after the last check. Checking shows
 * nothing on screen; takeGameDatabase does that, or puts the connection in the game context.
 */
#include "data/StartupCheck.h"
#include "data/Schema.h"
#include "data/SqlValue.h"
#include "context/GameContext.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace data {

namespace {

// Returns false so that a failing check can give its reason and leave in one statement; detail may
// be null.
bool say(QString* detail, const QString& what) {
    if (detail) *detail = what;
    return false;
}

// Write permission as the player has it, not as a superuser would.
bool writable(const QFileInfo& f) {
    // For a superuser isWritable is true even on a file of mode 0444, so at least one write bit is
    // required as well.
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return f.isWritable() && (f.permissions() & anyWrite);
}

// What SQLite's result code says of the disk under the file.
FileProblem problemOf(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_IOERR: return FileProblem::DiskError;
    case SQLITE_FULL: return FileProblem::DiskFull;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: return FileProblem::ReadOnly;
    default: return FileProblem::Damaged;
    }
}

// name -> SQL of every table and index of a database, for the names the schema knows.
QHash<QString, QString> schemaSql(sqlite3* db) {
    QHash<QString, QString> out;
    sqlite3_stmt* st = nullptr;
    // If this fails the map is empty, and matchesSchema then reports the first table as missing.
    if (sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_schema WHERE type IN ('table', 'index')", -1, &st,
                           nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // The SQL is null for indexes SQLite makes by itself, such as those behind a UNIQUE
        // constraint; they are kept with an empty text.
        out.insert(QString::fromUtf8(name), QString::fromUtf8(sql ? sql : ""));
    }
    sqlite3_finalize(st);
    return out;
}

// Built on the first call and shared by later ones, so the reference stays valid until the program
// ends.
const QHash<QString, QString>& referenceSql() {
    static const QHash<QString, QString> ref = [] {
        QHash<QString, QString> sql;
        for (const SchemaStatement& s : schemaStatements()) sql.insert(s.name, QString::fromUtf8(s.sql));
        return sql;
    }();
    return ref;
}

}  // namespace

// Compares the CREATE statements as plain text, so a difference in spacing or letter case alone is
// enough to refuse the file. The loop walks the expected names, so extra tables or indexes in the
// file are not reported.
bool matchesSchema(sqlite3* db, QString* detail) {
    const QHash<QString, QString> have = schemaSql(db);
    const QHash<QString, QString>& want = referenceSql();
    for (const Table& t : schema()) {
        if (!have.contains(t.name)) return say(detail, QStringLiteral("Falta a tabela %1.").arg(t.name));
        if (have.value(t.name) != want.value(t.name))
            return say(detail, QStringLiteral("A tabela %1 não tem as colunas esperadas.").arg(t.name));
        for (const Index& i : t.indexes) {
            if (!have.contains(i.name))
                return say(detail, QStringLiteral("Falta o índice %1 da tabela %2.").arg(i.name, t.name));
            if (have.value(i.name) != want.value(i.name))
                return say(detail, QStringLiteral("O índice %1 da tabela %2 não é o esperado.").arg(i.name, t.name));
        }
    }
    return true;
}

// Makes up to three passes over each table: the row count, the folded keys against their texts,
// and the keys that must be present. It stops at the first mismatch. A false result can also come
// from a query that failed, in which case detail holds the database's error; checkGameDatabase
// tells the two apart by the error code.
bool holdsFixedRows(Database& db, QString* detail) {
    for (const Table& t : schema()) {
        int rows = 0;
        {
            StatementUse count(db, "SELECT count(*) FROM " + quoted(t.name));
            if (!count || sqlite3_step(count.get()) != SQLITE_ROW) return say(detail, db.lastError());
            rows = sqlite3_column_int(count.get(), 0);
        }
        if (rows < t.minRows || (t.maxRows >= 0 && rows > t.maxRows)) {
            // The wording follows the limits: 5 and 5 give "5", 5 and -1 give "pelo menos 5", 5
            // and 9 give "de 5 a 9".
            const QString want = t.maxRows == t.minRows ? QString::number(t.minRows)
                                 : t.maxRows < 0        ? QStringLiteral("pelo menos %1").arg(t.minRows)
                                                        : QStringLiteral("de %1 a %2").arg(t.minRows).arg(t.maxRows);
            return say(detail, QStringLiteral("A tabela %1 tem %2 registos; devia ter %3.").arg(t.name).arg(rows).arg(want));
        }
        // Every folded key must match its text, or seeks would miss rows that are there.
        for (const Column& c : t.columns) {
            if (!hasFoldColumn(t, c)) continue;
            StatementUse st(db, "SELECT " + quoted(c.name) + ", " + quoted(foldColumnName(c.name)) + " FROM " +
                                    quoted(t.name));
            if (!st) return say(detail, db.lastError());
            while (sqlite3_step(st.get()) == SQLITE_ROW) {
                const QVariant text = readColumn(st.get(), 0, Kind::Text);
                const QVariant fold = readColumn(st.get(), 1, Kind::Text);
                // A null text must have an empty fold, and a null fold fails whatever the text. A
                // null QString equals an empty one, so the comparison below accepts the empty
                // fold.
                const QString expect = text.isNull() ? QString() : foldKey(text.toString());
                if (fold.isNull() || fold.toString() != expect)
                    return say(detail, QStringLiteral("A chave \"%1\" da tabela %2 não está indexada como devia.")
                                           .arg(text.toString(), t.name));
            }
        }
        if (t.keys.isEmpty()) continue;
        // Looked up as a seek on the key index finds them, reading no more of the row than that
        // it is there (the rows of some tables carry pictures).
        const Column& c = *t.column(t.keyIndex()->column);
        const QString keyed = hasFoldColumn(t, c) ? foldColumnName(c.name) : c.name;
        // Prepared once per table and run again for each key.
        StatementUse there(db, "SELECT 1 FROM " + quoted(t.name) + " WHERE " + quoted(keyed) + " = ? LIMIT 1");
        if (!there) return say(detail, db.lastError());
        for (const QString& key : t.keys) {
            // Keys are written as text in the schema, so they take the same conversion as stored
            // values: "12" on an integer column is sought as the number 12, while on a text column
            // it is folded. A key that cannot be converted, or that becomes null, counts as
            // missing.
            std::optional<QVariant> stored = toStored(c, key);
            if (stored && !stored->isNull() && isText(c.kind)) stored = foldKey(stored->toString());
            bool found = false;
            if (stored && !stored->isNull()) {
                // SQLite refuses new bindings on a statement that has been stepped and not reset.
                sqlite3_reset(there.get());
                bindStored(there.get(), 1, *stored);
                found = sqlite3_step(there.get()) == SQLITE_ROW;
            }
            if (!found) return say(detail, QStringLiteral("Falta o registo \"%1\" da tabela %2.").arg(key, t.name));
        }
    }
    return true;
}

// On a folder, execute permission is what lets a path through it be resolved, and read permission
// lets it be listed. The mode bits are tested too, so that the answer for a superuser also depends
// on them.
bool canEnter(const QString& folder) {
    const QFileInfo f(folder);
    constexpr auto anyRead = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    constexpr auto anyEnter = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return f.isDir() && f.isReadable() && f.isExecutable() && (f.permissions() & anyRead) &&
           (f.permissions() & anyEnter);
}

// On success the connection moves into opened, or is closed on return if opened is null. On
// failure opened is left as it was.
FileCheck checkGameDatabase(const QString& path, std::unique_ptr<Database>* opened) {
    auto problem = [](FileProblem p, const QString& d = QString()) { return FileCheck{p, d}; };
    const QFileInfo info(path);
    // A folder the player cannot go into hides the file: that is a permission, not a loss.
    const QString folder = info.absolutePath();
    // A folder that does not exist passes this test, and the stat below then reports the file as
    // missing.
    if (QFileInfo(folder).isDir() && !canEnter(folder)) return problem(FileProblem::NoAccess);
    struct stat st {};
    // stat is called directly for its errno, which separates a denied path and a failing disk from
    // an absent file. It must be read before another call can change it.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == EACCES) return problem(FileProblem::NoAccess);
        if (errno == EIO) return problem(FileProblem::DiskError, QString::fromLocal8Bit(std::strerror(errno)));
        return problem(FileProblem::Missing);
    }
    if (!info.isFile()) return problem(FileProblem::Damaged, QStringLiteral("Não é um ficheiro."));
    if (!info.isReadable()) return problem(FileProblem::ReadOnly, QStringLiteral("Não é possível ler o ficheiro."));
    // The journal lives beside the file, so the folder too must take writes.
    if (!writable(info) || !writable(QFileInfo(folder))) return problem(FileProblem::ReadOnly);

    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return problem(FileProblem::ReadOnly, f.errorString());
        // The 16 bytes are the 15 characters of the signature and its closing zero, which the
        // explicit length below keeps in the comparison. A shorter file gives fewer bytes and so
        // cannot match.
        const QByteArray head = f.read(16);
        if (f.error() != QFileDevice::NoError) return problem(FileProblem::DiskError, f.errorString());
        // Tested before the signature, which an empty file would also fail, so that it is reported
        // as damaged and not as foreign.
        if (info.size() == 0) return problem(FileProblem::Damaged, QStringLiteral("O ficheiro está vazio."));
        if (head != QByteArray("SQLite format 3\0", 16)) return problem(FileProblem::Foreign);
    }

    // The file is read as it was found: a file refused here is left byte for byte as it was.
    QString why;
    int code = 0;
    std::unique_ptr<Database> db = Database::open(path, &why, Database::Journal::AsFound, &code);
    if (!db) {
        const FileProblem p = problemOf(code);
        return problem(p, p == FileProblem::Damaged ? QStringLiteral("não abre: %1").arg(why) : why);
    }
    // Reads the connection's most recent error, so it must be called straight after the failing
    // step, before anything else uses the connection.
    auto failedStep = [&] {
        const FileProblem p = problemOf(sqlite3_extended_errcode(db->handle()));
        return problem(p, db->lastError());
    };
    {
        // SQLite reports 0 for a database that never set an id, so an ordinary SQLite file ends
        // here as foreign.
        StatementUse id(*db, "PRAGMA application_id");
        if (!id || sqlite3_step(id.get()) != SQLITE_ROW) return failedStep();
        if (sqlite3_column_int(id.get(), 0) != kApplicationId) return problem(FileProblem::Foreign);
    }
    {
        // The first row is "ok" or the first fault found, so one step is enough. quick_check does
        // not compare index contents with the table rows, as the slower integrity_check does.
        StatementUse quick(*db, "PRAGMA quick_check");
        if (!quick || sqlite3_step(quick.get()) != SQLITE_ROW) return failedStep();
        const QString verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(quick.get(), 0)));
        if (verdict != QLatin1String("ok"))
            return problem(FileProblem::Damaged, QStringLiteral("a verificação acusa: %1").arg(verdict));
    }
    // Must come before the row checks, whose queries are built from the schema's names: a missing
    // table would otherwise show up as an SQL error.
    if (!matchesSchema(db->handle(), &why)) return problem(FileProblem::Damaged, why);
    if (!holdsFixedRows(*db, &why)) {
        // A disk fault during the row checks also returns false. Looking at the code first keeps a
        // failing or full disk from being reported as a damaged file.
        const int rc = sqlite3_extended_errcode(db->handle());
        if (problemOf(rc) == FileProblem::DiskError || problemOf(rc) == FileProblem::DiskFull) return failedStep();
        return problem(FileProblem::Damaged, why);
    }
    // WAL mode is recorded in the database file itself, so the switch waits until nothing can
    // refuse the file any more for its contents.
    if (!db->useWal()) return failedStep();
    if (opened) *opened = std::move(db);
    return {};
}

QString fileProblemTitle() { return QStringLiteral("É conveniente reinstalar o jogo: ORX Via Tarsa."); }

QString fileProblemMessage(const FileCheck& check, const QString& path) {
    const QString where = QDir::toNativeSeparators(path);
    QString text;
    // There is no default, so a new FileProblem needs a case here; without one the player would
    // see just the detail and the closing line.
    switch (check.problem) {
    case FileProblem::None: return QString();
    case FileProblem::Missing:
        text = QStringLiteral("Não foi encontrado o ficheiro de dados do jogo:\n%1\n\n"
                              "Sem ele o jogo não pode começar. Reinstale o jogo ou reponha o ficheiro.")
                   .arg(where);
        break;
    case FileProblem::ReadOnly:
        text = QStringLiteral("O ficheiro de dados do jogo está protegido contra a escrita:\n%1\n\n"
                              "O jogo grava nele a partida em curso. Dê permissão de escrita ao ficheiro e à "
                              "sua pasta e volte a iniciar o jogo.")
                   .arg(where);
        break;
    case FileProblem::NoAccess:
        text = QStringLiteral(
                   "Não tem permissão para entrar na pasta do jogo nem para ler o seu ficheiro de dados:\n%1\n\n"
                   "Dê permissão de leitura, de escrita e de entrada à pasta e volte a iniciar o jogo.")
                   .arg(where);
        break;
    case FileProblem::DiskError:
        text = QStringLiteral(
                   "O disco deu um erro ao ler o ficheiro de dados do jogo:\n%1\n\n"
                   "O ficheiro pode estar bom: verifique o disco e volte a iniciar o jogo.")
                   .arg(where);
        break;
    case FileProblem::DiskFull:
        text = QStringLiteral(
                   "Não há espaço no disco para o ficheiro de dados do jogo:\n%1\n\n"
                   "Liberte espaço no disco e volte a iniciar o jogo.")
                   .arg(where);
        break;
    case FileProblem::Foreign:
        text = QStringLiteral("Este ficheiro não é o ficheiro de dados do ORX Via-Tarsa:\n%1\n\n"
                              "Reinstale o jogo ou reponha o ficheiro original.")
                   .arg(where);
        break;
    case FileProblem::Damaged:
        text = QStringLiteral("O ficheiro de dados do jogo está danificado:\n%1\n\n"
                              "Reinstale o jogo ou reponha uma cópia do ficheiro.")
                   .arg(where);
        break;
    }
    // The detail is formatted apart and then appended, so a "%1" inside the path is not taken for
    // its placeholder.
    if (!check.detail.isEmpty()) text += QStringLiteral("\n\n(%1)").arg(check.detail);
    text += QStringLiteral("\n\nO jogo vai terminar.");
    return text;
}

// Needs no game context and shows nothing; the path is kept with the result so that
// takeGameDatabase can name the file in its message.
DatabaseCheck checkFolderDatabase(const QString& folder) {
    DatabaseCheck c;
    c.path = QDir(folder).filePath(QString::fromLatin1(kDatabaseFile));
    c.check = checkGameDatabase(c.path, &c.db);
    return c;
}

// Ownership passes to the caller, while ctx.db is a plain pointer to the same object: the returned
// pointer must be kept for as long as the context uses the database. On failure the message is
// shown, ctx.db is left unchanged and null is returned.
std::unique_ptr<Database> takeGameDatabase(ui::GameContext& ctx, DatabaseCheck checked) {
    if (!checked.check) {
        ctx.MsgBox(fileProblemMessage(checked.check, checked.path), ui::vbOKOnly | ui::vbCritical, fileProblemTitle());
        return nullptr;
    }
    // Taken before the move below, after which checked.db would be null.
    ctx.db = checked.db.get();
    return std::move(checked.db);
}

// A null result means the player has already been told why, so the caller has no message of its
// own to show.
std::unique_ptr<Database> openGameDatabase(ui::GameContext& ctx) {
    return takeGameDatabase(ctx, checkFolderDatabase(ctx.gameFolder));
}

}  // namespace data
