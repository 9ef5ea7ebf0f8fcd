// The crew life's variables' load values.
#include "life/CrewLife.h"
#include "flight/RotasNavegacao.h"

ORX_REGISTER_FORM_PART(CrewLifeOwner, CrewLife)

CrewLife::CrewLife(RotasNavegacao& form) : CrewLifeOwner(form) {}

void CrewLife::load() {
    IAOperacional = true;
    SorteioEstudo = StressPaciente = 0;
    SaudePaciente = 0;
    ProfPaciente = QStringLiteral(" ");
    CasoHacker = 0;
    DepositoDSM = 0;
    DepositoEPS = 0;
}
