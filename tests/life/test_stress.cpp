// The daily crew pass by stress and the three rest posts: where each member spends the day
// and in what state, the dead marked, and what losing the systems engineer or a pilot costs.
#include "CrewLifeKit.h"
#include <QtTest>

using vida_test::Membro;
using vida_test::Vida;

namespace {

// Both are compared as whole strings with the Area column and are also written into it as a
// starting place, so brackets, spaces and accents must match the pass's own text exactly.
const QString kNavegacao = QStringLiteral("Ponte de Comando [Navegação]");
const QString kCPU1 = QStringLiteral("Control do CPU1");

// The drift of an unpiloted ship is read from whether this timer is enabled. Tests with no loss at
// the helm expect it off, so it also catches a pass that starts the drift for the wrong reason.
bool deriva(Vida& g) { return g.f().navigation().TimerMovNavDoida->Enabled(); }

}  // namespace

// Each test builds its own Vida, adds members with junta, runs NiveisVida (the pass by stress and
// death) or AntiStress (the rest posts), then reads the rows back by name. Nothing carries over
// from one test or data row to the next; only repeated calls inside one test stand for successive
// days.
class TestStress : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by the _data suffix, so the two names must change
    // together or QFETCH finds no columns.
    void stressBandsAtTheirEdges_data();
    void stressBandsAtTheirEdges();
    void burnoutOfTheSupervisedPosts_data();
    void burnoutOfTheSupervisedPosts();
    void theDeadAreMarkedAndGetNoBand_data();
    void theDeadAreMarkedAndGetNoBand();
    void aMarkedBodyIsNeverSentAnywhere();
    void theLaterDeathsMessageIsLeft();
    void theRestPosts();
    void twoInTheRoomsOnlyTheFirstRests();
    void aBodyAtARestPostIsPassedBy();
    void thePassMovesAResterOffBeforeTheRestPosts();
};

