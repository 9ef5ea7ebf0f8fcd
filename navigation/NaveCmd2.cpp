// The other commander's ship.
#include "navigation/Navigation.h"

void Navigation::DescobreNavCmd2() {}
