/*
 * Runs the space station window, where the player delivers minerals to build modules, buys ship
 * components, hires crew, hands over the dead and refills three reserves. Three tables tie
 * controls, data keys and prices together, and the build methods and click handlers work from them
 * by number. Form_Load needs the controls made by build, since it binds them to the data views; a
 * handler then seeks a row and writes through the view. Changes to several tables share one
 * transaction, and the live reserves follow after the commit. Delivered minerals decide which
 * modules count as built, and those unlock further modules and purchases.
 */
#include "station/ConstrucaoORX.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include <QIcon>
#include <QStringList>
#include <algorithm>

ORX_REGISTER_FORM(ConstrucaoORX)

using ui::bgr;
using M = ConstrucaoORX;

namespace {

// The station's eleven modules, by their number in the construction list and on the markers.
struct Modulo {
    // This is the key sought on the IndMods index, so it has to match the stored module name
    // exactly. The captions further down are display text and can be reworded freely; this one
    // cannot.
    const char* chave;
    // A pointer to member, not a pointer to a control: the table is static and shared, while the
    // controls belong to a window object. It is resolved with this->* wherever it is used.
    ui::Image* M::*miniatura;
    // Serves twice, as the control's name and as the picture's name passed to face, so renaming it
    // also changes which picture is loaded.
    const char* nomeMiniatura;
    double miniX, miniY, miniW, miniH;
    ui::Label* M::*marcador;
    const char* nomeMarcador;
    double marcX, marcY;
    uint32_t corMarcador;
    const char* ajudaMarcador;
    const char* ajudaMiniatura;
    ui::Label* M::*lista;
    const char* nomeLista;
    const char* legendaLista;
    double larguraLista;
    const char* ajudaLista;
    // True for the list entries that can be clicked from the start: modules 1, 5, 8 and 11. The
    // others appear when showBuilt finds the module before them finished.
    bool visivelNoInicio;
    int abreNaLista;                  // the module whose list label it unlocks, 0 none
    std::vector<int> abreCompras;     // shipyard rows it unlocks
};

// The position in this list is the module number, so entries must not be reordered. Following
// abreNaLista from module 1 gives the building order 1, 9, 10, 2, 4, 7, 6, 3, where the chain ends
// at 0. Modules 5, 8 and 11 stand outside it and unlock nothing. Between them the abreCompras
// lists name each of the 22 shipyard rows once; a row dropped from them would keep its buy button
// hidden for good.
const std::vector<Modulo>& modulos() {
    // Built on the first call and kept until the program ends, so the references handed out by
    // modulo stay valid.
    static const std::vector<Modulo> m{
        {"Experimental", &M::ImageDocaExp, "ImageDocaExp", 720, 6690, 850, 815, &M::Label1Exp, "Label1Exp", 5670, 3720,
         0xFFFFFF, "Modulo Experimental", "Mod. Experimental [Construido]", &M::LabelConstroiExp, "LabelConstroiExp",
         "1 - Experimental", 1575, "Módulo Experimental", true, 9, {6}},
        {"Geradores Energia", &M::ImageDocaGE, "ImageDocaGE", 735, 7605, 850, 815, &M::Label2GE, "Label2GE", 6045, 4560,
         0xE0E0E0, "Geradores de Energia", "Geradores de Energia [Construidos]", &M::LabelConstroiGE, "LabelConstroiGE",
         "2 - Geradores Energia", 1935, "Geradores de Energia", false, 4, {21, 7, 8, 9}},
        {"Laboratorio", &M::ImageDocaLab, "ImageDocaLab", 3315, 6675, 850, 815, &M::Label3Laboratorio,
         "Label3Laboratorio", 5265, 3555, 0xC0FFFF, "Laboratório Espacial", "Modulo - Laboratório [Construido]",
         &M::LabelConstroiLab, "LabelConstroiLab", "3 - Laboratorio", 1575, "Laboratório Espacial", false, 0, {5, 20}},
        {"Reciclagem", &M::ImageDocaRecicla, "ImageDocaRecicla", 1965, 7620, 855, 810, &M::Label4Recicla,
         "Label4Recicla", 6000, 4050, 0xFFFFFF, "Modulo de Reciclagem", "Modulo - Reciclagem[HO2] [Construido]",
         &M::LabelConstroiRecicla, "LabelConstroiRecicla", "4 - Reciclagem ", 1575, "Modulo de Reciclagem", false, 7,
         {13, 14, 10, 11, 12}},
        {"Habitat", &M::ImageDocaHabitat, "ImageDocaHabitat", 4620, 6660, 850, 815, &M::Label5Hahitat, "Label5Hahitat",
         6315, 4485, 0x000000, "Habitat", "Habitat [Construido]", &M::LabelConstroiHab, "LabelConstroiHab",
         "5 - Habitat", 1575, "Habitat - [Modulo Base] já em funcionamento", true, 0, {}},
        {"Medico", &M::ImageDocaMed, "ImageDocaMed", 3315, 7590, 850, 815, &M::Label6Med, "Label6Med", 6120, 4260,
         0x000000, "Modulo Médico", "Mod. Médico [Construido]", &M::LabelConstroiMed, "LabelConstroiMed", "6 - Medico",
         1575, "Módulo Médico", false, 3, {4}},
        {"Plataformas Termicas", &M::ImageDocaPT, "ImageDocaPT", 5955, 6690, 850, 815, &M::Label7PT, "Label7PT", 5055,
         4245, 0xE0E0E0, "Plataformas Térmicas", "Plataformas Térmicas [Construidas]", &M::LabelConstroiPT,
         "LabelConstroiPT", "7 - Plataformas Termicas", 1935, "Plataformas Térmicas", false, 6, {22, 15, 16, 17, 18, 19}},
        {"Suporte Geral", &M::ImageDocaSG, "ImageDocaSG", 4620, 7590, 850, 815, &M::Label8SG, "Label8SG", 6525, 4095,
         0x000000, "Suporte Geral", "Suporte Geral [Construido]", &M::LabelConstroiSG, "LabelConstroiSG",
         "8 - Suporte Geral", 1575, "Suporte Geral - [Modulo Base] já em funcionamento", true, 0, {}},
        {"Robotica", &M::ImageDocaRob, "ImageDocaRob", 7290, 6705, 850, 815, &M::Label9Rob, "Label9Rob", 5025, 3645,
         0xC0FFFF, "Robotica", "Robotica [Construida]", &M::LabelConstroiRob, "LabelConstroiRob", "9 - Robotica", 1575,
         "Robotica", false, 10, {2, 3}},
        {"Paineis Solares", &M::ImageDocaPS, "ImageDocaPS", 7305, 7605, 855, 810, &M::Label10PS, "Label10PS", 4770, 5445,
         0xFFFFC0, "Paineis Solares", "Paineis Solares [Construidos]", &M::LabelConstroiPS, "LabelConstroiPS",
         "10 - Paineis Solares", 1935, "Paineis Solares", false, 2, {1}},
        {"Suporte Alimentar", &M::ImageDocaSA, "ImageDocaSA", 5955, 7590, 850, 815, &M::Label11SA, "Label11SA", 5850,
         3720, 0xE0E0E0, "Suporte Alimentar", "Suporte Alimentar [Construido]", &M::LabelConstroiSA, "LabelConstroiSA",
         "11 - Suporte Alimentar", 1935, "Suporte Alimentar - [Modulo Base] já em funcionamento", true, 0, {}},
    };
    return m;
}
// Turns the module number, which starts at 1, into an index. at() throws for a number outside 1 to
// 11, so 0, which abreNaLista uses for "none", must be tested before calling.
const Modulo& modulo(int n) { return modulos().at(size_t(n - 1)); }

// The shipyard's 22 items, in the panel's order.
struct Item {
    // As in the module table, a pointer to member that is resolved against the window.
    // BotCompra_Click later rewrites this same label with the outcome of the purchase.
    ui::Label* M::*label;
    const char* nomeLabel;
    const char* nome;
    const char* precoMostrado;
    ui::SSCommand* M::*botao;
    const char* nomeBotao;
    // The key sought on the IndPesquisa index of the ship's components. It can differ from the
    // control names: the LPE row looks for LPExtractores and the missile row for Laser.
    const char* chaveNave;
    // The quantity stored in QuantUnid on purchase. It replaces the old number and is not added to
    // it, which works because a purchase goes through only when the item does not count as owned.
    int unidades;
    // What the whole purchase costs, not one unit. The PS row shows €45.000 for a unit, but buying
    // it brings 10 units and takes 450000 from the funds.
    int32_t preco;
    bool conjunto;        // a set: owned while any unit is left
    // Follows the outcome in the label, for example "Verba Insuficiente" and then " CPU1 =
    // €600.000". It begins with a space because the two strings are simply joined.
    const char* sufixo;
    uint32_t prioridade;
    const char* ajudaLabel;
    const char* ajudaBotao;   // null: the label's
};

// Shared by the item labels and the legend under them, so a colour changed here stays the same in
// both places.
constexpr uint32_t kAlta = 0x80C0FF, kMedia = 0xFFFFC0, kBaixa = 0xC0FFC0;

// The position plus 1 is the row number used by abreCompras and by BotCompra_Click, and it also
// decides the place on the panel. An item inserted in the middle shifts all the rows after it, so
// the lists in modulos would need new numbers.
const std::vector<Item>& itens() {
    static const std::vector<Item> v{
        {&M::LabelModHP, "LabelModHP", "[Modulo - Hiper Espaço]", "€100.000", &M::BotCompraModHP, "BotCompraModHP",
         "ModHP", 1, 100000, false, " Mod.HP = €100.000", kMedia,
         "O Hiper_Espaço irá permitir navegar atravez dos inigmáticos Condutores do Tempo pelo sistema solar.", nullptr},
        {&M::LabelModMedicina, "LabelModMedicina", "[Modulo - Medicina]", "€150.000", &M::BotCompraModMedicina,
         "BotCompraModMedicina", "ModMedicina", 1, 150000, false, " Mod.Medicina = €150.000", kMedia,
         "Ao adaptar a sua Nave com este Modulo ela fica equipada com Tecnologia Medica de ponta  permitindo que o seu "
         "Médico-Oficial possa trabalhar a bordo.",
         "Ao adaptar a área médica na sua Nave com este Modulo ela fica equipada com Tecnologia Medica de ponta "
         "permitindo que o seu Médico-Oficial possa trabalhar a bordo."},
        {&M::LabelModNatureza, "LabelModNatureza", "[Modulo - Natureza]", "€300.000", &M::BotCompraModNatureza,
         "BotCompraModNatureza", "ModNatureza", 1, 300000, false, " Mod.Natureza = €300.000", kMedia,
         "Este Modulo recria virtualmente o contacto sensativo com a natureza terrestre de modo a eliminar o Stress da "
         "sua tripulação .",
         nullptr},
        {&M::LabelModRecriativo, "LabelModRecriativo", "[Modulo - Recriativo]", "€200.000", &M::BotCompraModRecriativo,
         "BotCompraModRecriativo", "ModRecriativo", 1, 200000, false, " Mod.Recriativo = €200.000", kMedia,
         "Este Modulo contêm varias acções de recreação terapêutica que possibilitam reduzir a fadiga da tripulação, "
         "além de melhorar gradualmente a sua condição psicossomática .",
         nullptr},
        {&M::LabelModTreino, "LabelModTreino", "[Modulo - Treino]", "€600.000", &M::BotCompraModTreino,
         "BotCompraModTreino", "ModTreino", 1, 600000, false, " Mod.Treino = €600.000", kMedia,
         "O Modulo permite dar uma nova especialidade a qualquer elemento da sua tripulação.", nullptr},
        {&M::LabelLab, "LabelLab", "Laboratório", "€50.000", &M::BotCompraLab, "BotCompraLab", "Laboratorio", 1, 50000,
         false, " Laboratorio = €50.000", kMedia,
         "O Laboratório consiste em varios equipamentos cientificos sofisticados que permitem ao Cientista desenvolver "
         "determinadas pesquisas a bordo; que levarão entre vàrias coisas á descoberta de vacinas que irão eleminar "
         "determinadas epidemias.",
         "O Laboratório contém avanços tecnológicos que permitem adaptar o Laboratório já existente na Nave ao avanço "
         "do desenvolvimento e pesquisa relacionados com a descoberta e remoção de vírus e a análise dos objectos "
         "encontrados a gravitar no espaço, tais como, as cápsulas, os kits de sobrevivência e os kits médicos. O "
         "Laboratório contêm também uma tecnologia que depois de instalada permite a actualização dos propulsores "
         "periódicamente. Tem também uma estreita ligação com a tecnologia que permite instalar as sondas."},
        {&M::LabelCPU, "LabelCPU", "[ CPU 1 ]", "€600.000", &M::BotCompraCPU1, "BotCompraCPU1", "CPU1", 1, 600000, false,
         " CPU1 = €600.000", kAlta, "Unidade de Processamento Central - Cerebro de todo o Sistema da Nave.", nullptr},
        {&M::LabelCPU2, "LabelCPU2", "[ CPU 2 ]", "€500.000", &M::BotCompraCPU2, "BotCompraCPU2", "CPU2", 1, 500000,
         false, " CPU2 = €500.000", kAlta,
         "Unidade de Processamento de Navegação - Cerebro de todo o Sistema de Navegação.", nullptr},
        {&M::LabelCPU3, "LabelCPU3", "[ CPU 3 ]", "€400.000", &M::BotCompraCPU3, "BotCompraCPU3", "CPU3", 1, 400000,
         false, " CPU3 = €400.000", kAlta,
         "Unidade de Processamento Comunicação - Cerebro de todo o Sistema de Comunicação.", nullptr},
        {&M::LabelSV, "LabelSV", "[ SV 1 ]", "€200.000", &M::BotCompraSV1, "BotCompraSV1", "SV1", 1, 200000, false,
         " SV1 = €200.000", kAlta,
         "Suporte de Vida 1 - Gestão e Control dos Reservatorios de Oxigénio na Nave / Area de Repouso [Quartos] da "
         "Tripulação.",
         nullptr},
        {&M::LabelSV2, "LabelSV2", "[ SV 2 ]", "€200.000", &M::BotCompraSV2, "BotCompraSV2", "SV2", 1, 200000, false,
         " SV2 = €200.000", kAlta,
         "Suporte de Vida 2 - Gestão e Control dos Reservatorios de Água na Nave / Area de Higiene da Tripulação.",
         nullptr},
        {&M::LabelSV3, "LabelSV3", "[ SV 3 ]", "€200.000", &M::BotCompraSV3, "BotCompraSV3", "SV3", 1, 200000, false,
         " SV3 = €200.000", kAlta,
         "Suporte de Vida 3 - Gestão e Control dos Reservatorios de Vitaminas na Nave / Area do Refeitorio da "
         "Tripulação.",
         nullptr},
        {&M::LabelDSM, "LabelDSM", "[ DSM ]", "€450.000", &M::BotCompraDSM, "BotCompraDSM", "DSM", 1, 450000, false,
         " DSM = €450.000", kMedia, "Depósito Suplementar de Minerais .", nullptr},
        {&M::LabelEPS, "LabelEPS", "[ EPS ]", "€850.000", &M::BotCompraEPS, "BotCompraEPS", "EPS", 1, 850000, false,
         " EPS = €850.000", kMedia, "Energética Provisão Solar - Deposito .",
         "Energética Provisão Solar - Depositos Suplementares de Energia ."},
        {&M::LabelIA, "LabelIA", "[ IA ]", "€250.000", &M::BotCompraIA, "BotCompraIA", "IA", 1, 250000, false,
         " IA = €250.000", kAlta,
         "Inteligência Artificial - Sistema de (IA) super avançado para maior autonomia e desempenho da Nave .", nullptr},
        {&M::LabelLPE, "LabelLPE", "[ LPE ]", "€350.000", &M::BotCompraLPE, "BotCompraLPE", "LPExtractores", 1, 350000,
         false, " LPE = €350.000", kAlta,
         "Linha de Produção de Extractores - Possiblita a recolha e extracção de Minerios nos Asteroides .", nullptr},
        {&M::LabelSRM, "LabelSRM", "[ SRM ]", "€400.000", &M::BotCompraSRM, "BotCompraSRM", "SRM", 1, 400000, false,
         " SRM = €400.000", kAlta,
         "Sistema de Recolha e Armazenamento de Minerios - Possiblita a Recolha e Depósito de Minerios nos Contentores "
         "da Nave .",
         nullptr},
        {&M::LabelReactores, "LabelReactores", "[ Reactores ] - Unidade :", "€100.000", &M::BotCompraReactores,
         "BotCompraReactores", "Reactores", 2, 200000, true, " 2 Reactores = €200.000", kAlta,
         "Reactores - Dão toda a potência para a nave atingir as velocidades necessárias na navegação no espaço.",
         nullptr},
        {&M::LabelPS, "LabelPS", "[ PS ] - Unidade:", "€45.000", &M::BotCompraPS, "BotCompraPS", "PS", 10, 450000, true,
         " 10 PS = €450.000", kAlta,
         "Paineis Solares - Alta tecnologia que possiblita a recolha de energia dos Ventos Solares .", nullptr},
        {&M::LabelSondas, "LabelSondas", "[ Sondas ] - Unidade :", "€50.000", &M::BotCompraSondas, "BotCompraSondas",
         "Sondas", 7, 350000, true, " 7 Sondas = €350.000", kBaixa, "Sondas - Possiblita a recolha de informação cósmica .",
         nullptr},
        {&M::LabelMisseis, "LabelMisseis", "[ Laser ] - Canhões :", "€120.000", &M::BotCompraMisseis, "BotCompraMisseis",
         "Laser", 4, 120000, true, " 4 Lasers = €120.000", kBaixa,
         "4 Lasers de Alta Precisão e Potência - Necessários para eleminar alvos no espáço Asteroides, Meteoros, etc. Que "
         "coloquem algo em risco... ",
         nullptr},
        {&M::LabelIP, "LabelIP", "[ IP ]", "€800.000", &M::BotCompraIP, "BotCompraIP", "IP", 1, 800000, false,
         " IP = €800.000", kBaixa, "Implemento Propulsor - Necessário para que a Nave atinja uma maior velocidade.",
         nullptr},
    };
    return v;
}

// The three resources the station sells.
struct Recurso {
    // The column of the StocksORX row that holds the station's stock of this resource. The display
    // label is bound to it, and BotConf_Click subtracts from it.
    const char* campoORX;
    ui::Label* M::*disp;
    const char* nomeDisp;
    ui::Label* M::*legenda;
    const char* nomeLegenda;
    const char* textoLegenda;
    ui::SSCommand* M::*descarga;
    const char* nomeDescarga;
    ui::Label* M::*quantidade;
    const char* nomeQuantidade;
    ui::SSCommand* M::*confirma;
    const char* nomeConfirma;
    // Selects the ship's side of the transfer, both the live variable and, through stockKey, the
    // stored stock row.
    state::Reserve reserva;
    // A flat charge for each confirmed transfer, whatever the amount: 5 or 50 units of oxygen both
    // cost 200000. The same figures are written out in the text of LabelMsgEntradaReabastece, so
    // the two have to be changed together.
    int32_t taxa;
};

// The index into this array is also the index into QtReabastecimento and the row on the resupply
// panel, so the order must stay the same for all three.
const std::array<Recurso, 3>& recursos() {
    static const std::array<Recurso, 3> r{{
        {"Oxigenio", &M::DispOxig, "DispOxig", &M::LabelOxigenio, "LabelOxigenio", "Stocks de Oxigénio",
         &M::BotDescOxigenio, "BotDescOxigenio", &M::LabelTransferOxigenio, "LabelTransferOxigenio",
         &M::BotConfOxigenio, "BotConfOxigenio", state::Reserve::Oxigenio, 200000},
        {"Agua", &M::DispAgua, "DispAgua", &M::LabelAgua, "LabelAgua", "Stocks de Agua", &M::BotDescAgua, "BotDescAgua",
         &M::LabelTransferAgua, "LabelTransferAgua", &M::BotConfAgua, "BotConfAgua", state::Reserve::Agua, 150000},
        {"Vitaminas", &M::DispAlim, "DispAlim", &M::LabelVitaminas, "LabelVitaminas", "Stocks de Alimentos",
         &M::BotDescVitaminas, "BotDescVitaminas", &M::LabelTransferVitaminas, "LabelTransferVitaminas",
         &M::BotConfVitaminas, "BotConfVitaminas", state::Reserve::Vitaminas, 175000},
    }};
    return r;
}

// Shows a view's row again after a write through it, so its bound controls tell the truth.
void mostra(data::View& v) {
    // Setting the view to its own bookmark keeps it on the same row. A view without a row has
    // nothing to go back to and is left alone.
    if (v.hasRow()) v.setBookmark(v.Bookmark());
}

// Pictures are named after the window and the control, so the control ImgMovORX takes
// "ConstrucaoORX/ImgMovORX".
QPixmap face(const char* control) { return media::namedPicture(QStringLiteral("ConstrucaoORX/") + control); }

const QString kSemStockNave = QStringLiteral("Não existe mais Stock de Minerais na Nave para Transferir.");
const QString kSemStockORX = QStringLiteral("Não existe Stock disponivel na ORX para Transferir.");
const QString kJaABordo = QStringLiteral("Tripulante já seleccionado! A bordo da Nave.");

}  // namespace

