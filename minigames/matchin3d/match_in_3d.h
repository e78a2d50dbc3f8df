#pragma once
// The match-in-3D game: pairs of objects sit on a brain that the player turns with a finger. In the
// tap mechanic two taps on the objects of one pair make it; in the drag mechanic the player lifts an
// object, turns its holder and lets it fall onto its partner. Each pair vanishes in a puff and
// reveals a step of the text; when all are made the brain shatters.
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/subscription_set.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "minigames/framework/master_controller.h"
#include "minigames/framework/puff_particle.h"
#include "minigames/framework/text_revealer.h"

namespace game {
class MatchIn3DMiniGameManager;
}

namespace game::matchin3d {

// Turns the brain, or the holder of a lifted object, with the finger's movement.
class ObjectRotator : public engine::Behaviour {
  public:
    // Authored.
    float rotSpeed = 1;
    float dampening = 10;

    static ObjectRotator* Instance();

    float Dampening() const { return dampening; }
    bool useTapGame = true;
    bool disabled = false;
    void SelectObject(engine::Transform* transformParent);
    void Deselect();
    void InitializeTapRotator() { useTapGame = true; }
    void InitializeDragRotator() { useTapGame = false; }
    void Disable() { disabled = true; }

    void Awake() override;
    void Update() override;

  private:
    // The average movement of the touching fingers that did not begin over the UI.
    glm::vec2 PointerDelta() const;

    float _currentPitch = 0;
    float _currentYaw = 0;
    bool isObjectSelected = false;
    engine::Ref<engine::Transform> targetObj;
};

// One pairable object.
class Matchable : public engine::Behaviour,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
  public:
    // Authored.
    int pairID = 0;
    engine::Ref<engine::Renderer> _outlinable;      // the highlight, switched on and off
    engine::Ref<engine::Transform> upperTransform;  // the lifted local position of the drag mechanic
    engine::Ref<engine::Transform> oldTransform;    // the resting one

    int matchableID = 0;
    bool useTapGame = true;

    engine::Event<Matchable*> OnClicked;
    engine::Event<Matchable*, Matchable*> OnPair;

    glm::vec3 InitialScale() const { return _initialScale; }
    bool IsSelected() const { return _selected; }
    bool IsHighlighted() const;
    bool IsPaired() const { return _paired; }
    void Pair();
    void Deselect();

    void Awake() override;
    void OnPointerEnter(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnTriggerStay(engine::Collider* other) override;

  private:
    void Highlight(bool on);
    void ScaleBack();

    bool _selected = false;
    bool isGrounded = true;
    bool isOver = false;
    bool _paired = false;
    glm::vec3 _initialScale{1};
    engine::TweenDescriptor _id;
};

class ShatterController : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Renderer> noShatterObject;
    engine::Ref<engine::GameObject> brokenSphere;
    std::vector<engine::Ref<engine::Rigidbody>> shatters;
    engine::Ref<engine::Transform> ExplosionPoint;
    float explosionForce = 30;
    engine::Ref<engine::SphereCollider> brainCollider;

    void Shatter();
};

// The pairing rules.
class MatchMaster : public engine::Behaviour {
  public:
    // Authored.
    std::vector<engine::Ref<Matchable>> _matchables;
    engine::Ref<TextRevealer> _revealer;
    engine::Ref<ObjectRotator> _rotator;
    engine::Ref<ShatterController> _shatterController;
    engine::Ref<engine::Animator> _camera;

    engine::Ref<MatchIn3DMiniGameManager> _matchIn3DMiniGameManager;
    bool useTap = true;

    void InitializeTapGame();
    void InitializeDrag();
    void InitializeDragGame();
    void MatchableClicked(Matchable* obj);
    void MatchablePair(Matchable* obj1, Matchable* obj2);
    void PerformPair();
    void CheckIsFinished();

    int TotalPairedCount() const { return totalPairedCount; }
    bool Finished() const { return finished; }
    Matchable* CurrentMatchable() const { return currentMathcable.get(); }
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    void Subscribe(bool tap);

    int matchablesLenght = 0;
    int totalPairedCount = 0;
    bool finished = false;
    engine::Ref<Matchable> currentMathcable;
    engine::Ref<Matchable> lastMatchable;
    int pairID = -1;
    int lastpairID = -1;
    int lastObjectID = -1;
    engine::SubscriptionSet _subscriptions;
};

// The guided first pair of the tutorial variant.
class TutorialBehaviour : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<Matchable> _firstMathcable;
    engine::Ref<Matchable> _secondMatchable;
    engine::Ref<engine::GameObject> _otherMathaclbes;
    engine::Ref<engine::GameObject> _firstTutHand;
    engine::Ref<engine::GameObject> _secondTutHand;
    engine::Ref<engine::GameObject> _infiniteHand;
    engine::Ref<ObjectRotator> _rotator;

    void InitializeTutorial();
    void FirstMatchableTap(Matchable* matchable);
    void SecondMatchableTap(Matchable* matchable);
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    engine::SubscriptionSet _subscriptions;
};

// The root of one level template.
class MasterController : public MasterControllerBase {
  public:
    // Authored.
    engine::Ref<MatchMaster> _matchMaster;
    engine::Ref<ObjectRotator> _rotator;
    engine::Ref<PuffParticle> _particle;
    engine::Ref<TutorialBehaviour> _tut;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Canvas> canvas;

    MatchMaster* Master() const { return _matchMaster.get(); }
    void InitializeTapGame();
    void InitializeDragGame();
};

}  // namespace game::matchin3d
