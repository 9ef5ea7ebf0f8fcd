// The trading screen's window: its controls, its load, the exits, the platform animation,
// the module icons and the hover help.
#include "trade/BasesEspaciais.h"
#include "media/Pictures.h"
#include "media/Routines.h"

ORX_REGISTER_FORM(BasesEspaciais)

using ui::bgr;
using ui::rgb;

namespace {

constexpr int16_t SomClique = 8;

QPixmap face(const QString& control) { return media::namedPicture(QStringLiteral("BasesEspaciais/") + control); }

const QColor kTitleColour = rgb(192, 255, 192);
const QColor kCaptionColour = rgb(224, 224, 224);
const QColor kValueColour = rgb(255, 255, 128);
const QColor kMarketAtRest = rgb(192, 255, 192);
const QColor kMarketPointed = rgb(255, 192, 192);

// The six module icons, top to bottom: the caption of their hover, the installed count's
// field, the maximum, the module type handed to the installation window and where the
// help label goes.
struct ModuleIcon {
    ui::Image* BasesEspaciais::*icon;
    const char* name;
    const char* countField;
    int most;
    int16_t type;
    double helpTop;
};
constexpr ModuleIcon kModuleIcons[] = {
    {&BasesEspaciais::Geradores, "Geradores", "ModInst_G", 2, 3, 2730},
    {&BasesEspaciais::Escudos, "Escudos", "ModInst_E2", 4, 5, 3870},
    {&BasesEspaciais::Depositos, "Depositos", "ModInst_D", 15, 6, 4995},
    {&BasesEspaciais::Engenharia, "Engenharia", "ModInst_E", 1, 1, 6105},
    {&BasesEspaciais::Robotica, "Robotica", "ModInst_R", 10, 2, 7200},
    {&BasesEspaciais::Habitat, "Habitat", "ModInst_H", 20, 4, 8355},
};
constexpr double kIconSize = 960;

const ModuleIcon* moduleOf(const BasesEspaciais& f, const ui::Image* icon) {
    for (const ModuleIcon& m : kModuleIcons)
        if (f.*m.icon == icon) return &m;
    return nullptr;
}

}  // namespace

BasesEspaciais::BasesEspaciais(ui::GameContext& c) : Form(c, screens::BasesEspaciais) {}

