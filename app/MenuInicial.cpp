/*
 * Builds the opening menu with its enrolment card and credits panel on one form, and starts or
 * continues a game from it. build() makes the controls with both panels hidden; Form_Load opens
 * the commander table and two views of the crew table and binds controls to their fields.
 * Submitting the card sets InscricaoAceite, which the new game button demands before it rewrites
 * the tables and goes to the bridge. Continuing depends instead on the crew count and on reading
 * the saved tables. MsgMenu carries the outcome of these steps to the status line.
 */
#include "app/MenuInicial.h"

#include "app/FotoComandante.h"
#include "data/NewGame.h"
#include "data/SaveGame.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

ORX_REGISTER_FORM(MenuInicial)

namespace {

// Goes with closing a panel and with an accepted enrolment; SomMenu goes with buttons of the menu
// and the credits.
constexpr int16_t SomSeleccao = 2;
constexpr int16_t SomMenu = 31;

const QString kTitleCPU = QStringLiteral("Informação do CPU de Bordo");
const QString kMsgDriveNotReady = QStringLiteral(" Drive não preparada ! ");
const QString kMsgNoFile = QStringLiteral("Não encontra o Ficheiro *.BMP");
const QString kMsgContactProblems = QStringLiteral("Problemas no contacto com a ORX! Tente de novo a sua inscrição.");

// ui::bgr takes blue in the highest byte and red in the lowest, the reverse of the usual RRGGBB;
// this value happens to read the same both ways.
const QColor kVerdeClaro = ui::bgr(0xC0FFC0);
const QColor kCianoClaro = ui::bgr(0xFFFFC0);    // red C0, green FF, blue FF
const QColor kAmareloClaro = ui::bgr(0xC0FFFF);  // red FF, green FF, blue C0

// Button faces carry their words; the button is the face with its bevel around it.
constexpr double kButtonBorder = 6 * ui::kTwipsPerPixel;

// Sizes the button from its picture plus the bevel. Without a picture it assumes 144 by 34 pixels,
// so the button becomes 150 by 40 pixels, expressed in twips, and can still be clicked.
ui::SSCommand* face(ui::SSCommand* b, const QString& picture, double left, double top) {
    const QPixmap p = media::namedPicture(picture);
    b->setPicture(p);
    const QSize s = p.isNull() ? QSize(144, 34) : p.size();
    b->Move(left, top, ui::pxToTwips(s.width()) + kButtonBorder, ui::pxToTwips(s.height()) + kButtonBorder);
    return b;
}

ui::Label* texto(ui::Label* l, const QString& caption, const QColor& cor, double points = 8.25, bool bold = false) {
    l->setCaption(caption);
    l->setForeColor(cor);
    l->setFontSpec(QStringLiteral("Arial"), points, bold);
    l->WordWrap = true;
    return l;
}

const QStringList kIntroductionText = {
    QStringLiteral("A ORX 'Endeavour' encontra-se em órbita há já alguns anos,"),
    QStringLiteral("tendo sido criada para a recolha de"),
    QStringLiteral("materiais, desenvolvimento e progresso da ciência, nos"),
    QStringLiteral("campos da medicina, investigação, bacteriologia, agricultura,"),
    QStringLiteral("prevenção de catástrofes, e extinção de seres vivos.  A sua Nave"),
    QStringLiteral("equipada com a mais"),
    QStringLiteral("moderna e complexa rede informática,"),
    QStringLiteral("tecnológica e de telecomunicações,"),
    QStringLiteral("vem carregada com os recursos essenciais para relativamente dois"),
    QStringLiteral("meses de estadia no espaço, com os"),
    QStringLiteral("seus 15 elementos da tripulação  a contratar. Esta convidado a"),
    QStringLiteral("ser o Comandante desta nave e a"),
    QStringLiteral("enfrentar este desafio."),
};

// The photos of the authors under the four name plates.
constexpr int kAuthorPhotos[4] = {1425, 1427, 1426, 84};

// The portrait size is that of the stock picture in the chooser. The fallback means the result is
// never empty, so loadPhoto always scales what it returns to this form.
QSize tamanhoRetrato() {
    const QSize s = media::namedPictureInfo(QStringLiteral("MenuInicial/CmdFoto2")).size;
    return s.isValid() && !s.isEmpty() ? s : QSize(96, 96);
}

}  // namespace

// ---- Building --------------------------------------------------------------------------

void MenuInicial::build() {
    setCaption(QStringLiteral("ORX Via-Tarsa  -  Equipa Lumora"));
    setTwipsGeometry(0, 0, 8040, 8430);
    centreOnScreen();
    setBorderStyle(ui::bsFixedSingle);
    setControlBox(false);
    setBackColor(ui::colors::black());
    // The panels are made after the menu they overlap, and each is raised again when it is opened.
    buildMenu();
    buildEnrolment();
    buildCredits();
}

