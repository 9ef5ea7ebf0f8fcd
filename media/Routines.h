#pragma once
// The sound and document routines every form calls.
#include <QString>
#include <cstdint>

namespace ui { class GameContext; }

namespace media {

// The game's path separator.
inline constexpr QChar kPathSeparator = QLatin1Char('/');

// Plays the sound resource with that ID and returns at once: one sound at a time, a new
// one cutting the last; an ID with no sound changes nothing. The caller has stored the ID
// in SomActual. Unlike the desktop call the game once used, it runs no pending window
// events, so no other handler can run in the middle of the caller's.
void TocaSom(ui::GameContext& ctx, int16_t id);

// The one call the forms play a sound with: SomActual = id, then TocaSom(SomActual).
void playSound(ui::GameContext& ctx, int16_t id);

// Stops whatever sound is playing.
void ParaSom(ui::GameContext& ctx);

// The folder part of the path, up to and including its last separator; "" when it has none.
QString PastaDoCaminho(const QString& path);

// Opens a file of the game folder with the desktop's default application. A relative path is
// taken from the game folder. A missing file, or one outside the game folder, is left alone.
// Returns whether the file was handed to the desktop; the game's callers ignore it.
bool AbreDocumento(ui::GameContext& ctx, const QString& path);

}  // namespace media
