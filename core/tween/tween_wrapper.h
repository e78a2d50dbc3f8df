#pragma once
// A handle over one running tween, so that its owner can cancel, pause, resume, retime or retarget
// exactly its own tween. Owners keep one per kind of motion and cancel it before starting the next.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/gameobject.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace game {

class TweenWrapper {
  public:
    // Holds no tween: what an owner keeps before its first tween.
    TweenWrapper() = default;
    TweenWrapper(engine::TweenDescriptor descriptor, engine::GameObject* target);

    // True while a descriptor is held, also after the tween has completed by itself.
    bool HasActiveTween() const { return _descriptor.has_value(); }
    bool IsRunning() const { return _isRunning; }

    // Cancels the held tween on its target, running its completions when asked, and forgets it.
    void Cancel(bool callOnComplete);
    void Pause();
    void Resume();
    void SetTimer(float time);  // the tween's duration in seconds
    // Replaces the start and end values; a float goes in the x component. Needs a held tween.
    void UpdateFromAndTo(float from, float to);
    void UpdateFromAndTo(glm::vec3 from, glm::vec3 to);

  private:
    engine::Ref<engine::GameObject> _target;
    std::optional<engine::TweenDescriptor> _descriptor;
    bool _isRunning = false;
};

}  // namespace game
