/*
 * Runs the crew screen: it shows one crew member at a time, gives that member orders, trains or
 * dismisses them, and opens a library over the same window. Form_Load opens the table views and
 * ties the card to DataTripulantes, whose current row is the member that orders and dismissal act
 * on; the combo box and the navigator move that row. The order lists stay disabled until
 * BotaoVerificaTripulantes_Click has counted the crew and set crewCalled_. A click in a list then
 * goes through ListArea_Click to giveFitnessOrder or giveCareOrder, which look up a rule, write
 * the row and report in the notice label. Opening the library moves the health row and the post
 * box aside, and closing it puts them back.
 */
#include "crew/GereTripulantes.h"

#include "crew/AreasTripulante.h"
#include "crew/Ordens.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <QComboBox>
#include <QEvent>

ORX_REGISTER_FORM(GereTripulantes)

namespace {

const QString kTituloCPU = QStringLiteral("Informação do CPU de Bordo");
// This text and the one below are compared with what the Profissao and StatusB columns hold, so
// they must match the stored spelling exactly.
const QString kProfComandante = QStringLiteral("Comandante");
const QString kMorto = QStringLiteral("Morto");

QColor corCaixa() { return ui::bgr(0xFFFFC0); }
QColor corProfissao() { return ui::bgr(0xC0FFC0); }
QColor corArea() { return ui::bgr(0xC0E0FF); }
QColor corRotulo() { return ui::bgr(0xFFE0C0); }   // captions over the console

// The picture key is the form's name plus the control's name, such as "GereTripulantes/BotArea4",
// so renaming a control in build also changes which picture it asks for.
QPixmap janela(const QString& control) { return media::namedPicture(QStringLiteral("GereTripulantes/") + control); }

// Where the health row and the post box stand with the library closed and open.
struct Posicao {
    double left, top;
};
// The open position comes before the closed one in each entry. Only the health row is listed here;
// the post box TextArea also changes size and is moved by MudaPosObjs and RepoePosObjs.
struct Lugar {
    const char* nome;
    Posicao aberta;
    Posicao fechada;
};
// The names are looked up at run time by placeHealthLine, so they must equal the names given to
// make in buildCard. With the library closed the tops lie between 1515 and 1560; with it open they
// rise to 765 or 780.
const Lugar kLugares[] = {
    {"LabelSaude", {3855, 780}, {3855, 1560}},   {"TextSaude", {4500, 765}, {4590, 1530}},
    {"LabelStress", {5385, 780}, {5370, 1530}},  {"TextStress", {6030, 765}, {6075, 1545}},
    {"LabelFadiga", {6795, 780}, {6795, 1515}},  {"TextFadiga", {7575, 765}, {7590, 1515}},
};

}  // namespace

GereTripulantes::GereTripulantes(ui::GameContext& ctx) : Form(ctx, screens::GereTripulantes) {}

// All notices share this one label, so a new one replaces the last. The text alone does not make
// it visible: ContaTripulantes may have hidden the label, which is why ListArea_Click shows it
// first.
void GereTripulantes::warn(const QString& texto) { LabelAvisoNTripulantes->setCaption(texto); }

// ------------------------------------------------------------------------------- build

void GereTripulantes::build()
{
    // The 77 leading blanks push the title to the right within the caption bar.
    setCaption(QString(77, QLatin1Char(' ')) + QStringLiteral("Gestão da Tripulação"));
    setTwipsGeometry(15, 300, 11925, 8670);
    setBorderStyle(ui::bsFixedToolWindow);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setBackColor(ui::colors::black());
    setPicture(janela(QStringLiteral("Background")));

    buildAnimations();
    buildCard();
    buildOrders();
    buildButtons();
    buildLibrary();

    make(Info, "Info")->Move(3240, 7560, 6015, 1095);
    Info->setAlignment(ui::vbCenter);
    Info->setForeColor(corArea());
    Info->WordWrap = true;
    make(LabelAvisoNTripulantes, "LabelAvisoNTripulantes")->Move(9555, 6780, 2190, 1725);
    LabelAvisoNTripulantes->setAlignment(ui::vbCenter);
    LabelAvisoNTripulantes->setForeColor(corProfissao());
    LabelAvisoNTripulantes->WordWrap = true;

    // This is the one timer that runs from the start. It switches on the first two animations when
    // energy allows; the third starts with the crew call, and the music timer starts when a
    // library entry is chosen.
    makeTimer(TimerVerNivEnergia, "TimerVerNivEnergia", 5000, true);
    TimerVerNivEnergia->onTimer = [this] { TimerVerNivEnergia_Timer(); };
    makeTimer(TimerGTEVisual1, "TimerGTEVisual1", 250, false);
    TimerGTEVisual1->onTimer = [this] { GTEfeitoVisual1(); };
    makeTimer(TimerGTEVisual2, "TimerGTEVisual2", 250, false);
    TimerGTEVisual2->onTimer = [this] { GTEfeitoVisual2(); };
    makeTimer(TimerGTEVisual3, "TimerGTEVisual3", 250, false);
    TimerGTEVisual3->onTimer = [this] { GTEfeitoVisual3(); };
    makeTimer(TimerMusica, "TimerMusica", 40000, false);
    TimerMusica->onTimer = [this] { TimerMusica_Timer(); };

    // Undoes the hover effects set in wireHelp: once the pointer is over the bare form, the normal
    // picture returns and the help text is emptied.
    MouseMove = [this](int, int, double, double) {
        IDarea3->setPicture(IDarea3b->Picture());
        Info->setCaption(QString());
    };
    // Has to follow the build steps above, because its table copies the control pointers as they
    // are at that moment.
    wireHelp();
    // Lets eventFilter see this window being hidden and shown again, which is how the roster gets
    // reloaded on return.
    window()->installEventFilter(this);
}

void GereTripulantes::buildAnimations()
{
    // Makes a hidden image that serves only as a store for one picture. The visible images copy
    // their frames from these, so nothing is loaded again while an animation runs.
    const auto quadro = [this](ui::Image*& slot, const QString& nome, double l, double t) {
        make(slot, nome)->Move(l, t);
        slot->setPicture(janela(nome));
        slot->hide();
    };
    for (int i = 0; i < 2; ++i) {
        make(ImgVisual1[size_t(i)], QStringLiteral("ImgVisual1(%1)").arg(i))->Move(i == 0 ? 2985 : 7020, i == 0 ? 150 : 120);
        ImgVisual1[size_t(i)]->hide();
    }
    quadro(ImgVisual2, "ImgVisual2", 2985, 150);
    quadro(ImgVisual3, "ImgVisual3", 2985, 150);
    quadro(ImgVisual4, "ImgVisual4", 2985, 150);
    quadro(ImgVisual5, "ImgVisual5", 2985, 150);
    // Possible only once the stores are filled. The pair starts on opposite ends, first and last
    // frame, which is also what GTEfeitoVisual1 shows at phase 0.
    ImgVisual1[0]->setPicture(ImgVisual2->Picture());
    ImgVisual1[1]->setPicture(ImgVisual5->Picture());

    make(Img2Visual1, "Img2Visual1")->Move(10575, 195);
    Img2Visual1->hide();
    quadro(Img2Visual2, "Img2Visual2", 10575, 195);
    quadro(Img2Visual3, "Img2Visual3", 10575, 195);
    quadro(Img2Visual4, "Img2Visual4", 10575, 195);
    quadro(Img2Visual5, "Img2Visual5", 10575, 195);
    Img2Visual1->setPicture(Img2Visual2->Picture());

    make(Img3Visual1, "Img3Visual1")->Move(4965, 6045, 690, 720);
    Img3Visual1->setStretch(true);
    Img3Visual1->setPicture(janela(QStringLiteral("Img3Visual1")));
    quadro(Img3Visual2, "Img3Visual2", 4965, 6045);
    quadro(Img3Visual3, "Img3Visual3", 4965, 6045);
    quadro(Img3Visual4, "Img3Visual4", 4965, 6045);
    quadro(Img3Visual5, "Img3Visual5", 4965, 6045);

    // IDarea3b and IDareaVes stay hidden and hold the normal and the hover picture for IDarea3,
    // the one that is seen at this spot.
    make(IDarea3b, "IDarea3b")->Move(5340, 90);
    IDarea3b->setPicture(janela(QStringLiteral("IDarea3b")));
    IDarea3b->hide();
    make(IDareaVes, "IDareaVes")->Move(5340, 90);
    IDareaVes->setPicture(janela(QStringLiteral("IDareaVes")));
    IDareaVes->hide();
    make(IDarea3, "IDarea3")->Move(5340, 90);
    IDarea3->setPicture(IDarea3b->Picture());
}

