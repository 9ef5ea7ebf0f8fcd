// Many game days of the whole clock on the installed database, with a full crew of sixteen and
// every screen's folder linked: the day's routines of the flight screen, the navigation and the
// crew life run on a seeded random sequence while a player keeps the ship supplied and goes to
// the bridge now and then. Nothing may fail: no database operation, no lost or ended game, no
// calendar out of step, no crew beyond the ship's room. The one end allowed is the game's own, the
// commander's death or burn-out; the player then starts another game.
//
// ORX_SOAK_DAYS and ORX_SOAK_SEED give a longer or another run.
#include "DbFixture.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include <QElapsedTimer>
#include <QtTest>
#include <random>

using namespace testing_support;

namespace {

const QString kComandante = QStringLiteral("Rui Tavares");

int parametro(const char* nome, int porOmissao) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(nome, &ok);
    return ok && n > 0 ? n : porOmissao;
}

struct Partida : TestGame {
    std::unique_ptr<data::Database> db;
    RotasNavegacao* voo = nullptr;
    std::mt19937_64 gerador;
    std::uniform_real_distribution<double> uniforme{0.0, 1.0};

    explicit Partida(uint64_t semente) : gerador(semente) {
        if (!copyInstalledDatabase(folder.path())) return;
        db = data::Database::open(gameDatabasePath(folder.path()));
        ctx->db = db.get();
        vars.newGame();
        if (!data::startNewGame(c())) return;
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", kComandante);
        cmd.set("Idade", 41);
        cmd.set("Verba", 900000);
        cmd.Update();
        // the crew: each specialist at the post of his trade
        addCrewMember(*db, kComandante, QStringLiteral("Comandante"), QStringLiteral("Ponte Comando"));
        for (const CrewPost& t : kFullCrew)
            addCrewMember(*db, QString::fromUtf8(t.name), QString::fromUtf8(t.profession), QString::fromUtf8(t.post));
    }
    ~Partida() {
        ctx->forms().unloadAll();
        flushDeletes();
        ctx.reset();
        flushDeletes();
    }

    // The random sequence never runs dry: every draw of the day comes from the seed.
    void sorteios() {
        while (random.script.size() < 4000) random.script.push_back(uniforme(gerador));
    }

    // One wall-clock minute: a few ticks, then the one at second 59 that brings the day; the
    // timers of the flight screen's objects run for a second of it.
    void minuto(QTime inicio) {
        for (int s : {10, 25, 40}) {
            sorteios();
            clock.now = inicio.addSecs(s);
            timers.fire(voo->TimerContaTempo);
        }
        sorteios();
        timers.advance(1000);
        sorteios();
        clock.now = inicio.addSecs(59);
        timers.fire(voo->TimerContaTempo);
    }

    // What a player does between days: buys what runs short, vaccinates the crew against an
    // infection aboard, keeps the commander fit (the game ends with him), and now and then goes
    // to the bridge and back.
    void jogador(int dia) {
        auto& v = vars;
        v.VirusABordo = 0;
        if (v.NivelEnergia < 40) v.NivelEnergia = 100;
        if (v.NivelVitaminas < 40) v.NivelVitaminas = 100;
        if (v.NivelAgua < 40) v.NivelAgua = 100;
        if (v.NivelMinerais < 40) v.NivelMinerais = 100;
        if (v.NivelOxigenio < 40) v.NivelOxigenio = 100;
        if (dia % 5 == 0) {
            data::View t(*db, "Contratados");
            t.Index("IndContratado");
            t.Seek("=", kComandante);
            t.Edit();
            t.set("Saude", 100);
            t.set("Stress", 0);
            t.Update();
        }
        if (dia % 9 == 0) {
            voo->saveGame();
            v.ReactivaElementos = 1;
        }
    }

    int linhas(const char* tabela) {
        data::View v(*db, tabela);
        return v.RecordCount();
    }
};

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void manyDaysOfTheWholeClock();
};

