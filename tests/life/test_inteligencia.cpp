// The crew's growth: self-care of the clever in poor health, the monthly study, experience for
// portal discoveries, the jump interval from the pilots' experience, the commander's library.
#include "CrewLifeKit.h"
#include <QtTest>

using vida_test::Membro;
using vida_test::Vida;

namespace {

// The parameters run saude, qi, fadiga, exp, but Membro is filled in the order saude, 20, fadiga,
// qi, exp. They are all ints, so a swapped pair would still compile and quietly change what the
// tests measure.
Membro com(const QString& nome, const QString& profissao, int saude, int qi, int fadiga = 30, int exp = 0,
           const QString& statusB = QStringLiteral("Activo")) {
    Membro m{nome, profissao, QStringLiteral("A Bordo"), saude, 20, fadiga, qi, exp};
    m.statusB = statusB;
    return m;
}

// The professions these routines draw, 1 to 6.
const char* const kSeis[] = {"Eng. Sistemas", "Medicina", "Cientista", "Co-Piloto", "Piloto", "Eng. Naval"};

}  // namespace

// Each test builds its own Vida, so no crew, draw or interval carries over from one slot to the
// next. QtTest runs the private slots; one ending in _data supplies the rows for the slot of the
// same name without that ending.
class TestInteligencia : public QObject {
    Q_OBJECT
private slots:
    void selfCareOnlyForTheCleverInPoorHealth_data();
    void selfCareOnlyForTheCleverInPoorHealth();
    void selfCarePlacesAndGains();
    void aProfessionNobodyHoldsStillTakesItsDraws();
    void monthlyStudy_data();
    void monthlyStudy();
    void portalExperience_data();
    void portalExperience();
    void jumpIntervalFromThePilots_data();
    void jumpIntervalFromThePilots();
    void theFirstPilotCounts();
    void theLibraryTeachesTheCommander();
};

void TestInteligencia::selfCareOnlyForTheCleverInPoorHealth_data() {
    QTest::addColumn<int>("qi");
    QTest::addColumn<int>("saude");
    QTest::addColumn<QString>("statusB");
    QTest::addColumn<bool>("trata");
    // Each refused row isolates one condition: QI 74 comes with health 10, health 36 with QI 75,
    // and the dead member has QI 120 and health 0, so it is "Morto" that bars him. The treated row
    // sits on both limits, QI 75 and health 35.
    QTest::newRow("QI 74 never") << 74 << 10 << "Activo" << false;
    QTest::newRow("QI 75, health 35") << 75 << 35 << "Fatigado" << true;
    QTest::newRow("QI 75, health 36") << 75 << 36 << "Activo" << false;
    QTest::newRow("the dead never") << 120 << 0 << "Morto" << false;
}

void TestInteligencia::selfCareOnlyForTheCleverInPoorHealth() {
    QFETCH(int, qi);
    QFETCH(int, saude);
    QFETCH(QString, statusB);
    QFETCH(bool, trata);
    Vida g;
    g.junta(com(QStringLiteral("Ana"), QStringLiteral("Medicina"), saude, qi, 30, 0, statusB));
    // A pair is the value drawn and the number of outcomes it is drawn from, listed in the order
    // the routine asks: profession, place, gain.
    g.sorteios({{2, 6}, {5, 7}, {4, 6}});  // "Medicina", the fifth place, a gain of 8
    g.vida().ActivoQI();
    // The refused rows must spend the same three draws, since the routine draws whether or not
    // anybody qualifies.
    QVERIFY(g.sorteiosGastos());
    const vida_test::Linha a = g.membro(QStringLiteral("Ana"));
    // For the treated row 35 becomes 43, and "Fatigado" gives way to "Activo"; in the others
    // health, place and status stay as they were.
    QCOMPARE(a.n("Saude"), trata ? saude + 8 : saude);
    QCOMPARE(a.s("Area"), trata ? QStringLiteral("Em repouso por indicação médica") : QStringLiteral("A Bordo"));
    QCOMPARE(a.s("StatusB"), trata ? QStringLiteral("Activo") : statusB);
    QCOMPARE(a.n("QI"), qi);
}

