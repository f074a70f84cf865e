#pragma once
// Stand-ins for what the countdown reaches outside itself: the clocks, the session requests,
// the beep, and the window it shows in.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/CountdownView.h"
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
    std::vector<std::int64_t> requestedNs;  // on the clock installed when each was sent
    TExitCapability capability{TCapability::Yes, {}};
    TExitResult answer{true, {}, {}, {}};
    bool holding = false;

    std::function<void()> whilePreparing;  // e.g. time passing while the system is asked

    // Answers at once, as a handler of one's own may.
    void PrepareExit(UINT flags, std::function<void(const TExitCapability&)> done) override {
        prepared.push_back(flags);
        if (whilePreparing) whilePreparing();
        done(capability);
    }
    void BeginExit(UINT flags, std::function<void(const TExitResult&)> done) override {
        requests.push_back(flags);
        requestedNs.push_back(MonotonicNs());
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

// A window in outline: the fields and what shows, as plain values.
class RecordingView : public TCountdownView {
public:
    TCountdownFields fields{1, "7", "0", "0", "10", 4};
    std::string caption = "&Start", hint;
    int progress = 0;
    std::int64_t fullAtNs = 0;  // when the gauge first showed 100
    bool inputs = true, hidden = false, finished = false;
    std::vector<std::string> told;
    int answer = 6;  // IDYES to a question

    TCountdownFields Fields() const override { return fields; }
    void SetFields(const TCountdownFields& f) override { fields = f; }
    void ShowCommand(const std::string& c, int) override { caption = c; }
    void EnableInputs(bool enabled) override { inputs = enabled; }
    void ShowProgress(int percent) override {
        progress = percent;
        if (percent == 100 && !fullAtNs) fullAtNs = MonotonicNs();
    }
    void ShowHint(const std::string& text) override { hint = text; }
    void HideToTray() override { hidden = true; }
    void BringBack() override { hidden = false; }
    void Redraw() override {}
    int Tell(const std::string& text, unsigned) override {
        told.push_back(text);
        return answer;
    }
    void Balloon(const std::string&, const std::string&) override {}
    void Finish() override { finished = true; }
};
