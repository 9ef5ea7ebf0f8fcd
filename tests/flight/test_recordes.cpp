// The records table at the satellite: a new record takes the place it beats and the records
// under it move down one place; equal scores and empty scores are never beaten; the records
// window opens whatever happened; then the satellite message and its label.
#include "EconomiaKit.h"
#include <QtTest>

using economia_test::Jogo;
using economia_test::kComandante;

namespace {

// Fills three record places with known holders, gives the commander a score and runs the contact
// with the satellite. ActivaRecordes adds knowledge and experience and tries the places from the
// first down; the tests then read the table back and check the message, the sound and the records
// window. FimMissaoSat comes after it and overwrites the status message. The strings here are the
// keys of the rows, from best to third, and both the filling and the reading go through them in
// this order.
const char* const kLugares[] = {"1ª Posição", "2ª Posição", "3ª Posição"};

struct Recordes : Jogo<> {
    // Each place: a holder's name and score (a negative score leaves the score empty).
    void poe(const std::vector<std::pair<QString, int>>& lugares) {
        // The index also picks the key from kLugares, so at most three places may be passed.
        for (size_t i = 0; i < lugares.size(); ++i) {
            const auto& [nome, pontos] = lugares[i];
            // Age and money depend on the place (30 and 1000, 31 and 2000, 32 and 3000), so a row
            // that has moved can be traced to its first holder. The score is split so that odd
            // values lose nothing: 151 becomes 75 + 76.
            grava("Recordes", QString::fromUtf8(kLugares[i]),
                  {{"Nome", nome}, {"Idade", 30 + int(i)}, {"Conhecimentos", pontos < 0 ? 0 : pontos / 2},
                   {"Experiencia", pontos < 0 ? 0 : pontos - pontos / 2}, {"Verba", 1000 * int(i + 1)},
                   {"TotPontos", pontos < 0 ? QVariant() : QVariant(pontos)}});
        }
    }
    QStringList nomes() {
        QStringList l;
        for (const char* k : kLugares) l << texto("Recordes", QString::fromUtf8(k), "Nome");
        return l;
    }
    // Scores are read as text so that an empty one comes back as "" and is not mistaken for 0.
    QStringList pontos() {
        QStringList l;
        for (const char* k : kLugares) l << texto("Recordes", QString::fromUtf8(k), "TotPontos");
        return l;
    }
};

}  // namespace

class TestRecordes : public QObject {
    Q_OBJECT

private slots:
    // The records table the flight screen shows is another folder's screen.
    void initTestCase() { testing_support::registerStandIns({screens::TabRecordes}); }
    void ordem_data() {
        QTest::addColumn<int>("p1");  // -1: empty score
        QTest::addColumn<int>("p2");
        QTest::addColumn<int>("p3");
        QTest::addColumn<int>("pontuacao");  // the commander's knowledge + experience
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<QStringList>("pontos");
        QTest::addColumn<QString>("mensagem");
        const QString cmd = kComandante;
        QTest::newRow("above the first: everyone moves down, the third drops off")
            << 600 << 300 << 150 << 601 << QStringList{cmd, "A", "B"} << QStringList{"601", "600", "300"}
            << "PARABENS - NOVO RECORDE NA 1ª POSIÇÃO";
        // 450 does not beat 600 but beats 300: B moves to the third place and C drops off. The
        // message for the second and third places has no space after its hyphen, unlike that for
        // the first, and it is compared exactly.
        QTest::newRow("between the first and the second")
            << 600 << 300 << 150 << 450 << QStringList{"A", cmd, "B"} << QStringList{"600", "450", "300"}
            << "PARABENS -NOVO RECORDE NA 2ª POSIÇÃO";
        // One point more than the 150 held is enough. Nobody stands below the third place, so C
        // simply disappears.
        QTest::newRow("above the third only") << 600 << 300 << 150 << 151 << QStringList{"A", "B", cmd}
                                              << QStringList{"600", "300", "151"}
                                              << "PARABENS -NOVO RECORDE NA 3ª POSIÇÃO";
        // A tie does not end the search: 600 fails against the first place and goes on to beat the
        // 300 of the second.
        QTest::newRow("equal to the first is not above it")
            << 600 << 300 << 150 << 600 << QStringList{"A", cmd, "B"} << QStringList{"600", "600", "300"}
            << "PARABENS -NOVO RECORDE NA 2ª POSIÇÃO";
        QTest::newRow("equal to the third beats nothing")
            << 600 << 300 << 150 << 150 << QStringList{"A", "B", "C"} << QStringList{"600", "300", "150"}
            << "NÃO EXISTEM NOVOS RECORDES";
        // The empty score is passed over rather than read as 0, so even 5000 leaves A in the first
        // place and goes to the second.
        QTest::newRow("an empty first place is never beaten")
            << -1 << 300 << 150 << 5000 << QStringList{"A", cmd, "B"} << QStringList{"", "5000", "300"}
            << "PARABENS -NOVO RECORDE NA 2ª POSIÇÃO";
        QTest::newRow("no place but empty ones") << -1 << -1 << -1 << 5000 << QStringList{"A", "B", "C"}
                                                 << QStringList{"", "", ""} << "NÃO EXISTEM NOVOS RECORDES";
        // Being empty protects a place from being beaten, not from being pushed down: B goes to
        // the third place, still without a score, and C with his 150 drops off.
        QTest::newRow("an empty place moves down like any other")
            << 600 << -1 << 150 << 700 << QStringList{cmd, "A", "B"} << QStringList{"700", "600", ""}
            << "PARABENS - NOVO RECORDE NA 1ª POSIÇÃO";
    }
    void ordem() {
        QFETCH(int, p1);
        QFETCH(int, p2);
        QFETCH(int, p3);
        QFETCH(int, pontuacao);
        QFETCH(QStringList, nomes);
        QFETCH(QStringList, pontos);
        QFETCH(QString, mensagem);
        Recordes r;
        r.poe({{"A", p1}, {"B", p2}, {"C", p3}});
        // The parts add up to the exact score despite the integer division: 601 becomes 200 + 401.
        // The money is far larger than any score here, so counting it by mistake would show at
        // once.
        r.grava("Comandante", {}, {{"Conhecimentos", pontuacao / 3}, {"Experiencia", pontuacao - pontuacao / 3},
                                   {"Verba", 777000}, {"Idade", 41}});
        r.f().ActivaRecordes();
        QCOMPARE(r.nomes(), nomes);
        QCOMPARE(r.pontos(), pontos);
        QCOMPARE(r.f().MsgStatus->Caption(), mensagem);
        // The sound and the window below are expected in every row, also where no record was
        // beaten.
        QCOMPARE(r.sound.played, std::vector<int>{17});
        ui::Form* tabela = r.c().forms().created(screens::TabRecordes);
        QVERIFY(tabela && tabela->Visible());
    }

