// A seeded monkey on the whole program: from the start menu, on a copy of the installed
// database, it clicks where the controls are, presses keys, steers, picks list rows, types,
// answers every message box at random and lets the clock run, whole game days at a time,
// on whatever window is shown. A session ends when the program leaves (or after its share of
// steps) and the next starts the program again on the same game folder, as a player would.
//
// It fails on a crash (the test dies), a hang (the watchdog aborts with the seed and the step),
// a database operation that fails, message boxes piling up under one another, a modal window
// left open, a program left with no window to act on, and a database file that does not pass
// its integrity check after each session.
//
// ORX_MONKEY_SEED, ORX_MONKEY_STEPS and ORX_MONKEY_HANG (seconds) give another or a longer run.
#include "DbFixture.h"
#include "Enrolment.h"
#include "app/MenuInicial.h"
#include "flight/RotasNavegacao.h"
#include "data/View.h"
#include "ui/Controls.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QtTest>
#include <sqlite3.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

using namespace testing_support;

namespace {

int parameter(const char* name, int byDefault) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? n : byDefault;
}

// What the monkey did last, for the watchdog's report.
std::atomic<long> heartbeat{0};
std::atomic<const char*> lastAction{"start"};
std::atomic<bool> finished{false};

// Aborts the run when a step never returns: a loop that does not end, or a wait on nothing.
class Watchdog {
public:
    Watchdog(uint64_t seed, int limitSeconds)
        : thread_([seed, limitSeconds] {
              long seen = -1;
              int still = 0;
              while (!finished.load()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(250));
                  const long now = heartbeat.load();
                  still = now == seen ? still + 1 : 0;
                  seen = now;
                  if (still >= limitSeconds * 4) {
                      std::fprintf(stderr, "monkey: hang at step %ld (%s), seed %llu\n", now, lastAction.load(),
                                   static_cast<unsigned long long>(seed));
                      std::fflush(stderr);
                      std::abort();
                  }
              }
          }) {}
    ~Watchdog() {
        finished = true;
        thread_.join();
    }

private:
    std::thread thread_;
};

// Answers each box with one of its own buttons, at random. While a box is open the event loop
// runs on, so the timers may tick under it; boxes raised by those ticks stack up, and a stack
// that keeps growing is a box the player could never get rid of.
class RandomBoxes : public ui::MessageBoxes {
public:
    explicit RandomBoxes(std::mt19937_64& g) : gen_(g) {}
    std::function<void()> whileOpen;
    int depth = 0, deepest = 0;
    long shown = 0;
    QString lastPrompt;

    int show(const QString& prompt, int style, const QString&) override {
        ++shown;
        lastPrompt = prompt;
        deepest = std::max(deepest, ++depth);
        if (whileOpen && depth <= kDeepestOpen && pick(4) == 0) whileOpen();
        --depth;
        switch (style & 0x7) {
        case ui::vbOKCancel: return pick(2) ? ui::vbOK : ui::vbCancel;
        case ui::vbYesNo: return pick(2) ? ui::vbYes : ui::vbNo;
        case ui::vbYesNoCancel: {
            const int answers[] = {ui::vbYes, ui::vbNo, ui::vbCancel};
            return answers[pick(3)];
        }
        default: return ui::vbOK;
        }
    }
    static constexpr int kDeepestOpen = 3;

private:
    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(gen_)); }
    std::mt19937_64& gen_;
};

// A draw of the game from the seeded sequence.
class SeededRandom : public ui::RandomSource {
public:
    explicit SeededRandom(std::mt19937_64& g) : gen_(g) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

private:
    std::mt19937_64& gen_;
};

// Texts a player may type: names, numbers, the longest, nothing, and quotes.
// clang-format off
const char* const kTyped[] = {
    "Rui Tavares", "41", "Aurora", "Via-Tarsa", "0", "-5", "99999999999", "", "O'Neil \"x\"; --",
    "ÁÉÍÓÚ ãõç", "abcdefghijklmnopqrstuvwxyzabcdefghij", "12.5", " ",
};
// clang-format on

