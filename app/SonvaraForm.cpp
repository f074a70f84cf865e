#include "app/SonvaraForm.h"

#include <algorithm>
#include <cmath>

#include "app/About_Form.h"
#include "app/Countdown.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/Resources.h"
#include "platform/os/Beep.h"
#include "platform/core/rtl/Clock.h"
#include "platform/os/ExitWindows.h"

TSonvaraMainForm* SonvaraMainForm = nullptr;

const TClassInfo& TSonvaraMainForm::StaticClass() {
    using F = TSonvaraMainForm;
    static const TClassInfo info = MakeClassInfo<F>("TSonvaraMainForm", TForm::StaticClass(), [](TClassBuilder<F>& c) {
        c.Field("Panel1", &F::Panel1).Field("Timer1", &F::Timer1).Field("PopupMenu1", &F::PopupMenu1)
            .Field("ShowSonvara1", &F::ShowSonvara1).Field("HideSonvara1", &F::HideSonvara1).Field("N1", &F::N1)
            .Field("Resetprocess1", &F::Resetprocess1).Field("MenuItemStart", &F::MenuItemStart)
            .Field("N2", &F::N2).Field("Close1", &F::Close1).Field("Panel2", &F::Panel2).Field("Panel3", &F::Panel3)
            .Field("RadioGroup1", &F::RadioGroup1).Field("Panel4", &F::Panel4).Field("Panel5", &F::Panel5)
            .Field("RadioGroup2", &F::RadioGroup2).Field("StaticText2", &F::StaticText2)
            .Field("StaticText4", &F::StaticText4).Field("StaticText3", &F::StaticText3)
            .Field("StaticText1", &F::StaticText1).Field("Edit1", &F::Edit1).Field("Edit2", &F::Edit2)
            .Field("Edit3", &F::Edit3).Field("Edit4", &F::Edit4).Field("StaticText5", &F::StaticText5)
            .Field("StaticText6", &F::StaticText6).Field("Panel6", &F::Panel6).Field("Panel7", &F::Panel7)
            .Field("CGauge1", &F::CGauge1).Field("StaticText7", &F::StaticText7).Field("OkBtn", &F::OkBtn)
            .Field("BitBtn2", &F::BitBtn2).Field("N3", &F::N3).Field("About1", &F::About1)
            .Field("TrayIcon1", &F::TrayIcon1).Field("ImageList1", &F::ImageList1)
            .Method("OkBtnClick", &F::OkBtnClick).Method("Timer1Timer", &F::Timer1Timer)
            .Method("BitBtn1Click", &F::BitBtn1Click).Method("About1Click", &F::About1Click)
            .Method("HideSonvara1Click", &F::HideSonvara1Click).Method("ShowSonvara1Click", &F::ShowSonvara1Click)
            .Method("Close1Click", &F::Close1Click).Method("FormClose", &F::FormClose);
    });
    return info;
}

TSonvaraMainForm::TSonvaraMainForm(TComponent* owner) : TForm(owner) {
    ReadFormResource(this, "TSonvaraMainForm");
    Warnings.OnWarning = [this](int minutesLeft) { Warn(minutesLeft); };
    Notifier.OnAction = [this](const std::string& key) { Application->Guard([&] { WarningAction(key); }); };
    SystemEvents.OnResume = [this] { Application->Guard([&] { ReAim(true); }); };
    SystemEvents.OnClockChanged = [this] {
        if (ClockTarget) Application->Guard([&] { ReAim(false); });
    };
}

std::string TSonvaraMainForm::ProgressHint() const {
    return "Sonvara process: " + std::to_string(CGauge1->Progress()) + "%" +
           (PasswordAtEnd ? " (a password will be asked)" : "");
}

void TSonvaraMainForm::SetCommandCaption(const std::string& caption, int imageIndex) {
    OkBtn->SetButtonCaption(caption);
    MenuItemStart->SetCaption(caption);
    MenuItemStart->SetImageIndex(imageIndex);
}

void TSonvaraMainForm::SetInputsEnabled(bool enabled) {
    for (TControl* c : std::initializer_list<TControl*>{RadioGroup1, RadioGroup2, Edit1, Edit2, Edit3, Edit4, StaticText1,
                                                        StaticText2, StaticText3, StaticText4})
        c->SetEnabled(enabled);
}

