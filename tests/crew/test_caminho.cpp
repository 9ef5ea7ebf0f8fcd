// The way out of the station on a new game, through the real screens: enrol and start, hire a
// pilot at the station, post the pilot on the crew screen, and leave from the bridge. And a
// whole game played through the real screens from the start menu: hired, posted, flown through
// the portals to a platform, traded, a survivor rescued and delivered, home, saved, left and
// continued.
#include "DbFixture.h"
#include "Enrolment.h"
#include "app/Despedida.h"
#include "app/MenuInicial.h"
#include "bridge/PonteComando.h"
#include "crew/GereTripulantes.h"
#include "flight/RotasNavegacao.h"
#include "station/ConstrucaoORX.h"
#include "trade/BasesEspaciais.h"
#include "trade/OpenPc.h"
#include "Voyage.h"
#include <QtTest>

using namespace testing_support;

namespace {

const QString kPiloto = QStringLiteral("Karim Haddad");
const QString kEngenheiro = QStringLiteral("Gaspar Meireles");

struct JogoInstalado : TestGame {
    std::unique_ptr<data::Database> db;
    JogoInstalado() {
        if (!copyInstalledDatabase(folder.path())) return;
        db = data::Database::open(gameDatabasePath(folder.path()));
        ctx->db = db.get();
    }
    // A later start of the program on the game folder another one played in.
    explicit JogoInstalado(const QString& gameFolder) {
        ctx->gameFolder = gameFolder;
        db = data::Database::open(gameDatabasePath(gameFolder));
        ctx->db = db.get();
    }
    ~JogoInstalado() {
        ctx->forms().unloadAll();
        flushDeletes();
        ctx->db = nullptr;
    }
    template <class T> T* form(const char* nome) { return ctx->forms().get<T>(QString::fromLatin1(nome)); }
    QString field(const char* table, const char* index, const QString& key, const char* column) {
        data::View v(*db, table);
        v.Index(index);
        v.Seek("=", key);
        return v.NoMatch() ? QStringLiteral("(no row)") : v.getText(column);
    }
    int linhas(const char* tabela) {
        data::View v(*db, tabela);
        return v.RecordCount();
    }
};

void escolhe(ui::ListBox* l, const QString& nome) {
    for (int i = 0; i < l->ListCount(); ++i)
        if (l->List(i) == nome) return l->clickItem(i);
    QFAIL(qPrintable("not listed: " + nome));
}

void selectCrewMember(GereTripulantes* crew, const QString& name) {
    ui::ComboBox* names = crew->ComboEscolheTripulante;
    for (int i = 0; i < names->ListCount(); ++i)
        if (names->List(i) == name) return names->setListIndex(i);
    QFAIL(qPrintable("not on the crew screen: " + name));
}

// What a save keeps and a continue must give back: the saved game variables, the money, and
// the crew with their posts, as the database holds them.
struct SavedGame {
    double day = 0, month = 0, water = 0, oxygen = 0, energy = 0, vitamins = 0, minerals = 0;
    int16_t year = 0;
    qint64 money = 0;
    QStringList crew;

    static SavedGame of(TestGame& g) {
        SavedGame s;
        const state::GameVariables& v = g.vars;
        s.day = v.DiaJogo;
        s.month = v.MesJogo;
        s.year = v.AnoJogo;
        s.water = v.NivelAgua;
        s.oxygen = v.NivelOxigenio;
        s.energy = v.NivelEnergia;
        s.vitamins = v.NivelVitaminas;
        s.minerals = v.NivelMinerais;
        data::View cmd(*g.ctx->db, "Comandante");
        s.money = cmd.getInt("Verba");
        data::View crew(*g.ctx->db, "Contratados");
        for (crew.MoveFirst(); !crew.Eof(); crew.MoveNext())
            s.crew << crew.getText("Nome") + QStringLiteral(" @ ") + crew.getText("Area");
        s.crew.sort();
        return s;
    }
};

// One game minute at a time: a clock tick at second 59 of the next wall-clock minute brings a day.
void passDays(TestGame& g, RotasNavegacao* flight, int days) {
    for (int i = 0; i < days; ++i) {
        g.clock.now = QTime(g.clock.now.hour(), g.clock.now.minute(), 59).addSecs(60);
        g.timers.fire(flight->TimerContaTempo);
    }
}

}  // namespace

