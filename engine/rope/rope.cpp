/*
 * Simulates a rope with Verlet integration. Rebuild lays the particles in a straight line and
 * fixes the rope's length; each FixedUpdate then runs Step, which places the pinned ends, advances
 * the free particles and calls SatisfyLengths to restore the segment lengths. points_ and
 * previous_ must stay the same size, since a particle's velocity is the difference between them.
 */
#include "engine/rope/rope.h"

#include <algorithm>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Rope::SetEnds(Transform* start, Transform* end) {
    start_ = start;
    end_ = end;
    Rebuild();
}

void Rope::set_segmentCount(int count) {
    if (count < 1) {
        Debug::LogError("Rope '" + name() + "': segment count " + std::to_string(count) +
                        " is below 1; using 1");
        count = 1;
    }
    segmentCount_ = count;
    Rebuild();
}

// Enabling again keeps the current shape, because the layout is built here only while there are no
// particles.
void Rope::OnEnable() {
    if (points_.empty()) Rebuild();
}

void Rope::FixedUpdate() {
    Step(Time::fixedDeltaTime());
}

bool Rope::Pinned(std::size_t index) const {
    if (index == 0) return static_cast<bool>(start_);
    if (index + 1 == points_.size()) return static_cast<bool>(end_);
    return false;
}

// Valid only for an index that Pinned accepts, since the end's transform is dereferenced.
glm::vec3 Rope::PinPosition(std::size_t index) const {
    return (index == 0 ? start_ : end_)->position();
}

void Rope::Rebuild() {
    const glm::vec3 own = transform()->position();
    const glm::vec3 a = start_ ? start_->position() : own;
    const glm::vec3 b = end_ ? end_->position() : own;
    builtLength_ = restLength_ > 0 ? restLength_ : glm::length(b - a);
    // N segments need N + 1 particles, so the default 10 gives 11, with particle 5 halfway between
    // the ends.
    const auto count = static_cast<std::size_t>(segmentCount_) + 1;
    points_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        points_[i] = a + (b - a) * (static_cast<float>(i) / static_cast<float>(segmentCount_));
    previous_ = points_;
}

void Rope::Step(float dt) {
    if (points_.empty()) return;
    // Pins move the end particles outright; the constraints then drag the chain after them.
    for (std::size_t i : {std::size_t{0}, points_.size() - 1}) {
        if (!Pinned(i)) continue;
        points_[i] = PinPosition(i);
        previous_[i] = points_[i];
    }
    // Velocity below is displacement per step, not per second, so gravity is scaled by dt squared.
    const glm::vec3 pull = gravity * (dt * dt);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (Pinned(i)) continue;
        const glm::vec3 velocity = (points_[i] - previous_[i]) * damping;
        previous_[i] = points_[i];
        points_[i] += velocity + pull;
    }
    SatisfyLengths(builtLength_ / static_cast<float>(segmentCount_));
}

void Rope::SatisfyLengths(float segmentLength) {
    const std::size_t segments = points_.size() - 1;
    for (int pass = 0; pass < iterations; ++pass) {
        // Sweeping from alternate ends keeps the solution from leaning towards the start pin.
        const bool backwards = pass % 2 == 1;
        for (std::size_t k = 0; k < segments; ++k) {
            const std::size_t i = backwards ? segments - 1 - k : k;
            const float wa = Pinned(i) ? 0.0f : 1.0f;
            const float wb = Pinned(i + 1) ? 0.0f : 1.0f;
            // Skips a lone segment pinned at both ends, where the division below would be by zero.
            if (wa + wb == 0) continue;
            const glm::vec3 d = points_[i + 1] - points_[i];
            const float length = glm::length(d);
            if (length < 1e-9f) continue;  // no direction to push along
            // Two free particles share the error: at length 1.5 for a target of 1, each moves 0.25
            // towards the other. Beside a pin, the free one moves the whole 0.5. A segment that is
            // too short gives a negative factor and is pushed apart.
            const glm::vec3 correction = d * ((length - segmentLength) / length / (wa + wb));
            points_[i] += correction * wa;
            points_[i + 1] -= correction * wb;
        }
    }
}

}  // namespace engine
