// The bridge as the hub: power-on, departure and its refusals, the station, the crew and repair
// screens, the windows over it, the exit, and what the bridge keeps across each hand-over.
#include "PonteFixture.h"
#include <QtTest>

using namespace ponte_test;

class EcrasTest : public QObject {
    Q_OBJECT

    static std::vector<QWidget*> ligados(PonteComando& p) {
        // What power-on brings into view. desligada() uses the same list for what must be hidden,
        // so a control added here is checked in both states.
        return {p.ImageAreas, p.LabelAcesso2, p.LabelAcesso3, p.LabelAcesso4, p.LabelAcesso5, p.LabelAcesso6,
                p.LabelLab, p.LabelStk, p.LabelCmd, p.LabelActivaCPU, p.LabelMensagens, p.LabelActivaMedicina,
                p.LabelDisplayNomeNave, p.LabelTextComandante, p.LabelDisplayComandante, p.LabelArt,
                p.TextImageAreas};
    }
    static bool desligada(PonteComando& p) {
        // LabelMensagens is left out: its visibility while the bridge is off is not part of the
        // check.
        for (QWidget* w : ligados(p))
            if (w != p.LabelMensagens && w->isVisibleTo(p.window())) return false;
        // Off still leaves something to use: the dark cover is up, but the power label, the market
        // list and the diary stay reachable. janelasSobreAPonte() opens the last two in this
        // state.
        return p.FundoPonte->Visible() && p.LabelCodigo->Visible() && p.BotListaPC->Visible() &&
               p.BotDiario->Visible() && !p.LabelVerifica->Visible();
    }
    // Brings the score to 1 the way the player does: CPU1, then "CPUs".
    static void prontaParaPartir(Ponte& g) {
        // The order counts: "CPUs" is hidden after power-on, so the player has to go through CPU1
        // first.
        g.ponte->LabelActivaCPU->click();
        g.ponte->LabelVerifica->click();
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(1));
    }

