// The ship's modules wear and are attacked: the breakdown of the month and of the space
// hazards, the daily look at the eight supervision posts, and the saboteur, whom the crew
// screen detains to end the alarm.
#include "CrewLifeKit.h"
#include "crew/GereTripulantes.h"
#include <QtTest>

using modulos_test::Nave;

namespace {

// The order is the numbering of the breakdown's module draw: a draw of n hits entry n - 1, so 8 is
// the SRM, 9 SV1 and 12 the laser. CPU3 stands before CPU2; sorting the list would break the rows
// built from it.
const char* const kModulos[] = {"CPU1", "IA",    "Laboratorio", "ModHP",         "ModMedicina",
                                "CPU3", "CPU2",  "SRM",         "SV1",           "SV2",
                                "SV3",  "Laser", "ModNatureza", "ModRecriativo", "ModTreino"};

// The crew screen over the flight screen's game: the member shown and an order of list 4
// (care and discipline) given.
struct EcraTripulantes {
    // Borrowed from the game's forms and not deleted here, so this helper must not outlive the
    // Nave it was made from.
    GereTripulantes* ecra;
    explicit EcraTripulantes(Nave& g) : ecra(g.c().forms().get<GereTripulantes>(screens::GereTripulantes)) {
        ecra->Show();
        ecra->BotaoVerificaTripulantes->click();
    }
    // Picks the member by the exact text in the list. QFAIL leaves only this helper: the failure
    // is recorded, but the calling test goes on with its next line.
    void escolhe(const QString& nome) {
        ui::ComboBox* c = ecra->ComboEscolheTripulante;
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i) == nome) return c->setListIndex(i);
        QFAIL(qPrintable("not in the names: " + nome));
    }
    // Acts on the member already shown, so escolhe comes first; the screen's answer is then read
    // with aviso.
    void detem() { ecra->orderList(4)->clickItem(6); }
    QString aviso() const { return ecra->LabelAvisoNTripulantes->Caption(); }
};

}  // namespace

// Each test builds its own Nave, so no rows, draws or sounds pass from one to another. Qt Test
// pairs a slot with its _data slot by name; renaming one without the other leaves the test without
// its rows.
class TestAvarias : public QObject {
    Q_OBJECT
private slots:
    void aBreakdownTakesItsAmountFromTheDrawnModule_data();
    void aBreakdownTakesItsAmountFromTheDrawnModule();
    void aBreakdownSparesAModuleNotFitted();
    void theMonthBringsABreakdown();
    void supervisionFlagsFollowThePosts_data();
    void supervisionFlagsFollowThePosts();
    void supervisionLooksOnlyAtThePost();
    void theSaboteurIsMarkedAndDamagesAModule_data();
    void theSaboteurIsMarkedAndDamagesAModule();
    void theSaboteurDrawSkipsTheDead();
    void aSabotageIsWrittenWholeOrNotAtAll();
    void theCrewScreenDetainsTheSaboteurAndTheAlarmEnds();
};

void TestAvarias::aBreakdownTakesItsAmountFromTheDrawnModule_data() {
    QTest::addColumn<int>("modulo");
    QTest::addColumn<int>("dano");
    QTest::addColumn<int>("perda");
    // Points lost for damage draws 1 to 6. They do not rise with the draw: 5 costs 12 but 6 costs
    // only 5.
    const int perdas[] = {2, 6, 4, 8, 12, 5};
    for (int m = 1; m <= 15; ++m) {
        // Cycles the six damage rows over the fifteen modules, so each module and each damage is
        // met without trying all 90 pairs: module 8 gets row 2 and loses 6, module 13 is back at
        // row 1 and loses 2.
        const int d = (m - 1) % 6 + 1;
        QTest::addRow("%s, damage row %d", kModulos[m - 1], d) << m << d << perdas[d - 1];
    }
    // The cycle gives CPU1 only row 1. This second row for it shows that the loss follows the
    // damage draw and not the module.
    QTest::newRow("CPU1, damage row 6") << 1 << 6 << 5;
}

