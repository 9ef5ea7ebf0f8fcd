/*
 * Runs the ship's bridge: a form that is built dark, is lit by its power-on key, and then leads to
 * the other screens of the game. Crew and ship rows in the database are the shared state. The
 * activations and analyses read them, write back who is fit and which modules work, and leave a
 * readiness figure in PontosNavegacao. The way to the navigation routes opens only when that
 * figure is 1, a value VessaTestaNave sets after a good enough count, so CPU1 is activated first
 * and the full check run after it. Separately, a background timer changes the astral picture and
 * its sound, and switches five small animations according to the ship's energy.
 */
#include "bridge/PonteComando.h"

#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <qdrawutil.h>

#include <algorithm>
#include <climits>
#include <vector>

ORX_REGISTER_FORM(PonteComando)

namespace {

using ui::Label;
using LabelSlot = Label* PonteComando::*;

// These texts are compared with, or sought as, the Area stored in the crew rows, so they must
// match it to the letter, accents and brackets included. A changed character here would make a
// manned post look empty.
const QString kPostoPiloto = QStringLiteral("Ponte de Comando [Navegação]");
// The same text appears in kCPU1 as the key sought and as the post written. Change them together,
// or AnaliseTripulantes stops noticing that the person at this post is unfit.
const QString kPostoCPU1 = QStringLiteral("Control do CPU1");
const QString kPostoTratamento = QStringLiteral("Tratamento [Mod. Medicina]");

QColor corActivo() { return ui::rgb(0xC0, 0xFF, 0xFF); }      // working module, light cyan
QColor corDanificado() { return ui::rgb(0xFF, 0x00, 0x00); }
QColor corInexistente() { return ui::rgb(0x80, 0x80, 0x80); }
QColor corAzulClaro() { return ui::rgb(128, 128, 255); }
QColor corLaranjaClaro() { return ui::rgb(0xFF, 0xC0, 0x80); }

// The walk of the modular analysis, in its fixed order.
struct ModuloVerificado {
    // Key sought in the ship table through the IndPesquisa index.
    const char* chave;
    // A pointer to member, not a label: it can sit in a constant table before any form exists, and
    // is resolved with this->* on the form in use.
    LabelSlot label;
    const char* activo;
    const char* danificado;
    const char* inexistente;
    bool critico;   // damage discards the count: no navigation without it
};

// Order matters when a critical module is damaged: it overwrites the count gathered so far, while
// working modules further down still call score(1). The captions hold accents in places, so they
// are read as UTF-8, while the keys are plain ASCII.
const ModuloVerificado kModulos[] = {
    {"CPU2", &PonteComando::LabelVerCpu2, "CPU2 Activo", "CPU2 Danificado", "CPU2 Inexistente", true},
    {"CPU3", &PonteComando::LabelVerCpu3, "CPU3 Activo", "CPU3 Danificado", "CPU3 Inexistente", false},
    {"IA", &PonteComando::LabelVerIA, "IA Activa", "IA Danificada", "IA Inexistente", true},
    {"LPExtractores", &PonteComando::LabelVerLPE, "LPE Activa", "LPE Danificada", "LPE Inexistente", false},
    {"ModNatureza", &PonteComando::LabelVerMNatureza, "MN Activo", "MN Danificada", "MN Inexistente", false},
    {"ModRecriativo", &PonteComando::LabelVerMRecriativo, "MR Activo", "MR Danificada", "MR Inexistente", false},
    {"ModTreino", &PonteComando::LabelVerMTreino, "MT Activo", "MT Danificado", "MT Inexistente", false},
    {"ModHP", &PonteComando::LabelVerMHP, "MHP Activo", "MHP Danificado", "MHP Inexistente", false},
    {"PS", &PonteComando::LabelVerPS, "PS Activos", "PS Danificados", "PS Inexistentes", true},
    {"Reactores", &PonteComando::LabelVerReactores, "Reactores Activos", "Reactores Danificados",
     "Reactores Inexistentes", true},
    {"SRM", &PonteComando::LabelVerSRM, "SRM Activo", "SRM Danificado", "SRM Inexistente", false},
    {"SV1", &PonteComando::LabelVerSV1, "SV1 Activo", "SV1 Danificado", "SV1 Inexistente", true},
    {"SV2", &PonteComando::LabelVerSV2, "SV2 Activo", "SV2 Danificado", "SV2 Inexistente", true},
    {"SV3", &PonteComando::LabelVerSV3, "SV3 Activo", "SV3 Danificado", "SV3 Inexistente", true},
    {"IP", &PonteComando::LabelVerIP, "IP Activo", "IP Danificado", "IP Inexistente", false},
    {"DSM", &PonteComando::LabelVerDSM, "DSM Activo", "DSM Danificado", "DSM Inexistente", false},
    {"EPS", &PonteComando::LabelVerEPS, "EPS Activo", "EPS Danificado", "EPS Inexistente", false},
    {"ModMedicina", &PonteComando::LabelVerMed, "MM Activo", "MM Danificado", "MM Inexistente", false},
    {"Laboratorio", &PonteComando::LabelVerLab, "Lab Activo", "Lab Danificado", "Lab Inexistente", false},
    {"Laser", &PonteComando::LabelVerLaser, "Lasers Activos", "Lasers Danificados", "Lasers Inexistentes", false},
};

// The module column, top to bottom: where each label sits and the module's full name.
struct LinhaModulo {
    LabelSlot label;
    const char* nome;
    // In twips, like the other positions here; at 15 twips to the pixel, 2595 is 173 pixels down.
    int top;
    const char* ajuda;
};

// Holds the same twenty labels as kModulos in another order. buildModuleColumn creates labels from
// this table only, so a module added to kModulos needs its line here too, or the analysis would
// reach for a label that was not made.
const LinhaModulo kColuna[] = {
    {&PonteComando::LabelVerSRM, "LabelVerSRM", 2595, "Sistema Recolha Minerios"},
    {&PonteComando::LabelVerDSM, "LabelVerDSM", 2820, "Deposito Suplementar de Minerais"},
    {&PonteComando::LabelVerIP, "LabelVerIP", 3030, "Inplemento Propulsor"},
    {&PonteComando::LabelVerEPS, "LabelVerEPS", 3240, "Energética Provisão Solar - Deposito"},
    {&PonteComando::LabelVerMNatureza, "LabelVerMNatureza", 3435, "Modulo Natureza"},
    {&PonteComando::LabelVerMRecriativo, "LabelVerMRecriativo", 3630, "Modulo Recriativo"},
    {&PonteComando::LabelVerReactores, "LabelVerReactores", 3840, "Reactores"},
    {&PonteComando::LabelVerMTreino, "LabelVerMTreino", 4035, "Modulo Treino"},
    {&PonteComando::LabelVerPS, "LabelVerPS", 4230, "Paineis Solares"},
    {&PonteComando::LabelVerMHP, "LabelVerMHP", 4410, "Modulo Hiper Espaço"},
    {&PonteComando::LabelVerCpu2, "LabelVerCpu2", 4620, "Processador de Navegação"},
    {&PonteComando::LabelVerCpu3, "LabelVerCpu3", 4800, "Processador de Comunicação"},
    {&PonteComando::LabelVerIA, "LabelVerIA", 4995, "Inteligência Artificial"},
    {&PonteComando::LabelVerLPE, "LabelVerLPE", 5190, "Linha de Produção de Extractores"},
    {&PonteComando::LabelVerSV1, "LabelVerSV1", 5385, "Suporte Vida 1"},
    {&PonteComando::LabelVerSV2, "LabelVerSV2", 5580, "Suporte Vida 2"},
    {&PonteComando::LabelVerSV3, "LabelVerSV3", 5790, "Suporte Vida 3"},
    {&PonteComando::LabelVerMed, "LabelVerMed", 5985, "Modulo Médico"},
    {&PonteComando::LabelVerLab, "LabelVerLab", 6180, "Laboratorio"},
    {&PonteComando::LabelVerLaser, "LabelVerLaser", 6375, "Lasers"},
};

// The thirteen command labels and how hovering one repaints the others.
struct Dica {
    LabelSlot label;
    const char* texto;
    // Colour the label takes while the pointer is over it.
    QColor realce;
    // Labels painted otherwise than at rest; no colour means the label keeps the one it has.
    std::vector<std::pair<LabelSlot, std::optional<QColor>>> excepcoes;
};

// The table is built on the first call and lives until the program ends. wireHelp depends on that:
// its handlers keep references to these entries instead of copies.
const std::vector<Dica>& dicas()
{
    using P = PonteComando;
    const QColor preto = ui::colors::black(), vermelho = corDanificado(), azul = corAzulClaro();
    // An entry with no exceptions sends the other twelve labels back to rest: white, or yellow for
    // LabelActivaCPU. An entry such as LabelStk names LabelActivaMedicina without a colour, so
    // passing from one to the other leaves the medical label as it was.
    static const std::vector<Dica> d = {
        {&P::LabelCodigo, "Activa ou [Reactiva] o Sistema da Ponte de Comando na Nave ", preto, {}},
        {&P::LabelActivaCPU, "Processador Central", vermelho,
         {{&P::LabelStk, {}}, {&P::LabelArt, {}}, {&P::LabelCmd, {}}}},
        {&P::LabelVerifica, "Activação dos restantes CPUs, após activação e analise do Processador Central", vermelho,
         {{&P::LabelCodigo, azul}, {&P::LabelActivaMedicina, azul}, {&P::LabelLab, azul}, {&P::LabelStk, azul},
          {&P::LabelCmd, azul}, {&P::LabelAcesso2, preto}, {&P::LabelAcesso3, preto}, {&P::LabelAcesso4, preto},
          {&P::LabelAcesso5, preto}, {&P::LabelAcesso6, preto}, {&P::LabelArt, {}}}},
        {&P::LabelActivaMedicina, "Activa Bloco Medico", preto, {}},
        {&P::LabelLab, "Activa Laboratório [Componentes de alta tecnologia para pesquisas]", preto, {}},
        {&P::LabelStk, "Visualiza Stocks", preto, {{&P::LabelActivaMedicina, {}}}},
        {&P::LabelArt, "Visualiza Artefactos", preto, {{&P::LabelActivaMedicina, {}}}},
        {&P::LabelCmd, "Visualiza Ficha do Comandante", preto, {{&P::LabelActivaMedicina, {}}}},
        {&P::LabelAcesso2, "Rotas de Navegação", vermelho, {}},
        {&P::LabelAcesso3, "Desenvolvimento Construção e Gestão - [ORX]", vermelho, {}},
        {&P::LabelAcesso4, "Gestão da Tripulação", vermelho, {}},
        {&P::LabelAcesso5, "Reparação da Nave", vermelho, {}},
        {&P::LabelAcesso6, "Nave/Sistemas Inactivos - SAIDA", vermelho,
         {{&P::LabelAcesso2, preto}, {&P::LabelAcesso3, preto}, {&P::LabelAcesso4, preto}, {&P::LabelAcesso5, preto},
          {&P::LabelStk, {}}, {&P::LabelArt, {}}, {&P::LabelCmd, {}}}},
    };
    return d;
}

// A command key's face under its lettering: lit under dark lettering (black, red, the grey of a
// disabled key), unlit under light lettering, so that every colour the help paints reads.
void desenhaTecla(QPainter& p, const QRect& r, const QColor& letras)
{
    // With the usual luminance weights pure red gives about 0.21 and mid grey about 0.22, so both
    // get the lit face. The light blue of the help gives about 0.27 and gets the unlit one. Moving
    // the limit by a few hundredths would put one of these colours on the wrong face.
    const bool acesa = ui::relativeLuminance(letras) < 0.25;
    const QPixmap face = media::namedPicture(acesa ? QStringLiteral("PonteComando/TeclaAcesa")
                                                   : QStringLiteral("PonteComando/TeclaApagada"));
    // The 4-pixel margins keep corners and edges at their own thickness while the middle
    // stretches, so one picture serves keys of every size.
    qDrawBorderPixmap(&p, r, QMargins(4, 4, 4, 4), face);
}

// The energy bands of the ambience step, highest first.
struct BandaEnergia {
    // Lowest energy at which the band applies. The search takes the first band that fits, so the
    // rows must stay in descending order.
    int minimo;
    int fundo;
    const char* texto;
    std::vector<int> desligados;   // effects (1..5) switched off; empty with todosLigados
    bool todosLigados;
};

// Energy 62 misses 75 and fits 50: background 1011 and effect 4 off. The lower bands only switch
// off and leave unlisted effects as they are, so an effect lost at 45 is still off at 62 and
// returns once energy reaches 75. A negative value fits no band and changes nothing.
const BandaEnergia kBandas[] = {
    {75, 1010, "Suporte Energético Operacional - Sistemas Ligados.", {}, true},
    {50, 1011, "Recursos Energéticos Insuficientes.", {4}, false},
    {40, 1011, "Recursos Energéticos Reduzidos.", {3, 4}, false},
    {30, 1011, "Recursos Energéticos Minimos.", {2, 3, 4}, false},
    {0, 1011, "Colapso Energético Iminente.", {5, 1, 2, 3, 4}, false},
};

// The sound that goes with astral picture n; odd pictures are silent.
int somAstral(int n)
{
    // These five leave the general rule. By that rule 36 would give 1393 and 38 would give 1395,
    // which are the sounds the activations play.
    switch (n) {
    case 36: return 1358;
    case 38: return 1360;
    case 40: return 1391;
    case 42: return 1382;
    case 44: return 1376;
    // For example, 2 gives 1359 and 34 gives 1391, while 7 gives 0, which the caller takes as no
    // sound.
    default: return n % 2 == 0 ? 1357 + n : 0;
    }
}

}  // namespace

