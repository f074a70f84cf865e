/*
 * Implements a notification-area icon that can take over the application's minimize and restore
 * commands. With Hide on and the area available, minimizing hides the windows, and the chosen
 * click on the icon shows them again. Mouse reports from the peer become events and
 * TTrayIconMessage values, which trigger Restore or the popup menu. Only one icon holds the
 * application's routes at a time, tracked in gRouteOwner. While the application defers its first
 * frame, creating the peer waits until after that frame.
 */
#include "platform/core/stdctrls/TrayIcon.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/widgetset/WidgetSet.h"

namespace {
// The icon whose Minimize and Restore the application's commands go to at present.
TTrayIcon* gRouteOwner = nullptr;
}  // namespace

const TIdentMap& TrayIconMessageIdents() {
    static const TIdentMap map{{{"imClick", imClick},
                                {"imDoubleClick", imDoubleClick},
                                {"imMouseDown", imMouseDown},
                                {"imMouseUp", imMouseUp},
                                {"imLeftClickUp", imLeftClickUp},
                                {"imLeftDoubleClick", imLeftDoubleClick},
                                {"imRightClickUp", imRightClickUp},
                                {"imRightDoubleClick", imRightDoubleClick},
                                {"imNone", imNone}}};
    return map;
}

const TClassInfo& TTrayIcon::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TTrayIcon>(
        "TTrayIcon", TComponent::StaticClass(), [](TClassBuilder<TTrayIcon>& c) {
            c.Ord("Visible", &TTrayIcon::Visible, &TTrayIcon::SetVisible, false)
                .Str("Hint", &TTrayIcon::Hint, &TTrayIcon::SetHint)
                .Ref<TPopupMenu>("PopupMenu", &TTrayIcon::PopupMenu, &TTrayIcon::SetPopupMenu)
                .Ord("Hide", &TTrayIcon::Hide, &TTrayIcon::SetHide, false)
                .Enum("RestoreOn", &TTrayIcon::RestoreOn, &TTrayIcon::SetRestoreOn, TrayIconMessageIdents(),
                      imDoubleClick)
                .Enum("PopupMenuOn", &TTrayIcon::PopupMenuOn, &TTrayIcon::SetPopupMenuOn, TrayIconMessageIdents(),
                      imNone)
                .Event("OnClick", &TTrayIcon::OnClick, &TTrayIcon::OnClick)
                .Event("OnDblClick", &TTrayIcon::OnDblClick, &TTrayIcon::OnDblClick)
                .Event("OnMouseDown", &TTrayIcon::OnMouseDown, &TTrayIcon::OnMouseDown)
                .Event("OnMouseUp", &TTrayIcon::OnMouseUp, &TTrayIcon::OnMouseUp)
                .Event("OnMinimize", &TTrayIcon::OnMinimize, &TTrayIcon::OnMinimize)
                .Event("OnRestore", &TTrayIcon::OnRestore, &TTrayIcon::OnRestore);
        });
    return info;
}

TTrayIcon::TTrayIcon(TComponent* owner) : TComponent(owner) {}

// Releases the routes only if this icon holds them, then hides and drops the peer.
TTrayIcon::~TTrayIcon() {
    MarkDestroying();
    Route(false);
    if (peer_) peer_->SetShown(false);
    peer_.reset();
}

void TTrayIcon::SetVisible(bool v) {
    // There is no change test: setting Visible again reapplies the tooltip and the shown state.
    visible_ = v;
    Update();
}

void TTrayIcon::Loaded() {
    TComponent::Loaded();
    Update();
}

void TTrayIcon::Update() {
    // Update does nothing while loading, since Loaded calls it afterwards, or while destroying.
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
    if (visible_) {
        if (!peer_ && WidgetSet() && Application && Application->Deferring()) {
            // The icon is not in the window's first frame: it comes right after it.
            if (!updateQueued_) {
                updateQueued_ = true;
                // The weak pointer expires with the icon, so a callback that runs after the icon
                // is gone just returns. updateQueued_ keeps at most one callback pending.
                Application->WhenShown([this, alive = std::weak_ptr<char>(alive_)] {
                    if (alive.expired()) return;
                    updateQueued_ = false;
                    Update();
                });
            }
            // The routes are taken now, so a minimize before the peer exists still comes here and
            // falls back to the taskbar.
            Route(true);
            return;
        }
        if (!peer_ && WidgetSet()) peer_ = WidgetSet()->Peers().CreateAs<ITrayIconPeer>(*this);
        if (peer_) {
            peer_->SetToolTip(ToolTip());
            peer_->SetShown(true);
        }
        // shown_ records whether the peer reports the area available, not merely that showing was
        // asked for.
        shown_ = peer_ && peer_->Available();
        Route(true);
    } else {
        if (peer_) peer_->SetShown(false);
        shown_ = false;
        Route(false);
    }
}

// The latest icon to turn routing on owns the routes. Turning routing off clears them only for the
// owner, so one icon going away does not unhook another.
void TTrayIcon::Route(bool on) {
    if (!Application) return;
    if (on) {
        Application->MinimizeRoute = [this] { Minimize(); };
        Application->RestoreRoute = [this] { Restore(); };
        gRouteOwner = this;
    } else if (gRouteOwner == this) {
        Application->MinimizeRoute = nullptr;
        Application->RestoreRoute = nullptr;
        gRouteOwner = nullptr;
    }
}

