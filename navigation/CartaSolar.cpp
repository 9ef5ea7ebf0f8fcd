// The portal chart: the zone a portal leads to, while the mouse rests on it.
#include "navigation/Navigation.h"

void Navigation::CartaSolar() {}
