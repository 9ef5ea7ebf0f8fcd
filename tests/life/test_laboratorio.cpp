// The laboratory's vaccine research: the crew screen's investigation order opens it, the
// scientist takes his drawn time, the trials go on until the vaccine for the virus aboard
// turns up, and vaccinating ends the infection and closes the window.
#include "crew/CrewFixture.h"
#include "life/VacinasDescobertas.h"
#include <QtTest>

using crew_test::Tripulacao;

namespace {

// Gives the middle of the nth of k equal slices of 0 to 1, so rounding cannot push the draw into a
// neighbour. sorte(4, 7) is 3.5 / 7 = 0.5; scaled by 7 and cut to a whole number that is 3, the
// fourth outcome counting from 0. The 0.5 also keeps the division out of integers.
double sorte(int n, int k) { return (n - 0.5) / k; }

const QString kNova = QStringLiteral("Nova vacina em estudo, disponivel logo que possivel.");
const QString kDescoberta = QStringLiteral("Vacina descoberta proceda á remoção do virus.");

// Looks the window up without opening it and gives null while there is none, which lets a test
// assert that the laboratory was not opened.
VacinasDescobertas* laboratorio(Tripulacao& t) {
    return dynamic_cast<VacinasDescobertas*>(t.c().forms().created(screens::VacinasDescobertas));
}

// The window as the investigation order leaves it.
VacinasDescobertas& abre(Tripulacao& t) {
    // The reference is still used after the window closes: tests ask isLoaded() through it. It
    // belongs to the forms of t, so it must not be kept beyond that Tripulacao.
    auto* v = t.c().forms().get<VacinasDescobertas>(screens::VacinasDescobertas);
    v->Show();
    return *v;
}

}  // namespace

// Each test has its own Tripulacao with scripted draws and a clock moved by hand. Draws must be
// pushed before the click or the tick that takes them.
class TestLaboratorio : public QObject {
    Q_OBJECT
private slots:
    void theInvestigationOrderOpensTheLaboratory_data();
    void theInvestigationOrderOpensTheLaboratory();
    void noLaboratoryNoResearch();
    void theWindowAsDesigned();
    void theScientistTakesHisDrawnTime_data();
    void theScientistTakesHisDrawnTime();
    void trialsGoOnUntilTheVaccineTurnsUp();
    void withoutAVirusNoVaccineIsEverFound();
    void vaccinatingEndsTheInfectionNotItsHarm();
    void theCloseBoxEndsTheResearch();
    void aCuredCodeIsFoundAgainLater();
};

void TestLaboratorio::theInvestigationOrderOpensTheLaboratory_data() {
    QTest::addColumn<QString>("profissao");
    QTest::addColumn<int>("qi");
    // Both members are added with nothing but name and profession, so the difference between 50
    // and 90 comes from the order itself.
    QTest::newRow("scientist keeps his QI") << "Cientista" << 50;
    QTest::newRow("bacteriologist gets 90") << "Bacteriologista" << 90;
}

void TestLaboratorio::theInvestigationOrderOpensTheLaboratory() {
    QFETCH(QString, profissao);
    QFETCH(int, qi);
    Tripulacao t;
    t.setModulo(QStringLiteral("Laboratorio"), "S");
    t.add({QStringLiteral("Heitor"), profissao});
    t.mostra(QStringLiteral("Heitor"));
    // Checked before the order, so that the window found afterwards is known to come from it.
    QVERIFY(!laboratorio(t));
    t.ordem(5, 0);  // "Vacinas"
    VacinasDescobertas* v = laboratorio(t);
    QVERIFY(v);
    QVERIFY(v->Visible());
    QVERIFY(t.ecra->Visible());  // the crew screen stays under it
    QVERIFY(t.played(25));
    QCOMPARE(t.crewText(QStringLiteral("Heitor"), "Area"), QStringLiteral("Em Missão [Investigação]"));
    QCOMPARE(t.crew(QStringLiteral("Heitor"), "QI").toInt(), qi);
    // The starting state: research can begin, while vaccinating stays hidden until a matching
    // vaccine is found.
    QVERIFY(v->BotPesqVacinas->Visible());
    QVERIFY(!v->BotVacinar->Visible());
}

void TestLaboratorio::noLaboratoryNoResearch() {
    Tripulacao t;
    // The module is the one thing that differs from the test above; with "N" the same order gives
    // a warning and no window.
    t.setModulo(QStringLiteral("Laboratorio"), "N");
    t.add({QStringLiteral("Heitor"), QStringLiteral("Cientista")});
    t.mostra(QStringLiteral("Heitor"));
    t.ordem(5, 0);
    QVERIFY(!laboratorio(t));
    QCOMPARE(t.warn(), QStringLiteral("Laboratório inexistente ou danificado - Missão impossivel"));
}

