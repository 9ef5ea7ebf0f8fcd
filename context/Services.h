#pragma once
// The services the game's code reaches through its context (context/GameContext.h), each
// behind an interface so that tests and the screenshot tool can stand in for them: the time of
// day, chance, message boxes, sound, the desktop's documents and the timers.
#include <QString>
#include <QTime>

namespace ui {

class Timer;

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

}  // namespace ui
