#include "app/ShutdownCountdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/Countdown.h"
#include "app/EndingBlockers.h"
#include "app/ProgramText.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/InputMoment.h"
#include "platform/core/rtl/Clock.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/os/Beep.h"
#include "platform/os/ExitWindows.h"

namespace {
constexpr std::int64_t kMinuteMs = 60'000;
constexpr int kBlockersTimeoutMs = 5000;
constexpr std::size_t kToolTipChars = 63;
// What "+10 minutes" in the warning adds.
constexpr std::int64_t kSnoozeMinutes = 10;
// The longest the window waits for the system's answer before it shows the end: about a
// frame, so nobody sees the wait.
constexpr std::uint32_t kEndWaitMs = 20;
}

TShutdownCountdown::TShutdownCountdown(TTimer& steps, TCountdownView& view, TComponent* owner)
    : steps_(steps), view_(view), warnings_(owner), endWait_(new TTimer(owner)) {
    endWait_->SetEnabled(false);
    endWait_->SetInterval(kEndWaitMs);
    endWait_->OnTimer = TNotifyEvent([this](TObject*) { ShowPendingEnd(); });
    warnings_.OnWarning = [this](int minutesLeft) { Warn(minutesLeft); };
    notifier_.OnAction = [this](const std::string& key) { Application->Guard([&] { WarningAction(key); }); };
    systemEvents_.OnResume = [this] { Application->Guard([&] { ReAim(true); }); };
    systemEvents_.OnClockChanged = [this] {
        if (clockTarget_) Application->Guard([&] { ReAim(false); });
    };
}

TShutdownCountdown::~TShutdownCountdown() = default;

std::string TShutdownCountdown::ProgressHint() const {
    const auto notesWith = [this](const std::string& schedule, const std::string& heldBack) {
        std::vector<std::string> notes;
        // TRANSLATORS: the tool tip's notes; %1 is the time of day the countdown ends at (18:30).
        if (!extendedUntil_.empty()) notes.push_back(FormatText(Tr("until %1"), {extendedUntil_}));
        if (passwordAtEnd_) notes.push_back(Tr("a password will be asked"));
        for (const std::string* note : {&schedule, &heldBack})
            if (!note->empty()) notes.push_back(*note);
        return notes;
    };
    // TRANSLATORS: the tray icon's tool tip while counting; %1 is the gauge's per cent.
    const std::string head = FormatText(Tr("Sonvara process: %1%"), {std::to_string(progress_)});
    // The notification area shows 63 characters: the system's schedule and who holds the
    // ending back are said shorter as the room asks (the notifications name them in full),
    // down to a bare "held back".
    std::vector<std::string> schedules{""}, heldBack{""};
    if (!systemSchedule_.note.empty()) {
        // TRANSLATORS: the tool tip's terse note of the system's own schedule; %1 is "power
        // off at 22:00" or the like.
        schedules = {systemSchedule_.note, FormatText(Tr("system: %1"), {systemSchedule_.terse})};
    }
    if (!blockers_.empty()) {
        heldBack.clear();
        for (const std::string& form : BlockerListForms(blockers_)) {
            // TRANSLATORS: %1 names the programs that hold the ending back ("Backup: copying
            // files", "Backup, Updates", "Backup and 2 more").
            heldBack.push_back(FormatText(Tr("held back by %1"), {form}));
        }
        // TRANSLATORS: the tool tip's note when not even one program's name fits.
        heldBack.push_back(Tr("held back"));
    }
    // The shortest notes are the last tried; when even they do not fit, they are cut.
    std::vector<std::string> notes;
    for (const std::string& schedule : schedules)
        for (const std::string& held : heldBack) {
            notes = notesWith(schedule, held);
            if (std::string text = NotedHint(head, notes); TextChars(text) <= kToolTipChars) return text;
        }
    return FittedNotedHint(head, notes, kToolTipChars);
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
    ShowPendingEnd();
    double delay = 0.0;
    const std::int64_t nowNs = MonotonicNs(), nowBootMs = BootTimeMs();
    SYSTEMTIME now;
    std::int32_t nsPastMs = 0;  // a clock time is aimed at to the clock's nanosecond
    GetLocalTime(&now, &nsPastMs);
    const TCountdownFields fields = view_.Fields();
    // The countdown counts from the press, not from after the question asked of the system:
    // a delay from the moment the window system stamped on the press, not from when the
    // program got to it; a clock time is read now and ends where it says.
    const std::int64_t sincePressNs = fields.mode == 1
                                          ? std::max<std::int64_t>(0, nowNs - InputMomentNs().value_or(nowNs))
                                          : 0;
    const std::int64_t pressedNs = nowNs - sincePressNs, pressedBootMs = nowBootMs - sincePressNs / kMsNs;
    if (!steps_.Enabled() && fields.kind != -1) {
        switch (fields.mode) {
            case 0:
                delay = ClockDelayMinutes(fields.atHours, fields.atMinutes, now.wHour, now.wMinute,
                                          now.wSecond + now.wMilliseconds / 1e3 + nsPastMs / 1e9);
                break;
            case 1: delay = DelayMinutes(fields.afterHours, fields.afterMinutes); break;
            default: break;
        }
    }
    // A delay that is 0, not a number, negative or too long for the timer pauses.
    const auto step = StepMilliseconds(delay);
    if (!step) return Pause();
    // The system is asked without waiting; an answer that comes at once keeps a refused
    // countdown from starting, a later one stops it.
    ++serial_;
    blockers_.clear();
    systemSchedule_ = {};
    startRefused_ = false;
    asking_ = true;
    AskEnding(fields.kind);
    asking_ = false;
    if (startRefused_) return;
    extendedUntil_.clear();
    view_.ShowCommand(Tr("&Pause"), 6);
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
    AskBlockers(fields.kind, [this, kind = fields.kind] { NoticeBlockers(kind); });
    AskSystemSchedule();
    Changed();
}

