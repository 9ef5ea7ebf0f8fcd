/*
 * Prepares the folder the game keeps its files in, locks it for one running copy and turns
 * failures into a message for the player. An absent folder is built under a temporary name and
 * renamed into place, while an existing one only receives missing files. System error numbers are
 * reduced to a FolderProblem, which travels in PreparedFolder with the path. The lock is tried
 * only on a folder that is ready, and takeGameFolder then either shows the message or sets
 * ctx.gameFolder and hands the lock to its caller.
 */
#include "app/GameFolder.h"
#include "data/Schema.h"
#include "data/StartupCheck.h"
#include "context/GameContext.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

constexpr auto kShippedMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Groups error numbers by what the player can do about them: a full disk and an exhausted quota
// (EDQUOT) both become NoRoom, while ENOTDIR, for one, falls through to Failed.
FolderProblem problemOf(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FolderProblem::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS: return FolderProblem::NoAccess;
    default: return FolderProblem::Failed;
    }
}

PreparedFolder ready(const QString& folder) { return {folder, FolderProblem::None, QString()}; }

// The system's own words only where the box has none of its own.
PreparedFolder failed(const QString& folder, int err) {
    const FolderProblem p = problemOf(err);
    return {folder, p, p == FolderProblem::Failed ? QString::fromLocal8Bit(std::strerror(err)) : QString()};
}

// Copies a file whole and onto the disk; 0 or the reason it could not.
int copyWhole(const QString& from, const QString& to) {
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    // O_EXCL refuses a target that already exists, and this early return comes before the unlink
    // below, so such a file is left untouched.
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        // Saved before close, which may set errno itself.
        const int e = errno;
        ::close(in);
        return e;
    }
    int err = 0;
    char buf[65536];
    while (!err) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0) {
            // An interrupted read leaves err at 0, so the loop simply reads again; any other error
            // ends it.
            if (errno != EINTR) err = errno;
            continue;
        }
        if (n == 0) break;
        // A write may take fewer bytes than asked: if 40000 of 65536 go out, the next round writes
        // the remaining 25536 from buf + 40000.
        for (ssize_t done = 0; done < n && !err;) {
            const ssize_t w = ::write(out, buf + done, size_t(n - done));
            if (w < 0 && errno != EINTR) err = errno;
            if (w > 0) done += w;
        }
    }
    // Some disk errors appear only on flushing or closing, so both results count; the first error
    // found is the one reported.
    if (!err && ::fsync(out) != 0) err = errno;
    if (::close(out) != 0 && !err) err = errno;
    ::close(in);
    if (err) ::unlink(QFile::encodeName(to).constData());
    return err;
}

// A shipped file added to an existing folder: under a passing name first, so that a file cut
// short by a full disk is never taken for the real one.
void addMissing(const QString& from, const QString& to) {
    const QString passing = to + QStringLiteral(".novo");
    // A leftover from an interrupted run would make copyWhole fail on O_EXCL.
    QFile::remove(passing);
    // A failure here is not reported: the real name stays absent, so the next start tries this
    // file again.
    if (copyWhole(from, passing) != 0) return;
    if (::rename(QFile::encodeName(passing).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(passing);
        return;
    }
    QFile(to).setPermissions(kShippedMode);
}

PreparedFolder firstStart(const QString& folder, const QString& shippedFiles) {
    const QString parent = QFileInfo(folder).absolutePath();
    // Qt returns only a yes or no, so errno is cleared first and used if something set it;
    // otherwise the failure counts as EACCES, that is NoAccess.
    errno = 0;
    if (!QDir().mkpath(parent)) return failed(folder, errno ? errno : EACCES);
    errno = 0;
    // Made in the same parent because rename works only within one file system. Until auto-removal
    // is switched off, each early return deletes the half-filled directory.
    QTemporaryDir place(QDir(parent).filePath(QStringLiteral(".orx-via-tarsa-XXXXXX")));
    if (!place.isValid()) return failed(folder, errno ? errno : EACCES);
    QDirIterator it(shippedFiles, QDir::Files);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = QDir(place.path()).filePath(QFileInfo(src).fileName());
        if (const int err = copyWhole(src, dst)) return failed(folder, err);
        QFile(dst).setPermissions(kShippedMode);
    }
    // QTemporaryDir creates its directory for the owner alone; this gives it the usual modes of a
    // folder, 0755.
    QFile(place.path())
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                        QFileDevice::ExeOther);
    if (::rename(QFile::encodeName(place.path()).constData(), QFile::encodeName(folder).constData()) != 0) {
        // another copy of the game made it meanwhile: that one is the folder
        if (QFileInfo(folder).isDir()) return ready(folder);
        return failed(folder, errno);
    }
    place.setAutoRemove(false);
    return ready(folder);
}

}  // namespace

