// Encounters: the hyperspace field, the magnetic field, the capsule and the two kits.
#include "navigation/Navigation.h"

void Navigation::DescobreHP() {}
void Navigation::DescobreCampMag() {}
void Navigation::DescobreCapsula() {}
void Navigation::DescobreEqSobrevive() {}
void Navigation::DescobreMedikit() {}
