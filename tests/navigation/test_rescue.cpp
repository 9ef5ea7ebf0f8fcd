// The rescue: the SOS beacon and its planet, the call answered in the right zone (or after a
// jump there), the ship in distress met, who is aboard, the survivor taken into quarantine, and
// Zona X armed for the delivery to the station; the crew limit, survivors the station or the
// ship already has, and a survivor whose photo row is missing.
#include "ExplorationKit.h"

using nav_test::Expedicao;
using nav_test::pixels;
using nav_test::pngOf;

namespace {

const QString kQuarentena = QStringLiteral("Quarentena no Bloco de Prevenção");

// A rescue as far as the open panel: the beacon names URANO, the call is answered there and the
// ship meets the ship in distress.
void ateAoPainel(Expedicao& e) {
    Navigation& n = e.nav();
    e.draws({e.pick(7, 9)});
    e.meet(n.ObjSos);
    n.NomeZona = QStringLiteral("URANO");
    n.LabelSOS->click();
    e.meet(n.NavSOS);
}

// The panel's survivor draw: draw n of the eighteen.
void quemEstaABordo(Expedicao& e, int n) {
    e.draws({e.pick(n, 18)});
    e.f().BotInfoResg->click();
}

}  // namespace

class TestRescue : public QObject {
    Q_OBJECT
private slots:
    // The whole story, each stage by the ship's steps: beacon, call, contact, draw, quarantine,
    // Zona X and the hand-over at the station.
    void rescueAndDelivery() {
        Expedicao e;
        RotasNavegacao& f = e.f();
        Navigation& n = e.nav();
        e.grava("Comandante", {}, {{"Verba", 10000}, {"Experiencia", 200}});
        e.grava("GenteSos", "Vanda Pimentel", {{"Foto", pngOf(311)}});

        // the beacon: planet 7, URANO
        QVERIFY(!n.LabelSOS->Enabled());
        e.draws({e.pick(7, 9)});
        e.meet(n.ObjSos);
        QCOMPARE(n.ZonaSOS, QStringLiteral("URANO"));
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("[SOS]"));
        QCOMPARE(f.MsgRelatorio->Caption(), QStringLiteral("[Nave em perigo - Zona de Salvamento ] -> URANO"));
        QCOMPARE(f.MsgStatus->Caption(), QStringLiteral("Info CPU3: Detectado pedido de Ajuda  -> URANO"));
        QVERIFY(n.LabelSOS->Enabled());
        QVERIFY(!n.ObjSos->Visible());  // an unseen roaming point

        // the call from elsewhere is refused and can be made again
        n.NomeZona = QStringLiteral("SATURNO");
        e.sound.played.clear();
        n.LabelSOS->click();
        QCOMPARE(e.sound.played, std::vector<int>{140});
        QCOMPARE(f.MsgTripulantes->Caption(),
                 QStringLiteral("Vessa: O meu Cmd. não se encontra na Zona do pedido de ajuda"));
        QCOMPARE(f.ResgateEncerrado, 1);
        QVERIFY(n.LabelSOS->Enabled());
        // ... and answered in the zone
        n.NomeZona = QStringLiteral("URANO");
        e.sound.played.clear();
        n.LabelSOS->click();
        QCOMPARE(e.sound.played, (std::vector<int>{140, 43}));
        QCOMPARE(f.ResgateEncerrado, 0);
        QVERIFY(n.NavSOS->Visible());
        QVERIFY(e.running(n.TimerMovimentoNavSos));
        QVERIFY(!n.LabelSOS->Enabled());

