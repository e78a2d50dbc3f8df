/*
 * Registers the physics components with the reflection system under the names content uses.
 * Property binds a name to a setter, while Field binds it straight to a member. Collider comes
 * first and the concrete shapes name it as their base, so isTrigger is declared once.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/reflect.h"

namespace engine {

void RegisterPhysicsTypes() {
    Reflect<Collider>("Collider").Property("isTrigger", &Collider::set_isTrigger);
    Reflect<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Property("center", &BoxCollider::set_center)
        .Property("size", &BoxCollider::set_size);
    Reflect<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Property("center", &SphereCollider::set_center)
        .Property("radius", &SphereCollider::set_radius);
    Reflect<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Property("center", &CapsuleCollider::set_center)
        .Property("radius", &CapsuleCollider::set_radius)
        .Property("height", &CapsuleCollider::set_height)
        .Property("direction", &CapsuleCollider::set_direction);
    // Content writes the triangles inline: vertex positions and three indices per triangle.
    Reflect<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Property("convex", &MeshCollider::set_convex)
        .Property("vertices", &MeshCollider::set_vertices)
        .Property("triangles", &MeshCollider::set_triangles);
    // A character mover is a Collider too, so it shares the base; skinWidth and slopeLimit are
    // bound as plain members, with no setter run when content writes them.
    Reflect<CharacterController>("CharacterController")
        .Base<Collider>()
        .Property("center", &CharacterController::set_center)
        .Property("radius", &CharacterController::set_radius)
        .Property("height", &CharacterController::set_height)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("slopeLimit", &CharacterController::slopeLimit);

    // The list holds names without values, so only their order can tie them to the enumerators. It
    // comes before Rigidbody, which has a property of this type.
    RegisterEnum<CollisionDetectionMode>(
        "CollisionDetectionMode", {"Discrete", "Continuous", "ContinuousDynamic", "ContinuousSpeculative"});
    Reflect<Rigidbody>("Rigidbody")
        .Property("mass", &Rigidbody::set_mass)
        .Property("isKinematic", &Rigidbody::set_isKinematic)
        .Property("useGravity", &Rigidbody::set_useGravity)
        .Property("collisionDetectionMode", &Rigidbody::set_collisionDetectionMode);
    // A plain field is enough here, because the raycaster reads eventMask afresh on each cast.
    Reflect<PhysicsRaycaster>("PhysicsRaycaster").Field("eventMask", &PhysicsRaycaster::eventMask);
}

}  // namespace engine
