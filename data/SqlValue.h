#pragma once
// How a value reaches a column and comes back: the one set of conversions for views,
// tools and fixtures.
#include "data/Schema.h"
#include <QVariant>
#include <optional>

struct sqlite3_stmt;

namespace data {

// The value a column stores for v: integers rounded (halves to even) and held at the column's
// range, texts as text, pictures as PNG bytes; an empty text in an integer column is no value.
// Text that is not a number cannot go into an integer column: nullopt, with the reason.
std::optional<QVariant> toStored(const Column& c, const QVariant& v, QString* error = nullptr);

// Binds a value that toStored produced.
int bindStored(sqlite3_stmt* st, int param, const QVariant& stored);

// Reads result column i as the kind says: qlonglong, QString, QByteArray, or null.
QVariant readColumn(sqlite3_stmt* st, int i, Kind k);

// Quotes a schema name for SQL text; only names from the schema are ever quoted.
QByteArray quoted(const QString& name);

}  // namespace data
