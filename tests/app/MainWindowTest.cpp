/*
 * Drives the main window as a user would, through its handlers, menu items and a timer fired by
 * hand, and checks what it shows and asks for. session.requests collects each ending asked of the
 * system, and beeper.beeps counts beeps. boxTexts gathers message boxes, each answered by an
 * AnswerNextMessageBox set beforehand. Steps calls the timer handler directly, one step per call
 * whatever the clock says. Tests about timing instead set clock.monotonic to the timer's NextDueMs
 * and fire AlarmFromPeer, as the real timer would.
 */
#include <QApplication>

#include "platform/core/classes/Resources.h"
#include "platform/qt/QtPeer.h"
#include "platform/qt/QtPixelImage.h"

#include "tests/app/ProgramFixture.h"
#include "tests/support/PumpUntil.h"

namespace {

class MainWindow : public ProgramFixture {
protected:
    // Hidden to the tray, or minimised where the desktop has no notification area.
    bool WindowAway() const { return !form->Visible() || (form->FormPeer() && form->FormPeer()->IsMinimized()); }
    // The ten inputs in a fixed order, compared as a whole with kAllOn or kAllOff.
    std::vector<bool> InputsEnabled() const {
        std::vector<bool> v;
        for (TControl* c : std::initializer_list<TControl*>{form->RadioGroup1, form->RadioGroup2, form->Edit1,
                                                            form->Edit2, form->Edit3, form->Edit4, form->StaticText1,
                                                            form->StaticText2, form->StaticText3, form->StaticText4})
            v.push_back(c->Enabled());
        return v;
    }
    // Mode 1 is the delay; the handler is called as the Start button's click would call it.
    void StartDelay(const std::string& hours, const std::string& minutes) {
        form->RadioGroup2->SetItemIndex(1);
        form->Edit3->SetText(hours);
        form->Edit4->SetText(minutes);
        form->OkBtnClick(form->OkBtn);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) form->Timer1Timer(form->Timer1);
    }
    const std::vector<bool> kAllOn = std::vector<bool>(10, true), kAllOff = std::vector<bool>(10, false);
};

}  // namespace

TEST_F(MainWindow, StartsIdleWithTheFormFilesValues) {
    EXPECT_EQ(form->Caption(), "Sonvara 1.21");
    EXPECT_EQ(form->ClientWidth(), 196);
    EXPECT_EQ(form->ClientHeight(), 234);
    EXPECT_EQ((std::vector<std::string>{form->Edit1->GetText(), form->Edit2->GetText(), form->Edit3->GetText(),
                                        form->Edit4->GetText()}),
              (std::vector<std::string>{"7", "0", "1", "30"}));
    EXPECT_EQ(form->RadioGroup2->ItemIndex(), 0);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 4);
    EXPECT_EQ(form->RadioGroup1->Items()->List(),
              (std::vector<std::string>{"forces processes to terminate.", "processes running.",
                                        "power off the computer.", "reboot the system.", "turn off the power."}));
    EXPECT_EQ(form->CGauge1->Progress(), 0);
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara, Right click to menu");
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Start");
    EXPECT_EQ(form->BitBtn2->GetButtonCaption(), "&Reset");
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 20000u);
    EXPECT_EQ(InputsEnabled(), kAllOn);
    // The menu: nine lines with their pictures, Exit on Alt+F4.
    std::vector<std::string> menu;
    for (int i = 0; i < form->PopupMenu1->Items()->Count(); ++i) {
        TMenuItem* item = form->PopupMenu1->Items()->Items(i);
        // Separators read as - with image -1.
        menu.push_back(item->Caption() + "/" + std::to_string(item->ImageIndex()));
    }
    EXPECT_EQ(menu, (std::vector<std::string>{"&About/0", "-/-1", "&Hide/1", "Sh&ow/2", "-/-1", "&Reset/5", "&Start/4",
                                              "-/-1", "E&xit/3"}));
    EXPECT_EQ(form->Close1->ShortCutValue(), 32883);
    EXPECT_EQ(form->ImageList1->Count(), 7);
    EXPECT_EQ(form->PopupMenu(), form->PopupMenu1);
}

TEST_F(MainWindow, TheProgramsIconComesInThreeSizesStoredAsPixels) {
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    // As pixels, so that reading them brings no image decoder in at start-up.
    for (const char* name : {"MAINICON16", "MAINICON", "MAINICON64"}) {
        // Each size is a raw pixel resource; a null image means it could not be read back.
        const auto data = FindResource(name);
        ASSERT_TRUE(data) << name;
        EXPECT_FALSE(ImageFromPixelImage(data->data(), data->size()).isNull()) << name;
    }
}

