// The moving objects: one diagonal step of 0.1 cm per tick of their timers, at most one bounce a
// tick with the horizontal bound first, the asteroids' edge correction, the ship in distress's
// heading pictures, and movement regardless of being shown.
#include "NavigationTestKit.h"
#include "media/Pictures.h"

using nav_test::at;
using nav_test::placeOf;
using nav_test::Sector;

class TestMovers : public QObject {
    Q_OBJECT
private slots:
    // Down-right into the bottom-right corner: the horizontal bound turns it first, one more
    // step takes it further below the bottom, then it turns up and comes back the way it came.
    void cornerBounceTakesTwoTicks() {
        Sector s;
        Navigation& n = s.nav();
        s.put(n.Poeira2, 18.15, 8.6);
        s.vars.DirPoeira2 = 3;
        const struct {
            nav::Place place;
            float direction;
        } ticks[] = {
            {at(18.25, 8.7), 4},  // Left >= 18.212 first, although Top is past 8.678 too
            {at(18.15, 8.8), 1},  // down-left, further below: now the bottom turns it
            {at(18.05, 8.7), 1},  // back up the diagonal
        };
        for (const auto& t : ticks) {
            s.run(n.TimerMovimentoPoeira2, 1);
            QCOMPARE(placeOf(n.Poeira2), t.place);
            QCOMPARE(s.vars.DirPoeira2, t.direction);
        }
    }

    // No direction 1 to 4 (the satellite's before its first contact): its timer runs, it stays.
    void noDirectionNoMove() {
        Sector s;
        Navigation& n = s.nav();
        n.TimerMovimentoSatelite->setEnabled(true);
        const nav::Place design = at(13.679, 6.773);
        QCOMPARE(placeOf(n.Satelite), design);
        for (double d : {0.0, 5.0, 2.5}) {
            s.vars.DirSatelite = d;
            s.run(n.TimerMovimentoSatelite, 3);
            QCOMPARE(placeOf(n.Satelite), design);
            QCOMPARE(s.vars.DirSatelite, d);
        }
        s.vars.DirSatelite = 2;
        s.run(n.TimerMovimentoSatelite, 1);
        QCOMPARE(placeOf(n.Satelite), at(13.779, 6.673));
    }

