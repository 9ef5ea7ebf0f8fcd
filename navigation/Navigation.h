#pragma once
// The navigation's part of the flight screen: the sector picture's objects and contacts, the
// steering, the portals and the encounters. Its routines and controls that the frame, the
// clock, the economy and the crew life use are those of NavigationOwner; the rest, and the
// variables only the navigation uses, are its own; its routines live in files by group
// (navigation/<Group>.cpp). Places on the sector picture are kept in thousandths of a
// centimetre (navigation/SectorPlace.h).
#include "flight/NavigationOwner.h"
#include "navigation/SectorPlace.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace ui {
class ListBox;
class SSPanel;
class TextBox;
}  // namespace ui

class Navigation : public NavigationOwner {
public:
    explicit Navigation(RotasNavegacao& form);

    void buildOnSector() override;
    void buildOnConsole() override;
    void load() override;

    // The four ways the ship is steered; a drift goes back, right or left only.
    enum class Heading { Forward, Back, Right, Left };

    // ---- Steering (navigation/Pilotagem.cpp) --------------------------------------------------
    void Cordenadas();
    void Centrar();
    void CentrarPortal();
    void MovimentoGrelha();
    void Cursores() override;
    // One tick of a move timer: counters, background measure, the step or the edge crossing,
    // coordinates, the contact chain.
    void moveStep(Heading h);
    // One tick of a slow drift timer (Move2Nave*): the step if the limit allows, coordinates,
    // the black hole's contact alone.
    void driftStep(Heading h);
    // What every steering command does: reactors under way, counters, advice, that move timer
    // alone, no drift, the brake shown.
    void steer(Heading h);
    ui::Timer* moveTimer(Heading h) const;
    static int headingIcon(Heading h);  // 853 forward, 854 back, 852 right, 851 left

    // ---- The contact chain (navigation/Contactos.cpp) ------------------------------------------
    // After every move step, in this order, each to its end whatever the earlier ones did.
    void contactChain();
    struct ContactSlot {
        const char* name;
        void (Navigation::*test)();
    };
    static const std::vector<ContactSlot>& contactSlots();
    void runContact(const ContactSlot& slot);
    // Whether the object's cell is the ship's (the contact test of every slot).
    bool metShip(const ui::Control* object) const;
    std::function<void(const char* slot)> onContact;  // tests: told each slot as it runs

    // The 25 contacts. Each group's file fills its own; until then the slot does nothing.
    // Hazards (navigation/Perigos.cpp)
    void DescobreBNegro();
    void DescobreAsteroide4();
    void DescobrePoeira1();
    void DescobrePoeira2();
    void DescobreVentoSolar1();
    void DescobreVentoSolar2();
    void DescobreVentoSolar3();
    void DescobreAsteroide1();
    void DescobreAsteroide2();
    void DescobreAsteroide3();
    // Station and satellite (navigation/EstacaoSatelite.cpp)
    void DescobreORX();
    void DescobreSatelite();
    // Encounters (navigation/Encontros.cpp)
    void DescobreHP();
    void DescobreCampMag();
    void DescobreCapsula();
    void DescobreEqSobrevive();
    void DescobreMedikit();
    // Portals and the conductor (navigation/Portais.cpp)
    void DescobreCondutor();
    void DescobrePortal1();
    void DescobrePortal2();
    void gatewayMet(ui::Image* conductor);  // what meeting Portal or Portal2 shows
    void DescobrePortal3();
    // The other commander's ship (navigation/NaveCmd2.cpp)
    void DescobreNavCmd2();
    void detectOtherShip();  // it arrives where the ship is: the sound, the picture, the message
    // Rescue (navigation/Resgate.cpp)
    void DescobreObjSOS();
    void DescobreNavSos();
    void DescobreZonaXorx();

    // ---- Hazards, station and satellite, encounters, missiles (navigation/Perigos.cpp,
    // EstacaoSatelite.cpp, Encontros.cpp, Misseis.cpp) ------------------------------------------
    // The four places a find goes to once taken, and a destroyed asteroid comes back at, by a
    // draw of 1 to 4: right, bottom, top, left.
    void toReentrySpot(ui::Image* object);
    void LabelCapsula_Click();   // the capsule's analysis
    void LabelSatelite_Click();  // the satellite's repair
    void asteroidClick(int target);  // 1 to 4: the lasers' target
    void DisparoMissil() override;
    ui::Label* LabelCapsula = nullptr;    // "CAP"
    ui::Timer* AnimaMovExtrai = nullptr;  // the mining animation's; made with the extractors

