#pragma once
// Screenshot scenes: each sets up forms in a fresh game and saves PNGs of their states.
#include "TestGame.h"
#include "data/Database.h"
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

using Scene = std::function<void(ShotEnv&)>;
void addScene(const QString& name, Scene s);

}  // namespace shots

#define ORX_SHOT(name)                                                              \
    static void orx_shot_##name(shots::ShotEnv&);                                   \
    namespace {                                                                     \
    const bool orx_shot_reg_##name = (shots::addScene(#name, orx_shot_##name), true); \
    }                                                                               \
    static void orx_shot_##name(shots::ShotEnv& env)
