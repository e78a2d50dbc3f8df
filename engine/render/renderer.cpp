/*
 * Manages a renderer's material list and a skinned mesh's blend-shape weights. The setters clear
 * the ownership flag, and material() sets it after swapping the first entry for a private copy.
 * Reads and writes of a weight first pass through CheckIndex, which logs a bad index.
 */
#include "engine/render/renderer.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsFirstMaterial_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
    ownsFirstMaterial_ = false;
}

Material* Renderer::material() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    // The copy is made once and later calls return it, until a setter installs another material
    // and resets the flag. It replaces the first list entry, so sharedMaterial() returns the copy
    // from then on.
    if (!ownsFirstMaterial_) {
        materials_.front() = std::make_shared<Material>(*materials_.front());
        ownsFirstMaterial_ = true;
    }
    return materials_.front().get();
}

void SkinnedMeshRenderer::SetBlendShapeCount(int count) {
    if (count < 0) {
        Debug::LogError("SkinnedMeshRenderer \"" + name() + "\": blend-shape count " + std::to_string(count) +
                        " is negative; using 0");
        count = 0;
    }
    // Growing from 2 to 4 keeps the first two weights and adds two zeros; shrinking drops the
    // weights at the end.
    weights_.resize(static_cast<std::size_t>(count), 0.f);
}

bool SkinnedMeshRenderer::CheckIndex(int index) const {
    if (index >= 0 && index < blendShapeCount()) return true;
    Debug::LogError("SkinnedMeshRenderer \"" + name() + "\": blend shape " + std::to_string(index) +
                    " does not exist (the mesh has " + std::to_string(blendShapeCount()) + ")");
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return CheckIndex(index) ? weights_[static_cast<std::size_t>(index)] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (CheckIndex(index)) weights_[static_cast<std::size_t>(index)] = weight;
}

}  // namespace engine
