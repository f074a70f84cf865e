#pragma once
#include "platform/core/kernel/WinControl.h"
#include "platform/core/widgetset/ButtonPeer.h"

// A control on a native push-style button (radio or check). Its check mark is the
// control's: the native button only reports clicks.
class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TComponent* owner);
    DECLARE_CLASS_INFO

    bool Checked() const { return checked_; }
    virtual void SetChecked(bool v);
    // A radio button (true) or a check box.
    virtual bool RadioStyle() const { return false; }
    IButtonPeer* ButtonPeer() const { return dynamic_cast<IButtonPeer*>(Peer()); }

    // The user clicked the native button (mouse or space bar).
    void ClickFromPeer();
    // Its caption's accelerator focuses and clicks it.
    void Dispatch(void* message) override;
    TAccessibleInfo AccessibleInfo() const override;

protected:
    std::unique_ptr<IControlPeer> CreatePeer() override;
    void TextChanged() override;
    // The mouse path's click is not the button's: the native button reports its own.
    void Click() override {}
    virtual void Clicked();

private:
    bool checked_ = false;
};
