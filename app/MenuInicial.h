#pragma once
// The start menu: the program's first window and the only way into a game. The player enrols
// as commander, starts a new game or continues the saved one, reads the manual, the records
// and the credits, or leaves.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class MenuInicial : public ui::Form {
    Q_OBJECT
public:
    explicit MenuInicial(ui::GameContext& c) : Form(c, screens::MenuInicial) {}

    // Completes the commander's crew row after the enrolment.
    enum class Enrolment { Accepted, NotIdentified, Failed };
    Enrolment GravaDadosCmd();
    // The new-game rewrites and the loads of the saved game (run by "INICIAR" and "CONTINUAR").
    bool InicializaTabelas();
    bool InicializaTabShip();
    bool InicializaTabPC();
    bool ConsultaTabVariaveis();
    bool ConsultaTabACNave();

    // Form variables
    int16_t InscricaoAceite = 0;
    QString MsgMenu;

    // The menu
    ui::SSCommand *SSCommandNovoJogo = nullptr, *SSCommandAbreJogo = nullptr, *SSCommandVideo = nullptr,
                  *SSCommandAjuda = nullptr, *SSCommandEquipa = nullptr, *SSCommandArgumento = nullptr,
                  *SSCommandRecord = nullptr, *SSCommandSaida = nullptr;
    ui::Image* ImageLogoORX = nullptr;
    ui::Label* LabelInfoMenu = nullptr;
    ui::TextBox* TextNovoNivel = nullptr;

    // The enrolment panel
    ui::SSPanel* SSPanelDadosComandante = nullptr;
    ui::Label *LabelNomeComandante = nullptr, *LabelIdade = nullptr, *LabelNomeNave = nullptr,
              *LabelCompanhia = nullptr;
    ui::TextBox *TextNomeComandante = nullptr, *TextIdade = nullptr, *TextNomeNave = nullptr,
                *TextCompanhia = nullptr;
    ui::TextBox* TextInfo = nullptr;
    ui::DriveListBox* Drive1 = nullptr;
    ui::DirListBox* Dir1 = nullptr;
    ui::FileListBox* File1 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::Image *CmdFoto2 = nullptr, *CmdFoto = nullptr;
    ui::SSCommand *SSCommandSubmeter = nullptr, *FechaSubmeter = nullptr;

    // The credits panel
    ui::SSPanel* SSPanelEquipa = nullptr;
    ui::SSCommand *AcercaEquipa = nullptr, *AcercaColaboradores = nullptr, *Dedicatoria = nullptr,
                  *SSCommandFechaEquipa = nullptr;
    ui::Image *ImagePainelEquipa = nullptr, *Image2PainelEquipa = nullptr, *FotosEquipa = nullptr;
    ui::Label *LabelArea1 = nullptr, *LabelArea2 = nullptr, *LabelArea3 = nullptr, *LabelArea4 = nullptr;
    ui::Label *LabelTavin = nullptr, *LabelLirena = nullptr, *LabelSorel = nullptr, *LabelDovan = nullptr;
    ui::Label *LabelColaborou = nullptr, *Label2Colaborou = nullptr, *DescreveColaborou = nullptr;
    ui::Image *Image1 = nullptr, *Image2 = nullptr, *ImageDedicadoaQRT = nullptr;

    // The file name through which the manual's path passes
    ui::CommonDialog CommonDialog1;

    // Views
    data::View DataComando, DataCmdContrat, DataIniContrat;

    // Handlers
    void SSCommandNovoJogo_Click();
    void SSCommandAbreJogo_Click();
    void SSCommandVideo_Click();
    void SSCommandAjuda_Click();
    void SSCommandEquipa_Click();
    void SSCommandArgumento_Click();
    void SSCommandRecord_Click();
    void SSCommandSaida_Click();
    void SSCommandSubmeter_Click();
    void FechaSubmeter_Click();
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Escolhe(int index);  // a double click on a folder of the list
    void File1_Click();
    void AcercaEquipa_Click();
    void AcercaColaboradores_Click();
    void Dedicatoria_Click();
    void SSCommandFechaEquipa_Click();
    void ImagePainelEquipa_Click();
    void LabelColaborou_Click();
    void Label2Colaborou_Click();
    void LabelArea_MouseMove(int area);
    void Image2PainelEquipa_MouseMove();
    void LabelColaborou_MouseMove();
    void Label2Colaborou_MouseMove();

protected:
    void build() override;
    void Form_Load() override;

private:
    struct Button {
        ui::SSCommand*& slot;
        const char* nome;
        void (MenuInicial::*click)();
    };
    // A column of picture buttons, each with its face and its click.
    void buttonColumn(QWidget* where, std::initializer_list<Button> buttons, double left, double top,
                        double intervalo);
    void buildMenu();
    void buildEnrolment();
    void buildCredits();
    void openManual();
    // The credits panel's parts, shown or hidden together by its views.
    void showCredits(bool authors, bool card, bool book, bool pages, bool dedication);
    void showHotSpots(bool on);
    // Shows the bridge in place of the menu; the exit is inactive while no bridge is built.
    void goToBridge();
};
