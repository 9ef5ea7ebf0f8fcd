// The cargo capacity window: the recipe's rows against the cargo, and the increase.
#include "trade/Upgrades.h"
#include "data/Database.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "trade/TradeTables.h"
#include <array>

ORX_REGISTER_FORM(Upgrades)

namespace {

constexpr int16_t SomVerifica = 1395;
constexpr int kGain = 100;

const QColor kShort = ui::rgb(255, 0, 0);
const QColor kCount = ui::rgb(255, 255, 255);
const QColor kGroup = ui::rgb(192, 255, 192);
const QColor kLine = ui::rgb(224, 224, 224);
const QColor kDone = ui::rgb(255, 255, 192);
const QColor kHelp = ui::rgb(224, 255, 255);

// The recipe, in the order it is tested and taken.
struct Item {
    // The stock row's key, not the trade code: minerals are BMinerais here although their code is
    // Minerais.
    const char* key;
    int need;
    // A pointer to member, so this one static table can describe the labels of whichever window
    // instance applies it through this->*.
    ui::Label* Upgrades::*line;
    const char* lineName;
    const char* lineCaption;
    ui::Label* Upgrades::*count;
    const char* countName;
    ui::Label* Upgrades::*group;
    const char* countHelp;
    const char* lineHelp;
};
// Rows that share a group caption must stay next to each other, because build() places a caption
// whenever the group changes from one row to the next. The position in this array is also the item
// number that aboard() takes and the slot used for the new amounts in UpgradeON().
const Item kRecipe[] = {
    {"BMinerais", 100, &Upgrades::LabelMin, "LabelMin", "Minerais [100] :", &Upgrades::DispMin, "DispMin",
     &Upgrades::LabelRec, "Minerais em Stock",
     "Minerais necessários para o aumento da capacidade de armazenagem [100u.]"},
    {"DECosmica", 50, &Upgrades::LabelE, "LabelE", "Energia [50] :", &Upgrades::DispE, "DispE", &Upgrades::LabelRec,
     "Energia em Stock", "Energia necessária para o aumento da capacidade de armazenagem [50u.]"},
    {"Software", 2, &Upgrades::LabelS, "LabelS", "Software [2] :", &Upgrades::DispS, "DispS", &Upgrades::LabelSoft,
     "Software em Stock", "Software necessário para o aumento da capacidade de armazenagem [2Ap.]"},
    {"Hardware", 15, &Upgrades::LabelH, "LabelH", "Hardware [15] :", &Upgrades::DispH, "DispH", &Upgrades::LabelHard,
     "Hardware em Stock", "Hardware necessário para o aumento da capacidade de armazenagem [15u.]"},
    {"Modulos", 1, &Upgrades::LabelMod, "LabelMod", "Modulos [1] :", &Upgrades::DispM, "DispM", &Upgrades::LabelComp,
     "Modulos em Stock", "Modulos necessários para o aumento da capacidade de armazenagem [1u.]"},
    {"Componentes", 12, &Upgrades::LabelC, "LabelC", "Componentes [12] :", &Upgrades::DispC, "DispC",
     &Upgrades::LabelComp, "Componentes em Stock",
     "Componentes necessários para o aumento da capacidade de armazenagem [12u.]"},
    {"Ferramentas", 5, &Upgrades::LabelF, "LabelF", "Feramentas [5] :", &Upgrades::DispF, "DispF", &Upgrades::LabelComp,
     "Ferramentas em Stock", "Ferramentas necessárias para o aumento da capacidade de armazenagem [5u.]"},
    {"Aerogel", 10, &Upgrades::LabelA, "LabelA", "Aerogel [10] :", &Upgrades::DispA, "DispA", &Upgrades::LabelComp,
     "Aerogel em Stock", "Aerogel necessário para o aumento da capacidade de armazenagem [10u.]"},
};
constexpr int kItems = int(std::size(kRecipe));

// The live game variable of a recipe row that is one of the five reserves.
std::optional<state::Reserve> reserveOf(const char* key) {
    // Compares stock keys, so the recipe needs no flag of its own to tell a reserve from an
    // ordinary stock row.
    for (state::Reserve r : state::kReserves)
        if (QLatin1StringView(state::stockKey(r)) == QLatin1StringView(key)) return r;
    return std::nullopt;
}

}  // namespace

Upgrades::Upgrades(ui::GameContext& c) : Form(c, screens::Upgrades) {}

