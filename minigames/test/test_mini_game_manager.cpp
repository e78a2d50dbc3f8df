#include "minigames/test/test_mini_game_manager.h"

#include "core/standalone/standalone_types.h"
#include "core/tween/ltween_extension.h"
#include "engine/core/gameobject.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace game {

// The score does not depend on isSuccess: with 10 per stage, three stages gain 30 whether won or
// lost. Zero or less gains nothing.
void TestMiniGameManager::CompleteStage(bool isSuccess) {
    StageCompleted(isSuccess, -1);
    if (_scorePerStage > 0) GainScore(_scorePerStage, {});
}

// Each finger lifted in a frame counts, so two lifted together report two stages.
void TestMiniGameManager::Update() {
    if (!_playing) return;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Ended) continue;
        // A finger that went down on the screen's buttons pressed them, not the game.
        engine::UiSystem* ui = engine::UiSystem::TryGet();
        const auto* pointer = ui ? ui->events.GetPointerData(touch.fingerId) : nullptr;
        // Judged by where the press began, not where it ended; without pointer data the lift
        // counts as a tap.
        if (pointer && pointer->pointerPressRaycast.isValid() && pointer->pointerPressRaycast.ui) continue;
        CompleteStage(true);
    }
}

void TestMiniGameManager::OnJustAfterMiniGameActivated() {
    // Bound to this object: a mini-game disposed before its time is up never finishes.
    _playing = true;
    auto timer = engine::Tween::DelayedCall(gameObject(), _playSeconds, [this] {
        // Cleared before the outcome is handled, so no tap reports a stage behind the popup or
        // after the finish.
        _playing = false;
        if (!_succeeds && _hasFailScreen) {
            OpenRewardedPopup();
        } else {
            FinishMiniGame(_succeeds, 0);
        }
    });
    timer.SetIgnoreTimeScale(true);
    _finishTimer = LTweenExtension::GetWrapped(timer, gameObject());
}

void TestMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _playing = false;
    _finishTimer.Cancel(false);
}

void RegisterTestMiniGameTypes() {
    engine::Reflect<TestMiniGameManager>("TestMiniGameManager")
        .Base<TemplateMiniGameManager>()
        .Field("_playSeconds", &TestMiniGameManager::_playSeconds)
        .Field("_succeeds", &TestMiniGameManager::_succeeds)
        .Field("_scorePerStage", &TestMiniGameManager::_scorePerStage)
        .Field("_hasFailScreen", &TestMiniGameManager::_hasFailScreen);
}

}  // namespace game
