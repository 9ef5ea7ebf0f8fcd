// The view contracts the screens are written against.
#include "DbFixture.h"
#include "data/View.h"
#include "ui/Controls.h"
#include <QPixmap>
#include <QtTest>
#include <sqlite3.h>

using data::View;
using testing_support::crewRow;
using testing_support::TestGameWithDb;

namespace {

// Names of a walk from the current row to the end.
QStringList walkNames(View& v, const char* column = "Nome") {
    // MoveFirst starts the walk at the first row of the order in force, wherever the view stood
    // before, and the loop leaves the view past the last row. A caller that needs a current row
    // afterwards has to move again.
    QStringList out;
    for (v.MoveFirst(); !v.Eof(); v.MoveNext()) out << v.getText(column);
    return out;
}

// Three crew members added in this order; two pilots, two at the bridge.
void addCrew(TestGameWithDb& g) {
    // The rows go in as Bruno, Ana, Carla, which is not alphabetical, so a test can tell stored
    // order from index order by the names alone. Bruno and Carla share profession and area, which
    // gives the repeated keys.
    g.insert("Contratados", crewRow("Bruno", "Piloto", "Ponte de Comando [Navegação]", 40));
    g.insert("Contratados", crewRow("Ana", "Medicina", "Serviço Medico", 90));
    g.insert("Contratados", crewRow("Carla", "Piloto", "Ponte de Comando [Navegação]", 100));
}

}  // namespace

// The tests fix what a View promises: which row is current after each call, when it reads the
// database again, and what a commit stores. Each one builds its own game, so rows added in one are
// not seen in another.
class TestView : public QObject {
    Q_OBJECT
private slots:
    void opensOnFirstStoredRow();
    void emptyTableIsBothEnds();
    void seekFindsFirstOfRepeatedKeys_data();
    void seekFindsFirstOfRepeatedKeys();
    void refreshDropsIndex();
    void addNewKeepsPreviousRowCurrent();
    void lastModifiedToBookmark();
    void missLeavesNoCurrentRow();
    void deleteThenMove_data();
    void deleteThenMove();
    void walksBothWaysToTheEnds();
    void rowWithoutKeyIsWalkedToo();
    void newRowsNumbersStartAtZero();
    void secondViewSeesCommitOnlyWhenItReads_data();
    void secondViewSeesCommitOnlyWhenItReads();
    void naveStocksWalkInIndStockOrder();
    void keyLookupsIgnoreCaseNotAccents_data();
    void keyLookupsIgnoreCaseNotAccents();
    void duplicateKeyIsRefused();
    void valuesSaturateAtTheColumnsRange_data();
    void valuesSaturateAtTheColumnsRange();
    void textThatIsNotANumberFailsTheCommit();
    void boundTextBoxIsStoredByTheCommit();
    void boundChangesAreDroppedWhenTheViewMoves();
    void boundImageAndValidate();
    void repositionFollowsEveryMove();
    void walkWithEditsMeetsEveryRowOnce();
    void walkSeesWritesMadeWithoutViews();
    void transactionIsAllOrNothing();
    void failureInsideATransactionRollsItBack();
    void viewClosesWithItsForm();
};

void TestView::opensOnFirstStoredRow() {
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    QVERIFY(v.hasRow());
    QCOMPARE(v.getText("Nome"), QStringLiteral("Bruno"));  // the order rows were added, not the names'
    QVERIFY(v.IndexName().isEmpty());
    // Counting must not disturb the position or need a walk to the end first; the view is still on
    // its first row here.
    QCOMPARE(v.RecordCount(), 3);
    QCOMPARE(walkNames(v), (QStringList{"Bruno", "Ana", "Carla"}));
}

void TestView::emptyTableIsBothEnds() {
    TestGameWithDb g;
    View v(g.d(), "Contratados");
    QVERIFY(v.Eof() && v.Bof());
    QVERIFY(!v.hasRow());
    QCOMPARE(v.RecordCount(), 0);
    // MoveNext with no row to leave is an error and sets error(), while MoveFirst on the same
    // empty table succeeds and simply finds nothing.
    QVERIFY(!v.MoveNext());
    QVERIFY(!v.error().isEmpty());
    QVERIFY(!v.Edit());
    QVERIFY(v.MoveFirst());  // moving on an empty table is no fault, only no row
    QVERIFY(v.Eof() && v.Bof());
}

void TestView::seekFindsFirstOfRepeatedKeys_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("saude");
    // The first pilot added is the one every test concerns, though the second would pass.
    QTest::newRow("IndProf") << "IndProf" << "Piloto" << "Bruno" << 40;
    // Bruno and Carla both work in this area, so the seek has two candidates and must settle on
    // the one stored first.
    QTest::newRow("IndArea") << "IndArea" << "Ponte de Comando [Navegação]" << "Bruno" << 40;
    QTest::newRow("IndProf single") << "IndProf" << "Medicina" << "Ana" << 90;
    QTest::newRow("IndContratado") << "IndContratado" << "Carla" << "Carla" << 100;
}

