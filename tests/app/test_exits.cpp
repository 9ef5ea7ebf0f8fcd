// Every way out of every screen, once, through the real screens of a game in play: each row
// comes to its screen the way the player does, takes one exit (a click, a key of the flight
// screen, a window's close box) and finds the screen it leads to in front and the one it left
// shown, hidden or unloaded as the game has it.
#include "DbFixture.h"
#include "data/NewGame.h"
#include "flight/RotasNavegacao.h"
#include "ui/Controls.h"
#include "Voyage.h"
#include <QtTest>
#include <functional>
#include <map>

using namespace testing_support;

namespace {

// A game in play on a copy of the installed database, placed in the test's own folder, so changes
// made by one test do not reach the next. A constructor cannot return a result, so db doubles as
// the success flag: it is null when the copy fails or the new game cannot be started. Tests check
// it before doing anything else.
struct Game : TestGame {
    std::unique_ptr<data::Database> db;
    Game() {
        if (!copyInstalledDatabase(folder.path())) return;
        db = data::Database::open(gameDatabasePath(folder.path()));
        ctx->db = db.get();
        vars.newGame();
        if (!data::startNewGame(c())) db.reset();
        if (!db) return;
        // No search or move comes before Edit, so the row changed is the one the view opens on.
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        cmd.Update();
        addCrewMember(*db, QStringLiteral("Karim Haddad"), QStringLiteral("Piloto"),
                      QStringLiteral("Ponte de Comando [Navegação]"));
        addCrewMember(*db, QStringLiteral("Gaspar Meireles"), QStringLiteral("Eng. Sistemas"),
                      QStringLiteral("A Bordo"));
        vars.NaEstacao = 1;  // a new game starts at the station
        // A fixed start time makes runs repeatable. The lost-game test moves the same clock on to
        // 9, 0, 20 before it fires a timer by hand.
        clock.set(9, 0, 10);
    }
    // The order matters. Forms are unloaded while the database is still open, and their deferred
    // deletions are run before it goes. The context's pointer is then cleared, because db is
    // destroyed right after this body and before the TestGame base, which would otherwise hold a
    // pointer to a freed database.
    ~Game() {
        ctx->forms().unloadAll();
        flushDeletes();
        ctx->db = nullptr;
    }
    ui::Form* form(const QString& name) { return ctx->forms().find(name); }
    // Shows a form directly, without a click from another screen. It serves the starting screens
    // and the windows that the game opens by itself, and returns null when no form has that name.
    ui::Form* shown(const char* name) {
        ui::Form* f = form(QString::fromLatin1(name));
        if (f) f->Show();
        return f;
    }
    // Clicks the controls in turn, each on the screen that is in front by then.
    ui::Form* click(const char* screen, std::initializer_list<const char*> controls) {
        // The form is looked up once, and every name in the list is sought on it, even if a click
        // has brought another screen to the front. A path across two screens therefore needs two
        // calls, as the way to OpenPc and on to BasesEspaciais shows.
        ui::Form* f = form(QString::fromLatin1(screen));
        for (const char* name : controls) {
            // Checked again on each turn, since the previous click may have unloaded the form. A
            // missing control gives a warning and null; the ways in ignore that result, and the
            // failure shows up in everyExit when the screen is not visible.
            ui::Control* c = f && f->isLoaded() ? f->control(QString::fromLatin1(name)) : nullptr;
            if (!c) {
                qWarning("no control %s on %s", name, screen);
                return nullptr;
            }
            c->click();
            // Runs the deletions the click has deferred, so the next lookup does not meet a
            // control that is about to disappear.
            flushDeletes();
        }
        return f;
    }
};

using Way = std::function<void(Game&)>;

// How the player comes to each screen.
const std::map<QString, Way>& waysIn() {
    // Built once, on the first call. Entries may call waysIn() themselves because their lambdas
    // run only after the map is complete; calling it while the map is being built would re-enter
    // its own initialisation. The entries chain: InstModPC goes through BasesEspaciais, OpenPc and
    // RotasNavegacao back to PonteComando. An unknown key makes at() throw.
    static const std::map<QString, Way> ways = {
        {"MenuInicial", [](Game& g) { g.shown("MenuInicial"); }},
        {"PonteComando", [](Game& g) { g.shown("PonteComando"); }},
        {"RotasNavegacao",
         [](Game& g) {
             g.shown("PonteComando");
             // Three clicks on the bridge are needed here, in this order, while the dock, crew and
             // repair screens each take one.
             g.click("PonteComando", {"LabelCodigo", "LabelVerifica", "LabelAcesso2"});
         }},
        {"ConstrucaoORX",
         [](Game& g) {
             g.shown("PonteComando");
             g.click("PonteComando", {"LabelAcesso3"});
         }},
        {"GereTripulantes",
         [](Game& g) {
             g.shown("PonteComando");
             g.click("PonteComando", {"LabelAcesso4"});
         }},
        {"ReparaNave",
         [](Game& g) {
             g.shown("PonteComando");
             g.click("PonteComando", {"LabelAcesso5"});
         }},
        // with the station's portal artefact in use, and in a platform zone with its prompt left
        {"RotasNavegacao+portal",
         [](Game& g) {
             // The artefact is not earned in play; its flag is set on the flight screen once that
             // is reached. The part of the key after the plus sign only tells the variants apart,
             // and everyExit cuts it off to get the form's name.
             waysIn().at("RotasNavegacao")(g);
             if (auto* f = g.ctx->forms().get<RotasNavegacao>(screens::RotasNavegacao)) f->AcessoDirectoORX = 1;
         }},
        {"RotasNavegacao+platform",
         [](Game& g) {
             // Goes into the platform window and closes it again, which leaves the flight screen
             // in front but still in the platform zone, where ImagePC can be clicked.
             waysIn().at("OpenPc")(g);
             g.click("OpenPc", {"CloseBase"});
         }},
        {"OpenPc",
         [](Game& g) {
             waysIn().at("RotasNavegacao")(g);
             // Arrival is called directly, so no flight to a platform has to be simulated.
             if (auto* f = g.ctx->forms().get<RotasNavegacao>(screens::RotasNavegacao)) f->arriveAtPlatform(1);
         }},
        {"BasesEspaciais",
         [](Game& g) {
             waysIn().at("OpenPc")(g);
             g.click("OpenPc", {"OpenBase"});
         }},
        {"InstModPC",
         [](Game& g) {
             waysIn().at("BasesEspaciais")(g);
             g.click("BasesEspaciais", {"Depositos"});
         }},
        {"PClist",
         [](Game& g) {
             g.shown("PonteComando");
             g.click("PonteComando", {"BotListaPC"});
         }},
        {"DispDadosGerais",
         [](Game& g) {
             g.shown("PonteComando");
             g.click("PonteComando", {"LabelStk"});
         }},
        {"DispArtefactos",
         [](Game& g) {
             g.shown("PonteComando");
             g.click("PonteComando", {"LabelArt"});
         }},
        {"DispFichaCmd",
         [](Game& g) {
             g.shown("PonteComando");
             g.click("PonteComando", {"LabelCmd"});
         }},
        {"Diario",
         [](Game& g) {
             g.shown("PonteComando");
             g.click("PonteComando", {"BotDiario"});
         }},
        {"TabRecordes",
         [](Game& g) {
             g.shown("MenuInicial");
             g.click("MenuInicial", {"SSCommandRecord"});
         }},
        {"Upgrades",
         [](Game& g) {
             waysIn().at("ReparaNave")(g);
             g.click("ReparaNave", {"BotUpgrade"});
         }},
        {"eCommerce",
         [](Game& g) {
             waysIn().at("RotasNavegacao")(g);
             if (auto* f = g.ctx->forms().get<RotasNavegacao>(screens::RotasNavegacao)) {
                 f->LabelSabota->setEnabled(true);  // as new cosmos data leave it
                 f->LabelSabota->click();
             }
         }},
        // the ship steered onto the other commander's ship, while it is in the sector
        {"DispNaveCmd2",
         [](Game& g) {
             waysIn().at("RotasNavegacao")(g);
             auto* f = g.ctx->forms().get<RotasNavegacao>(screens::RotasNavegacao);
             Voyage trip(g, *f);
             trip.clearTheWay(true);
             // The ship is marked present and its picture placed at 4.5, 4.5 before the flight
             // starts. The flight's stop condition is this flag returning to 0, so it has to be 1
             // beforehand or the condition would hold at once.
             f->NavCmd2Presente = 1;
             nav::putAt(*trip.nav.ImgNavCmd2, nav::at(4.5, 4.5));
             trip.flyTo(trip.nav.ImgNavCmd2, [&] { return f->NavCmd2Presente == 0; });
         }},
        // the crew screen opens it when someone asks to be paid
        {"DispDesistencias",
         [](Game& g) {
             // The crew screen is opened first, although the window is then shown by hand, because
             // the exit from it must find that screen visible behind it.
             waysIn().at("GereTripulantes")(g);
             g.shown("DispDesistencias");
         }},
        // the crew screen's laboratory order opens it
        {"VacinasDescobertas",
         [](Game& g) {
             waysIn().at("GereTripulantes")(g);
             g.shown("VacinasDescobertas");
         }},
        // the footer's "SAT", enabled once the satellite is found
        {"ReparaSatelitePuzzle1",
         [](Game& g) {
             waysIn().at("RotasNavegacao")(g);
             auto* f = g.ctx->forms().get<RotasNavegacao>(screens::RotasNavegacao);
             // The cast is unchecked, so it holds only while the flight screen's navigation()
             // really returns a Navigation.
             auto& nav = static_cast<Navigation&>(f->navigation());
             nav.LabelSatelite->setEnabled(true);
             nav.LabelSatelite->click();
         }},
        {"Despedida",
         [](Game& g) {
             g.shown("PonteComando");
             g.click("PonteComando", {"LabelAcesso6"});
         }},
    };
    return ways;
}

}  // namespace

