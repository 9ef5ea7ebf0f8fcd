/*
 * Wraps one SQLite connection: it opens and checks the file, keeps prepared statements for reuse,
 * and groups writes so that they stand or fall together. StatementUse borrows a cached statement
 * and hands it back reset. Errors met by statement, exec and step go to failed(), and Transaction
 * compares the failure count at its start and at commit.
 */
#include "data/Database.h"
#include "data/Schema.h"
#include <QFileInfo>
#include <sqlite3.h>

namespace data {

std::unique_ptr<Database> Database::open(const QString& path, QString* error, Journal journal, int* code) {
    std::unique_ptr<Database> d;
    // The code is read while d still holds the connection; d is destroyed when open returns, which
    // closes a half-opened database.
    auto fail = [&](const QString& why) -> std::unique_ptr<Database> {
        if (error) *error = why;
        if (code) *code = d && d->db_ ? sqlite3_extended_errcode(d->db_) : SQLITE_CANTOPEN;
        return nullptr;
    };
    if (!QFileInfo(path).isFile()) return fail(QStringLiteral("não existe: %1").arg(path));
    d.reset(new Database);
    d->path_ = path;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &d->db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) return fail(d->lastError());
    // SQLite may open a write-protected file read-only and still report success, so this must be
    // asked separately.
    if (sqlite3_db_readonly(d->db_, "main") == 1) return fail(QStringLiteral("só de leitura"));
    sqlite3_busy_timeout(d->db_, 3000);
    // Reading the schema here makes a file that is not a database fail now, not later.
    if (!d->exec("SELECT count(*) FROM sqlite_schema")) return fail(d->lastError());
    // A committed row lives in the journal at once; only a power cut may lose the last ones.
    if (!d->exec("PRAGMA synchronous = NORMAL")) return fail(d->lastError());
    if (journal == Journal::ToWal && !d->useWal()) return fail(d->lastError());
    return d;
}

// True also covers a file left alone because its application id is not ours.
bool Database::useWal() {
    // A file not marked as ours is left exactly as it was found.
    {
        StatementUse id(*this, "PRAGMA application_id");
        const bool ours = id && id.step() == SQLITE_ROW && sqlite3_column_int(id.get(), 0) == kApplicationId;
        if (!ours) return true;
    }
    StatementUse mode(*this, "PRAGMA journal_mode");
    if (!mode || mode.step() != SQLITE_ROW) return false;
    if (qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0)), "wal") == 0) return true;
    // Ends the query first, as a statement still running can block the switch to WAL.
    sqlite3_reset(mode.get());
    return exec("PRAGMA journal_mode = WAL");
}

// Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
// ones.
Database::~Database() {
    for (sqlite3_stmt* st : std::as_const(statements_)) sqlite3_finalize(st);
    if (db_) sqlite3_close(db_);
}

uint64_t Database::version() const {
    return version_ + uint64_t(sqlite3_total_changes64(db_));
}

QString Database::lastError() const {
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("sem ligação");
}

// Cached by exact SQL text and owned by the Database, so callers must not finalize the result. A
// failed prepare returns null and is not cached.
sqlite3_stmt* Database::statement(const QByteArray& sql) {
    auto it = statements_.constFind(sql);
    if (it != statements_.constEnd()) return it.value();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db_, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        failed();
        return nullptr;
    }
    statements_.insert(sql, st);
    return st;
}

bool Database::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    failed();
    return false;
}

StatementUse::StatementUse(Database& db, const QByteArray& sql) : db_(db), st_(db.statement(sql)) {}

int StatementUse::step() {
    const int rc = sqlite3_step(st_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) db_.failed();
    return rc;
}

// Bindings survive a reset, so they are cleared too, or the next user of this statement would
// inherit old values.
StatementUse::~StatementUse() {
    if (st_) {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
}

Transaction::Transaction(Database& db) : db_(db) {
    // Counted before the savepoint, so a failure in opening it counts as well.
    failuresAtBegin_ = db_.failures();
    open_ = db_.exec("SAVEPOINT orx_all_or_nothing");
}

Transaction::~Transaction() {
    if (open_) rollBack();
}

void Transaction::rollBack() {
    open_ = false;
    // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE must follow to remove it.
    sqlite3_exec(db_.handle(), "ROLLBACK TO orx_all_or_nothing", nullptr, nullptr, nullptr);
    sqlite3_exec(db_.handle(), "RELEASE orx_all_or_nothing", nullptr, nullptr, nullptr);
    db_.wrote();
}

bool Transaction::commit() {
    if (!open_) return false;
    // One failed step is enough to undo the whole group, even if the caller ignored its result.
    if (db_.failures() != failuresAtBegin_) {
        rollBack();
        return false;
    }
    if (sqlite3_exec(db_.handle(), "RELEASE orx_all_or_nothing", nullptr, nullptr, nullptr) == SQLITE_OK) {
        open_ = false;
        return true;
    }
    db_.failed();
    rollBack();
    return false;
}

}  // namespace data