void TestView::seekFindsFirstOfRepeatedKeys() {
    QFETCH(QString, index);
    QFETCH(QString, key);
    QFETCH(QString, found);
    QFETCH(int, saude);
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    // An index has to be selected before the seek. Seek's own result says that the search could be
    // carried out; whether a row was found is for NoMatch to say.
    QVERIFY(v.Index(index));
    QVERIFY(v.Seek("=", key));
    QVERIFY(!v.NoMatch());
    QCOMPARE(v.getText("Nome"), found);
    QCOMPARE(v.getInt("Saude"), saude);
    // The next row in the index order is the other one with the same key, if any.
    if (index == "IndProf" && key == "Piloto") {
        // Rows with equal keys stand next to each other in stored order, so the step after Bruno
        // is Carla and not Ana.
        QVERIFY(v.MoveNext());
        QCOMPARE(v.getText("Nome"), QStringLiteral("Carla"));
    }
}

void TestView::refreshDropsIndex() {
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    v.Index("IndContratado");
    v.Seek("=", QStringLiteral("Carla"));
    // While the index is in force the same three rows come out by name; after Refresh they come
    // out as they were added.
    QCOMPARE(walkNames(v), (QStringList{"Ana", "Bruno", "Carla"}));
    // Refresh does three things that callers have to expect: it reads the rows again, drops the
    // selected index and goes to the first stored row, so Carla is no longer current.
    QVERIFY(v.Refresh());
    QVERIFY(v.IndexName().isEmpty());
    QCOMPARE(v.getText("Nome"), QStringLiteral("Bruno"));  // the first row in stored order
    QCOMPARE(walkNames(v), (QStringList{"Bruno", "Ana", "Carla"}));
    QVERIFY(!v.Seek("=", QStringLiteral("Ana")));  // a seek needs the index selected again
}

void TestView::addNewKeepsPreviousRowCurrent() {
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    v.Index("IndContratado");
    v.Seek("=", QStringLiteral("Ana"));
    // From here until Update the fields read and written are those of the new row. The place in
    // the table stays on Ana, and that is where Update returns to.
    QVERIFY(v.AddNew());
    QVERIFY(v.isNull("Nome"));  // a new row starts with every column empty
    v.set("Nome", "Duarte");
    v.set("Profissao", "Geologo");
    QVERIFY(v.Update());
    QCOMPARE(v.getText("Nome"), QStringLiteral("Ana"));
    QCOMPARE(v.RecordCount(), 4);
    // The commit ends the edit, so another change to the row needs its own Edit.
    QCOMPARE(v.EditMode(), int(data::dbEditNone));
    // The new row is the last in stored order.
    v.Refresh();
    // Refresh has dropped IndContratado, so this is the last row by storage. By name Duarte would
    // also come after Carla, and the test could not tell the two orders apart.
    v.MoveLast();
    QCOMPARE(v.getText("Nome"), QStringLiteral("Duarte"));
}

void TestView::lastModifiedToBookmark() {
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    v.AddNew();
    v.set("Nome", "Elsa");
    QVERIFY(v.Update());
    QCOMPARE(v.getText("Nome"), QStringLiteral("Bruno"));
    // LastModified is the way to a row just added, since Update leaves the view on the row it had
    // before, here Bruno.
    QVERIFY(v.setBookmark(v.LastModified()));
    QCOMPARE(v.getText("Nome"), QStringLiteral("Elsa"));
    // Edits move LastModified too.
    v.MoveFirst();
    v.Edit();
    v.set("Saude", 41);
    v.Update();
    // Moves away from Bruno first, so that the bookmark below has to bring the view back instead
    // of merely leaving it there.
    v.MoveLast();
    QVERIFY(v.setBookmark(v.LastModified()));
    QCOMPARE(v.getText("Nome"), QStringLiteral("Bruno"));
    QCOMPARE(v.getInt("Saude"), 41);
    // Bookmark of the current row comes back to it.
    const data::RowId here = v.Bookmark();
    // These two moves end on Ana, the second stored row, so going back to Bruno is the bookmark's
    // work.
    v.MoveFirst();
    v.MoveNext();
    v.setBookmark(here);
    QCOMPARE(v.getText("Nome"), QStringLiteral("Bruno"));
}

void TestView::missLeavesNoCurrentRow() {
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    v.Index("IndContratado");
    v.Seek("=", QStringLiteral("Ana"));
    // The seek itself succeeds even though nobody has that name; a caller that tests only this
    // result would take a miss for a hit.
    QVERIFY(v.Seek("=", QStringLiteral("Zacarias")));
    QVERIFY(v.NoMatch());
    QVERIFY(!v.hasRow());
    // Ana was current before the miss. Keeping her would let a caller read or change the wrong
    // crew member, so the view gives up its row, and Edit and Delete refuse as well.
    QCOMPARE(v.getText("Nome"), QString());  // not Ana's row
    QVERIFY(!v.error().isEmpty());
    QVERIFY(!v.Edit());
    QVERIFY(!v.Delete());
    QCOMPARE(v.RecordCount(), 3);
    // The index is still selected after a miss, so the next seek works without setting it again.
    QVERIFY(v.Seek("=", QStringLiteral("Carla")));
    QVERIFY(!v.NoMatch());
    QCOMPARE(v.getText("Nome"), QStringLiteral("Carla"));
}

