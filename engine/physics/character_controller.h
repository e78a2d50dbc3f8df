#pragma once
// A kinematic character mover: an upright capsule that moves only when told to. `Move` sweeps the
// capsule along the displacement against solid colliders of the layers its own layer collides
// with, stops a skin short of what it meets and slides the rest of the way along the surface, so a
// character walks along walls and stops in corners. It applies no gravity of its own: a fall is a
// downward displacement like any other. As a collider it meets triggers like any collider (enter,
// stay and exit at the fixed steps) and is hit by rays; it reports no collision callbacks, since it
// never overlaps what it runs into.
//
// The capsule keeps upright whatever the object's rotation; radius and height scale with the
// object's scale (radius by the larger horizontal scale).
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

// Which sides of the capsule touched something during a move; combined with `|`.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

class CharacterController : public Collider {
  public:
    glm::vec3 center() const { return center_; }
    void set_center(glm::vec3 center);
    float radius() const { return radius_; }
    void set_radius(float radius);
    float height() const { return height_; }
    void set_height(float height);

    float skinWidth = 0.01f;  // the gap kept to surfaces, so the next sweep starts clear of them
    float slopeLimit = 45;    // degrees: steeper surfaces count as walls, flatter ones as ground

    // Moves by `displacement` (world units) and says which sides touched something. A controller
    // that takes no part (disabled, inactive) logs an error and does not move.
    CollisionFlags Move(glm::vec3 displacement);
    // Whether the last Move ended touching ground below.
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }

    ShapeDesc shapeDesc() const override;

  private:
    glm::vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
