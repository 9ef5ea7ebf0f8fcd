// Hazards: the cosmic dust, the solar winds, the four asteroids and the black hole.
#include "navigation/Navigation.h"

void Navigation::DescobreBNegro() {}
void Navigation::DescobreAsteroide4() {}
void Navigation::DescobrePoeira1() {}
void Navigation::DescobrePoeira2() {}
void Navigation::DescobreVentoSolar1() {}
void Navigation::DescobreVentoSolar2() {}
void Navigation::DescobreVentoSolar3() {}
void Navigation::DescobreAsteroide1() {}
void Navigation::DescobreAsteroide2() {}
void Navigation::DescobreAsteroide3() {}
