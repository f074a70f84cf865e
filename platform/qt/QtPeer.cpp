/*
 * Connects controls to Qt widgets. QtWidgetPeer owns one widget, tags it with its control through
 * a dynamic property, places it in the parent control's container and installs a QtInputBridge on
 * it. The bridge filters the widget's mouse, wheel, key and focus events into calls on the
 * control, each under the application's guard, and its return value decides whether Qt still
 * delivers the event to the widget. QtPaintedWidget draws by handing a QtCanvas to the control.
 * Every handler runs inside an input-moment scope, so it sees when the user acted.
 */
#include "platform/qt/QtPeer.h"

#include <QApplication>
#include <QPainter>
#include <QWheelEvent>
#include <QToolTip>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/InputMoment.h"
#include "platform/core/kernel/WinControl.h"
#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtConvert.h"

namespace {
// The property stores the control's address as a void* QVariant.
const char* kControlProperty = "vclControl";

// Before the application exists, handlers are called directly.
void Guard(const std::function<void()>& fn) {
    if (Application)
        Application->Guard(fn);
    else
        fn();
}
}  // namespace

QtInputBridge::QtInputBridge(TControl& control, QWidget* widget, QPoint offset)
    : QObject(widget), control_(control), offset_(offset) {
    widget->installEventFilter(this);
}

bool QtInputBridge::eventFilter(QObject*, QEvent* event) {
    // While a changed key is being resent to the widget, the event passes unfiltered so the
    // control does not see it twice.
    if (resending_) return false;
    // A click born of this event counts from when the user made it, not from now.
    const TInputMomentScope moment(InputMomentFromQt(*event));
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return Mouse(event);
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return Key(event);
        case QEvent::Wheel: return Wheel(event);
        case QEvent::FocusIn:
            // The control learns of the focus, and the widget still takes it, as false is
            // returned.
            if (auto* w = dynamic_cast<TWinControl*>(&control_)) Guard([w] { w->FocusFromPeer(); });
            return false;
        case QEvent::ToolTip:
            // Only while the control's hint is shown (the peer's tool tip is empty otherwise).
            return false;
        default: return false;
    }
}

bool QtInputBridge::Mouse(QEvent* event) {
    auto* me = static_cast<QMouseEvent*>(event);
    // The offset takes widget coordinates into the control's: a viewport at (2,2) turns a click at
    // (10,5) into (12,7).
    const QPoint at = me->position().toPoint() + offset_;
    TPoint pos{at.x(), at.y()};
    const TShiftState shift = ShiftFromQt(me->modifiers(), me->buttons());
    TMouseButton button;
    TControl* control = control_.MouseTarget(pos);
    // With no target the event is consumed, and the widget never sees it.
    if (!control) return true;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Buttons with no mapping go on to the widget without reaching the control.
            if (!MouseButtonFromQt(me->button(), button)) return false;
            // Capture is set before the handler runs, so it is already in place while the handler
            // works.
            if (Application) Application->SetCaptureControl(control);
            Guard([=] {
                // The event is read inside Guard, which runs at once, while the event is still
                // alive; a double-click arrives as a press flagged true.
                control->MouseDownFromPeer(button, shift, pos.x, pos.y, event->type() == QEvent::MouseButtonDblClick);
            });
            return false;
        case QEvent::MouseButtonRelease:
            if (!MouseButtonFromQt(me->button(), button)) return false;
            Guard([=] { control->MouseUpFromPeer(button, shift, pos.x, pos.y); });
            return false;
        // The only other type routed here is a mouse move.
        default: Guard([=] { control->MouseMoveFromPeer(shift, pos.x, pos.y); }); return false;
    }
}

// Taken when a control scrolls with it; otherwise Qt offers it to the parent widget, and
// a native widget may use it.
bool QtInputBridge::Wheel(QEvent* event) {
    auto* we = static_cast<QWheelEvent*>(event);
    const QPoint at = we->position().toPoint() + offset_;
    TPoint pos{at.x(), at.y()};
    TControl* control = control_.MouseTarget(pos);
    if (!control) return false;
    const TShiftState shift = ShiftFromQt(we->modifiers(), we->buttons());
    const QPoint delta = we->angleDelta();
    // One notch on most mice is 120 in angleDelta; the system's lines per notch go along so the
    // control can scale its scroll.
    const int lines = QApplication::wheelScrollLines();
    bool scrolled = false;
    Guard([&] { scrolled = control->MouseWheelFromPeer(shift, delta.x(), delta.y(), lines); });
    return scrolled;
}

