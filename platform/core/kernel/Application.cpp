/*
 * Implements the program-wide application object. The first instance sets the global Application
 * pointer. Run shows the main form, releases deferred WhenShown work after the first frame, then
 * enters the widget set's loop. Exceptions, message boxes and beeps pass through here, and tests
 * may replace the exception box and the beep. Forms report themselves through FormCreated and
 * FormDestroyed, keeping the lists used to minimise, hide and bring windows back.
 */
#include "platform/core/kernel/Application.h"

#include <algorithm>
#include <utility>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/Control.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/kernel/InputMoment.h"
#include "platform/core/widgetset/WidgetSet.h"

TApplication* Application = nullptr;

const TClassInfo& TApplication::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TApplication>("TApplication", TComponent::StaticClass());
    return info;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
    // Later instances leave the global pointer to the first.
    if (!Application) Application = this;
}

TApplication::~TApplication() {
    MarkDestroying();
    DestroyComponents();
    // The global is cleared only when it still names this object.
    if (Application == this) Application = nullptr;
}

void TApplication::Run() {
    if (terminated_) return;
    // Show runs guarded, so an exception from it is shown in the exception box and Run goes on.
    if (mainForm_) Guard([this] { mainForm_->Show(); });
    if (Deferring()) {
        // Without a widget set there is no frame to wait for, so the deferred work runs at once.
        if (WidgetSet())
            WidgetSet()->AfterFirstFrame([this] { FirstFrameDone(); });
        else
            FirstFrameDone();
    }
    // A Terminate called during Show or the deferred work skips the message loop.
    if (WidgetSet() && !terminated_) WidgetSet()->Run();
}

void TApplication::WhenShown(std::function<void()> fn) {
    if (Deferring())
        whenShown_.push_back(std::move(fn));
    else
        Guard(fn);
}

void TApplication::FirstFrameDone() {
    firstFrameDone_ = true;
    // The list is emptied before it runs; Deferring is already false, so WhenShown called from
    // inside one of these functions runs at once instead of being queued.
    for (auto& fn : std::exchange(whenShown_, {})) Guard(fn);
}

void TApplication::Terminate() {
    terminated_ = true;
    if (WidgetSet()) WidgetSet()->Quit();
}

void TApplication::ProcessMessages() {
    const TInputMomentScope notThisInput(std::nullopt);
    if (WidgetSet()) WidgetSet()->ProcessMessages();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    // Without a widget set, every box answers IDCANCEL.
    if (!WidgetSet()) return IDCANCEL;
    const TInputMomentScope notThisInput(std::nullopt);
    return WidgetSet()->MessageBox(text, caption.empty() ? title_ : caption, flags);
}

void TApplication::ShowException(const std::exception& e) {
    if (OnException) {
        OnException(e);
        return;
    }
    std::string text = e.what();
    // A message without a final full stop gets one: "Disk full" becomes "Disk full.".
    if (!text.empty() && text.back() != '.') text += '.';
    MessageBox(text, title_, MB_OK | MB_ICONERROR);
}

void TApplication::Beep() {
    if (OnBeep)
        OnBeep();
    else if (WidgetSet())
        WidgetSet()->Beep();
}

void TApplication::Guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        // Exceptions not derived from std::exception are reported as "Unknown exception".
        ShowException(std::runtime_error("Unknown exception"));
    }
}

void TApplication::Minimize() {
    // routing_ blocks re-entry: if the route calls Minimize itself, that inner call takes the
    // default path below.
    if (MinimizeRoute && !routing_) {
        routing_ = true;
        Guard(MinimizeRoute);
        routing_ = false;
        return;
    }
    for (TCustomForm* f : forms_)
        if (f->Visible() && f->FormPeer()) f->FormPeer()->ShowMinimized();
}

void TApplication::Restore() {
    if (RestoreRoute && !routing_) {
        routing_ = true;
        Guard(RestoreRoute);
        routing_ = false;
        return;
    }
    ShowWindows();
}

void TApplication::HideWindows() {
    // The loop iterates a copy, so changes to forms_ while forms hide do not disturb it.
    for (TCustomForm* f : std::vector<TCustomForm*>(forms_)) {
        if (!f->Visible()) continue;
        // A tool window (a drop-down) leaves with its owner but is not brought back.
        if (!f->ToolWindow() && std::find(hiddenForms_.begin(), hiddenForms_.end(), f) == hiddenForms_.end())
            hiddenForms_.push_back(f);
        f->Hide();
    }
}

void TApplication::ShowWindows() {
    std::vector<TCustomForm*> list;
    // Swapping empties hiddenForms_ before any form is shown.
    list.swap(hiddenForms_);
    for (TCustomForm* f : list) f->Show();
    for (TCustomForm* f : forms_)
        if (f->Visible() && f->FormPeer()) {
            if (f->FormPeer()->IsMinimized()) f->FormPeer()->SetVisible(true);
        }
    TCustomForm* front = mainForm_;
    // The last visible modal form in creation order comes to the front; otherwise the main form
    // does.
    for (TCustomForm* f : forms_)
        if (f->Modal() && f->Visible()) front = f;
    if (front && front->Visible() && front->FormPeer()) front->FormPeer()->Activate();
}

void TApplication::FormCreated(TCustomForm* form) { forms_.push_back(form); }

void TApplication::FormDestroyed(TCustomForm* form) {
    // Erase removes every entry for the form from both lists, and a destroyed main form leaves
    // MainForm null.
    std::erase(forms_, form);
    std::erase(hiddenForms_, form);
    if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == mainForm_) mainForm_ = nullptr;
}

void ShowMessage(const std::string& text) {
    // Without an application object, nothing is shown.
    if (Application) Application->MessageBox(text, Application->Title(), MB_OK);
}
