/*
 * Drives the loading bar through two phases: a slow fill that reschedules itself, then a tween to
 * full. Awake subscribes to two static events whose callbacks record their state, and Update
 * starts the final phase once both are recorded. _gameLoaded hands the bar from the first phase to
 * the second, and _runOnce keeps Update from starting the second again. Delayed calls hold a Ref
 * and check it when they run, because the screen may be destroyed by then.
 */
#include "screens/loading/loading_screen_controller.h"

#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "services/boot/transport_layer_initializer.h"
#include "services/remoteconfig/rc_manager.h"

namespace game {

namespace {
double UnscaledNow() {
    return engine::Runtime::Current().time().unscaledTime;
}
}  // namespace

void LoadingScreenController::Awake() {
    // The screen outlives the boot scene: it completes its bar once the main scene runs.
    engine::GameObject::DontDestroyOnLoad(gameObject());
    _subscriptions.Add(TransportLayerInitializer::MainSceneLoaded(), this,
                       &LoadingScreenController::MainSceneLoadedCallback);
    _subscriptions.Add(RCManager::FetchingCompleted(), this, &LoadingScreenController::OnRCFetchingComplete);
    StartFillingSequence();
    _startTime = UnscaledNow();
}

void LoadingScreenController::OnDestroy() {
    _subscriptions.Clear();
}

float LoadingScreenController::Fill() const {
    engine::Image* bar = _fillingBar.get();
    return bar ? bar->fillAmount() : 0;
}

void LoadingScreenController::SetFill(float amount) {
    if (engine::Image* bar = _fillingBar.get()) bar->SetFillAmount(amount);
}

void LoadingScreenController::StartFillingSequence() {
    engine::Ref<LoadingScreenController> self(this);
    engine::Task::Delay(3.0).Then([self] {
        if (LoadingScreenController* screen = self.get()) screen->SlowFillStep();
    });
}

void LoadingScreenController::SlowFillStep() {
    // From an empty bar, 14 steps give 0.896, still under 0.9, so a 15th runs and the slow fill
    // rests at 0.96. Without a bar Fill stays 0, and only _gameLoaded ends the chain.
    if (Fill() >= kSlowFillLimit || _gameLoaded) return;
    SetFill(Fill() + kSlowFillStep);
    if (engine::Image* bar = _fillingBar.get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(bar->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    engine::Canvas::ForceUpdateCanvases();
    engine::Ref<LoadingScreenController> self(this);
    engine::Task::Delay(0.001).Then([self] {
        if (LoadingScreenController* screen = self.get()) screen->SlowFillStep();
    });
}

void LoadingScreenController::ReleaseMainScene() {
    if (auto load = TransportLayerInitializer::asyncLevelLoadOperation()) load->allowSceneActivation = true;
}

// A failed fetch releases the scene too. An answer that comes after the timeout replaces the false
// that Update stored.
void LoadingScreenController::OnRCFetchingComplete(bool result) {
    _fetchComplete = result;
    ReleaseMainScene();
}

void LoadingScreenController::MainSceneLoadedCallback() {
    _mainSceneLoaded = true;
}

void LoadingScreenController::Update() {
    // The two events may come in either order. Having an answer is what counts, so a false one
    // also lets the bar finish.
    if (_fetchComplete.has_value() && _mainSceneLoaded && _runOnce) {
        _runOnce = false;
        MainSceneLoaded();
    }
    // Measured in unscaled time from Awake, so a changed time scale does not stretch the wait.
    if (UnscaledNow() - _startTime > _fetchWaitDuration && !_fetchComplete.has_value()) {
        _fetchComplete = false;
        ReleaseMainScene();
    }
}

void LoadingScreenController::MainSceneLoaded() {
    // Set before the tween is made: a slow step still pending then returns at once and cannot
    // fight the tween over the bar.
    _gameLoaded = true;
    engine::Ref<LoadingScreenController> self(this);
    engine::Tween::Value(gameObject(), Fill(), 1.0f, 0.75f)
        .SetDelay(1.0f)
        .SetIgnoreTimeScale()
        .SetOnUpdate([self](float value) {
            if (LoadingScreenController* screen = self.get()) screen->SetFill(value);
        })
        .SetOnComplete([self] {
            // DestroyScreen waits for the end of the frame, so the full bar is not removed in the
            // middle of it.
            if (LoadingScreenController* screen = self.get()) screen->StartCoroutine(screen->DestroyScreen());
        });
}

engine::Routine LoadingScreenController::DestroyScreen() {
    co_await engine::Wait::EndOfFrame();
    engine::Object::Destroy(gameObject());
}

}  // namespace game