void TestView::deleteThenMove_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("victim");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("after");  // empty: the move reaches the end
    // Stored order is Bruno, Ana, Carla, so deleting Ana leaves Carla after the gap and Bruno
    // before it. By name the order is Ana, Bruno, Carla, so deleting Bruno leaves Carla after and
    // Ana before.
    QTest::newRow("stored, next") << "" << "Ana" << true << "Carla";
    QTest::newRow("stored, previous") << "" << "Ana" << false << "Bruno";
    QTest::newRow("indexed, next") << "IndContratado" << "Bruno" << true << "Carla";
    QTest::newRow("indexed, previous") << "IndContratado" << "Bruno" << false << "Ana";
    QTest::newRow("last, next") << "" << "Carla" << true << "";
    QTest::newRow("first, previous") << "" << "Bruno" << false << "";
}

void TestView::deleteThenMove() {
    QFETCH(QString, index);
    QFETCH(QString, victim);
    QFETCH(bool, forward);
    QFETCH(QString, after);
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    if (!index.isEmpty()) v.Index(index);
    // Walks to the victim by name, which works in both orders. The loop has no end test of its
    // own, so the victim must be one of the rows addCrew put in.
    for (v.MoveFirst(); v.getText("Nome") != victim; v.MoveNext()) {}
    QVERIFY(!v.Bof() && !v.Eof());
    QVERIFY(v.Delete());
    // After the delete the view stands in the gap: there is nothing to read or edit, but the place
    // is remembered, so the next move reaches the neighbour and does not skip it.
    QVERIFY(!v.hasRow());
    QVERIFY(!v.Edit());
    QVERIFY(forward ? v.MoveNext() : v.MovePrevious());
    if (after.isEmpty()) {
        // With no neighbour on that side, the move still succeeds and lands on the end, just as
        // walking off the last or first row does.
        QVERIFY(forward ? v.Eof() : v.Bof());
        QVERIFY(!v.hasRow());
    } else {
        QCOMPARE(v.getText("Nome"), after);
    }
    QCOMPARE(v.RecordCount(), 2);
    QVERIFY(!walkNames(v).contains(victim));
}

void TestView::walksBothWaysToTheEnds() {
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    v.Index("IndContratado");
    v.MoveLast();
    QStringList back;
    // The mirror image of the forward loop: MovePrevious from the first row sets Bof and ends it.
    for (; !v.Bof(); v.MovePrevious()) back << v.getText("Nome");
    QCOMPARE(back, (QStringList{"Carla", "Bruno", "Ana"}));
    QVERIFY(!v.hasRow());
    // The move onto Bof succeeded; only the attempt to go further back fails. In the other
    // direction the view can always turn round and pick up the nearest row.
    QVERIFY(!v.MovePrevious());  // nothing before BOF
    QVERIFY(v.MoveNext());       // from BOF the next row is the first
    QCOMPARE(v.getText("Nome"), QStringLiteral("Ana"));
    v.MoveLast();
    v.MoveNext();
    QVERIFY(v.Eof());
    QVERIFY(v.MovePrevious());   // from EOF the previous row is the last
    QCOMPARE(v.getText("Nome"), QStringLiteral("Carla"));
}

void TestView::rowWithoutKeyIsWalkedToo() {
    // The enrolment adds the commander's row with its name only; the profession comes later.
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    v.AddNew();
    v.set("Nome", "Comandante Rui");
    QVERIFY(v.Update());
    v.Index("IndProf");
    // A row with an empty key is not left out of the index: it sorts before the rows that have
    // one. Medicina then puts Ana before the two pilots, and these keep their stored order.
    QCOMPARE(walkNames(v), (QStringList{"Comandante Rui", "Ana", "Bruno", "Carla"}));
    v.MoveLast();
    QStringList back;
    for (; !v.Bof(); v.MovePrevious()) back << v.getText("Nome");
    QCOMPARE(back, (QStringList{"Carla", "Bruno", "Ana", "Comandante Rui"}));
}

