#pragma once
// A UI layout for 3D objects: the elements of a `Rect3DOverlayUI` are pinned to anchor points of the
// visible screen rectangle of the overlay layer (measured by `Floating3DItemOverlayUIsHandler`), and
// placed again whenever the overlays are told that the render scale changed.
#include <glm/glm.hpp>

#include "core/ui/base_ui.h"
#include "engine/ui/ui_types.h"

namespace game {

class Rect3DOverlayUIElement : public engine::Behaviour {
  public:
    // Offset from the anchor point and size, in world units.
    engine::Rect RectTransform{0, 0, 1, 1};
    glm::vec2 Anchor{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};

    glm::vec2 DefaultSize() const { return _defaultSize; }
    void Awake() override;

  private:
    glm::vec2 _defaultSize{1, 1};
};

class Rect3DOverlayUI : public OverlayUI {
  public:
    // Places every element among the descendants, inactive ones included.
    virtual void UpdateRectTransforms();

  protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
};

}  // namespace game
