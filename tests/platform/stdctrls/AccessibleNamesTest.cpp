// What assistive technology reads of controls, without a widget set: a frame hands its
// name and labels to the control it holds, labels name what they point at, captions read
// without their marks and padding, and a gauge reads as its percentage.
#include <gtest/gtest.h>

#include "platform/core/kernel/Accelerator.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/stdctrls/Gauge.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/RadioGroup.h"
#include "platform/core/stdctrls/StaticText.h"

namespace {

class AccessibleNames : public ::testing::Test {
protected:
    template <class T>
    T* Make(TWinControl* parent) {
        auto* c = new T(&form);
        c->SetParent(parent);
        return c;
    }
    static std::vector<const TControl*> Labels(const TControl* c) { return c->Accessible().LabelledBy; }
    TForm form{nullptr};
};

}  // namespace

TEST_F(AccessibleNames, AFrameHandsItsNameAndLabelsToTheControlItHolds) {
    // A framed panel around a panel around an edit, as the flat edit boxes are built.
    auto* frame = Make<TPanel>(&form);
    auto* inner = Make<TPanel>(frame);
    auto* edit = Make<TEdit>(inner);
    frame->SetAccessibleName("Shut down at: hours");
    auto* unit = Make<TStaticText>(&form);
    unit->SetCaption("h.");
    unit->SetFocusControl(frame);

    const TAccessibleInfo info = edit->Accessible();
    EXPECT_EQ(info.Name, "Shut down at: hours");
    EXPECT_EQ(info.LabelledBy, std::vector<const TControl*>{unit});
    EXPECT_EQ(unit->Accessible().LabelFor, edit) << "the label points at the control that reads";
    EXPECT_EQ(unit->Accessible().Name, "h.");
    for (const TControl* wrapper : {static_cast<TControl*>(frame), static_cast<TControl*>(inner)}) {
        EXPECT_EQ(wrapper->Accessible().Name, "") << "a frame reads as nothing of its own";
        EXPECT_TRUE(Labels(wrapper).empty());
    }

    // A second control in the inner panel: that panel holds a group now, and the name and
    // the label go to it.
    Make<TEdit>(inner);
    EXPECT_EQ(edit->Accessible().Name, "");
    EXPECT_EQ(inner->Accessible().Name, "Shut down at: hours");
    EXPECT_EQ(frame->Accessible().Name, "");
    EXPECT_EQ(unit->Accessible().LabelFor, inner);
}

TEST_F(AccessibleNames, AControlWithoutANameIsNamedByItsLabelAndItsOwnNameWins) {
    auto* group = Make<TRadioGroup>(&form);
    auto* title = Make<TStaticText>(&form);
    title->SetCaption("Event on:");
    title->SetFocusControl(group);
    EXPECT_EQ(group->Accessible().Role, arGrouping);
    EXPECT_EQ(group->Accessible().Name, "Event on:");
    EXPECT_EQ(Labels(group), std::vector<const TControl*>{title});

    group->SetCaption("&Mode");
    EXPECT_EQ(group->Accessible().Name, "Mode") << "a caption of its own comes first";
    group->SetAccessibleName("Ending");
    EXPECT_EQ(group->Accessible().Name, "Ending") << "and a name given for assistive technology first of all";

    // A label (TLabel) names the same way; a freed control is forgotten by its labels.
    auto* edit = Make<TEdit>(&form);
    auto* label = Make<TLabel>(&form);
    label->SetCaption("&Name:");
    label->SetFocusControl(edit);
    EXPECT_EQ(edit->Accessible().Name, "Name:");
    EXPECT_EQ(label->Accessible().Accelerator, "Alt+N");
    delete edit;
    EXPECT_EQ(label->FocusControl(), nullptr);
    delete group;
    EXPECT_EQ(title->FocusControl(), nullptr);
    EXPECT_EQ(title->Accessible().LabelFor, nullptr);
}

TEST_F(AccessibleNames, AFormIsAWindowNamedByItsCaptionAndABorderlessOneAPopUpWithoutName) {
    form.SetCaption("Sonvara 1.21");
    EXPECT_EQ(form.Accessible().Role, arWindow);
    EXPECT_EQ(form.Accessible().Name, "Sonvara 1.21");
    form.SetBorderStyle(bsNone);  // as the drop-down window is
    EXPECT_EQ(form.Accessible().Role, arPopup);
    EXPECT_EQ(form.Accessible().Name, "") << "no title bar shows its caption";
}

TEST_F(AccessibleNames, AGaugeIsAReadOnlyProgressBarWhoseValueIsItsPercentage) {
    auto* frame = Make<TPanel>(&form);
    auto* gauge = Make<TCGauge>(frame);
    auto* title = Make<TStaticText>(&form);
    title->SetCaption("Process:");
    title->SetFocusControl(frame);  // a gauge takes no focus: its title points at its frame
    gauge->SetMaxValue(150);
    gauge->SetMinValue(50);
    gauge->SetProgress(100);
    const TAccessibleInfo info = gauge->Accessible();
    EXPECT_EQ(info.Role, arProgressBar);
    EXPECT_TRUE(info.ReadOnly);
    ASSERT_TRUE(info.Value);
    EXPECT_EQ(info.Value->Min, 0);
    EXPECT_EQ(info.Value->Max, 100);
    EXPECT_EQ(info.Value->Current, 50);
    EXPECT_EQ(info.ValueText, "50%");
    EXPECT_EQ(info.Name, "Process:");
}

struct ReadCase {
    const char* caption;
    bool marks;
    const char* read;
};

class CaptionsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CaptionsRead, WithoutMarksOrPadding) {
    EXPECT_EQ(ReadCaption(GetParam().caption, GetParam().marks), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Table, CaptionsRead,
                         ::testing::Values(ReadCase{"&Start", true, "Start"}, ReadCase{"R&&D", true, "R&D"},
                                           ReadCase{"&Start", false, "&Start"},
                                           ReadCase{
                                               "https://www.example.org/                 /files/a.zip                 ",
                                               true, "https://www.example.org/ /files/a.zip"},
                                           ReadCase{"  two\n lines\t", true, "two lines"}, ReadCase{"   ", true, ""},
                                           ReadCase{"", true, ""}));
