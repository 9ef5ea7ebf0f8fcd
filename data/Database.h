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
    // Opens an existing file read-write; never creates one. Null with the reason on failure.
    static std::unique_ptr<Database> open(const QString& path, QString* error = nullptr);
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

private:
    Database() = default;
    sqlite3* db_ = nullptr;
    QString path_;
    uint64_t version_ = 0;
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

private:
    sqlite3_stmt* st_;
};

// All-or-nothing for the few callers that need it: rolls back unless committed.
// Scopes nest; only the outermost one stores.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool ok() const { return open_; }   // false when it could not begin
    bool commit();

private:
    Database& db_;
    QByteArray name_;
    bool open_ = false;
};

}  // namespace data
