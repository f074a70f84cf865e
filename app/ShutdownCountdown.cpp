#include "app/ShutdownCountdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <unistd.h>

#include "app/Countdown.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/Clock.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/os/Beep.h"
#include "platform/os/ExitWindows.h"
#include "platform/os/Logind.h"

namespace {
constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kMsNs = 1'000'000;
constexpr int kBlockersTimeoutMs = 5000;
// What "+10 minutes" in the warning adds.
constexpr std::int64_t kSnoozeMinutes = 10;
}

TShutdownCountdown::TShutdownCountdown(TTimer& steps, TCountdownView& view, TComponent* owner)
    : steps_(steps), view_(view), warnings_(owner) {
    warnings_.OnWarning = [this](int minutesLeft) { Warn(minutesLeft); };
    notifier_.OnAction = [this](const std::string& key) { Application->Guard([&] { WarningAction(key); }); };
    systemEvents_.OnResume = [this] { Application->Guard([&] { ReAim(true); }); };
    systemEvents_.OnClockChanged = [this] {
        if (clockTarget_) Application->Guard([&] { ReAim(false); });
    };
}

TShutdownCountdown::~TShutdownCountdown() = default;

std::string TShutdownCountdown::ProgressHint() const {
    std::string notes;
    if (!extendedUntil_.empty()) notes = "until " + extendedUntil_;
    if (passwordAtEnd_) notes += (notes.empty() ? "" : "; ") + std::string("a password will be asked");
    if (!blockers_.empty()) notes += std::string(notes.empty() ? "" : "; ") + "held back by " + blockers_;
    return "Sonvara process: " + std::to_string(progress_) + "%" + (notes.empty() ? "" : " (" + notes + ")");
}

void TShutdownCountdown::SetProgress(int percent) {
    progress_ = std::clamp(percent, 0, 100);
    view_.ShowProgress(progress_);
}

void TShutdownCountdown::Changed() {
    if (OnChanged) OnChanged();
}

std::int64_t TShutdownCountdown::RemainingMs() const {
    if (state_ != TCountdownState::Counting) return 0;
    return std::max<std::int64_t>(0, endDueNs_ - MonotonicNs()) / kMsNs;
}

void TShutdownCountdown::SetDeadline(std::int64_t leftMs) { deadlineEpochMs_ = EpochMs() + leftMs; }

void TShutdownCountdown::Command() {
    double delay = 0.0;
    // The countdown counts from the press, not from after the question asked of the system.
    const std::int64_t pressedNs = MonotonicNs(), pressedBootMs = BootTimeMs();
    SYSTEMTIME now;
    GetLocalTime(&now);
    const TCountdownFields fields = view_.Fields();
    if (!steps_.Enabled() && fields.kind != -1) {
        switch (fields.mode) {
            case 0:
                delay = ClockDelayMinutes(fields.atHours, fields.atMinutes, now.wHour, now.wMinute,
                                          now.wSecond + now.wMilliseconds / 1000.0);
                break;
            case 1:
                delay = DelayMinutes(fields.afterHours, fields.afterMinutes);
                break;
            default:
                break;
        }
    }
    // A delay that is 0, not a number, negative or too long for the timer pauses.
    const auto step = StepMilliseconds(delay);
    if (!step) return Pause();
    // The system is asked without waiting; an answer that comes at once keeps a refused
    // countdown from starting, a later one stops it.
    ++serial_;
    blockers_.clear();
    startRefused_ = false;
    asking_ = true;
    AskEnding(fields.kind);
    asking_ = false;
    if (startRefused_) return;
    extendedUntil_.clear();
    view_.ShowCommand("&Pause", 6);
    view_.ShowHint(ProgressHint());
    steps_.SetInterval(*step);
    stepCount_ = 0;
    lengthMs_ = std::llround(delay * 60000);
    endDueNs_ = pressedNs + std::llround(delay * 60000 * kMsNs);
    clockTarget_ = fields.mode == 0;
    targetLocalDays_ = LocalDays(now) + delay / (24 * 60);
    targetBootMs_ = pressedBootMs + lengthMs_;
    steps_.SetEnabled(true);
    state_ = TCountdownState::Counting;
    SetDeadline((endDueNs_ - MonotonicNs()) / kMsNs);
    notifier_.Close();
    warnings_.Aim(endDueNs_ / kMsNs, lengthMs_);
    systemEvents_.Watch();
    view_.EnableInputs(false);
    view_.HideToTray();
    AskBlockers(fields.kind, [] {});
    Changed();
}

