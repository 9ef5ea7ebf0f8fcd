// A module's road through the real screens on the installed database: a breakdown, the systems
// engineer posted to the processors' repair on the crew screen, the repair screen's check, the
// repair and its charges, the module sound again; then a module past repair cleared, bought
// again at the station's shipyard and seen sound from the bridge's way into the repair screen.
#include "DbFixture.h"
#include "bridge/PonteComando.h"
#include "crew/GereTripulantes.h"
#include "flight/RotasNavegacao.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "repair/ReparaNave.h"
#include "station/ConstrucaoORX.h"
#include "ui/Colors.h"
#include <QtTest>

using namespace testing_support;

namespace {

const QString kComandante = QStringLiteral("Rui Tavares");
const QString kEngenheiro = QStringLiteral("Gaspar Meireles");

struct Jogo : TestGame {
    std::unique_ptr<data::Database> db;
    Jogo() {
        if (!copyInstalledDatabase(folder.path())) return;
        db = data::Database::open(gameDatabasePath(folder.path()));
        ctx->db = db.get();
        vars.newGame();
        data::startNewGame(c());
        vars.NaEstacao = 1;
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", kComandante);
        cmd.set("Verba", 600000);
        cmd.Update();
        tripulante(kComandante, "Comandante", "Ponte Comando", "Activo");
        tripulante(kEngenheiro, "Eng. Sistemas", "A Bordo", "Inactivo");   // as the station's hire leaves him
    }
    ~Jogo() {
        ctx->forms().unloadAll();
        flushDeletes();
        ctx.reset();
        flushDeletes();
    }
    void tripulante(const QString& nome, const char* prof, const char* area, const char* statusB) {
        data::View v(*db, "Contratados");
        v.AddNew();
        v.set("Nome", nome);
        v.set("Profissao", QString::fromUtf8(prof));
        v.set("Area", QString::fromUtf8(area));
        v.set("StatusA", QStringLiteral("Contratado"));
        v.set("StatusB", QString::fromUtf8(statusB));
        v.set("Saude", 95);
        v.set("Stress", 10);
        v.set("Fadiga", 10);
        v.Update();
    }
    // What the month's breakdown leaves: the condition lowered, nothing else.
    void avaria(const char* chave, int estado) {
        data::View v(*db, "Nave");
        v.Index("IndPesquisa");
        v.Seek("=", QString::fromLatin1(chave));
        v.Edit();
        v.set("Estado", estado);
        v.Update();
    }
    qlonglong nave(const char* chave, const char* campo) {
        data::View v(*db, "Nave");
        v.Index("IndPesquisa");
        v.Seek("=", QString::fromLatin1(chave));
        return v.getInt(campo);
    }
    qlonglong stock(const char* chave) {
        data::View v(*db, "NaveStocks");
        v.Index("IndStock");
        v.Seek("=", QString::fromLatin1(chave));
        return v.getInt("Stock");
    }
    qlonglong verba() {
        data::View v(*db, "Comandante");
        return v.getInt("Verba");
    }
    // Every station module delivered: the shipyard sells every piece of equipment.
    void estacaoConstruida() {
        data::View v(*db, "ModulosORX");
        for (v.MoveFirst(); v.hasRow(); v.MoveNext()) {
            v.Edit();
            v.set("QtMinStk", v.getInt("QtMinTot"));
            v.set("Estado", QStringLiteral("ON"));
            v.set("PremioAtr", QStringLiteral("S"));
            v.Update();
        }
    }
    template <class T> T* form(const char* nome) { return ctx->forms().get<T>(QString::fromLatin1(nome)); }
};

}  // namespace

