/*
 * Builds the class records for TGraphicControl and TCustomControl, each made once on first call
 * and chained to its base class's record.
 */
#include "platform/core/kernel/CustomControl.h"
#include "platform/core/kernel/GraphicControl.h"

const TClassInfo& TGraphicControl::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TGraphicControl>("TGraphicControl", TControl::StaticClass());
    return info;
}

const TClassInfo& TCustomControl::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TCustomControl>("TCustomControl", TWinControl::StaticClass());
    return info;
}
