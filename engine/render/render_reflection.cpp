#include "engine/render/render_reflection.h"

#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

void RegisterWorldRenderTypes() {
    RegisterEnum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                        {"SolidColor", CameraClearFlags::SolidColor},
                                                        {"Depth", CameraClearFlags::Depth},
                                                        {"Nothing", CameraClearFlags::Nothing}});
    // A camera that draws over others (the overlay layer's) clears depth only, sees its own layers and
    // sorts above them by depth; its raycaster is sorted by that depth too.
    Reflect<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);
    Reflect<MeshRenderer>("MeshRenderer");
    Reflect<SpriteRenderer>("SpriteRenderer").Field("color", &SpriteRenderer::color);
    Reflect<TextMesh>("TextMesh").Field("text", &TextMesh::text).Field("fontSize", &TextMesh::fontSize);
}

}  // namespace engine
