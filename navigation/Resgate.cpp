// The rescue: the SOS beacon, the ship in distress and the delivery zone.
#include "navigation/Navigation.h"

void Navigation::DescobreObjSOS() {}
void Navigation::DescobreNavSos() {}
void Navigation::DescobreZonaXorx() {}