    // A record carries every figure of its holder, down to the place it moves to.
    void osValoresDescemComOLugar() {
        Recordes r;
        r.poe({{"A", 600}, {"B", 300}, {"C", 150}});
        // 500 + 400 = 900 beats the 600 of the first place. The negative money must be stored as
        // it is.
        r.grava("Comandante", {}, {{"Conhecimentos", 500}, {"Experiencia", 400}, {"Verba", -2500}});
        r.f().ActivaRecordes();
        const QString p1 = QString::fromUtf8(kLugares[0]), p2 = QString::fromUtf8(kLugares[1]),
                      p3 = QString::fromUtf8(kLugares[2]);
        // The age is not written by this test, so it comes from the commander the new game starts
        // with.
        QCOMPARE(r.inteiro("Recordes", p1, "Idade"), 41);
        QCOMPARE(r.inteiro("Recordes", p1, "Conhecimentos"), 500);
        QCOMPARE(r.inteiro("Recordes", p1, "Experiencia"), 400);
        QCOMPARE(r.inteiro("Recordes", p1, "Verba"), -2500);
        QCOMPARE(r.inteiro("Recordes", p1, "TotPontos"), 900);
        // The second place now holds all of A's figures: age 30, money 1000 and knowledge 600 / 2
        // = 300. The third holds B's in the same way, with an experience of 150.
        QCOMPARE(r.inteiro("Recordes", p2, "Idade"), 30);
        QCOMPARE(r.inteiro("Recordes", p2, "Verba"), 1000);
        QCOMPARE(r.inteiro("Recordes", p2, "Conhecimentos"), 300);
        QCOMPARE(r.inteiro("Recordes", p3, "Idade"), 31);
        QCOMPARE(r.inteiro("Recordes", p3, "Verba"), 2000);
        QCOMPARE(r.inteiro("Recordes", p3, "Experiencia"), 150);
    }

    // Each contact scores again: the same game can take a place twice.
    void umSegundoContactoPontuaDeNovo() {
        Recordes r;
        r.poe({{"A", 600}, {"B", 300}, {"C", 150}});
        // 200 + 200 = 400 takes the second place from B, who moves to the third.
        r.grava("Comandante", {}, {{"Conhecimentos", 200}, {"Experiencia", 200}});
        r.f().ActivaRecordes();
        // Only the experience changes, so the new score is 200 + 300 = 500. It beats the
        // commander's own 400, which moves down like anybody else's record and pushes B out.
        r.grava("Comandante", {}, {{"Experiencia", 300}});
        r.f().ActivaRecordes();
        QCOMPARE(r.nomes(), (QStringList{"A", kComandante, kComandante}));
        QCOMPARE(r.pontos(), (QStringList{"600", "500", "400"}));
    }

    void oSatelite() {
        Recordes r;
        auto* sat = new ui::Label(r.f().window());
        // Disabled at the start, so that the check after FimMissaoSat proves that the call enabled
        // it.
        sat->setEnabled(false);
        r.f().navigation().LabelSatelite = sat;
        // Run first, as in a real contact: the caption checked below must be the satellite's,
        // written over the message about the records.
        r.f().ActivaRecordes();
        r.f().FimMissaoSat();
        QVERIFY(sat->isEnabled());
        QCOMPARE(r.f().MsgStatus->Caption(), QStringLiteral("Encontrou o Satelite - MISSÃO BEM SUCEDIDA ! "));
        QCOMPARE(r.f().InfoBordo->Caption(),
                 QStringLiteral("agora o Satelite tera de ser reparado para se restabelecer o seu contacto perdido."));
        QCOMPARE(r.f().InfoBordo2->Caption(), QStringLiteral("Cmd.:Terbo - continue o seu Bom trabalho."));
    }
};

QTEST_MAIN(TestRecordes)
#include "test_recordes.moc"
