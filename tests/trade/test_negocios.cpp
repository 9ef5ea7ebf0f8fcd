// Buying and selling: the checks in their order, what each trade writes, the live reserves,
// the platform's stock read again at the purchase, and trades that cannot be stored.
#include "TradeFixture.h"
#include <QtTest>

using trade_test::Dock;

namespace {

const QString kTARSA = QStringLiteral("TARSA");
const QString kCarga = QStringLiteral(
    "A Nave não têm capacidade para armazenar mais artigos. Seleccione outro tipo de artigo de menor volume ou "
    "efectue melhoramentos na capacidade de transporte da sua Nave. ");
const QString kQtCompra = QStringLiteral(
    "Falta defenir qual a Qt. que pretende Comprar. Ou a Qt. que pretende Comprar é superior ao Stock existente na "
    "Plataforma. ");
const QString kVerba = QStringLiteral("A sua verba é insuficiente. ");
const QString kQtVenda = QStringLiteral("Falta defenir qual a Qt. que pretende Vender. ");
const QString kFaltaNave = QStringLiteral("Não possui a quantidade em stock necessária para fechar o negocio.");
const QString kEfectuada = QStringLiteral("Operação Comercial efectuada.");

// What a refused or failed trade must leave as it found it.
struct Snapshot {
    qlonglong verba;
    qlonglong plataforma;
    int nave;
    double agua;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(Dock& d, const QString& base, const char* campo, const QString& chave) {
    return {d.verba(), d.platform(base, campo), d.stock(chave), d.vars.NivelAgua};
}

}  // namespace

class TestNegocios : public QObject {
    Q_OBJECT

private slots:
    // The hold of a new game is already past water's limit (537 against 525).
    void aNewGameCannotBuyWater() {
        Dock d;
        BasesEspaciais& b = d.openMarket(1);
        d.choose("Agua");
        const Snapshot antes = snapshot(d, kTARSA, "Agua", "RAgua");
        d.buy(10);
        QCOMPARE(d.lastBox(), kCarga);
        QCOMPARE(d.messages.last().title, QStringLiteral("Limite de Carga Atingido."));
        QCOMPARE(d.messages.last().style, int(ui::vbOKOnly | ui::vbInformation));
        QCOMPARE(snapshot(d, kTARSA, "Agua", "RAgua"), antes);
        QCOMPARE(b.hsbRed->Value(), 10);   // the bar keeps its value
        QCOMPARE(d.vars.NivelAgua, 100.0);
    }

