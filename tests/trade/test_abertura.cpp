// The arrival prompt, the trading screen's load and its market opening: the price tier, the
// growth and the inspections, the activity written, the merchant ships, the animation, the
// module icons and the hover help.
#include "TradeFixture.h"
#include "trade/InstModPC.h"
#include "media/Pictures.h"
#include <QtTest>

using trade_test::Dock;

namespace {

// Serves both as the platform's key in its table and as the name expected on screen; its platform
// number is 1.
const QString kTARSA = QStringLiteral("TARSA");

// Compares pixels through QImage, since QPixmap has no equality operator of its own.
bool sameImage(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

// The staple resources summing to `sum` (the remainder on water).
void staplesSumming(Dock& d, const QString& base, qlonglong sum) {
    // For 101 this gives 20 to each staple and 21 to water, so sums that five does not divide are
    // still met exactly.
    const qlonglong each = sum / 5;
    d.setPlatform(base, {{"Agua", each + sum % 5}, {"Oxigenio", each}, {"Energia", each}, {"Alimentos", each},
                         {"Minerais", each}});
}

}  // namespace

// Every test slot, and so every data row, builds its own Dock: a fresh copy of the database with a
// new game on day 12. Rows one test changes are never seen by another.
class TestAbertura : public QObject {
    Q_OBJECT

private slots:
    // Follows the prompt from hover to entry and dismissal. It stays open while the trading screen
    // is up, and closing it leaves that screen alone.
    void promptEntersAndIgnores() {
        Dock d;
        d.vars.NumPC = 3;
        d.prompt().Show();
        QCOMPARE(d.prompt().Caption(), QStringLiteral("Plataforma Comercial detectada"));
        QCOMPARE(d.prompt().Info->Caption(), QStringLiteral("Plataforma encontrada."));
        d.prompt().OpenBase->hover();
        QCOMPARE(d.prompt().Info->Caption(), QStringLiteral("Acede a Plataforma."));
        QCOMPARE(d.prompt().OpenBase->ForeColor, ui::rgb(255, 0, 0));
        d.prompt().CloseBase->hover();
        QCOMPARE(d.prompt().Info->Caption(), QStringLiteral("Ignorar Plataforma."));
        // Hovering the picture around the two choices is what resets them: the help becomes a
        // single space, not an empty string, and both labels take their resting colour back.
        d.prompt().ImageOpBase->hover();
        QCOMPARE(d.prompt().Info->Caption(), QStringLiteral(" "));
        QCOMPARE(d.prompt().OpenBase->ForeColor, ui::rgb(192, 255, 255));
        QCOMPARE(d.prompt().CloseBase->ForeColor, ui::rgb(192, 255, 255));

        d.prompt().OpenBase->click();
        // Comparing the whole list shows that hovering made no sound and that the click made
        // exactly one.
        QCOMPARE(d.sound.played, std::vector<int>{8});
        QVERIFY(d.b().Visible());
        QVERIFY(d.prompt().Visible());   // the prompt stays open under the market
        // a second "Entra" only brings the open screen forward: its market stays as it is
        d.b().LabelComercial->click();
        // A reload would close the market again, as a fresh load does, so the tab strip still
        // being visible shows that the screen was kept.
        d.prompt().OpenBase->click();
        QVERIFY(d.b().SSTab1->Visible());

        d.prompt().CloseBase->click();
        QVERIFY(!d.prompt().isLoaded());
        QVERIFY(d.b().Visible());
    }

