// The station's service orders: every announcement and judgement on its dates, with the panel
// they open and the money they move; and the installed messages, which must tell the player
// what each order asks as the game judges it.
#include "DbFixture.h"
#include "EconomiaKit.h"
#include <QtTest>

using economia_test::Jogo;

namespace {

// Each data row of the first test sets a date, two stored figures and the specialists on hire,
// then runs the three order functions for that day. It compares what came out: the status caption,
// the orders panel with its key, the change of the money and the ModHP row. The tests after it run
// the orders in sequence to cover a repeated judgement, the panel reopening and the clock's first
// day. The last test runs no orders: it reads the installed message texts and looks in them for
// the same dates, targets and sums that the rows use.
struct Caso {
    int mes, dia;
    int capacidade = 500;      // NaveStocks "Upgrades"
    int actividade = 50;       // JUPITER
    // Empty by default, so rows about the dated orders cannot trigger a specialist's order.
    QStringList noPool = {};   // specialists at the station
};

}  // namespace

// Lets addColumn and QFETCH carry a Caso. The macro has to stand at global scope, so it follows
// the closing of the namespace.
Q_DECLARE_METATYPE(Caso)

class TestMissoes : public QObject {
    Q_OBJECT

    // The day's three orders as the clock runs them.
    static void dia(Jogo<>& j, int mes, int dia) {
        // The orders take no arguments and go by the game's date, so month and day must be written
        // before the three calls.
        j.vars.MesJogo = mes;
        j.vars.DiaJogo = dia;
        j.f().MissaoMista();
        j.f().MissaoUpShip();
        j.f().MissaoPCon();
    }

private slots:
    // Qt Test pairs this with ordens() by name and runs ordens() once for each row below. The
    // dates in the row names are written day/month, while Caso takes the month first: "2/1" is
    // Caso{1, 2}.
    void ordens_data() {
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<QString>("titulo");  // empty: nothing shown
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("verba");       // change of the money
        const QStringList todos{"Marisa Ferraz", "Sofia Arrais", "Beatriz Moura", "Greta Nunes"};
        QTest::newRow("001b announced on 2/1") << Caso{1, 2} << "Nova Ordem de Serviço 001b/05 - Melhoramentos"
                                               << "Melhoramentos" << 0;
        QTest::newRow("001b not on 3/1") << Caso{1, 3} << "" << "" << 0;
        // The fine is larger than the prize: 500 on the judging day costs 150000, while 600 brings
        // 100000.
        QTest::newRow("001b fails at 500") << Caso{2, 2, 500} << "Ordem de Serviço 001b/05 - Não cumprida"
                                           << "Melhoramentos - Missão mal sucedida" << -150000;
        QTest::newRow("001b done at 600") << Caso{2, 2, 600} << "Ordem de Serviço 001b/05 - Cumprida"
                                          << "Melhoramentos - Missão bem sucedida" << 100000;
        // The outcomes hang on the exact values 500 and 600. With 700 there is no caption, no
        // panel and no money, so judging by "at least 600" would break this row.
        QTest::newRow("001b: 700 is neither") << Caso{2, 2, 700} << "" << "" << 0;
        QTest::newRow("001b judged on no other day") << Caso{2, 3, 600} << "" << "" << 0;
        QTest::newRow("002 announced on 5/2 while inactive")
            << Caso{2, 5, 500, 50} << "Nova Ordem de Serviço 002/05 - Via Jupiter" << "Via Jupiter" << 0;
        // An activity of 75 on the announcing day already meets the target, so the order stays
        // silent. The row above differs only in its 50.
        QTest::newRow("002 not announced when already active") << Caso{2, 5, 500, 75} << "" << "" << 0;
        QTest::newRow("002 fails at 50") << Caso{4, 5, 500, 50} << "Ordem de Serviço 002/05 - Não cumprida"
                                         << "Via Jupiter - Missão mal sucedida" << -500000;
        QTest::newRow("002 done at 75") << Caso{4, 5, 500, 75} << "Ordem de Serviço 002/05 - Cumprida"
                                        << "Via Jupiter - Missão bem sucedida" << 150000;
        // As with 001b, only the exact values 50 and 75 are judged; 60 lies between them and
        // brings neither fine nor prize.
        QTest::newRow("002: another value does nothing") << Caso{4, 5, 500, 60} << "" << "" << 0;
        QTest::newRow("006 while Marisa Ferraz waits") << Caso{5, 8, 500, 50, {"Marisa Ferraz"}}
                                                       << "Nova Ordem de Serviço 006/05 - Reforço na Defesa"
                                                       << "Reforço na Defesa" << 0;
        // Day 8 is the last one that counts: the row above still shows the order, and one day
        // later the same specialist in the pool brings nothing.
        QTest::newRow("006 over after day 8") << Caso{5, 9, 500, 50, {"Marisa Ferraz"}} << "" << "" << 0;
        QTest::newRow("005 while Sofia Arrais waits") << Caso{7, 3, 500, 50, {"Sofia Arrais"}}
                                                      << "Nova Ordem de Serviço 005/05 - Projecto Musical"
                                                      << "Projecto Musical" << 0;
        QTest::newRow("004 in month 11") << Caso{11, 5, 500, 50, {"Beatriz Moura"}}
                                         << "Nova Ordem de Serviço 004/05 - Financiamento em Plutão"
                                         << "Financiamento em Plutão" << 0;
        QTest::newRow("007 with Greta Nunes") << Caso{6, 4, 500, 50, {"Greta Nunes"}}
                                              << "Nova Ordem de Serviço 007/05 - Reportagem" << "Reportagem" << 0;
        // Both specialists wait and both orders are open on day 2, but there is one caption and
        // one panel, so 007 overwrites what 006 wrote. Changing the order in which they are tried
        // would change the result.
        QTest::newRow("days 2 to 4: the last order tried shows")
            << Caso{5, 2, 500, 50, {"Marisa Ferraz", "Greta Nunes"}} << "Nova Ordem de Serviço 007/05 - Reportagem"
            << "Reportagem" << 0;
        // Greta Nunes is still in the pool, but 007 ended on day 4, so 006 is no longer
        // overwritten.
        QTest::newRow("days 5 to 8: only 006 is left")
            << Caso{5, 5, 500, 50, {"Marisa Ferraz", "Greta Nunes"}}
            << "Nova Ordem de Serviço 006/05 - Reforço na Defesa" << "Reforço na Defesa" << 0;
        // All four specialists wait, so only the month can hold the orders back. Day 2 is also
        // clear of the judgement of 002, which falls on day 5 of this month.
        QTest::newRow("no specialist order before month 5") << Caso{4, 2, 500, 50, todos} << "" << "" << 0;
        QTest::newRow("no specialist, no order") << Caso{5, 2} << "" << "" << 0;
    }
    void ordens() {
        QFETCH(Caso, caso);
        QFETCH(QString, titulo);
        QFETCH(QString, chave);
        QFETCH(int, verba);
        // A new game for each row keeps the money, the panel and the stored figures of one row out
        // of the next.
        Jogo<> j;
        j.grava("NaveStocks", "Upgrades", {{"Stock", caso.capacidade}});
        j.grava("Plataformas", "JUPITER", {{"Actividade", caso.actividade}});
        // Starting at 0 units and state 30 makes the delivery visible: the prize of order 002 must
        // turn them into 1 and 100, and the other rows must leave them alone.
        j.grava("Nave", "ModHP", {{"QuantUnid", 0}, {"Estado", 30}});
        for (const QString& n : caso.noPool) j.insert("Disponiveis", {{"Nome", n}, {"StatusA", "Disponivel"}});
        // A marker text: if it is still there after the day has run, no order wrote to the status
        // line.
        j.f().MsgStatus->setCaption("antes");
        const qint64 antes = j.verba();

        dia(j, caso.mes, caso.dia);
        QCOMPARE(j.f().MsgStatus->Caption(), titulo.isEmpty() ? QStringLiteral("antes") : titulo);
        // isVisibleTo asks whether the panel would show if the window did, so the test need not
        // put the window on screen.
        QCOMPARE(j.f().SSPanelChaves->isVisibleTo(j.f().window()), !titulo.isEmpty());
        if (!chave.isEmpty()) QCOMPARE(j.f().LabelNomeChave->Caption(), chave);
        QCOMPARE(j.verba() - antes, qint64(verba));
        // Success in order 002 is the one outcome that pays with more than money, so the key of
        // its message decides which ModHP values to expect.
        const bool hp = chave == QStringLiteral("Via Jupiter - Missão bem sucedida");
        QCOMPARE(j.inteiro("Nave", "ModHP", "QuantUnid"), hp ? 1 : 0);
        QCOMPARE(j.inteiro("Nave", "ModHP", "Estado"), hp ? 100 : 30);
    }