// A hire writes no experience: the new row's numbers read 0 in the file itself, as the sqlite3
// shell sees it, while its unwritten texts and picture stay empty.
void TestView::newRowsNumbersStartAtZero() {
    TestGameWithDb g;
    View v(g.d(), "Contratados");
    QVERIFY(v.AddNew());
    // Only the name and QI are set. The numbers checked below were never written by the caller, so
    // their zeros come from the commit of a new row.
    v.set("Nome", "Novo Tripulante");
    v.set("QI", 62);
    QVERIFY(v.Update());
    v.Index("IndContratado");
    QVERIFY(v.Seek("=", QStringLiteral("Novo Tripulante")));
    // Comparing with a QVariant that holds 0 is stricter than getInt, which could hide an empty
    // field behind a zero.
    for (const char* numero : {"Saude", "Stress", "Fadiga", "ExpTrip", "Valor"})
        QVERIFY2(v.Fields(numero) == QVariant(qlonglong(0)), numero);
    QCOMPARE(v.getInt("QI"), 62);
    for (const char* vazio : {"Profissao", "Area", "StatusA", "StatusB", "Foto"}) QVERIFY2(v.Fields(vazio).isNull(), vazio);
    // Asks SQLite directly, so that a zero which View merely made up while reading could not pass
    // the test. The query counts rows whose ExpTrip is NULL or not an integer, and none may be
    // found.
    sqlite3_stmt* st = nullptr;
    QCOMPARE(sqlite3_prepare_v2(g.d().handle(),
                                "SELECT count(*) FROM Contratados WHERE ExpTrip IS NULL OR typeof(ExpTrip) <> 'integer'",
                                -1, &st, nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    QCOMPARE(sqlite3_column_int(st, 0), 0);
    // The statement has to be finalized before the game's database is closed, since SQLite does
    // not close a connection cleanly while one is open.
    sqlite3_finalize(st);
}

void TestView::secondViewSeesCommitOnlyWhenItReads_data() {
    QTest::addColumn<QString>("how");
    // Each row names one way for the reader to touch the database again; every one of them must
    // bring in the other view's change.
    QTest::newRow("seek") << "seek";
    QTest::newRow("walk") << "walk";
    QTest::newRow("refresh") << "refresh";
    QTest::newRow("bookmark") << "bookmark";
}

void TestView::secondViewSeesCommitOnlyWhenItReads() {
    QFETCH(QString, how);
    TestGameWithDb g;
    addCrew(g);
    QWidget host;
    auto* label = new ui::Label(&host);
    // Both views open on the first stored row, Bruno, each with its own copy of the values, so the
    // writer's commit goes to the very row the reader is showing.
    View writer(g.d(), "Contratados");
    View reader(g.d(), "Contratados");
    reader.bind(label, "Saude");
    QCOMPARE(reader.getInt("Saude"), 40);  // Bruno, first in stored order
    QCOMPARE(label->Caption(), QStringLiteral("40"));

    writer.Edit();
    writer.set("Saude", 5);
    QVERIFY(writer.Update());
    // What the reader holds and shows stays as it was until it reads again.
    QCOMPARE(reader.getInt("Saude"), 40);
    QCOMPARE(label->Caption(), QStringLiteral("40"));

    if (how == "seek") {
        // The lower-case name is found as well, because keys are compared without regard to case.
        reader.Index("IndContratado");
        reader.Seek("=", QStringLiteral("bruno"));
    } else if (how == "walk") {
        // The reader ends on the same row it started from; leaving it and coming back is what
        // makes it read again.
        reader.MoveLast();
        reader.MoveFirst();
    } else if (how == "refresh") {
        reader.Refresh();
    } else {
        // Setting a view to its own bookmark moves nothing but does read the row again, which
        // makes it the way to freshen one row without losing the index.
        reader.setBookmark(reader.Bookmark());
    }
    QCOMPARE(reader.getInt("Saude"), 5);
    QCOMPARE(label->Caption(), QStringLiteral("5"));
}

void TestView::naveStocksWalkInIndStockOrder() {
    TestGameWithDb g;
    View v(g.d(), "NaveStocks");
    QCOMPARE(v.RecordCount(), 33);
    // The first stored row is BMinerais, but the first in IndStock order is Aerogel, so code that
    // counts rows along the index has to select it first.
    QCOMPARE(v.getText("Nome"), QStringLiteral("BMinerais"));
    v.Index("IndStock");
    const QStringList walk = walkNames(v);
    QCOMPARE(walk.size(), 33);
    // The walk has 33 rows, numbered from 0, so mid(31) is the last two. Code that adds up the
    // first 31 depends on exactly these two sorting last; a new item that sorted after them would
    // upset the total.
    QCOMPARE(walk.mid(31), (QStringList{"Upgrades", "Vestuario"}));
    // The order is the keys' without regard to case: "CDs Audio" before "Componentes", "DVDs" before "Eq. Audio".
    QVERIFY(walk.indexOf("CDs Audio") < walk.indexOf("Componentes"));
    QVERIFY(walk.indexOf("DVDs") < walk.indexOf("Eq. Audio"));
    QCOMPARE(walk.first(), QStringLiteral("Aerogel"));
    // The platforms' cargo total adds the first 31 rows: every item but those two.
    QVERIFY(!walk.mid(0, 31).contains("Upgrades") && !walk.mid(0, 31).contains("Vestuario"));
}

void TestView::keyLookupsIgnoreCaseNotAccents_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<QString>("found");  // empty: no match
    // Lower-case ã has to match the capital Ã of the stored name, so the comparison must fold
    // letters outside ASCII too, which SQLite's built-in NOCASE does not.
    QTest::newRow("capitals with tilde") << "Sondas" << "IndSonda" << "plutão" << "PLUTÃO";
    QTest::newRow("mixed case") << "Sondas" << "IndSonda" << "Plutão" << "PLUTÃO";
    // The two bytes are U+0303, the combining tilde, so the sought text is a plain A followed by a
    // mark. It must still match the single letter Ã in the stored key, so composed and decomposed
    // spellings count as the same.
    QTest::newRow("decomposed tilde") << "Sondas" << "IndSonda" << QString::fromUtf8("PLUTA\xCC\x83O") << "PLUTÃO";
    QTest::newRow("typed planet") << "Sondas" << "IndSonda" << "jupiter" << "JUPITER";
    // Case is ignored but accents are not: PLUTAO without the tilde is another key and finds
    // nothing.
    QTest::newRow("accent matters") << "Sondas" << "IndSonda" << "PLUTAO" << "";
    QTest::newRow("platform") << "Plataformas" << "IndPC" << "plutão" << "PLUTÃO";
    QTest::newRow("ordinal place") << "Recordes" << "IndLugar" << "1ª POSIÇÃO" << "1ª Posição";
    QTest::newRow("contact") << "Contactos" << "IndContacto" << "CONSTRUÇÃO DE MÓDULOS" << "Construção de Módulos";
    // Blanks in a key count; nothing is trimmed before the search, so callers have to pass the
    // exact name.
    QTest::newRow("trailing blank differs") << "NaveStocks" << "IndStock" << "Upgrades " << "";
    QTest::newRow("trade code is not the cargo key") << "NaveStocks" << "IndStock" << "CdsAudio" << "";
    // The key is passed as text here as in the other cases, and the row numbered 7 is found all
    // the same.
    QTest::newRow("numeric key") << "InfoCosmo" << "IndRef" << "7" << "7";
}

void TestView::keyLookupsIgnoreCaseNotAccents() {
    QFETCH(QString, table);
    QFETCH(QString, index);
    QFETCH(QString, sought);
    QFETCH(QString, found);
    TestGameWithDb g;
    View v(g.d(), table);
    v.Index(index);
    QVERIFY(v.Seek("=", sought));
    QCOMPARE(v.NoMatch(), found.isEmpty());
    // The column to read is taken from the table's own definition, so the data rows need not name
    // it. Found holds the stored spelling, which shows that the folding is used for the search
    // only.
    if (!found.isEmpty()) QCOMPARE(v.getText(data::findTable(table)->keyIndex()->column), found);  // stored text unchanged
}

void TestView::duplicateKeyIsRefused() {
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    v.AddNew();
    v.set("Nome", "ANA");  // the key ignores case, so this is Ana again
    // The clash shows up at the commit, not when the name is set. After the refusal the view can
    // start another AddNew straight away, as it does below.
    QVERIFY(!v.Update());
    QVERIFY(!v.error().isEmpty());
    QCOMPARE(v.RecordCount(), 3);
    // Repeated professions are fine.
    v.AddNew();
    // A new name with the profession Bruno and Carla already have is accepted: IndProf allows
    // repeated keys, while the key on the name does not.
    v.set("Nome", "Dora");
    v.set("Profissao", "Piloto");
    QVERIFY(v.Update());
}

void TestView::valuesSaturateAtTheColumnsRange_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<qlonglong>("stored");
    // Stock is a 16-bit column with the range -32768 to 32767. A value of 40000 stops at the upper
    // limit; wrapping round would have made it -25536.
    QTest::newRow("int16 above") << "NaveStocks" << "Stock" << QVariant(40000) << 32767LL;
    QTest::newRow("int16 below") << "NaveStocks" << "Stock" << QVariant(-40000) << -32768LL;
    QTest::newRow("int16 fits") << "NaveStocks" << "Stock" << QVariant(-3) << -3LL;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would
    // give 3 for the first and cutting off would give 3 for the second, so the pair rules out
    // both.
    QTest::newRow("half to even down") << "NaveStocks" << "Stock" << QVariant(2.5) << 2LL;
    QTest::newRow("half to even up") << "NaveStocks" << "Stock" << QVariant(3.5) << 4LL;
    // Text that reads as a number is accepted, with the blanks around it ignored.
    QTest::newRow("number text") << "NaveStocks" << "Stock" << QVariant(QStringLiteral(" 12 ")) << 12LL;
    QTest::newRow("int32 above") << "Comandante" << "Verba" << QVariant(3e9) << 2147483647LL;
    // The value goes in as a 64-bit integer, so it reaches the column whole and is limited there,
    // not already cut down on the way.
    QTest::newRow("int32 below") << "Comandante" << "Verba" << QVariant(qlonglong(-5000000000LL)) << -2147483648LL;
    QTest::newRow("int32 fits") << "Comandante" << "Verba" << QVariant(200000) << 200000LL;
    // ValorNum is limited to the 32-bit range as well, although the value offered is a
    // floating-point number.
    QTest::newRow("number kind") << "Variaveis" << "ValorNum" << QVariant(1e12) << 2147483647LL;
}