ConstrucaoORX::ConstrucaoORX(ui::GameContext& c) : Form(c, screens::ConstrucaoORX) {}

// ---------------------------------------------------------------- building the window

void ConstrucaoORX::build() {
    // The spaces in front push the title away from the left edge of the title bar.
    setCaption(QString(72, QLatin1Char(' ')) + QStringLiteral("Estação Espacial - ORX"));
    setTwipsGeometry(60, 315, 11895, 8670);
    setBorderStyle(ui::bsFixedToolWindow);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setBackColor(bgr(0x000000));
    // The order of these calls is also the stacking order. The dock picture comes first because it
    // lies behind the rest, and the three panels follow the view box so that they open over it.
    buildDock();
    buildConstruction();
    buildOffice();
    buildCard();
    // the dock view box and the panels are windows over the pictures, the front one last
    make(PainelMovOrx, "PainelMovOrx")->Move(2685, 240, 6405, 6270);
    PainelMovOrx->setBackColor(bgr(0x000000));
    PainelMovOrx->setBorderStyle(0);
    make(ImgMovORX, "ImgMovORX", PainelMovOrx)->Move(-15, -15, 6675, 6225);
    ImgMovORX->setStretch(true);
    ImgMovORX->setPicture(face("ImgMovORX"));
    buildShipyard();
    buildConstructionPanel();
    buildResupply();
    // buttons of the window
    make(SaiDocaORX, "SaiDocaORX")->Move(7470, 15);
    SaiDocaORX->setBorderStyle(0);
    SaiDocaORX->AutoSize = true;
    SaiDocaORX->setPicture(face("SaiDocaORX"));
    SaiDocaORX->Click = [this] { SaiDocaORX_Click(); };
    // Takes the member by reference, so make can fill it, and returns the new button so that the
    // caller can attach Click in the same statement. The name doubles as the picture name.
    auto botao = [this](ui::SSCommand*& b, const char* nome, double x, double y, double w, double h) {
        make(b, nome)->Move(x, y, w, h);
        b->setPicture(face(nome));
        return b;
    };
    botao(BotaoEquipa, "BotaoEquipa", 360, 6120, 525, 300)->Click = [this] { BotaoEquipa_Click(); };
    BotaoEquipa->MouseMove = [this](int, int, double, double) { LabelDocaInfo->setCaption("Gestão da Tripulação"); };
    botao(BotaoRepara, "BotaoRepara", 960, 6120, 525, 300)->Click = [this] { BotaoRepara_Click(); };
    BotaoRepara->MouseMove = [this](int, int, double, double) {
        LabelDocaInfo->setCaption("Área de Manutenção e Reparação de Naves");
    };
    botao(BotaoCompra, "BotaoCompra", 1560, 6120, 990, 300)->Click = [this] { BotaoCompra_Click(); };
    BotaoCompra->MouseMove = [this](int, int, double, double) { LabelDocaInfo->setCaption("Compra de Equipamento"); };
    botao(BotDispDados, "BotDispDados", 11280, 5280, 525, 300)->Click = [this] { BotDispDados_Click(); };
    botao(LabelModulos, "LabelModulos", 240, 255, 2460, 360)->Click = [this] { LabelModulos_Click(); };
    botao(LabelContracta, "LabelContracta", 9375, 30, 2460, 360)->Click = [this] { LabelContracta_Click(); };
    botao(BotaoContracto, "BotaoContracto", 9240, 5280, 990, 300)->Click = [this] { BotaoContracto_Click(); };
    // Stays disabled until a name is picked in the list: ListNomes_Click enables it and
    // BotaoContracto_Click disables it again, so that each attempt to hire follows a fresh choice.
    BotaoContracto->setEnabled(false);
    botao(BotCmd, "BotCmd", 10680, 5280, 525, 300)->Click = [this] { BotCmd_Click(); };
    // screens not built yet leave their exits inactive
    BotaoEquipa->setEnabled(ctx().forms().exists(screens::GereTripulantes));
    BotaoRepara->setEnabled(ctx().forms().exists(screens::ReparaNave));
    BotDispDados->setEnabled(ctx().forms().exists(screens::DispDadosGerais));
    makeTimer(TimerEfeitoMovORX, "TimerEfeitoMovORX", 32000, true);
    // Each tick shows the next picture of the dock view; EfeitoMovORX keeps the position itself,
    // in FaseAnimaDoca.
    TimerEfeitoMovORX->onTimer = [this] { EfeitoMovORX(); };
}

