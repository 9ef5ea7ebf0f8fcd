// The ship's modules at work: the controls of the flight screen follow their modules every
// tick, the AI is judged once a day, the core modules at 60 or below cost reserves or switch
// functions off, and a capable engineer maintains one module.
#include "CrewLifeKit.h"
#include <QtTest>

using modulos_test::Nave;

namespace {

const QString kHP = QStringLiteral("Sistema HP Desactivado. Detectadas falhas no sistema.");
// This marker goes into the caption before a run, so a caption that still reads "-" afterwards
// proves that the code under test wrote nothing there.
const QString kCanalVazio = QStringLiteral("-");

// A name that matches none of the three comparisons gives BotVelNave, so a new control named in
// the table needs its own line here or its rows would check the speed button.
ui::Control* controlDe(Nave& g, const QString& nome) {
    NavigationOwner& n = g.nav();
    if (nome == "LabelCam") return n.LabelCam;
    if (nome == "Pesquisa") return n.Pesquisa;
    if (nome == "InfoSondas") return n.InfoSondas;
    return n.BotVelNave;
}

}  // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data, if there is one, to fill its table. Each test, and so each table row, builds a new Nave,
// so no row depends on what an earlier one left behind.
class TestModulos : public QObject {
    Q_OBJECT
private slots:
    void controlsFollowTheirModulesEveryTick_data();
    void controlsFollowTheirModulesEveryTick();
    void theHPMessageIsWrittenAgainEveryTick();
    void theAIWorksAbove75_data();
    void theAIWorksAbove75();
    void coreModulesAt60OrBelow_data();
    void coreModulesAt60OrBelow();
    void twoFailuresOnOneDay();
    void solarPanelsGoOffBelow65AndBackAbove80();
    void theDriftLastsUntilTheNextDay();
    void theEngineerMaintainsTheDrawnModule_data();
    void theEngineerMaintainsTheDrawnModule();
    void onlyACapableFirstEngineerWorks_data();
    void onlyACapableFirstEngineerWorks();
    void theSecondEngineerIsNeverLookedAt();
    void aMaintenanceIsWrittenWholeOrNotAtAll();
    void theAlarmLampHasItsHoverHelp();
};

// The modules follow different rules. ModHP needs its switch at "S" and a state above 60,
// Laboratorio is judged by its switch alone, and Sondas and IP by the number of units alone. The
// rows set the other values against the expected result, so a check that reads the wrong column
// fails.
void TestModulos::controlsFollowTheirModulesEveryTick_data() {
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QString>("activo");
    QTest::addColumn<int>("estado");
    QTest::addColumn<int>("unidades");
    QTest::addColumn<QString>("controlo");
    QTest::addColumn<bool>("visivel");
    QTest::addColumn<bool>("aviso");  // the HP message on channel 3
    QTest::newRow("HP switched off") << "ModHP"
                                     << "N" << 100 << 1 << "LabelCam" << false << false;
    QTest::newRow("HP on at 61") << "ModHP"
                                 << "S" << 61 << 1 << "LabelCam" << true << false;
    // 60 is the highest failing state: one point more, in the row above, keeps the label and
    // writes no message.
    QTest::newRow("HP on at 60") << "ModHP"
                                 << "S" << 60 << 1 << "LabelCam" << false << true;
    QTest::newRow("HP on, not fitted") << "ModHP"
                                       << "S" << 0 << 0 << "LabelCam" << false << true;
    // The message belongs to a module that is switched on but failing. At 20 and switched off the
    // label is hidden just the same, but the caption keeps its marker.
    QTest::newRow("HP off and failing: no message") << "ModHP"
                                                    << "N" << 20 << 1 << "LabelCam" << false << false;
    QTest::newRow("laboratory off") << "Laboratorio"
                                    << "N" << 100 << 1 << "Pesquisa" << false << false;
    // With state 0 and no units the control still shows, because the switch is at "S".
    QTest::newRow("laboratory on, broken") << "Laboratorio"
                                           << "S" << 0 << 0 << "Pesquisa" << true << false;
    QTest::newRow("no probes") << "Sondas"
                               << "S" << 100 << 0 << "InfoSondas" << false << false;
    // Three units are enough to show the control, although the switch is at "N" and the state is
    // 0.
    QTest::newRow("probes, switched off") << "Sondas"
                                          << "N" << 0 << 3 << "InfoSondas" << true << false;
    QTest::newRow("no speed module") << "IP"
                                     << "S" << 100 << 0 << "BotVelNave" << false << false;
    QTest::newRow("speed module fitted") << "IP"
                                         << "N" << 10 << 1 << "BotVelNave" << true << false;
}

