// The camera panel, the hyperspace jump to a typed or picked planet with what each destination
// does, the Sun's cost, a destination the library lacks, and the probes: their store and each
// destination's report.
#include "ExplorationKit.h"
#include <algorithm>

using nav_test::Expedicao;
using nav_test::pixels;

namespace {

// The jump from the camera panel with this text in the destination box, the energy field met.
void jumpTo(Expedicao& e, const QString& destino) {
    // The jump goes through the controls themselves: the camera label opens the panel, the name is
    // typed, the button is clicked.
    Navigation& n = e.nav();
    n.LabelCam->click();
    // The button is shown by hand, standing in for the energy field. A jump hides it again, so a
    // test that jumps twice needs this on each call.
    n.SSCommandPesquisaSondas->setVisible(true);
    n.TextPesquisaSondas->setText(destino);
    n.SSCommandPesquisaSondas->click();
}

// The library's names in stored order, to see that nothing was written to it.
QStringList library(Expedicao& e) {
    // A fresh view is opened on each call, so a list taken before a jump and one taken after are
    // both read from the database. An empty table gives an empty list, since MoveFirst then fails
    // and the loop never starts.
    data::View v(*e.db, QStringLiteral("Sondas"));
    QStringList nomes;
    for (bool ok = v.MoveFirst(); ok && !v.Eof(); ok = v.MoveNext()) nomes << v.getText("Nome");
    return nomes;
}

// Tests write this into the labels before a click; finding it there afterwards shows that the
// click did not touch the label.
const QString kNada = QStringLiteral("-");  // a console line the report leaves alone

}  // namespace

// Each test, and each data row, builds its own Expedicao, so reserves, sounds and timers never
// carry over from one to the next.
class TestJumps : public QObject {
    Q_OBJECT
private slots:
    // Opening the panel stops the sector; a click on the camera closes it and starts it again; the
    // list puts the planet's name in the box.
    void cameraPanel() {
        Expedicao e;
        Navigation& n = e.nav();
        // Checked first, because the later check that the timer is stopped would prove nothing if
        // it had never run.
        QVERIFY(e.running(n.TimerMovimentoAsteroide1));
        n.LabelCam->click();
        // The whole list is compared, so a second sound, or one played before the click, would
        // fail here too.
        QCOMPARE(e.sound.played, std::vector<int>{140});
        QVERIFY(e.shown(n.SSPanelCamera));
        QVERIFY(!e.running(n.TimerMovimentoAsteroide1));
        // The item is picked by its position, so this depends on the order in which the list is
        // filled.
        n.ListSonda->clickItem(9);
        QCOMPARE(n.TextPesquisaSondas->Text(), QStringLiteral("Plutão"));
        // Sounds accumulate in the list; clearing it leaves only the closing click's sound to
        // compare.
        e.sound.played.clear();
        n.ImageCamera->click();
        QCOMPARE(e.sound.played, std::vector<int>{7});
        QVERIFY(!e.shown(n.SSPanelCamera));
        QVERIFY(e.running(n.TimerMovimentoAsteroide1));
    }

