#pragma once
// What a notification-area icon asks of its native peer.
#include <string>

class ITrayIconPeer {
public:
    virtual ~ITrayIconPeer() = default;
    virtual void SetShown(bool shown) = 0;
    virtual void SetToolTip(const std::string& text) = 0;
    virtual bool Available() const = 0;  // whether the desktop has a notification area
};
