/*
 * Adds hot tracking and a drop-down menu to a flat speed button. Dispatch sends mouse enter and
 * leave to handlers that swap the caption colour, pass the message on to the speed button, and
 * then raise the public events. The base OnClick is bound to MyButtonClick, which raises the
 * public OnClick and then pops up the menu under the button. FNormalColor holds the colour that a
 * leave restores, and mouse enter, SetFont and SetEnabled each refresh it.
 */
#include "controls/flat/ZuvexSimpleSpeedButton.h"

#include "controls/flat/Hottrackcolor.h"
#include "platform/core/kernel/WinControl.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuvexSimpleSpeedButton::StaticClass() {
    using T = TZuvexSimpleSpeedButton;
    static const TClassInfo info = MakeClassInfo<T>(
        "TZuvexSimpleSpeedButton", TSpeedButton::StaticClass(), [](TClassBuilder<T>& c) {
            c.Ord("HotTrack", &T::HotTrack, &T::SetHotTrack, true)
                .Ord("HotTrackColor", &T::HotTrackColor, &T::SetHotTrackColor, clHotTrackAuto, &ColorIdents())
                .Obj("Font", [](T* o) { return o->GetFont(); })
                // No default: a form file always says Enabled = True.
                .Ord(
                    "Enabled", [](T* o) { return o->Enabled(); }, [](T* o, bool v) { o->SetEnabled(v); }, 0)
                .Ref<TPopupMenu>("DropdownMenu", &T::DropdownMenu, &T::SetDropdownMenu)
                .Event("OnMouseLeave", &T::OnMouseLeave, &T::OnMouseLeave)
                .Event("OnMouseEnter", &T::OnMouseEnter, &T::OnMouseEnter)
                .Event("OnClick", &T::OnClick, &T::OnClick);
        });
    return info;
}

TZuvexSimpleSpeedButton::TZuvexSimpleSpeedButton(TComponent* Owner) : TSpeedButton(Owner) {
    FHotTrack = true;
    FHotTrackColor = clHotTrackAuto;
    FHotActive = false;
    FNormalColor = TControl::Font()->Color();
    SetFlat(true);
    // The base click event is taken over here, so user code sets the public OnClick instead.
    TControl::OnClick = TNotifyEvent(this, &TZuvexSimpleSpeedButton::MyButtonClick);
    TControl::Font()->SetColor(clActiveCaption);
}

void TZuvexSimpleSpeedButton::Dispatch(void* Message) {
    auto* m = static_cast<TMessage*>(Message);
    switch (m->Msg) {
        case CM_MOUSEENTER: CMMouseEnter(*m); break;
        case CM_MOUSELEAVE: CMMouseLeave(*m); break;
        default: TSpeedButton::Dispatch(Message);
    }
}

void TZuvexSimpleSpeedButton::CMMouseEnter(TMessage& Message) {
    if (FHotTrack && !FHotActive) {
        FHotActive = true;
        FNormalColor = TControl::Font()->Color();
        // clHotTrackAuto derives the hot colour from the saved normal colour; any other value is
        // used directly.
        const TColor hot = FHotTrackColor == clHotTrackAuto ? CalcHotTrackColor(FNormalColor, 4) : FHotTrackColor;
        TControl::Font()->SetColor(hot);
    }
    // The speed button's own handling: the parent hears of it, then the raised look.
    TSpeedButton::Dispatch(&Message);
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZuvexSimpleSpeedButton::CMMouseLeave(TMessage& Message) {
    // Also without a preceding hot entry: the colour saved last comes back.
    if (FHotTrack || FHotActive) {
        TControl::Font()->SetColor(FNormalColor);
        FHotActive = false;
    }
    TSpeedButton::Dispatch(&Message);
    if (OnMouseLeave) OnMouseLeave(this);
}

// OnClick runs before the menu opens. The menu's corner is the button's bottom-left point,
// converted to screen coordinates through the parent and moved down one pixel. A button at (10,
// 20) that is 22 high opens at the screen point of (10, 42), plus one on y. Without a parent, the
// unconverted values are used.
void TZuvexSimpleSpeedButton::MyButtonClick(TObject*) {
    if (OnClick) OnClick(this);
    if (FDropdownMenu) {
        const TPoint corner = Parent() ? Parent()->ClientToScreen({Left(), Top() + Height()})
                                       : TPoint{Left(), Top() + Height()};
        FDropdownMenu->Popup(corner.x, corner.y + 1);
        // A grouped button stays down while its menu is open.
        TSpeedButton::SetDown(false);
    }
}

void TZuvexSimpleSpeedButton::SetDropdownMenu(TPopupMenu* Value) {
    // The old menu's notification stays: it may also be the PopupMenu, which needs it.
    FDropdownMenu = Value;
    if (Value) FreeNotification(Value);
}

// Forgets the menu when it is freed, so MyButtonClick never pops up a freed menu.
void TZuvexSimpleSpeedButton::Notification(TComponent* AComponent, TOperation Operation) {
    TSpeedButton::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FDropdownMenu) FDropdownMenu = nullptr;
}

// Reads the colour again after the font is assigned, so a leave restores the new font's colour.
void TZuvexSimpleSpeedButton::SetFont(TFont* Value) {
    TControl::SetFont(Value);
    FNormalColor = TControl::Font()->Color();
}

bool TZuvexSimpleSpeedButton::Enabled() const { return TSpeedButton::Enabled(); }

// The colour is saved before the enabled state changes.
void TZuvexSimpleSpeedButton::SetEnabled(bool Value) {
    FNormalColor = TControl::Font()->Color();
    TSpeedButton::SetEnabled(Value);
}

namespace Zuvexsimplespeedbutton {
void Register() { RegisterComponents("Zuvex", {&TZuvexSimpleSpeedButton::StaticClass()}); }
}
