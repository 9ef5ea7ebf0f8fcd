#include "app/GameFolder.h"
#include "data/Schema.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

QString defaultGameFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("orx-via-tarsa");
}

QString prepareGameFolder(const QString& shippedFiles) {
    const QString folder = defaultGameFolder();
    QDir dir(folder);
    const bool firstRun = !dir.exists();
    if (firstRun && !QDir().mkpath(folder)) return {};
    // The database is copied only into a new folder: a player's damaged or deleted database is
    // reported by the start-up check, never silently replaced. The other shipped files (the
    // manual, the help page, the music) are added when missing and never overwritten.
    QDirIterator it(shippedFiles, QDir::Files);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString name = QFileInfo(src).fileName();
        const QString dst = dir.filePath(name);
        if (QFileInfo::exists(dst)) continue;
        if (!firstRun && name == QLatin1String(data::kDatabaseFile)) continue;
        if (QFile::copy(src, dst))
            QFile(dst).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther);
    }
    return folder;
}

}  // namespace app
