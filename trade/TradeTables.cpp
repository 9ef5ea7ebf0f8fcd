/*
 * Holds the fixed trading data and the arithmetic on it, with no state that changes after start-up
 * apart from one table built on first use. A good's position in the goods list is also its column
 * in each price table, so a price is reached by choosing a tier from the staples' sum, taking that
 * tier's table and indexing it with the good's position. The platform's margins then turn that
 * price into what the player receives or pays. Lookups hand out pointers and references into the
 * static arrays, which stay valid for the whole run and which the position calculation depends on.
 */
#include "trade/TradeTables.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace trade {

namespace {

using state::Reserve;

// The order is part of the data: a good's position here selects its row in the price rows below,
// and within a tab it is also the row shown in the list. Moving or inserting a good means moving
// or inserting its price row in the same place. The code and the stock key can differ, as with
// Energia, whose stock row is DECosmica, so one can't stand in for the other.
const std::array<Good, kGoodsCount> kGoods{{
    {0, u"Robots Engenheiros", "Engenheiros", u"Robots Engenheiros", 1304, u"Engenheiros Disponiveis.", 5, {}},
    {0, u"Robots Cientistas", "Cientistas", u"Robots Cientistas", 1305, u"Cientistas Disponiveis.", 5, {}},
    {0, u"Robots Reparadores", "Reparadores", u"Robots Reparadores", 1306, u"Reparadores Disponiveis.", 5, {}},
    {1, u"Agua", "Agua", u"RAgua", 1227, u"Agua Disponivel.", 25, Reserve::Agua},
    {1, u"Oxigenio", "Oxigenio", u"ROxigenio", 1229, u"Oxigénio Disponivel.", 25, Reserve::Oxigenio},
    {1, u"Energia", "Energia", u"DECosmica", 1252, u"Energia Disponivel.", 25, Reserve::Energia},
    {1, u"Alimentos", "Alimentos", u"BVitaminas", 1228, u"Alimentos Disponiveis.", 25, Reserve::Vitaminas},
    {1, u"Minerais", "Minerais", u"BMinerais", 1230, u"Minerais Disponiveis.", 25, Reserve::Minerais},
    {2, u"Software", "Software", u"Software", 1302, u"Software Disponivel.", 250, {}},
    {2, u"Hardware", "Hardware", u"Hardware", 1303, u"Hardware Disponivel.", 15, {}},
    {2, u"Modulos - [Modulos Gerais]", "Modulos", u"Modulos", 1307, u"Modulos Disponiveis.", 1, {}},
    {2, u"Componentes", "Componentes", u"Componentes", 1308, u"Componentes Disponiveis.", 2, {}},
    {2, u"Ferramentas", "Ferramentas", u"Ferramentas", 1309, u"Ferramentas Disponiveis.", 10, {}},
    {2, u"Geradores - [Modulos Expecificos]", "Geradores", u"ModGer", 87, u"Mod/s. Geradores Disponiveis.", 1, {}},
    {2, u"Escudos - [Modulos Expecificos]", "Escudos", u"ModEsc", 89, u"Mod/s. Escudos Disponiveis.", 1, {}},
    {2, u"Depositos - [Modulos Expecificos]", "Depositos", u"ModDep", 90, u"Mod/s. Depositos Disponiveis.", 1, {}},
    {2, u"Engenharia - [Modulos Expecificos]", "Engenharia", u"ModEng", 85, u"Mod/s. Engenharia Disponiveis.", 1, {}},
    {2, u"Robotica - [Modulos Expecificos]", "Robotica", u"ModRob", 86, u"Mod/s. Robotica Disponiveis.", 1, {}},
    {2, u"Habitat - [Modulos Expecificos]", "Habitat", u"ModHab", 88, u"Mod/s. Habitat Disponiveis.", 1, {}},
    {2, u"Aerogel", "Aerogel", u"Aerogel", 91, u"Aerogel Disponivel.", 250, {}},
    {3, u"Livros          ", "Livros", u"Livros", 1234, u"Livros Disponiveis.", 250, {}},
    {3, u"Revistas", "Revistas", u"Revistas", 1233, u"Revistas Disponiveis.", 250, {}},
    {3, u"CDs Audio", "CdsAudio", u"CDs Audio", 1231, u"CDs Audio Disponiveis.", 250, {}},
    {3, u"Eq. Audio", "EqAudio", u"Eq. Audio", 1248, u"Eq. Audio Disponivel.", 10, {}},
    {3, u"Eq. Digital", "EqDigital", u"Eq. Digital", 1299, u"Eq. Digital Disponivel.", 10, {}},
    {3, u"DVDs", "Dvds", u"DVDs", 1300, u"DVDs Disponiveis.", 250, {}},
    {3, u"Jogos", "Jogos", u"Jogos", 1301, u"Jogos Disponiveis.", 150, {}},
    {4, u"Medicamentos", "Medicamentos", u"Medicamentos", 1232, u"Medicamentos Disponiveis.", 100, {}},
    {4, u"Mobiliario", "Mobiliario", u"Mobiliario", 1310, u"Mobiliário Disponivel.", 5, {}},
    {4, u"Peças Decorativas", "Decorativas", u"Decorativas", 1311, u"Peças Decorativas Disponiveis.", 50, {}},
    {4, u"Vestuario", "Vestuario", u"Vestuario", 1312, u"Vestuário Disponivel.", 75, {}},
    {4, u"Cosmeticos", "Cosmeticos", u"Cosmeticos", 1313, u"Cosméticos Disponiveis.", 250, {}},
}};

constexpr std::array<const char16_t*, kTabCount> kTabs{u"Operacionais", u"Recursos", u"Suporte Tecnico", u"Lazer",
                                                        u"Diversos"};

// The margins read as sale, buy, saleAdds. For a price of 1000, TARSA pays the player 900 and
// charges 1200, while PLUTÃO, whose last value is true, pays 1300 and charges 1300.
const std::array<Platform, 6> kPlatforms{{
    {1, u"TARSA", 1460, {0.1, 0.2, false}},
    {2, u"JUPITER", 1461, {0.2, 0.1, false}},
    {3, u"SATURNO", 1462, {0.2, 0.3, false}},
    {4, u"NEPTUNO", 1463, {0.2, 0.2, false}},
    {5, u"PLUTÃO", 1464, {0.3, 0.3, true}},
    {6, u"PIRATA", 1465, {0.1, 0.0, false}},
}};

// Unit prices in euros by tier (1 the cheapest overall .. 6 the dearest), in the goods' order.
// The columns do not rise steadily; every cell holds as it stands.
constexpr std::array<PriceTable, 6> kDockedPrices = [] {
    // Written with one good per row and the six tiers across, which is the transpose of what
    // callers receive. A row left out at the end would compile and give that good a price of 0, so
    // the row count has to be kept equal to the goods list by hand.
    constexpr int32_t rows[kGoodsCount][6] = {
        {116000, 118000, 60000, 125000, 129000, 132000},   // Engenheiros
        {124000, 94000, 150000, 154000, 164000, 166000},   // Cientistas
        {25000, 75000, 95000, 98000, 99000, 100000},       // Reparadores
        {1500, 2000, 1100, 2500, 2700, 3700},              // Agua
        {1100, 4200, 1200, 1800, 2800, 2900},              // Oxigenio
        {150, 200, 500, 600, 700, 900},                    // Energia
        {1400, 1600, 4800, 2800, 3800, 4800},              // Alimentos
        {50, 500, 600, 800, 1000, 1500},                   // Minerais
        {250, 750, 2850, 950, 980, 1980},                  // Software
        {1400, 1600, 1600, 1000, 1900, 2900},              // Hardware
        {75000, 11000, 95000, 85000, 96000, 89000},        // Modulos
        {4200, 4800, 6000, 6300, 6400, 8400},              // Componentes
        {50, 650, 250, 260, 90, 1290},                     // Ferramentas
        {145000, 65000, 80000, 182000, 183000, 186000},    // Geradores
        {120000, 120000, 120000, 72000, 93000, 133000},    // Escudos
        {65000, 65000, 65000, 65400, 66400, 86400},        // Depositos
        {310000, 330000, 350000, 358000, 359000, 260000},  // Engenharia
        {48000, 70000, 80000, 86000, 89000, 99000},        // Robotica
        {35000, 50000, 50000, 51000, 51100, 51200},        // Habitat
        {4200, 6900, 12000, 1900, 8990, 10990},            // Aerogel
        {40, 40, 50, 150, 250, 1250},                      // Livros
        {5, 5, 10, 20, 40, 140},                           // Revistas
        {20, 20, 20, 40, 80, 180},                         // CdsAudio
        {1200, 1400, 1400, 1500, 1600, 2600},              // EqAudio
        {1100, 2100, 2100, 2300, 2800, 3800},              // EqDigital
        {15, 25, 25, 45, 65, 165},                         // Dvds
        {50, 50, 50, 10, 80, 180},                         // Jogos
        {100, 200, 200, 300, 420, 1420},                   // Medicamentos
        {1400, 4400, 2500, 2600, 2800, 3800},              // Mobiliario
        {390, 690, 800, 850, 960, 1960},                   // Decorativas
        {350, 350, 400, 180, 680, 1680},                   // Vestuario
        {110, 110, 150, 250, 370, 1370},                   // Cosmeticos
    };
    // Turns the rows into one table per tier at compile time: rows[3][2], the 1100 of Agua in the
    // third column, becomes t[2][3], which dockedPrices(3) returns.
    std::array<PriceTable, 6> t{};
    for (int g = 0; g < kGoodsCount; ++g)
        for (int tier = 0; tier < 6; ++tier) t[size_t(tier)][size_t(g)] = rows[g][tier];
    return t;
}();

// The cells in which the remote viewer's tables differ from the docked ones.
struct RemoteCell {
    // Counted from 1 as in the public functions; the table builder subtracts 1.
    int tier;
    // A trade code instead of a position, so these cells stay with their good if the goods list is
    // reordered. It must match a code in the goods list exactly, because the builder uses the
    // lookup's result without a null test.
    const char* code;
    int32_t price;
};
// Each entry replaces one docked price: the first raises Modulos at tier 1 from 75000 to 225000.
// The order of entries doesn't matter as long as no tier and code pair is repeated; with a repeat,
// the later one would win.
constexpr RemoteCell kRemoteCells[] = {
    {1, "Modulos", 225000},    {1, "Robotica", 68000},     {1, "Software", 750},     {2, "Cientistas", 144000},
    {2, "Oxigenio", 1200},     {2, "Modulos", 255000},     {2, "Geradores", 165000}, {2, "Mobiliario", 2400},
    {2, "Ferramentas", 150},   {3, "Engenheiros", 120000}, {3, "Alimentos", 1800},   {3, "Agua", 2000},
    {3, "Modulos", 275000},    {3, "Geradores", 180000},   {3, "Aerogel", 8000},     {3, "Software", 850},
    {4, "Modulos", 285000},    {4, "Escudos", 122000},     {5, "Modulos", 286000},   {6, "Modulos", 289000},
    {6, "Engenharia", 360000},
};

}  // namespace

