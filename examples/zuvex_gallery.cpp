// A window showing every flat control in its normal, hot, focused, down and disabled
// states, read from a form file. The "hot" samples are made hot through the same mouse
// notifications the platform sends; the rest follow the real mouse.
#include <cstdlib>
#include <string>

#include <cstdio>

#include "controls/dropdown/ComboFormUnit.h"
#include "controls/dropdown/ZuDatePicker.h"
#include "controls/dropdown/ZuFlatComboPanel.h"
#include "controls/dropdown/ZuvexFlatComboBox.h"
#include "controls/dropdown/ZuvexFlatComboCalendar.h"
#include "controls/dropdown/ZuvexFlatComboForm.h"
#include "controls/edit/ZuFlatMaskEdit.h"
#include "controls/edit/ZuHotKey.h"
#include "controls/edit/ZuvexFlatEdit.h"
#include "controls/flat/ZuFlatPanel.h"
#include "controls/flat/ZuvexCaption.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "controls/flat/ZuvexLabel.h"
#include "controls/flat/ZuvexSimpleSpeedButton.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/ListBox.h"
#include "platform/core/stdctrls/MonthCalendar.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

const char* const kGalleryForm = R"(object GalleryForm: TGalleryForm
  Left = 0
  Top = 0
  Caption = 'Zuvex controls'
  ClientWidth = 640
  ClientHeight = 530
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Font.Color = clWindowText
  object HeadNormal: TLabel
    Left = 110
    Top = 10
    Caption = 'normal'
  end
  object HeadHot: TLabel
    Left = 215
    Top = 10
    Caption = 'hot'
  end
  object HeadFocused: TLabel
    Left = 320
    Top = 10
    Caption = 'focused'
  end
  object HeadDown: TLabel
    Left = 425
    Top = 10
    Caption = 'down'
  end
  object HeadDisabled: TLabel
    Left = 530
    Top = 10
    Caption = 'disabled'
  end
  object RowSpeed: TLabel
    Left = 8
    Top = 40
    Caption = 'Speed button'
  end
  object SpeedNormal: TZuvexSimpleSpeedButton
    Left = 110
    Top = 36
    Width = 90
    Height = 22
    Caption = '&Options'
    Enabled = True
  end
  object SpeedHot: TZuvexSimpleSpeedButton
    Left = 215
    Top = 36
    Width = 90
    Height = 22
    Caption = '&Options'
    Enabled = True
  end
  object SpeedDown: TZuvexSimpleSpeedButton
    Left = 425
    Top = 36
    Width = 90
    Height = 22
    Caption = '&Options'
    GroupIndex = 1
    AllowAllUp = True
    Down = True
    Enabled = True
  end
  object SpeedDisabled: TZuvexSimpleSpeedButton
    Left = 530
    Top = 36
    Width = 90
    Height = 22
    Caption = '&Options'
    Enabled = False
  end
  object RowButton: TLabel
    Left = 8
    Top = 84
    Caption = 'Flat button'
  end
  object ButtonNormal: TZuvexFlatButton
    Left = 110
    Top = 80
    Width = 86
    Height = 22
    Caption = '&Start'
    Enabled = True
    HotTrack = True
    HotTrackColor = 2147483646
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
    Font.Color = clActiveCaption
  end
  object ButtonHot: TZuvexFlatButton
    Left = 215
    Top = 80
    Width = 86
    Height = 22
    Caption = '&Start'
    Enabled = True
    HotTrack = True
    HotTrackColor = 2147483646
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
  end
  object ButtonDown: TZuvexFlatButton
    Left = 425
    Top = 80
    Width = 86
    Height = 22
    Caption = '&Start'
    Enabled = True
    HotTrack = True
    HotTrackColor = 2147483646
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
    GroupIndex = 2
    AllowAllUp = True
    Down = True
  end
  object ButtonDisabled: TZuvexFlatButton
    Left = 530
    Top = 80
    Width = 86
    Height = 22
    Caption = '&Start'
    Enabled = False
    HotTrack = True
    HotTrackColor = 2147483646
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
  end
  object RowEdit: TLabel
    Left = 8
    Top = 128
    Caption = 'Flat edit'
  end
  object EditNormal: TZuvexFlatEdit
    Left = 110
    Top = 126
    Width = 90
    Height = 17
    Color = clWindow
    TabStop = True
    Text = '12'
  end
  object EditHot: TZuvexFlatEdit
    Left = 215
    Top = 126
    Width = 90
    Height = 17
    Color = clWindow
    TabStop = True
    Text = '12'
  end
  object EditFocused: TZuvexFlatEdit
    Left = 320
    Top = 126
    Width = 90
    Height = 17
    Color = clWindow
    TabStop = True
    Text = '12'
  end
  object EditDisabled: TZuvexFlatEdit
    Left = 530
    Top = 126
    Width = 90
    Height = 17
    Color = clWindow
    TabStop = True
    Enabled = False
    Text = '12'
  end
  object RowLabel: TLabel
    Left = 8
    Top = 170
    Caption = 'Link label'
  end
  object LinkNormal: TZuvexLabel
    Left = 110
    Top = 170
    Caption = 'mail the author'
    Font.Color = clNavy
    HotTrackColor = clBlue
  end
  object LinkHot: TZuvexLabel
    Left = 215
    Top = 170
    Caption = 'mail the author'
    Font.Color = clNavy
    HotTrackColor = clBlue
  end
  object LinkDisabled: TZuvexLabel
    Left = 530
    Top = 170
    Caption = 'mail the author'
    Font.Color = clNavy
    Enabled = False
  end
  object RowCaption: TLabel
    Left = 8
    Top = 212
    Caption = 'Caption bar'
  end
  object BarNormal: TZuvexCaption
    Left = 110
    Top = 208
    Width = 95
    Height = 20
    Caption = 'Heading'
  end
  object BarHot: TZuvexCaption
    Left = 215
    Top = 208
    Width = 95
    Height = 20
    Caption = 'Heading'
  end
  object BarDown: TZuvexCaption
    Left = 425
    Top = 208
    Width = 95
    Height = 20
    Caption = 'Heading'
  end
  object RowPanel: TLabel
    Left = 8
    Top = 256
    Caption = 'Flat panel'
  end
  object PanelNormal: TZuFlatPanel
    Left = 110
    Top = 250
    Width = 90
    Height = 28
    Caption = 'panel'
    TabStop = True
  end
  object PanelHot: TZuFlatPanel
    Left = 215
    Top = 250
    Width = 90
    Height = 28
    Caption = 'panel'
  end
  object PanelFocused: TZuFlatPanel
    Left = 320
    Top = 250
    Width = 90
    Height = 28
    Caption = 'panel'
    TabStop = True
  end
  object PanelFixed: TZuFlatPanel
    Left = 425
    Top = 250
    Width = 90
    Height = 28
    Caption = 'HotTrack off'
    HotTrack = False
  end
  object RowDropDown: TLabel
    Left = 8
    Top = 300
    Caption = 'Drop-down edit'
  end
  object DropEdit: TZuvexFlatComboForm
    Left = 110
    Top = 296
    Width = 145
    Height = 17
    Text = 'Wednesday'
  end
  object RowDropPanel: TLabel
    Left = 320
    Top = 300
    Caption = 'Drop-down panel'
  end
  object DropPanel: TZuFlatComboPanel
    Left = 425
    Top = 296
    Width = 90
    Height = 17
    AutosizeFormWidth = False
  end
  object RowMask: TLabel
    Left = 8
    Top = 332
    Caption = 'Flat masked edit'
  end
  object MaskNormal: TZuFlatMaskEdit
    Left = 110
    Top = 330
    Width = 100
    Height = 17
    EditMask = '!99/99/0000;1; '
    Text = '05.03.2000'
  end
  object MaskHot: TZuFlatMaskEdit
    Left = 215
    Top = 330
    Width = 100
    Height = 17
    EditMask = '(999) 000-0000;1;_'
    Text = '(555) 123-4567'
  end
  object MaskFocused: TZuFlatMaskEdit
    Left = 320
    Top = 330
    Width = 100
    Height = 17
    EditMask = '(999) 000-0000;1;_'
  end
  object MaskDisabled: TZuFlatMaskEdit
    Left = 530
    Top = 330
    Width = 100
    Height = 17
    EditMask = '!99/99/0000;1; '
    Text = '05.03.2000'
    Enabled = False
  end
  object RowHotKey: TLabel
    Left = 8
    Top = 362
    Caption = 'Flat hot-key box'
  end
  object HotKeyNormal: TZuHotKey
    Left = 110
    Top = 360
    Width = 100
    Height = 17
    HotKey = 32833
    InvalidKeys = [hcNone, hcShift]
    Modifiers = [hkAlt]
  end
  object HotKeyHot: TZuHotKey
    Left = 215
    Top = 360
    Width = 100
    Height = 17
    HotKey = 24651
    InvalidKeys = [hcNone, hcShift]
    Modifiers = [hkAlt]
  end
  object HotKeyFocused: TZuHotKey
    Left = 320
    Top = 360
    Width = 100
    Height = 17
    HotKey = 16500
    InvalidKeys = [hcNone, hcShift]
    Modifiers = [hkAlt]
  end
  object HotKeyDisabled: TZuHotKey
    Left = 530
    Top = 360
    Width = 100
    Height = 17
    HotKey = 32833
    InvalidKeys = [hcNone, hcShift]
    Modifiers = [hkAlt]
    Enabled = False
  end
  object RowComboBox: TLabel
    Left = 8
    Top = 392
    Caption = 'Flat combo box'
  end
  object ComboBox: TZuvexFlatComboBox
    Left = 110
    Top = 390
    Width = 145
    Height = 17
    Items.Strings = (
      'January'
      'February'
      'March'
      'April'
      'May'
      'June'
      'July'
      'August'
      'September'
      'October'
      'November'
      'December')
  end
  object RowComboCalendar: TLabel
    Left = 320
    Top = 392
    Caption = 'Combo calendar'
  end
  object ComboCalendar: TZuvexFlatComboCalendar
    Left = 425
    Top = 390
    Width = 90
    Height = 17
    Date = 46188
  end
  object RowDatePicker: TLabel
    Left = 8
    Top = 422
    Caption = 'Date picker'
  end
  object DatePicker: TZuDatePicker
    Left = 110
    Top = 420
    Date = 46188
  end
  object PaletteList: TLabel
    Left = 8
    Top = 456
    Width = 624
    WordWrap = True
  end
  object Note: TLabel
    Left = 8
    Top = 506
    Caption = 'Move the mouse over the "normal" column; Tab moves the focus.'
  end
