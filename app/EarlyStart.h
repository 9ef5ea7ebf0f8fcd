#pragma once
// The work of the start that needs no window, begun before the windowing system is set up so
// that the two run side by side: the system's font configuration is read, and the game folder
// is made ready and locked and its database checked.
#include "app/GameFolder.h"
#include "data/StartupCheck.h"

#include <QString>
#include <thread>

namespace app {

class EarlyStart {
public:
    // Call first thing in main, before the application object exists.
    explicit EarlyStart(const QString& shippedFiles);
    ~EarlyStart();
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

    // Once the application object exists: the font database is filled beside the first
    // controls being made (which need no fonts yet; the first to need one waits for it).
    void applicationStarted();
    // Waits for the game folder, held when it is ready, and its checked database (checked only
    // when the folder is held).
    LockedFolder gameFolder();
    data::DatabaseCheck databaseCheck();

private:
    void waitForFonts();
    void waitForFolder();
    std::thread fonts_, folder_;
    LockedFolder lockedFolder_;
    data::DatabaseCheck check_;
};

}  // namespace app
