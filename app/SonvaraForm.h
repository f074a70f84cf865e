#pragma once
// The main window and the countdown: a clock time or a delay cut into one hundred timed
// steps, and at the last one the chosen ending asked of the system.
#include <memory>
#include <string>

#include "app/EndingWarnings.h"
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
#include "platform/os/DesktopNotifier.h"
#include "platform/os/SystemEvents.h"

class TSonvaraMainForm : public TForm {
public:
    explicit TSonvaraMainForm(TComponent* owner);
    DECLARE_CLASS_INFO

    TPanel* Panel1 = nullptr;
    TTimer* Timer1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* ShowSonvara1 = nullptr;
    TMenuItem* HideSonvara1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Resetprocess1 = nullptr;
    TMenuItem* MenuItemStart = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* Close1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* Panel5 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TStaticText* StaticText2 = nullptr;
    TStaticText* StaticText4 = nullptr;
    TStaticText* StaticText3 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TZuvexFlatEdit* Edit1 = nullptr;
    TZuvexFlatEdit* Edit2 = nullptr;
    TZuvexFlatEdit* Edit3 = nullptr;
    TZuvexFlatEdit* Edit4 = nullptr;
    TStaticText* StaticText5 = nullptr;
    TStaticText* StaticText6 = nullptr;
    TPanel* Panel6 = nullptr;
    TPanel* Panel7 = nullptr;
    TCGauge* CGauge1 = nullptr;
    TStaticText* StaticText7 = nullptr;
    TZuvexFlatButton* OkBtn = nullptr;
    TZuvexFlatButton* BitBtn2 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* About1 = nullptr;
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

    double StepCountValue() const { return StepCount; }
    TTimer* WarningTimer() const { return Warnings.Timer(); }

private:
    void SetCommandCaption(const std::string& caption, int imageIndex);
    void SetInputsEnabled(bool enabled);
    // Asks the system whether it would carry the ending out, and says so when it would not.
    bool EndingPossible(int kind);
    std::string ProgressHint() const;
    void RequestEnding(int kind);
    void ReportFailedEnding(int kind, const std::string& reason, bool stillCurrent);
    // The warning before the request: a desktop notification with Pause and "now" buttons,
    // else a balloon at the tray icon, else nothing.
    void Warn(int minutesLeft);
    void WarningAction(const std::string& key);
    void FinishNow();
    // Aims the remaining steps at the moment asked for again, after a sleep or a change of
    // the clock; when that moment has passed, pauses and says so instead of asking anything.
    void ReAim(bool afterSleep);
    void MomentPassed(bool afterSleep);

    double StepCount = 0.0;
    TEndingWarnings Warnings{this};
    TDesktopNotifier Notifier{"Sonvara"};
    TSystemEvents SystemEvents;
    // The moment asked for, as real time: in clock mode the wall-clock time typed (local,
    // in days), in delay mode the span from Start on the clock that counts the time asleep.
    bool ClockTarget = false;
    double TargetLocalDays = 0;
    std::int64_t TargetBootMs = 0;
    std::int64_t LengthMs = 0;
    // The system will ask for a password when the request comes.
    bool PasswordAtEnd = false;
    // Counts the starts, so an answer to an earlier countdown's request is known as such.
    int CountdownSerial = 0;
    // Answers that arrive after the window is gone find this expired.
    std::shared_ptr<char> Alive = std::make_shared<char>();
    // When the hundredth step is due (monotonic ms): the steps are whole milliseconds, so the
    // last one takes up what their truncation left, and the request falls on the moment asked.
    std::int64_t EndDueMs = 0;
};

extern TSonvaraMainForm* SonvaraMainForm;
