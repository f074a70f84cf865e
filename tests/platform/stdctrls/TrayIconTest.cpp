/*
 * Tests a tray icon component against the Qt system tray icon it creates under the application,
 * found by object name. Covers: the hint cut down for the tool tip, forgetting a freed popup menu,
 * taking over the application's minimise and restore while visible, running with no notification
 * area, reading from a form file, and mapping mouse actions to restore and popup through RestoreOn
 * and PopupMenuOn. The fixture counts OnMinimize and OnRestore calls. TearDown checks that freeing
 * the form leaves the application with no minimise or restore route.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <string>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/kernel/MenuItem.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "platform/core/stdctrls/TrayIcon.h"
#include "platform/core/classes/ClassRegistry.h"
#include "tests/support/QtInput.h"

namespace {

// Looks only among qApp's direct children, by the component's name; null if there is no such icon.
QSystemTrayIcon* NativeIcon(const std::string& name) {
    return qApp->findChild<QSystemTrayIcon*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
}

class TrayIcon : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(60, 60, 200, 120);
        tray = new TTrayIcon(form);
        tray->SetName("TrayIcon1");
        tray->OnMinimize = TNotifyEvent([this](TObject*) { ++minimized; });
        tray->OnRestore = TNotifyEvent([this](TObject*) { ++restored; });
    }
    void TearDown() override {
        delete form;
        EXPECT_FALSE(Application->MinimizeRoute) << "a freed icon takes its routes along";
        EXPECT_FALSE(Application->RestoreRoute);
    }
    // False when the form has no peer yet.
    bool Minimized() const { return form->FormPeer() && form->FormPeer()->IsMinimized(); }
    TForm* form;
    TTrayIcon* tray;
    int minimized = 0, restored = 0;
};

}  // namespace

// The property keeps the full hint; the tool tip keeps at most 63 characters. In the last case the
// two-byte character counts as one, so the kept tip is 63 characters in 64 bytes. An empty hint
// gives an empty tip.
TEST_F(TrayIcon, HintsOf64CharactersOrMoreAreCutTo63ForTheToolTip) {
    struct Case {
        std::string hint, tip;
    };
    const std::string a63(63, 'a');
    const std::string e = "\xC3\xA9";  // one character, two bytes
    const Case cases[] = {
        {"", ""},
        {"Sonvara, Right click to menu", "Sonvara, Right click to menu"},
        {a63, a63},
        {a63 + "b", a63},
        {a63 + std::string(40, 'c'), a63},
        {std::string(62, 'a') + e + "xyz", std::string(62, 'a') + e},
    };
    // The icon is made visible before the loop, and the native icon is looked up afresh in each
    // case.
    tray->SetVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hint.size()) + " bytes");
        tray->SetHint(c.hint);
        EXPECT_EQ(tray->Hint(), c.hint) << "the property keeps what was written";
        EXPECT_EQ(tray->ToolTip(), c.tip);
        ASSERT_NE(NativeIcon("TrayIcon1"), nullptr);
        EXPECT_EQ(NativeIcon("TrayIcon1")->toolTip().toStdString(), c.tip);
    }
}

// After the menu is freed, PopupMenu reads null. A right-button release that would pop it up then
// has no menu to show.
TEST_F(TrayIcon, ThePopupMenuIsForgottenWhenItIsFreed) {
    auto* menu = new TPopupMenu(form);
    tray->SetPopupMenu(menu);
    EXPECT_EQ(tray->PopupMenu(), menu);
    delete menu;
    EXPECT_EQ(tray->PopupMenu(), nullptr);
    tray->SetPopupMenuOn(imRightClickUp);
    tray->MouseFromPeer(tmaUp, mbRight, 10, 10);  // nothing to show, nothing breaks
}

TEST_F(TrayIcon, WhileVisibleTheApplicationsMinimiseAndRestoreComeHere) {
    form->Show();
    // Before the icon is visible, the application's minimise does not reach OnMinimize.
    Application->Minimize();
    EXPECT_EQ(minimized, 0) << "not routed while hidden";
    Application->Restore();
    tray->SetVisible(true);
    Application->Minimize();
    EXPECT_EQ(minimized, 1);
    Application->Restore();
    EXPECT_EQ(restored, 1);
    // The form's own minimise is routed through the icon as well.
    form->MinimizedFromPeer();  // the window's own minimise box
    EXPECT_EQ(minimized, 2);
    Application->Restore();
    tray->SetVisible(false);
    Application->Minimize();
    EXPECT_EQ(minimized, 2) << "routes go when the icon is hidden";
    EXPECT_FALSE(NativeIcon("TrayIcon1")->isVisible());
    Application->Restore();
    tray->SetVisible(true);
    // Deleting an icon that is still visible clears the route too.
    delete tray;
    EXPECT_FALSE(Application->MinimizeRoute);
}

// Hide is on, but with no notification area the icon is never Shown. Minimize then minimises the
// form instead of hiding it, and both the icon's and the application's commands count in the
// fixture.
TEST_F(TrayIcon, WithoutANotificationAreaMinimizeGoesToTheTaskbarAndRestoreBringsItBack) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "the offscreen platform has no notification area";
    tray->SetHide(true);
    tray->SetVisible(true);
    EXPECT_FALSE(tray->Shown());
    form->Show();
    tray->Minimize();
    EXPECT_TRUE(form->Visible()) << "not hidden: there would be no way back";
    EXPECT_TRUE(Minimized());
    EXPECT_EQ(minimized, 1);
    tray->Restore();
    EXPECT_FALSE(Minimized());
    EXPECT_TRUE(WidgetOf(form)->isVisible());
    EXPECT_EQ(restored, 1);
    Application->Minimize();
    EXPECT_TRUE(Minimized()) << "the application's command takes the same way";
    EXPECT_EQ(minimized, 2);
    Application->Restore();
    EXPECT_FALSE(Minimized());
}

// With Hide off, the form stays visible and is only minimised.
TEST_F(TrayIcon, WithHideOffMinimizeOnlyMinimises) {
    tray->SetVisible(true);
    form->Show();
    tray->Minimize();
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(Minimized());
    tray->Restore();
    EXPECT_FALSE(Minimized());
}

// The fixture's icon is deleted so the form holds only the one the file creates. PopupMenu names
// PopupMenu1, which appears later in the text and still resolves once reading ends.
TEST_F(TrayIcon, AFormFileShowsTheIconOnceItIsRead) {
    RegisterStandardClasses();
    RegisterClass(TPopupMenu::StaticClass());
    RegisterClass(TMenuItem::StaticClass());
    delete tray;
    ReadComponentText(form, R"(object Form1: TForm
  object TrayIcon1: TTrayIcon
    Visible = True
    Hint = 'Sonvara, Right click to menu'
    PopupMenu = PopupMenu1
    Hide = True
    RestoreOn = imLeftClickUp
    PopupMenuOn = imRightClickUp
  end
  object PopupMenu1: TPopupMenu
    object Show1: TMenuItem
      Caption = 'Sh&ow'
    end
  end
end)");
    auto* icon = dynamic_cast<TTrayIcon*>(form->FindComponent("TrayIcon1"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->PopupMenu(), form->FindComponent("PopupMenu1")) << "a reference to a component read later";
    EXPECT_TRUE(icon->Hide());
    EXPECT_EQ(icon->RestoreOn(), imLeftClickUp);
    EXPECT_EQ(icon->PopupMenuOn(), imRightClickUp);
    ASSERT_NE(NativeIcon("TrayIcon1"), nullptr);
    EXPECT_TRUE(NativeIcon("TrayIcon1")->isVisible());
    EXPECT_EQ(NativeIcon("TrayIcon1")->toolTip(), "Sonvara, Right click to menu");
    // Being visible once read, the icon takes over the application's minimise.
    EXPECT_TRUE(Application->MinimizeRoute);
}

// Restore and popup fire only when the action and button match their setting. imDoubleClick
// matches a right double click, but imLeftDoubleClick does not. imMouseDown pops up on a middle
// press. imClick restores on a left release but not a right one, while imMouseUp pops up on
// either. imNone matches nothing, and a left double click does not match imLeftClickUp.
TEST_F(TrayIcon, MouseMessagesRestoreAndPopUpAsConfigured) {
    struct Case {
        TTrayIconMessage restoreOn, popupOn;
        TTrayMouseAction action;
        TMouseButton button;
        bool restores, popsUp;
    };
    const Case cases[] = {
        {imLeftClickUp, imRightClickUp, tmaDown, mbLeft, false, false},
        {imLeftClickUp, imRightClickUp, tmaUp, mbLeft, true, false},
        {imLeftClickUp, imRightClickUp, tmaDown, mbRight, false, false},
        {imLeftClickUp, imRightClickUp, tmaUp, mbRight, false, true},
        {imLeftClickUp, imRightClickUp, tmaDoubleClick, mbLeft, false, false},
        {imDoubleClick, imNone, tmaDoubleClick, mbRight, true, false},
        {imLeftDoubleClick, imNone, tmaDoubleClick, mbRight, false, false},
        {imRightDoubleClick, imMouseDown, tmaDown, mbMiddle, false, true},
        {imClick, imMouseUp, tmaUp, mbLeft, true, true},
        {imClick, imMouseUp, tmaUp, mbRight, false, true},
        {imNone, imNone, tmaUp, mbLeft, false, false},
    };
    auto* menu = new TPopupMenu(form);
    auto* item = new TMenuItem(form);
    item->SetCaption("Item");
    menu->Items()->Add(item);
    int popups = 0;
    QPoint shownAt;
    menu->OnPopup = TNotifyEvent([&](TObject*) {
        ++popups;
        // The menu runs a loop of its own until it closes: close it once it shows.
        QTimer::singleShot(0, [&] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shownAt = m->pos();
                m->close();
            }
        });
    });
    tray->SetPopupMenu(menu);
    tray->SetVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE("restore on " + std::to_string(c.restoreOn) + ", pop up on " + std::to_string(c.popupOn) +
                     ", action " + std::to_string(c.action) + ", button " + std::to_string(c.button));
        tray->SetRestoreOn(c.restoreOn);
        tray->SetPopupMenuOn(c.popupOn);
        restored = popups = 0;
        shownAt = {};
        tray->MouseFromPeer(c.action, c.button, 120, 90);
        EXPECT_EQ(restored, c.restores ? 1 : 0);
        EXPECT_EQ(popups, c.popsUp ? 1 : 0);
        if (c.popsUp) {
            // The menu opens at the mouse position (120, 90) passed to MouseFromPeer, with the
            // tray as its popup component.
            EXPECT_EQ(shownAt, QPoint(120, 90)) << "at the mouse";
            EXPECT_EQ(menu->PopupComponent(), tray);
        }
    }
    // 42 is no message value, so RestoreOn falls back to imNone.
    tray->SetRestoreOn(static_cast<TTrayIconMessage>(42));
    EXPECT_EQ(tray->RestoreOn(), imNone);
}