void TestLaboratorio::theWindowAsDesigned() {
    Tripulacao t;
    VacinasDescobertas& v = abre(t);
    QCOMPARE(v.Caption(), QStringLiteral("           Pesquisas cientificas para a obtenção de novas curas e vacinas"));
    QCOMPARE(v.Label1->Caption(), QStringLiteral("A pesquisar "));
    QVERIFY(v.TextemPesquisa->Text().isEmpty());
    QVERIFY(v.Labelcomenta->Caption().isEmpty());
    QVERIFY(!v.TimerProdVacinas->Enabled());
    // 30000 is merely the designed value. The timer is off, and the draw made on the search click
    // sets another interval before it runs.
    QCOMPARE(v.TimerProdVacinas->Interval(), 30000);
}

void TestLaboratorio::theScientistTakesHisDrawnTime_data() {
    QTest::addColumn<int>("sorteio");
    QTest::addColumn<int>("intervalo");
    QTest::addColumn<QString>("comentario");
    // The draw decides both the wait in milliseconds and the comment. The waits follow no order: 4
    // is the shortest with 1000, 3 the longest with 65000.
    QTest::newRow("1") << 1 << 10000 << "Aguarde por resultados: O Cientista operacional em pesquisa.";
    QTest::newRow("2") << 2 << 5000 << "Aguarde por resultados: O Cientista está a limpar o material de trabalho";
    QTest::newRow("3") << 3 << 65000 << "Aguarde por resultados: O Cientista está a meditar";
    QTest::newRow("4") << 4 << 1000 << "Aguarde por resultados: O Cientista está muito ocupado";
    QTest::newRow("5") << 5 << 25000 << "Aguarde por resultados: O Cientista está em conferência via Net";
    QTest::newRow("6") << 6 << 2000 << "Aguarde por resultados: O Cientista está fazer uma experiência";
    QTest::newRow("7") << 7 << 50000 << "Aguarde por resultados: O Cientista encontra-se muito atarefado...";
}

void TestLaboratorio::theScientistTakesHisDrawnTime() {
    QFETCH(int, sorteio);
    QFETCH(int, intervalo);
    QFETCH(QString, comentario);
    Tripulacao t;
    // "Bvh1" is the code in the second of the five vaccines, so the draw of 2 pushed below finds
    // it at the first trial. VirusABordo is not set, as the discovery goes by the code.
    t.vars.CodigoVirus = QStringLiteral("Bvh1");
    VacinasDescobertas& v = abre(t);
    t.random.push({sorte(sorteio, 7)});
    v.BotPesqVacinas->click();
    QCOMPARE(t.vars.SomActual, int16_t(1027));
    QVERIFY(t.played(1027));
    QVERIFY(!v.BotPesqVacinas->Visible());
    QCOMPARE(v.Labelcomenta->Caption(), comentario);
    QVERIFY(v.TimerProdVacinas->Enabled());
    QCOMPARE(v.TimerProdVacinas->Interval(), intervalo);
    // nothing is tried before the time is up
    t.random.push({sorte(2, 5)});
    // Stops one millisecond short, 9999 for the first row, and then takes the last one, which pins
    // the tick to the exact interval.
    t.timers.advance(intervalo - 1);
    QVERIFY(v.TextemPesquisa->Text().isEmpty());
    t.timers.advance(1);
    QCOMPARE(v.TextemPesquisa->Text(),
             QStringLiteral("Vacina [Bvh1] -  descontaminação de alimentos existentes nos reservatórios da ORX"));
    QCOMPARE(v.Labelcomenta->Caption(), kDescoberta);
}

// One trial a tick: each replaces the last; once found, the vaccine stays at hand.
void TestLaboratorio::trialsGoOnUntilTheVaccineTurnsUp() {
    Tripulacao t;
    t.vars.VirusABordo = 1;
    t.vars.CodigoVirus = QStringLiteral("Bs2hm");
    VacinasDescobertas& v = abre(t);
    t.random.push({sorte(4, 7)});  // 1000 ms
    v.BotPesqVacinas->click();
    // The right vaccine comes fourth, with wrong ones before and after it. Texts are compared
    // whole, so their uneven spacing around the bracketed code must be kept.
    const struct {
        int sorteio;
        const char* vacina;
        bool descoberta;
    } ensaios[] = {
        {1, "Vacina [Bho2] -  descontaminação de água existente nos reservatórios da ORX", false},
        {3, "Vacina [Bs1hf]restabelecimento de saúde", false},
        {5, "Vacina [Bs3hmf] -  restabelecimento de saúde tanto mental como fisica", false},
        {4, "Vacina [Bs2hm] - restabelecimento de saúde mental", true},
        {2, "Vacina [Bvh1] -  descontaminação de alimentos existentes nos reservatórios da ORX", false},
    };
    // Once true it stays true. The label follows the current trial and goes back to kNova on the
    // fifth, but the vaccinate button remains.
    bool achada = false;
    for (const auto& e : ensaios) {
        t.random.push({sorte(e.sorteio, 5)});
        t.timers.advance(1000);
        QCOMPARE(v.TextemPesquisa->Text(), QString::fromUtf8(e.vacina));
        QCOMPARE(v.Labelcomenta->Caption(), e.descoberta ? kDescoberta : kNova);
        achada = achada || e.descoberta;
        QCOMPARE(v.BotVacinar->Visible(), achada);
        QVERIFY(v.TimerProdVacinas->Enabled());
    }
    // Five ticks have used five draws, so no tick made a second trial and none was skipped.
    QVERIFY(t.random.script.empty());
    v.BotVacinar->click();  // a later trial of another vaccine does not take the cure away
    QCOMPARE(t.vars.VirusABordo, int16_t(0));
}

