#pragma once
// Shared by the flat-control tests: a shown form to put controls on, and an ordered log
// that handlers write into.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/graphics/Color.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "tests/support/QtInput.h"

using Log = std::vector<std::string>;

inline std::string Hex(std::int64_t v) {
    std::ostringstream s;
    s << std::hex << std::uppercase << static_cast<std::uint32_t>(v);
    return s.str();
}

// A frame colour as the tests speak of it.
inline std::string Col(TColor c) {
    if (c == clWhite) return "white";
    if (c == clBtnShadow) return "shadow";
    return Hex(c);
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = new TForm(nullptr);
        Form->SetBounds(40, 40, 400, 300);
    }
    void TearDown() override {
        Application->MouseOver(nullptr);
        Application->SetCaptureControl(nullptr);
        delete Form;
        ResetSysColors();
    }
    void ShowForm() {
        Form->Show();
        Pump();
    }
    // Mouse tracking as the widget set drives it: the leave, then the enter.
    static void MouseTo(TControl* c) { Application->MouseOver(c); }

    TForm* Form = nullptr;
};
