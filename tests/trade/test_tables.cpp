// The trade's tables as the game gives them, the tier a staple sum selects, and the unit
// values the margins make of a price, with their rounding.
#include "trade/TradeTables.h"
#include <QtTest>

namespace {

// The docked market's prices by tier 1..6, in the goods lists' order.
const struct { const char* code; int32_t tier[6]; } kPrices[] = {
    {"Engenheiros", {116000, 118000, 60000, 125000, 129000, 132000}},
    {"Cientistas", {124000, 94000, 150000, 154000, 164000, 166000}},
    {"Reparadores", {25000, 75000, 95000, 98000, 99000, 100000}},
    {"Agua", {1500, 2000, 1100, 2500, 2700, 3700}},
    {"Oxigenio", {1100, 4200, 1200, 1800, 2800, 2900}},
    {"Energia", {150, 200, 500, 600, 700, 900}},
    {"Alimentos", {1400, 1600, 4800, 2800, 3800, 4800}},
    {"Minerais", {50, 500, 600, 800, 1000, 1500}},
    {"Software", {250, 750, 2850, 950, 980, 1980}},
    {"Hardware", {1400, 1600, 1600, 1000, 1900, 2900}},
    {"Modulos", {75000, 11000, 95000, 85000, 96000, 89000}},
    {"Componentes", {4200, 4800, 6000, 6300, 6400, 8400}},
    {"Ferramentas", {50, 650, 250, 260, 90, 1290}},
    {"Geradores", {145000, 65000, 80000, 182000, 183000, 186000}},
    {"Escudos", {120000, 120000, 120000, 72000, 93000, 133000}},
    {"Depositos", {65000, 65000, 65000, 65400, 66400, 86400}},
    {"Engenharia", {310000, 330000, 350000, 358000, 359000, 260000}},
    {"Robotica", {48000, 70000, 80000, 86000, 89000, 99000}},
    {"Habitat", {35000, 50000, 50000, 51000, 51100, 51200}},
    {"Aerogel", {4200, 6900, 12000, 1900, 8990, 10990}},
    {"Livros", {40, 40, 50, 150, 250, 1250}},
    {"Revistas", {5, 5, 10, 20, 40, 140}},
    {"CdsAudio", {20, 20, 20, 40, 80, 180}},
    {"EqAudio", {1200, 1400, 1400, 1500, 1600, 2600}},
    {"EqDigital", {1100, 2100, 2100, 2300, 2800, 3800}},
    {"Dvds", {15, 25, 25, 45, 65, 165}},
    {"Jogos", {50, 50, 50, 10, 80, 180}},
    {"Medicamentos", {100, 200, 200, 300, 420, 1420}},
    {"Mobiliario", {1400, 4400, 2500, 2600, 2800, 3800}},
    {"Decorativas", {390, 690, 800, 850, 960, 1960}},
    {"Vestuario", {350, 350, 400, 180, 680, 1680}},
    {"Cosmeticos", {110, 110, 150, 250, 370, 1370}},
};

// tab, list text, trade code, ship row, picture, availability caption, cargo allowance
const struct {
    // Rows must stay grouped by tab and in list order, because the goods test derives each good's
    // position from how many rows of the same tab came before it.
    int tab;
    // Compared exactly, so the trailing blanks of the Livros entry count: they belong to the list
    // text but not to the trade code.
    const char* list;
    const char* code;
    // The ship's row key is separate from the trade code: Agua is stored under RAgua and CdsAudio
    // under "CDs Audio". Swapping the two would look up the wrong name, even though many goods
    // spell both alike.
    const char* key;
    int picture;
    const char* caption;
    // Raises the cargo limit for this good alone. In the market tests 262 upgrades and Software's
    // 250 give a limit of 512, while water with 25 and games with 150 show 525 and 650 in the same
    // hold.
    int allowance;
} kGoods[] = {
    {0, "Robots Engenheiros", "Engenheiros", "Robots Engenheiros", 1304, "Engenheiros Disponiveis.", 5},
    {0, "Robots Cientistas", "Cientistas", "Robots Cientistas", 1305, "Cientistas Disponiveis.", 5},
    {0, "Robots Reparadores", "Reparadores", "Robots Reparadores", 1306, "Reparadores Disponiveis.", 5},
    {1, "Agua", "Agua", "RAgua", 1227, "Agua Disponivel.", 25},
    {1, "Oxigenio", "Oxigenio", "ROxigenio", 1229, "Oxigénio Disponivel.", 25},
    {1, "Energia", "Energia", "DECosmica", 1252, "Energia Disponivel.", 25},
    {1, "Alimentos", "Alimentos", "BVitaminas", 1228, "Alimentos Disponiveis.", 25},
    {1, "Minerais", "Minerais", "BMinerais", 1230, "Minerais Disponiveis.", 25},
    {2, "Software", "Software", "Software", 1302, "Software Disponivel.", 250},
    {2, "Hardware", "Hardware", "Hardware", 1303, "Hardware Disponivel.", 15},
    {2, "Modulos - [Modulos Gerais]", "Modulos", "Modulos", 1307, "Modulos Disponiveis.", 1},
    {2, "Componentes", "Componentes", "Componentes", 1308, "Componentes Disponiveis.", 2},
    {2, "Ferramentas", "Ferramentas", "Ferramentas", 1309, "Ferramentas Disponiveis.", 10},
    {2, "Geradores - [Modulos Expecificos]", "Geradores", "ModGer", 87, "Mod/s. Geradores Disponiveis.", 1},
    {2, "Escudos - [Modulos Expecificos]", "Escudos", "ModEsc", 89, "Mod/s. Escudos Disponiveis.", 1},
    {2, "Depositos - [Modulos Expecificos]", "Depositos", "ModDep", 90, "Mod/s. Depositos Disponiveis.", 1},
    {2, "Engenharia - [Modulos Expecificos]", "Engenharia", "ModEng", 85, "Mod/s. Engenharia Disponiveis.", 1},
    {2, "Robotica - [Modulos Expecificos]", "Robotica", "ModRob", 86, "Mod/s. Robotica Disponiveis.", 1},
    {2, "Habitat - [Modulos Expecificos]", "Habitat", "ModHab", 88, "Mod/s. Habitat Disponiveis.", 1},
    {2, "Aerogel", "Aerogel", "Aerogel", 91, "Aerogel Disponivel.", 250},
    {3, "Livros          ", "Livros", "Livros", 1234, "Livros Disponiveis.", 250},
    {3, "Revistas", "Revistas", "Revistas", 1233, "Revistas Disponiveis.", 250},
    {3, "CDs Audio", "CdsAudio", "CDs Audio", 1231, "CDs Audio Disponiveis.", 250},
    {3, "Eq. Audio", "EqAudio", "Eq. Audio", 1248, "Eq. Audio Disponivel.", 10},
    {3, "Eq. Digital", "EqDigital", "Eq. Digital", 1299, "Eq. Digital Disponivel.", 10},
    {3, "DVDs", "Dvds", "DVDs", 1300, "DVDs Disponiveis.", 250},
    {3, "Jogos", "Jogos", "Jogos", 1301, "Jogos Disponiveis.", 150},
    {4, "Medicamentos", "Medicamentos", "Medicamentos", 1232, "Medicamentos Disponiveis.", 100},
    {4, "Mobiliario", "Mobiliario", "Mobiliario", 1310, "Mobiliário Disponivel.", 5},
    {4, "Peças Decorativas", "Decorativas", "Decorativas", 1311, "Peças Decorativas Disponiveis.", 50},
    {4, "Vestuario", "Vestuario", "Vestuario", 1312, "Vestuário Disponivel.", 75},
    {4, "Cosmeticos", "Cosmeticos", "Cosmeticos", 1313, "Cosméticos Disponiveis.", 250},
};

}  // namespace

