/*
 * Take drops a leftover of the opposite sign, adds delta times lines per notch, and returns whole
 * lines, keeping the remainder.
 */
#include "platform/core/kernel/WheelSteps.h"

int TWheelSteps::Take(int delta, int linesPerNotch) {
    if ((delta > 0 && rest_ < 0) || (delta < 0 && rest_ > 0)) rest_ = 0;
    rest_ += static_cast<long long>(delta) * linesPerNotch;
    // Example with 3 lines a notch: delta 40 makes rest 120, one line, rest 0; delta 30 makes rest
    // 90, no line yet.
    const long long lines = rest_ / kNotch;
    rest_ -= lines * kNotch;
    return static_cast<int>(lines);
}
