/*
 * Tests screen points against the mask's own rectangle, which Awake makes sure exists; a disabled
 * mask, or one without a RectTransform, lets them through.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/gameobject.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* camera) const {
    if (!isActiveAndEnabled()) return true;
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

void RectMask2D::Awake() {
    RequireRectTransform(*gameObject());
}

}  // namespace engine
