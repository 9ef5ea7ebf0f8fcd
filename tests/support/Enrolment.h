#pragma once
// The commander's enrolment on the start menu, as a player fills it in: "DADOS Cmd", the four
// boxes, "Validar" (for the tests that link the start menu).
#include "app/MenuInicial.h"

namespace testing_support {

inline void enrol(MenuInicial& menu) {
    menu.SSCommandVideo->click();
    menu.TextNomeComandante->type(QStringLiteral("Rui Tavares"));
    menu.TextIdade->type(QStringLiteral("41"));
    menu.TextNomeNave->type(QStringLiteral("Aurora"));
    menu.TextCompanhia->type(QStringLiteral("Via-Tarsa"));
    menu.SSCommandSubmeter->click();
}

}  // namespace testing_support
