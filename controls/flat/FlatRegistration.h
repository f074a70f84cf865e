#pragma once
// The flat family's classes on the palette page "Zuvex": the flat panel, the speed button,
// the flat button, the link label and the caption bar, each by its unit's Register().
void RegisterFlatControls();