TEST_F(MainWindow, StartInDelayModeCutsTheDelayIntoAHundredStepsAndHides) {
    StartDelay("1", "30");
    // 1:30 is 90 minutes, and 90 × 600 = 54000 ms per hundredth.
    EXPECT_EQ(form->Timer1->Interval(), 54000u);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Pause");
    EXPECT_EQ(form->MenuItemStart->Caption(), "&Pause");
    // Image 6 is shown while running; idle and paused show 4.
    EXPECT_EQ(form->MenuItemStart->ImageIndex(), 6);
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara process: 0%");
    EXPECT_EQ(form->StepCountValue(), 0);
    EXPECT_EQ(InputsEnabled(), kAllOff);
    EXPECT_TRUE(WindowAway());
    Steps(7);
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara process: 7%");
    EXPECT_EQ(form->CGauge1->Progress(), 7);
}

TEST_F(MainWindow, TheHundredthStepBeepsRequestsTheChosenEndingOnceAndCloses) {
    struct Case {
        int kind;
        UINT flags;
    };
    // Each round is reset first, since the previous one ended with a request and a closed window.
    for (const Case& c : {Case{0, 4}, Case{1, 0}, Case{2, 8}, Case{3, 2}, Case{4, 1}}) {
        SCOPED_TRACE(c.kind);
        session.requests.clear();
        beeper.beeps = 0;
        form->BitBtn1Click(form->BitBtn2);
        form->RadioGroup1->SetItemIndex(c.kind);
        StartDelay("0", "1");
        Steps(99);
        EXPECT_TRUE(session.requests.empty());
        EXPECT_EQ(beeper.beeps, 0);
        Steps(1);
        EXPECT_EQ(session.requests, (std::vector<UINT>{c.flags}));
        EXPECT_EQ(beeper.beeps, 1);
        EXPECT_TRUE(app->Terminated()) << "closing the main window ends the program";
        // A step after the end must not ask again, even though the handler is called directly.
        Steps(1);
        EXPECT_EQ(session.requests.size(), 1u) << "only the step that makes a hundred asks";
    }
}

TEST_F(MainWindow, PauseAndResumeKeepTheGaugeAndReadTheKindAtTheLastStep) {
    StartDelay("0", "1");
    // Forty steps in, the pause keeps the gauge at 40.
    Steps(40);
    form->MenuItemStart->Click();  // pause from the tray menu
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "Re&sume");
    EXPECT_EQ(form->MenuItemStart->Caption(), "Re&sume");
    EXPECT_EQ(form->MenuItemStart->ImageIndex(), 4);
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara paused.");
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(InputsEnabled(), kAllOn);
    EXPECT_TRUE(WindowAway()) << "a pause leaves the window where it is";
    form->RadioGroup1->SetItemIndex(3);  // changed while paused
    form->OkBtnClick(form->OkBtn);       // resume: the whole delay runs again
    EXPECT_EQ(form->StepCountValue(), 0);
    // The gauge kept 40, so 60 steps fill it while the step count is only 60. The request waits
    // for the count's hundredth, 39 + 1 steps on, and carries the flags of kind 3, read only then.
    Steps(60);
    EXPECT_EQ(form->CGauge1->Progress(), 100);
    EXPECT_TRUE(session.requests.empty());
    Steps(39);
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara process: 100%");
    EXPECT_TRUE(session.requests.empty());
    Steps(1);
    EXPECT_EQ(session.requests, (std::vector<UINT>{2u}));
}

TEST_F(MainWindow, ResetWhileRunningGoesIdleButLeavesTheHintAndTheWindow) {
    StartDelay("0", "1");
    Steps(3);
    form->BitBtn1Click(form->BitBtn2);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->CGauge1->Progress(), 0);
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Start");
    EXPECT_EQ(form->MenuItemStart->ImageIndex(), 4);
    EXPECT_EQ(InputsEnabled(), kAllOn);
    // Unlike the gauge, the hint keeps the last percentage, and the hidden window stays hidden.
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara process: 3%");
    EXPECT_TRUE(WindowAway());
}

