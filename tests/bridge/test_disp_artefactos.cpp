// The artefacts window: the navigator, the refusal, each artefact's effect on the crew, the
// reserves, the money and the androids, and what a use spends.
#include "DbFixture.h"
#include "test_disp_kit.h"
#include "bridge/DispArtefactos.h"
#include "data/View.h"
#include <QtTest>
#include <stdexcept>

using testing_support::crewRow;
using testing_support::RowValues;

namespace {

using disp_test::require;
using disp_test::fotoPng;

// A game with known starting values: a commander with 1000 in money, 7 in the stock rows, 100 in
// the reserve variables and no unit of the ten artefacts. A test adds the units and crew it needs,
// then acts through the window and reads the tables back.
struct Jogo : testing_support::TestGameWithDb {
    DispArtefactos* janela = nullptr;
    // The two photos differ in colour, so comparing the stored bytes tells which GenteSos row an
    // android's photo was taken from.
    const QByteArray fotoAndroide = fotoPng(Qt::blue), fotoAndroide2 = fotoPng(Qt::green);

    Jogo() {
        data::View cmd(*db, "Comandante");
        require(cmd.Edit() && cmd.set("Nome", QStringLiteral("Rui Tavares")) && cmd.set("Verba", 1000) &&
                    cmd.Update(),
                "commander");
        data::View sos(*db, "GenteSos");
        sos.Index("IndNomSos");
        // The window copies these photos to the crew row: "Androide2" is expected for artefact 7,
        // "Androide" for artefacts 8 and 9.
        for (auto [nome, foto] : {std::pair{"Androide", fotoAndroide}, std::pair{"Androide2", fotoAndroide2}}) {
            sos.Seek("=", QString::fromLatin1(nome));
            require(!sos.NoMatch() && sos.Edit() && sos.set("Foto", foto) && sos.Update(), "android photo");
        }
        data::View stk(*db, "NaveStocks");
        // The loop ends when MoveNext passes the last row, so the move has to follow the Update of
        // the current one.
        while (stk.hasRow()) {
            require(stk.Edit() && stk.set("Stock", 7) && stk.Update(), "stocks");
            stk.MoveNext();
        }
        // Units start at zero, so a use succeeds only after the test has granted one.
        for (int i = 1; i <= 10; ++i) unidades(i, 0);
        // The variables start at 100 while the rows hold 7. The gap shows whether a use wrote the
        // variable's new value to the row or merely added to the row.
        for (state::Reserve r : state::kReserves) vars.setReserve(r, 100);
    }

    void unidades(int artefacto, int n) { unidades(QStringLiteral("Artefacto%1").arg(artefacto), n); }
    // Writes the count straight to the table through a view of its own, also while the window is
    // open. The row must already exist; a key outside the table stops the test.
    void unidades(const QString& chave, int n) {
        data::View v(*db, "Artefactos");
        v.Index("IndArt");
        v.Seek("=", chave);
        require(!v.NoMatch() && v.Edit() && v.set("NumArt", n) && v.Update(), "artefact count");
    }
    // Gives -1 for a key with no row, so a missing row cannot pass for a count of zero.
    int unidades(const QString& chave) {
        data::View v(*db, "Artefactos");
        v.Index("IndArt");
        v.Seek("=", chave);
        return v.NoMatch() ? -1 : int(v.getInt("NumArt"));
    }
    int unidades(int artefacto) { return unidades(QStringLiteral("Artefacto%1").arg(artefacto)); }

