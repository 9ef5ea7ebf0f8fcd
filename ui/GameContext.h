#pragma once
// The services every form reaches through one object, so that tests can
// replace the clock, chance, timers, message boxes, sound and the desktop.
#include <QString>
#include <QTime>
#include <functional>
#include <memory>

namespace state { struct GameVariables; }
namespace data { class Database; }

namespace ui {

class Timer;
class FormRegistry;

// Message box styles and answers, with the values the game's texts were written for.
enum MsgStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256,
};
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime timeOfDay() const = 0;
};

// Uniform numbers in [0,1); every draw of the game goes through one source.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const QString& prompt, int style, const QString& title) = 0;
};

// Plays sound resources by ID; one at a time, never blocking.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(int soundId) = 0;
    virtual void stop() = 0;
    virtual bool playing() const { return false; }
};

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual void open(const QString& path) = 0;  // failures are ignored
};

// Drives the Timer controls: Qt timers in the game, a manual scheduler in tests.
class TimerEngine {
public:
    virtual ~TimerEngine() = default;
    virtual void start(Timer* t, int intervalMs) = 0;
    virtual void stop(Timer* t) = 0;
    virtual void stopAll() = 0;
};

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
    std::unique_ptr<FormRegistry> forms_;
    bool ended_ = false;
};

}  // namespace ui
