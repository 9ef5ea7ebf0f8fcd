/*
 * Keeps a form timer's interval and enabled state in step with the engine. The setters change the
 * state and call apply, which starts or stops the engine's side. The engine calls back through
 * fire.
 */
#include "ui/Timer.h"
#include "context/GameContext.h"

namespace ui {

Timer::Timer(GameContext& ctx, QObject* owner, int intervalMs, bool enabled)
    : QObject(owner), ctx_(ctx), interval_(intervalMs < 0 ? 0 : intervalMs), enabled_(enabled) {
    apply(true);
}

Timer::~Timer() {
    if (armed_) ctx_.timers.stop(this);
}

void Timer::setInterval(int ms) {
    if (ms < 0) ms = 0;
    if (ms == interval_) return;
    interval_ = ms;
    apply(true);  // a new interval starts a new period
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;  // enabling a running timer keeps its period
    enabled_ = on;
    apply(true);
}

void Timer::apply(bool restart) {
    if (running()) {
        if (restart || !armed_) {
            ctx_.timers.start(this, effectiveInterval());
            armed_ = true;
        }
    } else if (armed_) {
        ctx_.timers.stop(this);
        armed_ = false;
    }
}

void Timer::fire() {
    // A handler that shows a message box runs an event loop, in which this timer can time out
    // again; that tick is dropped, not queued.
    if (!running() || inTick_ || ctx_.ended()) return;
    inTick_ = true;
    if (onTimer) onTimer();
    inTick_ = false;
}

}  // namespace ui
