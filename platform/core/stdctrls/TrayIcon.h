#pragma once
// An icon in the desktop's notification area: a tool tip, a pop-up menu, and hiding the
// application to it. Without a notification area, minimising goes to the taskbar.
#include <memory>
#include <string>

#include "platform/core/classes/Component.h"
#include "platform/core/widgetset/TrayIconPeer.h"

class TPopupMenu;

enum TTrayIconMessage {
    imClick,
    imDoubleClick,
    imMouseDown,
    imMouseUp,
    imLeftClickUp,
    imLeftDoubleClick,
    imRightClickUp,
    imRightDoubleClick,
    imNone
};
const TIdentMap& TrayIconMessageIdents();

class TTrayIcon : public TComponent {
public:
    explicit TTrayIcon(TComponent* owner);
    ~TTrayIcon() override;
    DECLARE_CLASS_INFO

    // While true (and not loading) the icon is in the notification area and the
    // application's minimise and restore commands come here.
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v);
    // The tool tip as shown: a hint of 64 characters or more is cut to 63.
    std::string ToolTip() const;
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    // Minimize hides the application's windows from screen and taskbar (else it only
    // minimises them).
    bool Hide() const { return hide_; }
    void SetHide(bool v) { hide_ = v; }
    TTrayIconMessage RestoreOn() const { return restoreOn_; }
    void SetRestoreOn(TTrayIconMessage v);  // an unknown value is imNone
    TTrayIconMessage PopupMenuOn() const { return popupMenuOn_; }
    void SetPopupMenuOn(TTrayIconMessage v);

    void Minimize();
    void Restore();
    // Whether the icon is in a notification area at present.
    bool Shown() const { return shown_; }
    // A balloon message at the icon; false, and nothing shown, without a notification area.
    bool ShowBalloon(const std::string& title, const std::string& text);

    TNotifyEvent OnClick, OnDblClick, OnMinimize, OnRestore;
    TMouseEvent OnMouseDown, OnMouseUp;

    // The mouse over the icon, at a screen point.
    void MouseFromPeer(TTrayMouseAction action, TMouseButton button, int x, int y);
    // The notification area went away: windows hidden to it would have no way back, so
    // they come back now.
    void AreaGoneFromPeer();

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Update();
    void Route(bool on);
    bool TrayAvailable() const;
    void Message(TTrayIconMessage message, int x, int y);

    bool visible_ = false;
    std::string hint_;
    TPopupMenu* popupMenu_ = nullptr;
    bool hide_ = false;
    TTrayIconMessage restoreOn_ = imDoubleClick;
    TTrayIconMessage popupMenuOn_ = imNone;
    bool shown_ = false;
    bool routed_ = false;
    bool hiddenToArea_ = false;  // the windows are hidden behind the icon
    bool updateQueued_ = false;  // waits for the main window's first frame
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::unique_ptr<ITrayIconPeer> peer_;
};
