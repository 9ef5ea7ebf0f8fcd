#pragma once
// Readers of the content source files: one file per table, either tab-separated (.tsv: a header
// line of column names, then one row per line) or records (.rec: "Column: value" lines, "+"
// continuing a value on a new line, a blank line between rows). "#" starts a comment line in both.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace content {

// One cell as written: no value (a "\N" cell of a .tsv) or the text.
using Cell = std::optional<QString>;
using Row = std::vector<std::pair<QString, Cell>>;  // column name, cell, in file order

struct Rows {
    std::vector<Row> rows;
    std::vector<int> lines;  // the line each row starts on, for messages
};

// Parse errors name the file and line; nullopt with *error set on failure.
std::optional<Rows> parseTsv(const QString& text, const QString& fileName, QString* error);
std::optional<Rows> parseRec(const QString& text, const QString& fileName, QString* error);
std::optional<Rows> readFile(const QString& path, QString* error);

}  // namespace content
