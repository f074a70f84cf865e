#pragma once
// The hot-key control: a box that captures one key combination and shows it as text.
// A combination whose modifiers InvalidKeys names gets the Modifiers instead; modifiers
// held without a key show as they are pressed; Backspace clears; Tab moves on.
#include <string>

#include "platform/core/kernel/CustomControl.h"
#include "platform/core/kernel/ShortCut.h"
#include "platform/core/rtl/Set.h"

enum THKInvalidKey { hcNone, hcShift, hcCtrl, hcAlt, hcShiftCtrl, hcShiftAlt, hcCtrlAlt, hcShiftCtrlAlt };
using THKInvalidKeys = TSet<THKInvalidKey>;
enum THKModifier { hkShift, hkCtrl, hkAlt, hkExt };
using THKModifiers = TSet<THKModifier>;

const TIdentMap& HKInvalidKeyIdents();
const TIdentMap& HKModifierIdents();

class THotKey : public TCustomControl {
public:
    explicit THotKey(TComponent* owner);
    DECLARE_CLASS_INFO

    TShortCut HotKey() const { return hotKey_; }
    void SetHotKey(TShortCut v);
    THKInvalidKeys InvalidKeys() const { return invalidKeys_; }
    void SetInvalidKeys(THKInvalidKeys v) { invalidKeys_ = v; }
    // hkExt is kept for the platform's form files; a short-cut has no place for it.
    THKModifiers Modifiers() const { return modifiers_; }
    void SetModifiers(THKModifiers v) { modifiers_ = v; }

    // What the box shows: "Alt+A", the modifiers held so far ("Ctrl+Shift+"), or "None".
    std::string DisplayText() const;
    // The short-cut a key with these modifiers makes under InvalidKeys and Modifiers.
    TShortCut Combine(Word key, TShiftState shift) const;

protected:
    void Paint() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyUp(Word& key, TShiftState shift) override;

private:
    TShortCut hotKey_;
    THKInvalidKeys invalidKeys_;
    THKModifiers modifiers_;
    TShortCut held_ = 0;  // the modifiers held while no key has come yet
    bool composing_ = false;
};
