/*
 * Builds the repair screen's controls, wires their events, opens its four table views and handles
 * the exits to other screens. build() makes the module labels, data panel, orders and buttons, and
 * runs wireHelp() late because that step hangs handlers on controls the earlier ones created.
 * Form_Load() resets the form's variables and binds part of the data panel to the Nave view, so it
 * needs those labels to exist already. From then on, moving the Nave view to another row is what
 * changes the panel.
 */
#include "repair/ReparaNave.h"

#include "media/Pictures.h"
#include "media/Routines.h"
#include "repair/Modulos.h"

ORX_REGISTER_FORM(ReparaNave)

namespace {

// Colours are written blue first and red last: 0xFFFFC0 has full blue and green with less red, a
// pale cyan rather than a pale yellow.
QColor corTitulo() { return ui::bgr(0xFFFFC0); }
QColor corValor() { return ui::bgr(0xC0FFFF); }
QColor corOrdem() { return ui::bgr(0xC0FFC0); }

// A control's name doubles as the name of its picture, so renaming a button in buildButtons() also
// changes the picture looked up for it.
QPixmap janela(const char* control) { return media::namedPicture(QStringLiteral("ReparaNave/") + QLatin1String(control)); }

// The 10 units of energy named here and in the LabelCor3Info help are the amount DescontaEnergia()
// subtracts; the texts and that number have to change together.
const QString kAjudaChekagem = QStringLiteral(
    "Activa a verificação dos diversos componentes da Nave. Para proceder á reparação de qualquer Item basta clicar "
    "na label inerente á area correspondente. A reparação exige Minerais na medida dos danos sofridos mais 10 "
    "unidades de energia e um valor em Euros relativo as peças a serem substituidas ou implementadas na reparação.");

}  // namespace

ReparaNave::ReparaNave(ui::GameContext& ctx) : Form(ctx, screens::ReparaNave) {}

// Goes through the table's member pointer, so the result is whatever the form's own label member
// holds: null until buildModules() has made it, and null for an index such as -1 or 22.
ui::Label* ReparaNave::moduleLabel(int indice) const
{
    const auto& m = repair::moduleLabels();
    if (indice < 0 || indice >= int(m.size())) return nullptr;
    return this->*m[size_t(indice)].label;
}

// ------------------------------------------------------------------------------- build

void ReparaNave::build()
{
    setCaption(QString(63, QLatin1Char(' ')) + QStringLiteral("Area de reparação e manutenção da Nave"));
    // Positions and sizes are in twips, 15 to a pixel at 96 dpi, so the form is 794 by 574 pixels.
    setTwipsGeometry(30, 315, 11910, 8610);
    setBorderStyle(ui::bsFixedToolWindow);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setBackColor(ui::colors::black());
    setPicture(janela("Background"));

    make(ImgOrb, "ImgOrb")->Move(240, 915, 1935, 1395);
    ImgOrb->setStretch(true);
    // The first of the ten orbit frames, matching FaseOrbita at 0; NaveOrb() swaps in the others.
    ImgOrb->setPicture(media::picture(900));

    buildModules();
    buildDataPanel();
    buildOrders();
    buildButtons();

    make(InfoTest, "InfoTest", nullptr, true, 0)->Move(45, 7215, 11805, 960);
    // Locked against typing: the box only displays the help that the MouseMove handlers write into
    // it.
    InfoTest->setLocked(true);
    InfoTest->setAlignment(ui::vbCenter);
    InfoTest->setBorderStyle(0);
    InfoTest->setFontSpec(QStringLiteral("Arial"), 9);
    InfoTest->setColors(corOrdem(), ui::colors::black());

    make(LabelAvisos, "LabelAvisos")->Move(60, 8160, 11805, 405);
    LabelAvisos->setAlignment(ui::vbCenter);
    LabelAvisos->setFontSpec(QStringLiteral("Arial"), 8.25);
    LabelAvisos->setForeColor(ui::bgr(0x0080C0FF));
    LabelAvisos->WordWrap = true;

    makeTimer(TimerNaveOrb, "TimerNaveOrb", 600, true);
    TimerNaveOrb->onTimer = [this] { NaveOrb(); };

    wireHelp();
}

