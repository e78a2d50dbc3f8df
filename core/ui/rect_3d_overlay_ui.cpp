/*
 * Turns each element's anchor, offset, size and pivot into a world position inside the visible
 * rectangle, at open and on each Updated event.
 */
#include "core/ui/rect_3d_overlay_ui.h"

#include "core/ui/floating_3d_item_overlay_ui.h"

namespace game {

void Rect3DOverlayUIElement::Awake() {
    _defaultSize = RectTransform.size();
}

void Rect3DOverlayUI::OnInitialize() {
    Updated().Subscribe(this, &Rect3DOverlayUI::UpdateRectTransforms);
}

void Rect3DOverlayUI::OnBeforeOpen(const std::any&) {
    UpdateRectTransforms();
}

void Rect3DOverlayUI::UpdateRectTransforms() {
    const glm::vec3 topLeft = Floating3DItemOverlayUIsHandler::ViewportTopLeft();
    const glm::vec3 bottomRight = Floating3DItemOverlayUIsHandler::ViewportBottomRight();
    for (Rect3DOverlayUIElement* element : GetComponentsInChildren<Rect3DOverlayUIElement>(true)) {
        const engine::Rect& rect = element->RectTransform;
        const float x = glm::mix(topLeft.x, bottomRight.x, element->Anchor.x);
        // The mix runs from bottom to top, so Anchor.y 0 is the lower edge and 1 the upper.
        const float y = glm::mix(bottomRight.y, topLeft.y, element->Anchor.y);
        engine::Transform* t = element->transform();
        // The position is the rectangle's centre: at x = 0, with rect.x 1, width 2 and Pivot.x 0,
        // it is 0 + 1 + 2 * 0.5 = 2. Depth is kept.
        t->SetPosition({x + rect.x + rect.width * (0.5f - element->Pivot.x),
                        y + rect.y + rect.height * (0.5f - element->Pivot.y), t->position().z});
    }
}

}  // namespace game
