// How fast the ship goes and whether its reactors run: the speed panel, the force field, the
// four reactor images, the nine lamps, and the uncontrolled drift of a faulty navigation.
#include "NavigationTestKit.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"

using nav_test::at;
using nav_test::placeOf;
using nav_test::Sector;

namespace {

QList<int> intervals(Navigation& n) {
    return {n.MoveNaveFrente->Interval(), n.MoveNaveTraz->Interval(), n.MoveNaveDir->Interval(),
            n.MoveNaveEsq->Interval()};
}
QList<int> all(int ms) { return {ms, ms, ms, ms}; }

QString captions(Navigation& n) {
    QString s;
    for (ui::Label* l : n.lamps()) s += l->Caption();
    return s;
}
bool lampsAre(Navigation& n, QColor c) {
    for (ui::Label* l : n.lamps())
        if (l->BackColor != c) return false;
    return true;
}

const QColor kAmarelo(0xFF, 0xFF, 0xC0);  // &H00C0FFFF&
const QColor kVermelho(0xFF, 0, 0);
const QColor kCinzento(0xC0, 0xC0, 0xC0);

}  // namespace

class TestPropulsion : public QObject {
    Q_OBJECT
private slots:
    // The eight rows as the panel shows them and the pace each gives once confirmed.
    void speeds_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        const struct {
            const char* text;
            int ms;
        } rows[] = {
            {"       1 ", 240}, {"       2", 235},  {"       3 ", 230}, {"       4 ", 225},
            {"       5 ", 200}, {"       6 ", 150}, {"       7 ", 125}, {"       8", 100},
        };
        for (int i = 0; i < 8; ++i) QTest::addRow("%d", i + 1) << i << QString::fromLatin1(rows[i].text) << rows[i].ms;
    }
    void speeds() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, ms);
        Sector s;
        Navigation& n = s.nav();
        QCOMPARE(n.Listwarp->ListCount(), 8);
        QCOMPARE(n.Listwarp->List(row), text);
        n.BotVelNave->click();
        QVERIFY(n.SSPanelVelP->Visible());
        QCOMPARE(s.playedLast(), 133);
        n.Listwarp->clickItem(row);
        QCOMPARE(n.IntervaloNave, ms);
        QVERIFY(n.BotActiveP1234->Visible());
        QCOMPARE(intervals(n), all(260));  // a pick alone changes no timer
        n.BotActiveP1234->click();
        QCOMPARE(intervals(n), all(ms));
        QCOMPARE(s.playedLast(), 15);
        QVERIFY(!n.SSPanelVelP->Visible());
        QVERIFY(n.BotActiveP1234->Visible());  // it stays once shown
    }

    void closingOrNoPickChangesNothing() {
        Sector s;
        Navigation& n = s.nav();
        n.MoveNaveDir->setEnabled(true);
        n.BotVelNave->click();
        n.Listwarp->clickItem(7);
        n.BofFechaPanelVelP->click();
        QCOMPARE(s.playedLast(), 7);
        QVERIFY(!n.SSPanelVelP->Visible());
        QCOMPARE(intervals(n), all(260));
        n.BotVelNave->click();
        n.Listwarp->setListIndex(-1);  // the choice cleared
        QCOMPARE(n.IntervaloNave, 0);
        s.sound.played.clear();
        n.BotActiveP1234->click();
        QCOMPARE(s.f().Legenda->Caption(), QStringLiteral("Não seleccionou devidamente a velocidade."));
        QCOMPARE(intervals(n), all(260));
        QVERIFY(n.SSPanelVelP->Visible());
        QVERIFY(s.sound.played.empty());
        QVERIFY(n.MoveNaveDir->Enabled());  // the enabled states are never touched
    }

    // A field slows the four move timers until a speed is confirmed again.
    void forceField_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("ms");
        const int ms[] = {250, 400, 600, 800, 1000, 1200};
        for (int k = 1; k <= 6; ++k) QTest::addRow("%d", k) << k << ms[k - 1];
    }
    void forceField() {
        QFETCH(int, level);
        QFETCH(int, ms);
        Sector s;
        Navigation& n = s.nav();
        n.Listwarp->clickItem(7);
        n.BotActiveP1234->click();
        QCOMPARE(intervals(n), all(100));
        s.draws({Sector::pick(level, 6)});
        n.CampoBloqueio();
        QCOMPARE(n.NivelCampoForcas, int16_t(level));
        QCOMPARE(s.f().InfoBordo2->Caption(), QStringLiteral("Passagem por Campo de Forças NIVEL %1").arg(level));
        QCOMPARE(intervals(n), all(ms));
        n.MoveNaveFrente->setEnabled(true);
        QCOMPARE(s.timers.intervalOf(n.MoveNaveFrente), ms);
        n.BotActiveP1234->click();  // the last pick, confirmed again
        QCOMPARE(intervals(n), all(100));
    }

    // A side reactor: 5 energy, the slow drift that way alone, the arrows, the lamp column;
    // at 40 energy or less the lamps stay dark and the brake's sound cuts the thrusters'.
    void sideReactorStartsADrift() {
        Sector s;
        Navigation& n = s.nav();
        s.vars.NivelEnergia = 30;
        s.vars.ReactoresActivos = 0;
        n.MoveNaveDir->setEnabled(true);
        n.ReactivaEsq->click();
        QCOMPARE(s.vars.NivelEnergia, 25.0);
        QCOMPARE(s.f().LabelDispRupturaEnergia->Caption(), QStringLiteral("25"));
        QCOMPARE(s.vars.ReactoresActivos, int16_t(1));
        QVERIFY(s.running(n.Move2NaveEsq));
        for (ui::Timer* t :
             {n.Move2NaveTraz, n.Move2NaveDir, n.MoveNaveFrente, n.MoveNaveTraz, n.MoveNaveDir, n.MoveNaveEsq})
            QVERIFY2(!t->Enabled(), qPrintable(t->objectName()));
        for (ui::Image* a : {n.MoveFrente, n.MoveTraz, n.MoveDir, n.MoveEsq}) QVERIFY(a->Visible());
        QVERIFY(n.SSPanelReactores->Visible());
        QVERIFY(lampsAre(n, Qt::black));
        QVERIFY(!n.TimerAnimaLabelsReactor->Enabled());
        for (ui::Image* r : {n.Reactiva, n.ReactivaTraz, n.ReactivaEsq, n.ReactivaDir}) QVERIFY(!r->Visible());
        QCOMPARE(s.sound.played, (std::vector<int>{15, 139}));
        QVERIFY(s.running(n.TimerOrbital));
        QVERIFY(!n.Trava->Visible());  // no reactor shows the brake or turns the ship
        QCOMPARE(n.Nave->Picture().cacheKey(), media::namedPicture(QStringLiteral("RotasNavegacao/Nave")).cacheKey());
        n.ReactivaDir->click();
        QVERIFY(s.running(n.Move2NaveDir) && !s.running(n.Move2NaveEsq));
        QCOMPARE(s.vars.NivelEnergia, 20.0);
    }

    // The forward reactor leaves the other move timers as they are; with energy to spare the
    // lamps light in turn: red top to bottom, then light yellow again, 18 ticks a cycle.
    void forwardReactorAndTheLamps() {
        Sector s;
        Navigation& n = s.nav();
        n.MoveNaveDir->setEnabled(true);
        n.Move2NaveTraz->setEnabled(true);
        n.Reactiva->click();
        QVERIFY(n.MoveNaveFrente->Enabled() && n.MoveNaveDir->Enabled());
        QVERIFY(!n.Move2NaveTraz->Enabled());
        QCOMPARE(s.vars.NivelEnergia, 95.0);
        QVERIFY(s.running(n.TimerAnimaLabelsReactor));
        QCOMPARE(s.playedLast(), 15);
        const auto l = n.lamps();
        s.run(n.TimerAnimaLabelsReactor, 4);
        for (int i = 0; i < 9; ++i) QCOMPARE(l[size_t(i)]->BackColor, i < 4 ? kVermelho : kAmarelo);
        s.run(n.TimerAnimaLabelsReactor, 5);
        QVERIFY(lampsAre(n, kVermelho));
        s.run(n.TimerAnimaLabelsReactor, 3);
        for (int i = 0; i < 9; ++i) QCOMPARE(l[size_t(i)]->BackColor, i < 3 ? kAmarelo : kVermelho);
        s.run(n.TimerAnimaLabelsReactor, 6);
        QVERIFY(lampsAre(n, kAmarelo));
        QCOMPARE(s.vars.FaseReactor, int16_t(0));
        s.vars.FaseReactor = 18;  // out of range: nothing
        s.run(n.TimerAnimaLabelsReactor, 1);
        QVERIFY(lampsAre(n, kAmarelo));
        QCOMPARE(s.vars.FaseReactor, int16_t(18));
    }

    // Stopping with energy 25 brings the reactor images back; with 20 the column, still shown
    // from the last steering, spells INACTIVOS in grey for good, and only keypad steering is left
    // until a later stop with energy above 20.
    void stoppingWithoutEnergy() {
        Sector s;
        Navigation& n = s.nav();
        s.vars.NivelEnergia = 25;
        n.ActivaTeclado->pressKey(Qt::Key_8, Qt::KeypadModifier);
        n.Trava->click();
        QVERIFY(n.Reactiva->Visible() && !n.SSPanelReactores->Visible());

        s.vars.NivelEnergia = 20;
        n.ActivaTeclado->pressKey(Qt::Key_6, Qt::KeypadModifier);
        QVERIFY(n.SSPanelReactores->Visible());
        n.Trava->click();
        for (ui::Image* r : {n.Reactiva, n.ReactivaTraz, n.ReactivaEsq, n.ReactivaDir}) QVERIFY(!r->Visible());
        QVERIFY(n.SSPanelReactores->Visible());
        QCOMPARE(captions(n), QStringLiteral("INACTIVOS"));
        QVERIFY(lampsAre(n, kCinzento));
        n.ActivaTeclado->pressKey(Qt::Key_2, Qt::KeypadModifier);
        QVERIFY(n.MoveNaveTraz->Enabled());

        s.vars.NivelEnergia = 60;
        n.Trava->click();
        QVERIFY(n.Reactiva->Visible() && !n.SSPanelReactores->Visible());
        QCOMPARE(captions(n), QStringLiteral("INACTIVOS"));  // nothing writes the dots back
    }

    // The uncontrolled drift: diagonal, bouncing off the movers' bounds, past the steering limits,
    // with the heading pictures of its four ways; no coordinates and no contacts.
    void uncontrolledDrift() {
        Sector s;
        Navigation& n = s.nav();
        int contactos = 0;
        n.onContact = [&](const char*) { ++contactos; };
        n.TimerMovNavDoida->setEnabled(true);
        s.shipAt(18.0, 4.0);
        s.vars.DirNaveDescontrolada = 2;
        const struct {
            double left, top;
            float dir;
            int icon;
        } ticks[] = {{18.1, 3.9, 2, 854}, {18.2, 3.8, 2, 854}, {18.3, 3.7, 1, 854}, {18.2, 3.6, 1, 853}};
        for (const auto& t : ticks) {
            s.run(n.TimerMovNavDoida, 1);
            QCOMPARE(placeOf(n.Nave), at(t.left, t.top));
            QCOMPARE(s.vars.DirNaveDescontrolada, t.dir);
            QCOMPARE(n.Nave->Picture().cacheKey(), media::picture(t.icon).cacheKey());
        }
        QCOMPARE(contactos, 0);
        QCOMPARE(n.LabelCordenadaX->Caption(), QString());
        s.vars.DirNaveDescontrolada = 3;
        s.run(n.TimerMovNavDoida, 1);
        QCOMPARE(n.Nave->Picture().cacheKey(), media::picture(851).cacheKey());
        s.vars.DirNaveDescontrolada = 4;
        s.run(n.TimerMovNavDoida, 1);
        QCOMPARE(n.Nave->Picture().cacheKey(), media::picture(852).cacheKey());

        // beside a move timer both motions add up
        s.shipAt(5.0, 5.0);
        s.vars.DirNaveDescontrolada = 3;
        n.moveStep(Navigation::Heading::Right);
        s.run(n.TimerMovNavDoida, 1);
        QCOMPARE(placeOf(n.Nave), at(5.2, 5.1));
    }
};

QTEST_MAIN(TestPropulsion)
#include "test_propulsion.moc"
