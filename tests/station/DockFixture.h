/*
 * Sets up the database rows a dock test starts from and gives the tests short ways to change and
 * read them. The constructor of Doca writes everything through data::View objects that live for
 * one call, then looks up the real dock window and leaves it unopened. A test adjusts rows and
 * reserves, calls open(), clicks the window's controls and reads the outcome back through the same
 * kind of helper. Reserves exist twice, as a live variable in vars and as a stored row, so helpers
 * state which of the two they touch. Set-up writes go through require, which stops a test whose
 * starting rows could not be written.
 */
#pragma once
// The station dock on a new game's tables with a commander aboard, the station modules'
// figures written in, and stand-ins under the names of the screens the dock opens, so that
// every exit can be followed without building those screens.
#include "DbFixture.h"
#include "StandInScreen.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "station/ConstrucaoORX.h"
#include "ui/Form.h"
#include <QFontMetrics>
#include <QTest>
#include <stdexcept>

namespace doca_test {

// Written both to the commander's own row and to the first crew row; tests seek that crew row by
// this name.
inline const QString kComandante = QStringLiteral("Rui Tavares");

// Throws because QVERIFY would merely return from the helper it stands in, and the test would go
// on with half-written rows. Callers chain their steps with &&, so the first one that fails skips
// the rest, Update included.
inline void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// The dock is left out of this list, since the constructor needs the real ConstrucaoORX behind its
// own name.
inline void registerProbes() {
    testing_support::registerStandIns(
        {screens::PonteComando, screens::GereTripulantes, screens::ReparaNave, screens::DispDadosGerais});
}

// The caption, wrapped as the label paints it, lies wholly inside the label.
inline bool mostraInteiro(const ui::Label* l) {
    const QRect caixa = l->rect();
    // The height of 100000 leaves the text free to wrap to as many lines as it needs. A single
    // word longer than the label cannot wrap and makes the result wider, which is why the width is
    // compared too.
    const QRect precisa = QFontMetrics(l->font()).boundingRect(QRect(0, 0, caixa.width(), 100000),
                                                               int(Qt::AlignLeft | Qt::TextWordWrap), l->Caption());
    return precisa.width() <= caixa.width() && precisa.height() <= caixa.height();
}

// The figures of one station module.
struct Figuras {
    const char* chave;
    int qtMinStk;
    int qtMinTot;
    int premio;
    // "S" once the prize has been paid, "N" while it is still due.
    const char* premioAtr;
};

struct Doca : testing_support::TestGameWithDb {
    ConstrucaoORX* doca = nullptr;

    Doca() {
        // Both rewrites come before any row is edited, so the figures set below are the last ones
        // written.
        require(data::InicializaTabelas(c()), "new game rewrite");
        require(data::InicializaTabShip(c()), "cargo rewrite");
        data::View cmd(*db, "Comandante");
        require(cmd.Edit() && cmd.set("Nome", kComandante) && cmd.set("NomeNave", QStringLiteral("Aurora")) &&
                    cmd.set("Idade", 41) && cmd.set("Companhia", QStringLiteral("Via-Tarsa")) && cmd.Update(),
                "commander");
        addCrew(kComandante, "Comandante", "Ponte Comando");
        // a chain of modules in the order they are built, each needing more than the last
        const Figuras figuras[] = {
            {"Experimental", 0, 200, 30000, "N"},     {"Robotica", 0, 300, 40000, "N"},
            {"Paineis Solares", 0, 400, 50000, "N"},  {"Geradores Energia", 0, 500, 60000, "N"},
            {"Reciclagem", 0, 600, 70000, "N"},       {"Plataformas Termicas", 0, 700, 80000, "N"},
            {"Medico", 0, 800, 90000, "N"},           {"Laboratorio", 0, 900, 100000, "N"},
            {"Habitat", 100, 200, 0, "S"},            {"Suporte Geral", 1000, 1000, 0, "S"},
            {"Suporte Alimentar", 800, 800, 0, "S"},
        };
        for (const Figuras& f : figuras) modulo(f);
        reserves(100);
        registerProbes();
        // The window is found in the form list, not created here; the cast gives null if another
        // type is registered under that name.
        doca = dynamic_cast<ConstrucaoORX*>(c().forms().find(screens::ConstrucaoORX));
        require(doca != nullptr, "dock registered");
    }

    // Changes a row that must already exist, so a misspelt key throws. Tests call it again before
    // open() to replace the constructor's figures for one module.
    void modulo(const Figuras& f) {
        data::View v(*db, "ModulosORX");
        require(v.Index("IndMods") && v.Seek("=", QString::fromUtf8(f.chave)) && !v.NoMatch(), "module row");
        // Estado is derived from the two counts: Experimental with 0 of 200 becomes OFF, Suporte
        // Geral with 1000 of 1000 becomes ON. Habitat, at 100 of 200, is OFF although its prize
        // counts as paid.
        require(v.Edit() && v.set("QtMinStk", f.qtMinStk) && v.set("QtMinTot", f.qtMinTot) &&
                    v.set("PremioVal", f.premio) && v.set("PremioAtr", QString::fromUtf8(f.premioAtr)) &&
                    v.set("Estado", QString::fromUtf8(f.qtMinStk >= f.qtMinTot ? "ON" : "OFF")) &&
                    v.set("PartesReq", 4) && v.set("ModMsg", QStringLiteral("em Construção")) && v.Update(),
                "module figures");
    }

