// Buying from and selling to the platform. Each trade moves money, the platform's stock and
// the ship's row in one transaction; a trade that cannot be stored changes nothing, not even
// the reserves. The platform's stock is read again inside the transaction, since the clock and
// the merchants change it while the screen is open, and the five reserves trade from their
// live game variables, so the consumption since the last save is never lost to a stale row.
#include "trade/BasesEspaciais.h"
#include "data/Database.h"
#include "media/Routines.h"

namespace {

constexpr int16_t SomClique = 8;

const QString kInfoTitle = QStringLiteral("Informação...");
const QString kCargoFull =
    QStringLiteral("A Nave não têm capacidade para armazenar mais artigos. Seleccione outro tipo de artigo de menor "
                   "volume ou efectue melhoramentos na capacidade de transporte da sua Nave. ");
// Used for two cases, nothing chosen yet and a platform stock that is too small, which is why the
// wording covers both.
const QString kBuyQuantity = QStringLiteral(
    "Falta defenir qual a Qt. que pretende Comprar. Ou a Qt. que pretende Comprar é superior ao Stock existente na "
    "Plataforma. ");
const QString kNoMoney = QStringLiteral("A sua verba é insuficiente. ");
const QString kSellQuantity = QStringLiteral("Falta defenir qual a Qt. que pretende Vender. ");
const QString kNoGood = QStringLiteral("Seleccione primeiro o artigo que pretende Vender. ");
const QString kShipShort = QStringLiteral("Não possui a quantidade em stock necessária para fechar o negocio.");
const QString kDone = QStringLiteral("Operação Comercial efectuada.");

}  // namespace

// Must be taken ahead of the transaction: BuyStk and SellStk change the live reserves and
// TotalCarga before the commit is known to succeed.
BasesEspaciais::Before BasesEspaciais::before() const {
    Before b{};
    for (size_t i = 0; i < state::kReserves.size(); ++i) b.reserves[i] = ctx().vars.reserve(state::kReserves[i]);
    b.totalCarga = TotalCarga;
    b.stockPC = StockPC;
    return b;
}

// Puts back only what lives in memory; the rows are the transaction's concern and reloadViews
// rereads them. showCargo runs again because BuyStk or SellStk may already have shown the new
// total.
void BasesEspaciais::restore(const Before& b) {
    for (size_t i = 0; i < state::kReserves.size(); ++i) ctx().vars.setReserve(state::kReserves[i], b.reserves[i]);
    TotalCarga = b.totalCarga;
    StockPC = b.stockPC;
    showCargo();
}

// Call it once the transaction's block has closed, so that the views read what is really stored.
// The failed market opening uses it as well as a failed trade.
void BasesEspaciais::reloadViews() {
    DataCredCmd.Refresh();
    DataNaveStk.Refresh();
    seekPlatform();
}

// Only informs the player. The message states that nothing changed, so callers run restore and
// reloadViews first.
void BasesEspaciais::tradeFailed() {
    TextObs->setText(QStringLiteral("Operação Comercial não efectuada."));
    ctx().MsgBox(QStringLiteral("Não foi possível gravar a operação comercial. Nada foi alterado."),
                 ui::vbOKOnly | ui::vbExclamation, kInfoTitle);
}

// ---------------------------------------------------------------- buying

