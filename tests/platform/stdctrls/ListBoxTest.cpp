// The list box: exact rows and ItemAtPos, owner drawing, keys after OnKeyDown, the form's
// key preview, sorting with objects, form files.
#include "tests/support/FormFixture.h"

#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/stdctrls/ListBox.h"
#include "platform/core/stdctrls/StandardClasses.h"

namespace {

// Each test gets a fresh list in FormTest's form, with seven items and exactly five 13-pixel rows
// visible.
class ListBoxTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        List = new TListBox(Form);
        List->SetParent(Form);
        List->SetBounds(10, 10, 120, 69);  // border 2: 65 pixels of rows
        for (const char* s : {"one", "two", "three", "four", "five", "six", "seven"}) List->Items()->Add(s);
    }
    TListBox* List = nullptr;
    Log Events;
};

// With ItemHeight 13 and a 2-pixel border, row i covers y = 2 + 13i up to 14 + 13i whatever the
// font size: y 14 is still row 0, y 15 is row 1, and y 66 gives (66 - 2) / 13 = 4; x 1 and y 67
// lie in the border. The second argument chooses the answer where there is no item: -1 when true,
// the item count (7) when false.
TEST_F(ListBoxTest, RowsAreItemHeightHighWhateverTheFont) {
    List->Font()->SetHeight(-30);
    List->SetItemHeight(13);
    struct Case {
        int x, y;
        int existing, past;
    } cases[] = {
        {5, 2, 0, 0},  {5, 14, 0, 0}, {5, 15, 1, 1},  {5, 28, 2, 2},
        {5, 66, 4, 4}, {1, 5, -1, 7}, {5, 67, -1, 7},  // border
    };
    for (const auto& c : cases) {
        EXPECT_EQ(List->ItemAtPos({c.x, c.y}, true), c.existing) << c.x << "," << c.y;
        EXPECT_EQ(List->ItemAtPos({c.x, c.y}, false), c.past) << c.x << "," << c.y;
    }
    // Row 1 runs from 2 + 13 = 15 to 28 (bottom exclusive), and from 2 to 118 across the 120-pixel
    // width.
    EXPECT_EQ(List->ItemRect(1), Rect(2, 15, 118, 28));
    // 65 / 13 gives five whole rows.
    EXPECT_EQ(List->PageRows(), 5);
    List->SetTopIndex(5);
    EXPECT_EQ(List->ItemAtPos({5, 2}, true), 5);
    // With top row 5, y 30 maps to row 5 + (30 - 2) / 13 = 7, which does not exist.
    EXPECT_EQ(List->ItemAtPos({5, 30}, true), -1) << "below the last item";
    EXPECT_EQ(List->ItemAtPos({5, 30}, false), 7);
}

TEST_F(ListBoxTest, AnIndexOutsideTheItemsSelectsNothing) {
    // The count (7) and every negative value clear the selection; 3 and 6 are valid indexes.
    for (int index : {3, 7, 99, -2, 6, -1}) {
        List->SetItemIndex(2);
        List->SetItemIndex(index);
        EXPECT_EQ(List->ItemIndex(), index >= 0 && index < 7 ? index : -1) << index;
    }
}

// The wheel moves the rows, three a notch here (the desktop's setting as Qt reports it),
// never the selection, and stops at either end. Each step from where the last one left.
TEST_F(ListBoxTest, TheWheelScrollsTheRowsAndLeavesTheSelection) {
    // Twenty items with five rows showing: the top row can go no further than 15.
    for (int i = 7; i < 20; ++i) List->Items()->Add("item " + std::to_string(i));
    List->SetItemIndex(1);
    ShowForm();
    const int lines = QApplication::wheelScrollLines();
    ASSERT_EQ(List->LastTopIndex(), 20 - 5) << "five whole rows show";
    struct Step {
        const char* what;
        std::vector<int> turns;
        int topIndex;
    } steps[] = {
        {"one notch towards the user", {-120}, lines},
        {"two notches", {-240}, 3 * lines},
        {"a touchpad's small steps add up to a notch", {-15, -15, -15, -15, -15, -15, -15, -15}, 4 * lines},
        {"past the end", {-1200}, 15},
        {"one notch away from the user", {120}, 15 - lines},
        {"past the top", {1200}, 0},
    };
    for (const Step& s : steps) {
        // The wheel is sent at (20, 20), inside the rows.
        for (int turn : s.turns) SendWheel(List, 20, 20, {0, turn});
        EXPECT_EQ(List->TopIndex(), s.topIndex) << s.what;
        EXPECT_EQ(List->ItemIndex(), 1) << s.what;
    }
}