void TShutdownCountdown::AskBlockers(int kind, std::function<void()> then) {
    const std::weak_ptr<char> alive = alive_;
    const int serial = serial_;
    TLogind(kBlockersTimeoutMs).ListInhibitorsAsync([this, alive, serial, kind, then = std::move(then)](
                                                        const TOsResult&, const std::vector<TInhibitor>& locks) {
        if (alive.expired() || serial != serial_) return;
        // A list that could not be had names nobody: the request at the end will tell.
        blockers_ = BlockerList(BlockersOf(kind, locks, static_cast<std::uint32_t>(getpid())));
        if (state_ == TCountdownState::Counting) view_.ShowHint(ProgressHint());
        Application->Guard([&] { then(); });
    });
}

void TShutdownCountdown::Pause() {
    view_.ShowCommand("Re&sume", 4);
    view_.ShowHint("Sonvara paused.");
    steps_.SetEnabled(false);
    state_ = TCountdownState::Paused;
    warnings_.Stop();
    notifier_.Close();
    systemEvents_.Stop();
    view_.EnableInputs(true);
    Changed();
}

void TShutdownCountdown::AskEnding(int kind) {
    passwordAtEnd_ = false;
    if (kind < 0 || kind >= 5) return;  // nothing will be asked
    // This also opens the connection the request will go through, so that at the last step
    // only the request itself goes out.
    const std::weak_ptr<char> alive = alive_;
    const int serial = serial_;
    PrepareExitWindows(kEndingFlags[kind], [this, alive, serial, kind](const TExitCapability& can) {
        if (alive.expired() || serial != serial_) return;
        Application->Guard([&] { EndingAnswered(kind, can); });
    });
}

void TShutdownCountdown::EndingAnswered(int kind, const TExitCapability& can) {
    std::string why;
    switch (can.value) {
        case TCapability::Yes:
            return;
        case TCapability::Challenge:
            passwordAtEnd_ = true;
            if (state_ == TCountdownState::Counting) view_.ShowHint(ProgressHint());
            return;
        case TCapability::No:
            why = "the system does not allow it.";
            break;
        case TCapability::NotApplicable:
            why = "this computer does not offer it.";
            break;
        case TCapability::Unknown:
            // A system that is slow to answer may still carry the request out: count on.
            if (can.error == TOsError::NoAnswer && !asking_) return;
            why = "the system could not be asked.";
            break;
    }
    if (!can.reason.empty()) why += "\n\n" + can.reason;
    if (asking_) {
        startRefused_ = true;
    } else {
        if (state_ != TCountdownState::Counting) return;
        Reset();
        view_.BringBack();
    }
    view_.Tell("Sonvara cannot " + std::string(EndingName(kind)) + ": " + why +
                   (asking_ ? "\n\nThe countdown was not started." : "\n\nThe countdown was stopped."),
               MB_OK | MB_ICONWARNING);
}

void TShutdownCountdown::Step() {
    stepCount_ = stepCount_ + 1;
    if (stepCount_ == 100) return LastStep();
    SetProgress(progress_ + 1);
    view_.ShowHint(ProgressHint());
    if (stepCount_ == 99) {
        // The whole-millisecond steps may already have used up the time: the last step is now.
        if (endDueNs_ <= MonotonicNs()) return Step();
        // Otherwise it falls on the moment asked, to the nanosecond of the clock.
        steps_.AimNextAt(endDueNs_);
    }
    Changed();
}

