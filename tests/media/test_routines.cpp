// The sound and document routines as the screens call them, on recording services.
#include "FakeSound.h"
#include "media/Routines.h"
#include "media/Sounds.h"
#include "state/GameVariables.h"
#include "Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

// Drives the sound and document routines against fakes that record what reaches them, so each
// check reads a log instead of listening to a device or opening a viewer. Every test builds its
// own Game, whose context passes calls on to the fakes beside it; nothing played or opened in one
// test carries into the next. The sound tests follow an id to its bytes and to what is left
// playing. The document tests follow a path to the canonical file handed over, or to a refusal
// that hands over nothing.
class TestRoutines : public QObject {
    Q_OBJECT

    struct Game {
        testing_support::FakeClock clock;
        testing_support::ScriptedRandom random;
        testing_support::ScriptedMessageBoxes messages;
        testing_support::FakeSound sound;
        testing_support::RecordingDocuments documents;
        testing_support::ManualTimers timers;
        state::GameVariables vars;
        QTemporaryDir folder;
        // Declared last so that it is destroyed first, while the services it was built on still
        // exist.
        std::unique_ptr<ui::GameContext> ctx;
        Game()
        {
            ctx = std::make_unique<ui::GameContext>(clock, random, messages, sound, documents, timers, vars);
            // An empty temporary folder stands as the game folder, so a document exists there only
            // if the test writes it.
            ctx->gameFolder = folder.path();
        }
    };

private slots:
    void playsTheBytesOfThatSoundAndCutsTheLast()
    {
        Game g;
        media::playSound(*g.ctx, 2);
        QCOMPARE(g.vars.SomActual, int16_t(2));
        QCOMPARE(g.sound.played(), QList<int>{2});
        QCOMPARE(g.sound.calls[0].bytes, media::soundBytes(2));
        QVERIFY(g.sound.calls[0].bytes.startsWith("RIFF"));
        QVERIFY(g.sound.playing());

        media::TocaSom(*g.ctx, 25);
        QCOMPARE(g.sound.played(), (QList<int>{2, 25}));
        QCOMPARE(g.sound.current, 25);
        // One cut for two plays: sound 2 started in silence, and 25 arrived while 2 was still
        // current.
        QCOMPARE(g.sound.cuts, 1);
        // TocaSom leaves SomActual to its caller.
        QCOMPARE(g.vars.SomActual, int16_t(2));
        // The two are different sounds, not one sound under two numbers.
        QVERIFY(g.sound.calls[1].bytes != g.sound.calls[0].bytes);
    }

    void anIdWithoutSoundChangesNothing_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("zero") << 0;
        QTest::newRow("gap below the first") << 1;
        QTest::newRow("gap between") << 9;
        QTest::newRow("past the last") << 1403;
        QTest::newRow("negative") << -7;
    }
    void anIdWithoutSoundChangesNothing()
    {
        QFETCH(int, id);
        Game g;
        media::TocaSom(*g.ctx, 31);
        // Empties the log of calls but leaves 31 current, so any call found below must come from
        // the id under test.
        g.sound.clear();
        media::TocaSom(*g.ctx, int16_t(id));
        QVERIFY(g.sound.calls.isEmpty());
        QCOMPARE(g.sound.current, 31);  // the sound already playing goes on
        QVERIFY(g.sound.playing());
    }

    void stoppingWithNothingPlayingDoesNothing()
    {
        Game g;
        media::ParaSom(*g.ctx);
        QVERIFY(!g.sound.playing());
        // In the fake, a current id of 0 means that nothing is playing.
        QCOMPARE(g.sound.current, 0);
        QVERIFY(g.sound.played().isEmpty());

        media::TocaSom(*g.ctx, 142);
        media::ParaSom(*g.ctx);
        QVERIFY(!g.sound.playing());
        media::ParaSom(*g.ctx);
        QVERIFY(!g.sound.playing());
    }

    void noPendingEventRunsInsideTocaSom()
    {
        Game g;
        bool ran = false;
        // A timer and a queued call both wait for the event loop; if TocaSom ran it, even briefly,
        // either would set the flag. The processEvents further down shows that something really
        // was waiting.
        QTimer::singleShot(0, this, [&] { ran = true; });
        QMetaObject::invokeMethod(this, [&] { ran = true; }, Qt::QueuedConnection);
        media::TocaSom(*g.ctx, 8);
        media::TocaSom(*g.ctx, 17);
        QVERIFY(!ran);
        QCoreApplication::processEvents();
        QVERIFY(ran);
    }

    // The folder is everything up to and including the last slash, so "docs/manual.htm" gives
    // "docs/" and a bare name gives an empty string. Keeping the slash lets a caller append a file
    // name directly.
    void folderPartOfAPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("bare file name") << "manual.htm" << "";
        QTest::newRow("ends in the separator") << "/home/cmd/ORX/" << "/home/cmd/ORX/";
        QTest::newRow("full path of a file") << "/home/cmd/ORX/manual.htm" << "/home/cmd/ORX/";
        QTest::newRow("relative") << "docs/manual.htm" << "docs/";
        QTest::newRow("the root") << "/" << "/";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("backslash is a name character here") << "a\\manual.htm" << "";
        QTest::newRow("accents") << "/jogos/Comandante Ágata/1.dia" << "/jogos/Comandante Ágata/";
    }
    void folderPartOfAPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(media::PastaDoCaminho(path), folder);
    }

    void opensAFileOfTheGameFolder()
    {
        Game g;
        QFile manual(QDir(g.folder.path()).filePath("manual.htm"));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("<html></html>");
        manual.close();

        QVERIFY(media::AbreDocumento(*g.ctx, "manual.htm"));
        QVERIFY(media::AbreDocumento(*g.ctx, media::PastaDoCaminho(manual.fileName()) + "manual.htm"));
        // Both the relative and the full path must arrive as this one canonical path, which also
        // holds when the temporary folder is reached through a symbolic link.
        const QString canonical = QFileInfo(manual.fileName()).canonicalFilePath();
        QCOMPARE(g.documents.opened, (QStringList{canonical, canonical}));
    }

    void leavesAloneWhatItMustNotOpen_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << "manual.htm";
        QTest::newRow("missing file, full path") << "/nonexistent/ORX/manual.htm";
        QTest::newRow("empty") << "";
        QTest::newRow("the folder itself") << ".";
        QTest::newRow("outside the game folder") << "/etc/hostname";
        QTest::newRow("climbing out") << "../outside.htm";
    }
    void leavesAloneWhatItMustNotOpen()
    {
        QFETCH(QString, path);
        Game g;
        // The game folder is moved one level down so that "../outside.htm" names a file that does
        // exist. Its refusal then comes from where it lies, not from its being missing.
        QTemporaryDir parent;
        QDir(parent.path()).mkdir("jogo");
        g.ctx->gameFolder = QDir(parent.path()).filePath("jogo");
        QFile outside(QDir(parent.path()).filePath("outside.htm"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();

        QVERIFY(!media::AbreDocumento(*g.ctx, path));
        // A false result alone would not show that the document service was left uncalled.
        QVERIFY(g.documents.opened.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRoutines)
#include "test_routines.moc"
