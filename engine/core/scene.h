#pragma once
// Scenes: named sets of root objects. One is active; objects moved by DontDestroyOnLoad live in a
// kept scene that survives loads. Scene contents come from builders registered by name (the assets
// module registers its JSON scenes); loading may be asynchronous with held activation.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

  private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class ObjectStore;
    std::string name_;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

// A scene load in progress. `progress` stops at 0.9 while activation is held.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    // Called once when the load completes (at once when it already has).
    void OnCompleted(std::function<void()> callback);

  private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    int framesLeft_ = 1;
    std::vector<std::function<void()>> completed_;
};

class SceneManager {
  public:
    SceneManager();
    ~SceneManager();

    using Builder = std::function<void()>;
    // `build` creates the scene's objects; it runs with the new scene active.
    void RegisterScene(std::string name, Builder build);
    bool HasScene(std::string_view name) const;

    Scene& activeScene() { return *active_; }
    Scene& keptScene() { return *kept_; }
    std::vector<Scene*> loadedScenes();

    // Replaces the active scene now: every root not kept is destroyed (at the end of the frame),
    // then the builder runs. An unknown name logs an error and changes nothing.
    bool LoadScene(std::string_view name);
    // Loads over later frames; activation waits for `allowSceneActivation`.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    // Called after a scene has loaded, with the new active scene.
    std::vector<std::function<void(Scene&)>> sceneLoaded;

    // Runtime: advances asynchronous loads (end of frame).
    void ProcessLoads();
    void ClearAll();

  private:
    friend class GameObject;
    friend class ObjectStore;
    Scene* NewScene(std::string name);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* kept_ = nullptr;
    int nextHandle_ = 1;
    std::vector<std::pair<std::string, Builder>> builders_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
};

// Game-facing front, in the shape game code expects.
struct SceneManagement {
    static const std::string& ActiveSceneName();
};

}  // namespace engine
