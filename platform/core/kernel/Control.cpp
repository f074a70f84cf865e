/*
 * Implements the base visual control: its streamed properties, bounds and coordinate conversion,
 * visibility and enabled state, and the colour, font and hint it can take from its parent. The
 * native peer is created from the widget set once the parent has a handle, then fed the control's
 * whole state. Later changes are pushed to the peer and, for layout, to the parent's Realign.
 * Mouse input arrives through the FromPeer methods, which turn presses and releases into clicks,
 * double clicks, context menus and wheel handling up the parent chain. Accessible merges a control
 * with the plain panes that only frame it and collects the labels that name it.
 */
#include "platform/core/kernel/Control.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/widgetset/WidgetSet.h"
#include "platform/core/kernel/WinControl.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/rtl/Saturated.h"

const TIdentMap& AlignIdents() {
    static const TIdentMap map{{{"alNone", alNone},
                                {"alTop", alTop},
                                {"alBottom", alBottom},
                                {"alLeft", alLeft},
                                {"alRight", alRight},
                                {"alClient", alClient}}};
    return map;
}

const TClassInfo& TControl::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TControl>(
        "TControl", TComponent::StaticClass(), [](TClassBuilder<TControl>& c) {
            c.Ord("Left", &TControl::Left, &TControl::SetLeft)
                .Ord("Top", &TControl::Top, &TControl::SetTop)
                .Ord("Width", &TControl::Width, &TControl::SetWidth)
                .Ord("Height", &TControl::Height, &TControl::SetHeight)
                .Enum("Align", &TControl::Align, &TControl::SetAlign, AlignIdents(), alNone)
                .Ord("Color", &TControl::Color, &TControl::SetColor, std::nullopt, &ColorIdents())
                .StoredWhen([](TControl* o) { return !o->ParentColor(); })
                .Ord("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
                .Obj("Font", [](TControl* o) { return o->Font(); })
                .StoredWhen([](TControl* o) { return !o->ParentFont(); })
                .Ord("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
                .Ord("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault, &CursorIdents())
                .Str("Hint", &TControl::Hint, &TControl::SetHint)
                .Str("AccessibleName", &TControl::AccessibleName, &TControl::SetAccessibleName)
                .Ord("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
                .StoredWhen([](TControl* o) { return !o->ParentShowHint(); })
                .Ord("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true)
                .Ord("Visible", &TControl::Visible, &TControl::SetVisible, true)
                .Ord(
                    "Enabled", [](TControl* o) { return o->Enabled(); }, [](TControl* o, bool v) { o->SetEnabled(v); },
                    true)
                .Ref<TPopupMenu>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
                .Event("OnClick", &TControl::OnClick, &TControl::OnClick)
                .Event("OnDblClick", &TControl::OnDblClick, &TControl::OnDblClick)
                .Event("OnMouseDown", &TControl::OnMouseDown, &TControl::OnMouseDown)
                .Event("OnMouseMove", &TControl::OnMouseMove, &TControl::OnMouseMove)
                .Event("OnMouseUp", &TControl::OnMouseUp, &TControl::OnMouseUp)
                .Event("OnResize", &TControl::OnResize, &TControl::OnResize);
        });
    return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {
    // Any direct change to the font clears ParentFont, so the control keeps its own font from then
    // on; ParentFontChanged moves this handler aside while it copies.
    font_.OnChange = [this] {
        parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    MarkDestroying();
    // The control leaves its parent before its native window is released.
    if (parent_) parent_->RemoveControl(this);
    peer_.reset();
    // Last: taking the native window down makes the widget set look again at what is under
    // the mouse, and it may still find this control's window while it goes.
    if (Application) Application->ControlDestroyed(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Equal bounds return early, with no realign and no OnResize.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    UpdateBounds(left, top, width, height);
    RequestAlign();
    // OnResize fires only on a change of size, and not while loading.
    if (resized && !Loading()) Resize();
}

void TControl::UpdateBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    PushBoundsToPeer();
}

void TControl::PushBoundsToPeer() {
    if (peer_) peer_->SetBounds(left_, top_, width_, height_);
}

void TControl::SetClientSize(int width, int height) {
    const TRect client = ClientRect();
    // The frame around the client area is kept. For example, a width of 100 with a client width of
    // 96 and a requested 200 gives 100 + 200 - 96 = 204.
    SetBounds(left_, top_, SaturatedInt(std::int64_t{width_} + width - client.Width()),
              SaturatedInt(std::int64_t{height_} + height - client.Height()));
}

TPoint TControl::ClientOrigin() const {
    // A control with no parent has its own position as its origin; otherwise the offsets add up
    // the chain. For example, a form at (100, 50) and a child at (10, 20) give (110, 70).
    if (!parent_) return {left_, top_};
    TPoint p = parent_->ClientOrigin();
    return {SaturatedInt(std::int64_t{p.x} + left_), SaturatedInt(std::int64_t{p.y} + top_)};
}

TPoint TControl::ClientToScreen(TPoint p) const {
    TPoint o = ClientOrigin();
    return {SaturatedInt(std::int64_t{p.x} + o.x), SaturatedInt(std::int64_t{p.y} + o.y)};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    TPoint o = ClientOrigin();
    return {SaturatedInt(std::int64_t{p.x} - o.x), SaturatedInt(std::int64_t{p.y} - o.y)};
}

void TControl::SetAlign(TAlign v) {
    if (v == align_) return;
    align_ = v;
    RequestAlign();
}

void TControl::RequestAlign() {
    if (parent_ && !Loading()) parent_->Realign();
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    VisibleChanged();
}

void TControl::VisibleChanged() {
    if (peer_) peer_->SetVisible(visible_);
    // A hidden control is reported to the mouse tracking.
    if (Application && !visible_) Application->ControlHidden(this);
    RequestAlign();
}

bool TControl::Showing() const {
    if (!visible_) return false;
    // A control is showing only when it and every ancestor are visible.
    return parent_ ? parent_->Showing() : true;
}

TAccessibleInfo TControl::AccessibleInfo() const {
    TAccessibleInfo info;
    info.Disabled = !Enabled();
    return info;
}

void TControl::SetAccessibleName(const std::string& v) {
    if (v == accessibleName_) return;
    accessibleName_ = v;
    NotifyAccessible(acName);
}

namespace {
// The one control a plain pane holds, when the pane is only its frame (the flat edit's
// panel around its edit); null otherwise.
const TControl* FramedControl(const TControl* control) {
    const auto* pane = dynamic_cast<const TWinControl*>(control);
    // A frame is a window control with exactly one child and a parent, whose AccessibleInfo names
    // no role.
    if (!pane || pane->ControlCount() != 1 || !pane->Parent() || pane->AccessibleInfo().Role) return nullptr;
    return pane->Controls(0);
}

// The control that reads for a control: the innermost one its frames hold.
const TControl* Framed(const TControl* control) {
    while (const TControl* inner = FramedControl(control)) control = inner;
    return control;
}

// Calls visit for each control at and below control.
template <class F>
void ForEachControl(const TControl* control, const F& visit) {
    visit(control);
    if (const auto* w = dynamic_cast<const TWinControl*>(control))
        for (int i = 0; i < w->ControlCount(); ++i) ForEachControl(w->Controls(i), visit);
}
}  // namespace

TAccessibleInfo TControl::Accessible() const {
    TAccessibleInfo info = AccessibleInfo();
    // A label that names a frame names the control inside it instead.
    if (info.LabelFor) info.LabelFor = Framed(info.LabelFor);
    // A frame reports only its role and disabled state, with an empty name, so that the control it
    // holds is read in its place.
    if (FramedControl(this)) {  // its framed control reads for it
        TAccessibleInfo frame;
        frame.Role = info.Role;
        frame.Disabled = info.Disabled;
        return frame;
    }
    // This control and the frames around it, outermost last: their names and their labels.
    std::vector<const TControl*> frames{this};
    // The list runs from this control outward, for as long as each parent only frames the previous
    // one.
    while (frames.back()->parent_ && FramedControl(frames.back()->parent_) == frames.back())
        frames.push_back(frames.back()->parent_);
    // Frames' names, innermost first, only fill a name AccessibleInfo left empty; this control's
    // own AccessibleName then overrides whatever AccessibleInfo gave.
    for (const TControl* frame : frames)
        if (info.Name.empty()) info.Name = frame->accessibleName_;
    if (!accessibleName_.empty()) info.Name = accessibleName_;
    const TControl* top = frames.back();
    while (top->parent_) top = top->parent_;
    // The whole window tree is walked for labels that point at this control or at a frame around
    // it, so each call costs one visit per control in the window.
    ForEachControl(top, [&](const TControl* c) {
        const TControl* target = c->AccessibleInfo().LabelFor;
        if (target && std::find(frames.begin(), frames.end(), target) != frames.end()) info.LabelledBy.push_back(c);
    });
    // When there is still no name, the first label with a non-empty name supplies it.
    for (const TControl* label : info.LabelledBy) {
        if (!info.Name.empty()) break;
        info.Name = label->AccessibleInfo().Name;
    }
    return info;
}

bool TControl::Answering() const {
    // A control answers only when it and every ancestor are visible and enabled.
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TControl::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    EnabledChanged();
}

void TControl::EnabledChanged() {
    if (peer_) peer_->SetEnabled(enabled_);
    Invalidate();
}

void TControl::SetColor(TColor v) {
    // Setting a colour ends colour inheritance even when the value is unchanged.
    parentColor_ = false;
    if (v == color_) return;
    color_ = v;
    ColorChanged();
}

void TControl::SetParentColor(bool v) {
    if (v == parentColor_) return;
    parentColor_ = v;
    // Turning inheritance off keeps the current colour.
    if (v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    // Nothing to pass on when the colour is already the parent's: reading a deep tree then
    // costs one step a control, not one a control and each control below it.
    if (!parentColor_ || !parent_ || color_ == parent_->Color()) return;
    color_ = parent_->Color();
    ColorChanged();
}

void TControl::SetParentFont(bool v) {
    if (v == parentFont_) return;
    parentFont_ = v;
    if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!parentFont_ || !parent_ || font_.SameAs(*parent_->Font())) return;
    // OnChange is moved aside so that Assign's Changed does not clear parentFont_ or call
    // FontChanged a second time; it is restored before FontChanged runs once.
    auto saved = std::move(font_.OnChange);
    font_.Assign(*parent_->Font());
    font_.OnChange = std::move(saved);
    FontChanged();
}

void TControl::FontChanged() {
    if (peer_) peer_->FontChanged();
    Invalidate();
}

void TControl::SetCursor(TCursor v) {
    if (v == cursor_) return;
    cursor_ = v;
    if (peer_) peer_->SetCursor(v);
}

void TControl::SetHint(const std::string& v) {
    hint_ = v;
    // When hints are off, the peer gets an empty hint.
    if (peer_) peer_->SetHint(EffectiveShowHint() ? hint_ : std::string());
}

bool TControl::EffectiveShowHint() const {
    // With ParentShowHint set, the setting is looked up recursively up the chain to the first
    // control that has its own.
    if (parentShowHint_ && parent_) return parent_->EffectiveShowHint();
    return showHint_;
}

void TControl::SetShowHint(bool v) {
    showHint_ = v;
    parentShowHint_ = false;
    // The hint is set again so the peer follows the new setting.
    SetHint(hint_);
}

void TControl::SetParentShowHint(bool v) {
    parentShowHint_ = v;
    SetHint(hint_);
}

void TControl::SetText(const std::string& v) {
    if (v == text_) return;
    text_ = v;
    TextChanged();
    NotifyAccessible(acName);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    // The free notification moves to the new menu, so that freeing it clears popupMenu_ in
    // Notification.
    if (popupMenu_) RemoveFreeNotification(popupMenu_);
    popupMenu_ = menu;
    if (menu) FreeNotification(menu);
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::Loaded() {
    TComponent::Loaded();
    // Once loading ends, the parent's font and colour are taken if they are inherited.
    if (parentFont_) ParentFontChanged();
    if (parentColor_) ParentColorChanged();
}

std::intptr_t TControl::Perform(Cardinal msg, std::intptr_t wParam, std::intptr_t lParam) {
    // The result starts at 0 and is whatever the handlers leave in it.
    TMessage m{msg, wParam, lParam, 0};
    Dispatch(&m);
    return m.Result;
}

void TControl::Dispatch(void* message) {
    auto* m = static_cast<TMessage*>(message);
    switch (m->Msg) {
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            // Hand the notification on to the parent, naming this control.
            if (parent_) parent_->Perform(m->Msg, 0, reinterpret_cast<std::intptr_t>(this));
            return;
        case WM_CONTEXTMENU:
            // A result of 1 tells the sender that a menu was shown.
            if (ContextMenu(m->LParam)) m->Result = 1;
            return;
        default: TComponent::Dispatch(message);
    }
}

void TControl::Invalidate() {
    if (peer_) peer_->Invalidate();
}

void TControl::Repaint() {
    if (peer_) peer_->Repaint();
}

void TControl::BringToFront() {
    if (parent_) parent_->MoveToFront(this);
    if (peer_) peer_->BringToFront();
}

void TControl::HandleNeeded() {
    if (peer_ || !parent_ || !WidgetSet()) return;
    // The parent's handle is made first, recursively up the chain.
    parent_->HandleNeeded();
    // This is checked again because the parent's HandleNeeded may already have made this peer, or
    // failed to make its own.
    if (!parent_->HandleAllocated() || peer_) return;
    peer_ = CreatePeer();
    PushStateToPeer();
}

std::unique_ptr<IControlPeer> TControl::CreatePeer() { return WidgetSet()->Peers().CreateAs<IControlPeer>(*this); }

void TControl::PushStateToPeer() {
    if (!peer_) return;
    PushBoundsToPeer();
    peer_->SetEnabled(enabled_);
    peer_->SetCursor(cursor_);
    peer_->SetHint(EffectiveShowHint() ? hint_ : std::string());
    peer_->FontChanged();
    peer_->SetVisible(visible_);
}

void TControl::DestroyHandle() { peer_.reset(); }

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

void TControl::PaintFromPeer(TCanvas& canvas) {
    // Paint starts with the control's font and with its colour as the brush; the previous canvas
    // is restored afterwards, so nested paints keep the outer one.
    canvas.Font.Assign(font_);
    canvas.Brush.SetColor(color_);
    TCanvas* saved = canvas_;
    canvas_ = &canvas;
    Paint();
    canvas_ = saved;
}

void TControl::MouseDownFromPeer(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick) {
    // As on the platform, a press in an inactive window activates it before the press
    // arrives; some window systems report the activation only after the press.
    if (TCustomForm* form = ParentForm(); form && !form->Active()) form->ActivatedByInput();
    if (doubleClick) {
        shift << ssDouble;
        if (button == mbLeft && clickEvents_) DblClick();
    }
    if (button == mbLeft) {
        captured_ = true;
        // Only a single press with click events on can become a click; a double click's press
        // cannot.
        clicked_ = !doubleClick && clickEvents_;
    }
    MouseDown(button, shift, x, y);
}

TControl* TControl::MouseTarget(TPoint& p) {
    TControl* target = this;
    for (TControl* c = this; c; c = c->parent_)
        if (!c->Enabled()) target = c->parent_;
    if (target && target != this) p = target->ScreenToClient(ClientToScreen(p));
    return target;
}

void TControl::MouseMoveFromPeer(TShiftState shift, int x, int y) { MouseMove(shift, x, y); }

void TControl::MouseUpFromPeer(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        captured_ = false;
        if (clicked_) {
            clicked_ = false;
            // A click fires only when the left button is released inside the client area.
            if (ClientRect().Contains({x, y})) Click();
        }
    }
    MouseUp(button, shift, x, y);
    // A right-button release opens the context menu at the release point, packed in screen
    // coordinates.
    if (button == mbRight && !(Loading())) Perform(WM_CONTEXTMENU, 0, ContextMenuPoint(ClientToScreen({x, y})));
}

bool TControl::MouseWheelFromPeer(TShiftState shift, int deltaX, int deltaY, int linesPerNotch) {
    // The wheel goes up the chain until a control handles it.
    for (TControl* c = this; c; c = c->parent_)
        if (c->MouseWheel(shift, deltaX, deltaY, linesPerNotch)) return true;
    return false;
}

std::intptr_t ContextMenuPoint(TPoint screen) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(screen.x) & 0xFFFF) |
                                      ((static_cast<std::uint32_t>(screen.y) & 0xFFFF) << 16));
}

bool TControl::ContextMenu(std::intptr_t lParam) {
    // The nearest pop-up menu up the parent chain; from the keyboard it opens over the
    // control's middle, from the mouse where the click was.
    for (TControl* c = this; c; c = c->parent_) {
        if (!c->popupMenu_) continue;
        TPoint p;
        if (lParam == -1) {
            // An lParam of -1 means the keyboard: the menu opens at the middle of this control,
            // even when the menu belongs to an ancestor.
            p = ClientToScreen({ClientWidth() / 2, ClientHeight() / 2});
        } else {
            p = {static_cast<std::int16_t>(lParam & 0xFFFF), static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
        }
        // The menu is told which control it was opened for, which is this one, not the ancestor
        // that owns the menu.
        c->popupMenu_->SetPopupComponent(this);
        c->popupMenu_->Popup(p.x, p.y);
        return true;
    }
    return false;
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

TCustomForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c->parent_) c = c->parent_;
    // The result is null when the topmost control is not a form.
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}
