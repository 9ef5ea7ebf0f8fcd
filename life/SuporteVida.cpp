// Life support: the crew consumes every reserve daily by its size, the life-support index is
// shown on every tick, and after a reserve changes the systems panel colours its counters,
// comes up when one is low and gives the on-board computer's advice. The panel's own controls:
// its background, the index labels, the close button and the footer's "SIS".
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Colors.h"
#include <cmath>

namespace {

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

// The reserves in the panel's order; the advice is that of the last low one.
struct Reserva {
    double state::GameVariables::*nivel;  // null: oxygen, a 16-bit variable
    ui::Label* RotasNavegacao::*nome;
    ui::Label* RotasNavegacao::*contador;
    const char16_t* legenda;
    const char16_t* conselho;
};
const Reserva kReservas[] = {
    {&state::GameVariables::NivelMinerais, &RotasNavegacao::LabelRupturaMineral,
     &RotasNavegacao::LabelDispRupturaMineral, u"Sistema Recolha Minerais", u"Adquira Minerais nos Meteoros."},
    {&state::GameVariables::NivelVitaminas, &RotasNavegacao::LabelRupturaVitamina,
     &RotasNavegacao::LabelDispRupturaVitamina, u"Suporte de Vida[3]", u"Adquira Mantimentos na ORX."},
    {&state::GameVariables::NivelEnergia, &RotasNavegacao::LabelRupturaEnergia,
     &RotasNavegacao::LabelDispRupturaEnergia, u"Paineis Solares", u"Reabasteça a Nave nos Ventos Solares."},
    {&state::GameVariables::NivelAgua, &RotasNavegacao::LabelRupturaAgua, &RotasNavegacao::LabelDispRupturaAgua,
     u"Suporte de Vida[2]", u"Reabasteça-se de Água na ORX !"},
    {nullptr, &RotasNavegacao::LabelRupturaOxigenio, &RotasNavegacao::LabelDispRupturaOxigenio, u"Suporte de Vida[1]",
     u"Reabasteça-se de Oxigénio na ORX !"},
};

double nivelDe(const state::GameVariables& v, const Reserva& r) { return r.nivel ? v.*r.nivel : v.NivelOxigenio; }

}  // namespace

void CrewLife::buildSystemsPanel() {
    RotasNavegacao& f = form();
    QWidget* p = f.PanelAvisoRuptura;
    make(ImageElectro, "ImageElectro", p)->Move(0, 0, 4095, 2535);
    ImageElectro->setStretch(true);
    ImageElectro->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/ImageElectro")));

    for (const Reserva& r : kReservas) f.helpOnHover(f.*r.nome, QString::fromUtf16(r.legenda));

    // beside the date and the ship's cell, which the navigation writes there
    make(SSPanelControleSaude, "SSPanelControleSaude", p)->Move(3180, 1500, 795, 285);
    SSPanelControleSaude->setBackColor(ui::colors::black());
    SSPanelControleSaude->setBevels(1, 0, 1, 1);
    const struct {
        ui::Label*& l;
        const char* nome;
        const char* caption;
        uint32_t cor;
    } indices[] = {
        {LabelSaudeOptima, "LabelSaudeOptima", "Optima", 0xC0FFC0},
        {LabelSaudeMedia, "LabelSaudeMedia", "Média", 0xFFFFFF},
        {LabelSaudeFraca, "LabelSaudeFraca", "Fraca", 0x0000FF},
    };
    for (const auto& i : indices) {
        make(i.l, i.nome, SSPanelControleSaude)->Move(30, 30, 735, 225);
        i.l->setCaption(QString::fromUtf8(i.caption));
        i.l->setForeColor(ui::bgr(i.cor));
        i.l->setAlignment(ui::vbCenter);
        i.l->setVisible(false);
    }

    make(FechaPanelAvisoRuptura, "FechaPanelAvisoRuptura", p)->Move(3735, 1815, 240, 240);
    FechaPanelAvisoRuptura->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/FechaPanelAvisoRuptura")));
    FechaPanelAvisoRuptura->BevelWidth = 1;
    FechaPanelAvisoRuptura->Click = [this] {
        media::playSound(ctx(), 7);  // SomFechaPainel
        form().PanelAvisoRuptura->setVisible(false);
    };
    f.forwardKeys(FechaPanelAvisoRuptura);

    make(LabelActiPainelAvisoRuptura, "LabelActiPainelAvisoRuptura")->Move(cm(2205), cm(8400), cm(285), cm(240));
    LabelActiPainelAvisoRuptura->setCaption(QStringLiteral("SIS"));
    LabelActiPainelAvisoRuptura->setForeColor(ui::bgr(0xC0FFC0));
    LabelActiPainelAvisoRuptura->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    LabelActiPainelAvisoRuptura->Click = [this] {
        media::playSound(ctx(), 140);  // SomAbrePainel
        form().PanelAvisoRuptura->setVisible(true);
    };
    f.helpOnHover(LabelActiPainelAvisoRuptura, QStringLiteral("Dados do Sistema"));
}

// A crew of up to 4 rows consumes 1 of every reserve a day, 5 to 7 rows 2, 8 to 11 rows 3, and
// 12 or more 4: the dead not yet handed over eat into the reserves like the living.
void CrewLife::ConsumoRecDia() {
    auto& v = ctx().vars;
    const int n = form().SaudeTripulantes.RecordCount();
    const int nivel = n <= 4 ? 1 : n <= 7 ? 2 : n <= 11 ? 3 : 4;
    form().LabelConselhoRuptura->setCaption(
        QStringLiteral("Controle os Recursos para um Consumo diário nivel %1").arg(nivel));
    v.NivelEnergia -= nivel;
    v.NivelVitaminas -= nivel;
    v.NivelAgua -= nivel;
    v.NivelOxigenio = state::toInt16(double(v.NivelOxigenio) - nivel);
    v.NivelMinerais -= nivel;
}

void CrewLife::ControleSaude() {
    auto& v = ctx().vars;
    v.TotalSaude = v.NivelVitaminas + v.NivelAgua + double(v.NivelOxigenio);
    v.MediaSaude = state::toInt16(std::floor(100 * (v.TotalSaude / 300)));
    const bool optima = v.TotalSaude > 225;
    const bool media = !optima && v.TotalSaude >= 150;
    LabelSaudeOptima->setVisible(optima);
    LabelSaudeMedia->setVisible(media);
    LabelSaudeFraca->setVisible(!optima && !media);
}

void CrewLife::ActivaPreRuptura() {
    RotasNavegacao& f = form();
    const auto& v = ctx().vars;
    f.MostraValoresNave();
    const Reserva* baixa = nullptr;
    for (const Reserva& r : kReservas) {
        const double nivel = nivelDe(v, r);
        uint32_t cor = 0xC0FFC0;  // light green
        if (nivel <= 25) {
            baixa = &r;
            f.PanelAvisoRuptura->setVisible(true);
            cor = 0x0000FF;  // red
        } else if (nivel <= 50) {
            cor = 0xE0E0E0;  // light grey
        }
        // coloured, a counter stands on the panel's black instead of its design plate, where
        // the light colours and the red would not read
        ui::Label* contador = f.*r.contador;
        contador->setBackColor(ui::colors::black());
        contador->setForeColor(ui::bgr(cor));
    }
    if (baixa) f.LabelConselhoRuptura->setCaption(QString::fromUtf16(baixa->conselho));
}
