#pragma once
// Reading a file of the game folder that the player may have replaced by anything: a link
// out of the folder, a pipe, a device. Only a regular file whose real place is inside the
// folder is read, and opening it never waits.
#include <QByteArray>
#include <QString>

namespace ui {

enum class FolderFileRead { Read, Refused, TooLarge, Unreadable };

FolderFileRead readFolderFile(const QString& path, const QString& folder, qint64 maxBytes, QByteArray* bytes);
// The same for a file the player chose anywhere: a regular file, opened without waiting.
FolderFileRead readRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes);

}  // namespace ui