// The game's own end: the commander died or burnt out (a virus can leave him at stress 100 on
// the day it strikes, before any player could step in). His row is final and the box said so.
static bool fimDoComandante(Partida& g) {
    const QString caixa = g.messages.shown.empty() ? QString() : g.messages.last().prompt;
    data::View t(*g.db, "Contratados");
    t.Index("IndContratado");
    t.Seek("=", kComandante);
    if (t.NoMatch() || t.getText("StatusA") != QStringLiteral("Fim de Missão")) return false;
    const QString estado = t.getText("StatusB");
    return (estado == QStringLiteral("Morto") &&
            caixa == QStringLiteral("Fim de missão o Comandante da tripulação acabou de falecer.")) ||
           (estado == QStringLiteral("Esgotado") &&
            caixa == QStringLiteral("Fim de missão o Comandante da tripulação sofreu um esgotamento cerebral."));
}

void TestSoak::manyDaysOfTheWholeClock() {
    if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
    const int dias = parametro("ORX_SOAK_DAYS", 2 * 11 * 29);
    uint64_t semente = uint64_t(parametro("ORX_SOAK_SEED", 27));

    QElapsedTimer relogio;
    relogio.start();
    int total = 0, jogos = 0;
    // When the commander's end stops a game, the player starts a new one, until the days are run.
    for (;;) {
        ++jogos;
        Partida g(semente);
        QVERIFY(g.db);
        QCOMPARE(g.linhas("Contratados"), 16);

        QTime agora(9, 0, 0);
        g.clock.now = agora;
        g.voo = g.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
        QVERIFY(g.voo);
        g.voo->Show();
        const uint64_t falhasNoInicio = g.db->failures();

        int passados = 0;
        bool acabou = false;
        while (total < dias) {
            g.minuto(agora);
            agora = agora.addSecs(60);
            ++passados;
            ++total;
            const QString quando = QStringLiteral("game %1, day %2 (%3/%4/%5)")
                                       .arg(jogos)
                                       .arg(passados)
                                       .arg(g.vars.DiaJogo)
                                       .arg(g.vars.MesJogo)
                                       .arg(g.vars.AnoJogo);
            QVERIFY2(g.db->failures() == falhasNoInicio, qPrintable(quando + ": a database operation failed"));
            if (g.c().ended()) {
                QVERIFY2(fimDoComandante(g), qPrintable(quando + ": the game ended, but not by the commander's end"));
                qInfo("%s: %s", qPrintable(quando), qPrintable(g.messages.last().prompt));
                qInfo("%s: %s", qPrintable(quando), qPrintable(g.messages.last().prompt));
                acabou = true;
                break;
            }
            QVERIFY2(!g.voo->SSPanelJogoPerdido->Visible(), qPrintable(quando + ": the game was lost"));
            QVERIFY2(g.vars.DiaJogo >= 1 && g.vars.DiaJogo <= 29 && g.vars.MesJogo >= 1 && g.vars.MesJogo <= 11,
                     qPrintable(quando + ": the calendar is out of its range"));
            QVERIFY2(g.linhas("Contratados") <= 16, qPrintable(quando + ": more crew than the ship holds"));
            g.jogador(passados);
        }
        if (acabou) {
            ++semente;
            continue;
        }
        // the calendar has counted every day: a displayed month has 29 days, a year 11 months
        const int mes = (passados / 29) % 11, ano = passados / (29 * 11);
        QCOMPARE(g.vars.DiaJogo, double(1 + passados % 29));
        QCOMPARE(g.vars.MesJogo, double(1 + mes));
        QCOMPARE(int(g.vars.AnoJogo), 2005 + ano);
        QCOMPARE(g.linhas("Nave"), 22);
        QCOMPARE(g.voo->LabelDia->Caption(), QString::number(1 + passados % 29));
        break;
    }
    const double segundos = relogio.elapsed() / 1000.0;
    qInfo("soak: %d game days of the whole clock in %d game(s), %.1f s (last seed %llu)", total, jogos, segundos,
          static_cast<unsigned long long>(semente));
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