// Makes a column of buttons from top to bottom. Each name serves twice, as the control's name and
// as the key of its picture, so renaming a button here also changes the picture looked up.
void MenuInicial::buttonColumn(QWidget* onde, std::initializer_list<Button> botoes, double esquerda, double topo,
                                 double intervalo) {
    for (const Button& b : botoes) {
        const QString nome = QString::fromLatin1(b.nome);
        if (b.click == &MenuInicial::SSCommandSaida_Click) topo += 150;  // the exit stands apart
        face(make(b.slot, nome, onde), QStringLiteral("MenuInicial/") + nome, esquerda, topo);
        // The handler is copied into the lambda because the list of buttons is gone once this call
        // returns.
        b.slot->Click = [this, f = b.click] { (this->*f)(); };
        // The next top follows from the height the button really got, so faces of different
        // heights keep the same gap.
        topo += b.slot->Height() + intervalo;
    }
}

void MenuInicial::buildMenu() {
    buttonColumn(nullptr,
                   {{SSCommandNovoJogo, "SSCommandNovoJogo", &MenuInicial::SSCommandNovoJogo_Click},
                    {SSCommandAbreJogo, "SSCommandAbreJogo", &MenuInicial::SSCommandAbreJogo_Click},
                    {SSCommandVideo, "SSCommandVideo", &MenuInicial::SSCommandVideo_Click},
                    {SSCommandAjuda, "SSCommandAjuda", &MenuInicial::SSCommandAjuda_Click},
                    {SSCommandEquipa, "SSCommandEquipa", &MenuInicial::SSCommandEquipa_Click},
                    {SSCommandArgumento, "SSCommandArgumento", &MenuInicial::SSCommandArgumento_Click},
                    {SSCommandRecord, "SSCommandRecord", &MenuInicial::SSCommandRecord_Click},
                    {SSCommandSaida, "SSCommandSaida", &MenuInicial::SSCommandSaida_Click}},
                   120, 120, 30);

    // the status line explains the button under the pointer; "AJUDA" and "ARGUMENTO" have none
    auto estado = [this](ui::SSCommand* b, std::function<QString()> msg) {
        // The text is asked for on each move, not stored when the form is built. Nothing clears it
        // when the pointer leaves, so the last explanation stays in view.
        b->MouseMove = [this, msg](int, int, double, double) { LabelInfoMenu->setCaption(msg()); };
    };
    // MsgMenu changes with the enrolment, so it is read through the form; a copy taken here would
    // keep the text it had while the form was being built.
    estado(SSCommandNovoJogo, [this] { return MsgMenu; });
    estado(SSCommandAbreJogo, [] { return QStringLiteral("Continue o jogo previamente iniciado"); });
    estado(SSCommandVideo, [] { return QStringLiteral("Inscrição na ORX como Comandante"); });
    estado(SSCommandEquipa, [] { return QStringLiteral("Acerca da Equipa Lumora"); });
    estado(SSCommandRecord, [] { return QStringLiteral("Tabela dos melhores resultados obtidos."); });
    estado(SSCommandSaida, [] { return QStringLiteral("Sai do Jogo ORX Via-Tarsa"); });

    make(ImageLogoORX, QStringLiteral("ImageLogoORX"))->Move(2520, 120);
    ImageLogoORX->setPicture(media::namedPicture(QStringLiteral("MenuInicial/ImageLogoORX")));

    make(LabelInfoMenu, QStringLiteral("LabelInfoMenu"))->Move(2520, 4080, 5280, 780);
    texto(LabelInfoMenu, QString(), kVerdeClaro, 9.75, true);
    LabelInfoMenu->setAlignment(ui::vbCenter);

    make(TextNovoNivel, QStringLiteral("TextNovoNivel"), nullptr, true, 2)->Move(120, 5340, 7800, 2940);
    TextNovoNivel->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    TextNovoNivel->setAlignment(ui::vbCenter);
    // Each entry of the list becomes one line of the box, so the breaks in the text are those of
    // the list.
    TextNovoNivel->setText(kIntroductionText.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    TextNovoNivel->setLocked(true);
}

void MenuInicial::buildEnrolment() {
    make(SSPanelDadosComandante, QStringLiteral("SSPanelDadosComandante"))->Move(2460, 60, 5460, 8310);
    ui::SSPanel* p = SSPanelDadosComandante;
    p->setCaption(QStringLiteral("Ficha de Inscrição do Comandante da Nave"));
    p->Alignment = 6;
    p->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    p->setForeColor(ui::bgr(0x80FFFF));  // on the card's dark header band
    // the two panels start hidden: their pictures are unpacked when they are first opened
    p->setPicture(media::namedPictureLater(QStringLiteral("MenuInicial/SSPanelDadosComandante")));
    p->setBevels(2, 1, 1, 3);
    p->hide();

    const QColor tinta = ui::bgr(0x400000);
    // One row of the card: a caption and the box under it. The references let make fill the form's
    // own pointers; maximo counts characters and largura is in twips.
    struct Caixa {
        ui::Label*& label;
        const char* nomeLabel;
        const char* legenda;
        ui::TextBox*& caixa;
        const char* nomeCaixa;
        int maximo;
        double largura;
    };
    const Caixa caixas[] = {
        {LabelNomeComandante, "LabelNomeComandante", "Nome Comandante:", TextNomeComandante, "TextNomeComandante", 25, 3300},
        {LabelIdade, "LabelIdade", "Idade Comandante:", TextIdade, "TextIdade", 2, 600},
        {LabelNomeNave, "LabelNomeNave", "Nome da Nave:", TextNomeNave, "TextNomeNave", 25, 3300},
        {LabelCompanhia, "LabelCompanhia", "Nome da Companhia:", TextCompanhia, "TextCompanhia", 25, 3300},
    };
    double topo = 780;
    // Captions fall at 780, 1410, 2040 and 2670, each with its box 240 below. The last box ends at
    // 2670 + 240 + 315 = 3225, clear of the photo heading at 3420; a fifth row would run into it.
    for (const Caixa& c : caixas) {
        make(c.label, QString::fromLatin1(c.nomeLabel), p)->Move(240, topo, 3300, 240);
        texto(c.label, QString::fromUtf8(c.legenda), tinta, 8.25, true);
        make(c.caixa, QString::fromLatin1(c.nomeCaixa), p)->Move(240, topo + 240, c.largura, 315);
        c.caixa->setMaxLength(c.maximo);
        c.caixa->setFontSpec(QStringLiteral("Arial"), 9, true);
        topo += 630;
    }

    // the commander's photo as stored, and the chooser of a new one
    make(CmdFoto, QStringLiteral("CmdFoto"), p)->Move(3840, 900, 1380, 1380);
    CmdFoto->setStretch(true);
    CmdFoto->BorderStyle = 1;

    make(TextInfo, QStringLiteral("TextInfo"), p)->Move(240, 3420, 4980, 300);
    TextInfo->setText(QStringLiteral("Selecção de Foto"));
    TextInfo->setAlignment(ui::vbCenter);
    TextInfo->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    TextInfo->setLocked(true);

    make(Drive1, QStringLiteral("Drive1"), p)->Move(240, 3810, 2400, 315);
    make(Text1, QStringLiteral("Text1"), p)->Move(2760, 3810, 2460, 315);
    Text1->setLocked(true);
    make(Dir1, QStringLiteral("Dir1"), p)->Move(240, 4200, 2400, 3000);
    make(File1, QStringLiteral("File1"), p)->Move(2760, 4200, 2460, 1560);
    File1->setPattern(app::kPhotoPatterns);
    // A preview only: the chosen photo stays here until GravaDadosCmd assigns it to CmdFoto, which
    // is bound to the table.
    make(CmdFoto2, QStringLiteral("CmdFoto2"), p)->Move(3300, 5880, 1320, 1320);
    CmdFoto2->setStretch(true);
    CmdFoto2->BorderStyle = 1;

    // The three choosers form a chain: the drive sets the path of Dir1, and the Change of Dir1
    // passes its path on to File1 and Text1.
    Drive1->Change = [this] { Drive1_Change(); };
    Dir1->Change = [this] { Dir1_Change(); };
    // The folder list's own double click gives no word when a folder cannot be opened; the
    // form answers the double click itself so that the player is told.
    QObject::disconnect(Dir1->inner(), &QListWidget::itemDoubleClicked, Dir1, nullptr);
    // Dir1 is the context of the connection, so the handler goes when Dir1 does. Dir1_Escolhe
    // needs the row number to look the folder up in entries().
    QObject::connect(Dir1->inner(), &QListWidget::itemDoubleClicked, Dir1,
                     [this](QListWidgetItem* it) { Dir1_Escolhe(Dir1->inner()->row(it)); });
    File1->Click = [this] { File1_Click(); };

    face(make(SSCommandSubmeter, QStringLiteral("SSCommandSubmeter"), p), QStringLiteral("MenuInicial/SSCommandSubmeter"),
         1080, 7500);
    face(make(FechaSubmeter, QStringLiteral("FechaSubmeter"), p), QStringLiteral("MenuInicial/FechaSubmeter"), 2940, 7500);
    SSCommandSubmeter->Click = [this] { SSCommandSubmeter_Click(); };
    FechaSubmeter->Click = [this] { FechaSubmeter_Click(); };
}

void MenuInicial::buildCredits() {
    // As large as the form itself, so the raised panel covers the whole menu.
    make(SSPanelEquipa, QStringLiteral("SSPanelEquipa"))->Move(0, 0, 8040, 8430);
    ui::SSPanel* p = SSPanelEquipa;
    p->setBackColor(ui::colors::black());
    p->setBevels(2, 1, 1, 3);
    p->hide();

    buttonColumn(p,
                   {{AcercaEquipa, "AcercaEquipa", &MenuInicial::AcercaEquipa_Click},
                    {AcercaColaboradores, "AcercaColaboradores", &MenuInicial::AcercaColaboradores_Click},
                    {Dedicatoria, "Dedicatoria", &MenuInicial::Dedicatoria_Click},
                    {SSCommandFechaEquipa, "SSCommandFechaEquipa", &MenuInicial::SSCommandFechaEquipa_Click}},
                   240, 240, 120);

    // Without a width the image is only placed; with one it is also stretched to the given box.
    // The pictures are fetched later, since the panel starts hidden.
    auto imagem = [&](ui::Image*& slot, const char* nome, double left, double top, double w = -1, double h = -1) {
        const QString n = QString::fromLatin1(nome);
        make(slot, n, p)->Move(left, top);
        slot->setPicture(media::namedPictureLater(QStringLiteral("MenuInicial/") + n));
        if (w > 0) {
            slot->setStretch(true);
            slot->Move(left, top, w, h);
        }
    };
    // This title card and the authors' picture share one position; showCredits is called with
    // exactly one of the two switched on.
    imagem(ImagePainelEquipa, "ImagePainelEquipa", 2280, 240);
    ImagePainelEquipa->Click = [this] { ImagePainelEquipa_Click(); };
    imagem(Image2PainelEquipa, "Image2PainelEquipa", 2280, 240);
    Image2PainelEquipa->MouseMove = [this](int, int, double, double) { Image2PainelEquipa_MouseMove(); };
    imagem(ImageDedicadoaQRT, "ImageDedicadoaQRT", 2580, 4380, 4800, 3600);
    // The two book pages also share one position, and the click handlers of the labels show one
    // while hiding the other.
    imagem(Image1, "Image1", 5160, 4380, 2700, 3600);
    imagem(Image2, "Image2", 5160, 4380, 2700, 3600);

    // hot spots over the four name plates of the authors' picture
    ui::Label** areas[4] = {&LabelArea1, &LabelArea2, &LabelArea3, &LabelArea4};
    // The spots start at 1170, 2130, 3090 and 4050 and are 750 high, which leaves gaps of 210. In
    // a gap the pointer is over the picture itself, whose handler hides the photo again.
    for (int i = 0; i < 4; ++i) {
        make(*areas[i], QStringLiteral("LabelArea%1").arg(i + 1), p)->Move(2280 + 450, 240 + 930 + 960 * i, 3600, 750);
        (*areas[i])->MouseMove = [this, i](int, int, double, double) { LabelArea_MouseMove(i + 1); };
    }

    // Has no picture yet: LabelArea_MouseMove gives it one before showing it.
    make(FotosEquipa, QStringLiteral("FotosEquipa"), p)->Move(240, 6000);

    struct Linha {
        ui::Label*& slot;
        const char* nome;
        const char* texto;
    };
    const Linha linhas[] = {
        {LabelTavin, "LabelTavin", "Tavin Kastell - [Produção]  Argumento;  Grafismo;  Analise e Programação."},
        {LabelLirena, "LabelLirena",
         "Lirena Kastell - [Produção]  Argumento, Apoio Técnico, Escritora do Livro ORX-Via Tarsa."},
        {LabelSorel, "LabelSorel", "Sorel Kastell - [Pesquisa]  Recolha de Dados e Voz da Vessa."},
        {LabelDovan, "LabelDovan", "Dovan Kastell - Desenvolvimento dos Vitabox para o QVL."},
    };
    double topo = 5340;
    // The lines fall at 5340, 6000, 6660 and 7320, so the last ends at 7920, inside the panel's
    // 8430.
    for (const Linha& l : linhas) {
        make(l.slot, QString::fromLatin1(l.nome), p)->Move(1920, topo, 5880, 600);
        // The texts hold accented letters and are read as UTF-8; the control names are plain
        // ASCII, for which Latin-1 is enough.
        texto(l.slot, QString::fromUtf8(l.texto), kCianoClaro, 8.25, true);
        topo += 660;
    }

    make(LabelColaborou, QStringLiteral("LabelColaborou"), p)->Move(2280, 4440, 2760, 480);
    texto(LabelColaborou, QStringLiteral("Lirena Kastell escritora do Livro QVL"), kCianoClaro, 8.25, true);
    make(Label2Colaborou, QStringLiteral("Label2Colaborou"), p)->Move(2280, 5010, 2760, 300);
    texto(Label2Colaborou, QStringLiteral("eBook - QVL"), kCianoClaro, 8.25, true);
    make(DescreveColaborou, QStringLiteral("DescreveColaborou"), p)->Move(2280, 5460, 2760, 900);
    texto(DescreveColaborou, QStringLiteral("Livro digital baseado e inspirado no jogo QVL e que acompanha o mesmo."),
          kVerdeClaro, 8.25, false);
    LabelColaborou->Click = [this] { LabelColaborou_Click(); };
    Label2Colaborou->Click = [this] { Label2Colaborou_Click(); };
    LabelColaborou->MouseMove = [this](int, int, double, double) { LabelColaborou_MouseMove(); };
    Label2Colaborou->MouseMove = [this](int, int, double, double) { Label2Colaborou_MouseMove(); };

    // only the buttons and the title card at first
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             Image2PainelEquipa, FotosEquipa, LabelTavin, LabelLirena, LabelSorel, LabelDovan, LabelColaborou,
             Label2Colaborou, DescreveColaborou, Image1, Image2, ImageDedicadoaQRT})
        c->hide();
    // The spots are switched by their enabled state, not by visibility, and stay off while the
    // authors' picture is hidden.
    showHotSpots(false);
}

