#pragma once
// The check the program makes of its database before the start menu: the file is there,
// opens read-write, is ours, is sound, holds the 17 tables as the schema says and the rows
// the game assumes. The game never repairs, overwrites or recreates the file.
#include "data/Database.h"
#include <QString>
#include <memory>

namespace ui { class GameContext; }

namespace data {

enum class FileProblem { None, Missing, ReadOnly, NoAccess, Foreign, Damaged, DiskError, DiskFull };

struct FileCheck {
    FileProblem problem = FileProblem::None;
    QString detail;                  // what is wrong, in Portuguese
    explicit operator bool() const { return problem == FileProblem::None; }
};

// Checks the file at path; writes nothing to it until it has passed, and then only switches
// it to the WAL journal. On success, and when asked, hands over the open file.
FileCheck checkGameDatabase(const QString& path, std::unique_ptr<Database>* opened = nullptr);

// The tables and indexes of an open file against the schema, their SQL compared whole.
bool matchesSchema(sqlite3* db, QString* detail = nullptr);

// The rows the game assumes: row counts and every fixed key, each key's folded text right.
bool holdsFixedRows(Database& db, QString* detail = nullptr);

// The player can go into the folder and read it, by its permissions as the player has them
// (not as a superuser would).
bool canEnter(const QString& folder);

// The box the player sees for a problem.
QString fileProblemMessage(const FileCheck& check, const QString& path);
QString fileProblemTitle();

// At program start: opens the database of ctx.gameFolder and checks it. On a fault it shows
// the box and returns null, and the program leaves; on success ctx.db points at the file.
std::unique_ptr<Database> openGameDatabase(ui::GameContext& ctx);

// The same in two steps, so that the check may run before there are windows (on any thread;
// it shows nothing): the check of a game folder's database, then its outcome taken as above.
struct DatabaseCheck {
    QString path;
    FileCheck check;
    std::unique_ptr<Database> db;  // open when the check passed
};
DatabaseCheck checkFolderDatabase(const QString& folder);
std::unique_ptr<Database> takeGameDatabase(ui::GameContext& ctx, DatabaseCheck checked);

}  // namespace data
