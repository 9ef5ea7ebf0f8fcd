// The game variables at program start, after the new-game and continue buttons and after the
// flight screen's first load.
#include "state/GameVariables.h"
#include <QtTest>
#include <deque>

using state::GameVariables;

// Each test builds its own GameVariables, so the tests share no state and may run in any order.
// Fields are first given values that a reset would not produce, then one of newGame, continueGame
// or flightLoad runs, and the checks separate what it overwrote from what it left alone. The
// random source of flightLoad is passed in as a callable, which lets the tests script the draws.
// The last tests cover the helpers for fixed-width text, 16-bit rounding and reserves reached by
// kind.
class TestGameVariables : public QObject {
    Q_OBJECT
private slots:
    void programStartIsEmpty();
    void newGameValues();
    void continueResetsOnlyTheStory();
    void flightLoadDrawsDirectionsInOrder();
    void flightLoadValues();
    void flightLoadKeepsTheGame();
    void fixedTextPadsAndCuts();
    void toInt16_data();
    void toInt16();
    void reservesByKind();
};

void TestGameVariables::programStartIsEmpty() {
    const GameVariables v;
    // Empty texts equal neither "S" nor "N"; empty numbers are 0, so neither equals 1.
    QVERIFY(v.ContactoEstacao.isEmpty() && v.BuracoNegro.isEmpty() && v.PesquisaIA.isEmpty());
    QVERIFY(v.ContactoEstacao != "N");
    QCOMPARE(v.DiaJogo, 0.0);
    QCOMPARE(v.NaEstacao, int16_t(0));  // a continued game starts away from the station
    QCOMPARE(v.ReactoresActivos, int16_t(0));
    QCOMPARE(v.EtapaMissao, int16_t(0));
    QCOMPARE(v.SomActual, int16_t(0));
    // Fixed-width texts have their full length even before anything is assigned, unlike the plain
    // strings above, which start empty.
    QCOMPARE(v.RegDiarioData.text().size(), 15);
    QCOMPARE(v.RegDiarioInfo2.text().size(), 255);
}

void TestGameVariables::newGameValues() {
    GameVariables v;
    // Leftovers of an earlier game: newGame must overwrite these four, while the two fields set
    // after them must survive it.
    v.NivelAgua = -3;
    v.AlertaRA = 1;
    v.PrazoBV = 40;
    v.DiaJogo = 17;
    v.EtapaMissao = 3;        // untouched by a new game
    v.VirusABordo = 1;        // untouched: the flight load clears it
    v.newGame();
    for (const QString* s : {&v.BuracoNegro, &v.ContactoEstacao, &v.FotoSatelite, &v.PesquisaIA, &v.PesquisaLPE,
                             &v.ExtractorProduzido, &v.ExtractorPousado, &v.EstadoVirus})
        QCOMPARE(*s, QStringLiteral("N"));
    // This includes the water level set to -3 above, so a reserve is put back to 100 whatever it
    // held.
    for (state::Reserve r : state::kReserves) QCOMPARE(v.reserve(r), 100.0);
    QCOMPARE(v.DiaJogo, 1.0);
    QCOMPARE(v.MesJogo, 1.0);
    QCOMPARE(v.AnoJogo, int16_t(2005));
    for (double d : {v.AlertaDE, v.AlertaRO, v.AlertaBV, v.PrazoDE, v.PrazoRO, v.PrazoBV}) QCOMPARE(d, 0.0);
    QCOMPARE(v.AlertaRA, int16_t(0));
    QCOMPARE(v.PrazoRA, int16_t(0));
    QCOMPARE(v.ContaFimJogo, int16_t(0));
    QCOMPARE(v.TotalSaude, 0.0);
    QCOMPARE(v.MediaSaude, int16_t(0));
    QCOMPARE(v.FaseReactor, int16_t(0));
    QCOMPARE(v.FaseLedCPU, 0.0);
    QCOMPARE(v.EtapaMissao, int16_t(3));
    QCOMPARE(v.VirusABordo, int16_t(1));
    QCOMPARE(v.NaEstacao, int16_t(0));  // the menu sets it after the table rewrites
}

