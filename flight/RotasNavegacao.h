#pragma once
// The flight screen. Its one-second clock drives the game's days, months and years. It has
// three owners, each in its own folder:
//   flight/      the frame (window, console, footer, hand-overs, keys), the clock, the diary,
//                and the economy and missions (one file per group): this class;
//   navigation/  the sector picture, its objects and contacts: navigation();
//   life/        crew life and ship systems, mostly run by the clock: crewLife().
// The clock's order lives in flight/ContaTempo.cpp and calls every routine by name. The
// frame's routines that the clock calls are virtual, as are the owners', so that a test can
// watch the order without their effects.
#include "data/View.h"
#include "flight/CrewLifeOwner.h"
#include "flight/HelpLine.h"
#include "flight/NavigationOwner.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include <QString>
#include <QTime>
#include <cstdint>

class RotasNavegacao : public ui::Form {
    Q_OBJECT
public:
    // With the navigation and the crew life their folders registered (none: owners that do nothing).
    explicit RotasNavegacao(ui::GameContext& ctx);
    // With the owners these make (tests).
    RotasNavegacao(ui::GameContext& ctx, const NavigationOwner::Factory::Maker& navigation,
                   const CrewLifeOwner::Factory::Maker& crewLife);
    ~RotasNavegacao() override;

    NavigationOwner& navigation() const { return *navigation_; }
    CrewLifeOwner& crewLife() const { return *crewLife_; }

    // ---- Frame (flight/RotasNavegacao.cpp, flight/Passagens.cpp) --------------------------
    virtual void MostraValoresNave();    // the five reserves into their counters
    virtual void FechaAreas();           // hides the other main screens (game over)
    void ModCorL();                      // one colour step of the help line
    void MovTabGraf();                   // next cell of the footer picture
    void AtalhosTeclado();               // the shortcuts for TeclaPremida
    // What every 3-D button of the form does with a key: store it, steer, shortcuts.
    void buttonKeyDown(int& keyCode, int shift);
    void forwardKeys(ui::SSCommand* button);  // wires a button's key-down to buttonKeyDown
    // Mouse-over help: the text into Legenda while the mouse passes over the control.
    void helpOnHover(ui::Control* c, const QString& text);
    // Footer picture: another strip of the TirasGrafico pictures at another pace.
    void changeFooterStrip(int stripId, int intervalMs);
    // An event's picture: the bitmap shown in ImgEfeitos.
    void showEffect(int picture);
    // Arrival in a platform's zone: the platform icon shown, NumPC set, the arrival prompt
    // shown (only brought forward when it is open already).
    void arriveAtPlatform(int16_t platform);
    // Station messages: DataChave on the Contactos row and the panel shown.
    void showStationMessage(const QString& key);
    // Saves of a hand-over: the 18 game variables, the five reserve rows, or both in turn.
    virtual void GravaTabVariaveis();
    virtual void GravaTabACNave();
    virtual void saveGame();

    // ---- Clock and game over (flight/ContaTempo.cpp) ---------------------------------------
    void ContaTempo();
    void endCountdownTick();             // one tick of TimerFimJogo
    // The game-over path of a reserve that ran out.
    void loseGame(const QString& caption, bool withSound);
    // The lost panel with its caption, and the countdown that ends the program.
    void showLostPanel(const QString& caption);

    // ---- Diary file (flight/DiarioBordo.cpp) -----------------------------------------------
    virtual void GeraDiario();

    // ---- Economy and missions: each group in its own flight/*.cpp -------------------------
    virtual void AutoGeraStkORX();       // daily
    virtual void Salarios();             // monthly
    virtual void PremioMensal();         // monthly
    virtual void Comerciantes();         // daily
    virtual void ViagensDispOrx();       // daily
    virtual void MissaoMista();          // daily
    virtual void MissaoUpShip();         // daily
    virtual void MissaoPCon();           // daily
    // The sector portal's windfall (the navigation calls it): true when its find showed the
    // black hole, which the jump under way would hide again.
    bool OfertaDoSector();
    void EntregaZonaX();                 // hand-over of the quarantined member at Zona X
    void ActivaRecordes();               // the satellite found: score into the records table
    void FimMissaoSat();                 // ... then the satellite's repair opens
    // The commander's row moved and committed at once (money is never held in memory).
    bool addToCommander(qint64 verba, qint64 experiencia);
    qint64 moveMoney(qint64 amount);     // the new Verba
    void showOrder(const QString& title, const QString& key);  // a service order shown

