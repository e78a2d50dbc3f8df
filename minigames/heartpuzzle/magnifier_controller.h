#pragma once
// Moves the magnifying glass with the shared drag-and-follow idiom in local coordinates, and tilts the
// glass's pivot from where the follower stands within the bounds.
#include "minigames/framework/drag_follow_controller.h"

namespace game::heartpuzzle {

struct Limit3 {
    float x = 0, y = 0, z = 0;
};
struct RotationValue {
    Limit3 Max;
    Limit3 Min;
};

class MagnifierController : public DragFollowController {
  public:
    static constexpr float kInputDelay = 1.3f;
    static constexpr float kExitMoveTime = 0.25f;
    static constexpr float kExitSlideTime = 1;

    // Authored.
    engine::Ref<engine::Transform> _magnifierPivot;
    RotationValue _rotationValue;

    // Drags count from 1.3 s after this call on; the target starts where the glass is.
    void Initialize();
    // The glass leaves: input off, the target to the world origin, the glass slides off to the left.
    void Dispose();
    bool AcceptsDrags() const { return _accepting; }

    // The target is authored where the glass rests, so the glass stays put until it is dragged.
    void Awake() override { SetTarget(FollowerPosition()); }
    void OnEnable() override;
    void Update() override;

  protected:
    Space PositionSpace() const override { return Space::Local; }

  private:
    void Tilt();

    bool _accepting = false;
};

}  // namespace game::heartpuzzle
