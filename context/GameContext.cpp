/*
 * Binds the services to the context and holds the operations built on them: draws, titled message
 * boxes, file paths and the one-time end of the program.
 */
#include "context/GameContext.h"
#include <QDir>
#include <cmath>

namespace ui {

GameContext::GameContext(Clock& c, RandomSource& r, MessageBoxes& m, SoundOutput& s,
                         DocumentOpener& d, TimerEngine& t, state::GameVariables& v)
    : clock(c), random(r), messages(m), sound(s), documents(d), timers(t), vars(v) {}

GameContext::~GameContext() {
    timers.stopAll();
    forms_.reset();
}

int GameContext::draw(double k, double b) {
    // floor rounds down: k = 6, b = 1 and a number of 0.99 give floor(6.94) = 6.
    return static_cast<int>(std::floor(k * random.next() + b));
}

int GameContext::MsgBox(const QString& prompt, int style, const QString& title) {
    return messages.show(prompt, style, title.isNull() ? programTitle : title);
}

void GameContext::endProgram() {
    if (ended_) return;
    // Set before onEnd runs, so a nested call returns at once.
    ended_ = true;
    timers.stopAll();
    sound.stop();
    if (onEnd) onEnd();
}

QString GameContext::pathInGameFolder(const QString& fileName) const {
    return QDir(gameFolder).filePath(fileName);
}

}  // namespace ui
