// The specialists who work for the whole crew, each only while posted to his own study: stress
// lowered, health raised, intelligence raised, the artefact search kept on, and once a month
// the mini-culture's food. A dead specialist works no more, and a body is no patient.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "state/GameVariables.h"

namespace {

struct Especialista {
    const char* profissao;
    const char* posto;
};

constexpr Especialista kFisiopsicologista{"Fisiopsicologista", "Estudo - Fisiopsicologia [redução do Stress]"};
constexpr Especialista kFisioterapeuta{"Fisioterapeuta", "Estudo - Fisioterapia [incremento da Saude]"};
constexpr Especialista kProfessor{"Professor", "Estudo - Professiologia [Aumenta o QI/tripulação]"};
constexpr Especialista kArqueologa{"Arqueologa", "Estudo - Arqueologia [Descoberta de Artefactos]"};
constexpr Especialista kAgronomo{"Eng. Agronomo", "Area de Minicultura [Produção de alimentos]"};

// The first of the specialist's profession aboard, alive and at his study post.
bool atStudy(CrewLife& vida, const Especialista& e) {
    return vida.seekFirst("IndProf", QString::fromUtf8(e.profissao)) && !vida.isDead() &&
           vida.form().SaudeTripulantes.getText("Area") == QString::fromUtf8(e.posto);
}

}  // namespace

void CrewLife::EstudoFisiopsicologia() {
    if (!atStudy(*this, kFisiopsicologista)) return;
    SorteioEstudo = drawProfession(7);
    ProfPaciente = ProfissoesSorteio().value(SorteioEstudo - 1);
    if (!seekProfession(SorteioEstudo) || isDead()) return;
    StressPaciente = int(form().SaudeTripulantes.getInt("Stress") - 2);
    allOrNothing([&] { editCrew({{"Stress", StressPaciente}}); });
}

void CrewLife::EstudoFisioterapia() {
    if (!atStudy(*this, kFisioterapeuta)) return;
    SorteioEstudo = drawProfession(7);
    ProfPaciente = ProfissoesSorteio().value(SorteioEstudo - 1);
    if (!seekProfession(SorteioEstudo) || isDead()) return;
    SaudePaciente = state::toInt16(double(form().SaudeTripulantes.getInt("Saude") + 2));
    allOrNothing([&] { editCrew({{"Saude", int(SaudePaciente)}}); });
}

void CrewLife::EstudoProfessiologia() {
    if (!atStudy(*this, kProfessor)) return;
    if (!seekProfession(drawProfession(7)) || isDead()) return;
    allOrNothing([&] { editCrew({{"QI", qlonglong(form().SaudeTripulantes.getInt("QI") + 1)}}); });
}

// Decided anew every day: a search the flight switched on lasts only to the next day unless
// the archaeologist is at her study.
void CrewLife::EstudoArqueologia() { form().PesquisaArtefactos = atStudy(*this, kArqueologa) ? 1 : 0; }

void CrewLife::Minicultura() {
    if (!atStudy(*this, kAgronomo)) return;
    auto& v = ctx().vars;
    v.NivelVitaminas = v.NivelVitaminas + 50;
    allOrNothing([&] {
        data::View& s = form().DataStocks;
        s.Index("IndStock");
        s.Seek("=", QString::fromUtf8(state::stockKey(state::Reserve::Vitaminas)));
        s.Edit();
        s.set("Stock", v.NivelVitaminas);
        s.Update();
    });
    form().MsgStatus->setCaption(
        QStringLiteral("Eng. Agronomo: A Minicultura deu a sua produção mensal de mais 50 unidades de alimento"));
}