// The three activations share one template; only the central processor's drives the score.
struct PonteComando::Activation {
    int16_t som;
    // Whether the crew is examined first, so that someone unfit has already left the post when it
    // is looked up.
    bool analisaTripulantes;
    int imagem;
    // Index of the crew table through which chaveTripulante is sought, so the two must be chosen
    // as a pair.
    const char* indice;
    QString chaveTripulante;
    QString semTripulante;
    QString chaveNave;
    QString inexistente;
    QString danificado;
    QString ligado;
    // Written to the crew member's Area on success. For CPU1 and medicine it equals the key
    // sought, so the person stays at the post; the laboratory moves its scientist to a new one.
    QString posto;
    // When set, a failure puts PontosNavegacao at 200, and a success restarts it from 0 and runs
    // the modular analysis at once.
    bool score;
};

namespace {

const PonteComando::Activation kCPU1{
    1395, true, 81, "IndArea", QStringLiteral("Control do CPU1"),
    QStringLiteral("Não existe Eng. Sistemas a bordo que possa activar o CPU1, contrate um Eng.Sistemas na ORX !"),
    QStringLiteral("CPU1"),
    QStringLiteral("Processador Central Inactivo - Eng. Sistemas a Bordo mas CPU1 Inexistente "),
    QStringLiteral("Processador Central Inactivo - Eng. Sistemas a Bordo mas CPU1 Danificado"),
    QStringLiteral("Processador Central Activo - Eng. Sistemas a Bordo e CPU1 [ON]"),
    QStringLiteral("Control do CPU1"), true};

// Unlike the other two, this one seeks its person through IndProf with the key Cientista, so the
// scientist need not be at the laboratory's post beforehand.
const PonteComando::Activation kLaboratorio{
    1393, false, 80, "IndProf", QStringLiteral("Cientista"),
    QStringLiteral("Não existe Cientista a bordo que possa activar o Laboratório, contrate um Cientista na ORX !"),
    QStringLiteral("Laboratorio"),
    QStringLiteral("Laboratório Inactivo - Cientista a Bordo mas Laboratório Inexistente "),
    QStringLiteral("Laboratório Inactivo - Cientista a Bordo mas Laboratório Danificado"),
    QStringLiteral("Laboratório Activo - Cientista a Bordo e Laboratório Operacional"),
    QStringLiteral("Pesquisas e Apoio Cientifico"), false};

const PonteComando::Activation kMedicina{
    1393, false, 82, "IndArea", QStringLiteral("Serviço Medico"),
    QStringLiteral("Não existe Médico a bordo, ou o Medico não se encontra em condições para activar o Mod. "
                   "Medicina, contrate um Médico na ORX !"),
    QStringLiteral("ModMedicina"),
    QStringLiteral("Bloco Medico Inactivo - Medico a Bordo mas Bloco Medico Inexistente "),
    QStringLiteral("Bloco Medico Inactivo - Medico a Bordo mas Bloco Medico Danificado"),
    QStringLiteral("Bloco Medico Activo - Medico a Bordo e Bloco Medico Operacional"),
    QStringLiteral("Serviço Medico"), false};

}  // namespace

