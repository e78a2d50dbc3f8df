#pragma once
// Placed in a mini-game's scene: turns authored phases (camera, action, from- and to-object, loop,
// time) into tutorial-hand movements after a delay. Called from the scene's authored events.
#include <vector>

#include "core/tween/tween_wrapper.h"
#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "screens/tutorial/tutorial_manager.h"

namespace game {

struct HandMovementDataWithTransforms {
    engine::Ref<engine::Camera> RenderingCamera;
    HandActionTypes HandActionType = HandActionTypes::Free;
    engine::Ref<engine::Transform> FromObject;
    engine::Ref<engine::Transform> ToObject;
    LoopTypes LoopType = LoopTypes::None;
    float Time = 1;

    // The current world positions of the two objects.
    TutorialManager::HandMovementData ToHandMovementData() const;
};

class EasyTutorialHandler : public engine::Behaviour {
  public:
    // Authored.
    std::vector<HandMovementDataWithTransforms> _tutorialPhases;

    // The phase's positions are read when the delay has passed.
    void ShowTutorial(int index, float delay);
    // The phase's positions are read now; `camera` replaces the phase's.
    void ShowWithCustomCamera(int index, engine::Camera* camera, float delay);
    void Finish();

  private:
    const HandMovementDataWithTransforms* Phase(int index) const;
    void ShowAfter(float delay, std::function<void()> show);

    TweenWrapper _tweenWrapper;
};

}  // namespace game