end
)";

class TGalleryForm : public TForm {
public:
    explicit TGalleryForm(TComponent* owner) : TForm(owner) {}
    DECLARE_CLASS_INFO

    TZuvexSimpleSpeedButton* SpeedHot = nullptr;
    TZuvexFlatButton* ButtonHot = nullptr;
    TZuvexFlatEdit* EditHot = nullptr;
    TZuvexFlatEdit* EditFocused = nullptr;
    TZuvexLabel* LinkHot = nullptr;
    TZuvexCaption* BarHot = nullptr;
    TZuvexCaption* BarDown = nullptr;
    TZuFlatPanel* PanelHot = nullptr;
    TZuFlatPanel* PanelFocused = nullptr;
    TZuFlatMaskEdit* MaskHot = nullptr;
    TZuFlatMaskEdit* MaskFocused = nullptr;
    TZuHotKey* HotKeyHot = nullptr;
    TZuHotKey* HotKeyFocused = nullptr;
    TZuvexFlatComboForm* DropEdit = nullptr;
    TZuFlatComboPanel* DropPanel = nullptr;
    TZuvexFlatComboBox* ComboBox = nullptr;
    TZuvexFlatComboCalendar* ComboCalendar = nullptr;
    TZuDatePicker* DatePicker = nullptr;
    TLabel* PaletteList = nullptr;

