/*
 * Graphics look up their material, transform and canvas on each call and cache none of them, so a
 * change shows at the next call.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/gameobject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

Material* Graphic::material() const {
    return material_ ? material_.get() : UiSystem::Get().defaultMaterial.get();
}

RectTransform* Graphic::rectTransform() const {
    // Null when the object has a plain Transform; Raycast then reports a miss.
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(*gameObject());
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* camera) const {
    const RectTransform* rect = rectTransform();
    return rect && isActiveAndEnabled() &&
           RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

void Graphic::Awake() {
    // Runs before other use, since hit testing depends on a RectTransform.
    RequireRectTransform(*gameObject());
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
