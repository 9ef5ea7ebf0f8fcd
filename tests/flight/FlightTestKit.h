#pragma once
// The flight screen on fakes: a game with a database, the form loaded, and a wall clock the
// test moves by hand so that each tick of the game clock falls where the test wants it.
#include "DbFixture.h"
#include "flight/RotasNavegacao.h"
#include "ui/Form.h"
#include <QHash>
#include <QStringList>
#include <QTime>
#include <memory>

namespace flight_test {

// A screen the tests can hand over to when the game has none of that name yet.
class EcraDeTeste : public ui::Form {
public:
    EcraDeTeste(ui::GameContext& c, const QString& nome) : Form(c, nome) {}
    static QHash<QString, int>& mostrados() {
        static QHash<QString, int> m;
        return m;
    }

protected:
    void build() override { setTwipsGeometry(0, 0, 3000, 2000); }
    void Form_Activate() override { ++mostrados()[name()]; }
};

// Puts a stand-in under each name, in place of the game's screen if it has one, so that the
// flight screen's tests see only what the flight screen does.
inline void registaEcras(const QStringList& nomes) {
    for (const QString& n : nomes)
        ui::FormRegistry::registerFactory(n, [n](ui::GameContext& c) {
            return std::unique_ptr<ui::Form>(new EcraDeTeste(c, n));
        });
}

inline const QStringList& ecrasDoVoo() {
    static const QStringList n{"PonteComando", "GereTripulantes", "ReparaNave",   "ConstrucaoORX",
                               "DispDadosGerais", "DispArtefactos", "Diario",       "DispFichaCmd",
                               "eCommerce",     "OpenPc"};
    return n;
}

// A game whose flight screen F (RotasNavegacao or a test subclass) is loaded at a set time.
template <class F = RotasNavegacao>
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

}  // namespace flight_test
