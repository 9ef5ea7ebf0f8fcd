#pragma once
// A game context on fakes: set time of day, scripted chance, timers fired by hand,
// answered message boxes, recorded sound and documents, and a temporary game folder.
#include "state/GameVariables.h"
#include "ui/Fakes.h"
#include "ui/Form.h"
#include "ui/GameContext.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

struct TestGame {
    ui::FakeClock clock;
    ui::ScriptedRandom random;
    ui::ScriptedMessageBoxes messages;
    ui::NullSound sound;
    ui::RecordingDocuments documents;
    ui::ManualTimers timers;
    state::GameVariables vars;
    QTemporaryDir folder;
    std::unique_ptr<ui::GameContext> ctx;

    TestGame() {
        ctx = std::make_unique<ui::GameContext>(clock, random, messages, sound, documents, timers, vars);
        ctx->gameFolder = folder.path();
    }
    ~TestGame() {
        ctx.reset();
        flushDeletes();
    }
    ui::GameContext& c() { return *ctx; }
    // Runs the deferred destruction of unloaded windows, as the event loop would.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace testing_support
