// The station's dated service orders: announced on fixed dates, two of them judged on later
// ones by one value of the database. Nothing is remembered between days: the date and the
// database decide afresh every day, every year.
#include "flight/RotasNavegacao.h"
#include "state/GameVariables.h"

namespace {

// The orders that wait on a specialist in the station's pool, in the order they are tried:
// when several apply on a day, the last one shown is what the player sees.
struct OrdemEspecialista {
    const char16_t* nome;
    int ultimoDia;
    const char16_t* titulo;
    const char16_t* chave;
};
constexpr OrdemEspecialista kOrdensEspecialistas[] = {
    {u"Marisa Ferraz", 8, u"Nova Ordem de Serviço 006/05 - Reforço na Defesa", u"Reforço na Defesa"},
    {u"Sofia Arrais", 3, u"Nova Ordem de Serviço 005/05 - Projecto Musical", u"Projecto Musical"},
    {u"Beatriz Moura", 5, u"Nova Ordem de Serviço 004/05 - Financiamento em Plutão", u"Financiamento em Plutão"},
    {u"Greta Nunes", 4, u"Nova Ordem de Serviço 007/05 - Reportagem", u"Reportagem"},
};

}  // namespace

// The title on console line 5 and the order's message in the station panel.
void RotasNavegacao::showOrder(const QString& title, const QString& key) {
    MsgStatus->setCaption(title);
    showStationMessage(key);
}

void RotasNavegacao::MissaoUpShip() {
    const auto& v = ctx().vars;
    DataStocks.Index("IndStock");
    DataStocks.Seek("=", QStringLiteral("Upgrades"));
    const int16_t capacidade = state::toInt16(double(DataStocks.getInt("Stock")));

    if (v.MesJogo == 1 && v.DiaJogo == 2) {
        showOrder(QStringLiteral("Nova Ordem de Serviço 001b/05 - Melhoramentos"), QStringLiteral("Melhoramentos"));
    } else if (v.MesJogo == 2 && v.DiaJogo == 2 && capacidade == 500) {
        showOrder(QStringLiteral("Ordem de Serviço 001b/05 - Não cumprida"),
                    QStringLiteral("Melhoramentos - Missão mal sucedida"));
        moveMoney(-150000);
    } else if (v.MesJogo == 2 && v.DiaJogo == 2 && capacidade == 600) {
        showOrder(QStringLiteral("Ordem de Serviço 001b/05 - Cumprida"),
                    QStringLiteral("Melhoramentos - Missão bem sucedida"));
        moveMoney(100000);
    }
}

void RotasNavegacao::MissaoPCon() {
    const auto& v = ctx().vars;
    DataPC.Index("IndPC");
    DataPC.Seek("=", QStringLiteral("JUPITER"));
    const int16_t actividade = state::toInt16(double(DataPC.getInt("Actividade")));

    if (v.MesJogo == 2 && v.DiaJogo == 5 && actividade == 50) {
        showOrder(QStringLiteral("Nova Ordem de Serviço 002/05 - Via Jupiter"), QStringLiteral("Via Jupiter"));
    } else if (v.MesJogo == 4 && v.DiaJogo == 5 && actividade == 50) {
        showOrder(QStringLiteral("Ordem de Serviço 002/05 - Não cumprida"),
                    QStringLiteral("Via Jupiter - Missão mal sucedida"));
        moveMoney(-500000);
    } else if (v.MesJogo == 4 && v.DiaJogo == 5 && actividade == 75) {
        showOrder(QStringLiteral("Ordem de Serviço 002/05 - Cumprida"),
                    QStringLiteral("Via Jupiter - Missão bem sucedida"));
        moveMoney(150000);
        // one hyperspace module in perfect condition, whatever the ship held
        DataNaveStatus.Index("IndPesquisa");
        DataNaveStatus.Seek("=", QStringLiteral("ModHP"));
        DataNaveStatus.Edit();
        DataNaveStatus.set("QuantUnid", 1);
        DataNaveStatus.set("Estado", 100);
        DataNaveStatus.Update();
    }
}

void RotasNavegacao::MissaoMista() {
    const auto& v = ctx().vars;
    TripulanteMorto.Index("IndNomDisp");
    for (const OrdemEspecialista& o : kOrdensEspecialistas) {
        TripulanteMorto.Seek("=", QString::fromUtf16(o.nome));
        if (!TripulanteMorto.NoMatch() && v.MesJogo > 4 && v.DiaJogo <= o.ultimoDia)
            showOrder(QString::fromUtf16(o.titulo), QString::fromUtf16(o.chave));
    }
}
