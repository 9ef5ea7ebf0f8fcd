#pragma once
// The open game database: one SQLite connection for the whole run, shared by every view.
// Each commit is stored at once (WAL journal); a killed program keeps every committed row.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

class Database {
public:
    // Opens an existing file read-write; never creates one. Null with the reason on failure
    // (and SQLite's result code, when asked). A file marked as ours is switched to the WAL
    // journal, unless the caller will do so itself once it has checked the file.
    enum class Journal { ToWal, AsFound };
    static std::unique_ptr<Database> open(const QString& path, QString* error = nullptr,
                                          Journal journal = Journal::ToWal, int* code = nullptr);
    // Switches the file to the WAL journal; false with the reason in lastError().
    bool useWal();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }
    QString lastError() const;

    // Grows with every write through this connection, views' or not; views keep what they
    // read ahead only while it is unchanged. Code that undoes writes by hand calls wrote().
    uint64_t version() const;
    void wrote() { ++version_; }

    // A prepared statement for SQL built from schema names only, kept for the whole run.
    // Callers reset it when done (StatementUse does).
    sqlite3_stmt* statement(const QByteArray& sql);
    bool exec(const char* sql);

    // Every failed statement or view operation counts here; a transaction that saw the count
    // grow while it was open rolls back instead of committing.
    void failed() { ++failures_; }
    uint64_t failures() const { return failures_; }

private:
    Database() = default;
    sqlite3* db_ = nullptr;
    QString path_;
    uint64_t version_ = 0;
    uint64_t failures_ = 0;
    QHash<QByteArray, sqlite3_stmt*> statements_;
};

// Uses a cached statement and resets it on leaving scope, so that no read stays open
// between handlers (an open read would hold back every later commit).
class StatementUse {
public:
    StatementUse(Database& db, const QByteArray& sql);
    ~StatementUse();
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return st_; }
    explicit operator bool() const { return st_ != nullptr; }
    // One step; a result other than a row or the end counts as a failure of the connection.
    int step();

private:
    Database& db_;
    sqlite3_stmt* st_;
};

// All-or-nothing: rolls back unless committed, and a commit after any failure inside it
// (a statement or a view operation that failed, even one its caller ignored) rolls back too
// and returns false. Scopes nest; only the outermost one stores, and a failure inside an
// inner scope fails the outer ones as well.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool ok() const { return open_; }   // false when it could not begin
    bool commit();

private:
    void rollBack();
    Database& db_;
    uint64_t failuresAtBegin_ = 0;
    bool open_ = false;
};

}  // namespace data
