#pragma once
// What the event system knows about one pointer (a finger): where it is, where it was pressed, what
// it hovers, pressed and drags, and what the raycasts under it hit. Handlers receive it; the record
// lives from the press until the frame after the release (`EventSystem::GetPointerData`).
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/object.h"

namespace engine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    float distance = 0;  // from the event camera; 0 for screen-space UI without a camera
    glm::vec3 worldPosition{0};
    glm::vec3 worldNormal{0, 0, -1};
    glm::vec2 screenPosition{0};
    // Where the hit ranks, stamped by the event system from the raycaster's sort information.
    bool ui = false;
    bool overlay = false;
    int sortingOrder = 0;
    float cameraDepth = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
  public:
    int pointerId = 0;
    glm::vec2 position{0};  // screen pixels, origin bottom-left
    glm::vec2 delta{0};     // movement since the previous event of this pointer
    glm::vec2 pressPosition{0};
    RaycastResult pointerCurrentRaycast;  // the topmost hit at the latest event
    RaycastResult pointerPressRaycast;    // the topmost hit at the press
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // The object under the pointer now (null once the finger is lifted).
    GameObject* pointerEnter() const { return pointerEnter_.get(); }
    // The object that took the press (a pointer-down handler, else the click handler above the hit).
    GameObject* pointerPress() const { return pointerPress_.get(); }
    // The object that held the press before pointerPress changed (after a release: the one released).
    GameObject* lastPress() const { return lastPress_.get(); }
    // The object hit at the press, whether or not anything handled it.
    GameObject* rawPointerPress() const { return rawPointerPress_.get(); }
    GameObject* pointerDrag() const { return pointerDrag_.get(); }
    // Every object under the pointer that has been entered (the hit and its ancestors).
    const std::vector<Ref<GameObject>>& hovered() const { return hovered_; }

  private:
    friend class EventSystem;
    void SetPointerPress(GameObject* object) {
        if (pointerPress_.get() == object) return;
        lastPress_ = pointerPress_;
        pointerPress_ = object;
    }

    Ref<GameObject> pointerEnter_;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> lastPress_;
    Ref<GameObject> rawPointerPress_;
    Ref<GameObject> pointerDrag_;
    std::vector<Ref<GameObject>> hovered_;
    bool released_ = false;
};

}  // namespace engine
