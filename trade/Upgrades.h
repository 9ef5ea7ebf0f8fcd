#pragma once
// The hold's capacity, opened from the repair screen: eight goods of the cargo, in fixed
// quantities, build 100 more units of capacity. The window tests the cargo when it loads and
// after each increase; the increase tests it again, as it stands, before it takes anything.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include <optional>

class Upgrades : public ui::Form {
    Q_OBJECT
public:
    explicit Upgrades(ui::GameContext& c);

    // group captions
    ui::Label *LabelRec = nullptr, *LabelSoft = nullptr, *LabelHard = nullptr, *LabelComp = nullptr;
    // requirement lines and their counts
    ui::Label *LabelMin = nullptr, *LabelE = nullptr, *LabelS = nullptr, *LabelH = nullptr, *LabelMod = nullptr,
              *LabelC = nullptr, *LabelF = nullptr, *LabelA = nullptr;
    ui::Label *DispMin = nullptr, *DispE = nullptr, *DispS = nullptr, *DispH = nullptr, *DispM = nullptr,
              *DispC = nullptr, *DispF = nullptr, *DispA = nullptr;
    ui::Label *DispCap = nullptr, *Info = nullptr, *Info2 = nullptr, *Info3 = nullptr;
    ui::Label* Aumentar = nullptr;  // "Aumentar Capacidade"

    data::View DataUpgrades;  // NaveStocks

    // ---- routines
    void TestaUp();
    // False, with nothing taken, when the cargo no longer holds the recipe or the rows could
    // not be written.
    bool UpgradeON();

    void Aumentar_Click();

protected:
    void build() override;
    void Form_Load() override;

private:
    // What a recipe row holds now: a reserve's live value, any other row's stock; none when
    // the row is missing.
    std::optional<double> aboard(int item);
};
