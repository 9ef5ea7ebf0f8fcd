// The objects' animations, the explosion in the info image, the stars on the form, and what the
// mouse over each object tells.
#include "NavigationTestKit.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"

using nav_test::Sector;

namespace {

// Pixmaps share a cache key only when they are copies of the same one, so these comparisons need
// media::picture to hand out the same pixmap for an ID each time, and the controls to keep it
// unaltered. Equal pixels in a separately loaded pixmap would not match.
qint64 key(int id) { return media::picture(id).cacheKey(); }

}  // namespace

// Each slot builds its own Sector, and hoverHelp builds one per row, so frame counters, flags and
// zones set in one test do not reach the next. The game clock stays off, and ticks come only from
// run or advance.
class TestAnimations : public QObject {
    Q_OBJECT
private slots:
    // The black hole cycles its four frames from the start, shown or not.
    void blackHoleTurnsWhileHidden() {
        Sector s;
        Navigation& n = s.nav();
        QVERIFY(!n.Buraco1->Visible());
        // The first tick must show 888, not 889, and the fifth must show 888 again, which proves
        // that the cycle wraps after four frames. The test never enables the timer itself.
        for (int k : {888, 889, 890, 891, 888}) {
            s.run(n.TimerAnimaBNegro, 1);
            QCOMPARE(n.Buraco1->Picture().cacheKey(), key(k));
        }
    }

    // The explosion goes on from the frame where the last one stopped, loops until the info
    // image is hovered, and that hover hides the image and stops it at once.
    void explosionResumesWhereItStopped() {
        Sector s;
        Navigation& n = s.nav();
        ui::Image* efeitos = s.f().ImgEfeitos;
        // The timer and the image are switched on by hand, which gives the state of a running
        // explosion without having to cause one in the sector.
        n.Timer1ExplodAstro->setEnabled(true);
        efeitos->setVisible(true);
        // Four ticks from a new sector show 1000, 1001, 1002 and 1003, so the next frame due is
        // 1004.
        s.run(n.Timer1ExplodAstro, 4);
        QCOMPARE(efeitos->Picture().cacheKey(), key(1003));
        // The hover's handler runs within this call, so both checks below hold without another
        // tick.
        efeitos->hover();
        QVERIFY(!efeitos->Visible());
        QVERIFY(!n.Timer1ExplodAstro->Enabled());
        // Only the timer is switched on again; the image stays hidden, and its picture must still
        // change. The list starts at 1004 rather than 1000, and passes from 1009 back to 1000, so
        // it covers both the resumed position and the wrap.
        n.Timer1ExplodAstro->setEnabled(true);
        for (int k : {1004, 1005, 1006, 1007, 1008, 1009, 1000, 1001}) {
            s.run(n.Timer1ExplodAstro, 1);
            QCOMPARE(efeitos->Picture().cacheKey(), key(k));
        }
    }

    // An absent asteroid keeps its empty space while it moves; once present its animation frame
    // replaces it on its next tick. The winds share the first wind's frame, the dusts alternate.
    void animationsFollowTheirTimersAndFlags() {
        Sector s;
        Navigation& n = s.nav();
        // VazioCideral holds the picture of empty space that an absent object wears, so its key is
        // the reference for absence.
        const qint64 vazio = n.VazioCideral->Picture().cacheKey();
        // pick(1, 10) is 0.05, and Int(10 * 0.05 + 1) gives 1, the result that leaves these two
        // asteroids out. The draw must be queued before ElementosOnOff takes it.
        s.draws({Sector::pick(1, 10)});
        n.ElementosOnOff();  // the second and fourth absent
        s.vars.DirAsteroide2 = 3;
        // Read after ElementosOnOff and before the ticks, so a difference can come only from the
        // movement. The test asks that the place changes, not where the asteroid ends up.
        const nav::Place antes = nav::placeOf(*n.Asteroide2);
        s.run(n.TimerMovimentoAsteroide2, 2);
        QCOMPARE(n.Asteroide2->Picture().cacheKey(), vazio);
        QVERIFY(nav::placeOf(*n.Asteroide2) != antes);
        // Fixing the phase makes the next frame predictable: with 2 here, one tick must give 870.
        // Setting the flag alone does not change the picture, which is replaced only by the tick
        // that follows.
        s.vars.FaseAstMin = 2;
        n.Asteroide2Activo = 1;
        s.run(n.TimerMovimentoAsteroide2, 1);
        QCOMPARE(n.Asteroide2->Picture().cacheKey(), key(870));

        // Only the first wind's timer is fired, yet all three winds must show 865: its handler
        // sets the picture for the others as well.
        s.run(n.TimerMovimentoVentoSolar1, 2);
        for (ui::Image* v : {n.VentoSolar1, n.VentoSolar2, n.VentoSolar3}) QCOMPARE(v->Picture().cacheKey(), key(865));
        // With the first wind's timer stopped, nothing turns the shared frame while advance runs
        // the other due timers for two seconds. The second wind must then have moved on its own
        // timer and still show 865; left running, the first timer could change the frame and the
        // last check would fail.
        n.TimerMovimentoVentoSolar1->setEnabled(false);
        s.vars.DirVentoSolar2 = 1;
        const nav::Place vento = nav::placeOf(*n.VentoSolar2);
        s.advance(2000);
        QVERIFY(nav::placeOf(*n.VentoSolar2) != vento);
        QCOMPARE(n.VentoSolar2->Picture().cacheKey(), key(865));

        // Starting the phase at 0 fixes the order 892, 893, 892 for the first dust. The second
        // must show 892 after each of these ticks, so the first dust's timer must not carry the
        // other's frame along.
        n.FasePoeira = 0;
        for (int k : {892, 893, 892}) {
            s.run(n.TimerMovimentoPoeira1, 1);
            QCOMPARE(n.Poeira1->Picture().cacheKey(), key(k));
            QCOMPARE(n.Poeira2->Picture().cacheKey(), key(892));
        }
    }

