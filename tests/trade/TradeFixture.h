#pragma once
// A new game on a copy of the installed database, docked at a platform: helpers to set and
// read the platforms', the ship's and the commander's rows, to open the market and to trade.
#include "DbFixture.h"
#include "StandInScreen.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "trade/BasesEspaciais.h"
#include "trade/OpenPc.h"
#include "trade/PClist.h"
#include "ui/Form.h"
#include <QTest>
#include <sqlite3.h>
#include <stdexcept>

namespace trade_test {

inline void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// A screen the market opens that is another folder's or not built yet, under its own name.
inline void registerProbe(const QString& name) { testing_support::registerStandIns({name}); }

struct Dock : testing_support::TestGame {
    std::unique_ptr<data::Database> db;

    Dock() {
        require(testing_support::installedDatabaseExists(), "the build has written the installed database");
        require(testing_support::copyInstalledDatabase(folder.path()), "copy of the installed database");
        db = data::Database::open(testing_support::gameDatabasePath(folder.path()));
        require(db != nullptr, "open the copy");
        ctx->db = db.get();
        vars.newGame();
        require(data::startNewGame(c()), "new game");
        vars.DiaJogo = 12;
        setVerba(1000000);
    }
    ~Dock() {
        ctx.reset();
        flushDeletes();
        db.reset();
    }

    BasesEspaciais& b() { return *c().forms().get<BasesEspaciais>(screens::BasesEspaciais); }
    OpenPc& prompt() { return *c().forms().get<OpenPc>(screens::OpenPc); }
    PClist& viewer() { return *c().forms().get<PClist>(screens::PClist); }
    template <class T>
    T& form(const char* name) {
        return *c().forms().get<T>(QString::fromLatin1(name));
    }

    // The screen loaded for a platform, its market closed.
    BasesEspaciais& enter(int16_t numPC) {
        vars.NumPC = numPC;
        prompt().Show();
        prompt().OpenBase->click();
        return b();
    }
    // ... and opened.
    BasesEspaciais& openMarket(int16_t numPC) {
        enter(numPC);
        b().LabelComercial->click();
        return b();
    }
    // The remote viewer's view of the platform on a row of its list (2 "Tarsa" .. 6 "Plutão").
    PClist& view(int row) {
        PClist& v = viewer();
        v.Show();
        if (!v.ListaPC->Visible()) v.SeleccionaPC->click();
        v.ListaPC->clickItem(row);
        v.LabelComercial->click();
        return v;
    }
    // Chooses a good by its trade code in its tab's list, on the docked screen or the viewer.
    void choose(const char* code) { choose(b(), code); }
    void choose(MarketScreen& m, const char* code) {
        const trade::Good* g = trade::goodByCode(QString::fromLatin1(code));
        require(g != nullptr, "a trade code");
        int row = 0;
        for (const trade::Good& o : trade::goods()) {
            if (&o == g) break;
            row += o.tab == g->tab;
        }
        m.SSTab1->setTab(g->tab);
        m.listBox(g->tab + 1)->clickItem(row);
    }
    void buy(int q) {
        b().hsbRed->setValue(q);
        b().Compra->click();
    }
    void sell(int q) {
        b().hsbRed->setValue(q);
        b().Vender->click();
    }

    // ---- rows
    void setPlatform(const QString& base, std::initializer_list<std::pair<const char*, qlonglong>> campos) {
        data::View v(*db, "Plataformas");
        require(v.Index("IndPC") && v.Seek("=", base) && !v.NoMatch() && v.Edit(), "platform row");
        for (const auto& [campo, valor] : campos) require(v.set(campo, valor), "platform field");
        require(v.Update(), "platform update");
    }
    void setStaples(const QString& base, qlonglong each) {
        setPlatform(base, {{"Agua", each}, {"Oxigenio", each}, {"Energia", each}, {"Alimentos", each},
                           {"Minerais", each}});
    }
    qlonglong platform(const QString& base, const char* campo) {
        data::View v(*db, "Plataformas");
        v.Index("IndPC");
        v.Seek("=", base);
        return v.getInt(campo);
    }
    void setStock(const QString& key, int value) {
        data::View v(*db, "NaveStocks");
        require(v.Index("IndStock") && v.Seek("=", key) && !v.NoMatch() && v.Edit() && v.set("Stock", value) &&
                    v.Update(),
                "stock row");
    }
    int stock(const QString& key) {
        data::View v(*db, "NaveStocks");
        v.Index("IndStock");
        v.Seek("=", key);
        return int(v.getInt("Stock"));
    }
    // The five reserves as the flight screen leaves them at a hand-over: variables and rows alike.
    void setReserves(double v) {
        for (state::Reserve r : state::kReserves) {
            vars.setReserve(r, v);
            setStock(QString::fromLatin1(state::stockKey(r)), int(v));
        }
    }
    void setVerba(qlonglong v) {
        data::View cmd(*db, "Comandante");
        require(cmd.Edit() && cmd.set("Verba", v) && cmd.Update(), "money");
    }
    qlonglong verba() {
        data::View cmd(*db, "Comandante");
        return cmd.getInt("Verba");
    }
    // Makes every later write to a table fail, as a full or damaged file would.
    void writesFail(const char* table) {
        const QByteArray sql = QByteArray("CREATE TRIGGER falha_") + table + " BEFORE UPDATE ON \"" + table +
                               "\" BEGIN SELECT RAISE(ABORT, 'disco cheio'); END";
        require(sqlite3_exec(db->handle(), sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK, "trigger");
    }

    QString lastBox() const { return messages.shown.empty() ? QString() : messages.last().prompt; }
    bool played(int id) const {
        for (int s : sound.played)
            if (s == id) return true;
        return false;
    }
};

}  // namespace trade_test
