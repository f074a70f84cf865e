/*
 * Declares the main window, which is both a designer form and the TCountdownView through which a
 * TShutdownCountdown shows itself. The control pointers start null and are filled from the form
 * resource when the window is built. The event handlers forward to the owned countdown, while the
 * view overrides turn the countdown's requests into control changes. Countdown, StepCountValue and
 * WarningTimer give outside code access to that countdown.
 */
#pragma once
// The main window: the countdown's fields, gauge and commands, its tray icon and menu.
#include <memory>
#include <string>

#include "app/CountdownView.h"
#include "app/ShutdownCountdown.h"
#include "controls/edit/ZuvexFlatEdit.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Gauge.h"
#include "platform/core/graphics/ImageList.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/stdctrls/RadioGroup.h"
#include "platform/core/stdctrls/StaticText.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/core/stdctrls/TrayIcon.h"

// Deriving from TCountdownView lets the countdown and TTimerService drive the window without
// knowing its controls.
class TSonvaraMainForm : public TForm, public TCountdownView {
public:
    explicit TSonvaraMainForm(TComponent* owner);
    DECLARE_CLASS_INFO

    TPanel* Panel1 = nullptr;
    // Its ticks reach the countdown through Timer1Timer, and the countdown is also given it when
    // constructed.
    TTimer* Timer1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* ShowSonvara1 = nullptr;
    TMenuItem* HideSonvara1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Resetprocess1 = nullptr;
    // Carries the command caption and image set by ShowCommand, alongside OkBtn.
    TMenuItem* MenuItemStart = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* Close1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    // RadioGroup1 holds the ending (the fields' kind), and RadioGroup2 holds the mode. A click on
    // either tells the countdown its settings changed.
    TRadioGroup* RadioGroup1 = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* Panel5 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TStaticText* StaticText2 = nullptr;
    TStaticText* StaticText4 = nullptr;
    TStaticText* StaticText3 = nullptr;
    TStaticText* StaticText1 = nullptr;
    // Edit1 and Edit2 hold the at-time hours and minutes, and Edit3 and Edit4 hold the
    // after-delay. All four are read and written as text.
    TZuvexFlatEdit* Edit1 = nullptr;
    TZuvexFlatEdit* Edit2 = nullptr;
    TZuvexFlatEdit* Edit3 = nullptr;
    TZuvexFlatEdit* Edit4 = nullptr;
    TStaticText* StaticText5 = nullptr;
    TStaticText* StaticText6 = nullptr;
    TPanel* Panel6 = nullptr;
    TPanel* Panel7 = nullptr;
    // Shows the percent passed to ShowProgress.
    TCGauge* CGauge1 = nullptr;
    TStaticText* StaticText7 = nullptr;
    // Shows the command caption; a click runs OkBtnClick.
    TZuvexFlatButton* OkBtn = nullptr;
    TZuvexFlatButton* BitBtn2 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* About1 = nullptr;
    // Target of ShowHint, Balloon, and the hide and show handlers.
    TTrayIcon* TrayIcon1 = nullptr;
    TImageList* ImageList1 = nullptr;

    // The countdown.
    void OkBtnClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    // The window around it.
    void About1Click(TObject* Sender);
    void HideSonvara1Click(TObject* Sender);
    void ShowSonvara1Click(TObject* Sender);
    void Close1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Dereferences countdown_, so the reference is valid only while the form exists.
    TShutdownCountdown& Countdown() const { return *countdown_; }
    double StepCountValue() const { return countdown_->StepCount(); }
    TTimer* WarningTimer() const { return countdown_->WarningTimer(); }

    // How the countdown shows in this window.
    TCountdownFields Fields() const override;
    void SetFields(const TCountdownFields& fields) override;
    void ShowCommand(const std::string& caption, int imageIndex) override;
    void EnableInputs(bool enabled) override;
    void ShowProgress(int percent) override;
    void ShowHint(const std::string& text) override;
    void HideToTray() override;
    void BringBack() override;
    void Redraw() override;
    int Tell(const std::string& text, unsigned flags) override;
    void Balloon(const std::string& title, const std::string& text) override;
    // Only closes the window, through the form's normal close path.
    void Finish() override;

private:
    // Created in the constructor, after the form resource has been read.
    std::unique_ptr<TShutdownCountdown> countdown_;
};

extern TSonvaraMainForm* SonvaraMainForm;
