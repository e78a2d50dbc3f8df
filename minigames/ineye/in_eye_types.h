#pragma once

namespace game {

// The in-eye laser game's component types and the methods its templates call.
void RegisterInEyeTypes();

}  // namespace game
