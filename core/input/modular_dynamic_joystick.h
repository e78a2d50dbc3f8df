#pragma once
// An on-screen joystick that appears where the finger presses: the background follows a finger
// that pulls beyond the move threshold, the handle shows the input inside the background, and the
// handle's distance from the centre against the action border's radius tells two layers of
// movement apart, reported while dragging and as a special move on release.
#include <glm/glm.hpp>

#include "core/input/player_input_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class ModularDynamicJoystick : public PlayerInputBase {
  public:
    // Authored.
    engine::Ref<engine::RectTransform> baseContainer;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> actionBorder;
    engine::Ref<engine::RectTransform> handle;
    bool multiTouch = false;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    bool visibleOnTouch = true;
    // Radii in canvas units.
    float backgroundRadius = 100;
    float actionBorderRadius = 75;
    float handleRadius = 40;

    engine::Event<> TouchStarted;
    engine::Event<> TouchEnded;
    engine::Event<> FirstSpecialMove;
    engine::Event<> SecondSpecialMove;
    engine::Event<> OnFirstLayer;
    engine::Event<> OnSecondLayer;
    engine::Event<> OnStartLayer;
    engine::Event<> OnFirstTouch;

    // The input axes, snapped where the axis's snap switch is on.
    float Horizontal() const;
    float Vertical() const;
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }
    glm::vec2 Input() const { return _input; }
    bool IsTouching() const { return _isTouching; }

    // The setters keep absolute values.
    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float value);
    float MoveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float value);

    // Prepares the joystick again.
    void Refresh() { InitOnActivate(); }
    // Background, action border and handle get twice their radii as size.
    void SetSizes();

  protected:
    void InitOnActivate() override;
    void OnObjectSelected(const engine::PointerEventData& data) override;
    void OnObjectDragged(const engine::PointerEventData& data) override;
    void OnObjectReleased(const engine::PointerEventData& data) override;
    void OnMultitouchOtherFingersDragged(const engine::PointerEventData&) override {}
    void OnFingerChanged(const engine::PointerEventData&, int) override {}

  private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    float HandleDistance() const;
    void RaiseLayerEvent();
    void ShowBackground(bool shown);

    float _handleRange = 1;
    float _deadZone = 0;
    float _moveThreshold = 1;
    bool _isTouching = false;
    glm::vec2 _input{0};
    engine::Ref<engine::Canvas> _canvas;
    engine::SubscriptionToken _firstTouchWait;
};

}  // namespace game
