#pragma once
// The 17 tables of the game database: every table, column, kind and named index.
// This table is the only place those names are written; views and tools take them from here.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct sqlite3;

namespace data {

// The file every game folder holds.
inline constexpr const char* kDatabaseFile = "stshv11.zqa";
// Marks the file as ours ("ORX1") so that any other SQLite file is refused at start.
inline constexpr int32_t kApplicationId = 0x4F525831;
inline constexpr int kSchemaVersion = 1;

// The kinds of column the game uses. Yes/no columns hold the texts "S"/"N" ("ON"/"OFF").
// Number is a whole number the game never narrows, kept in a signed 32-bit range.
enum class Kind : uint8_t { Text, YesNo, Memo, Int16, Int32, Number, Picture };

bool isInteger(Kind k);
bool isText(Kind k);              // Text, YesNo and Memo
int64_t minOf(Kind k);            // the range of an integer kind
int64_t maxOf(Kind k);
const char* kindName(Kind k);     // "text", "int16"... for messages and checks

struct Column {
    QString name;
    Kind kind;
    int size = 0;                 // widest text the game writes (never cut); 0 when not text
};

struct Index {
    QString name;
    QString column;
    bool unique = true;           // IndProf and IndArea repeat keys, in the order rows were added
};

struct Table {
    QString name;
    std::vector<Column> columns;
    std::vector<Index> indexes;
    int minRows = 0;              // rows the installed file holds: at least minRows...
    int maxRows = -1;             // ...and at most maxRows (-1: no limit)
    QStringList keys;             // keys the game seeks and assumes present (on the first index)

    const Column* column(QStringView name) const;   // by name, ignoring case as the game's code may
    int columnIndex(QStringView name) const;        // -1 when absent
    const Index* index(QStringView name) const;
    const Index* keyIndex() const { return indexes.empty() ? nullptr : &indexes.front(); }
};

const std::vector<Table>& schema();
const Table* findTable(QStringView name);

// Key texts are compared without regard to letter case, accented capitals included
// ("PLUTÃO" finds "plutão"). The folded text is kept in a column of its own beside each
// indexed text column, so that the stock sqlite3 shell reads and checks the file as is.
QString foldKey(const QString& s);
QString foldColumnName(const QString& column);     // "Nome" -> "Nome__key"
bool hasFoldColumn(const Table& t, const Column& c);  // indexed text columns
// The SQLite column of the stored order: rows are walked by it when no index is selected.
inline constexpr const char* kRowColumn = "_row";

// Creates every table and index in an open, empty database and marks it as ours.
bool createTables(sqlite3* db, QString* error = nullptr);
// The statements that create them, by the name of the table or index; SQLite keeps each one's
// text in the file as given.
struct SchemaStatement {
    QString name;
    QByteArray sql;
};
std::vector<SchemaStatement> schemaStatements();

// What a new row holds in the columns its writer leaves unset, as stored names and values: a key
// is an empty text to its index, never null; with numbersAtZero a number is 0, as it always was
// in the game's data file (a hired member's experience starts at 0, not empty). given(i) tells
// whether column i of the table is written.
std::vector<std::pair<QString, QVariant>> unwrittenColumns(const Table& t, const std::function<bool(int)>& given,
                                                           bool numbersAtZero);

// Adds one row, filling the folded key columns; values by column name. For build tools and
// test fixtures, which give every column they mean (a number left out stays null, so a test can
// tell a field the game never wrote); the game itself adds rows through its views.
bool insertRow(sqlite3* db, const Table& table, const std::vector<std::pair<QString, QVariant>>& values,
               QString* error = nullptr);

}  // namespace data
