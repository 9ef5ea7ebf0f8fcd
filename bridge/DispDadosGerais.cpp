/*
 * Lays out the stock window from fixed tables and answers the pointer. The item tables feed both
 * the lists, filled by buildTabs, and ListArea_Click, which turns the selected index back into the
 * same entry, so both go through items(). Two sources meet here: the top strip reads the live game
 * variables through showReserves, while the large count is bound to the current row of
 * DataDispStkNave. A click moves that row with Seek; moving over the form's background hides count
 * and picture and reads the variables again. Form_Load binds a label that build makes, so build
 * has to come first.
 */
#include "bridge/DispDadosGerais.h"

#include "media/Pictures.h"
#include "media/Routines.h"

#include <cmath>

ORX_REGISTER_FORM(DispDadosGerais)

namespace {

using state::Reserve;
using Item = DispDadosGerais::Item;

constexpr int16_t SomClique = 8;

// A reserve as the strip shows it: whole values without decimals, fractions as they are.
QString numeroSimples(double v) {
    // The size limit keeps the cast to qint64 in range: 250.0 gives "250", while 1e15 and above,
    // infinity and NaN fall through to the general format below.
    if (v == std::floor(v) && std::abs(v) < 1e15) return QString::number(qint64(v));
    // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 shows as "0,3"; the
    // point then becomes a decimal comma, as in 12.5 to "12,5".
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Each entry gives the list text, picture number, status text, row key and reserve, in that order.
// The empty last field marks an item whose row a click only looks up and does not write.
const std::vector<Item> kOperacionais = {
    {QStringLiteral("Robots Engenheiros"), 1304, QStringLiteral("Engenheiros em Stock."), QStringLiteral("Robots Engenheiros"), {}},
    {QStringLiteral("Robots Cientistas"), 1305, QStringLiteral("Cientistas em Stock."), QStringLiteral("Robots Cientistas"), {}},
    {QStringLiteral("Robots Reparadores"), 1306, QStringLiteral("Reparadores em Stock."), QStringLiteral("Robots Reparadores"), {}},
};
// The entries with a reserve, and so the ones ListArea_Click writes back. The shown text and the
// row key differ here: "Energia" is sought as "DECosmica" and "Alimentos" as "BVitaminas", so
// rewording a text is harmless while changing a key loses the row.
const std::vector<Item> kRecursos = {
    {QStringLiteral("Agua"), 1227, QStringLiteral("Agua em Stock."), QStringLiteral("RAgua"), Reserve::Agua},
    {QStringLiteral("Oxigenio"), 1229, QStringLiteral("Oxigénio em Stock."), QStringLiteral("ROxigenio"), Reserve::Oxigenio},
    {QStringLiteral("Energia"), 1252, QStringLiteral("Energia em Stock."), QStringLiteral("DECosmica"), Reserve::Energia},
    {QStringLiteral("Alimentos"), 1228, QStringLiteral("Alimentos em Stock."), QStringLiteral("BVitaminas"), Reserve::Vitaminas},
    {QStringLiteral("Minerais"), 1230, QStringLiteral("Minerais em Stock."), QStringLiteral("BMinerais"), Reserve::Minerais},
};
const std::vector<Item> kSuporteTecnico = {
    {QStringLiteral("Software"), 1302, QStringLiteral("Software em Stock."), QStringLiteral("Software"), {}},
    {QStringLiteral("Hardware"), 1303, QStringLiteral("Hardware em Stock."), QStringLiteral("Hardware"), {}},
    {QStringLiteral("Modulos - [Modulos Gerais]"), 1307, QStringLiteral("Modulos em Stock."), QStringLiteral("Modulos"), {}},
    {QStringLiteral("Componentes"), 1308, QStringLiteral("Componentes em Stock."), QStringLiteral("Componentes"), {}},
    {QStringLiteral("Ferramentas"), 1309, QStringLiteral("Ferramentas em Stock."), QStringLiteral("Ferramentas"), {}},
    {QStringLiteral("Geradores - [Modulos Expecificos]"), 87, QStringLiteral("Mod/s. Geradores em Stock."), QStringLiteral("ModGer"), {}},
    {QStringLiteral("Escudos - [Modulos Expecificos]"), 89, QStringLiteral("Mod/s. Escudos em Stock."), QStringLiteral("ModEsc"), {}},
    {QStringLiteral("Depositos - [Modulos Expecificos]"), 90, QStringLiteral("Mod/s. Depositos em Stock."), QStringLiteral("ModDep"), {}},
    {QStringLiteral("Engenharia - [Modulos Expecificos]"), 85, QStringLiteral("Mod/s. Engenharia em Stock."), QStringLiteral("ModEng"), {}},
    {QStringLiteral("Robotica - [Modulos Expecificos]"), 86, QStringLiteral("Mod/s. Robotica em Stock."), QStringLiteral("ModRob"), {}},
    {QStringLiteral("Habitat - [Modulos Expecificos]"), 88, QStringLiteral("Mod/s. Habitat em Stock."), QStringLiteral("ModHab"), {}},
    {QStringLiteral("Aerogel"), 91, QStringLiteral("Aerogel em Stock."), QStringLiteral("Aerogel"), {}},
};
// The trailing spaces after "Livros" belong to the shown text alone; the row is sought by the key,
// which has none.
const std::vector<Item> kLazer = {
    {QStringLiteral("Livros          "), 1234, QStringLiteral("Livros em Stock."), QStringLiteral("Livros"), {}},
    {QStringLiteral("Revistas"), 1233, QStringLiteral("Revistas em Stock."), QStringLiteral("Revistas"), {}},
    {QStringLiteral("CDs Audio"), 1231, QStringLiteral("CDs Audio em Stock."), QStringLiteral("CDs Audio"), {}},
    {QStringLiteral("Eq. Audio"), 1248, QStringLiteral("Eq. Audio em Stock."), QStringLiteral("Eq. Audio"), {}},
    {QStringLiteral("Eq. Digital"), 1299, QStringLiteral("Eq. Digital em Stock."), QStringLiteral("Eq. Digital"), {}},
    {QStringLiteral("DVDs"), 1300, QStringLiteral("DVDs em Stock."), QStringLiteral("DVDs"), {}},
    {QStringLiteral("Jogos"), 1301, QStringLiteral("Jogos em Stock."), QStringLiteral("Jogos"), {}},
};
const std::vector<Item> kDiversos = {
    {QStringLiteral("Medicamentos"), 1232, QStringLiteral("Medicamentos em Stock."), QStringLiteral("Medicamentos"), {}},
    {QStringLiteral("Mobiliario"), 1310, QStringLiteral("Mobiliário em Stock."), QStringLiteral("Mobiliario"), {}},
    {QStringLiteral("Peças Decorativas"), 1311, QStringLiteral("Peças Decorativas em Stock."), QStringLiteral("Decorativas"), {}},
    {QStringLiteral("Vestuario"), 1312, QStringLiteral("Vestuário em Stock."), QStringLiteral("Vestuario"), {}},
    {QStringLiteral("Cosmeticos"), 1313, QStringLiteral("Cosméticos em Stock."), QStringLiteral("Cosmeticos"), {}},
};

}  // namespace

// Lists are numbered from 1, unlike the tab pages. Any other number gives a shared empty vector,
// so a caller can loop over the result or test its size without a special case. The vectors last
// as long as the program, which keeps the returned reference, and references to its entries,
// valid.
const std::vector<Item>& DispDadosGerais::items(int list) {
    static const std::vector<Item> nenhum;
    switch (list) {
    case 1: return kOperacionais;
    case 2: return kRecursos;
    case 3: return kSuporteTecnico;
    case 4: return kLazer;
    case 5: return kDiversos;
    default: return nenhum;
    }
}

// Same numbering as items(), so one number picks a list box and its entries together. Other
// numbers give null, which ListArea_Click treats as no selection.
ui::ListBox* DispDadosGerais::listBox(int n) const {
    switch (n) {
    case 1: return ListArea1;
    case 2: return ListArea2;
    case 3: return ListArea3;
    case 4: return ListArea4;
    case 5: return ListArea5;
    default: return nullptr;
    }
}

void DispDadosGerais::build() {
    setCaption(QStringLiteral("Stocks na Nave"));
    setBorderStyle(ui::bsSizableToolWindow);
    setShowInTaskbar(false);
    setTwipsGeometry(2400, 1800, 7800, 5700);
    setBackColor(ui::colors::black());
    setPicture(media::namedPicture(QStringLiteral("DispDadosGerais/Background")));
    // The handlers set here and in buildTop and buildTabs capture this and read the control
    // pointers when they run. They can therefore name LabelInfo and FotoStocks before build has
    // made them, provided no event arrives until build is done.
    MouseMove = [this](int, int, double, double) { Form_MouseMove(); };

    buildTop();
    buildTabs();

    make(FotoStocks, QStringLiteral("FotoStocks"))->Move(5730, 720, 1020, 1020);
    FotoStocks->BorderStyle = 1;
    FotoStocks->setStretch(true);
    FotoStocks->hide();

    make(DispStkGeral, QStringLiteral("DispStkGeral"))->Move(5040, 1890, 2400, 360);
    DispStkGeral->setFontSpec(QStringLiteral("Arial"), 14.25, true);
    DispStkGeral->setForeColor(ui::colors::yellow());
    DispStkGeral->setAlignment(ui::vbCenter);
    DispStkGeral->MouseMove = [this](int, int, double, double) {
        LabelInfo->setCaption(QStringLiteral("Total de artigos em Stock."));
    };
    DispStkGeral->hide();

    make(LabelInfo, QStringLiteral("LabelInfo"))->Move(150, 5040, 7500, 330);
    LabelInfo->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    LabelInfo->setForeColor(ui::bgr(0x80FF80));
    LabelInfo->setAlignment(ui::vbCenter);
    LabelInfo->setCaption(QStringLiteral("STOCKS"));
}

// The reserves and the date: a caption and its value, side by side along the top edge.
void DispDadosGerais::buildTop() {
    // Holds references to the member pointers, so that make() fills the form's own members; plain
    // copies would leave the members null for showReserves.
    struct Par {
        ui::Label*& legenda;
        const char* nomeLegenda;
        const char* texto;
        ui::Label*& valor;
        const char* nomeValor;
        int imagem;
        QString ajudaLegenda, ajudaValor;
    };
    const Par pares[] = {
        {DispEnergia, "DispEnergia", "PS", Disp2Energia, "Disp2Energia", 1252, QStringLiteral("Energia"), QStringLiteral("Energia")},
        {DispMinerais, "DispMinerais", "SRM", Disp2Minerais, "Disp2Minerais", 1230, QStringLiteral("Minerais"), QStringLiteral("Minerais")},
        {DispOxigenio, "DispOxigenio", "SV1", Disp2Oxigenio, "Disp2Oxigenio", 1229, QStringLiteral("Oxigenio"), QStringLiteral("Oxigénio")},
        {DispAgua, "DispAgua", "SV2", Disp2Agua, "Disp2Agua", 1227, QStringLiteral("Agua"), QStringLiteral("Agua")},
        {DispVitaminas, "DispVitaminas", "SV3", Disp2Vitaminas, "Disp2Vitaminas", 1228, QStringLiteral("Alimentos"),
         QStringLiteral("Alimentos e Vitaminas")},
    };
    const QString arial = QStringLiteral("Arial");
    // Each pair takes 480 for the caption, a gap of 60 and 600 for the value, which is the step of
    // 1140. After five pairs x is 150 + 5 * 1140 = 5850, where the date caption goes; its value
    // starts at 6450 and ends at 7650, inside the form's width of 7800.
    double x = 150;
    for (const Par& p : pares) {
        make(p.legenda, QString::fromLatin1(p.nomeLegenda))->Move(x, 150, 480, 270);
        p.legenda->setCaption(QString::fromLatin1(p.texto));
        p.legenda->setFontSpec(arial, 8.25, true);
        p.legenda->setForeColor(ui::bgr(0xFFFF80));
        p.legenda->setAlignment(ui::vbRightJustify);
        make(p.valor, QString::fromLatin1(p.nomeValor))->Move(x + 540, 150, 600, 270);
        p.valor->setFontSpec(arial, 8.25, true);
        p.valor->setForeColor(ui::colors::white());
        // the caption shows the reserve's picture; the value changes it only where it is shown
        const int imagem = p.imagem;
        // Copied because the handlers outlive the local array that p refers to.
        const QString ajudaLegenda = p.ajudaLegenda, ajudaValor = p.ajudaValor;
        p.legenda->MouseMove = [this, imagem, ajudaLegenda](int, int, double, double) {
            LabelInfo->setCaption(ajudaLegenda);
            FotoStocks->setPicture(media::picture(imagem));
            FotoStocks->show();
        };
        p.valor->MouseMove = [this, imagem, ajudaValor](int, int, double, double) {
            LabelInfo->setCaption(ajudaValor);
            FotoStocks->setPicture(media::picture(imagem));
        };
        x += 1140;
    }
    make(DispData, QStringLiteral("DispData"))->Move(x, 150, 540, 270);
    DispData->setCaption(QStringLiteral("DATA"));
    DispData->setFontSpec(arial, 8.25, true);
    DispData->setForeColor(ui::bgr(0xFFFF80));
    DispData->setAlignment(ui::vbRightJustify);
    make(Disp2Data, QStringLiteral("Disp2Data"))->Move(x + 600, 150, 1200, 270);
    Disp2Data->setFontSpec(arial, 8.25, true);
    Disp2Data->setForeColor(ui::colors::white());
}

void DispDadosGerais::buildTabs() {
    make(SSTabStocks, QStringLiteral("SSTabStocks"), nullptr, 5)->Move(150, 540, 4650, 4350);
    SSTabStocks->TabHeight = 390;
    SSTabStocks->BackColor = ui::rgb(10, 18, 34);
    SSTabStocks->ForeColor = ui::colors::white();

    struct Separador {
        ui::Label*& titulo;
        const char* nomeTitulo;
        QString texto;
        QString ajuda;
        ui::ListBox*& lista;
        const char* nomeLista;
        int n;
    };
    // The order here is the order of the tabs, and n ties each row to its table. The label numbers
    // don't follow it: Label1 titles the fourth tab.
    const Separador separadores[] = {
        {Label2, "Label2", QStringLiteral("Operacionais"), QStringLiteral("Técnicos Robotizados."), ListArea1, "ListArea1", 1},
        {Label3, "Label3", QStringLiteral("Recursos"), QStringLiteral("Recursos Basicos."), ListArea2, "ListArea2", 2},
        {Label4, "Label4", QStringLiteral("Suporte Tecnico"), QStringLiteral("Material e Equipamento para Suporte Técnico."), ListArea3,
         "ListArea3", 3},
        {Label1, "Label1", QStringLiteral("Lazer"), QStringLiteral("Objectos e Material de Lazer."), ListArea4, "ListArea4", 4},
        {Label5, "Label5", QStringLiteral("Diversos"), QStringLiteral("Material Diversificado."), ListArea5, "ListArea5", 5},
    };
    int i = 0;
    for (const Separador& s : separadores) {
        QWidget* pagina = SSTabStocks->page(i);
        SSTabStocks->setTabCaption(i, QString());
        // The picture name is built from the title text, so changing a title also changes which
        // picture is looked up. The tab's own caption is left empty beside it.
        SSTabStocks->setTabPicture(i, media::namedPicture(QStringLiteral("DispDadosGerais/SSTabStocks/") + s.texto));

        make(s.titulo, QString::fromLatin1(s.nomeTitulo), pagina)->Move(120, 90, 4380, 270);
        s.titulo->setCaption(s.texto);
        s.titulo->setFontSpec(QStringLiteral("Arial"), 9.75, true);
        s.titulo->setForeColor(ui::bgr(0xFFFF80));
        const QString ajuda = s.ajuda;
        s.titulo->MouseMove = [this, ajuda](int, int, double, double) { LabelInfo->setCaption(ajuda); };

        make(s.lista, QString::fromLatin1(s.nomeLista), pagina)->Move(120, 420, 4380, 3420);
        s.lista->setFontSpec(QStringLiteral("Arial"), 9, true);
        s.lista->setColors(ui::bgr(0xFFE0C0), ui::rgb(4, 8, 20));
        // Added in table order, because the click handler uses the row's index as the index into
        // items(n); sorting or filtering the list would select the wrong entry.
        for (const Item& a : items(s.n)) s.lista->AddItem(a.text);
        // A copy again, since s is gone by the time a click arrives.
        const int n = s.n;
        s.lista->Click = [this, n] { ListArea_Click(n); };
        ++i;
    }
    // Pages count from 0, so 1 is the second row of the table above, list number 2.
    SSTabStocks->setTab(1);   // "Recursos"
}

// If the view can't be opened, the count stays unbound and ListArea_Click stops before its lookup;
// the strip is filled either way, as it needs only the game variables.
void DispDadosGerais::Form_Load() {
    if (DataDispStkNave.open(*this, "NaveStocks")) {
        DataDispStkNave.Refresh();
        DataDispStkNave.bind(DispStkGeral, "Stock");
    }
    showReserves();
}

// Shows the variables and not the stored rows, so a reserve that has changed since its last click
// can differ here from the count. The date is day, month and year with spaces between, for example
// "3 7 2150".
void DispDadosGerais::showReserves() {
    const state::GameVariables& v = ctx().vars;
    Disp2Energia->setCaption(numeroSimples(v.NivelEnergia));
    Disp2Minerais->setCaption(numeroSimples(v.NivelMinerais));
    Disp2Oxigenio->setCaption(numeroSimples(v.NivelOxigenio));
    Disp2Agua->setCaption(numeroSimples(v.NivelAgua));
    Disp2Vitaminas->setCaption(numeroSimples(v.NivelVitaminas));
    Disp2Data->setCaption(numeroSimples(v.DiaJogo) + QLatin1Char(' ') + numeroSimples(v.MesJogo) + QLatin1Char(' ') +
                          QString::number(v.AnoJogo));
}

void DispDadosGerais::Form_MouseMove() {
    DispStkGeral->hide();
    FotoStocks->hide();
    showReserves();
}

// Works from the selection to the entry, then to its row. Choosing the third row of list 2 gives
// index 2, the "Energia" entry: picture 1252, key "DECosmica", and the live energy value written
// to "Stock".
void DispDadosGerais::ListArea_Click(int n) {
    DispStkGeral->show();
    FotoStocks->show();
    const ui::ListBox* l = listBox(n);
    const std::vector<Item>& itens = items(n);
    const int i = l ? l->ListIndex() : -1;
    // Index -1 means no selection or no such list; the upper bound guards the table access below.
    if (i < 0 || i >= int(itens.size())) return;
    const Item& a = itens[size_t(i)];

    media::playSound(ctx(), SomClique);
    FotoStocks->setPicture(media::picture(a.picture));
    LabelInfo->setCaption(a.info);

    if (!DataDispStkNave.isOpen()) return;
    // Seek searches the current index, so the index is chosen first. A successful Seek also makes
    // the row current, and that is the row the count shows and Edit changes.
    DataDispStkNave.Index("IndStock");
    DataDispStkNave.Seek("=", a.key);
    // only a reserve is written, and only when its row is there
    if (!a.reserve || DataDispStkNave.NoMatch()) return;
    // The steps depend on each other, and && stops at the first that fails: nothing is set without
    // Edit, and Update runs only after the value was accepted.
    if (DataDispStkNave.Edit() && DataDispStkNave.set("Stock", ctx().vars.reserve(*a.reserve)) &&
        DataDispStkNave.Update())
        DataDispStkNave.Seek("=", a.key);   // the count shows what the row now holds
}
