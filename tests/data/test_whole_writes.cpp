// Every write of the game that spans several rows is all or nothing: one statement made to fail
// half-way (a temporary trigger that aborts it, as a full disk or a damaged page would) leaves
// every table and every game variable as they were, and the screen shows no success; the station
// dock tells the player the file failed.
#include "flight/EconomiaKit.h"
#include "station/DockFixture.h"
#include "app/MenuInicial.h"
#include "data/SaveGame.h"
#include "FakeSound.h"
#include "media/Pictures.h"
#include <QBuffer>
#include <QtTest>
#include <sqlite3.h>
#include <functional>

namespace {

// Every row of every table, as text.
QStringList rows(data::Database& db) {
    QStringList out;
    for (const data::Table& t : data::schema()) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "SELECT * FROM \"" + t.name.toUtf8() + "\" ORDER BY rowid";
        if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &st, nullptr) != SQLITE_OK) return {"unreadable"};
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells{t.name};
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* b = static_cast<const char*>(sqlite3_column_blob(st, i));
                cells << QString::number(sqlite3_column_type(st, i)) +
                             QString::fromLatin1(QByteArray(b, sqlite3_column_bytes(st, i)).toHex());
            }
            out << cells.join('|');
        }
        sqlite3_finalize(st);
    }
    return out;
}

QList<double> variables(const state::GameVariables& v) {
    QList<double> out;
    for (state::Reserve r : state::kReserves) out << v.reserve(r);
    out << v.DiaJogo << v.MesJogo << v.AnoJogo;
    return out;
}

// A trap on one table: the first statement of the chosen kind that reaches it aborts, once
// the rows and variables as they stood have been noted.
struct Trap {
    int fired = 0;
    bool armed = false;
    QStringList rowsBefore, rowsAfter;
    QList<double> varsBefore, varsAfter;
    bool successShown = false;
    size_t boxesBefore = 0;
    QStringList boxes;   // "text / title" of every box shown once the trap was armed

    static void fire(sqlite3_context* c, int, sqlite3_value**) {
        ++*static_cast<int*>(sqlite3_user_data(c));
        sqlite3_result_int(c, 1);
    }

    void arm(testing_support::TestGameWithDb& g, const char* table, const char* event, const char* when = "1") {
        rowsBefore = rows(g.d());
        varsBefore = variables(g.vars);
        boxesBefore = g.messages.shown.size();
        sqlite3_create_function(g.d().handle(), "orx_trap", 0, SQLITE_UTF8, &fired, &Trap::fire, nullptr, nullptr);
        armed = g.d().exec(QByteArray("CREATE TEMP TRIGGER orx_trap BEFORE ") + event + " ON main.\"" + table +
                           "\" WHEN " + when + " BEGIN SELECT CASE WHEN orx_trap() THEN RAISE(ABORT, 'disco cheio') "
                           "END; END");
    }
    void done(testing_support::TestGameWithDb& g, bool shown) {
        g.d().exec("DROP TRIGGER temp.orx_trap");
        rowsAfter = rows(g.d());
        varsAfter = variables(g.vars);
        successShown = shown;
        for (size_t i = boxesBefore; i < g.messages.shown.size(); ++i)
            boxes << g.messages.shown[i].prompt + QStringLiteral(" / ") + g.messages.shown[i].title;
    }
};

using Write = std::function<void(Trap&)>;

// ---- the station dock

using doca_test::Doca;

// The construction panel of the first module open, the slider at an amount.
void constructionPanel(Doca& t, int amount) {
    t.reserves(250);
    t.setCommander("Verba", 1000);
    t.open();
    t.doca->LabelModulos->click();
    t.doca->LabelConstroiExp->click();
    t.doca->hsbRed->setValue(amount);
}

void construction(Trap& trap) {
    Doca t;
    constructionPanel(t, 150);
    // the module row is written first, the ship's minerals after it
    trap.arm(t, "NaveStocks", "UPDATE");
    t.doca->BotConfirma->click();
    trap.done(t, t.doca->LabelMensagens->Caption() == QStringLiteral("Transferido..."));
}

