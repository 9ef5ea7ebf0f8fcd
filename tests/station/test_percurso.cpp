// A new game's first visit to the station with the real bridge and the installed database:
// bridge -> "ORX" -> hire a pilot and an engineer -> back to the bridge with them aboard.
#include "DbFixture.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "station/ConstrucaoORX.h"
#include <QtTest>

using namespace testing_support;

// Runs the real forms one after another on a copied database, so a break in the hand-over between
// bridge and dock shows up here.
class TestPercurso : public QObject {
    Q_OBJECT

private slots:
    void newGameHiresItsCrewAtTheStation() {
        if (!installedDatabaseExists()) QSKIP("the build has not written the installed database");
        std::unique_ptr<data::Database> db;   // outlives the forms that read it
        // Locals are destroyed in reverse order, so t and its forms go before db. That is why db
        // is declared first and stays empty until the copy exists.
        TestGame t;
        // The test writes to the copy in its own folder and leaves the installed database as it
        // was.
        QVERIFY(copyInstalledDatabase(t.folder.path()));
        db = data::Database::open(gameDatabasePath(t.folder.path()));
        QVERIFY(db);
        // The context gets a plain pointer; db keeps the ownership.
        t.ctx->db = db.get();
        {
            // the enrolment: the commander's row and the first crew row
            data::View cmd(*db, "Comandante");
            QVERIFY(cmd.Edit() && cmd.set("Nome", QStringLiteral("Rui Tavares")) && cmd.Update());
            data::View crew(*db, "Contratados");
            QVERIFY(crew.AddNew() && crew.set("Nome", QStringLiteral("Rui Tavares")) &&
                    crew.set("Profissao", QStringLiteral("Comandante")) &&
                    crew.set("Area", QStringLiteral("Ponte Comando")) && crew.set("StatusB", QStringLiteral("Activo")) &&
                    crew.set("Saude", 100) && crew.Update());
        }
        t.vars.newGame();
        QVERIFY(data::startNewGame(t.c()));
        // Set after both new-game calls, so this is the value in place when the bridge opens.
        t.vars.NaEstacao = 1;

        ui::Form* ponte = t.c().forms().find(screens::PonteComando);
        if (!ponte) QSKIP("no bridge in this build");
        ponte->Show();
        // The bridge is held as a plain ui::Form, so its control has to be found by name.
        ui::Control* orx = ponte->control("LabelAcesso3");
        QVERIFY(orx);
        orx->click();
        auto* doca = t.c().forms().get<ConstrucaoORX>(screens::ConstrucaoORX);
        QVERIFY(doca->isLoaded() && doca->Visible());
        QVERIFY(!ponte->isLoaded());

        doca->LabelContracta->click();
        QVERIFY(doca->ListNomes->ListCount() >= 2);
        QStringList contratados;
        // The professions still wanted. One is removed as soon as it is met, so a second pilot
        // further down the list is passed over, and the loop ends early once both are found.
        QStringList procura = {QStringLiteral("Piloto"), QStringLiteral("Eng. Sistemas")};
        for (int i = 0; i < doca->ListNomes->ListCount() && !procura.isEmpty(); ++i) {
            // Choosing the item fills LabelProfissao, which the next line reads, so the order
            // matters.
            doca->ListNomes->clickItem(i);
            if (!procura.contains(doca->LabelProfissao->Caption())) continue;
            procura.removeAll(doca->LabelProfissao->Caption());
            // The name is noted before the hire, while the chosen item is known to be at row i.
            contratados << doca->ListNomes->List(i);
            doca->BotaoContracto->click();
        }
        QVERIFY2(procura.isEmpty(), "the pool holds a pilot and a systems engineer");
        // The commander and the two hires.
        QCOMPARE(doca->LabelTotTripulantes->Caption(), QStringLiteral("3"));

        doca->SaiDocaORX->click();
        QVERIFY(!doca->isLoaded());
        QVERIFY(ponte->isLoaded() && ponte->Visible());
        data::View crew(*db, "Contratados");
        QCOMPARE(crew.RecordCount(), 3);
        crew.Index("IndContratado");
        for (const QString& nome : contratados) {
            crew.Seek("=", nome);
            QVERIFY(!crew.NoMatch());
            QCOMPARE(crew.getText("Area"), QStringLiteral("A Bordo"));
            QCOMPARE(crew.getText("StatusB"), QStringLiteral("Inactivo"));
        }
        data::View cmd(*db, "Comandante");
        // The fees come from the installed pool, so the purse is checked against an upper bound
        // and not an exact sum.
        QVERIFY(cmd.getInt("Verba") < 200000);
        // Closes the bridge while the database and the game context still exist.
        ponte->Unload();
    }
};

QTEST_MAIN(TestPercurso)
#include "test_percurso.moc"
