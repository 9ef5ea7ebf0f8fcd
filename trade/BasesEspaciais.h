#pragma once
// The docked trading screen of a platform. The player opens the platform's market once per
// visit ("Actvidades Comerciais"): that picks the price tier from the platform's five
// staples, grows them, inspects the platform and stores its activity. Then the tabbed lists
// choose a good, the bar a quantity, and "Compra" / "Vender" trade against the ship's cargo
// and the commander's money, each trade in one transaction.
//
//   BasesEspaciais.cpp    window, load, exits, animation, module icons, hover help
//   MarketOpening.cpp     the opening: price tier, inspections, growth, merchant ships
//   MarketLists.cpp       the goods lists, the quantity bar, hold capacity and cargo total
//   BuyAndSell.cpp        buying and selling
#include "data/View.h"
#include "state/GameVariables.h"
#include "trade/TradeTables.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include <array>
#include <cstdint>

class BasesEspaciais : public ui::Form {
    Q_OBJECT
public:
    explicit BasesEspaciais(ui::GameContext& c);

    // ---- background and animation
    ui::Image* ImageBase = nullptr;
    ui::PictureBox* picBase = nullptr;
    ui::PictureBox* PicTab = nullptr;
    ui::PictureClip PictureClip1;
    ui::Timer* TimerAnimaPC = nullptr;

    // ---- lower panel: message line, tabbed lists, the good's picture
    ui::PictureBox* Pic2Base = nullptr;
    ui::TextBox* TextObs = nullptr;
    ui::Label* LabelComercial = nullptr;    // "Actvidades Comerciais", then the chosen good
    ui::SSTab* SSTab1 = nullptr;
    ui::ListBox *ListArea1 = nullptr, *ListArea2 = nullptr, *ListArea3 = nullptr, *ListArea4 = nullptr,
                *ListArea5 = nullptr;
    ui::Image* ImageStocks = nullptr;

    // ---- the platform's data, staff and resources, bound to its Plataformas row
    ui::Label *LabelDadosGerais = nullptr, *LabelIntBase = nullptr, *DispIntBase = nullptr, *LabelActBase = nullptr,
              *DispActBase = nullptr, *LabelDefBase = nullptr, *DispDefBase = nullptr, *LabelMoralBase = nullptr,
              *DispMoralBase = nullptr;
    ui::Label *LabelOperacionais = nullptr, *LabelRobotEng = nullptr, *LabelRobotCientista = nullptr,
              *LabelRobotReparador = nullptr, *LabelAstronautas = nullptr, *LabelNegociantes = nullptr;
    ui::Label *DispEngenheiros = nullptr, *DispCientistas = nullptr, *DispReparadores = nullptr,
              *DispAstronautas = nullptr, *DispNegociantes = nullptr;
    ui::Label *LabelBaseRecursos = nullptr, *LabelAgua = nullptr, *LabelOxigenio = nullptr, *LabelAlimentos = nullptr,
              *LabelEnergia = nullptr, *LabelMinerais = nullptr;
    ui::Label *DispAgua = nullptr, *DispOxigenio = nullptr, *DispAlimentos = nullptr, *DispEnergia = nullptr,
              *DispMinerais = nullptr;
    ui::Label *DispNomePC = nullptr, *DispBaseActiva = nullptr;

    // ---- merchant ships
    ui::SSPanel* PainelPcShips = nullptr;
    ui::Image* ImagePcShips = nullptr;

    // ---- trade panel
    ui::Label *LabelStockDisp = nullptr, *StockDisp = nullptr, *LabelStock2Disp = nullptr, *Stock2Disp = nullptr,
              *LabelValCompra = nullptr, *DispValCompra = nullptr, *LabelValVenda = nullptr, *DispValVenda = nullptr;
    ui::HScrollBar* hsbRed = nullptr;
    ui::Label *txtColor = nullptr, *LabelIncDec = nullptr;
    ui::Image* Image2Stocks = nullptr;

    // ---- buttons, module icons, help labels
    ui::SSCommand *Compra = nullptr, *Vender = nullptr, *VerStkNave = nullptr, *BotCmd = nullptr, *Sair = nullptr;
    ui::Image *Geradores = nullptr, *Escudos = nullptr, *Depositos = nullptr, *Engenharia = nullptr,
              *Robotica = nullptr, *Habitat = nullptr, *FotoGestor = nullptr;
    ui::Label *TextLegenda = nullptr, *TextLegenda2 = nullptr, *TextLegenda3 = nullptr, *TextLegenda4 = nullptr;

    // ---- data controls, open from load to unload
    data::View DataNaveStk;        // NaveStocks
    data::View DataCredCmd;        // Comandante
    data::View DataPlataformas;    // Plataformas

    // ---- the form's own variables, reset by every load
    double AnimaActiva = 0;
    int16_t CelulaAnima = 0;
    int16_t PCInactiva = 0;
    trade::PriceTable CustosPC{};
    qint64 SomaRecursos = 0;       // taken wide: a much-grown platform does not wrap
    int32_t CustoUnitario = 0;
    int32_t ValorVenda = 0;
    int32_t ValorCompra = 0;
    QString ArtigoActual = QStringLiteral(" ");
    int16_t StockPC = 0;
    int16_t Quantidade = 0;
    int32_t TotalVenda = 0;
    int32_t TotalCompra = 0;
    double CapacidadeNave = 0;
    double LimiteCarga = 0;
    double TotalCarga = 0;
    int16_t FaltaStockNave = 0;

    // ---- routines
    void VariaCustos1Pc();
    void VariaCustos2Pc();
    void VariaCustos3Pc();
    void VariaCustos4Pc();
    void VariaCustos5Pc();
    void VariaCustos6Pc();
    void AplicaMargensPc();
    void FiscalTrab();
    bool FiscalRec();   // false when the growth could not be stored
    bool IncRecPc();
    void PcShips();
    void LeUpgrade();
    void QtLimite();
    void CalculaQtTotais();
    bool BuyStk();     // false when the ship's row could not be written
    bool SellStk();

    // ---- handlers
    void LabelComercial_Click();
    void ListArea_Click(int list);     // ListArea1_Click .. ListArea5_Click
    void hsbRed_Change();
    void Compra_Click();
    void Vender_Click();
    void VerStkNave_Click();
    void BotCmd_Click();
    void Sair_Click();
    void moduleIconClick(ui::Image* icon);
    void TimerAnimaPC_Timer();

    // The list of a tab, 1..5.
    ui::ListBox* lista(int n) const;

protected:
    void build() override;
    void Form_Load() override;

private:
    void buildPlatformData();
    void buildLowerPanel();
    void buildTradePanel();
    void buildButtons();
    void buildModuleIcons();
    void buildHelp();
    void bindPlatform();
    // A row's hover: its help into one label (the member, made later), the other three emptied.
    void help(ui::Control* c, ui::Label* const& legenda, const QString& texto);
    void clearHelp(ui::Label* keep = nullptr);
    void moduleIconHover(ui::Image* icon);

    // The platform row of NomePC read afresh; false when there is none.
    bool seekPlatform();
    // The good chosen in the lists, or null before the first choice.
    const trade::Good* chosenGood() const;
    // The market opening's writes and checks, inside its transaction.
    bool openMarket();
    // Puts a tier's column into the price table.
    void loadPrices(int tier);
    // The cargo label: total, "/" and the limit.
    void showCargo();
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
