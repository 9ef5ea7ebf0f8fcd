// The cargo capacity window: the recipe against the cargo, the increase and what it takes,
// the shortages in red, the two reserves it takes from their live variables, the recipe
// checked again before anything is taken, and an increase that cannot be stored.
#include "TradeFixture.h"
#include "trade/Upgrades.h"
#include <QtTest>

using trade_test::Dock;

namespace {

// Shortage marks are tested against this exact colour. Checks on stocks that suffice only ask for
// a colour other than this one, so the window's normal colours can change without touching them.
const QColor kRed = ui::rgb(255, 0, 0);

// The recipe as the window needs it, in its order.
const std::pair<const char*, int> kRecipe[] = {{"BMinerais", 100}, {"DECosmica", 50}, {"Software", 2},
                                               {"Hardware", 15},   {"Modulos", 1},    {"Componentes", 12},
                                               {"Ferramentas", 5}, {"Aerogel", 10}};

// Adds to the Dock fixture what the capacity tests share: the window itself, a cargo of whole
// recipes, and the eight count labels as one list. Each test makes its own Hold, so no cargo
// carries over from one test to the next.
struct Hold : Dock {
    Upgrades& u() { return form<Upgrades>(screens::Upgrades); }
    // `times` the recipe aboard, the two reserves as variables and rows alike.
    void recipeAboard(int times) {
        // The rows and the two variables are set separately because the window counts minerals and
        // energy from the variables and the other six goods from their rows. With times = 2 this
        // gives 200 minerals, 100 energy and 30 hardware.
        for (const auto& [key, need] : kRecipe) setStock(QString::fromLatin1(key), need * times);
        vars.NivelMinerais = 100 * times;
        vars.NivelEnergia = 50 * times;
    }
    // The window works out counts, colours and the button as it is shown, so a test puts its cargo
    // aboard before calling this. A later change to the cargo is not seen until a click or a
    // reopening.
    Upgrades& open() {
        u().Show();
        return u();
    }
    // Listed in the same order as kRecipe. The labels are fetched from the form on each call, so
    // the list can be taken before or after an increase.
    std::vector<ui::Label*> counts() {
        Upgrades& w = u();
        return {w.DispMin, w.DispE, w.DispS, w.DispH, w.DispM, w.DispC, w.DispF, w.DispA};
    }
};

}  // namespace

class TestCapacidade : public QObject {
    Q_OBJECT

private slots:
    void theWindowAsItOpens() {
        // No cargo is set here: the test relies on the game the fixture starts with, whose
        // capacity is 500 and whose cargo falls short of the recipe.
        Hold h;
        Upgrades& w = h.open();
        QCOMPARE(w.Caption(), QStringLiteral("Melhoramento na Capacidade de Transporte"));
        QCOMPARE(w.DispCap->Caption(), QStringLiteral("Actual Capacidade de Armazenagem: 500"));
        // The bracketed numbers repeat the amounts in kRecipe, so a change to the recipe has to be
        // made in both places and in the window's captions.
        const std::pair<ui::Label*, const char*> linhas[] = {
            {w.LabelMin, "Minerais [100] :"}, {w.LabelE, "Energia [50] :"},  {w.LabelS, "Software [2] :"},
            {w.LabelH, "Hardware [15] :"},    {w.LabelMod, "Modulos [1] :"}, {w.LabelC, "Componentes [12] :"},
            {w.LabelF, "Feramentas [5] :"},   {w.LabelA, "Aerogel [10] :"},  {w.LabelRec, "Recursos"},
            {w.LabelSoft, "Software"},        {w.LabelHard, "Hardware"},     {w.LabelComp, "Componentes"},
        };
        for (const auto& [l, texto] : linhas) QCOMPARE(l->Caption(), QString::fromUtf8(texto));
        // a new game's cargo holds no software, modules or aerogel
        QVERIFY(!w.Aumentar->Visible());
        QCOMPARE(w.Info2->Caption(),
                 QStringLiteral("Insuficientes Stocks para o proximo Aumento da Capacidade da Nave"));
        QCOMPARE(w.Aumentar->Caption(), QStringLiteral("Aumentar Capacidade"));
    }