    // What a form designer would offer on the controls' palette page, read from the registry.
    void ListPalette() {
        std::string text = "Palette page \"Zuvex\":";
        const char* separator = " ";
        for (const TClassInfo* info : TClassRegistry::Instance().OnPage("Zuvex")) {
            text += separator + info->Name();
            separator = ", ";
        }
        PaletteList->SetCaption(text + ".");
    }

    // Each drop-down host gets a window of its own: a day list under the edit, a month
    // calendar under the panel. What happens is logged on stderr for the end-to-end test.
    void BuildDropDowns() {
        auto* listForm = new TComboForm(DropEdit);
        auto* list = new TListBox(listForm);
        list->SetParent(listForm);
        list->SetAlign(alClient);
        list->SetBorderStyle(bsNone);
        for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
            list->Items()->Add(day);
        listForm->SetClientHeight(7 * list->ItemHeight());
        list->OnClick = TNotifyEvent([this, list](TObject*) {
            DropEdit->SetText(list->Items()->operator[](list->ItemIndex()));
            Note("picked " + DropEdit->GetText());
        });
        list->OnMouseUp = TMouseEvent([this](TObject*, TMouseButton, TShiftState, int, int) { DropEdit->ComboFormHide(); });
        DropEdit->SetComboForm(listForm);
        Watch(DropEdit, "edit");
        DropEdit->OnDropDown = TNotifyEvent([this, list](TObject*) {
            list->SetItemIndex(list->Items()->IndexOf(DropEdit->GetText()));
            Note("edit dropdown");
        });

        auto* calendarForm = new TComboForm(DropPanel);
        auto* calendar = new TMonthCalendar(calendarForm);
        calendar->SetParent(calendarForm);
        calendar->SetAutoSize(true);
        calendarForm->SetClientWidth(calendar->Width());
        calendarForm->SetClientHeight(calendar->Height());
        DropPanel->SetComboForm(calendarForm);
        Watch(DropPanel, "panel");

        Watch(ComboBox, "combobox");
        ComboBox->OnChange = TNotifyEvent([this](TObject*) { Note("combobox changed " + ComboBox->GetText()); });
        ComboBox->OnComboBoxMouseUp = TMouseEvent([this](TObject*, TMouseButton button, TShiftState, int, int) {
            if (button == mbLeft) Note("combobox picked " + ComboBox->GetText());
        });
        // The date controls bring their calendars with them; their notes carry the text.
        WatchDates(ComboCalendar, "calendar");
        WatchDates(DatePicker, "datepicker");
    }

private:
    static void Note(const std::string& what) {
        std::fprintf(stderr, "gallery: %s\n", what.c_str());
        std::fflush(stderr);
    }
    template <class Host>
    void Watch(Host* host, const std::string& name) {
        host->OnDropDown = TNotifyEvent([name](TObject*) { Note(name + " dropdown"); });
        host->OnButtonUp = TNotifyEvent([name](TObject*) { Note(name + " up"); });
        host->OnButtonClick = TNotifyEvent([name](TObject*) { Note(name + " click"); });
    }
    template <class DateControl>
    void WatchDates(DateControl* control, const std::string& name) {
        Watch(control, name);
        control->OnButtonUp = TNotifyEvent([control, name](TObject*) { Note(name + " up " + control->GetText()); });
        control->OnCalendarClick = TNotifyEvent([control, name](TObject*) { Note(name + " picked " + control->GetText()); });
    }

public:

