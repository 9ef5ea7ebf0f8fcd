#pragma once
// What the flight screen's clock and economy, and the navigation, need of the crew life: the
// routines they call, by their own names, and the controls they touch. The crew life
// (life/CrewLife.h) fills it in; a program built without it gets this class itself, whose
// routines do nothing and whose controls stay null.
#include "flight/FlightOwner.h"

namespace ui {
class Label;
}

class CrewLifeOwner : public FlightOwner {
public:
    using Factory = ui::PartFactory<CrewLifeOwner, RotasNavegacao>;
    using FlightOwner::FlightOwner;

    // ---- Called by the clock, in its order (flight/ContaTempo.cpp) --------------------------
    virtual void VerificaNavMods() {}      // every tick
    virtual void ControVentoSolarPBordo() {}
    virtual void ControleSaude() {}
    virtual void AnimaLedCPU() {}          // tick of TimerAnimaLedCPU
    virtual void analisaIA() {}            // daily
    virtual void Imprevisto() {}
    virtual void VirusActivo() {}
    virtual void AreaContaminada() {}
    virtual void ActivoQI() {}
    virtual void AutoManutencao() {}
    virtual void ConsumoRecDia() {}
    virtual void TratamentoMedico() {}
    virtual void RelatorioMedico() {}
    virtual void FalhaComida() {}
    virtual void FalhaAgua() {}
    virtual void TempoDecSaude() {}
    virtual void NiveisVida() {}
    virtual void AntiStress() {}
    virtual void NivelCultural() {}
    virtual void TesteModsFulcrais() {}
    virtual void IAdoCmd() {}
    virtual void Sabotagens() {}
    virtual void DescontaminaArea() {}
    virtual void EstudoFisiopsicologia() {}
    virtual void EstudoFisioterapia() {}
    virtual void EstudoArqueologia() {}
    virtual void EstudoProfessiologia() {}
    virtual void AreaSupervisao() {}
    virtual void Suplementos() {}
    virtual void analisaExp() {}
    virtual void AvariaNave() {}           // monthly; also the navigation's hazards
    virtual void AumentaQI() {}            // monthly
    virtual void Minicultura() {}
    virtual void SubstituiExpecialistas() {}

    // ---- Called by the navigation -----------------------------------------------------------
    virtual void ActivaPreRuptura() {}
    virtual void RetiraSaudePC() {}
    virtual void RetiraSaudeVS() {}
    virtual void RetiraSaudeMet() {}
    virtual void AtribuiExp() {}

    // ---- Controls the economy touches -------------------------------------------------------
    ui::Label* LabelDescontamina = nullptr;  // "DES" (the sector's finds)
};
