#pragma once

namespace game {

// The rope game's component types and the methods its level templates call.
void RegisterBrainRopeTypes();

}  // namespace game