    // ---- Speed, reactors and the uncontrolled drift (navigation/Propulsao.cpp) -----------------
    void ActivaPropulsores();
    void DesligaReactores();
    void ActivaReactores();
    void AnimaLabelsReactor();
    void CampoBloqueio() override;
    void MovNavDescontrolada();
    void BotVelNave_Click();
    void Listwarp_Click();
    void BotActiveP1234_Click();
    void BofFechaPanelVelP_Click();
    void reactorClick(ui::Image* reactor);  // Reactiva, ReactivaTraz, ReactivaEsq or ReactivaDir
    std::array<ui::Label*, 9> lamps() const;

    // ---- Moving objects (navigation/Movimentos.cpp) -------------------------------------------
    void MovEqSobrevive();
    void MovMedKit();
    void MovePortal1();
    void MovePortal2();
    void MovePortal3();
    void MovNavCmd2();
    void MovCampMag();
    void MovObjSOS();
    void MovimentoHP();
    void MovCapsula();
    void MovimentoPoeira1();
    void MovimentoPoeira2();
    void MovZonaXorx();
    void MovimentoVentoSolar1();
    void MovimentoVentoSolar2();
    void MovimentoVentoSolar3();
    void MovCondutor();
    void MovimentoSatelite();
    void MovimentoAsteroide1();
    void MovimentoAsteroide2();
    void MovimentoAsteroide3();
    void MovimentoAsteroide4();
    void MovimentoNavSOS();
    void MovControlAst1();
    void MovControlAst2();
    void MovControlAst3();
    void MovControlAst4();
    // The one step all movers take: 0.1 cm along the direction (1 up-left, 2 up-right,
    // 3 down-right, 4 down-left), then at most one bounce, the horizontal bound first. Any
    // other direction: nothing. Returns the direction for the next tick.
    static int bounceStep(nav::Place& p, int direction);
    static int directionValue(double direction);  // 1 to 4, or 0 for none
    // The nine common objects with their timers, in the presence draw's order.
    struct CommonObject {
        ui::Image* image;
        ui::Timer* timer;
    };
    std::array<CommonObject, 9> commonObjects() const;

    // ---- Presence (navigation/Presenca.cpp) ----------------------------------------------------
    void EleAleatorio() override;
    void ActivaElementos() override;
    void DesactivaElementos() override;
    void EscondeObj() override;
    void ElementosOnOff();
    void MudaNaveCmd2() override;

    // ---- Animations and hover help (navigation/Animacoes.cpp) ----------------------------------
    void AnimaBNegro();
    void AnimaExplodAstros();
    void AnimaPCosmicas();
    void AnimaVSolares();
    void AnimaAstDang();
    void AnimaAstMin();
    void AnimaAstExt();
    void EfeitoEstrelas2();

    // ---- Places: numbered sectors, deep space, planet zones, the solar chart --------------------
    // (navigation/Sectores.cpp, navigation/Zonas.cpp)
    void GeraSectores();
    void AnimaSisSolar();
    void NavegaNoSector();
    void ZonaSolar();
    void LabelMapa_Click();
    void ImageMapaSolar_Click();
    void FechaMapa_Click();
    ui::Label* LabelMapa = nullptr;  // "MAP", in the footer
    ui::SSPanel* SSPanelMapaSolar = nullptr;
    ui::Image* ImageMapaSolar = nullptr;
    ui::Image* Rota = nullptr;  // the last planet zone drawn (twips in the panel)
    ui::SSCommand* FechaMapa = nullptr;

