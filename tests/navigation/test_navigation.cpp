// The navigation's part of the flight screen: the form gets it from the navigation's folder,
// its variables take their values at the form's load, and its sector objects start as the
// design has them and live from the form's load to its unload like the frame's controls.
#include "NavigationTestKit.h"
#include "media/Pictures.h"

using nav_test::at;
using nav_test::placeOf;
using nav_test::Sector;

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void loadValues() {
        Sector s;
        Navigation& nav = s.nav();
        QCOMPARE(nav.ZonaCosmica, 3);
        QCOMPARE(nav.ZonaSOS, QStringLiteral(" "));
        QCOMPARE(nav.NomeZona, QString());
        QCOMPARE(nav.IntervaloNave, 260);
        QCOMPARE(nav.Asteroide4Activo, int16_t(1));
    }

    // Shown at first: the ship, the nine common objects and the conductor; their timers, and
    // those of the finds and portals, run; the rescue zone's, the satellite's, the ship in
    // distress's and the ship's own wait.
    void startState() {
        Sector s;
        Navigation& n = s.nav();
        QStringList visiveis;
        for (ui::Image* o :
             {n.ImgEqSobrevive, n.ImgMedKit,   n.Portal,      n.Portal2,  n.Portal3,    n.ImgNavCmd2, n.ImgCampMag,
              n.ObjSos,         n.ImageHPon,   n.ImgCapsula,  n.Poeira1,  n.Poeira2,    n.ZonaX,      n.VentoSolar1,
              n.VentoSolar2,    n.VentoSolar3, n.ImgCondutor, n.Satelite, n.Asteroide1, n.Asteroide2, n.Asteroide3,
              n.Asteroide4,     n.NavSOS,      n.Buraco1,     n.Nave}) {
            QVERIFY(o);
            QCOMPARE(s.f().control(o->Name), o);
            QVERIFY2(!o->Picture().isNull(), qPrintable(o->Name));
            if (o->Visible()) visiveis << o->Name;
        }
        QCOMPARE(visiveis,
                 (QStringList{"Poeira1", "Poeira2", "VentoSolar1", "VentoSolar2", "VentoSolar3", "ImgCondutor",
                              "Asteroide1", "Asteroide2", "Asteroide3", "Asteroide4", "Nave"}));
        QCOMPARE(placeOf(n.Nave), at(9.155, 4.736));
        QCOMPARE(placeOf(n.Satelite), at(13.679, 6.773));
        QCOMPARE(placeOf(n.ImgCapsula), at(1.905, 1.111));
        QCOMPARE(n.ImgMedKit->Width(), 0.344);  // stretched to its design size

        QStringList parados;
        for (ui::Timer* t :
             {n.TimerMovimentoZonaX, n.TimerMovimentoSatelite, n.TimerMovimentoNavSos, n.MoveNaveFrente, n.MoveNaveTraz,
              n.MoveNaveDir, n.MoveNaveEsq, n.Move2NaveTraz, n.Move2NaveDir, n.Move2NaveEsq, n.TimerOrbital,
              n.TimerMovNavDoida, n.Timer1ExplodAstro, n.TimerAnimaLabelsReactor})
            if (!s.running(t)) parados << t->objectName();
        QCOMPARE(parados.size(), 14);
        for (ui::Timer* t : {n.TimerMovEqSobrevive, n.TimerImgMedKit, n.TimerMovimentoPortal1, n.TimerMovimentoPortal3,
                             n.TimerMovimentoHP, n.TimerMovimentoAsteroide4, n.TimerMovGrelha, n.TimerAnimaBNegro,
                             n.TimerEfeitoEstrelas2})
            QVERIFY2(s.running(t), qPrintable(t->objectName()));
        QCOMPARE(n.MoveNaveFrente->Interval(), 260);
        QCOMPARE(n.Move2NaveEsq->Interval(), 1500);
        QCOMPARE(n.TimerMovimentoPortal1->Interval(), 3500);
        QCOMPARE(n.TimerMovimentoVentoSolar2->Interval(), 200);

        // the footer: the reactor images ready, the arrows, the brake and the lamps not yet
        QVERIFY(n.Reactiva->Visible() && n.ReactivaTraz->Visible() && n.ReactivaEsq->Visible() &&
                n.ReactivaDir->Visible());
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{n.MoveFrente, n.MoveTraz, n.MoveDir, n.MoveEsq, n.Trava,
                                                 n.SSPanelReactores, n.SSPanelVelP, n.BotVelNave})
            QVERIFY2(!c->Visible(), qPrintable(c->Name));
        QVERIFY(n.ActivaTeclado->Visible());
        for (ui::Label* l : n.lamps()) QCOMPARE(l->Caption(), QStringLiteral("."));

        // the empty space an absent asteroid shows is the background behind it
        const QImage vazio = n.VazioCideral->Picture().toImage();
        QCOMPARE(vazio.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) QCOMPARE(qAlpha(vazio.pixel(x, y)), 0);
        QVERIFY(!n.VazioCideral->Visible());
    }

    void sectorObjectsLiveFromLoadToUnload() {
        Sector s;
        NavigationOwner& nav = s.f().navigation();
        for (ui::Image* o : {nav.ImgCapsula, nav.ObjSos, nav.ZonaX, nav.ImgMedKit, nav.ImgEqSobrevive, nav.ImgNavCmd2})
            QVERIFY2(o->Picture().cacheKey() ==
                         media::namedPicture(QStringLiteral("RotasNavegacao/") + o->Name).cacheKey(),
                     qPrintable(o->Name));
        s.f().Unload();
        QVERIFY(!nav.ImgCapsula);
        QVERIFY(!nav.Buraco1);
        QVERIFY(!nav.TimerMovNavDoida);
        QVERIFY(!s.nav().Nave);
        QVERIFY(!s.nav().MoveNaveFrente);
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
