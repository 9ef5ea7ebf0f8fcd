#pragma once
// What every trading screen agrees on: the 32 goods (their platform field, ship row, picture
// and cargo allowance), the six platforms with their margins, the six price tables of the
// docked market and of the remote viewer and the rule that picks one, the activity minimums
// and the merchant-ship pictures.
#include "state/GameVariables.h"
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace trade {

inline constexpr int kGoodsCount = 32;
inline constexpr int kTabCount = 5;

// One good of the markets, in the order of the tabbed lists.
struct Good {
    int tab;                 // 0 "Operacionais" .. 4 "Diversos"
    const char16_t* listText;
    const char* code;        // CodigosComerciais: the Plataformas field, the price's key
    const char16_t* stockKey;  // its NaveStocks row
    int picture;
    const char16_t* caption;   // availability caption
    int cargoAllowance;      // FolgaCarga
    std::optional<state::Reserve> reserve;  // the life-support goods

    QString codeText() const { return QString::fromLatin1(code); }
    QString stockKeyText() const { return QString::fromUtf16(stockKey); }
};

const std::array<Good, kGoodsCount>& goods();
// The good of a trade code (exact text); null for any other text, the blank of no choice included.
const Good* goodByCode(QStringView code);
int goodIndex(const Good& g);

// The tabs in order, and the rows of one tab.
QString tabCaption(int tab);
int goodsInTab(int tab);
const Good& goodAt(int tab, int row);

// The NaveStocks rows the cargo total leaves out: the hold's capacity and the clothing.
inline constexpr const char* kCapacityKey = "Upgrades";
inline constexpr const char* kUncountedKey = "Vestuario";
bool countsAsCargo(QStringView stockKey);

// A value as a NaveStocks row holds it (16 bits), so that a reserve's variable and its row stay equal.
double withinStockRow(double v);

// A stock or cargo figure: whole numbers plainly, a fraction of a reserve with its decimal comma.
QString figure(double v);

// ---- platforms and margins

struct Margins {
    double sale;         // k1: what the platform keeps off the price when it buys from the player
    double buy;          // k2: what it adds when it sells
    bool saleAdds;       // the platform pays above the price instead
};

struct Platform {
    int16_t number;      // NumPC
    const char16_t* key; // Plataformas.Base
    int picture;         // the trading screen's background
    Margins margins;

    QString keyText() const { return QString::fromUtf16(key); }
};

const std::array<Platform, 6>& platforms();
const Platform* platformByNumber(int number);
// Exact text, letter case included; null when no platform has that Base.
const Platform* platformByKey(QStringView base);

// A decimal amount as a whole number: to the nearest, an exact half to the even neighbour,
// held at the 32-bit range.
int32_t roundEven(double v);
int32_t saleValue(int32_t price, const Margins& m);
int32_t buyValue(int32_t price, const Margins& m);

// ---- prices of the docked market

using PriceTable = std::array<int32_t, kGoodsCount>;

// The tier a sum of the five staples selects: 1 (the richest platforms) .. 6; 0 for a sum of
// 0 or less, which loads no table. The sum is taken wide.
int priceTier(qint64 staplesSum);
// Tier 1..6.
const PriceTable& dockedPrices(int tier);
// The remote viewer's tables: the docked ones but for a few cells, most of them module kits.
const PriceTable& remotePrices(int tier);

// ---- inspections and merchants

// The five staples in the order they are inspected.
inline constexpr std::array<const char*, 5> kStaples{"Agua", "Oxigenio", "Energia", "Alimentos", "Minerais"};
inline constexpr int kStapleMinimum = 50;

struct StaffMinimum {
    const char* field;
    int minimum;
};
inline constexpr std::array<StaffMinimum, 3> kStaffMinimums{{{"Engenheiros", 10}, {"Cientistas", 2}, {"Reparadores", 5}}};

// What a platform's Actividade reads after a market opening.
inline constexpr int kActive = 75;
inline constexpr int kInactive = 50;

// The merchant panel's picture for a count of docked ships: 1, 2, 6, 8 and 10 have one; any
// other count leaves the picture as it was (nullopt). No ships hide the panel instead.
std::optional<int> merchantPicture(qint64 ships);

}  // namespace trade
