#pragma once
// The current runtime's physics world, on Bullet: colliders and rigid bodies register themselves
// while they take part; once per fixed step (the FixedStep phase, after FixedUpdate) it
//   1. takes the poses of scenery, triggers, kinematic bodies and movers from their transforms (and
//      teleports dynamic bodies whose transform game code moved),
//   2. advances the simulation by the fixed step,
//   3. writes the poses of dynamic bodies back to their transforms,
//   4. works out which pairs of colliders touch and delivers the changes to every component of both
//      objects (disabled behaviours too, so that one may switch itself back on): first the exits,
//      then the enters, then the stays, each list ordered by the colliders' registration order (the
//      lower first within a pair), so a run is reproducible and a flag set on entering one volume
//      and cleared on leaving another ends right.
// Trigger pairs (either collider a trigger) are reported whatever the two are; solid pairs only when
// one side is a dynamic body. Layers decide which pairs meet at all (`IgnoreLayerCollision`), and
// the colliders of one body never meet each other. Contacts are those the step's collision pass
// saw, before the bodies moved. Queries see the poses of the last step or `SyncTransforms`, and
// shapes as last changed.
//
// Callbacks run inside `Guarded`. A callback that switches a collider off ends that collider's
// remaining deliveries of the step.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ray.h"
#include "engine/physics/collision.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;
class GameObject;

enum class TriggerQuery { Collide, Ignore };

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world, made on first use; `Find` does not make one.
    static PhysicsWorld& Get();
    static PhysicsWorld* Find();

    glm::vec3 gravity() const;
    void set_gravity(glm::vec3 gravity);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersCollide(int a, int b) const;

    // One fixed step of `dt` seconds (the runtime calls it; benchmarks and tools may too).
    void Step(float dt);
    void SyncTransforms();

    // `maxDistance` is capped at kMaxRayDistance. A ray starting inside a collider does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask, TriggerQuery triggers,
                                      const Collider* ignore = nullptr) const;
    // Colliders overlapping the shape, in registration order.
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                         TriggerQuery triggers) const;
    std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                      int layerMask, TriggerQuery triggers) const;

    struct SweepHit {
        float fraction = 1;  // of the way from `from` to `to`
        glm::vec3 normal{0};
        Collider* collider = nullptr;
    };
    // The first solid collider a mover's capsule meets on the way (itself, triggers and surfaces it
    // is moving away from aside).
    std::optional<SweepHit> SweepMover(const CharacterController& mover, glm::vec3 from, glm::vec3 to) const;
    // Places a mover's capsule at once, so queries and contacts see where `Move` left it.
    void PlaceMover(const CharacterController& mover);

    static constexpr float kMaxRayDistance = 10000;

    // Registration, called by the components as they come and go.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // Rebuilds the world objects of an object after a change of its shapes or body settings.
    void Rebuild(GameObject& owner);

    std::size_t colliderCount() const;

    struct Impl;

  private:
    static std::vector<Collider*> InRegistrationOrder(std::vector<Collider*> colliders);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
