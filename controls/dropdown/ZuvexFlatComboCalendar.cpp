#include "controls/dropdown/ZuvexFlatComboCalendar.h"

#include <cmath>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/kernel/User32.h"
#include "platform/core/rtl/CalendarMath.h"

namespace {
std::string TwoDigits(unsigned short n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

const TClassInfo& TZuvexFlatComboCalendar::StaticClass() {
    using T = TZuvexFlatComboCalendar;
    static const TClassInfo info = MakeClassInfo<T>(
        "TZuvexFlatComboCalendar", TZuvexFlatComboForm::StaticClass(), [](TClassBuilder<T>& c) {
            c.Float("Date", &T::GetDate, &T::SetDate, 0.0);
            PublishCalendar(c);
            c.Ord("FastForward", &T::GetFastForward, &T::SetFastForward, 7)
                .Ord("FastBackward", &T::GetFastBackward, &T::SetFastBackward, 7)
                .Event("OnKeyDown", &T::OnKeyDown, &T::OnKeyDown)
                .Event("OnButtonDown", &T::OnButtonDown, &T::OnButtonDown)
                .Event("OnButtonUp", &T::OnButtonUp, &T::OnButtonUp)
                .Event("OnDropDown", &T::OnDropDown, &T::OnDropDown)
                .Event("OnCalendarClick", &T::OnCalendarClick, &T::OnCalendarClick);
        });
    return info;
}

TZuvexFlatComboCalendar::TZuvexFlatComboCalendar(TComponent* Owner) : TCalendarDropDown(Owner) {
    // Process-wide, and before the first date is shown, so that this control reads its
    // own first text back.
    DateSeparator = '.';
    MakeCalendar();
    FDate = FCalendar->Date();
    ShowDate();
    FCalendar->OnClick = TNotifyEvent(this, &TZuvexFlatComboCalendar::MyCalendarClick);
    SetReadOnly(true);
    TZuvexFlatEdit::OnKeyDown = TKeyEvent(this, &TZuvexFlatComboCalendar::MyKeyDown);
    TZuvexFlatComboForm::OnButtonDown = TNotifyEvent(this, &TZuvexFlatComboCalendar::MyButtonDown);
    TZuvexFlatComboForm::OnButtonUp = TNotifyEvent(this, &TZuvexFlatComboCalendar::MyButtonUp);
}

void TZuvexFlatComboCalendar::ShowDate() {
    unsigned short year, month, day;
    DecodeDate(FDate, year, month, day);
    SetText(TwoDigits(day) + DateSeparator + TwoDigits(month) + DateSeparator + std::to_string(year));
}

void TZuvexFlatComboCalendar::SetDate(TDateTime Value) {
    FDate = ValidDateTime(Value);
    ShowDate();
}

void TZuvexFlatComboCalendar::MyButtonDown(TObject*) {
    // A text that does not read, or a date the calendar refuses, stops the drop-down here.
    FDate = StrToDateTime(GetText(), DateControlsOrder);
    FCalendar->SetDate(FDate);
    if (OnButtonDown) OnButtonDown(this);
}

void TZuvexFlatComboCalendar::MyButtonUp(TObject*) {
    FDate = FCalendar->Date();
    ShowDate();
    if (OnButtonUp) OnButtonUp(this);
}

void TZuvexFlatComboCalendar::MyCalendarClick(TObject*) {
    FDate = FCalendar->Date();
    ShowDate();
    // A click on a day closes the window; one on the title band (the month and its
    // arrows) leaves it open.
    TPoint mouse;
    if (GetCursorPos(&mouse) && FCalendar->ScreenToClient(mouse).y >= FCalendar->TitleBandHeight()) ComboFormHide();
    if (OnCalendarClick) OnCalendarClick(this);
}

TDateTime TZuvexFlatComboCalendar::Stepped(Word Key, TShiftState Shift) const {
    unsigned short year, month, day;
    DecodeDate(FDate, year, month, day);
    const bool ctrl = Shift.Contains(ssCtrl);
    // Month and year steps onto a day the month lacks land on its last day.
    switch (Key) {
        case VK_UP:
        case VK_RIGHT:
        case VK_ADD: return ctrl ? IncMonthClamped(FDate, 1) : FDate + 1;
        case VK_DOWN:
        case VK_LEFT:
        case VK_SUBTRACT: return ctrl ? IncMonthClamped(FDate, -1) : FDate - 1;
        case VK_PRIOR: return ctrl ? IncMonthClamped(FDate, 12) : FDate + FFastForward;
        case VK_NEXT: return ctrl ? IncMonthClamped(FDate, -12) : FDate - FFastBackward;
        case VK_HOME: return EncodeDate(year, 1, 1);
        case VK_END: return EncodeDate(year, 12, 31);
        case 'T': return ::Date();
        default: return FDate;
    }
}

void TZuvexFlatComboCalendar::MyKeyDown(TObject*, Word& Key, TShiftState Shift) {
    const bool arrow = Key == VK_UP || Key == VK_RIGHT || Key == VK_ADD || Key == VK_DOWN || Key == VK_LEFT ||
                       Key == VK_SUBTRACT;
    // Alt comes before Ctrl: Ctrl+Alt with an arrow drops the calendar down too.
    if (arrow && Shift.Contains(ssAlt))
        ComboFormShow();
    else if (const TDateTime Next = Stepped(Key, Shift); IsValidDateTime(Next))
        FDate = Next;  // a step past the year 9999 or before the year 1 stays
    // MinDate 0 is a floor like any other; MaxDate 0 is no limit.
    if (FDate < GetMinDate()) FDate = GetMinDate();
    if (std::trunc(GetMaxDate()) != 0 && FDate > GetMaxDate()) FDate = GetMaxDate();
    ShowDate();
    // Key goes on unchanged: the read-only edit still moves its caret.
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

namespace Zuvexflatcombocalendar {
void Register() { RegisterComponents("Zuvex", {&TZuvexFlatComboCalendar::StaticClass()}); }
}