// The table-driven test builds a new Game for each row, so no exit depends on the ones before it.
// The lost game stands apart because a countdown ends it, not an exit the player takes.
class TestExits : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with everyExit through the _data suffix, so the two names must change
    // together.
    void everyExit_data();
    void everyExit();
    void aLostGameEndsTheProgram();
};

void TestExits::everyExit_data() {
    // A key of waysIn(), so it may carry a suffix such as "+portal".
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("via");    // a control's name, "key N" on the flight screen, or "close"
    QTest::addColumn<QString>("to");     // the screen in front afterwards; "end" when the program ends
    QTest::addColumn<QString>("left");   // what becomes of the screen left: shown, hidden, unloaded, - (gone with the program)
    // The last column depends on the exit taken and not just on the two screens: BotaoPComando and
    // "key 1" both lead from flight to the bridge, but the first hides the flight screen and the
    // second leaves it shown.
    const char* const rows[][4] = {
        // the start menu
        {"MenuInicial", "SSCommandRecord", "TabRecordes", "shown"},
        {"MenuInicial", "SSCommandSaida", "Despedida", "unloaded"},
        // the bridge
        {"PonteComando", "LabelAcesso3", "ConstrucaoORX", "unloaded"},
        {"PonteComando", "LabelAcesso4", "GereTripulantes", "hidden"},
        {"PonteComando", "LabelAcesso5", "ReparaNave", "hidden"},
        {"PonteComando", "LabelAcesso6", "Despedida", "unloaded"},
        {"PonteComando", "LabelStk", "DispDadosGerais", "shown"},
        {"PonteComando", "LabelArt", "DispArtefactos", "shown"},
        {"PonteComando", "LabelCmd", "DispFichaCmd", "shown"},
        {"PonteComando", "BotListaPC", "PClist", "shown"},
        {"PonteComando", "BotDiario", "Diario", "shown"},
        // the flight screen: its footer and its keys
        {"RotasNavegacao", "BotaoPComando", "PonteComando", "hidden"},
        {"RotasNavegacao", "LabelArtefacto", "DispArtefactos", "shown"},
        {"RotasNavegacao", "Reservas", "DispDadosGerais", "shown"},
        {"RotasNavegacao", "BotDiario", "Diario", "shown"},
        {"RotasNavegacao", "BotCmdFicha", "DispFichaCmd", "shown"},
        {"RotasNavegacao+portal", "LabelActivaPaineOrx", "ConstrucaoORX", "hidden"},
        {"RotasNavegacao+platform", "ImagePC", "OpenPc", "shown"},
        {"RotasNavegacao", "key 1", "PonteComando", "shown"},
        {"RotasNavegacao", "key 3", "GereTripulantes", "shown"},
        {"RotasNavegacao", "key 4", "ReparaNave", "shown"},
        {"RotasNavegacao", "key S", "DispDadosGerais", "shown"},
        // the station dock
        {"ConstrucaoORX", "SaiDocaORX", "PonteComando", "unloaded"},
        {"ConstrucaoORX", "BotaoEquipa", "GereTripulantes", "unloaded"},
        {"ConstrucaoORX", "BotaoRepara", "ReparaNave", "unloaded"},
        {"ConstrucaoORX", "BotDispDados", "DispDadosGerais", "shown"},
        // the crew screen
        {"GereTripulantes", "DesactivaArea3", "PonteComando", "unloaded"},
        {"GereTripulantes", "BotArea4", "ReparaNave", "unloaded"},
        {"GereTripulantes", "BotFichaCmd", "DispFichaCmd", "shown"},
        {"GereTripulantes", "BotDispDados", "DispDadosGerais", "shown"},
        // the repair screen
        {"ReparaNave", "DesactivaArea4", "PonteComando", "unloaded"},
        {"ReparaNave", "BotArea3", "GereTripulantes", "unloaded"},
        {"ReparaNave", "BotUpgrade", "Upgrades", "shown"},
        {"ReparaNave", "BotDispDados", "DispDadosGerais", "shown"},
        // trading
        {"OpenPc", "OpenBase", "BasesEspaciais", "shown"},
        {"OpenPc", "CloseBase", "RotasNavegacao", "unloaded"},
        {"BasesEspaciais", "Sair", "OpenPc", "unloaded"},
        {"BasesEspaciais", "VerStkNave", "DispDadosGerais", "shown"},
        {"BasesEspaciais", "BotCmd", "DispFichaCmd", "shown"},
        {"BasesEspaciais", "Depositos", "InstModPC", "shown"},
        {"InstModPC", "SAIR", "BasesEspaciais", "unloaded"},
        {"PClist", "Sair", "PonteComando", "unloaded"},
        {"DispNaveCmd2", "BotFimContacto", "RotasNavegacao", "unloaded"},
        {"DispNaveCmd2", "BotVerStk", "DispDadosGerais", "shown"},
        {"DispNaveCmd2", "BotFichaCmd", "DispFichaCmd", "shown"},
        {"eCommerce", "close", "RotasNavegacao", "unloaded"},
        {"Upgrades", "close", "ReparaNave", "unloaded"},
        // the crew's small windows
        {"DispDesistencias", "BotSair", "GereTripulantes", "unloaded"},
        {"VacinasDescobertas", "close", "GereTripulantes", "unloaded"},
        // the bridge's small windows close by their close box
        {"DispDadosGerais", "close", "PonteComando", "unloaded"},
        {"DispArtefactos", "close", "PonteComando", "unloaded"},
        {"DispFichaCmd", "close", "PonteComando", "unloaded"},
        {"Diario", "close", "PonteComando", "unloaded"},
        {"TabRecordes", "close", "MenuInicial", "unloaded"},
        {"ReparaSatelitePuzzle1", "close", "RotasNavegacao", "unloaded"},
        // the farewell ends the program on a click
        {"Despedida", "ImageDespedida", "end", "-"},
    };
    // addRow formats its name as printf does, which is why the table holds plain C strings. The
    // name joins the first two columns, as in "PonteComando LabelAcesso3", and can be given on the
    // command line to run that row alone. The values are turned into QString to match the column
    // types that QFETCH expects.
    for (const auto& r : rows)
        QTest::addRow("%s %s", r[0], r[1]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1])
                                           << QString::fromLatin1(r[2]) << QString::fromLatin1(r[3]);
}