void GereTripulantes::buildCard()
{
    const auto rotulo = [this](ui::Label*& slot, const char* nome, const QString& texto, double l, double t, double w,
                               double h = 225) {
        make(slot, QString::fromLatin1(nome))->Move(l, t, w, h);
        slot->setCaption(texto);
        slot->setForeColor(corRotulo());
    };
    // A multi-line box also gets style 2 in place of 0. The boxes are locked because the card only
    // displays the row; changes to it go through the order and dismissal methods.
    const auto caixa = [this](ui::TextBox*& slot, const char* nome, double l, double t, double w, double h = 285,
                              bool multi = false) {
        make(slot, QString::fromLatin1(nome), nullptr, multi, multi ? 2 : 0)->Move(l, t, w, h);
        slot->setLocked(true);
        slot->setColors(corCaixa(), ui::colors::black());
    };

    rotulo(LabelNome, "LabelNome", QStringLiteral("Tripulante"), 360, 975, 1500);
    caixa(TextNome, "TextNome", 360, 1200, 3300);
    make(ImageFoto, "ImageFoto")->Move(360, 1920, 1530, 1530);
    ImageFoto->setStretch(true);

    rotulo(LabelStatusA, "LabelStatusA", QStringLiteral("Status A"), 2100, 1920, 2100);
    caixa(TextStatusA, "TextStatusA", 2100, 2145, 2100);
    rotulo(LabelB, "LabelB", QStringLiteral("Status B"), 2100, 2550, 2100);
    caixa(TextStatusB, "TextStatusB", 2100, 2775, 2100);
    rotulo(LabelQI, "LabelQI", QStringLiteral("Q.I."), 2100, 3180, 900);
    caixa(TextQI, "TextQI", 2100, 3405, 900);
    rotulo(LabelExp, "LabelExp", QStringLiteral("Exp. Acumulada"), 3090, 3180, 1290);
    make(DispExp, "DispExp")->Move(3090, 3405, 1110, 285);
    DispExp->setBackColor(ui::colors::black());
    DispExp->setForeColor(corCaixa());
    DispExp->BorderStyle = 1;

    make(LabelSeleccao, "LabelSeleccao")->Move(3855, 1230, 4500, 255);
    LabelSeleccao->setCaption(QStringLiteral("Dados do Tripulante"));
    LabelSeleccao->setAlignment(ui::vbCenter);
    LabelSeleccao->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    LabelSeleccao->setForeColor(corRotulo());

    // The health row is created at 0, 0 because only the widths count here; placeHealthLine gives
    // the positions afterwards and can do so only when all six controls exist.
    rotulo(LabelSaude, "LabelSaude", QStringLiteral("Saude"), 0, 0, 690);
    caixa(TextSaude, "TextSaude", 0, 0, 690);
    rotulo(LabelStress, "LabelStress", QStringLiteral("Stress"), 0, 0, 690);
    caixa(TextStress, "TextStress", 0, 0, 690);
    rotulo(LabelFadiga, "LabelFadiga", QStringLiteral("Fadiga"), 0, 0, 750);
    caixa(TextFadiga, "TextFadiga", 0, 0, 690);
    placeHealthLine(false);

    make(ImageAreas, "ImageAreas")->Move(4395, 1875, 3060, 2310);
    ImageAreas->setStretch(true);

    rotulo(LabelComandante, "LabelComandante", QStringLiteral("Comandante"), 8550, 900, 1050);
    // a name of 25 of the widest letters takes two lines of the plate
    make(LabelDisplayNomeComandante, "LabelDisplayNomeComandante")->Move(9600, 885, 2175, 390);
    LabelDisplayNomeComandante->setForeColor(corCaixa());
    LabelDisplayNomeComandante->breakLongWords = true;
    rotulo(LabelVerbaComandante, "LabelVerbaComandante", QStringLiteral("Verba Disponivel"), 8550, 1305, 1260);
    rotulo(LabelEuroVerba, "LabelEuroVerba", QStringLiteral("€"), 9885, 1305, 150);
    make(LabelDisplayVerbaComandante, "LabelDisplayVerbaComandante")->Move(10050, 1305, 1725, 225);
    LabelDisplayVerbaComandante->setForeColor(corCaixa());

    rotulo(LabelProfissao, "LabelProfissao", QStringLiteral("Profissão"), 7650, 1950, 4050);
    LabelProfissao->setAlignment(ui::vbCenter);
    make(TextProfissao, "TextProfissao", nullptr, true, 0)->Move(7650, 2175, 4050, 510);
    TextProfissao->setLocked(true);
    TextProfissao->setAlignment(ui::vbCenter);
    TextProfissao->setBorderStyle(0);
    TextProfissao->setColors(corProfissao(), ui::colors::black());
    rotulo(LabelValContrato, "LabelValContrato", QStringLiteral("Valor do Contrato"), 7650, 2850, 2000);
    caixa(TextValor, "TextValor", 7650, 3075, 1800);
    rotulo(LabelEuroValor, "LabelEuroValor", QStringLiteral("€"), 9480, 3090, 150);

    rotulo(LabelArea, "LabelArea", QStringLiteral("Area na Nave"), 2310, 4560, 7200);
    LabelArea->setAlignment(ui::vbCenter);
    make(TextArea, "TextArea", nullptr, true, 2)->Move(2310, 4785, 7200, 450);
    TextArea->setLocked(true);
    TextArea->setAlignment(ui::vbCenter);
    TextArea->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    TextArea->setColors(corArea(), ui::colors::black());

    // as wide as its housing, so that "Tripulantes" stands whole between the arrows
    make(DataTripulantesNav, "DataTripulantes")->Move(4425, 6765, 1350, 300);
    DataTripulantesNav->setCaption(QStringLiteral("Tripulantes"));
    // Pressing the navigator shows the default area picture at once; DataTripulantes_Reposition
    // replaces it when the view reports a new row.
    DataTripulantesNav->MouseDown = [this](int, int, double, double) { DataTripulantes_MouseDown(); };

    make(ComboEscolheTripulante, "ComboEscolheTripulante")->Move(4425, 7050, 1260, 315);
    // The popup list of a QComboBox is a separate item view, so it needs its own selector to take
    // the same dark colours.
    ComboEscolheTripulante->inner()->setStyleSheet(
        QStringLiteral("QComboBox { background: black; color: white; } QComboBox QAbstractItemView { background: "
                       "black; color: white; }"));
    ComboEscolheTripulante->Click = [this] { ComboEscolheTripulante_Click(); };
}

