#pragma once
// Re-publishes the contact callbacks of its object as instance events, so that another object can
// listen to this one's triggers and collisions without being on it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace game {

class CollisionDetector : public engine::Behaviour {
  public:
    engine::Event<engine::Collider*> TriggerEntered;
    engine::Event<engine::Collider*> TriggerStayed;
    engine::Event<engine::Collider*> TriggerExited;
    engine::Event<const engine::Collision&> CollisionEntered;
    engine::Event<const engine::Collision&> CollisionStayed;
    engine::Event<const engine::Collision&> CollisionExited;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

}  // namespace game
