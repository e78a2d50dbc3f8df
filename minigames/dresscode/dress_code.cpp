/*
 * Runs a queue of characters whose items the player taps away. A tap raises the item's OnCollect,
 * the character counts it, and the last one leads to OnAllForbiddensCollected, which
 * CharacterManager answers by moving the queue up. The manager's own events then drive the
 * clipboard, so the manager needs no knowledge of it. InitChar has to run before a character's
 * items can be activated, because it fills the list that activation walks.
 */
#include "minigames/dresscode/dress_code.h"

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace game::dresscode {

namespace {
float RandomAnimatorSpeed() {
    return engine::Random::Range(0.5f, 1.0f);
}
}  // namespace

void ForbiddenItem::OnPointerDown(const engine::PointerEventData&) {
    // Items stay inert until their character activates them, so tapping someone still waiting in
    // the queue does nothing.
    if (!isActive) return;
    if (engine::Transform* view = _view.get()) engine::Tween::Scale(view->gameObject(), glm::vec3(0), 0.5f);
    // The view takes 0.5 s to shrink, so the collider goes at once; otherwise a second tap in that
    // time would count one item twice.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    if (engine::ParticleSystem* puff = _poofParticle.get()) puff->Play();
    OnCollect.Raise();
}

void DressCodeCharacter::InitChar() {
    _forbiddenItems.clear();
    for (ForbiddenItem* item : GetComponentsInChildren<ForbiddenItem>(true))
        _forbiddenItems.emplace_back(item);
    forbiddenItemsCount = static_cast<int>(_forbiddenItems.size());
    currentCollectedItemCount = 0;
    // Dropping the old subscriptions lets this run again without each tap being counted twice.
    _subscriptions.Clear();
    _animEvent = GetComponentInChildren<AnimEventTriggerDetector>(true);
    if (AnimEventTriggerDetector* relay = _animEvent.get())
        _subscriptions.Add(relay->AnimEventOccuredNonParam, this, &DressCodeCharacter::DestroyThis);
    if (engine::Animator* animator = _charAnimator.get()) animator->speed = RandomAnimatorSpeed();
    for (const auto& item : _forbiddenItems)
        _subscriptions.Add(item->OnCollect, this, &DressCodeCharacter::ItemCollected);
}

void DressCodeCharacter::ActivateForbiddens() {
    for (const auto& item : _forbiddenItems)
        if (ForbiddenItem* i = item.get()) i->EnableRaycasts();
}

void DressCodeCharacter::ItemCollected() {
    ++currentCollectedItemCount;
    // Equality holds for a single tap, the third when there are three items. The 0.7 s wait
    // outlasts the 0.5 s shrink, so the last item has vanished before the queue moves.
    if (currentCollectedItemCount != forbiddenItemsCount) return;
    engine::Tween::DelayedCall(gameObject(), 0.7f, [this] { OnAllForbiddensCollected.Raise(); });
}

void DressCodeCharacter::OneStepForward(engine::Transform* position) {
    if (!position) return;
    TriggerAnimator("Walk");
    engine::Tween::Move(gameObject(), position->position(), 0.5f).SetOnComplete([this] {
        if (engine::Animator* animator = _charAnimator.get()) animator->speed = RandomAnimatorSpeed();
    });
}

void DressCodeCharacter::TriggerAnimator(const std::string& value) {
    if (engine::Animator* animator = _charAnimator.get()) animator->SetTrigger(value);
}

void DressCodeCharacter::DestroyThis() {
    // The object is only deactivated; its subscriptions stay until OnDestroy or the next InitChar.
    gameObject()->SetActive(false);
}

void DressCodeCharacter::ResetAllTriggers() {
    // The parameter check lets this serve animators that define only some of these triggers.
    if (engine::Animator* animator = _charAnimator.get())
        for (const char* trigger : {"Up", "Right", "Left", "Idle"})
            if (animator->HasParameter(trigger, engine::AnimatorParameterType::Trigger))
                animator->ResetTrigger(trigger);
}

// Takes the same path as a tap, so items that are not yet active are left alone.
void DressCodeCharacter::CollectForbiddens() {
    for (const auto& item : _forbiddenItems)
        if (ForbiddenItem* i = item.get()) i->OnPointerDown({});
}

void CharacterManager::Initialize() {
    // The last place is for characters already dealt with and the one before it is the front. With
    // four places the front is order 2, the passed place is order 3, and orders 0 and 1 wait.
    const int places = static_cast<int>(orderPositions.size());
    _totalMoveOrder = places;
    _inFrontOrder = places - 2;
    _passedOrder = places - 1;
    _totalCharacter = 0;
    _completedCharacter = 0;
    _subscriptions.Clear();
    for (const auto& ref : _characters) {
        DressCodeCharacter* character = ref.get();
        if (!character) continue;
        // Null entries are left out of the total, since they could never complete and the end
        // check in MoveAll would not be met.
        ++_totalCharacter;
        character->InitChar();
        _subscriptions.Add(character->OnAllForbiddensCollected, this, &CharacterManager::MoveAll);
        if (character->CurrentOrder() == _inFrontOrder) {
            engine::Debug::Log(character->name() + " Is now active character.");
            character->ActivateForbiddens();
        }
    }
}

DressCodeCharacter* CharacterManager::FrontCharacter() const {
    for (const auto& ref : _characters)
        if (DressCodeCharacter* c = ref.get(); c && c->CurrentOrder() == _inFrontOrder) return c;
    return nullptr;
}

// Shifts everyone one place: with four places, orders 0, 1 and 2 become 1, 2 and 3. The new front
// character's items become tappable immediately, while it is still walking.
void CharacterManager::MoveAll() {
    ++_completedCharacter;
    // Raised before OnEnd: on the final move the clipboard first schedules a swap in ShowNext, and
    // Stop then cancels it.
    OnCharactersMove.Raise();
    for (const auto& ref : _characters) {
        DressCodeCharacter* character = ref.get();
        if (!character) continue;
        const int next = character->CurrentOrder() + 1;
        if (next >= _totalMoveOrder) continue;  // no place beyond the passed one
        character->OneStepForward(orderPositions[static_cast<std::size_t>(next)].get());
        character->NextOrder();
        if (character->CurrentOrder() == 2) {
            engine::Debug::Log("In Front");
            character->ActivateForbiddens();
        }
    }
    if (_completedCharacter == _totalCharacter) {
        if (MasterController* root = _masterController.get()) root->FinishGame();
        OnEnd.Raise();
    }
    // The list is front first, so this drops the character that has just passed. It waits until
    // the loop is over, as erasing inside it would invalidate the iteration.
    if (!_characters.empty()) _characters.erase(_characters.begin());
}

void Clipboard::Init() {
    _subscriptions.Clear();
    if (CharacterManager* queue = _characterManager.get()) {
        _subscriptions.Add(queue->OnCharactersMove, this, &Clipboard::ShowNext);
        _subscriptions.Add(queue->OnEnd, this, &Clipboard::Stop);
    }
    index = 0;
    Collapseall();
    if (!elements.empty() && elements.front()) elements.front()->SetActive(true);
    Reveal();
}

void Clipboard::Reveal() {
    if (_clipboard && _revealPoint)
        engine::Tween::Move(_clipboard->gameObject(), _revealPoint->position(), _moveTime);
}

void Clipboard::Hide() {
    if (_clipboard && _hidePoint)
        engine::Tween::Move(_clipboard->gameObject(), _hidePoint->position(), _moveTime);
}

void Clipboard::Collapseall() {
    for (const auto& sheet : elements)
        if (engine::GameObject* s = sheet.get()) s->SetActive(false);
}

void Clipboard::ShowNext() {
    Hide();
    engine::Tween::Cancel(gameObject(), _swap);
    // The sheet changes out of view: with the default move time of 0.3 s the swap comes after 0.5
    // s, when Hide has finished.
    _swap = engine::Tween::DelayedCall(gameObject(), _moveTime + 0.2f, [this] {
        Collapseall();
        // The index stops at the last sheet: with three sheets it goes 0, 1, 2 and stays there.
        if (index < static_cast<int>(elements.size()) - 1) {
            ++index;
            if (engine::GameObject* sheet = elements[static_cast<std::size_t>(index)].get())
                sheet->SetActive(true);
        }
        Reveal();
    });
}

void Clipboard::Stop() {
    // A pending swap ends in Reveal, so without the cancel the clipboard would come back after
    // hiding.
    engine::Tween::Cancel(gameObject(), _swap);
    Hide();
}

}  // namespace game::dresscode
