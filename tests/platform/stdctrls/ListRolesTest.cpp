// The list box, the month calendar and the scroll box in Qt's accessibility tree: a list
// of rows, a table of days named by its month, a pane with its scroll bars.
#include <QAccessible>

#include "platform/core/rtl/DateUtils.h"
#include "platform/core/stdctrls/ListBox.h"
#include "platform/core/stdctrls/MonthCalendar.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/ScrollBox.h"
#include "tests/support/FormFixture.h"

namespace {

class ListRoles : public FormTest {
protected:
    // Returns Qt's accessibility interface for the control's native widget.
    static QAccessibleInterface* Of(TControl* control) {
        return QAccessible::queryAccessibleInterface(WidgetOf(control));
    }
    // Each child's role, name and whether it is selected, in order.
    static std::vector<std::string> Children(QAccessibleInterface* iface) {
        std::vector<std::string> out;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* c = iface->child(i);
            out.push_back(std::to_string(c->role()) + " " + c->text(QAccessible::Name).toStdString() +
                          (c->state().selected ? " selected" : "") + (c->state().invisible ? " hidden" : ""));
            EXPECT_EQ(iface->indexOfChild(c), i);
            EXPECT_EQ(c->parent(), iface);
        }
        return out;
    }
};

std::string Item(QAccessible::Role role, const std::string& rest) { return std::to_string(role) + " " + rest; }

}  // namespace

TEST_F(ListRoles, AListBoxIsAListOfItsRowsWithTheChosenOneSelected) {
    auto* list = new TListBox(Form);
    list->SetParent(Form);
    list->SetBounds(10, 10, 120, 43);  // border 2: three rows of 13
    for (const char* s : {"one", "two", "three", "four"}) list->Items()->Add(s);
    ShowForm();
    QAccessibleInterface* iface = Of(list);
    EXPECT_EQ(iface->role(), QAccessible::List);
    EXPECT_EQ(Children(iface), (std::vector<std::string>{
                                   Item(QAccessible::ListItem, "one"), Item(QAccessible::ListItem, "two"),
                                   Item(QAccessible::ListItem, "three"), Item(QAccessible::ListItem, "four hidden")}));
    // Selecting the fourth item moves the top row to 1: the first row turns hidden and the fourth
    // turns selected.
    list->SetItemIndex(3);  // scrolls it into view; the first row goes out
    EXPECT_EQ(
        Children(iface),
        (std::vector<std::string>{Item(QAccessible::ListItem, "one hidden"), Item(QAccessible::ListItem, "two"),
                                  Item(QAccessible::ListItem, "three"), Item(QAccessible::ListItem, "four selected")}));
    QAccessibleInterface* four = iface->child(3);
    const QRect row = four->rect();
    // The fourth row is now the third one visible: it starts at y 2 + 2 * 13 inside the border,
    // and it is 116 wide (120 less two borders of 2).
    EXPECT_EQ(row.topLeft(), WidgetOf(list)->mapToGlobal(QPoint(2, 2 + 2 * 13)));
    EXPECT_EQ(row.size(), QSize(116, 13));
    EXPECT_TRUE(four->state().selectable);
    list->Items()->Delete(3);
    EXPECT_EQ(iface->childCount(), 3) << "the count follows the items";
    // The interface obtained before the delete stays a valid object but reports itself invalid.
    EXPECT_FALSE(four->isValid()) << "a row that went reads as gone";
}

TEST_F(ListRoles, AMonthCalendarIsATableNamedByItsMonthWithTheChosenDaySelected) {
    auto* cal = new TMonthCalendar(Form);
    cal->SetParent(Form);
    cal->SetAutoSize(true);
    cal->SetDate(EncodeDate(2026, 12, 13));
    ShowForm();
    QAccessibleInterface* iface = Of(cal);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    // The table is named by its month, formatted the way FormatDateTime renders "mmmm yyyy".
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), FormatDateTime("mmmm yyyy", EncodeDate(2026, 12, 1)));
    // Seven days by six weeks make 42 cells.
    ASSERT_EQ(iface->childCount(), 42) << "six weeks of days";
    std::vector<std::string> selected;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* day = iface->child(i);
        EXPECT_EQ(day->role(), QAccessible::Cell);
        if (day->state().selected) selected.push_back(day->text(QAccessible::Name).toStdString());
    }
    // Exactly one cell is selected, the chosen day, named with its full date.
    EXPECT_EQ(selected, std::vector<std::string>{FormatDateTime("d mmmm yyyy", EncodeDate(2026, 12, 13))});
    cal->SetDate(EncodeDate(2027, 1, 2));
    // Moving into January 2027 renames the table.
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), FormatDateTime("mmmm yyyy", EncodeDate(2027, 1, 1)));
}

TEST_F(ListRoles, AScrollBoxIsAPaneWithTheScrollBarsThatShowAndTheirPositions) {
    auto* box = new TScrollBox(Form);
    box->SetParent(Form);
    // A 2-pixel border leaves 100 x 100 inside, enough for the 60 x 50 child.
    box->SetBounds(10, 10, 104, 104);  // border 2: 100 x 100 inside
    auto* child = new TPanel(Form);
    child->SetParent(box);
    child->SetBounds(0, 0, 60, 50);
    ShowForm();
    QAccessibleInterface* iface = Of(box);
    EXPECT_EQ(iface->role(), QAccessible::Pane);
    // Collects each scroll bar child as its name, then its current value "/" its maximum, skipping
    // any other children.
    auto bars = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* c = iface->child(i); c->role() == QAccessible::ScrollBar)
                out.push_back(c->text(QAccessible::Name).toStdString() + " " +
                              std::to_string(c->valueInterface()->currentValue().toInt()) + "/" +
                              std::to_string(c->valueInterface()->maximumValue().toInt()));
        return out;
    };
    EXPECT_TRUE(bars().empty()) << "no bar while everything fits";
    // A 250-high child needs a vertical scroll bar, but not a horizontal one.
    child->SetBounds(0, 0, 60, 250);
    box->VertScrollBar()->SetPosition(40);
    ASSERT_EQ(bars().size(), 1u);
    // rfind with position 0 checks only that the text begins with "Vertical 40/"; the maximum is
    // not pinned.
    EXPECT_EQ(bars()[0].rfind("Vertical 40/", 0), 0u) << bars()[0];
}

TEST_F(ListRoles, ABorderlessWindowAsTheDropDownsIsAPopUpWithoutATitleAroundItsList) {
    // Qt has no pop-up role of its own: a window without a name (a framed one reads its title).
    TForm popup(nullptr);
    popup.SetBorderStyle(bsNone);
    popup.SetCaption("ComboForm");
    popup.SetBounds(50, 50, 120, 80);
    auto* list = new TListBox(&popup);
    list->SetParent(&popup);
    list->SetAlign(alClient);
    list->Items()->Add("January");
    popup.Show();
    Pump();
    QAccessibleInterface* iface = Of(&popup);
    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name), "");
    EXPECT_EQ(Of(list)->role(), QAccessible::List);
}