void prize(Trap& trap) {
    Doca t;
    constructionPanel(t, 200);  // what the module lacks: it is completed and its prize paid
    trap.arm(t, "Comandante", "UPDATE");
    t.doca->BotConfirma->click();
    trap.done(t, t.boxesTitled("Novo Modulo") > 0 ||
                     t.doca->LabelMensagens->Caption() == QStringLiteral("Transferido..."));
}

void purchase(Trap& trap) {
    Doca t;
    t.setCommander("Verba", 250000);
    t.setNave("IA", 0, 40);
    t.todosConstruidos();
    t.open();
    t.doca->BotaoCompra->click();
    trap.arm(t, "Comandante", "UPDATE");
    t.doca->BotCompraIA->click();
    trap.done(t, t.doca->LabelIA->Caption().startsWith(QStringLiteral("Incorporado")));
}

void funeral(Trap& trap) {
    Doca t;
    t.setCommander("Verba", 100000);
    t.addCrew(QStringLiteral("Ana Costa"), "Piloto", QStringLiteral("Camara Mortuaria"), 0);
    t.open();
    t.messages.answers = {ui::vbYes};
    trap.arm(t, "Comandante", "UPDATE");
    t.doca->LabelContracta->click();
    // after a hand-over the office counts only the commander
    trap.done(t, t.doca->LabelTotTripulantes->Caption() == QStringLiteral("1"));
}

void resupply(Trap& trap) {
    Doca t;
    t.modulo({"Reciclagem", 600, 600, 70000, "S"});
    t.setStation("Oxigenio", 100);
    t.open();
    t.doca->LabelModulos->click();
    t.doca->ImageDocaRecicla->click();
    t.doca->BotDescOxigenio->click();
    // the ship's oxygen row is written first, the station's store after it
    trap.arm(t, "StocksORX", "UPDATE");
    t.doca->BotConfOxigenio->click();
    trap.done(t, t.doca->LabelStkORXMsg->Caption() == QStringLiteral("Transferido..."));
}

void hire(Trap& trap) {
    Doca t;
    const QString nome = QStringLiteral("Karim Haddad");
    t.setCommander("Verba", 200000);
    t.candidato(nome, "Piloto", 150000);
    t.open();
    t.doca->LabelContracta->click();
    for (int i = 0; i < t.doca->ListNomes->ListCount(); ++i)
        if (t.doca->ListNomes->List(i) == nome) t.doca->ListNomes->clickItem(i);
    t.random.push({0.3});
    trap.arm(t, "Comandante", "UPDATE");
    t.doca->BotaoContracto->click();
    trap.done(t, t.doca->LabelTotTripulantes->Caption() == QStringLiteral("2"));
}

// ---- the flight screen

using Voo = economia_test::Jogo<>;

void delivery(Trap& trap) {
    Voo e;
    e.grava("Comandante", {}, {{"Verba", 10000}, {"Experiencia", 200}});
    QByteArray foto;
    QBuffer b(&foto);
    b.open(QIODevice::WriteOnly);
    media::picture(312).save(&b, "PNG");
    e.insert("Contratados", {{"Nome", "Vanda Pimentel"}, {"Profissao", "Geologo"},
                             {"Area", "Quarentena no Bloco de Prevenção"}, {"StatusA", "Em Missão"},
                             {"StatusB", "Resgatado"}, {"Saude", 20}, {"Valor", 296000}, {"Foto", foto}});
    auto& f = e.f();
    f.EntregaEncerrada = 0;
    f.ModoPainelResgate = 2;
    f.PainelResgate->setVisible(true);
    f.BotInfoEntrega->setVisible(true);
    f.BotInfoEntrega->Click();
    // the member leaves the crew and joins the pool before the reward is paid
    trap.arm(e, "Comandante", "UPDATE");
    f.BotEntrega->Click();
    trap.done(e, f.MsgRelatorio->Caption().startsWith(QStringLiteral("Premio da ORX")));
}

