#pragma once
// A view: one form's handle on one table, with the operations the game's code is written
// against. It opens on the first row in stored order; an index orders the seeks and walks;
// a commit stores the assigned columns together with the bound controls the player changed.
//
//   v.Index("IndContratado"); v.Seek("=", nome);
//   if (v.NoMatch()) ...;
//   v.Edit(); v.set("Saude", 100); v.Update();
//
// The current row's values are read when the view reaches the row: a commit through another
// view shows here after this view seeks, walks, takes a bookmark or refreshes.
// Operations that the table cannot do (no current row, a value the column cannot hold)
// return false and leave the reason in error(); they never throw. An unknown column or
// index name is a fault in the code and throws std::invalid_argument.
#include "data/Database.h"
#include "data/Schema.h"
#include <QAnyStringView>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class QPixmap;

namespace ui {
class Bindable;
class Control;
class Form;
class Image;
class Label;
class TextBox;
}  // namespace ui

namespace data {

using RowId = int64_t;

// The actions a validate handler is told about.
enum DataAction : int { vbDataActionCancel = 0, vbDataActionUpdate = 6 };
// What Edit and AddNew have begun.
enum EditModeKind : int { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };

class View {
public:
    View() = default;
    View(Database& db, QAnyStringView table) { open(db, table); }
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Opens the table with no index and the first row in stored order current.
    bool open(Database& db, QAnyStringView table);
    // The same on the form's game database; the view closes itself when the form unloads.
    bool open(ui::Form& form, QAnyStringView table);
    void close();
    bool isOpen() const { return t_ != nullptr; }
    const Table& table() const { return *t_; }
    void setReadOnly(bool on) { readOnly_ = on; }

    // Order and lookup
    bool Index(QAnyStringView name);           // selects the order of the next seeks and walks
    QString IndexName() const;                 // empty when none is selected
    bool Seek(QAnyStringView comparison, const QVariant& key);  // "=" only
    bool NoMatch() const { return noMatch_; }

    // Moves, in the selected index's order or in stored order
    bool MoveFirst();
    bool MovePrevious();
    bool MoveNext();
    bool MoveLast();
    bool Eof() const { return eof_; }          // moved past the last row (or the table is empty)
    bool Bof() const { return bof_; }          // moved before the first row (or the table is empty)
    bool hasRow() const { return cur_.has_value(); }
    int RecordCount();
    bool Refresh();                            // no index, the first row in stored order
    RowId Bookmark() const { return cur_ ? cur_->id : 0; }
    bool setBookmark(RowId row);
    RowId LastModified() const { return lastModified_; }

    // Fields of the current row (or of the pending row between Edit/AddNew and the commit)
    QVariant Fields(QAnyStringView column) const;
    QString getText(QAnyStringView column) const;
    int64_t getInt(QAnyStringView column) const;   // wide: sums of 16-bit columns do not wrap
    double getNumber(QAnyStringView column) const;
    QByteArray getPicture(QAnyStringView column) const;
    bool isNull(QAnyStringView column) const;

    // Assignments between Edit/AddNew and the commit; integers are stored rounded and held
    // at the column's range.
    bool set(QAnyStringView column, const QVariant& v);
    bool set(QAnyStringView column, int v) { return set(column, QVariant(qlonglong(v))); }
    bool set(QAnyStringView column, long v) { return set(column, QVariant(qlonglong(v))); }
    bool set(QAnyStringView column, long long v) { return set(column, QVariant(qlonglong(v))); }
    bool set(QAnyStringView column, double v) { return set(column, QVariant(v)); }
    bool set(QAnyStringView column, const QString& v) { return set(column, QVariant(v)); }
    bool set(QAnyStringView column, const char* v) { return set(column, QVariant(QString::fromUtf8(v))); }
    bool set(QAnyStringView column, const QByteArray& v) { return set(column, QVariant(v)); }
    bool set(QAnyStringView column, const QPixmap& v);

    bool Edit();
    bool AddNew();
    // Stores the pending row with every bound control changed since the view last moved.
    // After an AddNew the row that was current before stays current.
    bool Update();
    void CancelUpdate();
    int EditMode() const { return mode_; }
    bool Delete();                             // the view then has no current row until it moves

    // Controls that show the current row's column; text boxes and images are stored by the commit.
    void bind(ui::Label* c, QAnyStringView column);
    void bind(ui::TextBox* c, QAnyStringView column);
    void bind(ui::Image* c, QAnyStringView column);

    std::function<void()> Reposition;                   // after every move onto a row
    std::function<void(int action, int& save)> Validate;  // before bound changes are stored; save = 0 keeps them out

    const QString& error() const { return error_; }

private:
    struct Row {
        RowId id = 0;
        std::vector<QVariant> values;   // one per schema column
    };
    struct Binding {
        QPointer<ui::Control> control;
        ui::Bindable* bindable;
        int column;
    };
    struct Order {
        QByteArray first, last, next, prev, seek;
        int keyColumn = -1;             // schema column of the index, -1 for stored order
    };

    void bindControl(ui::Control* c, ui::Bindable* b, QAnyStringView column);
    int columnOf(QAnyStringView column) const;  // throws on a name the table lacks
    bool fail(const QString& why) const;
    bool ready() const;
    void buildOrders();
    const Order& order() const { return orders_[orderIndex_]; }
    // Runs a select of rows; false on an SQL failure.
    bool fetch(const QByteArray& sql, const std::vector<QVariant>& params, int limit, std::vector<Row>& out);
    bool fetchOne(const QByteArray& sql, const std::vector<QVariant>& params, std::optional<Row>& out);
    void arrive(std::optional<Row> row);        // makes a row current (or none) and shows it
    void leave();                               // a move begins: the pending change is dropped
    void dropAhead();
    void showBound();
    const QVariant& valueOf(int col) const;
    bool store(std::vector<std::pair<int, QVariant>>& assigned);

    Database* db_ = nullptr;
    const Table* t_ = nullptr;
    bool readOnly_ = false;
    std::vector<Order> orders_;         // [0] stored order, then one per schema index
    size_t orderIndex_ = 0;
    QByteArray selectList_, byId_, count_, delete_;
    std::vector<QByteArray> asciiNames_;  // column names for comparing byte names without conversion
    std::vector<bool> folds_;           // columns with a folded key beside them

    std::optional<Row> cur_;
    std::optional<Row> pos_;            // where a move continues from when there is no current row
    bool bof_ = false, eof_ = false, noMatch_ = false;

    std::vector<Row> ahead_;            // rows read ahead for a walk
    size_t aheadAt_ = 0;
    bool aheadToEnd_ = false;
    uint64_t aheadVersion_ = 0;
    int walk_ = 0;

    int mode_ = dbEditNone;
    std::vector<std::optional<QVariant>> pending_;
    RowId lastModified_ = 0;
    std::vector<Binding> bindings_;
    QMetaObject::Connection formClosed_;
    mutable QString error_;
};

}  // namespace data
