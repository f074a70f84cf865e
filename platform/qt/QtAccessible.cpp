/*
 * Bridges each control's TAccessibleInfo to Qt's accessibility. The factory gives painted widgets
 * and form windows a QtControlAccessible and wraps other controls' native widgets with
 * QtNativeAccessible. It declines widgets that lie inside their own control's widget.
 * QtControlAccessible asks the control for Info() on every query, so answers follow its current
 * state. Its children are the Qt child widgets followed by the control's items, which become
 * QtItemAccessible interfaces made on first request and registered with Qt. QtNotifyAccessible
 * turns the control's change notices into Qt events.
 */
#include "platform/qt/QtAccessible.h"

#include "platform/core/kernel/Application.h"
#include "platform/qt/QtItemAccessible.h"
#include "platform/qt/QtNativeAccessible.h"
#include "platform/qt/QtPeer.h"

QAccessible::Role QtRole(TAccessibleRole role) {
    switch (role) {
        case arClient: return QAccessible::Client;
        case arWindow: return QAccessible::Window;
        case arDialog: return QAccessible::Dialog;
        case arPopup: return QAccessible::Window;  // Qt has no role of its own for a pop-up window
        case arStaticText: return QAccessible::StaticText;
        case arPushButton: return QAccessible::Button;
        case arRadioButton: return QAccessible::RadioButton;
        case arCheckBox: return QAccessible::CheckBox;
        case arLink: return QAccessible::Link;
        case arProgressBar: return QAccessible::ProgressBar;
        case arGraphic: return QAccessible::Graphic;
        case arGrouping: return QAccessible::Grouping;
        case arList: return QAccessible::List;
        case arListItem: return QAccessible::ListItem;
        case arTable: return QAccessible::Table;
        case arCell: return QAccessible::Cell;
        case arScrollBar: return QAccessible::ScrollBar;
        case arPane: break;
    }
    // arPane, and any value outside the listed cases, ends here as Pane.
    return QAccessible::Pane;
}

namespace {
// Null when the control's peer is not a QtWidgetPeer or has no widget yet, so unrealised labels
// are skipped rather than reported.
QAccessibleInterface* InterfaceOf(const TControl* control) {
    auto* peer = dynamic_cast<QtWidgetPeer*>(control->Peer());
    return peer && peer->Widget() ? QAccessible::queryAccessibleInterface(peer->Widget()) : nullptr;
}
}  // namespace

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> QtLabelRelations(const TAccessibleInfo& info,
                                                                                QAccessible::Relation match) {
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> result;
    // Each relation kind is added only when its bit is set in match, so a query for Label alone
    // never returns the Labelled entry.
    if (match & QAccessible::Label)
        for (const TControl* label : info.LabelledBy)
            if (QAccessibleInterface* i = InterfaceOf(label)) result.append({i, QAccessible::Label});
    if ((match & QAccessible::Labelled) && info.LabelFor)
        if (QAccessibleInterface* i = InterfaceOf(info.LabelFor)) result.append({i, QAccessible::Labelled});
    return result;
}

QtControlAccessible::QtControlAccessible(QWidget* widget, TControl& control)
    : QAccessibleWidget(widget), control_(control) {}

QtControlAccessible::~QtControlAccessible() {
    // The item interfaces are registered with Qt by id, so they are deleted through Qt, not with
    // delete.
    for (const QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
}

std::optional<TAccessibleItem> QtControlAccessible::Item(int index) const {
    if (!isValid()) return std::nullopt;
    // Info is rebuilt on each call, so the index is checked against the items the control reports
    // now; -1 or an index equal to the count gives nullopt.
    TAccessibleInfo info = Info();
    if (index < 0 || index >= static_cast<int>(info.Items.size())) return std::nullopt;
    return std::move(info.Items[static_cast<size_t>(index)]);
}

QRect QtControlAccessible::ScreenRect(const TRect& r) const {
    // An empty or inverted rectangle gives an empty QRect rather than a point mapped to the
    // screen.
    if (r.Width() <= 0 || r.Height() <= 0) return {};
    return {widget()->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height())};
}

QAccessibleInterface* QtControlAccessible::ItemInterface(int index) const {
    // Fills the gap up to index: asking for index 3 when none exist yet makes items 0 to 3. Ids
    // are kept even if the control later reports fewer items.
    while (static_cast<int>(items_.size()) <= index)
        items_.push_back(QAccessible::registerAccessibleInterface(
            new QtItemAccessible(const_cast<QtControlAccessible*>(this), static_cast<int>(items_.size()))));
    return QAccessible::accessibleInterface(items_[static_cast<size_t>(index)]);
}

bool QtControlAccessible::IsClientArea() const {
    // True when this interface's widget is not the control's own peer widget, which is the client
    // area inside a form's window.
    auto* peer = dynamic_cast<QtWidgetPeer*>(control_.Peer());
    return peer && peer->Widget() != widget();
}

TAccessibleInfo QtControlAccessible::Info() const {
    if (IsClientArea()) {
        TAccessibleInfo client;
        client.Role = arClient;
        return client;
    }
    return control_.Accessible();
}

