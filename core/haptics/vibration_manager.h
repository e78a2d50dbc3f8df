#pragma once
// The static service through which all game code makes the device vibrate. It plays haptics only
// when the player's vibration setting is on and thins them out with one shared latch: a request is
// ignored while an equal or stronger one (plain < typed < transient < repeated) holds it. Every
// haptic stops when an interstitial or rewarded ad starts.
#include <vector>

#include "engine/core/component.h"
#include "engine/haptics/haptics.h"

namespace game {

class VibrationManager {
  public:
    // Prepares the haptics facility and stops all haptics whenever an ad starts. Called first by the
    // boot object.
    static void Initialize();
    static bool IsVibrateEnabled();

    // Single requests; each holds the latch for 0.2 s.
    static void Vibrate();
    static void Vibrate(engine::HapticType hapticType);
    // Intensity and sharpness from 0 to 1.
    static void TransientVibration(float intensity, float sharpness);

    // A typed haptic at once, every 1 / vibrateAmountForSecond seconds, and once more when the
    // latch, held for `seconds` on unscaled time, ends the repetition.
    static void TriggerVibration(engine::HapticType hapticType, float seconds, float vibrateAmountForSecond,
                                 bool ignoreTimeScale = false);
    // The same, the kind chosen at each repetition: at random from the list, or the list in order.
    static void TriggerVibration(std::vector<engine::HapticType> hapticTypes, float seconds, bool isRandom,
                                 float vibrateAmountForSecond, bool ignoreTimeScale = false);

    // Frees the latch, ends a repetition (with its last haptic) and stops all haptics.
    static void ReleaseVibration();
    // Stops what the facility plays, when vibration is enabled; the latch and repetition go on.
    static void StopAllHaptics();
    static void StopContinuousHaptic();
    // Reads the vibration setting and plays nothing: the game has no continuous haptics.
    static void ContinuousHaptic(float intensity, float sharpness, float duration,
                                 engine::Behaviour* host = nullptr, bool threaded = false);
    // Reaches the facility whatever the setting; the duration is not used.
    static void UpdateContinuousHaptic(float intensity, float sharpness, float duration,
                                       bool threaded = false);
    // A plain vibration that bypasses setting and latch; its presence declares the vibration permission.
    static void ManifestAdder();
};

}  // namespace game
