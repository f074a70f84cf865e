#pragma once
// Desktop notifications through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus), with buttons ("actions") the user can
// click. One notification at a time: showing another replaces it. The session bus is opened
// when first needed and kept, since the service tells its clicks to the connection that
// showed the notification.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBusConnection;
class TBusSignal;

struct TNotificationAction {
    std::string key;    // what OnAction receives; "default" is a click on the notification itself
    std::string label;  // the button's text
};

class TDesktopNotifier {
public:
    explicit TDesktopNotifier(std::string appName);
    ~TDesktopNotifier();  // closes the notification it shows
    TDesktopNotifier(const TDesktopNotifier&) = delete;
    TDesktopNotifier& operator=(const TDesktopNotifier&) = delete;

    // Sends a notification with the application's window icon, without waiting. Returns
    // false at once when there is no session bus; OnFailed is called when the service then
    // does not answer or refuses it. Where the service shows no buttons, the body ends with
    // noActionsHint instead.
    bool Show(const std::string& summary, const std::string& body, const std::vector<TNotificationAction>& actions,
              const std::string& noActionsHint);
    // Takes the notification off the screen, if one is there.
    void Close();

    std::function<void(const std::string& key)> OnAction;
    std::function<void()> OnFailed;

private:
    bool Connect();
    void Notify(unsigned serial, const std::string& summary, const std::string& text,
                const std::vector<TNotificationAction>& actions);

    std::string appName_;
    std::shared_ptr<TBusConnection> bus_;
    std::unique_ptr<TBusSignal> invoked_, closed_;
    unsigned id_ = 0;      // the notification shown, 0 when none
    unsigned serial_ = 0;  // counts Show calls, so a late reply to an earlier one is ignored
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
