// The campaign's story on the sector: the first contact with the station, the mission the
// clock grants, the satellite's photograph and its finding, the satellite report at the
// station, and the "SAT" label that opens the satellite's repair.
#include "ContactKit.h"
#include "StandInScreen.h"
#include "media/Pictures.h"

using nav_test::Contact;
using nav_test::placeOf;

namespace {

// The station stands at Left 7.646, Top 1.085: the ship meets it on its way up through (7, 1).
void throughTheStation(Contact& s) {
    s.shipAt(7.3, 2.05);
    s.forward(2);  // 1.95 (cell 1), 1.85
}

}  // namespace

class TestStation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing_support::registerStandIns({screens::TabRecordes}); }

    // The first meeting makes contact, hidden station or not: the sector stops, the station
    // panel shows, and the bridge may open the station's dock.
    void firstContact() {
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        QVERIFY(!f.ORX->Visible());
        QCOMPARE(s.vars.ContactoEstacao, QStringLiteral("N"));
        s.vars.NaEstacao = 0;
        n.MoveNaveFrente->setEnabled(true);
        throughTheStation(s);
        QCOMPARE(s.vars.ContactoEstacao, QStringLiteral("S"));
        QCOMPARE(s.vars.NaEstacao, int16_t(1));
        QVERIFY(f.ORX->Visible());
        QVERIFY(f.SSPanelChaves->Visible());
        QVERIFY(s.shows(f.ImgEfeitos, 1260));
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Estação Espacial ORX."));
        QCOMPARE(s.heard(34), 1);  // the second step in the cell is after the contact: no repeat
        // the freeze: the ship at rest, the common objects stopped
        QVERIFY(!s.running(n.MoveNaveFrente));
        QVERIFY(!s.running(n.TimerMovimentoAsteroide1));
        QCOMPARE(n.Nave->Picture().cacheKey(), media::picture(856).cacheKey());
    }

    // A continue puts the contact back to "N": the first contact comes again.
    void firstContactAgainAfterAContinue() {
        Contact s;
        throughTheStation(s);
        s.vars.continueGame();
        QCOMPARE(s.vars.ContactoEstacao, QStringLiteral("N"));
        s.f().SSPanelChaves->setVisible(false);
        throughTheStation(s);
        QCOMPARE(s.vars.ContactoEstacao, QStringLiteral("S"));
        QVERIFY(s.f().SSPanelChaves->Visible());
        QCOMPARE(s.heard(34), 2);
    }

    // After the contact, a meeting does nothing until the mission is given and the satellite
    // photographed.
    void stationWaitsForTheMissionAndThePhoto_data() {
        QTest::addColumn<QString>("contacto");
        QTest::addColumn<int>("etapa");
        QTest::addColumn<QString>("foto");
        QTest::newRow("contact made") << "S" << 0 << "S";
        QTest::newRow("mission, no photo") << "X" << 2 << "N";
        QTest::newRow("photo, no mission") << "S" << 0 << "S";
        QTest::newRow("report delivered") << "X" << 3 << "S";
    }
    void stationWaitsForTheMissionAndThePhoto() {
        QFETCH(QString, contacto);
        QFETCH(int, etapa);
        QFETCH(QString, foto);
        Contact s;
        s.vars.ContactoEstacao = contacto;
        s.vars.EtapaMissao = int16_t(etapa);
        s.vars.FotoSatelite = foto;
        s.nav().MoveNaveFrente->setEnabled(true);
        throughTheStation(s);
        QVERIFY(!s.f().SSPanelChaves->Visible());
        QVERIFY(s.running(s.nav().MoveNaveFrente));
        QCOMPARE(s.vars.EtapaMissao, int16_t(etapa));
        QCOMPARE(s.vars.ContactoEstacao, contacto);
    }

    // The satellite report fails while the station's message is missing, and the stage stays
    // at 2 so that the next meeting tries again.
    void reportNeedsTheStationsMessage() {
        Contact s;
        RotasNavegacao& f = s.f();
        s.vars.ContactoEstacao = QStringLiteral("X");
        s.vars.EtapaMissao = 2;
        s.vars.FotoSatelite = QStringLiteral("S");
        s.deleteRow("Contactos", "IndContacto", QStringLiteral("Satelite Z5"));
        throughTheStation(s);
        QCOMPARE(s.vars.EtapaMissao, int16_t(2));
        QVERIFY(f.SSPanelChaves->Visible());
        QCOMPARE(f.InfoBordo->Caption(), QStringLiteral("Contacto da ORX."));
        QCOMPARE(f.InfoBordo2->Caption(),
                 QStringLiteral("Falhou o contacto com a Estação Espacial. Relatório Médico Negativo."));
        s.insert(QStringLiteral("Contactos"), {{QStringLiteral("Nome"), QStringLiteral("Satelite Z5")}});
        throughTheStation(s);
        QCOMPARE(s.vars.EtapaMissao, int16_t(3));
    }

    // The satellite's cell: on every step a new heading and the two conductors shown; the
    // first meeting photographs it without ending the mission while the probes have not
    // located it.
    void satelliteSignals() {
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.meet(n.Satelite);
        s.draws({Contact::pick(3, 4), Contact::pick(1, 4), Contact::pick(4, 4)});
        n.Portal->setVisible(false);
        n.Portal2->setVisible(false);
        s.forward();
        QCOMPARE(s.vars.DirSatelite, 3.0);
        QVERIFY(n.Portal->Visible() && n.Portal2->Visible());
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Sinais de Satelite ."));
        QCOMPARE(s.vars.FotoSatelite, QStringLiteral("S"));
        QCOMPARE(f.DataCameras.getText("Nome"), QStringLiteral("CameraSatelite"));
        n.Portal->setVisible(false);
        s.forward();
        QCOMPARE(s.vars.DirSatelite, 1.0);
        QVERIFY(n.Portal->Visible());
        s.forward();
        QCOMPARE(s.vars.DirSatelite, 4.0);
        // not located: no mission end
        QVERIFY(!n.LabelSatelite->isEnabled());
        QVERIFY(!s.c().forms().created(screens::TabRecordes));
        QVERIFY(!s.shows(f.ImgEfeitos, 1247));
    }

    // The whole story: first contact, the mission granted by the clock, the satellite located
    // and found (the records shown once, "SAT" enabled), the report at the station, the
    // repair puzzle opened through "SAT".
    void stationStory() {
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        throughTheStation(s);
        QCOMPARE(s.vars.ContactoEstacao, QStringLiteral("S"));
        f.SSPanelChaves->setVisible(false);

        // the clock gives the mission once the commander knows enough
        s.setCommander({{"Conhecimentos", 10}, {"Verba", 1000}});
        f.ContaTempo();
        QCOMPARE(s.vars.ContactoEstacao, QStringLiteral("X"));
        QCOMPARE(s.vars.EtapaMissao, int16_t(2));
        QCOMPARE(s.commander("Verba").toLongLong(), 101000);

        // the probes located the satellite: the first meeting ends the search, once
        s.vars.SateliteDetectado = 1;
        s.meet(n.Satelite);
        s.forward();
        QCOMPARE(s.vars.SateliteDetectado, int16_t(0));
        QCOMPARE(s.vars.FotoSatelite, QStringLiteral("S"));
        QVERIFY(s.shows(f.ImgEfeitos, 1247));
        QVERIFY(n.LabelSatelite->isEnabled());
        QCOMPARE(f.MsgStatus->Caption(), QStringLiteral("Encontrou o Satelite - MISSÃO BEM SUCEDIDA ! "));
        auto* recordes = testing_support::standIn(s.c(), screens::TabRecordes);
        QVERIFY(recordes && recordes->Visible());
        QCOMPARE(recordes->loads, 1);
        recordes->Hide();
        f.MsgStatus->setCaption(QString());
        s.forward();
        QVERIFY(!recordes->Visible());
        QCOMPARE(f.MsgStatus->Caption(), QString());

        // the report at the station: stage 3
        n.MoveNaveFrente->setEnabled(true);
        throughTheStation(s);
        QCOMPARE(s.vars.EtapaMissao, int16_t(3));
        QVERIFY(f.SSPanelChaves->Visible());
        QVERIFY(!s.running(n.MoveNaveFrente));
        QCOMPARE(f.DataChave.getText("Nome"), QStringLiteral("Satelite Z5"));
        QCOMPARE(f.DataCameras.getText("Nome"), QStringLiteral("CameraORX2"));
        QCOMPARE(f.InfoBordo->Caption(), QStringLiteral("Contacto da ORX."));
        QCOMPARE(f.InfoBordo2->Caption(),
                 QStringLiteral("Contacto estabelecido com a Estação Espacial. Relatório Médico Positivo."));

        // "SAT": the repair puzzle over the flight screen, the sector going again
        s.sound.played.clear();
        n.LabelSatelite->click();
        ui::Form* puzzle = s.c().forms().created(screens::ReparaSatelitePuzzle1);
        QVERIFY(puzzle && puzzle->Visible());
        QVERIFY(f.Visible());
        QCOMPARE(s.heard(140), 1);
        QVERIFY(s.running(n.TimerMovimentoAsteroide1) && s.running(n.TimerOrbital));
    }

    // "SAT" is disabled until the satellite is found, and tells what it is.
    void satelliteLabel() {
        Contact s;
        ui::Label* sat = s.nav().LabelSatelite;
        QCOMPARE(sat->Caption(), QStringLiteral("SAT"));
        QVERIFY(!sat->isEnabled());
        sat->click();
        QVERIFY(!s.c().forms().created(screens::ReparaSatelitePuzzle1));
        sat->MouseMove(0, 0, 0, 0);
        QCOMPARE(s.f().Legenda->Caption(), QStringLiteral("Satelite encontrado"));
    }
};

QTEST_MAIN(TestStation)
#include "test_station.moc"