void TestModulos::controlsFollowTheirModulesEveryTick() {
    QFETCH(QString, modulo);
    QFETCH(QString, activo);
    QFETCH(int, estado);
    QFETCH(int, unidades);
    QFETCH(QString, controlo);
    QFETCH(bool, visivel);
    QFETCH(bool, aviso);
    Nave g;
    ui::Control* c = controlDe(g, controlo);
    // The control starts in the opposite of the expected state, so a tick that leaves it alone
    // fails in the rows that expect it hidden as well as in those that expect it shown.
    c->setVisible(!visivel);
    g.f().MsgRelatorio->setCaption(kCanalVazio);
    // The byte array made by toLatin1 lives until the end of this statement, so the pointer holds
    // for the call but must not be kept in a variable for later use.
    g.modulo(modulo, estado, unidades, activo.toLatin1().constData());
    g.tick();
    QCOMPARE(c->Visible(), visivel);
    QCOMPARE(g.f().MsgRelatorio->Caption(), aviso ? kHP : kCanalVazio);
}

// The caption is wiped between two ticks while the module stays at 40. The message must come back,
// which shows that it is written on each failing tick and not just when the module begins to fail.
void TestModulos::theHPMessageIsWrittenAgainEveryTick() {
    Nave g;
    g.modulo("ModHP", 40);
    g.tick();
    g.f().MsgRelatorio->setCaption(kCanalVazio);
    g.tick();
    QCOMPARE(g.f().MsgRelatorio->Caption(), kHP);
    QVERIFY(!g.nav().LabelCam->Visible());
    // the reactor buttons run the same check between ticks
    g.modulo("ModHP", 90);
    // No tick runs after the module is raised to 90, so the label can return only through this
    // direct call.
    g.vida().VerificaNavMods();
    QVERIFY(g.nav().LabelCam->Visible());
}

// The two rows at 75 and 76 fix the limit from both sides, and the third shows that a perfect
// state does not help when the switch is at "N".
void TestModulos::theAIWorksAbove75_data() {
    QTest::addColumn<QString>("activo");
    QTest::addColumn<int>("estado");
    QTest::addColumn<bool>("opera");
    QTest::newRow("on at 75") << "S" << 75 << false;
    QTest::newRow("on at 76") << "S" << 76 << true;
    QTest::newRow("off at 100") << "N" << 100 << false;
}

void TestModulos::theAIWorksAbove75() {
    QFETCH(QString, activo);
    QFETCH(int, estado);
    QFETCH(bool, opera);
    Nave g;
    QVERIFY(g.vida().IAOperacional);  // from the load until the first day
    g.modulo("IA", estado, 1, activo.toLatin1().constData());
    // The flag starts as true, so the rows at 75 and at "N" show it being cleared, while the row
    // at 76 shows that the daily judgement leaves a working AI on.
    g.vida().analisaIA();
    QCOMPARE(g.vida().IAOperacional, opera);
}

