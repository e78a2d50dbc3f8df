/*
 * Moves a transform along a spline over time and then calls back. Start adds the tween as a
 * component on the target's object, Update advances it by the frame time, and arrival or Cancel
 * destroys it.
 */
#include "engine/spline/path_tween.h"

#include <algorithm>

#include "engine/core/gameobject.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// Absorbs the rounding of summed frame times, so 60 frames of 1/60 s make exactly one second.
constexpr double kArrivalSlack = 1e-9;
}  // namespace

PathTween* PathTween::Start(Transform* target, std::vector<glm::vec3> points, float duration, Space space,
                            Completion onComplete) {
    if (!target) {
        Debug::LogError("PathTween::Start: no target transform");
        return nullptr;
    }
    auto* tween = target->gameObject()->AddComponent<PathTween>();
    tween->path_ = CatmullRomSpline(std::move(points));
    tween->duration_ = duration;
    tween->space_ = space;
    tween->onComplete_ = std::move(onComplete);
    tween->playing_ = true;
    return tween;
}

// Drops the callback, so a cancelled tween does not report completion.
void PathTween::Cancel() {
    if (!playing_) return;
    playing_ = false;
    onComplete_ = {};
    Object::Destroy(this);
}

void PathTween::Update() {
    if (!playing_) return;
    elapsed_ += Runtime::Current().time().deltaTime;
    // A zero or negative duration arrives on the first update, which also keeps the division below
    // from using it.
    const bool arrived = duration_ <= 0 || elapsed_ >= duration_ - kArrivalSlack;
    Place(arrived ? 1.0f : static_cast<float>(elapsed_ / duration_));
    if (!arrived) return;
    playing_ = false;
    // By the time the callback runs, the final position is set and playing_ is false, so a Cancel
    // from inside it does nothing. Moving it to a local frees it from the tween's own field.
    Completion done = std::move(onComplete_);
    Object::Destroy(this);
    if (done) Guarded("PathTween completion", done);
}

void PathTween::Place(float fraction) {
    // Scaling by arc length gives an even speed: fraction 0.5 is half the path's length, however
    // unevenly the control points are spaced.
    const glm::vec3 p = path_.PositionAtDistance(std::clamp(fraction, 0.0f, 1.0f) * path_.length());
    if (space_ == Space::Self) {
        transform()->SetLocalPosition(p);
    } else {
        transform()->SetPosition(p);
    }
}

}  // namespace engine
