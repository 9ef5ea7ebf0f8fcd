// The reserve alerts and their deadlines, the lost game and its countdown, the alarm lamp and
// the station's mission grant, on the real flight screen over a fixture database.
#include "FlightTestKit.h"
#include <QtTest>

using flight_test::Voo;

namespace {

// Counts the runs of DesactivaElementos, which happen once for each failing reserve on each tick.
// That makes repeated runs of the loss path visible where the panel and the caption would look the
// same.
class RotasContadas : public flight_test::TracedFlight {
public:
    // The lambda holds this, so the hook and the counter must stay in the same object; a copy
    // would go on counting in the original.
    explicit RotasContadas(ui::GameContext& c) : TracedFlight(c) { on["DesactivaElementos"] = [this] { ++paragens; }; }
    int paragens = 0;
};

using VooC = Voo<RotasContadas>;

// The texts are compared whole, accents and dots included, so a change of wording on the flight
// screen has to be made here too. The space that ends each piece is part of the text, because the
// compiler joins the pieces as they stand.
const QString kAlertaEnergia = QStringLiteral(
    "Paineis Solares(PS) - decréscimo perigoso de energia PRIORIDADE MÁXIMA: Recolher energia. PRAZO: 48 horas. "
    "IMINÊNCIA: Anulação gradual do suporte de vida. ... ALERTA GERAL ...");
const QString kNormalEnergia = QStringLiteral("Energia Recolhida. Sistemas Normalizados.");
const QString kAlertaOxigenio = QStringLiteral(
    "Suporte de Vida(SV1) sem oxigénio PRIORIDADE MÁXIMA: Adquirir oxigénio. PRAZO: Imediato. "
    "IMINÊNCIA: Anulação imediata do suporte de vida. ... ALERTA GERAL ...");
const QString kNormalOxigenio = QStringLiteral("Niveis de Oxigénio Normalizados. SV1 Reabastecido.");
const QString kAlertaComida = QStringLiteral(
    "Suporte de Vida(SV3) sem provisões PRIORIDADE MÁXIMA: Adquirir alimentos. PRAZO: 30 dias. "
    "IMINÊNCIA: Anulação gradual do suporte de vida. ... ALERTA GERAL ...");
const QString kNormalComida = QStringLiteral("Provisões reabastecidas. SV3 Normalizado.");
const QString kAlertaAgua = QStringLiteral(
    "Suporte de Vida(SV2) sem água PRIORIDADE MÁXIMA: Adquirir água. PRAZO: 3 dias. "
    "IMINÊNCIA: Anulação gradual do suporte de vida. ... ALERTA GERAL ...");
const QString kNormalAgua = QStringLiteral("Niveis de Água Normalizados. SV2 Reabastecido.");
// These captions go to LabelJogoPerdido when the game is lost, while the texts above go to the
// AlertaVermelho box.
const QString kPerdidoEnergia = QStringLiteral(
    "Energia: 0 / Temperatura a Bordo: -60º / Suportes de Vida: SV1, SV2 e SV3 Inactivos .... Fim de contacto ...");
const QString kPerdidoOxigenio =
    QStringLiteral("Oxigénio: 0 / Sinais de Vida: 0 / Suporte de Vida SV1: Inactivo .... Fim de contacto ...");
const QString kPerdidoComida =
    QStringLiteral("Mantimentos: 0 / Sinais de Vida: 0 / Suporte de Vida SV3: Inactivo .... Fim de contacto ...");
const QString kPerdidoAgua =
    QStringLiteral("Água: 0 / Sinais de Vida: 0 / Suporte de Vida SV2: Inactivo .... Fim de contacto ...");

// The level at which each reserve first alerts.
double limiar(const QString& r) {
    if (r == "energia") return 25;
    if (r == "oxigenio") return 10;
    // Food and water alert at 0 and below. alertLevels puts a reserve on exactly this level to
    // raise its flag first, so a value above the real threshold would leave the flag at 0 and stop
    // that test.
    return 0;
}
// A name that is none of the first three sets the water level. Oxygen is a whole number, so a
// fraction is cut off: 10.5 would be stored as 10 and alert, while the other three keep theirs.
void poeNivel(state::GameVariables& v, const QString& r, double n) {
    if (r == "energia") v.NivelEnergia = n;
    else if (r == "oxigenio") v.NivelOxigenio = int16_t(n);
    else if (r == "comida") v.NivelVitaminas = n;
    else v.NivelAgua = n;
}
// The flag and the deadline of a reserve's alert.
std::pair<double, double> alerta(const state::GameVariables& v, const QString& r) {
    // The fields are not all of one type: water's are int16_t and energy's are double. Returning
    // doubles lets one table row compare any reserve, as QCOMPARE wants the same type on both
    // sides.
    if (r == "energia") return {v.AlertaDE, v.PrazoDE};
    if (r == "oxigenio") return {v.AlertaRO, v.PrazoRO};
    if (r == "comida") return {v.AlertaBV, v.PrazoBV};
    // Falls back to water for an unknown name, as poeNivel does, so that setting and reading
    // agree.
    return {v.AlertaRA, v.PrazoRA};
}
double flagDe(const state::GameVariables& v, const QString& r) { return alerta(v, r).first; }
double prazoDe(const state::GameVariables& v, const QString& r) { return alerta(v, r).second; }

// The loss is read from what the player sees, the panel, and not from a game variable.
bool perdido(VooC& g) { return g.f().SSPanelJogoPerdido->Visible(); }

// Used on the list of played sounds to tell a loss sound played once from one repeated by later
// ticks.
int vezes(const std::vector<int>& v, int x) { return int(std::count(v.begin(), v.end(), x)); }

// Changes the row on which the view opens, so the fixture must hold a commander. Edit has to come
// before the values and Update stores them; the next tick then works with the new figures.
void poeComandante(testing_support::TestGameWithDb& g, const QString& nome, int conhecimentos, int verba) {
    data::View cmd(g.d(), "Comandante");
    QVERIFY(cmd.Edit());
    cmd.set("Nome", nome);
    cmd.set("Conhecimentos", conhecimentos);
    cmd.set("Verba", verba);
    QVERIFY(cmd.Update());
}

}  // namespace