// Selecting the last item scrolls the top to 2 (rows 2 to 6). The cases run in order: 82 pixels
// fit six rows, so the top becomes 1; 95 fit all seven, so it becomes 0; it stays 0 when the list
// shrinks again.
TEST_F(ListBoxTest, MadeTallerTheListShowsTheRowsAboveItsTopRow) {
    List->SetItemIndex(6);
    ASSERT_EQ(List->TopIndex(), 2) << "five rows fit: the last one scrolled into view";
    struct Case {
        int height;
        int topIndex;
    } cases[] = {{69 + 13, 1}, {69 + 26, 0}, {200, 0}, {30, 0}};
    for (const auto& c : cases) {
        List->SetHeight(c.height);
        EXPECT_EQ(List->TopIndex(), c.topIndex) << c.height;
    }
}

TEST_F(ListBoxTest, OwnerDrawCallsGetEachRowsRectangleAndState) {
    List->SetStyle(lbOwnerDrawVariable);
    // Heights of 10 + 5 * index give rows of 10, 15, 20 and 25 pixels, stacked from y 2: 2-12,
    // 12-27, 27-47, 47-72. The list's inside ends at 67, so row 4, which would start at 72, is
    // never drawn.
    List->OnMeasureItem = TMeasureItemEvent([](TWinControl*, int index, int& height) { height = 10 + 5 * index; });
    List->OnDrawItem = TDrawItemEvent([this](TWinControl* c, int index, TRect r, TOwnerDrawState state) {
        Events.push_back(std::to_string(index) + ":" + std::to_string(r.Top) + "-" + std::to_string(r.Bottom) +
                         (state.Contains(odSelected) ? " selected" : "") + (c == List ? "" : " (wrong control)"));
    });
    List->SetItemIndex(1);
    ShowForm();
    Events.clear();
    // grab paints the widget synchronously, so OnDrawItem has run by the next line.
    WidgetOf(List)->grab();
    EXPECT_EQ(Events, (Log{"0:2-12", "1:12-27 selected", "2:27-47", "3:47-72"}));
    EXPECT_EQ(List->ItemAtPos({5, 26}, true), 1);
    // Row bottoms are exclusive: y 26 is still row 1 and y 27 is row 2.
    EXPECT_EQ(List->ItemAtPos({5, 27}, true), 2);

    List->SetStyle(lbOwnerDrawFixed);
    Events.clear();
    WidgetOf(List)->grab();
    ASSERT_GE(Events.size(), 2u);
    // Without OnMeasureItem, rows use the fixed 13-pixel height: row 1 is 15-28 again.
    EXPECT_EQ(Events[1], "1:15-28 selected") << "fixed rows are not measured";
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAfterOnKeyDownWhichMayTakeThem) {
    ShowForm();
    List->SetFocus();
    List->OnClick = TNotifyEvent([this](TObject*) { Events.push_back("click " + std::to_string(List->ItemIndex())); });
    List->OnKeyDown = TKeyEvent([this](TObject*, Word& key, TShiftState) {
        Events.push_back("key " + std::to_string(key) + " at " + std::to_string(List->ItemIndex()));
        // A handler takes a key by setting it to 0: Left always, and Down only while the list
        // stands at 2.
        if (key == VK_LEFT) key = 0;
        if (key == VK_DOWN && List->ItemIndex() == 2) key = 0;  // the handler keeps the list at 2
    });
    struct Step {
        int qtKey;
        int index;
    } steps[] = {
        {Qt::Key_Down, 0},   {Qt::Key_Down, 1}, {Qt::Key_Down, 2},     {Qt::Key_Down, 2}, {Qt::Key_End, 6},
        {Qt::Key_PageUp, 2}, {Qt::Key_Home, 0}, {Qt::Key_PageDown, 4}, {Qt::Key_Up, 3},
    };
    for (const auto& s : steps) {
        SendKey(WidgetOf(List), s.qtKey);
        EXPECT_EQ(List->ItemIndex(), s.index) << "after Qt key " << s.qtKey;
    }
    // 40 is VK_DOWN; -1 shows the handler saw the list before its first move, and OnClick follows
    // with the new index.
    EXPECT_EQ(Events[0], "key 40 at -1") << "OnKeyDown runs before the list moves";
    EXPECT_EQ(Events[1], "click 0");
    EXPECT_EQ(List->TopIndex(), 0);
    SendKey(WidgetOf(List), Qt::Key_End);
    EXPECT_EQ(List->TopIndex(), 2) << "the selection is kept in view";
}

