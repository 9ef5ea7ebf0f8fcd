#pragma once
// Recording stand-ins for the sound and music services, for tests (documents: Fakes.h).
#include "media/Music.h"
#include "media/Sounds.h"
#include "context/GameContext.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace testing_support {

// Plays nothing and remembers every request. A sound "plays" until the next play or stop,
// or until the test calls finish().
class FakeSound : public ui::SoundOutput {
public:
    struct Call {
        enum Kind { Play, Stop } kind;
        int id = 0;          // for Play
        QByteArray bytes;    // the bytes it would have played
    };

    void play(int soundId) override
    {
        calls.append(Call{Call::Play, soundId, media::soundBytes(soundId)});
        if (!playing_) ++cutNone;
        else ++cuts;
        current = soundId;
        playing_ = true;
    }
    void stop() override
    {
        calls.append(Call{Call::Stop, 0, {}});
        playing_ = false;
        current = 0;
    }
    bool playing() const override { return playing_; }
    void finish() { playing_ = false; current = 0; }

    QList<int> played() const
    {
        QList<int> ids;
        for (const Call& c : calls)
            if (c.kind == Call::Play) ids.append(c.id);
        return ids;
    }
    void clear() { calls.clear(); cuts = cutNone = 0; }

    QList<Call> calls;
    int current = 0;   // the sound playing now, 0 for silence
    int cuts = 0;      // plays that cut a sound still playing
    int cutNone = 0;   // plays that started from silence

private:
    bool playing_ = false;
};

class FakeMusic : public media::MusicOutput {
public:
    void play(const QString& file) override { files.append(file); playing_ = true; }
    void stop() override { ++stops; playing_ = false; }
    bool playing() const override { return playing_; }
    QStringList files;
    int stops = 0;

private:
    bool playing_ = false;
};

}  // namespace testing_support
