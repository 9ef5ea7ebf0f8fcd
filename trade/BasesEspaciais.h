#pragma once
// The docked trading screen of a platform. The player opens the platform's market once per
// visit ("Actvidades Comerciais"): that picks the price tier from the platform's five
// staples, grows them, inspects the platform and stores its activity. Then the tabbed lists
// choose a good, the bar a quantity, and "Compra" / "Vender" trade against the ship's cargo
// and the commander's money, each trade in one transaction.
//
//   BasesEspaciais.cpp    window, load, the opening, exits, animation, module icons, hover help
//   BuyAndSell.cpp        buying and selling
// and what it shares with the remote viewer, in MarketScreen.
#include "trade/MarketScreen.h"
#include "ui/Timer.h"
#include <array>

class BasesEspaciais : public MarketScreen {
    Q_OBJECT
public:
    explicit BasesEspaciais(ui::GameContext& c);

    // ---- the platform's animation over the item panel, until a good is chosen
    ui::PictureBox* picBase = nullptr;
    ui::PictureBox* PicTab = nullptr;
    ui::PictureClip PictureClip1;
    ui::Timer* TimerAnimaPC = nullptr;

    ui::Label* LabelOperacionais = nullptr;

    // ---- merchant ships
    ui::SSPanel* PainelPcShips = nullptr;
    ui::Image* ImagePcShips = nullptr;

    // ---- buttons and module icons
    ui::SSCommand *Compra = nullptr, *Vender = nullptr, *VerStkNave = nullptr, *BotCmd = nullptr;
    ui::Image *Geradores = nullptr, *Escudos = nullptr, *Depositos = nullptr, *Engenharia = nullptr,
              *Robotica = nullptr, *Habitat = nullptr;

    data::View DataCredCmd;  // Comandante

    // ---- the form's own variables, reset by every load
    double AnimaActiva = 0;
    int16_t CelulaAnima = 0;
    int16_t FaltaStockNave = 0;

    // ---- routines
    void PcShips();
    bool BuyStk();     // false when the ship's row could not be written
    bool SellStk();

    // ---- handlers
    void LabelComercial_Click();
    void Compra_Click();
    void Vender_Click();
    void VerStkNave_Click();
    void BotCmd_Click();
    void Sair_Click();
    void moduleIconClick(ui::Image* icon);
    void TimerAnimaPC_Timer();

protected:
    void build() override;
    void Form_Load() override;

    const trade::PriceTable& prices(int tier) const override { return trade::dockedPrices(tier); }
    qint64 growthBase() const override { return qint64(ctx().vars.DiaJogo); }
    void goodChosen(const trade::Good& g) override;
    void goodShown() override { PcShips(); }

private:
    void buildButtons();
    void buildModuleIcons();
    void moduleIconHover(ui::Image* icon);

    // The market opening's writes and checks, inside its transaction.
    bool openMarket();
    // The views back on their rows after a write that did not happen.
    void reloadViews();
    void tradeFailed();

    // What a trade may change before its commit, to be put back when the commit fails.
    struct Before {
        std::array<double, 5> reserves;
        double totalCarga;
        int16_t stockPC;
    };
    Before before() const;
    void restore(const Before& b);
};