// The keys of the game's screens: the flight keys, the arrows and the keypad for steering,
// the bridge's and the dialogs' keys, and some that nothing takes.
const std::pair<int, Qt::KeyboardModifiers> kKeys[] = {
    {Qt::Key_1, Qt::NoModifier},      {Qt::Key_2, Qt::NoModifier},      {Qt::Key_3, Qt::NoModifier},
    {Qt::Key_4, Qt::NoModifier},      {Qt::Key_5, Qt::NoModifier},      {Qt::Key_S, Qt::NoModifier},
    {Qt::Key_D, Qt::NoModifier},      {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_1, Qt::KeypadModifier},
    {Qt::Key_2, Qt::KeypadModifier},  {Qt::Key_3, Qt::KeypadModifier},  {Qt::Key_4, Qt::KeypadModifier},
    {Qt::Key_5, Qt::KeypadModifier},  {Qt::Key_6, Qt::KeypadModifier},  {Qt::Key_7, Qt::KeypadModifier},
    {Qt::Key_8, Qt::KeypadModifier},  {Qt::Key_9, Qt::KeypadModifier},  {Qt::Key_0, Qt::KeypadModifier},
    {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_F1, Qt::NoModifier},     {Qt::Key_A, Qt::ShiftModifier},
    {Qt::Key_Tab, Qt::NoModifier},
};

// One start of the program on the game folder: its services, the database, the start menu.
struct Session {
    FakeClock clock;
    SeededRandom random;
    RandomBoxes messages;
    NullSound sound;
    RecordingDocuments documents;
    ManualTimers timers;
    state::GameVariables vars;
    std::unique_ptr<ui::GameContext> ctx;
    std::unique_ptr<data::Database> db;

    Session(std::mt19937_64& g, const QString& folder, QTime startAt) : random(g), messages(g) {
        clock.now = startAt;
        ctx = std::make_unique<ui::GameContext>(clock, random, messages, sound, documents, timers, vars);
        ctx->gameFolder = folder;
        db = data::Database::open(gameDatabasePath(folder));
        ctx->db = db.get();
    }
    ~Session() {
        ctx->forms().unloadAll();
        TestGame::flushDeletes();
        ctx->db = nullptr;
        ctx.reset();
        TestGame::flushDeletes();
        db.reset();
    }

    std::vector<ui::Form*> shownForms() const {
        std::vector<ui::Form*> shown;
        for (const char* name : screens::kAll)
            if (ui::Form* f = ctx->forms().created(QString::fromLatin1(name)); f && f->Visible()) shown.push_back(f);
        return shown;
    }
};