void TestGameVariables::continueResetsOnlyTheStory() {
    GameVariables v;
    // A value that is neither "S" nor "N" shows that the reset writes "N" outright instead of only
    // turning "S" back.
    v.ContactoEstacao = "X";
    v.FotoSatelite = "S";
    v.BuracoNegro = "S";
    v.FaseReactor = 9;
    v.FaseLedCPU = 1;
    v.ContaFimJogo = 120;
    v.PesquisaIA = "S";       // loaded afterwards, not reset
    v.NivelAgua = 250;
    v.continueGame();
    QCOMPARE(v.ContactoEstacao, QStringLiteral("N"));
    QCOMPARE(v.FotoSatelite, QStringLiteral("N"));
    QCOMPARE(v.BuracoNegro, QStringLiteral("N"));
    QCOMPARE(v.FaseReactor, int16_t(0));
    QCOMPARE(v.FaseLedCPU, 0.0);
    QCOMPARE(v.ContaFimJogo, int16_t(0));
    QCOMPARE(v.PesquisaIA, QStringLiteral("S"));
    QCOMPARE(v.NivelAgua, 250.0);
}

void TestGameVariables::flightLoadDrawsDirectionsInOrder() {
    GameVariables v;
    // Values on both sides of each quarter boundary. A draw in [0, 0.25) gives direction 1, [0.25,
    // 0.5) gives 2, [0.5, 0.75) gives 3 and the rest gives 4; so 0.2499 gives 1 while 0.25 gives
    // 2.
    std::deque<double> script{0.0, 0.2499, 0.25, 0.5, 0.7499, 0.75, 0.9999};
    int draws = 0;
    v.flightLoad([&] {
        ++draws;
        // Once the script is used up, each further draw is 0.6, which lies in the third quarter
        // and gives the 3 expected of the later directions.
        if (script.empty()) return 0.6;
        const double d = script.front();
        script.pop_front();
        return d;
    });
    // Seven scripted draws plus 16 at 0.6. An added or dropped draw fails here even if the
    // directions checked below still match.
    QCOMPARE(draws, 23);
    // Listed in the order of drawing: swapping two draws inside flightLoad would put a scripted
    // value in the wrong field, for instance 2 in DirPoeira2.
    const float first[] = {v.DirPoeira1, v.DirPoeira2, v.DirVentoSolar1, v.DirVentoSolar2,
                           v.DirVentoSolar3, v.DirAsteroide1, v.DirAsteroide2};
    const float expected[] = {1, 1, 2, 3, 3, 4, 4};
    for (int i = 0; i < 7; ++i) QCOMPARE(first[i], expected[i]);
    for (float d : {v.DirAsteroide3, v.DirHP, v.DirPortal3, v.DirNavCmd2, v.DirEqSobrevive, v.DirMedKit})
        QCOMPARE(d, 3.0f);
    QCOMPARE(v.DirSatelite, 0.0);  // drawn at the satellite contact, not here
}

void TestGameVariables::flightLoadValues() {
    GameVariables v;
    v.NaEstacao = 0;
    v.ReactivaElementos = 1;  // set by the bridge on its way here
    v.VirusABordo = 1;
    v.CodigoVirus = "Bho2";
    v.AlertaSabotagem = 1;
    v.SupervisaoCPU3 = 1;
    v.SupervisaoSistemas = 1;
    v.NumPC = 4;
    v.ConhecimentosCmd = 12;
    v.SorteioDano = 6;
    v.FaseVSolares = 3;
    v.flightLoad([] { return 0.0; });
    QCOMPARE(v.ReactivaElementos, int16_t(0));
    QCOMPARE(v.ReactoresActivos, int16_t(1));
    QCOMPARE(v.VirusABordo, int16_t(0));
    // The cleared code is a single space, not an empty string, so isEmpty() is false for it after
    // the load.
    QCOMPARE(v.CodigoVirus, QStringLiteral(" "));
    QCOMPARE(v.AlertaSabotagem, int16_t(0));
    QCOMPARE(v.SupervisaoCPU3, int16_t(0));
    QCOMPARE(v.SupervisaoSistemas, int16_t(0));
    QCOMPARE(v.NumPC, int16_t(0));
    QCOMPARE(v.ConhecimentosCmd, int16_t(0));
    QCOMPARE(v.DestinoHP, QStringLiteral("INACTIVO"));
    QCOMPARE(v.ArtefactoEncontrado, QStringLiteral(" "));
    QCOMPARE(v.SorteioDano, int16_t(0));
    QCOMPARE(v.FaseVSolares, 0.0);
}

