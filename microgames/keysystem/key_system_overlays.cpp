/*
 * Carries a key from the floating bubble to the row of slots. A pop travels as Popped from the
 * bubble to its overlay, which hides the bubble's key and passes the pop on as BubblePopped with
 * the caller's completion callback still attached. Fly puts the shared moving key at the start
 * point and hands it to a slot, whose tween hides it on landing, runs the callback and fills the
 * slot. The overlay listens to its bubble only between opening and closing.
 */
#include "microgames/keysystem/key_system_overlays.h"

#include "core/data/game_data_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {
constexpr float kKeyFlightSeconds = 0.5f;
// The timer given to a flight under way when closing is forced.
constexpr float kForcedKeyFlightSeconds = 0.1f;
}  // namespace

// ---- bubble ----

void Floating3DRewardedKeyBubbleUIElement::Initialize() {
    // Initialize may run again; the flag keeps the handler from being attached twice.
    if (!_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get()) {
            d->AnimEventOccuredNonParam.Subscribe(this,
                                                  &Floating3DRewardedKeyBubbleUIElement::OnAnimEventNonParam);
            _listening = true;
        }
    ResetBubble();
}

// Makes a popped bubble usable again: the key shows, the pop guard is lifted and the colliders
// take taps. "Reset" is triggered before "Open".
void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
    StartFloating();
    if (engine::GameObject* key = _keyObject.get()) key->SetActive(true);
    _blocked = false;
    IsInGamePopped = false;
    SetTrigger("Reset");
    SetTrigger("Open");
    SetCollidersEnabled(true);
}

void Floating3DRewardedKeyBubbleUIElement::Disable() {
    Floating3DItemOverlayUIElement::Disable();
    if (_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get())
            d->AnimEventOccuredNonParam.Unsubscribe(
                this, &Floating3DRewardedKeyBubbleUIElement::OnAnimEventNonParam);
    // Cleared so that the next Initialize subscribes again.
    _listening = false;
}

void Floating3DRewardedKeyBubbleUIElement::OnDestroy() {
    if (_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get())
            d->AnimEventOccuredNonParam.Unsubscribe(
                this, &Floating3DRewardedKeyBubbleUIElement::OnAnimEventNonParam);
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
    if (_blocked) return;
    Pop(true, {});
}

void Floating3DRewardedKeyBubbleUIElement::OnHitToBorder() {
    SetTrigger("Hit");
}

void Floating3DRewardedKeyBubbleUIElement::Pop(bool inGame, Callback onFinished) {
    // One bubble holds one key: a tap during the pop at the level's end, or a second pop, gives none.
    if (_blocked && IsInGamePopped != inGame) {
        if (onFinished) onFinished();
        return;
    }
    // Set before Popped is raised, so that HasPopped is already true for whatever the listeners
    // do.
    _blocked = true;
    IsInGamePopped = inGame;
    TL_AnalyticsUtility::SendEventWithParameters("GD_KeyBalloon_Pop", {{"DuringLevel", inGame ? 1 : 0}},
                                                 true);
    StopFloating();
    SetCollidersEnabled(false);
    SetTrigger("Pop");
    // Raised straight away, not at the end of the pop animation. The callback goes along with the
    // event and runs when the key lands in its slot.
    Popped.Raise(this, std::move(onFinished));
}

void Floating3DRewardedKeyBubbleUIElement::SpeedUpForForceClose() {
    // Scales the current speed: 1 becomes 3, and 2 becomes 6.
    if (engine::Animator* a = _animator.get()) a->speed *= 3;
}

void Floating3DRewardedKeyBubbleUIElement::SetTrigger(const char* trigger) {
    // A trigger sent while the animator is inactive or disabled is dropped, not kept for later.
    if (engine::Animator* a = _animator.get(); a && a->isActiveAndEnabled()) a->SetTrigger(trigger);
}

