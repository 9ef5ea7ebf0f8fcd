// The flight screen's frame: the window, its one-time load, the console channels and their
// switches, the help line, the footer picture, the reserve counters and the mouse-over help.
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Colors.h"

// Builds the flight screen and then leaves it to events. The constructor makes the two owners,
// build() creates the controls from back to front and lets the owners add theirs at two points in
// that order, and Form_Load() resets the state, opens the views, loads the owners and starts the
// clock, in that order. After that, timers and the handlers stored in the controls do the work.
// They share the form's fields: the console labels, Legenda, the EstadoSC switches and the footer
// cell index, which must agree with what is on show.
ORX_REGISTER_FORM(RotasNavegacao)

namespace {

// The form measures in centimetres; the design gives its frame in twips.
constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

// Builds the picture's key from the control's name: janela("Rodape") asks for
// "RotasNavegacao/Rodape". A control renamed in a make() call needs the same change here or in the
// name of its picture.
QPixmap janela(const char* controlo) {
    return media::namedPicture(QStringLiteral("RotasNavegacao/") + QLatin1String(controlo));
}

}  // namespace

// The form is handed to the base part and also kept as a RotasNavegacao reference, so that an
// owner can reach the flight screen's own members without a cast.
FlightOwner::FlightOwner(RotasNavegacao& form) : ui::FormPart(form), form_(form) {}

RotasNavegacao::RotasNavegacao(ui::GameContext& c)
    : RotasNavegacao(c, NavigationOwner::Factory::make, CrewLifeOwner::Factory::make) {}

// The makers receive the form while its control pointers are still null, so an owner's constructor
// may keep the reference but must leave the controls alone until buildOnSector(). Both owners have
// to exist before build(), which dereferences them through navigation() and crewLife().
RotasNavegacao::RotasNavegacao(ui::GameContext& c, const NavigationOwner::Factory::Maker& navigation,
                               const CrewLifeOwner::Factory::Maker& crewLife)
    : Form(c, screens::RotasNavegacao) {
    navigation_ = addPart(navigation(*this));
    crewLife_ = addPart(crewLife(*this));
}

RotasNavegacao::~RotasNavegacao() = default;

void RotasNavegacao::build() {
    setCaption(QString(78, QLatin1Char(' ')) + QStringLiteral("Rotas de Navegação"));
    setTwipsGeometry(0, 300, 12030, 8745);
    setBorderStyle(ui::bsFixedToolWindow);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setBackColor(ui::colors::black());
    // From here on the form's own controls are placed in centimetres, hence cm() around their
    // twips. Controls inside a panel or picture box are placed in plain twips, without cm().
    setScale(ui::Scale::centimetres());

    // Created back to front: the sector picture, what moves on it, then the console over both.
    buildSector();
    // The place of this call sets the stacking: after the sector picture, so that the moving
    // objects lie over it, and before the console, so that they pass under it.
    navigation().buildOnSector();
    crewLife().buildOnSector();
    buildConsole();
    buildFooter();
    buildSystemsPanel();
    buildRescuePanel();
    buildStationMessages();
    buildLostPanel();
    navigation().buildOnConsole();
    crewLife().buildOnConsole();
    buildTimers();
    // Comes last because the controls made by the steps above are null until then.
    wireHandOvers();
}

void RotasNavegacao::buildSector() {
    make(ImageGrelha, "ImageGrelha")->Move(0, 0, cm(12000), cm(7200));
    // opaque, so that what moves over it repaints by copying it rather than blending it
    ImageGrelha->setPicture(QPixmap::fromImage(janela("ImageGrelha").toImage().convertToFormat(QImage::Format_RGB32)));
    // The footer starts at 6000 while the sector picture reaches down to 7200, so it covers the
    // lowest 1200 twips of it. That works only because it is created second.
    make(Rodape, "Rodape")->Move(0, cm(6000), cm(11970), cm(2685));
    Rodape->setPicture(janela("Rodape"));
    make(ImagePC, "ImagePC")->Move(cm(2880), cm(1800), cm(480), cm(480));
    ImagePC->setPicture(janela("ImagePC"));
    ImagePC->setVisible(false);
    make(ORX, "ORX")->Move(cm(4335), cm(615));
    ORX->setPicture(janela("ORX"));
    ORX->setVisible(false);
}