    void loadMapsThePlatformNumber_data() {
        QTest::addColumn<int>("numPC");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("imagem");
        // UTF-16 literals keep the accented name intact. The picture number follows the platform
        // number: 1 expects 1460 and 6 expects 1465.
        const char16_t* nomes[] = {u"TARSA", u"JUPITER", u"SATURNO", u"NEPTUNO", u"PLUTÃO", u"PIRATA"};
        for (int n = 1; n <= 6; ++n) QTest::addRow("%d", n) << n << QString::fromUtf16(nomes[n - 1]) << 1459 + n;
    }
    void loadMapsThePlatformNumber() {
        QFETCH(int, numPC);
        QFETCH(QString, nome);
        QFETCH(int, imagem);
        Dock d;
        // Entering only loads the screen. Prices, growth and inspections wait for the click on the
        // commercial label, so the figures read here are still the stored ones.
        BasesEspaciais& b = d.enter(int16_t(numPC));
        QCOMPARE(d.vars.NomePC, nome);
        QVERIFY(sameImage(b.ImageBase->Picture(), media::picture(imagem)));
        // a closed market: the platform's own figures, lists and staff still hidden
        QCOMPARE(b.DispActBase->Caption(), QString::number(d.platform(nome, "Actividade")));
        QVERIFY(b.DispActBase->Visible() && !b.DispEngenheiros->Visible() && !b.DispAgua->Visible());
        QVERIFY(!b.SSTab1->Visible() && !b.ImageStocks->Visible() && !b.PainelPcShips->Visible());
        QVERIFY(!b.DispNomePC->Visible() && !b.DispBaseActiva->Visible());
        QVERIFY(b.Compra->Visible() && b.Vender->Visible());
        // No good is chosen yet, and the screen marks that with one space rather than an empty
        // string.
        QCOMPARE(b.ArtigoActual, QStringLiteral(" "));
    }

    // The sum is taken before the growth: at 100 the platform still sells at tier 6 although
    // it grows well past 250 in the same opening.
    void tierFromTheStaplesBeforeTheyGrow_data() {
        // The rows sit on both sides of each limit: 100 and 101, 250 and 251, 1000 and 1001, 2500
        // and 2501. Water's price stands for the tier. It does not fall steadily: 1000 expects
        // 1100, below the 2000 of 1001, so no row can be worked out from its neighbours.
        QTest::addColumn<qlonglong>("sum");
        QTest::addColumn<int>("agua");
        QTest::newRow("new game's 375") << 375LL << 2500;
        QTest::newRow("100") << 100LL << 3700;
        QTest::newRow("101") << 101LL << 2700;
        QTest::newRow("250") << 250LL << 2700;
        QTest::newRow("251") << 251LL << 2500;
        QTest::newRow("1000") << 1000LL << 1100;
        QTest::newRow("1001") << 1001LL << 2000;
        QTest::newRow("2500") << 2500LL << 2000;
        QTest::newRow("2501") << 2501LL << 1500;
        QTest::newRow("0: no prices") << 0LL << 0;
    }
    void tierFromTheStaplesBeforeTheyGrow() {
        QFETCH(qlonglong, sum);
        QFETCH(int, agua);
        Dock d;
        // With a sum of 100 each staple holds 20 and grows by 13, making 165 in all. A tier taken
        // after the growth would then give 2700 instead of the expected 3700.
        staplesSumming(d, kTARSA, sum);
        BasesEspaciais& b = d.openMarket(1);
        // The screen keeps the sum from before the growth, although the rows already hold the
        // grown values by now.
        QCOMPARE(b.SomaRecursos, sum);
        // The unit cost belongs to the chosen good, so it can only be read after a choice.
        d.choose("Agua");
        QCOMPARE(b.CustoUnitario, agua);
        // the growth of the opening: day 12 and TARSA's one deposit module
        QCOMPARE(d.platform(kTARSA, "Oxigenio"), sum / 5 + 13);
    }

