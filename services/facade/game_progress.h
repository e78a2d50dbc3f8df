#pragma once
// The facades' side of the game-progress parameters (contracts::GameProgressSource): what events
// asked to carry them carry, and the two calls into their provider. Without a provider the
// parameters are empty and the calls do nothing.
#include "sdk/parameters.h"

namespace game {

// A new map on every call.
sdk::Parameters GameProgressParameters();
void InitializeGameProgress();
void UpdateGameProgressLastLevelIndex();

}  // namespace game
