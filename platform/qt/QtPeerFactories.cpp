// Placeholder until the standard controls' peers land: asking for one fails loudly.
#include "platform/qt/QtPeerFactories.h"

#include "platform/core/ButtonPeer.h"
#include "platform/core/EditPeer.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TrayIconPeer.h"

std::unique_ptr<IEditPeer> MakeQtEditPeer(TCustomEdit&) { throw EInvalidOperation("edit peer not built yet"); }
std::unique_ptr<IButtonPeer> MakeQtButtonPeer(TButtonControl&) { throw EInvalidOperation("button peer not built yet"); }
std::unique_ptr<ITrayIconPeer> MakeQtTrayIconPeer(TTrayIcon&) { throw EInvalidOperation("tray peer not built yet"); }