void ConstrucaoORX::buildDock() {
    make(ImageConstrucao, "ImageConstrucao")->Move(-30, -30, 9390, 6855);
    ImageConstrucao->setStretch(true);
    ImageConstrucao->setPicture(face("ImageConstrucao"));
    // Moving over the bare background removes the marker borders that the thumbnails turn on.
    ImageConstrucao->MouseMove = [this](int, int, double, double) { ImageConstrucao_MouseMove(); };
    make(PainelModular, "PainelModular")->Move(585, 6690, 7785, 1755);
    PainelModular->setStretch(true);
    PainelModular->setPicture(face("PainelModular"));
    for (int n = 1; n <= 11; ++n) {
        const Modulo& m = modulo(n);
        // make receives the window's own member through the table's pointer, so after this loop
        // ImageDocaExp and the other thumbnails can also be used by name.
        ui::Image* img = make(this->*m.miniatura, m.nomeMiniatura);
        img->Move(m.miniX, m.miniY, m.miniW, m.miniH);
        img->setStretch(true);
        img->setPicture(face(m.nomeMiniatura));
        // A thumbnail stands for a finished module, so it stays hidden until showBuilt reveals it.
        // As the clicks hang on the thumbnails, the resupply panel behind number 4 is out of reach
        // until that module is built.
        img->setVisible(false);
        // n is captured by value because the loop variable is gone by the time the click arrives.
        img->Click = [this, n] { Miniatura_Click(n); };
        img->MouseMove = [this, n](int, int, double, double) { Miniatura_MouseMove(n); };
    }
    // The markers are made without a caption. The number appears when the matching thumbnail is
    // clicked, in Miniatura_Click.
    for (int n = 1; n <= 11; ++n) {
        const Modulo& m = modulo(n);
        ui::Label* l = make(this->*m.marcador, m.nomeMarcador);
        l->Move(m.marcX, m.marcY, 255, 255);
        l->setAlignment(ui::vbCenter);
        l->setFontSpec("Arial", 9);
        l->setForeColor(bgr(m.corMarcador));
        l->MouseMove = [this, n](int, int, double, double) { Marcador_MouseMove(n); };
    }
    make(LabelDocaInfo, "LabelDocaInfo")->Move(2970, 405, 5460, 420);
    LabelDocaInfo->setAlignment(ui::vbCenter);
    LabelDocaInfo->setFontSpec("Arial", 9.75, true);
    LabelDocaInfo->setForeColor(bgr(0xC0FFFF));
    make(LabelModulosB, "LabelModulosB")->Move(345, 660, 2265, 270);
    LabelModulosB->setCaption("ORX");
    LabelModulosB->setAlignment(ui::vbCenter);
    LabelModulosB->setFontSpec("MS Sans Serif", 9.75);
    LabelModulosB->setForeColor(bgr(0xFFFFC0));
}

void ConstrucaoORX::buildConstruction() {
    for (int n = 1; n <= 11; ++n) {
        const Modulo& m = modulo(n);
        ui::Label* l = make(this->*m.lista, m.nomeLista);
        // Rows are 333 twips apart: module 1 stands at 1410 and module 11 at 4740. The cover made
        // below reaches from 600 to 5895, so it hides the whole list; an extra row has to stay
        // inside that range.
        l->Move(480, 1410 + (n - 1) * 333, m.larguraLista, 255);
        l->setCaption(QString::fromUtf8(m.legendaLista));
        l->setForeColor(bgr(0xFFFFFF));
        l->setBackColor(bgr(0x000000));
        // Sets the starting state only. Entries are shown later by showBuilt and are not hidden
        // again, so progress on the list goes one way.
        l->setVisible(m.visivelNoInicio);
        l->Click = [this, n] { ListaModulo_Click(n); };
        l->MouseMove = [this, n](int, int, double, double) { ListaModulo_MouseMove(n); };
    }
    // the cover lies over the list until the construction button lifts it
    make(ImgFundoModORX, "ImgFundoModORX")->Move(360, 600, 2295, 5295);
    ImgFundoModORX->setStretch(true);
    ImgFundoModORX->setPicture(face("ImgFundoModORX"));
}