const std::array<Good, kGoodsCount>& goods() { return kGoods; }

// The comparison is case-sensitive. The result points into the goods array itself, so it can be
// dereferenced and passed on to goodIndex.
const Good* goodByCode(QStringView code) {
    for (const Good& g : kGoods)
        if (code == QLatin1StringView(g.code)) return &g;
    return nullptr;
}

// Works by address, so the argument must be a reference to an element of the goods array. A copied
// Good has an address outside it, and the subtraction would then have no meaning.
int goodIndex(const Good& g) { return int(&g - kGoods.data()); }

// A tab outside 0 to 4 throws std::out_of_range; a negative one becomes a huge unsigned index and
// throws as well.
QString tabCaption(int tab) { return QString::fromUtf16(kTabs.at(size_t(tab))); }

// Adds each comparison as 0 or 1. The five tabs give 3, 5, 12, 7 and 5, and an unknown tab gives
// 0.
int goodsInTab(int tab) {
    int n = 0;
    for (const Good& g : kGoods) n += g.tab == tab;
    return n;
}

// The row is counted down only on goods of the wanted tab, because the && skips the decrement for
// the others. For tab 1, row 2, Agua and Oxigenio bring it to 0 and Energia is returned. A
// negative row never meets 0 and ends in the exception.
const Good& goodAt(int tab, int row) {
    for (const Good& g : kGoods)
        if (g.tab == tab && row-- == 0) return g;
    throw std::out_of_range("no such row in the goods lists");
}

