// Program start: the player's game folder, the services, the start menu.
#include "state/GameVariables.h"
#include "ui/Form.h"
#include "ui/GameContext.h"
#include "ui/Services.h"
#include "app/GameFolder.h"
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orx-via-tarsa"));
    QApplication::setApplicationDisplayName(QStringLiteral("ORX Via-Tarsa"));

    ui::SystemClock clock;
    ui::StdRandom random;
    ui::QtMessageBoxes messages;
    ui::SilentSound sound;
    app::DesktopDocuments documents;
    ui::QtTimerEngine timers;
    state::GameVariables vars;
    ui::GameContext ctx(clock, random, messages, sound, documents, timers, vars);
    ctx.onEnd = [] {
        std::fflush(nullptr);
        std::_Exit(0);  // leaves at once: no unload code, nothing saved
    };

    const QString folder = app::prepareGameFolder(QStringLiteral(ORX_GAMEFILES_DIR));
    if (folder.isEmpty()) {
        ctx.MsgBox(QStringLiteral("Não foi possível preparar a pasta do jogo."), ui::vbCritical);
        return 1;
    }
    ctx.gameFolder = folder;

    ui::Form* first = ctx.forms().find(QStringLiteral("MenuInicial"));
    if (!first) {
        const QStringList names = ui::FormRegistry::knownNames();
        if (!names.isEmpty()) first = ctx.forms().find(names.first());
    }
    if (!first) {
        std::fprintf(stderr, "no forms are built into this program\n");
        return 1;
    }
    first->Show();
    return app.exec();
}
