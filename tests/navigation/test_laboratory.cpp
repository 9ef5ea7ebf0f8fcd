// The ship's laboratory: the two researches paid from the reserves and completed by their timers,
// the production of an extractor, its flight to the extractable asteroid (landed or lost by where
// the asteroid stands), the transporter that pays its minerals once, the buttons of a continued
// game and the ship's mining animation.
#include "ExplorationKit.h"

using nav_test::Expedicao;
using nav_test::pixels;

namespace {

// Ticks a handler that switches its own timer off, until it does (at most n ticks); the number of
// ticks it took.
int untilOff(Expedicao& e, ui::Timer* t, int n = 200) {
    int ticks = 0;
    while (e.running(t) && ticks < n) {
        e.step(t);
        ++ticks;
    }
    return ticks;
}

// An extractor made and ready in its bay.
void produced(Expedicao& e) {
    e.vars.NivelMinerais = 100;
    e.vars.NivelEnergia = 100;
    e.nav().PExtractor1->click();
    e.timers.advance(5000);
}

// An extractor made and sent from below the asteroid, which it reaches: it waits landed.
void landed(Expedicao& e) {
    Navigation& n = e.nav();
    produced(e);
    nav::putAt(*n.Asteroide4, nav::at(5.2, 1.3));
    nav::putAt(*n.Nave, nav::at(5.4, 6.0));
    n.EnviaExtractor->click();
    untilOff(e, n.MoveExtractor);
}

}  // namespace

class TestLaboratory : public QObject {
    Q_OBJECT
private slots:
    // Each research starts at its exact cost and is refused one unit short, paying nothing.
    void researchCosts_data() {
        QTest::addColumn<bool>("ia");
        QTest::addColumn<double>("energia");
        QTest::addColumn<double>("minerais");
        QTest::addColumn<bool>("inicia");
        QTest::addColumn<QString>("recusa");
        const QString semEnergia = QStringLiteral("Energia Insuficiente. Minimo: [50%E]");
        const QString semRecursos = QStringLiteral("Recursos Insuficientes. Minimos: [25%E/50%M]");
        QTest::newRow("IA, 50 energy") << true << 50.0 << 0.0 << true << QString();
        QTest::newRow("IA, 49 energy") << true << 49.0 << 100.0 << false << semEnergia;
        QTest::newRow("LPE, 25 energy, 50 minerals") << false << 25.0 << 50.0 << true << QString();
        QTest::newRow("LPE, 24 energy") << false << 24.0 << 50.0 << false << semRecursos;
        QTest::newRow("LPE, 49 minerals") << false << 100.0 << 49.0 << false << semRecursos;
    }
    void researchCosts() {
        QFETCH(bool, ia);
        QFETCH(double, energia);
        QFETCH(double, minerais);
        QFETCH(bool, inicia);
        QFETCH(QString, recusa);
        Expedicao e;
        Navigation& n = e.nav();
        e.vars.NivelEnergia = energia;
        e.vars.NivelMinerais = minerais;
        (ia ? n.ActivaPesquisaIA : n.ActivaPesquisaLPExtractores)->click();
        QCOMPARE(e.sound.played, std::vector<int>{33});
        ui::Timer* timer = ia ? n.TimerPesquisa : n.Timer2Pesquisa;
        ui::Label* resultado = ia ? n.Label1PesquisaConcluida : n.Label2PesquisaConcluida;
        QCOMPARE(e.running(timer), inicia);
        if (inicia) {
            QCOMPARE(e.vars.NivelEnergia, energia - (ia ? 50 : 25));
            QCOMPARE(e.vars.NivelMinerais, minerais - (ia ? 0 : 50));
            QVERIFY((ia ? n.ProgresBarIA2 : n.ProgresBarLPExtractor2)->Visible());
            QVERIFY(!resultado->Visible());
        } else {
            QCOMPARE(e.vars.NivelEnergia, energia);
            QCOMPARE(e.vars.NivelMinerais, minerais);
            QVERIFY(resultado->Visible());
            QCOMPARE(resultado->Caption(), recusa);
        }
    }