    // The states a still picture cannot get from the mouse, set the way the platform would.
    // One sample holds the focus: the flat edit, or the one named ("panel", "mask", "hotkey").
    void ShowStates(const std::string& focus) {
        SpeedHot->Perform(CM_MOUSEENTER, 0, 0);
        ButtonHot->Controls(1)->Perform(CM_MOUSEENTER, 0, 0);
        EditHot->Controls(0)->Perform(CM_MOUSEENTER, 0, 0);
        LinkHot->Perform(CM_MOUSEENTER, 0, 0);
        BarHot->Controls(4)->Perform(CM_MOUSEENTER, 0, 0);
        static_cast<TSpeedButton*>(BarDown->Controls(4))->SetDown(true);
        PanelHot->Perform(CM_MOUSEENTER, 0, 0);
        // The masked edit and the hot-key box sit in an inner panel of their own.
        Innermost(MaskHot)->Perform(CM_MOUSEENTER, 0, 0);
        Innermost(HotKeyHot)->Perform(CM_MOUSEENTER, 0, 0);
        if (focus == "panel")
            PanelFocused->SetFocus();
        else if (focus == "mask")
            static_cast<TWinControl*>(Innermost(MaskFocused))->SetFocus();
        else if (focus == "hotkey")
            static_cast<TWinControl*>(Innermost(HotKeyFocused))->SetFocus();
        else
            static_cast<TWinControl*>(EditFocused->Controls(0))->SetFocus();
    }
    static TControl* Innermost(TWinControl* box) { return static_cast<TWinControl*>(box->Controls(0))->Controls(0); }
};