void TShutdownCountdown::AskBlockers(int kind, std::function<void()> then) {
    const std::weak_ptr<char> alive = alive_;
    const int serial = serial_;
    AskEndingBlockers(kind, kBlockersTimeoutMs,
                      [this, alive, serial, then = std::move(then)](const std::vector<std::string>& found) {
                          if (alive.expired() || serial != serial_) return;
                          blockers_ = found;
                          if (state_ == TCountdownState::Counting) view_.ShowHint(ProgressHint());
                          Application->Guard([&] { then(); });
                      });
}

void TShutdownCountdown::NoticeBlockers(int kind) {
    if (state_ != TCountdownState::Counting || blockers_.empty()) return;
    // The countdown goes on: the lock may be gone by the end.
    ShowNotice(
        // TRANSLATORS: the notification's title at Start when other programs hold the ending back.
        Tr("Sonvara: held back now"),
        FormatText(Tr("Held back now by %1."), {BlockerList(blockers_)}) + "\n" + Tr(EndingTexts(kind).mayRefuse),
        {{"default", Tr("Show")}}, "");
}

void TShutdownCountdown::ShowNotice(const std::string& summary, const std::string& body,
                                    const std::vector<TNotificationAction>& actions, const std::string& byMenu) {
    // A notification, else a balloon at the tray icon.
    const std::string inBalloon = byMenu.empty() ? body : body + "\n" + byMenu;
    const auto balloon = [this, summary, inBalloon] { view_.Balloon(summary, inBalloon); };
    notifier_.OnFailed = balloon;
    if (!notifier_.Show(summary, body, actions, byMenu)) balloon();
}

void TShutdownCountdown::AskBlockersAtRequest(int kind) {
    const std::weak_ptr<char> alive = alive_;
    askingAtRequest_ = true;
    AskEndingBlockers(kind, kBlockersTimeoutMs, [this, alive](const std::vector<std::string>& found) {
        if (alive.expired()) return;
        blockersAtRequest_ = BlockerList(found);
        askingAtRequest_ = false;
        if (auto refusal = std::exchange(refusalAfterAsk_, nullptr)) Application->Guard(refusal);
    });
}

void TShutdownCountdown::AskSystemSchedule() {
    const std::weak_ptr<char> alive = alive_;
    const int serial = serial_;
    TLogind(kBlockersTimeoutMs)
        .ScheduledShutdownAsync([this, alive, serial](const TOsResult&, const TScheduledShutdown& schedule) {
            if (alive.expired() || serial != serial_) return;
            Application->Guard([&] { SystemScheduleAnswered(serial, schedule); });
        });
}

void TShutdownCountdown::SystemScheduleAnswered(int serial, const TScheduledShutdown& schedule) {
    if (state_ != TCountdownState::Counting) return;
    systemSchedule_ = SystemScheduleTexts(schedule.kind, schedule.usec, EpochMs());
    if (systemSchedule_.question.empty()) return;
    view_.ShowHint(ProgressHint());
    if (schedule.kind == acceptedSchedule_.kind && schedule.usec == acceptedSchedule_.usec) return;
    // The countdown counts while the question is open.
    const int answer = view_.Tell(
        systemSchedule_.question + "\n\n" +
            Tr("Go on with this countdown as well? Sonvara does not cancel the system's schedule."),
        MB_YESNO | MB_ICONQUESTION);
    if (serial != serial_ || state_ != TCountdownState::Counting) return;  // stopped or started anew meanwhile
    if (answer == IDYES) {
        acceptedSchedule_ = schedule;
        return;
    }
    Reset();
    view_.BringBack();
}

void TShutdownCountdown::Pause() {
    view_.ShowCommand(Tr("Re&sume"), 4);
    view_.ShowHint(Tr("Sonvara paused."));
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
        case TCapability::Yes: return;
        case TCapability::Challenge:
            passwordAtEnd_ = true;
            if (state_ == TCountdownState::Counting) view_.ShowHint(ProgressHint());
            return;
        case TCapability::No: why = Tr("the system does not allow it."); break;
        case TCapability::NotApplicable: why = Tr("this computer does not offer it."); break;
        case TCapability::Unknown:
            // A system that is slow to answer may still carry the request out: count on.
            if (can.error == TOsError::NoAnswer && !asking_) return;
            why = Tr("the system could not be asked.");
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
    view_.Tell(FormatText(Tr(EndingTexts(kind).cannot), {why}) + "\n\n" +
                   (asking_ ? Tr("The countdown was not started.") : Tr("The countdown was stopped.")),
               MB_OK | MB_ICONWARNING);
}

