/*
 * Watches the X11 tray selection's owner window for destruction. The constructor resolves the
 * selection atom and installs a native event filter. Arm looks up the current owner and selects
 * structure events on it. The filter calls the callback once that window is destroyed.
 */
#include "platform/qt/QtTrayAreaWatch.h"

#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <xcb/xcb.h>

namespace {
// The screen part of DISPLAY (":1.2" is screen 2): the area is per screen.
int DefaultScreen() {
    const char* display = std::getenv("DISPLAY");
    if (!display) return 0;
    const std::string d(display);
    const auto colon = d.rfind(':');
    // DISPLAY ":1.2" has its colon at 0 and its dot at 2, giving screen 2; ":1" has no dot and
    // gives 0.
    const auto dot = d.find('.', colon == std::string::npos ? 0 : colon);
    return dot == std::string::npos ? 0 : std::atoi(d.c_str() + dot + 1);
}
}  // namespace

QtTrayAreaWatch::QtTrayAreaWatch(std::function<void()> gone) : gone_(std::move(gone)) {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    connection_ = x11->connection();
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen());
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, name.size(), name.c_str()), nullptr);
    if (atom) selection_ = atom->atom;
    std::free(atom);
    qApp->installNativeEventFilter(this);
}

QtTrayAreaWatch::~QtTrayAreaWatch() {
    if (connection_ && qApp) qApp->removeNativeEventFilter(this);
}

void QtTrayAreaWatch::Arm() {
    if (!connection_ || !selection_) return;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, selection_), nullptr);
    // A failed request counts as no owner, so nothing is watched.
    owner_ = reply ? reply->owner : 0;
    std::free(reply);
    if (!owner_) return;
    // The same mask Qt's own tray tracking selects on that window, so nothing of Qt's is lost.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, owner_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

bool QtTrayAreaWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!owner_ || eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The high bit marks events sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    if (reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window != owner_) return false;
    // Clearing the owner first makes the callback fire at most once per Arm.
    owner_ = 0;
    gone_();
    // The event is never consumed, so Qt still sees it.
    return false;
}