void RotasNavegacao::buildConsole() {
    // Channels 1 to 5: hidden until their switch is on, written whether shown or not.
    struct Canal { ui::Label*& label; const char* nome; double top; uint32_t cor; };
    // Each row holds a reference to the member pointer, so make() fills the member itself. The
    // rows are 240 high and 240 apart: the fifth starts at 5760 and ends at 6000, exactly where
    // the footer picture begins.
    const Canal canais[] = {
        {InfoBordo, "InfoBordo", 4800, 0xFFFFC0},      {InfoBordo2, "InfoBordo2", 5040, 0xFFFFC0},
        {MsgRelatorio, "MsgRelatorio", 5280, 0xC0FFFF}, {MsgTripulantes, "MsgTripulantes", 5520, 0xC0FFC0},
        {MsgStatus, "MsgStatus", 5760, 0xFFFFFF},
    };
    int n = 1;
    for (const Canal& c : canais) {
        make(c.label, c.nome)->Move(cm(600), cm(c.top), cm(9915), cm(240));
        c.label->setForeColor(ui::bgr(c.cor));
        c.label->setCaption(QStringLiteral("[%1º]-Sistema de Comunicação Activo").arg(n++));
        c.label->setVisible(false);
    }

    // The tuples carry the address of each member because a tuple built from the pointers would
    // hold copies, and make() would then leave the members null.
    for (auto [label, nome, left, top] : {std::tuple{&MsgMensais, "MsgMensais", 1380.0, 360.0},
                                          std::tuple{&Msg2Mensais, "Msg2Mensais", 1350.0, 675.0}}) {
        ui::Label* l = make(*label, nome);
        l->Move(cm(left), cm(top), cm(9915), cm(255));
        l->setForeColor(ui::colors::white());
        l->setAlignment(ui::vbCenter);
        l->setVisible(false);
        // Passing the mouse over a monthly line dismisses it; whoever writes a new one has to make
        // the label visible again. The handler captures the label pointer by value, as the loop
        // variable is gone by the time it runs.
        l->MouseMove = [l](int, int, double, double) { l->setVisible(false); };
    }

    make(Legenda, "Legenda")->Move(cm(600), cm(6120), cm(4215), cm(285));
    Legenda->setAlignment(ui::vbCenter);
    Legenda->setForeColor(ui::bgr(0xC0E0FF));

    make(InfoAjuda, "InfoAjuda")->Move(cm(1545), cm(-15), cm(5865), cm(255));
    InfoAjuda->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    InfoAjuda->setForeColor(ui::colors::black());
    InfoAjuda->setCaption(QStringLiteral("Consulte o dia 1 no Diário de bordo para obter ajuda."));

    const struct { ui::Label*& sw; const char* nome; double left; } interruptores[] = {
        {LabelSC1, "LabelSC1", 480}, {LabelSC2, "LabelSC2", 990}, {LabelSC3, "LabelSC3", 1485},
        {LabelSC4, "LabelSC4", 1980}, {LabelSC5, "LabelSC5", 2460},
    };
    // The channel loop left n at 6, so the numbering starts again for the switches.
    n = 1;
    for (const auto& i : interruptores) {
        ui::Label* sw = make(i.sw, i.nome);
        sw->Move(cm(i.left), cm(8160), cm(450), cm(240));
        sw->setCaption(QStringLiteral("SC%1").arg(n));
        sw->setForeColor(ui::bgr(0xC0C0C0));
        // n is copied into the handler, so each switch keeps its own number although the loop goes
        // on counting. Capturing it by reference would leave a dangling variable.
        sw->Click = [this, n] { LabelSC_Click(n); };
        helpOnHover(sw, QStringLiteral("Sistema de Comunicação[%1] on/off").arg(n));
        ++n;
    }
}

