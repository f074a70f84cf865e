#pragma once
// A native radio button or check box whose check mark the control sets; clicks are
// reported to the control.
#include "platform/core/widgetset/ButtonPeer.h"
#include "platform/core/stdctrls/ButtonControl.h"
#include "platform/qt/QtPeer.h"

class QAbstractButton;

class QtButtonPeer : public QtWidgetPeer, public IButtonPeer {
public:
    explicit QtButtonPeer(TButtonControl& button);
    ~QtButtonPeer() override;

    void SetFocus() override;
    void FontChanged() override;
    void SetCaption(const std::string& caption) override;
    void SetChecked(bool checked) override;

    QAbstractButton* Button() const { return button_; }

private:
    TButtonControl& control_;
    QAbstractButton* button_;
};
