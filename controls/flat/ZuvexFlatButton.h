#pragma once
// The push button of the program's windows: a bevel-less panel holding a thin rectangle
// frame and, on top of it, a transparent hot-tracking speed button that does the work.
#include "controls/flat/ZuvexSimpleSpeedButton.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/Shape.h"

class TZuvexFlatButton : public TPanel {
public:
    explicit TZuvexFlatButton(TComponent* Owner);
    ~TZuvexFlatButton() override;
    DECLARE_CLASS_INFO

    TBrush* GetShapeBrush() const;
    void SetShapeBrush(TBrush* Value);
    TPen* GetShapePen() const;
    void SetShapePen(TPen* Value);
    int ShapeIndent() const { return FShapeIndent; }
    void SetShapeIndent(int Value);
    TPopupMenu* GetDropdownMenu() const;
    void SetDropdownMenu(TPopupMenu* Value);
    std::string GetButtonCaption() const;
    void SetButtonCaption(const std::string& Value);
    bool GetHotTrack() const;
    void SetHotTrack(bool Value);
    TColor GetHotTrackColor() const;
    void SetHotTrackColor(TColor Value);
    bool GetDown() const;
    void SetDown(bool Value);
    // The inner button's enabled state; the panel itself stays enabled.
    bool GetButtonEnabled() const;
    void SetButtonEnabled(bool Value);
    TBitmap* GetGlyph() const;
    void SetGlyph(TBitmap* Value);
    int GetNumGlyphs() const;
    void SetNumGlyphs(int Value);
    int GetGroupIndex() const;
    void SetGroupIndex(int Value);
    TButtonLayout GetLayout() const;
    void SetLayout(TButtonLayout Value);
    int GetMargin() const;
    void SetMargin(int Value);
    int GetSpacing() const;
    void SetSpacing(int Value);
    bool GetAllowAllUp() const;
    void SetAllowAllUp(bool Value);
    // Hide TControl's: each write lays the frame out again and raises OnResize.
    int GetWidth() const { return Width(); }
    void SetWidth(int Value);
    int GetHeight() const { return Height(); }
    void SetHeight(int Value);
    TFont* GetFont() const;
    void SetFont(TFont* Value);

    // Published; all but OnMouseLeave/OnMouseEnter hide the panel's own, which stay unused.
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnMouseEnter;

    // From the keyboard only: a click leaves the focus where it was, as the platform's
    // speed button does.
    bool FocusOnClick() const override { return false; }
    // One push button to assistive technology: the inner button's caption and state, the
    // frame and the inner button only its look.
    TAccessibleInfo AccessibleInfo() const override;
    void AccessiblePress() override;

protected:
    void Paint() override;
    void Resize() override;
    // Focused, Enter clicks at once and Space on its release, as a push button does.
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;
    void MyButtonClick(TObject* Sender);
    void MyButtonDblClick(TObject* Sender);
    void MyButtonMouseLeave(TObject* Sender);
    void MyButtonMouseEnter(TObject* Sender);
    void MyButtonMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyButtonMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void MyButtonMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

private:
    TShape* FInnerShape = nullptr;
    TZuvexSimpleSpeedButton* FInnerButton = nullptr;
    int FShapeIndent = 0;
    bool FSpaceHeld = false;
};

namespace Zuvexflatbutton {
void Register();
}
