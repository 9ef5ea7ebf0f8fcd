/*
 * Builds a complete game around its own database copy and hands tests the repair screen, created
 * but not yet shown. A test constructs an Oficina, adjusts rows and reserves, calls open(), then
 * drives the controls through ecra and reads the outcome from captions or from the tables. The
 * setters pass through require, so a failed setup step ends the test by exception, while the
 * readers expect their key to exist.
 */
#pragma once
// The repair screen on a copy of the installed game database after a new game, with the
// commander aboard, and stand-ins under the names of the screens it opens (unless a test
// wants the real ones). Rows are written and read through views, as the game does.
#include "DbFixture.h"
#include "StandInScreen.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "repair/ReparaNave.h"
#include "ui/Colors.h"
#include <QTest>
#include <stdexcept>

namespace repair_test {

inline const QString kComandante = QStringLiteral("Rui Tavares");

// Throws because a QVERIFY in a helper would return from the helper alone and let the test run on
// with bad data.
inline void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// The band colours as the screen writes them, &HBBGGRR.
inline QColor vermelho() { return ui::bgr(0x0000FF); }
inline QColor amarelo() { return ui::bgr(0x80FFFF); }
inline QColor verde() { return ui::bgr(0xC0FFC0); }
inline QColor cinzento() { return ui::bgr(0x808080); }
inline QColor prata() { return ui::bgr(0xC0C0C0); }

inline void registerProbes(const QStringList& names) { testing_support::registerStandIns(names); }

struct Oficina : testing_support::TestGame {
    std::unique_ptr<data::Database> db;
    // Handed out by the form registry and not deleted here. Tests call Show() on it again after
    // the screen has unloaded.
    ReparaNave* ecra = nullptr;

    // The context must point at the opened database before the new game is written, and the
    // commander and crew rows go in before the screen is fetched.
    Oficina() {
        require(testing_support::copyInstalledDatabase(folder.path()), "the installed database is built");
        db = data::Database::open(testing_support::gameDatabasePath(folder.path()));
        require(db != nullptr, "database opens");
        ctx->db = db.get();
        vars.newGame();
        require(data::startNewGame(c()), "new game");
        setCommander("Nome", kComandante);
        setCommander("Verba", 100000);
        addCrew(kComandante, "Comandante", "Ponte Comando");
        ecra = c().forms().get<ReparaNave>(screens::ReparaNave);
        require(ecra != nullptr, "the repair screen is registered");
    }
    // Screens go first, while context and database still exist. The second flush takes deletions
    // queued as the context goes, and the database closes last because the context holds a plain
    // pointer to it.
    ~Oficina() {
        ctx->forms().unloadAll();
        flushDeletes();
        ctx.reset();
        flushDeletes();
        db.reset();
    }

    // Kept out of the constructor so that a test can set its rows before the screen reads them.
    void open() { ecra->Show(); }

    // A module as a breakdown leaves it: units and switch as they were, only its condition.
    void setEstado(const QString& key, const QVariant& estado) {
        data::View v(*db, "Nave");
        // The && chain stops at the first failure, so a missing key can't lead to an edit of some
        // other row.
        require(v.Index("IndPesquisa") && v.Seek("=", key) && !v.NoMatch() && v.Edit() && v.set("Estado", estado) &&
                    v.Update(),
                "module condition");
    }
    void setNave(const QString& key, const char* column, const QVariant& value) {
        data::View v(*db, "Nave");
        require(v.Index("IndPesquisa") && v.Seek("=", key) && !v.NoMatch() && v.Edit() &&
                    v.set(QString::fromLatin1(column), value) && v.Update(),
                "module field");
    }
    QVariant nave(const QString& key, const char* column) {
        data::View v(*db, "Nave");
        v.Index("IndPesquisa");
        v.Seek("=", key);
        return v.Fields(QString::fromLatin1(column));
    }

    void addCrew(const QString& nome, const char* prof, const QString& area) {
        data::View v(*db, "Contratados");
        require(v.AddNew() && v.set("Nome", nome) && v.set("Profissao", QString::fromUtf8(prof)) &&
                    v.set("Area", area) && v.set("StatusA", QStringLiteral("Contratado")) &&
                    v.set("StatusB", QStringLiteral("Activo")) && v.set("Saude", 100) && v.Update(),
                "crew row");
    }

    void setStock(const QString& key, int value) {
        data::View v(*db, "NaveStocks");
        require(v.Index("IndStock") && v.Seek("=", key) && !v.NoMatch() && v.Edit() && v.set("Stock", value) &&
                    v.Update(),
                "stock row");
    }
    qlonglong stock(const QString& key) {
        data::View v(*db, "NaveStocks");
        v.Index("IndStock");
        v.Seek("=", key);
        return v.getInt("Stock");
    }
    // The minerals and the energy, live and stored alike.
    void reservas(int minerais, int energia) {
        vars.NivelMinerais = minerais;
        vars.NivelEnergia = energia;
        setStock(QStringLiteral("BMinerais"), minerais);
        setStock(QStringLiteral("DECosmica"), energia);
    }

    void setCommander(const char* column, const QVariant& value) {
        // No key is sought: the view's opening row is taken as the commander's.
        data::View v(*db, "Comandante");
        require(v.Edit() && v.set(QString::fromLatin1(column), value) && v.Update(), "commander field");
    }
    qlonglong verba() {
        data::View v(*db, "Comandante");
        return v.getInt("Verba");
    }

    ui::Label* label(const char* name) { return ecra->control<ui::Label>(QString::fromLatin1(name)); }
    QString aviso() const { return ecra->LabelAvisos->Caption(); }
    QString custo() const { return ecra->LabelDispRepMin->Caption() + " / " + ecra->LabelDispValRep->Caption(); }
};

}  // namespace repair_test
