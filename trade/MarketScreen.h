#pragma once
// What the docked trading screen and the remote market viewer share: the platform's figures
// bound to its row, the tabbed goods lists, the quantity bar with its totals, the hold's
// capacity and cargo, the price tiers, the inspections and the growth of a visit, and the
// hover help. Each screen keeps its own platform: a click in one never moves the other.
//
//   MarketScreen.cpp      the shared controls and help, the platform's row
//   MarketOpening.cpp     the price tier, the inspections and the growth
//   MarketLists.cpp       the goods lists, the quantity bar, hold capacity and cargo total
#include "data/View.h"
#include "state/GameVariables.h"
#include "trade/TradeTables.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include <cstdint>

class MarketScreen : public ui::Form {
    Q_OBJECT
public:
    MarketScreen(ui::GameContext& c, const QString& name);

    // ---- background and lower panel: message line, tabbed lists, the good's picture
    ui::Image* ImageBase = nullptr;
    ui::PictureBox* Pic2Base = nullptr;
    ui::TextBox* TextObs = nullptr;
    ui::Label* LabelComercial = nullptr;
    ui::SSTab* SSTab1 = nullptr;
    ui::ListBox *ListArea1 = nullptr, *ListArea2 = nullptr, *ListArea3 = nullptr, *ListArea4 = nullptr,
                *ListArea5 = nullptr;
    ui::Image* ImageStocks = nullptr;

    // ---- the platform's data, staff and resources, bound to its Plataformas row
    ui::Label *LabelDadosGerais = nullptr, *LabelIntBase = nullptr, *DispIntBase = nullptr, *LabelActBase = nullptr,
              *DispActBase = nullptr, *LabelDefBase = nullptr, *DispDefBase = nullptr, *LabelMoralBase = nullptr,
              *DispMoralBase = nullptr;
    ui::Label *LabelRobotEng = nullptr, *LabelRobotCientista = nullptr, *LabelRobotReparador = nullptr,
              *LabelAstronautas = nullptr, *LabelNegociantes = nullptr;
    ui::Label *DispEngenheiros = nullptr, *DispCientistas = nullptr, *DispReparadores = nullptr,
              *DispAstronautas = nullptr, *DispNegociantes = nullptr;
    ui::Label *LabelBaseRecursos = nullptr, *LabelAgua = nullptr, *LabelOxigenio = nullptr, *LabelAlimentos = nullptr,
              *LabelEnergia = nullptr, *LabelMinerais = nullptr;
    ui::Label *DispAgua = nullptr, *DispOxigenio = nullptr, *DispAlimentos = nullptr, *DispEnergia = nullptr,
              *DispMinerais = nullptr;
    ui::Label *DispNomePC = nullptr, *DispBaseActiva = nullptr;
    ui::Image* FotoGestor = nullptr;

    // ---- item panel: stocks, unit values, the quantity bar
    ui::Label *LabelStockDisp = nullptr, *StockDisp = nullptr, *LabelStock2Disp = nullptr, *Stock2Disp = nullptr,
              *LabelValCompra = nullptr, *DispValCompra = nullptr, *LabelValVenda = nullptr, *DispValVenda = nullptr;
    ui::HScrollBar* hsbRed = nullptr;
    ui::Label *txtColor = nullptr, *LabelIncDec = nullptr;
    ui::Image* Image2Stocks = nullptr;

    // ---- exit and help labels
    ui::SSCommand* Sair = nullptr;
    ui::Label *TextLegenda = nullptr, *TextLegenda2 = nullptr, *TextLegenda3 = nullptr, *TextLegenda4 = nullptr;

    // ---- data controls, open from load to unload
    data::View DataNaveStk;      // NaveStocks
    data::View DataPlataformas;  // Plataformas

    // ---- the form's own variables
    int16_t PCInactiva = 0;
    trade::PriceTable CustosPC{};
    qint64 SomaRecursos = 0;  // taken wide: a much-grown platform does not wrap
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

    // ---- routines
    void VariaCustos1Pc();
    void VariaCustos2Pc();
    void VariaCustos3Pc();
    void VariaCustos4Pc();
    void VariaCustos5Pc();
    void VariaCustos6Pc();
    void AplicaMargensPc();
    void FiscalTrab();
    bool FiscalRec();  // false when the growth could not be stored
    bool IncRecPc();
    void LeUpgrade();
    void QtLimite();
    void CalculaQtTotais();

    // ---- handlers
    void ListArea_Click(int list);  // ListArea1_Click .. ListArea5_Click
    void hsbRed_Change();

    // The list of a tab, 1..5.
    ui::ListBox* listBox(int n) const;
    // The Plataformas key of the platform this screen shows.
    const QString& platformKey() const { return platformKey_; }

protected:
    // The pieces both screens are built from, in the order they are laid.
    void buildBackground();
    void buildPlatformData();
    void buildHelp();
    void buildLowerPanel(const QString& marketCaption, int tabInFront);
    void buildItemPanel();
    void buildSair(double left, double top, double width, double height);
    // A group title over the platform's figures.
    ui::Label* makeTitle(ui::Label*& l, const char* name, const QString& text, double left, double width);
    void bindPlatform();
    void openViews();
    // The state every view and visit starts from.
    void resetMarket();

    QPixmap face(const QString& control) const;
    // A control's hover: its help into one label (the member, made later), the other three emptied.
    void help(ui::Control* c, ui::Label* const& caption, const QString& text);
    void clearHelp(ui::Label* keep = nullptr);

    // The platform row of this screen read afresh; false when there is none.
    bool seekPlatform();
    // The good chosen in the lists, or null before the first choice.
    const trade::Good* chosenGood() const;
    // Loads the table of the tier the staples' sum selects; false (nothing loaded) for a sum
    // of 0 or less.
    bool loadPricesForSum();
    // The cargo label: total, "/" and the limit.
    void showCargo();

    // What differs between the screens.
    virtual const trade::PriceTable& prices(int tier) const = 0;
    // What a visit adds to each staple before the ModInst_D deposits' share.
    virtual qint64 growthBase() const = 0;
    // The parts of a good's choice that one screen has and the other lacks.
    virtual void goodChosen(const trade::Good& g) {}
    virtual void goodShown() {}

    QString platformKey_;

    static const QColor kTitleColour, kCaptionColour, kValueColour, kMarketAtRest, kMarketPointed;
};
