#include "platform/qt/QtTrayIconPeer.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QToolTip>
#include <QWidget>

#include "platform/qt/QtConvert.h"

QtTrayIconPeer::QtTrayIconPeer(TTrayIcon& tray) : tray_(tray), areaWatch_([this] { tray_.AreaGoneFromPeer(); }) {
    icon_ = new QSystemTrayIcon(qApp);
    icon_->setObjectName(QString::fromStdString(tray.Name()));
    QObject::connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (rawMouse_) return;
        const QPoint p = QCursor::pos();
        switch (reason) {
            case QSystemTrayIcon::Trigger: tray_.MouseFromPeer(tmaUp, mbLeft, p.x(), p.y()); break;
            case QSystemTrayIcon::Context: tray_.MouseFromPeer(tmaUp, mbRight, p.x(), p.y()); break;
            case QSystemTrayIcon::DoubleClick: tray_.MouseFromPeer(tmaDoubleClick, mbLeft, p.x(), p.y()); break;
            case QSystemTrayIcon::MiddleClick: tray_.MouseFromPeer(tmaUp, mbMiddle, p.x(), p.y()); break;
            default: break;
        }
    });
    qApp->installEventFilter(this);
}

QtTrayIconPeer::~QtTrayIconPeer() {
    if (qApp) qApp->removeEventFilter(this);
    delete icon_.data();
}

void QtTrayIconPeer::SetShown(bool shown) {
    if (!shown) {
        icon_->hide();
        return;
    }
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    icon_->setIcon(icon);
    // Qt places the icon only if the area exists when it is shown: show it again once
    // an area has come.
    const bool available = Available();
    if (icon_->isVisible() && available && !placedInArea_) icon_->hide();
    placedInArea_ = available;
    icon_->show();
    // Found among the widgets, not by the icon's geometry, which is a round trip to the X server.
    embedded_ = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0) embedded_ = true;
    areaWatch_.Arm();
}

void QtTrayIconPeer::SetToolTip(const std::string& text) {
    toolTip_ = QString::fromStdString(text);
    // Qt's own icon window (XEmbed) reads its tool tip only when the mouse rests on it: the
    // text is handed over then, or now if a tool tip shows. A notification host over D-Bus
    // (no icon window here) is told at once.
    if (embedded_ && icon_->isVisible() && !QToolTip::isVisible()) return;
    icon_->setToolTip(toolTip_);
}

void QtTrayIconPeer::ShowMessage(const std::string& title, const std::string& text) {
    icon_->showMessage(QString::fromStdString(title), QString::fromStdString(text), icon_->icon());
}

bool QtTrayIconPeer::Available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool QtTrayIconPeer::IsIconWindow(QObject* object) const {
    if (!object->isWidgetType() || !icon_ || !icon_->isVisible()) return false;
    auto* w = static_cast<QWidget*>(object);
    if (!w->isWindow() || qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") != 0) return false;
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) == icon_->geometry();
}

bool QtTrayIconPeer::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::ToolTip) {
        if (IsIconWindow(watched) && icon_->toolTip() != toolTip_) icon_->setToolTip(toolTip_);
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    if (!IsIconWindow(watched)) return false;
    rawMouse_ = true;
    auto* me = static_cast<QMouseEvent*>(event);
    TMouseButton button;
    if (!MouseButtonFromQt(me->button(), button)) return false;
    const QPoint p = me->globalPosition().toPoint();
    const TTrayMouseAction action = type == QEvent::MouseButtonPress     ? tmaDown
                                    : type == QEvent::MouseButtonRelease ? tmaUp
                                                                         : tmaDoubleClick;
    tray_.MouseFromPeer(action, button, p.x(), p.y());
    return false;
}
