/*
 * Declares the form for the dock, whose controls, handlers and data views all live in one class
 * and share its state. The controls start as null pointers and are grouped by task, and the
 * private build helpers are split along much the same lines. Handlers take a module, shipyard row
 * or resource number, so one method serves a whole family of controls. What the player has chosen
 * or last read is kept in fields, where a later handler can pick it up. The order of the controls
 * within a family matters, because the numbers passed to the handlers count along it.
 */
#pragma once
// The orbital station's dock: building the station's modules with delivered minerals,
// the shipyard, the personnel office (hiring, handing over the dead), resupply and the
// commander's card.
#include "data/View.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include <array>
#include <cstdint>

// The object outlives a visit: the exits test still asks this form whether it is loaded after the
// dock has been unloaded. The initialisers below therefore run once per object and not once per
// visit, so a value that must start fresh each time cannot rely on them.
class ConstrucaoORX : public ui::Form {
    Q_OBJECT
public:
    explicit ConstrucaoORX(ui::GameContext& c);

    // The most rows the crew table holds: the commander and the undelivered dead included.
    static constexpr int LimiteTripulacao = 16;

    // ---- window, dock view, thumbnails and exits
    ui::Image *ImageConstrucao = nullptr, *PainelModular = nullptr, *ImgFundoModORX = nullptr;
    ui::PictureBox* PainelMovOrx = nullptr;
    ui::Image* ImgMovORX = nullptr;
    ui::PictureBox* SaiDocaORX = nullptr;
    // These do not all leave the dock in the same state. The exits test expects BotaoEquipa and
    // BotaoRepara to unload it, as SaiDocaORX does, while BotDispDados opens its window with the
    // dock still shown. The test finds them by these names as strings, so a rename has to reach
    // the table there too.
    ui::SSCommand *BotaoEquipa = nullptr, *BotaoRepara = nullptr, *BotDispDados = nullptr;
    ui::SSCommand *LabelModulos = nullptr, *BotaoCompra = nullptr, *LabelContracta = nullptr,
                  *BotaoContracto = nullptr, *BotCmd = nullptr;
    ui::Label *LabelDocaInfo = nullptr, *LabelModulosB = nullptr;
    ui::Timer* TimerEfeitoMovORX = nullptr;
    // Eleven thumbnails in the same module order as the numbered labels that follow and the
    // LabelConstroi group. Module 4, for instance, is ImageDocaRecicla, Label4Recicla and
    // LabelConstroiRecicla. A new module has to be added to all three groups, and the 1..11 range
    // of the handlers grows with it.
    ui::Image *ImageDocaExp = nullptr, *ImageDocaGE = nullptr, *ImageDocaLab = nullptr, *ImageDocaRecicla = nullptr,
              *ImageDocaHabitat = nullptr, *ImageDocaMed = nullptr, *ImageDocaPT = nullptr, *ImageDocaSG = nullptr,
              *ImageDocaRob = nullptr, *ImageDocaPS = nullptr, *ImageDocaSA = nullptr;
    ui::Label *Label1Exp = nullptr, *Label2GE = nullptr, *Label3Laboratorio = nullptr, *Label4Recicla = nullptr,
              *Label5Hahitat = nullptr, *Label6Med = nullptr, *Label7PT = nullptr, *Label8SG = nullptr,
              *Label9Rob = nullptr, *Label10PS = nullptr, *Label11SA = nullptr;

    // ---- construction
    ui::Label *LabelConstroiExp = nullptr, *LabelConstroiGE = nullptr, *LabelConstroiLab = nullptr,
              *LabelConstroiRecicla = nullptr, *LabelConstroiHab = nullptr, *LabelConstroiMed = nullptr,
              *LabelConstroiPT = nullptr, *LabelConstroiSG = nullptr, *LabelConstroiRob = nullptr,
              *LabelConstroiPS = nullptr, *LabelConstroiSA = nullptr;
    ui::SSPanel* SSPanelConstroiMod = nullptr;
    ui::Label *LabelModORXDisp1 = nullptr, *LabelModORXDisp2 = nullptr, *LabelModORXDisp3 = nullptr,
              *LabelModORXDisp4 = nullptr, *LabelModORXDisp5 = nullptr, *LabelModORXDisp6 = nullptr;
    ui::Label *LabelDispNomeMod = nullptr, *LabelEmConstrucao = nullptr, *LabelDispPartMod = nullptr,
              *LabelDispPartEx = nullptr, *LabelDispMinTot = nullptr, *LabelDispMinStk = nullptr,
              *LabelDispMnav = nullptr, *LabelTranferMin = nullptr, *LabelMensagens = nullptr;
    ui::HScrollBar* hsbRed = nullptr;
    ui::SSCommand *BotConfirma = nullptr, *FechaIConstroiMod = nullptr;
    ui::Image* ImageDispFoto = nullptr;
    ui::TextBox* TextDispDescreve = nullptr;

