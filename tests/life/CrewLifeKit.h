#pragma once
// The crew life on the flight screen, for its tests: the flight screen loaded with the real
// crew life (and the sector objects and timers the navigation makes) on a fixture database,
// crew rows written straight into the file, rows read back as stored, and draws scripted by
// the whole number they must give. For whole days (Dias): a new game with the commander
// aboard, draws scripted routine by routine, the routines of the clock a test lets run, and
// what the clock asked for in order. For the ship's modules, breakdowns and the day's event
// (modulos_test::Nave): a new game whose navigation tells what it was asked to run.
//
//   vida_test::Dias g;
//   g.tripulante("Ana Lobo", "Piloto", "Ponte de Comando [Navegação]", 40);
//   g.sorteiaEm("TempoDecSaude", {vida_test::sorte(5, 7)});   // the pilot
//   g.soCorrem({"TempoDecSaude"});                              // the rest of the day is only noted
//   g.dia();
#include "PictureChecks.h"
#include "flight/EconomiaKit.h"
#include "life/CrewLife.h"
#include "media/Pictures.h"
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>

namespace modulos_test {

// The flight screen with the real crew life; its navigation makes the sector objects and timers
// and only tells what it is asked to run.
class VooModulos : public RotasNavegacao {
public:
    explicit VooModulos(ui::GameContext& c)
        : RotasNavegacao(
              c,
              [this](RotasNavegacao& f) {
                  return std::make_unique<flight_test::TracedNavigation>(
                      f, [this](const char* n) { navegacao << QString::fromLatin1(n); });
              },
              [](RotasNavegacao& f) { return std::make_unique<CrewLife>(f); }) {}
    QStringList navegacao;  // every routine the navigation was asked to run, in order
};

}  // namespace modulos_test

namespace vida_test {

using economia_test::kComandante;
using economia_test::sorte;  // the uniform number that the draw Int(k * Rnd + 1) turns into n

struct Membro {
    QString nome;
    QString profissao;
    QString area = QStringLiteral("A Bordo");
    int saude = 100;
    int stress = 0;
    int fadiga = 0;
    int qi = 50;
    int exp = 0;
    QString statusB = QStringLiteral("Activo");
    QString statusA = QStringLiteral("Contratado");
};

// A stored row: its columns by name.
struct Linha {
    QVariantMap campos;
    bool existe() const { return !campos.isEmpty(); }
    int n(const char* c) const { return campos.value(QString::fromLatin1(c)).toInt(); }
    QString s(const char* c) const { return campos.value(QString::fromLatin1(c)).toString(); }
};

// What every crew life fixture has: the crew life itself, crew rows written straight into the
// file, and draws scripted by the whole number each must give.
template <class Base>
struct ComTripulacao : Base {
    CrewLife& vida() { return dynamic_cast<CrewLife&>(this->f().crewLife()); }

    // A crew member aboard; rows come after those already stored.
    void junta(const Membro& m) {
        this->insert(QStringLiteral("Contratados"), {{QStringLiteral("Nome"), m.nome},
                                                     {QStringLiteral("Profissao"), m.profissao},
                                                     {QStringLiteral("Area"), m.area},
                                                     {QStringLiteral("StatusA"), m.statusA},
                                                     {QStringLiteral("StatusB"), m.statusB},
                                                     {QStringLiteral("Saude"), m.saude},
                                                     {QStringLiteral("Stress"), m.stress},
                                                     {QStringLiteral("Fadiga"), m.fadiga},
                                                     {QStringLiteral("QI"), m.qi},
                                                     {QStringLiteral("ExpTrip"), m.exp}});
    }

    // Draws in the order the routine makes them, each given by the number it must come to
    // and the k of its draw.
    void sorteios(std::initializer_list<std::pair<int, int>> draws) {
        for (auto [n, k] : draws) this->random.script.push_back(sorte(n, k));
    }
    // Every scripted draw has been made.
    bool sorteiosGastos() const { return this->random.script.empty(); }
    // How many times the sound was asked for.
    int tocou(int id) const { return int(std::count(this->sound.played.begin(), this->sound.played.end(), id)); }
};

// The flight screen with the real crew life; the navigation makes its objects and timers and
// runs nothing.
using RotasVida = modulos_test::VooModulos;

// The crew life on a fixture database (no new game).
struct Vida : ComTripulacao<flight_test::Voo<RotasVida>> {
    Vida() {
        random.script.clear();
        f().navegacao.clear();
    }

