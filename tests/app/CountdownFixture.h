#pragma once
// The countdown without a window: a recording view, the clock stand-in and recorders for
// the session requests and the beep, and a step timer the tests fire by hand.
#include <gtest/gtest.h>

#include <memory>

#include "app/ShutdownCountdown.h"
#include "platform/core/classes/Component.h"
#include "platform/core/stdctrls/Timer.h"
#include "tests/app/Recorders.h"

class CountdownFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetClockSource(&clock);
        SetSessionControl(&session);
        SetBeeper(&beeper);
        owner = std::make_unique<TComponent>(nullptr);
        steps = new TTimer(owner.get());
        steps->SetEnabled(false);
        countdown = std::make_unique<TShutdownCountdown>(*steps, view, owner.get());
        steps->OnTimer = TNotifyEvent([this](TObject*) { countdown->Step(); });
    }
    void TearDown() override {
        countdown.reset();
        owner.reset();
        SetClockSource(nullptr);
        SetSessionControl(nullptr);
        SetBeeper(nullptr);
    }
    // Time passes awake, to the next step, n times (or until the request).
    void Steps(int n) {
        for (int i = 0; i < n && session.requests.empty(); ++i) {
            const std::int64_t ms = steps->NextDueMs() - clock.monotonic;
            clock.monotonic += ms;
            clock.boot += ms;
            clock.epoch += ms;
            steps->AlarmFromPeer();
        }
    }

    TestClock clock;
    RecordingSession session;
    RecordingBeeper beeper;
    RecordingView view;
    std::unique_ptr<TComponent> owner;
    TTimer* steps = nullptr;
    std::unique_ptr<TShutdownCountdown> countdown;
};
