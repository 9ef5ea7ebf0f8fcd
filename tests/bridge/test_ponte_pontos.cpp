// The bridge's readiness score: the modular walk, the navigation bands, the crew analysis and
// the three module activations, each against the ship and crew rows it reads and writes.
#include "PonteFixture.h"
#include <QtTest>

using namespace ponte_test;

namespace {

constexpr int kVazio = -1;   // the score before any analysis

std::optional<int> score(int v) { return v == kVazio ? std::nullopt : std::optional<int>(v); }

// "CPU2=1/49;Laser=0/100/S;IP=-/100;full": module changes before a walk; "-" units is no number.
void aplica(Ponte& g, const QString& alteracoes) {
    for (const QString& item : alteracoes.split(';', Qt::SkipEmptyParts)) {
        if (item == "full") {
            g.fullShip();
            continue;
        }
        const QString key = item.section('=', 0, 0);
        const QStringList v = item.section('=', 1).split('/');
        const QVariant quant = v[0] == "-" ? QVariant() : QVariant(v[0].toInt());
        const QByteArray activo = v.value(2).toLatin1();
        g.setModulo(key, quant, v[1].toInt(), activo.isEmpty() ? nullptr : activo.constData());
    }
}

}  // namespace

class PontosTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerProbes(); }

    void analiseModular_data() {
        QTest::addColumn<QString>("naves");
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("vezes");
        QTest::addColumn<int>("depois");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QColor>("cor");
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("activo");
        const QColor ciano(0xC0, 0xFF, 0xFF), vermelho(0xFF, 0, 0), cinza(0x80, 0x80, 0x80);

        QTest::newRow("new ship from an empty score") << "" << kVazio << 1 << 10 << "LabelVerLab" << "Lab Inexistente"
                                                      << cinza << "Laboratorio" << "N";
        QTest::newRow("new ship twice without reset") << "" << kVazio << 2 << 20 << "LabelVerReactores"
                                                      << "Reactores Activos" << ciano << "Reactores" << "S";
        QTest::newRow("adds to a level already reached") << "" << 1 << 1 << 11 << "LabelVerIA" << "IA Activa" << ciano
                                                         << "IA" << "S";
        QTest::newRow("switches on a working module that was off") << "PS=10/100/N" << kVazio << 1 << 10
                                                                   << "LabelVerPS" << "PS Activos" << ciano << "PS"
                                                                   << "S";
        QTest::newRow("Estado 50 works") << "CPU3=1/50" << kVazio << 1 << 10 << "LabelVerCpu3" << "CPU3 Activo"
                                         << ciano << "CPU3" << "S";
        QTest::newRow("Estado 49 of CPU3 is damage that keeps the count")
            << "CPU3=1/49" << kVazio << 1 << 9 << "LabelVerCpu3" << "CPU3 Danificado" << vermelho << "CPU3" << "N";
        QTest::newRow("CPU2 damaged, all else working") << "full;CPU2=1/49" << kVazio << 1 << 119 << "LabelVerCpu2"
                                                        << "CPU2 Danificado" << vermelho << "CPU2" << "N";
        QTest::newRow("SV3 damaged, all else working") << "full;SV3=1/49" << kVazio << 1 << 106 << "LabelVerSV3"
                                                       << "SV3 Danificado" << vermelho << "SV3" << "N";
        QTest::newRow("critical damage discards what came before")
            << "IA=1/10" << 50 << 1 << 107 << "LabelVerIA" << "IA Danificada" << vermelho << "IA" << "N";
        QTest::newRow("absent whatever its Estado") << "Laser=0/100/S" << kVazio << 1 << 10 << "LabelVerLaser"
                                                    << "Lasers Inexistentes" << cinza << "Laser" << "N";
        QTest::newRow("no number of units is absent") << "IP=-/100/S" << kVazio << 1 << 10 << "LabelVerIP"
                                                      << "IP Inexistente" << cinza << "IP" << "N";
        QTest::newRow("a critical module absent is no damage") << "Reactores=0/10" << kVazio << 1 << 9
                                                               << "LabelVerReactores" << "Reactores Inexistentes"
                                                               << cinza << "Reactores" << "N";
    }

    void analiseModular() {
        QFETCH(QString, naves);
        QFETCH(int, antes);
        QFETCH(int, vezes);
        QFETCH(int, depois);
        QFETCH(QString, label);
        QFETCH(QString, legenda);
        QFETCH(QColor, cor);
        QFETCH(QString, modulo);
        QFETCH(QString, activo);
        Ponte g;
        aplica(g, naves);
        g.openOn();
        QVERIFY(!g.ponte->LabelVerifica->Visible());
        g.ponte->PontosNavegacao = score(antes);
        for (int i = 0; i < vezes; ++i) g.ponte->CPUAnaliseModular();
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(depois));
        auto* l = g.ponte->control<ui::Label>(label);
        QVERIFY(l);
        QCOMPARE(l->Caption(), legenda);
        QCOMPARE(l->ForeColor, cor);
        QCOMPARE(g.activo(modulo), activo);
        QVERIFY(g.ponte->LabelVerifica->Visible());
    }

    // Each walked module in turn on a ship where all else works: damaged, then absent, then working.
    // Damage to one of the seven critical modules sets the score to 100, to which the working
    // modules after it in the walk add; any other damage only misses its own point.
    void cadaModuloDanificadoAusenteActivo_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("activo");
        QTest::addColumn<QString>("danificado");
        QTest::addColumn<QString>("inexistente");
        QTest::addColumn<int>("pontosDanificado");
        const struct {
            const char *chave, *label, *activo, *danificado, *inexistente;
            int pontos;
        } modulos[] = {
            {"CPU2", "LabelVerCpu2", "CPU2 Activo", "CPU2 Danificado", "CPU2 Inexistente", 119},
            {"CPU3", "LabelVerCpu3", "CPU3 Activo", "CPU3 Danificado", "CPU3 Inexistente", 19},
            {"IA", "LabelVerIA", "IA Activa", "IA Danificada", "IA Inexistente", 117},
            {"LPExtractores", "LabelVerLPE", "LPE Activa", "LPE Danificada", "LPE Inexistente", 19},
            {"ModNatureza", "LabelVerMNatureza", "MN Activo", "MN Danificada", "MN Inexistente", 19},
            {"ModRecriativo", "LabelVerMRecriativo", "MR Activo", "MR Danificada", "MR Inexistente", 19},
            {"ModTreino", "LabelVerMTreino", "MT Activo", "MT Danificado", "MT Inexistente", 19},
            {"ModHP", "LabelVerMHP", "MHP Activo", "MHP Danificado", "MHP Inexistente", 19},
            {"PS", "LabelVerPS", "PS Activos", "PS Danificados", "PS Inexistentes", 111},
            {"Reactores", "LabelVerReactores", "Reactores Activos", "Reactores Danificados", "Reactores Inexistentes",
             110},
            {"SRM", "LabelVerSRM", "SRM Activo", "SRM Danificado", "SRM Inexistente", 19},
            {"SV1", "LabelVerSV1", "SV1 Activo", "SV1 Danificado", "SV1 Inexistente", 108},
            {"SV2", "LabelVerSV2", "SV2 Activo", "SV2 Danificado", "SV2 Inexistente", 107},
            {"SV3", "LabelVerSV3", "SV3 Activo", "SV3 Danificado", "SV3 Inexistente", 106},
            {"IP", "LabelVerIP", "IP Activo", "IP Danificado", "IP Inexistente", 19},
            {"DSM", "LabelVerDSM", "DSM Activo", "DSM Danificado", "DSM Inexistente", 19},
            {"EPS", "LabelVerEPS", "EPS Activo", "EPS Danificado", "EPS Inexistente", 19},
            {"ModMedicina", "LabelVerMed", "MM Activo", "MM Danificado", "MM Inexistente", 19},
            {"Laboratorio", "LabelVerLab", "Lab Activo", "Lab Danificado", "Lab Inexistente", 19},
            {"Laser", "LabelVerLaser", "Lasers Activos", "Lasers Danificados", "Lasers Inexistentes", 19},
        };
        for (const auto& m : modulos)
            QTest::newRow(m.chave) << m.chave << m.label << QString::fromUtf8(m.activo) << QString::fromUtf8(m.danificado)
                                   << QString::fromUtf8(m.inexistente) << m.pontos;
    }
    void cadaModuloDanificadoAusenteActivo() {
        QFETCH(QString, chave);
        QFETCH(QString, label);
        QFETCH(QString, activo);
        QFETCH(QString, danificado);
        QFETCH(QString, inexistente);
        QFETCH(int, pontosDanificado);
        Ponte g;
        g.fullShip();
        g.openOn();
        auto* l = g.ponte->control<ui::Label>(label);
        QVERIFY(l);
        const struct {
            QVariant unidades;
            int estado;
            const QString& legenda;
            QColor cor;
            int pontos;
            const char* activo;
        } passos[] = {
            {1, 49, danificado, QColor(0xFF, 0, 0), pontosDanificado, "N"},
            {0, 100, inexistente, QColor(0x80, 0x80, 0x80), 19, "N"},
            {1, 50, activo, QColor(0xC0, 0xFF, 0xFF), 20, "S"},
        };
        for (const auto& p : passos) {
            g.setModulo(chave, p.unidades, p.estado);
            g.ponte->PontosNavegacao.reset();
            g.ponte->CPUAnaliseModular();
            QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(p.pontos));
            QCOMPARE(l->Caption(), p.legenda);
            QCOMPARE(l->ForeColor, p.cor);
            QCOMPARE(g.activo(chave), QString::fromLatin1(p.activo));
        }
    }

    // Every label of the column after a walk of the new game's ship, and "CPU1" and "Sondas" left alone.
    void analiseModularNovoJogo() {
        Ponte g;
        g.setModulo("Sondas", 0, 0, "S");
        g.open();
        g.ponte->CPUAnaliseModular();
        const QStringList activos = {"LabelVerCpu2:CPU2 Activo", "LabelVerCpu3:CPU3 Activo", "LabelVerIA:IA Activa",
                                     "LabelVerLPE:LPE Activa", "LabelVerPS:PS Activos",
                                     "LabelVerReactores:Reactores Activos", "LabelVerSRM:SRM Activo",
                                     "LabelVerSV1:SV1 Activo", "LabelVerSV2:SV2 Activo", "LabelVerSV3:SV3 Activo"};
        const QStringList ausentes = {"LabelVerMNatureza:MN Inexistente", "LabelVerMRecriativo:MR Inexistente",
                                      "LabelVerMTreino:MT Inexistente", "LabelVerMHP:MHP Inexistente",
                                      "LabelVerIP:IP Inexistente", "LabelVerDSM:DSM Inexistente",
                                      "LabelVerEPS:EPS Inexistente", "LabelVerMed:MM Inexistente",
                                      "LabelVerLab:Lab Inexistente", "LabelVerLaser:Lasers Inexistentes"};
        for (const QString& s : activos + ausentes) {
            auto* l = g.ponte->control<ui::Label>(s.section(':', 0, 0));
            QVERIFY2(l, qPrintable(s));
            QCOMPARE(l->Caption(), s.section(':', 1));
        }
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(10));
        QCOMPARE(g.activo("CPU1"), QString("N"));
        QCOMPARE(g.activo("Sondas"), QString("S"));
        // A new load shows the column empty again; the score stays.
        g.ponte->Unload();
        g.open();
        QCOMPARE(g.ponte->LabelVerCpu2->Caption(), QString());
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(10));
    }

    void testeNavegacao_data() {
        QTest::addColumn<int>("antes");
        QTest::addColumn<bool>("piloto");
        QTest::addColumn<int>("som");
        QTest::addColumn<int>("depois");
        QTest::addColumn<QString>("texto");
        const QString n3 = "Vessa: [Condições de Navegação Nivel(3)] Sistemas de Navegação Activos.";
        const QString n2 = "[Condições de Navegação Nivel(2)] Sistemas de Navegação Activos.";
        const QString n1 = "[Condições de Navegação Nivel(1)] Sistemas de Navegação Activos.";
        const QString sem = "[Sem Condições de Navegação] Sistemas de Navegação Inactivos.";
        const QString off = "CPU[1] Desligado. O Sistema de Navegação não Responde.";
        const QString antes = "antes";
        QTest::newRow("empty") << kVazio << true << 0 << kVazio << antes;
        QTest::newRow("7") << 7 << true << 0 << 7 << antes;
        QTest::newRow("8") << 8 << true << 100 << 1 << n3;
        QTest::newRow("12") << 12 << true << 100 << 1 << n3;
        QTest::newRow("13") << 13 << true << 101 << 1 << n2;
        QTest::newRow("15") << 15 << true << 101 << 1 << n2;
        QTest::newRow("16") << 16 << true << 128 << 1 << n1;
        QTest::newRow("99") << 99 << true << 128 << 1 << n1;
        QTest::newRow("100") << 100 << true << 104 << 100 << sem;
        QTest::newRow("119") << 119 << true << 104 << 119 << sem;
        QTest::newRow("200") << 200 << true << 104 << 200 << sem;
        QTest::newRow("201") << 201 << true << 103 << 201 << off;
        QTest::newRow("no pilot at 10") << 10 << false << 105 << 100
                                        << "Sem Piloto o Sistema de Navegação não Responde.";
        QTest::newRow("no pilot, empty") << kVazio << false << 105 << 100
                                         << "Sem Piloto o Sistema de Navegação não Responde.";
    }

    void testeNavegacao() {
        QFETCH(int, antes);
        QFETCH(bool, piloto);
        QFETCH(int, som);
        QFETCH(int, depois);
        QFETCH(QString, texto);
        Ponte g;
        if (!piloto) g.setCrew(kPiloto, {}, "Quartos [Descanso]");
        g.openOn();
        g.ponte->TextImageAreas->setText("antes");
        g.ponte->PontosNavegacao = score(antes);
        g.clearSounds();
        g.ponte->VessaTestaNave();
        QCOMPARE(g.ponte->PontosNavegacao, score(depois));
        QCOMPARE(g.sounds(), som ? std::vector<int>{som} : std::vector<int>{});
        QCOMPARE(g.report(), texto);
    }

    // "CPUs" adds its count to whatever the score holds, then reads the level.
    void verificaSomaContagens() {
        Ponte g;
        g.openOn();
        g.clearSounds();
        g.ponte->LabelVerifica->show();
        g.ponte->LabelVerifica->click();  // empty + 10 working modules: level 3
        QCOMPARE(g.sounds(), (std::vector<int>{1395, 100}));
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(1));
        g.clearSounds();
        g.ponte->LabelVerifica->click();  // 1 + 10 = 11: level 3 again
        QCOMPARE(g.sounds(), (std::vector<int>{1395, 100}));
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(1));
        // after the central processor's own count the verify reaches 20: level 1
        g.ponte->LabelActivaCPU->click();
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(10));
        g.clearSounds();
        g.ponte->LabelVerifica->click();
        QCOMPARE(g.sounds(), (std::vector<int>{1395, 128}));
        QCOMPARE(g.report(), QString("[Condições de Navegação Nivel(1)] Sistemas de Navegação Activos."));
        // a failed central processor leaves 200 + the count: the processor is reported off
        g.setModulo("CPU1", 1, 10);
        g.ponte->LabelActivaCPU->click();
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(200));
        g.clearSounds();
        g.ponte->LabelVerifica->click();
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(210));
        QCOMPARE(g.sounds(), (std::vector<int>{1395, 103}));
    }

    // A pilot sent to rest by the verify's own crew analysis leaves no pilot for its navigation test.
    void verificaPilotoSemCondicoes() {
        Ponte g;
        g.setCrew(kPiloto, 20);
        g.openOn();
        g.clearSounds();
        g.ponte->LabelVerifica->show();
        g.ponte->LabelVerifica->click();
        QCOMPARE(g.crew(kPiloto, "Area").toString(), QString("Quartos [Descanso]"));
        QCOMPARE(g.sounds(), (std::vector<int>{1395, 105}));
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(100));
        QCOMPARE(g.report(), QString("Sem Piloto o Sistema de Navegação não Responde."));
    }

    void analiseTripulantes_data() {
        QTest::addColumn<QVariant>("saude");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("areaDepois");
        QTest::addColumn<QString>("statusA");
        QTest::addColumn<QString>("statusB");
        QTest::addColumn<int>("saudeDepois");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("pontos");
        const QString lab = "Pesquisas e Apoio Cientifico", descanso = "Quartos [Descanso]",
                      trat = "Tratamento [Mod. Medicina]", morgue = "Camara Mortuaria";
        const QString cansado = "O Tripulante: Paulo Brito não se encontra em condições de trabalhar.";
        const QString morto = "O Tripulante: Paulo Brito Faleceu.";
        QTest::newRow("25 is fit") << QVariant(25) << lab << lab << "Contratado" << "Activo" << 25 << "antes" << 10;
        QTest::newRow("24 goes to rest") << QVariant(24) << lab << descanso << "Contratado" << "Inactivo" << 24
                                         << cansado << 10;
        QTest::newRow("1 goes to rest") << QVariant(1) << lab << descanso << "Contratado" << "Inactivo" << 1 << cansado
                                        << 10;
        QTest::newRow("24 at the pilot post") << QVariant(24) << kPostoPiloto << descanso << "Contratado"
                                              << "Inactivo" << 24 << cansado << 100;
        QTest::newRow("24 at the CPU1 post") << QVariant(24) << kPostoCPU1 << descanso << "Contratado" << "Inactivo"
                                             << 24 << cansado << 100;
        QTest::newRow("0 dies") << QVariant(0) << lab << morgue << "Indisponivel" << "Morto" << 0 << morto << 10;
        QTest::newRow("below 0 dies at 0") << QVariant(-5) << lab << morgue << "Indisponivel" << "Morto" << 0
                                           << morto << 10;
        QTest::newRow("0 at the pilot post") << QVariant(0) << kPostoPiloto << morgue << "Indisponivel" << "Morto" << 0
                                             << morto << 100;
        QTest::newRow("10 in treatment stays") << QVariant(10) << trat << trat << "Contratado" << "Activo" << 10
                                               << "antes" << 10;
        QTest::newRow("0 in treatment dies") << QVariant(0) << trat << morgue << "Indisponivel" << "Morto" << 0
                                             << morto << 10;
        QTest::newRow("the dead are announced again") << QVariant(0) << morgue << morgue << "Indisponivel" << "Morto"
                                                      << 0 << morto << 10;
    }

    void analiseTripulantes() {
        QFETCH(QVariant, saude);
        QFETCH(QString, area);
        QFETCH(QString, areaDepois);
        QFETCH(QString, statusA);
        QFETCH(QString, statusB);
        QFETCH(int, saudeDepois);
        QFETCH(QString, texto);
        QFETCH(int, pontos);
        Ponte g;
        g.setCrew(kCientista, saude, area);
        g.openOn();
        g.ponte->TextImageAreas->setText("antes");
        g.ponte->PontosNavegacao = 10;
        g.ponte->AnaliseTripulantes();
        QCOMPARE(g.crew(kCientista, "Area").toString(), areaDepois);
        QCOMPARE(g.crew(kCientista, "StatusA").toString(), statusA);
        QCOMPARE(g.crew(kCientista, "StatusB").toString(), statusB);
        QCOMPARE(g.crew(kCientista, "Saude").toInt(), saudeDepois);
        if (statusB == "Morto") {
            QCOMPARE(g.crew(kCientista, "Stress").toInt(), 0);
            QCOMPARE(g.crew(kCientista, "Fadiga").toInt(), 0);
        }
        QCOMPARE(g.report(), texto);
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(pontos));
        QVERIFY(g.messages.shown.empty());
        // the rest of the crew is untouched
        QCOMPARE(g.crew(kMedica, "Area").toString(), kPostoMedico);
    }

    void analiseTripulantesUltimoRelata() {
        Ponte g;
        g.setCrew(kMedica, 0);
        g.setCrew(kCientista, 12);
        g.openOn();
        g.ponte->AnaliseTripulantes();
        QCOMPARE(g.crew(kMedica, "StatusB").toString(), QString("Morto"));
        QCOMPARE(g.crew(kCientista, "StatusB").toString(), QString("Inactivo"));
        QCOMPARE(g.report(), QString("O Tripulante: Paulo Brito não se encontra em condições de trabalhar."));
        // the walk ends back on the first row: the commander's
        QCOMPARE(g.ponte->DataConfere.getText("Nome"), kComandante);
    }

    void analiseTripulantesSemTripulacao() {
        Ponte g(false);
        g.emptyCrew();
        g.openOn();
        g.ponte->AnaliseTripulantes();
        QCOMPARE(int(g.messages.shown.size()), 1);
        QCOMPARE(g.messages.last().prompt, QString("Não existe Tripulação a Bordo para além de si."));
        QCOMPARE(g.messages.last().title, QString("Informação do CPU de Bordo"));
        QCOMPARE(g.messages.last().style, int(ui::vbInformation));
    }

    void activacoes_data() {
        QTest::addColumn<QString>("qual");
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("som");
        QTest::addColumn<int>("imagem");
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("activo");
        QTest::addColumn<QString>("quem");
        QTest::addColumn<QString>("areaDepois");
        QTest::addColumn<QString>("statusBDepois");
        QTest::addColumn<int>("pontos");
        const int intacto = 42;
        const QString cpuSem =
            "Não existe Eng. Sistemas a bordo que possa activar o CPU1, contrate um Eng.Sistemas na ORX !";
        const QString labSem =
            "Não existe Cientista a bordo que possa activar o Laboratório, contrate um Cientista na ORX !";
        const QString medSem = "Não existe Médico a bordo, ou o Medico não se encontra em condições para activar o "
                               "Mod. Medicina, contrate um Médico na ORX !";
        const QString descanso = "Quartos [Descanso]";

        QTest::newRow("CPU1 without engineer") << "cpu" << "engineer:away" << cpuSem << 1395 << 81 << "CPU1" << "N"
                                               << kEngenheiro << descanso << "Activo" << 200;
        QTest::newRow("CPU1 engineer sent to rest first") << "cpu" << "engineer:unfit" << cpuSem << 1395 << 81
                                                          << "CPU1" << "N" << kEngenheiro << descanso << "Inactivo"
                                                          << 200;
        QTest::newRow("CPU1 absent") << "cpu" << "CPU1=0/100/S" << "Processador Central Inactivo - Eng. Sistemas a "
                                                                   "Bordo mas CPU1 Inexistente "
                                     << 1395 << 81 << "CPU1" << "S" << kEngenheiro << kPostoCPU1 << "Activo" << 200;
        QTest::newRow("CPU1 at 49") << "cpu" << "CPU1=1/49/S;engineer:tired"
                                    << "Processador Central Inactivo - Eng. Sistemas a Bordo mas CPU1 Danificado"
                                    << 1395 << 81 << "CPU1" << "N" << kEngenheiro << kPostoCPU1 << "Fatigado" << 200;
        QTest::newRow("CPU1 switched on") << "cpu" << "CPU1=1/50;engineer:tired"
                                          << "Processador Central Activo - Eng. Sistemas a Bordo e CPU1 [ON]" << 1395
                                          << 81 << "CPU1" << "S" << kEngenheiro << kPostoCPU1 << "Activo" << 10;
        QTest::newRow("laboratory absent on a new ship")
            << "lab" << "" << "Laboratório Inactivo - Cientista a Bordo mas Laboratório Inexistente " << 1393 << 80
            << "Laboratorio" << "N" << kCientista << descanso << "Activo" << intacto;
        QTest::newRow("laboratory without scientist") << "lab" << "Laboratorio=1/100;scientist:gone" << labSem << 1393
                                                      << 80 << "Laboratorio" << "N" << kCientista << "" << ""
                                                      << intacto;
        QTest::newRow("laboratory damaged") << "lab" << "Laboratorio=1/49/S"
                                            << "Laboratório Inactivo - Cientista a Bordo mas Laboratório Danificado"
                                            << 1393 << 80 << "Laboratorio" << "N" << kCientista << descanso
                                            << "Activo" << intacto;
        QTest::newRow("laboratory posts the resting scientist")
            << "lab" << "Laboratorio=1/100;scientist:tired"
            << "Laboratório Activo - Cientista a Bordo e Laboratório Operacional" << 1393 << 80 << "Laboratorio" << "S"
            << kCientista << "Pesquisas e Apoio Cientifico" << "Activo" << intacto;
        QTest::newRow("medical block absent on a new ship")
            << "med" << "" << "Bloco Medico Inactivo - Medico a Bordo mas Bloco Medico Inexistente " << 1393 << 82
            << "ModMedicina" << "N" << kMedica << kPostoMedico << "Activo" << intacto;
        QTest::newRow("medical block without a posted doctor") << "med" << "ModMedicina=1/100;doctor:away" << medSem
                                                               << 1393 << 82 << "ModMedicina" << "N" << kMedica
                                                               << descanso << "Activo" << intacto;
        QTest::newRow("medical block damaged") << "med" << "ModMedicina=1/3"
                                               << "Bloco Medico Inactivo - Medico a Bordo mas Bloco Medico Danificado"
                                               << 1393 << 82 << "ModMedicina" << "N" << kMedica << kPostoMedico
                                               << "Activo" << intacto;
        QTest::newRow("medical block switched on") << "med" << "ModMedicina=1/80;doctor:sick"
                                                   << "Bloco Medico Activo - Medico a Bordo e Bloco Medico Operacional"
                                                   << 1393 << 82 << "ModMedicina" << "S" << kMedica << kPostoMedico
                                                   << "Activo" << intacto;
    }

    void activacoes() {
        QFETCH(QString, qual);
        QFETCH(QString, preparo);
        QFETCH(QString, texto);
        QFETCH(int, som);
        QFETCH(int, imagem);
        QFETCH(QString, modulo);
        QFETCH(QString, activo);
        QFETCH(QString, quem);
        QFETCH(QString, areaDepois);
        QFETCH(QString, statusBDepois);
        QFETCH(int, pontos);
        Ponte g(false);
        g.addCrew(kPiloto, "Piloto", kPostoPiloto);
        g.addCrew(kEngenheiro, "Eng. Sistemas", kPostoCPU1);
        g.addCrew(kMedica, "Medicina", kPostoMedico);
        QString naves;
        bool cientista = true;
        for (const QString& p : preparo.split(';', Qt::SkipEmptyParts)) {
            if (p == "scientist:gone") cientista = false;
            else if (p == "engineer:away") g.setCrew(kEngenheiro, {}, "Quartos [Descanso]");
            else if (p == "engineer:unfit") g.setCrew(kEngenheiro, 20);
            else if (p == "engineer:tired") g.setCrew(kEngenheiro, {}, {}, "Fatigado");
            else if (p == "doctor:away") g.setCrew(kMedica, {}, "Quartos [Descanso]");
            else if (p == "doctor:sick") g.setCrew(kMedica, {}, {}, "Doente");
            else if (p == "scientist:tired") continue;
            else naves += p + ';';
        }
        if (cientista) g.addCrew(kCientista, "Cientista", "Quartos [Descanso]", 100, "Contratado",
                                 preparo.contains("scientist:tired") ? "Fatigado" : "Activo");
        aplica(g, naves);
        g.openOn();
        g.ponte->PainelAstral->show();
        g.ponte->PontosNavegacao = 42;
        g.clearSounds();
        g.ponte->control<ui::Label>(qual == "cpu" ? "LabelActivaCPU" : qual == "lab" ? "LabelLab" : "LabelActivaMedicina")
            ->click();
        QCOMPARE(g.report(), texto);
        QCOMPARE(g.sounds().front(), som);
        QVERIFY(mesmaImagem(g.ponte->ImageAreas->Picture(), imagem));
        QVERIFY(!g.ponte->PainelAstral->Visible());
        QCOMPARE(g.activo(modulo), activo);
        if (!areaDepois.isEmpty()) {
            QCOMPARE(g.crew(quem, "Area").toString(), areaDepois);
            QCOMPARE(g.crew(quem, "StatusB").toString(), statusBDepois);
        }
        QCOMPARE(g.ponte->PontosNavegacao, std::optional<int>(pontos));
        // only a successful central processor runs the modular analysis
        QCOMPARE(g.ponte->LabelVerCpu2->Caption().isEmpty(), !(qual == "cpu" && pontos != 200));
        QCOMPARE(g.ponte->LabelVerifica->Visible(), qual == "cpu" && pontos != 200);
    }

    // The laboratory takes the first scientist of the profession index, whatever his post.
    void laboratorioPrimeiroCientista() {
        Ponte g;
        g.addCrew("Abel Dias", "Cientista", "Pesquisas e Apoio Cientifico");
        g.setModulo("Laboratorio", 1, 100);
        g.openOn();
        g.ponte->LabelLab->click();
        QCOMPARE(g.crew(kCientista, "Area").toString(), QString("Pesquisas e Apoio Cientifico"));
        QCOMPARE(g.crew("Abel Dias", "Area").toString(), QString("Pesquisas e Apoio Cientifico"));
        g.setCrew(kCientista, {}, "Tratamento [Mod. Medicina]", "Doente");
        g.setCrew("Abel Dias", {}, "Quartos [Descanso]");
        g.ponte->LabelLab->click();
        QCOMPARE(g.crew(kCientista, "Area").toString(), QString("Pesquisas e Apoio Cientifico"));
        QCOMPARE(g.crew(kCientista, "StatusB").toString(), QString("Activo"));
        QCOMPARE(g.crew("Abel Dias", "Area").toString(), QString("Quartos [Descanso]"));
    }
};

QTEST_MAIN(PontosTest)
#include "test_ponte_pontos.moc"
