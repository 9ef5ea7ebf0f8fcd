/*
 * Reads and moves controls in whole thousandths; a meeting test rereads both positions each time,
 * so nothing is cached here.
 */
#include "navigation/SectorPlace.h"
#include "ui/Control.h"
#include <cmath>

namespace nav {

Place placeOf(const ui::Control& c) {
    return {int(std::lround(c.Left() * 1000.0)), int(std::lround(c.Top() * 1000.0))};
}

void putAt(ui::Control& c, Place p) { c.Move(p.left / 1000.0, p.top / 1000.0); }

// Left -50 and Top 4630 give "-14".
QString cellKey(Place p) { return QString::number(wholeCm(p.left)) + QString::number(wholeCm(p.top)); }

bool meet(const ui::Control& a, const ui::Control& b) { return cellKey(a) == cellKey(b); }

}  // namespace nav
