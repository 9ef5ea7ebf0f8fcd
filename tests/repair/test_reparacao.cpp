// The two orders of the repair screen: a repair by the technician of the module's kind, charged
// in minerals, energy and euros by the module's condition; a replacement that clears a module for
// a new unit; and neither leaving half a change behind.
#include "RepairFixture.h"
#include <QtTest>

using namespace repair_test;

namespace {

const QString kSemTecnico = QStringLiteral("Não existe nenhum técnico activo nesta area de reparação !");
const QString kSemMinerais = QStringLiteral("Não existem minerais suficientes para proceder á reparação !");
const QString kSubstituido = QStringLiteral(
    "[Componente Inexistente] - Dada a permissão do Comando para aquisição/adaptação de novo componente á nave!");

// What a refused or undone repair must leave as it was.
struct Antes {
    QVariant estado;
    qlonglong minerais, energia, verba;
    double nivelMinerais, nivelEnergia;
};
Antes antes(Oficina& o, const QString& chave) {
    return {o.nave(chave, "Estado"), o.stock("BMinerais"), o.stock("DECosmica"), o.verba(),
            o.vars.NivelMinerais, o.vars.NivelEnergia};
}
void nadaMudou(Oficina& o, const QString& chave, const Antes& a) {
    QCOMPARE(o.nave(chave, "Estado"), a.estado);
    QCOMPARE(o.stock("BMinerais"), a.minerais);
    QCOMPARE(o.stock("DECosmica"), a.energia);
    QCOMPARE(o.verba(), a.verba);
    QCOMPARE(o.vars.NivelMinerais, a.nivelMinerais);
    QCOMPARE(o.vars.NivelEnergia, a.nivelEnergia);
    QVERIFY(o.ecra->LabelReparado->isHidden());
    QVERIFY(!o.ecra->LabelReparaModulo->isEnabled());
}

}  // namespace

