#pragma once
// The repair screen: the ship's 22 modules coloured by their condition, the data of the one
// under the mouse, and for the one selected its cost and the order that fits it: repair of a
// damaged module by a posted technician, or clearing a broken or absent one so that the
// station can fit a new unit.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include <optional>

class ReparaNave : public ui::Form {
    Q_OBJECT
public:
    explicit ReparaNave(ui::GameContext& ctx);

    // ---- the form's own variables (reset by every load)
    std::optional<double> EstadoModulo;   // empty until a module is read
    QString ModuloSeleccionado;
    QString TipoSeleccionado;
    int16_t MineraisReparacao = 0;
    double ValorReparacao = 0;
    int16_t FaseOrbita = 0;
    QString AreaReparacao;

    // ---- public routines; the two charges also say whether their row was written
    bool DescontaEnergia();
    bool DescontaEuros();
    void NaveOrb();
    void CalculoMinerais();

    // ---- handlers
    void Modulo_Click(int index);        // index: the label's place in the check order, from 0
    void Modulo_MouseMove(int index);
    void Chekagem_Click();
    void LabelReparaModulo_Click();
    void LabelSubstituiModulo_Click();
    void BotUpgrade_Click();
    void BotDispDados_Click();
    void BotArea3_Click();
    void DesactivaArea4_Click();

    // ---- views
    data::View DataReparaNave;       // Nave: the row the data panel shows
    data::View DataStocksNave;       // NaveStocks
    data::View DataProfissionalON;   // Contratados
    data::View DataDespRepCmd;       // Comandante

    // ---- controls
    ui::Label *LabelIA = nullptr, *LabelCPU1 = nullptr, *LabelCPU2 = nullptr, *LabelCPU3 = nullptr,
              *LabelMHP = nullptr, *LabelMM = nullptr, *LabelMN = nullptr, *LabelMR = nullptr, *LabelMT = nullptr,
              *LabelDSM = nullptr, *LabelLPE = nullptr, *LabelSondas = nullptr, *LabelReactores = nullptr,
              *LabelMisseis = nullptr, *LabelPS = nullptr, *LabelSV1 = nullptr, *LabelSV2 = nullptr,
              *LabelSV3 = nullptr, *LabelLab = nullptr, *LabelES = nullptr, *LabelSRM = nullptr, *LabelIP = nullptr;
    ui::Label *LabelCor1Info = nullptr, *LabelCor2Info = nullptr, *LabelCor3Info = nullptr,
              *LabelCor4Info = nullptr;
    ui::Label *LabelComentario2 = nullptr, *LabelDispNome = nullptr, *LabelText1 = nullptr,
              *LabelDispStatus = nullptr, *LabelText2 = nullptr, *LabelDispNUnid = nullptr, *LabelText3 = nullptr,
              *LabelDispNRequerido = nullptr, *LabelText5 = nullptr, *LabelDispRepMin = nullptr,
              *LabelText6 = nullptr, *LabelDispValRep = nullptr;
    ui::Label *LabelReparaModulo = nullptr, *LabelSubstituiModulo = nullptr, *LabelReparado = nullptr,
              *LabelPointer = nullptr, *LabelAvisos = nullptr;
    ui::Image *ImageModulos = nullptr, *Prespectiva = nullptr, *ImgOrb = nullptr;
    ui::SSCommand *Chekagem = nullptr, *BotArea3 = nullptr, *BotUpgrade = nullptr, *BotDispDados = nullptr,
                  *DesactivaArea4 = nullptr;
    ui::TextBox* InfoTest = nullptr;
    ui::Timer* TimerNaveOrb = nullptr;

    ui::Label* moduleLabel(int index) const;

protected:
    void build() override;
    void Form_Load() override;

private:
    void buildModules();
    void buildDataPanel();
    void buildOrders();
    void buildButtons();
    void wireHelp();

    // Seeks the module's Nave row; the data panel follows it.
    void seekModule(const QString& key);
    // Estado of the row the module view stands on; empty when the column is.
    std::optional<double> estadoOfRow() const;
    // The label takes the colour of its band; an empty Estado leaves it as it is.
    void colourLabel(ui::Label* label, const std::optional<double>& estado);
    // The charges of a repair and the module made sound, in one transaction.
    bool chargeRepair(int64_t mineraisRestantes);
    // The module cleared for a new unit, in one transaction.
    bool clearModule();
    // After a transaction that did not store: the views show the rows as stored.
    void rereadAfterFailure();
    void leaveFor(const QString& screen, int16_t sound);
};