void GereTripulantes::buildOrders()
{
    make(SSTab1, "SSTab1", nullptr, 5)->Move(6045, 6015, 3135, 1425);
    SSTab1->BackColor = ui::rgb(24, 30, 44);
    SSTab1->ForeColor = ui::colors::white();
    const char* imagens[5] = {"SSTab1(Activar/Navegar)", "SSTab1(Manutenção)", "SSTab1(Reparação)",
                              "SSTab1(Tripulação)", "SSTab1(Investigação)"};
    for (int i = 0; i < 5; ++i) {
        SSTab1->setTabCaption(i, QString());
        SSTab1->setTabPicture(i, janela(QString::fromUtf8(imagens[i])));
    }

    // Describes one tab. The pointers to members let the loop below create the named label and
    // list fields directly, without five copies of the same code.
    struct Aba {
        ui::Label* GereTripulantes::*titulo;
        const char* nomeTitulo;
        const char* textoTitulo;
        ui::ListBox* GereTripulantes::*lista;
        const char* nomeLista;
        QStringList entradas;
    };
    // The order of the entries is part of the logic: a click passes on the row number, which picks
    // the rule in crew::fitnessOrder or crew::careOrder. "Tratamento", for instance, is index 1 of
    // list 4. Moving or inserting a text here without changing those tables would give another
    // order than the one shown.
    const Aba abas[5] = {
        {&GereTripulantes::Label2, "Label2", "Activar/Navegar", &GereTripulantes::ListArea1, "ListArea1",
         {QStringLiteral("CPU1"), QStringLiteral("Navegação"), QStringLiteral("Bloco Médico"),
          QStringLiteral("Comunicação")}},
        {&GereTripulantes::Label3, "Label3", "Manutenção", &GereTripulantes::ListArea2, "ListArea2",
         {QStringLiteral("Sistemas Digitais"), QStringLiteral("CPU2"), QStringLiteral("SVs"),
          QStringLiteral("Paineis Solares"), QStringLiteral("SRM"), QStringLiteral("Laboratorio"),
          QStringLiteral("Mod. Medico"), QStringLiteral("CPU3")}},
        {&GereTripulantes::Label4, "Label4", "Reparação", &GereTripulantes::ListArea3, "ListArea3",
         {QStringLiteral("IA"), QStringLiteral("CPUs"), QStringLiteral("Modulos"), QStringLiteral("Componentes")}},
        {&GereTripulantes::Label1, "Label1", "Tripulação", &GereTripulantes::ListArea4, "ListArea4",
         {QStringLiteral("Descanso") + QString(10, QLatin1Char(' ')), QStringLiteral("Tratamento"),
          QStringLiteral("Descontracção"), QStringLiteral("Lazer"), QStringLiteral("Quarentena"),
          QStringLiteral("Formação"), QStringLiteral("Detenção")}},
        {&GereTripulantes::Label5, "Label5", "Investigação", &GereTripulantes::ListArea5, "ListArea5",
         {QStringLiteral("Vacinas"), QStringLiteral("Descontaminar Areas"), QStringLiteral("Investigação "),
          QStringLiteral("Activar Sonar"), QStringLiteral("Produção Alimentar")}},
    };
    for (int i = 0; i < 5; ++i) {
        const Aba& a = abas[i];
        // Must be a reference to the member pointer. With a plain copy, make would fill the copy,
        // and wireHelp would not find the label through its field.
        ui::Label*& titulo = this->*a.titulo;
        make(titulo, QString::fromLatin1(a.nomeTitulo), SSTab1->page(i))->Move(60, 30, 3015, 225);
        titulo->setCaption(QString::fromUtf8(a.textoTitulo));
        titulo->setAlignment(ui::vbCenter);
        titulo->setFontSpec(QStringLiteral("Arial"), 8.25, true);
        titulo->setForeColor(corArea());
        // A reference for the same reason; orderList later returns these fields.
        ui::ListBox*& lista = this->*a.lista;
        make(lista, QString::fromLatin1(a.nomeLista), SSTab1->page(i))->Move(60, 270, 3015, 810);
        lista->setFontSpec(QStringLiteral("Arial"), 8.25);
        lista->setColors(ui::colors::white(), ui::colors::black());
        for (const QString& e : a.entradas) lista->AddItem(e);
        // Lists are numbered from 1, as orderList and ListArea_Click expect. The crew tab at i = 3
        // becomes list 4, the one handled as care orders. The value is captured by copy, so each
        // list keeps its own number.
        const int n = i + 1;
        lista->Click = [this, n] { ListArea_Click(n); };
    }

    make(ListProfissoes, "ListProfissoes")->Move(2025, 1875, 2250, 2310);
    ListProfissoes->setColors(ui::colors::white(), ui::colors::black());
    // The chosen text itself becomes the member's profession, and crew::accepts is given that
    // stored profession, so a changed spelling here can change who qualifies for an order.
    for (const char* p : {"Piloto", "Co-Piloto", "Eng. Sistemas", "Eng. Naval", "Cientista", "Medicina",
                          "Eng. Sis. Comunicação", "Bacteriologista", "AstroFisica", "Eng. Quimico", "Geologo",
                          "Fisiopsicologista", "Fisioterapeuta", "Eng. Agronomo", "Arqueologa", "Professor"})
        ListProfissoes->AddItem(QString::fromUtf8(p));
    ListProfissoes->Click = [this] { ListProfissoes_Click(); };
}

void GereTripulantes::buildButtons()
{
    // The control name doubles as the picture name, so each button needs a picture stored under
    // its own name.
    const auto botao = [this](ui::SSCommand*& slot, const char* nome, double l, double t, double w, double h) {
        make(slot, QString::fromLatin1(nome))->Move(l, t, w, h);
        slot->setPicture(janela(QString::fromLatin1(nome)));
    };
    botao(BotaoVerificaTripulantes, "BotaoVerificaTripulantes", 2520, 5640, 990, 300);
    botao(BotArea4, "BotArea4", 3480, 5640, 990, 300);
    botao(BotaoDespede, "BotaoDespede", 4440, 5640, 990, 300);
    botao(BotNovaProf, "BotNovaProf", 6360, 5640, 990, 300);
    botao(BotBiblioteca, "BotBiblioteca", 7320, 5640, 990, 300);
    botao(BotFichaCmd, "BotFichaCmd", 8280, 5640, 525, 300);
    botao(BotDispDados, "BotDispDados", 8760, 5640, 525, 300);
    botao(DesactivaArea3, "DesactivaArea3", 150, 150, 900, 450);

    BotaoVerificaTripulantes->Click = [this] { BotaoVerificaTripulantes_Click(); };
    BotArea4->Click = [this] { BotArea4_Click(); };
    BotaoDespede->Click = [this] { BotaoDespede_Click(); };
    BotNovaProf->Click = [this] { BotNovaProf_Click(); };
    BotBiblioteca->Click = [this] { BotBiblioteca_Click(); };
    BotFichaCmd->Click = [this] { BotFichaCmd_Click(); };
    BotDispDados->Click = [this] { BotDispDados_Click(); };
    DesactivaArea3->Click = [this] { DesactivaArea3_Click(); };
}