TEST_F(MainWindow, ADelayThatIsNothingOrNotANumberPausesInsteadOfStarting) {
    // The pairs give a delay of nothing, no number, an infinite or too large one, or a negative
    // one; 1e300 hours has no step that fits 32 bits.
    for (auto [hours, minutes] : std::vector<std::pair<const char*, const char*>>{
             {"0", "0"}, {"", ""}, {"abc", "x"}, {"inf", "0"}, {"nan", "0"}, {"1e300", "0"}, {"-1", "0"}}) {
        SCOPED_TRACE(std::string(hours) + "/" + minutes);
        // Reset first, so each pair starts from idle.
        form->BitBtn1Click(form->BitBtn2);
        StartDelay(hours, minutes);
        EXPECT_FALSE(form->Timer1->Enabled());
        EXPECT_EQ(form->OkBtn->GetButtonCaption(), "Re&sume");
        EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara paused.");
        EXPECT_FALSE(WindowAway()) << "nothing ran, so the window stays";
    }
}

TEST_F(MainWindow, AClockTimeEndsOnTheMinuteAskedForAndAPassedTimeMeansTomorrow) {
    clock.local.wHour = 6;
    clock.local.wMinute = 59;
    clock.local.wSecond = 45;
    // At 6:59:45 the 7:00 of the form's fields is 0.25 min away, and 0.25 × 600 = 150 ms.
    form->OkBtnClick(form->OkBtn);  // 7:00 in clock mode
    EXPECT_EQ(form->Timer1->Interval(), 150u) << "15 s in a hundred steps";
    form->BitBtn1Click(form->BitBtn2);
    // At 7:30, 7:00 is 23.5 h = 1410 min away, and 1410 × 600 = 846000 ms.
    clock.local = {2026, 12, 6, 12, 7, 30, 0, 0};
    form->OkBtnClick(form->OkBtn);  // 7:00 has passed: tomorrow, 23.5 hours away
    EXPECT_EQ(form->Timer1->Interval(), 846000u);
    form->BitBtn1Click(form->BitBtn2);
    // At 7:00:20 the delay works out to 0.
    clock.local = {2026, 12, 6, 12, 7, 0, 20, 0};
    form->OkBtnClick(form->OkBtn);  // the very minute: the pause path
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "Re&sume");
}

TEST_F(MainWindow, TheTimerItselfStepsAtTheInterval) {
    StartDelay("0", "1");
    for (int k = 1; k <= 5; ++k) {
        // One minute in a hundred steps is 600 ms, so each 600 ms advance makes the real timer
        // fire one step.
        clock.monotonic += 600;
        form->Timer1->AlarmFromPeer();
        EXPECT_EQ(form->CGauge1->Progress(), k);
    }
}

TEST_F(MainWindow, ARefusedRequestStopsShowsTheWindowAndSaysWhy) {
    session.answer = TExitResult{false, TOsError::AccessDenied, "The system refused: access denied", {}};
    StartDelay("0", "1");
    Steps(99);
    // The answer is queued before the last step, whose failure brings the box.
    AnswerNextMessageBox(IDOK);
    Steps(1);
    // The box comes later than the step, so events are pumped until its text is recorded.
    ASSERT_TRUE(PumpUntil([&] { return !boxTexts.empty(); }));
    EXPECT_EQ(session.requests.size(), 1u);
    EXPECT_FALSE(app->Terminated());
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(WindowAway());
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Start");
    EXPECT_EQ(form->CGauge1->Progress(), 0) << "back to Idle, gauge and all";
    EXPECT_EQ(InputsEnabled(), kAllOn);
    ASSERT_EQ(boxTexts.size(), 1u);
    // The box names the ending and carries the system's reason.
    EXPECT_NE(boxTexts[0].find("could not power off the computer"), std::string::npos) << boxTexts[0];
    EXPECT_NE(boxTexts[0].find("access denied"), std::string::npos) << boxTexts[0];
}

TEST_F(MainWindow, ExitAsksFirstAndOnlyOkEndsWithoutARequest) {
    StartDelay("0", "1");
    AnswerNextMessageBox(IDCANCEL);
    form->Close1->Click();
    EXPECT_EQ(boxTexts, (std::vector<std::string>{"You want to leave me?: Do you want to quit?"}));
    EXPECT_FALSE(app->Terminated());
    EXPECT_TRUE(form->Timer1->Enabled()) << "a running countdown goes on";
    AnswerNextMessageBox(IDOK);
    // OK quits at once; the countdown never reaches its end, so nothing is requested.
    form->Close1->Click();
    EXPECT_TRUE(app->Terminated());
    EXPECT_TRUE(session.requests.empty());
}

