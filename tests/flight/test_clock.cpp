// The game clock's order: every tick, the day, month and year steps, the day rule of the wall
// clock, and the guard against a tick inside a tick. The routines of the order are watched,
// not run: each records its name with the calendar it saw.
#include "FlightTestKit.h"
#include <QtTest>
#include <functional>
#include <typeinfo>

using flight_test::Voo;

namespace {

using Passo = flight_test::TracedFlight::Call;

// The navigation's and the crew life's routines are recorded by the stand-ins; the frame's own
// routines of the order are recorded here.
class TraceRotas : public flight_test::TracedFlight {
public:
    using TracedFlight::TracedFlight;

// Replaces a routine with a record of its name, so its own effects do not happen in these tests.
// The name is made from the macro's argument and must be spelled as in the order lists.
#define TRACE_(n) \
    void n() override { heard(#n); }
    TRACE_(AutoGeraStkORX) TRACE_(ViagensDispOrx) TRACE_(Comerciantes) TRACE_(MissaoMista) TRACE_(MissaoUpShip)
    TRACE_(MissaoPCon) TRACE_(Salarios) TRACE_(PremioMensal)
#undef TRACE_
    void MostraValoresNave() override {
        // Recorded before the real routine runs, so whatever that routine calls in turn comes
        // after it in the trace.
        heard("MostraValoresNave");
        RotasNavegacao::MostraValoresNave();
    }
    void GeraDiario() override {
        heard("GeraDiario");
        RotasNavegacao::GeraDiario();
    }

protected:
    // The trace is the clock's: what the load itself runs is the frame's business.
    void Form_Load() override {
        // The clearing has to follow the real load; done first, it would leave the load's calls at
        // the head of the trace and upset each comparison of the whole order.
        RotasNavegacao::Form_Load();
        calls.clear();
    }
};

using VooTrace = Voo<TraceRotas>;

// These are references to the kit's lists, so both stay the same. The calm day below is built from
// kDia at start-up and needs that list to be filled by then.
const QStringList& kCadaTick = flight_test::kOrdemTick;
const QStringList& kDia = flight_test::kOrdemDia;
const QStringList& kMes = flight_test::kOrdemMes;

// Takes the list by value, so the shared order is left untouched. The rest keep their order, and a
// name that is not in the list is simply ignored.
QStringList sem(QStringList l, const QStringList& fora) {
    for (const QString& s : fora) l.removeAll(s);
    return l;
}

// The daily order of a healthy ship with nothing wrong aboard.
const QStringList kDiaCalmo = sem(kDia, {"VirusActivo", "AreaContaminada", "FalhaComida", "FalhaAgua", "Sabotagens"});

}  // namespace

// Each test drives its own flight with a wall clock set by hand. tick runs the frequent checks
// alone, dia makes a tick that also brings a day, and tickAs ticks at a given time.
class TestClock : public QObject {
    Q_OBJECT
private slots:
    void everyTickRunsTheFrequentChecksInOrder();
    void dayStepRunsTheWholeDailyOrder();
    void dailyConditionsLeaveOutTheirRoutines();
    void dayStepDoesItsOwnStepsInTheirPlace();
    void capsuleGoesToTheDrawnSpot_data();
    void capsuleGoesToTheDrawnSpot();
    void sabotageWarnsInTheFirstTwoMonthsAndStrikesFromTheThird();
    void anInfectionAndRadioactivityStrikeOnTheDayTheyStart();
    void day29BecomesDay30ThenDay1InOneTick();
    void month11BecomesMonth12ThenMonth1InOneTick();
    void monthStepCarriesDeadlinesIntoTheNextMonth();
    void noGameTimeBeforeTheFirstDeparture();
    void dayRule_data();
    void dayRule();
    void noTickRunsInsideAnother();
    void commanderDeathStopsTheOrder();
    void runsWithoutTheNavigationAndTheCrewLife();
};

void TestClock::everyTickRunsTheFrequentChecksInOrder() {
    VooTrace g;
    g.tick();
    // The whole list is compared, so a routine missing, added, doubled or out of place fails
    // alike.
    QCOMPARE(g.f().names(), kCadaTick);

    // after a return from the bridge the sector's objects restart once
    g.f().calls.clear();
    // The request is used up by one tick: ActivaElementos runs between EleAleatorio and
    // ControVentoSolarPBordo, the flag returns to 0 and the tick after has the plain order again.
    g.vars.ReactivaElementos = 1;
    g.tick();
    QCOMPARE(g.f().names(), (QStringList{"VerificaNavMods", "EleAleatorio", "ActivaElementos",
                                          "ControVentoSolarPBordo", "ControleSaude"}));
    QCOMPARE(g.vars.ReactivaElementos, int16_t(0));
    g.f().calls.clear();
    g.tick();
    QCOMPARE(g.f().names(), kCadaTick);
    QCOMPARE(g.f().LabelDia->Caption(), QStringLiteral("1"));
    QCOMPARE(g.f().LabelMes->Caption(), QStringLiteral("1"));
    QCOMPARE(g.f().LabelAno->Caption(), QStringLiteral("2005"));
}

void TestClock::dayStepRunsTheWholeDailyOrder() {
    // Meets the conditions of all the optional routines at once: virus, contamination, food and
    // water at 25, and a sabotage alert in month 3. Leaving one out would drop its routine from
    // the order.
    VooTrace g;
    g.vars.VirusABordo = 1;
    g.f().TripulacaoContaminada = 1;
    g.vars.NivelVitaminas = 25;
    g.vars.NivelAgua = 25;
    g.vars.AlertaSabotagem = 1;
    g.vars.MesJogo = 3;
    g.dia();
    QCOMPARE(g.f().names(), kCadaTick + kDia);
    // the day's routines all see the new day
    for (const Passo& p : g.f().calls) {
        // The frequent checks come before the day step in the same tick, so they still see day 1
        // while the day's routines see day 2.
        if (kCadaTick.contains(p.name)) QCOMPARE(p.day, 1);
        else QCOMPARE(p.day, 2);
    }
    QCOMPARE(g.vars.DiaJogo, 2.0);
    QCOMPARE(g.f().LabelDia->Caption(), QStringLiteral("2"));
}

void TestClock::dailyConditionsLeaveOutTheirRoutines() {
    VooTrace g;
    // 26 is the first whole level at which the food and water failures stay away; 25 brings them
    // in the test above.
    g.vars.NivelVitaminas = 26;
    g.vars.NivelAgua = 26;
    // With no reactor active ConsumoRecDia is left out, and the day writes the message on saving
    // resources.
    g.vars.ReactoresActivos = 0;
    g.f().calls.clear();
    g.dia();
    QCOMPARE(g.f().names(), kCadaTick + sem(kDia, {"VirusActivo", "AreaContaminada", "ConsumoRecDia", "FalhaComida",
                                                   "FalhaAgua", "Sabotagens"}));
    QCOMPARE(g.f().InfoBordo2->Caption(),
             QStringLiteral("(Niveis de Consumo[0])-Sist./Nave em modo de contenção de recursos."));
}

void TestClock::dayStepDoesItsOwnStepsInTheirPlace() {
    VooTrace g;
    auto& f = g.f();
    auto& nav = f.navigation();
    nav.ObjSos->setVisible(true);
    nav.ZonaX->setVisible(true);
    nav.Timer1ExplodAstro->setEnabled(true);
    // The flags start at the value that fails, so a hook that never ran could not pass for a step
    // done in its place.
    bool derivaAntesDaFome = true;
    bool explosaoNoSonar = true;
    // The hooks turn recorded routines into probes. This one starts the drift, TempoDecSaude must
    // find it stopped, and NiveisVida starts it again. The stop therefore has to lie between the
    // first two; placed after NiveisVida it would undo the drift of a ship whose pilot was lost.
    f.on["TratamentoMedico"] = [&] { nav.TimerMovNavDoida->setEnabled(true); };
    f.on["TempoDecSaude"] = [&] { derivaAntesDaFome = nav.TimerMovNavDoida->Enabled(); };
    f.on["NiveisVida"] = [&] { nav.TimerMovNavDoida->setEnabled(true); };  // a lost pilot
    f.on["ActivarSonar"] = [&] { explosaoNoSonar = nav.Timer1ExplodAstro->Enabled(); };
    bool escondidosNaViagem = false;
    // The three objects must already be hidden when the journeys run, not just by the end of the
    // day.
    f.on["ViagensDispOrx"] = [&] {
        escondidosNaViagem = !nav.ImgCapsula->Visible() && !nav.ObjSos->Visible() && !nav.ZonaX->Visible();
    };
    g.dia();
    QVERIFY(!derivaAntesDaFome);
    QVERIFY(nav.TimerMovNavDoida->Enabled());
    QVERIFY(escondidosNaViagem);
    QVERIFY(!explosaoNoSonar);
}

void TestClock::capsuleGoesToTheDrawnSpot_data() {
    QTest::addColumn<double>("sorte");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    // The draws test the edges of four equal parts: 0.25 opens the second, 0.74 is still in the
    // third and 0.999 lies at the top of the fourth.
    QTest::newRow("1 right") << 0.0 << 16.722 << 5.503;
    QTest::newRow("2 bottom") << 0.25 << 9.737 << 7.408;
    QTest::newRow("3 top") << 0.74 << 9.737 << 1.27;
    QTest::newRow("4 left") << 0.999 << 1.482 << 5.503;
}

void TestClock::capsuleGoesToTheDrawnSpot() {
    QFETCH(double, sorte);
    QFETCH(double, left);
    QFETCH(double, top);
    VooTrace g;
    g.f().navigation().ImgCapsula->setVisible(true);
    g.random.push({sorte});
    g.dia();
    QCOMPARE(g.f().navigation().ImgCapsula->Left(), left);
    QCOMPARE(g.f().navigation().ImgCapsula->Top(), top);
    QVERIFY(!g.f().navigation().ImgCapsula->Visible());
    // An empty script shows that the day took the scripted number, so the position comes from it
    // and not from chance.
    QCOMPARE(g.random.script.size(), size_t(0));
}

void TestClock::sabotageWarnsInTheFirstTwoMonthsAndStrikesFromTheThird() {
    VooTrace g;
    g.vars.AlertaSabotagem = 1;
    // Month 2 is the last with a mere warning: the routine does not run and sound 126 stays
    // silent.
    g.vars.MesJogo = 2;
    g.dia();
    QVERIFY(!g.f().names().contains("Sabotagens"));
    QCOMPARE(g.f().InfoBordo2->Caption(),
             QStringLiteral("Vessa: A ORX detectou comportamentos suspeitos nalguns astronautas"));
    QVERIFY(std::find(g.sound.played.begin(), g.sound.played.end(), 126) == g.sound.played.end());

    g.vars.MesJogo = 3;
    g.f().calls.clear();
    QString textoNaFila;
    // Reads the message while the order is still running, because a later routine of the day may
    // write over it.
    g.f().on["ActivarSonar"] = [&] { textoNaFila = g.f().InfoBordo2->Caption(); };
    g.dia();
    // Compares neighbouring positions, so the strike must come directly after the journeys and not
    // merely later in the day.
    QCOMPARE(g.f().names().indexOf("Sabotagens"), g.f().names().indexOf("ViagensDispOrx") + 1);
    QCOMPARE(textoNaFila, QStringLiteral("Vessa: Sabotador a bordo..."));
    QCOMPARE(g.sound.played.back(), 126);
    QCOMPARE(g.vars.SomActual, int16_t(126));
}

// The day's random event brings them; the virus and the contamination are tested after it, and
// a decontamination later in the same day spares the next.
void TestClock::anInfectionAndRadioactivityStrikeOnTheDayTheyStart() {
    VooTrace g;
    // Both flags are raised in the middle of the day. If the conditions were tested at the start
    // of the day, the two routines would not run until the day after.
    g.f().on["Imprevisto"] = [&] {
        g.vars.VirusABordo = 1;
        g.f().TripulacaoContaminada = 1;
    };
    g.f().on["DescontaminaArea"] = [&] { g.f().TripulacaoContaminada = 0; };
    g.dia();
    const QStringList dia = g.f().names();
    QCOMPARE(dia.indexOf("VirusActivo"), dia.indexOf("Imprevisto") + 1);
    QCOMPARE(dia.indexOf("AreaContaminada"), dia.indexOf("Imprevisto") + 2);
    QVERIFY(dia.indexOf("DescontaminaArea") > dia.indexOf("AreaContaminada"));

    // Without the event nothing contaminates the crew again, so the second day shows the earlier
    // decontamination at work. Nobody cures the virus, and it strikes once more.
    g.f().on.remove("Imprevisto");
    g.f().calls.clear();
    g.dia();
    QVERIFY(g.f().names().contains("VirusActivo"));
    QVERIFY(!g.f().names().contains("AreaContaminada"));
}

void TestClock::day29BecomesDay30ThenDay1InOneTick() {
    VooTrace g;
    g.vars.DiaJogo = 29;
    g.vars.MesJogo = 4;
    g.dia();
    QCOMPARE(g.f().names(), kCadaTick + kDiaCalmo + kMes);
    // One tick has two calendars: the day's routines see day 30 of month 4, then the month's
    // routines see day 1 of month 5. Moving the month step earlier would give the daily routines
    // the wrong date.
    for (const Passo& p : g.f().calls) {
        if (kDia.contains(p.name)) {
            QCOMPARE(p.day, 30);
            QCOMPARE(p.month, 4);
        } else if (kMes.contains(p.name)) {
            QCOMPARE(p.day, 1);
            QCOMPARE(p.month, 5);
        }
    }
    // The file carries the number 30 although the tick ends on day 1, so the diary must be written
    // before the month step.
    QVERIFY(QFile::exists(g.c().pathInGameFolder("30.dia")));
    QCOMPARE(g.f().LabelDia->Caption(), QStringLiteral("1"));
    QCOMPARE(g.f().LabelMes->Caption(), QStringLiteral("5"));
    QCOMPARE(g.vars.DiaJogo, 1.0);

    // the black hole goes at the month step, before the crops
    VooTrace h;
    h.vars.DiaJogo = 29;
    h.f().navigation().Buraco1->setVisible(true);
    bool visivelNaAvaria = false, visivelNaCultura = true;
    // Two probes on either side of the month step: the hole is still there for AumentaQI and gone
    // for Minicultura. Both flags again start at the failing value.
    h.f().on["AumentaQI"] = [&] { visivelNaAvaria = h.f().navigation().Buraco1->Visible(); };
    h.f().on["Minicultura"] = [&] { visivelNaCultura = h.f().navigation().Buraco1->Visible(); };
    h.dia();
    QVERIFY(visivelNaAvaria);
    QVERIFY(!visivelNaCultura);
}

void TestClock::month11BecomesMonth12ThenMonth1InOneTick() {
    VooTrace g;
    g.vars.DiaJogo = 29;
    g.vars.MesJogo = 11;
    g.vars.AnoJogo = 2005;
    g.dia();
    // The year turns after the monthly routines, so they work with month 12 and the tick still
    // ends in month 1 of 2006. The daily routines had seen month 11.
    for (const QString& m : kMes) {
        QCOMPARE(g.f().call(m)->month, 12);
        QCOMPARE(g.f().call(m)->day, 1);
    }
    QCOMPARE(g.f().call("analisaExp")->month, 11);
    QCOMPARE(g.vars.MesJogo, 1.0);
    QCOMPARE(g.vars.AnoJogo, int16_t(2006));
    QCOMPARE(g.f().LabelDia->Caption(), QStringLiteral("1"));
    QCOMPARE(g.f().LabelMes->Caption(), QStringLiteral("1"));
    QCOMPARE(g.f().LabelAno->Caption(), QStringLiteral("2006"));

    // the next days of the new year run no month step
    g.f().calls.clear();
    // Day 1 to day 2 has to be a plain day; a month step here would mean that the turn of the year
    // had left the calendar at a month's end.
    g.dia();
    QCOMPARE(g.f().names(), kCadaTick + kDiaCalmo);
    QCOMPARE(g.vars.DiaJogo, 2.0);
}

void TestClock::monthStepCarriesDeadlinesIntoTheNextMonth() {
    VooTrace g;
    g.vars.DiaJogo = 29;
    // alerts standing, none of them lost or cleared on this tick
    g.vars.NivelEnergia = 30;
    g.vars.AlertaDE = 1;
    g.vars.PrazoDE = 29;
    g.vars.NivelVitaminas = 0;
    g.vars.AlertaBV = 1;
    g.vars.PrazoBV = 59;
    g.vars.NivelAgua = 0;
    g.vars.AlertaRA = 1;
    g.vars.PrazoRA = 30;
    double de = 0, bv = 0, ra = 0;
    // Reads the deadlines from inside the month step, before a later tick could change them.
    g.f().on["Salarios"] = [&] {
        de = g.vars.PrazoDE;
        bv = g.vars.PrazoBV;
        ra = g.vars.PrazoRA;
    };
    g.dia();
    // A deadline past day 29 loses 29 days: 59 becomes 30 and 30 becomes 1. One of 29 does not lie
    // in the next month and is left alone.
    QCOMPARE(de, 29.0);
    QCOMPARE(bv, 30.0);
    QCOMPARE(ra, 1.0);
}

void TestClock::noGameTimeBeforeTheFirstDeparture() {
    testing_support::TestGameWithDb g;
    g.vars.newGame();
    // Built directly and not through Voo, so that the screen exists without having been shown.
    TraceRotas f(g.c());
    // the form exists but the bridge has not sent the player to it
    for (int s = 0; s < 180; ++s) {
        g.clock.now = QTime(12, 0, 0).addSecs(s);
        g.timers.advance(1000);
    }
    // A direct call has to be refused as well, not just the timer's.
    f.ContaTempo();
    QVERIFY(f.calls.empty());
    QCOMPARE(g.vars.DiaJogo, 1.0);

    g.clock.now = QTime(12, 3, 30);
    f.Show();
    g.clock.now = QTime(12, 3, 59);
    // All the timer's ticks in these 29 seconds read the same second 59, and together they bring
    // one day.
    g.timers.advance(29000);
    QCOMPARE(g.vars.DiaJogo, 2.0);
    // hidden, the flight screen's clock keeps running
    f.Hide();
    // One more minute holds one second 59, so day 2 becomes day 3 although the screen is hidden.
    for (int s = 0; s < 60; ++s) {
        g.clock.now = QTime(12, 4, 0).addSecs(s);
        g.timers.advance(1000);
    }
    QCOMPARE(g.vars.DiaJogo, 3.0);
}

void TestClock::dayRule_data() {
    QTest::addColumn<QTime>("carga");
    QTest::addColumn<QList<QTime>>("ticks");
    QTest::addColumn<int>("dias");
    const auto t = [](int h, int m, int s, int ms = 0) { return QTime(h, m, s, ms); };
    // 58.999 is still second 58: the time is not rounded up.
    QTest::newRow("seconds before 59 bring nothing")
        << t(12, 0, 30) << QList<QTime>{t(12, 0, 31), t(12, 0, 45), t(12, 0, 58, 999)} << 0;
    QTest::newRow("second 59 brings the day") << t(12, 0, 30) << QList<QTime>{t(12, 0, 58), t(12, 0, 59)} << 1;
    // The second in which the load happened still counts, though the first tick comes only after
    // it has passed.
    QTest::newRow("first tick after a load in second 59")
        << t(12, 0, 59, 500) << QList<QTime>{t(12, 1, 0, 500)} << 1;
    QTest::newRow("a 59 that passed before the load")
        << t(12, 1, 0, 300) << QList<QTime>{t(12, 1, 1, 300), t(12, 1, 2, 300)} << 0;
    // No tick falls in second 59 itself: the clock goes from 58.900 to 0.100 of the next minute.
    // The rule must look at the span between ticks, not at the current second.
    QTest::newRow("late tick past 59 still brings it")
        << t(12, 0, 30) << QList<QTime>{t(12, 0, 58, 900), t(12, 1, 0, 100), t(12, 1, 1, 100)} << 1;
    QTest::newRow("two ticks in one 59 bring one day")
        << t(12, 0, 30) << QList<QTime>{t(12, 0, 59, 50), t(12, 0, 59, 950), t(12, 1, 0, 950)} << 1;
    QTest::newRow("one day a minute")
        << t(12, 0, 30) << QList<QTime>{t(12, 0, 59), t(12, 1, 30), t(12, 1, 59), t(12, 2, 59)} << 3;
    // The time falls from 23:59:59 to 0:00:30, so a plain comparison of later and earlier would
    // fail; each of the two minutes still brings its day.
    QTest::newRow("across midnight")
        << t(23, 59, 30) << QList<QTime>{t(23, 59, 59), t(0, 0, 30), t(0, 0, 59)} << 2;
    // One day comes at 12:00:59. The stall until 12:05:10 passes several more seconds 59 but adds
    // a single day, and the next tick adds none: two in all.
    QTest::newRow("a long stall brings one day, not the ones it missed")
        << t(12, 0, 30) << QList<QTime>{t(12, 0, 59), t(12, 5, 10), t(12, 5, 11)} << 2;
}

void TestClock::dayRule() {
    QFETCH(QTime, carga);
    QFETCH(QList<QTime>, ticks);
    QFETCH(int, dias);
    VooTrace g(carga);
    for (const QTime& t : ticks) g.tickAs(t);
    // A new game starts on day 1, so the days gained are one less than the calendar shows.
    QCOMPARE(int(g.vars.DiaJogo) - 1, dias);
}

void TestClock::noTickRunsInsideAnother() {
    VooTrace g;
    auto& f = g.f();
    int voltasDentro = 0;
    // a message box raised by a routine of the day stays open while the wall clock runs on
    f.on["Imprevisto"] = [&] { g.c().MsgBox(QStringLiteral("Vessa: teste")); };
    // Runs while the box is open and tries both ways into the clock, a timed tick in a new second
    // 59 and a direct call. Neither may add to the trace.
    g.messages.onShow = [&](const testing_support::ShownMessage&) {
        const size_t antes = f.calls.size();
        g.tickAs(QTime(12, 1, 59));
        f.ContaTempo();
        voltasDentro += int(f.calls.size() - antes);
    };
    g.dia();
    QCOMPARE(voltasDentro, 0);
    QCOMPARE(f.names().count("VerificaNavMods"), 1);
    QCOMPARE(f.names().count("analisaExp"), 1);
    QCOMPARE(g.vars.DiaJogo, 2.0);

    // the minute that passed while the box was open brings its day on the next tick, once
    g.messages.onShow = nullptr;
    f.on.remove("Imprevisto");
    // The refused tick must not use up its minute: 12:01:59 has passed since the last completed
    // tick, so this one brings day 3. A second later nothing is due.
    g.tickAs(QTime(12, 2, 0));
    QCOMPARE(g.vars.DiaJogo, 3.0);
    g.tickAs(QTime(12, 2, 1));
    QCOMPARE(g.vars.DiaJogo, 3.0);
}

void TestClock::commanderDeathStopsTheOrder() {
    VooTrace g;
    // Day 29 would lead on into the month step, so the test also shows that the monthly routines
    // are not reached.
    g.vars.DiaJogo = 29;
    g.f().on["IAdoCmd"] = [&] { g.c().endProgram(); };
    g.dia();
    QVERIFY(g.c().ended());
    // The order has to check for the end after this routine; going on would pay salaries and write
    // the diary of a finished game.
    QCOMPARE(g.f().names().last(), QStringLiteral("IAdoCmd"));
    QVERIFY(!g.f().names().contains("Salarios"));
    QVERIFY(!QFile::exists(g.c().pathInGameFolder("30.dia")));
}

// This program links neither the navigation nor the crew life (tests/CMakeLists.txt): the
// flight screen gets owners that do nothing and make no control, and its clock and its lamp
// still run through a month's end.
void TestClock::runsWithoutTheNavigationAndTheCrewLife() {
    Voo<RotasNavegacao> g;
    // typeid on a reference gives the real type of the object, so a derived owner linked in by
    // mistake would be noticed.
    QVERIFY(typeid(g.f().navigation()) == typeid(NavigationOwner));
    QVERIFY(typeid(g.f().crewLife()) == typeid(CrewLifeOwner));
    // The controls are null here, so each step of the clock that touches one has to test it first.
    QVERIFY(!g.f().navigation().ImgCapsula);
    // The values lead the tick through the steps that deal with those owners: the month's end, the
    // restart of the sector's objects and, with water at 5, the alarm lamp.
    g.vars.DiaJogo = 29;
    g.vars.ReactivaElementos = 1;
    g.vars.NivelAgua = 5;
    g.dia();
    QCOMPARE(g.vars.DiaJogo, 1.0);
    QCOMPARE(g.vars.MesJogo, 2.0);
    QCOMPARE(g.vars.ReactivaElementos, int16_t(0));
    QVERIFY(QFile::exists(g.c().pathInGameFolder("30.dia")));
    QVERIFY(g.f().TimerAnimaLedCPU->Enabled());
    // The lamp's timer fires with no crew life behind it, which must do no harm and leave the
    // steady lamp hidden.
    g.timers.advance(300);
    QVERIFY(!g.f().LedCPU->Visible());
}

QTEST_MAIN(TestClock)
#include "test_clock.moc"
