// Building the station's modules: unloading minerals, completion and its prize, the chain of
// unlocks, and the ship's minerals taken from the live reserve.
#include "DockFixture.h"
#include <QtTest>

using namespace doca_test;

class TestConstrucao : public QObject {
    Q_OBJECT

private slots:
    void moduleIsCompletedAndPaysItsPrizeOnce() {
        Doca t;
        t.reserves(250);
        t.setCommander("Verba", 1000);
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelModulos->click();
        QVERIFY(!d.ImgFundoModORX->Visible());
        QVERIFY(!d.PainelMovOrx->Visible());
        QVERIFY(!d.ImageDocaExp->Visible());
        QVERIFY(!d.LabelConstroiRob->Visible());

        d.LabelConstroiExp->click();
        QVERIFY(t.played(2));
        QVERIFY(d.SSPanelConstroiMod->Visible());
        QCOMPARE(d.LabelEmConstrucao->Caption(), QStringLiteral("Não Construido"));
        QCOMPARE(d.LabelDispNomeMod->Caption(), QStringLiteral("Experimental"));
        QCOMPARE(d.LabelDispMnav->Caption(), QStringLiteral("250"));

        // first delivery: part of what the module needs
        d.hsbRed->setValue(150);
        QCOMPARE(d.LabelTranferMin->Caption(), QStringLiteral("150"));
        QVERIFY(d.BotConfirma->Visible());
        d.BotConfirma->click();
        QCOMPARE(t.moduleField("Experimental", "QtMinStk"), 150);
        QCOMPARE(t.vars.NivelMinerais, 100.0);
        QCOMPARE(t.stock("BMinerais"), 100);
        QCOMPARE(d.hsbRed->Value(), 0);
        QCOMPARE(d.LabelMensagens->Caption(), QStringLiteral("Transferido..."));
        QCOMPARE(t.boxesTitled("Novo Modulo"), 0);
        QCOMPARE(t.moduleText("Experimental", "PremioAtr"), QStringLiteral("N"));

        // the delivery that reaches the need completes it and pays once
        d.hsbRed->setValue(50);
        d.BotConfirma->click();
        QCOMPARE(t.moduleField("Experimental", "QtMinStk"), 200);
        QCOMPARE(t.moduleText("Experimental", "Estado"), QStringLiteral("ON"));
        QCOMPARE(t.moduleText("Experimental", "PremioAtr"), QStringLiteral("S"));
        QCOMPARE(t.moduleField("Experimental", "PartesStk"), 1);
        QCOMPARE(t.verba(), 31000);
        QCOMPARE(t.commander("Experiencia"), 250);
        QCOMPARE(t.boxesTitled("Novo Modulo"), 1);
        QCOMPARE(t.messages.last().prompt,
                 QStringLiteral("Terminou a construção de mais um Modulo na ORX obtendo um prémio em Euros de: 30000 e "
                                "ainda mais 250 pontos de experiência."));
        QVERIFY(t.messages.last().style & ui::vbInformation);
        QCOMPARE(t.vars.NivelMinerais, 50.0);
        QCOMPARE(t.stock("BMinerais"), 50);
        // nothing new shows until the list is refreshed
        QVERIFY(!d.ImageDocaExp->Visible());
        QVERIFY(d.SSPanelConstroiMod->Visible());

        // more minerals into the built module: no second prize
        d.hsbRed->setValue(10);
        d.BotConfirma->click();
        QCOMPARE(t.moduleField("Experimental", "QtMinStk"), 210);
        QCOMPARE(t.verba(), 31000);
        QCOMPARE(t.commander("Experiencia"), 250);
        QCOMPARE(t.boxesTitled("Novo Modulo"), 1);

        // the refresh shows the thumbnail, the next module of the chain and the laboratory purchase
        d.LabelModulos->click();
        QVERIFY(d.ImageDocaExp->Visible());
        QVERIFY(d.LabelConstroiRob->Visible());
        QVERIFY(d.BotCompraLab->Visible());
        QVERIFY(!d.LabelConstroiPS->Visible());
        QVERIFY(!d.BotCompraModMedicina->Visible());
        // the base modules are built from the start
        QVERIFY(d.ImageDocaSG->Visible());
        QVERIFY(d.ImageDocaSA->Visible());
        QVERIFY(!d.ImageDocaHabitat->Visible());

        // clicking the built module's label says so and opens nothing more
        d.LabelConstroiExp->click();
        QCOMPARE(d.LabelEmConstrucao->Caption(), QStringLiteral("Construido"));
        d.LabelConstroiHab->click();
        QCOMPARE(d.LabelEmConstrucao->Caption(), QStringLiteral("Semi Construido"));
    }