PonteComando::PonteComando(ui::GameContext& ctx) : Form(ctx, screens::PonteComando) {}

// ------------------------------------------------------------------------------- build

void PonteComando::build()
{
    // The leading spaces push the title away from the left edge of the window's bar.
    setCaption(QString(46, QLatin1Char(' ')) +
               QStringLiteral("Ponte de Comando - Area principal de comunicação e decisão da Nave"));
    // In twips: at 15 to the pixel the window measures 796 by 583 pixels.
    setTwipsGeometry(30, 315, 11940, 8745);
    setBorderStyle(ui::bsFixedToolWindow);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setBackColor(ui::colors::black());
    setPicture(media::namedPicture(QStringLiteral("PonteComando/Background")));

    // Pictures of the bridge itself come first: the cover lies over them while it is off.
    make(ImageAreas, "ImageAreas")->Move(3630, 600, 1185, 1230);
    ImageAreas->setStretch(true);
    // Stays hidden, like the labels, until LabelCodigo_Click brings the bridge up. Its picture is
    // set later by the activations and the access keys.
    ImageAreas->hide();
    make(ImageORXglobo, "ImageORXglobo")->Move(780, 5490, 1140, 1140);
    ImageORXglobo->setStretch(true);
    ImageORXglobo->setPicture(media::namedPicture(QStringLiteral("PonteComando/ImageORXglobo")));
    ImageORXglobo->hide();
    // This image and the next are never shown: they keep a picture loaded that the access keys
    // copy into ImageAreas.
    make(ImageORXOffOn, "ImageORXOffOn")->Move(0, 0, 1185, 1230);
    ImageORXOffOn->setPicture(media::namedPicture(QStringLiteral("PonteComando/ImageORXOffOn")));
    ImageORXOffOn->hide();
    make(ImageORXOnOff, "ImageORXOnOff")->Move(0, 0, 1185, 1230);
    ImageORXOnOff->setPicture(media::namedPicture(QStringLiteral("PonteComando/ImageORXOnOff")));
    ImageORXOnOff->hide();

    // The order of these three calls is also the stacking order. buildCommandLabels comes last
    // because it lays the cover over all that was made before it.
    buildAmbience();
    buildModuleColumn();
    buildCommandLabels();

    make(BotListaPC, "BotListaPC")->Move(10920, 2160, 525, 300);
    BotListaPC->setPicture(media::namedPicture(QStringLiteral("PonteComando/BotListaPC")));
    BotListaPC->Click = [this] { BotListaPC_Click(); };
    make(BotDiario, "BotDiario")->Move(10200, 2160, 525, 300);
    BotDiario->setPicture(media::namedPicture(QStringLiteral("PonteComando/BotDiario")));
    BotDiario->Click = [this] { BotDiario_Click(); };

    make(TextImageAreas, "TextImageAreas", nullptr, true)->Move(9495, 360, 2280, 1650);
    TextImageAreas->setAlignment(ui::vbCenter);
    TextImageAreas->setLocked(true);
    TextImageAreas->setBorderStyle(0);
    TextImageAreas->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    TextImageAreas->setColors(ui::colors::red(), ui::colors::black());
    TextImageAreas->hide();

    makeTimer(TimerSomFundo, "TimerSomFundo", 50000, true);
    TimerSomFundo->onTimer = [this] { TimerSomFundo_Timer(); };

    // LabelAcesso2_Click stops this timer when the routes take over; moving the pointer over the
    // bridge sets it going again. The test covers a move that arrives while there is no timer.
    MouseMove = [this](int, int, double, double) {
        if (TimerSomFundo) TimerSomFundo->setEnabled(true);
    };
    // Has to be the last step: it attaches handlers to labels, buttons and images that the lines
    // above create.
    wireHelp();
}

