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

}  // namespace game::contracts::order
