#pragma once
// The boot scene's behaviour that starts the telemetry layer and loads the game's main scene behind
// the loading screen: it starts the outside services in a fixed order, starts the main scene's load
// with its activation held (the loading screen releases it), and tells the rest of the system through
// MainSceneLoaded when the main scene actually runs: the first time the game's orchestrator starts a
// mini-game or a micro-game. The layer knows the game only by name: it finds the orchestrators by
// their full type names and attaches to their static events by name (engine::EventRegistry).
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace game {

class TransportLayerInitializer : public engine::Behaviour {
  public:
    // The type names looked up, in this order.
    static constexpr const char* kMiniGameSystemType = "Managers.MiniGameSystemManager";
    static constexpr const char* kLevelManagerType = "Managers.LevelManager";
    static constexpr const char* kNamespacedMiniGameSystemType =
        "MiniGameSystem.Managers.MiniGameSystemManager";
    static constexpr const char* kNamespacedLevelManagerType = "MiniGameSystem.Managers.LevelManager";
    static constexpr const char* kNamespacedMicroGameSystemType =
        "MiniGameSystem.Managers.MicroGameSystemManager";

    // Authored.
    std::string _mainSceneName = "Main";

    // Fires once, when the main scene runs; a handler added after that is called at once.
    static engine::OneShotEvent<>& MainSceneLoaded();
    // Fires once, on the first remote-configuration answer of the run, whatever its result.
    static engine::OneShotEvent<>& RCFetchingCompleted();
    static bool IsMainSceneLoaded();
    static bool IsRCFetched();
    // The held load of the main scene; null before the boot behaviour has started it.
    static std::shared_ptr<engine::AsyncOperation> asyncLevelLoadOperation();

    void Awake() override;
    // The orchestrator lookup; run once at creation.
    void DetectMiniGameSystem();

    // What was found (empty: not found).
    const std::string& MiniGameSystemType() const { return _miniGameSystemType; }
    const std::string& LevelManagerType() const { return _levelManagerType; }
    const std::string& MicroGameSystemType() const { return _microGameSystemType; }
    bool IsOldMGSystem() const { return _isOldMGSystem; }

  private:
    struct Hook {
        std::string type;
        std::string event;
        engine::SubscriptionToken token;
    };

    engine::Routine RequestATTRoutine();
    bool HookEvent(const std::string& type, const char* event, Hook& hook);
    void Unhook(Hook& hook);
    void OnLoadedWithMGSystem();
    void OnLoadedWithOldMGSystem();
    void OnSceneLoaded(engine::Scene& scene);
    void RCManagerOnFetchingCompleted(bool result);

    std::string _miniGameSystemType;
    std::string _microGameSystemType;
    std::string _levelManagerType;
    bool _isOldMGSystem = false;
    Hook _eventInfo;
    Hook _microGameEventInfo;
    bool _listensForSceneLoads = false;
};

// Reports its own first start.
class BehaviourStartTracker : public engine::Behaviour {
  public:
    // A handler added after the tracker has started is called at once.
    engine::OneShotEvent<>& Started() { return _started; }
    bool IsStarted() const { return _isStarted; }
    void Start() override;

  private:
    engine::OneShotEvent<> _started;
    bool _isStarted = false;
};

// Removes the object it sits on at the end of the frame in which the main scene starts running.
class DestroyAfterMainSceneLoad : public engine::Behaviour {
  public:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine DestroyAtEndOfFrame();
};

}  // namespace game
