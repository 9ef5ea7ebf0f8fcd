/*
 * Keeps a form's place in one SQLite table and turns moves, seeks and field assignments into SQL.
 * Opening builds the statement texts for stored order and for each index of the schema; the moves
 * pick theirs from the selected order, and a row they reach passes through arrive, which shows it
 * in the bound controls before Reposition runs. Assignments gather in pending_ between Edit or
 * AddNew and Update, which merges them with the changed controls and hands them to store. A write
 * through the connection makes rows read ahead stale, which MoveNext notices by the database's
 * version number.
 */
#include "data/View.h"
#include "data/SqlValue.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include <QPixmap>
#include <sqlite3.h>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <stdexcept>

namespace data {

namespace {

// valueOf returns a reference, so its null has to outlive the call.
const QVariant kNull;
constexpr int kFirstAhead = 8;   // rows the first step of a walk reads
constexpr int kWalkAhead = 32;   // rows each later step reads at once

QString noRow() { return QStringLiteral("Não existe registo actual."); }

// Reads a stored value as a whole number. Integers pass through exactly; anything else goes by its
// text and is rounded, halves to the even neighbour in the default rounding mode, so 2.5 gives 2
// and 3.5 gives 4. Null, text that is no number and infinities give 0.
qlonglong toWide(const QVariant& v) {
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::LongLong) return v.toLongLong();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? qlonglong(std::nearbyint(d)) : 0;
}

// The value that goes into a fold column or is compared with one. A null text folds to the empty
// string, so null and empty texts share one key; store and Seek both come through here and so
// agree on it.
QVariant folded(const Column& c, const QVariant& stored) {
    if (!isText(c.kind)) return stored;
    return stored.isNull() ? QString() : foldKey(stored.toString());
}

// The key a row sorts by in an order: its folded text, or the number; none in stored order.
QVariant orderKeyOf(const Table& t, int keyColumn, const std::vector<QVariant>& values) {
    // The stored-order statements have no use for ?1, so the null returned here is bound without
    // effect.
    if (keyColumn < 0) return QVariant();
    const Column& c = t.columns[size_t(keyColumn)];
    const QVariant& v = values[size_t(keyColumn)];
    if (isText(c.kind)) return v.isNull() ? QString() : foldKey(v.toString());
    return v;
}

}  // namespace

// Closing also cuts the connection to the form's window, whose handler holds a bare pointer to
// this view.
View::~View() { close(); }

// Closes first, so bindings, selected index and pending changes of an earlier table are gone. An
// unknown table throws and leaves the view closed. If the first read fails, the result is false
// but the view stays open on the table.
bool View::open(Database& db, QAnyStringView table) {
    close();
    const Table* t = findTable(table.toString());
    if (!t) throw std::invalid_argument("no table " + table.toString().toStdString());
    db_ = &db;
    t_ = t;
    // One slot per schema column: an empty slot means not assigned, while a slot holding a null
    // value means the column is to be set to null.
    pending_.assign(t_->columns.size(), std::nullopt);
    // Must come before MoveFirst, which takes its SQL from orders_.
    buildOrders();
    return MoveFirst();
}

bool View::open(ui::Form& form, QAnyStringView table) {
    if (!form.ctx().db) {
        close();
        return fail(QStringLiteral("A base de dados do jogo não está aberta."));
    }
    // The connection below is made after this call because open begins with close(), which would
    // cut it again.
    const bool ok = open(*form.ctx().db, table);
    if (QWidget* w = form.window())
        formClosed_ = QObject::connect(w, &QObject::destroyed, [this] { close(); });
    return ok;
}

// Returns the view to its unopened state. The read-only setting, the two handlers and the last
// error text survive, so they carry over to the next open.
void View::close() {
    if (formClosed_) QObject::disconnect(formClosed_);
    formClosed_ = {};
    db_ = nullptr;
    t_ = nullptr;
    orders_.clear();
    orderIndex_ = 0;
    cur_.reset();
    pos_.reset();
    bof_ = eof_ = noMatch_ = false;
    dropAhead();
    mode_ = dbEditNone;
    pending_.clear();
    lastModified_ = 0;
    bindings_.clear();
}

