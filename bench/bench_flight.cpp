// The flight screen left idle (its timers running, nothing else happening) next to a bare Qt
// window running timers of the same intervals, in one run. Each measures the process's CPU
// time over a few seconds of wall time; the ratio is printed at the end and should stay
// under 1.5. A third run has the bare window's timers do in plain Qt the drawing the idle
// flight screen does (its help line moves and brightens every 16 ms), which tells the cost
// of that drawing apart from the cost of the game's layer.
//
// A second pair measures the sector alive: every one of the 23 moving objects and the black
// hole shown, each moving on its own timer (the ship still), beside a bare Qt window that
// moves as many pictures at the same intervals, with the same animation frames and the same
// help line and footer picture. That ratio should stay under 1.0.
#include "data/Database.h"
#include "data/Schema.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "navigation/Navigation.h"
#include "navigation/SectorPlace.h"
#include "ui/Controls.h"
#include "state/GameVariables.h"
#include "Fakes.h"
#include "ui/SystemServices.h"
#include "ui/Timer.h"
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QWidget>
#include <cmath>
#include <functional>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// ORX_BENCH_SEGUNDOS lengthens each measure, for profiling the steady state.
const int kSegundos = [] {
    const int s = qEnvironmentVariableIntValue("ORX_BENCH_SEGUNDOS");
    return s > 0 ? s : 3;
}();

double cpuSegundos() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long trocasDeContexto() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

long& trocasMedidas() {
    static long n = 0;
    return n;
}

// CPU seconds the process spends while the event loop runs for the wall time given.
double cpuDuranteLaco(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, Qt::PreciseTimer, &laco, &QEventLoop::quit);
    const long trocas = trocasDeContexto();
    const double antes = cpuSegundos();
    laco.exec();
    const double cpu = cpuSegundos() - antes;
    trocasMedidas() = trocasDeContexto() - trocas;
    return cpu;
}

std::map<std::string, double>& medidas() {
    static std::map<std::string, double> m;
    return m;
}

void regista(benchmark::State& state, const char* nome, double cpu) {
    state.SetIterationTime(cpu);
    state.counters["cpu_ms_por_s"] = cpu * 1000.0 / kSegundos;
    state.counters["trocas_por_s"] = double(trocasMedidas()) / kSegundos;  // wake-ups, roughly
    medidas()[nome] += cpu;
}

// The flight screen on the game's own services and a copy of the installed database.
struct InstalledFlight {
    QTemporaryDir pasta;
    std::unique_ptr<data::Database> db;
    ui::SystemClock clock;
    ui::StdRandom random{7};
    testing_support::ScriptedRandom steady;  // every draw near 1: the presence draw keeps all shown
    testing_support::ScriptedMessageBoxes messages;
    ui::SilentSound sound;
    testing_support::RecordingDocuments documents;
    ui::QtTimerEngine timers;
    state::GameVariables vars;
    std::unique_ptr<ui::GameContext> ctx;
    std::unique_ptr<RotasNavegacao> voo;

    bool abre(bool steadyChance = false) {
        const QString destino = QDir(pasta.path()).filePath(QString::fromLatin1(data::kDatabaseFile));
        QFile::copy(QDir(QStringLiteral(ORX_GAMEFILES_DIR)).filePath(QString::fromLatin1(data::kDatabaseFile)), destino);
        QFile(destino).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db = data::Database::open(destino);
        if (!db) return false;
        vars.newGame();
        steady.fallback = 0.99;
        ctx = std::make_unique<ui::GameContext>(clock, steadyChance ? static_cast<ui::RandomSource&>(steady)
                                                                    : static_cast<ui::RandomSource&>(random),
                                                messages, sound, documents, timers, vars);
        ctx->gameFolder = pasta.path();
        ctx->db = db.get();
        voo = std::make_unique<RotasNavegacao>(*ctx);
        voo->Show();
        return true;
    }
    ~InstalledFlight() {
        if (voo) voo->Unload();
    }
};

void FlightIdle(benchmark::State& state) {
    InstalledFlight v;
    if (!v.abre()) {
        state.SkipWithError("no installed database");
        return;
    }
    cpuDuranteLaco(300);  // first paint and first ticks
    for (auto _ : state) regista(state, "flight", cpuDuranteLaco(kSegundos * 1000));
}

// Not compared: one step of the help line and its repaint, with the timers stopped, to tell
// what a step costs apart from the event loop's wake-ups.
void FlightHelpLineStep(benchmark::State& state) {
    InstalledFlight v;
    if (!v.abre()) {
        state.SkipWithError("no installed database");
        return;
    }
    cpuDuranteLaco(300);
    v.timers.stopAll();
    for (auto _ : state) {
        v.voo->TimerAjuda->onTimer();
        QCoreApplication::sendPostedEvents();
    }
}

