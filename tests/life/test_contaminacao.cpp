// Radioactivity aboard: each contaminated day one member of ten professions loses health in a
// contaminated area, and one whose health is gone dies; a chemical engineer at decontamination
// or the "DES" artefact ends it.
#include "CrewLifeKit.h"
#include <QtTest>

using vida_test::Membro;
using vida_test::Vida;

namespace {

// The whole text counts, capitals included: the row "one letter off" differs from it by a single
// small d.
const QString kPosto = QStringLiteral("Areas Contaminadas [Descontaminação]");

}  // namespace

class TestContaminacao : public QObject {
    Q_OBJECT
private slots:
    void eachDrawStrikesItsProfessionInItsArea_data();
    void eachDrawStrikesItsProfessionInItsArea();
    void aMemberWithoutHealthDiesInTheArea();
    void aBodyDrawnAgainIsRegisteredAgainWhereItLies();
    void nobodyOfTheProfessionAboard();
    void theFirstChemicalEngineerAtHisPostDecontaminates_data();
    void theFirstChemicalEngineerAtHisPostDecontaminates();
    void theArtefactLabelDecontaminatesOnce();
};

// A row's position in the table is its draw: 1 strikes the Eng. Sistemas, 5 the Piloto, 10 the
// Bacteriologista. Moving a line changes what the test expects, and the tests below that prepare
// draws 5, 7 and 8 rely on the same order.
void TestContaminacao::eachDrawStrikesItsProfessionInItsArea_data() {
    QTest::addColumn<int>("sorteio");
    QTest::addColumn<QString>("profissao");
    QTest::addColumn<QString>("area");
    const char* const linhas[][2] = {
        {"Eng. Sistemas", "SRM - Area contaminada [Radiactividade]"},
        {"Medicina", "B.Médico - Area contaminada [Radiactividade]"},
        {"Cientista", "Laboratório - Area contaminada [Radiactividade]"},
        {"Co-Piloto", "Quartos - Area contaminada [Radiactividade]"},
        {"Piloto", "CPU2 - Area contaminada [Radiactividade]"},
        {"Eng. Naval", "CPU1 - Area contaminada [Radiactividade]"},
        {"Comandante", "P.Comando - Area contaminada [Radiactividade]"},
        {"AstroFisica", "P.Comando - Area contaminada [Radiactividade]"},
        {"Eng. Sis. Comunicação", "CPU3 - Area contaminada [Radiactividade]"},
        {"Bacteriologista", "Laboratório - Area contaminada [Radiactividade]"},
    };
    // Raised before use, so the rows carry draws 1 to 10 and not 0 to 9.
    int n = 0;
    for (const auto& l : linhas) {
        ++n;
        QTest::addRow("%d %s", n, l[0]) << n << QString::fromUtf8(l[0]) << QString::fromUtf8(l[1]);
    }
}

// A member at 5 ends at -5 and lives on to the next strike.
void TestContaminacao::eachDrawStrikesItsProfessionInItsArea() {
    QFETCH(int, sorteio);
    QFETCH(QString, profissao);
    QFETCH(QString, area);
    Vida g;
    // After the name, profession and area come health, stress and fatigue. Stress and fatigue are
    // set to 30 to show that the strike takes health alone.
    g.junta({QStringLiteral("Alvo"), profissao, QStringLiteral("A Bordo"), 5, 30, 30});
    g.junta({QStringLiteral("Quimico"), QStringLiteral("Eng. Quimico"), QStringLiteral("A Bordo"), 5});
    g.sorteios({{sorteio, 10}});
    g.vida().AreaContaminada();
    // The strike must have used the prepared draw; otherwise the result below would not belong to
    // this row's profession.
    QVERIFY(g.sorteiosGastos());
    const vida_test::Linha a = g.membro(QStringLiteral("Alvo"));
    // 5 less 10 is -5, with no stop at 0. The member is still Activo because the health is judged
    // as it was before the strike, so death waits for the next one.
    QCOMPARE(a.n("Saude"), -5);
    QCOMPARE(a.s("Area"), area);
    QCOMPARE(a.s("StatusB"), QStringLiteral("Activo"));
    QCOMPARE(a.n("Stress"), 30);
    QCOMPARE(a.n("Fadiga"), 30);
    QCOMPARE(g.membro(QStringLiteral("Quimico")).n("Saude"), 5);  // row 11 is never drawn here
}

