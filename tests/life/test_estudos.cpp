// The specialists' studies: each works for the crew only while the first of his profession
// holds his own study post, alive.
#include "CrewLifeKit.h"
#include <QtTest>
#include <functional>

using vida_test::Membro;
using vida_test::Vida;

namespace {

using Estudo = void (CrewLife::*)();

// What sets one study apart from another: the routine to call, the profession that runs it, the
// exact text of the post, and the crew field it changes. With the routine held as a member
// pointer, a single test body can run all three.
struct Caso {
    Estudo rotina;
    const char* especialista;
    const char* posto;
    const char* campo;
};

// The data rows carry the addresses of these constants, which works because they live as long as
// the program does.
const Caso kFisiopsicologia{&CrewLife::EstudoFisiopsicologia, "Fisiopsicologista",
                            "Estudo - Fisiopsicologia [redução do Stress]", "Stress"};
const Caso kFisioterapia{&CrewLife::EstudoFisioterapia, "Fisioterapeuta", "Estudo - Fisioterapia [incremento da Saude]",
                         "Saude"};
const Caso kProfessiologia{&CrewLife::EstudoProfessiologia, "Professor",
                           "Estudo - Professiologia [Aumenta o QI/tripulação]", "QI"};

// The patient: every field at the same value, so one table serves the three studies.
Membro paciente(const QString& profissao, int valor, const QString& statusB = QStringLiteral("Activo")) {
    // The first, second and fourth numbers take valor and the third stays 30. Stress, Saude and QI
    // therefore start equal, and the test can read whichever column the study names.
    Membro m{QStringLiteral("Paciente"), profissao, QStringLiteral("A Bordo"), valor, valor, 30, valor};
    m.statusB = statusB;
    return m;
}

}  // namespace

// Qt needs the pointer type registered, at global scope and after the struct, before it can serve
// as a test column. The fetched type must be the same, const included.
Q_DECLARE_METATYPE(const Caso*)

class TestEstudos : public QObject {
    Q_OBJECT
private slots:
    void patientStudies_data();
    void patientStudies();
    void theSeventhDrawIsTheCommandersRow();
    void theArchaeologistKeepsTheSearchOn_data();
    void theArchaeologistKeepsTheSearchOn();
    void theMiniCultureYieldsFoodMonthly_data();
    void theMiniCultureYieldsFoodMonthly();
};

// Six situations for each of the three studies, then three rows at the edges. Between them the
// rows fix part of the draw's order: 1 Eng. Sistemas, 2 Medicina, 5 Piloto, 6 Eng. Naval; the
// commander's 7 has its own test.
void TestEstudos::patientStudies_data() {
    QTest::addColumn<const Caso*>("caso");
    QTest::addColumn<QString>("postoDele");  // where the specialist is
    QTest::addColumn<QString>("estadoDele");
    QTest::addColumn<int>("sorteio");  // the patient's profession, 1 to 7 (0: no draw)
    QTest::addColumn<QString>("profissaoPaciente");
    QTest::addColumn<QString>("estadoPaciente");
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("depois");
    const QString activo = QStringLiteral("Activo");
    const QString morto = QStringLiteral("Morto");
    // The last element is the change of one session: stress 50 goes to 48, health 50 to 52, QI 50
    // to 51.
    for (const auto& [nome, caso, delta] :
         {std::tuple{"stress", &kFisiopsicologia, -2}, std::tuple{"health", &kFisioterapia, 2},
          std::tuple{"intelligence", &kProfessiologia, 1}}) {
        const QString posto = QString::fromUtf8(caso->posto);
        QTest::addRow("%s: at the post", nome)
            << caso << posto << activo << 5 << "Piloto" << activo << 50 << 50 + delta;
        QTest::addRow("%s: another post", nome)
            << caso << "Biblioteca" << activo << 0 << "Piloto" << activo << 50 << 50;
        // The post is matched to the last character; one trailing blank counts as being elsewhere,
        // and the routine must stop before it draws.
        QTest::addRow("%s: the post one blank off", nome)
            << caso << posto + QLatin1Char(' ') << activo << 0 << "Piloto" << activo << 50 << 50;
        QTest::addRow("%s: a dead specialist", nome) << caso << posto << morto << 0 << "Piloto" << activo << 50 << 50;
        // The draw is still made here, since the specialist is at work. The value starts at 0 and
        // must stay there, so any change applied to a dead patient would show.
        QTest::addRow("%s: a dead patient", nome) << caso << posto << activo << 5 << "Piloto" << morto << 0 << 0;
        // Draw 4 is not the pilot's number, so the only patient put aboard must keep his 50.
        QTest::addRow("%s: nobody of the drawn profession", nome)
            << caso << posto << activo << 4 << "Piloto" << activo << 50 << 50;
    }
    // no bounds, either way
    QTest::newRow("stress 1 ends at -1") << &kFisiopsicologia << QString::fromUtf8(kFisiopsicologia.posto) << activo
                                         << 2 << "Medicina" << activo << 1 << -1;
    QTest::newRow("health 100 ends at 102") << &kFisioterapia << QString::fromUtf8(kFisioterapia.posto) << activo << 6
                                            << "Eng. Naval" << activo << 100 << 102;
    QTest::newRow("QI 160 ends at 161") << &kProfessiologia << QString::fromUtf8(kProfessiologia.posto) << activo << 1
                                        << "Eng. Sistemas" << activo << 160 << 161;
}