void MenuInicial::Form_Load() {
    // Each load of the menu starts without an accepted enrolment, so a new game asks for one
    // again.
    InscricaoAceite = 0;
    MsgMenu.clear();

    CmdFoto2->setPicture(media::namedPictureLater(QStringLiteral("MenuInicial/CmdFoto2")));
    // the chooser starts in the game folder, where the manual lies
    Dir1->setPath(ctx().gameFolder);
    // Set after the path, because Dir1_Change writes the folder into this same box.
    Text1->setText(QStringLiteral("*.Bmp; *.Wmf; *.Ico"));

    // The boxes are bound only when the table opens; after that the enrolment stores them through
    // DataComando, without copying each box by hand.
    if (DataComando.open(*this, "Comandante")) {
        DataComando.bind(TextNomeComandante, "Nome");
        DataComando.bind(TextIdade, "Idade");
        DataComando.bind(TextNomeNave, "NomeNave");
        DataComando.bind(TextCompanhia, "Companhia");
    }
    // Two separate views of the same table: this one holds the commander's row and photo, while
    // DataIniContrat counts the crew and empties the table. A change made through one calls for a
    // Refresh of the other.
    if (DataCmdContrat.open(*this, "Contratados")) DataCmdContrat.bind(CmdFoto, "Foto");
    DataIniContrat.open(*this, "Contratados");
}

