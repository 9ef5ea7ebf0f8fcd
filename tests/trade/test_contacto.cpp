// The other commander's contact: the commander drawn and the offers of one talk, the farewell,
// buying a batch (money first) and selling one (credited as a purchase is debited), the
// refusals, and deals that cannot be stored.
#include "TradeFixture.h"
#include "media/Pictures.h"
#include "trade/DispNaveCmd2.h"
#include <QtTest>

using trade_test::Dock;

namespace {

// Adds to the Dock fixture a contact window whose offers are decided by queued random numbers. A
// test queues the draws, clicks, and then knows exactly which commander, batch, price and goods
// must appear.
struct Contact : Dock {
    DispNaveCmd2& w() { return form<DispNaveCmd2>(screens::DispNaveCmd2); }
    DispNaveCmd2& open() {
        w().Show();
        return w();
    }
    // Gives the middle of the n-th of k equal slices, so that Int(k * Rnd + 1) yields n with no
    // rounding risk at the edges. For at(3, 4) that is 0.625, and 4 * 0.625 + 1 = 3.5, which
    // truncates to 3.
    static double at(int n, int k) { return (n - 0.5) / k; }
    // The draws of a contact: the commander when one is drawn (0: none), units d, price e,
    // kind (1 "Compra", 2 "Vende") and goods g.
    void offer(int commander, int d, int e, int kind, int g) {
        // The commander's number goes first, and only when the window will draw one: at the first
        // offer or after a new detection. A number too many or too few would shift the draws that
        // follow, and units would be read as price.
        if (commander) random.push({at(commander, 4)});
        random.push({at(d, 10), at(e, 20), at(kind, 2), at(g, 10)});
    }
    // The draws have to be queued before the click, because the click consumes them at once.
    void contact(int commander, int d, int e, int kind, int g) {
        offer(commander, d, e, kind, g);
        w().BotContactar->click();
    }
    void setName(const QString& nome) {
        data::View cmd(*db, "Comandante");
        trade_test::require(cmd.Edit() && cmd.set("Nome", nome) && cmd.Update(), "name");
    }
    // The state in which a talk is over: no buying, selling or further contact, and just the
    // button that ends it. Both a closed deal and the farewell must lead here.
    bool tradeButtonsGone() {
        DispNaveCmd2& c = w();
        return !c.BotComprar->Visible() && !c.BotVender->Visible() && !c.BotContactar->Visible() &&
               c.BotFimContacto->Visible();
    }
};

// Named from the other commander's side, so the player's button is the opposite one: kCompra shows
// BotVender and kVende shows BotComprar.
constexpr int kCompra = 1, kVende = 2;

}  // namespace

class TestContacto : public QObject {
    Q_OBJECT

private slots:
    void theWindowAsItOpens() {
        Contact c;
        // A detection is pending when the window opens, and opening must use it up. Left at 1, it
        // would still count as a new ship later on.
        c.vars.NaveCmd2Detectada = 1;
        DispNaveCmd2& w = c.open();
        QCOMPARE(w.Caption(), QStringLiteral("Contacto ..."));
        QCOMPARE(w.LabelContacto->Caption(), QStringLiteral("Contacto ..."));
        QCOMPARE(c.vars.NaveCmd2Detectada, int16_t(0));
        for (ui::Label* l : {w.LabelDispUnid, w.LabelDispValUnid, w.LabelDispTotal})
            QCOMPARE(l->Caption(), QStringLiteral("0"));
        QVERIFY(w.BotContactar->Visible() && w.BotFichaCmd->Visible() && w.BotVerStk->Visible());
        QVERIFY(!w.BotFimContacto->Visible() && !w.BotComprar->Visible() && !w.BotVender->Visible());
    }

