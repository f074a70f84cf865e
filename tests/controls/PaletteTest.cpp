// The palette page "Zuvex" as a whole, filled by the three families' registration calls:
// every class written and read back, and the stored defaults that differ on purpose from
// what the constructors give.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "controls/dropdown/DropDownRegistration.h"
#include "controls/edit/EditRegistration.h"
#include "controls/flat/FlatRegistration.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/stdctrls/ListBox.h"
#include "platform/core/stdctrls/MaskEdit.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/RadioGroup.h"
#include "platform/core/stdctrls/ScrollBox.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "tests/support/RoundTrip.h"

namespace {

void RegisterPalette() {
    RegisterStandardClasses();
    RegisterFlatControls();
    RegisterEditControls();
    RegisterDropDownControls();
}

TEST(Palette, TheThreeFamiliesRegisterAllThirteenControls) {
    RegisterPalette();
    std::set<std::string> names;
    for (const TClassInfo* cls : TClassRegistry::Instance().OnPage("Zuvex")) names.insert(cls->Name());
    EXPECT_EQ(names, (std::set<std::string>{"TZuFlatPanel", "TZuvexSimpleSpeedButton", "TZuvexFlatButton",
                                            "TZuvexLabel", "TZuvexCaption", "TZuvexFlatEdit", "TZuFlatMaskEdit",
                                            "TZuHotKey", "TZuvexFlatComboForm", "TZuFlatComboPanel",
                                            "TZuvexFlatComboBox", "TZuvexFlatComboCalendar", "TZuDatePicker"}));
}

// The writer leaves out a value equal to its declared default, so a new control reads back
// as it was written in every published value.
TEST(Palette, EveryControlReadsBackAsWritten) {
    RegisterPalette();
    std::string list;
    for (const TClassInfo* cls : TClassRegistry::Instance().OnPage("Zuvex"))
        for (const std::string& d : roundtrip::Differences(*cls, [](TComponent*) {}))
            list += "\n  " + cls->Name() + ": " + d;
    EXPECT_EQ(list, "");
}

// A value equal to its declared default is left out of the file and so comes back as the
// constructor's. Among the properties each control declares itself, these are the ones whose
// two differ on purpose; one that comes to differ by mistake shows up here.
TEST(Palette, StoredDefaultsDifferFromTheConstructorsOnlyWhereTheControlsSaySo) {
    RegisterPalette();
    std::set<std::string> found;
    for (const TClassInfo* cls : TClassRegistry::Instance().OnPage("Zuvex")) {
        TForm owner(nullptr);
        TComponent* c = cls->GetFactory()(&owner);
        for (const TPropInfo& p : cls->props)
            if (p.storedDefault && p.access->GetOrd(c) != *p.storedDefault) found.insert(cls->Name() + "." + p.name);
    }
    const std::set<std::string> expected = {
        "TZuvexSimpleSpeedButton.Enabled",
        "TZuvexFlatButton.Width",
        "TZuvexFlatButton.Height",
        "TZuvexFlatButton.Enabled",
        "TZuvexFlatButton.HotTrack",
        "TZuvexFlatButton.HotTrackColor",
        "TZuvexFlatButton.Margin",
        "TZuvexFlatButton.NumGlyphs",
        "TZuvexFlatButton.Spacing",
        "TZuvexCaption.Width",
        "TZuvexCaption.Height",
        "TZuvexCaption.HotTrack",
        "TZuvexCaption.HotTrackColor",
        "TZuvexFlatEdit.Width",
        "TZuvexFlatEdit.Height",
        "TZuvexFlatEdit.AutoSelect",
        "TZuvexFlatEdit.Color",
        "TZuvexFlatEdit.HideSelection",
        "TZuvexFlatEdit.TabStop",
        "TZuFlatMaskEdit.Width",
        "TZuFlatMaskEdit.Height",
        "TZuHotKey.Width",
        "TZuHotKey.Height",
        "TZuHotKey.HotKey",
        "TZuHotKey.InvalidKeys",
        "TZuHotKey.Modifiers",
        "TZuvexFlatComboForm.Width",
        "TZuvexFlatComboForm.Height",
        "TZuvexFlatComboForm.ButtonWidth",
        "TZuvexFlatComboForm.PictureCenter",
        "TZuvexFlatComboForm.PictureTransparent",
        "TZuFlatComboPanel.Width",
        "TZuFlatComboPanel.Height",
        "TZuFlatComboPanel.ButtonWidth",
        "TZuFlatComboPanel.PictureCenter",
        "TZuFlatComboPanel.PictureTransparent",
        "TZuvexFlatComboBox.ComboBoxColor",
        "TZuvexFlatComboCalendar.ShowToday",
        "TZuvexFlatComboCalendar.ShowTodayCircle",
        "TZuDatePicker.Width",
        "TZuDatePicker.Height",
        "TZuDatePicker.ShowToday",
        "TZuDatePicker.ShowTodayCircle",
    };
    std::string unexpected, missing;
    for (const std::string& f : found)
        if (!expected.count(f)) unexpected += " " + f;
    for (const std::string& e : expected)
        if (!found.count(e)) missing += " " + e;
    EXPECT_EQ(unexpected, "");
    EXPECT_EQ(missing, "");
}

// The key events are published by the controls that take typing, each with its own or the
// windowed control's storage, and by no panel: a form file cannot give a panel one.
TEST(Palette, KeyEventsArePublishedOnlyWhereTypingGoes) {
    RegisterPalette();
    const std::string all = "OnKeyDown OnKeyPress OnKeyUp";
    // The platform's own classes, then the palette's.
    const std::pair<const TClassInfo*, std::string> platform[] = {
        {&TPanel::StaticClass(), ""}, {&TScrollBox::StaticClass(), ""}, {&TRadioGroup::StaticClass(), ""},
        {&TEdit::StaticClass(), all}, {&TMaskEdit::StaticClass(), all}, {&TListBox::StaticClass(), all},
        {&TForm::StaticClass(), all},
    };
    const std::map<std::string, std::string> palette = {
        {"TZuFlatPanel", ""},           {"TZuvexSimpleSpeedButton", ""},
        {"TZuvexFlatButton", ""},       {"TZuvexLabel", ""},
        {"TZuvexCaption", ""},          {"TZuvexFlatEdit", all},
        {"TZuFlatMaskEdit", ""},        {"TZuHotKey", ""},
        {"TZuvexFlatComboForm", all},   {"TZuFlatComboPanel", ""},
        {"TZuvexFlatComboBox", all},    {"TZuvexFlatComboCalendar", all},
        {"TZuDatePicker", "OnKeyDown"},
    };
    auto keyEvents = [](const TClassInfo& cls) {
        std::string found;
        for (const TPropInfo* p : cls.AllProperties())
            if (p->name.rfind("OnKey", 0) == 0) found += (found.empty() ? "" : " ") + p->name;
        return found;
    };
    for (const auto& [cls, keys] : platform) EXPECT_EQ(keyEvents(*cls), keys) << cls->Name();
    std::size_t seen = 0;
    for (const TClassInfo* cls : TClassRegistry::Instance().OnPage("Zuvex")) {
        ASSERT_EQ(palette.count(cls->Name()), 1u) << cls->Name();
        EXPECT_EQ(keyEvents(*cls), palette.at(cls->Name())) << cls->Name();
        ++seen;
    }
    EXPECT_EQ(seen, palette.size());
}

// A window with a handler for the key events, and one control of each class read into it.
class TKeyForm : public TForm {
public:
    explicit TKeyForm(TComponent* owner) : TForm(owner) {}
    DECLARE_CLASS_INFO
    void Box1KeyDown(TObject*, Word&, TShiftState) {}
};

const TClassInfo& TKeyForm::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TKeyForm>(
        "TKeyForm", TForm::StaticClass(),
        [](TClassBuilder<TKeyForm>& c) { c.Method("Box1KeyDown", &TKeyForm::Box1KeyDown); });
    return info;
}

TEST(Palette, AFormFileGivesOnKeyDownToATypingControlAndNeverToAPanel) {
    RegisterPalette();
    const std::pair<const char*, bool> cases[] = {
        {"TPanel", false},          {"TZuFlatPanel", false}, {"TZuHotKey", false},     {"TZuFlatComboPanel", false},
        {"TZuFlatMaskEdit", false}, {"TEdit", true},         {"TZuvexFlatEdit", true}, {"TZuDatePicker", true},
    };
    for (const auto& [cls, accepted] : cases) {
        TKeyForm form(nullptr);
        const std::string text = std::string("object KeyForm: TKeyForm\n  object Box1: ") + cls +
                                 "\n    OnKeyDown = Box1KeyDown\n  end\nend\n";
        if (accepted)
            EXPECT_NO_THROW(ReadComponentText(&form, text)) << cls;
        else
            EXPECT_THROW(ReadComponentText(&form, text), EReadError) << cls;
    }
}

}  // namespace