// Each row damages one module and states all the effects, the absent ones too, so a cost taken
// from the wrong reserve or a flag cleared by the wrong module is caught. CPU and SV modules fail
// at 60, while PS and SRM have limits of their own and a second stage in which their flag drops to
// 0.
void TestModulos::coreModulesAt60OrBelow_data() {
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QList<double>>("reservas");  // minerals, food, energy, water, oxygen after
    QTest::addColumn<int>("sons");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("deriva");
    QTest::addColumn<int>("ps");   // PSOperacionais after (it was 1)
    QTest::addColumn<int>("srm");  // SRMOperacional after (it was 1)
    // This is the starting level of the reserves, used as the expected result wherever a module
    // costs nothing.
    const QList<double> cheio{80, 80, 80, 80, 80};
    const QString cpu1 = QStringLiteral("Problemas a nivel do CPU1 - Perda de Recursos detectada. ");
    QTest::newRow("CPU1 at 61") << "CPU1" << 61 << cheio << 0 << kCanalVazio << false << 1 << 1;
    QTest::newRow("CPU1 at 60") << "CPU1" << 60 << QList<double>{79, 79, 79, 79, 79} << 1 << cpu1 << false << 1 << 1;
    // A state of 0 or less is set up with no units, so this row covers a missing CPU1: it costs
    // one of each reserve, as a failing one does.
    QTest::newRow("CPU1 absent, at -3") << "CPU1" << -3 << QList<double>{79, 79, 79, 79, 79} << 1 << cpu1 << false << 1
                                        << 1;
    QTest::newRow("CPU2 at 60") << "CPU2" << 60 << cheio << 1
                                << QStringLiteral("Problemas a nivel do CPU2 - Nave Descontrolada. ") << true << 1 << 1;
    QTest::newRow("CPU2 at 61") << "CPU2" << 61 << cheio << 0 << kCanalVazio << false << 1 << 1;
    QTest::newRow("SV1 at 60")
        << "SV1" << 60 << QList<double>{80, 80, 80, 80, 79} << 1
        << QStringLiteral("Problemas a nivel do SV1 - Gestão e control dos niveis de Oxigénio da Nave em risco. ")
        << false << 1 << 1;
    QTest::newRow("SV2 at 0")
        << "SV2" << 0 << QList<double>{80, 80, 80, 79, 80} << 1
        << QStringLiteral("Problemas a nivel do SV2 - Gestão e control dos niveis de Agua da Nave em risco. ") << false
        << 1 << 1;
    // Food loses 2 here, from 80 to 78, where SV1 and SV2 take 1 from their own reserve.
    QTest::newRow("SV3 at 60") << "SV3" << 60 << QList<double>{80, 78, 80, 80, 80} << 1
                               << QStringLiteral(
                                      "Problemas a nivel do SV3 - Gestão e control dos Alimentos na Nave em risco. ")
                               << false << 1 << 1;
    const QString ps = QStringLiteral("Problemas a nivel dos PS - Suporte energético da Nave em risco. ");
    const QString psMorto = QStringLiteral("PS danificados - Impossivel recolha de energia.");
    // From 65 to 70 the panels still work but cost 1 energy, 80 to 79. At 64 the flag drops to 0
    // and the energy stays at 80, so the two effects do not come together.
    QTest::newRow("PS at 70") << "PS" << 70 << QList<double>{80, 80, 79, 80, 80} << 0 << ps << false << 1 << 1;
    QTest::newRow("PS at 65") << "PS" << 65 << QList<double>{80, 80, 79, 80, 80} << 0 << ps << false << 1 << 1;
    QTest::newRow("PS at 64") << "PS" << 64 << cheio << 0 << psMorto << false << 0 << 1;
    QTest::newRow("PS at 71") << "PS" << 71 << cheio << 0 << kCanalVazio << false << 1 << 1;
    const QString srm =
        QStringLiteral("Problemas a nivel do SRM - Falha no Mod. recolha e deposito de minerios da Nave. ");
    // SRM has the same two stages: at 68 it costs 5 minerals, 80 to 75, and keeps its flag, while
    // at 30 it costs nothing and the flag goes to 0.
    QTest::newRow("SRM at 68") << "SRM" << 68 << QList<double>{75, 80, 80, 80, 80} << 0 << srm << false << 1 << 1;
    QTest::newRow("SRM at 30") << "SRM" << 30 << cheio << 0
                               << QStringLiteral("SRM danificado - Impossivel recolha de minerios.") << false << 1 << 0;
    QTest::newRow("SRM at 80") << "SRM" << 80 << cheio << 0 << kCanalVazio << false << 1 << 1;
}

