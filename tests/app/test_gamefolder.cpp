// The player's game folder: filled on first run, completed later without ever replacing the
// player's files; and the files the build ships into it.
#include "app/GameFolder.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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

    void firstRunThenLaterRuns() {
        QTemporaryDir shipped;
        const QDir s(shipped.path());
        write(s.filePath(data::kDatabaseFile), "base instalada");
        write(s.filePath("manual.htm"), "manual v1");

        const QString folder = app::prepareGameFolder(shipped.path());
        QVERIFY(!folder.isEmpty());
        const QDir f(folder);
        QCOMPARE(read(f.filePath(data::kDatabaseFile)), QByteArray("base instalada"));
        QCOMPARE(read(f.filePath("manual.htm")), QByteArray("manual v1"));

        // the player's game goes on; the database goes missing; a newer build ships more files
        write(f.filePath("manual.htm"), "manual do jogador");
        QVERIFY(QFile::remove(f.filePath(data::kDatabaseFile)));
        write(s.filePath("manual.htm"), "manual v2");
        write(s.filePath("1.dia"), "ajuda");
        QCOMPARE(app::prepareGameFolder(shipped.path()), folder);
        QVERIFY(!QFile::exists(f.filePath(data::kDatabaseFile)));  // reported at start, never replaced
        QCOMPARE(read(f.filePath("manual.htm")), QByteArray("manual do jogador"));
        QCOMPARE(read(f.filePath("1.dia")), QByteArray("ajuda"));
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
    }
};

QTEST_GUILESS_MAIN(TestGameFolder)
#include "test_gamefolder.moc"
