/*
 * Builds the hot-key box's class info on top of the flat panel's and registers the box on the
 * palette page "Zuvex". The box publishes its size and three properties of its inner hot-key
 * control. Each of those properties is read and written straight through to that control.
 */
#include "controls/edit/ZuHotKey.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuHotKey::StaticClass() {
    using T = TZuHotKey;
    static const TClassInfo info = MakeClassInfo<T>("TZuHotKey", TZuFlatPanel::StaticClass(), [](TClassBuilder<T>& c) {
        // Every one declares 0 (the empty set) as its stored default, whatever the control starts with.
        c.Ord("Width", &T::GetWidth, &T::SetWidth, 0)
            .Ord("Height", &T::GetHeight, &T::SetHeight, 0)
            .Ord("HotKey", &T::GetHotKey, &T::SetHotKey, 0)
            .Set("InvalidKeys", &T::GetInvalidKeys, &T::SetInvalidKeys, HKInvalidKeyIdents(), 0)
            .Set("Modifiers", &T::GetModifiers, &T::SetModifiers, HKModifierIdents(), 0);
    });
    return info;
}

// Resize runs once in the body, after the base constructor has finished.
TZuHotKey::TZuHotKey(TComponent* Owner) : TClippedBox(Owner) { Resize(); }

// The box keeps none of these values itself: every accessor passes through FInner.
TShortCut TZuHotKey::GetHotKey() const { return FInner->HotKey(); }
void TZuHotKey::SetHotKey(TShortCut Value) { FInner->SetHotKey(Value); }
THKInvalidKeys TZuHotKey::GetInvalidKeys() const { return FInner->InvalidKeys(); }
void TZuHotKey::SetInvalidKeys(THKInvalidKeys Value) { FInner->SetInvalidKeys(Value); }
THKModifiers TZuHotKey::GetModifiers() const { return FInner->Modifiers(); }
void TZuHotKey::SetModifiers(THKModifiers Value) { FInner->SetModifiers(Value); }

namespace Zuhotkey {
void Register() { RegisterComponents("Zuvex", {&TZuHotKey::StaticClass()}); }
}
