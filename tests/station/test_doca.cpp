// The dock window itself: its 32-second view, the thumbnails and markers, and its exits.
#include "DockFixture.h"
#include "media/Pictures.h"
#include <QtTest>

using namespace doca_test;

// Each slot builds its own Doca, so no window, clock or table state passes from one test to the
// next.
class TestDoca : public QObject {
    Q_OBJECT

private slots:
    void dockViewRunsItsNineteenFrames() {
        Doca t;
        t.open();
        ConstrucaoORX& d = *t.doca;
        // Copies of a QPixmap share one cacheKey, so comparing keys tells which picture the
        // control is showing without comparing pixels.
        const qint64 design = d.ImgMovORX->Picture().cacheKey();
        // One millisecond short of the interval: the design picture must still be there. The first
        // pass of the loop adds the missing millisecond, and later passes advance a full 32000.
        t.timers.advance(31999);
        QCOMPARE(d.ImgMovORX->Picture().cacheKey(), design);
        std::vector<int> shown;
        for (int tick = 0; tick < 20; ++tick) {
            t.timers.advance(tick == 0 ? 1 : 32000);
            const qint64 k = d.ImgMovORX->Picture().cacheKey();
            int id = 0;
            // Turns the picture shown back into its number by trying the whole range, skipping
            // numbers that have no picture. If nothing matches, id stays 0 and the comparison with
            // expected fails.
            for (int c = 1044; c <= 1166 && !id; ++c)
                if (media::hasPicture(c) && media::picture(c).cacheKey() == k) id = c;
            shown.push_back(id);
        }
        std::vector<int> expected;
        // 1044 to 1056 gives 13 frames and 1161 to 1166 gives 6, together 19; the twentieth tick
        // must start again at 1044.
        for (int i = 1044; i <= 1056; ++i) expected.push_back(i);
        for (int i = 1161; i <= 1166; ++i) expected.push_back(i);
        expected.push_back(1044);
        QCOMPARE(shown, expected);
    }

    void thumbnailsAndMarkers() {
        Doca t;
        t.open();
        ConstrucaoORX& d = *t.doca;
        // Opening the dock shows no thumbnails, not even those of modules already built; they
        // appear after the click on LabelModulos.
        for (ui::Image* i : {d.ImageDocaExp, d.ImageDocaSG, d.ImageDocaSA}) QVERIFY(!i->Visible());
        d.LabelModulos->click();
        QVERIFY(d.ImageDocaSG->Visible());
        d.ImageDocaSG->hover();
        QCOMPARE(d.LabelDocaInfo->Caption(), QStringLiteral("Suporte Geral [Construido]"));
        QCOMPARE(d.Label8SG->BorderStyle, 1);
        QCOMPARE(d.Label11SA->BorderStyle, 0);
        d.ImageDocaSA->hover();
        QCOMPARE(d.Label8SG->BorderStyle, 0);
        QCOMPARE(d.Label11SA->BorderStyle, 1);
        // Text and border are reset separately. This label changes the text and leaves the border
        // on Label11SA, while ImageConstrucao below clears the border and leaves the text.
        d.Label2GE->hover();
        QCOMPARE(d.LabelDocaInfo->Caption(), QStringLiteral("Geradores de Energia"));
        QCOMPARE(d.Label11SA->BorderStyle, 1);
        d.ImageConstrucao->hover();
        QCOMPARE(d.Label11SA->BorderStyle, 0);
        QCOMPARE(d.LabelDocaInfo->Caption(), QStringLiteral("Geradores de Energia"));
        // The click writes the number on the marker, and must not open the SSPanelReabastece
        // panel.
        d.ImageDocaSA->click();
        QCOMPARE(d.Label11SA->Caption(), QStringLiteral("11"));
        QVERIFY(!d.SSPanelReabastece->Visible());
        d.BotaoRepara->hover();
        QCOMPARE(d.LabelDocaInfo->Caption(), QStringLiteral("Área de Manutenção e Reparação de Naves"));
        d.BotaoEquipa->hover();
        QCOMPARE(d.LabelDocaInfo->Caption(), QStringLiteral("Gestão da Tripulação"));
    }

    void exitsUnloadTheDockAndShowTheirScreen_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("destino");
        // The sounds are listed in the order expected: leaving for the bridge plays 25 alone, the
        // other two exits add one of their own.
        QTest::addColumn<std::vector<int>>("sons");
        QTest::newRow("ponte") << "SaiDocaORX" << screens::PonteComando << std::vector<int>{25};
        QTest::newRow("reparação") << "BotaoRepara" << screens::ReparaNave << std::vector<int>{25, 113};
        QTest::newRow("tripulação") << "BotaoEquipa" << screens::GereTripulantes << std::vector<int>{25, 114};
    }
    void exitsUnloadTheDockAndShowTheirScreen() {
        QFETCH(QString, botao);
        QFETCH(QString, destino);
        QFETCH(std::vector<int>, sons);
        Doca t;
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelModulos->click();
        d.LabelConstroiExp->click();   // a number on a marker, a panel open: all gone next time
        d.ImageDocaSG->click();
        // Drops the sounds of the preparing clicks, so that the list compared below holds those of
        // the exit alone.
        t.sound.played.clear();
        // The row names its button as text, so the control is looked up by name and checked before
        // it is clicked.
        ui::Control* c = d.control(botao);
        QVERIFY(c);
        c->click();
        QCOMPARE(t.sound.played, sons);
        QVERIFY(!d.isLoaded());
        ui::Form* f = t.c().forms().find(destino);
        QVERIFY(f->isLoaded());
        QVERIFY(f->Visible());
        // Deletions left pending by the unload are carried out before the same dock object is
        // shown again.
        t.flushDeletes();
        // the next visit starts from the design state
        d.Show();
        QVERIFY(!d.ImageDocaSG->Visible());
        QVERIFY(!d.SSPanelConstroiMod->Visible());
        QVERIFY(d.Label8SG->Caption().isEmpty());
        QVERIFY(d.PainelMovOrx->Visible());
    }

    void stocksWindowOpensOverTheDock() {
        Doca t;
        t.open();
        ConstrucaoORX& d = *t.doca;
        // Unlike the three exits above, this button leaves the dock loaded and visible beneath the
        // new window.
        d.BotDispDados->click();
        QVERIFY(d.isLoaded());
        QVERIFY(d.Visible());
        QVERIFY(t.c().forms().find(screens::DispDadosGerais)->Visible());
        QCOMPARE(t.sound.played, std::vector<int>{25});
    }
};

QTEST_MAIN(TestDoca)
#include "test_doca.moc"
