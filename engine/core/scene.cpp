/*
 * Keeps a table of scene builders by name and swaps the active scene by running one of them. A
 * synchronous load swaps at once, while an asynchronous one queues an operation that ProcessLoads,
 * run at the end of each Tick, later passes to the same LoadScene. A builder must be registered
 * before its scene is requested, since both paths refuse unknown names.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/gameobject.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    // A callback added after completion runs at once, since the list is emptied only once, in
    // ProcessLoads.
    if (done_) {
        Guarded("AsyncOperation.completed", callback);
    } else {
        completed_.push_back(std::move(callback));
    }
}

SceneManager::SceneManager() {
    kept_ = NewScene("DontDestroyOnLoad");
    active_ = NewScene("Untitled");
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::NewScene(std::string name) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = std::move(name);
    scene->handle_ = nextHandle_++;
    scene->loaded_ = true;
    scenes_.push_back(std::move(scene));
    return scenes_.back().get();
}

void SceneManager::RegisterScene(std::string name, Builder build) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(build);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(build));
}

bool SceneManager::HasScene(std::string_view name) const {
    return std::any_of(builders_.begin(), builders_.end(), [name](const auto& b) { return b.first == name; });
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    // Replaced scenes stay in scenes_ with loaded_ false, so they are filtered here; the kept
    // scene goes last.
    for (auto& s : scenes_)
        if (s->loaded_ && s.get() != kept_) out.push_back(s.get());
    out.push_back(kept_);
    return out;
}

bool SceneManager::LoadScene(std::string_view name) {
    auto it =
        std::find_if(builders_.begin(), builders_.end(), [name](const auto& b) { return b.first == name; });
    if (it == builders_.end()) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return false;
    }
    Scene* old = active_;
    // Old roots are destroyed at the end of the frame, as any destroy; they are no longer found.
    for (GameObject* root : std::vector<GameObject*>(old->roots_)) Object::Destroy(root);
    old->loaded_ = false;
    active_ = NewScene(std::string(name));
    // Copied, because the builder may itself register scenes and so reallocate or overwrite the
    // entry. The new scene is already active while it runs.
    Builder build = it->second;
    Guarded("scene build", build);
    for (auto& callback : std::vector<std::function<void(Scene&)>>(sceneLoaded))
        Guarded("sceneLoaded", [&] { callback(*active_); });
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    loads_.push_back(op);
    return op;
}

void SceneManager::ProcessLoads() {
    std::vector<std::shared_ptr<AsyncOperation>> finished;
    for (auto& op : loads_) {
        // With framesLeft_ at 1, the first pass lowers it to 0 and reports 0.9; the second may
        // activate.
        if (op->framesLeft_ > 0) {
            --op->framesLeft_;
            op->progress_ = 0.9f;
            continue;
        }
        if (!op->allowSceneActivation) continue;
        finished.push_back(op);
    }
    // Finished operations leave the queue before any scene loads, as builders and callbacks may
    // queue further loads and change loads_.
    std::erase_if(loads_, [&](const auto& op) {
        return std::find(finished.begin(), finished.end(), op) != finished.end();
    });
    for (auto& op : finished) {
        LoadScene(op->scene_);
        op->progress_ = 1;
        // Set before the callbacks run, so one that calls OnCompleted again is served immediately.
        op->done_ = true;
        auto callbacks = std::move(op->completed_);
        for (auto& c : callbacks) Guarded("AsyncOperation.completed", c);
    }
}

void SceneManager::ClearAll() {
    // Dropped operations are not completed, and their callbacks do not run.
    loads_.clear();
}

const std::string& SceneManagement::ActiveSceneName() {
    return Runtime::Current().scenes().activeScene().name();
}

}  // namespace engine