void TShutdownCountdown::Step() {
    ShowPendingEnd();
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
    // that order, before its answer is handled.
    const int kind = view_.Fields().kind;
    if (kind < 0 || kind >= 5) {
        ShowEnd(false);
        return view_.Finish();
    }
    endPending_ = true;
    endPendingKind_ = kind;
    RequestEnding(kind);
    if (endPending_) endWait_->SetEnabled(true);
}

void TShutdownCountdown::ShowEnd(bool asked) {
    endPending_ = false;
    endWait_->SetEnabled(false);
    if (asked) AskBlockersAtRequest(endPendingKind_);  // named in a refusal
    SetProgress(progress_ + 1);
    view_.ShowHint(ProgressHint());
    MessageBeep(0xFFFFFFFF);
    if (asked) view_.ShowHint(Tr("Sonvara: waiting for the system to answer."));
    warnings_.Stop();
    notifier_.Close();
    systemEvents_.Stop();
    Changed();
}

void TShutdownCountdown::ShowPendingEnd() {
    if (endPending_) ShowEnd(true);
}

void TShutdownCountdown::RequestEnding(int kind) {
    // The answer may take as long as someone needs to type a password; the window, the tray
    // icon and its menu stay live meanwhile.
    const std::weak_ptr<char> alive = alive_;
    const int serial = serial_;
    state_ = TCountdownState::Requesting;
    ExitWindowsExAsync(kEndingFlags[kind], 0, [this, alive, serial, kind](const TExitResult& result) {
        if (alive.expired()) return;
        Application->Guard([&] {
            ShowPendingEnd();
            if (result.ok)
                view_.Finish();
            else
                ReportFailedEnding(kind, result.reason, serial == serial_);
        });
    });
}

void TShutdownCountdown::ReportFailedEnding(int kind, const std::string& reason, bool stillCurrent) {
    // The system did not take the request: stay, stopped and in view, and say why. A
    // countdown started again while the answer was awaited goes on.
    if (stillCurrent) {
        steps_.SetEnabled(false);
        stepCount_ = 0;
        state_ = TCountdownState::Idle;
        view_.ShowCommand(Tr("&Start"), 4);
        SetProgress(0);
        view_.EnableInputs(true);
        view_.ShowHint(Tr("Sonvara stopped: the request failed."));
        Changed();
    }
    view_.BringBack();
    const auto tell = [this, kind, reason] {
        view_.Tell(
            Tr(EndingTexts(kind).couldNot) + "\n\n" +
                (blockersAtRequest_.empty() ? "" : FormatText(Tr("Held back by %1."), {blockersAtRequest_}) + "\n\n") +
                reason,
            MB_OK | MB_ICONERROR);
    };
    // Who held it back is being asked as the request went out: named once known.
    if (askingAtRequest_)
        refusalAfterAsk_ = tell;
    else
        tell();
}

void TShutdownCountdown::Warn(int minutesLeft) {
    // Who holds the ending back is asked now, and named in the warning.
    AskBlockers(view_.Fields().kind, [this, minutesLeft] { WarnNow(minutesLeft); });
}

void TShutdownCountdown::WarnNow(int minutesLeft) {
    if (state_ != TCountdownState::Counting) return;
    const int kind = view_.Fields().kind;
    const std::string summary = FormatText(TrN("Sonvara: %1 minute left", "Sonvara: %1 minutes left",
                                               static_cast<unsigned long>(std::max(minutesLeft, 0))),
                                           {std::to_string(minutesLeft)});
    const std::string then = Tr(EndingTexts(kind).thenWill) +
                             (blockers_.empty()
                                  ? ""
                                  : "\n" + FormatText(Tr("Held back now by %1."), {BlockerList(blockers_)}));
    ShowNotice(summary, then,
               {{"pause", Tr("Pause")},
                {"extend", Tr("+10 minutes")},
                {"now", Tr(EndingNowLabel(kind))},
                {"default", Tr("Show")}},
               Tr("Right-click the Sonvara icon to pause."));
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
    // TRANSLATORS: each is the first half of "%1, so Sonvara did not ..." sentences.
    const std::string when = afterSleep ? Tr("The time set passed while the computer was asleep")
                                        : Tr("The time set passed when the system clock was changed");
    view_.Tell(FormatText(Tr(EndingTexts(kind).didNot), {when}) + "\n\n" +
                   Tr("The countdown is paused: Resume counts again, Reset stops it."),
               MB_OK | MB_ICONINFORMATION);
}

bool TShutdownCountdown::Extend(std::int64_t minutes) {
    ShowPendingEnd();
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
    ShowPendingEnd();
    view_.ShowCommand(Tr("&Start"), 4);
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
