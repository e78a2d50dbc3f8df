#pragma once
// The runtime owns everything process-wide: clock, objects and scenes, the frame loop, log, random,
// application settings, and the per-runtime static state of the game and of the other engine
// modules. One runtime is current at a time; destroying it resets every static.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {

class ObjectStore;
class SceneManager;
class Behaviour;

// The phases of one tick, in order. Modules outside the kernel (input, physics, tweens, animators,
// layout) hook themselves into a phase; hooks of one phase run in (order, registration) order.
enum class Phase {
    Input,           // 1. after the main-thread queue
    FixedStep,       // 2. per fixed step, after FixedUpdate: physics step and contacts
    AfterFixedStep,  // 2. per fixed step, after routines waiting for the fixed step
    Update,          // 3. after Update and the frame's routines: tweens, delayed calls
    Animate,         // 3. animators and their events, before LateUpdate
    LateUpdate,      // 3. after LateUpdate
    EndOfFrame,      // 4. after end-of-frame routines, before the destroy queue
};

struct RuntimeOptions {
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    std::uint64_t seed = 1;
    bool echoLogToStderr = false;
};

class Runtime {
  public:
    using HookId = std::uint64_t;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // Advances the manual clock by `dt` real seconds and runs one frame.
    void Tick(double dt);
    // Runs `frames` frames of `dt` each.
    void Tick(int frames, double dt);

    TimeState& time() { return time_; }
    LogStream& log() { return log_; }
    Random& random() { return random_; }
    ApplicationState& application() { return application_; }
    ObjectStore& objects() { return *objects_; }
    SceneManager& scenes() { return *scenes_; }
    const RuntimeOptions& options() const { return options_; }

    HookId AddHook(Phase phase, std::function<void()> hook, int order = 0);
    void RemoveHook(HookId id);

    // Per-runtime singletons: created on first use, destroyed with the runtime in reverse order of
    // creation, after every object is gone. While one is destroyed, those destroyed before it are no
    // longer found (TryStatics gives null), so a destructor may safely look its neighbours up.
    template <class T>
    T& Statics() {
        auto it = statics_.find(std::type_index(typeid(T)));
        if (it != statics_.end()) return *static_cast<T*>(it->second);
        auto holder = std::make_unique<Holder<T>>();
        holder->key = std::type_index(typeid(T));
        T* ptr = &holder->value;
        statics_.emplace(std::type_index(typeid(T)), ptr);
        staticsOrder_.push_back(std::move(holder));
        return *ptr;
    }

    template <class T>
    T* TryStatics() {
        auto it = statics_.find(std::type_index(typeid(T)));
        return it == statics_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Routine and invoke processing is registered by the routine module the first time it is used.
    struct FrameCallbacks {
        std::function<void()> fixedStepRoutines;
        std::function<void()> frameRoutines;
        std::function<void()> endOfFrameRoutines;
        std::function<void()> mainThreadQueue;
    };
    FrameCallbacks& frameCallbacks() { return frameCallbacks_; }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        std::type_index key = std::type_index(typeid(void));
    };
    template <class T>
    struct Holder : HolderBase {
        T value{};
    };
    struct Hook {
        HookId id;
        Phase phase;
        int order;
        std::function<void()> fn;
    };

    void RunHooks(Phase phase);
    void FixedSteps();

    RuntimeOptions options_;
    Runtime* previous_ = nullptr;
    LogStream log_;
    TimeState time_;
    Random random_;
    ApplicationState application_;
    std::unique_ptr<ObjectStore> objects_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    FrameCallbacks frameCallbacks_;
    std::unordered_map<std::type_index, void*> statics_;
    std::vector<std::unique_ptr<HolderBase>> staticsOrder_;
};

// The current runtime's instance of T (see Runtime::Statics).
template <class T>
T& StaticState() {
    return Runtime::Current().Statics<T>();
}

}  // namespace engine
