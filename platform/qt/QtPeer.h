#pragma once
// The native peer of a control: one QWidget kept in step with the control, and the
// bridge that turns the widget's input into the control's messages.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/core/kernel/Control.h"

// Filters a peer widget's events into the control. Every call into the control runs
// inside the application's exception guard.
class QtInputBridge : public QObject {
public:
    // offset: where the widget lies in the control (a viewport inside its border).
    QtInputBridge(TControl& control, QWidget* widget, QPoint offset = {});
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SetOffset(QPoint offset) { offset_ = offset; }

private:
    bool Mouse(QEvent* event);
    bool Key(QEvent* event);
    bool Wheel(QEvent* event);
    TControl& control_;
    QPoint offset_;
    bool resending_ = false;
};

class QtWidgetPeer : public virtual IControlPeer {
public:
    // Takes the widget, made a child of the parent control's container.
    QtWidgetPeer(TControl& control, QWidget* widget);
    ~QtWidgetPeer() override;

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void Invalidate() override;
    void Repaint() override;
    void SetFocus() override;
    bool HasFocus() const override;
    void SetCursor(TCursor cursor) override;
    void SetHint(const std::string& hint) override;
    void FontChanged() override;
    void BringToFront() override;
    void AccessibleChanged(TAccessibleChange change) override;

    QWidget* Widget() const { return widget_; }
    // Where the children's widgets go.
    virtual QWidget* Container() const { return widget_; }
    TControl& Control() const { return control_; }

    // The control a widget belongs to (or the nearest one above it), or null.
    static TControl* ControlOf(QWidget* widget);
    // Marks a widget as the control's (its own, or a part of it), and the other way round.
    static void Mark(QWidget* widget, TControl& control);
    static TControl* OwnControlOf(QWidget* widget);
    static QWidget* ContainerOf(TControl* control);

protected:
    TControl& control_;
    QPointer<QWidget> widget_;
};

// A widget the control paints itself.
class QtPaintedWidget : public QWidget {
public:
    QtPaintedWidget(TControl& control, QWidget* parent);
    TControl& Control() const { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Keys stop here, as mouse input does: the parent has had its say through the bridge.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    TControl& control_;
};

// The peer of a control without a native counterpart: it paints through its canvas.
class QtPaintedPeer : public QtWidgetPeer {
public:
    explicit QtPaintedPeer(TControl& control);
};
