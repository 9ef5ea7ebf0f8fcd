// The sector's hazards, met step by step: the dust, the solar winds, the mineral asteroid, the
// three asteroids that block the ship, and the black hole that ends the game.
#include "ContactKit.h"
#include "StandInScreen.h"
#include "media/Pictures.h"
#include <array>

using nav_test::Contact;

namespace {

struct Reserves {
    double energia, oxigenio, vitaminas, agua, minerais;
};
Reserves reservesOf(const state::GameVariables& v) {
    return {v.NivelEnergia, double(v.NivelOxigenio), v.NivelVitaminas, v.NivelAgua, v.NivelMinerais};
}
void setReserves(state::GameVariables& v, const Reserves& r) {
    v.NivelEnergia = r.energia;
    v.NivelOxigenio = int16_t(r.oxigenio);
    v.NivelVitaminas = r.vitaminas;
    v.NivelAgua = r.agua;
    v.NivelMinerais = r.minerais;
}
#define COMPARE_RESERVES(actual, expected)                \
    do {                                                  \
        const Reserves a_ = (actual), e_ = (expected);    \
        QCOMPARE(a_.energia, e_.energia);                 \
        QCOMPARE(a_.oxigenio, e_.oxigenio);               \
        QCOMPARE(a_.vitaminas, e_.vitaminas);             \
        QCOMPARE(a_.agua, e_.agua);                       \
        QCOMPARE(a_.minerais, e_.minerais);               \
    } while (0)

}  // namespace

Q_DECLARE_METATYPE(Reserves)

class TestHazards : public QObject {
    Q_OBJECT
private slots:
    // Each step in the dust's cell costs 1 of four reserves, a crew hit and a breakdown; a
    // reserve below 0 no longer falls, and with energy below 0 crew and ship are spared.
    void dust_data() {
        QTest::addColumn<Reserves>("before");
        QTest::addColumn<int>("steps");
        QTest::addColumn<Reserves>("after");
        QTest::addColumn<int>("hits");
        QTest::newRow("ten steps from full") << Reserves{100, 100, 100, 100, 100} << 10
                                             << Reserves{90, 90, 90, 90, 100} << 10;
        QTest::newRow("water at 0 reaches -1 and stays") << Reserves{50, 50, 50, 0, 50} << 3
                                                         << Reserves{47, 47, 47, -1, 50} << 3;
        QTest::newRow("energy at 0: one last hit") << Reserves{0, 2, 2, 2, 7} << 2 << Reserves{-1, 0, 0, 0, 7} << 1;
        QTest::newRow("every reserve below 0") << Reserves{-1, -1, -3, -1, 5} << 4 << Reserves{-1, -1, -3, -1, 5} << 0;
    }
    void dust() {
        QFETCH(Reserves, before);
        QFETCH(int, steps);
        QFETCH(Reserves, after);
        QFETCH(int, hits);
        for (int nuvem = 1; nuvem <= 2; ++nuvem) {
            Contact s;
            Navigation& n = s.nav();
            ui::Image* poeira = nuvem == 1 ? n.Poeira1 : n.Poeira2;
            poeira->setVisible(false);
            setReserves(s.vars, before);
            s.meet(poeira);
            s.forward(steps);
            COMPARE_RESERVES(reservesOf(s.vars), after);
            QCOMPARE(s.crew().count("RetiraSaudePC"), hits);
            QCOMPARE(s.crew().count("AvariaNave"), hits);
            QCOMPARE(s.crew().count("ActivaPreRuptura"), steps);
            QCOMPARE(s.heard(4), steps);
            QVERIFY(poeira->Visible());
            QCOMPARE(s.f().InfoBordo2->Caption(), QStringLiteral("Bacterias Cósmicas [-1(e)/-1(o)/-1(v)/-1(a)]"));
        }
    }

