#pragma once
// The table of the 32 object layers and their names, and masks built from names. Cameras cull by
// these masks and physics filters by them; content names the layers it uses at start-up.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;

    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name is logged and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names (or renames) a layer; an index outside 0..31 is logged and ignored.
    static void SetLayerName(int layer, std::string name);
};

// The current runtime's layer names. Layers 0, 1, 2, 4 and 5 start with the built-in names that
// content is authored against ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
struct LayerNames {
    std::array<std::string, LayerMask::kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast",
                                                          "",        "Water",         "UI"};
};

}  // namespace engine
