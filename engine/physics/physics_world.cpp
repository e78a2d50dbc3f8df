/*
 * Mirrors colliders and rigid bodies as Bullet collision objects and keeps the two sides in step.
 * Adding or removing a component rebuilds what its game object has in the world: DestroyObjectsOf
 * saves the velocities, then CreateObjectsOf makes the objects anew. A step pulls transform
 * changes into Bullet, simulates, writes dynamic bodies back to their transforms, and only then
 * collects and delivers contacts. WorldObject is the link: Bullet reaches it through the user
 * pointer and components through object_, and its stored pose tells moves by game code from moves
 * by the simulation.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/world_internal.h"

namespace engine {

using physics_detail::BuiltShape;
using physics_detail::Kind;
using physics_detail::Pose;
using physics_detail::ToBt;
using physics_detail::ToGlm;
using physics_detail::WorldObject;

namespace {

constexpr std::uint32_t kAllLayerBits = 0xffffffffu;
// Hull margins inflate the shape; a small one keeps rays and contacts close to the true surface.
constexpr btScalar kHullMargin = 0.005f;

// The world keeps one per runtime, made the first time something asks for it.
struct WorldHolder {
    std::unique_ptr<PhysicsWorld> world;
};

// A layer serves both as a row of layerMasks and as a shift into a 32-bit mask, where a shift by
// 32 or more, or by a negative count, is undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

int LayerOf(const GameObject& owner) {
    const int layer = owner.layer();
    if (ValidLayer(layer)) return layer;
    Debug::LogError("Physics: object '" + owner.name() + "' is on layer " + std::to_string(layer) +
                    ", outside 0..31; it collides as layer 0");
    return 0;
}

// xyz holds three scalars per point, so 24 values make 8 points. Bullet copies them into the hull,
// which does not need the vector afterwards.
std::unique_ptr<btCollisionShape> HullOf(const std::vector<btScalar>& xyz) {
    auto hull = std::make_unique<btConvexHullShape>(xyz.data(), static_cast<int>(xyz.size() / 3),
                                                    static_cast<int>(3 * sizeof(btScalar)));
    hull->setMargin(kHullMargin);
    return hull;
}

// The index check keeps Bullet from reading past the vertex array. It also catches a mesh with
// triangles but no vertices, since no index is below 0. Only the first problem found is logged.
bool ValidMesh(const Collider& collider, const CollisionMesh* mesh) {
    std::string problem;
    if (!mesh || mesh->indices.empty()) {
        problem = "has no triangles";
    } else if (mesh->indices.size() % 3 != 0) {
        problem = "has an index count that is not a multiple of 3";
    } else if (std::any_of(mesh->indices.begin(), mesh->indices.end(),
                           [&](std::uint32_t i) { return i >= mesh->vertices.size(); })) {
        problem = "has an index beyond its vertices";
    }
    if (problem.empty()) return true;
    Debug::LogError("MeshCollider on '" + collider.name() + "' " + problem + "; it takes no part in physics");
    return false;
}

// Builds a collider's shape at the object's scale. `mustBeConvex`: a dynamic body or a trigger,
// where a triangle soup would not collide properly.
BuiltShape BuildShape(const Collider& collider, glm::vec3 scale, bool mustBeConvex) {
    const ShapeDesc desc = collider.shapeDesc();
    // Extents use the magnitude of the scale while the centre keeps its sign: a box of size 2
    // centred at x = 1 under scale -3 gets half extent 3 and offset -3.
    const glm::vec3 s = glm::abs(scale);
    BuiltShape built;
    built.offset = desc.center * scale;
    switch (desc.kind) {
        case ShapeKind::Box:
            built.shape = std::make_unique<btBoxShape>(ToBt(glm::abs(desc.size) * 0.5f * s));
            break;
        case ShapeKind::Sphere:
            built.shape = std::make_unique<btSphereShape>(std::abs(desc.radius) * std::max({s.x, s.y, s.z}));
            break;
        case ShapeKind::Capsule: {
            const int axis = std::clamp(desc.direction, 0, 2);
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float radius = std::abs(desc.radius) * across;
            // Bullet's capsule height leaves out the caps. Direction 1, radius 0.5, height 2 and
            // scale (1, 2, 1) give radius 0.5 and a straight part of 2 * 2 - 1 = 3. A height
            // shorter than both caps clamps to 0, which leaves a sphere.
            const float cylinder = std::max(0.0f, std::abs(desc.height) * s[axis] - 2 * radius);
            if (axis == 0) built.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (axis == 1) built.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            if (axis == 2) built.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            break;
        }
        case ShapeKind::Mesh: {
            const CollisionMesh* mesh = desc.mesh.get();
            // The shape stays null for a bad mesh, and both CreateObjectsOf and CreateBody skip a
            // collider without a shape, so it gets no object.
            if (!ValidMesh(collider, mesh)) break;
            for (const glm::vec3& v : mesh->vertices)
                for (int k = 0; k < 3; ++k) built.vertices.push_back(v[k] * scale[k]);
            if (desc.convex || mustBeConvex) {
                if (!desc.convex)
                    Debug::LogError(
                        "MeshCollider on '" + collider.name() +
                        "' is not convex but is a trigger or on a dynamic body; its convex hull is used");
                built.shape = HullOf(built.vertices);
                break;
            }
            built.indices.assign(mesh->indices.begin(), mesh->indices.end());
            // The array keeps raw pointers into built.indices and built.vertices. They survive the
            // later move into object.shapes, since a moved vector hands over its buffer, but
            // resizing either vector would leave the mesh reading freed memory.
            built.triangles = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(built.indices.size() / 3), built.indices.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(mesh->vertices.size()),
                built.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
            built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
            break;
        }
    }
    return built;
}

// The object of the nearest rigid body at or above `owner`, or `owner` itself when none.
const GameObject* AssemblyOf(const GameObject* owner) {
    for (const Transform* t = owner->transform(); t; t = t->parent()) {
        const auto* body = t->gameObject()->GetComponent<Rigidbody>();
        if (body && body->inWorld()) return t->gameObject();
    }
    return owner;
}

template <class T>
std::vector<T*> ComponentsOf(GameObject& owner) {
    std::vector<T*> out;
    for (const auto& c : owner.components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

}  // namespace

// ---- WorldObject ----

Collider* WorldObject::ColliderAt(int index) const {
    if (colliders.empty()) return nullptr;
    // A lone collider reports triangle indices for meshes: it is always that collider.
    if (colliders.size() == 1 || index < 0 || static_cast<std::size_t>(index) >= colliders.size())
        return colliders[0];
    // For a compound, Bullet's child index equals the position in this list, because CreateBody
    // fills colliders and shapes together and skips shapeless colliders in both.
    return colliders[static_cast<std::size_t>(index)];
}

// ---- Impl ----

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                             btBroadphaseProxy* b) const {
    const auto* oa =
        static_cast<const WorldObject*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
    const auto* ob =
        static_cast<const WorldObject*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
    if (!oa || !ob || !impl.LayersCollide(oa->layer, ob->layer)) return false;
    // The parts of one body never meet: its own triggers, and colliders riding on its children.
    if (oa->owner == ob->owner || AssemblyOf(oa->owner) == AssemblyOf(ob->owner)) return false;
    // The layer and assembly tests above bind triggers too. Past them a trigger may overlap even
    // static objects, but a solid pair needs a dynamic side, since the solver can move neither of
    // two static or kinematic objects.
    if (oa->trigger || ob->trigger) return true;
    return oa->kind == Kind::Dynamic || ob->kind == Kind::Dynamic;
}

PhysicsWorld::Impl::Impl() {
    layerMasks.fill(kAllLayerBits);
    // With this callback set, Bullet no longer compares group and mask bits, so the -1 values
    // passed in AddToBullet decide nothing and PairFilter alone picks the pairs.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
}

PhysicsWorld::Impl::~Impl() {
    // Bullet's world walks its objects when it goes; they must leave it while they still exist.
    for (auto& object : objects) RemoveFromBullet(*object);
    objects.clear();
}

bool PhysicsWorld::Impl::LayersCollide(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (layerMasks[static_cast<std::size_t>(a)] >> b) & 1u;
}

// Gives the place of Bullet's frame: the shape's centre, or the object's origin for a compound,
// whose children carry their own offsets. A direct body at (5, 0, 0) with offset (0, 1, 0), turned
// 90 degrees about z, sits at (4, 0, 0). Movers stay upright, so their offset is not rotated. A
// body without shapes is not direct and never reaches shapes[0].
Pose PhysicsWorld::Impl::PoseOf(const WorldObject& object) const {
    const Transform* t = object.owner->transform();
    const glm::vec3 position = t->position();
    if (object.kind == Kind::Mover) return {position + object.shapes[0].offset, glm::quat(1, 0, 0, 0)};
    const glm::quat rotation = t->rotation();
    if (object.body && !object.direct) return {position, rotation};
    return {position + rotation * object.shapes[0].offset, rotation};
}

// Each object has its own allocation, so its address holds while the list grows or is reordered.
// Components and Bullet's user pointers rely on that.
WorldObject& PhysicsWorld::Impl::NewObject(GameObject& owner, Kind kind) {
    auto object = std::make_unique<WorldObject>();
    object->kind = kind;
    object->owner = &owner;
    // The raw layer is kept beside the corrected one. SyncAll compares against it, so an object on
    // a bad layer is not rebuilt, and logged, again at every step.
    object->sourceLayer = owner.layer();
    object->layer = LayerOf(owner);
    object->scale = owner.transform()->lossyScale();
    object->index = objects.size();
    objects.push_back(std::move(object));
    return *objects.back();
}

void PhysicsWorld::Impl::AddToBullet(WorldObject& object) {
    // Set before the add, which can already run the pair filter; that refuses any object whose
    // user pointer is null.
    object.object->setUserPointer(&object);
    if (btRigidBody* rigid = object.rigid()) {
        world.addRigidBody(rigid, -1, -1);
    } else {
        world.addCollisionObject(object.object.get(), -1, -1);
    }
}

void PhysicsWorld::Impl::RemoveFromBullet(WorldObject& object) {
    if (object.object) world.removeCollisionObject(object.object.get());
}

void PhysicsWorld::Impl::ReaddAll() {
    for (auto& object : objects) RemoveFromBullet(*object);
    for (auto& object : objects) AddToBullet(*object);
}

// The colliders of one body share a WorldObject, hence the search before each push. The two out
// values are written only when a dynamic object goes, so the caller must set them beforehand.
void PhysicsWorld::Impl::DestroyObjectsOf(GameObject& owner, glm::vec3* keptVelocity, glm::vec3* keptSpin) {
    std::vector<WorldObject*> doomed;
    for (Collider* c : ComponentsOf<Collider>(owner))
        if (c->object_ && std::find(doomed.begin(), doomed.end(), c->object_) == doomed.end())
            doomed.push_back(c->object_);
    for (Rigidbody* b : ComponentsOf<Rigidbody>(owner))
        if (b->object_ && std::find(doomed.begin(), doomed.end(), b->object_) == doomed.end())
            doomed.push_back(b->object_);
    for (WorldObject* object : doomed) {
        if (object->kind == Kind::Dynamic) {
            *keptVelocity = ToGlm(object->rigid()->getLinearVelocity());
            *keptSpin = ToGlm(object->rigid()->getAngularVelocity());
        }
        RemoveFromBullet(*object);
        for (Collider* c : object->colliders) c->object_ = nullptr;
        if (object->body) object->body->object_ = nullptr;
        // Swap-remove keeps every other object's index valid.
        const std::size_t at = object->index;
        // Removing A from [A, B, C] swaps it with C, gives C index 0 and pops A. The last object
        // is simply popped.
        if (at + 1 != objects.size()) {
            std::swap(objects[at], objects.back());
            objects[at]->index = at;
        }
        objects.pop_back();
    }
}

void PhysicsWorld::Impl::CreateObjectsOf(GameObject& owner, glm::vec3 velocity, glm::vec3 spin) {
    Rigidbody* body = nullptr;
    for (Rigidbody* b : ComponentsOf<Rigidbody>(owner))
        if (b->registered_) {
            body = b;
            break;
        }
    // Solid colliders join the body; triggers and movers get an object each, as do all colliders
    // when there is no registered body. Serial 0 marks a collider that is not registered, and it
    // is left out.
    std::vector<Collider*> solid, standalone;
    for (Collider* c : ComponentsOf<Collider>(owner)) {
        if (c->serial_ == 0) continue;
        const bool isMover = dynamic_cast<CharacterController*>(c) != nullptr;
        (body && !c->isTrigger() && !isMover ? solid : standalone).push_back(c);
    }

    const glm::vec3 scale = owner.transform()->lossyScale();
    if (body) CreateBody(owner, *body, solid, velocity, spin);

    for (Collider* c : standalone) {
        auto* mover = dynamic_cast<CharacterController*>(c);
        BuiltShape built = BuildShape(*c, scale, c->isTrigger());
        if (!built.shape) continue;
        WorldObject& object = NewObject(owner, mover ? Kind::Mover : Kind::Static);
        object.trigger = c->isTrigger();
        object.mover = mover;
        object.colliders.push_back(c);
        object.shapes.push_back(std::move(built));
        object.pose = PoseOf(object);
        auto bt = std::make_unique<btCollisionObject>();
        bt->setCollisionShape(object.shapes[0].shape.get());
        bt->setWorldTransform(object.pose.ToBt());
        int flags = bt->getCollisionFlags();
        flags |= mover ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        // Overlaps are still found, but the solver pushes nothing apart.
        if (object.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        bt->setCollisionFlags(flags);
        if (mover) bt->forceActivationState(DISABLE_DEACTIVATION);
        object.object = std::move(bt);
        c->object_ = &object;
        c->child_ = 0;
        AddToBullet(object);
    }
}

void PhysicsWorld::Impl::CreateBody(GameObject& owner, Rigidbody& body, const std::vector<Collider*>& solid,
                                    glm::vec3 velocity, glm::vec3 spin) {
    const bool dynamic = !body.isKinematic();
    const glm::vec3 scale = owner.transform()->lossyScale();
    WorldObject& object = NewObject(owner, dynamic ? Kind::Dynamic : Kind::Kinematic);
    object.body = &body;
    for (Collider* c : solid) {
        BuiltShape built = BuildShape(*c, scale, dynamic);
        if (!built.shape) continue;
        c->object_ = &object;
        c->child_ = static_cast<int>(object.colliders.size());
        object.colliders.push_back(c);
        object.shapes.push_back(std::move(built));
    }
    // A lone collider is the body's shape itself, centred on the collider: Bullet sweeps only
    // convex shapes, so this is what lets continuous detection work. Several go into a compound.
    btCollisionShape* shape = nullptr;
    if (object.shapes.size() == 1) {
        object.direct = true;
        shape = object.shapes[0].shape.get();
    } else {
        object.compound = std::make_unique<btCompoundShape>();
        // Bullet puts a body's centre of mass at its frame's origin, so a compound balances about
        // the object's origin, while a direct body balances about its collider's centre.
        for (const BuiltShape& built : object.shapes)
            object.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(built.offset)),
                                           built.shape.get());
        shape = object.compound.get();
    }
    const float mass = dynamic ? body.mass() : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) {
        // Without a shape there is no extent to take inertia from: a unit tensor keeps it turnable.
        if (object.shapes.empty()) {
            inertia = btVector3(mass, mass, mass);
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
    }
    object.pose = PoseOf(object);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = object.pose.ToBt();
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->forceActivationState(DISABLE_DEACTIVATION);
    if (!dynamic)
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Has to come before AddToBullet, since adding a body gives it the world's gravity unless this
    // flag is set.
    if (dynamic && !body.useGravity()) rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (dynamic && body.collisionDetectionMode() != CollisionDetectionMode::Discrete) {
        if (object.direct && shape->isConvex()) {
            btVector3 lo, hi;
            shape->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 extent = hi - lo;
            // For a ball of radius 0.5 this is 1: the ball is swept once a step moves it more than
            // 0.5, using a sphere of radius 0.4, which fits inside it.
            const float smallest = std::min({extent.x(), extent.y(), extent.z()});
            // Sweep whenever a step moves the body more than half its thinnest extent.
            rigid->setCcdMotionThreshold(smallest * 0.5f);
            rigid->setCcdSweptSphereRadius(smallest * 0.4f);
        } else if (!object.shapes.empty()) {  // a collider still to come rebuilds the body
            Debug::LogWarning("Rigidbody on '" + owner.name() +
                              "': continuous collision detection needs exactly one "
                              "solid collider on the body's object; it has " +
                              std::to_string(object.shapes.size()) + ", so it is detected step by step");
        }
    }
    object.object = std::move(rigid);
    body.object_ = &object;
    AddToBullet(object);
    if (dynamic) {
        // Carries over what DestroyObjectsOf saved, so gaining a collider or changing scale does
        // not stop a moving body. A body that was new or kinematic gets zeros and starts at rest.
        object.rigid()->setLinearVelocity(ToBt(velocity));
        object.rigid()->setAngularVelocity(ToBt(spin));
        if (!body.useGravity()) object.rigid()->setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::Impl::SyncAll(std::vector<GameObject*>& toRebuild) {
    for (auto& holder : objects) {
        WorldObject& object = *holder;
        const Transform* t = object.owner->transform();
        // Scale is baked into the shapes and layers are filtered when pairs form, so these changes
        // need a rebuild, not a move. Owners are only gathered here, because Rebuild adds to and
        // removes from the list this loop walks.
        if (t->lossyScale() != object.scale || object.owner->layer() != object.sourceLayer) {
            if (std::find(toRebuild.begin(), toRebuild.end(), object.owner) == toRebuild.end())
                toRebuild.push_back(object.owner);
            continue;
        }
        const Pose pose = PoseOf(object);
        // The comparison is against the last pose exchanged with Bullet. WriteBack stores what it
        // wrote, so the simulation's own motion passes as unchanged and only moves made elsewhere
        // go on.
        if (pose == object.pose) continue;
        object.pose = pose;
        const btTransform placed = pose.ToBt();
        object.object->setWorldTransform(placed);
        // A dynamic body moved by game code is teleported, not swept there.
        if (object.kind == Kind::Dynamic) object.object->setInterpolationWorldTransform(placed);
        // The broadphase works from stored boxes; without this refresh, a ray cast before the next
        // step would look for the object in its old place.
        world.updateSingleAabb(object.object.get());
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& holder : objects) {
        WorldObject& object = *holder;
        if (object.kind != Kind::Dynamic) continue;
        const btTransform& placed = object.object->getWorldTransform();
        Transform* t = object.owner->transform();
        const glm::quat rotation = ToGlm(placed.getRotation());
        const glm::vec3 offset = object.direct ? object.shapes[0].offset : glm::vec3(0);
        // Undoes the offset PoseOf added: a frame at (4, 0, 0) with a rotated offset of (-1, 0, 0)
        // puts the object back at (5, 0, 0).
        t->SetPosition(ToGlm(placed.getOrigin()) - rotation * offset);
        t->SetRotation(rotation);
        // Read back what the transform holds, so rounding in its parent space is not taken for a
        // teleport at the next step.
        object.pose = PoseOf(object);
    }
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    Runtime& runtime = Runtime::Current();
    // The runtime clears its hooks before its statics go, so the hook never outlives the world.
    runtime.AddHook(Phase::FixedStep,
                    [this, &runtime] { Step(static_cast<float>(runtime.time().fixedDeltaTime)); });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    WorldHolder& holder = StaticState<WorldHolder>();
    if (!holder.world) holder.world = std::make_unique<PhysicsWorld>();
    return *holder.world;
}

// Unlike Get, this makes nothing: it gives null without a runtime, or before Get has made the
// world.
PhysicsWorld* PhysicsWorld::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    WorldHolder* holder = runtime->TryStatics<WorldHolder>();
    return holder ? holder->world.get() : nullptr;
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(impl_->world.getGravity());
}
void PhysicsWorld::set_gravity(glm::vec3 gravity) {
    // Bullet passes the new value on to active bodies without BT_DISABLE_WORLD_GRAVITY. CreateBody
    // turns deactivation off, so bodies already at rest receive it as well.
    impl_->world.setGravity(ToBt(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Debug::LogError("Physics.IgnoreLayerCollision: layers " + std::to_string(a) + " and " +
                        std::to_string(b) + " must be within 0..31");
        return;
    }
    // LayersCollide reads a single row, so both halves are written: ignoring 8 and 9 clears bit 9
    // of row 8 and bit 8 of row 9.
    auto set = [&](int row, int column) {
        auto& bits = impl_->layerMasks[static_cast<std::size_t>(row)];
        bits = ignore ? bits & ~(1u << column) : bits | (1u << column);
    };
    set(a, b);
    set(b, a);
    // Bullet filters a pair only when it first appears; existing pairs must be found again.
    impl_->ReaddAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && !impl_->LayersCollide(a, b);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return impl_->LayersCollide(a, b);
}

void PhysicsWorld::SyncTransforms() {
    std::vector<GameObject*> rebuild;
    impl_->SyncAll(rebuild);
    for (GameObject* owner : rebuild) Rebuild(*owner);
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0)) return;
    if (impl_->stepping) {
        // From a contact callback: the step under way still walks its own lists.
        Debug::LogError("Physics: a step was asked for during a step; it is skipped");
        return;
    }
    impl_->stepping = true;
    SyncTransforms();
    // With 0 substeps Bullet advances by exactly dt in one step, without splitting or
    // interpolating; the fixed step hook already supplies an even dt.
    impl_->world.stepSimulation(dt, 0);
    impl_->WriteBack();
    // Contacts follow WriteBack, so their handlers see the transforms this step produced. The
    // stepping flag stays up until delivery is over, which is what refuses a nested step.
    impl_->CollectContacts();
    impl_->DiffAndDeliver();
    impl_->stepping = false;
}

void PhysicsWorld::Add(Collider& collider) {
    // A nonzero serial marks a registered collider, so a repeated Add changes nothing. The whole
    // object is rebuilt because one more solid collider can turn a direct body into a compound.
    if (collider.serial_ != 0) return;
    collider.serial_ = impl_->nextSerial++;
    ++impl_->colliderCount;
    Rebuild(*collider.gameObject());
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.serial_ == 0) return;
    // Needs the serial, so it comes before the reset. The reset in turn comes before Rebuild,
    // which would otherwise create the collider again.
    impl_->ForgetPairsOf(collider.serial_);
    collider.serial_ = 0;
    --impl_->colliderCount;
    Rebuild(*collider.gameObject());
    collider.object_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.registered_) return;
    // Set before Rebuild, which chooses the body by this flag and gathers into it the solid
    // colliders that stood as static objects.
    body.registered_ = true;
    Rebuild(*body.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body.registered_) return;
    // With the flag down, Rebuild turns the body's solid colliders into static objects of their
    // own, unless another registered body on the object takes them.
    body.registered_ = false;
    Rebuild(*body.gameObject());
    body.object_ = nullptr;
}

void PhysicsWorld::Rebuild(GameObject& owner) {
    glm::vec3 velocity(0), spin(0);
    impl_->DestroyObjectsOf(owner, &velocity, &spin);
    impl_->CreateObjectsOf(owner, velocity, spin);
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->colliderCount;
}

}  // namespace engine