// ---- The menu ------------------------------------------------------------------------------

void MenuInicial::goToBridge() {
    // Looked up before the menu unloads, so that a missing bridge leaves the player with the menu
    // still open.
    ui::Form* ponte = ctx().forms().find(screens::PonteComando);
    if (!ponte) return;
    Unload();
    ponte->Show();
}

void MenuInicial::SSCommandNovoJogo_Click() {
    media::playSound(ctx(), SomMenu);
    // The refusal opens no box: the text goes into MsgMenu and appears in the status line when the
    // pointer next moves over this button.
    if (InscricaoAceite != 1) {
        MsgMenu = QStringLiteral("Não efectuou a sua inscrição atravez do Botão: [Dados Cmd], ou seja não forneceu "
                                 "os dados necessários á ORX.");
        return;
    }
    // the three rewrites and the new game's saved variables, all or nothing; the variables
    // start again only once the tables have
    if (!data::startNewGame(ctx())) {
        ctx().MsgBox(QStringLiteral("Problemas no contacto com a ORX! Não foi possível preparar o novo jogo."),
                     ui::vbInformation, kTitleCPU);
        return;
    }
    ctx().vars.newGame();
    // Set after newGame, which starts the variables again.
    ctx().vars.NaEstacao = 1;
    goToBridge();
}

