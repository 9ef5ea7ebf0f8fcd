// What a visit to a market runs, on either screen: the price tier from the staples before
// they grow, the staff inspection, the growth and the resource inspection; then the margins
// a chosen good is priced with.
#include "trade/MarketScreen.h"

bool MarketScreen::loadPricesForSum() {
    switch (trade::priceTier(SomaRecursos)) {
    case 1: VariaCustos1Pc(); return true;
    case 2: VariaCustos2Pc(); return true;
    case 3: VariaCustos3Pc(); return true;
    case 4: VariaCustos4Pc(); return true;
    case 5: VariaCustos5Pc(); return true;
    case 6: VariaCustos6Pc(); return true;
    default: return false;
    }
}

void MarketScreen::VariaCustos1Pc() { CustosPC = prices(1); }
void MarketScreen::VariaCustos2Pc() { CustosPC = prices(2); }
void MarketScreen::VariaCustos3Pc() { CustosPC = prices(3); }
void MarketScreen::VariaCustos4Pc() { CustosPC = prices(4); }
void MarketScreen::VariaCustos5Pc() { CustosPC = prices(5); }
void MarketScreen::VariaCustos6Pc() { CustosPC = prices(6); }

void MarketScreen::FiscalTrab() {
    seekPlatform();
    for (ui::Label* l : {DispEngenheiros, DispCientistas, DispReparadores, DispAstronautas, DispNegociantes})
        l->setVisible(true);
    // a field holding no value passes its test
    for (const trade::StaffMinimum& s : trade::kStaffMinimums)
        if (!DataPlataformas.isNull(s.field) && DataPlataformas.getInt(s.field) < s.minimum) PCInactiva = 1;
}

bool MarketScreen::FiscalRec() {
    seekPlatform();
    if (!IncRecPc()) return false;
    for (ui::Label* l : {DispAgua, DispOxigenio, DispEnergia, DispAlimentos, DispMinerais}) l->setVisible(true);
    for (const char* campo : trade::kStaples)
        if (DataPlataformas.getInt(campo) < trade::kStapleMinimum) PCInactiva = 1;
    return true;
}

// Each visit adds the screen's share and the installed deposits to every staple. The sums
// are wide; the row keeps them within its columns' range.
bool MarketScreen::IncRecPc() {
    const qint64 crescimento = growthBase() + DataPlataformas.getInt("ModInst_D");
    std::array<qint64, trade::kStaples.size()> novos{};
    for (size_t i = 0; i < trade::kStaples.size(); ++i)
        novos[i] = DataPlataformas.getInt(trade::kStaples[i]) + crescimento;
    bool ok = DataPlataformas.Edit();
    for (size_t i = 0; ok && i < trade::kStaples.size(); ++i) ok = DataPlataformas.set(trade::kStaples[i], novos[i]);
    ok = ok && DataPlataformas.Update();
    if (!ok) DataPlataformas.CancelUpdate();
    return ok;
}

void MarketScreen::AplicaMargensPc() {
    seekPlatform();
    if (const trade::Platform* p = trade::platformByKey(DataPlataformas.getText("Base"))) {
        ValorVenda = trade::saleValue(CustoUnitario, p->margins);
        ValorCompra = trade::buyValue(CustoUnitario, p->margins);
    }
    DispNomePC->setVisible(true);
    DispBaseActiva->setVisible(true);
}