    // The same judgement comes back a year later; a fine may take the money below zero.
    void cadaAnoSeRepete() {
        Jogo<> j;
        j.grava("NaveStocks", "Upgrades", {{"Stock", 600}});
        j.grava("Comandante", {}, {{"Verba", 1000}});
        // The dates of the orders hold no year, so the judgement must also come in 2006.
        j.vars.AnoJogo = 2006;
        dia(j, 2, 2);
        // 1000 + 100000 for the 600 in stock. The fine below then gives 101000 - 500000 = -399000:
        // it is taken in full and not cut off at zero.
        QCOMPARE(j.verba(), 101000);
        j.grava("Plataformas", "JUPITER", {{"Actividade", 50}});
        dia(j, 4, 5);
        QCOMPARE(j.verba(), -399000);
    }

    // A specialist's order opens the panel again each day, also after the player closed it.
    void oPainelReabreCadaDia() {
        Jogo<> j;
        j.insert("Disponiveis", {{"Nome", "Greta Nunes"}, {"StatusA", "Disponivel"}});
        for (int d = 2; d <= 4; ++d) {
            // Closing the panel first, and checking that it is closed, proves that the day's run
            // opened it and not a leftover from the day before.
            j.f().FechaSSPanelChaves->Click();
            QVERIFY(!j.f().SSPanelChaves->isVisibleTo(j.f().window()));
            dia(j, 9, d);
            QVERIFY(j.f().SSPanelChaves->isVisibleTo(j.f().window()));
        }
        j.f().FechaSSPanelChaves->Click();
        // Day 5 is past the last day of 007, so the panel must stay closed though the specialist
        // still waits.
        dia(j, 9, 5);
        QVERIFY(!j.f().SSPanelChaves->isVisibleTo(j.f().window()));
    }