void MenuInicial::SSCommandAbreJogo_Click() {
    media::playSound(ctx(), SomMenu);
    // A table that is not open counts as -1, which keeps it apart from an empty one. So -1 leads
    // to the message about no earlier game, 0 or 1 to the request to enrol, and 2 or more to
    // loading.
    const int tripulantes = DataIniContrat.isOpen() ? DataIniContrat.RecordCount() : -1;
    bool ok = tripulantes >= 0;
    // An enrolment leaves a single row, the commander's own, so one row does not yet make a game
    // that can be continued.
    if (ok && tripulantes <= 1) {
        ctx().MsgBox(QStringLiteral("Efectue a sua inscrição atravez do Botão: [Dados Cmd] e inicie novo jogo."),
                     ui::vbInformation, QStringLiteral("Só pode continuar um jogo anteriormente iniciado !"));
        return;
    }
    if (ok) {
        ctx().vars.continueGame();
        ok = ConsultaTabVariaveis();
        // The call stands to the left of &&, so the second table is read even when the first
        // failed; ok holds only if both reads succeeded.
        ok = ConsultaTabACNave() && ok;
    }
    if (!ok) {
        ctx().MsgBox(QStringLiteral("Não existe um jogo anterior para continuar."), ui::vbInformation,
                     QStringLiteral("Inicie um novo jogo."));
        return;
    }
    goToBridge();
}

