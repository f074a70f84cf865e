/*
 * Each class's info is a function-local static built on first use; TPersistent's names TObject's
 * as its parent.
 */
#include "platform/core/classes/Object.h"

#include "platform/core/classes/ClassInfo.h"

const TClassInfo& TObject::StaticClass() {
    static const TClassInfo info("TObject", nullptr);
    return info;
}

bool TObject::InheritsFrom(const TClassInfo& info) const { return ClassType().InheritsFrom(info); }

const TClassInfo& TPersistent::StaticClass() {
    static const TClassInfo info("TPersistent", &TObject::StaticClass());
    return info;
}