// The construction panel is created between the shipyard and the resupply panel, so that
// the resupply panel is the front one and the shipyard the back one.
void ConstrucaoORX::buildConstructionPanel() {
    make(SSPanelConstroiMod, "SSPanelConstroiMod")->Move(2760, 240, 6255, 6165);
    SSPanelConstroiMod->setBackColor(bgr(0x202020));
    SSPanelConstroiMod->setBevels(2, 1, 2, 3);
    SSPanelConstroiMod->setVisible(false);
    QWidget* p = SSPanelConstroiMod;
    // Creates a label on the panel and returns it, so that font, alignment or visibility can be
    // added in the same statement. Labels made without text here get theirs from the bound
    // ModulosORX row or from a handler.
    auto label = [&](ui::Label*& l, const char* nome, double x, double y, double w, double h, uint32_t cor,
                     const QString& texto = QString()) {
        make(l, nome, p)->Move(x, y, w, h);
        l->setForeColor(bgr(cor));
        l->setCaption(texto);
        return l;
    };
    label(LabelModORXDisp1, "LabelModORXDisp1", 120, 120, 6000, 300, 0xC0FFC0, "Fase de Construção do Modulo")
        ->setAlignment(ui::vbCenter);
    LabelModORXDisp1->setFontSpec("MS Sans Serif", 9.75, true);
    label(LabelDispNomeMod, "LabelDispNomeMod", 120, 480, 3600, 345, 0xFFFFC0)->setFontSpec("MS Sans Serif", 12);
    // Hidden at first and shown by LabelModulos_Click. Its text has two sources: the binding to
    // ModMsg and the verdict set in ListaModulo_Click.
    label(LabelEmConstrucao, "LabelEmConstrucao", 3840, 540, 2280, 300, 0xC0E0FF, "em Construção")->setVisible(false);
    make(ImageDispFoto, "ImageDispFoto", p)->Move(120, 930, 2160, 2070);
    ImageDispFoto->setStretch(true);
    ImageDispFoto->BorderStyle = 1;
    // Captions start at cx and values at vx. cx plus cw is 5640, exactly vx, so a wider caption
    // would run into its number.
    const double cx = 2400, vx = 5640, cw = 3240, vw = 480;
    label(LabelModORXDisp4, "LabelModORXDisp4", cx, 930, cw, 255, 0xFFFFFF, "Nº de Partes do qual se compõe o Modulo :");
    label(LabelDispPartMod, "LabelDispPartMod", vx, 930, vw, 255, 0xC0FFFF);
    label(LabelModORXDisp5, "LabelModORXDisp5", cx, 1260, cw, 255, 0xFFFFFF, "Partes existentes :");
    label(LabelDispPartEx, "LabelDispPartEx", vx, 1260, vw, 255, 0xC0FFFF);
    label(LabelModORXDisp2, "LabelModORXDisp2", cx, 1590, cw, 255, 0xFFFFFF, "Minerais Necessários á construção:");
    label(LabelDispMinTot, "LabelDispMinTot", vx, 1590, vw, 255, 0xC0FFFF);
    label(LabelModORXDisp3, "LabelModORXDisp3", cx, 1920, cw, 255, 0xFFFFFF, "Minerais existentes em  Stock na ORX:");
    label(LabelDispMinStk, "LabelDispMinStk", vx, 1920, vw, 255, 0xC0FFFF);
    label(LabelModORXDisp6, "LabelModORXDisp6", cx, 2250, cw, 255, 0xFFFFFF,
          "Minerais existentes em  Stock na sua Nave:");
    label(LabelDispMnav, "LabelDispMnav", vx, 2250, vw, 255, 0xC0FFFF);
    for (ui::Label* l : {LabelModORXDisp2, LabelModORXDisp3, LabelModORXDisp4, LabelModORXDisp5, LabelModORXDisp6})
        l->setFontSpec("Arial", 8);
    make(hsbRed, "hsbRed", p)->Move(cx, 2640, 3120, 255);
    // One delivery is at most 255 minerals, so a module that needs 600 takes at least three: 255,
    // 255 and 90.
    hsbRed->setRange(0, 255);
    hsbRed->setSteps(1, 30);
    // Both events lead to the same check, so the amount and the confirm button are right while the
    // slider is dragged as well as after it is released.
    hsbRed->Change = [this] { Descarga(); };
    hsbRed->Scroll = [this] { Descarga(); };
    label(LabelTranferMin, "LabelTranferMin", vx, 2640, vw, 255, 0xC0E0FF, "0")->setFontSpec("Arial", 9);
    make(BotConfirma, "BotConfirma", p)->Move(cx, 3000, 990, 300);
    BotConfirma->setPicture(face("BotConfirma"));
    // Shown by Descarga once the chosen amount is covered by the ship's minerals.
    BotConfirma->setVisible(false);
    BotConfirma->Click = [this] { BotConfirma_Click(); };
    make(TextDispDescreve, "TextDispDescreve", p, true, 2)->Move(120, 3420, 6000, 2040);
    TextDispDescreve->setLocked(true);
    TextDispDescreve->setColors(bgr(0x000000), bgr(0xC0E0FF));
    TextDispDescreve->setText("Descrição do Modulo...");
    // two lines high, beside the close button: the refusal does not fit on one
    label(LabelMensagens, "LabelMensagens", 120, 5490, 4950, 570, 0x0000FF)->setFontSpec("MS Sans Serif", 9.75);
    make(FechaIConstroiMod, "FechaIConstroiMod", p)->Move(5130, 5700, 990, 300);
    FechaIConstroiMod->setPicture(face("FechaIConstroiMod"));
    FechaIConstroiMod->Click = [this] { FechaIConstroiMod_Click(); };
}

void ConstrucaoORX::buildShipyard() {
    make(SSPanelCompra, "SSPanelCompra")->Move(2700, 240, 6480, 6270);
    SSPanelCompra->setCaption("Aquisição de Componentes varios na [ORX]");
    SSPanelCompra->Alignment = 6;
    SSPanelCompra->setFontSpec("MS Sans Serif", 9.75, true);
    SSPanelCompra->setBackColor(bgr(0x404040));
    SSPanelCompra->setForeColor(bgr(0xFFFFC0));
    SSPanelCompra->setBevels(2, 1, 2, 3);
    SSPanelCompra->setVisible(false);
    QWidget* p = SSPanelCompra;
    const auto& v = itens();
    for (size_t i = 0; i < v.size(); ++i) {
        const Item& it = v[i];
        const int coluna = int(i) / 11, linha = int(i) % 11;
        const double x = 105 + coluna * 3120, y = 360 + linha * 345;
        ui::Label* l = make(this->*it.label, it.nomeLabel, p);
        l->Move(x, y, 2340, 330);  // two lines of 7-point text fit whole
        l->setFontSpec("Arial", 7);
        l->setForeColor(bgr(0x000000));
        l->setBackColor(bgr(it.prioridade));
        l->setCaption(QString::fromUtf8(it.nome) + QStringLiteral("    ") + QString::fromUtf8(it.precoMostrado));
        // Converted once here and captured by value, so each handler keeps its own text after the
        // loop has moved on.
        const QString ajudaLabel = QString::fromUtf8(it.ajudaLabel);
        const QString ajudaBotao = QString::fromUtf8(it.ajudaBotao ? it.ajudaBotao : it.ajudaLabel);
        l->MouseMove = [this, ajudaLabel](int, int, double, double) { TextInfoCompra->setText(ajudaLabel); };
        ui::SSCommand* b = make(this->*it.botao, it.nomeBotao, p);
        b->Move(x + 2400, y + 22, 630, 270);
        b->setPicture(face(it.nomeBotao));
        // Name and price can be read from the start, but the buy button waits for showBuilt to
        // find the module that unlocks this row.
        b->setVisible(false);
        // Counts from 1, to agree with the numbers in abreCompras and with what BotCompra_Click
        // expects.
        const int row = int(i) + 1;
        b->Click = [this, row] { BotCompra_Click(row); };
        b->MouseMove = [this, ajudaBotao](int, int, double, double) { TextInfoCompra->setText(ajudaBotao); };
    }
    track(LabelPriori);
    const struct { const char* texto; uint32_t cor; bool fundo; } legenda[] = {
        {"Prioridades:", 0xFFFFFF, false}, {"Alta", kAlta, true}, {"Média", kMedia, true}, {"Baixa", kBaixa, true}};
    for (int i = 0; i < 4; ++i) {
        ui::Label* l = makeElement<ui::Label>(QStringLiteral("LabelPriori(%1)").arg(i), p);
        l->Move(90 + i * 1050, 4215, 960, 225);
        l->setCaption(QString::fromUtf8(legenda[i].texto));
        l->setAlignment(ui::vbCenter);
        // The three priorities are shown as coloured fields like those of the items. The heading
        // is no priority, so its colour goes to the text instead.
        if (legenda[i].fundo) l->setBackColor(bgr(legenda[i].cor));
        else l->setForeColor(bgr(legenda[i].cor));
        LabelPriori.push_back(l);
    }
    make(TextInfoCompra, "TextInfoCompra", p, true, 2)->Move(90, 4530, 4050, 1620);
    TextInfoCompra->setLocked(true);
    TextInfoCompra->setAlignment(ui::vbCenter);
    TextInfoCompra->setMaxLength(2500);
    TextInfoCompra->setText(
        "Informação...\nPara ter acesso as tecnologias acima enumeradas terá de ir \ndesenvolvendo os respectivos "
        "Modulos da ORX.\n");
    // Bound to the picture column of the component view, so a seek in BotCompra_Click that finds
    // its row also brings up that component here.
    make(ImgDispMN, "ImgDispMN", p)->Move(4260, 4440, 1650, 1260);
    ImgDispMN->setStretch(true);
    make(BotFechaCompras, "BotFechaCompras", p)->Move(5340, 5820, 990, 300);
    BotFechaCompras->setPicture(face("BotFechaCompras"));
    BotFechaCompras->Click = [this] { BotFechaCompras_Click(); };
}

void ConstrucaoORX::buildOffice() {
    // Labels of the office start hidden. LabelContracta_Click shows them when the office opens,
    // except LabelTripLotada, which waits for a refusal.
    auto label = [this](ui::Label*& l, const char* nome, double x, double y, double w, double h,
                        const QString& texto = QString()) {
        make(l, nome)->Move(x, y, w, h);
        l->setForeColor(bgr(0xFFFFFF));
        l->setFontSpec("Arial", 8.25);
        l->setCaption(texto);
        l->setVisible(false);
        return l;
    };
    make(ListNomes, "ListNomes")->Move(9375, 450, 2430, 1800);
    ListNomes->setColors(bgr(0xFFFFFF), bgr(0x000000));
    ListNomes->setVisible(false);
    ListNomes->Click = [this] { ListNomes_Click(); };
    make(ImageFoto, "ImageFoto")->Move(9375, 2340, 1530, 1530);
    ImageFoto->setStretch(true);
    ImageFoto->BorderStyle = 1;
    ImageFoto->setVisible(false);
    label(LabelTextSaude, "LabelTextSaude", 11010, 2400, 795, 240, "Saude:");
    label(LabelMostraSaude, "LabelMostraSaude", 11010, 2640, 795, 240)->setForeColor(bgr(0xC0FFC0));
    label(LabelTextStress, "LabelTextStress", 11010, 2940, 795, 240, "Stress:");
    label(LabelMostraStress, "LabelMostraStress", 11010, 3180, 795, 240)->setForeColor(bgr(0xC0FFC0));
    label(LabelTextFadiga, "LabelTextFadiga", 11010, 3480, 795, 240, "Fadiga:");
    label(LabelMostraFadiga, "LabelMostraFadiga", 11010, 3720, 795, 240)->setForeColor(bgr(0xC0FFC0));
    label(LabelProfissao, "LabelProfissao", 9375, 3945, 2430, 255)->setForeColor(bgr(0xFFFFC0));
    LabelProfissao->setFontSpec("Arial", 9, true);
    label(LabelDisponivel, "LabelDisponivel", 9375, 4215, 1230, 255)->setForeColor(bgr(0xC0E0FF));
    label(LabelEuro2, "LabelEuro2", 10620, 4215, 180, 255, "€")->setForeColor(bgr(0xC0FFFF));
    label(LabelValor, "LabelValor", 10800, 4215, 1005, 255)->setForeColor(bgr(0xC0FFFF));
    label(ApresentArea, "ApresentArea", 9375, 4485, 2430, 255);
    label(LabelTripLotada, "LabelTripLotada", 9375, 4770, 2430, 405)->setForeColor(bgr(0x0000FF));
    LabelTripLotada->setFontSpec("Arial Black", 12);
}