bool MenuInicial::InicializaTabelas() { return data::InicializaTabelas(ctx()); }
bool MenuInicial::InicializaTabShip() { return data::InicializaTabShip(ctx()); }
bool MenuInicial::InicializaTabPC() { return data::InicializaTabPC(ctx()); }
bool MenuInicial::ConsultaTabVariaveis() { return data::ConsultaTabVariaveis(ctx()); }
bool MenuInicial::ConsultaTabACNave() { return data::ConsultaTabACNave(ctx()); }

void MenuInicial::SSCommandVideo_Click() {
    media::playSound(ctx(), SomMenu);
    // The text box goes too because it reaches under the card. The new game, enrolment and exit
    // buttons stay in view beside it.
    for (ui::Control* c : std::initializer_list<ui::Control*>{SSCommandAbreJogo, SSCommandRecord, SSCommandEquipa,
                                                               SSCommandAjuda, SSCommandArgumento, TextNovoNivel})
        c->hide();
    SSPanelDadosComandante->show();
    SSPanelDadosComandante->raise();
    TextNomeComandante->SetFocus();
}

void MenuInicial::openManual() {
    CommonDialog1.FileName = File1->Path() + media::kPathSeparator + QStringLiteral("manual.htm");
    media::AbreDocumento(ctx(), CommonDialog1.FileName);
}

void MenuInicial::SSCommandAjuda_Click() { openManual(); }
void MenuInicial::SSCommandArgumento_Click() { openManual(); }

void MenuInicial::SSCommandRecord_Click() {
    media::playSound(ctx(), SomMenu);
    if (ui::Form* f = ctx().forms().find(screens::TabRecordes)) f->Show();
}

void MenuInicial::SSCommandEquipa_Click() {
    media::playSound(ctx(), SomMenu);
    SSPanelEquipa->show();
    SSPanelEquipa->raise();
}

void MenuInicial::SSCommandSaida_Click() {
    media::playSound(ctx(), SomMenu);
    // Taken before Unload, so that nothing after it has to go through this form.
    ui::GameContext& c = ctx();
    Unload();
    if (ui::Form* f = c.forms().find(screens::Despedida)) f->Show();
}

// ---- The enrolment ---------------------------------------------------------------------

void MenuInicial::FechaSubmeter_Click() {
    media::playSound(ctx(), SomSeleccao);
    // Stores nothing: the boxes and the photo preview keep what the player put in them.
    SSPanelDadosComandante->hide();
}

