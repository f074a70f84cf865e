// The link label: hot colour and cursor under the mouse, kept to itself.
#include "tests/support/FormFixture.h"

#include "controls/flat/Hottrackcolor.h"
#include "controls/flat/ZuFlatPanel.h"
#include "controls/flat/ZuvexLabel.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"

namespace {

// Puts the label and a separate plain panel on the shown form; each mouse handler logs the label's
// font colour in hex and its cursor number as they are when the handler runs, and marks any sender
// other than the label.
class LabelTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Label = new TZuvexLabel(Form);
        Label->SetParent(Form);
        Label->SetBounds(10, 10, 120, 16);
        Label->SetCaption("mail@example.org");
        Other = new TPanel(Form);
        Other->SetParent(Form);
        Other->SetBounds(10, 100, 50, 20);
        auto state = [this](const char* what, TObject* s) {
            return std::string(what) + " " + Hex(Label->Font()->Color()) + " " + std::to_string(Label->Cursor()) +
                   (s == Label ? "" : " (wrong sender)");
        };
        Label->OnMouseEnter = TNotifyEvent([=, this](TObject* s) { Events.push_back(state("enter", s)); });
        Label->OnMouseLeave = TNotifyEvent([=, this](TObject* s) { Events.push_back(state("leave", s)); });
        ShowForm();
    }

    TZuvexLabel* Label = nullptr;
    TPanel* Other = nullptr;
    Log Events;
};

TEST_F(LabelTest, StartsInTheActiveCaptionColourWithAutomaticHotColourAndTheHand) {
    EXPECT_EQ(Label->Font()->Color(), clActiveCaption);
    EXPECT_TRUE(Label->HotTrack());
    EXPECT_EQ(Label->HotTrackColor(), clHotTrackAuto);
    EXPECT_EQ(Label->HotTrackCursor(), crHandPoint);
}

TEST_F(LabelTest, AboutBoxLinksTurnBlueWithTheHandAndBackToNavy) {
    Label->Font()->SetColor(clNavy);
    Label->SetHotTrackColor(clBlue);
    Label->SetCursor(crCross);
    MouseTo(Label);
    EXPECT_EQ(Label->Font()->Color(), clBlue);
    EXPECT_EQ(Label->Cursor(), crHandPoint);
    EXPECT_EQ(WidgetOf(Label)->cursor().shape(), Qt::PointingHandCursor) << "the native pointer follows";
    MouseTo(Other);
    EXPECT_EQ(Label->Font()->Color(), clNavy);
    EXPECT_EQ(Label->Cursor(), crCross);
    // The log shows crHandPoint as -21 and crCross as -3, so each handler already sees the look
    // that its crossing set.
    EXPECT_EQ(Events, (Log{"enter " + Hex(clBlue) + " -21", "leave " + Hex(clNavy) + " -3"}));
}

TEST_F(LabelTest, AutomaticHotColourBrightensTheFontColour) {
    Label->Font()->SetColor(clNavy);
    MouseTo(Label);
    EXPECT_EQ(Label->Font()->Color(), 0x02A80000);
}

TEST_F(LabelTest, ASecondEnterChangesNothingButFires) {
    Label->Font()->SetColor(clNavy);
    MouseTo(Label);
    Label->Perform(CM_MOUSEENTER, 0, 0);
    // Hex drops the leading zero, so 0x02A80000 logs as 2A80000; the second enter repeats the
    // event without brightening the hot colour again, and the leave still restores navy.
    EXPECT_EQ(Events, (Log{"enter 2A80000 -21", "enter 2A80000 -21"}));
    MouseTo(Other);
    EXPECT_EQ(Label->Font()->Color(), clNavy);
}

TEST_F(LabelTest, HotTrackingOffLeavesTheLookAloneUnlessAlreadyHot) {
    Label->SetHotTrack(false);
    MouseTo(Label);
    MouseTo(Other);
    // With tracking off the look never changes; cursor 0 is crDefault, the label's cursor from
    // construction.
    const std::string normal = Hex(clActiveCaption) + " 0";
    EXPECT_EQ(Events, (Log{"enter " + normal, "leave " + normal}));

    // Switched off while hot: the leave still restores.
    Label->SetHotTrack(true);
    MouseTo(Label);
    // Turning tracking off after a hot entry does not stop the leave from restoring the saved
    // colour and cursor.
    Label->SetHotTrack(false);
    MouseTo(Other);
    EXPECT_EQ(Label->Font()->Color(), clActiveCaption);
    EXPECT_EQ(Label->Cursor(), crDefault);
}

TEST_F(LabelTest, ALeaveWithoutAHotEntryRestoresTheLabelsStartingLook) {
    // As a form file would: colour and cursor set after construction, then the mouse
    // arrives during another control's capture and leaves after it.
    Label->Font()->SetColor(clNavy);
    Label->SetCursor(crCross);
    // Another control's capture keeps the enter from reaching the label, so nothing saved the navy
    // colour and cross cursor; the leave falls back to the construction-time look.
    Application->SetCaptureControl(Other);
    MouseTo(Label);
    Application->SetCaptureControl(nullptr);
    MouseTo(Other);
    EXPECT_EQ(Label->Font()->Color(), clActiveCaption);
    EXPECT_EQ(Label->Cursor(), crDefault);
}

TEST_F(LabelTest, AContainerCountsTheMouseAsGoneWhileItIsOverTheLabel) {
    auto* box = new TZuFlatPanel(Form);
    box->SetParent(Form);
    box->SetBounds(150, 10, 140, 30);
    Label->SetParent(box);
    Log boxEvents;
    box->OnMouseEnter = TNotifyEvent([&](TObject*) { boxEvents.push_back("enter"); });
    box->OnMouseLeave = TNotifyEvent([&](TObject*) { boxEvents.push_back("leave"); });
    MouseTo(box);
    MouseTo(Label);
    // The label hands no crossing up to the box: moving onto it reads as a leave of the box, which
    // leaves the box white, and the label logs only its own enter.
    EXPECT_EQ(boxEvents, (Log{"enter", "leave"}));
    EXPECT_EQ(box->Color(), clWhite);
    EXPECT_EQ(Events.size(), 1u);
}

TEST(LabelFormFile, HotTrackValuesAreWrittenOnlyWhenTheyDifferFromTheirDefaults) {
    // Registering lets the reader create the label by class name; a fresh label writes no HotTrack
    // lines because all three properties hold their defaults.
    Zuvexlabel::Register();
    TForm form(nullptr);
    form.SetName("Form1");
    auto* label = new TZuvexLabel(&form);
    label->SetName("Label1");
    label->SetParent(&form);
    std::string text = WriteComponentText(&form);
    EXPECT_EQ(text.find("HotTrack"), std::string::npos) << text;
    label->SetHotTrackColor(clBlue);
    label->SetHotTrack(false);
    label->SetHotTrackCursor(crCross);
    text = WriteComponentText(&form);
    for (const char* line : {"HotTrackColor = clBlue", "HotTrack = False", "HotTrackCursor = crCross"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    TForm copy(nullptr);
    // Reads the written text into a second form and finds the label by name to check that the
    // non-default values came back.
    ReadComponentText(&copy, text);
    auto* read = dynamic_cast<TZuvexLabel*>(copy.FindComponent("Label1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->HotTrackColor(), clBlue);
    EXPECT_FALSE(read->HotTrack());
    EXPECT_EQ(read->HotTrackCursor(), crCross);
}

}  // namespace