// Works in three steps: come to the screen, note how things stand, then take the exit and compare.
// Both form pointers are fetched before the exit, so the checks afterwards rely on form objects
// surviving an unload.
void TestExits::everyExit() {
    if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
    QFETCH(QString, from);
    QFETCH(QString, via);
    QFETCH(QString, to);
    QFETCH(QString, left);
    Game g;
    QVERIFY(g.db);

    waysIn().at(from)(g);
    TestGame::flushDeletes();
    // Keeps the part before the plus sign: "RotasNavegacao+portal" gives "RotasNavegacao", and a
    // name without a suffix is unchanged.
    ui::Form* source = g.form(from.section(u'+', 0, 0));
    QVERIFY2(source && source->Visible(), "the way in does not show the screen");
    // Null stands for the end of the program, where no screen is left to check.
    ui::Form* target = to == QLatin1String("end") ? nullptr : g.form(to);
    QVERIFY2(to == QLatin1String("end") || target, "the screen it leads to is not built");
    // Has to be noted before the exit. With a small window over the bridge, the bridge is visible
    // all along, and the later check that the target was loaded applies only to a screen that this
    // exit brought up.
    const bool targetWasShown = target && target->Visible();

    if (via == QLatin1String("close")) {
        source->windowCloseRequested();
    } else if (via.startsWith(QLatin1String("key "))) {
        auto* flight = g.ctx->forms().get<RotasNavegacao>(screens::RotasNavegacao);
        // mid(4) drops the four characters of "key ", so "key S" leaves "S", which QKeySequence
        // turns into the key code. The press always goes to the flight screen, whatever the source
        // is, so such rows make sense only from there.
        flight->BotaoPComando->pressKey(Qt::Key(QKeySequence(via.mid(4))[0].key()));
    } else {
        ui::Control* c = source->control(via);
        QVERIFY2(c, "no such control");
        // The click below is made by code, so the test first makes sure that a player could use
        // the control at all.
        QVERIFY2(c->isEnabled(), "the exit is inactive");
        c->click();
    }
    // Pending deletions are finished first, so the checks see the settled state.
    TestGame::flushDeletes();

    if (to == QLatin1String("end")) {
        QVERIFY(g.ctx->ended());
    } else {
        QVERIFY(!g.ctx->ended());
        QVERIFY2(target->Visible(), "the screen it leads to is not shown");
        // Skipped for a target that was already on screen, as it had been loaded before the exit.
        if (!targetWasShown && target != source) QVERIFY(target->isLoaded());
    }
    if (source == target) return;
    // The "-" of the farewell matches none of these three words, so nothing is asked of a screen
    // that goes with the program.
    if (left == QLatin1String("shown")) QVERIFY2(source->Visible(), "the screen left should stay shown");
    // Hidden and unloaded both make a screen invisible; only isLoaded() tells them apart, so it is
    // checked here as well.
    if (left == QLatin1String("hidden"))
        QVERIFY2(source->isLoaded() && !source->Visible(), "the screen left should be hidden, not unloaded");
    if (left == QLatin1String("unloaded")) QVERIFY2(!source->isLoaded(), "the screen left should be unloaded");
}

// Game over: the lost panel over the flight screen, and the countdown that ends the program.
void TestExits::aLostGameEndsTheProgram() {
    if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
    Game g;
    QVERIFY(g.db);
    waysIn().at("RotasNavegacao")(g);
    auto* flight = g.ctx->forms().get<RotasNavegacao>(screens::RotasNavegacao);
    QVERIFY(flight->Visible());
    // The loss is brought about by emptying the oxygen, moving the clock on and firing the flight
    // timer once by hand, so no real time passes.
    g.vars.NivelOxigenio = 0;
    g.clock.set(9, 0, 20);
    g.timers.fire(flight->TimerContaTempo);
    QVERIFY(flight->SSPanelJogoPerdido->Visible());
    QVERIFY(!g.ctx->ended());
    // The countdown is pinned from both sides: after 249 steps of 16, or 3984, the game must still
    // run, and one more step, making 4000, must end it. A change to the step or the count in the
    // game has to be matched here.
    g.timers.advance(249 * 16);
    QVERIFY(!g.ctx->ended());
    g.timers.advance(16);
    QVERIFY(g.ctx->ended());
}

QTEST_MAIN(TestExits)
#include "test_exits.moc"
