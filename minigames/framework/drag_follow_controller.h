#pragma once
// The drag-and-follow idiom of the inner games (the rope's synapse, the heart puzzle's magnifier, the
// in-eye laser, the eraser brush): each drag event of the game's input handler moves a target point
// by the pointer's movement times `_stepSize`, clamped to absolute bounds; where there is a follower
// (`_movingObject`), it chases the target every frame with a critically damped step of smooth time
// 1 - 0.5^(_sensitivity / 60) seconds. A game derives from this and adds its extras in
// `OnTargetMoved` (snapping, tilting, turning, counting).
#include <glm/glm.hpp>

#include "core/input/generic_input_handler.h"
#include "engine/core/component.h"
#include "engine/core/subscription_set.h"
#include "engine/core/transform.h"

namespace game {

class DragFollowController : public engine::Behaviour {
  public:
    enum class Space { World, Local };

    // Authored.
    engine::Ref<GenericInputHandler> _inputHandler;
    engine::Ref<engine::Transform> _movingObject;  // the follower; none for games that move the target
    float _sensitivity = 10;
    float _stepSize = 0.1f;
    float _xMin = -1, _xMax = 1, _yMin = -1, _yMax = 1;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The target point, in the controller's space.
    glm::vec3 Target() const { return _targetPosWithoutLerp; }
    void SetTarget(glm::vec3 target) { _targetPosWithoutLerp = target; }
    float SmoothTime() const;
    // The target moves by `delta` screen pixels, as one drag event moves it.
    void MoveTarget(glm::vec2 delta);

  protected:
    // Where the positions live: the synapse, laser and brush use world positions, the magnifier local.
    virtual Space PositionSpace() const { return Space::World; }
    // After each drag event has moved the target.
    virtual void OnTargetMoved(const engine::PointerEventData& /*data*/) {}

    glm::vec3 FollowerPosition() const;
    void SetFollowerPosition(glm::vec3 position);

    glm::vec3 _targetPosWithoutLerp{0};
    glm::vec3 _velocity{0};

  private:
    void OnDragged(const engine::PointerEventData& data);

    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