// The strike after the one above: the health is already -5 when the pilot is drawn, so this time
// the member dies and no more is taken.
void TestContaminacao::aMemberWithoutHealthDiesInTheArea() {
    Vida g;
    // Counted before the strike: Ana has no record in Disponiveis yet, so her death must add
    // exactly one.
    const int pool = g.linhas("Disponiveis");
    g.junta({QStringLiteral("Ana Piloto"), QStringLiteral("Piloto"), QStringLiteral("Ponte de Comando [Navegação]"), -5,
             40, 50});
    g.sorteios({{5, 10}});
    g.vida().AreaContaminada();
    const vida_test::Linha a = g.membro(QStringLiteral("Ana Piloto"));
    QCOMPARE(a.s("StatusB"), QStringLiteral("Morto"));
    // The member is first moved to the contaminated area of the profession, and the body stays
    // there; the morgue appears only in the Disponiveis record.
    QCOMPARE(a.s("Area"), QStringLiteral("CPU2 - Area contaminada [Radiactividade]"));
    // Still -5 and not -15. Stress and fatigue stay too, unlike the commander's row, which is
    // zeroed when his death ends the game.
    QCOMPARE(a.n("Saude"), -5);
    QCOMPARE(a.n("Stress"), 40);
    QCOMPARE(a.n("Fadiga"), 50);
    const vida_test::Linha m = g.disponivel(QStringLiteral("Ana Piloto"));
    QVERIFY(m.existe());
    QCOMPARE(m.s("StatusA"), QStringLiteral("Falecido"));
    QCOMPARE(m.s("Area"), QStringLiteral("ORX - Morgue"));
    // The new record does not carry the profession over: Piloto becomes Confidencial.
    QCOMPARE(m.s("Profissao"), QStringLiteral("Confidencial"));
    QCOMPARE(g.linhas("Disponiveis"), pool + 1);
}

// The body is not moved from where it lies to the new contaminated area; its morgue record is
// marked again, not doubled.
void TestContaminacao::aBodyDrawnAgainIsRegisteredAgainWhereItLies() {
    Vida g;
    Membro corpo{QStringLiteral("Corpo"), QStringLiteral("Comandante"), QStringLiteral("Camara Mortuaria"), 0};
    // Set apart because the initialiser above stops at the health.
    corpo.statusB = QStringLiteral("Morto");
    g.junta(corpo);
    // The record exists already, with a living member's values, so the pass has to find it by name
    // and change it.
    g.insert(QStringLiteral("Disponiveis"), {{QStringLiteral("Nome"), QStringLiteral("Corpo")},
                                             {QStringLiteral("StatusA"), QStringLiteral("Contratado")},
                                             {QStringLiteral("Area"), QStringLiteral("a Bordo")}});
    // Taken after the insert, so an equal count at the end means that no second record was added.
    const int pool = g.linhas("Disponiveis");
    g.sorteios({{7, 10}});
    g.vida().AreaContaminada();
    const vida_test::Linha a = g.membro(QStringLiteral("Corpo"));
    QCOMPARE(a.s("StatusB"), QStringLiteral("Morto"));
    QCOMPARE(a.s("Area"), QStringLiteral("Camara Mortuaria"));
    QCOMPARE(g.disponivel(QStringLiteral("Corpo")).s("StatusA"), QStringLiteral("Falecido"));
    // On a record that exists the status alone is rewritten. The area stays "a Bordo"; ORX -
    // Morgue is what a newly added record gets, as in the test before.
    QCOMPARE(g.disponivel(QStringLiteral("Corpo")).s("Area"), QStringLiteral("a Bordo"));
    QCOMPARE(g.linhas("Disponiveis"), pool);
}