void TestModulos::coreModulesAt60OrBelow() {
    QFETCH(QString, modulo);
    QFETCH(int, estado);
    QFETCH(QList<double>, reservas);
    QFETCH(int, sons);
    QFETCH(QString, mensagem);
    QFETCH(bool, deriva);
    QFETCH(int, ps);
    QFETCH(int, srm);
    Nave g;
    g.reservas(80, 80, 80, 80, 80);
    g.f().MsgRelatorio->setCaption(kCanalVazio);
    g.modulo(modulo, estado, estado > 0 ? 1 : 0);
    g.vida().TesteModsFulcrais();
    QCOMPARE(g.reservas(), reservas);
    // Sound 26 goes with the CPU and SV failures only. The PS and SRM rows expect 0 even where
    // they expect a message.
    QCOMPARE(g.tocou(26), sons);
    QCOMPARE(g.f().MsgRelatorio->Caption(), mensagem);
    QCOMPARE(g.nav().TimerMovNavDoida->Enabled(), deriva);
    QCOMPARE(g.f().PSOperacionais, ps);
    // QCOMPARE needs the same type on both sides, hence the cast of this flag to the int of the
    // column.
    QCOMPARE(int(g.f().SRMOperacional), srm);
}

// Costs add up, while the caption keeps only the last message. CPU1 takes 1 from each reserve, 50
// to 49, then SV3 takes 2 more food, 49 to 47. The sound is counted twice, and the text left is
// that of SV3, so CPU1 has to be tested before it.
void TestModulos::twoFailuresOnOneDay() {
    Nave g;
    g.reservas(50, 50, 50, 50, 50);
    g.modulo("CPU1", 50);
    g.modulo("SV3", 50);
    g.vida().TesteModsFulcrais();
    QCOMPARE(g.reservas(), (QList<double>{49, 47, 49, 49, 49}));
    QCOMPARE(g.tocou(26), 2);
    QCOMPARE(g.vars.SomActual, int16_t(26));
    QCOMPARE(g.f().MsgRelatorio->Caption(),
             QStringLiteral("Problemas a nivel do SV3 - Gestão e control dos Alimentos na Nave em risco. "));
}

// From 65 to 80 the flag keeps what it was: a panel repaired to 75 stays off, one that falls to
// 68 stays on while it costs energy.
void TestModulos::solarPanelsGoOffBelow65AndBackAbove80() {
    Nave g;
    g.reservas(100, 100, 100, 100, 100);
    const struct {
        int estado, flag;
        double energia;
        const char* mensagem;
    } dias[] = {
        {90, 1, 100, "-"},
        {68, 1, 99, "Problemas a nivel dos PS - Suporte energético da Nave em risco. "},
        {60, 0, 99, "PS danificados - Impossivel recolha de energia."},
        {75, 0, 99, "-"},
        {85, 1, 99, "-"},
    };
    // One ship goes through all the days, so the flag and the energy carry over and the order of
    // the rows matters. The day at 75 expects 0 only because the day at 60 cleared the flag, and
    // the energy drops just once, 100 to 99, on the day at 68.
    for (const auto& d : dias) {
        // Without this reset the message of the day before would still stand on the days at 75 and
        // 85, which write none.
        g.f().MsgRelatorio->setCaption(kCanalVazio);
        g.modulo("PS", d.estado, 10);
        g.vida().TesteModsFulcrais();
        QCOMPARE(g.f().PSOperacionais, d.flag);
        QCOMPARE(g.vars.NivelEnergia, d.energia);
        QCOMPARE(g.f().MsgRelatorio->Caption(), QString::fromUtf8(d.mensagem));
    }
}

// The module test only switches the drift on; the clock switches it off at each day's start,
// and a pilot lost that day (the crew pass) keeps it on.
void TestModulos::theDriftLastsUntilTheNextDay() {
    // The first day at 60 leaves the timer on. With CPU2 at 61 the module test no longer starts
    // it, so the next day's switch-off holds to the end of that day.
    Nave g;
    ui::Timer* deriva = g.nav().TimerMovNavDoida;
    g.modulo("CPU2", 60);
    g.dia();
    QVERIFY(deriva->Enabled());
    g.modulo("CPU2", 61);
    g.dia();
    QVERIFY(!deriva->Enabled());

    deriva->setEnabled(true);  // as the loss of a pilot does before the module test
    // CPU2 is still at 61, so this call finds nothing wrong with it and must leave the running
    // timer as it is.
    g.vida().TesteModsFulcrais();
    QVERIFY(deriva->Enabled());
}

