/*
 * Runs a timer as long as the particles can live and closes the transition when it completes, with
 * a counter that tells one showing from the next.
 */
#include "core/ui/transition_particle_ui.h"

#include "core/tween/ltween_extension.h"
#include "engine/core/log.h"

namespace game {

void TransitionParticleUI::OnBeforeOpen(const std::any&) {
    // A new showing first, so the earlier timer's completion, run by the cancel, finds itself stale.
    ++_showing;
    _closeTimer.Cancel(true);
}

void TransitionParticleUI::OnAfterOpen(const std::any&) {
    const int showing = _showing;
    auto timer = engine::Tween::Value(gameObject(), 0.0f, 1.0f, MaxParticleLifeTime())
                     .SetIgnoreTimeScale(true)
                     .SetOnComplete([this, showing] {
                         // If showing 1's timer is completed by the reopen, _showing is already 2,
                         // so the new showing stays open.
                         if (showing == _showing) Close();
                     });
    _closeTimer = LTweenExtension::GetWrapped(timer, gameObject());
}

float MinigameTransitionParticleUI::MaxParticleLifeTime() const {
    if (!particleSystem) {
        engine::Debug::LogError(
            "MinigameTransitionParticleUI: no particle system is set; the transition closes at once");
        return 0;
    }
    // A particle born at the very end still lives out its time: duration 2 and lifetime up to 1.5
    // give 3.5 seconds.
    return particleSystem->main.duration + particleSystem->main.startLifetime.constantMax;
}

}  // namespace game
