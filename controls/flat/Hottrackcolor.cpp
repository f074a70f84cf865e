/*
 * Example: RGB (100, 200, 200) with Step 3. Both 200s tie as strongest and each becomes 230, while
 * the 100 stays as it is.
 */
#include "controls/flat/Hottrackcolor.h"

#include <algorithm>

TColor CalcHotTrackColor(TColor Color, int Step) {
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(Color));
    int channels[3] = {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
    const int strongest = std::max({channels[0], channels[1], channels[2]});
    for (int& c : channels)
        if (c == strongest) c = std::min(c + Step * 10, 255);
    return static_cast<TColor>(channels[0] | channels[1] << 8 | channels[2] << 16 | 0x02000000);
}