    void purchases_data() {
        QTest::addColumn<int>("numPC");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("cadaRecurso");   // the staples, which choose the tier
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("limite");
        // tier 4 at TARSA: 950 + 190
        QTest::newRow("software, tier 4") << 1 << "TARSA" << 75 << "Software" << "Software" << 10 << 11400 << 750;
        // tier 3 at PIRATA, which adds nothing: the whole stock of 100, so the field ends at 0
        QTest::newRow("magazines, tier 3") << 6 << "PIRATA" << 150 << "Revistas" << "Revistas" << 100 << 1000 << 750;
        // tier 5 at PLUTÃO: 980 + 294
        QTest::newRow("software, tier 5") << 5 << "PLUTÃO" << 50 << "Software" << "Software" << 20 << 25480 << 750;
        // tier 1 at NEPTUNO: 40 + 8
        QTest::newRow("books, tier 1") << 4 << "NEPTUNO" << 700 << "Livros" << "Livros" << 30 << 1440 << 750;
        // tier 2 at TARSA: 50 + 10
        QTest::newRow("games, tier 2") << 1 << "TARSA" << 300 << "Jogos" << "Jogos" << 5 << 300 << 650;
    }
    void purchases() {
        QFETCH(int, numPC);
        QFETCH(QString, base);
        QFETCH(int, cadaRecurso);
        QFETCH(QString, codigo);
        QFETCH(QString, chave);
        QFETCH(int, quantidade);
        QFETCH(int, total);
        QFETCH(int, limite);
        Dock d;
        d.setStaples(base, cadaRecurso);
        d.setPlatform(base, {{"Engenheiros", 20}, {"Cientistas", 5}, {"Reparadores", 9}});
        const QByteArray campo = codigo.toLatin1();
        const qlonglong naPlataforma = d.platform(base, campo.constData());
        const int naNave = d.stock(chave);
        BasesEspaciais& b = d.openMarket(int16_t(numPC));
        QCOMPARE(b.PCInactiva, int16_t(0));
        d.choose(campo.constData());
        d.buy(quantidade);
        QCOMPARE(b.TextObs->Text(), kEfectuada);
        QCOMPARE(d.verba(), 1000000LL - total);
        QCOMPARE(d.platform(base, campo.constData()), naPlataforma - quantidade);
        QCOMPARE(d.stock(chave), naNave + quantidade);
        QCOMPARE(b.StockPC, int16_t(naPlataforma - quantidade));
        QCOMPARE(b.StockDisp->Caption(), QString::number(naPlataforma - quantidade));
        QCOMPARE(b.Stock2Disp->Caption(), QStringLiteral("%1/%2").arg(537 + quantidade).arg(limite));
        // the bar and the totals back to 0; the unit values stay
        QCOMPARE(b.hsbRed->Value(), 0);
        QCOMPARE(b.TotalCompra, 0);
        QCOMPARE(qlonglong(b.ValorCompra) * quantidade, qlonglong(total));
        // the reserves are not goods of these lists
        QCOMPARE(d.vars.NivelAgua, 100.0);
        QCOMPARE(d.stock(QStringLiteral("RAgua")), 100);
    }

    void sales_data() {
        QTest::addColumn<int>("numPC");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("cadaRecurso");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("total");
        // tier 4 at TARSA: 150 - 15, the ship's whole stock of 10
        QTest::newRow("books, tier 4") << 1 << "TARSA" << 75 << "Livros" << "Livros" << 10 << 1350;
        // tier 5 at PLUTÃO, which pays above the price: 80 + 24
        QTest::newRow("CDs, tier 5") << 5 << "PLUTÃO" << 50 << "CdsAudio" << "CDs Audio" << 5 << 520;
        // tier 6 at JUPITER, inactive: only selling is open; 1420 - 284
        QTest::newRow("medicines, inactive") << 2 << "JUPITER" << 5 << "Medicamentos" << "Medicamentos" << 5 << 5680;
        // tier 1 at PIRATA: 20 - 2
        QTest::newRow("CDs, tier 1") << 6 << "PIRATA" << 600 << "CdsAudio" << "CDs Audio" << 4 << 72;
    }
    void sales() {
        QFETCH(int, numPC);
        QFETCH(QString, base);
        QFETCH(int, cadaRecurso);
        QFETCH(QString, codigo);
        QFETCH(QString, chave);
        QFETCH(int, quantidade);
        QFETCH(int, total);
        Dock d;
        d.setStaples(base, cadaRecurso);
        const QByteArray campo = codigo.toLatin1();
        const qlonglong naPlataforma = d.platform(base, campo.constData());
        const int naNave = d.stock(chave);
        BasesEspaciais& b = d.openMarket(int16_t(numPC));
        d.choose(campo.constData());
        d.sell(quantidade);
        QCOMPARE(b.TextObs->Text(), kEfectuada);
        QCOMPARE(d.verba(), 1000000LL + total);
        QCOMPARE(d.platform(base, campo.constData()), naPlataforma + quantidade);
        QCOMPARE(d.stock(chave), naNave - quantidade);
        QCOMPARE(b.StockDisp->Caption(), QString::number(naPlataforma + quantidade));
        QCOMPARE(b.TotalCarga, 537.0 - quantidade);
        QCOMPARE(b.hsbRed->Value(), 0);
        QVERIFY(d.messages.shown.empty());
    }

