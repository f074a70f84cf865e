#pragma once
// A label with a window of its own: painted text on its parent's colour, optionally
// framed, sized to its caption unless AutoSize is off.
#include "platform/core/kernel/CustomControl.h"
#include "platform/core/stdctrls/FocusControlLink.h"
#include "platform/core/stdctrls/Panel.h"

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };
const TIdentMap& StaticBorderStyleIdents();

class TStaticText : public TCustomControl {
public:
    explicit TStaticText(TComponent* owner);
    DECLARE_CLASS_INFO

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);  // an unknown value is taLeftJustify
    TStaticBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TStaticBorderStyle v);  // an unknown value is sbsNone
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);

    // The control that its accelerator focuses and that it names to assistive technology.
    TWinControl* FocusControl() const { return focusControl_.Target(); }
    void SetFocusControl(TWinControl* v) { focusControl_.SetTarget(v); }

    void Dispatch(void* message) override;
    TAccessibleInfo AccessibleInfo() const override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    void EnabledChanged() override;
    void Loaded() override;

private:
    // Caption width plus 4, font line height plus 4, as the native static control sizes.
    void AdjustBounds();

    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    TStaticBorderStyle borderStyle_ = sbsNone;
    bool showAccelChar_ = true;
    TFocusControlLink focusControl_{*this};
};
