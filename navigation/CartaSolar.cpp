// Small services of the flight screen: the orbital view in the footer, the portal chart that
// names the zone a hovered portal leads to, the daily sonar that reveals the black hole and the
// geologist's daily find of precious minerals.
#include "navigation/Navigation.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

namespace {

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

const char* const kProximasZonas[] = {"MERCURIO", "VENUS", "TERRA",   "TARSA", "JUPITER",
                                      "SATURNO",  "URANO", "NEPTUNO", "PLUTÃO"};

// The first crew member of the profession, in the profession index's order, if any.
bool primeiroDe(data::View& tripulantes, const QString& profissao) {
    tripulantes.Index("IndProf");
    return tripulantes.Seek("=", profissao) && !tripulantes.NoMatch();
}

}  // namespace

void Navigation::buildOrbitalView() {
    make(ImageOrbital, QStringLiteral("ImageOrbital"))->Move(cm(9960), cm(8130), cm(840), cm(555));
    ImageOrbital->setStretch(true);
}

// The next frame, round and round. Too few frames: the box once in the run, and the view stays
// off however often the sector starts it again (the timer is off before the box shows, so the box
// never waits under a second tick).
void Navigation::TimerOrbital_Timer() {
    data::View& frames = form().DataOrbital;
    if (frames.RecordCount() > 1) {
        if (!frames.MoveNext() || frames.Eof()) frames.MoveFirst();
        return;
    }
    TimerOrbital->setEnabled(false);
    if (orbitalRefused_) return;
    orbitalRefused_ = true;
    ctx().MsgBox(QStringLiteral("Elementos insuficientes para a animação."), ui::vbExclamation + ui::vbOKOnly,
                 QStringLiteral("Não é possivel efectuar esta animação !"));
}

void Navigation::CartaSolar() {
    const bool conhecida = ProximaZona >= 1 && ProximaZona <= 9;
    const QString zona =
        conhecida ? QString::fromUtf8(kProximasZonas[ProximaZona - 1]) : QStringLiteral("DESCONHECIDA");
    form().MsgRelatorio->setCaption(QStringLiteral("[Portal Cosmico]Proxima Zona -> ") + zona);
}

// Only the first astrophysicist counts; the black hole stays until the month's end hides it.
void Navigation::ActivarSonar() {
    data::View& tripulantes = form().SaudeTripulantes;
    if (!primeiroDe(tripulantes, QStringLiteral("AstroFisica"))) return;
    if (tripulantes.getText("Area") == QStringLiteral("[Activar Sonar]-para detecção B.Negros"))
        Buraco1->setVisible(true);
}

// The first geologist at the study post finds precious minerals while the last beacon named
// SATURNO or URANO; the find goes straight into the minerals' stock row.
void Navigation::AumentaMinerais() {
    RotasNavegacao& f = form();
    data::View& tripulantes = f.SaudeTripulantes;
    if (!primeiroDe(tripulantes, QStringLiteral("Geologo"))) return;
    if (tripulantes.getText("Area") != QStringLiteral("Estudo - Geologia [obtenção Minerios preciosos]")) return;
    auto& v = vars();
    if (ZonaSOS == QStringLiteral("SATURNO"))
        v.NivelMinerais = v.NivelMinerais + 25;
    else if (ZonaSOS == QStringLiteral("URANO"))
        v.NivelMinerais = v.NivelMinerais + 50;
    else
        return;
    data::View& stocks = f.DataStocks;
    stocks.Index("IndStock");
    if (stocks.Seek("=", QStringLiteral("BMinerais")) && !stocks.NoMatch() && stocks.Edit() &&
        stocks.set("Stock", v.NivelMinerais))
        stocks.Update();
    else
        stocks.CancelUpdate();
    f.MsgStatus->setCaption(QStringLiteral("Geologo: Minerais preciosos detectados ..."));
}