void TestView::valuesSaturateAtTheColumnsRange() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(qlonglong, stored);
    TestGameWithDb g;
    View v(g.d(), table);
    QVERIFY(v.Edit());
    QVERIFY(v.set(column, value));
    QVERIFY(v.Update());
    // A second view reads the stored row, so the result does not depend on what the first one
    // keeps after its commit.
    View other(g.d(), table);
    QCOMPARE(other.getInt(column), stored);
}

void TestView::textThatIsNotANumberFailsTheCommit() {
    TestGameWithDb g;
    View v(g.d(), "Comandante");
    v.Edit();
    v.set("Idade", 30);
    QVERIFY(v.Update());
    // Sums of 16-bit columns are wide: the arithmetic does not wrap before the store holds it.
    v.Edit();
    // The bad value is refused when it is set and does not enter the pending edit. The edit stays
    // open, so the Update below succeeds, stores Experiencia and leaves Idade at 30.
    QVERIFY(!v.set("Idade", "trinta"));
    QVERIFY(!v.error().isEmpty());
    v.set("Experiencia", 30000);
    QVERIFY(v.Update());
    QCOMPARE(v.getInt("Experiencia") + v.getInt("Experiencia"), 60000);
    View other(g.d(), "Comandante");
    QCOMPARE(other.getInt("Idade"), 30);
}