    // Builds a crew row with health 40, stress 70, fatigue 60 and QI 120, the values the tests
    // measure changes against. Entries in mais win over these defaults: {"Saude", 0} turns the 40
    // into 0.
    void tripulante(const QString& nome, const QString& prof, const QString& area, const RowValues& mais = {}) {
        RowValues r = crewRow(nome, prof, area, 40);
        r.insert(r.end(), {{"Stress", 70}, {"Fadiga", 60}, {"QI", 120}, {"ExpTrip", 3}, {"Valor", 900}});
        for (const auto& m : mais) {
            // A column already in the row is replaced in place and a new one is appended, so no
            // column goes into the insert twice because of mais.
            auto it = std::find_if(r.begin(), r.end(), [&](const auto& x) { return x.first == m.first; });
            if (it != r.end()) it->second = m.second;
            else r.push_back(m);
        }
        insert("Contratados", r);
    }
    // The crew row by name, every column.
    std::map<QString, QVariant> linha(const QString& nome) {
        data::View v(*db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", nome);
        std::map<QString, QVariant> out;
        // An unknown name gives an empty map, and a column read from it is then a null QVariant,
        // which converts to 0 or to empty text.
        if (v.NoMatch()) return out;
        // The values stay as QVariant rather than int or text, because the android test has to
        // tell an empty column from a stored zero.
        for (const char* c : {"Nome", "Profissao", "Area", "StatusA", "StatusB", "Saude", "Stress", "Fadiga", "QI",
                              "ExpTrip", "Valor", "Foto"})
            out[QString::fromLatin1(c)] = v.Fields(c);
        return out;
    }
    int contratados() { return data::View(*db, "Contratados").RecordCount(); }
    // Opens a new view at each call, so the count is read from the table at that moment and not
    // from what the window shows. The key must be one of the table's names.
    int stock(const char* chave) {
        data::View v(*db, "NaveStocks");
        v.Index("IndStock");
        v.Seek("=", QString::fromLatin1(chave));
        return int(v.getInt("Stock"));
    }
    // No seek is needed: the view opens on the commander's row, the same one the constructor
    // edits.
    qint64 verba() { return data::View(*db, "Comandante").getInt("Verba"); }

    // Keeps the window in janela, which vaiPara and the tests use afterwards, so this has to run
    // before them.
    DispArtefactos& abre() {
        janela = c().forms().get<DispArtefactos>(screens::DispArtefactos);
        require(janela, "window registered");
        janela->Show();
        return *janela;
    }
    // Moves the navigator onto the row with that key, as the player does.
    void vaiPara(const QString& chave) {
        janela->DataArtefactosPrimeiro->click();
        // Ten rows need at most 9 steps. The limit of 20 ends the loop when the key is absent,
        // since the next button stays on the last row; the check below then fails the test.
        for (int i = 0; i < 20 && janela->LabelNomArt->Caption() != chave; ++i) janela->DataArtefactosSeguinte->click();
        require(janela->LabelNomArt->Caption() == chave, "artefact in view");
    }
    // Uses one unit of the artefact, from a window opened afresh.
    void usa(int artefacto) { usa(QStringLiteral("Artefacto%1").arg(artefacto)); }
    // Shows the window if it is not loaded yet; otherwise the use happens in the one already open,
    // so two calls in a row test repeated use of one showing.
    void usa(const QString& chave) {
        if (!janela || !janela->isLoaded()) abre();
        vaiPara(chave);
        // Cleared after the navigation and just before the click, so that played holds the sounds
        // of the use alone.
        sound.played.clear();
        janela->BotUsaArt->click();
    }
};

}  // namespace

// Each test builds its own Jogo, so no count, crew row or money carries over from one to the next.
// Tests with two cases put each in its own block for the same reason.
class ArtefactosTest : public QObject {
    Q_OBJECT

private slots:
    // Walks the navigator to both ends and past them. The last row is "Artefacto10", which pins
    // numeric order: sorted as text it would come right after "Artefacto1".
    void janelaENavegador() {
        Jogo g;
        g.unidades(3, 2);
        DispArtefactos& j = g.abre();
        QCOMPARE(j.Caption(), QString("Artefactos recolhidos"));
        // The legend's 32 leading blanks are part of the caption and are compared too.
        QCOMPARE(j.DataArtefactosLegenda->Caption(), QString(32, ' ') + "Apresenta Artefactos encontrados");
        QVERIFY(j.DataArtefactosBarra->isVisibleTo(j.window()));
        QCOMPARE(j.LabelNomArt->Caption(), QString("Artefacto1"));
        j.DataArtefactosSeguinte->click();
        j.DataArtefactosSeguinte->click();
        QCOMPARE(j.LabelNomArt->Caption(), QString("Artefacto3"));
        QCOMPARE(j.LabelNumArt->Caption(), QString("2"));
        j.DataArtefactosUltimo->click();
        j.DataArtefactosSeguinte->click();   // stays on the last
        QCOMPARE(j.LabelNomArt->Caption(), QString("Artefacto10"));
        j.DataArtefactosPrimeiro->click();
        j.DataArtefactosAnterior->click();   // stays on the first
        QCOMPARE(j.LabelNomArt->Caption(), QString("Artefacto1"));
        // closing unloads; the next showing starts again on the first row
        j.DataArtefactosUltimo->click();
        // The window is left on the last row before it unloads; from the first row, the check
        // after reopening would prove nothing.
        j.Unload();
        g.abre();
        QCOMPARE(g.janela->LabelNomArt->Caption(), QString("Artefacto1"));
    }

