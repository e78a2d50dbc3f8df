#include "engine/core/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/guard.h"
#include "engine/core/main_thread.h"
#include "engine/core/object_store.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options) : options_(options), random_(options.seed) {
    previous_ = g_current;
    g_current = this;
    time_.fixedDeltaTime = options.fixedDeltaTime;
    time_.maximumDeltaTime = options.maximumDeltaTime;
    log_.SetEchoToStderr(options.echoLogToStderr);
    objects_ = std::make_unique<ObjectStore>();
    objects_->Publish();
    scenes_ = std::make_unique<SceneManager>();
    // Set up front, not on first use: the first user may be another thread, which must not touch
    // the runtime's state.
    frameCallbacks_.mainThreadQueue = detail::AttachMainThreadQueue(*this);
}

Runtime::~Runtime() {
    // Objects first, with their callbacks, while every static they may touch still exists.
    objects_->DestroyEverything();
    scenes_->ClearAll();
    hooks_.clear();
    frameCallbacks_ = {};
    while (!staticsOrder_.empty()) {
        std::unique_ptr<HolderBase> last = std::move(staticsOrder_.back());
        staticsOrder_.pop_back();
        statics_.erase(last->key);
        last.reset();
    }
    statics_.clear();
    objects_->Unpublish();
    objects_.reset();
    g_current = previous_;
    if (previous_) previous_->objects_->Publish();
}

Runtime& Runtime::Current() {
    assert(g_current && "no current runtime");
    return *g_current;
}

Runtime* Runtime::TryCurrent() {
    return g_current;
}

Runtime::HookId Runtime::AddHook(Phase phase, std::function<void()> hook, int order) {
    const HookId id = nextHook_++;
    Hook h{id, phase, order, std::move(hook)};
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
        if (a.phase != b.phase) return a.phase < b.phase;
        return a.order < b.order;
    });
    hooks_.insert(at, std::move(h));
    return id;
}

void Runtime::RemoveHook(HookId id) {
    // Hooks are only marked here; a hook may remove itself while it runs.
    for (Hook& h : hooks_)
        if (h.id == id) h.id = 0;
}

void Runtime::RunHooks(Phase phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || hooks_[i].id == 0) continue;
        const HookId id = hooks_[i].id;
        // The hook may add hooks (reallocating the list), so call a copy only when it is not cheap
        // to keep the reference stable: we re-find by id afterwards instead.
        std::function<void()>& fn = hooks_[i].fn;
        Guarded("frame hook", fn);
        if (i >= hooks_.size() || hooks_[i].id != id) {
            auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
            i = it == hooks_.end() ? i : static_cast<std::size_t>(it - hooks_.begin());
        }
    }
    std::erase_if(hooks_, [](const Hook& h) { return h.id == 0; });
}

void Runtime::FixedSteps() {
    TimeState& t = time_;
    t.accumulator += std::min(t.deltaTime, t.maximumDeltaTime);
    // A small tolerance so that, e.g., three 1/60 s frames make exactly one 0.05 s step.
    while (t.fixedDeltaTime > 0 && t.accumulator >= t.fixedDeltaTime - 1e-9) {
        t.accumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.fixedUnscaledTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        objects_->RunFixedUpdates();
        RunHooks(Phase::FixedStep);
        if (frameCallbacks_.fixedStepRoutines) frameCallbacks_.fixedStepRoutines();
        RunHooks(Phase::AfterFixedStep);
        t.inFixedStep = false;
    }
    if (t.accumulator < 0) t.accumulator = 0;
}

void Runtime::Tick(double dt) {
    assert(g_current == this && "ticking a runtime that is not current");
    TimeState& t = time_;
    if (dt < 0) dt = 0;
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.time += t.deltaTime;
    t.realtimeSinceStartup += dt;
    ++t.frameCount;

    if (frameCallbacks_.mainThreadQueue) frameCallbacks_.mainThreadQueue();
    RunHooks(Phase::Input);

    FixedSteps();

    objects_->RunStarts();
    objects_->RunUpdates();
    if (frameCallbacks_.frameRoutines) frameCallbacks_.frameRoutines();
    RunHooks(Phase::Update);
    RunHooks(Phase::Animate);
    objects_->RunLateUpdates();
    RunHooks(Phase::LateUpdate);

    if (frameCallbacks_.endOfFrameRoutines) frameCallbacks_.endOfFrameRoutines();
    RunHooks(Phase::EndOfFrame);
    objects_->ProcessDestroyQueue(t.time);
    scenes_->ProcessLoads();
}

void Runtime::Tick(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Tick(dt);
}

}  // namespace engine
