/*
 * Runs the pairing puzzle from finger input to the finished level. MasterController starts one of
 * two mechanics and passes the choice to the rotator, the listed objects and MatchMaster, which
 * must agree. Pointer callbacks and trigger contacts on a Matchable raise OnClicked or OnPair;
 * MatchMaster turns these into pairs and counts them. Once the count reaches the size of its list
 * it starts the outro, the shatter and the hand-back. The rotator and the puff are reached through
 * shared instances, which callers test for null.
 */
#include "minigames/matchin3d/match_in_3d.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "minigames/framework/level_variant.h"
#include "minigames/matchin3d/match_in_3d_mini_game_manager.h"

namespace game::matchin3d {

namespace {
struct RotatorStatics {
    engine::Ref<ObjectRotator> instance;
};
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

// --- rotator ------------------------------------------------------------------------------------

ObjectRotator* ObjectRotator::Instance() {
    return engine::StaticState<RotatorStatics>().instance.get();
}

// The rotator that woke last replaces any earlier one as the shared instance.
void ObjectRotator::Awake() {
    engine::StaticState<RotatorStatics>().instance = this;
}

// Matchable passes its parent, so the holder turns and carries the lifted object with it. Update
// needs both the flag and a live reference; without either it turns the rotator's own transform.
void ObjectRotator::SelectObject(engine::Transform* transformParent) {
    targetObj = transformParent;
    isObjectSelected = true;
}

void ObjectRotator::Deselect() {
    isObjectSelected = false;
    targetObj = nullptr;
}

// The result is an average, not a sum: two fingers moving 10 and 20 pixels give 15, so a second
// finger does not speed up the turn.
glm::vec2 ObjectRotator::PointerDelta() const {
    glm::vec2 sum(0);
    int count = 0;
    for (const engine::Touch& touch : engine::Input::touches()) {
        // A finished touch would still raise the divisor and slow the turn made by the remaining
        // fingers.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
        const engine::PointerEventData* pointer =
            engine::EventSystem::current().GetPointerData(touch.fingerId);
        // The raycast of the press decides, not the current position, so a finger that began on a
        // button stays ignored after sliding off it.
        if (pointer && pointer->pointerPressRaycast.isValid() && pointer->pointerPressRaycast.ui) continue;
        sum += touch.deltaPosition;
        ++count;
    }
    // The screen reports no density here, so pixels count as they are.
    return count > 0 ? sum / static_cast<float>(count) : glm::vec2(0);
}

void ObjectRotator::Update() {
    if (disabled) return;
    const glm::vec2 d = PointerDelta();
    // The exponential makes the smoothing independent of frame rate. With dampening 10 and a frame
    // of 1/60 s, f is about 0.15, so each frame closes 15% of the gap; with no touch the target is
    // zero and the turn dies away. A negative dampening gives f = 1, which follows the finger at
    // once.
    const float f = dampening < 0 ? 1.0f : 1.0f - std::exp(-dampening * engine::Time::deltaTime());
    _currentPitch = glm::mix(_currentPitch, d.x * rotSpeed * kDegreesToRadians, f);
    _currentYaw = glm::mix(_currentYaw, d.y * rotSpeed * kDegreesToRadians, f);
    engine::Transform* turned = !useTapGame && isObjectSelected && targetObj ? targetObj.get() : transform();
    const glm::quat turn = glm::angleAxis(glm::radians(_currentYaw), glm::vec3(1, 0, 0)) *
                           glm::angleAxis(glm::radians(-_currentPitch), glm::vec3(0, 1, 0));
    // The new turn is multiplied from the left, so it acts about fixed axes and a swipe keeps its
    // direction however far the object has already turned.
    turned->SetRotation(turn * turned->rotation());
}

// --- matchable ----------------------------------------------------------------------------------

void Matchable::Awake() {
    // Read once before any tween runs. Hover sizes derive from this value and not from the current
    // scale, so repeated hovers cannot compound.
    _initialScale = transform()->localScale();
}

// The outline renderer's own enabled flag is the state, so no second flag has to be kept in step.
// Without an outline the answer is false.
bool Matchable::IsHighlighted() const {
    const engine::Renderer* outline = _outlinable.get();
    return outline && outline->enabled();
}

void Matchable::Highlight(bool on) {
    if (engine::Renderer* outline = _outlinable.get()) outline->set_enabled(on);
}

void Matchable::ScaleBack() {
    // The hover tween may still be growing the object, and two scale tweens on one object would
    // fight.
    engine::Tween::Cancel(gameObject(), _id);
    _id = engine::Tween::Scale(gameObject(), _initialScale, 0.1f);
}

void Matchable::OnPointerEnter(const engine::PointerEventData&) {
    // A paired object is shrinking to zero, and a hover tween would bring it back into view.
    if (!useTapGame || _paired) return;
    _id = engine::Tween::Scale(gameObject(), _initialScale * 1.25f, 0.15f);
}

void Matchable::OnPointerExit(const engine::PointerEventData&) {
    if (!useTapGame || _paired) return;
    ScaleBack();
}

void Matchable::OnPointerDown(const engine::PointerEventData&) {
    if (_paired) return;
    // In the tap mechanic this marks a possible tap, which OnDrag withdraws. In the drag mechanic
    // it means the object is held, which keeps OnTriggerStay from pairing it while it is lifted.
    _selected = true;
    if (useTapGame) return;
    if (upperTransform) engine::Tween::MoveLocal(gameObject(), upperTransform->localPosition(), 0.3f);
    Highlight(true);
    if (ObjectRotator* rotator = ObjectRotator::Instance()) rotator->SelectObject(transform()->parent());
}

void Matchable::OnDrag(const engine::PointerEventData&) {
    if (useTapGame) _selected = false;  // a drag turns the brain and is no tap
}

void Matchable::OnPointerUp(const engine::PointerEventData&) {
    if (_paired) return;
    if (useTapGame) {
        ScaleBack();
        if (!_selected) return;
        // Highlight and ScaleBack come before the event, because its handler may call Pair, which
        // turns the outline off and shrinks the object. Run afterwards, they would undo that.
        Highlight(true);
        OnClicked.Raise(this);
        VibrationManager::Vibrate(engine::HapticType::MediumImpact);
        _selected = false;
        return;
    }
    _selected = false;
    if (oldTransform)
        engine::Tween::MoveLocal(gameObject(), oldTransform->localPosition(), 0.3f).SetOnComplete([this] {
            isGrounded = true;
        });
    Highlight(false);
    if (ObjectRotator* rotator = ObjectRotator::Instance()) rotator->Deselect();
    // Opens the window in which OnTriggerStay accepts a partner: from release until the 0.3 s fall
    // completes and sets the flag again.
    isGrounded = false;
}

void Matchable::OnTriggerStay(engine::Collider* other) {
    // Objects start out grounded, so a resting partner ignores the contact and the falling object
    // alone starts the pairing.
    if (useTapGame || _selected || isOver || isGrounded || _paired || !other) return;
    Matchable* partner = other->GetComponent<Matchable>();
    if (!partner || partner == this || partner->pairID != pairID || partner->_paired) return;
    // Trigger contacts repeat while the colliders overlap; this flag lets the first match through
    // and blocks the rest.
    isOver = true;
    engine::Tween::CancelAll(gameObject());  // the fall back to its place ends here
    // The callbacks run later, so they hold a reference and check it again in case the partner has
    // gone by then.
    engine::Ref<Matchable> partnerRef(partner);
    engine::Tween::DelayedCall(gameObject(), 0.15f, [partnerRef] {
        if (Matchable* p = partnerRef.get(); p && PuffParticle::Instance())
            PuffParticle::Instance()->Move(p->transform()->position());
    });
    // The object arrives after 0.2 s, just after the puff has moved there at 0.15 s, and the pair
    // is reported on arrival. These tweens must start after the CancelAll above.
    engine::Tween::Move(gameObject(), partner->transform()->position(), 0.2f)
        .SetOnComplete([this, partnerRef] {
            if (Matchable* p = partnerRef.get()) OnPair.Raise(p, this);
        });
}

void Matchable::Pair() {
    // Set first, since the pointer and trigger callbacks test it. With the collider off as well,
    // the shrinking object takes no more input.
    _paired = true;
    if (auto* box = GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    Highlight(false);
    engine::Tween::Scale(gameObject(), glm::vec3(0), 0.3f);
}

void Matchable::Deselect() {
    Highlight(false);
}

// --- shatter ------------------------------------------------------------------------------------

void ShatterController::Shatter() {
    if (engine::Renderer* whole = noShatterObject.get()) whole->set_enabled(false);
    if (engine::GameObject* broken = brokenSphere.get()) broken->SetActive(true);
    // Without an authored explosion point the pieces are pushed away from this object's own
    // position.
    const glm::vec3 centre = ExplosionPoint ? ExplosionPoint->position() : transform()->position();
    for (const auto& piece : shatters)
        if (engine::Rigidbody* body = piece.get()) body->AddExplosionForce(explosionForce, centre, 10);
    // Copied to a local so that the delayed lambda captures the reference and not this controller.
    engine::Ref<engine::SphereCollider> collider = brainCollider;
    engine::Tween::DelayedCall(gameObject(), 0.5f, [collider] {
        if (engine::SphereCollider* c = collider.get()) c->set_enabled(false);
    });
}

// --- master -------------------------------------------------------------------------------------

void MatchMaster::Subscribe(bool tap) {
    // Dropping the old subscriptions first keeps a second initialisation from handling each click
    // or pair twice.
    _subscriptions.Clear();
    for (std::size_t i = 0; i < _matchables.size(); ++i) {
        Matchable* matchable = _matchables[i].get();
        if (!matchable) continue;
        // The list index is a unique id, which lets MatchableClicked tell a repeated tap from a
        // tap on the partner, whose pairID is the same.
        matchable->matchableID = static_cast<int>(i);
        matchable->useTapGame = tap;
        if (tap)
            _subscriptions.Add(matchable->OnClicked, this, &MatchMaster::MatchableClicked);
        else
            _subscriptions.Add(matchable->OnPair, this, &MatchMaster::MatchablePair);
    }
    matchablesLenght = static_cast<int>(_matchables.size());
}

void MatchMaster::InitializeTapGame() {
    useTap = true;
    Subscribe(true);
}

void MatchMaster::InitializeDrag() {
    // Leaves useTap alone, so the caller has to clear it first. Otherwise PerformPair would add
    // the tap feedback to the puff the falling object has already triggered.
    Subscribe(false);
}

void MatchMaster::InitializeDragGame() {
    useTap = false;
    InitializeDrag();
}

void MatchMaster::MatchableClicked(Matchable* obj) {
    if (!obj) return;
    // The previous selection moves to the last slot before the new one is stored. Tapping object 0
    // and then object 4, both with pairID 3, leaves last = 0, current = 4 and equal pair ids, so
    // they pair.
    lastMatchable = currentMathcable;
    lastpairID = pairID;
    currentMathcable = obj;
    pairID = obj->pairID;
    // Must come before the comparison: on a repeated tap both slots hold the same object, which
    // would otherwise pair with itself.
    if (obj->matchableID == lastObjectID) return;  // the same object again stays selected
    lastObjectID = obj->matchableID;
    if (lastMatchable && lastpairID == obj->pairID) {
        PerformPair();
    } else if (Matchable* previous = lastMatchable.get()) {
        // On a mismatch only the earlier object loses its outline; the new one stays current and
        // can start the next pair.
        VibrationManager::Vibrate(engine::HapticType::Failure);
        previous->Deselect();
    }
    CheckIsFinished();
}

void MatchMaster::MatchablePair(Matchable* obj1, Matchable* obj2) {
    currentMathcable = obj1;
    lastMatchable = obj2;
    PerformPair();
    CheckIsFinished();
}

void MatchMaster::PerformPair() {
    Matchable* current = currentMathcable.get();
    Matchable* last = lastMatchable.get();
    if (!current || !last) return;
    // Counts objects, not pairs, to match the list size: six listed objects are finished after
    // three calls.
    totalPairedCount += 2;
    current->Pair();
    last->Pair();
    if (useTap) {
        VibrationManager::Vibrate(engine::HapticType::Success);
        if (PuffParticle* puff = PuffParticle::Instance())
            puff->MovePair(current->transform()->position(), last->transform()->position());
    }
    // With both slots empty the next tap starts a fresh pair, whatever pair id is left over from
    // this one.
    currentMathcable = nullptr;
    lastMatchable = nullptr;
    if (TextRevealer* revealer = _revealer.get()) revealer->ShowNextStep();
}

void MatchMaster::CheckIsFinished() {
    // The finished flag keeps the ending from being started twice.
    if (totalPairedCount != matchablesLenght || finished) return;
    finished = true;
    if (engine::Animator* camera = _camera.get()) camera->SetTrigger("Outro");
    // Sets the rotator's own flag and not its enabled state, so the tutorial enabling the
    // component cannot restart the turning.
    if (ObjectRotator* rotator = _rotator.get()) rotator->Disable();
    engine::Ref<ShatterController> shatter = _shatterController;
    engine::Tween::DelayedCall(gameObject(), 0.15f, [shatter] {
        if (ShatterController* s = shatter.get()) s->Shatter();
    });
    // The manager's tutorial rule is built with the same key, so later plays no longer get the
    // guided variant.
    MarkFirstTimeFinished(MatchIn3DMiniGameManager::kFirstTimeKey);
    if (MatchIn3DMiniGameManager* manager = _matchIn3DMiniGameManager.get()) manager->HandBack();
}

// --- tutorial -----------------------------------------------------------------------------------

void TutorialBehaviour::InitializeTutorial() {
    if (_firstTutHand) _firstTutHand->SetActive(true);
    if (_secondTutHand) _secondTutHand->SetActive(false);
    if (_infiniteHand) _infiniteHand->SetActive(false);
    _subscriptions.Clear();
    if (Matchable* second = _secondMatchable.get()) {
        // With its collider off the second object cannot be tapped first, which fixes the order of
        // the guided pair.
        if (auto* box = second->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
        _subscriptions.Add(second->OnClicked, this, &TutorialBehaviour::SecondMatchableTap);
    }
    if (Matchable* first = _firstMathcable.get())
        _subscriptions.Add(first->OnClicked, this, &TutorialBehaviour::FirstMatchableTap);
    // The brain is held still until the guided pair is made; SecondMatchableTap enables the
    // rotator again.
    if (ObjectRotator* rotator = _rotator.get()) rotator->set_enabled(false);
}

void TutorialBehaviour::FirstMatchableTap(Matchable*) {
    if (_firstTutHand) _firstTutHand->SetActive(false);
    if (_secondTutHand) _secondTutHand->SetActive(true);
    // The colliders swap roles here, so the next tap can only land on the partner.
    if (Matchable* first = _firstMathcable.get())
        if (auto* box = first->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    if (Matchable* second = _secondMatchable.get())
        if (auto* box = second->GetComponent<engine::BoxCollider>()) box->set_enabled(true);
}

void TutorialBehaviour::SecondMatchableTap(Matchable*) {
    if (_secondTutHand) _secondTutHand->SetActive(false);
    if (engine::GameObject* hand = _infiniteHand.get()) {
        hand->SetActive(true);
        engine::Ref<engine::GameObject> ref(hand);
        engine::Tween::DelayedCall(gameObject(), 2.3f, [ref] {
            if (engine::GameObject* h = ref.get()) h->SetActive(false);
        });
    }
    if (_otherMathaclbes) _otherMathaclbes->SetActive(true);
    if (ObjectRotator* rotator = _rotator.get()) rotator->set_enabled(true);
}

// --- root ---------------------------------------------------------------------------------------

void MasterController::InitializeTapGame() {
    if (MatchMaster* master = _matchMaster.get()) master->InitializeTapGame();
    if (ObjectRotator* rotator = _rotator.get()) rotator->InitializeTapRotator();
    // Both mechanics find the puff through this shared instance, so it is pointed at the particle
    // of the level being started.
    PuffParticle::SetInstance(_particle.get());
    if (TutorialBehaviour* tutorial = _tut.get()) tutorial->InitializeTutorial();
}

void MasterController::InitializeDragGame() {
    if (MatchMaster* master = _matchMaster.get()) {
        // Cleared before InitializeDrag, which does not touch it.
        master->useTap = false;
        master->InitializeDrag();
    }
    if (ObjectRotator* rotator = _rotator.get()) rotator->InitializeDragRotator();
    PuffParticle::SetInstance(_particle.get());
    // The drag mechanic has no guided pair: the tutorial level's other objects are there from the
    // start, or the level could never be finished.
    if (TutorialBehaviour* tutorial = _tut.get())
        if (engine::GameObject* others = tutorial->_otherMathaclbes.get()) others->SetActive(true);
}

}  // namespace game::matchin3d
