#pragma once
// What a notification-area icon asks of its native peer.
#include <string>

#include "platform/core/widgetset/ComponentPeer.h"

// What the mouse did over the icon.
enum TTrayMouseAction { tmaDown, tmaUp, tmaDoubleClick };

class ITrayIconPeer : public IComponentPeer {
public:
    // Shown: in the notification area with the application's icon. Showing again after
    // the area appeared brings an icon in that could not be placed before.
    virtual void SetShown(bool shown) = 0;
    virtual void SetToolTip(const std::string& text) = 0;
    virtual bool Available() const = 0;  // whether the desktop has a notification area now
    // A balloon message pointing at the icon, gone by itself after a while.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
};