// Any key other than the two named ones counts, including one that belongs to no good in the list.
bool countsAsCargo(QStringView stockKey) {
    return stockKey != QLatin1StringView(kCapacityKey) && stockKey != QLatin1StringView(kUncountedKey);
}

const std::array<Platform, 6>& platforms() { return kPlatforms; }

// Searches the number field instead of using it as an index, so 0 or any unknown number gives
// null.
const Platform* platformByNumber(int number) {
    for (const Platform& p : kPlatforms)
        if (p.number == number) return &p;
    return nullptr;
}

const Platform* platformByKey(QStringView base) {
    for (const Platform& p : kPlatforms)
        if (base == QStringView(p.key)) return &p;
    return nullptr;
}

int32_t roundEven(double v) {
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // NaN has to be caught first: it fails both range comparisons below and would reach the
    // integer conversion, which is undefined for it.
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);   // the default rounding: ties to even
    // The range is applied before the conversion, since converting a double outside 32 bits is
    // undefined. Infinities end at the limits; 2.5 gives 2 and 3.5 gives 4.
    return int32_t(r < lo ? lo : r > hi ? hi : r);
}

// The margin is kept as a fraction and the result is rounded once, unlike in buyValue.
int32_t saleValue(int32_t price, const Margins& m) {
    const double margin = double(price) * m.sale;
    return roundEven(m.saleAdds ? price + margin : price - margin);
}