QString integrityOf(const QString& path) {
    sqlite3* h = nullptr;
    QString result = QStringLiteral("cannot open");
    if (sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
            result.clear();
            while (sqlite3_step(st) == SQLITE_ROW)
                result += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + u' ';
            result = result.trimmed();
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return result;
}

class Monkey {
public:
    Monkey(uint64_t seed, const QString& folder) : gen_(seed), seed_(seed), folder_(folder) {}

    long steps = 0, days = 0, sessions = 0, boxes = 0, clicks = 0, keys = 0;
    int deepestBoxes = 0;
    QStringList formsSeen;
    QString failure;

    // Runs sessions until the steps are spent or something fails.
    void run(long totalSteps) {
        QTime wall(9, 0, 0);
        while (steps < totalSteps && failure.isEmpty()) {
            const long share = std::min<long>(totalSteps - steps, 300 + pick(1500));
            {
                Session s(gen_, folder_, wall);
                if (!s.db) return fail(QStringLiteral("the database does not open"));
                ++sessions;
                session(s, steps + share);
                wall = s.clock.now;
                boxes += s.messages.shown;
                deepestBoxes = std::max(deepestBoxes, s.messages.deepest);
            }
            if (!failure.isEmpty()) return;
            const QString check = integrityOf(gameDatabasePath(folder_));
            if (check != QStringLiteral("ok"))
                return fail(QStringLiteral("integrity check after session %1: %2").arg(sessions).arg(check));
        }
    }

private:
    int pick(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(gen_)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_) < p; }

    void fail(const QString& why) { failure = QStringLiteral("seed %1, step %2: %3").arg(seed_).arg(steps).arg(why); }
    void beat(const char* what) {
        lastAction = what;
        heartbeat = steps;
    }

    // The wall clock moves by ms while the timers run; a jump to second 59 of a later minute
    // brings a game day on the clock's next tick, without the minute's other ticks.
    void passTime(Session& s, int ms) {
        s.clock.now = s.clock.now.addMSecs(ms);
        s.timers.advance(ms);
    }
    void passDay(Session& s) {
        const QTime t = s.clock.now;
        s.clock.now = QTime(t.hour(), t.minute(), 58).addSecs(60);
        s.timers.advance(1000);
        s.clock.now = s.clock.now.addSecs(1);
        s.timers.advance(1000);
    }

    // A way in that random clicks would take long to find: enrol and start a new game, then
    // maybe a crew and the bridge's way out to the flight screen; or continue the saved game.
    void opening(Session& s) {
        ui::Form* f = s.ctx->forms().find(screens::MenuInicial);
        if (!f) return fail(QStringLiteral("no start menu"));
        f->Show();
        const int way = pick(8);
        if (way == 0) return;
        auto* menu = dynamic_cast<MenuInicial*>(f);
        if (way == 3) return menu->SSCommandAbreJogo->click();
        enrol(*menu);
        TestGame::flushDeletes();
        if (!menu->isLoaded() || !menu->SSCommandNovoJogo) return;
        menu->SSCommandNovoJogo->click();
        TestGame::flushDeletes();
        if (way == 1 || !s.ctx->forms().created(screens::PonteComando)) return;
        // 2: in flight; 4: at a platform, as the navigation brings the ship there; 5: met by
        // the other commander's ship; 6: at the lost satellite's repair; 7: on the crew screen
        // with the laboratory's vaccines open
        for (const CrewPost& c : kFullCrew)
            addCrewMember(*s.db, QString::fromUtf8(c.name), QString::fromUtf8(c.profession), QString::fromUtf8(c.post));
        ui::Form* bridge = s.ctx->forms().created(screens::PonteComando);
        for (const char* name : {"LabelCodigo", "LabelVerifica", "LabelAcesso2"}) {
            if (!bridge->isLoaded()) break;
            if (auto* c = bridge->control(QString::fromLatin1(name))) c->click();
            TestGame::flushDeletes();
        }
        auto* flight = s.ctx->forms().get<RotasNavegacao>(screens::RotasNavegacao);
        if (!flight || !flight->Visible()) return;
        if (way == 4) flight->arriveAtPlatform(int16_t(1 + pick(6)));
        const char* over[] = {nullptr, nullptr, nullptr, nullptr, nullptr, screens::DispNaveCmd2,
                              screens::ReparaSatelitePuzzle1, screens::GereTripulantes};
        if (over[way])
            if (ui::Form* window = s.ctx->forms().find(QString::fromLatin1(over[way]))) window->Show();
        TestGame::flushDeletes();
        if (way == 7)
            if (ui::Form* vaccines = s.ctx->forms().find(screens::VacinasDescobertas)) vaccines->Show();
    }

    void session(Session& s, long until) {
        s.messages.whileOpen = [this, &s] { passTime(s, 100 + pick(1100)); };
        beat("opening");
        opening(s);
        TestGame::flushDeletes();
        const uint64_t failuresAtStart = s.db->failures();
        while (steps < until && failure.isEmpty() && !s.ctx->ended()) {
            ++steps;
            const double day = s.vars.DiaJogo + 29 * s.vars.MesJogo + 319 * s.vars.AnoJogo;
            act(s);
            const double later = s.vars.DiaJogo + 29 * s.vars.MesJogo + 319 * s.vars.AnoJogo;
            if (later > day && later - day < 29) days += long(later - day);  // not a new or continued game
            TestGame::flushDeletes();
            if (s.ctx->ended()) break;
            if (s.db->failures() != failuresAtStart)
                return fail(QStringLiteral("a database operation failed: %1 (last box: %2)")
                                .arg(s.db->lastError(), s.messages.lastPrompt));
            if (QWidget* modal = QApplication::activeModalWidget())
                return fail(QStringLiteral("a modal window is left open: %1").arg(modal->windowTitle()));
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog*>(w) && w->isVisible())
                    return fail(QStringLiteral("a dialog is left open: %1").arg(w->windowTitle()));
            if (s.messages.deepest > RandomBoxes::kDeepestOpen + 1)
                return fail(QStringLiteral("message boxes pile up, %1 deep: %2")
                                .arg(s.messages.deepest)
                                .arg(s.messages.lastPrompt));
            if (s.shownForms().empty()) {
                // a window may come back on a timer (a farewell, a hand-over); give it a minute
                for (int i = 0; i < 60 && s.shownForms().empty() && !s.ctx->ended(); ++i) passTime(s, 1000);
                TestGame::flushDeletes();
                if (s.shownForms().empty() && !s.ctx->ended())
                    return fail(QStringLiteral("no window is shown and the program goes on"));
            }
        }
    }

    void act(Session& s) {
        const std::vector<ui::Form*> shown = s.shownForms();
        if (shown.empty()) return;
        ui::Form* f = shown[size_t(pick(int(shown.size())))];
        if (!formsSeen.contains(f->name())) formsSeen << f->name();
        std::vector<ui::Control*> reachable;
        for (const auto& c : f->controls())
            if (c && c->isEnabled() && c->isVisibleTo(f->window()) && c->width() > 0 && c->height() > 0)
                reachable.push_back(c);
        const int what = pick(100);
        if (what < 40 && !reachable.empty()) {
            beat("click");
            ++clicks;
            clickAt(f, reachable[size_t(pick(int(reachable.size())))]);
        } else if (what < 50 && !reachable.empty()) {
            beat("choose");
            choose(reachable[size_t(pick(int(reachable.size())))]);
        } else if (what < 72) {
            beat("key");
            ++keys;
            press(f, reachable, 1 + (chance(0.2) ? pick(12) : 0));
        } else if (what < 90) {
            beat("time");
            passTime(s, 50 + pick(2000));
        } else if (what < 99) {
            beat("days");
            for (int n = 1 + pick(5); n > 0 && !s.ctx->ended(); --n) passDay(s);
        } else {
            beat("close");
            f->windowCloseRequested();
        }
    }

    // A press and release where the control lies, delivered to whatever the window has there.
    void clickAt(ui::Form* f, ui::Control* c) {
        QWidget* window = f->window();
        const QPoint centre = c->mapTo(window, c->rect().center());
        QWidget* under = window->childAt(centre);
        if (!under) under = window;
        QPointer<QWidget> target(under);
        const QPoint at = under->mapFrom(window, centre);
        if (chance(0.2)) QTest::mouseMove(under, at);
        const Qt::MouseButton button = chance(0.9) ? Qt::LeftButton : Qt::RightButton;
        TestGame::flushDeletes();
        if (!target || !target->isVisible()) return;
        QTest::mousePress(under, button, Qt::NoModifier, at);
        // a press that closed the window gets no release
        TestGame::flushDeletes();
        if (!target || !target->isVisible()) return;
        QTest::mouseRelease(under, button, Qt::NoModifier, at);
    }

    // Lists, drop-downs, tabs, bars and text boxes take their own kinds of choice.
    void choose(ui::Control* c) {
        if (auto* l = qobject_cast<ui::ListBox*>(c)) {
            if (l->ListCount() > 0) l->clickItem(pick(l->ListCount()));
        } else if (auto* b = qobject_cast<ui::ComboBox*>(c)) {
            if (b->ListCount() > 0) b->setListIndex(pick(b->ListCount()));
        } else if (auto* t = qobject_cast<ui::SSTab*>(c)) {
            if (t->Tabs() > 0)
                QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, t->headerRect(pick(t->Tabs())).center());
        } else if (auto* h = qobject_cast<ui::HScrollBar*>(c)) {
            h->setValue(h->Min() + pick(h->Max() - h->Min() + 1));
        } else if (auto* x = qobject_cast<ui::TextBox*>(c)) {
            x->type(QString::fromUtf8(kTyped[pick(int(std::size(kTyped)))]));
        } else {
            c->click();
        }
    }

    // Keys go to what has them: a 3-D button (they see every key), the focused control, or
    // the window. A run of arrows or keypad keys is the player steering.
    void press(ui::Form* f, const std::vector<ui::Control*>& reachable, int count) {
        const auto [key, mods] = kKeys[size_t(pick(int(std::size(kKeys))))];
        std::vector<ui::SSCommand*> buttons;
        for (ui::Control* c : reachable)
            if (auto* b = qobject_cast<ui::SSCommand*>(c)) buttons.push_back(b);
        QPointer<ui::SSCommand> button = buttons.empty() ? nullptr : buttons[size_t(pick(int(buttons.size())))];
        QPointer<QWidget> window = f->window();
        const bool toButton = button && chance(0.7);
        for (int i = 0; i < count; ++i) {
            // a window that a key has closed takes no more keys
            TestGame::flushDeletes();
            if (!window || !window->isVisible()) return;
            if (toButton) {
                if (!button || !button->isVisible() || !button->isEnabled()) return;
                button->pressKey(key, mods);
            } else {
                QWidget* focus = QApplication::focusWidget();
                QWidget* target = focus && focus->window() == window ? focus : window.data();
                QTest::keyClick(target, Qt::Key(key), mods);
            }
        }
    }

    std::mt19937_64 gen_;
    uint64_t seed_;
    QString folder_;
};

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void randomPlayOnEveryScreen();
};

