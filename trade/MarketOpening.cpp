// The market opening of a visit: the price tier from the staples before they grow, the hold
// capacity, the staff inspection, the growth and the resource inspection, the merchant
// ships, and the platform's activity; then the margins a chosen good is priced with.
#include "trade/BasesEspaciais.h"
#include "data/Database.h"
#include "media/Pictures.h"
#include "media/Routines.h"

namespace {

constexpr int16_t SomClique = 8;

}  // namespace

void BasesEspaciais::LabelComercial_Click() {
    media::playSound(ctx(), SomClique);
    bool aberto = false;
    {
        data::Transaction tx(*ctx().db);
        aberto = tx.ok() && openMarket() && tx.commit();
    }
    if (!aberto) {
        // nothing of the opening was stored: the market stays closed for another try
        reloadViews();
        CustosPC.fill(0);
        PCInactiva = 0;
        for (ui::Label* l : {DispEngenheiros, DispCientistas, DispReparadores, DispAstronautas, DispNegociantes,
                             DispAgua, DispOxigenio, DispAlimentos, DispEnergia, DispMinerais})
            l->setVisible(false);
        TextObs->setText(QStringLiteral("Área Comercial indisponivel. Tente de novo."));
        return;
    }
    seekPlatform();   // the bound figures show the grown staples and the activity
    SSTab1->setVisible(true);
    ImageStocks->setVisible(true);
    PainelPcShips->setVisible(DataPlataformas.getInt("Negociantes") != 0);
    if (PCInactiva == 1) {
        Compra->setVisible(false);
        DispBaseActiva->setCaption(QStringLiteral("Plataforma Inactiva"));
        TextLegenda2->setCaption(QStringLiteral("Nesta Plataforma só são permitidas compras; por se encontrar com "
                                                "niveis de laboração reduzidos."));
    }
    // once a visit: the label takes no more clicks or hovers, and names the chosen good from
    // now on, in letters that stay readable
    LabelComercial->Click = nullptr;
    LabelComercial->MouseMove = nullptr;
    LabelComercial->setForeColor(ui::rgb(192, 255, 192));
}

// Steps 2 to 8 and 11 of the opening; false when the platform has no row or a write failed.
bool BasesEspaciais::openMarket() {
    if (!seekPlatform()) return false;
    SomaRecursos = 0;
    for (const char* campo : trade::kStaples) SomaRecursos += DataPlataformas.getInt(campo);
    switch (trade::priceTier(SomaRecursos)) {
    case 1: VariaCustos1Pc(); break;
    case 2: VariaCustos2Pc(); break;
    case 3: VariaCustos3Pc(); break;
    case 4: VariaCustos4Pc(); break;
    case 5: VariaCustos5Pc(); break;
    case 6: VariaCustos6Pc(); break;
    default: break;   // no staples at all: the prices stay at zero
    }
    LeUpgrade();
    FiscalTrab();
    if (!FiscalRec()) return false;
    PcShips();
    const int actividade = PCInactiva == 1 ? trade::kInactive : trade::kActive;
    return DataPlataformas.Edit() && DataPlataformas.set("Actividade", actividade) && DataPlataformas.Update();
}

void BasesEspaciais::loadPrices(int tier) { CustosPC = trade::dockedPrices(tier); }
void BasesEspaciais::VariaCustos1Pc() { loadPrices(1); }
void BasesEspaciais::VariaCustos2Pc() { loadPrices(2); }
void BasesEspaciais::VariaCustos3Pc() { loadPrices(3); }
void BasesEspaciais::VariaCustos4Pc() { loadPrices(4); }
void BasesEspaciais::VariaCustos5Pc() { loadPrices(5); }
void BasesEspaciais::VariaCustos6Pc() { loadPrices(6); }

void BasesEspaciais::FiscalTrab() {
    seekPlatform();
    for (ui::Label* l : {DispEngenheiros, DispCientistas, DispReparadores, DispAstronautas, DispNegociantes})
        l->setVisible(true);
    // a field holding no value passes its test
    for (const trade::StaffMinimum& s : trade::kStaffMinimums)
        if (!DataPlataformas.isNull(s.field) && DataPlataformas.getInt(s.field) < s.minimum) PCInactiva = 1;
}

bool BasesEspaciais::FiscalRec() {
    seekPlatform();
    if (!IncRecPc()) return false;
    for (ui::Label* l : {DispAgua, DispOxigenio, DispEnergia, DispAlimentos, DispMinerais}) l->setVisible(true);
    for (const char* campo : trade::kStaples)
        if (DataPlataformas.getInt(campo) < trade::kStapleMinimum) PCInactiva = 1;
    return true;
}

// Each opening adds the day of the month and the installed deposits to every staple. The
// sums are wide; the row keeps them within its columns' range.
bool BasesEspaciais::IncRecPc() {
    const qint64 crescimento = qint64(ctx().vars.DiaJogo) + DataPlataformas.getInt("ModInst_D");
    std::array<qint64, trade::kStaples.size()> novos{};
    for (size_t i = 0; i < trade::kStaples.size(); ++i)
        novos[i] = DataPlataformas.getInt(trade::kStaples[i]) + crescimento;
    bool ok = DataPlataformas.Edit();
    for (size_t i = 0; ok && i < trade::kStaples.size(); ++i) ok = DataPlataformas.set(trade::kStaples[i], novos[i]);
    ok = ok && DataPlataformas.Update();
    if (!ok) DataPlataformas.CancelUpdate();
    return ok;
}

void BasesEspaciais::PcShips() {
    const qint64 navios = DataPlataformas.getInt("Negociantes");
    if (navios == 0) {
        PainelPcShips->setVisible(false);
        return;
    }
    if (const std::optional<int> id = trade::merchantPicture(navios)) ImagePcShips->setPicture(media::picture(*id));
}

void BasesEspaciais::AplicaMargensPc() {
    seekPlatform();
    if (const trade::Platform* p = trade::platformByKey(DataPlataformas.getText("Base"))) {
        ValorVenda = trade::saleValue(CustoUnitario, p->margins);
        ValorCompra = trade::buyValue(CustoUnitario, p->margins);
    }
    DispNomePC->setVisible(true);
    DispBaseActiva->setVisible(true);
}
