#pragma once
// The dress-code game: characters stand in a queue, the one in front wears forbidden items and the
// player taps each away; once none is left the queue steps forward, the clipboard swaps its sheet
// and the next character is in front. When every character is dealt with the level ends.
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/subscription_set.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "minigames/framework/master_controller.h"

namespace game::dresscode {

// The root of one level template.
class MasterController : public MasterControllerBase {
  public:
    // Authored.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _Camera;
};

// A forbidden item on a character: a tap on its collider takes it away in a puff.
class ForbiddenItem : public engine::Behaviour, public engine::IPointerDownHandler {
  public:
    // Authored.
    engine::Ref<engine::Transform> _view;
    engine::Ref<engine::ParticleSystem> _poofParticle;

    engine::Event<> OnCollect;

    bool isActive = false;  // tappable
    void EnableRaycasts() { isActive = true; }
    void DisableRaycasts() { isActive = false; }
    void OnPointerDown(const engine::PointerEventData& eventData) override;
};

class DressCodeCharacter : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _charAnimator;
    int currentOrder = 0;

    engine::Event<> OnAllForbiddensCollected;

    int CurrentOrder() const { return currentOrder; }
    int ForbiddenItemsCount() const { return forbiddenItemsCount; }
    const std::vector<engine::Ref<ForbiddenItem>>& ForbiddenItems() const { return _forbiddenItems; }

    void InitChar();
    void ActivateForbiddens();
    void ItemCollected();
    int NextOrder() { return ++currentOrder; }
    // Walks to the place in 0.5 s.
    void OneStepForward(engine::Transform* position);
    void TriggerAnimator(const std::string& value);
    void DestroyThis();
    void ResetAllTriggers();
    void CollectForbiddens();
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    std::vector<engine::Ref<ForbiddenItem>> _forbiddenItems;
    engine::Ref<AnimEventTriggerDetector> _animEvent;
    int forbiddenItemsCount = 0;
    int currentCollectedItemCount = 0;
    engine::SubscriptionSet _subscriptions;
};

// The queue.
class CharacterManager : public engine::Behaviour {
  public:
    // Authored.
    std::vector<engine::Ref<DressCodeCharacter>> _characters;  // front first
    std::vector<engine::Ref<engine::Transform>> orderPositions;
    engine::Ref<MasterController> _masterController;

    engine::Event<> OnCharactersMove, OnEnd;

    void Initialize();
    void MoveAll();
    int CompletedCharacters() const { return _completedCharacter; }
    int TotalCharacters() const { return _totalCharacter; }
    // The character in front, or null once the queue is done.
    DressCodeCharacter* FrontCharacter() const;
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    int _totalCharacter = 0;
    int _totalMoveOrder = 0;
    int _inFrontOrder = 0;
    int _passedOrder = 0;
    int _completedCharacter = 0;
    engine::SubscriptionSet _subscriptions;
};

// The clipboard with one sheet per character.
class Clipboard : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Transform> _clipboard;
    engine::Ref<engine::Transform> _revealPoint;
    engine::Ref<engine::Transform> _hidePoint;
    float _moveTime = 0.3f;
    engine::Ref<CharacterManager> _characterManager;
    std::vector<engine::Ref<engine::GameObject>> elements;

    int Index() const { return index; }
    void Init();
    void Reveal();
    void Hide();
    void ShowNext();
    void Stop();
    void Collapseall();
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    int index = 0;
    engine::TweenDescriptor _swap;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game::dresscode