class TestCaminho : public QObject {
    Q_OBJECT

private slots:
    void aWholeGameSavedLeftAndContinued();
    void daContratacaoAPartida() {
        if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
        JogoInstalado g;
        QVERIFY(g.db);

        // a new game: enrolment, then the new-game button
        auto* menu = g.form<MenuInicial>(screens::MenuInicial);
        QVERIFY(menu);
        menu->Show();
        enrol(*menu);
        QVERIFY(g.messages.any(QStringLiteral("Inscrição efectuada.")));
        menu->SSCommandNovoJogo->click();
        auto* ponte = g.form<PonteComando>(screens::PonteComando);
        QVERIFY(ponte->Visible());
        QCOMPARE(int(g.vars.NaEstacao), 1);

        // no pilot yet: the ship does not leave
        ponte->LabelCodigo->click();
        ponte->LabelAcesso2->click();
        QVERIFY(g.sound.played.back() == 105);
        QVERIFY(ponte->Visible());
        QVERIFY(!g.ctx->forms().created(screens::RotasNavegacao));

        // hire a pilot at the station
        ponte->LabelAcesso3->click();
        auto* doca = g.form<ConstrucaoORX>(screens::ConstrucaoORX);
        QVERIFY(doca->Visible());
        QVERIFY(!ponte->isLoaded());
        doca->LabelContracta->click();
        escolhe(doca->ListNomes, kPiloto);
        g.random.push({0.5});
        doca->BotaoContracto->click();

        // to the crew screen, post the pilot at the navigation
        doca->BotaoEquipa->click();
        auto* tripulacao = g.form<GereTripulantes>(screens::GereTripulantes);
        QVERIFY(tripulacao->Visible());
        QVERIFY(!doca->isLoaded());
        tripulacao->BotaoVerificaTripulantes->click();
        QVERIFY(tripulacao->Visible());
        ui::ComboBox* nomes = tripulacao->ComboEscolheTripulante;
        int i = 0;
        while (i < nomes->ListCount() && nomes->List(i) != kPiloto) ++i;
        QVERIFY(i < nomes->ListCount());
        nomes->setListIndex(i);
        QCOMPARE(tripulacao->TextProfissao->Text(), QStringLiteral("Piloto"));
        tripulacao->SSTab1->setTab(0);
        tripulacao->ListArea1->clickItem(1);
        QCOMPARE(tripulacao->TextArea->Text(), QStringLiteral("Ponte de Comando [Navegação]"));

        // back on the bridge, powered off; the checks, then " 2" leaves for the flight screen
        tripulacao->DesactivaArea3->click();
        QVERIFY(!tripulacao->isLoaded());
        QVERIFY(ponte->Visible());
        ponte->LabelCodigo->click();
        ponte->LabelVerifica->click();
        QCOMPARE(ponte->PontosNavegacao.value_or(0), 1);
        ponte->LabelAcesso2->click();
        ui::Form* voo = g.ctx->forms().created(screens::RotasNavegacao);
        QVERIFY(voo && voo->Visible());
        QVERIFY(!ponte->isLoaded());
    }
};

