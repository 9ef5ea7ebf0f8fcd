// The shipyard: buttons unlocked by built modules, a purchase, and its two refusals.
#include "DockFixture.h"
#include <QtTest>

using namespace doca_test;

class TestEstaleiro : public QObject {
    Q_OBJECT

private slots:
    void buttonsFollowTheBuiltModules() {
        Doca t;
        t.modulo({"Geradores Energia", 500, 500, 60000, "S"});
        t.open();
        ConstrucaoORX& d = *t.doca;
        QVERIFY(!d.BotCompraCPU1->Visible());
        d.BotaoCompra->click();
        QVERIFY(d.SSPanelCompra->Visible());
        QVERIFY(!d.PainelMovOrx->Visible());
        QCOMPARE(t.sound.played, (std::vector<int>{25, 115}));
        for (ui::SSCommand* b : {d.BotCompraCPU1, d.BotCompraCPU2, d.BotCompraCPU3, d.BotCompraMisseis})
            QVERIFY(b->Visible());
        for (ui::SSCommand* b : {d.BotCompraLab, d.BotCompraModHP, d.BotCompraIP, d.BotCompraSondas})
            QVERIFY(!b->Visible());
        d.BotaoCompra->hover();
        QCOMPARE(d.LabelDocaInfo->Caption(), QStringLiteral("Compra de Equipamento"));
        d.LabelModMedicina->hover();
        QVERIFY(d.TextInfoCompra->Text().startsWith("Ao adaptar a sua Nave"));
        d.BotCompraModMedicina->hover();
        QVERIFY(d.TextInfoCompra->Text().startsWith("Ao adaptar a área médica"));
        d.BotFechaCompras->click();
        QVERIFY(!d.SSPanelCompra->Visible());
        QVERIFY(!d.PainelMovOrx->Visible());
    }

    void purchaseAndItsRefusals() {
        Doca t;
        t.setCommander("Verba", 250000);
        t.setNave("IA", 0, 40);   // cleared on the repair screen: no units, some condition left
        t.todosConstruidos();
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.BotaoCompra->click();
        for (ui::SSCommand* b : {d.BotCompraIA, d.BotCompraEPS, d.BotCompraLab, d.BotCompraModTreino,
                                 d.BotCompraSondas, d.BotCompraModHP})
            QVERIFY(b->Visible());
        QCOMPARE(d.LabelIA->Caption(), QStringLiteral("[ IA ]    €250.000"));

        // exactly the price buys it and leaves the purse at 0
        d.BotCompraIA->click();
        QCOMPARE(t.nave("IA", "QuantUnid"), 1);
        QCOMPARE(t.nave("IA", "Estado"), 100);
        QCOMPARE(t.verba(), 0);
        QCOMPARE(d.LabelIA->Caption(), QStringLiteral("Incorporado débito IA = €250.000"));
        QCOMPARE(d.LabelIA->BackColor, ui::bgr(0xE0E0E0));

        // the same button again: already there, nothing written
        t.setCommander("Verba", 900000);
        d.BotCompraIA->click();
        QCOMPARE(d.LabelIA->Caption(), QStringLiteral("Já existente IA = €250.000"));
        QCOMPARE(d.LabelIA->BackColor, ui::bgr(0xFFFFFF));
        QCOMPARE(t.verba(), 900000);

        // not enough money: refused, nothing written
        t.setCommander("Verba", 849999);
        d.BotCompraEPS->click();
        QCOMPARE(d.LabelEPS->Caption(), QStringLiteral("Verba Insuficiente EPS = €850.000"));
        QCOMPARE(d.LabelEPS->BackColor, ui::bgr(0x00FFFF));
        QCOMPARE(t.nave("EPS", "QuantUnid"), 0);
        QCOMPARE(t.verba(), 849999);
        t.setCommander("Verba", -5);
        d.BotCompraLab->click();
        QCOMPARE(d.LabelLab->Caption(), QStringLiteral("Verba Insuficiente Laboratorio = €50.000"));
    }

    // Sets are bought only when none of their units is left, and then hold the full count.
    void setsAreReplacedWhenEmpty() {
        Doca t;
        t.setCommander("Verba", 1000000);
        t.setNave("PS", 3, 80);
        t.todosConstruidos();
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.BotaoCompra->click();
        d.BotCompraPS->click();
        QCOMPARE(d.LabelPS->Caption(), QStringLiteral("Já existente 10 PS = €450.000"));
        QCOMPARE(t.nave("PS", "QuantUnid"), 3);
        t.setNave("PS", 0, 0);
        d.BotCompraPS->click();
        QCOMPARE(t.nave("PS", "QuantUnid"), 10);
        QCOMPARE(t.nave("PS", "Estado"), 100);
        QCOMPARE(t.verba(), 550000);
        // a single item with one unit is owned whatever its condition
        t.setNave("CPU2", 1, 5);
        d.BotCompraCPU2->click();
        QCOMPARE(d.LabelCPU2->Caption(), QStringLiteral("Já existente CPU2 = €500.000"));
        QCOMPARE(t.verba(), 550000);
    }
};

QTEST_MAIN(TestEstaleiro)
#include "test_estaleiro.moc"
