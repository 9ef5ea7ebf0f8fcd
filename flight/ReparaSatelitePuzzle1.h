#pragma once
// The lost satellite's repair: spare components dragged into the board's socket, in the
// right order (type 3, then 2, then 1), bring it back and end the campaign.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include <array>
#include <cstdint>

class ReparaSatelitePuzzle1 : public ui::Form {
public:
    explicit ReparaSatelitePuzzle1(ui::GameContext& ctx);

    // Form variables: they keep their values when the window is closed and opened again.
    int PontosComp3 = 0;
    int PontosComp2 = 0;
    int PontosComp1 = 0;
    int16_t UltimoComponente = 0;
    int16_t PontosReparacao = 0;

    ui::PictureBox* Picture1 = nullptr;
    ui::Image* Resistor = nullptr;
    ui::TextBox* Text2 = nullptr;
    ui::Image *Led2 = nullptr, *Led3 = nullptr, *Led4 = nullptr;
    ui::Image *Led = nullptr, *Image4 = nullptr, *Image5 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    std::array<ui::Line*, 10> Linhas{};  // Line1 to Line8, Line11, Line12
    ui::SSPanel* SSPanel1 = nullptr;
    ui::PictureBox *Componente1 = nullptr, *Componente2 = nullptr, *Componente3 = nullptr;
    ui::PictureBox *Picture3 = nullptr, *Picture4 = nullptr, *Picture5 = nullptr, *Picture6 = nullptr,
                   *Picture7 = nullptr;
    ui::SSPanel* SSPanel2 = nullptr;
    ui::Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    ui::Label *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    ui::PictureBox* Picture2 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::TextBox* Text3 = nullptr;
    ui::SSCommand* SSCommand2 = nullptr;
    ui::SSCommand* SSCommand1 = nullptr;
    data::View DataVerTecnico;

    void SSCommand2_Click();
    void Resistor_DragDrop(ui::Control* source);
    void SSCommand1_Click();
    void SSCommand1_MouseMove();
    void SSPanel1_MouseMove();

    static const QString kMensagemFinal;

protected:
    void build() override;

private:
    ui::PictureBox* piece(ui::PictureBox*& slot, const QString& name, const QString& tag, double left, double top);
};