void GereTripulantes::buildLibrary()
{
    // The title list sits directly on the form and not on SSPanelBibli, so hiding the panel does
    // not hide it; BotFechaBibli_Click does that separately.
    make(ListBiblioteca, "ListBiblioteca")->Move(9570, 3915, 1995, 2400);
    ListBiblioteca->setColors(ui::colors::black(), ui::bgr(0xE0E0E0));
    ListBiblioteca->hide();
    ListBiblioteca->Click = [this] { ListBiblioteca_Click(); };

    make(SSPanelBibli, "SSPanelBibli")->Move(2280, 1080, 7230, 4455);
    SSPanelBibli->setBackColor(ui::rgb(20, 24, 34));
    SSPanelBibli->setBevels(2, 1, 2, 3);
    SSPanelBibli->hide();
    // The photo, the text and the close button are children of the panel: their positions count
    // from its corner, and they appear and vanish with it.
    make(ImageFotoBibli, "ImageFotoBibli", SSPanelBibli)->Move(150, 150, 2700, 2700);
    ImageFotoBibli->setStretch(true);
    ImageFotoBibli->BorderStyle = 1;
    make(TextBibli, "TextBibli", SSPanelBibli, true, 2)->Move(3000, 150, 4080, 4155);
    TextBibli->setLocked(true);
    TextBibli->setAlignment(ui::vbCenter);
    TextBibli->setMaxLength(50000);
    TextBibli->setFontSpec(QStringLiteral("Arial Narrow"), 11.25);
    TextBibli->setColors(ui::colors::white(), ui::colors::black());
    make(BotFechaBibli, "BotFechaBibli", SSPanelBibli)->Move(1005, 3555, 990, 450);
    BotFechaBibli->setPicture(janela(QStringLiteral("BotFechaBibli")));
    BotFechaBibli->Click = [this] { BotFechaBibli_Click(); };
}

void GereTripulantes::wireHelp()
{
    // Pairs a control with the help text shown while the pointer is over it.
    struct Ajuda {
        ui::Control* controlo;
        const char* texto;
    };
    const Ajuda info[] = {
        {LabelNome, "Nome do Tripulante."},
        {LabelComandante, "Nome do Comandante da Nave."},
        {LabelVerbaComandante, "Verba acumulada pelo Comandante da Nave."},
        {LabelValContrato, "Valor pelo qual Contratamos o Tripulante."},
        {LabelStatusA, "Condição em que se encontra o tripulante. Em Missão ou Disponível."},
        {LabelB, "Estado em que se encontra o tripulante. Activo, Inactivo, Doente ou Morto."},
        {LabelSaude, "Nivel de Saude do Tripulante, caso o Tripulante se encontre doente não poderá efectuar "
                     "determinadas funções."},
        {LabelStress, "Nivel de Stress do Tripulante, quando se encontra muito alto o Tripulante não desempenha as "
                      "suas funções."},
        {LabelFadiga, "Nivel de Fadiga do Tripulante, Fundamental manter-se baixo para que o Tripulante se encontre "
                      "apto para desempenhar as suas funções."},
        {LabelQI, "Nivel de Quoficiente Intelectual atingido pelo estudo ou coordenacção do [Professor] o que torna o "
                  "tripulante mais autosuficiente quer procurando ajuda médica quer na manutenção da nave sem a "
                  "interacção do jogador."},
        {LabelExp, "Nivel de Experiência atingido pelas acções [Activação de Plataformas, Navegação etc.] do "
                   "Tripulante; Ex.: Piloto atingiu 25 P.Exp. Navegação Optimizada."},
        {Label2, "Área especifica para a Activação e Coordenação das áreas fulcrais da Nave."},
        {Label3, "Área especifica na Manutenção e Supervisão dos diversos Sistemas activos na Nave."},
        {Label4, "Área especifica para a Atribuir funções aos Tripulantes cuja especialidade se encontre compativel "
                 "com a reparação de determinados elementos da Nave."},
        {Label1, "Área necessária á respectiva Supervisão e bem estar da Tripulação."},
        {Label5, "Área de Investigação e Desenvolvimento Ciêntifico. Nesta área serão colocados os profissionais com "
                 "expecialidades especificas Ex.: Eng.Quimico na secção [Descontaminação de Areas]; Cientista na "
                 "secção [Vacinas]; Geologo na secção [Investigação] etc."},
        {BotaoVerificaTripulantes, "Chamada da tripulação á Ponte de Comando para a respectiva atribuição de funções "
                                   "na nave."},
        {BotaoDespede, "Pode despedir o Tripulante caso não se encontre doente, caso contrário têm primeiro de o "
                       "restabelecer para o poder despedir."},
        {BotNovaProf, "Pode seleccionar uma das profissões abaixo enumeradas e atribuir a qualquer um dos Tripulantes "
                      "uma nova profissão desde que possua o Modulo de Treino incorporado na Nave"},
        {BotBiblioteca, "A Biblioteca com Informação execta e detalhada acerca do nosso Sistema Solar permite aumentar "
                        "o nivel de conhecimentos do Comandante necessários para efectuar determinadas missões."},
        {BotArea4, "Reparação de determinado(s) elemento(s) na nave [Processadores; Modulos ou Componentes]. Cada "
                   "elemento a reparar requer um técnico expecifico Ex.: Para reparar o (CPU1) tem que previamente "
                   "colocar o Eng.Sistema na Area de Reparação enerente aos Processadores e após isso aceder á Area4 "
                   "para proceder á reparação."},
        {BotFichaCmd, "A sua Ficha de dados Comandante."},
        {BotDispDados, "Os Stocks existentes na sua nave Comandante."},
    };
    for (const Ajuda& a : info) {
        // Converted once and captured by copy, so the handler owns its text after this function
        // and its local table are gone.
        const QString texto = QString::fromUtf8(a.texto);
        a.controlo->MouseMove = [this, texto](int, int, double, double) { Info->setCaption(texto); };
    }
    // The hover picture stays until the pointer reaches the bare form, whose own MouseMove handler
    // restores the normal one.
    IDarea3->MouseMove = [this](int, int, double, double) {
        Info->setCaption(QStringLiteral("A Vessa."));
        IDarea3->setPicture(IDareaVes->Picture());
    };
    LabelSeleccao->MouseMove = [this](int, int, double, double) {
        warn(QStringLiteral("Seleccione um Tripulante da sua tripulação e atribua-lhe uma das respectivas funções "
                             "na nave."));
    };
    SSPanelBibli->MouseMove = [this](int, int, double, double) { warn(QStringLiteral("Biblioteca activa.")); };
    // Moving over the amount reloads the commander's row; the caption itself follows at the next
    // tick of TimerVerNivEnergia_Timer.
    LabelDisplayVerbaComandante->MouseMove = [this](int, int, double, double) {
        LabelDisplayVerbaComandante_MouseMove();
    };
}

