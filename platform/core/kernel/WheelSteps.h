#pragma once
// Turns mouse-wheel turns into whole scrolling steps. A turn comes in eighths of a degree,
// 120 a notch, and a notch moves so many lines (three, or the desktop's setting); what a
// high-resolution wheel or a touchpad gives below one line is kept for the next turn, and
// dropped when the wheel turns the other way.
class TWheelSteps {
public:
    static constexpr int kNotch = 120;

    // Lines to scroll for a turn of delta (positive: away from the user, towards the top).
    int Take(int delta, int linesPerNotch);

private:
    long long rest_ = 0;  // in 120ths of a line
};
