// The flat controls written and read back: what comes back different is what their
// declared stored defaults fix on purpose (the writer leaves out a value equal to one).
#include <gtest/gtest.h>

#include "controls/edit/ZuvexFlatEdit.h"
#include "controls/flat/ZuFlatPanel.h"
#include "controls/flat/ZuvexCaption.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "controls/flat/ZuvexLabel.h"
#include "controls/flat/ZuvexSimpleSpeedButton.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "tests/support/RoundTrip.h"

TEST(RoundTrip, FlatControlsDifferOnlyWhereTheirStoredDefaultsSaySo) {
    RegisterStandardClasses();
    Zuflatpanel::Register();
    Zuvexsimplespeedbutton::Register();
    Zuvexflatbutton::Register();
    Zuvexlabel::Register();
    Zuvexcaption::Register();
    Zuvexflatedit::Register();
    std::string list;
    for (const TClassInfo* cls : TClassRegistry::Instance().OnPage("Zuvex"))
        for (const std::string& d : roundtrip::Differences(*cls, [](TComponent*) {}))
            list += "\n  " + cls->Name() + ": " + d;
    EXPECT_EQ(list, "");
}
