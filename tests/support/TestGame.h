#pragma once
// A game context on fakes: set time of day, scripted chance, timers fired by hand,
// answered message boxes, recorded sound and documents, and a temporary game folder.
#include "state/GameVariables.h"
#include "Fakes.h"
#include "ui/Form.h"
#include "context/GameContext.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

struct TestGame {
    testing_support::FakeClock clock;
    testing_support::ScriptedRandom random;
    testing_support::ScriptedMessageBoxes messages;
    testing_support::NullSound sound;
    testing_support::RecordingDocuments documents;
    testing_support::ManualTimers timers;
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
