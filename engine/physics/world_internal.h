#pragma once
// The Bullet side of the physics world: what each collider and body is in Bullet, and the world's
// own state. Only the physics module's sources include this; everything public stays Bullet-free.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class CharacterController;

namespace physics_detail {

inline btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    friend bool operator==(const Pose&, const Pose&) = default;
    btTransform ToBt() const {
        return btTransform(physics_detail::ToBt(rotation), physics_detail::ToBt(position));
    }
};

enum class Kind {
    Static,     // a plain collider or trigger: follows its transform
    Kinematic,  // a kinematic body: follows its transform, pushes dynamic bodies
    Dynamic,    // a dynamic body: simulated, written back to its transform
    Mover,      // a character controller's capsule: placed by Move and by its transform
};

// One collider's Bullet shape, and the triangle data a mesh shape points into.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    glm::vec3 offset{0};  // the collider's scaled centre in its object's frame
};

// One Bullet collision object: a standalone collider, or a rigid body with the solid colliders of
// its object (the lone collider's shape itself, or several as the children of a compound shape).
struct WorldObject {
    Kind kind = Kind::Static;
    bool trigger = false;
    int layer = 0;        // the layer it collides as
    int sourceLayer = 0;  // its object's layer when it was built (a change rebuilds it)
    GameObject* owner = nullptr;
    Rigidbody* body = nullptr;
    const CharacterController* mover = nullptr;
    std::vector<Collider*> colliders;  // compound children in order; exactly one when standalone
    std::vector<BuiltShape> shapes;    // parallel to `colliders`
    std::unique_ptr<btCompoundShape> compound;
    bool direct = false;  // a body whose shape is its lone collider's, placed at that collider's centre
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    glm::vec3 scale{1};                         // the lossy scale the shapes were built at
    Pose pose;                                  // the last pose handed to or taken from Bullet
    std::size_t index = 0;                      // in the world's list

    btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    // The collider of a Bullet child index (a compound child, or a triangle of a lone mesh).
    Collider* ColliderAt(int index) const;
};

// A pair of touching colliders as one fixed step saw it. `low` is the collider registered first.
struct PairRecord {
    std::uint64_t lowSerial = 0;
    std::uint64_t highSerial = 0;
    bool trigger = false;
    Collider* low = nullptr;
    Collider* high = nullptr;
    std::uint32_t firstContact = 0;  // into the step's contact list; normals face `low`
    std::uint32_t contactCount = 0;

    auto Key() const { return std::tuple(lowSerial, highSerial, trigger); }
};

struct RawContact {
    PairRecord pair;
    ContactPoint point;
    std::size_t order = 0;  // as Bullet listed it, to keep the sort stable
};

enum class ContactPhase { Exit, Enter, Stay };

struct ContactEvent {
    ContactPhase phase = ContactPhase::Stay;
    PairRecord pair;
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    // Filters pairs before Bullet looks at them: by layer, and away from solid pairs that nothing
    // would be told about or pushed by.
    struct PairFilter : btOverlapFilterCallback {
        explicit PairFilter(const Impl& impl) : impl(impl) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
        const Impl& impl;
    };

    Impl();
    ~Impl();

    bool LayersCollide(int a, int b) const;
    physics_detail::Pose PoseOf(const physics_detail::WorldObject& object) const;

    // World objects (physics_world.cpp).
    void DestroyObjectsOf(GameObject& owner, glm::vec3* keptVelocity, glm::vec3* keptSpin);
    void CreateObjectsOf(GameObject& owner, glm::vec3 velocity, glm::vec3 spin);
    void CreateBody(GameObject& owner, Rigidbody& body, const std::vector<Collider*>& solid,
                    glm::vec3 velocity, glm::vec3 spin);
    physics_detail::WorldObject& NewObject(GameObject& owner, physics_detail::Kind kind);
    void AddToBullet(physics_detail::WorldObject& object);
    void RemoveFromBullet(physics_detail::WorldObject& object);
    void ReaddAll();
    // Syncs every object to its transform; collects objects whose scale or layer changed.
    void SyncAll(std::vector<GameObject*>& toRebuild);
    void WriteBack();

    // Contacts (physics_contacts.cpp).
    void CollectContacts();
    void DiffAndDeliver();
    void Deliver(const physics_detail::ContactEvent& event);
    void ForgetPairsOf(std::uint64_t serial);

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter{*this};

    std::array<std::uint32_t, 32> layerMasks{};
    std::vector<std::unique_ptr<physics_detail::WorldObject>> objects;
    std::uint64_t nextSerial = 1;
    bool stepping = false;
    std::size_t colliderCount = 0;

    std::vector<physics_detail::PairRecord> previous;
    std::vector<physics_detail::PairRecord> current;
    std::vector<ContactPoint> contacts;  // of the pairs in `current`
    std::vector<physics_detail::ContactEvent> events;
    std::vector<physics_detail::RawContact> raw;
    std::vector<Component*> targets;  // of the delivery under way
    Collision scratch;  // reused for every solid delivery, so a step does not allocate per contact
};

}  // namespace engine
