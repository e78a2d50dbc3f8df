#pragma once
// A transition that shows a particle burst and closes itself once its longest particle has died,
// timed on unscaled time so that a paused game does not hold it.
#include "core/tween/tween_wrapper.h"
#include "core/ui/base_ui.h"
#include "engine/render/particle_system.h"

namespace game {

class TransitionParticleUI : public TransitionUI {
  protected:
    // Seconds from the open until the last particle has died.
    virtual float MaxParticleLifeTime() const = 0;

    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

  private:
    TweenWrapper _closeTimer;
    int _showing = 0;  // counts openings, so a timer only ever closes the showing it was started for
};

// The particle transition of the mini-game swaps: its main object holds the particle system.
class MinigameTransitionParticleUI : public TransitionParticleUI, public ISaltScripts {
  public:
    engine::Ref<engine::GameObject> mainGameObject;
    engine::Ref<engine::ParticleSystem> particleSystem;

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return mainGameObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

  protected:
    // Starts hidden.
    void OnInitialize() override { Disable(); }
    // The system's duration plus the upper bound of its particles' start lifetime.
    float MaxParticleLifeTime() const override;
};

}  // namespace game
