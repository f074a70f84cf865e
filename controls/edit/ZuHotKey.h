#pragma once
// The flat hot-key box: a flat panel holding the platform's hot-key control, whose
// sunken border an inner panel clips as in the flat masked edit. It republishes HotKey,
// InvalidKeys and Modifiers and binds none of the control's events.
#include "controls/flat/ZuFlatPanel.h"
#include "platform/core/stdctrls/HotKey.h"
#include "platform/core/stdctrls/Panel.h"

class TZuHotKey : public TZuFlatPanel {
public:
    explicit TZuHotKey(TComponent* Owner);
    ~TZuHotKey() override;
    DECLARE_CLASS_INFO

    // Hide TControl's: every write raises OnResize, changed or not.
    int GetWidth() const { return Width(); }
    void SetWidth(int Value);
    int GetHeight() const { return Height(); }
    void SetHeight(int Value);

    // Published; forwarded to the hot-key control at every access.
    TShortCut GetHotKey() const;
    void SetHotKey(TShortCut Value);
    THKInvalidKeys GetInvalidKeys() const;
    void SetInvalidKeys(THKInvalidKeys Value);
    THKModifiers GetModifiers() const;
    void SetModifiers(THKModifiers Value);

protected:
    void Resize() override;

private:
    TPanel* FInnerPanel = nullptr;
    THotKey* FInnerHotKey = nullptr;
};

namespace Zuhotkey {
void Register();
}