    // No unit held: the selection sound, the message, and not one write.
    void recusaSemUnidades() {
        // Keys 1, 5 and 10 stand for three kinds of effect: on the crew, on the reserves and on
        // the money.
        Jogo g;
        g.tripulante("Ana Lobo", "Comandante", "Ponte Comando");
        for (int a : {1, 5, 10}) {
            // Taken before usa, which in the first round also opens the window, so opening and
            // navigating must not write to the database either.
            const uint64_t antes = g.d().version();
            g.usa(a);
            // A refusal plays 2, while an accepted use plays 1036.
            QCOMPARE(g.sound.played, std::vector<int>{2});
            QCOMPARE(g.janela->LabelInfo->Caption(), QString("Este Artefacto não está disponivel "));
            QCOMPARE(g.d().version(), antes);
            QCOMPARE(g.unidades(a), 0);
            // Artefact 5 would have raised this to 300, so the 100 shows that the live variables
            // are spared as well as the tables.
            QCOMPARE(g.vars.NivelAgua, 100.0);
        }
        // moving the navigator clears the refusal
        g.janela->DataArtefactosSeguinte->click();
        QCOMPARE(g.janela->LabelInfo->Caption(), QString());
    }

    // Every crew row, the commander's and the dead's too; the contract state stays.
    void artefacto1RestauraTodos() {
        // The three rows differ in profession, contract state and health, so an effect limited to
        // one kind of crew member would fail for at least one of them.
        Jogo g;
        g.unidades(1, 2);
        g.tripulante("Ana Lobo", "Comandante", "Ponte Comando", {{"StatusA", "em Missão"}});
        g.tripulante("Paulo Brito", "Cientista", "Laboratorio");
        g.tripulante("Inês Prata", "Medicina", "Morgue", {{"StatusB", "Morto"}, {"Saude", 0}});
        g.usa(1);
        QCOMPARE(g.sound.played, std::vector<int>{1036});
        for (const char* n : {"Ana Lobo", "Paulo Brito", "Inês Prata"}) {
            auto r = g.linha(QString::fromUtf8(n));
            QCOMPARE(r["Saude"].toInt(), 100);
            QCOMPARE(r["Stress"].toInt(), 0);
            QCOMPARE(r["Fadiga"].toInt(), 0);
            QCOMPARE(r["StatusB"].toString(), QString("Activo[+]"));
            QCOMPARE(r["Area"].toString(), QString("Refeitorio [efusivo] sob o efeito do Artefacto"));
            // QI keeps the 120 given by tripulante; only artefacts 2 and 3 are expected to raise
            // it.
            QCOMPARE(r["QI"].toInt(), 120);
        }
        QCOMPARE(g.linha("Ana Lobo")["StatusA"].toString(), QString("em Missão"));
        QCOMPARE(g.linha("Paulo Brito")["StatusA"].toString(), QString("Contratado"));
        QCOMPARE(g.unidades(1), 1);
        // The label drops from 2 to 1 without a move of the navigator, so the window has to
        // refresh its own count after a use.
        QCOMPARE(g.janela->LabelNumArt->Caption(), QString("1"));
        QVERIFY(g.messages.shown.empty());
    }

