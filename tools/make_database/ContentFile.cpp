/*
 * Turns the text of a content file into rows of named cells, each row paired with the line it
 * starts on. Reading decodes the bytes strictly as UTF-8, then the file extension picks one of two
 * parsers, which share the line splitting and the "#" rule. One takes its column names from a
 * header and decodes backslash escapes; the other takes a name from each field line and keeps
 * backslashes as plain text. Neither knows the schema, so cells stay text here, and the first
 * fault ends the parse.
 */
#include "ContentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>

namespace content {

namespace {

// A null error pointer only drops the message. The parsers ignore the result and return nullopt
// themselves.
bool fail(QString* error, const QString& file, int line, const QString& why)
{
    if (error) *error = QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(why);
    return false;
}

// TSV cells may carry \t, \n and \\; a cell that is exactly \N holds no value.
std::optional<QString> unescape(const QString& cell, QString* why)
{
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash, so the pair is consumed together: two
        // backslashes followed by n give one backslash and the letter n, not a line break.
        if (++i == cell.size()) {
            *why = QStringLiteral("barra invertida no fim da célula");
            return std::nullopt;
        }
        switch (cell[i].unicode()) {
        case 't': out += QLatin1Char('\t'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default:
            *why = QStringLiteral("sequência \\%1 desconhecida").arg(cell[i]);
            return std::nullopt;
        }
    }
    return out;
}

// Drops just the one empty piece that a final line break leaves, so list index plus one stays the
// true line number. "a\r\nb\n" gives "a" and "b"; empty text gives no lines.
QStringList linesOf(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool isComment(const QString& line) { return line.startsWith(QLatin1Char('#')); }

}  // namespace

std::optional<Rows> parseTsv(const QString& text, const QString& fileName, QString* error)
{
    Rows out;
    QStringList header;
    const QStringList lines = linesOf(text);
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const int lineNo = n + 1;
        if (isComment(line)) continue;
        // The first line that is not a comment is the header, so a blank line above it is refused
        // as an empty column name.
        if (header.isEmpty()) {
            header = line.split(QLatin1Char('\t'));
            for (const QString& h : header)
                if (h.trimmed().isEmpty() || h != h.trimmed()) {
                    fail(error, fileName, lineNo, QStringLiteral("cabeçalho com coluna vazia ou com espaços"));
                    return std::nullopt;
                }
            continue;
        }
        // Blank lines make no row, even in a table of one column; a line of tabs alone does make
        // one, of empty cells.
        if (line.isEmpty()) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() > header.size()) {
            fail(error, fileName, lineNo, QStringLiteral("%1 células para %2 colunas").arg(cells.size()).arg(header.size()));
            return std::nullopt;
        }
        Row row;
        for (int i = 0; i < header.size(); ++i) {
            // Editors drop trailing tabs: missing cells at the end of a line are empty.
            const QString raw = i < cells.size() ? cells[i] : QString();
            // Tested on the raw cell, before unescape, which knows no \N and would refuse it. For
            // the same reason "a\N" is an error.
            if (raw == QLatin1String("\\N")) {
                row.emplace_back(header[i], std::nullopt);
                continue;
            }
            QString why;
            auto v = unescape(raw, &why);
            if (!v) {
                fail(error, fileName, lineNo, why);
                return std::nullopt;
            }
            row.emplace_back(header[i], *v);
        }
        out.rows.push_back(std::move(row));
        out.lines.push_back(lineNo);
    }
    // Reached by a file that is empty or all comments. A header without rows is valid and gives an
    // empty result.
    if (header.isEmpty()) {
        fail(error, fileName, 1, QStringLiteral("sem cabeçalho"));
        return std::nullopt;
    }
    return out;
}

std::optional<Rows> parseRec(const QString& text, const QString& fileName, QString* error)
{
    Rows out;
    Row current;
    int currentLine = 0;
    // Does nothing between records, so runs of blank lines add no empty rows. The clear puts the
    // moved-from vector back to a known empty state.
    auto finish = [&] {
        if (current.empty()) return;
        out.rows.push_back(std::move(current));
        out.lines.push_back(currentLine);
        current.clear();
    };
    const QStringList lines = linesOf(text);
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const int lineNo = n + 1;
        if (line.trimmed().isEmpty()) {
            finish();
            continue;
        }
        // A comment does not end the record, so a "+" line below it still continues the field
        // above.
        if (isComment(line)) continue;
        if (line.startsWith(QLatin1Char('+'))) {
            if (current.empty()) {
                fail(error, fileName, lineNo, QStringLiteral("continuação sem campo"));
                return std::nullopt;
            }
            // "+ text" continues on a new line; the one blank after the plus is the separator.
            QString more = line.mid(1);
            if (more.startsWith(QLatin1Char(' '))) more.remove(0, 1);
            // Fields of a record always hold text, and current is not empty here, so the
            // dereference is valid. "X: a" then "+ b" gives "a\nb"; a bare "+" adds an empty line.
            QString& value = *current.back().second;
            value += QLatin1Char('\n') + more;
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Covers both no colon (-1) and an empty name (0). Later colons belong to the value.
        if (colon <= 0) {
            fail(error, fileName, lineNo, QStringLiteral("esperava \"Coluna: valor\""));
            return std::nullopt;
        }
        const QString name = line.left(colon);
        if (name != name.trimmed() || name.contains(QLatin1Char(' '))) {
            fail(error, fileName, lineNo, QStringLiteral("nome de coluna inválido \"%1\"").arg(name));
            return std::nullopt;
        }
        for (const auto& [have, _] : current)
            if (have == name) {
                fail(error, fileName, lineNo, QStringLiteral("coluna %1 repetida no registo").arg(name));
                return std::nullopt;
            }
        QString value = line.mid(colon + 1);
        if (value.startsWith(QLatin1Char(' '))) value.remove(0, 1);
        if (current.empty()) currentLine = lineNo;
        current.emplace_back(name, value);
    }
    // The last record needs no blank line after it.
    finish();
    return out;
}

std::optional<Rows> readFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    // Stateless makes a sequence cut off at the end of the file an error instead of bytes held
    // back for a next call.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder call returns a lazy proxy; storing it as a QString runs the decoding, which has
    // to happen before hasError is asked.
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        if (error) *error = QStringLiteral("%1: não é texto UTF-8").arg(path);
        return std::nullopt;
    }
    const QString name = QFileInfo(path).fileName();
    if (path.endsWith(QLatin1String(".rec"))) return parseRec(text, name, error);
    return parseTsv(text, name, error);
}

}  // namespace content
