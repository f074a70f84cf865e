#pragma once
// The program's resources compiled into it with Qt's resource system, under
// ":/resources/<NAME>" (the name in capitals, as the program asks for it).
#include "platform/core/classes/Resources.h"

class QtResourceSource : public TResourceSource {
public:
    std::optional<std::vector<std::uint8_t>> Find(const std::string& name) const override;
};
