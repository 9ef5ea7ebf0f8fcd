// The crew's decline: the day's ageing, hunger and thirst, the hazards' hits, the death step and
// its morgue record, and each routine's writes kept whole when one of them fails.
#include "CrewLifeKit.h"
#include <QtTest>

using testing_support::fotoPng;
using vida_test::Dias;
using vida_test::sorte;

namespace {

// The rows of the drawn professions (1 to 11).
enum Prof {
    // The values are the drawn numbers, so the order must not change: counting on from 1 makes
    // Medicina 2, Comandante 7 and EngQuimico 11. A draw out of 7 ends at Comandante, and the four
    // after it can come up only in a draw out of 11.
    EngSistemas = 1,
    Medicina,
    Cientista,
    CoPiloto,
    Piloto,
    EngNaval,
    Comandante,
    AstroFisica,
    EngComunicacao,
    Bacteriologista,
    EngQuimico
};

const QString kAna = QStringLiteral("Ana Lobo");

}  // namespace

// The draws are fixed in advance: sorteia queues the numbers and the routines use them up in
// order, so each test must queue exactly what the next calls will ask for. A number left over or
// missing would shift all the later ones.
class TestSaude : public QObject {
    Q_OBJECT
private slots:
    // Death is decided on the health found at the start of a hit, not on the result. The first
    // draw takes 1 to 0 and leaves the pilot active, and the second finds 0 and marks the death
    // without taking any more.
    void ageingTakesOneAndKillsOnlyOnTheNextDraw() {
        Dias g;
        // The picture for a new morgue record comes from this row, so it has to be stored before
        // the death.
        g.grava("GenteSos", "LugardoMorto", {{"Foto", fotoPng(Qt::darkGray)}});
        g.tripulante(kAna, "Piloto", "Ponte de Comando [Navegação]", 1, 7, 9);
        g.sorteia({sorte(Piloto, 7)});
        g.vida().TempoDecSaude();
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 0);
        QCOMPARE(g.texto("Contratados", kAna, "StatusB"), QStringLiteral("Activo"));
        QCOMPARE(g.vars.SorteioSaude, double(Piloto));
        // Health has reached 0, but the morgue record is made only together with the death.
        QVERIFY(!g.existe("Disponiveis", kAna));

