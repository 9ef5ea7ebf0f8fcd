// Infections: the day's random event brings a virus, and each day until the vaccine it empties
// one of the station's stores or strikes the first crew member of a drawn profession.
#include "CrewLifeKit.h"
#include <QtTest>

using vida_test::Membro;
using vida_test::Vida;

// The tests follow two steps that share VirusABordo and CodigoVirus: ContagioVirus draws a virus
// and sets both, and VirusActivo applies the virus that the code names. Most tests of the second
// step set the two variables by hand, so that only its own draws are in play. Draws are scripted
// as pairs such as {3, 7}, a 3 out of seven, and are used up in the order given; sorteiosGastos
// then tells whether the code made them.
class TestVirus : public QObject {
    Q_OBJECT
private slots:
    void contagionDrawsTheVirus_data();
    void contagionDrawsTheVirus();
    void aSecondInfectionReplacesTheFirst();
    void storeVirusesEmptyTheStationStores_data();
    void storeVirusesEmptyTheStationStores();
    void crewVirusesStrikeTheDrawnProfession_data();
    void crewVirusesStrikeTheDrawnProfession();
    void theFirstOfTheProfessionDeadShieldsTheOthers();
    void nobodyOfTheProfessionAboardSparesEveryone();
    void noKnownVirusDoesNothing();
};

// One row for each of the five outcomes of the draw, so the whole mapping from number to code and
// report is pinned.
void TestVirus::contagionDrawsTheVirus_data() {
    QTest::addColumn<int>("sorteio");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("relatorio");
    QTest::newRow("1 Bho2") << 1 << "Bho2"
                            << "Virus [Bho2] - Esta bactéria contamina os reservatórios de água na ORX";
    QTest::newRow("2 Bvh1") << 2 << "Bvh1"
                            << "Virus [Bvh1] - Esta bactéria contamina os reservatórios alimentares na ORX";
    QTest::newRow("3 Bs1hf") << 3 << "Bs1hf"
                             << "Virus [Bs1hf] - Esta bactéria afecta a saúde fisica da sua tripulação";
    QTest::newRow("4 Bs2hm") << 4 << "Bs2hm"
                             << "Virus [Bs2hm] - Esta bactéria afecta a saúde mental da sua tripulação";
    QTest::newRow("5 Bs3hmf")
        << 5 << "Bs3hmf"
        << "Virus [Bs3hmf] - Esta bactéria debilita drásticamente a saúde tanto mental como fisica";
}

void TestVirus::contagionDrawsTheVirus() {
    QFETCH(int, sorteio);
    QFETCH(QString, codigo);
    QFETCH(QString, relatorio);
    Vida g;
    // The state before infection is checked first, so the later values can only come from the
    // call. No virus is a single blank in CodigoVirus, not an empty string.
    QCOMPARE(g.vars.VirusABordo, int16_t(0));
    QCOMPARE(g.vars.CodigoVirus, QStringLiteral(" "));
    g.sorteios({{sorteio, 5}});
    g.vida().ContagioVirus();
    QCOMPARE(g.vars.VirusABordo, int16_t(1));
    QCOMPARE(g.vars.CodigoVirus, codigo);
    QCOMPARE(g.f().MsgRelatorio->Caption(), relatorio);
    QVERIFY(g.sorteiosGastos());
}

// Draw 1 gives Bho2 and draw 4 gives Bs2hm, which must overwrite it. VirusABordo stays at 1 after
// two infections: it is a flag, not a count.
void TestVirus::aSecondInfectionReplacesTheFirst() {
    Vida g;
    g.sorteios({{1, 5}, {4, 5}});
    g.vida().ContagioVirus();
    g.vida().ContagioVirus();
    QCOMPARE(g.vars.CodigoVirus, QStringLiteral("Bs2hm"));
    QCOMPARE(g.vars.VirusABordo, int16_t(1));
}

// The numbers are what is left in the stores. Starting from water 40 and food 70, Bho2 leaves 0
// and 70, Bvh1 leaves 40 and 0.
void TestVirus::storeVirusesEmptyTheStationStores_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("agua");
    QTest::addColumn<int>("vitaminas");
    QTest::addColumn<QString>("estado");
    QTest::newRow("Bho2 water") << "Bho2" << 0 << 70 << "contaminação dos reservatórios de água na ORX";
    QTest::newRow("Bvh1 food") << "Bvh1" << 40 << 0 << "contaminação dos reservatórios alimentares na ORX";
}

