// The bridge's ambience every 50 seconds (astral picture and sound, background, energy text,
// the five animations by energy band), the animations' frames and the mouse-over help.
#include "PonteFixture.h"
#include <QtTest>
#include <cmath>

using namespace ponte_test;

namespace {

// The texts follow the rounded energy: 75 and above operational, 50 to 74 insufficient, 40 to 49
// reduced, 30 to 39 minimal, 0 to 29 collapse. The rows of bandas_data() test both sides of each
// limit.
const QString kOperacional = "Suporte Energético Operacional - Sistemas Ligados.";
const QString kInsuficientes = "Recursos Energéticos Insuficientes.";
const QString kReduzidos = "Recursos Energéticos Reduzidos.";
const QString kMinimos = "Recursos Energéticos Minimos.";
const QString kColapso = "Colapso Energético Iminente.";

// Kept in the same order as alvos(), because efeitos() pairs the two lists by index.
std::vector<ui::Timer*> timers(PonteComando& p) {
    return {p.TimerEfeitoV1, p.TimerEfeitoV2, p.TimerEfeitoV3, p.TimerEfeitoV4, p.TimerEfeitoV5};
}

// The images each effect draws into. Effect 2 has three and effect 4 has two, so one timer can
// answer for several images.
std::vector<std::vector<ui::Image*>> alvos(PonteComando& p) {
    return {{p.ImgVisual1},
            {p.Img2Visual1[0], p.Img2Visual1[1], p.Img2Visual1[2]},
            {p.Img3Visual1},
            {p.Img4Visual1[0], p.Img4Visual1[1]},
            {p.Img5Visual1}};
}

// "11101": which of the five effects run, their targets shown with them.
QString efeitos(Ponte& g) {
    QString s;
    const auto t = timers(*g.ponte);
    const auto a5 = alvos(*g.ponte);
    for (int i = 0; i < 5; ++i) {
        const bool corre = g.timers.isRunning(t[i]);
        // Each target must be visible exactly when its timer runs. On a mismatch the message
        // replaces the five digits, so the caller's comparison fails and its output names the
        // effect.
        for (ui::Image* a : a5[i])
            if (a->isVisibleTo(g.ponte->window()) != corre) return QStringLiteral("target %1 out of step").arg(i + 1);
        s += corre ? '1' : '0';
    }
    return s;
}

// The draw that gives astral picture n.
double sorteio(int n) { return (n - 1 + 0.5) / 44.0; }

// Energy and draw are both set before the timer fires, since the step uses them. The default draw
// of 0.0 falls in the share of picture 1, which is silent, so a step without a chosen draw adds no
// sound.
void passo(Ponte& g, double energia, double r = 0.0) {
    g.vars.NivelEnergia = energia;
    g.random.push({r});
    g.timers.fire(g.ponte->TimerSomFundo);
}

}  // namespace

class AmbienteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerProbes(); }

    void bandas_data() {
        QTest::addColumn<double>("primeira");   // energy of an earlier step; NaN for none
        QTest::addColumn<double>("energia");
        QTest::addColumn<int>("bitmap");        // 0: as the window was designed
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ligados");
        // NaN marks "no earlier step" because 0 and the negative numbers are real energies in this
        // table. It never equals itself, hence the isnan() test in bandas().
        const double nenhum = std::nan("");
        QTest::newRow("100") << nenhum << 100.0 << 1010 << kOperacional << "11111";
        QTest::newRow("75") << nenhum << 75.0 << 1010 << kOperacional << "11111";
        QTest::newRow("74.6 rounds to 75") << nenhum << 74.6 << 1010 << kOperacional << "11111";
        // An exact half goes to the even neighbour: 74.5 becomes 74 and falls in the lower band.
        // Rounding halves upwards would give 75 and break this row.
        QTest::newRow("74.5 rounds to 74") << nenhum << 74.5 << 1011 << kInsuficientes << "00000";
        // On a first step below 75 no effect starts. Compare "100 then 74", where the same energy
        // leaves four running: the lower bands only switch effects off, so the result depends on
        // the step before.
        QTest::newRow("74 on the first step") << nenhum << 74.0 << 1011 << kInsuficientes << "00000";
        QTest::newRow("50") << nenhum << 50.0 << 1011 << kInsuficientes << "00000";
        QTest::newRow("49") << nenhum << 49.0 << 1011 << kReduzidos << "00000";
        QTest::newRow("40") << nenhum << 40.0 << 1011 << kReduzidos << "00000";
        QTest::newRow("39") << nenhum << 39.0 << 1011 << kMinimos << "00000";
        QTest::newRow("30") << nenhum << 30.0 << 1011 << kMinimos << "00000";
        QTest::newRow("29") << nenhum << 29.0 << 1011 << kColapso << "00000";
        // The sign is judged after rounding: -0.4 counts as 0 and gets the collapse text, while -1
        // in the next row is left out of the bands.
        QTest::newRow("-0.4 rounds to 0") << nenhum << -0.4 << 1011 << kColapso << "00000";
        QTest::newRow("below 0 changes nothing") << nenhum << -1.0 << 0 << "Sistema Activo" << "00000";
        QTest::newRow("100 then 80") << 100.0 << 80.0 << 1010 << kOperacional << "11111";
        // From here energy falls after a full start, and each lower band takes one more effect
        // away: at 74 effect 4 stops, at 45 effect 3 too, at 35 effect 2 too, and at 20 the last
        // two.
        QTest::newRow("100 then 74") << 100.0 << 74.0 << 1011 << kInsuficientes << "11101";
        QTest::newRow("100 then 45") << 100.0 << 45.0 << 1011 << kReduzidos << "11001";
        QTest::newRow("100 then 35") << 100.0 << 35.0 << 1011 << kMinimos << "10001";
        QTest::newRow("100 then 20") << 100.0 << 20.0 << 1011 << kColapso << "00000";
        // A negative energy keeps what the previous step left, whichever band that was: all on
        // after 100 here, all off after 29 in the next row.
        QTest::newRow("100 then -1") << 100.0 << -1.0 << 1010 << kOperacional << "11111";
        QTest::newRow("29 then -1") << 29.0 << -1.0 << 1011 << kColapso << "00000";
    }

    void bandas() {
        QFETCH(double, primeira);
        QFETCH(double, energia);
        QFETCH(int, bitmap);
        QFETCH(QString, texto);
        QFETCH(QString, ligados);
        Ponte g;
        g.openOn();
        // Taken after power-on and before any step, so it is the background to expect when a step
        // must change nothing.
        const QImage desenho = fundo(*g.ponte);
        if (!std::isnan(primeira)) passo(g, primeira);
        passo(g, energia);
        QCOMPARE(g.report(), texto);
        QCOMPARE(efeitos(g), ligados);
        if (bitmap) QVERIFY(fundo(*g.ponte) == fundoEsperado(*g.ponte, bitmap));
        else QVERIFY(fundo(*g.ponte) == desenho);
        // The astral picture does not depend on the band: it appears even on the row whose energy
        // is negative.
        QVERIFY(g.ponte->PainelAstral->Visible());
    }

    void sorteios_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("som");   // 0: silent
        // Odd pictures are silent and even ones have a sound. The sound cannot be worked out from
        // n: 34 and 40 share 1391, and 36 has a lower number than 2.
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 1359;
        QTest::newRow("33") << 33 << 0;
        QTest::newRow("34") << 34 << 1391;
        QTest::newRow("36") << 36 << 1358;
        QTest::newRow("38") << 38 << 1360;
        QTest::newRow("40") << 40 << 1391;
        QTest::newRow("42") << 42 << 1382;
        QTest::newRow("43") << 43 << 0;
        QTest::newRow("44") << 44 << 1376;
    }

    // Each step stops what plays, shows picture 1313 + n and plays its sound when n is even.
    void sorteios() {
        QFETCH(int, n);
        QFETCH(int, som);
        Ponte g;
        g.open();
        // A marker that is none of the sounds in the table. A silent picture must leave it at 7, a
        // sounding one must replace it.
        g.vars.SomActual = 7;
        // Stops are counted from here, so whatever opening the window did does not matter.
        const int stops = g.sound.stops;
        g.clearSounds();
        // sorteio() aims at the middle of the picture's 1/44 share, away from its edges. For n =
        // 36 it gives 35.5 / 44, about 0.807, and the picture expected below is 1313 + 36 = 1349.
        passo(g, 100, sorteio(n));
        // The stop comes on silent pictures too, so a sound from an earlier step does not play on
        // under a new picture.
        QCOMPARE(g.sound.stops, stops + 1);
        QCOMPARE(g.sounds(), som ? std::vector<int>{som} : std::vector<int>{});
        QCOMPARE(g.vars.SomActual, int16_t(som ? som : 7));
        QVERIFY(mesmaImagem(g.ponte->ImagensAstrais->Picture(), 1313 + n));
        QVERIFY(g.ponte->PainelAstral->Visible());
    }

    // The first step comes 50 seconds after the load, whether the bridge is on or not.
    void periodo() {
        Ponte g;
        g.open();
        // Both draws are queued beforehand because advance() lets the timer fall due by itself,
        // without passo() to supply one for each step.
        g.random.push({sorteio(1), sorteio(2)});
        g.timers.advance(49999);
        QVERIFY(!g.ponte->PainelAstral->Visible());
        QCOMPARE(g.sound.stops, 0);
        g.timers.advance(1);
        QVERIFY(g.ponte->PainelAstral->Visible());
        QCOMPARE(g.sound.stops, 1);
        // The dark cover is still up, so this step ran with the bridge off: open() was used here,
        // not openOn().
        QVERIFY(g.ponte->FundoPonte->Visible());
        g.timers.advance(50000);
        QCOMPARE(g.sound.stops, 2);
        // Only the second step sounds: picture 1 is silent and picture 2 plays 1359. This also
        // shows that the draws are used in the order queued.
        QCOMPARE(g.sounds(), std::vector<int>{1359});
    }

    void animacoes() {
        Ponte g;
        g.openOn();
        // Energy 100 sets all five effects running, so the timers fired below belong to live
        // animations.
        passo(g, 100);
        PonteComando& p = *g.ponte;
        QCOMPARE(p.TimerEfeitoV1->Interval(), 250);
        QCOMPARE(p.TimerEfeitoV4->Interval(), 250);
        QCOMPARE(p.TimerEfeitoV5->Interval(), 600);
        const std::array<ui::Image*, 4> v1{p.ImgVisual2, p.ImgVisual3, p.ImgVisual4, p.ImgVisual5};
        const std::array<ui::Image*, 4> v2{p.Img2Visual2, p.Img2Visual3, p.Img2Visual4, p.Img2Visual5};
        const std::array<ui::Image*, 4> v4{p.Img4Visual2, p.Img4Visual3, p.Img4Visual4, p.Img4Visual5};
        // Six ticks take the four-frame effects past their end: ticks 4 and 5 must show frames 0
        // and 1 again, while effect 5 is still on its first round at 904 and 905.
        for (int tick = 0; tick < 6; ++tick) {
            const int f = tick % 4;
            g.timers.fire(p.TimerEfeitoV1);
            g.timers.fire(p.TimerEfeitoV2);
            g.timers.fire(p.TimerEfeitoV4);
            g.timers.fire(p.TimerEfeitoV5);
            // Equal cache keys mean that both pictures share the same pixmap data, so this checks
            // which frame image was put on show without comparing pixels.
            QCOMPARE(p.ImgVisual1->Picture().cacheKey(), v1[f]->Picture().cacheKey());
            QCOMPARE(p.Img2Visual1[0]->Picture().cacheKey(), v2[f]->Picture().cacheKey());
            QCOMPARE(p.Img2Visual1[2]->Picture().cacheKey(), v2[f]->Picture().cacheKey());
            // The middle image runs backwards against its two neighbours. On tick 0 they show
            // index 0 and it shows index 3; on tick 1 they show 1 and it shows 2.
            QCOMPARE(p.Img2Visual1[1]->Picture().cacheKey(), v2[3 - f]->Picture().cacheKey());
            QCOMPARE(p.Img4Visual1[0]->Picture().cacheKey(), v4[f]->Picture().cacheKey());
            QCOMPARE(p.Img4Visual1[1]->Picture().cacheKey(), v4[3 - f]->Picture().cacheKey());
            QVERIFY(mesmaImagem(p.Img5Visual1->Picture(), 900 + tick));
        }
        // Ticks 6 to 9 bring pictures 906 to 909, and tick 10, the eleventh, starts the round
        // again at 900.
        for (int tick = 6; tick < 11; ++tick) g.timers.fire(p.TimerEfeitoV5);
        QVERIFY(mesmaImagem(p.Img5Visual1->Picture(), 900));  // ten frames, then round again
        // frame images are never shown themselves
        for (ui::Image* f : v1) QVERIFY(!f->isVisibleTo(p.window()));
        // the counters start again with each load
        p.Unload();
        g.open();
        // The reload leaves the bridge off, so it is powered on again by hand before the step that
        // starts the effects.
        g.ponte->LabelCodigo->click();
        passo(g, 100);
        g.timers.fire(g.ponte->TimerEfeitoV3);
        QCOMPARE(g.ponte->Img3Visual1->Picture().cacheKey(), g.ponte->Img3Visual2->Picture().cacheKey());
        g.timers.fire(g.ponte->TimerEfeitoV5);
        // Effect 5 had ticked eleven times before the unload. A counter kept across the load would
        // give 901 here.
        QVERIFY(mesmaImagem(g.ponte->Img5Visual1->Picture(), 900));
    }

    void ajudaComandos_data() {
        // Order of the colours: Codigo ActivaCPU Verifica ActivaMedicina Lab Stk Art Cmd Acesso2..6.
        // K black, W white, Y yellow, R red, B light blue, G kept (as painted before the hover).
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("cores");
        // Read the string by position against the order above: the K is LabelCodigo itself, the Y
        // is LabelActivaCPU, and the other eleven labels turn white.
        QTest::newRow("Sistema") << "LabelCodigo" << "Activa ou [Reactiva] o Sistema da Ponte de Comando na Nave "
                                 << "KYWWWWWWWWWWW";
        // The processor's own label turns red where most others turn black, and the stock,
        // artefact and commander labels keep their colour.
        QTest::newRow("CPU1") << "LabelActivaCPU" << "Processador Central" << "WRWWWGGGWWWWW";
        // This hover paints widest: light blue on the labels above the access column and black on
        // the five access labels. LabelArt alone is left as it was.
        QTest::newRow("CPUs") << "LabelVerifica"
                              << "Activação dos restantes CPUs, após activação e analise do Processador Central"
                              << "BYRBBBGBKKKKK";
        QTest::newRow("Medicina") << "LabelActivaMedicina" << "Activa Bloco Medico" << "WYWKWWWWWWWWW";
        QTest::newRow("Laboratorio.") << "LabelLab"
                                      << "Activa Laboratório [Componentes de alta tecnologia para pesquisas]"
                                      << "WYWWKWWWWWWWW";
        // The next three rows leave LabelActivaMedicina alone, so its colour depends on what was
        // hovered before. ajudaEmSequencia() follows that through.
        QTest::newRow("STK") << "LabelStk" << "Visualiza Stocks" << "WYWGWKWWWWWWW";
        QTest::newRow("ART") << "LabelArt" << "Visualiza Artefactos" << "WYWGWWKWWWWWW";
        QTest::newRow("CMD") << "LabelCmd" << "Visualiza Ficha do Comandante" << "WYWGWWWKWWWWW";
        QTest::newRow(" 2") << "LabelAcesso2" << "Rotas de Navegação" << "WYWWWWWWRWWWW";
        QTest::newRow("ORX") << "LabelAcesso3" << "Desenvolvimento Construção e Gestão - [ORX]" << "WYWWWWWWWRWWW";
        QTest::newRow("3") << "LabelAcesso4" << "Gestão da Tripulação" << "WYWWWWWWWWRWW";
        QTest::newRow("4") << "LabelAcesso5" << "Reparação da Nave" << "WYWWWWWWWWWRW";
        QTest::newRow("Saida") << "LabelAcesso6" << "Nave/Sistemas Inactivos - SAIDA" << "WYWWWGGGKKKKR";
    }

    void ajudaComandos() {
        QFETCH(QString, label);
        QFETCH(QString, texto);
        QFETCH(QString, cores);
        Ponte g;
        g.openOn();
        const QStringList nomes = {"LabelCodigo", "LabelActivaCPU", "LabelVerifica", "LabelActivaMedicina",
                                   "LabelLab", "LabelStk", "LabelArt", "LabelCmd", "LabelAcesso2",
                                   "LabelAcesso3", "LabelAcesso4", "LabelAcesso5", "LabelAcesso6"};
        // Close to black but equal to none of the five painted colours, so a label marked G fails
        // if the hover touches it at all.
        const QColor antes(1, 2, 3);
        for (const QString& n : nomes) g.ponte->control<ui::Label>(n)->setForeColor(antes);
        g.ponte->control(label)->hover();
        QCOMPARE(g.ponte->LabelMensagens->Caption(), texto);
        const QHash<QChar, QColor> cor = {{'K', QColor(0, 0, 0)},       {'W', QColor(255, 255, 255)},
                                          {'Y', QColor(255, 255, 0)},   {'R', QColor(255, 0, 0)},
                                          {'B', QColor(128, 128, 255)}, {'G', antes}};
        // nomes and cores are matched by index, so a label added to one needs its letter at the
        // same place in every row. The label's name is passed along to tell which position failed.
        for (int i = 0; i < nomes.size(); ++i)
            QVERIFY2(g.ponte->control<ui::Label>(nomes[i])->ForeColor == cor[cores[i]], qPrintable(nomes[i]));
        // The single 19 comes from the power-on in openOn(). Hovering adds no sound of its own.
        QVERIFY(g.sounds() == std::vector<int>{19});
    }

    void ajudaEmSequencia() {
        Ponte g;
        g.openOn();
        // The black left by the medical label's own hover survives the move to LabelStk, which
        // does not repaint it. A hover that first reset all labels would fail here.
        g.ponte->LabelActivaMedicina->hover();
        g.ponte->LabelStk->hover();
        QCOMPARE(g.ponte->LabelActivaMedicina->ForeColor, QColor(0, 0, 0));
        g.ponte->LabelArt->hover();
        // The same holds for LabelArt: black from its own hover, then passed over by
        // LabelVerifica, which does paint LabelActivaCPU yellow.
        g.ponte->LabelVerifica->hover();
        QCOMPARE(g.ponte->LabelArt->ForeColor, QColor(0, 0, 0));
        QCOMPARE(g.ponte->LabelActivaCPU->ForeColor, QColor(255, 255, 0));
    }

    void ajudaModulos() {
        Ponte g;
        g.openOn();
        const QStringList linhas = {
            "LabelVerSRM:Sistema Recolha Minerios", "LabelVerDSM:Deposito Suplementar de Minerais",
            "LabelVerIP:Inplemento Propulsor", "LabelVerEPS:Energética Provisão Solar - Deposito",
            "LabelVerMNatureza:Modulo Natureza", "LabelVerMRecriativo:Modulo Recriativo",
            "LabelVerReactores:Reactores", "LabelVerMTreino:Modulo Treino", "LabelVerPS:Paineis Solares",
            "LabelVerMHP:Modulo Hiper Espaço", "LabelVerCpu2:Processador de Navegação",
            "LabelVerCpu3:Processador de Comunicação", "LabelVerIA:Inteligência Artificial",
            "LabelVerLPE:Linha de Produção de Extractores", "LabelVerSV1:Suporte Vida 1",
            "LabelVerSV2:Suporte Vida 2", "LabelVerSV3:Suporte Vida 3", "LabelVerMed:Modulo Médico",
            "LabelVerLab:Laboratorio", "LabelVerLaser:Lasers"};
        // A marker colour, to show after the loop that hovering the modules writes help text but
        // does not repaint this command label.
        g.ponte->LabelStk->setForeColor(QColor(1, 2, 3));
        double topo = 0;
        for (const QString& l : linhas) {
            ui::Label* label = g.ponte->control<ui::Label>(l.section(':', 0, 0));
            QVERIFY2(label, qPrintable(l));
            // The list is in screen order, and each label must lie strictly below the one before,
            // so two labels at the same height fail as well.
            QVERIFY(label->Top() > topo);  // top to bottom
            topo = label->Top();
            label->hover();
            QCOMPARE(g.ponte->LabelMensagens->Caption(), l.section(':', 1));
        }
        QCOMPARE(g.ponte->LabelStk->ForeColor, QColor(1, 2, 3));
        g.ponte->BotDiario->hover();
        QCOMPARE(g.ponte->LabelMensagens->Caption(), QString("Activa Diário de Bordo."));
        g.ponte->BotListaPC->hover();
        QCOMPARE(g.ponte->LabelMensagens->Caption(),
                 QString("Visualização das Plataformas Comerciais para consulta."));
    }

    void globoETeclasPremidas() {
        Ponte g;
        g.openOn();
        // The globe is hidden after power-on, so the test shows it before moving the pointer over
        // it.
        g.ponte->ImageORXglobo->show();
        g.ponte->LabelMensagens->setCaption("antes");
        g.clearSounds();
        // Three moves at x = 0, 10 and 20 give three sounds: each move plays again, with no check
        // that the pointer was already there. The help text stays as it was.
        for (int i = 0; i < 3; ++i) g.ponte->ImageORXglobo->hover(10 * i, 10);
        QCOMPARE(g.sounds(), (std::vector<int>{1400, 1400, 1400}));
        QCOMPARE(g.ponte->LabelMensagens->Caption(), QString("antes"));
        QCOMPARE(g.vars.SomActual, int16_t(1400));
        for (const char* n : {"LabelStk", "LabelLab", "LabelCodigo", "LabelCmd", "LabelArt", "LabelActivaMedicina"}) {
            auto* l = g.ponte->control<ui::Label>(n);
            // The handler is called directly with a left press, so only the colour change of the
            // press is tested, without the click that would follow.
            l->MouseDown(ui::vbLeftButton, 0, 0, 0);
            QVERIFY2(l->ForeColor == QColor(255, 0, 0), n);
        }
        // No press handler is attached to this label, so it could not join the loop above: there
        // would be nothing to call.
        QVERIFY(!g.ponte->LabelActivaCPU->MouseDown);
    }
};

QTEST_MAIN(AmbienteTest)
#include "test_ponte_ambiente.moc"
