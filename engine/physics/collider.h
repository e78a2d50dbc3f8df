#pragma once
// Colliders: the shapes the physics world knows objects by. A collider takes part while it is enabled
// on an active object; it sits on its object's layer (a change of layer or scale is taken at the next
// step or sync), may be a trigger (overlaps are reported, nothing is pushed), and moves with a rigid body on
// its own object when there is one, else follows its transform (taken before each fixed step, or at
// `Physics::SyncTransforms`). Sizes are in the object's local units: the object's scale at the time the shape
// is built applies.
//
// Switching a collider off (disabling it, deactivating or destroying its object) removes it at once:
// rays no longer hit it and its contacts end silently, with no exit callback on either side. Switched
// on again while overlapping, it raises an enter at the next fixed step.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/bounds.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

namespace physics_detail {
struct WorldObject;
}

// Triangles for a mesh collider, shared by every collider that uses them.
struct CollisionMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// What the physics world builds a collider's shape from.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0};
    glm::vec3 size{1};    // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2;     // capsule, end to end
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const CollisionMesh> mesh;
    bool convex = false;
};

class Collider : public Behaviour {
  public:
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool trigger);

    // The rigid body of this collider's own object, while both take part; null otherwise.
    Rigidbody* attachedRigidbody() const;
    // The world box around the collider as its transform places it now; empty at the object's
    // position while the collider takes no part.
    Bounds bounds() const;
    bool inWorld() const { return object_ != nullptr; }

    virtual ShapeDesc shapeDesc() const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Setters of the shape call this so the world rebuilds it.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    physics_detail::WorldObject* object_ = nullptr;
    int child_ = 0;             // its shape's index in the object's compound
    std::uint64_t serial_ = 0;  // registration order: the world's deterministic ordering key
};

class BoxCollider : public Collider {
  public:
    glm::vec3 center() const { return center_; }
    void set_center(glm::vec3 center);
    glm::vec3 size() const { return size_; }
    void set_size(glm::vec3 size);
    ShapeDesc shapeDesc() const override;

  private:
    glm::vec3 center_{0};
    glm::vec3 size_{1};
};

class SphereCollider : public Collider {
  public:
    glm::vec3 center() const { return center_; }
    void set_center(glm::vec3 center);
    float radius() const { return radius_; }
    void set_radius(float radius);
    ShapeDesc shapeDesc() const override;

  private:
    glm::vec3 center_{0};
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
  public:
    glm::vec3 center() const { return center_; }
    void set_center(glm::vec3 center);
    float radius() const { return radius_; }
    void set_radius(float radius);
    float height() const { return height_; }
    void set_height(float height);
    int direction() const { return direction_; }
    // 0 x, 1 y, 2 z; another value is logged and ignored.
    void set_direction(int axis);
    ShapeDesc shapeDesc() const override;

  private:
    glm::vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

// A triangle mesh, or its convex hull when `convex`. A mesh that is not convex only suits scenery and
// kinematic bodies: on a dynamic body or as a trigger it is logged and its hull is used instead.
// A mesh with no triangles or with indices out of range is logged and takes no part.
//
// Content gives the triangles as two lists, `vertices` (local positions) and `triangles` (three
// vertex indices each); the mesh is rebuilt whenever either is set, so the order does not matter.
class MeshCollider : public Collider {
  public:
    const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
    void set_mesh(std::shared_ptr<const CollisionMesh> mesh);
    void set_vertices(std::vector<glm::vec3> vertices);
    void set_triangles(std::vector<int> indices);
    bool convex() const { return convex_; }
    void set_convex(bool convex);
    ShapeDesc shapeDesc() const override;

  private:
    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
