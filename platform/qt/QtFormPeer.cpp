/*
 * Builds a form's top-level window out of two widgets: a QtFormWindow that paints the form's
 * colour, and a QtPaintedWidget client inset by the border width that holds the children and takes
 * the focus and input. The window passes close, minimize, activation and move back to the form,
 * each inside the application's guard. SetBounds turns the form's outer size into Qt's inner
 * geometry by taking off the frame extents, and clamps it to what the desktop can hold. The peer
 * sets the window's minimizing_ flag around its own minimize and restore, so the form hears only
 * of minimizes it did not ask for.
 */
#include "platform/qt/QtFormPeer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <QWindow>
#include <algorithm>

#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/qt/QtConvert.h"

class QtFormWindow : public QWidget {
public:
    explicit QtFormWindow(TCustomForm& form) : QWidget(nullptr, Qt::Window), form_(form) {
        // The window outlives a close, since the form may only hide it, and the peer's base
        // deletes it.
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(form_.Color()));
    }
    void closeEvent(QCloseEvent* event) override {
        // The form decides: hide, end the program, or stay.
        event->ignore();
        Application->Guard([this] { form_.CloseFromPeer(); });
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        // The flag stops the form hearing of a minimize that the peer itself caused through
        // ShowMinimized or SetVisible.
        if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && !minimizing_) {
            Application->Guard([this] { form_.MinimizedFromPeer(); });
        } else if (event->type() == QEvent::ActivationChange) {
            // The event comes both on gaining and on losing activation; isActiveWindow tells the
            // form which one it was.
            Application->Guard([this] { form_.ActivatedFromPeer(isActiveWindow()); });
        }
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        Application->Guard([this] { form_.FrameChangedFromPeer(); });
    }

public:
    // Set by the peer only for the length of its own state changes.
    bool minimizing_ = false;

private:
    TCustomForm& form_;
};

namespace {

constexpr int kLargestX11Window = 32767;

// A window is no larger than the desktop of all screens, as window systems keep it (X11 no
// larger than 32767 pixels either): a form file's size beyond that would only ask for a
// backing store that cannot be had.
QSize LargestWindow(const QWidget& window) {
    // A window not yet placed on a screen uses the primary one; with no screen at all, the X11
    // limit serves in both dimensions.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->virtualSize() : QSize(kLargestX11Window, kLargestX11Window);
    // For example, a 3840x1080 desktop gives 3840x1080, and a 40000-pixel-wide one gives 32767
    // wide.
    return desktop.boundedTo(QSize(kLargestX11Window, kLargestX11Window));
}

}  // namespace

QtFormPeer::QtFormPeer(TCustomForm& form)
    : QtWidgetPeer(form, new QtFormWindow(form)), form_(form), window_(static_cast<QtFormWindow*>(widget_.data())) {
    client_ = new QtPaintedWidget(form, window_);
    // Marked so that events and lookups on the client resolve to the form.
    Mark(client_, form);
    client_->setFocusPolicy(Qt::ClickFocus);
    // The base constructor bridged only the outer window; the client needs its own bridge, and it
    // is freed along with the client.
    new QtInputBridge(form, client_);
    // Keyboard focus lands on the client, whose bridge hands keys to the form.
    window_->setFocusPolicy(Qt::NoFocus);
}