// Each test builds its own flight, so no level, flag or sound passes from one to the next. Qt
// pairs a slot with the one of the same name ending in _data and runs it once per row.
class TestAlerts : public QObject {
    Q_OBJECT
private slots:
    void alertLevels_data();
    void alertLevels();
    void deadlines_data();
    void deadlines();
    void energyBetween26And55KeepsItsAlertAndDeadline();
    void oxygenHasNoDeadlineAndIsLostAtOnce();
    void lossNeedsTheReserveShortOnTheDeadline();
    void twoReservesFailingOnOneTick();
    void foodAloneEndsInSilence();
    void lostGameHidesTheScreensAndCountsDown();
    void alarmLamp_data();
    void alarmLamp();
    void missionGrant();
};

// One tick with the reserve at a level, its flag as given before: the flag, the deadline and
// the alert box afterwards.
void TestAlerts::alertLevels_data() {
    QTest::addColumn<QString>("reserva");
    QTest::addColumn<double>("nivel");
    QTest::addColumn<double>("flagAntes");
    QTest::addColumn<double>("flagDepois");
    QTest::addColumn<double>("prazoDepois");  // with the flag raised on day 10 (day 10 + n)
    QTest::addColumn<QString>("texto");       // empty: the box untouched
    // The deadline is day 10 plus the reserve's term: 2 days for energy gives 12, 3 for water
    // gives 13 and 30 for food gives 40. Oxygen has no term, so its deadline stays at 0.
    QTest::newRow("energy 25 alerts") << "energia" << 25.0 << 0.0 << 1.0 << 12.0 << kAlertaEnergia;
    QTest::newRow("energy 26 is quiet") << "energia" << 26.0 << 0.0 << 0.0 << 0.0 << QString();
    // Energy is raised at 25 but cleared from 56 upwards. In between, the flag keeps whatever
    // state it had, so 26 stays quiet without a flag and 55 stays alerted with one.
    QTest::newRow("energy 55 keeps the alert") << "energia" << 55.0 << 1.0 << 1.0 << 12.0 << QString();
    QTest::newRow("energy 56 clears it") << "energia" << 56.0 << 1.0 << 0.0 << 0.0 << kNormalEnergia;
    QTest::newRow("oxygen 10 alerts") << "oxigenio" << 10.0 << 0.0 << 1.0 << 0.0 << kAlertaOxigenio;
    QTest::newRow("oxygen 11 is quiet") << "oxigenio" << 11.0 << 0.0 << 0.0 << 0.0 << QString();
    QTest::newRow("oxygen 11 clears it") << "oxigenio" << 11.0 << 1.0 << 0.0 << 0.0 << kNormalOxigenio;
    QTest::newRow("food 0 alerts") << "comida" << 0.0 << 0.0 << 1.0 << 40.0 << kAlertaComida;
    // Levels can fall below zero, and a negative one has to count as empty and not slip past a
    // test for exactly 0.
    QTest::newRow("food -3 alerts") << "comida" << -3.0 << 0.0 << 1.0 << 40.0 << kAlertaComida;
    QTest::newRow("food 1 clears it") << "comida" << 1.0 << 1.0 << 0.0 << 0.0 << kNormalComida;
    QTest::newRow("water 0 alerts") << "agua" << 0.0 << 0.0 << 1.0 << 13.0 << kAlertaAgua;
    QTest::newRow("water 1 is quiet") << "agua" << 1.0 << 0.0 << 0.0 << 0.0 << QString();
    QTest::newRow("water 1 clears it") << "agua" << 1.0 << 1.0 << 0.0 << 0.0 << kNormalAgua;
}