void GereTripulantes::Form_Load()
{
    NumTripulantes = 0;
    // This is the profession a training order writes if none has been picked from ListProfissoes
    // before it.
    NovaProfissao = QStringLiteral("Indefinida");
    FaseEfeito1 = FaseEfeito2 = FaseEfeito3 = 0;
    AreaActual.clear();
    ExpComandante = 0;
    // Both flags must start false: crewCalled_ keeps the order lists disabled, and hidden_ keeps
    // the first showing of the window from being taken for a return.
    crewCalled_ = false;
    hidden_ = false;

    SSTab1->setEnabled(false);
    for (int l = 1; l <= 5; ++l) orderList(l)->setEnabled(false);
    ListProfissoes->setEnabled(false);
    ListProfissoes->hide();
    // A placeholder that stays until fillNames clears the list. Choosing it searches for a member
    // of that name, and when none is found the card is emptied.
    ComboEscolheTripulante->AddItem(QStringLiteral("Selecção de Tripulantes"));
    // Screens that have not been built yet are no exit.
    BotArea4->setEnabled(ui::FormRegistry::known(screens::ReparaNave));

    // If the table does not open, nothing is bound, and the isOpen test in refreshOrders keeps the
    // orders and the dismissal button disabled.
    if (DataTripulantes.open(*this, "Contratados")) {
        DataTripulantes.bind(TextNome, "Nome");
        DataTripulantes.bind(TextValor, "Valor");
        DataTripulantes.bind(TextSaude, "Saude");
        DataTripulantes.bind(TextStress, "Stress");
        DataTripulantes.bind(TextFadiga, "Fadiga");
        DataTripulantes.bind(TextStatusA, "StatusA");
        DataTripulantes.bind(TextStatusB, "StatusB");
        DataTripulantes.bind(TextQI, "QI");
        DataTripulantes.bind(TextProfissao, "Profissao");
        // The heading shows the same column as TextProfissao; clearCard puts the neutral caption
        // back when no member is selected.
        DataTripulantes.bind(LabelSeleccao, "Profissao");
        DataTripulantes.bind(TextArea, "Area");
        DataTripulantes.bind(DispExp, "ExpTrip");
        DataTripulantes.bind(ImageFoto, "Foto");
        // Assigned after the bindings because the handler reads the post from TextArea, which the
        // view fills.
        DataTripulantes.Reposition = [this] { DataTripulantes_Reposition(); };
        DataTripulantesNav->setView(&DataTripulantes);
        // the navigator's first position, as it opens on the first row: its place is shown too
        DataTripulantes_Reposition();
    }
    if (DataComandante.open(*this, "Comandante")) DataComandante.bind(LabelDisplayNomeComandante, "Nome");
    DataInspecNave.open(*this, "Nave");
    if (DataBiblioteca.open(*this, "Sondas")) {
        DataBiblioteca.setReadOnly(true);
        DataBiblioteca.bind(TextBibli, "InfoPlaneta");
        DataBiblioteca.bind(ImageFotoBibli, "FotoPlaneta");
    }
    // As crewCalled_ is still false, this leaves all five lists disabled and enables only
    // dismissal, and that only if there is a current row.
    refreshOrders();
}

// Watches the form's own window. A hide sets hidden_, and the next show uses it up, so the roster
// is reloaded once per return and not on the first showing. The event is then handed on to the
// base class.
bool GereTripulantes::eventFilter(QObject* o, QEvent* e)
{
    if (o == window()) {
        // Back from the resignation window: whoever left is gone from the names too.
        if (e->type() == QEvent::Hide) {
            hidden_ = true;
        } else if (e->type() == QEvent::Show && hidden_) {
            hidden_ = false;
            // Before the first crew call the names have not been listed yet, so there is nothing
            // to bring up to date.
            if (crewCalled_ && DataTripulantes.isOpen()) {
                // The order matters: reload the rows, count them, then rebuild the names from the
                // same rows. The last two steps both leave the view on its first row, so the
                // member selected earlier is no longer the current one.
                DataTripulantes.Refresh();
                ContaTripulantes();
                fillNames();
            }
        }
    }
    return Form::eventFilter(o, e);
}

// Maps the list numbers 1 to 5 to the controls and gives null for other numbers. Callers use the
// result unchecked, so they must stay within that range.
ui::ListBox* GereTripulantes::orderList(int lista) const
{
    switch (lista) {
    case 1: return ListArea1;
    case 2: return ListArea2;
    case 3: return ListArea3;
    case 4: return ListArea4;
    case 5: return ListArea5;
    default: return nullptr;
    }
}

// ------------------------------------------------------------------------------- the roster

// The commander's name is written once, at the enrolment.
QString GereTripulantes::commanderName() { return DataComandante.getText("Nome"); }

// Tells whether the current row is the player's own. Either test is enough: a row with the
// commander's name counts even if its profession reads "Piloto". giveCareOrder uses it to refuse
// retraining and BotaoDespede_Click to refuse dismissal.
bool GereTripulantes::isCommander()
{
    if (!DataTripulantes.hasRow()) return false;
    return DataTripulantes.getText("Profissao") == kProfComandante ||
           DataTripulantes.getText("Nome") == commanderName();
}

// The one place that decides which actions are enabled. It reads the view's current state, so it
// has to be called after the row has moved, not before.
void GereTripulantes::refreshOrders()
{
    const bool membro = DataTripulantes.isOpen() && DataTripulantes.hasRow();
    // Orders need both the crew call and a current member, while dismissal below needs only the
    // member.
    for (int l = 1; l <= 5; ++l) orderList(l)->setEnabled(crewCalled_ && membro);
    BotaoDespede->setEnabled(membro);
}

// Empties the card after a failed search so that the last member's data does not stay on screen.
// It changes only the controls and writes nothing to the table.
void GereTripulantes::clearCard()
{
    for (ui::TextBox* t : {TextNome, TextValor, TextSaude, TextStress, TextFadiga, TextStatusA, TextStatusB, TextQI,
                           TextProfissao, TextArea})
        t->setBoundValue(QVariant());
    DispExp->setBoundValue(QVariant());
    ImageFoto->setBoundValue(QVariant());
    LabelSeleccao->setCaption(QStringLiteral("Dados do Tripulante"));
    // Cleared before VisualAreas, which chooses the picture from this field; otherwise the
    // previous member's area would be drawn again.
    AreaActual.clear();
    VisualAreas();
}

void GereTripulantes::fillNames()
{
    data::View& v = DataTripulantes;
    // Drops the old names, and on the first call the placeholder too, so repeated calls do not add
    // members twice.
    ComboEscolheTripulante->Clear();
    v.MoveFirst();
    while (v.hasRow()) {
        ComboEscolheTripulante->AddItem(v.getText("Nome"));
        v.MoveNext();
    }
    // The loop ends past the last row. Going back to the first gives the card a member again, and
    // it must happen before refreshOrders, which would otherwise find no row and disable
    // everything.
    v.MoveFirst();
    refreshOrders();
}

