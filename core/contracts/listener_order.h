#pragma once
// The places of listeners whose order the game relies on, each with its reason. Lower runs first;
// equal keys run in the order of subscription; a subscription without a key has 0.
#include "engine/core/event.h"

namespace game::contracts::order {

// A level session's completion: the boot object opens the level-complete popup with the result
// before the player data commits the money and the next level index, so the popup shows the level
// that was played.
inline constexpr engine::SubscriptionOrder kLevelCompletePopupBeforeCommit{-10};

// ManagersStarting: the tutorial hand opens its overlay before the rating prompt is set up, as the
// boot object has always started them.
inline constexpr engine::SubscriptionOrder kTutorialStarts{0};
inline constexpr engine::SubscriptionOrder kRateUsStarts{1};

// A rewarded video's end: the grants handed over by screens that closed before it ended settle after
// every open screen has seen the answer, so a screen opened since with the same origin can still
// tell that the answer belongs to the earlier request and not grant it a second time.
inline constexpr engine::SubscriptionOrder kHandedOverRewardedGrants{1000};

}  // namespace game::contracts::order
