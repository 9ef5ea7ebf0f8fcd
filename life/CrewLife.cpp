// The crew life's variables' load values, its hover help on the frame's controls, its controls
// over the console, and the all-or-nothing writes of its routines.
#include "life/CrewLife.h"
#include "data/Database.h"
#include "flight/RotasNavegacao.h"
#include "ui/Controls.h"

ORX_REGISTER_FORM_PART(CrewLifeOwner, CrewLife)

CrewLife::CrewLife(RotasNavegacao& form) : CrewLifeOwner(form) {}

void CrewLife::buildOnConsole() {
    RotasNavegacao& f = form();
    for (ui::Image* led : {f.LedCPU, f.LedCPU3}) f.helpOnHover(led, QStringLiteral("Led: Alerta Geral"));
    buildDecontamination();
    buildSystemsPanel();
    buildDeposits();
    buildCheckUpCard();
}

void CrewLife::load() {
    IAOperacional = true;
    SorteioEstudo = StressPaciente = 0;
    SaudePaciente = 0;
    ProfPaciente = QStringLiteral(" ");
    CasoHacker = 0;
    DepositoDSM = 0;
    DepositoEPS = 0;
    SorteioVirus = 0;
    // Made after the frame's controls, the panel's background would lie over them.
    ImageElectro->lower();
}

bool CrewLife::allOrNothing(const std::function<void()>& writes) {
    bool ok = false;
    {
        data::Transaction tx(*ctx().db);
        if (tx.ok()) {
            writes();
            ok = tx.commit();
        }
    }
    if (!ok) {
        RotasNavegacao& f = form();
        for (data::View* v : {&f.SaudeTripulantes, &f.TripulanteMorto, &f.DataCmd, &f.DataGenteSos, &f.DataStkORX,
                              &f.DataStocks, &f.DataNaveStatus}) {
            v->CancelUpdate();
            v->Refresh();
        }
    }
    return ok;
}
