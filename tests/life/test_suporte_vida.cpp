// Life support: the day's consumption by crew size, the life-support index of every tick, and
// the systems panel: its counters' colours, the low-reserve advice, and its own controls.
#include "CrewLifeKit.h"
#include <QtTest>

using vida_test::Dias;

namespace {

// One set of the five reserves, for a data row to name or poe to write. The rows fill it by
// position, so the field order minerals, vitamins, energy, water, oxygen must stay. Oxygen alone
// is an int, since its game variable is an int16_t and not a double.
struct Reservas {
    double minerais, vitaminas, energia, agua;
    int oxigenio;
};

// Overwrites all five reserves together, so no starting value of the fixture leaks into a result.
// Oxygen is narrowed to int16_t and must fit that range.
void poe(state::GameVariables& v, const Reservas& r) {
    v.NivelMinerais = r.minerais;
    v.NivelVitaminas = r.vitaminas;
    v.NivelEnergia = r.energia;
    v.NivelAgua = r.agua;
    v.NivelOxigenio = int16_t(r.oxigenio);
}

// The constants are written blue-green-red, so 0x0000FF is pure red. The other two have equal
// outer bytes and read the same in either order.
const QColor kVermelho = ui::bgr(0x0000FF), kCinza = ui::bgr(0xE0E0E0), kVerde = ui::bgr(0xC0FFC0);

}  // namespace

// addColumn and QFETCH carry Reservas by its metatype. The macro specialises a Qt template, so it
// stands outside the namespace, ahead of the first use.
Q_DECLARE_METATYPE(Reservas)

