// The clock's whole order with the real owners: the navigation, the crew life and the frame's
// economy run their own routines, each watched on its way in, through a tick that brings the
// last day of a month with every daily condition met. The trace must be the clock's order,
// routine by routine. The slots whose owner has not filled them yet run empty and are named.
#include "flight/EconomiaKit.h"
#include "life/CrewLife.h"
#include "navigation/Navigation.h"
#include <QtTest>
#include <type_traits>

namespace {

using Rastro = QStringList;

// A routine the owner's class declares itself, rather than the empty one of its interface.
#define ORX_FILLED_(Class, Interface, n) (!std::is_same_v<decltype(&Class::n), void (Interface::*)()>)
#define ORX_WATCH_(Class, n)           \
    void n() override {                \
        rastro_ << QStringLiteral(#n); \
        Class::n();                    \
    }

// clang-format off
class VidaRastreada : public CrewLife {
public:
    VidaRastreada(RotasNavegacao& f, Rastro& r) : CrewLife(f), rastro_(r) {}
    ORX_WATCH_(CrewLife, VerificaNavMods) ORX_WATCH_(CrewLife, ControVentoSolarPBordo)
    ORX_WATCH_(CrewLife, ControleSaude) ORX_WATCH_(CrewLife, analisaIA) ORX_WATCH_(CrewLife, Imprevisto)
    ORX_WATCH_(CrewLife, VirusActivo) ORX_WATCH_(CrewLife, AreaContaminada) ORX_WATCH_(CrewLife, ActivoQI)
    ORX_WATCH_(CrewLife, AutoManutencao) ORX_WATCH_(CrewLife, ConsumoRecDia) ORX_WATCH_(CrewLife, TratamentoMedico)
    ORX_WATCH_(CrewLife, RelatorioMedico) ORX_WATCH_(CrewLife, FalhaComida) ORX_WATCH_(CrewLife, FalhaAgua)
    ORX_WATCH_(CrewLife, TempoDecSaude) ORX_WATCH_(CrewLife, NiveisVida) ORX_WATCH_(CrewLife, AntiStress)
    ORX_WATCH_(CrewLife, NivelCultural) ORX_WATCH_(CrewLife, TesteModsFulcrais) ORX_WATCH_(CrewLife, IAdoCmd)
    ORX_WATCH_(CrewLife, Sabotagens) ORX_WATCH_(CrewLife, DescontaminaArea)
    ORX_WATCH_(CrewLife, EstudoFisiopsicologia) ORX_WATCH_(CrewLife, EstudoFisioterapia)
    ORX_WATCH_(CrewLife, EstudoArqueologia) ORX_WATCH_(CrewLife, EstudoProfessiologia)
    ORX_WATCH_(CrewLife, AreaSupervisao) ORX_WATCH_(CrewLife, Suplementos) ORX_WATCH_(CrewLife, analisaExp)
    ORX_WATCH_(CrewLife, AvariaNave) ORX_WATCH_(CrewLife, AumentaQI) ORX_WATCH_(CrewLife, Minicultura)
    ORX_WATCH_(CrewLife, SubstituiExpecialistas)

private:
    Rastro& rastro_;
};

class NavegacaoRastreada : public Navigation {
public:
    NavegacaoRastreada(RotasNavegacao& f, Rastro& r) : Navigation(f), rastro_(r) {}
    ORX_WATCH_(Navigation, EleAleatorio) ORX_WATCH_(Navigation, ActivaElementos)
    ORX_WATCH_(Navigation, ActivarSonar) ORX_WATCH_(Navigation, AumentaMinerais)

private:
    Rastro& rastro_;
};

class VooRastreado : public RotasNavegacao {
public:
    explicit VooRastreado(ui::GameContext& c)
        : RotasNavegacao(
              c, [this](RotasNavegacao& f) { return std::make_unique<NavegacaoRastreada>(f, rastro_); },
              [this](RotasNavegacao& f) { return std::make_unique<VidaRastreada>(f, rastro_); }) {}
    Rastro& rastro() { return rastro_; }

    ORX_WATCH_(RotasNavegacao, MostraValoresNave) ORX_WATCH_(RotasNavegacao, AutoGeraStkORX)
    ORX_WATCH_(RotasNavegacao, GeraDiario) ORX_WATCH_(RotasNavegacao, Salarios)
    ORX_WATCH_(RotasNavegacao, PremioMensal) ORX_WATCH_(RotasNavegacao, Comerciantes)
    ORX_WATCH_(RotasNavegacao, ViagensDispOrx) ORX_WATCH_(RotasNavegacao, MissaoMista)
    ORX_WATCH_(RotasNavegacao, MissaoUpShip) ORX_WATCH_(RotasNavegacao, MissaoPCon)

protected:
    // The trace is the clock's: what the load runs is the frame's business.
    void Form_Load() override {
        RotasNavegacao::Form_Load();
        rastro_.clear();
    }

private:
    Rastro rastro_;
};
#undef ORX_WATCH_
// clang-format on

// The owners' slots of the order that still run the interface's empty routine.
// clang-format off
QStringList slotsVazios() {
    QStringList l;
#define ORX_VIDA_(n) \
    if (!ORX_FILLED_(CrewLife, CrewLifeOwner, n)) l << QStringLiteral(#n);
#define ORX_NAV_(n) \
    if (!ORX_FILLED_(Navigation, NavigationOwner, n)) l << QStringLiteral(#n);
    ORX_VIDA_(VerificaNavMods) ORX_VIDA_(ControVentoSolarPBordo) ORX_VIDA_(ControleSaude) ORX_VIDA_(analisaIA)
    ORX_VIDA_(Imprevisto) ORX_VIDA_(VirusActivo) ORX_VIDA_(AreaContaminada) ORX_VIDA_(ActivoQI)
    ORX_VIDA_(AutoManutencao) ORX_VIDA_(ConsumoRecDia) ORX_VIDA_(TratamentoMedico) ORX_VIDA_(RelatorioMedico)
    ORX_VIDA_(FalhaComida) ORX_VIDA_(FalhaAgua) ORX_VIDA_(TempoDecSaude) ORX_VIDA_(NiveisVida) ORX_VIDA_(AntiStress)
    ORX_VIDA_(NivelCultural) ORX_VIDA_(TesteModsFulcrais) ORX_VIDA_(IAdoCmd) ORX_VIDA_(Sabotagens)
    ORX_VIDA_(DescontaminaArea) ORX_VIDA_(EstudoFisiopsicologia) ORX_VIDA_(EstudoFisioterapia)
    ORX_VIDA_(EstudoArqueologia) ORX_VIDA_(EstudoProfessiologia) ORX_VIDA_(AreaSupervisao) ORX_VIDA_(Suplementos)
    ORX_VIDA_(analisaExp) ORX_VIDA_(AvariaNave) ORX_VIDA_(AumentaQI) ORX_VIDA_(Minicultura)
    ORX_VIDA_(SubstituiExpecialistas) ORX_NAV_(EleAleatorio) ORX_NAV_(ActivaElementos) ORX_NAV_(ActivarSonar)
    ORX_NAV_(AumentaMinerais)
#undef ORX_VIDA_
#undef ORX_NAV_
    return l;
}
#undef ORX_FILLED_
// clang-format on

}  // namespace

class TestDayTrace : public QObject {
    Q_OBJECT
private slots:
    void theWholeOrderWithTheRealOwners();
};

void TestDayTrace::theWholeOrderWithTheRealOwners() {
    economia_test::Jogo<VooRastreado> g;
    auto& v = g.vars;
    g.insert("Contratados", testing_support::crewRow("Karim Haddad", "Piloto", "Ponte de Comando [Navegação]"));
    v.ReactivaElementos = 1;
    v.VirusABordo = 1;
    v.CodigoVirus = QStringLiteral("Bs1hf");
    g.f().TripulacaoContaminada = 1;
    v.NivelVitaminas = 25;
    v.NivelAgua = 25;
    v.AlertaSabotagem = 1;
    v.MesJogo = 3;
    v.DiaJogo = 29;
    g.random.fallback = 0.3;
    g.f().rastro().clear();
    g.dia();
    QVERIFY(!g.c().ended());
    QStringList tick = flight_test::kOrdemTick;
    tick.insert(2, QStringLiteral("ActivaElementos"));
    QCOMPARE(g.f().rastro(), tick + flight_test::kOrdemDia + flight_test::kOrdemMes);
    QCOMPARE(v.DiaJogo, 1.0);
    QCOMPARE(v.MesJogo, 4.0);

    const QStringList vazios = slotsVazios();
    if (!vazios.isEmpty())
        qInfo("slots of the order still empty (%lld): %s", qlonglong(vazios.size()), qPrintable(vazios.join(", ")));
}

QTEST_MAIN(TestDayTrace)
#include "test_day_trace.moc"
