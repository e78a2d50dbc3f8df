/*
 * Answers whether an effect is still playing from a flag and a start time, so no per-frame update
 * is needed.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

double ParticleSystem::Now() const {
    const TimeState& t = Runtime::Current().time();
    return main.useUnscaledTime ? t.unscaledTime : t.time;
}

void ParticleSystem::Play() {
    playing_ = true;
    startedAt_ = Now();
}

void ParticleSystem::Stop() {
    playing_ = false;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    if (main.loop) return true;
    // With the defaults and loop off, the system counts as playing for 5 + 5 = 10 seconds after
    // Play. playing_ stays true past that; only this result changes.
    const double lifetime = std::max(main.startLifetime.constantMin, main.startLifetime.constantMax);
    return Now() - startedAt_ < static_cast<double>(main.duration) + lifetime;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
}

}  // namespace engine