    // ---- Portals and jumps (navigation/Portais.cpp) ---------------------------------------------
    void AnimaPortais();
    // The four places a gateway or the other ship is sent to after a meeting.
    enum class Spot { Right, Bottom, Top, Left };
    // Sends the image to the spot a draw Int(4 * Rnd + 1) picks in its own order; the draw.
    int moveToSpot(ui::Image* image, const std::array<Spot, 4>& order);
    ui::Timer* AnimaMovPortais = nullptr;  // the jump's frames, then the sector exit's
    // The jump's own effects at its end (the black hole of a sector offer's find).
    bool showBlackHoleAfterJump = false;

    // ---- Orbital view, portal chart, sonar and daily finds (navigation/CartaSolar.cpp) ----------
    void CartaSolar();
    void ActivarSonar() override;
    void AumentaMinerais() override;
    void TimerOrbital_Timer();
    ui::Image* ImageOrbital = nullptr;  // footer, bound to the Orbital1 frame in view

    // ---- Rescue of survivors (navigation/Resgate.cpp) -----------------------------------------
    void LabelSOS_Click();
    void BotInfoResg_Click();
    void BotResgate_Click();
    ui::Label* LabelSOS = nullptr;  // "SOS", in the footer
    // The survivor last drawn.
    QString NomeSobrevivente, ProfSobrevivente;
    double SaudeSobrevivente = 0, StressSobrevivente = 0, FadigaSobrevivente = 0;
    int16_t FotoResSobrevivente = 0;
    int32_t ValorSobrevivente = 0;
    QByteArray FotoSobrevivente;  // the photo the crew row takes; empty until the first one

    // ---- Research and extractors (navigation/Pesquisa.cpp) ------------------------------------
    void Pesquisa_Click();
    void FechaPainelPesquisa_Click();
    // What a research or an extractor takes from the reserves at its start.
    struct Cost {
        double minerals, energy;
    };
    void startPaidWork(Cost cost, ui::Label* bar, ui::Timer* timer, ui::Label* refusal, const QString& refusalText);
    void ActivaPesquisaIA_Click();
    void ActivaPesquisaLPExtractores_Click();
    void TimerPesquisa_Timer();
    void Timer2Pesquisa_Timer();
    void Producao_Click();
    void FechaSSPanelProducao_Click();
    void PExtractor1_Click();
    void TimerPExtractor_Timer();
    void EnviaExtractor_Click();
    void MoveExtractor_Timer();
    void ExtractorEnviadoAsteroide4();
    void RecolheExtractor_Click();
    void MoveExtractor2_Timer();
    void ExtractorRecolhidoAsteroide4();
    void AnimaExtracao();
    ui::SSCommand* Producao = nullptr;  // footer (Pesquisa: NavigationOwner)
    ui::SSCommand* EnviaExtractor = nullptr;
    ui::SSCommand* RecolheExtractor = nullptr;
    ui::SSPanel* PanelPesquisaIAExtractores = nullptr;
    ui::Label* LabelPesquisaIA = nullptr;
    ui::Label* ProgresBarIA = nullptr;
    ui::Label* ProgresBarIA2 = nullptr;
    ui::SSCommand* ActivaPesquisaIA = nullptr;
    ui::Label* Label1PesquisaConcluida = nullptr;
    ui::Label* LabelPesquisaPExtractores = nullptr;
    ui::Label* ProgresBarLPExtractor = nullptr;
    ui::Label* ProgresBarLPExtractor2 = nullptr;
    ui::SSCommand* ActivaPesquisaLPExtractores = nullptr;
    ui::Label* Label2PesquisaConcluida = nullptr;
    ui::SSCommand* FechaPainelPesquisa = nullptr;
    ui::SSPanel* SSPanelProducao = nullptr;
    ui::SSCommand* PExtractor1 = nullptr;
    ui::Label* ProgresBarPExtractor = nullptr;
    ui::Label* ProgresBarPExtractor2 = nullptr;
    ui::Label* LabelProducaoExtractor = nullptr;
    ui::SSCommand* FechaSSPanelProducao = nullptr;
    ui::Image* Extractor = nullptr;   // the extractor sent up from the ship
    ui::Image* Extractor2 = nullptr;  // the transporter coming down from the asteroid
    ui::Timer* TimerPesquisa = nullptr;
    ui::Timer* Timer2Pesquisa = nullptr;
    ui::Timer* TimerPExtractor = nullptr;
    ui::Timer* MoveExtractor = nullptr;
    ui::Timer* MoveExtractor2 = nullptr;