    // ---- shipyard
    ui::SSPanel* SSPanelCompra = nullptr;
    ui::Label *LabelModHP = nullptr, *LabelModMedicina = nullptr, *LabelModNatureza = nullptr,
              *LabelModRecriativo = nullptr, *LabelModTreino = nullptr, *LabelLab = nullptr, *LabelCPU = nullptr,
              *LabelCPU2 = nullptr, *LabelCPU3 = nullptr, *LabelSV = nullptr, *LabelSV2 = nullptr, *LabelSV3 = nullptr,
              *LabelDSM = nullptr, *LabelEPS = nullptr, *LabelIA = nullptr, *LabelLPE = nullptr, *LabelSRM = nullptr,
              *LabelReactores = nullptr, *LabelPS = nullptr, *LabelSondas = nullptr, *LabelMisseis = nullptr,
              *LabelIP = nullptr;
    // Twenty-two buttons in the order of the twenty-two labels above, as many as BotCompra_Click
    // has rows. Label, button and row number have to stay in step when an item is added or moved.
    ui::SSCommand *BotCompraModHP = nullptr, *BotCompraModMedicina = nullptr, *BotCompraModNatureza = nullptr,
                  *BotCompraModRecriativo = nullptr, *BotCompraModTreino = nullptr, *BotCompraLab = nullptr,
                  *BotCompraCPU1 = nullptr, *BotCompraCPU2 = nullptr, *BotCompraCPU3 = nullptr,
                  *BotCompraSV1 = nullptr, *BotCompraSV2 = nullptr, *BotCompraSV3 = nullptr, *BotCompraDSM = nullptr,
                  *BotCompraEPS = nullptr, *BotCompraIA = nullptr, *BotCompraLPE = nullptr, *BotCompraSRM = nullptr,
                  *BotCompraReactores = nullptr, *BotCompraPS = nullptr, *BotCompraSondas = nullptr,
                  *BotCompraMisseis = nullptr, *BotCompraIP = nullptr;
    // Empty until it is filled, unlike the null pointers around it, so indexes 0 to 3 are valid
    // only after that.
    std::vector<ui::Label*> LabelPriori;   // 0 "Prioridades:", 1 "Alta", 2 "Média", 3 "Baixa"
    ui::TextBox* TextInfoCompra = nullptr;
    ui::Image* ImgDispMN = nullptr;
    ui::SSCommand* BotFechaCompras = nullptr;

    // ---- personnel office
    ui::Label *LabelProfissao = nullptr, *LabelDisponivel = nullptr, *LabelValor = nullptr, *LabelEuro2 = nullptr,
              *ApresentArea = nullptr, *LabelTextSaude = nullptr, *LabelMostraSaude = nullptr,
              *LabelTextStress = nullptr, *LabelMostraStress = nullptr, *LabelTextFadiga = nullptr,
              *LabelMostraFadiga = nullptr, *LabelTripLotada = nullptr;
    ui::Image* ImageFoto = nullptr;
    ui::ListBox* ListNomes = nullptr;

    // ---- resupply
    ui::SSPanel* SSPanelReabastece = nullptr;
    ui::Label *LabelOrxStocks = nullptr, *LabelMsgEntradaReabastece = nullptr, *LabelStkORXMsg = nullptr;
    ui::Label *LabelOxigenio = nullptr, *LabelAgua = nullptr, *LabelVitaminas = nullptr;
    ui::Label *DispOxig = nullptr, *DispAgua = nullptr, *DispAlim = nullptr;
    ui::Label *LabelTransferOxigenio = nullptr, *LabelTransferAgua = nullptr, *LabelTransferVitaminas = nullptr;
    // Each resupply group lists oxygen, water and food in that order, matching resource numbers 0,
    // 1 and 2; the third control of each group belongs to food, whether it is called Vitaminas or
    // Alim.
    ui::SSCommand *BotDescOxigenio = nullptr, *BotDescAgua = nullptr, *BotDescVitaminas = nullptr;
    ui::SSCommand *BotConfOxigenio = nullptr, *BotConfAgua = nullptr, *BotConfVitaminas = nullptr;
    ui::SSCommand* BotFechaReabastece = nullptr;

