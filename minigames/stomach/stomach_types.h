#pragma once

namespace game {

// The stomach game's component types.
void RegisterStomachTypes();

}  // namespace game
