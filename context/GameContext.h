#pragma once
// The one object through which every form reaches the game's services, its variables, its
// database and the other forms, so that tests can replace the clock, chance, timers, message
// boxes, sound and the desktop. It sits below the forms layer: the form registry it hands out
// is made by ui/ (ui/Form.cpp) on first use.
#include "context/Services.h"
#include <QString>
#include <functional>
#include <memory>

namespace state { struct GameVariables; }
namespace data { class Database; }

namespace ui {

class FormRegistry;

class GameContext {
public:
    GameContext(Clock& clock, RandomSource& random, MessageBoxes& messages, SoundOutput& sound,
                DocumentOpener& documents, TimerEngine& timers, state::GameVariables& vars);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    Clock& clock;
    RandomSource& random;
    MessageBoxes& messages;
    SoundOutput& sound;
    DocumentOpener& documents;
    TimerEngine& timers;
    state::GameVariables& vars;
    data::Database* db = nullptr;   // the open game database
    QString gameFolder;             // where the database, diaries and cosmos files live
    QString programTitle = QStringLiteral("ORX Via-Tarsa");

    // The forms of this game by name (ui/Form.h), made on first use.
    FormRegistry& forms();

    // The draw of the game's formulas: a uniform number in [0,1).
    double Rnd() { return random.next(); }
    // Int(k * Rnd + b), the shape of every draw.
    int draw(double k, double b = 0);

    int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

    // Ends the program at once: every timer stops, no unload code runs, nothing is saved.
    // Callers return straight after it.
    void endProgram();
    bool ended() const { return ended_; }
    std::function<void()> onEnd;    // the game leaves the process; tests only record it

    QString pathInGameFolder(const QString& fileName) const;

private:
    // Shared, so that this layer can drop it without knowing its type; the forms go before
    // the services they use.
    std::shared_ptr<FormRegistry> forms_;
    bool ended_ = false;
};

}  // namespace ui
