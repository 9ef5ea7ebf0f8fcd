// The station and the lost satellite.
#include "navigation/Navigation.h"

void Navigation::DescobreORX() {}
void Navigation::DescobreSatelite() {}
