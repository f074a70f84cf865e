#pragma once
// What a control asks of its native peer. The widget set implements these; the core
// never sees a widget.
#include <string>

#include "platform/core/graphics/Cursor.h"
#include "platform/core/widgetset/ComponentPeer.h"

// What changed for assistive technology to hear of.
enum TAccessibleChange { acName, acState, acValue };

class IControlPeer : public virtual IComponentPeer {
public:
    // Bounds in the parent's client coordinates; negative sizes arrive as zero.
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Invalidate() = 0;
    virtual void Repaint() = 0;  // paints before returning
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual void SetCursor(TCursor cursor) = 0;
    virtual void SetHint(const std::string& hint) = 0;  // empty: no tool tip
    virtual void FontChanged() = 0;
    virtual void BringToFront() = 0;  // topmost among its siblings
    virtual void AccessibleChanged(TAccessibleChange) {}
};