void RotasNavegacao::buildFooter() {
    const struct { ui::SSCommand*& b; const char* nome; double left, top, w, h; const char* legenda; } botoes[] = {
        {BotaoPComando, "BotaoPComando", 2880, 6600, 1440, 660, "Activa Ponte-Comando"},
        {BotCmdFicha, "BotCmdFicha", 2880, 7320, 1440, 240, "Activa Ficha-Comandante"},
        {Reservas, "Reservas", 2880, 7560, 1440, 240, "Activa Stocks"},
        {BotDiario, "BotDiario", 8880, 8160, 960, 360, "Activa Diàrio de Bordo"},
    };
    // The control name doubles as the picture name, and the captions go through fromUtf8 because
    // of their accents. Only the look and the hover help are set in this loop, not what a click
    // does.
    for (const auto& b : botoes) {
        make(b.b, b.nome)->Move(cm(b.left), cm(b.top), cm(b.w), cm(b.h));
        b.b->setPicture(janela(b.nome));
        b.b->BevelWidth = 1;
        helpOnHover(b.b, QString::fromUtf8(b.legenda));
    }
    // The diary button is not among those that forward keys.
    for (ui::SSCommand* b : {BotaoPComando, BotCmdFicha, Reservas}) forwardKeys(b);

    // The footer's lower row is crowded: the boxes are as wide as their captions need, so that
    // none reaches into its neighbour's letters or under the systems panel at 4560.
    const struct {
        ui::Label*& l;
        const char* nome;
        const char* caption;
        double left, width;
        uint32_t cor;
    } etiquetas[] = {
        {LabelArtefacto, "LabelArtefacto", "ART", 3000, 495, 0xFFFFC0},
        {LabelSabota, "LabelSabota", "INF", 4200, 330, 0x0000FF},
        {LabelActivaPaineOrx, "LabelActivaPaineOrx", "ORX", 1350, 405, 0xC0FFC0},
    };
    // Worked through for the tightest one: LabelSabota starts at 4200 and is 330 wide, so it ends
    // at 4530, 30 twips short of the systems panel. A longer caption or a wider font needs these
    // numbers checked again.
    for (const auto& e : etiquetas) {
        make(e.l, e.nome)->Move(cm(e.left), cm(8400), cm(e.width), cm(240));
        e.l->setCaption(QString::fromUtf8(e.caption));
        e.l->setForeColor(ui::bgr(e.cor));
        e.l->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    }
    LabelSabota->setEnabled(false);
    helpOnHover(LabelArtefacto, QStringLiteral("Artefactos encontrados"));
    helpOnHover(LabelSabota, QStringLiteral("Alerta - provavel Violação do Sistema"));
    // Written out instead of using helpOnHover(), which fixes its text when it is wired: here the
    // text depends on AcessoDirectoORX at the moment the mouse moves.
    LabelActivaPaineOrx->MouseMove = [this](int, int, double, double) {
        Legenda->setCaption(AcessoDirectoORX == 1 ? QStringLiteral("Acesso directo a ORX")
                                                  : QStringLiteral("Mensagens da ORX"));
    };
    helpOnHover(ORX, QStringLiteral("ORX"));
    // ImgEfeitos is still null at this point; the handler reads it through the form only when the
    // mouse moves, after buildSystemsPanel() has made it. The report goes to channel 3 even while
    // that channel is hidden.
    ImagePC->MouseMove = [this](int, int, double, double) {
        Legenda->setCaption(QStringLiteral("Plataforma Comercial"));
        MsgRelatorio->setCaption(QStringLiteral("Plataforma Comercial detectada"));
        ImgEfeitos->setPicture(media::picture(83));
        ImgEfeitos->setVisible(true);
    };

    make(PicBaseTab, "PicBaseTab")->Move(cm(8640), cm(5160), cm(3840), cm(2940));
    PicBaseTab->setBorderStyle(0);
    PicBaseTab->setBackColor(ui::colors::black());
    PicBaseTab->setPicture(janela("PicBaseTab"));
    // A child of PicBaseTab, so these are twips counted from that box's corner, not from the
    // form's.
    make(PicTab, "PicTab", PicBaseTab)->Move(255, 300, 2730, 2235);
    PicTab->setBorderStyle(0);
    PicTab->setBackColor(ui::colors::black());
    make(MsgDispSector, "MsgDispSector", PicBaseTab)->Move(255, 2580, 2730, 240);
    MsgDispSector->setCaption(QStringLiteral("TERRA"));
    MsgDispSector->setAlignment(ui::vbCenter);
    MsgDispSector->setForeColor(ui::bgr(0xC0FFC0));
    PictureClip1.setPicture(janela("PictureClip1"));
    // Three by three gives nine cells, numbered 0 to 8, which is the range MovTabGraf() steps
    // through. Changing the grid means changing the wrap there.
    PictureClip1.setCells(3, 3);
}

