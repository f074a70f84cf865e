/*
 * Answers Qt's accessibility queries for one item by fetching it afresh through
 * parent_->Item(index_) on every call. An empty result means the index no longer names an item:
 * text is then empty, the rect is empty, the state is invalid, the role falls back to list item
 * and no value is offered. The value interface is given only to items that carry a Value. Setting
 * text or value does nothing, matching the read-only state.
 */
#include "platform/qt/QtItemAccessible.h"

#include "platform/qt/QtAccessible.h"

std::optional<TAccessibleItem> QtItemAccessible::Item() const { return parent_->Item(index_); }

// Valid only while both the parent is valid and the index still yields an item.
bool QtItemAccessible::isValid() const { return parent_->isValid() && Item(); }

QWindow* QtItemAccessible::window() const { return parent_->window(); }

QAccessibleInterface* QtItemAccessible::parent() const { return parent_; }

QString QtItemAccessible::text(QAccessible::Text t) const {
    const std::optional<TAccessibleItem> item = Item();
    if (!item) return {};
    if (t == QAccessible::Name) return QString::fromStdString(item->Name);
    // A ranged item's value text is its current number, for example "42".
    if (t == QAccessible::Value && item->Value) return QString::number(item->Value->Current);
    return {};
}

QRect QtItemAccessible::rect() const {
    const std::optional<TAccessibleItem> item = Item();
    // The item's bounds are in the control's coordinates; the parent turns them into screen ones.
    return item ? parent_->ScreenRect(item->Bounds) : QRect();
}

QAccessible::Role QtItemAccessible::role() const {
    const std::optional<TAccessibleItem> item = Item();
    return QtRole(item ? item->Role : arListItem);
}

QAccessible::State QtItemAccessible::state() const {
    QAccessible::State s;
    const std::optional<TAccessibleItem> item = Item();
    if (!item) {
        s.invalid = true;
        return s;
    }
    const QAccessible::State container = parent_->state();
    s.disabled = container.disabled;
    // Empty bounds count as hidden and offscreen: a row 0 pixels high is reported as not visible.
    s.invisible = container.invisible || item->Bounds.Width() <= 0 || item->Bounds.Height() <= 0;
    s.offscreen = s.invisible;
    s.selectable = parent_->Selectable();
    s.selected = item->Selected;
    s.readOnly = true;
    return s;
}

void* QtItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        const std::optional<TAccessibleItem> item = Item();
        // Qt casts to the value interface only for an item that has a Value; other items answer
        // null.
        return item && item->Value ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    }
    return nullptr;
}

QVariant QtItemAccessible::currentValue() const {
    const std::optional<TAccessibleItem> item = Item();
    return item && item->Value ? QVariant(item->Value->Current) : QVariant();
}

QVariant QtItemAccessible::maximumValue() const {
    const std::optional<TAccessibleItem> item = Item();
    return item && item->Value ? QVariant(item->Value->Max) : QVariant();
}

QVariant QtItemAccessible::minimumValue() const {
    const std::optional<TAccessibleItem> item = Item();
    return item && item->Value ? QVariant(item->Value->Min) : QVariant();
}
