/*
 * Holds a body's settings and passes them, along with velocities and pushes, to its Bullet object.
 * Settings live in the component's own fields, and a change to one makes the world rebuild the
 * object. Velocities live only in Bullet, reached through `object_`, which is null while the body
 * is not in the world.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_internal.h"

namespace engine {

using physics_detail::Kind;
using physics_detail::ToBt;
using physics_detail::ToGlm;

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

// `Find` rather than `Get`, so that switching a body off during teardown does not create a world.
void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void Rigidbody::Changed() {
    if (!registered_) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Rebuild(*gameObject());
}

void Rigidbody::set_mass(float mass) {
    // Written as `!(mass > 0)` so that NaN, which fails every comparison, is refused along with
    // zero and negatives; `isfinite` refuses infinity.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Debug::LogError("Rigidbody on '" + name() + "': mass " + std::to_string(mass) +
                        " is not a positive number; keeping " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
    Changed();
}

void Rigidbody::set_isKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    Changed();
}

void Rigidbody::set_useGravity(bool useGravity) {
    if (useGravity_ == useGravity) return;
    useGravity_ = useGravity;
    Changed();
}

void Rigidbody::set_collisionDetectionMode(CollisionDetectionMode mode) {
    if (detection_ == mode) return;
    detection_ = mode;
    Changed();
}

// Asks the built object for its kind instead of reading `isKinematic_`, so the answer matches what
// Bullet is simulating.
bool Rigidbody::dynamicInWorld() const {
    return object_ && object_->kind == Kind::Dynamic;
}

glm::vec3 Rigidbody::velocity() const {
    return object_ ? ToGlm(object_->rigid()->getLinearVelocity()) : glm::vec3(0);
}

void Rigidbody::set_velocity(glm::vec3 velocity) {
    if (dynamicInWorld()) object_->rigid()->setLinearVelocity(ToBt(velocity));
}

glm::vec3 Rigidbody::angularVelocity() const {
    return object_ ? ToGlm(object_->rigid()->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::set_angularVelocity(glm::vec3 velocity) {
    if (dynamicInWorld()) object_->rigid()->setAngularVelocity(ToBt(velocity));
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (!dynamicInWorld()) return;
    btRigidBody* rigid = object_->rigid();
    switch (mode) {
        case ForceMode::Force:
            rigid->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the mass, so multiplying first cancels it: 3 on a body of
            // mass 2 becomes a force of 6 and accelerates it by 3.
            rigid->applyCentralForce(ToBt(force * mass_));
            break;
        case ForceMode::Impulse:
            rigid->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rigid->setLinearVelocity(rigid->getLinearVelocity() + ToBt(force));
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!dynamicInWorld()) return;
    const glm::vec3 body = ToGlm(object_->rigid()->getCenterOfMassPosition());
    const float distance = glm::length(body - position);
    if (radius > 0 && distance > radius) return;
    // With `force` 100 and `radius` 10, a body 4 away gets a factor of 0.6, so a push of 60. The
    // distance is measured from the real centre; the lowered one only sets the direction.
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    const glm::vec3 away = body - (position - glm::vec3(0, upwardsModifier, 0));
    const float length = glm::length(away);
    if (!(length > 1e-6f)) return;
    AddForce(away / length * (force * falloff), mode);
}

}  // namespace engine
