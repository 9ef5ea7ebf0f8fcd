/*
 * Hands sounds from the caller's thread to an audio device that lives on a thread of its own. A
 * channel updates the shared generation number and playing flag at once, then queues the call to
 * its host, which loads the device module on the first start or prepare. The generation tells an
 * outdated request from the current one.
 */
#include "media/AudioOutput.h"

#include "media/AudioDevice.h"
#include "media/Sounds.h"

#include <QLibrary>
#include <QThread>
#include <cstdio>

namespace media {

// Lives on the channel's thread and holds the device side once it is loaded.
class AudioHost : public QObject {
public:
    explicit AudioHost(std::shared_ptr<ChannelState> state) : state_(std::move(state)) {}
    ~AudioHost() override { delete device_; }

    void start(const QByteArray& bytes, quint64 generation)
    {
        // Without a device the sound counts as over, but only if it is still the latest: if sound
        // 2 was requested while start for sound 1 was queued, the flag now belongs to sound 2 and
        // stays set.
        if (AudioDevice* d = device()) d->start(bytes, generation);
        else if (generation == state_->generation.load()) state_->playing = false;  // silent
    }
    void halt()
    {
        // Uses the field rather than device(), so a halt never loads the module.
        if (device_) device_->halt();
    }
    void prepare() { device(); }

private:
    AudioDevice* device()
    {
        if (!loaded_) {
            // Set before the attempt, so a failed load is not retried with each sound.
            loaded_ = true;
            // Never unloaded: the device's code lives there until the program ends.
            QLibrary module(QStringLiteral(ORX_AUDIO_MODULE));
            if (auto make = reinterpret_cast<MakeAudioDevice>(module.resolve("orxMakeAudioDevice"))) {
                device_ = make(state_);
                device_->prepare();
            } else {
                std::fprintf(stderr, "no sound: %s\n", qPrintable(module.errorString()));
            }
        }
        return device_;
    }

    std::shared_ptr<ChannelState> state_;
    bool loaded_ = false;
    AudioDevice* device_ = nullptr;
};

AudioChannel::AudioChannel() : state_(std::make_shared<ChannelState>()) {}

AudioChannel::~AudioChannel()
{
    if (!thread_) return;
    stop();
    thread_->quit();
    // A wedged audio service must not hold up the end of the program: then the thread is
    // left to the process exit.
    if (thread_->wait(1000)) delete thread_;
}

AudioHost* AudioChannel::host()
{
    if (!host_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("orx-audio"));
        host_ = new AudioHost(state_);
        host_->moveToThread(thread_);
        // With the host as context the handler runs on the audio thread, where the device is
        // halted and deleted.
        QObject::connect(thread_, &QThread::finished, host_, [h = host_] {
            h->halt();
            delete h;
        });
        thread_->start();
    }
    return host_;
}

bool AudioChannel::playing() const { return state_->playing.load(); }

void AudioChannel::play(const QByteArray& bytes)
{
    // Both are set before queuing, so playing() is true as soon as play returns.
    quint64 g = ++state_->generation;
    state_->playing = true;
    AudioHost* h = host();
    QMetaObject::invokeMethod(h, [h, bytes, g] { h->start(bytes, g); }, Qt::QueuedConnection);
}

void AudioChannel::stop()
{
    ++state_->generation;
    state_->playing = false;
    if (host_) QMetaObject::invokeMethod(host_, [h = host_] { h->halt(); }, Qt::QueuedConnection);
}

void AudioChannel::prepare()
{
    AudioHost* h = host();
    QMetaObject::invokeMethod(h, [h] { h->prepare(); }, Qt::QueuedConnection);
}

void AudioSoundOutput::play(int soundId)
{
    QByteArray bytes = soundBytes(soundId);
    // An ID that yields no bytes leaves the current sound playing.
    if (bytes.isEmpty()) return;
    BufferSom = bytes;
    channel_.play(BufferSom);
}

void AudioSoundOutput::stop() { channel_.stop(); }

}  // namespace media