    // One dot of the drawn colour at the drawn place, each channel rounded halves to even.
    void starsOnTheForm() {
        Sector s;
        Navigation& n = s.nav();
        // The draws are taken in the order red, green, blue, X, Y. Scaled by 255 the colours are
        // 127.5, 63.75 and 51, which round to 128, 64 and 51; the place is half the width and nine
        // tenths of the height. Another order of drawing would change both the colour and the
        // place.
        s.draws({0.5, 0.25, 0.2, 0.5, 0.9});
        n.EfeitoEstrelas2();
        // The variable keeps the unrounded value; rounding belongs to the drawing of the dot
        // alone.
        QCOMPARE(s.vars.EstrelaVermelho, 127.5);
        // The client size in pixels is turned into the form's own units, the ones Point takes, at
        // 15/567 per pixel: 567 pixels make 15 units. Taking the size from the form keeps the test
        // independent of how large it opens.
        const double largura = s.f().clientSizePx().width() * 15.0 / 567.0;
        const double altura = s.f().clientSizePx().height() * 15.0 / 567.0;
        QCOMPARE(s.vars.EstrelaX, 0.5 * largura);
        QCOMPARE(s.vars.EstrelaY, 0.9 * altura);
        QCOMPARE(s.f().Point(s.vars.EstrelaX, s.vars.EstrelaY), QColor(128, 64, 51));
        // A point away from the star must still have the background colour, so a handler that
        // painted the whole form would fail.
        QCOMPARE(s.f().Point(1.0, 1.0), s.f().BackColor());
    }

