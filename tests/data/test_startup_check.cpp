// The start-up check of the game file: a sound file opens; a missing, read-only, foreign or
// damaged one gives one clear box, a null database, and the file exactly as it was.
#include "DbFixture.h"
#include "data/StartupCheck.h"
#include <QCryptographicHash>
#include <QFile>
#include <QtTest>
#include <sqlite3.h>
#include <functional>

using testing_support::TestGame;

namespace {

QString dbPath(TestGame& g) { return testing_support::gameDatabasePath(g.folder.path()); }

// Works on the file through a connection of its own, outside data::Database, and closes it before
// the check looks at the file. sqlite3_open creates a file that is not there, which the "another
// program's database" case relies on after removing the original.
void sql(const QString& path, const char* statement) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    QVERIFY2(sqlite3_exec(db, statement, nullptr, nullptr, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
    sqlite3_close(db);
}

// A file that cannot be opened gives an empty array, while an existing file of no bytes still
// gives a 32-byte hash, so "missing" and "empty" never compare as equal.
QByteArray digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

using Damage = std::function<void(const QString& path)>;

// A disk that fails every read of the game file's pages, as a failing drive does: the default
// file system of SQLite with its reads of the main file answered by an I/O error.
struct FailingDisk {
    // SQLite calls plain functions without an object, so what they need is static. It is therefore
    // shared, and only one FailingDisk may be alive at a time.
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_io_methods methods{};
    static inline const sqlite3_io_methods* realMethods = nullptr;
    sqlite3_vfs vfs{};

    static int failRead(sqlite3_file*, void*, int, sqlite3_int64) { return SQLITE_IOERR_READ; }
    // The default file system really opens the file; only then is its method table swapped, and
    // only for the main database. Journals and other files keep working reads, and a failed open
    // is passed on as it is.
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out) {
        const int rc = real->xOpen(real, name, f, flags, out);
        if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && f->pMethods) {
            realMethods = f->pMethods;
            // The table is copied and the copy changed, because the original belongs to the
            // default file system and serves its other files too. Everything except xRead goes on
            // to the real functions.
            methods = *f->pMethods;
            methods.xRead = &failRead;
            f->pMethods = &methods;
        }
        return rc;
    }
    FailingDisk() {
        // The default has to be looked up before the registration below, which puts this object in
        // its place; afterwards the lookup would return the wrapper itself.
        real = sqlite3_vfs_find(nullptr);
        // Copying the whole structure also keeps szOsFile, so SQLite reserves enough room for the
        // file object that the real xOpen fills in.
        vfs = *real;
        vfs.zName = "disco-avariado";
        vfs.xOpen = &open;
        // The 1 makes this the default, so connections opened without naming a file system go
        // through it.
        sqlite3_vfs_register(&vfs, 1);
    }
    // SQLite keeps only a pointer to vfs, so it must be unregistered before this object goes, and
    // connections opened through it must be closed by then.
    ~FailingDisk() { sqlite3_vfs_unregister(&vfs); }
};

}  // namespace

class TestStartupCheck : public QObject {
    Q_OBJECT
private slots:
    void soundFileOpens();
    void faultyFileIsReportedAndLeftAlone_data();
    void faultyFileIsReportedAndLeftAlone();
    void diskErrorHasItsOwnBox();
    void soundFileIsSwitchedToItsJournalOnlyOnceChecked();
};

void TestStartupCheck::soundFileOpens() {
    TestGame g;
    QVERIFY(testing_support::makeGameDatabase(g.folder.path()));
    std::unique_ptr<data::Database> db = data::openGameDatabase(g.c());
    QVERIFY(db);
    // The context points at the very object that the returned unique_ptr owns, so the caller has
    // to keep that pointer for as long as the game uses the database.
    QCOMPARE(g.c().db, db.get());
    QVERIFY(g.messages.shown.empty());
    data::View v(*db, "Nave");
    v.Index("IndPesquisa");
    v.Seek("=", QStringLiteral("CPU1"));
    QVERIFY(!v.NoMatch());
}