void MenuInicial::SSCommandSubmeter_Click() {
    // The name is the one field demanded, and a name of spaces alone counts as empty. It is also
    // the key by which GravaDadosCmd finds the row.
    if (TextNomeComandante->Text().trimmed().isEmpty()) {
        ctx().MsgBox(QStringLiteral("Têm de inserir o seu Nome"), ui::vbOKOnly, QStringLiteral("AVISO"));
        TextNomeComandante->SetFocus();
        return;
    }
    // Must come before the transaction, which dereferences the database pointer.
    if (!ctx().db) {
        ctx().MsgBox(kMsgContactProblems, ui::vbInformation, kTitleCPU);
        return;
    }

    // The enrolment stores the commander, replaces the crew and completes the commander's row:
    // all of it or none, so that a failure never leaves the ship without its crew table.
    Enrolment fim = Enrolment::Failed;
    // Remembers that the boxes were written once, because undoing the transaction does not mark
    // them as changed again.
    bool comandanteGravado = false;
    // GravaDadosCmd sets both values before the commit is known to have worked, so the old ones
    // are kept for a failure.
    const int16_t aceiteAntes = InscricaoAceite;
    const QString msgAntes = MsgMenu;
    {
        // The inner block limits the life of the transaction: it has ended before the outcome is
        // shown and before the views are refreshed after a failure.
        data::Transaction t(*ctx().db);
        if (t.ok() && DataComando.Edit() && DataComando.Update()) {
            comandanteGravado = true;
            // Returns to the row just updated, so that the name read next is the commander's as
            // stored.
            DataComando.setBookmark(DataComando.LastModified());
            const QString nome = DataComando.getText("Nome");

            // From here on ok carries the first failure forward: the loop stops on it and each
            // later step is skipped, which leaves fim at Failed.
            bool ok = DataIniContrat.MoveFirst();
            while (ok && !DataIniContrat.Eof()) ok = DataIniContrat.Delete() && DataIniContrat.MoveNext();

            // The rows were deleted through the other view; without this refresh the count below
            // could still include them.
            ok = ok && DataCmdContrat.Refresh();
            // The new row holds only the name. GravaDadosCmd then finds it by that name and fills
            // in the rest.
            if (ok && DataCmdContrat.RecordCount() == 0)
                ok = DataCmdContrat.AddNew() && DataCmdContrat.set("Nome", nome) && DataCmdContrat.Update();
            if (ok) fim = GravaDadosCmd();
            // A failed commit turns an accepted enrolment into a failed one, so the code below
            // takes back InscricaoAceite and MsgMenu as well.
            if (fim == Enrolment::Accepted && !t.commit()) fim = Enrolment::Failed;
        }
        // Run for each outcome, so that an edit begun and not finished is not left pending in
        // either view.
        DataComando.CancelUpdate();
        DataCmdContrat.CancelUpdate();
    }

    if (fim == Enrolment::Accepted) {
        // Nothing in this form enables the button again, so a loaded menu accepts one enrolment.
        SSCommandSubmeter->setEnabled(false);
        media::playSound(ctx(), SomSeleccao);
        ctx().MsgBox(QStringLiteral("Inscrição efectuada."), ui::vbInformation, kTitleCPU);
        return;
    }
    // Nothing was stored: the crew views show the table as it is, and the boxes keep what the
    // player typed, to be stored by the next "Validar".
    InscricaoAceite = aceiteAntes;
    MsgMenu = msgAntes;
    if (comandanteGravado)
        for (ui::TextBox* b : {TextNomeComandante, TextIdade, TextNomeNave, TextCompanhia}) b->DataChanged = true;
    // Both views are read again, since each may still reflect rows that were deleted or added
    // inside the undone transaction.
    DataCmdContrat.Refresh();
    DataIniContrat.Refresh();
    // NotIdentified has already shown its own box in GravaDadosCmd.
    if (fim == Enrolment::Failed) ctx().MsgBox(kMsgContactProblems, ui::vbInformation, kTitleCPU);
}

// Completes the commander's row and must run inside the caller's transaction, since it commits
// nothing itself. The result tells a database failure apart from a name that was not found.
MenuInicial::Enrolment MenuInicial::GravaDadosCmd() {
    // Seek searches the index chosen here, so this must come first.
    DataCmdContrat.Index("IndContratado");
    // A false result means the search itself failed; a search that ran and found nothing is told
    // by NoMatch.
    if (!DataCmdContrat.Seek("=", DataComando.getText("Nome"))) return Enrolment::Failed;
    if (DataCmdContrat.NoMatch()) {
        ctx().MsgBox(QStringLiteral("Verifique os dados fornecidos á ORX para apreciação"), ui::vbOKOnly,
                     QStringLiteral("Comandante não identificado."));
        return Enrolment::NotIdentified;
    }
    // CmdFoto is bound to the Foto field, so this is how the chosen photo reaches the row. It is
    // assigned after Seek, once the commander's row is the current one.
    CmdFoto->assignPicture(CmdFoto2->Picture());
    // The chain stops at the first step that fails, so Update is reached only when every field was
    // accepted.
    const bool ok = DataCmdContrat.Edit() && DataCmdContrat.set("Profissao", "Comandante") &&
                    DataCmdContrat.set("QI", 95) && DataCmdContrat.set("Saude", 100) &&
                    DataCmdContrat.set("Stress", 0) && DataCmdContrat.set("Fadiga", 0) &&
                    DataCmdContrat.set("StatusA", "em Missão") && DataCmdContrat.set("StatusB", "Activo") &&
                    DataCmdContrat.set("Area", "Ponte Comando") && DataCmdContrat.set("Valor", 100000) &&
                    DataCmdContrat.Update();
    if (!ok) return Enrolment::Failed;
    // Set before the caller commits; the caller puts both values back if the commit fails.
    InscricaoAceite = 1;
    MsgMenu = QStringLiteral("Inscrição aceite no [Cmd] - Novo Jogo.");
    return Enrolment::Accepted;
}

// ---- The photo chooser -----------------------------------------------------------------

void MenuInicial::Drive1_Change() {
    // The box appears only when the path was refused.
    if (!Dir1->setPath(Drive1->Drive())) ctx().MsgBox(kMsgDriveNotReady, ui::vbOKOnly, QString());
}

void MenuInicial::Dir1_Change() {
    File1->setPath(Dir1->Path());
    Text1->setText(Dir1->Path());
}

