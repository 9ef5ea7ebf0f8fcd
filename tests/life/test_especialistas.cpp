// The month's specialist: the eighteen leave the station's pool, and the one drawn comes back
// to it fresh, unless he serves aboard.
#include "CrewLifeKit.h"
#include <QtTest>

using vida_test::Membro;
using vida_test::Vida;

namespace {

// One expected specialist. The strings are UTF-8 bytes and one profession carries accents, so they
// go through QString::fromUtf8 before they are compared.
struct Especialista {
    const char* nome;
    const char* profissao;
    int valor;
};

// The order is the order of the draw: a draw of n stands for kDezoito[n - 1], so 4 is Marisa
// Ferraz, 8 Telma Rosado and 15 Henrik Wolter. Tests further down draw those numbers directly, so
// moving a row breaks them as well as the table of arrivals.
const Especialista kDezoito[] = {
    {"Duarte Lemos", "Piloto", 60000},
    {"Olinda Ribas", "AstroFisica", 295000},
    {"Heitor Caldas", "Cientista", 750000},
    {"Marisa Ferraz", "Comandante", 150000},
    {"Sofia Arrais", "Compositora", 0},
    {"Beatriz Moura", "Empresaria", 0},
    {"Rodrigo Sampaio", "Eng. Agronomo", 270000},
    {"Telma Rosado", "Eng. Naval", 40000},
    {"Bruno Maltez", "Eng. Quimico", 299000},
    {"Natan Queiroga", "Eng. Sistemas", 80000},
    {"Ursula Mendes", "Arqueologa", 65000},
    {"Vanda Pimentel", "Eng. Sis. Comunicação", 296000},
    {"Otavio Barcelos", "Geologo", 296000},
    {"Greta Nunes", "Jornalista", 0},
    {"Henrik Wolter", "Fisiopsicologista", 260000},
    {"Odette Fabre", "Fisioterapeuta", 185000},
    {"Iracema Quental", "Bacteriologista", 280000},
    {"Ramiro Ibarra", "Professor", 175000},
};

const QString kChegou = QStringLiteral("Um Profissional novo acabou de chegar à ORX.");
const QString kNinguem = QStringLiteral("Nenhum Profissional chegou a ORX no currente mês.");

// Counts names that have a record, not records: each name is looked up once, so two records under
// one name would still add 1. The removal test therefore compares the table's row count too.
int quantosDosDezoito(Vida& g) {
    int n = 0;
    for (const Especialista& e : kDezoito) n += g.disponivel(QString::fromUtf8(e.nome)).existe();
    return n;
}

}  // namespace

class TestEspecialistas : public QObject {
    Q_OBJECT
private slots:
    void eachOfTheEighteenArrives_data();
    void eachOfTheEighteenArrives();
    void theRemovalTakesEveryRecordUnderTheirNames();
    void oneServingAboardMeansNobodyCame_data();
    void oneServingAboardMeansNobodyCame();
    void lastMonthsArrivalComesBackFresh();
};

// Draws start at 1 and the table at 0, hence n - 1. The name in the tag tells which specialist
// failed.
void TestEspecialistas::eachOfTheEighteenArrives_data() {
    QTest::addColumn<int>("sorteio");
    for (int n = 1; n <= 18; ++n) QTest::addRow("%d %s", n, kDezoito[n - 1].nome) << n;
}

void TestEspecialistas::eachOfTheEighteenArrives() {
    QFETCH(int, sorteio);
    const Especialista& e = kDezoito[sorteio - 1];
    const QString nome = QString::fromUtf8(e.nome);
    Vida g;
    // The photo is planted in the GenteSos record of the same name and must turn up in the new
    // Disponiveis record. It contains the name, so a photo taken from another person's record
    // would not compare equal.
    const QByteArray foto("photo of " + QByteArray(e.nome));
    g.muda("GenteSos", "IndNomSos", nome, "Foto", foto);
    // Taken before the call. The later pool + 1 also implies that the starting pool holds none of
    // the eighteen, since a removal would lower the sum.
    const int pool = g.linhas("Disponiveis");
    // The draw has to be queued before the call, with its range of 18; sorteiosGastos then shows
    // that the routine used it up.
    g.sorteios({{sorteio, 18}});
    g.vida().SubstituiExpecialistas();
    QVERIFY(g.sorteiosGastos());
    const vida_test::Linha d = g.disponivel(nome);
    QVERIFY(d.existe());
    QCOMPARE(d.s("Profissao"), QString::fromUtf8(e.profissao));
    QCOMPARE(d.n("Valor"), e.valor);
    QCOMPARE(d.n("Saude"), 100);
    QCOMPARE(d.n("Stress"), 0);
    QCOMPARE(d.n("Fadiga"), 0);
    QCOMPARE(d.s("StatusA"), QStringLiteral("Disponivel"));
    QCOMPARE(d.s("StatusB"), QStringLiteral("Resgatado"));
    QCOMPARE(d.s("Area"), QStringLiteral("ORX"));
    QCOMPARE(d.campos.value(QStringLiteral("Foto")).toByteArray(), foto);
    QCOMPARE(g.linhas("Disponiveis"), pool + 1);
    QVERIFY(g.f().Msg2Mensais->Visible());
    QCOMPARE(g.f().Msg2Mensais->Caption(), kChegou);
}

