#pragma once
#include <QString>

namespace app {

// The player's own game folder; on first run it is filled from the files the game ships.
// Returns the folder, or empty when it cannot be made.
QString prepareGameFolder(const QString& shippedFiles);
QString defaultGameFolder();

}  // namespace app