void RotasNavegacao::buildSystemsPanel() {
    make(PanelAvisoRuptura, "PanelAvisoRuptura")->Move(cm(4560), cm(6120), cm(4095), cm(2535));
    PanelAvisoRuptura->setBackColor(ui::colors::black());
    PanelAvisoRuptura->setBevels(1, 0, 1, 1);
    QWidget* p = PanelAvisoRuptura;

    // The reserves in the panel's order: name caption, then counter.
    const struct { ui::Label*& nome; const char* nomeCtl; const char* caption; ui::Label*& valor; const char* valorCtl; }
        reservas[] = {
            {LabelRupturaEnergia, "LabelRupturaEnergia", "PS", LabelDispRupturaEnergia, "LabelDispRupturaEnergia"},
            {LabelRupturaOxigenio, "LabelRupturaOxigenio", "SV[1]", LabelDispRupturaOxigenio, "LabelDispRupturaOxigenio"},
            {LabelRupturaVitamina, "LabelRupturaVitamina", "SV[3]", LabelDispRupturaVitamina, "LabelDispRupturaVitamina"},
            {LabelRupturaMineral, "LabelRupturaMineral", "SRM", LabelDispRupturaMineral, "LabelDispRupturaMineral"},
            {LabelRupturaAgua, "LabelRupturaAgua", "SV[2]", LabelDispRupturaAgua, "LabelDispRupturaAgua"},
        };
    // Five rows 270 apart start at 120, 390, 660, 930 and 1200. The last ends at 1425, just above
    // the date row at 1530, so a sixth reserve would need the rest of the panel moved.
    double top = 120;
    for (const auto& r : reservas) {
        make(r.nome, r.nomeCtl, p)->Move(120, top, 600, 225);
        r.nome->setCaption(QString::fromUtf8(r.caption));
        r.nome->setFontSpec(QStringLiteral("Arial Narrow"), 8.25);
        r.nome->setForeColor(ui::bgr(0xC0FFFF));
        make(r.valor, r.valorCtl, p)->Move(720, top, 555, 225);
        r.valor->setCaption(QStringLiteral("0"));
        r.valor->setAlignment(ui::vbCenter);
        r.valor->setBackColor(ui::bgr(0xA0A0A0));
        r.valor->setForeColor(ui::colors::black());
        top += 270;
    }

    make(LabelDia, "LabelDia", p)->Move(120, 1530, 375, 225);
    make(LabelMes, "LabelMes", p)->Move(495, 1530, 375, 225);
    make(LabelAno, "LabelAno", p)->Move(870, 1530, 495, 225);
    // These tuples copy the pointers, unlike the monthly lines above, so the three labels must
    // already have been made.
    for (auto [l, caption, legenda] : {std::tuple{LabelDia, "00", "Dia"}, std::tuple{LabelMes, "00", "Mês"},
                                       std::tuple{LabelAno, "0000", "Ano"}}) {
        l->setCaption(QString::fromUtf8(caption));
        l->setForeColor(ui::bgr(0xC0FFC0));
        l->setAlignment(ui::vbCenter);
        helpOnHover(l, QString::fromUtf8(legenda));
    }

    // The steady lamp lies over the two blinking ones, which only show while it is hidden.
    make(LedCPU2, "LedCPU2", p)->Move(1380, 1530, 225, 225);
    make(LedCPU3, "LedCPU3", p)->Move(1380, 1530, 225, 225);
    make(LedCPU, "LedCPU", p)->Move(1380, 1530, 225, 225);
    LedCPU->setPicture(janela("LedCPU"));
    LedCPU2->setPicture(janela("LedCPU2"));
    LedCPU3->setPicture(janela("LedCPU3"));

    make(LabelConselhoRuptura2, "LabelConselhoRuptura2", p)->Move(120, 1845, 3855, 225);
    LabelConselhoRuptura2->setCaption(QStringLiteral("Sugestão da Vessa"));
    LabelConselhoRuptura2->setForeColor(ui::colors::white());
    make(LabelConselhoRuptura, "LabelConselhoRuptura", p)->Move(120, 2070, 3855, 420);
    LabelConselhoRuptura->setAlignment(ui::vbCenter);
    LabelConselhoRuptura->setForeColor(ui::bgr(0xC0FFC0));

    make(AlertaVermelho, "AlertaVermelho", p, true, 2)->Move(1380, 120, 2595, 1335);
    AlertaVermelho->setMaxLength(1000);
    AlertaVermelho->setLocked(true);
    AlertaVermelho->setColors(ui::bgr(0xC0C0FF), ui::colors::black());
    AlertaVermelho->setText(QStringLiteral(" Alertas\n"));
    AlertaVermelho->setVisible(false);

    // Shares its place with the alert box: both end at 3975 on the right, and this picture starts
    // at 2700 inside the box's 1380 to 3975. Being created later, it covers the right part of the
    // alerts when both are visible.
    make(ImgEfeitos, "ImgEfeitos", p)->Move(2700, 120, 1275, 1290);
    ImgEfeitos->setStretch(true);
    ImgEfeitos->setVisible(false);
}

