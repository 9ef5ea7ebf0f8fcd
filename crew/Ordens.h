#pragma once
// The posting orders of the crew screen's five tabs: who each order accepts and under what
// health, stress and fatigue, the post it writes, and what it answers when it refuses.
#include "state/GameVariables.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace crew {

struct Limits {
    int health, stress, fatigue;   // accepted when Saude > saude, Stress < stress, Fadiga < fadiga
};

enum class Effect { None, Supervision, Vaccines, Note };

// One profession an order accepts, in the order they are tried.
struct Acceptance {
    const char* profession;
    Limits limits;
    const char* post;
    int iq;                                     // -1 leaves QI as it is
    Effect effect = Effect::None;
    int16_t state::GameVariables::*flag = nullptr;   // the supervision flag raised
    const char* note = nullptr;                 // the notice after the commit
};

enum class Prefix { Order, Function, Mission };
enum class Requirement { None, Alive, Laboratory };

struct FitnessOrder {
    int list;                  // 1, 2, 3 or 5
    int index;
    Requirement requirement;
    const char* requirementFailure; // the notice when the requisite fails
    Prefix prefix;
    bool ownVerdicts;      // the verdicts use the first profession's limits, not 49/74/79
    std::vector<Acceptance> acceptances;
};

// The order of a list entry; null when the entry gives none.
const FitnessOrder* fitnessOrder(int list, int index);

// "  [ Saude estável ]"... : the refusal's three verdicts on the member's figures.
QString verdicts(double health, double stress, int fatigue, const Limits& l);
QString refusalPrefix(Prefix p);
bool accepts(const Acceptance& a, const QString& profession, double health, double stress, int fatigue);

// ---- tab 4, the crew's care: no fitness test
struct Outcome {
    const char* area;       // null leaves a field as it is
    const char* statusA;
    const char* statusB;
    const char* note;
};

enum class Condition { None, Module, Saboteur };

struct CareOrder {
    Condition condition;
    const char* module;     // the Nave key the order needs working
    Outcome done;       // the module working, or no module
    Outcome refused;       // the module not working, or not the saboteur
    const char* dead;      // the notice for a dead member
    bool learns;           // the member takes the chosen profession
    bool arrests;             // the saboteur's alert is cleared
};

const CareOrder* careOrder(int index);

}  // namespace crew
