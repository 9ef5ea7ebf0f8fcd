#pragma once
// The services the game itself runs on.
#include "context/GameContext.h"
#include <QHash>
#include <QObject>
#include <random>

class QTimer;

namespace ui {

class SystemClock : public Clock {
public:
    QTime timeOfDay() const override { return QTime::currentTime(); }
};

class StdRandom : public RandomSource {
public:
    explicit StdRandom(uint64_t seed = std::random_device{}()) : gen_(seed) {}
    double next() override { return dist_(gen_); }

private:
    std::mt19937_64 gen_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// Precise Qt timers; a timer's tick never runs inside its own running tick.
class QtTimerEngine : public QObject, public TimerEngine {
    Q_OBJECT
public:
    void start(Timer* t, int intervalMs) override;
    void stop(Timer* t) override;
    void stopAll() override;

private:
    QHash<Timer*, QTimer*> timers_;
};

class QtMessageBoxes : public MessageBoxes {
public:
    int show(const QString& prompt, int style, const QString& title) override;
};

class SilentSound : public SoundOutput {
public:
    void play(int) override {}
    void stop() override {}
};

}  // namespace ui