// Each key reaches the form's OnKeyDown, with the form as sender, before the list's, but only
// while KeyPreview is on; 13, 27 and 32 are the virtual-key codes for Return, Escape and Space.
TEST_F(ListBoxTest, AFormWithKeyPreviewGetsEnterEscapeAndSpaceFirst) {
    ShowForm();
    List->SetFocus();
    Form->OnKeyDown = TKeyEvent([this](TObject* s, Word& key, TShiftState) {
        Events.push_back("form " + std::to_string(key) + (s == Form ? "" : " (wrong sender)"));
    });
    List->OnKeyDown = TKeyEvent(
        [this](TObject*, Word& key, TShiftState) { Events.push_back("list " + std::to_string(key)); });
    for (bool preview : {false, true}) {
        Form->SetKeyPreview(preview);
        Events.clear();
        for (int k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space})
            SendKey(WidgetOf(List), k, k == Qt::Key_Space ? " " : "");
        if (preview)
            EXPECT_EQ(Events, (Log{"form 13", "list 13", "form 27", "list 27", "form 32", "list 32"}));
        else
            EXPECT_EQ(Events, (Log{"list 13", "list 27", "list 32"}));
    }
}

TEST_F(ListBoxTest, ASortedListKeepsEachItemsObject) {
    TObject a, b, c;
    List->Items()->Clear();
    List->Items()->AddObject("pear", &a);
    List->Items()->AddObject("Apple", &b);
    // Turning Sorted on reorders the strings and carries each object with its string.
    List->SetSorted(true);
    EXPECT_EQ(List->Items()->List(), (std::vector<std::string>{"Apple", "pear"}));
    EXPECT_EQ(List->Items()->Objects(0), &b);
    // AddObject on a sorted list returns the position it sorted into, here 1 between "Apple" and
    // "pear".
    EXPECT_EQ(List->Items()->AddObject("banana", &c), 1) << "added in its place";
    EXPECT_EQ(List->Items()->Objects(1), &c);
    EXPECT_EQ(List->Items()->Objects(2), &a);
    // Inserting at a chosen index is refused on a sorted list, and index 3 is past the three
    // items; both raise EStringListError.
    EXPECT_THROW(List->Items()->Insert(0, "x"), EStringListError);
    EXPECT_THROW(List->Items()->Objects(3), EStringListError);
}

TEST_F(ListBoxTest, FormFilesKeepItemsSelectionAndStyleWithStoredDefaults) {
    RegisterStandardClasses();
    List->SetName("List");
    List->SetItemIndex(3);
    List->SetItemHeight(18);
    List->SetStyle(lbOwnerDrawFixed);
    const std::string text = WriteComponentText(List);
    // TabStop and BorderStyle are at their defaults, so neither is written.
    EXPECT_EQ(text.find("TabStop"), std::string::npos) << "the stored default is true";
    EXPECT_EQ(text.find("BorderStyle"), std::string::npos);
    auto copy = std::make_unique<TListBox>(nullptr);
    ReadComponentText(copy.get(), text);
    EXPECT_EQ(copy->Items()->Count(), 7);
    // The reader sets ItemIndex before it adds the items, yet index 3 still holds once they
    // arrive.
    EXPECT_EQ(copy->ItemIndex(), 3) << "the index read before the items holds";
    EXPECT_EQ(copy->ItemHeight(), 18);
    EXPECT_EQ(copy->Style(), lbOwnerDrawFixed);
}

}  // namespace
