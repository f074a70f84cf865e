/*
 * Keeps one process-wide resource source, not owned here, and looks names up through it;
 * ReadFormResource turns the found bytes into text for ReadComponentText and throws when nothing
 * is found.
 */
#include "platform/core/classes/Resources.h"

#include "platform/core/rtl/Exceptions.h"
#include "platform/core/classes/FormReader.h"

namespace {
const TResourceSource* gSource = nullptr;
}

void SetResourceSource(const TResourceSource* source) { gSource = source; }
const TResourceSource* ResourceSource() { return gSource; }

std::optional<std::vector<std::uint8_t>> FindResource(const std::string& name) {
    // With no source installed, every lookup reports not found.
    if (!gSource) return std::nullopt;
    return gSource->Find(name);
}

void ReadFormResource(TComponent* root, const std::string& name) {
    const auto data = FindResource(name);
    if (!data) throw EResNotFound("Resource " + name + " not found");
    ReadComponentText(root, std::string(data->begin(), data->end()));
}