void ConstrucaoORX::buildCard() {
    struct Linha {
        ui::Label* M::*legenda;
        const char* nomeLegenda;
        const char* texto;
        ui::Label* M::*valor;
        const char* nomeValor;
        // Marks a value that may need two lines. Such an entry takes three lines of the card, one
        // for the caption and two for the value; the others take one.
        bool nome = false;   // up to 25 letters: two lines of the column's width under the caption
    };
    // The caption of the last entry is left empty on purpose: BotCmd_Click reads the empty text as
    // a sign that the crew has not been counted yet. Giving it a text here would skip that count.
    const Linha linhas[] = {
        {&M::LabelNomeText, "LabelNomeText", "Nome", &M::LabelNome, "LabelNome", true},
        {&M::LabelIdadeText, "LabelIdadeText", "Idade", &M::LabelIdade, "LabelIdade"},
        {&M::LabelNaveText, "LabelNaveText", "Nave", &M::LabelNave, "LabelNave", true},
        {&M::LabelCompanhiaText, "LabelCompanhiaText", "Companhia", &M::LabelCompanhia, "LabelCompanhia", true},
        {&M::LabelExpText, "LabelExpText", "Experiência", &M::LabelExp, "LabelExp"},
        {&M::LabelCulturaText, "LabelCulturaText", "Conhecimentos", &M::LabelCultura, "LabelCultura"},
        {&M::LabelVerbaText, "LabelVerbaText", "Fundos", &M::LabelVerba, "LabelVerba"},
        {&M::LabelTripText, "LabelTripText", "", &M::LabelTotTripulantes, "LabelTotTripulantes"},
    };
    // The column is 2430 twips wide below the office's buttons; a line of the card is 195 high.
    constexpr double kEsquerda = 9375, kLargura = 2430, kValores = 10575, kLinha = 195;
    make(LabelFichaText, "LabelFichaText")->Move(kEsquerda, 5610, kLargura, 240);
    LabelFichaText->setCaption("Ficha do Comandante");
    LabelFichaText->setFontSpec("Arial", 9, true);
    LabelFichaText->setForeColor(bgr(0xFFFFC0));
    LabelFichaText->setAlignment(ui::vbCenter);
    LabelFichaText->setVisible(false);
    // y runs down the card. Three entries of 585 and five of 195 add up to 2730, so the card ends
    // at 8580, inside the window height of 8670. One more two-line entry would not fit.
    double y = 5850;
    for (const Linha& l : linhas) {
        ui::Label* a = make(this->*l.legenda, l.nomeLegenda);
        a->Move(kEsquerda, y, l.nome ? kLargura : kValores - kEsquerda, kLinha);
        a->setCaption(QString::fromUtf8(l.texto));
        a->setFontSpec("Arial", 8.25);
        a->setForeColor(bgr(0xC0E0FF));
        a->setVisible(false);
        // Comparing the pointers to member picks out the funds entry, the one that gets a euro
        // sign in front and a value moved 150 twips to the right to make room.
        const bool euro = l.valor == &M::LabelVerba;
        ui::Label* b = make(this->*l.valor, l.nomeValor);
        if (l.nome) {
            b->Move(kEsquerda + 120, y + kLinha, kLargura - 120, 2 * kLinha);
            b->breakLongWords = true;
            // Adds the two value lines; the caption's own line is added at the end of the loop for
            // both kinds of entry.
            y += 2 * kLinha;
        } else {
            const double x = euro ? kValores + 150 : kValores;
            b->Move(x, y, kEsquerda + kLargura - x, kLinha);
        }
        b->setFontSpec("Arial", 8.25, true);
        b->setForeColor(bgr(0xFFFFFF));
        b->setVisible(false);
        if (euro) {
            make(LabelEuro1, "LabelEuro1")->Move(kValores, y, 150, kLinha);
            LabelEuro1->setCaption("€");
            LabelEuro1->setFontSpec("Arial", 8.25, true);
            LabelEuro1->setForeColor(bgr(0xFFFFFF));
            LabelEuro1->setVisible(false);
        }
        y += kLinha;
    }
}

void ConstrucaoORX::buildResupply() {
    make(SSPanelReabastece, "SSPanelReabastece")->Move(2760, 1080, 6255, 4260);
    SSPanelReabastece->setBackColor(bgr(0x303030));
    SSPanelReabastece->setBevels(2, 1, 2, 3);
    SSPanelReabastece->setVisible(false);
    QWidget* p = SSPanelReabastece;
    make(LabelOrxStocks, "LabelOrxStocks", p)->Move(120, 120, 6000, 300);
    LabelOrxStocks->setCaption("Stocks na ORX");
    LabelOrxStocks->setAlignment(ui::vbCenter);
    LabelOrxStocks->setFontSpec("MS Sans Serif", 9.75, true);
    LabelOrxStocks->setForeColor(bgr(0xC0FFC0));
    make(LabelMsgEntradaReabastece, "LabelMsgEntradaReabastece", p)->Move(120, 480, 6000, 780);
    LabelMsgEntradaReabastece->setCaption(
        " Reabastecimento de provisões Valores de acesso:   Oxigénio  € 200.000;  Agua  € 150.000;  Alimentos  €  "
        "175.000. Ao pagar um dos valores estipulados terá acesso ao Stock existente no item seleccionado. ");
    LabelMsgEntradaReabastece->setForeColor(bgr(0xFFFFFF));
    for (int i = 0; i < 3; ++i) {
        const Recurso& r = recursos()[size_t(i)];
        // The rows stand at 1440, 2040 and 2640, and the message line below them at 3300.
        const double y = 1440 + i * 600;
        ui::Label* legenda = make(this->*r.legenda, r.nomeLegenda, p);
        legenda->Move(120, y + 30, 2040, 255);
        legenda->setCaption(QString::fromUtf8(r.textoLegenda));
        legenda->setForeColor(bgr(0xFFFFC0));
        ui::Label* disp = make(this->*r.disp, r.nomeDisp, p);
        disp->Move(2220, y + 30, 720, 255);
        disp->setForeColor(bgr(0xC0FFFF));
        disp->setFontSpec("Arial", 9, true);
        ui::SSCommand* desc = make(this->*r.descarga, r.nomeDescarga, p);
        desc->Move(3060, y, 990, 300);
        desc->setPicture(face(r.nomeDescarga));
        desc->Click = [this, i] { BotDesc_Click(i); };
        ui::Label* qt = make(this->*r.quantidade, r.nomeQuantidade, p);
        qt->Move(4170, y + 30, 690, 255);
        qt->setCaption("0");
        qt->setAlignment(ui::vbCenter);
        qt->setForeColor(bgr(0xC0E0FF));
        ui::SSCommand* conf = make(this->*r.confirma, r.nomeConfirma, p);
        conf->Move(5010, y, 990, 300);
        conf->setPicture(face(r.nomeConfirma));
        // Shown by BotDesc_Click as soon as an amount is chosen, and hidden again when the choice
        // is refused or the transfer is done.
        conf->setVisible(false);
        conf->Click = [this, i] { BotConf_Click(i); };
    }
    make(LabelStkORXMsg, "LabelStkORXMsg", p)->Move(120, 3300, 4800, 300);
    LabelStkORXMsg->setForeColor(bgr(0x0000FF));
    LabelStkORXMsg->setFontSpec("MS Sans Serif", 8.25, true);
    make(BotFechaReabastece, "BotFechaReabastece", p)->Move(5130, 3780, 990, 300);
    BotFechaReabastece->setPicture(face("BotFechaReabastece"));
    BotFechaReabastece->Click = [this] { BotFechaReabastece_Click(); };
}

void ConstrucaoORX::Form_Load() {
    if (window()) window()->setWindowIcon(QIcon(face("Icone")));
    // Choices start empty with each load, so an amount or name picked on an earlier visit cannot
    // be confirmed by accident.
    QtTransferencia = 0;
    QtReabastecimento = {0, 0, 0};
    NomeSeleccionado.clear();
    FaseAnimaDoca = 0;

    // The views are opened before anything is bound to them. Each stands for one table, and its
    // current row is shared by the methods that use it, so a method that seeks or counts also
    // moves the row for the others.
    DataConstroiORX.open(*this, "ModulosORX");
    DataStkMinNav.open(*this, "NaveStocks");
    DataCompNave.open(*this, "Nave");
    DataDisponiveis.open(*this, "Disponiveis");
    DataContratados.open(*this, "Contratados");
    DataReabastece.open(*this, "StocksORX");
    DataComando.open(*this, "Comandante");

    // From here on these controls show the current row of their view, which is why the handlers
    // mostly seek and leave the labels alone. LabelDispMnav is not bound: the ship's minerals come
    // from the live game variable.
    DataConstroiORX.bind(LabelDispNomeMod, "Nome");
    DataConstroiORX.bind(LabelEmConstrucao, "ModMsg");
    DataConstroiORX.bind(LabelDispPartMod, "PartesReq");
    DataConstroiORX.bind(LabelDispPartEx, "PartesStk");
    DataConstroiORX.bind(LabelDispMinTot, "QtMinTot");
    DataConstroiORX.bind(LabelDispMinStk, "QtMinStk");
    DataConstroiORX.bind(ImageDispFoto, "FotoMods");
    DataConstroiORX.bind(TextDispDescreve, "DescreveMods");
    // The component picture follows the row found by BotCompra_Click, not the item under the
    // pointer.
    DataCompNave.bind(ImgDispMN, "Imagem");
    DataDisponiveis.bind(LabelProfissao, "Profissao");
    DataDisponiveis.bind(LabelDisponivel, "StatusA");
    DataDisponiveis.bind(LabelValor, "Valor");
    DataDisponiveis.bind(ApresentArea, "Area");
    DataDisponiveis.bind(LabelMostraSaude, "Saude");
    DataDisponiveis.bind(LabelMostraStress, "Stress");
    DataDisponiveis.bind(LabelMostraFadiga, "Fadiga");
    DataDisponiveis.bind(ImageFoto, "Foto");
    // Each display label is tied to the column named in the same table entry, so label and column
    // cannot drift apart.
    for (const Recurso& r : recursos()) DataReabastece.bind(this->*r.disp, r.campoORX);
    DataComando.bind(LabelNome, "Nome");
    DataComando.bind(LabelIdade, "Idade");
    DataComando.bind(LabelNave, "NomeNave");
    DataComando.bind(LabelCompanhia, "Companhia");
    DataComando.bind(LabelExp, "Experiencia");
    DataComando.bind(LabelCultura, "Conhecimentos");
    DataComando.bind(LabelVerba, "Verba");

    // Refreshed once the bindings are in place, so that the commander's card has its values before
    // BotCmd_Click shows it.
    DataComando.Refresh();
}

// ---------------------------------------------------------------- dock view, thumbnails, exits

void ConstrucaoORX::EfeitoMovORX() {
    // The 19 phases use two runs of picture numbers. Phases 0 to 12 give 1044 to 1056, phases 13
    // to 17 give 1161 to 1165, and phase 18 gives 1166.
    const int id = FaseAnimaDoca <= 12 ? 1044 + FaseAnimaDoca : FaseAnimaDoca <= 17 ? 1148 + FaseAnimaDoca : 1166;
    ImgMovORX->setPicture(media::picture(id));
    // After phase 18 the cycle starts again at 0.
    FaseAnimaDoca = FaseAnimaDoca >= 18 ? 0 : int16_t(FaseAnimaDoca + 1);
}

