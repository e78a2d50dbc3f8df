#pragma once
// Game-facing physics queries and settings, in the shape game code expects to call them; they work
// on the current runtime's `PhysicsWorld`.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "engine/core/ray.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"

namespace engine {

struct Physics {
    static constexpr int kAllLayers = -1;
    // Every layer but 2 ("Ignore Raycast").
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kMaxRayDistance = PhysicsWorld::kMaxRayDistance;

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kMaxRayDistance,
                                             int layerMask = kDefaultRaycastLayers,
                                             TriggerQuery triggers = TriggerQuery::Collide);
    static std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                             float maxDistance = kMaxRayDistance,
                                             int layerMask = kDefaultRaycastLayers,
                                             TriggerQuery triggers = TriggerQuery::Collide);
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask = kAllLayers,
                                                TriggerQuery triggers = TriggerQuery::Collide);
    static std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                             glm::quat orientation = glm::quat(1, 0, 0, 0),
                                             int layerMask = kAllLayers,
                                             TriggerQuery triggers = TriggerQuery::Collide);

    // Brings the world up to date with transforms moved since the last fixed step.
    static void SyncTransforms();

    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 gravity);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

// A beam that bounces: from the ray's origin, up to `maxCasts` casts, each at most the length left
// of `maxLength`. A hit on a `targetLayers` layer ends the beam on the target; a hit on a
// `stopLayers` layer ends it there; any other hit reflects the beam about the surface normal and
// spends the distance travelled. A miss ends the beam `remaining length` further along.
struct ReflectionQuery {
    int layerMask = Physics::kDefaultRaycastLayers;  // what the beam can hit at all
    int targetLayers = 0;
    int stopLayers = 0;
    int maxCasts = 1;
    float maxLength = 100;
    TriggerQuery triggers = TriggerQuery::Collide;
};

enum class BeamEnd { Target, Stopped, Missed, OutOfCasts };

struct ReflectedBeam {
    std::vector<glm::vec3> points;  // the polyline: origin, every hit point, and the end of a miss
    std::vector<RaycastHit> hits;   // in order
    BeamEnd end = BeamEnd::OutOfCasts;
    // The target's hit when the beam reached one.
    const RaycastHit* target() const { return end == BeamEnd::Target ? &hits.back() : nullptr; }
};

ReflectedBeam RaycastWithReflections(const Ray& ray, const ReflectionQuery& query);

}  // namespace engine
