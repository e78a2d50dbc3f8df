#pragma once
// The UI event system: turns the applied touch events into pointer events for components. Each
// event raycasts through every registered raycaster and sends to the topmost hit:
//   press:   enter/exit, selection, pointer down (bubbling to the nearest handler); the object that
//            took it (or the nearest click handler) is the pressed object, the nearest drag handler
//            the drag target;
//   move:    enter/exit; once the finger has moved `pixelDragThreshold` pixels from the press, begin
//            drag, then drag with the delta, to the drag target. When the drag target is not the
//            pressed object, the pressed object gets pointer up and loses its click;
//   release: pointer up to the pressed object (capture: wherever the finger is now); click when
//            the finger is still over that same click handler; end drag; exit from everything
//            hovered. A cancelled touch gets the same without the click.
// Topmost: UI hits before 3D hits; among UI, screen overlays first, then higher canvas sorting
// order, then later in the hierarchy (drawn later); among 3D, higher camera depth, then nearer.
#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

struct InputEvent;

// How a raycaster's hits rank against other raycasters'.
struct RaycasterSort {
    bool ui = false;
    bool overlay = false;   // UI drawn over the screen, above every camera
    int sortingOrder = 0;   // UI: the canvas's sorting order
    float cameraDepth = 0;  // 3D: the camera's depth
};

// Finds what lies under a pointer. The UI's graphic raycaster implements it, and so does the 3D
// camera raycaster of the physics module. Register while enabled (OnEnable/OnDisable).
class IRaycaster {
  public:
    virtual ~IRaycaster() = default;
    // Appends the hits under `pointer.position`, in any order.
    virtual void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) = 0;
    virtual RaycasterSort sortInfo() const = 0;
};

class EventSystem {
  public:
    EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& current();

    int pixelDragThreshold = 10;

    void AddRaycaster(IRaycaster* raycaster);
    void RemoveRaycaster(IRaycaster* raycaster);
    // Every hit under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const;

    // The record of a finger that is down (or was lifted this frame); null otherwise.
    const PointerEventData* GetPointerData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the previous object and selects this one (null: none).
    void SetSelectedGameObject(GameObject* object);

    // Internal: called by the UI frame hook before touches of a new frame are applied.
    void DropReleasedPointers();

  private:
    void OnInput(const InputEvent& event);
    void Press(int pointerId, glm::vec2 position);
    void Move(int pointerId, glm::vec2 position);
    void Release(int pointerId, glm::vec2 position, bool cancelled);
    void TypeText(std::string_view text);
    PointerEventData* Find(int pointerId);
    void UpdateRaycast(PointerEventData& data);
    void UpdateHover(PointerEventData& data, GameObject* target);
    void UpdateDrag(PointerEventData& data);

    std::vector<IRaycaster*> raycasters_;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    mutable std::vector<RaycastResult> scratch_;
};

}  // namespace engine