TEST_F(MainWindow, TheCloseBoxEndsTheProgramAtOnce) {
    // The close box skips the question that Exit asks.
    form->Close();
    EXPECT_TRUE(app->Terminated());
    EXPECT_TRUE(boxTexts.empty());
}

TEST_F(MainWindow, HideAndShowFromTheMenu) {
    form->HideSonvara1->Click();
    EXPECT_TRUE(WindowAway());
    form->ShowSonvara1->Click();
    EXPECT_FALSE(WindowAway());
}

TEST_F(MainWindow, TheMinimiseBoxGoesThroughTheTrayIcon) {
    int minimised = 0;
    form->TrayIcon1->OnMinimize = TNotifyEvent([&](TObject*) { ++minimised; });
    // The peer must be the Qt widget peer so its window state can be set directly.
    auto* peer = dynamic_cast<QtWidgetPeer*>(form->Peer());
    ASSERT_NE(peer, nullptr);
    peer->Widget()->setWindowState(Qt::WindowMinimized);  // what the window manager's box asks
    // The state change reaches the form through the event loop, so events are processed before
    // counting.
    QApplication::processEvents();
    EXPECT_EQ(minimised, 1);
    EXPECT_TRUE(WindowAway());
}

TEST_F(MainWindow, TheLastStepTakesUpWhatTheWholeMillisecondStepsLeftOver) {
    clock.local = {2026, 12, 6, 12, 6, 59, 45, 250};  // 7:00 is 14.75 s away: steps of 147 ms
    form->OkBtnClick(form->OkBtn);
    // 147.5 ms is cut to 147, so a hundred steps give 14700 ms and the last must make up the 50
    // ms.
    ASSERT_EQ(form->Timer1->Interval(), 147u);
    const std::int64_t asked = clock.monotonic + 14750;
    while (session.requests.empty()) {
        // The bound ends the loop if the gauge ever passes 100 without a request.
        ASSERT_LT(form->CGauge1->Progress(), 101);
        // Time jumps straight to each due moment, so the clock at the request is when it was sent.
        clock.monotonic = form->Timer1->NextDueMs();
        form->Timer1->AlarmFromPeer();
    }
    EXPECT_EQ(clock.monotonic, asked) << "the request comes at 7:00:00.000, not 50 ms early";
    EXPECT_EQ(form->StepCountValue(), 100);
}

TEST_F(MainWindow, TheWindowStaysLiveWhileTheSystemHoldsTheAnswer) {
    // holding keeps the system's answer back until Release.
    session.holding = true;
    StartDelay("0", "1");
    Steps(100);
    // The request is sent but not answered, so the program is still running.
    ASSERT_EQ(session.requests, (std::vector<UINT>{1u}));
    EXPECT_FALSE(app->Terminated());
    // The end shows once the answer has been waited for a moment.
    TTimer* endWait = form->Countdown().EndWaitTimer();
    clock.monotonic = endWait->NextDueMs();
    endWait->AlarmFromPeer();
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara: waiting for the system to answer.");
    form->ShowSonvara1->Click();  // the menu still works
    EXPECT_FALSE(WindowAway());
    MouseClick(form->OkBtn->Controls(1));  // and so does the window: Pause
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "Re&sume");
    session.Release();  // accepted after all
    // An accepted answer ends the program even though the countdown was paused meanwhile.
    EXPECT_TRUE(app->Terminated());
}

TEST_F(MainWindow, ALateRefusalLeavesACountdownStartedMeanwhileRunning) {
    session.holding = true;
    session.answer = TExitResult{false, TOsError::NoAnswer, "No answer: the login manager did not reply", {}};
    StartDelay("0", "1");
    // The request is sent and held; a pause and a resume then begin a new countdown of five steps
    // before the refusal arrives.
    Steps(100);
    form->OkBtnClick(form->OkBtn);  // Pause
    form->OkBtnClick(form->OkBtn);  // Resume: a new countdown
    Steps(5);
    AnswerNextMessageBox(IDOK);
    session.Release();
    ASSERT_TRUE(PumpUntil([&] { return !boxTexts.empty(); }));
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find("could not power off the computer"), std::string::npos) << boxTexts[0];
    EXPECT_NE(boxTexts[0].find("did not reply"), std::string::npos) << boxTexts[0];
    // The late refusal only reports; it does not stop or reset the countdown begun after the
    // request.
    EXPECT_TRUE(form->Timer1->Enabled()) << "the new countdown goes on";
    EXPECT_EQ(form->StepCountValue(), 5);
    EXPECT_FALSE(app->Terminated());
}