// Calls the crew: copies the commander's experience into his crew row, reloads and counts the
// roster, then opens the orders and the name list if there is at least one row. Low supplies end
// the call by switching to the DispDesistencias window.
void GereTripulantes::BotaoVerificaTripulantes_Click()
{
    media::playSound(ctx(), 27);
    TimerGTEVisual3->setEnabled(true);
    // Reloaded first so that the experience copied below is the stored value and not one read
    // earlier.
    DataComandante.Refresh();
    ExpComandante = state::toInt16(DataComandante.getNumber("Experiencia"));
    // The experience goes to the commander's own row, whatever row the table stores first.
    data::View& v = DataTripulantes;
    v.Refresh();
    v.Index("IndContratado");
    v.Seek("=", DataComandante.getText("Nome"));
    // Without a row under the commander's name, or if editing cannot begin, the copy is skipped
    // and the call goes on.
    if (!v.NoMatch() && v.Edit()) {
        v.set("ExpTrip", int(ExpComandante));
        v.Update();
    }
    // Reloads after the write so that the count and the names come from the updated table.
    v.Refresh();
    ContaTripulantes();
    if (v.RecordCount() >= 1) {
        SSTab1->setEnabled(true);
        crewCalled_ = true;
        fillNames();
    } else {
        media::playSound(ctx(), 106);
        refreshOrders();
    }
    const auto& vars = ctx().vars;
    // Either shortage is enough: vitamins at 0 or below, or water at 15 or below. Water at 16 with
    // vitamins at 1 does not trigger it.
    if (vars.NivelVitaminas <= 0 || vars.NivelAgua <= 15) {
        // This window is hidden only when the other form is found. The hide also sets hidden_ in
        // eventFilter, so the names are rebuilt when the player comes back.
        if (ui::Form* f = ctx().forms().find(screens::DispDesistencias)) {
            Hide();
            f->Show();
        }
    }
}

// Counts the rows and shows the number. It also moves the view to the first row, so callers lose
// the current member and must save any work on that row beforehand.
void GereTripulantes::ContaTripulantes()
{
    data::View& v = DataTripulantes;
    NumTripulantes = int16_t(v.RecordCount());
    LabelAvisoNTripulantes->show();
    warn(QStringLiteral("Nº de Tripulantes a Bordo: ") + QString::number(NumTripulantes));
    const bool ok = v.MoveFirst() && v.hasRow();
    // With no row to stand on, the player is told so, the profession list is disabled and the
    // notice just written is hidden again.
    if (!ok) {
        ctx().MsgBox(QStringLiteral("Não existe Tripulação a Bordo para além de si."), ui::vbInformation, kTituloCPU);
        ListProfissoes->setEnabled(false);
        LabelAvisoNTripulantes->hide();
    }
}

// Finds the chosen name through the IndContratado index. On a match the bound controls show that
// row and the area picture follows it; otherwise the card is emptied.
void GereTripulantes::ComboEscolheTripulante_Click()
{
    data::View& v = DataTripulantes;
    v.Index("IndContratado");
    v.Seek("=", ComboEscolheTripulante->Text());
    if (v.NoMatch()) {
        clearCard();
    } else {
        // Read from the bound box after the search, so this is the new member's post.
        AreaActual = TextArea->Text();
        VisualAreas();
    }
    refreshOrders();
}

// Runs when the view changes row, and once directly from Form_Load, to keep AreaActual and the
// picture in step with the card.
void GereTripulantes::DataTripulantes_Reposition()
{
    AreaActual = TextArea->Text();
    VisualAreas();
}

void GereTripulantes::DataTripulantes_MouseDown() { ImageAreas->setPicture(media::picture(crew::kDefaultAreaPicture)); }

void GereTripulantes::VisualAreas() { ImageAreas->setPicture(media::picture(crew::areaPicture(AreaActual))); }

// ------------------------------------------------------------------------------- ambience

void GereTripulantes::TimerVerNivEnergia_Timer()
{
    // Shows the amount from the row as last loaded. This tick does not reload it;
    // LabelDisplayVerbaComandante_MouseMove and the crew call do.
    LabelDisplayVerbaComandante->setCaption(DataComandante.getText("Verba"));
    const int e = state::toInt16(ctx().vars.NivelEnergia);
    // From 75 upwards the background is picture 1012 and both animations run; at 74 it is picture
    // 1013 and the ImgVisual1 pair stops.
    if (e >= 75) {
        setPicture(media::picture(1012));
        TimerGTEVisual1->setEnabled(true);
        ImgVisual1[0]->show();
        ImgVisual1[1]->show();
        TimerGTEVisual2->setEnabled(true);
        Img2Visual1->show();
    } else if (e >= 50) {
        setPicture(media::picture(1013));
        TimerGTEVisual1->setEnabled(false);
        ImgVisual1[0]->hide();
        ImgVisual1[1]->hide();
    } else {
        setPicture(media::picture(1013));
        TimerGTEVisual2->setEnabled(false);
        Img2Visual1->hide();
    }
}

namespace {
// Returns the current phase and then steps it on, so the frames run 0, 1, 2, 3 and start again at
// 0. The reference lets each animation keep its own counter.
int avanca(int& fase)
{
    const int f = fase;
    fase = (fase + 1) % 4;
    return f;
}
}  // namespace

// One tick moves the two images through the same four frames in opposite directions: at phase 1
// the first shows ImgVisual3 and the second, at 3 - 1 = 2, shows ImgVisual4.
void GereTripulantes::GTEfeitoVisual1()
{
    const std::array<ui::Image*, 4> q{ImgVisual2, ImgVisual3, ImgVisual4, ImgVisual5};
    const int f = avanca(FaseEfeito1);
    ImgVisual1[0]->setPicture(q[size_t(f)]->Picture());
    ImgVisual1[1]->setPicture(q[size_t(3 - f)]->Picture());
}

// Four frames at 250 ms each make a cycle of about one second.
void GereTripulantes::GTEfeitoVisual2()
{
    const std::array<ui::Image*, 4> q{Img2Visual2, Img2Visual3, Img2Visual4, Img2Visual5};
    Img2Visual1->setPicture(q[size_t(avanca(FaseEfeito2))]->Picture());
}

void GereTripulantes::GTEfeitoVisual3()
{
    const std::array<ui::Image*, 4> q{Img3Visual2, Img3Visual3, Img3Visual4, Img3Visual5};
    Img3Visual1->setPicture(q[size_t(avanca(FaseEfeito3))]->Picture());
}

// ------------------------------------------------------------------------------- leaving

void GereTripulantes::closeLibrary()
{
    // Shared by the close button and the two ways out of this screen. It stops the timer that
    // repeats the music, not a sound already playing; RepoePosObjs does that. The title list is
    // emptied but not hidden.
    TimerMusica->setEnabled(false);
    SSPanelBibli->hide();
    ListBiblioteca->Clear();
    ctx().vars.EstudoBiblioteca = 0;
}

// Goes back to PonteComando. The target is looked up first, so if it is not registered the click
// changes nothing and this screen stays in use.
void GereTripulantes::DesactivaArea3_Click()
{
    ui::Form* ponte = ctx().forms().find(screens::PonteComando);
    if (!ponte) return;
    media::playSound(ctx(), 25);
    closeLibrary();
    // The next window is made visible before this one hides, so there is one on screen throughout
    // the change.
    ponte->setVisible(true);
    Hide();
    // The last step after this uses only the local pointer, so it does not depend on this form's
    // controls or views once they are unloaded.
    Unload();
    ponte->Show();
}

void GereTripulantes::BotArea4_Click()
{
    ui::Form* reparacao = ctx().forms().find(screens::ReparaNave);
    if (!reparacao) return;
    media::playSound(ctx(), 25);
    media::playSound(ctx(), 113);
    closeLibrary();
    RepoePosObjs();
    reparacao->setVisible(true);
    Hide();
    // The ship's data is reloaded while the form is still loaded, before Unload.
    DataInspecNave.Refresh();
    Unload();
    reparacao->Show();
}

// A window over this screen, which stays as it is underneath.
void GereTripulantes::openWindow(const QString& nome)
{
    // An unknown form name has no effect, not even the sound.
    if (ui::Form* f = ctx().forms().find(nome)) {
        media::playSound(ctx(), 25);
        f->Show();
    }
}

