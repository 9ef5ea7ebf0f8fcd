/*
 * Builds plain screens that the form registry hands out under the names asked for, and that can
 * return control to the bridge.
 */
#include "StandInScreen.h"
#include <memory>

namespace testing_support {

void StandInScreen::build() { setTwipsGeometry(0, 0, 3000, 2000); }

void StandInScreen::backToBridge() {
    ui::Form* ponte = ctx().forms().find(screens::PonteComando);
    ponte->setVisible(true);
    Hide();
    Unload();
    ponte->Show();
}

void registerStandIns(const QStringList& names) {
    for (const QString& n : names)
        ui::FormRegistry::registerFactory(n, [n](ui::GameContext& c) {
            return std::unique_ptr<ui::Form>(new StandInScreen(c, n));
        });
}

StandInScreen* standIn(ui::GameContext& c, const QString& name) {
    return dynamic_cast<StandInScreen*>(c.forms().find(name));
}

}  // namespace testing_support