bool QtInputBridge::Key(QEvent* event) {
    // Only windowed controls take keys; for others the widget keeps them.
    auto* win = dynamic_cast<TWinControl*>(&control_);
    if (!win) return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    // A key with no virtual-key mapping skips the key handlers, but its character can still arrive
    // as a key press.
    Word key = VirtualKeyFromQt(*ke);
    const TShiftState shift = ShiftFromQt(ke->modifiers());
    bool pass = true;
    if (event->type() == QEvent::KeyRelease) {
        if (key) Guard([&] { pass = win->KeyUpFromPeer(key, shift); });
        // A handler returning false consumes the release.
        return !pass;
    }
    if (key) Guard([&] { pass = win->KeyDownFromPeer(key, shift); });
    if (!pass) return true;
    const QString text = ke->text();
    // Only single characters below 256 typed without Ctrl reach KeyPress: U+00E9 does, U+20AC does
    // not.
    if (text.size() == 1 && text[0].unicode() < 256 && !(ke->modifiers() & Qt::ControlModifier)) {
        char ch = static_cast<char>(text[0].unicode());
        Guard([&] { pass = win->KeyPressFromPeer(ch); });
        if (!pass) return true;
        if (ch != static_cast<char>(text[0].unicode())) {
            // The handler changed the character: the native control gets the new one.
            QKeyEvent changed(QEvent::KeyPress, 0, ke->modifiers(), QString(QChar(static_cast<unsigned char>(ch))));
            resending_ = true;
            // parent() is the watched widget, since the bridge was made its child.
            QApplication::sendEvent(static_cast<QObject*>(parent()), &changed);
            resending_ = false;
            // The original keystroke is consumed; only the changed one reaches the widget.
            return true;
        }
    }
    // Tab moves the focus by our tab order, never by Qt's chain.
    return ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
}

QtWidgetPeer::QtWidgetPeer(TControl& control, QWidget* widget) : control_(control), widget_(widget) {
    Mark(widget, control);
    // A widget created without a parent is placed in the parent control's container, if there is
    // one.
    if (!widget->parentWidget() && control.Parent()) widget->setParent(ContainerOf(control.Parent()));
    widget->setAttribute(Qt::WA_Hover, false);
    // Input is the control's alone; Qt would hand what a control leaves to its parent.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    new QtInputBridge(control, widget);
}

// QPointer reads null once Qt has deleted the widget with its parent, so the delete then does
// nothing.
QtWidgetPeer::~QtWidgetPeer() { delete widget_.data(); }

TControl* QtWidgetPeer::ControlOf(QWidget* widget) {
    // Walks upward, so an unmarked inner part resolves to the nearest marked ancestor.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (TControl* control = OwnControlOf(w)) return control;
    return nullptr;
}

void QtWidgetPeer::Mark(QWidget* widget, TControl& control) {
    widget->setProperty(kControlProperty, QVariant::fromValue<void*>(&control));
}

TControl* QtWidgetPeer::OwnControlOf(QWidget* widget) {
    const QVariant v = widget->property(kControlProperty);
    // An unmarked widget has no such property, and gives null.
    return v.isValid() ? static_cast<TControl*>(v.value<void*>()) : nullptr;
}

QWidget* QtWidgetPeer::ContainerOf(TControl* control) {
    // Null for a null control or for a peer that is not a Qt widget peer.
    auto* peer = control ? dynamic_cast<QtWidgetPeer*>(control->Peer()) : nullptr;
    return peer ? peer->Container() : nullptr;
}

void QtWidgetPeer::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(ToQGeometry(left, top, width, height));
}

void QtWidgetPeer::SetVisible(bool visible) { widget_->setVisible(visible); }
void QtWidgetPeer::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
void QtWidgetPeer::Invalidate() { widget_->update(); }
void QtWidgetPeer::Repaint() { widget_->repaint(); }
void QtWidgetPeer::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool QtWidgetPeer::HasFocus() const { return widget_->hasFocus(); }

void QtWidgetPeer::SetCursor(TCursor cursor) {
    if (cursor == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(ToQtCursor(cursor));
}

void QtWidgetPeer::SetHint(const std::string& hint) { widget_->setToolTip(QString::fromStdString(hint)); }

void QtWidgetPeer::FontChanged() {
    widget_->setFont(ToQFont(*control_.Font()));
    widget_->update();
}

void QtWidgetPeer::BringToFront() { widget_->raise(); }

void QtWidgetPeer::AccessibleChanged(TAccessibleChange change) { QtNotifyAccessible(widget_, change); }

QtPaintedWidget::QtPaintedWidget(TControl& control, QWidget* parent) : QWidget(parent), control_(control) {
    // Tracking lets moves without a pressed button reach the bridge.
    setMouseTracking(true);
}

// Accepting stops Qt passing the key on to the parent widget.
void QtPaintedWidget::keyPressEvent(QKeyEvent* event) { event->accept(); }
void QtPaintedWidget::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

void QtPaintedWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QtCanvas canvas(painter, event->rect());
    // The canvas covers only the rect being repainted.
    Guard([&] { control_.PaintFromPeer(canvas); });
}

QtPaintedPeer::QtPaintedPeer(TControl& control)
    : QtWidgetPeer(control, new QtPaintedWidget(control, ContainerOf(control.Parent()))) {
    auto* win = dynamic_cast<TWinControl*>(&control);
    // Tab is always taken by the bridge, so the policy decides only whether a click moves focus
    // here: with TabFocus it does not.
    if (!win || !win->TabStop())
        widget_->setFocusPolicy(Qt::NoFocus);
    else
        widget_->setFocusPolicy(win->FocusOnClick() ? Qt::ClickFocus : Qt::TabFocus);
}