    // Each staple grows by the day plus the deposit modules: 38 + 12 + 0 = 50, or 20 + 29 + 3 =
    // 52. An active platform needs 10 engineers, 2 scientists, 5 repairers and 50 of each staple
    // after that growth. The staff rows fall one short in a single count and hold 500 of each
    // staple, so nothing else can fail them.
    void inspections_data() {
        QTest::addColumn<int>("engenheiros");
        QTest::addColumn<int>("cientistas");
        QTest::addColumn<int>("reparadores");
        QTest::addColumn<int>("recurso");
        QTest::addColumn<int>("dia");
        QTest::addColumn<int>("depositos");
        QTest::addColumn<int>("crescido");
        QTest::addColumn<bool>("activa");
        QTest::newRow("every minimum just met") << 10 << 2 << 5 << 38 << 12 << 0 << 50 << true;
        QTest::newRow("9 engineers") << 9 << 2 << 5 << 500 << 12 << 0 << 512 << false;
        QTest::newRow("1 scientist") << 10 << 1 << 5 << 500 << 12 << 0 << 512 << false;
        QTest::newRow("4 repairers") << 10 << 2 << 4 << 500 << 12 << 0 << 512 << false;
        QTest::newRow("staples one short after growth") << 10 << 2 << 5 << 37 << 12 << 0 << 49 << false;
        QTest::newRow("water 40 on day 12") << 12 << 3 << 6 << 40 << 12 << 0 << 52 << true;
        QTest::newRow("day 29, 3 deposits") << 12 << 3 << 6 << 20 << 29 << 3 << 52 << true;
        QTest::newRow("nothing left: at most 29 + 15") << 12 << 3 << 6 << 0 << 29 << 15 << 44 << false;
    }
    // Opens the market on a prepared platform and checks that the rows, the screen and the stored
    // activity all agree with the inspection's result.
    void inspections() {
        QFETCH(int, engenheiros);
        QFETCH(int, cientistas);
        QFETCH(int, reparadores);
        QFETCH(int, recurso);
        QFETCH(int, dia);
        QFETCH(int, depositos);
        QFETCH(int, crescido);
        QFETCH(bool, activa);
        Dock d;
        d.setStaples(kTARSA, recurso);
        // The activity starts at the opposite of the expected result, 50 where 75 is due and 75
        // where 50 is due. An opening that never wrote the column would therefore fail.
        d.setPlatform(kTARSA, {{"Engenheiros", engenheiros}, {"Cientistas", cientistas}, {"Reparadores", reparadores},
                               {"ModInst_D", depositos}, {"Actividade", activa ? 50 : 75}});
        // The day must be set before the opening, which adds it to the staples.
        d.vars.DiaJogo = dia;
        BasesEspaciais& b = d.openMarket(1);
        for (const char* campo : {"Agua", "Oxigenio", "Energia", "Alimentos", "Minerais"})
            QCOMPARE(d.platform(kTARSA, campo), qlonglong(crescido));
        // The label shows the amount after the growth, the same as the row.
        QCOMPARE(b.DispAgua->Caption(), QString::number(crescido));
        QVERIFY(b.DispAgua->Visible() && b.DispEngenheiros->Visible() && b.DispNegociantes->Visible());
        // The flag is inverted: 0 means active and 1 inactive.
        QCOMPARE(b.PCInactiva, int16_t(activa ? 0 : 1));
        QCOMPARE(d.platform(kTARSA, "Actividade"), qlonglong(activa ? 75 : 50));
        // An inactive platform only takes goods in, so the player loses the buy button but can
        // still sell.
        QCOMPARE(b.Compra->Visible(), activa);
        QVERIFY(b.Vender->Visible());
        QVERIFY(b.SSTab1->Visible() && b.ImageStocks->Visible());
        // Tabs count from 0, so this is the second one, while the list boxes count from 1.
        QCOMPARE(b.SSTab1->Tab(), 1);   // "Recursos" in front
        const QString aviso = QStringLiteral(
            "Nesta Plataforma só são permitidas compras; por se encontrar com niveis de laboração reduzidos.");
        QCOMPARE(b.TextLegenda2->Caption(), activa ? QString() : aviso);
        d.choose("Agua");
        // These two labels were hidden at the load; they are checked here once a good has been
        // chosen.
        QVERIFY(b.DispNomePC->Visible() && b.DispBaseActiva->Visible());
        QCOMPARE(b.DispNomePC->Caption(), kTARSA);
        QCOMPARE(b.DispBaseActiva->Caption(),
                 activa ? QStringLiteral("Plataforma  Activa") : QStringLiteral("Plataforma Inactiva"));
        // the opening happens once a visit
        b.LabelComercial->click();
        // Another growth would have added the day and the deposits again, so an unchanged amount
        // shows that the second click did nothing to the rows.
        QCOMPARE(d.platform(kTARSA, "Agua"), qlonglong(crescido));
    }

