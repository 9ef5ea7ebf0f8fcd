// The real sound, music and document services on a machine with no sound device:
// the game plays silently and is never held up.
#include "media/AudioOutput.h"
#include "media/DesktopDocuments.h"
#include "FakeSound.h"
#include "media/Music.h"
#include "media/Routines.h"
#include "media/SoundIds.h"
#include "media/Sounds.h"
#include "state/GameVariables.h"
#include "Fakes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <memory>

class TestAudioOutput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No sound server to talk to, whatever this machine has.
        qputenv("PULSE_SERVER", "unix:/nonexistent/orx-no-pulse");
        qputenv("PULSE_RUNTIME_PATH", "/nonexistent/orx-no-pulse");
    }

    // The sound service costs the start nothing: its thread and the device come with the
    // first sound or when it is told to get ready, and a sound asked for meanwhile is played.
    void theDeviceStartsWhenFirstWanted()
    {
        auto audioThreads = [] {
            int n = 0;
            for (const QString& t : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(t));
                if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "orx-audio") ++n;
            }
            return n;
        };
        QCOMPARE(audioThreads(), 0);
        {
            media::AudioSoundOutput out;
            QCOMPARE(audioThreads(), 0);
            out.prepare();
            out.play(media::SomMenu);
            QVERIFY(out.playing());
            // Threads the sound library starts from ours carry our name until they rename
            // themselves, so there may briefly be more than one.
            QTRY_VERIFY(audioThreads() >= 1);
            // Reached the device side, which has no device here and lets it go.
            QTRY_VERIFY_WITH_TIMEOUT(!out.playing(), 5000);
        }
        QTRY_COMPARE(audioThreads(), 0);  // ended with the service
        media::AudioSoundOutput unused;
        QCOMPARE(audioThreads(), 0);
    }

    void playingWithoutADeviceNeverHoldsUpTheGame()
    {
        auto out = std::make_unique<media::AudioSoundOutput>();
        qint64 slowest = 0;
        for (int id : {int(media::SomMusica), 2, 25, 100, 15, 1086, 8}) {
            QElapsedTimer call;
            call.start();
            out->play(id);
            slowest = std::max(slowest, call.elapsed());
        }
        QVERIFY2(slowest < 100, qPrintable(QString("a play call took %1 ms").arg(slowest)));
        out->stop();
        out->stop();
        out->play(99);  // no such sound
        out->play(media::SomMusica);
        // With nothing to play it on, it lets the sound go by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!out->playing(), 5000);
        QElapsedTimer ending;
        ending.start();
        out.reset();
        QVERIFY2(ending.elapsed() < 1500, qPrintable(QString("closing took %1 ms").arg(ending.elapsed())));
    }

    void theRoutinesRunOnTheRealServices()
    {
        testing_support::FakeClock clock;
        testing_support::ScriptedRandom random;
        testing_support::ScriptedMessageBoxes messages;
        media::AudioSoundOutput sound;
        media::DesktopDocuments documents;
        testing_support::ManualTimers timers;
        state::GameVariables vars;
        ui::GameContext ctx(clock, random, messages, sound, documents, timers, vars);
        ctx.gameFolder = QDir::tempPath();

        QElapsedTimer t;
        t.start();
        media::ParaSom(ctx);  // nothing playing
        media::playSound(ctx, media::SomMenu);
        media::playSound(ctx, media::SomSeleccao);
        media::ParaSom(ctx);
        QVERIFY(!sound.playing());
        QVERIFY(!media::AbreDocumento(ctx, "orx-no-such-manual.htm"));
        documents.open("/nonexistent/orx/manual.htm");  // the desktop's refusal is ignored
        QVERIFY(t.elapsed() < 500);
    }

    void theFarewellMusicIsInTheGameFolder()
    {
        QFile f(QDir(ORX_GAMEFILES_DIR).filePath(media::kFarewellMusicFile));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        auto d = media::decodeSound(f.readAll());
        QVERIFY(d);
        QVERIFY2(d->seconds() >= 30 && d->seconds() <= 60, qPrintable(QString::number(d->seconds())));
    }

    void farewellMusicPlaysFromTheGameFolder()
    {
        testing_support::FakeClock clock;
        testing_support::ScriptedRandom random;
        testing_support::ScriptedMessageBoxes messages;
        testing_support::FakeSound sound;
        testing_support::RecordingDocuments documents;
        testing_support::ManualTimers timers;
        state::GameVariables vars;
        ui::GameContext ctx(clock, random, messages, sound, documents, timers, vars);
        ctx.gameFolder = ORX_GAMEFILES_DIR;

        testing_support::FakeMusic music;
        media::setMusicOutput(&music);
        media::playFarewellMusic(ctx);
        QCOMPARE(music.files, QStringList{QDir(ORX_GAMEFILES_DIR).filePath("despedida.ogg")});
        media::stopMusic();
        QVERIFY(!music.playing());
        media::setMusicOutput(nullptr);

        // On stand-in services the real player is not used.
        media::playFarewellMusic(ctx);
        QVERIFY(!media::musicOutput().playing());

        // The real player, with no device, and with no file at all.
        media::AudioSoundOutput realSound;
        ui::GameContext real(clock, random, messages, realSound, documents, timers, vars);
        real.gameFolder = ORX_GAMEFILES_DIR;
        QElapsedTimer t;
        t.start();
        media::playFarewellMusic(real);
        real.gameFolder = "/nonexistent/orx";
        media::playFarewellMusic(real);
        media::stopMusic();
        QVERIFY(t.elapsed() < 500);
        QVERIFY(!media::musicOutput().playing());
    }
};

QTEST_MAIN(TestAudioOutput)
#include "test_audio_output.moc"
