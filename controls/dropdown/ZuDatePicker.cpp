/*
 * Builds the date picker's class info and wires its parts. The inner masked edit's keys, the
 * calendar's clicks and the panel's button events each go to a handler here. Each handler moves
 * the date between the text and the calendar, then raises the published event with the picker as
 * Sender. The text is the only store of the date, so every read parses it again.
 */
#include "controls/dropdown/ZuDatePicker.h"

#include <exception>

#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/kernel/Application.h"

const TClassInfo& TZuDatePicker::StaticClass() {
    using T = TZuDatePicker;
    static const TClassInfo info = MakeClassInfo<T>(
        "TZuDatePicker", TZuFlatComboPanel::StaticClass(), [](TClassBuilder<T>& c) {
            PublishMaskEdit(c);
            c.Float("Date", &T::GetDate, &T::SetDate, 0.0);
            PublishCalendar(c);
            c.Event("OnKeyDown", &T::OnKeyDown, &T::OnKeyDown)
                .Event("OnButtonDown", &T::OnButtonDown, &T::OnButtonDown)
                .Event("OnButtonUp", &T::OnButtonUp, &T::OnButtonUp)
                .Event("OnDropDown", &T::OnDropDown, &T::OnDropDown)
                .Event("OnCalendarClick", &T::OnCalendarClick, &T::OnCalendarClick)
                .Event("OnChange", &T::OnChange, &T::OnChange);
        });
    return info;
}

TZuDatePicker::TZuDatePicker(TComponent* Owner) : TCalendarDropDown(Owner) {
    FInner->OnKeyDown = TKeyEvent(this, &TZuDatePicker::MyKeyDown);
    FInner->SetEditMask("!99/99/0000;1; ");
    // Today is written before the calendar exists, and MakeCalendar has to run before the
    // calendar's OnClick can be set.
    SetDate(::Date());
    MakeCalendar();
    FCalendar->OnClick = TNotifyEvent(this, &TZuDatePicker::MyCalendarClick);
    TZuFlatComboPanel::OnButtonDown = TNotifyEvent(this, &TZuDatePicker::MyButtonDown);
    TZuFlatComboPanel::OnButtonUp = TNotifyEvent(this, &TZuDatePicker::MyButtonUp);
    Resize();
}

void TZuDatePicker::SetDate(TDateTime Value) {
    // The separator is read on each call, so a changed DateSeparator shows from the next write on.
    const std::string separator(1, DateSeparator);
    FInner->SetText(FormatDateTime("dd" + separator + "mm" + separator + "yyyy", ValidDateTime(Value)));
}

TDateTime TZuDatePicker::GetDate() const {
    try {
        return StrToDateTime(FInner->Text(), DateControlsOrder);
    } catch (const std::exception&) {
        ReportBadText();
        return 0;
    }
}

void TZuDatePicker::ReportBadText() const { ShowMessage("Неправильный формат даты (" + FInner->Text() + ") :("); }

void TZuDatePicker::MyButtonDown(TObject*) {
    // The drop-down opens in any case, on the calendar's previous date when the text fails.
    try {
        FCalendar->SetDate(StrToDateTime(FInner->Text(), DateControlsOrder));
    } catch (const std::exception&) {
        ReportBadText();
    }
    if (OnButtonDown) OnButtonDown(this);
}

void TZuDatePicker::MyButtonUp(TObject*) {
    // At close the calendar's date replaces the text, so a text that failed to read at opening is
    // overwritten here.
    SetDate(FCalendar->Date());
    if (OnButtonUp) OnButtonUp(this);
}

void TZuDatePicker::MyCalendarClick(TObject*) {
    SetDate(FCalendar->Date());
    if (OnCalendarClick) OnCalendarClick(this);
}

void TZuDatePicker::MyKeyDown(TObject*, Word& Key, TShiftState Shift) {
    // Key is passed by reference, so a change the handler makes to it goes back to the inner
    // edit's caller.
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

namespace Zudatepicker {
void Register() { RegisterComponents("Zuvex", {&TZuDatePicker::StaticClass()}); }
}
