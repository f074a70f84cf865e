#pragma once
// Stand-ins for what the countdown reaches outside itself: the clocks, the session requests
// and the beep.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/rtl/Clock.h"
#include "platform/os/Beep.h"
#include "platform/os/ExitWindows.h"

class TestClock : public TClockSource {
public:
    std::int64_t monotonic = 5'000'000;
    std::int64_t boot = 7'000'000;  // counts the time asleep too
    SYSTEMTIME local{2026, 12, 6, 12, 6, 0, 0, 0};
    std::int64_t MonotonicMs() const override { return monotonic; }
    std::int64_t BootTimeMs() const override { return boot; }
    std::int64_t epoch = 1'796'000'000'000;
    SYSTEMTIME LocalTime() const override { return local; }
    std::int64_t EpochMs() const override { return epoch; }
};

// Records the requests; answers at once with answer, or, while holding, keeps the answer
// back until Release.
class RecordingSession : public TSessionControl {
public:
    std::vector<UINT> prepared;
    std::vector<UINT> requests;
    TExitCapability capability{TCapability::Yes, {}};
    TExitResult answer{true, {}, {}, {}};
    bool holding = false;

    std::function<void()> whilePreparing;  // e.g. time passing while the system is asked

    TExitCapability PrepareExit(UINT flags) override {
        prepared.push_back(flags);
        if (whilePreparing) whilePreparing();
        return capability;
    }
    void BeginExit(UINT flags, std::function<void(const TExitResult&)> done) override {
        requests.push_back(flags);
        if (holding)
            held_ = std::move(done);
        else
            done(answer);
    }
    void Release() {
        holding = false;
        if (auto done = std::exchange(held_, nullptr)) done(answer);
    }

private:
    std::function<void(const TExitResult&)> held_;
};

class RecordingBeeper : public TBeeper {
public:
    int beeps = 0;
    BOOL Beep(UINT) override {
        ++beeps;
        return 1;
    }
};