// Stress and fatigue go in; the other columns are the row expected after one pass. Bands are
// tested at both edges, so a comparison off by one shows up as a neighbouring band's place or
// status.
void TestStress::stressBandsAtTheirEdges_data() {
    QTest::addColumn<int>("stress");
    QTest::addColumn<int>("fadiga");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("statusA");
    QTest::addColumn<QString>("statusB");
    QTest::addColumn<int>("stressDepois");
    QTest::addColumn<int>("fadigaDepois");
    // Must stay equal to the post that stressBandsAtTheirEdges gives the member, or the rows
    // expecting no move would fail.
    const QString fica = QStringLiteral("Biblioteca");  // where the member was: unchanged
    // The bathroom rule starts above stress 40: even fatigue 90 moves nobody here.
    QTest::newRow("40, any fatigue: nothing") << 40 << 90 << fica << "Contratado"
                                              << "Activo" << 40 << 90;
    // Together with the next row this fixes the fatigue threshold: 19 does nothing, 20 sends the
    // member off.
    QTest::newRow("45, fatigue 19: nothing") << 45 << 19 << fica << "Contratado"
                                             << "Activo" << 45 << 19;
    // The bathroom takes 5 off the stress, 45 to 40, and leaves the fatigue that sent him there as
    // it was.
    QTest::newRow("45, fatigue 20: bathroom") << 45 << 20 << "Banheiro - Higiene pessoal"
                                              << "Activo[+]"
                                              << "Disponivel" << 40 << 20;
    QTest::newRow("41, fatigue 20: bathroom") << 41 << 20 << "Banheiro - Higiene pessoal"
                                              << "Activo[+]"
                                              << "Disponivel" << 36 << 20;
    // Fatigue 30 would be enough for the bathroom, so this row and those up to stress 80 also show
    // that between 46 and 80 the place depends on stress alone. The gym changes place and status
    // but neither level.
    QTest::newRow("46 gym") << 46 << 30 << "Ginásio - Exercicio pessoal"
                            << "Activo[+]"
                            << "Disponivel" << 46 << 30;
    QTest::newRow("50 gym") << 50 << 30 << "Ginásio - Exercicio pessoal"
                            << "Activo[+]"
                            << "Disponivel" << 50 << 30;
    QTest::newRow("51 corridor 3") << 51 << 30 << "Corredores - Junto á area 3"
                                   << "Activo[+]"
                                   << "Disponivel" << 51 << 30;
    QTest::newRow("55 corridor 3") << 55 << 30 << "Corredores - Junto á area 3"
                                   << "Activo[+]"
                                   << "Disponivel" << 55 << 30;
    // From here StatusB turns to Fatigado. The common room takes 2 off the fatigue, 30 to 28, and
    // nothing off the stress.
    QTest::newRow("56 common room") << 56 << 30 << "Sala de Convivio"
                                    << "Activo[+]"
                                    << "Fatigado" << 56 << 28;
    // The 2 is taken off whatever is left: fatigue 1 is expected to become -1, not 0.
    QTest::newRow("60 common room, fatigue 1") << 60 << 1 << "Sala de Convivio"
                                               << "Activo[+]"
                                               << "Fatigado" << 60 << -1;
    // StatusA drops to Activo[-] at 61 while StatusB is still Fatigado: the two columns do not
    // change at the same edges.
    QTest::newRow("61 corridor 4") << 61 << 30 << "Corredores - Junto á area 4"
                                   << "Activo[-]"
                                   << "Fatigado" << 61 << 30;
    QTest::newRow("65 corridor 4") << 65 << 30 << "Corredores - Junto á area 4"
                                   << "Activo[-]"
                                   << "Fatigado" << 65 << 30;
    // Here it is StatusB that moves on, to Esgotado, with StatusA as in the band below.
    QTest::newRow("66 talking") << 66 << 30 << "Corredores - conversando"
                                << "Activo[-]"
                                << "Esgotado" << 66 << 30;
    QTest::newRow("70 talking") << 70 << 30 << "Corredores - conversando"
                                << "Activo[-]"
                                << "Esgotado" << 70 << 30;
    // The last band is the only one that makes the member Indisponivel; like the common room it
    // takes 2 off the fatigue.
    QTest::newRow("71 rest room") << 71 << 30 << "Sala-Repouso/Refeitorio"
                                  << "Indisponivel"
                                  << "Esgotado" << 71 << 28;
    QTest::newRow("80 rest room") << 80 << 30 << "Sala-Repouso/Refeitorio"
                                  << "Indisponivel"
                                  << "Esgotado" << 80 << 28;
    // Above 80 there is no band, and the bathroom rule applies again with the same fatigue
    // threshold: 81 becomes 76.
    QTest::newRow("81, fatigue 20: bathroom") << 81 << 20 << "Banheiro - Higiene pessoal"
                                              << "Activo[+]"
                                              << "Disponivel" << 76 << 20;
    // Neither tired enough for the bathroom nor at a supervised post, so he stays put. The same
    // stress at the systems post is a burnout, as the next table shows.
    QTest::newRow("81, fatigue 19: nothing") << 81 << 19 << fica << "Contratado"
                                             << "Activo" << 81 << 19;
}

void TestStress::stressBandsAtTheirEdges() {
    QFETCH(int, stress);
    QFETCH(int, fadiga);
    QFETCH(QString, area);
    QFETCH(QString, statusA);
    QFETCH(QString, statusB);
    QFETCH(int, stressDepois);
    QFETCH(int, fadigaDepois);
    Vida g;
    // The values after the post are health, stress and fatigue. A geologist in the library
    // supervises nothing, so energy and drift must come out unchanged whatever the band.
    g.junta({QStringLiteral("Ana"), QStringLiteral("Geologo"), QStringLiteral("Biblioteca"), 70, stress, fadiga});
    const double energia = g.vars.NivelEnergia;
    g.vida().NiveisVida();
    const vida_test::Linha a = g.membro(QStringLiteral("Ana"));
    QCOMPARE(a.s("Area"), area);
    QCOMPARE(a.s("StatusA"), statusA);
    QCOMPARE(a.s("StatusB"), statusB);
    QCOMPARE(a.n("Stress"), stressDepois);
    QCOMPARE(a.n("Fadiga"), fadigaDepois);
    QCOMPARE(a.n("Saude"), 70);
    QCOMPARE(g.vars.NivelEnergia, energia);
    QVERIFY(!deriva(g));
}