// Builds the SQL texts once per open. In the order statements ?1 is the key, ?2 the row id and ?3
// the row limit; fetch and the moves rely on these positions.
void View::buildOrders() {
    const QByteArray table = quoted(t_->name);
    // The row id comes first, so schema column i is result column i + 1 in fetch.
    selectList_ = kRowColumn;
    for (const Column& c : t_->columns) selectList_ += ", " + quoted(c.name);
    folds_.clear();
    asciiNames_.clear();
    for (const Column& c : t_->columns) {
        folds_.push_back(hasFoldColumn(*t_, c));
        asciiNames_.push_back(c.name.toLatin1());
    }
    const QByteArray from = "SELECT " + selectList_ + " FROM " + table;
    byId_ = from + " WHERE " + kRowColumn + " = ?1";
    count_ = "SELECT count(*) FROM " + table;
    delete_ = "DELETE FROM " + table + " WHERE " + kRowColumn + " = ?1";

    orders_.clear();
    Order stored;
    const QByteArray row = kRowColumn;
    stored.first = from + " ORDER BY " + row + " LIMIT ?3";
    stored.last = from + " ORDER BY " + row + " DESC LIMIT 1";
    stored.next = from + " WHERE " + row + " > ?2 ORDER BY " + row + " LIMIT ?3";
    stored.prev = from + " WHERE " + row + " < ?2 ORDER BY " + row + " DESC LIMIT 1";
    // Stored order takes slot 0, so index i of the schema sits in slot i + 1; orderIndex_ counts
    // the same way.
    orders_.push_back(stored);
    for (const data::Index& ix : t_->indexes) {
        Order o;
        o.keyColumn = t_->columnIndex(ix.column);
        const Column& c = t_->columns[size_t(o.keyColumn)];
        // A text column with a fold column is ordered and sought by its folded key, not by its own
        // spelling.
        const QByteArray key = quoted(hasFoldColumn(*t_, c) ? foldColumnName(c.name) : c.name);
        const QByteArray asc = " ORDER BY " + key + ", " + row;
        const QByteArray desc = " ORDER BY " + key + " DESC, " + row + " DESC";
        o.first = from + asc + " LIMIT ?3";
        o.last = from + desc + " LIMIT 1";
        // Key and row id are compared as a pair, so rows with equal keys are neither skipped nor
        // repeated: from key "ana", row 4, the next is "ana", row 7, and then "bea", row 1.
        o.next = from + " WHERE (" + key + ", " + row + ") > (?1, ?2)" + asc + " LIMIT ?3";
        o.prev = from + " WHERE (" + key + ", " + row + ") < (?1, ?2)" + desc + " LIMIT 1";
        // Among duplicates of a key, the one with the lowest row id is found.
        o.seek = from + " WHERE " + key + " = ?1" + asc + " LIMIT 1";
        orders_.push_back(o);
    }
}

// Records the reason and returns false, so callers can return its result directly. It is const,
// with error_ mutable, because reading a field without a current row also fails through here.
bool View::fail(const QString& why) const {
    error_ = why;
    // an operation that failed inside a transaction keeps it from committing
    if (db_) db_->failed();
    return false;
}

bool View::ready() const {
    if (t_) return true;
    return fail(QStringLiteral("A vista não está aberta."));
}

// Finds a column by name in two passes, exact spelling first and then any letter case, and throws
// if neither finds it or the view is closed.
int View::columnOf(QAnyStringView column) const {
    if (t_) {
        const qsizetype n = column.size();
        // The spelling of the schema first, without folding; then any letter case.
        int found = -1;
        column.visit([&](auto s) {
            for (size_t i = 0; i < t_->columns.size() && found < 0; ++i) {
                const QString& name = t_->columns[i].name;
                // Equal lengths are also what keeps the memcmp below within both buffers.
                if (name.size() != n) continue;
                if constexpr (std::is_same_v<decltype(s), QStringView>) {
                    if (name == s) found = int(i);
                } else {
                    const QByteArray& ascii = asciiNames_[i];
                    if (std::memcmp(ascii.constData(), s.data(), size_t(n)) == 0) found = int(i);
                }
            }
        });
        if (found >= 0) return found;
        for (size_t i = 0; i < t_->columns.size(); ++i) {
            const QString& name = t_->columns[i].name;
            if (name.size() == n && QAnyStringView::compare(name, column, Qt::CaseInsensitive) == 0) return int(i);
        }
    }
    throw std::invalid_argument("no column " + column.toString().toStdString() + " in " +
                                (t_ ? t_->name.toStdString() : std::string("a closed view")));
}

