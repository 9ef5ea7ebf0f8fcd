#pragma once
// What the module checks and the day's events take from the five ship reserves.
#include "state/GameVariables.h"

namespace life {

// Each reserve loses its amount, with no lower bound.
struct Perdas {
    int minerais = 0, vitaminas = 0, energia = 0, agua = 0, oxigenio = 0;
};

void perde(state::GameVariables& v, const Perdas& p);

}  // namespace life
