// The market lists: what choosing a good shows, the cargo total against the limit, and the
// quantity bar's totals.
#include "TradeFixture.h"
#include "media/Pictures.h"
#include <QtTest>

using trade_test::Dock;

class TestListas : public QObject {
    Q_OBJECT

private slots:
    // A new game's hold: the five reserves at 100 and 37 units of goods, 500 of capacity.
    void cargoLimitWithANewGamesLoad_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("carga");
        QTest::newRow("water") << "Agua" << "537/525";
        QTest::newRow("software") << "Software" << "537/750";
        QTest::newRow("a module kit") << "Geradores" << "537/501";
        QTest::newRow("robots") << "Reparadores" << "537/505";
        QTest::newRow("clothing") << "Vestuario" << "537/575";
    }
    void cargoLimitWithANewGamesLoad() {
        QFETCH(QString, codigo);
        QFETCH(QString, carga);
        Dock d;
        BasesEspaciais& b = d.openMarket(1);
        QCOMPARE(b.CapacidadeNave, 500.0);
        d.choose(codigo.toLatin1().constData());
        QCOMPARE(b.Stock2Disp->Caption(), carga);
        QCOMPARE(b.TotalCarga, 537.0);
    }

    // The reserves count as they are now, not as their rows were last saved; clothing and the
    // hold's own capacity never count.
    void whatCountsAsCargo() {
        Dock d;
        d.vars.NivelAgua = 80;
        d.vars.NivelOxigenio = 70;
        d.setStock(QStringLiteral("Vestuario"), 50);
        d.setStock(QStringLiteral("Upgrades"), 600);
        d.setStock(QStringLiteral("Jogos"), 3);
        BasesEspaciais& b = d.openMarket(1);
        d.choose("Agua");
        QCOMPARE(b.Stock2Disp->Caption(), QStringLiteral("490/625"));
    }

    void choosingAGood() {
        Dock d;
        BasesEspaciais& b = d.openMarket(1);
        d.sound.played.clear();
        d.choose("EqAudio");
        QCOMPARE(b.ArtigoActual, QStringLiteral("EqAudio"));
        QCOMPARE(d.sound.played, std::vector<int>{8});
        QCOMPARE(b.LabelComercial->Caption(), QStringLiteral("Eq. Audio Disponivel."));
        QVERIFY(b.ImageStocks->Picture().toImage() == media::picture(1248).toImage());
        QVERIFY(b.Image2Stocks->Picture().toImage() == media::picture(1248).toImage());
        QCOMPARE(b.StockPC, int16_t(50));
        QCOMPARE(b.StockDisp->Caption(), QStringLiteral("50"));
        // tier 4 at TARSA: 1500 less 10 % and plus 20 %
        QCOMPARE(b.DispValVenda->Caption(), QStringLiteral("1350"));
        QCOMPARE(b.DispValCompra->Caption(), QStringLiteral("1800"));
        QVERIFY(!b.picBase->Visible());

        // the platform's stock is read as it stands when the good is chosen
        d.setPlatform(QStringLiteral("TARSA"), {{"EqAudio", 7}});
        d.choose("EqAudio");
        QCOMPARE(b.StockDisp->Caption(), QStringLiteral("7"));
    }

    // The dearest unit at its largest quantity stays within 32 bits.
    void barTotals() {
        Dock d;
        d.setStaples(QStringLiteral("SATURNO"), 30);   // 150: tier 5
        BasesEspaciais& b = d.openMarket(3);
        d.choose("Engenharia");
        QCOMPARE(b.DispValCompra->Caption(), QStringLiteral("466700"));
        QCOMPARE(b.DispValVenda->Caption(), QStringLiteral("287200"));
        b.hsbRed->setValue(255);
        QCOMPARE(b.Quantidade, int16_t(255));
        QCOMPARE(b.LabelIncDec->Caption(), QStringLiteral("255"));
        QCOMPARE(b.txtColor->BackColor, ui::rgb(255, 0, 0));
        QCOMPARE(b.TotalCompra, 119008500);
        QCOMPARE(b.DispValCompra->Caption(), QStringLiteral("119008500"));
        QCOMPARE(b.DispValVenda->Caption(), QStringLiteral("73236000"));

        // another good: the bar, the quantity and both totals back to 0, the new unit values shown
        d.choose("Software");
        QCOMPARE(b.hsbRed->Value(), 0);
        QCOMPARE(b.Quantidade, int16_t(0));
        QCOMPARE(b.TotalCompra, 0);
        QCOMPARE(b.TotalVenda, 0);
        QCOMPARE(b.LabelIncDec->Caption(), QStringLiteral("0"));
        QCOMPARE(b.txtColor->BackColor, ui::rgb(0, 0, 0));
        QCOMPARE(b.DispValCompra->Caption(), QStringLiteral("1274"));   // 980 + 294
        QCOMPARE(b.DispValVenda->Caption(), QStringLiteral("784"));     // 980 - 196
    }
};

QTEST_MAIN(TestListas)
#include "test_listas.moc"
