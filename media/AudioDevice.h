#pragma once
// The side of the sound service that talks to the audio device. It is a module of its own
// (Qt Multimedia, libsndfile and the sound server's client come with it), loaded on a sound
// channel's thread when sound is first wanted, so the start of the game never waits for it.
#include <QByteArray>
#include <QObject>
#include <atomic>
#include <memory>

namespace media {

// What the game and the device side share about one channel.
struct ChannelState {
    std::atomic<quint64> generation{0};
    std::atomic<bool> playing{false};
};

// Lives on the channel's thread; every call arrives there, in the order the game made them.
class AudioDevice : public QObject {
public:
    // Starts the sound in these bytes (a wave or any file libsndfile reads), unless a later
    // call has cut it already; a sound that cannot be played is over at once.
    virtual void start(const QByteArray& bytes, quint64 generation) = 0;
    virtual void halt() = 0;
    // Reaches the audio service ahead of the first sound.
    virtual void prepare() = 0;
};

using MakeAudioDevice = AudioDevice* (*)(const std::shared_ptr<ChannelState>& state);

}  // namespace media

// The module's entry point, looked up by this name.
extern "C" media::AudioDevice* orxMakeAudioDevice(const std::shared_ptr<media::ChannelState>& state);
