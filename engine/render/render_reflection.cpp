#include "engine/render/render_reflection.h"

#include "engine/reflect/reflect.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

void RegisterWorldRenderTypes() {
    Reflect<MeshRenderer>("MeshRenderer");
    Reflect<SpriteRenderer>("SpriteRenderer").Field("color", &SpriteRenderer::color);
    Reflect<TextMesh>("TextMesh").Field("text", &TextMesh::text).Field("fontSize", &TextMesh::fontSize);
}

}  // namespace engine
