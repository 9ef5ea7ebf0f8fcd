#include "app/EarlyStart.h"

#include <QFontDatabase>
#include <QThread>
#include <fontconfig/fontconfig.h>

namespace app {

EarlyStart::EarlyStart(const QString& shippedFiles)
{
    // Qt takes the first thread that touches it for the main thread: make sure it is this one.
    QThread::currentThread();
    // Reading the system's font configuration is the longest part of the first text laid out;
    // Qt's own call finds it done.
    fonts_ = std::thread([] { FcInit(); });
    folder_ = std::thread([this, shippedFiles] {
        lockedFolder_ = prepareAndLockGameFolder(shippedFiles);
        if (lockedFolder_.lock) check_ = data::checkFolderDatabase(lockedFolder_.prepared.folder);
    });
}

EarlyStart::~EarlyStart()
{
    waitForFonts();
    waitForFolder();
}

void EarlyStart::applicationStarted()
{
    waitForFonts();
    fonts_ = std::thread([] { QFontDatabase::families(); });
}

void EarlyStart::waitForFonts()
{
    if (fonts_.joinable()) fonts_.join();
}

void EarlyStart::waitForFolder()
{
    if (folder_.joinable()) folder_.join();
}

LockedFolder EarlyStart::gameFolder()
{
    waitForFolder();
    return std::move(lockedFolder_);
}

data::DatabaseCheck EarlyStart::databaseCheck()
{
    waitForFolder();
    return std::move(check_);
}

}  // namespace app
