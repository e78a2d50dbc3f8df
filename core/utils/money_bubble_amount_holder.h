#pragma once
// Sits on a money bubble's visual template and says how much money that bubble pays; the bubble reads
// it each time it is enabled.
#include "engine/core/component.h"

namespace game {

class MoneyBubbleAmountHolder : public engine::Behaviour {
  public:
    int RewardAmount = 500;
};

}  // namespace game
