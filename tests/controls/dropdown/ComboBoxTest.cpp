// The flat combo box: the open list's height and scroll bar, the key scrolling that keeps
// the selection in view, the mouse move skipped after it, hot tracking, taking an item by
// mouse and keys, the closed edit's keys, each event's Sender, owner drawing, form files.
#include "tests/support/FormFixture.h"

#include <algorithm>
#include <functional>
#include <map>

#include "controls/dropdown/ZuvexFlatComboBox.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/stdctrls/StandardClasses.h"

namespace {

// Row height in pixels of the open list, and the item height a new box reports. Many expected
// values are multiples of it: 8 rows shown give a client height of 104, and row 12 at the top
// gives a scroll position of 156.
constexpr int kRow = 13;

// Puts one combo box on the fixture's form and records its events in Events. Each entry ends in "
// (wrong sender)" when the Sender is not the one the handler expects, so the expected logs in the
// tests catch a wrong Sender without checking it separately.
class ComboBoxTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Box = new TZuvexFlatComboBox(Form);
        Box->SetParent(Form);
        Box->SetLeft(20);
        Box->SetTop(50);
        // The text is read when the event fires. When the text changes, the box fires OnChange
        // twice, so the log shows two equal "change item N" entries.
        Box->OnChange = TNotifyEvent(
            [this](TObject* s) { Events.push_back("change " + Box->GetText() + Who(s, Box)); });
        Box->OnKeyDown = TKeyEvent([this](TObject* s, Word& key, TShiftState) {
            // Records the key code and whether the list was visible at that moment. The
            // closed-edit test relies on " open" to show that OnKeyDown ran after Alt+arrow opened
            // the list. Typing 'z' logs 90, the code of the upper-case letter.
            Events.push_back("key " + std::to_string(key) + Who(s, Box) + (List()->Visible() ? " open" : ""));
        });
        Box->OnComboBoxKeyDown = TKeyEvent([this](TObject* s, Word& key, TShiftState) {
            Events.push_back("list key " + std::to_string(key) + Who(s, Box));
        });
        // OnButtonUp marks each closing of the list in the logs. It carries no Sender check.
        Box->OnButtonUp = TNotifyEvent([this](TObject*) { Events.push_back("up"); });
        Box->OnComboBoxMouseUp = TMouseEvent([this](TObject* s, TMouseButton b, TShiftState, int, int) {
            Events.push_back(std::string("mouse up ") + (b == mbLeft ? "left" : "right") + Who(s, Box));
        });
    }
    // Returns an empty string on a match, so a correct log entry has no suffix at all.
    static std::string Who(TObject* sender, TObject* expected) { return sender == expected ? "" : " (wrong sender)"; }
    // Item i always reads "item i". The expected texts such as "item 2" depend on this naming.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) Box->GetItems()->Add("item " + std::to_string(i));
    }
    TComboForm* List() const { return Box->ListForm(); }
    QWidget* ListWidget() const { return WidgetOf(Box->ListBox()); }
    // The box's first child control is its edit, which gets the keys when the list is closed.
    QWidget* EditWidget() const { return WidgetOf(Box->Controls(0)); }
    // Vertical scroll position of the open list in pixels. Dividing it by kRow gives the top row
    // shown.
    int Position() const { return Box->ScrollBox()->VertScrollBar()->Position(); }
    // Shown, active, the keyboard in the edit, the log empty.
    void Ready() {
        // The form must be shown and active and the edit focused before key events reach it. The
        // log is cleared so that events from this setup don't show up in the expectations.
        ShowForm();
        Form->FormPeer()->Activate();
        static_cast<TWinControl*>(Box->Controls(0))->SetFocus();
        Pump();
        Events.clear();
    }
    // The window system gives the activation back to the form when the list goes.
    void Open() {
        // Activation is given back to the form first, so each Open starts from a focused form even
        // right after the list closed. The asserts stop the test if the click did not open and
        // activate the list.
        Form->FormPeer()->Activate();
        Pump();
        ClickOn(Box->ButtonImage());
        Pump();
        ASSERT_TRUE(List()->Visible());
        ASSERT_TRUE(List()->Active());
        Events.clear();
    }
    // Only Space carries text (" "). Every other key is sent with empty text.
    void ListKey(int qtKey) { SendKey(ListWidget(), qtKey, qtKey == Qt::Key_Space ? " " : ""); }
    // Aims 5 pixels into the row. Row 3 gives y = 44, row 15 gives 200 and row 14 gives 187, the
    // values the mouse-move log expects.
    void MoveOverRow(int row) { SendMouse(Box->ListBox(), QEvent::MouseMove, 20, row * kRow + 5); }

    TZuvexFlatComboBox* Box = nullptr;
    Log Events;
};

