/*
 * Counts completed level sessions in the player preferences and opens the rate-us overlay when the
 * count is due. Awake only queues Initialize for the managers' start, and Initialize subscribes to
 * the completions that drive the rest.
 */
#include "screens/rate_us/rate_us_manager.h"

#include "core/contracts/listener_order.h"
#include "core/contracts/main_scene.h"
#include "core/data/game_config.h"
#include "core/flow/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/prefs/player_prefs.h"

namespace game {

namespace {
constexpr const char* kAttemptCountKey = "__RATEUSIOSATTEMPTCOUNT__";
}

void RateUsManager::Awake() {
    contracts::ManagersStarting().Subscribe(
        contracts::order::kRateUsStarts, [this] { Initialize(); }, this);
}

void RateUsManager::Initialize() {
    LevelManager::LevelSessionCompleted().Subscribe(this, &RateUsManager::OnLevelSessionCompleted);
}

int RateUsManager::ShowAttempts() {
    return engine::PlayerPrefs::GetInt(kAttemptCountKey, 0);
}
void RateUsManager::SetShowAttempts(int attempts) {
    engine::PlayerPrefs::SetInt(kAttemptCountKey, attempts);
}

void RateUsManager::OnLevelSessionCompleted(const LevelResult&) {
    const int completedLevel = LevelManager::Session().CurrentLevelIndex() + 1;
    // The index counts from 0, so a setting of 5 lets index 4 through. Earlier levels return here
    // and are not counted as attempts.
    if (completedLevel < GameConfig::ShowRateUsAfterLevel()) return;
    const int attempts = ShowAttempts();
    // The count is stored whether or not the prompt shows, while the test below uses the old
    // value: with a setting of 3, attempts 0, 3 and 6 are due, the first, fourth and seventh.
    SetShowAttempts(attempts + 1);
    const int every = GameConfig::RateUsShowInEachXCall();
    // A setting of 0 cannot divide: the prompt then shows at the first attempt only.
    const bool due = every == 0 ? attempts == 0 : attempts % every == 0;
    if (!due) return;
    if (UIManager* ui = contracts::MainSceneUI()) ui->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);
}

}  // namespace game
