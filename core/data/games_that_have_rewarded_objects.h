#pragma once
// The mini-game types that have rewarded objects and how many each has. No type is registered in this
// build, so every rewarded-object status operation takes its unregistered path.
#include <map>
#include <vector>

#include "core/data/game_types.h"

namespace game {

struct GamesThatHaveRewardedObjects {
    static std::vector<MiniGameTypes>& RewardedLevelTypes();
    static std::map<MiniGameTypes, int>& RewardedLevelTypesItemCount();
};

}  // namespace game
