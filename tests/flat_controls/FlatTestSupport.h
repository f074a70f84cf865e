#pragma once
// Shared by the flat-control tests: the Qt platform for the whole run, a shown form to put
// controls on, and an ordered log that handlers write into.
#include <gtest/gtest.h>

#include <QApplication>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/CustomForm.h"
#include "platform/qt/QtWidgetSet.h"

using Log = std::vector<std::string>;

inline std::string Hex(std::int64_t v) {
    std::ostringstream s;
    s << std::hex << std::uppercase << static_cast<std::uint32_t>(v);
    return s.str();
}

inline void Pump() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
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