    // What each object's hover writes: the legend, console channels 1 to 3, the advice, and the
    // info image's picture; an empty cell leaves that one as it was.
    void hoverHelp_data() {
        // The values of a row follow this column order. An empty text in info1, info2, relatorio
        // or conselho means that the hover must leave that label alone, and bitmap 0 means that it
        // must leave the info image alone; legenda is compared as written.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("info1");
        QTest::addColumn<QString>("info2");
        QTest::addColumn<QString>("relatorio");
        QTest::addColumn<QString>("conselho");
        QTest::addColumn<int>("bitmap");
        const QString semMin = "Asteroide sem Minerios", imp = "Mineração impossivel",
                      perto = "[Asteroides] Não se aproxime muito...", rico = "Asteroide Rico em Minerios";
        const QString vento1 = "Ventos Solares detectados", vento2 = "Adquira energia nesta fonte inesgotável";
        QTest::newRow("Asteroide1") << "Asteroide1"
                                    << "Asteroide" << semMin << imp << "" << perto << 1028;
        // The advice here is one space, not an empty text: the hover does write to that label,
        // blanking whatever advice stood there.
        QTest::newRow("Asteroide2") << "Asteroide2"
                                    << "Asteroide" << rico << "Mineração não necessária. Recolha directa"
                                    << ""
                                    << " " << 1030;
        QTest::newRow("Asteroide3") << "Asteroide3"
                                    << "Asteroide" << semMin << imp << "" << perto << 1029;
        QTest::newRow("Asteroide4") << "Asteroide4"
                                    << "Asteroide" << rico << "Mineração possivel atravez do envio de Extractores"
                                    << ""
                                    << "Construa Extractores" << 1031;
        for (const char* v : {"VentoSolar1", "VentoSolar2", "VentoSolar3"})
            QTest::newRow(v) << v << "Ventos Solares" << vento1 << vento2 << ""
                             << "Poupe energia" << 1239;
        for (const char* p : {"Poeira1", "Poeira2"})
            QTest::newRow(p) << p << "Poeiras Cosmicas"
                             << "Poeiras Cosmicas detectadas"
                             << ""
                             << ""
                             << "Evite as Poeiras Cósmicas" << 1240;
        // The zone named depends on where a new sector starts, so this text and the one for
        // Portal2 hold only for that starting zone.
        QTest::newRow("Portal") << "Portal"
                                << "Condutor[1] Marca nova direcção na rota"
                                << ""
                                << ""
                                << "[Portal Cosmico]Proxima Zona -> TARSA"  // from the Earth's zone
                                << "" << 1237;
        QTest::newRow("Portal2") << "Portal2"
                                 << "Condutor[2] Marca nova direcção na rota"
                                 << ""
                                 << ""
                                 << "[Portal Cosmico]Proxima Zona -> VENUS"  // from the Earth's zone
                                 << "" << 1237;
        QTest::newRow("Portal3") << "Portal3"
                                 << "Portal Cosmico"
                                 << ""
                                 << ""
                                 << "Entrada em nova Zona ou Sector Cósmico"
                                 << "" << 1236;
        // A new sector has the direct road closed, hence [OFF]; hoverSpecialCases sets the flag
        // and covers the open case.
        QTest::newRow("ImgCondutor") << "ImgCondutor"
                                     << "Portal -> ORX"
                                     << ""
                                     << ""
                                     << "Portal Via ORX [OFF]"
                                     << "" << 1236;
        QTest::newRow("Buraco1") << "Buraco1"
                                 << "Buraco Negro"
                                 << ""
                                 << ""
                                 << "Buraco Negro detectado"
                                 << "" << 1238;
        QTest::newRow("ImgCapsula") << "ImgCapsula"
                                    << "Cápsula ou Módulo perdido - Pode conter varios itens"
                                    << ""
                                    << ""
                                    << ""
                                    << "" << 1243;
        QTest::newRow("ImgNavCmd2") << "ImgNavCmd2"
                                    << "Nave Comercial"
                                    << ""
                                    << ""
                                    << "Nave Comercial detectada"
                                    << "" << 1245;
        QTest::newRow("NavSOS") << "NavSOS"
                                << "Nave em risco"
                                << ""
                                << ""
                                << "SOS recebido"
                                << "" << 1246;
        QTest::newRow("ImgEqSobrevive") << "ImgEqSobrevive"
                                        << "Kit de Sobrevivência"
                                        << ""
                                        << ""
                                        << "Kit de Sobrevivência detectado"
                                        << "" << 1250;
        QTest::newRow("ImgMedKit") << "ImgMedKit"
                                   << "Kit Médico"
                                   << ""
                                   << ""
                                   << "[Kit Médico] Descontamina a tripulação de qualquer tipo de Virus"
                                   << "" << 1244;
        QTest::newRow("ImageHPon") << "ImageHPon"
                                   << "Energia-Hiper Espaço"
                                   << "Campo de energia [Hiper Espaço] detectado"
                                   << ""
                                   << ""
                                   << "" << 1241;
        // From here to the end of the table the rows write the legend alone: the other four labels
        // and the hidden info image must come through untouched.
        QTest::newRow("ZonaX") << "ZonaX"
                               << "Zona de resgate"
                               << ""
                               << ""
                               << ""
                               << "" << 0;
        QTest::newRow("Trava") << "Trava"
                               << "Para a Nave - Modo contenção de recursos"
                               << ""
                               << ""
                               << ""
                               << "" << 0;
        QTest::newRow("BotVelNave") << "BotVelNave"
                                    << "Activa Gestão de Velocidade da Nave"
                                    << ""
                                    << ""
                                    << ""
                                    << "" << 0;
        QTest::newRow("Listwarp") << "Listwarp"
                                  << "Redefine a Vel. nos Propulsores"
                                  << ""
                                  << ""
                                  << ""
                                  << "" << 0;
        QTest::newRow("BotActiveP1234") << "BotActiveP1234"
                                        << "Activa os Propulsores da Nave"
                                        << ""
                                        << ""
                                        << ""
                                        << "" << 0;
        QTest::newRow("Reactiva") << "Reactiva"
                                  << "Reactor"
                                  << ""
                                  << ""
                                  << ""
                                  << "" << 0;
        QTest::newRow("ReactivaTraz") << "ReactivaTraz"
                                      << "Reactor Tras"
                                      << ""
                                      << ""
                                      << ""
                                      << "" << 0;
        QTest::newRow("ReactivaEsq") << "ReactivaEsq"
                                     << "Reactor Esq."
                                     << ""
                                     << ""
                                     << ""
                                     << "" << 0;
        QTest::newRow("ReactivaDir") << "ReactivaDir"
                                     << "Reactor Dir."
                                     << ""
                                     << ""
                                     << ""
                                     << "" << 0;
        QTest::newRow("MoveTraz") << "MoveTraz"
                                  << "Leme."
                                  << ""
                                  << ""
                                  << ""
                                  << "" << 0;
    }
    void hoverHelp() {
        QFETCH(QString, object);
        QFETCH(QString, legenda);
        QFETCH(QString, info1);
        QFETCH(QString, info2);
        QFETCH(QString, relatorio);
        QFETCH(QString, conselho);
        QFETCH(int, bitmap);
        Sector s;
        RotasNavegacao& f = s.f();
        // A visible marker tells a label that was left alone from one the hover cleared; an empty
        // starting caption would make the two look alike.
        const QString antes = QStringLiteral("(antes)");
        for (ui::Label* l : {f.Legenda, f.InfoBordo, f.InfoBordo2, f.MsgRelatorio, f.LabelConselhoRuptura})
            l->setCaption(antes);
        // A known picture and a hidden image are the starting state that rows with bitmap 0 must
        // find unchanged.
        f.ImgEfeitos->setPicture(media::picture(83));
        f.ImgEfeitos->setVisible(false);
        // The control is looked up by its name in the table, so a name the form does not know
        // fails the check below instead of being dereferenced.
        ui::Control* c = f.control(object);
        QVERIFY(c);
        // Some objects start hidden, as the black hole does, so the control is shown before it is
        // hovered.
        c->setVisible(true);
        c->hover();
        // Turns an empty cell into the marker. For Portal, InfoBordo must still read (antes),
        // while MsgRelatorio must hold the zone text.
        auto esperado = [&](const QString& e) { return e.isEmpty() ? antes : e; };
        QCOMPARE(f.Legenda->Caption(), legenda);
        QCOMPARE(f.InfoBordo->Caption(), esperado(info1));
        QCOMPARE(f.InfoBordo2->Caption(), esperado(info2));
        QCOMPARE(f.MsgRelatorio->Caption(), esperado(relatorio));
        QCOMPARE(f.LabelConselhoRuptura->Caption(), esperado(conselho));
        QCOMPARE(f.ImgEfeitos->Visible(), bitmap != 0);
        // For bitmap 0 the picture must still be 83. Checking visibility alone would miss a
        // handler that swaps the picture of the hidden image.
        QCOMPARE(f.ImgEfeitos->Picture().cacheKey(), key(bitmap ? bitmap : 83));
    }