void TestAvarias::aBreakdownTakesItsAmountFromTheDrawnModule() {
    QFETCH(int, modulo);
    QFETCH(int, dano);
    QFETCH(int, perda);
    Nave g;
    // Every module is fitted and at the same condition, so a hit on the wrong one shows; even the
    // largest loss, 12, leaves 38.
    for (const char* m : kModulos) g.modulo(m, 50);
    // The module is drawn first, out of 15, then the damage, out of 6. Swapped, the script would
    // give other numbers, as each value is made for its own k.
    g.sorteios({{modulo, 15}, {dano, 6}});
    g.vida().AvariaNave();
    for (int m = 1; m <= 15; ++m) QCOMPARE(g.estado(kModulos[m - 1]), m == modulo ? 50 - perda : 50);
    QCOMPARE(int(g.vars.SorteioModulo), modulo);
    QCOMPARE(int(g.vars.SorteioDano), dano);
    // A breakdown is silent, unlike a sabotage, which can show a picture and play a sound.
    QVERIFY(!g.f().ImgEfeitos->Visible());
    QVERIFY(g.sound.played.empty());
}

void TestAvarias::aBreakdownSparesAModuleNotFitted() {
    Nave g;
    g.sorteios({{12, 15}, {4, 6}});  // the laser, which a new game does not fit
    g.vida().AvariaNave();
    // Damage 4 would have brought it to -8. The module is spared, yet both draws are made and kept
    // in the game's variables.
    QCOMPARE(g.estado("Laser"), 0);
    QCOMPARE(int(g.vars.SorteioModulo), 12);
    QCOMPARE(int(g.vars.SorteioDano), 4);

    // nothing bounds the condition below
    g.modulo("SV1", 3);
    // Two breakdowns scripted at once, each taking one pair: 3 - 5 = -2, then -2 - 2 = -4.
    g.sorteios({{9, 15}, {6, 6}, {9, 15}, {1, 6}});
    g.vida().AvariaNave();
    QCOMPARE(g.estado("SV1"), -2);
    g.vida().AvariaNave();
    QCOMPARE(g.estado("SV1"), -4);
}

void TestAvarias::theMonthBringsABreakdown() {
    Nave g;
    // every draw of the day falls back to one number; the month's breakdown draws from it too
    g.random.fallback = 0.99;
    // The day run from 29 opens the next month, and that is when the breakdown comes. With 0.99
    // the draws are Int(15 * 0.99 + 1) = 15 and Int(6 * 0.99 + 1) = 6.
    g.vars.DiaJogo = 29;
    g.dia();
    QCOMPARE(g.vars.MesJogo, 2.0);
    QCOMPARE(int(g.vars.SorteioModulo), 15);  // the training module, not fitted
    QCOMPARE(int(g.vars.SorteioDano), 6);

    // Int(15 * 0.5 + 1) = 8 and Int(6 * 0.5 + 1) = 4; damage 4 costs 8, so the SRM goes from 100
    // to 92.
    g.random.fallback = 0.5;
    g.vars.DiaJogo = 29;
    g.dia();
    QCOMPARE(int(g.vars.SorteioModulo), 8);  // the SRM, which a new game fits at 100
    QCOMPARE(int(g.vars.SorteioDano), 4);
    QCOMPARE(g.estado("SRM"), 92);
}

void TestAvarias::supervisionFlagsFollowThePosts_data() {
    QTest::addColumn<QString>("posto");
    // -1 means that no flag may stay up.
    QTest::addColumn<int>("flag");  // which of the eight, in the order below
    const char* const postos[] = {"Supervisão de Sistemas",
                                  "Supervisão da Navegação",
                                  "Supervisão do Sist.Recolha/Gestão de Minérios",
                                  "Supervisão do Sist.Recolha/Gestão de Energia",
                                  "Supervisão do Laboratorio",
                                  "Supervisão do Mod. Medicina",
                                  "Supervisão dos Suportes de Vida",
                                  "Supervisão do CPU3"};
    // The names hold accented letters, so they must be read as UTF-8 to equal the text stored in
    // the crew row.
    for (int i = 0; i < 8; ++i) QTest::addRow("%s", postos[i]) << QString::fromUtf8(postos[i]) << i;
    QTest::newRow("a post one letter off") << QStringLiteral("Supervisão do CPU 3") << -1;
}

