#pragma once
// The drop-down family's classes on the palette page "Zuvex": the flat drop-down edit, the
// drop-down panel, the combo box, the combo calendar and the date picker, each by its
// unit's Register().
void RegisterDropDownControls();