ui::ListBox* BasesEspaciais::lista(int n) const {
    switch (n) {
    case 1: return ListArea1;
    case 2: return ListArea2;
    case 3: return ListArea3;
    case 4: return ListArea4;
    case 5: return ListArea5;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------- building the window

void BasesEspaciais::build() {
    setCaption(QStringLiteral("Plataformas Comerciais"));
    setBorderStyle(ui::bsFixedToolWindow);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setTwipsGeometry(90, 390, 11865, 8580);
    setBackColor(ui::colors::black());

    make(ImageBase, QStringLiteral("ImageBase"))->Move(0, 0, 11865, 8580);
    ImageBase->setStretch(true);
    ImageBase->MouseMove = [this](int, int, double, double) {
        clearHelp();
        LabelComercial->setForeColor(kMarketAtRest);
    };
    buildPlatformData();
    buildModuleIcons();
    buildHelp();
    buildLowerPanel();
    // the trade panel lies under the animation box until the first good is chosen
    buildTradePanel();
    make(picBase, QStringLiteral("picBase"))->Move(7200, 2820, 4545, 3780);
    picBase->setBorderStyle(0);
    picBase->setBackColor(ui::colors::black());
    make(PicTab, QStringLiteral("PicTab"), picBase)->Move(0, 0, 4545, 3780);
    PicTab->setBorderStyle(0);
    PicTab->setBackColor(ui::colors::black());
    PictureClip1.setPicture(face(QStringLiteral("PictureClip1")));
    PictureClip1.setCells(3, 3);
    buildButtons();

    make(PainelPcShips, QStringLiteral("PainelPcShips"))->Move(7200, 7290, 4545, 1200);
    PainelPcShips->setBackColor(ui::colors::black());
    PainelPcShips->setBevels(1, 0, 1, 2);
    PainelPcShips->setVisible(false);
    make(ImagePcShips, QStringLiteral("ImagePcShips"), PainelPcShips)->Move(60, 60, 4425, 1080);
    ImagePcShips->setStretch(true);
    ImagePcShips->setPicture(face(QStringLiteral("ImagePcShips")));

    makeTimer(TimerAnimaPC, QStringLiteral("TimerAnimaPC"), 850, true);
    TimerAnimaPC->onTimer = [this] { TimerAnimaPC_Timer(); };
}

void BasesEspaciais::buildPlatformData() {
    auto titulo = [this](ui::Label*& l, const char* nome, const QString& texto, double x, double w) {
        make(l, QString::fromLatin1(nome))->Move(x, 90, w, 240);
        l->setCaption(texto);
        l->setFontSpec(QStringLiteral("Arial"), 8.25, true);
        l->setForeColor(kTitleColour);
        return l;
    };
    struct Linha {
        ui::Label*& legenda;
        const char* nomeLegenda;
        const char* texto;
        ui::Label*& valor;
        const char* nomeValor;
        const char* ajuda;
    };
    auto linhas = [this](std::initializer_list<Linha> ls, double x, double wLegenda, double wValor, bool escondidos) {
        double y = 390;
        for (const Linha& l : ls) {
            make(l.legenda, QString::fromLatin1(l.nomeLegenda))->Move(x, y, wLegenda, 240);
            l.legenda->setCaption(QString::fromUtf8(l.texto));
            l.legenda->setForeColor(kCaptionColour);
            if (l.ajuda) help(l.legenda, TextLegenda3, QString::fromUtf8(l.ajuda));
            make(l.valor, QString::fromLatin1(l.nomeValor))->Move(x + wLegenda, y, wValor, 240);
            l.valor->setForeColor(kValueColour);
            l.valor->setFontSpec(QStringLiteral("Arial"), 8.25, true);
            l.valor->setVisible(!escondidos);
            y += 270;
        }
    };
    titulo(LabelDadosGerais, "LabelDadosGerais", QStringLiteral("Dados Gerais da P.C."), 1260, 2490);
    linhas({{LabelIntBase, "LabelIntBase", "Extructura da P.C.", DispIntBase, "DispIntBase",
             "Nivel de manutenção da plataforma."},
            {LabelActBase, "LabelActBase", "Actividade da P.C.", DispActBase, "DispActBase",
             "Nivel de actividade da plataforma."},
            {LabelDefBase, "LabelDefBase", "Defesa da P.C.", DispDefBase, "DispDefBase",
             "Niveis de Defesa da plataforma."},
            {LabelMoralBase, "LabelMoralBase", "Moral na P.C.", DispMoralBase, "DispMoralBase",
             "Moral existente na plataforma."}},
           1260, 1650, 810, false);
    titulo(LabelOperacionais, "LabelOperacionais", QStringLiteral("Operacionais activos"), 3930, 2700);
    linhas({{LabelRobotEng, "LabelRobotEng", "Engenheiros", DispEngenheiros, "DispEngenheiros",
             "Nº total de Engenheiros presentes na plataforma."},
            {LabelRobotCientista, "LabelRobotCientista", "Cientistas", DispCientistas, "DispCientistas",
             "Nº total de Cientistas presentes na plataforma."},
            {LabelRobotReparador, "LabelRobotReparador", "Reparadores", DispReparadores, "DispReparadores",
             "Nº total de Reparadores presentes na plataforma."},
            {LabelAstronautas, "LabelAstronautas", "Astronautas", DispAstronautas, "DispAstronautas",
             "Nº total de Astronautas presentes na plataforma."},
            {LabelNegociantes, "LabelNegociantes", "Nº deNegociantes na P.C.", DispNegociantes, "DispNegociantes",
             "Nº total de Negociantes presentes na plataforma."}},
           3930, 2190, 570, true);
    titulo(LabelBaseRecursos, "LabelBaseRecursos", QStringLiteral("Recursos básicos"), 6750, 1950);
    linhas({{LabelAgua, "LabelAgua", "Agua", DispAgua, "DispAgua", nullptr},
            {LabelOxigenio, "LabelOxigenio", "Oxigenio", DispOxigenio, "DispOxigenio", nullptr},
            {LabelAlimentos, "LabelAlimentos", "Alimentos", DispAlimentos, "DispAlimentos", nullptr},
            {LabelEnergia, "LabelEnergia", "Energia", DispEnergia, "DispEnergia", nullptr},
            {LabelMinerais, "LabelMinerais", "Minerais", DispMinerais, "DispMinerais", nullptr}},
           6750, 1230, 720, true);
    help(LabelDadosGerais, TextLegenda,
         QStringLiteral("A Base necessita manter determinados niveis de funcionamento para estar operacional"));
    help(LabelOperacionais, TextLegenda,
         QStringLiteral("A Base necessita de [10]Engenheiros [5]Reparadores [2]Cientistas para estar activa"));
    help(LabelBaseRecursos, TextLegenda2,
         QStringLiteral("Recursos basicos necessários ao funcionamento da plataforma [50u.] de cada um dos "
                        "elementos é o valor minimo requerido."));

    make(DispNomePC, QStringLiteral("DispNomePC"))->Move(8820, 150, 1560, 450);
    DispNomePC->setFontSpec(QStringLiteral("Arial"), 14.25, true);
    DispNomePC->setForeColor(ui::colors::white());
    DispNomePC->setVisible(false);
    make(DispBaseActiva, QStringLiteral("DispBaseActiva"))->Move(8820, 660, 1560, 240);
    DispBaseActiva->setCaption(QStringLiteral("Plataforma  Activa"));
    DispBaseActiva->setForeColor(kTitleColour);
    DispBaseActiva->setVisible(false);

    make(FotoGestor, QStringLiteral("FotoGestor"))->Move(10425, 420, 1290, 1290);
    FotoGestor->setStretch(true);
    FotoGestor->BorderStyle = 1;
    FotoGestor->setPicture(face(QStringLiteral("FotoGestor")));
    FotoGestor->MouseMove = [this](int, int, double, double) {
        clearHelp(TextLegenda4);
        TextLegenda4->setAlignment(ui::vbCenter);
        TextLegenda4->Move(10300, 135);
        TextLegenda4->setCaption(QStringLiteral("Gestor"));
    };
}

void BasesEspaciais::buildModuleIcons() {
    for (const ModuleIcon& m : kModuleIcons) {
        ui::Image* icon = make(this->*m.icon, QString::fromLatin1(m.name));
        icon->Move(120, m.helpTop - kIconSize - 40, kIconSize, kIconSize);
        icon->setStretch(true);
        icon->setPicture(face(QString::fromLatin1(m.name)));
        icon->Click = [this, icon] { moduleIconClick(icon); };
        icon->MouseMove = [this, icon](int, int, double, double) { moduleIconHover(icon); };
    }
}

void BasesEspaciais::buildHelp() {
    const struct { ui::Label*& l; const char* nome; double x, y, w, h; } legendas[] = {
        {TextLegenda, "TextLegenda", 1260, 1830, 8900, 240},
        {TextLegenda2, "TextLegenda2", 1260, 2070, 8900, 450},
        {TextLegenda3, "TextLegenda3", 1260, 2520, 8900, 240},
        {TextLegenda4, "TextLegenda4", 10300, 135, 1455, 240},
    };
    for (const auto& l : legendas) {
        make(l.l, QString::fromLatin1(l.nome))->Move(l.x, l.y, l.w, l.h);
        l.l->setForeColor(ui::colors::white());
        l.l->setBackStyle(ui::vbTransparent);
    }
    TextLegenda4->setFontSpec(QStringLiteral("Arial"), 7);
}

void BasesEspaciais::buildLowerPanel() {
    make(Pic2Base, QStringLiteral("Pic2Base"))->Move(1440, 2820, 5640, 5670);
    Pic2Base->setBorderStyle(0);
    Pic2Base->setBackColor(ui::colors::black());
    Pic2Base->setPicture(face(QStringLiteral("Pic2Base")));
    Pic2Base->MouseMove = [this](int, int, double, double) { LabelComercial->setForeColor(kMarketAtRest); };
    QWidget* p = Pic2Base;

    make(LabelComercial, QStringLiteral("LabelComercial"), p)->Move(120, 90, 5400, 270);
    LabelComercial->setCaption(QStringLiteral("Actvidades Comerciais"));
    LabelComercial->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    LabelComercial->setForeColor(kMarketAtRest);
    LabelComercial->Click = [this] { LabelComercial_Click(); };
    LabelComercial->MouseMove = [this](int, int, double, double) {
        LabelComercial->setForeColor(kMarketPointed);
        TextObs->setText(QStringLiteral("[Activar] Área Comercial na Estação"));
    };

    make(TextObs, QStringLiteral("TextObs"), p, true)->Move(120, 420, 5400, 540);
    TextObs->setLocked(true);
    TextObs->setColors(ui::colors::white(), ui::colors::black());
    TextObs->setFontSpec(QStringLiteral("Arial"), 8.25);

    make(SSTab1, QStringLiteral("SSTab1"), p, trade::kTabCount)->Move(120, 1050, 3900, 4500);
    SSTab1->TabHeight = 390;
    SSTab1->BackColor = rgb(8, 14, 28);
    SSTab1->ForeColor = ui::colors::white();
    SSTab1->MouseMove = [this](int, int, double, double) { TextObs->setText(QStringLiteral("[Zona Comercial]")); };
    const char* ajudas[] = {
        "[Zona Comercial] Operacionais na Estação",
        "[Zona Comercial] Recursos na Estação.",
        "[Zona Comercial] Elementos para efectuar o Suporte técnico a Estações ",
        "[Zona Comercial] Artigos de lazer.",
        "[Zona Comercial] Artigos diversos.",
    };
    ui::ListBox** listas[] = {&ListArea1, &ListArea2, &ListArea3, &ListArea4, &ListArea5};
    for (int t = 0; t < trade::kTabCount; ++t) {
        const QString caption = trade::tabCaption(t);
        SSTab1->setTabCaption(t, QString());
        SSTab1->setTabPicture(t, face(QStringLiteral("SSTab1/") + caption));
        QWidget* pagina = SSTab1->page(t);
        auto* titulo = makeLoose<ui::Label>(pagina);
        titulo->Move(120, 90, 3600, 270);
        titulo->setCaption(caption);
        titulo->setFontSpec(QStringLiteral("Arial"), 9.75, true);
        titulo->setForeColor(kValueColour);
        ui::ListBox* l = make(*listas[t], QStringLiteral("ListArea%1").arg(t + 1), pagina);
        l->Move(120, 420, 3600, 3570);
        l->setFontSpec(QStringLiteral("Arial"), 9, true);
        l->setColors(ui::colors::white(), ui::colors::black());
        for (int r = 0; r < trade::goodsInTab(t); ++r) l->AddItem(QString::fromUtf16(trade::goodAt(t, r).listText));
        const int n = t + 1;
        l->Click = [this, n] { ListArea_Click(n); };
        const QString ajuda = QString::fromUtf8(ajudas[t]);
        l->MouseMove = [this, ajuda](int, int, double, double) { TextObs->setText(ajuda); };
    }
    SSTab1->setTab(1);   // "Recursos" in front
    SSTab1->setVisible(false);

    make(ImageStocks, QStringLiteral("ImageStocks"), p)->Move(4290, 1650, 960, 960);
    ImageStocks->BorderStyle = 1;
    ImageStocks->setStretch(true);
    ImageStocks->setVisible(false);
}

void BasesEspaciais::buildTradePanel() {
    const struct {
        ui::Label*& legenda;
        const char* nomeLegenda;
        const char* texto;
        const char* ajuda;
        ui::Label*& valor;
        const char* nomeValor;
    } linhas[] = {
        {LabelStockDisp, "LabelStockDisp", "Stocks na Base", "Stocks existentes na Plataforma", StockDisp, "StockDisp"},
        {LabelStock2Disp, "LabelStock2Disp", "Totais na Nave",
         "Numero Total de Artigos na Nave / Capacidade de Transporte.", Stock2Disp, "Stock2Disp"},
        {LabelValCompra, "LabelValCompra", "Valor Venda",
         "Valor de Venda dos artigos da Plataforma Comercial. Preços indicados por unidade", DispValCompra,
         "DispValCompra"},
        {LabelValVenda, "LabelValVenda", "Valor Compra",
         "Valor de Compra dos artigos da Plataforma Comercial. Preços indicados por unidade", DispValVenda,
         "DispValVenda"},
    };
    double y = 2940;
    for (const auto& l : linhas) {
        make(l.legenda, QString::fromLatin1(l.nomeLegenda))->Move(7350, y, 2160, 255);
        l.legenda->setCaption(QString::fromUtf8(l.texto));
        l.legenda->setFontSpec(QStringLiteral("Arial"), 8.25, true);
        l.legenda->setForeColor(kTitleColour);
        const QString ajuda = QString::fromUtf8(l.ajuda);
        l.legenda->MouseMove = [this, ajuda](int, int, double, double) { TextObs->setText(ajuda); };
        make(l.valor, QString::fromLatin1(l.nomeValor))->Move(9570, y, 2100, 255);
        l.valor->setFontSpec(QStringLiteral("Arial"), 8.25, true);
        l.valor->setForeColor(kValueColour);
        l.valor->setAlignment(ui::vbRightJustify);
        y += 330;
    }
    make(Image2Stocks, QStringLiteral("Image2Stocks"))->Move(7350, 4380, 960, 960);
    Image2Stocks->BorderStyle = 1;
    Image2Stocks->setStretch(true);
    make(txtColor, QStringLiteral("txtColor"))->Move(8700, 4680, 1200, 360);
    txtColor->setBackColor(ui::colors::black());
    txtColor->BorderStyle = 1;
    make(LabelIncDec, QStringLiteral("LabelIncDec"))->Move(8700, 4710, 1200, 330);
    LabelIncDec->setAlignment(ui::vbCenter);
    LabelIncDec->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    LabelIncDec->setForeColor(ui::colors::white());
    LabelIncDec->setCaption(QStringLiteral("0"));
    make(hsbRed, QStringLiteral("hsbRed"))->Move(7350, 5700, 4245, 285);
    hsbRed->setRange(0, 255);
    hsbRed->setSteps(1, 30);
    hsbRed->Change = [this] { hsbRed_Change(); };
    hsbRed->Scroll = [this] { hsbRed_Change(); };
}

void BasesEspaciais::buildButtons() {
    const struct { ui::SSCommand*& b; const char* nome; double x, w; } botoes[] = {
        {Compra, "Compra", 7200, 1080}, {Vender, "Vender", 8370, 1080}, {VerStkNave, "VerStkNave", 9540, 660},
        {BotCmd, "BotCmd", 10290, 660}, {Sair, "Sair", 11040, 705},
    };
    for (const auto& b : botoes) {
        make(b.b, QString::fromLatin1(b.nome))->Move(b.x, 6720, b.w, 450);
        b.b->setPicture(face(QString::fromLatin1(b.nome)));
        b.b->BevelWidth = 1;
    }
    Compra->Click = [this] { Compra_Click(); };
    Vender->Click = [this] { Vender_Click(); };
    VerStkNave->Click = [this] { VerStkNave_Click(); };
    BotCmd->Click = [this] { BotCmd_Click(); };
    Sair->Click = [this] { Sair_Click(); };
    Compra->MouseMove = [this](int, int, double, double) {
        TextObs->setText(QStringLiteral("Compra de Artigos á Plataforma . Preços indicados por unidade"));
    };
    Vender->MouseMove = [this](int, int, double, double) {
        TextObs->setText(QStringLiteral("Venda de Artigos á Plataforma. Preços indicados por unidade."));
    };
    // screens not built yet leave their buttons inactive
    VerStkNave->setEnabled(ctx().forms().exists(screens::DispDadosGerais));
    BotCmd->setEnabled(ctx().forms().exists(screens::DispFichaCmd));
}

void BasesEspaciais::help(ui::Control* c, ui::Label* const& legenda, const QString& texto) {
    c->MouseMove = [this, &legenda, texto](int, int, double, double) {
        clearHelp(legenda);
        legenda->setCaption(texto);
    };
}

void BasesEspaciais::clearHelp(ui::Label* keep) {
    for (ui::Label* l : {TextLegenda, TextLegenda2, TextLegenda3, TextLegenda4})
        if (l != keep) l->setCaption(QString());
}

// ---------------------------------------------------------------- load

void BasesEspaciais::Form_Load() {
    auto& v = ctx().vars;
    if (const trade::Platform* p = trade::platformByNumber(v.NumPC)) {
        ImageBase->setPicture(media::picture(p->picture));
        v.NomePC = p->keyText();
    }
    PicTab->setPicture(PictureClip1.GraphicCell(2));
    CelulaAnima = 2;
    AnimaActiva = 1;
    TimerAnimaPC->setInterval(850);

    // a closed market: nothing of the last visit survives
    CustosPC.fill(0);
    SomaRecursos = 0;
    ArtigoActual = QStringLiteral(" ");
    StockPC = 0;
    CustoUnitario = ValorVenda = ValorCompra = 0;
    Quantidade = 0;
    TotalVenda = TotalCompra = 0;
    CapacidadeNave = LimiteCarga = TotalCarga = 0;
    FaltaStockNave = 0;
    PCInactiva = 0;

    DataNaveStk.open(*this, "NaveStocks");
    DataCredCmd.open(*this, "Comandante");
    DataPlataformas.open(*this, "Plataformas");
    bindPlatform();
    // the data shown before the opening is already this platform's
    seekPlatform();
}

void BasesEspaciais::bindPlatform() {
    const std::pair<ui::Label*, const char*> campos[] = {
        {DispNomePC, "Base"},          {DispNegociantes, "Negociantes"}, {DispMoralBase, "MoralBas"},
        {DispDefBase, "Defesa"},       {DispActBase, "Actividade"},      {DispIntBase, "Extructura"},
        {DispAstronautas, "Astronautas"}, {DispAgua, "Agua"},            {DispOxigenio, "Oxigenio"},
        {DispAlimentos, "Alimentos"},  {DispEnergia, "Energia"},         {DispMinerais, "Minerais"},
        {DispReparadores, "Reparadores"}, {DispCientistas, "Cientistas"}, {DispEngenheiros, "Engenheiros"},
    };
    for (const auto& [label, campo] : campos) DataPlataformas.bind(label, campo);
}

bool BasesEspaciais::seekPlatform() {
    DataPlataformas.Index("IndPC");
    return DataPlataformas.Seek("=", ctx().vars.NomePC) && !DataPlataformas.NoMatch();
}

// ---------------------------------------------------------------- exits

void BasesEspaciais::VerStkNave_Click() {
    if (ui::Form* f = ctx().forms().find(screens::DispDadosGerais)) {
        media::playSound(ctx(), SomClique);
        f->Show();
    }
}

void BasesEspaciais::BotCmd_Click() {
    if (ui::Form* f = ctx().forms().find(screens::DispFichaCmd)) {
        media::playSound(ctx(), SomClique);
        f->Show();
    }
}

// The prompt, if still open, stays: its "Entra" loads a new, closed market.
void BasesEspaciais::Sair_Click() {
    media::playSound(ctx(), SomClique);
    Unload();
}

void BasesEspaciais::moduleIconClick(ui::Image* icon) {
    const ModuleIcon* m = moduleOf(*this, icon);
    ui::Form* instalacao = ctx().forms().find(screens::InstModPC);
    if (!m || !instalacao) return;
    media::playSound(ctx(), SomClique);
    ctx().vars.TipoModuloPC = m->type;
    instalacao->Show();
}

void BasesEspaciais::moduleIconHover(ui::Image* icon) {
    const ModuleIcon* m = moduleOf(*this, icon);
    if (!m) return;
    // the count is read afresh: the installation window changes it
    const bool temLinha = seekPlatform();
    const qint64 instalados = temLinha ? DataPlataformas.getInt(m->countField) : 0;
    clearHelp(TextLegenda4);
    TextLegenda4->setAlignment(ui::vbLeftJustify);
    TextLegenda4->Move(120, m->helpTop);
    TextLegenda4->setCaption(QString::fromLatin1(m->name) + QLatin1Char(' ') + QString::number(instalados) +
                             QStringLiteral(" /") + QString::number(m->most));
}

// ---------------------------------------------------------------- animation

void BasesEspaciais::TimerAnimaPC_Timer() {
    if (AnimaActiva != 1) return;
    CelulaAnima = int16_t(CelulaAnima + 1);
    if (CelulaAnima == 9) CelulaAnima = 0;
    PicTab->setPicture(PictureClip1.GraphicCell(CelulaAnima));
}
