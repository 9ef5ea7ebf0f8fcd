// The supplementary deposits: the fitted DSM collects a unit of minerals a day and the EPS a
// unit of energy; a click on the module's label pours the deposit into the reserve, and a
// deposit that reaches 100 breaks and is lost. Also the solar panels' danger line of each tick.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "state/GameVariables.h"
#include "ui/Colors.h"

namespace {

constexpr uint32_t kCorVazio = 0xC0FFFF;  // the labels' design colour

// The label's colour for what the deposit holds.
uint32_t corDoNivel(double conteudo) {
    if (conteudo <= 0) return kCorVazio;
    if (conteudo <= 50) return 0x00FF00;
    if (conteudo <= 75) return 0x80C0FF;
    return 0x0000FF;
}

// Activo of the DSM or EPS module row, read afresh.
QString activoDe(RotasNavegacao& f, const char* modulo) {
    f.DataNaveStatus.Index("IndPesquisa");
    f.DataNaveStatus.Seek("=", QString::fromLatin1(modulo));
    return f.DataNaveStatus.NoMatch() ? QString() : f.DataNaveStatus.getText("Activo");
}

// A deposit's day: emptied while its module is not fitted, otherwise one unit more, the label
// coloured by what it held before that unit.
template <class T>
void umDia(RotasNavegacao& f, const char* modulo, ui::Label* dep, ui::Label* disp, T& conteudo) {
    if (activoDe(f, modulo) == QStringLiteral("N")) {
        disp->setCaption(QStringLiteral("0"));
        conteudo = 0;
        return;
    }
    dep->setForeColor(ui::bgr(corDoNivel(conteudo)));
    conteudo = T(conteudo + 1);
    disp->setCaption(QString::number(conteudo));
}

// A click on the deposit's label pours it into the reserve; the counter is not rewritten and
// shows the old content until the next day.
template <class T>
void despeja(RotasNavegacao& f, const char* modulo, ui::Label* dep, ui::Label* disp, T& conteudo, double& reserva) {
    if (activoDe(f, modulo) == QStringLiteral("S")) {
        reserva += conteudo;
        conteudo = 0;
        dep->setForeColor(ui::bgr(kCorVazio));
    } else {
        disp->setCaption(QStringLiteral("inactivo"));
    }
}

// The mouse over a counter: the help, and "on" or "off" for its module until the next day.
void ajudaDoContador(RotasNavegacao& f, ui::Label* disp, const char* modulo, const QString& ajuda) {
    disp->MouseMove = [&f, disp, modulo, ajuda](int, int, double, double) {
        f.Legenda->setCaption(ajuda);
        disp->setCaption(activoDe(f, modulo) == QStringLiteral("N") ? QStringLiteral("off") : QStringLiteral("on"));
    };
}

}  // namespace

void CrewLife::buildDeposits() {
    RotasNavegacao& f = form();
    QWidget* p = f.PanelAvisoRuptura;
    const struct {
        ui::Label*& dep;
        const char* depNome;
        const char* caption;
        ui::Label*& disp;
        const char* dispNome;
        double left;
    } depositos[] = {
        {DepS01, "DepS01", "DSM", DispDS01, "DispDS01", 1650},
        {DepS02, "DepS02", "EPS", DispDS02, "DispDS02", 2700},
    };
    for (const auto& d : depositos) {
        make(d.dep, d.depNome, p)->Move(d.left, 1830, 345, 225);
        d.dep->setCaption(QString::fromLatin1(d.caption));
        d.dep->setFontSpec(QStringLiteral("Arial Narrow"), 8.25);
        d.dep->setForeColor(ui::bgr(kCorVazio));
        make(d.disp, d.dispNome, p)->Move(d.left + 345, 1830, 660, 225);
        d.disp->setCaption(QStringLiteral("0"));
        d.disp->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25);
        d.disp->setForeColor(ui::colors::white());
    }
    DepS01->Click = [this] { DepS01_Click(); };
    DepS02->Click = [this] { DepS02_Click(); };
    f.helpOnHover(DepS01, QStringLiteral("Deposito Suplementar Minerais"));
    f.helpOnHover(DepS02, QStringLiteral("Energética Provisão Solar"));
    ajudaDoContador(f, DispDS01, "DSM", QStringLiteral("DSM[on] clique/transfira Minerais->Stock"));
    ajudaDoContador(f, DispDS02, "EPS", QStringLiteral("EPS[on] clique/transfira Energia->Stock"));
}

void CrewLife::Suplementos() {
    RotasNavegacao& f = form();
    umDia(f, "DSM", DepS01, DispDS01, DepositoDSM);
    umDia(f, "EPS", DepS02, DispDS02, DepositoEPS);
    // one deposit breaks a day, the minerals' first
    if (DepositoDSM >= 100) {
        f.InfoBordo2->setCaption(QStringLiteral("[DSM] - Quebra nos recursos Suplementares por excesso."));
        DepositoDSM = 0;
    } else if (DepositoEPS >= 100) {
        f.InfoBordo2->setCaption(QStringLiteral("[EPS] - Quebra nos recursos Suplementares por excesso."));
        DepositoEPS = 0;
    }
}

void CrewLife::DepS01_Click() { despeja(form(), "DSM", DepS01, DispDS01, DepositoDSM, ctx().vars.NivelMinerais); }

void CrewLife::DepS02_Click() { despeja(form(), "EPS", DepS02, DispDS02, DepositoEPS, ctx().vars.NivelEnergia); }

void CrewLife::ControVentoSolarPBordo() {
    const auto& v = ctx().vars;
    if (v.PesquisaIA == QStringLiteral("S") && v.NivelEnergia <= 20)
        form().AlertaVermelho->setText(QStringLiteral("Perigo: Paineis Solares(PS) - decréscimo perigoso de energia."));
}
