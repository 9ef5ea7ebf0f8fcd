#include "app/GameFolder.h"
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace app {

QString defaultGameFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("orx-via-tarsa");
}

QString prepareGameFolder(const QString& shippedFiles) {
    const QString folder = defaultGameFolder();
    QDir dir(folder);
    const bool firstRun = !dir.exists();
    if (firstRun && !QDir().mkpath(folder)) return {};
    // Only a new folder is filled: a player's damaged or deleted database is reported
    // by the start-up check, never silently replaced.
    if (firstRun) {
        QDirIterator it(shippedFiles, QDir::Files);
        while (it.hasNext()) {
            const QString src = it.next();
            QFile::copy(src, dir.filePath(QFileInfo(src).fileName()));
            QFile(dir.filePath(QFileInfo(src).fileName())).setPermissions(
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
    }
    return folder;
}

void DesktopDocuments::open(const QString& path) {
    if (QFileInfo::exists(path)) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace app
