// The crew wears down: a day's ageing, hunger and thirst, and the hazards' hits. Each routine
// hurts the first member of a drawn profession; a member already at 0 or below when drawn dies
// instead, through the death step (life/Tripulacao.cpp).
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "state/GameVariables.h"

namespace {

const char* const kTextosFome[] = {
    "Refeitorio - a procura de comida",
    "Bar - a falar de comida",
    "Quarto - com fome...",
    "Dispensário - a procura de comida",
    "Quarto - a espera de comida",
    "Dispensário - a furtar mantimentos",
    "Refeitorio - discutindo por falta de comida",
};
const char* const kTextosSede[] = {
    "Refeitorio - a procura de agua",
    "Bar - a falar de mantimentos",
    "Quarto - desmoralizado e com sede",
    "Dispensário - a procura de garrafas com agua",
    "Quarto - a dormir",
    "Dispensário - a furtar mantimentos",
    "Refeitorio - muito stressado a discutir",
};

}  // namespace

// ---- The day's ageing, hunger and thirst --------------------------------------------------------

void CrewLife::TempoDecSaude() {
    const int p = drawProfession(7);
    ctx().vars.SorteioSaude = p;
    if (!seekProfession(p)) return;
    data::View& t = form().SaudeTripulantes;
    const qint64 saude = t.getInt("Saude");
    allOrNothing([&] {
        if (saude > 0) {
            t.Edit();
            t.set("Saude", saude - 1);  // reaching 0 here is not yet death
            t.Update();
        } else {
            RegistaFalecimento(markDead());
        }
    });
}

// Both draws come before the lookup: the place is drawn whether or not anyone is found.
void CrewLife::FalhaComida() {
    const int p = drawProfession(7);
    ctx().vars.SorteioFalhaComida = p;
    const QString area = life::entry(kTextosFome, ctx().draw(7, 1));
    if (seekProfession(p)) hurt(2, 1, 1, area);
}

void CrewLife::FalhaAgua() {
    const int p = drawProfession(7);
    ctx().vars.SorteioFalhaAgua = p;
    const QString area = life::entry(kTextosSede, ctx().draw(7, 1));
    if (seekProfession(p)) hurt(3, 1, 1, area);
}

// ---- Hazards ----------------------------------------------------------------------------------

void CrewLife::RetiraSaudePC() { hazardHit(7, 2, 3, 1); }    // cosmic dust, the sun
void CrewLife::RetiraSaudeVS() { hazardHit(7, 1, 1, 1); }    // solar wind, the sun
void CrewLife::RetiraSaudeMet() { hazardHit(11, 5, 4, 3); }  // asteroids, the hyperspace field, the sun

void CrewLife::hazardHit(int k, int loss, int stressGain, int fatigueGain) {
    if (seekProfession(drawProfession(k))) hurt(loss, stressGain, fatigueGain, QString());
}

// The member SaudeTripulantes stands on loses health (and takes the area, when one is given), or
// dies when already at 0 or below; stress and fatigue rise either way, unless both are past 100.
void CrewLife::hurt(int loss, int stressGain, int fatigueGain, const QString& area) {
    data::View& t = form().SaudeTripulantes;
    const qint64 saude = t.getInt("Saude"), stress = t.getInt("Stress"), fadiga = t.getInt("Fadiga");
    allOrNothing([&] {
        const bool morre = saude <= 0;
        QString morto;
        if (morre) {
            morto = markDead();  // the area stays as it was
        } else {
            t.Edit();
            t.set("Saude", saude - loss);
            if (!area.isNull()) t.set("Area", area);
            t.Update();
        }
        if (fadiga <= 100 || stress <= 100) {
            t.Edit();
            t.set("Stress", stress + stressGain);
            t.set("Fadiga", fadiga + fatigueGain);
            t.Update();
        }
        if (morre) RegistaFalecimento(morto);
    });
}