    // ---- Cameras, hyperspace jumps and probes (navigation/Sondas.cpp) ---------------------------
    void LabelCam_Click();
    void ImageCamera_Click();
    void ListSonda_Click();
    void SSCommandPesquisaSondas_Click();
    void InfoSondas_Click();
    // Takes one probe from the store; false when none was left (or the store could not be written).
    bool DecrementaSondas();
    ui::SSPanel* SSPanelCamera = nullptr;
    ui::ListBox* ListSonda = nullptr;
    ui::TextBox* TextPesquisaSondas = nullptr;  // the Sondas row's Nome, and the player's typing
    ui::TextBox* TextSonda = nullptr;
    ui::Image* ImageFotoFreedom = nullptr;
    ui::Label* LabelInfoHP = nullptr;
    ui::Image* ImageCamera = nullptr;

    // ---- Controls on the sector picture -------------------------------------------------------
    ui::Image* Nave = nullptr;
    ui::Image* VazioCideral = nullptr;  // hidden; holds the empty-space picture
    ui::Image* Asteroide1 = nullptr;
    ui::Image* Asteroide2 = nullptr;
    ui::Image* Asteroide3 = nullptr;
    ui::Image* Asteroide4 = nullptr;
    ui::Image* VentoSolar1 = nullptr;
    ui::Image* VentoSolar2 = nullptr;
    ui::Image* VentoSolar3 = nullptr;
    ui::Image* Poeira1 = nullptr;
    ui::Image* Poeira2 = nullptr;
    ui::Image* Portal = nullptr;
    ui::Image* Portal2 = nullptr;
    ui::Image* Portal3 = nullptr;
    ui::Image* ImgCondutor = nullptr;
    ui::Image* ImgCampMag = nullptr;
    ui::Image* ImageHPon = nullptr;
    ui::Image* Satelite = nullptr;
    ui::Image* NavSOS = nullptr;

    // ---- Timers --------------------------------------------------------------------------------
    // The ship: four move timers, and the three slow drift timers of the reactor images (the
    // uncontrolled drift is TimerMovNavDoida, a thing apart).
    ui::Timer* MoveNaveFrente = nullptr;
    ui::Timer* MoveNaveTraz = nullptr;
    ui::Timer* MoveNaveDir = nullptr;
    ui::Timer* MoveNaveEsq = nullptr;
    ui::Timer* Move2NaveTraz = nullptr;
    ui::Timer* Move2NaveDir = nullptr;
    ui::Timer* Move2NaveEsq = nullptr;
    ui::Timer* TimerMovGrelha = nullptr;
    ui::Timer* TimerOrbital = nullptr;  // the orbital view's; its frames are the view's own
    // The movers'
    ui::Timer* TimerMovEqSobrevive = nullptr;
    ui::Timer* TimerImgMedKit = nullptr;
    ui::Timer* TimerMovimentoPortal1 = nullptr;
    ui::Timer* TimerMovimentoPortal2 = nullptr;
    ui::Timer* TimerMovimentoPortal3 = nullptr;
    ui::Timer* TimerMovimentoNavCmd2 = nullptr;
    ui::Timer* TimerMovimentoCampMag = nullptr;
    ui::Timer* TimerMovimentoSOSobj = nullptr;
    ui::Timer* TimerMovimentoHP = nullptr;
    ui::Timer* TimerMovimentoCapsula = nullptr;
    ui::Timer* TimerMovimentoPoeira1 = nullptr;
    ui::Timer* TimerMovimentoPoeira2 = nullptr;
    ui::Timer* TimerMovimentoZonaX = nullptr;
    ui::Timer* TimerMovimentoVentoSolar1 = nullptr;
    ui::Timer* TimerMovimentoVentoSolar2 = nullptr;
    ui::Timer* TimerMovimentoVentoSolar3 = nullptr;
    ui::Timer* TimerMovimentoCondutor = nullptr;
    ui::Timer* TimerMovimentoSatelite = nullptr;
    ui::Timer* TimerMovimentoAsteroide1 = nullptr;
    ui::Timer* TimerMovimentoAsteroide2 = nullptr;
    ui::Timer* TimerMovimentoAsteroide3 = nullptr;
    ui::Timer* TimerMovimentoAsteroide4 = nullptr;
    ui::Timer* TimerMovimentoNavSos = nullptr;
    // Animations and the lamps
    ui::Timer* TimerAnimaBNegro = nullptr;
    ui::Timer* TimerEfeitoEstrelas2 = nullptr;
    ui::Timer* TimerAnimaLabelsReactor = nullptr;

