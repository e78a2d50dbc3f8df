#pragma once
// The rope game's level: synapses (rope ends the player drags with the shared drag-and-follow idiom),
// the sockets they snap into, the spark that runs along a connected rope, the master that counts the
// connections, the tutorial of the first variant, and the level root.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/rope/rope.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "minigames/framework/drag_follow_controller.h"
#include "minigames/framework/master_controller.h"
#include "minigames/framework/text_revealer.h"

namespace game::brainrope {

class MasterController : public MasterControllerBase {
  public:
    // Authored.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> camera;  // replaced by the manager's camera at activation
};

class ElectricityEffect : public engine::Behaviour {
  public:
    static constexpr float kLastMoveTime = 0.3f;

    // Authored.
    engine::Ref<engine::Rope> rope;
    engine::Ref<engine::Transform> particleTransform;
    engine::Ref<engine::ParticleSystem> _particle;
    float travelTime = 1;
    float travelDelay = 0.3f;
    engine::Ref<engine::Animator> _bigSnaps;
    engine::Ref<engine::Animator> _smallSinaps;

    // The spark runs along the rope and then to `lastPosition`.
    void TravelElectricity(glm::vec3 lastPosition);
    // The rope's points from its start end to the other.
    std::vector<glm::vec3> TakePositions() const;
    bool HasArrived() const { return _arrived; }

  private:
    bool _arrived = false;
};

class SinapsController : public DragFollowController {
  public:
    static constexpr float kReturnTime = 0.2f;
    static constexpr float kSnapTime = 0.25f;

    // Authored.
    int id = 0;
    engine::Ref<ElectricityEffect> _effect;

    engine::Event<> OnSinapsSnap;
    engine::Event<> OnSinapsSelect;

    GenericInputHandler* InputHandler() const { return _inputHandler.get(); }
    bool SnapCondition() const { return _isSnapped; }
    bool IsGrabbed() const { return _grabbed; }
    void SetCamera(engine::Camera* camera) { _camera = camera; }

    void Initialize();
    // Snaps the end in at `transformPosition`; the spark runs towards the socket at `trueEndpos`.
    void MoveToPos(glm::vec3 transformPosition, glm::vec3 trueEndpos);
    void StopInput();

    // The target is authored where the end rests, so the end stays put until it is dragged.
    void Awake() override { SetTarget(FollowerPosition()); }
    void OnEnable() override {}

  private:
    void Grab(const engine::PointerEventData& data);
    void Release(const engine::PointerEventData& data);
    void TweenTarget(glm::vec3 to, float time);

    engine::Ref<engine::Camera> _camera;
    bool _isSnapped = false;
    bool _grabbed = false;
    glm::vec3 _startPos{0};
    engine::TweenDescriptor _targetTween;
    engine::SubscriptionSet _handlers;
};

class PoleRaycastingCollider : public engine::Behaviour {
  public:
    // Authored.
    int raycastForID = 0;
    engine::Ref<SinapsController> sinapsController;
};

class SinapSnapArea : public engine::Behaviour {
  public:
    // Authored.
    int requestedID = 0;
    engine::Ref<engine::Transform> _snapPoint;

    bool AlreadySnapped() const { return alreadySnapped; }
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    bool alreadySnapped = false;
};

class MasterOfSinaps : public engine::Behaviour {
  public:
    static constexpr float kRevealDelay = 0.3f;

    // Authored.
    engine::Ref<brainrope::MasterController> _masterController;
    engine::Ref<TextRevealer> _revealer;
    std::vector<engine::Ref<SinapsController>> sinapses;

    void Initialize();
    void OpenAllSinaps() {}
    void OnSinapsSelect() {}
    int TotalSinaps() const { return totalSinaps; }
    int SinapsCurrentlyLocked() const { return sinapsCurrentlyLocked; }

  private:
    void CheckAllSinapses();

    int totalSinaps = 0;
    int sinapsCurrentlyLocked = 0;
};

class TutorialCircle : public engine::Behaviour {
  public:
    bool isDeactivated = false;
};

class TutorialBehaviour : public engine::Behaviour {
  public:
    static constexpr float kStartDelay = 1;
    static constexpr float kRevealDelay = 0.8f;

    // Authored.
    engine::Ref<SinapsController> _tutorialSinaps;
    engine::Ref<GenericInputHandler> _inputHandler;
    float dragThreshold = 100;
    engine::Ref<engine::GameObject> _nonTutorialGame;
    engine::Ref<engine::GameObject> _circle;
    engine::Ref<engine::GameObject> _targetCircle;
    engine::Ref<engine::GameObject> _hand;

    void InitializeTutorial();
    bool IsCompleted() const { return _tuturialCompleted; }
    float CurrentDrag() const { return currentDrag; }

  private:
    void Selected();
    void CountDrag(const engine::PointerEventData& data);
    void Reapply(const engine::PointerEventData& data);
    void Finish();
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

    float currentDrag = 0;
    bool _tuturialCompleted = false;
    engine::SubscriptionSet _subscriptions;
    engine::SubscriptionToken _dragCounter;
};

}  // namespace game::brainrope