void TSonvaraMainForm::OkBtnClick(TObject*) {
    double delay = 0.0;
    // The countdown counts from the press, not from after the question asked of the system.
    const std::int64_t pressedMs = MonotonicMs(), pressedBootMs = BootTimeMs();
    SYSTEMTIME now;
    GetLocalTime(&now);
    if (!Timer1->Enabled() && RadioGroup1->ItemIndex() != -1) {
        switch (RadioGroup2->ItemIndex()) {
            case 0:
                delay = ClockDelayMinutes(Edit1->GetText(), Edit2->GetText(), now.wHour, now.wMinute,
                                          now.wSecond + now.wMilliseconds / 1000.0);
                break;
            case 1:
                delay = DelayMinutes(Edit3->GetText(), Edit4->GetText());
                break;
            default:
                break;
        }
    }
    // A delay that is 0, not a number, negative or too long for the timer pauses.
    const auto step = StepMilliseconds(delay);
    if (step) {
        if (!EndingPossible(RadioGroup1->ItemIndex())) return;
        ++CountdownSerial;
        SetCommandCaption("&Pause", 6);
        TrayIcon1->SetHint(ProgressHint());
        Timer1->SetInterval(*step);
        StepCount = 0;
        LengthMs = std::llround(delay * 60000);
        EndDueMs = pressedMs + LengthMs;
        ClockTarget = RadioGroup2->ItemIndex() == 0;
        TargetLocalDays = LocalDays(now) + delay / (24 * 60);
        TargetBootMs = pressedBootMs + LengthMs;
        Timer1->SetEnabled(true);
        Notifier.Close();
        Warnings.Aim(EndDueMs, LengthMs);
        SystemEvents.Watch();
        SetInputsEnabled(false);
        HideSonvara1Click(this);
    } else {
        SetCommandCaption("Re&sume", 4);
        TrayIcon1->SetHint("Sonvara paused.");
        Timer1->SetEnabled(false);
        Warnings.Stop();
        Notifier.Close();
        SystemEvents.Stop();
        SetInputsEnabled(true);
    }
}

bool TSonvaraMainForm::EndingPossible(int kind) {
    if (kind < 0 || kind >= 5) return true;  // nothing will be asked
    // This also opens the connection the request will go through, so that at the last step
    // only the request itself goes out.
    const TExitCapability can = PrepareExitWindows(kEndingFlags[kind]);
    PasswordAtEnd = can.value == TCapability::Challenge;
    std::string why;
    switch (can.value) {
        case TCapability::Yes:
        case TCapability::Challenge:
            return true;
        case TCapability::No:
            why = "the system does not allow it.";
            break;
        case TCapability::NotApplicable:
            why = "this computer does not offer it.";
            break;
        case TCapability::Unknown:
            why = "the system could not be asked.";
            break;
    }
    if (!can.reason.empty()) why += "\n\n" + can.reason;
    Application->MessageBox("Sonvara cannot " + std::string(EndingName(kind)) + ": " + why +
                                "\n\nThe countdown was not started.",
                            Application->Title(), MB_OK | MB_ICONWARNING);
    return false;
}

void TSonvaraMainForm::Timer1Timer(TObject* Sender) {
    StepCount = StepCount + 1;
    CGauge1->SetProgress(CGauge1->Progress() + 1);
    TrayIcon1->SetHint(ProgressHint());
    if (StepCount == 99) {
        const std::int64_t rest = EndDueMs - MonotonicMs();
        // The whole-millisecond steps may already have used up the time: the last step is now.
        if (rest <= 0) return Timer1Timer(Sender);
        if (rest <= 0xFFFFFFFFLL) Timer1->SetInterval(static_cast<std::uint32_t>(rest));
    }
    if (StepCount != 100) return;
    MessageBeep(0xFFFFFFFF);
    const int kind = RadioGroup1->ItemIndex();
    if (kind >= 0 && kind < 5)
        RequestEnding(kind);
    // Only after the request has gone out: the watchers' farewells to the bus come after it.
    Warnings.Stop();
    Notifier.Close();
    SystemEvents.Stop();
    if (kind < 0 || kind >= 5) Close();
}

void TSonvaraMainForm::RequestEnding(int kind) {
    // The answer may take as long as someone needs to type a password; the window, the tray
    // icon and its menu stay live meanwhile.
    const std::weak_ptr<char> alive = Alive;
    const int serial = CountdownSerial;
    ExitWindowsExAsync(kEndingFlags[kind], 0, [this, alive, serial, kind](const TExitResult& result) {
        if (alive.expired()) return;
        Application->Guard([&] {
            if (result.ok)
                Close();
            else
                ReportFailedEnding(kind, result.reason, serial == CountdownSerial);
        });
    });
    TrayIcon1->SetHint("Sonvara: waiting for the system to answer.");
}

void TSonvaraMainForm::ReportFailedEnding(int kind, const std::string& reason, bool stillCurrent) {
    // The system did not take the request: stay, stopped and in view, and say why. A
    // countdown started again while the answer was awaited goes on.
    if (stillCurrent) {
        Timer1->SetEnabled(false);
        StepCount = 0;
        SetCommandCaption("&Start", 4);
        CGauge1->SetProgress(0);
        SetInputsEnabled(true);
        TrayIcon1->SetHint("Sonvara stopped: the request failed.");
    }
    ShowSonvara1Click(this);
    Application->MessageBox("Sonvara could not " + std::string(EndingName(kind)) + ".\n\n" + reason,
                            Application->Title(), MB_OK | MB_ICONERROR);
}