const TClassInfo& TGalleryForm::StaticClass() {
    using T = TGalleryForm;
    static const TClassInfo info = MakeClassInfo<T>("TGalleryForm", TForm::StaticClass(), [](TClassBuilder<T>& c) {
        c.Field("SpeedHot", &T::SpeedHot)
            .Field("ButtonHot", &T::ButtonHot)
            .Field("EditHot", &T::EditHot)
            .Field("EditFocused", &T::EditFocused)
            .Field("LinkHot", &T::LinkHot)
            .Field("BarHot", &T::BarHot)
            .Field("BarDown", &T::BarDown)
            .Field("PanelHot", &T::PanelHot)
            .Field("PanelFocused", &T::PanelFocused)
            .Field("MaskHot", &T::MaskHot)
            .Field("MaskFocused", &T::MaskFocused)
            .Field("HotKeyHot", &T::HotKeyHot)
            .Field("HotKeyFocused", &T::HotKeyFocused)
            .Field("DropEdit", &T::DropEdit)
            .Field("DropPanel", &T::DropPanel)
            .Field("ComboBox", &T::ComboBox)
            .Field("ComboCalendar", &T::ComboCalendar)
            .Field("DatePicker", &T::DatePicker)
            .Field("PaletteList", &T::PaletteList);
    });
    return info;
}

}  // namespace

// Usage: zuvex_gallery [--focus-panel | --focus-mask | --focus-hotkey]
int main(int argc, char** argv) {
    TQtPlatform platform(argc, argv);
    const std::string focus = argc > 1 && std::string(argv[1]).rfind("--focus-", 0) == 0 ? std::string(argv[1]).substr(8) : "";
    Application->SetTitle("Zuvex gallery");
    RegisterClass(TLabel::StaticClass());
    Zuflatpanel::Register();
    Zuvexsimplespeedbutton::Register();
    Zuvexflatbutton::Register();
    Zuvexlabel::Register();
    Zuvexcaption::Register();
    Zuvexflatedit::Register();
    Zuflatmaskedit::Register();
    Zuhotkey::Register();
    Zuvexflatcomboform::Register();
    Zuflatcombopanel::Register();
    Zuvexflatcombobox::Register();
    Zuvexflatcombocalendar::Register();
    Zudatepicker::Register();
    Application->Guard([&] {
        TGalleryForm* form = nullptr;
        Application->CreateForm(form);
        ReadComponentText(form, kGalleryForm);
        form->BuildDropDowns();
        form->ListPalette();
        form->Show();
        form->ShowStates(focus);
        Application->Run();
    });
    return EXIT_SUCCESS;
}