// A bare window of the same size with timers of the same intervals, doing nothing.
void BareQtWindow(benchmark::State& state) {
    QWidget janela;
    janela.resize(796, 583);
    janela.show();
    for (int intervalo : {1000, ui::Timer::kFloorMs, 850, 100}) {
        auto* t = new QTimer(&janela);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, [] {});
        t->start(intervalo);
    }
    cpuDuranteLaco(300);
    for (auto _ : state) regista(state, "bare", cpuDuranteLaco(kSegundos * 1000));
}

// The bare window of the comparisons doing in plain Qt what the idle flight screen shows: a
// background picture, the help line moved 0.1 cm and brightened every 16 ms, the footer's next
// picture cell every 850 ms, and the clock's and the lamps' timers; a scene adds its own.
struct BareFrame {
    QWidget janela;
    QLabel* linha = nullptr;
    QLabel* celula = nullptr;
    QPixmap celulas[2] = {QPixmap(182, 149), QPixmap(182, 149)};
    double x = 103 * 15.0 / 567.0;
    int cor = 0, n = 0;

    explicit BareFrame(const QPixmap& fundoPicture) {
        janela.resize(796, 583);
        QPalette negro = janela.palette();
        negro.setColor(QPalette::Window, Qt::black);
        janela.setPalette(negro);
        janela.setAutoFillBackground(true);
        auto* fundo = new QLabel(&janela);
        fundo->setPixmap(fundoPicture);
        fundo->setGeometry(0, 0, 800, 480);
    }
    // The help line and the footer over whatever the scene put on the background.
    void start() {
        linha = new QLabel(QStringLiteral("Consulte o dia 1 no Diário de bordo para obter ajuda."), &janela);
        linha->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
        linha->setGeometry(103, -1, 391, 17);
        celula = new QLabel(&janela);
        celula->setGeometry(593, 364, 182, 149);
        celulas[0].fill(Qt::darkBlue);
        celulas[1].fill(Qt::darkCyan);
        janela.show();
        relogio(1000, [] {});
        relogio(ui::Timer::kFloorMs, [this] {
            x = x > 14.5 ? -391 * 15.0 / 567.0 : x + 0.1;
            linha->move(int(std::lround(x * 567.0 / 15.0)), -1);
            cor = cor >= 255 ? 5 : cor + 5;
            QPalette p = linha->palette();
            p.setColor(QPalette::WindowText, QColor(cor, cor, cor));
            linha->setPalette(p);
        });
        relogio(850, [this] { celula->setPixmap(celulas[++n % 2]); });
        relogio(100, [] {});
    }
    void relogio(int intervalo, std::function<void()> f) {
        auto* t = new QTimer(&janela);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, std::move(f));
        t->start(intervalo);
    }
};

QPixmap darkSky() {
    QImage estrelas(800, 480, QImage::Format_RGB32);
    estrelas.fill(QColor(4, 6, 20));
    return QPixmap::fromImage(estrelas);
}

void BareQtSameWork(benchmark::State& state) {
    BareFrame b(darkSky());
    b.start();
    cpuDuranteLaco(300);
    for (auto _ : state) regista(state, "same", cpuDuranteLaco(kSegundos * 1000));
}

// ---- The sector alive ---------------------------------------------------------------------------

// The moving objects' timers, in the order of their design table, and what else each tick
// changes: 0 nothing, 1 its own picture (an asteroid's or the ship in distress's frame), 2 both
// dusts' pictures, 3 the three winds' pictures.
struct Mover {
    double left, top;
    int ms;
    int frames;
};
constexpr Mover kMovers[] = {
    {9.34, 2.566, 1200, 0},  {10.054, 6.191, 1200, 0}, {3.731, 4.233, 3500, 0}, {11.509, 8.043, 2500, 0},
    {4.445, 7.408, 900, 0},  {6.773, 2.117, 450, 0},   {1.376, 4.948, 550, 0},  {2.09, 3.016, 500, 0},
    {13.123, 1.905, 500, 0}, {1.905, 1.111, 600, 0},   {11.112, 4.313, 400, 2}, {3.016, 5.741, 300, 0},
    {5.741, 3.81, 650, 0},   {10.239, 7.064, 400, 3},  {8.572, 4.154, 200, 0},  {5.98, 4.683, 300, 0},
    {5.08, 1.349, 350, 0},   {13.679, 6.773, 2500, 0}, {3.625, 1.561, 400, 1},  {11.033, 1.984, 550, 1},
    {7.62, 6.8, 300, 0},     {4.948, 5.556, 600, 1},   {2.011, 3.863, 350, 1},
};

