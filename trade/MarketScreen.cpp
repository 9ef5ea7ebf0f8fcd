// The controls both market screens are built from, their hover help and the platform's row.
#include "trade/MarketScreen.h"
#include "media/Pictures.h"

using ui::rgb;

// Green marks group titles, item captions and the resting market label; grey is for the figures'
// captions and yellow for values.
const QColor MarketScreen::kTitleColour = rgb(192, 255, 192);
const QColor MarketScreen::kCaptionColour = rgb(224, 224, 224);
const QColor MarketScreen::kValueColour = rgb(255, 255, 128);
// This and kMarketPointed are the two states of LabelComercial. Its own hover handler sets the
// pointed colour, so something beneath it must set this one back.
const QColor MarketScreen::kMarketAtRest = rgb(192, 255, 192);
const QColor MarketScreen::kMarketPointed = rgb(255, 192, 192);

MarketScreen::MarketScreen(ui::GameContext& c, const QString& name) : Form(c, name) {}

// The form's name is part of the picture's name, so shared code gives each screen its own artwork:
// for the form PClist, "Sair" looks up "PClist/Sair".
QPixmap MarketScreen::face(const QString& control) const {
    return media::namedPicture(name() + QLatin1Char('/') + control);
}

// Counts from 1, while the tabs count from 0: list 1 lies on tab 0. Any other number gives null,
// and so does a valid one before buildLowerPanel has made the lists.
ui::ListBox* MarketScreen::listBox(int n) const {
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

void MarketScreen::buildBackground() {
    setBorderStyle(ui::bsFixedToolWindow);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setTwipsGeometry(90, 390, 11865, 8580);
    setBackColor(ui::colors::black());
    // Covers the whole window, whose size is the same 11865 by 8580. No picture is set here:
    // PClist sets its own after this call.
    make(ImageBase, QStringLiteral("ImageBase"))->Move(0, 0, 11865, 8580);
    ImageBase->setStretch(true);
}

// Takes the member pointer by reference because make fills it in; the label does not exist before
// this call.
ui::Label* MarketScreen::makeTitle(ui::Label*& l, const char* nome, const QString& texto, double x, double w) {
    make(l, QString::fromLatin1(nome))->Move(x, 90, w, 240);
    l->setCaption(texto);
    l->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    l->setForeColor(kTitleColour);
    return l;
}

void MarketScreen::buildPlatformData() {
    // legenda and valor are references to the members, not copies of them. The rows are listed
    // while those pointers are still null, and make then stores the new labels through them.
    struct Linha {
        ui::Label*& legenda;
        const char* nomeLegenda;
        const char* texto;
        ui::Label*& valor;
        const char* nomeValor;
        const char* ajuda;
    };
    // Lays one column of caption and value pairs, 270 twips apart from 390 down. With five rows
    // the tops are 390, 660, 930, 1200 and 1470, so the last ends at 1710, clear of the first help
    // line at 1830. The value starts where the caption ends: 1260 + 1650 = 2910 in the first
    // column.
    auto linhas = [this](std::initializer_list<Linha> ls, double x, double wLegenda, double wValor, bool escondidos) {
        double y = 390;
        for (const Linha& l : ls) {
            make(l.legenda, QString::fromLatin1(l.nomeLegenda))->Move(x, y, wLegenda, 240);
            l.legenda->setCaption(QString::fromUtf8(l.texto));
            l.legenda->setForeColor(kCaptionColour);
            // TextLegenda3 may still be null here, as PClist calls buildHelp after this method.
            // That works because help keeps a reference to the member and reads it only on hover.
            // A null ajuda leaves the caption without a hover handler.
            if (l.ajuda) help(l.legenda, TextLegenda3, QString::fromUtf8(l.ajuda));
            make(l.valor, QString::fromLatin1(l.nomeValor))->Move(x + wLegenda, y, wValor, 240);
            l.valor->setForeColor(kValueColour);
            l.valor->setFontSpec(QStringLiteral("Arial"), 8.25, true);
            // Only the value is hidden; its caption stays in view.
            l.valor->setVisible(!escondidos);
            y += 270;
        }
    };
    makeTitle(LabelDadosGerais, "LabelDadosGerais", QStringLiteral("Dados Gerais da P.C."), 1260, 2490);
    linhas({{LabelIntBase, "LabelIntBase", "Extructura da P.C.", DispIntBase, "DispIntBase",
             "Nivel de manutenção da plataforma."},
            {LabelActBase, "LabelActBase", "Actividade da P.C.", DispActBase, "DispActBase",
             "Nivel de actividade da plataforma."},
            {LabelDefBase, "LabelDefBase", "Defesa da P.C.", DispDefBase, "DispDefBase",
             "Niveis de Defesa da plataforma."},
            {LabelMoralBase, "LabelMoralBase", "Moral na P.C.", DispMoralBase, "DispMoralBase",
             "Moral existente na plataforma."}},
           1260, 1650, 810, false);
    // Staff values start hidden, unlike the four general figures above, and so do the resource
    // values below.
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
    makeTitle(LabelBaseRecursos, "LabelBaseRecursos", QStringLiteral("Recursos básicos"), 6750, 1950);
    // The resource rows have no help of their own: the group title's text, set below, speaks for
    // all five.
    linhas({{LabelAgua, "LabelAgua", "Agua", DispAgua, "DispAgua", nullptr},
            {LabelOxigenio, "LabelOxigenio", "Oxigenio", DispOxigenio, "DispOxigenio", nullptr},
            {LabelAlimentos, "LabelAlimentos", "Alimentos", DispAlimentos, "DispAlimentos", nullptr},
            {LabelEnergia, "LabelEnergia", "Energia", DispEnergia, "DispEnergia", nullptr},
            {LabelMinerais, "LabelMinerais", "Minerais", DispMinerais, "DispMinerais", nullptr}},
           6750, 1230, 720, true);
    help(LabelDadosGerais, TextLegenda,
         QStringLiteral("A Base necessita manter determinados niveis de funcionamento para estar operacional"));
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
    // Written out instead of using help because it also centres and places the label. It uses
    // TextLegenda4 with no null check, so buildHelp must have run before the pointer can reach the
    // photo.
    FotoGestor->MouseMove = [this](int, int, double, double) {
        clearHelp(TextLegenda4);
        TextLegenda4->setAlignment(ui::vbCenter);
        TextLegenda4->Move(10300, 135);
        TextLegenda4->setCaption(QStringLiteral("Gestor"));
    };
}

void MarketScreen::buildHelp() {
    // The first three labels stack without gaps: 1830 + 240 = 2070, 2070 + 450 = 2520, and 2520 +
    // 240 = 2760, just above the lower panel at 2820. The fourth sits over the manager's photo,
    // ending at 375 where the photo starts at 420. A taller label needs the ones below it moved.
    const struct {
        ui::Label*& l;
        const char* nome;
        double x, y, w, h;
    } legendas[] = {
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

void MarketScreen::buildLowerPanel(const QString& marketCaption, int tabInFront) {
    make(Pic2Base, QStringLiteral("Pic2Base"))->Move(1440, 2820, 5640, 5670);
    Pic2Base->setBorderStyle(0);
    Pic2Base->setBackColor(ui::colors::black());
    Pic2Base->setPicture(face(QStringLiteral("Pic2Base")));
    // Restores the market label once the pointer is back on the panel; without it the label would
    // keep its pointed colour there.
    Pic2Base->MouseMove = [this](int, int, double, double) { LabelComercial->setForeColor(kMarketAtRest); };
    // Everything below with this parent is placed relative to the panel, not the window: a left of
    // 120 here is 1440 + 120 = 1560 in the window.
    QWidget* p = Pic2Base;

    make(LabelComercial, QStringLiteral("LabelComercial"), p)->Move(120, 90, 5400, 270);
    LabelComercial->setCaption(marketCaption);
    LabelComercial->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    LabelComercial->setForeColor(kMarketAtRest);

    make(TextObs, QStringLiteral("TextObs"), p, true)->Move(120, 420, 5400, 540);
    // The player cannot type here; the hover handlers write the message line through setText.
    TextObs->setLocked(true);
    TextObs->setColors(ui::colors::white(), ui::colors::black());
    TextObs->setFontSpec(QStringLiteral("Arial"), 8.25);

    make(SSTab1, QStringLiteral("SSTab1"), p, trade::kTabCount)->Move(120, 1050, 3900, 4500);
    SSTab1->TabHeight = 390;
    SSTab1->BackColor = rgb(8, 14, 28);
    SSTab1->ForeColor = ui::colors::white();
    // The general message for the tab control itself; each list replaces it with its own text
    // while the pointer is over it.
    SSTab1->MouseMove = [this](int, int, double, double) { TextObs->setText(QStringLiteral("[Zona Comercial]")); };
    // Indexed by tab, like listas below. Both arrays hold five entries, so kTabCount must not
    // exceed five, and reordering the tabs means reordering these texts too.
    const char* ajudas[] = {
        "[Zona Comercial] Operacionais na Estação",
        "[Zona Comercial] Recursos na Estação.",
        "[Zona Comercial] Elementos para efectuar o Suporte técnico a Estações ",
        "[Zona Comercial] Artigos de lazer.",
        "[Zona Comercial] Artigos diversos.",
    };
    // Addresses of the members, so that make can store each new list box in its own ListArea
    // pointer.
    ui::ListBox** listas[] = {&ListArea1, &ListArea2, &ListArea3, &ListArea4, &ListArea5};
    for (int t = 0; t < trade::kTabCount; ++t) {
        const QString caption = trade::tabCaption(t);
        // The tab shows a picture in place of text. The caption still serves twice: as the last
        // part of the picture's name and as the heading inside the page, so changing it also
        // changes which picture is looked up.
        SSTab1->setTabCaption(t, QString());
        SSTab1->setTabPicture(t, face(QStringLiteral("SSTab1/") + caption));
        QWidget* pagina = SSTab1->page(t);
        // The heading has no member, since nothing needs to reach it after this loop.
        auto* titulo = makeLoose<ui::Label>(pagina);
        titulo->Move(120, 90, 3600, 270);
        titulo->setCaption(caption);
        titulo->setFontSpec(QStringLiteral("Arial"), 9.75, true);
        titulo->setForeColor(kValueColour);
        ui::ListBox* l = make(*listas[t], QStringLiteral("ListArea%1").arg(t + 1), pagina);
        l->Move(120, 420, 3600, 3570);
        l->setFontSpec(QStringLiteral("Arial"), 9, true);
        l->setColors(ui::colors::white(), ui::colors::black());
        // Rows go in table order, so row r of this list is goodAt(t, r). Sorting the list or
        // adding a heading row would break that match.
        for (int r = 0; r < trade::goodsInTab(t); ++r) l->AddItem(QString::fromUtf16(trade::goodAt(t, r).listText));
        // The handler takes the list's number from 1, so tab 0 reports 1. It is captured by value
        // because t goes on changing after the lambda is made.
        const int n = t + 1;
        l->Click = [this, n] { ListArea_Click(n); };
        const QString ajuda = QString::fromUtf8(ajudas[t]);
        l->MouseMove = [this, ajuda](int, int, double, double) { TextObs->setText(ajuda); };
    }
    SSTab1->setTab(tabInFront);
    // The tabs and the good's picture start hidden; PClist shows them once a view has succeeded
    // and hides them on the way back to its list.
    SSTab1->setVisible(false);

    make(ImageStocks, QStringLiteral("ImageStocks"), p)->Move(4290, 1650, 960, 960);
    ImageStocks->BorderStyle = 1;
    ImageStocks->setStretch(true);
    ImageStocks->setVisible(false);
}

void MarketScreen::buildItemPanel() {
    // Member names and captions run crosswise: LabelValCompra and DispValCompra stand under "Valor
    // Venda", the platform's selling price, and the ValVenda pair under "Valor Compra". Go by the
    // caption when filling the values.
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
    // Four rows 330 apart, from 2940 to 3930; the last ends at 4185, above the picture at 4380.
    double y = 2940;
    for (const auto& l : linhas) {
        make(l.legenda, QString::fromLatin1(l.nomeLegenda))->Move(7350, y, 2160, 255);
        l.legenda->setCaption(QString::fromUtf8(l.texto));
        l.legenda->setFontSpec(QStringLiteral("Arial"), 8.25, true);
        l.legenda->setForeColor(kTitleColour);
        const QString ajuda = QString::fromUtf8(l.ajuda);
        // This help goes to the message line, not to the TextLegenda labels, so TextObs from
        // buildLowerPanel must exist before the first hover.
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
    // A bordered black box made before LabelIncDec so that it lies behind it. The number starts 30
    // lower and both end at 5040; move them together.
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
    // Change and Scroll share one handler, so the quantity is handled while the thumb is being
    // dragged as well as after it settles.
    hsbRed->Change = [this] { hsbRed_Change(); };
    hsbRed->Scroll = [this] { hsbRed_Change(); };
}

// Sets no Click handler: the screen must attach its own after this call, as PClist does.
void MarketScreen::buildSair(double left, double top, double width, double height) {
    make(Sair, QStringLiteral("Sair"))->Move(left, top, width, height);
    Sair->setPicture(face(QStringLiteral("Sair")));
    Sair->BevelWidth = 1;
}

// legenda must be a member of the form: the handler keeps a reference to the pointer itself, and a
// local or temporary would be gone by the time of the hover. Any earlier MouseMove handler of the
// control is replaced.
void MarketScreen::help(ui::Control* c, ui::Label* const& legenda, const QString& texto) {
    c->MouseMove = [this, &legenda, texto](int, int, double, double) {
        clearHelp(legenda);
        legenda->setCaption(texto);
    };
}

// With the default null, all four labels are emptied. They are used unchecked, so buildHelp must
// come first.
void MarketScreen::clearHelp(ui::Label* keep) {
    for (ui::Label* l : {TextLegenda, TextLegenda2, TextLegenda3, TextLegenda4})
        if (l != keep) l->setCaption(QString());
}

// ---------------------------------------------------------------- the platform's row

void MarketScreen::resetMarket() {
    CustosPC.fill(0);
    SomaRecursos = 0;
    // One blank, not an empty string, matching the member's initial value.
    ArtigoActual = QStringLiteral(" ");
    StockPC = 0;
    CustoUnitario = ValorVenda = ValorCompra = 0;
    Quantidade = 0;
    TotalVenda = TotalCompra = 0;
    CapacidadeNave = LimiteCarga = TotalCarga = 0;
    // PClist::view reads 1 here as inactive, so a visit starts out as active.
    PCInactiva = 0;
}

// Call this after the window is built: bindPlatform hands over the label pointers as they are at
// that moment, and they are null before buildPlatformData.
void MarketScreen::openViews() {
    DataNaveStk.open(*this, "NaveStocks");
    DataPlataformas.open(*this, "Plataformas");
    bindPlatform();
}

// Pairs labels with columns of Plataformas, whose names often differ from the label's: DispIntBase
// shows "Extructura" and DispNomePC shows "Base". The strings must keep the table's own spelling.
void MarketScreen::bindPlatform() {
    const std::pair<ui::Label*, const char*> campos[] = {
        {DispNomePC, "Base"},
        {DispNegociantes, "Negociantes"},
        {DispMoralBase, "MoralBas"},
        {DispDefBase, "Defesa"},
        {DispActBase, "Actividade"},
        {DispIntBase, "Extructura"},
        {DispAstronautas, "Astronautas"},
        {DispAgua, "Agua"},
        {DispOxigenio, "Oxigenio"},
        {DispAlimentos, "Alimentos"},
        {DispEnergia, "Energia"},
        {DispMinerais, "Minerais"},
        {DispReparadores, "Reparadores"},
        {DispCientistas, "Cientistas"},
        {DispEngenheiros, "Engenheiros"},
    };
    for (const auto& [label, campo] : campos) DataPlataformas.bind(label, campo);
}

// The index is chosen on each call because Seek compares the key with the current index. A failed
// Seek and one that finds no row both give false. PClist also calls this after a view, whether
// stored or not, so that the bound labels show what the table holds.
bool MarketScreen::seekPlatform() {
    DataPlataformas.Index("IndPC");
    return DataPlataformas.Seek("=", platformKey_) && !DataPlataformas.NoMatch();
}