void TShutdownCountdown::LastStep() {
    // The request goes out on the moment; the gauge, the beep and the tool tip follow it, in
    // that order, and an answer that comes at once waits for them.
    const int kind = view_.Fields().kind;
    const bool asks = kind >= 0 && kind < 5;
    showingEnd_ = true;
    if (asks) RequestEnding(kind);
    SetProgress(progress_ + 1);
    view_.ShowHint(ProgressHint());
    MessageBeep(0xFFFFFFFF);
    if (asks) view_.ShowHint("Sonvara: waiting for the system to answer.");
    // Only after the request has gone out: the watchers' farewells to the bus come after it.
    warnings_.Stop();
    notifier_.Close();
    systemEvents_.Stop();
    Changed();
    showingEnd_ = false;
    if (!asks) view_.Finish();
    if (auto answered = std::exchange(answeredAtOnce_, nullptr)) answered();
}

void TShutdownCountdown::RequestEnding(int kind) {
    // The answer may take as long as someone needs to type a password; the window, the tray
    // icon and its menu stay live meanwhile.
    const std::weak_ptr<char> alive = alive_;
    const int serial = serial_;
    state_ = TCountdownState::Requesting;
    ExitWindowsExAsync(kEndingFlags[kind], 0, [this, alive, serial, kind](const TExitResult& result) {
        if (alive.expired()) return;
        const auto answered = [this, serial, kind, result] {
            Application->Guard([&] {
                if (result.ok)
                    view_.Finish();
                else
                    ReportFailedEnding(kind, result.reason, serial == serial_);
            });
        };
        if (showingEnd_) answeredAtOnce_ = answered;
        else answered();
    });
}

void TShutdownCountdown::ReportFailedEnding(int kind, const std::string& reason, bool stillCurrent) {
    // The system did not take the request: stay, stopped and in view, and say why. A
    // countdown started again while the answer was awaited goes on.
    if (stillCurrent) {
        steps_.SetEnabled(false);
        stepCount_ = 0;
        state_ = TCountdownState::Idle;
        view_.ShowCommand("&Start", 4);
        SetProgress(0);
        view_.EnableInputs(true);
        view_.ShowHint("Sonvara stopped: the request failed.");
        Changed();
    }
    view_.BringBack();
    view_.Tell("Sonvara could not " + std::string(EndingName(kind)) + ".\n\n" +
                   (blockers_.empty() ? "" : "Held back by " + blockers_ + ".\n\n") + reason,
               MB_OK | MB_ICONERROR);
}

void TShutdownCountdown::Warn(int minutesLeft) {
    // Who holds the ending back is asked now, and named in the warning.
    AskBlockers(view_.Fields().kind, [this, minutesLeft] { WarnNow(minutesLeft); });
}

void TShutdownCountdown::WarnNow(int minutesLeft) {
    if (state_ != TCountdownState::Counting) return;
    const int kind = view_.Fields().kind;
    const std::string left = std::to_string(minutesLeft) + (minutesLeft == 1 ? " minute" : " minutes");
    const std::string summary = "Sonvara: " + left + " left";
    const std::string then = "Then it will " + std::string(EndingName(kind)) + "." +
                             (blockers_.empty() ? "" : "\nHeld back now by " + blockers_ + ".");
    const std::string byMenu = "Right-click the Sonvara icon to pause.";
    const auto balloon = [this, summary, then, byMenu] { view_.Balloon(summary, then + "\n" + byMenu); };
    notifier_.OnFailed = balloon;
    if (!notifier_.Show(summary, then, {{"pause", "Pause"}, {"extend", "+10 minutes"}, {"now", EndingNowLabel(kind)}, {"default", "Show"}},
                        byMenu))
        balloon();
}

