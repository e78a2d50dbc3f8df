#pragma once
// Stands in for the modules above the player data in tests: the level flow's events and session, the
// key bubble, and the sound manager's switch, registered the way those modules register theirs.
#include <optional>
#include <vector>

#include "core/contracts/player_data.h"
#include "core/data/game_data_manager.h"
#include "core/data/level_ids.h"
#include "engine/core/runtime.h"

namespace game::testing {

// Per runtime, so every test starts clean.
struct FakeGame final : contracts::LevelSessionSource {
    std::optional<contracts::LevelSessionInfo> CurrentLevelSession() const override { return session; }

    engine::Event<> levelSessionStarted;
    engine::Event<const LevelResult&> levelSessionCompleted;
    engine::Event<> levelRestarted;
    engine::Event<int, const FeedbackTypes&> scored;
    engine::Event<int, const FeedbackTypes&> secondaryScored;
    engine::Event<> keyBubblePopped;
    std::optional<contracts::LevelSessionInfo> session;
    std::vector<bool> soundSwitches;
};
inline FakeGame& Fake() {
    return engine::StaticState<FakeGame>();
}

// Connected the way the real modules connect theirs from their installers: once per runtime.
inline void ConnectFakeGame() {
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        Fake().levelSessionStarted.Subscribe(&m, &GameDataManager::OnLevelSessionStarted);
    });
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        Fake().levelSessionCompleted.Subscribe(&m, &GameDataManager::OnLevelSessionCompleted);
    });
    GameDataManager::Connecting().Subscribe(
        [](GameDataManager& m) { Fake().levelRestarted.Subscribe(&m, &GameDataManager::OnLevelRestarted); });
    GameDataManager::Connecting().Subscribe(
        [](GameDataManager& m) { Fake().scored.Subscribe(&m, &GameDataManager::OnScored); });
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        Fake().secondaryScored.Subscribe(&m, &GameDataManager::OnSecondaryScored);
    });
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        Fake().keyBubblePopped.Subscribe([] { GameDataManager::OnChestMetaKeyBubblePopped(); }, &m);
    });
    contracts::Service<contracts::LevelSessionSource>::Provide(&Fake());
    contracts::SoundSwitched().Subscribe([](bool on) { Fake().soundSwitches.push_back(on); });
}

}  // namespace game::testing
