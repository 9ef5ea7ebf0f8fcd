#pragma once
// The command bridge: the hub that powers on, judges whether the ship may leave and opens
// every other screen. Its readiness score outlives every load of the window.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include <array>
#include <optional>

class PonteComando : public ui::Form {
public:
    explicit PonteComando(ui::GameContext& ctx);

    // ---- the form's own variables (they live for the whole run)
    // Empty until the first analysis; empty counts as 0 and is never 1.
    std::optional<int> PontosNavegacao;
    // Frame counters of the five decorative animations; the load sets them to 0.
    std::array<int, 5> FaseEfeito{};

    // ---- public routines
    void CPUAnaliseModular();
    void AnaliseTripulantes();
    void VessaTestaNave();
    void EfeitoV1();
    void EfeitoV2();
    void EfeitoV3();
    void EfeitoV4();
    void EfeitoV5();

    // ---- handlers
    void LabelCodigo_Click();
    void LabelAcesso2_Click();
    void LabelAcesso3_Click();
    void LabelAcesso4_Click();
    void LabelAcesso5_Click();
    void LabelAcesso6_Click();
    void LabelStk_Click();
    void LabelArt_Click();
    void LabelCmd_Click();
    void BotListaPC_Click();
    void BotDiario_Click();
    void LabelActivaCPU_Click();
    void LabelLab_Click();
    void LabelActivaMedicina_Click();
    void LabelVerifica_Click();
    void TimerSomFundo_Timer();

    // ---- views
    data::View DataVerificaNave;   // Nave
    data::View DataConfere;        // Contratados
    data::View DataNaveComand;     // Comandante

    // ---- controls
    ui::Image* FundoPonte = nullptr;
    ui::Label* LabelCodigo = nullptr;
    ui::Label* LabelAcesso2 = nullptr;
    ui::Label* LabelAcesso3 = nullptr;
    ui::Label* LabelAcesso4 = nullptr;
    ui::Label* LabelAcesso5 = nullptr;
    ui::Label* LabelAcesso6 = nullptr;
    ui::Label* LabelStk = nullptr;
    ui::Label* LabelArt = nullptr;
    ui::Label* LabelCmd = nullptr;
    ui::Label* LabelLab = nullptr;
    ui::Label* LabelActivaMedicina = nullptr;
    ui::Label* LabelActivaCPU = nullptr;
    ui::Label* LabelVerifica = nullptr;
    ui::SSCommand* BotListaPC = nullptr;
    ui::SSCommand* BotDiario = nullptr;
    ui::TextBox* TextImageAreas = nullptr;
    ui::Image* ImageAreas = nullptr;
    ui::Image* ImageORXglobo = nullptr;
    ui::Image* ImageORXOffOn = nullptr;
    ui::Image* ImageORXOnOff = nullptr;
    ui::Label* LabelTextComandante = nullptr;
    ui::Label* LabelDisplayComandante = nullptr;
    ui::Label* LabelDisplayNomeNave = nullptr;
    ui::Label* LabelMensagens = nullptr;
    ui::SSPanel* PainelAstral = nullptr;
    ui::Image* ImagensAstrais = nullptr;

    // The module column, top to bottom.
    ui::Label* LabelVerSRM = nullptr;
    ui::Label* LabelVerDSM = nullptr;
    ui::Label* LabelVerIP = nullptr;
    ui::Label* LabelVerEPS = nullptr;
    ui::Label* LabelVerMNatureza = nullptr;
    ui::Label* LabelVerMRecriativo = nullptr;
    ui::Label* LabelVerReactores = nullptr;
    ui::Label* LabelVerMTreino = nullptr;
    ui::Label* LabelVerPS = nullptr;
    ui::Label* LabelVerMHP = nullptr;
    ui::Label* LabelVerCpu2 = nullptr;
    ui::Label* LabelVerCpu3 = nullptr;
    ui::Label* LabelVerIA = nullptr;
    ui::Label* LabelVerLPE = nullptr;
    ui::Label* LabelVerSV1 = nullptr;
    ui::Label* LabelVerSV2 = nullptr;
    ui::Label* LabelVerSV3 = nullptr;
    ui::Label* LabelVerMed = nullptr;
    ui::Label* LabelVerLab = nullptr;
    ui::Label* LabelVerLaser = nullptr;

    // Decorative animations: targets and the frames stored with the window.
    ui::Image* ImgVisual1 = nullptr;
    ui::Image *ImgVisual2 = nullptr, *ImgVisual3 = nullptr, *ImgVisual4 = nullptr, *ImgVisual5 = nullptr;
    std::array<ui::Image*, 3> Img2Visual1{};
    ui::Image *Img2Visual2 = nullptr, *Img2Visual3 = nullptr, *Img2Visual4 = nullptr, *Img2Visual5 = nullptr;
    ui::Image* Img3Visual1 = nullptr;
    ui::Image *Img3Visual2 = nullptr, *Img3Visual3 = nullptr, *Img3Visual4 = nullptr, *Img3Visual5 = nullptr;
    std::array<ui::Image*, 2> Img4Visual1{};
    ui::Image *Img4Visual2 = nullptr, *Img4Visual3 = nullptr, *Img4Visual4 = nullptr, *Img4Visual5 = nullptr;
    ui::Image* Img5Visual1 = nullptr;

    ui::Timer* TimerSomFundo = nullptr;
    ui::Timer* TimerEfeitoV1 = nullptr;
    ui::Timer* TimerEfeitoV2 = nullptr;
    ui::Timer* TimerEfeitoV3 = nullptr;
    ui::Timer* TimerEfeitoV4 = nullptr;
    ui::Timer* TimerEfeitoV5 = nullptr;

    struct Activation;

protected:
    void build() override;
    void Form_Load() override;

private:
    void buildCommandLabels();
    void buildModuleColumn();
    void buildAmbience();
    void wireHelp();
    void activate(const Activation& a);
    void report(const QString& text);
    void score(int points) { PontosNavegacao = PontosNavegacao.value_or(0) + points; }
    // The steps of a decorative animation: its target images (a reversed one runs its
    // frames backwards) and the four frame images.
    void animateFour(int effect, std::initializer_list<std::pair<ui::Image*, bool>> targets,
                     const std::array<ui::Image*, 4>& quadros);
    void switchEffect(int effect, bool on);
    // The exits: a screen that has not been built is no exit.
    ui::Form* screen(const char* name);
    void openWindow(const char* name, int16_t sound);
    void handOverTo(const char* name, int16_t sound);
};
