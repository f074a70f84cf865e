#pragma once
// Base of fonts, pens and brushes: a value that tells its user when it changes.
#include <functional>

#include "platform/core/classes/Object.h"

class TGraphicsObject : public TPersistent {
public:
    std::function<void()> OnChange;

protected:
    void Changed() {
        if (OnChange) OnChange();
    }
};
