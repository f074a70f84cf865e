/*
 * Implements the top-level form. It publishes the form's properties, sizes its outer bounds around
 * the frame reported by the native peer plus the border width, and handles showing, closing and
 * modal display. A form tells Application when it is created and destroyed. HandleNeeded creates
 * the peer and pushes caption, style and state to it before the child peers are made. Focus moves
 * through SetFocusedControl, which sends CM_EXIT up from the old control and then CM_ENTER down to
 * the new one. The widget set reports frame changes, close requests, activation and minimising
 * through the FromPeer methods.
 */
#include "platform/core/kernel/CustomForm.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/InputMoment.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/core/widgetset/WidgetSet.h"

namespace {
const TIdentMap kBorderIcons{
    {{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}, {"biHelp", biHelp}}};
const TIdentMap kPositions{{{"poDesigned", poDesigned},
                            {"poDefault", poDefault},
                            {"poDefaultPosOnly", poDefaultPosOnly},
                            {"poDefaultSizeOnly", poDefaultSizeOnly},
                            {"poScreenCenter", poScreenCenter},
                            {"poDesktopCenter", poDesktopCenter},
                            {"poMainFormCenter", poMainFormCenter},
                            {"poOwnerFormCenter", poOwnerFormCenter}}};
}  // namespace

