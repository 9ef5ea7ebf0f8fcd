#pragma once
// The crew life's part of the flight screen: the crew's health, life support, viruses and
// contamination, studies, ship modules and the day's random event, mostly run by the clock.
// Its routines and controls that the clock, the economy and the navigation use are those of
// CrewLifeOwner; the rest, and the variables only the crew life uses, are its own; its
// routines live in files by group (life/<Group>.cpp).
#include "flight/CrewLifeOwner.h"
#include <QString>
#include <cstdint>
#include <functional>

class CrewLife : public CrewLifeOwner {
public:
    explicit CrewLife(RotasNavegacao& form);

    void buildOnConsole() override;
    void load() override;

    void AnimaLedCPU() override;

    // ---- Ship modules (life/Modulos.cpp) ----------------------------------------------------
    void VerificaNavMods() override;
    void analisaIA() override;
    void TesteModsFulcrais() override;
    void AutoManutencao() override;
    // DataNaveStatus on the module's row (every module row exists).
    void seekModule(const char* key);

    // ---- Breakdowns, supervision and sabotage (life/Avarias.cpp) ----------------------------
    void AvariaNave() override;
    void AreaSupervisao() override;
    void Sabotagens() override;
    // A fitted module loses condition, with no lower bound; false when it is not fitted. The
    // condition it had goes to before.
    bool damageModule(const QString& key, int damage, int64_t* before = nullptr);
    // The first living member of the profession (IndProf order); SaudeTripulantes stands on it.
    bool seekLivingOf(const QString& profession);

    // One routine's writes of a day step, all of them or none: false when any failed, and then
    // the views they went through are read afresh and stand on no pending change.
    bool allOrNothing(const std::function<void()>& writes);

    // ---- Flight-form variables of the crew life (load values in load()) ---------------------
    bool IAOperacional = false;
    int SorteioEstudo = 0, StressPaciente = 0;
    int16_t SaudePaciente = 0;
    QString ProfPaciente;
    int16_t CasoHacker = 0;
    int DepositoDSM = 0;
    int16_t DepositoEPS = 0;
};