// The client height is min(items, DropDownCount) times 13, and 0 when the count is 0 or less. The
// list box itself stays items times 13 high, so 20 items give 260 and scroll inside the scroll
// box. The bar shows only when items exceed the rows shown; with 20 items and a count of 0 the bar
// still shows.
TEST_F(ComboBoxTest, TheOpenListShowsAtMostDropDownCountRowsWithTheBarOnlyWhenNeeded) {
    Ready();
    struct Case {
        int items, dropDownCount;
        int clientHeight;
        bool bar;
    } cases[] = {
        {20, 8, 104, true}, {3, 8, 39, false}, {0, 8, 0, false}, {20, 0, 0, true}, {20, -3, 0, true},
    };
    for (const auto& c : cases) {
        Box->GetItems()->Clear();
        Fill(c.items);
        Box->SetDropDownCount(c.dropDownCount);
        // The list is opened and closed through ComboFormShow and ComboFormHide, not by clicking,
        // so each case starts closed with the new item count.
        Box->ComboFormShow();
        Pump();
        EXPECT_EQ(List()->ClientHeight(), c.clientHeight) << c.items;
        // The window is 2 pixels taller than the client area, for the frame.
        EXPECT_EQ(WidgetOf(List())->window()->height(), c.clientHeight + 2) << c.items << ": the frame shows";
        EXPECT_EQ(Box->ListBox()->Height(), c.items * kRow) << "the list itself never scrolls";
        EXPECT_EQ(Box->ScrollBox()->VertScrollBar()->IsScrollBarVisible(), c.bar) << c.items;
        EXPECT_EQ(Box->ScrollBox()->VertScrollBar()->Style(), ssFlat);
        if (c.clientHeight > 0) {
            // With rows shown, the list box fills the width of 145 less the bar's width when the
            // bar is visible.
            EXPECT_EQ(Box->ListBox()->Width(), 145 - (c.bar ? TScrollBox::kBarSize : 0))
                << c.items << ": beside the bar";
        }
        EXPECT_FALSE(Box->ScrollBox()->HorzScrollBar()->IsScrollBarVisible());
        Box->ComboFormHide();
    }
}

// Each step: the key, then the selection, FTopIndex and the top row shown after it.
struct KeyStep {
    int qtKey;
    int index, topIndex, topRow;
};

