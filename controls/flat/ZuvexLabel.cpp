/*
 * Makes a label act as a link. On mouse enter it saves the current font colour and cursor and
 * swaps in the hot ones; on mouse leave it puts the saved ones back. FHotActive marks that the hot
 * look is applied, so a second enter does not save the hot colour as the normal one.
 */
#include "controls/flat/ZuvexLabel.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"

#include "controls/flat/Hottrackcolor.h"

const TClassInfo& TZuvexLabel::StaticClass() {
    using T = TZuvexLabel;
    static const TClassInfo info = MakeClassInfo<T>("TZuvexLabel", TLabel::StaticClass(), [](TClassBuilder<T>& c) {
        c.Ord("HotTrackColor", &T::HotTrackColor, &T::SetHotTrackColor, clHotTrackAuto, &ColorIdents())
            .Ord("HotTrack", &T::HotTrack, &T::SetHotTrack, true)
            .Ord("HotTrackCursor", &T::HotTrackCursor, &T::SetHotTrackCursor, crHandPoint, &CursorIdents())
            .Event("OnMouseLeave", &T::OnMouseLeave, &T::OnMouseLeave)
            .Event("OnMouseEnter", &T::OnMouseEnter, &T::OnMouseEnter);
    });
    return info;
}

TZuvexLabel::TZuvexLabel(TComponent* Owner) : TLabel(Owner) {
    FHotTrack = true;
    FHotActive = false;
    FHotTrackColor = clHotTrackAuto;
    FHotTrackCursor = crHandPoint;
    // The label starts in the active caption colour. Any later font colour becomes the normal
    // colour at the next enter.
    Font()->SetColor(clActiveCaption);
    // A leave with no hot entry before it restores these: the label's starting look.
    FNormalColor = Font()->Color();
    FNormalCursor = Cursor();
}

void TZuvexLabel::Dispatch(void* Message) {
    auto* m = static_cast<TMessage*>(Message);
    switch (m->Msg) {
        // Kept here: the label's container does not hear of them.
        case CM_MOUSEENTER: CMMouseEnter(*m); break;
        case CM_MOUSELEAVE: CMMouseLeave(*m); break;
        default: TLabel::Dispatch(Message);
    }
}

void TZuvexLabel::CMMouseEnter(TMessage&) {
    if (FHotTrack && !FHotActive) {
        FHotActive = true;
        FNormalColor = Font()->Color();
        FNormalCursor = Cursor();
        // clHotTrackAuto means the hot colour is computed from the saved normal colour by
        // CalcHotTrackColor; any other value is used as it is.
        Font()->SetColor(FHotTrackColor == clHotTrackAuto ? CalcHotTrackColor(FNormalColor, 4) : FHotTrackColor);
        SetCursor(FHotTrackCursor);
    }
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZuvexLabel::CMMouseLeave(TMessage&) {
    // The look is restored even when HotTrack was switched off while the hot look was on, since
    // FHotActive is then still true.
    if (FHotTrack || FHotActive) {
        Font()->SetColor(FNormalColor);
        SetCursor(FNormalCursor);
        FHotActive = false;
    }
    if (OnMouseLeave) OnMouseLeave(this);
}

TAccessibleInfo TZuvexLabel::AccessibleInfo() const {
    TAccessibleInfo info = TLabel::AccessibleInfo();
    // Reported as a link, and pressable only while an OnClick handler is assigned.
    info.Role = arLink;
    info.Pressable = static_cast<bool>(OnClick);
    return info;
}

namespace Zuvexlabel {
void Register() { RegisterComponents("Zuvex", {&TZuvexLabel::StaticClass()}); }
}
