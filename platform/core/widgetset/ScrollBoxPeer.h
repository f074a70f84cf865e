#pragma once
// What a scrolling container asks of its native peer: its children live in a viewport,
// the client area, which leaves the border and the scroll bars to the control itself.
#include "platform/core/rtl/Types.h"
#include "platform/core/widgetset/Peer.h"

class IScrollBoxPeer : public virtual IControlPeer {
public:
    // In the control's own coordinates.
    virtual void SetViewport(const TRect& rect) = 0;
};