void TestAlerts::alertLevels() {
    QFETCH(QString, reserva);
    QFETCH(double, nivel);
    QFETCH(double, flagAntes);
    QFETCH(double, flagDepois);
    QFETCH(double, prazoDepois);
    QFETCH(QString, texto);
    VooC g;
    auto& v = g.vars;
    v.DiaJogo = 10;
    // The flag is raised by a real tick and not written by hand, so its deadline also comes from
    // the game: energy put at 25 on day 10 gives 12, which the row for level 55 then expects
    // unchanged.
    if (flagAntes == 1) {  // raised on this day by an earlier tick
        poeNivel(v, reserva, limiar(reserva));
        g.tick();
        QCOMPARE(flagDe(v, reserva), 1.0);
    }
    // A marker text tells a box left alone from one rewritten with the same alert.
    g.f().AlertaVermelho->setText(QStringLiteral("antes"));
    poeNivel(v, reserva, nivel);
    g.tick();
    QCOMPARE(flagDe(v, reserva), flagDepois);
    QCOMPARE(prazoDe(v, reserva), prazoDepois);
    QCOMPARE(g.f().AlertaVermelho->Text(), texto.isEmpty() ? QStringLiteral("antes") : texto);
    // The box stays in sight after the all-clear, so a flag on either side of the tick is enough
    // for it to be visible.
    QCOMPARE(g.f().AlertaVermelho->Visible(), flagAntes == 1 || flagDepois == 1);
    // No row may lose the game: day 10 comes before every deadline in the table, and oxygen at 10
    // is short but not yet at 0.
    QVERIFY(!perdido(g));
}

// An alert raised on a day; the reserve stays short; the calendar of the tick that loses.
void TestAlerts::deadlines_data() {
    QTest::addColumn<QString>("reserva");
    QTest::addColumn<double>("nivel");
    QTest::addColumn<int>("diaAlerta");
    QTest::addColumn<int>("passos");     // day steps between the alert and the loss
    QTest::addColumn<int>("mesFim");
    QTest::addColumn<int>("diaFim");
    // The deadline 27 + 2 = 29 falls inside the month, so nothing is carried over.
    QTest::newRow("energy on day 27") << "energia" << 20.0 << 27 << 2 << 1 << 29;
    // 28 + 2 = 30, but no tick ends on day 30: day 29 passes through it to day 1. The month step
    // takes 29 off the deadline, 30 - 29 = 1, and the loss comes on day 1 of month 2.
    QTest::newRow("energy on day 28") << "energia" << 20.0 << 28 << 2 << 2 << 1;
    QTest::newRow("energy on day 29") << "energia" << 25.0 << 29 << 2 << 2 << 2;
    QTest::newRow("food on day 5") << "comida" << 0.0 << 5 << 30 << 2 << 6;
    // This deadline crosses two month ends: 29 + 30 = 59, then 59 - 29 = 30, then 30 - 29 = 1. The
    // loss comes on day 1 of month 3, still 30 day steps after the alert.
    QTest::newRow("food on day 29") << "comida" << -1.0 << 29 << 30 << 3 << 1;
    QTest::newRow("water on day 5") << "agua" << 0.0 << 5 << 3 << 1 << 8;
    QTest::newRow("water on day 29") << "agua" << 0.0 << 29 << 3 << 2 << 3;
}