// Checks the tables and the pure functions over them, so no database or window is opened. The
// expected values are written out here a second time, which means a deliberate change to a price
// or a good has to be made in both places.
class TestTables : public QObject {
    Q_OBJECT

private slots:
    void goodsAsTheListsGiveThem() {
        QCOMPARE(int(std::size(kGoods)), trade::kGoodsCount);
        // One running position per tab, all starting at 0. After the loop the same counters hold
        // the size of each tab: 3, 5, 12, 7 and 5, which add up to 32.
        int row[trade::kTabCount] = {};
        for (const auto& e : kGoods) {
            const trade::Good& g = trade::goodAt(e.tab, row[e.tab]++);
            QCOMPARE(QString::fromUtf16(g.listText), QString::fromUtf8(e.list));
            QCOMPARE(g.codeText(), QString::fromLatin1(e.code));
            QCOMPARE(g.stockKeyText(), QString::fromUtf8(e.key));
            QCOMPARE(g.picture, e.picture);
            QCOMPARE(QString::fromUtf16(g.caption), QString::fromUtf8(e.caption));
            QCOMPARE(g.cargoAllowance, e.allowance);
            // Compares addresses, not contents: the lookup has to return the very entry of the
            // table. A code used twice would fail here for one of its two goods.
            QCOMPARE(trade::goodByCode(g.codeText()), &g);
        }
        // Catches a good added to the table at the end of a tab, which the walk above would not
        // reach.
        for (int t = 0; t < trade::kTabCount; ++t) QCOMPARE(trade::goodsInTab(t), row[t]);
        // a list text or a ship row is not a trade code; neither is the blank of no choice
        for (const char* other : {" ", "CDs Audio", "RAgua", "agua", "Livros          "})
            QVERIFY(!trade::goodByCode(QString::fromUtf8(other)));
    }

