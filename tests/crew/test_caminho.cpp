// The way out of the station on a new game, through the real screens: enrol and start, hire a
// pilot at the station, post the pilot on the crew screen, and leave from the bridge.
#include "DbFixture.h"
#include "app/MenuInicial.h"
#include "bridge/PonteComando.h"
#include "crew/GereTripulantes.h"
#include "station/ConstrucaoORX.h"
#include <QtTest>

using namespace testing_support;

namespace {

const QString kPiloto = QStringLiteral("Karim Haddad");

struct JogoInstalado : TestGame {
    std::unique_ptr<data::Database> db;
    JogoInstalado() {
        if (!copyInstalledDatabase(folder.path())) return;
        db = data::Database::open(gameDatabasePath(folder.path()));
        ctx->db = db.get();
    }
    ~JogoInstalado() {
        ctx->forms().unloadAll();
        flushDeletes();
        ctx->db = nullptr;
    }
    template <class T> T* form(const char* nome) { return ctx->forms().get<T>(QString::fromLatin1(nome)); }
};

void escolhe(ui::ListBox* l, const QString& nome) {
    for (int i = 0; i < l->ListCount(); ++i)
        if (l->List(i) == nome) return l->clickItem(i);
    QFAIL(qPrintable("not listed: " + nome));
}

}  // namespace

class TestCaminho : public QObject {
    Q_OBJECT

private slots:
    void daContratacaoAPartida() {
        if (!installedDatabaseExists()) QSKIP("the build has not installed the game database");
        JogoInstalado g;
        QVERIFY(g.db);

        // a new game: enrolment, then the new-game button
        auto* menu = g.form<MenuInicial>(screens::MenuInicial);
        QVERIFY(menu);
        menu->Show();
        menu->SSCommandVideo->click();
        menu->TextNomeComandante->type(QStringLiteral("Rui Tavares"));
        menu->TextIdade->type(QStringLiteral("41"));
        menu->TextNomeNave->type(QStringLiteral("Aurora"));
        menu->TextCompanhia->type(QStringLiteral("Via-Tarsa"));
        menu->SSCommandSubmeter->click();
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

QTEST_MAIN(TestCaminho)
#include "test_caminho.moc"