void TestInteligencia::selfCarePlacesAndGains() {
    const char* const lugares[] = {"Em tratamento",
                                   "Em recuperação fisica",
                                   "No Quarto em convalescensa",
                                   "A automedicar-se",
                                   "Em repouso por indicação médica",
                                   "A dormir por indicação médica",
                                   "No Bar por indicação médica"};
    // Indexed by the third draw less one: a draw of 4 gives 8, the gain the test above relies on.
    const int ganhos[] = {4, 2, 1, 8, 6, 10};
    for (int p = 1; p <= 6; ++p) {
        Vida g;
        const QString profissao = QString::fromUtf8(kSeis[p - 1]);
        g.junta(com(QStringLiteral("Alvo"), profissao, 20, 80));
        // Six rounds meet seven places, so the last round jumps to 7 to reach the end of the list.
        // With p = 6 the member goes to the Bar and his health rises from 20 to 30.
        const int lugar = p == 6 ? 7 : p;
        g.sorteios({{p, 6}, {lugar, 7}, {p, 6}});
        g.vida().ActivoQI();
        const vida_test::Linha a = g.membro(QStringLiteral("Alvo"));
        QCOMPARE(a.n("Saude"), 20 + ganhos[p - 1]);
        QCOMPARE(a.s("Area"), QString::fromUtf8(lugares[lugar - 1]));
    }
}

void TestInteligencia::aProfessionNobodyHoldsStillTakesItsDraws() {
    Vida g;
    // With health 10 and QI 90 Ana would qualify for self-care, so her profession, which is not
    // among the six, is what leaves her out.
    g.junta(com(QStringLiteral("Ana"), QStringLiteral("Geologo"), 10, 90));
    // Three draws go to ActivoQI, three to AumentaQI and two to AtribuiExp, in the order of the
    // calls below. The profession drawn is 1, "Eng. Sistemas", each time.
    g.sorteios({{1, 6}, {1, 7}, {1, 6}, {1, 6}, {1, 7}, {1, 6}, {1, 6}, {1, 6}});
    g.vida().ActivoQI();
    g.vida().AumentaQI();
    g.vida().AtribuiExp();
    QVERIFY(g.sorteiosGastos());
    const vida_test::Linha a = g.membro(QStringLiteral("Ana"));
    QCOMPARE(a.n("Saude"), 10);
    QCOMPARE(a.n("QI"), 90);
    QCOMPARE(a.n("ExpTrip"), 0);
}

void TestInteligencia::monthlyStudy_data() {
    QTest::addColumn<int>("qi");
    QTest::addColumn<int>("fadiga");
    QTest::addColumn<QString>("statusB");
    QTest::addColumn<int>("lugar");
    QTest::addColumn<int>("par");
    QTest::addColumn<int>("qiDepois");
    QTest::addColumn<int>("fadigaDepois");
    QTest::addColumn<QString>("area");
    // The par column picks a QI gain and a fatigue drop together: 1 is +2 and -10, 2 is +3 and
    // -12, 3 is +4 and -5, 4 is +1 and -8, 5 is +6 and -2, 6 is +5 and -6. So 150 with pair 5 ends
    // at 156, past the limit of 150 that is checked before studying.
    QTest::newRow("QI 150 still studies") << 150 << 30 << "Activo" << 1 << 5 << 156 << 28 << "Biblioteca";
    QTest::newRow("QI 151 does not") << 151 << 30 << "Activo" << 1 << 5 << 151 << 30 << "A Bordo";
    // The drop is not held at zero: 3 less 12 is stored as -9.
    QTest::newRow("fatigue 3 less 12") << 60 << 3 << "Activo" << 2 << 2 << 63 << -9
                                       << "Sala de estudo e aperfeiçoamento técnologico";
    QTest::newRow("the dead do not") << 60 << 30 << "Morto" << 3 << 1 << 60 << 30 << "A Bordo";
    QTest::newRow("pair 1") << 60 << 30 << "Activo" << 3 << 1 << 62 << 20 << "A ler a Biblia no Quarto";
    QTest::newRow("pair 3") << 60 << 30 << "Activo" << 4 << 3 << 64 << 25
                            << "A ler as Vinte mil Leguas Submarinas no Bar";
    QTest::newRow("pair 4") << 60 << 30 << "Activo" << 5 << 4 << 61 << 22 << "A estudar Quimica na biblioteca";
    QTest::newRow("pair 6") << 60 << 30 << "Activo" << 6 << 6 << 65 << 24 << "A estudar Fisica na biblioteca";
    QTest::newRow("place 7") << 60 << 30 << "Activo" << 7 << 1 << 62 << 20 << "A estudar Matemática na biblioteca";
}