// With 20 items and 8 rows, Down keeps FTopIndex at 0 through index 7. Index 8 gives a top of 1 (8
// − 7). End and PageDown give 19 with a top of 12 (20 − 8); Up keeps 12 until the selection goes
// above it. Home and PageUp return to 0, and the keys clamp at both ends.
TEST_F(ComboBoxTest, KeysInTheOpenListScrollRowByRowAndKeepTheSelectionInView) {
    Fill(20);
    Box->SetItemIndex(0);
    Ready();
    Open();
    std::vector<KeyStep> steps;
    for (int i = 1; i <= 7; ++i) steps.push_back({Qt::Key_Down, i, 0, 0});
    steps.insert(
        steps.end(),
        {{Qt::Key_Down, 8, 1, 1}, {Qt::Key_Down, 9, 2, 2}, {Qt::Key_End, 19, 12, 12}, {Qt::Key_Down, 19, 12, 12}});
    for (int i = 18; i >= 12; --i) steps.push_back({Qt::Key_Up, i, 12, 12});
    steps.insert(steps.end(), {{Qt::Key_Up, 11, 11, 11},
                               {Qt::Key_Up, 10, 10, 10},
                               {Qt::Key_Home, 0, 0, 0},
                               {Qt::Key_Up, 0, 0, 0},
                               {Qt::Key_PageDown, 19, 12, 12},
                               {Qt::Key_PageUp, 0, 0, 0}});
    for (const auto& s : steps) {
        ListKey(s.qtKey);
        // FTopIndex, the scroll position and the selection are checked together after every key.
        // The position must be whole rows, and the selection must lie within the 8 rows from the
        // top.
        const int top = Position() / kRow;
        EXPECT_EQ(Box->GetItemIndex(), s.index) << "Qt key " << s.qtKey << " to " << s.index;
        EXPECT_EQ(Box->TopIndex(), s.topIndex) << "Qt key " << s.qtKey << " to " << s.index;
        EXPECT_EQ(top, s.topRow) << "Qt key " << s.qtKey << " to " << s.index;
        EXPECT_EQ(Position() % kRow, 0) << "whole rows";
        EXPECT_TRUE(s.index >= top && s.index < top + 8) << s.index << " out of view at top row " << top;
    }
    // No key here takes an item, so the edit keeps the item set before opening.
    EXPECT_EQ(Box->GetText(), "item 0") << "the open list's keys only move the selection";
}

// With only 3 items, End sets FTopIndex to 3 − 8 = −5. Since everything fits, the scroll position
// stays 0.
TEST_F(ComboBoxTest, WhenAllItemsFitEndGivesANegativeTopIndexAndNothingScrolls) {
    Fill(3);
    Ready();
    Open();
    ListKey(Qt::Key_End);
    EXPECT_EQ(Box->TopIndex(), 3 - 8);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Box->GetItemIndex(), 2);
}

// A key scroll sets KeyScrolled, and the next mouse move only clears it without selecting. The
// move is still reported, which is why 200 appears twice in the log. Down from 15 to 16 needs no
// scroll with the top at 12, so the following move selects at once.
TEST_F(ComboBoxTest, OneMouseMoveIsSkippedAfterAKeyScrollAndHotTrackingCanBeOff) {
    Fill(20);
    Box->SetItemIndex(7);
    Ready();
    Open();
    Log moves;
    Box->OnComboBoxMouseMove = TMouseMoveEvent(
        [&](TObject* s, TShiftState, int, int y) { moves.push_back(std::to_string(y) + Who(s, Box->ListBox())); });
    MoveOverRow(3);
    EXPECT_EQ(Box->GetItemIndex(), 3) << "the selection follows the mouse";
    ListKey(Qt::Key_End);  // a key scroll
    ASSERT_EQ(Box->GetItemIndex(), 19);
    EXPECT_TRUE(Box->KeyScrolled());
    MoveOverRow(15);
    EXPECT_EQ(Box->GetItemIndex(), 19) << "the first move after the scroll is skipped";
    EXPECT_FALSE(Box->KeyScrolled());
    MoveOverRow(15);
    EXPECT_EQ(Box->GetItemIndex(), 15) << "the second one tracks";
    ListKey(Qt::Key_Down);  // no scroll: the next move tracks at once
    EXPECT_FALSE(Box->KeyScrolled());
    MoveOverRow(14);
    EXPECT_EQ(Box->GetItemIndex(), 14);
    EXPECT_EQ(moves, (Log{"44", "200", "200", "187"})) << "every move is reported with the list as Sender";

    // With hot tracking off, moves no longer change the selection.
    Box->SetComboBoxHotTrack(false);
    MoveOverRow(13);
    MoveOverRow(12);
    EXPECT_EQ(Box->GetItemIndex(), 14) << "without hot tracking the mouse does not select";
}