void BasesEspaciais::Compra_Click() {
    media::playSound(ctx(), SomClique);
    // the quantity bought is not counted before the test: at or under the limit, any is taken
    if (TotalCarga > LimiteCarga) {
        ctx().MsgBox(kCargoFull, ui::vbOKOnly | ui::vbInformation, QStringLiteral("Limite de Carga Atingido."));
        return;
    }
    const trade::Good* g = chosenGood();
    if (!g || Quantidade == 0) {
        ctx().MsgBox(kBuyQuantity, ui::vbOKOnly | ui::vbInformation, kInfoTitle);
        return;
    }
    // Starts as Failed, so a step that breaks off anywhere in the chain below needs no handling of
    // its own. The outcome is acted on only after the block, when the transaction is over and no
    // message box can hold it open.
    enum class Outcome { Done, NoStock, NoMoney, Failed } outcome = Outcome::Failed;
    const Before antes = before();
    {
        data::Transaction tx(*ctx().db);
        if (tx.ok() && seekPlatform()) {
            const qint64 naPlataforma = DataPlataformas.getInt(g->code);
            // Buying the whole stock is allowed: with 12 on the platform, 12 leaves 0, while 13
            // ends as NoStock.
            if (Quantidade > naPlataforma) {
                outcome = Outcome::NoStock;
                // The figure just read replaces the one on screen, so the NoStock message comes
                // with the stock that refused the purchase.
                StockPC = state::toInt16(double(naPlataforma));
            } else if (DataCredCmd.Refresh() && DataCredCmd.hasRow()) {
                // money is never kept: read at the moment it is spent
                const qint64 verba = DataCredCmd.getInt("Verba");
                // Money equal to the price is enough and leaves the commander with 0.
                if (verba < TotalCompra) {
                    outcome = Outcome::NoMoney;
                } else {
                    const qint64 resto = naPlataforma - Quantidade;
                    // The first failing write stops the rest. BuyStk stands last before the commit
                    // because it also changes the reserve and TotalCarga in memory; an earlier
                    // failure then leaves those untouched, and only a failure from there on needs
                    // restore to undo them.
                    const bool ok = DataCredCmd.Edit() && DataCredCmd.set("Verba", verba - TotalCompra) &&
                                    DataCredCmd.Update() && DataPlataformas.Edit() &&
                                    DataPlataformas.set(g->code, resto) && DataPlataformas.Update() && BuyStk() &&
                                    tx.commit();
                    if (ok) {
                        StockPC = state::toInt16(double(resto));
                        outcome = Outcome::Done;
                    }
                }
            }
        }
    }
    switch (outcome) {
    case Outcome::Done:
        seekPlatform();   // the platform's figures follow: robots and staples are among them
        StockDisp->setCaption(QString::number(StockPC));
        TextObs->setText(kDone);
        hsbRed->setValue(0);
        break;
    case Outcome::NoStock:
        // The quantity bar is not set back here, unlike after a purchase or a lack of money.
        StockDisp->setCaption(QString::number(StockPC));
        ctx().MsgBox(kBuyQuantity, ui::vbOKOnly | ui::vbInformation, kInfoTitle);
        break;
    case Outcome::NoMoney:
        ctx().MsgBox(kNoMoney, ui::vbOKOnly | ui::vbInformation, kInfoTitle);
        hsbRed->setValue(0);
        break;
    case Outcome::Failed:
        // Memory first, then the views, and the message last, so the screen is already consistent
        // while the box is open.
        restore(antes);
        reloadViews();
        tradeFailed();
        break;
    }
}

// Adds the quantity to the ship's row inside the caller's transaction. A false result makes
// Compra_Click drop the whole trade, money and platform stock included.
bool BasesEspaciais::BuyStk() {
    const trade::Good* g = chosenGood();
    if (!g || !DataNaveStk.Refresh()) return false;
    // The key is looked up through IndStock, so the index is chosen before Seek.
    DataNaveStk.Index("IndStock");
    DataNaveStk.Seek("=", g->stockKeyText());
    if (DataNaveStk.NoMatch()) return false;
    // A reserve starts from its live variable and not from its row: at 42.5 with 10 bought,
    // withinStockRow receives 52.5 whatever the row holds. Other goods have no variable, and their
    // row is the only count.
    const double novo = g->reserve ? trade::withinStockRow(ctx().vars.reserve(*g->reserve) + Quantidade)
                                   : double(DataNaveStk.getInt("Stock") + Quantidade);
    if (!(DataNaveStk.Edit() && DataNaveStk.set("Stock", novo) && DataNaveStk.Update())) return false;
    // The variable takes the same value as the row, and only after the row was written. It still
    // precedes the commit, hence the snapshot in Compra_Click.
    if (g->reserve) ctx().vars.setReserve(*g->reserve, novo);
    // Some goods take no room in the hold. This test must match the one in SellStk, or buying and
    // selling the same good would shift TotalCarga.
    if (trade::countsAsCargo(g->stockKeyText())) TotalCarga += Quantidade;
    showCargo();
    return true;
}