// Draw 8 is the AstroFisica and the one member aboard is a Geologo. The draw is spent, nobody else
// is struck in his place, and there is no second draw.
void TestContaminacao::nobodyOfTheProfessionAboard() {
    Vida g;
    g.junta({QStringLiteral("Ana"), QStringLiteral("Geologo"), QStringLiteral("A Bordo"), 50});
    g.sorteios({{8, 10}});
    g.vida().AreaContaminada();
    QVERIFY(g.sorteiosGastos());
    QCOMPARE(g.membro(QStringLiteral("Ana")).n("Saude"), 50);
    QCOMPARE(g.membro(QStringLiteral("Ana")).s("Area"), QStringLiteral("A Bordo"));
}

// In each row a second, living engineer stands at the post. The rows expecting false therefore
// show that the search ends at the first engineer, even when he is elsewhere or dead.
void TestContaminacao::theFirstChemicalEngineerAtHisPostDecontaminates_data() {
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("estadoPrimeiro");
    QTest::addColumn<bool>("limpa");
    QTest::newRow("at the post") << kPosto << "Activo" << true;
    QTest::newRow("elsewhere, a second one at the post") << "A Bordo"
                                                         << "Activo" << false;
    QTest::newRow("one letter off") << "Areas Contaminadas [descontaminação]"
                                    << "Activo" << false;
    // died at his post (the daily pass leaves a body's post as it was)
    QTest::newRow("dead at the post") << kPosto << "Morto" << false;
}

void TestContaminacao::theFirstChemicalEngineerAtHisPostDecontaminates() {
    QFETCH(QString, primeiro);
    QFETCH(QString, estadoPrimeiro);
    QFETCH(bool, limpa);
    Vida g;
    Membro q{QStringLiteral("Bruno"), QStringLiteral("Eng. Quimico"), primeiro, 70};
    q.statusB = estadoPrimeiro;
    // Bruno must join before Segundo: the order of the rows decides who is the first engineer.
    g.junta(q);
    g.junta({QStringLiteral("Segundo"), QStringLiteral("Eng. Quimico"), kPosto, 70});
    g.f().TripulacaoContaminada = 1;
    g.vida().DescontaminaArea();
    // The flag is an int16_t and QCOMPARE wants the same type on both sides, hence the cast.
    QCOMPARE(g.f().TripulacaoContaminada, int16_t(limpa ? 0 : 1));
    // Decontaminating does not send the engineer away: he keeps his post, or whatever area he had.
    QCOMPARE(g.membro(QStringLiteral("Bruno")).s("Area"), primeiro);
}

// The label goes through its whole life: disabled it answers neither click nor hover, enabled it
// explains itself and clears the contamination, and the click disables it again, so one artefact
// serves once.
void TestContaminacao::theArtefactLabelDecontaminatesOnce() {
    Vida g;
    ui::Label* des = g.f().crewLife().LabelDescontamina;
    QVERIFY(des);
    QCOMPARE(des->Caption(), QStringLiteral("DES"));
    QVERIFY(!des->Enabled());
    g.f().TripulacaoContaminada = 1;
    des->click();  // disabled: nothing
    des->hover();
    QCOMPARE(g.f().TripulacaoContaminada, int16_t(1));
    QVERIFY(g.f().Legenda->Caption() != QStringLiteral("Descontamina area(s) com Radiactividade"));

    des->setEnabled(true);  // an artefact found on the way
    des->hover();
    QCOMPARE(g.f().Legenda->Caption(), QStringLiteral("Descontamina area(s) com Radiactividade"));
    des->click();
    QCOMPARE(g.f().TripulacaoContaminada, int16_t(0));
    QVERIFY(!des->Enabled());
    // SomActual holds the number of the sound, and tocou() asks whether it was really played; both
    // are checked, as one could change without the other.
    QCOMPARE(g.vars.SomActual, int16_t(20));
    QVERIFY(g.tocou(20));
}

QTEST_MAIN(TestContaminacao)
#include "test_contaminacao.moc"