void ReparaNave::buildModules()
{
    const auto& m = repair::moduleLabels();
    for (size_t i = 0; i < m.size(); ++i) {
        const repair::ModuleLabel& d = m[i];
        // Must be a reference to the form's member: make() fills the pointer through it, and a
        // plain copy would leave the member null for moduleLabel() and the orders.
        ui::Label*& l = this->*d.label;
        make(l, QString::fromLatin1(d.name))->Move(d.left, d.top, d.width, 225);
        l->setCaption(QString::fromUtf8(d.caption));
        l->setAlignment(ui::vbCenter);
        l->setFontSpec(QStringLiteral("Arial"), 8.25);
        l->setForeColor(repair::unknownColour());
        // The handlers run long after the loop has ended, so each keeps its own copy of the index.
        // It is the label's place in moduleLabels(), 0 to 21, the same number moduleLabel() takes.
        const int indice = int(i);
        l->Click = [this, indice] { Modulo_Click(indice); };
        l->MouseMove = [this, indice](int, int, double, double) { Modulo_MouseMove(indice); };
    }

    // the legend: one bordered square in each band's colour
    struct Legenda {
        ui::Label* ReparaNave::*label;
        const char* name;
        double left, top;
        repair::Band band;
    };
    // The squares take their colours from bandColour() rather than from constants of their own, so
    // a change there reaches the legend too. The numbering runs against the enum: LabelCor1Info is
    // Absent, the last band, and LabelCor4Info is Inactive, the first. The help texts in
    // wireHelp() rely on this pairing.
    const Legenda legenda[] = {
        {&ReparaNave::LabelCor1Info, "LabelCor1Info", 7410, 5625, repair::Band::Absent},
        {&ReparaNave::LabelCor2Info, "LabelCor2Info", 7425, 5940, repair::Band::Functional},
        {&ReparaNave::LabelCor3Info, "LabelCor3Info", 7425, 6285, repair::Band::Damaged},
        {&ReparaNave::LabelCor4Info, "LabelCor4Info", 7410, 6645, repair::Band::Inactive},
    };
    for (const Legenda& g : legenda) {
        ui::Label*& l = this->*g.label;
        make(l, QString::fromLatin1(g.name))->Move(g.left, g.top, 240, 240);
        l->BorderStyle = 1;
        l->setBackColor(repair::bandColour(g.band));
    }
}

void ReparaNave::buildDataPanel()
{
    // The two helpers differ in font and colour: rotulo makes a heading, valor the figure under
    // it. Both take the slot by reference so that the form's member receives the new label.
    const auto rotulo = [this](ui::Label*& slot, const char* name, const char* text, double l, double t,
                               double w = 1350) {
        make(slot, QString::fromLatin1(name))->Move(l, t, w, 255);
        slot->setCaption(QString::fromUtf8(text));
        slot->setFontSpec(QStringLiteral("Arial Black"), 8.25);
        slot->setForeColor(corTitulo());
    };
    const auto valor = [this](ui::Label*& slot, const char* name, const char* text, double l, double t,
                              double w = 1200) {
        make(slot, QString::fromLatin1(name))->Move(l, t, w, 255);
        slot->setCaption(QString::fromUtf8(text));
        slot->setForeColor(corValor());
    };

    make(LabelComentario2, "LabelComentario2")->Move(3360, 195, 2670, 255);
    LabelComentario2->setCaption(QStringLiteral("Reparação - Substituição Modular "));
    LabelComentario2->setAlignment(ui::vbCenter);
    LabelComentario2->setFontSpec(QStringLiteral("Arial"), 8.25);
    LabelComentario2->setForeColor(corTitulo());
    make(LabelDispNome, "LabelDispNome")->Move(3315, 480, 2730, 300);
    LabelDispNome->setCaption(QStringLiteral("Nome"));
    LabelDispNome->setAlignment(ui::vbCenter);
    LabelDispNome->setFontSpec(QStringLiteral("Arial Black"), 9.75);
    LabelDispNome->setForeColor(corTitulo());

    rotulo(LabelText1, "LabelText1", "Estado", 2325, 3780);
    valor(LabelDispStatus, "LabelDispStatus", "0", 2310, 4125);
    rotulo(LabelText2, "LabelText2", "Unidades", 3825, 6000);
    valor(LabelDispNUnid, "LabelDispNUnid", "0", 3825, 6345);
    rotulo(LabelText3, "LabelText3", "Requerido", 5460, 6015);
    valor(LabelDispNRequerido, "LabelDispNRequerido", "0", 5445, 6360);

    make(ImageModulos, "ImageModulos")->Move(7035, -30, 2190, 2130);
    ImageModulos->setStretch(true);

    // The two cost figures are not bound to a column. CalculoMinerais() writes them from
    // EstadoModulo, and a stored repair puts both back to 0.
    rotulo(LabelText5, "LabelText5", "Min. Reparação", 8970, 270, 1800);
    valor(LabelDispRepMin, "LabelDispRepMin", "[x]", 9480, 540);
    rotulo(LabelText6, "LabelText6", "Valor/Reparação", 8955, 765, 1800);
    valor(LabelDispValRep, "LabelDispValRep", "0", 9465, 1005);

    make(LabelPointer, "LabelPointer")->Move(7920, 2220, 3660, 255);
    LabelPointer->setCaption(QStringLiteral("Comp."));
    LabelPointer->setForeColor(corOrdem());
    LabelPointer->hide();
    make(Prespectiva, "Prespectiva")->Move(7830, 2730);
    Prespectiva->hide();

    make(LabelReparado, "LabelReparado")->Move(5820, 4815, 1860, 255);
    LabelReparado->setCaption(QStringLiteral("Reparação Efectuada"));
    LabelReparado->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    LabelReparado->setForeColor(ui::bgr(0x80FFFF));
    // Shown by chargeRepair() only after its transaction has committed, and hidden again by
    // leaveFor() and BotDispDados_Click().
    LabelReparado->hide();
}

