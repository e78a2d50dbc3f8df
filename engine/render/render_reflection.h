#pragma once

namespace engine {

// Cameras, pictures and text in the 3D world, as content authors them.
void RegisterWorldRenderTypes();

}  // namespace engine
