#pragma once
// Lets animation events play haptics at authored points of an animation, through VibrationManager.
#include "engine/core/component.h"
#include "engine/haptics/haptics.h"

namespace game {

class VibrationTriggerWithEvent : public engine::Behaviour {
  public:
    // Makes the triggers callable by name from animation events (the module installer calls it).
    static void RegisterMethods();

    void TriggerVibration(engine::HapticType hapticType);
    void TriggerTransientHapticUp(float intensity);
    void TriggerTransientHapticDown(float intensity);
    void TriggerContinuousHaptic(float sharpness);
    void StopContinuousHaptic();
    void UpdateContinuousHaptic(float sharpness);
};

}  // namespace game