void TestAlerts::deadlines() {
    QFETCH(QString, reserva);
    QFETCH(double, nivel);
    QFETCH(int, diaAlerta);
    QFETCH(int, passos);
    QFETCH(int, mesFim);
    QFETCH(int, diaFim);
    VooC g;
    g.vars.DiaJogo = diaAlerta;
    g.vars.MesJogo = 1;
    poeNivel(g.vars, reserva, nivel);
    g.tick();
    QCOMPARE(flagDe(g.vars, reserva), 1.0);
    int feitos = 0;
    // The limit of 40 lies above the longest term, 30, so a loss that does not come ends the loop
    // and fails the test instead of hanging it.
    while (!perdido(g) && feitos < 40) {
        g.dia();
        ++feitos;
        if (perdido(g)) break;  // lost before its own day step: too early
        // The day step comes after the frequent checks of its own tick, so it takes one more tick
        // to find the reserve short on the new day.
        g.tick();
    }
    QVERIFY(perdido(g));
    QCOMPARE(feitos, passos);
    QCOMPARE(int(g.vars.MesJogo), mesFim);
    QCOMPARE(int(g.vars.DiaJogo), diaFim);
}

void TestAlerts::energyBetween26And55KeepsItsAlertAndDeadline() {
    VooC g;
    g.vars.DiaJogo = 10;
    g.vars.NivelEnergia = 20;
    g.tick();
    QCOMPARE(g.vars.PrazoDE, 12.0);
    // 40 is above the alert level of 25 but below the 56 that clears, so the flag must stand while
    // the deadline passes without a loss.
    g.vars.NivelEnergia = 40;
    g.dia();
    g.dia();
    g.tick();  // day 12: the deadline, but energy is not short
    QVERIFY(!perdido(g));
    QCOMPARE(g.vars.AlertaDE, 1.0);
    QCOMPARE(g.vars.PrazoDE, 12.0);
    QCOMPARE(g.f().AlertaVermelho->Text(), kAlertaEnergia);
    // all reserves healthy again: the box keeps the all-clear and stays in sight
    g.vars.NivelEnergia = 80;
    g.tick();
    QCOMPARE(g.f().AlertaVermelho->Text(), kNormalEnergia);
    QVERIFY(g.f().AlertaVermelho->Visible());
    QCOMPARE(g.vars.AlertaDE, 0.0);
    QCOMPARE(g.vars.PrazoDE, 0.0);
    // A further healthy tick must not empty the box or write to it again.
    g.tick();
    QCOMPARE(g.f().AlertaVermelho->Text(), kNormalEnergia);
}

void TestAlerts::oxygenHasNoDeadlineAndIsLostAtOnce() {
    VooC g;
    g.vars.NivelOxigenio = 10;
    g.tick();
    QCOMPARE(g.vars.AlertaRO, 1.0);
    QCOMPARE(g.vars.PrazoRO, 0.0);
    QVERIFY(!perdido(g));
    g.vars.NivelOxigenio = 11;
    g.tick();
    QCOMPARE(g.f().AlertaVermelho->Text(), kNormalOxigenio);
    // Replaces the all-clear with another text, so that a second all-clear would show.
    g.f().AlertaVermelho->setText(QStringLiteral("outro"));
    g.tick();  // the all-clear shows once
    QCOMPARE(g.f().AlertaVermelho->Text(), QStringLiteral("outro"));

    // The flag was cleared above, so this loss comes on one tick with no alert standing from
    // before.
    g.vars.NivelOxigenio = 0;
    g.tick();
    QVERIFY(perdido(g));
    QCOMPARE(g.f().LabelJogoPerdido->Caption(), kPerdidoOxigenio);
    QCOMPARE(vezes(g.sound.played, 10), 1);
}

void TestAlerts::lossNeedsTheReserveShortOnTheDeadline() {
    VooC g;
    g.vars.DiaJogo = 3;
    g.vars.NivelAgua = 0;
    g.tick();
    QCOMPARE(g.vars.PrazoRA, int16_t(6));
    // The fraction matters: cut to a whole number it would be 0 and the alert would stand. Three
    // day steps lead from day 3 to day 6, the old deadline.
    g.vars.NivelAgua = 0.5;  // above 0: the alert clears, no loss on day 6
    g.dia();
    g.dia();
    g.dia();
    g.tick();
    QVERIFY(!perdido(g));
    QCOMPARE(g.vars.AlertaRA, int16_t(0));
    // a later shortage sets a new deadline from its own day
    g.vars.NivelAgua = -2;
    // Day 6 + 3 = 9. The value proves that the old deadline of 6 was dropped and not kept for the
    // new shortage.
    g.tick();
    QCOMPARE(g.vars.PrazoRA, int16_t(9));
}

