/*
 * Registers TGraphicControl's class information, with TControl's as its base, built once on first
 * use.
 */
#include "platform/core/kernel/GraphicControl.h"
#include "platform/core/classes/ClassBuilder.h"

const TClassInfo& TGraphicControl::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TGraphicControl>("TGraphicControl", TControl::StaticClass());
    return info;
}
