#pragma once
// Helpers of the native control tests: the Qt widget behind a control, and synthetic
// keyboard and mouse input sent the way the window system would deliver it.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/core/Control.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPeer.h"

inline QWidget* WidgetOf(const TControl* c) {
    auto* peer = dynamic_cast<QtWidgetPeer*>(c->Peer());
    return peer ? peer->Widget() : nullptr;
}

inline void SendKey(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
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

inline QRgb PixelAt(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y) & 0xFFFFFF; }

inline QRgb RgbOf(TColor c) { return ToQColor(c).rgb() & 0xFFFFFF; }