    // The introduction stands before the first offer only; the same commander makes all four.
    void oneTalk() {
        // Follows one commander through four offers and the farewell, checking at each step what
        // is replaced and what stays from the offer before.
        Contact c;
        DispNaveCmd2& w = c.open();
        // Units and price are indexes into the window's tables, not amounts: here they give 10
        // units at 100 €, hence the total of 1000 €.
        c.contact(3, 1, 1, kVende, 10);
        QCOMPARE(c.sound.played, std::vector<int>{31});
        QCOMPARE(
            w.LabelContacto->Caption(),
            QStringLiteral("Fala o Cmd. Gervasio Lacerda da Nave [DeltaK100].   Gostaria de lhe vender Revistas."));
        QCOMPARE(w.Caption(), QStringLiteral("Contacto da Nave [DeltaK100] "));
        QCOMPARE(w.ImageFoto->Picture().toImage(),
                 media::namedPicture(QStringLiteral("DispNaveCmd2/FotoGervasio")).toImage());
        QCOMPARE(w.LabelDispUnid->Caption(), QStringLiteral("10"));
        QCOMPARE(w.LabelDispValUnid->Caption(), QStringLiteral("100 €"));
        QCOMPARE(w.LabelDispTotal->Caption(), QStringLiteral("1000 €"));
        QVERIFY(w.BotComprar->Visible() && !w.BotVender->Visible());

        // Passing 0 queues no commander, since the one already talking is kept. Index 8 gives 250
        // units and index 4 a price of 4000, so the total is 1,000,000.
        c.contact(0, 8, 4, kCompra, 7);
        QCOMPARE(w.LabelContacto->Caption(), QStringLiteral(" ") + QStringLiteral("   Gostaria de lhe comprar alguns "
                                                                                  "livros pois a minha tripulação já "
                                                                                  "leu os que temos!"));
        QCOMPARE(w.Caption(), QStringLiteral("Contacto da Nave [DeltaK100] "));
        QCOMPARE(w.TotalNegocio, 250 * 4000);  // the largest batch
        QCOMPARE(w.LabelDispTotal->Caption(), QStringLiteral("1000000 €"));
        QVERIFY(!w.BotComprar->Visible() && w.BotVender->Visible());
        // The third offer is there to be counted. Its contents are not checked, and the fourth
        // replaces them.
        c.contact(0, 2, 20, kVende, 1);
        c.contact(0, 10, 9, kCompra, 9);
        QCOMPARE(w.NumOfertas, 4);
        QCOMPARE(w.LabelDispUnid->Caption(), QStringLiteral("160"));
        QCOMPARE(w.LabelDispValUnid->Caption(), QStringLiteral("50 €"));

        // the fifth click: the farewell to the player's own commander, and no more offers
        c.setName(QStringLiteral("Rui Tavares"));
        // The draw counter is noted before the click and compared after it: the farewell must use
        // no random number, or later draws would shift.
        const int sorteios = c.random.draws;
        w.BotContactar->click();
        QCOMPARE(c.random.draws, sorteios);
        QCOMPARE(w.LabelContacto->Caption(), QStringLiteral("Cmd. Rui Tavares já não tenho mais nada a negociar "
                                                            "consigo! até outra ocasião..."));
        for (ui::Control* x : std::initializer_list<ui::Control*>{w.LabelNUnid, w.LabelDispUnid, w.LabelValUnid,
                                                                  w.LabelDispValUnid, w.LabelTotais, w.LabelDispTotal})
            QVERIFY(!x->Visible());
        QVERIFY(c.tradeButtonsGone());
        // The count starts again from zero once the farewell is said.
        QCOMPARE(w.NumOfertas, 0);
        // The sounds so far are dropped, so the next check proves that ending the contact is
        // silent.
        c.sound.played.clear();
        w.BotFimContacto->click();
        QVERIFY(c.sound.played.empty());
        QVERIFY(!w.isLoaded());
    }