    // The counters show the reserves as they were before the hit; out of the cell nothing.
    void dustCountersAndLeavingTheCell() {
        Contact s;
        Navigation& n = s.nav();
        s.meet(n.Poeira1);
        s.forward();
        QCOMPARE(s.f().LabelDispRupturaEnergia->Caption(), QStringLiteral("100"));
        QCOMPARE(s.vars.NivelEnergia, 99.0);
        s.forward(Contact::kStepsInCell);  // nine more in the cell, then out
        QCOMPARE(s.vars.NivelEnergia, 90.0);
        QCOMPARE(s.heard(4), Contact::kStepsInCell);
    }

    // Energy +2 up to 100; each gain below 100 harms a crew member.
    void solarWind_data() {
        QTest::addColumn<double>("energy");
        QTest::addColumn<double>("after");
        QTest::addColumn<int>("harmed");
        QTest::newRow("97 gives 99") << 97.0 << 99.0 << 1;
        QTest::newRow("98 gives 100") << 98.0 << 100.0 << 0;
        QTest::newRow("99 gives 100") << 99.0 << 100.0 << 0;
        QTest::newRow("above 100 falls to 100") << 125.0 << 100.0 << 0;
        QTest::newRow("below 0") << -4.0 << -2.0 << 1;
    }
    void solarWind() {
        QFETCH(double, energy);
        QFETCH(double, after);
        QFETCH(int, harmed);
        for (int k = 0; k < 3; ++k) {
            Contact s;
            Navigation& n = s.nav();
            ui::Image* vento = std::array{n.VentoSolar1, n.VentoSolar2, n.VentoSolar3}[size_t(k)];
            vento->setVisible(false);
            s.vars.NivelEnergia = energy;
            s.meet(vento);
            s.forward();
            QCOMPARE(s.vars.NivelEnergia, after);
            QCOMPARE(s.crew().count("RetiraSaudeVS"), harmed);
            QCOMPARE(s.heard(1035), 1);
            QVERIFY(vento->Visible());
            QCOMPARE(s.f().InfoBordo2->Caption(), QStringLiteral("Ventos Solares [+2(e)]"));
            QVERIFY(s.footer(1432, 450));
        }
    }

    // Five steps in a wind from 90: 92, 94, 96, 98, 100; the last one harms nobody.
    void windRepeatsEveryStep() {
        Contact s;
        s.vars.NivelEnergia = 90;
        s.meet(s.nav().VentoSolar2);
        s.forward(5);
        QCOMPARE(s.vars.NivelEnergia, 100.0);
        QCOMPARE(s.crew().count("RetiraSaudeVS"), 4);
        QCOMPARE(s.heard(1035), 5);
    }

    // With the solar panels damaged the warning comes on every step, even far from any wind,
    // and no wind gives energy.
    void damagedPanelsWarnEverywhere() {
        Contact s;
        Navigation& n = s.nav();
        s.f().PSOperacionais = 0;
        s.vars.NivelEnergia = 50;
        s.shipAt(15.5, 7.0);
        s.forward();
        QCOMPARE(s.f().InfoBordo->Caption(), QStringLiteral("PS Danificados - Recolha de energia impossivel"));
        s.f().InfoBordo->setCaption(QString());
        s.meet(n.VentoSolar1);
        s.forward(3);
        QCOMPARE(s.f().InfoBordo->Caption(), QStringLiteral("PS Danificados - Recolha de energia impossivel"));
        QCOMPARE(s.vars.NivelEnergia, 50.0);
        QCOMPARE(s.heard(1035), 0);
    }

