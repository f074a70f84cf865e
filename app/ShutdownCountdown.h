#pragma once
// The countdown: a clock time or a delay cut into one hundred timed steps, and at the last
// one the chosen ending asked of the system. It keeps the moment asked for as real time
// (aimed again after a sleep or a change of the clock), warns before the end, can be moved
// later, and shows itself through a view. The window's handlers, the command line and the
// bus interface all drive this one object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Countdown.h"
#include "app/CountdownView.h"
#include "app/EndingWarnings.h"
#include "platform/os/DesktopNotifier.h"
#include "platform/os/Logind.h"
#include "platform/os/SystemEvents.h"

class TComponent;
class TTimer;

enum class TCountdownState { Idle, Counting, Paused, Requesting };

class TShutdownCountdown {
public:
    // steps: the timer whose alarms call Step; owner frees the warnings' timer.
    TShutdownCountdown(TTimer& steps, TCountdownView& view, TComponent* owner);
    ~TShutdownCountdown();
    TShutdownCountdown(const TShutdownCountdown&) = delete;
    TShutdownCountdown& operator=(const TShutdownCountdown&) = delete;

    // Start, Pause or Resume, as the command's caption reads.
    void Command();
    // One timed step.
    void Step();
    void Reset();
    // Moves the moment asked for by minutes; the gauge goes on from where it is towards the
    // new moment, and the warnings are armed again. Only while counting.
    bool Extend(std::int64_t minutes);

    TCountdownState State() const { return state_; }
    double StepCount() const { return stepCount_; }
    int Progress() const { return progress_; }
    // The moment asked for in milliseconds since the epoch, 0 when none counts.
    std::int64_t DeadlineEpochMs() const { return state_ == TCountdownState::Counting ? deadlineEpochMs_ : 0; }
    // What is left of it, 0 when none counts.
    std::int64_t RemainingMs() const;
    TTimer* WarningTimer() const { return warnings_.Timer(); }
    // Shows the end when the system's answer is slow; enabled while it waits.
    TTimer* EndWaitTimer() const { return endWait_; }
    const TSystemEvents& SystemEvents() const { return systemEvents_; }

    // After every change of what the properties above read.
    std::function<void()> OnChanged;
    // The window's way of giving the moment or its ending changed, which OnChanged's watchers
    // (the bus interface's properties) read from the view.
    void SettingsChanged() { Changed(); }

private:
    void Pause();
    std::string ProgressHint() const;
    // Asks the system whether it would carry the ending out, and says so when it would not:
    // an answer during the start keeps the countdown from starting, a later one stops it.
    void AskEnding(int kind);
    void EndingAnswered(int kind, const struct TExitCapability& can);
    // The hundredth step: the request, then the window.
    void LastStep();
    // The gauge at its end, the beep, the tool tip and the watchers' farewells: once the
    // system has answered the request, or kEndWaitMs after it at most, so that on a small
    // machine the drawing and the other bus traffic do not hold the request up. Whatever
    // comes to the countdown meanwhile finds the end shown first.
    void ShowEnd(bool asked);
    void ShowPendingEnd();
    void RequestEnding(int kind);
    void ReportFailedEnding(int kind, const std::string& reason, bool stillCurrent);
    // The warning before the request: a desktop notification with Pause, "+10 minutes"
    // (Extend) and "now" buttons, else a balloon at the tray icon, else nothing.
    void Warn(int minutesLeft);
    void WarnNow(int minutesLeft);
    // Asks who holds the ending back now (without waiting), then runs then.
    void AskBlockers(int kind, std::function<void()> then);
    // At Start: a notification naming who holds the ending back, when anybody does.
    void NoticeBlockers(int kind);
    void ShowNotice(const std::string& summary, const std::string& body,
                    const std::vector<TNotificationAction>& actions, const std::string& byMenu);
    // Asked once more as the request goes out, without holding it up; a refusal waits for
    // this answer to name who held the ending back.
    void AskBlockersAtRequest(int kind);
    // Asks logind whether the system has a shutdown of its own scheduled; when it has, says
    // so and lets the user stop this countdown.
    void AskSystemSchedule();
    void SystemScheduleAnswered(int serial, const TScheduledShutdown& schedule);
    void WarningAction(const std::string& key);
    void FinishNow();
    // Aims the remaining steps at the moment asked for again, after a sleep or a change of
    // the clock; when that moment has passed, pauses and says so instead of asking anything.
    void ReAim(bool afterSleep);
    void AimRemaining(std::int64_t leftNs);
    void MomentPassed(bool afterSleep);
    std::int64_t LeftOfTarget() const;
    void SetDeadline(std::int64_t leftMs);
    void SetProgress(int percent);
    void Changed();

    TTimer& steps_;
    TCountdownView& view_;
    TCountdownState state_ = TCountdownState::Idle;
    double stepCount_ = 0.0;
    int progress_ = 0;
    TEndingWarnings warnings_;
    TDesktopNotifier notifier_{"Sonvara"};
    TSystemEvents systemEvents_;
    // The moment asked for, as real time: in clock mode the wall-clock time typed (local,
    // in days), in delay mode the span from Start on the clock that counts the time asleep.
    bool clockTarget_ = false;
    double targetLocalDays_ = 0;
    std::int64_t targetBootMs_ = 0;
    std::int64_t lengthMs_ = 0;
    std::int64_t deadlineEpochMs_ = 0;
    // After Extend, the tool tip says until when: "22:10".
    std::string extendedUntil_;
    // The other programs' locks that hold the ending back, as last asked: "Backup: copying files".
    std::vector<std::string> blockers_;
    // Who held the ending back as the request went out; while that question awaits its
    // answer, the refusal waits for it.
    std::string blockersAtRequest_;
    bool askingAtRequest_ = false;
    std::function<void()> refusalAfterAsk_;
    // The system's own shutdown while this countdown runs ("power off at 22:00"), and the one
    // the user chose to go on beside, so that Resume does not ask again.
    TSystemScheduleTexts systemSchedule_;
    TScheduledShutdown acceptedSchedule_;
    // The system will ask for a password when the request comes.
    bool passwordAtEnd_ = false;
    // While the start asks the system, and whether the answer, come at once, refused.
    bool asking_ = false;
    bool startRefused_ = false;
    // Counts the starts, so an answer to an earlier countdown's request is known as such.
    int serial_ = 0;
    // Answers that arrive after the countdown is gone find this expired.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    // When the hundredth step is due (monotonic ns): the steps are whole milliseconds, so the
    // last one takes up what their truncation left, and the request falls on the moment asked.
    std::int64_t endDueNs_ = 0;
    // Between the request and ShowEnd.
    bool endPending_ = false;
    int endPendingKind_ = -1;
    TTimer* endWait_ = nullptr;  // owned by the owner
};
