/*
 * Passes static queries and settings on to the current world, fetched again on each call, and
 * traces bouncing beams on top of the world's ray cast. The beam calls the world directly because
 * it needs the extra argument that skips one collider.
 */
#include "engine/physics/physics.h"

#include "engine/core/gameobject.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {
std::uint32_t LayerBit(const Collider& collider) {
    const int layer = collider.gameObject()->layer();
    // Layer 3 gives 8. A layer outside 0 to 31 falls back to the bit of layer 0, as shifting by
    // such an amount is undefined.
    return layer >= 0 && layer < 32 ? 1u << layer : 1u;
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           TriggerQuery triggers) {
    return PhysicsWorld::Get().Raycast(ray, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           int layerMask, TriggerQuery triggers) {
    Ray ray;
    ray.origin = origin;
    // A zero direction stays zero rather than turning into NaN; the world reports it.
    ray.direction = glm::length(direction) > 0 ? glm::normalize(direction) : direction;
    return PhysicsWorld::Get().Raycast(ray, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                              TriggerQuery triggers) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                           int layerMask, TriggerQuery triggers) {
    return PhysicsWorld::Get().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}
glm::vec3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::SetGravity(glm::vec3 gravity) {
    PhysicsWorld::Get().set_gravity(gravity);
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b);
}

// With `maxLength` 10 and `maxCasts` 3, hits after 4 and then 3 units leave 3 for the last cast;
// if that misses, the beam has four points, two hits and ends as `Missed`.
ReflectedBeam RaycastWithReflections(const Ray& ray, const ReflectionQuery& query) {
    PhysicsWorld& world = PhysicsWorld::Get();
    ReflectedBeam beam;
    beam.points.push_back(ray.origin);
    Ray segment = ray;
    float remaining = query.maxLength;
    // The surface just left cannot be hit again before another bounce (mirrors are convex), and
    // skipping it keeps the next cast from finding its own starting point.
    const Collider* leaving = nullptr;
    for (int cast = 0; cast < query.maxCasts; ++cast) {
        const auto hit = world.Raycast(segment, remaining, query.layerMask, query.triggers, leaving);
        if (!hit) {
            // With no length left the world casts nothing and the beam ends here too; the clamp
            // keeps a negative rest from placing the end behind the segment's start.
            beam.points.push_back(segment.GetPoint(std::max(remaining, 0.0f)));
            beam.end = BeamEnd::Missed;
            return beam;
        }
        beam.points.push_back(hit->point);
        beam.hits.push_back(*hit);
        const std::uint32_t bit = LayerBit(*hit->collider);
        // Targets are tested before stops, so a layer in both masks ends the beam as `Target`. The
        // hit is already stored by then, which `ReflectedBeam::target` relies on when it takes the
        // last one.
        if (static_cast<std::uint32_t>(query.targetLayers) & bit) {
            beam.end = BeamEnd::Target;
            return beam;
        }
        if (static_cast<std::uint32_t>(query.stopLayers) & bit) {
            beam.end = BeamEnd::Stopped;
            return beam;
        }
        remaining -= hit->distance;
        segment.origin = hit->point;
        // The formula needs a unit normal, which the world's ray cast supplies: (1, -1, 0) off a
        // floor facing (0, 1, 0) becomes (1, 1, 0).
        segment.direction = glm::reflect(segment.direction, hit->normal);
        leaving = hit->collider;
    }
    // The casts ran out on a reflecting surface, so the last point is that hit. With `maxCasts` at
    // zero or below, the beam holds just its origin.
    beam.end = BeamEnd::OutOfCasts;
    return beam;
}

}  // namespace engine
