// The first opening of each main screen against its second opening in the same run. Each run
// is a fresh process on an Xvfb of its own: it opens the start menu as the game does (with the
// warm-up the game runs once the menu is on screen), then the bridge, the flight screen, the
// station dock and the crew screen once each, then each again.
// An opening is the form loaded, shown and painted whole; between openings it is unloaded.
// Prints the medians over the runs and each screen's ratio, which should stay within 2x.
//   bench_screens [-n RUNS]
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "DbFixture.h"
#include "TestGame.h"
#include "startup/Xvfb.h"
#include "ui/Fonts.h"
#include "ui/Form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr double kLimit = 2.0;
const char* const kScreens[] = {"PonteComando", "RotasNavegacao", "ConstrucaoORX", "GereTripulantes"};
const char* const kMenu = "MenuInicial";

// A game just begun: the installed database with the new game's tables, a commander aboard.
struct Game : testing_support::TestGame {
    std::unique_ptr<data::Database> db;
    Game()
    {
        if (!testing_support::copyInstalledDatabase(folder.path())) bench::fail("no installed database");
        db = data::Database::open(testing_support::gameDatabasePath(folder.path()));
        if (!db) bench::fail("the installed database does not open");
        ctx->db = db.get();
        vars.newGame();
        data::InicializaTabelas(c());
        data::InicializaTabShip(c());
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        cmd.set("NomeNave", QStringLiteral("Aurora"));
        cmd.Update();
        data::View crew(*db, "Contratados");
        crew.AddNew();
        crew.set("Nome", QStringLiteral("Rui Tavares"));
        crew.set("Profissao", QStringLiteral("Comandante"));
        crew.set("Area", QStringLiteral("Ponte Comando"));
        crew.set("StatusA", QStringLiteral("Contratado"));
        crew.set("StatusB", QStringLiteral("Activo"));
        crew.set("Saude", 100);
        crew.Update();
        vars.NivelEnergia = 100;
    }
    ~Game()
    {
        ctx->forms().unloadAll();
        flushDeletes();
        ctx->db = nullptr;
    }

    // Milliseconds from the call to the screen painted whole on the display.
    double open(const char* name)
    {
        QElapsedTimer t;
        t.start();
        ui::Form* f = ctx->forms().find(QString::fromLatin1(name));
        if (!f) bench::fail(std::string("no screen ") + name);
        f->Show();
        if (!f->window()) bench::fail(std::string(name) + " closed itself on opening");
        f->window()->repaint();
        QCoreApplication::processEvents();
        return double(t.nsecsElapsed()) / 1e6;
    }
    void close(const char* name)
    {
        if (ui::Form* f = ctx->forms().created(QString::fromLatin1(name))) f->Unload();
        flushDeletes();
        QCoreApplication::processEvents();
    }
};

int child(int argc, char** argv)
{
    QApplication app(argc, argv);
    Game g;
    // The start as the game makes it: the menu, then what waits until it is on screen.
    g.open(kMenu);
    ui::warmUpGameFonts();
    while (!ui::gameFontsWarm()) QCoreApplication::processEvents();
    g.close(kMenu);
    std::map<std::string, double> first, second;
    for (const char* s : kScreens) {
        first[s] = g.open(s);
        g.close(s);
    }
    for (const char* s : kScreens) {
        second[s] = g.open(s);
        g.close(s);
    }
    for (const char* s : kScreens) std::printf("%s %.3f %.3f\n", s, first[s], second[s]);
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--child") return child(argc, argv);
    int runs = 7;
    if (argc == 3 && std::string(argv[1]) == "-n") runs = std::max(1, std::atoi(argv[2]));
    else if (argc != 1) {
        std::fprintf(stderr, "usage: bench_screens [-n RUNS]\n");
        return 2;
    }
    bench::Xvfb x;
    std::map<std::string, std::vector<double>> first, second;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x.display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) bench::fail("a run failed");
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 3) continue;
            first[f[0].toStdString()].push_back(f[1].toDouble());
            second[f[0].toStdString()].push_back(f[2].toDouble());
        }
    }
    std::printf("First and second opening of each main screen, medians of %d runs on Xvfb %s\n\n", runs,
                x.display.c_str());
    std::printf("%-18s %12s %12s %8s\n", "", "first ms", "second ms", "ratio");
    bool within = true;
    for (const char* s : kScreens) {
        const double a = median(first[s]), b = median(second[s]);
        within = within && a <= kLimit * b;
        std::printf("%-18s %12.2f %12.2f %7.2fx\n", s, a, b, a / b);
    }
    std::printf(within ? "\nevery first opening within %.0fx its second\n" : "\nSOME FIRST OPENING ABOVE %.0fx ITS SECOND\n",
                kLimit);
    return 0;
}
