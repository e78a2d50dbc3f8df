/*
 * Raycast walks the canvas's hierarchy depth first through Collect, which tests each object's
 * graphics and appends at most one hit per object. Hits come out unsorted; EventSystem orders them
 * with sortInfo. The raycaster is registered there only between OnEnable and OnDisable.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/core/gameobject.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void GraphicRaycaster::OnEnable() {
    EventSystem::current().AddRaycaster(this);
}

void GraphicRaycaster::OnDisable() {
    // Uses TryGet because with no UI system there is no list to leave.
    if (UiSystem* ui = UiSystem::TryGet()) ui->events.RemoveRaycaster(this);
}

RaycasterSort GraphicRaycaster::sortInfo() const {
    const auto* canvas = GetComponent<Canvas>();
    if (!canvas) return {true, false, 0, 0};
    return {true, canvas->drawsOverScreen(), canvas->sortingOrderInEffect(), 0};
}

void GraphicRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    const auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Collect(*gameObject(), *canvas, pointer.position, canvas->eventCamera(), results);
}

void GraphicRaycaster::Collect(GameObject& object, const Canvas& canvas, glm::vec2 point,
                               const Camera* camera, std::vector<RaycastResult>& results) const {
    if (!object.activeInHierarchy()) return;
    if (&object != canvas.gameObject()) {
        // An enabled nested canvas cuts off its whole subtree. A disabled one does not, so its
        // graphics still count for this canvas.
        const auto* nested = object.GetComponent<Canvas>();
        if (nested && nested->isActiveAndEnabled()) return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->raycastTarget || !graphic->Raycast(point, camera) ||
            !PassesFilters(*graphic, point, camera))
            continue;
        // Graphic::Raycast fails without a RectTransform, which is what permits this dereference;
        // an override has to keep that rule.
        const RectTransform& rect = *graphic->rectTransform();
        glm::vec2 local{0};
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, point, camera, local);
        RaycastResult hit;
        hit.gameObject = &object;
        hit.worldPosition = rect.TransformPoint({local, 0});
        hit.worldNormal = rect.rotation() * glm::vec3(0, 0, -1);
        hit.screenPosition = point;
        // Without a camera there is no viewpoint to measure from, so the distance is 0.
        hit.distance = camera ? glm::length(hit.worldPosition - camera->transform()->position()) : 0;
        results.push_back(hit);
        break;  // one hit per object
    }
    // Children are visited even when their parent was missed, so a child reaching outside its
    // parent's rectangle can still be hit.
    const std::vector<Transform*> children = object.transform()->children();
    for (Transform* child : children) Collect(*child->gameObject(), canvas, point, camera, results);
}

bool GraphicRaycaster::PassesFilters(const Graphic& graphic, glm::vec2 point, const Camera* camera) const {
    if (!EffectOfCanvasGroups(*graphic.gameObject()).blocksRaycasts) return false;
    // Starts at the parent, so a mask does not clip graphics on its own object.
    for (const Transform* t = graphic.transform()->parent(); t; t = t->parent())
        for (const RectMask2D* mask : t->gameObject()->GetComponents<RectMask2D>())
            if (!mask->IsRaycastLocationValid(point, camera)) return false;
    return true;
}

}  // namespace engine
