#pragma once
// The navigation on the test game: the flight screen loaded with the real navigation, timers
// fired by hand, scripted draws, and helpers to put the ship and an object where a test wants
// them and to step the ship.
//
//     nav_test::Sector s;                      // the flight screen, its clock switched off
//     s.shipAt(9.155, 4.63);                   // the ship's place (Left, Top, centimetres)
//     s.inShipCell(s.nav().Poeira1);           // an object into the ship's cell
//     s.draws({s.pick(3, 18)});                // the next draw Int(18 * Rnd + 1) gives 3
//     s.step(s.nav().MoveNaveFrente);          // one tick of a timer, running or not
//     s.run(s.nav().TimerMovimentoPoeira1, 5); // five ticks of a running timer
//     s.nav().onContact = [&](const char* n) { ... };  // each contact slot as it runs
//     s.crew().count("RetiraSaudePC");         // the crew life's routines the contacts asked for
#include "flight/FlightTestKit.h"
#include "navigation/Navigation.h"
#include "navigation/SectorPlace.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include <QtTest>
#include <initializer_list>
#include <memory>

namespace nav_test {

// Places by their centimetres, as the tests read them.
inline nav::Place at(double left, double top) { return nav::at(left, top); }
inline nav::Place placeOf(const ui::Control* c) { return nav::placeOf(*c); }

// The crew life's routines the navigation calls, each heard by name: the crew life itself is
// not part of these tests, so a contact's harm to crew and ship is counted, not done. Its "DES"
// label is there, switched off, for the finds that switch it on.
class HeardCrewLife : public CrewLifeOwner {
public:
    using CrewLifeOwner::CrewLifeOwner;
    void buildOnConsole() override { make(LabelDescontamina, QStringLiteral("LabelDescontamina"))->setEnabled(false); }
    QStringList heard;
    int count(const char* routine) const { return int(heard.count(QLatin1String(routine))); }
#define NAV_TEST_HEARS_(n) \
    void n() override { heard << QStringLiteral(#n); }
    NAV_TEST_HEARS_(ActivaPreRuptura) NAV_TEST_HEARS_(RetiraSaudePC) NAV_TEST_HEARS_(RetiraSaudeVS)
    NAV_TEST_HEARS_(RetiraSaudeMet) NAV_TEST_HEARS_(AtribuiExp) NAV_TEST_HEARS_(AvariaNave)
#undef NAV_TEST_HEARS_
};

// The flight screen with the real navigation and that crew life.
class SectorFlight : public RotasNavegacao {
public:
    explicit SectorFlight(ui::GameContext& c)
        : RotasNavegacao(
              c, [](RotasNavegacao& f) { return std::make_unique<Navigation>(f); },
              [](RotasNavegacao& f) { return std::make_unique<HeardCrewLife>(f); }) {}
};

struct Sector : flight_test::Voo<SectorFlight> {
    // The game clock is switched off unless asked for, so that only the timers a test fires or
    // advances run, and the presence draw takes no scripted draw unasked.
    explicit Sector(bool withClock = false) {
        if (!withClock) f().TimerContaTempo->setEnabled(false);
        random.fallback = 0.0;  // an unscripted draw gives the smallest value: Int(k * 0 + 1) = 1
    }
    Navigation& nav() { return static_cast<Navigation&>(f().navigation()); }
    HeardCrewLife& crew() { return static_cast<HeardCrewLife&>(f().crewLife()); }

    // A draw value that makes Int(k * Rnd + 1) give n.
    static double pick(int n, int k) { return (n - 0.5) / k; }
    void draws(std::initializer_list<double> v) { random.push(v); }

    void shipAt(double left, double top) { nav::putAt(*nav().Nave, nav::at(left, top)); }
    void put(ui::Control* c, double left, double top) { nav::putAt(*c, nav::at(left, top)); }
    // Puts the object on the ship's place, hence in its cell.
    void inShipCell(ui::Control* c) { nav::putAt(*c, nav::placeOf(*nav().Nave)); }

    // One tick of a timer's handler, whether or not the timer runs; n ticks of a running one.
    void step(ui::Timer* t) {
        if (t->onTimer) t->onTimer();
    }
    void run(ui::Timer* t, int ticks) {
        for (int i = 0; i < ticks; ++i) timers.fire(t);
    }
    // Every timer due within ms milliseconds, in time order.
    void advance(int ms) { timers.advance(ms); }

    bool running(const ui::Timer* t) { return timers.isRunning(t); }
    int playedLast() const { return sound.played.empty() ? 0 : sound.played.back(); }
};

}  // namespace nav_test