void GereTripulantes::BotFichaCmd_Click() { openWindow(screens::DispFichaCmd); }

void GereTripulantes::BotDispDados_Click() { openWindow(screens::DispDadosGerais); }

void GereTripulantes::LabelDisplayVerbaComandante_MouseMove() { DataComandante.Refresh(); }

// ------------------------------------------------------------------------------- orders

void GereTripulantes::ListArea_Click(int lista)
{
    ui::ListBox* l = orderList(lista);
    LabelAvisoNTripulantes->show();
    // Blanks the previous notice, so an order that reports nothing does not leave an old message
    // standing.
    warn(QStringLiteral(" "));
    const int indice = l->ListIndex();
    // A click without a valid selection ends here, before any sound or rule lookup.
    if (indice < 0 || indice >= l->ListCount()) return;
    media::playSound(ctx(), 1400);
    if (!DataTripulantes.hasRow()) return;
    // List 4 has its own rules, which look at status and equipment. The other four weigh the
    // member's profession, health, stress and fatigue.
    if (lista == 4)
        giveCareOrder(indice);
    else
        giveFitnessOrder(lista, indice);
}

// Tries to post the current member. The rule's requirement is checked first, then its acceptances
// in turn; the first that fits is written to the row and its effect carried out. If none fits, the
// row stays as it was and the notice gives the reasons.
void GereTripulantes::giveFitnessOrder(int lista, int indice)
{
    const crew::FitnessOrder* o = crew::fitnessOrder(lista, indice);
    if (!o) return;
    data::View& v = DataTripulantes;
    // Checked before Edit, so this refusal has no open edit to cancel. Any value of Activo other
    // than "S" counts as not available.
    if (o->requirement == crew::Requirement::Laboratory) {
        DataInspecNave.Index("IndPesquisa");
        DataInspecNave.Seek("=", QStringLiteral("Laboratorio"));
        if (DataInspecNave.getText("Activo") != QLatin1String("S")) {
            warn(QString::fromUtf8(o->requirementFailure));
            return;
        }
    }
    // From here the row is in edit mode, so the refusals below call CancelUpdate before they
    // return.
    v.Edit();
    if (o->requirement == crew::Requirement::Alive && v.getText("StatusB") == kMorto) {
        v.CancelUpdate();
        warn(QString::fromUtf8(o->requirementFailure));
        return;
    }
    // These four values are read once, before the loop, and form the whole basis of the decision,
    // both for the acceptances and for the refusal text.
    const QString profissao = v.getText("Profissao");
    const double saude = v.getNumber("Saude");
    const double stress = v.getNumber("Stress");
    const int fadiga = state::toInt16(v.getNumber("Fadiga"));
    // The order of the acceptances matters: the first match is applied and the method returns, so
    // a broad one placed early would hide the narrower ones after it.
    for (const crew::Acceptance& a : o->acceptances) {
        if (!crew::accepts(a, profissao, saude, stress, fadiga)) continue;
        v.set("Area", QString::fromUtf8(a.post));
        v.set("StatusA", "Contratado");
        v.set("StatusB", "Activo");
        // A negative iq means that the order leaves QI alone; 0 is a real value and would be
        // written.
        if (a.iq >= 0) v.set("QI", a.iq);
        // If saving fails, the effect is skipped too, so no flag is set and no notice shown for a
        // post the member did not get.
        if (!v.Update()) return;
        // the display follows the order at once
        v.setBookmark(v.Bookmark());
        // An effect comes after the saved post: it sets the game flag named by the rule, shows a
        // note, or opens the vaccines window if that form is found.
        switch (a.effect) {
        case crew::Effect::Supervision: ctx().vars.*a.flag = 1; break;
        case crew::Effect::Note: warn(QString::fromUtf8(a.note)); break;
        case crew::Effect::Vaccines:
            if (ui::Form* f = ctx().forms().find(screens::VacinasDescobertas)) {
                media::playSound(ctx(), 25);
                f->Show();
            }
            break;
        case crew::Effect::None: break;
        }
        return;
    }
    // Reached only when no acceptance fitted.
    v.CancelUpdate();
    // Picks the limits the refusal is explained with. A rule with ownVerdicts uses those of its
    // first acceptance, so such a rule must have at least one; other rules use 49, 74 and 79,
    // passed on with health, stress and fatigue.
    const crew::Limits limits = o->ownVerdicts ? o->acceptances.front().limits : crew::Limits{49, 74, 79};
    warn(crew::refusalPrefix(o->prefix) + crew::verdicts(saude, stress, fadiga, limits));
}

// Gives a list 4 order. Profession and fitness play no part: the rule names a condition, and its
// result selects one of two prepared outcomes, done or refused, each with its own fields and note.
void GereTripulantes::giveCareOrder(int indice)
{
    const crew::CareOrder* o = crew::careOrder(indice);
    if (!o) return;
    data::View& v = DataTripulantes;
    const QString statusB = v.getText("StatusB");
    if (statusB == kMorto) {
        warn(QString::fromUtf8(o->dead));
        return;
    }
    // The commander keeps the profession: a commander by another name would lose the checks on
    // the commander's life and could be dismissed.
    if (o->learns && isCommander()) {
        warn(QStringLiteral("O Comandante não pode mudar de profissão."));
        return;
    }
    // Stays true when the rule names neither of the two conditions below, so such an order
    // succeeds for a living member.
    bool cumpre = true;
    if (o->condition == crew::Condition::Module) {
        DataInspecNave.Index("IndPesquisa");
        DataInspecNave.Seek("=", QString::fromUtf8(o->module));
        cumpre = DataInspecNave.getText("Activo") == QLatin1String("S");
    } else if (o->condition == crew::Condition::Saboteur) {
        // The order is fulfilled only if StatusB is exactly "Activo[++]"; a plain "Activo" gets
        // the refused outcome.
        cumpre = statusB == QLatin1String("Activo[++]");
    }
    const crew::Outcome& e = cumpre ? o->done : o->refused;
    // A null field means that the column keeps its value. When all three are null the row is not
    // opened for editing and only the note is shown; a refusal that does carry fields is written
    // like a success.
    if (e.area || e.statusA || e.statusB) {
        if (!v.Edit()) return;
        if (e.area) v.set("Area", QString::fromUtf8(e.area));
        if (e.statusA) v.set("StatusA", QString::fromUtf8(e.statusA));
        if (e.statusB) v.set("StatusB", QString::fromUtf8(e.statusB));
        // Writes the profession last picked in ListProfissoes_Click, and only when the order
        // succeeds.
        if (cumpre && o->learns) v.set("Profissao", NovaProfissao);
        // Returning here keeps the alert and the notice unchanged when the row could not be saved.
        if (!v.Update()) return;
        v.setBookmark(v.Bookmark());
    }
    // A successful arrest ends the sabotage alert for the whole game, not just for this member.
    if (cumpre && o->arrests) ctx().vars.AlertaSabotagem = 0;
    if (e.note) warn(QString::fromUtf8(e.note));
}

void GereTripulantes::BotNovaProf_Click()
{
    media::playSound(ctx(), 27);
    ListProfissoes->show();
    // The list is disabled at load and again when the crew turns out to be empty, so it has to be
    // enabled here as well as shown.
    ListProfissoes->setEnabled(true);
    // The list covers 2025 to 4275 across, over the status boxes that start at 2100, so it must be
    // on top to be read and clicked.
    ListProfissoes->raise();
}

