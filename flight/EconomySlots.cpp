// The economy and mission routines that the clock calls. Each group gets its own file in
// flight/ (salaries and prize, merchants, station trips, service missions); until then each
// does nothing. A routine that gets its own file leaves this one.
#include "flight/RotasNavegacao.h"

void RotasNavegacao::AutoGeraStkORX() {}
void RotasNavegacao::Salarios() {}
void RotasNavegacao::PremioMensal() {}
void RotasNavegacao::Comerciantes() {}
void RotasNavegacao::ViagensDispOrx() {}
void RotasNavegacao::MissaoMista() {}
void RotasNavegacao::MissaoUpShip() {}
void RotasNavegacao::MissaoPCon() {}
