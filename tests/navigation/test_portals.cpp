// The gateways and the jumps: the conductors stepping the cosmic zone, the cosmic portal jumping
// to a planet zone or (out of the zones) to a random sector with a windfall, the time conductor,
// the 26 frames of a jump, a jump started over, two gateways met in one step, the double
// clicks, and the other commander's ship handing the flight over to its trade.
#include "NavigationTestKit.h"
#include "StandInScreen.h"
#include "data/View.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"

using nav_test::at;
using nav_test::placeOf;
using nav_test::Sector;

Q_DECLARE_METATYPE(nav::Place)

namespace {

bool shows(const ui::Image* i, int picture) { return i->Picture().cacheKey() == media::picture(picture).cacheKey(); }

// The four spots, (Left, Top).
const nav::Place kRight = at(16.722, 5.503);
const nav::Place kBottom = at(9.737, 7.408);
const nav::Place kTop = at(9.737, 1.27);
const nav::Place kLeft = at(1.482, 5.503);

// The jump's pictures, tick by tick.
const QList<int> kJumpFrames{1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069,
                             1070, 1071, 1072, 1073, 1074, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078};

ui::Image* gateway(Navigation& n, const QString& name) {
    if (name == QLatin1String("Portal")) return n.Portal;
    if (name == QLatin1String("Portal2")) return n.Portal2;
    if (name == QLatin1String("Portal3")) return n.Portal3;
    return n.ImgCondutor;
}

// The ship stepped once to the right, into the cell the objects were put in.
void stepInto(Sector& s, std::initializer_list<ui::Image*> objects) {
    s.shipAt(4.0, 3.5);
    for (ui::Image* o : objects) s.put(o, 4.5, 3.5);
    s.step(s.nav().MoveNaveDir);
}

}  // namespace