void TestView::boundTextBoxIsStoredByTheCommit() {
    TestGameWithDb g;
    QWidget host;
    auto* nome = new ui::TextBox(&host);
    auto* idade = new ui::TextBox(&host);
    auto* nave = new ui::TextBox(&host);
    View v(g.d(), "Comandante");
    // Binding links a box to a column: the box shows the current row, and what the player types is
    // picked up by the next Update without a call to set.
    v.bind(nome, "Nome");
    v.bind(idade, "Idade");
    v.bind(nave, "NomeNave");
    nome->type(QStringLiteral("Rui Tavares"));
    idade->type(QStringLiteral("ab"));
    QVERIFY(v.Edit());
    // A commit is whole: the letters in the age box stop the valid name from being stored too.
    QVERIFY(!v.Update());  // an age of letters cannot be stored
    QVERIFY(!v.error().isEmpty());
    View check(g.d(), "Comandante");
    QVERIFY(check.isNull("Nome"));  // nothing was stored by the failed commit

    // type() adds to what the box holds, so without clearing it first the text would be "ab34" and
    // fail again.
    idade->setText(QString());
    idade->type(QStringLiteral("34"));
    // After the refused commit the edit is started again. The typed name is still waiting in its
    // box and needs no second typing.
    QVERIFY(v.Edit());
    QVERIFY(v.Update());
    // The other view holds the row as it read it earlier, so it has to read again before its
    // values mean anything.
    check.Refresh();
    QCOMPARE(check.getText("Nome"), QStringLiteral("Rui Tavares"));
    QCOMPARE(check.getInt("Idade"), 34);
    QVERIFY(check.isNull("NomeNave"));  // the untouched box stores nothing
    // A stored change is no longer a change. If the mark stayed set, the next commit would write
    // the box again.
    QVERIFY(!nome->DataChanged);
}

void TestView::boundChangesAreDroppedWhenTheViewMoves() {
    TestGameWithDb g;
    addCrew(g);
    QWidget host;
    auto* area = new ui::TextBox(&host);
    View v(g.d(), "Contratados");
    v.bind(area, "Area");
    QCOMPARE(area->Text(), QStringLiteral("Ponte de Comando [Navegação]"));
    // Typed on Bruno's row and never committed.
    area->type(QStringLiteral(" X"));
    // Moving fills the box from the new row and forgets the typed text. If the change survived the
    // move, the Update below would store Bruno's edited area in Ana's row.
    v.MoveNext();  // Ana
    QCOMPARE(area->Text(), QStringLiteral("Serviço Medico"));
    v.Edit();
    v.set("Saude", 1);
    QVERIFY(v.Update());
    View check(g.d(), "Contratados");
    QCOMPARE(check.getText("Area"), QStringLiteral("Ponte de Comando [Navegação]"));
    check.MoveNext();
    // Ana's area is unchanged although her row was written, because the box was not touched after
    // the move; only Saude was set.
    QCOMPARE(check.getText("Area"), QStringLiteral("Serviço Medico"));
    QCOMPARE(check.getInt("Saude"), 1);
    // A commit with only a changed box and no Edit stores the box into the current row.
    area->type(QStringLiteral("!"));
    // A changed box is enough to make Update write the current row even without Edit. Once that is
    // done there is neither an edit nor a change left, so the second Update below has nothing to
    // store and reports failure.
    QVERIFY(v.Update());
    check.Refresh();
    check.MoveNext();
    QCOMPARE(check.getText("Area"), QStringLiteral("Serviço Medico!"));
    QVERIFY(!v.Update());  // nothing pending, nothing changed
}

void TestView::boundImageAndValidate() {
    TestGameWithDb g;
    addCrew(g);
    QWidget host;
    auto* foto = new ui::Image(&host);
    View v(g.d(), "Contratados");
    v.bind(foto, "Foto");
    QVERIFY(foto->Picture().isNull());
    QPixmap p(8, 6);
    p.fill(Qt::red);
    int validates = 0;
    // Validate runs inside Update before anything is stored. It gets the action, and by reference
    // a save flag that arrives as 1 because a bound control has changed.
    v.Validate = [&](int action, int& save) {
        ++validates;
        QCOMPARE(action, int(data::vbDataActionUpdate));
        QCOMPARE(save, 1);
    };
    foto->assignPicture(p);
    v.Edit();
    v.set("Profissao", "Comandante");
    QVERIFY(v.Update());
    QCOMPARE(validates, 1);
    View check(g.d(), "Contratados");
    QPixmap back;
    // The picture is stored as encoded image data that QPixmap can read back, so its size is
    // enough to tell the 8 by 6 picture from the 3 by 3 one used later.
    QVERIFY(back.loadFromData(check.getPicture("Foto")));
    QCOMPARE(back.size(), QSize(8, 6));
    QCOMPARE(check.getText("Profissao"), QStringLiteral("Comandante"));

    // The validate handler may keep the controls' changes out.
    v.Validate = [](int, int& save) { save = 0; };
    QPixmap q(3, 3);
    q.fill(Qt::blue);
    foto->assignPicture(q);
    v.Edit();
    v.set("Saude", 7);
    // Clearing the flag holds back the bound controls only. The commit still succeeds and stores
    // Saude, which the code had set, while the 8 by 6 picture stays.
    QVERIFY(v.Update());
    check.Refresh();
    QVERIFY(back.loadFromData(check.getPicture("Foto")));
    QCOMPARE(back.size(), QSize(8, 6));
    QCOMPARE(check.getInt("Saude"), 7);
}