    // Every module of the chain built, its prize paid: every purchase button unlocked.
    void todosConstruidos() {
        // Equal counts make modulo write ON. Habitat and the two Suporte modules are not in the
        // list and keep the constructor's figures.
        for (const char* k : {"Experimental", "Robotica", "Paineis Solares", "Geradores Energia", "Reciclagem",
                              "Plataformas Termicas", "Medico", "Laboratorio"})
            modulo({k, 1000, 1000, 0, "S"});
    }

    // The five reserves as the flight screen leaves them: variables and rows alike.
    void reserves(double v) {
        for (state::Reserve r : state::kReserves) {
            vars.setReserve(r, v);
            // The row takes a whole number, so a fractional reserve is cut there while the
            // variable keeps it.
            setStock(state::stockKey(r), int(v));
        }
    }
    // Changes the row alone and leaves the live variable as it was, which lets a test make the two
    // disagree.
    void setStock(const QString& key, int value) {
        data::View v(*db, "NaveStocks");
        require(v.Index("IndStock") && v.Seek("=", key) && !v.NoMatch() && v.Edit() && v.set("Stock", value) &&
                    v.Update(),
                "stock row");
    }
    // Reads the stored row; compare vars as well to check that both were written.
    int stock(const QString& key) {
        data::View v(*db, "NaveStocks");
        v.Index("IndStock");
        v.Seek("=", key);
        return int(v.getInt("Stock"));
    }

    // A health of 0 or less writes the member as "Morto", anything above as "Activo".
    void addCrew(const QString& nome, const char* prof, const QString& area, int saude = 100) {
        data::View v(*db, "Contratados");
        require(v.AddNew() && v.set("Nome", nome) && v.set("Profissao", QString::fromUtf8(prof)) &&
                    v.set("Area", area) && v.set("StatusA", QStringLiteral("Contratado")) &&
                    v.set("StatusB", QString::fromLatin1(saude > 0 ? "Activo" : "Morto")) && v.set("Saude", saude) &&
                    v.Update(),
                "crew row");
    }
    // Counts rows, so the commander and any dead still aboard are included.
    int crewCount() {
        data::View v(*db, "Contratados");
        return v.RecordCount();
    }
    // True while the row exists, whatever the member's health or area.
    bool aboard(const QString& nome) {
        data::View v(*db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", nome);
        return !v.NoMatch();
    }

    // One person of the station's pool with the figures the office shows.
    void candidato(const QString& nome, const char* prof, int valor, const char* statusA = "Disponivel") {
        data::View v(*db, "Disponiveis");
        // The name must already be in the pool. Health 90, stress 10 and fatigue 5 are fixed here,
        // and the hiring test expects the same numbers in the crew row.
        require(v.Index("IndNomDisp") && v.Seek("=", nome) && !v.NoMatch() && v.Edit() &&
                    v.set("Profissao", QString::fromUtf8(prof)) && v.set("Valor", valor) &&
                    v.set("StatusA", QString::fromUtf8(statusA)) && v.set("Saude", 90) && v.set("Stress", 10) &&
                    v.set("Fadiga", 5) && v.Update(),
                "candidate");
    }
    QString poolStatus(const QString& nome, const char* column = "StatusA") {
        data::View v(*db, "Disponiveis");
        v.Index("IndNomDisp");
        v.Seek("=", nome);
        return v.getText(QString::fromLatin1(column));
    }

    // No seek is made: the view's current row on opening is the commander's. Negative values are
    // accepted, as for a purse in debt.
    void setCommander(const char* column, qlonglong value) {
        data::View v(*db, "Comandante");
        require(v.Edit() && v.set(QString::fromLatin1(column), value) && v.Update(), "commander field");
    }
    qlonglong commander(const char* column) {
        data::View v(*db, "Comandante");
        return v.getInt(QString::fromLatin1(column));
    }
    qlonglong verba() { return commander("Verba"); }

    qlonglong moduleField(const QString& key, const char* column) {
        data::View v(*db, "ModulosORX");
        v.Index("IndMods");
        v.Seek("=", key);
        return v.getInt(QString::fromLatin1(column));
    }
    QString moduleText(const QString& key, const char* column) {
        data::View v(*db, "ModulosORX");
        v.Index("IndMods");
        v.Seek("=", key);
        return v.getText(QString::fromLatin1(column));
    }

    void setStation(const char* field, int value) {
        data::View v(*db, "StocksORX");
        require(v.Edit() && v.set(QString::fromLatin1(field), value) && v.Update(), "station store");
    }
    int station(const char* field) {
        data::View v(*db, "StocksORX");
        return int(v.getInt(QString::fromLatin1(field)));
    }

    // Units and condition are set independently, so a part with no units can still have some
    // condition left.
    void setNave(const QString& key, int units, int estado) {
        data::View v(*db, "Nave");
        require(v.Index("IndPesquisa") && v.Seek("=", key) && !v.NoMatch() && v.Edit() &&
                    v.set("QuantUnid", units) && v.set("Estado", estado) && v.Update(),
                "ship module");
    }
    qlonglong nave(const QString& key, const char* column) {
        data::View v(*db, "Nave");
        v.Index("IndPesquisa");
        v.Seek("=", key);
        return v.getInt(QString::fromLatin1(column));
    }

    // Kept apart from the constructor so that a test can change rows before the window loads.
    void open() { doca->Show(); }

    // Compares the whole title and counts since messages was last cleared.
    int boxesTitled(const QString& title) const {
        int n = 0;
        for (const auto& m : messages.shown) n += m.title == title;
        return n;
    }
    // Tells whether the sound was heard at some point; tests that care about order compare
    // sound.played itself.
    bool played(int id) const {
        for (int s : sound.played)
            if (s == id) return true;
        return false;
    }
};

}  // namespace doca_test