// No draw is made, no crew member is touched; a store already at 0 is written 0 again.
void TestVirus::storeVirusesEmptyTheStationStores() {
    QFETCH(QString, codigo);
    QFETCH(int, agua);
    QFETCH(int, vitaminas);
    QFETCH(QString, estado);
    Vida g;
    // Ana is only a witness: her health of 30 must still be there at the end.
    g.insert(QStringLiteral("Contratados"),
             testing_support::crewRow(QStringLiteral("Ana"), QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 30));
    // Three different values above 0 tell which store was emptied. Oxygen is watched because
    // neither of these viruses may touch it.
    g.d().exec("UPDATE StocksORX SET Agua = 40, Vitaminas = 70, Oxigenio = 90");
    g.vars.VirusABordo = 1;
    g.vars.CodigoVirus = codigo;
    // Taken after the set-up, so the comparison at the end covers the two calls of VirusActivo
    // alone.
    const int antes = g.random.draws;
    for (int dia = 0; dia < 2; ++dia) {
        g.vida().VirusActivo();
        const vida_test::Linha orx = g.unica("StocksORX");
        QCOMPARE(orx.n("Agua"), agua);
        QCOMPARE(orx.n("Vitaminas"), vitaminas);
        QCOMPARE(orx.n("Oxigenio"), 90);
        QCOMPARE(g.f().MsgStatus->Caption(), estado);
    }
    QCOMPARE(g.random.draws, antes);
    QCOMPARE(g.membro(QStringLiteral("Ana")).n("Saude"), 30);
}

// Each virus writes fixed values of health, stress and fatigue: Bs1hf 10, 10, 5; Bs2hm 55, 85, 12;
// Bs3hmf 5, 100, 0. The first draw picks the profession, the second the area with its symptom. The
// seven rows use every number from 1 to 7 once in each draw, so both mappings are covered in full.
void TestVirus::crewVirusesStrikeTheDrawnProfession_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("profissao");
    QTest::addColumn<int>("sorteioProfissao");
    QTest::addColumn<int>("sorteioSintoma");
    QTest::addColumn<int>("saude");
    QTest::addColumn<int>("stress");
    QTest::addColumn<int>("fadiga");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("estado");
    // a pilot at 3 is raised to 10: the virus sets the values, up or down
    QTest::newRow("Bs1hf pilot") << "Bs1hf"
                                 << "Piloto" << 5 << 4 << 10 << 10 << 5 << "Ginásio - desmaiado"
                                 << "Contaminação da tripulação - [virus: Bs1hf]";
    QTest::newRow("Bs2hm engineer") << "Bs2hm"
                                    << "Eng. Sistemas" << 1 << 1 << 55 << 85 << 12 << "Refeitorio - combalido"
                                    << "Contaminação da tripulação - [virus: Bs2hm]";
    QTest::newRow("Bs3hmf commander") << "Bs3hmf"
                                      << "Comandante" << 7 << 7 << 5 << 100 << 0 << "Bloco Médico - em espera..."
                                      << "Contaminação da tripulação - [virus: Bs3hmf]";
    QTest::newRow("Bs1hf naval") << "Bs1hf"
                                 << "Eng. Naval" << 6 << 2 << 10 << 10 << 5 << "Bar - com sintomas estranhos"
                                 << "Contaminação da tripulação - [virus: Bs1hf]";
    QTest::newRow("Bs2hm co-pilot") << "Bs2hm"
                                    << "Co-Piloto" << 4 << 3 << 55 << 85 << 12 << "Quarto - com febres altas"
                                    << "Contaminação da tripulação - [virus: Bs2hm]";
    QTest::newRow("Bs3hmf scientist") << "Bs3hmf"
                                      << "Cientista" << 3 << 5 << 5 << 100 << 0 << "Ponte Comando - a dormir"
                                      << "Contaminação da tripulação - [virus: Bs3hmf]";
    QTest::newRow("Bs1hf medic") << "Bs1hf"
                                 << "Medicina" << 2 << 6 << 10 << 10 << 5 << "Dispensário - a procura de medicamentos"
                                 << "Contaminação da tripulação - [virus: Bs1hf]";
}

