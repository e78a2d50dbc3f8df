/*
 * Travel and jumps share one rule: an update turns speed and direction into a signed step and
 * passes the new distance to `SetDistance`, which wraps or clamps it and then places the object.
 */
#include "engine/spline/spline_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/time.h"

namespace engine {

void SplineFollower::SetDistance(float distance) {
    SplinePath* path = spline_.get();
    const float length = path ? path->length() : 0.0f;
    if (length <= 0) {
        distance_ = 0;
    } else if (loop_) {
        distance_ = std::fmod(distance, length);
        // fmod keeps its dividend's sign: -1 on a length of 10 gives -1, which becomes 9.
        if (distance_ < 0) distance_ += length;
    } else {
        distance_ = std::clamp(distance, 0.0f, length);
    }
    Place();
}

void SplineFollower::Update() {
    if (!follow_ || !spline_) return;
    const float sign = direction_ == SplineDirection::Forward ? 1.0f : -1.0f;
    SetDistance(distance_ + sign * followSpeed_ * Time::deltaTime());
}

void SplineFollower::Place() {
    if (SplinePath* path = spline_.get()) transform()->SetPosition(path->WorldPositionAtDistance(distance_));
}

}  // namespace engine