    // Each destination as typed (any case, accents included): the place's caption, the camera,
    // the background, the station, the black hole's place, the platform and the artefact search.
    void jumpByTypedDestination_data() {
        // The values of each row below must follow the order and the types of these columns,
        // because QTest matches them by position when streamed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("camera");
        QTest::addColumn<int>("fundo");
        QTest::addColumn<bool>("estacao");
        // In these two columns -1 is a marker and not a coordinate: the test then expects the
        // place it set itself before the jump.
        QTest::addColumn<double>("buracoLeft");  // -1: where it was
        QTest::addColumn<double>("buracoTop");
        QTest::addColumn<int>("plataforma");  // 0: none
        QTest::addColumn<bool>("artefactos");
        QTest::addColumn<int>("rotaLeft");  // the solar chart's marker, twips in its panel
        QTest::addColumn<int>("rotaTop");
        QTest::newRow("sol") << "sol"
                             << "SOL"
                             << "CameraSol" << 59 << false << -1.0 << -1.0 << 0 << false << 2205 << 2280;
        QTest::newRow("Terra") << "Terra"
                               << "TERRA"
                               << "CameraTerra" << 50 << true << -1.0 << -1.0 << 0 << false << 3105 << 2085;
        QTest::newRow("lua") << "lua"
                             << "LUA"
                             << "CameraTerra" << 53 << true << -1.0 << -1.0 << 0 << true << 2715 << 1950;
        QTest::newRow("JUPITER") << "JUPITER"
                                 << "JUPITER"
                                 << "CameraJupiter" << 52 << false << 6.138 << 4.868 << 2 << false << 2160 << 915;
        // This row fills nearly every column: the black hole moves to 11.218, 2.328, platform 3 is
        // shown and the artefact search is switched on, while the station is hidden.
        QTest::newRow("saturno") << "saturno"
                                 << "SATURNO"
                                 << "CameraSaturno" << 58 << false << 11.218 << 2.328 << 3 << true << 2805 << 765;
        QTest::newRow("tarsa") << "tarsa"
                               << "TARSA"
                               << "CameraTarsa" << 54 << false << 11.43 << 7.62 << 1 << true << 3225 << 2805;
        QTest::newRow("Venus") << "Venus"
                               << "VENUS"
                               << "CameraVenus" << 61 << false << 5.715 << 1.058 << 0 << false << 1770 << 1755;
        QTest::newRow("urano") << "urano"
                               << "URANO"
                               << "CameraUrano" << 60 << false << 10.372 << 4.022 << 0 << true << 3705 << 3360;
        // The two Pluto rows differ only in the case of the first letter. Both need the accented
        // letter raised as well: a conversion limited to ASCII would give "PLUTãO" and miss the
        // expected caption.
        QTest::newRow("Plutão") << "Plutão"
                                << "PLUTÃO"
                                << "CameraPlutao" << 57 << false << 2.328 << 0.847 << 5 << false << 1680 << 4425;
        QTest::newRow("plutão") << "plutão"
                                << "PLUTÃO"
                                << "CameraPlutao" << 57 << false << 2.328 << 0.847 << 5 << false << 1680 << 4425;
        QTest::newRow("Neptuno") << "Neptuno"
                                 << "NEPTUNO"
                                 << "CameraNeptuno" << 56 << false << 1.905 << 3.387 << 4 << true << 3480 << 3885;
        QTest::newRow("mercurio") << "mercurio"
                                  << "MERCURIO"
                                  << "CameraMercurio" << 55 << false << 2.963 << 4.445 << 0 << true << 2640 << 2490;
    }
    // Where it can, the test first sets a field to something the row does not expect, so that a
    // match afterwards shows the jump wrote it and not that it was there already.
    void jumpByTypedDestination() {
        QFETCH(QString, typed);
        QFETCH(QString, destino);
        QFETCH(QString, camera);
        QFETCH(int, fundo);
        QFETCH(bool, estacao);
        QFETCH(double, buracoLeft);
        QFETCH(double, buracoTop);
        QFETCH(int, plataforma);
        QFETCH(bool, artefactos);
        QFETCH(int, rotaLeft);
        QFETCH(int, rotaTop);
        Expedicao e;
        RotasNavegacao& f = e.f();
        Navigation& n = e.nav();
        const QStringList antes = library(e);
        // No row sends the black hole to 9.9, 0.1, so finding it there later means that it was not
        // moved.
        nav::putAt(*n.Buraco1, nav::at(9.9, 0.1));
        // The rows use platforms 1 to 5, so 6 can only be the value left from here.
        e.vars.NumPC = 6;
        e.vars.NaEstacao = 1;
        // The station's picture starts as the opposite of what the row expects, so both showing
        // and hiding it need a real change.
        f.ORX->setVisible(!estacao);
        f.ImagePC->setVisible(true);
        f.PesquisaArtefactos = 0;
        e.vars.DestinoHP = QStringLiteral("INACTIVO");
        e.sound.played.clear();

        jumpTo(e, typed);
        // Position 0 holds the sound of opening the panel and position 1 that of the jump. Later
        // sounds are not compared, since some destinations add their own.
        QCOMPARE(e.sound.played.at(1), 28);
        // The arrival message replaces the typed name in the box, so the destination has to be
        // read from DestinoHP from here on.
        QCOMPARE(n.TextPesquisaSondas->Text(), QStringLiteral("Chegada..."));
        QCOMPARE(e.vars.DestinoHP, destino);
        QCOMPARE(f.MsgDispSector->Caption(), destino);
        QCOMPARE(f.DataCameras.getText("Nome"), camera);
        // The pictures are compared by their pixels, so two separately loaded copies of the same
        // image count as equal.
        QCOMPARE(pixels(f.ImageGrelha->Picture()), pixels(media::picture(fundo)));
        QCOMPARE(f.ORX->Visible(), estacao);
        // QCOMPARE wants the same type on both sides, hence the cast of the expected value to
        // int16_t here and below.
        QCOMPARE(e.vars.NaEstacao, int16_t(estacao ? 1 : 0));
        // For "sol" the column holds -1, so 9.9, 0.1 is expected; for "JUPITER" it is 6.138,
        // 4.868.
        QCOMPARE(nav_test::placeOf(n.Buraco1), buracoLeft < 0 ? nav::at(9.9, 0.1) : nav::at(buracoLeft, buracoTop));
        QCOMPARE(f.ImagePC->Visible(), plataforma != 0);
        // Without a platform the picture is hidden but the number stays: "Terra" must still have
        // 6, while "saturno" must have 3.
        QCOMPARE(e.vars.NumPC, int16_t(plataforma != 0 ? plataforma : 6));
        QCOMPARE(f.PesquisaArtefactos, artefactos ? 1 : 0);
        QCOMPARE(QPointF(n.Rota->Left(), n.Rota->Top()), QPointF(rotaLeft, rotaTop));
        // the field is spent and the sector reset, the ship centred
        QVERIFY(!n.SSCommandPesquisaSondas->Visible());
        QVERIFY(!n.ImageHPon->Visible());
        QCOMPARE(f.NavCmd2Presente, (destino == "TARSA" || destino == "VENUS") ? 1 : 0);
        // the library is only read
        QCOMPARE(library(e), antes);
    }