class TestReparacao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!testing_support::installedDatabaseExists()) QSKIP("the build has not written the installed database");
        registerProbes({screens::PonteComando, screens::GereTripulantes, screens::DispDadosGerais});
    }

    // What the selection shows as the cost, from the condition; the ranges close at their top.
    void costByCondition_data() {
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("custo");
        QTest::newRow("26") << 26 << "100 / 10000";
        QTest::newRow("30") << 30 << "100 / 10000";
        QTest::newRow("31") << 31 << "90 / 9200";
        QTest::newRow("35") << 35 << "90 / 9200";
        QTest::newRow("40") << 40 << "80 / 8000";
        QTest::newRow("45") << 45 << "70 / 7500";
        QTest::newRow("50") << 50 << "60 / 6200";
        QTest::newRow("55") << 55 << "50 / 5500";
        QTest::newRow("60") << 60 << "40 / 4800";
        QTest::newRow("65") << 65 << "30 / 2450";
        QTest::newRow("70") << 70 << "20 / 1600";
        QTest::newRow("71") << 71 << "10 / 500";
        QTest::newRow("75") << 75 << "10 / 500";
        QTest::newRow("76") << 76 << "0 / 0";
        QTest::newRow("25") << 25 << "0 / 0";
        QTest::newRow("0") << 0 << "0 / 0";
    }
    void costByCondition() {
        QFETCH(int, estado);
        QFETCH(QString, custo);
        Oficina o;
        o.setEstado("CPU1", estado);
        o.open();
        o.ecra->LabelCPU1->click();
        QCOMPARE(o.custo(), custo);
    }

    // The whole charge at its edges: minerals exactly the cost, energy below 10, money below the price.
    void repairCharges() {
        Oficina o;
        o.addCrew("Gaspar Meireles", "Eng. Sistemas", "Reparação Processadores");
        o.setEstado("CPU1", 58);   // 40 minerals, 4800 euros
        o.setNave("CPU1", "Activo", "S");
        o.reservas(40, 5);
        o.setCommander("Verba", 3000);
        o.open();
        ReparaNave& r = *o.ecra;
        r.Chekagem->click();
        r.LabelCPU1->click();
        o.sound.played.clear();
        r.LabelReparaModulo->click();

        QCOMPARE(o.sound.played, std::vector<int>{33});
        QCOMPARE(o.nave("CPU1", "Estado").toInt(), 100);
        QCOMPARE(o.nave("CPU1", "QuantUnid").toInt(), 1);
        QCOMPARE(o.nave("CPU1", "Activo").toString(), QStringLiteral("S"));
        QCOMPARE(o.stock("BMinerais"), 0);
        QCOMPARE(o.vars.NivelMinerais, 0.0);
        QCOMPARE(o.vars.NivelEnergia, -5.0);
        QCOMPARE(o.stock("DECosmica"), -5);
        QCOMPARE(o.verba(), -1800);
        QVERIFY(r.LabelReparado->isVisible());
        QCOMPARE(r.LabelReparado->Caption(), QStringLiteral("Reparação Efectuada"));
        QCOMPARE(o.custo(), QStringLiteral("0 / 0"));
        QCOMPARE(r.MineraisReparacao, int16_t(40));
        QCOMPARE(r.ValorReparacao, 4800.0);
        QCOMPARE(r.LabelDispStatus->Caption(), QStringLiteral("100"));
        QVERIFY(!r.LabelReparaModulo->isEnabled());
        // the label turns green at the next look, not before
        QCOMPARE(r.LabelCPU1->ForeColor, amarelo());
        r.LabelCPU1->hover();
        QCOMPARE(r.LabelCPU1->ForeColor, verde());
        // the done mark stays over selections until the next check
        r.LabelSV1->click();
        QVERIFY(r.LabelReparado->isVisible());
        r.Chekagem->click();
        QVERIFY(r.LabelReparado->isHidden());
    }

    // Each kind of module needs the technician of its own post; a member posted elsewhere is no help.
    void technicianOfTheKind_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("outraArea");
        QTest::newRow("processors") << "LabelCPU2" << "CPU2" << "Reparação Processadores" << "Reparação de Modulos";
        QTest::newRow("intelligence") << "LabelIA" << "IA" << "Reprogramação da IA" << "Reparação Processadores";
        QTest::newRow("modules") << "LabelSV1" << "SV1" << "Reparação de Modulos" << "Reparação de Componentes";
        QTest::newRow("components") << "LabelSRM" << "SRM" << "Reparação de Componentes" << "Reprogramação da IA";
    }
    void technicianOfTheKind() {
        QFETCH(QString, label);
        QFETCH(QString, chave);
        QFETCH(QString, area);
        QFETCH(QString, outraArea);
        Oficina o;
        o.setEstado(chave, 66);   // 20 minerals, 1600 euros
        o.reservas(100, 100);
        o.addCrew("Karim Haddad", "Eng. Naval", outraArea);
        o.open();
        ReparaNave& r = *o.ecra;
        ui::Label* l = r.control<ui::Label>(label);

        l->click();
        const Antes a = antes(o, chave);
        o.sound.played.clear();
        r.LabelReparaModulo->click();
        QCOMPARE(o.sound.played, std::vector<int>{33});
        QCOMPARE(o.aviso(), kSemTecnico);
        nadaMudou(o, chave, a);

        o.addCrew("Gaspar Meireles", "Eng. Sistemas", area);
        l->click();
        r.LabelMisseis->hover();   // a warning a completed repair leaves in place
        r.LabelReparaModulo->click();
        QCOMPARE(r.AreaReparacao, area);
        QCOMPARE(o.nave(chave, "Estado").toInt(), 100);
        QCOMPARE(o.stock("BMinerais"), 80);
        QCOMPARE(o.vars.NivelMinerais, 80.0);
        QCOMPARE(o.stock("DECosmica"), 90);
        QCOMPARE(o.verba(), 100000 - 1600);
        QCOMPARE(o.aviso(), QStringLiteral("Modulo ou Componente Inexistente adquira o componente !"));
    }

    // The minerals are judged by the stored row; the live reserve then takes the row's new value.
    void mineralsAreTheStoredOnes() {
        Oficina o;
        o.addCrew("Gaspar Meireles", "Eng. Sistemas", "Reparação Processadores");
        o.setEstado("CPU3", 48);   // 60 minerals
        o.setStock("BMinerais", 59);
        o.vars.NivelMinerais = 500;
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU3->click();
        const Antes a = antes(o, "CPU3");
        r.LabelReparaModulo->click();
        QCOMPARE(o.aviso(), kSemMinerais);
        nadaMudou(o, "CPU3", a);

        o.setStock("BMinerais", 75);
        o.vars.NivelMinerais = 3;
        r.LabelCPU3->click();
        r.LabelReparaModulo->click();
        QCOMPARE(o.stock("BMinerais"), 15);
        QCOMPARE(o.vars.NivelMinerais, 15.0);
    }

    // A kind the game does not know takes the order back and says nothing.
    void unknownKind() {
        Oficina o;
        o.addCrew("Gaspar Meireles", "Eng. Sistemas", "Reparação Processadores");
        o.setEstado("CPU1", 50);
        o.setNave("CPU1", "TipoID", "processadores");
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU1->click();
        const Antes a = antes(o, "CPU1");
        r.LabelReparaModulo->click();
        QVERIFY(o.aviso().isEmpty());
        nadaMudou(o, "CPU1", a);
    }

    // Two repairs need two selections, and the second one is costed afresh.
    void twoRepairsTwoSelections() {
        Oficina o;
        o.addCrew("Gaspar Meireles", "Eng. Sistemas", "Reparação Processadores");
        o.setEstado("CPU1", 72);
        o.setEstado("CPU2", 33);
        o.reservas(200, 100);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU1->click();
        r.LabelReparaModulo->click();
        QVERIFY(!r.LabelReparaModulo->isEnabled());
        QCOMPARE(o.custo(), QStringLiteral("0 / 0"));
        r.LabelReparaModulo->click();   // disabled: nothing happens
        QCOMPARE(o.stock("BMinerais"), 190);
        r.LabelCPU2->click();
        QCOMPARE(o.custo(), QStringLiteral("90 / 9200"));
        r.LabelReparaModulo->click();
        QCOMPARE(o.stock("BMinerais"), 100);
        QCOMPARE(o.stock("DECosmica"), 80);
        QCOMPARE(o.verba(), 100000 - 500 - 9200);
        QCOMPARE(o.nave("CPU2", "Estado").toInt(), 100);
    }

    // The order acts on the row as it is when given: a module that left the repair band while
    // selected (the clock's breakdowns run under the screen) is not charged nor made sound.
    void theOrderJudgesTheRowAgain_data() {
        QTest::addColumn<int>("agora");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("broken further") << 20 << vermelho();
        QTest::newRow("gone") << 0 << cinzento();
        QTest::newRow("fitted anew") << 100 << verde();
    }
    void theOrderJudgesTheRowAgain() {
        QFETCH(int, agora);
        QFETCH(QColor, cor);
        Oficina o;
        o.addCrew("Gaspar Meireles", "Eng. Sistemas", "Reparação Processadores");
        o.setEstado("CPU1", 50);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU1->click();
        o.setEstado("CPU1", agora);
        const Antes a = antes(o, "CPU1");
        r.LabelReparaModulo->click();
        nadaMudou(o, "CPU1", a);
        QCOMPARE(r.LabelCPU1->ForeColor, cor);
    }

    void replacement_data() {
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("unidades");
        QTest::addColumn<QString>("activo");
        QTest::newRow("inactive") << 20 << 1 << "S";
        QTest::newRow("absent again") << 0 << 0 << "N";
        QTest::newRow("below zero") << -30 << 1 << "S";
    }
    void replacement() {
        QFETCH(int, estado);
        QFETCH(int, unidades);
        QFETCH(QString, activo);
        Oficina o;
        o.setEstado("SV2", estado);
        o.setNave("SV2", "QuantUnid", unidades);
        o.setNave("SV2", "Activo", activo);
        o.reservas(100, 100);
        o.open();
        ReparaNave& r = *o.ecra;
        r.Chekagem->click();
        const QColor antes = r.LabelSV2->ForeColor;
        r.LabelSV2->click();
        QVERIFY(r.LabelSubstituiModulo->isEnabled());
        o.sound.played.clear();
        r.LabelSubstituiModulo->click();
        QCOMPARE(o.sound.played, std::vector<int>{33});
        QCOMPARE(o.nave("SV2", "QuantUnid").toInt(), 0);
        QCOMPARE(o.nave("SV2", "Estado").toInt(), 0);
        QCOMPARE(o.nave("SV2", "Activo").toString(), QStringLiteral("N"));
        QCOMPARE(o.aviso(), kSubstituido);
        QVERIFY(!r.LabelSubstituiModulo->isEnabled());
        QCOMPARE(r.LabelDispStatus->Caption(), QStringLiteral("0"));
        QCOMPARE(r.LabelDispNUnid->Caption(), QStringLiteral("0"));
        QCOMPARE(r.LabelSV2->ForeColor, antes);
        // nothing is charged and nobody is needed
        QCOMPARE(o.stock("BMinerais"), 100);
        QCOMPARE(o.stock("DECosmica"), 100);
        QCOMPARE(o.verba(), 100000);
    }

    // A module fitted again since it was selected is not cleared.
    void replacementJudgesTheRowAgain() {
        Oficina o;
        o.setEstado("SV2", 10);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelSV2->click();
        o.setEstado("SV2", 100);
        r.LabelSubstituiModulo->click();
        QCOMPARE(o.nave("SV2", "Estado").toInt(), 100);
        QCOMPARE(o.nave("SV2", "QuantUnid").toInt(), 1);
        QVERIFY(!r.LabelSubstituiModulo->isEnabled());
        QCOMPARE(r.LabelSV2->ForeColor, verde());
    }

    // A repair whose last write fails stores none of its writes, changes no reserve and shows no success.
    void failedRepairLeavesEverything() {
        Oficina o;
        o.addCrew("Gaspar Meireles", "Eng. Sistemas", "Reparação Processadores");
        o.setEstado("CPU1", 40);
        o.reservas(100, 100);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU1->click();
        QVERIFY(o.db->exec("CREATE TRIGGER falha BEFORE UPDATE ON Nave BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
        const Antes a = antes(o, "CPU1");
        r.LabelReparaModulo->click();
        nadaMudou(o, "CPU1", a);
        QCOMPARE(o.aviso(), QStringLiteral("Não foi possível registar a reparação !"));
        QCOMPARE(r.LabelDispStatus->Caption(), QStringLiteral("40"));
        QCOMPARE(o.custo(), QStringLiteral("80 / 8000"));
        // the screen goes on working once the store does
        QVERIFY(o.db->exec("DROP TRIGGER falha"));
        r.LabelCPU1->click();
        r.LabelReparaModulo->click();
        QCOMPARE(o.nave("CPU1", "Estado").toInt(), 100);
        QCOMPARE(o.stock("BMinerais"), 20);
        QCOMPARE(o.verba(), 92000);
    }

    void failedReplacementLeavesTheModule() {
        Oficina o;
        o.setEstado("SV2", 10);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelSV2->click();
        QVERIFY(o.db->exec("CREATE TRIGGER falha BEFORE UPDATE ON Nave BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
        r.LabelSubstituiModulo->click();
        QCOMPARE(o.nave("SV2", "Estado").toInt(), 10);
        QCOMPARE(o.nave("SV2", "QuantUnid").toInt(), 1);
        QCOMPARE(o.aviso(), QStringLiteral("Não foi possível registar a substituição !"));
        QCOMPARE(r.LabelDispStatus->Caption(), QStringLiteral("10"));
        QVERIFY(o.db->exec("DROP TRIGGER falha"));
    }
};

QTEST_MAIN(TestReparacao)
#include "test_reparacao.moc"