    // ---- commander card
    ui::Label *LabelFichaText = nullptr, *LabelNomeText = nullptr, *LabelNome = nullptr, *LabelIdadeText = nullptr,
              *LabelIdade = nullptr, *LabelNaveText = nullptr, *LabelNave = nullptr, *LabelCompanhiaText = nullptr,
              *LabelCompanhia = nullptr, *LabelExpText = nullptr, *LabelExp = nullptr, *LabelCulturaText = nullptr,
              *LabelCultura = nullptr, *LabelVerbaText = nullptr, *LabelEuro1 = nullptr, *LabelVerba = nullptr,
              *LabelTripText = nullptr, *LabelTotTripulantes = nullptr;

    // ---- data controls, open from load to unload
    data::View DataConstroiORX, DataStkMinNav, DataCompNave, DataDisponiveis, DataContratados, DataReabastece,
        DataComando;

    // ---- the form's own variables
    int16_t FaseAnimaDoca = 0;
    // Sixteen bits wide, so it holds at most 32767, while the transfer amount and remainder beside
    // it are doubles. Assigning a double here drops the fraction.
    int16_t StockMineraisNave = 0;
    double QtTransferencia = 0;
    double RestoMineraisNave = 0;
    double QtMinStkLido = 0, QtMinTotLido = 0;   // the module row last read
    QString NomeSeleccionado;
    // The amount chosen for each resource (oxygen, water, food).
    std::array<double, 3> QtReabastecimento{};

    // ---- public routines
    void EfeitoMovORX();
    void DispMConstruidos();
    void Descarga();
    void MensagemPremio();
    void EntregaCorpoORX();
    void CopiaGravaDisponiveis();
    void InactivaDispValores();
    void InactivaDispCmd();

    // ---- handlers (the controls' events call these)
    void SaiDocaORX_Click();
    // The handlers are ordinary public methods and not Qt slots, so Qt will not connect them by
    // name; each needs an explicit connection. Being public, they can also be called directly
    // without a click.
    void BotaoRepara_Click();
    void BotaoEquipa_Click();
    void BotDispDados_Click();
    void LabelModulos_Click();
    // The number is the module's place in the control groups, counted from 1, so a zero-based
    // array or loop needs an offset of one.
    void ListaModulo_Click(int number);        // the list label of module 1..11
    void ListaModulo_MouseMove(int number);
    void Miniatura_Click(int number);          // the thumbnail of module 1..11
    void Miniatura_MouseMove(int number);
    void Marcador_MouseMove(int number);
    void ImageConstrucao_MouseMove();
    void BotConfirma_Click();
    void FechaIConstroiMod_Click();
    void BotaoCompra_Click();
    void BotCompra_Click(int item);            // row 1..22 of the shipyard
    void BotFechaCompras_Click();
    void LabelContracta_Click();
    void ListNomes_Click();
    void BotaoContracto_Click();
    void ImageDocaRecicla_Click();
    // The same number fits QtReabastecimento, which has three elements. Its operator[] does no
    // range check, so a value outside 0..2 must not reach it.
    void BotDesc_Click(int resource);          // 0 oxygen, 1 water, 2 food
    void BotConf_Click(int resource);
    void BotFechaReabastece_Click();
    void BotCmd_Click();

protected:
    void build() override;
    void Form_Load() override;

private:
    void buildDock();
    void buildConstruction();
    void buildConstructionPanel();
    void buildShipyard();
    void buildOffice();
    void buildResupply();
    void buildCard();
    // The list of sounds refers to a temporary array that lasts only for the call. Play or copy
    // the numbers before returning; keeping the initializer_list itself would leave it dangling.
    void leave(const QString& target, std::initializer_list<int> sounds);
    void ActualizaTotTripulantes();
    void showBuilt(int number);   // its thumbnail and what it unlocks
    // Moves the one shared DataStkMinNav view, so a caller that was working on another of its rows
    // must find that row again afterwards. The result has to be checked before the row is read.
    bool findStock(const char* key);  // DataStkMinNav on the row of a NaveStocks key
    bool writeReserve(state::Reserve r, double value);
    void notSaved();
};
