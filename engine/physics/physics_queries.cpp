// Queries against the world as last synced: rays, overlaps and the mover's capsule sweeps.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/world_internal.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToGlm;
using physics_detail::WorldObject;

namespace {

const WorldObject* ObjectOf(const btCollisionObject* object) {
    return static_cast<const WorldObject*>(object->getUserPointer());
}

// The cast to unsigned makes the shift bring in zeros. With the mask ~(1 << 2), an object on layer
// 2 shifts a 0 into the lowest bit and is skipped, while one on layer 3 passes; a mask of -1
// admits each layer from 0 to 31.
bool Passes(const WorldObject* object, int layerMask, TriggerQuery triggers) {
    if (!object) return false;
    if (object->trigger && triggers == TriggerQuery::Ignore) return false;
    return (static_cast<std::uint32_t>(layerMask) >> object->layer) & 1u;
}

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A degenerate contact can come back without a normal; facing the query keeps NaN out of callers.
glm::vec3 UnitOr(glm::vec3 v, glm::vec3 fallback) {
    // Zero, infinite and NaN lengths all take the fallback, so the result is never the product of
    // a division by them.
    const float length = glm::length(v);
    return length > 1e-12f && std::isfinite(length) ? v / length : fallback;
}

// Keeps the nearest hit of a ray. Bullet asks `needsCollision` per object, then hands over hits
// one by one and takes the returned fraction as the new limit of the search.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    ClosestRay(int layerMask, TriggerQuery triggers, const Collider* ignore)
        : layerMask(layerMask), triggers(triggers), ignore(ignore) {
        // The GJK cast gives exact normals on curved shapes, which reflections depend on.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(ObjectOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), layerMask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const WorldObject* object = ObjectOf(result.m_collisionObject);
        // The triangle index is used to pick the part of the object that was hit; a result without
        // shape info counts as part 0.
        Collider* hit =
            object->ColliderAt(result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0);
        // Returning the unchanged fraction rejects the hit without shortening the ray, so a
        // surface behind the ignored collider can still be found.
        if (!hit || hit == ignore) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = hit;
        // A local normal needs the object's rotation but not its position, hence the basis alone.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    int layerMask;
    TriggerQuery triggers;
    const Collider* ignore;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
};

// Gathers the distinct colliders a probe shape overlaps. The found list is filled in whatever
// order Bullet reports contacts, so callers sort it afterwards.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* probe, int layerMask, TriggerQuery triggers)
        : probe(probe), layerMask(layerMask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return object != probe && Passes(ObjectOf(object), layerMask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports near misses with a positive distance. Exact touch, at distance 0,
        // counts as an overlap here, unlike a trigger contact, which needs a negative distance.
        if (point.getDistance() > 0) return 0;
        // The probe can arrive as either side, and the part index must be taken from the side that
        // is not the probe.
        const bool aIsProbe = a->getCollisionObject() == probe;
        const WorldObject* object = ObjectOf(aIsProbe ? b->getCollisionObject() : a->getCollisionObject());
        // Several contact points may lead to the same collider; it is listed once.
        if (Collider* c = object->ColliderAt(aIsProbe ? indexB : indexA))
            if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }

    const btCollisionObject* probe;
    int layerMask;
    TriggerQuery triggers;
    std::vector<Collider*> found;
};

// Finds the first solid surface that blocks a moving capsule. The motion must not be zero, since
// it is normalised here; `SweepMover` returns early in that case.
struct MoverSweep : btCollisionWorld::ConvexResultCallback {
    MoverSweep(const PhysicsWorld::Impl& impl, const WorldObject* self, btVector3 motion)
        : impl(impl), self(self), direction(motion.normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const WorldObject* object = ObjectOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        // The mover's own shape lies where the sweep starts and would block it at once, so it is
        // left out, as are triggers and layers set not to collide.
        return object && object != self && !object->trigger && impl.LayersCollide(self->layer, object->layer);
    }
    // Both vectors are of unit length, so their dot product is a cosine. Sliding along (1, 0, 0)
    // over a floor facing (0, 1, 0) gives 0 and goes on; falling along (0, -1, 0) onto it gives -1
    // and stops.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     result.m_hitNormalLocal;
        // Grazing a surface or leaving one it touches does not stop the capsule.
        if (n.dot(direction) > -1e-4f || result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        normal = n;
        const WorldObject* object = ObjectOf(result.m_hitCollisionObject);
        collider = object->ColliderAt(result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0);
        return result.m_hitFraction;
    }

