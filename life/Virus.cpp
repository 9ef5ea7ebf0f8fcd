// An infection aboard: the day's random event brings one of five viruses, and every day
// until the vaccine the virus empties one of the station's stores or strikes a crew member.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "life/Virus.h"
#include "state/GameVariables.h"

#include <iterator>

namespace {

const char* const kSintomas[] = {
    "Refeitorio - combalido",      "Bar - com sintomas estranhos", "Quarto - com febres altas",
    "Ginásio - desmaiado",         "Ponte Comando - a dormir",     "Dispensário - a procura de medicamentos",
    "Bloco Médico - em espera...",
};

const life::Virus* virusOf(const QString& codigo) {
    for (const life::Virus& v : life::kVirus)
        if (codigo == QString::fromUtf8(v.codigo)) return &v;
    return nullptr;
}

}  // namespace

// A second infection replaces the first one's code.
void CrewLife::ContagioVirus() {
    auto& v = ctx().vars;
    v.VirusABordo = 1;
    const int n = ctx().draw(5, 1);
    if (n < 1 || n > int(std::size(life::kVirus))) return;
    v.CodigoVirus = QString::fromUtf8(life::kVirus[n - 1].codigo);
    form().MsgRelatorio->setCaption(QString::fromUtf8(life::kVirus[n - 1].relatorio));
}

void CrewLife::VirusActivo() {
    const life::Virus* virus = virusOf(ctx().vars.CodigoVirus);
    if (!virus) return;
    form().MsgStatus->setCaption(QString::fromUtf8(virus->estado));
    if (virus->reservaORX) {
        allOrNothing([&] {
            data::View& orx = form().DataStkORX;
            orx.Refresh();
            orx.Edit();
            orx.set(virus->reservaORX, 0);
            orx.Update();
        });
        return;
    }
    const int profissao = drawProfession(7);
    SorteioVirus = int16_t(profissao);
    const int sintoma = ctx().draw(7, 1);
    if (!seekProfession(profissao) || isDead()) return;
    allOrNothing([&] {
        editCrew({{"Saude", int(virus->saude)},
                  {"Stress", int(virus->stress)},
                  {"Fadiga", int(virus->fadiga)},
                  {"Area", life::entry(kSintomas, sintoma)},
                  {"StatusB", QStringLiteral("Inactivo[V]")}});
    });
}