// semPainel means the warning panel is hidden by the pass; semNavegacao means 5 energy lost and
// the ship adrift. A burnout at the systems post costs the first, one at navigation the second.
void TestStress::burnoutOfTheSupervisedPosts_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("stress");
    QTest::addColumn<int>("fadiga");
    QTest::addColumn<QString>("mensagem");  // empty: no burnout
    QTest::addColumn<bool>("semPainel");
    QTest::addColumn<bool>("semNavegacao");
    // Fatigue 10 is under the bathroom's 20, so nothing takes him off the post before the burnout
    // is looked at.
    QTest::newRow("systems post at 81") << kCPU1 << 81 << 10
                                        << "O Eng. Sistemas: Rui Está com um esgotamento - Sistema sem supervisão."
                                        << true << false;
    QTest::newRow("navigation at 95") << kNavegacao << 95 << 0
                                      << "O Piloto: Rui Está com um esgotamento - Navegação sem supervisão." << false
                                      << true;
    // The bathroom wins over the burnout: with fatigue 20 he leaves the post, and there is no
    // message, energy loss or drift.
    QTest::newRow("navigation at 81, tired: the bathroom first")
        << kNavegacao << 81 << 20 << QString() << false << false;
    // Being moved off the helm by a band is not a loss of navigation: energy stays at 60 and the
    // drift stays off.
    QTest::newRow("navigation at 62: a band, the post left") << kNavegacao << 62 << 0 << QString() << false << false;
    QTest::newRow("navigation at 75: a band, the post left") << kNavegacao << 75 << 0 << QString() << false << false;
}

// The burnt-out member himself is left as he is.
void TestStress::burnoutOfTheSupervisedPosts() {
    QFETCH(QString, area);
    QFETCH(int, stress);
    QFETCH(int, fadiga);
    QFETCH(QString, mensagem);
    QFETCH(bool, semPainel);
    QFETCH(bool, semNavegacao);
    Vida g;
    // The profession is Piloto in every row, even at the systems post, where the message still
    // says Eng. Sistemas: a burnout is judged by the post held, not by the trade.
    g.junta({QStringLiteral("Rui"), QStringLiteral("Piloto"), area, 70, stress, fadiga});
    g.vars.NivelEnergia = 60;
    // Shown beforehand so that finding it hidden afterwards can only be the work of the pass.
    g.f().PanelAvisoRuptura->setVisible(true);
    const QString antes = g.f().MsgStatus->Caption();
    g.vida().NiveisVida();
    QCOMPARE(g.f().MsgStatus->Caption(), mensagem.isEmpty() ? antes : mensagem);
    QCOMPARE(g.f().PanelAvisoRuptura->Visible(), !semPainel);
    QCOMPARE(g.vars.NivelEnergia, semNavegacao ? 55.0 : 60.0);
    QCOMPARE(deriva(g), semNavegacao);
    const vida_test::Linha r = g.membro(QStringLiteral("Rui"));
    if (!mensagem.isEmpty()) {
        QCOMPARE(r.s("Area"), area);
        QCOMPARE(r.n("Stress"), stress);
        QCOMPARE(r.s("StatusB"), QStringLiteral("Activo"));
    } else {
        QVERIFY(r.s("Area") != area);
    }
}

