#pragma once
// The posting orders of the crew screen's five tabs: who each order accepts and under what
// health, stress and fatigue, the post it writes, and what it answers when it refuses.
#include "state/GameVariables.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace crew {

struct Limites {
    int saude, stress, fadiga;   // accepted when Saude > saude, Stress < stress, Fadiga < fadiga
};

enum class Efeito { Nenhum, Supervisao, Vacinas, Nota };

// One profession an order accepts, in the order they are tried.
struct Aceite {
    const char* profissao;
    Limites limites;
    const char* posto;
    int qi;                                     // -1 leaves QI as it is
    Efeito efeito = Efeito::Nenhum;
    int16_t state::GameVariables::*flag = nullptr;   // the supervision flag raised
    const char* nota = nullptr;                 // the notice after the commit
};

enum class Prefixo { Ordem, Funcao, Missao };
enum class Requisito { Nenhum, Vivo, Laboratorio };

struct OrdemAptidao {
    int lista;                  // 1, 2, 3 or 5
    int indice;
    Requisito requisito;
    const char* falhaRequisito; // the notice when the requisite fails
    Prefixo prefixo;
    bool veredictoProprio;      // the verdicts use the first profession's limits, not 49/74/79
    std::vector<Aceite> aceites;
};

// The order of a list entry; null when the entry gives none.
const OrdemAptidao* ordemAptidao(int lista, int indice);

// "  [ Saude estável ]"... : the refusal's three verdicts on the member's figures.
QString veredictos(double saude, double stress, int fadiga, const Limites& l);
QString prefixoRecusa(Prefixo p);
bool aceita(const Aceite& a, const QString& profissao, double saude, double stress, int fadiga);

// ---- tab 4, the crew's care: no fitness test
struct Escrita {
    const char* area;       // null leaves a field as it is
    const char* statusA;
    const char* statusB;
    const char* nota;
};

enum class Condicao { Nenhuma, Modulo, Sabotador };

struct OrdemCuidado {
    Condicao condicao;
    const char* modulo;     // the Nave key the order needs working
    Escrita cumprida;       // the module working, or no module
    Escrita recusada;       // the module not working, or not the saboteur
    const char* morto;      // the notice for a dead member
    bool aprende;           // the member takes the chosen profession
    bool detem;             // the saboteur's alert is cleared
};

const OrdemCuidado* ordemCuidado(int indice);

}  // namespace crew