private slots:
    void initTestCase() { registerProbes(); }

    void abreDesligada() {
        Ponte g;
        g.open();
        QVERIFY(desligada(*g.ponte));
        QVERIFY(!g.ponte->PainelAstral->Visible());
        QVERIFY(!g.ponte->ImageORXglobo->Visible());
        // The ambience timer already runs with the bridge off; only its astral panel waits for the
        // first step.
        QVERIFY(g.ponte->TimerSomFundo->Enabled());
        QCOMPARE(g.ponte->Caption(),
                 QString(46, ' ') + "Ponte de Comando - Area principal de comunicação e decisão da Nave");
        QCOMPARE(g.ponte->LabelDisplayComandante->Caption(), kComandante);
        QCOMPARE(g.ponte->LabelDisplayNomeNave->Caption(), QString("Aurora"));
        // No score at all is a state of its own, different from a score of 0: nothing has been
        // analysed yet.
        QVERIFY(!g.ponte->PontosNavegacao.has_value());
    }

    void ligaSistema() {
        Ponte g;
        g.open();
        g.ponte->LabelCodigo->click();
        QCOMPARE(g.sounds(), std::vector<int>{19});
        QVERIFY(!g.ponte->FundoPonte->Visible());
        // The list includes LabelMensagens this time, since every one of these controls must be
        // visible once the power is on.
        for (QWidget* w : ligados(*g.ponte)) QVERIFY2(w->isVisibleTo(g.ponte->window()), qPrintable(w->objectName()));
        QCOMPARE(g.report(), QString("Sistema Activo"));
        QVERIFY(!g.ponte->LabelVerifica->Visible());
        QVERIFY(!g.ponte->ImageORXglobo->Visible());
        // Power-on does not draw an astral picture. The panel stays hidden until the ambience
        // timer has fired once.
        QVERIFY(!g.ponte->PainelAstral->Visible());
        // a second power-on repeats its sound and puts the text back
        g.ponte->TextImageAreas->setText("outro");
        g.ponte->LabelCodigo->click();
        QCOMPARE(g.sounds(), (std::vector<int>{19, 19}));
        QCOMPARE(g.report(), QString("Sistema Activo"));
    }

    void partidaRecusada_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QList<int>>("sons");
        QTest::addColumn<bool>("cpusLaranja");
        // -1 stands for "no score", as an int column cannot hold an empty optional. It is turned
        // back into nullopt at the comparison.
        QTest::addColumn<int>("pontosDepois");
        // All refusals begin with 1394, the sound of a successful departure as well. The second
        // sound tells the reason: 105 for the pilot, 104 for a score that does not allow leaving.
        QTest::newRow("no pilot, score 1") << "nopilot" << QList<int>{1394, 105} << false << 1;
        QTest::newRow("pilot, no analysis yet") << "fresh" << QList<int>{1394, 104} << true << -1;
        // Scores of 10 and 200 are refused and left as they were. With a pilot present, only the
        // score of 1 set by prontaParaPartir() is seen to let the ship go.
        QTest::newRow("pilot, a count") << "count" << QList<int>{1394, 104} << true << 10;
        QTest::newRow("pilot, processor off") << "off" << QList<int>{1394, 104} << true << 200;
        // Here the score does change, from 1 to 100: the departure runs its own crew analysis,
        // which finds the pilot unable to work and withdraws the permission.
        QTest::newRow("pilot sent to rest by the departure") << "unfit" << QList<int>{1394, 105} << false << 100;
    }

    void partidaRecusada() {
        QFETCH(QString, caso);
        QFETCH(QList<int>, sons);
        QFETCH(bool, cpusLaranja);
        QFETCH(int, pontosDepois);
        Ponte g;
        g.vars.NaEstacao = 1;
        if (caso == "nopilot") g.setCrew(kPiloto, {}, "Quartos [Descanso]");
        if (caso == "unfit") g.setCrew(kPiloto, 24);
        g.openOn();
        // The score is written in directly, so no CPU1 or "CPUs" click comes before the departure.
        // "fresh" has no line here and keeps its empty score.
        if (caso == "nopilot" || caso == "unfit") g.ponte->PontosNavegacao = 1;
        if (caso == "count") g.ponte->PontosNavegacao = 10;
        if (caso == "off") g.ponte->PontosNavegacao = 200;
        // A marker text: it must survive each refusal except the one where the crew analysis
        // reports the pilot.
        g.ponte->TextImageAreas->setText("antes");
        g.clearSounds();
        g.ponte->LabelAcesso2->click();
        QCOMPARE(QList<int>(g.sounds().begin(), g.sounds().end()), sons);
        // the departure writes no text; only its crew analysis may
        QCOMPARE(g.report(), caso == "unfit"
                                    ? QString("O Tripulante: Marta Leal não se encontra em condições de trabalhar.")
                                    : QString("antes"));
        // The "CPUs" label appears in orange only when the score is the obstacle, pointing to the
        // analysis still to be done. A pilot refusal leaves it hidden.
        QCOMPARE(g.ponte->LabelVerifica->Visible(), cpusLaranja);
        if (cpusLaranja) QCOMPARE(g.ponte->LabelVerifica->ForeColor, QColor(0xFF, 0xC0, 0x80));
        QCOMPARE(g.ponte->PontosNavegacao, pontosDepois < 0 ? std::nullopt : std::optional<int>(pontosDepois));
        QVERIFY(g.ponte->isLoaded());
        // A refused departure must not half-leave: the ship is still at the station and the flag
        // for the flight screen is not raised.
        QCOMPARE(g.vars.NaEstacao, int16_t(1));
        QCOMPARE(g.vars.ReactivaElementos, int16_t(0));
        // The flight screen may not have been created at all, so created() is asked first and
        // probe() only when there is one.
        QVERIFY(g.c().forms().created(screens::RotasNavegacao) == nullptr ||
                !g.probe(screens::RotasNavegacao)->isLoaded());
    }

    // Leaving for the flight screen unloads the bridge; it comes back off with its score, and
    // once on again lets the ship leave without a new analysis.
    void partidaEVolta() {
        Ponte g;
        // Starts at the station so that the departure has a 1 to clear. With 0 the later check
        // would prove nothing.
        g.vars.NaEstacao = 1;
        g.openOn();
        prontaParaPartir(g);
        g.clearSounds();
        g.ponte->LabelAcesso2->click();
        QCOMPARE(g.sounds(), std::vector<int>{1394});
        testing_support::StandInScreen* voo = g.probe(screens::RotasNavegacao);
        QVERIFY(voo->Visible());
        QCOMPARE(voo->loads, 1);
        QVERIFY(!g.ponte->isLoaded());
        QCOMPARE(g.vars.NaEstacao, int16_t(0));
        QCOMPARE(g.vars.ReactivaElementos, int16_t(1));
        // The score is read after the unload: it lives in the bridge object, which outlasts its
        // loaded window.
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(1));

        voo->Hide();  // the flight screen is hidden, never unloaded, when it hands over
        g.ponte->setVisible(true);
        g.ponte->Show();
        QVERIFY(desligada(*g.ponte));
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(1));
        // The module column comes back empty although the score was kept, so texts belong to one
        // load and the score does not.
        QCOMPARE(g.ponte->LabelVerCpu2->Caption(), QString());
        QVERIFY(g.ponte->TimerSomFundo->Enabled());
        g.ponte->LabelCodigo->click();
        // Cleared by hand, so that the 1 expected at the end can only come from the second
        // departure.
        g.vars.ReactivaElementos = 0;
        // CPU1 and "CPUs" are not clicked this time: the kept score of 1 is enough.
        g.ponte->LabelAcesso2->click();
        QVERIFY(!g.ponte->isLoaded());
        QVERIFY(voo->Visible());
        QCOMPARE(g.vars.ReactivaElementos, int16_t(1));
    }

    // The departure switches the ambience off before the bridge goes.
    void partidaDesligaAmbiente() {
        Ponte g;
        g.openOn();
        prontaParaPartir(g);
        ui::Timer* ambiente = g.ponte->TimerSomFundo;
        QVERIFY(g.timers.isRunning(ambiente));
        g.ponte->LabelAcesso2->click();
        QVERIFY(!g.ponte->isLoaded());
        const int stops = g.sound.stops;
        // 120 seconds cover two full periods of 50, so a timer still alive would have stopped the
        // sound twice by now.
        g.timers.advance(120000);
        QCOMPARE(g.sound.stops, stops);
    }

    void estacaoRecusada() {
        Ponte g;
        g.vars.NaEstacao = 0;
        g.openOn();
        // Both are shown first, since the refusal has to hide them. After power-on they are hidden
        // anyway and the checks below would pass without it.
        g.ponte->PainelAstral->show();
        g.ponte->ImageORXglobo->show();
        g.clearSounds();
        g.ponte->LabelAcesso3->click();
        QCOMPARE(g.sounds(), std::vector<int>{1396});
        QVERIFY(!g.ponte->PainelAstral->Visible());
        QVERIFY(!g.ponte->ImageORXglobo->Visible());
        // The picture area takes over the picture held by ImageORXOffOn; equal cache keys show
        // that it is the same pixmap.
        QCOMPARE(g.ponte->ImageAreas->Picture().cacheKey(), g.ponte->ImageORXOffOn->Picture().cacheKey());
        QCOMPARE(g.report(), QString("Não se encontra no Sector Solar proximo da [ORX] para poder ter acesso á "
                                        "Estação Espacial !"));
        QVERIFY(g.ponte->isLoaded());
        QVERIFY(g.c().forms().created(screens::ConstrucaoORX) == nullptr ||
                !g.probe(screens::ConstrucaoORX)->isLoaded());
    }

    void estacaoEVolta() {
        Ponte g;
        g.vars.NaEstacao = 1;
        g.openOn();
        prontaParaPartir(g);
        g.clearSounds();
        g.ponte->LabelAcesso3->click();
        QCOMPARE(g.sounds(), (std::vector<int>{25, 36}));
        testing_support::StandInScreen* orx = g.probe(screens::ConstrucaoORX);
        QVERIFY(orx->Visible());
        QVERIFY(!g.ponte->isLoaded());
        // Going to the station leaves this flag at 1, whereas the flight departure clears it.
        QCOMPARE(g.vars.NaEstacao, int16_t(1));
        orx->backToBridge();
        // The station screen is unloaded on its way back, unlike the flight screen, which is only
        // hidden.
        QVERIFY(!orx->isLoaded());
        QVERIFY(g.ponte->Visible());
        QVERIFY(desligada(*g.ponte));
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(1));
        // The bridge was unloaded too, so its report starts empty and it has to be powered on
        // again. Only the score came through.
        QCOMPARE(g.report(), QString());
        QCOMPARE(g.ponte->LabelVerCpu2->Caption(), QString());
    }

    void tripulacaoEReparacao_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("ecra");
        QTest::newRow("crew") << "LabelAcesso4" << screens::GereTripulantes;
        QTest::newRow("repair") << "LabelAcesso5" << screens::ReparaNave;
    }

    // Hidden, not unloaded: the bridge comes back on, with its score, texts and module column.
    void tripulacaoEReparacao() {
        QFETCH(QString, label);
        QFETCH(QString, ecra);
        Ponte g;
        g.openOn();
        prontaParaPartir(g);
        const QString texto = g.report();
        g.clearSounds();
        g.ponte->control<ui::Label>(label)->click();
        QCOMPARE(g.sounds(), std::vector<int>{1394});
        testing_support::StandInScreen* outro = g.probe(ecra.toLatin1().constData());
        QVERIFY(outro->Visible());
        QVERIFY(g.ponte->isLoaded());
        QVERIFY(!g.ponte->Visible());

        // its ambience goes on behind the other screen and silences whatever plays there
        g.random.push({0.0});
        const int stops = g.sound.stops;
        g.timers.advance(50000);
        QCOMPARE(g.sound.stops, stops + 1);

        outro->backToBridge();
        QVERIFY(g.ponte->Visible());
        QVERIFY(!g.ponte->FundoPonte->Visible());
        for (QWidget* w : ligados(*g.ponte)) QVERIFY(w->isVisibleTo(g.ponte->window()));
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(1));
        // This and the two checks below show that nothing was reloaded: "CPUs" and the CPU2 text
        // are still there from before, and the astral panel was turned on by the step that ran
        // behind the other screen.
        QVERIFY(g.ponte->LabelVerifica->Visible());
        QCOMPARE(g.ponte->LabelVerCpu2->Caption(), QString("CPU2 Activo"));
        QVERIFY(g.ponte->PainelAstral->Visible());
        QVERIFY(!texto.isEmpty());
    }

    void janelasSobreAPonte_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("som");
        QTest::addColumn<bool>("desligada");
        // The windows opened from the powered bridge play 25, and the two that also work while it
        // is off play 1393.
        QTest::newRow("STK") << "LabelStk" << screens::DispDadosGerais << 25 << false;
        QTest::newRow("ART") << "LabelArt" << screens::DispArtefactos << 25 << false;
        QTest::newRow("CMD") << "LabelCmd" << screens::DispFichaCmd << 25 << false;
        QTest::newRow("remote market while off") << "BotListaPC" << screens::PClist << 1393 << true;
        QTest::newRow("diary while off") << "BotDiario" << screens::Diario << 1393 << true;
    }

    void janelasSobreAPonte() {
        QFETCH(QString, label);
        QFETCH(QString, janela);
        QFETCH(int, som);
        QFETCH(bool, desligada);
        Ponte g;
        if (desligada) g.open();
        else g.openOn();
        g.clearSounds();
        g.ponte->control(label)->click();
        QCOMPARE(g.sounds(), std::vector<int>{som});
        QVERIFY(g.probe(janela.toLatin1().constData())->Visible());
        // These windows lie over the bridge: unlike the crew and repair screens, they do not hide
        // it.
        QVERIFY(g.ponte->Visible());
        // shown again while open: brought to the front unchanged
        g.ponte->control(label)->click();
        // A count of 1 after two clicks shows that the second did not load the window again.
        QCOMPARE(g.probe(janela.toLatin1().constData())->loads, 1);
    }

    // "Saida" unloads every main screen and the bridge, shows the farewell window, saves nothing.
    void saida_data() {
        QTest::addColumn<bool>("comVoo");
        QTest::newRow("after flying") << true;
        QTest::newRow("without the flight screen ever loaded") << false;
    }

    void saida() {
        QFETCH(bool, comVoo);
        Ponte g;
        g.vars.NaEstacao = 1;
        g.openOn();
        // Loaded but never shown: the exit has to unload screens that are merely in memory, not
        // just the one in view.
        for (const char* n : {screens::ConstrucaoORX, screens::ReparaNave, screens::GereTripulantes})
            g.probe(n)->Load();
        if (comVoo) {
            prontaParaPartir(g);
            g.ponte->LabelAcesso2->click();
            // Puts the flight screen in the state it has after a real flight, hidden but loaded.
            // The bridge then comes back off and is powered on again, as "Saida" is hidden until
            // then.
            g.probe(screens::RotasNavegacao)->Hide();
            g.ponte->Show();
            g.ponte->LabelCodigo->click();
        }
        // Opened before the exit to show that a window over the bridge is not among those
        // unloaded: it must still be visible at the end.
        g.probe(screens::Diario)->Show();
        // Read after all the preparation, so only writes made by the exit itself would change it.
        const uint64_t escritas = g.d().version();
        g.clearSounds();
        g.ponte->LabelAcesso6->click();
        QCOMPARE(g.sounds(), std::vector<int>{30});
        QVERIFY(!g.ponte->isLoaded());
        for (const char* n :
             {screens::RotasNavegacao, screens::ConstrucaoORX, screens::ReparaNave, screens::GereTripulantes})
            QVERIFY2(!g.c().forms().created(n) || !g.probe(n)->isLoaded(), n);
        QVERIFY(g.probe(screens::Despedida)->Visible());
        QVERIFY(g.probe(screens::Diario)->Visible());
        QCOMPARE(g.d().version(), escritas);
        // The exit click does not end the program by itself; the farewell window is still up.
        QVERIFY(!g.c().ended());
    }

    // The pointer over the bridge's own surface starts the ambience again.
    void movimentoLigaAmbiente() {
        Ponte g;
        g.openOn();
        // Switched off by hand, so that the move has something to restart: the timer is already
        // running after opening.
        g.ponte->TimerSomFundo->setEnabled(false);
        QVERIFY(!g.timers.isRunning(g.ponte->TimerSomFundo));
        g.ponte->MouseMove(0, 0, 100, 100);
        QVERIFY(g.timers.isRunning(g.ponte->TimerSomFundo));
        // a running timer is left running: its period is not restarted
        g.timers.advance(30000);
        // The second move comes 30 seconds into the period. With 20 more the step falls due at 50
        // seconds from the first move; a restart here would put it off to 80, and the count below
        // would not rise.
        g.ponte->MouseMove(0, 0, 120, 100);
        const int stops = g.sound.stops;
        g.timers.advance(20000);
        QCOMPARE(g.sound.stops, stops + 1);
    }
};

QTEST_MAIN(EcrasTest)
#include "test_ponte_ecras.moc"