void TSonvaraMainForm::Warn(int minutesLeft) {
    const int kind = RadioGroup1->ItemIndex();
    const std::string left = std::to_string(minutesLeft) + (minutesLeft == 1 ? " minute" : " minutes");
    const std::string summary = "Sonvara: " + left + " left";
    const std::string then = "Then it will " + std::string(EndingName(kind)) + ".";
    const std::string byMenu = "Right-click the Sonvara icon to pause.";
    const auto balloon = [this, summary, then, byMenu] { TrayIcon1->ShowBalloon(summary, then + "\n" + byMenu); };
    Notifier.OnFailed = balloon;
    if (!Notifier.Show(summary, then, {{"pause", "Pause"}, {"now", EndingNowLabel(kind)}, {"default", "Show"}},
                       byMenu))
        balloon();
}

void TSonvaraMainForm::WarningAction(const std::string& key) {
    if (!Timer1->Enabled() || StepCount >= 100) return;  // no longer counting
    if (key == "pause")
        OkBtnClick(this);  // the same as Pause in the menu
    else if (key == "now")
        FinishNow();
    else if (key == "default")
        ShowSonvara1Click(this);
}

void TSonvaraMainForm::FinishNow() {
    // The last step, taken at once.
    StepCount = 99;
    CGauge1->SetProgress(99);
    Timer1Timer(this);
}

void TSonvaraMainForm::ReAim(bool afterSleep) {
    if (!Timer1->Enabled() || StepCount >= 100) return;  // not counting, or already asking
    std::int64_t left = 0;
    if (ClockTarget) {
        SYSTEMTIME now;
        GetLocalTime(&now);
        left = std::llround((TargetLocalDays - LocalDays(now)) * 24 * 3600 * 1000);
    } else {
        left = TargetBootMs - BootTimeMs();
    }
    if (left <= 0) return MomentPassed(afterSleep);
    // The steps run on a clock that stopped while the machine slept: the ones left share
    // what is left of the real time, and the gauge goes on from where it is.
    const std::int64_t stepsLeft = 100 - static_cast<std::int64_t>(StepCount);
    const std::int64_t step = std::clamp<std::int64_t>(left / stepsLeft, 1, 0xFFFFFFFFLL);
    EndDueMs = MonotonicMs() + left;
    Timer1->SetEnabled(false);
    Timer1->SetInterval(static_cast<std::uint32_t>(step));
    Timer1->SetEnabled(true);
    Warnings.Aim(EndDueMs, LengthMs);
}

void TSonvaraMainForm::MomentPassed(bool afterSleep) {
    const int kind = RadioGroup1->ItemIndex();
    OkBtnClick(this);  // the timer runs, so this pauses
    ShowSonvara1Click(this);
    Application->MessageBox(std::string(afterSleep ? "The time set passed while the computer was asleep"
                                                   : "The time set passed when the system clock was changed") +
                                ", so Sonvara did not " + EndingName(kind) +
                                ".\n\nThe countdown is paused: Resume counts again, Reset stops it.",
                            Application->Title(), MB_OK | MB_ICONINFORMATION);
}

void TSonvaraMainForm::BitBtn1Click(TObject*) {
    SetCommandCaption("&Start", 4);
    StepCount = 0;
    Timer1->SetEnabled(false);
    Warnings.Stop();
    Notifier.Close();
    SystemEvents.Stop();
    CGauge1->SetProgress(0);
    SetInputsEnabled(true);
    Repaint();
}

void TSonvaraMainForm::About1Click(TObject*) {
    AboutForm = new TAboutForm(this);
    AboutForm->SetTop(Top() + (Height() - AboutForm->Height()) / 2);
    AboutForm->SetLeft(Left() + (Width() - AboutForm->Width()) / 2);
    AboutForm->ShowModal();
    delete AboutForm;
    AboutForm = nullptr;
}

void TSonvaraMainForm::HideSonvara1Click(TObject*) { TrayIcon1->Minimize(); }

void TSonvaraMainForm::ShowSonvara1Click(TObject*) { TrayIcon1->Restore(); }

void TSonvaraMainForm::Close1Click(TObject*) {
    if (Application->MessageBox("Do you want to quit?", "You want to leave me?", MB_OKCANCEL) == IDOK)
        Application->Terminate();
}

void TSonvaraMainForm::FormClose(TObject*, TCloseAction&) { TrayIcon1->Minimize(); }
