// The commander's day: to treatment when weak, to rest when stressed, otherwise to one of the
// places aboard, two of which teach; death or burn-out ends the game at once.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include <iterator>

namespace {

// The position is the draw number, from 1, and the text itself goes into the crew row's Area.
// IAdoCmd recognises the two teaching places by comparing their whole text, so rewording either
// one here alone would end its gain without any error.
const char* const kAreasComandante[] = {
    "Biblioteca",
    "Supervisão [Ponte] - Navegação",
    "Supervisão [SV1]",
    "Supervisão [SV2]",
    "Supervisão [SV3]",
    "Refeitorio",
    "Sala de Convivio",
    "Ponte Comando",
    "Supervisão [CPU1] - Processador Central",
    "Supervisão [CPU2] - Processador de Navegação",
    "Supervisão [CPU3] - Processador de Comunicação",
    "Supervisão [IA] - Inteligência Artificial",
    "Banheiro - Higiene pessoal",
    "Sala/Ginásio - Exercicio pessoal",
    "Corredores - junto á area 3",
    "Corredores - junto á area 4",
    "Sala de Estudo e aperfeiçoamento Tecnologico",
};
// Taken from the table, so the draw in IAdoCmd covers 1 to 17 and follows when a place is added or
// removed.
constexpr int kLugares = int(std::size(kAreasComandante));

}  // namespace

void CrewLife::IAdoCmd() {
    auto& v = ctx().vars;
    const int n = ctx().draw(kLugares, 1);  // drawn every day, commander or not
    v.SorteioIA = int16_t(n);
    const QString lugar = life::entry(kAreasComandante, n);

    RotasNavegacao& f = form();
    data::View& t = f.SaudeTripulantes;
    t.Index("IndProf");
    t.Seek("=", QStringLiteral("Comandante"));
    if (t.NoMatch()) return;
    const double saude = t.getNumber("Saude");
    const int16_t stress = state::toInt16(t.getNumber("Stress"));

    // Writes to the row the Seek left current, so it must run before the view moves. It opens no
    // transaction itself; its callers wrap it in allOrNothing.
    auto posto = [&](const char* statusA, const char* statusB, const QString& area) {
        t.Edit();
        t.set("StatusA", statusA);
        t.set("StatusB", statusB);
        t.set("Area", area);
        t.Update();
    };

    // The first matching branch wins, so the order matters: health 20 with stress 95 means
    // treatment, not burn-out.
    if (saude > 0 && saude <= 30) {
        allOrNothing([&] { posto("em Missão", "Activo[-]", QStringLiteral("Tratamento [Mod. Medicina]")); });
    } else if (stress > 60 && stress <= 85) {
        allOrNothing([&] { posto("em Missão", "Activo[-]", QStringLiteral("Quartos [Descanso]")); });
    } else if (saude <= 0) {
        allOrNothing([&] {
            t.Edit();
            t.set("StatusA", "Fim de Missão");
            t.set("StatusB", life::kMorto);
            t.set("Saude", 0);
            t.set("Stress", 0);
            t.set("Fadiga", 0);
            t.Update();
        });
        endOfMission(QStringLiteral("Fim de missão o Comandante da tripulação acabou de falecer."));
    } else if (stress >= 90) {
        // Unlike death, burn-out leaves Saude, Stress and Fadiga as they were.
        allOrNothing([&] {
            t.Edit();
            t.set("StatusA", "Fim de Missão");
            t.set("StatusB", "Esgotado");
            t.Update();
        });
        endOfMission(QStringLiteral("Fim de missão o Comandante da tripulação sofreu um esgotamento cerebral."));
    } else {
        const bool biblioteca = lugar == QStringLiteral("Biblioteca");
        const bool estudo = lugar == QStringLiteral("Sala de Estudo e aperfeiçoamento Tecnologico");
        // Declared outside the lambda so that the new value is still there once the transaction
        // has closed.
        int16_t conhecimentos = 0;
        // The posting and what is learnt there share one transaction, so a failed commit leaves
        // neither.
        const bool ok = allOrNothing([&] {
            posto("em Missão", "Activo[+]", lugar);
            // Leaves only the lambda: the posting already made is still committed. Draw 6,
            // "Refeitorio", ends here.
            if (!biblioteca && !estudo) return;
            f.DataCmd.Refresh();
            f.DataCmd.Edit();
            if (biblioteca) {
                conhecimentos = state::toInt16(double(f.DataCmd.getInt("Conhecimentos")) + 1);
                f.DataCmd.set("Conhecimentos", int(conhecimentos));
            } else {
                f.DataCmd.set("Experiencia", f.DataCmd.getInt("Experiencia") + 2);
            }
            f.DataCmd.Update();
        });
        // The variable follows the row only after a successful commit; otherwise it keeps its old
        // value and does not run ahead of the database.
        if (ok && biblioteca) v.ConhecimentosCmd = conhecimentos;
    }
}

// The row is final before the box: the game stops where it stands, nothing else is saved.
void CrewLife::endOfMission(const QString& text) {
    // Callers come here after allOrNothing has returned, so no transaction is open when the
    // program ends. The timers stop before the box opens, so that no further day step runs while
    // it waits for an answer.
    media::playSound(ctx(), 10);  // SomFimContacto
    ctx().timers.stopAll();
    ctx().MsgBox(text, ui::vbOKOnly | ui::vbInformation, QStringLiteral("Informação do CPU[3]"));
    ctx().endProgram();
}
