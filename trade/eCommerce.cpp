// The cosmos data sale: revealing a finding, the buyers' offers, the sale, and the file.
#include "trade/eCommerce.h"
#include "data/Database.h"
#include "media/GameFiles.h"
#include "media/Pictures.h"

ORX_REGISTER_FORM(eCommerce)

namespace {

const QColor kText = ui::rgb(224, 255, 255);
const QColor kOffer = ui::rgb(255, 255, 192);

// The nine buyers of the net, by their draw: nickname, offer, and whether it is the last one.
struct Buyer {
    // The buyer's position in the array, counted from 1, is the draw that selects it.
    const char* nickname;
    int32_t amount;
    // The offer as the player reads it. The payment uses amount, so the two have to be changed
    // together.
    const char* shownAmount;
    // After this buyer's offer the search button disappears, leaving the player to accept or
    // reject.
    bool final;
};
// The draw in ComercioDigital() is checked against this array's length, so a tenth entry would
// take over the draw of 10 that now finds nobody.
constexpr Buyer kBuyers[] = {
    {"AstroLusitano", 25800, "25.800", true}, {"NebulaDados", 7500, "7.500", false},
    {"Orion_77", 2000, "2.000", false},       {"CosmoMercado", 5500, "5.500", false},
    {"VegaNet", 10200, "10.200", false},      {"Dr.Kepler", 3000, "3.000", false},
    {"Andromeda21", 8600, "8.600", true},     {"GalileuSat", 4000, "4.000", false},
    {"Pulsar.pt", 1500, "1.500", true},
};

const QString kHeading = QStringLiteral("[Informação] - do Cosmo");
const QString kOnlyPictures = QStringLiteral("Não foram descobertos dados relevantes, apenas se captaram imagens.");
const QString kNothingNew = QStringLiteral("Não foram descobertos novos dados no Cosmos.");

}  // namespace

eCommerce::eCommerce(ui::GameContext& c) : Form(c, screens::eCommerce) {}

// The control's own name is part of the picture's name, so renaming a button in the tables of
// build() also changes which picture it asks for.
QPixmap eCommerce::face(const QString& control) const {
    return media::namedPicture(QStringLiteral("eCommerce/") + control);
}

// The text is copied into the handler, while LegendObj is read when the mouse moves. That is why
// build() can call this before it has created LegendObj.
void eCommerce::helpOnHover(ui::Control* c, const QString& text) {
    c->MouseMove = [this, text](int, int, double, double) { LegendObj->setCaption(text); };
}