// Last month's arrival, a specialist handed over at the quarantine zone, and the morgue record
// of one who died aboard all go; nobody else in the pool is touched.
void TestEspecialistas::theRemovalTakesEveryRecordUnderTheirNames() {
    Vida g;
    auto poe = [&](const char* nome, const char* statusA, const char* area) {
        g.insert(QStringLiteral("Disponiveis"), {{QStringLiteral("Nome"), QString::fromUtf8(nome)},
                                                 {QStringLiteral("StatusA"), QString::fromUtf8(statusA)},
                                                 {QStringLiteral("Area"), QString::fromUtf8(area)}});
    };
    poe("Olinda Ribas", "Disponivel", "ORX");
    poe("Greta Nunes", "Disponivel", "ORX");
    // This record and the next differ only in the name. The first must go and the second must
    // stay, which shows that the removal goes by name and not by state or area.
    poe("Ramiro Ibarra", "Falecido", "ORX - Morgue");
    poe("Um Qualquer", "Falecido", "ORX - Morgue");
    const int pool = g.linhas("Disponiveis");
    g.sorteios({{8, 18}});  // Telma Rosado
    g.vida().SubstituiExpecialistas();
    QCOMPARE(quantosDosDezoito(g), 1);
    QVERIFY(g.disponivel(QStringLiteral("Telma Rosado")).existe());
    QVERIFY(g.disponivel(QStringLiteral("Um Qualquer")).existe());
    // Three of the four records inserted above go and one arrives, so the table ends two rows
    // shorter. The drawn name is none of those three, which keeps removal and arrival apart in the
    // sum.
    QCOMPARE(g.linhas("Disponiveis"), pool - 3 + 1);
}

void TestEspecialistas::oneServingAboardMeansNobodyCame_data() {
    QTest::addColumn<QString>("statusB");
    QTest::newRow("alive") << "Activo";
    QTest::newRow("dead, the body not handed over") << "Morto";
}

// Draw 4 is Marisa Ferraz, who is in the crew. Her pool record and that of Duarte Lemos, who is
// not aboard, must both go although nobody replaces them: the removal does not depend on an
// arrival. Her crew record keeps its StatusB, dead or alive.
void TestEspecialistas::oneServingAboardMeansNobodyCame() {
    QFETCH(QString, statusB);
    Vida g;
    Membro m{QStringLiteral("Marisa Ferraz"), QStringLiteral("Comandante"), QStringLiteral("A Bordo"), 90};
    m.statusB = statusB;
    g.junta(m);
    g.insert(QStringLiteral("Disponiveis"), {{QStringLiteral("Nome"), QStringLiteral("Marisa Ferraz")},
                                             {QStringLiteral("StatusA"), QStringLiteral("Contratado")},
                                             {QStringLiteral("Area"), QStringLiteral("a Bordo")}});
    g.insert(QStringLiteral("Disponiveis"), {{QStringLiteral("Nome"), QStringLiteral("Duarte Lemos")},
                                             {QStringLiteral("StatusA"), QStringLiteral("Disponivel")}});
    g.sorteios({{4, 18}});
    g.vida().SubstituiExpecialistas();
    QCOMPARE(quantosDosDezoito(g), 0);
    QVERIFY(g.f().Msg2Mensais->Visible());
    QCOMPARE(g.f().Msg2Mensais->Caption(), kNinguem);
    QCOMPARE(g.membro(QStringLiteral("Marisa Ferraz")).s("StatusB"), statusB);
}

void TestEspecialistas::lastMonthsArrivalComesBackFresh() {
    Vida g;
    g.sorteios({{15, 18}});
    g.vida().SubstituiExpecialistas();
    // Both values differ from those of a new arrival (Stress 0, Disponivel), so a record merely
    // left in place by the second draw of 15 would be noticed.
    g.muda("Disponiveis", "IndNomDisp", QStringLiteral("Henrik Wolter"), "Stress", 40);
    g.muda("Disponiveis", "IndNomDisp", QStringLiteral("Henrik Wolter"), "StatusA", QStringLiteral("Contratado"));
    g.sorteios({{15, 18}});
    g.vida().SubstituiExpecialistas();
    const vida_test::Linha d = g.disponivel(QStringLiteral("Henrik Wolter"));
    QCOMPARE(d.n("Stress"), 0);
    QCOMPARE(d.s("StatusA"), QStringLiteral("Disponivel"));
    QCOMPARE(quantosDosDezoito(g), 1);
}

QTEST_MAIN(TestEspecialistas)
#include "test_especialistas.moc"
