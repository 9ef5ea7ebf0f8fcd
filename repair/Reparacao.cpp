// The two orders of the screen and what a repair costs. Each order stores all its rows or none;
// the live reserves and the screen's "done" follow only a stored order.
#include "data/Database.h"
#include "repair/Modulos.h"
#include "repair/ReparaNave.h"
#include "state/GameVariables.h"
#include "media/Routines.h"

namespace {
const QString kSemTecnico = QStringLiteral("Não existe nenhum técnico activo nesta area de reparação !");
const QString kSemMinerais = QStringLiteral("Não existem minerais suficientes para proceder á reparação !");
const QString kSubstituido = QStringLiteral(
    "[Componente Inexistente] - Dada a permissão do Comando para aquisição/adaptação de novo componente á nave!");
const QString kReparacaoFalhou = QStringLiteral("Não foi possível registar a reparação !");
const QString kSubstituicaoFalhou = QStringLiteral("Não foi possível registar a substituição !");
}  // namespace

void ReparaNave::CalculoMinerais()
{
    const repair::RepairCost custo = repair::repairCost(EstadoModulo);
    MineraisReparacao = custo.minerais;
    ValorReparacao = custo.euros;
    LabelDispRepMin->setCaption(QString::number(MineraisReparacao));
    LabelDispValRep->setCaption(QString::number(ValorReparacao, 'f', 0));
}

void ReparaNave::LabelReparaModulo_Click()
{
    media::playSound(ctx(), 33);
    DataStocksNave.Refresh();
    const std::optional<QString> area = repair::repairArea(TipoSeleccionado);
    if (!area) {
        LabelReparaModulo->setEnabled(false);
        return;
    }
    AreaReparacao = *area;
    DataProfissionalON.Index("IndArea");
    DataProfissionalON.Seek("=", AreaReparacao);
    if (DataProfissionalON.NoMatch()) {
        LabelAvisos->setCaption(kSemTecnico);
    } else {
        DataStocksNave.Index("IndStock");
        DataStocksNave.Seek("=", QStringLiteral("BMinerais"));
        const int64_t stock = DataStocksNave.NoMatch() ? 0 : DataStocksNave.getInt("Stock");
        if (DataStocksNave.NoMatch() || stock < MineraisReparacao) {
            LabelAvisos->setCaption(kSemMinerais);
        } else {
            // The row may have changed since it was selected: only a module still damaged is repaired.
            seekModule(ModuloSeleccionado);
            const std::optional<double> estado = estadoOfRow();
            if (!DataReparaNave.NoMatch() && repair::bandOf(estado) == repair::Band::Damaged) {
                chargeRepair(stock - MineraisReparacao);
            } else if (const repair::ModuleLabel* m = repair::moduleByKey(ModuloSeleccionado)) {
                colourLabel(this->*m->label, estado);
            }
        }
    }
    LabelReparaModulo->setEnabled(false);
}

bool ReparaNave::DescontaEnergia()
{
    DataStocksNave.Index("IndStock");
    DataStocksNave.Seek("=", QStringLiteral("DECosmica"));
    // the stored energy becomes the live one less the repair's 10, whatever the row held
    return !DataStocksNave.NoMatch() && DataStocksNave.Edit() &&
           DataStocksNave.set("Stock", ctx().vars.NivelEnergia - 10) && DataStocksNave.Update();
}

bool ReparaNave::DescontaEuros()
{
    if (!DataDespRepCmd.Refresh() || !DataDespRepCmd.hasRow()) return false;
    const double verba = double(DataDespRepCmd.getInt("Verba"));
    return DataDespRepCmd.Edit() && DataDespRepCmd.set("Verba", verba - ValorReparacao) && DataDespRepCmd.Update();
}

bool ReparaNave::chargeRepair(int64_t mineraisRestantes)
{
    bool ok = false;
    {
        data::Transaction tx(*ctx().db);
        // DataStocksNave stands on "BMinerais", DataReparaNave on the module
        ok = tx.ok() && DataStocksNave.Edit() && DataStocksNave.set("Stock", qlonglong(mineraisRestantes)) &&
             DataStocksNave.Update();
        ok = ok && DescontaEnergia() && DescontaEuros();
        ok = ok && DataReparaNave.Edit() && DataReparaNave.set("Estado", 100) && DataReparaNave.Update();
        ok = ok && tx.commit();
    }
    if (!ok) {
        rereadAfterFailure();
        LabelAvisos->setCaption(kReparacaoFalhou);
        return false;
    }
    // the data panel shows the module as repaired
    DataReparaNave.setBookmark(DataReparaNave.Bookmark());
    auto& vars = ctx().vars;
    vars.NivelMinerais = state::toInt16(double(mineraisRestantes));
    vars.NivelEnergia -= 10;
    LabelDispRepMin->setCaption(QStringLiteral("0"));
    LabelDispValRep->setCaption(QStringLiteral("0"));
    LabelReparado->show();
    return true;
}

void ReparaNave::LabelSubstituiModulo_Click()
{
    media::playSound(ctx(), 33);
    seekModule(ModuloSeleccionado);
    const std::optional<double> estado = estadoOfRow();
    const auto band = repair::bandOf(estado);
    // as with the repair, the row is judged as it is now: a module fitted since is not cleared
    if (!DataReparaNave.NoMatch() && (band == repair::Band::Inactive || band == repair::Band::Absent)) {
        LabelAvisos->setCaption(clearModule() ? kSubstituido : kSubstituicaoFalhou);
    } else if (const repair::ModuleLabel* m = repair::moduleByKey(ModuloSeleccionado)) {
        colourLabel(this->*m->label, estado);
    }
    LabelSubstituiModulo->setEnabled(false);
}

bool ReparaNave::clearModule()
{
    bool ok = false;
    {
        data::Transaction tx(*ctx().db);
        ok = tx.ok() && DataReparaNave.Edit() && DataReparaNave.set("QuantUnid", 0) &&
             DataReparaNave.set("Estado", 0) && DataReparaNave.set("Activo", "N") && DataReparaNave.Update() &&
             tx.commit();
    }
    if (ok)
        DataReparaNave.setBookmark(DataReparaNave.Bookmark());
    else
        rereadAfterFailure();
    return ok;
}

void ReparaNave::rereadAfterFailure()
{
    for (data::View* v : {&DataReparaNave, &DataStocksNave, &DataProfissionalON, &DataDespRepCmd}) {
        v->CancelUpdate();
        v->Refresh();
    }
    // the data panel shows the module as it is stored
    seekModule(ModuloSeleccionado);
}
