// Saving and loading the game: the 18 saved variables and the five reserves, the boxes for
// missing rows, and all-or-nothing saves.
#include "DbFixture.h"
#include "data/SaveGame.h"
#include "data/View.h"

#include <QtTest>

using namespace testing_support;

namespace {

// A game in the middle of its second year.
void midGame(state::GameVariables& v) {
    // The numbers that are set for the Prazo fields, 19, 47 and 20, all differ, so a save or load
    // that crossed two keys would show up in a comparison.
    v.DiaJogo = 17;
    v.MesJogo = 4;
    v.AnoJogo = 2006;
    v.AlertaDE = 1;
    v.PrazoDE = 19;
    v.AlertaRO = 0;
    v.AlertaBV = 1;
    v.PrazoBV = 47;
    v.AlertaRA = 1;
    v.PrazoRA = 20;
    v.PrazoRO = 0;
    // These fields are text, and both "S" and "N" occur among them, so a load that gave every text
    // key the same value would be caught.
    v.ExtractorPousado = "S";
    v.EstadoVirus = "N";
    v.PesquisaIA = "S";
    v.PesquisaLPE = "N";
    v.ExtractorProduzido = "S";
    v.TotalSaude = 187;
    v.MediaSaude = 62;
    // The levels include a negative, a zero and one well above 100. They must come back unchanged,
    // which shows that neither the save nor the load trims a reserve to a range.
    v.NivelMinerais = -3;
    v.NivelVitaminas = 250;
    v.NivelEnergia = 24;
    v.NivelAgua = 0;
    v.NivelOxigenio = 11;
}

// Reads one cell through a view opened for this call, so the answer comes from the database and
// not from the game variables. A missing row gives -999999, a number midGame uses nowhere, so it
// cannot pass for a saved value.
double stored(data::Database& db, const char* table, const char* index, const char* key, const char* column) {
    data::View v(db, table);
    v.Index(index);
    v.Seek("=", QString::fromUtf8(key));
    return v.NoMatch() ? -999999 : v.getNumber(column);
}

// Takes a row out behind the back of the save code. The statement is put together as text, so the
// key must not contain a quote. A failing QVERIFY marks the test as failed but returns from this
// helper only; the calling test goes on.
void removeRow(TestGameWithDb& g, const char* table, const char* column, const char* key) {
    QVERIFY(g.d().exec(QByteArray("DELETE FROM ") + table + " WHERE " + column + " = '" + key + "'"));
    g.d().wrote();
}

}  // namespace

// Each test builds its own TestGameWithDb, so the rows one test deletes and the trigger another
// adds belong to that test's game alone.
class TestSaveGame : public QObject {
    Q_OBJECT

private slots:
    // What a hand-over saves, a later run's continue gets back, each value as it was.
    void roundTrip() {
        TestGameWithDb g;
        midGame(g.vars);
        QVERIFY(data::saveGame(*g.ctx));
        QVERIFY(g.messages.shown.empty());

        // The stored cells are checked before anything is loaded. A save and a load that were
        // wrong in the same way would cancel out in the comparisons further down, but not here.
        QCOMPARE(stored(g.d(), "Variaveis", "IndVar", "dia", "ValorNum"), 17.0);
        QCOMPARE(stored(g.d(), "Variaveis", "IndVar", "diaBV", "ValorNum"), 47.0);
        QCOMPARE(stored(g.d(), "NaveStocks", "IndStock", "BMinerais", "Stock"), -3.0);
        QCOMPARE(stored(g.d(), "NaveStocks", "IndStock", "BVitaminas", "Stock"), 250.0);
        data::View x(g.d(), "Variaveis");
        x.Index("IndVar");
        x.Seek("=", QStringLiteral("ExtractorPousado"));
        QCOMPARE(x.getText("ValorChar"), QStringLiteral("S"));
        QVERIFY(x.isNull("ValorNum"));  // a text key writes only its text column

        // The copy has to be taken before the variables are reset, since it is what the loaded
        // values are compared with.
        state::GameVariables saved = g.vars;
        g.vars = state::GameVariables();  // a new run of the program
        g.vars.continueGame();
        // The two loads share the work by table: this one reads Variaveis and the next one reads
        // the reserves from NaveStocks, so a full continue needs both.
        QVERIFY(data::ConsultaTabVariaveis(*g.ctx));
        QVERIFY(data::ConsultaTabACNave(*g.ctx));
        QVERIFY(g.messages.shown.empty());
        QCOMPARE(g.vars.DiaJogo, saved.DiaJogo);
        QCOMPARE(g.vars.MesJogo, saved.MesJogo);
        QCOMPARE(g.vars.AnoJogo, saved.AnoJogo);
        QCOMPARE(g.vars.AlertaDE, saved.AlertaDE);
        QCOMPARE(g.vars.PrazoDE, saved.PrazoDE);
        QCOMPARE(g.vars.AlertaBV, saved.AlertaBV);
        QCOMPARE(g.vars.PrazoBV, saved.PrazoBV);
        QCOMPARE(g.vars.AlertaRA, saved.AlertaRA);
        QCOMPARE(g.vars.PrazoRA, saved.PrazoRA);
        QCOMPARE(g.vars.ExtractorPousado, QStringLiteral("S"));
        QCOMPARE(g.vars.EstadoVirus, QStringLiteral("N"));
        QCOMPARE(g.vars.PesquisaIA, QStringLiteral("S"));
        QCOMPARE(g.vars.PesquisaLPE, QStringLiteral("N"));
        QCOMPARE(g.vars.ExtractorProduzido, QStringLiteral("S"));
        QCOMPARE(g.vars.TotalSaude, 187.0);
        // MediaSaude and NivelOxigenio are 16-bit, unlike the neighbouring numbers, so the
        // expected value is cast to the same type for QCOMPARE.
        QCOMPARE(g.vars.MediaSaude, int16_t(62));
        QCOMPARE(g.vars.NivelMinerais, -3.0);
        QCOMPARE(g.vars.NivelVitaminas, 250.0);
        QCOMPARE(g.vars.NivelEnergia, 24.0);
        QCOMPARE(g.vars.NivelAgua, 0.0);
        QCOMPARE(g.vars.NivelOxigenio, int16_t(11));
    }

