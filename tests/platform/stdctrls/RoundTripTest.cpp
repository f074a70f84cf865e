// Every registered class of the platform: a new instance written and read back is the same
// in every published value, and so is one whose property holds its declared default (the
// writer leaves such a value out, so the constructor must give it).
#include <gtest/gtest.h>

#include "platform/core/stdctrls/StandardClasses.h"
#include "tests/support/RoundTrip.h"

namespace {

// A static text that sizes itself to its caption does so when it is read, not when it is
// made: a new one keeps its constructor's width until then, as on the original platform.
bool Expected(const std::string& difference) {
    return difference.find("TStaticText") == 0 && difference.find(": Width: ") != std::string::npos;
}

std::vector<std::string> AllDifferences() {
    std::vector<std::string> found;
    for (const TClassInfo* cls : TClassRegistry::Instance().All()) {
        if (!cls->GetFactory()) continue;
        for (const std::string& d : roundtrip::Differences(*cls, [](TComponent*) {}))
            found.push_back(cls->Name() + " new: " + d);
        std::erase_if(found, Expected);
        for (const TPropInfo* p : cls->AllProperties()) {
            if (!p->storedDefault) continue;
            for (const std::string& d :
                 roundtrip::Differences(*cls, [&](TComponent* c) { p->access->SetOrd(c, *p->storedDefault); }))
                found.push_back(cls->Name() + " with " + p->name + " at its default: " + d);
        }
        std::erase_if(found, Expected);
    }
    return found;
}

TEST(RoundTrip, EveryPlatformClassReadsBackAsWritten) {
    RegisterStandardClasses();
    const std::vector<std::string> found = AllDifferences();
    std::string list;
    for (const std::string& d : found) list += "\n  " + d;
    EXPECT_TRUE(found.empty()) << found.size() << " differences:" << list;
}

}  // namespace

TEST(RoundTrip, ThePlatformsDeclaredDefaultsAreWhatItsConstructorsGive) {
    RegisterStandardClasses();
    std::string list;
    for (const TClassInfo* cls : TClassRegistry::Instance().All()) {
        if (!cls->GetFactory()) continue;
        TForm owner(nullptr);
        TComponent* c = cls->GetFactory()(&owner);
        for (const TPropInfo* p : cls->AllProperties())
            if (p->storedDefault && p->access->GetOrd(c) != *p->storedDefault)
                list += "\n  " + cls->Name() + "." + p->name + ": declared " + std::to_string(*p->storedDefault) +
                        ", made " + std::to_string(p->access->GetOrd(c));
    }
    EXPECT_EQ(list, "");
}

TEST(RoundTrip, ANewFormReadsBackAsWritten) {
    TForm original(nullptr), copy(nullptr);
    original.SetName("Form1");
    ReadComponentText(&copy, WriteComponentText(&original));
    std::vector<std::string> found;
    roundtrip::Compare(&original, &copy, "", found);
    std::string list;
    for (const std::string& d : found) list += "\n  " + d;
    EXPECT_EQ(list, "");
}
