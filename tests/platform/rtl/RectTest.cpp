#include <gtest/gtest.h>

#include <climits>

#include "platform/core/rtl/Types.h"

// A rectangle read from a form file may span the whole int range: its sizes and its
// grown or shrunk copies stop at the range's edges instead of wrapping to the other side.
TEST(Rect, SizesAndInflationSaturateAtTheEdgesOfTheIntRange) {
    struct Case {
        const char* what;
        TRect rect;
        int width, height;
    };
    const Case sizes[] = {
        {"ordinary", {10, 20, 110, 70}, 100, 50},
        {"inverted", {110, 70, 10, 20}, -100, -50},
        {"whole range", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX, INT_MAX},
        {"whole range inverted", {INT_MAX, INT_MAX, INT_MIN, INT_MIN}, INT_MIN, INT_MIN},
    };
    for (const Case& c : sizes) {
        EXPECT_EQ(c.rect.Width(), c.width) << c.what;
        EXPECT_EQ(c.rect.Height(), c.height) << c.what;
    }

    struct Grown {
        const char* what;
        TRect result, expected;
    };
    const TRect r{0, 0, 10, 10};
    const Grown grown[] = {
        {"inflated by 2", r.Inflated(2), {-2, -2, 12, 12}},
        {"deflated by 2", r.Deflated(2), {2, 2, 8, 8}},
        {"inflated by the largest int", r.Inflated(INT_MAX), {-INT_MAX, -INT_MAX, INT_MAX, INT_MAX}},
        {"inflated by the smallest int", r.Inflated(INT_MIN), {INT_MAX, INT_MAX, 10 + INT_MIN, 10 + INT_MIN}},
        {"deflated by the smallest int", r.Deflated(INT_MIN), {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {"deflated by the largest int", r.Deflated(INT_MAX), {INT_MAX, INT_MAX, 10 - INT_MAX, 10 - INT_MAX}},
    };
    for (const Grown& g : grown) EXPECT_EQ(g.result, g.expected) << g.what;
}
