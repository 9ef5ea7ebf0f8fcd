#pragma once
// The contact with another commander's ship, opened by the navigation when the two ships
// meet: one of four commanders makes up to four offers, each a drawn batch of one of ten goods
// that they sell to the player or buy from the player. A purchase or a sale ends the talk; a
// fifth contact ends it with a farewell. Each deal moves the money and the goods in one
// transaction.
#include "data/View.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include <cstdint>
#include <optional>
#include <utility>

class DispNaveCmd2 : public ui::Form {
    Q_OBJECT
public:
    explicit DispNaveCmd2(ui::GameContext& c);

    ui::Label* LabelContacto = nullptr;
    ui::Image* ImageFoto = nullptr;
    ui::Image *FotoGustavo = nullptr, *FotoIolanda = nullptr, *FotoGervasio = nullptr, *FotoYasmina = nullptr;
    ui::Image* ImageNave = nullptr;
    ui::Label *LabelNUnid = nullptr, *LabelDispUnid = nullptr, *LabelValUnid = nullptr, *LabelDispValUnid = nullptr,
              *LabelTotais = nullptr, *LabelDispTotal = nullptr;
    ui::SSCommand *BotContactar = nullptr, *BotFimContacto = nullptr, *BotComprar = nullptr, *BotVender = nullptr,
                  *BotFichaCmd = nullptr, *BotVerStk = nullptr;

    data::View DataCmd1;         // Comandante
    data::View DataStkNaveCmd1;  // NaveStocks

    // ---- the form's own variables, set by every load
    QString Apresentacao = QStringLiteral(" ");
    int NumOfertas = 0;
    int16_t ComandanteSorteado = 0;
    QString TipoNegocio, ProdutoNegocio, MensagemNegocio;
    int UnidadesNegocio = 0;
    int ValorUnidade = 0;
    int32_t TotalNegocio = 0;

    // ---- routines; each is part of its deal's transaction and false when a write failed
    bool CompraRecursos();
    // False for a write that failed; a batch the ship lacks sets shortOfGoods_ instead.
    bool VendeRecursos();

    // ---- handlers
    void BotContactar_Click();
    void BotComprar_Click();
    void BotVender_Click();
    void BotFimContacto_Click();
    void BotVerStk_Click();
    void BotFichaCmd_Click();

protected:
    void build() override;
    void Form_Load() override;

private:
    void farewell();
    void endTalk();
    void dealFailed();
    bool storeAboard(std::optional<state::Reserve> reserve, double novo);
    bool shortOfGoods_ = false;
    // The reserve a deal is about to change, set on its variable once the deal is stored.
    std::optional<std::pair<state::Reserve, double>> pendingReserve_;
};