void records(Trap& trap) {
    Voo r;
    const char* const lugares[] = {"1ª Posição", "2ª Posição", "3ª Posição"};
    for (int i = 0; i < 3; ++i)
        r.grava("Recordes", QString::fromUtf8(lugares[i]),
                {{"Nome", QStringLiteral("Holder %1").arg(i)}, {"TotPontos", 600 - 200 * i}});
    r.grava("Comandante", {}, {{"Conhecimentos", 500}, {"Experiencia", 400}});
    // the places below move down first; the new record's own row is the last written
    trap.arm(r, "Recordes", "UPDATE", "NEW.Nome = 'Rui Tavares'");
    r.f().ActivaRecordes();
    trap.done(r, r.f().MsgStatus->Caption().startsWith(QStringLiteral("PARABENS")));
}

// ---- the start menu and the saves

void newGame(Trap& trap) {
    testing_support::TestGameWithDb g;
    testing_support::FakeMusic music;
    media::setMusicOutput(&music);
    g.insert("Contratados", testing_support::crewRow("Velho Comandante", "Comandante", "Ponte Comando"));
    auto* m = g.c().forms().get<MenuInicial>(screens::MenuInicial);
    m->Show();
    m->SSCommandVideo->click();
    m->TextNomeComandante->setText(QStringLiteral("Ana Sousa"));
    m->TextIdade->setText(QStringLiteral("34"));
    m->TextNomeNave->setText(QStringLiteral("Aurora"));
    m->TextCompanhia->setText(QStringLiteral("Lumora"));
    m->SSCommandSubmeter->click();
    g.vars.DiaJogo = 9;
    g.vars.NivelAgua = 3;
    // the commander, the station, the crew pool and the ship are rewritten before the platforms
    trap.arm(g, "Plataformas", "UPDATE");
    m->SSCommandNovoJogo->click();
    ui::Form* ponte = g.c().forms().created(screens::PonteComando);
    trap.done(g, (ponte && ponte->Visible()) || g.vars.NaEstacao == 1);
    m->Unload();
    media::setMusicOutput(nullptr);
}

void save(Trap& trap) {
    testing_support::TestGameWithDb g;
    g.vars.newGame();
    g.vars.DiaJogo = 17;
    QVERIFY(data::saveGame(g.c()));
    g.vars.DiaJogo = 18;
    g.vars.NivelAgua = 40;
    // the calendar and three reserves are written before the water
    trap.arm(g, "NaveStocks", "UPDATE", "NEW.Nome = 'RAgua'");
    const bool ok = data::saveGame(g.c());
    trap.done(g, ok);
}

}  // namespace

class TestWholeWrites : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { doca_test::registerProbes(); }

    void aFailedStatementLeavesEverythingAsItWas_data() {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QString>("failureBox");   // empty where the screen has no box of its own
        const QString doca = QStringLiteral("Arquivo Corompido. / Reinstalar o Jogo");
        QTest::newRow("dock: construction") << Write(construction) << doca;
        QTest::newRow("dock: a module's prize") << Write(prize) << doca;
        QTest::newRow("dock: purchase") << Write(purchase) << doca;
        QTest::newRow("dock: funeral") << Write(funeral) << doca;
        QTest::newRow("dock: resupply") << Write(resupply) << doca;
        QTest::newRow("dock: hire") << Write(hire) << doca;
        QTest::newRow("flight: delivery of the rescued") << Write(delivery) << QString();
        QTest::newRow("flight: records") << Write(records) << QString();
        QTest::newRow("menu: new game") << Write(newGame) << QString();
        QTest::newRow("save") << Write(save) << QString();
    }
    void aFailedStatementLeavesEverythingAsItWas() {
        QFETCH(Write, write);
        QFETCH(QString, failureBox);
        Trap trap;
        write(trap);
        QVERIFY(trap.armed);
        QCOMPARE(trap.fired, 1);  // the write reached the trapped statement, after others
        QCOMPARE(trap.rowsAfter, trap.rowsBefore);
        QCOMPARE(trap.varsAfter, trap.varsBefore);
        QVERIFY(!trap.successShown);
        // the failure is told as what it is, once, and the write's last word (a funeral's
        // question comes before it)
        if (!failureBox.isEmpty())
            QVERIFY2(!trap.boxes.isEmpty() && trap.boxes.last() == failureBox && trap.boxes.count(failureBox) == 1,
                     qPrintable(trap.boxes.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(TestWholeWrites)
#include "test_whole_writes.moc"