// Only remembers the choice and hides the list. The crew member's row changes later, when a
// training order succeeds.
void GereTripulantes::ListProfissoes_Click()
{
    const int i = ListProfissoes->ListIndex();
    if (i < 0) return;
    media::playSound(ctx(), 112);
    NovaProfissao = ListProfissoes->List(i);
    ListProfissoes->hide();
}

// ------------------------------------------------------------------------------- dismissal

void GereTripulantes::BotaoDespede_Click()
{
    // Collects failures of the delete, the move and the reload. It is combined with |= so that
    // each of those calls still runs after an earlier one has failed.
    bool erro = false;
    media::playSound(ctx(), 27);
    media::playSound(ctx(), 107);
    // The second button, No, is the default, so pressing Enter by reflex does not dismiss anyone.
    const int resposta = ctx().MsgBox(QStringLiteral("Quer mesmo despedir este elemento da tripulação ?"),
                                      ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2,
                                      QStringLiteral("Despedimentos"));
    data::View& v = DataTripulantes;
    if (resposta != ui::vbYes) {
        media::playSound(ctx(), 110);
        ctx().MsgBox(QStringLiteral("Elemento activo! "), ui::vbInformation, QStringLiteral("Operação anulada !"));
    } else if (!v.hasRow()) {
        erro = true;
        media::playSound(ctx(), 108);
        ctx().MsgBox(QStringLiteral("Despedimento inválido"), ui::vbExclamation,
                     QStringLiteral("Não existem tripulantes para despedir !"));
    } else {
        const int saude = state::toInt16(v.getNumber("Saude"));
        const QString statusB = v.getText("StatusB");
        const bool comandante = isCommander();
        // A dismissal needs all three: not the commander, health of at least 50 and status
        // "Inactivo". An idle member with health 49 is refused as ill.
        if (!comandante && saude >= 50 && statusB == QLatin1String("Inactivo")) {
            erro |= !v.Delete();
            // Leaves the deleted row, so that the view stands on an existing one.
            erro |= !v.MoveLast();
            media::playSound(ctx(), 109);
            ctx().MsgBox(QStringLiteral("O tripulante aguarda transferência para a ORX, e deixa de estar disponivel "
                                        "para qualquer acção !"),
                         ui::vbExclamation, QStringLiteral("Tripulante Despedido!"));
            // Reloads before counting, so that the count and the name list no longer include the
            // dismissed member.
            erro |= !v.Refresh();
            ContaTripulantes();
            // the dismissed name leaves the list too
            fillNames();
        } else {
            // The tests run in a set order. Health of -1 would also satisfy "50 or less", so death
            // is tested first. If none of the reasons applies, the text stays empty and no box
            // appears.
            QString recusa;
            if (comandante)
                recusa = QStringLiteral("Não se pode despedir a si mesmo Comandante! ");
            else if (saude < 0)
                recusa = QStringLiteral("O tripulante faleceu. não o pode despedir, deve levar o corpo para a ORX  !");
            else if (saude <= 50)
                recusa = QStringLiteral(
                    "O tripulante encontra-se doente. não o pode despedir, deve trata-lo primeiro  !");
            else if (statusB == QLatin1String("Resgatado"))
                recusa = QStringLiteral("Não pode despedir este tripulante tem de entrega-lo á ORX em Zona "
                                        "expecifica! Ou o tripulante não se encontra Inactivo de forma a ser "
                                        "despedido! ");
            if (!recusa.isEmpty())
                ctx().MsgBox(recusa, ui::vbExclamation, QStringLiteral("Despedimento Inválido!"));
        }
    }
    if (erro) {
        ctx().MsgBox(QStringLiteral("Tripulação a Bordo inexistente Comandante."), ui::vbInformation, kTituloCPU);
        ListProfissoes->setEnabled(false);
        LabelAvisoNTripulantes->hide();
    } else {
        ctx().MsgBox(QStringLiteral("A tripulação aguarda ordens Comandante ."), ui::vbInformation, kTituloCPU);
    }
    // The current row may have changed or vanished, so the buttons and lists are set again.
    refreshOrders();
}

// ------------------------------------------------------------------------------- the library

void GereTripulantes::BotBiblioteca_Click()
{
    media::playSound(ctx(), 27);
    // Silences the repeat timer while a title is being chosen; ListBiblioteca_Click starts it
    // again.
    TimerMusica->setEnabled(false);
    ListBiblioteca->Clear();
    data::View& b = DataBiblioteca;
    // isOpen comes first, so the later tests are made only on an open table. MoveFirst also puts
    // the view at the start for the loop below.
    if (b.isOpen() && b.RecordCount() >= 1 && !b.NoMatch() && b.MoveFirst() && b.hasRow()) {
        ListBiblioteca->show();
        while (b.hasRow()) {
            ListBiblioteca->AddItem(b.getText("Nome"));
            b.MoveNext();
        }
        // The loop has run past the last row; this gives the bound text and photo a row again.
        b.MoveFirst();
    } else {
        ctx().MsgBox(QStringLiteral("Não existem elementos disponiveis  !"), ui::vbExclamation,
                     QStringLiteral("Biblioteca inacessivel"));
    }
}

// Shows the chosen entry. The search moves the view, and the panel's text and photo follow because
// they are bound to it.
void GereTripulantes::ListBiblioteca_Click()
{
    const int i = ListBiblioteca->ListIndex();
    if (i < 0) return;
    DataBiblioteca.Index("IndSonda");
    DataBiblioteca.Seek("=", ListBiblioteca->List(i));
    // Marks study as in progress until closeLibrary sets it back to 0.
    ctx().vars.EstudoBiblioteca = 1;
    // Plays the piece at once, since the timer's first tick comes only after 40 seconds.
    media::playSound(ctx(), 142);
    TimerMusica->setEnabled(true);
    SSPanelBibli->show();
    // The panel covers heights 1080 to 5535, where the health row and the post box normally stand,
    // so they are moved out from under it.
    MudaPosObjs();
}

// closeLibrary comes first so that the timer cannot start the music again after RepoePosObjs has
// stopped the sound. The title list is hidden here because closeLibrary only empties it.
void GereTripulantes::BotFechaBibli_Click()
{
    media::playSound(ctx(), 27);
    closeLibrary();
    RepoePosObjs();
    ListBiblioteca->hide();
}

void GereTripulantes::TimerMusica_Timer() { media::playSound(ctx(), 142); }

// Moves the health row to its place for either state and is used both for the first layout and for
// each change. Only left and top are given.
void GereTripulantes::placeHealthLine(bool bibliotecaAberta)
{
    for (const Lugar& l : kLugares) {
        const Posicao& at = bibliotecaAberta ? l.aberta : l.fechada;
        control(QString::fromLatin1(l.nome))->Move(at.left, at.top);
    }
}

void GereTripulantes::MudaPosObjs()
{
    placeHealthLine(true);
    // The box goes below the panel's lower edge at 5535, and becomes narrower and taller: 2325 by
    // 1260 in place of 7095 by 450.
    TextArea->Move(60, 6150, 2325, 1260);
}

// Counterpart of MudaPosObjs, called on closing the library and on leaving for the repair screen.
// It also stops the sound, so it does more than move controls.
void GereTripulantes::RepoePosObjs()
{
    placeHealthLine(false);
    TextArea->Move(2340, 4770, 7095, 450);
    media::ParaSom(ctx());
}
