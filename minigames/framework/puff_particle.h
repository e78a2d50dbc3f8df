#pragma once
// The puff of a vanishing object, with one instance for the whole process: the last one registered
// (a match-in-3D level at its start, or `InitializeParticle`). The rope game puffs through it too.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/particle_system.h"

namespace game {

class PuffParticle : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::ParticleSystem> _particleSystem2;

    // The registered puff; null when none is (or it is gone).
    static PuffParticle* Instance();
    static void SetInstance(PuffParticle* puff);

    void InitializeParticle() { SetInstance(this); }
    // The first system plays at `pos`.
    void Move(glm::vec3 pos);
    // The first system plays at `pos`, the second at `pos2`.
    void MovePair(glm::vec3 pos, glm::vec3 pos2);
};

}  // namespace game
