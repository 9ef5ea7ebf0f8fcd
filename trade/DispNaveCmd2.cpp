// The other commander's contact window: the commanders, the drawn offers, buying and selling.
#include "trade/DispNaveCmd2.h"
#include "data/Database.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "trade/TradeTables.h"
#include <algorithm>
#include <optional>

// Runs a short talk with another ship's commander, who makes randomly drawn offers to buy or sell
// a batch of goods. BotContactar_Click draws an offer into the form's members and shows only the
// button that answers it. That button's handler settles exactly those members in one transaction,
// covering the player's money and the ship's stock row. A changed reserve waits in pendingReserve_
// and reaches the game variables only after the commit. A completed deal, a purchase without
// enough money or a fifth contact ends the talk and leaves BotFimContacto to close the window.
ORX_REGISTER_FORM(DispNaveCmd2)

namespace {

constexpr int16_t SomAbreEcra = 25;
constexpr int16_t SomMenu = 31;
constexpr int16_t SomNaveCmd2 = 144;

// The photo is a pointer to member, so one static table serves any instance of the form: build
// creates the control through it and BotContactar_Click reads its picture.
struct Commander {
    const char* introduction;
    const char* caption;
    ui::Image* DispNaveCmd2::*photo;
    const char* photoName;
};
// ComandanteSorteado stores a position in this table plus one, so reordering the rows changes what
// its numbers mean.
const Commander kCommanders[] = {
    {"Fala o Cmd. Gustavo Serrano da Nave [RochedoK1001].", "Contacto da Nave [RochedoK1001] ",
     &DispNaveCmd2::FotoGustavo, "FotoGustavo"},
    {"Fala a Cmd. Iolanda Valadares da Nave [Brevan1064].", "Contacto da Nave [Brevan1064] ",
     &DispNaveCmd2::FotoIolanda, "FotoIolanda"},
    {"Fala o Cmd. Gervasio Lacerda da Nave [DeltaK100].", "Contacto da Nave [DeltaK100] ", &DispNaveCmd2::FotoGervasio,
     "FotoGervasio"},
    {"Fala a Cmd. Yasmina da Nave [Alfa2003].", "Contacto da Nave [Alfa2003]", &DispNaveCmd2::FotoYasmina,
     "FotoYasmina"},
};

// Units and prices are drawn independently of each other and of the goods. The largest values, 250
// and 4000, bound the total at 1000000; raising them changes that bound.
constexpr int kUnits[] = {10, 25, 32, 40, 50, 180, 200, 250, 75, 160};
// Repeated values are drawn more often: 100 and 3200 each fill two of the twenty places.
constexpr int kPrices[] = {100,  220,  3200, 4000, 660, 1200, 150, 100,  50,  2000,
                           1400, 2800, 450,  3200, 750, 2500, 380, 1600, 180, 80};

// The product is the name an offer carries in ProdutoNegocio, while stockKey finds the ship's row;
// the two can differ, as with "Agua" and "RAgua". A reserve is set only for goods whose live
// amount is a game variable.
struct Goods {
    const char* product;
    const char* buying;   // the other commander buys: "Compra"
    const char* selling;  // the other commander sells: "Vende"
    const char* stockKey;
    std::optional<state::Reserve> reserve;
};
// Product names must stay unique, because goodsOf returns the first match. One draw picks a row
// and a separate one picks which of its two sentences is spoken.
const Goods kGoods[] = {
    {"Minerios", "   Gostaria de lhe comprar Minerais!", "   Gostaria de lhe vender Minerais!", "BMinerais",
     state::Reserve::Minerais},
    {"Alimentos", "   Gostaria de lhe comprar unidades de Alimentos!",
     "   Gostaria de lhe vender unidades de Alimentos!", "BVitaminas", state::Reserve::Vitaminas},
    {"Oxigenio", "   Gostaria de lhe comprar unidades de Oxigénio!", "   Gostaria de lhe vender unidades de Oxigénio!",
     "ROxigenio", state::Reserve::Oxigenio},
    {"Agua", "   Gostaria de lhe comprar unidades de Agua!", "   Gostaria de lhe vender unidades de Agua!", "RAgua",
     state::Reserve::Agua},
    {"Energia", "   Gostaria de lhe comprar unidades de Energia!", "   Gostaria de lhe vender unidades de Energia!",
     "DECosmica", state::Reserve::Energia},
    {"Eq. Audio", "   Gostaria de lhe comprar Equipamento Audio!", "   Gostaria de lhe vender Equipamento Audio!",
     "Eq. Audio", std::nullopt},
    {"Livros", "   Gostaria de lhe comprar alguns livros pois a minha tripulação já leu os que temos!",
     "   Gostaria de lhe vender livros !", "Livros", std::nullopt},
    {"Medicamentos", "   Gostaria de lhe comprar medicamentos pois o nosso Stock encontra-se em baixo!",
     "   Gostaria de lhe vender medicamentos !", "Medicamentos", std::nullopt},
    {"CDs Audio", "   Gostaria de lhe comprar CDs Audio, com bons titulos é claro, para animar o ambiente...",
     "   Gostaria de lhe vender CDs Audio, com boa música é claro, para vos animar...", "CDs Audio", std::nullopt},
    {"Revistas", "   Gostaria de lhe comprar Revistas.", "   Gostaria de lhe vender Revistas.", "Revistas",
     std::nullopt},
};

// Gives null for a name outside the table, such as the empty one Form_Load leaves before the first
// offer.
const Goods* goodsOf(const QString& product) {
    for (const Goods& g : kGoods)
        if (product == QString::fromUtf8(g.product)) return &g;
    return nullptr;
}

// A draw of Int(n * Rnd + 1), held to the table it picks from.
template <class T, size_t N>
const T& drawn(ui::GameContext& c, const T (&table)[N]) {
    // The draw counts from 1 and the table from 0: with ten entries a draw of 10 gives index 9,
    // and anything above 10 is held there too. The result is a reference into the table itself,
    // which BotContactar_Click needs to work out the commander's position.
    return table[size_t(std::clamp(c.draw(double(N), 1), 1, int(N)) - 1)];
}

// Puts the view on the goods' row and tells what the ship holds of them: a reserve's live
// value, any other row's stock; none when the row cannot be read.
std::optional<double> seekAboard(data::View& v, const state::GameVariables& vars, const Goods& g) {
    // The refresh comes first so that the row is read as it stands inside the caller's
    // transaction. On success the view is left on the row, and storeAboard depends on that.
    if (!v.Refresh()) return std::nullopt;
    v.Index("IndStock");
    v.Seek("=", QString::fromLatin1(g.stockKey));
    if (v.NoMatch()) return std::nullopt;
    // Even for a reserve the row must exist, since the deal writes the new amount there; only the
    // amount itself comes from the live variable.
    return g.reserve ? vars.reserve(*g.reserve) : double(v.getInt("Stock"));
}

const QString kDealDone = QStringLiteral("Gostei de negociar consigo ...");
const QString kShipShort = QStringLiteral("Não possui a quantidade em stock necessária para fechar o negocio.");

}  // namespace