void Upgrades::build() {
    setCaption(QStringLiteral("Melhoramento na Capacidade de Transporte"));
    setBorderStyle(ui::bsFixedToolWindow);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setTwipsGeometry(2400, 1800, 6240, 4860);
    setBackColor(ui::colors::black());
    setPicture(media::namedPicture(QStringLiteral("Upgrades/Background")));
    // Info doesn't exist yet at this point. The handler reads the member when the mouse moves, by
    // which time the end of build() has created it.
    MouseMove = [this](int, int, double, double) { Info->setCaption(QString()); };
    const QString arial = QStringLiteral("Arial");

    make(DispCap, QStringLiteral("DispCap"))->Move(240, 240, 5760, 285);
    DispCap->setFontSpec(arial, 9.75, true);
    DispCap->setForeColor(kDone);

    // Holds references to the member pointers, so make() fills the members themselves. The
    // captions have to exist before the recipe loop, which positions them.
    const struct {
        ui::Label*& l;
        const char* nome;
        const char* texto;
    } grupos[] = {
        {LabelRec, "LabelRec", "Recursos"},
        {LabelSoft, "LabelSoft", "Software"},
        {LabelHard, "LabelHard", "Hardware"},
        {LabelComp, "LabelComp", "Componentes"},
    };
    for (const auto& g : grupos) {
        make(g.l, QString::fromLatin1(g.nome));
        g.l->setCaption(QString::fromLatin1(g.texto));
        g.l->setFontSpec(arial, 9, true);
        g.l->setForeColor(kGroup);
    }
    double y = 720;
    ui::Label* grupo = nullptr;
    for (const Item& it : kRecipe) {
        // A new group takes a caption line before its first row. The first caption sits at 720
        // with its rows at 1020 and 1290; the next caption follows at 1560 and its row at 1860. A
        // group that came back later in the recipe would have its caption moved away from its
        // earlier rows.
        if (this->*it.group != grupo) {
            grupo = this->*it.group;
            grupo->Move(240, y, 2400, 270);
            y += 300;
        }
        ui::Label* linha = make(this->*it.line, QString::fromLatin1(it.lineName));
        linha->Move(480, y, 2280, 255);
        linha->setCaption(QString::fromUtf8(it.lineCaption));
        linha->setFontSpec(arial, 8.25, true);
        linha->setForeColor(kLine);
        const QString ajudaLinha = QString::fromUtf8(it.lineHelp);
        linha->MouseMove = [this, ajudaLinha](int, int, double, double) { Info->setCaption(ajudaLinha); };
        ui::Label* conta = make(this->*it.count, QString::fromLatin1(it.countName));
        conta->Move(2820, y, 840, 255);
        conta->setFontSpec(arial, 8.25, true);
        conta->setForeColor(kCount);
        conta->setAlignment(ui::vbRightJustify);
        const QString ajudaConta = QString::fromUtf8(it.countHelp);
        conta->MouseMove = [this, ajudaConta](int, int, double, double) { Info->setCaption(ajudaConta); };
        y += 270;
    }

    make(Aumentar, QStringLiteral("Aumentar"))->Move(3870, 780, 2220, 285);
    Aumentar->setCaption(QStringLiteral("Aumentar Capacidade"));
    Aumentar->setFontSpec(arial, 9, true);
    Aumentar->setForeColor(ui::rgb(255, 255, 128));
    Aumentar->setAlignment(ui::vbCenter);
    // Hidden until TestaUp() finds the whole recipe aboard. UpgradeON() also reads this visibility
    // as its permission to run.
    Aumentar->setVisible(false);
    Aumentar->Click = [this] { Aumentar_Click(); };
    Aumentar->MouseMove = [this](int, int, double, double) {
        Info->setCaption(QStringLiteral("Efectuar o Aumento na Capacidade de Armazenagem"));
    };
    make(Info3, QStringLiteral("Info3"))->Move(3900, 1140, 2160, 510);
    Info3->setFontSpec(arial, 8.25, true);
    Info3->setForeColor(kCount);
    Info3->setAlignment(ui::vbCenter);
    Info3->WordWrap = true;
    make(Info2, QStringLiteral("Info2"))->Move(3900, 1680, 2160, 780);
    Info2->setFontSpec(arial, 8.25, true);
    Info2->setForeColor(kShort);
    Info2->setAlignment(ui::vbCenter);
    Info2->WordWrap = true;
    make(Info, QStringLiteral("Info"))->Move(240, 4440, 5760, 285);
    Info->setFontSpec(arial, 8.25);
    Info->setForeColor(kHelp);
}

void Upgrades::Form_Load() {
    // The view must be open before the first test, which refreshes it and searches it.
    DataUpgrades.open(*this, "NaveStocks");
    TestaUp();
}

// Besides returning the amount, this leaves the view on the item's row, and UpgradeON() edits that
// row straight afterwards. It also leaves the IndStock index selected, which the later search for
// the capacity row uses.
std::optional<double> Upgrades::aboard(int item) {
    const Item& it = kRecipe[item];
    DataUpgrades.Index("IndStock");
    DataUpgrades.Seek("=", QString::fromLatin1(it.key));
    // Tested before the reserve is looked up, so a reserve without a stock row counts as missing
    // whatever its variable holds. There would be no row to write the reduced amount to.
    if (DataUpgrades.NoMatch()) return std::nullopt;
    // the reserves live in the game variables; their rows are the last hand-over's
    if (const auto r = reserveOf(it.key)) return ctx().vars.reserve(*r);
    return double(DataUpgrades.getInt("Stock"));
}

