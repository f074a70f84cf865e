#pragma once
// Controls to assistive technology: each painted widget, and each form's window, answers
// with its control's role, name, state, value and labels through Qt's accessibility
// interface. Native widgets keep Qt's own interface, told the control's role, name and
// labels (QtNativeAccessible).
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <optional>
#include <vector>

#include "platform/core/kernel/Control.h"

class QtControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    QtControlAccessible(QWidget* widget, TControl& control);
    ~QtControlAccessible() override;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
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

    // For the control's items (QtItemAccessible): one of them, where a rectangle of the
    // control lies on the screen, and whether the items are chosen.
    std::optional<TAccessibleItem> Item(int index) const;
    QRect ScreenRect(const TRect& r) const;
    bool Selectable() const { return Info().Selectable; }

private:
    TAccessibleInfo Info() const;
    // The client area inside a form's window: only the window's contents, nothing of its own.
    bool IsClientArea() const;
    // The item interfaces made so far, by index, registered with Qt.
    QAccessibleInterface* ItemInterface(int index) const;
    TControl& control_;
    mutable std::vector<QAccessible::Id> items_;
};

// Qt's role for ours.
QAccessible::Role QtRole(TAccessibleRole role);
// The labelled-by and label-for relations that info names, as Qt gives relations.
QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> QtLabelRelations(const TAccessibleInfo& info,
                                                                                QAccessible::Relation match);

// For QAccessible::installFactory.
QAccessibleInterface* QtAccessibleFactory(const QString& className, QObject* object);

// Tells assistive technology, when one listens, that a widget's name, state or value changed.
void QtNotifyAccessible(QWidget* widget, TAccessibleChange change);
