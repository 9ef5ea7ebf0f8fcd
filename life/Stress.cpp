// The crew's day by its stress: the daily pass sends each member where his stress takes him
// and marks the dead, with what losing the systems engineer or the pilots costs the ship; then
// the three rest posts restore the first member at each.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "state/GameVariables.h"

namespace {

struct Faixa {
    int acima, ate;  // over acima, at most ate
    const char* area;
    const char* statusA;
    const char* statusB;
    bool descansa;  // the fatigue then falls by 2
};

// The bands join without gap or overlap and cover stress from 46 to 80: 70 belongs to the second
// row, 71 to the first. A change to one bound needs the same change in its neighbour.
const Faixa kFaixas[] = {
    {70, 80, "Sala-Repouso/Refeitorio", "Indisponivel", "Esgotado", true},
    {65, 70, "Corredores - conversando", "Activo[-]", "Esgotado", false},
    {60, 65, "Corredores - Junto á area 4", "Activo[-]", "Fatigado", false},
    {55, 60, "Sala de Convivio", "Activo[+]", "Fatigado", true},
    {50, 55, "Corredores - Junto á area 3", "Activo[+]", "Disponivel", false},
    {45, 50, "Ginásio - Exercicio pessoal", "Activo[+]", "Disponivel", false},
};

// Returns a pointer into the static table, or null for stress of 45 or less or above 80; the
// caller then tries its other cases.
const Faixa* faixaDe(int64_t stress) {
    for (const Faixa& f : kFaixas)
        if (stress > f.acima && stress <= f.ate) return &f;
    return nullptr;
}

}  // namespace

// Runs the whole pass inside one allOrNothing, so the crew edits of all rows belong to a single
// unit.
void CrewLife::NiveisVida() {
    allOrNothing([&] { niveisVidaPass(); });
}