// ---- reading rows ----------------------------------------------------------------------

bool View::fetch(const QByteArray& sql, const std::vector<QVariant>& params, int limit, std::vector<Row>& out) {
    StatementUse st(*db_, sql);
    if (!st) return fail(db_->lastError());
    sqlite3_stmt* s = st.get();
    for (size_t i = 0; i < params.size(); ++i) bindStored(s, int(i) + 1, params[i]);
    // Statements that end in a literal LIMIT 1 have no ?3. SQLite refuses the bind for them, and
    // the result is not looked at.
    if (limit > 0) sqlite3_bind_int(s, 3, limit);
    const int n = int(t_->columns.size());
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        Row r;
        r.id = sqlite3_column_int64(s, 0);
        r.values.reserve(size_t(n));
        for (int i = 0; i < n; ++i) r.values.push_back(readColumn(s, i + 1, t_->columns[size_t(i)].kind));
        out.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) return fail(db_->lastError());
    return true;
}

// Finding no row is a success with out empty; false means that the SQL failed.
bool View::fetchOne(const QByteArray& sql, const std::vector<QVariant>& params, std::optional<Row>& out) {
    std::vector<Row> rows;
    if (!fetch(sql, params, 1, rows)) return false;
    if (rows.empty()) out.reset();
    else out = std::move(rows.front());
    return true;
}


void View::leave() {
    mode_ = dbEditNone;
    std::fill(pending_.begin(), pending_.end(), std::nullopt);
}

// Needed whenever the place or the order changes by other means than MoveNext, since the rows held
// here follow the old place. With walk_ at 0 the next MoveNext queries again.
void View::dropAhead() {
    ahead_.clear();
    aheadAt_ = 0;
    aheadToEnd_ = false;
    walk_ = 0;
}

// The controls are filled before Reposition runs, so the handler sees them showing the new row.
// Callers make this their last step, with the read-ahead state already complete, because the
// handler may itself use the view.
void View::arrive(std::optional<Row> row) {
    cur_ = std::move(row);
    if (!cur_) return;
    pos_.reset();
    bof_ = eof_ = false;
    showBound();
    if (Reposition) Reposition();
}

void View::showBound() {
    if (!cur_) return;
    // The QPointer turns null when its control is destroyed, and then the plain bindable pointer
    // beside it must not be touched.
    for (const Binding& b : bindings_)
        if (b.control) b.bindable->setBoundValue(cur_->values[size_t(b.column)]);
}

// ---- order and lookup -----------------------------------------------------------------

bool View::Index(QAnyStringView name) {
    if (!ready()) return false;
    for (size_t i = 0; i < t_->indexes.size(); ++i) {
        const QString& n = t_->indexes[i].name;
        if (QAnyStringView::compare(n, name, Qt::CaseInsensitive) == 0) {
            // Selecting the same index again keeps the rows read ahead; a change of order drops
            // them because they follow the old one.
            if (orderIndex_ != i + 1) {
                orderIndex_ = i + 1;
                dropAhead();
                // The current row keeps its place in the new order.
            }
            return true;
        }
    }
    throw std::invalid_argument("no index " + name.toString().toStdString() + " on " + t_->name.toStdString());
}

QString View::IndexName() const {
    return t_ && orderIndex_ > 0 ? t_->indexes[orderIndex_ - 1].name : QString();
}

