#pragma once
// The bridge on its own, for an inner game tested outside the main scene: the game is made the running
// one and every hand-back it makes is recorded (without an orchestrator the bridge hands back at once).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"

namespace game::testing {

class BridgeStandIn {
  public:
    explicit BridgeStandIn(MiniGameManager& game) {
        MGSBridge* bridge = engine::GameObject::Create("Bridge")->AddComponent<MGSBridge>();
        bridge->Manipulator_Initialize();
        bridge->OnReturnMainScene.Subscribe([seen = _handBacks](bool success) { seen->push_back(success); });
        _bridge = bridge->gameObject();
        MiniGameSystemManager::SetCurrentMiniGameManager(&game);
    }
    ~BridgeStandIn() {
        if (engine::GameObject* bridge = _bridge.get()) engine::Object::Destroy(bridge);
    }
    BridgeStandIn(const BridgeStandIn&) = delete;
    BridgeStandIn& operator=(const BridgeStandIn&) = delete;

    const std::vector<bool>& handBacks() const { return *_handBacks; }

  private:
    std::shared_ptr<std::vector<bool>> _handBacks = std::make_shared<std::vector<bool>>();
    engine::Ref<engine::GameObject> _bridge;
};

// The hand-backs of the inner game of template `address` (manager class M) through its activation on
// level index 0 and a few frames after, once `prepare` has changed it; the game is gone afterwards.
template <class M>
std::vector<bool> HandBacksOfActivation(const std::string& address, const std::function<void(M&)>& prepare) {
    auto source = engine::Addressables::LoadAssetAsync<engine::Template>(address).WaitForCompletion();
    M* game = source ? source->Instantiate<M>(nullptr, false) : nullptr;
    if (!game) return {};
    BridgeStandIn bridge(*game);
    prepare(*game);
    game->BeforeActivationMiniGame(0, false);
    game->AfterActivationMiniGame();
    engine::Runtime::Current().Tick(5, 1.0 / 60);
    engine::Object::Destroy(game->gameObject());
    engine::Runtime::Current().Tick(1, 1.0 / 60);
    return bridge.handBacks();
}

}  // namespace game::testing
