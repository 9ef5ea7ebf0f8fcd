#pragma once
// The game's sounds by numeric ID: complete WAV file images carried inside the program,
// synthesized at build time from media/sounds/sounds.txt.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace media {

struct SoundInfo {
    QString name;    // the game's name for it, when it has one (SomMenu, SonsZona...)
    QString what;    // what it signals
    QString format;  // pcm16, pcm8, adpcm or gsm
};

// The sound's bytes, read in place (no copy); empty when no sound has that ID.
QByteArray soundBytes(int id);
bool hasSound(int id);
SoundInfo soundInfo(int id);
QList<int> soundIds();

// Decoded 16-bit interleaved samples of a wave (or any file libsndfile reads).
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    QByteArray pcm;  // int16, interleaved
    qint64 frames() const { return channels ? pcm.size() / (2 * channels) : 0; }
    double seconds() const { return sampleRate ? double(frames()) / sampleRate : 0.0; }
};

// Decodes PCM, Microsoft ADPCM and GSM 6.10 waves from memory; nothing when they cannot be read.
std::optional<DecodedSound> decodeSound(const QByteArray& bytes);

}  // namespace media
