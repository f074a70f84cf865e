#pragma once
// Painted controls to assistive technology: each painted widget answers with its control's
// role, name, state and value through Qt's accessibility interface. Native widgets keep
// Qt's own.
#include <QAccessibleInterface>
#include <QAccessibleWidget>

#include "platform/core/kernel/Control.h"

class QtControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    QtControlAccessible(QWidget* widget, TControl& control);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    TAccessibleInfo Info() const { return control_.AccessibleInfo(); }
    TControl& control_;
};

// For QAccessible::installFactory.
QAccessibleInterface* QtAccessibleFactory(const QString& className, QObject* object);

// Tells assistive technology, when one listens, that a widget's name, state or value changed.
void QtNotifyAccessible(QWidget* widget, TAccessibleChange change);
