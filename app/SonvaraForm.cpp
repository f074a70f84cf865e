/*
 * Builds the main window from its form resource and routes each of its events to a
 * TShutdownCountdown, which runs the countdown and calls back into the window through the
 * TCountdownView methods defined here. StaticClass records the designer's controls and handlers
 * under string names, with TForm's class info as the parent. The constructor must read the
 * resource before creating the countdown, because the countdown is handed Timer1 and the radio
 * groups are wired right after. Timer ticks, the OK button and the reset button go straight to the
 * countdown. The view methods only move values between the controls and the countdown's field
 * record, caption, gauge and tray icon.
 */
#include "app/SonvaraForm.h"

#include "app/About_Form.h"
#include "app/ProgramText.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/Resources.h"

TSonvaraMainForm* SonvaraMainForm = nullptr;

// The class info is built once, on the first call, as a function-local static and then shared by
// every later call.
const TClassInfo& TSonvaraMainForm::StaticClass() {
    using F = TSonvaraMainForm;
    static const TClassInfo info = MakeClassInfo<F>("TSonvaraMainForm", TForm::StaticClass(), [](TClassBuilder<F>& c) {
        // Each string is tied to the member pointer beside it, so a renamed control or handler
        // must be changed in both places.
        c.Field("Panel1", &F::Panel1)
            .Field("Timer1", &F::Timer1)
            .Field("PopupMenu1", &F::PopupMenu1)
            .Field("ShowSonvara1", &F::ShowSonvara1)
            .Field("HideSonvara1", &F::HideSonvara1)
            .Field("N1", &F::N1)
            .Field("Resetprocess1", &F::Resetprocess1)
            .Field("MenuItemStart", &F::MenuItemStart)
            .Field("N2", &F::N2)
            .Field("Close1", &F::Close1)
            .Field("Panel2", &F::Panel2)
            .Field("Panel3", &F::Panel3)
            .Field("RadioGroup1", &F::RadioGroup1)
            .Field("Panel4", &F::Panel4)
            .Field("Panel5", &F::Panel5)
            .Field("RadioGroup2", &F::RadioGroup2)
            .Field("StaticText2", &F::StaticText2)
            .Field("StaticText4", &F::StaticText4)
            .Field("StaticText3", &F::StaticText3)
            .Field("StaticText1", &F::StaticText1)
            .Field("Edit1", &F::Edit1)
            .Field("Edit2", &F::Edit2)
            .Field("Edit3", &F::Edit3)
            .Field("Edit4", &F::Edit4)
            .Field("StaticText5", &F::StaticText5)
            .Field("StaticText6", &F::StaticText6)
            .Field("Panel6", &F::Panel6)
            .Field("Panel7", &F::Panel7)
            .Field("CGauge1", &F::CGauge1)
            .Field("StaticText7", &F::StaticText7)
            .Field("OkBtn", &F::OkBtn)
            .Field("BitBtn2", &F::BitBtn2)
            .Field("N3", &F::N3)
            .Field("About1", &F::About1)
            .Field("TrayIcon1", &F::TrayIcon1)
            .Field("ImageList1", &F::ImageList1)
            .Method("OkBtnClick", &F::OkBtnClick)
            .Method("Timer1Timer", &F::Timer1Timer)
            .Method("BitBtn1Click", &F::BitBtn1Click)
            .Method("About1Click", &F::About1Click)
            .Method("HideSonvara1Click", &F::HideSonvara1Click)
            .Method("ShowSonvara1Click", &F::ShowSonvara1Click)
            .Method("Close1Click", &F::Close1Click)
            .Method("FormClose", &F::FormClose);
    });
    return info;
}

TSonvaraMainForm::TSonvaraMainForm(TComponent* owner) : TForm(owner) {
    // This call must come first, because the lines below dereference Timer1 and both radio groups.
    ReadFormResource(this, "TSonvaraMainForm");
    // The form itself is passed as the countdown's view. countdown_ owns the countdown, so the
    // countdown lives exactly as long as the form.
    countdown_ = std::make_unique<TShutdownCountdown>(*Timer1, *this, this);
    // A script watching the timer's mode and ending hears of a change made here as of one
    // made through it.
    for (TRadioGroup* group : {RadioGroup1, RadioGroup2})
        group->OnClick = TNotifyEvent([this](TObject*) { countdown_->SettingsChanged(); });
}