void eCommerce::build() {
    setCaption(QStringLiteral("Venda dos dados recolhidos no Cosmos via Net"));
    setBorderStyle(ui::bsFixedToolWindow);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setTwipsGeometry(1500, 1200, 8400, 6480);
    setBackColor(ui::colors::black());
    setPicture(face(QStringLiteral("Background")));
    MouseMove = [this](int, int, double, double) { LegendObj->setCaption(QStringLiteral(" ")); };

    make(LabelTema, QStringLiteral("LabelTema"))->Move(240, 240, 7920, 330);
    LabelTema->setFontSpec(QStringLiteral("Arial"), 12, true);
    LabelTema->setForeColor(ui::rgb(255, 224, 160));
    LabelTema->setVisible(false);
    make(FotoCosmo, QStringLiteral("FotoCosmo"))->Move(240, 720, 2520, 2520);
    FotoCosmo->setStretch(true);
    FotoCosmo->BorderStyle = 1;
    FotoCosmo->setVisible(false);
    make(TextAssunto, QStringLiteral("TextAssunto"), nullptr, true, 2)->Move(2940, 720, 5220, 2520);
    // the finding is the table's, not the player's to edit
    TextAssunto->setLocked(true);
    TextAssunto->setColors(kText, ui::rgb(4, 10, 24));
    TextAssunto->setFontSpec(QStringLiteral("Arial"), 8.25);
    TextAssunto->setVisible(false);

    // The references let make() fill the member pointers, and nome serves both as the control's
    // name and as the key to its picture.
    const struct {
        ui::SSCommand*& b;
        const char* nome;
        double x;
        const char* ajuda;
    } botoes[] = {
        {BotActivaInf, "BotActivaInf", 240, "Activa e visualiza a Informação encontrada."},
        {VendeNetInfo, "VendeNetInfo", 1020,
         "Venda de Informações via Net disponivel - Podem existir interessados na "
         "aquisição da informação obtida."},
        {BotGuardaInf, "BotGuardaInf", 1800, "Guarda em Arquivo digital a Informação encontrada."},
    };
    for (const auto& b : botoes) {
        make(b.b, QString::fromLatin1(b.nome))->Move(b.x, 3480, 660, 660);
        b.b->setPicture(face(QString::fromLatin1(b.nome)));
        b.b->BevelWidth = 1;
        helpOnHover(b.b, QString::fromUtf8(b.ajuda));
    }
    // Selling and saving need a finding that can be sold, so VendaInfoNet() decides when these two
    // appear.
    VendeNetInfo->setVisible(false);
    BotGuardaInf->setVisible(false);
    BotActivaInf->Click = [this] { BotActivaInf_Click(); };
    VendeNetInfo->Click = [this] { VendeNetInfo_Click(); };
    BotGuardaInf->Click = [this] { BotGuardaInf_Click(); };

    make(SSPanelComercial, QStringLiteral("SSPanelComercial"))->Move(2940, 3480, 5220, 2280);
    SSPanelComercial->setBackColor(ui::colors::black());
    SSPanelComercial->setBevels(1, 0, 1, 2);
    SSPanelComercial->setPicture(face(QStringLiteral("SSPanelComercial")));
    SSPanelComercial->setVisible(false);
    // The offer's labels and buttons are children of the panel: their positions are relative to
    // it, and hiding it hides them all, which is how a sale is closed.
    QWidget* painel = SSPanelComercial;
    make(NickName, QStringLiteral("NickName"), painel)->Move(180, 150, 4860, 285);
    NickName->setCaption(QStringLiteral("NickName"));
    NickName->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    NickName->setForeColor(ui::rgb(192, 255, 192));
    make(NickProposta, QStringLiteral("NickProposta"), painel)->Move(180, 540, 4860, 660);
    NickProposta->setCaption(QStringLiteral("NickProposta"));
    NickProposta->setFontSpec(QStringLiteral("Arial"), 9.75);
    NickProposta->setForeColor(kOffer);
    NickProposta->WordWrap = true;
    const struct {
        ui::SSCommand*& b;
        const char* nome;
        double x;
    } escolhas[] = {
        {BotAceitar, "BotAceitar", 180},
        {BotRegeitar, "BotRegeitar", 900},
        {BotMaisOfertas, "BotMaisOfertas", 1620},
    };
    for (const auto& b : escolhas) {
        make(b.b, QString::fromLatin1(b.nome), painel)->Move(b.x, 1380, 600, 600);
        b.b->setPicture(face(QString::fromLatin1(b.nome)));
        b.b->BevelWidth = 1;
    }
    helpOnHover(BotMaisOfertas, QStringLiteral("Procura na Net outros interessados na aquisição da informação."));
    BotAceitar->Click = [this] { BotAceitar_Click(); };
    BotRegeitar->Click = [this] { BotRegeitar_Click(); };
    BotMaisOfertas->Click = [this] { BotMaisOfertas_Click(); };

    // two lines: the sale's help is the longest
    make(LegendObj, QStringLiteral("LegendObj"))->Move(240, 5880, 7920, 480);
    LegendObj->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    LegendObj->WordWrap = true;
    LegendObj->setForeColor(kText);
}

// Clears the finding and the offer before the views are opened. An empty ValorOferta means that
// nobody has bid, and BotAceitar_Click() refuses to pay in that state.
void eCommerce::Form_Load() {
    RefInfo = 0;
    OfertaSorteada = 0;
    TemaInfo.clear();
    AssuntoInfo.clear();
    ValorOferta.reset();
    DataInfoCosmo.open(*this, "InfoCosmo");
    // Findings are just read here; the sale writes through the other view, to the commander's row.
    DataInfoCosmo.setReadOnly(true);
    DataCmdNet.open(*this, "Comandante");
}

// ---------------------------------------------------------------- revealing a finding

void eCommerce::BotActivaInf_Click() {
    LabelTema->setVisible(true);
    FotoCosmo->setVisible(true);
    TextAssunto->setVisible(true);
    VendaInfoNet();
}

// Draws a reference number and looks it up among the findings. A number without a row changes
// nothing but the legend, so an earlier finding keeps its texts and its buttons.
void eCommerce::VendaInfoNet() {
    RefInfo = int16_t(ctx().draw(20, 1));
    DataInfoCosmo.Index("IndRef");
    DataInfoCosmo.Seek("=", RefInfo);
    if (DataInfoCosmo.NoMatch()) {
        // what was shown stays, and so does what may still be sold or saved
        LegendObj->setCaption(kNothingNew);
        return;
    }
    // The text must be exactly a capital S; anything else, an empty field included, makes the
    // finding one that can only be looked at.
    const bool vendavel = DataInfoCosmo.getText("Valida") == QLatin1String("S");
    LabelTema->setCaption(DataInfoCosmo.getText("Tema"));
    QPixmap foto;
    // If the bytes are no readable picture, foto stays null and the frame is emptied, so it
    // doesn't go on showing the previous finding's picture.
    foto.loadFromData(DataInfoCosmo.getPicture("Foto"));
    FotoCosmo->setPicture(foto);
    VendeNetInfo->setVisible(vendavel);
    BotGuardaInf->setVisible(vendavel);
    // TemaInfo and AssuntoInfo still hold the last sellable finding at this point, but the save
    // button has just been hidden, so they can't be written under the picture now on show.
    if (!vendavel) {
        TextAssunto->setText(kOnlyPictures);
        return;
    }
    // Copies of the texts, so that saving later doesn't depend on where the view then stands.
    TemaInfo = DataInfoCosmo.getText("Tema");
    AssuntoInfo = DataInfoCosmo.getText("Assunto");
    TextAssunto->setText(AssuntoInfo);
}