void PonteComando::buildAmbience()
{
    // Makes a hidden image that only stores one frame of an animation. The name serves both for
    // the control and for its picture, so the two must agree.
    const auto frame = [this](ui::Image*& slot, const QString& name) {
        make(slot, name)->setPicture(media::namedPicture(QStringLiteral("PonteComando/") + name));
        slot->hide();
    };
    make(ImgVisual1, "ImgVisual1")->Move(3795, 2250);
    frame(ImgVisual2, "ImgVisual2");
    frame(ImgVisual3, "ImgVisual3");
    frame(ImgVisual4, "ImgVisual4");
    frame(ImgVisual5, "ImgVisual5");
    // The visible image starts on frame 0, which is also what the first tick of its timer draws.
    ImgVisual1->setPicture(ImgVisual2->Picture());

    const double lefts2[3] = {6750, 7110, 7470};
    for (int i = 0; i < 3; ++i) make(Img2Visual1[i], QStringLiteral("Img2Visual1(%1)").arg(i))->Move(lefts2[i], 3780);
    frame(Img2Visual2, "Img2Visual2");
    frame(Img2Visual3, "Img2Visual3");
    frame(Img2Visual4, "Img2Visual4");
    frame(Img2Visual5, "Img2Visual5");
    Img2Visual1[0]->setPicture(Img2Visual2->Picture());
    // The middle image runs its frames backwards in EfeitoV2, so it starts on the last one. The
    // same holds for the second image of effect 4 below.
    Img2Visual1[1]->setPicture(Img2Visual5->Picture());
    Img2Visual1[2]->setPicture(Img2Visual2->Picture());

    make(Img3Visual1, "Img3Visual1")->Move(5175, 3840);
    frame(Img3Visual2, "Img3Visual2");
    frame(Img3Visual3, "Img3Visual3");
    frame(Img3Visual4, "Img3Visual4");
    frame(Img3Visual5, "Img3Visual5");
    Img3Visual1->setPicture(Img3Visual2->Picture());

    const double lefts4[2] = {8025, 8655};
    for (int i = 0; i < 2; ++i) make(Img4Visual1[i], QStringLiteral("Img4Visual1(%1)").arg(i))->Move(lefts4[i], 3840);
    frame(Img4Visual2, "Img4Visual2");
    frame(Img4Visual3, "Img4Visual3");
    frame(Img4Visual4, "Img4Visual4");
    frame(Img4Visual5, "Img4Visual5");
    Img4Visual1[0]->setPicture(Img4Visual2->Picture());
    Img4Visual1[1]->setPicture(Img4Visual5->Picture());

    make(Img5Visual1, "Img5Visual1")->Move(5445, 750);
    Img5Visual1->setPicture(media::picture(900));

    // Timers and images start off together; it is switchEffect that turns on both, from the first
    // background tick that finds energy at 75 or more.
    for (ui::Image* target : {ImgVisual1, Img2Visual1[0], Img2Visual1[1], Img2Visual1[2], Img3Visual1,
                              Img4Visual1[0], Img4Visual1[1], Img5Visual1})
        target->hide();

    // Pointers to the members, because makeTimer fills them in; the timers do not exist yet at
    // this point.
    ui::Timer** timers[5] = {&TimerEfeitoV1, &TimerEfeitoV2, &TimerEfeitoV3, &TimerEfeitoV4, &TimerEfeitoV5};
    void (PonteComando::*routines[5])() = {&PonteComando::EfeitoV1, &PonteComando::EfeitoV2, &PonteComando::EfeitoV3,
                                           &PonteComando::EfeitoV4, &PonteComando::EfeitoV5};
    for (int i = 0; i < 5; ++i) {
        // Effect 5 runs at the slower interval of 600, the other four at 250. The routine below is
        // captured by value since the array holding it ends with this method.
        makeTimer(*timers[i], QStringLiteral("TimerEfeitoV%1").arg(i + 1), i == 4 ? 600 : 250, false);
        (*timers[i])->onTimer = [this, r = routines[i]] { (this->*r)(); };
    }

    make(PainelAstral, "PainelAstral")->Move(645, 1275, 2250, 2250);
    PainelAstral->setBevels(0, 0, 1, 0);
    PainelAstral->setBackColor(ui::rgb(0x80, 0x00, 0x00));
    // A child of the panel, so showing or hiding PainelAstral takes the picture with it.
    make(ImagensAstrais, "ImagensAstrais", PainelAstral)->Move(45, 45, 2160, 2160);
    ImagensAstrais->setStretch(true);
    PainelAstral->hide();
}

void PonteComando::buildModuleColumn()
{
    for (const LinhaModulo& m : kColuna) {
        // A reference to the form's own member, so that make stores the new label there and the
        // other methods can find it.
        Label*& l = this->*m.label;
        make(l, QString::fromLatin1(m.nome))->Move(9870, m.top, 1800, 200);
        l->BorderStyle = 1;
        l->setFontSpec(QStringLiteral("Arial"), 8.25);
        // Only a starting colour: CPUAnaliseModular sets the real colour and the caption once it
        // has read the ship.
        l->setForeColor(corActivo());
    }
}

