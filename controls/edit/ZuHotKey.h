#pragma once
// The flat hot-key box: a flat panel holding the platform's hot-key control, whose
// sunken border an inner panel clips as in the flat masked edit. It republishes HotKey,
// InvalidKeys and Modifiers and binds none of the control's events.
#include "controls/edit/ClippedBox.h"
#include "controls/flat/ZuFlatPanel.h"
#include "platform/core/stdctrls/HotKey.h"

class TZuHotKey : public TClippedBox<TZuFlatPanel, THotKey> {
public:
    explicit TZuHotKey(TComponent* Owner);
    DECLARE_CLASS_INFO

    // Published; forwarded to the hot-key control at every access.
    TShortCut GetHotKey() const;
    void SetHotKey(TShortCut Value);
    THKInvalidKeys GetInvalidKeys() const;
    void SetInvalidKeys(THKInvalidKeys Value);
    THKModifiers GetModifiers() const;
    void SetModifiers(THKModifiers Value);
};

namespace Zuhotkey {
void Register();
}