// The counterpart of the test above: calendar, reserves, alerts with their deadlines, story
// progress and names must pass through a flight load unchanged.
void TestGameVariables::flightLoadKeepsTheGame() {
    GameVariables v;
    v.newGame();
    v.DiaJogo = 17;
    v.NivelEnergia = 12.5;
    v.AlertaDE = 1;
    v.PrazoDE = 19;
    v.ContactoEstacao = "S";
    v.EtapaMissao = 2;
    v.SomActual = 25;
    v.NomePC = "TARSA";
    v.flightLoad([] { return 0.5; });
    QCOMPARE(v.DiaJogo, 17.0);
    QCOMPARE(v.NivelEnergia, 12.5);
    QCOMPARE(v.AlertaDE, 1.0);
    QCOMPARE(v.PrazoDE, 19.0);
    QCOMPARE(v.ContactoEstacao, QStringLiteral("S"));
    QCOMPARE(v.EtapaMissao, int16_t(2));
    QCOMPARE(v.SomActual, int16_t(25));
    QCOMPARE(v.NomePC, QStringLiteral("TARSA"));
    QCOMPARE(v.AnoJogo, int16_t(2005));
}

void TestGameVariables::fixedTextPadsAndCuts() {
    state::FixedText<15> d;
    d = QStringLiteral("17-4-2006");
    // Nine characters are padded with six spaces on the right, so comparing with the unpadded date
    // would fail.
    QCOMPARE(d.text(), QStringLiteral("17-4-2006      "));
    d = QStringLiteral("Dia 17 do mês 4 do ano 2006");
    // The cut falls after the fifteenth character, here the "4", with no regard for word ends.
    QCOMPARE(d.text(), QStringLiteral("Dia 17 do mês 4"));
    const QString& asText = d;
    QCOMPARE(asText.size(), 15);
}

void TestGameVariables::toInt16_data() {
    QTest::addColumn<double>("in");
    QTest::addColumn<int>("out");
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; rounding halves away from
    // zero would give 3 and 4.
    QTest::newRow("half to even, down") << 2.5 << 2;
    QTest::newRow("half to even, up") << 3.5 << 4;
    QTest::newRow("negative half") << -2.5 << -2;
    QTest::newRow("fraction") << 74.6 << 75;
    // Out-of-range values stop at the nearest limit. Keeping just the low 16 bits of 1000000 would
    // give 16960 instead.
    QTest::newRow("above range") << 1e6 << 32767;
    QTest::newRow("below range") << -1e6 << -32768;
}

void TestGameVariables::toInt16() {
    QFETCH(double, in);
    QFETCH(int, out);
    QCOMPARE(int(state::toInt16(in)), out);
}

void TestGameVariables::reservesByKind() {
    GameVariables v;
    // Paired by index with kReserves, so the order matters, and this list needs at least as many
    // entries as kReserves or the loop reads past its end.
    const char* keys[] = {"BMinerais", "BVitaminas", "DECosmica", "RAgua", "ROxigenio"};
    double value = 10;
    for (size_t i = 0; i < state::kReserves.size(); ++i) {
        QCOMPARE(QByteArray(state::stockKey(state::kReserves[i])), QByteArray(keys[i]));
        v.setReserve(state::kReserves[i], value);
        // The step gives each reserve its own value (10, 20.5, 31, 41.5, 52), so a setter writing
        // to the wrong field shows up below.
        value += 10.5;
    }
    QCOMPARE(v.NivelMinerais, 10.0);
    QCOMPARE(v.NivelVitaminas, 20.5);
    QCOMPARE(v.NivelEnergia, 31.0);
    QCOMPARE(v.NivelAgua, 41.5);
    QCOMPARE(v.NivelOxigenio, int16_t(52));  // 52.0: a 16-bit variable
    v.setReserve(state::Reserve::Oxigenio, 250.5);
    QCOMPARE(v.NivelOxigenio, int16_t(250));  // the half goes to the even neighbour
    v.setReserve(state::Reserve::Agua, -3);
    QCOMPARE(v.reserve(state::Reserve::Agua), -3.0);  // no bounds on a reserve
}

QTEST_MAIN(TestGameVariables)
#include "test_game_variables.moc"
