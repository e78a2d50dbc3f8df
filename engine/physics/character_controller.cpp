/*
 * Moves a capsule through the physics world by sweeping it, stopping short of what it hits and
 * sliding the rest of the move along that surface. Move works on the capsule's centre and writes
 * the object's position back once at the end, then has the world place the mover. The flags gather
 * every contact of the call.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Enough slides for a corner and a floor at once; more only grind against the same surfaces.
constexpr int kMaxSlides = 4;
// Also keeps the division by the length in Move away from zero.
constexpr float kNegligibleMove = 1e-5f;
}  // namespace

void CharacterController::set_center(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}
void CharacterController::set_radius(float radius) {
    radius_ = radius;
    ShapeChanged();
}
void CharacterController::set_height(float height) {
    height_ = height;
    ShapeChanged();
}

ShapeDesc CharacterController::shapeDesc() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Capsule;
    desc.center = center_;
    desc.radius = radius_;
    desc.height = height_;
    desc.direction = 1;
    return desc;
}

// A refused move leaves the flags and grounded state of the previous one. A zero move is accepted
// but sweeps nothing, so it ends with no flags and not grounded.
CollisionFlags CharacterController::Move(glm::vec3 displacement) {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world || !inWorld()) {
        Debug::LogError("CharacterController.Move on '" + name() + "', which is not active");
        return CollisionFlags::None;
    }
    if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) || !std::isfinite(displacement.z)) {
        Debug::LogError("CharacterController.Move on '" + name() +
                        "': the displacement is not a finite vector");
        return CollisionFlags::None;
    }
    Transform* t = transform();
    const glm::vec3 offset = center_ * t->lossyScale();
    // A slope limit of 45 degrees gives about 0.707, so a surface with normal.y 0.8 counts as
    // ground and one with 0.6 as a side.
    const float groundCos = std::cos(glm::radians(slopeLimit));
    glm::vec3 at = t->position() + offset;
    glm::vec3 remaining = displacement;
    CollisionFlags flags = CollisionFlags::None;
    for (int slide = 0; slide < kMaxSlides && glm::length(remaining) > kNegligibleMove; ++slide) {
        const float length = glm::length(remaining);
        const glm::vec3 direction = remaining / length;
        // Sweep a skin further than the move, so that stopping a skin short still covers the move.
        const float reach = length + skinWidth;
        const auto hit = world->SweepMover(*this, at, at + direction * reach);
        if (!hit) {
            at += remaining;
            break;
        }
        // With a move of 1 and a skin of 0.1 the reach is 1.1, and a hit at fraction 0.5 gives
        // 0.55 - 0.1 = 0.45. The lower clamp keeps a hit closer than the skin from pushing the
        // capsule backwards.
        const float travel = std::clamp(hit->fraction * reach - skinWidth, 0.0f, length);
        at += direction * travel;
        if (hit->normal.y >= groundCos) {
            flags = flags | CollisionFlags::Below;
        } else if (hit->normal.y <= -groundCos) {
            flags = flags | CollisionFlags::Above;
        } else {
            flags = flags | CollisionFlags::Sides;
        }
        // What is left of the move runs along the surface.
        const glm::vec3 rest = direction * (length - travel);
        // Removes the part pointing into the surface: a rest of (1, -1, 0) on a floor with normal
        // (0, 1, 0) becomes (1, 0, 0).
        remaining = rest - hit->normal * glm::dot(rest, hit->normal);
    }
    t->SetPosition(at - offset);
    world->PlaceMover(*this);
    flags_ = flags;
    grounded_ = HasFlag(flags, CollisionFlags::Below);
    return flags;
}

}  // namespace engine
