/*
 * Holds the fixed data and rules behind the module screen, apart from the controls. A table ties
 * each label of ReparaNave to its database key and its texts, and the screen's click, hover and
 * check handlers walk or index it. The Estado read from the database goes through bandOf, whose
 * band decides the label's colour and which orders are enabled. repairCost prices the same Estado,
 * so its limits have to agree with those of the Damaged band. Nothing here keeps changing state:
 * each function answers from its argument and constant tables.
 */
#include "repair/Modulos.h"

#include "repair/ReparaNave.h"
#include "ui/Colors.h"

namespace repair {

namespace {
using R = ReparaNave;
}

// The click and hover handlers index this array by position, so moving a row changes which module
// an index selects. The size is written out: an extra row does not compile, while a missing one
// would leave an empty row that the loops still visit.
const std::array<ModuleLabel, 22>& moduleLabels()
{
    // Built on the first call and kept until the program ends, so references and pointers to its
    // rows stay valid. The labels are pointers to members, which need no ReparaNave object until a
    // caller applies them with ->*.
    static const std::array<ModuleLabel, 22> m{{
        {&R::LabelIA, "LabelIA", "I A", 735, 2490, 450, "IA", 1403, "IA Seleccionado", "Inteligência Artificial"},
        {&R::LabelCPU1, "LabelCPU1", "CPU1", 690, 2790, 540, "CPU1", 1404, "Processador Seleccionado",
         "Processador Central"},
        {&R::LabelCPU2, "LabelCPU2", "CPU2", 690, 3060, 540, "CPU2", 1405, "Processador Seleccionado",
         "Processador de Navegação"},
        {&R::LabelCPU3, "LabelCPU3", "CPU3", 690, 3360, 540, "CPU3", 1406, "Processador Seleccionado",
         "Processador de Comunicação"},
        {&R::LabelMHP, "LabelMHP", "MHP", 720, 3675, 510, "ModHP", 1411, "Modulo Seleccionado", "Mod. Hiper-Espaço"},
        {&R::LabelMM, "LabelMM", "MM", 705, 3975, 480, "ModMedicina", 1412, "Modulo Seleccionado",
         "Mod.Medicina [Implemento da area existente]"},
        {&R::LabelMN, "LabelMN", "MN", 705, 4275, 480, "ModNatureza", 1413, "Modulo Seleccionado", "Mod. Natureza"},
        {&R::LabelMR, "LabelMR", "MR", 720, 4560, 480, "ModRecriativo", 1414, "Modulo Seleccionado",
         "Mod. Recreativo"},
        {&R::LabelMT, "LabelMT", "MT", 720, 4875, 480, "ModTreino", 1415, "Modulo Seleccionado", "Mod. Treino"},
        {&R::LabelDSM, "LabelDSM", "DSM", 780, 5175, 480, "DSM", 1417, "Componente Seleccionado",
         "Deposito Suplementar de Minerais"},
        {&R::LabelLPE, "LabelLPE", "LPE", 735, 5475, 480, "LPExtractores", 1421, "Modulo Seleccionado",
         "Linha de Produção de Extractores"},
        {&R::LabelSondas, "LabelSondas", "Sondas", 765, 5775, 630, "Sondas", 1422, "Componente Seleccionado",
         "Sondas"},
        {&R::LabelReactores, "LabelReactores", "Reactores", 765, 6075, 870, "Reactores", 1423,
         "Componente Seleccionado", "Reactores"},
        {&R::LabelMisseis, "LabelMisseis", "Lasers", 690, 6390, 630, "Laser", 1424, "Componente Seleccionado",
         "4 Lasers de Alta Precisão"},
        {&R::LabelPS, "LabelPS", "PS", 1380, 2520, 420, "PS", 1407, "Componente Seleccionado", "Paineis Solares"},
        {&R::LabelSV1, "LabelSV1", "SV1", 1380, 2805, 450, "SV1", 1408, "Modulo Seleccionado",
         "Suporte de Vida [1] Depósito de Oxigénio"},
        {&R::LabelSV2, "LabelSV2", "SV2", 1380, 3090, 450, "SV2", 1409, "Modulo Seleccionado",
         "Suporte de Vida [2] Depósito de Água"},
        {&R::LabelSV3, "LabelSV3", "SV3", 1380, 3390, 450, "SV3", 1410, "Modulo Seleccionado",
         "Suporte de Vida [3] Depósito de Alimentos (Vitaminas)"},
        {&R::LabelLab, "LabelLab", "LAB", 1380, 3690, 450, "Laboratorio", 1416, "Modulo Seleccionado",
         "Laboratório [Implemento da area existente]"},
        {&R::LabelES, "LabelES", "EPS", 1380, 4005, 450, "EPS", 1418, "Componente Seleccionado",
         "Energética Provisão Solar - Deposito Suplementar"},
        {&R::LabelSRM, "LabelSRM", "SRM", 1365, 4290, 480, "SRM", 1419, "Componente Seleccionado",
         "Sistema de Recolha de Minerios"},
        {&R::LabelIP, "LabelIP", "IP", 1350, 4590, 420, "IP", 1420, "Componente Seleccionado",
         "Implemento Propulsor"},
    }};
    return m;
}

// The match is exact, case included. The result points into the static table, so the caller must
// not delete it; an unknown key gives nullptr.
const ModuleLabel* moduleByKey(const QString& key)
{
    for (const ModuleLabel& m : moduleLabels())
        if (key == QString::fromUtf8(m.key)) return &m;
    return nullptr;
}

// Upper limits are inclusive: 25 is Inactive, 25.5 and 75 are Damaged, 75.5 is Functional. An
// empty Estado has no band at all, which callers treat as nothing to show.
std::optional<Band> bandOf(const std::optional<double>& estado)
{
    if (!estado) return std::nullopt;
    const double e = *estado;
    if (e > 0 && e <= 25) return Band::Inactive;
    if (e > 25 && e <= 75) return Band::Damaged;
    if (e > 75) return Band::Functional;
    // Zero and negative values end here, and so does NaN, since it fails every comparison above.
    return Band::Absent;
}

// The constants are in blue-green-red order, so 0x0000FF is red and 0x80FFFF a light yellow.
QColor bandColour(Band b)
{
    switch (b) {
    case Band::Inactive: return ui::bgr(0x0000FF);
    case Band::Damaged: return ui::bgr(0x80FFFF);
    case Band::Functional: return ui::bgr(0xC0FFC0);
    case Band::Absent: return ui::bgr(0x808080);
    }
    // Reached only by a value outside the four enumerators; it also gives the function a return on
    // every path.
    return unknownColour();
}

QColor unknownColour() { return ui::bgr(0xC0C0C0); }

RepairCost repairCost(const std::optional<double>& estado)
{
    struct Step {
        double upTo;
        int16_t minerais;
        double euros;
    };
    // Limits must stay ascending, because the first one not below Estado wins. The worse the
    // damage, the higher the price.
    static constexpr Step kSteps[] = {
        {30, 100, 10000}, {35, 90, 9200}, {40, 80, 8000}, {45, 70, 7500}, {50, 60, 6200},
        {55, 50, 5500},   {60, 40, 4800}, {65, 30, 2450}, {70, 20, 1600}, {75, 10, 500},
    };
    // Written as a negated comparison so that NaN is turned away along with 25 and below.
    if (!estado || !(*estado > 25)) return {};
    // Estado 42 passes over 30, 35 and 40 and stops at 45: 70 minerais and 7500 euros. Exactly 40
    // still takes its own step, 80 and 8000.
    for (const Step& s : kSteps)
        if (*estado <= s.upTo) return {s.minerais, s.euros};
    // Above 75 no step matches, and the default cost is returned as for an empty Estado.
    return {};
}

// Turns a TipoID into the repair area's text; a type outside the four gives an empty optional, not
// an empty string.
std::optional<QString> repairArea(const QString& tipoId)
{
    static const std::pair<const char*, const char*> kAreas[] = {
        {"Processadores", "Reparação Processadores"},
        {"IA", "Reprogramação da IA"},
        {"Modulos", "Reparação de Modulos"},
        {"Componentes", "Reparação de Componentes"},
    };
    for (const auto& [tipo, area] : kAreas)
        if (tipoId == QString::fromUtf8(tipo)) return QString::fromUtf8(area);
    return std::nullopt;
}

}  // namespace repair
