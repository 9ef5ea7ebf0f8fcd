/*
 * Reads a whole file into memory only if it is a regular file within a size limit, and for folder
 * files only if its resolved path lies under the resolved folder.
 */
#include "ui/FolderFile.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

FolderFileRead readRegular(const QString& path, int flags, qint64 maxBytes, QByteArray* bytes) {
    // A pipe would block the open and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    if (fd < 0) return errno == ELOOP ? FolderFileRead::Refused : FolderFileRead::Unreadable;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return FolderFileRead::Unreadable;
    // Asked of the open descriptor, not the path, so the file tested is the one read.
    if (!S_ISREG(st.st_mode)) return FolderFileRead::Refused;
    if (st.st_size > maxBytes) return FolderFileRead::TooLarge;
    QByteArray out;
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FolderFileRead::Unreadable;
        if (n == 0) break;
        out.append(buf, qsizetype(n));
        if (out.size() > maxBytes) return FolderFileRead::TooLarge;  // it grew since
    }
    // The caller's buffer is written on success only; every other result leaves it as it was.
    if (bytes) *bytes = out;
    return FolderFileRead::Read;
}

}  // namespace

FolderFileRead readRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes) {
    return readRegular(path, 0, maxBytes, bytes);
}

FolderFileRead readFolderFile(const QString& path, const QString& folder, qint64 maxBytes, QByteArray* bytes) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();  // empty for a broken link
    // The added slash keeps a sibling out: with root /a/game, /a/game2/x would pass a bare prefix
    // test. An unresolvable folder or file is refused too.
    if (root.isEmpty() || real.isEmpty() || !real.startsWith(root + QLatin1Char('/'))) return FolderFileRead::Refused;
    // a link swapped in since the path was resolved is not followed
    return readRegular(real, O_NOFOLLOW, maxBytes, bytes);
}

}  // namespace ui
