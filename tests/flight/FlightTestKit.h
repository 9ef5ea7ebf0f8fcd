#pragma once
// The flight screen on fakes: a game with a database, the form loaded, and a wall clock the
// test moves by hand so that each tick of the game clock falls where the test wants it. Its
// navigation and crew life are stand-ins that record what they are asked to do.
#include "DbFixture.h"
#include "StandInScreen.h"
#include "flight/RotasNavegacao.h"
#include "ui/Form.h"
#include <QHash>
#include <QStringList>
#include <QTest>
#include <QTime>
#include <functional>
#include <memory>
#include <vector>

namespace flight_test {

using Heard = std::function<void(const char*)>;

// The navigation for the flight screen's tests: it makes the sector objects the frame and the
// clock act on, as the navigation does, and tells each routine it is asked to run.
class TracedNavigation : public NavigationOwner {
public:
    TracedNavigation(RotasNavegacao& f, Heard heard) : NavigationOwner(f), heard_(std::move(heard)) {}
    void buildOnSector() override {
        const std::pair<ui::Image**, const char*> objectos[] = {
            {&ImgCapsula, "ImgCapsula"}, {&ObjSos, "ObjSos"},       {&ZonaX, "ZonaX"},           {&ImgMedKit, "ImgMedKit"},
            {&ImgEqSobrevive, "ImgEqSobrevive"}, {&ImgNavCmd2, "ImgNavCmd2"}, {&Buraco1, "Buraco1"},
        };
        for (auto [img, nome] : objectos) make(*img, QString::fromLatin1(nome))->setVisible(false);
        makeTimer(TimerMovNavDoida, "TimerMovNavDoida", 200, false);
        makeTimer(Timer1ExplodAstro, "Timer1ExplodAstro", 250, false);
        // the controls the crew life's module checks show and hide
        make(LabelCam, QStringLiteral("LabelCam"))->setCaption(QStringLiteral("HP"));
        make(Pesquisa, QStringLiteral("Pesquisa"));
        make(InfoSondas, QStringLiteral("InfoSondas"));
        make(BotVelNave, QStringLiteral("BotVelNave"))->setVisible(false);
    }
#define FLIGHT_TEST_TELLS_(n) \
    void n() override { heard_(#n); }
    FLIGHT_TEST_TELLS_(ActivaElementos) FLIGHT_TEST_TELLS_(DesactivaElementos) FLIGHT_TEST_TELLS_(EleAleatorio)
    FLIGHT_TEST_TELLS_(ActivarSonar) FLIGHT_TEST_TELLS_(AumentaMinerais) FLIGHT_TEST_TELLS_(Cursores)
    FLIGHT_TEST_TELLS_(DisparoMissil) FLIGHT_TEST_TELLS_(EscondeObj) FLIGHT_TEST_TELLS_(CampoBloqueio)
    FLIGHT_TEST_TELLS_(MudaNaveCmd2)

private:
    Heard heard_;
};

// The crew life for the flight screen's tests: it tells each routine it is asked to run.
class TracedCrewLife : public CrewLifeOwner {
public:
    TracedCrewLife(RotasNavegacao& f, Heard heard) : CrewLifeOwner(f), heard_(std::move(heard)) {}
    FLIGHT_TEST_TELLS_(VerificaNavMods) FLIGHT_TEST_TELLS_(ControVentoSolarPBordo) FLIGHT_TEST_TELLS_(ControleSaude)
    FLIGHT_TEST_TELLS_(AnimaLedCPU) FLIGHT_TEST_TELLS_(analisaIA) FLIGHT_TEST_TELLS_(Imprevisto)
    FLIGHT_TEST_TELLS_(VirusActivo) FLIGHT_TEST_TELLS_(AreaContaminada) FLIGHT_TEST_TELLS_(ActivoQI)
    FLIGHT_TEST_TELLS_(AutoManutencao) FLIGHT_TEST_TELLS_(ConsumoRecDia) FLIGHT_TEST_TELLS_(TratamentoMedico)
    FLIGHT_TEST_TELLS_(RelatorioMedico) FLIGHT_TEST_TELLS_(FalhaComida) FLIGHT_TEST_TELLS_(FalhaAgua)
    FLIGHT_TEST_TELLS_(TempoDecSaude) FLIGHT_TEST_TELLS_(NiveisVida) FLIGHT_TEST_TELLS_(AntiStress)
    FLIGHT_TEST_TELLS_(NivelCultural) FLIGHT_TEST_TELLS_(TesteModsFulcrais) FLIGHT_TEST_TELLS_(IAdoCmd)
    FLIGHT_TEST_TELLS_(Sabotagens) FLIGHT_TEST_TELLS_(DescontaminaArea) FLIGHT_TEST_TELLS_(EstudoFisiopsicologia)
    FLIGHT_TEST_TELLS_(EstudoFisioterapia) FLIGHT_TEST_TELLS_(EstudoArqueologia)
    FLIGHT_TEST_TELLS_(EstudoProfessiologia) FLIGHT_TEST_TELLS_(AreaSupervisao) FLIGHT_TEST_TELLS_(Suplementos)
    FLIGHT_TEST_TELLS_(analisaExp) FLIGHT_TEST_TELLS_(AvariaNave) FLIGHT_TEST_TELLS_(AumentaQI)
    FLIGHT_TEST_TELLS_(Minicultura) FLIGHT_TEST_TELLS_(SubstituiExpecialistas)
#undef FLIGHT_TEST_TELLS_

private:
    Heard heard_;
};

// The flight screen with those two stand-ins. Every routine they are asked to run is recorded
// in calls, with the calendar it saw, and then runs the test's hook of that name, if any.
class TracedFlight : public RotasNavegacao {
public:
    struct Call {
        QString name;
        int day, month;
    };
    std::vector<Call> calls;
    QHash<QString, std::function<void()>> on;

    explicit TracedFlight(ui::GameContext& c)
        : RotasNavegacao(
              c, [this](RotasNavegacao& f) { return std::make_unique<TracedNavigation>(f, [this](const char* n) { heard(n); }); },
              [this](RotasNavegacao& f) { return std::make_unique<TracedCrewLife>(f, [this](const char* n) { heard(n); }); }) {}

    void heard(const char* n) {
        calls.push_back({QString::fromLatin1(n), int(ctx().vars.DiaJogo), int(ctx().vars.MesJogo)});
        if (auto f = on.value(QString::fromLatin1(n))) f();
    }
    QStringList names() const {
        QStringList l;
        for (const Call& c : calls) l << c.name;
        return l;
    }
    int count(const QString& n) const { return int(names().count(n)); }
    const Call* call(const QString& n) const {
        for (const Call& c : calls)
            if (c.name == n) return &c;
        return nullptr;
    }
};

// The clock's order as the game gives it: every tick (ActivaElementos only on a tick after a
// return to the flight screen), the day with every daily condition met, and the month.
// clang-format off
inline const QStringList kOrdemTick{"VerificaNavMods", "EleAleatorio", "ControVentoSolarPBordo", "ControleSaude"};
inline const QStringList kOrdemDia{
    "analisaIA",           "Imprevisto",          "VirusActivo",          "AreaContaminada",
    "ActivoQI",            "AutoManutencao",      "ConsumoRecDia",        "MostraValoresNave",
    "AutoGeraStkORX",      "TratamentoMedico",    "RelatorioMedico",      "FalhaComida",
    "FalhaAgua",           "TempoDecSaude",       "NiveisVida",           "AntiStress",
    "NivelCultural",       "TesteModsFulcrais",   "IAdoCmd",              "ViagensDispOrx",
    "Sabotagens",          "ActivarSonar",        "DescontaminaArea",     "AumentaMinerais",
    "EstudoFisiopsicologia", "EstudoFisioterapia", "EstudoArqueologia",   "EstudoProfessiologia",
    "GeraDiario",          "AreaSupervisao",      "Suplementos",          "Comerciantes",
    "MissaoMista",         "MissaoUpShip",        "MissaoPCon",           "analisaExp"};
inline const QStringList kOrdemMes{"Salarios",  "PremioMensal", "AvariaNave",
                                   "AumentaQI", "Minicultura",  "SubstituiExpecialistas"};
// clang-format on

// The screens the flight screen hands over to; its tests put stand-ins under these names.
inline const QStringList& ecrasDoVoo() {
    static const QStringList n{screens::PonteComando,  screens::GereTripulantes, screens::ReparaNave,
                               screens::ConstrucaoORX, screens::DispDadosGerais, screens::DispArtefactos,
                               screens::Diario,        screens::DispFichaCmd,    screens::eCommerce,
                               screens::OpenPc};
    return n;
}

// A game whose flight screen F (TracedFlight, a test subclass of it, or RotasNavegacao) is
// loaded at a set time.
template <class F = TracedFlight>
struct Voo : testing_support::TestGameWithDb {
    std::unique_ptr<F> form;
    QTime agora{12, 0, 30};

    explicit Voo(QTime inicio = QTime(12, 0, 30)) : agora(inicio) {
        vars.newGame();
        clock.now = agora;
        form = std::make_unique<F>(c());
        form->Show();
    }
    ~Voo() { form.reset(); }
    F& f() { return *form; }

    // One tick of the game clock at the given wall-clock time.
    void tickAs(QTime t) {
        agora = t;
        clock.now = t;
        timers.fire(form->TimerContaTempo);
    }
    // The tick one second later, which must not reach second 59: no game day.
    void tick() {
        Q_ASSERT(agora.second() != 58);
        tickAs(agora.addSecs(1));
    }
    // The tick at the next second 59: one game day.
    void dia() {
        QTime t(agora.hour(), agora.minute(), 59);
        if (agora.second() >= 59) t = t.addSecs(60);
        tickAs(t);
    }
};

// The alarm lamp's cases: each reserve just below the level that lights it, and at it.
inline void alarmLampRows() {
    QTest::addColumn<QString>("qual");
    QTest::addColumn<double>("valor");
    QTest::addColumn<bool>("pisca");
    for (const char* r : {"minerais", "vitaminas", "energia", "agua", "oxigenio"}) {
        QTest::addRow("%s at 9", r) << QString::fromLatin1(r) << 9.0 << true;
        QTest::addRow("%s at 10", r) << QString::fromLatin1(r) << 10.0 << false;
    }
}

// Every reserve at 60 but the one named, at the level given.
inline void oneReserveAt(state::GameVariables& v, const QString& qual, double valor) {
    v.NivelMinerais = v.NivelVitaminas = v.NivelEnergia = v.NivelAgua = 60;
    v.NivelOxigenio = 60;
    if (qual == "minerais") v.NivelMinerais = valor;
    if (qual == "vitaminas") v.NivelVitaminas = valor;
    if (qual == "energia") v.NivelEnergia = valor;
    if (qual == "agua") v.NivelAgua = valor;
    if (qual == "oxigenio") v.NivelOxigenio = int16_t(valor);
}

}  // namespace flight_test