    // The mineral asteroid: minerals +2 up to 100 with the mining animation on; 100 leaves the
    // animation as it was; an absent one and every other step switch the animation off.
    void mineralAsteroid() {
        Contact s;
        Navigation& n = s.nav();
        ui::Timer extraccao(s.c(), &s.f(), 100, false);  // the extractors' mining animation
        n.AnimaMovExtrai = &extraccao;
        s.vars.NivelMinerais = 95;
        s.meet(n.Asteroide2);
        n.Asteroide2->setVisible(false);
        s.forward();
        QCOMPARE(s.vars.NivelMinerais, 97.0);
        QVERIFY(s.running(&extraccao));
        QVERIFY(n.Asteroide2->Visible());
        QCOMPARE(s.heard(14), 1);
        QCOMPARE(s.f().InfoBordo->Caption(),
                 QStringLiteral("Não existe Campo Magnético - Bom para recolha directa de minérios..."));
        QCOMPARE(s.f().InfoBordo2->Caption(), QStringLiteral("Extracção de Minerio"));
        QVERIFY(s.footer(1429, 850));
        s.forward();  // 99
        s.forward();  // 101 is not below 100: 100, the animation goes on
        QCOMPARE(s.vars.NivelMinerais, 100.0);
        QVERIFY(s.running(&extraccao));
        extraccao.setEnabled(false);
        s.forward();
        QVERIFY(!s.running(&extraccao));  // at 100 the timer keeps its state, off here
        extraccao.setEnabled(true);
        n.Asteroide2Activo = 0;
        s.forward();
        QVERIFY(!s.running(&extraccao));
        QCOMPARE(s.vars.NivelMinerais, 100.0);
        QCOMPARE(s.heard(14), 4);
        extraccao.setEnabled(true);
        n.Asteroide2Activo = 1;
        s.shipAt(15.5, 7.0);  // away from it
        s.forward();
        QVERIFY(!s.running(&extraccao));
        n.AnimaMovExtrai = nullptr;
    }

    // With the mineral collector damaged the warning comes on every step and the animation is
    // left alone.
    void damagedCollector() {
        Contact s;
        Navigation& n = s.nav();
        ui::Timer extraccao(s.c(), &s.f(), 100, true);
        n.AnimaMovExtrai = &extraccao;
        s.f().SRMOperacional = 0;
        s.vars.NivelMinerais = 50;
        s.shipAt(15.5, 7.0);
        s.forward();
        QCOMPARE(s.f().InfoBordo->Caption(), QStringLiteral("SRM Danificado - Recolha minérios impossivel"));
        s.meet(n.Asteroide2);
        s.forward(2);
        QCOMPARE(s.vars.NivelMinerais, 50.0);
        QVERIFY(s.running(&extraccao));
        n.AnimaMovExtrai = nullptr;
    }