// The cases run in order on one box, so each starts from the text the previous case left. A click
// on row 2 fires OnChange twice for the new text; clicking it again, with the text unchanged,
// fires it once. A right click leaves the list open and nothing taken. Enter or Space take the
// selected row. Enter without a selection, and Escape, close the list without taking anything.
TEST_F(ComboBoxTest, TakingAnItemWithTheMouseOrTheKeys) {
    Fill(5);
    Ready();
    struct Case {
        const char* what;
        std::function<void()> act;
        bool open;
        std::string text;
        Log events;
    } cases[] = {
        {"left click on a row",
         [&] { ClickOn(Box->ListBox(), 20, 2 * kRow + 5); },
         false,
         "item 2",
         {"change item 2", "change item 2", "up", "mouse up left"}},
        {"left click on the item already in the edit",
         [&] { ClickOn(Box->ListBox(), 20, 2 * kRow + 5); },
         false,
         "item 2",
         {"change item 2", "up", "mouse up left"}},
        {"right click",
         [&] {
             // The right-button press and release are built directly and sent to the list's
             // widget. The release carries no buttons held, as in a real release.
             QWidget* w = ListWidget();
             const QPointF at(20, 4 * kRow + 5);
             QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                               Qt::NoModifier);
             QApplication::sendEvent(w, &press);
             QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                                 Qt::NoModifier);
             QApplication::sendEvent(w, &release);
         },
         true,
         "item 2",
         {"mouse up right"}},
        {"left release without a selection",
         [&] {
             // With the list's selection cleared, a left release closes the list and reports it,
             // but takes no item.
             Box->ListBox()->SetItemIndex(-1);
             SendMouse(Box->ListBox(), QEvent::MouseButtonRelease, 20, 5);
         },
         false,
         "item 2",
         {"up", "mouse up left"}},
        {"Enter on a selected item",
         [&] {
             Box->ListBox()->SetItemIndex(3);
             ListKey(Qt::Key_Return);
         },
         false,
         "item 3",
         {"change item 3", "change item 3", "up"}},
        {"Space on a selected item",
         [&] {
             Box->ListBox()->SetItemIndex(1);
             ListKey(Qt::Key_Space);
         },
         false,
         "item 1",
         {"change item 1", "change item 1", "up"}},
        {"Enter without a selection",
         [&] {
             Box->ListBox()->SetItemIndex(-1);
             ListKey(Qt::Key_Return);
         },
         false,
         "item 1",
         {"up"}},
        {"Escape",
         [&] {
             Box->ListBox()->SetItemIndex(4);
             ListKey(Qt::Key_Escape);
         },
         false,
         "item 1",
         {"up"}},
    };
    // Each case opens the list afresh and hides it if the case left it open, so the next Open's
    // click starts from a closed box.
    for (const auto& c : cases) {
        Open();
        c.act();
        EXPECT_EQ(List()->Visible(), c.open) << c.what;
        EXPECT_EQ(Box->GetText(), c.text) << c.what;
        EXPECT_EQ(Events, c.events) << c.what << ": no OnComboBoxKeyDown for Enter, Space, Escape";
        if (List()->Visible()) Box->ComboFormHide();
        Pump();
    }
}