void TestStartupCheck::faultyFileIsReportedAndLeftAlone_data() {
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("says");

    // The problem travels through the data table as an int, so the column needs no metatype for
    // the enum.
    const auto P = [](data::FileProblem p) { return int(p); };
    QTest::newRow("missing") << Damage([](const QString& p) { QFile::remove(p); }) << P(data::FileProblem::Missing)
                             << "Não foi encontrado";
    QTest::newRow("read-only") << Damage([](const QString& p) { QFile(p).setPermissions(QFileDevice::ReadOwner); })
                               << P(data::FileProblem::ReadOnly) << "protegido contra a escrita";
    QTest::newRow("not a database") << Damage([](const QString& p) {
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("Diário de bordo, dia 1\n");
    }) << P(data::FileProblem::Foreign) << "não é o ficheiro de dados";
    // This is a valid SQLite file without the game's tables, so it counts as foreign. Losing a
    // single table, as in "missing table" below, counts as damage.
    QTest::newRow("another program's database") << Damage([](const QString& p) {
        QFile::remove(p);
        sql(p, "CREATE TABLE notas (texto TEXT)");
    }) << P(data::FileProblem::Foreign) << "não é o ficheiro de dados";
    // SQLite itself takes a file of no bytes for an empty database, so the check has to tell this
    // case apart, and it must call it damaged, not foreign.
    QTest::newRow("empty file") << Damage([](const QString& p) {
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }) << P(data::FileProblem::Damaged) << "danificado";
    QTest::newRow("cut short") << Damage([](const QString& p) {
        QFile f(p);
        f.open(QIODevice::ReadWrite);
        f.resize(f.size() / 3);
    }) << P(data::FileProblem::Damaged) << "danificado";
    QTest::newRow("missing table") << Damage([](const QString& p) { sql(p, "DROP TABLE Orbital1"); })
                                   << P(data::FileProblem::Damaged) << "Orbital1";
    QTest::newRow("missing index") << Damage([](const QString& p) { sql(p, "DROP INDEX IndProf"); })
                                   << P(data::FileProblem::Damaged) << "IndProf";
    QTest::newRow("missing fixed row") << Damage([](const QString& p) {
        sql(p, "DELETE FROM Nave WHERE Nome = 'Laser'");
    }) << P(data::FileProblem::Damaged) << "Nave";
    QTest::newRow("extra cargo row") << Damage([](const QString& p) {
        sql(p, "INSERT INTO NaveStocks (Nome, Nome__key, Stock) VALUES ('Ouro', 'ouro', 1)");
    }) << P(data::FileProblem::Damaged) << "NaveStocks";
    // Only Nome changes and Nome__key keeps the old key, so the two columns no longer agree. The
    // next case changes both together: they agree, but the fixed row "Laser" is gone, and the
    // message must name that row, not the new "Lazer".
    QTest::newRow("key edited by hand") << Damage([](const QString& p) {
        sql(p, "UPDATE Sondas SET Nome = 'PLUTO' WHERE Nome = 'PLUTÃO'");
    }) << P(data::FileProblem::Damaged) << "PLUTO";
    QTest::newRow("fixed key renamed") << Damage([](const QString& p) {
        sql(p, "UPDATE Nave SET Nome = 'Lazer', Nome__key = 'lazer' WHERE Nome = 'Laser'");
    }) << P(data::FileProblem::Damaged) << "\"Laser\"";
    QTest::newRow("second commander") << Damage([](const QString& p) {
        sql(p, "INSERT INTO Comandante DEFAULT VALUES");
    }) << P(data::FileProblem::Damaged) << "Comandante";
    // the check writes nothing before the file has passed: not even the switch to its journal
    QTest::newRow("damaged, never yet in WAL") << Damage([](const QString& p) {
        // The journal mode is recorded in the file's header, so a check that switched the file to
        // WAL too early would change the digest and fail this case.
        sql(p, "PRAGMA journal_mode = DELETE");
        sql(p, "DROP TABLE Orbital1");
    }) << P(data::FileProblem::Damaged) << "Orbital1";
    // The empty Damage is a marker: the test then closes the folder itself, at a later point than
    // the other cases do their damage.
    QTest::newRow("a folder the player cannot enter") << Damage() << P(data::FileProblem::NoAccess) << "permissão";
}