    void amountAboveTheShipsMineralsIsRefused() {
        Doca t;
        t.reserves(40);
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelModulos->click();
        d.LabelConstroiExp->click();
        d.hsbRed->setValue(41);
        QCOMPARE(d.hsbRed->Value(), 0);
        QCOMPARE(d.LabelTranferMin->Caption(), QStringLiteral("0"));
        QVERIFY(!d.BotConfirma->Visible());
        QCOMPARE(d.LabelMensagens->Caption(),
                 QStringLiteral("Não existe mais Stock de Minerais na Nave para Transferir."));
        QVERIFY2(mostraInteiro(d.LabelMensagens), "the refusal is read whole, not cut at its second line");
        // exactly what the ship holds is accepted and empties it
        d.hsbRed->setValue(40);
        QVERIFY(d.BotConfirma->Visible());
        QVERIFY(d.LabelMensagens->Caption().isEmpty());
        d.BotConfirma->click();
        QCOMPARE(t.vars.NivelMinerais, 0.0);
        QCOMPARE(t.stock("BMinerais"), 0);
        QCOMPARE(t.moduleField("Experimental", "QtMinStk"), 40);
    }

    // The reserve is consumed under the dock; its stored row is older than the variable.
    void mineralsAreTheLiveReserveNotTheStoredRow() {
        Doca t;
        t.reserves(100);
        t.setStock("BMinerais", 500);   // an old save: the live reserve is 100
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelModulos->click();
        d.LabelConstroiExp->click();
        QCOMPARE(d.LabelDispMnav->Caption(), QStringLiteral("100"));
        d.hsbRed->setValue(200);
        QVERIFY(!d.BotConfirma->Visible());
        QCOMPARE(t.moduleField("Experimental", "QtMinStk"), 0);

        // an amount chosen while there was enough is checked again when confirmed
        d.hsbRed->setValue(80);
        QVERIFY(d.BotConfirma->Visible());
        t.vars.NivelMinerais = 60;      // the day's consumption runs meanwhile
        d.BotConfirma->click();
        QCOMPARE(t.moduleField("Experimental", "QtMinStk"), 0);
        QCOMPARE(t.vars.NivelMinerais, 60.0);
        QCOMPARE(t.stock("BMinerais"), 500);
        QVERIFY(!d.BotConfirma->Visible());
        QCOMPARE(d.LabelMensagens->Caption(),
                 QStringLiteral("Não existe mais Stock de Minerais na Nave para Transferir."));

        // a confirmed delivery takes it from the live value and writes variable and row together
        d.hsbRed->setValue(25);
        t.vars.NivelMinerais = 58;
        d.BotConfirma->click();
        QCOMPARE(t.moduleField("Experimental", "QtMinStk"), 25);
        QCOMPARE(t.vars.NivelMinerais, 33.0);
        QCOMPARE(t.stock("BMinerais"), 33);
    }

    void deliveredCountStaysWithinItsColumn() {
        Doca t;
        t.modulo({"Experimental", 32700, 200, 30000, "S"});
        t.reserves(300);
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelModulos->click();
        d.LabelConstroiExp->click();
        d.SSPanelConstroiMod->setVisible(true);
        d.hsbRed->setValue(100);
        d.BotConfirma->click();
        QCOMPARE(t.moduleField("Experimental", "QtMinStk"), 32767);
        // only what fitted left the ship
        QCOMPARE(t.vars.NivelMinerais, 233.0);
        QCOMPARE(t.stock("BMinerais"), 233);
    }

    void listHoverAndMissingMineralsRow() {
        Doca t;
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelModulos->click();
        d.LabelConstroiSG->hover();
        QCOMPARE(d.LabelDocaInfo->Caption(), QStringLiteral("Suporte Geral - [Modulo Base] já em funcionamento"));
        QCOMPARE(d.LabelConstroiSG->ForeColor, ui::bgr(0x80FFFF));
        d.LabelConstroiExp->hover();
        QCOMPARE(d.LabelConstroiSG->ForeColor, ui::bgr(0xFFFFFF));
        QCOMPARE(d.LabelConstroiExp->ForeColor, ui::bgr(0x80FFFF));

        // without the ship's minerals row the click reports it
        {
            data::View v(*t.db, "NaveStocks");
            v.Index("IndStock");
            v.Seek("=", QStringLiteral("BMinerais"));
            QVERIFY(v.Delete());
        }
        t.messages.clear();
        d.LabelConstroiExp->click();
        QCOMPARE(t.messages.shown.size(), size_t(1));
        QCOMPARE(t.messages.last().prompt, QStringLiteral("A sua Nave não possui Stocks para a construção."));
        QCOMPARE(t.messages.last().title, QStringLiteral("Informação da ORX"));
    }
};

QTEST_MAIN(TestConstrucao)
#include "test_construcao.moc"
