// The palette page "Zuvex" as a whole, filled by the three families' registration calls:
// every class written and read back, and the stored defaults that differ on purpose from
// what the constructors give.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controls/dropdown/DropDownRegistration.h"
#include "controls/edit/EditRegistration.h"
#include "controls/flat/FlatRegistration.h"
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
            if (p.storedDefault && p.getOrd && p.getOrd(c) != *p.storedDefault) found.insert(cls->Name() + "." + p.name);
    }
    const std::set<std::string> expected = {
        "TZuvexSimpleSpeedButton.Enabled",
        "TZuvexFlatButton.Width", "TZuvexFlatButton.Height", "TZuvexFlatButton.Enabled", "TZuvexFlatButton.HotTrack",
        "TZuvexFlatButton.HotTrackColor", "TZuvexFlatButton.Margin", "TZuvexFlatButton.NumGlyphs",
        "TZuvexFlatButton.Spacing",
        "TZuvexCaption.Width", "TZuvexCaption.Height", "TZuvexCaption.HotTrack", "TZuvexCaption.HotTrackColor",
        "TZuvexFlatEdit.Width", "TZuvexFlatEdit.Height", "TZuvexFlatEdit.AutoSelect", "TZuvexFlatEdit.Color",
        "TZuvexFlatEdit.HideSelection", "TZuvexFlatEdit.TabStop",
        "TZuFlatMaskEdit.Width", "TZuFlatMaskEdit.Height",
        "TZuHotKey.Width", "TZuHotKey.Height", "TZuHotKey.HotKey", "TZuHotKey.InvalidKeys", "TZuHotKey.Modifiers",
        "TZuvexFlatComboForm.Width", "TZuvexFlatComboForm.Height", "TZuvexFlatComboForm.ButtonWidth",
        "TZuvexFlatComboForm.PictureCenter", "TZuvexFlatComboForm.PictureTransparent",
        "TZuFlatComboPanel.Width", "TZuFlatComboPanel.Height", "TZuFlatComboPanel.ButtonWidth",
        "TZuFlatComboPanel.PictureCenter", "TZuFlatComboPanel.PictureTransparent",
        "TZuvexFlatComboBox.ComboBoxColor",
        "TZuvexFlatComboCalendar.ShowToday", "TZuvexFlatComboCalendar.ShowTodayCircle",
        "TZuDatePicker.Width", "TZuDatePicker.Height", "TZuDatePicker.ShowToday", "TZuDatePicker.ShowTodayCircle",
    };
    std::string unexpected, missing;
    for (const std::string& f : found)
        if (!expected.count(f)) unexpected += " " + f;
    for (const std::string& e : expected)
        if (!found.count(e)) missing += " " + e;
    EXPECT_EQ(unexpected, "");
    EXPECT_EQ(missing, "");
}

}  // namespace
