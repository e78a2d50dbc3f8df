/*
 * Runs the search from touch to end. Trigger callbacks on the magnifier start and stop a dwell
 * timer, Update collects the point once the timer passes the limit, and CollectionOccured carries
 * that to the point master, which counts up to OnGameFinish; the level root turns this into its
 * own finish. InitPois has to run before the first collection, as it hands out the ids, sets the
 * total and subscribes to the magnifier.
 */
#include "minigames/heartpuzzle/poi.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace game::heartpuzzle {

namespace {
constexpr float kHapticIntensity = 0.4f;
constexpr float kHapticDuration = 999;
constexpr const char* kFill = "_Fill";
}  // namespace

void PointOfInterest::Collect() {
    _isCollected = true;
    // With its collider off, a collected point no longer sets off the magnifier's trigger.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    if (engine::GameObject* shown = tick.get()) shown->SetActive(true);
    engine::Tween::Scale(gameObject(), glm::vec3(0), kShrinkTime);
    if (engine::Transform* marker = smallOne.get())
        engine::Tween::Scale(marker->gameObject(), glm::vec3(0), kShrinkTime);
}

void MagnifierBehaviour::Initialize() {
    engine::SpriteRenderer* glass = _spriteRenderer.get();
    if (!glass) {
        engine::Debug::LogError(name() + ": the magnifier has no sprite renderer to show its fill on");
        return;
    }
    // A glass authored without a material still shows its progress, on a material of its own.
    if (!glass->sharedMaterial())
        glass->SetSharedMaterial(std::make_shared<engine::Material>("MagnifierFill"));
    // Stays null when the glass has no renderer; SetFill then does nothing and Fill reports 1,
    // while the dwell itself still works.
    fillMaterial = glass->material();
    SetFill(1);
}

// The dwell's progress; in the frame that collects, the timer has just passed the dwell time.
float MagnifierBehaviour::Sharpness() const {
    return std::clamp(_timer / requestedTimeForCollection, 0.0f, 1.0f);
}

float MagnifierBehaviour::Fill() const {
    return fillMaterial ? fillMaterial->GetFloat(kFill) : 1;
}

void MagnifierBehaviour::SetFill(float fill) {
    if (fillMaterial) fillMaterial->SetFloat(kFill, fill);
}

void MagnifierBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (!_trigger || !other || other->gameObject()->layer() != kHiddenPointLayer) return;
    PointOfInterest* point = other->GetComponent<PointOfInterest>();
    if (!point) return;
    _poiInAction = point;
    if (point->IsCollected()) return;
    VibrationManager::ContinuousHaptic(kHapticIntensity, Sharpness(), kHapticDuration);
    // Returning to the same point resumes what is left of the dwell: left at 0.6 s and entered
    // again 0.2 s later, it goes on from 0.4 s. Another point starts from 0. The initial lastID of
    // -99 matches no id, since InitPois counts from 0.
    if (point->poiID != lastID) {
        _timer = 0;
        SetFill(1);
    }
    point->StartCollection();
    _collecting = true;
    lastID = point->poiID;
    OnPOISpoted.Raise();
}

void MagnifierBehaviour::OnTriggerExit(engine::Collider* other) {
    if (!_trigger || !other || other->gameObject()->layer() != kHiddenPointLayer) return;
    if (PointOfInterest* point = _poiInAction.get()) point->CollectionCanceled();
    VibrationManager::StopContinuousHaptic();
    _collecting = false;
    OnPOISpotExited.Raise();
}

void MagnifierBehaviour::Update() {
    const float dt = engine::Time::deltaTime();
    if (_collecting) {
        _timer += dt;
        if (_timer > requestedTimeForCollection) {
            if (PointOfInterest* point = _poiInAction.get()) Collected(*point);
            _collecting = false;
        }
        VibrationManager::UpdateContinuousHaptic(kHapticIntensity, Sharpness(), kHapticDuration);
    } else if (_timer != 0) {
        // Away from a point the timer runs backwards. The fill step below skips a timer of 0, so
        // the empty glass has to be set here.
        _timer -= dt;
        if (_timer < 0) {
            _timer = 0;
            SetFill(1);
        }
    }
    // With a dwell time of 1 s, 0.25 s gives a fill of 0.75. In the collecting frame the timer is
    // slightly past the limit, say 1.02 s, and the absolute value turns -0.02 into 0.02.
    if (_timer != 0) SetFill(std::abs(1 - _timer / requestedTimeForCollection));
}

void MagnifierBehaviour::Collected(PointOfInterest& point) {
    // Raised before Collect, so a listener still sees IsCollected() as false.
    CollectionOccured.Raise(&point);
    point.Collect();
    VibrationManager::StopContinuousHaptic();
    if (engine::Animator* animator = _animator.get()) {
        animator->set_enabled(true);
        animator->SetTrigger("Finish");
    }
    engine::Ref<MagnifierBehaviour> self(this);
    // Until this call the timer is already running down in Update; here it is cut to 0, so the
    // glass is empty for the next point.
    engine::Tween::DelayedCall(gameObject(), kAnimatorOnTime, [self] {
        MagnifierBehaviour* glass = self.get();
        if (!glass) return;
        if (engine::Animator* animator = glass->_animator.get()) animator->set_enabled(false);
        glass->_timer = 0;
        glass->SetFill(1);
    });
}

void POIMaster::InitPois() {
    _poiCount = static_cast<int>(_pois.size());
    _collectedPOICount = 0;
    if (MagnifierBehaviour* glass = collector.get())
        glass->CollectionOccured.Subscribe(this, &POIMaster::PoiCollected);
    else
        engine::Debug::LogError(name() + ": no magnifier collects the points");
    // The id is the point's index, which makes ids distinct; the magnifier relies on that to
    // recognise a point it has just left.
    for (std::size_t i = 0; i < _pois.size(); ++i)
        if (PointOfInterest* point = _pois[i].get()) point->poiID = static_cast<int>(i);
}

void POIMaster::PoiCollected(PointOfInterest*) {
    ++_collectedPOICount;
    VibrationManager::Vibrate(engine::HapticType::Success);
    // Tested after each single step up, so with three points the third collection raises it.
    if (_collectedPOICount == _poiCount) OnGameFinish.Raise();
}

void MasterController::StartGame() {
    // Subscribed before the base start, so a finish raised during that start is not missed.
    if (POIMaster* master = _poiMaster.get())
        master->OnGameFinish.Subscribe(this, &MasterController::FinishGame);
    else
        engine::Debug::LogError(name() + ": the level root has no point master");
    MasterControllerBase::StartGame();
}

}  // namespace game::heartpuzzle
