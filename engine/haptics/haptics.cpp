/*
 * Logs haptic requests as records stamped with the frame and unscaled time; no device is driven
 * here. The play, update and stop calls append through Record, then fill in their own fields. A
 * continuous haptic is also tracked by a flag and an end time, which continuousActive compares
 * with the clock.
 */
#include "engine/haptics/haptics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

struct HapticsState {
    std::vector<HapticRecord> records;
    bool continuous = false;
    double continuousEnds = 0;
};

HapticsState& State() {
    return StaticState<HapticsState>();
}

double Now() {
    return Runtime::Current().time().unscaledTime;
}

float Unit(float value, const char* what) {
    // NaN fails both comparisons and falls through to become 0; 1.5 becomes 1, with a warning.
    if (value >= 0 && value <= 1) return value;
    const float clamped = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
    Debug::LogWarning(std::string("Haptics: ") + what + " " + std::to_string(value) +
                      " is outside 0..1; using " + std::to_string(clamped));
    return clamped;
}

HapticRecord& Record(HapticCall call) {
    const TimeState& t = Runtime::Current().time();
    HapticRecord record;
    record.call = call;
    record.frame = t.frameCount;
    record.time = t.unscaledTime;
    // The reference points into the vector, so it holds only until the next Record or
    // ClearRecords; callers fill it in at once.
    return State().records.emplace_back(record);
}

}  // namespace

bool Haptics::supported() {
    State();
    return true;
}

void Haptics::Vibrate() {
    Record(HapticCall::Vibrate);
}

void Haptics::PlayHaptic(HapticType type) {
    Record(HapticCall::Typed).type = type;
}

void Haptics::PlayTransient(float intensity, float sharpness) {
    const float i = Unit(intensity, "intensity"), s = Unit(sharpness, "sharpness");
    HapticRecord& r = Record(HapticCall::Transient);
    r.intensity = i;
    r.sharpness = s;
}

void Haptics::PlayContinuous(float intensity, float sharpness, float duration) {
    const float i = Unit(intensity, "intensity"), s = Unit(sharpness, "sharpness");
    HapticRecord& r = Record(HapticCall::ContinuousStart);
    r.intensity = i;
    r.sharpness = s;
    r.duration = duration;
    State().continuous = true;
    // A new start replaces the previous end time. A negative duration is recorded as given but
    // ends at once.
    State().continuousEnds = Now() + std::max(0.f, duration);
}

void Haptics::UpdateContinuous(float intensity, float sharpness, bool threaded) {
    const float i = Unit(intensity, "intensity"), s = Unit(sharpness, "sharpness");
    // Only adds a record: the end time stays as PlayContinuous set it, and nothing requires a
    // continuous haptic to be running.
    HapticRecord& r = Record(HapticCall::ContinuousUpdate);
    r.intensity = i;
    r.sharpness = s;
    r.threaded = threaded;
}

void Haptics::StopContinuous() {
    Record(HapticCall::ContinuousStop);
    State().continuous = false;
}

void Haptics::StopAll() {
    Record(HapticCall::StopAll);
    State().continuous = false;
}

bool Haptics::continuousActive() {
    // The flag stays set when the duration runs out, so the clock decides: started at 10 for 2
    // seconds, it is active up to but not at 12.
    return State().continuous && Now() < State().continuousEnds;
}

const std::vector<HapticRecord>& Haptics::records() {
    return State().records;
}
void Haptics::ClearRecords() {
    // A running continuous haptic is unaffected.
    State().records.clear();
}

}  // namespace engine
