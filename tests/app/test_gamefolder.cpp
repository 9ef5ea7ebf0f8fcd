// The player's game folder: filled on first run, completed later without ever replacing the
// player's files; and the files the build ships into it.
#include "app/EarlyStart.h"
#include "app/GameFolder.h"
#include "data/Schema.h"
#include "TestGame.h"
#include "data/View.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>
#include <QSysInfo>
#include <climits>
#include <csignal>
#include <sys/resource.h>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestGameFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QDir(app::defaultGameFolder()).removeRecursively(); }
    void cleanupTestCase() { QDir(app::defaultGameFolder()).removeRecursively(); }

    // The folder made ready, locked and its database checked beside the start of the windows:
    // the checked file is handed over open, a faulty one comes back with its problem, and a
    // folder another copy of the game holds is not checked at all.
    void readiedBeforeTheWindows_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<int>("problem");
        QTest::newRow("the installed game folder") << true << false << int(data::FileProblem::None);
        QTest::newRow("a file that is no database") << false << false << int(data::FileProblem::Foreign);
        QTest::newRow("held by another copy") << true << true << int(data::FileProblem::None);
    }
    void readiedBeforeTheWindows() {
        QFETCH(bool, installed);
        QFETCH(bool, heldElsewhere);
        QFETCH(int, problem);
        QTemporaryDir fake;
        write(QDir(fake.path()).filePath(data::kDatabaseFile), "base instalada");
        const QString shipped = installed ? QStringLiteral(ORX_GAMEFILES_DIR) : fake.path();
        std::unique_ptr<QLockFile> other;
        if (heldElsewhere) other = app::lockGameFolder(app::prepareGameFolder(shipped).folder, nullptr);

        app::EarlyStart early(shipped);
        const app::LockedFolder folder = early.gameFolder();
        QCOMPARE(folder.prepared.folder, app::defaultGameFolder());
        QCOMPARE(bool(folder.lock), !heldElsewhere);
        data::DatabaseCheck checked = early.databaseCheck();
        if (heldElsewhere) {
            QCOMPARE(int(folder.prepared.problem), int(app::FolderProblem::InUse));
            QVERIFY(checked.path.isEmpty() && !checked.db);
            return;
        }
        QCOMPARE(checked.path, QDir(app::defaultGameFolder()).filePath(data::kDatabaseFile));
        QCOMPARE(int(checked.check.problem), problem);
        QCOMPARE(bool(checked.db), installed);
        if (!installed) return;
        data::View nave(*checked.db, "Nave");
        nave.Index("IndPesquisa");
        nave.Seek("=", QStringLiteral("CPU1"));
        QVERIFY(!nave.NoMatch());
    }

    void firstRunThenLaterRuns() {
        QTemporaryDir shipped;
        const QDir s(shipped.path());
        write(s.filePath(data::kDatabaseFile), "base instalada");
        write(s.filePath("manual.htm"), "manual v1");

        const QString folder = app::prepareGameFolder(shipped.path()).folder;
        QVERIFY(!folder.isEmpty());
        const QDir f(folder);
        QCOMPARE(read(f.filePath(data::kDatabaseFile)), QByteArray("base instalada"));
        QCOMPARE(read(f.filePath("manual.htm")), QByteArray("manual v1"));

        // the player's game goes on; the database goes missing; a newer build ships more files
        write(f.filePath("manual.htm"), "manual do jogador");
        QVERIFY(QFile::remove(f.filePath(data::kDatabaseFile)));
        write(s.filePath("manual.htm"), "manual v2");
        write(s.filePath("1.dia"), "ajuda");
        QCOMPARE(app::prepareGameFolder(shipped.path()).folder, folder);
        QVERIFY(!QFile::exists(f.filePath(data::kDatabaseFile)));  // reported at start, never replaced
        QCOMPARE(read(f.filePath("manual.htm")), QByteArray("manual do jogador"));
        QCOMPARE(read(f.filePath("1.dia")), QByteArray("ajuda"));
    }

    // A first start on a full disk leaves no folder, says so, and the next start with room
    // makes the folder whole. (A file-size limit stands in for the full disk.)
    void firstStartOnAFullDisk() {
        QTemporaryDir shipped;
        const QDir s(shipped.path());
        write(s.filePath(data::kDatabaseFile), QByteArray(256 * 1024, 'd'));
        write(s.filePath("manual.htm"), "manual");
        const QString folder = app::defaultGameFolder();
        const QDir parent = QFileInfo(folder).dir();

        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 64 * 1024;
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        testing_support::TestGame g;
        const std::unique_ptr<QLockFile> refused = app::openGameFolder(g.c(), shipped.path());
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!refused);
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QVERIFY2(g.messages.last().prompt.startsWith("Não há espaço no disco"), qPrintable(g.messages.last().prompt));
        QCOMPARE(g.messages.last().style & ui::vbCritical, int(ui::vbCritical));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

        testing_support::TestGame later;
        const std::unique_ptr<QLockFile> lock = app::openGameFolder(later.c(), shipped.path());
        QVERIFY(lock);
        QVERIFY(later.messages.shown.empty());
        QCOMPARE(later.c().gameFolder, folder);
        QCOMPARE(read(QDir(folder).filePath(data::kDatabaseFile)), QByteArray(256 * 1024, 'd'));
        QCOMPARE(read(QDir(folder).filePath("manual.htm")), QByteArray("manual"));
    }

    // A second copy of the game on the same folder leaves with a box; a copy that was killed
    // leaves its lock behind, which the next start takes over.
    void oneCopyAtATime() {
        QTemporaryDir shipped;
        write(QDir(shipped.path()).filePath(data::kDatabaseFile), "base");
        testing_support::TestGame first, second, third;
        std::unique_ptr<QLockFile> held = app::openGameFolder(first.c(), shipped.path());
        QVERIFY(held);
        QVERIFY(!app::openGameFolder(second.c(), shipped.path()));
        QCOMPARE(second.messages.shown.size(), size_t(1));
        QVERIFY(second.messages.last().prompt.contains("já está aberto"));
        QVERIFY(second.c().gameFolder != app::defaultGameFolder());
        held.reset();
        QVERIFY(app::openGameFolder(third.c(), shipped.path()));

        // the lock of a program that is gone
        const QString lockFile = QDir(app::defaultGameFolder()).filePath("orx-via-tarsa.lock");
        QFile::remove(lockFile);
        write(lockFile, QByteArray::number(qint64(INT_MAX - 7)) + "\norx-via-tarsa\n" +
                            QSysInfo::machineHostName().toUtf8() + "\n");
        testing_support::TestGame after;
        QVERIFY(app::openGameFolder(after.c(), shipped.path()));
        QVERIFY(after.messages.shown.empty());
    }

    // A folder the player may not go into is a question of permission, not a missing game.
    void folderThePlayerCannotEnter() {
        QTemporaryDir shipped;
        write(QDir(shipped.path()).filePath(data::kDatabaseFile), "base");
        QVERIFY(!app::prepareGameFolder(shipped.path()).folder.isEmpty());
        const QString folder = app::defaultGameFolder();
        QVERIFY(QFile(folder).setPermissions(QFileDevice::Permissions()));
        testing_support::TestGame g;
        const bool opened = bool(app::openGameFolder(g.c(), shipped.path()));
        QFile(folder).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!opened);
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QVERIFY2(g.messages.last().prompt.startsWith("Não tem permissão"), qPrintable(g.messages.last().prompt));
    }

    // The help page of diary day 1 is a diary file as the flight screen writes them: quoted lines
    // in Windows-1252 ended by CR LF, the title, an empty line, the date of 15 characters.
    void helpPageOfDayOne() {
        const QByteArray bytes = read(QDir(QStringLiteral(ORX_GAMEFILES_DIR)).filePath("1.dia"));
        QVERIFY(!bytes.isEmpty());
        QVERIFY(bytes.endsWith("\r\n"));
        QList<QByteArray> lines = bytes.split('\n');
        QVERIFY(lines.takeLast().isEmpty());
        QVERIFY(lines.size() > 3);
        for (const QByteArray& l : lines) QVERIFY(l.endsWith('\r'));
        QCOMPARE(lines.at(0), QByteArray("\"[Di\xE1rio de Bordo] - do ORX Via Tarsa\"\r"));
        QCOMPARE(lines.at(1), QByteArray("\r"));
        QCOMPARE(lines.at(2), QByteArray("\"Dia: 1-1-2005  \"\r"));
        for (int i = 3; i < lines.size(); ++i) {
            const QByteArray l = lines.at(i).chopped(1);
            QVERIFY(l.startsWith('"') && l.endsWith('"') && l.size() <= 257);
            QVERIFY(!l.mid(1, l.size() - 2).contains('"'));
        }
    }

    void manualIsShipped() {
        const QByteArray html = read(QDir(QStringLiteral(ORX_GAMEFILES_DIR)).filePath("manual.htm"));
        QVERIFY(html.contains("<meta charset=\"utf-8\">"));
        for (const char* part : {"inscricao", "iniciar", "ponte", "voo", "comercio", "tripulacao", "estacao",
                                 "reparacao", "fins"})
            QVERIFY2(html.contains(QByteArray("id=\"") + part + "\""), part);
        // every picture the manual shows is shipped beside it, and reads as a picture
        const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
        int pictures = 0;
        for (auto m = img.globalMatch(QString::fromUtf8(html)); m.hasNext(); ++pictures) {
            const QString file = m.next().captured(1);
            QVERIFY2(!file.contains(u'/'), qPrintable(file));
            QVERIFY2(!QImage(QDir(QStringLiteral(ORX_GAMEFILES_DIR)).filePath(file)).isNull(), qPrintable(file));
        }
        QVERIFY(pictures > 0);
    }
};

QTEST_GUILESS_MAIN(TestGameFolder)
#include "test_gamefolder.moc"
