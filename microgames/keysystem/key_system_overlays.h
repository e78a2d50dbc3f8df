#pragma once
// The two overlays of the key bubble: a bubble that floats over the game with a key inside and pops
// when tapped (or by itself when the level ends), and a row of key slots, into which each key flies.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/tween/tween_wrapper.h"
#include "core/ui/floating_3d_item_overlay_ui.h"
#include "core/ui/rect_3d_overlay_ui.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace game {

class Floating3DRewardedKeyBubbleUIElement : public Floating3DItemOverlayUIElement {
  public:
    using Callback = std::function<void()>;

    engine::Event<Floating3DRewardedKeyBubbleUIElement*, Callback> Popped;
    bool IsInGamePopped = false;

    // ---- authored ----
    engine::Ref<engine::GameObject> _keyObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    std::vector<engine::Ref<engine::Collider>> _colliders;

    engine::GameObject* KeyObject() const { return _keyObject.get(); }
    // Whether it popped, by a tap or by itself; it pops once.
    bool HasPopped() const { return _blocked; }

    void Initialize() override;
    void ResetBubble();
    void Disable() override;
    // "DuringLevel" is 1 for a tap and 0 for the pop at the level's end; ignored once popped.
    void Pop(bool inGame, Callback onFinished);
    void SpeedUpForForceClose();

  protected:
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;
    void OnDestroy() override;

  private:
    void SetTrigger(const char* trigger);
    void SetCollidersEnabled(bool enabled);
    void OnAnimEventNonParam() {}
    bool _blocked = false;
    bool _listening = false;
};

class Floating3DRewardedKeyBubbleOverlayUI : public Floating3DItemOverlayUI {
  public:
    using Callback = std::function<void()>;

    engine::Event<Floating3DRewardedKeyBubbleUIElement*, Callback> BubblePopped;

    Floating3DRewardedKeyBubbleUIElement* KeyBubble() const { return _keyBubble.get(); }
    // Pops the bubble by itself unless it popped already; then `onFinished` runs at once and the
    // answer is false.
    bool PopIfNotPopped(Callback onFinished);
    void SpeedUpForForceClose();

  protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnBeforeClose() override;

  private:
    void OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement* element, Callback onFinished);
    engine::Ref<Floating3DRewardedKeyBubbleUIElement> _keyBubble;
};

class KeySlot : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _activeKey;  // authored: the key a filled slot shows

    void ActivateKey();
    void DeActivateKey();
    bool IsFilled() const;
};

class KeySlotRect3DOverlayUIElement : public Rect3DOverlayUIElement {
  public:
    // Flies `key` onto the slot in 0.5 s; on arrival hides it, runs `onComplete` and fills the slot.
    // A flight still running is completed first.
    void PlaceKey(engine::GameObject* key, std::function<void()> onComplete);
    void ActivateKey();
    void DeActivateKey();
    void SpeedUpForForceClose();
    // Lands a running flight at once, with its arrival steps.
    void CompleteFlight();
    bool IsFlying() const { return _moveTween.HasActiveTween(); }
    KeySlot* Slot();

  private:
    engine::Ref<KeySlot> _keySlot;
    TweenWrapper _moveTween;
};

class KeySlotsRect3DOverlayUI : public Rect3DOverlayUI {
  public:
    engine::Ref<engine::GameObject> _movingKey;  // authored: the key that flies

    // Flies the key from where `keyObject` is into slot `slotIndex`. A slot that does not exist
    // receives nothing: the flight is refused (logged) and `onComplete` does not run.
    bool PlaceKey(int slotIndex, engine::GameObject* keyObject, std::function<void()> onComplete = {});
    // The same from a screen point; the rotation is not used.
    bool PlaceKey(int slotIndex, glm::vec3 screenPosition, glm::quat rotation,
                  std::function<void()> onComplete = {});
    void SpeedUpForForceClose(int keyCount);
    // Lands every key still in flight.
    void CompleteFlights();
    int SlotCount() const { return static_cast<int>(_keySlots.size()); }
    KeySlotRect3DOverlayUIElement* SlotAt(int index) const;

  protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

  private:
    void CollectSlots();
    bool Fly(int slotIndex, glm::vec3 from, std::function<void()> onComplete);
    std::vector<engine::Ref<KeySlotRect3DOverlayUIElement>> _keySlots;
};

}  // namespace game
