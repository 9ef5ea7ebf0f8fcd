#pragma once
// The farewell window's music: a file of the game folder, played while the window is shown.
#include <QString>

namespace ui { class GameContext; }

namespace media {

// The music file the build puts in the game folder.
inline const QString kFarewellMusicFile = QStringLiteral("despedida.ogg");

class MusicOutput {
public:
    virtual ~MusicOutput() = default;
    virtual void play(const QString& file) = 0;  // an unreadable file leaves it silent
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};

// The program's music player; tests put a fake in its place (nullptr puts the real one back).
MusicOutput& musicOutput();
void setMusicOutput(MusicOutput* output);

// Starts the farewell music from the game folder; returns at once. It plays on the program's
// player only when the game's sound service is the real one, else on the one set above.
void playFarewellMusic(ui::GameContext& ctx);
void stopMusic();

}  // namespace media