    // The asteroids' edge correction after the step and its bounce: where each reappears, and
    // the direction it keeps.
    void asteroidsReenter_data() {
        QTest::addColumn<QString>("asteroid");
        QTest::addColumn<float>("direction");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("leftAfter");
        QTest::addColumn<double>("topAfter");
        QTest::addColumn<float>("directionAfter");
        // moving left it never reaches Left 0: it jumps to the right side at the same height
        QTest::newRow("Asteroide2 wraps leftwards") << "Asteroide2" << 4.0f << 0.3 << 3.0 << 16.722 << 3.1 << 4.0f;
        QTest::newRow("Asteroide2 at the bottom") << "Asteroide2" << 3.0f << 5.0 << 8.6 << 9.737 << 8.7 << 2.0f;
        QTest::newRow("Asteroide2 at the top") << "Asteroide2" << 2.0f << 5.0 << 0.5 << 5.1 << 7.408 << 2.0f;
        QTest::newRow("Asteroide1 at the right") << "Asteroide1" << 2.0f << 17.7 << 4.0 << 1.482 << 5.503 << 2.0f;
        QTest::newRow("Asteroide1 at the top") << "Asteroide1" << 1.0f << 6.0 << 0.5 << 9.737 << 7.408 << 1.0f;
        QTest::newRow("Asteroide1 at the left stays") << "Asteroide1" << 1.0f << 0.3 << 4.0 << 0.2 << 3.9 << 1.0f;
        QTest::newRow("Asteroide3 at the bottom") << "Asteroide3" << 4.0f << 6.0 << 8.6 << 9.737 << 8.7 << 1.0f;
        QTest::newRow("Asteroide4 sinks: top middle") << "Asteroide4" << 3.0f << 5.0 << 8.6 << 9.737 << 1.27 << 2.0f;
        QTest::newRow("Asteroide4 at the right stays") << "Asteroide4" << 2.0f << 17.7 << 4.0 << 17.8 << 3.9 << 2.0f;
        // the first test that holds ends it: at the left edge and the bottom at once, the left wins
        QTest::newRow("Asteroide3 left before bottom") << "Asteroide3" << 4.0f << 0.3 << 8.6 << 0.2 << 8.7 << 1.0f;
    }
    void asteroidsReenter() {
        QFETCH(QString, asteroid);
        QFETCH(float, direction);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, leftAfter);
        QFETCH(double, topAfter);
        QFETCH(float, directionAfter);
        Sector s;
        Navigation& n = s.nav();
        const int k = asteroid.back().digitValue();
        ui::Image* images[] = {n.Asteroide1, n.Asteroide2, n.Asteroide3, n.Asteroide4};
        ui::Timer* timers[] = {n.TimerMovimentoAsteroide1, n.TimerMovimentoAsteroide2, n.TimerMovimentoAsteroide3,
                               n.TimerMovimentoAsteroide4};
        float* dirs[] = {&s.vars.DirAsteroide1, &s.vars.DirAsteroide2, &s.vars.DirAsteroide3, &s.vars.DirAsteroide4};
        ui::Image* a = images[k - 1];
        s.put(a, left, top);
        *dirs[k - 1] = direction;
        s.run(timers[k - 1], 1);
        QCOMPARE(placeOf(a), at(leftAfter, topAfter));
        QCOMPARE(*dirs[k - 1], directionAfter);
    }

    // In the band Left >= 17.78 the asteroid without minerals is held at Top 5.503 on every
    // tick until the bounce at 18.212 takes it back out.
    void bandHoldsAsteroide3() {
        Sector s;
        Navigation& n = s.nav();
        s.put(n.Asteroide3, 17.9, 6.0);
        s.vars.DirAsteroide3 = 2;
        const double lefts[] = {18.0, 18.1, 18.2, 18.3, 18.2, 18.1, 18.0, 17.9, 17.8};
        for (double l : lefts) {
            s.run(n.TimerMovimentoAsteroide3, 1);
            QCOMPARE(placeOf(n.Asteroide3), at(l, 5.503));
        }
        QCOMPARE(s.vars.DirAsteroide3, 1.0f);
        s.run(n.TimerMovimentoAsteroide3, 1);  // out of the band, it goes on up-left
        QCOMPARE(placeOf(n.Asteroide3), at(17.7, 5.403));
    }

    // Placed below the area and moving up, it never turns at the bottom.
    void outsideTheAreaTurnsOnlyAtItsLeadingBound() {
        Sector s;
        Navigation& n = s.nav();
        s.put(n.VentoSolar2, 9.0, 9.5);
        s.vars.DirVentoSolar2 = 1;
        s.run(n.TimerMovimentoVentoSolar2, 10);
        QCOMPARE(placeOf(n.VentoSolar2), at(8.0, 8.5));
        QCOMPARE(s.vars.DirVentoSolar2, 1.0f);
    }

    // Up-right from Left 18.1: icon 883 on every tick, and up-left's 882 from the tick after
    // the step that reaches 18.212.
    void shipInDistressFacesItsHeading() {
        Sector s;
        Navigation& n = s.nav();
        n.TimerMovimentoNavSos->setEnabled(true);
        s.put(n.NavSOS, 18.1, 5.0);
        s.vars.DirNavSOS = 2;
        const struct {
            double left;
            int icon;
            float direction;
        } ticks[] = {{18.2, 883, 2}, {18.3, 883, 1}, {18.2, 882, 1}};
        for (const auto& t : ticks) {
            s.run(n.TimerMovimentoNavSos, 1);
            QCOMPARE(placeOf(n.NavSOS).left, nav::thousandths(t.left));
            QCOMPARE(n.NavSOS->Picture().cacheKey(), media::picture(t.icon).cacheKey());
            QCOMPARE(s.vars.DirNavSOS, t.direction);
        }
        s.vars.DirNavSOS = 0;  // no heading: no picture loaded, no step
        n.NavSOS->clearPicture();
        s.run(n.TimerMovimentoNavSos, 1);
        QVERIFY(n.NavSOS->Picture().isNull());
        QCOMPARE(placeOf(n.NavSOS).left, nav::thousandths(18.2));
    }

    // Being shown plays no part: a hidden object whose timer runs moves, a shown one whose timer
    // is off stands still, and no mover changes what is shown.
    void visibilityIsDisplayOnly() {
        Sector s;
        Navigation& n = s.nav();
        s.put(n.Poeira2, 5.0, 5.0);
        s.vars.DirPoeira2 = 3;
        n.Poeira2->setVisible(false);
        s.put(n.VentoSolar2, 5.0, 2.0);
        n.TimerMovimentoVentoSolar2->setEnabled(false);
        QVERIFY(n.VentoSolar2->Visible());
        s.advance(3000);  // ten ticks of 300 ms
        QCOMPARE(placeOf(n.Poeira2), at(6.0, 6.0));
        QVERIFY(!n.Poeira2->Visible());
        QCOMPARE(placeOf(n.VentoSolar2), at(5.0, 2.0));
        QVERIFY(n.VentoSolar2->Visible());
    }

    // Thousands of steps and bounces later an object is still exactly on its 0.1 cm grid.
    void stepsNeverDrift() {
        Sector s;
        Navigation& n = s.nav();
        s.vars.DirPoeira2 = 3;
        const nav::Place design = placeOf(n.Poeira2);
        QCOMPARE(design, at(3.016, 5.741));
        s.run(n.TimerMovimentoPoeira2, 5000);
        const nav::Place p = placeOf(n.Poeira2);
        QCOMPARE(((p.left - design.left) % 100 + 100) % 100, 0);
        QCOMPARE(((p.top - design.top) % 100 + 100) % 100, 0);
        QVERIFY(p.left > -100 && p.left < nav::thousandths(18.212) + 100);
        QVERIFY(p.top > -100 && p.top < nav::thousandths(8.678) + 100);
        QCOMPARE(n.Poeira2->Left(), p.left / 1000.0);
    }
};

QTEST_MAIN(TestMovers)
#include "test_movers.moc"