DispNaveCmd2::DispNaveCmd2(ui::GameContext& c) : Form(c, screens::DispNaveCmd2) {}

void DispNaveCmd2::build() {
    setCaption(QStringLiteral("Contacto ..."));
    setBorderStyle(ui::bsFixedToolWindow);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setTwipsGeometry(90, 390, 11880, 8595);
    setBackColor(ui::colors::black());
    setPicture(media::namedPicture(QStringLiteral("DispNaveCmd2/Background")));
    const QString sans = QStringLiteral("MS Sans Serif");

    make(LabelContacto, QStringLiteral("LabelContacto"))->Move(2190, 1860, 5670, 2850);
    LabelContacto->setCaption(QStringLiteral("Contacto ..."));
    LabelContacto->setForeColor(ui::bgr(0xC0FFFF));
    LabelContacto->setFontSpec(sans, 9.75);
    LabelContacto->WordWrap = true;

    make(ImageFoto, QStringLiteral("ImageFoto"))->Move(9045, 1335, 1380, 1410);
    ImageFoto->setStretch(true);
    ImageFoto->BorderStyle = 1;
    ImageFoto->setPicture(media::namedPicture(QStringLiteral("DispNaveCmd2/ImageFoto")));
    // These images are never shown themselves. They hold the pictures, and the one for the drawn
    // commander is copied into ImageFoto, which sits at the same place.
    for (const Commander& c : kCommanders) {
        const QString nome = QString::fromLatin1(c.photoName);
        ui::Image* foto = make(this->*c.photo, nome);
        foto->Move(9045, 1335, 1380, 1410);
        foto->setPicture(media::namedPicture(QStringLiteral("DispNaveCmd2/") + nome));
        foto->setVisible(false);
    }

    make(ImageNave, QStringLiteral("ImageNave"))->Move(4350, 4905, 1560, 1080);
    ImageNave->setStretch(true);
    ImageNave->setPicture(media::namedPicture(QStringLiteral("DispNaveCmd2/ImageNave")));
    // the hail starts again at every move over the ship
    ImageNave->MouseMove = [this](int, int, double, double) { media::playSound(ctx(), SomNaveCmd2); };

    // Each entry holds a reference to the form's own pointer, so make fills the member and not a
    // copy in the table.
    const struct {
        ui::Label*& l;
        const char* nome;
        double x, y, w;
        const char* texto;
    } oferta[] = {
        {LabelNUnid, "LabelNUnid", 8490, 3675, 2400, "Nº de Unidades"},
        {LabelDispUnid, "LabelDispUnid", 8520, 3975, 2400, "0"},
        {LabelValUnid, "LabelValUnid", 8505, 4305, 2400, "Valor Unidade"},
        {LabelDispValUnid, "LabelDispValUnid", 8520, 4680, 2400, "0"},
        {LabelTotais, "LabelTotais", 8760, 5310, 960, "Totais"},
        {LabelDispTotal, "LabelDispTotal", 9810, 5325, 1800, "0"},
    };
    for (const auto& o : oferta) {
        make(o.l, QString::fromLatin1(o.nome))->Move(o.x, o.y, o.w, 285);
        // The texts can hold characters outside ASCII, such as the sign in "Nº", and so are read
        // as UTF-8; the control names are plain ASCII.
        o.l->setCaption(QString::fromUtf8(o.texto));
        o.l->setForeColor(ui::bgr(0xFFFFC0));
        o.l->setAlignment(ui::vbCenter);
        o.l->setFontSpec(sans, 9.75);
    }

    // BotContactar and BotFimContacto share one place, and BotComprar and BotVender another.
    // Within each pair only one may be visible at a time, or the buttons would cover each other;
    // the window starts with neither deal button shown.
    const struct {
        ui::SSCommand*& b;
        const char* nome;
        double x, y, w;
        bool visivel;
    } botoes[] = {
        {BotContactar, "BotContactar", 8850, 5880, 2460, true},
        {BotFimContacto, "BotFimContacto", 8835, 5880, 2460, false},
        {BotComprar, "BotComprar", 8850, 6600, 1260, false},
        {BotVender, "BotVender", 8850, 6615, 1260, false},
        {BotFichaCmd, "BotFichaCmd", 10200, 6600, 540, true},
        {BotVerStk, "BotVerStk", 10785, 6600, 540, true},
    };
    for (const auto& b : botoes) {
        make(b.b, QString::fromLatin1(b.nome))->Move(b.x, b.y, b.w, 285);
        b.b->setPicture(media::namedPicture(QStringLiteral("DispNaveCmd2/") + QString::fromLatin1(b.nome)));
        b.b->BevelWidth = 1;
        b.b->setVisible(b.visivel);
    }
    BotContactar->Click = [this] { BotContactar_Click(); };
    BotFimContacto->Click = [this] { BotFimContacto_Click(); };
    BotComprar->Click = [this] { BotComprar_Click(); };
    BotVender->Click = [this] { BotVender_Click(); };
    BotFichaCmd->Click = [this] { BotFichaCmd_Click(); };
    BotVerStk->Click = [this] { BotVerStk_Click(); };
    // screens not built yet leave their buttons inactive
    BotFichaCmd->setEnabled(ctx().forms().exists(screens::DispFichaCmd));
    BotVerStk->setEnabled(ctx().forms().exists(screens::DispDadosGerais));
}

