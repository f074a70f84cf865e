/*
 * Fills a peer registry with the Qt peer class for each control class it covers, one Register call
 * per pair.
 */
#include "platform/qt/QtPeerRegistration.h"

#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/ButtonControl.h"
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/stdctrls/ScrollBox.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/core/stdctrls/TrayIcon.h"
#include "platform/core/widgetset/PeerRegistry.h"
#include "platform/qt/QtButtonPeer.h"
#include "platform/qt/QtEditPeer.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPeer.h"
#include "platform/qt/QtScrollBoxPeer.h"
#include "platform/qt/QtTimerPeer.h"
#include "platform/qt/QtTrayIconPeer.h"

void RegisterQtPeers(TPeerRegistry& registry) {
    // TControl's entry is the fallback: any control class with no registered class nearer to it
    // gets the painted peer.
    registry.Register<TControl, QtPaintedPeer>();
    registry.Register<TCustomForm, QtFormPeer>();
    registry.Register<TCustomEdit, QtEditPeer>();
    registry.Register<TButtonControl, QtButtonPeer>();
    registry.Register<TScrollBox, QtScrollBoxPeer>();
    registry.Register<TTimer, QtTimerPeer>();
    registry.Register<TTrayIcon, QtTrayIconPeer>();
}