    Linha linha(const char* tabela, const char* indice, const QString& chave) {
        data::View v(*db, tabela);
        Linha l;
        if (!v.Index(indice) || !v.Seek("=", chave) || v.NoMatch()) return l;
        for (const data::Column& c : v.table().columns) l.campos.insert(c.name, v.Fields(c.name));
        return l;
    }
    Linha membro(const QString& nome) { return linha("Contratados", "IndContratado", nome); }
    Linha disponivel(const QString& nome) { return linha("Disponiveis", "IndNomDisp", nome); }
    int linhas(const char* tabela) {
        data::View v(*db, tabela);
        return v.RecordCount();
    }
    // The single row of a table without a key.
    Linha unica(const char* tabela) {
        data::View v(*db, tabela);
        Linha l;
        for (const data::Column& c : v.table().columns) l.campos.insert(c.name, v.Fields(c.name));
        return l;
    }
    void muda(const char* tabela, const char* indice, const QString& chave, const char* coluna, const QVariant& valor) {
        data::View v(*db, tabela);
        if (!v.Index(indice) || !v.Seek("=", chave) || v.NoMatch() || !v.Edit() ||
            !v.set(QString::fromLatin1(coluna), valor) || !v.Update())
            throw std::runtime_error("row change");
    }
};

// What the clock asked of the crew life and the economy, in order, and which of them run.
struct Agenda {
    struct Passo {
        QString name;
        int day, month;
    };
    std::vector<Passo> calls;
    std::optional<QSet<QString>> only;         // when set, only these run; the others are noted
    QHash<QString, std::deque<double>> draws;  // a routine's own draws, taken before the common ones