// Only the frame of the message is made here. openViews() binds the name, action, picture and text
// controls to DataChave, and the panel stays hidden until showStationMessage() moves that view to
// a row.
void RotasNavegacao::buildStationMessages() {
    make(SSPanelChaves, "SSPanelChaves")->Move(cm(8640), 0, cm(3375), cm(5175));
    SSPanelChaves->setBackColor(ui::colors::black());
    SSPanelChaves->setBevels(2, 1, 1, 2);
    QWidget* p = SSPanelChaves;
    ui::Label* titulo = makeLoose<ui::Label>(p);
    titulo->Move(120, 120, 900, 240);
    titulo->setCaption(QStringLiteral("Info.ORX:"));
    titulo->setForeColor(ui::bgr(0xC0FFC0));
    titulo->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    make(LabelNomeChave, "LabelNomeChave", p)->Move(1020, 120, 2235, 240);
    LabelNomeChave->setForeColor(ui::bgr(0xFFFF));
    make(LabelAccaoChave, "LabelAccaoChave", p)->Move(120, 420, 3135, 600);
    LabelAccaoChave->setCaption(QStringLiteral("* * * * * *"));
    LabelAccaoChave->setForeColor(ui::bgr(0xFFFFC0));
    make(ImageChave, "ImageChave", p)->Move(120, 1080, 3135, 1920);
    ImageChave->setStretch(true);
    make(TextInfoChave, "TextInfoChave", p, true, 2)->Move(120, 3060, 3135, 1560);
    TextInfoChave->setLocked(true);
    TextInfoChave->setColors(ui::bgr(0xC0FFC0), ui::colors::black());
    make(FechaSSPanelChaves, "FechaSSPanelChaves", p)->Move(2895, 4680, 360, 360);
    FechaSSPanelChaves->setPicture(janela("FechaSSPanelChaves"));
    SSPanelChaves->setVisible(false);
}

