#pragma once
// The remote market viewer, opened from the bridge: the commander picks one of five platforms
// and views its market without flying there. It sells and buys nothing, but a view counts as
// a visit: the platform grows (by a day's share) and its activity is judged and stored. The
// form stays loaded across views; only "Sair" ends it.
#include "trade/MarketScreen.h"

class PClist : public MarketScreen {
    Q_OBJECT
public:
    explicit PClist(ui::GameContext& c);

    ui::ListBox* ListaPC = nullptr;
    ui::Label* SeleccionaPC = nullptr;  // "Lista Plataformas"
    ui::Label* AlteraCustos = nullptr;  // the price level of the view
    ui::SSPanel* PainelOff = nullptr;   // over the item panel until a good is chosen
    ui::Image* ImageOff = nullptr;      // over the platform's figures while the list is in use

    // ---- handlers
    void ListaPC_Click();
    void LabelComercial_Click();
    void SeleccionaPC_Click();
    void Sair_Click();

protected:
    void build() override;
    void Form_Load() override;

    const trade::PriceTable& prices(int tier) const override { return trade::remotePrices(tier); }
    qint64 growthBase() const override { return 1; }
    void goodChosen(const trade::Good&) override { PainelOff->setVisible(false); }

private:
    // The view's writes and checks, inside its transaction.
    bool view();
};
