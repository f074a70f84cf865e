#pragma once
// A flat panel around a platform control whose sunken border cannot be switched off: an
// inner panel without bevel fills the client area and clips that border, the control
// sitting at (-2, -2) in it, four pixels wider and higher. The hot-key box is this around
// the hot-key control; the flat masked edit and the date picker around a masked edit.
#include <cstdint>

#include "controls/flat/FreeInner.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/core/stdctrls/Panel.h"

template <class Base, class Inner>
class TClippedBox : public Base {
public:
    explicit TClippedBox(TComponent* Owner) : Base(Owner) {
        FInnerPanel = new TPanel(this);
        FInner = new Inner(this);
        this->InsertControl(FInnerPanel);
        FInnerPanel->SetBevelOuter(bvNone);
        FInnerPanel->SetAlign(alClient);
        FInnerPanel->InsertControl(FInner);
        FInner->SetLeft(-2);
        FInner->SetTop(-2);
    }
    // The inner control first, then its panel.
    ~TClippedBox() override {
        FreeInner(FInner);
        FreeInner(FInnerPanel);
    }

    // Hide the base's: the inner control follows the inner panel's size, then OnResize
    // comes once more, on every write, changed or not.
    int GetWidth() const { return this->Width(); }
    void SetWidth(int Value) {
        Base::SetWidth(Value);
        if (FInner) FInner->SetWidth(SaturatedInt(std::int64_t{FInnerPanel->Width()} + 4));
        if (this->TControl::OnResize) this->TControl::OnResize(this);
    }
    int GetHeight() const { return this->Height(); }
    void SetHeight(int Value) {
        Base::SetHeight(Value);
        if (FInner) FInner->SetHeight(SaturatedInt(std::int64_t{FInnerPanel->Height()} + 4));
        if (this->TControl::OnResize) this->TControl::OnResize(this);
    }

    // The parts, for the descendants and the tests.
    TPanel* InnerPanel() const { return FInnerPanel; }

protected:
    // Not the descendants' setters: these two, which only re-apply the size.
    void Resize() override {
        Base::Resize();
        TClippedBox::SetWidth(this->Width());
        TClippedBox::SetHeight(this->Height());
    }

    TPanel* FInnerPanel = nullptr;
    Inner* FInner = nullptr;
};