    // The conductor tells whether its road to the station is open; the two conductors name the
    // zone one up and one down; the legend's own hover clears it.
    void hoverSpecialCases() {
        Sector s;
        Navigation& n = s.nav();
        // The same conductor is hovered twice with only the flag changed, so the handler must read
        // it at each hover: 1 gives [ON] and 2 gives [OFF].
        s.f().AcessoDirectoORX = 1;
        n.ImgCondutor->hover();
        QCOMPARE(s.f().MsgRelatorio->Caption(), QStringLiteral("Portal Via ORX [ON]"));
        s.f().AcessoDirectoORX = 2;
        n.ImgCondutor->hover();
        QCOMPARE(s.f().MsgRelatorio->Caption(), QStringLiteral("Portal Via ORX [OFF]"));
        // From zone 5 the first conductor leads to 6 and the second to 4. The second answer also
        // shows that the handler counts from ZonaCosmica and not from the ProximaZona left by the
        // hover before, which would give 5.
        n.ZonaCosmica = 5;
        n.Portal->hover();
        QCOMPARE(n.ProximaZona, 6);
        n.Portal2->hover();
        QCOMPARE(n.ProximaZona, 4);
        s.f().Legenda->hover();
        // Cleared means 72 spaces here, not an empty caption, so a comparison with an empty string
        // would fail.
        QCOMPARE(s.f().Legenda->Caption(), QString(72, QLatin1Char(' ')));
    }
};

// Widgets and pixmaps need a full GUI application, which this macro creates before running the
// slots.
QTEST_MAIN(TestAnimations)
#include "test_animations.moc"