    // ---- Controls of the footer and the panels ---------------------------------------------------
    ui::SSPanel* SSPanelGuardaEnigmas = nullptr;  // the steering arrows and the reactor images
    ui::Image* MoveFrente = nullptr;              // (MoveTraz and MoveDir: NavigationOwner)
    ui::Image* MoveEsq = nullptr;
    ui::Image* Reactiva = nullptr;
    ui::Image* ReactivaTraz = nullptr;
    ui::Image* ReactivaEsq = nullptr;
    ui::Image* ReactivaDir = nullptr;
    ui::SSCommand* Trava = nullptr;
    ui::SSCommand* ActivaTeclado = nullptr;
    ui::SSPanel* SSPanelReactores = nullptr;  // the nine lamps
    ui::Label* LabelR = nullptr;
    ui::Label* LabelE = nullptr;
    ui::Label* LabelA = nullptr;
    ui::Label* LabelC = nullptr;
    ui::Label* LabelT = nullptr;
    ui::Label* LabelO = nullptr;
    ui::Label* LabelR2 = nullptr;
    ui::Label* LabelE2 = nullptr;
    ui::Label* LabelS = nullptr;
    ui::SSPanel* SSPanelVelP = nullptr;  // speeds
    ui::ListBox* Listwarp = nullptr;
    ui::SSCommand* BotActiveP1234 = nullptr;
    ui::SSCommand* BofFechaPanelVelP = nullptr;
    ui::Label* LabelCordenadaX = nullptr;  // in the frame's reserves panel
    ui::Label* LabelCordenadaY = nullptr;

    // ---- Flight-form variables of the navigation (load values in load()) --------------------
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
    int AlturaGrelha = 0, LarguraGrelha = 0;
    int16_t TamanhoGrelha = 0;
    int16_t DireccaoGrelha = 0;
    int16_t NivelCampoForcas = 0;
    QString NomeDaNave;

private:
    state::GameVariables& vars() const;
    void buildObjects();     // navigation/Movimentos.cpp
    void buildFooter();      // navigation/Pilotagem.cpp
    void buildSpeedPanel();  // navigation/Propulsao.cpp
    void wireHoverHelp();    // navigation/Animacoes.cpp
    void measureBackground();
    void crossEdge();
    void showEffect(int bitmap);  // the footer's info image
    // Hazards and finds
    void buildFinds();  // the "CAP" and "SAT" labels, the asteroids as targets
    void cosmicDust(ui::Image* dust);
    void solarWind(ui::Image* wind);
    void blockingAsteroid(ui::Image* asteroid, int presence);
    // Places and portals
    void buildPlaces();   // navigation/Zonas.cpp: the solar chart, the "MAP" label
    void buildPortals();  // navigation/Portais.cpp: the animation timer, the double clicks
    void startJump();     // what the cosmic portal and the conductor do first
    // Rescue, research, cameras and finds
    void buildRescue();       // navigation/Resgate.cpp
    void buildResearch();     // navigation/Pesquisa.cpp
    void buildExtractors();   // navigation/Pesquisa.cpp, on the sector picture
    void loadResearch();      // the buttons as the saved research and extractor states leave them
    void buildCameras();      // navigation/Sondas.cpp
    void bindViews();         // navigation/Sondas.cpp: once the form's views are open
    void buildOrbitalView();  // navigation/CartaSolar.cpp
    void showRescueCard(const QString& instruction);
    void arriveAt(const QString& destination);  // a jump's effects at its destination
    bool orbitalRefused_ = false;               // the too-few-frames box has been shown
    // Whether the extractor in flight has landed: each flight's loss is its own, whatever an
    // earlier extractor still waiting on the asteroid says.
    bool extractorLanded_ = false;
};
