#pragma once
// The text files the game writes into its folder for the diary viewer to read: the 8-bit
// Windows character set its readers expect, and names that stay plain file names.
#include <QByteArray>
#include <QString>

namespace media {

// Windows-1252 bytes of the text; a character the set lacks becomes '?'.
QByteArray toWindows1252(const QString& text);

// A name taken from game data as a plain file name of the game folder: separators and control
// characters become '_'. Empty when nothing usable is left (an empty name, "." or "..").
QString plainFileName(const QString& name);

// Writes the bytes whole, replacing a file of that name, or leaves the old file as it was.
bool writeWhole(const QString& path, const QByteArray& bytes);

}  // namespace media