    void pricesAsListed() {
        // Prices are found through the trade code and the good's index, so a row placed out of
        // order here would still be tested against the right good.
        for (const auto& row : kPrices) {
            const trade::Good* g = trade::goodByCode(QString::fromLatin1(row.code));
            // Stops the test with the code as its message before the pointer is dereferenced
            // below.
            QVERIFY2(g, row.code);
            // Tiers count from 1 and the expected array from 0, hence the shift by one: tier 4 of
            // Minerais is element 3, 800.
            for (int tier = 1; tier <= 6; ++tier)
                QVERIFY2(trade::dockedPrices(tier)[size_t(trade::goodIndex(*g))] == row.tier[tier - 1],
                         qPrintable(QStringLiteral("%1 tier %2").arg(row.code).arg(tier)));
        }
    }

    // The remote viewer's tables: the docked prices above, but for 21 cells.
    void remotePricesAsListed() {
        // Lists just the exceptions; a cell not named here is expected to equal the docked price.
        // Modulos in tier 1, for example, is 225000 remotely against 75000 docked.
        const struct {
            int tier;
            const char* code;
            int32_t price;
        } diferentes[] = {
            {1, "Modulos", 225000},    {1, "Robotica", 68000},     {1, "Software", 750},     {2, "Cientistas", 144000},
            {2, "Oxigenio", 1200},     {2, "Modulos", 255000},     {2, "Geradores", 165000}, {2, "Mobiliario", 2400},
            {2, "Ferramentas", 150},   {3, "Engenheiros", 120000}, {3, "Alimentos", 1800},   {3, "Agua", 2000},
            {3, "Modulos", 275000},    {3, "Geradores", 180000},   {3, "Aerogel", 8000},     {3, "Software", 850},
            {4, "Modulos", 285000},    {4, "Escudos", 122000},     {5, "Modulos", 286000},   {6, "Modulos", 289000},
            {6, "Engenharia", 360000},
        };
        // Counts cells whose expected remote price equals the docked one. It tests the exception
        // list itself, not the remote table.
        int iguais = 0;
        for (const auto& row : kPrices) {
            const size_t g = size_t(trade::goodIndex(*trade::goodByCode(QString::fromLatin1(row.code))));
            for (int tier = 1; tier <= 6; ++tier) {
                int32_t esperado = row.tier[tier - 1];
                for (const auto& d : diferentes)
                    if (d.tier == tier && qstrcmp(d.code, row.code) == 0) esperado = d.price;
                iguais += esperado == row.tier[tier - 1];
                QVERIFY2(trade::remotePrices(tier)[g] == esperado,
                         qPrintable(QStringLiteral("%1 tier %2").arg(row.code).arg(tier)));
            }
        }
        // 32 goods in 6 tiers make 192 cells, less the 21 exceptions. A misspelt code, or an
        // exception that repeats the docked price, would leave more than 171.
        QCOMPARE(iguais, 171);
    }

    // The scale runs backwards: the larger the staple sum, the lower the tier number. The pairs
    // sit on both sides of each boundary, such as 250 in tier 5 and 251 in tier 4, and a sum of 0
    // or less gives tier 0.
    void tierAtEachBoundary_data() {
        QTest::addColumn<qlonglong>("sum");
        QTest::addColumn<int>("tier");
        // The sums are 64-bit so that the last one fits: 163835 is five times 32767, the top of a
        // platform's stock column.
        const std::pair<qlonglong, int> rows[] = {
            {-40, 0},  {0, 0},    {1, 6},    {100, 6},  {101, 5},  {250, 5},   {251, 4},       {375, 4},
            {500, 4},  {501, 3},  {1000, 3}, {1001, 2}, {2500, 2}, {2501, 1},  {32767, 1},
            // a platform grown past what a 16-bit sum holds is the richest, not one with no prices
            {163835, 1},
        };
        for (const auto& [sum, tier] : rows) QTest::addRow("%lld", sum) << sum << tier;
    }
    void tierAtEachBoundary() {
        // The type has to match the column's declared type exactly, or Qt Test aborts the fetch.
        QFETCH(qlonglong, sum);
        QFETCH(int, tier);
        QCOMPARE(trade::priceTier(sum), tier);
    }

