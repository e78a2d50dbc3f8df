#pragma once
// Publishes the followed finger's gestures as events; other fingers and finger changes are ignored.
// `OnFirstTouch` can be asked for once, for the first press after the request.
#include "core/input/player_input_base.h"

namespace game {

class GenericInputHandler : public PlayerInputBase {
  public:
    // Authored.
    bool multiTouch = false;

    PointerEvent OnSelect;
    PointerEvent OnDrag;
    PointerEvent OnRelease;
    engine::Event<> OnFirstTouch;

    bool IsFingerTouching() const { return _isFingerTouching; }
    // The next select also raises `OnFirstTouch`, once.
    void RegisterFirstTouch();

  protected:
    void OnMultitouchOtherFingersDragged(const engine::PointerEventData&) override {}
    void OnObjectDragged(const engine::PointerEventData& data) override;
    void OnObjectSelected(const engine::PointerEventData& data) override;
    void OnObjectReleased(const engine::PointerEventData& data) override;
    void OnFingerChanged(const engine::PointerEventData&, int) override {}
    void InitOnActivate() override;

  private:
    bool _isFingerTouching = false;
};

}  // namespace game
