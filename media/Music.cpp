#include "media/Music.h"

#include "media/AudioOutput.h"
#include "context/GameContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace media {
namespace {

class AudioMusicOutput : public MusicOutput {
public:
    void play(const QString& file) override
    {
        QFile f(file);
        // A music file is a few hundred kilobytes; anything far larger is not ours.
        if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024 * 1024) return;
        channel_.play(f.readAll());
    }
    void stop() override { channel_.stop(); }
    bool playing() const override { return channel_.playing(); }

private:
    AudioChannel channel_;
};

MusicOutput* installed = nullptr;

}  // namespace

MusicOutput& musicOutput()
{
    if (installed) return *installed;
    // Made on first use and let go with the application, while the audio service still exists.
    static AudioMusicOutput* real = nullptr;
    if (!real) {
        real = new AudioMusicOutput;
        qAddPostRoutine([] {
            delete real;
            real = nullptr;
        });
    }
    return *real;
}

void setMusicOutput(MusicOutput* output) { installed = output; }

void playFarewellMusic(ui::GameContext& ctx)
{
    // A game run on stand-in services (the tests) stays silent, music included.
    if (!installed && !dynamic_cast<AudioSoundOutput*>(&ctx.sound)) return;
    musicOutput().play(ctx.pathInGameFolder(kFarewellMusicFile));
}

void stopMusic() { musicOutput().stop(); }

}  // namespace media