    // ---- Controls of the frame -------------------------------------------------------------
    ui::Image* ImageGrelha = nullptr;    // sector background
    ui::Image* Rodape = nullptr;         // footer picture under the console
    ui::Label* InfoBordo = nullptr;      // console channels 1 to 5
    ui::Label* InfoBordo2 = nullptr;
    ui::Label* MsgRelatorio = nullptr;
    ui::Label* MsgTripulantes = nullptr;
    ui::Label* MsgStatus = nullptr;
    ui::Label* MsgMensais = nullptr;     // the two monthly lines near the top
    ui::Label* Msg2Mensais = nullptr;
    ui::Label* Legenda = nullptr;        // status line of mouse-over help
    HelpLine* InfoAjuda = nullptr;     // scrolling help line
    ui::Label* LabelSC1 = nullptr;       // channel switches
    ui::Label* LabelSC2 = nullptr;
    ui::Label* LabelSC3 = nullptr;
    ui::Label* LabelSC4 = nullptr;
    ui::Label* LabelSC5 = nullptr;
    ui::SSCommand* BotaoPComando = nullptr;
    ui::SSCommand* BotCmdFicha = nullptr;
    ui::SSCommand* Reservas = nullptr;
    ui::SSCommand* BotDiario = nullptr;
    ui::Label* LabelArtefacto = nullptr;       // "ART"
    ui::Label* LabelSabota = nullptr;          // "INF"
    ui::Label* LabelActivaPaineOrx = nullptr;  // "ORX"
    ui::Image* ImagePC = nullptr;        // trading-platform icon
    ui::Image* ORX = nullptr;            // station icon

    // Station messages: the current Contactos row of DataChave.
    ui::SSPanel* SSPanelChaves = nullptr;
    ui::Label* LabelNomeChave = nullptr;       // Nome, beside "Info.ORX:"
    ui::Label* LabelAccaoChave = nullptr;      // DescreveAccao
    ui::Image* ImageChave = nullptr;           // Imagem
    ui::TextBox* TextInfoChave = nullptr;      // Info
    ui::SSCommand* FechaSSPanelChaves = nullptr;

    // Systems panel: reserve counters, advice, date, alert box, effect picture.
    ui::SSPanel* PanelAvisoRuptura = nullptr;
    ui::Label* LabelDispRupturaEnergia = nullptr;
    ui::Label* LabelDispRupturaOxigenio = nullptr;
    ui::Label* LabelDispRupturaVitamina = nullptr;
    ui::Label* LabelDispRupturaMineral = nullptr;
    ui::Label* LabelDispRupturaAgua = nullptr;
    ui::Label* LabelRupturaEnergia = nullptr;  // "PS", "SV[1]", "SV[3]", "SRM", "SV[2]"
    ui::Label* LabelRupturaOxigenio = nullptr;
    ui::Label* LabelRupturaVitamina = nullptr;
    ui::Label* LabelRupturaMineral = nullptr;
    ui::Label* LabelRupturaAgua = nullptr;
    ui::Label* LabelConselhoRuptura2 = nullptr;  // "Sugestão da Vessa"
    ui::Label* LabelConselhoRuptura = nullptr;
    ui::Label* LabelDia = nullptr;
    ui::Label* LabelMes = nullptr;
    ui::Label* LabelAno = nullptr;
    ui::TextBox* AlertaVermelho = nullptr;
    ui::Image* ImgEfeitos = nullptr;

    // Footer display with the animated picture and the sector name.
    ui::PictureBox* PicBaseTab = nullptr;
    ui::PictureBox* PicTab = nullptr;
    ui::Label* MsgDispSector = nullptr;
    ui::PictureClip PictureClip1;
    ui::CommonDialog CommonDialog1;      // holds the diary file's name

    // Alarm LEDs and the lost panel.
    ui::Image* LedCPU = nullptr;
    ui::Image* LedCPU2 = nullptr;
    ui::Image* LedCPU3 = nullptr;
    ui::SSPanel* SSPanelJogoPerdido = nullptr;
    ui::Label* LabelJogoPerdido = nullptr;

    ui::Timer* TimerContaTempo = nullptr;
    ui::Timer* TimerFimJogo = nullptr;
    ui::Timer* TimerAjuda = nullptr;
    ui::Timer* TimerMovTabGraf = nullptr;
    ui::Timer* TimerAnimaLedCPU = nullptr;

    // ---- Rescue panel (flight/EntregaResgatados.cpp): mode 1 rescue, 2 delivery ---------------
    ui::SSPanel* PainelResgate = nullptr;
    ui::Image* FotoResgatado = nullptr;
    ui::Label* LabelNome = nullptr;
    ui::Label* LabelProf = nullptr;
    ui::Label* LabelVida = nullptr;
    ui::Label* LabelStress = nullptr;
    ui::Label* LabelFadiga = nullptr;
    ui::SSCommand* BotInfoResg = nullptr;    // rescue: who is aboard (the navigation's)
    ui::SSCommand* BotResgate = nullptr;     // rescue: take aboard (the navigation's)
    ui::SSCommand* BotAbandona = nullptr;
    ui::SSCommand* BotInfoEntrega = nullptr;
    ui::SSCommand* BotEntrega = nullptr;
    ui::SSCommand* BotFechaPainelResgate = nullptr;