    // Covers commanders 1, 2 and 4; the third is the one oneTalk checks. Captions are compared
    // exactly, including the trailing blank that the fourth one lacks.
    void theFourCommanders_data() {
        QTest::addColumn<int>("sorteio");
        QTest::addColumn<QString>("apresentacao");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("foto");
        QTest::newRow("1") << 1 << "Fala o Cmd. Gustavo Serrano da Nave [RochedoK1001]."
                           << "Contacto da Nave [RochedoK1001] "
                           << "FotoGustavo";
        QTest::newRow("2") << 2 << "Fala a Cmd. Iolanda Valadares da Nave [Brevan1064]."
                           << "Contacto da Nave [Brevan1064] "
                           << "FotoIolanda";
        QTest::newRow("4") << 4 << "Fala a Cmd. Yasmina da Nave [Alfa2003]."
                           << "Contacto da Nave [Alfa2003]"
                           << "FotoYasmina";
    }
    void theFourCommanders() {
        QFETCH(int, sorteio);
        QFETCH(QString, apresentacao);
        QFETCH(QString, legenda);
        QFETCH(QString, foto);
        Contact c;
        DispNaveCmd2& w = c.open();
        c.contact(sorteio, 5, 6, kCompra, 3);
        // The first offer joins the introduction and the request with three blanks. Goods number 3
        // is oxygen for each commander, so only the introduction varies between rows.
        QCOMPARE(w.LabelContacto->Caption(),
                 apresentacao + QStringLiteral("   Gostaria de lhe comprar unidades de Oxigénio!"));
        QCOMPARE(w.Caption(), legenda);
        QCOMPARE(w.ImageFoto->Picture().toImage(),
                 media::namedPicture(QStringLiteral("DispNaveCmd2/") + foto).toImage());
    }

    // A detection while the window is open: the next offer comes from a newly drawn commander.
    void aNewShipMidTalk() {
        Contact c;
        DispNaveCmd2& w = c.open();
        c.contact(1, 1, 1, kCompra, 1);
        // The flag is raised after the first offer, which makes the next click draw a commander
        // again. That is why the second contact queues one, where a continuing talk would pass 0.
        c.vars.NaveCmd2Detectada = 1;
        c.contact(2, 1, 1, kCompra, 2);
        QCOMPARE(w.ComandanteSorteado, int16_t(2));
        QVERIFY(w.LabelContacto->Caption().startsWith(QStringLiteral("Fala a Cmd. Iolanda Valadares")));
        QCOMPARE(c.vars.NaveCmd2Detectada, int16_t(0));
    }

    // Money first: exactly enough leaves 0; the goods go into their row, or into the reserve's
    // variable and row together, with no limit of the hold.
    void buying_data() {
        // d, e and g are draw numbers, while antes and depois are amounts. Both reserves and
        // ordinary goods appear; for the reserves, antes has to match the 80 that the test loads.
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("g");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("depois");
        // Index 8 is a batch of 250, so 80 aboard becomes 330: the purchase is stored whole,
        // without being cut to a limit.
        QTest::newRow("250 water on 80") << 8 << 1 << 4 << "RAgua" << 80 << 330;
        QTest::newRow("40 food") << 4 << 7 << 2 << "BVitaminas" << 80 << 120;
        QTest::newRow("25 books") << 2 << 5 << 7 << "Livros" << 10 << 35;
        QTest::newRow("160 audio CDs") << 10 << 20 << 9 << "CDs Audio" << 3 << 163;
    }
    void buying() {
        QFETCH(int, d);
        QFETCH(int, e);
        QFETCH(int, g);
        QFETCH(QString, chave);
        QFETCH(int, antes);
        QFETCH(int, depois);
        Contact c;
        // Loads the variables and their rows with 80. The setStock after it then changes the row
        // of the good under test, which for a reserve is 80 again, so the two still agree.
        c.setReserves(80);
        c.setStock(chave, antes);
        DispNaveCmd2& w = c.open();
        c.contact(1, d, e, kVende, g);
        // Can only be set now, because the total is known once the offer has been drawn. Paying
        // exactly that total tests the edge where the money just suffices.
        c.setVerba(w.TotalNegocio);
        w.BotComprar->click();
        QCOMPARE(w.LabelContacto->Caption(), QStringLiteral("Gostei de negociar consigo ..."));
        QCOMPARE(c.verba(), 0LL);
        QCOMPARE(c.stock(chave), depois);
        // Finds out whether the good is a reserve by its stock key. For books and audio CDs
        // nothing matches, and the row check above is the whole test.
        for (state::Reserve r : state::kReserves)
            if (chave == QLatin1String(state::stockKey(r))) QCOMPARE(c.vars.reserve(r), double(depois));
        QVERIFY(c.tradeButtonsGone());
        for (ui::Label* l : {w.LabelDispUnid, w.LabelDispTotal}) QVERIFY(l->Visible());  // the offer stays
    }

