#pragma once
// What a single-line edit asks of its native peer.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Peer.h"

class IEditPeer : public virtual IControlPeer {
public:
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
};