// Every load starts a new talk. With ComandanteSorteado at 0 the first contact is bound to draw a
// commander, even though the detection flag is cleared here.
void DispNaveCmd2::Form_Load() {
    NumOfertas = 0;
    ctx().vars.NaveCmd2Detectada = 0;
    ComandanteSorteado = 0;
    Apresentacao = QStringLiteral(" ");
    TipoNegocio.clear();
    ProdutoNegocio.clear();
    MensagemNegocio.clear();
    UnidadesNegocio = ValorUnidade = 0;
    TotalNegocio = 0;
    shortOfGoods_ = false;
    DataCmd1.open(*this, "Comandante");
    DataStkNaveCmd1.open(*this, "NaveStocks");
}

// ---------------------------------------------------------------- offers

void DispNaveCmd2::BotContactar_Click() {
    media::playSound(ctx(), SomMenu);
    // The count goes up with each offer, so contacts one to four find 0 to 3 and make an offer;
    // the fifth finds 4 and gets the farewell.
    if (NumOfertas > 3) {
        farewell();
        return;
    }
    auto& v = ctx().vars;
    // A new commander is drawn for a newly detected ship or when none has been drawn yet. Clearing
    // the flag keeps the same commander for the following offers.
    if (v.NaveCmd2Detectada == 1 || ComandanteSorteado == 0) {
        v.NaveCmd2Detectada = 0;
        const Commander& c = drawn(ctx(), kCommanders);
        // The distance from the table's start plus one: the third commander gives 3, and 0 stays
        // free to mean that none was drawn.
        ComandanteSorteado = int16_t(&c - kCommanders + 1);
        Apresentacao = QString::fromUtf8(c.introduction);
        setCaption(QString::fromUtf8(c.caption));
        ImageFoto->setPicture((this->*c.photo)->Picture());
    } else {
        // The same commander introduces himself only once; later offers show just the message
        // after a space.
        Apresentacao = QStringLiteral(" ");
    }
    ++NumOfertas;

    UnidadesNegocio = drawn(ctx(), kUnits);
    ValorUnidade = drawn(ctx(), kPrices);
    // The direction is seen from the other commander: "Compra" means that he buys, so the player
    // is the one who sells.
    const bool compra = ctx().draw(2, 1) == 1;
    TipoNegocio = compra ? QStringLiteral("Compra") : QStringLiteral("Vende");
    const Goods& g = drawn(ctx(), kGoods);
    ProdutoNegocio = QString::fromUtf8(g.product);
    MensagemNegocio = QString::fromUtf8(compra ? g.buying : g.selling);

    // The buttons show the player's side, hence the reversal: an offer to buy shows BotVender, an
    // offer to sell shows BotComprar.
    BotComprar->setVisible(!compra);
    BotVender->setVisible(compra);
    LabelContacto->setCaption(Apresentacao + MensagemNegocio);
    LabelDispUnid->setCaption(QString::number(UnidadesNegocio));
    LabelDispValUnid->setCaption(QString::number(ValorUnidade) + QStringLiteral(" €"));
    // Both deal handlers settle this stored total and not the label's text. For example, 25 units
    // at 3200 make 80000.
    TotalNegocio = UnidadesNegocio * ValorUnidade;  // at most 250 x 4000
    LabelDispTotal->setCaption(QString::number(TotalNegocio) + QStringLiteral(" €"));
}