// In the closed edit, Down and Up step by one and stop at both ends. Down from −1 goes to 0, while
// Up from −1 stays at −1. Home and PageUp go to 0; End and PageDown go to the last item. With no
// items the index stays −1. Alt+Down and Alt+Up open the list without moving, and Left is ignored.
TEST_F(ComboBoxTest, TheClosedEditsKeysStepThroughTheItems) {
    struct Case {
        int items, start;
        int qtKey;
        Qt::KeyboardModifiers mods;
        int index;
        bool open;
    } cases[] = {
        {5, 2, Qt::Key_Down, Qt::NoModifier, 3, false},   {5, 2, Qt::Key_Up, Qt::NoModifier, 1, false},
        {5, 0, Qt::Key_Up, Qt::NoModifier, 0, false},     {5, 4, Qt::Key_Down, Qt::NoModifier, 4, false},
        {5, -1, Qt::Key_Down, Qt::NoModifier, 0, false},  {5, -1, Qt::Key_Up, Qt::NoModifier, -1, false},
        {5, 3, Qt::Key_Home, Qt::NoModifier, 0, false},   {5, 3, Qt::Key_PageUp, Qt::NoModifier, 0, false},
        {5, 1, Qt::Key_End, Qt::NoModifier, 4, false},    {5, 1, Qt::Key_PageDown, Qt::NoModifier, 4, false},
        {5, -1, Qt::Key_Home, Qt::NoModifier, 0, false},  {5, -1, Qt::Key_End, Qt::NoModifier, 4, false},
        {0, -1, Qt::Key_Down, Qt::NoModifier, -1, false}, {0, -1, Qt::Key_End, Qt::NoModifier, -1, false},
        {0, -1, Qt::Key_Home, Qt::NoModifier, -1, false}, {5, 2, Qt::Key_Down, Qt::AltModifier, 2, true},
        {5, 2, Qt::Key_Up, Qt::AltModifier, 2, true},     {5, 2, Qt::Key_Left, Qt::NoModifier, 2, false},
    };
    Ready();
    for (const auto& c : cases) {
        Box->GetItems()->Clear();
        Fill(c.items);
        // The selection is set on the list box and the edit is given other text. An unchanged
        // index then leaves "typed", and a moved one replaces it with the item's text.
        Box->ListBox()->SetItemIndex(c.start);
        Box->SetText("typed");
        Events.clear();
        SendKey(EditWidget(), c.qtKey, {}, c.mods);
        const std::string where = std::to_string(c.items) + " items from " + std::to_string(c.start) + ", Qt key " +
                                  std::to_string(c.qtKey);
        EXPECT_EQ(Box->GetItemIndex(), c.index) << where;
        EXPECT_EQ(List()->Visible(), c.open) << where;
        const bool moved = c.index != c.start;
        const std::string text = moved ? "item " + std::to_string(c.index) : "typed";
        EXPECT_EQ(Box->GetText(), text) << where;
        ASSERT_FALSE(Events.empty()) << where;
        EXPECT_EQ(Events.back().rfind("key ", 0), 0u) << where << ": OnKeyDown comes last";
        EXPECT_EQ(Events.back().find("(wrong sender)"), std::string::npos);
        EXPECT_EQ(Events.back().find(" open") != std::string::npos, c.open) << where << ": after the list opened";
        // A move logs two changes and then the key; no move logs the key alone.
        EXPECT_EQ(Events.size(), moved ? 3u : 1u) << where << ": OnChange twice for a new text";
        if (List()->Visible()) Box->ComboFormHide();
        EXPECT_EQ(Box->TopIndex(), 0) << "the edit's keys leave FTopIndex";
        Pump();
        Events.clear();
    }
}