void TestLaboratorio::withoutAVirusNoVaccineIsEverFound() {
    Tripulacao t;
    QCOMPARE(t.vars.CodigoVirus, QString());  // before the flight screen's load
    // A single blank matches none of the five codes.
    t.vars.CodigoVirus = QStringLiteral(" ");
    VacinasDescobertas& v = abre(t);
    t.random.push({sorte(6, 7)});
    v.BotPesqVacinas->click();
    // Runs through all five vaccines, one every 2000 ms, the time that the draw of 6 gives.
    for (int n = 1; n <= 5; ++n) {
        t.random.push({sorte(n, 5)});
        t.timers.advance(2000);
        QCOMPARE(v.Labelcomenta->Caption(), kNova);
        QVERIFY(!v.BotVacinar->Visible());
    }
}

void TestLaboratorio::vaccinatingEndsTheInfectionNotItsHarm() {
    Tripulacao t;
    // An infected member in poor state, there to show that the cure leaves his status, place and
    // health as they are.
    t.add({QStringLiteral("Vitima"), QStringLiteral("Piloto"), QStringLiteral("Quarto - com febres altas"), 10, 10, 5,
           QStringLiteral("Inactivo[V]")});
    t.vars.VirusABordo = 1;
    t.vars.CodigoVirus = QStringLiteral("Bs1hf");
    VacinasDescobertas& v = abre(t);
    // Two draws queued together: the click takes the first for the waiting time, the tick 1000 ms
    // later takes the second for the vaccine, here "Bs1hf".
    t.random.push({sorte(4, 7), sorte(3, 5)});
    v.BotPesqVacinas->click();
    t.timers.advance(1000);
    QVERIFY(v.BotVacinar->Visible());
    v.BotVacinar->click();
    QCOMPARE(t.vars.SomActual, int16_t(1081));
    QVERIFY(t.played(1081));
    QCOMPARE(t.vars.VirusABordo, int16_t(0));
    QCOMPARE(t.vars.CodigoVirus, QStringLiteral("Bs1hf"));  // the cured code stays
    QVERIFY(!v.isLoaded());
    QCOMPARE(t.crewText(QStringLiteral("Vitima"), "StatusB"), QStringLiteral("Inactivo[V]"));
    QCOMPARE(t.crewText(QStringLiteral("Vitima"), "Area"), QStringLiteral("Quarto - com febres altas"));
    QCOMPARE(t.crew(QStringLiteral("Vitima"), "Saude").toInt(), 10);
}

void TestLaboratorio::theCloseBoxEndsTheResearch() {
    Tripulacao t;
    t.vars.VirusABordo = 1;
    t.vars.CodigoVirus = QStringLiteral("Bho2");
    VacinasDescobertas& v = abre(t);
    t.random.push({sorte(4, 7), sorte(1, 5)});
    v.BotPesqVacinas->click();
    t.timers.advance(1000);
    QVERIFY(v.BotVacinar->Visible());
    v.windowCloseRequested();
    QVERIFY(!v.isLoaded());
    // Closing is no cure: the vaccine was at hand but not used, so the virus is still aboard.
    QCOMPARE(t.vars.VirusABordo, int16_t(1));
    // At 1000 ms a tick, a timer still running would make ten more draws in the 10000 ms that
    // follow.
    const int sorteios = t.random.draws;
    t.timers.advance(10000);  // its timer went with it
    QCOMPARE(t.random.draws, sorteios);
    // a new opening starts from the first state
    abre(t);
    // Read through the old reference, which relies on the second opening handing back the same
    // window object with its state set anew.
    QVERIFY(v.BotPesqVacinas->Visible());
    QVERIFY(!v.BotVacinar->Visible());
    QVERIFY(!v.TimerProdVacinas->Enabled());
    QVERIFY(v.Labelcomenta->Caption().isEmpty());
}

void TestLaboratorio::aCuredCodeIsFoundAgainLater() {
    Tripulacao t;
    // No virus is aboard but the old code remains, and that is enough for a discovery. Vaccinating
    // again simply leaves VirusABordo at 0.
    t.vars.VirusABordo = 0;
    t.vars.CodigoVirus = QStringLiteral("Bvh1");  // cured earlier
    VacinasDescobertas& v = abre(t);
    t.random.push({sorte(4, 7), sorte(2, 5)});
    v.BotPesqVacinas->click();
    t.timers.advance(1000);
    QCOMPARE(v.Labelcomenta->Caption(), kDescoberta);
    v.BotVacinar->click();
    QCOMPARE(t.vars.VirusABordo, int16_t(0));
}

// Supplies main and runs the slots one after another; the .moc include after it brings in the code
// generated for the Q_OBJECT class above.
QTEST_MAIN(TestLaboratorio)
#include "test_laboratorio.moc"
