// The trading screen's window: its controls, its load, the market opening, the exits, the
// platform animation, the module icons and their help.
#include "trade/BasesEspaciais.h"
#include "data/Database.h"
#include "media/Pictures.h"
#include "media/Routines.h"

ORX_REGISTER_FORM(BasesEspaciais)

namespace {

constexpr int16_t SomClique = 8;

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

BasesEspaciais::BasesEspaciais(ui::GameContext& c) : MarketScreen(c, screens::BasesEspaciais) {}

// ---------------------------------------------------------------- building the window

void BasesEspaciais::build() {
    setCaption(QStringLiteral("Plataformas Comerciais"));
    buildBackground();
    ImageBase->MouseMove = [this](int, int, double, double) {
        clearHelp();
        LabelComercial->setForeColor(kMarketAtRest);
    };
    buildPlatformData();
    makeTitle(LabelOperacionais, "LabelOperacionais", QStringLiteral("Operacionais activos"), 3930, 2700);
    help(LabelOperacionais, TextLegenda,
         QStringLiteral("A Base necessita de [10]Engenheiros [5]Reparadores [2]Cientistas para estar activa"));
    buildModuleIcons();
    buildHelp();
    buildLowerPanel(QStringLiteral("Actvidades Comerciais"), 1);  // "Recursos" in front
    LabelComercial->Click = [this] { LabelComercial_Click(); };
    LabelComercial->MouseMove = [this](int, int, double, double) {
        LabelComercial->setForeColor(kMarketPointed);
        TextObs->setText(QStringLiteral("[Activar] Área Comercial na Estação"));
    };
    // the item panel lies under the animation box until the first good is chosen
    buildItemPanel();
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

void BasesEspaciais::buildButtons() {
    const struct { ui::SSCommand*& b; const char* nome; double x, w;
    } botoes[] = {
        {Compra, "Compra", 7200, 1080},
        {Vender, "Vender", 8370, 1080},
        {VerStkNave, "VerStkNave", 9540, 660},
        {BotCmd, "BotCmd", 10290, 660},
    };
    for (const auto& b : botoes) {
        make(b.b, QString::fromLatin1(b.nome))->Move(b.x, 6720, b.w, 450);
        b.b->setPicture(face(QString::fromLatin1(b.nome)));
        b.b->BevelWidth = 1;
    }
    buildSair(11040, 6720, 705, 450);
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

// ---------------------------------------------------------------- load

// The screen keeps the platform it was opened for: the remote viewer may show another one.
void BasesEspaciais::Form_Load() {
    auto& v = ctx().vars;
    if (const trade::Platform* p = trade::platformByNumber(v.NumPC)) {
        ImageBase->setPicture(media::picture(p->picture));
        v.NomePC = p->keyText();
    }
    platformKey_ = v.NomePC;
    PicTab->setPicture(PictureClip1.GraphicCell(2));
    CelulaAnima = 2;
    AnimaActiva = 1;
    TimerAnimaPC->setInterval(850);

    // a closed market: nothing of the last visit survives
    resetMarket();
    FaltaStockNave = 0;

    openViews();
    DataCredCmd.open(*this, "Comandante");
    // the data shown before the opening is already this platform's
    seekPlatform();
}

// ---------------------------------------------------------------- the market opening

void BasesEspaciais::LabelComercial_Click() {
    media::playSound(ctx(), SomClique);
    bool aberto = false;
    {
        data::Transaction tx(*ctx().db);
        aberto = tx.ok() && openMarket() && tx.commit();
    }
    if (!aberto) {
        // nothing of the opening was stored: the market stays closed for another try
        reloadViews();
        CustosPC.fill(0);
        PCInactiva = 0;
        for (ui::Label* l : {DispEngenheiros, DispCientistas, DispReparadores, DispAstronautas, DispNegociantes,
                             DispAgua, DispOxigenio, DispAlimentos, DispEnergia, DispMinerais})
            l->setVisible(false);
        TextObs->setText(QStringLiteral("Área Comercial indisponivel. Tente de novo."));
        return;
    }
    seekPlatform();  // the bound figures show the grown staples and the activity
    SSTab1->setVisible(true);
    ImageStocks->setVisible(true);
    PainelPcShips->setVisible(DataPlataformas.getInt("Negociantes") != 0);
    if (PCInactiva == 1) {
        Compra->setVisible(false);
        DispBaseActiva->setCaption(QStringLiteral("Plataforma Inactiva"));
        TextLegenda2->setCaption(
            QStringLiteral("Nesta Plataforma só são permitidas compras; por se encontrar com "
                           "niveis de laboração reduzidos."));
    }
    // once a visit: the label takes no more clicks or hovers, and names the chosen good from
    // now on, in letters that stay readable
    LabelComercial->Click = nullptr;
    LabelComercial->MouseMove = nullptr;
    LabelComercial->setForeColor(kMarketAtRest);
}

// Steps 2 to 8 and 11 of the opening; false when the platform has no row or a write failed.
bool BasesEspaciais::openMarket() {
    if (!seekPlatform()) return false;
    SomaRecursos = 0;
    for (const char* campo : trade::kStaples) SomaRecursos += DataPlataformas.getInt(campo);
    loadPricesForSum();  // no staples at all: the prices stay at zero
    LeUpgrade();
    FiscalTrab();
    if (!FiscalRec()) return false;
    PcShips();
    const int actividade = PCInactiva == 1 ? trade::kInactive : trade::kActive;
    return DataPlataformas.Edit() && DataPlataformas.set("Actividade", actividade) && DataPlataformas.Update();
}

void BasesEspaciais::PcShips() {
    const qint64 navios = DataPlataformas.getInt("Negociantes");
    if (navios == 0) {
        PainelPcShips->setVisible(false);
        return;
    }
    if (const std::optional<int> id = trade::merchantPicture(navios)) ImagePcShips->setPicture(media::picture(*id));
}

void BasesEspaciais::goodChosen(const trade::Good& g) {
    picBase->setVisible(false);
    LabelComercial->setCaption(QString::fromUtf16(g.caption));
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
    // the installation takes the platform in view when it loads: this screen's
    ctx().vars.NomePC = platformKey_;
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
