#pragma once
// Services that tests and the screenshot tool control: a set time of day, scripted
// chance, timers fired by hand, answered message boxes.
#include "context/GameContext.h"
#include <QStringList>
#include <deque>
#include <map>
#include <vector>

namespace testing_support {

class FakeClock : public ui::Clock {
public:
    QTime now = QTime(12, 0, 0);
    QTime timeOfDay() const override { return now; }
    void set(int h, int m, int s) { now = QTime(h, m, s); }
};

// Gives the scripted numbers in order, then the fallback.
class ScriptedRandom : public ui::RandomSource {
public:
    std::deque<double> script;
    double fallback = 0.5;
    int draws = 0;
    void push(std::initializer_list<double> v) { script.insert(script.end(), v); }
    double next() override {
        ++draws;
        if (script.empty()) return fallback;
        const double v = script.front();
        script.pop_front();
        return v;
    }
};

// Fires due timers in time order when the test advances time.
class ManualTimers : public ui::TimerEngine {
public:
    void start(ui::Timer* t, int intervalMs) override;
    void stop(ui::Timer* t) override;
    void stopAll() override;
    // Runs every tick due within the next ms milliseconds, earliest first.
    void advance(int ms);
    // Fires one timer now, as if its period had come.
    void fire(ui::Timer* t);
    bool isRunning(const ui::Timer* t) const;
    int intervalOf(const ui::Timer* t) const;
    long long now() const { return now_; }

private:
    struct Entry { int interval; long long due; long long seq; };
    std::map<ui::Timer*, Entry> entries_;
    long long now_ = 0;
    long long seq_ = 0;
};

struct ShownMessage {
    QString prompt;
    int style = 0;
    QString title;
};

// Records every box; answers from the script, else OK / the box's default button.
class ScriptedMessageBoxes : public ui::MessageBoxes {
public:
    std::vector<ShownMessage> shown;
    std::deque<int> answers;
    std::function<void(const ShownMessage&)> onShow;  // lets a test act while a box is "open"
    int show(const QString& prompt, int style, const QString& title) override;
    const ShownMessage& last() const { return shown.back(); }
    bool any(const QString& prompt) const;
    void clear() { shown.clear(); }
};

class RecordingDocuments : public ui::DocumentOpener {
public:
    QStringList opened;
    void open(const QString& path) override { opened << path; }
};

class NullSound : public ui::SoundOutput {
public:
    std::vector<int> played;
    int stops = 0;
    void play(int id) override { played.push_back(id); }
    void stop() override { ++stops; }
};

}  // namespace testing_support
