// The view layer next to bare SQLite calls doing the same work on the same file: a keyed seek,
// an edit-and-commit of one row, a walk of the cargo table. Prints the ratios at the end;
// the views should stay within 3x.
#include "data/Database.h"
#include "data/Schema.h"
#include "data/View.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "BenchRatios.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// The database file that the benchmarks share. The order of the members matters: they are
// destroyed in reverse, so db goes before dir removes the folder that holds its file.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<data::Database> db;
    QStringList keys;

    Fixture() {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(data::kDatabaseFile));
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        data::createTables(raw);
        const data::Table& t = *data::findTable(u"NaveStocks");
        // One transaction around the inserts spares a commit for each row. The stocks are numbered
        // 1, 2, 3 and so on in the order of the table's keys. This raw connection is closed before
        // the Database opens the same file.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        int n = 0;
        for (const QString& k : t.keys) data::insertRow(raw, t, {{"Nome", k}, {"Stock", ++n}});
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        db = data::Database::open(path);
        keys = t.keys;
    }
};

// Built on the first call, which each benchmark makes ahead of its timed loop, so the set-up is
// not measured. Later calls get the same file, with whatever stock the commit benchmarks left in
// it.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// ---- keyed seek -----------------------------------------------------------------------

void Seek_View(benchmark::State& state) {
    Fixture& f = fixture();
    data::View v(*f.db, "NaveStocks");
    v.Index("IndStock");
    int i = 0;
    for (auto _ : state) {
        // The keys are taken in turn and start over after the last, so each seek is for a name
        // that was inserted.
        v.Seek("=", f.keys[i++ % f.keys.size()]);
        benchmark::DoNotOptimize(v.getInt("Stock"));
    }
}

void Seek_Bare(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(f.db->handle(),
                       "SELECT _row, Nome, Stock, Nome__key FROM NaveStocks WHERE Nome__key = ?1 LIMIT 1", -1, &st,
                       nullptr);
    // The statement compares with Nome__key, which holds the folded name. The keys are folded once
    // here, outside the timing, and the list must outlive the loop: SQLITE_STATIC makes SQLite use
    // these bytes in place without copying them.
    QList<QByteArray> folded;
    for (const QString& k : f.keys) folded << data::foldKey(k).toUtf8();
    int i = 0;
    for (auto _ : state) {
        const QByteArray& k = folded[i++ % folded.size()];
        sqlite3_bind_text(st, 1, k.constData(), int(k.size()), SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
            benchmark::DoNotOptimize(sqlite3_column_int(st, 2));
        }
        // A statement has to be reset before the next bind, which SQLite refuses while a row is
        // still pending.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// ---- edit and commit of one row -------------------------------------------------------

void Commit_View(benchmark::State& state) {
    Fixture& f = fixture();
    data::View v(*f.db, "NaveStocks");
    v.Index("IndStock");
    v.Seek("=", QStringLiteral("RAgua"));
    int i = 0;
    for (auto _ : state) {
        v.Edit();
        // The value runs 1 to 999, then 0, then 1 again, so two successive updates never write the
        // same stock and each one changes the row.
        v.set("Stock", ++i % 1000);
        v.Update();
    }
}

void Commit_Bare(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(f.db->handle(), "UPDATE NaveStocks SET Stock = ?1 WHERE _row = ?2", -1, &st, nullptr);
    // A view finds the row id once, before the timing, so the loop measures the update alone. The
    // statement runs on the view's own connection, and with no BEGIN around it SQLite commits each
    // step by itself.
    data::View find(*f.db, "NaveStocks");
    find.Index("IndStock");
    find.Seek("=", QStringLiteral("RAgua"));
    const data::RowId row = find.Bookmark();
    int i = 0;
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, ++i % 1000);
        sqlite3_bind_int64(st, 2, row);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// ---- walk of the cargo table in IndStock order ----------------------------------------

void Walk_View(benchmark::State& state) {
    Fixture& f = fixture();
    data::View v(*f.db, "NaveStocks");
    v.Index("IndStock");
    for (auto _ : state) {
        int64_t total = 0;
        // MoveFirst restarts the walk on each pass, since the previous one left the view at its
        // end.
        for (v.MoveFirst(); !v.Eof(); v.MoveNext()) {
            benchmark::DoNotOptimize(v.getText("Nome"));
            total += v.getInt("Stock");
        }
        benchmark::DoNotOptimize(total);
    }
}

void Walk_Bare(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3_stmt* st = nullptr;
    // Sorting by folded name, then by _row for equal names, is the bare counterpart of the
    // IndStock order. The reset after each pass makes the next one begin at the first row again.
    sqlite3_prepare_v2(f.db->handle(), "SELECT _row, Nome, Stock, Nome__key FROM NaveStocks ORDER BY Nome__key, _row",
                       -1, &st, nullptr);
    for (auto _ : state) {
        int64_t total = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
            total += sqlite3_column_int(st, 2);
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(st);
}

// The function names are the benchmark names, and main() rebuilds them from a work and a suffix,
// as in "Seek" + "_View". A pair that does not match, or is filtered out on the command line, is
// left out of the ratios without a message.
BENCHMARK(Seek_View);
BENCHMARK(Seek_Bare);
BENCHMARK(Commit_View);
BENCHMARK(Commit_Bare);
BENCHMARK(Walk_View);
BENCHMARK(Walk_Bare);


}  // namespace

int main(int argc, char** argv) {
    // A view time of 300 ns against 100 ns bare prints 3.00x and still counts as within the limit.
    // The verdict is only printed: the exit status is 0 either way.
    return bench::runAndPrintRatios(argc, argv, {"Seek", "Commit", "Walk"}, "_View", "_Bare", "view / bare SQLite", 3.0);
}
