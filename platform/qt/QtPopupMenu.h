#pragma once
#include "platform/core/kernel/PopupMenu.h"

// Shows the menu at a screen point and runs the chosen item once it has closed.
void QtPopupMenu(TPopupMenu& menu, int x, int y);
