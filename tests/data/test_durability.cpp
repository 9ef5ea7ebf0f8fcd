// A game killed with SIGKILL in the middle of writes leaves a file that opens, checks sound and
// holds every row it had committed; an all-or-nothing change is there whole or not at all.
#include "DbFixture.h"
#include "data/StartupCheck.h"
#include "data/View.h"
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The writer: adds a crew row per round, then changes two reserves together; after each
// round it reports the round's number on the pipe. Runs until killed.
[[noreturn]] void writeUntilKilled(const QString& path, int pipeOut) {
    std::unique_ptr<data::Database> db = data::Database::open(path);
    if (!db) _exit(2);
    data::View crew(*db, "Contratados");
    data::View stocks(*db, "NaveStocks");
    stocks.Index("IndStock");
    for (int round = 0;; ++round) {
        crew.AddNew();
        crew.set("Nome", QStringLiteral("Tripulante %1").arg(round));
        crew.set("Saude", round % 101);
        if (!crew.Update()) _exit(3);
        {
            data::Transaction t(*db);
            for (const char* key : {"RAgua", "ROxigenio"}) {
                stocks.Seek("=", QString::fromLatin1(key));
                stocks.Edit();
                stocks.set("Stock", round % 30000);
                if (!stocks.Update()) _exit(4);
            }
            if (!t.commit()) _exit(5);
        }
        if (write(pipeOut, &round, sizeof round) != sizeof round) _exit(6);
    }
}

}  // namespace

class TestDurability : public QObject {
    Q_OBJECT
private slots:
    void killedWriterKeepsEveryCommittedRow();
};

void TestDurability::killedWriterKeepsEveryCommittedRow() {
    QTemporaryDir folder;
    QVERIFY(testing_support::makeGameDatabase(folder.path()));
    const QString path = testing_support::gameDatabasePath(folder.path());

    for (int attempt = 0; attempt < 3; ++attempt) {
        int fds[2];
        QVERIFY(pipe(fds) == 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(path, fds[1]);
        }
        close(fds[1]);
        // Let it commit a few hundred rounds, then kill it wherever it is.
        int last = -1, got = 0;
        const int wanted = 150 + attempt * 97;
        while (got < wanted && read(fds[0], &last, sizeof last) == sizeof last) ++got;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Rounds reported after the ones read are still in the pipe.
        for (int r; read(fds[0], &r, sizeof r) == sizeof r;) last = r;
        close(fds[0]);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the writer stopped on its own");
        QVERIFY(got == wanted && last >= wanted - 1);

        std::unique_ptr<data::Database> db;
        const data::FileCheck check = data::checkGameDatabase(path, &db);
        QVERIFY2(bool(check), qPrintable(check.detail));
        data::View crew(*db, "Contratados");
        crew.Index("IndContratado");
        for (int round = 0; round <= last; ++round) {
            crew.Seek("=", QStringLiteral("Tripulante %1").arg(round));
            QVERIFY2(!crew.NoMatch(), qPrintable(QStringLiteral("round %1 of %2 lost").arg(round).arg(last)));
        }
        data::View stocks(*db, "NaveStocks");
        stocks.Index("IndStock");
        stocks.Seek("=", QStringLiteral("RAgua"));
        const int64_t agua = stocks.getInt("Stock");
        stocks.Seek("=", QStringLiteral("ROxigenio"));
        QCOMPARE(stocks.getInt("Stock"), agua);       // both or neither
        QVERIFY(agua == last || agua == last + 1);     // the last reported round, or the one under way
        crew.Seek("=", QStringLiteral("Tripulante %1").arg(agua));
        QVERIFY(!crew.NoMatch());                      // its crew row was committed before its reserves
        // The next attempt's writer starts its rounds again: clear the crew through a view.
        for (crew.Refresh(); crew.hasRow(); crew.MoveFirst()) QVERIFY(crew.Delete());
        QCOMPARE(crew.RecordCount(), 0);
    }
}

QTEST_MAIN(TestDurability)
#include "test_durability.moc"
