#pragma once
// A screen standing in for one of another folder (or one not built yet), so that a test sees
// only its own screen's side of a hand-over: it counts its loads and activations and, like the
// game's main screens, can go back to the bridge.
#include "ui/Form.h"
#include <QStringList>

namespace testing_support {

class StandInScreen : public ui::Form {
public:
    StandInScreen(ui::GameContext& c, const QString& name) : Form(c, name) {}
    int loads = 0;
    int activations = 0;
    // As a main screen leaves: makes the bridge visible, hides and unloads itself, shows it.
    void backToBridge();

protected:
    void build() override;
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
};

// Puts a stand-in under each name, in place of the game's screen when the test links it.
void registerStandIns(const QStringList& names);
// The screen of that name as a stand-in; null when none was made under it.
StandInScreen* standIn(ui::GameContext& c, const QString& name);

}  // namespace testing_support