// Finds the first row with the key in the selected index. Finding none is no failure: the result
// is true and NoMatch() tells. A call refused by the checks at the top leaves a pending change and
// the current row as they were.
bool View::Seek(QAnyStringView comparison, const QVariant& key) {
    if (!ready()) return false;
    if (comparison != QLatin1StringView("=")) return fail(QStringLiteral("Só se procura com \"=\"."));
    if (orderIndex_ == 0) return fail(QStringLiteral("Procura sem índice seleccionado."));
    leave();
    dropAhead();
    const Column& c = t_->columns[size_t(order().keyColumn)];
    std::optional<QVariant> stored = toStored(c, key);
    std::optional<Row> row;
    // A key the column cannot hold, or a null one, counts as no match and runs no query.
    if (stored && !stored->isNull()) {
        if (!fetchOne(order().seek, {folded(c, *stored)}, row)) return false;
    }
    noMatch_ = !row;
    if (!row) {
        // No current row until the view moves or seeks again.
        cur_.reset();
        pos_.reset();
        return true;
    }
    arrive(std::move(row));
    return true;
}

// ---- moves ----------------------------------------------------------------------------

bool View::MoveFirst() {
    if (!ready()) return false;
    leave();
    dropAhead();
    // The first rows are read at once: a walk usually follows.
    if (!fetch(order().first, {}, kFirstAhead, ahead_)) return false;
    if (ahead_.empty()) {
        cur_.reset();
        pos_.reset();
        bof_ = eof_ = true;
        return true;
    }
    // Fewer rows than asked for means the table ends here. With 5 rows, the move after the fifth
    // sets eof_ without a query; with exactly 8, one more query is needed to find the end.
    aheadToEnd_ = int(ahead_.size()) < kFirstAhead;
    aheadVersion_ = db_->version();
    walk_ = 1;
    arrive(std::move(ahead_[aheadAt_++]));
    return true;
}

bool View::MoveLast() {
    if (!ready()) return false;
    leave();
    dropAhead();
    std::optional<Row> row;
    if (!fetchOne(order().last, {}, row)) return false;
    if (!row) {
        cur_.reset();
        pos_.reset();
        bof_ = eof_ = true;
        return true;
    }
    arrive(std::move(row));
    return true;
}

bool View::MoveNext() {
    if (!ready()) return false;
    // There must be a place to go on from: a current row, the place left by a deleted one, or the
    // position before the first row. After a Seek without a match there is usually none. In an
    // empty table both end flags are set, and eof_ decides.
    if (eof_ || (!cur_ && !pos_ && !bof_)) return fail(noRow());
    leave();
    if (bof_) return MoveFirst();
    // A walk reads rows ahead while nothing is written through the connection.
    if (walk_ > 0 && aheadVersion_ == db_->version()) {
        if (aheadAt_ < ahead_.size()) {
            arrive(std::move(ahead_[aheadAt_++]));
            return true;
        }
        if (aheadToEnd_) {
            cur_.reset();
            eof_ = true;
            return true;
        }
    }
    // A walk that writes as it goes reads a row or two at a time.
    const bool writing = walk_ > 0 && aheadVersion_ != db_->version();
    // Without writes, 100 rows from MoveFirst take four reads: 8, 32, 32 and a last one that
    // returns 28 and so marks the end. After a Seek or a bookmark walk_ is 0 and the first read is
    // again 8.
    const int limit = writing ? 2 : walk_ > 0 ? kWalkAhead : kFirstAhead;
    // The place is a key and a row id, not a cursor, so it holds even if the row has been deleted.
    // After an Update that changed the index key, the walk goes on from the new key.
    const Row& from = cur_ ? *cur_ : *pos_;
    const std::vector<QVariant> after{orderKeyOf(*t_, order().keyColumn, from.values), QVariant(qlonglong(from.id))};
    ahead_.clear();
    aheadAt_ = 0;
    if (!fetch(order().next, after, limit, ahead_)) return false;
    aheadToEnd_ = int(ahead_.size()) < limit;
    // The version is taken anew with each read, so a walk that stops writing returns to the larger
    // reads.
    aheadVersion_ = db_->version();
    ++walk_;
    if (ahead_.empty()) {
        cur_.reset();
        pos_.reset();
        eof_ = true;
        return true;
    }
    arrive(std::move(ahead_[aheadAt_++]));
    return true;
}