void TestMonkey::randomPlayOnEveryScreen() {
    if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
    const uint64_t seed = uint64_t(parameter("ORX_MONKEY_SEED", 2029));
    const long totalSteps = parameter("ORX_MONKEY_STEPS", 15000);
    QTemporaryDir folder;
    QVERIFY(copyInstalledDatabase(folder.path()));
    // the offscreen platform tells of every window it cannot raise or grab for
    static QtMessageHandler testLog = nullptr;
    testLog = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support"))) testLog(type, where, text);
    });
    const auto restoreLog = qScopeGuard([] { qInstallMessageHandler(testLog); });

    Watchdog watchdog(seed, parameter("ORX_MONKEY_HANG", 60));
    QElapsedTimer elapsed;
    elapsed.start();
    Monkey monkey(seed, folder.path());
    monkey.run(totalSteps);
    QVERIFY2(monkey.failure.isEmpty(), qPrintable(monkey.failure));
    QCOMPARE(integrityOf(gameDatabasePath(folder.path())), QStringLiteral("ok"));
    monkey.formsSeen.sort();
    qInfo(
        "monkey: seed %llu, %ld steps in %.1f s: %ld sessions, %ld game days, %ld clicks, %ld key runs, %ld "
        "message boxes (at most %d open at once); windows acted on: %s",
        static_cast<unsigned long long>(seed), monkey.steps, elapsed.elapsed() / 1000.0, monkey.sessions, monkey.days,
        monkey.clicks, monkey.keys, monkey.boxes, monkey.deepestBoxes, qPrintable(monkey.formsSeen.join(u' ')));
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
