#pragma once
// The flight screen with the real crew life over a new game's tables, for the tests of the
// ship's modules, the breakdowns and the day's event: a navigation that makes the controls and
// timers those routines switch and tells what it is asked to run, crew and module rows, and
// draws scripted by the whole number each must give.
#include "flight/EconomiaKit.h"
#include "life/CrewLife.h"
#include "media/Pictures.h"
#include <QStringList>
#include <algorithm>
#include <utility>

namespace modulos_test {

using economia_test::kComandante;
using economia_test::sorte;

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

struct Nave : economia_test::Jogo<VooModulos> {
    Nave() {
        random.script.clear();
        f().navegacao.clear();
    }

    CrewLife& vida() { return dynamic_cast<CrewLife&>(f().crewLife()); }
    NavigationOwner& nav() { return f().navigation(); }

    // A module row: its condition, units and switch.
    void modulo(const QString& chave, int estado, int unidades = 1, const char* activo = "S") {
        grava("Nave", chave, {{"Estado", estado}, {"QuantUnid", unidades}, {"Activo", activo}});
    }
    int estado(const QString& chave) { return int(inteiro("Nave", chave, "Estado")); }

    // A crew member after the commander in stored order.
    void tripulante(const QString& nome, const QString& profissao, const QString& area = QStringLiteral("A Bordo"),
                    int saude = 100, int qi = 50, const QString& statusB = QStringLiteral("Activo"), int stress = 0) {
        auto row = testing_support::crewRow(nome, profissao, area, saude);
        for (auto& [coluna, valor] : row)
            if (coluna == QStringLiteral("StatusB")) valor = statusB;
        row.push_back({QStringLiteral("QI"), qi});
        row.push_back({QStringLiteral("Stress"), stress});
        insert(QStringLiteral("Contratados"), row);
    }
    QString membro(const QString& nome, const char* coluna) { return texto("Contratados", nome, coluna); }

    // Draws in the order the routine makes them, each by the whole number it must give and its k.
    void sorteios(std::initializer_list<std::pair<int, int>> draws) {
        for (auto [n, k] : draws) random.script.push_back(sorte(n, k));
    }
    bool sorteiosGastos() const { return random.script.empty(); }

    int tocou(int id) const { return int(std::count(sound.played.begin(), sound.played.end(), id)); }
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