    // A new game's first day, through the clock: order 001b/05 is announced.
    void oPrimeiroDiaDeUmJogoNovo() {
        Jogo<> j;
        QCOMPARE(j.vars.DiaJogo, 1.0);
        // This is the kit's own clock step, not the helper above: it moves the date from day 1 to
        // day 2 by itself, and the order must come out of that step.
        j.dia();
        QCOMPARE(j.vars.DiaJogo, 2.0);
        QCOMPARE(j.f().MsgStatus->Caption(), QStringLiteral("Nova Ordem de Serviço 001b/05 - Melhoramentos"));
        QVERIFY(j.f().SSPanelChaves->isVisibleTo(j.f().window()));
        QCOMPARE(j.f().LabelNomeChave->Caption(), QStringLiteral("Melhoramentos"));
    }

    // The installed messages say what each order asks, as the game judges it.
    void asMensagensInstaladas() {
        // QSKIP leaves the test here and reports it as skipped, so a build without the installed
        // file does not fail.
        if (!testing_support::installedDatabaseExists()) QSKIP("the installed game file is not built");
        auto db = data::Database::open(testing_support::installedDatabasePath());
        QVERIFY(db);
        data::View v(*db, "Contactos");
        v.Index("IndContacto");
        // Gives a null string when the row or its picture is missing. Otherwise it joins both
        // texts with a line break, so a phrase may stand in either of them.
        auto mensagem = [&](const char* chave) {
            v.Seek("=", QString::fromUtf8(chave));
            if (v.NoMatch()) return QString();
            if (v.getPicture("Imagem").isEmpty()) return QString();
            return v.getText("DescreveAccao") + '\n' + v.getText("Info");
        };
        // Returns an empty string when all phrases are found, otherwise the reason. The check
        // macros leave a function with a bare return and cannot be used in a lambda that yields a
        // value, so the caller compares with QString() and a failure prints the reason.
        auto diz = [&](const char* chave, std::initializer_list<const char*> frases) {
            const QString m = mensagem(chave);
            if (m.isEmpty()) return QStringLiteral("%1: missing row, text or picture").arg(chave);
            for (const char* f : frases)
                if (!m.contains(QString::fromUtf8(f))) return QStringLiteral("%1: does not say \"%2\"").arg(chave, f);
            return QString();
        };
        // A missing row contains no phrase and would pass here. The diz calls on the same four
        // keys therefore come first and catch it.
        auto naoDiz = [&](const char* chave, std::initializer_list<const char*> frases) {
            const QString m = mensagem(chave);
            for (const char* f : frases)
                if (m.contains(QString::fromUtf8(f), Qt::CaseInsensitive))
                    return QStringLiteral("%1: says \"%2\"").arg(chave, f);
            return QString();
        };
        // judged orders: the target, the date and both outcomes
        QCOMPARE(diz("Melhoramentos", {"600", "500", "dia 2 do mês 2", "100.000", "150.000", "único"}), QString());
        QCOMPARE(diz("Melhoramentos - Missão mal sucedida", {"150.000"}), QString());
        QCOMPARE(diz("Melhoramentos - Missão bem sucedida", {"100.000", "600"}), QString());
        QCOMPARE(diz("Via Jupiter", {"JUPITER", "dia 5 do mês 4", "150.000", "Hiper Espaço", "500.000", "10", "50"}),
                 QString());
        QCOMPARE(diz("Via Jupiter - Missão mal sucedida", {"500.000"}), QString());
        QCOMPARE(diz("Via Jupiter - Missão bem sucedida", {"150.000", "Hiper Espaço"}), QString());
        // the specialists' orders are never judged: they ask for the hire, promise nothing, and
        // the hire is free exactly for those whose price is 0
        // the hire, which stays open until the month's arrival replaces her; the order, repeated
        // up to its last day
        QCOMPARE(diz("Reforço na Defesa", {"Marisa Ferraz", "contrat", "até ao fim deste mês", "até ao dia 8"}),
                 QString());
        // The last days in these texts must agree with the game: ordens_data still expects 005 on
        // day 3, 004 on day 5 and 007 on day 4.
        QCOMPARE(diz("Projecto Musical", {"Sofia Arrais", "contrat", "sem custo", "até ao fim deste mês", "até ao dia 3"}),
                 QString());
        QCOMPARE(diz("Financiamento em Plutão",
                     {"Beatriz Moura", "contrat", "sem custo", "PLUTÃO", "até ao fim deste mês", "até ao dia 5"}),
                 QString());
        QCOMPARE(diz("Reportagem", {"Greta Nunes", "contrat", "sem custo", "até ao fim deste mês", "até ao dia 4"}),
                 QString());
        for (const char* c : {"Reforço na Defesa", "Projecto Musical", "Financiamento em Plutão", "Reportagem"})
            QCOMPARE(naoDiz(c, {"recompensa", "prémio", "multa", "€"}), QString());
        // The counterpart of the three texts above that must say "sem custo": this hire has a
        // price, so its text may not promise otherwise.
        QCOMPARE(naoDiz("Reforço na Defesa", {"sem custo"}), QString());
        QCOMPARE(diz("Construção de Módulos", {"100.000"}), QString());
    }
};

// Supplies main() with the Qt application object the widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMissoes)
#include "test_missoes.moc"