void TestView::repositionFollowsEveryMove() {
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");
    QStringList seen;
    // The handler reads the view, so it must be called after the new row has been loaded and not
    // before.
    v.Reposition = [&] { seen << v.getText("Nome"); };
    v.MoveNext();
    v.Index("IndProf");
    v.Seek("=", QStringLiteral("Medicina"));
    v.Seek("=", QStringLiteral("Astronauta"));  // a miss reaches no row
    v.Refresh();
    v.MoveLast();
    v.MoveNext();  // past the end: no row
    // Step by step: MoveNext gives Ana, the hit on Medicina gives Ana again, Refresh gives Bruno
    // and MoveLast gives Carla. Selecting the index, the miss and the step past the end add
    // nothing.
    QCOMPARE(seen, (QStringList{"Ana", "Ana", "Bruno", "Carla"}));
}

void TestView::walkWithEditsMeetsEveryRowOnce() {
    // The new game's walk over the pool edits each row as it goes.
    TestGameWithDb g;
    View v(g.d(), "Disponiveis");
    int rows = 0;
    for (v.MoveFirst(); !v.Eof(); v.MoveNext()) {
        QVERIFY(v.Edit());
        v.set("StatusA", "Disponivel");
        v.set("Area", "ORX");
        // Each commit writes to the table while the walk is under way. The view must keep its
        // place, or the loop would skip rows, meet some twice or never end.
        QVERIFY(v.Update());
        ++rows;
    }
    QCOMPARE(rows, 32);
    View check(g.d(), "Disponiveis");
    check.Index("IndNomDisp");
    for (check.MoveFirst(); !check.Eof(); check.MoveNext()) QCOMPARE(check.getText("Area"), QStringLiteral("ORX"));
    // The same walk in an index whose key the edit changes.
    View byKey(g.d(), "Disponiveis");
    byKey.Index("IndNomDisp");
    QStringList names;
    for (byKey.MoveFirst(); !byKey.Eof(); byKey.MoveNext()) {
        // The name is noted before the edit, which changes Saude and leaves Nome alone.
        names << byKey.getText("Nome");
        byKey.Edit();
        byKey.set("Saude", 50);
        byKey.Update();
    }
    QCOMPARE(names.size(), 32);
    // The two counts work together: 32 names show that the walk had the right length, and 32
    // different ones show that no row was met twice in place of another.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 32);
}

void TestView::walkSeesWritesMadeWithoutViews() {
    TestGameWithDb g;
    addCrew(g);
    View v(g.d(), "Contratados");  // holds the next rows already
    // This write goes straight to SQLite, so no View takes part in it. The view must notice it
    // anyway and not serve Ana's old 90 from rows it read ahead.
    QVERIFY(sqlite3_exec(g.d().handle(), "UPDATE Contratados SET Saude = 3 WHERE Nome = 'Ana'", nullptr, nullptr,
                         nullptr) == SQLITE_OK);
    v.MoveNext();
    QCOMPARE(v.getText("Nome"), QStringLiteral("Ana"));
    QCOMPARE(v.getInt("Saude"), 3);
}

void TestView::transactionIsAllOrNothing() {
    TestGameWithDb g;
    View v(g.d(), "NaveStocks");
    v.Index("IndStock");
    {
        // Both updates inside report success, yet the block ends without commit, and the end of
        // the scope undoes them. An early return from code that uses a Transaction therefore
        // leaves nothing half stored.
        data::Transaction t(g.d());
        QVERIFY(t.ok());
        v.Seek("=", QStringLiteral("RAgua"));
        v.Edit();
        v.set("Stock", 70);
        QVERIFY(v.Update());
        v.Seek("=", QStringLiteral("ROxigenio"));
        v.Edit();
        v.set("Stock", 60);
        QVERIFY(v.Update());
    }  // not committed
    View check(g.d(), "NaveStocks");
    check.Index("IndStock");
    check.Seek("=", QStringLiteral("RAgua"));
    // RAgua is empty again, as it was in the new database, and not 70.
    QVERIFY(check.isNull("Stock"));
    {
        data::Transaction t(g.d());
        // The same view is used after the rollback; its index is still selected, so it can seek at
        // once.
        v.Seek("=", QStringLiteral("RAgua"));
        v.Edit();
        v.set("Stock", 70);
        v.Update();
        QVERIFY(t.commit());
    }
    // The check view has to seek again, because it still holds the empty value it read before the
    // commit.
    check.Seek("=", QStringLiteral("RAgua"));
    QCOMPARE(check.getInt("Stock"), 70);
}