    // The two values round at different points. The sale value is rounded whole, while for buying
    // the margin is rounded first and then added to the price, so equal percentages can still give
    // different results.
    void unitValues_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("sale");
        QTest::addColumn<int>("buy");
        // Revistas, tier 1 (5): the sale's 4.5 and the buy margin's 0.5 go to the even neighbour
        QTest::newRow("Revistas TARSA") << "TARSA" << 5 << 4 << 6;
        QTest::newRow("Revistas JUPITER") << "JUPITER" << 5 << 4 << 5;
        // With 30 % added both ways, the sale's 6.5 goes to 6, but the buy margin of 1.5 goes to 2
        // and makes 7.
        QTest::newRow("Revistas PLUTÃO") << "PLUTÃO" << 5 << 6 << 7;
        QTest::newRow("Revistas PIRATA") << "PIRATA" << 5 << 4 << 5;
        // The reverse of the case above: the sale's 19.5 rounds up to 20, while the margin of 4.5
        // rounds down to 4 and gives 19.
        QTest::newRow("Dvds PLUTÃO") << "PLUTÃO" << 15 << 20 << 19;
        QTest::newRow("Engenheiros PIRATA") << "PIRATA" << 116000 << 104400 << 116000;
        QTest::newRow("Engenheiros PLUTÃO") << "PLUTÃO" << 116000 << 150800 << 150800;
        QTest::newRow("Engenheiros TARSA") << "TARSA" << 116000 << 104400 << 139200;
        // Selling takes 20 % off, 359000 - 71800, and buying adds 30 %, 359000 + 107700.
        QTest::newRow("Engenharia tier 5 SATURNO") << "SATURNO" << 359000 << 287200 << 466700;
        QTest::newRow("Engenharia tier 5 PLUTÃO") << "PLUTÃO" << 359000 << 466700 << 466700;
        QTest::newRow("Agua tier 4 NEPTUNO") << "NEPTUNO" << 2500 << 2000 << 3000;
        QTest::newRow("Jogos tier 4 SATURNO") << "SATURNO" << 10 << 8 << 13;
    }
    void unitValues() {
        QFETCH(QString, base);
        QFETCH(int, price);
        QFETCH(int, sale);
        QFETCH(int, buy);
        const trade::Platform* p = trade::platformByKey(base);
        QVERIFY(p);
        // Both values start from the listed price; neither is worked out from the other.
        QCOMPARE(trade::saleValue(price, p->margins), sale);
        QCOMPARE(trade::buyValue(price, p->margins), buy);
    }

    void platformsByNumberAndKey() {
        // The order is the platform number, starting at 1. UTF-16 literals keep the Ã of PLUTÃO
        // intact for the exact key comparison.
        const char16_t* keys[] = {u"TARSA", u"JUPITER", u"SATURNO", u"NEPTUNO", u"PLUTÃO", u"PIRATA"};
        for (int n = 1; n <= 6; ++n) {
            const trade::Platform* p = trade::platformByNumber(n);
            QVERIFY(p);
            QCOMPARE(p->keyText(), QString::fromUtf16(keys[n - 1]));
            QCOMPARE(p->picture, 1459 + n);
            // Number and key must lead to the same entry, checked by address.
            QCOMPARE(trade::platformByKey(p->keyText()), p);
        }
        QVERIFY(!trade::platformByNumber(0) && !trade::platformByNumber(7));
        // the margins go by the row's Base exactly, letter case included
        QVERIFY(!trade::platformByKey(u"plutão") && !trade::platformByKey(u"PLUTAO"));
    }

    // The ship counts are matched exactly and not as ranges: 2 has a picture and 3 has none,
    // although 6 has one again.
    void merchantPictures() {
        const std::pair<int, int> shown[] = {{1, 1466}, {2, 1467}, {6, 1468}, {8, 1469}, {10, 1470}};
        // The expected id is wrapped so that both sides are optionals; a missing picture then
        // fails the comparison instead of being read as a number.
        for (const auto& [ships, id] : shown) QCOMPARE(trade::merchantPicture(ships), std::optional<int>(id));
        for (int ships : {0, 3, 5, 11, -1}) QVERIFY(!trade::merchantPicture(ships));
    }
};

QTEST_MAIN(TestTables)
#include "test_tables.moc"
