// The navigation's part of the flight screen: the form gets it from the navigation's folder,
// its variables take their values at the form's load, and its sector objects live from the
// form's load to its unload like the frame's controls.
#include "flight/FlightTestKit.h"
#include "media/Pictures.h"
#include "navigation/Navigation.h"
#include <QtTest>

using flight_test::Voo;

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void loadValues() {
        Voo<RotasNavegacao> g;
        auto* nav = dynamic_cast<Navigation*>(&g.f().navigation());
        QVERIFY(nav);
        QCOMPARE(nav->ZonaCosmica, 3);
        QCOMPARE(nav->ZonaSOS, QStringLiteral(" "));
        QCOMPARE(nav->NomeZona, QString());
        QCOMPARE(nav->IntervaloNave, 260);
        QCOMPARE(nav->Asteroide4Activo, int16_t(1));
    }

    void sectorObjectsLiveFromLoadToUnload() {
        Voo<RotasNavegacao> g;
        NavigationOwner& nav = g.f().navigation();
        for (ui::Image* o : {nav.ImgCapsula, nav.ObjSos, nav.ZonaX, nav.Buraco1, nav.ImgMedKit, nav.ImgEqSobrevive,
                             nav.ImgNavCmd2}) {
            QVERIFY(o);
            QVERIFY2(!o->Visible(), qPrintable(o->Name));
            QVERIFY2(o->Picture().cacheKey() ==
                         media::namedPicture(QStringLiteral("RotasNavegacao/") + o->Name).cacheKey(),
                     qPrintable(o->Name));
            QCOMPARE(g.f().control(o->Name), o);
        }
        QCOMPARE(nav.ImgCapsula->Left(), 1.905);
        QCOMPARE(nav.ImgCapsula->Top(), 1.111);
        QVERIFY(!nav.TimerMovNavDoida->Enabled());
        QCOMPARE(nav.TimerMovNavDoida->Interval(), 200);
        QCOMPARE(nav.Timer1ExplodAstro->Interval(), 250);

        g.f().Unload();
        QVERIFY(!nav.ImgCapsula);
        QVERIFY(!nav.Buraco1);
        QVERIFY(!nav.TimerMovNavDoida);
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
