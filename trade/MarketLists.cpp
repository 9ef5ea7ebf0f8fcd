// The goods lists, the quantity bar and the ship's cargo against its limit.
#include "trade/MarketScreen.h"
#include "media/Pictures.h"
#include "media/Routines.h"

namespace {

constexpr int16_t SomClique = 8;

}  // namespace

const trade::Good* MarketScreen::chosenGood() const { return trade::goodByCode(ArtigoActual); }

void MarketScreen::ListArea_Click(int n) {
    ui::ListBox* l = listBox(n);
    const int linha = l ? l->ListIndex() : -1;
    if (linha < 0 || linha >= trade::goodsInTab(n - 1)) return;
    const trade::Good& g = trade::goodAt(n - 1, linha);

    goodChosen(g);
    hsbRed->setValue(0);
    Stock2Disp->setCaption(QStringLiteral(" "));
    media::playSound(ctx(), SomClique);
    const QPixmap imagem = media::picture(g.picture);
    ImageStocks->setPicture(imagem);
    Image2Stocks->setPicture(imagem);
    // the platform's stock as it stands now: the clock and the merchants change it
    StockPC = seekPlatform() ? state::toInt16(double(DataPlataformas.getInt(g.code))) : int16_t(0);
    CustoUnitario = CustosPC[size_t(trade::goodIndex(g))];
    ArtigoActual = g.codeText();
    LimiteCarga = CapacidadeNave + g.cargoAllowance;
    AplicaMargensPc();
    StockDisp->setCaption(QString::number(StockPC));
    DispValVenda->setCaption(QString::number(ValorVenda));
    DispValCompra->setCaption(QString::number(ValorCompra));
    QtLimite();
    goodShown();
}

void MarketScreen::hsbRed_Change() { CalculaQtTotais(); }

void MarketScreen::CalculaQtTotais() {
    const int barra = hsbRed->Value();
    txtColor->setBackColor(ui::rgb(barra, 0, 0));
    Quantidade = int16_t(barra);
    LabelIncDec->setCaption(QString::number(Quantidade));
    // at most 466700 euros a unit times 255: well within 32 bits
    TotalVenda = int32_t(qint64(ValorVenda) * Quantidade);
    TotalCompra = int32_t(qint64(ValorCompra) * Quantidade);
    DispValVenda->setCaption(QString::number(TotalVenda));
    DispValCompra->setCaption(QString::number(TotalCompra));
}

void MarketScreen::LeUpgrade() {
    DataNaveStk.Index("IndStock");
    DataNaveStk.Seek("=", QString::fromLatin1(trade::kCapacityKey));
    CapacidadeNave = DataNaveStk.NoMatch() ? 0 : double(DataNaveStk.getInt("Stock"));
}

// Every row but the hold's capacity and the clothing. The five reserves count as they live
// now in the game variables: their rows are written only at the flight screen's hand-overs.
void MarketScreen::QtLimite() {
    TotalCarga = 0;
    DataNaveStk.Refresh();
    DataNaveStk.Index("IndStock");
    for (DataNaveStk.MoveFirst(); DataNaveStk.hasRow() && !DataNaveStk.Eof(); DataNaveStk.MoveNext()) {
        const QString chave = DataNaveStk.getText("Nome");
        if (trade::countsAsCargo(chave)) TotalCarga += double(DataNaveStk.getInt("Stock"));
    }
    for (state::Reserve r : state::kReserves) {
        DataNaveStk.Seek("=", QString::fromLatin1(state::stockKey(r)));
        if (!DataNaveStk.NoMatch()) TotalCarga += ctx().vars.reserve(r) - double(DataNaveStk.getInt("Stock"));
    }
    showCargo();
}

void MarketScreen::showCargo() {
    Stock2Disp->setCaption(trade::figure(TotalCarga) + QLatin1Char('/') + trade::figure(LimiteCarga));
}
