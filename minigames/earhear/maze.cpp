/*
 * Runs the maze's reactions to the player's contacts: collecting, pushing floor buttons, moving
 * doors and opening the exit. A door or collectible changes its own flag first, so a repeated call
 * returns early. Buttons drive the doors directly, while the controller is told of collected items
 * and clicks.
 */
#include "minigames/earhear/maze.h"

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/tween/tween.h"
#include "minigames/earhear/ear_hear_controller.h"

namespace game::earhear {

void CollectibleTrigger::Collect() {
    if (Collectible* collectible = _collectible.get()) collectible->OnCollect();
}

void Collectible::OnCollect() {
    if (_collected) return;  // its trigger is off from now on; a contact in the same step counts once
    _collected = true;
    if (CollectibleTrigger* trigger = _collectibleTrigger.get()) trigger->gameObject()->SetActive(false);
    if (engine::GameObject* wave = _waveParticle.get()) wave->SetActive(false);
    if (engine::Animator* animator = _collectibleAnimator.get()) animator->SetTrigger("CollectableActivate");
    if (Controller* controller = Controller::Instance()) controller->OnCollectibleCollected(*this);
    VibrationManager::Vibrate(engine::HapticType::Success);
}

void Door::Start() {
    Block();
}

// Called from Start too, so a door authored open is passable from the beginning without playing
// "Unlock".
void Door::Block() {
    if (engine::Collider* blocker = _blocker.get()) blocker->set_enabled(!_isOpen);
}

void Door::Open() {
    if (_isOpen) return;
    _isOpen = true;
    if (engine::Animator* animator = _doorAnimator.get()) animator->SetTrigger("Unlock");
    Block();
}

void Door::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    if (engine::Animator* animator = _doorAnimator.get()) animator->SetTrigger("Lock");
    Block();
}

void DoorButton::Click() {
    if (_clickWaiting) return;
    _clickWaiting = true;
    // The delayed call goes through a Ref and checks it, because the button may be gone when the
    // wait ends.
    engine::Ref<DoorButton> self(this);
    engine::Tween::DelayedCall(gameObject(), _clickWaitDuration, [self] {
        if (DoorButton* button = self.get()) button->_clickWaiting = false;
    });
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger("Push");
    if (Controller* controller = Controller::Instance()) controller->OnDoorButtonClicked();
    // Opening comes first, so a door in both lists ends up closed.
    for (const auto& door : _doorsWillOpen)
        if (Door* d = door.get()) d->Open();
    for (const auto& door : _doorsWillClose)
        if (Door* d = door.get()) d->Close();
}

void ExitDoor::Open() {
    _open = true;
    if (engine::Animator* animator = _doorAnimator.get()) animator->SetTrigger("Open");
    // The way is clear at once, but the exit trigger comes on only kTriggerDelay (0.3 s) later, so
    // a player at the door cannot finish before then.
    if (engine::Collider* blocker = _blocker.get()) blocker->set_enabled(false);
    engine::Ref<ExitDoor> self(this);
    engine::Tween::DelayedCall(gameObject(), kTriggerDelay, [self] {
        ExitDoor* door = self.get();
        if (engine::GameObject* trigger = door ? door->_exitTrigger.get() : nullptr) trigger->SetActive(true);
    });
}

}  // namespace game::earhear