class TestPercurso : public QObject {
    Q_OBJECT

private slots:
    void daAvariaAoModuloReparado() {
        if (!installedDatabaseExists()) QSKIP("the build has not written the installed database");
        Jogo g;
        QVERIFY(g.db);
        g.avaria("CPU1", 45);   // 70 minerals, 7500 euros
        g.avaria("CPU2", 15);   // past repair

        auto* ponte = g.form<PonteComando>(screens::PonteComando);
        ponte->Show();
        ponte->LabelCodigo->click();

        // the crew screen: the engineer to the processors' repair
        ponte->LabelAcesso4->click();
        auto* tripulacao = g.form<GereTripulantes>(screens::GereTripulantes);
        QVERIFY(tripulacao->Visible());
        tripulacao->BotaoVerificaTripulantes->click();
        ui::ComboBox* nomes = tripulacao->ComboEscolheTripulante;
        int i = 0;
        while (i < nomes->ListCount() && nomes->List(i) != kEngenheiro) ++i;
        QVERIFY(i < nomes->ListCount());
        nomes->setListIndex(i);
        tripulacao->SSTab1->setTab(2);
        tripulacao->ListArea3->clickItem(1);   // "CPUs"
        QCOMPARE(tripulacao->TextArea->Text(), QStringLiteral("Reparação Processadores"));

        // its repair exit opens the repair screen
        QVERIFY(tripulacao->BotArea4->isEnabled());
        tripulacao->BotArea4->click();
        auto* repara = g.form<ReparaNave>(screens::ReparaNave);
        QVERIFY(repara->isLoaded() && repara->Visible());
        QVERIFY(!tripulacao->isLoaded());

        repara->Chekagem->click();
        QCOMPARE(repara->LabelCPU1->ForeColor, ui::bgr(0x80FFFF));
        QCOMPARE(repara->LabelCPU2->ForeColor, ui::bgr(0x0000FF));
        QCOMPARE(repara->LabelCPU3->ForeColor, ui::bgr(0xC0FFC0));
        repara->LabelCPU1->click();
        QCOMPARE(repara->LabelDispRepMin->Caption(), QStringLiteral("70"));
        QCOMPARE(repara->LabelDispValRep->Caption(), QStringLiteral("7500"));
        repara->LabelReparaModulo->click();
        QVERIFY(repara->LabelReparado->isVisible());
        QCOMPARE(g.nave("CPU1", "Estado"), 100);
        QCOMPARE(g.stock("BMinerais"), 30);
        QCOMPARE(g.vars.NivelMinerais, 30.0);
        QCOMPARE(g.stock("DECosmica"), 90);
        QCOMPARE(g.vars.NivelEnergia, 90.0);
        QCOMPARE(g.verba(), 600000 - 7500);
        repara->Chekagem->click();
        QCOMPARE(repara->LabelCPU1->ForeColor, ui::bgr(0xC0FFC0));

        // the broken processor cleared for a new one
        repara->LabelCPU2->click();
        QVERIFY(!repara->LabelReparaModulo->isEnabled());
        repara->LabelSubstituiModulo->click();
        QCOMPARE(g.nave("CPU2", "QuantUnid"), 0);
        QCOMPARE(g.nave("CPU2", "Estado"), 0);

        // to the bridge, then the station's shipyard fits a new one
        g.estacaoConstruida();
        repara->DesactivaArea4->click();
        QVERIFY(!repara->isLoaded());
        QVERIFY(ponte->Visible());
        ponte->LabelAcesso3->click();
        auto* doca = g.form<ConstrucaoORX>(screens::ConstrucaoORX);
        QVERIFY(doca->Visible());
        doca->BotaoCompra->click();
        QVERIFY(doca->BotCompraCPU2->isVisible());
        doca->BotCompraCPU2->click();
        QCOMPARE(g.nave("CPU2", "QuantUnid"), 1);
        QCOMPARE(g.nave("CPU2", "Estado"), 100);
        QCOMPARE(g.verba(), 600000 - 7500 - 500000);

        // back through the bridge's "4": every processor sound
        doca->SaiDocaORX->click();
        ponte = g.form<PonteComando>(screens::PonteComando);
        QVERIFY(ponte->Visible());
        ponte->LabelCodigo->click();
        g.sound.played.clear();
        ponte->LabelAcesso5->click();
        QCOMPARE(g.sound.played, std::vector<int>{1394});
        QVERIFY(repara->isLoaded() && repara->Visible());
        QVERIFY(!ponte->Visible());
        repara->Chekagem->click();
        for (ui::Label* l : {repara->LabelCPU1, repara->LabelCPU2, repara->LabelCPU3})
            QCOMPARE(l->ForeColor, ui::bgr(0xC0FFC0));
    }

    // Key 4 of the flight screen brings the repair screen over it with the reserves saved first,
    // so the repair is judged and charged on what the ship holds now.
    void daTecla4AReparacao() {
        if (!installedDatabaseExists()) QSKIP("the build has not written the installed database");
        Jogo g;
        QVERIFY(g.db);
        g.tripulante(QStringLiteral("Karim Haddad"), "Eng. Sistemas", "Reparação Processadores", "Activo");
        g.avaria("CPU3", 44);   // 70 minerals, 7500 euros
        auto* voo = g.form<RotasNavegacao>(screens::RotasNavegacao);
        voo->Show();
        g.vars.NivelMinerais = 75;   // mined and spent on the way; the row still says 100
        g.vars.NivelEnergia = 64;
        voo->Reservas->pressKey(Qt::Key_4);
        auto* repara = g.form<ReparaNave>(screens::ReparaNave);
        QVERIFY(repara->isLoaded() && repara->Visible());
        QVERIFY(voo->Visible());
        repara->LabelCPU3->click();
        repara->LabelReparaModulo->click();
        QCOMPARE(g.nave("CPU3", "Estado"), 100);
        QCOMPARE(g.stock("BMinerais"), 5);
        QCOMPARE(g.vars.NivelMinerais, 5.0);
        QCOMPARE(g.stock("DECosmica"), 54);
        QCOMPARE(g.vars.NivelEnergia, 54.0);
        repara->DesactivaArea4->click();
        QVERIFY(!repara->isLoaded());
        QVERIFY(g.form<PonteComando>(screens::PonteComando)->Visible());
    }
};

QTEST_MAIN(TestPercurso)
#include "test_percurso.moc"