void ReparaNave::buildOrders()
{
    make(LabelReparaModulo, "LabelReparaModulo")->Move(2880, 840, 3780, 330);
    LabelReparaModulo->setCaption(QStringLiteral("Reparação"));
    LabelReparaModulo->setAlignment(ui::vbCenter);
    LabelReparaModulo->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    LabelReparaModulo->setForeColor(corOrdem());
    // Both orders start disabled, since no module is selected yet. Their click handlers disable
    // them again on every path, so one enabling allows one order, whether it succeeds or not.
    LabelReparaModulo->setEnabled(false);
    LabelReparaModulo->Click = [this] { LabelReparaModulo_Click(); };

    make(LabelSubstituiModulo, "LabelSubstituiModulo")->Move(2850, 1200, 3795, 300);
    LabelSubstituiModulo->setCaption(QStringLiteral("Substituição/Aquisição "));
    LabelSubstituiModulo->setAlignment(ui::vbCenter);
    LabelSubstituiModulo->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    LabelSubstituiModulo->setForeColor(ui::bgr(0x0000FF));
    LabelSubstituiModulo->setEnabled(false);
    LabelSubstituiModulo->Click = [this] { LabelSubstituiModulo_Click(); };
}

void ReparaNave::buildButtons()
{
    // The name serves twice, for the control and for its picture, so each button needs a picture
    // under exactly that name.
    const auto botao = [this](ui::SSCommand*& slot, const char* name, double l, double t, double w, double h) {
        make(slot, QString::fromLatin1(name))->Move(l, t, w, h);
        slot->setPicture(janela(name));
    };
    botao(Chekagem, "Chekagem", 2640, 1680, 990, 300);
    botao(BotArea3, "BotArea3", 3840, 1680, 990, 300);
    botao(BotUpgrade, "BotUpgrade", 5040, 1680, 990, 300);
    botao(BotDispDados, "BotDispDados", 6360, 1680, 525, 300);
    botao(DesactivaArea4, "DesactivaArea4", 600, 345, 1260, 285);
    Chekagem->Click = [this] { Chekagem_Click(); };
    BotArea3->Click = [this] { BotArea3_Click(); };
    BotUpgrade->Click = [this] { BotUpgrade_Click(); };
    BotDispDados->Click = [this] { BotDispDados_Click(); };
    DesactivaArea4->Click = [this] { DesactivaArea4_Click(); };
    // screens not built yet leave their exits inactive
    for (auto [b, screen] :
         {std::pair{BotArea3, screens::GereTripulantes}, std::pair{BotUpgrade, screens::Upgrades},
          std::pair{BotDispDados, screens::DispDadosGerais}, std::pair{DesactivaArea4, screens::PonteComando}})
        b->setEnabled(ui::FormRegistry::known(QString::fromLatin1(screen)));
}