class TestPortals : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing_support::registerStandIns({screens::DispNaveCmd2}); }

    // Each gateway met goes to the spot its own order gives the draw; two of them switch
    // something on.
    void gatewaySpots_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("draw");
        QTest::addColumn<nav::Place>("spot");
        QTest::addColumn<bool>("directAccess");
        const struct {
            const char* name;
            nav::Place spots[4];
        } orders[] = {
            {"Portal", {kRight, kBottom, kTop, kLeft}},
            {"Portal2", {kBottom, kRight, kLeft, kTop}},
            {"Portal3", {kTop, kRight, kLeft, kBottom}},
            {"ImgCondutor", {kRight, kBottom, kTop, kLeft}},
        };
        for (const auto& o : orders)
            for (int d = 1; d <= 4; ++d)
                QTest::addRow("%s %d", o.name, d) << QString::fromLatin1(o.name) << d << o.spots[d - 1]
                                                  << (QLatin1String(o.name) == QLatin1String("Portal") && d == 3);
    }
    void gatewaySpots() {
        QFETCH(QString, name);
        QFETCH(int, draw);
        QFETCH(nav::Place, spot);
        QFETCH(bool, directAccess);
        Sector s;
        ui::Image* g = gateway(s.nav(), name);
        // the conductor starts its jump (a layout and the asteroids' kinds) before it moves
        if (g == s.nav().ImgCondutor) s.draws({0.0, 0.0});
        s.draws({Sector::pick(draw, 4)});
        stepInto(s, {g});
        QCOMPARE(placeOf(g), spot);
        QCOMPARE(s.f().AcessoDirectoORX, int16_t(directAccess));
    }

    // Three meetings of the first conductor from zone 3 name the zones 3, 4 and 5 and leave 6;
    // the cosmic portal then jumps to SATURNO. The second conductor steps back down.
    void conductorsStepTheZone() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        QCOMPARE(n.ZonaCosmica, 3);
        for (int zona : {3, 4, 5}) {
            s.sound.played.clear();
            f.ImgEfeitos->setVisible(false);
            n.Portal->setVisible(true);
            n.Portal3->setVisible(false);
            stepInto(s, {n.Portal});
            QCOMPARE(f.InfoBordo2->Caption(),
                     QStringLiteral("Portal de transição nas Zonas Cósmicas. [Zona: %1]").arg(zona));
            QVERIFY(!n.Portal->Visible());
            QVERIFY(n.Portal3->Visible());
            QCOMPARE(s.sound.played, std::vector<int>{17});
            QVERIFY(f.ImgEfeitos->Visible() && shows(f.ImgEfeitos, 1237));
            QCOMPARE(f.TimerMovTabGraf->Interval(), 150);
            QCOMPARE(f.PictureClip1.Picture().cacheKey(), media::picture(1436).cacheKey());
        }
        QCOMPARE(n.ZonaCosmica, 6);
        QCOMPARE(n.FasePortal, 0);  // the conductors do not jump

        stepInto(s, {n.Portal2});
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Portal de transição nas Zonas Cósmicas. [Zona: 6]"));
        QVERIFY(!n.Portal2->Visible());
        QCOMPARE(n.ZonaCosmica, 5);
        stepInto(s, {n.Portal});
        QCOMPARE(n.ZonaCosmica, 6);

        stepInto(s, {n.Portal3});
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Portal de transição nos Sectores Cósmicos."));
        QCOMPARE(f.PictureClip1.Picture().cacheKey(), media::picture(1443).cacheKey());
        QCOMPARE(n.DestinoSalto, int16_t(2));
        QCOMPARE(n.FasePortal, 1);
        s.draws({Sector::pick(4, 6)});  // the sub-zone, at the jump's end
        s.run(n.AnimaMovPortais, 26);
        QCOMPARE(n.NomeZona, QStringLiteral("SATURNO"));
        QCOMPARE(f.MsgDispSector->Caption(), QStringLiteral("JANUS"));
        QCOMPARE(n.ZonaCosmica, 26);
        QCOMPARE(s.vars.NumPC, int16_t(3));
    }

    // Out of the zones the cosmic portal, hidden or not, gives the sector's windfall and jumps to
    // a random sector; the zone number starts again at TERRA's.
    void cosmicPortalOutOfTheZones_data() {
        QTest::addColumn<int>("zona");
        QTest::newRow("10") << 10;
        QTest::newRow("0") << 0;
        QTest::newRow("-2") << -2;
    }
    void cosmicPortalOutOfTheZones() {
        QFETCH(int, zona);
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        n.ZonaCosmica = zona;
        QVERIFY(!n.Portal3->Visible());
        const double energia = s.vars.NivelEnergia;
        // the portal's spot, the layout, the asteroids' kinds, the windfall's coin and find
        s.draws({Sector::pick(1, 4), Sector::pick(1, 4), Sector::pick(4, 10), Sector::pick(1, 2), Sector::pick(4, 21)});
        stepInto(s, {n.Portal3});
        QCOMPARE(f.MsgTripulantes->Caption(), QStringLiteral("Vessa: Encontrados recursos no Sector."));
        QCOMPARE(s.vars.NivelEnergia, energia + 55);
        QCOMPARE(n.DestinoSalto, int16_t(1));
        QCOMPARE(n.ZonaCosmica, 3);
        QVERIFY(!n.Portal3->Visible());
        s.draws({Sector::pick(23, 35)});
        s.run(n.AnimaMovPortais, 26);
        QCOMPARE(f.MsgDispSector->Caption(), QStringLiteral("SECTOR:[154]"));
        QCOMPARE(s.vars.SectorSorteado, int16_t(23));
    }

    // The jump clears and freezes the sector first; then one frame a tick, each over the centred
    // background; the first hides the sector's objects and gives the ship the pilots' pace, the
    // last draws the destination and brings the ship and the conductor back.
    void jumpFrames() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        f.IntervaloOptimizado = 175;
        f.NavCmd2Presente = 1;
        f.PesquisaArtefactos = 1;
        for (ui::Image* i : {n.ImgNavCmd2, n.ImgMedKit, n.ImgEqSobrevive, n.Portal, n.Portal2, n.Buraco1, n.NavSOS})
            i->setVisible(true);
        n.MoveNaveDir->setEnabled(true);
        stepInto(s, {n.Portal3});
        for (ui::Image* i : {n.ImgNavCmd2, n.ImgMedKit, n.ImgEqSobrevive}) QVERIFY(!i->Visible());
        QCOMPARE(f.NavCmd2Presente, int16_t(0));
        QCOMPARE(f.PesquisaArtefactos, int16_t(0));
        QVERIFY(!s.running(n.MoveNaveDir));  // the ship halts where it met the portal
        QCOMPARE(n.MoveNaveFrente->Interval(), 260);

        // steered during the jump, the ship moves hidden
        n.MoveNaveTraz->setEnabled(true);
        for (int k = 0; k < 26; ++k) {
            s.run(n.AnimaMovPortais, 1);
            if (k == 0) {
                for (ui::Timer* t : {n.MoveNaveFrente, n.MoveNaveTraz, n.MoveNaveDir, n.MoveNaveEsq})
                    QCOMPARE(t->Interval(), 175);
                QVERIFY(s.running(n.MoveNaveTraz) && !s.running(n.MoveNaveDir));
                for (ui::Image* i : {n.Nave, n.Portal, n.Portal2, n.Portal3, n.ImgCondutor, n.ImageHPon, n.Asteroide1,
                                     n.Asteroide4, n.VentoSolar3, n.Poeira1, n.ImgCapsula, n.NavSOS, n.Buraco1})
                    QVERIFY2(!i->Visible(), qPrintable(i->Name));
            }
            if (k < 25) {
                QVERIFY2(shows(f.ImageGrelha, kJumpFrames[k]), qPrintable(QString::number(k + 1)));
                QCOMPARE(placeOf(f.ImageGrelha), at(7.382, 3.413));
                QCOMPARE(n.FasePortal, k + 2);
            }
        }
        QCOMPARE(n.FasePortal, 0);
        QCOMPARE(f.MsgDispSector->Caption(), QStringLiteral("TERRA"));  // zone 3, sub-zone 1
        QVERIFY(n.Nave->Visible() && n.ImgCondutor->Visible());
        QCOMPARE(n.DestinoSalto, int16_t(2));

        // idle, or out of its range, the animation leaves the background alone
        const qint64 fundo = f.ImageGrelha->Picture().cacheKey();
        s.run(n.AnimaMovPortais, 2);
        n.FasePortal = 30;
        s.run(n.AnimaMovPortais, 2);
        n.FasePortal = -1;
        s.run(n.AnimaMovPortais, 1);
        QCOMPARE(f.ImageGrelha->Picture().cacheKey(), fundo);
    }

    // A conductor met while a jump runs starts the animation over, with its own destination.
    void jumpRestartedMidAnimation() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        stepInto(s, {n.Portal3});
        QCOMPARE(n.DestinoSalto, int16_t(2));
        s.run(n.AnimaMovPortais, 10);
        QCOMPARE(n.FasePortal, 11);
        n.MoveNaveDir->setEnabled(true);  // steered on, hidden, into the conductor
        stepInto(s, {n.ImgCondutor});
        QCOMPARE(n.FasePortal, 1);
        QCOMPARE(n.DestinoSalto, int16_t(1));
        QCOMPARE(n.ZonaCosmica, 3);
        s.run(n.AnimaMovPortais, 1);
        QVERIFY(shows(f.ImageGrelha, 1057));
        s.draws({Sector::pick(35, 35)});
        s.run(n.AnimaMovPortais, 24);
        QCOMPARE(n.FasePortal, 26);
        s.run(n.AnimaMovPortais, 1);
        QCOMPARE(n.FasePortal, 0);
        QCOMPARE(f.MsgDispSector->Caption(), QStringLiteral("SECTOR:[166]"));
        QCOMPARE(n.ZonaCosmica, 3);  // a sector, not a zone: the portal's zone is left as it was
    }

    // The conductor and the cosmic portal in one step: the jump starts twice, the portal's
    // destination wins, and one animation follows.
    void twoGatewaysInOneStep() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        n.ZonaCosmica = 5;
        const int before = s.random.draws;
        stepInto(s, {n.ImgCondutor, n.Portal3});
        // the conductor: layout, kinds, its spot; the portal: its spot, layout, kinds
        QCOMPARE(s.random.draws - before, 6);
        QCOMPARE(n.DestinoSalto, int16_t(2));
        QCOMPARE(n.FasePortal, 1);
        s.draws({Sector::pick(1, 6)});
        s.run(n.AnimaMovPortais, 26);
        QCOMPARE(f.MsgDispSector->Caption(), QStringLiteral("JUPITER"));
        QCOMPARE(n.FasePortal, 0);
        QCOMPARE(s.vars.NumPC, int16_t(2));
    }

    // The time conductor: its sound and picture, the way to the station lit while direct access
    // is on, a jump to a random sector, the zone left as it was.
    void timeConductor() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        f.AcessoDirectoORX = 1;
        n.ImgCondutor->setVisible(false);
        n.ZonaCosmica = 7;
        stepInto(s, {n.ImgCondutor});
        QCOMPARE(s.sound.played.front(), 38);
        QVERIFY(shows(f.ImgEfeitos, 1236));
        QCOMPARE(f.PictureClip1.Picture().cacheKey(), media::picture(1443).cacheKey());
        QCOMPARE(f.TimerMovTabGraf->Interval(), 150);
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Passagem no Condutor de Tempo Cósmico."));
        QVERIFY(n.ImgCondutor->Visible());
        QCOMPARE(f.LabelActivaPaineOrx->ForeColor, QColor(255, 0, 0));
        QCOMPARE(n.DestinoSalto, int16_t(1));
        QCOMPARE(n.FasePortal, 1);
        QCOMPARE(n.ZonaCosmica, 7);
        QVERIFY(f.MsgTripulantes->Caption() != QStringLiteral("Vessa: Encontrados recursos no Sector."));

        // without the access the label keeps its colour
        Sector t;
        const QColor cor = t.f().LabelActivaPaineOrx->ForeColor;
        stepInto(t, {t.nav().ImgCondutor});
        QCOMPARE(t.f().LabelActivaPaineOrx->ForeColor, cor);
    }

    // The double clicks: a conductor hums when the zone beyond it is unknown; the time conductor
    // while the way to the station is open.
    void doubleClicks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("zona");  // ZonaCosmica when the mouse passes over
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("sound");  // 0: silent
        QTest::newRow("Portal towards 9") << "Portal" << 8 << 0 << 0;
        QTest::newRow("Portal towards 10") << "Portal" << 9 << 0 << 1097;
        QTest::newRow("Portal2 towards 1") << "Portal2" << 2 << 0 << 0;
        QTest::newRow("Portal2 towards 0") << "Portal2" << 1 << 0 << 1097;
        QTest::newRow("conductor, no access") << "ImgCondutor" << 3 << 0 << 0;
        QTest::newRow("conductor, access") << "ImgCondutor" << 3 << 1 << 1112;
    }
    void doubleClicks() {
        QFETCH(QString, name);
        QFETCH(int, zona);
        QFETCH(int, access);
        QFETCH(int, sound);
        Sector s;
        Navigation& n = s.nav();
        n.ZonaCosmica = zona;
        s.f().AcessoDirectoORX = int16_t(access);
        ui::Image* g = gateway(n, name);
        g->MouseMove(0, 0, 0, 0);
        s.sound.played.clear();
        g->DblClick();
        const std::vector<int> heard = sound ? std::vector<int>{sound} : std::vector<int>{};
        QCOMPARE(s.sound.played, heard);
    }

    // A sector offer that shows the black hole comes with a jump whose first frame hides it: the
    // black hole is shown again at the jump's end. Any other find leaves the jump to hide it.
    void offersBlackHoleOutlastsTheJump_data() {
        QTest::addColumn<int>("find");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("find 21: black holes") << 21 << true;
        QTest::newRow("find 1: radioactive minerals") << 1 << false;
    }
    void offersBlackHoleOutlastsTheJump() {
        QFETCH(int, find);
        QFETCH(bool, shownAfter);
        Sector s;
        Navigation& n = s.nav();
        n.ZonaCosmica = 12;
        n.Buraco1->setVisible(true);
        s.draws(
            {Sector::pick(1, 4), Sector::pick(1, 4), Sector::pick(4, 10), Sector::pick(1, 2), Sector::pick(find, 21)});
        stepInto(s, {n.Portal3});
        QVERIFY(n.Buraco1->Visible());
        s.run(n.AnimaMovPortais, 1);
        QVERIFY(!n.Buraco1->Visible());
        s.run(n.AnimaMovPortais, 25);
        QCOMPARE(n.Buraco1->Visible(), shownAfter);
        // and only once: the next jump hides it for good
        stepInto(s, {n.ImgCondutor});
        s.run(n.AnimaMovPortais, 26);
        QVERIFY(!n.Buraco1->Visible());
    }

    // The cosmic portal gives a crew member experience after every meeting, in the zones or out
    // of them; the conductors and the time conductor give none. The second conductor's right
    // spot lights "DES", its other spots do not.
    void crewLifeAtTheGateways() {
        Sector s;
        Navigation& n = s.nav();
        const ui::Label* des = s.crew().LabelDescontamina;
        for (int d : {1, 3, 4}) {
            s.draws({Sector::pick(d, 4)});
            stepInto(s, {n.Portal2});
            QVERIFY2(!des->Enabled(), qPrintable(QString::number(d)));
        }
        stepInto(s, {n.Portal});
        stepInto(s, {n.ImgCondutor});
        QCOMPARE(s.crew().count("AtribuiExp"), 0);
        s.draws({Sector::pick(2, 4)});
        stepInto(s, {n.Portal2});
        QVERIFY(des->Enabled());

        n.ZonaCosmica = 5;
        stepInto(s, {n.Portal3});
        QCOMPARE(n.DestinoSalto, int16_t(2));
        QCOMPARE(s.crew().count("AtribuiExp"), 1);
        n.ZonaCosmica = 11;
        stepInto(s, {n.Portal3});
        QCOMPARE(n.DestinoSalto, int16_t(1));
        QCOMPARE(s.crew().count("AtribuiExp"), 2);
        QVERIFY(des->Enabled());  // it stays lit
    }

    // ---- The other commander's ship ---------------------------------------------------------

    // Met while present: the game saved, the sector frozen, the trade window opened over the
    // flight screen, and the ship gone; its image goes to a spot at every meeting.
    void otherShipHandsOverToTheTrade() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.draws({Sector::pick(1, 35), Sector::pick(1, 5)});
        n.GeraSectores();  // sector 1: the other ship is there
        QCOMPARE(f.NavCmd2Presente, int16_t(1));
        s.vars.NivelAgua = 37;
        s.vars.DiaJogo = 14;
        s.vars.ReactivaElementos = 1;
        n.MoveNaveDir->setEnabled(true);
        s.draws({Sector::pick(2, 4)});
        stepInto(s, {n.ImgNavCmd2});

        auto* troca = testing_support::standIn(s.c(), screens::DispNaveCmd2);
        QVERIFY(troca && troca->Visible());
        QCOMPARE(troca->loads, 1);
        QVERIFY(s.f().Visible());
        data::View stocks(s.d(), "NaveStocks");
        stocks.Index("IndStock");
        QVERIFY(stocks.Seek("=", QStringLiteral("RAgua")) && !stocks.NoMatch());
        QCOMPARE(stocks.getInt("Stock"), 37);
        data::View variaveis(s.d(), "Variaveis");
        variaveis.Index("IndVar");
        QVERIFY(variaveis.Seek("=", QStringLiteral("dia")) && !variaveis.NoMatch());
        QCOMPARE(variaveis.getInt("ValorNum"), 14);
        QCOMPARE(s.vars.ReactivaElementos, int16_t(0));
        QVERIFY(!s.running(n.MoveNaveDir));
        QVERIFY(shows(n.Nave, 856));
        QCOMPARE(f.NavCmd2Presente, int16_t(0));
        QVERIFY(!n.ImgNavCmd2->Visible());
        QCOMPARE(placeOf(n.ImgNavCmd2), kBottom);
        QVERIFY(shows(f.ImgEfeitos, 1245));

        // a second meeting before the ship is detected again opens nothing
        troca->Unload();
        f.ImgEfeitos->setVisible(false);
        s.draws({Sector::pick(4, 4)});
        stepInto(s, {n.ImgNavCmd2});
        QCOMPARE(troca->loads, 1);
        QCOMPARE(placeOf(n.ImgNavCmd2), kLeft);
        QVERIFY(f.ImgEfeitos->Visible() && shows(f.ImgEfeitos, 1245));
    }

    // After a jump the other ship is gone from the sector: its hidden image, met, only moves.
    void otherShipGoneAfterAJump() {
        Sector s;
        Navigation& n = s.nav();
        s.f().NavCmd2Presente = 1;
        n.ImgNavCmd2->setVisible(true);
        stepInto(s, {n.Portal3});
        s.run(n.AnimaMovPortais, 26);
        QCOMPARE(s.f().NavCmd2Presente, int16_t(0));
        s.draws({Sector::pick(3, 4)});
        stepInto(s, {n.ImgNavCmd2});
        QVERIFY(!testing_support::standIn(s.c(), screens::DispNaveCmd2)->Visible());
        QCOMPARE(testing_support::standIn(s.c(), screens::DispNaveCmd2)->loads, 0);
        QCOMPARE(placeOf(n.ImgNavCmd2), kTop);
    }
};

QTEST_MAIN(TestPortals)
#include "test_portals.moc"
