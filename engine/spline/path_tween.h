#pragma once
// Moves a transform along a centripetal Catmull-Rom path through given points in a given time, at a
// constant speed along the curve (the rope game's spark runs along its rope this way). It runs in
// scaled time in the update phase, as a component on the moved object, so it ends with that object.
//
// Timing: the first position is set at the first update after `Start`; leftover time is carried, so a
// 1 s tween updated at 1/60 s arrives on the 60th update, and the completion runs in that update
// (never inside `Start`). A duration of 0 or less arrives at the next update. After its completion
// the tween removes itself.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/spline/catmull_rom.h"

namespace engine {

class PathTween : public Behaviour {
  public:
    using Completion = std::function<void()>;

    // `space` Self takes the points as local positions (in the parent's space), World as world
    // positions. A null target is logged and gives null.
    static PathTween* Start(Transform* target, std::vector<glm::vec3> points, float duration, Space space,
                            Completion onComplete = {});

    // Stops where it is, without the completion.
    void Cancel();
    bool isPlaying() const { return playing_; }

    void Update() override;

  private:
    void Place(float fraction);

    CatmullRomSpline path_;
    double duration_ = 0;
    double elapsed_ = 0;
    Space space_ = Space::World;
    Completion onComplete_;
    bool playing_ = false;
};

}  // namespace engine