    // Nobody aboard: the message, and the unit is kept.
    void artefacto1SemTripulacao() {
        Jogo g;
        g.unidades(1, 1);
        g.usa(1);
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, QString("Artefacto inoperacional ."));
        QCOMPARE(g.messages.last().title, QString("Informação Interna"));
        QCOMPARE(g.messages.last().style, int(ui::vbInformation | ui::vbOKOnly));
        // This differs from artefacts 2, 3 and 4, which spend the unit even when they find nobody
        // to work on.
        QCOMPARE(g.unidades(1), 1);
    }

    // The refusal is given in full for each row because it cannot be built from the profession:
    // "Eng. Sistemas" is shortened to "Eng. Sist." in its message.
    void artefactos2e3Engenheiros_data() {
        QTest::addColumn<int>("artefacto");
        QTest::addColumn<QString>("profissao");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("Artefacto2") << 2 << "Eng. Sistemas" << "Não existe nenhum Eng. Sist. a bordo";
        QTest::newRow("Artefacto3") << 3 << "Eng. Naval" << "Não existe nenhum Eng. Naval a bordo";
    }
    // The first engineer of the profession: sharper and rested, his health as it was.
    void artefactos2e3Engenheiros() {
        QFETCH(int, artefacto);
        QFETCH(QString, profissao);
        QFETCH(QString, recusa);
        {
            Jogo g;
            g.unidades(artefacto, 1);
            // The commander is inserted before the engineer, so a use that simply took the first
            // member added would change the wrong row.
            g.tripulante("Ana Lobo", "Comandante", "Ponte Comando");
            g.tripulante("Jorge Sena", profissao, "Control do CPU1");
            g.usa(artefacto);
            auto r = g.linha("Jorge Sena");
            // The 120 from tripulante plus 10.
            QCOMPARE(r["QI"].toInt(), 130);
            QCOMPARE(r["Stress"].toInt(), 0);
            QCOMPARE(r["Fadiga"].toInt(), 0);
            // Health stays at 40 here, whereas artefacts 1 and 4 set it to 100.
            QCOMPARE(r["Saude"].toInt(), 40);
            QCOMPARE(r["StatusB"].toString(), QString("Activo[+]"));
            QCOMPARE(r["Area"].toString(), QString("Quarto [efusivo] sob o efeito do Artefacto"));
            auto outro = g.linha("Ana Lobo");
            QCOMPARE(outro["QI"].toInt(), 120);
            QCOMPARE(outro["Area"].toString(), QString("Ponte Comando"));
            QCOMPARE(g.janela->LabelInfo->Caption(), QString());
            QCOMPARE(g.unidades(artefacto), 0);
        }
        {
            // nobody of that profession: the message, and the unit is spent all the same
            Jogo g;
            g.unidades(artefacto, 1);
            g.tripulante("Ana Lobo", "Comandante", "Ponte Comando");
            g.usa(artefacto);
            QCOMPARE(g.janela->LabelInfo->Caption(), recusa);
            QCOMPARE(g.unidades(artefacto), 0);
            QCOMPARE(g.linha("Ana Lobo")["QI"].toInt(), 120);
        }
    }

    // The scientist is inserted first and must stay at health 40, which shows that the commander
    // is found by profession and not by position.
    void artefacto4Comandante() {
        {
            Jogo g;
            g.unidades(4, 1);
            g.tripulante("Paulo Brito", "Cientista", "Laboratorio");
            g.tripulante("Ana Lobo", "Comandante", "Ponte Comando");
            g.usa(4);
            auto r = g.linha("Ana Lobo");
            QCOMPARE(r["Saude"].toInt(), 100);
            QCOMPARE(r["Stress"].toInt(), 0);
            QCOMPARE(r["Fadiga"].toInt(), 0);
            QCOMPARE(r["StatusB"].toString(), QString("Activo[+]"));
            QCOMPARE(r["Area"].toString(), QString("P.Comando [efusivo] sob o efeito do Artefacto"));
            QCOMPARE(g.linha("Paulo Brito")["Saude"].toInt(), 40);
            QCOMPARE(g.unidades(4), 0);
        }
        {
            // no commander among the crew: nothing shown, the unit spent
            Jogo g;
            g.unidades(4, 1);
            g.tripulante("Paulo Brito", "Cientista", "Laboratorio");
            g.usa(4);
            // Unlike artefacts 2 and 3, which name the missing engineer, this one leaves the
            // caption empty.
            QCOMPARE(g.janela->LabelInfo->Caption(), QString());
            QCOMPARE(g.linha("Paulo Brito")["Saude"].toInt(), 40);
            QCOMPARE(g.unidades(4), 0);
        }
    }