// ---------------------------------------------------------------- the sale

void eCommerce::VendeNetInfo_Click() {
    SSPanelComercial->setVisible(true);
    // no offer can be accepted before a buyer has made one
    BotAceitar->setVisible(false);
    ComercioDigital();
    // With the sale open no other finding can be revealed, so the offers stay tied to the one on
    // show. The save button is left alone, and the finding can still be written to its file.
    BotActivaInf->setVisible(false);
    VendeNetInfo->setVisible(false);
}

// Another bid replaces the standing one even when it is lower: after 10200 from one draw, a draw
// of 3 leaves 2000 as the only offer.
void eCommerce::BotMaisOfertas_Click() { ComercioDigital(); }

// A draw past the nine buyers finds nobody: the offer on show, if any, stands.
void eCommerce::ComercioDigital() {
    OfertaSorteada = int16_t(ctx().draw(10, 1));
    // Draws 1 to 9 select entries 0 to 8. The proposal text is replaced only while nobody has bid;
    // otherwise the caption, the amount and the accept button all stay as they were.
    if (OfertaSorteada < 1 || OfertaSorteada > int(std::size(kBuyers))) {
        if (!ValorOferta) NickProposta->setCaption(QStringLiteral("Ainda não há propostas pela sua informação."));
        LegendObj->setCaption(QStringLiteral("Não foram encontrados outros interessados na Net."));
        return;
    }
    const Buyer& b = kBuyers[OfertaSorteada - 1];
    NickName->setCaption(QStringLiteral("NickName - ") + QString::fromLatin1(b.nickname));
    NickProposta->setCaption(
        QStringLiteral("A minha proposta é de %1 Euros pela sua informação. ").arg(QString::fromLatin1(b.shownAmount)));
    // This is the amount BotAceitar_Click() pays; the caption is for reading only. A draw of 1
    // shows "25.800", stores 25800 and, being a final offer, removes the search button.
    ValorOferta = b.amount;
    BotAceitar->setVisible(true);
    if (b.final) BotMaisOfertas->setVisible(false);
}

// One sale per opening: the offer is taken with the payment.
void eCommerce::BotAceitar_Click() {
    // Needs both an offer and an open panel, because rejecting hides the panel without clearing
    // the amount.
    if (!ValorOferta || !SSPanelComercial->Visible()) return;
    bool pago = false;
    {
        data::Transaction tx(*ctx().db);
        // The balance is read after the refresh and inside the transaction, so the offer is added
        // to the current figure: 10000 and an offer of 2000 give 12000. The sum is made in 64
        // bits, and a failing step skips the rest, commit() included.
        pago = tx.ok() && DataCmdNet.Refresh() && DataCmdNet.hasRow() && DataCmdNet.Edit() &&
               DataCmdNet.set("Verba", DataCmdNet.getInt("Verba") + qint64(*ValorOferta)) && DataCmdNet.Update() &&
               tx.commit();
    }
    if (!pago) {
        // the offer stays on show for another try
        DataCmdNet.Refresh();
        ctx().MsgBox(QStringLiteral("Não foi possível receber o pagamento da venda. Nada foi alterado."),
                     ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Informação..."));
        return;
    }
    // Cleared only once the payment is committed, so a further call finds no offer and can't pay
    // twice.
    ValorOferta.reset();
    SSPanelComercial->setVisible(false);
}

// Ends the sale for this opening as well, since the button that opens the panel was hidden when
// the sale began.
void eCommerce::BotRegeitar_Click() { SSPanelComercial->setVisible(false); }

// ---------------------------------------------------------------- the file

QByteArray eCommerce::cosmosFile(const QString& assunto) {
    // Writes the heading, a blank line and the text, with CR LF line ends. The texts are converted
    // to Windows-1252 first; the line ends are plain ASCII and can be joined to the converted
    // bytes as they are.
    return media::toWindows1252(kHeading) + "\r\n\r\n" + media::toWindows1252(assunto) + "\r\n";
}

void eCommerce::BotGuardaInf_Click() {
    // the theme is the table's text: it names a file of the game folder and nothing else
    const QString nome = media::plainFileName(TemaInfo + QStringLiteral(".cos"));
    CommonDialog1.FileName = nome;
    // The empty theme is tested first, and the || then skips the write, which would otherwise be
    // made under a name with nothing before the extension. The theme is empty until a sellable
    // finding has been revealed.
    if (TemaInfo.isEmpty() || !media::writeWhole(ctx().pathInGameFolder(nome), cosmosFile(AssuntoInfo))) {
        ctx().MsgBox(QStringLiteral("Não foi possível guardar a Informação no arquivo \"%1\".").arg(nome),
                     ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Informação..."));
        return;
    }
    // Removed only after a successful write, so a failed one can be tried again. Revealing another
    // sellable finding brings the button back.
    BotGuardaInf->setVisible(false);
}
