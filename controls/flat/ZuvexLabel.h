#pragma once
// A label that behaves like a link: hot colour and hand cursor while the mouse is over it.
#include "platform/core/stdctrls/Label.h"

class TZuvexLabel : public TLabel {
public:
    explicit TZuvexLabel(TComponent* Owner);
    DECLARE_CLASS_INFO

    void Dispatch(void* Message) override;
    // A link to assistive technology; its click is what following it does.
    TAccessibleInfo AccessibleInfo() const override;

    // Plain values: a write takes effect at the next mouse enter.
    TColor HotTrackColor() const { return FHotTrackColor; }
    void SetHotTrackColor(TColor Value) { FHotTrackColor = Value; }
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    TCursor HotTrackCursor() const { return FHotTrackCursor; }
    void SetHotTrackCursor(TCursor Value) { FHotTrackCursor = Value; }

    // Published.
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnMouseEnter;

protected:
    virtual void CMMouseLeave(TMessage& Message);
    virtual void CMMouseEnter(TMessage& Message);

private:
    bool FHotTrack = true;
    bool FHotActive = false;
    TColor FHotTrackColor = 0;
    TColor FNormalColor = 0;
    TCursor FHotTrackCursor = crHandPoint;
    TCursor FNormalCursor = crDefault;
};

namespace Zuvexlabel {
void Register();
}
