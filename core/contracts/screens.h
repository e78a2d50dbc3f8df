#pragma once
// What the orchestration asks of the modules above it (the head-up display, the tutorial hand, the
// customizable characters) and hears from the second-chance popup, without seeing them. The events live in
// the current runtime; the modules that answer subscribe from their installers, so a request nobody answers
// does nothing.
#include "core/contracts/service.h"
#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace engine {
class GameObject;
}

namespace game::contracts {

// The head-up display as the orchestration drives it, provided by the display while it is open.
class HeadUpDisplay {
  public:
    virtual void OpenHideableObjects() = 0;
    virtual void CloseHideableObjects(bool showMoney) = 0;
    virtual void OnMiniGameStartedWithHideRestartOption() = 0;
    // Seconds of the positive score animation that the end-of-game score plays.
    virtual float GetPositiveImageParticleFeedbackAnimationLength() const = 0;

  protected:
    ~HeadUpDisplay() = default;
};

// Without an open display the calls do nothing and the length reads 0.
inline void OpenHideableObjects() {
    if (HeadUpDisplay* hud = Service<HeadUpDisplay>::Get()) hud->OpenHideableObjects();
}
inline void CloseHideableObjects(bool showMoney) {
    if (HeadUpDisplay* hud = Service<HeadUpDisplay>::Get()) hud->CloseHideableObjects(showMoney);
}
inline void OnMiniGameStartedWithHideRestartOption() {
    if (HeadUpDisplay* hud = Service<HeadUpDisplay>::Get()) hud->OnMiniGameStartedWithHideRestartOption();
}
inline float PositiveImageParticleFeedbackAnimationLength() {
    const HeadUpDisplay* hud = Service<HeadUpDisplay>::Get();
    return hud ? hud->GetPositiveImageParticleFeedbackAnimationLength() : 0.0f;
}

namespace detail {
struct ScreenRequests {
    engine::Event<> hideTutorialHand;
    engine::Event<> restartTutorialHand;
    engine::Event<engine::GameObject&> updateCharacterViews;
    engine::Event<> secondChanceWatchRewardedClicked;
    engine::Event<> secondChanceNoThanksClicked;
};
inline ScreenRequests& Requests() {
    return engine::StaticState<ScreenRequests>();
}
}  // namespace detail

// The tutorial hand hides (a level or mini-game moves on), or shows its last movement again.
inline engine::Event<>& HideTutorialHand() {
    return detail::Requests().hideTutorialHand;
}
inline engine::Event<>& RestartTutorialHand() {
    return detail::Requests().restartTutorialHand;
}
// The customizable characters below the object show the player's chosen items.
inline engine::Event<engine::GameObject&>& UpdateCharacterViews() {
    return detail::Requests().updateCharacterViews;
}
// The second-chance popup's two choices.
inline engine::Event<>& SecondChanceWatchRewardedClicked() {
    return detail::Requests().secondChanceWatchRewardedClicked;
}
inline engine::Event<>& SecondChanceNoThanksClicked() {
    return detail::Requests().secondChanceNoThanksClicked;
}

}  // namespace game::contracts
