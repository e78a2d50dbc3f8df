/*
 * Ties collider components to the physics world: enabling one registers it, disabling takes it
 * out, and a shape setter stores its value and then asks for a rebuild. The shape itself travels
 * through `shapeDesc`, a plain copy of the current fields, so a setter must store before it calls
 * `ShapeChanged`. The link fields `object_`, `child_` and `serial_` are read here but not written.
 */
#include "engine/physics/collider.h"

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_internal.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToGlm;

void Collider::set_isTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!object_) return nullptr;
    auto* body = GetComponent<Rigidbody>();
    // A body that is not in the world counts as no body.
    return body && body->inWorld() ? body : nullptr;
}

Bounds Collider::bounds() const {
    const Transform* t = transform();
    // Without a world object there is no built shape to measure, hence the box of zero size.
    if (!object_) return {t->position(), glm::vec3(0)};
    const physics_detail::BuiltShape& built = object_->shapes[static_cast<std::size_t>(child_)];
    // A character's capsule ignores rotation, so the turn is left out of both offset and box: an
    // offset of (0, 1, 0) on an object rolled 90 degrees still lifts the box by 1.
    const bool upright = dynamic_cast<const CharacterController*>(this) != nullptr;
    const glm::quat rotation = upright ? glm::quat(1, 0, 0, 0) : t->rotation();
    const glm::vec3 center = t->position() + rotation * built.offset;
    btVector3 lo, hi;
    built.shape->getAabb(btTransform(ToBt(rotation), ToBt(center)), lo, hi);
    return Bounds::FromMinMax(ToGlm(lo), ToGlm(hi));
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void Collider::ShapeChanged() {
    // A zero serial marks a collider that is not registered, with nothing to rebuild. Testing
    // `object_` instead would also skip one that is registered but has no built object. The
    // rebuild takes the whole game object because its colliders share one compound.
    if (serial_ == 0) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Rebuild(*gameObject());
}

void BoxCollider::set_center(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}
void BoxCollider::set_size(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}
ShapeDesc BoxCollider::shapeDesc() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Box;
    desc.center = center_;
    desc.size = size_;
    return desc;
}

void SphereCollider::set_center(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}
void SphereCollider::set_radius(float radius) {
    radius_ = radius;
    ShapeChanged();
}
ShapeDesc SphereCollider::shapeDesc() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Sphere;
    desc.center = center_;
    desc.radius = radius_;
    return desc;
}

void CapsuleCollider::set_center(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}
void CapsuleCollider::set_radius(float radius) {
    radius_ = radius;
    ShapeChanged();
}
void CapsuleCollider::set_height(float height) {
    height_ = height;
    ShapeChanged();
}
void CapsuleCollider::set_direction(int axis) {
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider on '" + name() + "': direction " + std::to_string(axis) +
                        " is not 0 (x), 1 (y) or 2 (z); keeping " + std::to_string(direction_));
        return;
    }
    direction_ = axis;
    ShapeChanged();
}
ShapeDesc CapsuleCollider::shapeDesc() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Capsule;
    desc.center = center_;
    desc.radius = radius_;
    desc.height = height_;
    desc.direction = direction_;
    return desc;
}

void MeshCollider::set_mesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}
void MeshCollider::set_vertices(std::vector<glm::vec3> vertices) {
    // Other colliders may hold the same mesh, so the change is made on a copy; the triangles set
    // earlier, if there are some, come along.
    auto mesh = std::make_shared<CollisionMesh>(mesh_ ? *mesh_ : CollisionMesh{});
    mesh->vertices = std::move(vertices);
    set_mesh(std::move(mesh));
}
void MeshCollider::set_triangles(std::vector<int> indices) {
    auto mesh = std::make_shared<CollisionMesh>(mesh_ ? *mesh_ : CollisionMesh{});
    mesh->indices.clear();
    // Each negative index becomes the largest unsigned value, which no vertex list reaches, so the
    // mesh is turned away as out of range rather than wrapping to some other number.
    for (int index : indices)
        mesh->indices.push_back(index < 0 ? UINT32_MAX : static_cast<std::uint32_t>(index));
    set_mesh(std::move(mesh));
}
void MeshCollider::set_convex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}
ShapeDesc MeshCollider::shapeDesc() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Mesh;
    desc.mesh = mesh_;
    desc.convex = convex_;
    return desc;
}

}  // namespace engine
