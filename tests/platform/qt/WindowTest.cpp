/*
 * Drives forms and panels through the Qt peer. Each test builds a fresh TCustomForm on Application
 * at 10,10, sized 300 by 200, and deletes it afterwards. Tests change state through the form's own
 * API and then check the result on the native QWidget reached by WidgetOf. Others feed that widget
 * Qt key and mouse events and watch the form's events and focus. Pump is called after showing or
 * natively moving a window and before the check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/qt/QtPeer.h"
#include "tests/support/QtInput.h"

namespace {

// Records how often Resize runs and the Width() seen inside it before passing on, so a test can
// check that the new width is already set when Resize is called.
class CountingPanel : public TPanel {
public:
    using TPanel::TPanel;
    int resizes = 0;
    int widthDuringResize = -1;

protected:
    void Resize() override {
        ++resizes;
        widthDuringResize = Width();
        TPanel::Resize();
    }
};

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TCustomForm(Application);
        form->SetBounds(10, 10, 300, 200);
    }
    void TearDown() override { delete form; }
    TCustomForm* form;
};

}  // namespace

// A drop-down placed by ClientToScreen must land under its control wherever the window
// manager put the form, or the user dragged it.
TEST_F(Window, ClientToScreenFollowsTheWindowWhereverTheWindowSystemMovedIt) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(20, 30, 50, 20);
    form->Show();
    Pump();
    const TPoint origin = form->ClientToScreen({0, 0});
    EXPECT_EQ(panel->ClientToScreen({0, 0}), (TPoint{origin.x + 20, origin.y + 30}));
    QWidget* window = WidgetOf(form)->window();
    const QPoint from = window->pos();
    // Moves the native top-level window directly, so the form learns of the move only from the
    // window system.
    window->move(from + QPoint(190, 140));  // not through the form
    Pump();
    EXPECT_EQ(form->ClientToScreen({0, 0}), (TPoint{origin.x + 190, origin.y + 140}));
    // The panel origin 20,30 plus the point 5,6 gives 25,36, on top of the 190,140 move.
    EXPECT_EQ(panel->ClientToScreen({5, 6}), (TPoint{origin.x + 190 + 25, origin.y + 140 + 36}));
    form->Hide();
    // Once hidden, the form answers from its own bounds, which must still map 0,0 to the first
    // origin.
    EXPECT_EQ(form->ClientToScreen({0, 0}), origin) << "hidden: where its own bounds say";
}

TEST_F(Window, AWindowedControlResizesDuringAChangingWriteOnlyOnceItHasAWindow) {
    auto* panel = new CountingPanel(form);
    panel->SetParent(form);
    panel->SetWidth(100);
    EXPECT_EQ(panel->resizes, 0) << "no window yet";
    form->Show();
    ASSERT_TRUE(panel->HandleAllocated());
    panel->SetWidth(120);
    EXPECT_EQ(panel->resizes, 1);
    // Resize already sees 120, so the width is stored before Resize runs.
    EXPECT_EQ(panel->widthDuringResize, 120);
    panel->SetWidth(120);
    // Writing the same width again must not call Resize a second time.
    EXPECT_EQ(panel->resizes, 1) << "an unchanged write does nothing";
    EXPECT_EQ(WidgetOf(panel)->width(), 120) << "the native window follows";
}

TEST_F(Window, APanelsBorderShowsItsColourAroundAClientAlignedChild) {
    form->Show();
    auto* frame = new TPanel(form);
    frame->SetParent(form);
    frame->SetBounds(8, 8, 40, 30);
    frame->SetBevelOuter(bvNone);
    frame->SetBorderWidth(1);
    frame->SetColor(clBtnShadow);
    auto* face = new TPanel(form);
    face->SetParent(frame);
    face->SetAlign(alClient);
    face->SetBevelOuter(bvNone);
    face->SetColor(clWhite);
    // A 1-pixel border inside a 40 by 30 frame leaves the client-aligned child at 1,1 to 39,29.
    EXPECT_EQ(face->BoundsRect(), Rect(1, 1, 39, 29));
    const QImage image = WidgetOf(frame)->grab().toImage();
    const QRgb shadow = qRgb(0x80, 0x80, 0x80), white = qRgb(255, 255, 255);
    // Masking with 0xFFFFFF drops the alpha byte. Pixels 0,0 and 39,15 lie on the border, while
    // 1,1 and 38,28 are the child's corners.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, shadow & 0xFFFFFF);
    EXPECT_EQ(image.pixel(39, 15) & 0xFFFFFF, shadow & 0xFFFFFF);
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, white & 0xFFFFFF);
    EXPECT_EQ(image.pixel(38, 28) & 0xFFFFFF, white & 0xFFFFFF);
}

TEST_F(Window, ARaisedBevelIsLightTopLeftAndDarkBottomRight) {
    form->Show();
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 20, 10);
    const QImage image = WidgetOf(panel)->grab().toImage();
    // The top-left corner is light and the bottom-right corner 19,9 is grey. The inside point 5,5
    // shows the panel face.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(19, 9) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xC0C0C0u);
}

TEST_F(Window, TabMovesTheFocusByTabOrderNotByQtsChain) {
    std::vector<TPanel*> panels;
    for (int i = 0; i < 3; ++i) {
        auto* p = new TPanel(form);
        p->SetParent(form);
        p->SetTabStop(true);
        panels.push_back(p);
    }
    // Creation order is 0, 1, 2; giving panels[2] tab order 0 puts it first.
    panels[2]->SetTabOrder(0);  // order now: 2, 0, 1
    form->Show();
    // Showing the form focuses the first control in tab order.
    EXPECT_EQ(form->FocusedControl(), panels[2]);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The key goes straight to the panel's widget, so the next focus is chosen by tab order, not
    // by Qt's focus chain.
    QApplication::sendEvent(WidgetOf(panels[2]), &tab);
    EXPECT_EQ(form->FocusedControl(), panels[0]);
    QKeyEvent backTab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(WidgetOf(panels[0]), &backTab);
    EXPECT_EQ(form->FocusedControl(), panels[2]);
}

TEST_F(Window, AMenuShortcutRunsWhileTheFocusIsInsideTheFormAndIsNotPassedOn) {
    auto* menu = new TPopupMenu(form);
    auto* exit = new TMenuItem(form);
    exit->SetShortCut(ShortCut(VK_F4, {ssAlt}));
    int runs = 0;
    exit->OnClick = TNotifyEvent([&](TObject*) { ++runs; });
    menu->Items()->Add(exit);
    form->SetPopupMenu(menu);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetTabStop(true);
    int keysSeen = 0;
    panel->OnKeyDown = TKeyEvent([&](TObject*, Word&, TShiftState) { ++keysSeen; });
    form->Show();
    QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    // Alt+F4 sent to the panel still reaches the item in the form's popup menu, and the panel's
    // OnKeyDown never sees it.
    QApplication::sendEvent(WidgetOf(panel), &altF4);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(keysSeen, 0);
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    // Plain F4 matches no shortcut, so it goes on to the panel.
    QApplication::sendEvent(WidgetOf(panel), &f4);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(keysSeen, 1);
}

TEST_F(Window, AClickIsAPressAndAReleaseInsideOnTheSameControl) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 50, 50);
    std::vector<std::string> log;
    panel->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    });
    panel->OnMouseUp = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); });
    panel->OnClick = TNotifyEvent([&](TObject*) { log.push_back("click"); });
    form->Show();
    QWidget* w = WidgetOf(panel);
    auto send = [&](QEvent::Type type, QPoint p) {
        // A release carries no held buttons. The global position comes from mapToGlobal, so both
        // coordinates agree.
        QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, {5, 6});
    send(QEvent::MouseButtonRelease, {7, 8});
    send(QEvent::MouseButtonPress, {5, 6});
    send(QEvent::MouseButtonRelease, {70, 8});  // released outside: no click
    // The click comes between down and up. A release at 70,8 falls outside the 50 by 50 panel and
    // gives no click.
    EXPECT_EQ(log, (std::vector<std::string>{"down 5,6", "click", "up", "down 5,6", "up"}));
}