void TShutdownCountdown::WarningAction(const std::string& key) {
    if (state_ != TCountdownState::Counting) return;  // no longer counting
    if (key == "pause")
        Command();  // the same as Pause in the menu
    else if (key == "extend")
        Extend(kSnoozeMinutes);
    else if (key == "now")
        FinishNow();
    else if (key == "default")
        view_.BringBack();
}

void TShutdownCountdown::FinishNow() {
    // The last step, taken at once.
    stepCount_ = 99;
    SetProgress(99);
    Step();
}

std::int64_t TShutdownCountdown::LeftOfTarget() const {
    if (!clockTarget_) return targetBootMs_ - BootTimeMs();
    SYSTEMTIME now;
    GetLocalTime(&now);
    return std::llround((targetLocalDays_ - LocalDays(now)) * 24 * 3600 * 1000);
}

void TShutdownCountdown::ReAim(bool afterSleep) {
    if (state_ != TCountdownState::Counting) return;  // not counting, or already asking
    const std::int64_t left = LeftOfTarget();
    if (left <= 0) return MomentPassed(afterSleep);
    AimRemaining(left * kMsNs);
    Changed();
}

void TShutdownCountdown::AimRemaining(std::int64_t leftNs) {
    // The steps run on a clock that stopped while the machine slept: the ones left share
    // what is left of the real time, and the gauge goes on from where it is.
    const std::int64_t stepsLeft = 100 - static_cast<std::int64_t>(stepCount_);
    const std::int64_t step = std::clamp<std::int64_t>(leftNs / kMsNs / stepsLeft, 1, 0xFFFFFFFFLL);
    endDueNs_ = MonotonicNs() + leftNs;
    SetDeadline(leftNs / kMsNs);
    steps_.SetEnabled(false);
    steps_.SetInterval(static_cast<std::uint32_t>(step));
    steps_.SetEnabled(true);
    warnings_.Aim(endDueNs_ / kMsNs, lengthMs_);
}

void TShutdownCountdown::MomentPassed(bool afterSleep) {
    const int kind = view_.Fields().kind;
    Command();  // the timer runs, so this pauses
    view_.BringBack();
    view_.Tell(std::string(afterSleep ? "The time set passed while the computer was asleep"
                                      : "The time set passed when the system clock was changed") +
                   ", so Sonvara did not " + EndingName(kind) +
                   ".\n\nThe countdown is paused: Resume counts again, Reset stops it.",
               MB_OK | MB_ICONINFORMATION);
}

bool TShutdownCountdown::Extend(std::int64_t minutes) {
    if (state_ != TCountdownState::Counting || minutes <= 0) return false;
    const std::int64_t more = minutes * kMinuteMs;
    targetLocalDays_ += static_cast<double>(minutes) / (24 * 60);
    targetBootMs_ += more;
    lengthMs_ += more;
    const std::int64_t leftNs = std::max<std::int64_t>(0, endDueNs_ - MonotonicNs()) + more * kMsNs;
    const std::int64_t left = leftNs / kMsNs;
    notifier_.Close();  // it spoke of the old moment
    AimRemaining(leftNs);
    SYSTEMTIME now;
    GetLocalTime(&now);
    // To the nearest minute.
    const std::int64_t until = (now.wHour * 60 + now.wMinute) * kMinuteMs + now.wSecond * 1000 + left + kMinuteMs / 2;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(until / 3'600'000 % 24),
                  static_cast<int>(until / kMinuteMs % 60));
    extendedUntil_ = text;
    view_.ShowHint(ProgressHint());
    Changed();
    return true;
}

void TShutdownCountdown::Reset() {
    view_.ShowCommand("&Start", 4);
    stepCount_ = 0;
    steps_.SetEnabled(false);
    state_ = TCountdownState::Idle;
    warnings_.Stop();
    notifier_.Close();
    systemEvents_.Stop();
    SetProgress(0);
    view_.EnableInputs(true);
    view_.Redraw();
    Changed();
}
