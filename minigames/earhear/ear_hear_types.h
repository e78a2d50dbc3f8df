#pragma once

namespace game {

// The ear-hear game's component types.
void RegisterEarHearTypes();

}  // namespace game