// The list box is the Sender for OnComboBoxClick and OnComboBoxMouseMove. The box is the Sender
// for every other event recorded here, including the list's own key and mouse events. The map
// keeps the last Sender seen for each event.
TEST_F(ComboBoxTest, EachEventGetsTheSenderItsKindCallsFor) {
    Fill(5);
    Ready();
    std::map<std::string, TObject*> senders;
    auto keep = [&](const char* name) { return TNotifyEvent([&senders, name](TObject* s) { senders[name] = s; }); };
    Box->OnButtonDown = keep("OnButtonDown");
    Box->OnComboBoxClick = keep("OnComboBoxClick");
    Box->OnChange = keep("OnChange");
    Box->OnComboBoxMouseDown = TMouseEvent(
        [&](TObject* s, TMouseButton, TShiftState, int, int) { senders["OnComboBoxMouseDown"] = s; });
    Box->OnComboBoxMouseUp = TMouseEvent(
        [&](TObject* s, TMouseButton, TShiftState, int, int) { senders["OnComboBoxMouseUp"] = s; });
    Box->OnComboBoxMouseMove = TMouseMoveEvent(
        [&](TObject* s, TShiftState, int, int) { senders["OnComboBoxMouseMove"] = s; });
    Box->OnComboBoxKeyDown = TKeyEvent([&](TObject* s, Word&, TShiftState) { senders["OnComboBoxKeyDown"] = s; });
    Box->OnKeyDown = TKeyEvent([&](TObject* s, Word&, TShiftState) { senders["OnKeyDown"] = s; });
    // Down in the closed edit fires OnKeyDown and, since the index moves from −1 to 0, OnChange.
    SendKey(EditWidget(), Qt::Key_Down);
    Open();
    MoveOverRow(1);
    ListKey(Qt::Key_Down);  // a key change of the selection clicks the list
    // A click on row 3 fires OnComboBoxMouseDown and OnComboBoxMouseUp.
    ClickOn(Box->ListBox(), 20, 3 * kRow + 5);
    TObject* list = Box->ListBox();
    const std::map<std::string, TObject*> expected{
        {"OnButtonDown", Box},        {"OnChange", Box},
        {"OnKeyDown", Box},           {"OnComboBoxKeyDown", Box},
        {"OnComboBoxMouseDown", Box}, {"OnComboBoxMouseUp", Box},
        {"OnComboBoxClick", list},    {"OnComboBoxMouseMove", list},
    };
    EXPECT_EQ(senders, expected);
}

TEST_F(ComboBoxTest, OwnerDrawnRowsAreMeasuredAndDrawnThroughTheControlsEvents) {
    Fill(3);
    Box->SetStyle(lbOwnerDrawVariable);
    Log calls;
    // OnMeasureItem receives the default height of 13 to change.
    Box->OnMeasureItem = TMeasureItemEvent([&](TWinControl* c, int index, int& height) {
        calls.push_back("measure " + std::to_string(index) + " " + std::to_string(height) + Who(c, Box->ListBox()));
    });
    Box->OnDrawItem = TDrawItemEvent([&](TWinControl* c, int index, TRect r, TOwnerDrawState) {
        calls.push_back("draw " + std::to_string(index) + " at " + std::to_string(r.Top) + Who(c, Box->ListBox()));
    });
    Ready();
    Open();
    calls.clear();
    // grab() paints the list widget, which runs the measure and draw events. The first call
    // measures row 0, and row 1 is drawn at a top of 13.
    ListWidget()->grab();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "measure 0 13");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "draw 1 at 13"), calls.end());
}

TEST_F(ComboBoxTest, SetItemIndexTakesAnExistingItemAndTypedTextStays) {
    Fill(5);
    Ready();
    // Setting the text directly fires OnChange once, while SetItemIndex fires it twice.
    Box->SetText("free text");
    EXPECT_EQ(Events, (Log{"change free text"})) << "typed or set, each change is reported";
    Events.clear();
    Box->SetItemIndex(2);
    EXPECT_EQ(Box->GetText(), "item 2");
    EXPECT_EQ(Events, (Log{"change item 2", "change item 2"}));
    Events.clear();
    // An index past the end or below −1 gives −1 but keeps the text and fires no event.
    for (int beyond : {5, 99, -7}) {
        Box->SetItemIndex(beyond);
        EXPECT_EQ(Box->GetItemIndex(), -1) << beyond;
        EXPECT_EQ(Box->GetText(), "item 2") << beyond;
    }
    EXPECT_TRUE(Events.empty());
    // "item 2" has six characters, so the caret goes after them and typing appends. Each letter
    // logs its key before its change.
    Box->SetSelStart(6);
    Type(EditWidget(), "zz");
    EXPECT_EQ(Box->GetText(), "item 2zz");
    EXPECT_EQ(Events, (Log{"key 90", "change item 2z", "key 90", "change item 2zz"}));
}

