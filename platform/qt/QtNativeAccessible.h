#pragma once
// A native widget's own Qt interface (a radio button's, an edit's) with what only its
// control knows: the role when the control says otherwise (a radio button whose group,
// not Qt, keeps it exclusive), the name when the widget has none (an edit named by its
// labels), and the labels. Everything else is the native interface's.
#include <QAccessibleInterface>

#include "platform/core/kernel/Control.h"

class QtNativeAccessible : public QAccessibleInterface {
public:
    // Takes the native interface, held in Qt's cache, and removes it from there when it goes.
    QtNativeAccessible(QAccessibleInterface* native, TControl& control) : native_(native), control_(control) {}
    ~QtNativeAccessible() override;

    bool isValid() const override { return native_->isValid(); }
    QObject* object() const override { return native_->object(); }
    QWindow* window() const override { return native_->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override { return native_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return native_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return native_->parent(); }
    QAccessibleInterface* child(int index) const override { return native_->child(index); }
    int childCount() const override { return native_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return native_->indexOfChild(child); }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override { native_->setText(t, text); }
    QRect rect() const override { return native_->rect(); }
    QAccessible::Role role() const override;
    QAccessible::State state() const override { return native_->state(); }
    QColor foregroundColor() const override { return native_->foregroundColor(); }
    QColor backgroundColor() const override { return native_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return native_->interface_cast(type); }

    // The factory's part: wraps Qt's own interface for a native widget of control.
    static QAccessibleInterface* Wrap(QObject* object, TControl& control);

private:
    QAccessibleInterface* native_;
    TControl& control_;
};