// Death is judged by profession, not by post: every member starts in the library, yet the engineer
// costs the panel and either pilot the navigation. The commander is marked dead too, but keeps his
// place and StatusA and leaves no message.
void TestStress::theDeadAreMarkedAndGetNoBand_data() {
    QTest::addColumn<QString>("profissao");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("statusA");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("semPainel");
    QTest::addColumn<bool>("semNavegacao");
    QTest::newRow("systems engineer")
        << "Eng. Sistemas"
        << "Camara Mortuaria"
        << "Indisponivel"
        << "O Eng. Sistemas: Rui Faleceu - Sistema da Nave sem supervisão. É necessário entregar o corpo para a ORX "
           "proceder aos devidos procedimentos ! "
        << true << false;
    QTest::newRow("pilot") << "Piloto"
                           << "Camara Mortuaria"
                           << "Indisponivel"
                           << "O Piloto: Rui Faleceu - Nave descontrolada - situação critica. Deve entregar o corpo "
                              "para a ORX efectuar as devidas serimonias."
                           << false << true;
    QTest::newRow("co-pilot") << "Co-Piloto"
                              << "Camara Mortuaria"
                              << "Indisponivel"
                              << "O Piloto: Rui Faleceu - Nave descontrolada - situação critica. Deve entregar o "
                                 "corpo para a ORX efectuar as devidas serimonias."
                              << false << true;
    QTest::newRow("commander keeps his post") << "Comandante"
                                              << "Biblioteca"
                                              << "Contratado" << QString() << false << false;
}

// Stress 75 would give a band: a dead row gets none.
void TestStress::theDeadAreMarkedAndGetNoBand() {
    QFETCH(QString, profissao);
    QFETCH(QString, area);
    QFETCH(QString, statusA);
    QFETCH(QString, mensagem);
    QFETCH(bool, semPainel);
    QFETCH(bool, semNavegacao);
    Vida g;
    // Health below zero counts as dead and is written back as 0, along with stress and fatigue.
    g.junta({QStringLiteral("Rui"), profissao, QStringLiteral("Biblioteca"), -3, 75, 40});
    g.vars.NivelEnergia = 60;
    g.f().PanelAvisoRuptura->setVisible(true);
    const QString antes = g.f().MsgStatus->Caption();
    for (int dia = 0; dia < 2; ++dia) {  // repeated every day while the body is aboard
        g.vida().NiveisVida();
        const vida_test::Linha r = g.membro(QStringLiteral("Rui"));
        QCOMPARE(r.s("StatusB"), QStringLiteral("Morto"));
        QCOMPARE(r.s("Area"), area);
        QCOMPARE(r.s("StatusA"), statusA);
        QCOMPARE(r.n("Saude"), 0);
        QCOMPARE(r.n("Stress"), 0);
        QCOMPARE(r.n("Fadiga"), 0);
        QCOMPARE(g.f().MsgStatus->Caption(), mensagem.isEmpty() ? antes : mensagem);
        QCOMPARE(g.f().PanelAvisoRuptura->Visible(), !semPainel);
        // The loss is charged on each pass: 55 after the first day, 50 after the second.
        QCOMPARE(g.vars.NivelEnergia, semNavegacao ? 60.0 - 5 * (dia + 1) : 60.0);
        QCOMPARE(deriva(g), semNavegacao);
    }
}

// Something raised a body's health (an artefact, say): it stays dead, and is not sent to the
// rest room by its stress.
void TestStress::aMarkedBodyIsNeverSentAnywhere() {
    Vida g;
    // Health 40 and stress 75 are those of a living member bound for the rest room; only the Morto
    // mark below says otherwise. The pass must go by that mark and put the health back to 0.
    Membro corpo{QStringLiteral("Corpo"), QStringLiteral("Geologo"), QStringLiteral("Biblioteca"), 40, 75, 30};
    corpo.statusB = QStringLiteral("Morto");
    g.junta(corpo);
    g.vida().NiveisVida();
    const vida_test::Linha c = g.membro(QStringLiteral("Corpo"));
    QCOMPARE(c.s("StatusB"), QStringLiteral("Morto"));
    QCOMPARE(c.s("Area"), QStringLiteral("Biblioteca"));
    QCOMPARE(c.n("Saude"), 0);
}

