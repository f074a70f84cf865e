#pragma once
// Border styles of windows and of the controls that have a border of their own.
#include "platform/core/classes/ClassInfo.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// Controls use the first two.
using TBorderStyle = TFormBorderStyle;
const TIdentMap& BorderStyleIdents();
