#pragma once
// The flight screen. Its one-second clock drives the game's days, months and years, and it
// carries the routines of three owners, each in its own folder:
//   flight/      the frame (window, console, footer, hand-overs, keys), the clock, the diary,
//                and the economy and missions (one file per group);
//   navigation/  the sector picture, its objects and contacts;
//   life/        crew life and ship systems, mostly run by the clock.
// The clock's order lives in flight/ContaTempo.cpp and calls every routine by name; the
// routines it calls are virtual so that a test can watch the order without their effects.
#include "data/View.h"
#include "flight/LinhaAjuda.h"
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
    explicit RotasNavegacao(ui::GameContext& ctx);
    ~RotasNavegacao() override;

    // ---- Frame (flight/RotasNavegacao.cpp, flight/Passagens.cpp) --------------------------
    virtual void MostraValoresNave();    // the five reserves into their counters
    virtual void FechaAreas();           // hides the other main screens (game over)
    void ModCorL();                      // one colour step of the help line
    void MovTabGraf();                   // next cell of the footer picture
    void AtalhosTeclado();               // the shortcuts for TeclaPremida
    // What every 3-D button of the form does with a key: store it, steer, shortcuts.
    void TeclaBotao(int& keyCode, int shift);
    void encaminhaTeclas(ui::SSCommand* botao);  // wires a button's key-down to TeclaBotao
    // Footer picture: another strip of the TirasGrafico pictures at another pace.
    void MudaTiraGrafico(int idTira, int intervaloMs);
    // Arrival in a platform's zone: the platform icon shown, NumPC set, the arrival prompt
    // shown (only brought forward when it is open already).
    void arriveAtPlatform(int16_t platform);
    // Station messages: DataChave on the Contactos row and the panel shown.
    void MostraMensagemORX(const QString& chave);
    // Saves of a hand-over: the 18 game variables, the five reserve rows, or both in turn.
    virtual void GravaTabVariaveis();
    virtual void GravaTabACNave();
    virtual void GravaJogo();

    // ---- Clock and game over (flight/ContaTempo.cpp) ---------------------------------------
    void ContaTempo();
    void FimJogoTick();                  // one tick of the end countdown
    // The game-over path of a reserve that ran out.
    void JogoPerdido(const QString& legenda, bool comSom);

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
    void OfertaDoSector();               // the sector portal's windfall (navigation calls it)
    void EntregaZonaX();                 // hand-over of the quarantined member at Zona X
    void ActivaRecordes();               // the satellite found: score into the records table
    void FimMissaoSat();                 // ... then the satellite's repair opens
    // The commander's row moved and committed at once (money is never held in memory).
    bool SomaComandante(qint64 verba, qint64 experiencia);
    qint64 MovimentaVerba(qint64 quantia);  // the new Verba
    void MostraOrdem(const QString& titulo, const QString& chave);  // a service order shown

    // ---- Navigation routines the frame and the clock call (navigation/) -------------------
    virtual void ActivaElementos();
    virtual void DesactivaElementos();
    virtual void EleAleatorio();         // every tick
    virtual void ActivarSonar();         // daily
    virtual void AumentaMinerais();      // daily
    virtual void Cursores();             // first on every key of a 3-D button
    virtual void DisparoMissil();        // the lasers key
    virtual void EscondeObj();           // direct access to the station

    // ---- Crew-life routines the clock calls (life/) ----------------------------------------
    virtual void VerificaNavMods();      // every tick
    virtual void ControVentoSolarPBordo();
    virtual void ControleSaude();
    virtual void AnimaLedCPU();          // tick of TimerAnimaLedCPU
    virtual void analisaIA();            // daily
    virtual void Imprevisto();
    virtual void VirusActivo();
    virtual void AreaContaminada();
    virtual void ActivoQI();
    virtual void AutoManutencao();
    virtual void ConsumoRecDia();
    virtual void TratamentoMedico();
    virtual void RelatorioMedico();
    virtual void FalhaComida();
    virtual void FalhaAgua();
    virtual void TempoDecSaude();
    virtual void NiveisVida();
    virtual void AntiStress();
    virtual void NivelCultural();
    virtual void TesteModsFulcrais();
    virtual void IAdoCmd();
    virtual void Sabotagens();
    virtual void DescontaminaArea();
    virtual void EstudoFisiopsicologia();
    virtual void EstudoFisioterapia();
    virtual void EstudoArqueologia();
    virtual void EstudoProfessiologia();
    virtual void AreaSupervisao();
    virtual void Suplementos();
    virtual void analisaExp();
    virtual void AvariaNave();           // monthly
    virtual void AumentaQI();
    virtual void Minicultura();
    virtual void SubstituiExpecialistas();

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
    LinhaAjuda* InfoAjuda = nullptr;     // scrolling help line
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

    // ---- Controls of the sector that the clock and the frame touch (navigation/) ----------
    ui::Image* ImgCapsula = nullptr;
    ui::Image* ObjSos = nullptr;
    ui::Image* ZonaX = nullptr;
    ui::Image* Buraco1 = nullptr;
    ui::Image* ImgMedKit = nullptr;
    ui::Image* ImgEqSobrevive = nullptr;
    ui::Image* ImgNavCmd2 = nullptr;
    ui::Image* MoveDir = nullptr;        // steering arrows, made by the navigation's footer panel
    ui::Image* MoveTraz = nullptr;
    ui::Timer* TimerMovNavDoida = nullptr;
    ui::Timer* Timer1ExplodAstro = nullptr;
    // Switched on by the economy's finds and the satellite; null until their owners make them.
    ui::Label* LabelDescontamina = nullptr;          // "DES" (crew life)
    ui::SSCommand* SSCommandPesquisaSondas = nullptr;  // the hyperspace jump (navigation)
    ui::Label* LabelSatelite = nullptr;              // "SAT" (navigation)

    // ---- Rescue panel (flight/EntregaResgatados.cpp): mode 1 rescue, 2 delivery ---------------
    ui::SSPanel* PainelResgate = nullptr;
    ui::Image* FotoResgatado = nullptr;
    ui::Label* LabelNome = nullptr;
    ui::Label* LabelProf = nullptr;
    ui::Label* LabelVida = nullptr;
    ui::Label* LabelStress = nullptr;
    ui::Label* LabelFadiga = nullptr;
    ui::SSCommand* BotInfoResg = nullptr;    // rescue: who is aboard (navigation)
    ui::SSCommand* BotResgate = nullptr;     // rescue: take aboard (navigation)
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

    // ---- Flight-form variables (load values in Form_Load) ----------------------------------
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
    int ZonaCosmica = 0;
    int ProximaZona = 0;
    int16_t SubZonaPendente = 0;
    QString NomeZona;
    QString ZonaSOS;
    int AlvoMissil = 0;
    int16_t FaseExplosao = 0;
    int Asteroide1Activo = 0, Asteroide2Activo = 0, Asteroide3Activo = 0;
    int16_t Asteroide4Activo = 0;
    int FasePortal = 0;
    int16_t DestinoSalto = 0;
    int16_t FaseSaidaSector = 0;
    int16_t FaseBNegro = 0, FasePoeira = 0;
    int IntervaloNave = 0;
    int16_t IntervaloOptimizado = 0;
    int AlturaGrelha = 0, LarguraGrelha = 0;
    int16_t TamanhoGrelha = 0;
    int16_t DireccaoGrelha = 0;
    int16_t NivelCampoForcas = 0;
    int PSOperacionais = 0;
    int16_t SRMOperacional = 0;
    bool IAOperacional = false;
    int SorteioEstudo = 0, StressPaciente = 0;
    int16_t SaudePaciente = 0;
    QString ProfPaciente;
    int16_t CasoHacker = 0;
    int DepositoDSM = 0;
    int16_t DepositoEPS = 0;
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
    // Parts of build(), by owner.
    void buildSector();          // flight: background and footer picture
    void buildSectorObjects();   // navigation/
    void buildConsole();
    void buildFooter();
    void buildSystemsPanel();
    void buildStationMessages();
    void buildLostPanel();
    void buildPainelResgate();   // flight/EntregaResgatados.cpp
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
    void AtalhoParaEcra(const QString& ecra);
    void DisparaLasers();
    void toca(int16_t som);
    void avisaSeNaoGravou(bool gravou);

    // Console switches and mouse-over (flight/RotasNavegacao.cpp).
    int comutaCanal(ui::Label* interruptor, ui::Label* canal, int estado);
    void LabelSC_Click(int n);
    void legendaAoPassar(ui::Control* c, const QString& texto);
    void TimerAjuda_Timer();

    // Clock parts (flight/ContaTempo.cpp).
    void missaoEstacao();
    void alertasReservas();
    void passoDia();
    void passoMes();
    void passoAno();
    bool chegouFimDoDia();

    // Economy and missions (flight/Mercadores.cpp, OfertasSector.cpp, EntregaResgatados.cpp,
    // Recordes.cpp).
    void gravaPlataforma(const char* campo, qint64 valor);
    void mostraEfeito(int imagem);
    void BotInfoEntrega_Click();
    void BotEntrega_Click();
    void BotAbandona_Click();
    void BotFechaPainelResgate_Click();
    bool entregaNaORX();
    bool gravaRecorde(int lugar, const QVariantList& valores);
    void iniciaRelogio();        // arms the day rule and starts TimerContaTempo

    // The minute of the wall clock whose second 59 the clock last turned into a game day.
    int minutoDoUltimoDia_ = -1;
    bool emContaTempo_ = false;
};