    // Exactly the recipe: offered; after it every row is 0, 100 more capacity, all red.
    void exactlyTheRecipe() {
        Hold h;
        h.recipeAboard(1);
        Upgrades& w = h.open();
        QVERIFY(w.Aumentar->Visible());
        QVERIFY(w.Info2->Caption().isEmpty());
        // A stock equal to the need is enough: 100 minerals for 100 is not red. A strict "more
        // than" comparison in the window would fail here.
        for (ui::Label* c : h.counts()) QVERIFY(c->ForeColor != kRed);
        QCOMPARE(w.DispMin->Caption(), QStringLiteral("100"));
        QCOMPARE(w.DispA->Caption(), QStringLiteral("10"));

        w.Aumentar->click();
        // The whole list of sounds is compared, so this also proves that opening the window played
        // nothing and that the increase sounded once.
        QCOMPARE(h.sound.played, std::vector<int>{1395});
        for (const auto& [key, need] : kRecipe) QCOMPARE(h.stock(QString::fromLatin1(key)), 0);
        // Capacity is kept as a stock row of its own, "Upgrades", and one increase takes it from
        // 500 to 600.
        QCOMPARE(h.stock(QStringLiteral("Upgrades")), 600);
        QCOMPARE(h.vars.NivelMinerais, 0.0);
        QCOMPARE(h.vars.NivelEnergia, 0.0);
        QCOMPARE(w.DispCap->Caption(), QStringLiteral("Actual Capacidade de Armazenagem: 600"));
        // The window has to count again after taking the recipe. Otherwise it would still show the
        // old amounts and offer a second increase with nothing left to pay for it.
        for (ui::Label* c : h.counts()) {
            QCOMPARE(c->Caption(), QStringLiteral("0"));
            QCOMPARE(c->ForeColor, kRed);
        }
        for (ui::Label* g : {w.LabelRec, w.LabelSoft, w.LabelHard, w.LabelComp}) QCOMPARE(g->ForeColor, kRed);
        QVERIFY(!w.Aumentar->Visible());
        QCOMPARE(w.Info3->Caption(), QStringLiteral("Capacidade da Nave Aumentada"));
        QCOMPARE(w.Info3->ForeColor, ui::rgb(255, 255, 192));
        QCOMPARE(w.Info2->Caption(),
                 QStringLiteral("Insuficientes Stocks para o proximo Aumento da Capacidade da Nave"));
    }

    // The button has to survive the first increase when the rest still covers the recipe: hardware
    // goes 30, 15, 0 and capacity 500, 600, 700, all without reopening the window.
    void twiceTheRecipe() {
        Hold h;
        h.recipeAboard(2);
        Upgrades& w = h.open();
        w.Aumentar->click();
        QVERIFY(w.Aumentar->Visible());
        QCOMPARE(w.DispCap->Caption(), QStringLiteral("Actual Capacidade de Armazenagem: 600"));
        QCOMPARE(w.DispH->Caption(), QStringLiteral("15"));
        w.Aumentar->click();
        QCOMPARE(h.stock(QStringLiteral("Upgrades")), 700);
        for (const auto& [key, need] : kRecipe) QCOMPARE(h.stock(QString::fromLatin1(key)), 0);
        QVERIFY(!w.Aumentar->Visible());
    }

