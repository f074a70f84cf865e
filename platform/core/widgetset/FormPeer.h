#pragma once
// What a top-level window asks of its native peer. Bounds are the outer frame on the screen.
#include <string>

#include "platform/core/rtl/Types.h"
#include "platform/core/widgetset/Peer.h"

class TBitmap;

struct TFormStyleFlags {
    bool sizeable = false;
    bool hasCaption = true;  // bsNone: a bare window
    bool systemMenu = true;  // a close box
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool toolWindow = false;  // no taskbar entry
};

class IFormPeer : public virtual IControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetStyle(const TFormStyleFlags& style) = 0;
    virtual void SetClientOffset(int borderWidth) = 0;  // the form's own frame inside its border
    virtual void Activate() = 0;                        // raise and give the keyboard
    virtual void ShowMinimized() = 0;
    virtual bool IsMinimized() const = 0;
    // Window-manager frame thickness around the client (left, top, right, bottom).
    virtual TRect FrameExtents() const = 0;
    // The client area's top-left on the screen, wherever the window manager put the window.
    virtual TPoint ClientScreenOrigin() const = 0;
    virtual void SetModal(bool modal) = 0;
};
