#pragma once
// A part of a painted control that is an object of its own to assistive technology (a
// list's row, a calendar's day, a scroll box's bar): it reads its control's item of its
// index each time it is asked, so it follows the control without being told.
#include <QAccessibleInterface>
#include <optional>

#include "platform/core/kernel/Accessible.h"

class QtControlAccessible;

class QtItemAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    // The parent owns the item and removes it before it goes.
    QtItemAccessible(QtControlAccessible* parent, int index) : parent_(parent), index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    std::optional<TAccessibleItem> Item() const;
    QtControlAccessible* parent_;
    int index_;
};
