#pragma once
// Native peers of the standard controls, each made in its own unit.
#include <memory>

class IEditPeer;
class IButtonPeer;
class ITrayIconPeer;
class TCustomEdit;
class TButtonControl;
class TTrayIcon;

std::unique_ptr<IEditPeer> MakeQtEditPeer(TCustomEdit& edit);
std::unique_ptr<IButtonPeer> MakeQtButtonPeer(TButtonControl& button);
std::unique_ptr<ITrayIconPeer> MakeQtTrayIconPeer(TTrayIcon& tray);