const TClassInfo& TCustomForm::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TCustomForm>(
        "TCustomForm", TWinControl::StaticClass(), [](TClassBuilder<TCustomForm>& c) {
            // ClientWidth and ClientHeight are published through lambdas whose setters go through
            // SetClientSize, which turns a client size into outer bounds using the current frame.
            c.Str("Caption", &TControl::Caption, &TControl::SetCaption)
                .Enum("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle, BorderStyleIdents(),
                      bsSizeable)
                .Set("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons, kBorderIcons,
                     TBorderIcons{biSystemMenu, biMinimize, biMaximize}.Mask())
                .Ord("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, 0)
                .Ord(
                    "ClientWidth", [](TCustomForm* f) { return f->ClientWidth(); },
                    [](TCustomForm* f, int v) { f->SetClientWidth(v); })
                .Ord(
                    "ClientHeight", [](TCustomForm* f) { return f->ClientHeight(); },
                    [](TCustomForm* f, int v) { f->SetClientHeight(v); })
                .Enum("Position", &TCustomForm::Position, &TCustomForm::SetPosition, kPositions, poDesigned)
                .Ord("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled, true)
                .Ord("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview, false)
                .Obj("HorzScrollBar", &TCustomForm::HorzScrollBar)
                .Obj("VertScrollBar", &TCustomForm::VertScrollBar)
                .Ord("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder)
                .Ord("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch, 96)
                .Ord("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight, 13)
                .Ref<TWinControl>("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl)
                .Event("OnClose", &TCustomForm::OnClose, &TCustomForm::OnClose)
                .Event("OnCreate", &TCustomForm::OnCreate, &TCustomForm::OnCreate)
                .Event("OnDestroy", &TCustomForm::OnDestroy, &TCustomForm::OnDestroy)
                .Event("OnShow", &TCustomForm::OnShow, &TCustomForm::OnShow)
                .Event("OnHide", &TCustomForm::OnHide, &TCustomForm::OnHide)
                .Event("OnActivate", &TCustomForm::OnActivate, &TCustomForm::OnActivate)
                .Event("OnDeactivate", &TCustomForm::OnDeactivate, &TCustomForm::OnDeactivate);
            PublishKeyEvents(c);
        });
    return info;
}

const TClassInfo& TForm::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TForm>("TForm", TCustomForm::StaticClass());
    return info;
}

// A new form starts hidden at 320 by 240, with its own colour and font rather than its parent's.
// UpdateBounds sets this size without alignment or Resize. Application, when present, is told of
// the form only after these defaults are set.
TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentColor(false);
    SetParentFont(false);
    UpdateBounds(0, 0, 320, 240);
    if (Application) Application->FormCreated(this);
}

// MarkDestroying runs before OnDestroy and before Application is told the form is gone. OnDestroy
// runs inside Application's guard, and only when an Application exists.
TCustomForm::~TCustomForm() {
    MarkDestroying();
    if (OnDestroy) {
        if (Application) Application->Guard([this] { OnDestroy(this); });
    }
    if (Application) Application->FormDestroyed(this);
}

// Both border setters recompute the whole style through StyleFlags, since border style and icons
// together decide caption, menu and boxes. Without a peer, HandleNeeded pushes the style later.
void TCustomForm::SetBorderStyle(TFormBorderStyle v) {
    borderStyle_ = v;
    if (FormPeer()) FormPeer()->SetStyle(StyleFlags());
}

void TCustomForm::SetBorderIcons(TBorderIcons v) {
    borderIcons_ = v;
    if (FormPeer()) FormPeer()->SetStyle(StyleFlags());
}

bool TCustomForm::ToolWindow() { return StyleFlags().toolWindow; }

// Walks up the owner chain. The first owner that is a form wins; otherwise an owner that is a
// control gives its own form. With neither, the result is the main form, or null when the main
// form is this form itself.
TCustomForm* TCustomForm::OwnerForm() const {
    for (TComponent* c = Owner(); c; c = c->Owner()) {
        if (auto* form = dynamic_cast<TCustomForm*>(c)) return form;
        if (auto* control = dynamic_cast<TControl*>(c); control && control->ParentForm()) return control->ParentForm();
    }
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    return main != this ? main : nullptr;
}

// Derives the flags as a chain. A caption needs a border and no WS_POPUP from CreateParams. A
// system menu needs a caption. A minimise box needs the menu and a border that is not a dialog or
// tool window. A maximise box needs the minimise box and bsSizeable. Example: bsDialog with all
// icons gives a caption and a menu, but no boxes, and the form is not sizeable.
TFormStyleFlags TCustomForm::StyleFlags() {
    TCreateParams params;
    CreateParams(params);
    TFormStyleFlags s;
    s.sizeable = borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin;
    s.hasCaption = borderStyle_ != bsNone && !(params.Style & WS_POPUP);
    s.systemMenu = s.hasCaption && borderIcons_.Contains(biSystemMenu);
    s.minimizeBox = s.systemMenu && borderIcons_.Contains(biMinimize) && borderStyle_ != bsDialog &&
                    borderStyle_ != bsToolWindow && borderStyle_ != bsSizeToolWin;
    s.maximizeBox = s.minimizeBox && borderIcons_.Contains(biMaximize) && borderStyle_ == bsSizeable;
    s.toolWindow = (params.ExStyle & WS_EX_TOOLWINDOW) || borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin;
    return s;
}

// Adds nothing here; StyleFlags reads whatever Style and ExStyle an override sets.
void TCustomForm::CreateParams(TCreateParams&) {}

TRect TCustomForm::Frame() const { return frame_; }

// The client size is the outer size less the frame on each side and the border width twice,
// computed in 64 bits and saturated. Example: width 320, frame left and right 4 each, border 2
// gives 320 - 8 - 4 = 308.
TRect TCustomForm::ClientRect() const {
    const std::int64_t bw = BorderWidth();
    return {0, 0, SaturatedInt(std::int64_t{Width()} - frame_.Left - frame_.Right - 2 * bw),
            SaturatedInt(std::int64_t{Height()} - frame_.Top - frame_.Bottom - 2 * bw)};
}

TPoint TCustomForm::ClientOrigin() const {
    // Shown, the window is where the window manager put it (placed, framed, moved by the
    // user), which the form's own bounds do not follow.
    if (Visible() && FormPeer()) return FormPeer()->ClientScreenOrigin();
    // When hidden or without a peer, the origin is computed from the bounds: left plus the frame's
    // left edge plus the border width, and likewise for top.
    return {SaturatedInt(std::int64_t{Left()} + frame_.Left + BorderWidth()),
            SaturatedInt(std::int64_t{Top()} + frame_.Top + BorderWidth())};
}

// Converts the client size to an outer size with the current frame and applies it through
// SetBounds, so it behaves as any other resize.
void TCustomForm::SetClientSize(int width, int height) {
    SetBounds(Left(), Top(), OuterWidth(width, frame_), OuterHeight(height, frame_));
}

// The inverse of ClientRect. Example: client width 308, frame 4 and 4, border 2 gives 308 + 8 + 4
// = 320.
int TCustomForm::OuterWidth(int clientWidth, const TRect& frame) const {
    return SaturatedInt(std::int64_t{clientWidth} + frame.Left + frame.Right + 2 * std::int64_t{BorderWidth()});
}

int TCustomForm::OuterHeight(int clientHeight, const TRect& frame) const {
    return SaturatedInt(std::int64_t{clientHeight} + frame.Top + frame.Bottom + 2 * std::int64_t{BorderWidth()});
}

// Re-reads the peer's frame extents; this also runs after a form is shown. An unchanged frame
// leaves the bounds alone.
void TCustomForm::FrameChangedFromPeer() {
    if (!FormPeer()) return;
    const TRect f = FormPeer()->FrameExtents();
    if (f == frame_) return;
    // Keep the client size; the outer size grows by the frame.
    const int cw = ClientWidth(), ch = ClientHeight();
    // cw and ch were read while ClientRect still used the old frame. UpdateBounds then grows the
    // outer size without realigning or calling Resize.
    frame_ = f;
    UpdateBounds(Left(), Top(), OuterWidth(cw, f), OuterHeight(ch, f));
}

// Replaces the base's repaint on text change: a form's caption is its title, sent to the peer when
// one exists.
void TCustomForm::TextChanged() {
    if (FormPeer()) FormPeer()->SetCaption(Caption());
}

// Fills the whole client area with the form's colour through the canvas brush.
void TCustomForm::Paint() {
    Canvas()->Brush.SetColor(Color());
    Canvas()->FillRect(ClientRect());
}

void TCustomForm::AdjustClientRect(TRect&) const {
    // The border lies outside the client area of a window.
}

TAccessibleInfo TCustomForm::AccessibleInfo() const {
    TAccessibleInfo info = TWinControl::AccessibleInfo();
    // A box shown modally is a dialog to assistive technology, a window without a border
    // (a drop-down) a pop-up with no title to read, any other window a frame.
    if (borderStyle_ == bsNone && !modal_) {
        info.Role = arPopup;
        return info;
    }
    info.Role = modal_ ? arDialog : arWindow;
    info.Name = Caption();  // a title bar shows no accelerator marks
    return info;
}

// Creates the native window once, and only when a widget set exists. Caption, style and border
// offset go to the peer before the shared state, and the children's peers are created last.
void TCustomForm::HandleNeeded() {
    if (HandleAllocated() || !WidgetSet()) return;
    SetPeer(CreatePeer());
    FormPeer()->SetCaption(Caption());
    FormPeer()->SetStyle(StyleFlags());
    FormPeer()->SetClientOffset(BorderWidth());
    PushStateToPeer();
    CreateChildPeers();
}

// Runs once per form; the flag is set before the widget-set check, so a form shown without a
// widget set is never placed later either. Only the two centring positions move the window.
// Example: screen 0,0,1920,1080 and a 320 by 240 form give left (1920-320)/2 = 800 and top
// (1080-240)/2 = 420.
void TCustomForm::ApplyPosition() {
    if (positioned_) return;
    positioned_ = true;
    if (!WidgetSet()) return;
    if (position_ == poScreenCenter || position_ == poDesktopCenter) {
        const TRect s = WidgetSet()->ScreenRect();
        SetBounds(SaturatedInt(s.Left + (std::int64_t{s.Width()} - Width()) / 2),
                  SaturatedInt(s.Top + (std::int64_t{s.Height()} - Height()) / 2), Width(), Height());
    }
}

// Showing a hidden form goes through SetVisible and VisibleChanged; an already shown form is only
// activated.
void TCustomForm::Show() {
    if (!Visible())
        SetVisible(true);
    else if (FormPeer())
        FormPeer()->Activate();
}

// Order matters here. The peer must exist before positioning and the client offset. The frame is
// re-read after the base has handled the change. The focus is settled before OnShow runs.
void TCustomForm::VisibleChanged() {
    if (Visible()) {
        HandleNeeded();
        ApplyPosition();
        if (FormPeer()) FormPeer()->SetClientOffset(BorderWidth());
        TControl::VisibleChanged();
        FrameChangedFromPeer();
        // With nothing focused yet, the first control in tab order that is a tab stop and can
        // focus takes the focus.
        if (!focused_) {
            auto list = TabOrderList();
            auto it = std::find_if(list.begin(), list.end(),
                                   [](TWinControl* w) { return w->TabStop() && w->CanFocus(); });
            if (it != list.end()) SetFocusedControl(*it);
        }
        // The keyboard goes to that control as soon as the window is active.
        if (focused_ && focused_->Peer()) focused_->Peer()->SetFocus();
        if (OnShow) OnShow(this);
        // Showing a form activates it, however it was shown.
        if (Visible() && FormPeer()) FormPeer()->Activate();
    } else {
        // Hidden by the program: the activation goes with the window, without OnDeactivate
        // (a drop-down hidden by its own code reports nothing twice).
        active_ = false;
        TControl::VisibleChanged();
        if (OnHide) OnHide(this);
    }
}

// A modal form only sets mrCancel here; ShowModal's loop sees the result and does the hiding.
// Otherwise CloseQuery may veto, and OnClose may change the default caHide. Closing the main form
// terminates the application for any action except caNone.
void TCustomForm::Close() {
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    else if (action == caMinimize && FormPeer())
        FormPeer()->ShowMinimized();
    else
        Hide();
}

void TCustomForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

// Raises if the form is already visible or modal, or if there is no widget set. It remembers the
// last other active form, then runs a nested loop until ModalResult is set or the application
// terminates. Afterwards it hides the form and returns the result.
int TCustomForm::ShowModal() {
    if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
    if (!WidgetSet()) throw EInvalidOperation("No window system to show a modal window on");
    // The window that had the activation gets it back when this one closes, as the
    // platform does; without that the keyboard would go nowhere.
    TCustomForm* previous = nullptr;
    if (Application)
        for (TCustomForm* f : Application->Forms())
            if (f != this && f->Active()) previous = f;
    // modal_ is set before Show, so AccessibleInfo reports a dialog while the form is shown.
    modal_ = true;
    modalResult_ = mrNone;
    HandleNeeded();
    FormPeer()->SetModal(true);
    try {
        Show();
        const TInputMomentScope notThisInput(std::nullopt);
        WidgetSet()->RunNested([this] { return modalResult_ != mrNone || (Application && Application->Terminated()); });
    } catch (...) {
        modal_ = false;
        throw;
    }
    // A loop ended by termination leaves mrNone, which is reported as mrCancel.
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    modal_ = false;
    if (FormPeer()) FormPeer()->SetModal(false);
    Hide();
    // previous is looked up in the form list again because it may have been destroyed while the
    // loop ran.
    const bool stillThere = previous && Application && std::ranges::count(Application->Forms(), previous) > 0;
    if (stillThere && previous->Visible() && previous->FormPeer()) previous->FormPeer()->Activate();
    return modalResult_;
}

// While loading, the control is stored without the CanFocus check and without exit or enter
// notifications.
void TCustomForm::SetActiveControl(TWinControl* control) {
    if (Loading()) {
        focused_ = control;
        return;
    }
    if (control && !control->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    SetFocusedControl(control);
    if (control && control->Peer()) control->Peer()->SetFocus();
}

void TCustomForm::SetFocusedControl(TWinControl* control) {
    TWinControl* old = focused_;
    if (old == control) return;
    // While the path runs, the focus is taken to lie at the last control passed, so that a
    // handler moving it elsewhere starts from there; its change then ends this one.
    // A control that refuses to let the focus go raises from its exit notification: the
    // focus then stays where it was, the native focus goes back to it, and the rest of
    // the path (exits and enters alike) does not run.
    for (TWinControl* c = old; c && c != this && !(control && c->ContainsControl(control)); c = c->Parent()) {
        // rest is where the focus is taken to lie after c exits: c's parent, or null when c sits
        // directly on the form.
        TWinControl* rest = c->Parent() == this ? nullptr : c->Parent();
        focused_ = rest;
        try {
            c->Perform(CM_EXIT, 0, 0);
        } catch (...) {
            focused_ = old;
            if (old->Peer() && !old->Peer()->HasFocus()) old->Peer()->SetFocus();
            throw;
        }
        if (focused_ != rest) return;
    }
    // Enters are collected from the new control upwards, stopping before the first ancestor that
    // already holds the old control, then sent outermost first. Example: the old focus is an edit
    // in panel A and the new one an edit in panel B, both panels on the form. CM_EXIT goes to the
    // old edit, then A; CM_ENTER goes to B, then the new edit.
    std::vector<TWinControl*> enters;
    for (TWinControl* c = control; c && c != this && !(old && c->ContainsControl(old)); c = c->Parent())
        enters.push_back(c);
    for (auto it = enters.rbegin(); it != enters.rend(); ++it) {
        focused_ = *it;
        (*it)->Perform(CM_ENTER, 0, 0);
        // As with exits, an enter handler that moved the focus ends this pass.
        if (focused_ != *it) return;
    }
    focused_ = control;
}

// Clears the focus when the removed control is the focused one or any of its parents.
void TCustomForm::ControlRemoved(TControl* control) {
    // Compare by address: the control may be half destroyed already.
    for (TControl* c = focused_; c; c = c->Parent())
        if (c == control) {
            focused_ = nullptr;
            return;
        }
}

// Walks depth first: each control is followed by its own tab list before its next sibling, which
// gives the order Tab moves through.
std::vector<TWinControl*> TCustomForm::TabOrderList() const {
    std::vector<TWinControl*> result;
    std::function<void(const TWinControl*)> walk = [&](const TWinControl* parent) {
        for (TWinControl* w : parent->TabList()) {
            result.push_back(w);
            walk(w);
        }
    };
    walk(this);
    return result;
}

// Searches from current, wrapping around, for the next tab stop that can focus; current itself is
// tried last. When current is not in the list, the search starts from the end going forward, or
// from the start going back. Example: n = 4, start 1, backward tries indices 0, 3, 2, 1.
void TCustomForm::SelectNext(TWinControl* current, bool forward) {
    auto list = TabOrderList();
    if (list.empty()) return;
    const int n = static_cast<int>(list.size());
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    if (start == n) start = forward ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        // Adding n before the second modulo keeps a backward step in range: (1 - 2) % 4 = -1, and
        // -1 + 4 = 3.
        int i = ((forward ? start + step : start - step) % n + n) % n;
        TWinControl* w = list[static_cast<size_t>(i)];
        if (w->TabStop() && w->CanFocus()) {
            w->SetFocus();
            return;
        }
    }
}

// The window's close request takes the same path as a program's Close, including CloseQuery and
// OnClose.
void TCustomForm::CloseFromPeer() { Close(); }

// A report matching the current state is ignored, so OnActivate and OnDeactivate fire once per
// change.
void TCustomForm::ActivatedFromPeer(bool active) {
    if (active == active_) return;
    // A late report for a window hidden meanwhile (a drop-down closed by a press).
    if (active && !Visible()) return;
    active_ = active;
    if (active) {
        if (OnActivate) OnActivate(this);
    } else if (OnDeactivate) {
        OnDeactivate(this);
    }
}

// Deactivates every other active form before activating this one. The loop runs over a copy of the
// form list, so handlers that change that list do not affect the iteration.
void TCustomForm::ActivatedByInput() {
    if (Application)
        for (TCustomForm* f : std::vector<TCustomForm*>(Application->Forms()))
            if (f != this && f->Active()) f->ActivatedFromPeer(false);
    ActivatedFromPeer(true);
}

// A minimise reported by the form's window is passed on to Application.
void TCustomForm::MinimizedFromPeer() {
    if (Application) Application->Minimize();
}

// Runs the form's KeyDown first. A handler that sets key to 0 has consumed it, and the result
// tells the caller whether the key still needs handling.
bool TCustomForm::KeyDownForForm(Word& key, TShiftState shift) {
    KeyDown(key, shift);
    return key != 0;
}
