#pragma once
// The edit family's classes on the palette page "Zuvex": the flat edit, the flat masked
// edit and the hot-key box, each by its unit's Register().
void RegisterEditControls();
