/*
 * Activation starts a delayed call that asks the base to close the micro-game, and deactivation
 * cancels it, so the timer lasts no longer than one activation. The authored delay reaches it
 * through the field registered at the end.
 */
#include "microgames/test/test_micro_game.h"

#include "core/tween/ltween_extension.h"
#include "engine/core/gameobject.h"
#include "engine/reflect/reflect.h"
#include "engine/tween/tween.h"
#include "microgames/framework/micro_game_framework_types.h"

namespace game {

void TestMicroGame::OnJustAfterMicroGameActivated() {
    // Bound to this object: a micro-game destroyed before its time is up does nothing.
    auto timer = engine::Tween::DelayedCall(gameObject(), _openSeconds, [this] {
        // A closing already under way must not be started a second time.
        if (!IsClosing()) HandleMicroGameClosing(false);
    });
    timer.SetIgnoreTimeScale(true);
    _closeTimer = LTweenExtension::GetWrapped(timer, gameObject());
}

void TestMicroGame::OnJustBeforeMicroGameDeActivated() {
    _closeTimer.Cancel(false);
}

void RegisterTestMicroGameTypes() {
    engine::Reflect<TestMicroGame>("TestMicroGame")
        .Base<MicroGameTemplate>()
        .Field("_openSeconds", &TestMicroGame::_openSeconds);
}

}  // namespace game