    // Twice from 100: every reserve reads 500 in the variables and in the rows, uncapped.
    void artefacto5ReservasDuasVezes() {
        Jogo g;
        g.unidades(5, 2);
        g.usa(5);
        g.usa(5);
        // Each use adds 200: 100, 300, 500. The rows started at 7, so adding to them instead of
        // storing the variable would leave 407.
        for (state::Reserve r : state::kReserves) {
            QCOMPARE(g.vars.reserve(r), 500.0);
            QCOMPARE(g.stock(state::stockKey(r)), 500);
        }
        // "Livros" is a stock row but no reserve, so it keeps the 7 from the constructor.
        QCOMPARE(g.stock("Livros"), 7);
        QCOMPARE(g.unidades(5), 0);
        // a clock tick between uses is what the next use adds to
        g.vars.NivelAgua = 80;
        // Both units are gone by now, and without a new one the use would be refused.
        g.unidades(5, 1);
        g.usa(5);
        // 80 + 200 = 280. A level remembered from the previous use would give 700.
        QCOMPARE(g.vars.NivelAgua, 280.0);
        QCOMPARE(g.stock("RAgua"), 280);
    }

    void artefacto6Minerais() {
        Jogo g;
        g.unidades(6, 1);
        g.vars.NivelMinerais = 42;
        g.usa(6);
        // 42 + 500 = 542, and the row takes that same value although it held 7 before.
        QCOMPARE(g.vars.NivelMinerais, 542.0);
        QCOMPARE(g.stock("BMinerais"), 542);
        // The other four reserve rows still hold 7, so this use writes just the one it changes.
        for (const char* k : {"BVitaminas", "DECosmica", "RAgua", "ROxigenio"}) QCOMPARE(g.stock(k), 7);
        QCOMPARE(g.vars.NivelAgua, 100.0);
        QCOMPARE(g.unidades(6), 0);
    }