    const PhysicsWorld::Impl& impl;
    const WorldObject* self;
    btVector3 direction;
    btVector3 normal{0, 0, 0};
    Collider* collider = nullptr;
};

// The probe is a temporary object that is never added to the world, so the test leaves nothing
// behind. It borrows `shape`, which has to live until the call returns.
std::vector<Collider*> Overlap(const PhysicsWorld::Impl& impl, btCollisionShape& shape, const btTransform& at,
                               int layerMask, TriggerQuery triggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);
    OverlapCollector collector(&probe, layerMask, triggers);
    // contactTest only reads the world; the cast lets a const query use it.
    const_cast<btDiscreteDynamicsWorld&>(impl.world).contactTest(&probe, collector);
    return collector.found;
}

}  // namespace

// Sorting by serial makes the result independent of the order in which Bullet visits objects.
std::vector<Collider*> PhysicsWorld::InRegistrationOrder(std::vector<Collider*> colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* x, const Collider* y) { return x->serial_ < y->serial_; });
    return colliders;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                                TriggerQuery triggers, const Collider* ignore) const {
    if (!Finite(ray.origin) || !Finite(ray.direction) || !(glm::length(ray.direction) > 1e-6f)) {
        Debug::LogError("Physics.Raycast: the ray's origin or direction is not a usable vector");
        return std::nullopt;
    }
    // Written as a negation so that NaN is refused along with zero and negative lengths. Unlike a
    // bad vector, this is an ordinary miss and is not logged.
    if (!(maxDistance > 0)) return std::nullopt;
    // Distances are along a unit direction, whatever length the caller's ray carries.
    const glm::vec3 direction = glm::normalize(ray.direction);
    // The hit fraction below is a share of this capped length, not of `maxDistance`: a fraction of
    // 0.25 on a length of 100 is a distance of 25.
    const float length = std::min(maxDistance, kMaxRayDistance);
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);
    ClosestRay callback(layerMask, triggers, ignore);
    impl_->world.rayTest(from, to, callback);
    if (!callback.collider) return std::nullopt;
    RaycastHit hit;
    hit.collider = callback.collider;
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = UnitOr(ToGlm(callback.normal), -direction);
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                                   TriggerQuery triggers) const {
    // A zero radius is allowed and tests a single point; negative, NaN and infinite radii give an
    // empty result without a log.
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return {};
    btSphereShape sphere(radius);
    return InRegistrationOrder(
        Overlap(*impl_, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, triggers));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                                glm::quat orientation, int layerMask,
                                                TriggerQuery triggers) const {
    if (!Finite(center) || !Finite(halfExtents)) return {};
    // A negative half extent describes the same box as its positive twin, so (-1, 2, 3) is taken
    // as (1, 2, 3).
    btBoxShape box(ToBt(glm::abs(halfExtents)));
    // The transform expects a unit quaternion, and a caller's orientation may not be exactly that.
    return InRegistrationOrder(Overlap(
        *impl_, box, btTransform(ToBt(glm::normalize(orientation)), ToBt(center)), layerMask, triggers));
}

// `from` and `to` place the capsule's own centre, as the built offset is not added here. The
// returned fraction is the share of the way that is free: 0.25 of a 4 unit move leaves 1 unit.
std::optional<PhysicsWorld::SweepHit> PhysicsWorld::SweepMover(const CharacterController& mover,
                                                               glm::vec3 from, glm::vec3 to) const {
    const WorldObject* self = mover.object_;
    // Equal ends give no direction, and normalising the motion would produce NaN.
    if (!self || from == to) return std::nullopt;
    // The cast is unchecked and relies on a mover's first shape being its capsule.
    const auto* capsule = static_cast<const btConvexShape*>(self->shapes[0].shape.get());
    const btTransform start(btQuaternion::getIdentity(), ToBt(from)),
        end(btQuaternion::getIdentity(), ToBt(to));
    MoverSweep callback(*impl_, self, ToBt(to - from));
    impl_->world.convexSweepTest(capsule, start, end, callback);
    if (!callback.hasHit()) return std::nullopt;
    const glm::vec3 against = -glm::normalize(to - from);
    return SweepHit{callback.m_closestHitFraction, UnitOr(ToGlm(callback.normal), against),
                    callback.collider};
}

// Carries a mover's new transform into Bullet. The order matters: the pose is computed first, then
// written to the collision object, and the broadphase box is refreshed from it last. Without that
// refresh, rays and sweeps would still look for the capsule in its old box and could miss it.
void PhysicsWorld::PlaceMover(const CharacterController& mover) {
    WorldObject* object = mover.object_;
    if (!object) return;
    object->pose = impl_->PoseOf(*object);
    object->object->setWorldTransform(object->pose.ToBt());
    impl_->world.updateSingleAabb(object->object.get());
}

}  // namespace engine