void TestAlerts::twoReservesFailingOnOneTick() {
    VooC g;
    g.vars.DiaJogo = 7;
    g.vars.NivelEnergia = 10;
    // Flags and deadlines are set by hand so that both reserves fall due on day 7, which their
    // different terms of 2 and 3 days would not give from one common alert.
    g.vars.AlertaDE = 1;
    g.vars.PrazoDE = 7;
    g.vars.NivelAgua = -1;
    g.vars.AlertaRA = 1;
    g.vars.PrazoRA = 7;
    g.tick();
    QVERIFY(perdido(g));
    // Both losses write the same label, and the one handled last, water, keeps it.
    QCOMPARE(g.f().LabelJogoPerdido->Caption(), kPerdidoAgua);
    QCOMPARE(vezes(g.sound.played, 10), 1);
    QCOMPARE(g.f().paragens, 2);  // each failing reserve runs the path
    // later ticks of the same day run it again, without a second sound
    g.tick();
    QCOMPARE(vezes(g.sound.played, 10), 1);
    // Two runs on the first tick and two on the second. The sound has to be held back separately,
    // because the loss path itself is not.
    QCOMPARE(g.f().paragens, 4);
}

void TestAlerts::foodAloneEndsInSilence() {
    VooC g;
    g.vars.DiaJogo = 12;
    g.vars.NivelVitaminas = 0;
    g.vars.AlertaBV = 1;
    g.vars.PrazoBV = 12;
    g.tick();
    QVERIFY(perdido(g));
    QCOMPARE(g.f().LabelJogoPerdido->Caption(), kPerdidoComida);
    // Energy, oxygen and water losses play sound 10; a loss by food alone does not, and
    // SomFimJogoTocado stays 0 with it.
    QCOMPARE(vezes(g.sound.played, 10), 0);
    QCOMPARE(g.f().SomFimJogoTocado, int16_t(0));
}

void TestAlerts::lostGameHidesTheScreensAndCountsDown() {
    testing_support::registerStandIns(flight_test::ecrasDoVoo());
    VooC g;
    auto& f = g.f();
    const QStringList principais{screens::PonteComando, screens::ReparaNave, screens::GereTripulantes,
                                 screens::ConstrucaoORX};
    for (const QString& n : principais) g.c().forms().find(n)->Show();
    // The flight screen starts hidden, so finding it visible later proves that the loss brought it
    // forward.
    f.Hide();
    g.vars.DiaJogo = 4;
    g.vars.NivelEnergia = 5;
    g.vars.AlertaDE = 1;
    g.vars.PrazoDE = 4;
    g.tick();
    QVERIFY(perdido(g));
    QCOMPARE(f.LabelJogoPerdido->Caption(), kPerdidoEnergia);
    QVERIFY(f.Visible());
    for (const QString& n : principais) QVERIFY2(!g.c().forms().find(n)->Visible(), qPrintable(n));
    QCOMPARE(g.sound.played.back(), 10);
    QCOMPARE(g.vars.SomActual, int16_t(10));
    QVERIFY(f.TimerFimJogo->Enabled());
    QCOMPARE(f.paragens, 1);

    // 250 ticks at the 16 ms floor: about four seconds; the clock ticks on meanwhile
    QCOMPARE(f.TimerFimJogo->effectiveInterval(), 16);
    // Second 40 is well short of 59, so the clock ticks in the countdown bring no day step and the
    // deadline stays on day 4.
    g.clock.now = QTime(12, 0, 40);
    // 16 × 249 = 3984 ms, one timer step before the end. The one-second clock fits three ticks
    // into it, at 1000, 2000 and 3000 ms, each running the loss path once more.
    g.timers.advance(16 * 249);
    QVERIFY(!g.c().ended());
    QCOMPARE(g.vars.ContaFimJogo, int16_t(249));
    QCOMPARE(f.paragens, 1 + 3);  // three clock ticks in those seconds, still on the deadline
    f.AlertaVermelho->setText(QString());
    // The 250th step completes 4000 ms and ends the program; the count must stop there.
    g.timers.advance(16);
    QVERIFY(g.c().ended());
    QCOMPARE(g.vars.ContaFimJogo, int16_t(250));
}