    // A much-visited platform: the sum is wide and the growth stops at the columns' top.
    void growthStaysWithinTheColumns() {
        // Five times 32760 is 163800, far beyond 16 bits, so the sum has to be held in a wider
        // type. Each staple would grow to 32760 + 13 = 32773 and is held at 32767.
        Dock d;
        d.setStaples(kTARSA, 32760);
        BasesEspaciais& b = d.openMarket(1);
        QCOMPARE(b.SomaRecursos, 163800LL);
        QCOMPARE(d.platform(kTARSA, "Minerais"), 32767LL);
        QCOMPARE(b.PCInactiva, int16_t(0));
        d.choose("Agua");
        QCOMPARE(b.CustoUnitario, 1500);   // tier 1, not a market without prices
    }

    // Buying robots until 9 engineers are left changes nothing this visit; the next opening
    // finds the platform inactive.
    void theNextVisitSeesWhatThisOneLeft() {
        // The inspection belongs to the opening and is not repeated after a trade. Taking 3
        // engineers leaves 9, one below the minimum, yet buying stays possible until the platform
        // is entered and opened again.
        Dock d;
        d.setReserves(60);   // room in the hold for robots
        BasesEspaciais& b = d.openMarket(1);
        d.choose("Engenheiros");
        d.buy(3);
        QCOMPARE(d.platform(kTARSA, "Engenheiros"), 9LL);
        QVERIFY(b.Compra->Visible());
        b.Sair->click();
        // An unloaded window is destroyed later by deferred deletion, so the old reference can
        // still be asked here. From now on the test fetches the screen anew through the fixture.
        QVERIFY(!b.isLoaded());
        QVERIFY(d.prompt().Visible());
        // Read after the first visit, so it already holds that visit's growth. The 13 expected
        // further down is the second opening's alone: day 12 plus one deposit module.
        const qlonglong agua = d.platform(kTARSA, "Agua");
        d.prompt().OpenBase->click();
        // Entering again starts from a closed market with no good chosen; nothing of the former
        // visit's display carries over.
        QVERIFY(d.b().isLoaded() && !d.b().SSTab1->Visible());
        QCOMPARE(d.b().ArtigoActual, QStringLiteral(" "));
        d.b().LabelComercial->click();
        QCOMPARE(d.platform(kTARSA, "Agua"), agua + 13);   // grown a second time the same day
        QCOMPARE(d.b().PCInactiva, int16_t(1));
        QVERIFY(!d.b().Compra->Visible());
        QCOMPARE(d.platform(kTARSA, "Actividade"), 50LL);
    }

    // Having ships and having a picture for their number are separate matters. Five ships show the
    // panel but keep its own picture, while one, six and ten each bring a numbered one.
    void merchantShips_data() {
        QTest::addColumn<int>("navios");
        QTest::addColumn<bool>("painel");
        QTest::addColumn<int>("imagem");   // 0: the panel's own picture
        QTest::newRow("none") << 0 << false << 0;
        QTest::newRow("one") << 1 << true << 1466;
        QTest::newRow("six") << 6 << true << 1468;
        QTest::newRow("ten") << 10 << true << 1470;
        QTest::newRow("five: no picture of its own") << 5 << true << 0;
    }
    void merchantShips() {
        QFETCH(int, navios);
        QFETCH(bool, painel);
        QFETCH(int, imagem);
        Dock d;
        d.setPlatform(kTARSA, {{"Negociantes", navios}});
        BasesEspaciais& b = d.openMarket(1);
        QCOMPARE(b.PainelPcShips->Visible(), painel);
        // A 0 in the data selects the panel's own picture, which is also expected when there are
        // no ships and the panel is hidden.
        const QPixmap esperada =
            imagem ? media::picture(imagem) : media::namedPicture(QStringLiteral("BasesEspaciais/ImagePcShips"));
        QVERIFY(sameImage(b.ImagePcShips->Picture(), esperada));
        // every list click shows the ships again, and hides the panel when none are left
        d.setPlatform(kTARSA, {{"Negociantes", 0}});
        d.choose("Livros");
        QVERIFY(!b.PainelPcShips->Visible());
    }

