// Steering: the move step and its limits, the edge crossing, the background's place and drift,
// the slow drifts, the contact chain after each step, the cells, the coordinates, the arrows,
// the brake, and the keys of the 3-D buttons (keypad steering before the shortcuts).
#include "NavigationTestKit.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"

using nav_test::at;
using nav_test::placeOf;
using nav_test::Sector;

namespace {

// The contacts in the order every step asks them.
const QStringList kChain{
    "DescobreBNegro",      "DescobreAsteroide4",  "DescobrePoeira1",     "DescobrePoeira2",     "DescobreORX",
    "DescobreVentoSolar1", "DescobreVentoSolar2", "DescobreVentoSolar3", "DescobreAsteroide1",  "DescobreAsteroide2",
    "DescobreAsteroide3",  "DescobreSatelite",    "DescobreHP",          "DescobreCondutor",    "DescobreCampMag",
    "DescobreCapsula",     "DescobreObjSOS",      "DescobreNavSos",      "DescobreZonaXorx",    "DescobrePortal1",
    "DescobrePortal2",     "DescobrePortal3",     "DescobreNavCmd2",     "DescobreEqSobrevive", "DescobreMedikit",
};

struct Heard {
    QStringList names;
    explicit Heard(Navigation& n) {
        n.onContact = [this](const char* s) { names << QString::fromLatin1(s); };
    }
};

QPixmap icon(int id) { return media::picture(id); }

}  // namespace

class TestSteering : public QObject {
    Q_OBJECT
private slots:
    // A forward step from Top 0.43 reaches 0.33; the next tick fails the limit: the ship is put
    // back in the centre, the two conductors show, and it goes on forward from there.
    void edgeCrossingPutsTheShipBackInTheCentre() {
        Sector s;
        Navigation& n = s.nav();
        n.MoveNaveFrente->setEnabled(true);
        s.shipAt(9.155, 0.43);
        s.run(n.MoveNaveFrente, 1);
        QCOMPARE(placeOf(n.Nave), at(9.155, 0.33));
        QCOMPARE(n.FaseSaidaSector, int16_t(0));
        s.run(n.MoveNaveFrente, 1);
        QCOMPARE(placeOf(n.Nave), at(9.155, 4.63));
        QCOMPARE(n.FaseSaidaSector, int16_t(1));
        QVERIFY(n.Portal->Visible() && n.Portal2->Visible());
        QVERIFY(n.MoveNaveFrente->Enabled());
        QCOMPARE(n.LabelCordenadaX->Caption(), QStringLiteral("X: 9"));
        QCOMPARE(n.LabelCordenadaY->Caption(), QStringLiteral("Y: 4"));
        s.run(n.MoveNaveFrente, 1);
        QCOMPARE(placeOf(n.Nave), at(9.155, 4.53));
    }

