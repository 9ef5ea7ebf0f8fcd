// The game file against the schema: the fixture file that every test builds on, and the file
// the build installs into a player's game folder.
#include "DbFixture.h"
#include "data/SqlValue.h"
#include "data/StartupCheck.h"
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

// Rows whose stored value is not of the column's kind.
QString wrongKinds(data::Database& db) {
    for (const data::Table& t : data::schema()) {
        for (const data::Column& c : t.columns) {
            const char* allowed = data::isInteger(c.kind) ? "'integer'" : c.kind == data::Kind::Picture ? "'blob'" : "'text'";
            data::StatementUse st(db, "SELECT count(*) FROM " + data::quoted(t.name) + " WHERE typeof(" +
                                          data::quoted(c.name) + ") NOT IN ('null', " + allowed + ")");
            if (!st || sqlite3_step(st.get()) != SQLITE_ROW) return db.lastError();
            if (sqlite3_column_int(st.get(), 0) > 0) return t.name + "." + c.name;
        }
    }
    return QString();
}

// The stock shell's verdict on the file, as a player or a developer would get it.
QString shellIntegrity(const QString& path) {
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) return QStringLiteral("no sqlite3 shell");
    QProcess p;
    p.start(shell, {path, QStringLiteral("PRAGMA integrity_check;")});
    if (!p.waitForFinished(30000)) return QStringLiteral("shell did not finish");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError()).trimmed();
}

void checkFile(const QString& path) {
    std::unique_ptr<data::Database> db;
    const data::FileCheck check = data::checkGameDatabase(path, &db);
    QVERIFY2(bool(check), qPrintable(check.detail));
    QString detail;
    QVERIFY2(data::matchesSchema(db->handle(), &detail), qPrintable(detail));
    QVERIFY2(data::holdsFixedRows(*db, &detail), qPrintable(detail));
    const QString wrong = wrongKinds(*db);
    QVERIFY2(wrong.isEmpty(), qPrintable("a value of the wrong kind in " + wrong));
    {
        data::StatementUse mode(*db, "PRAGMA journal_mode");
        QVERIFY(sqlite3_step(mode.get()) == SQLITE_ROW);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))), QByteArray("wal"));
    }
    db.reset();
    QCOMPARE(shellIntegrity(path), QStringLiteral("ok"));
}

}  // namespace

class TestInstalledFile : public QObject {
    Q_OBJECT
private slots:
    void schemaNamesAreWhole();
    void fixtureFileIsSound();
    void installedFileIsSound();
};

void TestInstalledFile::schemaNamesAreWhole() {
    // The 17 tables, and the columns the screens read and write.
    const std::vector<data::Table>& s = data::schema();
    QCOMPARE(int(s.size()), 17);
    QCOMPARE(int(data::findTable(u"Plataformas")->columns.size()), 45);  // the key and 44 int16 columns
    QCOMPARE(data::findTable(u"NaveStocks")->keys.size(), 33);
    QCOMPARE(data::findTable(u"Nave")->keys.size(), 22);
    QCOMPARE(data::findTable(u"Variaveis")->keys.size(), 18);
    const data::Table& crew = *data::findTable(u"Contratados");
    QVERIFY(crew.index(u"IndContratado")->unique);
    QVERIFY(!crew.index(u"IndProf")->unique && !crew.index(u"IndArea")->unique);
    QCOMPARE(crew.column(u"Valor")->kind, data::Kind::Int32);
    QCOMPARE(crew.column(u"Foto")->kind, data::Kind::Picture);
    QCOMPARE(data::findTable(u"Comandante")->column(u"Nome")->size, 25);
    QCOMPARE(data::findTable(u"InfoCosmo")->column(u"Ref")->kind, data::Kind::Int16);
    QVERIFY(data::findTable(u"Orbital1")->indexes.empty());
    for (const data::Table& t : s)
        for (const data::Column& c : t.columns)
            QVERIFY2(!c.name.endsWith("__key") && c.name != data::kRowColumn, qPrintable(c.name));
}

void TestInstalledFile::fixtureFileIsSound() {
    QTemporaryDir folder;
    QVERIFY(testing_support::makeGameDatabase(folder.path()));
    checkFile(testing_support::gameDatabasePath(folder.path()));
}

void TestInstalledFile::installedFileIsSound() {
    if (!testing_support::installedDatabaseExists()) QSKIP("the build has not written the installed file");
    // Checked on a copy: the check itself never writes, but the shell may leave a journal behind.
    QTemporaryDir folder;
    QVERIFY(testing_support::copyInstalledDatabase(folder.path()));
    const QString path = testing_support::gameDatabasePath(folder.path());
    checkFile(path);
    // What a first game finds: no crew yet, the saved variables and every content row.
    std::unique_ptr<data::Database> db = data::Database::open(path);
    QVERIFY(db);
    QCOMPARE(data::View(*db, "Contratados").RecordCount(), 0);
    for (const data::Table& t : data::schema()) {
        data::View v(*db, t.name);
        if (t.maxRows >= 0) QCOMPARE(v.RecordCount(), t.maxRows);
        else QVERIFY2(v.RecordCount() >= t.minRows, qPrintable(t.name));
    }
    // The content tables carry a picture on every row.
    for (const char* table : {"GenteSos", "Sondas", "Contactos", "ImagensCamera", "Orbital1", "InfoCosmo"}) {
        const data::Table& t = *data::findTable(QString::fromLatin1(table));
        for (const data::Column& c : t.columns) {
            if (c.kind != data::Kind::Picture) continue;
            data::View v(*db, t.name);
            for (v.MoveFirst(); !v.Eof(); v.MoveNext())
                QVERIFY2(!v.getPicture(c.name).isEmpty(), qPrintable(t.name + " " + v.Fields(t.columns.front().name).toString()));
        }
    }
}

QTEST_MAIN(TestInstalledFile)
#include "test_installed_file.moc"
