// Writes the installed game database from the content source files and the drawn pictures:
//   make_database <content dir> <output file>
// Every table of the schema takes its rows from <content dir>/<Table>.tsv or .rec, in file order
// (the stored order the game walks). Picture cells name a registered picture ("db/Nave/CPU1"),
// stored as PNG bytes. Any fault in the content stops the build with the file and line.
#include "ContentFile.h"
#include "data/Schema.h"
#include "media/Pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QSet>
#include <cstdio>
#include <sqlite3.h>

namespace {

// The first thing that stopped the build: where is a file with its line, a file, a table, or the
// stage that failed.
struct Fault {
    QString where, why;
};

void report(const Fault& f)
{
    std::fprintf(stderr, "make_database: %s: %s\n", qUtf8Printable(f.where), qUtf8Printable(f.why));
}

// The value a content cell gives a column, checked against what the game relies on; the
// schema's own conversion would quietly hold an out-of-range number at the limit.
std::optional<QVariant> cellValue(const data::Column& c, const content::Cell& cell, QSet<QString>& picturesUsed,
                                  QString* why)
{
    using data::Kind;
    // An invalid QVariant is a good result meaning "no value"; nullopt is kept for a fault, with
    // why filled in.
    if (!cell) return QVariant();
    const QString& s = *cell;
    if (data::isInteger(c.kind)) {
        // An empty cell in an integer or picture column means no value, while in a text column it
        // stays an empty string.
        if (s.isEmpty()) return QVariant();
        bool ok = false;
        const qlonglong v = s.toLongLong(&ok);
        if (!ok) {
            *why = QStringLiteral("\"%1\" não é um número inteiro").arg(s);
            return std::nullopt;
        }
        if (v < data::minOf(c.kind) || v > data::maxOf(c.kind)) {
            *why = QStringLiteral("%1 fora do alcance de %2").arg(v).arg(QString::fromUtf8(data::kindName(c.kind)));
            return std::nullopt;
        }
        return QVariant(v);
    }
    if (c.kind == Kind::Picture) {
        if (s.isEmpty()) return QVariant();
        if (!media::hasNamedPicture(s)) {
            *why = QStringLiteral("nenhuma imagem registada com o nome \"%1\"").arg(s);
            return std::nullopt;
        }
        const QImage img = media::namedPictureImage(s);
        if (img.isNull()) {
            *why = QStringLiteral("a imagem \"%1\" saiu vazia").arg(s);
            return std::nullopt;
        }
        // Noted only once the picture has really been drawn; build compares this set with the
        // registered names at the end.
        picturesUsed.insert(s);
        return QVariant(img);
    }
    if (c.kind == Kind::YesNo) {
        static const QStringList allowed{QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("ON"),
                                         QStringLiteral("OFF")};
        // The match is exact, so "s" is refused. An empty cell passes, and the value goes on to
        // the length check and is stored as text.
        if (!s.isEmpty() && !allowed.contains(s)) {
            *why = QStringLiteral("\"%1\" não é S, N, ON nem OFF").arg(s);
            return std::nullopt;
        }
    }
    // Length counts UTF-16 units, as QString does. A size of zero or less sets no limit.
    if (c.size > 0 && s.size() > c.size) {
        *why = QStringLiteral("texto de %1 caracteres numa coluna de %2").arg(s.size()).arg(c.size);
        return std::nullopt;
    }
    return QVariant(s);
}

// Gives the key as written in the file, not the converted value. A table without a key index, or a
// key cell without a value, gives empty text.
QString keyText(const data::Table& t, const content::Row& row)
{
    const data::Index* key = t.keyIndex();
    if (!key) return {};
    for (const auto& [name, cell] : row)
        if (name == key->column) return cell.value_or(QString());
    return {};
}

// Runs inside the transaction build has opened. On failure the rows already inserted are left
// there, since build throws the whole file away.
bool loadTable(sqlite3* db, const data::Table& t, const QString& dir, QSet<QString>& picturesUsed, Fault* fault)
{
    const QString tsv = QDir(dir).filePath(t.name + QStringLiteral(".tsv"));
    const QString rec = QDir(dir).filePath(t.name + QStringLiteral(".rec"));
    const bool hasTsv = QFileInfo::exists(tsv), hasRec = QFileInfo::exists(rec);
    // Equal means both files exist or neither does; a table takes exactly one.
    if (hasTsv == hasRec) {
        *fault = {t.name, hasTsv ? QStringLiteral("há %1.tsv e %1.rec; só pode haver um").arg(t.name)
                                 : QStringLiteral("falta o ficheiro %1.tsv ou %1.rec").arg(t.name)};
        return false;
    }
    const QString path = hasTsv ? tsv : rec;
    const QString file = QFileInfo(path).fileName();
    QString error;
    const auto rows = content::readFile(path, &error);
    if (!rows) {
        *fault = {file, error};
        return false;
    }

    QSet<QString> keys;
    for (size_t r = 0; r < rows->rows.size(); ++r) {
        const content::Row& row = rows->rows[r];
        const QString where = QStringLiteral("%1:%2").arg(file).arg(rows->lines[r]);
        std::vector<std::pair<QString, QVariant>> values;
        for (const auto& [name, cell] : row) {
            const data::Column* c = t.column(name);
            // A column found under a different spelling is refused too, so content files use the
            // schema's names exactly.
            if (!c || c->name != name) {
                *fault = {where, QStringLiteral("%1 não tem a coluna \"%2\"").arg(t.name, name)};
                return false;
            }
            QString why;
            auto v = cellValue(*c, cell, picturesUsed, &why);
            if (!v) {
                *fault = {where, QStringLiteral("%1: %2").arg(name, why)};
                return false;
            }
            values.emplace_back(c->name, *v);
        }
        // Columns left out are not filled in silently: a record giving four of five columns stops
        // here, and the loop names the fifth.
        if (values.size() != t.columns.size()) {
            QStringList missing;
            for (const data::Column& c : t.columns) {
                bool found = false;
                for (const auto& [name, _] : values) found = found || name == c.name;
                if (!found) missing << c.name;
            }
            *fault = {where, QStringLiteral("faltam as colunas %1").arg(missing.join(QLatin1String(", ")))};
            return false;
        }
        if (!data::insertRow(db, t, values, &error)) {
            *fault = {where, error};
            return false;
        }
        keys.insert(data::foldKey(keyText(t, row)));
    }

    const int n = int(rows->rows.size());
    // Both limits are inclusive and a negative maxRows means no upper one: with 2 and -1, one row
    // fails and 500 pass. Equal limits ask for an exact count.
    if (n < t.minRows || (t.maxRows >= 0 && n > t.maxRows)) {
        *fault = {file, t.maxRows == t.minRows
                            ? QStringLiteral("%1 linhas; %2 tem de ter exactamente %3").arg(n).arg(t.name).arg(t.minRows)
                            : QStringLiteral("%1 linhas; %2 precisa de pelo menos %3").arg(n).arg(t.name).arg(t.minRows)};
        return false;
    }
    // Keys the schema requires must each have a row. Both sides go through foldKey, so they are
    // compared in the same form.
    for (const QString& k : t.keys)
        if (!keys.contains(data::foldKey(k))) {
            *fault = {file, QStringLiteral("falta a linha com a chave \"%1\"").arg(k)};
            return false;
        }
    return true;
}

// SQLite allocates the message, so it is copied into the fault before being freed; freeing null
// does nothing.
bool exec(sqlite3* db, const char* sql, Fault* fault)
{
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    *fault = {QStringLiteral("sqlite"), QString::fromUtf8(msg ? msg : sqlite3_errmsg(db))};
    sqlite3_free(msg);
    return false;
}

// The empty suffix removes the database itself, the others the files SQLite keeps beside it. Files
// that do not exist are passed over.
void removeWithCompanions(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(suffix));
}