// Mirrors MoveNext but reads one row per call. Past the end it goes to the last row.
bool View::MovePrevious() {
    if (!ready()) return false;
    if (bof_ || (!cur_ && !pos_ && !eof_)) return fail(noRow());
    if (eof_) return MoveLast();
    leave();
    dropAhead();
    const Row& from = cur_ ? *cur_ : *pos_;
    std::optional<Row> row;
    if (!fetchOne(order().prev, {orderKeyOf(*t_, order().keyColumn, from.values), QVariant(qlonglong(from.id))}, row))
        return false;
    if (!row) {
        cur_.reset();
        pos_.reset();
        bof_ = true;
        return true;
    }
    arrive(std::move(row));
    return true;
}

// Counts the whole table whatever the order, and leaves the current row alone. A failure also
// gives 0, with the reason in error().
int View::RecordCount() {
    if (!ready()) return 0;
    StatementUse st(*db_, count_);
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW) {
        fail(db_->lastError());
        return 0;
    }
    return sqlite3_column_int(st.get(), 0);
}

bool View::Refresh() {
    if (!ready()) return false;
    orderIndex_ = 0;
    noMatch_ = false;
    return MoveFirst();
}

// Keeps the selected index, so later moves go on from this row in that order. Unlike a Seek
// without a match, a row id that is gone is a failure.
bool View::setBookmark(RowId id) {
    if (!ready()) return false;
    leave();
    dropAhead();
    std::optional<Row> row;
    if (!fetchOne(byId_, {QVariant(qlonglong(id))}, row)) return false;
    if (!row) {
        cur_.reset();
        return fail(noRow());
    }
    arrive(std::move(row));
    return true;
}

// ---- fields ---------------------------------------------------------------------------

const QVariant& View::valueOf(int col) const {
    if (mode_ != dbEditNone && pending_[size_t(col)]) return *pending_[size_t(col)];
    if (mode_ == dbEditAdd) return kNull;
    if (!cur_) {
        fail(noRow());
        return kNull;
    }
    return cur_->values[size_t(col)];
}

QVariant View::Fields(QAnyStringView column) const { return valueOf(columnOf(column)); }

QString View::getText(QAnyStringView column) const {
    const QVariant& v = valueOf(columnOf(column));
    // A picture has no text form here and reads as empty.
    if (v.isNull() || v.typeId() == QMetaType::QByteArray) return QString();
    return v.toString();
}

int64_t View::getInt(QAnyStringView column) const { return toWide(valueOf(columnOf(column))); }

double View::getNumber(QAnyStringView column) const {
    const QVariant& v = valueOf(columnOf(column));
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::LongLong) return double(v.toLongLong());
    // Text is read with a decimal point: "12.5" gives 12.5, while "12,5" is no number and gives 0.
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

