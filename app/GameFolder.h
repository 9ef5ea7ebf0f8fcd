#pragma once
// The player's game folder: made whole on the first start, completed later without ever
// replacing the player's files, and held by one copy of the game at a time.
#include <QLockFile>
#include <QString>
#include <memory>

namespace ui {
class GameContext;
}

namespace app {

enum class FolderProblem { None, NoRoom, NoAccess, InUse, Failed };

struct PreparedFolder {
    QString folder;
    FolderProblem problem = FolderProblem::None;
    QString detail;  // the system's own words, when it gave some
    explicit operator bool() const { return problem == FolderProblem::None; }
};

QString defaultGameFolder();

// On the first start the folder is filled from the files the game ships in a place of its own
// beside it and moved into place whole, so that a start that fails part-way leaves no folder
// and the next one tries again. Later the other shipped files are added when missing.
PreparedFolder prepareGameFolder(const QString& shippedFiles);

// The folder's lock, held for the whole run: a second copy of the game finds it held.
std::unique_ptr<QLockFile> lockGameFolder(const QString& folder, PreparedFolder* problem);

QString folderProblemMessage(const PreparedFolder& p);

// At program start: prepares and locks the folder and makes it ctx.gameFolder; on a fault it
// shows the box and returns null, and the program leaves.
std::unique_ptr<QLockFile> openGameFolder(ui::GameContext& ctx, const QString& shippedFiles);

// The same in two steps, so that the folder may be got ready before there are windows (on any
// thread; it shows nothing): the folder prepared and locked, then the outcome taken as above.
struct LockedFolder {
    PreparedFolder prepared;
    std::unique_ptr<QLockFile> lock;  // held when the folder is ready
};
LockedFolder prepareAndLockGameFolder(const QString& shippedFiles);
std::unique_ptr<QLockFile> takeGameFolder(ui::GameContext& ctx, LockedFolder folder);

}  // namespace app