// FTopIndex follows only the keys of the open list: the scroll bar leaves it, the edit's
// keys leave it and the scroll position, and the list opens where it was left, so the
// selection may lie out of the rows shown. Each step: what is done, then the selection,
// FTopIndex and the scroll position after it.
struct ListStep {
    // Steps run in order on one box, each starting from the state the previous step left.
    const char* what;
    std::function<void()> act;
    int index, topIndex, position;
};

// Pumps after each action so that queued events are handled before the selection, FTopIndex and
// scroll position are checked.
void Play(TZuvexFlatComboBox* box, const std::vector<ListStep>& steps) {
    for (const ListStep& s : steps) {
        s.act();
        Pump();
        EXPECT_EQ(box->GetItemIndex(), s.index) << s.what;
        EXPECT_EQ(box->TopIndex(), s.topIndex) << s.what;
        EXPECT_EQ(box->ScrollBox()->VertScrollBar()->Position(), s.position) << s.what;
    }
}

// In the first scenario, dragging the bar leaves FTopIndex at 12. Down to 19 (not past 12 + 7)
// then scrolls nothing, so the selection sits out of view. In the second, End in the edit selects
// 19 with FTopIndex still 0. The list opens at position 0, and Down past 0 + 7 sets FTopIndex to
// 19 − 7 = 12, while the position moves only one row each time: 13, then 26.
TEST_F(ComboBoxTest, TopIndexFollowsOnlyTheListsKeysAndTheListOpensWhereItWasLeft) {
    Fill(20);
    Ready();
    auto listKey = [this](int qtKey) { return [this, qtKey] { ListKey(qtKey); }; };
    auto open = [this] { Open(); };
    // The thumb pressed, dragged above the track and let go.
    auto dragBarToTop = [this] {
        TScrollBox* box = Box->ScrollBox();
        const TRect bar = box->BarRect(sbVertical);
        // The press lands on the bar's centre line, near its lower end, where the thumb sits after
        // End. It is dragged to the bar's top and released.
        const int x = (bar.Left + bar.Right) / 2, thumb = bar.Bottom - TScrollBox::kBarSize - 4;
        SendMouse(box, QEvent::MouseButtonPress, x, thumb);
        SendMouse(box, QEvent::MouseMove, x, bar.Top);
        SendMouse(box, QEvent::MouseButtonRelease, x, bar.Top);
    };
    // The scenarios share the box, and each begins from the selection and position the previous
    // one left.
    const std::vector<std::vector<ListStep>> scenarios = {
        {
            {"opened", open, -1, 0, 0},
            {"End", listKey(Qt::Key_End), 19, 12, 12 * kRow},
            {"Up, inside the rows shown", listKey(Qt::Key_Up), 18, 12, 12 * kRow},
            {"Escape", listKey(Qt::Key_Escape), 18, 12, 12 * kRow},
            {"opened again", open, 18, 12, 12 * kRow},
            {"the scroll bar dragged to the top", dragBarToTop, 18, 12, 0},
            {"Down, below FTopIndex + 6 no more", listKey(Qt::Key_Down), 19, 12, 0},
            {"Up", listKey(Qt::Key_Up), 18, 12, 0},
            {"Home", listKey(Qt::Key_Home), 0, 0, 0},
        },
        {
            {"End in the closed edit", [this] { SendKey(EditWidget(), Qt::Key_End); }, 19, 0, 0},
            {"opened", open, 19, 0, 0},
            {"Up, at or below FTopIndex no more", listKey(Qt::Key_Up), 18, 0, 0},
            {"Down, past FTopIndex + 6", listKey(Qt::Key_Down), 19, 12, kRow},
            {"Down at the last item, past FTopIndex + 6 still", listKey(Qt::Key_Down), 19, 12, 2 * kRow},
            {"End", listKey(Qt::Key_End), 19, 12, 12 * kRow},
        },
    };
    for (const auto& steps : scenarios) {
        Play(Box, steps);
        Box->ComboFormHide();
        Pump();
    }
}

