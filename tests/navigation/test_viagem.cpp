// A trip through the real screens, steered by the keypad as a player does: out of the Earth's
// zone by the first conductor and the cosmic portal to DEIMOS, the pirates' platform opened by
// the prompt's "Entra", then back through a random sector to the Earth, where the bridge docks
// at the station. And the first flight of a new game, which finds the station where it stands.
#include "DbFixture.h"
#include "bridge/PonteComando.h"
#include "data/NewGame.h"
#include "flight/RotasNavegacao.h"
#include "navigation/Navigation.h"
#include "navigation/SectorPlace.h"
#include "trade/BasesEspaciais.h"
#include "trade/OpenPc.h"
#include "Voyage.h"
#include <QtTest>

using namespace testing_support;

namespace {

// A new game written into a copy of the installed database, as the start menu's button does.
bool onANewGame(TestGame& g, std::unique_ptr<data::Database>& db) {
    if (!openInstalledDatabase(g, db)) return false;
    g.vars.newGame();
    return data::startNewGame(g.c());
}

// To the bridge by its button, and from there into the station's dock.
bool docksFromTheBridge(TestGame& g, RotasNavegacao& voo) {
    voo.BotaoPComando->click();
    auto* ponte = g.c().forms().get<PonteComando>(screens::PonteComando);
    if (!ponte->Visible()) return false;
    ponte->LabelAcesso3->click();
    ui::Form* doca = g.c().forms().find(screens::ConstrucaoORX);
    return doca && doca->Visible();
}

void leave(TestGame& g) {
    g.c().forms().unloadAll();
    TestGame::flushDeletes();
    g.ctx->db = nullptr;
}

}  // namespace

class TestViagem : public QObject {
    Q_OBJECT
private slots:
    void toThePiratesAndBack() {
        if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
        std::unique_ptr<data::Database> db;
        TestGame g;
        QVERIFY(onANewGame(g, db));
        g.random.fallback = 0.0;

        auto* voo = g.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
        voo->Show();
        Voyage t(g, *voo);
        Navigation& nav = t.nav;
        QCOMPARE(voo->MsgDispSector->Caption(), QStringLiteral("TERRA"));
        t.clearTheWay(false);

        // left along the row to the first conductor: the zone beyond is TARSA's
        QVERIFY(t.flyTo(nav.Portal, [&] { return nav.ZonaCosmica == 4; }));
        QVERIFY(nav.Portal3->Visible());
        // then to the cosmic portal, which jumps there; the draw of TARSA's block gives DEIMOS
        g.random.push(
            {Voyage::pick(1, 4), Voyage::pick(1, 4), Voyage::pick(10, 10)});  // its spot (top), a layout, the kinds
        QVERIFY(t.flyTo(nav.Portal3, [&] { return nav.FasePortal == 1; }));
        QCOMPARE(nav.DestinoSalto, int16_t(2));
        g.random.push({Voyage::pick(3, 7)});
        t.jump();
        QCOMPARE(voo->MsgDispSector->Caption(), QStringLiteral("DEIMOS"));
        QCOMPARE(nav.NomeZona, QStringLiteral("TARSA"));
        QCOMPARE(g.vars.NumPC, int16_t(6));
        QVERIFY(voo->ImagePC->Visible());

        auto* prompt = g.c().forms().get<OpenPc>(screens::OpenPc);
        QVERIFY(prompt->Visible());
        prompt->OpenBase->click();
        auto* base = g.c().forms().get<BasesEspaciais>(screens::BasesEspaciais);
        QVERIFY(base->Visible());
        QCOMPARE(g.vars.NomePC, QStringLiteral("PIRATA"));
        base->Sair->click();
        prompt->CloseBase->click();
        TestGame::flushDeletes();

        // back: past sub-zone 9 the portal leads to a random sector, and the zones start again
        // at the Earth's; the portal went to its top spot and goes to its right one next
        t.clearTheWay(true);
        g.random.push({Voyage::pick(2, 4)});
        QVERIFY(t.flyTo(nav.Portal3, [&] { return nav.FasePortal == 1; }));
        QCOMPARE(nav.DestinoSalto, int16_t(1));
        QCOMPARE(nav.ZonaCosmica, 3);
        g.random.push({Voyage::pick(3, 35)});
        t.jump();
        QCOMPARE(voo->MsgDispSector->Caption(), QStringLiteral("SECTOR:[003]"));
        QCOMPARE(g.vars.NumPC, int16_t(6));

        t.clearTheWay(true);
        QVERIFY(t.flyTo(nav.Portal3, [&] { return nav.FasePortal == 1; }));
        QCOMPARE(nav.DestinoSalto, int16_t(2));
        g.random.push({Voyage::pick(1, 9)});
        t.jump();
        QCOMPARE(voo->MsgDispSector->Caption(), QStringLiteral("TERRA"));
        QVERIFY(voo->ORX->Visible());
        QCOMPARE(g.vars.NaEstacao, int16_t(1));

        // the bridge docks at the station
        QVERIFY(docksFromTheBridge(g, *voo));

        leave(g);
    }

    // A new game's first flight: the bridge's departure left the station behind, so it is not on
    // the screen and the bridge cannot dock until the ship finds it again in its cell (7, 1).
    void firstFlightFindsTheStation() {
        if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
        std::unique_ptr<data::Database> db;
        TestGame g;
        QVERIFY(onANewGame(g, db));
        g.vars.NaEstacao = 1;  // as the new game leaves it at the bridge
        g.random.fallback = 0.0;

        auto* voo = g.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
        voo->Show();
        QCOMPARE(voo->MsgDispSector->Caption(), QStringLiteral("TERRA"));
        QVERIFY(!voo->ORX->Visible());
        QCOMPARE(g.vars.NaEstacao, int16_t(0));
        QCOMPARE(g.vars.ContactoEstacao, QStringLiteral("N"));
        const nav::Place estacao = nav::placeOf(*voo->ORX);
        QVERIFY(estacao == nav::at(7.646, 1.085));

        Voyage t(g, *voo);
        t.clearTheWay(true);
        nav::putAt(*t.nav.Portal3, nav::at(17.5, 0.5));
        nav::putAt(*voo->ORX, estacao);
        QVERIFY(t.flyTo(voo->ORX, [&] { return g.vars.ContactoEstacao == QStringLiteral("S"); }));
        QCOMPARE(nav::cellKey(nav::placeOf(*t.nav.Nave)), QStringLiteral("71"));
        QVERIFY(voo->ORX->Visible());
        QCOMPARE(g.vars.NaEstacao, int16_t(1));
        QCOMPARE(voo->InfoBordo2->Caption(), QStringLiteral("Estação Espacial ORX."));

        QVERIFY(docksFromTheBridge(g, *voo));

        leave(g);
    }
};

QTEST_MAIN(TestViagem)
#include "test_viagem.moc"
