/*
 * Implements a caption bar: a bevel-less panel with a speed button centred across its width and
 * two pairs of thin panels, one pair on each side, stacked at its vertical middle. SetWidth and
 * SetHeight place these children from the current size and LineHeight. Resize and Paint both run
 * that placement again, and each size write raises OnResize. The button's caption, hot-track
 * settings and drop-down menu are forwarded to the button, while PanelCaption reaches the bar's
 * own caption.
 */
#include "controls/flat/ZuvexCaption.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/rtl/Saturated.h"

const TClassInfo& TZuvexCaption::StaticClass() {
    using T = TZuvexCaption;
    // The class info derives from the plain panel's, not the flat panel's. CaptionWidth reads the
    // stored width but writes through SetButtonWidth, which also resizes the button.
    static const TClassInfo info = MakeClassInfo<T>("TZuvexCaption", TPanel::StaticClass(), [](TClassBuilder<T>& c) {
        c.Ord("LineHeight", &T::LineHeight, &T::SetLineHeight, 3)
            .Str("Caption", &T::GetButtonCaption, &T::SetButtonCaption)
            .Ord("CaptionWidth", &T::CaptionWidth, &T::SetButtonWidth, 57)
            // Stored defaults of 0 where the caption button starts otherwise.
            .Ord("HotTrack", &T::GetHotTrack, &T::SetHotTrack, 0)
            .Ord("HotTrackColor", &T::GetHotTrackColor, &T::SetHotTrackColor, 0, &ColorIdents())
            .Ref<TPopupMenu>("DropdownMenu", &T::GetDropdownMenu, &T::SetDropdownMenu)
            .Str("PanelCaption", &TControl::Caption, &TControl::SetCaption)
            .Ord("Width", &T::GetWidth, &T::SetWidth, 0)
            .Ord("Height", &T::GetHeight, &T::SetHeight, 0)
            .Event("OnResize", &T::OnResize, &T::OnResize)
            .Event("OnMouseLeave", &T::OnMouseLeave, &T::OnMouseLeave)
            .Event("OnMouseEnter", &T::OnMouseEnter, &T::OnMouseEnter);
    });
    return info;
}

TZuvexCaption::TZuvexCaption(TComponent* Owner) : TPanel(Owner) {
    TControl::SetHeight(16);  // the panel's own: nothing to lay out yet
    SetBevelOuter(bvNone);
    // All five children must exist before any setter runs, since SetButtonWidth and SetLineHeight
    // each end in Resize, which touches every one of them.
    FLineLeftTop = new TPanel(this);
    FLineLeftBottom = new TPanel(this);
    FLineRightTop = new TPanel(this);
    FLineRightBottom = new TPanel(this);
    FCaptionButton = new TZuvexSimpleSpeedButton(this);
    FCaptionButton->SetParentFont(true);
    InsertControl(FLineLeftTop);
    FLineLeftTop->SetLeft(0);
    InsertControl(FLineLeftBottom);
    FLineLeftBottom->SetLeft(0);
    InsertControl(FLineRightTop);
    InsertControl(FLineRightBottom);
    InsertControl(FCaptionButton);
    FCaptionButton->SetTop(0);
    FCaptionButton->SetAllowAllUp(true);
    FCaptionButton->SetGroupIndex(1);
    // These starting values, 57 and 3, match the stored defaults the class info declares.
    SetButtonWidth(57);
    SetLineHeight(3);
}

TZuvexCaption::~TZuvexCaption() {
    delete FLineLeftTop;
    FLineLeftTop = nullptr;
    delete FLineLeftBottom;
    FLineLeftBottom = nullptr;
    delete FLineRightTop;
    FLineRightTop = nullptr;
    delete FLineRightBottom;
    FLineRightBottom = nullptr;
    delete FCaptionButton;
    FCaptionButton = nullptr;
}

// Only the four line heights change here; Resize then moves their tops to fit the new LineHeight.
void TZuvexCaption::SetLineHeight(int Value) {
    FLineHeight = Value;
    FLineLeftTop->SetHeight(Value);
    FLineLeftBottom->SetHeight(Value);
    FLineRightTop->SetHeight(Value);
    FLineRightBottom->SetHeight(Value);
    Resize();
}

