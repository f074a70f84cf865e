#pragma once
// Positions and sizes are ints, and a form file may give any int. Sums and differences of
// them are taken in 64 bits and brought back to the int range, so a huge value saturates
// at the edge instead of wrapping round to the other side.
#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int SaturatedInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
