#pragma once

namespace game {

// The heart-puzzle game's component types and the methods its level templates call.
void RegisterHeartPuzzleTypes();

}  // namespace game