    // One short: its count and its group's caption red, the others as they were.
    void shortages_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("contagem");
        QTest::addColumn<QString>("grupo");
        QTest::newRow("99 minerals") << "BMinerais"
                                     << "DispMin"
                                     << "LabelRec";
        QTest::newRow("49 energy") << "DECosmica"
                                   << "DispE"
                                   << "LabelRec";
        QTest::newRow("1 software") << "Software"
                                    << "DispS"
                                    << "LabelSoft";
        QTest::newRow("14 hardware") << "Hardware"
                                     << "DispH"
                                     << "LabelHard";
        QTest::newRow("no modules") << "Modulos"
                                    << "DispM"
                                    << "LabelComp";
        QTest::newRow("9 aerogel") << "Aerogel"
                                   << "DispA"
                                   << "LabelComp";
    }
    // Starts from exactly one recipe and takes a single unit from one good, so any red label
    // beyond the expected pair comes from a wrong comparison or a wrong grouping.
    void shortages() {
        QFETCH(QString, chave);
        QFETCH(QString, contagem);
        QFETCH(QString, grupo);
        Hold h;
        h.recipeAboard(1);
        // need - 1 gives the amounts in the row names: 99, 49, 1, 14, 0 and 9. The zero for
        // modules also covers a good that is missing altogether.
        for (const auto& [key, need] : kRecipe)
            if (chave == QLatin1String(key)) h.setStock(chave, need - 1);
        // For the two reserves the lower row alone would cause no shortage, since the window reads
        // the variable. Both are lowered so that they agree.
        if (chave == QLatin1String("BMinerais")) h.vars.NivelMinerais = 99;
        if (chave == QLatin1String("DECosmica")) h.vars.NivelEnergia = 49;
        Upgrades& w = h.open();
        QVERIFY(!w.Aumentar->Visible());
        QCOMPARE(w.Info2->Caption(),
                 QStringLiteral("Insuficientes Stocks para o proximo Aumento da Capacidade da Nave"));
        // Comparing two booleans checks both directions at once: the named count must be red, and
        // the other seven must not be. The columns therefore hold the labels' Name values, not
        // their captions.
        for (ui::Label* c : h.counts()) QCOMPARE(c->ForeColor == kRed, c->Name == contagem);
        for (ui::Label* g : {w.LabelRec, w.LabelSoft, w.LabelHard, w.LabelComp})
            QCOMPARE(g->ForeColor == kRed, g->Name == grupo);
    }

    // Minerals and energy are reserves: what counts is the live variable, and what is taken
    // from it reaches its row in the same step.
    void theReservesCountAsTheyLiveNow() {
        // First a reserve variable above its row and another below it, then an increase with a
        // fractional reserve, to show which of the two sources decides and how the row follows.
        Hold h;
        h.recipeAboard(1);
        h.vars.NivelMinerais = 130;  // mined since the last hand-over wrote the row (100)
        h.vars.NivelEnergia = 49;    // and consumed
        Upgrades& w = h.open();
        QCOMPARE(w.DispMin->Caption(), QStringLiteral("130"));
        QCOMPARE(w.DispE->Caption(), QStringLiteral("49"));
        QVERIFY(!w.Aumentar->Visible());
        // Unloading makes the next Show read the variables again. The reference w stays usable
        // because the form object itself survives the unload.
        w.Unload();

        // 70.5 covers the 50 needed and leaves 20.5 in the variable, while the row holds whole
        // units and gets 20. Minerals go from 130 to 30, counted from the variable and not from
        // the row's 100.
        h.vars.NivelEnergia = 70.5;
        h.open();
        w.Aumentar->click();
        QCOMPARE(h.vars.NivelMinerais, 30.0);
        QCOMPARE(h.stock(QStringLiteral("BMinerais")), 30);
        QCOMPARE(h.vars.NivelEnergia, 20.5);
        QCOMPARE(h.stock(QStringLiteral("DECosmica")), 20);  // the row rounds the half to even
    }

    // The cargo changed while the window was open: the increase looks again and takes nothing.
    void theRecipeIsCheckedAgainBeforeTheIncrease() {
        Hold h;
        h.recipeAboard(1);
        Upgrades& w = h.open();
        QVERIFY(w.Aumentar->Visible());
        h.setStock(QStringLiteral("Componentes"), 11);  // sold on the docked screen meanwhile
        w.Aumentar->click();
        // Seven goods must still hold the full recipe and components the 11 just set. Goods taken
        // one by one before the shortage was noticed would show up here.
        for (const auto& [key, need] : kRecipe)
            QCOMPARE(h.stock(QString::fromLatin1(key)), QLatin1String(key) == QLatin1String("Componentes") ? 11 : need);
        QCOMPARE(h.stock(QStringLiteral("Upgrades")), 500);
        QCOMPARE(h.vars.NivelMinerais, 100.0);
        QVERIFY(w.Info3->Caption().isEmpty());
        // The refused click also refreshes the window: the button goes and the components count
        // turns red, so the player sees why nothing happened.
        QVERIFY(!w.Aumentar->Visible());
        QCOMPARE(w.DispC->ForeColor, kRed);

        // the clock's consumption counts too
        h.setStock(QStringLiteral("Componentes"), 12);
        w.Unload();
        h.open();
        QVERIFY(w.Aumentar->Visible());
        // Only the variable drops, while the energy row still says 50. A second check that read
        // the rows would let this increase through.
        h.vars.NivelEnergia = 49;
        w.Aumentar->click();
        QCOMPARE(h.stock(QStringLiteral("Upgrades")), 500);
        QCOMPARE(h.vars.NivelEnergia, 49.0);
    }

    void anIncreaseThatCannotBeStored() {
        Hold h;
        h.recipeAboard(1);
        Upgrades& w = h.open();
        // Set after the cargo is aboard and the window open, because the set-up writes to the
        // stocks as well.
        h.writesFail("NaveStocks");
        w.Aumentar->click();
        QCOMPARE(h.stock(QStringLiteral("Upgrades")), 500);
        QCOMPARE(h.stock(QStringLiteral("BMinerais")), 100);
        // The variables must not be reduced ahead of the failed write. If they were, the reserves
        // would be lost although the rows still held them.
        QCOMPARE(h.vars.NivelMinerais, 100.0);
        QCOMPARE(h.vars.NivelEnergia, 50.0);
        QVERIFY(w.Info3->Caption().isEmpty());
        QCOMPARE(w.Info2->Caption(), QStringLiteral("Não foi possível gravar o aumento. Nada foi alterado."));
        // The cargo still covers the recipe, so the increase stays on offer and can be tried
        // again.
        QVERIFY(w.Aumentar->Visible());
    }

    // Closing unloads: the next opening tests afresh, its colours back as they were.
    void reopeningStartsAfresh() {
        Hold h;
        Upgrades& w = h.open();
        QCOMPARE(w.DispS->ForeColor, kRed);
        // Closes through the window, as a player would, instead of calling Unload, to prove that
        // closing leads to the same unload.
        w.window()->close();
        QVERIFY(!w.isLoaded());
        h.recipeAboard(1);
        h.open();
        QVERIFY(w.DispS->ForeColor != kRed);
        QVERIFY(w.Aumentar->Visible());
    }

    void helpLine() {
        Hold h;
        h.recipeAboard(1);
        Upgrades& w = h.open();
        const std::pair<ui::Label*, const char*> ajudas[] = {
            {w.DispMin, "Minerais em Stock"},
            {w.DispE, "Energia em Stock"},
            {w.DispS, "Software em Stock"},
            {w.DispH, "Hardware em Stock"},
            {w.DispM, "Modulos em Stock"},
            {w.DispC, "Componentes em Stock"},
            {w.DispF, "Ferramentas em Stock"},
            {w.DispA, "Aerogel em Stock"},
            {w.LabelMin, "Minerais necessários para o aumento da capacidade de armazenagem [100u.]"},
            {w.LabelE, "Energia necessária para o aumento da capacidade de armazenagem [50u.]"},
            {w.LabelS, "Software necessário para o aumento da capacidade de armazenagem [2Ap.]"},
            {w.LabelMod, "Modulos necessários para o aumento da capacidade de armazenagem [1u.]"},
            {w.LabelC, "Componentes necessários para o aumento da capacidade de armazenagem [12u.]"},
            {w.LabelF, "Ferramentas necessárias para o aumento da capacidade de armazenagem [5u.]"},
            {w.LabelA, "Aerogel necessário para o aumento da capacidade de armazenagem [10u.]"},
            {w.Aumentar, "Efectuar o Aumento na Capacidade de Armazenagem"},
        };
        for (const auto& [c, texto] : ajudas) {
            c->hover();
            QCOMPARE(w.Info->Caption(), QString::fromUtf8(texto));
        }
        // Checked apart from the table, and only by how its text begins.
        w.LabelH->hover();
        QVERIFY(w.Info->Caption().startsWith(QStringLiteral("Hardware")));
        // Moving over the form itself, outside the labels, has to empty the help line, or the last
        // hint would stay on screen.
        w.MouseMove(0, 0, 10, 10);
        QCOMPARE(w.Info->Caption(), QString());
    }
};

// The test class is declared in a .cpp file, so its moc file has to be included after it for the
// meta-object code to be linked in.
QTEST_MAIN(TestCapacidade)
#include "test_capacidade.moc"
