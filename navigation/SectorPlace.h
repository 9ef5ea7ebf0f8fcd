#pragma once
// Places on the sector picture. The flight form measures in centimetres and every place, bound
// and step of the sector has at most three decimals, so the navigation keeps places in whole
// thousandths of a centimetre: a thousand steps of 0.1 cm land exactly where they should, and a
// bound compares exactly. A control keeps its place in centimetres; placeOf() reads it back to
// the nearest thousandth, which is exactly what putAt() (or a Move to three decimals) wrote.
//
// The cell of a place is the whole centimetre of its Left and of its Top, rounded down; its key
// is the two numbers written one after the other ("94" for Left 9.155, Top 4.63). Two controls
// meet when their keys are the same text, whether they are shown or not.
#include <QString>

namespace ui {
class Control;
}

namespace nav {

struct Place {
    int left = 0;  // thousandths of a centimetre from the left of the form's inner area
    int top = 0;   // ... from its top, growing downwards
    bool operator==(const Place&) const = default;
};

// Centimetres (three decimals at most) to thousandths, rounded to the nearest.
constexpr int thousandths(double cm) { return int(cm >= 0 ? cm * 1000.0 + 0.5 : cm * 1000.0 - 0.5); }
constexpr Place at(double leftCm, double topCm) { return {thousandths(leftCm), thousandths(topCm)}; }

// One step of the ship and of the moving objects: 0.1 cm.
constexpr int kStep = 100;

// Whole centimetres, rounded down (towards minus infinity).
constexpr int wholeCm(int thousandthsOfCm) {
    return thousandthsOfCm >= 0 ? thousandthsOfCm / 1000 : -((-thousandthsOfCm + 999) / 1000);
}

Place placeOf(const ui::Control& c);
void putAt(ui::Control& c, Place p);  // one move of both coordinates

QString cellKey(Place p);
inline QString cellKey(const ui::Control& c) { return cellKey(placeOf(c)); }
bool meet(const ui::Control& a, const ui::Control& b);

}  // namespace nav
