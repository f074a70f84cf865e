#pragma once
// The notification-area icon on QSystemTrayIcon. Mouse buttons are read from the icon's
// own window where Qt embeds one (to tell presses from releases); elsewhere Qt's
// activation signal stands in for a release.
#include <QObject>
#include <QPointer>

#include "platform/core/stdctrls/TrayIcon.h"
#include "platform/core/widgetset/TrayIconPeer.h"
#include "platform/qt/QtTrayAreaWatch.h"

#include <QSystemTrayIcon>

class QtTrayIconPeer : public QObject, public ITrayIconPeer {
public:
    explicit QtTrayIconPeer(TTrayIcon& tray);
    ~QtTrayIconPeer() override;

    void SetShown(bool shown) override;
    void SetToolTip(const std::string& text) override;
    bool Available() const override;
    void ShowMessage(const std::string& title, const std::string& text) override;

    QSystemTrayIcon* Icon() const { return icon_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsIconWindow(QObject* object) const;

    TTrayIcon& tray_;
    QPointer<QSystemTrayIcon> icon_;
    bool placedInArea_ = false;  // the area existed when the icon was last shown
    bool rawMouse_ = false;      // the icon's window reports the mouse itself
    QtTrayAreaWatch areaWatch_;
    QString toolTip_;        // the text to show, handed to the icon when it can be seen
    bool embedded_ = false;  // Qt shows the icon in a window of its own (XEmbed)
};