    // ---- Views of the form (opened at load) ------------------------------------------------
    data::View DataCmd;              // Comandante
    data::View SaudeTripulantes;     // Contratados
    data::View TripulanteMorto;      // Disponiveis
    data::View DataNaveStatus;       // Nave
    data::View DataStocks;           // NaveStocks
    data::View DataPC;               // Plataformas
    data::View DataStkORX;           // StocksORX
    data::View DataArtfacto;         // Artefactos
    data::View DataVariaveis;        // Variaveis
    data::View DataRecord;           // Recordes
    data::View DataGenteSos;         // GenteSos
    data::View DataSonda;            // Sondas
    data::View DataChave;            // Contactos
    data::View DataCameras;          // ImagensCamera
    data::View DataOrbital;          // Orbital1

    // ---- Flight-form variables of the frame, or shared by the owners (load values in
    // Form_Load); those of one owner alone live in that owner's class.
    int EstadoSC1 = 0, EstadoSC2 = 0, EstadoSC3 = 0, EstadoSC4 = 0;
    int16_t EstadoSC5 = 0;
    int16_t CorVermelho = 0, CorVerde = 0, CorAzul = 0;
    int16_t CelulaTabGraf = 0;
    int16_t TabGrafActivo = 0;   // 1: the footer picture runs; crew life stops and restarts it
    int16_t AcessoDirectoORX = 0;
    int16_t PesquisaArtefactos = 0;
    int16_t NavCmd2Presente = 0;
    int16_t SomFimJogoTocado = 0;
    int16_t TripulacaoContaminada = 0;
    int ResgateEncerrado = 0;
    int EntregaEncerrada = 0;
    int16_t ModoPainelResgate = 0;
    int16_t IntervaloOptimizado = 0;     // set by the crew life, applied by the navigation
    int PSOperacionais = 0;              // set by the crew life, read by the navigation
    int16_t SRMOperacional = 0;
    QString NomeFicheiroDiario;          // set by GeraDiario before use
    // The travelling candidate of the day (ViagensDispOrx).
    QString NomeViajante, StatusAViajante, StatusBViajante, AreaViajante;
    QString AreaActualViajante, StatusActualViajante;
    int16_t SaudeViajante = 0, StressViajante = 0, FadigaViajante = 0;
    int32_t ValorViajante = 0;
    // The member handed over at Zona X (EntregaZonaX).
    QString NomeEntregue, ProfEntregue;
    int16_t SaudeEntregue = 0;
    int32_t ValorEntregue = 0;
    QByteArray FotoEntregue;
    int DrawWidth = 1;                   // line width of the star effect

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    // The steps of build().
    void buildSector();          // background and footer picture
    void buildConsole();
    void buildFooter();
    void buildSystemsPanel();
    void buildStationMessages();
    void buildLostPanel();
    void buildRescuePanel();     // flight/EntregaResgatados.cpp
    void buildTimers();
    void openViews();

    // Hand-overs of the footer (flight/Passagens.cpp).
    void wireHandOvers();
    void BotaoPComando_Click();
    void LabelArtefacto_Click();
    void Reservas_Click();
    void BotDiario_Click();
    void BotCmdFicha_Click();
    void LabelSabota_Click();
    void ImagePC_Click();
    void LabelActivaPaineOrx_Click();
    void FechaSSPanelChaves_Click();
    // Keys 1, 3 and 4: the reserves saved, the screen shown over the flight screen.
    void shortcutToScreen(const QString& screen);
    void fireLasers();
    void warnIfNotSaved(bool saved);

    // Console switches (flight/RotasNavegacao.cpp).
    int toggleChannel(ui::Label* sw, ui::Label* channel, int state);
    void LabelSC_Click(int n);
    void TimerAjuda_Timer();

    // Clock parts (flight/ContaTempo.cpp).
    void stationMission();
    void reserveAlerts();
    void dayStep();
    void monthStep();
    void yearStep();
    bool dayHasCome();
    void startClock();           // arms the day rule and starts TimerContaTempo

    // Economy and missions (flight/Mercadores.cpp, OfertasSector.cpp, EntregaResgatados.cpp,
    // Recordes.cpp).
    void writePlatform(const char* field, qint64 value);
    void BotInfoEntrega_Click();
    void BotEntrega_Click();
    void BotAbandona_Click();
    void BotFechaPainelResgate_Click();
    bool handOverToStation();
    bool writeRecord(int place, const QVariantList& values);

    NavigationOwner* navigation_ = nullptr;
    CrewLifeOwner* crewLife_ = nullptr;
    // The minute of the wall clock whose second 59 the clock last turned into a game day.
    int lastDayMinute_ = -1;
    bool inTick_ = false;
};