    // An android joins as an ordinary crew row: its numbers are zeros, never empty.
    void artefacto7Androide() {
        // The first use creates the android and the second finds it by name, so the crew stays at
        // two: Ana Lobo and the android.
        Jogo g;
        g.unidades(7, 2);
        g.tripulante("Ana Lobo", "Comandante", "Ponte Comando");
        g.usa(7);
        QCOMPARE(g.contratados(), 2);
        auto r = g.linha("Androide-S.K101");
        QCOMPARE(r["Profissao"].toString(), QString("Navegador"));
        QCOMPARE(r["Saude"].toInt(), 100);
        QCOMPARE(r["Stress"].toInt(), 0);
        QCOMPARE(r["Fadiga"].toInt(), 0);
        QCOMPARE(r["StatusB"].toString(), QString("Activo"));
        QCOMPARE(r["Area"].toString(), QString("P.Comando - Sistemas Digitais"));
        QCOMPARE(r["Foto"].toByteArray(), g.fotoAndroide2);
        for (const char* n : {"QI", "ExpTrip", "Valor"}) {
            // Tested apart from the value, because an empty column also converts to 0.
            QVERIFY2(!r[n].isNull(), n);
            QCOMPARE(r[n].toInt(), 0);
        }
        // The contract state is the one column read here that a new android leaves empty.
        QVERIFY(r["StatusA"].isNull());

        // used again while it exists: only its profession is set back
        data::View v(*g.db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", QStringLiteral("Androide-S.K101"));
        // These three values differ from those a new android gets, so the checks after the second
        // use can tell which of them it sets back.
        QVERIFY(v.Edit() && v.set("Profissao", QStringLiteral("Piloto")) && v.set("Saude", 30) &&
                v.set("Area", QStringLiteral("Quartos [Descanso]")) && v.Update());
        g.usa(7);
        QCOMPARE(g.contratados(), 2);
        r = g.linha("Androide-S.K101");
        QCOMPARE(r["Profissao"].toString(), QString("Navegador"));
        QCOMPARE(r["Saude"].toInt(), 30);
        QCOMPARE(r["Area"].toString(), QString("Quartos [Descanso]"));
        QCOMPARE(g.unidades(7), 0);
    }

    // "Artefacto8" and "Artefacto9" both work on the one android K102: the later use names it.
    void artefactos8e9UmSoAndroide() {
        // The second use changes the profession from "Professor" to "Eng. Quimico" and keeps the
        // rest of the row, photo included.
        Jogo g;
        g.unidades(8, 1);
        g.unidades(9, 1);
        g.usa(8);
        auto r = g.linha("Androide-S.K102");
        QCOMPARE(r["Profissao"].toString(), QString("Professor"));
        QCOMPARE(r["Foto"].toByteArray(), g.fotoAndroide);
        data::View v(*g.db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", QStringLiteral("Androide-S.K102"));
        // A new android starts at other values, so a health of 55 that survives the next use shows
        // the row was kept and not made again.
        QVERIFY(v.Edit() && v.set("Saude", 55) && v.Update());
        g.usa(9);
        QCOMPARE(g.contratados(), 1);
        r = g.linha("Androide-S.K102");
        QCOMPARE(r["Profissao"].toString(), QString("Eng. Quimico"));
        QCOMPARE(r["Saude"].toInt(), 55);
        QCOMPARE(r["Foto"].toByteArray(), g.fotoAndroide);
        QCOMPARE(g.unidades(8), 0);
        QCOMPARE(g.unidades(9), 0);
    }

    // The money as it stands at the click: what another screen added after the window opened stays.
    void artefacto10Verba() {
        // The window is opened and placed on the artefact before the money changes, then clicked
        // directly, so a figure read at opening would be out of date.
        Jogo g;
        g.unidades(10, 2);
        g.abre();
        g.vaiPara("Artefacto10");
        data::View cmd(*g.db, "Comandante");
        QVERIFY(cmd.Edit() && cmd.set("Verba", 5000) && cmd.Update());
        g.janela->BotUsaArt->click();
        // 5000 + 200000 = 205000. Adding to the 1000 held when the window opened would give
        // 201000.
        QCOMPARE(g.verba(), qint64(205000));
        g.usa(10);
        QCOMPARE(g.verba(), qint64(405000));
        QCOMPARE(g.unidades(10), 0);
        // near the 32-bit limit the money stops at the limit rather than turning negative
        QVERIFY(cmd.Refresh() && cmd.Edit() && cmd.set("Verba", 2147400000) && cmd.Update());
        g.unidades(10, 1);
        g.usa(10);
        // 2147400000 + 200000 is 2147600000, which is 116353 over the limit, so the result is held
        // at 2147483647.
        QCOMPARE(g.verba(), qint64(2147483647));
    }

    // A row with another key: the message, and the unit is spent.
    void chaveDesconhecida() {
        Jogo g;
        // An eleventh row that the navigator can reach but for which the window has no effect.
        g.insert("Artefactos", {{"Nome", "Artefacto11"}, {"NumArt", 1}});
        g.tripulante("Ana Lobo", "Comandante", "Ponte Comando");
        g.usa(QStringLiteral("Artefacto11"));
        // The sound is that of an accepted use, since a unit is held; the unknown key shows only
        // in the caption.
        QCOMPARE(g.sound.played, std::vector<int>{1036});
        QCOMPARE(g.janela->LabelInfo->Caption(), QString("Artefacto não encontrado "));
        QCOMPARE(g.unidades(QStringLiteral("Artefacto11")), 0);
        QCOMPARE(g.linha("Ana Lobo")["Saude"].toInt(), 40);
        QCOMPARE(g.vars.NivelAgua, 100.0);
    }
};

// The include below brings in the meta-object code, which is needed here because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_MAIN(ArtefactosTest)
#include "test_disp_artefactos.moc"
