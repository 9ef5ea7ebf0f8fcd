// Which objects show and move: the presence draw of each clock tick, the freeze of a hand-over
// and the thaw of a return from the bridge, the layouts of a new sector, the asteroids' kinds
// and the other commander's ship's picture.
#include "NavigationTestKit.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"

using nav_test::at;
using nav_test::placeOf;
using nav_test::Sector;

namespace {

QStringList shown(Navigation& n) {
    QStringList l;
    for (const auto& o : n.commonObjects())
        if (o.image->Visible()) l << o.image->Name;
    return l;
}
QStringList moving(Sector& s) {
    QStringList l;
    for (const auto& o : s.nav().commonObjects())
        if (s.running(o.timer)) l << o.image->Name;
    return l;
}

const QStringList kCommon{"Asteroide1",  "Asteroide2",  "Asteroide3", "Asteroide4", "VentoSolar1",
                          "VentoSolar2", "VentoSolar3", "Poeira1",    "Poeira2"};

}  // namespace

class TestPresence : public QObject {
    Q_OBJECT
private slots:
    // Draws 1 to 9 hide and stop that object, 10 to 18 show and start it.
    void presenceDrawEachTick() {
        Sector s(true);
        Navigation& n = s.nav();
        for (int k = 1; k <= 9; ++k) {
            const QString nome = kCommon[k - 1];
            ui::Image* o = n.commonObjects()[size_t(k - 1)].image;
            ui::Timer* t = n.commonObjects()[size_t(k - 1)].timer;
            s.draws({Sector::pick(k, 18)});
            s.tick();
            QCOMPARE(s.vars.SorteioElemento, int16_t(k));
            QVERIFY2(!o->Visible() && !s.running(t), qPrintable(nome));
            s.draws({Sector::pick(k + 9, 18)});
            s.tick();
            QCOMPARE(s.vars.SorteioElemento, int16_t(k + 9));
            QVERIFY2(o->Visible() && s.running(t), qPrintable(nome));
        }
    }

    // The freeze hides and stops the common objects and the ship in distress, stops the field,
    // the ship and the orbital view, and puts the ship at rest; the rest keeps going.
    void freezeSet() {
        Sector s;
        Navigation& n = s.nav();
        n.NavSOS->setVisible(true);
        n.TimerMovimentoNavSos->setEnabled(true);
        n.ImgCondutor->setVisible(true);
        n.MoveNaveDir->setEnabled(true);
        n.Move2NaveTraz->setEnabled(true);
        n.TimerOrbital->setEnabled(true);
        n.DesactivaElementos();
        QCOMPARE(n.Nave->Picture().cacheKey(), media::picture(856).cacheKey());
        QCOMPARE(shown(n), QStringList());
        QCOMPARE(moving(s), QStringList());
        QVERIFY(!n.NavSOS->Visible());
        for (ui::Timer* t : {n.TimerMovimentoHP, n.MoveNaveFrente, n.MoveNaveTraz, n.MoveNaveDir, n.MoveNaveEsq,
                             n.Move2NaveTraz, n.Move2NaveDir, n.Move2NaveEsq, n.TimerOrbital})
            QVERIFY2(!s.running(t), qPrintable(t->objectName()));
        // what it leaves alone
        QVERIFY(s.running(n.TimerMovimentoNavSos));
        QVERIFY(n.ImgCondutor->Visible() && s.running(n.TimerMovimentoCondutor));
        for (ui::Timer* t : {n.TimerMovimentoPortal1, n.TimerMovimentoCapsula, n.TimerAnimaBNegro})
            QVERIFY2(s.running(t), qPrintable(t->objectName()));
        // the ship in distress hidden by it keeps moving
        s.vars.DirNavSOS = 3;
        const nav::Place antes = placeOf(n.NavSOS);
        s.advance(350);
        QCOMPARE(placeOf(n.NavSOS), at(antes.left / 1000.0 + 0.1, antes.top / 1000.0 + 0.1));
    }

    // The thaw's own pattern whatever was shown before; the field may move hidden; the ship
    // stays at rest where it was.
    void thawSet() {
        Sector s;
        Navigation& n = s.nav();
        n.DesactivaElementos();
        n.Asteroide3->setVisible(true);
        s.shipAt(3.0, 3.0);
        n.ActivaElementos();
        QCOMPARE(shown(n), (QStringList{"Asteroide2", "VentoSolar1"}));
        QCOMPARE(moving(s), kCommon);
        QVERIFY(s.running(n.TimerMovimentoHP) && !n.ImageHPon->Visible());
        QVERIFY(s.running(n.TimerOrbital));
        for (ui::Timer* t : {n.MoveNaveFrente, n.MoveNaveTraz, n.MoveNaveDir, n.MoveNaveEsq, n.Move2NaveTraz})
            QVERIFY(!s.running(t));
        QCOMPARE(placeOf(n.Nave), at(3.0, 3.0));
        QCOMPARE(n.Nave->Picture().cacheKey(), media::picture(856).cacheKey());
        QVERIFY(!n.NavSOS->Visible());
    }