void PonteComando::buildCommandLabels()
{
    // Makes a centred label that starts hidden and returns it, so that a call can go on to change
    // what differs: a border, left alignment, or show() for the two that must be seen from the
    // start.
    const auto label = [this](Label*& slot, const char* name, double l, double t, double w, double h,
                              const QString& caption, const QString& font, double points, bool bold, QColor fore) {
        make(slot, QString::fromLatin1(name))->Move(l, t, w, h);
        slot->setCaption(caption);
        slot->setFontSpec(font, points, bold);
        slot->setForeColor(fore);
        slot->setAlignment(ui::vbCenter);
        slot->hide();
        return slot;
    };
    const QColor preto = ui::colors::black(), branco = ui::colors::white();
    const QString tnr = QStringLiteral("Times New Roman"), arial = QStringLiteral("Arial");

    label(LabelAcesso2, "LabelAcesso2", 5640, 5715, 255, 300, QStringLiteral(" 2"), tnr, 12, true, preto);
    // "ORX" in its font needs 32 pixels; the 25 of its design cut it to "DRX". Its key stops
    // above the "Medicina" key, whose face would cover it.
    label(LabelAcesso3, "LabelAcesso3", 7455, 5265, 480, 300, QStringLiteral("ORX"), tnr, 11.25, false, preto);
    label(LabelAcesso4, "LabelAcesso4", 5925, 5715, 300, 300, QStringLiteral("3"), tnr, 12, true, preto);
    label(LabelAcesso5, "LabelAcesso5", 6270, 5715, 270, 300, QStringLiteral("4"), tnr, 12, true, preto);
    label(LabelAcesso6, "LabelAcesso6", 10560, 7710, 615, 375, QStringLiteral("Saida"), tnr, 12, false, branco)
        ->BorderStyle = 1;
    label(LabelStk, "LabelStk", 6390, 5130, 615, 480, QStringLiteral("STK"), arial, 9.75, true, preto);
    label(LabelArt, "LabelArt", 3600, 5385, 615, 300, QStringLiteral("ART"), arial, 9.75, true, preto);
    label(LabelCmd, "LabelCmd", 4380, 5235, 615, 480, QStringLiteral("CMD"), arial, 9.75, true, preto);
    label(LabelLab, "LabelLab", 2955, 5685, 1470, 420, QStringLiteral("Laboratorio."), arial, 9.75, true, preto);
    label(LabelActivaMedicina, "LabelActivaMedicina", 7515, 5565, 1860, 510, QStringLiteral("Medicina"), arial, 9.75,
          true, preto);
    label(LabelActivaCPU, "LabelActivaCPU", 6150, 6675, 495, 255, QStringLiteral("CPU1"),
          QStringLiteral("Arial Narrow"), 8.25, true, ui::colors::yellow());
    // LabelCodigo_Click does not show this one. It appears when CPUAnaliseModular runs, or when
    // LabelAcesso2_Click finds a pilot but a bridge that is not ready.
    label(LabelVerifica, "LabelVerifica", 5985, 7200, 825, 255, QStringLiteral("CPUs"), arial, 8.25, true, branco)
        ->BorderStyle = 1;

    label(LabelTextComandante, "LabelTextComandante", 2160, 7560, 1080, 210, QStringLiteral("Comandante: "), arial,
          8.25, true, branco)
        ->setAlignment(ui::vbLeftJustify);
    // the identity strip holds a name and a ship of 25 of the widest letters
    label(LabelDisplayComandante, "LabelDisplayComandante", 3240, 7560, 3960, 210, QString(), arial, 8.25, true, branco)
        ->setAlignment(ui::vbLeftJustify);
    label(LabelDisplayNomeNave, "LabelDisplayNomeNave", 2160, 7770, 5040, 210, QString(), arial, 8.25, true,
          ui::rgb(0x80, 0xFF, 0x80))
        ->setAlignment(ui::vbLeftJustify);

    // The cover hides everything above but the power-on and the status line.
    make(FundoPonte, "FundoPonte")->Move(0, 0, 12000, 9000);
    FundoPonte->setPicture(media::namedPicture(QStringLiteral("PonteComando/FundoPonte")));
    // Made after the cover, and so above it. Made earlier, the power-on key would be hidden by
    // FundoPonte and the bridge could not be lit.
    label(LabelCodigo, "LabelCodigo", 5385, 5115, 615, 480, QStringLiteral("Sistema"), arial, 8.25, true, preto)->show();
    label(LabelMensagens, "LabelMensagens", 630, 8070, 10845, 615, QString(), arial, 9, true, preto)->show();

    LabelCodigo->Click = [this] { LabelCodigo_Click(); };
    LabelAcesso2->Click = [this] { LabelAcesso2_Click(); };
    LabelAcesso3->Click = [this] { LabelAcesso3_Click(); };
    LabelAcesso4->Click = [this] { LabelAcesso4_Click(); };
    LabelAcesso5->Click = [this] { LabelAcesso5_Click(); };
    LabelAcesso6->Click = [this] { LabelAcesso6_Click(); };
    LabelStk->Click = [this] { LabelStk_Click(); };
    LabelArt->Click = [this] { LabelArt_Click(); };
    LabelCmd->Click = [this] { LabelCmd_Click(); };
    LabelActivaCPU->Click = [this] { LabelActivaCPU_Click(); };
    LabelLab->Click = [this] { LabelLab_Click(); };
    LabelActivaMedicina->Click = [this] { LabelActivaMedicina_Click(); };
    LabelVerifica->Click = [this] { LabelVerifica_Click(); };

    // The table names all thirteen keys, so each gets its face here, and a key added to it is
    // painted without further code.
    for (const Dica& d : dicas()) (this->*d.label)->paintFace = desenhaTecla;

    // A press lights the label red until a hover repaints it.
    for (Label* l : {LabelStk, LabelLab, LabelCodigo, LabelCmd, LabelArt, LabelActivaMedicina})
        l->MouseDown = [l](int, int, double, double) { l->setForeColor(corDanificado()); };
}

void PonteComando::wireHelp()
{
    // The help text is converted once and kept inside each handler.
    for (const LinhaModulo& m : kColuna)
        (this->*m.label)->MouseMove = [this, texto = QString::fromUtf8(m.ajuda)](int, int, double, double) {
            LabelMensagens->setCaption(texto);
        };

    // Hovering one key repaints all thirteen, not just the one under the pointer, since there is
    // no handler for the pointer leaving: the key left behind regains its resting colour when
    // another is entered.
    for (const Dica& d : dicas()) {
        (this->*d.label)->MouseMove = [this, &d](int, int, double, double) {
            LabelMensagens->setCaption(QString::fromUtf8(d.texto));
            for (const Dica& outra : dicas()) {
                Label* l = this->*outra.label;
                if (outra.label == d.label) {
                    l->setForeColor(d.realce);
                    continue;
                }
                // Three outcomes follow: a label not listed goes to its resting colour, one listed
                // with a colour takes it, and one listed without a colour is left alone.
                auto it = std::find_if(d.excepcoes.begin(), d.excepcoes.end(),
                                       [&](const auto& e) { return e.first == outra.label; });
                if (it == d.excepcoes.end())
                    l->setForeColor(outra.label == &PonteComando::LabelActivaCPU ? ui::colors::yellow()
                                                                                  : ui::colors::white());
                else if (it->second)
                    l->setForeColor(*it->second);
            }
        };
    }

    BotDiario->MouseMove = [this](int, int, double, double) {
        LabelMensagens->setCaption(QStringLiteral("Activa Diário de Bordo."));
    };
    BotListaPC->MouseMove = [this](int, int, double, double) {
        LabelMensagens->setCaption(QStringLiteral("Visualização das Plataformas Comerciais para consulta."));
    };
    ImageORXglobo->MouseMove = [this](int, int, double, double) { media::playSound(ctx(), 1400); };
}