    // One euro short: the refusal with its leading blank, nothing written, and the talk is over.
    void aPurchaseShortOfMoney() {
        Contact c;
        c.setReserves(80);
        DispNaveCmd2& w = c.open();
        c.contact(1, 5, 10, kVende, 5);  // 50 energy at 2000
        // The batch costs 50 * 2000 = 100000, so 99999 is the largest amount that must still be
        // refused.
        c.setVerba(99999);
        w.BotComprar->click();
        QCOMPARE(w.LabelContacto->Caption(), QStringLiteral(" A sua Verba é Insuficiente para podermos fechar este "
                                                            "negocio."));
        QCOMPARE(c.verba(), 99999LL);
        QCOMPARE(c.stock(QStringLiteral("DECosmica")), 80);
        QCOMPARE(c.vars.NivelEnergia, 80.0);
        QVERIFY(c.tradeButtonsGone());
    }

    // A sale moves the batch out and credits its total, once; the talk ends as after a purchase.
    void selling_data() {
        // With a batch of 50, the rows holding 50 and 49 stand on either side of the limit:
        // selling the last unit is allowed, being one short is not.
        QTest::addColumn<int>("g");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("aBordo");
        QTest::addColumn<bool>("vende");
        QTest::newRow("50 oxygen of 50") << 3 << "ROxigenio" << 50 << true;
        QTest::newRow("50 oxygen of 49") << 3 << "ROxigenio" << 49 << false;
        QTest::newRow("50 minerals of 120") << 1 << "BMinerais" << 120 << true;
        QTest::newRow("50 medicines of 50") << 8 << "Medicamentos" << 50 << true;
        QTest::newRow("50 audio equipment of 10") << 6 << "Eq. Audio" << 10 << false;
    }
    void selling() {
        QFETCH(int, g);
        QFETCH(QString, chave);
        QFETCH(int, aBordo);
        QFETCH(bool, vende);
        Contact c;
        c.setReserves(80);
        c.setStock(chave, aBordo);
        // A sale of a reserve is judged by its variable, so it has to be given the same amount as
        // the row. Without this the variable would still say 80, and 49 oxygen would be enough to
        // sell.
        for (state::Reserve r : state::kReserves)
            if (chave == QLatin1String(state::stockKey(r))) c.vars.setReserve(r, aBordo);
        const qlonglong verba = c.verba();
        DispNaveCmd2& w = c.open();
        c.contact(2, 5, 16, kCompra, g);  // 50 units at 2500
        w.BotVender->click();
        // One sound for the contact and one for the sale click, the same whether the sale is
        // closed or refused.
        QCOMPARE(c.sound.played, (std::vector<int>{31, 31}));
        if (vende) {
            QCOMPARE(c.stock(chave), aBordo - 50);
            QCOMPARE(c.verba(), verba + 125000);
            QCOMPARE(w.LabelContacto->Caption(), QStringLiteral("Gostei de negociar consigo ..."));
            QVERIFY(c.tradeButtonsGone());
            // the batch cannot be given away again
            w.BotVender->click();
            // The repeated click must change nothing: a second batch would leave the hold, or the
            // 125000 would be credited twice.
            QCOMPARE(c.stock(chave), aBordo - 50);
            QCOMPARE(c.verba(), verba + 125000);
        } else {
            QCOMPARE(c.stock(chave), aBordo);
            QCOMPARE(c.verba(), verba);
            QCOMPARE(w.LabelContacto->Caption(),
                     QStringLiteral("Não possui a quantidade em stock necessária para fechar o negocio."));
            // Unlike a purchase without the money, a sale without the goods does not end the talk:
            // the offer stands and another can be asked for.
            QVERIFY(w.BotContactar->Visible() && w.BotVender->Visible());
        }
        // Holds after a refusal too: variable and row must never part, whichever way the sale
        // went.
        for (state::Reserve r : state::kReserves)
            if (chave == QLatin1String(state::stockKey(r))) QCOMPARE(c.vars.reserve(r), double(c.stock(chave)));
    }