    // Each direction's limit, tested on the place before the step, and the step itself.
    void limits_data() {
        QTest::addColumn<int>("heading");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("leftAfter");
        QTest::addColumn<double>("topAfter");
        using H = Navigation::Heading;
        QTest::newRow("forward at 0.424") << int(H::Forward) << 5.0 << 0.424 << 5.0 << 0.324;
        QTest::newRow("forward at 0.423") << int(H::Forward) << 5.0 << 0.423 << 9.155 << 4.63;
        QTest::newRow("back at 8.677") << int(H::Back) << 5.0 << 8.677 << 5.0 << 8.777;
        QTest::newRow("back at 8.678") << int(H::Back) << 5.0 << 8.678 << 9.155 << 4.63;
        QTest::newRow("right at 17.779") << int(H::Right) << 17.779 << 3.0 << 17.879 << 3.0;
        QTest::newRow("right at 17.78") << int(H::Right) << 17.78 << 3.0 << 9.155 << 4.63;
        QTest::newRow("left at 0.213") << int(H::Left) << 0.213 << 3.0 << 0.113 << 3.0;
        QTest::newRow("left at 0.212") << int(H::Left) << 0.212 << 3.0 << 9.155 << 4.63;
    }
    void limits() {
        QFETCH(int, heading);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, leftAfter);
        QFETCH(double, topAfter);
        Sector s;
        Navigation& n = s.nav();
        s.shipAt(left, top);
        n.moveStep(Navigation::Heading(heading));
        QCOMPARE(placeOf(n.Nave), at(leftAfter, topAfter));
    }

    // Over a small background a step sets its drift the opposite way, an edge crossing centres
    // it; over a large one neither happens.
    void smallBackgroundDriftsAndIsCentred() {
        Sector s;
        Navigation& n = s.nav();
        ui::Image* grelha = s.f().ImageGrelha;
        n.Centrar();  // the design's 800 x 480: large
        QCOMPARE(n.TamanhoGrelha, int16_t(33));
        QCOMPARE(placeOf(grelha), at(0.026, 0.026));
        QVERIFY(!n.TimerMovGrelha->Enabled());
        n.DireccaoGrelha = 2;
        s.shipAt(5.0, 5.0);
        n.moveStep(Navigation::Heading::Forward);
        QCOMPARE(n.DireccaoGrelha, int16_t(2));
        s.shipAt(5.0, 0.4);
        n.moveStep(Navigation::Heading::Forward);  // crossing: the large background stays
        QCOMPARE(placeOf(grelha), at(0.026, 0.026));

        QPixmap pequeno(256, 256);
        pequeno.fill(Qt::darkBlue);
        grelha->setPicture(pequeno);
        n.Centrar();
        QCOMPARE(n.TamanhoGrelha, int16_t(12));
        QCOMPARE(placeOf(grelha), at(6.853, 2.725));
        QVERIFY(n.TimerMovGrelha->Enabled());
        QCOMPARE(s.f().TimerMovTabGraf->Interval(), 999);
        s.shipAt(5.0, 5.0);
        n.moveStep(Navigation::Heading::Forward);
        QCOMPARE(n.DireccaoGrelha, int16_t(3));
        s.run(n.TimerMovGrelha, 2);  // two drifts of 3.8 s: 0.2 cm down
        QCOMPARE(placeOf(grelha), at(6.853, 2.925));
        s.shipAt(5.0, 0.4);
        n.moveStep(Navigation::Heading::Forward);  // crossing: the small background is centred again
        QCOMPARE(placeOf(grelha), at(6.853, 2.725));
        n.CentrarPortal();
        QCOMPARE(placeOf(grelha), at(7.382, 3.413));
    }

    // Every move step asks the 25 contacts in their order, the crossing step too, with the ship
    // already in the centre; a drift step asks the black hole alone.
    void contactChainAfterEachStep() {
        Sector s;
        Navigation& n = s.nav();
        Heard ouvido(n);
        s.shipAt(5.0, 5.0);
        n.moveStep(Navigation::Heading::Right);
        QCOMPARE(ouvido.names, kChain);
        ouvido.names.clear();
        nav::Place durante;
        n.onContact = [&](const char* c) {
            ouvido.names << QString::fromLatin1(c);
            durante = placeOf(n.Nave);
        };
        s.shipAt(17.78, 5.0);
        n.moveStep(Navigation::Heading::Right);
        QCOMPARE(ouvido.names, kChain);
        QCOMPARE(durante, at(9.155, 4.63));
        ouvido.names.clear();
        n.driftStep(Navigation::Heading::Back);
        QCOMPARE(ouvido.names, QStringList{"DescobreBNegro"});
    }

    // A drift stops at its limit while its timer goes on; it refreshes no counter, sets no
    // background drift and crosses no edge.
    void driftStopsAtItsLimit() {
        Sector s;
        Navigation& n = s.nav();
        Heard ouvido(n);
        n.Move2NaveEsq->setEnabled(true);
        s.shipAt(0.412, 4.0);
        n.DireccaoGrelha = 4;
        s.vars.NivelEnergia = 37;
        s.run(n.Move2NaveEsq, 4);
        QCOMPARE(placeOf(n.Nave), at(0.212, 4.0));
        QVERIFY(n.Move2NaveEsq->Enabled());
        QCOMPARE(n.FaseSaidaSector, int16_t(0));
        QCOMPARE(n.DireccaoGrelha, int16_t(4));
        QCOMPARE(s.f().LabelDispRupturaEnergia->Caption(), QStringLiteral("100"));
        QCOMPARE(n.LabelCordenadaX->Caption(), QStringLiteral("X: 0"));
        QCOMPARE(ouvido.names, QStringList(4, QStringLiteral("DescobreBNegro")));
        QCOMPARE(s.timers.intervalOf(n.Move2NaveEsq), 1500);
    }

    // Cells: the whole centimetres of Left and Top, written one after the other, compared as text.
    void cellsAndCoordinates() {
        Sector s;
        Navigation& n = s.nav();
        s.shipAt(9.155, 4.63);
        QCOMPARE(nav::cellKey(*n.Nave), QStringLiteral("94"));
        s.put(n.Poeira1, 9.99, 4.01);
        QVERIFY(n.metShip(n.Poeira1));
        s.put(n.Poeira1, 10.0, 4.63);  // overlapping, but in the cell 104
        QVERIFY(!n.metShip(n.Poeira1));
        n.Poeira1->setVisible(false);
        s.inShipCell(n.Poeira1);
        QVERIFY(n.metShip(n.Poeira1));  // shown or not
        s.put(n.Poeira1, -0.05, 4.0);   // rounded down: "-14"
        QCOMPARE(nav::cellKey(*n.Poeira1), QStringLiteral("-14"));

        s.shipAt(17.88, 8.777);  // the far bottom-right of the steering area
        n.Cordenadas();
        QCOMPARE(n.LabelCordenadaX->Caption(), QStringLiteral("X: 17"));
        QCOMPARE(n.LabelCordenadaY->Caption(), QStringLiteral("Y: 8"));
    }

    // An arrow: the heading picture on the press, then under way with that move timer alone.
    void arrowsSteer() {
        Sector s;
        Navigation& n = s.nav();
        s.vars.NivelEnergia = 80;
        s.vars.ReactoresActivos = 0;
        n.Move2NaveDir->setEnabled(true);
        n.MoveNaveFrente->setEnabled(true);
        n.MoveEsq->setVisible(true);
        n.MoveEsq->MouseDown(1, 0, 0, 0);
        QCOMPARE(n.Nave->Picture().cacheKey(), icon(851).cacheKey());
        n.MoveEsq->click();
        QVERIFY(n.MoveNaveEsq->Enabled());
        for (ui::Timer* t :
             {n.MoveNaveFrente, n.MoveNaveTraz, n.MoveNaveDir, n.Move2NaveTraz, n.Move2NaveDir, n.Move2NaveEsq})
            QVERIFY2(!t->Enabled(), qPrintable(t->objectName()));
        QVERIFY(n.Trava->Visible());
        QVERIFY(n.SSPanelReactores->Visible());
        QVERIFY(!n.Reactiva->Visible());
        QCOMPARE(s.vars.ReactoresActivos, int16_t(0));  // a click leaves it, and the orbital view, alone
        QVERIFY(!n.TimerOrbital->Enabled());
        QCOMPARE(n.moveTimer(Navigation::Heading::Left)->Interval(), 260);
    }

    // The brake stops the move timers and the orbital view but not a slow drift.
    void brakeLeavesTheDrift() {
        Sector s;
        Navigation& n = s.nav();
        s.vars.NivelEnergia = 60;
        n.ReactivaTraz->click();
        QVERIFY(n.Move2NaveTraz->Enabled());
        n.MoveDir->click();
        n.Move2NaveTraz->setEnabled(true);
        n.Trava->click();
        QCOMPARE(s.playedLast(), 139);
        QCOMPARE(s.vars.SomActual, int16_t(139));
        for (ui::Image* a : {n.MoveFrente, n.MoveTraz, n.MoveDir, n.MoveEsq}) QVERIFY(!a->Visible());
        for (ui::Timer* t : {n.MoveNaveFrente, n.MoveNaveTraz, n.MoveNaveDir, n.MoveNaveEsq, n.TimerOrbital})
            QVERIFY(!t->Enabled());
        QVERIFY(n.Move2NaveTraz->Enabled());
        QCOMPARE(s.vars.ReactoresActivos, int16_t(0));
        QVERIFY(n.Reactiva->Visible() && n.ReactivaDir->Visible());
        QVERIFY(!n.SSPanelReactores->Visible());
    }

    // The keys of a 3-D button: stored, then the keypad steering, then the frame's shortcuts.
    void keypadSteeringThenShortcuts_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("heading");
        QTest::addColumn<int>("icon");
        using H = Navigation::Heading;
        QTest::newRow("8") << int(Qt::Key_8) << 104 << int(H::Forward) << 853;
        QTest::newRow("2") << int(Qt::Key_2) << 98 << int(H::Back) << 854;
        QTest::newRow("4") << int(Qt::Key_4) << 100 << int(H::Left) << 851;
        QTest::newRow("6") << int(Qt::Key_6) << 102 << int(H::Right) << 852;
    }
    void keypadSteeringThenShortcuts() {
        QFETCH(int, qtKey);
        QFETCH(int, code);
        QFETCH(int, heading);
        QFETCH(int, icon);
        Sector s;
        Navigation& n = s.nav();
        s.vars.ReactoresActivos = 0;
        n.Move2NaveEsq->setEnabled(true);
        n.ActivaTeclado->click();
        QCOMPARE(s.f().window()->focusWidget(), n.ActivaTeclado);
        QCOMPARE(s.playedLast(), 133);
        n.ActivaTeclado->pressKey(qtKey, Qt::KeypadModifier);
        QCOMPARE(int(s.vars.TeclaPremida), code);
        QCOMPARE(s.vars.ReactoresActivos, int16_t(1));
        const auto h = Navigation::Heading(heading);
        for (auto o : {Navigation::Heading::Forward, Navigation::Heading::Back, Navigation::Heading::Right,
                       Navigation::Heading::Left})
            QCOMPARE(n.moveTimer(o)->Enabled(), o == h);
        QVERIFY(!n.Move2NaveEsq->Enabled());
        QVERIFY(n.Trava->Visible());
        QCOMPARE(n.Nave->Picture().cacheKey(), media::picture(icon).cacheKey());
        QCOMPARE(n.TimerOrbital->Enabled(), h == Navigation::Heading::Forward);
    }

    // Any key sets the reactors running before the shortcut it may be: key 1 on the keyboard
    // button runs the bridge's shortcut after that, and its freeze stops the ship it steered.
    void anyKeyRunsTheReactorsFirst() {
        testing_support::registerStandIns({"PonteComando"});
        Sector s;
        Navigation& n = s.nav();
        n.ActivaTeclado->pressKey(Qt::Key_8, Qt::KeypadModifier);
        QVERIFY(n.MoveNaveFrente->Enabled());
        s.vars.ReactoresActivos = 0;
        n.Trava->pressKey(Qt::Key_1);
        QCOMPARE(s.vars.ReactoresActivos, int16_t(1));
        ui::Form* ponte = s.c().forms().created(QStringLiteral("PonteComando"));
        QVERIFY(ponte && ponte->Visible());
        QVERIFY(!n.MoveNaveFrente->Enabled());  // the shortcut's freeze stopped the ship
        QCOMPARE(n.Nave->Picture().cacheKey(), media::picture(856).cacheKey());
        // a letter steers nothing
        n.ActivaTeclado->pressKey(Qt::Key_W);
        QVERIFY(!n.MoveNaveFrente->Enabled());
        QCOMPARE(int(s.vars.TeclaPremida), 87);
    }

    // The ship's hover reads the ship's name and shows its picture.
    void hoverOverTheShip() {
        Sector s;
        data::View cmd(s.d(), QStringLiteral("Comandante"));
        cmd.Edit();
        cmd.set("NomeNave", QStringLiteral("Aurora Boreal do Atlântico"));
        cmd.Update();
        Navigation& n = s.nav();
        n.Nave->hover();
        QCOMPARE(s.f().Legenda->Caption(), QStringLiteral("Nave: Aurora Boreal do Atlântico"));
        QCOMPARE(n.NomeDaNave, QStringLiteral("Aurora Boreal do Atlântico"));
        QVERIFY(s.f().ImgEfeitos->Visible());
        QCOMPARE(s.f().ImgEfeitos->Picture().cacheKey(), media::picture(1249).cacheKey());
        for (auto [c, texto] :
             {std::pair{static_cast<ui::Control*>(n.MoveFrente), "Leme."},
              std::pair{static_cast<ui::Control*>(n.Trava), "Para a Nave - Modo contenção de recursos"},
              std::pair{static_cast<ui::Control*>(n.ActivaTeclado), "Activa Cursores"}}) {
            c->hover();
            QCOMPARE(s.f().Legenda->Caption(), QString::fromUtf8(texto));
        }
    }
};

QTEST_MAIN(TestSteering)
#include "test_steering.moc"