    // An opening that cannot be stored changes nothing and leaves the market closed.
    void anOpeningThatCannotBeStored() {
        // The failing trigger is set after the screen has loaded, so the opening is what runs into
        // it.
        Dock d;
        BasesEspaciais& b = d.enter(1);
        d.writesFail("Plataformas");
        b.LabelComercial->click();
        // 75 is the new game's amount, a fifth of 375. Had the growth been kept, it would read 88.
        QCOMPARE(d.platform(kTARSA, "Agua"), 75LL);
        QVERIFY(!b.SSTab1->Visible() && !b.DispAgua->Visible());
        QCOMPARE(b.TextObs->Text(), QStringLiteral("Área Comercial indisponivel. Tente de novo."));
        // The label keeps its click handler, so the player can try again as the message says.
        QVERIFY(b.LabelComercial->Click);
    }

    // The strip has nine cells, 0 to 8, and starts at cell 2. Nine ticks of 850 pass through 8 and
    // 0 and come back to 2, which is why the tick after the choice of a good expects 3.
    void animationRunsWhileTheScreenIsLoaded() {
        Dock d;
        BasesEspaciais& b = d.enter(1);
        QCOMPARE(d.timers.intervalOf(b.TimerAnimaPC), 850);
        QVERIFY(sameImage(b.PicTab->Picture(), b.PictureClip1.GraphicCell(2)));
        for (int cell : {3, 4, 5, 6, 7, 8, 0, 1, 2}) {
            d.timers.advance(850);
            QCOMPARE(b.CelulaAnima, int16_t(cell));
            QVERIFY(sameImage(b.PicTab->Picture(), b.PictureClip1.GraphicCell(cell)));
        }
        // choosing a good hides the view for good; the strip keeps turning under it
        b.LabelComercial->click();
        d.choose("Agua");
        QVERIFY(!b.picBase->Visible());
        d.timers.advance(850);
        QCOMPARE(b.CelulaAnima, int16_t(3));
    }