void FlightSectorAlive(benchmark::State& state) {
    InstalledFlight v;
    if (!v.abre(true)) {
        state.SkipWithError("no installed database");
        return;
    }
    auto& n = static_cast<Navigation&>(v.voo->navigation());
    for (ui::Image* o : {n.ImgEqSobrevive, n.ImgMedKit, n.Portal, n.Portal2, n.Portal3, n.ImgNavCmd2, n.ImgCampMag,
                         n.ObjSos, n.ImageHPon, n.ImgCapsula, n.Poeira1, n.Poeira2, n.ZonaX, n.VentoSolar1,
                         n.VentoSolar2, n.VentoSolar3, n.ImgCondutor, n.Satelite, n.Asteroide1, n.Asteroide2,
                         n.Asteroide3, n.Asteroide4, n.NavSOS, n.Buraco1})
        o->setVisible(true);
    v.vars.DirSatelite = 2;
    for (ui::Timer* t : {n.TimerMovimentoZonaX, n.TimerMovimentoSatelite, n.TimerMovimentoNavSos}) t->setEnabled(true);
    cpuDuranteLaco(300);
    for (auto _ : state) regista(state, "sector", cpuDuranteLaco(kSegundos * 1000));
}

// The same in plain Qt: a background picture, 24 pictures over it (23 moving diagonally by
// 0.1 cm at their intervals and bouncing, some changing frame, the black hole turning), the
// help line and the footer picture of BareQtSameWork.
void BareQtSameSector(benchmark::State& state) {
    BareFrame b(media::namedPicture(QStringLiteral("RotasNavegacao/ImageGrelha")));
    auto px = [](double cm) { return int(std::lround(cm * 567.0 / 15.0)); };
    struct Objecto {
        QLabel* label;
        double left, top;
        int dir;
    };
    std::vector<Objecto> objectos;
    int d = 0;
    for (const Mover& m : kMovers) {
        auto* l = new QLabel(&b.janela);
        l->setPixmap(media::picture(864 + (d % 30)));
        l->setGeometry(px(m.left), px(m.top), 32, 32);
        objectos.push_back({l, m.left, m.top, 1 + d++ % 4});
    }
    auto* buraco = new QLabel(&b.janela);
    buraco->setPixmap(media::picture(888));
    buraco->setGeometry(0, 0, 32, 32);
    b.start();
    int fase = 0;
    for (size_t i = 0; i < objectos.size(); ++i)
        b.relogio(kMovers[i].ms, [&, i] {
            Objecto& o = objectos[i];
            const double dx = (o.dir == 2 || o.dir == 3) ? 0.1 : -0.1, dy = (o.dir >= 3) ? 0.1 : -0.1;
            o.left += dx;
            o.top += dy;
            if (o.left <= 0 || o.left >= 18.212)
                o.dir = o.dir == 1 ? 2 : o.dir == 2 ? 1 : o.dir == 3 ? 4 : 3;
            else if (o.top <= 0 || o.top >= 8.678)
                o.dir = o.dir == 1 ? 4 : o.dir == 4 ? 1 : o.dir == 2 ? 3 : 2;
            o.label->move(px(o.left), px(o.top));
            const int frames = kMovers[i].frames;
            const QPixmap quadro = media::picture(864 + (++fase % 4));
            if (frames == 1) o.label->setPixmap(quadro);
            for (int k = 0; k < (frames == 2 ? 2 : frames == 3 ? 3 : 0); ++k)
                objectos[i + size_t(k)].label->setPixmap(quadro);
        });
    int bn = 0;
    b.relogio(300, [&] { buraco->setPixmap(media::picture(888 + (++bn % 4))); });
    cpuDuranteLaco(300);
    for (auto _ : state) regista(state, "same sector", cpuDuranteLaco(kSegundos * 1000));
}

BENCHMARK(BareQtWindow)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BareQtSameWork)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(FlightIdle)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(FlightHelpLineStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareQtSameSector)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(FlightSectorAlive)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double bare = medidas()["bare"], same = medidas()["same"], flight = medidas()["flight"];
    if (bare > 0 && flight > 0)
        std::printf("\nflight screen idle / bare window, empty timers:   %5.2fx (should stay under 1.5x)\n",
                    flight / bare);
    if (same > 0 && flight > 0)
        std::printf("flight screen idle / bare window, same drawing:   %5.2fx\n", flight / same);
    const double sector = medidas()["sector"], sameSector = medidas()["same sector"];
    if (sector > 0 && sameSector > 0)
        std::printf("flight screen, sector alive / bare window moving as many pictures: %5.2fx (should stay under 1.0x)\n",
                    sector / sameSector);
    return 0;
}