        // the contact opens the panel in rescue mode, the sector stopped
        e.sound.played.clear();
        e.meet(n.NavSOS);
        QCOMPARE(e.sound.played, std::vector<int>{37});
        QCOMPARE(f.MsgStatus->Caption(), QStringLiteral("Info CPU3: Contacto estabelecido com a Nave em dificuldades"));
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("[SOS - identificado]"));
        QCOMPARE(f.TimerMovTabGraf->Interval(), 450);
        QCOMPARE(f.ModoPainelResgate, int16_t(1));
        QVERIFY(e.shown(f.PainelResgate) && !e.shown(f.PanelAvisoRuptura));
        QCOMPARE(f.PainelResgate->Caption(), QStringLiteral(" Resgate de Tripulantes em perigo"));
        QVERIFY(e.shown(f.BotInfoResg));
        for (ui::SSCommand* b : {f.BotInfoEntrega, f.BotResgate, f.BotAbandona, f.BotEntrega}) QVERIFY(!e.shown(b));
        QCOMPARE(f.LabelNome->Caption(), QStringLiteral("Vessa"));
        QCOMPARE(f.LabelProf->Caption(), QStringLiteral("Proceda a operação de Resgate"));
        QCOMPARE(f.LabelVida->Caption(), QStringLiteral("Total"));
        QCOMPARE(f.LabelStress->Caption(), QStringLiteral("a bordo:"));
        QCOMPARE(f.LabelFadiga->Caption(), QStringLiteral("1"));
        QCOMPARE(pixels(f.FotoResgatado->Picture()), pixels(media::picture(315)));
        QVERIFY(!n.NavSOS->Visible() && !e.running(n.MoveNaveFrente));

        // who is aboard: draw 12, Vanda Pimentel
        e.sound.played.clear();
        quemEstaABordo(e, 12);
        QCOMPARE(e.sound.played, std::vector<int>{33});
        QCOMPARE(e.vars.SorteioSobrevivente, int16_t(12));
        QCOMPARE(f.LabelNome->Caption(), QStringLiteral("Vanda Pimentel"));
        QCOMPARE(f.LabelProf->Caption(), QStringLiteral("Eng. Sis. Comunicação"));
        QCOMPARE(f.LabelVida->Caption(), QStringLiteral("Saude: 2"));
        QCOMPARE(f.LabelStress->Caption(), QStringLiteral("Stress: 26"));
        QCOMPARE(f.LabelFadiga->Caption(), QStringLiteral("Fadiga: 12"));
        QCOMPARE(pixels(f.FotoResgatado->Picture()), pixels(media::picture(311)));
        QVERIFY(e.shown(f.BotResgate) && e.shown(f.BotAbandona));
        QVERIFY(!e.shown(f.BotEntrega) && !e.shown(f.BotInfoResg));

        // into quarantine
        f.BotResgate->click();
        QVariantList linha;
        for (const char* c : {"Profissao", "Saude", "Stress", "Fadiga", "StatusA", "StatusB", "Area", "Valor"})
            linha << e.campo("Contratados", "Vanda Pimentel", c);
        QCOMPARE(linha,
                 (QVariantList{"Eng. Sis. Comunicação", 2, 26, 12, "Em Missão", "Resgatado", kQuarentena, 196000}));
        QCOMPARE(e.campo("Contratados", "Vanda Pimentel", "Foto").toByteArray(),
                 e.campo("GenteSos", "Vanda Pimentel", "Foto").toByteArray());
        QCOMPARE(f.ResgateEncerrado, 1);
        QCOMPARE(f.EntregaEncerrada, 0);
        QVERIFY(e.running(n.TimerMovimentoZonaX));
        QVERIFY(!e.shown(f.PainelResgate));
        QVERIFY(e.running(n.TimerMovimentoAsteroide1));  // the sector moves again

        // Zona X: the delivery panel
        e.sound.played.clear();
        e.meet(n.ZonaX);
        QCOMPARE(e.sound.played, std::vector<int>{37});
        QCOMPARE(f.MsgStatus->Caption(),
                 QStringLiteral("Info CPU3: Contacto com a (Zona X [ORX]) para entrega de elementos"));
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("[Zona X - Activa]"));
        QVERIFY(n.ZonaX->Visible());
        QCOMPARE(f.ModoPainelResgate, int16_t(2));
        QCOMPARE(f.PainelResgate->Caption(), QStringLiteral("Entrega dos Resgatados á ORX"));
        QVERIFY(e.shown(f.BotInfoEntrega));
        for (ui::SSCommand* b : {f.BotInfoResg, f.BotResgate, f.BotAbandona, f.BotEntrega}) QVERIFY(!e.shown(b));
        QCOMPARE(f.LabelProf->Caption(), QStringLiteral("Proceda a operação de Entrega"));
        QCOMPARE(f.LabelFadiga->Caption(), QStringLiteral("2"));
        QCOMPARE(pixels(f.ImgEfeitos->Picture()), pixels(media::picture(1261)));

        // the hand-over: she joins the station's pool, the commander is paid
        f.BotInfoEntrega->click();
        f.BotEntrega->click();
        QVERIFY(!e.existe("Contratados", "Vanda Pimentel"));
        QCOMPARE(e.texto("Disponiveis", "Vanda Pimentel", "StatusB"), QStringLiteral("Resgatado"));
        QCOMPARE(e.verba(), 35000);
        QCOMPARE(f.EntregaEncerrada, 1);
        // disarmed: Zona X opens nothing more
        f.ModoPainelResgate = 0;
        e.meet(n.ZonaX);
        QCOMPARE(f.ModoPainelResgate, int16_t(0));
    }

    // Fifteen aboard (the commander's row among them) leaves room for one more; sixteen do not,
    // and the rescue ends all the same.
    // The rescue and the delivery panels stop the sector. While either is open only the clock's
    // presence draw starts a common object again, the one it draws; the ship stays still.
    void panelsFreezeTheSector_data() {
        QTest::addColumn<bool>("entrega");
        QTest::newRow("rescue") << false;
        QTest::newRow("delivery") << true;
    }
    void panelsFreezeTheSector() {
        QFETCH(bool, entrega);
        Expedicao e;
        RotasNavegacao& f = e.f();
        Navigation& n = e.nav();
        n.ActivaElementos();
        if (entrega) {
            f.EntregaEncerrada = 0;
            e.meet(n.ZonaX);
            QCOMPARE(f.ModoPainelResgate, int16_t(2));
        } else {
            ateAoPainel(e);
            QCOMPARE(f.ModoPainelResgate, int16_t(1));
        }
        QVERIFY(f.PainelResgate->Visible());
        const std::vector<ui::Timer*> comuns{
            n.TimerMovimentoAsteroide1,  n.TimerMovimentoAsteroide2,  n.TimerMovimentoAsteroide3,
            n.TimerMovimentoAsteroide4,  n.TimerMovimentoVentoSolar1, n.TimerMovimentoVentoSolar2,
            n.TimerMovimentoVentoSolar3, n.TimerMovimentoPoeira1,     n.TimerMovimentoPoeira2};
        const std::vector<ui::Timer*> parados{n.TimerMovimentoHP, n.TimerOrbital, n.MoveNaveFrente,
                                              n.MoveNaveTraz,     n.MoveNaveDir,  n.MoveNaveEsq,
                                              n.Move2NaveTraz,    n.Move2NaveDir, n.Move2NaveEsq};
        auto correm = [&] {
            QStringList r;
            for (ui::Timer* t : comuns)
                if (e.running(t)) r << t->objectName();
            for (ui::Timer* t : parados)
                if (e.running(t)) r << t->objectName();
            return r;
        };
        QCOMPARE(correm(), QStringList());
        const nav::Place nave = nav::placeOf(*n.Nave);

        // ticks that draw a hide, or nothing shown, keep it all still
        for (int d : {1, 5, 9}) {
            e.draws({e.pick(d, 18)});
            e.step(f.TimerContaTempo);
        }
        QCOMPARE(correm(), QStringList());
        // a draw of 14 shows and starts VentoSolar1, and nothing else
        e.draws({e.pick(14, 18)});
        e.step(f.TimerContaTempo);
        QCOMPARE(correm(), QStringList{QStringLiteral("TimerMovimentoVentoSolar1")});
        QVERIFY(n.VentoSolar1->Visible());
        QVERIFY(f.PainelResgate->Visible());
        QVERIFY(nav::placeOf(*n.Nave) == nave);
    }

    void crewLimit_data() {
        QTest::addColumn<int>("aBordo");
        QTest::addColumn<bool>("recolhido");
        QTest::newRow("15 aboard") << 15 << true;
        QTest::newRow("16 aboard") << 16 << false;
    }
    void crewLimit() {
        QFETCH(int, aBordo);
        QFETCH(bool, recolhido);
        Expedicao e;
        for (int i = 1; i < aBordo; ++i)
            e.aboard(QStringLiteral("Tripulante %1").arg(i), QStringLiteral("Piloto"), QStringLiteral("Ponte Comando"));
        ateAoPainel(e);
        quemEstaABordo(e, 1);  // Duarte Lemos
        e.f().BotResgate->click();
        QCOMPARE(e.existe("Contratados", "Duarte Lemos"), recolhido);
        QCOMPARE(e.conta("Contratados"), 16);  // one more, or the sixteen already there
        QCOMPARE(e.f().EntregaEncerrada, recolhido ? 0 : 1);
        QCOMPARE(e.running(e.nav().TimerMovimentoZonaX), recolhido);
        if (!recolhido)
            QCOMPARE(e.f().MsgStatus->Caption(),
                     QStringLiteral("Info CPU3: Não têm lugar na sua Nave para recolher o novo elemento"));
        QCOMPARE(e.f().ResgateEncerrado, 1);
        QVERIFY(!e.shown(e.f().PainelResgate));
    }

    // Someone the station or the ship already has: the draw finds nobody and offers no rescue.
    void alreadyKnownSurvivor_data() {
        QTest::addColumn<QString>("onde");
        QTest::addColumn<QString>("prof");
        QTest::addColumn<QString>("status");
        QTest::newRow("at the station") << "Disponiveis"
                                        << "Não existe ninguem a bordo"
                                        << "Info CPU3: Não foram encontrados tripulantes na Nave";
        QTest::newRow("aboard") << "Contratados"
                                << "Não existe vida na Nave"
                                << "Info CPU3: Não foram encontrados tripulantes a Bordo";
    }
    void alreadyKnownSurvivor() {
        QFETCH(QString, onde);
        QFETCH(QString, prof);
        QFETCH(QString, status);
        Expedicao e;
        e.insert(onde, testing_support::crewRow(QStringLiteral("Heitor Caldas"), QStringLiteral("Cientista"),
                                                QStringLiteral("ORX")));
        const int antes = e.conta("Contratados");
        ateAoPainel(e);
        quemEstaABordo(e, 3);  // Heitor Caldas
        RotasNavegacao& f = e.f();
        QCOMPARE(f.LabelProf->Caption(), prof);
        QCOMPARE(f.MsgStatus->Caption(), status);
        QCOMPARE(f.LabelNome->Caption(), QStringLiteral("Vessa"));
        QCOMPARE(f.ModoPainelResgate, int16_t(0));
        for (ui::SSCommand* b : {f.BotInfoResg, f.BotResgate, f.BotAbandona, f.BotEntrega}) QVERIFY(!e.shown(b));
        QVERIFY(e.shown(f.BotFechaPainelResgate));
        // closing keeps the call: the next contact reopens the panel for another draw
        f.BotFechaPainelResgate->click();
        QCOMPARE(f.ResgateEncerrado, 0);
        e.meet(e.nav().NavSOS);
        QCOMPARE(f.ModoPainelResgate, int16_t(1));
        QVERIFY(e.shown(f.BotInfoResg));
        QCOMPARE(e.conta("Contratados"), antes);
    }

    // A beacon met again draws its planet again; after a jump to PLUTÃO the call is answered from
    // anywhere, whatever zone the ship is in.
    void beaconRedrawsAndJumpAnswers() {
        Expedicao e;
        Navigation& n = e.nav();
        e.draws({e.pick(2, 9)});
        e.meet(n.ObjSos);
        QCOMPARE(n.ZonaSOS, QStringLiteral("VENUS"));
        e.draws({e.pick(9, 9)});
        e.meet(n.ObjSos);
        QCOMPARE(n.ZonaSOS, QStringLiteral("PLUTÃO"));
        QCOMPARE(e.f().MsgStatus->Caption(), QStringLiteral("Info CPU3: Detectado pedido de Ajuda  -> PLUTÃO"));
        n.NomeZona = QStringLiteral("VENUS");
        e.vars.DestinoHP = QStringLiteral("PLUTÃO");
        n.LabelSOS->click();
        QCOMPARE(e.f().ResgateEncerrado, 0);
        QVERIFY(n.NavSOS->Visible());
    }

    // Abandoning ends the rescue; until a call is answered the ship in distress opens nothing.
    void abandonAndIdle() {
        Expedicao e;
        Navigation& n = e.nav();
        e.meet(n.NavSOS);
        QVERIFY(!e.shown(e.f().PainelResgate));
        ateAoPainel(e);
        quemEstaABordo(e, 5);
        e.f().BotAbandona->click();
        QCOMPARE(e.f().ResgateEncerrado, 1);
        QVERIFY(!e.shown(e.f().PainelResgate));
        e.meet(n.NavSOS);
        QVERIFY(!e.shown(e.f().PainelResgate));
        QVERIFY(!e.existe("Contratados", "Sofia Arrais"));
    }

    // A survivor whose photo row is missing is taken aboard with her own face, never with the one
    // of the survivor before her.
    void missingPhotoRowGivesOwnFace() {
        Expedicao e;
        e.grava("GenteSos", "Olinda Ribas", {{"Foto", pngOf(301)}});
        ateAoPainel(e);
        quemEstaABordo(e, 2);  // Olinda Ribas, with her row
        e.f().BotResgate->click();
        QCOMPARE(e.campo("Contratados", "Olinda Ribas", "Foto").toByteArray(), pngOf(301));

        e.apaga("GenteSos", "Ramiro Ibarra");
        ateAoPainel(e);
        quemEstaABordo(e, 18);  // Ramiro Ibarra, photo 314
        e.f().BotResgate->click();
        QCOMPARE(e.f().MsgStatus->Caption(),
                 QStringLiteral("Info Interna: Não encontra o tripulante na Tab.:GenteSOS"));
        QVERIFY(e.existe("Contratados", "Ramiro Ibarra"));
        QCOMPARE(pixels(e.campo("Contratados", "Ramiro Ibarra", "Foto").toByteArray()), pixels(pngOf(314)));
    }
};

QTEST_MAIN(TestRescue)
#include "test_rescue.moc"
