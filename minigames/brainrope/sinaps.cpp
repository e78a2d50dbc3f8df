/*
 * Runs the play of a rope level. MasterOfSinaps prepares the synapses and counts their snaps; each
 * SinapsController is dragged by its pole and glides back when released outside a matching
 * SinapSnapArea. An area that accepts a pole calls MoveToPos, which locks the synapse, sends the
 * spark along the rope and raises the snap event, and the last snap finishes the level.
 * TutorialBehaviour listens to one synapse and reveals the rest of the level after it snaps.
 * Delayed steps hold references that they check again when they run, since their objects may be
 * gone.
 */
#include "minigames/brainrope/sinaps.h"

#include <cmath>

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/spline/path_tween.h"
#include "engine/tween/tween.h"
#include "minigames/framework/puff_particle.h"

namespace game::brainrope {

namespace {
constexpr const char* kConnection = "Connection";
}  // namespace

// A missing rope gives an empty path instead of a failure.
std::vector<glm::vec3> ElectricityEffect::TakePositions() const {
    const engine::Rope* r = rope.get();
    return r ? r->points() : std::vector<glm::vec3>{};
}

// Three timed stages, each started by the one before: the delay, the run along the rope, and a
// last straight move to lastPosition. If the effect or its spark is gone at a stage, the chain
// stops there.
void ElectricityEffect::TravelElectricity(glm::vec3 lastPosition) {
    engine::Ref<ElectricityEffect> self(this);
    engine::Tween::DelayedCall(gameObject(), travelDelay, [self, lastPosition] {
        ElectricityEffect* effect = self.get();
        engine::Transform* spark = effect ? effect->particleTransform.get() : nullptr;
        if (!spark) return;
        if (engine::Animator* big = effect->_bigSnaps.get()) big->SetTrigger(kConnection);
        VibrationManager::Vibrate(engine::HapticType::MediumImpact);
        if (engine::ParticleSystem* particle = effect->_particle.get()) particle->Play();
        // The points are taken after the delay, so the spark follows the shape the rope has by
        // then and not the one it had at the moment of the snap.
        engine::PathTween::Start(
            spark, effect->TakePositions(), effect->travelTime, engine::Space::World, [self, lastPosition] {
                ElectricityEffect* e = self.get();
                engine::Transform* s = e ? e->particleTransform.get() : nullptr;
                if (!s) return;
                // The puff is placed at the end point as the last move begins, ahead of the
                // spark's arrival.
                if (PuffParticle* puff = PuffParticle::Instance()) puff->Move(lastPosition);
                engine::Tween::Move(s->gameObject(), lastPosition, kLastMoveTime).SetOnComplete([self] {
                    ElectricityEffect* arrived = self.get();
                    if (!arrived) return;
                    if (engine::Animator* small = arrived->_smallSinaps.get()) small->SetTrigger(kConnection);
                    VibrationManager::Vibrate(engine::HapticType::Success);
                    // Set only when the whole chain has completed, so it stays unset after a chain
                    // that broke off.
                    arrived->_arrived = true;
                });
            });
    });
}

void SinapsController::Initialize() {
    // Cleared first so that a second Initialize does not leave each handler subscribed twice.
    _handlers.Clear();
    if (GenericInputHandler* input = _inputHandler.get()) {
        _handlers.Add(input->OnSelect, this, &SinapsController::Grab);
        _handlers.Add(input->OnRelease, this, &SinapsController::Release);
    }
    // The place to which Release sends the synapse back.
    _startPos = Target();
}

void SinapsController::Grab(const engine::PointerEventData& data) {
    engine::Camera* camera = _camera.get();
    if (!camera) return;
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay({data.position.x, data.position.y, 0}));
    if (!hit) return;
    const auto* pole = hit->collider->GetComponent<PoleRaycastingCollider>();
    // The press may land on another synapse's pole, so the controller reacts only when the pole
    // hit by the ray carries its own id.
    if (!pole || pole->raycastForID != id) return;
    OnSinapsSelect.Raise();
    VibrationManager::Vibrate(engine::HapticType::MediumImpact);
    // Grabbed while still gliding back: the finger takes it from where it is.
    engine::Tween::Cancel(gameObject(), _targetTween);
    _grabbed = true;
    DragFollowController::OnEnable();  // the shared idiom's drag from now on
}

