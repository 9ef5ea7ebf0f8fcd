// The conductor and the three portals.
#include "navigation/Navigation.h"

void Navigation::DescobreCondutor() {}
void Navigation::DescobrePortal1() {}
void Navigation::DescobrePortal2() {}
void Navigation::DescobrePortal3() {}