// The wheel over the open list moves the view only, three rows a notch, as dragging the
// scroll bar does: the selection, the item index and FTopIndex stay, and the next key goes
// on from FTopIndex. Each step from where the last one left.
TEST_F(ComboBoxTest, TheWheelOverTheOpenListScrollsRowsAndLeavesSelectionAndTopIndex) {
    Fill(20);
    Box->SetItemIndex(2);
    Ready();
    Open();
    // One notch scrolls QApplication::wheelScrollLines() rows, for example 3 × 13 = 39 pixels.
    const int notch = QApplication::wheelScrollLines() * kRow;
    auto wheel = [this](std::vector<int> turns) {
        return [this, turns] {
            for (int turn : turns) SendWheel(Box->ListBox(), 20, 5, {0, turn});
        };
    };
    // 120 is one wheel notch. Eight steps of −15 add up to one notch, so they count as one more.
    // −1200 stops at the last top of 12 × 13 = 156, and +1200 stops at 0. Down from 2 to 3 stays
    // within FTopIndex's rows and moves neither FTopIndex nor the view.
    Play(Box, {
                  {"one notch towards the user", wheel({-120}), 2, 0, notch},
                  {"a touchpad's small steps", wheel({-15, -15, -15, -15, -15, -15, -15, -15}), 2, 0, 2 * notch},
                  {"past the end", wheel({-1200}), 2, 0, 12 * kRow},
                  {"one notch back", wheel({120}), 2, 0, 12 * kRow - notch},
                  {"Down, the selection inside FTopIndex's rows", [this] { ListKey(Qt::Key_Down); }, 3, 0,
                   12 * kRow - notch},
                  {"past the top", wheel({1200}), 3, 0, 0},
              });
    EXPECT_TRUE(List()->Visible());
    EXPECT_EQ(Box->GetText(), "item 2") << "nothing taken";
}

TEST_F(ComboBoxTest, FormFilesKeepTheItemsAndOmitTheStoredDefaults) {
    RegisterStandardClasses();
    Zuvexflatcombobox::Register();
    // Reading replaces the items and sets the two properties named in the text.
    ReadComponentText(Box,
                      "object Box: TZuvexFlatComboBox\n  Items.Strings = (\n    'January'\n    'February')\n"
                      "  DropDownCount = 4\n  ComboBoxHotTrack = False\nend\n");
    EXPECT_EQ(Box->GetItems()->Count(), 2);
    EXPECT_EQ(Box->GetDropDownCount(), 4);
    EXPECT_FALSE(Box->GetComboBoxHotTrack());
    auto fresh = std::make_unique<TZuvexFlatComboBox>(nullptr);
    fresh->SetName("Fresh");
    const std::string text = WriteComponentText(fresh.get());
    // Searching for "\n  " plus the name matches only the object's own top-level property lines.
    // These properties are equal to their stored defaults on a new box, so the writer leaves them
    // out.
    for (const char* omitted : {"DropDownCount", "ItemHeight", "Sorted", "Style", "ComboBoxHotTrack"})
        EXPECT_EQ(text.find(std::string("\n  ") + omitted + " ="), std::string::npos) << omitted << " in\n" << text;
    // The constructor's colour, clWindow, differs from the stored default, so it is written.
    EXPECT_NE(text.find("ComboBoxColor = clWindow"), std::string::npos) << "its stored default is 0\n" << text;
    EXPECT_EQ(fresh->GetItemHeight(), 13);
    EXPECT_EQ(fresh->GetComboBoxColor(), clWindow);
    EXPECT_EQ(fresh->GetStyle(), lbStandard);
    // The list form belongs to the box, and GetComboForm returns that same form.
    EXPECT_EQ(fresh->ListForm()->Owner(), fresh.get());
    EXPECT_EQ(fresh->GetComboForm(), fresh->ListForm());
    const auto page = TClassRegistry::Instance().OnPage("Zuvex");
    EXPECT_NE(std::ranges::find(page, &TZuvexFlatComboBox::StaticClass()), page.end()) << "on the palette page";
}

}  // namespace
