/*
 * Replaces waiting and asking with a clock moved by hand and a queue of prepared answers. Starting
 * a timer files an entry with its due time, and advance() walks the clock through those entries,
 * while show() records each box and answers from the queue.
 */
#include "ui/Fakes.h"
#include "ui/Timer.h"
#include <QPointer>
#include <limits>

namespace ui {

void ManualTimers::start(Timer* t, int intervalMs) {
    entries_[t] = Entry{intervalMs, now_ + intervalMs, seq_++};
}

void ManualTimers::stop(Timer* t) { entries_.erase(t); }
void ManualTimers::stopAll() { entries_.clear(); }

bool ManualTimers::isRunning(const Timer* t) const { return entries_.count(const_cast<Timer*>(t)) > 0; }
int ManualTimers::intervalOf(const Timer* t) const {
    auto it = entries_.find(const_cast<Timer*>(t));
    return it == entries_.end() ? 0 : it->second.interval;
}

void ManualTimers::fire(Timer* t) {
    if (entries_.count(t)) t->fire();
}

// Fires in order of due time, the earlier started first on a tie. Timers of 10 and 15 ms started
// at 0 and advanced by 30 fire at 10, 15, 20, 30 and 30.
void ManualTimers::advance(int ms) {
    const long long end = now_ + ms;
    for (;;) {
        Timer* next = nullptr;
        Entry best{0, std::numeric_limits<long long>::max(), 0};
        for (auto& [t, e] : entries_)
            if (e.due <= end && (e.due < best.due || (e.due == best.due && e.seq < best.seq))) {
                next = t;
                best = e;
            }
        if (!next) break;
        now_ = best.due;
        // Set before firing, so a handler that stops or restarts its timer has the last word.
        entries_[next].due = best.due + best.interval;
        QPointer<Timer> guard(next);
        next->fire();
    }
    now_ = end;
}

int ScriptedMessageBoxes::show(const QString& prompt, int style, const QString& title) {
    shown.push_back({prompt, style, title});
    if (onShow) onShow(shown.back());
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    const int buttons = style & 0x7;
    if (buttons == vbYesNo || buttons == vbYesNoCancel) return (style & vbDefaultButton2) ? vbNo : vbYes;
    return vbOK;
}

bool ScriptedMessageBoxes::any(const QString& prompt) const {
    for (const auto& m : shown)
        if (m.prompt == prompt) return true;
    return false;
}

}  // namespace ui
