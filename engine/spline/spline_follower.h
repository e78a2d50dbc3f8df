#pragma once
// Moves its object along a `SplinePath` at a constant speed, every frame in scaled time. The game
// steers it with three switches: the speed, the direction of travel and whether it follows at all.
// At an end of the path it either wraps round to the other end (`loop`) or stays there.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/spline/spline_path.h"

namespace engine {

enum class SplineDirection { Forward, Backward };

class SplineFollower : public Behaviour {
  public:
    // Authored: the path followed.
    Ref<SplinePath> spline_;

    SplinePath* spline() const { return spline_.get(); }
    void set_spline(SplinePath* path) { spline_ = path; }

    float followSpeed() const { return followSpeed_; }
    void set_followSpeed(float unitsPerSecond) { followSpeed_ = unitsPerSecond; }
    SplineDirection direction() const { return direction_; }
    void set_direction(SplineDirection direction) { direction_ = direction; }
    bool follow() const { return follow_; }
    void set_follow(bool follow) { follow_ = follow; }
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

    // Distance travelled from the start of the path.
    float distance() const { return distance_; }
    // Jumps to a distance (wrapped or clamped like travel) and places the object there.
    void SetDistance(float distance);

    void Update() override;

  private:
    void Place();

    float followSpeed_ = 1;
    SplineDirection direction_ = SplineDirection::Forward;
    bool follow_ = true;
    bool loop_ = false;
    float distance_ = 0;
};

}  // namespace engine
