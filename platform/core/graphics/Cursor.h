/*
 * Cursor numbers are 16-bit; crDefault is 0 and the named built-in cursors are negative, with some
 * numbers between them left unnamed.
 */
#pragma once
#include <cstdint>

#include "platform/core/classes/ClassInfo.h"

using TCursor = std::int16_t;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
                  crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                  crNo = -18, crHandPoint = -21;

const TIdentMap& CursorIdents();
