#pragma once
// Sound on the desktop's default audio device. The device is driven from a thread of its
// own, so a slow, missing or broken audio service never holds up the game: with no device
// the game simply plays silently.
#include "context/GameContext.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

class QThread;

namespace media {

class AudioWorker;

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
    bool playing() const { return state_->playing.load(); }

    struct State {
        std::atomic<quint64> generation{0};
        std::atomic<bool> playing{false};
    };

private:
    std::shared_ptr<State> state_;
    QThread* thread_ = nullptr;
    AudioWorker* worker_ = nullptr;
};

// The game's sound service: the sound resources by ID through one channel.
class AudioSoundOutput : public ui::SoundOutput {
public:
    void play(int soundId) override;
    void stop() override;
    bool playing() const override { return channel_.playing(); }

private:
    QByteArray BufferSom;  // the bytes of the sound last started
    AudioChannel channel_;
};

}  // namespace media