void TestInteligencia::monthlyStudy() {
    QFETCH(int, qi);
    QFETCH(int, fadiga);
    QFETCH(QString, statusB);
    QFETCH(int, lugar);
    QFETCH(int, par);
    QFETCH(int, qiDepois);
    QFETCH(int, fadigaDepois);
    QFETCH(QString, area);
    Vida g;
    g.junta(com(QStringLiteral("Eng"), QStringLiteral("Eng. Naval"), 70, qi, fadiga, 0, statusB));
    // The first draw is fixed at 6, "Eng. Naval", to match the member above; the row then supplies
    // the place and the pair.
    g.sorteios({{6, 6}, {lugar, 7}, {par, 6}});
    g.vida().AumentaQI();
    QVERIFY(g.sorteiosGastos());
    const vida_test::Linha e = g.membro(QStringLiteral("Eng"));
    QCOMPARE(e.n("QI"), qiDepois);
    QCOMPARE(e.n("Fadiga"), fadigaDepois);
    QCOMPARE(e.s("Area"), area);
    // The smallest gain is 1, so a changed QI is a sure sign that the row expects study, and with
    // it the "[+]" status.
    const bool estudou = qiDepois != qi;
    QCOMPARE(e.s("StatusB"), estudou ? QStringLiteral("Activo[+]") : statusB);
}

void TestInteligencia::portalExperience_data() {
    QTest::addColumn<int>("profissao");
    QTest::addColumn<int>("sorteio");
    QTest::addColumn<QString>("statusB");
    QTest::addColumn<int>("ganho");
    QTest::newRow("1 gives 2") << 1 << 1 << "Activo" << 2;
    QTest::newRow("2 gives 3") << 2 << 2 << "Fatigado" << 3;
    QTest::newRow("3 gives 4") << 3 << 3 << "Activo" << 4;
    QTest::newRow("4 gives 1") << 4 << 4 << "Activo" << 1;
    QTest::newRow("5 gives 1") << 5 << 5 << "Esgotado" << 1;
    QTest::newRow("6 gives 1") << 6 << 6 << "Activo" << 1;
    // A draw of 3 would bring the living 4 points, so the 0 here comes from "Morto" alone. The
    // tired and the exhausted in the rows above still earn theirs.
    QTest::newRow("a body takes no part") << 5 << 3 << "Morto" << 0;
}

void TestInteligencia::portalExperience() {
    QFETCH(int, profissao);
    QFETCH(int, sorteio);
    QFETCH(QString, statusB);
    QFETCH(int, ganho);
    Vida g;
    // ExpTrip starts at 24 rather than 0, which shows that the gain is added to what is there: a
    // draw of 3 ends at 28.
    g.junta(com(QStringLiteral("Alvo"), QString::fromUtf8(kSeis[profissao - 1]), 70, 50, 30, 24, statusB));
    g.sorteios({{profissao, 6}, {sorteio, 6}});
    g.vida().AtribuiExp();
    QCOMPARE(g.membro(QStringLiteral("Alvo")).n("ExpTrip"), 24 + ganho);
}

void TestInteligencia::jumpIntervalFromThePilots_data() {
    QTest::addColumn<int>("piloto");  // -1: none aboard
    QTest::addColumn<int>("coPiloto");
    QTest::addColumn<int>("intervalo");
    QTest::addColumn<QString>("mensagem");  // empty: none written
    const QString p = QStringLiteral("O Piloto atingio %1 P.Exp Navegação Optimizada");
    const QString c = QStringLiteral("O Co-Piloto atingio %1 P.Exp Navegação Optimizada");
    // The pilot sets 200 from 25, 175 from 50, 150 from 75 and 100 at 100. The co-pilot comes
    // after him and overwrites that with 235 from 25 or 225 from 50, even when it is longer: pilot
    // 100 with co-pilot 30 ends at 235. A co-pilot at 75 or 80 leaves the interval alone.
    QTest::newRow("nobody") << -1 << -1 << 245 << QString();
    QTest::newRow("pilot 24") << 24 << -1 << 245 << QString();
    QTest::newRow("pilot 25") << 25 << -1 << 200 << p.arg(25);
    // The message appears at the exact threshold, not throughout the band: 25 writes it, 30 and 49
    // do not.
    QTest::newRow("pilot 30, no co-pilot") << 30 << -1 << 200 << QString();
    QTest::newRow("pilot 49") << 49 << -1 << 200 << QString();
    QTest::newRow("pilot 50") << 50 << -1 << 175 << p.arg(50);
    QTest::newRow("pilot 75") << 75 << -1 << 150 << p.arg(75);
    QTest::newRow("pilot 99") << 99 << -1 << 150 << QString();
    QTest::newRow("pilot 100") << 100 << -1 << 100 << p.arg(100);
    QTest::newRow("pilot 100, co-pilot 30") << 100 << 30 << 235 << p.arg(100);
    QTest::newRow("pilot 60, co-pilot 80") << 60 << 80 << 175 << QString();
    QTest::newRow("co-pilot 25") << -1 << 25 << 235 << c.arg(25);
    // Both stand on a threshold here, and the co-pilot's message replaces the pilot's.
    QTest::newRow("pilot 75, co-pilot 50") << 75 << 50 << 225 << c.arg(50);
    QTest::newRow("co-pilot 74") << 10 << 74 << 225 << QString();
    QTest::newRow("co-pilot 75") << 10 << 75 << 245 << QString();
}

