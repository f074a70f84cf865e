#pragma once
// What a radio or check button asks of its native peer.
#include <string>

#include "platform/core/Peer.h"

class IButtonPeer : public virtual IControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetChecked(bool checked) = 0;
};
