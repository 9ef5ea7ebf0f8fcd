// Program start: the player's game folder, the services, the database check, the start menu.
#include "app/Application.h"
#include "app/EarlyStart.h"
#include "data/StartupCheck.h"
#include "media/AudioOutput.h"
#include "media/DesktopDocuments.h"
#include "state/GameVariables.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "context/GameContext.h"
#include "ui/SystemServices.h"
#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // The game folder and its database are got ready while the window system starts.
    app::EarlyStart early(QStringLiteral(ORX_GAMEFILES_DIR));
    QApplication app(argc, argv);
    // Every control names its font; with the forms' own as the default, a text control is not
    // first laid out in the desktop's family, which would load a font the game never shows.
    // Message boxes keep the desktop's.
    QApplication::setFont(ui::gameFont());
    early.applicationStarted();
    app::nameApplication();

    ui::SystemClock clock;
    ui::StdRandom random;
    ui::QtMessageBoxes messages;
    media::AudioSoundOutput sound;
    media::DesktopDocuments documents;
    ui::QtTimerEngine timers;
    state::GameVariables vars;
    ui::GameContext ctx(clock, random, messages, sound, documents, timers, vars);
    ctx.onEnd = [] {
        std::fflush(nullptr);
        std::_Exit(0);  // leaves at once: no unload code, nothing saved
    };

    // The folder is made whole or not at all, and held by this copy of the game alone.
    const std::unique_ptr<QLockFile> lock = app::takeGameFolder(ctx, early.gameFolder());
    if (!lock) return 1;

    // A missing, damaged or foreign database is reported and the program leaves; it is never
    // replaced behind the player's back.
    std::unique_ptr<data::Database> db = data::takeGameDatabase(ctx, early.databaseCheck());
    if (!db) return 1;

    ui::Form* menu = ctx.forms().find(screens::MenuInicial);
    if (!menu) {
        std::fprintf(stderr, "the start menu is not built into this program\n");
        return 1;
    }
    menu->Show();
    // The sound service starts once the menu is on screen (a sound asked for earlier waits for
    // it), and the fonts of the other screens are readied then.
    app::afterFirstPaint(menu->window(), [&sound] {
        sound.prepare();
        ui::warmUpGameFonts();
    });
    const int rc = app.exec();
    ctx.forms().unloadAll();
    ctx.db = nullptr;
    return rc;
}