void PonteComando::Form_Load()
{
    // Matches the frames buildAmbience put on the images: phase 0 is the first frame, or the last
    // for those running backwards.
    FaseEfeito.fill(0);
    DataVerificaNave.open(*this, "Nave");
    DataConfere.open(*this, "Contratados");
    DataNaveComand.open(*this, "Comandante");
    DataNaveComand.bind(LabelDisplayComandante, "Nome");
    DataNaveComand.bind(LabelDisplayNomeNave, "NomeNave");
}

// ------------------------------------------------------------------------------- hub

void PonteComando::report(const QString& text) { TextImageAreas->setText(text); }

ui::Form* PonteComando::screen(const char* nome) { return ctx().forms().find(QString::fromLatin1(nome)); }

// For windows that open while the bridge stays up. If the screen is not found nothing happens, not
// even the sound.
void PonteComando::openWindow(const char* nome, int16_t som)
{
    ui::Form* f = screen(nome);
    if (!f) return;
    media::playSound(ctx(), som);
    f->Show();
}

// For screens that take the bridge's place. The bridge is hidden but not unloaded, so its state,
// PontosNavegacao included, is kept.
void PonteComando::handOverTo(const char* nome, int16_t som)
{
    ui::Form* f = screen(nome);
    if (!f) return;
    media::playSound(ctx(), som);
    // The new screen is made visible before the bridge is hidden, so that one of the two is up
    // throughout.
    f->setVisible(true);
    Hide();
    f->Show();
}

void PonteComando::LabelCodigo_Click()
{
    media::playSound(ctx(), 19);
    // Once the cover is gone the controls below it can be seen, but most were made hidden and need
    // the loop that follows.
    FundoPonte->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{
             ImageAreas, LabelAcesso2, LabelAcesso3, LabelAcesso4, LabelAcesso5, LabelAcesso6, LabelLab, LabelStk,
             LabelCmd, LabelActivaCPU, LabelMensagens, LabelActivaMedicina, LabelDisplayNomeNave, LabelTextComandante,
             LabelDisplayComandante, LabelArt, TextImageAreas})
        w->show();
    report(QStringLiteral("Sistema Activo"));
}

void PonteComando::LabelAcesso2_Click()
{
    media::playSound(ctx(), 1394);
    // Comes before the search on purpose: an unfit or dead pilot is taken off the post here, so
    // the search then finds no one.
    AnaliseTripulantes();
    DataConfere.Index("IndArea");
    DataConfere.Seek("=", kPostoPiloto);
    if (DataConfere.NoMatch()) {
        media::playSound(ctx(), 105);
        return;
    }
    // Only 1 opens the routes, and VessaTestaNave is what sets it. A raw count, a mark of 100 or
    // 200 and a figure not yet set are all refused, and the key for the full check is shown in
    // orange as the next step.
    if (PontosNavegacao != 1) {
        media::playSound(ctx(), 104);
        LabelVerifica->setForeColor(corLaranjaClaro());
        LabelVerifica->show();
        return;
    }
    ui::Form* voo = screen(screens::RotasNavegacao);
    // Checked before anything is changed, so that a failed lookup leaves the bridge as it was.
    if (!voo) return;
    ImageAreas->setPicture(ImageORXOffOn->Picture());
    // Leaving for the routes ends the stay at the station, so LabelAcesso3_Click will refuse
    // access while this remains 0.
    ctx().vars.NaEstacao = 0;
    ctx().vars.ReactivaElementos = 1;
    TimerSomFundo->setEnabled(false);
    voo->setVisible(true);
    Hide();
    Unload();
    // Uses the local pointer, not the form's members, because the bridge has been unloaded by now.
    voo->Show();
}

void PonteComando::LabelAcesso3_Click()
{
    PainelAstral->hide();
    // The station can be entered only while this is 1; otherwise the globe is hidden and the
    // refusal is reported.
    if (ctx().vars.NaEstacao == 1) {
        ui::Form* estacao = screen(screens::ConstrucaoORX);
        if (!estacao) return;
        report(QStringLiteral(" "));
        ImageAreas->setPicture(ImageORXOnOff->Picture());
        // The globe also has its own hover sound, set in wireHelp, which can be heard only while
        // it is visible.
        ImageORXglobo->show();
        media::playSound(ctx(), 25);
        media::playSound(ctx(), 36);
        estacao->setVisible(true);
        Hide();
        Unload();
        estacao->Show();
        return;
    }
    media::playSound(ctx(), 1396);
    ImageORXglobo->hide();
    ImageAreas->setPicture(ImageORXOffOn->Picture());
    report(QStringLiteral("Não se encontra no Sector Solar proximo da [ORX] para poder ter acesso á Estação "
                             "Espacial !"));
}

void PonteComando::LabelAcesso4_Click() { handOverTo(screens::GereTripulantes, 1394); }

void PonteComando::LabelAcesso5_Click() { handOverTo(screens::ReparaNave, 1394); }

void PonteComando::LabelAcesso6_Click()
{
    media::playSound(ctx(), 30);
    for (const char* nome :
         {screens::RotasNavegacao, screens::ConstrucaoORX, screens::ReparaNave, screens::GereTripulantes})
        if (ui::Form* f = ctx().forms().created(QString::fromLatin1(nome))) f->Unload();
    // Taken before Unload, so that the farewell or the end of the program is reached without going
    // through a form already unloaded.
    ui::GameContext& c = ctx();
    Unload();
    if (ui::Form* adeus = c.forms().find(screens::Despedida))
        adeus->Show();
    else
        c.endProgram();   // with no farewell window there is nothing left to show
}

void PonteComando::LabelStk_Click() { openWindow(screens::DispDadosGerais, 25); }
void PonteComando::LabelArt_Click() { openWindow(screens::DispArtefactos, 25); }
void PonteComando::LabelCmd_Click() { openWindow(screens::DispFichaCmd, 25); }
void PonteComando::BotListaPC_Click() { openWindow(screens::PClist, 1393); }
void PonteComando::BotDiario_Click() { openWindow(screens::Diario, 1393); }

// ------------------------------------------------------------------------------- activations

void PonteComando::LabelActivaCPU_Click() { activate(kCPU1); }
void PonteComando::LabelLab_Click() { activate(kLaboratorio); }
void PonteComando::LabelActivaMedicina_Click() { activate(kMedicina); }

