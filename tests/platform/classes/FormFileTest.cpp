/*
 * Checks the textual form format. ReadComponentText parses nested "object Name: Class ... end"
 * blocks into a root that already exists: it creates registered classes by name, binds published
 * fields by component name, and binds events by method name. WriteComponentText writes the tree
 * back and leaves out values equal to their stored default. Its output reads back to the same
 * text. TTestForm and TValues describe their published members through MakeClassInfo, and the
 * fixture registers the nested classes before each test. The remaining tests check line-numbered
 * error messages, the cap on nesting, and that reading and freeing cost grows in proportion to
 * size rather than to depth or count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/kernel/CustomForm.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormText.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/classes/Strings.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

// A form class with published fields and methods, as the program's windows have.
class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* owner) : TForm(owner) {}
    // Declares StaticClass, which is defined below and describes the members the reader and the
    // writer can reach by name.
    DECLARE_CLASS_INFO

    TPanel* Panel1 = nullptr;
    // The reader fills each of these pointers when it creates a component whose name matches the
    // field name registered in StaticClass.
    TPanel* Panel2 = nullptr;
    TTimer* Timer1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Item1 = nullptr;
    // PanelClick is bound to both Panel1's OnClick and Item1's OnClick in kForm, so a click on
    // either adds to this count.
    int clicks = 0;
    TCloseAction lastAction = caNone;
    void PanelClick(TObject*) { ++clicks; }
    // Its (TObject*, TCloseAction&) signature fits OnClose. PanelClick's signature does not, which
    // the malformed-file cases use to get "does not fit".
    void FormClose(TObject*, TCloseAction& action) { lastAction = action; }
};

// The function-local static builds the class info once. TForm::StaticClass as parent lets the
// reader find inherited properties such as Caption and BorderIcons.
const TClassInfo& TTestForm::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TTestForm>("TTestForm", TForm::StaticClass(),
                                                            [](TClassBuilder<TTestForm>& c) {
                                                                // Field registers component pointers to be bound by
                                                                // name, and Method registers handlers that event
                                                                // properties can name.
                                                                c.Field("Panel1", &TTestForm::Panel1)
                                                                    .Field("Panel2", &TTestForm::Panel2)
                                                                    .Field("Timer1", &TTestForm::Timer1)
                                                                    .Field("PopupMenu1", &TTestForm::PopupMenu1)
                                                                    .Field("Item1", &TTestForm::Item1)
                                                                    .Method("PanelClick", &TTestForm::PanelClick)
                                                                    .Method("FormClose", &TTestForm::FormClose);
                                                            });
    return info;
}

// Holds every kind of value a form file can spell.
class TValues : public TComponent {
public:
    explicit TValues(TComponent* owner) : TComponent(owner) {}
    DECLARE_CLASS_INFO
    std::string text;
    TStrings lines;
    std::vector<std::uint8_t> bytes;
    TFontStyles style;
    // Not registered in StaticClass, so it is neither written nor read.
    double unused = 0;
};

const TClassInfo& TValues::StaticClass() {
    // Maps each set element to its name, which appears inside brackets in the file.
    static const TIdentMap styles{{{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}}};
    static const TClassInfo info = MakeClassInfo<TValues>(
        "TValues", TComponent::StaticClass(), [](TClassBuilder<TValues>& c) {
            // Str and Binary take a getter and a setter, here the same member both times. Obj
            // exposes Lines as a subobject whose own properties are read and written. Binary
            // values are spelled in braces as hex digits, as the {0G} error case shows.
            c.Str("Text", &TValues::text, &TValues::text)
                .Obj("Lines", [](TValues* v) { return &v->lines; })
                .Binary("Bytes", &TValues::bytes, &TValues::bytes)
                .Set("Style", &TValues::style, &TValues::style, styles);
        });
    return info;
}

class FormFile : public ::testing::Test {
protected:
    // The reader finds the class of each nested object through this registry. TTestForm is not
    // registered because the root is the object passed to ReadComponentText.
    void SetUp() override {
        RegisterClass(TPanel::StaticClass());
        RegisterClass(TLabel::StaticClass());
        RegisterClass(TTimer::StaticClass());
        RegisterClass(TPopupMenu::StaticClass());
        RegisterClass(TMenuItem::StaticClass());
        RegisterClass(TValues::StaticClass());
    }
};

// '' stands for one quote and #10 joins a newline character to the string. Font.Height reaches
// into a subobject. PopupMenu = PopupMenu1 names a component declared further down, so references
// must resolve after all objects exist.
const char* kForm = R"(object TestForm: TTestForm
  Caption = 'It''s a test'#10'second line'
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  ClientWidth = 196
  ClientHeight = 100
  Font.Height = -11
  Font.Name = 'Arial'
  PopupMenu = PopupMenu1
  OnClose = FormClose
  object Panel1: TPanel
    Left = 8
    Top = 4
    Width = 100
    Height = 50
    BevelOuter = bvNone
    Color = clBtnShadow
    OnClick = PanelClick
    object Panel2: TPanel
      Align = alClient
      ParentColor = True
    end
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 20000
  end
  object PopupMenu1: TPopupMenu
    object Item1: TMenuItem
      Caption = '&About'
      ShortCut = 32883
      OnClick = PanelClick
    end
  end
end
)";

}  // namespace

TEST_F(FormFile, ReadingBuildsTheTreeOwnedByTheFormAndBindsFieldsAndEvents) {
    TTestForm form(nullptr);
    ReadComponentText(&form, kForm);
    // The doubled quote and the #10 come back as one apostrophe and a newline.
    EXPECT_EQ(form.Caption(), "It's a test\nsecond line");
    EXPECT_EQ(form.BorderIcons(), (TBorderIcons{biSystemMenu, biMinimize}));
    EXPECT_EQ(form.ClientWidth(), 196);
    EXPECT_EQ(form.Font()->Name(), "Arial");
    ASSERT_NE(form.Panel1, nullptr);
    EXPECT_EQ(form.Panel1->Owner(), &form);
    EXPECT_EQ(form.Panel1->Parent(), &form);
    EXPECT_EQ(form.Panel2->Parent(), form.Panel1);
    // With alClient, Panel2 fills Panel1's 100 by 50 client area at the origin. This holds only if
    // alignment runs after loading ends, when Panel1's size is known.
    EXPECT_EQ(form.Panel2->BoundsRect(), Rect(0, 0, 100, 50)) << "aligned once loading ended";
    // ParentColor = True takes clBtnShadow from Panel1, although the file gives Panel2 no Color.
    EXPECT_EQ(form.Panel2->Color(), clBtnShadow) << "takes its parent's colour";
    EXPECT_EQ(form.Timer1->Interval(), 20000u);
    EXPECT_EQ(form.PopupMenu(), form.PopupMenu1);
    EXPECT_EQ(form.PopupMenu1->Items()->Items(0), form.Item1);
    // Loading state is cleared from every created component once reading finishes.
    EXPECT_FALSE(form.Panel1->ComponentState().Contains(csLoading));
    form.Panel1->Click();
    // The ShortCut value read from the file matches Alt with F4, and the match fires Item1's
    // OnClick.
    EXPECT_TRUE(form.PopupMenu1->IsShortCut(VK_F4, {ssAlt}));
    // Two calls: one from Panel1's Click and one from the shortcut reaching Item1's PanelClick.
    EXPECT_EQ(form.clicks, 2);
    form.Close();
    // Close hands this form's OnClose the action caHide, and FormClose records it.
    EXPECT_EQ(form.lastAction, caHide);
}

TEST_F(FormFile, WritingLeavesOutStoredDefaultsAndFalseValuesAndReadsBackTheSame) {
    TTestForm form(nullptr);
    ReadComponentText(&form, kForm);
    const std::string text = WriteComponentText(&form);
    // Stored defaults (Timer Enabled True, Panel BevelOuter bvRaised) and zero values without
    // one are left out; values that differ are written.
    EXPECT_NE(text.find("BevelOuter = bvNone"), std::string::npos) << text;
    EXPECT_NE(text.find("Enabled = False"), std::string::npos) << text;
    EXPECT_NE(text.find("Interval = 20000"), std::string::npos) << text;
    EXPECT_EQ(text.find("BevelInner"), std::string::npos) << text;
    EXPECT_EQ(text.find("ParentColor = False"), std::string::npos) << text;
    EXPECT_NE(text.find("OnClick = PanelClick"), std::string::npos) << text;
    EXPECT_NE(text.find("PopupMenu = PopupMenu1"), std::string::npos) << text;
    // Panel2's header must not be followed by a Color line, because a colour taken from the parent
    // is not written.
    EXPECT_EQ(text.find("Panel2: TPanel\n      Color"), std::string::npos) << "a parent's colour is not stored";

    TTestForm copy(nullptr);
    ReadComponentText(&copy, text);
    // Writing again after a round trip gives the same text, so the writer's output is stable.
    EXPECT_EQ(WriteComponentText(&copy), text);
    EXPECT_EQ(copy.Panel1->BevelOuter(), bvNone);
}

TEST_F(FormFile, EveryKindOfValueSurvivesARoundTrip) {
    TComponent root(nullptr);
    TValues v(nullptr);
    v.SetName("V");
    // A quote, a tab and bytes above ASCII all need escaping in the written string.
    v.text = std::string("quote ' tab \t high \xC3\xA9 end");
    // An empty line and an embedded quote test the string list's quoting.
    v.lines.SetList({"one", "", "it's"});
    // Covers both ends of the byte range and both sides of the signed boundary at 0x80.
    v.bytes = {0x00, 0x7F, 0x80, 0xFF};
    v.style = TFontStyles{fsBold, fsUnderline};
    const std::string text = WriteComponentText(&v);
    TValues back(nullptr);
    ReadComponentText(&back, text);
    EXPECT_EQ(back.text, v.text);
    EXPECT_EQ(back.lines.List(), v.lines.List());
    EXPECT_EQ(back.bytes, v.bytes);
    EXPECT_EQ(back.style, v.style);
}

TEST_F(FormFile, MalformedFilesGetAnErrorNamingTheLineAndTheFault) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"object X: TTestForm\n  Caption = 'x'\n", "line 3: missing 'end' of object 'X'"},
        {"object X: TTestForm\n  object P: TNoSuchClass\n  end\nend\n", "line 2: class TNoSuchClass not found"},
        {"object X: TTestForm\n  Colour = clRed\nend\n", "line 2: TTestForm has no property Colour"},
        {"object X: TTestForm\n  BorderStyle = bsRound\nend\n", "line 2: 'bsRound' is not a value of BorderStyle"},
        {"object X: TTestForm\n  BorderIcons = [biSystemMenu, biFoo]\nend\n", "line 2: 'biFoo' is not an element"},
        {"object X: TTestForm\n  Caption = 'open\nend\n", "line 2: unterminated string"},
        {"object X: TTestForm\n  Caption = 12\nend\n", "line 2: an integer is not a valid value for Caption"},
        {"object X: TTestForm\n  OnClose = NoSuchMethod\nend\n", "line 2: method NoSuchMethod not found"},
        {"object X: TTestForm\n  OnClose = PanelClick\nend\n", "line 2: method PanelClick does not fit"},
        {"object X: TTestForm\n\n  PopupMenu = Nowhere\nend\n", "line 3: component Nowhere not found"},
        {"object X: TTestForm\n  object P: TPanel\n    Font.Heigth = 3\n  end\nend\n",
         "line 3: TFont has no property Heigth"},
        {"object X: TTestForm\n  object T: TTimer\n    object P: TPanel\n    end\n  end\nend\n",
         "line 3: T (TTimer) cannot hold P"},
        {"object X: TValues\n  Bytes = {0G}\nend\n", "line 2: bad hex digit 'G'"},
        {"object X: TTestForm\n  Left = 99999999999999999999\nend\n",
         "line 2: '99999999999999999999' is not an integer"},
        {"object X: TTestForm\nend\nend\n", "line 3: text after the final 'end'"},
        {"object X: TTestForm\n  Left = 2147483648\nend\n", "line 2: error setting Left: 2147483648 is out of range"},
        {"object X: TTestForm\n  Top = -2147483649\nend\n", "line 2: error setting Top: -2147483649 is out of range"},
        {"object X: TTestForm\n  object T: TTimer\n    Interval = -1\n  end\nend\n",
         "line 3: error setting Interval: -1 is out of range"},
        {"object X: TTestForm\n  object P: TPanel\n    Font.Height = 4294967285\n  end\nend\n",
         "line 3: error setting Font.Height: 4294967285 is out of range"},
        {"", "line 1: expected 'object'"},
        // A name the writer could not write back, and a number run into the next property.
        {"object X: TTestForm\n  Name = 'A B'\nend\n",
         "line 2: error setting Name: 'A B' is not a valid component name"},
        {"object X: TTestForm\n  object P: TPanel\n    Name = '1P'\n  end\nend\n",
         "line 3: error setting Name: '1P' is not a valid component name"},
        {"object X: TTestForm\n  ClientHeight = 5.Name = 'MS Sans Serif'\nend\n",
         "line 2: expected the end of the line after the value of ClientHeight, found 'N'"},
        {"object X: TTestForm\n  Caption = 'a' Left = 1\nend\n",
         "line 2: expected the end of the line after the value of Caption"},
    };
    for (const Case& c : cases) {
        TTestForm form(nullptr);
        try {
            // Only TValues has a Bytes property, so cases naming it are read into a TValues root.
            if (std::string(c.text).find("TValues") != std::string::npos) {
                TValues v(nullptr);
                ReadComponentText(&v, c.text);
            } else {
                ReadComponentText(&form, c.text);
            }
            // Reached only if the reader accepted the text.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const EReadError& e) {
            // Substring match, so the test does not depend on the message prefix.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "got: " << e.what() << "\nwanted: " << c.expected;
        }
    }
}

namespace {

// A form holding n panels, each inside the one before.
std::string NestedPanels(int n) {
    std::string text = "object X: TTestForm\n";
    for (int i = 0; i < n; ++i) text += "object P" + std::to_string(i) + ": TPanel\nLeft = 1\n";
    for (int i = 0; i <= n; ++i) text += "end\n";
    return text;
}

double SecondsToRead(const std::string& text, int runs) {
    // Keeps the fastest run of several, which filters out time spent by other work on the machine.
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        TTestForm form(nullptr);
        const auto start = std::chrono::steady_clock::now();
        // Only the read is timed. The fresh form is built before the clock starts and deleted
        // after it stops.
        ReadComponentText(&form, text);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

TEST_F(FormFile, NestingIsCappedWithAnErrorNamingTheLine) {
    TTestForm deepest(nullptr);
    // Exactly kMaxFormNesting nested panels are still accepted.
    ReadComponentText(&deepest, NestedPanels(static_cast<int>(kMaxFormNesting)));
    const TComponent* inner = deepest.FindComponent("P" + std::to_string(kMaxFormNesting - 1));
    ASSERT_NE(inner, nullptr);
    // The form owns every panel however deeply it is nested, so the count equals the depth.
    EXPECT_EQ(deepest.ComponentCount(), static_cast<int>(kMaxFormNesting));

    TTestForm tooDeep(nullptr);
    const int line = 1 + 2 * static_cast<int>(kMaxFormNesting) + 1;  // the object one level too deep
    try {
        ReadComponentText(&tooDeep, NestedPanels(static_cast<int>(kMaxFormNesting) + 1));
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(std::string(e.what()), "Form file line " + std::to_string(line) + ": objects nested more than " +
                                             std::to_string(kMaxFormNesting) + " deep");
    }
    // The error comes before any component is created, so the form stays empty.
    EXPECT_EQ(tooDeep.ComponentCount(), 0) << "nothing is built from a file that does not parse";
}

TEST_F(FormFile, ReadingANestedTreeCostsNoMoreThanReadingAFlatOne) {
    // The same 8000 panels, each inside the one before, or side by side: a cost per control
    // that grew with its depth would make the first some hundred times slower.
    std::string flat = "object X: TTestForm\n";
    for (int i = 0; i < 8000; ++i) flat += "object P" + std::to_string(i) + ": TPanel\nLeft = 1\nend\n";
    flat += "end\n";
    const double side = SecondsToRead(flat, 2);
    const double nested = SecondsToRead(NestedPanels(8000), 2);
    // A factor of 4 allows for noise but not for the hundredfold slowdown a cost per depth would
    // give at 8000.
    EXPECT_LT(nested, 4 * side) << side << " s side by side, " << nested << " s nested";
}

namespace {

// The processor time this thread spends: waiting for a busy machine's other work is left out.
double ThreadSeconds() {
    timespec t{};
    // Uses POSIX's per-thread CPU clock rather than wall time.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A form with a chain of n panels, each inside the one before and owned by it, so that
// freeing the chain costs only what each panel's going costs its parent and its form.
double SecondsToFreeAChainOf(int n) {
    // Each panel is both owned by and parented to the one before, so resetting the form deletes
    // the whole chain through nested ownership.
    auto form = std::make_unique<TForm>(nullptr);
    TWinControl* parent = form.get();
    for (int i = 0; i < n; ++i) {
        auto* panel = new TPanel(parent);
        panel->SetParent(parent);
        parent = panel;
    }
    const double start = ThreadSeconds();
    // Only the deletion is timed, not the building of the chain.
    form.reset();
    return ThreadSeconds() - start;
}

}  // namespace

TEST_F(FormFile, FreeingADeepTreeCostsInProportionToItsDepth) {
    // A cost per control that grew with its depth (looking up the form from each one that
    // goes) makes twice the depth cost four times as much.
    const double shallow = std::min(SecondsToFreeAChainOf(5000), SecondsToFreeAChainOf(5000));
    const double deep = std::min(SecondsToFreeAChainOf(10000), SecondsToFreeAChainOf(10000));
    // Linear cost gives about twice the time and quadratic cost about four times. The 3x bound
    // sits between them, and the 5 ms allowance absorbs noise when both times are tiny.
    EXPECT_LT(deep, 3 * shallow + 0.005) << shallow << " s for 5000 deep, " << deep << " s for 10000";
}

namespace {

// A form read from a file with n components side by side: panels, and labels that share one
// pop-up menu (which each asks to hear of its going), as a large window has them.
std::string SideBySide(int n) {
    // Menu counts as the first of n components. The loop adds n-1 more, so n=4 gives Menu, L1, P2,
    // L3.
    std::string text = "object X: TTestForm\nobject Menu: TPopupMenu\nend\n";
    for (int i = 1; i < n; ++i) {
        const std::string name = std::to_string(i);
        // Odd indices make labels that reference Menu, and even indices make plain panels.
        text += i % 2 ? "object L" + name + ": TLabel\nCaption = 'l'\nPopupMenu = Menu\nend\n"
                      : "object P" + name + ": TPanel\nLeft = 1\nend\n";
    }
    return text + "end\n";
}

double SecondsToFree(std::vector<std::unique_ptr<TTestForm>>& forms) {
    const double start = ThreadSeconds();
    // Clearing the vector deletes every form, and with each form its components.
    forms.clear();
    return ThreadSeconds() - start;
}

std::vector<std::unique_ptr<TTestForm>> FormsRead(const std::string& text, int count) {
    std::vector<std::unique_ptr<TTestForm>> forms;
    for (int i = 0; i < count; ++i) {
        forms.push_back(std::make_unique<TTestForm>(nullptr));
        // Each form is read from the same text, so all of them hold identical trees.
        ReadComponentText(forms.back().get(), text);
    }
    return forms;
}

}  // namespace

TEST_F(FormFile, FreeingAFormCostsInProportionToItsComponents) {
    // One form of 16000 components against four of 4000, all held at once so that memory is
    // as full for both: the same work when each component's going costs the same, four times
    // as much for the one form when each going costs in proportion to those still there.
    // The best of a few rounds, in processor time, stands up to a busy machine.
    const std::string quarter = SideBySide(4000), whole = SideBySide(16000);
    double quartersBest = 1e9, wholeBest = 1e9;
    // Both sets are alive together in every round. The single large form is freed first, then the
    // four small ones.
    for (int round = 0; round < 3; ++round) {
        auto quarters = FormsRead(quarter, 4);
        auto one = FormsRead(whole, 1);
        wholeBest = std::min(wholeBest, SecondsToFree(one));
        quartersBest = std::min(quartersBest, SecondsToFree(quarters));
    }
    // Equal work gives a ratio near 1 and a cost per remaining component gives about 4, so 2
    // separates the two.
    EXPECT_LT(wholeBest, 2 * quartersBest)
        << quartersBest << " s for four forms of 4000 components, " << wholeBest << " s for one of 16000";
}