    // A missing row: one box each way with its title, the other rows saved and loaded, the
    // variable left as it was.
    void missingRows_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("saveTitle");
        QTest::addColumn<QString>("loadTitle");
        // The title depends on the key as well as on the direction: "mes" is reported under one
        // title when saving and another when loading, while "IA" keeps the same title both ways.
        QTest::newRow("mes") << "Variaveis" << "mes" << data::kTitleReinstallORX << data::kTitleReinstallVia;
        QTest::newRow("Virus") << "Variaveis" << "Virus" << data::kTitleReinstallORX << data::kTitleReinstallVia;
        QTest::newRow("IA") << "Variaveis" << "IA" << data::kTitleReinstallORX << data::kTitleReinstallORX;
        QTest::newRow("MediaSaude") << "Variaveis" << "MediaSaude" << data::kTitleReinstallORX
                                    << data::kTitleReinstallORX;
        QTest::newRow("RAgua") << "NaveStocks" << "RAgua" << data::kTitleReinstallVia << data::kTitleReinstallVia;
    }
    void missingRows() {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, saveTitle);
        QFETCH(QString, loadTitle);
        TestGameWithDb g;
        const bool vars = table == QLatin1String("Variaveis");
        removeRow(g, qPrintable(table), vars ? "Nome" : "Nome", qPrintable(key));
        midGame(g.vars);

        // A missing row is reported by a box but is not a failure: the save still returns true and
        // keeps the other rows. Compare saveIsWhole, where a write that fails returns false.
        QVERIFY(data::saveGame(*g.ctx));
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, QStringLiteral("Arquivo Corrompido!"));
        QCOMPARE(g.messages.last().title, saveTitle);
        QCOMPARE(g.messages.last().style, int(ui::vbOKOnly));
        // the others were written
        QCOMPARE(stored(g.d(), "Variaveis", "IndVar", "ano", "ValorNum"), key == "ano" ? -999999.0 : 2006.0);
        // None of the five cases removes ROxigenio, so its 11 must be stored every time, also when
        // another reserve's row is the missing one.
        QCOMPARE(stored(g.d(), "NaveStocks", "IndStock", "ROxigenio", "Stock"), 11.0);

        g.messages.clear();
        state::GameVariables before;
        before.continueGame();
        // Each of these marks differs from what midGame saved: 9 against 4, 42 against 0, "?"
        // against "S" or "N", 5 against 62. A variable the load left alone can so be told from one
        // it filled.
        before.MesJogo = 9;
        before.NivelAgua = 42;
        before.PesquisaIA = "?";
        before.EstadoVirus = "?";
        before.MediaSaude = 5;
        g.vars = before;
        QVERIFY(data::ConsultaTabVariaveis(*g.ctx));
        QVERIFY(data::ConsultaTabACNave(*g.ctx));
        // Both loads together give one box, because only one of the two tables lacks a row; the
        // other load must stay silent.
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, QStringLiteral("Arquivo Corrompido!"));
        QCOMPARE(g.messages.last().title, loadTitle);
        // With "mes" removed the mark 9 survives; in the other four cases the saved 4 replaces it.
        // The next four lines follow the same pattern for their own keys.
        QCOMPARE(g.vars.MesJogo, key == "mes" ? 9.0 : 4.0);
        QCOMPARE(g.vars.NivelAgua, key == "RAgua" ? 42.0 : 0.0);
        QCOMPARE(g.vars.PesquisaIA, key == "IA" ? QStringLiteral("?") : QStringLiteral("S"));
        QCOMPARE(g.vars.EstadoVirus, key == "Virus" ? QStringLiteral("?") : QStringLiteral("N"));
        QCOMPARE(g.vars.MediaSaude, int16_t(key == "MediaSaude" ? 5 : 62));
        QCOMPARE(g.vars.DiaJogo, 17.0);
    }

    // Several missing rows: one box each, in key order, the reserves' last; the hand-over with
    // the reserves alone names only its own.
    void boxesInKeyOrder() {
        TestGameWithDb g;
        // "PE" is deleted before "dia" on purpose: the boxes must follow the order of the keys,
        // not the order in which the rows went missing.
        removeRow(g, "Variaveis", "Nome", "PE");
        removeRow(g, "Variaveis", "Nome", "dia");
        removeRow(g, "NaveStocks", "Nome", "DECosmica");
        midGame(g.vars);
        QVERIFY(data::saveGame(*g.ctx));
        QCOMPARE(g.messages.shown.size(), size_t(3));
        // When saving, both Variaveis keys use the same title, so these lines prove only that the
        // reserves' box comes last. The load below can tell "dia" from "PE", because there the two
        // titles differ.
        QCOMPARE(g.messages.shown[0].title, data::kTitleReinstallORX);
        QCOMPARE(g.messages.shown[1].title, data::kTitleReinstallORX);
        QCOMPARE(g.messages.shown[2].title, data::kTitleReinstallVia);

        g.messages.clear();
        // Saving the reserves alone must not touch Variaveis: one box for DECosmica, and none for
        // the two rows that are still missing there.
        QVERIFY(data::GravaTabACNave(*g.ctx));
        QCOMPARE(g.messages.shown.size(), size_t(1));

        g.messages.clear();
        QVERIFY(data::ConsultaTabVariaveis(*g.ctx));
        QCOMPARE(g.messages.shown.size(), size_t(2));
        QCOMPARE(g.messages.shown[0].title, data::kTitleReinstallVia);  // "dia"
        QCOMPARE(g.messages.shown[1].title, data::kTitleReinstallORX);  // "PE"
    }

    // A save that cannot be written part-way stores nothing of itself.
    void saveIsWhole() {
        TestGameWithDb g;
        midGame(g.vars);
        // This first save sets the baseline, 17 for the day and -3 for BMinerais, that the failed
        // save has to leave in place.
        QVERIFY(data::saveGame(*g.ctx));
        // a trigger makes the fourth reserve's write fail, after the others were written
        QVERIFY(g.d().exec("CREATE TRIGGER falha BEFORE UPDATE ON NaveStocks WHEN NEW.Nome = 'RAgua' "
                           "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
        // Both new values differ from the baseline, one in each table, so anything kept from the
        // failed save would show as 3 or 55.
        g.vars.DiaJogo = 3;
        g.vars.NivelMinerais = 55;
        // A write that fails is told to the caller by the result alone; unlike a missing row it
        // brings no box.
        QVERIFY(!data::saveGame(*g.ctx));
        QCOMPARE(stored(g.d(), "Variaveis", "IndVar", "dia", "ValorNum"), 17.0);
        QCOMPARE(stored(g.d(), "NaveStocks", "IndStock", "BMinerais", "Stock"), -3.0);
        QVERIFY(g.messages.shown.empty());
    }

    // A value that cannot be read into its variable fails the load (the continue then refuses).
    void unreadableValueFails() {
        TestGameWithDb g;
        midGame(g.vars);
        QVERIFY(data::saveGame(*g.ctx));
        // The row stays and only its number is emptied. This is not the missing-row case: the load
        // shows no box and returns false instead.
        QVERIFY(g.d().exec("UPDATE Variaveis SET ValorNum = NULL WHERE Nome = 'ano'"));
        g.d().wrote();
        // The reset removes the 17 that midGame put in DiaJogo, so the 17 checked below must have
        // come from the load.
        g.vars = state::GameVariables();
        QVERIFY(!data::ConsultaTabVariaveis(*g.ctx));
        QCOMPARE(g.vars.DiaJogo, 17.0);  // the other keys still load
        QVERIFY(g.messages.shown.empty());
    }
};

// The class with Q_OBJECT lives in this source file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestSaveGame)
#include "test_savegame.moc"
