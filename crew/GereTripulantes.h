#pragma once
// The crew screen: the call of the crew, one member at a time on display with a picture of
// where the member is, the orders that post the member on the ship, dismissal and the probe
// library. Everything it changes goes straight into the game database.
#include "crew/DataNavigator.h"
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include <array>

class GereTripulantes : public ui::Form {
    Q_OBJECT
public:
    explicit GereTripulantes(ui::GameContext& ctx);

    // ---- the form's own variables (reset by every load)
    int16_t NumTripulantes = 0;
    QString NovaProfissao = QStringLiteral("Indefinida");
    int FaseEfeito1 = 0, FaseEfeito2 = 0, FaseEfeito3 = 0;
    QString AreaActual;
    int16_t ExpComandante = 0;

    // ---- public routines
    void GTEfeitoVisual1();
    void GTEfeitoVisual2();
    void GTEfeitoVisual3();
    void MudaPosObjs();
    void RepoePosObjs();
    void VisualAreas();

    // ---- handlers
    void BotaoVerificaTripulantes_Click();
    void ComboEscolheTripulante_Click();
    void DataTripulantes_Reposition();
    void DataTripulantes_MouseDown();
    void TimerVerNivEnergia_Timer();
    void DesactivaArea3_Click();
    void BotArea4_Click();
    void BotFichaCmd_Click();
    void BotDispDados_Click();
    void LabelDisplayVerbaComandante_MouseMove();
    void ListArea_Click(int list);      // ListArea1 .. ListArea5
    void BotNovaProf_Click();
    void ListProfissoes_Click();
    void BotaoDespede_Click();
    void BotBiblioteca_Click();
    void ListBiblioteca_Click();
    void BotFechaBibli_Click();
    void TimerMusica_Timer();

    // ---- views
    data::View DataTripulantes;   // Contratados, the member on display
    data::View DataComandante;    // Comandante
    data::View DataInspecNave;    // Nave
    data::View DataBiblioteca;    // Sondas, read only

    // ---- controls
    crew::DataNavigator* DataTripulantesNav = nullptr;   // the navigator "Tripulantes"
    ui::Label *LabelNome = nullptr, *LabelValContrato = nullptr, *LabelEuroValor = nullptr, *LabelSaude = nullptr,
              *LabelStress = nullptr, *LabelFadiga = nullptr, *LabelStatusA = nullptr, *LabelB = nullptr,
              *LabelQI = nullptr, *LabelProfissao = nullptr, *LabelSeleccao = nullptr, *LabelArea = nullptr,
              *LabelExp = nullptr, *DispExp = nullptr, *LabelComandante = nullptr,
              *LabelDisplayNomeComandante = nullptr, *LabelVerbaComandante = nullptr, *LabelEuroVerba = nullptr,
              *LabelDisplayVerbaComandante = nullptr, *Info = nullptr, *LabelAvisoNTripulantes = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    ui::TextBox *TextNome = nullptr, *TextValor = nullptr, *TextSaude = nullptr, *TextStress = nullptr,
                *TextFadiga = nullptr, *TextStatusA = nullptr, *TextStatusB = nullptr, *TextQI = nullptr,
                *TextProfissao = nullptr, *TextArea = nullptr;
    ui::Image* ImageFoto = nullptr;
    ui::Image* ImageAreas = nullptr;
    ui::ComboBox* ComboEscolheTripulante = nullptr;
    ui::SSTab* SSTab1 = nullptr;
    ui::ListBox *ListArea1 = nullptr, *ListArea2 = nullptr, *ListArea3 = nullptr, *ListArea4 = nullptr,
                *ListArea5 = nullptr;
    ui::ListBox* ListProfissoes = nullptr;
    ui::SSCommand *BotaoVerificaTripulantes = nullptr, *BotaoDespede = nullptr, *BotNovaProf = nullptr,
                  *BotBiblioteca = nullptr, *BotFichaCmd = nullptr, *BotDispDados = nullptr, *BotArea4 = nullptr,
                  *DesactivaArea3 = nullptr;
    ui::ListBox* ListBiblioteca = nullptr;
    ui::SSPanel* SSPanelBibli = nullptr;
    ui::TextBox* TextBibli = nullptr;
    ui::Image* ImageFotoBibli = nullptr;
    ui::SSCommand* BotFechaBibli = nullptr;
    ui::Image *IDarea3 = nullptr, *IDarea3b = nullptr, *IDareaVes = nullptr;

    std::array<ui::Image*, 2> ImgVisual1{};
    ui::Image *ImgVisual2 = nullptr, *ImgVisual3 = nullptr, *ImgVisual4 = nullptr, *ImgVisual5 = nullptr;
    ui::Image *Img2Visual1 = nullptr, *Img2Visual2 = nullptr, *Img2Visual3 = nullptr, *Img2Visual4 = nullptr,
              *Img2Visual5 = nullptr;
    ui::Image *Img3Visual1 = nullptr, *Img3Visual2 = nullptr, *Img3Visual3 = nullptr, *Img3Visual4 = nullptr,
              *Img3Visual5 = nullptr;

    ui::Timer* TimerVerNivEnergia = nullptr;
    ui::Timer *TimerGTEVisual1 = nullptr, *TimerGTEVisual2 = nullptr, *TimerGTEVisual3 = nullptr;
    ui::Timer* TimerMusica = nullptr;

    ui::ListBox* orderList(int list) const;   // ListArea1 .. ListArea5

protected:
    void build() override;
    void Form_Load() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildCard();
    void buildOrders();
    void buildButtons();
    void buildLibrary();
    void buildAnimations();
    void wireHelp();

    void ContaTripulantes();
    void giveFitnessOrder(int list, int index);
    void giveCareOrder(int index);
    void closeLibrary();
    void placeHealthLine(bool libraryOpen);
    void openWindow(const QString& name);
    // The names of the crew, from the table; none chosen.
    void fillNames();
    // Orders and dismissal are for a member on display only.
    void refreshOrders();
    // The display with nobody on it.
    void clearCard();
    // The commander's row is the one that bears the commander's name.
    QString commanderName();
    bool isCommander();
    void warn(const QString& text);

    bool crewCalled_ = false;   // the crew call has enabled the orders
    bool hidden_ = false;      // hidden behind another window since the last show
};