void SinapsController::Release(const engine::PointerEventData&) {
    // Once snapped, the target belongs to the snap point, and letting go must not pull it back to
    // the start.
    if (_isSnapped) return;
    _grabbed = false;
    DragFollowController::OnDisable();
    TweenTarget(_startPos, kReturnTime);
}

void SinapsController::TweenTarget(glm::vec3 to, float time) {
    engine::Ref<SinapsController> self(this);
    // Kept so that Grab can cancel the glide; otherwise the tween and the finger would both be
    // setting the target.
    _targetTween =
        engine::Tween::Value(gameObject(), Target(), to, time).SetOnUpdate([self](glm::vec3 value) {
            if (SinapsController* sinaps = self.get()) sinaps->SetTarget(value);
        });
}

void SinapsController::StopInput() {
    _handlers.Clear();
    DragFollowController::OnDisable();
    _grabbed = false;
}

// Takes two positions: the synapse glides to transformPosition, while the spark ends at
// trueEndpos.
void SinapsController::MoveToPos(glm::vec3 transformPosition, glm::vec3 trueEndpos) {
    // Ends the drag while the finger may still be down, and drops the release handler, so lifting
    // it later starts no return glide.
    StopInput();
    if (_isSnapped) return;
    TweenTarget(transformPosition, kSnapTime);
    // Set before the event is raised, so listeners that look at the synapse already find it
    // snapped.
    _isSnapped = true;
    if (ElectricityEffect* effect = _effect.get()) effect->TravelElectricity(trueEndpos);
    OnSinapsSnap.Raise();
}

void SinapSnapArea::OnTriggerEnter(engine::Collider* other) {
    if (alreadySnapped || !other) return;
    auto* pole = other->GetComponent<PoleRaycastingCollider>();
    // A collider without a pole, with another id or without a controller leaves the area free for
    // the right one.
    if (!pole || pole->raycastForID != requestedID || !pole->sinapsController) return;
    // Never reset here, so an area accepts a single pole.
    alreadySnapped = true;
    // Without an authored snap point the area's own position serves both as the glide's target and
    // as the spark's end.
    const engine::Transform* point = _snapPoint ? _snapPoint.get() : transform();
    pole->sinapsController->MoveToPos(point->position(), transform()->position());
}

void MasterOfSinaps::Initialize() {
    totalSinaps = 0;
    sinapsCurrentlyLocked = 0;
    engine::Camera* camera = _masterController ? _masterController->camera.get() : nullptr;
    for (const auto& ref : sinapses) {
        SinapsController* sinaps = ref.get();
        // Missing entries are not counted, since they could never snap: four entries with one
        // missing give a total of 3.
        if (!sinaps) continue;
        ++totalSinaps;
        sinaps->OnSinapsSnap.Subscribe(this, &MasterOfSinaps::CheckAllSinapses);
        sinaps->OnSinapsSelect.Subscribe(this, &MasterOfSinaps::OnSinapsSelect);
        sinaps->SetCamera(camera);
        sinaps->Initialize();
    }
}

// Runs once for each snap. The text step is delayed, but the count rises at once: with three
// synapses, the third call makes it 3 and finishes the level without waiting for the text.
void MasterOfSinaps::CheckAllSinapses() {
    engine::Ref<TextRevealer> revealer = _revealer;
    engine::Tween::DelayedCall(gameObject(), kRevealDelay, [revealer] {
        if (TextRevealer* text = revealer.get()) text->ShowNextStep();
    });
    ++sinapsCurrentlyLocked;
    if (sinapsCurrentlyLocked != totalSinaps) return;
    engine::Debug::Log("Finish");
    if (brainrope::MasterController* root = _masterController.get()) root->FinishGame();
}

