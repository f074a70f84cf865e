// Wheel turns into lines: a notch is three lines (or the desktop's setting), small turns of a
// high-resolution wheel add up, and a turn the other way drops what was left over.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/kernel/WheelSteps.h"

namespace {

TEST(WheelSteps, TurnsBecomeWholeLinesAndTheRestWaitsForTheNextTurn) {
    struct Case {
        const char* what;
        int linesPerNotch;
        std::vector<int> turns, lines;
    } cases[] = {
        {"one notch", 3, {120}, {3}},
        {"one notch towards the user", 3, {-120}, {-3}},
        {"three notches at once", 3, {360}, {9}},
        {"the desktop's setting", 5, {120, 120}, {5, 5}},
        {"a touchpad's small steps add up", 3, {15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 1, 0, 0, 1, 0, 1}},
        {"a turn back drops the rest", 3, {30, -30, -30}, {0, 0, -1}},
        {"half a notch, one line a notch", 1, {60, 60, 60}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        TWheelSteps steps;
        std::vector<int> lines;
        for (int turn : c.turns) lines.push_back(steps.Take(turn, c.linesPerNotch));
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

}  // namespace
