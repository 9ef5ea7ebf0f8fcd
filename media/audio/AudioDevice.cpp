// The audio device side of the sound service, built as a module of its own: sounds decoded
// and reshaped to what the desktop's default output takes, played through a QAudioSink.
#include "media/AudioDevice.h"
#include "media/Sounds.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace media {
namespace {

// Reshapes 16-bit samples to what the device takes: linear resampling, channels mixed or copied.
QByteArray convert(const DecodedSound& in, const QAudioFormat& to)
{
    const int inCh = in.channels, outCh = to.channelCount();
    const qint64 inFrames = in.frames();
    const double ratio = double(in.sampleRate) / to.sampleRate();
    const qint64 outFrames = qint64(inFrames / ratio);
    const auto* src = reinterpret_cast<const qint16*>(in.pcm.constData());
    const bool toFloat = to.sampleFormat() == QAudioFormat::Float;
    QByteArray out(outFrames * outCh * (toFloat ? 4 : 2), Qt::Uninitialized);
    std::vector<float> frame(static_cast<size_t>(inCh), 0.f);
    for (qint64 i = 0; i < outFrames; ++i) {
        double pos = i * ratio;
        qint64 j = qint64(pos);
        double frac = pos - j;
        qint64 k = std::min(j + 1, inFrames - 1);
        for (int c = 0; c < inCh; ++c)
            frame[size_t(c)] = float((src[j * inCh + c] * (1 - frac) + src[k * inCh + c] * frac) / 32768.0);
        for (int c = 0; c < outCh; ++c) {
            float v;
            if (inCh == outCh) v = frame[size_t(c)];
            else if (inCh == 1) v = frame[0];
            else if (outCh == 1) {
                v = 0;
                for (float s : frame) v += s / inCh;
            } else v = frame[size_t(c % inCh)];
            if (toFloat) reinterpret_cast<float*>(out.data())[i * outCh + c] = v;
            else reinterpret_cast<qint16*>(out.data())[i * outCh + c] = qint16(std::lround(std::clamp(v, -1.f, 1.f) * 32767));
        }
    }
    return out;
}

}  // namespace

class Device : public AudioDevice {
public:
    explicit Device(std::shared_ptr<ChannelState> state) : state_(std::move(state)) {}
    ~Device() override { halt(); }

    void prepare() override { QMediaDevices::defaultAudioOutput(); }

    void start(const QByteArray& bytes, quint64 generation) override
    {
        halt();
        if (generation != state_->generation.load()) return;  // already cut by a later call
        auto decoded = decodeSound(bytes);
        QAudioDevice device = decoded ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
        if (device.isNull()) return finished(generation);

        QAudioFormat format;
        format.setSampleRate(decoded->sampleRate);
        format.setChannelCount(decoded->channels);
        format.setSampleFormat(QAudioFormat::Int16);
        if (device.isFormatSupported(format)) {
            pcm_ = decoded->pcm;
        } else {
            format = device.preferredFormat();
            if (format.sampleFormat() != QAudioFormat::Float) format.setSampleFormat(QAudioFormat::Int16);
            if (!device.isFormatSupported(format)) return finished(generation);
            pcm_ = convert(*decoded, format);
        }
        buffer_ = new QBuffer(&pcm_, this);
        buffer_->open(QIODevice::ReadOnly);
        sink_ = new QAudioSink(device, format, this);
        // The sink goes idle once it has handed the last bytes to the audio service, which
        // still has them to play: the sound counts as over when its length has passed. The sink
        // stays until the next sound or a stop, since closing it would drop the tail.
        const qint64 lengthMs = qint64(decoded->seconds() * 1000);
        started_.start();
        QObject::connect(sink_, &QAudioSink::stateChanged, this, [this, generation, lengthMs, sink = sink_](QAudio::State s) {
            if (s == QAudio::IdleState) {
                qint64 left = std::max<qint64>(0, lengthMs - started_.elapsed()) + 150;
                QTimer::singleShot(left, this, [this, generation, sink] {
                    if (sink_ == sink) finished(generation);
                });
            } else if (s == QAudio::StoppedState && sink->error() != QAudio::NoError) {
                // Acted on after the signal returns: a sink must not be deleted inside its own signal.
                QMetaObject::invokeMethod(this, [this, generation, sink] {
                    if (sink_ != sink) return;
                    halt();
                    finished(generation);
                }, Qt::QueuedConnection);
            }
        });
        // A short buffer: a click is heard on the click, and a cut sound stops at once.
        sink_->setBufferSize(format.bytesForDuration(80000));
        sink_->start(buffer_);
        if (sink_->error() != QAudio::NoError) {
            halt();
            finished(generation);
        }
    }

    void halt() override
    {
        delete std::exchange(sink_, nullptr);  // stops it and disconnects it
        delete std::exchange(buffer_, nullptr);
        pcm_.clear();
    }

    void finished(quint64 generation)
    {
        // A sound that ends says nothing about a later one already asked for.
        if (generation == state_->generation.load()) state_->playing = false;
    }

private:
    std::shared_ptr<ChannelState> state_;
    QAudioSink* sink_ = nullptr;
    QBuffer* buffer_ = nullptr;
    QByteArray pcm_;
    QElapsedTimer started_;
};

}  // namespace media

extern "C" media::AudioDevice* orxMakeAudioDevice(const std::shared_ptr<media::ChannelState>& state)
{
    return new media::Device(state);
}