    // A name the library lacks: "H.P. off", the field spent, nowhere reached.
    void unknownDestination() {
        Expedicao e;
        RotasNavegacao& f = e.f();
        Navigation& n = e.nav();
        const QStringList antes = library(e);
        e.vars.DestinoHP = QStringLiteral("INACTIVO");
        e.vars.NaEstacao = 1;
        f.MsgDispSector->setCaption(QStringLiteral("TERRA"));
        // The quotes are part of the name. Pasted into a query's text they would close the string
        // and add a condition that is true for every row, so some planet would be found; taken as
        // a plain name, the text matches nothing.
        jumpTo(e, QStringLiteral("Marte' OR '1'='1"));
        QCOMPARE(n.TextPesquisaSondas->Text(), QStringLiteral("H.P. off"));
        QCOMPARE(e.vars.DestinoHP, QStringLiteral("INACTIVO"));
        // The station flag and the caption were set before the jump, so these checks show that a
        // failed jump leaves the ship where it was.
        QCOMPARE(e.vars.NaEstacao, int16_t(1));
        QCOMPARE(f.MsgDispSector->Caption(), QStringLiteral("TERRA"));
        QVERIFY(!n.SSCommandPesquisaSondas->Visible());
        QCOMPARE(library(e), antes);
    }

    // The Sun pays energy and takes the rest, with no floor: vitamins at 60 end at -40.
    void sunCosts() {
        Expedicao e;
        auto& v = e.vars;
        // With these starting levels the expected results amount to -25 minerals, -100 vitamins,
        // +125 energy, -85 water and -75 oxygen. Energy ends at 135, so it is not held at 100
        // either.
        v.NivelMinerais = 50;
        v.NivelVitaminas = 60;
        v.NivelEnergia = 10;
        v.NivelAgua = 100;
        v.NivelOxigenio = 70;
        jumpTo(e, QStringLiteral("Sol"));
        QCOMPARE(v.NivelMinerais, 25.0);
        QCOMPARE(v.NivelVitaminas, -40.0);
        QCOMPARE(v.NivelEnergia, 135.0);
        QCOMPARE(v.NivelAgua, 15.0);
        QCOMPARE(double(v.NivelOxigenio), -5.0);
    }

    // Tarsa and Venus hold the other commander's ship: it is detected and shown.
    void tarsaAndVenusDetectTheOtherShip() {
        for (const char* destino : {"TARSA", "VENUS"}) {
            Expedicao e;
            // Cleared first, so that the 1 expected below has to come from this jump.
            e.vars.NaveCmd2Detectada = 0;
            jumpTo(e, QString::fromUtf8(destino));
            // The sound is looked for anywhere in the list, because its place among the jump's
            // other sounds does not matter here.
            QVERIFY(std::find(e.sound.played.begin(), e.sound.played.end(), 1086) != e.sound.played.end());
            QCOMPARE(e.f().NavCmd2Presente, 1);
            QCOMPARE(e.vars.NaveCmd2Detectada, int16_t(1));
            QVERIFY(e.nav().ImgNavCmd2->Visible());
            QCOMPARE(e.f().MsgTripulantes->Caption(), QStringLiteral("Vessa: Nave Detectada no Sistema."));
        }
    }