// Walks the crew once, giving each row one outcome: death, a stress band, the wash, or a warning
// of exhaustion. The order of the tests matters, as the first that fits wins.
void CrewLife::niveisVidaPass() {
    auto& v = ctx().vars;
    RotasNavegacao& f = form();
    data::View& t = f.SaudeTripulantes;
    // Shared by a dead and an exhausted pilot. It takes 5 energy per call, so two dead pilots cost
    // 10 in one pass, and it starts the drift timer if there is one.
    auto deriva = [&] {
        v.NivelEnergia = v.NivelEnergia - 5;
        if (ui::Timer* doida = f.navigation().TimerMovNavDoida) doida->setEnabled(true);
    };
    t.Refresh();
    const int linhas = t.RecordCount();
    t.MoveFirst();
    // MoveNext sits in the loop header so that the continue after a death still advances to the
    // next row.
    for (int i = 0; i < linhas && t.hasRow(); ++i, t.MoveNext()) {
        const QString nome = t.getText("Nome");
        const QString profissao = t.getText("Profissao");
        const int64_t stress = t.getInt("Stress");
        const int64_t fadiga = t.getInt("Fadiga");
        const int64_t saude = t.getInt("Saude");
        const QString area = t.getText("Area");

        // A row marked dead is dead whatever its health says: it is never sent anywhere.
        if (saude <= 0 || isDead()) {
            const bool engenheiro = profissao == QLatin1String("Eng. Sistemas");
            const bool piloto = profissao == QLatin1String("Piloto") || profissao == QLatin1String("Co-Piloto");
            // Only the engineer and the pilots are moved to the mortuary area and made
            // unavailable; for others the area and StatusA stay as they were. A dead row still in
            // the table comes through here on every pass, so its message and a pilot's energy cost
            // recur.
            if (engenheiro || piloto)
                editCrew({{"Area", QStringLiteral("Camara Mortuaria")},
                          {"StatusA", QStringLiteral("Indisponivel")},
                          {"StatusB", QString::fromUtf8(life::kMorto)},
                          {"Saude", 0},
                          {"Stress", 0},
                          {"Fadiga", 0}});
            else
                editCrew({{"StatusB", QString::fromUtf8(life::kMorto)}, {"Saude", 0}, {"Stress", 0}, {"Fadiga", 0}});
            if (engenheiro) {
                f.PanelAvisoRuptura->setVisible(false);
                f.MsgStatus->setCaption(QStringLiteral("O Eng. Sistemas: ") + nome +
                                        QStringLiteral(" Faleceu - Sistema da Nave sem supervisão. É necessário "
                                                       "entregar o corpo para a ORX proceder aos devidos "
                                                       "procedimentos ! "));
            } else if (piloto) {
                deriva();
                f.MsgStatus->setCaption(QStringLiteral("O Piloto: ") + nome +
                                        QStringLiteral(" Faleceu - Nave descontrolada - situação critica. Deve "
                                                       "entregar o corpo para a ORX efectuar as devidas serimonias."));
            }
            continue;
        }

        // Stress 72 with fatigue 30 sends the member to the rest room and leaves fatigue at 28.
        // The fall has no lower bound here.
        if (const Faixa* faixa = faixaDe(stress)) {
            editCrew({{"Area", QString::fromUtf8(faixa->area)},
                      {"StatusA", QString::fromUtf8(faixa->statusA)},
                      {"StatusB", QString::fromUtf8(faixa->statusB)}});
            if (faixa->descansa) editCrew({{"Fadiga", qlonglong(t.getInt("Fadiga") - 2)}});
        } else if (stress > 40 && fadiga >= 20) {
            // Bands have already taken 46 to 80, so this gets stress of 41 to 45, or above 80,
            // with fatigue of at least 20. Stress 43 becomes 38.
            editCrew({{"Area", QStringLiteral("Banheiro - Higiene pessoal")},
                      {"StatusA", QStringLiteral("Activo[+]")},
                      {"StatusB", QStringLiteral("Disponivel")}});
            editCrew({{"Stress", qlonglong(t.getInt("Stress") - 5)}});
        } else if (area == QLatin1String("Control do CPU1") && stress >= 65) {
            // The earlier branches leave only stress above 80 with fatigue under 20 for this case
            // and the next. Both go by the post held, not the profession, and edit no crew row.
            f.PanelAvisoRuptura->setVisible(false);
            f.MsgStatus->setCaption(QStringLiteral("O Eng. Sistemas: ") + nome +
                                    QStringLiteral(" Está com um esgotamento - Sistema sem supervisão."));
        } else if (area == QStringLiteral("Ponte de Comando [Navegação]") && stress >= 60) {
            deriva();
            f.MsgStatus->setCaption(QStringLiteral("O Piloto: ") + nome +
                                    QStringLiteral(" Está com um esgotamento - Navegação sem supervisão."));
        }
    }
    t.MoveFirst();
}

// The first living member at each post rests: a body there is neither rested nor healed, nor
// does it keep the living behind it from their rest.
void CrewLife::AntiStress() {
    // Each successful seek leaves the view on the member found, and the edits after it act on that
    // row, so a seek and its edits must stay together.
    data::View& t = form().SaudeTripulantes;
    allOrNothing([&] {
        if (seekLivingAt(QStringLiteral("Quartos [Descanso]"))) {
            // Rest in the quarters is gradual: stress 3 becomes 1 and the member stays, while 2 or
            // 1 ends at 0 and he is marked restored, which frees the post for the next.
            const int64_t stress = t.getInt("Stress") - 2;
            editCrew({{"Stress", qlonglong(stress)}});
            if (stress <= 0)
                editCrew({{"Area", QStringLiteral("Quartos - [Tripulante Restabelecido]")}, {"Stress", 0}});
        }
        // Here one visit clears the stress completely, whatever it was.
        if (seekLivingAt(QStringLiteral("A descontrair no [Mod.Natureza]")))
            editCrew({{"Area", QStringLiteral("Mod. Natureza - [Tripulante Restabelecido]")}, {"Stress", 0}});
        // Recreation clears fatigue rather than stress and adds 2 to health, with no upper limit
        // applied here.
        if (seekLivingAt(QStringLiteral("em lazer no [Mod. Recreativo]")))
            editCrew({{"Area", QStringLiteral("Mod. Recreativo - [Tripulante Restabelecido]")},
                      {"Fadiga", 0},
                      {"Saude", qlonglong(t.getInt("Saude") + 2)}});
    });
}