    // The three blocking asteroids, each by its own table row.
    void blockingAsteroids_data() {
        QTest::addColumn<int>("asteroid");
        QTest::addColumn<Reserves>("before");
        QTest::addColumn<Reserves>("after");
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("report");
        QTest::newRow("1 at full") << 1 << Reserves{100, 100, 100, 100, 100} << Reserves{90, 90, 100, 100, 100}
                                   << 1431 << 13 << QStringLiteral("Sem Minerios [-10(e)/-10(o)]");
        QTest::newRow("1 below 0") << 1 << Reserves{5, 0, 50, 50, 50} << Reserves{-5, -10, 50, 50, 50} << 1431 << 13
                                   << QStringLiteral("Sem Minerios [-10(e)/-10(o)]");
        QTest::newRow("1 already negative") << 1 << Reserves{-5, -1, 50, 50, 50} << Reserves{-5, -1, 50, 50, 50}
                                            << 1431 << 13 << QStringLiteral("Sem Minerios [-10(e)/-10(o)]");
        QTest::newRow("3 at full") << 3 << Reserves{100, 100, 100, 100, 100} << Reserves{100, 100, 100, 90, 80}
                                   << 1431 << 13 << QStringLiteral("Sem Minerios [-20(m)/-10(a)]");
        QTest::newRow("3 below 0") << 3 << Reserves{50, 50, 50, 4, 0} << Reserves{50, 50, 50, -6, -20} << 1431 << 13
                                   << QStringLiteral("Sem Minerios [-20(m)/-10(a)]");
        QTest::newRow("4 at full") << 4 << Reserves{100, 100, 100, 100, 100} << Reserves{99, 99, 100, 100, 100}
                                   << 1430 << 23 << QStringLiteral("Minerios Abundantes [-1(e)/-1(0)]");
        QTest::newRow("4 at 0") << 4 << Reserves{0, 0, 9, 9, 9} << Reserves{-1, -1, 9, 9, 9} << 1430 << 23
                                << QStringLiteral("Minerios Abundantes [-1(e)/-1(0)]");
    }
    void blockingAsteroids() {
        QFETCH(int, asteroid);
        QFETCH(Reserves, before);
        QFETCH(Reserves, after);
        QFETCH(int, strip);
        QFETCH(int, sound);
        QFETCH(QString, report);
        Contact s;
        Navigation& n = s.nav();
        ui::Image* a = std::array{n.Asteroide1, n.Asteroide2, n.Asteroide3, n.Asteroide4}[size_t(asteroid - 1)];
        a->setVisible(false);
        setReserves(s.vars, before);
        s.meet(a);
        n.Reactiva->click();  // under way forward; energy pays 5 for it
        setReserves(s.vars, before);
        QVERIFY(n.MoveFrente->Visible() && n.MoveNaveFrente->Enabled());
        n.Trava->setVisible(true);
        n.Move2NaveDir->setEnabled(true);
        s.step(n.MoveNaveFrente);
        COMPARE_RESERVES(reservesOf(s.vars), after);
        QCOMPARE(s.crew().count("RetiraSaudeMet"), 1);
        QCOMPARE(s.crew().count("AvariaNave"), 1);
        QCOMPARE(s.heard(sound), 1);
        QVERIFY(a->Visible());
        QCOMPARE(s.f().InfoBordo->Caption(), QStringLiteral("Existência de Campo Magnético - Nave Bloqueada"));
        QCOMPARE(s.f().InfoBordo2->Caption(), report);
        QVERIFY(s.footer(strip, 850));
        // blocked: no arrow, no brake, no ship timer, no orbital view
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{n.MoveFrente, n.MoveTraz, n.MoveDir, n.MoveEsq, n.Trava})
            QVERIFY2(!c->Visible(), qPrintable(c->Name));
        for (ui::Timer* t : {n.MoveNaveFrente, n.MoveNaveTraz, n.MoveNaveDir, n.MoveNaveEsq, n.Move2NaveEsq,
                             n.Move2NaveDir, n.Move2NaveTraz, n.TimerOrbital})
            QVERIFY2(!s.running(t), qPrintable(t->objectName()));
        // the reactor images are offered again while there is energy
        QCOMPARE(n.Reactiva->Visible(), s.vars.NivelEnergia > 20);
    }

    // A blocked ship set going again inside the asteroid's cell is hit and blocked again on its
    // first step.
    void restartedInsideTheCellIsBlockedAgain() {
        Contact s;
        Navigation& n = s.nav();
        s.meet(n.Asteroide1);
        s.forward();
        QVERIFY(!n.MoveNaveFrente->Enabled());
        s.vars.TeclaPremida = 104;  // keypad 8
        n.Cursores();
        QVERIFY(n.MoveNaveFrente->Enabled());
        s.run(n.MoveNaveFrente, 1);
        QVERIFY(!n.MoveNaveFrente->Enabled());
        QCOMPARE(s.crew().count("RetiraSaudeMet"), 2);
        QCOMPARE(s.vars.NivelEnergia, 80.0);
    }

    // An absent asteroid (its flag 0) only switches the footer strip.
    void absentAsteroidOnlyChangesTheFooter() {
        for (int k : {1, 3, 4}) {
            Contact s;
            Navigation& n = s.nav();
            ui::Image* a = std::array{n.Asteroide1, n.Asteroide2, n.Asteroide3, n.Asteroide4}[size_t(k - 1)];
            if (k == 1) n.Asteroide1Activo = 0;
            if (k == 3) n.Asteroide3Activo = 0;
            if (k == 4) n.Asteroide4Activo = 0;
            a->setVisible(false);
            s.meet(a);
            n.MoveNaveFrente->setEnabled(true);
            s.step(n.MoveNaveFrente);
            COMPARE_RESERVES(reservesOf(s.vars), (Reserves{100, 100, 100, 100, 100}));
            QCOMPARE(s.crew().heard, QStringList());
            QVERIFY(s.sound.played.empty());
            QVERIFY(!a->Visible());
            QVERIFY(n.MoveNaveFrente->Enabled());
            QVERIFY(s.footer(k == 4 ? 1430 : 1431, 850));
        }
    }

    // A hidden black hole swallows the ship: the lost panel and the countdown that ends the
    // program on its 250th tick. The rest of that step's contacts still run, the sector keeps
    // moving and no other screen is hidden.
    void blackHoleEndsTheGame() {
        testing_support::registerStandIns({screens::PonteComando});
        Contact s;
        Navigation& n = s.nav();
        ui::Form* ponte = s.c().forms().find(screens::PonteComando);
        ponte->Show();
        QStringList ouvidos;
        n.onContact = [&](const char* c) { ouvidos << QString::fromLatin1(c); };
        QVERIFY(!n.Buraco1->Visible());
        s.meet(n.Buraco1);
        n.MoveNaveFrente->setEnabled(true);
        n.MoveFrente->setVisible(true);
        n.TimerOrbital->setEnabled(true);
        s.step(n.MoveNaveFrente);

        QCOMPARE(s.vars.BuracoNegro, QStringLiteral("S"));
        QVERIFY(n.Buraco1->Visible());
        QVERIFY(!n.Nave->Visible());
        QCOMPARE(s.f().InfoBordo->Caption(), QStringLiteral("BURACO NEGRO - FIM de CONTACTO..."));
        QCOMPARE(s.f().InfoBordo2->Caption(),
                 QStringLiteral("NAVE PERDIDA - SISTEMA DE VIDA INEXISTENTE - FIM de CONTACTO..."));
        QVERIFY(s.f().SSPanelJogoPerdido->Visible());
        QCOMPARE(s.f().LabelJogoPerdido->Caption(), QStringLiteral(" Nave Desaparecida - Fim de contacto! BURACO NEGRO"));
        QCOMPARE(QList<int>(s.sound.played.begin(), s.sound.played.end()), QList<int>{5});
        QVERIFY(!n.MoveFrente->Visible());
        for (ui::Timer* t : {n.MoveNaveFrente, n.MoveNaveTraz, n.MoveNaveDir, n.MoveNaveEsq, n.Move2NaveEsq,
                             n.Move2NaveDir, n.Move2NaveTraz})
            QVERIFY2(!s.running(t), qPrintable(t->objectName()));
        QCOMPARE(ouvidos.size(), 25);
        // what it leaves alone
        QVERIFY(s.running(n.TimerOrbital));
        QVERIFY(s.running(n.TimerMovimentoPoeira1) && s.running(n.TimerMovimentoHP));
        QVERIFY(ponte->Visible());

        // met again: only the console, no second sound
        s.f().InfoBordo->setCaption(QString());
        s.step(n.MoveNaveFrente);
        QCOMPARE(s.f().InfoBordo->Caption(), QStringLiteral("BURACO NEGRO - FIM de CONTACTO..."));
        QCOMPARE(s.heard(5), 1);

        // the countdown of the lost game
        QVERIFY(s.running(s.f().TimerFimJogo));
        s.run(s.f().TimerFimJogo, 249);
        QVERIFY(!s.c().ended());
        s.run(s.f().TimerFimJogo, 1);
        QVERIFY(s.c().ended());
    }

    // A slow drift meets the black hole too.
    void driftIntoTheBlackHole() {
        Contact s;
        Navigation& n = s.nav();
        s.shipAt(15.0, 3.95);
        s.put(n.Buraco1, 15.5, 4.2);
        n.Move2NaveTraz->setEnabled(true);
        s.run(n.Move2NaveTraz, 1);
        QCOMPARE(s.vars.BuracoNegro, QStringLiteral("S"));
        QVERIFY(s.f().SSPanelJogoPerdido->Visible());
        QVERIFY(!s.running(n.Move2NaveTraz));
    }
};

QTEST_MAIN(TestHazards)
#include "test_hazards.moc"
