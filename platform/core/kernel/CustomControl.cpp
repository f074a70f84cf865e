/*
 * Gives TCustomControl a class record, built once, chained to TWinControl's, publishing nothing of
 * its own.
 */
#include "platform/core/kernel/CustomControl.h"
#include "platform/core/classes/ClassBuilder.h"

const TClassInfo& TCustomControl::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TCustomControl>("TCustomControl", TWinControl::StaticClass());
    return info;
}
