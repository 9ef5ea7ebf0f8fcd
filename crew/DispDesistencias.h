#pragma once
// The crew's protest when provisions run short: a member of a drawn profession demands more
// money or leaves; the commander pays or lets the member go.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class DispDesistencias : public ui::Form {
    Q_OBJECT
public:
    explicit DispDesistencias(ui::GameContext& ctx);

    // ---- the form's own variables
    int32_t ValorExigido = 0;
    int16_t DecisaoTomada = 0;   // 1 once the commander has paid or rejected

    // ---- handlers
    void BotIniciar_Click();
    void BotPagar_Click();
    void BotRegeitar_Click();
    void BotSair_Click();

    // ---- views
    data::View DataCredCmd;   // Comandante
    data::View DataDesiste;   // Contratados

    // ---- controls
    ui::Label* LabelConvocatoria = nullptr;
    ui::SSCommand* BotIniciar = nullptr;
    ui::Image* FotoVessa = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    ui::Label *LabelDispNome = nullptr, *LabelDispProf = nullptr, *LabelDispValor = nullptr;
    ui::Image* Foto = nullptr;
    ui::Label* LabelInformar = nullptr;
    ui::SSCommand *BotPagar = nullptr, *BotRegeitar = nullptr, *BotSair = nullptr;

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void backToScreen();
};