void TestStress::theLaterDeathsMessageIsLeft() {
    Vida g;
    // Health exactly 0 is already death. Rows are visited in the order they are added, so the
    // engineer's message overwrites the pilot's, while both losses stand: panel hidden and ship
    // adrift. The living member comes last to show that the pass goes on beyond the dead.
    g.junta({QStringLiteral("Piloto Morto"), QStringLiteral("Piloto"), kNavegacao, 0});
    g.junta({QStringLiteral("Eng Morto"), QStringLiteral("Eng. Sistemas"), kCPU1, 0});
    g.junta({QStringLiteral("Vivo"), QStringLiteral("Geologo"), QStringLiteral("Biblioteca"), 80, 52});
    g.vida().NiveisVida();
    QVERIFY(g.f().MsgStatus->Caption().startsWith(QStringLiteral("O Eng. Sistemas: Eng Morto Faleceu")));
    QVERIFY(!g.f().PanelAvisoRuptura->Visible());
    QVERIFY(deriva(g));
    QCOMPARE(g.membro(QStringLiteral("Vivo")).s("Area"), QStringLiteral("Corredores - Junto á area 3"));
    // the view is back on the first row
    QCOMPARE(g.f().SaudeTripulantes.getText("Nome"), QStringLiteral("Piloto Morto"));
}

// Each post works differently: the rooms take 2 stress a day, the nature module clears the stress
// at once and keeps the fatigue, the recreation module adds 2 health and clears the fatigue but
// keeps the stress. AntiStress runs alone here, since the stress pass would send Natureza, at
// stress 44 and fatigue 50, to the bathroom first.
void TestStress::theRestPosts() {
    Vida g;
    g.junta({QStringLiteral("Quarto"), QStringLiteral("Geologo"), QStringLiteral("Quartos [Descanso]"), 70, 10, 50});
    g.junta({QStringLiteral("Natureza"), QStringLiteral("Piloto"), QStringLiteral("A descontrair no [Mod.Natureza]"),
             70, 44, 50});
    g.junta({QStringLiteral("Lazer"), QStringLiteral("Medicina"), QStringLiteral("em lazer no [Mod. Recreativo]"), 99,
             30, 50});
    g.vida().AntiStress();
    const vida_test::Linha q = g.membro(QStringLiteral("Quarto"));
    QCOMPARE(q.n("Stress"), 8);
    QCOMPARE(q.s("Area"), QStringLiteral("Quartos [Descanso]"));
    const vida_test::Linha n = g.membro(QStringLiteral("Natureza"));
    QCOMPARE(n.s("Area"), QStringLiteral("Mod. Natureza - [Tripulante Restabelecido]"));
    QCOMPARE(n.n("Stress"), 0);
    QCOMPARE(n.n("Fadiga"), 50);
    const vida_test::Linha l = g.membro(QStringLiteral("Lazer"));
    QCOMPARE(l.s("Area"), QStringLiteral("Mod. Recreativo - [Tripulante Restabelecido]"));
    // The 2 is added with no stop at 100: 99 becomes 101.
    QCOMPARE(l.n("Saude"), 101);
    QCOMPARE(l.n("Fadiga"), 0);
    QCOMPARE(l.n("Stress"), 30);

    // the rooms take 2 a day until the stress is gone; then the member leaves restored
    for (int dia = 0; dia < 3; ++dia) g.vida().AntiStress();
    QCOMPARE(g.membro(QStringLiteral("Quarto")).n("Stress"), 2);
    g.vida().AntiStress();
    QCOMPARE(g.membro(QStringLiteral("Quarto")).s("Area"), QStringLiteral("Quartos - [Tripulante Restabelecido]"));
    QCOMPARE(g.membro(QStringLiteral("Quarto")).n("Stress"), 0);
    g.vida().AntiStress();  // restored once: he is no longer at the post
    QCOMPARE(g.membro(QStringLiteral("Quarto")).n("Stress"), 0);
    // Five more calls have run since the first, yet the health is still 101: the restored Area no
    // longer matches the post, so the gain comes once.
    QCOMPARE(g.membro(QStringLiteral("Lazer")).n("Saude"), 101);
}

