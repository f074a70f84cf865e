/*
 * Each function builds the Qt peer for the given control and returns it through its interface
 * type, owned by the caller.
 */
#include "platform/qt/QtPeerFactories.h"

#include "platform/qt/QtButtonPeer.h"
#include "platform/qt/QtEditPeer.h"
#include "platform/qt/QtTrayIconPeer.h"

std::unique_ptr<IEditPeer> MakeQtEditPeer(TCustomEdit& edit) { return std::make_unique<QtEditPeer>(edit); }

std::unique_ptr<IButtonPeer> MakeQtButtonPeer(TButtonControl& button) { return std::make_unique<QtButtonPeer>(button); }

std::unique_ptr<ITrayIconPeer> MakeQtTrayIconPeer(TTrayIcon& tray) { return std::make_unique<QtTrayIconPeer>(tray); }