    // From the Earth to Jupiter the station is left behind.
    void leavingTheStation() {
        Expedicao e;
        jumpTo(e, QStringLiteral("terra"));
        QVERIFY(e.f().ORX->Visible());
        QCOMPARE(e.vars.NaEstacao, int16_t(1));
        // The second jump uses the same expedition, so it starts from the station state that the
        // two checks above have just confirmed.
        jumpTo(e, QStringLiteral("jupiter"));
        QVERIFY(!e.f().ORX->Visible());
        QCOMPARE(e.vars.NaEstacao, int16_t(0));
    }

    // Each report by the last destination: the three console lines it writes, and the satellite
    // found from Neptune's.
    void probeReports_data() {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("infoBordo");
        QTest::addColumn<QString>("msgStatus");
        QTest::addColumn<QString>("infoBordo2");
        // Most destinations share these lines. Those whose status line carries received data end
        // with the satellite contact line instead of the processing one.
        const QString enviada = QStringLiteral("INFO [CPU3]: Sonda enviada.");
        const QString processando = QStringLiteral("Processando INFORMAÇÃO recolhida...");
        const QString contacto = QStringLiteral("Contacto Satelite...");
        QTest::newRow("TERRA") << "TERRA"
                               << "Sector: [x.7/y.2] recepção incoeirente. Pode representar Perigo." << enviada
                               << processando;
        QTest::newRow("JUPITER")
            << "JUPITER"
            << "Sector: [x.6/y.4] dados estranhos..."
            << "Dados recebidos por Satelite: Diâmetro equatorial 49,500 quilómetros (30,760 milhas)" << contacto;
        QTest::newRow("SATURNO") << "SATURNO"
                                 << "Sector: [x.11/y.2] Buraco Negro..." << enviada << processando;
        QTest::newRow("TARSA") << "TARSA"
                               << "Sector: [x.11/y.7] Algo por decifrar..."
                               << "Dados recebidos por Satelite: Oito Luas" << contacto;
        QTest::newRow("VENUS") << "VENUS"
                               << "Sector: [x.5/y.1] Provável Buraco Negro." << enviada << processando;
        QTest::newRow("URANO") << "URANO"
                               << "Sector: [x.10/y.4] Icógnito..." << enviada << processando;
        QTest::newRow("PLUTÃO") << "PLUTÃO"
                                << "Sector: [x.2/y.0] área de risco."
                                << "Dados recebidos por Satelite: Orbita o Sol a cada 165 anos" << contacto;
        // Neptune alone has this last line, and it goes with the satellite flag and timer that the
        // test checks.
        QTest::newRow("NEPTUNO") << "NEPTUNO"
                                 << "Sector: [x.1/y.3] Buraco Negro." << enviada
                                 << "INFO [CPU3]: Detectado Satélite no sector... ";
        QTest::newRow("MERCURIO") << "MERCURIO"
                                  << "Sector: [x.2/y.4] mensagens de erro..." << enviada << processando;
        // The Sun, the Moon and the state before any jump leave the sector line untouched but
        // still write the other two, so a probe is sent there as well.
        QTest::newRow("SOL") << "SOL" << kNada << enviada << processando;
        QTest::newRow("LUA") << "LUA" << kNada << enviada << processando;
        QTest::newRow("before any jump") << "INACTIVO" << kNada << enviada << processando;
    }
    void probeReports() {
        QFETCH(QString, destino);
        QFETCH(QString, infoBordo);
        QFETCH(QString, msgStatus);
        QFETCH(QString, infoBordo2);
        Expedicao e;
        RotasNavegacao& f = e.f();
        Navigation& n = e.nav();
        e.grava("Nave", "Sondas", {{"QuantUnid", 3}});
        // The report depends on this research; with "N" the probe is spent but only a refusal to
        // read it is shown.
        e.vars.PesquisaIA = QStringLiteral("S");
        // The destination is set directly, without a jump, so the report is tested on its own. It
        // must be in the upper case form that a jump stores.
        e.vars.DestinoHP = destino;
        e.vars.SateliteDetectado = 0;
        for (ui::Label* l : {f.InfoBordo, f.MsgStatus, f.InfoBordo2}) l->setCaption(kNada);
        n.InfoSondas->click();
        QCOMPARE(e.sound.played, std::vector<int>{138});
        // One probe is spent per click, 3 to 2, whatever the destination.
        QCOMPARE(e.inteiro("Nave", "Sondas", "QuantUnid"), 2);
        QCOMPARE(f.InfoBordo->Caption(), infoBordo);
        QCOMPARE(f.MsgStatus->Caption(), msgStatus);
        QCOMPARE(f.InfoBordo2->Caption(), infoBordo2);
        const bool satelite = destino == QStringLiteral("NEPTUNO");
        QCOMPARE(e.vars.SateliteDetectado, int16_t(satelite ? 1 : 0));
        // The timer is checked both ways: it must run for Neptune and stay stopped for the others.
        QCOMPARE(e.running(n.TimerMovimentoSatelite), satelite);
    }