    // Hovering an icon shows how many modules are installed out of how many are possible; clicking
    // it opens the installation window for that kind.
    void moduleIcons() {
        Dock d;
        d.setPlatform(kTARSA, {{"ModInst_H", 3}});
        BasesEspaciais& b = d.enter(1);
        // A leftover text is planted so that the hover can be seen to clear the other legend.
        b.TextLegenda->setCaption(QStringLiteral("x"));
        b.Habitat->hover();
        QCOMPARE(b.TextLegenda4->Caption(), QStringLiteral("Habitat 3 /20"));
        QCOMPARE(b.TextLegenda4->Left(), 120.0);
        QCOMPARE(b.TextLegenda4->Top(), 8355.0);
        QCOMPARE(b.TextLegenda->Caption(), QString());
        const std::pair<ui::Image*, const char*> outros[] = {{b.Geradores, "Geradores 1 /2"},
                                                            {b.Escudos, "Escudos 1 /4"},
                                                            {b.Depositos, "Depositos 1 /15"},
                                                            {b.Engenharia, "Engenharia 1 /1"},
                                                            {b.Robotica, "Robotica 1 /10"}};
        for (const auto& [icone, legenda] : outros) {
            icone->hover();
            QCOMPARE(b.TextLegenda4->Caption(), QString::fromLatin1(legenda));
            // The legend moves with the icon and has to appear lower than the icon's top edge.
            QVERIFY(b.TextLegenda4->Top() > icone->Top());
        }
        b.FotoGestor->hover();
        QCOMPARE(b.TextLegenda4->Caption(), QStringLiteral("Gestor"));
        QCOMPARE(b.TextLegenda4->Left(), 10300.0);
        QCOMPARE(b.TextLegenda4->Top(), 135.0);

        // each icon opens the installation window with its own package
        auto& inst = d.form<InstModPC>(screens::InstModPC);
        // The package number is not the icons' order on the screen, so each pair is spelled out.
        const std::pair<ui::Image*, int> tipos[] = {{b.Engenharia, 1}, {b.Robotica, 2}, {b.Geradores, 3},
                                                   {b.Habitat, 4},    {b.Escudos, 5},  {b.Depositos, 6}};
        for (const auto& [icone, tipo] : tipos) {
            // Sounds pile up over the whole game, so the list is emptied to leave just this
            // click's.
            d.sound.played.clear();
            icone->click();
            QCOMPARE(d.sound.played, std::vector<int>{8});
            QVERIFY(inst.Visible());
            QCOMPARE(inst.Pack1->Tag, QStringLiteral("Pacote%1").arg(tipo));
            QCOMPARE(d.vars.TipoModuloPC, int16_t(0));  // taken by the window's load
            // open, it only comes forward: another icon changes neither the kind nor the package
            b.Geradores->click();
            // The click still stores kind 3, but only a load takes it and sets it back to 0. The
            // open window therefore keeps its own package.
            QCOMPARE(d.vars.TipoModuloPC, int16_t(3));
            QCOMPARE(inst.Pack1->Tag, QStringLiteral("Pacote%1").arg(tipo));
            // Unloading makes the next icon's click load the window again and read its new kind;
            // otherwise it would only come forward with the old package.
            inst.Unload();
        }
    }

