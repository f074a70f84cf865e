/*
 * Defines pixel points and rectangles whose Right and Bottom edges lie outside them. Every edge
 * sum or difference is computed in 64 bits and passed through SaturatedInt to come back to int, so
 * no step overflows int on the way.
 */
#pragma once
// Points and rectangles in pixels.
#include "platform/core/rtl/Saturated.h"

struct TPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    // With Left = -2000000000 and Right = 2000000000, the difference does not fit in an int, which
    // is why it is taken in 64 bits.
    int Width() const { return SaturatedInt(std::int64_t{Right} - Left); }
    int Height() const { return SaturatedInt(std::int64_t{Bottom} - Top); }
    // The rectangle is half-open: Rect(0, 0, 10, 10) contains (0, 0) but not (10, 5).
    bool Contains(TPoint p) const { return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom; }
    // The middle, however far apart the edges are.
    TPoint Center() const {
        // The division truncates toward zero, so Left -3 and Right 0 give an x of -1. The mean of
        // two ints always fits back into an int.
        return {static_cast<int>((std::int64_t{Left} + Right) / 2), static_cast<int>((std::int64_t{Top} + Bottom) / 2)};
    }
    TRect Inflated(int d) const {
        return {SaturatedInt(std::int64_t{Left} - d), SaturatedInt(std::int64_t{Top} - d),
                SaturatedInt(std::int64_t{Right} + d), SaturatedInt(std::int64_t{Bottom} + d)};
    }
    TRect Offset(int dx, int dy) const {
        return {SaturatedInt(std::int64_t{Left} + dx), SaturatedInt(std::int64_t{Top} + dy),
                SaturatedInt(std::int64_t{Right} + dx), SaturatedInt(std::int64_t{Bottom} + dy)};
    }
    // Shrinks by d on every side; unlike Inflated(-d) it takes the most negative d as well.
    TRect Deflated(int d) const {
        // Adding d here, rather than negating it for Inflated, means the most negative int is
        // never negated.
        return {SaturatedInt(std::int64_t{Left} + d), SaturatedInt(std::int64_t{Top} + d),
                SaturatedInt(std::int64_t{Right} - d), SaturatedInt(std::int64_t{Bottom} - d)};
    }
    bool operator==(const TRect&) const = default;
};

inline TRect Rect(int l, int t, int r, int b) { return {l, t, r, b}; }
inline TPoint Point(int x, int y) { return {x, y}; }