// Fills a temporary database, checks it, closes it and puts it in place of the output. Each step
// runs only while ok holds, so fault keeps the first cause.
bool build(const QString& contentDir, const QString& output, Fault* fault)
{
    // Written beside the target and moved over it whole, so an interrupted build never leaves a
    // half-filled file where the game looks for one.
    const QString temp = output + QStringLiteral(".part");
    // An interrupted run may have left a file here, and the open below would reuse it, tables
    // included.
    removeWithCompanions(temp);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(temp).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        *fault = {temp, QString::fromUtf8(sqlite3_errmsg(db))};
        // SQLite usually gives a handle even when opening fails: the message is read from it
        // first, and it still has to be closed.
        sqlite3_close(db);
        return false;
    }
    QString error;
    bool ok = data::createTables(db, &error);
    if (!ok) *fault = {QStringLiteral("schema"), error};

    QSet<QString> picturesUsed;
    // One transaction for all tables spares a disk sync per row. After a failure COMMIT is
    // skipped, and closing the database rolls the rows back.
    ok = ok && exec(db, "BEGIN", fault);
    for (const data::Table& t : data::schema())
        if (ok) ok = loadTable(db, t, contentDir, picturesUsed, fault);
    ok = ok && exec(db, "COMMIT", fault);

    // A drawing nobody's row names is a misspelt name in a content file.
    if (ok) {
        QStringList unused;
        // Only names under "db/" must be used by a row; other registered pictures are ignored.
        for (const QString& name : media::pictureNames())
            if (name.startsWith(QLatin1String("db/")) && !picturesUsed.contains(name)) unused << name;
        if (!unused.isEmpty()) {
            unused.sort();
            *fault = {QStringLiteral("imagens"), QStringLiteral("nenhuma linha usa: %1").arg(unused.join(QLatin1String(", ")))};
            ok = false;
        }
    }
    // Only the main file is moved, so anything still in a write-ahead log must be brought into it
    // first.
    ok = ok && exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", fault);
    // Closed on success and failure alike, before files are removed or renamed, which some
    // platforms refuse while a handle is open.
    sqlite3_close(db);
    if (!ok) {
        removeWithCompanions(temp);
        return false;
    }
    // No leftover journal of an older file may be paired with the new one.
    removeWithCompanions(output);
    // QFile::rename does not overwrite, so it depends on the removal just above.
    if (!QFile::rename(temp, output)) {
        *fault = {output, QStringLiteral("não foi possível substituir o ficheiro")};
        removeWithCompanions(temp);
        return false;
    }
    return true;
}

}  // namespace

// Exits with 0 when the database is in place, 1 on a fault and 2 on wrong usage.
int main(int argc, char** argv)
{
    // Drawing needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: make_database <pasta do conteúdo> <ficheiro de saída>\n");
        return 2;
    }
    Fault fault;
    if (!build(args[1], args[2], &fault)) {
        report(fault);
        return 1;
    }
    return 0;
}