    // The reserve sold is its live value: consumed since the last hand-over, a batch may no
    // longer be there although the row still shows it.
    void aReserveSellsFromItsLiveValue() {
        Contact c;
        c.setReserves(80);
        // The variable falls to 40 while the row keeps 80. The batch of 50 lies between the two,
        // so the result shows which one was consulted.
        c.vars.NivelAgua = 40;
        DispNaveCmd2& w = c.open();
        c.contact(1, 5, 1, kCompra, 4);  // 50 water
        w.BotVender->click();
        QCOMPARE(c.stock(QStringLiteral("RAgua")), 80);
        QCOMPARE(c.vars.NivelAgua, 40.0);
        QCOMPARE(w.LabelContacto->Caption(),
                 QStringLiteral("Não possui a quantidade em stock necessária para fechar o negocio."));
    }

    // Fails each of the two tables a deal writes, in both directions. Whichever is written first,
    // a failure in the other must undo it.
    void dealsThatCannotBeStored_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("purchase, stocks") << kVende << "NaveStocks";
        QTest::newRow("purchase, money") << kVende << "Comandante";
        QTest::newRow("sale, stocks") << kCompra << "NaveStocks";
        QTest::newRow("sale, money") << kCompra << "Comandante";
    }
    void dealsThatCannotBeStored() {
        QFETCH(int, tipo);
        QFETCH(QString, tabela);
        Contact c;
        c.setReserves(80);
        const qlonglong verba = c.verba();
        DispNaveCmd2& w = c.open();
        c.contact(1, 4, 1, tipo, 4);  // 40 water at 100
        // Set once the offer stands, so the failure hits the deal and not the set-up. The table's
        // name is taken from the data row.
        c.writesFail(tabela.toLatin1().constData());
        (tipo == kVende ? w.BotComprar : w.BotVender)->click();
        QCOMPARE(c.verba(), verba);
        QCOMPARE(c.stock(QStringLiteral("RAgua")), 80);
        // The variable has to be checked as well as the row, because restoring the table does not
        // by itself restore a value held in memory.
        QCOMPARE(c.vars.NivelAgua, 80.0);
        // This failure is reported in a message box, while refusals for lack of money or goods
        // appear in the contact label.
        QCOMPARE(c.lastBox(), QStringLiteral("Não foi possível gravar o negócio. Nada foi alterado."));
        QVERIFY(w.LabelContacto->Caption() != QStringLiteral("Gostei de negociar consigo ..."));
    }

    void theShipAndTheSmallButtons() {
        Contact c;
        // Probes take the place of the two screens the small buttons open, so the test can see
        // that they were shown without depending on their own contents. They are registered before
        // any button asks for them.
        trade_test::registerProbe(screens::DispDadosGerais);
        trade_test::registerProbe(screens::DispFichaCmd);
        DispNaveCmd2& w = c.open();
        w.ImageNave->hover();
        // The second hover must sound again: the ship plays its sound each time and not just once
        // per opening.
        w.ImageNave->hover();
        QCOMPARE(c.sound.played, (std::vector<int>{144, 144}));
        c.sound.played.clear();
        w.BotVerStk->click();
        QVERIFY(c.c().forms().find(screens::DispDadosGerais)->Visible());
        w.BotFichaCmd->click();
        QVERIFY(c.c().forms().find(screens::DispFichaCmd)->Visible());
        QCOMPARE(c.sound.played, (std::vector<int>{25, 25}));
        // The two screens open beside the contact, which stays loaded so that the talk can go on.
        QVERIFY(w.isLoaded());
    }
};

QTEST_MAIN(TestContacto)
#include "test_contacto.moc"
