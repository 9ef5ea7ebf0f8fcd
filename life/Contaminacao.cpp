// Radioactivity aboard: while the crew is contaminated, each day one member of ten
// professions loses health in a contaminated area, and one whose health is gone dies. A
// chemical engineer at decontamination, or a decontamination artefact ("DES"), ends it.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "media/Routines.h"
#include "ui/Controls.h"

namespace {

// The contaminated area of each of the ten professions drawn, in their order.
const char* const kAreasContaminadas[] = {
    "SRM - Area contaminada [Radiactividade]",         "B.Médico - Area contaminada [Radiactividade]",
    "Laboratório - Area contaminada [Radiactividade]", "Quartos - Area contaminada [Radiactividade]",
    "CPU2 - Area contaminada [Radiactividade]",        "CPU1 - Area contaminada [Radiactividade]",
    "P.Comando - Area contaminada [Radiactividade]",   "P.Comando - Area contaminada [Radiactividade]",
    "CPU3 - Area contaminada [Radiactividade]",        "Laboratório - Area contaminada [Radiactividade]",
};

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

}  // namespace

void CrewLife::buildDecontamination() {
    // On the footer, between "ART" and "INF".
    make(LabelDescontamina, QStringLiteral("LabelDescontamina"))->Move(cm(3600), cm(8400), cm(495), cm(240));
    LabelDescontamina->setCaption(QStringLiteral("DES"));
    LabelDescontamina->setForeColor(ui::bgr(0xC0FFC0));
    LabelDescontamina->setFontSpec(QStringLiteral("Arial Narrow"), 8.25);
    LabelDescontamina->setAlignment(ui::vbCenter);
    LabelDescontamina->setEnabled(false);
    LabelDescontamina->Click = [this] { LabelDescontamina_Click(); };
    form().helpOnHover(LabelDescontamina, QStringLiteral("Descontamina area(s) com Radiactividade"));
}

void CrewLife::AreaContaminada() {
    const int n = drawProfession(10);
    if (!seekProfession(n)) return;
    const QString area = life::entry(kAreasContaminadas, n);
    const int64_t saude = form().SaudeTripulantes.getInt("Saude");
    allOrNothing([&] {
        if (isDead()) {
            RegistaFalecimento(markDead());  // a body drawn again stays where it lies
        } else if (saude > 0) {
            // the member does not die of it this day, even at 0 or less
            editCrew({{"Saude", qlonglong(saude - 10)}, {"Area", area}});
        } else {
            RegistaFalecimento(markDead(area));
        }
    });
}

void CrewLife::DescontaminaArea() {
    if (!seekFirst("IndProf", QStringLiteral("Eng. Quimico")) || isDead()) return;
    if (form().SaudeTripulantes.getText("Area") == QStringLiteral("Areas Contaminadas [Descontaminação]"))
        form().TripulacaoContaminada = 0;
}

// One artefact, one use, whether or not the crew is contaminated.
void CrewLife::LabelDescontamina_Click() {
    media::playSound(ctx(), 20);
    form().TripulacaoContaminada = 0;
    LabelDescontamina->setEnabled(false);
}