void TestStress::twoInTheRoomsOnlyTheFirstRests() {
    Vida g;
    // Stress 1 ends at 0, not -1. The order of the two matters, since one call serves only the
    // first member found in the rooms; the second gets his turn once the first one's Area has
    // changed.
    g.junta({QStringLiteral("Primeiro"), QStringLiteral("Geologo"), QStringLiteral("Quartos [Descanso]"), 70, 1});
    g.junta({QStringLiteral("Segundo"), QStringLiteral("Piloto"), QStringLiteral("Quartos [Descanso]"), 70, 30});
    g.vida().AntiStress();
    QCOMPARE(g.membro(QStringLiteral("Primeiro")).n("Stress"), 0);
    QCOMPARE(g.membro(QStringLiteral("Primeiro")).s("Area"), QStringLiteral("Quartos - [Tripulante Restabelecido]"));
    QCOMPARE(g.membro(QStringLiteral("Segundo")).n("Stress"), 30);
    g.vida().AntiStress();  // his turn the next day
    QCOMPARE(g.membro(QStringLiteral("Segundo")).n("Stress"), 28);
}

// The dead are neither rested nor healed, and do not keep the living behind them from it.
void TestStress::aBodyAtARestPostIsPassedBy() {
    Vida g;
    Membro corpo{
        QStringLiteral("Corpo"), QStringLiteral("Geologo"), QStringLiteral("em lazer no [Mod. Recreativo]"), 0, 0, 0};
    // The body is added first on purpose: if the search stopped at it, the living member behind
    // would stay at health 60.
    corpo.statusB = QStringLiteral("Morto");
    g.junta(corpo);
    g.junta({QStringLiteral("Vivo"), QStringLiteral("Piloto"), QStringLiteral("em lazer no [Mod. Recreativo]"), 60, 30,
             40});
    g.vida().AntiStress();
    const vida_test::Linha c = g.membro(QStringLiteral("Corpo"));
    QCOMPARE(c.n("Saude"), 0);
    QCOMPARE(c.s("Area"), QStringLiteral("em lazer no [Mod. Recreativo]"));
    const vida_test::Linha v = g.membro(QStringLiteral("Vivo"));
    QCOMPARE(v.n("Saude"), 62);
    QCOMPARE(v.s("Area"), QStringLiteral("Mod. Recreativo - [Tripulante Restabelecido]"));
}

// The day runs the pass first: a member sent to the rooms with stress 60 is in the common
// room by the time the rest posts are looked at.
void TestStress::thePassMovesAResterOffBeforeTheRestPosts() {
    Vida g;
    g.junta({QStringLiteral("Tenso"), QStringLiteral("Geologo"), QStringLiteral("Quartos [Descanso]"), 70, 60, 30});
    g.junta({QStringLiteral("Calmo"), QStringLiteral("Piloto"), QStringLiteral("Quartos [Descanso]"), 70, 20, 30});
    // The order of the two calls decides the result. With the rest posts first, Tenso, the first
    // in the rooms, would drop to 58 and Calmo would stay at 20; this way Tenso has already left,
    // so the day's rest goes to Calmo, 20 to 18.
    g.vida().NiveisVida();
    g.vida().AntiStress();
    QCOMPARE(g.membro(QStringLiteral("Tenso")).s("Area"), QStringLiteral("Sala de Convivio"));
    QCOMPARE(g.membro(QStringLiteral("Tenso")).n("Stress"), 60);
    QCOMPARE(g.membro(QStringLiteral("Calmo")).n("Stress"), 18);
}

// The test class is declared in this source file, so its moc output has to be included here as
// well for the slots to link.
QTEST_MAIN(TestStress)
#include "test_stress.moc"
