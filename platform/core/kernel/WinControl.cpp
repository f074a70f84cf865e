/*
 * Implements the windowed control: it owns its children in a z-ordered list, lays aligned children
 * out inside its client area, keeps the tab order as the relative order of its windowed children,
 * and routes keys and focus between its native peer and its form. Children get peers when this
 * control has one and lose them with its own or when they leave. Alignment can be suspended by a
 * counter, is skipped while loading, and runs once in Loaded. A key from the peer meets pop-up
 * menu shortcuts, the form's key preview, the control's own handlers, then Tab, the context-menu
 * keys and accelerators, in that order.
 */
#include "platform/core/kernel/WinControl.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/kernel/PopupMenu.h"

const TClassInfo& TWinControl::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TWinControl>(
        "TWinControl", TControl::StaticClass(), [](TClassBuilder<TWinControl>& c) {
            // Published for form files: TabOrder defaults to -1 and ParentCtl3D to true, and Ctl3D
            // is stored only when the control does not follow its parent's, so a file never
            // records an inherited value.
            c.Ord("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1)
                .Ord("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
                .Ord("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D)
                .StoredWhen([](TWinControl* o) { return !o->ParentCtl3D(); })
                .Ord("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D, true)
                .Event("OnEnter", &TWinControl::OnEnter, &TWinControl::OnEnter)
                .Event("OnExit", &TWinControl::OnExit, &TWinControl::OnExit);
        });
    return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // Marked first: RemoveControl, seeing this control destroying, skips the per-child
    // notifications and the realign while the children below are freed.
    MarkDestroying();
    // The form and the mouse tracker hear once that this whole subtree goes, so freeing a
    // deep tree does not walk up to the form again for every control in it.
    if (!Parent() || !Parent()->ComponentState().Contains(csDestroying)) SubtreeLeaving(this);
    // Children go with their parent window, whoever owns them.
    while (!controls_.empty()) delete controls_.back();
    // Application hears of this control only after its whole subtree is gone; each delete in the
    // loop above must take the child out of controls_, or the loop would not end.
    if (Application) Application->ControlDestroyed(this);
}

// Walks up from control through its parents, so a control counts as containing itself; null gives
// false.
bool TWinControl::ContainsControl(const TControl* control) const {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

void TWinControl::InsertControl(TControl* control) {
    // A control belongs to one parent: it leaves the old one first, with that parent's
    // notifications, and joins this list on top of the z-order.
    if (control->Parent()) control->Parent()->RemoveControl(control);
    controls_.push_back(control);
    control->SetParentFields(this);
    // Inherited font and color are pulled only outside loading; the peer is created only when this
    // control already has a handle, and only an aligned child forces a relayout.
    if (!control->Loading()) {
        control->ParentFontChanged();
        control->ParentColorChanged();
    }
    if (HandleAllocated()) control->HandleNeeded();
    if (control->Align() != alNone) Realign();
}

void TWinControl::SubtreeLeaving(TControl* control) const {
    // The form and Application are each told only when present.
    if (TCustomForm* form = ParentForm()) form->ControlRemoved(control);
    if (Application) Application->ControlHidden(control);
}

void TWinControl::RemoveControl(TControl* control) {
    // From the top: children are freed last first, so the one going is found at once.
    auto it = std::find(controls_.rbegin(), controls_.rend(), control);
    if (it == controls_.rend()) return;
    // A parent being freed skips the notice: its destructor has already given one for the whole
    // subtree.
    if (!ComponentState().Contains(csDestroying)) SubtreeLeaving(control);
    // std::next(it).base() is the forward iterator to the element the reverse iterator points at.
    controls_.erase(std::next(it).base());
    control->SetParentFields(nullptr);
    // The child is detached before its handle goes, so DestroyHandle runs on a control that no
    // longer has this parent.
    control->DestroyHandle();
    // Only an aligned child frees space to lay out again, and not while this control is being
    // freed.
    if (control->Align() != alNone && !ComponentState().Contains(csDestroying)) Realign();
}

// The end of controls_ is the top of the z-order; a control not in the list is ignored. Moving a
// windowed child also changes its tab order, since TabList follows this list.
void TWinControl::MoveToFront(TControl* control) {
    auto it = std::find(controls_.begin(), controls_.end(), control);
    if (it == controls_.end()) return;
    controls_.erase(it);
    controls_.push_back(control);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    // Unchanged bounds do nothing. A resize lays out the children inside; any change, a plain move
    // too, asks for the parent's alignment through RequestAlign.
    if (left == Left() && top == Top() && width == Width() && height == Height()) return;
    const bool resized = width != Width() || height != Height();
    UpdateBounds(left, top, width, height);
    if (resized) Realign();
    RequestAlign();
    // As with a native window, the resize notification comes only once the window exists.
    if (resized && HandleAllocated() && !Loading()) Resize();
}

void TWinControl::EnableAlign() {
    // Disable and Enable nest: after two DisableAlign calls the first EnableAlign leaves the count
    // at 1 and only the second realigns; an extra call at 0 is ignored rather than going negative.
    if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

void TWinControl::Realign() {
    // Skipped while disabled, during loading (Loaded realigns afterwards) and while already
    // running, since the children's SetBounds inside AlignControls may come back here and must
    // return at once.
    if (alignDisabled_ || realigning_ || Loading()) return;
    realigning_ = true;
    TRect r = ClientRect();
    AdjustClientRect(r);
    try {
        AlignControls(r);
    } catch (...) {
        realigning_ = false;
        throw;
    }
    realigning_ = false;
}

// The rectangle handed to AlignControls is the client area deflated by the border width.
void TWinControl::AdjustClientRect(TRect& rect) const { rect = rect.Deflated(borderWidth_); }

void TWinControl::AlignControls(TRect rect) {
    // Top, bottom, left, right, then client; within one kind, in the order of position.
    auto ofKind = [this](TAlign kind) {
        std::vector<TControl*> list;
        for (TControl* c : controls_)
            if (c->Align() == kind && c->Visible()) list.push_back(c);
        std::stable_sort(list.begin(), list.end(), [kind](TControl* a, TControl* b) {
            switch (kind) {
                case alTop: return a->Top() < b->Top();
                case alBottom: return a->BoundsRect().Bottom > b->BoundsRect().Bottom;
                case alLeft: return a->Left() < b->Left();
                case alRight: return a->BoundsRect().Right > b->BoundsRect().Right;
                default: return false;
            }
        });
        return list;
    };
    // Example in a 200x100 area: a top child of height 30 gets 0,0,200,30 and the top edge moves
    // to 30; a bottom child of height 20 moves the bottom to 80; a left child of width 50 gets
    // 50x50 at 0,30; a client child then gets 150x50 at 50,30.
    for (TControl* c : ofKind(alTop)) {
        c->SetBounds(rect.Left, rect.Top, rect.Width(), c->Height());
        // SaturatedInt keeps the moving edge within int when sizes are extreme.
        rect.Top = SaturatedInt(std::int64_t{rect.Top} + c->Height());
    }
    for (TControl* c : ofKind(alBottom)) {
        rect.Bottom = SaturatedInt(std::int64_t{rect.Bottom} - c->Height());
        c->SetBounds(rect.Left, rect.Bottom, rect.Width(), c->Height());
    }
    for (TControl* c : ofKind(alLeft)) {
        c->SetBounds(rect.Left, rect.Top, c->Width(), rect.Height());
        rect.Left = SaturatedInt(std::int64_t{rect.Left} + c->Width());
    }
    for (TControl* c : ofKind(alRight)) {
        rect.Right = SaturatedInt(std::int64_t{rect.Right} - c->Width());
        c->SetBounds(rect.Right, rect.Top, c->Width(), rect.Height());
    }
    // Every client-aligned child gets the same remaining rectangle, so they overlap.
    for (TControl* c : ofKind(alClient)) c->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
}

void TWinControl::SetBorderWidth(int v) {
    // The border changes the space left for aligned children, hence the relayout and the repaint.
    if (v == borderWidth_) return;
    borderWidth_ = v;
    Realign();
    Invalidate();
}

std::vector<TWinControl*> TWinControl::TabList() const {
    // In z-order, which is the tab order; non-windowed controls are left out.
    std::vector<TWinControl*> list;
    for (TControl* c : controls_)
        if (auto* w = dynamic_cast<TWinControl*>(c)) list.push_back(w);
    return list;
}

short TWinControl::TabOrder() const {
    // The position among the parent's windowed children; -1 without a parent.
    if (!Parent()) return -1;
    auto list = Parent()->TabList();
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<short>(it - list.begin());
}

void TWinControl::SetTabOrder(short v) {
    TWinControl* parent = Parent();
    if (!parent) return;
    auto list = parent->TabList();
    const int count = static_cast<int>(list.size());
    // Out-of-range values, negative ones included, put the control last: with four windowed
    // children, 10 or -1 gives target 3.
    int target = v < 0 || v >= count ? count - 1 : v;
    std::erase(list, this);
    list.insert(list.begin() + target, this);
    // Windowed children keep the tab order as their relative order in the list.
    std::vector<TControl*> reordered;
    size_t next = 0;
    // The new order is written back into the slots the windowed children held, so other controls
    // keep their z-order places: [A, x, B, C] with C moved to 0 becomes [C, x, A, B].
    for (TControl* c : parent->controls_) reordered.push_back(dynamic_cast<TWinControl*>(c) ? list[next++] : c);
    parent->controls_ = std::move(reordered);
}

bool TWinControl::Focused() const {
    // Focus is the form's record, not the peer's: without a form nothing is focused.
    TCustomForm* form = ParentForm();
    return form && form->FocusedControl() == this;
}

bool TWinControl::CanFocus() const {
    // Every control from this one up to the top must be visible and enabled, and the chain must
    // lead to a form.
    for (const TWinControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return ParentForm() != nullptr;
}

void TWinControl::SetFocus() {
    TCustomForm* form = ParentForm();
    if (!form) throw EInvalidOperation("Cannot focus a control without a parent window");
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // The form's record changes before the native focus moves; a control without a peer still
    // becomes the form's focused control.
    form->SetFocusedControl(this);
    if (Peer()) Peer()->SetFocus();
}

void TWinControl::FocusFromPeer() {
    // Only the form is updated: the peer already has the focus, so its SetFocus is not called
    // back.
    if (TCustomForm* form = ParentForm()) form->SetFocusedControl(this);
}

void TWinControl::Dispatch(void* message) {
    auto* m = static_cast<TMessage*>(message);
    switch (m->Msg) {
        // CM_ENTER and CM_EXIT run the OnEnter and OnExit handlers and go no further.
        case CM_ENTER: DoEnter(); return;
        case CM_EXIT: DoExit(); return;
        case CM_DIALOGCHAR:
            // Offered to the children in turn until one answers; a hidden or disabled
            // window's children never do.
            if (!Visible() || !Enabled()) return;
            // A copy, since a child's handling may add or remove controls during the loop; a
            // nonzero Result ends it.
            for (TControl* c : std::vector<TControl*>(controls_)) {
                c->Dispatch(m);
                if (m->Result) return;
            }
            return;
        // Every other message goes to TControl.
        default: TControl::Dispatch(message);
    }
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

bool TWinControl::KeyDownFromPeer(Word& key, TShiftState shift) {
    // A shortcut of a pop-up menu on the way up to the form runs and is not passed on.
    for (TControl* c = this; c; c = c->Parent()) {
        // Walks from this control up; the nearest pop-up menu that knows the shortcut takes it,
        // and the key is cleared so nothing else sees it.
        if (c->PopupMenu() && c->PopupMenu()->IsShortCut(key, shift)) {
            key = 0;
            return false;
        }
    }
    TCustomForm* form = ParentForm();
    // With KeyPreview the form sees the key first, except when the form is this control, whose
    // KeyDown follows anyway; a false answer stops the key here.
    if (form && form != this && form->KeyPreview()) {
        if (!form->KeyDownForForm(key, shift)) return false;
    }
    KeyDown(key, shift);
    // A handler that set key to 0 consumed it.
    if (key == 0) return false;
    // Tab and Shift+Tab move the focus forward and back; with Ctrl or Alt held the key goes on to
    // the control.
    if (key == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
        if (TCustomForm* form = ParentForm()) {
            form->SelectNext(this, !shift.Contains(ssShift));
            return false;
        }
    }
    const bool plainShift = shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
    // The Applications key and Shift+F10 ask for the context menu; the key is consumed only when
    // the message was answered.
    if (key == VK_APPS || (key == VK_F10 && plainShift)) {
        if (Perform(WM_CONTEXTMENU, 0, -1)) {
            key = 0;
            return false;
        }
    }
    // Alt with a letter or digit: the window's controls may have it as an accelerator.
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    // The key is consumed only when the form answers CM_DIALOGCHAR; Alt with Ctrl is never tried.
    if (letter && shift.Contains(ssAlt) && !shift.Contains(ssCtrl) && form &&
        form->Perform(CM_DIALOGCHAR, key, kAltKeyData)) {
        key = 0;
        return false;
    }
    // True: the native control processes the key.
    return true;
}

bool TWinControl::KeyPressFromPeer(char& key) {
    KeyPress(key);
    if (key == 0) return false;
    // Where the focused control takes no characters, a plain one may be an accelerator.
    const auto ch = static_cast<unsigned char>(key);
    // Control characters, space and DEL are never accelerators, and neither is anything typed into
    // a control that takes characters, where it stays text.
    if (ch > ' ' && ch != 0x7F && !TakesCharacters()) {
        TCustomForm* form = ParentForm();
        if (form && form->Perform(CM_DIALOGCHAR, ch, 0)) {
            key = 0;
            return false;
        }
    }
    return true;
}

bool TWinControl::KeyUpFromPeer(Word& key, TShiftState shift) {
    // Key-up only goes to the handler; 0 means consumed.
    KeyUp(key, shift);
    return key != 0;
}

void TWinControl::KeyDown(Word& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::KeyUp(Word& key, TShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::FontChanged() {
    // Children are told after this control's own change, so they see the new value.
    TControl::FontChanged();
    for (TControl* c : controls_) c->ParentFontChanged();
}

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    for (TControl* c : controls_) c->ParentColorChanged();
}

void TWinControl::EnabledChanged() {
    // Children are only repainted; their own Enabled is left as it was.
    TControl::EnabledChanged();
    for (TControl* c : controls_) c->Invalidate();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // Realign was skipped throughout loading; this is the layout pass with all children and bounds
    // read.
    Realign();
}

void TWinControl::HandleNeeded() {
    // Children get peers only when TControl::HandleNeeded actually made one; an existing handle
    // means they were handled then.
    if (HandleAllocated()) return;
    TControl::HandleNeeded();
    if (HandleAllocated()) CreateChildPeers();
}

void TWinControl::CreateChildPeers() {
    // Over a copy: creating a child's peer may change the list.
    for (TControl* c : std::vector<TControl*>(controls_)) c->HandleNeeded();
}

void TWinControl::DestroyHandle() {
    // Children first, then this control's own.
    for (TControl* c : controls_) c->DestroyHandle();
    TControl::DestroyHandle();
}

void TWinControl::SetCtl3D(bool v) {
    // Setting a value explicitly stops following the parent, even when the value is unchanged.
    parentCtl3D_ = false;
    if (v == ctl3D_) return;
    ctl3D_ = v;
    Ctl3DChanged();
    // Only windowed children still following are updated, and their fields are written directly so
    // their parentCtl3D_ stays true, which SetCtl3D would clear.
    for (TWinControl* w : TabList())
        if (w->parentCtl3D_) {
            w->ctl3D_ = v;
            w->Ctl3DChanged();
        }
}

void TWinControl::SetParentCtl3D(bool v) {
    // Turning it on picks up the parent's value at once; turning it off keeps the current one.
    parentCtl3D_ = v;
    if (v && Parent() && Parent()->Ctl3D() != ctl3D_) {
        ctl3D_ = Parent()->Ctl3D();
        Ctl3DChanged();
    }
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    // For streaming: children owned by root, in z-order, then, when this control is the root, its
    // owned components that have no parent.
    for (TControl* c : std::vector<TControl*>(controls_))
        if (c->Owner() == root) proc(c);
    if (root == this) {
        for (int i = 0; i < ComponentCount(); ++i)
            if (!Components(i)->HasParent()) proc(Components(i));
    }
}

bool TWinControl::InsertChild(TComponent* child) {
    auto* control = dynamic_cast<TControl*>(child);
    // Non-controls return false and are left to the caller; a control is reparented through
    // SetParent.
    if (!control) return false;
    control->SetParent(this);
    return true;
}
