/*
 * Turns methods called by name into VibrationManager requests. RegisterMethods enters the names in
 * the method table; the haptic kind arrives as a plain number and passes through a checking
 * adapter, while the other methods are registered directly. The component keeps no state, so its
 * single haptics compete for the manager's shared latch with those of all other callers.
 */
#include "core/haptics/vibration_trigger_with_event.h"

#include <string>
#include <variant>

#include "core/haptics/vibration_manager.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"

namespace game {

namespace {
constexpr float kUpSharpness = 1.0f;
constexpr float kDownSharpness = 0.3f;
constexpr float kContinuousIntensity = 0.3f;

bool IsTrigger(engine::Component& component) {
    return dynamic_cast<VibrationTriggerWithEvent*>(&component) != nullptr;
}

// Animation events carry the haptic kind as its number; content may hold any number.
void TriggerVibrationFromEvent(engine::Component& component, const engine::MethodArg& arg) {
    // Null when the argument holds something other than an int, so it must be tested before each
    // dereference.
    const int* value = std::get_if<int>(&arg);
    // None is the upper bound and is itself accepted; -1 or None + 1 is logged and dropped before
    // the cast could make an invalid kind of it.
    if (!value || *value < 0 || *value > static_cast<int>(engine::HapticType::None)) {
        engine::Debug::LogError("TriggerVibration on '" + component.name() +
                                "': " + (value ? std::to_string(*value) : std::string("no number")) +
                                " is not a haptic kind; nothing plays");
        return;
    }
    dynamic_cast<VibrationTriggerWithEvent&>(component).TriggerVibration(
        static_cast<engine::HapticType>(*value));
}

}  // namespace

void VibrationTriggerWithEvent::RegisterMethods() {
    using T = VibrationTriggerWithEvent;
    engine::MethodTable::Register("TriggerVibration", typeid(T), &IsTrigger, &TriggerVibrationFromEvent);
    engine::RegisterMethod<T>("TriggerTransientHapticUp", &T::TriggerTransientHapticUp);
    engine::RegisterMethod<T>("TriggerTransientHapticDown", &T::TriggerTransientHapticDown);
    engine::RegisterMethod<T>("TriggerContinuousHaptic", &T::TriggerContinuousHaptic);
    engine::RegisterMethod<T>("StopContinuousHaptic", &T::StopContinuousHaptic);
    engine::RegisterMethod<T>("UpdateContinuousHaptic", &T::UpdateContinuousHaptic);
}

// Two events 0.1 s apart normally give one haptic, as the first holds the latch for 0.2 s against
// its equals.
void VibrationTriggerWithEvent::TriggerVibration(engine::HapticType hapticType) {
    VibrationManager::Vibrate(hapticType);
}

// Up and down differ only in sharpness, 1.0 against 0.3, and share one latch priority, so a down
// straight after an up is ignored.
void VibrationTriggerWithEvent::TriggerTransientHapticUp(float intensity) {
    VibrationManager::TransientVibration(intensity, kUpSharpness);
}

void VibrationTriggerWithEvent::TriggerTransientHapticDown(float intensity) {
    VibrationManager::TransientVibration(intensity, kDownSharpness);
}

void VibrationTriggerWithEvent::TriggerContinuousHaptic(float sharpness) {
    VibrationManager::ContinuousHaptic(kContinuousIntensity, sharpness, 0, this);
}

void VibrationTriggerWithEvent::StopContinuousHaptic() {
    VibrationManager::StopContinuousHaptic();
}

// The 0 stands in the place of the duration, which the manager leaves unused.
void VibrationTriggerWithEvent::UpdateContinuousHaptic(float sharpness) {
    VibrationManager::UpdateContinuousHaptic(kContinuousIntensity, sharpness, 0, true);
}

}  // namespace game
