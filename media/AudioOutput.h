#pragma once
// Sound on the desktop's default audio device. The device is driven from a thread of its
// own, so a slow, missing or broken audio service never holds up the game: with no device
// the game simply plays silently. The thread and the device (a module loaded there) start
// with the first sound, or earlier when asked to get ready.
#include "context/GameContext.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QThread;

namespace media {

struct ChannelState;
class AudioHost;

// One voice: plays one decoded sound at a time, a new one cutting the last.
class AudioChannel {
public:
    AudioChannel();
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // Starts the sound in these bytes (a wave or any file libsndfile reads) and returns at once.
    void play(const QByteArray& bytes);
    void stop();
    bool playing() const;
    // Starts the thread and reaches the audio service now, ahead of the first sound.
    void prepare();

private:
    AudioHost* host();
    std::shared_ptr<ChannelState> state_;
    QThread* thread_ = nullptr;
    AudioHost* host_ = nullptr;
};

// The game's sound service: the sound resources by ID through one channel.
class AudioSoundOutput : public ui::SoundOutput {
public:
    void play(int soundId) override;
    void stop() override;
    bool playing() const override { return channel_.playing(); }
    void prepare() { channel_.prepare(); }

private:
    QByteArray BufferSom;  // the bytes of the sound last started
    AudioChannel channel_;
};

}  // namespace media
