#pragma once
// The five viruses, in the order of the draw Int(5 * Rnd + 1) that both the infection and the
// vaccine trials make.
#include <cstdint>

namespace life {

struct Virus {
    const char* codigo;
    const char* relatorio;          // the infection's report
    const char* estado;             // the daily status line
    const char* vacina;             // the vaccine's text in the laboratory
    const char* reservaORX;         // the station store it empties; null: it strikes the crew
    int16_t saude, stress, fadiga;  // what a struck member is left with
};

inline constexpr Virus kVirus[] = {
    {"Bho2", "Virus [Bho2] - Esta bactéria contamina os reservatórios de água na ORX",
     "contaminação dos reservatórios de água na ORX",
     "Vacina [Bho2] -  descontaminação de água existente nos reservatórios da ORX", "Agua", 0, 0, 0},
    {"Bvh1", "Virus [Bvh1] - Esta bactéria contamina os reservatórios alimentares na ORX",
     "contaminação dos reservatórios alimentares na ORX",
     "Vacina [Bvh1] -  descontaminação de alimentos existentes nos reservatórios da ORX", "Vitaminas", 0, 0, 0},
    {"Bs1hf", "Virus [Bs1hf] - Esta bactéria afecta a saúde fisica da sua tripulação",
     "Contaminação da tripulação - [virus: Bs1hf]", "Vacina [Bs1hf]restabelecimento de saúde", nullptr, 10, 10, 5},
    {"Bs2hm", "Virus [Bs2hm] - Esta bactéria afecta a saúde mental da sua tripulação",
     "Contaminação da tripulação - [virus: Bs2hm]", "Vacina [Bs2hm] - restabelecimento de saúde mental", nullptr, 55,
     85, 12},
    {"Bs3hmf", "Virus [Bs3hmf] - Esta bactéria debilita drásticamente a saúde tanto mental como fisica",
     "Contaminação da tripulação - [virus: Bs3hmf]",
     "Vacina [Bs3hmf] -  restabelecimento de saúde tanto mental como fisica", nullptr, 5, 100, 0},
};

}  // namespace life
