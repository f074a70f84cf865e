#pragma once
// What a radio or check button asks of its native peer. The peer never changes its
// check mark by itself: a click is reported and the control decides.
#include <string>

#include "platform/core/widgetset/Peer.h"

class IButtonPeer : public virtual IControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetChecked(bool checked) = 0;
};
