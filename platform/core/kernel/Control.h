#pragma once
// Controls: bounds, alignment, look, hints and mouse input, independent of any widget set.
#include <memory>
#include <string>

#include "platform/core/graphics/Canvas.h"
#include "platform/core/kernel/Accessible.h"
#include "platform/core/graphics/Color.h"
#include "platform/core/classes/Component.h"
#include "platform/core/graphics/Cursor.h"
#include "platform/core/graphics/Font.h"
#include "platform/core/widgetset/Peer.h"
#include "platform/core/rtl/Types.h"

class TWinControl;
class TPopupMenu;
class TCustomForm;

// A screen point packed as WM_CONTEXTMENU carries it.
std::intptr_t ContextMenuPoint(TPoint screen);

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
const TIdentMap& AlignIdents();

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;
    DECLARE_CLASS_INFO

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const {
        return {left_, top_, SaturatedInt(std::int64_t{left_} + width_), SaturatedInt(std::int64_t{top_} + height_)};
    }

    virtual TRect ClientRect() const { return {0, 0, width_, height_}; }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    virtual void SetClientSize(int width, int height);
    void SetClientWidth(int v) { SetClientSize(v, ClientHeight()); }
    void SetClientHeight(int v) { SetClientSize(ClientWidth(), v); }
    // Screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent up to a top-level window visible too.
    bool Showing() const;
    virtual bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);

    TColor Color() const { return color_; }
    void SetColor(TColor v);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);
    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    void SetFont(TFont* f) { font_.Assign(*f); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor v);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool v);
    const std::string& Caption() const { return text_; }
    void SetCaption(const std::string& v) { SetText(v); }
    const std::string& Text() const { return text_; }
    virtual void SetText(const std::string& v);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);

    TNotifyEvent OnClick, OnDblClick, OnResize;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    std::intptr_t Perform(Cardinal msg, std::intptr_t wParam, std::intptr_t lParam);
    void Dispatch(void* message) override;

    void Invalidate();
    virtual void Repaint();
    void BringToFront();

    // The native peer, if one exists.
    bool HandleAllocated() const { return peer_ != nullptr; }
    IControlPeer* Peer() const { return peer_.get(); }
    virtual void HandleNeeded();
    virtual void DestroyHandle();

    // Entry points for the widget set; each runs inside the application's exception guard.
    void PaintFromPeer(TCanvas& canvas);
    void MouseDownFromPeer(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick);
    void MouseMoveFromPeer(TShiftState shift, int x, int y);
    void MouseUpFromPeer(TMouseButton button, TShiftState shift, int x, int y);
    // A turn of the mouse wheel over the control, in eighths of a degree (120 a notch; a
    // horizontal wheel in deltaX), a notch moving linesPerNotch lines: offered to the
    // control, then to each parent in turn, until one scrolls. False when none does.
    bool MouseWheelFromPeer(TShiftState shift, int deltaX, int deltaY, int linesPerNotch);
    // Whether the control takes the mouse itself; a disabled one still gets enter/leave.
    bool MouseCaptureHeld() const { return captured_; }
    // Who takes the mouse at p (client coordinates, converted in place): a control that is
    // disabled, or inside a disabled one, takes none; the nearest enabled control around
    // it does, as the mouse reaches through a disabled window. Null when none does.
    TControl* MouseTarget(TPoint& p);

    TCustomForm* ParentForm() const;
    TCanvas* Canvas() const { return canvas_; }

    virtual void Click();
    virtual void DblClick();
    bool HasParent() const override { return true; }
    // Whether the control, shown and enabled up to its window, would answer input.
    bool Answering() const;

    // What assistive technology is told of the control, and its default action.
    virtual TAccessibleInfo AccessibleInfo() const;
    virtual void AccessiblePress() { Click(); }
    // The name read when the control's own (its caption, its labels) says too little.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& v);
    // AccessibleInfo with names and labels settled: labels (AccessibleInfo().LabelFor) name
    // a control that has no name; a plain pane that only frames one control hands its name
    // and labels on to it and reads as nothing itself.
    TAccessibleInfo Accessible() const;

protected:
    virtual std::unique_ptr<IControlPeer> CreatePeer();
    void NotifyAccessible(TAccessibleChange change) {
        if (peer_) peer_->AccessibleChanged(change);
    }
    // Shows the nearest pop-up menu for WM_CONTEXTMENU's point; false when there is none.
    bool ContextMenu(std::intptr_t lParam);
    virtual void Paint() {}
    virtual void Resize();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // A control that scrolls with the wheel does so here and says true; false passes the
    // turn on to its parent.
    virtual bool MouseWheel(TShiftState, int /*deltaX*/, int /*deltaY*/, int /*linesPerNotch*/) { return false; }
    virtual void FontChanged();
    virtual void ColorChanged() { Invalidate(); }
    virtual void TextChanged() { Invalidate(); }
    virtual void EnabledChanged();
    virtual void VisibleChanged();
    // A parent's font or colour changed: follow it when the Parent* flag says so.
    virtual void ParentFontChanged();
    virtual void ParentColorChanged();
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;
    void RequestAlign();
    bool Loading() const { return ComponentState().Contains(csLoading); }
    // Sets the fields and the peer only: no alignment, no Resize. For the layout code.
    void UpdateBounds(int left, int top, int width, int height);
    void PushBoundsToPeer();
    void PushStateToPeer();
    void ResetPeer() { peer_.reset(); }
    void SetPeer(std::unique_ptr<IControlPeer> peer) { peer_ = std::move(peer); }
    bool EffectiveShowHint() const;
    // Off for a control that decides itself when a click or a double click happened
    // (a speed button clicks on release, after toggling).
    void SetClickEvents(bool v) { clickEvents_ = v; }

private:
    void SetParentFields(TWinControl* parent) { parent_ = parent; }
    friend class TWinControl;

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    bool visible_ = true, enabled_ = true;
    TColor color_ = clWindow;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    TCursor cursor_ = crDefault;
    std::string hint_;
    bool showHint_ = false, parentShowHint_ = true;
    std::string text_;
    std::string accessibleName_;
    TPopupMenu* popupMenu_ = nullptr;
    std::unique_ptr<IControlPeer> peer_;
    TCanvas* canvas_ = nullptr;
    bool captured_ = false;
    bool clicked_ = false;
    bool clickEvents_ = true;
};
