#pragma once
// The sale of cosmos findings over the net, opened by the flight screen's "INF" label: a
// finding is drawn from the InfoCosmo table; a sellable one can be offered to drawn buyers
// (one sale per opening) and kept as a ".cos" file in the game folder, which the diary viewer
// lists. The file is three lines in Windows-1252, each ended by CR LF: "[Informação] - do
// Cosmo", an empty line, and the finding's text as stored.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include <cstdint>
#include <optional>

class eCommerce : public ui::Form {
    Q_OBJECT
public:
    explicit eCommerce(ui::GameContext& c);

    ui::SSCommand* BotActivaInf = nullptr;
    ui::Label* LabelTema = nullptr;
    ui::Image* FotoCosmo = nullptr;
    ui::TextBox* TextAssunto = nullptr;
    ui::SSCommand* VendeNetInfo = nullptr;
    ui::SSCommand* BotGuardaInf = nullptr;
    ui::SSPanel* SSPanelComercial = nullptr;
    ui::Label* NickName = nullptr;
    ui::Label* NickProposta = nullptr;
    ui::SSCommand *BotAceitar = nullptr, *BotRegeitar = nullptr, *BotMaisOfertas = nullptr;
    ui::Label* LegendObj = nullptr;
    ui::CommonDialog CommonDialog1;

    data::View DataInfoCosmo;  // InfoCosmo, read only
    data::View DataCmdNet;     // Comandante

    // ---- the form's own variables, reset by every load
    int16_t RefInfo = 0;
    QString TemaInfo;
    QString AssuntoInfo;
    int16_t OfertaSorteada = 0;
    std::optional<int32_t> ValorOferta;  // none until a buyer has made an offer

    // ---- routines
    void VendaInfoNet();
    void ComercioDigital();

    // ---- handlers
    void BotActivaInf_Click();
    void VendeNetInfo_Click();
    void BotMaisOfertas_Click();
    void BotAceitar_Click();
    void BotRegeitar_Click();
    void BotGuardaInf_Click();

    // The file's bytes for a finding's text.
    static QByteArray cosmosFile(const QString& assunto);

protected:
    void build() override;
    void Form_Load() override;

private:
    QPixmap face(const QString& control) const;
    void helpOnHover(ui::Control* c, const QString& text);
};