    void run(const char* name, ui::GameContext& c, const std::function<void()>& real) {
        const QString n = QString::fromLatin1(name);
        calls.push_back({n, int(c.vars.DiaJogo), int(c.vars.MesJogo)});
        if (only && !only->contains(n)) return;
        auto* random = dynamic_cast<testing_support::ScriptedRandom*>(&c.random);
        auto own = draws.find(n);
        if (!random || own == draws.end() || own->empty()) return real();
        std::deque<double> common = std::move(random->script);
        random->script = std::move(*own);
        real();
        draws[n] = std::move(random->script);  // what it left for its next run
        random->script = std::move(common);
    }
    QStringList names() const {
        QStringList l;
        for (const Passo& p : calls) l << p.name;
        return l;
    }
};

// The real crew life; every routine the clock calls goes through the agenda first. (The
// navigation's calls, ActivaPreRuptura and the hazards, and the lamp's blink are not watched.)
class VidaObservada : public CrewLife {
public:
    VidaObservada(RotasNavegacao& f, Agenda& a) : CrewLife(f), agenda_(a) {}
    // clang-format off
#define LIFE_TEST_WATCH_(n) \
    void n() override { agenda_.run(#n, ctx(), [this] { CrewLife::n(); }); }
    LIFE_TEST_WATCH_(VerificaNavMods) LIFE_TEST_WATCH_(ControVentoSolarPBordo) LIFE_TEST_WATCH_(ControleSaude)
    LIFE_TEST_WATCH_(analisaIA) LIFE_TEST_WATCH_(Imprevisto) LIFE_TEST_WATCH_(VirusActivo)
    LIFE_TEST_WATCH_(AreaContaminada) LIFE_TEST_WATCH_(ActivoQI) LIFE_TEST_WATCH_(AutoManutencao)
    LIFE_TEST_WATCH_(ConsumoRecDia) LIFE_TEST_WATCH_(TratamentoMedico) LIFE_TEST_WATCH_(RelatorioMedico)
    LIFE_TEST_WATCH_(FalhaComida) LIFE_TEST_WATCH_(FalhaAgua) LIFE_TEST_WATCH_(TempoDecSaude)
    LIFE_TEST_WATCH_(NiveisVida) LIFE_TEST_WATCH_(AntiStress) LIFE_TEST_WATCH_(NivelCultural)
    LIFE_TEST_WATCH_(TesteModsFulcrais) LIFE_TEST_WATCH_(IAdoCmd) LIFE_TEST_WATCH_(Sabotagens)
    LIFE_TEST_WATCH_(DescontaminaArea) LIFE_TEST_WATCH_(EstudoFisiopsicologia) LIFE_TEST_WATCH_(EstudoFisioterapia)
    LIFE_TEST_WATCH_(EstudoArqueologia) LIFE_TEST_WATCH_(EstudoProfessiologia) LIFE_TEST_WATCH_(AreaSupervisao)
    LIFE_TEST_WATCH_(Suplementos) LIFE_TEST_WATCH_(analisaExp) LIFE_TEST_WATCH_(AvariaNave)
    LIFE_TEST_WATCH_(AumentaQI) LIFE_TEST_WATCH_(Minicultura) LIFE_TEST_WATCH_(SubstituiExpecialistas)
#undef LIFE_TEST_WATCH_

private:
    Agenda& agenda_;
    // clang-format on
};

// The flight screen with that crew life and the navigation the modules' tests use (it makes the
// sector objects and timers and runs nothing); the frame's routines of the clock's order go
// through the same agenda.
class VooVida : public RotasNavegacao {
public:
    explicit VooVida(ui::GameContext& c)
        : RotasNavegacao(
              c,
              [](RotasNavegacao& f) { return std::make_unique<flight_test::TracedNavigation>(f, [](const char*) {}); },
              [this](RotasNavegacao& f) { return std::make_unique<VidaObservada>(f, agenda); }) {}
    Agenda agenda;
    CrewLife& vida() const { return static_cast<CrewLife&>(crewLife()); }

    // clang-format off
#define LIFE_TEST_WATCH_(n) \
    void n() override { agenda.run(#n, ctx(), [this] { RotasNavegacao::n(); }); }
    LIFE_TEST_WATCH_(MostraValoresNave) LIFE_TEST_WATCH_(AutoGeraStkORX) LIFE_TEST_WATCH_(GeraDiario)
    LIFE_TEST_WATCH_(Salarios) LIFE_TEST_WATCH_(PremioMensal) LIFE_TEST_WATCH_(Comerciantes)
    LIFE_TEST_WATCH_(ViagensDispOrx) LIFE_TEST_WATCH_(MissaoMista) LIFE_TEST_WATCH_(MissaoUpShip)
    LIFE_TEST_WATCH_(MissaoPCon)
#undef LIFE_TEST_WATCH_

protected:
    // The agenda is the clock's: what the load itself runs is the frame's business.
    void Form_Load() override {
        RotasNavegacao::Form_Load();
        agenda.calls.clear();
    }
    // clang-format on
};

// A new game with the commander aboard (health 100, stress and fatigue 0) and the flight
// screen open, its clock at 12:00:30.
struct Dias : ComTripulacao<economia_test::Jogo<VooVida>> {
    Dias() { grava("Contratados", kComandante, {{"Stress", 0}, {"Fadiga", 0}, {"StatusB", "Activo"}}); }

    Agenda& agenda() { return this->f().agenda; }

    // A crew member aboard; rows come after the commander's in stored order.
    void tripulante(const QString& nome, const QString& profissao, const QString& area, int saude = 100, int stress = 0,
                    int fadiga = 0, const QString& statusB = QStringLiteral("Activo")) {
        Membro m{nome, profissao, area, saude, stress, fadiga};
        m.statusB = statusB;
        junta(m);
    }
    // The commander's own row, by column.
    void comandante(const std::vector<std::pair<const char*, QVariant>>& valores) {
        grava("Contratados", kComandante, valores);
    }
    // Only these routines of the clock's order run; the others are noted and skipped.
    void soCorrem(const QStringList& rotinas) { agenda().only = QSet<QString>(rotinas.begin(), rotinas.end()); }
    // Draws for one routine, in order; they run out into the common ones.
    void sorteiaEm(const QString& rotina, std::initializer_list<double> u) {
        auto& q = agenda().draws[rotina];
        q.insert(q.end(), u);
    }
    // A Nave module row switched on ("S") or off ("N").
    void modulo(const QString& nome, const char* activo) { grava("Nave", nome, {{"Activo", activo}}); }
};

}  // namespace vida_test

namespace modulos_test {

using economia_test::kComandante;
using economia_test::sorte;

// A new game for the ship's modules, the breakdowns and the day's event.
struct Nave : vida_test::ComTripulacao<economia_test::Jogo<VooModulos>> {
    Nave() {
        random.script.clear();
        f().navegacao.clear();
    }

    NavigationOwner& nav() { return f().navigation(); }

    // A module row: its condition, units and switch.
    void modulo(const QString& chave, int estado, int unidades = 1, const char* activo = "S") {
        grava("Nave", chave, {{"Estado", estado}, {"QuantUnid", unidades}, {"Activo", activo}});
    }
    int estado(const QString& chave) { return int(inteiro("Nave", chave, "Estado")); }

    // A crew member after the commander in stored order.
    void tripulante(const QString& nome, const QString& profissao, const QString& area = QStringLiteral("A Bordo"),
                    int saude = 100, int qi = 50, const QString& statusB = QStringLiteral("Activo"), int stress = 0) {
        vida_test::Membro m{nome, profissao, area, saude, stress};
        m.qi = qi;
        m.statusB = statusB;
        junta(m);
    }
    QString membro(const QString& nome, const char* coluna) { return texto("Contratados", nome, coluna); }

    // The event picture shown, with that bitmap.
    bool mostra(int bitmap) {
        const ui::Image* img = f().ImgEfeitos;
        return img->Visible() && img->Picture().cacheKey() == media::picture(bitmap).cacheKey();
    }
    // The five reserves, in the order minerals, food, energy, water, oxygen.
    void reservas(double m, double vit, double e, double a, int o) {
        vars.NivelMinerais = m;
        vars.NivelVitaminas = vit;
        vars.NivelEnergia = e;
        vars.NivelAgua = a;
        vars.NivelOxigenio = int16_t(o);
    }
    QList<double> reservas() const {
        return {vars.NivelMinerais, vars.NivelVitaminas, vars.NivelEnergia, vars.NivelAgua, double(vars.NivelOxigenio)};
    }
};

}  // namespace modulos_test