void TestAvarias::supervisionFlagsFollowThePosts() {
    QFETCH(QString, posto);
    QFETCH(int, flag);
    Nave g;
    auto& v = g.vars;
    // Same order as the posts in the data function: the row's index is the only link between a
    // post and its flag.
    int16_t* flags[] = {&v.SupervisaoSistemas,     &v.SupervisaoNavegacao,   &v.SupervisaoMinerios,
                        &v.SupervisaoEnergia,      &v.SupervisaoLaboratorio, &v.SupervisaoMedicina,
                        &v.SupervisaoSuportesVida, &v.SupervisaoCPU3};
    for (int16_t* f : flags) *f = 1;  // the day's recomputation drops those nobody holds
    g.tripulante("Vigia", "Eng. Naval", posto);
    g.vida().AreaSupervisao();
    // Checks both directions: the held post's flag stays at 1 and the others fall to 0. For the
    // misspelt post, all eight must fall.
    for (int i = 0; i < 8; ++i) QCOMPARE(int(*flags[i]), i == flag ? 1 : 0);
}

// Whoever holds the post, in whatever state, supervises; two at one post count as one.
void TestAvarias::supervisionLooksOnlyAtThePost() {
    Nave g;
    g.tripulante("Corpo", "Cientista", "Supervisão do Laboratorio", 0, 50, "Morto");
    g.tripulante("Ana", "Eng. Sis. Comunicação", "Supervisão do CPU3");
    g.tripulante("Rui", "Eng. Sis. Comunicação", "Supervisão do CPU3");
    g.vida().AreaSupervisao();
    QCOMPARE(int(g.vars.SupervisaoLaboratorio), 1);
    QCOMPARE(int(g.vars.SupervisaoCPU3), 1);
    // Both holders leave, and the flag must drop on the next run, since it is worked out again
    // from the crew rows.
    for (const char* n : {"Ana", "Rui"}) g.grava("Contratados", n, {{"Area", "Quartos [Descanso]"}});
    g.vida().AreaSupervisao();
    QCOMPARE(int(g.vars.SupervisaoCPU3), 0);
}

void TestAvarias::theSaboteurIsMarkedAndDamagesAModule_data() {
    QTest::addColumn<int>("profissao");  // the draws: profession 1..6, place 1..7, module 1..11, damage 1..6
    QTest::addColumn<int>("lugar");
    QTest::addColumn<int>("modulo");
    QTest::addColumn<int>("dano");
    QTest::addColumn<QString>("quem");  // the member marked; empty: nobody
    QTest::addColumn<QString>("onde");
    QTest::addColumn<QString>("qualModulo");
    // A condition of 0 also stands for a module not fitted: the test then stores 0 units.
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("depois");
    QTest::addColumn<bool>("imagem");
    // The sound depends on the condition before the damage: 40 falling to 38 plays it, while 41 to
    // 37 and even 45 to 13 do not.
    QTest::addColumn<bool>("explosao");  // sound 16
    const QString cpu1 = QStringLiteral("CPU1 - a recolher informações no processador");
    // The sabotage has its own damage scale: draws 1 to 6 cost 2, 16, 4, 32, 8 and 25, not the
    // amounts of the monthly breakdown.
    QTest::newRow("systems engineer, CPU1 at 45 loses 32")
        << 1 << 1 << 1 << 4 << "Sistemas" << cpu1 << "CPU1" << 45 << 13 << true << false;
    QTest::newRow("doctor, IA at 40 loses 2 and explodes") << 2 << 2 << 2 << 1 << "Doutora"
                                                           << "SV1 - em analise de Stocks"
                                                           << "IA" << 40 << 38 << true << true;
    QTest::newRow("scientist, laboratory loses 16") << 3 << 3 << 3 << 2 << "Cientista"
                                                    << "SRM - em contagem de Stocks"
                                                    << "Laboratorio" << 90 << 74 << true << false;
    QTest::newRow("co-pilot, HP module loses 4") << 4 << 4 << 4 << 3 << "Copiloto"
                                                 << "Corredores - a tirar apontamentos"
                                                 << "ModHP" << 41 << 37 << true << false;
    // The pilot is still marked and moved although there is nothing to damage; only the picture
    // and the sound are missing.
    QTest::newRow("pilot, medical module not fitted") << 5 << 5 << 5 << 5 << "Piloto"
                                                      << "Quarto - a desenvolver um projecto privado"
                                                      << "ModMedicina" << 0 << 0 << false << false;
    QTest::newRow("naval engineer, CPU3 loses 25") << 6 << 6 << 6 << 6 << "Naval"
                                                   << "Ponte Comando - a estudar planos de navegação"
                                                   << "CPU3" << 100 << 75 << true << false;
    // Breaks the pattern of equal draws: the pilot comes up again with place 7, so the place
    // cannot be tied to the profession.
    QTest::newRow("pilot, CPU2 loses 8") << 5 << 7 << 7 << 5 << "Piloto"
                                         << "Refeitorio - a escutar conversas alheias"
                                         << "CPU2" << 30 << 22 << true << true;
    QTest::newRow("the eleventh module is SV3")
        << 1 << 1 << 11 << 1 << "Sistemas" << cpu1 << "SV3" << 12 << 10 << true << true;
}

