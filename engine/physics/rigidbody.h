#pragma once
// A rigid body moves its object with the solid colliders on that same object (triggers there follow
// the transform). Dynamic bodies are moved by the simulation and write their pose back to the
// transform after each fixed step; moving the transform of a dynamic body teleports it. Kinematic
// bodies follow their transform before each step and push dynamic bodies out of the way.
//
// Colliders on child objects are not part of the body's shape: they follow their transforms like
// any other collider. Colliders of one body (its own triggers, those on its children) never meet.
//
// Forces and velocities only act on a dynamic body that takes part (enabled on an active object);
// on anything else they are ignored.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class PhysicsWorld;

namespace physics_detail {
struct WorldObject;
}

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

enum class ForceMode {
    Force,          // mass x distance / s^2, spread over the next step
    Acceleration,   // distance / s^2, whatever the mass, over the next step
    Impulse,        // mass x distance / s, at once
    VelocityChange  // distance / s, at once, whatever the mass
};

class Rigidbody : public Component {
  public:
    float mass() const { return mass_; }
    // Must be positive; anything else is logged and ignored.
    void set_mass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool useGravity);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    // Every mode but Discrete sweeps fast bodies between steps, so they cannot pass through thin
    // walls (the speculative mode is swept too).
    void set_collisionDetectionMode(CollisionDetectionMode mode);

    glm::vec3 velocity() const;
    void set_velocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;  // radians per second
    void set_angularVelocity(glm::vec3 velocity);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // A push away from `position` of `force` at the body, falling off linearly to nothing at
    // `radius` (no fall-off when the radius is 0) and none beyond it. `upwardsModifier` lowers the
    // apparent centre of the explosion, so that bodies are also thrown upwards. A body exactly at
    // the centre gets no push (there is no direction to push it in).
    void AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool inWorld() const { return object_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    bool dynamicInWorld() const;
    void Changed();

    float mass_ = 1;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    bool registered_ = false;
    physics_detail::WorldObject* object_ = nullptr;
};

}  // namespace engine
