#include "app/scripted_player.h"

#include <algorithm>

#include "core/data/game_data_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/reflect/type_registry.h"
#include "microgames/keysystem/chestroom_key_system_micro_game.h"

namespace therapist {

ScriptedPlayer::ScriptedPlayer(std::uint64_t seed) : _random(seed) {
    // Raised before the level flow starts the level; a restart loads the level again.
    _subscriptions.Add(game::LevelManager::LevelDataLoaded(), [this](bool) { _framesSinceLevelStart = -1; });
    // The game's own start, not what an analytics back end made of it: one that dropped the event
    // must not keep the player waiting.
    _subscriptions.Add(game::LevelManager::LevelStarted(), [this] {
        if (_framesSinceLevelStart < 0) _framesSinceLevelStart = 0;
    });
    // Money leaves only by a purchase, whoever tapped it (a tap on the game can meet a tool's button).
    _subscriptions.Add(game::GameDataManager::RealScoreUpdated(),
                       [this](int amount, const game::FeedbackTypes&) {
                           if (amount < 0) _transcript.Now("purchase  spends %d primary", -amount);
                       });
    // After the strategy of a tapped bubble, which reports its own key, and before the key is stored.
    _subscriptions.Add(game::ChestroomKeySystemMicroGame::BubblePopped(), engine::SubscriptionOrder{-1},
                       [this] { ReportKeyPop(_transcript); });
}

ScriptedPlayer::~ScriptedPlayer() {
    for (MetMicroGame& met : _microGames)
        if (game::MicroGameManager* micro = met.micro.get()) micro->Finished.Unsubscribe(met.finished);
}

void ScriptedPlayer::PlayMicroGames(PlayerContext& context) {
    game::MicroGameSystemManager* system = game::MicroGameSystemManager::Instance();
    const std::vector<game::MicroGameManager*> open =
        system ? system->OpenMicroGames() : std::vector<game::MicroGameManager*>{};
    for (game::MicroGameManager* micro : open) {
        const bool met = std::any_of(_microGames.begin(), _microGames.end(),
                                     [micro](const MetMicroGame& m) { return m.micro.get() == micro; });
        if (met || !micro->gameObject()->activeInHierarchy()) continue;
        const auto* type = engine::TypeRegistry::Find(typeid(*micro));
        std::unique_ptr<MicroGameStrategyBase> strategy = type ? MakeMicroGameStrategy(type->name) : nullptr;
        if (!strategy) continue;
        strategy->Opened(*micro, context);
        // Its finish comes before it is destroyed; the strategy reports it and is dropped.
        const engine::SubscriptionToken finished =
            micro->Finished.Subscribe([this](game::MicroGameManager* done, bool rewardedWatched) {
                for (auto it = _microGames.begin(); it != _microGames.end(); ++it)
                    if (it->micro.get() == done) {
                        PlayerContext closing{_random, _transcript};
                        it->strategy->Closed(*done, rewardedWatched, closing);
                        _microGames.erase(it);
                        return;
                    }
            });
        _microGames.push_back({micro, std::move(strategy), finished});
    }
    for (MetMicroGame& met : _microGames)
        if (game::MicroGameManager* micro = met.micro.get()) met.strategy->Play(*micro, context);
}

void ScriptedPlayer::PlayFrame() {
    {
        PlayerContext context{_random, _transcript};
        PlayMicroGames(context);
        if (_rateUs.Play(context)) return;
        _trainingDay.Play(context);
    }
    if (_framesSinceLevelStart < 0) return;
    if (_framesSinceLevelStart++ == 0) return;  // the start is seen on screen a frame later
    auto* manager = game::MiniGameSystemManager::CurrentMiniGameManager();
    if (manager != _game) {
        _game = manager;
        _strategy.reset();
        if (manager) {
            const auto* type = engine::TypeRegistry::Find(typeid(*manager));
            if (type) _strategy = MakeStrategy(type->name);
        }
    }
    PlayerContext context{_random, _transcript};
    if (_secondChance.Play(context)) return;
    _moneyBubbles.Play(context);
    if (_strategy) _strategy->Play(context);
}

}  // namespace therapist
