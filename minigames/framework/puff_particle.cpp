/*
 * Plays particle puffs at given positions through one shared, replaceable instance.
 */
#include "minigames/framework/puff_particle.h"

#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace game {

namespace {
struct PuffStatics {
    // Held as a Ref, so a destroyed puff reads as null and callers of Instance must check for
    // that.
    engine::Ref<PuffParticle> instance;
};

void PlayAt(engine::ParticleSystem* system, glm::vec3 position) {
    if (!system) return;
    // The system is moved before it plays, so the burst starts at the new place.
    system->transform()->SetPosition(position);
    system->Play();
}
}  // namespace

PuffParticle* PuffParticle::Instance() {
    return engine::StaticState<PuffStatics>().instance.get();
}

void PuffParticle::SetInstance(PuffParticle* puff) {
    engine::StaticState<PuffStatics>().instance = puff;
}

void PuffParticle::Move(glm::vec3 pos) {
    PlayAt(_particleSystem.get(), pos);
}

// The two systems are independent: if one is not assigned, the other still plays.
void PuffParticle::MovePair(glm::vec3 pos, glm::vec3 pos2) {
    PlayAt(_particleSystem.get(), pos);
    PlayAt(_particleSystem2.get(), pos2);
}

}  // namespace game
