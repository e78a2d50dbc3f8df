#pragma once
// Turns the raw pointer stream of its object's InputEventHandler into the gestures of one touching
// finger: it follows the first finger that pressed and, with multi-touch, hands over to a finger
// still down when the followed one lifts, reporting the other fingers' drags apart. Subclasses
// publish the gestures or interpret them.
#include <optional>
#include <vector>

#include "core/input/input_event_handler.h"
#include "engine/core/component.h"

namespace game {

class PlayerInputBase : public engine::Behaviour {
  public:
    static constexpr int kNoFinger = -1;

    // Takes the object's event handler, adding one when it has none.
    void Awake() override;
    // Listens to the handler from the first frame on.
    void Start() override;

    // Lets events reach this component again, then prepares it for use.
    virtual void ActivateController();
    // No more events reach this component; the followed finger and the finger list are kept.
    virtual void DeactivateController();

    bool MultiTouchSupport = false;
    int TouchingPointerId() const { return _touchingPointerId; }
    const std::vector<int>& FingersDown() const { return _fingersDown; }
    const std::optional<engine::PointerEventData>& LastPointerEventData() const {
        return _lastPointerEventData;
    }
    InputEventHandler* EventHandler() const { return _inputEventHandler.get(); }

  protected:
    virtual void OnMultitouchOtherFingersDragged(const engine::PointerEventData& data) = 0;
    virtual void OnObjectDragged(const engine::PointerEventData& data) = 0;
    virtual void OnObjectSelected(const engine::PointerEventData& data) = 0;
    virtual void OnObjectReleased(const engine::PointerEventData& data) = 0;
    // The followed finger lifted while `newFingerID` was still down; no release is reported.
    virtual void OnFingerChanged(const engine::PointerEventData& oldFingerData, int newFingerID) = 0;
    virtual void InitOnActivate() = 0;

  private:
    void OnPointerDowned(const engine::PointerEventData& data);
    void OnPointerDragged(const engine::PointerEventData& data);
    void OnPointerUpped(const engine::PointerEventData& data);

    engine::Ref<InputEventHandler> _inputEventHandler;
    int _touchingPointerId = kNoFinger;
    std::vector<int> _fingersDown;
    std::optional<engine::PointerEventData> _lastPointerEventData;
};

}  // namespace game