// The place in the list is the drawn number: CPU1 is 1, SRM is 8 and SV3 is 11. Moving a line
// would pair a module with the wrong draw. The texts differ in wording from module to module, so
// each is spelled out in full.
void TestModulos::theEngineerMaintainsTheDrawnModule_data() {
    QTest::addColumn<int>("sorteio");
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QString>("area");
    const char* const linhas[][2] = {
        {"CPU1", "a dar manutenção ao [CPU1]"},
        {"IA", "[IA] em manutenção"},
        {"Laboratorio", "em manutenção do [Laboratório]"},
        {"ModHP", "em manutenção do [Mod.H.P.]"},
        {"ModMedicina", "[Mod. Medicina] em manutenção"},
        {"CPU3", "Assistencia ao [CPU3] em manutenção"},
        {"CPU2", "Assistencia ao [CPU2] em manutenção"},
        {"SRM", "Assistencia ao [SRM] em manutenção"},
        {"SV1", "Assistencia ao [SV1] em manutenção"},
        {"SV2", "Assistencia ao [SV2] em manutenção"},
        {"SV3", "Assistencia ao [SV3] em manutenção"},
    };
    // The limit is the length of the list and also the range of the module draw, so all three
    // change together if a module is added.
    for (int i = 0; i < 11; ++i)
        QTest::addRow("%d %s", i + 1, linhas[i][0]) << i + 1 << linhas[i][0] << QString::fromUtf8(linhas[i][1]);
}

// The highest result is 99, from 89.
void TestModulos::theEngineerMaintainsTheDrawnModule() {
    QFETCH(int, sorteio);
    QFETCH(QString, modulo);
    QFETCH(QString, area);
    Nave g;
    // Health 50 and intelligence 95 are the lowest values that still let an engineer work.
    g.tripulante("Eva Rocha", "Eng. Naval", "Supervisão dos Suportes de Vida", 50, 95);
    g.modulo(modulo, 89);
    // The numbers are used in order: first the profession out of 2, where 2 is the naval engineer,
    // then the module out of 11.
    g.sorteios({{2, 2}, {sorteio, 11}});
    g.vida().AutoManutencao();
    QVERIFY(g.sorteiosGastos());
    QCOMPARE(g.estado(modulo), 99);
    QCOMPARE(g.membro("Eva Rocha", "Area"), area);
    QCOMPARE(g.membro("Eva Rocha", "StatusB"), QStringLiteral("Activo[+]"));
}

// The checks on the engineer come before the module draw and those on the module after it. That is
// why moduloSorteado is false for a weak, dead or absent engineer and true for a module at 90 or
// not fitted, although none of these rows ends in maintenance.
void TestModulos::onlyACapableFirstEngineerWorks_data() {
    QTest::addColumn<int>("profissao");  // the draw: 1 systems, 2 naval
    QTest::addColumn<int>("qi");
    QTest::addColumn<int>("saude");
    QTest::addColumn<QString>("statusB");
    QTest::addColumn<int>("estado");  // of CPU1, the drawn module
    QTest::addColumn<int>("unidades");
    QTest::addColumn<bool>("moduloSorteado");
    QTest::addColumn<bool>("mantem");
    QTest::newRow("systems engineer at the limits") << 1 << 95 << 50 << "Activo" << 60 << 1 << true << true;
    QTest::newRow("intelligence 94") << 1 << 94 << 100 << "Activo" << 60 << 1 << false << false;
    QTest::newRow("health 49") << 1 << 120 << 49 << "Activo" << 60 << 1 << false << false;
    QTest::newRow("dead") << 1 << 120 << 80 << "Morto" << 60 << 1 << false << false;
    // The only engineer aboard is a systems engineer, so a draw of 2 finds nobody and the routine
    // stops there, without trying the other profession.
    QTest::newRow("a naval engineer drawn, none aboard") << 2 << 120 << 100 << "Activo" << 60 << 1 << false << false;
    QTest::newRow("module at 90") << 1 << 120 << 100 << "Activo" << 90 << 1 << true << false;
    QTest::newRow("module not fitted") << 1 << 120 << 100 << "Activo" << 60 << 0 << true << false;
}

