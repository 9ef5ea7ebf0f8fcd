#pragma once
#include <QObject>
#include <functional>

namespace ui {

class GameContext;
class TimerEngine;

// A form's timer. Intervals under 16 ms run at 16 ms; enabling a running timer does
// not restart it; a tick never runs inside the same timer's running tick.
class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFloorMs = 16;

    Timer(GameContext& ctx, QObject* owner, int intervalMs = 0, bool enabled = false);
    ~Timer() override;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    // The period the engine actually runs.
    int effectiveInterval() const { return interval_ < kFloorMs ? kFloorMs : interval_; }
    bool running() const { return enabled_ && interval_ > 0; }
    bool inTick() const { return inTick_; }

    std::function<void()> onTimer;
    void fire();  // called by the engine

private:
    void apply(bool restart);
    GameContext& ctx_;
    int interval_ = 0;
    bool enabled_ = false;
    bool armed_ = false;
    bool inTick_ = false;
};

}  // namespace ui
