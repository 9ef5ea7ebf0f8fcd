/*
 * Puts time and message boxes under a test's control. Timers only register a due time, and nothing
 * ticks until advance() or fire() is called. A message box returns at once, with a scripted answer
 * or a default taken from its style.
 */
#include "Fakes.h"
#include "ui/Timer.h"
#include <QPointer>
#include <limits>

namespace testing_support {

// Starting a running timer replaces its entry, so its period begins again from now_.
void ManualTimers::start(ui::Timer* t, int intervalMs) {
    entries_[t] = Entry{intervalMs, now_ + intervalMs, seq_++};
}

void ManualTimers::stop(ui::Timer* t) { entries_.erase(t); }
void ManualTimers::stopAll() { entries_.clear(); }

bool ManualTimers::isRunning(const ui::Timer* t) const { return entries_.count(const_cast<ui::Timer*>(t)) > 0; }
int ManualTimers::intervalOf(const ui::Timer* t) const {
    auto it = entries_.find(const_cast<ui::Timer*>(t));
    return it == entries_.end() ? 0 : it->second.interval;
}

void ManualTimers::fire(ui::Timer* t) {
    if (entries_.count(t)) t->fire();
}

void ManualTimers::advance(int ms) {
    const long long end = now_ + ms;
    // A timer of 100 started at 0 ticks at 100 and 200 during advance(250), and is next due at
    // 300. Equal due times go in order of starting.
    for (;;) {
        ui::Timer* next = nullptr;
        Entry best{0, std::numeric_limits<long long>::max(), 0};
        for (auto& [t, e] : entries_)
            if (e.due <= end && (e.due < best.due || (e.due == best.due && e.seq < best.seq))) {
                next = t;
                best = e;
            }
        if (!next) break;
        now_ = best.due;
        // Rescheduled before it fires, so a handler that stops or restarts its own timer has the
        // last word.
        entries_[next].due = best.due + best.interval;
        QPointer<ui::Timer> guard(next);
        next->fire();
    }
    now_ = end;
}

int ScriptedMessageBoxes::show(const QString& prompt, int style, const QString& title) {
    shown.push_back({prompt, style, title});
    // Called before the answers are read, so the callback can still queue the reply to this very
    // box.
    if (onShow) onShow(shown.back());
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    // The low three bits of style select the button set.
    const int buttons = style & 0x7;
    if (buttons == ui::vbYesNo || buttons == ui::vbYesNoCancel) return (style & ui::vbDefaultButton2) ? ui::vbNo : ui::vbYes;
    return ui::vbOK;
}

bool ScriptedMessageBoxes::any(const QString& prompt) const {
    for (const auto& m : shown)
        if (m.prompt == prompt) return true;
    return false;
}

}  // namespace testing_support
