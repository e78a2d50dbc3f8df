#include "engine/render/texture.h"

#include "engine/core/log.h"

namespace engine {

namespace {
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

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

}  // namespace engine