// The margin is rounded by itself before it is added, and this can change the result: a price of
// 15 with a margin of 0.1 gives 1.5, rounded to 2, so 17, whereas rounding the sum 16.5 would give
// 16.
int32_t buyValue(int32_t price, const Margins& m) {
    return roundEven(double(price) + double(roundEven(double(price) * m.buy)));
}

// Each band excludes its lower bound and includes its upper one: 100 is tier 6, 101 is tier 5,
// 2500 is tier 2 and 2501 is tier 1. Callers must handle 0 before asking for a table, as both
// table functions throw on it.
int priceTier(qint64 sum) {
    struct Band { qint64 above, upTo; int tier; };
    constexpr Band bands[] = {{0, 100, 6}, {100, 250, 5}, {250, 500, 4}, {500, 1000, 3}, {1000, 2500, 2}};
    for (const Band& b : bands)
        if (sum > b.above && sum <= b.upTo) return b.tier;
    return sum > 2500 ? 1 : 0;
}

const PriceTable& dockedPrices(int tier) { return kDockedPrices.at(size_t(tier - 1)); }

const PriceTable& remotePrices(int tier) {
    // Built on the first call and kept, so returned references stay valid. It starts as a copy of
    // the docked tables, which means a change to a docked price also reaches the remote viewer
    // unless that cell is overridden.
    static const std::array<PriceTable, 6> tables = [] {
        std::array<PriceTable, 6> t = kDockedPrices;
        for (const RemoteCell& c : kRemoteCells)
            t[size_t(c.tier - 1)][size_t(goodIndex(*goodByCode(QString::fromLatin1(c.code))))] = c.price;
        return t;
    }();
    return tables.at(size_t(tier - 1));
}

// Limits the value to -32768 through 32767 without rounding it, so a fraction passes through
// unchanged.
double withinStockRow(double v) {
    return std::clamp(v, double(std::numeric_limits<int16_t>::min()), double(std::numeric_limits<int16_t>::max()));
}

QString figure(double v) {
    // The magnitude limit keeps the conversion to a 64-bit integer in range. 12.0 is shown as
    // "12", while 12.5 falls through to the next line and becomes "12,5".
    if (v == std::floor(v) && std::abs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<int> merchantPicture(qint64 ships) {
    switch (ships) {
    case 1: return 1466;
    case 2: return 1467;
    case 6: return 1468;
    case 8: return 1469;
    case 10: return 1470;
    default: return std::nullopt;
    }
}

}  // namespace trade