    void aSaleOnAnInactivePlatformThenAPurchaseIsImpossible() {
        Dock d;
        BasesEspaciais& b = d.openMarket(2);   // JUPITER: 5 engineers, 5 of each staple
        QCOMPARE(b.PCInactiva, int16_t(1));
        QVERIFY(!b.Compra->Visible());
        QVERIFY(b.Vender->Visible());
        d.choose("Revistas");
        d.sell(10);
        QCOMPARE(b.TextObs->Text(), kEfectuada);
        QCOMPARE(d.stock(QStringLiteral("Revistas")), 0);
        QCOMPARE(d.platform(QStringLiteral("JUPITER"), "Revistas"), 50LL);
    }

    // The reserves trade from the live variable, which the consumption has lowered since the
    // rows were last written; variable and row end equal.
    void reservesTradeFromTheirLiveValue() {
        Dock d;
        d.setReserves(90);                   // a hold with room for water: 450 + 37
        d.vars.NivelAgua = 80;            // consumed since the last hand-over
        BasesEspaciais& b = d.openMarket(1);
        d.choose("Agua");
        QCOMPARE(b.Stock2Disp->Caption(), QStringLiteral("477/525"));
        d.buy(10);
        QCOMPARE(b.TextObs->Text(), kEfectuada);
        QCOMPARE(d.vars.NivelAgua, 90.0);
        QCOMPARE(d.stock(QStringLiteral("RAgua")), 90);
        QCOMPARE(b.Stock2Disp->Caption(), QStringLiteral("487/525"));
        QCOMPARE(b.DispAgua->Caption(), QStringLiteral("78"));   // the platform's figure follows: 88 - 10

        // selling more than the ship holds now is refused, whatever the row said
        d.vars.NivelAgua = 30;
        d.sell(40);
        QCOMPARE(d.lastBox(), kFaltaNave);
        QCOMPARE(d.vars.NivelAgua, 30.0);
        QCOMPARE(d.stock(QStringLiteral("RAgua")), 90);
        QCOMPARE(b.hsbRed->Value(), 0);
        QCOMPARE(b.FaltaStockNave, int16_t(0));
        d.sell(20);
        QCOMPARE(d.vars.NivelAgua, 10.0);
        QCOMPARE(d.stock(QStringLiteral("RAgua")), 10);

        // oxygen is a 16-bit variable; the others follow their own rows only
        d.choose("Oxigenio");
        d.buy(5);
        QCOMPARE(d.vars.NivelOxigenio, int16_t(95));
        QCOMPARE(d.stock(QStringLiteral("ROxigenio")), 95);
        d.choose("Reparadores");
        d.buy(1);
        QCOMPARE(d.stock(QStringLiteral("Robots Reparadores")), 1);
        QCOMPARE(d.vars.NivelMinerais, 90.0);
        QCOMPARE(d.vars.NivelVitaminas, 90.0);
        QCOMPARE(d.vars.NivelEnergia, 90.0);
    }

    // The clock's merchants take the platform's stock down while the good stays chosen: the
    // purchase tests what is there at the moment it is made.
    void thePurchaseReadsThePlatformsStockAgain() {
        Dock d;
        BasesEspaciais& b = d.openMarket(1);
        d.choose("Software");
        QCOMPARE(b.StockPC, int16_t(26));
        d.setPlatform(kTARSA, {{"Software", 5}});
        const Snapshot antes = snapshot(d, kTARSA, "Software", "Software");
        d.buy(10);
        QCOMPARE(d.lastBox(), kQtCompra);
        QCOMPARE(snapshot(d, kTARSA, "Software", "Software"), antes);
        QCOMPARE(b.StockDisp->Caption(), QStringLiteral("5"));
        QCOMPARE(b.hsbRed->Value(), 10);
        d.buy(5);
        QCOMPARE(b.TextObs->Text(), kEfectuada);
        QCOMPARE(d.platform(kTARSA, "Software"), 0LL);
        // an empty platform refuses the next one
        d.buy(1);
        QCOMPARE(d.lastBox(), kQtCompra);
        QCOMPARE(d.platform(kTARSA, "Software"), 0LL);
    }

