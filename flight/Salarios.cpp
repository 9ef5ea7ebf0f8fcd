// The calendar's regular money and stores: the crew's pay and the station's prize each month,
// and the station's own stores growing each day.
#include "flight/RotasNavegacao.h"
#include "state/GameVariables.h"
#include <algorithm>

namespace {

constexpr qint64 kSalario = 5000;
constexpr qint64 kPremioVerba = 25000;
constexpr qint64 kPremioExperiencia = 100;

}  // namespace

// Money is never kept in memory: the row is read, moved and committed at once. The columns
// hold at their range (money 32-bit, experience 16-bit), and what is shown is read back.
bool RotasNavegacao::addToCommander(qint64 verba, qint64 experiencia) {
    if (!DataCmd.Refresh() || !DataCmd.Edit()) return false;
    const bool ok = DataCmd.set("Verba", DataCmd.getInt("Verba") + verba) &&
                    DataCmd.set("Experiencia", DataCmd.getInt("Experiencia") + experiencia) && DataCmd.Update();
    if (!ok) DataCmd.CancelUpdate();
    return ok;
}

qint64 RotasNavegacao::moveMoney(qint64 amount) {
    addToCommander(amount, 0);
    DataCmd.Refresh();
    return DataCmd.getInt("Verba");
}

void RotasNavegacao::Salarios() {
    SaudeTripulantes.Refresh();
    // every row is paid, the dead and the quarantined included, but the commander's own
    const qint64 n = SaudeTripulantes.RecordCount();
    const qint64 salarios = kSalario * std::max<qint64>(n - 1, 0);
    const qint64 nova = moveMoney(-salarios);
    MsgMensais->setVisible(true);
    MsgMensais->setCaption(QStringLiteral("Pagamento de Salários da tripulação no valor de: ") +
                           QString::number(salarios) + QStringLiteral(" € - Verba actual: ") +
                           QString::number(nova) + QStringLiteral(" €"));
}

void RotasNavegacao::PremioMensal() {
    DataCmd.Refresh();
    const QString nome = DataCmd.getText("Nome");
    addToCommander(kPremioVerba, kPremioExperiencia);
    DataCmd.Refresh();
    MsgStatus->setCaption(QStringLiteral("Premio Mensal da ORX atribuido ao Comandante: ") + nome +
                          QStringLiteral(" de: ") + QStringLiteral("€ 25.000 mais 100 Pontos. Verba: ") +
                          QString::number(DataCmd.getInt("Verba")) + QStringLiteral(" Pontos Exp.: ") +
                          QString::number(DataCmd.getInt("Experiencia")));
}

void RotasNavegacao::AutoGeraStkORX() {
    auto& v = ctx().vars;
    DataStkORX.Refresh();
    v.VitaminasORX = double(DataStkORX.getInt("Vitaminas"));
    v.AguaORX = double(DataStkORX.getInt("Agua"));
    v.OxigenioORX = state::toInt16(double(DataStkORX.getInt("Oxigenio")));
    v.VitaminasORX += 1;
    v.AguaORX += 2;
    v.OxigenioORX = state::toInt16(double(v.OxigenioORX) + 2);
    // the stores are 16-bit columns and hold at their top
    DataStkORX.Edit();
    DataStkORX.set("Vitaminas", v.VitaminasORX);
    DataStkORX.set("Agua", v.AguaORX);
    DataStkORX.set("Oxigenio", int(v.OxigenioORX));
    DataStkORX.Update();
    v.VitaminasORX = 0;
    v.AguaORX = 0;
    v.OxigenioORX = 0;
}