void DispNaveCmd2::farewell() {
    // Reread so that the farewell addresses the player by the name now stored in Comandante.
    DataCmd1.Refresh();
    LabelContacto->setCaption(QStringLiteral("Cmd. ") + DataCmd1.getText("Nome") +
                              QStringLiteral(" já não tenho mais nada a negociar consigo! até outra ocasião..."));
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{BotVender, BotComprar, BotContactar, LabelNUnid, LabelDispUnid,
                                             LabelValUnid, LabelDispValUnid, LabelTotais, LabelDispTotal})
        c->setVisible(false);
    BotFimContacto->setVisible(true);
    // BotContactar is hidden by now, so the count starts afresh without making further offers
    // possible in this talk.
    NumOfertas = 0;
}

// Unlike farewell, this leaves the units, price and total in view, so the player still sees what
// was agreed or refused.
void DispNaveCmd2::endTalk() {
    BotComprar->setVisible(false);
    BotVender->setVisible(false);
    BotContactar->setVisible(false);
    BotFimContacto->setVisible(true);
}

// Call it after the transaction's block has closed, so both views reread the stored rows. The
// buttons are left as they are, and the same offer can be tried again.
void DispNaveCmd2::dealFailed() {
    DataCmd1.Refresh();
    DataStkNaveCmd1.Refresh();
    ctx().MsgBox(QStringLiteral("Não foi possível gravar o negócio. Nada foi alterado."),
                 ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Informação..."));
}

// ---------------------------------------------------------------- deals

// Each deal ends the talk: its button is gone, and a batch is never traded twice.
void DispNaveCmd2::BotComprar_Click() {
    // Visibility doubles as the state of the offer: a click that arrives once the button is hidden
    // must not settle the batch.
    if (!BotComprar->Visible()) return;
    media::playSound(ctx(), SomMenu);
    enum class Outcome { Done, NoMoney, Failed } outcome = Outcome::Failed;
    // A deal whose commit failed can leave a value here. Without the reset, a later deal in goods
    // that are no reserve would store that old amount into the game variables.
    pendingReserve_.reset();
    {
        data::Transaction tx(*ctx().db);
        if (tx.ok() && DataCmd1.Refresh() && DataCmd1.hasRow()) {
            const qint64 verba = DataCmd1.getInt("Verba");
            // Money equal to the total closes the deal and leaves 0.
            if (verba < TotalNegocio) {
                outcome = Outcome::NoMoney;
            } else if (DataCmd1.Edit() && DataCmd1.set("Verba", verba - TotalNegocio) && DataCmd1.Update() &&
                       CompraRecursos() && tx.commit()) {
                outcome = Outcome::Done;
            }
        }
    }
    switch (outcome) {
    case Outcome::Done:
        // Applied only after the commit, so a failed deal has no variable to put back. It stays
        // empty for goods that are no reserve.
        if (pendingReserve_) ctx().vars.setReserve(pendingReserve_->first, pendingReserve_->second);
        LabelContacto->setCaption(kDealDone);
        break;
    // A lack of money also goes on to endTalk, so this offer cannot be retried and no other
    // follows.
    case Outcome::NoMoney:
        LabelContacto->setCaption(QStringLiteral(" A sua Verba é Insuficiente para podermos fechar este negocio."));
        break;
    // Returns before endTalk, which keeps the talk open after a failed write.
    case Outcome::Failed: dealFailed(); return;
    }
    endTalk();
}

// No hold limit: a reserve may pass 100.
bool DispNaveCmd2::CompraRecursos() {
    const Goods* g = goodsOf(ProdutoNegocio);
    if (!g) return true;
    const std::optional<double> aBordo = seekAboard(DataStkNaveCmd1, ctx().vars, *g);
    // An empty result means that the row could not be read, and stops here before the value is
    // used. Otherwise 75 aboard and a batch of 40 hand 115 to withinStockRow.
    return aBordo && storeAboard(g->reserve, trade::withinStockRow(*aBordo + UnidadesNegocio));
}

// The batch leaves the ship and its price is credited together, as a purchase debits it.
void DispNaveCmd2::BotVender_Click() {
    if (!BotVender->Visible()) return;
    media::playSound(ctx(), SomMenu);
    enum class Outcome { Done, ShipShort, Failed } outcome = Outcome::Failed;
    pendingReserve_.reset();
    // VendeRecursos only raises this flag, so a shortage in an earlier offer would otherwise
    // refuse this one.
    shortOfGoods_ = false;
    {
        data::Transaction tx(*ctx().db);
        // The goods are checked and taken off before the money is credited. A shortage also
        // returns true, with nothing written, so the flag decides before the credit.
        if (tx.ok() && VendeRecursos()) {
            if (shortOfGoods_) {
                outcome = Outcome::ShipShort;
            } else if (DataCmd1.Refresh() && DataCmd1.hasRow() && DataCmd1.Edit() &&
                       DataCmd1.set("Verba", DataCmd1.getInt("Verba") + qint64(TotalNegocio)) && DataCmd1.Update() &&
                       tx.commit()) {
                outcome = Outcome::Done;
            }
        }
    }
    switch (outcome) {
    case Outcome::Done:
        if (pendingReserve_) ctx().vars.setReserve(pendingReserve_->first, pendingReserve_->second);
        LabelContacto->setCaption(kDealDone);
        endTalk();
        break;
    // The talk goes on here: BotContactar stays visible and the player can ask for another offer.
    case Outcome::ShipShort: LabelContacto->setCaption(kShipShort); break;
    case Outcome::Failed: dealFailed(); break;
    }
}

bool DispNaveCmd2::VendeRecursos() {
    const Goods* g = goodsOf(ProdutoNegocio);
    if (!g) return true;
    const std::optional<double> aBordo = seekAboard(DataStkNaveCmd1, ctx().vars, *g);
    // An unreadable row is a failure, not a shortage: it leads to dealFailed and not to the
    // message about missing goods.
    if (!aBordo) return false;
    // The whole batch or nothing: 40 aboard covers a batch of 40 and leaves 0, while 39.5 does
    // not.
    if (*aBordo < UnidadesNegocio) {
        shortOfGoods_ = true;
        return true;
    }
    return storeAboard(g->reserve, trade::withinStockRow(*aBordo - UnidadesNegocio));
}

// The new value into the row the view stands on; a reserve's variable follows once the deal is stored.
bool DispNaveCmd2::storeAboard(std::optional<state::Reserve> reserve, double novo) {
    // Works on whatever row the view stands on, so seekAboard must have succeeded just before,
    // with no refresh or seek in between.
    if (!(DataStkNaveCmd1.Edit() && DataStkNaveCmd1.set("Stock", novo) && DataStkNaveCmd1.Update())) return false;
    // Only noted, because the commit is still to come; the click handler moves it into the game
    // variables.
    if (reserve) pendingReserve_ = std::pair{*reserve, novo};
    return true;
}

// ---------------------------------------------------------------- other controls

void DispNaveCmd2::BotFimContacto_Click() { Unload(); }

void DispNaveCmd2::BotVerStk_Click() {
    if (ui::Form* f = ctx().forms().find(screens::DispDadosGerais)) {
        media::playSound(ctx(), SomAbreEcra);
        f->Show();
    }
}

void DispNaveCmd2::BotFichaCmd_Click() {
    if (ui::Form* f = ctx().forms().find(screens::DispFichaCmd)) {
        media::playSound(ctx(), SomAbreEcra);
        f->Show();
    }
}
