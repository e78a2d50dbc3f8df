#include "core/utils/coroutine_manager.h"

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
struct CoroutineManagerStatics {
    engine::Ref<CoroutineManager> instance;
};

// The delta the waiting routines advance by: Time::deltaTime(), kept in double so that sums over
// many frames stay exact (the fixed step when resumed from a fixed step).
double ScaledDelta() {
    const engine::TimeState& t = engine::Runtime::Current().time();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}

bool Reached(double elapsed, double duration) {
    return elapsed >= duration - engine::WaitTolerance(duration);
}

bool Interrupted(const std::function<bool()>& interruptCondition) {
    return interruptCondition && interruptCondition();
}

// An instance whose destroy is already queued (its scene is being replaced) counts as gone: routines
// started on it would end with it at the end of the frame.
CoroutineManager* Usable(const engine::Ref<CoroutineManager>& instance) {
    CoroutineManager* manager = instance.get();
    if (!manager || manager->destroyRequested() || manager->gameObject()->destroyRequested()) return nullptr;
    return manager;
}
}  // namespace

CoroutineManager* CoroutineManager::Instance() {
    auto& statics = engine::StaticState<CoroutineManagerStatics>();
    if (!Usable(statics.instance))
        engine::GameObject::Create("CoroutineManager")->AddComponent<CoroutineManager>();
    return statics.instance.get();
}

void CoroutineManager::Awake() {
    auto& statics = engine::StaticState<CoroutineManagerStatics>();
    CoroutineManager* current = Usable(statics.instance);
    if (current && current != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    statics.instance = this;
}

engine::Routine CoroutineManager::WaitForSecondsCoroutine(float duration,
                                                          std::function<bool()> interruptCondition) {
    double elapsed = 0;
    do {
        elapsed += ScaledDelta();
        if (Interrupted(interruptCondition)) co_return;
        co_await engine::Wait::NextFrame();
    } while (!Reached(elapsed, duration));
}

engine::Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, std::function<void()> action,
                                                      std::function<bool()> interruptCondition) {
    co_await WaitForSecondsCoroutine(delayInSeconds, std::move(interruptCondition));
    if (action) action();
}

engine::Routine CoroutineManager::RunDelayedInFramesCoroutine(std::function<void()> action,
                                                              int delayInFrames) {
    co_await engine::Wait::Frames(delayInFrames);
    if (action) action();
}

engine::Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    co_await engine::Wait::Frames(delayInFrames);
}

engine::Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction,
                                                std::function<void()> completedAction,
                                                std::function<bool()> interruptCondition,
                                                float durationInSeconds, bool useFixedUpdate) {
    if (!lerpAction) {
        engine::Debug::LogError("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    if (durationInSeconds <= 0) {
        lerpAction(1);
        if (completedAction) completedAction();
        co_return;
    }
    double progress = 0;
    while (true) {
        // The tolerance makes the step that lands on 1 (30 steps of 1/30) count as the end, so the
        // last value passed is exactly 1 and not 0.99999 followed by 1.
        if (Reached(progress, 1)) {
            lerpAction(1);
            if (completedAction) completedAction();
            co_return;
        }
        if (Interrupted(interruptCondition)) {
            if (completedAction) completedAction();
            co_return;
        }
        lerpAction(static_cast<float>(progress));
        progress += ScaledDelta() / durationInSeconds;
        // A single await point: clang 14 crashes splitting this routine when each branch of an
        // if/else holds its own co_await. Both waits are the same type, so the choice is a value.
        co_await (useFixedUpdate ? engine::Wait::FixedUpdate() : engine::Wait::NextFrame());
    }
}

}  // namespace game
