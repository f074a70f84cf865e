#pragma once
// The application object: the main window, the message loop, the exception box, and the
// mouse tracking of the whole program.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/classes/Component.h"
#include "platform/core/kernel/MouseTracker.h"

class TControl;
class TCustomForm;

constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNO = 0x4, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20,
                   MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* owner);
    ~TApplication() override;
    DECLARE_CLASS_INFO

    void Initialize() {}
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The first form created becomes the main window.
    template <class F>
    void CreateForm(F*& reference) {
        reference = new F(this);
        if (!mainForm_) mainForm_ = reference;
    }
    TCustomForm* MainForm() const { return mainForm_; }
    void SetMainForm(TCustomForm* form) { mainForm_ = form; }
    void Run();
    void Terminate();
    // Window first: from now until the main form has been shown and drawn by Run, work it does
    // not need for its first frame (a tray icon, a claim on the bus) waits in WhenShown.
    void SetWindowFirst(bool on) { windowFirst_ = on; }
    bool Deferring() const { return windowFirst_ && !firstFrameDone_; }
    // fn now, or, while Deferring, once the main form's first frame is out.
    void WhenShown(std::function<void()> fn);
    bool Terminated() const { return terminated_; }
    void ProcessMessages();

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
    void ShowException(const std::exception& e);
    // Replaces the exception box (tests observe what would have been shown).
    std::function<void(const std::exception&)> OnException;
    // Runs fn; an exception from it goes to the exception box instead of unwinding.
    void Guard(const std::function<void()>& fn);
    // The beep of refused input; OnBeep replaces it (tests count beeps).
    void Beep();
    std::function<void()> OnBeep;

    // Minimise and restore; a tray icon routes these to itself while it is visible.
    void Minimize();
    void Restore();
    std::function<void()> MinimizeRoute, RestoreRoute;
    void HideWindows();  // every shown form leaves the screen
    void ShowWindows();  // and comes back, in front
    const std::string& IconName() const { return iconName_; }
    void SetIconName(const std::string& name) { iconName_ = name; }

    // Mouse tracking, kept by the application for the whole program.
    void MouseOver(TControl* control) { mouse_.MouseOver(control); }
    TControl* MouseControl() const { return mouse_.MouseControl(); }
    void SetCaptureControl(TControl* control) { mouse_.SetCaptureControl(control); }
    TControl* CaptureControl() const { return mouse_.CaptureControl(); }
    void ControlHidden(TControl* control) { mouse_.ControlHidden(control); }
    void ControlDestroyed(TControl* control) { mouse_.ControlDestroyed(control); }

    void FormCreated(TCustomForm* form);
    void FormDestroyed(TCustomForm* form);
    const std::vector<TCustomForm*>& Forms() const { return forms_; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::string title_;
    std::string iconName_ = "MAINICON";
    TCustomForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool routing_ = false;
    bool windowFirst_ = false;
    bool firstFrameDone_ = false;
    std::vector<std::function<void()>> whenShown_;
    void FirstFrameDone();
    TMouseTracker mouse_;
    std::vector<TCustomForm*> forms_;
    std::vector<TCustomForm*> hiddenForms_;
};

extern TApplication* Application;

// A modal box with an OK button.
void ShowMessage(const std::string& text);