void ConstrucaoORX::Miniatura_Click(int n) {
    (this->*modulo(n).marcador)->setCaption(QString::number(n));
    // Module 4 is the one thumbnail with a second effect: it opens the resupply panel.
    if (n == 4) ImageDocaRecicla_Click();
}

void ConstrucaoORX::Miniatura_MouseMove(int n) {
    // Shows the help text and gives a border to marker n alone. All the markers are visited,
    // because the pointer may pass straight from one thumbnail to another without touching the
    // background.
    LabelDocaInfo->setCaption(QString::fromUtf8(modulo(n).ajudaMiniatura));
    for (int k = 1; k <= 11; ++k) {
        ui::Label* l = this->*modulo(k).marcador;
        l->BorderStyle = k == n ? 1 : 0;
        // BorderStyle is a plain field, so assigning it draws nothing; update asks for the
        // repaint.
        l->update();
    }
}

void ConstrucaoORX::Marcador_MouseMove(int n) { LabelDocaInfo->setCaption(QString::fromUtf8(modulo(n).ajudaMarcador)); }

void ConstrucaoORX::ImageConstrucao_MouseMove() {
    // The counterpart of Miniatura_MouseMove: once the pointer is back on the background, no
    // marker keeps its border.
    for (int k = 1; k <= 11; ++k) {
        ui::Label* l = this->*modulo(k).marcador;
        l->BorderStyle = 0;
        l->update();
    }
}

void ConstrucaoORX::leave(const QString& target, std::initializer_list<int> sounds) {
    // The target is looked up before anything else happens. When it does not exist the method
    // returns at once, without sound and with this window still open, so the player is not left
    // without a window.
    ui::Form* f = ctx().forms().find(target);
    if (!f) return;
    for (int s : sounds) media::playSound(ctx(), s);
    InactivaDispValores();
    InactivaDispCmd();
    // The target becomes visible before this window hides, so there is always one on the screen. f
    // is a local pointer, so it can still be used after Unload.
    f->setVisible(true);
    Hide();
    Unload();
    f->Show();
}

void ConstrucaoORX::SaiDocaORX_Click() { leave(screens::PonteComando, {25}); }
void ConstrucaoORX::BotaoRepara_Click() { leave(screens::ReparaNave, {25, 113}); }
void ConstrucaoORX::BotaoEquipa_Click() { leave(screens::GereTripulantes, {25, 114}); }

void ConstrucaoORX::BotDispDados_Click() {
    // Opens on top and leaves this window loaded, unlike the exits that go through leave.
    ui::Form* f = ctx().forms().find(screens::DispDadosGerais);
    if (!f) return;
    media::playSound(ctx(), 25);
    f->Show();
}

// ---------------------------------------------------------------- construction

void ConstrucaoORX::LabelModulos_Click() {
    // Lifts the cover from the list and takes away the dock view, then brings the thumbnails, list
    // entries and buy buttons up to date. LabelContracta_Click puts the cover and the dock view
    // back.
    ImgFundoModORX->setVisible(false);
    PainelMovOrx->setVisible(false);
    DispMConstruidos();
    LabelEmConstrucao->setVisible(true);
}

void ConstrucaoORX::showBuilt(int n) {
    const Modulo& m = modulo(n);
    (this->*m.miniatura)->setVisible(true);
    // 0 means that the module opens nothing further on the list; modulo(0) would throw, hence the
    // test.
    if (m.abreNaLista) (this->*modulo(m.abreNaLista).lista)->setVisible(true);
    // showBuilt only turns things on, so calling it again for the same module is harmless.
    // DispMConstruidos relies on this, as it runs each time the list or the shipyard is opened.
    for (int row : m.abreCompras) (this->*itens().at(size_t(row - 1)).botao)->setVisible(true);
}

void ConstrucaoORX::DispMConstruidos() {
    DataConstroiORX.Index("IndMods");
    for (int n = 1; n <= 11; ++n) {
        // Goes through the modules by key, not in stored order, and skips one that has no row. The
        // view is left wherever the last seek put it, so later code has to seek its own row.
        DataConstroiORX.Seek("=", QString::fromUtf8(modulo(n).chave));
        if (DataConstroiORX.NoMatch()) continue;
        QtMinStkLido = DataConstroiORX.getNumber("QtMinStk");
        QtMinTotLido = DataConstroiORX.getNumber("QtMinTot");
        // Delivered minerals alone decide: with 500 required, 499 leaves the module unfinished and
        // 500 or more counts as built. The Estado column is written on completion but not read
        // here.
        if (QtMinStkLido >= QtMinTotLido) showBuilt(n);
    }
}

bool ConstrucaoORX::findStock(const char* key) {
    // On success the view stays on the row found, and writeReserve depends on that when it calls
    // Edit straight afterwards.
    DataStkMinNav.Index("IndStock");
    DataStkMinNav.Seek("=", QString::fromUtf8(key));
    return !DataStkMinNav.NoMatch();
}

// The reserve's stock row takes the new value; the live variable follows only once the
// writing it belongs to is stored.
bool ConstrucaoORX::writeReserve(state::Reserve r, double value) {
    // The steps are chained with &&, so the first failure stops the rest and the result is false.
    // It opens no transaction of its own: callers run it inside theirs and call setReserve after
    // the commit, or the game would hold a reserve that was never stored.
    return findStock(state::stockKey(r)) && DataStkMinNav.Edit() &&
           DataStkMinNav.set("Stock", state::GameVariables::asReserve(r, value)) && DataStkMinNav.Update();
}

// A write that could not be stored changed nothing: the views show the rows as they are.
void ConstrucaoORX::notSaved() {
    // DataDisponiveis is missing from this list because CopiaGravaDisponiveis, the one method that
    // writes to it, cancels and repositions it itself. A method that starts writing through
    // another view has to add it here.
    for (data::View* v : {&DataConstroiORX, &DataComando, &DataCompNave, &DataContratados, &DataReabastece,
                          &DataStkMinNav}) {
        v->CancelUpdate();
        v->Refresh();
    }
    // Shown last, so the views are already back on stored values while the message waits for an
    // answer.
    ctx().MsgBox("Arquivo Corompido.", ui::vbInformation, "Reinstalar o Jogo");
}

void ConstrucaoORX::ListaModulo_Click(int n) {
    media::playSound(ctx(), 2);
    // The two lookups are independent: the module is still sought when the stock row is missing,
    // and one message at the end covers either failure.
    bool falhou = false;
    DataStkMinNav.Refresh();
    DataConstroiORX.Refresh();
    if (findStock("BMinerais")) {
        // The stock row is only checked for existence. The amount shown comes from the live
        // variable.
        StockMineraisNave = state::toInt16(ctx().vars.NivelMinerais);
        LabelDispMnav->setCaption(QString::number(StockMineraisNave));
    } else {
        falhou = true;
    }
    // The seek also fills the construction panel through its bindings, so the panel shows the
    // module that was clicked.
    DataConstroiORX.Index("IndMods");
    DataConstroiORX.Seek("=", QString::fromUtf8(modulo(n).chave));
    if (DataConstroiORX.NoMatch()) {
        falhou = true;
    } else {
        QtMinStkLido = DataConstroiORX.getNumber("QtMinStk");
        QtMinTotLido = DataConstroiORX.getNumber("QtMinTot");
        if (QtMinStkLido >= QtMinTotLido) {
            // Set after the seek, because the label is also bound to ModMsg and the row change can
            // write its own text there.
            LabelEmConstrucao->setCaption("Construido");
            showBuilt(n);
        } else {
            // The panel opens for unfinished modules. A click on a finished one just unlocks what
            // depends on it.
            SSPanelConstroiMod->setVisible(true);
            LabelEmConstrucao->setCaption(n == 5 ? "Semi Construido" : "Não Construido");
        }
    }
    if (falhou)
        ctx().MsgBox("A sua Nave não possui Stocks para a construção.", ui::vbInformation, "Informação da ORX");
}

void ConstrucaoORX::ListaModulo_MouseMove(int n) {
    // The entry under the pointer gets the highlight colour and all the others go back to white,
    // so no separate handler is needed for leaving an entry.
    for (int k = 1; k <= 11; ++k) (this->*modulo(k).lista)->setForeColor(bgr(k == n ? 0x80FFFF : 0xFFFFFF));
    LabelDocaInfo->setCaption(QString::fromUtf8(modulo(n).ajudaLista));
}

void ConstrucaoORX::Descarga() {
    QtTransferencia = hsbRed->Value();
    // the minerals are compared as they are now, not as they were at the last look
    StockMineraisNave = state::toInt16(ctx().vars.NivelMinerais);
    LabelDispMnav->setCaption(QString::number(StockMineraisNave));
    if (QtTransferencia <= StockMineraisNave) {
        // Kept for the chosen amount: with 120 aboard and 45 chosen, 75 would remain.
        // BotConfirma_Click works the figure out again from the live reserve before it writes
        // anything.
        RestoMineraisNave = StockMineraisNave - QtTransferencia;
        LabelTranferMin->setCaption(QString::number(QtTransferencia));
        BotConfirma->setVisible(true);
        LabelMensagens->setCaption(QString());
    } else {
        QtTransferencia = 0;
        // Resetting the slider can bring Descarga back through Change, and with an amount of 0
        // that run shows the button and clears the message. The two lines below therefore have to
        // come after it.
        hsbRed->setValue(0);
        BotConfirma->setVisible(false);
        LabelMensagens->setCaption(kSemStockNave);
    }
}

