#pragma once
// The laboratory's research for a vaccine: the scientist takes a while, then tries one vaccine
// after another until the one for the virus aboard turns up, and vaccinating ends the infection.
// The crew screen's investigation order opens it.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

class VacinasDescobertas : public ui::Form {
    Q_OBJECT
public:
    explicit VacinasDescobertas(ui::GameContext& c) : Form(c, screens::VacinasDescobertas) {}

    void produzVacinas();  // one vaccine trial

    // ---- handlers
    void BotPesqVacinas_Click();
    void BotVacinar_Click();

    // ---- controls
    ui::Label* Label1 = nullptr;
    ui::TextBox* TextemPesquisa = nullptr;
    ui::SSCommand* BotPesqVacinas = nullptr;
    ui::SSCommand* BotVacinar = nullptr;
    ui::Label* Labelcomenta = nullptr;
    ui::Timer* TimerProdVacinas = nullptr;

protected:
    void build() override;
};
