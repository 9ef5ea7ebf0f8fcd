#pragma once
// The ship's stocks: the five life-support reserves and the game date along the top, every
// cargo item in five lists on a tabbed panel. A viewer, but for one write: a click on a
// reserve stores that reserve's live value in its row.
#include "data/View.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include <optional>
#include <vector>

class DispDadosGerais : public ui::Form {
    Q_OBJECT
public:
    explicit DispDadosGerais(ui::GameContext& c) : Form(c, screens::DispDadosGerais) {}

    // One item of a list: what it shows, its picture, its status text, its cargo row and,
    // for the reserves, the game variable that the click writes into the row.
    struct Item {
        QString text;
        int picture;
        QString info;
        QString key;
        std::optional<state::Reserve> reserve;
    };
    // The items of ListArea1..ListArea5 (list 1..5), in their order.
    static const std::vector<Item>& items(int list);

    // ---- handlers
    void ListArea_Click(int list);
    void Form_MouseMove();

    // ---- views
    data::View DataDispStkNave;   // NaveStocks

    // ---- controls
    ui::Label *DispEnergia = nullptr, *Disp2Energia = nullptr, *DispMinerais = nullptr, *Disp2Minerais = nullptr,
              *DispOxigenio = nullptr, *Disp2Oxigenio = nullptr, *DispAgua = nullptr, *Disp2Agua = nullptr,
              *DispVitaminas = nullptr, *Disp2Vitaminas = nullptr, *DispData = nullptr, *Disp2Data = nullptr;
    ui::SSTab* SSTabStocks = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    ui::ListBox *ListArea1 = nullptr, *ListArea2 = nullptr, *ListArea3 = nullptr, *ListArea4 = nullptr,
                *ListArea5 = nullptr;
    ui::Label* DispStkGeral = nullptr;
    ui::Image* FotoStocks = nullptr;
    ui::Label* LabelInfo = nullptr;

    ui::ListBox* listBox(int n) const;

protected:
    void build() override;
    void Form_Load() override;

private:
    void buildTop();
    void buildTabs();
    void showReserves();
};
