#pragma once
// The main window in a private application object, with the clock, the beep, the
// session requests and link opening replaced by recorders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/SonvaraForm.h"
#include "tests/app/Recorders.h"
#include "platform/core/kernel/Application.h"
#include "platform/os/Beep.h"
#include "platform/core/rtl/Clock.h"
#include "platform/os/ExitWindows.h"
#include "platform/os/Shell.h"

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
