#pragma once
// Renderers as state: enabled flag, materials, sorting order; sprite renderers add a sprite and a
// colour (driven by colour tweens), skinned meshes add blend-shape weights.
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tween_targets.h"
#include "engine/render/material.h"

namespace engine {

class Sprite;  // an image asset; defined by the asset side, only referenced here

class Renderer : public Behaviour {
  public:
    int sortingOrder = 0;

    // The materials as authored, possibly shared with other renderers.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its first material, made on first use so that changing it leaves
    // every other renderer of the shared material alone; null when there is no material.
    Material* material();

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirstMaterial_ = false;
};

class MeshRenderer : public Renderer {};

class SpriteRenderer : public Renderer, public IColorTarget {
  public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();

    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
};

class SkinnedMeshRenderer : public Renderer {
  public:
    // The number of blend shapes of the mesh; weights of new shapes start at 0.
    void SetBlendShapeCount(int count);
    int blendShapeCount() const { return static_cast<int>(weights_.size()); }
    // An index outside 0..count-1 is logged; the get then gives 0 and the set changes nothing.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

  private:
    bool CheckIndex(int index) const;
    std::vector<float> weights_;
};

}  // namespace engine