    // Picked in the list as "Plutão", the jump's destination gives that report.
    void pickedDestinationReports() {
        Expedicao e;
        Navigation& n = e.nav();
        e.grava("Nave", "Sondas", {{"QuantUnid", 1}});
        e.vars.PesquisaIA = QStringLiteral("S");
        n.LabelCam->click();
        // The jump's steps are written out here because jumpTo would type over the name picked
        // from the list.
        n.ListSonda->clickItem(9);
        n.SSCommandPesquisaSondas->setVisible(true);
        n.SSCommandPesquisaSondas->click();
        // The list gives "Plutão" but the report is chosen by the upper case name, so this step
        // links the two.
        QCOMPARE(e.vars.DestinoHP, QStringLiteral("PLUTÃO"));
        n.InfoSondas->click();
        QCOMPARE(e.f().InfoBordo->Caption(), QStringLiteral("Sector: [x.2/y.0] área de risco."));
    }

    // The last probe reports and empties the store; the next click marks the store absent, hides
    // the button and reports nothing more: no satellite is found with no probe spent.
    void lastProbeThenRefusal() {
        Expedicao e;
        RotasNavegacao& f = e.f();
        Navigation& n = e.nav();
        // The store is written as present and in full condition, so that the changes to Estado and
        // Activo after the refusal can be seen.
        e.grava("Nave", "Sondas", {{"QuantUnid", 1}, {"Estado", 100}, {"Activo", "S"}});
        e.vars.PesquisaIA = QStringLiteral("S");
        e.vars.DestinoHP = QStringLiteral("NEPTUNO");
        n.InfoSondas->setVisible(true);
        n.InfoSondas->click();
        // Spending the last probe only brings the count to 0; the button is still there to be
        // clicked once more.
        QCOMPARE(e.inteiro("Nave", "Sondas", "QuantUnid"), 0);
        QCOMPARE(e.vars.SateliteDetectado, int16_t(1));

        // The first click's results are wiped, so that anything found afterwards could only come
        // from the second click.
        e.vars.SateliteDetectado = 0;
        n.TimerMovimentoSatelite->setEnabled(false);
        // MsgStatus is left out because the refusal writes its own message there.
        for (ui::Label* l : {f.InfoBordo, f.InfoBordo2}) l->setCaption(kNada);
        n.InfoSondas->click();
        QCOMPARE(f.MsgStatus->Caption(),
                 QStringLiteral("INFO [CPU3]: Não existem mais Sondas disponiveis para lançar."));
        // The count stays at 0 and does not go down to -1.
        QCOMPARE(e.inteiro("Nave", "Sondas", "QuantUnid"), 0);
        QCOMPARE(e.inteiro("Nave", "Sondas", "Estado"), 0);
        QCOMPARE(e.texto("Nave", "Sondas", "Activo"), QStringLiteral("N"));
        QVERIFY(!e.shown(n.InfoSondas));
        QCOMPARE(f.InfoBordo->Caption(), kNada);
        QCOMPARE(f.InfoBordo2->Caption(), kNada);
        QCOMPARE(e.vars.SateliteDetectado, int16_t(0));
        QVERIFY(!e.running(n.TimerMovimentoSatelite));
    }

    // Without the IA research the probe is spent and says it cannot be read.
    void probeWithoutTheResearch() {
        Expedicao e;
        e.grava("Nave", "Sondas", {{"QuantUnid", 2}});
        e.vars.PesquisaIA = QStringLiteral("N");
        // Neptune is chosen because with the research it would reveal the satellite; the flag at 0
        // below therefore shows that the report was skipped.
        e.vars.DestinoHP = QStringLiteral("NEPTUNO");
        e.nav().InfoSondas->click();
        QCOMPARE(e.inteiro("Nave", "Sondas", "QuantUnid"), 1);
        QCOMPARE(e.f().InfoBordo2->Caption(),
                 QStringLiteral("Impossivel recolher informações das Sondas sem o desenvolvimento da [IA] na Nave."));
        QCOMPARE(e.vars.SateliteDetectado, int16_t(0));
    }
};

// QTEST_MAIN supplies the main function that runs the private slots, each with its _data partner
// where there is one. The moc include after it is needed because a Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(TestJumps)
#include "test_jumps.moc"