        g.sorteia({sorte(Piloto, 7)});
        g.vida().TempoDecSaude();
        QCOMPARE(g.texto("Contratados", kAna, "StatusB"), QStringLiteral("Morto"));
        // the rest of the row stays as it was, health at 0 included
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 0);
        QCOMPARE(g.inteiro("Contratados", kAna, "Stress"), 7);
        QCOMPARE(g.texto("Contratados", kAna, "Area"), QStringLiteral("Ponte de Comando [Navegação]"));
        // no pool row of that name: a new morgue record with the dead's picture
        QCOMPARE(g.texto("Disponiveis", kAna, "Profissao"), QStringLiteral("Confidencial"));
        QCOMPARE(g.texto("Disponiveis", kAna, "StatusA"), QStringLiteral("Falecido"));
        QCOMPARE(g.texto("Disponiveis", kAna, "StatusB"), QStringLiteral("Inactivo"));
        QCOMPARE(g.texto("Disponiveis", kAna, "Area"), QStringLiteral("ORX - Morgue"));
        // The new record starts at zero and does not copy the member's values, such as the stress
        // of 7.
        for (const char* c : {"Saude", "Stress", "Fadiga", "Valor"}) QCOMPARE(g.inteiro("Disponiveis", kAna, c), 0);
        QCOMPARE(g.campo("Disponiveis", kAna, "Foto").toByteArray(), fotoPng(Qt::darkGray));
    }

    // Hunger takes 2 health and thirst 3, and both add 1 to stress and fatigue. The second draw,
    // from 1 to 7, picks the text of the area, and each routine has its own list of places.
    void hungerAndThirst_data() {
        QTest::addColumn<bool>("comida");
        QTest::addColumn<int>("saude");
        QTest::addColumn<int>("stress");
        QTest::addColumn<int>("fadiga");
        QTest::addColumn<int>("lugar");
        QTest::addColumn<int>("saudeDepois");
        QTest::addColumn<int>("stressDepois");
        QTest::addColumn<int>("fadigaDepois");
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("morto");
        const QString posto = QStringLiteral("Ponte de Comando [Navegação]");
        QTest::newRow("hunger takes 2") << true << 50 << 10 << 10 << 3 << 48 << 11 << 11
                                        << QStringLiteral("Quarto - com fome...") << false;
        QTest::newRow("hunger, last place") << true << 60 << 0 << 0 << 7 << 58 << 1 << 1
                                            << QStringLiteral("Refeitorio - discutindo por falta de comida") << false;
        // 2 less 3 gives -1 and the member still lives, since the health was above 0 when the
        // day's thirst struck.
        QTest::newRow("thirst takes 3, below 0")
            << false << 2 << 10 << 10 << 4 << -1 << 11 << 11
            << QStringLiteral("Dispensário - a procura de garrafas com agua") << false;
        QTest::newRow("thirst, first place")
            << false << 90 << 5 << 5 << 1 << 87 << 6 << 6 << QStringLiteral("Refeitorio - a procura de agua") << false;
        // Health at 0 leads to the death step: nothing is taken and the drawn place is not used,
        // so the area keeps the old post, but stress and fatigue still go from 30 to 31.
        QTest::newRow("at 0 the member dies, keeps the post, still tires")
            << true << 0 << 30 << 30 << 2 << 0 << 31 << 31 << posto << true;
        // The limit holds back only stress and fatigue. Health still falls, from 50 to 48.
        QTest::newRow("both past 100: no rise") << true << 50 << 120 << 120 << 1 << 48 << 120 << 120
                                                << QStringLiteral("Refeitorio - a procura de comida") << false;
        // The two values are held only together: with fatigue at 40, stress rises as well, from
        // 120 to 121.
        QTest::newRow("one past 100: both rise")
            << false << 50 << 120 << 40 << 5 << 47 << 121 << 41 << QStringLiteral("Quarto - a dormir") << false;
    }
    void hungerAndThirst() {
        QFETCH(bool, comida);
        QFETCH(int, saude);
        QFETCH(int, stress);
        QFETCH(int, fadiga);
        QFETCH(int, lugar);
        QFETCH(int, saudeDepois);
        QFETCH(int, stressDepois);
        QFETCH(int, fadigaDepois);
        QFETCH(QString, area);
        QFETCH(bool, morto);
        Dias g;
        g.tripulante(kAna, "Co-Piloto", "Ponte de Comando [Navegação]", saude, stress, fadiga);
        // The profession is drawn first and the place second, both out of 7.
        g.sorteia({sorte(CoPiloto, 7), sorte(lugar, 7)});
        if (comida)
            g.vida().FalhaComida();
        else
            g.vida().FalhaAgua();
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), saudeDepois);
        QCOMPARE(g.inteiro("Contratados", kAna, "Stress"), stressDepois);
        QCOMPARE(g.inteiro("Contratados", kAna, "Fadiga"), fadigaDepois);
        QCOMPARE(g.texto("Contratados", kAna, "Area"), area);
        QCOMPARE(g.texto("Contratados", kAna, "StatusB"), morto ? QStringLiteral("Morto") : QStringLiteral("Activo"));
        // A pool row of this name may exist only after a death, as the member was added to the
        // crew alone.
        QCOMPARE(g.existe("Disponiveis", kAna), morto);
        QCOMPARE(comida ? g.vars.SorteioFalhaComida : g.vars.SorteioFalhaAgua, double(CoPiloto));
    }

    // Both draws come before the lookup: a profession nobody holds still uses up the place.
    void nobodyOfTheDrawnProfessionChangesNothing() {
        Dias g;
        g.tripulante(kAna, "Piloto", "Ponte de Comando [Navegação]", 50);
        const int antes = g.random.draws;
        // The thirst uses the first two numbers and the ageing the third. If the place were not
        // drawn when nobody is found, the ageing would get the 2, which is Medicina, and the pilot
        // would stay at 50.
        g.sorteia({sorte(Cientista, 7), sorte(2, 7), sorte(Piloto, 7)});
        g.vida().FalhaAgua();
        QCOMPARE(g.random.draws - antes, 2);
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 50);
        g.vida().TempoDecSaude();  // the third number: the pilot
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 49);
    }

    // A member hired from the station keeps its pool row; the dead are registered on it.
    void deathOfAHireMarksItsPoolRowAndNoOther() {
        Dias g;
        const QString karim = QStringLiteral("Karim Haddad");
        // The pool row is given its own area and picture, so that any overwriting by the death
        // step shows.
        g.grava("Disponiveis", karim, {{"StatusA", "Contratado"}, {"Area", "a Bordo"}, {"Foto", fotoPng(Qt::blue)}});
        g.tripulante(karim, "Eng. Naval", "Reparação Modulos", -2);
        // The rows are counted before the death, so an equal count afterwards proves that the
        // existing row was used and none was added.
        const int linhas = g.conta("Disponiveis");
        g.sorteia({sorte(EngNaval, 7)});
        g.vida().TempoDecSaude();
        QCOMPARE(g.texto("Contratados", karim, "StatusB"), QStringLiteral("Morto"));
        QCOMPARE(g.inteiro("Contratados", karim, "Saude"), -2);
        QCOMPARE(g.texto("Disponiveis", karim, "StatusA"), QStringLiteral("Falecido"));
        // Only StatusA changes on an existing row. The morgue area and the common picture belong
        // to new records.
        QCOMPARE(g.texto("Disponiveis", karim, "Area"), QStringLiteral("a Bordo"));
        QCOMPARE(g.campo("Disponiveis", karim, "Foto").toByteArray(), fotoPng(Qt::blue));
        QCOMPARE(g.conta("Disponiveis"), linhas);

        // the body drawn again: registered again on the same row
        g.grava("Disponiveis", karim, {{"StatusA", "Contratado"}});
        // Health stays at -2, so the next draw goes straight to the death step again.
        g.grava("Contratados", karim, {{"StatusB", "Activo"}});
        g.sorteia({sorte(EngNaval, 7), sorte(6, 7)});
        g.vida().FalhaComida();
        QCOMPARE(g.texto("Contratados", karim, "StatusB"), QStringLiteral("Morto"));
        QCOMPARE(g.texto("Disponiveis", karim, "StatusA"), QStringLiteral("Falecido"));
        QCOMPARE(g.conta("Disponiveis"), linhas);
    }

    // Only the first of a profession is ever reached: the body keeps shielding the second.
    void theFirstOfAProfessionShieldsTheOthers() {
        Dias g;
        g.tripulante(kAna, "Piloto", "Ponte de Comando [Navegação]", 1);
        g.tripulante(QStringLiteral("Bruno Sa"), "Piloto", "Quartos [Descanso]", 80);
        // The first round takes the health from 1 to 0, the second brings death, and the last two
        // fall on the body. The second pilot would lose health if the search skipped the dead.
        for (int i = 0; i < 4; ++i) {
            g.sorteia({sorte(Piloto, 7)});
            g.vida().TempoDecSaude();
        }
        QCOMPARE(g.texto("Contratados", kAna, "StatusB"), QStringLiteral("Morto"));
        QCOMPARE(g.inteiro("Contratados", QStringLiteral("Bruno Sa"), "Saude"), 80);
        QCOMPARE(g.texto("Disponiveis", kAna, "StatusA"), QStringLiteral("Falecido"));
        // The repeated deaths add no further rows, because the first one created the row that the
        // later ones find by name.
        QCOMPARE(g.conta("Disponiveis"), 33);  // the new game's pool and one morgue record
    }

    // Column k is the range of the routine's profession draw: 7 for the dust and the solar wind,
    // 11 for the asteroid. It has to match, as the draw is queued with that range. The last three
    // columns are the health lost and the stress and fatigue gained.
    void hazards_data() {
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("prof");
        QTest::addColumn<QString>("profissao");
        QTest::addColumn<int>("perda");
        QTest::addColumn<int>("stress");
        QTest::addColumn<int>("fadiga");
        QTest::newRow("dust") << "RetiraSaudePC" << 7 << int(Comandante) << "Comandante" << 2 << 3 << 1;
        QTest::newRow("solar wind") << "RetiraSaudeVS" << 7 << int(EngSistemas) << "Eng. Sistemas" << 1 << 1 << 1;
        QTest::newRow("asteroid") << "RetiraSaudeMet" << 11 << int(Medicina) << "Medicina" << 5 << 4 << 3;
        // only the heavy blows reach the four last professions
        QTest::newRow("asteroid, the chemist")
            << "RetiraSaudeMet" << 11 << int(EngQuimico) << "Eng. Quimico" << 5 << 4 << 3;
        QTest::newRow("asteroid, the astrophysicist")
            << "RetiraSaudeMet" << 11 << int(AstroFisica) << "AstroFisica" << 5 << 4 << 3;
    }
    void hazards() {
        QFETCH(QString, rotina);
        QFETCH(int, k);
        QFETCH(int, prof);
        QFETCH(QString, profissao);
        QFETCH(int, perda);
        QFETCH(int, stress);
        QFETCH(int, fadiga);
        Dias g;
        // The search takes the first member of a profession, so the dust row prepares the
        // commander already aboard and does not add a second one.
        const QString quem = profissao == QStringLiteral("Comandante") ? vida_test::kComandante : kAna;
        if (quem == kAna)
            g.tripulante(kAna, profissao, "Laboratorio", 1, 10, 100);
        else
            g.comandante({{"Saude", 1}, {"Stress", 10}, {"Fadiga", 100}});
        // One number is queued for each hit, so the lambda can be called again and reach the same
        // member.
        auto hit = [&] {
            g.sorteia({sorte(prof, k)});
            CrewLife& v = g.vida();
            if (rotina == "RetiraSaudePC")
                v.RetiraSaudePC();
            else if (rotina == "RetiraSaudeVS")
                v.RetiraSaudeVS();
            else
                v.RetiraSaudeMet();
        };
        hit();  // a hit to 0 or below does not kill
        // Starting from 1, the dust leaves -1, the solar wind 0 and the asteroid -4, so the rows
        // cover both a hit to exactly 0 and hits below it.
        QCOMPARE(g.inteiro("Contratados", quem, "Saude"), 1 - perda);
        QCOMPARE(g.inteiro("Contratados", quem, "Stress"), 10 + stress);
        QCOMPARE(g.inteiro("Contratados", quem, "Fadiga"), 100 + fadiga);
        QCOMPARE(g.texto("Contratados", quem, "StatusB"), QStringLiteral("Activo"));
        QCOMPARE(g.texto("Contratados", quem, "Area"),
                 quem == kAna ? QStringLiteral("Laboratorio") : QStringLiteral("Ponte Comando"));
        hit();  // the next one does; fatigue is past 100 but stress is not, so both still rise
        QCOMPARE(g.texto("Contratados", quem, "StatusB"), QStringLiteral("Morto"));
        // The second hit causes the death and takes no more health, so the value is still that of
        // the first, while stress has risen twice: for the asteroid, 10 to 18.
        QCOMPARE(g.inteiro("Contratados", quem, "Saude"), 1 - perda);
        QCOMPARE(g.inteiro("Contratados", quem, "Stress"), 10 + 2 * stress);
        QCOMPARE(g.texto("Disponiveis", quem, "StatusA"), QStringLiteral("Falecido"));
    }

    // With both at 101 the asteroid takes 5 health, 50 to 45, and adds nothing. Fatigue is then
    // set to 100, which is not past the limit, so the dust takes 2 and raises both: stress by 3 to
    // 104, fatigue by 1 to 101.
    void hazardsSpareOnlyWhoIsPast100InBoth() {
        Dias g;
        g.tripulante(kAna, "Piloto", "Ponte de Comando [Navegação]", 50, 101, 101);
        g.sorteia({sorte(Piloto, 11)});
        g.vida().RetiraSaudeMet();
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 45);
        QCOMPARE(g.inteiro("Contratados", kAna, "Stress"), 101);
        QCOMPARE(g.inteiro("Contratados", kAna, "Fadiga"), 101);
        g.grava("Contratados", kAna, {{"Fadiga", 100}});
        g.sorteia({sorte(Piloto, 7)});
        g.vida().RetiraSaudePC();
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 43);
        QCOMPARE(g.inteiro("Contratados", kAna, "Stress"), 104);
        QCOMPARE(g.inteiro("Contratados", kAna, "Fadiga"), 101);
    }

    // The sun: three draws, three hits; the same member can take all three.
    void aTripToTheSunHitsThreeTimes() {
        Dias g;
        g.tripulante(kAna, "Cientista", "Laboratorio", 20, 10, 10);
        // The ranges follow the order of the calls: the asteroid draws out of 11, the dust and the
        // solar wind out of 7.
        g.sorteia({sorte(Cientista, 11), sorte(Cientista, 7), sorte(Cientista, 7)});
        g.vida().RetiraSaudeMet();
        g.vida().RetiraSaudePC();
        g.vida().RetiraSaudeVS();
        // The losses add up: 20 - 5 - 2 - 1 is 12 for health, 10 + 4 + 3 + 1 is 18 for stress and
        // 10 + 3 + 1 + 1 is 15 for fatigue.
        QCOMPARE(g.inteiro("Contratados", kAna, "Saude"), 12);
        QCOMPARE(g.inteiro("Contratados", kAna, "Stress"), 18);
        QCOMPARE(g.inteiro("Contratados", kAna, "Fadiga"), 15);
    }

    // One routine's writes are all or nothing: a morgue record that cannot be written leaves
    // the member as it was, and the next draw tries again.
    void aFailedMorgueRecordUndoesTheDeath() {
        Dias g;
        g.tripulante(kAna, "Piloto", "Ponte de Comando [Navegação]", 0, 10, 10);
        // The pilot has no pool row, so the death needs an insert there, and this trigger makes
        // that insert fail. Updates of the crew table still work, so they have to be undone by the
        // routine itself.
        QVERIFY(
            g.d().exec("CREATE TEMP TRIGGER disco_cheio BEFORE INSERT ON main.\"Disponiveis\" "
                       "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
        g.sorteia({sorte(Piloto, 7), sorte(1, 7)});
        g.vida().FalhaComida();
        QCOMPARE(g.texto("Contratados", kAna, "StatusB"), QStringLiteral("Activo"));
        // The ordinary rise in stress is undone along with the death, because both belong to the
        // same routine.
        QCOMPARE(g.inteiro("Contratados", kAna, "Stress"), 10);
        QVERIFY(!g.existe("Disponiveis", kAna));

        QVERIFY(g.d().exec("DROP TRIGGER temp.disco_cheio"));
        // The failed run used up its two numbers, so the repeat needs two new ones.
        g.sorteia({sorte(Piloto, 7), sorte(1, 7)});
        g.vida().FalhaComida();
        QCOMPARE(g.texto("Contratados", kAna, "StatusB"), QStringLiteral("Morto"));
        // 11, not 12: the rise from the failed run was not kept anywhere.
        QCOMPARE(g.inteiro("Contratados", kAna, "Stress"), 11);
        QCOMPARE(g.texto("Disponiveis", kAna, "StatusA"), QStringLiteral("Falecido"));
    }
};

QTEST_MAIN(TestSaude)
#include "test_saude.moc"
