#pragma once
// The main window in a private application object, with the clock, the beep, the
// session requests and link opening replaced by recorders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/SonvaraForm.h"
#include "platform/core/kernel/Application.h"
#include "platform/os/Beep.h"
#include "platform/core/rtl/Clock.h"
#include "platform/os/ExitWindows.h"
#include "platform/os/Shell.h"

class TestClock : public TClockSource {
public:
    std::int64_t monotonic = 5'000'000;
    std::int64_t boot = 7'000'000;  // counts the time asleep too
    SYSTEMTIME local{2026, 12, 6, 12, 6, 0, 0, 0};
    std::int64_t MonotonicMs() const override { return monotonic; }
    std::int64_t BootTimeMs() const override { return boot; }
    SYSTEMTIME LocalTime() const override { return local; }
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

class RecordingOpener : public TShellOpener {
public:
    std::vector<std::string> opened;
    HINSTANCE Open(const std::string&, const std::string& target) override {
        opened.push_back(target);
        return 42;
    }
};

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers the next message box with the given button (IDOK, IDCANCEL) and keeps its text.
    void AnswerNextMessageBox(int button);
    // Runs fn while a modal window is expected to open; inside(form) runs while it shows.
    void WhileModal(const std::function<void()>& open, const std::function<void()>& inside);

    // A press and release of the left button in the middle of the control, as a user clicks.
    void MouseClick(TControl* control);

    std::vector<std::string> boxTexts;
    TestClock clock;
    RecordingSession session;
    RecordingBeeper beeper;
    RecordingOpener opener;
    TApplication* app = nullptr;
    TSonvaraMainForm* form = nullptr;

private:
    TApplication* shared_ = nullptr;
};
