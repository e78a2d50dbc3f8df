#pragma once
// What the orchestration asks of the modules above it (the tutorial hand, the customizable
// characters) and hears from the second-chance popup, without seeing them. The events live in the
// current runtime; the modules that answer subscribe from their installers, so a request nobody
// answers does nothing.
#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace engine {
class GameObject;
}

namespace game::contracts {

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