// The value is kept in FCaptionWidth, which CaptionWidth reads back; Resize then centres the
// button again.
void TZuvexCaption::SetButtonWidth(int Value) {
    FCaptionWidth = Value;
    FCaptionButton->SetWidth(Value);
    Resize();
}

std::string TZuvexCaption::GetButtonCaption() const { return FCaptionButton->Caption(); }
void TZuvexCaption::SetButtonCaption(const std::string& Value) { FCaptionButton->SetCaption(Value); }
bool TZuvexCaption::GetHotTrack() const { return FCaptionButton->HotTrack(); }
void TZuvexCaption::SetHotTrack(bool Value) { FCaptionButton->SetHotTrack(Value); }
TColor TZuvexCaption::GetHotTrackColor() const { return FCaptionButton->HotTrackColor(); }
void TZuvexCaption::SetHotTrackColor(TColor Value) { FCaptionButton->SetHotTrackColor(Value); }
TPopupMenu* TZuvexCaption::GetDropdownMenu() const { return FCaptionButton->DropdownMenu(); }
void TZuvexCaption::SetDropdownMenu(TPopupMenu* Value) { FCaptionButton->SetDropdownMenu(Value); }

// The divisions truncate toward zero, as the layout has always done: an odd remainder
// goes to the right-hand lines, and a narrow bar gives negative extents unclamped.
void TZuvexCaption::SetWidth(int Value) {
    TControl::SetWidth(Value);
    // Widened to 64 bits so the differences and sums below are computed without int overflow.
    const std::int64_t button = FCaptionButton->Width();
    // Example: width 200 with a 57-wide button. Left = 143 / 2 = 71, the right lines start at 128,
    // and they are 200 − 71 − 57 = 72 wide.
    FCaptionButton->SetLeft(SaturatedInt((Width() - button) / 2));
    // The line geometry uses the left the button actually took, read back from it.
    const int left = FCaptionButton->Left();
    FLineLeftTop->SetWidth(left);
    FLineLeftBottom->SetWidth(left);
    FLineRightTop->SetLeft(SaturatedInt(left + button));
    FLineRightBottom->SetLeft(SaturatedInt(left + button));
    FLineRightTop->SetWidth(SaturatedInt(Width() - left - button));
    FLineRightBottom->SetWidth(SaturatedInt(Width() - left - button));
    // Raised on every write, whether the width changed or not.
    if (OnResize) OnResize(this);
}

void TZuvexCaption::SetHeight(int Value) {
    TControl::SetHeight(Value);
    // The button always takes the bar's full height.
    FCaptionButton->SetHeight(Height());
    // Example: height 16 with LineHeight 3. Top = (16 − 6) / 2 = 5, so the top lines sit at 5 and
    // the bottom lines at 8.
    const int top = SaturatedInt((Height() - 2 * std::int64_t{FLineHeight}) / 2);
    FLineLeftTop->SetTop(top);
    FLineLeftBottom->SetTop(SaturatedInt(std::int64_t{top} + FLineHeight));
    FLineRightTop->SetTop(top);
    FLineRightBottom->SetTop(SaturatedInt(std::int64_t{top} + FLineHeight));
    if (OnResize) OnResize(this);
}

// Height first, then width; each setter raises OnResize, so one Resize raises it twice.
void TZuvexCaption::Resize() {
    TPanel::Resize();
    SetHeight(Height());
    SetWidth(Width());
}

// The children are laid out again on every paint, before the panel draws.
void TZuvexCaption::Paint() {
    Resize();
    TPanel::Paint();
}

// Mouse enter and leave are handled here and never passed to TPanel::Dispatch.
void TZuvexCaption::Dispatch(void* Message) {
    auto* m = static_cast<TMessage*>(Message);
    switch (m->Msg) {
        case CM_MOUSEENTER: CMMouseEnter(*m); break;
        case CM_MOUSELEAVE: CMMouseLeave(*m); break;
        default: TPanel::Dispatch(Message);
    }
}

// Also for every crossing that an inner control hands up; the bar's parent hears nothing.
void TZuvexCaption::CMMouseEnter(TMessage) {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZuvexCaption::CMMouseLeave(TMessage) {
    if (OnMouseLeave) OnMouseLeave(this);
}

namespace Zuvexcaption {
void Register() { RegisterComponents("Zuvex", {&TZuvexCaption::StaticClass()}); }
}
