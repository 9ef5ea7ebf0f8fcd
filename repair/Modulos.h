#pragma once
// What the repair screen knows of the ship's 22 modules: their labels in the order the check
// walks them, the condition bands that colour them, what a repair costs and which crew post
// can repair each kind of module.
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class ReparaNave;

namespace ui {
class Label;
}

namespace repair {

// One module label of the screen.
struct ModuleLabel {
    ui::Label* ReparaNave::*label;
    const char* name;       // the control's name
    const char* caption;
    double left, top;       // twips
    double width;           // twips; every label is one line high
    const char* key;        // the Nave row
    int picture;            // the perspective bitmap shown on selection
    const char* pointer;    // what LabelPointer says of its kind
    const char* hover;      // the help text
};

// In the order of the check.
const std::array<ModuleLabel, 22>& moduleLabels();
// The label of a Nave key (exact text); null for none.
const ModuleLabel* moduleByKey(const QString& key);

// Condition bands of Estado, tested in this order; an empty Estado is in none.
enum class Band { Inactive, Damaged, Functional, Absent };
std::optional<Band> bandOf(const std::optional<double>& estado);
QColor bandColour(Band b);
// The label's colour before the first check, hover or selection.
QColor unknownColour();

// What the repair of a module in that condition costs.
struct RepairCost {
    int16_t minerais = 0;
    double euros = 0;
};
RepairCost repairCost(const std::optional<double>& estado);

// The crew post whose technician repairs a module of that kind (TipoID); none for a kind the
// game does not know.
std::optional<QString> repairArea(const QString& tipoId);

}  // namespace repair