// Looks first for the person, then for the module, and ends in one of four messages: nobody,
// absent, damaged or working. Only the last two touch the database, and only the last gives the
// person the post. With score set, the first three leave PontosNavegacao at 200.
void PonteComando::activate(const Activation& a)
{
    PainelAstral->hide();
    media::playSound(ctx(), a.som);
    // Both tables are read afresh, since other screens may have changed crew or ship since the
    // bridge last looked.
    DataConfere.Refresh();
    DataVerificaNave.Refresh();
    if (a.analisaTripulantes) AnaliseTripulantes();
    ImageAreas->setPicture(media::picture(a.imagem));

    QString texto;
    DataConfere.Index(a.indice);
    DataConfere.Seek("=", a.chaveTripulante);
    if (DataConfere.NoMatch()) {
        texto = a.semTripulante;
        // The mark of a central processor that did not start. It lies in the no-navigation range
        // of VessaTestaNave, 100 to 200.
        if (a.score) PontosNavegacao = 200;
    } else {
        DataVerificaNave.Index("IndPesquisa");
        DataVerificaNave.Seek("=", a.chaveNave);
        // A module without its row is as good as absent.
        const bool existe = !DataVerificaNave.NoMatch() && !DataVerificaNave.isNull("QuantUnid") &&
                            DataVerificaNave.getInt("QuantUnid") >= 1;
        if (!existe) {
            texto = a.inexistente;
            if (a.score) PontosNavegacao = 200;
        } else if (state::toInt16(DataVerificaNave.getNumber("Estado")) < 50) {
            // An Estado of 49 is damaged and 50 works, the same limit as in CPUAnaliseModular. The
            // module is also recorded as off, so the table agrees with the message.
            texto = a.danificado;
            DataVerificaNave.Edit();
            DataVerificaNave.set("Activo", "N");
            DataVerificaNave.Update();
            if (a.score) PontosNavegacao = 200;
        } else {
            texto = a.ligado;
            DataVerificaNave.Edit();
            DataVerificaNave.set("Activo", "S");
            DataVerificaNave.Update();
            // The person is found again with the same index and key, so that Edit applies to that
            // row.
            DataConfere.Index(a.indice);
            DataConfere.Seek("=", a.chaveTripulante);
            DataConfere.Edit();
            DataConfere.set("StatusB", "Activo");
            DataConfere.set("Area", a.posto);
            DataConfere.Update();
            if (a.score) {
                // The only place where the count restarts. It has to come before the analysis,
                // which counts on from the value it finds.
                PontosNavegacao = 0;
                CPUAnaliseModular();
            }
        }
    }
    // Shown last, so it replaces what AnaliseTripulantes may have reported on the way.
    report(texto);
}

// ------------------------------------------------------------------------------- analyses

void PonteComando::LabelVerifica_Click()
{
    media::playSound(ctx(), 1395);
    DataConfere.Refresh();
    DataVerificaNave.Refresh();
    // Crew, then modules, then verdict: VessaTestaNave judges the figure the first two leave
    // behind, so it cannot come earlier.
    AnaliseTripulantes();
    CPUAnaliseModular();
    VessaTestaNave();
}

// Walks kModulos, finds each row, and sets three things in step: the label, the Activo field and
// the navigation count. A module works with at least one unit and an Estado of 50 or more. One
// unit at 49 is damaged, and no units is absent whatever its Estado.
void PonteComando::CPUAnaliseModular()
{
    DataVerificaNave.Refresh();
    LabelVerifica->show();
    for (const ModuloVerificado& m : kModulos) {
        Label* l = this->*m.label;
        DataVerificaNave.Index("IndPesquisa");
        DataVerificaNave.Seek("=", QString::fromLatin1(m.chave));
        if (DataVerificaNave.NoMatch()) {
            // nothing to switch off: the module is simply not there
            l->setCaption(QString::fromUtf8(m.inexistente));
            l->setForeColor(corInexistente());
            // There is no row to edit, so the loop moves on before Edit is reached.
            continue;
        }
        // A quantity that is null counts as no units.
        const bool temUnidades =
            !DataVerificaNave.isNull("QuantUnid") && DataVerificaNave.getInt("QuantUnid") >= 1;
        const int estado = state::toInt16(DataVerificaNave.getNumber("Estado"));
        const char* legenda;
        QColor cor;
        DataVerificaNave.Edit();
        if (temUnidades && estado < 50) {
            legenda = m.danificado;
            DataVerificaNave.set("Activo", "N");
            cor = corDanificado();
            // Replaces the count instead of adding to it, which puts it in the no-navigation range
            // of VessaTestaNave.
            if (m.critico) PontosNavegacao = 100;
        } else if (temUnidades) {
            legenda = m.activo;
            DataVerificaNave.set("Activo", "S");
            cor = corActivo();
            score(1);
        } else {
            legenda = m.inexistente;
            DataVerificaNave.set("Activo", "N");
            cor = corInexistente();
        }
        DataVerificaNave.Update();
        l->setForeColor(cor);
        l->setCaption(QString::fromUtf8(legenda));
    }
}

// Goes through the hired crew and takes those who cannot work off their posts. Health of 1 to 24
// sends a person to rest, 0 or less to the mortuary, and 25 or more, or a null, changes nothing.
// The callers that look for someone at a post run this first and rely on its changes.
void PonteComando::AnaliseTripulantes()
{
    data::View& v = DataConfere;
    bool erro = !v.Refresh();
    const int n = v.RecordCount();
    if (!v.MoveFirst() || !v.hasRow()) erro = true;
    for (int i = 0; i < n; ++i) {
        if (!v.hasRow()) {
            erro = true;
            break;
        }
        const QString area = v.getText("Area");
        const bool semSaude = v.isNull("Saude");
        const int saude = state::toInt16(v.getNumber("Saude"));
        const QString nome = v.getText("Nome");
        // Losing the person at either of these posts also spoils the navigation figure; losing
        // anyone else does not.
        const bool postoChave = area == kPostoCPU1 || area == kPostoPiloto;
        // Someone under treatment is left there while health is 1 to 24, but the branch below does
        // not make that exception, so a patient at 0 is still recorded as dead.
        if (!semSaude && area != kPostoTratamento && saude > 0 && saude < 25) {
            if (postoChave) PontosNavegacao = 100;
            erro |= !v.Edit();
            v.set("Area", "Quartos [Descanso]");
            v.set("StatusB", "Inactivo");
            erro |= !v.Update();
            report(QStringLiteral("O Tripulante: ") + nome + QStringLiteral(" não se encontra em condições de trabalhar."));
        } else if (!semSaude && saude <= 0) {
            if (postoChave) PontosNavegacao = 100;
            erro |= !v.Edit();
            v.set("Area", "Camara Mortuaria");
            v.set("StatusA", "Indisponivel");
            v.set("StatusB", "Morto");
            // Brings a negative value to 0. The row still meets this test on later passes, so the
            // death is written and reported again each time.
            v.set("Saude", 0);
            v.set("Stress", 0);
            v.set("Fadiga", 0);
            erro |= !v.Update();
            report(QStringLiteral("O Tripulante: ") + nome + QStringLiteral(" Faleceu."));
        }
        v.MoveNext();
    }
    if (!v.MoveFirst()) erro = true;
    // Failures are gathered along the way, from an empty table to a write that did not go through,
    // so there is one message box at the end and not one per row.
    if (erro)
        ctx().MsgBox(QStringLiteral("Não existe Tripulação a Bordo para além de si."), ui::vbInformation,
                     QStringLiteral("Informação do CPU de Bordo"));
}

