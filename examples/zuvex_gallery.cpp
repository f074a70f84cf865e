// A window showing every flat control in its normal, hot, focused, down and disabled
// states, read from a form file. The "hot" samples are made hot through the same mouse
// notifications the platform sends; the rest follow the real mouse.
#include <cstdlib>
#include <string>

#include <cstdio>

#include "controls/dropdown/ComboFormUnit.h"
#include "controls/dropdown/DropDownRegistration.h"
#include "controls/dropdown/ZuDatePicker.h"
#include "controls/dropdown/ZuFlatComboPanel.h"
#include "controls/dropdown/ZuvexFlatComboBox.h"
#include "controls/dropdown/ZuvexFlatComboCalendar.h"
#include "controls/dropdown/ZuvexFlatComboForm.h"
#include "controls/edit/EditRegistration.h"
#include "controls/edit/ZuFlatMaskEdit.h"
#include "controls/edit/ZuHotKey.h"
#include "controls/edit/ZuvexFlatEdit.h"
#include "controls/flat/FlatRegistration.h"
#include "controls/flat/ZuFlatPanel.h"
#include "controls/flat/ZuvexCaption.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "controls/flat/ZuvexLabel.h"
#include "controls/flat/ZuvexSimpleSpeedButton.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/classes/Resources.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/ListBox.h"
#include "platform/core/stdctrls/MonthCalendar.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

// Its controls come from its form file, examples/zuvex_gallery.dfm.
class TGalleryForm : public TForm {
public:
    // Does nothing beyond TForm. Every field stays null until ReadFormResource fills it, so
    // BuildDropDowns, ListPalette and ShowStates may run only after reading, the order main keeps.
    explicit TGalleryForm(TComponent* owner) : TForm(owner) {}
    DECLARE_CLASS_INFO

    TZuvexSimpleSpeedButton* SpeedHot = nullptr;
    // ShowStates makes this button's child at index 1 hot, not the button itself.
    TZuvexFlatButton* ButtonHot = nullptr;
    // ShowStates makes the child at index 0 hot and focuses EditFocused's child 0 by default.
    TZuvexFlatEdit* EditHot = nullptr;
    TZuvexFlatEdit* EditFocused = nullptr;
    TZuvexLabel* LinkHot = nullptr;
    // Both caption bars are driven through their child at index 4: it is made hot on this one and
    // pressed down on BarDown.
    TZuvexCaption* BarHot = nullptr;
    TZuvexCaption* BarDown = nullptr;
    TZuFlatPanel* PanelHot = nullptr;
    TZuFlatPanel* PanelFocused = nullptr;
    // The masked edits and hot-key boxes are reached through Innermost, two levels down.
    TZuFlatMaskEdit* MaskHot = nullptr;
    TZuFlatMaskEdit* MaskFocused = nullptr;
    TZuHotKey* HotKeyHot = nullptr;
    TZuHotKey* HotKeyFocused = nullptr;
    // These two hosts get their drop-down windows from BuildDropDowns rather than from the form
    // file.
    TZuvexFlatComboForm* DropEdit = nullptr;
    TZuFlatComboPanel* DropPanel = nullptr;
    TZuvexFlatComboBox* ComboBox = nullptr;
    TZuvexFlatComboCalendar* ComboCalendar = nullptr;
    TZuDatePicker* DatePicker = nullptr;
    // ListPalette replaces the caption this label has in the form file.
    TLabel* PaletteList = nullptr;