void Floating3DRewardedKeyBubbleUIElement::SetCollidersEnabled(bool enabled) {
    for (const engine::Ref<engine::Collider>& collider : _colliders)
        if (engine::Collider* c = collider.get()) c->set_enabled(enabled);
}

void Floating3DRewardedKeyBubbleOverlayUI::OnBeforeOpen(const std::any& parameters) {
    Floating3DItemOverlayUI::OnBeforeOpen(parameters);
    _keyBubble = GetComponentInChildren<Floating3DRewardedKeyBubbleUIElement>(true);
    if (Floating3DRewardedKeyBubbleUIElement* bubble = _keyBubble.get())
        bubble->Popped.Subscribe(this, &Floating3DRewardedKeyBubbleOverlayUI::OnRewardedKeyBubblePopped);
    else
        engine::Debug::LogError("Key bubble overlay " + gameObject()->name() + " holds no key bubble");
}

void Floating3DRewardedKeyBubbleOverlayUI::OnBeforeClose() {
    if (Floating3DRewardedKeyBubbleUIElement* bubble = _keyBubble.get())
        bubble->Popped.Unsubscribe(this, &Floating3DRewardedKeyBubbleOverlayUI::OnRewardedKeyBubblePopped);
}

void Floating3DRewardedKeyBubbleOverlayUI::OnRewardedKeyBubblePopped(
    Floating3DRewardedKeyBubbleUIElement* element, Callback onFinished) {
    // Only hidden, since its position is read next as the start of the flight; what flies is the
    // slot row's own moving key.
    if (engine::GameObject* key = element->KeyObject()) key->SetActive(false);
    BubblePopped.Raise(element, std::move(onFinished));
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped(Callback onFinished) {
    Floating3DRewardedKeyBubbleUIElement* bubble = _keyBubble.get();
    // A missing bubble counts as popped, so the caller's closing goes on.
    if (!bubble || bubble->HasPopped()) {
        if (onFinished) onFinished();
        return false;
    }
    bubble->Pop(false, std::move(onFinished));
    return true;
}

void Floating3DRewardedKeyBubbleOverlayUI::SpeedUpForForceClose() {
    if (Floating3DRewardedKeyBubbleUIElement* bubble = _keyBubble.get()) bubble->SpeedUpForForceClose();
}

// ---- slots ----

void KeySlot::ActivateKey() {
    if (engine::GameObject* key = _activeKey.get()) key->SetActive(true);
}

void KeySlot::DeActivateKey() {
    if (engine::GameObject* key = _activeKey.get()) key->SetActive(false);
}

// No flag is kept: a slot is filled while its key object is active, so a slot without one never
// counts as filled.
bool KeySlot::IsFilled() const {
    const engine::GameObject* key = _activeKey.get();
    return key && key->activeSelf();
}

KeySlot* KeySlotRect3DOverlayUIElement::Slot() {
    // Looked up on first use and kept; while nothing is found, each call searches again.
    if (!_keySlot.get()) _keySlot = GetComponentInChildren<KeySlot>(true);
    return _keySlot.get();
}

void KeySlotRect3DOverlayUIElement::ActivateKey() {
    if (KeySlot* slot = Slot()) slot->ActivateKey();
}

void KeySlotRect3DOverlayUIElement::DeActivateKey() {
    if (KeySlot* slot = Slot()) slot->DeActivateKey();
}

void KeySlotRect3DOverlayUIElement::PlaceKey(engine::GameObject* key, std::function<void()> onComplete) {
    CompleteFlight();
    // Without a KeySlot the key flies to this element itself.
    engine::GameObject* target = Slot() ? Slot()->gameObject() : gameObject();
    _moveTween = TweenWrapper(engine::Tween::Move(key, target->transform()->position(), kKeyFlightSeconds)
                                  .SetEase(engine::Ease::InBack)
                                  .SetIgnoreTimeScale()
                                  .SetOnComplete([this, key, onComplete = std::move(onComplete)] {
                                      // Cleared before the callback, which may close the
                                      // micro-game and so come back through CompleteFlights: by
                                      // then this slot must no longer count as flying.
                                      _moveTween = {};
                                      key->SetActive(false);
                                      if (onComplete) onComplete();
                                      ActivateKey();
                                  }),
                              key);
}

void KeySlotRect3DOverlayUIElement::CompleteFlight() {
    if (!_moveTween.HasActiveTween()) return;
    // The field is emptied before the copy is cancelled, so the arrival steps run by Cancel(true)
    // find no flight here.
    TweenWrapper running = _moveTween;
    _moveTween = {};
    running.Cancel(true);
}

void KeySlotRect3DOverlayUIElement::SpeedUpForForceClose() {
    if (_moveTween.HasActiveTween()) _moveTween.SetTimer(kForcedKeyFlightSeconds);
}

void KeySlotsRect3DOverlayUI::CollectSlots() {
    _keySlots.clear();
    for (KeySlotRect3DOverlayUIElement* slot : GetComponentsInChildren<KeySlotRect3DOverlayUIElement>(true))
        _keySlots.emplace_back(slot);
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const std::any& parameters) {
    Rect3DOverlayUI::OnBeforeOpen(parameters);
    // Rebuilt on each opening. The order in which the components are found gives the slot indexes
    // that PlaceKey uses.
    CollectSlots();
    // Keys held from earlier levels show.
    const int held = GameDataManager::KeyCount();
    // With 2 keys held and 3 slots, slots 0 and 1 show a key and slot 2 is emptied; more keys than
    // slots simply fill them all.
    for (int i = 0; i < SlotCount(); ++i) {
        if (i < held) {
            _keySlots[static_cast<std::size_t>(i)]->ActivateKey();
        } else {
            _keySlots[static_cast<std::size_t>(i)]->DeActivateKey();
        }
    }
}

KeySlotRect3DOverlayUIElement* KeySlotsRect3DOverlayUI::SlotAt(int index) const {
    // An index past either end gives null, which Fly refuses and SpeedUpForForceClose ignores.
    if (index < 0 || index >= SlotCount()) return nullptr;
    return _keySlots[static_cast<std::size_t>(index)].get();
}

bool KeySlotsRect3DOverlayUI::Fly(int slotIndex, glm::vec3 from, std::function<void()> onComplete) {
    KeySlotRect3DOverlayUIElement* slot = SlotAt(slotIndex);
    engine::GameObject* moving = _movingKey.get();
    if (!slot || !moving) {
        engine::Debug::LogError("Key slots " + gameObject()->name() + " have no slot " +
                                std::to_string(slotIndex) + (moving ? "" : " or no moving key") +
                                "; the key is not placed");
        return false;
    }
    // Moved before it is shown, so it does not appear where its last flight ended.
    moving->transform()->SetPosition(from);
    moving->SetActive(true);
    slot->PlaceKey(moving, std::move(onComplete));
    return true;
}

bool KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, engine::GameObject* keyObject,
                                       std::function<void()> onComplete) {
    // Without a key object the flight starts at the slot row's own position.
    const glm::vec3 from = keyObject ? keyObject->transform()->position() : transform()->position();
    return Fly(slotIndex, from, std::move(onComplete));
}

bool KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, glm::vec3 screenPosition, glm::quat /*rotation*/,
                                       std::function<void()> onComplete) {
    return Fly(slotIndex, Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(screenPosition),
               std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::SpeedUpForForceClose(int keyCount) {
    // A bubble's key raises the count only on landing, so during its flight the count is still its
    // slot index: with 1 held, it is heading for slot 1.
    if (KeySlotRect3DOverlayUIElement* slot = SlotAt(keyCount)) slot->SpeedUpForForceClose();
}

void KeySlotsRect3DOverlayUI::CompleteFlights() {
    for (const engine::Ref<KeySlotRect3DOverlayUIElement>& slot : _keySlots)
        if (KeySlotRect3DOverlayUIElement* s = slot.get()) s->CompleteFlight();
}

}  // namespace game