// A control that names no role is reported as a pane.
QAccessible::Role QtControlAccessible::role() const { return QtRole(Info().Role.value_or(arPane)); }

QString QtControlAccessible::text(QAccessible::Text t) const {
    const TAccessibleInfo info = Info();
    switch (t) {
        case QAccessible::Name: return QString::fromStdString(info.Name);
        case QAccessible::Accelerator: return QString::fromStdString(info.Accelerator);
        case QAccessible::Value:
            // ValueText takes precedence; otherwise a numeric value is shown as its current
            // number, and with neither the value is empty.
            if (!info.ValueText.empty()) return QString::fromStdString(info.ValueText);
            if (info.Value) return QString::number(info.Value->Current);
            return {};
        default: return QAccessibleWidget::text(t);  // the description is the tool tip, the hint
    }
}

QAccessible::State QtControlAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    const TAccessibleInfo info = Info();
    // Disabled adds to the widget's own state, while pressed, checkable, checked and selected are
    // taken from the control alone.
    s.disabled = s.disabled || info.Disabled;
    s.pressed = info.Pressed;
    s.checkable = info.Checkable;
    s.checked = info.Checked;
    s.selected = info.Selected;
    if (info.Role == arLink) s.linked = true;
    if (info.Role == arDialog) s.modal = true;
    if (info.Role == arStaticText || info.ReadOnly) s.readOnly = true;
    return s;
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> QtControlAccessible::relations(
    QAccessible::Relation match) const {
    return QAccessibleWidget::relations(match) + QtLabelRelations(Info(), match);
}

// The child widgets, then the control's items.
int QtControlAccessible::childCount() const {
    const TAccessibleInfo info = Info();
    // Presentational children hide both the child widgets and the items.
    if (info.ChildrenPresentational) return 0;
    return QAccessibleWidget::childCount() + static_cast<int>(info.Items.size());
}

QAccessibleInterface* QtControlAccessible::child(int index) const {
    const TAccessibleInfo info = Info();
    if (info.ChildrenPresentational || index < 0) return nullptr;
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    // With 2 child widgets and 3 items, index 4 is item 2 and index 5 gives nullptr.
    return index - widgets < static_cast<int>(info.Items.size()) ? ItemInterface(index - widgets) : nullptr;
}

int QtControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (Info().ChildrenPresentational || !child) return -1;
    // An item interface made earlier can outlive its item; when the control no longer reports that
    // index, -1 is returned instead of a stale position.
    for (size_t i = 0; i < items_.size(); ++i)
        if (QAccessible::accessibleInterface(items_[i]) == child)
            return Item(static_cast<int>(i)) ? QAccessibleWidget::childCount() + static_cast<int>(i) : -1;
    return QAccessibleWidget::indexOfChild(child);
}

void* QtControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return Info().Value ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    return QAccessibleWidget::interface_cast(type);
}

QStringList QtControlAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // Press is listed first, and only for pressable, enabled controls.
    if (Info().Pressable && !Info().Disabled) names.prepend(pressAction());
    return names;
}

void QtControlAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Checked again here, and against the widget's own enabled state, since a caller may invoke
    // the action without reading actionNames.
    if (!Info().Pressable || Info().Disabled || !widget()->isEnabled()) return;
    TControl* control = &control_;
    // Runs through Application's Guard when an Application exists, otherwise directly.
    if (Application)
        Application->Guard([control] { control->AccessiblePress(); });
    else
        control->AccessiblePress();
}

QStringList QtControlAccessible::keyBindingsForAction(const QString& actionName) const {
    const std::string accelerator = Info().Accelerator;
    // The control's accelerator is given only for the press action; other actions keep Qt's
    // bindings.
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
    if (auto* painted = dynamic_cast<QtPaintedWidget*>(object))
        return new QtControlAccessible(painted, painted->Control());
    // A control's own native widget (asked for as soon as the peer makes it, before the
    // control holds the peer): a form's window is the form's; any other keeps Qt's
    // interface, told what the control knows. A widget inside its control's own (a scroll
    // box's viewport) is only a part of it.
    auto* widget = qobject_cast<QWidget*>(object);
    TControl* control = widget ? QtWidgetPeer::OwnControlOf(widget) : nullptr;
    // Returning nullptr leaves the object to other factories or to Qt's default interface.
    if (!control || (widget->parentWidget() && QtWidgetPeer::OwnControlOf(widget->parentWidget()) == control))
        return nullptr;
    if (widget->isWindow()) return new QtControlAccessible(widget, *control);
    return QtNativeAccessible::Wrap(object, *control);
}

void QtNotifyAccessible(QWidget* widget, TAccessibleChange change) {
    // Nothing is built or sent when no assistive technology is listening.
    if (!widget || !QAccessible::isActive()) return;
    switch (change) {
        case acName: {
            QAccessibleEvent event(widget, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case acState: {
            // acState does not say which flag changed, so pressed, checked and disabled are all
            // marked as changed.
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
            // A value event needs the current value, so widgets whose interface has no value part
            // send nothing.
            if (!value) return;
            QAccessibleValueChangeEvent event(widget, value->currentValue());
            QAccessible::updateAccessibility(&event);
            break;
        }
    }
}
