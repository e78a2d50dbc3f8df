#pragma once
// The boot object as the other modules of the main scene see it: its UI manager and level flow,
// whether inner games run through the bridge, whether its managers are up, the attribution tokens.
// The boot object provides it while it exists; without one every caller reads it as absent (no UI
// manager, no level flow, managers not initialised, no tokens).
#include "core/contracts/service.h"
#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace game {
class LevelManager;
class UIManager;
struct TikTokEventKeyHolder;
}  // namespace game

namespace game::contracts {

class MainScene {
  public:
    virtual game::UIManager* UI() const = 0;
    virtual game::LevelManager* Levels() const = 0;
    // True when the scene has the inner-game bridge, which then takes the level ends.
    virtual bool CallableMGS() const = 0;
    // True once every manager before the level flow is initialised.
    virtual bool ManagersInitialized() const = 0;
    // The authored per-level attribution tokens; null when none are authored.
    virtual const game::TikTokEventKeyHolder* TikTokEventKeys() const = 0;

  protected:
    ~MainScene() = default;
};

// Null without a boot object.
inline MainScene* TheMainScene() {
    return Service<MainScene>::Get();
}
// The UI manager of the boot object; null without one.
inline game::UIManager* MainSceneUI() {
    const MainScene* scene = TheMainScene();
    return scene ? scene->UI() : nullptr;
}
// False without a boot object.
inline bool ManagersInitialized() {
    const MainScene* scene = TheMainScene();
    return scene && scene->ManagersInitialized();
}
// Null without a boot object or without authored tokens.
inline const game::TikTokEventKeyHolder* TikTokEventKeys() {
    const MainScene* scene = TheMainScene();
    return scene ? scene->TikTokEventKeys() : nullptr;
}

namespace detail {
struct MainSceneEvents {
    engine::Event<> managersStarting;
};
}  // namespace detail

// Raised by the boot object once both template lists have loaded, before the sound and the level
// flow start: the managers that begin then (the tutorial hand, the rating prompt) initialise
// themselves, in the order of their keys (listener_order.h).
inline engine::Event<>& ManagersStarting() {
    return engine::StaticState<detail::MainSceneEvents>().managersStarting;
}

}  // namespace game::contracts
