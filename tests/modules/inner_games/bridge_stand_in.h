#pragma once
// The bridge on its own, for an inner game tested outside the main scene: the game is made the running
// one and every hand-back it makes is recorded (without an orchestrator the bridge hands back at once).
#include <vector>

#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"

namespace game::testing {

class BridgeStandIn {
  public:
    explicit BridgeStandIn(MiniGameManager& game) {
        MGSBridge* bridge = engine::GameObject::Create("Bridge")->AddComponent<MGSBridge>();
        bridge->Manipulator_Initialize();
        bridge->OnReturnMainScene.Subscribe([this](bool success) { handBacks.push_back(success); });
        MiniGameSystemManager::SetCurrentMiniGameManager(&game);
    }
    BridgeStandIn(const BridgeStandIn&) = delete;
    BridgeStandIn& operator=(const BridgeStandIn&) = delete;

    std::vector<bool> handBacks;
};

}  // namespace game::testing
