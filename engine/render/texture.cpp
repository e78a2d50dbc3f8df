/*
 * Builds render textures with a size of at least 1, tracks whether they are created, and shares
 * cube maps by name through a per-runtime table.
 */
#include "engine/render/texture.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
struct NamedCubemaps {
    std::map<std::string, std::shared_ptr<Cubemap>, std::less<>> byName;
};

// A free function, so it can run in the constructor's initialiser list before the Texture base
// exists. A width of 0 or -5 becomes 1.
int AtLeastOne(int size, const char* what) {
    if (size >= 1) return size;
    Debug::LogError(std::string("RenderTexture: ") + what + " " + std::to_string(size) +
                    " is not positive; using 1");
    return 1;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture("RenderTexture", AtLeastOne(width, "width"), AtLeastOne(height, "height")),
      depth_(depthBits),
      format_(format) {}

std::shared_ptr<Cubemap> Cubemap::Named(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& byName = StaticState<NamedCubemaps>().byName;
    auto it = byName.find(name);
    if (it == byName.end())
        it = byName.emplace(std::string(name), std::make_shared<Cubemap>(std::string(name))).first;
    return it->second;
}

// Sets the flag and allocates nothing, so it always succeeds; Release clears the flag again.
bool RenderTexture::Create() {
    created_ = true;
    return true;
}

}  // namespace engine
