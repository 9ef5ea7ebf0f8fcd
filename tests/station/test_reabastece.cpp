// Resupply from the station's stores, and the commander's card.
#include "DockFixture.h"
#include <QtTest>

using namespace doca_test;

namespace {

// The controls of one resource row, borrowed from the dock form: a Linha is usable only while that
// form lives.
struct Linha {
    ui::SSCommand* descarga;
    ui::SSCommand* confirma;
    ui::Label* quantidade;
};

// The index matches the one used for QtReabastecimento: 0 for oxygen, 1 for water, and 2, like any
// other value, for the Vitaminas row.
Linha linha(ConstrucaoORX& d, int i) {
    switch (i) {
    case 0: return {d.BotDescOxigenio, d.BotConfOxigenio, d.LabelTransferOxigenio};
    case 1: return {d.BotDescAgua, d.BotConfAgua, d.LabelTransferAgua};
    default: return {d.BotDescVitaminas, d.BotConfVitaminas, d.LabelTransferVitaminas};
    }
}

// Expected word for word on two paths: a click that would offer more than the station holds, and a
// confirmation that finds the store has shrunk below the amount.
const QString kSemStock = QStringLiteral("Não existe Stock disponivel na ORX para Transferir.");

// The dock with the recycling module built and the resupply panel open.
void abrePainel(Doca& t) {
    t.modulo({"Reciclagem", 600, 600, 70000, "S"});
    t.open();
    t.doca->LabelModulos->click();
    // A failed check returns from this helper only, so the test that called it carries on.
    QVERIFY(t.doca->ImageDocaRecicla->Visible());
    t.doca->ImageDocaRecicla->click();
    QVERIFY(t.doca->SSPanelReabastece->Visible());
    QCOMPARE(t.doca->Label4Recicla->Caption(), QStringLiteral("4"));
}

}  // namespace

class TestReabastece : public QObject {
    Q_OBJECT

private slots:
    // taxa is charged once per confirmation, not per unit moved. campo names the station's store
    // and linhaNave the ship's stock row, which are spelled differently for the same resource.
    void eachResourceAtItsLimits_data() {
        QTest::addColumn<int>("recurso");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("linhaNave");
        QTest::addColumn<int>("taxa");
        QTest::newRow("oxigénio") << 0 << "Oxigenio" << "ROxigenio" << 200000;
        QTest::newRow("água") << 1 << "Agua" << "RAgua" << 150000;
        QTest::newRow("alimentos") << 2 << "Vitaminas" << "BVitaminas" << 175000;
    }
    void eachResourceAtItsLimits() {
        QFETCH(int, recurso);
        QFETCH(QString, campo);
        QFETCH(QString, linhaNave);
        QFETCH(int, taxa);
        // Kept for the whole test, because the pointer from constData() is passed again at each
        // later read or change of the store.
        const QByteArray f = campo.toLatin1();
        const state::Reserve reserva = recurso == 0 ? state::Reserve::Oxigenio
                                       : recurso == 1 ? state::Reserve::Agua
                                                      : state::Reserve::Vitaminas;
        Doca t;
        // Less than the fee in all three rows, so the transfer must go through on short funds and
        // leave a negative balance: for oxygen, 100000 - 200000 = -100000.
        t.setCommander("Verba", 100000);
        t.setStation(f.constData(), 12);
        t.reserves(95);
        abrePainel(t);
        ConstrucaoORX& d = *t.doca;
        Linha l = linha(d, recurso);
        QVERIFY(!l.confirma->Visible());

        // 5, 10; a third 5 would pass the store of 12
        l.descarga->click();
        l.descarga->click();
        QCOMPARE(l.quantidade->Caption(), QStringLiteral("10"));
        QVERIFY(l.confirma->Visible());
        // 10 + 5 = 15 is more than 12. The click does not fall back to 10: it clears the amount to
        // 0 and hides the confirm button, so the choice starts again from nothing.
        l.descarga->click();
        QCOMPARE(d.LabelStkORXMsg->Caption(), kSemStock);
        QVERIFY(!l.confirma->Visible());
        QCOMPARE(d.QtReabastecimento[size_t(recurso)], 0.0);

        // back to 10; the station grows by 2 before the confirmation
        l.descarga->click();
        l.descarga->click();
        // The confirmation has to work from the values of that moment, not those seen when the
        // amount was chosen: 91 + 10 = 101 on the ship and 14 - 10 = 4 at the station. Stale
        // values would give 105 and 2. The result also shows that the reserve is not capped at
        // 100.
        t.setStation(f.constData(), 14);
        t.vars.setReserve(reserva, 91);   // consumed meanwhile; the row still says 95
        l.confirma->click();
        QCOMPARE(d.LabelStkORXMsg->Caption(), QStringLiteral("Transferido..."));
        QCOMPARE(t.vars.reserve(reserva), 101.0);
        // The stock row is rewritten from the new reserve; adding 10 to its old 95 would give 105.
        QCOMPARE(t.stock(linhaNave), 101);
        QCOMPARE(t.station(f.constData()), 4);
        QCOMPARE(t.verba(), qlonglong(100000 - taxa));
        QVERIFY(!l.confirma->Visible());
        QCOMPARE(d.QtReabastecimento[size_t(recurso)], 0.0);

        // at 0 nothing can be confirmed or charged
        l.confirma->setVisible(true);
        l.confirma->click();
        QCOMPARE(t.verba(), qlonglong(100000 - taxa));
        QCOMPARE(t.station(f.constData()), 4);
        QVERIFY(!l.confirma->Visible());

        // the store falls below the amount chosen: refused at the confirmation
        l.descarga->click();
        QCOMPARE(d.QtReabastecimento[size_t(recurso)], 0.0);   // 5 > 4: nothing to offer
        // A store of exactly 5 is enough for one step of 5; only a larger amount than the store is
        // refused.
        t.setStation(f.constData(), 5);
        l.descarga->click();
        QVERIFY(l.confirma->Visible());
        // The amount was valid when chosen, so this passes only if the confirmation compares it
        // with the store again. 5 > 3 refuses the whole transfer: the 3 units left are not sent as
        // a part, and no fee is taken.
        t.setStation(f.constData(), 3);
        l.confirma->click();
        QCOMPARE(d.LabelStkORXMsg->Caption(), kSemStock);
        QCOMPARE(t.station(f.constData()), 3);
        QCOMPARE(t.vars.reserve(reserva), 101.0);
        QCOMPARE(t.verba(), qlonglong(100000 - taxa));
    }

