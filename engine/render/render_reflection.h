#pragma once

namespace engine {

// Pictures and text in the 3D world, as content authors them.
void RegisterWorldRenderTypes();

}  // namespace engine
