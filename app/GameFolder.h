#pragma once
#include "ui/GameContext.h"
#include <QString>

namespace app {

// The player's own game folder; on first run it is filled from the files the game ships.
// Returns the folder, or empty when it cannot be made.
QString prepareGameFolder(const QString& shippedFiles);
QString defaultGameFolder();

// Opens a document with the desktop's default application; never through a shell.
class DesktopDocuments : public ui::DocumentOpener {
public:
    void open(const QString& path) override;
};

}  // namespace app