void TTrayIcon::SetHint(const std::string& v) {
    hint_ = v;
    if (peer_) peer_->SetToolTip(ToolTip());
}

std::string TTrayIcon::ToolTip() const {
    // The notification area takes 63 characters; a UTF-8 sequence is never split.
    size_t chars = 0, cut = hint_.size();
    for (size_t i = 0; i < hint_.size(); ++i) {
        if ((static_cast<unsigned char>(hint_[i]) & 0xC0) == 0x80) continue;
        if (chars == 63) {
            cut = i;
            break;
        }
        ++chars;
    }
    return hint_.substr(0, cut);
}

void TTrayIcon::SetPopupMenu(TPopupMenu* menu) {
    // Free notification makes Notification clear popupMenu_ when the menu is destroyed.
    if (popupMenu_) RemoveFreeNotification(popupMenu_);
    popupMenu_ = menu;
    if (menu) FreeNotification(menu);
}

void TTrayIcon::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

// Values outside imClick..imNone become imNone. No mouse report sends imNone, so it means never.
void TTrayIcon::SetRestoreOn(TTrayIconMessage v) { restoreOn_ = v >= imClick && v <= imNone ? v : imNone; }

void TTrayIcon::SetPopupMenuOn(TTrayIconMessage v) { popupMenuOn_ = v >= imClick && v <= imNone ? v : imNone; }

bool TTrayIcon::TrayAvailable() const { return visible_ && peer_ && peer_->Available(); }

void TTrayIcon::Minimize() {
    if (!Application) return;
    // hiddenToArea_ lets AreaGoneFromPeer bring the windows back if the area goes away.
    if (hide_ && TrayAvailable()) {
        // Show again: a notification area started after us has not got the icon yet.
        peer_->SetShown(true);
        shown_ = true;
        hiddenToArea_ = true;
        Application->HideWindows();
    } else {
        // No icon to come back by: the windows go to the taskbar instead. The route
        // is set aside so that the application does not hand the request back here.
        auto route = std::move(Application->MinimizeRoute);
        Application->MinimizeRoute = nullptr;
        // The route is put back whether or not Minimize throws.
        try {
            Application->Minimize();
        } catch (...) {
            Application->MinimizeRoute = std::move(route);
            throw;
        }
        Application->MinimizeRoute = std::move(route);
    }
    // OnMinimize fires after either path.
    if (OnMinimize) OnMinimize(this);
}

bool TTrayIcon::ShowBalloon(const std::string& title, const std::string& text) {
    if (!TrayAvailable()) return false;
    peer_->ShowMessage(title, text);
    return true;
}

void TTrayIcon::Restore() {
    // Clears hiddenToArea_ first, so a later loss of the area does not restore the windows again.
    hiddenToArea_ = false;
    if (Application) Application->ShowWindows();
    if (OnRestore) OnRestore(this);
}

void TTrayIcon::AreaGoneFromPeer() {
    shown_ = false;
    // Losing the area while the windows are hidden in it would leave no way back, so the windows
    // are restored.
    if (!hiddenToArea_) return;
    if (Application)
        Application->Guard([this] { Restore(); });
    else
        Restore();
}

void TTrayIcon::MouseFromPeer(TTrayMouseAction action, TMouseButton button, int x, int y) {
    // Events fire before their matching messages. A left release gives OnMouseUp, imMouseUp,
    // OnClick, imClick and imLeftClickUp in that order; a right release adds only imRightClickUp.
    // The shift state passed on is always empty.
    auto run = [&] {
        switch (action) {
            case tmaDown:
                if (OnMouseDown) OnMouseDown(this, button, TShiftState{}, x, y);
                Message(imMouseDown, x, y);
                break;
            case tmaUp:
                if (OnMouseUp) OnMouseUp(this, button, TShiftState{}, x, y);
                Message(imMouseUp, x, y);
                if (button == mbLeft) {
                    if (OnClick) OnClick(this);
                    Message(imClick, x, y);
                    Message(imLeftClickUp, x, y);
                } else if (button == mbRight) {
                    Message(imRightClickUp, x, y);
                }
                break;
            case tmaDoubleClick:
                if (OnDblClick) OnDblClick(this);
                Message(imDoubleClick, x, y);
                if (button == mbLeft) Message(imLeftDoubleClick, x, y);
                if (button == mbRight) Message(imRightDoubleClick, x, y);
                break;
        }
    };
    if (Application)
        Application->Guard(run);
    else
        run();
}

// When RestoreOn and PopupMenuOn are equal, one message both restores and opens the menu, with
// restore first. The menu is told the icon is its popup component before it opens at the reported
// point.
void TTrayIcon::Message(TTrayIconMessage message, int x, int y) {
    if (message == restoreOn_) Restore();
    if (message == popupMenuOn_ && popupMenu_) {
        popupMenu_->SetPopupComponent(this);
        popupMenu_->Popup(x, y);
    }
}
