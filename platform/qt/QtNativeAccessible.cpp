#include "platform/qt/QtNativeAccessible.h"

#include "platform/qt/QtAccessible.h"

QtNativeAccessible::~QtNativeAccessible() {
    if (const QAccessible::Id id = QAccessible::uniqueId(native_)) QAccessible::deleteAccessibleInterface(id);
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> QtNativeAccessible::relations(
    QAccessible::Relation match) const {
    auto result = native_->relations(match);
    result += QtLabelRelations(control_.Accessible(), match);
    return result;
}

QString QtNativeAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const std::string name = control_.Accessible().Name;
        if (!name.empty()) return QString::fromStdString(name);
    }
    return native_->text(t);
}

QAccessible::Role QtNativeAccessible::role() const {
    const TAccessibleInfo info = control_.Accessible();
    return info.Role ? QtRole(*info.Role) : native_->role();
}

QAccessibleInterface* QtNativeAccessible::Wrap(QObject* object, TControl& control) {
    // Qt's own interface comes from asking Qt for the widget's interface while this factory
    // stays out of it; Qt caches it, and the wrapper then stands in the cache for the widget.
    static QObject* asking = nullptr;
    if (asking == object) return nullptr;
    asking = object;
    QAccessibleInterface* native = QAccessible::queryAccessibleInterface(object);
    asking = nullptr;
    return native ? new QtNativeAccessible(native, control) : nullptr;
}