void TestCaminho::aWholeGameSavedLeftAndContinued() {
    if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
    QTemporaryDir gameFolder;  // one game folder for both starts of the program
    QVERIFY(copyInstalledDatabase(gameFolder.path()));
    SavedGame saved;
    {
        JogoInstalado g(gameFolder.path());
        QVERIFY(g.db);
        g.clock.set(9, 0, 10);

        // enrol, then a new game at the station
        auto* menu = g.form<MenuInicial>(screens::MenuInicial);
        menu->Show();
        enrol(*menu);
        menu->SSCommandNovoJogo->click();
        TestGame::flushDeletes();
        auto* ponte = g.form<PonteComando>(screens::PonteComando);
        QVERIFY(ponte->Visible());
        QCOMPARE(int(g.vars.NaEstacao), 1);
        const qint64 moneyAtStart = SavedGame::of(g).money;

        // the station: hire a pilot and a systems engineer
        ponte->LabelAcesso3->click();
        auto* doca = g.form<ConstrucaoORX>(screens::ConstrucaoORX);
        QVERIFY(doca->Visible());
        doca->LabelContracta->click();
        for (const QString& who : {kPiloto, kEngenheiro}) {
            escolhe(doca->ListNomes, who);
            g.random.push({0.5});
            doca->BotaoContracto->click();
        }
        QCOMPARE(g.linhas("Contratados"), 3);
        QVERIFY(SavedGame::of(g).money < moneyAtStart);

        // the crew screen: the pilot at the navigation, the engineer at the systems' supervision
        doca->BotaoEquipa->click();
        TestGame::flushDeletes();
        auto* crew = g.form<GereTripulantes>(screens::GereTripulantes);
        QVERIFY(crew->Visible());
        crew->BotaoVerificaTripulantes->click();
        selectCrewMember(crew, kPiloto);
        crew->SSTab1->setTab(0);
        crew->ListArea1->clickItem(1);
        QCOMPARE(crew->TextArea->Text(), QStringLiteral("Ponte de Comando [Navegação]"));
        selectCrewMember(crew, kEngenheiro);
        QCOMPARE(crew->TextProfissao->Text(), QStringLiteral("Eng. Sistemas"));
        crew->SSTab1->setTab(1);
        crew->ListArea2->clickItem(0);
        QCOMPARE(crew->TextArea->Text(), QStringLiteral("Supervisão de Sistemas"));
        QCOMPARE(int(g.vars.SupervisaoSistemas), 1);

        // the bridge: power on, the analyses, and away
        crew->DesactivaArea3->click();
        TestGame::flushDeletes();
        QVERIFY(ponte->Visible());
        ponte->LabelCodigo->click();
        ponte->LabelVerifica->click();
        QCOMPARE(ponte->PontosNavegacao.value_or(0), 1);
        ponte->LabelAcesso2->click();
        TestGame::flushDeletes();
        auto* voo = g.form<RotasNavegacao>(screens::RotasNavegacao);
        QVERIFY(voo->Visible());
        QVERIFY(voo->TimerContaTempo->Enabled());

        // out of the Earth's zone: the beacon of a ship in distress names TARSA's zone; the first
        // conductor steps the cosmic zone to it, and the cosmic portal jumps there, to DEIMOS
        Voyage trip(g, *voo);
        Navigation& nav = trip.nav;
        g.random.fallback = 0.0;
        trip.clearTheWay();
        nav::putAt(*nav.ObjSos, nav::at(4.5, 4.5));  // the beacon's point, unseen, on the way
        g.random.push({Voyage::pick(4, 9)});
        QVERIFY(trip.flyTo(nav.ObjSos, [&] { return nav.LabelSOS->isEnabled(); }));
        QCOMPARE(voo->MsgStatus->Caption(), QStringLiteral("Info CPU3: Detectado pedido de Ajuda  -> TARSA"));
        trip.clearTheWay();
        QVERIFY(trip.flyTo(nav.Portal, [&] { return nav.ZonaCosmica == 4; }));
        g.random.push({Voyage::pick(1, 4), Voyage::pick(1, 4), Voyage::pick(10, 10)});
        QVERIFY(trip.flyTo(nav.Portal3, [&] { return nav.FasePortal == 1; }));
        g.random.push({Voyage::pick(3, 7)});
        trip.jump();
        QCOMPARE(voo->MsgDispSector->Caption(), QStringLiteral("DEIMOS"));
        QCOMPARE(nav.NomeZona, QStringLiteral("TARSA"));

        // the pirates' platform: the prompt's "Entra", the market; minerals sold make room in
        // the hold for water
        auto* prompt = g.form<OpenPc>(screens::OpenPc);
        QVERIFY(prompt->Visible());
        prompt->OpenBase->click();
        auto* market = g.form<BasesEspaciais>(screens::BasesEspaciais);
        QVERIFY(market->Visible());
        QCOMPARE(g.vars.NomePC, QStringLiteral("PIRATA"));
        market->LabelComercial->click();
        const qint64 moneyBeforeTrade = SavedGame::of(g).money;
        const double water = g.vars.NivelAgua, minerals = g.vars.NivelMinerais;
        market->ListArea2->clickItem(4);  // minerals
        market->hsbRed->setValue(20);
        market->Vender->click();
        QCOMPARE(market->TextObs->Text(), QStringLiteral("Operação Comercial efectuada."));
        market->ListArea2->clickItem(0);  // water
        market->hsbRed->setValue(5);
        market->Compra->click();
        QCOMPARE(market->TextObs->Text(), QStringLiteral("Operação Comercial efectuada."));
        QCOMPARE(g.vars.NivelMinerais, minerals - 20);
        QCOMPARE(g.vars.NivelAgua, water + 5);
        QVERIFY(SavedGame::of(g).money != moneyBeforeTrade);
        market->Sair->click();
        prompt->CloseBase->click();
        TestGame::flushDeletes();
        QVERIFY(voo->Visible());

        // the call answered in TARSA's zone; the ship in distress met, its survivor (the first
        // of the eighteen) taken into quarantine, and handed over to the station at Zona X
        nav.LabelSOS->click();
        QVERIFY(nav.NavSOS->Visible());
        trip.clearTheWay(true);
        nav::putAt(*nav.NavSOS, nav::at(5.5, 5.5));  // where it roams to, its timer still
        QVERIFY(trip.flyTo(nav.NavSOS, [&] { return voo->ModoPainelResgate == 1; }));
        g.random.push({Voyage::pick(1, 18)});
        voo->BotInfoResg->click();
        const QString survivor = voo->LabelNome->Caption();
        QCOMPARE(survivor, QStringLiteral("Duarte Lemos"));
        voo->BotResgate->click();
        QCOMPARE(g.linhas("Contratados"), 4);
        QCOMPARE(g.field("Contratados", "IndContratado", survivor, "Area"),
                 QStringLiteral("Quarentena no Bloco de Prevenção"));
        const qint64 moneyBeforeDelivery = SavedGame::of(g).money;
        trip.clearTheWay(true);
        nav::putAt(*nav.ZonaX, nav::at(3.5, 6.5));
        QVERIFY(trip.flyTo(nav.ZonaX, [&] { return voo->ModoPainelResgate == 2; }));
        voo->BotInfoEntrega->click();
        voo->BotEntrega->click();
        QCOMPARE(g.linhas("Contratados"), 3);
        QCOMPARE(g.field("Disponiveis", "IndNomDisp", survivor, "StatusB"), QStringLiteral("Resgatado"));
        QCOMPARE(SavedGame::of(g).money, moneyBeforeDelivery + 25000);

        // home: the portal to a random sector, then again to the Earth, where the station is
        trip.clearTheWay(true);
        g.random.push({Voyage::pick(2, 4)});
        QVERIFY(trip.flyTo(nav.Portal3, [&] { return nav.FasePortal == 1; }));
        g.random.push({Voyage::pick(3, 35)});
        trip.jump();
        trip.clearTheWay(true);
        QVERIFY(trip.flyTo(nav.Portal3, [&] { return nav.FasePortal == 1; }));
        g.random.push({Voyage::pick(1, 9)});
        trip.jump();
        QCOMPARE(voo->MsgDispSector->Caption(), QStringLiteral("TERRA"));
        QCOMPARE(int(g.vars.NaEstacao), 1);
        g.random.fallback = 0.5;

        // days go by in flight: the calendar moves and the crew lives on
        passDays(g, voo, 4);
        QCOMPARE(g.vars.DiaJogo, 5.0);
        QVERIFY(!g.ctx->ended());
        QVERIFY(!voo->SSPanelJogoPerdido->Visible());

        // the bridge button saves the game; what it saved is what a continue must find
        voo->BotaoPComando->click();
        TestGame::flushDeletes();
        QVERIFY(ponte->Visible());
        QVERIFY(!voo->Visible());
        saved = SavedGame::of(g);
        QCOMPARE(saved.crew.size(), 3);

        // the clock runs on under the bridge, but days after the save are not kept
        passDays(g, voo, 2);
        QCOMPARE(g.vars.DiaJogo, 7.0);

        // "Saida": the farewell, and a click on it leaves the program
        ponte->LabelAcesso6->click();
        TestGame::flushDeletes();
        auto* adeus = g.form<Despedida>(screens::Despedida);
        QVERIFY(adeus->Visible());
        QVERIFY(!g.ctx->forms().created(screens::RotasNavegacao)->isLoaded());
        adeus->ImageDespedida->click();
        QVERIFY(g.ctx->ended());
    }

    // the program again: "CONTINUAR" finds the game as it was saved
    JogoInstalado again(gameFolder.path());
    QVERIFY(again.db);
    auto* menu = again.form<MenuInicial>(screens::MenuInicial);
    menu->Show();
    menu->SSCommandAbreJogo->click();
    TestGame::flushDeletes();
    auto* ponte = again.form<PonteComando>(screens::PonteComando);
    QVERIFY(ponte && ponte->Visible());
    const SavedGame found = SavedGame::of(again);
    QCOMPARE(found.day, saved.day);
    QCOMPARE(found.month, saved.month);
    QCOMPARE(found.year, saved.year);
    QCOMPARE(found.water, saved.water);
    QCOMPARE(found.oxygen, saved.oxygen);
    QCOMPARE(found.energy, saved.energy);
    QCOMPARE(found.vitamins, saved.vitamins);
    QCOMPARE(found.minerals, saved.minerals);
    QCOMPARE(found.money, saved.money);
    QCOMPARE(found.crew, saved.crew);
    // a continued game starts the station story afresh
    QCOMPARE(int(again.vars.NaEstacao), 0);
    QCOMPARE(int(again.vars.EtapaMissao), 0);

    // and the ship leaves again with the crew it had
    ponte->LabelCodigo->click();
    ponte->LabelVerifica->click();
    QCOMPARE(ponte->PontosNavegacao.value_or(0), 1);
    ponte->LabelAcesso2->click();
    TestGame::flushDeletes();
    QVERIFY(again.ctx->forms().created(screens::RotasNavegacao)->Visible());
}

QTEST_MAIN(TestCaminho)
#include "test_caminho.moc"