void MenuInicial::Dir1_Escolhe(int index) {
    const QStringList entradas = Dir1->entries();
    // The row comes from the list widget and is checked against the entries as they are now.
    if (index < 0 || index >= entradas.size()) return;
    const QString nome = entradas.at(index);
    // The entry \"..\" means the parent: from /media/fotos it leads to /media, while an entry
    // named nova leads to /media/fotos/nova.
    const QString pasta = nome == QLatin1String("..") ? QFileInfo(Dir1->Path()).absolutePath()
                                                      : QDir(Dir1->Path()).filePath(nome);
    if (!Dir1->setPath(pasta)) ctx().MsgBox(kMsgDriveNotReady, ui::vbOKOnly, QString());
}

void MenuInicial::File1_Click() {
    const QString nome = File1->FileName();
    if (nome.isEmpty()) return;
    // A null image covers each refusal of loadPhoto: unreadable, too large, cut short or of
    // another kind. A .Wmf file is listed by the pattern but ends here too, and the earlier
    // preview stays.
    const QImage foto = app::loadPhoto(File1->Path() + media::kPathSeparator + nome, tamanhoRetrato());
    if (foto.isNull()) {
        ctx().MsgBox(kMsgNoFile, ui::vbOKOnly, QString());
        return;
    }
    CmdFoto2->setPicture(QPixmap::fromImage(foto));
}

// ---- The credits panel -----------------------------------------------------------------

void MenuInicial::showHotSpots(bool on) {
    for (ui::Label* l : {LabelArea1, LabelArea2, LabelArea3, LabelArea4}) l->setEnabled(on);
}

// Sets the whole panel from five flags, so that no view keeps parts of the one before. Two parts
// are only ever hidden here: the book pages, which paginas leaves as they are, and the author's
// photo, which waits for the pointer.
void MenuInicial::showCredits(bool autores, bool cartao, bool livro, bool paginas, bool dedicatoria) {
    Image2PainelEquipa->setVisible(autores);
    for (ui::Label* l : {LabelTavin, LabelLirena, LabelSorel, LabelDovan}) l->setVisible(autores);
    ImagePainelEquipa->setVisible(cartao);
    for (ui::Label* l : {LabelColaborou, Label2Colaborou, DescreveColaborou}) l->setVisible(livro);
    if (!paginas) {
        Image1->hide();
        Image2->hide();
    }
    ImageDedicadoaQRT->setVisible(dedicatoria);
    if (!autores) FotosEquipa->hide();
    showHotSpots(autores);
}

void MenuInicial::AcercaEquipa_Click() {
    media::playSound(ctx(), SomMenu);
    showCredits(true, false, false, false, false);
}

void MenuInicial::AcercaColaboradores_Click() {
    media::playSound(ctx(), SomMenu);
    showCredits(false, true, true, true, false);  // a book page already shown stays
}

void MenuInicial::Dedicatoria_Click() {
    media::playSound(ctx(), SomMenu);
    showCredits(false, true, false, false, true);
}

void MenuInicial::SSCommandFechaEquipa_Click() {
    media::playSound(ctx(), SomSeleccao);
    // Puts the title card back before hiding, so that the next opening does not start on an old
    // view.
    showCredits(false, true, false, false, false);
    SSPanelEquipa->hide();
}

// Unlike the close button, this leaves the view unchanged: if the book lines were shown, they are
// there again at the next opening.
void MenuInicial::ImagePainelEquipa_Click() { SSPanelEquipa->hide(); }

void MenuInicial::LabelColaborou_Click() {
    Image1->show();
    Image2->hide();
}

void MenuInicial::Label2Colaborou_Click() {
    Image2->show();
    Image1->hide();
}

void MenuInicial::LabelArea_MouseMove(int area) {
    // The areas are numbered from 1 and the table from 0, so area 4 takes kAuthorPhotos[3],
    // picture 84. Passing a number outside 1 to 4 would read beyond the table.
    FotosEquipa->setPicture(media::picture(kAuthorPhotos[area - 1]));
    FotosEquipa->show();
}

// Reached when the pointer is on the picture but off the name plates, which is what ends the
// display of a photo.
void MenuInicial::Image2PainelEquipa_MouseMove() { FotosEquipa->hide(); }

void MenuInicial::LabelColaborou_MouseMove() {
    // Each of the two labels lights itself and dims the other. No handler answers the pointer
    // leaving, so the last one touched stays lit.
    LabelColaborou->setForeColor(kAmareloClaro);
    Label2Colaborou->setForeColor(kCianoClaro);
}

void MenuInicial::Label2Colaborou_MouseMove() {
    Label2Colaborou->setForeColor(kAmareloClaro);
    LabelColaborou->setForeColor(kCianoClaro);
}