TEST_F(MainWindow, StartAsksTheSystemFirstAndDoesNotStartWhatItWouldRefuse) {
    struct Case {
        TCapability value;
        const char* reason;
        const char* says;
    };
    for (const Case& c : {Case{TCapability::No, "", "the system does not allow it"},
                          Case{TCapability::NotApplicable, "", "this computer does not offer it"},
                          Case{TCapability::Unknown, "No bus: the connection to the login manager failed",
                               "the system could not be asked.\n\nNo bus: the connection"}}) {
        SCOPED_TRACE(c.says);
        boxTexts.clear();
        // Each capability sets the answer of the check made at start; kind 3 is asked as 2, as the
        // flags table above maps it.
        session.capability = {c.value, c.reason};
        form->RadioGroup1->SetItemIndex(3);
        AnswerNextMessageBox(IDOK);
        StartDelay("0", "1");
        EXPECT_EQ(session.prepared.back(), 2u) << "asked about the ending chosen";
        ASSERT_EQ(boxTexts.size(), 1u);
        EXPECT_NE(boxTexts[0].find("Sonvara cannot restart the computer: " + std::string(c.says)), std::string::npos)
            << boxTexts[0];
        EXPECT_NE(boxTexts[0].find("The countdown was not started."), std::string::npos) << boxTexts[0];
        // A refused check leaves everything idle and the window in view.
        EXPECT_FALSE(form->Timer1->Enabled());
        EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Start");
        EXPECT_EQ(InputsEnabled(), kAllOn);
        EXPECT_FALSE(WindowAway());
    }
}

TEST_F(MainWindow, AStartThatWillAskForAPasswordSaysSoInTheToolTip) {
    // Challenge is still allowed: the start goes ahead, and only the tool tip carries the note.
    session.capability = {TCapability::Challenge, {}};
    StartDelay("0", "1");
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(boxTexts.empty());
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara process: 0% (a password will be asked)");
    Steps(100);
    EXPECT_EQ(session.requests.size(), 1u);
    form->BitBtn1Click(form->BitBtn2);
    // With Yes the same start carries no note.
    session.capability = {TCapability::Yes, {}};
    StartDelay("0", "1");
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara process: 0%");
    EXPECT_LE(std::string("Sonvara process: 100% (a password will be asked)").size(), 63u) << "fits the tool tip";
}

TEST_F(MainWindow, WhenTheLastStepsRemainderIsUsedUpTheRequestGoesAtOnce) {
    StartDelay("0", "1");
    Steps(98);
    clock.monotonic += 60'000;  // the 99th step comes after the moment asked for
    Steps(1);
    // That one step finds the time used up and completes the count at 100.
    EXPECT_EQ(form->StepCountValue(), 100);
    EXPECT_EQ(session.requests.size(), 1u) << "not a whole step later";
}

TEST_F(MainWindow, TheCountdownCountsFromThePressNotFromTheAnswerToTheQuestionAskedAtStart) {
    session.whilePreparing = [&] { clock.monotonic += 400; };  // a slow answer from the system
    // The press is read before the start, and so before the 400 ms the check takes.
    const std::int64_t pressed = clock.monotonic;
    StartDelay("0", "1");
    while (session.requests.empty()) {
        ASSERT_LT(form->StepCountValue(), 100);
        clock.monotonic = form->Timer1->NextDueMs();
        form->Timer1->AlarmFromPeer();
    }
    // Measured from the press, the request comes after exactly 60000 ms, not 60400.
    EXPECT_EQ(clock.monotonic, pressed + 60'000);
}

// The bus interface's Mode and Action are read from the window: a click on either group is
// told to whoever watches the countdown, once per change.
TEST_F(MainWindow, AClickOnTheModeOrTheEndingTellsTheCountdownsWatchers) {
    int told = 0;
    // OnChanged counts each change the window reports.
    form->Countdown().OnChanged = [&] { ++told; };
    MouseClick(form->RadioGroup2->Buttons(1));  // Shut down after
    EXPECT_EQ(told, 1);
    EXPECT_EQ(form->Fields().mode, 1);
    MouseClick(form->RadioGroup1->Buttons(2));  // power off
    EXPECT_EQ(told, 2);
    EXPECT_EQ(form->Fields().kind, 2);
    // A click on the button already chosen changes nothing, so it is not reported.
    MouseClick(form->RadioGroup1->Buttons(2));  // no change
    EXPECT_EQ(told, 2);
}