void TestAlerts::alarmLamp_data() { flight_test::alarmLampRows(); }

void TestAlerts::alarmLamp() {
    QFETCH(QString, qual);
    QFETCH(double, valor);
    QFETCH(bool, pisca);
    VooC g;
    flight_test::oneReserveAt(g.vars, qual, valor);
    g.tick();
    // The steady lamp and the blink timer exclude each other: the lamp is hidden exactly while the
    // timer runs.
    QCOMPARE(g.f().LedCPU->Visible(), !pisca);
    QCOMPARE(g.f().TimerAnimaLedCPU->Enabled(), pisca);
    if (pisca) {  // every 100 ms the crew life blinks the two other lamps (tests/life)
        // 200 ms hold two steps of 100 ms, so two calls are recorded.
        g.timers.advance(200);
        QCOMPARE(g.f().count("AnimaLedCPU"), 2);
    }
}

void TestAlerts::missionGrant() {
    VooC g;
    auto& f = g.f();
    // 9 is one short of the knowledge the grant asks for, so the tick gives advice and leaves
    // ContactoEstacao at S.
    poeComandante(g, QStringLiteral("Terbo"), 9, 5000);
    g.vars.ContactoEstacao = QStringLiteral("S");
    g.tick();
    QCOMPARE(f.InfoBordo->Caption(), QStringLiteral("ORX: Comandante Terbo adquira mais conhecimentos "));
    QCOMPARE(g.vars.ConhecimentosCmd, int16_t(9));
    // Overwritten so that the next comparison can pass just when the tick writes the text anew.
    f.InfoBordo->setCaption(QStringLiteral("x"));
    g.tick();  // rewritten on every such tick
    QCOMPARE(f.InfoBordo->Caption(), QStringLiteral("ORX: Comandante Terbo adquira mais conhecimentos "));
    QCOMPARE(g.vars.ContactoEstacao, QStringLiteral("S"));

    // With 10 the grant goes through: 5000 + 100000 = 105000. ContactoEstacao turns to X, which
    // keeps later ticks from paying again.
    poeComandante(g, QStringLiteral("Terbo"), 10, 5000);
    g.tick();
    QCOMPARE(g.vars.ContactoEstacao, QStringLiteral("X"));
    QCOMPARE(g.vars.EtapaMissao, int16_t(2));
    QCOMPARE(f.MsgStatus->Caption(),
             QStringLiteral("ORX: Comandante Terbo conhecimentos adquiridos. O valor atribuido pela ORX para efectuar "
                            "a missão é de: € 100.000 - crédito: € 105000"));
    QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Vessa: Estação Espacial Boreal (ORX) deu-nos ordem de missão."));
    QCOMPARE(f.DataChave.getText("Nome"), QStringLiteral("Construção de Módulos"));
    QCOMPARE(f.DataCameras.getText("Nome"), QStringLiteral("CameraORX"));
    QCOMPARE(f.LabelNomeChave->Caption(), QStringLiteral("Construção de Módulos"));
    QVERIFY(!f.SSPanelChaves->Visible());  // the panel waits for the player's "ORX"
    g.tick();
    g.tick();
    // Opened after two more ticks, so a second payment would show as 205000.
    data::View cmd(g.d(), "Comandante");
    QCOMPARE(cmd.getInt("Verba"), qint64(105000));

    // a station not met yet: the commander is told to look for it
    g.vars.ContactoEstacao = QStringLiteral("N");
    g.tick();
    QCOMPARE(f.InfoBordo->Caption(), QStringLiteral("Comandante Terboprocure a ORX "));
    QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Vessa: Estação Espacial Boreal (ORX) não detectada."));
    // meeting it again in a continued game grants again
    g.vars.ContactoEstacao = QStringLiteral("S");
    g.tick();
    // The view was read before this grant, so it has to be refreshed to see the new sum, 105000 +
    // 100000 = 205000.
    QVERIFY(cmd.Refresh());
    QCOMPARE(cmd.getInt("Verba"), qint64(205000));
}

// Makes the main function. The moc include after it is needed because a class with Q_OBJECT is
// declared in a source file and not in a header.
QTEST_MAIN(TestAlerts)
#include "test_alerts.moc"
