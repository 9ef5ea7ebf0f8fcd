#pragma once
// Screenshot scenes: each sets up forms in a fresh game and saves PNGs of their states.
#include "TestGame.h"
#include "data/Database.h"
#include "data/View.h"
#include <QDir>
#include <QString>
#include <functional>
#include <memory>

namespace shots {

// A game on stand-in services (see tests/support/TestGame.h) whose folder holds a copy of
// the installed game folder.
struct ShotEnv : testing_support::TestGame {
    QDir out;
    std::unique_ptr<data::Database> db;

    ShotEnv(const QDir& outDir);
    ~ShotEnv();
    // Opens the folder's game database as the context's; null (and why, on stderr) when it cannot.
    data::Database* openDatabase(const char* scene);
    // Paints the widget (a form's window) as on screen and writes OUT/name.png.
    void save(QWidget* w, const QString& name);
    void save(ui::Form& f, const QString& name) { save(f.window(), name); }
};

// The commander's row at the widest values its fields take: 25 letters of the widest kinds, and
// numbers at the ends of their columns.
void writeWidestCommander(data::Database& db);

// A crew member of a scene, as the crew table holds them.
struct CrewMember {
    const char* nome;
    const char* profissao;
    const char* area;
    const char* statusB;
    int saude, stress, fadiga;
    int qi = 70;
    int valor = 20000;
};

// Hires these people with the photos the station's pool holds for them; those it does not hold
// get photoless.
template <class List, class Photo = QByteArray>
void hireCrew(data::Database& db, const List& crewList, const Photo& photoless = {}) {
    data::View crew(db, "Contratados");
    data::View pool(db, "Disponiveis");
    pool.Index("IndNomDisp");
    for (const CrewMember& p : crewList) {
        crew.AddNew();
        crew.set("Nome", QString::fromUtf8(p.nome));
        crew.set("Profissao", QString::fromUtf8(p.profissao));
        crew.set("Area", QString::fromUtf8(p.area));
        crew.set("StatusA", QStringLiteral("Contratado"));
        crew.set("StatusB", QString::fromUtf8(p.statusB));
        crew.set("Saude", p.saude);
        crew.set("Stress", p.stress);
        crew.set("Fadiga", p.fadiga);
        crew.set("QI", p.qi);
        crew.set("Valor", p.valor);
        pool.Seek("=", QString::fromUtf8(p.nome));
        if (pool.NoMatch()) crew.set("Foto", photoless);
        else crew.set("Foto", pool.getPicture("Foto"));
        crew.Update();
    }
}

using Scene = std::function<void(ShotEnv&)>;
void addScene(const QString& name, Scene s);

}  // namespace shots

#define ORX_SHOT(name)                                                              \
    static void orx_shot_##name(shots::ShotEnv&);                                   \
    namespace {                                                                     \
    const bool orx_shot_reg_##name = (shots::addScene(#name, orx_shot_##name), true); \
    }                                                                               \
    static void orx_shot_##name(shots::ShotEnv& env)