    // The IA research: 15 ticks of 6 s under the manual timers, one start paid however often it
    // is clicked while it runs; at its end the probe button and the speed panel appear, the panel
    // closes and the research can be bought again.
    void iaResearchCompletes() {
        Expedicao e;
        RotasNavegacao& f = e.f();
        Navigation& n = e.nav();
        n.InfoSondas->setVisible(false);
        n.SSPanelVelP->setVisible(false);
        n.Pesquisa->click();
        QCOMPARE(e.sound.played, std::vector<int>{134});
        QVERIFY(e.shown(n.PanelPesquisaIAExtractores) && !e.shown(f.PanelAvisoRuptura));
        e.vars.NivelEnergia = 100;
        n.ActivaPesquisaIA->click();
        n.ActivaPesquisaIA->click();  // while it runs: ignored, not paid again
        QCOMPARE(e.vars.NivelEnergia, 50.0);
        QCOMPARE(n.ProgresBarIA2->Width(), 135.0);

        e.timers.advance(14 * 6000);
        QCOMPARE(n.ProgresBarIA2->Width(), 135.0 + 14 * 120);
        QVERIFY(e.running(n.TimerPesquisa));
        QVERIFY(e.vars.PesquisaIA != QStringLiteral("S"));
        QVERIFY(!n.InfoSondas->Visible() && !n.SSPanelVelP->Visible());

        e.timers.advance(6000);
        QCOMPARE(e.vars.PesquisaIA, QStringLiteral("S"));
        QVERIFY(!e.running(n.TimerPesquisa));
        QCOMPARE(n.Label1PesquisaConcluida->Caption(), QStringLiteral("[Propulsores] e [Sonar] Activos    "));
        QVERIFY(n.Label1PesquisaConcluida->Visible());
        QCOMPARE(n.ProgresBarIA2->Width(), 135.0);
        QVERIFY(n.ProgresBarIA2->Visible());
        QVERIFY(e.shown(n.InfoSondas) && e.shown(n.SSPanelVelP));
        QVERIFY(!e.shown(n.PanelPesquisaIAExtractores) && !e.shown(f.PanelAvisoRuptura));
        // bought again
        QVERIFY(n.ActivaPesquisaIA->Enabled());
        n.ActivaPesquisaIA->click();
        QCOMPARE(e.vars.NivelEnergia, 0.0);
        QVERIFY(e.running(n.TimerPesquisa));
    }

    // The LPE research ends with its bar full, "CONCLUIDA", its button off and production offered;
    // closing the panel brings back the reserves panel.
    void lpeResearchCompletes() {
        Expedicao e;
        RotasNavegacao& f = e.f();
        Navigation& n = e.nav();
        n.Pesquisa->click();
        e.vars.NivelEnergia = 100;
        e.vars.NivelMinerais = 100;
        n.ActivaPesquisaLPExtractores->click();
        n.ActivaPesquisaLPExtractores->click();
        QCOMPARE(e.vars.NivelMinerais, 50.0);
        QCOMPARE(e.vars.NivelEnergia, 75.0);
        e.timers.advance(14 * 6000);
        QVERIFY(!e.shown(n.Producao));
        e.timers.advance(6000);
        QCOMPARE(e.vars.PesquisaLPE, QStringLiteral("S"));
        QVERIFY(!e.running(n.Timer2Pesquisa));
        QCOMPARE(n.ProgresBarLPExtractor2->Width(), 1935.0);
        QCOMPARE(n.ProgresBarLPExtractor2->Caption(), QStringLiteral("CONCLUIDA"));
        QCOMPARE(n.Label2PesquisaConcluida->Caption(), QStringLiteral("LPE - Activa") + QString(24, QLatin1Char(' ')));
        QVERIFY(!n.ActivaPesquisaLPExtractores->Enabled());
        QVERIFY(e.shown(n.Producao));
        QVERIFY(e.shown(n.PanelPesquisaIAExtractores));  // this one leaves the panel open
        e.sound.played.clear();
        n.FechaPainelPesquisa->click();
        QCOMPARE(e.sound.played, std::vector<int>{7});
        QVERIFY(!e.shown(n.PanelPesquisaIAExtractores) && e.shown(f.PanelAvisoRuptura));
    }

    // An extractor costs 20 of each and takes five ticks of a second; too little of either is
    // refused with nothing paid.
    void producingAnExtractor() {
        Expedicao e;
        Navigation& n = e.nav();
        n.Producao->setVisible(true);
        n.Producao->click();
        QCOMPARE(e.sound.played, std::vector<int>{137});
        QVERIFY(e.shown(n.SSPanelProducao));

        e.vars.NivelMinerais = 19;
        e.vars.NivelEnergia = 100;
        n.PExtractor1->click();
        QCOMPARE(n.LabelProducaoExtractor->Caption(), QStringLiteral("Recursos Minimos: 20%E / 20%M"));
        QVERIFY(!e.running(n.TimerPExtractor));
        QCOMPARE(e.vars.NivelEnergia, 100.0);

        e.vars.NivelMinerais = 20;
        e.vars.NivelEnergia = 20;
        n.PExtractor1->click();
        QCOMPARE(e.vars.NivelMinerais, 0.0);
        QCOMPARE(e.vars.NivelEnergia, 0.0);
        QVERIFY(e.shown(n.ProgresBarPExtractor2));
        e.timers.advance(4000);
        QVERIFY(e.running(n.TimerPExtractor));
        QVERIFY(!e.shown(n.EnviaExtractor));
        e.timers.advance(1000);
        QVERIFY(!e.running(n.TimerPExtractor));
        QCOMPARE(n.LabelProducaoExtractor->Caption(),
                 QStringLiteral("Extractor Produzido.") + QString(18, QLatin1Char(' ')));
        QCOMPARE(e.vars.ExtractorProduzido, QStringLiteral("S"));
        QVERIFY(!n.ProgresBarPExtractor2->Visible());
        QCOMPARE(n.ProgresBarPExtractor2->Width(), 135.0);
        QVERIFY(e.shown(n.EnviaExtractor));
        QVERIFY(!n.PExtractor1->Visible());
        n.FechaSSPanelProducao->click();
        QVERIFY(!e.shown(n.SSPanelProducao));
    }