void QtFormPeer::SetBounds(int left, int top, int width, int height) {
    const TRect f = FrameExtents();
    // The form's size includes the frame and Qt's does not: 800 wide with 1-pixel side frames
    // gives 798. The 64-bit subtraction cannot overflow before saturating. A hidden window has
    // zero extents and keeps the full size.
    const QRect outer = ToQGeometry(left, top, SaturatedInt(std::int64_t{width} - f.Left - f.Right),
                                    SaturatedInt(std::int64_t{height} - f.Top - f.Bottom));
    window_->move(outer.topLeft());
    const QSize largest = LargestWindow(*window_);
    const int w = std::min(outer.width(), largest.width()), h = std::min(outer.height(), largest.height());
    // Styles that are not sizeable get a fixed size, so the user cannot drag the frame.
    if (!(form_.BorderStyle() == bsSizeable || form_.BorderStyle() == bsSizeToolWin))
        window_->setFixedSize(w, h);
    else
        window_->resize(w, h);
    // The client is inset by borderWidth_ on every side: 798 wide with a border of 4 puts it at
    // (4,4), 790 wide.
    client_->setGeometry(ToQGeometry(borderWidth_, borderWidth_, SaturatedInt(w - 2 * std::int64_t{borderWidth_}),
                                     SaturatedInt(h - 2 * std::int64_t{borderWidth_})));
}

void QtFormPeer::SetVisible(bool visible) {
    if (visible && (window_->windowFlags() & Qt::WindowType_Mask) == Qt::Tool) {
        // A tool window stays above its owner's window and leaves the taskbar to it.
        // The link is the window system's only: Qt must not free it with the owner.
        auto* owner = dynamic_cast<QtWidgetPeer*>(form_.OwnerForm() ? form_.OwnerForm()->Peer() : nullptr);
        // Forces the native window into being, so windowHandle() is not null.
        window_->winId();
        if (owner && owner->Widget()) {
            owner->Widget()->winId();
            window_->windowHandle()->setTransientParent(owner->Widget()->windowHandle());
        }
    }
    if (visible) {
        window_->minimizing_ = true;
        // A minimized window is first restored, so that showing it makes it appear.
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->minimizing_ = false;
    }
    window_->setVisible(visible);
}

void QtFormPeer::Invalidate() {
    // Both widgets, as the window paints the border and the client paints the content.
    window_->update();
    client_->update();
}

void QtFormPeer::Repaint() {
    window_->repaint();
    client_->repaint();
}

void QtFormPeer::SetFocus() { client_->setFocus(Qt::OtherFocusReason); }
bool QtFormPeer::HasFocus() const { return client_->hasFocus(); }

void QtFormPeer::SetCaption(const std::string& caption) { window_->setWindowTitle(QString::fromStdString(caption)); }

void QtFormPeer::SetStyle(const TFormStyleFlags& style) {
    Qt::WindowFlags flags = style.toolWindow ? Qt::Tool : Qt::Window;
    if (!style.hasCaption) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint makes only the buttons asked for below appear.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
        if (style.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    }
    const bool shown = window_->isVisible();
    // Setting window flags hides a widget in Qt, so a shown window is shown again.
    window_->setWindowFlags(flags);
    if (shown) window_->show();
}

void QtFormPeer::SetClientOffset(int borderWidth) {
    borderWidth_ = borderWidth;
    // Lays the client out again with the new inset, using the form's current bounds.
    SetBounds(form_.Left(), form_.Top(), form_.Width(), form_.Height());
}

void QtFormPeer::Activate() {
    window_->raise();
    window_->activateWindow();
}

void QtFormPeer::ShowMinimized() {
    window_->minimizing_ = true;
    window_->showMinimized();
    window_->minimizing_ = false;
}

bool QtFormPeer::IsMinimized() const { return window_->isMinimized(); }

TRect QtFormPeer::FrameExtents() const {
    // Qt knows the frame only once the window is shown; before then there is none to take off.
    if (!window_->isVisible()) return {};
    const QRect frame = window_->frameGeometry(), inner = window_->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

TPoint QtFormPeer::ClientScreenOrigin() const {
    const QPoint p = client_->mapToGlobal(QPoint(0, 0));
    return {p.x(), p.y()};
}

void QtFormPeer::SetModal(bool modal) {
    const bool shown = window_->isVisible();
    if (shown) window_->hide();
    // Qt applies a new modality only when the window is shown again, hence the hide and show
    // around it.
    window_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    if (shown) window_->show();
}
