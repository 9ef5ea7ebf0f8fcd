// Whole game days on the clock with the real crew life: a crew taken through days of
// consumption, treatment, report, hunger, ageing and death, where each routine sees what the
// ones before it in the day did, and the commander's end on the day ageing brings it.
#include "CrewLifeKit.h"
#include <QtTest>

using vida_test::Dias;
using vida_test::kComandante;
using vida_test::sorte;

namespace {

// The crew life's routines of the day that these tests follow; the rest are only noted.
const QStringList kSeguidas{"ConsumoRecDia", "MostraValoresNave", "TratamentoMedico",      "RelatorioMedico",
                            "FalhaComida",   "FalhaAgua",         "TempoDecSaude",         "IAdoCmd",
                            "Suplementos",   "ControleSaude",     "ControVentoSolarPBordo"};

const QString kAna = QStringLiteral("Ana Lobo");

}  // namespace

class TestDia : public QObject {
    Q_OBJECT
private slots:
    // A pilot and a patient through three days, on the draws of each routine.
    void aCrewThroughTheDays() {
        Dias g;
        g.soCorrem(kSeguidas);
        const QString zeca = QStringLiteral("Zeca Dinis");
        g.tripulante(QStringLiteral("Carla Dias"), "Medicina", "Serviço Medico", 90);
        g.tripulante(kAna, "Piloto", "Ponte de Comando [Navegação]", 4, 10, 10);
        g.tripulante(zeca, "Cientista", "Tratamento [Mod. Medicina]", 30, 0, 40);
        g.comandante({{"Saude", 100}, {"Stress", 10}});
        g.vars.NivelVitaminas = 27;
        g.vars.NivelAgua = 90;
        // 4 rows: one of every reserve a day
        g.sorteiaEm("TratamentoMedico", {sorte(5, 10), sorte(10, 10), sorte(10, 10)});     // +10, +1, +1
        g.sorteiaEm("TempoDecSaude", {sorte(5, 7), sorte(3, 7), sorte(5, 7)});             // pilot, scientist, pilot
        g.sorteiaEm("FalhaComida", {sorte(5, 7), sorte(2, 7), sorte(5, 7), sorte(4, 7)});  // the pilot twice
        g.sorteiaEm("IAdoCmd", {sorte(6, 17), sorte(7, 17), sorte(8, 17)});
        const QString debilitada = QStringLiteral(
            "As analises efectuadas constataram que o Tripulante: Ana Lobo se encontra bastante debilitado.");

        // food 26: no hunger yet; the patient is treated before the report, so only the pilot is named
        g.dia();
        QCOMPARE(g.vars.NivelVitaminas, 26.0);
        QCOMPARE(g.vars.NivelAgua, 89.0);
        QCOMPARE(g.inteiro("Contratados", zeca, "Saude"), 40);
        QCOMPARE(g.f().MsgRelatorio->Caption(), debilitada);
        QCOMPARE(g.vida().LabelChekUpNom->Caption(), kAna);
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 3);  // aged after the report
        QCOMPARE(g.texto("Contratados", kComandante, "Area"), QStringLiteral("Refeitorio"));

        // food 25 after the day's consumption: hunger the same day
        g.dia();
        QCOMPARE(g.vars.NivelVitaminas, 25.0);
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 1);
        QCOMPARE(g.texto("Contratados", kAna, "Area"), QStringLiteral("Bar - a falar de comida"));
        QCOMPARE(g.inteiro("Contratados", kAna, "Stress"), 11);
        QCOMPARE(g.inteiro("Contratados", zeca, "Saude"), 40);  // +1, then aged
        QCOMPARE(g.texto("Contratados", kComandante, "Area"), QStringLiteral("Sala de Convivio"));

        // hunger takes the pilot below 0, the day's ageing then finds her there: dead
        g.dia();
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), -1);
        QCOMPARE(g.texto("Contratados", kAna, "Area"), QStringLiteral("Dispensário - a procura de comida"));
        QCOMPARE(g.texto("Contratados", kAna, "StatusB"), QStringLiteral("Morto"));
        QCOMPARE(g.inteiro("Contratados", kAna, "Stress"), 12);
        QCOMPARE(g.texto("Disponiveis", kAna, "Area"), QStringLiteral("ORX - Morgue"));
        // the body still counts: the same level of consumption, and the reserves fall on
        QCOMPARE(g.vars.NivelVitaminas, 24.0);
        QCOMPARE(g.vars.NivelAgua, 87.0);
        QCOMPARE(g.f().LabelDispRupturaAgua->Caption(), QStringLiteral("87"));
        QCOMPARE(g.texto("Contratados", kComandante, "Area"), QStringLiteral("Ponte Comando"));
        QVERIFY(!g.c().ended());
    }

    // Ageing takes the commander to 0; the commander's check of the same day ends the game.
    void theCommanderAgesToDeath() {
        Dias g;
        g.soCorrem(kSeguidas);
        g.comandante({{"Saude", 1}, {"Stress", 20}});
        g.sorteiaEm("TempoDecSaude", {sorte(7, 7)});
        g.dia();
        QVERIFY(g.c().ended());
        QCOMPARE(g.messages.last().prompt,
                 QStringLiteral("Fim de missão o Comandante da tripulação acabou de falecer."));
        QCOMPARE(g.texto("Contratados", kComandante, "StatusB"), QStringLiteral("Morto"));
        QCOMPARE(g.agenda().names().last(), QStringLiteral("IAdoCmd"));
    }
};

QTEST_MAIN(TestDia)
#include "test_dia.moc"
