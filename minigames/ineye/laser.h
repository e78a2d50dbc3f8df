#pragma once
// The in-eye laser: the emitter turned by a sideways drag (the shared drag idiom without a follower,
// 30 degrees per unit of the target's x), and the beam, computed every frame from the emitter along
// its forward direction with up to the level's number of casts, reflecting off every surface but the
// stopping ones; reaching the eye raises `EyeReached` with the point where the beam met it.
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "minigames/framework/drag_follow_controller.h"

namespace game::ineye {

inline constexpr int kEyeLayer = 18;
inline constexpr int kStopLayer = 19;

class LaserController : public DragFollowController {
  public:
    static constexpr float kDegreesPerUnit = 30;

    engine::Event<> ActivateLaser;
    engine::Event<> DeactivateLaser;

    // Presses show the beam (the first drag does when the touch-down was missed), releases hide it,
    // drags turn the emitter.
    void Initialize();
    void Dispose();
    bool IsTurning() const { return _enabled; }

    void OnEnable() override;
    void Update() override;

  private:
    void Pressed(const engine::PointerEventData& data);
    void Unpressed(const engine::PointerEventData& data);

    bool _enabled = false;
    engine::SubscriptionSet _handlers;
};

class LaserBehaviour : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<LaserController> _laserController;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    float _maxLength = 30;
    engine::Ref<engine::ParticleSystem> _particleEffect;

    // (the point where the beam met the eye)
    engine::Event<glm::vec3> EyeReached;

    void Initialize(int reflectionCount);
    void ActivateLaser();
    void DeactivateLaser();
    void GenerateLaser();
    void Dispose();

    int Reflections() const { return _reflections; }
    bool IsGenerating() const { return _generating; }
    bool IsShown() const { return _enabled; }

    void Update() override;

  private:
    void ShowBeam(bool shown);

    int _reflections = 0;
    bool _enabled = false;
    bool _generating = false;
};

}  // namespace game::ineye
