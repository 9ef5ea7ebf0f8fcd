// The medical module's day: the treatment of the first living patient and its discharges, and
// the medical officer's check-up, its report line and the check-up card of the one it names.
#include "CrewLifeKit.h"
#include <QtTest>

using testing_support::fotoPng;
using vida_test::Dias;
using vida_test::sorte;

namespace {

const QString kTratamento = QStringLiteral("Tratamento [Mod. Medicina]");
const QString kCurado = QStringLiteral("Médica - [Tripulante Curado]");
const QString kDescansado = QStringLiteral("Médica - [Nivel de Fadiga Restabelecido]");
const QString kAna = QStringLiteral("Ana Lobo");

QString relatorio(const QString& nome) {
    return QStringLiteral("As analises efectuadas constataram que o Tripulante: ") + nome +
           QStringLiteral(" se encontra bastante debilitado.");
}

}  // namespace

class TestMedicina : public QObject {
    Q_OBJECT
private slots:
    void treatment_data() {
        QTest::addColumn<int>("saude");
        QTest::addColumn<int>("fadiga");
        QTest::addColumn<int>("sorteio");
        QTest::addColumn<int>("saudeDepois");
        QTest::addColumn<int>("fadigaDepois");
        QTest::addColumn<QString>("area");
        QTest::newRow("80 + 20 cures") << 80 << 10 << 2 << 100 << 0 << kCurado;
        QTest::newRow("96 + 1 stays") << 96 << 10 << 10 << 97 << 8 << kTratamento;
        QTest::newRow("96 + 2 reaches 98: cured") << 96 << 10 << 1 << 100 << 0 << kCurado;
        QTest::newRow("fatigue 1 goes below 0: rested") << 40 << 1 << 4 << 43 << 0 << kDescansado;
        QTest::newRow("fatigue 2 reaches 0: stays") << 50 << 2 << 7 << 56 << 0 << kTratamento;
        QTest::newRow("+17") << 30 << 20 << 3 << 47 << 18 << kTratamento;
        QTest::newRow("+18") << 10 << 20 << 6 << 28 << 18 << kTratamento;
        QTest::newRow("+15 from below 0") << -5 << 20 << 8 << 10 << 18 << kTratamento;
    }
    void treatment() {
        QFETCH(int, saude);
        QFETCH(int, fadiga);
        QFETCH(int, sorteio);
        QFETCH(int, saudeDepois);
        QFETCH(int, fadigaDepois);
        QFETCH(QString, area);
        Dias g;
        g.tripulante(kAna, "Cientista", kTratamento, saude, 30, fadiga, QStringLiteral("Activo[-]"));
        g.sorteia({sorte(sorteio, 10)});
        g.vida().TratamentoMedico();
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), saudeDepois);
        QCOMPARE(g.inteiro("Contratados", kAna, "Fadiga"), fadigaDepois);
        QCOMPARE(g.texto("Contratados", kAna, "Area"), area);
        QCOMPARE(g.texto("Contratados", kAna, "StatusB"), QStringLiteral("Activo[-]"));
        QCOMPARE(g.vars.SorteioTratamento, int16_t(sorteio));
    }

    // One patient a day: the first living one at the post. A body left there is passed by,
    // so the dead are never healed and never keep the living from treatment.
    void onlyTheFirstLivingPatientIsTreated() {
        Dias g;
        g.tripulante(QStringLiteral("Bruno Sa"), "Piloto", kTratamento, -3, 0, 10, QStringLiteral("Morto"));
        g.tripulante(kAna, "Cientista", kTratamento, 50, 0, 10);
        g.tripulante(QStringLiteral("Carla Dias"), "Medicina", kTratamento, 50, 0, 10);
        g.sorteia({sorte(5, 10)});
        g.vida().TratamentoMedico();
        QCOMPARE(g.inteiro("Contratados", QStringLiteral("Bruno Sa"), "Saude"), -3);
        QCOMPARE(g.inteiro("Contratados", QStringLiteral("Bruno Sa"), "Fadiga"), 10);
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 60);
        QCOMPARE(g.inteiro("Contratados", QStringLiteral("Carla Dias"), "Saude"), 50);

        // nobody living at the post: no draw, nobody touched
        g.grava("Contratados", kAna, {{"Area", "Laboratorio"}});
        g.grava("Contratados", QStringLiteral("Carla Dias"), {{"StatusB", "Morto"}});
        const int antes = g.random.draws;
        g.vida().TratamentoMedico();
        QCOMPARE(g.random.draws, antes);
        QCOMPARE(g.inteiro("Contratados", QStringLiteral("Bruno Sa"), "Saude"), -3);
        QCOMPARE(g.inteiro("Contratados", QStringLiteral("Carla Dias"), "Saude"), 50);
    }

    void noMedicalOfficerNoReport() {
        Dias g;
        g.tripulante(kAna, "Cientista", "Laboratorio", 10);
        g.tripulante(QStringLiteral("Carla Dias"), "Medicina", "Quartos [Descanso]", 90);
        g.vida().RelatorioMedico();
        QCOMPARE(g.f().MsgRelatorio->Caption(),
                 QStringLiteral(
                     "O Relatorio Médico não pode ser apresentado, Aguarde que o Medico de Bordo se disponibilize."));
        QVERIFY(!g.vida().FotoTripulante->Visible());
        QVERIFY(!g.vida().LabelChekUpNom->Visible());
    }

    // The report names the last debilitated member in post order (0 < health < 35), and the
    // card shows that member, wherever the crew view stands afterwards.
    void theReportAndItsCard() {
        Dias g;
        CrewLife& v = g.vida();
        g.tripulante(QStringLiteral("Carla Dias"), "Medicina", "Serviço Medico", 90);
        g.tripulante(QStringLiteral("Zeca Dinis"), "Piloto", "Quartos [Descanso]", 34, 0, 0,
                     QStringLiteral("Fatigado"));
        g.tripulante(kAna, "Cientista", "Laboratorio", 1, 0, 0, QStringLiteral("Activo[-]"));
        g.tripulante(QStringLiteral("Bruno Sa"), "Eng. Naval", "Sala de Convivio", 35);
        g.tripulante(QStringLiteral("Rita Leal"), "Co-Piloto", "Refeitorio", 0);
        g.grava("Contratados", QStringLiteral("Zeca Dinis"), {{"Foto", fotoPng(Qt::darkGreen)}});
        g.grava("Contratados", kAna, {{"Foto", fotoPng(Qt::darkRed)}});
        v.RelatorioMedico();
        // in post order "Laboratorio" comes before "Quartos [Descanso]"
        QCOMPARE(g.f().MsgRelatorio->Caption(), relatorio(QStringLiteral("Zeca Dinis")));
        QVERIFY(v.FotoTripulante->Visible() && v.LabelChekUpNom->Visible() && v.LabelChekUp->Visible());
        QCOMPARE(v.LabelChekUpNom->Caption(), QStringLiteral("Zeca Dinis"));
        QCOMPARE(v.LabelChekUp->Caption(), QStringLiteral("Fatigado"));
        QCOMPARE(v.FotoTripulante->boundValue().toByteArray(), fotoPng(Qt::darkGreen));

        // the day's later routines move the crew view; the card stays on its member
        g.sorteia({sorte(2, 7)});  // the medical officer
        v.TempoDecSaude();
        QCOMPARE(v.LabelChekUpNom->Caption(), QStringLiteral("Zeca Dinis"));

        // the mouse over the photo puts the card away until a report shows it again
        v.FotoTripulante->hover();
        QVERIFY(!v.FotoTripulante->Visible() && !v.LabelChekUpNom->Visible() && !v.LabelChekUp->Visible());
        g.grava("Contratados", QStringLiteral("Zeca Dinis"), {{"Saude", 80}});
        v.RelatorioMedico();
        QCOMPARE(g.f().MsgRelatorio->Caption(), relatorio(kAna));
        QCOMPARE(v.LabelChekUpNom->Caption(), kAna);
        QCOMPARE(v.FotoTripulante->boundValue().toByteArray(), fotoPng(Qt::darkRed));

        // nobody debilitated: a blank line, and the card is not brought back
        v.FotoTripulante->hover();
        g.grava("Contratados", kAna, {{"Saude", 60}});
        v.RelatorioMedico();
        QCOMPARE(g.f().MsgRelatorio->Caption(), QStringLiteral(" "));
        QVERIFY(!v.FotoTripulante->Visible());
    }
};

QTEST_MAIN(TestMedicina)
#include "test_medicina.moc"