    void purchaseRefusals() {
        Dock d;
        BasesEspaciais& b = d.openMarket(1);
        // before any good: the limit and the total are both 0, the stock is 0
        b.hsbRed->setValue(5);
        b.Compra->click();
        QCOMPARE(d.lastBox(), kQtCompra);

        d.choose("Software");
        const Snapshot antes = snapshot(d, kTARSA, "Software", "Software");
        // no quantity, whatever the money
        d.setVerba(0);
        d.buy(0);
        QCOMPARE(d.lastBox(), kQtCompra);
        // 15 units at 1140 cost 17100: one euro short, then exactly enough
        d.setVerba(17099);
        d.buy(15);
        QCOMPARE(d.lastBox(), kVerba);
        QCOMPARE(d.messages.last().title, QStringLiteral("Informação..."));
        QCOMPARE(b.hsbRed->Value(), 0);   // the money refusal resets the bar
        QCOMPARE(snapshot(d, kTARSA, "Software", "Software").plataforma, antes.plataforma);
        QCOMPARE(d.verba(), 17099LL);
        d.setVerba(17100);
        d.buy(15);
        QCOMPARE(b.TextObs->Text(), kEfectuada);
        QCOMPARE(d.verba(), 0LL);

        // two purchases of 60 from a stock of 100: the second is refused
        d.setVerba(1000000);
        d.choose("Revistas");   // 400 at TARSA
        d.setPlatform(kTARSA, {{"Revistas", 100}});
        d.choose("Revistas");
        d.buy(60);
        QCOMPARE(d.platform(kTARSA, "Revistas"), 40LL);
        d.buy(60);
        QCOMPARE(d.lastBox(), kQtCompra);
        QCOMPARE(d.platform(kTARSA, "Revistas"), 40LL);
    }

    // At the limit any quantity is taken; past it, nothing more until the total comes back.
    void theCargoLimitIsTestedBeforeThePurchase() {
        Dock d;
        d.setStock(QStringLiteral("Upgrades"), 262);   // Software's limit: 512
        d.setReserves(95);                                 // 475 + 37 = 512
        BasesEspaciais& b = d.openMarket(1);
        d.choose("Software");
        QCOMPARE(b.Stock2Disp->Caption(), QStringLiteral("512/512"));
        d.buy(20);
        QCOMPARE(b.Stock2Disp->Caption(), QStringLiteral("532/512"));
        d.buy(1);
        QCOMPARE(d.lastBox(), kCarga);
        QCOMPARE(b.hsbRed->Value(), 1);
        // a sale brings the total back to the limit, and the next purchase is tested against it
        d.sell(20);
        QCOMPARE(b.Stock2Disp->Caption(), QStringLiteral("512/512"));
        QCOMPARE(b.StockPC, int16_t(26));
        d.buy(26);
        QCOMPARE(b.TextObs->Text(), kEfectuada);
        QCOMPARE(d.platform(kTARSA, "Software"), 0LL);
    }

    void clothingIsNoCargo() {
        Dock d;
        BasesEspaciais& b = d.openMarket(1);
        d.choose("Vestuario");
        d.buy(30);
        QCOMPARE(d.stock(QStringLiteral("Vestuario")), 30);
        QCOMPARE(b.Stock2Disp->Caption(), QStringLiteral("537/575"));
        d.sell(10);
        QCOMPARE(d.stock(QStringLiteral("Vestuario")), 20);
        QCOMPARE(b.TotalCarga, 537.0);
    }

