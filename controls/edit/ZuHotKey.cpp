#include "controls/edit/ZuHotKey.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/rtl/Saturated.h"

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

TZuHotKey::TZuHotKey(TComponent* Owner) : TZuFlatPanel(Owner) {
    FInnerPanel = new TPanel(this);
    FInnerHotKey = new THotKey(this);
    InsertControl(FInnerPanel);
    FInnerPanel->SetBevelOuter(bvNone);
    FInnerPanel->SetAlign(alClient);
    FInnerPanel->InsertControl(FInnerHotKey);
    FInnerHotKey->SetLeft(-2);
    FInnerHotKey->SetTop(-2);
    Resize();
}

TZuHotKey::~TZuHotKey() {
    if (FInnerHotKey) {
        THotKey* inner = FInnerHotKey;
        FInnerHotKey = nullptr;
        delete inner;
    }
    if (FInnerPanel) {
        TPanel* panel = FInnerPanel;
        FInnerPanel = nullptr;
        delete panel;
    }
}

void TZuHotKey::SetWidth(int Value) {
    TControl::SetWidth(Value);
    if (FInnerHotKey) FInnerHotKey->SetWidth(SaturatedInt(std::int64_t{FInnerPanel->Width()} + 4));
    if (TControl::OnResize) TControl::OnResize(this);
}

void TZuHotKey::SetHeight(int Value) {
    TControl::SetHeight(Value);
    if (FInnerHotKey) FInnerHotKey->SetHeight(SaturatedInt(std::int64_t{FInnerPanel->Height()} + 4));
    if (TControl::OnResize) TControl::OnResize(this);
}

void TZuHotKey::Resize() {
    TZuFlatPanel::Resize();
    TZuHotKey::SetWidth(Width());
    TZuHotKey::SetHeight(Height());
}

TShortCut TZuHotKey::GetHotKey() const { return FInnerHotKey->HotKey(); }
void TZuHotKey::SetHotKey(TShortCut Value) { FInnerHotKey->SetHotKey(Value); }
THKInvalidKeys TZuHotKey::GetInvalidKeys() const { return FInnerHotKey->InvalidKeys(); }
void TZuHotKey::SetInvalidKeys(THKInvalidKeys Value) { FInnerHotKey->SetInvalidKeys(Value); }
THKModifiers TZuHotKey::GetModifiers() const { return FInnerHotKey->Modifiers(); }
void TZuHotKey::SetModifiers(THKModifiers Value) { FInnerHotKey->SetModifiers(Value); }

namespace Zuhotkey {
void Register() { RegisterComponents("Zuvex", {&TZuHotKey::StaticClass()}); }
}