void TestStartupCheck::faultyFileIsReportedAndLeftAlone() {
    QFETCH(Damage, damage);
    QFETCH(int, problem);
    QFETCH(QString, says);
    TestGame g;
    QVERIFY(testing_support::makeGameDatabase(g.folder.path()));
    if (damage) damage(dbPath(g));
    const bool existed = QFile::exists(dbPath(g));
    const QByteArray before = digest(dbPath(g));
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // This must come after the existence test and the digest above, which both need to get into
    // the folder.
    if (!damage) QFile(g.folder.path()).setPermissions(QFileDevice::Permissions());  // the folder is closed

    const data::FileCheck check = data::checkGameDatabase(dbPath(g));
    std::unique_ptr<data::Database> db = data::openGameDatabase(g.c());
    // Reopened before the first comparison, because a failing QCOMPARE leaves the function at once
    // and the folder would stay closed. The digest below needs it open as well.
    QFile(g.folder.path()).setPermissions(open);
    QCOMPARE(int(check.problem), problem);
    QVERIFY(!db);
    QVERIFY(!g.c().db);
    // The check and the open have both run by now, so a single box means that checkGameDatabase on
    // its own shows none.
    QCOMPARE(g.messages.shown.size(), size_t(1));
    const testing_support::ShownMessage& box = g.messages.last();
    // The expected words may stand in the box or only in the detail of the check, so either will
    // do.
    QVERIFY2(box.prompt.contains(says) || check.detail.contains(says), qPrintable(box.prompt));
    QVERIFY(box.prompt.contains("O jogo vai terminar."));
    QCOMPARE(box.style & ui::vbCritical, int(ui::vbCritical));
    QCOMPARE(box.title, data::fileProblemTitle());
    // Never recreated, repaired or rewritten.
    QCOMPARE(QFile::exists(dbPath(g)), existed);
    // In the missing case both digests are empty, so together with the existence test above this
    // shows that no file was created.
    QCOMPARE(digest(dbPath(g)), before);
    QFile(dbPath(g)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A drive that fails its reads is not a damaged game file: the box says which it is.
void TestStartupCheck::diskErrorHasItsOwnBox() {
    TestGame g;
    QVERIFY(testing_support::makeGameDatabase(g.folder.path()));
    const QByteArray before = digest(dbPath(g));
    // Declared outside the block so that the result can still be examined after the failing disk
    // is gone.
    std::unique_ptr<data::Database> db;
    {
        // Registered only after the database was built and its digest taken. The digest below is
        // read through QFile once this object has gone, so it sees the real bytes.
        FailingDisk disk;
        QCOMPARE(int(data::checkGameDatabase(dbPath(g)).problem), int(data::FileProblem::DiskError));
        db = data::openGameDatabase(g.c());
    }
    QVERIFY(!db);
    QCOMPARE(g.messages.shown.size(), size_t(1));
    QVERIFY2(g.messages.last().prompt.startsWith("O disco deu um erro"), qPrintable(g.messages.last().prompt));
    QVERIFY(!g.messages.last().prompt.contains("danificado"));
    QCOMPARE(digest(dbPath(g)), before);
}

void TestStartupCheck::soundFileIsSwitchedToItsJournalOnlyOnceChecked() {
    TestGame g;
    QVERIFY(testing_support::makeGameDatabase(g.folder.path()));
    // With the file put in DELETE mode first, the "wal" found at the end can only come from
    // openGameDatabase.
    sql(dbPath(g), "PRAGMA journal_mode = DELETE");
    std::unique_ptr<data::Database> db = data::openGameDatabase(g.c());
    QVERIFY(db);
    data::StatementUse mode(*db, "PRAGMA journal_mode");
    QVERIFY(mode && sqlite3_step(mode.get()) == SQLITE_ROW);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))), QByteArray("wal"));
}

QTEST_MAIN(TestStartupCheck)
#include "test_startup_check.moc"