// The specialist's and the patient's states are not looked at, but for death.
void TestEstudos::patientStudies() {
    QFETCH(const Caso*, caso);
    QFETCH(QString, postoDele);
    QFETCH(QString, estadoDele);
    QFETCH(int, sorteio);
    QFETCH(QString, profissaoPaciente);
    QFETCH(QString, estadoPaciente);
    QFETCH(int, antes);
    QFETCH(int, depois);
    Vida g;
    // The specialist starts at 33, a number no patient row uses, and must end at 33: the study
    // never treats the one who runs it.
    Membro e{QStringLiteral("Especialista"), QString::fromUtf8(caso->especialista), postoDele, 33, 33, 30, 33};
    e.statusB = estadoDele;
    g.junta(e);
    g.junta(paciente(profissaoPaciente, antes, estadoPaciente));
    if (sorteio) g.sorteios({{sorteio, 7}});
    // Only the difference is checked, so draws made while the ship was set up do not matter. A row
    // with sorteio 5 expects one more; a row with 0 expects none and queues nothing.
    const int sorteios = g.random.draws;
    (g.vida().*(caso->rotina))();
    QCOMPARE(g.random.draws, sorteios + (sorteio ? 1 : 0));
    QCOMPARE(g.membro(QStringLiteral("Paciente")).n(caso->campo), depois);
    QCOMPARE(g.membro(QStringLiteral("Especialista")).n(caso->campo), 33);
}

void TestEstudos::theSeventhDrawIsTheCommandersRow() {
    Vida g;
    // The second number is Stress: 30 less 2 gives the 28 expected below.
    g.junta({QStringLiteral("Rui Tavares"), QStringLiteral("Comandante"), QStringLiteral("Ponte Comando"), 60, 30});
    g.junta({QStringLiteral("Henrik"), QStringLiteral("Fisiopsicologista"),
             QStringLiteral("Estudo - Fisiopsicologia [redução do Stress]"), 90, 10});
    g.sorteios({{7, 7}});
    g.vida().EstudoFisiopsicologia();
    QCOMPARE(g.membro(QStringLiteral("Rui Tavares")).n("Stress"), 28);
    // The routine leaves its last draw and patient in CrewLife's own members. StressPaciente holds
    // the value after the treatment, 28, not the 30 it began with.
    QCOMPARE(g.vida().SorteioEstudo, 7);
    QCOMPARE(g.vida().ProfPaciente, QStringLiteral("Comandante"));
    QCOMPARE(g.vida().StressPaciente, 28);
}

void TestEstudos::theArchaeologistKeepsTheSearchOn_data() {
    QTest::addColumn<QString>("area");  // empty: no archaeologist aboard
    QTest::addColumn<QString>("statusB");
    QTest::addColumn<int>("pesquisa");
    const QString posto = QStringLiteral("Estudo - Arqueologia [Descoberta de Artefactos]");
    // Fatigado still counts as working; of the states tried here only Morto stops the study.
    QTest::newRow("at her study") << posto << "Fatigado" << 1;
    QTest::newRow("elsewhere") << "Biblioteca"
                               << "Activo" << 0;
    QTest::newRow("none aboard") << QString() << "Activo" << 0;
    QTest::newRow("dead at her study") << posto << "Morto" << 0;
}

// Decided anew each day, whatever switched the search on.
void TestEstudos::theArchaeologistKeepsTheSearchOn() {
    QFETCH(QString, area);
    QFETCH(QString, statusB);
    QFETCH(int, pesquisa);
    Vida g;
    if (!area.isEmpty()) {
        Membro a{QStringLiteral("Ursula"), QStringLiteral("Arqueologa"), area, 80};
        a.statusB = statusB;
        g.junta(a);
    }
    // Both starting values are tried because the routine must set the flag as well as clear it: at
    // her post 0 becomes 1, and elsewhere 1 becomes 0. Code that only switched the search on would
    // fail the second pass.
    for (int antes : {0, 1}) {
        g.f().PesquisaArtefactos = int16_t(antes);
        g.vida().EstudoArqueologia();
        QCOMPARE(g.f().PesquisaArtefactos, int16_t(pesquisa));
    }
}

void TestEstudos::theMiniCultureYieldsFoodMonthly_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("statusB");
    QTest::addColumn<bool>("produz");
    const QString posto = QStringLiteral("Area de Minicultura [Produção de alimentos]");
    QTest::newRow("at the mini-culture") << posto << "Activo" << true;
    QTest::newRow("elsewhere") << "Biblioteca"
                               << "Activo" << false;
    QTest::newRow("dead at the mini-culture") << posto << "Morto" << false;
}

void TestEstudos::theMiniCultureYieldsFoodMonthly() {
    QFETCH(QString, area);
    QFETCH(QString, statusB);
    QFETCH(bool, produz);
    Vida g;
    Membro a{QStringLiteral("Rodrigo"), QStringLiteral("Eng. Agronomo"), area, 80};
    a.statusB = statusB;
    g.junta(a);
    // The food level is held twice, in NivelVitaminas and in the BVitaminas row of NaveStocks.
    // Both start at 80 and must both reach 130 after a yield of 50, or both stay at 80.
    g.vars.NivelVitaminas = 80;
    g.muda("NaveStocks", "IndStock", QStringLiteral("BVitaminas"), "Stock", 80);
    // Read before the call, so that a month without a yield can be shown to leave the status line
    // alone.
    const QString antes = g.f().MsgStatus->Caption();
    g.vida().Minicultura();
    QCOMPARE(g.vars.NivelVitaminas, produz ? 130.0 : 80.0);
    QCOMPARE(g.linha("NaveStocks", "IndStock", QStringLiteral("BVitaminas")).n("Stock"), produz ? 130 : 80);
    QCOMPARE(g.f().MsgStatus->Caption(),
             produz ? QStringLiteral("Eng. Agronomo: A Minicultura deu a sua produção mensal de mais 50 unidades de "
                                     "alimento")
                    : antes);
}

QTEST_MAIN(TestEstudos)
#include "test_estudos.moc"