QString defaultGameFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("orx-via-tarsa");
}

PreparedFolder prepareGameFolder(const QString& shippedFiles) {
    const QString folder = defaultGameFolder();
    struct stat st {};
    // stat follows symbolic links, so a link that leads to a directory is accepted as the game
    // folder.
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) {
        if (errno == ENOENT) return firstStart(folder, shippedFiles);
        return failed(folder, errno);
    }
    if (!S_ISDIR(st.st_mode)) return failed(folder, ENOTDIR);
    if (!data::canEnter(folder)) return failed(folder, EACCES);
    // The database is copied only into a new folder: a player's damaged or deleted database is
    // reported by the start-up check, never silently replaced. The other shipped files (the
    // manual, the help page, the music) are added when missing and never overwritten.
    const QDir dir(folder);
    QDirIterator it(shippedFiles, QDir::Files);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString name = QFileInfo(src).fileName();
        const QString dst = dir.filePath(name);
        // exists() follows links and reports a dangling one as absent; the isSymLink test keeps
        // the player's link from being replaced by the rename in addMissing.
        if (name == QLatin1String(data::kDatabaseFile) || QFileInfo::exists(dst) || QFileInfo(dst).isSymLink())
            continue;
        addMissing(src, dst);
    }
    return ready(folder);
}

// The caller must keep the returned lock for as long as it uses the folder: destroying a QLockFile
// releases it. The folder must already exist, and problem may be null.
std::unique_ptr<QLockFile> lockGameFolder(const QString& folder, PreparedFolder* problem) {
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("orx-via-tarsa.lock")));
    // held for as long as its program runs, however long that is; a killed program's lock is
    // taken over, its process being gone
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return lock;
    if (problem) {
        problem->folder = folder;
        switch (lock->error()) {
        case QLockFile::LockFailedError: problem->problem = FolderProblem::InUse; break;
        case QLockFile::PermissionError: problem->problem = FolderProblem::NoAccess; break;
        default: problem->problem = FolderProblem::Failed; break;
        }
    }
    return nullptr;
}

QString folderProblemMessage(const PreparedFolder& p) {
    const QString where = QDir::toNativeSeparators(p.folder);
    QString text;
    switch (p.problem) {
    case FolderProblem::None: return QString();
    case FolderProblem::NoRoom:
        text = QStringLiteral(
                   "Não há espaço no disco para preparar a pasta do jogo:\n%1\n\n"
                   "Liberte espaço no disco e volte a iniciar o jogo.")
                   .arg(where);
        break;
    case FolderProblem::NoAccess:
        text = QStringLiteral(
                   "Não tem permissão para usar a pasta do jogo:\n%1\n\n"
                   "Dê-lhe permissão de leitura, de escrita e de entrada e volte a iniciar o jogo.")
                   .arg(where);
        break;
    case FolderProblem::InUse:
        text = QStringLiteral(
                   "O ORX Via-Tarsa já está aberto neste computador, com a pasta do jogo:\n%1\n\n"
                   "Continue o jogo nessa janela, ou feche-o antes de o abrir outra vez.")
                   .arg(where);
        break;
    case FolderProblem::Failed:
        text = QStringLiteral("Não foi possível preparar a pasta do jogo:\n%1").arg(where);
        break;
    }
    if (!p.detail.isEmpty()) text += QStringLiteral("\n\n(%1)").arg(p.detail);
    text += QStringLiteral("\n\nO jogo vai terminar.");
    return text;
}

LockedFolder prepareAndLockGameFolder(const QString& shippedFiles) {
    LockedFolder f;
    f.prepared = prepareGameFolder(shippedFiles);
    // If locking fails, the call rewrites f.prepared, so a null lock comes with a problem that has
    // a message.
    if (f.prepared) f.lock = lockGameFolder(f.prepared.folder, &f.prepared);
    return f;
}

std::unique_ptr<QLockFile> takeGameFolder(ui::GameContext& ctx, LockedFolder folder) {
    if (!folder.lock) {
        ctx.MsgBox(folderProblemMessage(folder.prepared), ui::vbOKOnly | ui::vbCritical, ctx.programTitle);
        return nullptr;
    }
    ctx.gameFolder = folder.prepared.folder;
    // A member is not moved implicitly on return, and a unique_ptr cannot be copied.
    return std::move(folder.lock);
}

std::unique_ptr<QLockFile> openGameFolder(ui::GameContext& ctx, const QString& shippedFiles) {
    return takeGameFolder(ctx, prepareAndLockGameFolder(shippedFiles));
}

}  // namespace app
