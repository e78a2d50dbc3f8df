/*
 * Looks layer names up in a table held as state of the current runtime, so a name set through
 * SetLayerName is what later lookups and masks see.
 */
#include "engine/core/layer_mask.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
auto& Names() {
    return StaticState<LayerNames>().names;
}
bool InRange(int layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogError("LayerMask: no layer is named \"" + std::string(name) + "\"");
            continue;
        }
        // The mask is unsigned so that layer 31 can set the top bit. Layers 0 and 5 give 1 | 32 =
        // 33.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) {
        Debug::LogError("LayerMask: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    Names()[layer] = std::move(name);
}

}  // namespace engine