// The position centres the panel on the 12000 by 7200 sector picture: 2850 plus half of 6300 is
// 6000, and 2250 plus half of 2700 is 3600. A new size needs a new corner to stay centred.
void RotasNavegacao::buildLostPanel() {
    // Over the middle of the sector picture.
    make(SSPanelJogoPerdido, "SSPanelJogoPerdido")->Move(cm(2850), cm(2250), cm(6300), cm(2700));
    SSPanelJogoPerdido->setBevels(2, 1, 2, 2);
    SSPanelJogoPerdido->setBackColor(ui::colors::black());
    // shown only when the game is lost: its picture is unpacked then
    SSPanelJogoPerdido->setPicture(media::namedPictureLater(QStringLiteral("RotasNavegacao/SSPanelJogoPerdido")));
    make(LabelJogoPerdido, "LabelJogoPerdido", SSPanelJogoPerdido)->Move(300, 900, 5700, 900);
    LabelJogoPerdido->setFontSpec(QStringLiteral("Times New Roman"), 12);
    LabelJogoPerdido->setAlignment(ui::vbCenter);
    LabelJogoPerdido->setForeColor(ui::colors::white());
    SSPanelJogoPerdido->setVisible(false);
}

// The last argument tells whether a timer runs from the start. The clock waits for startClock() in
// Form_Load() and the end countdown for a lost game; the other three run at once. A footer tick
// before the load does nothing, since TabGrafActivo is still 0.
void RotasNavegacao::buildTimers() {
    makeTimer(TimerContaTempo, "TimerContaTempo", 1000, false)->onTimer = [this] { ContaTempo(); };
    makeTimer(TimerFimJogo, "TimerFimJogo", 1, false)->onTimer = [this] { endCountdownTick(); };
    makeTimer(TimerAjuda, "TimerAjuda", 10, true)->onTimer = [this] { TimerAjuda_Timer(); };
    makeTimer(TimerMovTabGraf, "TimerMovTabGraf", 850, true)->onTimer = [this] { MovTabGraf(); };
    makeTimer(TimerAnimaLedCPU, "TimerAnimaLedCPU", 100, true)->onTimer = [this] { crewLife().AnimaLedCPU(); };
}

void RotasNavegacao::Form_Load() {
    auto& v = ctx().vars;
    // Must run before MostraValoresNave() below, which shows the reserves held in these variables.
    // The random source is passed in as a callback, so what flightLoad() draws comes from this
    // form's context.
    v.flightLoad([this] { return ctx().Rnd(); });

    // Zero has to match the channels that buildConsole() hid. toggleChannel() flips the stored
    // number without looking at the label, so a state of 1 over a hidden channel would waste the
    // first click.
    EstadoSC1 = EstadoSC2 = EstadoSC3 = EstadoSC4 = 0;
    EstadoSC5 = 0;
    CorVermelho = CorVerde = CorAzul = 0;
    CelulaTabGraf = 2;
    TabGrafActivo = 1;
    AcessoDirectoORX = 0;
    PesquisaArtefactos = 0;
    NavCmd2Presente = 0;
    SomFimJogoTocado = 0;
    TripulacaoContaminada = 0;
    ResgateEncerrado = 1;
    EntregaEncerrada = 1;
    ModoPainelResgate = 0;
    IntervaloOptimizado = 245;
    PSOperacionais = 1;
    SRMOperacional = 1;
    // Must come after the build, since it binds station message controls that have to exist by
    // then.
    openViews();
    // the owners' loads may bind their controls to the views
    navigation().load();
    crewLife().load();
    // The clock starts only once the views are open and both owners are loaded, because its ticks
    // call the owners' routines.
    startClock();
    DrawWidth = 1;
    // Cell 2 is drawn at once and the index set to the same number, so the first footer tick moves
    // on to cell 3.
    PicTab->setPicture(PictureClip1.GraphicCell(2));
    CelulaTabGraf = 2;
    // the counters read the reserves from the start, not only from the first day step
    MostraValoresNave();
    // the shortcut keys reach the screen through its buttons: one holds the focus from the start
    BotaoPComando->setFocus();
}