void TestAvarias::theSaboteurIsMarkedAndDamagesAModule() {
    QFETCH(int, profissao);
    QFETCH(int, lugar);
    QFETCH(int, modulo);
    QFETCH(int, dano);
    QFETCH(QString, quem);
    QFETCH(QString, onde);
    QFETCH(QString, qualModulo);
    QFETCH(int, antes);
    QFETCH(int, depois);
    QFETCH(bool, imagem);
    QFETCH(bool, explosao);
    Nave g;
    // One member for each profession, in the order of the draw 1 to 6, so the drawn number alone
    // settles who is marked.
    const std::pair<const char*, const char*> tripulacao[] = {{"Sistemas", "Eng. Sistemas"}, {"Doutora", "Medicina"},
                                                              {"Cientista", "Cientista"},    {"Copiloto", "Co-Piloto"},
                                                              {"Piloto", "Piloto"},          {"Naval", "Eng. Naval"}};
    // Stress starts at 10 so that the saboteur's single point more, 11, can be told from the
    // others.
    for (auto [nome, prof] : tripulacao) g.tripulante(nome, prof, "A Bordo", 100, 50, "Activo", 10);
    g.modulo(qualModulo, antes, antes > 0 ? 1 : 0);
    // The order the routine draws in: profession, place, module, damage.
    g.sorteios({{profissao, 6}, {lugar, 7}, {modulo, 11}, {dano, 6}});
    g.vida().Sabotagens();
    QVERIFY(g.sorteiosGastos());
    for (auto [nome, prof] : tripulacao) {
        const bool marcado = quem == QLatin1String(nome);
        QCOMPARE(g.membro(nome, "StatusB"), marcado ? QStringLiteral("Activo[++]") : QStringLiteral("Activo"));
        QCOMPARE(g.membro(nome, "Area"), marcado ? onde : QStringLiteral("A Bordo"));
        QCOMPARE(g.inteiro("Contratados", nome, "Stress"), marcado ? 11 : 10);
    }
    QCOMPARE(g.estado(qualModulo), depois);
    QCOMPARE(g.mostra(1259), imagem);
    QCOMPARE(g.tocou(16), explosao ? 1 : 0);
    QCOMPARE(int(g.vars.SorteioSabotador), profissao);
    QCOMPARE(int(g.vars.SorteioModulo), modulo);
}

// A body keeps "Morto": the draw passes to the next living member of the profession, and a
// profession with only its dead aboard, like one with nobody, spares the ship that day.
void TestAvarias::theSaboteurDrawSkipsTheDead() {
    // The dead pilot is stored before the living one, so a search that stopped at the first pilot
    // would mark the body.
    Nave g;
    g.tripulante("Ana Morta", "Piloto", "Camara Mortuaria", 0, 50, "Morto");
    g.tripulante("Bea Viva", "Piloto");
    g.tripulante("Caio Morto", "Medicina", "Camara Mortuaria", 0, 50, "Morto");
    g.modulo("CPU1", 80);
    g.sorteios({{5, 6}, {4, 7}, {1, 11}, {3, 6}});
    g.vida().Sabotagens();
    QCOMPARE(g.membro("Ana Morta", "StatusB"), QStringLiteral("Morto"));
    QCOMPARE(g.membro("Ana Morta", "Area"), QStringLiteral("Camara Mortuaria"));
    QCOMPARE(g.membro("Bea Viva", "StatusB"), QStringLiteral("Activo[++]"));
    QCOMPARE(g.estado("CPU1"), 76);

    // Only two draws are scripted, because profession and place are drawn before it is known
    // whether anyone can be the saboteur.
    g.sorteios({{2, 6}, {4, 7}});
    g.vida().Sabotagens();
    QVERIFY(g.sorteiosGastos());  // no module was drawn
    QCOMPARE(g.membro("Caio Morto", "StatusB"), QStringLiteral("Morto"));
    QCOMPARE(g.estado("CPU1"), 76);

    g.sorteios({{3, 6}, {4, 7}});  // no scientist aboard at all
    g.vida().Sabotagens();
    QVERIFY(g.sorteiosGastos());
    // The drawn profession is kept even when nobody aboard has it.
    QCOMPARE(int(g.vars.SorteioSabotador), 3);
}