    // Each row names a control, the label that receives its help and the text. The control's name
    // also serves as the row's name in the test log.
    void hoverHelp_data() {
        QTest::addColumn<QString>("controlo");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("texto");
        const char* rows[][3] = {
            {"LabelDadosGerais", "TextLegenda",
             "A Base necessita manter determinados niveis de funcionamento para estar operacional"},
            {"LabelOperacionais", "TextLegenda",
             "A Base necessita de [10]Engenheiros [5]Reparadores [2]Cientistas para estar activa"},
            {"LabelBaseRecursos", "TextLegenda2",
             "Recursos basicos necessários ao funcionamento da plataforma [50u.] de cada um dos elementos é o "
             "valor minimo requerido."},
            {"LabelIntBase", "TextLegenda3", "Nivel de manutenção da plataforma."},
            {"LabelActBase", "TextLegenda3", "Nivel de actividade da plataforma."},
            {"LabelDefBase", "TextLegenda3", "Niveis de Defesa da plataforma."},
            {"LabelMoralBase", "TextLegenda3", "Moral existente na plataforma."},
            {"LabelRobotEng", "TextLegenda3", "Nº total de Engenheiros presentes na plataforma."},
            {"LabelRobotCientista", "TextLegenda3", "Nº total de Cientistas presentes na plataforma."},
            {"LabelRobotReparador", "TextLegenda3", "Nº total de Reparadores presentes na plataforma."},
            {"LabelAstronautas", "TextLegenda3", "Nº total de Astronautas presentes na plataforma."},
            {"LabelNegociantes", "TextLegenda3", "Nº total de Negociantes presentes na plataforma."},
            {"LabelComercial", "TextObs", "[Activar] Área Comercial na Estação"},
            {"SSTab1", "TextObs", "[Zona Comercial]"},
            {"ListArea1", "TextObs", "[Zona Comercial] Operacionais na Estação"},
            {"ListArea2", "TextObs", "[Zona Comercial] Recursos na Estação."},
            {"ListArea3", "TextObs", "[Zona Comercial] Elementos para efectuar o Suporte técnico a Estações "},
            {"ListArea4", "TextObs", "[Zona Comercial] Artigos de lazer."},
            {"ListArea5", "TextObs", "[Zona Comercial] Artigos diversos."},
            {"LabelStockDisp", "TextObs", "Stocks existentes na Plataforma"},
            {"LabelStock2Disp", "TextObs", "Numero Total de Artigos na Nave / Capacidade de Transporte."},
            {"LabelValCompra", "TextObs",
             "Valor de Venda dos artigos da Plataforma Comercial. Preços indicados por unidade"},
            {"LabelValVenda", "TextObs",
             "Valor de Compra dos artigos da Plataforma Comercial. Preços indicados por unidade"},
            {"Compra", "TextObs", "Compra de Artigos á Plataforma . Preços indicados por unidade"},
            {"Vender", "TextObs", "Venda de Artigos á Plataforma. Preços indicados por unidade."},
        };
        // The help texts hold accented letters and are read as UTF-8; the names are plain ASCII,
        // so Latin-1 is enough for them.
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]) << QString::fromUtf8(r[2]);
    }
    void hoverHelp() {
        QFETCH(QString, controlo);
        QFETCH(QString, legenda);
        QFETCH(QString, texto);
        Dock d;
        BasesEspaciais& b = d.enter(1);
        // All four legends start with a text, so one that the hover fails to clear shows up.
        for (ui::Label* l : {b.TextLegenda, b.TextLegenda2, b.TextLegenda3, b.TextLegenda4})
            l->setCaption(QStringLiteral("antes"));
        b.control(controlo)->hover();
        // Help that goes to the observation box is checked there alone; what the four legends then
        // hold is left open.
        if (legenda == QLatin1String("TextObs")) {
            QCOMPARE(b.TextObs->Text(), texto);
            return;
        }
        // Of the four legends just the named one may hold text: a new help replaces whatever
        // another legend was showing.
        for (ui::Label* l : {b.TextLegenda, b.TextLegenda2, b.TextLegenda3, b.TextLegenda4})
            QCOMPARE(l->Caption(), l->Name == legenda ? texto : QString());
    }

    // The label lights up under the pointer and goes back to its resting colour when the pointer
    // reaches either background picture. The second one is also seen to clear a legend.
    void commercialLabelColours() {
        Dock d;
        BasesEspaciais& b = d.enter(1);
        b.LabelComercial->hover();
        QCOMPARE(b.LabelComercial->ForeColor, ui::rgb(255, 192, 192));
        b.Pic2Base->hover();
        QCOMPARE(b.LabelComercial->ForeColor, ui::rgb(192, 255, 192));
        b.LabelComercial->hover();
        b.TextLegenda3->setCaption(QStringLiteral("x"));
        b.ImageBase->hover();
        QCOMPARE(b.LabelComercial->ForeColor, ui::rgb(192, 255, 192));
        QCOMPARE(b.TextLegenda3->Caption(), QString());
        // once opened, the label takes no hover
        b.LabelComercial->click();
        // Emptied first, because a hover that still worked would write the label's help here.
        b.TextObs->setText(QString());
        b.LabelComercial->hover();
        QCOMPARE(b.TextObs->Text(), QString());
    }

    void exits() {
        trade_test::registerProbe(screens::DispDadosGerais);
        trade_test::registerProbe(screens::DispFichaCmd);
        Dock d;
        BasesEspaciais& b = d.enter(1);
        // Entering has already played the prompt's sound; without this the list would hold four
        // entries instead of one for each button.
        d.sound.played.clear();
        b.VerStkNave->click();
        QVERIFY(d.c().forms().find(screens::DispDadosGerais)->Visible());
        b.BotCmd->click();
        QVERIFY(d.c().forms().find(screens::DispFichaCmd)->Visible());
        b.Sair->click();
        QCOMPARE(d.sound.played, (std::vector<int>{8, 8, 8}));
        QVERIFY(!b.isLoaded());
        // The prompt was never closed, so leaving the trading screen brings the player back to it.
        QVERIFY(d.prompt().Visible());
    }
};

// Supplies main and runs the private slots, pairing a test with the slot of the same name ending
// in _data. The moc include after it is needed because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(TestAbertura)
#include "test_abertura.moc"