void TestInteligencia::jumpIntervalFromThePilots() {
    QFETCH(int, piloto);
    QFETCH(int, coPiloto);
    QFETCH(int, intervalo);
    QFETCH(QString, mensagem);
    Vida g;
    // The rows that expect 245 mean "unchanged", so the starting value is checked first.
    QCOMPARE(g.f().IntervaloOptimizado, int16_t(245));
    if (piloto >= 0) g.junta(com(QStringLiteral("P"), QStringLiteral("Piloto"), 70, 50, 30, piloto));
    if (coPiloto >= 0) g.junta(com(QStringLiteral("C"), QStringLiteral("Co-Piloto"), 70, 50, 30, coPiloto));
    // Taken before the call, so that a row without a message can require the caption to be left as
    // it was.
    const QString antes = g.f().MsgStatus->Caption();
    g.vida().analisaExp();
    QCOMPARE(g.f().IntervaloOptimizado, int16_t(intervalo));
    QCOMPARE(g.f().MsgStatus->Caption(), mensagem.isEmpty() ? antes : mensagem);
}

// Only the first in IndProf order counts, and a dead one flies nothing; nothing brings the
// interval back to 245.
void TestInteligencia::theFirstPilotCounts() {
    Vida g;
    g.junta(com(QStringLiteral("Primeiro"), QStringLiteral("Piloto"), 70, 50, 30, 50));
    // Were the second pilot counted, his 100 would bring the interval to 100 instead of 175.
    g.junta(com(QStringLiteral("Segundo"), QStringLiteral("Piloto"), 70, 50, 30, 100));
    g.vida().analisaExp();
    QCOMPARE(g.f().IntervaloOptimizado, int16_t(175));
    // 10 is below the first threshold, so analisaExp assigns nothing and the earlier 175 remains.
    g.muda("Contratados", "IndContratado", QStringLiteral("Primeiro"), "ExpTrip", 10);
    g.vida().analisaExp();
    QCOMPARE(g.f().IntervaloOptimizado, int16_t(175));
    // The dead first pilot now has 100, and so does the living second. The interval still stays at
    // 175, so the routine does not pass on to the next pilot when the first is dead.
    g.muda("Contratados", "IndContratado", QStringLiteral("Primeiro"), "StatusB", QStringLiteral("Morto"));
    g.muda("Contratados", "IndContratado", QStringLiteral("Primeiro"), "ExpTrip", 100);
    g.vida().analisaExp();
    QCOMPARE(g.f().IntervaloOptimizado, int16_t(175));
}

void TestInteligencia::theLibraryTeachesTheCommander() {
    Vida g;
    g.d().exec("UPDATE Comandante SET Conhecimentos = 9");
    // EstudoBiblioteca is the switch: at 0 the call leaves the 9 alone, at 1 each call adds one,
    // so two calls give 11.
    g.vars.EstudoBiblioteca = 0;
    g.vida().NivelCultural();
    QCOMPARE(g.unica("Comandante").n("Conhecimentos"), 9);
    g.vars.EstudoBiblioteca = 1;
    g.vida().NivelCultural();
    g.vida().NivelCultural();
    QCOMPARE(g.unica("Comandante").n("Conhecimentos"), 11);
    // The total is kept twice, in the table and in this variable, and both must agree after the
    // call.
    QCOMPARE(g.vars.ConhecimentosCmd, int16_t(11));
}

// Supplies main and runs the slots. The .moc include that follows is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestInteligencia)
#include "test_inteligencia.moc"