void RotasNavegacao::openViews() {
    const struct { data::View& v; const char* tabela; } views[] = {
        {DataSonda, "Sondas"},        {DataChave, "Contactos"},        {DataArtfacto, "Artefactos"},
        {DataVariaveis, "Variaveis"}, {DataCameras, "ImagensCamera"},  {DataOrbital, "Orbital1"},
        {DataStocks, "NaveStocks"},   {TripulanteMorto, "Disponiveis"}, {SaudeTripulantes, "Contratados"},
        {DataStkORX, "StocksORX"},    {DataCmd, "Comandante"},         {DataNaveStatus, "Nave"},
        {DataGenteSos, "GenteSos"},   {DataRecord, "Recordes"},        {DataPC, "Plataformas"},
    };
    // The table refers to the form's own view members, so each open() acts on the member itself. A
    // new view needs only a row here, plus its field in the class.
    for (const auto& w : views) w.v.open(*this, w.tabela);
    // With these bindings the panel follows the current row of DataChave, so showStationMessage()
    // only has to move the view and never writes the four controls.
    DataChave.bind(LabelNomeChave, "Nome");
    DataChave.bind(LabelAccaoChave, "DescreveAccao");
    DataChave.bind(ImageChave, "Imagem");
    DataChave.bind(TextInfoChave, "Info");
}

// Leaves the cancel argument untouched, so nothing here holds back the closing of the form.
void RotasNavegacao::Form_Unload(int&) {}

// ---- Console -----------------------------------------------------------------------------

// A switch flips its channel between shown and hidden; the channel keeps being written.
int RotasNavegacao::toggleChannel(ui::Label* sw, ui::Label* channel, int state) {
    media::playSound(ctx(), 1402);
    // Any state other than 1 counts as off and becomes 1. The state comes in by value, so the
    // caller has to store the result, or the next click would repeat the same change.
    state = state == 1 ? 0 : 1;
    sw->setForeColor(ui::bgr(state == 1 ? 0xFFFF : 0xC0C0C0));
    channel->setVisible(state == 1);
    return state;
}

// The number is the one captured when the switch was wired, 1 to 5; any other falls through
// without effect. Channel 5 is cast because its state is held in 16 bits.
void RotasNavegacao::LabelSC_Click(int n) {
    switch (n) {
    case 1: EstadoSC1 = toggleChannel(LabelSC1, InfoBordo, EstadoSC1); break;
    case 2: EstadoSC2 = toggleChannel(LabelSC2, InfoBordo2, EstadoSC2); break;
    case 3: EstadoSC3 = toggleChannel(LabelSC3, MsgRelatorio, EstadoSC3); break;
    case 4: EstadoSC4 = toggleChannel(LabelSC4, MsgTripulantes, EstadoSC4); break;
    case 5: EstadoSC5 = int16_t(toggleChannel(LabelSC5, MsgStatus, EstadoSC5)); break;
    }
}

void RotasNavegacao::helpOnHover(ui::Control* c, const QString& text) {
    // This replaces whatever MouseMove handler the control had, so a control that needs more than
    // a fixed text sets its own instead. Nothing clears Legenda when the mouse leaves: the text
    // stays until something else writes there.
    c->MouseMove = [this, text](int, int, double, double) { Legenda->setCaption(text); };
}

