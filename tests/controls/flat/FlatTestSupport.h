#pragma once
// Shared by the flat-control tests: the Qt platform for the whole run, a shown form to put
// controls on, and an ordered log that handlers write into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/CustomForm.h"
#include "platform/qt/QtPeer.h"
#include "platform/qt/QtWidgetSet.h"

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

inline void Pump() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

inline QWidget* WidgetOf(TControl* c) {
    auto* peer = dynamic_cast<QtWidgetPeer*>(c->Peer());
    return peer ? peer->Widget() : nullptr;
}

// Mouse input as the window system delivers it to the control's native widget.
inline void SendMouse(TControl* c, QEvent::Type type, int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = WidgetOf(c);
    ASSERT_NE(w, nullptr);
    const QPointF local(x, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::MouseButtons(Qt::NoButton) : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, mods);
    QApplication::sendEvent(w, &e);
}

inline void ClickOn(TControl* c, int x = 2, int y = 2) {
    SendMouse(c, QEvent::MouseButtonPress, x, y);
    SendMouse(c, QEvent::MouseButtonRelease, x, y);
}

inline void SendKey(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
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
