#include "minigames/test/test_mini_game_manager.h"

#include "core/standalone/standalone_types.h"
#include "core/tween/ltween_extension.h"
#include "engine/core/gameobject.h"
#include "engine/reflect/reflect.h"
#include "engine/tween/tween.h"

namespace game {

void TestMiniGameManager::CompleteStage(bool isSuccess) {
    StageCompleted(isSuccess, -1);
    if (_scorePerStage > 0) GainScore(_scorePerStage, {});
}

void TestMiniGameManager::OnJustAfterMiniGameActivated() {
    // Bound to this object: a mini-game disposed before its time is up never finishes.
    auto timer =
        engine::Tween::DelayedCall(gameObject(), _playSeconds, [this] { FinishMiniGame(_succeeds, 0); });
    timer.SetIgnoreTimeScale(true);
    _finishTimer = LTweenExtension::GetWrapped(timer, gameObject());
}

void TestMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _finishTimer.Cancel(false);
}

void RegisterTestMiniGameTypes() {
    engine::Reflect<TestMiniGameManager>("TestMiniGameManager")
        .Base<TemplateMiniGameManager>()
        .Field("_playSeconds", &TestMiniGameManager::_playSeconds)
        .Field("_succeeds", &TestMiniGameManager::_succeeds)
        .Field("_scorePerStage", &TestMiniGameManager::_scorePerStage);
}

}  // namespace game
