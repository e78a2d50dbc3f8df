/*
 * Runs one in-eye level from placement to hand-back. Initialize swaps in the level variant and
 * schedules StartPlay, which arms the laser and subscribes to its hit. The hit enters FinishGame,
 * which stops the parts, turns the eye and runs two chained delays before the return. The finished
 * flag lets one hit through per Initialize.
 */
#include "minigames/ineye/in_eye_manager.h"

#include "core/haptics/vibration_manager.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "minigames/framework/inner_game.h"
#include "minigames/framework/level_variant.h"
#include "minigames/ineye/in_eye_mini_game_manager.h"

namespace game::ineye {

void InEyeManager::Initialize(int minigameLevelIndex) {
    _finished = false;
    if (InEyeLevelManager* previous = _level.get()) engine::Object::Destroy(previous->gameObject());
    // Cleared at once, so that the check further down sees only a level placed by this call.
    _level = nullptr;
    // The index wraps round the list: with three levels, index 4 gives variant 1. A negative
    // result skips the loading and ends in the error path below.
    const int variant = ChooseLevelVariant(minigameLevelIndex, static_cast<int>(_levelList.size()));
    if (variant >= 0) {
        _levelIndex = variant;
        const std::string& address = _levelList[static_cast<std::size_t>(variant)].address;
        // The load is waited for on the spot, so a failure is known before any play is scheduled.
        auto level = engine::Addressables::LoadAssetAsync<engine::Template>(address).WaitForCompletion();
        if (level) _level = level->Instantiate<InEyeLevelManager>(transform(), false);
        if (level && !_level)
            engine::Debug::LogError(name() + ": the level template '" + address +
                                    "' has no InEyeLevelManager");
    }
    if (!_level) {
        // A level that cannot be played could never be finished: the dialogue gets its turn back.
        engine::Debug::LogError(name() + ": no playable level for level index " +
                                std::to_string(minigameLevelIndex) + "; handing back to the dialogue");
        if (InEyeMiniGameManager* manager = InEyeMiniGameManager::Instance())
            ReturnToMainWorld(*manager, false);
        return;
    }
    engine::Ref<InEyeManager> self(this);
    engine::Tween::DelayedCall(gameObject(), _startDelayTime, [self, minigameLevelIndex] {
        if (InEyeManager* game = self.get()) game->StartPlay(minigameLevelIndex);
    });
}

void InEyeManager::StartPlay(int minigameLevelIndex) {
    InEyeLevelManager* level = _level.get();
    LaserBehaviour* laser = _laserBehaviour.get();
    // Checked again here because the start delay has passed since the level was placed.
    if (!level || !laser) return;
    // Only the very first level shows the hand, not the ones that come round to its variant again.
    if (minigameLevelIndex == 0)
        if (InEyeTutorialHandManager* hand = _tutorialHandManager.get()) hand->Initialize(_xThreshold);
    laser->Initialize(level->GetReflectionCount());
    laser->EyeReached.Subscribe(this, &InEyeManager::FinishGame);
}

// Each part is optional and skipped when absent. The unsubscription pairs with the one
// subscription made in StartPlay.
void InEyeManager::Dispose() {
    VibrationManager::StopContinuousHaptic();
    if (EyeBehaviour* eye = _eyeBehaviour.get()) eye->Dispose();
    if (LaserBehaviour* laser = _laserBehaviour.get()) {
        laser->Dispose();
        laser->EyeReached.Unsubscribe(this, &InEyeManager::FinishGame);
    }
    if (InEyeTutorialHandManager* hand = _tutorialHandManager.get()) hand->Dispose();
}

void InEyeManager::FinishGame(glm::vec3 hitPos) {
    if (_finished) return;
    _finished = true;
    // Dispose has to come before LaserCaught: it ends the glance chain, which would otherwise go
    // on rotating the eye against the turn towards the hit.
    Dispose();
    if (EyeBehaviour* eye = _eyeBehaviour.get()) eye->LaserCaught(hitPos);
    engine::Ref<InEyeManager> self(this);
    engine::Tween::DelayedCall(gameObject(), _outroDelayTime, [self] {
        InEyeManager* game = self.get();
        if (!game) return;
        if (engine::Animator* camera = game->_camAnimator.get()) camera->SetTrigger("Outro");
        VibrationManager::Vibrate(engine::HapticType::Success);
        // This delay starts with the outro, so with the defaults the hand-back comes 0.5 + 1 = 1.5
        // s after the hit. The callback captures nothing and finds the manager through the static
        // instance.
        engine::Tween::DelayedCall(game->gameObject(), game->_gameFinishDelay, [] {
            if (InEyeMiniGameManager* manager = InEyeMiniGameManager::Instance())
                ReturnToMainWorld(*manager, true);
        });
    });
}

}  // namespace game::ineye