void ReparaNave::wireHelp()
{
    // Assigning MouseMove replaces the handler a control had, so ajuda must not be used on the
    // module labels, whose Modulo_MouseMove() would be lost. The text is captured by value because
    // the argument is gone by the time the mouse moves.
    const auto ajuda = [this](ui::Control* c, const QString& texto) {
        c->MouseMove = [this, texto](int, int, double, double) { InfoTest->setText(texto); };
    };
    ajuda(Chekagem, kAjudaChekagem);
    ajuda(BotArea3, QStringLiteral(" Técnicos para a reparação da Nave"));
    ajuda(BotUpgrade, QStringLiteral("Procede a melhoramentos na Nave"));
    // a disabled order takes no mouse, so its help shows only while it can be given
    ajuda(LabelReparaModulo, QStringLiteral("Ordem de reparação do item avariado."));
    ajuda(LabelSubstituiModulo,
          QStringLiteral("Ordem de substituição - preparação da área do item destruido para posterior aquisição e "
                         "implementação de novo componente, a efectuar na ORX. "));
    // The % is part of the text shown; nothing is substituted for it.
    const QString estado = QStringLiteral("Condições em que se encontra o Componente ou Modulo analisadas em: [%].");
    const QString unidades = QStringLiteral("Nº de Unidades existentes de cada Componente ou Modulo na Nave.");
    const QString requerido = QStringLiteral(
        "Nº de Unidades necessárias de cada Componente ou Modulo na Nave para que esse se torne ACTIVO/FUNCIONAL.");
    ajuda(LabelText1, estado);
    ajuda(LabelDispStatus, estado);
    ajuda(LabelText2, unidades);
    ajuda(LabelDispNUnid, unidades);
    ajuda(LabelText3, requerido);
    ajuda(LabelDispNRequerido, requerido);
    ajuda(LabelText5, QStringLiteral("Quantidade de minerios necessária á reparação."));
    ajuda(LabelText6, QStringLiteral("Valor em Euros enerente á reparação."));
    ajuda(LabelCor1Info, QStringLiteral("Cor identificativa do Componente [INEXISTENTE na Nave] é necessário adquirir "
                                        "este Componente ou Modulo."));
    ajuda(LabelCor2Info, QStringLiteral("Cor identificativa do Componente EXISTENTE na Nave em [Boas "
                                        "Condições(FUNCIONAL)] não necessitando de Reparação ou Substituição."));
    ajuda(LabelCor3Info, QStringLiteral("Esta cor identifica os componentes EXISTENTES na Nave [DANIFICADOS] "
                                        "necessitando de Reparação. São necessários alguns minerais e ainda 10 "
                                        "unidades de energia para se efectuar cada reparação."));
    ajuda(LabelCor4Info, QStringLiteral("Cor identificativa do componente EXISTENTE na Nave em [Más "
                                        "Condições(INACTIVO)] Reparação impossivel - necessita de Substituição "
                                        "Urgente."));
}

void ReparaNave::Form_Load()
{
    // Empty is not the same as 0 here: bandOf() puts an empty Estado in no band, so a reset to 0
    // would pass for a reading.
    EstadoModulo.reset();
    ModuloSeleccionado.clear();
    TipoSeleccionado.clear();
    MineraisReparacao = 0;
    ValorReparacao = 0;
    FaseOrbita = 0;
    AreaReparacao.clear();

    // If Nave does not open, nothing is bound and the panel keeps the captions given in
    // buildDataPanel().
    if (DataReparaNave.open(*this, "Nave")) {
        DataReparaNave.bind(LabelDispNome, "Nome");
        DataReparaNave.bind(LabelDispStatus, "Estado");
        DataReparaNave.bind(LabelDispNUnid, "QuantUnid");
        DataReparaNave.bind(LabelDispNRequerido, "UnidRequeridas");
        DataReparaNave.bind(ImageModulos, "Imagem");
    }
    // The orders use these: NaveStocks for the minerals and energy a repair takes, Contratados to
    // look for a technician by area, Comandante for the Verba that pays in Euros.
    DataStocksNave.open(*this, "NaveStocks");
    DataProfissionalON.open(*this, "Contratados");
    DataDespRepCmd.open(*this, "Comandante");
}

// ------------------------------------------------------------------------------- orbit and exits

void ReparaNave::NaveOrb()
{
    // The picture is set before the phase moves on, so the frames run 900 to 909 and then start
    // over: at phase 9 picture 909 is shown and the phase returns to 0.
    ImgOrb->setPicture(media::picture(900 + FaseOrbita));
    FaseOrbita = FaseOrbita >= 9 ? int16_t(0) : int16_t(FaseOrbita + 1);
}

// Opens the other screen on top and leaves this one loaded, so the selection and its cost are
// kept, unlike an exit through leaveFor().
void ReparaNave::BotUpgrade_Click()
{
    ui::Form* f = ctx().forms().find(screens::Upgrades);
    if (!f) return;
    media::playSound(ctx(), 25);
    f->Show();
}

void ReparaNave::BotDispDados_Click()
{
    ui::Form* f = ctx().forms().find(screens::DispDadosGerais);
    if (!f) return;
    LabelReparado->hide();
    media::playSound(ctx(), 25);
    f->Show();
}

// Looks up the target before touching anything, so an unknown screen leaves this form as it was,
// with no sound played.
void ReparaNave::leaveFor(const QString& screen, int16_t sound)
{
    ui::Form* f = ctx().forms().find(screen);
    if (!f) return;
    LabelReparado->hide();
    media::playSound(ctx(), sound);
    // The target is made visible before this form hides, so one of the two is on screen
    // throughout. After Unload() only the local pointer f is used, not the form's members; keep it
    // so when adding steps.
    f->setVisible(true);
    Hide();
    Unload();
    f->Show();
}

void ReparaNave::BotArea3_Click() { leaveFor(screens::GereTripulantes, 114); }

void ReparaNave::DesactivaArea4_Click() { leaveFor(screens::PonteComando, 25); }