void TestVirus::crewVirusesStrikeTheDrawnProfession() {
    QFETCH(QString, codigo);
    QFETCH(QString, profissao);
    QFETCH(int, sorteioProfissao);
    QFETCH(int, sorteioSintoma);
    QFETCH(int, saude);
    QFETCH(int, stress);
    QFETCH(int, fadiga);
    QFETCH(QString, area);
    QFETCH(QString, estado);
    Vida g;
    // The victim starts at health 3, a value no virus writes, and in an area that is not among the
    // symptoms, so an untouched row cannot pass.
    g.junta({QStringLiteral("Vitima"), profissao, QStringLiteral("Control do CPU1"), 3, 40, 60});
    // A geologist is in none of the seven drawn professions, so this member has to come through
    // unhurt.
    g.junta({QStringLiteral("Outro"), QStringLiteral("Geologo"), QStringLiteral("A Bordo"), 80, 20, 20});
    g.vars.VirusABordo = 1;
    g.vars.CodigoVirus = codigo;
    // The order matters: profession first, then symptom. In the pilot row 5 must select Piloto and
    // 4 the gymnasium; swapped, the co-pilot would be sought instead.
    g.sorteios({{sorteioProfissao, 7}, {sorteioSintoma, 7}});
    g.vida().VirusActivo();
    QVERIFY(g.sorteiosGastos());
    const vida_test::Linha v = g.membro(QStringLiteral("Vitima"));
    QCOMPARE(v.n("Saude"), saude);
    QCOMPARE(v.n("Stress"), stress);
    QCOMPARE(v.n("Fadiga"), fadiga);
    QCOMPARE(v.s("Area"), area);
    QCOMPARE(v.s("StatusB"), QStringLiteral("Inactivo[V]"));
    // Only StatusB marks the illness; the member stays hired.
    QCOMPARE(v.s("StatusA"), QStringLiteral("Contratado"));
    // SorteioVirus must hold the profession's number and not the symptom's: 5, not 4, in the pilot
    // row.
    QCOMPARE(g.vida().SorteioVirus, int16_t(sorteioProfissao));
    QCOMPARE(g.f().MsgStatus->Caption(), estado);
    QCOMPARE(g.membro(QStringLiteral("Outro")).n("Saude"), 80);
    QCOMPARE(g.unica("StocksORX").n("Agua"), 0);  // the fixture's empty store, untouched
}

// The dead are not struck again, and the living behind the first of the profession are
// never reached.
void TestVirus::theFirstOfTheProfessionDeadShieldsTheOthers() {
    Vida g;
    Membro morto{QStringLiteral("Corpo"), QStringLiteral("Cientista"), QStringLiteral("Camara Mortuaria"), 0};
    morto.statusB = QStringLiteral("Morto");
    // The dead scientist goes in before the living one, so that the search meets the body first.
    // The test depends on this order.
    g.junta(morto);
    g.junta({QStringLiteral("Viva"), QStringLiteral("Cientista"), QStringLiteral("Em Missão [Investigação]"), 90});
    g.vars.VirusABordo = 1;
    g.vars.CodigoVirus = QStringLiteral("Bs3hmf");
    // The 3 draws Cientista, the profession of both members.
    g.sorteios({{3, 7}, {2, 7}});
    g.vida().VirusActivo();
    QVERIFY(g.sorteiosGastos());
    const vida_test::Linha c = g.membro(QStringLiteral("Corpo"));
    // A strike by Bs3hmf would have written 5, so a health still at 0 shows that the dead row was
    // passed over.
    QCOMPARE(c.n("Saude"), 0);
    QCOMPARE(c.s("Area"), QStringLiteral("Camara Mortuaria"));
    QCOMPARE(c.s("StatusB"), QStringLiteral("Morto"));
    // The search ends at the first match, dead or alive, so the second scientist keeps 90.
    QCOMPARE(g.membro(QStringLiteral("Viva")).n("Saude"), 90);
}

void TestVirus::nobodyOfTheProfessionAboardSparesEveryone() {
    Vida g;
    g.junta({QStringLiteral("Ana"), QStringLiteral("Geologo"), QStringLiteral("A Bordo"), 70});
    g.vars.VirusABordo = 1;
    g.vars.CodigoVirus = QStringLiteral("Bs1hf");
    // The 5 draws Piloto, and the only member this test adds is a geologist.
    g.sorteios({{5, 7}, {1, 7}});
    g.vida().VirusActivo();
    QVERIFY(g.sorteiosGastos());  // both draws are made before the search
    QCOMPARE(g.membro(QStringLiteral("Ana")).n("Saude"), 70);
    // The message tells of the contamination even when nobody was struck, so it cannot serve as a
    // sign that someone was.
    QCOMPARE(g.f().MsgStatus->Caption(), QStringLiteral("Contaminação da tripulação - [virus: Bs1hf]"));
}

void TestVirus::noKnownVirusDoesNothing() {
    Vida g;
    g.junta({QStringLiteral("Ana"), QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 70});
    // Only the flag is set; the code keeps its initial blank. VirusActivo must go by the code, and
    // with none it knows it makes no draw and writes no message.
    g.vars.VirusABordo = 1;
    const QString antes = g.f().MsgStatus->Caption();
    const int sorteios = g.random.draws;
    g.vida().VirusActivo();
    QCOMPARE(g.f().MsgStatus->Caption(), antes);
    QCOMPARE(g.random.draws, sorteios);
    QCOMPARE(g.membro(QStringLiteral("Ana")).n("Saude"), 70);
}

QTEST_MAIN(TestVirus)
#include "test_virus.moc"