void Upgrades::TestaUp() {
    DataUpgrades.Refresh();
    DataUpgrades.Index("IndStock");
    DataUpgrades.Seek("=", QString::fromLatin1(trade::kCapacityKey));
    const qint64 capacidade = DataUpgrades.NoMatch() ? 0 : DataUpgrades.getInt("Stock");
    DispCap->setCaption(QStringLiteral("Actual Capacidade de Armazenagem: ") + QString::number(capacidade));
    // Has to be taken before the loop, because aboard() makes searches of its own and NoMatch()
    // would then answer for the last of those. Without a capacity row there is nothing to
    // increase, so the button stays hidden even with a full recipe.
    bool chega = !DataUpgrades.NoMatch();
    for (int i = 0; i < kItems; ++i) {
        const Item& it = kRecipe[i];
        const std::optional<double> n = aboard(i);
        (this->*it.count)->setCaption(trade::figure(n.value_or(0)));
        // A missing row is shown as 0 and treated as short. The loop goes on after a shortage so
        // that all the short items are marked, and one short item is enough to mark its group
        // caption.
        if (!n || *n < it.need) {
            (this->*it.count)->setForeColor(kShort);
            (this->*it.group)->setForeColor(kShort);
            chega = false;
        }
    }
    Aumentar->setVisible(chega);
    if (!chega) Info2->setCaption(QStringLiteral("Insuficientes Stocks para o proximo Aumento da Capacidade da Nave"));
}

void Upgrades::Aumentar_Click() {
    media::playSound(ctx(), SomVerifica);
    if (UpgradeON()) {
        Info3->setForeColor(kDone);
        Info3->setCaption(QStringLiteral("Capacidade da Nave Aumentada"));
    }
    // Runs after success and failure alike, as the amounts may have changed either way. It also
    // supplies the shortage message that UpgradeON() leaves out, and it leaves the write-failure
    // message in place when the recipe is still complete.
    TestaUp();
}

// Takes the ingredients and adds the capacity as one transaction, then updates the reserve
// variables after the commit. That order keeps a failed write from lowering a live reserve whose
// row was not changed.
bool Upgrades::UpgradeON() {
    if (!Aumentar->Visible()) return false;
    // Keeps the reduced amounts until after the commit, so the variables receive exactly the
    // values that were written to the rows.
    std::array<double, kItems> novos{};
    bool ok = false, falta = false;
    {
        // The inner block bounds the transaction's life: any failure leaves it without reaching
        // commit(), and the promise that nothing is taken rests on that.
        data::Transaction tx(*ctx().db);
        ok = tx.ok() && DataUpgrades.Refresh();
        // the cargo as it stands now: the clock and the other screens may have taken from it
        for (int i = 0; ok && i < kItems; ++i) {
            const Item& it = kRecipe[i];
            const std::optional<double> n = aboard(i);
            // The first shortage ends the loop, although earlier items may already have been
            // written inside the transaction. falta records that the cause was the cargo and not a
            // failed write, which decides the message below.
            if (!n || *n < it.need) {
                ok = false;
                falta = true;
                break;
            }
            // With 120 minerals aboard and 100 needed, 20 is kept. The limit is applied here,
            // before both uses, so the row and the variable can't differ.
            novos[size_t(i)] = trade::withinStockRow(*n - it.need);
            // Edits the row that aboard() has just found, so no other search may come between the
            // two. The first step that fails makes ok false, which also stops the loop.
            ok = DataUpgrades.Edit() && DataUpgrades.set("Stock", novos[size_t(i)]) && DataUpgrades.Update();
        }
        if (ok) {
            // The capacity is raised last, after all eight ingredients have been written: 500
            // becomes 600. commit() ends the chain, so it is reached only if each write before it
            // succeeded.
            DataUpgrades.Seek("=", QString::fromLatin1(trade::kCapacityKey));
            ok = !DataUpgrades.NoMatch() && DataUpgrades.Edit() &&
                 DataUpgrades.set("Stock", DataUpgrades.getInt("Stock") + kGain) && DataUpgrades.Update() &&
                 tx.commit();
        }
    }
    if (!ok) {
        // Reads the rows again after the abandoned edits, so that the view doesn't go on from
        // them.
        DataUpgrades.Refresh();
        // a shortage shows itself in the counts; a write that failed says so
        if (!falta) Info2->setCaption(QStringLiteral("Não foi possível gravar o aumento. Nada foi alterado."));
        return false;
    }
    // the reserves taken follow in their variables, in the same step
    for (int i = 0; i < kItems; ++i)
        if (const auto r = reserveOf(kRecipe[i].key)) ctx().vars.setReserve(*r, novos[size_t(i)]);
    return true;
}
