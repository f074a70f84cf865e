#pragma once
// Tells when the desktop's notification area goes away. On X11 the area is the owner of
// the _NET_SYSTEM_TRAY_S<screen> selection; its window is destroyed when the area's
// program ends. Elsewhere nothing is watched.
#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

struct xcb_connection_t;

class QtTrayAreaWatch : public QAbstractNativeEventFilter {
public:
    explicit QtTrayAreaWatch(std::function<void()> gone);
    ~QtTrayAreaWatch() override;
    QtTrayAreaWatch(const QtTrayAreaWatch&) = delete;
    QtTrayAreaWatch& operator=(const QtTrayAreaWatch&) = delete;

    // Watches the area that is there now, if any (call once an icon has been placed).
    void Arm();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> gone_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t selection_ = 0;  // the selection's atom
    std::uint32_t owner_ = 0;      // the area's window being watched, 0 when none
};
