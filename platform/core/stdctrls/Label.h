#pragma once
// Static text painted on its parent: no window of its own, no focus.
#include "platform/core/kernel/GraphicControl.h"
#include "platform/core/kernel/WinControl.h"
#include "platform/core/stdctrls/FocusControlLink.h"
#include "platform/core/stdctrls/Panel.h"  // TAlignment

enum TTextLayout { tlTop, tlCenter, tlBottom };
const TIdentMap& TextLayoutIdents();

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    DECLARE_CLASS_INFO

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    // Vertical placement of the text inside the label.
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout v);
    // The label sizes itself to its text; with WordWrap only the height follows.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    // Transparent: only the text is drawn, the parent shows around it.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    // '&' marks the next character as the accelerator (underlined); "&&" is one '&'.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);

    // The control that its accelerator focuses; not owned, forgotten when it goes.
    TWinControl* FocusControl() const { return focusControl_.Target(); }
    void SetFocusControl(TWinControl* v);

    void SetBounds(int left, int top, int width, int height) override;
    void Dispatch(void* message) override;
    TAccessibleInfo AccessibleInfo() const override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    void Loaded() override;
    // Sizes the label to its text when AutoSize is on and the widget set can measure.
    virtual void AdjustBounds();

private:
    unsigned TextFlags() const;
    void DrawLabelText(TRect r, unsigned flags);

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    bool adjusting_ = false;
    TFocusControlLink focusControl_{*this};
};
