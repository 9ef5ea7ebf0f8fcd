// The command bridge: off behind its cover, on at full and at half energy, after "CPUs", and
// with the astral panel showing.
#include "Shots.h"
#include "bridge/PonteComando.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/Schema.h"
#include "data/View.h"
#include <QDir>
#include <cstdio>

namespace {

// A new game's ship with a commander, a pilot and a processor engineer aboard.
struct BridgeScene {
    shots::ShotEnv& env;
    data::Database* db = nullptr;
    PonteComando* ponte = nullptr;

    // Returns early with ponte still null when the database can't be opened; ok() reports this and
    // each shot tests it before touching the form. Otherwise the tables, commander, crew and
    // energy are written first and the bridge is shown last, so it opens on finished data.
    explicit BridgeScene(shots::ShotEnv& e) : env(e) {
        db = env.openDatabase("bridge shots");
        if (!db) return;
        data::InicializaTabelas(env.c());
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        cmd.set("NomeNave", QStringLiteral("Aurora"));
        cmd.Update();
        data::View crew(*db, "Contratados");
        while (crew.MoveFirst() && crew.hasRow()) crew.Delete();
        const char* rows[][3] = {{"Rui Tavares", "Comandante", "Ponte Comando"},
                                 {"Marta Leal", "Piloto", "Ponte de Comando [Navegação]"},
                                 {"Jorge Sena", "Eng. Sistemas", "Control do CPU1"}};
        for (auto& r : rows) {
            crew.AddNew();
            // The rows hold accented letters such as those in "Navegação", so they are read as
            // UTF-8; as Latin-1 each of those letters would turn into two characters.
            crew.set("Nome", QString::fromUtf8(r[0]));
            crew.set("Profissao", QString::fromUtf8(r[1]));
            crew.set("Area", QString::fromUtf8(r[2]));
            crew.set("StatusA", QStringLiteral("Contratado"));
            crew.set("StatusB", QStringLiteral("Activo"));
            crew.set("Saude", 100);
            crew.Update();
        }
        env.vars.NivelEnergia = 100;
        ponte = env.c().forms().get<PonteComando>(screens::PonteComando);
        ponte->Show();
    }
    // The forms are unloaded while the database pointer is still set, and only then is it cleared.
    // This also runs when the constructor returned early.
    ~BridgeScene() {
        env.c().forms().unloadAll();
        env.c().db = nullptr;
    }
    bool ok() const { return ponte != nullptr; }

    // One ambience step at this energy, with astral picture n, and the animations a few frames in.
    void ambiente(double energia, int n) {
        env.vars.NivelEnergia = energia;
        // The middle of the n-th of 44 equal slices of 0 to 1, queued before the timer fires so
        // that its draw finds it. For n = 38 this is 37.5 / 44, about 0.852; Int(44 * 0.852 + 1)
        // gives 38 again, with half a slice to spare for rounding.
        env.random.push({(n - 0.5) / 44.0});
        env.timers.fire(ponte->TimerSomFundo);
        for (int i = 0; i < 3; ++i)
            for (ui::Timer* t : {ponte->TimerEfeitoV1, ponte->TimerEfeitoV2, ponte->TimerEfeitoV3,
                                 ponte->TimerEfeitoV4, ponte->TimerEfeitoV5})
                env.timers.fire(t);
    }
};

}  // namespace

// LabelCodigo is only hovered here; the other bridge shots click it first.
ORX_SHOT(bridge_off) {
    BridgeScene s(env);
    if (!s.ok()) return;
    s.ponte->LabelCodigo->hover();
    env.save(*s.ponte, "bridge_off");
}

ORX_SHOT(bridge_on_100) {
    BridgeScene s(env);
    if (!s.ok()) return;
    s.ponte->LabelCodigo->click();
    s.ambiente(100, 1);
    s.ponte->PainelAstral->hide();   // a bridge action hides it; show the bridge itself
    s.ponte->LabelAcesso2->hover();
    env.save(*s.ponte, "bridge_on_100");
}

// Energy goes through 100 before 50, so the half-energy picture is reached from a bridge already
// running at full.
ORX_SHOT(bridge_on_50) {
    BridgeScene s(env);
    if (!s.ok()) return;
    s.ponte->LabelCodigo->click();
    s.ambiente(100, 1);
    s.ambiente(50, 3);
    s.ponte->PainelAstral->hide();
    s.ponte->LabelActivaMedicina->hover();
    env.save(*s.ponte, "bridge_on_50");
}

ORX_SHOT(bridge_cpus) {
    BridgeScene s(env);
    if (!s.ok()) return;
    s.ponte->LabelCodigo->click();
    s.ponte->LabelActivaCPU->click();
    s.ponte->LabelVerifica->click();
    s.ponte->LabelVerifica->hover();
    env.save(*s.ponte, "bridge_cpus");
}

// PainelAstral is left alone here, unlike in the two bridge_on shots. The second step runs after
// the CPU click, so picture 38 is the last one drawn.
ORX_SHOT(bridge_astral) {
    BridgeScene s(env);
    if (!s.ok()) return;
    s.ponte->LabelCodigo->click();
    s.ambiente(80, 2);
    s.ponte->LabelActivaCPU->click();
    s.ambiente(80, 38);
    s.ponte->LabelVerCpu2->hover();
    env.save(*s.ponte, "bridge_astral");
}