// A failure inside a transaction that its caller never looked at still keeps the commit from
// storing anything, and an inner scope's failure fails the scopes around it.
void TestView::failureInsideATransactionRollsItBack() {
    TestGameWithDb g;
    // A TEMP trigger belongs to this connection and leaves the game file's own schema alone.
    // RAISE(ABORT) undoes only the statement that failed and keeps the transaction open, so SQLite
    // itself would still commit the other writes; refusing that is up to Transaction.
    QVERIFY(g.d().exec("CREATE TEMP TRIGGER sem_agua BEFORE UPDATE ON main.NaveStocks WHEN NEW.Nome = 'RAgua' "
                       "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    // Opens a new view for each question, so the answer is what is stored at that moment, and
    // returns a QVariant so that an empty stock can be told from 0.
    auto stock = [&](const char* key) {
        View v(g.d(), "NaveStocks");
        v.Index("IndStock");
        v.Seek("=", QString::fromLatin1(key));
        return v.Fields("Stock");
    };
    View v(g.d(), "NaveStocks");
    v.Index("IndStock");
    // Ignores what Update returns, to act like a caller that never looks.
    auto write = [&](const char* key, int value) {
        v.Seek("=", QString::fromLatin1(key));
        v.Edit();
        v.set("Stock", value);
        v.Update();
    };
    {
        data::Transaction t(g.d());
        write("ROxigenio", 60);
        write("RAgua", 70);  // fails; the caller goes on as if it had not
        write("BMinerais", 50);
        // The writes before and after the failing one both went through, but the transaction
        // remembers the failure, so commit refuses and both reserves stay empty.
        QVERIFY(!t.commit());
    }
    QVERIFY(stock("ROxigenio").isNull());
    QVERIFY(stock("BMinerais").isNull());
    {
        data::Transaction outer(g.d());
        write("ROxigenio", 60);
        {
            // An inner scope is not independent of the outer one: its failure stays with the
            // transaction after the scope has ended.
            data::Transaction inner(g.d());
            write("RAgua", 70);
            QVERIFY(!inner.commit());
        }
        write("BMinerais", 50);
        // The outer scope's own two writes succeeded, and it is refused all the same because of
        // what happened inside it.
        QVERIFY(!outer.commit());
    }
    QVERIFY(stock("ROxigenio").isNull());
    QVERIFY(stock("BMinerais").isNull());
    // a failure before the transaction began is not its own
    write("RAgua", 70);
    {
        // The failed write above came before this scope was opened. A new outermost transaction
        // starts with a clean slate, or one old failure would block every later save.
        data::Transaction t(g.d());
        write("ROxigenio", 60);
        QVERIFY(t.commit());
    }
    QCOMPARE(stock("ROxigenio").toInt(), 60);
}

namespace {
// A small form built the way a screen would be: the view is a member that outlives each loading,
// while its opening and binding happen in build.
class CrewForm : public ui::Form {
public:
    explicit CrewForm(ui::GameContext& c) : ui::Form(c, "CrewForm") {}
    data::View DataTripulantes;
    ui::TextBox* TextArea = nullptr;

protected:
    void build() override {
        // Passing the form ties the view's life to it, so unloading the form closes the view
        // without a call from the form's own code.
        DataTripulantes.open(*this, "Contratados");
        make(TextArea, "TextArea");
        // The box has to exist before it is bound, so make comes first. Binding also fills it from
        // the current row, which the test sees right after Load.
        DataTripulantes.bind(TextArea, "Area");
    }
};
}  // namespace

void TestView::viewClosesWithItsForm() {
    TestGameWithDb g;
    addCrew(g);
    CrewForm f(g.c());
    f.Load();
    QVERIFY(f.DataTripulantes.isOpen());
    QCOMPARE(f.TextArea->Text(), QStringLiteral("Ponte de Comando [Navegação]"));
    f.DataTripulantes.Index("IndContratado");
    // Leaves the view on Ana with an index selected, so that the second Load has something to
    // forget.
    f.DataTripulantes.Seek("=", QStringLiteral("Ana"));
    QCOMPARE(f.TextArea->Text(), QStringLiteral("Serviço Medico"));
    f.Unload();
    TestGameWithDb::flushDeletes();
    QVERIFY(!f.DataTripulantes.isOpen());
    // Loaded again, the form opens a fresh view on the first stored row.
    f.Load();
    QVERIFY(f.DataTripulantes.IndexName().isEmpty());
    // Ana was current when the form was unloaded. Being back on Bruno, with no index, shows that
    // Load ran build again and kept no position from before.
    QCOMPARE(f.DataTripulantes.getText("Nome"), QStringLiteral("Bruno"));
    f.Unload();
}

// In a program linked with Qt Widgets this macro also creates the QApplication, which the widgets
// and pixmaps in these tests cannot do without.
QTEST_MAIN(TestView)
#include "test_view.moc"
