#pragma once
// Receives the UI event system's pointer events on its object (press, drag, release) and
// re-publishes them as events, so input components can listen without being the event target.
// The extended handler adds the pointer entering and leaving the object.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

namespace game {

using PointerEvent = engine::Event<const engine::PointerEventData&>;

class InputEventHandler : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
  public:
    PointerEvent PointerDowned;
    PointerEvent PointerDragged;
    PointerEvent PointerUpped;
    // Raised after the instance events, for every handler.
    static PointerEvent& PointerDownStatic();
    static PointerEvent& PointerUpStatic();

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};

class ExtendedInputEventHandler : public InputEventHandler,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler {
  public:
    PointerEvent PointerEntered;
    PointerEvent PointerExited;

    void OnPointerEnter(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;
};

}  // namespace game
