#pragma once
// Finds the graphics of the canvas on its object under a pointer: active, enabled raycast targets
// whose rectangle holds the point, not clipped by a RectMask2D above them and not in a canvas group
// that blocks raycasts. Graphics of a nested canvas are that canvas's own: it needs its own
// raycaster to be hit.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_system.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;

class GraphicRaycaster : public Behaviour, public IRaycaster {
  public:
    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override;
    RaycasterSort sortInfo() const override;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Collect(GameObject& object, const Canvas& canvas, glm::vec2 point, const Camera* camera,
                 std::vector<RaycastResult>& results) const;
    bool PassesFilters(const Graphic& graphic, glm::vec2 point, const Camera* camera) const;
};

}  // namespace engine
