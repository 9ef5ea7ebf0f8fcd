/*
 * Moves the saved variables and reserves between memory and their rows. Saving goes through
 * writeVariables and writeReserves, then writeRow and actualiza, which build one bound UPDATE per
 * row; loading seeks each key through a View. kGuardadas drives both directions, so a key is tied
 * to its variable in one place. The two differ over a missing row: a save collects titles and
 * shows them after the commit, while a load shows each box as it meets the gap. writeRow and
 * writeRowAt serve the new game as well.
 */
#include "data/SaveGame.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/SqlValue.h"
#include "data/View.h"
#include "state/GameVariables.h"
#include "context/GameContext.h"

#include <sqlite3.h>

#include <cmath>
#include <map>
#include <tuple>
#include <variant>

namespace data {

namespace {

using Vars = state::GameVariables;
using Member = std::variant<double Vars::*, int16_t Vars::*, QString Vars::*>;

struct Guardada {
    const char* chave;
    // The type of the variable chooses the column for saving and loading alike, so changing a
    // variable between number and text also moves its value to the other column.
    Member variavel;
    bool loadTitleORX;   // the load's box names "ORX Via Tarsa" for keys 14 to 18
};

// The keys in save and load order, each with the variable it holds. Numbers live in ValorNum,
// texts in ValorChar; the kind of the variable says which.
const Guardada kGuardadas[] = {
    {"dia", &Vars::DiaJogo, false},
    {"mes", &Vars::MesJogo, false},
    {"ano", &Vars::AnoJogo, false},
    {"AlertaDE", &Vars::AlertaDE, false},
    {"AlertaRO", &Vars::AlertaRO, false},
    {"AlertaBV", &Vars::AlertaBV, false},
    {"AlertaRA", &Vars::AlertaRA, false},
    {"diaDE", &Vars::PrazoDE, false},
    {"diaRO", &Vars::PrazoRO, false},
    {"diaBV", &Vars::PrazoBV, false},
    {"diaRA", &Vars::PrazoRA, false},
    {"ExtractorPousado", &Vars::ExtractorPousado, false},
    {"Virus", &Vars::EstadoVirus, false},
    {"IA", &Vars::PesquisaIA, true},
    {"LPE", &Vars::PesquisaLPE, true},
    {"PE", &Vars::ExtractorProduzido, true},
    {"TotalSaude", &Vars::TotalSaude, true},
    {"MediaSaude", &Vars::MediaSaude, true},
};

const char* colunaDe(const Member& m) {
    return std::holds_alternative<QString Vars::*>(m) ? "ValorChar" : "ValorNum";
}

// p points to a pointer to member, hence the double star: the first reaches the member pointer and
// the second, in .*, the variable.
QVariant valorDe(const Vars& vars, const Member& m) {
    if (auto p = std::get_if<double Vars::*>(&m)) return vars.**p;
    if (auto p = std::get_if<int16_t Vars::*>(&m)) return qlonglong(vars.**p);
    return vars.*std::get<QString Vars::*>(m);
}

// Reads the column into the variable as its kind takes it; false when the row holds nothing
// the variable can take.
bool carrega(Vars& vars, const Member& m, const View& v) {
    const char* coluna = colunaDe(m);
    // A null or a number that is not finite returns false before anything is assigned, so the
    // variable keeps its value.
    if (v.isNull(coluna)) return false;
    if (auto p = std::get_if<QString Vars::*>(&m)) {
        vars.**p = v.getText(coluna);
        return true;
    }
    const double n = v.getNumber(coluna);
    if (!std::isfinite(n)) return false;
    if (auto p = std::get_if<double Vars::*>(&m)) vars.**p = n;
    else vars.*std::get<int16_t Vars::*>(m) = state::toInt16(n);
    return true;
}

bool escreve(Database& db, const char* tabela, const QString& chave, const char* coluna, const QVariant& valor,
             const QString& titulo, Missing& missing) {
    switch (writeRow(db, tabela, chave, {{QString::fromLatin1(coluna), valor}})) {
    case RowWrite::Done: return true;
    // A missing row counts as success, so the remaining rows are still written and the transaction
    // can commit.
    case RowWrite::NoRow: missing.titles << titulo; return true;
    case RowWrite::Failed: return false;
    }
    return false;
}

void caixa(ui::GameContext& ctx, const QString& titulo) { ctx.MsgBox(kCorruptedFileMessage, ui::vbOKOnly, titulo); }

}  // namespace

// Stops at the first failed write with the earlier rows already updated, so it needs the caller's
// transaction to undo them. Every missing key gets the ORX title here, whereas the load chooses
// the title by key.
bool writeVariables(Database& db, const Vars& vars, Missing& missing) {
    for (const Guardada& g : kGuardadas)
        if (!escreve(db, "Variaveis", QString::fromLatin1(g.chave), colunaDe(g.variavel), valorDe(vars, g.variavel),
                     kTitleReinstallORX, missing))
            return false;
    return true;
}

bool writeReserves(Database& db, const Vars& vars, Missing& missing) {
    for (state::Reserve r : state::kReserves) {
        const QVariant valor = r == state::Reserve::Oxigenio ? QVariant(qlonglong(vars.NivelOxigenio))
                                                             : QVariant(vars.reserve(r));
        if (!escreve(db, "NaveStocks", QString::fromLatin1(state::stockKey(r)), "Stock", valor, kTitleReinstallVia,
                     missing))
            return false;
    }
    return true;
}

RowWrite writeRow(Database& db, const char* tabela, const QVariant& chave, const ColumnValues& campos) {
    const Table* t = findTable(QString::fromLatin1(tabela));
    // An unknown table name is Failed and not NoRow, so it cannot pass for a missing row and let
    // the save go on.
    return t ? writeRow(db, *t, chave, campos) : RowWrite::Failed;
}

namespace {

// The text of an UPDATE of these columns (with their folded keys) where onde holds, made once.
const QByteArray& textoActualiza(const Table& t, const std::vector<int>& colunas, const QByteArray& onde) {
    // The texts stay for the whole run. Tables can be told apart by address because schema()
    // builds them once, and a map keeps references to its entries valid while others are added.
    static std::map<std::tuple<const Table*, std::vector<int>, QByteArray>, QByteArray> feitos;
    QByteArray& sql = feitos[{&t, colunas, onde}];
    if (!sql.isEmpty()) return sql;
    sql = "UPDATE " + quoted(t.name) + " SET ";
    int n = 0;
    // n rises before it is used as a number, so the first column is ?1 and has no comma. Setting
    // Area in Contratados by key gives Area = ?1, Area__key = ?2 and a WHERE with ?3.
    auto junta = [&](const QString& coluna) {
        if (n++) sql += ", ";
        sql += quoted(coluna) + " = ?" + QByteArray::number(n);
    };
    for (int i : colunas) {
        const Column& c = t.columns[size_t(i)];
        junta(c.name);
        if (hasFoldColumn(t, c)) junta(foldColumnName(c.name));
    }
    if (!onde.isEmpty()) sql += " WHERE " + onde + " = ?" + QByteArray::number(n + 1);
    return sql;
}

// UPDATE of the given columns on the rows where onde equals valorOnde (every row when onde is empty).
RowWrite actualiza(Database& db, const Table& t, const ColumnValues& campos, const QByteArray& onde, const QVariant& valorOnde) {
    // With no columns to set there is no valid UPDATE, so this returns Done without checking that
    // the row exists.
    if (campos.empty()) return RowWrite::Done;
    std::vector<int> colunas;
    std::vector<QVariant> valores;
    colunas.reserve(campos.size());
    valores.reserve(campos.size() + 1);
    for (const auto& [nome, valor] : campos) {
        const int i = t.columnIndex(nome);
        if (i < 0) return RowWrite::Failed;
        const Column& c = t.columns[size_t(i)];
        std::optional<QVariant> guardado = toStored(c, valor);
        if (!guardado) return RowWrite::Failed;
        colunas.push_back(i);
        valores.push_back(*guardado);
        // The folded key follows its text directly, in the order textoActualiza numbers the
        // parameters. If the two fell out of step, values would land in the wrong columns.
        if (hasFoldColumn(t, c)) valores.push_back(guardado->isNull() ? QString() : foldKey(guardado->toString()));
    }
    if (!onde.isEmpty()) valores.push_back(valorOnde);
    StatementUse st(db, textoActualiza(t, colunas, onde));
    if (!st) return RowWrite::Failed;
    for (size_t i = 0; i < valores.size(); ++i) bindStored(st.get(), int(i) + 1, valores[i]);
    // A refused value, such as a number outside the column's CHECK, ends here. step() also counts
    // the failure, so an open transaction cannot commit even if the caller ignores the result.
    if (st.step() != SQLITE_DONE) return RowWrite::Failed;
    db.wrote();
    // SQLite counts the rows the WHERE matched even when the new values equal the old ones, so 0
    // means that no such row exists.
    return sqlite3_changes(db.handle()) > 0 ? RowWrite::Done : RowWrite::NoRow;
}

}  // namespace

RowWrite writeRow(Database& db, const Table& t, const QVariant& chave, const ColumnValues& campos) {
    if (chave.isNull()) return actualiza(db, t, campos, {}, {});
    const Index* indice = t.keyIndex();
    const Column* c = indice ? t.column(indice->column) : nullptr;
    // Only a text key can be searched this way. InfoCosmo, whose key Ref is an integer, gets
    // Failed with any key that is not null.
    if (!c || !hasFoldColumn(t, *c)) return RowWrite::Failed;
    static std::map<const Table*, QByteArray> ondeChave;
    QByteArray& onde = ondeChave[&t];
    if (onde.isEmpty()) onde = quoted(foldColumnName(c->name));
    // The key is folded like the stored one, so "cpu1" and "CPU1" reach the same row.
    return actualiza(db, t, campos, onde, foldKey(chave.toString()));
}

RowWrite writeRowAt(Database& db, const Table& t, qint64 linha, const ColumnValues& campos) {
    return actualiza(db, t, campos, kRowColumn, qlonglong(linha));
}

void showMissing(ui::GameContext& ctx, const Missing& missing) {
    for (const QString& t : missing.titles) caixa(ctx, t);
}

namespace {

// One save in one transaction; its boxes come once the transaction is over, so that no
// window waits for the player while rows are held uncommitted.
template <class... Escritas>
bool grava(ui::GameContext& ctx, Escritas... escritas) {
    if (!ctx.db) return false;
    Missing missing;
    bool ok = false;
    {
        Transaction t(*ctx.db);
        // The writers run from left to right and stop at the first false; commit is tried only
        // when each has succeeded.
        ok = t.ok() && (escritas(*ctx.db, ctx.vars, missing) && ...) && t.commit();
    }
    if (ok) showMissing(ctx, missing);
    return ok;
}

}  // namespace

bool GravaTabVariaveis(ui::GameContext& ctx) { return grava(ctx, writeVariables); }
bool GravaTabACNave(ui::GameContext& ctx) { return grava(ctx, writeReserves); }
// As both writers share one transaction, a failure in the reserves also takes back the variables.
bool saveGame(ui::GameContext& ctx) { return grava(ctx, writeVariables, writeReserves); }

bool ConsultaTabVariaveis(ui::GameContext& ctx) {
    if (!ctx.db) return false;
    View v(*ctx.db, "Variaveis");
    if (!v.isOpen() || !v.Index("IndVar")) return false;
    bool ok = true;
    for (const Guardada& g : kGuardadas) {
        // A false Seek means that the search itself failed, while NoMatch means that it ran and
        // found no row. Only the first makes the load return false.
        if (!v.Seek("=", QString::fromLatin1(g.chave))) {
            ok = false;
            // The walk goes on after a failure, so a false result can leave some variables loaded
            // and others unchanged.
            continue;
        }
        if (v.NoMatch()) {
            caixa(ctx, g.loadTitleORX ? kTitleReinstallORX : kTitleReinstallVia);
            continue;
        }
        if (!carrega(ctx.vars, g.variavel, v)) ok = false;
    }
    return ok;
}

bool ConsultaTabACNave(ui::GameContext& ctx) {
    if (!ctx.db) return false;
    View v(*ctx.db, "NaveStocks");
    if (!v.isOpen() || !v.Index("IndStock")) return false;
    bool ok = true;
    for (state::Reserve r : state::kReserves) {
        if (!v.Seek("=", QString::fromLatin1(state::stockKey(r)))) {
            ok = false;
            continue;
        }
        if (v.NoMatch()) {
            caixa(ctx, kTitleReinstallVia);
            continue;
        }
        // An empty Stock is caught before getNumber, so it cannot be taken for a reserve; the
        // variable keeps its value.
        if (v.isNull("Stock")) {
            ok = false;
            continue;
        }
        ctx.vars.setReserve(r, v.getNumber("Stock"));
    }
    return ok;
}

}  // namespace data
