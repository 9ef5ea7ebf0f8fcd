// One game day of the whole clock with a full crew of sixteen, on a copy of the installed
// database with every owner of the flight screen, next to the same data work done bare: as many
// rows read one by one and as many single-row updates, each committed on its own as the day's
// are, with bare SQLite, and the day's diary file written whole or not at all as the game does. The day's
// rows and writes are counted on the database handle in the same run (on days apart from the
// measured ones, since counting slows them), so the bare side always does what the day did.
// Prints the ratio at the end.
#include "DbFixture.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "ui/SystemServices.h"
#include "BenchRatios.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <cstdio>
#include <cstdlib>

namespace {

// The flight screen of a new game with its crew, its clock driven by hand.
struct CrewedFlight : testing_support::TestGame {
    std::unique_ptr<data::Database> db;
    ui::StdRandom seeded{11};
    std::unique_ptr<ui::GameContext> seededCtx;
    RotasNavegacao* flight = nullptr;
    long long writes = 0, rowsRead = 0, days = 0;
    qint64 diaryBytes = 0;

    CrewedFlight() {
        if (!testing_support::copyInstalledDatabase(folder.path())) {
            std::fprintf(stderr, "no installed database: build orx_gamefiles first\n");
            std::exit(1);
        }
        db = data::Database::open(testing_support::gameDatabasePath(folder.path()));
        seededCtx = std::make_unique<ui::GameContext>(clock, seeded, messages, sound, documents, timers, vars);
        seededCtx->gameFolder = folder.path();
        seededCtx->db = db.get();
        vars.newGame();
        data::startNewGame(*seededCtx);
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        cmd.set("Verba", 900000);
        cmd.Update();
        using testing_support::addCrewMember;
        addCrewMember(*db, QStringLiteral("Rui Tavares"), QStringLiteral("Comandante"),
                      QStringLiteral("Ponte Comando"));
        for (const testing_support::CrewPost& c : testing_support::kFullCrew)
            addCrewMember(*db, QString::fromUtf8(c.name), QString::fromUtf8(c.profession), QString::fromUtf8(c.post));
        clock.set(9, 0, 10);
        flight = seededCtx->forms().get<RotasNavegacao>(screens::RotasNavegacao);
        flight->Show();
    }
    ~CrewedFlight() {
        seededCtx->forms().unloadAll();
        flushDeletes();
        seededCtx->db = nullptr;
        seededCtx.reset();
        flushDeletes();
    }
    // Keeps the game going between measured days: the reserves topped up, the commander fit.
    void tend() {
        auto topUp = [](auto& reserve) {
            if (reserve < 40) reserve = 100;
        };
        topUp(vars.NivelEnergia);
        topUp(vars.NivelVitaminas);
        topUp(vars.NivelAgua);
        topUp(vars.NivelMinerais);
        topUp(vars.NivelOxigenio);
        data::View t(*db, "Contratados");
        t.Index("IndContratado");
        t.Seek("=", QStringLiteral("Rui Tavares"));
        t.Edit();
        t.set("Saude", 100);
        t.set("Stress", 0);
        t.Update();
    }
    // The tick at second 59 of the next wall-clock minute: one game day.
    void day() {
        clock.now = QTime(clock.now.hour(), clock.now.minute(), 59).addSecs(60);
        timers.fire(flight->TimerContaTempo);
    }
    // A day whose data work is counted: rows read by every statement, rows changed, the diary.
    void countedDay() {
        sqlite3* h = db->handle();
        sqlite3_trace_v2(
            h, SQLITE_TRACE_ROW,
            [](unsigned, void* self, void*, void*) {
                ++static_cast<CrewedFlight*>(self)->rowsRead;
                return 0;
            },
            this);
        const int before = sqlite3_total_changes(h);
        day();
        writes += sqlite3_total_changes(h) - before;
        sqlite3_trace_v2(h, 0, nullptr, nullptr);
        const QString diary = QDir(folder.path()).filePath(QString::number(int(vars.DiaJogo)) + QStringLiteral(".dia"));
        diaryBytes += QFileInfo(diary).size();
        ++days;
        tend();
    }
};

CrewedFlight& crewed() {
    static CrewedFlight f;
    return f;
}

struct DayWork {
    long long rows = 0, writes = 0;
    qint64 diaryBytes = 0;
};
DayWork& dayWork() {
    static DayWork w;
    return w;
}

void DayStep_Game(benchmark::State& state) {
    CrewedFlight& f = crewed();
    for (int i = 0; i < 3; ++i) f.day();  // the first days open the views
    for (auto _ : state) {
        f.day();
        state.PauseTiming();
        f.tend();
        f.countedDay();
        state.ResumeTiming();
    }
    DayWork& w = dayWork();
    if (f.days) w = {f.rowsRead / f.days, f.writes / f.days, f.diaryBytes / f.days};
    state.counters["rows_read"] = double(w.rows);
    state.counters["row_writes"] = double(w.writes);
}

// The day's work bare: its rows read one by one, its single-row updates each its own commit,
// its diary written whole or not at all, as the game writes it.
void DayStep_Bare(benchmark::State& state) {
    CrewedFlight& f = crewed();
    const DayWork& w = dayWork();
    sqlite3* h = f.db->handle();
    sqlite3_stmt *update = nullptr, *read = nullptr;
    sqlite3_prepare_v2(h, "UPDATE Contratados SET Fadiga = Fadiga WHERE rowid = ?", -1, &update, nullptr);
    sqlite3_prepare_v2(h, "SELECT * FROM Contratados WHERE rowid = ?", -1, &read, nullptr);
    std::vector<sqlite3_int64> rows;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(h, "SELECT rowid FROM Contratados", -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW) rows.push_back(sqlite3_column_int64(q, 0));
    sqlite3_finalize(q);
    const QByteArray diary(int(w.diaryBytes), 'x');
    const QString diaryPath = QDir(f.folder.path()).filePath(QStringLiteral("bare.dia"));
    for (auto _ : state) {
        for (long long i = 0; i < w.rows; ++i) {
            sqlite3_bind_int64(read, 1, rows[size_t(i) % rows.size()]);
            sqlite3_step(read);
            benchmark::DoNotOptimize(sqlite3_column_int(read, 0));
            sqlite3_reset(read);
        }
        for (long long i = 0; i < w.writes; ++i) {
            sqlite3_bind_int64(update, 1, rows[size_t(i) % rows.size()]);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        QSaveFile out(diaryPath);
        if (out.open(QIODevice::WriteOnly)) out.write(diary);
        out.commit();
    }
    sqlite3_finalize(read);
    sqlite3_finalize(update);
    state.counters["rows_read"] = double(w.rows);
    state.counters["row_writes"] = double(w.writes);
}

// The game's day first: the bare side takes its counts from it.
BENCHMARK(DayStep_Game)->Unit(benchmark::kMillisecond);
BENCHMARK(DayStep_Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    return bench::runAndPrintRatios(argc, argv, {"DayStep"}, "_Game", "_Bare",
                                    "a day of the whole clock with a crew of 16 / its rows, writes and diary done bare",
                                    3.0);
}