// Turns the raw figure into a verdict. Without a pilot it is set to 100 whatever the modules say;
// otherwise the band it falls in gives sound and message, and the three ready bands reduce it to
// 1.
void PonteComando::VessaTestaNave()
{
    DataConfere.Index("IndArea");
    DataConfere.Seek("=", kPostoPiloto);
    if (DataConfere.NoMatch()) {
        media::playSound(ctx(), 105);
        PontosNavegacao = 100;
        report(QStringLiteral("Sem Piloto o Sistema de Navegação não Responde."));
        return;
    }
    // No analysis has set a figure yet, so there is nothing to judge.
    if (!PontosNavegacao) return;
    const int s = *PontosNavegacao;
    struct Nivel {
        int de, ate;
        int16_t som;
        bool pronto;
        const char* texto;
    };
    // A figure of 14 falls in 13 to 15: sound 101, level 2, and PontosNavegacao becomes 1.
    // Anything below 8 fits no band, and then figure, sound and message stay as they were.
    static const Nivel niveis[] = {
        {8, 12, 100, true, "Vessa: [Condições de Navegação Nivel(3)] Sistemas de Navegação Activos."},
        {13, 15, 101, true, "[Condições de Navegação Nivel(2)] Sistemas de Navegação Activos."},
        {16, 99, 128, true, "[Condições de Navegação Nivel(1)] Sistemas de Navegação Activos."},
        {100, 200, 104, false, "[Sem Condições de Navegação] Sistemas de Navegação Inactivos."},
        {201, INT_MAX, 103, false, "CPU[1] Desligado. O Sistema de Navegação não Responde."},
    };
    for (const Nivel& n : niveis) {
        if (s < n.de || s > n.ate) continue;
        media::playSound(ctx(), n.som);
        // The value LabelAcesso2_Click asks for. The count itself is lost, so the level reached
        // survives only in the message.
        if (n.pronto) PontosNavegacao = 1;
        report(QString::fromUtf8(n.texto));
        return;
    }
}

// ------------------------------------------------------------------------------- ambience

void PonteComando::TimerSomFundo_Timer()
{
    PainelAstral->show();
    media::ParaSom(ctx());
    const int n = ctx().draw(44, 1);
    // Picture n is stored under 1313 + n, so 36 shows 1349 and, by somAstral, plays 1358.
    ImagensAstrais->setPicture(media::picture(1313 + n));
    if (const int som = somAstral(n)) media::playSound(ctx(), int16_t(som));

    const int e = state::toInt16(ctx().vars.NivelEnergia);
    for (const BandaEnergia& b : kBandas) {
        if (e < b.minimo) continue;
        setPicture(media::picture(b.fundo));
        report(QString::fromUtf8(b.texto));
        if (b.todosLigados)
            for (int efeito = 1; efeito <= 5; ++efeito) switchEffect(efeito, true);
        for (int efeito : b.desligados) switchEffect(efeito, false);
        // Stops at the first band that fits; going on would apply the lower bands as well, since
        // their minimums are also met.
        return;
    }
}

// Timer and images are switched together, so a hidden effect does not go on ticking and a visible
// one does not stand still. The phase is kept, and the animation resumes where it stopped.
void PonteComando::switchEffect(int efeito, bool on)
{
    std::vector<ui::Image*> alvos;
    ui::Timer* timer = nullptr;
    switch (efeito) {
    case 1: alvos = {ImgVisual1}; timer = TimerEfeitoV1; break;
    case 2: alvos = {Img2Visual1.begin(), Img2Visual1.end()}; timer = TimerEfeitoV2; break;
    case 3: alvos = {Img3Visual1}; timer = TimerEfeitoV3; break;
    case 4: alvos = {Img4Visual1.begin(), Img4Visual1.end()}; timer = TimerEfeitoV4; break;
    case 5: alvos = {Img5Visual1}; timer = TimerEfeitoV5; break;
    default: return;
    }
    timer->setEnabled(on);
    for (ui::Image* a : alvos) a->setVisible(on);
}

// Puts the current frame on each target and then advances the phase shared by the whole effect. A
// target marked true takes the mirrored frame: at phase 1 the others show frame 1 and it shows
// frame 2.
void PonteComando::animateFour(int efeito, std::initializer_list<std::pair<ui::Image*, bool>> alvos,
                               const std::array<ui::Image*, 4>& quadros)
{
    // Effects are numbered from 1 and the array from 0. It is a reference, so the step below is
    // remembered until the next tick.
    int& fase = FaseEfeito[efeito - 1];
    for (const auto& [alvo, inverso] : alvos) alvo->setPicture(quadros[inverso ? 3 - fase : fase]->Picture());
    fase = (fase + 1) % 4;
}

void PonteComando::EfeitoV1()
{
    animateFour(1, {{ImgVisual1, false}}, {ImgVisual2, ImgVisual3, ImgVisual4, ImgVisual5});
}

void PonteComando::EfeitoV2()
{
    // The outer two images run forwards and the middle one backwards, all from the one phase.
    animateFour(2, {{Img2Visual1[0], false}, {Img2Visual1[2], false}, {Img2Visual1[1], true}},
                {Img2Visual2, Img2Visual3, Img2Visual4, Img2Visual5});
}

void PonteComando::EfeitoV3()
{
    animateFour(3, {{Img3Visual1, false}}, {Img3Visual2, Img3Visual3, Img3Visual4, Img3Visual5});
}

void PonteComando::EfeitoV4()
{
    animateFour(4, {{Img4Visual1[0], false}, {Img4Visual1[1], true}},
                {Img4Visual2, Img4Visual3, Img4Visual4, Img4Visual5});
}

void PonteComando::EfeitoV5()
{
    // Index 4 is the slot of effect 5. This one has ten pictures, 900 to 909, fetched by number at
    // each tick, so it does not use animateFour, which works on four stored frames.
    int& fase = FaseEfeito[4];
    Img5Visual1->setPicture(media::picture(900 + fase));
    fase = (fase + 1) % 10;
}
