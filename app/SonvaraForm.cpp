#include "app/SonvaraForm.h"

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
}

namespace {
std::string ProgressHint(int progress) { return "Sonvara process: " + std::to_string(progress) + "%"; }
}  // namespace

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
    if (!Timer1->Enabled() && RadioGroup1->ItemIndex() != -1) {
        switch (RadioGroup2->ItemIndex()) {
            case 0: {
                SYSTEMTIME now;
                GetLocalTime(&now);
                delay = ClockDelayMinutes(Edit1->GetText(), Edit2->GetText(), now.wHour, now.wMinute,
                                          now.wSecond + now.wMilliseconds / 1000.0);
                break;
            }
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
        SetCommandCaption("&Pause", 6);
        TrayIcon1->SetHint(ProgressHint(CGauge1->Progress()));
        Timer1->SetInterval(*step);
        StepCount = 0;
        EndDueMs = MonotonicMs() + std::llround(delay * 60000);
        Timer1->SetEnabled(true);
        SetInputsEnabled(false);
        HideSonvara1Click(this);
    } else {
        SetCommandCaption("Re&sume", 4);
        TrayIcon1->SetHint("Sonvara paused.");
        Timer1->SetEnabled(false);
        SetInputsEnabled(true);
    }
}

void TSonvaraMainForm::Timer1Timer(TObject*) {
    StepCount = StepCount + 1;
    CGauge1->SetProgress(CGauge1->Progress() + 1);
    TrayIcon1->SetHint(ProgressHint(CGauge1->Progress()));
    if (StepCount == 99) {
        const std::int64_t rest = EndDueMs - MonotonicMs();
        if (rest > 0 && rest <= 0xFFFFFFFFLL) Timer1->SetInterval(static_cast<std::uint32_t>(rest));
    }
    if (StepCount != 100) return;
    MessageBeep(0xFFFFFFFF);
    const int kind = RadioGroup1->ItemIndex();
    if (kind >= 0 && kind < 5) {
        const TExitResult result = ExitWindowsEx(kEndingFlags[kind], 0);
        if (!result.ok) {
            ReportFailedEnding(kind, result.reason);
            return;
        }
    }
    Close();
}

void TSonvaraMainForm::ReportFailedEnding(int kind, const std::string& reason) {
    // The system did not take the request: stay, stopped and in view, and say why.
    Timer1->SetEnabled(false);
    StepCount = 0;
    SetCommandCaption("&Start", 4);
    SetInputsEnabled(true);
    TrayIcon1->SetHint("Sonvara stopped: the request failed.");
    ShowSonvara1Click(this);
    Application->MessageBox("Sonvara could not " + std::string(EndingName(kind)) + ".\n\n" + reason,
                            Application->Title(), MB_OK | MB_ICONERROR);
}

void TSonvaraMainForm::BitBtn1Click(TObject*) {
    SetCommandCaption("&Start", 4);
    StepCount = 0;
    Timer1->SetEnabled(false);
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
