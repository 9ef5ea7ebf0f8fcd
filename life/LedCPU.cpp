// The alarm lamp: while a reserve is low the clock hides the steady lamp and this blinks
// the other two in turn.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "state/GameVariables.h"

void CrewLife::AnimaLedCPU() {
    auto& v = ctx().vars;
    const bool primeiro = v.FaseLedCPU == 0;
    form().LedCPU2->setVisible(primeiro);
    form().LedCPU3->setVisible(!primeiro);
    v.FaseLedCPU = primeiro ? 1 : 0;
}
