// The remote market viewer: its window, the platform list, a view and the way back to the list.
#include "trade/PClist.h"
#include "data/Database.h"
#include "media/Routines.h"

ORX_REGISTER_FORM(PClist)

namespace {

constexpr int16_t SomClique = 8;

const QString kBlanks(13, QLatin1Char(' '));
const QString kFirstCaption = QStringLiteral("Plataforma  Activa");

// The list's rows from the third on, and the Plataformas key each one views.
struct Row {
    const char16_t* text;
    const char16_t* key;
};
constexpr Row kRows[] = {
    {u"Tarsa", u"TARSA"},     {u"Jupiter", u"JUPITER"}, {u"Saturno", u"SATURNO"},
    {u"Neptuno", u"NEPTUNO"}, {u"Plutão", u"PLUTÃO"},
};
constexpr int kFirstPlatformRow = 2;

// The caption of each price level, tier 1 (the richest platforms) to 6.
constexpr const char16_t* kPriceLevels[] = {
    u"Preços Baixos ",         u"Preços Abaixo da Média ", u"Preços Médios ",
    u"Preços Acima da Média ", u"Preços Altos ",           u"Preços Elevados ",
};

}  // namespace

PClist::PClist(ui::GameContext& c) : MarketScreen(c, screens::PClist) {}

void PClist::build() {
    setCaption(QStringLiteral("Visualização das Plataformas Comerciais"));
    buildBackground();
    ImageBase->setPicture(face(QStringLiteral("ImageBase")));
    ImageBase->MouseMove = [this](int, int, double, double) {
        clearHelp();
        LabelComercial->setForeColor(kMarketAtRest);
    };
    buildPlatformData();
    buildHelp();

    make(AlteraCustos, QStringLiteral("AlteraCustos"))->Move(8820, 930, 1560, 480);
    AlteraCustos->setCaption(kFirstCaption);
    AlteraCustos->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    AlteraCustos->setForeColor(ui::rgb(255, 224, 160));
    AlteraCustos->WordWrap = true;
    AlteraCustos->setVisible(false);

    // laid last over the figures, so that it covers them
    make(ImageOff, QStringLiteral("ImageOff"))->Move(1200, 60, 9180, 1740);
    ImageOff->setStretch(true);
    ImageOff->setPicture(face(QStringLiteral("ImageOff")));

    buildLowerPanel(QStringLiteral("Visualiza a Plataforma"), 0);  // "Operacionais" in front
    LabelComercial->setVisible(false);
    LabelComercial->Click = [this] { LabelComercial_Click(); };
    LabelComercial->MouseMove = [this](int, int, double, double) {
        LabelComercial->setForeColor(kMarketPointed);
        TextObs->setText(QStringLiteral("Visualização da Plataforma Comercial Seleccionada"));
    };

    make(ListaPC, QStringLiteral("ListaPC"), Pic2Base)->Move(120, 1050, 3900, 2520);
    ListaPC->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    ListaPC->setColors(ui::rgb(192, 255, 192), ui::colors::black());
    ListaPC->AddItem(QStringLiteral("Selecção de Plataformas"));
    ListaPC->AddItem(kBlanks);
    for (const Row& r : kRows) ListaPC->AddItem(kBlanks + QString::fromUtf16(r.text));
    ListaPC->Click = [this] { ListaPC_Click(); };

    make(SeleccionaPC, QStringLiteral("SeleccionaPC"), Pic2Base)->Move(4110, 2790, 1440, 270);
    SeleccionaPC->setCaption(QStringLiteral("Lista Plataformas"));
    SeleccionaPC->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    SeleccionaPC->setForeColor(kMarketAtRest);
    SeleccionaPC->setAlignment(ui::vbCenter);
    SeleccionaPC->setVisible(false);
    SeleccionaPC->Click = [this] { SeleccionaPC_Click(); };

    buildItemPanel();
    make(PainelOff, QStringLiteral("PainelOff"))->Move(7200, 2820, 4545, 3780);
    PainelOff->setBackColor(ui::colors::black());
    PainelOff->setBevels(1, 0, 1, 2);
    PainelOff->setPicture(face(QStringLiteral("PainelOff")));

    buildSair(11040, 6720, 705, 450);
    Sair->Click = [this] { Sair_Click(); };
}

void PClist::Form_Load() {
    resetMarket();
    platformKey_.clear();
    openViews();
}

// ---------------------------------------------------------------- the list

void PClist::ListaPC_Click() {
    const int linha = ListaPC->ListIndex() - kFirstPlatformRow;
    if (linha >= 0 && linha < int(std::size(kRows))) {
        media::playSound(ctx(), SomClique);
        // the platform this window views; the docked screen keeps its own
        platformKey_ = QString::fromUtf16(kRows[linha].key);
        ctx().vars.NomePC = platformKey_;
        LabelComercial->setVisible(true);
    }
    LabelComercial->setEnabled(true);
}

void PClist::SeleccionaPC_Click() {
    SSTab1->setVisible(false);
    ImageStocks->setVisible(false);
    PainelOff->setVisible(true);
    ImageOff->setVisible(true);
    ListaPC->setVisible(true);
}

void PClist::Sair_Click() {
    media::playSound(ctx(), SomClique);
    Unload();
}

// ---------------------------------------------------------------- a view

void PClist::LabelComercial_Click() {
    media::playSound(ctx(), SomClique);
    PCInactiva = 0;  // an earlier view's verdict never carries into this one
    const trade::PriceTable antes = CustosPC;
    bool visto = false;
    {
        data::Transaction tx(*ctx().db);
        visto = tx.ok() && view() && tx.commit();
    }
    if (!visto) {
        // nothing of the view was stored: the list stays for another try
        CustosPC = antes;
        PCInactiva = 0;
        seekPlatform();
        TextObs->setText(QStringLiteral("Visualização indisponivel. Tente de novo."));
        return;
    }
    seekPlatform();  // the bound figures show the grown staples and the activity
    AlteraCustos->setVisible(true);
    const int tier = trade::priceTier(SomaRecursos);
    AlteraCustos->setCaption(tier > 0 ? QString::fromUtf16(kPriceLevels[tier - 1]) : kFirstCaption);
    SSTab1->setVisible(true);
    ImageStocks->setVisible(true);
    if (PCInactiva == 1) {
        DispBaseActiva->setCaption(QStringLiteral("Plataforma Inactiva"));
        TextLegenda2->setCaption(
            QStringLiteral("Nesta Plataforma só são permitidas compras; por se encontrar com "
                           "niveis de laboração reduzidos."));
    } else {
        DispBaseActiva->setCaption(kFirstCaption);
    }
    LabelComercial->setEnabled(false);
    ListaPC->setVisible(false);
    SeleccionaPC->setVisible(true);
    ImageOff->setVisible(false);
}

// The price table from the staples before they grow, then the visit's growth and activity.
// A platform with no staples has no prices: it never shows the last view's.
bool PClist::view() {
    if (!seekPlatform()) return false;
    SomaRecursos = 0;
    for (const char* campo : trade::kStaples) SomaRecursos += DataPlataformas.getInt(campo);
    if (!loadPricesForSum()) CustosPC.fill(0);
    LeUpgrade();
    FiscalTrab();
    if (!FiscalRec()) return false;
    const int actividade = PCInactiva == 1 ? trade::kInactive : trade::kActive;
    return DataPlataformas.Edit() && DataPlataformas.set("Actividade", actividade) && DataPlataformas.Update();
}