void TutorialBehaviour::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Hides the hints and the rest of the level at once, then starts listening and shows the first
// hints after kStartDelay.
void TutorialBehaviour::InitializeTutorial() {
    Show(_hand, false);
    Show(_circle, false);
    Show(_targetCircle, false);
    Show(_nonTutorialGame, false);
    engine::Ref<TutorialBehaviour> self(this);
    engine::Tween::DelayedCall(gameObject(), kStartDelay, [self] {
        TutorialBehaviour* tutorial = self.get();
        SinapsController* guided = tutorial ? tutorial->_tutorialSinaps.get() : nullptr;
        if (!guided) return;
        tutorial->_subscriptions.Add(guided->OnSinapsSelect, tutorial, &TutorialBehaviour::Selected);
        tutorial->_subscriptions.Add(guided->OnSinapsSnap, tutorial, &TutorialBehaviour::Finish);
        if (GenericInputHandler* input = tutorial->_inputHandler.get())
            tutorial->_subscriptions.Add(input->OnRelease, tutorial, &TutorialBehaviour::Reapply);
        // Snapped within the first second, before the tutorial listened: the rest of the level would
        // never show and the game could never end.
        if (guided->SnapCondition()) {
            tutorial->Finish();
            return;
        }
        Show(tutorial->_circle, true);
        Show(tutorial->_hand, true);
    });
}

void TutorialBehaviour::Selected() {
    // Removes the counter left by an earlier grab, so that one drag is not counted twice.
    _subscriptions.Remove(_dragCounter);
    if (GenericInputHandler* input = _inputHandler.get())
        _dragCounter = _subscriptions.Add(input->OnDrag, this, &TutorialBehaviour::CountDrag);
    Show(_circle, false);
    Show(_hand, false);
    Show(_targetCircle, true);
}

void TutorialBehaviour::CountDrag(const engine::PointerEventData& data) {
    // Adds the horizontal and vertical distance of each move without regard to direction, and the
    // sum carries over from one grab to the next. With a threshold of 100, a move of (30, -20)
    // adds 50, and a second one reaches 100 and completes the step.
    currentDrag += std::abs(data.delta.x) + std::abs(data.delta.y);
    if (currentDrag < dragThreshold) return;
    _tuturialCompleted = true;
    _subscriptions.Remove(_dragCounter);
}

void TutorialBehaviour::Reapply(const engine::PointerEventData&) {
    _subscriptions.Remove(_dragCounter);
    // After enough dragging the player has understood the gesture, so the hints stay hidden; a
    // shorter attempt brings them back.
    if (_tuturialCompleted) return;
    Show(_hand, true);
    Show(_circle, true);
}

void TutorialBehaviour::Finish() {
    engine::Ref<TutorialBehaviour> self(this);
    engine::Tween::DelayedCall(gameObject(), kRevealDelay, [self] {
        TutorialBehaviour* tutorial = self.get();
        engine::GameObject* rest = tutorial ? tutorial->_nonTutorialGame.get() : nullptr;
        if (!rest) return;
        // Position and scale are set before activation, so the rest of the level first appears
        // small and set back.
        rest->transform()->SetLocalPosition({0, 0, -1});
        rest->transform()->SetLocalScale(glm::vec3(0.7f));
        rest->SetActive(true);
        engine::Tween::MoveLocal(rest, {0, 0, -0.2f}, 1);
        engine::Ref<engine::GameObject> grown(rest);
        // A pop: the scale goes from 0.7 to 1.2 in 0.2 s and then settles at 1 in another 0.2 s,
        // while the move from z -1 to -0.2 takes a full second.
        engine::Tween::Scale(rest, glm::vec3(1.2f), 0.2f).SetOnComplete([grown] {
            if (engine::GameObject* g = grown.get()) engine::Tween::Scale(g, glm::vec3(1), 0.2f);
        });
        Show(tutorial->_targetCircle, false);
    });
}

}  // namespace game::brainrope
