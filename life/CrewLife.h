#pragma once
// The crew life's part of the flight screen: the crew's health, life support, viruses and
// contamination, studies, ship modules and the day's random event, mostly run by the clock.
// Its routines and controls that the clock, the economy and the navigation use are those of
// CrewLifeOwner; the rest, and the variables only the crew life uses, are its own; its
// routines live in files by group (life/<Group>.cpp).
#include "flight/CrewLifeOwner.h"
#include <QString>
#include <cstdint>

class CrewLife : public CrewLifeOwner {
public:
    explicit CrewLife(RotasNavegacao& form);

    void load() override;

    void AnimaLedCPU() override;

    // ---- Flight-form variables of the crew life (load values in load()) ---------------------
    bool IAOperacional = false;
    int SorteioEstudo = 0, StressPaciente = 0;
    int16_t SaudePaciente = 0;
    QString ProfPaciente;
    int16_t CasoHacker = 0;
    int DepositoDSM = 0;
    int16_t DepositoEPS = 0;
};
