#pragma once
// The device's haptics facility, as a recorder: every request (plain vibration, typed haptic,
// transient, continuous start/update/stop, stop all) is appended to a list tests read, with the
// frame and time it came in. A continuous haptic counts as running from its start until it is
// stopped or its duration has passed (unscaled time).
#include <cstdint>
#include <vector>

namespace engine {

// Values are part of the interface: game content stores them by number.
enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

enum class HapticCall {
    Vibrate,
    Typed,
    Transient,
    ContinuousStart,
    ContinuousUpdate,
    ContinuousStop,
    StopAll
};

struct HapticRecord {
    HapticCall call = HapticCall::Vibrate;
    HapticType type = HapticType::None;  // typed haptics only
    float intensity = 0;                 // transient and continuous haptics, 0..1
    float sharpness = 0;
    float duration = 0;     // continuous start only
    bool threaded = false;  // continuous update only
    std::int64_t frame = 0;
    double time = 0;  // unscaled seconds
};

struct Haptics {
    // Whether the device supports haptics; the first read prepares the facility.
    static bool supported();

    static void Vibrate();
    // `None` is recorded and plays nothing.
    static void PlayHaptic(HapticType type);
    // Intensity and sharpness outside 0..1 are logged and clamped.
    static void PlayTransient(float intensity, float sharpness);
    static void PlayContinuous(float intensity, float sharpness, float duration);
    // `threaded`: the device may do the update on a thread of its own.
    static void UpdateContinuous(float intensity, float sharpness, bool threaded = false);
    static void StopContinuous();
    static void StopAll();
    static bool continuousActive();

    static const std::vector<HapticRecord>& records();
    static void ClearRecords();
};

}  // namespace engine
