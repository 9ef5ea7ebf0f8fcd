// The remote market viewer: its list of five platforms, a view's price level, its own prices,
// the growth and activity it writes to the platform it shows (and to nothing else), the way
// back to the list, and the docked screen keeping its own platform while the viewer is open.
#include "TradeFixture.h"
#include "trade/InstModPC.h"
#include <QtTest>

using trade_test::Dock;

namespace {

const QString kTARSA = QStringLiteral("TARSA");
const QString kJUPITER = QStringLiteral("JUPITER");
const QString kSATURNO = QStringLiteral("SATURNO");
constexpr int kTarsa = 2, kJupiter = 3, kSaturno = 4;  // rows of the platform list

void staplesSumming(Dock& d, const QString& base, qlonglong sum) {
    const qlonglong each = sum / 5;
    d.setPlatform(
        base,
        {{"Agua", each + sum % 5}, {"Oxigenio", each}, {"Energia", each}, {"Alimentos", each}, {"Minerais", each}});
}

qlonglong staples(Dock& d, const QString& base) {
    qlonglong s = 0;
    for (const char* f : {"Agua", "Oxigenio", "Energia", "Alimentos", "Minerais"}) s += d.platform(base, f);
    return s;
}

}  // namespace

class TestVisualizacao : public QObject {
    Q_OBJECT

private slots:
    void theListOffersFivePlatforms() {
        Dock d;
        PClist& v = d.viewer();
        v.Show();
        QCOMPARE(v.Caption(), QStringLiteral("Visualização das Plataformas Comerciais"));
        const QString b13(13, QLatin1Char(' '));
        QStringList linhas;
        for (int i = 0; i < v.ListaPC->ListCount(); ++i) linhas << v.ListaPC->List(i);
        QCOMPARE(linhas, (QStringList{"Selecção de Plataformas", b13, b13 + "Tarsa", b13 + "Jupiter", b13 + "Saturno",
                                      b13 + "Neptuno", b13 + "Plutão"}));
        QVERIFY(!v.window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(v.ListaPC->Visible() && v.PainelOff->Visible() && v.ImageOff->Visible());
        QVERIFY(!v.SSTab1->Visible() && !v.LabelComercial->Visible() && !v.SeleccionaPC->Visible() &&
                !v.AlteraCustos->Visible());

        // the heading and the blank row choose nothing and make no sound
        d.vars.NomePC = QStringLiteral("PIRATA");
        v.ListaPC->clickItem(0);
        v.ListaPC->clickItem(1);
        QVERIFY(!v.LabelComercial->Visible());
        QVERIFY(d.sound.played.empty());
        QCOMPARE(d.vars.NomePC, QStringLiteral("PIRATA"));

        v.ListaPC->clickItem(6);
        QCOMPARE(d.sound.played, std::vector<int>{8});
        QCOMPARE(v.platformKey(), QStringLiteral("PLUTÃO"));
        QCOMPARE(d.vars.NomePC, QStringLiteral("PLUTÃO"));
        QVERIFY(v.LabelComercial->Visible() && v.LabelComercial->Enabled());
        QCOMPARE(v.LabelComercial->Caption(), QStringLiteral("Visualiza a Plataforma"));
    }

    // A view's tier is chosen from the staples before they grow; every caption ends in a blank.
    void priceLevelAtEachBoundary_data() {
        QTest::addColumn<int>("soma");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("80") << 80 << "Preços Elevados ";
        QTest::newRow("100") << 100 << "Preços Elevados ";
        QTest::newRow("101") << 101 << "Preços Altos ";
        QTest::newRow("375") << 375 << "Preços Acima da Média ";
        QTest::newRow("1000") << 1000 << "Preços Médios ";
        QTest::newRow("1001") << 1001 << "Preços Abaixo da Média ";
        QTest::newRow("2500") << 2500 << "Preços Abaixo da Média ";
        QTest::newRow("2501") << 2501 << "Preços Baixos ";
    }
    void priceLevelAtEachBoundary() {
        QFETCH(int, soma);
        QFETCH(QString, legenda);
        Dock d;
        staplesSumming(d, kTARSA, soma);
        PClist& v = d.view(kTarsa);
        QVERIFY(v.AlteraCustos->Visible());
        QCOMPARE(v.AlteraCustos->Caption(), legenda);
        QCOMPARE(v.SomaRecursos, qint64(soma));
    }

    // The viewer's own cells, with the docked margins of the platform shown (TARSA: 0.1, 0.2).
    void viewerPrices_data() {
        QTest::addColumn<int>("soma");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("preco");
        QTest::addColumn<int>("venda");
        QTest::addColumn<int>("compra");
        QTest::newRow("tier 6 Modulos") << 80 << "Modulos" << 289000 << 260100 << 346800;
        QTest::newRow("tier 6 Engenharia") << 80 << "Engenharia" << 360000 << 324000 << 432000;
        QTest::newRow("tier 6 Agua, as docked") << 80 << "Agua" << 3700 << 3330 << 4440;
        QTest::newRow("tier 3 Agua") << 800 << "Agua" << 2000 << 1800 << 2400;
        QTest::newRow("tier 3 Software") << 800 << "Software" << 850 << 765 << 1020;
        QTest::newRow("tier 2 Oxigenio") << 2000 << "Oxigenio" << 1200 << 1080 << 1440;
        QTest::newRow("tier 1 Robotica") << 3000 << "Robotica" << 68000 << 61200 << 81600;
        QTest::newRow("tier 4 Escudos") << 375 << "Escudos" << 122000 << 109800 << 146400;
    }
    void viewerPrices() {
        QFETCH(int, soma);
        QFETCH(QString, codigo);
        QFETCH(int, preco);
        QFETCH(int, venda);
        QFETCH(int, compra);
        Dock d;
        staplesSumming(d, kTARSA, soma);
        PClist& v = d.view(kTarsa);
        QVERIFY(v.PainelOff->Visible());
        d.choose(v, codigo.toLatin1().constData());
        QVERIFY(!v.PainelOff->Visible());
        QCOMPARE(v.CustoUnitario, preco);
        QCOMPARE(v.ValorVenda, venda);
        QCOMPARE(v.ValorCompra, compra);
        QCOMPARE(v.DispValVenda->Caption(), QString::number(venda));
        QCOMPARE(v.DispValCompra->Caption(), QString::number(compra));
        // the good's availability is the docked screen's; the viewer's label keeps its own text
        QCOMPARE(v.LabelComercial->Caption(), QStringLiteral("Visualiza a Plataforma"));
        v.hsbRed->setValue(10);
        QCOMPARE(v.DispValVenda->Caption(), QString::number(venda * 10));
    }

    // Each view is a visit: 1 + ModInst_D on every staple, the next view priced from the grown sum.
    void eachViewGrowsThePlatform() {
        Dock d;
        staplesSumming(d, kTARSA, 100);
        d.setPlatform(kTARSA, {{"ModInst_D", 1}});
        PClist& v = d.view(kTarsa);
        QCOMPARE(v.AlteraCustos->Caption(), QStringLiteral("Preços Elevados "));
        QCOMPARE(staples(d, kTARSA), 110LL);
        QCOMPARE(v.DispAgua->Caption(), QString::number(d.platform(kTARSA, "Agua")));

        v.SeleccionaPC->click();
        QVERIFY(v.ListaPC->Visible() && v.PainelOff->Visible() && v.ImageOff->Visible());
        QVERIFY(!v.SSTab1->Visible() && !v.ImageStocks->Visible());
        QVERIFY(v.LabelComercial->Visible() && !v.LabelComercial->Enabled());
        QCOMPARE(v.AlteraCustos->Caption(), QStringLiteral("Preços Elevados "));  // kept while listing

        d.view(kTarsa);
        QCOMPARE(v.AlteraCustos->Caption(), QStringLiteral("Preços Altos "));
        QCOMPARE(staples(d, kTARSA), 120LL);
        // the day of the month plays no part in a view
        d.vars.DiaJogo = 29;
        d.view(kTarsa);
        QCOMPARE(staples(d, kTARSA), 130LL);
    }

    // The verdict and the activity written, and no earlier verdict carried into the next view.
    void activityOfTheViewedPlatform() {
        Dock d;
        d.setPlatform(kTARSA, {{"Engenheiros", 9}});
        PClist& v = d.view(kTarsa);
        QCOMPARE(v.DispBaseActiva->Caption(), QStringLiteral("Plataforma Inactiva"));
        QCOMPARE(v.TextLegenda2->Caption(), QStringLiteral("Nesta Plataforma só são permitidas compras; por se "
                                                           "encontrar com niveis de laboração reduzidos."));
        QCOMPARE(d.platform(kTARSA, "Actividade"), 50LL);
        QCOMPARE(v.SSTab1->Tab(), 0);  // "Operacionais" in front

        d.view(kSaturno);
        QCOMPARE(v.PCInactiva, int16_t(0));
        QCOMPARE(v.DispBaseActiva->Caption(), QStringLiteral("Plataforma  Activa"));
        QCOMPARE(d.platform(kSATURNO, "Actividade"), 75LL);
        QCOMPARE(v.DispNomePC->Caption(), kSATURNO);
        QCOMPARE(d.platform(kTARSA, "Actividade"), 50LL);
    }

    // A view writes the growth and the activity of the platform it shows and nothing else: not
    // the other platforms, the cargo, the money or the reserves.
    void aViewWritesOnlyTheViewedPlatform() {
        Dock d;
        d.setReserves(80);
        const qlonglong verba = d.verba();
        const int agua = d.stock(QStringLiteral("RAgua")), livros = d.stock(QStringLiteral("Livros"));
        const qlonglong tarsa = staples(d, kTARSA), saturno = staples(d, kSATURNO);
        const qlonglong jupiterAntes = staples(d, kJUPITER);
        PClist& v = d.view(kJupiter);
        QCOMPARE(staples(d, kJUPITER), jupiterAntes + 5 * 2);  // ModInst_D 1 in a new game
        QCOMPARE(staples(d, kTARSA), tarsa);
        QCOMPARE(staples(d, kSATURNO), saturno);
        for (const char* codigo : {"Agua", "Livros", "Modulos"}) {
            d.choose(v, codigo);
            v.hsbRed->setValue(200);
        }
        v.Sair->click();
        QVERIFY(!v.isLoaded());
        QCOMPARE(d.verba(), verba);
        QCOMPARE(d.stock(QStringLiteral("RAgua")), agua);
        QCOMPARE(d.stock(QStringLiteral("Livros")), livros);
        QCOMPARE(d.vars.NivelAgua, 80.0);
    }

    // The form stays loaded across views; only "Sair" ends it, and the next showing starts over.
    void sairEndsTheViewer() {
        Dock d;
        PClist& v = d.view(kTarsa);
        d.choose(v, "Agua");
        d.sound.played.clear();
        v.Sair->click();
        QCOMPARE(d.sound.played, std::vector<int>{8});
        QVERIFY(!v.isLoaded());
        v.Show();
        QVERIFY(v.ListaPC->Visible() && !v.LabelComercial->Visible() && !v.AlteraCustos->Visible());
        QCOMPARE(v.CustoUnitario, 0);
        QCOMPARE(v.ArtigoActual, QStringLiteral(" "));
        QVERIFY(v.platformKey().isEmpty());
    }

    // A platform with no staples has no prices: not the last view's, not a price level.
    void aPlatformWithNoStaplesShowsNoPrices() {
        Dock d;
        staplesSumming(d, kSATURNO, 0);
        PClist& v = d.view(kSaturno);
        QCOMPARE(v.AlteraCustos->Caption(), QStringLiteral("Plataforma  Activa"));
        d.choose(v, "Agua");
        QCOMPARE(v.CustoUnitario, 0);

        staplesSumming(d, kTARSA, 800);
        d.view(kTarsa);
        d.choose(v, "Agua");
        QCOMPARE(v.CustoUnitario, 2000);
        staplesSumming(d, kSATURNO, 0);
        d.view(kSaturno);
        QCOMPARE(v.AlteraCustos->Caption(), QStringLiteral("Plataforma  Activa"));
        d.choose(v, "Agua");
        QCOMPARE(v.CustoUnitario, 0);
        QCOMPARE(v.ValorVenda, 0);
        QCOMPARE(v.ValorCompra, 0);
    }

    // While the viewer shows one platform, the docked screen trades and installs at its own.
    void theDockedScreenKeepsItsPlatform() {
        Dock d;
        d.setReserves(10);  // room in the hold
        BasesEspaciais& b = d.openMarket(1);
        const qlonglong tarsaAgua = d.platform(kTARSA, "Agua");
        d.choose("Agua");
        PClist& v = d.view(kJupiter);
        d.choose(v, "Agua");
        QCOMPARE(d.vars.NomePC, kJUPITER);
        const qlonglong jupiterAgua = d.platform(kJUPITER, "Agua");

        d.buy(5);
        QCOMPARE(d.platform(kTARSA, "Agua"), tarsaAgua - 5);
        QCOMPARE(d.platform(kJUPITER, "Agua"), jupiterAgua);
        QCOMPARE(b.DispNomePC->Caption(), kTARSA);
        d.choose("Livros");
        QCOMPARE(b.StockPC, qint16(d.platform(kTARSA, "Livros")));

        // and the installation opened from the dock installs at the dock
        b.Habitat->click();
        auto& inst = d.form<InstModPC>(screens::InstModPC);
        QVERIFY(inst.isLoaded());
        QCOMPARE(inst.platformKey(), kTARSA);
    }

    // A view that cannot be stored changes nothing: the list stays for another try.
    void aViewThatCannotBeStored() {
        Dock d;
        const qlonglong antes = staples(d, kTARSA);
        PClist& v = d.viewer();
        v.Show();
        v.ListaPC->clickItem(kTarsa);
        d.writesFail("Plataformas");
        v.LabelComercial->click();
        QCOMPARE(staples(d, kTARSA), antes);
        QCOMPARE(d.platform(kTARSA, "Actividade"), 75LL);
        QVERIFY(v.ListaPC->Visible() && v.ImageOff->Visible() && !v.SSTab1->Visible());
        QVERIFY(v.LabelComercial->Enabled());
        QCOMPARE(v.TextObs->Text(), QStringLiteral("Visualização indisponivel. Tente de novo."));
    }

    void hoverColours() {
        Dock d;
        PClist& v = d.viewer();
        v.Show();
        v.ListaPC->clickItem(kTarsa);
        v.LabelComercial->hover();
        QCOMPARE(v.LabelComercial->ForeColor, ui::rgb(255, 192, 192));
        QCOMPARE(v.TextObs->Text(), QStringLiteral("Visualização da Plataforma Comercial Seleccionada"));
        v.Pic2Base->hover();
        QCOMPARE(v.LabelComercial->ForeColor, ui::rgb(192, 255, 192));
        v.LabelComercial->hover();
        v.ImageBase->hover();
        QCOMPARE(v.LabelComercial->ForeColor, ui::rgb(192, 255, 192));
    }
};

QTEST_MAIN(TestVisualizacao)
#include "test_visualizacao.moc"
