#pragma once
// Visible UI elements: `Graphic` is the base (colour, material, whether it catches pointer events);
// `Image` shows a sprite and can be drawn partly by its fill amount; `RawImage` shows a texture (a
// camera's render texture, say). Nothing draws them here: they are state for tests and a front end.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tween_targets.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Sprite;  // an image asset; defined by the asset side, only referenced here

class Graphic : public Behaviour, public IColorTarget {
  public:
    Color color = Color::white();
    // Whether pointer events stop at this graphic (and go to its object and ancestors).
    bool raycastTarget = true;

    // The material set on this graphic, else the default UI material that all other graphics
    // without one share (as authored content expects: "_Fill" set there shows on every user).
    Material* material() const;
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether the screen point falls in this graphic's rectangle, seen through `camera`.
    virtual bool Raycast(glm::vec2 screenPoint, const Camera* camera) const;

    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }

    void Awake() override;

  private:
    std::shared_ptr<Material> material_;
};

class Image : public Graphic, public IFillTarget {
  public:
    std::shared_ptr<const Sprite> sprite;

    // How much of a filled image shows, clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) override;
    float GetFillAmount() const override { return fillAmount_; }

  private:
    float fillAmount_ = 1;
};

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
