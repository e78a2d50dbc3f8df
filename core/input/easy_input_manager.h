#pragma once
// Publishes the followed finger's gestures, with multi-touch on, and the pointer entering and
// leaving its object (through an extended event handler, added when the object has no handler).
#include "core/input/player_input_base.h"

namespace game {

class EasyInputManager : public PlayerInputBase {
  public:
    PointerEvent Selected;
    PointerEvent Dragged;
    PointerEvent Released;
    PointerEvent Entered;
    PointerEvent Exited;

    void Awake() override;
    void Start() override;

  protected:
    void OnMultitouchOtherFingersDragged(const engine::PointerEventData&) override {}
    void OnObjectDragged(const engine::PointerEventData& data) override { Dragged.Raise(data); }
    void OnObjectSelected(const engine::PointerEventData& data) override { Selected.Raise(data); }
    void OnObjectReleased(const engine::PointerEventData& data) override { Released.Raise(data); }
    void OnFingerChanged(const engine::PointerEventData&, int) override {}
    void InitOnActivate() override { MultiTouchSupport = true; }

  private:
    void OnPointerEntered(const engine::PointerEventData& data) { Entered.Raise(data); }
    void OnPointerExited(const engine::PointerEventData& data) { Exited.Raise(data); }
};

}  // namespace game