// ---------------------------------------------------------------- selling

void BasesEspaciais::Vender_Click() {
    media::playSound(ctx(), SomClique);
    if (Quantidade == 0) {
        ctx().MsgBox(kSellQuantity, ui::vbOKOnly | ui::vbInformation, kInfoTitle);
        return;
    }
    // with no good chosen there is nothing to take out of the hold, nor a field to add it to
    const trade::Good* g = chosenGood();
    if (!g) {
        ctx().MsgBox(kNoGood, ui::vbOKOnly | ui::vbInformation, kInfoTitle);
        return;
    }
    enum class Outcome { Done, ShipShort, Failed } outcome = Outcome::Failed;
    const Before antes = before();
    {
        data::Transaction tx(*ctx().db);
        // The ship's side comes first here: a true result means either that the goods were taken
        // off or that FaltaStockNave was raised with nothing written. The flag therefore has to be
        // checked before any money is credited.
        if (tx.ok() && SellStk()) {
            if (FaltaStockNave == 1) {
                outcome = Outcome::ShipShort;
            } else if (DataCredCmd.Refresh() && DataCredCmd.hasRow() && seekPlatform()) {
                const qint64 verba = DataCredCmd.getInt("Verba");
                const qint64 naPlataforma = DataPlataformas.getInt(g->code);
                // The ship's row is already reduced at this point, so a failure in any of these
                // writes must also undo SellStk's changes in memory; the Failed case does that
                // with restore.
                const bool ok = DataCredCmd.Edit() && DataCredCmd.set("Verba", verba + TotalVenda) &&
                                DataCredCmd.Update() && DataPlataformas.Edit() &&
                                DataPlataformas.set(g->code, naPlataforma + Quantidade) && DataPlataformas.Update() &&
                                tx.commit();
                if (ok) {
                    // what the field holds: a platform full to its column's top takes no more
                    StockPC = state::toInt16(double(DataPlataformas.getInt(g->code)));
                    outcome = Outcome::Done;
                }
            }
        }
    }
    switch (outcome) {
    case Outcome::Done:
        seekPlatform();
        StockDisp->setCaption(QString::number(StockPC));
        TextObs->setText(kDone);
        break;
    case Outcome::ShipShort:
        ctx().MsgBox(kShipShort, ui::vbOKOnly | ui::vbInformation, kInfoTitle);
        // SellStk only ever raises this flag. Left at 1, it would make the next sale look short
        // even with enough goods aboard.
        FaltaStockNave = 0;
        break;
    case Outcome::Failed:
        restore(antes);
        reloadViews();
        tradeFailed();
        // Leaves before the bar is set back, so the chosen quantity stays for another try.
        return;
    }
    hsbRed->setValue(0);
}

// False means that the row could not be found or written. Too few goods aboard is not a failure:
// it returns true with FaltaStockNave at 1.
bool BasesEspaciais::SellStk() {
    const trade::Good* g = chosenGood();
    if (!g || !DataNaveStk.Refresh()) return false;
    DataNaveStk.Index("IndStock");
    DataNaveStk.Seek("=", g->stockKeyText());
    if (DataNaveStk.NoMatch()) return false;
    const double aBordo = g->reserve ? ctx().vars.reserve(*g->reserve) : double(DataNaveStk.getInt("Stock"));
    // Selling everything is allowed, but a reserve can hold fractions: 9.5 aboard does not cover a
    // sale of 10.
    if (aBordo < Quantidade) {
        FaltaStockNave = 1;
        return true;
    }
    const double novo = trade::withinStockRow(aBordo - Quantidade);
    if (!(DataNaveStk.Edit() && DataNaveStk.set("Stock", novo) && DataNaveStk.Update())) return false;
    // Changed ahead of the commit, as in BuyStk; Vender_Click puts it back if the sale is not
    // stored.
    if (g->reserve) ctx().vars.setReserve(*g->reserve, novo);
    if (trade::countsAsCargo(g->stockKeyText())) TotalCarga -= Quantidade;
    showCargo();
    return true;
}
