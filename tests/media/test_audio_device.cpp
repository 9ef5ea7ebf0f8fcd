// The sound service on a real audio device: a private sound server whose only output is a
// pipe, so the test hears exactly what the game plays. Skipped where no server is installed,
// except in CI, which installs one and must run this test.
#include "media/AudioOutput.h"
#include "media/SoundIds.h"
#include "media/Sounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <cmath>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kRate = 22050;  // the pipe's format: 16-bit mono

struct Span {
    double from = -1, to = -1;  // milliseconds after the play call; -1 when silent
};

}  // namespace

class TestAudioDevice : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess server_;
    std::thread reader_;
    std::atomic<bool> reading_{false};
    std::mutex mutex_;
    QByteArray heard_;
    std::unique_ptr<media::AudioSoundOutput> out_;

    qint64 position()
    {
        std::lock_guard lock(mutex_);
        return heard_.size() / 2;
    }

    // Runs for ms after calling start(), then says when sound was heard, relative to the call.
    template <typename F>
    Span listen(int ms, F start)
    {
        qint64 from = position();
        start();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
        std::lock_guard lock(mutex_);
        const auto* s = reinterpret_cast<const qint16*>(heard_.constData());
        Span span;
        for (qint64 i = from; i < heard_.size() / 2; ++i)
            if (std::abs(s[i]) > 200) {
                double at = (i - from) * 1000.0 / kRate;
                if (span.from < 0) span.from = at;
                span.to = at;
            }
        return span;
    }

    // Starts the 20-second music and lets it run for a while.
    void playMusicFor(int ms)
    {
        out_->play(media::SomMusica);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents();
    }

    static double lengthMs(int id) { return media::decodeSound(media::soundBytes(id))->seconds() * 1000; }

    // Where the sound is still above the listening threshold at its end.
    static double audibleMs(int id)
    {
        auto d = media::decodeSound(media::soundBytes(id));
        const auto* s = reinterpret_cast<const qint16*>(d->pcm.constData());
        qint64 last = 0;
        for (qint64 i = 0; i < d->frames(); ++i)
            if (std::abs(s[i * d->channels]) > 400) last = i;
        return last * 1000.0 / d->sampleRate;
    }

private slots:
    void initTestCase()
    {
        const QString pulse = QStandardPaths::findExecutable("pulseaudio");
        if (pulse.isEmpty()) {
            if (qEnvironmentVariableIsSet("CI")) QFAIL("CI has no pulseaudio to play into");
            QSKIP("no pulseaudio here to play into");
        }
        const QString fifo = dir_.filePath("saida"), socket = dir_.filePath("native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"PULSE_RUNTIME_PATH", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "HOME"})
            env.insert(v, dir_.path());
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(pulse, {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=10",  // gone by itself should the test die
                              "-L", QString("module-pipe-sink file=%1 format=s16le rate=%2 channels=1 "
                                            "use_system_clock_for_timing=yes").arg(fifo).arg(kRate),
                              "-L", QString("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)});
        QVERIFY(server_.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket) && QFile::exists(fifo), 10000);
        int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        reading_ = true;
        reader_ = std::thread([this, fd] {
            char buf[4096];
            while (reading_) {
                ssize_t n = ::read(fd, buf, sizeof buf);
                if (n > 0) {
                    std::lock_guard lock(mutex_);
                    heard_.append(buf, n);
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            }
            ::close(fd);
        });
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        out_ = std::make_unique<media::AudioSoundOutput>();
        // The first sound also opens the connection to the server.
        listen(600, [&] { out_->play(media::SomBotao); });
    }

    void cleanupTestCase()
    {
        out_.reset();
        reading_ = false;
        if (reader_.joinable()) reader_.join();
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(3000)) server_.kill();
        }
    }

    void aSoundIsHeardWholeAtOnce_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("a 30 ms click, 8-bit") << int(media::SomBotao);
        QTest::newRow("a chime") << int(media::SomSeleccao);
        QTest::newRow("Microsoft ADPCM") << int(media::SomDeteccao);
        QTest::newRow("Vessa, GSM 6.10 at 8000 Hz") << 128;
    }
    void aSoundIsHeardWholeAtOnce()
    {
        QFETCH(int, id);
        Span s = listen(int(lengthMs(id)) + 700, [&] { out_->play(id); });
        QVERIFY2(s.from >= 0, "nothing was heard");
        QVERIFY2(s.from < 150, qPrintable(QString("heard only after %1 ms").arg(s.from)));
        QVERIFY2(s.to - s.from > audibleMs(id) - 60,
                 qPrintable(QString("heard %1 ms of %2").arg(s.to - s.from).arg(audibleMs(id))));
        QTRY_VERIFY_WITH_TIMEOUT(!out_->playing(), 2000);
    }

    void aNewSoundCutsTheLast()
    {
        // The music would go on for 20 s; the click cuts it, and the click itself is heard.
        Span s = listen(1500, [&] {
            playMusicFor(500);
            out_->play(media::SomSeleccao);
        });
        QVERIFY(s.from >= 0 && s.from < 150);
        QVERIFY2(s.to > 500 + audibleMs(media::SomSeleccao) - 60 && s.to < 500 + lengthMs(media::SomSeleccao) + 200,
                 qPrintable(QString("sound until %1 ms").arg(s.to)));
    }

    void stopSilencesIt()
    {
        Span s = listen(1500, [&] {
            playMusicFor(400);
            out_->stop();
        });
        QVERIFY(s.from >= 0);
        QVERIFY2(s.to < 400 + 200, qPrintable(QString("sound until %1 ms").arg(s.to)));
        QVERIFY(!out_->playing());
        // Stopping silence does nothing more.
        Span after = listen(300, [&] { out_->stop(); });
        QCOMPARE(after.from, -1.0);
    }
};

QTEST_GUILESS_MAIN(TestAudioDevice)
#include "test_audio_device.moc"
