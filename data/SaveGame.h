#pragma once
// The saved game: 18 game variables as the rows of Variaveis and the five reserves as their
// NaveStocks rows. Every other lasting state is written by the screens as it changes.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace state { struct GameVariables; }
namespace ui { class GameContext; }

namespace data {

class Database;
struct Table;

// Titles of the box "Arquivo Corrompido!" shown for a saved row that is missing.
inline const QString kTitleReinstallORX = QStringLiteral("É conveniente reinstalar o jogo: ORX Via Tarsa.");
inline const QString kTitleReinstallVia = QStringLiteral("É conveniente reinstalar o jogo: A Via Tarsa.");
inline const QString kCorruptedFileMessage = QStringLiteral("Arquivo Corrompido!");

// Saves: each runs in one transaction and shows one box per missing row, in key order, once
// the rows are stored. False when the rows could not be written (nothing is then changed).
bool GravaTabVariaveis(ui::GameContext& ctx);
bool GravaTabACNave(ui::GameContext& ctx);
// The flight screen's full hand-over: both of the above in one transaction.
bool saveGame(ui::GameContext& ctx);

// Loads: one box per missing row, the variable left as it was, then the next key. False when
// a stored value could not be read into its variable or the table could not be read.
bool ConsultaTabVariaveis(ui::GameContext& ctx);
bool ConsultaTabACNave(ui::GameContext& ctx);

// The writes alone, inside a caller's transaction: the keys not found are added to missing
// (with the title of their box) and nothing is shown. False on a failed write.
struct Missing {
    QStringList titles;   // one per missing row, in key order
};
bool writeVariables(Database& db, const state::GameVariables& vars, Missing& missing);
bool writeReserves(Database& db, const state::GameVariables& vars, Missing& missing);
void showMissing(ui::GameContext& ctx, const Missing& missing);

// Writes columns of one row in a single statement, every value bound and stored as its column
// keeps it: the row whose key (on the table's key index) is key, or with a null key the
// table's single row. Reads nothing of the row: the saves and the new game's rewrites write
// fixed columns of fixed rows, and a view would first read the whole row, pictures included.
enum class RowWrite { Done, NoRow, Failed };
using ColumnValues = std::vector<std::pair<QString, QVariant>>;
RowWrite writeRow(Database& db, const Table& t, const QVariant& key, const ColumnValues& values);
RowWrite writeRow(Database& db, const char* table, const QVariant& key, const ColumnValues& values);
// The same for the row in that place of the stored order (a walk's row).
RowWrite writeRowAt(Database& db, const Table& t, qint64 place, const ColumnValues& values);

}  // namespace data