    void emptyStoreOffersNothing() {
        Doca t;
        t.setStation("Oxigenio", 0);
        abrePainel(t);
        ConstrucaoORX& d = *t.doca;
        // The first step already asks for 5 out of 0, so the amount never leaves 0 and no
        // confirmation appears.
        d.BotDescOxigenio->click();
        QCOMPARE(d.LabelStkORXMsg->Caption(), kSemStock);
        QVERIFY(!d.BotConfOxigenio->Visible());
        QCOMPARE(d.LabelTransferOxigenio->Caption(), QStringLiteral("0"));
    }

    // Each row keeps its own amount: one row's clicks never move another resource.
    void amountsAreKeptPerResource() {
        Doca t;
        t.setCommander("Verba", 1000000);
        t.setStation("Agua", 50);
        t.setStation("Oxigenio", 50);
        abrePainel(t);
        ConstrucaoORX& d = *t.doca;
        d.BotDescAgua->click();
        d.BotDescAgua->click();
        d.BotDescOxigenio->click();
        QCOMPARE(d.LabelTransferAgua->Caption(), QStringLiteral("10"));
        QCOMPARE(d.LabelTransferOxigenio->Caption(), QStringLiteral("5"));
        // Confirmed while 5 units of oxygen are still pending: only water may move, and the oxygen
        // choice must survive for its own confirmation below.
        d.BotConfAgua->click();
        // The reserves are not set in this test; the expected 110 and 105 rest on both starting at
        // 100.
        QCOMPARE(t.vars.NivelAgua, 110.0);
        QCOMPARE(t.station("Agua"), 40);
        QCOMPARE(t.station("Oxigenio"), 50);
        d.BotConfOxigenio->click();
        QCOMPARE(int(t.vars.NivelOxigenio), 105);
        QCOMPARE(t.station("Oxigenio"), 45);
        // One flat fee per resource, 10 units of water and 5 of oxygen alike, which leaves 650000.
        QCOMPARE(t.verba(), 1000000 - 150000 - 200000);

        // closing drops what was chosen: a pending confirmation moves and charges nothing
        d.BotDescAgua->click();
        d.BotFechaReabastece->click();
        QVERIFY(!d.SSPanelReabastece->Visible());
        d.ImageDocaRecicla->click();
        // The button is still showing after the panel reopens although its amount is gone, so the
        // click below reaches the handler without forcing visibility first.
        QVERIFY(d.BotConfAgua->Visible());
        d.BotConfAgua->click();
        QCOMPARE(t.station("Agua"), 40);
        QCOMPARE(t.verba(), 1000000 - 150000 - 200000);
    }

    // The card's labels stay hidden until BotCmd is clicked, and InactivaDispCmd hides them again.
    // Money and experience are set before the dock opens; the name, ship and age are expected as
    // the fixture supplies them.
    void commanderCard() {
        Doca t;
        t.setCommander("Verba", 123456);
        t.setCommander("Experiencia", 77);
        t.open();
        ConstrucaoORX& d = *t.doca;
        QVERIFY(!d.LabelNome->Visible());
        d.BotCmd->click();
        for (ui::Label* l : {d.LabelFichaText, d.LabelNomeText, d.LabelNome, d.LabelVerba, d.LabelEuro1,
                             d.LabelTripText, d.LabelTotTripulantes})
            QVERIFY(l->Visible());
        QCOMPARE(d.LabelNome->Caption(), kComandante);
        QCOMPARE(d.LabelNave->Caption(), QStringLiteral("Aurora"));
        QCOMPARE(d.LabelIdade->Caption(), QStringLiteral("41"));
        QCOMPARE(d.LabelVerba->Caption(), QStringLiteral("123456"));
        QCOMPARE(d.LabelExp->Caption(), QStringLiteral("77"));
        QCOMPARE(d.LabelTripText->Caption(), QStringLiteral("Tripulantes:"));
        QCOMPARE(d.LabelTotTripulantes->Caption(), QStringLiteral("1"));
        d.InactivaDispCmd();
        QVERIFY(!d.LabelNome->Visible());
        QVERIFY(!d.LabelVerba->Visible());
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc file has to be included
// here, after the class; without it the meta-object would be undefined at link time.
QTEST_MAIN(TestReabastece)
#include "test_reabastece.moc"
