#pragma once
// Input for tests on the Qt peers: the native widget behind a control, and keyboard and
// mouse events sent the way the window system would deliver them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <string>

#include "platform/core/kernel/Control.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPeer.h"

inline QWidget* WidgetOf(const TControl* c) {
    auto* peer = dynamic_cast<QtWidgetPeer*>(c->Peer());
    return peer ? peer->Widget() : nullptr;
}

// Lets queued events (layout, paint, focus) run.
inline void Pump() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// timestamp: the window system's stamp of both, in milliseconds.
inline void SendKey(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    quint64 timestamp = 0) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    press.setTimestamp(timestamp);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    release.setTimestamp(timestamp);
    QApplication::sendEvent(w, &release);
}

// Types printable ASCII text key by key.
inline void Type(QWidget* w, const std::string& text) {
    for (char ch : text) {
        const QChar c = QChar::fromLatin1(ch);
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        SendKey(w, key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// As the window system's click: the focus first (by the widget's policy), then the press.
inline void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

inline void Click(QWidget* w) { Click(w, w->rect().center()); }

// One mouse event delivered to the control's native widget, without moving the focus;
// timestamp: the window system's stamp, in milliseconds.
inline void SendMouse(TControl* c, QEvent::Type type, int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier,
                      quint64 timestamp = 0) {
    QWidget* w = WidgetOf(c);
    ASSERT_NE(w, nullptr);
    const QPointF local(x, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::MouseButtons(Qt::NoButton)
                                      : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, mods);
    e.setTimestamp(timestamp);
    QApplication::sendEvent(w, &e);
}

// A turn of the mouse wheel over the control's native widget at (x, y): angle in eighths of
// a degree (120 a notch, y for the usual wheel, x for a horizontal one), sent as the window
// system sends it, so that a widget that leaves it passes it to its parent widget.
inline void SendWheel(TControl* c, int x, int y, QPoint angle, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = WidgetOf(c);
    ASSERT_NE(w, nullptr);
    const QPointF local(x, y);
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), angle, Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

inline void ClickOn(TControl* c, int x = 2, int y = 2) {
    SendMouse(c, QEvent::MouseButtonPress, x, y);
    SendMouse(c, QEvent::MouseButtonRelease, x, y);
}

inline QRgb PixelAt(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y) & 0xFFFFFF; }

inline QRgb RgbOf(TColor c) { return ToQColor(c).rgb() & 0xFFFFFF; }