    // The extractor flies straight up: it lands if the asteroid's cell is on its way, and is lost
    // if it is not, or at once from a ship above the asteroid.
    void extractorLandsOrIsLost_data() {
        QTest::addColumn<double>("naveLeft");
        QTest::addColumn<double>("naveTop");
        QTest::addColumn<bool>("pousa");
        QTest::addColumn<int>("passos");  // ticks of the flight
        // the asteroid waits at Left 5.2, Top 1.3: its cell is "51"
        QTest::newRow("below it") << 5.4 << 6.0 << true << 48;
        QTest::newRow("below, another column") << 7.2 << 6.0 << false << 48;
        QTest::newRow("above it") << 5.4 << 0.5 << false << 1;
    }
    void extractorLandsOrIsLost() {
        QFETCH(double, naveLeft);
        QFETCH(double, naveTop);
        QFETCH(bool, pousa);
        QFETCH(int, passos);
        Expedicao e;
        Navigation& n = e.nav();
        produced(e);
        nav::putAt(*n.Asteroide4, nav::at(5.2, 1.3));
        nav::putAt(*n.Nave, nav::at(naveLeft, naveTop));
        e.sound.played.clear();
        n.EnviaExtractor->click();
        QCOMPARE(e.sound.played, std::vector<int>{6});
        QCOMPARE(e.f().InfoBordo2->Caption(), QStringLiteral("Extractor enviado."));
        QVERIFY(n.Extractor->Visible());
        QCOMPARE(nav_test::placeOf(n.Extractor), nav::at(naveLeft, naveTop));
        QVERIFY(!e.shown(n.EnviaExtractor));

        QCOMPARE(untilOff(e, n.MoveExtractor), passos);
        QVERIFY(!n.Extractor->Visible());
        QCOMPARE(e.vars.ExtractorPousado, pousa ? QStringLiteral("S") : QStringLiteral("N"));
        QCOMPARE(e.vars.ExtractorProduzido, pousa ? QStringLiteral("S") : QStringLiteral("N"));
        QCOMPARE(e.f().InfoBordo2->Caption(),
                 pousa ? QStringLiteral("Aterragem efectuada.") : QStringLiteral("Extractor perdido..."));
        QCOMPARE(e.shown(n.RecolheExtractor), pousa);
        QCOMPARE(n.PExtractor1->Visible(), !pousa);
    }