void ConstrucaoORX::BotConfirma_Click() {
    media::playSound(ctx(), 27);
    // Without a current module row there is nothing to deliver to, so the click has no further
    // effect.
    if (!DataConstroiORX.hasRow()) return;
    const double minerais = ctx().vars.NivelMinerais;
    if (QtTransferencia > minerais) {
        // the reserve fell since the amount was chosen
        QtTransferencia = 0;
        // Same order as in Descarga: slider first, then button and message, or the refusal could
        // be wiped at once.
        hsbRed->setValue(0);
        BotConfirma->setVisible(false);
        LabelMensagens->setCaption(kSemStockNave);
        return;
    }
    const double stk = DataConstroiORX.getNumber("QtMinStk");
    const double tot = DataConstroiORX.getNumber("QtMinTot");
    const QString premioAtr = DataConstroiORX.getText("PremioAtr");
    // the delivered count is a 16-bit column: what would pass its top stays aboard
    const double cabe = std::max(0.0, double(data::maxOf(data::Kind::Int16)) - stk);
    // If 32760 are already delivered, cabe is 7; choosing 30 then delivers 7 and leaves the other
    // 23 aboard. resto is worked out from aceite, not from the slider, so nothing is lost.
    const double aceite = std::min(QtTransferencia, cabe);
    const double novoStk = stk + aceite;
    const double resto = minerais - aceite;
    // PremioAtr lets the prize be paid once. With 450 delivered, 500 required and 60 chosen, the
    // total becomes 510 and the module is completed; the flag then turns to S, so later deliveries
    // raise the count without another prize.
    const bool completa = premioAtr == QLatin1String("N") && novoStk >= tot;
    bool ok = false;
    {
        // Module, ship stock and commander are stored together or not at all. Otherwise minerals
        // could leave the ship without reaching the module, or the prize could be marked as paid
        // but missing from the funds.
        data::Transaction tx(*ctx().db);
        ok = tx.ok() && DataConstroiORX.Edit() && DataConstroiORX.set("QtMinStk", novoStk);
        if (completa)
            ok = ok && DataConstroiORX.set("Estado", "ON") && DataConstroiORX.set("PartesStk", 1) &&
                 DataConstroiORX.set("PremioAtr", "S");
        ok = ok && DataConstroiORX.Update() && writeReserve(state::Reserve::Minerais, resto);
        if (ok && completa) {
            // The funds are read again inside the transaction, so the prize is added to the stored
            // amount and not to what the card happened to show.
            ok = DataComando.Refresh() && DataComando.hasRow();
            const int64_t verba = DataComando.getInt("Verba");
            const int64_t exp = DataComando.getInt("Experiencia");
            ok = ok && DataComando.Edit() &&
                 DataComando.set("Verba", qlonglong(verba + int64_t(DataConstroiORX.getNumber("PremioVal")))) &&
                 DataComando.set("Experiencia", qlonglong(exp + 250)) && DataComando.Update();
        }
        ok = ok && tx.commit();
    }
    // Checked after the block, when tx is already closed, so the message box does not hold the
    // database while it waits.
    if (!ok) return notSaved();
    RestoMineraisNave = resto;
    // The live reserve changes only now that the stored one is certain.
    ctx().vars.setReserve(state::Reserve::Minerais, resto);
    mostra(DataConstroiORX);
    mostra(DataComando);
    hsbRed->setValue(0);
    QtTransferencia = 0;
    // Comes after the slider reset, since Descarga clears this label whenever it accepts an
    // amount.
    LabelMensagens->setCaption("Transferido...");
    if (completa) MensagemPremio();
}

void ConstrucaoORX::MensagemPremio() {
    // Reads the prize from the current module row, so it has to be called while DataConstroiORX
    // still stands on the module just finished.
    const qint64 premio = qint64(DataConstroiORX.getNumber("PremioVal"));
    ctx().MsgBox(QStringLiteral("Terminou a construção de mais um Modulo na ORX obtendo um prémio em Euros de: ") +
                     QString::number(premio) + QStringLiteral(" e ainda mais 250 pontos de experiência."),
                 ui::vbOKOnly | ui::vbInformation, "Novo Modulo");
}

void ConstrucaoORX::FechaIConstroiMod_Click() {
    media::playSound(ctx(), 27);
    SSPanelConstroiMod->setVisible(false);
}

// ---------------------------------------------------------------- shipyard

void ConstrucaoORX::BotaoCompra_Click() {
    media::playSound(ctx(), 25);
    PainelMovOrx->setVisible(false);
    // Brings the buy buttons up to date with the modules finished so far, before the panel is
    // shown.
    DispMConstruidos();
    media::playSound(ctx(), 115);
    // Funds and components are both read afresh, and without a commander row the shipyard does not
    // open, as there would be nothing to pay from.
    const bool ok = DataComando.Refresh() && DataCompNave.Refresh() && DataComando.hasRow();
    if (!ok) {
        ctx().MsgBox("Arquivo Corompido.", ui::vbInformation, "Reinstalar o Jogo");
        return;
    }
    // The construction panel lies in front of the shipyard, so it has to be closed first.
    SSPanelConstroiMod->setVisible(false);
    SSPanelCompra->setVisible(true);
}

void ConstrucaoORX::BotCompra_Click(int row) {
    const Item& it = itens().at(size_t(row - 1));
    media::playSound(ctx(), 27);
    DataComando.Refresh();
    const int64_t verba = DataComando.getInt("Verba");
    DataCompNave.Index("IndPesquisa");
    DataCompNave.Seek("=", QString::fromUtf8(it.chaveNave));
    if (DataCompNave.NoMatch()) return;
    const int64_t unidades = DataCompNave.getInt("QuantUnid");
    // A set counts as owned down to its last unit: with 3 of 10 PS left it cannot be bought again,
    // and with 0 it can. A single item counts as owned when its quantity is exactly 1.
    const bool existe = it.conjunto ? unidades > 0 : unidades == 1;
    QString msg;
    uint32_t cor;
    if (existe) {
        msg = QStringLiteral("Já existente");
        cor = 0xFFFFFF;
    } else if (verba >= it.preco) {
        bool ok = false;
        {
            // The component and the payment are committed together, so a failure halfway gives
            // neither a free item nor a charge for nothing.
            data::Transaction tx(*ctx().db);
            ok = tx.ok() && DataCompNave.Edit() && DataCompNave.set("QuantUnid", it.unidades) &&
                 DataCompNave.set("Estado", 100) && DataCompNave.Update() && DataComando.hasRow() &&
                 DataComando.Edit() && DataComando.set("Verba", qlonglong(verba - it.preco)) &&
                 DataComando.Update() && tx.commit();
        }
        if (!ok) return notSaved();
        mostra(DataComando);
        msg = QStringLiteral("Incorporado débito");
        cor = 0xE0E0E0;
    } else {
        msg = QStringLiteral("Verba Insuficiente");
        cor = 0x00FFFF;
    }
    ui::Label* l = this->*it.label;
    // The background now tells the outcome in place of the priority: white for owned, grey for
    // bought, yellow for lack of funds.
    l->setBackColor(bgr(cor));
    l->setCaption(msg + QString::fromUtf8(it.sufixo));
}

void ConstrucaoORX::BotFechaCompras_Click() {
    media::playSound(ctx(), 27);
    SSPanelCompra->setVisible(false);
}

// ---------------------------------------------------------------- personnel office

void ConstrucaoORX::ActualizaTotTripulantes() {
    // Stores the count in the game variables as well as on the card, so the hiring limit and the
    // display use the same number. It leaves the view on the first row, so a caller that needs a
    // certain crew member has to seek after this call, not before.
    ctx().vars.TotTripulantes = int16_t(DataContratados.RecordCount());
    LabelTotTripulantes->setCaption(QString::number(ctx().vars.TotTripulantes));
    DataContratados.MoveFirst();
}

void ConstrucaoORX::LabelContracta_Click() {
    // Opening the office puts the dock view and the cover of the module list back and closes the
    // shipyard, the reverse of what the other two sections do.
    PainelMovOrx->setVisible(true);
    ImgFundoModORX->setVisible(true);
    SSPanelCompra->setVisible(false);
    DataComando.Refresh();
    DataDisponiveis.Refresh();
    DataContratados.Refresh();
    for (ui::Label* l : {LabelTextSaude, LabelTextStress, LabelTextFadiga, LabelMostraSaude, LabelMostraStress,
                         LabelMostraFadiga, ApresentArea})
        l->setVisible(true);
    ActualizaTotTripulantes();
    // Runs before the list of candidates is filled, so a place freed by a hand-over is already
    // free when the player chooses whom to hire.
    EntregaCorpoORX();
    // the bodies just handed over no longer take a place aboard
    ActualizaTotTripulantes();
    LabelTripText->setCaption("Tripulantes:");
    if (DataDisponiveis.RecordCount() > 0) {
        ListNomes->setVisible(true);
        LabelEuro2->setVisible(true);
        ListNomes->Clear();
        DataDisponiveis.Refresh();
        // The names are added in the order of the view. The loop ends past the last row, so
        // MoveFirst is needed afterwards to give the bound labels a row again.
        for (DataDisponiveis.MoveFirst(); !DataDisponiveis.Eof(); DataDisponiveis.MoveNext())
            ListNomes->AddItem(DataDisponiveis.getText("Nome"));
        DataDisponiveis.MoveFirst();
    } else {
        ctx().MsgBox("Não existe Tripulação disponivel  !", ui::vbExclamation, "Não é possivel Contractar");
    }
    for (ui::Label* l : {LabelProfissao, LabelValor, LabelDisponivel}) l->setVisible(true);
}

void ConstrucaoORX::EntregaCorpoORX() {
    DataComando.Refresh();
    // The commander can be among the crew rows and is skipped by name, so his body is never
    // offered for hand-over.
    const QString comandante = DataComando.getText("Nome");
    // the dead are listed first, so that the hand-overs cannot disturb the walk
    QStringList mortos;
    DataContratados.Refresh();
    for (DataContratados.MoveFirst(); !DataContratados.Eof(); DataContratados.MoveNext())
        if (DataContratados.getInt("Saude") <= 0 && DataContratados.getText("Nome") != comandante)
            mortos << DataContratados.getText("Nome");
    for (const QString& nome : mortos) {
        media::playSound(ctx(), 27);
        // The second button, No, is the default, so a hasty Enter keeps the body aboard and costs
        // nothing.
        const int resposta = ctx().MsgBox(
            "Ser-lhe-a descontado: 25.000€ para comparticipação das despesas do funeral. Quer entregar o Corpo ?",
            ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2, "Entrega de Corpo a ORX");
        if (resposta == ui::vbYes) {
            DataContratados.Index("IndContratado");
            // Sought by name each time, because deleting a row or counting the crew moves the
            // view.
            DataContratados.Seek("=", nome);
            if (DataContratados.NoMatch()) {
                media::playSound(ctx(), 108);
                ctx().MsgBox("Entrega inválida", ui::vbExclamation, "Não existem mais corpos !");
                continue;
            }
            bool ok = false;
            {
                data::Transaction tx(*ctx().db);
                // Removing the body and charging for it belong together. With funds of 100000 and
                // 300 points of experience, a hand-over leaves 75000 and 290.
                ok = tx.ok() && DataContratados.Delete() && DataComando.Refresh() && DataComando.hasRow();
                const int64_t exp = DataComando.getInt("Experiencia");
                const int64_t verba = DataComando.getInt("Verba");
                ok = ok && DataComando.Edit() && DataComando.set("Experiencia", qlonglong(exp - 10)) &&
                     DataComando.set("Verba", qlonglong(verba - 25000)) && DataComando.Update() && tx.commit();
            }
            // the body stays aboard, and no other is handed over in this visit
            if (!ok) return notSaved();
            mostra(DataComando);
        } else {
            media::playSound(ctx(), 1181);
            ctx().MsgBox("O corpo permanece na Nave! ", ui::vbInformation, "Operação anulada !");
        }
    }
    // Refreshed after the loop so that the count made by the caller no longer includes the rows
    // deleted.
    DataContratados.Refresh();
    DataContratados.MoveFirst();
}

