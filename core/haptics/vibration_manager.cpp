#include "core/haptics/vibration_manager.h"

#include <functional>
#include <memory>
#include <string>

#include "core/data/game_data_manager.h"
#include "core/tween/ltween_extension.h"
#include "core/tween/tween_wrapper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "services/facade/tl_ad_utility.h"

namespace game {

namespace {

constexpr int kFree = -1;
constexpr int kPlainPriority = 1;
constexpr int kTypedPriority = 2;
constexpr int kTransientPriority = 3;
constexpr int kRepeatedPriority = 6;
constexpr float kSingleLatchSeconds = 0.2f;

struct VibrationStatics {
    int latch = kFree;
    TweenWrapper latchTimer;
    TweenWrapper repeatHandle;
};
VibrationStatics& S() {
    return engine::StaticState<VibrationStatics>();
}

// A timer is a 0-to-1 value tween without a target: the service is static, so no scene object's
// end may cut a timer short and leave the latch held for good.
engine::TweenDescriptor StartTimer(float seconds) {
    return engine::Tween::Value(nullptr, 0.f, 1.f, seconds);
}

// Takes the latch for `seconds` of unscaled time, replacing the previous timer; `onRelease` runs
// when the time is up.
void HoldLatch(int priority, float seconds, std::function<void()> onRelease) {
    VibrationStatics& s = S();
    s.latch = priority;
    s.latchTimer.Cancel(false);
    engine::TweenDescriptor timer = StartTimer(seconds);
    if (!timer.valid()) {
        // Nothing would ever free it (the tween pool is full, which the tween engine has logged).
        s.latch = kFree;
        return;
    }
    timer.SetIgnoreTimeScale(true).SetOnComplete(std::move(onRelease));
    s.latchTimer = LTweenExtension::GetWrapped(timer, nullptr);
}

// Steps 1 to 4 of a single request; false when it is ignored.
bool TakeSingleLatch(int priority) {
    if (!VibrationManager::IsVibrateEnabled() || S().latch >= priority) return false;
    HoldLatch(priority, kSingleLatchSeconds, [] { S().latch = kFree; });
    return true;
}

void StartRepetition(std::function<engine::HapticType()> nextKind, float seconds,
                     float vibrateAmountForSecond, bool ignoreTimeScale) {
    if (!VibrationManager::IsVibrateEnabled() || S().latch == kRepeatedPriority) return;
    // The repetition's period is 1 / amount: without a positive amount there is none.
    if (!(vibrateAmountForSecond > 0)) {
        engine::Debug::LogError(
            "VibrationManager.TriggerVibration: vibrateAmountForSecond must be above 0, got " +
            std::to_string(vibrateAmountForSecond) + "; nothing plays");
        return;
    }
    HoldLatch(kRepeatedPriority, seconds, [] {
        S().latch = kFree;
        S().repeatHandle.Cancel(true);
    });
    VibrationStatics& s = S();
    s.repeatHandle.Cancel(false);
    auto play = [nextKind = std::move(nextKind)] { engine::Haptics::PlayHaptic(nextKind()); };
    engine::TweenDescriptor repeat = StartTimer(1.f / vibrateAmountForSecond);
    repeat.SetLoopCount(engine::TweenDescriptor::kForever)
        .SetIgnoreTimeScale(ignoreTimeScale)
        .SetOnStart(play)
        .SetOnComplete(play);
    s.repeatHandle = LTweenExtension::GetWrapped(repeat, nullptr);
}

}  // namespace

void VibrationManager::Initialize() {
    (void)engine::Haptics::supported();
    TL_AdUtility::InterstitialStarted().Add(&StopAllHaptics);
    TL_AdUtility::RewardedStarted().Add(&StopAllHaptics);
}

bool VibrationManager::IsVibrateEnabled() {
    return GameDataManager::IsVibrateEnabled();
}

void VibrationManager::Vibrate() {
    if (TakeSingleLatch(kPlainPriority)) engine::Haptics::Vibrate();
}

void VibrationManager::Vibrate(engine::HapticType hapticType) {
    if (TakeSingleLatch(kTypedPriority)) engine::Haptics::PlayHaptic(hapticType);
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
    if (TakeSingleLatch(kTransientPriority)) engine::Haptics::PlayTransient(intensity, sharpness);
}

void VibrationManager::TriggerVibration(engine::HapticType hapticType, float seconds,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
    StartRepetition([hapticType] { return hapticType; }, seconds, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(std::vector<engine::HapticType> hapticTypes, float seconds,
                                        bool isRandom, float vibrateAmountForSecond, bool ignoreTimeScale) {
    if (hapticTypes.empty()) {
        engine::Debug::LogError("VibrationManager.TriggerVibration: no haptic kinds given; nothing plays");
        return;
    }
    // Shared by the start and completion callbacks, which hold copies of the chooser.
    struct Kinds {
        std::vector<engine::HapticType> list;
        std::size_t next = 0;
    };
    auto kinds = std::make_shared<Kinds>(Kinds{std::move(hapticTypes)});
    auto nextKind = [kinds, isRandom] {
        const std::size_t count = kinds->list.size();
        if (isRandom)
            return kinds->list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)))];
        const engine::HapticType kind = kinds->list[kinds->next];
        kinds->next = (kinds->next + 1) % count;
        return kind;
    };
    StartRepetition(nextKind, seconds, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::ReleaseVibration() {
    VibrationStatics& s = S();
    s.latchTimer.Cancel(false);
    s.latch = kFree;
    s.repeatHandle.Cancel(true);
    engine::Haptics::StopAll();
}

void VibrationManager::StopAllHaptics() {
    if (IsVibrateEnabled()) engine::Haptics::StopAll();
}

void VibrationManager::StopContinuousHaptic() {
    if (IsVibrateEnabled()) StopAllHaptics();
}

void VibrationManager::ContinuousHaptic(float /*intensity*/, float /*sharpness*/, float /*duration*/,
                                        engine::Behaviour* /*host*/, bool /*threaded*/) {
    (void)IsVibrateEnabled();
}

void VibrationManager::UpdateContinuousHaptic(float intensity, float sharpness, float /*duration*/,
                                              bool threaded) {
    engine::Haptics::UpdateContinuous(intensity, sharpness, threaded);
}

void VibrationManager::ManifestAdder() {
    engine::Haptics::Vibrate();
}

}  // namespace game