// ---- Help line and footer picture ----------------------------------------------------------

void RotasNavegacao::TimerAjuda_Timer() {
    // The test comes before the step because 255 + 5 would be outside the range QColor accepts.
    // From 0 the three parts reach 255 after 51 ticks, and the next tick resets them and shows 5.
    // They must start equal and on a multiple of 5, or the reset is missed.
    if (CorVermelho == 255 && CorVerde == 255 && CorAzul == 255) CorVermelho = CorVerde = CorAzul = 0;
    // Positions are in centimetres. Once the left edge has passed 14.5, the line is put just
    // outside the left border, its full width before zero, and slides in again by 0.1 a tick.
    if (InfoAjuda->Left() > 14.5) InfoAjuda->setLeft(-InfoAjuda->Width());
    InfoAjuda->setLeft(InfoAjuda->Left() + 0.1);
    ModCorL();
    InfoAjuda->setForeColor(QColor(CorVermelho, CorVerde, CorAzul));
}

void RotasNavegacao::ModCorL() {
    CorVermelho = int16_t(CorVermelho + 5);
    CorVerde = int16_t(CorVerde + 5);
    CorAzul = int16_t(CorAzul + 5);
}

void RotasNavegacao::MovTabGraf() {
    if (TabGrafActivo != 1) return;
    // Runs 0 to 8 and wraps: after 7 comes 8, after 8 comes 0. While TabGrafActivo is not 1 the
    // index is left alone, so the picture later resumes at the cell after the one where it
    // stopped.
    CelulaTabGraf = int16_t(CelulaTabGraf >= 8 ? 0 : CelulaTabGraf + 1);
    PicTab->setPicture(PictureClip1.GraphicCell(CelulaTabGraf));
}

void RotasNavegacao::changeFooterStrip(int stripId, int intervalMs) {
    // Neither the cell grid nor the index is set here. The old cell stays on show until the next
    // active tick, which takes the following index from the new strip, so that strip needs nine
    // cells too.
    TimerMovTabGraf->setInterval(intervalMs);
    PictureClip1.setPicture(media::picture(stripId));
}

// ---- Counters and the other screens --------------------------------------------------------

void RotasNavegacao::MostraValoresNave() {
    const auto& v = ctx().vars;
    // Rounds to the nearest whole number, halves away from zero: 12.5 shows as 13 and 0.4 as 0. A
    // counter at 0 can therefore still have a little of its reserve left.
    auto inteiro = [](double x) { return QString::number(qint64(std::llround(x))); };
    LabelDispRupturaEnergia->setCaption(inteiro(v.NivelEnergia));
    LabelDispRupturaOxigenio->setCaption(inteiro(v.NivelOxigenio));
    LabelDispRupturaVitamina->setCaption(inteiro(v.NivelVitaminas));
    LabelDispRupturaMineral->setCaption(inteiro(v.NivelMinerais));
    LabelDispRupturaAgua->setCaption(inteiro(v.NivelAgua));
}

// Asks only for screens that already exist, so one that was not opened is skipped rather than
// built just to be hidden. Those found are hidden, not closed.
void RotasNavegacao::FechaAreas() {
    for (const char* ecra :
         {screens::PonteComando, screens::ReparaNave, screens::GereTripulantes, screens::ConstrucaoORX})
        if (ui::Form* f = ctx().forms().created(QString::fromLatin1(ecra))) f->Hide();
}

void RotasNavegacao::showStationMessage(const QString& key) {
    // The index is chosen first because Seek looks the key up in the current one. The panel is
    // shown whatever the search finds, so the key has to exist in Contactos.
    DataChave.Index("IndContacto");
    DataChave.Seek("=", key);
    SSPanelChaves->setVisible(true);
}
