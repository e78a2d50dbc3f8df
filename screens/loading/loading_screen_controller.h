#pragma once
// The boot scene's loading bar. While the main scene loads with its activation held and remote
// configuration fetches, it fills slowly; it is the one place that lets the held main scene activate
// (on the remote-configuration answer, or once its wait time has passed without one), and once the
// main scene runs it completes the bar and removes itself. It lasts across the main scene's activation.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/subscription_set.h"
#include "engine/ui/graphic.h"

namespace game {

class LoadingScreenController : public engine::Behaviour {
  public:
    static constexpr float kSlowFillStep = 0.064f;
    static constexpr float kSlowFillLimit = 0.9f;

    // Authored.
    engine::Ref<engine::Image> _fillingBar;
    float _fetchWaitDuration = 12;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnRCFetchingComplete(bool result);
    void MainSceneLoadedCallback();
    // The final fill.
    void MainSceneLoaded();

    // None until remote configuration answers (or the wait time runs out: false).
    std::optional<bool> FetchComplete() const { return _fetchComplete; }
    bool FinalFillStarted() const { return !_runOnce; }

  private:
    void StartFillingSequence();
    void SlowFillStep();
    void ReleaseMainScene();
    engine::Routine DestroyScreen();
    float Fill() const;
    void SetFill(float amount);

    bool _gameLoaded = false;
    std::optional<bool> _fetchComplete;
    bool _mainSceneLoaded = false;
    bool _runOnce = true;
    double _startTime = 0;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