// The button and the menu's start item both show the caption that ShowCommand sets. Pressing
// either one sends the single toggle command, and the countdown's state decides whether that
// starts, pauses or resumes.
void TSonvaraMainForm::OkBtnClick(TObject*) { countdown_->Command(); }

// Each tick of Timer1 advances the countdown by one step.
void TSonvaraMainForm::Timer1Timer(TObject*) { countdown_->Step(); }

// Reset is the same call that TTimerService makes for its Reset method, in any state.
void TSonvaraMainForm::BitBtn1Click(TObject*) { countdown_->Reset(); }

// Reads the record in TCountdownFields order: the mode from RadioGroup2, the at-time from Edit1
// and Edit2, the after-delay from Edit3 and Edit4, and the ending from RadioGroup1.
TCountdownFields TSonvaraMainForm::Fields() const {
    return {RadioGroup2->ItemIndex(), Edit1->GetText(), Edit2->GetText(),
            Edit3->GetText(),         Edit4->GetText(), RadioGroup1->ItemIndex()};
}

// Exact inverse of Fields, control by control. TTimerService writes through here for Configure,
// once TTimerSettings::ApplyTo has accepted the values.
void TSonvaraMainForm::SetFields(const TCountdownFields& fields) {
    RadioGroup2->SetItemIndex(fields.mode);
    Edit1->SetText(fields.atHours);
    Edit2->SetText(fields.atMinutes);
    Edit3->SetText(fields.afterHours);
    Edit4->SetText(fields.afterMinutes);
    RadioGroup1->SetItemIndex(fields.kind);
}

// The same caption goes on the button and on the menu item, so both read alike. Only the menu item
// also takes the image index.
void TSonvaraMainForm::ShowCommand(const std::string& caption, int imageIndex) {
    OkBtn->SetButtonCaption(caption);
    MenuItemStart->SetCaption(caption);
    MenuItemStart->SetImageIndex(imageIndex);
}

// Switches the two radio groups, the four time edits and StaticText1 to StaticText4 together.
// StaticText5 to StaticText7, the gauge and the buttons keep their state.
void TSonvaraMainForm::EnableInputs(bool enabled) {
    for (TControl* c : std::initializer_list<TControl*>{RadioGroup1, RadioGroup2, Edit1, Edit2, Edit3, Edit4,
                                                        StaticText1, StaticText2, StaticText3, StaticText4})
        c->SetEnabled(enabled);
}

void TSonvaraMainForm::ShowProgress(int percent) { CGauge1->SetProgress(percent); }

void TSonvaraMainForm::ShowHint(const std::string& text) { TrayIcon1->SetHint(text); }

// Goes through the menu handlers, so the countdown hides the window exactly as the tray menu does.
void TSonvaraMainForm::HideToTray() { HideSonvara1Click(this); }

void TSonvaraMainForm::BringBack() { ShowSonvara1Click(this); }

void TSonvaraMainForm::Redraw() { Repaint(); }

// The box is titled with the application title. Its answer code, such as IDOK, is returned for the
// countdown to test.
int TSonvaraMainForm::Tell(const std::string& text, unsigned flags) {
    return Application->MessageBox(text, Application->Title(), flags);
}

void TSonvaraMainForm::Balloon(const std::string& title, const std::string& text) {
    TrayIcon1->ShowBalloon(title, text);
}

void TSonvaraMainForm::Finish() { Close(); }

// Centres the About box over this window. For example, a form 400 high at top 100 with a box 200
// high gives 100 + (400 - 200) / 2 = 200. The global AboutForm is non-null only while the modal
// box is showing.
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

// Terminate runs only on OK; Cancel, or dismissing the box, leaves the program running.
void TSonvaraMainForm::Close1Click(TObject*) {
    if (Application->MessageBox(Tr("Do you want to quit?"), Tr("You want to leave me?"), MB_OKCANCEL) == IDOK)
        Application->Terminate();
}

// Minimizes to the tray and leaves the close action it was given unchanged.
void TSonvaraMainForm::FormClose(TObject*, TCloseAction&) { TrayIcon1->Minimize(); }
