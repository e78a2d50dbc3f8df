/*
 * Looks up materials by name in a table kept per runtime, and stores each material's float
 * parameters in a map.
 */
#include "engine/render/material.h"

#include "engine/core/runtime.h"

namespace engine {

namespace {
struct NamedMaterials {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
};
}  // namespace

// A miss inserts a new material under the name, so a second call with the same string returns the
// same pointer. The table holds a reference of its own, so the material outlives its other owners.
std::shared_ptr<Material> Material::Named(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& byName = StaticState<NamedMaterials>().byName;
    auto it = byName.find(name);
    if (it == byName.end())
        it = byName.emplace(std::string(name), std::make_shared<Material>(std::string(name))).first;
    return it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto it = floats_.find(property); it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.f : it->second;
}

bool Material::HasFloat(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}

}  // namespace engine