    // What a form designer would offer on the controls' palette page, read from the registry.
    void ListPalette() {
        // The separator starts as one space and becomes ", " after the first name. For classes TX
        // and TY the caption is `Palette page "Zuvex": TX, TY.`, and with none it is `Palette page
        // "Zuvex":.`. Names appear in the order OnPage yields them.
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
        // The window is owned by DropEdit, so it goes when the edit goes. The list is owned by the
        // window and also parented to it, which places it inside.
        auto* listForm = new TComboForm(DropEdit);
        auto* list = new TListBox(listForm);
        list->SetParent(listForm);
        list->SetAlign(alClient);
        list->SetBorderStyle(bsNone);
        for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
            list->Items()->Add(day);
        // Seven rows exactly: with 13-pixel items the client area is 91 pixels, so all seven days
        // fit.
        listForm->SetClientHeight(7 * list->ItemHeight());
        // Copies the clicked day into the edit and notes it.
        list->OnClick = TNotifyEvent([this, list](TObject*) {
            DropEdit->SetText(list->Items()->operator[](list->ItemIndex()));
            Note("picked " + DropEdit->GetText());
        });
        // Releasing the mouse over the list closes the window through its host.
        list->OnMouseUp = TMouseEvent(
            [this](TObject*, TMouseButton, TShiftState, int, int) { DropEdit->ComboFormHide(); });
        // Hands the window to the host, which shows it when it drops down.
        DropEdit->SetComboForm(listForm);
        // Watch sets OnDropDown to a plain note, and the next statement replaces it. If Watch came
        // last, the step that selects the current day would be lost.
        Watch(DropEdit, "edit");
        DropEdit->OnDropDown = TNotifyEvent([this, list](TObject*) {
            // Selects the day matching the edit's text, so the current choice is highlighted when
            // the window opens.
            list->SetItemIndex(list->Items()->IndexOf(DropEdit->GetText()));
            Note("edit dropdown");
        });

        auto* calendarForm = new TComboForm(DropPanel);
        auto* calendar = new TMonthCalendar(calendarForm);
        calendar->SetParent(calendarForm);
        // AutoSize is switched on before Width and Height are read, so the window takes the
        // calendar's adjusted size.
        calendar->SetAutoSize(true);
        calendarForm->SetClientWidth(calendar->Width());
        calendarForm->SetClientHeight(calendar->Height());
        DropPanel->SetComboForm(calendarForm);
        Watch(DropPanel, "panel");

        // On top of Watch's notes, a change and a left-button release each log the current text;
        // other buttons are ignored.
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
    // Flushes each line so the end-to-end test reading stderr sees it at once.
    static void Note(const std::string& what) {
        std::fprintf(stderr, "gallery: %s\n", what.c_str());
        std::fflush(stderr);
    }
    // Works for any host with these three event names. name is captured by value because the
    // parameter is gone before any event fires.
    template <class Host>
    void Watch(Host* host, const std::string& name) {
        host->OnDropDown = TNotifyEvent([name](TObject*) { Note(name + " dropdown"); });
        host->OnButtonUp = TNotifyEvent([name](TObject*) { Note(name + " up"); });
        host->OnButtonClick = TNotifyEvent([name](TObject*) { Note(name + " click"); });
    }
    // Calls Watch first and then replaces its OnButtonUp, so the up note carries the control's
    // text. OnDropDown and OnButtonClick stay as Watch set them.
    template <class DateControl>
    void WatchDates(DateControl* control, const std::string& name) {
        Watch(control, name);
        control->OnButtonUp = TNotifyEvent([control, name](TObject*) { Note(name + " up " + control->GetText()); });
        control->OnCalendarClick = TNotifyEvent(
            [control, name](TObject*) { Note(name + " picked " + control->GetText()); });
    }

public:
    // The states a still picture cannot get from the mouse, set the way the platform would.
    // One sample holds the focus: the flat edit, or the one named ("panel", "mask", "hotkey").
    void ShowStates(const std::string& focus) {
        // CM_MOUSEENTER is sent straight to each sample through Perform, the same message the
        // platform sends when the mouse enters. main calls this after Show.
        SpeedHot->Perform(CM_MOUSEENTER, 0, 0);
        ButtonHot->Controls(1)->Perform(CM_MOUSEENTER, 0, 0);
        EditHot->Controls(0)->Perform(CM_MOUSEENTER, 0, 0);
        LinkHot->Perform(CM_MOUSEENTER, 0, 0);
        BarHot->Controls(4)->Perform(CM_MOUSEENTER, 0, 0);
        // The down state is set directly, not through a message. The cast takes child 4 of the bar
        // to be a speed button.
        static_cast<TSpeedButton*>(BarDown->Controls(4))->SetDown(true);
        PanelHot->Perform(CM_MOUSEENTER, 0, 0);
        // The masked edit and the hot-key box sit in an inner panel of their own.
        Innermost(MaskHot)->Perform(CM_MOUSEENTER, 0, 0);
        Innermost(HotKeyHot)->Perform(CM_MOUSEENTER, 0, 0);
        // Exactly one sample gets the focus. Any other text, including the empty one, falls to the
        // flat edit: `--focus-foo` gives "foo" and focuses EditFocused's child 0.
        if (focus == "panel")
            PanelFocused->SetFocus();
        else if (focus == "mask")
            static_cast<TWinControl*>(Innermost(MaskFocused))->SetFocus();
        else if (focus == "hotkey")
            static_cast<TWinControl*>(Innermost(HotKeyFocused))->SetFocus();
        else
            static_cast<TWinControl*>(EditFocused->Controls(0))->SetFocus();
    }
    // Goes from the box to its first child, the inner panel, and then to that panel's first child,
    // the edit or hot-key box itself. Both levels must have at least one child.
    static TControl* Innermost(TWinControl* box) { return static_cast<TWinControl*>(box->Controls(0))->Controls(0); }
};

// Built once, on the first call, with TForm as parent. TGalleryForm can be constructed from an
// owner, so MakeClassInfo gives it a factory.
const TClassInfo& TGalleryForm::StaticClass() {
    using T = TGalleryForm;
    static const TClassInfo info = MakeClassInfo<T>("TGalleryForm", TForm::StaticClass(), [](TClassBuilder<T>& c) {
        // Each name must match a component's Name in the form resource. The binder assigns through
        // dynamic_cast, so a component of another type leaves the member null.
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
    // rfind with position 0 is a prefix test, and substr(8) drops the eight characters of
    // "--focus-": `--focus-mask` gives "mask". Anything else gives an empty string.
    const std::string focus = argc > 1 && std::string(argv[1]).rfind("--focus-", 0) == 0
                                  ? std::string(argv[1]).substr(8)
                                  : "";
    Application->SetTitle("Zuvex gallery");
    // PaletteList in the form resource is a TLabel, so that class must be known when the resource
    // is read.
    RegisterClass(TLabel::StaticClass());
    RegisterFlatControls();
    RegisterEditControls();
    RegisterDropDownControls();
    // Inside the guard the order matters: the fields are filled by reading before BuildDropDowns
    // and ListPalette use them, and the form is shown before ShowStates sets the hot and focused
    // states.
    Application->Guard([&] {
        TGalleryForm* form = nullptr;
        Application->CreateForm(form);
        ReadFormResource(form, "TGalleryForm");
        form->BuildDropDowns();
        form->ListPalette();
        form->Show();
        form->ShowStates(focus);
        Application->Run();
    });
    return EXIT_SUCCESS;
}
