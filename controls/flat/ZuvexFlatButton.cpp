/*
 * Wraps a flat speed button in a focusable panel so it acts as a push button that the keyboard can
 * reach. The panel holds a TShape frame inset by ShapeIndent, with an alClient inner button
 * stacked above it. Most properties forward straight to the inner button, and each inner mouse and
 * click event is raised again from the panel with the panel as sender. Setting width or height,
 * resizing and painting each lay the frame out again through SetShapeIndent. The panel itself
 * takes focus, draws a dotted focus rectangle, and turns Enter and Space into presses of the inner
 * button.
 */
#include "controls/flat/ZuvexFlatButton.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/rtl/Saturated.h"

// Builds the class description once, on the first call, naming each streamed property with its
// accessors and default. Caption reaches the inner button, while PanelCaption reaches the panel's
// own caption. Width and Height go through this class's setters, so values read from a form file
// lay the frame out.
const TClassInfo& TZuvexFlatButton::StaticClass() {
    using T = TZuvexFlatButton;
    static const TClassInfo info = MakeClassInfo<T>("TZuvexFlatButton", TPanel::StaticClass(), [](TClassBuilder<T>& c) {
        // Stored defaults of 0 where the inner button starts otherwise: a form file
        // writes those values explicitly.
        c.Obj("ShapeBrush", &T::GetShapeBrush)
            .Obj("ShapePen", &T::GetShapePen)
            .Ord("ShapeIndent", &T::ShapeIndent, &T::SetShapeIndent, 3)
            .Ref<TPopupMenu>("DropdownMenu", &T::GetDropdownMenu, &T::SetDropdownMenu)
            .Str("Caption", &T::GetButtonCaption, &T::SetButtonCaption)
            .Ord("HotTrack", &T::GetHotTrack, &T::SetHotTrack, 0)
            .Ord("HotTrackColor", &T::GetHotTrackColor, &T::SetHotTrackColor, 0, &ColorIdents())
            .Ord("Down", &T::GetDown, &T::SetDown, 0)
            .Ord("Enabled", &T::GetButtonEnabled, &T::SetButtonEnabled, 0)
            .Str("PanelCaption", &TControl::Caption, &TControl::SetCaption)
            .Obj("Glyph", &T::GetGlyph)
            .Ord("NumGlyphs", &T::GetNumGlyphs, &T::SetNumGlyphs, 0)
            .Ord("GroupIndex", &T::GetGroupIndex, &T::SetGroupIndex, 0)
            .Enum("Layout", &T::GetLayout, &T::SetLayout, ButtonLayoutIdents(), blGlyphLeft)
            .Ord("Margin", &T::GetMargin, &T::SetMargin, 0)
            .Ord("Spacing", &T::GetSpacing, &T::SetSpacing, 0)
            .Ord("AllowAllUp", &T::GetAllowAllUp, &T::SetAllowAllUp, 0)
            .Ord("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true)
            .Ord("Width", &T::GetWidth, &T::SetWidth, 0)
            .Ord("Height", &T::GetHeight, &T::SetHeight, 0)
            .Obj("Font", &T::GetFont)
            .Event("OnResize", &T::OnResize, &T::OnResize)
            .Event("OnMouseDown", &T::OnMouseDown, &T::OnMouseDown)
            .Event("OnMouseMove", &T::OnMouseMove, &T::OnMouseMove)
            .Event("OnMouseUp", &T::OnMouseUp, &T::OnMouseUp)
            .Event("OnClick", &T::OnClick, &T::OnClick)
            .Event("OnDblClick", &T::OnDblClick, &T::OnDblClick)
            .Event("OnMouseLeave", &T::OnMouseLeave, &T::OnMouseLeave)
            .Event("OnMouseEnter", &T::OnMouseEnter, &T::OnMouseEnter);
    });
    return info;
}

TZuvexFlatButton::TZuvexFlatButton(TComponent* Owner) : TPanel(Owner) {
    SetBevelOuter(bvNone);
    SetTabStop(true);  // a keyboard path to every button
    // The panel's own setters: the frame does not exist yet and is laid out later.
    TControl::SetHeight(22);
    TControl::SetWidth(75);
    // This matches the default of 3 that the class description gives ShapeIndent.
    FShapeIndent = 3;
    // Both children are owned by the panel and inserted into it. The shape gets a clear brush and
    // a shadow-coloured pen, so only its outline shows.
    FInnerShape = new TShape(this);
    FInnerButton = new TZuvexSimpleSpeedButton(this);
    InsertControl(FInnerShape);
    FInnerShape->Brush()->SetStyle(bsClear);
    FInnerShape->Pen()->SetColor(clBtnShadow);
    InsertControl(FInnerButton);  // above the frame
    FInnerButton->SetAlign(alClient);
    // Each inner event goes to a My* handler, which raises it again through the panel's own
    // published event.
    FInnerButton->OnClick = TNotifyEvent(this, &TZuvexFlatButton::MyButtonClick);
    FInnerButton->OnDblClick = TNotifyEvent(this, &TZuvexFlatButton::MyButtonDblClick);
    FInnerButton->OnMouseLeave = TNotifyEvent(this, &TZuvexFlatButton::MyButtonMouseLeave);
    FInnerButton->OnMouseEnter = TNotifyEvent(this, &TZuvexFlatButton::MyButtonMouseEnter);
    FInnerButton->OnMouseDown = TMouseEvent(this, &TZuvexFlatButton::MyButtonMouseDown);
    FInnerButton->OnMouseUp = TMouseEvent(this, &TZuvexFlatButton::MyButtonMouseUp);
    FInnerButton->OnMouseMove = TMouseMoveEvent(this, &TZuvexFlatButton::MyButtonMouseMove);
}

// Both pointers are set to null after deletion. AccessibleInfo and AccessiblePress test
// FInnerButton, so a query made during destruction falls back to the panel.
TZuvexFlatButton::~TZuvexFlatButton() {
    delete FInnerShape;
    FInnerShape = nullptr;
    delete FInnerButton;
    FInnerButton = nullptr;
}

TBrush* TZuvexFlatButton::GetShapeBrush() const { return FInnerShape->Brush(); }
void TZuvexFlatButton::SetShapeBrush(TBrush* Value) { FInnerShape->SetBrush(Value); }
TPen* TZuvexFlatButton::GetShapePen() const { return FInnerShape->Pen(); }
void TZuvexFlatButton::SetShapePen(TPen* Value) { FInnerShape->SetPen(Value); }

// Places the frame Value pixels in from every edge. For the starting 75 by 22 panel with indent 3,
// the frame sits at (3, 3) and is 69 by 16. The doubling is done in 64-bit arithmetic and passed
// through SaturatedInt, so a huge indent clamps to the int range instead of wrapping.
void TZuvexFlatButton::SetShapeIndent(int Value) {
    FShapeIndent = Value;
    // No clamping: an indent beyond half the size gives a negative extent.
    FInnerShape->SetLeft(Value);
    FInnerShape->SetTop(Value);
    FInnerShape->SetHeight(SaturatedInt(Height() - 2 * std::int64_t{Value}));
    FInnerShape->SetWidth(SaturatedInt(Width() - 2 * std::int64_t{Value}));
}

TPopupMenu* TZuvexFlatButton::GetDropdownMenu() const { return FInnerButton->DropdownMenu(); }
void TZuvexFlatButton::SetDropdownMenu(TPopupMenu* Value) { FInnerButton->SetDropdownMenu(Value); }
std::string TZuvexFlatButton::GetButtonCaption() const { return FInnerButton->Caption(); }
// The inner caption is the accessible name, so assistive technology is told that the name changed.
void TZuvexFlatButton::SetButtonCaption(const std::string& Value) {
    FInnerButton->SetCaption(Value);
    NotifyAccessible(acName);
}
bool TZuvexFlatButton::GetHotTrack() const { return FInnerButton->HotTrack(); }
void TZuvexFlatButton::SetHotTrack(bool Value) { FInnerButton->SetHotTrack(Value); }
TColor TZuvexFlatButton::GetHotTrackColor() const { return FInnerButton->HotTrackColor(); }
void TZuvexFlatButton::SetHotTrackColor(TColor Value) { FInnerButton->SetHotTrackColor(Value); }
bool TZuvexFlatButton::GetDown() const { return FInnerButton->Down(); }
// The qualified call runs TSpeedButton's SetDown directly, with no virtual dispatch, and then
// reports the new pressed state.
void TZuvexFlatButton::SetDown(bool Value) {
    FInnerButton->TSpeedButton::SetDown(Value);
    NotifyAccessible(acState);
}
bool TZuvexFlatButton::GetButtonEnabled() const { return FInnerButton->Enabled(); }
// Only the inner button changes state. The change is reported because AccessibleInfo copies the
// inner button's state.
void TZuvexFlatButton::SetButtonEnabled(bool Value) {
    FInnerButton->SetEnabled(Value);
    NotifyAccessible(acState);
}
TBitmap* TZuvexFlatButton::GetGlyph() const { return FInnerButton->Glyph(); }
void TZuvexFlatButton::SetGlyph(TBitmap* Value) { FInnerButton->SetGlyph(Value); }
int TZuvexFlatButton::GetNumGlyphs() const { return FInnerButton->NumGlyphs(); }
void TZuvexFlatButton::SetNumGlyphs(int Value) { FInnerButton->SetNumGlyphs(Value); }
int TZuvexFlatButton::GetGroupIndex() const { return FInnerButton->GroupIndex(); }
void TZuvexFlatButton::SetGroupIndex(int Value) { FInnerButton->TSpeedButton::SetGroupIndex(Value); }
TButtonLayout TZuvexFlatButton::GetLayout() const { return FInnerButton->Layout(); }
void TZuvexFlatButton::SetLayout(TButtonLayout Value) { FInnerButton->SetLayout(Value); }
int TZuvexFlatButton::GetMargin() const { return FInnerButton->Margin(); }
void TZuvexFlatButton::SetMargin(int Value) { FInnerButton->SetMargin(Value); }
int TZuvexFlatButton::GetSpacing() const { return FInnerButton->Spacing(); }
void TZuvexFlatButton::SetSpacing(int Value) { FInnerButton->SetSpacing(Value); }
bool TZuvexFlatButton::GetAllowAllUp() const { return FInnerButton->AllowAllUp(); }
void TZuvexFlatButton::SetAllowAllUp(bool Value) { FInnerButton->SetAllowAllUp(Value); }
TFont* TZuvexFlatButton::GetFont() const { return FInnerButton->GetFont(); }
void TZuvexFlatButton::SetFont(TFont* Value) { FInnerButton->SetFont(Value); }

// Resizes the panel, lays the frame out again with the current indent, and then raises this
// class's OnResize, not the panel's own.
void TZuvexFlatButton::SetWidth(int Value) {
    TControl::SetWidth(Value);
    SetShapeIndent(FShapeIndent);
    if (OnResize) OnResize(this);
}

void TZuvexFlatButton::SetHeight(int Value) {
    TControl::SetHeight(Value);
    SetShapeIndent(FShapeIndent);
    if (OnResize) OnResize(this);
}

// The panel's resize passes the current size back through both setters. The frame follows the new
// size, and OnResize is raised once per setter, so twice per resize.
void TZuvexFlatButton::Resize() {
    TPanel::Resize();
    SetWidth(Width());
    SetHeight(Height());
}

// For a 75 by 22 panel the focus rectangle runs from (1, 1) to (74, 21), and the clear brush
// leaves its inside unfilled.
void TZuvexFlatButton::Paint() {
    TPanel::Paint();
    SetShapeIndent(FShapeIndent);
    if (Focused()) {
        // The focus: a dotted line just inside the edge, clear of the frame and the caption.
        TCanvas& c = *Canvas();
        c.Pen.SetColor(clWindowText);
        c.Pen.SetStyle(psDot);
        c.Brush.SetStyle(bsClear);
        c.Rectangle(1, 1, SaturatedInt(Width() - std::int64_t{1}), SaturatedInt(Height() - std::int64_t{1}));
    }
}

// The inner button's role, name and state become the panel's own. The children are marked
// presentational, so they are not listed as separate nodes.
TAccessibleInfo TZuvexFlatButton::AccessibleInfo() const {
    // A screen reader may ask while the button is being freed, its inner button gone.
    if (!FInnerButton) return TPanel::AccessibleInfo();
    TAccessibleInfo info = FInnerButton->AccessibleInfo();
    info.ChildrenPresentational = true;
    return info;
}

// Forwards an assistive press only while the inner button still exists.
void TZuvexFlatButton::AccessiblePress() {
    if (FInnerButton) FInnerButton->AccessiblePress();
}

// The panel's own key handling runs first, and Alt or Ctrl combinations are then left alone so
// shortcuts pass through. Enter and Space are consumed by zeroing Key. Enter presses an enabled
// inner button at once. Space only records the hold and shows the button as held, leaving the
// press to KeyUp.
void TZuvexFlatButton::KeyDown(Word& Key, TShiftState Shift) {
    TPanel::KeyDown(Key, Shift);
    if (Shift.Contains(ssAlt) || Shift.Contains(ssCtrl)) return;
    if (Key == VK_RETURN) {
        Key = 0;
        if (FInnerButton->Enabled()) FInnerButton->Press();
    } else if (Key == VK_SPACE) {
        Key = 0;
        FSpaceHeld = true;
        FInnerButton->SetKeyHeld(true);
    }
}

// Presses only if this panel saw the Space go down. A Space pressed on another control and
// released here does nothing, because FSpaceHeld is false. A disabled inner button loses its held
// look but is not pressed.
void TZuvexFlatButton::KeyUp(Word& Key, TShiftState Shift) {
    TPanel::KeyUp(Key, Shift);
    if (Key != VK_SPACE || !FSpaceHeld) return;
    Key = 0;
    FSpaceHeld = false;
    FInnerButton->SetKeyHeld(false);
    if (FInnerButton->Enabled()) FInnerButton->Press();
}

// The repaint lets Paint draw the focus rectangle, and the repaint in DoExit erases it.
void TZuvexFlatButton::DoEnter() {
    Invalidate();
    TPanel::DoEnter();
}

void TZuvexFlatButton::DoExit() {
    // A space held while the focus leaves clicks nothing.
    FSpaceHeld = false;
    FInnerButton->SetKeyHeld(false);
    Invalidate();
    TPanel::DoExit();
}

// Each My* handler drops the inner button as sender and raises the matching panel event with the
// panel as sender, so user handlers see the flat button.
void TZuvexFlatButton::MyButtonClick(TObject*) {
    if (OnClick) OnClick(this);
}

void TZuvexFlatButton::MyButtonDblClick(TObject*) {
    if (OnDblClick) OnDblClick(this);
}

void TZuvexFlatButton::MyButtonMouseLeave(TObject*) {
    if (OnMouseLeave) OnMouseLeave(this);
}

void TZuvexFlatButton::MyButtonMouseEnter(TObject*) {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZuvexFlatButton::MyButtonMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TZuvexFlatButton::MyButtonMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TZuvexFlatButton::MyButtonMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

namespace Zuvexflatbutton {
// Adds the class to the Zuvex component page.
void Register() { RegisterComponents("Zuvex", {&TZuvexFlatButton::StaticClass()}); }
}
