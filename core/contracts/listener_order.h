#pragma once
// The places of listeners whose order the game relies on, each with its reason. Lower runs first;
// equal keys run in the order of subscription; a subscription without a key has 0.
#include "engine/core/event.h"

namespace game::contracts::order {

// ManagersStarting: the tutorial hand opens its overlay before the rating prompt is set up, as the
// boot object has always started them.
inline constexpr engine::SubscriptionOrder kTutorialStarts{0};
inline constexpr engine::SubscriptionOrder kRateUsStarts{1};

}  // namespace game::contracts::order
