#pragma once
// The program's own resources (form files, pictures), found by name. The widget set
// installs the source that holds them; tests may install their own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TComponent;

class TResourceSource {
public:
    virtual ~TResourceSource() = default;
    virtual std::optional<std::vector<std::uint8_t>> Find(const std::string& name) const = 0;
};

void SetResourceSource(const TResourceSource* source);
const TResourceSource* ResourceSource();
std::optional<std::vector<std::uint8_t>> FindResource(const std::string& name);
// Builds root from the form file stored under name; throws when there is none.
void ReadFormResource(TComponent* root, const std::string& name);