void TestModulos::onlyACapableFirstEngineerWorks() {
    QFETCH(int, profissao);
    QFETCH(int, qi);
    QFETCH(int, saude);
    QFETCH(QString, statusB);
    QFETCH(int, estado);
    QFETCH(int, unidades);
    QFETCH(bool, moduloSorteado);
    QFETCH(bool, mantem);
    Nave g;
    g.tripulante("Rui Sá", "Eng. Sistemas", "A Bordo", saude, qi, statusB);
    g.modulo("CPU1", estado, unidades);
    // Both numbers are queued in every row. When the routine stops early the second is left over,
    // and sorteiosGastos then returns false.
    g.sorteios({{profissao, 2}, {1, 11}});
    g.vida().AutoManutencao();
    QCOMPARE(g.sorteiosGastos(), moduloSorteado);
    // A maintained module gains 10, so 60 becomes 70. In the other rows the state, the status and
    // the area must all stay as they were.
    QCOMPARE(g.estado("CPU1"), mantem ? estado + 10 : estado);
    QCOMPARE(g.membro("Rui Sá", "StatusB"), mantem ? QStringLiteral("Activo[+]") : statusB);
    QCOMPARE(g.membro("Rui Sá", "Area"),
             mantem ? QStringLiteral("a dar manutenção ao [CPU1]") : QStringLiteral("A Bordo"));
}

// The first naval engineer has intelligence 80, below the 95 needed. The second, with 150, would
// qualify, but the search ends at the first of the drawn profession, so SRM stays at 50.
void TestModulos::theSecondEngineerIsNeverLookedAt() {
    Nave g;
    g.tripulante("Ana Naval", "Eng. Naval", "A Bordo", 100, 80);
    g.tripulante("Zé Naval", "Eng. Naval", "A Bordo", 100, 150);
    g.modulo("SRM", 50);
    g.sorteios({{2, 2}, {8, 11}});
    g.vida().AutoManutencao();
    QCOMPARE(g.estado("SRM"), 50);
    QCOMPARE(g.membro("Zé Naval", "StatusB"), QStringLiteral("Activo"));
}

void TestModulos::aMaintenanceIsWrittenWholeOrNotAtAll() {
    Nave g;
    g.tripulante("Eva Rocha", "Eng. Naval", "A Bordo", 80, 120);
    g.modulo("SV2", 70);
    // The trigger makes any update of the crew table fail, while the module table can still be
    // written. Being temporary, it belongs to this connection and not to the saved database.
    QVERIFY(
        g.d().exec("CREATE TEMP TRIGGER sem_escrita BEFORE UPDATE ON main.\"Contratados\" "
                   "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    g.sorteios({{2, 2}, {10, 11}});
    g.vida().AutoManutencao();
    QVERIFY(g.d().exec("DROP TRIGGER temp.sem_escrita"));
    // The crew row could not be written, so the module's gain of 10 has to be undone with it.
    QCOMPARE(g.estado("SV2"), 70);
    QCOMPARE(g.membro("Eva Rocha", "Area"), QStringLiteral("A Bordo"));

    // the next day's maintenance works on views that were read afresh
    g.sorteios({{2, 2}, {10, 11}});
    g.vida().AutoManutencao();
    // 80, not 90: the repeat starts from the stored 70, and nothing of the failed gain is left in
    // memory.
    QCOMPARE(g.estado("SV2"), 80);
    QCOMPARE(g.membro("Eva Rocha", "Area"), QStringLiteral("Assistencia ao [SV2] em manutenção"));
}

void TestModulos::theAlarmLampHasItsHoverHelp() {
    Nave g;
    for (ui::Image* led : {g.f().LedCPU, g.f().LedCPU3}) {
        // The caption is emptied for each lamp, so the second cannot pass on the text that the
        // first one left.
        g.f().Legenda->setCaption(QString());
        QVERIFY(led->MouseMove);
        led->MouseMove(0, 0, 1, 1);
        QCOMPARE(g.f().Legenda->Caption(), QStringLiteral("Led: Alerta Geral"));
    }
    // LedCPU2 has no handler, so the help must not be attached to it along with its neighbours.
    QVERIFY(!g.f().LedCPU2->MouseMove);
}

// The macro supplies the main function that runs the class. The moc output is included at the end
// because a Q_OBJECT class declared in a .cpp file needs its generated code in the same unit,
// after the class.
QTEST_MAIN(TestModulos)
#include "test_modulos.moc"