void TestAvarias::aSabotageIsWrittenWholeOrNotAtAll() {
    Nave g;
    g.tripulante("Bea", "Piloto");
    g.modulo("CPU1", 80);
    // Makes each update of the module table fail, while the crew table can still be written. It is
    // set after the module's own row is prepared, which it would otherwise block.
    QVERIFY(
        g.d().exec("CREATE TEMP TRIGGER sem_escrita BEFORE UPDATE ON main.\"Nave\" "
                   "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    g.sorteios({{5, 6}, {4, 7}, {1, 11}, {3, 6}});
    g.vida().Sabotagens();
    QVERIFY(g.d().exec("DROP TRIGGER temp.sem_escrita"));
    // The member's mark and new place must be undone together with the refused damage, and no
    // picture may appear for a sabotage that was not stored.
    QCOMPARE(g.membro("Bea", "StatusB"), QStringLiteral("Activo"));
    QCOMPARE(g.membro("Bea", "Area"), QStringLiteral("A Bordo"));
    QCOMPARE(g.estado("CPU1"), 80);
    QVERIFY(!g.f().ImgEfeitos->Visible());
}

// The random event raises the alarm; from month 3 the clock runs the sabotage daily, until the
// crew screen detains a member who carries the mark.
void TestAvarias::theCrewScreenDetainsTheSaboteurAndTheAlarmEnds() {
    Nave g;
    g.tripulante("Bea Lima", "Piloto");
    g.vars.AlertaSabotagem = 1;
    g.vars.MesJogo = 3;
    g.random.fallback = 0.7;  // Int(6 * 0.7) + 1 = 5: the pilot; the other draws do not matter here
    g.dia();
    QCOMPARE(g.membro("Bea Lima", "StatusB"), QStringLiteral("Activo[++]"));
    QCOMPARE(g.f().InfoBordo2->Caption(), QStringLiteral("Vessa: Sabotador a bordo..."));
    QCOMPARE(g.tocou(126), 1);

    EcraTripulantes crew(g);
    // The member must be chosen before the order is given, as the order falls on the one shown.
    crew.escolhe(QStringLiteral("Bea Lima"));
    crew.detem();
    QCOMPARE(crew.aviso(), QStringLiteral("Tripulante detido (Sob escolta na Nave)"));
    QCOMPARE(g.membro("Bea Lima", "Area"), QStringLiteral("Tripulante [Detido]"));
    QCOMPARE(int(g.vars.AlertaSabotagem), 0);

    // the next days bring neither sabotage nor its alarm
    g.f().InfoBordo2->setCaption(QStringLiteral("-"));
    // The caption was overwritten just before, so a warning found after this day could only come
    // from this day.
    g.dia();
    QCOMPARE(g.membro("Bea Lima", "Area"), QStringLiteral("Tripulante [Detido]"));
    QCOMPARE(g.membro("Bea Lima", "StatusB"), QStringLiteral("Inactivo"));
    // Sounds add up over the whole test, so 1 here is still the first day's alarm.
    QCOMPARE(g.tocou(126), 1);
    QVERIFY(g.f().InfoBordo2->Caption() != QStringLiteral("Vessa: Sabotador a bordo..."));
}

// Supplies main with the Qt application the screens need. The moc include after it is required
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestAvarias)
#include "test_avarias.moc"