void ConstrucaoORX::ListNomes_Click() {
    // The name is kept in a member because CopiaGravaDisponiveis seeks it again when the contract
    // button is pressed. The seek here is for display: it moves the bound labels and the
    // photograph to the candidate.
    NomeSeleccionado = ListNomes->Text();
    DataDisponiveis.Index("IndNomDisp");
    DataDisponiveis.Seek("=", NomeSeleccionado);
    LabelTripLotada->setCaption(" ");
    BotaoContracto->setEnabled(true);
    ImageFoto->setVisible(true);
}

void ConstrucaoORX::BotaoContracto_Click() {
    media::playSound(ctx(), 27);
    CopiaGravaDisponiveis();
    // Done whether the hiring succeeded or was refused, so the player has to pick a name again
    // before the next attempt.
    BotaoContracto->setEnabled(false);
    ImageFoto->setVisible(false);
}

void ConstrucaoORX::CopiaGravaDisponiveis() {
    DataComando.Refresh();
    const int64_t verba = DataComando.getInt("Verba");
    DataDisponiveis.Index("IndNomDisp");
    DataDisponiveis.Seek("=", NomeSeleccionado);
    if (DataDisponiveis.NoMatch()) {
        ctx().MsgBox("Info. ORX:", ui::vbOKOnly, "Este profissional ainda não possui os requesitos exigidos pela ORX.");
        return;
    }
    // The candidate is copied into locals first. The row is edited and the views move during the
    // write, so the crew row is filled from these values and not from the view.
    const int64_t valor = DataDisponiveis.getInt("Valor");
    const QString nome = DataDisponiveis.getText("Nome");
    const QString profissao = DataDisponiveis.getText("Profissao");
    const QString statusA = DataDisponiveis.getText("StatusA");
    const int64_t saude = DataDisponiveis.getInt("Saude");
    const int64_t stress = DataDisponiveis.getInt("Stress");
    const int64_t fadiga = DataDisponiveis.getInt("Fadiga");
    const QByteArray foto = DataDisponiveis.getPicture("Foto");

    // the crew is counted as it is now, whatever happened since the office opened
    ActualizaTotTripulantes();
    // Shows the reason in the office and plays the matching sound. It returns nothing, which lets
    // each check below leave the method in a single return statement.
    auto recusa = [this](int sound, const char* texto) {
        LabelTripLotada->setVisible(true);
        media::playSound(ctx(), sound);
        LabelTripLotada->setCaption(texto);
    };
    // The checks run from general to particular: places aboard, funds, then the candidate. The
    // first one that fails gives the only message.
    if (ctx().vars.TotTripulantes >= LimiteTripulacao) return recusa(117, "Tripulação Lotada");
    if (verba <= 0) return recusa(118, "Verba Esgotada");
    if (statusA != QLatin1String("Disponivel")) return recusa(119, "Indisponivel");
    DataContratados.Index("IndContratado");
    DataContratados.Seek("=", nome);
    // Remembered before MoveFirst, since moving the view may change what NoMatch reports.
    const bool jaABordo = !DataContratados.NoMatch();
    DataContratados.MoveFirst();
    if (jaABordo) {
        ctx().MsgBox(kJaABordo, ui::vbInformation, "Informação do CPU de Bordo");
        return;
    }

    static const int qi[] = {55, 62, 50, 68, 65, 74, 78};
    const int r = ctx().draw(7, 1);
    bool ok = true;
    {
        data::Transaction tx(*ctx().db);
        ok = tx.ok();
        ok = ok && DataDisponiveis.Edit() && DataDisponiveis.set("StatusA", "Contratado") &&
             DataDisponiveis.set("Area", "a Bordo") && DataDisponiveis.Update();
        ok = ok && DataContratados.AddNew() && DataContratados.set("Nome", nome) &&
             DataContratados.set("Profissao", profissao) && DataContratados.set("Valor", qlonglong(valor)) &&
             DataContratados.set("Saude", qlonglong(saude)) && DataContratados.set("Stress", qlonglong(stress)) &&
             DataContratados.set("Fadiga", qlonglong(fadiga)) && DataContratados.set("Foto", foto) &&
             DataContratados.set("StatusA", "Contratado") && DataContratados.set("StatusB", "Inactivo") &&
             DataContratados.set("QI", qi[std::clamp(r, 1, 7) - 1]) && DataContratados.set("Area", "A Bordo") &&
             DataContratados.Update();
        // The fee is taken from the funds read at the start of the method, in the same transaction
        // as the two crew tables, so nobody comes aboard unpaid or is paid for without coming
        // aboard.
        ok = ok && DataComando.Edit() && DataComando.set("Verba", qlonglong(verba - valor)) && DataComando.Update();
        if (ok) ok = tx.commit();
        if (!ok) {
            // Drops edits left half done while the transaction is still open. For DataDisponiveis
            // this is the only place where it happens, as notSaved does not touch that view.
            DataDisponiveis.CancelUpdate();
            DataContratados.CancelUpdate();
            DataComando.CancelUpdate();
        }
    }
    if (!ok) {
        // a member already aboard was turned away before the write, so this is the file failing:
        // nothing was written and the candidate shows again as stored
        DataDisponiveis.Index("IndNomDisp");
        DataDisponiveis.Seek("=", NomeSeleccionado);
        return notSaved();
    }
    mostra(DataDisponiveis);
    mostra(DataComando);
    LabelTripLotada->setVisible(false);
    ActualizaTotTripulantes();
}

void ConstrucaoORX::InactivaDispValores() {
    for (ui::Label* l : {LabelTextSaude, LabelTextStress, LabelTextFadiga, LabelMostraSaude, LabelMostraStress,
                         LabelMostraFadiga, ApresentArea})
        if (l) l->setVisible(false);
}

// ---------------------------------------------------------------- resupply and the commander card

void ConstrucaoORX::ImageDocaRecicla_Click() {
    Label4Recicla->setCaption("4");
    // Refreshed before the panel appears, so the stocks shown are the stored ones.
    DataReabastece.Refresh();
    SSPanelReabastece->setVisible(true);
}

void ConstrucaoORX::BotDesc_Click(int i) {
    const Recurso& r = recursos()[size_t(i)];
    media::playSound(ctx(), 27);
    DataReabastece.Refresh();
    const int64_t stock = DataReabastece.getInt(r.campoORX);
    double& qt = QtReabastecimento[size_t(i)];
    // only what the station holds can be chosen
    if (qt + 5 <= stock) {
        qt += 5;
        (this->*r.quantidade)->setCaption(QString::number(qt));
        (this->*r.confirma)->setVisible(true);
    } else {
        qt = 0;
        (this->*r.confirma)->setVisible(false);
        LabelStkORXMsg->setCaption(kSemStockORX);
    }
}

void ConstrucaoORX::BotConf_Click(int i) {
    const Recurso& r = recursos()[size_t(i)];
    double& qt = QtReabastecimento[size_t(i)];
    DataReabastece.Refresh();
    const int64_t stock = DataReabastece.getInt(r.campoORX);
    // The confirm button can still be showing after the panel was closed, which sets the amounts
    // to 0. In that case it is hidden here and no fee is charged.
    if (qt <= 0) {
        (this->*r.confirma)->setVisible(false);
        return;
    }
    // Checked again against the stock just read, because it may have changed since the amount was
    // chosen.
    if (qt > stock) {
        qt = 0;
        (this->*r.confirma)->setVisible(false);
        LabelStkORXMsg->setCaption(kSemStockORX);
        return;
    }
    // Worked out once and used for both the stored row and the live variable, so the two end up
    // with the same value.
    const double reserva = ctx().vars.reserve(r.reserva) + qt;
    bool ok = false;
    {
        // With 12 units of oxygen at the station and 10 chosen, the ship gains 10, the station
        // keeps 2 and the funds drop by 200000. All three are stored together or none is.
        data::Transaction tx(*ctx().db);
        ok = tx.ok() && writeReserve(r.reserva, reserva) && DataReabastece.Edit() &&
             DataReabastece.set(r.campoORX, qlonglong(stock - int64_t(qt))) && DataReabastece.Update() &&
             DataComando.Refresh() && DataComando.hasRow();
        const int64_t verba = DataComando.getInt("Verba");
        ok = ok && DataComando.Edit() && DataComando.set("Verba", qlonglong(verba - r.taxa)) && DataComando.Update() &&
             tx.commit();
    }
    if (!ok) return notSaved();
    // As with the minerals, the live reserve waits for the commit, so a failed write leaves the
    // game as it was.
    ctx().vars.setReserve(r.reserva, reserva);
    mostra(DataReabastece);
    mostra(DataComando);
    LabelStkORXMsg->setCaption("Transferido...");
    // qt is a reference into QtReabastecimento, so this clears the stored choice, and a second
    // confirmation would need a new one.
    qt = 0;
    (this->*r.confirma)->setVisible(false);
}

void ConstrucaoORX::BotFechaReabastece_Click() {
    // A choice not confirmed is dropped on closing, so the next visit to the panel starts from 0.
    QtReabastecimento = {0, 0, 0};
    SSPanelReabastece->setVisible(false);
}

void ConstrucaoORX::BotCmd_Click() {
    // The funds may have changed through purchases, prizes or fees, so the row is read again
    // before the card is shown.
    DataComando.Refresh();
    // before the personnel office has been opened in this visit the crew line is filled here
    if (LabelTripText->Caption().isEmpty()) {
        LabelTripText->setCaption("Tripulantes:");
        ActualizaTotTripulantes();
    }
    LabelFichaText->setVisible(true);
    for (ui::Label* l : {LabelNomeText, LabelNome, LabelIdadeText, LabelIdade, LabelNaveText, LabelNave,
                         LabelCompanhiaText, LabelCompanhia, LabelExpText, LabelExp, LabelCulturaText, LabelCultura,
                         LabelVerbaText, LabelEuro1, LabelVerba, LabelTripText, LabelTotTripulantes})
        l->setVisible(true);
}

void ConstrucaoORX::InactivaDispCmd() {
    for (ui::Label* l : {LabelNomeText, LabelNome, LabelIdadeText, LabelIdade, LabelNaveText, LabelNave,
                         LabelCompanhiaText, LabelCompanhia, LabelExpText, LabelExp, LabelCulturaText, LabelCultura,
                         LabelVerbaText, LabelEuro1, LabelVerba, LabelTripText, LabelTotTripulantes})
        if (l) l->setVisible(false);
}
