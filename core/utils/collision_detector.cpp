/*
 * Each handler passes the engine's argument unchanged to the event for the same kind and phase of
 * contact. Nothing is filtered, stored or logged here, so telling one collider from another is
 * left to the listeners.
 */
#include "core/utils/collision_detector.h"

namespace game {

void CollisionDetector::OnTriggerEnter(engine::Collider* other) {
    TriggerEntered.Raise(other);
}
void CollisionDetector::OnTriggerStay(engine::Collider* other) {
    TriggerStayed.Raise(other);
}
void CollisionDetector::OnTriggerExit(engine::Collider* other) {
    TriggerExited.Raise(other);
}
void CollisionDetector::OnCollisionEnter(const engine::Collision& collision) {
    CollisionEntered.Raise(collision);
}
void CollisionDetector::OnCollisionStay(const engine::Collision& collision) {
    CollisionStayed.Raise(collision);
}
void CollisionDetector::OnCollisionExit(const engine::Collision& collision) {
    CollisionExited.Raise(collision);
}

}  // namespace game
