// A new game's first platform through the real screens: the flight screen reaches TARSA, the
// prompt's "Entra", the market opened, minerals sold to make room and water bought, out by
// "Sair" and "Ignora", the bridge button, and the bridge's stocks window shows the trade. And
// each trade window opened from its place in the game.
#include "DbFixture.h"
#include "bridge/DispDadosGerais.h"
#include "bridge/PonteComando.h"
#include "data/NewGame.h"
#include "flight/RotasNavegacao.h"
#include "repair/ReparaNave.h"
#include "trade/BasesEspaciais.h"
#include "trade/DispNaveCmd2.h"
#include "trade/InstModPC.h"
#include "trade/OpenPc.h"
#include "trade/PClist.h"
#include "trade/Upgrades.h"
#include "trade/eCommerce.h"
#include <QtTest>

using namespace testing_support;

namespace {

int stock(data::Database& db, const char* key) {
    data::View v(db, "NaveStocks");
    v.Index("IndStock");
    v.Seek("=", QString::fromLatin1(key));
    return int(v.getInt("Stock"));
}

}  // namespace

class TestPercurso : public QObject {
    Q_OBJECT

private slots:
    void firstPlatformOfANewGame() {
        if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
        std::unique_ptr<data::Database> db;   // outlives the forms that read it
        TestGame g;
        QVERIFY(openInstalledDatabase(g, db));
        {
            data::View cmd(*db, "Comandante");
            QVERIFY(cmd.Edit() && cmd.set("Nome", QStringLiteral("Rui Tavares")) && cmd.Update());
        }
        g.vars.newGame();
        QVERIFY(data::startNewGame(g.c()));
        g.vars.DiaJogo = 3;

        auto* voo = g.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
        QVERIFY(voo);
        voo->Show();
        voo->arriveAtPlatform(1);
        auto* prompt = g.c().forms().get<OpenPc>(screens::OpenPc);
        QVERIFY(prompt->Visible());
        prompt->OpenBase->click();
        auto* b = g.c().forms().get<BasesEspaciais>(screens::BasesEspaciais);
        QVERIFY(b->Visible());
        QCOMPARE(g.vars.NomePC, QStringLiteral("TARSA"));

        b->LabelComercial->click();
        QVERIFY(b->SSTab1->Visible() && b->Compra->Visible());
        // the hold is full for water at the start: 537 against 525
        b->ListArea2->clickItem(0);
        b->hsbRed->setValue(5);
        b->Compra->click();
        QCOMPARE(g.messages.last().title, QStringLiteral("Limite de Carga Atingido."));
        // sell 20 minerals (tier 4: 800 less 10 %), then the water fits
        b->ListArea2->clickItem(4);
        b->hsbRed->setValue(20);
        b->Vender->click();
        QCOMPARE(b->TextObs->Text(), QStringLiteral("Operação Comercial efectuada."));
        QCOMPARE(g.vars.NivelMinerais, 80.0);
        b->ListArea2->clickItem(0);
        QCOMPARE(b->Stock2Disp->Caption(), QStringLiteral("517/525"));
        b->hsbRed->setValue(5);
        b->Compra->click();
        QCOMPARE(b->TextObs->Text(), QStringLiteral("Operação Comercial efectuada."));
        QCOMPARE(g.vars.NivelAgua, 105.0);
        data::View cmd(*db, "Comandante");
        QCOMPARE(cmd.getInt("Verba"), 200000LL + 20 * 720 - 5 * 3000);

        b->Sair->click();
        QVERIFY(!b->isLoaded());
        prompt->CloseBase->click();
        QVERIFY(!prompt->isLoaded());
        TestGame::flushDeletes();

        // the bridge button saves the reserves and shows the bridge; its stocks window tells
        voo->BotaoPComando->click();
        auto* ponte = g.c().forms().get<PonteComando>(screens::PonteComando);
        QVERIFY(ponte->Visible());
        QCOMPARE(stock(*db, "RAgua"), 105);
        QCOMPARE(stock(*db, "BMinerais"), 80);
        ponte->LabelStk->click();
        auto* stocks = g.c().forms().get<DispDadosGerais>(screens::DispDadosGerais);
        QVERIFY(stocks->Visible());
        QCOMPARE(stocks->Disp2Agua->Caption(), QStringLiteral("105"));
        QCOMPARE(stocks->Disp2Minerais->Caption(), QStringLiteral("80"));

        g.c().forms().unloadAll();
        TestGame::flushDeletes();
        g.ctx->db = nullptr;
    }

    // The bridge's platform list, the flight screen's "INF", the repair screen's upgrade
    // button and the platform's module icons open their windows; the contact window opens by
    // its name, as the navigation's meeting with the other ship does.
    void eachWindowFromItsPlace() {
        if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
        std::unique_ptr<data::Database> db;
        TestGame g;
        QVERIFY(openInstalledDatabase(g, db));
        g.vars.newGame();
        QVERIFY(data::startNewGame(g.c()));

        auto* ponte = g.c().forms().get<PonteComando>(screens::PonteComando);
        ponte->Show();
        ponte->BotListaPC->click();
        auto* lista = g.c().forms().get<PClist>(screens::PClist);
        QVERIFY(lista->Visible());
        lista->ListaPC->clickItem(3);
        lista->LabelComercial->click();
        QCOMPARE(lista->DispNomePC->Caption(), QStringLiteral("JUPITER"));
        lista->Sair->click();

        auto* voo = g.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
        voo->Show();
        voo->LabelSabota->setEnabled(true);  // as a cosmos-data event leaves it
        voo->LabelSabota->click();
        QVERIFY(g.c().forms().get<eCommerce>(screens::eCommerce)->Visible());
        QVERIFY(!voo->LabelSabota->isEnabled());

        voo->arriveAtPlatform(2);
        g.c().forms().get<OpenPc>(screens::OpenPc)->OpenBase->click();
        auto* b = g.c().forms().get<BasesEspaciais>(screens::BasesEspaciais);
        b->Depositos->click();
        auto* inst = g.c().forms().get<InstModPC>(screens::InstModPC);
        QVERIFY(inst->Visible());
        QCOMPARE(inst->Pack1->Tag, QStringLiteral("Pacote6"));
        QCOMPARE(inst->platformKey(), QStringLiteral("JUPITER"));

        auto* reparacao = g.c().forms().get<ReparaNave>(screens::ReparaNave);
        reparacao->Show();
        QVERIFY(reparacao->BotUpgrade->isEnabled());
        reparacao->BotUpgrade->click();
        QVERIFY(g.c().forms().get<Upgrades>(screens::Upgrades)->Visible());

        auto* contacto = g.c().forms().get<DispNaveCmd2>(screens::DispNaveCmd2);
        QVERIFY(contacto);
        contacto->Show();
        QVERIFY(contacto->BotContactar->Visible() && contacto->BotVerStk->isEnabled() &&
                contacto->BotFichaCmd->isEnabled());

        g.c().forms().unloadAll();
        TestGame::flushDeletes();
        g.ctx->db = nullptr;
    }
};

QTEST_MAIN(TestPercurso)
#include "test_percurso.moc"