    void sellingRobotsRaisesTheStaff() {
        Dock d;
        d.setStock(QStringLiteral("Robots Cientistas"), 4);
        d.openMarket(1);
        d.choose("Cientistas");
        d.sell(4);
        QCOMPARE(d.platform(kTARSA, "Cientistas"), 7LL);
        QCOMPARE(d.b().DispCientistas->Caption(), QStringLiteral("7"));
        QCOMPARE(d.stock(QStringLiteral("Robots Cientistas")), 0);
    }

    void saleRefusals() {
        Dock d;
        BasesEspaciais& b = d.openMarket(1);
        // no good chosen: refused, and no platform field is read or written
        b.hsbRed->setValue(5);
        const qlonglong verba = d.verba();
        b.Vender->click();
        QCOMPARE(d.lastBox(), QStringLiteral("Seleccione primeiro o artigo que pretende Vender. "));
        QCOMPARE(d.verba(), verba);
        QCOMPARE(b.hsbRed->Value(), 5);

        d.choose("Livros");
        d.sell(0);
        QCOMPARE(d.lastBox(), kQtVenda);
        const Snapshot antes = snapshot(d, kTARSA, "Livros", "Livros");
        d.sell(11);   // one more than the ship holds
        QCOMPARE(d.lastBox(), kFaltaNave);
        QCOMPARE(snapshot(d, kTARSA, "Livros", "Livros"), antes);
        QCOMPARE(b.hsbRed->Value(), 0);
        QCOMPARE(b.TotalCarga, 537.0);
        d.sell(4);
        QCOMPARE(b.TextObs->Text(), kEfectuada);
        QCOMPARE(d.stock(QStringLiteral("Livros")), 6);
    }

    // A platform full to its column's top keeps 32767; the player is paid the sale.
    void aFullPlatformStaysAtItsTop() {
        Dock d;
        d.setPlatform(kTARSA, {{"Livros", 32760}});
        BasesEspaciais& b = d.openMarket(1);
        d.choose("Livros");
        d.sell(10);
        QCOMPARE(d.platform(kTARSA, "Livros"), 32767LL);
        QCOMPARE(b.StockPC, int16_t(32767));
        QCOMPARE(d.verba(), 1001350LL);
    }

    // A trade that cannot be stored: nothing of it is written, no reserve changes, no success.
    void tradesThatCannotBeStored_data() {
        QTest::addColumn<bool>("buy");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("purchase, ship's row") << true << "NaveStocks";
        QTest::newRow("purchase, money") << true << "Comandante";
        QTest::newRow("sale, ship's row") << false << "NaveStocks";
        QTest::newRow("sale, platform") << false << "Plataformas";
    }
    void tradesThatCannotBeStored() {
        QFETCH(bool, buy);
        QFETCH(QString, tabela);
        Dock d;
        d.setReserves(90);
        BasesEspaciais& b = d.openMarket(1);
        d.choose("Agua");
        const Snapshot antes = snapshot(d, kTARSA, "Agua", "RAgua");
        const double carga = b.TotalCarga;
        const QString cargaMostrada = b.Stock2Disp->Caption();
        d.writesFail(tabela.toLatin1().constData());
        if (buy) d.buy(10);
        else d.sell(10);
        QCOMPARE(snapshot(d, kTARSA, "Agua", "RAgua"), antes);
        QCOMPARE(d.vars.NivelAgua, 90.0);
        QCOMPARE(b.TotalCarga, carga);
        QCOMPARE(b.Stock2Disp->Caption(), cargaMostrada);
        QCOMPARE(b.StockDisp->Caption(), QString::number(antes.plataforma));
        QVERIFY(b.TextObs->Text() != kEfectuada);
        QCOMPARE(d.lastBox(), QStringLiteral("Não foi possível gravar a operação comercial. Nada foi alterado."));
        QCOMPARE(b.DispAgua->Caption(), QString::number(antes.plataforma));
    }
};

QTEST_MAIN(TestNegocios)
#include "test_negocios.moc"
