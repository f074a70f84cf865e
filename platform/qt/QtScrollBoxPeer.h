#pragma once
// A scroll box: the control paints its border and bars on the outer widget; the children
// live in a viewport widget over the client area, which clips them.
#include "platform/core/widgetset/ScrollBoxPeer.h"
#include "platform/qt/QtPeer.h"

class TScrollBox;

class QtScrollBoxPeer : public QtWidgetPeer, public IScrollBoxPeer {
public:
    explicit QtScrollBoxPeer(TControl& control);

    void SetViewport(const TRect& rect) override;
    QWidget* Container() const override { return viewport_; }

private:
    QWidget* viewport_;
    QtInputBridge* viewportBridge_;
};
