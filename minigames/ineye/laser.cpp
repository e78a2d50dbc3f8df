/*
 * Turns pointer input into an emitter angle and a visible beam, and tests that beam against the
 * eye. LaserController hears presses and releases from the input handler and passes them on as two
 * events; LaserBehaviour answers by showing or hiding the beam and by starting or stopping the
 * haptic. Separately, each Update recomputes the beam while `_generating` is set.
 * LaserBehaviour::Initialize starts both classes and its Dispose stops both.
 */
#include "minigames/ineye/laser.h"

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace game::ineye {

namespace {
constexpr float kHapticIntensity = 0.3f;
constexpr float kHapticSharpness = 0.3f;
constexpr float kHapticDuration = 99;
}  // namespace

void LaserController::OnEnable() {
    // The shared idiom takes drags only once the laser has been initialised.
    if (_enabled) DragFollowController::OnEnable();
}

void LaserController::Initialize() {
    // Clearing first lets Initialize run again without a second set of input handlers.
    _handlers.Clear();
    if (GenericInputHandler* input = _inputHandler.get()) {
        _handlers.Add(input->OnSelect, this, &LaserController::Pressed);
        _handlers.Add(input->OnDrag, this, &LaserController::Pressed);
        _handlers.Add(input->OnRelease, this, &LaserController::Unpressed);
    }
    _enabled = true;
    DragFollowController::OnEnable();
}

void LaserController::Pressed(const engine::PointerEventData&) {
    ActivateLaser.Raise();
    // Only the first drag stands in for a missed touch-down.
    if (GenericInputHandler* input = _inputHandler.get())
        input->OnDrag.Unsubscribe(this, &LaserController::Pressed);
}

void LaserController::Unpressed(const engine::PointerEventData&) {
    DeactivateLaser.Raise();
}

void LaserController::Dispose() {
    _handlers.Clear();
    DragFollowController::OnDisable();
    _enabled = false;
}

void LaserController::Update() {
    if (!_enabled) return;
    glm::vec3 euler = transform()->eulerAngles();
    // Yaw alone is replaced, pitch and roll keep their values: a target x of 1.5 gives 45 degrees.
    euler.y = Target().x * kDegreesPerUnit;
    transform()->SetEulerAngles(euler);
}

void LaserBehaviour::Initialize(int reflectionCount) {
    LaserController* controller = _laserController.get();
    if (!controller) {
        engine::Debug::LogError(name() + ": the laser has no controller to turn it");
        return;
    }
    // Both handlers are in place before the controller starts listening to input, so the first
    // press already shows the beam.
    controller->ActivateLaser.Subscribe(this, &LaserBehaviour::ActivateLaser);
    controller->DeactivateLaser.Subscribe(this, &LaserBehaviour::DeactivateLaser);
    _reflections = reflectionCount;
    controller->Initialize();
    _generating = true;
}

void LaserBehaviour::ShowBeam(bool shown) {
    _enabled = shown;
    if (engine::LineRenderer* beam = _lineRenderer.get()) beam->gameObject()->SetActive(shown);
    if (engine::ParticleSystem* sparks = _particleEffect.get()) sparks->gameObject()->SetActive(shown);
}

void LaserBehaviour::ActivateLaser() {
    ShowBeam(true);
    // The haptic is ended by StopContinuousHaptic, either on release or when GenerateLaser finds
    // the eye.
    VibrationManager::ContinuousHaptic(kHapticIntensity, kHapticSharpness, kHapticDuration);
}

void LaserBehaviour::DeactivateLaser() {
    ShowBeam(false);
    VibrationManager::StopContinuousHaptic();
}

void LaserBehaviour::Update() {
    // `_generating` is the gate, not `_enabled`: hiding the beam on release does not stop the
    // casting.
    if (_generating) GenerateLaser();
}

void LaserBehaviour::GenerateLaser() {
    engine::ReflectionQuery query;
    // The query takes a bit mask, 1 << 19, whereas the eye test below compares the plain layer
    // index 18.
    query.stopLayers = 1 << kStopLayer;
    query.maxCasts = _reflections;
    query.maxLength = _maxLength;
    const engine::Ray ray{transform()->position(), transform()->forward()};
    engine::ReflectedBeam beam;
    if (_reflections > 0) {
        beam = engine::RaycastWithReflections(ray, query);
    } else {
        beam.points = {ray.origin};  // no cast: nothing beyond the emitter
    }
    if (engine::LineRenderer* line = _lineRenderer.get()) line->SetPositions(beam.points);

    engine::ParticleSystem* sparks = _particleEffect.get();
    if (sparks && beam.end == engine::BeamEnd::Missed) sparks->gameObject()->SetActive(false);
    if (sparks && beam.end == engine::BeamEnd::Stopped) sparks->transform()->SetPosition(beam.points.back());
    // The eye reflects the beam like any surface; meeting it is what counts.
    for (const engine::RaycastHit& hit : beam.hits) {
        if (hit.gameObject()->layer() != kEyeLayer) continue;
        if (engine::LineRenderer* line = _lineRenderer.get())
            line->startColor = line->endColor = engine::Color{0, 1, 0, 1};
        VibrationManager::StopContinuousHaptic();
        VibrationManager::Vibrate(engine::HapticType::HeavyImpact);
        EyeReached.Raise(hit.point);
        // One eye hit per frame is enough. The next frame raises the event again if the beam still
        // meets the eye, until Dispose clears `_generating`.
        break;
    }
}

void LaserBehaviour::Dispose() {
    if (LaserController* controller = _laserController.get()) {
        controller->ActivateLaser.Unsubscribe(this, &LaserBehaviour::ActivateLaser);
        controller->DeactivateLaser.Unsubscribe(this, &LaserBehaviour::DeactivateLaser);
        controller->Dispose();
    }
    _generating = false;
}

}  // namespace game::ineye