QByteArray View::getPicture(QAnyStringView column) const {
    const QVariant& v = valueOf(columnOf(column));
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

bool View::isNull(QAnyStringView column) const { return valueOf(columnOf(column)).isNull(); }

// The value is converted to its stored form at once, so reading it back before the commit shows
// what will be stored. A refused value leaves the mode and the earlier assignments standing. An
// unknown column throws even outside an edit.
bool View::set(QAnyStringView column, const QVariant& v) {
    const int col = columnOf(column);
    if (mode_ == dbEditNone) return fail(QStringLiteral("Atribuição sem Edit ou AddNew."));
    QString why;
    std::optional<QVariant> stored = toStored(t_->columns[size_t(col)], v, &why);
    if (!stored) return fail(why);
    pending_[size_t(col)] = std::move(*stored);
    return true;
}

bool View::set(QAnyStringView column, const QPixmap& v) { return set(column, QVariant(v)); }

// ---- changes --------------------------------------------------------------------------

bool View::Edit() {
    if (!ready()) return false;
    if (readOnly_) return fail(QStringLiteral("Esta vista só lê a tabela."));
    if (!cur_) return fail(noRow());
    std::fill(pending_.begin(), pending_.end(), std::nullopt);
    mode_ = dbEditInProgress;
    return true;
}

// Needs no current row, and leaves cur_ alone so that the old row is current again after the
// commit or a cancel.
bool View::AddNew() {
    if (!ready()) return false;
    if (readOnly_) return fail(QStringLiteral("Esta vista só lê a tabela."));
    std::fill(pending_.begin(), pending_.end(), std::nullopt);
    mode_ = dbEditAdd;
    return true;
}

void View::CancelUpdate() { leave(); }

// Commits the assignments together with the changed controls. On failure the mode and pending_ are
// kept, so the caller can correct a value and try again or call CancelUpdate.
bool View::Update() {
    if (!ready()) return false;
    // Copied before Validate runs, so a set() made inside that handler is not part of this commit.
    std::vector<std::pair<int, QVariant>> assigned;
    for (size_t i = 0; i < pending_.size(); ++i)
        if (pending_[i]) assigned.emplace_back(int(i), *pending_[i]);

    // The bound controls the player (or the code) changed since the view last moved.
    std::vector<const Binding*> changed;
    for (const Binding& b : bindings_)
        if (b.control && b.bindable->DataChanged) changed.push_back(&b);
    int save = changed.empty() ? 0 : 1;
    if (!changed.empty() && Validate) Validate(vbDataActionUpdate, save);
    // With save at 0 the controls' changes stay out, but values given through set() are still
    // stored.
    if (!save) changed.clear();
    // A changed bound control is enough to begin an edit by itself, which is why the checks Edit
    // makes are repeated here.
    if (mode_ == dbEditNone) {
        if (changed.empty()) return fail(QStringLiteral("Gravação sem Edit ou AddNew."));
        if (readOnly_) return fail(QStringLiteral("Esta vista só lê a tabela."));
        if (!cur_) return fail(noRow());
        mode_ = dbEditInProgress;
    }
    for (const Binding* b : changed) {
        QString why;
        std::optional<QVariant> stored = toStored(t_->columns[size_t(b->column)], b->bindable->boundValue(), &why);
        if (!stored) return fail(why);
        auto same = std::find_if(assigned.begin(), assigned.end(), [&](const auto& a) { return a.first == b->column; });
        // Where code and control both changed a column, the control's value wins.
        if (same != assigned.end()) same->second = *stored;
        else assigned.emplace_back(b->column, *stored);
    }
    if (!store(assigned)) return false;
    // Cleared after the store has succeeded, so a failed commit still finds the controls changed
    // on the next try.
    for (const Binding* b : changed) b->bindable->DataChanged = false;
    leave();
    return true;
}

// Writes the pending row as one INSERT or UPDATE. Parameters are numbered as they are added: a
// text column with a fold column takes ?1 and ?2, and the row id of an UPDATE would then be ?3.
bool View::store(std::vector<std::pair<int, QVariant>>& assigned) {
    const bool adding = mode_ == dbEditAdd;
    if (!adding && !cur_) return fail(noRow());
    QByteArray sql;
    std::vector<QVariant> params;
    QByteArray names, marks;
    for (const auto& [col, value] : assigned) {
        const Column& c = t_->columns[size_t(col)];
        auto add = [&](const QString& name, const QVariant& v) {
            params.push_back(v);
            const QByteArray n = QByteArray::number(qsizetype(params.size()));
            if (adding) {
                names += (names.isEmpty() ? "" : ", ") + quoted(name);
                marks += (marks.isEmpty() ? "?" : ", ?") + n;
            } else {
                names += (names.isEmpty() ? "" : ", ") + quoted(name) + " = ?" + n;
            }
        };
        add(c.name, value);
        // The fold column is written in the same statement as its text; otherwise seeks and walks
        // would go by the old key.
        if (folds_[size_t(col)]) add(foldColumnName(c.name), folded(c, value));
    }
    if (adding) {
        const auto given = [&](int i) {
            return std::any_of(assigned.begin(), assigned.end(), [&](const auto& a) { return a.first == i; });
        };
        // For a new row, the columns nobody assigned are filled with the names and values
        // unwrittenColumns gives.
        for (const auto& [name, value] : unwrittenColumns(*t_, given, true)) {
            params.push_back(value);
            const QByteArray n = QByteArray::number(qsizetype(params.size()));
            names += (names.isEmpty() ? "" : ", ") + quoted(name);
            marks += (marks.isEmpty() ? "?" : ", ?") + n;
        }
        // SQLite does not accept an INSERT with an empty column list, hence the separate form.
        sql = names.isEmpty() ? "INSERT INTO " + quoted(t_->name) + " DEFAULT VALUES"
                              : "INSERT INTO " + quoted(t_->name) + " (" + names + ") VALUES (" + marks + ")";
    } else {
        // An Edit without assignments succeeds without touching the database, so rows read ahead
        // stay valid.
        if (assigned.empty()) {
            lastModified_ = cur_->id;
            return true;
        }
        params.push_back(qlonglong(cur_->id));
        sql = "UPDATE " + quoted(t_->name) + " SET " + names + " WHERE " + kRowColumn + " = ?" +
              QByteArray::number(qsizetype(params.size()));
    }
    {
        StatementUse st(*db_, sql);
        if (!st) return fail(db_->lastError());
        for (size_t i = 0; i < params.size(); ++i) bindStored(st.get(), int(i) + 1, params[i]);
        const int rc = sqlite3_step(st.get());
        if (rc != SQLITE_DONE) {
            // The low byte of an extended code is the primary one: a unique violation, 2067, gives
            // 19, which is SQLITE_CONSTRAINT.
            if ((sqlite3_extended_errcode(db_->handle()) & 0xff) == SQLITE_CONSTRAINT)
                return fail(QStringLiteral("A tabela %1 já tem um registo com essa chave.").arg(t_->name));
            return fail(db_->lastError());
        }
    }
    db_->wrote();
    if (adding) {
        // The new row does not become current; setBookmark(LastModified()) goes to it.
        lastModified_ = sqlite3_last_insert_rowid(db_->handle());
        return true;
    }
    // No row changed means this one was deleted after the view read it.
    if (sqlite3_changes(db_->handle()) == 0) {
        cur_.reset();
        return fail(noRow());
    }
    // Brings the held row up to date without reading it again. Bound controls are not refilled
    // here; that happens when the view next arrives at a row.
    for (const auto& [col, value] : assigned) cur_->values[size_t(col)] = value;
    // Keeps a place for the moves should a later Update find the row gone and clear cur_.
    pos_ = cur_;
    lastModified_ = cur_->id;
    return true;
}

// Removes the current row and drops a pending change. If the SQL fails, the row stays current.
bool View::Delete() {
    if (!ready()) return false;
    if (readOnly_) return fail(QStringLiteral("Esta vista só lê a tabela."));
    if (!cur_) return fail(noRow());
    leave();
    StatementUse st(*db_, delete_);
    if (!st) return fail(db_->lastError());
    sqlite3_bind_int64(st.get(), 1, cur_->id);
    if (sqlite3_step(st.get()) != SQLITE_DONE) return fail(db_->lastError());
    db_->wrote();
    // The deleted row's key and id remain as the place. With rows 3, 4 and 7 in stored order and 4
    // deleted, MoveNext reaches 7 and MovePrevious reaches 3.
    pos_ = std::move(cur_);
    // A moved-from optional still counts as holding a value, so without this hasRow() would stay
    // true.
    cur_.reset();
    return true;
}

// ---- bound controls -------------------------------------------------------------------

void View::bindControl(ui::Control* c, ui::Bindable* b, QAnyStringView column) {
    const int col = columnOf(column);
    bindings_.push_back({QPointer<ui::Control>(c), b, col});
    // A control bound after the view reached its row is filled now rather than at the next move.
    if (cur_) b->setBoundValue(cur_->values[size_t(col)]);
}

void View::bind(ui::Label* c, QAnyStringView column) { bindControl(c, c, column); }
void View::bind(ui::TextBox* c, QAnyStringView column) { bindControl(c, c, column); }
void View::bind(ui::Image* c, QAnyStringView column) { bindControl(c, c, column); }

}  // namespace data