class TestSuporteVida : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of each step: level 1 up to 4 rows, 2 from 5, 3 from 8 and 4 from
    // 12 upwards.
    void consumptionByCrewSize_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("nivel");
        QTest::newRow("no crew row") << 0 << 1;
        QTest::newRow("4") << 4 << 1;
        QTest::newRow("5") << 5 << 2;
        QTest::newRow("7") << 7 << 2;
        QTest::newRow("8") << 8 << 3;
        QTest::newRow("11") << 11 << 3;
        QTest::newRow("12") << 12 << 4;
        QTest::newRow("16") << 16 << 4;
        // more rows than the ship holds still eat at the top level
        QTest::newRow("17") << 17 << 4;
        QTest::newRow("20") << 20 << 4;
    }
    // linhas counts rows of Contratados with the commander's included, which the fixture already
    // holds; so the loop starts at 1 and adds linhas - 1 members. Each third one is dead: with 5
    // rows Membro 3 is, and counting only the 4 living would give level 1 instead of the expected
    // 2.
    void consumptionByCrewSize() {
        QFETCH(int, linhas);
        QFETCH(int, nivel);
        Dias g;
        if (linhas == 0) g.apaga("Contratados", vida_test::kComandante);
        // the dead count like the living
        for (int i = 1; i < linhas; ++i)
            g.tripulante(QStringLiteral("Membro %1").arg(i), "Eng. Naval", "Quartos", i % 3 ? 80 : 0, 0, 0,
                         i % 3 ? QStringLiteral("Activo") : QStringLiteral("Morto"));
        // Four of the five start values differ from one another by 10 or more, so a level taken
        // from the wrong reserve shows up. Oxygen starts at 1 to be driven below zero: at level 4
        // it ends at -3.
        poe(g.vars, {10, 40, 50, 30, 1});
        g.vida().ConsumoRecDia();
        QCOMPARE(g.f().LabelConselhoRuptura->Caption(),
                 QStringLiteral("Controle os Recursos para um Consumo diário nivel %1").arg(nivel));
        QCOMPARE(g.vars.NivelMinerais, 10.0 - nivel);
        QCOMPARE(g.vars.NivelVitaminas, 40.0 - nivel);
        QCOMPARE(g.vars.NivelEnergia, 50.0 - nivel);
        QCOMPARE(g.vars.NivelAgua, 30.0 - nivel);
        // The subtraction is promoted to int, and QCOMPARE wants the same type on both sides,
        // hence the cast.
        QCOMPARE(g.vars.NivelOxigenio, int16_t(1 - nivel));  // no floor
    }

    // The total is vitamins plus water plus oxygen: 100 + 100 + 26 = 226. The mean is a third of
    // it with the fraction cut, not rounded: 149 / 3 gives 49. Totals 226 and 225 share the mean
    // 75 but not the word, so the word has to follow the total.
    void lifeSupportIndex_data() {
        QTest::addColumn<Reservas>("r");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("media");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("226: optimal") << Reservas{0, 100, 0, 100, 26} << 226.0 << 75 << "Optima";
        QTest::newRow("225: medium") << Reservas{0, 100, 0, 100, 25} << 225.0 << 75 << "Média";
        QTest::newRow("150: medium") << Reservas{0, 50, 0, 50, 50} << 150.0 << 50 << "Média";
        QTest::newRow("149: weak") << Reservas{0, 50, 0, 50, 49} << 149.0 << 49 << "Fraca";
        QTest::newRow("below 0") << Reservas{0, -3, 0, 0, 0} << -3.0 << -1 << "Fraca";
    }
    // The index is the clock's, on every tick.
    void lifeSupportIndex() {
        QFETCH(Reservas, r);
        QFETCH(double, total);
        QFETCH(int, media);
        QFETCH(QString, mostrado);
        Dias g;
        poe(g.vars, r);
        // The index method is not called directly: one tick of the clock has to refresh total,
        // mean and labels from the reserves just written.
        g.tick();
        QCOMPARE(g.vars.TotalSaude, total);
        QCOMPARE(g.vars.MediaSaude, int16_t(media));
        CrewLife& v = g.vida();
        // All three labels are compared, so the two that do not apply must be hidden as well.
        QCOMPARE(v.LabelSaudeOptima->Visible(), mostrado == "Optima");
        QCOMPARE(v.LabelSaudeMedia->Visible(), mostrado == "Média");
        QCOMPARE(v.LabelSaudeFraca->Visible(), mostrado == "Fraca");
    }

    // Colours go by value: red up to 25, grey from 26 to 50, green from 51. When several reserves
    // are low, the rows expect the advice of the one latest in the column order, so water beats
    // minerals, energy beats food and oxygen beats them all.
    void panelAfterAReserveChanges_data() {
        QTest::addColumn<Reservas>("r");
        QTest::addColumn<QList<QColor>>("cores");  // minerals, food, energy, water, oxygen
        QTest::addColumn<QString>("conselho");     // empty: the line keeps its text and the panel stays shut
        QTest::newRow("minerals and water low: water's advice")
            << Reservas{10, 80, 80, 20, 80} << QList<QColor>{kVermelho, kVerde, kVerde, kVermelho, kVerde}
            << "Reabasteça-se de Água na ORX !";
        QTest::newRow("25 is low, 26 and 50 grey, 51 green")
            << Reservas{25, 26, 50, 51, 90} << QList<QColor>{kVermelho, kCinza, kCinza, kVerde, kVerde}
            << "Adquira Minerais nos Meteoros.";
        QTest::newRow("food") << Reservas{60, 0, 60, 60, 60} << QList<QColor>{kVerde, kVermelho, kVerde, kVerde, kVerde}
                              << "Adquira Mantimentos na ORX.";
        QTest::newRow("energy and food: energy's")
            << Reservas{60, -4, 12, 60, 60} << QList<QColor>{kVerde, kVermelho, kVermelho, kVerde, kVerde}
            << "Reabasteça a Nave nos Ventos Solares.";
        QTest::newRow("oxygen last of all")
            << Reservas{1, 2, 3, 4, 5} << QList<QColor>{kVermelho, kVermelho, kVermelho, kVermelho, kVermelho}
            << "Reabasteça-se de Oxigénio na ORX !";
        QTest::newRow("nothing low") << Reservas{26, 40, 99, 51, 30}
                                     << QList<QColor>{kCinza, kCinza, kVerde, kVerde, kCinza} << "";
    }
    void panelAfterAReserveChanges() {
        QFETCH(Reservas, r);
        QFETCH(QList<QColor>, cores);
        QFETCH(QString, conselho);
        Dias g;
        auto& f = g.f();
        // The panel is up after the load, so it is shut and the line given a foreign text first.
        // Otherwise the row with nothing low could not show that both are left alone.
        f.PanelAvisoRuptura->setVisible(false);
        f.LabelConselhoRuptura->setCaption(QStringLiteral("Vessa: dica da navegação"));
        poe(g.vars, r);
        g.vida().ActivaPreRuptura();
        // Same order as the fields of Reservas and the colours of each row, since the loop pairs
        // them by index.
        const QList<ui::Label*> contadores{f.LabelDispRupturaMineral, f.LabelDispRupturaVitamina,
                                           f.LabelDispRupturaEnergia, f.LabelDispRupturaAgua,
                                           f.LabelDispRupturaOxigenio};
        for (int i = 0; i < 5; ++i) QCOMPARE(contadores[i]->ForeColor, cores[i]);
        QCOMPARE(f.LabelDispRupturaMineral->Caption(), QString::number(qint64(r.minerais)));
        QCOMPARE(f.LabelDispRupturaOxigenio->Caption(), QString::number(r.oxigenio));
        QCOMPARE(f.PanelAvisoRuptura->Visible(), !conselho.isEmpty());
        QCOMPARE(f.LabelConselhoRuptura->Caption(),
                 conselho.isEmpty() ? QStringLiteral("Vessa: dica da navegação") : conselho);
    }

    // The clock's consumption changes the counters' values, not their colours.
    void theDaysConsumptionLeavesTheColours() {
        Dias g;
        g.soCorrem({"ConsumoRecDia", "MostraValoresNave"});
        poe(g.vars, {60, 60, 60, 60, 60});
        g.vida().ActivaPreRuptura();
        // At 60 the counters were painted green. 26 would be grey and the 25 left after the day
        // red, so a green counter proves that the day did not repaint it.
        poe(g.vars, {26, 26, 26, 26, 26});
        g.dia();
        // The commander alone eats at level 1, so 26 becomes 25.
        QCOMPARE(g.f().LabelDispRupturaAgua->Caption(), QStringLiteral("25"));
        QCOMPARE(g.f().LabelDispRupturaAgua->ForeColor, kVerde);
    }

    void panelControls() {
        testing_support::registerStandIns({"GereTripulantes"});
        Dias g;
        auto& f = g.f();
        CrewLife& v = g.vida();
        QVERIFY(f.PanelAvisoRuptura->Visible());  // up from the load
        v.FechaPanelAvisoRuptura->click();
        QVERIFY(!f.PanelAvisoRuptura->Visible());
        QCOMPARE(g.sound.played.back(), 7);
        v.LabelActiPainelAvisoRuptura->click();
        QVERIFY(f.PanelAvisoRuptura->Visible());
        QCOMPARE(g.sound.played.back(), 140);
        QCOMPARE(g.vars.SomActual, int16_t(140));

        // the close button passes the flight screen's keys on
        v.FechaPanelAvisoRuptura->pressKey(Qt::Key_8, Qt::KeypadModifier);
        // Qt::Key_8 is 56, so the 104 stored here shows that the keypad key is translated, not
        // copied.
        QCOMPARE(g.vars.TeclaPremida, 104.0);
        v.FechaPanelAvisoRuptura->pressKey(Qt::Key_3);
        QVERIFY(testing_support::standIn(g.c(), "GereTripulantes")->Visible());

        const std::pair<ui::Control*, const char*> ajudas[] = {
            {v.LabelActiPainelAvisoRuptura, "Dados do Sistema"}, {f.LabelRupturaMineral, "Sistema Recolha Minerais"},
            {f.LabelRupturaVitamina, "Suporte de Vida[3]"},      {f.LabelRupturaEnergia, "Paineis Solares"},
            {f.LabelRupturaAgua, "Suporte de Vida[2]"},          {f.LabelRupturaOxigenio, "Suporte de Vida[1]"},
        };
        // All the hints land in the one Legenda label, so each must be read before the next hover
        // replaces it.
        for (auto [c, texto] : ajudas) {
            c->hover();
            QCOMPARE(f.Legenda->Caption(), QString::fromUtf8(texto));
        }
    }
};

QTEST_MAIN(TestSuporteVida)
#include "test_suporte_vida.moc"
