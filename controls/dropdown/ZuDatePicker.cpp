#include "controls/dropdown/ZuDatePicker.h"

#include <exception>

#include "controls/dropdown/CalendarDropDown.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/Saturated.h"

const TClassInfo& TZuDatePicker::StaticClass() {
    using T = TZuDatePicker;
    static const TClassInfo info = MakeClassInfo<T>("TZuDatePicker", TZuFlatComboPanel::StaticClass(), [](TClassBuilder<T>& c) {
        c.Ord("Width", &T::GetWidth, &T::SetWidth, 0)
            .Ord("Height", &T::GetHeight, &T::SetHeight, 0)
            .Str("EditMask", &T::GetEditMask, &T::SetEditMask)
            .Ord("MaxLength", &T::GetMaxLength, &T::SetMaxLength, 0)
            .Str("Text", &T::GetText, &T::SetText)
            .Ord("AutoSelect", &T::GetAutoSelect, &T::SetAutoSelect, true)
            .Enum("CharCase", &T::GetCharCase, &T::SetCharCase, EditCharCaseIdents(), ecNormal)
            .Ord("PasswordChar", &T::GetPasswordChar, &T::SetPasswordChar, 0)
            .Ord("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, false)
            .Float("Date", &T::GetDate, &T::SetDate, 0.0)
            .Float("MinDate", &T::GetMinDate, &T::SetMinDate, 0.0)
            .Float("MaxDate", &T::GetMaxDate, &T::SetMaxDate, 0.0)
            // Omitted when false, and so come back true.
            .Ord("ShowToday", &T::GetShowToday, &T::SetShowToday, false)
            .Ord("ShowTodayCircle", &T::GetShowTodayCircle, &T::SetShowTodayCircle, false)
            .Ord("WeekNumbers", &T::GetWeekNumbers, &T::SetWeekNumbers, false)
            .Obj("CalendarFont", &T::GetCalendarFont)
            .Event("OnKeyDown", &T::OnKeyDown, &T::OnKeyDown)
            .Event("OnButtonDown", &T::OnButtonDown, &T::OnButtonDown)
            .Event("OnButtonUp", &T::OnButtonUp, &T::OnButtonUp)
            .Event("OnDropDown", &T::OnDropDown, &T::OnDropDown)
            .Event("OnCalendarClick", &T::OnCalendarClick, &T::OnCalendarClick)
            .Event("OnChange", &T::OnChange, &T::OnChange)
            .Unpublish("OnKeyPress")
            .Unpublish("OnKeyUp");
    });
    return info;
}

TZuDatePicker::TZuDatePicker(TComponent* Owner) : TZuFlatComboPanel(Owner) {
    FInnerPanel = new TPanel(this);
    FInnerMaskEdit = new TMaskEdit(this);
    InsertControl(FInnerPanel);
    FInnerPanel->SetBevelOuter(bvNone);
    FInnerPanel->SetAlign(alClient);
    // The edit keeps its sunken border; the inner panel clips it.
    FInnerPanel->InsertControl(FInnerMaskEdit);
    FInnerMaskEdit->SetLeft(-2);
    FInnerMaskEdit->SetTop(-2);
    FInnerMaskEdit->OnEnter = TNotifyEvent([this](TObject* Sender) { MyEnter(Sender); });
    FInnerMaskEdit->OnExit = TNotifyEvent([this](TObject* Sender) { MyExit(Sender); });
    FInnerMaskEdit->OnChange = TNotifyEvent(this, &TZuDatePicker::MyChange);
    FInnerMaskEdit->OnKeyDown = TKeyEvent(this, &TZuDatePicker::MyKeyDown);
    FInnerMaskEdit->OnKeyPress = TKeyPressEvent(this, &TZuDatePicker::MyKeyPress);
    FInnerMaskEdit->OnKeyUp = TKeyEvent(this, &TZuDatePicker::MyKeyUp);
    FInnerMaskEdit->OnMouseDown = TMouseEvent(this, &TZuDatePicker::MyMouseDown);
    FInnerMaskEdit->OnMouseMove = TMouseMoveEvent(this, &TZuDatePicker::MyMouseMove);
    FInnerMaskEdit->OnMouseUp = TMouseEvent(this, &TZuDatePicker::MyMouseUp);
    FInnerMaskEdit->OnClick = TNotifyEvent(this, &TZuDatePicker::MyClick);
    FInnerMaskEdit->OnDblClick = TNotifyEvent(this, &TZuDatePicker::MyDblClick);
    FInnerMaskEdit->SetEditMask("!99/99/0000;1; ");
    SetDate(::Date());
    FCalendarForm = NewCalendarWindow(this, TKeyEvent(this, &TZuDatePicker::MyFormKeyDown));
    SetComboForm(FCalendarForm);
    FCalendar = NewCalendarOn(FCalendarForm, this);
    SetAutosizeFormWidth(false);
    FCalendar->OnClick = TNotifyEvent(this, &TZuDatePicker::MyCalendarClick);
    TZuFlatComboPanel::OnButtonDown = TNotifyEvent(this, &TZuDatePicker::MyButtonDown);
    TZuFlatComboPanel::OnButtonUp = TNotifyEvent(this, &TZuDatePicker::MyButtonUp);
    TZuFlatComboPanel::OnDropDown = TNotifyEvent(this, &TZuDatePicker::MyDropDown);
    Resize();
}

TZuDatePicker::~TZuDatePicker() {
    delete FCalendar;
    delete FCalendarForm;
    // Cleared before deleting: taking a window down may bring a mouse leave here.
    if (FInnerMaskEdit) {
        TMaskEdit* inner = FInnerMaskEdit;
        FInnerMaskEdit = nullptr;
        delete inner;
    }
    if (FInnerPanel) {
        TPanel* panel = FInnerPanel;
        FInnerPanel = nullptr;
        delete panel;
    }
}

void TZuDatePicker::SetWidth(int Value) {
    TZuFlatComboPanel::SetWidth(Value);
    if (FInnerMaskEdit) FInnerMaskEdit->SetWidth(SaturatedInt(std::int64_t{FInnerPanel->Width()} + 4));
    if (TControl::OnResize) TControl::OnResize(this);
}

void TZuDatePicker::SetHeight(int Value) {
    TZuFlatComboPanel::SetHeight(Value);
    if (FInnerMaskEdit) FInnerMaskEdit->SetHeight(SaturatedInt(std::int64_t{FInnerPanel->Height()} + 4));
    if (TControl::OnResize) TControl::OnResize(this);
}

// Three OnResize from the host's, two from each setter here.
void TZuDatePicker::Resize() {
    TZuFlatComboPanel::Resize();
    SetWidth(GetWidth());
    SetHeight(GetHeight());
}

void TZuDatePicker::SetDate(TDateTime Value) {
    const std::string separator(1, DateSeparator);
    FInnerMaskEdit->SetText(FormatDateTime("dd" + separator + "mm" + separator + "yyyy", ValidDateTime(Value)));
}

TDateTime TZuDatePicker::GetDate() const {
    try {
        return StrToDateTime(FInnerMaskEdit->Text(), DateControlsOrder);
    } catch (const std::exception&) {
        ReportBadText();
        return 0;
    }
}

void TZuDatePicker::ReportBadText() const {
    ShowMessage("Неправильный формат даты (" + FInnerMaskEdit->Text() + ") :(");
}

void TZuDatePicker::MyButtonDown(TObject*) {
    // The drop-down opens in any case, on the calendar's previous date when the text fails.
    try {
        FCalendar->SetDate(StrToDateTime(FInnerMaskEdit->Text(), DateControlsOrder));
    } catch (const std::exception&) {
        ReportBadText();
    }
    if (OnButtonDown) OnButtonDown(this);
}

void TZuDatePicker::MyDropDown(TObject*) {
    FitCalendarWindow(FCalendarForm, FCalendar);
    if (OnDropDown) OnDropDown(this);
}

void TZuDatePicker::MyButtonUp(TObject*) {
    SetDate(FCalendar->Date());
    if (OnButtonUp) OnButtonUp(this);
}

void TZuDatePicker::MyCalendarClick(TObject*) {
    SetDate(FCalendar->Date());
    if (OnCalendarClick) OnCalendarClick(this);
}

void TZuDatePicker::MyFormKeyDown(TObject*, Word& Key, TShiftState) {
    if (ClosesCalendarWindow(Key)) ComboFormHide();
}

std::string TZuDatePicker::GetEditMask() const { return FInnerMaskEdit->EditMask(); }
void TZuDatePicker::SetEditMask(const std::string& Value) { FInnerMaskEdit->SetEditMask(Value); }
int TZuDatePicker::GetMaxLength() const { return FInnerMaskEdit->MaxLength(); }
void TZuDatePicker::SetMaxLength(int Value) { FInnerMaskEdit->SetMaxLength(Value); }
std::string TZuDatePicker::GetText() const { return FInnerMaskEdit->Text(); }
void TZuDatePicker::SetText(std::string Value) { FInnerMaskEdit->SetText(Value); }
bool TZuDatePicker::GetAutoSelect() const { return FInnerMaskEdit->AutoSelect(); }
void TZuDatePicker::SetAutoSelect(bool Value) { FInnerMaskEdit->SetAutoSelect(Value); }
TEditCharCase TZuDatePicker::GetCharCase() const { return FInnerMaskEdit->CharCase(); }
void TZuDatePicker::SetCharCase(TEditCharCase Value) { FInnerMaskEdit->SetCharCase(Value); }
char TZuDatePicker::GetPasswordChar() const { return FInnerMaskEdit->PasswordChar(); }
void TZuDatePicker::SetPasswordChar(char Value) { FInnerMaskEdit->SetPasswordChar(Value); }
bool TZuDatePicker::GetReadOnly() const { return FInnerMaskEdit->ReadOnly(); }
void TZuDatePicker::SetReadOnly(bool Value) { FInnerMaskEdit->SetReadOnly(Value); }
TDateTime TZuDatePicker::GetMinDate() const { return FCalendar->MinDate(); }
void TZuDatePicker::SetMinDate(TDateTime Value) { FCalendar->SetMinDate(Value); }
TDateTime TZuDatePicker::GetMaxDate() const { return FCalendar->MaxDate(); }
void TZuDatePicker::SetMaxDate(TDateTime Value) { FCalendar->SetMaxDate(Value); }
bool TZuDatePicker::GetShowToday() const { return FCalendar->ShowToday(); }
void TZuDatePicker::SetShowToday(bool Value) { FCalendar->SetShowToday(Value); }
bool TZuDatePicker::GetShowTodayCircle() const { return FCalendar->ShowTodayCircle(); }
void TZuDatePicker::SetShowTodayCircle(bool Value) { FCalendar->SetShowTodayCircle(Value); }
bool TZuDatePicker::GetWeekNumbers() const { return FCalendar->WeekNumbers(); }
void TZuDatePicker::SetWeekNumbers(bool Value) { FCalendar->SetWeekNumbers(Value); }
TFont* TZuDatePicker::GetCalendarFont() const { return FCalendar->Font(); }
void TZuDatePicker::SetCalendarFont(TFont* Value) { FCalendar->SetFont(Value); }

std::string TZuDatePicker::GetEditText() const { return FInnerMaskEdit->EditText(); }
void TZuDatePicker::SetEditText(const std::string& Value) { FInnerMaskEdit->SetEditText(Value); }
bool TZuDatePicker::GetModified() const { return FInnerMaskEdit->Modified(); }
void TZuDatePicker::SetModified(bool Value) { FInnerMaskEdit->SetModified(Value); }
int TZuDatePicker::GetSelLength() const { return FInnerMaskEdit->SelLength(); }
void TZuDatePicker::SetSelLength(int Value) { FInnerMaskEdit->SetSelLength(Value); }
int TZuDatePicker::GetSelStart() const { return FInnerMaskEdit->SelStart(); }
void TZuDatePicker::SetSelStart(int Value) { FInnerMaskEdit->SetSelStart(Value); }
std::string TZuDatePicker::GetSelText() const { return FInnerMaskEdit->SelText(); }
void TZuDatePicker::SetSelText(const std::string& Value) { FInnerMaskEdit->SetSelText(Value); }
void TZuDatePicker::Clear() { FInnerMaskEdit->Clear(); }
int TZuDatePicker::GetTextLen() const { return FInnerMaskEdit->GetTextLen(); }
void TZuDatePicker::ValidateEdit() { FInnerMaskEdit->ValidateEdit(); }
void TZuDatePicker::ClearSelection() { FInnerMaskEdit->ClearSelection(); }
void TZuDatePicker::ClearUndo() { FInnerMaskEdit->ClearUndo(); }
void TZuDatePicker::CopyToClipboard() { FInnerMaskEdit->CopyToClipboard(); }
void TZuDatePicker::CutToClipboard() { FInnerMaskEdit->CutToClipboard(); }
int TZuDatePicker::GetSelTextBuf(char* Buffer, int BufSize) { return FInnerMaskEdit->GetSelTextBuf(Buffer, BufSize); }
void TZuDatePicker::PasteFromClipboard() { FInnerMaskEdit->PasteFromClipboard(); }
void TZuDatePicker::SelectAll() { FInnerMaskEdit->SelectAll(); }
void TZuDatePicker::SetSelTextBuf(const char* Buffer) { FInnerMaskEdit->SetSelTextBuf(Buffer); }
void TZuDatePicker::Undo() { FInnerMaskEdit->Undo(); }

void TZuDatePicker::MyChange(TObject*) {
    if (OnChange) OnChange(this);
}

void TZuDatePicker::MyKeyDown(TObject*, Word& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TZuDatePicker::MyKeyPress(TObject*, char& Key) {
    if (TWinControl::OnKeyPress) TWinControl::OnKeyPress(this, Key);
}

void TZuDatePicker::MyKeyUp(TObject*, Word& Key, TShiftState Shift) {
    if (TWinControl::OnKeyUp) TWinControl::OnKeyUp(this, Key, Shift);
}

// The panel's own mouse and click events, with the masked edit's coordinates.
void TZuDatePicker::MyMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (TControl::OnMouseDown) TControl::OnMouseDown(this, Button, Shift, X, Y);
}

void TZuDatePicker::MyMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    if (TControl::OnMouseMove) TControl::OnMouseMove(this, Shift, X, Y);
}

void TZuDatePicker::MyMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (TControl::OnMouseUp) TControl::OnMouseUp(this, Button, Shift, X, Y);
}

void TZuDatePicker::MyClick(TObject*) {
    if (TControl::OnClick) TControl::OnClick(this);
}

void TZuDatePicker::MyDblClick(TObject*) {
    if (TControl::OnDblClick) TControl::OnDblClick(this);
}

namespace Zudatepicker {
void Register() { RegisterComponents("Zuvex", {&TZuDatePicker::StaticClass()}); }
}