    // The transporter drops from the asteroid to the ship's height and pays 150 minerals once,
    // however many of its steps fall in the asteroid's cell; collecting with nothing landed only
    // says so.
    void collectionPaysOnce() {
        Expedicao e;
        RotasNavegacao& f = e.f();
        Navigation& n = e.nav();
        n.RecolheExtractor->setVisible(true);
        n.RecolheExtractor->click();
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Não existem extractores a recolher nos planetas."));
        QVERIFY(!e.running(n.MoveExtractor2));
        QVERIFY(n.PExtractor1->Visible() && !e.shown(n.RecolheExtractor));

        landed(e);
        QCOMPARE(e.vars.ExtractorPousado, QStringLiteral("S"));

        e.vars.NivelMinerais = 90;
        e.sound.played.clear();
        n.RecolheExtractor->click();
        QCOMPARE(e.sound.played, std::vector<int>{6});
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Activada a recolha de Extractor."));
        QCOMPARE(nav_test::placeOf(n.Extractor2), nav::at(5.2, 1.3));
        QVERIFY(n.Extractor2->Visible());
        QVERIFY(e.running(n.MoveExtractor2));
        for (int i = 0; i < 60; ++i) e.step(n.MoveExtractor2);  // down past the ship's height
        QCOMPARE(e.vars.NivelMinerais, 240.0);
        QCOMPARE(e.vars.ExtractorPousado, QStringLiteral("N"));
        QCOMPARE(e.vars.ExtractorProduzido, QStringLiteral("N"));
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("[+150 Minerios] Extractor recolhido pelo Transportador"));
        QCOMPARE(nav_test::placeOf(n.Extractor2).top, nav::at(0, 6.0).top);
        QVERIFY(!n.Extractor2->Visible());
        QVERIFY(e.running(n.MoveExtractor2));  // left on, keeping it hidden
        QVERIFY(n.PExtractor1->Visible());
    }

    // A second extractor lost while the first still waits landed is reported; the first can still
    // be collected.
    void secondExtractorLostIsReported() {
        Expedicao e;
        Navigation& n = e.nav();
        landed(e);
        QCOMPARE(e.vars.ExtractorPousado, QStringLiteral("S"));

        n.PExtractor1->setVisible(true);  // the player makes another while the first waits
        produced(e);
        nav::putAt(*n.Nave, nav::at(8.4, 6.0));
        n.EnviaExtractor->click();
        untilOff(e, n.MoveExtractor);
        QCOMPARE(e.f().InfoBordo2->Caption(), QStringLiteral("Extractor perdido..."));
        QCOMPARE(e.vars.ExtractorPousado, QStringLiteral("S"));
        QVERIFY(e.shown(n.RecolheExtractor));
        n.RecolheExtractor->click();
        QVERIFY(e.running(n.MoveExtractor2));
    }

    // A continued game's research and extractor states set the buttons when the flight screen
    // loads: a finished LPE research is not bought again and a landed extractor can be collected.
    void continuedGameKeepsTheLaboratory_data() {
        QTest::addColumn<QString>("produzido");
        QTest::addColumn<QString>("pousado");
        QTest::addColumn<bool>("envia");
        QTest::addColumn<bool>("recolhe");
        QTest::addColumn<bool>("produz");
        QTest::newRow("none") << "N"
                              << "N" << false << false << true;
        QTest::newRow("ready") << "S"
                               << "N" << true << true << false;
        QTest::newRow("landed") << "S"
                                << "S" << false << true << false;
    }
    void continuedGameKeepsTheLaboratory() {
        QFETCH(QString, produzido);
        QFETCH(QString, pousado);
        QFETCH(bool, envia);
        QFETCH(bool, recolhe);
        QFETCH(bool, produz);
        Expedicao e;
        e.form.reset();
        e.vars.PesquisaIA = QStringLiteral("S");
        e.vars.PesquisaLPE = QStringLiteral("S");
        e.vars.ExtractorProduzido = produzido;
        e.vars.ExtractorPousado = pousado;
        e.form = std::make_unique<RotasNavegacao>(e.c());
        e.form->Show();
        e.f().TimerContaTempo->setEnabled(false);
        Navigation& n = e.nav();
        QVERIFY(e.shown(n.Producao));
        QVERIFY(!n.ActivaPesquisaLPExtractores->Enabled());
        QCOMPARE(n.ProgresBarLPExtractor2->Caption(), QStringLiteral("CONCLUIDA"));
        QCOMPARE(n.Label1PesquisaConcluida->Caption(), QStringLiteral("[Propulsores] e [Sonar] Activos    "));
        QCOMPARE(e.shown(n.EnviaExtractor), envia);
        QCOMPARE(e.shown(n.RecolheExtractor), recolhe);
        QCOMPARE(n.PExtractor1->Visible(), produz);
        if (pousado == QStringLiteral("S")) {
            n.RecolheExtractor->click();
            QCOMPARE(e.f().InfoBordo2->Caption(), QStringLiteral("Activada a recolha de Extractor."));
        }
    }

    // Six frames on the ship, one tick of rest, round again; stopped, the last frame stays.
    void miningAnimation() {
        Expedicao e;
        Navigation& n = e.nav();
        e.vars.FaseExtracao = 0;
        for (int icone : {857, 858, 859, 860, 861, 862}) {
            e.step(n.AnimaMovExtrai);
            QCOMPARE(pixels(n.Nave->Picture()), pixels(media::picture(icone)));
        }
        QCOMPARE(e.vars.FaseExtracao, 6.0);
        e.step(n.AnimaMovExtrai);
        QCOMPARE(e.vars.FaseExtracao, 0.0);
        QCOMPARE(pixels(n.Nave->Picture()), pixels(media::picture(862)));
        e.step(n.AnimaMovExtrai);
        QCOMPARE(pixels(n.Nave->Picture()), pixels(media::picture(857)));
    }
};

QTEST_MAIN(TestLaboratory)
#include "test_laboratory.moc"
