// The commander's day: treatment, rest or a place at work by health and stress, the two places
// that teach, and the two ends of the game: the row written, the timers stopped, the box, the
// program ended and nothing more of the day run.
#include "CrewLifeKit.h"
#include <QtTest>

using vida_test::Dias;
using vida_test::kComandante;
using vida_test::sorte;

namespace {
// rules() compares these prompts whole with the box's text, and also tells the two endings apart
// by comparing with kMorte, so the two must stay different.
const QString kMorte = QStringLiteral("Fim de missão o Comandante da tripulação acabou de falecer.");
const QString kEsgotamento = QStringLiteral("Fim de missão o Comandante da tripulação sofreu um esgotamento cerebral.");
// The place that draw 9 of 17 gives. rules() prepares that same draw for each row, so a row at
// work must land here.
const QString kLugar9 = QStringLiteral("Supervisão [CPU1] - Processador Central");
}  // namespace

class TestComandante : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of each limit. Stress 61 to 85 means rest whatever the health.
    // Outside that band, health 0 or less is death, and stress from 90 up is treatment at health
    // 30 or less and burn-out at 31 or more. What is left is work.
    void rules_data() {
        QTest::addColumn<int>("saude");
        QTest::addColumn<int>("stress");
        QTest::addColumn<QString>("statusA");
        QTest::addColumn<QString>("statusB");
        QTest::addColumn<QString>("area");  // empty: the area stays
        QTest::addColumn<QString>("fim");   // the box of the end, empty when the game goes on
        const QString tratamento = QStringLiteral("Tratamento [Mod. Medicina]");
        const QString descanso = QStringLiteral("Quartos [Descanso]");
        QTest::newRow("weak and burnt out: treatment") << 25 << 95 << "em Missão"
                                                       << "Activo[-]" << tratamento << "";
        QTest::newRow("30 and 90: treatment") << 30 << 90 << "em Missão"
                                              << "Activo[-]" << tratamento << "";
        // Health 0 alone would end the game, but stress 70 falls in the rest band, which is looked
        // at first. The game goes on with the health still at 0.
        QTest::newRow("dead but stressed: rest first") << 0 << 70 << "em Missão"
                                                       << "Activo[-]" << descanso << "";
        QTest::newRow("stress 61: rest") << 100 << 61 << "em Missão"
                                         << "Activo[-]" << descanso << "";
        QTest::newRow("stress 85: rest") << 100 << 85 << "em Missão"
                                         << "Activo[-]" << descanso << "";
        QTest::newRow("stress 60: at work") << 100 << 60 << "em Missão"
                                            << "Activo[+]" << kLugar9 << "";
        // One point above the rest band the commander is back at work, and stays there up to 89.
        // The order of severity has a gap here that the rows hold in place.
        QTest::newRow("stress 86: at work") << 100 << 86 << "em Missão"
                                            << "Activo[+]" << kLugar9 << "";
        QTest::newRow("31 and 89: at work") << 31 << 89 << "em Missão"
                                            << "Activo[+]" << kLugar9 << "";
        QTest::newRow("health 0: death") << 0 << 40 << "Fim de Missão"
                                         << "Morto"
                                         << "" << kMorte;
        // Stress 95 with health under 30 also fits treatment, so this row shows that death wins
        // over it. The expected health afterwards is 0, not -6.
        QTest::newRow("below 0: death") << -6 << 95 << "Fim de Missão"
                                        << "Morto"
                                        << "" << kMorte;
        // The same stress as the treatment row at 30, with one more point of health: that point
        // turns treatment into the end of the game.
        QTest::newRow("31 and 90: burn-out") << 31 << 90 << "Fim de Missão"
                                             << "Esgotado"
                                             << "" << kEsgotamento;
    }
    void rules() {
        QFETCH(int, saude);
        QFETCH(int, stress);
        QFETCH(QString, statusA);
        QFETCH(QString, statusB);
        QFETCH(QString, area);
        QFETCH(QString, fim);
        Dias g;
        // Biblioteca differs from each area the rows expect, so an area left alone can be told
        // from one rewritten. The fatigue of 44 is there to show whether an ending zeroes the row.
        g.comandante({{"Saude", saude}, {"Stress", stress}, {"Fadiga", 44}, {"Area", "Biblioteca"}});
        g.sorteia({sorte(9, 17)});
        g.vida().IAdoCmd();
        QCOMPARE(g.texto("Contratados", kComandante, "StatusA"), statusA);
        QCOMPARE(g.texto("Contratados", kComandante, "StatusB"), statusB);
        QCOMPARE(g.texto("Contratados", kComandante, "Area"), area.isEmpty() ? QStringLiteral("Biblioteca") : area);
        QCOMPARE(g.c().ended(), !fim.isEmpty());
        // Without an ending there is no box, so the row stops here: the checks below read the last
        // message, which would not exist.
        if (fim.isEmpty()) {
            QVERIFY(g.messages.shown.empty());
            QCOMPARE(g.inteiro("Contratados", kComandante, "Saude"), saude);
            return;
        }
        QCOMPARE(int(g.messages.shown.size()), 1);
        QCOMPARE(g.messages.last().prompt, fim);
        QCOMPARE(g.messages.last().title, QStringLiteral("Informação do CPU[3]"));
        QCOMPARE(g.messages.last().style, int(ui::vbOKOnly | ui::vbInformation));
        QCOMPARE(g.sound.played.back(), 10);
        QCOMPARE(g.vars.SomActual, int16_t(10));
        // the dead commander's row is zeroed; the burnt-out one keeps its values
        const bool morte = fim == kMorte;
        // With -6, 95 and 44 the death row must read 0, 0 and 0; the burn-out row must still read
        // 31, 90 and 44.
        QCOMPARE(g.inteiro("Contratados", kComandante, "Saude"), morte ? 0 : saude);
        QCOMPARE(g.inteiro("Contratados", kComandante, "Stress"), morte ? 0 : stress);
        QCOMPARE(g.inteiro("Contratados", kComandante, "Fadiga"), morte ? 0 : 44);
    }

    // On the clock: the row is final and the game's timers are stopped when the box shows,
    // the program ends when it closes, and nothing of the day after the commander runs.
    void theEndStopsEverythingOfTheDay() {
        // The first pair dies, since stress 10 is outside the rest band; the second burns out, at
        // health 80 and stress 95.
        for (const auto& [saude, stress] : {std::pair{0, 10}, std::pair{80, 95}}) {
            Dias g;
            g.comandante({{"Saude", saude}, {"Stress", stress}});
            g.soCorrem({"IAdoCmd"});
            // Both start false, so a box that never shows fails the test as well.
            bool relogioParado = false, linhaFinal = false;
            // Runs while the box is up, the one moment between the row being written and the
            // program ending. Looking after dia() could not tell which came first.
            g.messages.onShow = [&](const testing_support::ShownMessage&) {
                relogioParado = !g.timers.isRunning(g.f().TimerContaTempo) && !g.timers.isRunning(g.f().TimerAjuda) &&
                                !g.timers.isRunning(g.f().TimerMovTabGraf);
                linhaFinal = g.texto("Contratados", kComandante, "StatusA") == QStringLiteral("Fim de Missão");
                // A failed QVERIFY returns from the lambda alone, not from the test, so it comes
                // after both flags are set.
                QVERIFY(!g.c().ended());
            };
            g.dia();
            QVERIFY(relogioParado);
            QVERIFY(linhaFinal);
            QVERIFY(g.c().ended());
            // Routines are noted as the clock reaches them, so a later one that still ran would be
            // the last name here.
            QCOMPARE(g.agenda().names().last(), QStringLiteral("IAdoCmd"));
            QVERIFY(!QFile::exists(g.c().pathInGameFolder("2.dia")));
            // the program has ended: the screen's timers fire no more
            g.timers.advance(5000);
            QCOMPARE(g.vars.DiaJogo, 2.0);
        }
    }

    // Three days in one game, each starting from the values the day before left: the library adds
    // 1 to the knowledge, the study room adds 2 to the experience, and the bathroom adds nothing.
    void thePlacesThatTeach() {
        Dias g;
        g.grava("Comandante", {}, {{"Conhecimentos", 9}, {"Experiencia", 30}});
        // The variable starts at 0 while the row holds 9. Ending at 10 in both shows that the
        // variable follows the row; counted up on its own it would be 1.
        g.vars.ConhecimentosCmd = 0;
        g.sorteia({sorte(1, 17)});
        g.vida().IAdoCmd();
        QCOMPARE(g.texto("Contratados", kComandante, "Area"), QStringLiteral("Biblioteca"));
        QCOMPARE(g.inteiro("Comandante", {}, "Conhecimentos"), 10);
        QCOMPARE(g.vars.ConhecimentosCmd, int16_t(10));
        QCOMPARE(g.inteiro("Comandante", {}, "Experiencia"), 30);

        g.sorteia({sorte(17, 17)});
        g.vida().IAdoCmd();
        QCOMPARE(g.texto("Contratados", kComandante, "Area"),
                 QStringLiteral("Sala de Estudo e aperfeiçoamento Tecnologico"));
        QCOMPARE(g.inteiro("Comandante", {}, "Experiencia"), 32);
        QCOMPARE(g.inteiro("Comandante", {}, "Conhecimentos"), 10);

        g.sorteia({sorte(13, 17)});
        g.vida().IAdoCmd();
        QCOMPARE(g.texto("Contratados", kComandante, "Area"), QStringLiteral("Banheiro - Higiene pessoal"));
        QCOMPARE(g.inteiro("Comandante", {}, "Experiencia"), 32);
        QCOMPARE(g.inteiro("Comandante", {}, "Conhecimentos"), 10);
    }

    // The place is drawn every day, even with no commander aboard to send there.
    void noCommanderAboardStillDraws() {
        Dias g;
        g.apaga("Contratados", kComandante);
        // The count is taken as a difference, so draws made while the game was set up do not
        // matter.
        const int antes = g.random.draws;
        g.vida().IAdoCmd();
        // Exactly one: skipping the draw would shift the random sequence for whatever draws next.
        QCOMPARE(g.random.draws - antes, 1);
        // A missing row must not be read as a commander without health.
        QVERIFY(!g.c().ended());
    }
};

QTEST_MAIN(TestComandante)
#include "test_comandante.moc"