    // From the bridge: the clock thaws on its next tick, after that tick's presence draw.
    void thawThroughTheClock() {
        Sector s(true);
        Navigation& n = s.nav();
        n.DesactivaElementos();
        s.vars.ReactivaElementos = 1;
        s.draws({Sector::pick(12, 18)});  // would show Asteroide3, but the thaw comes after it
        s.tick();
        QCOMPARE(s.vars.ReactivaElementos, int16_t(0));
        QCOMPARE(shown(n), (QStringList{"Asteroide2", "VentoSolar1"}));
        s.draws({Sector::pick(12, 18)});
        s.tick();
        QCOMPARE(shown(n), (QStringList{"Asteroide2", "Asteroide3", "VentoSolar1"}));
    }

    // A new sector's layout: everything hidden, ten objects placed by the draw, no timer touched.
    void layouts_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<double>>("places");  // Left, Top of the ten, in their order
        QTest::newRow("1") << 1
                           << QList<double>{9.737,  1.27,  9.155,  1.376, 6.562, 6.191, 10.848, 7.779, 16.722, 5.503,
                                            10.954, 4.128, 10.213, 7.117, 5.159, 8.096, 9.737,  7.408, 9.737,  6.408};
        QTest::newRow("2") << 2
                           << QList<double>{9.737,  7.408, 9.737, 7.408, 9.737, 1.27, 10.848, 7.779, 16.722, 5.503,
                                            10.213, 7.117, 6.562, 6.191, 9.737, 1.27, 16.722, 5.503, 10.213, 6.408};
        QTest::newRow("3") << 3
                           << QList<double>{16.722, 5.503, 9.737, 7.408, 10.213, 7.117, 10.848, 7.779, 9.737,  1.27,
                                            10.954, 4.128, 6.562, 6.191, 5.159,  8.096, 9.155,  1.376, 10.213, 7.408};
        QTest::newRow("4") << 4
                           << QList<double>{10.848, 7.779, 9.737, 7.408, 10.213, 7.117, 16.722, 5.503, 5.159,  8.096,
                                            10.954, 4.128, 9.737, 1.27,  6.562,  6.191, 9.155,  1.376, 10.213, 4.128};
    }
    void layouts() {
        QFETCH(int, layout);
        QFETCH(QList<double>, places);
        Sector s;
        Navigation& n = s.nav();
        for (ui::Image* i : {n.ImgCapsula, n.NavSOS, n.ImgEqSobrevive, n.ImgMedKit, s.f().ImagePC}) i->setVisible(true);
        n.TimerMovimentoAsteroide1->setEnabled(false);
        s.draws({Sector::pick(layout, 4)});
        n.EscondeObj();
        ui::Image* ten[] = {n.Asteroide1,  n.Asteroide2,  n.Asteroide3, n.Asteroide4, n.VentoSolar1,
                            n.VentoSolar2, n.VentoSolar3, n.Poeira1,    n.Poeira2,    n.ImgCapsula};
        for (int i = 0; i < 10; ++i) QCOMPARE(placeOf(ten[i]), at(places[2 * i], places[2 * i + 1]));
        QCOMPARE(shown(n), QStringList());
        for (ui::Image* i : {n.ImgCapsula, n.NavSOS, n.ImgEqSobrevive, n.ImgMedKit, s.f().ImagePC})
            QVERIFY2(!i->Visible(), qPrintable(i->Name));
        QVERIFY(!s.running(n.TimerMovimentoAsteroide1));
        QVERIFY(s.running(n.TimerMovimentoAsteroide2));
    }

    // The asteroids' kinds by draw: the flags set, the blanked ones showing empty space.
    void asteroidKinds_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<QList<int>>("flags");  // after starting from all four at 1
        QTest::newRow("1") << 1 << QList<int>{1, 0, 1, 0};
        QTest::newRow("2") << 2 << QList<int>{1, 0, 1, 1};
        QTest::newRow("3") << 3 << QList<int>{1, 1, 1, 0};
        QTest::newRow("4") << 4 << QList<int>{1, 1, 1, 1};
        QTest::newRow("5") << 5 << QList<int>{1, 0, 1, 1};
        QTest::newRow("6") << 6 << QList<int>{0, 1, 0, 1};
        QTest::newRow("7") << 7 << QList<int>{0, 0, 0, 1};
        QTest::newRow("8") << 8 << QList<int>{0, 1, 0, 0};
        QTest::newRow("9") << 9 << QList<int>{0, 0, 0, 0};
        QTest::newRow("10") << 10 << QList<int>{1, 1, 1, 1};
    }
    void asteroidKinds() {
        QFETCH(int, draw);
        QFETCH(QList<int>, flags);
        Sector s;
        Navigation& n = s.nav();
        ui::Image* a[] = {n.Asteroide1, n.Asteroide2, n.Asteroide3, n.Asteroide4};
        n.Asteroide3->setVisible(false);
        s.draws({Sector::pick(draw, 10)});
        n.ElementosOnOff();
        const int got[] = {n.Asteroide1Activo, n.Asteroide2Activo, n.Asteroide3Activo, n.Asteroide4Activo};
        const qint64 vazio = n.VazioCideral->Picture().cacheKey();
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(got[k], flags[k]);
            QCOMPARE(a[k]->Picture().cacheKey() == vazio, flags[k] == 0);
        }
        QVERIFY(!n.Asteroide3->Visible() && n.Asteroide1->Visible());  // no draw changes what shows
    }

    // The flags of the first and third asteroids stay 0 through draws 1 to 5, which name only
    // the other two, and come back at 10; a blanked asteroid's animation waits for its flag.
    void absentAsteroidsStayAbsent() {
        Sector s;
        Navigation& n = s.nav();
        s.draws({Sector::pick(7, 10), Sector::pick(1, 10), Sector::pick(5, 10), Sector::pick(3, 10)});
        for (int i = 0; i < 4; ++i) n.ElementosOnOff();
        QCOMPARE(n.Asteroide1Activo, 0);
        QCOMPARE(n.Asteroide3Activo, 0);
        const qint64 vazio = n.VazioCideral->Picture().cacheKey();
        s.run(n.TimerMovimentoAsteroide1, 3);
        QCOMPARE(n.Asteroide1->Picture().cacheKey(), vazio);
        QCOMPARE(n.Asteroide3->Picture().cacheKey(), vazio);
        s.draws({Sector::pick(10, 10)});
        n.ElementosOnOff();
        QCOMPARE(n.Asteroide1Activo, 1);
        QCOMPARE(n.Asteroide3Activo, 1);
    }

    // Mended: an asteroid made present again shows again at once. The one without minerals has
    // no animation to bring its picture back; without this it would block and damage the ship
    // while showing empty space.
    void presentAgainIsSeenAgain() {
        Sector s;
        Navigation& n = s.nav();
        const QPixmap desenho = n.Asteroide3->Picture();
        QVERIFY(!desenho.isNull());
        s.draws({Sector::pick(6, 10), Sector::pick(4, 10)});
        n.ElementosOnOff();
        QCOMPARE(n.Asteroide3->Picture().cacheKey(), n.VazioCideral->Picture().cacheKey());
        n.ElementosOnOff();  // draw 4 leaves the third's flag at 0: still empty space
        QCOMPARE(n.Asteroide3Activo, 0);
        QCOMPARE(n.Asteroide3->Picture().cacheKey(), n.VazioCideral->Picture().cacheKey());
        s.draws({Sector::pick(10, 10)});
        n.ElementosOnOff();
        QCOMPARE(n.Asteroide3Activo, 1);
        QVERIFY(n.Asteroide3->Picture().cacheKey() != n.VazioCideral->Picture().cacheKey());
        QCOMPARE(n.Asteroide3->Picture().toImage(), desenho.toImage());
        // and a present asteroid's animation frame is not put back by a later draw
        s.run(n.TimerMovimentoAsteroide2, 1);
        const qint64 quadro = n.Asteroide2->Picture().cacheKey();
        s.draws({Sector::pick(4, 10)});
        n.ElementosOnOff();
        QCOMPARE(n.Asteroide2->Picture().cacheKey(), quadro);
    }

    // The other commander's ship: draws 1 to 4 give icons 884 to 887, 5 keeps its picture.
    void otherCommandersPicture() {
        Sector s;
        Navigation& n = s.nav();
        const qint64 desenho = n.ImgNavCmd2->Picture().cacheKey();
        s.draws({Sector::pick(5, 5)});
        n.MudaNaveCmd2();
        QCOMPARE(n.ImgNavCmd2->Picture().cacheKey(), desenho);
        for (int k = 1; k <= 4; ++k) {
            s.draws({Sector::pick(k, 5)});
            n.MudaNaveCmd2();
            QCOMPARE(n.ImgNavCmd2->Picture().cacheKey(), media::picture(883 + k).cacheKey());
        }
        QVERIFY(!n.ImgNavCmd2->Visible());  // the callers show it
    }
};

QTEST_MAIN(TestPresence)
#include "test_presence.moc"
