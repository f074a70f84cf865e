/*
 * Builds, on first call, the table that lets form files name cursors; ToValue matches the names
 * case-insensitively, and ToIdent gives back the name for a value. Each name has its own value, so
 * the mapping works both ways.
 */
#include "platform/core/graphics/Cursor.h"

const TIdentMap& CursorIdents() {
    static const TIdentMap map{{{"crDefault", crDefault},
                                {"crNone", crNone},
                                {"crArrow", crArrow},
                                {"crCross", crCross},
                                {"crIBeam", crIBeam},
                                {"crSizeNESW", crSizeNESW},
                                {"crSizeNS", crSizeNS},
                                {"crSizeNWSE", crSizeNWSE},
                                {"crSizeWE", crSizeWE},
                                {"crUpArrow", crUpArrow},
                                {"crHourGlass", crHourGlass},
                                {"crDrag", crDrag},
                                {"crNoDrop", crNoDrop},
                                {"crNo", crNo},
                                {"crHandPoint", crHandPoint}}};
    return map;
}
