#include "platform/qt/QtAccessible.h"

#include "platform/core/kernel/Application.h"
#include "platform/qt/QtPeer.h"

namespace {
QAccessible::Role QtRole(TAccessibleRole role) {
    switch (role) {
        case arClient: return QAccessible::Client;
        case arStaticText: return QAccessible::StaticText;
        case arPushButton: return QAccessible::Button;
        case arLink: return QAccessible::Link;
        case arProgressBar: return QAccessible::ProgressBar;
        case arGraphic: return QAccessible::Graphic;
        case arGrouping: return QAccessible::Grouping;
        default: return QAccessible::Pane;
    }
}
}  // namespace

QtControlAccessible::QtControlAccessible(QWidget* widget, TControl& control)
    : QAccessibleWidget(widget), control_(control) {}

QAccessible::Role QtControlAccessible::role() const { return QtRole(Info().Role); }

QString QtControlAccessible::text(QAccessible::Text t) const {
    const TAccessibleInfo info = Info();
    switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(info.Name);
        case QAccessible::Accelerator:
            return QString::fromStdString(info.Accelerator);
        case QAccessible::Value:
            if (info.Value) return QString::number(info.Value->Current);
            return {};
        default:
            return QAccessibleWidget::text(t);  // the description is the tool tip, the hint
    }
}

QAccessible::State QtControlAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    const TAccessibleInfo info = Info();
    s.disabled = s.disabled || info.Disabled;
    s.pressed = info.Pressed;
    s.checkable = info.Checkable;
    s.checked = info.Checked;
    if (info.Role == arLink) s.linked = true;
    if (info.Role == arStaticText || info.Role == arProgressBar) s.readOnly = true;
    return s;
}

int QtControlAccessible::childCount() const {
    return Info().ChildrenPresentational ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface* QtControlAccessible::child(int index) const {
    return Info().ChildrenPresentational ? nullptr : QAccessibleWidget::child(index);
}

int QtControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return Info().ChildrenPresentational ? -1 : QAccessibleWidget::indexOfChild(child);
}

void* QtControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return Info().Value ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    return QAccessibleWidget::interface_cast(type);
}

QStringList QtControlAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (Info().Pressable && !Info().Disabled) names.prepend(pressAction());
    return names;
}

void QtControlAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (!Info().Pressable || Info().Disabled || !widget()->isEnabled()) return;
    TControl* control = &control_;
    if (Application)
        Application->Guard([control] { control->AccessiblePress(); });
    else
        control->AccessiblePress();
}

QStringList QtControlAccessible::keyBindingsForAction(const QString& actionName) const {
    const std::string accelerator = Info().Accelerator;
    if (actionName == pressAction() && !accelerator.empty()) return {QString::fromStdString(accelerator)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QVariant QtControlAccessible::currentValue() const {
    const TAccessibleInfo info = Info();
    return info.Value ? QVariant(info.Value->Current) : QVariant();
}

QVariant QtControlAccessible::maximumValue() const {
    const TAccessibleInfo info = Info();
    return info.Value ? QVariant(info.Value->Max) : QVariant();
}

QVariant QtControlAccessible::minimumValue() const {
    const TAccessibleInfo info = Info();
    return info.Value ? QVariant(info.Value->Min) : QVariant();
}

QAccessibleInterface* QtAccessibleFactory(const QString&, QObject* object) {
    auto* painted = dynamic_cast<QtPaintedWidget*>(object);
    return painted ? new QtControlAccessible(painted, painted->Control()) : nullptr;
}

void QtNotifyAccessible(QWidget* widget, TAccessibleChange change) {
    if (!widget || !QAccessible::isActive()) return;
    switch (change) {
        case acName: {
            QAccessibleEvent event(widget, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case acState: {
            QAccessible::State changed;
            changed.pressed = true;
            changed.checked = true;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(widget, changed);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case acValue: {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            QAccessibleValueInterface* value = iface ? iface->valueInterface() : nullptr;
            if (!value) return;
            QAccessibleValueChangeEvent event(widget, value->currentValue());
            QAccessible::updateAccessibility(&event);
            break;
        }
    }
}
